/*
 * Keeps single values in small text files in the scratch folder: write replaces a whole file, and
 * read takes back the first field of its first line, or an empty string when the file can't be
 * opened.
 */
#include "app/shell/WorkstationFiles.h"
#include "common/core/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tarvelo::app::shell {

QString WorkstationFiles::folder() { return DataFolder::userScratchFolder(); }

bool WorkstationFiles::exists(const QString &name) { return QFile::exists(QDir(folder()).filePath(name)); }

QString WorkstationFiles::read(const QString &name)
{
    QFile f(QDir(folder()).filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Written as UTF-8: the names are Persian and must come back letter for letter.
    QString line = QString::fromUtf8(f.readLine());
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    QString field = line.trimmed();
    if (field.startsWith(QLatin1Char('"'))) {
        // Commas inside quotes belong to the field: "Ali, Reza",x gives Ali, Reza. Without a
        // closing quote the rest of the line is taken.
        const int close = field.indexOf(QLatin1Char('"'), 1);
        return close < 0 ? field.mid(1) : field.mid(1, close - 1);
    }
    const int comma = field.indexOf(QLatin1Char(','));
    if (comma >= 0)
        field = field.left(comma);
    return field.trimmed();
}

void WorkstationFiles::write(const QString &name, const QString &text)
{
    QDir().mkpath(folder());
    // QSaveFile writes to a temporary file, so the old content stays until commit succeeds.
    QSaveFile f(QDir(folder()).filePath(name));
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(text.toUtf8() + "\r\n");
    f.commit();
}

} // namespace tarvelo::app::shell
