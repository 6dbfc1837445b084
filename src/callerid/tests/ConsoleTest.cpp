#include "common/calendar/DateCheck.h"
#include "common/db/DbTexts.h"
#include "callerid/console/CallerSettingsPanel.h"
#include "callerid/console/FormDemo.h"
#include "callerid/console/FrmCallerID.h"
#include "callerid/console/FrmView.h"
#include "callerid/console/frmPathData.h"
#include "callerid/core/CallerIdTexts.h"
#include "callerid/core/ConsoleTexts.h"
#include "callerid/core/MakerDevice.h"
#include "common/calendar/Jalali.h"
#include "common/core/DataFolder.h"
#include "common/core/Reader.h"
#include "common/device/CallerIdLibrary.h"
#include "common/serial/SerialPort.h"
#include "common/testing/PtyPair.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TestGrant.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"
#include "common/ui/FileDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTableWidget>
#include <QRegularExpression>
#include "common/testing/Typing.h"
#include <QTest>
#include <QTimer>
#include <QApplication>

using namespace tarvelo;
using namespace tarvelo::callerid;
namespace ct = tarvelo::callerid::console_texts;

namespace {

class ConsoleTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::CallerId});
        DataFolder::setPath(dataDir.path());
    }
    const db::Database &callerDb() const { return database(db::Role::CallerId); }
    QString today() const { return calendar::dateToJalali(clock.today()); }
    QString cell(QTableWidget *grid, int row, int column) const
    {
        return grid->item(row, column) ? grid->item(row, column)->text() : QString();
    }
    // A Segal box at 1200 on `port`, played through `pty`.
    void segalOn(int port, const fixture::PtyPair &pty)
    {
        ASSERT_TRUE(pty.isOpen());
        serial::setDeviceForPort(port, pty.slave);
        CallerIdSettings settings;
        settings.maker = texts::kMakerSegal;
        settings.bps = 1200;
        settings.port1 = port;
        settings.save(callerDb());
    }
    QStringList loggedCalls() const
    {
        QStringList out;
        for (const QSqlRecord &r : callerDb().rows(lit(u"SELECT R_Line, TelNumber, R_FactorHour FROM Res_CallerIDSave ORDER BY IdSaveCaller")))
            out << r.value(0).toString() + QLatin1Char(' ') + r.value(1).toString() + QLatin1Char(' ') + r.value(2).toString();
        return out;
    }
    void feed(SerialCallerIdReader &reader, const fixture::PtyPair &pty, const QByteArray &bytes)
    {
        for (const QByteArray &b : {bytes, QByteArray()}) {
            if (!b.isEmpty())
                ASSERT_TRUE(pty.send(b));
            QTest::qWait(200); // the bytes are through the pseudo-terminal before the poll
            reader.pollOnce();
        }
    }
};

// Two workstations on the settings row, the second one's console opened
// first: after the first saves city code 031, the second's save is refused
// in Persian, 031 stays, the second shows it and its next save goes through.
TEST_F(ConsoleTest, AnOlderSettingsPanelNeverWritesOverAnotherWorkstationsSave)
{
    CallerIdSettings settings;
    settings.maker = texts::kMakerSegal;
    settings.bps = 1200;
    settings.port1 = 0; // no such port
    settings.save(callerDb());
    Session other = session;
    for (db::Role role : {db::Role::Main, db::Role::CallerId})
        openAnotherWhenAsked(other.connections, role);
    FrmCallerID older(other);
    older.startUp();
    FrmCallerID window(session);
    window.startUp();
    const auto storedCity = [&] { return callerDb().scalar(lit(u"SELECT Text2 FROM Res_CallerID")).toString(); };

    window.panel->cmdEdit->click();
    window.panel->Text2->setText(lit(u"031"));
    window.panel->cmdSabt->click();
    ASSERT_EQ(storedCity(), lit(u"031")) << messages.lastText().toStdString();

    messages.clear();
    older.panel->cmdEdit->click();
    older.panel->Text2->setText(lit(u"051"));
    older.panel->cmdSabt->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(storedCity(), lit(u"031"));
    EXPECT_EQ(older.panel->Text2->text(), lit(u"031"));

    older.panel->cmdEdit->click();
    older.panel->txtPath->setText(lit(u"D:\\Restaurant.db"));
    older.panel->cmdSabt->click();
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT txtPath FROM Res_CallerID")).toString(), lit(u"D:\\Restaurant.db")) << messages.lastText().toStdString();
    EXPECT_EQ(storedCity(), lit(u"031"));
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT COUNT(*) FROM Res_CallerID")).toInt(), 1);
}

// The host database the console reads, typed on its settings panel and saved,
// or stored by another workstation and read when the console opens here, is
// one of the program's databases wherever it lies: no save dialog writes over
// it, nor over its engine's files.
TEST_F(ConsoleTest, NoSaveDialogWritesOverTheConsolesHostDatabase)
{
    QTemporaryDir elsewhere;
    const QString typed = elsewhere.filePath(lit(u"HostRestaurant.db"));
    const QString stored = elsewhere.filePath(lit(u"Shop.db"));
    EXPECT_FALSE(ui::refuseDatabaseFile(typed, ui::FileUse::Write));
    {
        FrmCallerID window(session);
        window.startUp();
        window.panel->cmdEdit->click();
        window.panel->cmbSoft->setCurrentText(ct::kHostRestaurant);
        window.panel->txtPath->clear();
        QTest::keyClicks(window.panel->txtPath, typed);
        window.panel->cmdSabt->click();
        ASSERT_EQ(callerDb().scalar(lit(u"SELECT txtPath FROM Res_CallerID")).toString(), typed) << messages.lastText().toStdString();
    }
    callerDb().exec(lit(u"UPDATE Res_CallerID SET txtPath = ?"), {stored});
    FrmCallerID window(session);
    window.startUp();
    for (const QString &file : {typed, typed + lit(u"-wal"), stored, stored + lit(u"-journal")}) {
        messages.clear();
        EXPECT_TRUE(ui::refuseDatabaseFile(file, ui::FileUse::Write)) << file.toStdString();
        EXPECT_EQ(messages.lastText(), ui::kDatabaseFileNotWritten);
    }
    EXPECT_FALSE(ui::refuseDatabaseFile(elsewhere.filePath(lit(u"calls.xlsx")), ui::FileUse::Write));
}

TEST_F(ConsoleTest, SettingsPanelSavesTheOneRow)
{
    FrmCallerID window(session);
    window.startUp();
    EXPECT_EQ(messages.lastText(), texts::kNoSettings);
    CallerSettingsPanel *p = window.panel;
    EXPECT_TRUE(p->newMode());
    EXPECT_FALSE(p->cmdEdit->isEnabled());
    EXPECT_TRUE(p->cmdSabt->isEnabled());

    p->txtTelLong->setCurrentText(QString());
    p->cmdSabt->click();
    EXPECT_EQ(messages.lastText(), ct::kNoTelLong);
    p->txtTelLong->setCurrentText(lit(u"8"));
    p->cmbCompanyCallerID->setCurrentText(QString());
    p->cmdSabt->click();
    EXPECT_EQ(messages.lastText(), ct::kNoMaker);
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT COUNT(*) FROM Res_CallerID")).toInt(), 0);

    // Choosing a maker sets its speed.
    ASSERT_TRUE(fixture::pickFromList(p->cmbCompanyCallerID, p->cmbCompanyCallerID->itemText(1)));
    EXPECT_EQ(p->BPS->currentText(), lit(u"1200"));
    p->Text2->setText(lit(u"021"));
    // A typo in a number box is said, not stored as the digits before it.
    p->Text4->setText(lit(u"1a"));
    p->cmdSabt->click();
    EXPECT_EQ(messages.lastText(), reader::texts::notANumber(ct::kCaptionDeviceOne + lit(u" COM Number")));
    p->Text4->setText(lit(u"1"));
    p->BPS->setCurrentText(lit(u"1200abc"));
    p->cmdSabt->click();
    EXPECT_EQ(messages.lastText(), reader::texts::notANumber(lit(u"Bits per second")));
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT COUNT(*) FROM Res_CallerID")).toInt(), 0);
    p->BPS->setCurrentText(lit(u"1200"));
    p->Text4->setText(lit(u"0")); // no such port
    p->txtPath->setText(lit(u"C:\\it's here\\Restaurant.db"));
    p->cmdSabt->click();
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT COUNT(*) FROM Res_CallerID")).toInt(), 1);
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT Text2 FROM Res_CallerID")).toString(), lit(u"021"));
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT txtPath FROM Res_CallerID")).toString(), lit(u"C:\\it's here\\Restaurant.db"));
    EXPECT_FALSE(p->cmdSabt->isEnabled());
    EXPECT_FALSE(p->Text1->isEnabled()); // locked again
    EXPECT_EQ(window.lblVazeyat->text(), ct::kOneInactiveBadPort);

    // Edit, then Undo answered yes: the stored values come back.
    p->cmdEdit->click();
    p->txtTelLong->setCurrentText(lit(u"6"));
    messages.answerNext(true);
    p->cmdUndo->click();
    EXPECT_EQ(p->txtTelLong->currentText(), lit(u"8"));
    // Edit and save: the same row, local digits from the city-number box.
    p->cmdEdit->click();
    p->txtTelLong->setCurrentText(lit(u"6"));
    p->cmdSabt->click();
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT COUNT(*) FROM Res_CallerID")).toInt(), 1);
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT Text3 FROM Res_CallerID")).toInt(), 6);

    // Display options: the address ticks the name column too.
    p->cmdEdit->click();
    p->chkAshkhas->setChecked(false);
    p->chkAddress->setChecked(true);
    EXPECT_TRUE(p->chkAshkhas->isChecked());
    EXPECT_FALSE(window.GridId->isColumnHidden(6));
    EXPECT_FALSE(window.GridId->isColumnHidden(5));
}

TEST_F(ConsoleTest, TwoSerialBoxesEachWithItsOwnBufferAndLines)
{
    fixture::PtyPair one, two;
    ASSERT_TRUE(one.isOpen() && two.isOpen());
    serial::setDeviceForPort(11, one.slave);
    serial::setDeviceForPort(12, two.slave);
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 5}, {lit(u"FirstName"), lit(u"Ali")}, {lit(u"LastName"), lit(u"Rad")},
                                           {lit(u"TelMahal"), lit(u"12345678")}, {lit(u"Address"), lit(u"street 1")}});
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), 5}, {lit(u"SaleMali"), 1403}, {lit(u"DateSefaresh"), lit(u"1403/01/01")},
                                           {lit(u"CurTotal"), 1234567.6}});
    CallerIdSettings settings;
    settings.maker = texts::kMakerSegal;
    settings.bps = 1200;
    settings.port1 = 11;
    settings.port2 = 12;
    settings.twoDevices = true;
    settings.linkCustomers = true;
    settings.showAddress = true;
    settings.hostKind = ct::kHostRestaurant;
    settings.save(callerDb());

    FrmCallerID window(session);
    window.startUp();
    ASSERT_TRUE(window.deviceOne().isOpen());
    ASSERT_TRUE(window.deviceTwo().isOpen());
    EXPECT_TRUE(window.deviceTwo().isPolling());
    // The test polls by itself: a timer tick between two halves would end the frame.
    window.deviceOne().pause();
    window.deviceTwo().pause();
    EXPECT_EQ(window.lblVazeyat->text(), ct::kOneActive);
    EXPECT_EQ(window.lblVazeyat1->text(), ct::kTwoActive);

    // No host database path: the lookup fails, and the call is logged all the same.
    feed(window.deviceOne(), one, "A212345678B");
    ASSERT_EQ(window.GridId->rowCount(), 1);
    EXPECT_EQ(cell(window.GridId, 0, 1), lit(u"دو"));
    EXPECT_FALSE(window.lblSaveStatus->text().isEmpty());
    ASSERT_TRUE(window.callLog().waitUntilStored(5000));
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT COUNT(*) FROM Res_CallerIDSave")).toInt(), 1);

    // Half a frame on box two and a whole frame on box one: neither spoils the other.
    ASSERT_TRUE(two.send("A2123"));
    QTest::qWait(200); // the bytes are through the pseudo-terminal before the poll
    window.deviceTwo().pollOnce();
    feed(window.deviceOne(), one, "A187654321B");
    feed(window.deviceTwo(), two, "45678B");
    ASSERT_EQ(window.GridId->rowCount(), 3);
    EXPECT_EQ(cell(window.GridId, 0, 1), lit(u"شش")); // box two's line 2 is shown as 6
    EXPECT_EQ(cell(window.GridId, 0, 2), lit(u"12345678"));
    EXPECT_EQ(cell(window.GridId, 1, 2), lit(u"87654321"));
    ASSERT_TRUE(window.callLog().waitUntilStored(5000));
    const auto rows = callerDb().rows(lit(u"SELECT R_Line, TelNumber, R_FactorDate FROM Res_CallerIDSave ORDER BY IdSaveCaller"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].value(0).toString(), lit(u"1"));
    EXPECT_EQ(rows[2].value(0).toString(), lit(u"2")); // logged with the line the box sent
    EXPECT_EQ(rows[2].value(2).toString(), today());

    // Another workstation's order screen sees the console's calls.
    CallLogPoller poller(openAnother(db::Role::CallerId));
    QStringList seen;
    poller.pollOnce([&](const LoggedCall &c) { seen << c.number; });
    EXPECT_EQ(seen, (QStringList{lit(u"12345678"), lit(u"87654321"), lit(u"12345678")}));

    // Noise on the line: noted in the console's own list, no row, no box.
    const int boxes = messages.count();
    feed(window.deviceOne(), one, "A9zz+!B");
    EXPECT_EQ(window.GridId->rowCount(), 3);
    ASSERT_TRUE(window.callLog().waitUntilStored(5000));
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT COUNT(*) FROM Res_CallerIDSave")).toInt(), 3);
    ASSERT_GT(window.ListStatus->count(), 0);
    EXPECT_TRUE(window.ListStatus->item(window.ListStatus->count() - 1)->text().contains(ct::kDroppedFrame));
    EXPECT_EQ(messages.count(), boxes);
}

// The faults a real line showed, played at 1200 and 115200 bps to the
// console's own poll: only the calls the box really sent reach the grid and
// the call log, each once.
TEST_F(ConsoleTest, OnlyWholeFramesOnTheLineAreCallsAtTheLinesSpeed)
{
    fixture::PtyPair one;
    segalOn(16, one);
    FrmCallerID window(session);
    window.startUp();
    ASSERT_TRUE(window.deviceOne().isPolling());

    one.play(1200, {{"A3", 1000}, {"66000025B", 0}});
    one.play(1200, {{"366000025B", 0}});
    one.play(1200, {{QByteArray("\xFF\x00", 2), 0}, {"A466000027B", 0}});
    one.play(1200, {{"A566000028B", 0}, {"\r\n", 0}});
    one.play(1200, {{"A366000051B", 0}, {"7", 0}});
    ASSERT_TRUE(window.callLog().waitUntilStored(5000));
    EXPECT_EQ(loggedCalls(), (QStringList{lit(u"4 66000027 10:30:00"), lit(u"5 66000028 10:30:00"), lit(u"3 66000051 10:30:00")}));
    ASSERT_EQ(window.GridId->rowCount(), 3);
    EXPECT_EQ(cell(window.GridId, 0, 2), lit(u"66000051"));
    // The frames without their start are noted in the console's list.
    int noted = 0;
    for (int i = 0; i < window.ListStatus->count(); ++i)
        noted += window.ListStatus->item(i)->text().contains(ct::kDroppedFrame) ? 1 : 0;
    EXPECT_EQ(noted, 2);

    window.panel->cmdEdit->click();
    window.panel->BPS->setCurrentText(lit(u"115200"));
    window.panel->cmdSabt->click();
    ASSERT_TRUE(window.deviceOne().isPolling());
    one.play(115200, {{"AB3C66000033@ZZAB4C66000034@ZZ", 0}});
    ASSERT_TRUE(window.callLog().waitUntilStored(5000));
    EXPECT_EQ(loggedCalls().mid(3), (QStringList{lit(u"3 66000033 10:30:00"), lit(u"4 66000034 10:30:00")}));
    EXPECT_EQ(window.GridId->rowCount(), 5);
}

// The call log locked by another workstation for longer than a write waits:
// the calls are shown as they ring, wait in order with the time they rang,
// and are all stored once the lock is gone.
TEST_F(ConsoleTest, CallsWhileTheLogIsLockedWaitAndKeepTheTimeTheyRang)
{
    const int lockWait = db::Database::lockWaitMs();
    db::Database::setLockWaitMs(300);
    const int retry = CallLogWriter::retryMs();
    CallLogWriter::setRetryMs(100);
    fixture::PtyPair one;
    segalOn(17, one);
    {
        FrmCallerID window(session);
        window.startUp();
        ASSERT_TRUE(window.deviceOne().isPolling());

        db::Database other = openAnother(db::Role::CallerId);
        auto hold = std::make_unique<db::Transaction>(other, fixture::testGrant(), lit(u"Res_CallerIDSave"));
        const QStringList times = {lit(u"10:31:00"), lit(u"10:31:20"), lit(u"10:31:40")};
        for (int i = 0; i < 3; ++i) {
            clock.set(QDateTime(clock.today(), QTime::fromString(times[i], lit(u"HH:mm:ss"))));
            one.play(1200, {{"A" + QByteArray::number(i + 1) + QByteArray::number(66000061 + i) + "B", 0}});
            ASSERT_EQ(window.GridId->rowCount(), i + 1);
            EXPECT_EQ(cell(window.GridId, 0, 3), times[i]); // shown as it rang
        }
        QTRY_VERIFY_WITH_TIMEOUT(window.lblSaveStatus->text().startsWith(ct::kCallWaiting), 5000);
        EXPECT_GT(window.callLog().pending(), 0);
        EXPECT_EQ(messages.count(), 0); // no box on the call path
        // The status list says why in the program's words, not the engine's.
        QString notSaved;
        for (int i = 0; i < window.ListStatus->count(); ++i)
            if (window.ListStatus->item(i)->text().contains(ct::kCallNotSaved))
                notSaved = window.ListStatus->item(i)->text();
        EXPECT_TRUE(notSaved.contains(db::texts::kBusy)) << notSaved.toStdString();
        EXPECT_FALSE(notSaved.contains(QLatin1String("lock"), Qt::CaseInsensitive)) << notSaved.toStdString();

        clock.set(QDateTime(clock.today(), QTime(10, 45, 0)));
        hold->rollback();
        hold.reset();
        ASSERT_TRUE(window.callLog().waitUntilStored(10000));
        EXPECT_EQ(loggedCalls(), (QStringList{lit(u"1 66000061 10:31:00"), lit(u"2 66000062 10:31:20"), lit(u"3 66000063 10:31:40")}));
        EXPECT_TRUE(window.lblSaveStatus->text().isEmpty());
        bool late = false;
        for (int i = 0; i < window.ListStatus->count(); ++i)
            late = late || window.ListStatus->item(i)->text().contains(ct::kCallSavedLate);
        EXPECT_TRUE(late);

        // The viewer and another workstation's order screen see all three.
        FrmView viewer(callerDb());
        EXPECT_EQ(viewer.GridView->rowCount(), 3);
    }
    db::Database::setLockWaitMs(lockWait);
    CallLogWriter::setRetryMs(retry);
}

// The console closed while the log is still locked: it says how many calls
// wait, keeps them, and the next start stores them with the time they rang.
TEST_F(ConsoleTest, CallsWaitingOnALockedLogSurviveTheClose)
{
    const int lockWait = db::Database::lockWaitMs();
    db::Database::setLockWaitMs(300);
    const int retry = CallLogWriter::retryMs();
    CallLogWriter::setRetryMs(100);
    fixture::PtyPair one;
    segalOn(18, one);
    db::Database other = openAnother(db::Role::CallerId);
    auto hold = std::make_unique<db::Transaction>(other, fixture::testGrant(), lit(u"Res_CallerIDSave"));
    {
        FrmCallerID window(session);
        window.startUp();
        ASSERT_TRUE(window.deviceOne().isPolling());
        clock.set(QDateTime(clock.today(), QTime(10, 31, 0)));
        one.play(1200, {{"A166000071B", 0}});
        clock.set(QDateTime(clock.today(), QTime(10, 31, 30)));
        one.play(1200, {{"A266000072B", 0}});
        ASSERT_EQ(window.GridId->rowCount(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(window.lblSaveStatus->text().startsWith(ct::kCallWaiting), 5000);
        window.close();
        EXPECT_EQ(messages.texts(), QStringList{ct::kCallsKept.arg(2)});
    }
    hold->rollback();
    hold.reset();
    EXPECT_TRUE(loggedCalls().isEmpty());

    clock.set(QDateTime(clock.today(), QTime(11, 0, 0)));
    {
        FrmCallerID window(session);
        window.startUp();
        ASSERT_TRUE(window.callLog().waitUntilStored(10000));
        EXPECT_EQ(loggedCalls(), (QStringList{lit(u"1 66000071 10:31:00"), lit(u"2 66000072 10:31:30")}));
        window.close();
    }
    // Kept once, stored once.
    FrmCallerID again(session);
    again.startUp();
    ASSERT_TRUE(again.callLog().waitUntilStored(5000));
    EXPECT_EQ(loggedCalls().size(), 2);
    db::Database::setLockWaitMs(lockWait);
    CallLogWriter::setRetryMs(retry);
}

TEST_F(ConsoleTest, CallDeskLooksUpByHostKindAndLogsEveryCall)
{
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 5}, {lit(u"FirstName"), lit(u"Ali")}, {lit(u"LastName"), lit(u"Rad")},
                                           {lit(u"TelMahal"), lit(u"12345678")}});
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), 5}, {lit(u"SaleMali"), 1403}, {lit(u"DateSefaresh"), lit(u"1403/01/01")},
                                           {lit(u"CurTotal"), 1234567.6}});
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), 5}, {lit(u"SaleMali"), 1402}, {lit(u"DateSefaresh"), lit(u"1402/05/01")},
                                           {lit(u"CurTotal"), 99}});
    // Looked up and logged, as the console's writer logs it.
    const auto handle = [&](const ConsoleCallDesk &desk, const char *line, const char *number, CallSource source) {
        const ConsoleCall call = desk.prepare(QString::fromUtf8(line), QString::fromUtf8(number), source);
        logCall(callerDb(), call.row);
        return call;
    };
    CallerIdSettings restaurant;
    restaurant.linkCustomers = true;
    restaurant.hostKind = ct::kHostRestaurant;
    const ConsoleCall found = handle(ConsoleCallDesk(callerDb(), mainDb(), restaurant), "1", "12345678", CallSource::DeviceOne);
    ASSERT_TRUE(found.customer);
    EXPECT_EQ(found.customer->fullName(), lit(u"Ali Rad"));
    EXPECT_EQ(found.lastPurchase, lit(u"1402/05/01")); // the highest IdSefaresh
    EXPECT_EQ(found.purchaseSum, 1234568);          // the call's year only, whole rials
    const ConsoleCall unknown = handle(ConsoleCallDesk(callerDb(), mainDb(), restaurant), "1", "99999999", CallSource::DeviceOne);
    EXPECT_FALSE(unknown.customer);
    EXPECT_EQ(unknown.purchaseSum, 0);
    const auto rows = callerDb().rows(lit(u"SELECT NameMoshtark, CodeEshterak, SumKharid, LastKharid FROM Res_CallerIDSave ORDER BY IdSaveCaller"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(0).toString(), lit(u"Ali Rad"));
    EXPECT_EQ(rows[0].value(1).toInt(), 5);
    EXPECT_EQ(rows[0].value(2).toDouble(), 1234568);
    EXPECT_EQ(rows[1].value(0).toString(), QString()); // no earlier caller's name
    EXPECT_EQ(rows[1].value(1).toInt(), 0);
    EXPECT_EQ(rows[1].value(3).toString(), QString());
    // The device library's window finds the caller and logs no purchases:
    // no sum, no last order, no address.
    const ConsoleCall library = handle(ConsoleCallDesk(callerDb(), mainDb(), restaurant), "3", "12345678", CallSource::Library);
    ASSERT_TRUE(library.customer);
    EXPECT_EQ(library.purchaseSum, 0);
    EXPECT_EQ(library.lastPurchase, QString());
    const auto logged = callerDb().row(lit(u"SELECT R_Line, NameMoshtark, CodeEshterak, SumKharid, LastKharid, txtAddress FROM Res_CallerIDSave "
                                           u"ORDER BY IdSaveCaller DESC"));
    ASSERT_TRUE(logged);
    EXPECT_EQ(logged->value(0).toString(), lit(u"3"));
    EXPECT_EQ(logged->value(1).toString(), lit(u"Ali Rad"));
    EXPECT_EQ(logged->value(2).toInt(), 5);
    EXPECT_EQ(logged->value(3).toDouble(), 0);
    EXPECT_EQ(logged->value(4).toString(), QString());
    EXPECT_EQ(logged->value(5).toString(), QString());
    // A second box of fixed frames: shown as its line of five to eight,
    // logged with the line it sent, its purchases looked up.
    CallerIdSettings segal = restaurant;
    segal.maker = texts::kMakerSegal;
    const ConsoleCall second = handle(ConsoleCallDesk(callerDb(), mainDb(), segal), "2", "12345678", CallSource::DeviceTwo);
    EXPECT_EQ(second.lineWord, lit(u"شش"));
    EXPECT_EQ(second.row.line, lit(u"2"));
    EXPECT_EQ(second.purchaseSum, 1234568);

    // The store program's customers: a company is named by its company name.
    mainDb().exec(lit(u"CREATE TABLE ComCompany (CodeMoshtari INTEGER, FirstName VARCHAR(50), LastName VARCHAR(50), "
                       u"CompanyName VARCHAR(50), Address VARCHAR(50), Telphon VARCHAR(50), Mobeil VARCHAR(50), FlagAshkhas INTEGER)"));
    mainDb().exec(lit(u"INSERT INTO ComCompany VALUES (3, 'x', 'y', 'Tarvelo Co', 'a', '22223333', '', 0)"));
    CallerIdSettings store = restaurant;
    store.hostKind = ct::kHostStore;
    EXPECT_EQ(handle(ConsoleCallDesk(callerDb(), mainDb(), store), "2", "22223333", CallSource::DeviceOne).customer->fullName(),
              lit(u"Tarvelo Co"));

    // Any other kind: the console's own register.
    callerDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 8}, {lit(u"LastName"), lit(u"Own")}, {lit(u"TelMahal"), lit(u"44445555")}});
    CallerIdSettings own = restaurant;
    own.hostKind = ct::kHostLaundry;
    EXPECT_EQ(handle(ConsoleCallDesk(callerDb(), std::nullopt, own), "2", "44445555", CallSource::Library).customer->code, 8);

    // A failed insert is reported, not swallowed.
    callerDb().exec(lit(u"DROP TABLE Res_CallerIDSave"));
    EXPECT_THROW(handle(ConsoleCallDesk(callerDb(), mainDb(), restaurant), "1", "12345678", CallSource::DeviceOne), AppError);
}

// A lookup the engine refuses (a locked, or here an older, host database)
// is noted in Persian, as the error box words it, not in the engine's English.
TEST_F(ConsoleTest, AFailedLookupIsNotedInPersian)
{
    CallerIdSettings store;
    store.linkCustomers = true;
    store.hostKind = ct::kHostStore; // its customer table is missing from this host
    const ConsoleCall call = ConsoleCallDesk(callerDb(), mainDb(), store).prepare(lit(u"1"), lit(u"22223333"), CallSource::DeviceOne);
    ASSERT_FALSE(call.lookupError.isEmpty());
    EXPECT_FALSE(call.customer);
    for (const QChar c : call.lookupError)
        EXPECT_FALSE(c.isLetter() && c.unicode() < 0x80) << call.lookupError.toStdString();
}

TEST_F(ConsoleTest, DialledNumbersOnABarredPrefixCutTheLineOnItsOwnBox)
{
    fixture::PtyPair one, two;
    serial::setDeviceForPort(13, one.slave);
    serial::setDeviceForPort(14, two.slave);
    CallerIdSettings settings;
    settings.maker = texts::kMakerCaspian;
    settings.bps = 115200;
    settings.port1 = 13;
    settings.port2 = 14;
    settings.twoDevices = true;
    settings.save(callerDb());
    FrmCallerID window(session);
    window.startUp();
    EXPECT_EQ(window.List1->count() + window.List2->count(), 0); // empty on every start
    window.deviceOne().pause();
    feed(window.deviceOne(), one, "3:DIALED 0EEE");
    EXPECT_EQ(window.TxtOut[2]->text(), lit(u"0"));
    window.setBarringLists({lit(u"09")}, {lit(u"0912")});
    window.deviceOne().pause();
    window.deviceTwo().pause();

    feed(window.deviceTwo(), two, "2:HOOKOFFEEE2:DIALED 0EEE2:DIALED 9EEE2:DIALED 1EEE");
    EXPECT_EQ(window.TxtOut[1]->text(), lit(u"091")); // an allowed number may still come
    feed(window.deviceTwo(), two, "2:DIALED 3EEE");
    EXPECT_EQ(window.TxtOut[1]->text(), QString());
    EXPECT_EQ(two.readAll(), QByteArray("\xFCR2ON\xFD"));
    QTest::qWait(1000);
    EXPECT_EQ(two.readAll(), QByteArray("\xFCR2OF\xFD")); // released where it was cut
    EXPECT_TRUE(one.readAll().isEmpty());

    feed(window.deviceOne(), one, "4:HOOKONEEE");
    EXPECT_EQ(window.Shape[3]->property("lampColour").toString(), lit(u"#00ff00"));
    feed(window.deviceOne(), one, "1:RINGEEE");
    EXPECT_EQ(window.GridId->rowCount(), 0);
}

QString standInPath() { return QStringLiteral(TARVELO_CIDR_STANDIN); }

TEST_F(ConsoleTest, LibraryEventsReachTheHiddenLibraryWindow)
{
    auto &library = device::CallerIdLibrary::instance();
    library.resetForTests();
    CallerIdSettings settings;
    settings.maker = texts::kMakerLibraryPanelKeheh; // saved from the library window
    settings.cityCode = lit(u"021");
    settings.save(callerDb());
    ASSERT_TRUE(library.open(standInPath()));

    FrmCallerID window(session);
    window.startUp();
    ASSERT_NE(window.demo(), nullptr);
    FormDemo *demo = window.demo();
    EXPECT_FALSE(demo->isVisible());
    EXPECT_EQ(window.lblVazeyat->text(), ct::kActive);
    EXPECT_TRUE(QDir(dataDir.path()).exists(lit(u"Calls")));
    // The log frame starts hidden and follows its box.
    EXPECT_EQ(demo->chkView->text(), ct::kShowLog);
    EXPECT_FALSE(demo->chkView->isChecked());
    EXPECT_TRUE(demo->fraLog->isHidden());
    demo->chkView->click();
    EXPECT_FALSE(demo->fraLog->isHidden());
    demo->chkView->click();
    EXPECT_TRUE(demo->fraLog->isHidden());

    using Emit = void (*)(int, const char16_t *);
    QLibrary lib(standInPath());
    auto emitEvent = reinterpret_cast<Emit>(lib.resolve("StandIn_EmitFromThread"));
    emitEvent(0, u"SC");
    emitEvent(2, u"C02112345678,11271405");
    emitEvent(2, u"C12345678"); // no comma: logged, an error, nothing stored
    emitEvent(3, u"F");
    QTRY_COMPARE_WITH_TIMEOUT(demo->ListLog->count(), 4, 2000);
    EXPECT_EQ(demo->GridId->rowCount(), 1);
    ASSERT_TRUE(demo->callLog().waitUntilStored(5000));
    EXPECT_EQ(cell(demo->GridId, 0, 2), lit(u"12345678")); // the city code is cut
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT COUNT(*) FROM Res_CallerIDSave")).toInt(), 1);
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT R_Line FROM Res_CallerIDSave")).toString(), lit(u"2"));
    EXPECT_TRUE(demo->ListDescription->item(0)->text().endsWith(lit(u"Device Connected")));
    EXPECT_EQ(messages.count(), 0); // the bad event is noted, not shown in a box
    using Count = int (*)();
    EXPECT_EQ(reinterpret_cast<Count>(lib.resolve("StandIn_SaveLine"))(), 3);
    EXPECT_EQ(demo->GenerateFileName(3), QDir(dataDir.path()).filePath(lit(u"Calls/03-20-2024-10-30-00[3].mp3")));

    // Closed, the window still takes events.
    demo->close();
    emitEvent(1, u"C87654321,11271405");
    QTRY_COMPARE_WITH_TIMEOUT(demo->GridId->rowCount(), 2, 2000);
    library.resetForTests();
}

// The library window opened from its button while the main window reads
// another box: it starts with the stored settings and loads its library; a
// library that is not there is said in Persian.
TEST_F(ConsoleTest, LibraryWindowFromItsButtonStartsOnItsOwn)
{
    auto &library = device::CallerIdLibrary::instance();
    const QString configured = device::CallerIdLibrary::configuredFile();
    CallerIdSettings settings;
    settings.maker = texts::kMakerSoren; // no device of the main window
    settings.cityCode = lit(u"031");
    settings.save(callerDb());
    for (const bool present : {true, false}) {
        library.resetForTests();
        device::CallerIdLibrary::setConfiguredFile(present ? standInPath() : dataDir.filePath(lit(u"no-library.so")));
        FrmCallerID window(session);
        window.startUp();
        EXPECT_EQ(window.demo(), nullptr);
        window.cmdDemo->click();
        FormDemo *demo = window.demo();
        ASSERT_NE(demo, nullptr);
        EXPECT_TRUE(demo->isVisible());
        EXPECT_EQ(demo->panel->Text2->text(), lit(u"031")) << present;
        EXPECT_EQ(library.isOpen(), present);
        EXPECT_EQ(demo->lblVazeyat->text(), present ? ct::kActive : ct::kOneInactive);
        messages.clear();
        demo->chkView->click();
        demo->ButtonInfo->click();
        ASSERT_EQ(messages.count(), 1);
        if (present)
            EXPECT_EQ(messages.lastText(), lit(u"Stand-in 1.0"));
        else
            EXPECT_FALSE(messages.lastText().contains(QRegularExpression(lit(u"[A-Za-z]")))) << messages.lastText().toStdString();
        demo->close();
    }
    device::CallerIdLibrary::setConfiguredFile(configured);
    library.resetForTests();
}

// A bad event must not hold up the calls behind it: no box, and a call that
// came while another was handled is logged with the time it came.
TEST_F(ConsoleTest, BadLibraryEventsShowNoBoxAndCallsKeepTheirTime)
{
    CallerIdSettings settings;
    settings.maker = texts::kMakerLibraryPanelKeheh;
    settings.save(callerDb());
    FormDemo demo(session);

    demo.CIDR_Event(2, lit(u"C") + QString(2046, QLatin1Char('7')) + lit(u",11271405")); // far too long
    demo.CIDR_Event(2, lit(u"Cnot a number,11271405"));
    demo.CIDR_Event(2, lit(u"N12")); // a hook-on without its "D"
    EXPECT_EQ(demo.GridId->rowCount(), 0);
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT COUNT(*) FROM Res_CallerIDSave")).toInt(), 0);
    ASSERT_EQ(demo.ListDescription->count(), 3);
    EXPECT_TRUE(demo.ListDescription->item(1)->text().contains(ct::kDroppedFrame));

    // While the first call is being put on the grid, a second one comes in;
    // it is handled afterwards, 18 seconds later, with its own time.
    bool once = false;
    QObject::connect(demo.GridId->model(), &QAbstractItemModel::rowsInserted, &demo, [&] {
        if (std::exchange(once, true))
            return;
        clock.set(QDateTime(clock.today(), QTime(10, 30, 5)));
        demo.CIDR_Event(3, lit(u"C87654321,11271405"));
        clock.set(QDateTime(clock.today(), QTime(10, 30, 23)));
    });
    demo.CIDR_Event(1, lit(u"C12345678,11271405"));
    ASSERT_EQ(demo.GridId->rowCount(), 2);
    EXPECT_EQ(cell(demo.GridId, 0, 3), lit(u"10:30:05"));
    ASSERT_TRUE(demo.callLog().waitUntilStored(5000));
    const auto rows = callerDb().rows(lit(u"SELECT TelNumber, R_FactorHour FROM Res_CallerIDSave ORDER BY IdSaveCaller"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(1).toString(), lit(u"10:30:00"));
    EXPECT_EQ(rows[1].value(0).toString(), lit(u"87654321"));
    EXPECT_EQ(rows[1].value(1).toString(), lit(u"10:30:05"));

    // A call the log refuses is on the grid and noted; still no box.
    callerDb().exec(lit(u"DROP TABLE Res_CallerIDSave"));
    demo.CIDR_Event(4, lit(u"C44444444,11271405"));
    EXPECT_EQ(demo.GridId->rowCount(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(demo.ListDescription->item(demo.ListDescription->count() - 1)->text().contains(ct::kCallNotSaved), 5000);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ConsoleTest, CallViewerFollowsTheClockAndNormalisesTypedDates)
{
    const auto log = [&](const QString &date, const char *hour, const char *number) {
        LoggedCall c;
        c.date = date;
        c.hour = QString::fromUtf8(hour);
        c.line = lit(u"1");
        c.number = QString::fromUtf8(number);
        logCall(callerDb(), c);
    };
    log(today(), "09:00:00", "11111111");
    log(today(), "14:00:00", "22222222");
    log(lit(u"1395/01/05"), "13:59:59", "33333333");
    log(lit(u"1395/01/05"), "14:00:00", "44444444");

    FrmView viewer(callerDb());
    EXPECT_TRUE(viewer.GridView->isVisibleTo(&viewer));
    ASSERT_EQ(viewer.GridView->rowCount(), 2);
    EXPECT_EQ(viewer.GridView->item(0, 1)->text(), lit(u"22222222")); // newest first

    clock.advanceSeconds(24 * 3600);
    viewer.LoadCallGrid();
    EXPECT_EQ(viewer.txtDate->text(), today()); // past midnight, the live view shows the new day
    EXPECT_FALSE(viewer.GridView->isVisibleTo(&viewer));

    viewer.optSelect->click();
    viewer.txtDate->setText(lit(u"1395/1/5"));
    viewer.cmbTime->setCurrentText(lit(u"14:00"));
    viewer.cmdFilter->click();
    ASSERT_EQ(viewer.GridView->rowCount(), 1);
    EXPECT_EQ(viewer.GridView->item(0, 1)->text(), lit(u"44444444"));
    EXPECT_EQ(viewer.txtDate->text(), lit(u"1395/01/05")); // shown in its stored form

    // A date typed with a typo is refused by the box's name, once, and no
    // calls are shown; a timer tick refreshes without repeating it.
    for (const char *typo : {"1395/01/05x", "abc", "1395/13/01", ""}) {
        SCOPED_TRACE(typo);
        viewer.txtDate->setText(QString::fromUtf8(typo));
        messages.clear();
        viewer.cmdFilter->click();
        EXPECT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.lastText(), calendar::readDate(QString::fromUtf8(typo), ct::kViewDate).refusal);
        EXPECT_FALSE(viewer.GridView->isVisibleTo(&viewer));
        EXPECT_TRUE(QMetaObject::invokeMethod(&viewer.Timer1, "timeout", Qt::DirectConnection)); // a tick
        EXPECT_EQ(messages.count(), 1);
    }
    viewer.txtDate->setText(lit(u"۱۳۹۵/۱/۵"));
    viewer.cmdFilter->click();
    EXPECT_EQ(viewer.GridView->rowCount(), 1);

    callerDb().exec(lit(u"DROP TABLE Res_CallerIDSave"));
    messages.clear();
    viewer.LoadCallGrid();
    viewer.LoadCallGrid();
    EXPECT_EQ(messages.count(), 1);
}

TEST_F(ConsoleTest, PathFormFiltersByHostKind)
{
    EXPECT_TRUE(hostDatabaseFilter(ct::kHostRestaurant).contains(lit(u"Restaurant.db")));
    EXPECT_TRUE(hostDatabaseFilter(ct::kHostStore).contains(lit(u"MorvaneData.db")));
    EXPECT_EQ(hostDatabaseFilter(ct::kHostCourier), hostDatabaseFilter(ct::kHostLaundry));
    EXPECT_TRUE(hostDatabaseFilter(ct::kHostLaundry).contains(lit(u"Radirada.db")));
    EXPECT_TRUE(hostDatabaseFilter(lit(u"x")).isEmpty());

    frmPathData form(ct::kHostRestaurant, nullptr, lit(u"/old/Restaurant.db"));
    EXPECT_EQ(form.txtDataBasePath->text(), lit(u"/old/Restaurant.db"));
    QString asked;
    form.chooseFile = [&](const QString &filter) {
        asked = filter;
        return QString(); // cancelled
    };
    form.cmdPath->click();
    EXPECT_TRUE(asked.contains(lit(u"Restaurant.db")));
    EXPECT_EQ(form.chosenPath(), QString());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// Both console windows open the path form on the path already chosen.
TEST_F(ConsoleTest, PathFormOpensOnThePanelsPath)
{
    FrmCallerID window(session);
    FormDemo demo(session);
    for (CallerSettingsPanel *p : {window.panel, demo.panel}) {
        p->cmbSoft->setCurrentText(ct::kHostRestaurant);
        p->txtPath->setText(lit(u"/data/Restaurant.db"));
        p->cmdPath->setEnabled(true);
        QString shown;
        QTimer::singleShot(0, [&] {
            auto *form = qobject_cast<frmPathData *>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            shown = form->txtDataBasePath->text();
            form->reject(); // closed without a choice: the path stays
        });
        p->cmdPath->click();
        EXPECT_EQ(shown, lit(u"/data/Restaurant.db"));
        EXPECT_EQ(p->txtPath->text(), lit(u"/data/Restaurant.db"));
    }
}

} // namespace

namespace {

class FakeMakerDevice : public tarvelo::callerid::MakerDeviceComponent {
public:
    explicit FakeMakerDevice(QStringList answers) : m_answers(std::move(answers)) {}
    QString OpenDevice(int argument) override
    {
        EXPECT_EQ(argument, 0);
        return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    }

private:
    QStringList m_answers;
};

TEST_F(ConsoleTest, MakerComponentOpensTheDeviceOnSave)
{
    CallerIdSettings settings;
    settings.maker = texts::kMakerSoroush;
    settings.save(callerDb());
    FrmCallerID window(session);
    window.startUp(); // no component installed: reported
    EXPECT_FALSE(messages.lastText().isEmpty());
    EXPECT_EQ(window.lblVazeyat->text(), ct::kInactive);

    setMakerDeviceFactory([] { return std::make_unique<FakeMakerDevice>(QStringList{lit(u"x"), lit(u"Ok")}); });
    window.panel->cmdEdit->click();
    window.panel->cmdSabt->click();
    EXPECT_EQ(window.lblVazeyat->text(), ct::kActive);
    setMakerDeviceFactory([] { return std::make_unique<FakeMakerDevice>(QStringList{lit(u"Ok"), lit(u"busy")}); });
    window.panel->cmdEdit->click();
    window.panel->cmdSabt->click();
    EXPECT_EQ(window.lblVazeyat->text(), ct::kInactive); // only the second answer counts
    setMakerDeviceFactory({});
}

} // namespace

namespace {

// The stored settings shown and edited keep their speed and host path when
// the user only passes through the maker and host boxes: leaving a box on
// its stored entry is no choice of it. A maker picked from the list still
// sets its speed, a host kind picked clears the path.
TEST_F(ConsoleTest, PassingThroughTheStoredMakerAndHostKeepsTheirSpeedAndPath)
{
    CallerIdSettings settings;
    settings.maker = texts::kMakerSegal;
    settings.bps = 9600;
    settings.port1 = 0; // no such port
    settings.hostKind = ct::kHostRestaurant;
    settings.hostPath = lit(u"D:\\Restaurant.db");
    settings.save(callerDb());
    FrmCallerID window(session);
    window.startUp();
    window.show();
    QApplication::setActiveWindow(&window);
    CallerSettingsPanel *p = window.panel;
    p->cmdEdit->click();
    for (QComboBox *box : {p->cmbCompanyCallerID, p->cmbSoft}) {
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    messages.clear();
    p->cmdSabt->click();
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT BPS FROM Res_CallerID")).toInt(), 9600) << messages.lastText().toStdString();
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT txtPath FROM Res_CallerID")).toString(), lit(u"D:\\Restaurant.db"));

    p->cmdEdit->click();
    ASSERT_TRUE(fixture::pickFromList(p->cmbCompanyCallerID, texts::kMakerSegal));
    EXPECT_EQ(p->BPS->currentText(), lit(u"1200"));
    ASSERT_TRUE(fixture::pickFromList(p->cmbSoft, ct::kHostRestaurant));
    EXPECT_EQ(p->txtPath->text(), QString());
}

} // namespace
