// The caller-ID console's start against a database it cannot open: asked
// about in Persian as the main program asks, with a retry or the path form.
#include "app/shell/FileDialogs.h"
#include "app/shell/ShellTexts.h"
#include "app/shell/StartupService.h"
#include "app/shell/Workstation.h"
#include "app/shell/frmPathData.h"
#include "common/core/DataFolder.h"
#include "common/core/ProgramExit.h"
#include "common/testing/TestDatabase.h"
#include "main/callerid/ConsoleDatabase.h"
#include "schema/AllSchemas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

using namespace tarvelo;
using namespace tarvelo::app::shell;

namespace {

const QString kDownServer = QStringLiteral("postgresql://tarvelo@127.0.0.1:1/restaurant");

class ConsoleStart : public fixture::DatabaseTest {
protected:
    void SetUp() override { schema::registerAll(); }
    // The workstation's path table, naming the main database as TarveloRes recorded it.
    void recordMainPath(const QString &path)
    {
        Session s;
        Splash::openPath(s);
        PathStore::storePath(s.database(db::Role::Path), path);
        s.connections.closeAll();
    }
    // Acts on the path form once it is up, then closes it.
    static void whenPathFormOpens(const std::function<void(frmPathData *)> &act)
    {
        QTimer::singleShot(20, [act] {
            auto *form = qobject_cast<frmPathData *>(QApplication::activeModalWidget());
            if (!form)
                return whenPathFormOpens(act);
            act(form);
            if (form->isVisible())
                form->reject();
        });
    }
    QString serverDownAsked() const
    {
        return texts::kServerUnreachable.arg(QChar(0x202A) + QStringLiteral("127.0.0.1:1/restaurant") + QChar(0x202C)) + QStringLiteral("\n\n")
               + texts::kStartRetry;
    }
};

// The server down: named in Persian, never in the server's English words;
// Yes tries again, No opens the path form, and closing it unchanged stops.
TEST_F(ConsoleStart, AServerDownIsAskedAboutInPersianWithARetryOrThePathForm)
{
    recordMainPath(kDownServer);
    messages.answerNext(true);  // try again
    messages.answerNext(false); // the path form
    bool formOpened = false;
    whenPathFormOpens([&](frmPathData *form) {
        formOpened = true;
        EXPECT_EQ(form->txtDataBasePath->text(), kDownServer);
    });
    EXPECT_FALSE(callerid::openConsoleDatabase(session));
    EXPECT_EQ(messages.texts().count(serverDownAsked()), 2) << messages.texts().join(QStringLiteral(" / ")).toStdString();
    // Nothing else is said: no error box with the server's own words.
    EXPECT_EQ(messages.texts().size(), 2);
    EXPECT_TRUE(formOpened);
    EXPECT_FALSE(session.connections.has(db::Role::CallerId));
}

// A main database chosen in the path form is tried at once: the console's
// database is then the data folder's own file.
TEST_F(ConsoleStart, APathChosenInTheFormIsTriedAtOnce)
{
    recordMainPath(kDownServer);
    RecordingExit exit;
    ScriptedFileDialogs dialogs;
    dialogs.answerNext(DataFolder::file(QStringLiteral("Restaurant.db")));
    messages.answerNext(false);
    whenPathFormOpens([](frmPathData *form) {
        form->txtDataBasePath->clear();
        form->cmdPath->click();
    });
    EXPECT_TRUE(callerid::openConsoleDatabase(session)) << messages.texts().join(QStringLiteral(" / ")).toStdString();
    ASSERT_TRUE(session.connections.has(db::Role::CallerId));
    EXPECT_EQ(session.database(db::Role::CallerId).location(), QFileInfo(DataFolder::file(QStringLiteral("CallerID.db"))).absoluteFilePath());
}

// A server typed into the path form: the form says to start again, and the
// start goes no further (it neither tries the new path nor asks again).
TEST_F(ConsoleStart, APathFormThatSaysStartAgainEndsTheStart)
{
    recordMainPath(kDownServer);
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
    EXPECT_FALSE(callerid::openConsoleDatabase(session));
    EXPECT_EQ(forms, 1);
    EXPECT_TRUE(exit.requested());
    EXPECT_EQ(messages.texts(), (QStringList{serverDownAsked(), app::shell::texts::kRestartProgram}));
    EXPECT_FALSE(session.connections.has(db::Role::CallerId));
}

// With the database where the path table says, the console opens it without a word.
TEST_F(ConsoleStart, TheDatabaseThePathTableNamesOpensWithoutAWord)
{
    if (fixture::onPostgres()) {
        QString url = fixture::serverUrl();
        url += (url.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?")) + QStringLiteral("schema=") + schemaPrefix
               + db::defaultSchemaName(db::Role::Main);
        recordMainPath(url);
    }
    EXPECT_TRUE(callerid::openConsoleDatabase(session)) << messages.texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(messages.texts().isEmpty());
    ASSERT_TRUE(session.connections.has(db::Role::CallerId));
    EXPECT_EQ(session.database(db::Role::CallerId).engine(), fixture::onPostgres() ? db::Engine::Postgres : db::Engine::Sqlite);
}

} // namespace
