#pragma once
#include "common/report/Layout.h"
#include "hall/core/GuestHouse.h"

namespace tarvelo::hall {

// The guest-house printouts: the stays ("گزارش ورود و خروج مهمان") or the
// charges ("گزارش هزينه ها") that the report tab's boxes select, one line per
// row under a header repeating the filters. Both take the boxes' values as
// they stood when print was pressed and select through the tab's own query.
class GuestReportLayout : public report::Report {
public:
    GuestReportLayout(const Session &session, GuestReportFilter filter);
    void dataInitialize() override;

    // A ticked or clear header check box, as printed.
    static QString checkMark(bool ticked, const QString &caption);

private:
    const Session &m_session;
    GuestReportFilter m_filter;
};

} // namespace tarvelo::hall
