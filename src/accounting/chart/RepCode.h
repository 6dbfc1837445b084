#pragma once
#include "accounting/chart/ChartReportRequest.h"
#include "common/report/Layout.h"

class QWidget;

namespace tarvelo {
class Session;
}
namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::chart {

// The chart of the year in force to the depth asked for (general codes,
// with their subsidiary codes, with the detail codes), or its cost centres.
// The ticked codes arrive as lists and reach the query as bound values.
class RepCode : public report::Report {
public:
    RepCode(const db::Database &db, int year, const ChartReportRequest &request, const QString &company, const QString &date);
    void dataInitialize() override;
    void noData() override { cancel(); }

private:
    const db::Database &m_db;
    int m_year;
    ChartReportRequest m_request;
};

// The preview window of the printout, or nothing (after the message) when
// nothing matches.
QWidget *openChartPrintout(Session &session, const QVariantMap &mode, QWidget *parent);

} // namespace tarvelo::accounting::chart
