/*
 * Drives FrmManageData in its remote-order mode through its own widgets, against a test database,
 * scripted message boxes, fake printers and an exchange folder under the test's data directory. A
 * test typically puts order files in that folder, clicks cmdRun to write the menu file and start
 * Timer, then calls Timer_Timer directly instead of waiting out the interval. Results are read
 * from the files left in the folder, the rows in Res_tblSefaresh and the tickets caught by a
 * callback. SetUp installs callbacks that outlive the fixture, so TearDown has to clear them.
 */
#include "common/maintenance/Screens.h"
#include "common/maintenance/Texts.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "common/maintenance/managedata/FrmManageData.h"
#include "common/maintenance/remote/RemoteOrderExchange.h"
#include "common/maintenance/schema/UpgradeSteps.h"
#include "common/print/Printers.h"
#include "common/report/FileDialogs.h"
#include "common/testing/TestDatabase.h"
#include "orders/core/HandheldOrder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace tarvelo;
using namespace tarvelo::maintenance;
using namespace Qt::StringLiterals;

namespace {
// Shows each box to a callback first, as a user who reacts while it is open.
class ReactingMessages : public ui::ScriptedMessages {
public:
    // May be empty, in which case a box is handled just as ScriptedMessages does it.
    std::function<void()> whileShown;
    void show(Kind kind, const QString &text, const QString &title) override
    {
        // The base call comes first, so the box already counts as shown when the callback runs.
        ScriptedMessages::show(kind, text, title);
        if (whileShown)
            whileShown();
    }
};
} // namespace

class FrmManageDataRemoteTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        registerMigrations();
        open({db::Role::Main, db::Role::Security, db::Role::Path});
        // Ends in a slash because file names are appended to it directly throughout the tests.
        folder = dataDir.path() + u"/exchange/"_s;
        // Stored before any form is built, since the form shows the stored folder as soon as it
        // opens.
        RemoteOrderExchange(session).storeFolder(folder);
        session.cashBox = u"دوم"_s;
        database(db::Role::Security).insert(u"Res_tblSandogh"_s, {{u"NumSandogh"_s, 2}, {u"NameSandogh"_s, session.cashBox}});
        // The order files below refer to this dish by its code: their lines, such as "5-2", begin
        // with 5.
        mainDb().insert(u"Res_tblGhaza"_s, {{u"CodeGhaza"_s, 5}, {u"NameGhaza"_s, u"كباب"_s}, {u"MablaghGhaza"_s, 1000.0}});
        mainDb().insert(u"Res_tblSefareshSet"_s, {{u"R_Code"_s, session.userCode}, {u"R_Name"_s, session.userName},
                                                  {u"SetDorehNum"_s, u"هفتگي"_s}, {u"SetStartNum"_s, 1}});
        setKitchenTicketPrinter([this](const KitchenTicketRequest &r) { tickets << r; });
        setRemoteOrderStore(&orders::storeHandheldOrder);
    }
    void TearDown() override
    {
        // The ticket callback captures this fixture, so leaving it installed would let a later
        // ticket write into a destroyed object.
        setKitchenTicketPrinter({});
        setRemoteOrderStore({});
    }
    // Creates the folder on demand, because SetUp stores only its path. A failed ASSERT_TRUE here
    // leaves this helper but not the calling test. The file is closed on return, so its bytes are
    // complete before a tick reads it.
    void writeOrder(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(folder);
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    print::FakePrinters printers{{u"Kitchen"_s, u"Bar"_s}, dataDir.path()};
    QString folder;
    QVector<KitchenTicketRequest> tickets;
};

TEST_F(FrmManageDataRemoteTest, OpensWithTheStoredFolderAndNoPrinterChosen)
{
    FrmManageData form(session, FrmManageData::RemoteOrders);
    EXPECT_EQ(form.windowTitle(), texts::CaptionRemote);
    EXPECT_EQ(form.SSTab1->count(), 1);
    EXPECT_EQ(form.txtDataPath->text(), folder);
    EXPECT_EQ(form.cmbPrinter->count(), 2);
    // Two printers are offered but none is preselected, so the user has to choose before running.
    EXPECT_EQ(form.cmbPrinter->currentText(), QString());
    EXPECT_FALSE(form.Timer->isActive());
}

TEST_F(FrmManageDataRemoteTest, ExportNeedsAPrinterThenStartsTheImportAndHides)
{
    FrmManageData form(session, FrmManageData::RemoteOrders);
    form.show();
    form.cmdRun->click();
    EXPECT_EQ(messages.lastText(), texts::ChoosePrinter);
    // No menu file yet: the printer check comes before the export, not after it.
    EXPECT_FALSE(QFile::exists(folder + u"ListGhaza.txt"_s));
    EXPECT_FALSE(form.Timer->isActive());

    form.cmbPrinter->setCurrentText(u"Kitchen"_s);
    form.cmdRun->click();
    EXPECT_EQ(messages.lastText(), texts::FilesLoaded);
    EXPECT_TRUE(QFile::exists(folder + u"ListGhaza.txt"_s));
    EXPECT_TRUE(form.Timer->isActive());
    EXPECT_EQ(form.Timer->interval(), 5000);
    EXPECT_FALSE(form.isVisible());

    // The number in the file name becomes the order's NumberMiz, so N3.txt is looked up below as
    // '3'.
    writeOrder(u"N3.txt"_s, "5-2\r\n");
    // Stands in for the 5000 ms timeout, and shows that the hidden form still imports.
    form.Timer_Timer();
    ASSERT_EQ(tickets.size(), 1);
    EXPECT_EQ(tickets[0].printer, u"Kitchen"_s);
    EXPECT_EQ(mainDb().scalar(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE NumberMiz = '3'"_s).toInt(), 1);
}

TEST_F(FrmManageDataRemoteTest, TheRunningImportIsTheOneOpenScreenHiddenOrNotAndCanBeStopped)
{
    // On the heap because WA_DeleteOnClose makes Qt delete the form; a form on the stack would be
    // destroyed twice.
    auto *form = new FrmManageData(session, FrmManageData::RemoteOrders);
    form->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<FrmManageData> alive(form);
    EXPECT_FALSE(form->cmdStop->isEnabled());
    form->cmbPrinter->setCurrentText(u"Kitchen"_s);
    form->cmdRun->click();
    ASSERT_TRUE(form->Timer->isActive());
    ASSERT_FALSE(form->isVisible());
    // Hidden but importing: opening the screen again finds this one and shows it.
    EXPECT_EQ(ui::findOpenScreen(u"FrmManageData"_s), form);
    // The factory would return a plain QWidget, so getting the form back proves that no second
    // screen was created.
    EXPECT_EQ(ui::showSingle(u"FrmManageData"_s, [] { return new QWidget; }), form);
    EXPECT_TRUE(form->isVisible());

    form->cmdStop->click();
    EXPECT_FALSE(form->Timer->isActive());
    EXPECT_FALSE(form->cmdStop->isEnabled());
    form->hide();
    EXPECT_EQ(ui::findOpenScreen(u"FrmManageData"_s), nullptr); // stopped and hidden: not open

    // Closing, as the table-management command closes every screen, stops the import.
    form->cmdRun->click();
    ASSERT_TRUE(form->Timer->isActive());
    EXPECT_TRUE(form->close());
    // After close() the object may be gone or only waiting for deletion. Testing the QPointer
    // first keeps a null one from being dereferenced.
    EXPECT_TRUE(!alive || !alive->Timer->isActive());
    // Qt defers the deletion to the event loop, which this test does not run, so the pending
    // events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(FrmManageDataRemoteTest, AMenuFileThatCannotBeWrittenShowsTheExportMessageAndStartsNothing)
{
    // Opening a directory for writing fails whatever the user's permissions are, which makes the
    // export error repeatable.
    QDir().mkpath(folder + u"ListGhaza.txt"_s); // a folder where the menu file must go
    FrmManageData form(session, FrmManageData::RemoteOrders);
    form.cmbPrinter->setCurrentText(u"Kitchen"_s);
    form.cmdRun->click();
    EXPECT_EQ(messages.lastText(), texts::ExportFailed);
    EXPECT_EQ(messages.shown().last().kind, ui::Messages::Kind::Error);
    EXPECT_FALSE(form.Timer->isActive());
}

TEST_F(FrmManageDataRemoteTest, OrdersLeftClaimedByACrashedRunAreImportedAtTheNextStart)
{
    QDir().mkpath(folder);
    // This computer's earlier process claimed N4 and stopped; another computer is working on N5.
    const QString crashed = RemoteOrderExchange::claimedName(u"N4.txt"_s, 999999, 1);
    writeOrder(crashed, "5-1\r\n");
    writeOrder(u"N5.txt.othercomputer-12-1.work"_s, "5-1\r\n");
    FrmManageData form(session, FrmManageData::RemoteOrders);
    form.cmbPrinter->setCurrentText(u"Kitchen"_s);
    form.cmdRun->click();
    // Only the start is compared, as the names of the recovered files belong to the same message.
    EXPECT_TRUE(messages.lastText().startsWith(texts::ClaimsRecovered));
    EXPECT_TRUE(messages.lastText().contains(u"N4.txt"_s));
    // The claim is released by the click itself; the order is imported only by the tick that
    // follows.
    EXPECT_FALSE(QFile::exists(folder + crashed));
    form.Timer_Timer();
    EXPECT_EQ(mainDb().scalar(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE NumberMiz = '4'"_s).toInt(), 1);
    EXPECT_TRUE(QFile::exists(folder + u"N5.txt.othercomputer-12-1.work"_s));
    EXPECT_EQ(mainDb().scalar(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE NumberMiz = '5'"_s).toInt(), 0);
}

// N1 is rejected with a box, and a second tick runs while that box is open. The inner tick has to
// return without touching N2, otherwise one order could be handled in the middle of another.
TEST_F(FrmManageDataRemoteTest, TickWhileAMessageIsOpenTakesNoFile)
{
    ReactingMessages reacting;
    FrmManageData form(session, FrmManageData::RemoteOrders);
    // cmdRun is not clicked, so the timer stays idle and ticks happen only where the test makes
    // them.
    form.cmbPrinter->setCurrentText(u"Kitchen"_s);
    writeOrder(u"N1.txt"_s, "bad\r\n");
    writeOrder(u"N2.txt"_s, "5-1\r\n");
    int ticksDuringMessage = 0;
    reacting.whileShown = [&] {
        ++ticksDuringMessage;
        form.Timer_Timer();
    };
    form.Timer_Timer();
    EXPECT_EQ(ticksDuringMessage, 1);
    // Still one box, so the inner tick neither reported N1 again nor raised a message of its own.
    EXPECT_EQ(reacting.count(), 1);
    EXPECT_EQ(reacting.shown()[0].kind, ui::Messages::Kind::Error);
    EXPECT_TRUE(QFile::exists(folder + u"N2.txt"_s)); // left for the next tick
    EXPECT_TRUE(QFile::exists(folder + u"N1.txt.bad"_s));

    reacting.whileShown = {};
    form.Timer_Timer();
    EXPECT_FALSE(QFile::exists(folder + u"N2.txt"_s));
    // One ticket in total, from N2; the rejected N1 printed nothing.
    EXPECT_EQ(tickets.size(), 1);
}

TEST_F(FrmManageDataRemoteTest, FolderChoiceStoresTheFolderOfThePickedFileAndCancelKeepsIt)
{
    report::ScriptedFileDialogs dialogs;
    const QString other = dataDir.path() + u"/other"_s;
    QDir().mkpath(other);
    // One answer is queued, so the second click below gets none and counts as cancelled. The
    // picked file does not exist; only its folder matters.
    dialogs.answerNext(other + u"/anything.txt"_s);
    FrmManageData form(session, FrmManageData::RemoteOrders);
    form.cmdPath->click();
    EXPECT_EQ(form.txtDataPath->text(), QDir::toNativeSeparators(other) + QDir::separator());
    // A fresh RemoteOrderExchange reads the value back, so the choice was stored and not merely
    // shown in the box.
    EXPECT_EQ(RemoteOrderExchange(session).storedFolder(), form.txtDataPath->text());

    form.cmdPath->click(); // cancelled
    EXPECT_EQ(RemoteOrderExchange(session).storedFolder(), QDir::toNativeSeparators(other) + QDir::separator());
}

TEST_F(FrmManageDataRemoteTest, ScreenRegistryOpensTheFormInTheModeGiven)
{
    registerScreens();
    // The last argument, 2, reaches the form as its mode and is expected back as RemoteOrders.
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(u"FrmManageData"_s, session, nullptr, 2));
    auto *form = qobject_cast<FrmManageData *>(w.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->mode(), FrmManageData::RemoteOrders);
    for (const QString &name : {u"frmChange"_s, u"FrmZip"_s, u"FrmViewLog"_s})
        EXPECT_TRUE(ui::ScreenRegistry::instance().has(name)) << name.toStdString();
}
