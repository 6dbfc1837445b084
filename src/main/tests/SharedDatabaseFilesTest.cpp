// Which files are databases in use is read from what every workstation
// shares at the moment of the save: B's program, started before A moved the
// SMS queue out of the data folder, never writes a sheet over the queue.
#include "app/shell/frmMaster.h"
#include "common/core/DataFolder.h"
#include "common/export/Desktop.h"
#include "common/report/FileDialogs.h"
#include "common/text/Literal.h"
#include "common/ui/FileDialog.h"
#include "customers/register/frmMoshtari.h"
#include "main/tests/ProgramScreensFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tarvelo;

namespace {

class SharedDatabaseFilesTest : public tests::ProgramScreensTest {};

TEST_F(SharedDatabaseFilesTest, AQueueAnotherWorkstationMovedOutOfTheDataFolderIsNeverWrittenOver)
{
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 6}, {lit(u"LastName"), tests::longName()}, {lit(u"Mobeil"), lit(u"09351112233")}});
    // B's program runs with the queue in the data folder.
    Session atB = session;
    for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::Sms})
        openAnotherWhenAsked(atB.connections, role);
    app::shell::frmMaster program(atB);
    QTemporaryDir elsewhere;
    const QString queue = elsewhere.filePath(lit(u"SmsQueue.db"));
    {
        QFile f(queue);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3");
    }
    const auto bytes = [&] {
        QFile f(queue);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    EXPECT_FALSE(DataFolder::isDatabaseFile(queue));

    // A moves the queue there: what the workstations share says so, nothing of B's program heard it.
    mainDb().exec(lit(u"UPDATE tbl_SetSMS SET AddressDataBase = ?"), {queue});
    EXPECT_TRUE(DataFolder::isDatabaseFile(queue));
    EXPECT_TRUE(DataFolder::isDatabaseFile(queue + lit(u"-wal")));

    report::ScriptedFileDialogs dialogs;
    xlsx::RecordingOpener opener;
    customers::frmMoshtari::Options o;
    o.today = atB.workingDate;
    o.session = &atB;
    customers::frmMoshtari list(atB.main(), o, &atB.access);
    list.chkSMS->setChecked(true);
    messages.clear();
    dialogs.answerNext(queue);
    list.cmdExcel->click();
    EXPECT_EQ(messages.lastText(), ui::kDatabaseFileNotWritten);
    EXPECT_EQ(bytes(), before);

    // Moved back: the file is no database in use any more.
    mainDb().exec(lit(u"UPDATE tbl_SetSMS SET AddressDataBase = ?"), {db::defaultFileName(db::Role::Sms)});
    EXPECT_FALSE(DataFolder::isDatabaseFile(queue));
}

} // namespace
