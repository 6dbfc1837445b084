/*
 * Declares the header shared by the list printouts, fills its texts and picture, and works out
 * column edges. declareListHeader() must run first, because fillListHeader() finds the controls by
 * the names given there.
 */
#include "stock/printouts/ListHeader.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"

namespace tarvelo::stock::printouts {


report::Section &declareListHeader(report::Report &layout, int height, const QString &titleControl, const QString &title)
{
    constexpr int W = kListWidth;
    layout.setPage(QPageSize::A4);
    layout.setMargins(500, 500, 500, 500);
    layout.reportHeader(0);
    report::Section &h = layout.pageHeader(height);
    h.picture(QStringLiteral("imgArm"), {W - 900, W, 0, 900});
    // The restaurant's name between the report date and the logo: a long one wraps there.
    h.label(QStringLiteral("lblName"), {2700 + report::kFigureGap, W - 900 - report::kFigureGap, 0, 400}).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("Label45"), {1500, 2700, 60, 300}, lit(u":تاريخ گزارش"));
    h.label(QStringLiteral("lblDate"), {0, 1500, 60, 300});
    // Centred on the page: 5450 less and plus 3500 gives 1950 to 8950. It ends at 850, above the
    // captions that start at 1000.
    h.label(titleControl, {W / 2 - 3500, W / 2 + 3500, 450, 400}, title).setAlign(report::Align::Center).setBold();
    return h;
}

void fillListHeader(report::Report &layout, const Session &session)
{
    layout.control(QStringLiteral("lblName")).text = session.restaurantName;
    layout.control(QStringLiteral("lblDate")).text = session.workingDate;
    layout.control(QStringLiteral("imgArm")).loadDataFolderPicture(QStringLiteral("logo.bmp"));
}

// Each column's left edge becomes the next one's right edge. Widths of 700 and 1200 give 10200 to
// 10900 and then 9000 to 10200; widths adding up to more than the page run into negative
// positions.
QVector<std::pair<int, int>> columnsFromRight(const QVector<int> &widths)
{
    QVector<std::pair<int, int>> spans;
    int right = kListWidth;
    for (int w : widths) {
        spans.append({right - w, right});
        right -= w;
    }
    return spans;
}

} // namespace tarvelo::stock::printouts
