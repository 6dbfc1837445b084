/*
 * Runs real backups of a throwaway data folder, through runBackup and through the FrmZip screen,
 * and judges them by reading the zip back. The fixture fills dataDir with a few files and one food
 * row, and the archives go to a separate outDir, so an archive does not become a source of the
 * next one. Packed databases are checked by content: SQLite entries are written out and opened,
 * PostgreSQL dumps are searched as text or restored with psql. The engine in use decides which
 * branches and tests run. Later tests force failures, cancellation, leftovers, concurrent writes
 * and table locks, mostly to show that an existing archive is left as it was.
 */
#include "common/archive/Zip.h"
#include "common/core/AppError.h"
#include "common/maintenance/Texts.h"
#include "common/maintenance/backup/Backup.h"
#include "common/maintenance/backup/FrmZip.h"
#include "common/db/Schema.h"
#include "common/maintenance/schema/UpgradeSteps.h"
#include "common/testing/TestDatabase.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>

#include <atomic>
#include <thread>

using namespace tarvelo;
using namespace tarvelo::maintenance;
using namespace Qt::StringLiterals;

class BackupTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        // The row and files below need the opened databases and dataDir. CallerId and Security are
        // left unopened here: one test asserts that the session does not have CallerId, another
        // opens Security itself.
        registerMigrations();
        open({db::Role::Main, db::Role::Path});
        // Code 77 is the one food row of the main database. foodCodes compares against it, and the
        // PostgreSQL restore expects a count of 1, so another food added here breaks both.
        mainDb().insert(u"Res_tblGhaza"_s, {{u"CodeGhaza"_s, 77}});
        // One file at the top, one in a subfolder and one hidden, so that each switch of the
        // request has something to leave out or rename.
        write(u"help.pdf"_s, "pdf");
        write(u"pictures/logo.jpg"_s, "jpg");
        write(u".hidden"_s, "h");
        // Just a path: no file is made. The first backup of a test therefore finds the name b.zip
        // free, and a second one has to move to another name.
        archivePath = QDir(outDir.path()).filePath(u"b.zip"_s);
    }
    // Writes a file below the data folder, making its parent folders first and replacing an older
    // file of that name. A failed ASSERT here leaves this helper, not the calling test. The bytes
    // are flushed when f goes out of scope.
    void write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dataDir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The food codes of a packed SQLite main database.
    QList<int> foodCodes(const QByteArray &bytes)
    {
        // The driver opens files, not bytes, so the entry is first written to outDir. Bytes that
        // are no database make the query fail and give an empty list, which the comparison with
        // {77} then reports.
        const QString file = QDir(outDir.path()).filePath(u"restored.db"_s);
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        // Closed before SQLite opens the file, as buffered bytes would otherwise be missing from
        // it.
        f.close();
        QList<int> codes;
        {
            // The inner scope destroys the query and the handle before removeDatabase. Qt warns
            // that the connection is still in use if either outlives it.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"restored"_s);
            db.setDatabaseName(file);
            db.open();
            QSqlQuery q(u"SELECT CodeGhaza FROM Res_tblGhaza"_s, db);
            while (q.next())
                codes << q.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(u"restored"_s);
        return codes;
    }

    // Runs `check` on a SQLite database given as bytes or as a file.
    template <typename F>
    void withSqlite(const QString &file, F &&check)
    {
        {
            // Packed bytes come here by way of saved(). A file that does not exist is created,
            // which writeMarkerDatabase relies on. The connection name is fixed, so a check must
            // not call withSqlite again.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"inspect"_s);
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            check(db);
        }
        QSqlDatabase::removeDatabase(u"inspect"_s);
    }
    // Puts bytes in outDir and returns their path; the file is closed by the time the caller has
    // it. Tests that compare the file list of outDir must do so without calling this first, since
    // the file would be listed too.
    QString saved(const QByteArray &bytes, const QString &name)
    {
        const QString file = QDir(outDir.path()).filePath(name);
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return file;
    }
    // Restores `dump` into a fresh database on the test server with psql
    // stopping at the first error, and answers what `countSql` reads there;
    // the database is dropped again.
    void restoreAndCount(const QByteArray &dump, const QString &name, const QString &countSql, QByteArray *answer)
    {
        // The process id keeps test runs on one server apart: name "main" in process 4321 gives
        // tarvelo_restore_main_4321. The answer goes out through a pointer because gtest's ASSERT
        // macros need a function returning void.
        const QString fresh = u"tarvelo_restore_%1_%2"_s.arg(name).arg(QCoreApplication::applicationPid());
        // Clears a database left by an earlier run that had the same process id. PostgreSQL
        // refuses to create or drop a database inside a transaction block, so mainDb() must have
        // none open here.
        mainDb().exec(u"DROP DATABASE IF EXISTS %1"_s.arg(fresh));
        mainDb().exec(u"CREATE DATABASE %1"_s.arg(fresh));
        // Keeps the server, port and login of the test URL and swaps the database name. The query
        // part is dropped because psql rejects URL parameters it does not know.
        QUrl target(fixture::serverUrl());
        target.setPath(u"/"_s + fresh);
        target.setQuery(QString());
        QProcess psql;
        // Without ON_ERROR_STOP psql carries on after a failed statement and still exits with 0,
        // and the exit code check would prove nothing.
        psql.start(u"psql"_s, {u"-v"_s, u"ON_ERROR_STOP=1"_s, u"--quiet"_s, u"--file"_s, saved(dump, u"dump.sql"_s), target.toString()});
        ASSERT_TRUE(psql.waitForFinished(60000));
        EXPECT_EQ(psql.exitCode(), 0) << psql.readAllStandardError().toStdString();
        QProcess count;
        // -A and -t strip alignment, headers and the row count, so the output is the bare value:
        // "1" and a newline, trimmed to "1".
        count.start(u"psql"_s, {u"-At"_s, u"-c"_s, countSql, target.toString()});
        ASSERT_TRUE(count.waitForFinished(30000));
        *answer = count.readAllStandardOutput().trimmed();
        // Both psql processes have ended by now. PostgreSQL refuses to drop a database that still
        // has a connection.
        mainDb().exec(u"DROP DATABASE %1"_s.arg(fresh));
    }
    // Gives the first column of the first row. A failed query, no row and a NULL all come back as
    // an empty string, so a comparison with an expected value fails instead of crashing.
    static QString scalar(const QSqlDatabase &db, const QString &sql)
    {
        QSqlQuery q(sql, db);
        return q.next() ? q.value(0).toString() : QString();
    }
    // The PostgreSQL dump's entry: the server's database name.
    static QString dumpEntry() { return u"databases/"_s + QUrl(fixture::serverUrl()).path().mid(1) + u".sql"_s; }
    // A small SQLite file with one marker table.
    void writeMarkerDatabase(const QString &name)
    {
        // SQLite creates a missing file but not a missing folder, hence mkpath first. The marker
        // table lets a test tell this file from the live database of the same name.
        const QString path = dataDir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        withSqlite(path, [](QSqlDatabase &db) { QSqlQuery(u"CREATE TABLE OldCopyMarker (x INTEGER)"_s, db); });
    }
    // The usual request: subfolders and hidden files on, and paths kept unless the caller passes
    // false, which packs the files flat.
    BackupRequest request(bool savePaths = true) const { return {archivePath, dataDir.path(), {}, true, savePaths, true}; }

    QTemporaryDir outDir;
    QString archivePath;
};

TEST_F(BackupTest, DefaultArchiveIsNamedAfterTodaysJalaliDate)
{
    // The pinned clock makes the name independent of the day the test runs. 2 July 2016 is 12 Tir
    // 1395, written with two digits each for month and day: 13950412.
    clock.set(QDateTime(QDate(2016, 7, 2), QTime(9, 0)));
    EXPECT_TRUE(defaultBackupArchive().endsWith(u"/TarveloRes13950412.zip"_s)) << defaultBackupArchive().toStdString();
}

TEST_F(BackupTest, PacksTheFolderWithConsistentDatabaseCopies)
{
    BackupRequest r{archivePath, dataDir.path(), {}, true, true, true};
    runBackup(session, r);
    const QStringList entries = archive::zipEntries(archivePath);
    EXPECT_TRUE(entries.contains(u"help.pdf"_s));
    EXPECT_TRUE(entries.contains(u"pictures/logo.jpg"_s));
    EXPECT_TRUE(entries.contains(u".hidden"_s));
    EXPECT_TRUE(entries.contains(u"SetPath.db"_s));
    // SQLite looks for these side files next to a database when it opens it. Those of the live
    // database do not belong to the packed copy and must not land beside it on a restore.
    for (const QString &e : entries)
        EXPECT_FALSE(e.endsWith(u"-wal"_s) || e.endsWith(u"-journal"_s)) << e.toStdString();
    // On SQLite the main database is packed as a .db file that can be opened, on PostgreSQL as an
    // SQL text dump. The dump is lowercased so that the check does not depend on how the table
    // name is spelled there.
    if (mainDb().engine() == db::Engine::Sqlite) {
        EXPECT_EQ(foodCodes(archive::zipEntry(archivePath, u"Restaurant.db"_s)), QList<int>{77});
    } else {
        ASSERT_TRUE(entries.contains(dumpEntry()));
        EXPECT_TRUE(archive::zipEntry(archivePath, dumpEntry()).toLower().contains("res_tblghaza"));
    }
}

TEST_F(BackupTest, SwitchesLeaveOutSubfoldersPathsAndHiddenFiles)
{
    // The three flags are, in order, subfolders, saved paths and hidden files.
    BackupRequest r{archivePath, dataDir.path(), {}, false, true, false};
    runBackup(session, r);
    QStringList entries = archive::zipEntries(archivePath);
    EXPECT_FALSE(entries.contains(u"pictures/logo.jpg"_s));
    EXPECT_FALSE(entries.contains(u".hidden"_s));

    r = {archivePath, dataDir.path(), {}, true, false, true};
    // b.zip exists from the first run, so this backup takes another name. The entries must be read
    // from the returned archive; archivePath would still show the first one.
    entries = archive::zipEntries(runBackup(session, r).archive);
    // With paths off, pictures/logo.jpg loses its folder and is packed as logo.jpg.
    EXPECT_TRUE(entries.contains(u"logo.jpg"_s));
}

TEST_F(BackupTest, ScreenDefaultsAndItsFailures)
{
    FrmZip form(session);
    EXPECT_EQ(form.Text2->text(), QDir::toNativeSeparators(dataDir.path()) + QDir::separator());
    EXPECT_EQ(form.Text3->text(), u"9"_s);
    EXPECT_EQ(form.Text4->text(), u"3"_s);
    EXPECT_TRUE(form.Check1->isChecked() && form.Check2->isChecked() && form.Check3->isChecked());

    form.Text1->setText(archivePath);
    // A level or method that is no number, or outside what the packer takes,
    // is refused in Persian naming its box (never "Type mismatch").
    struct Case { QString level; QString method; QString box; };
    // Each case spoils one box and leaves a valid value in the other, so the message has to name
    // the spoiled one: a word, a number too large, an unknown method and a fraction.
    const Case bad[] = {{u"x"_s, u"3"_s, u"درجه فشرده سازي"_s},
                        {u"70000"_s, u"3"_s, u"درجه فشرده سازي"_s},
                        {u"9"_s, u"7"_s, u"روش فشرده سازي"_s},
                        {u"0.5"_s, u"3"_s, u"درجه فشرده سازي"_s}};
    for (const Case &c : bad) {
        // Cleared for each case so that the count of 1 belongs to this click. The missing archive
        // then shows that the refusal came before any writing.
        messages.clear();
        form.Text3->setText(c.level);
        form.Text4->setText(c.method);
        form.Command1->click();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.lastText().startsWith(c.box)) << messages.lastText().toStdString();
        EXPECT_FALSE(messages.lastText().contains(u"mismatch"_s));
        EXPECT_FALSE(QFile::exists(archivePath));
    }
    // The same form then succeeds with its default values, so a refusal does not leave it
    // unusable.
    messages.clear();
    form.Text3->setText(u"9"_s);
    form.Text4->setText(u"3"_s);
    form.Command1->click();
    EXPECT_EQ(messages.lastText(), texts::BackupDone);
    EXPECT_TRUE(QFile::exists(archivePath));
}

// An archive name that leads to a database of the data folder (a link
// named like an archive) is refused before anything is written.
TEST_F(BackupTest, TheArchiveIsNeverADatabaseOfTheDataFolder)
{
    const QString sms = dataDir.filePath(u"Sms.db"_s);
    {
        // The inner scope closes the file, so its bytes are on disk before the backup looks at it.
        // They begin like a SQLite file but hold no tables, which is enough to notice any change.
        QFile f(sms);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3");
    }
    const QString link = outDir.filePath(u"Backup.zip"_s);
    // The link's own name ends in .zip, so the name does not give the database away; the refusal
    // depends on where the link leads.
    ASSERT_TRUE(QFile::link(sms, link));
    FrmZip form(session);
    form.Text1->setText(link);
    form.Command1->click();
    EXPECT_EQ(messages.lastText(), texts::BackupOntoDatabase);
    // The message alone would not prove that nothing went through the link, so the bytes are
    // compared too.
    QFile f(sms);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("SQLite format 3"));
}

TEST_F(BackupTest, FilesOfOneFlatNameAreRenamedAndLiveDatabasesKeepTheirNames)
{
    // Packed flat, this copy and the live SetPath.db want the same entry name, as do zz/help.pdf
    // and the help.pdf of SetUp. The marker tables and the differing bytes show afterwards which
    // file got which name.
    writeMarkerDatabase(u"old/SetPath.db"_s);
    if (mainDb().engine() == db::Engine::Sqlite)
        writeMarkerDatabase(u"old/Restaurant.db"_s);
    write(u"zz/help.pdf"_s, "second help");

    const BackupResult result = runBackup(session, request(false));
    const QStringList entries = archive::zipEntries(archivePath);
    // Counted rather than looked up, because a zip can hold two entries of one name.
    EXPECT_EQ(entries.count(u"SetPath.db"_s), 1);
    withSqlite(saved(archive::zipEntry(archivePath, u"SetPath.db"_s), u"live.db"_s),
               [](QSqlDatabase &db) { EXPECT_TRUE(db.tables().contains(u"tbl_PathDataBase"_s)); });
    withSqlite(saved(archive::zipEntry(archivePath, u"SetPath (2).db"_s), u"old.db"_s),
               [](QSqlDatabase &db) { EXPECT_TRUE(db.tables().contains(u"OldCopyMarker"_s)); });
    EXPECT_EQ(archive::zipEntry(archivePath, u"help.pdf"_s), QByteArray("pdf"));
    EXPECT_EQ(archive::zipEntry(archivePath, u"help (2).pdf"_s), QByteArray("second help"));
    if (mainDb().engine() == db::Engine::Sqlite)
        EXPECT_EQ(foodCodes(archive::zipEntry(archivePath, u"Restaurant.db"_s)), QList<int>{77});

    QStringList renamed;
    // Keeps the last two parts of the path, so /tmp/x/old/SetPath.db becomes old/SetPath.db and
    // the temporary folder's name drops out of the comparison.
    for (const auto &[file, entry] : result.renamed)
        renamed << QDir::fromNativeSeparators(file).section(u'/', -2) + u" > "_s + entry;
    QStringList expected{u"old/SetPath.db > SetPath (2).db"_s, u"zz/help.pdf > help (2).pdf"_s};
    if (mainDb().engine() == db::Engine::Sqlite)
        expected.prepend(u"old/Restaurant.db > Restaurant (2).db"_s);
    // Both lists are sorted because the order in which renames are reported is not part of what is
    // checked.
    renamed.sort();
    expected.sort();
    EXPECT_EQ(renamed, expected);

    // The screen says so after its success message.
    ASSERT_TRUE(QFile::remove(archivePath));
    // b.zip was removed just above so that the notice about an archive written beside an older one
    // plays no part in the messages counted below.
    FrmZip form(session);
    form.Text1->setText(archivePath);
    form.Check2->setChecked(false);
    form.Command1->click();
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.shown()[0].text, texts::BackupDone);
    EXPECT_TRUE(messages.shown()[1].text.startsWith(texts::BackupRenamed));
    EXPECT_TRUE(messages.shown()[1].text.contains(u"SetPath (2).db"_s));
    // The finished screen has a full progress bar, can start again and has nothing left to cancel.
    EXPECT_EQ(form.progress->value(), form.progress->maximum());
    EXPECT_TRUE(form.Command1->isEnabled());
    EXPECT_FALSE(form.cmdCancel->isEnabled());
}

namespace {
// Fails the last steps as a failing or full disk would.
struct FailingReplace : archive::ReplaceSteps {
    // False lets the sync work and fails at the replace; true fails already at the sync.
    bool failSync = false;
    bool syncFile(const QString &p) override { return !failSync && ReplaceSteps::syncFile(p); }
    // Reports failure without touching either file, so whatever was packed so far is left for
    // runBackup to clear away.
    bool replace(const QString &, const QString &) override { return false; }
};
} // namespace

TEST_F(BackupTest, ThePreviousArchiveSurvivesAFailedOrCancelledBackup)
{
    runBackup(session, request());
    const QByteArray previous = [&] { QFile f(archivePath); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // Makes the next archive differ from the first. Without a change in the folder, an overwritten
    // b.zip could hold the same bytes and pass.
    write(u"new.txt"_s, "new");
    // Collected once from the session and reused by the runs below, which take their sources and a
    // control instead of the session.
    const BackupSources sources = backupSources(session);
    auto archiveUnchanged = [&] {
        QFile f(archivePath);
        return f.open(QIODevice::ReadOnly) && f.readAll() == previous;
    };

    for (bool failSync : {false, true}) {
        FailingReplace steps;
        steps.failSync = failSync;
        BackupControl control;
        // A plain pointer: steps must outlive the run, which is why it is declared before the
        // control.
        control.steps = &steps;
        try {
            runBackup(sources, request(), control);
            ADD_FAILURE() << "the failure was not reported";
        } catch (const AppError &e) {
            // The text before the first % is the fixed part of the message, ahead of its
            // placeholder, so the match does not depend on the values filled in.
            EXPECT_TRUE(e.description().startsWith(texts::BackupWriteFailed.section(u'%', 0, 0))) << e.description().toStdString();
            // Written beside the archive there, never over it.
            EXPECT_TRUE(e.description().contains(QDir::toNativeSeparators(QDir(outDir.path()).filePath(u"b (2).zip"_s))))
                << e.description().toStdString();
        }
        EXPECT_TRUE(archiveUnchanged());
        // The listing shows that neither "b (2).zip" nor a partial file was left behind.
        EXPECT_EQ(QDir(outDir.path()).entryList(QDir::Files), QStringList{u"b.zip"_s});
    }

    // Cancelled before the copies, or after packing just before the swap: the old archive stays.
    for (bool beforeCopies : {true, false}) {
        SCOPED_TRACE(beforeCopies);
        struct CancelOnSync : archive::ReplaceSteps {
            BackupControl *control = nullptr;
            bool syncFile(const QString &p) override
            {
                // Raises the flag when the packed file is being synced and lets the sync itself go
                // on as usual. The run can then stop only by looking at the flag again between
                // packing and the swap.
                control->cancelRequested.store(true);
                return ReplaceSteps::syncFile(p);
            }
        } steps;
        BackupControl control;
        steps.control = &control;
        // One round has the flag set before runBackup starts, the other leaves that to the steps
        // in mid-run. Both must end in BackupCancelled with the folder unchanged.
        if (beforeCopies)
            control.cancelRequested.store(true);
        else
            control.steps = &steps;
        EXPECT_THROW(runBackup(sources, request(), control), BackupCancelled);
        EXPECT_TRUE(archiveUnchanged());
        EXPECT_EQ(QDir(outDir.path()).entryList(QDir::Files), QStringList{u"b.zip"_s});
    }
}

// A second and a third backup of the same day never write over the
// archive there: each takes the next free name, and the screen names it.
TEST_F(BackupTest, ASecondBackupOfTheDayWritesBesideTheFirst)
{
    // An unreadable file gives empty bytes. The kept copy is therefore asserted to be non-empty,
    // or two failed reads would count as an untouched archive.
    const auto bytes = [](const QString &path) { QFile f(path); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); };
    const BackupResult first = runBackup(session, request());
    EXPECT_FALSE(first.besideOld);
    EXPECT_EQ(first.archive, archivePath);
    const QByteArray kept = bytes(archivePath);
    ASSERT_FALSE(kept.isEmpty());
    // Tells the two archives apart: the file must be missing from the first and present in the
    // second.
    write(u"later.txt"_s, "written after the first backup");
    const BackupResult second = runBackup(session, request());
    EXPECT_TRUE(second.besideOld);
    EXPECT_EQ(second.archive, QDir(outDir.path()).filePath(u"b (2).zip"_s));
    EXPECT_EQ(bytes(archivePath), kept) << "the first archive is untouched";
    EXPECT_FALSE(archive::zipEntries(archivePath).contains(u"later.txt"_s));
    EXPECT_EQ(archive::zipEntry(second.archive, u"later.txt"_s), QByteArray("written after the first backup"));

    FrmZip form(session);
    form.Text1->setText(QDir::toNativeSeparators(archivePath));
    messages.clear();
    form.Command1->click();
    // b.zip and "b (2).zip" are both taken by now, so the screen's run has to land on number 3.
    const QString third = QDir(outDir.path()).filePath(u"b (3).zip"_s);
    EXPECT_TRUE(QFile::exists(third));
    EXPECT_EQ(bytes(archivePath), kept);
    ASSERT_EQ(messages.count(), 2) << messages.lastText().toStdString();
    EXPECT_EQ(messages.lastText(), texts::BackupBesideOld + u'\n' + QDir::toNativeSeparators(third));
}

TEST_F(BackupTest, LeftoversOfAKilledBackupAreClearedByTheNext)
{
    // A backup killed while it packed left its parts and no archive.
    runBackup(session, request());
    // With b.zip gone, the next backup may take that name again, and the folder holds just the
    // leftovers planted below.
    ASSERT_TRUE(QFile::remove(archivePath));
    // Both shapes of partial name are planted, the plain .part and the one with a further suffix.
    for (const QString &name : {u"b.zip.part"_s, u"b.zip.part.Xa81Qz"_s}) {
        QFile f(QDir(outDir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'p'));
    }
    // A killed backup's database copies, and a running backup's, which must stay.
    const QDir temp(QDir::tempPath());
    // These stand in the system's shared temporary folder, so the process id keeps two test runs
    // from clearing each other's. They differ in one thing: the running one gets a held lock file.
    const QString killed = temp.filePath(u"tarvelo-backup-killed%1"_s.arg(QCoreApplication::applicationPid()));
    const QString running = temp.filePath(u"tarvelo-backup-running%1"_s.arg(QCoreApplication::applicationPid()));
    for (const QString &folder : {killed, running}) {
        QDir().mkpath(folder);
        QFile f(QDir(folder).filePath(u"0-Restaurant.db"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("copy");
    }
    // Held by this live process for the whole backup. The lock is the sign that the folder is in
    // use; the killed folder has none and is removed.
    QLockFile held(QDir(running).filePath(u"lock"_s));
    ASSERT_TRUE(held.tryLock(0));

    runBackup(session, request());
    EXPECT_EQ(QDir(outDir.path()).entryList(QDir::Files), QStringList{u"b.zip"_s});
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_TRUE(QFileInfo::exists(QDir(running).filePath(u"0-Restaurant.db"_s)));
    EXPECT_TRUE(archive::zipEntries(archivePath).contains(u"help.pdf"_s));
    // Released before the folder goes, since unlocking also removes the lock file inside it.
    held.unlock();
    QDir(running).removeRecursively();
}

TEST_F(BackupTest, TheDefaultFolderIsCreatedAndOtherMissingFoldersAreNamed)
{
    QTemporaryDir home;
    // The environment belongs to the whole process, so both values are saved and put back for the
    // tests that follow.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // Qt's standard paths consult this variable as well as HOME. Left set, it could lead the
    // default archive out of the temporary home.
    qunsetenv("XDG_CONFIG_HOME");
    const QString archive = defaultBackupArchive();
    EXPECT_TRUE(archive.startsWith(home.path())) << archive.toStdString();
    // Asking for the default name creates nothing; the folder appears when runBackup needs it.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(archive).absolutePath()));
    runBackup(session, {archive, dataDir.path(), {}, true, true, true});
    EXPECT_TRUE(archive::zipEntries(archive).contains(u"help.pdf"_s));
    qputenv("HOME", oldHome);
    // qgetenv gives empty bytes for an unset variable, so an empty value is left unset instead of
    // being set to nothing.
    if (!oldConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", oldConfig);

    // This folder is not the default one, so it is reported by name and, as the last check shows,
    // not created.
    const QString elsewhere = QDir(outDir.path()).filePath(u"missing/b.zip"_s);
    try {
        runBackup(session, {elsewhere, dataDir.path(), {}, true, true, true});
        ADD_FAILURE() << "a missing folder was not reported";
    } catch (const AppError &e) {
        EXPECT_EQ(e.description(), texts::BackupFolderMissing.arg(QDir::toNativeSeparators(QFileInfo(elsewhere).absolutePath())));
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(elsewhere).absolutePath()));
}

TEST_F(BackupTest, NoDatabasePasswordIsPacked)
{
    const QString secret = u"Pa55-backup-secret"_s;
    // The table is emptied first so that the row with the password is the one that the scalar
    // queries below read.
    database(db::Role::Path).exec(u"DELETE FROM tbl_PathDataBase"_s);
    database(db::Role::Path).insert(u"tbl_PathDataBase"_s, {{u"Path"_s, u"postgresql://rest:%1@db.local:5432/rest?schema=main"_s.arg(secret)}});
    writeMarkerDatabase(u"old/SetPath.db"_s);
    // An older copy in a subfolder gets a path table too, with the other URL scheme and no port,
    // so that the password must go from it as well as from the live path database.
    withSqlite(dataDir.filePath(u"old/SetPath.db"_s), [&](QSqlDatabase &db) {
        QSqlQuery(u"CREATE TABLE tbl_PathDataBase (Path TEXT)"_s, db);
        QSqlQuery q(db);
        q.prepare(u"INSERT INTO tbl_PathDataBase (Path) VALUES (?)"_s);
        q.addBindValue(u"postgres://old:%1@db.local/rest"_s.arg(secret));
        q.exec();
    });

    runBackup(session, request());
    QFile zip(archivePath);
    ASSERT_TRUE(zip.open(QIODevice::ReadOnly));
    const QByteArray whole = zip.readAll();
    // Compressed text cannot be found in the raw zip, so each entry is unpacked and searched.
    // Whole entries are searched, not just the table, because SQLite can leave old bytes of a
    // changed row in free space. The raw search afterwards covers what lies outside the entries.
    for (const QString &entry : archive::zipEntries(archivePath))
        EXPECT_FALSE(archive::zipEntry(archivePath, entry).contains(secret.toUtf8())) << entry.toStdString();
    EXPECT_FALSE(whole.contains(secret.toUtf8()));
    withSqlite(saved(archive::zipEntry(archivePath, u"SetPath.db"_s), u"path.db"_s), [](QSqlDatabase &db) {
        // The password goes together with its colon, while the user, host, port 5432 and schema
        // stay, so the restored path still points to the same database.
        EXPECT_EQ(scalar(db, u"SELECT Path FROM tbl_PathDataBase"_s), u"postgresql://rest@db.local:5432/rest?schema=main"_s);
    });
    withSqlite(saved(archive::zipEntry(archivePath, u"old/SetPath.db"_s), u"oldpath.db"_s), [](QSqlDatabase &db) {
        EXPECT_EQ(scalar(db, u"SELECT Path FROM tbl_PathDataBase"_s), u"postgres://old@db.local/rest"_s);
    });
    // The live path table is the user's and stays as it was.
    EXPECT_TRUE(database(db::Role::Path).scalar(u"SELECT Path FROM tbl_PathDataBase"_s).toString().contains(secret));
}

// The restore steps of the README on an archive taken while orders are written.
TEST_F(BackupTest, AnArchiveTakenDuringWritesRestoresByTheDocumentedSteps)
{
    if (mainDb().engine() != db::Engine::Sqlite)
        GTEST_SKIP() << "the PostgreSQL restore has its own test";
    const QString mainFile = mainDb().qt().databaseName();
    auto countFoods = [&] { return mainDb().scalar(u"SELECT COUNT(*) FROM Res_tblGhaza"_s).toInt(); };
    const int before = countFoods();
    std::atomic<bool> stop{false};
    std::atomic<int> batches{0};
    // The writer opens its own connection because a Qt database connection may be used only in the
    // thread that created it.
    std::thread writer([&] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"writer"_s);
            db.setDatabaseName(mainFile);
            // Waits up to ten seconds for a lock instead of failing at once when the backup and
            // the writer meet.
            db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=10000"_s);
            if (db.open()) {
                // Runs until stopped but for at least five batches, each of five rows in one
                // transaction, standing for an order that must be kept whole.
                for (int batch = 0; !stop.load() || batch < 5; ++batch) {
                    db.transaction();
                    QSqlQuery q(db);
                    q.prepare(u"INSERT INTO Res_tblGhaza (CodeGhaza) VALUES (?)"_s);
                    for (int i = 0; i < 5; ++i) {
                        // Codes do not repeat: batch 2 with i = 3 gives 1013, the next batch
                        // starts at 1015, and 77 lies below them all.
                        q.addBindValue(1000 + batch * 5 + i);
                        q.exec();
                    }
                    db.commit();
                    // Counted after the commit, so three batches seen by the main thread mean 15
                    // rows that the backup must contain.
                    ++batches;
                }
            }
        }
        QSqlDatabase::removeDatabase(u"writer"_s);
    });
    while (batches.load() < 3)
        std::this_thread::yield();
    runBackup(session, request());
    // Stopped after the backup returns, so that writes go on while it runs. The count after the
    // join is then the most that the copy can hold.
    stop.store(true);
    writer.join();
    const int after = countFoods();

    // A folder that still holds the old database's -wal and -shm.
    QTemporaryDir restore;
    // Planted under the restored name, so the old log would sit beside the new Restaurant.db if
    // the removal step were left out.
    for (const QString &side : {u"-wal"_s, u"-shm"_s})
        QFile::copy(mainFile + side, restore.filePath(u"Restaurant.db"_s + side));
    // The steps: remove each restored database's -wal and -shm, unzip, start.
    for (const QString &entry : archive::zipEntries(archivePath))
        if (entry.endsWith(u".db"_s))
            for (const QString &side : {u"-wal"_s, u"-shm"_s})
                QFile::remove(restore.filePath(entry + side));
    for (const QString &entry : archive::zipEntries(archivePath)) {
        const QString target = restore.filePath(entry);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(archive::zipEntry(archivePath, entry));
    }
    for (const QString &name : {u"Restaurant.db"_s, u"SetPath.db"_s})
        withSqlite(restore.filePath(name), [](QSqlDatabase &db) { EXPECT_EQ(scalar(db, u"PRAGMA integrity_check"_s), u"ok"_s); });
    withSqlite(restore.filePath(u"Restaurant.db"_s), [&](QSqlDatabase &db) {
        const int restored = scalar(db, u"SELECT COUNT(*) FROM Res_tblGhaza"_s).toInt();
        // With before = 1 and four batches in the copy, restored is 21 and (21 - 1) % 5 is 0. A
        // copy that caught two rows of an unfinished batch would give 23 and a remainder of 2.
        EXPECT_GE(restored, before + 15);
        EXPECT_LE(restored, after);
        EXPECT_EQ((restored - before) % 5, 0) << "an order's rows are restored together or not at all";
    });
}

TEST_F(BackupTest, OnePostgresDumpHoldsEverySharedSchemaAndRestoresIntoAFreshDatabase)
{
    if (mainDb().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "PostgreSQL only";
    // Opens a second schema of the same server, so that the single dump has more than the main one
    // to hold.
    open({db::Role::Security});
    runBackup(session, request());
    const QStringList dumps = archive::zipEntries(archivePath).filter(u".sql"_s);
    ASSERT_EQ(dumps, QStringList{dumpEntry()});
    const QByteArray dump = archive::zipEntry(archivePath, dumpEntry());
    EXPECT_TRUE(dump.contains(mainDb().schema().toUtf8()));
    EXPECT_TRUE(dump.contains(database(db::Role::Security).schema().toUtf8()));

    // Placed after the checks on the dump's text, which need no psql and so still run on a machine
    // without it.
    if (QStandardPaths::findExecutable(u"psql"_s).isEmpty())
        GTEST_SKIP() << "no psql";
    // Into a fresh database with psql stopping at the first error.
    QByteArray foods;
    // An ASSERT that fails in the helper returns from the helper alone; this wrapper makes the
    // test stop as well.
    ASSERT_NO_FATAL_FAILURE(restoreAndCount(dump, u"main"_s, u"SELECT COUNT(*) FROM %1.res_tblghaza"_s.arg(mainDb().schema()), &foods));
    EXPECT_EQ(foods, QByteArray("1"));
}

// A session that never opened the caller-ID data (a fresh login that made
// no call) still backs it up, and a Restaurant.db left from the SQLite days
// is not packed as if it were the data.
TEST_F(BackupTest, APostgresBackupOfAFreshSessionHoldsTheCallerIdRowsAndNoStaleFiles)
{
    if (mainDb().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "PostgreSQL only";
    if (QStandardPaths::findExecutable(u"psql"_s).isEmpty())
        GTEST_SKIP() << "no psql";
    {
        // A connection outside the session, so its rows are on the server while the session still
        // knows nothing of that role. The next assertion holds that condition in place.
        db::Database callerId = openAnother(db::Role::CallerId); // another workstation's
        db::SchemaRegistry::instance().prepare(callerId);
        callerId.insert(u"Res_CallerIDSave"_s, {{u"TelNumber"_s, u"09120000001"_s}, {u"R_FactorDate"_s, u"1403/02/02"_s}});
        callerId.insert(u"Res_CallerIDSave"_s, {{u"TelNumber"_s, u"09120000002"_s}, {u"R_FactorDate"_s, u"1403/02/02"_s}});
        callerId.close();
    }
    ASSERT_FALSE(session.connections.has(db::Role::CallerId));
    // Both files hold a marker table and differ only in their place: the one at the top of the
    // data folder must be left out, the one in old/ is packed.
    writeMarkerDatabase(u"Restaurant.db"_s);
    writeMarkerDatabase(u"old/Restaurant.db"_s); // a copy the user keeps is the user's file

    runBackup(session, request());
    const QStringList entries = archive::zipEntries(archivePath);
    EXPECT_FALSE(entries.contains(u"Restaurant.db"_s)) << entries.join(u' ').toStdString();
    EXPECT_TRUE(entries.contains(u"old/Restaurant.db"_s));

    QByteArray calls;
    ASSERT_NO_FATAL_FAILURE(restoreAndCount(archive::zipEntry(archivePath, dumpEntry()), u"cid"_s,
                                            u"SELECT COUNT(*) FROM %1.res_calleridsave"_s.arg(schemaPrefix + db::defaultSchemaName(db::Role::CallerId)),
                                            &calls));
    EXPECT_EQ(calls, QByteArray("2"));
}

TEST_F(BackupTest, APostgresBackupStopsPromptlyBehindATableLock)
{
    if (mainDb().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "PostgreSQL only";
    runBackup(session, request());
    const QByteArray previous = archive::zipEntry(archivePath, u"help.pdf"_s);
    // The lock has to come from another connection, and it lasts until that connection's
    // transaction ends. ACCESS EXCLUSIVE conflicts even with the light lock that reading a table
    // takes, so the dump has to wait.
    db::Database holder = openAnother(db::Role::Main);
    ASSERT_TRUE(holder.qt().transaction());
    holder.exec(u"LOCK TABLE Res_tblGhaza IN ACCESS EXCLUSIVE MODE"_s);

    BackupControl control;
    // One second of waiting. The bound of 15 seconds below leaves room for a slow machine but
    // still catches a backup that hangs on the lock.
    control.lockWaitMs = 1000;
    QElapsedTimer timer;
    timer.start();
    try {
        runBackup(backupSources(session), request(), control);
        ADD_FAILURE() << "the backup did not fail";
    } catch (const AppError &e) {
        EXPECT_TRUE(e.description().contains(u"lock"_s, Qt::CaseInsensitive)) << e.description().toStdString();
    }
    EXPECT_LT(timer.elapsed(), 15000);
    holder.qt().rollback();
    // help.pdf still reads the same from b.zip, so the failed run did not damage the archive that
    // was there.
    EXPECT_EQ(archive::zipEntry(archivePath, u"help.pdf"_s), previous);
}
