#pragma once
#include "common/db/Database.h"
#include "common/report/Layout.h"

namespace tarvelo::customers {

// The period of a staff sales layout, as the sales report form gives it.
struct StaffReportInput {
    QString restaurant;
    QString from, to;
};

// Sales per dish by price column (staff, guest, free), restaurant and hall
// sides apart, from the workstation's Res_RepKarmandi that the sales report
// form filled for the period.
class RptForoshKarmandi : public report::Report {
public:
    RptForoshKarmandi(const db::Database &scratch, StaffReportInput input);
    void dataInitialize() override;

private:
    void formatLine(report::Section &line);
    db::Database m_scratch;
    StaffReportInput m_in;
    // Column sums by footer control; a column no line added to stays blank.
    QHash<QString, double> m_sums;
};

// Quantities per price column for the restaurant's customers, the hall
// (customer 10) and customer 1, with their totals, straight from the orders.
class RepKarmandiTotal : public report::Report {
public:
    RepKarmandiTotal(const db::Database &main, StaffReportInput input);
    void dataInitialize() override;

private:
    db::Database m_main;
    StaffReportInput m_in;
};

} // namespace tarvelo::customers
