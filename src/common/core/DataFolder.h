#pragma once
#include <QString>
#include <QStringList>

#include <functional>

namespace tarvelo {

// The folder that holds the databases, pictures, help files and settings of
// one installation (the old "program folder"). Chosen by --data-dir, else the
// TARVELO_DATA environment variable, else the user's application data folder.
class DataFolder {
public:
    static QString resolve(const QStringList &arguments);
    static QString path();                 // the folder in use
    static void setPath(const QString &folder); // creates it when missing
    static QString file(const QString &name);   // a file inside the folder

    // The per-OS-user folder for the workstation's scratch database.
    static QString userScratchFolder();
    static void setUserScratchFolder(const QString &folder);

    // Resolves `name` inside `folder`; throws when the name would leave it
    // (absolute path, "..", separators), so outside input never picks a path.
    static QString childPath(const QString &folder, const QString &name);

    // Whether `path` names one of the program's databases (a database, its
    // -wal, -shm or -journal), by another name or a link too: those of the
    // data folder and of the scratch folder, and every other one the program
    // opened or a setting of it names (see nameDatabase). Learnt from names
    // and file ids alone: reading one would drop this process's SQLite locks
    // on it.
    static bool isDatabaseFile(const QString &path);
    // Makes `file` one of the program's databases wherever it lies: every
    // SQLite file the program opens, and the files its settings name as
    // databases (the SMS queue, a main database chosen for the next start,
    // the caller-ID console's host). A relative name is taken from the
    // working folder, as opening it would; a postgresql:// URL or an empty
    // text names no file.
    static void nameDatabase(const QString &file);

    // While one stands, isDatabaseFile also asks it which files what every
    // workstation shares names as databases at that moment (the path table's
    // main database, the SMS queue of the shared settings, ...): a setting
    // another workstation changed after this program started counts at once.
    // `read` gives the names as the settings hold them (resolved as
    // nameDatabase resolves them) and must not throw.
    class SharedDatabases {
    public:
        explicit SharedDatabases(std::function<QStringList()> read);
        ~SharedDatabases();
        SharedDatabases(const SharedDatabases &) = delete;
        SharedDatabases &operator=(const SharedDatabases &) = delete;
    };
};

} // namespace tarvelo
