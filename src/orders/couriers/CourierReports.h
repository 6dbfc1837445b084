#pragma once
#include "common/report/Layout.h"

#include <QSqlRecord>
#include <QVector>

namespace tarvelo::orders::couriers {

// What the courier work layouts print: the invoices of a search, by courier.
struct CourierReportInput {
    QString restaurant;
    bool settled = false;
    bool noDetail = false; // roll only: couriers' headers and totals alone
    QVector<QSqlRecord> rows;
};

// The roll layout, 8 cm: each invoice on two lines, courier and grand totals.
class RptPeyk8 : public report::Report {
public:
    explicit RptPeyk8(CourierReportInput input);
    void dataInitialize() override;

private:
    CourierReportInput m_in;
    int m_row = 0;
};

// The page layout: one line per invoice with dispatch and return times.
class RptPeyk : public report::Report {
public:
    explicit RptPeyk(CourierReportInput input);
    void dataInitialize() override;

private:
    CourierReportInput m_in;
    int m_row = 0;
};

} // namespace tarvelo::orders::couriers
