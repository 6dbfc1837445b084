#pragma once
// The page header the warehouse lists share: logo at the right, restaurant
// name across the top, report date at the left, the title below them.
#include "common/report/Layout.h"

#include <QString>
#include <QVector>

#include <utility>

namespace tarvelo {
class Session;
}

namespace tarvelo::stock::printouts {

// Page width of the A4 list printouts, in twips.
constexpr int kListWidth = 10900;

// Declares the header band with `title` in `titleControl`; column captions
// go below `captionTop`.
report::Section &declareListHeader(report::Report &layout, int height, const QString &titleControl, const QString &title);
constexpr int kCaptionTop = 1000;

// Restaurant name, working date and the data folder's "logo.bmp" (a missing
// picture is no error).
void fillListHeader(report::Report &layout, const Session &session);

// Left and right edges of columns of these widths, laid from the right.
QVector<std::pair<int, int>> columnsFromRight(const QVector<int> &widths);
} // namespace tarvelo::stock::printouts
