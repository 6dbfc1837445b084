#pragma once
#include <QString>

class QFileDialog;
class QWidget;

namespace tarvelo::ui {

// Qt's own file dialog, in Persian when Qt's translation is loaded. Its
// lists stay right-to-left, but sizes and dates are laid out left-to-right:
// mirrored, "12 KB" and "1403/01/05 10:30" come out scrambled.
void keepNumbersLeftToRight(QFileDialog *dialog);

// An empty string when the user cancels. The dialogs learn a file's type
// from its name only: they never open a file (a database's among them).
QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter);

} // namespace tarvelo::ui
