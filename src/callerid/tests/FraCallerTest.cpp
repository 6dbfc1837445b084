#include "callerid/calllist/FraCaller.h"
#include "callerid/core/CallerIdTexts.h"
#include "callerid/core/SerialCallerIdReader.h"
#include "common/calendar/Jalali.h"
#include "common/serial/SerialPort.h"
#include "common/testing/PtyPair.h"
#include "common/db/Transaction.h"
#include "callerid/core/CallLogWriter.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TestGrant.h"
#include "common/text/Literal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::callerid;

namespace {

class FraCallerTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::CallerId}); }
    const db::Database &callerDb() const { return database(db::Role::CallerId); }
    QString today() const { return calendar::dateToJalali(clock.today()); }
    void customer(qint64 code, const char *name, const char *tel)
    {
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), code}, {lit(u"LastName"), QString::fromUtf8(name)}, {lit(u"TelMahal"), QString::fromUtf8(tel)}});
    }
    QString cell(const FraCaller &f, int row, int column) const
    {
        return f.GridId->item(row, column) ? f.GridId->item(row, column)->text() : QString();
    }
    void logged(const char *number, const char *line = "2")
    {
        LoggedCall c;
        c.date = today();
        c.line = QString::fromUtf8(line);
        c.number = QString::fromUtf8(number);
        logCall(callerDb(), c);
    }
};

TEST_F(FraCallerTest, CentralModeListsEveryNewCallOfTheConsole)
{
    session.settings.set(lit(u"chk19"), 1);
    session.settings.set(lit(u"cmbZamanCaller"), 2);
    customer(7, "known", "12345678");
    logged("12345678", "1");
    logged("87654321", "9");

    FraCaller frame(session);
    frame.setScreenDate(today());
    frame.load();
    EXPECT_TRUE(frame.centralMode());
    EXPECT_TRUE(frame.cmdSetCaller->isHidden());
    frame.pollCallLog();
    ASSERT_EQ(frame.callCount(), 2);
    EXPECT_EQ(cell(frame, 0, 2), lit(u"87654321")); // newest on top
    EXPECT_EQ(cell(frame, 0, 1), QString());     // line 9 has no word
    EXPECT_EQ(cell(frame, 1, 1), lit(u"يك"));
    EXPECT_EQ(cell(frame, 1, 3), lit(u"7"));
    EXPECT_EQ(cell(frame, 1, 4), lit(u"known"));
    EXPECT_EQ(cell(frame, 1, 7), lit(u"0"));

    for (int i = 0; i < 12; ++i)
        logged(QByteArray::number(30000000 + i).constData());
    frame.pollCallLog();
    EXPECT_EQ(frame.callCount(), 14);
    EXPECT_EQ(cell(frame, 0, 2), lit(u"30000011"));

    // The reader is refused in central mode.
    frame.cmdCallerID->click();
    EXPECT_EQ(messages.lastText(), texts::kCentralModeActive);
    EXPECT_FALSE(frame.readerRunning());

    // A failing poll is reported once, not at every tick.
    messages.clear();
    callerDb().exec(lit(u"DROP TABLE Res_CallerIDSave"));
    frame.pollCallLog();
    frame.pollCallLog();
    EXPECT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.lastText().contains(texts::kPollErrorPart));
}

TEST_F(FraCallerTest, TakingAndDeletingCalls)
{
    session.settings.set(lit(u"chk19"), 1);
    CallerIdSettings settings;
    settings.deleteTaken = true;
    settings.save(callerDb());
    logged("11111111");
    logged("22222222");
    logged("33333333");
    FraCaller frame(session);
    frame.load();
    frame.pollCallLog();
    ASSERT_EQ(frame.callCount(), 3);

    QSignalSpy take(&frame, &FraCaller::takeCallRequested);
    QSignalSpy enrol(&frame, &FraCaller::registerCallerRequested);
    frame.GridId->setCurrentCell(1, 2);
    frame.cmdSefaresh->click();
    ASSERT_EQ(take.size(), 1);
    EXPECT_EQ(take.first().first().value<ListedCall>().number, lit(u"22222222"));
    frame.callTaken(); // the settings say a taken call leaves the list
    EXPECT_EQ(frame.callCount(), 2);

    frame.GridId->setCurrentCell(0, 2);
    frame.cmdEshterak->click();
    ASSERT_EQ(enrol.size(), 1);
    EXPECT_EQ(enrol.first().first().toString(), lit(u"33333333"));

    messages.answerNext(false);
    frame.cmdDelTamas->click();
    EXPECT_EQ(frame.callCount(), 2);
    messages.answerNext(true);
    frame.cmdDelTamas->click();
    EXPECT_EQ(frame.callCount(), 1);
    EXPECT_TRUE(messages.contains(texts::kDeleteCallQuestion));
    // Only the list changed.
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT COUNT(*) FROM Res_CallerIDSave")).toInt(), 3);
}

// The operator picked a caller; another call rings before the order button
// is pressed: the order still goes to the caller picked.
TEST_F(FraCallerTest, ANewCallKeepsTheRowTheOperatorPicked)
{
    session.settings.set(lit(u"chk19"), 1);
    customer(7, "picked", "12345678");
    logged("12345678");
    logged("22222222");
    FraCaller frame(session);
    frame.load();
    frame.pollCallLog();
    ASSERT_EQ(frame.callCount(), 2);
    // Until the operator picks, the newest call is the chosen one.
    EXPECT_EQ(frame.selectedCall()->number, lit(u"22222222"));

    frame.GridId->setCurrentCell(1, 2);
    ASSERT_EQ(frame.selectedCall()->number, lit(u"12345678"));
    logged("33333333");
    logged("44444444");
    frame.pollCallLog();
    ASSERT_EQ(frame.callCount(), 4);
    EXPECT_EQ(frame.selectedCall()->number, lit(u"12345678"));
    EXPECT_EQ(frame.selectedCall()->code, lit(u"7"));
    QSignalSpy take(&frame, &FraCaller::takeCallRequested);
    frame.cmdSefaresh->click();
    ASSERT_EQ(take.size(), 1);
    EXPECT_EQ(take.first().first().value<ListedCall>().name, lit(u"picked"));

    // The operator picking the newest row keeps it too.
    frame.GridId->setCurrentCell(0, 2);
    logged("55555555");
    frame.pollCallLog();
    EXPECT_EQ(frame.selectedCall()->number, lit(u"44444444"));

    // Once the picked call has left the list, the newest is chosen again.
    messages.answerNext(true);
    frame.cmdDelTamas->click();
    logged("66666666");
    frame.pollCallLog();
    EXPECT_EQ(frame.selectedCall()->number, lit(u"66666666"));
}

TEST_F(FraCallerTest, OwnBoxIsReadListedAndLoggedInTheMainDatabase)
{
    fixture::PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    serial::setDeviceForPort(7, pty.slave);
    CallerIdSettings settings;
    settings.haveCallerId = true;
    settings.maker = texts::kMakerSegal;
    settings.port1 = 7;
    settings.saveCalls = true;
    mainDb().exec(lit(u"DELETE FROM Res_CallerID")); // these settings in place of the shipped row
    settings.save(mainDb());
    customer(9, "caller", "12345678");

    FraCaller frame(session);
    frame.setScreenDate(today());
    frame.load();
    ASSERT_TRUE(frame.readerRunning());
    frame.reader()->pause(); // the test polls by itself
    EXPECT_EQ(frame.Text4->text(), lit(u"7"));

    // Half a frame, the rest, then a quiet poll: one call.
    for (const QByteArray &bytes : {QByteArray("A3123"), QByteArray("45678B"), QByteArray()}) {
        if (!bytes.isEmpty())
            ASSERT_TRUE(pty.send(bytes));
        QTest::qWait(200); // the bytes are through the pseudo-terminal before the poll
        frame.reader()->pollOnce();
    }
    ASSERT_EQ(frame.callCount(), 1);
    EXPECT_EQ(cell(frame, 0, 1), lit(u"سه"));
    EXPECT_EQ(cell(frame, 0, 4), lit(u"caller"));
    ASSERT_TRUE(frame.callLog().waitUntilStored(5000));
    const auto row = mainDb().row(lit(u"SELECT R_FactorDate, R_FactorHour, R_Line, TelNumber, NameMoshtark FROM Res_CallerIDSave"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(0).toString(), today());
    EXPECT_EQ(row->value(1).toString(), lit(u"10:30:00"));
    EXPECT_EQ(row->value(2).toString(), lit(u"3"));
    EXPECT_EQ(row->value(3).toString(), lit(u"12345678"));
    EXPECT_EQ(row->value(4).toString(), lit(u"caller"));

    // A second click changes nothing: the list keeps its rows.
    frame.cmdCallerID->click();
    EXPECT_EQ(frame.callCount(), 1);
}

// The main database's call log locked by another workstation: the order
// screen lists the call at once and stores it once the lock is gone; closed
// meanwhile, the next order screen stores it. Nothing is lost or stored twice.
TEST_F(FraCallerTest, OwnBoxCallsWaitForALockedLogWithoutHoldingTheScreen)
{
    const int lockWait = db::Database::lockWaitMs();
    db::Database::setLockWaitMs(300);
    const int retry = CallLogWriter::retryMs();
    CallLogWriter::setRetryMs(100);
    fixture::PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    serial::setDeviceForPort(8, pty.slave);
    CallerIdSettings settings;
    settings.haveCallerId = true;
    settings.maker = texts::kMakerSegal;
    settings.port1 = 8;
    settings.saveCalls = true;
    mainDb().exec(lit(u"DELETE FROM Res_CallerID")); // these settings in place of the shipped row
    settings.save(mainDb());
    const auto stored = [&] { return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_CallerIDSave")).toInt(); };
    const auto ring = [&](FraCaller &frame, const QByteArray &frameBytes) {
        for (const QByteArray &bytes : {frameBytes, QByteArray()}) {
            if (!bytes.isEmpty())
                ASSERT_TRUE(pty.send(bytes));
            QTest::qWait(200); // the bytes are through the pseudo-terminal before the poll
            frame.reader()->pollOnce();
        }
    };
    db::Database other = openAnother(db::Role::Main);
    std::unique_ptr<db::Transaction> hold;
    {
        FraCaller frame(session);
        frame.setScreenDate(today());
        frame.load();
        ASSERT_TRUE(frame.readerRunning());
        frame.reader()->pause();
        hold = std::make_unique<db::Transaction>(other, fixture::testGrant(), lit(u"Res_CallerIDSave"));
        ring(frame, "A366000081B");
        ASSERT_EQ(frame.callCount(), 1); // listed while the log is locked
        hold->rollback();
        hold.reset();
        QTRY_COMPARE_WITH_TIMEOUT(stored(), 1, 10000);

        hold = std::make_unique<db::Transaction>(other, fixture::testGrant(), lit(u"Res_CallerIDSave"));
        ring(frame, "A466000082B");
        ASSERT_EQ(frame.callCount(), 2);
    } // closed with the second call still waiting on the lock
    EXPECT_EQ(stored(), 1);
    hold->rollback();
    hold.reset();
    {
        FraCaller next(session);
        next.setScreenDate(today());
        next.load();
        QTRY_COMPARE_WITH_TIMEOUT(stored(), 2, 10000);
    }
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_CallerIDSave WHERE TelNumber = '66000082'")).toInt(), 1);
    db::Database::setLockWaitMs(lockWait);
    CallLogWriter::setRetryMs(retry);
}

TEST_F(FraCallerTest, ReaderStartRefusals)
{
    // A new database ships the row, the box marked as not installed: the frame stays out of the way.
    {
        FraCaller frame(session);
        frame.load();
        EXPECT_FALSE(frame.cmdCallerID->isEnabled());
        EXPECT_TRUE(frame.isHidden());
    }
    mainDb().exec(lit(u"DELETE FROM Res_CallerID"));
    {
        FraCaller frame(session);
        frame.load();
        EXPECT_FALSE(frame.cmdCallerID->isEnabled()); // no settings row
        frame.startReader();
        EXPECT_EQ(messages.lastText(), texts::kNoSettings);
    }
    CallerIdSettings settings;
    settings.haveCallerId = true;
    settings.maker = texts::kMakerCaspian;
    settings.port1 = 0;
    settings.save(mainDb());
    FraCaller frame(session);
    frame.load();
    EXPECT_EQ(messages.lastText(), texts::kInvalidPort);
    EXPECT_FALSE(frame.readerRunning());

    // The settings button needs feature 9 at 3.
    QSignalSpy opened(&frame, &FraCaller::settingsRequested);
    session.access.setLevel(9, 2);
    frame.cmdSetCaller->click();
    EXPECT_EQ(messages.lastText(), texts::kNotAllowed);
    session.access.setLevel(9, 3);
    frame.cmdSetCaller->click();
    EXPECT_EQ(opened.size(), 1);
}

} // namespace
