#pragma once
// The small one-line files a workstation keeps beside its scratch database:
// the last user name and cash box of a successful login, and the
// workstation's copy of the restaurant name.
#include <QString>

namespace tarvelo::app::shell {

class WorkstationFiles {
public:
    static QString folder(); // the per-user scratch folder
    static QString lastUser() { return QStringLiteral("ResNTmp.txt"); }
    static QString lastCashBox() { return QStringLiteral("ResSTmp.txt"); }
    static QString restaurantName() { return QStringLiteral("ResNameTmp.txt"); }

    static bool exists(const QString &name);
    // The first field of the first line: up to the first comma, without
    // surrounding blanks; a field in double quotes is taken without them.
    static QString read(const QString &name);
    // Replaces the file with one line (CR LF ended), creating the folder.
    static void write(const QString &name, const QString &text);
};

} // namespace tarvelo::app::shell
