// The program's file dialogs on a data folder whose databases are open:
// browsing it must leave SQLite's locks as they were, so another process
// never takes a log this one still writes to.
#include "common/db/Database.h"
#include "common/ui/FileDialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <set>
#include <tuple>

using namespace tarvelo;

namespace {

// This process's POSIX locks on the files of `folder`: (inode, start, end, kind).
// Read per descriptor from /proc/self/fdinfo, each a snapshot taken at once:
// /proc/locks lists every process's locks and is read a page at a time, so
// while other processes take and drop locks a line of ours can fall between
// two reads and look lost. Reading fdinfo opens none of the files themselves.
using Lock = std::tuple<quint64, QString, QString, QString>;
std::set<Lock> locksOn(const QString &folder)
{
    const QString inside = QDir(folder).canonicalPath() + QLatin1Char('/');
    std::vector<QString> descriptors;
    if (DIR *fds = ::opendir("/proc/self/fd")) {
        while (const dirent *e = ::readdir(fds))
            if (e->d_name[0] != '.')
                descriptors.push_back(QString::fromLatin1(e->d_name));
        ::closedir(fds);
    }
    std::set<Lock> out;
    const QString pid = QString::number(::getpid());
    for (const QString &fd : descriptors) {
        char target[4096];
        const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + fd.toLatin1()).constData(), target, sizeof target - 1);
        if (n <= 0 || !QFile::decodeName(QByteArray(target, int(n))).startsWith(inside))
            continue;
        QFile info(QStringLiteral("/proc/self/fdinfo/") + fd);
        if (!info.open(QIODevice::ReadOnly))
            continue; // closed meanwhile
        for (const QByteArray &raw : info.readAll().split('\n')) {
            // "lock:\t1: POSIX  ADVISORY  READ 4242 fe:00:1234 128 128"
            if (!raw.startsWith("lock:"))
                continue;
            const QStringList f = QString::fromLatin1(raw.mid(5)).simplified().split(QLatin1Char(' '));
            if (f.size() < 8 || f[1] != QLatin1String("POSIX") || f[4] != pid)
                continue;
            out.insert({f[5].section(QLatin1Char(':'), 2).toULongLong(), f[6], f[7], f[3]});
        }
    }
    return out;
}

// Lets the open dialog list `folder` as a user looking at it would: every
// row's name, size, type, date and icon asked for, then closes it.
void browseAndClose(const QString &folder, int shown)
{
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    if (!dialog) {
        QTimer::singleShot(20, [folder, shown] { browseAndClose(folder, shown); });
        return;
    }
    auto *model = dialog->findChild<QFileSystemModel *>();
    ASSERT_NE(model, nullptr);
    const QModelIndex root = model->index(folder);
    QElapsedTimer waited;
    waited.start();
    // The model lists on a thread of its own: on a loaded machine that can
    // take a while, so the wait is generous (it ends as soon as all are in).
    while (model->rowCount(root) < shown && waited.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(model->rowCount(root), shown);
    for (int pass = 0; pass < 3; ++pass) {
        for (int row = 0; row < model->rowCount(root); ++row)
            for (int column = 0; column < model->columnCount(root); ++column) {
                const QModelIndex i = model->index(row, column, root);
                model->data(i, Qt::DisplayRole);
                model->data(i, Qt::DecorationRole);
                model->data(i, Qt::ToolTipRole);
            }
        dialog->repaint();
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 150)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    dialog->reject();
}

QString sqlite3Tool() { return QStandardPaths::findExecutable(QStringLiteral("sqlite3")); }

QString otherProcess(const QString &file, const QString &sql)
{
    QProcess p;
    p.start(sqlite3Tool(), {file, sql});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

TEST(FileDialogs, BrowsingALiveDataFolderKeepsTheDatabasesLocks)
{
    QTemporaryDir folder;
    std::vector<db::Database> open;
    for (const char *name : {"Restaurant.db", "Security.db", "SetPath.db", "log.db"}) {
        db::Database d = db::Database::open(db::Role::Main, db::Location::sqliteFile(folder.filePath(QString::fromLatin1(name))));
        d.exec(QStringLiteral("CREATE TABLE t (a TEXT)"));
        d.exec(QStringLiteral("INSERT INTO t VALUES ('اول')"));
        open.push_back(d);
    }
    QFile picture(folder.filePath(QStringLiteral("back.jpg")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    const std::set<Lock> before = locksOn(folder.path());
    ASSERT_FALSE(before.empty());

    // Each kind of dialog the program opens: any file, a picture, a
    // database path, a spreadsheet or PDF to save.
    // (the files each one lists: four databases with their -wal and -shm, a picture)
    struct Case {
        bool save;
        const char *filter;
        int shown;
    } cases[] = {{false, "*.*", 13},
                 {false, "Image File (*.jpg)", 1},
                 {false, "Restaurant.db (Restaurant.db)", 1},
                 {false, "Database (*.db*)", 12},
                 {true, "Excel (*.xlsx)", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter);
        QTimer::singleShot(0, [&] { browseAndClose(folder.path(), c.shown); });
        const QString filter = QString::fromLatin1(c.filter);
        const QString chosen = c.save ? ui::saveFileName(nullptr, QStringLiteral("ذخيره"), folder.filePath(QStringLiteral("x.xlsx")), filter)
                                      : ui::openFileName(nullptr, QStringLiteral("انتخاب"), folder.path(), filter);
        EXPECT_TRUE(chosen.isEmpty());
        EXPECT_EQ(locksOn(folder.path()), before);
    }

    // A second process's view: it comes and goes, and the log this process
    // writes to stays; what is written next is what the other one reads.
    if (sqlite3Tool().isEmpty())
        GTEST_SKIP() << "no sqlite3 program to play the second process";
    const QString security = folder.filePath(QStringLiteral("Security.db"));
    EXPECT_EQ(otherProcess(security, QStringLiteral("SELECT COUNT(*) FROM t")), QStringLiteral("1"));
    EXPECT_TRUE(QFileInfo::exists(security + QStringLiteral("-wal")));
    open[1].exec(QStringLiteral("INSERT INTO t VALUES ('دوم')"));
    EXPECT_EQ(otherProcess(security, QStringLiteral("SELECT COUNT(*) FROM t")), QStringLiteral("2"));
    EXPECT_EQ(locksOn(folder.path()), before);
}

} // namespace
