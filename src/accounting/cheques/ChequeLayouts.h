#pragma once
#include "accounting/cheques/ChequeService.h"
#include "common/report/Layout.h"

namespace tarvelo::accounting::cheques {

// The received cheques of a list or a search as printed, each with its state
// in a coloured cell; with `stateTotals` the footer also totals each state.
class RptDaryaftany : public report::Report {
public:
    RptDaryaftany(const Session &session, ReceivableQuery query, bool stateTotals);
    void dataInitialize() override;

private:
    const Session &m_session;
    ReceivableQuery m_query;
    bool m_stateTotals;
    double m_collected = 0, m_outstanding = 0, m_bounced = 0;
    bool m_anyCollected = false, m_anyOutstanding = false, m_anyBounced = false;
};

// The issued cheques of the payable report frame as printed, paid or unpaid.
class RptPardakhtani : public report::Report {
public:
    RptPardakhtani(const Session &session, PayableQuery query);
    void dataInitialize() override;

private:
    const Session &m_session;
    PayableQuery m_query;
    double m_paid = 0, m_unpaid = 0;
};

} // namespace tarvelo::accounting::cheques
