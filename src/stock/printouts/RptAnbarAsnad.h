#pragma once
#include "common/db/Database.h"
#include "common/report/Layout.h"
#include "stock/core/LineReport.h"

#include <QHash>

class QWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::stock::printouts {

// The document lines of the report tab under the filter the tab shows, with
// the three totals; it runs the tab's query afresh.
class RptAnbarAsnad : public report::Report {
public:
    RptAnbarAsnad(const Session &session, LineReportFilter filter);
    void dataInitialize() override;

private:
    const Session &m_session;
    LineReportFilter m_filter;
    QHash<qint64, QString> m_parties;
};

bool showRptAnbarAsnad(const Session &session, const LineReportFilter &filter, QWidget *parent);

} // namespace tarvelo::stock::printouts
