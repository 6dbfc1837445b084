#pragma once
#include "common/report/Layout.h"

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::partyreports {

// The party statement as printed: the rows the last statement left on this
// workstation, read by the same query as the screen's list, with the debit
// and credit totals and the balance.
class RptAccTaraf : public report::Report {
public:
    // detailView: the order of the detailed view (by date, then source).
    RptAccTaraf(const Session &session, bool detailView);
    void dataInitialize() override;

private:
    const Session &m_session;
    bool m_detail;
    int m_counter = 0;
    double m_debit = 0, m_credit = 0;
};

} // namespace tarvelo::accounting::partyreports
