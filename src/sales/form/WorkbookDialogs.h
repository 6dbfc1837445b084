#pragma once
#include <QString>

class QWidget;

namespace tarvelo::sales {

// The steps every spreadsheet export of the sales area shares: the save
// dialog (an .xlsx name; Qt's dialog asks before replacing a file), and
// after writing, the success question whose Yes opens the workbook.
// An empty name means the user cancelled: nothing is written or shown.
QString askWorkbookName(QWidget *parent, const QString &caption);
void offerToOpen(const QString &file);

} // namespace tarvelo::sales
