// The start against its surroundings: a server that does not answer, a
// damaged database, a data folder copied elsewhere, and several
// workstations on one PostgreSQL server, step by step as the README says.
#include "app/schema/SecurityPasswords.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/FrmStart.h"
#include "app/shell/MainWindowService.h"
#include "app/shell/OrderlyExit.h"
#include "app/shell/ShellTexts.h"
#include "app/shell/StartupService.h"
#include "app/shell/Workstation.h"
#include "app/shell/frmPathData.h"
#include "common/core/DataFolder.h"
#include "common/core/ProgramExit.h"
#include "common/db/DbError.h"
#include "common/testing/ReadOnlyFolder.h"
#include "common/testing/TestDatabase.h"
#include "schema/AllSchemas.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

using namespace tarvelo;
using namespace tarvelo::app::shell;

namespace {

QByteArray fileHash(const QString &file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Closes the path form once it is up, after `act` on it.
void whenPathFormOpens(const std::function<void(frmPathData *)> &act)
{
    QTimer::singleShot(20, [act] {
        if (auto *form = qobject_cast<frmPathData *>(QApplication::activeModalWidget())) {
            act(form);
            form->reject();
            return;
        }
        whenPathFormOpens(act);
    });
}

class StartSurroundings : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        schema::registerAll();
        ScratchDatabase::releaseLock();
        OrderlyExit::reset();
    }
    void TearDown() override
    {
        ScratchDatabase::releaseLock();
        OrderlyExit::reset();
        DataFolder::setPath(dataDir.path());
    }
    // A workstation's start up to the main window, on the data folder set now.
    static LoginOutcome startAndLogIn(Session &s)
    {
        s.dataFolder = DataFolder::path();
        const SplashState splash = Splash::openPath(s);
        Splash::openSecurity(s, splash.mainPath);
        ensureFirstYear(s);
        const LoginLists lists = LoginService::lists(s);
        LoginAttempt a;
        a.year = lists.years.value(0);
        a.cashBox = lists.cashBoxes.value(0);
        a.userName = schema::defaultFirstUserName();
        a.password = schema::kDefaultFirstUserPassword;
        return LoginService::login(s, splash.mainPath, a);
    }
};

// What the start says for each kind of trouble: the server or file named
// (its password never), what is wrong, that nothing was changed.
TEST(StartProblem, NamesTheServerOrFileAndWhatIsWrong)
{
    const QString url = QStringLiteral("postgresql://tarvelo:secret@db.local:5433/rest?schema=restaurant");
    const QString server = QChar(0x202A) + QStringLiteral("db.local:5433/rest") + QChar(0x202C);
    const QString file = QStringLiteral("/data/Security.db");
    const QString named = QChar(0x202A) + file + QChar(0x202C);
    struct Case {
        db::DbError::Kind kind;
        QString where;
        QString shown;
    } cases[] = {
        {db::DbError::Kind::Unreachable, url, texts::kServerUnreachable.arg(server)},
        {db::DbError::Kind::LostConnection, url, texts::kServerUnreachable.arg(server)},
        {db::DbError::Kind::Other, url, texts::kServerRefused.arg(server)},
        {db::DbError::Kind::Damaged, file, texts::kFileDamaged.arg(named)},
        {db::DbError::Kind::ReadOnly, file, texts::kFileReadOnly.arg(named)},
        {db::DbError::Kind::DiskFull, file, texts::kFileFull.arg(named)},
        {db::DbError::Kind::Busy, file, texts::kMainDbBusy},
    };
    for (const Case &c : cases) {
        const QString shown = startProblem(db::DbError(1, QStringLiteral("engine text"), c.kind), c.where);
        EXPECT_EQ(shown, c.shown) << int(c.kind);
        EXPECT_FALSE(shown.contains(QStringLiteral("secret")));
    }
}

// A server that does not answer at start: named in Persian, tried again on
// Yes; on No the path form opens, and closing it unchanged ends the program
// instead of leaving a splash with no way out.
TEST_F(StartSurroundings, AServerThatDoesNotAnswerIsNamedWithARetryOrThePathForm)
{
    {
        Session first;
        Splash::openPath(first);
        PathStore::storePath(first.database(db::Role::Path), QStringLiteral("postgresql://tarvelo@127.0.0.1:1/restaurant"));
    }
    RecordingExit exit;
    messages.answerNext(true);  // try again
    messages.answerNext(false); // the path form
    whenPathFormOpens([](frmPathData *) {});
    FrmStart splash(session);
    const QString expected = texts::kServerUnreachable.arg(QChar(0x202A) + QStringLiteral("127.0.0.1:1/restaurant") + QChar(0x202C)) + QStringLiteral("\n\n") + texts::kStartRetry;
    EXPECT_EQ(messages.texts().count(expected), 2) << messages.texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(splash.stopped());
    EXPECT_FALSE(splash.Timer1.isActive());
    QApplication::processEvents();
    EXPECT_TRUE(exit.requested());
}

// The path form answers the same question: a path typed there is the one
// the start tries next, and with a reachable database it goes on.
TEST_F(StartSurroundings, APathChosenAfterTheRefusalIsTriedAtOnce)
{
    {
        Session first;
        Splash::openPath(first);
        PathStore::storePath(first.database(db::Role::Path), QStringLiteral("postgresql://tarvelo@127.0.0.1:1/restaurant"));
    }
    RecordingExit exit;
    ScriptedFileDialogs dialogs;
    dialogs.answerNext(DataFolder::file(QStringLiteral("Restaurant.db")));
    messages.answerNext(false);
    whenPathFormOpens([](frmPathData *form) {
        form->txtDataBasePath->clear();
        form->cmdPath->click();
    });
    FrmStart splash(session);
    EXPECT_FALSE(splash.stopped()) << messages.texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(splash.Timer1.isActive());
    EXPECT_EQ(splash.state().mainPath, QStringLiteral("Restaurant.db"));
    EXPECT_TRUE(session.connections.has(db::Role::Security));
}

// The path form said to start again: the splash stops there and the
// program ends, instead of going on with the start.
TEST_F(StartSurroundings, APathFormThatSaysStartAgainStopsTheSplash)
{
    {
        Session first;
        Splash::openPath(first);
        PathStore::storePath(first.database(db::Role::Path), QStringLiteral("postgresql://tarvelo@127.0.0.1:1/restaurant"));
    }
    RecordingExit exit;
    messages.answerNext(false); // the path form
    messages.answerNext(false); // should it be asked again: the path form, left unchanged
    int forms = 0;
    whenPathFormOpens([&forms](frmPathData *form) {
        if (++forms > 1)
            return;
        form->txtDataBasePath->setText(QStringLiteral("postgresql://tarvelo@127.0.0.1:2/restaurant"));
        form->cmdPath->click();
    });
    FrmStart splash(session);
    EXPECT_TRUE(splash.stopped()) << messages.texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_FALSE(splash.Timer1.isActive());
    EXPECT_TRUE(messages.contains(texts::kRestartProgram));
    // Asked once: the new server is not tried in this run.
    EXPECT_EQ(messages.texts().size(), 2) << messages.texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(forms, 1);
    EXPECT_TRUE(exit.requested());
}

// Damaged pages: found at start, before the login, said in Persian with the
// file's name; the file is left exactly as it was.
TEST_F(StartSurroundings, ADamagedDatabaseIsFoundAtStartAndLeftUntouched)
{
    if (fixture::onPostgres())
        GTEST_SKIP() << "the file checks run once, on SQLite";
    {
        Session first;
        ASSERT_TRUE(startAndLogIn(first).ok);
        first.connections.closeAll();
    }
    ScratchDatabase::releaseLock();
    const QString security = DataFolder::file(QStringLiteral("Security.db"));
    {
        QFile f(security);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 3 * 4096);
        f.seek(4096 + 16);
        f.write(QByteArray(2 * 4096, '\x5a'));
    }
    const QByteArray before = fileHash(security);
    RecordingExit exit;
    messages.answerNext(false);
    whenPathFormOpens([](frmPathData *) {});
    FrmStart splash(session);
    EXPECT_TRUE(messages.contains(texts::kFileDamaged.arg(QChar(0x202A) + security + QChar(0x202C)) + QStringLiteral("\n\n") + texts::kStartRetry))
        << messages.texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(splash.stopped());
    EXPECT_EQ(fileHash(security), before);
}

// A log overwritten by something that is no database: the login names the
// log, not the main database that is sound.
TEST_F(StartSurroundings, TheLoginNamesTheDatabaseThatIsDamaged)
{
    if (fixture::onPostgres())
        GTEST_SKIP() << "the file checks run once, on SQLite";
    {
        Session first;
        ASSERT_TRUE(startAndLogIn(first).ok);
        first.connections.closeAll();
    }
    ScratchDatabase::releaseLock();
    const QString log = DataFolder::file(QStringLiteral("log.db"));
    for (const char *side : {"-wal", "-shm"})
        QFile::remove(log + QLatin1String(side));
    {
        // What a workbook written over it leaves.
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("PK\x03\x04", 4) + QByteArray(8192, 'x'));
    }
    Session second;
    const LoginOutcome out = startAndLogIn(second);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message, texts::kFileDamaged.arg(QChar(0x202A) + log + QChar(0x202C)));
    second.connections.closeAll();
}

// A data folder that takes no writes, fresh or started before: the folder
// is named and said to take no writes, nothing is made in it, and the
// program ends, as it has nothing to work on.
TEST_F(StartSurroundings, AReadOnlyDataFolderIsNamedAtStart)
{
    if (fixture::onPostgres())
        GTEST_SKIP() << "the file checks run once, on SQLite";
    fixture::ReadOnlyFolder fresh, started;
    DataFolder::setPath(started.path());
    {
        Session first;
        ASSERT_TRUE(startAndLogIn(first).ok);
        first.connections.closeAll();
    }
    ScratchDatabase::releaseLock();
    if (!fresh.makeReadOnly() || !started.makeReadOnly())
        GTEST_SKIP() << "running as a user every folder is writable to, on a disk without immutable files";
    for (const fixture::ReadOnlyFolder *folder : {&fresh, &started}) {
        SCOPED_TRACE(folder->path().toStdString());
        DataFolder::setPath(folder->path());
        const QStringList before = QDir(folder->path()).entryList(QDir::Files);
        Session s;
        s.dataFolder = folder->path();
        messages.clear();
        messages.answerNext(false);
        whenPathFormOpens([](frmPathData *) {});
        RecordingExit exit;
        FrmStart splash(s);
        const QString told = texts::kFolderReadOnly.arg(QChar(0x202A) + folder->path() + QChar(0x202C));
        EXPECT_TRUE(messages.texts().value(0).startsWith(told)) << messages.texts().join(QStringLiteral(" / ")).toStdString();
        EXPECT_TRUE(splash.stopped());
        EXPECT_EQ(QDir(folder->path()).entryList(QDir::Files), before);
        s.connections.closeAll();
        ScratchDatabase::releaseLock();
    }
}

// A data folder copied elsewhere opens its own database, never the
// original's; an absolute name an older start recorded inside the folder is
// made relative at the next start, before any copy is made.
TEST_F(StartSurroundings, ACopiedDataFolderWritesIntoItsOwnDatabase)
{
    if (fixture::onPostgres())
        GTEST_SKIP() << "the embedded default's files";
    const QString original = dataDir.path();
    {
        Session s;
        ASSERT_TRUE(startAndLogIn(s).ok);
        EXPECT_EQ(PathStore::read(s.database(db::Role::Path))->path, QStringLiteral("Restaurant.db"));
        // As an older start left it.
        PathStore::storePath(s.database(db::Role::Path), DataFolder::file(QStringLiteral("Restaurant.db")));
        s.connections.closeAll();
    }
    ScratchDatabase::releaseLock();
    {
        Session s;
        ASSERT_TRUE(startAndLogIn(s).ok);
        EXPECT_EQ(PathStore::read(s.database(db::Role::Path))->path, QStringLiteral("Restaurant.db"));
        s.main().exec(QStringLiteral("CREATE TABLE T_Where (Folder TEXT)"));
        s.main().unguarded().insert(QStringLiteral("T_Where"), {{QStringLiteral("Folder"), QStringLiteral("original")}});
        s.connections.closeAll();
    }
    ScratchDatabase::releaseLock();

    QTemporaryDir copy;
    for (const QFileInfo &f : QDir(original).entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(f.absoluteFilePath(), copy.filePath(f.fileName())));
    DataFolder::setPath(copy.path());
    Session s;
    ASSERT_TRUE(startAndLogIn(s).ok);
    EXPECT_EQ(s.main().location(), QDir(copy.path()).absoluteFilePath(QStringLiteral("Restaurant.db")));
    // The status bar names it.
    EXPECT_EQ(MainWindowService::statusPanels(s).value(0), s.main().location());
    s.main().unguarded().exec(QStringLiteral("UPDATE T_Where SET Folder = 'copy'"));
    s.connections.closeAll();

    db::Database originalMain = db::Database::open(db::Role::Main, db::Location::sqliteFile(QDir(original).filePath(QStringLiteral("Restaurant.db"))));
    EXPECT_EQ(originalMain.scalar(QStringLiteral("SELECT Folder FROM T_Where")).toString(), QStringLiteral("original"));
}

// The README's steps for several workstations on one server: each starts on
// its own data folder, types the server's URL into the path form, starts
// again; the first start on the server creates the shared schemas with the
// first user, the second finds them, and both work on the same data.
TEST_F(StartSurroundings, TwoWorkstationsJoinOneServerByThePathForm)
{
    if (!fixture::onPostgres())
        GTEST_SKIP() << "needs a PostgreSQL server";
    // The server's URL, with a password the form must not keep, and schemas
    // of this test's own.
    QUrl server(fixture::serverUrl());
    server.setPassword(QStringLiteral("not-kept"));
    const QString typed = server.toString() + QStringLiteral("?schema=") + schemaPrefix + QStringLiteral("restaurant");

    QTemporaryDir folders[2];
    for (int ws = 0; ws < 2; ++ws) {
        SCOPED_TRACE(ws);
        DataFolder::setPath(folders[ws].path());
        DataFolder::setUserScratchFolder(folders[ws].filePath(QStringLiteral("scratch")));
        ScratchDatabase::releaseLock();
        {
            // First start: the embedded default; the path form takes the URL.
            Session s;
            ASSERT_TRUE(startAndLogIn(s).ok);
            RecordingExit exit;
            frmPathData form(s);
            form.txtDataBasePath->setText(typed);
            form.cmdPath->click();
            EXPECT_TRUE(exit.requested());
            EXPECT_FALSE(PathStore::read(s.database(db::Role::Path))->path.contains(QStringLiteral("not-kept")));
            s.connections.closeAll();
        }
        ScratchDatabase::releaseLock();
        // Started again: on the server.
        Session s;
        const LoginOutcome in = startAndLogIn(s);
        ASSERT_TRUE(in.ok) << in.message.toStdString();
        EXPECT_EQ(s.main().engine(), db::Engine::Postgres);
        EXPECT_EQ(s.main().schema(), schemaPrefix + QStringLiteral("restaurant"));
        EXPECT_EQ(s.security().schema(), schemaPrefix + QStringLiteral("security"));
        EXPECT_EQ(MainWindowService::statusPanels(s).value(0), s.main().location());
        EXPECT_FALSE(s.main().location().contains(QStringLiteral("not-kept")));
        if (ws == 0) {
            s.main().exec(QStringLiteral("CREATE TABLE T_Shared (Who TEXT)"));
            s.main().unguarded().insert(QStringLiteral("T_Shared"), {{QStringLiteral("Who"), QStringLiteral("first")}});
        } else {
            EXPECT_EQ(s.main().scalar(QStringLiteral("SELECT Who FROM T_Shared")).toString(), QStringLiteral("first"));
        }
        // The first start made the shared schemas; the second found them.
        QStringList schemas;
        for (const QSqlRecord &r : s.main().rows(QStringLiteral("SELECT nspname FROM pg_namespace WHERE nspname LIKE ? ORDER BY nspname"),
                                                 {schemaPrefix + QLatin1Char('%')}))
            schemas << r.value(0).toString().mid(schemaPrefix.size());
        for (const char *schema : {"restaurant", "security", "changelog"})
            EXPECT_TRUE(schemas.contains(QLatin1String(schema))) << schemas.join(QLatin1Char(' ')).toStdString();
        // Only one first user, however many workstations started.
        EXPECT_EQ(s.security().scalar(QStringLiteral("SELECT COUNT(*) FROM UserMaster")).toInt(), 1);
        s.connections.closeAll();
        ScratchDatabase::releaseLock();
    }
}

} // namespace
