#pragma once
#include "common/report/Layout.h"
#include "sales/core/StaffMealTable.h"

namespace tarvelo {
class Session;
}

namespace tarvelo::sales {

// The staff-meal report: one line per dish with its quantities (and their
// amounts beneath) at the staff, guest and free prices, on the restaurant
// side or, for a hall dish (ResTalar 2), on the hall side, where the guest
// price is neither shown nor counted. The rows are the staff-meal table as
// the sales form filled it, in menu order.
class RptForoshKarmandi : public report::Report {
public:
    RptForoshKarmandi(const Session &session, QVector<StaffMealRow> rows, QString dateFrom, QString dateTo);
    void dataInitialize() override;

private:
    const Session &m_session;
    QVector<StaffMealRow> m_rows;
    QString m_from, m_to;
};

// The staff-meal totals: one table of quantities by price column for the
// restaurant, the hall and customer 1, with their sums. No rows.
class RepKarmandiTotal : public report::Report {
public:
    RepKarmandiTotal(const Session &session, QString dateFrom, QString dateTo);
    void dataInitialize() override;

private:
    const Session &m_session;
    QString m_from, m_to;
};

} // namespace tarvelo::sales
