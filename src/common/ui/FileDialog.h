#pragma once
#include <QString>

class QFileDialog;
class QPixmap;
class QWidget;

namespace tarvelo::ui {

// Qt's own file dialog, in Persian when Qt's translation is loaded. Its
// lists stay right-to-left, but sizes and dates are laid out left-to-right:
// mirrored, "12 KB" and "1403/01/05 10:30" come out scrambled.
void keepNumbersLeftToRight(QFileDialog *dialog);

// An empty string when the user cancels. The dialogs learn a file's type
// from its name only: they never open a file (a database's among them).
QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
// The save dialog refuses a database of the data folder (see
// refuseDatabaseFile) before it asks to replace it, and stays open for
// another name: no export, backup or design is ever written over one.
QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter);

// What a screen says when a file to be read is one of the program's databases.
inline const QString kDatabaseFileRefused = QString::fromUtf16(
    u"اين فايل، بانك اطلاعاتي برنامه است و خوانده نمي شود. فايل ديگري انتخاب كنيد.");
// What a save dialog says when the file to be written is one of them.
inline const QString kDatabaseFileNotWritten = QString::fromUtf16(
    u"اين فايل، بانك اطلاعاتي برنامه است و روي آن نوشته نمي شود. نام ديگري انتخاب كنيد.");
// What the chosen file is for.
enum class FileUse { Read, Write };
// True, after saying so, when `chosen` names a database of the data folder
// or the scratch folder (a picture, a report design or an import must never
// be one, nor a file an export writes). Call it before anything reads or
// writes the file: reading it drops this program's locks on it.
bool refuseDatabaseFile(const QString &chosen, FileUse use = FileUse::Read);
// The picture in the file `path`; none when it is missing, not a picture, or
// a database of the data folder (a stored choice naming one is not read).
QPixmap pictureFile(const QString &path);

} // namespace tarvelo::ui
