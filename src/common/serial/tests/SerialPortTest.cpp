#include "common/core/AppError.h"
#include "common/core/DataFolder.h"
#include "common/serial/SerialPort.h"
#include "common/testing/PtyPair.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using namespace tarvelo;
using namespace tarvelo::serial;

namespace {

using fixture::PtyPair;

QStringList pollAfter(CardReader &reader, const PtyPair &pty, const QByteArray &bytes)
{
    QSignalSpy spy(&reader, &CardReader::identifierRead);
    if (!bytes.isEmpty())
        EXPECT_TRUE(pty.send(bytes));
    QTest::qWait(60);
    reader.poll();
    QStringList out;
    for (const auto &args : spy)
        out << args.at(0).toString();
    return out;
}

} // namespace

TEST(CardFrames, OneRuleTurnsWhatTheReaderSendsIntoAnIdentifier)
{
    struct Case {
        QList<QByteArray> polls;
        QStringList ids;
    };
    const Case cases[] = {
        {{"\x02" "0012AB34\x03"}, {"0012AB34"}},            // framed read
        {{"0012AB34\r\n"}, {"0012AB34"}},                    // line-ended read
        {{"0012AB34", ""}, {"0012AB34"}},                    // no end marker: a quiet poll ends it
        {{"\x02" "0012", "AB34\x03"}, {"0012AB34"}},         // split over two polls is joined
        {{"0012", "AB34", ""}, {"0012AB34"}},
        {{"\x02" "11\x03\x02" "22\x03"}, {"11", "22"}},      // two reads in one poll
        {{" 77 \r"}, {"77"}},                                // blanks around are not part of it
        {{"\r\n", ""}, {}},                                  // only markers: nothing read
    };
    for (const Case &c : cases) {
        CardFrames f;
        QStringList got;
        for (const QByteArray &p : c.polls)
            got << f.feed(p);
        EXPECT_EQ(got, c.ids) << c.polls.first().toStdString();
        EXPECT_FALSE(f.pending());
    }
    // Registered by hand or read from the reader, the same identifier comes out.
    EXPECT_EQ(cardIdentifier(QStringLiteral("\x02" "0012AB34 ")), QStringLiteral("0012AB34"));
}

TEST(SerialLine, SettingsTextIsParsedAndBadOnesRefused)
{
    const LineSettings s = LineSettings::parse(QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(s.baud, 9600);
    EXPECT_EQ(s.parity, QSerialPort::NoParity);
    EXPECT_EQ(s.dataBits, QSerialPort::Data8);
    EXPECT_EQ(s.stopBits, QSerialPort::OneStop);
    EXPECT_EQ(LineSettings::parse(QStringLiteral("2400,e,7,2")).parity, QSerialPort::EvenParity);
    for (const char *bad : {"9600", "9600,x,8,1", "fast,n,8,1", "9600,n,9,1", "9600,n,8,3"}) {
        EXPECT_THROW(LineSettings::parse(QString::fromLatin1(bad)), AppError) << bad;
        try {
            LineSettings::parse(QString::fromLatin1(bad));
        } catch (const AppError &e) {
            // Said in Persian, with the text that was refused.
            EXPECT_TRUE(e.description().startsWith(QStringLiteral("تنظيمات درگاه"))) << e.description().toStdString();
            EXPECT_TRUE(e.description().endsWith(QString::fromLatin1(bad))) << e.description().toStdString();
        }
    }
    // Each settings text reads back as it was parsed.
    for (const char *text : {"9600,n,8,1", "2400,e,7,2", "1200,o,5,1.5", "19200,m,6,1", "4800,s,8,2"})
        EXPECT_EQ(LineSettings::parse(QString::fromLatin1(text)).text(), QString::fromLatin1(text));
}

TEST(SerialLine, OldPortNumbersMapToDevicesThroughTheSetting)
{
    QTemporaryDir dir;
    DataFolder::setPath(dir.path());
    EXPECT_EQ(deviceForPort(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(deviceForPort(2), QStringLiteral("/dev/ttyS1"));
    setDeviceForPort(2, QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(deviceForPort(2), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(deviceForPort(1), QStringLiteral("/dev/ttyS0"));
}

TEST(CardReader, ReadsIdentifiersFromAPseudoTerminal)
{
    PtyPair pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    QTemporaryDir dir;
    DataFolder::setPath(dir.path());
    setDeviceForPort(1, pty.slave);

    CardReader reader;
    reader.open(1);
    EXPECT_TRUE(reader.isOpen());
    EXPECT_TRUE(reader.isPolling());
    EXPECT_EQ(reader.interval(), 300);

    EXPECT_EQ(pollAfter(reader, pty, "\x02" "A1B2C3\x03"), QStringList{QStringLiteral("A1B2C3")});
    // Half a card in one poll, the rest in the next: one identifier, reported once.
    EXPECT_TRUE(pollAfter(reader, pty, "\x02" "9988").isEmpty());
    EXPECT_EQ(pollAfter(reader, pty, "7766\x03"), QStringList{QStringLiteral("99887766")});
    // A reader without end markers: the quiet poll after it ends the read.
    EXPECT_TRUE(pollAfter(reader, pty, "5544").isEmpty());
    EXPECT_EQ(pollAfter(reader, pty, {}), QStringList{QStringLiteral("5544")});

    // The timer does the polling by itself.
    QSignalSpy spy(&reader, &CardReader::identifierRead);
    EXPECT_TRUE(pty.send("\x02" "TIMER1\x03"));
    EXPECT_TRUE(spy.wait(2000));
    EXPECT_EQ(spy.first().at(0).toString(), QStringLiteral("TIMER1"));

    reader.close();
    EXPECT_FALSE(reader.isOpen());
    EXPECT_FALSE(reader.isPolling());
    EXPECT_TRUE(pollAfter(reader, pty, "\x02" "LATE\x03").isEmpty());
}

TEST(CardReader, APortThatCannotBeOpenedIsAnError)
{
    CardReader reader;
    EXPECT_THROW(reader.openDevice(fixture::missingPort()), AppError);
    EXPECT_FALSE(reader.isOpen());
    EXPECT_FALSE(reader.isPolling());
}

// A port another program holds (its lock taken) is said busy, in Persian;
// a port that is not there is said invalid, also in Persian.
TEST(SerialLine, APortHeldElsewhereIsBusyAndAMissingOneInvalid)
{
    fixture::PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    SerialLine holder;
    holder.open(pty.slave, LineSettings::parse(QStringLiteral("9600,n,8,1")));
    ASSERT_TRUE(holder.isOpen());
    const auto failure = [](const QString &device) -> std::pair<int, QString> {
        SerialLine line;
        try {
            line.open(device, LineSettings::parse(QStringLiteral("9600,n,8,1")));
        } catch (const AppError &e) {
            return {e.number(), e.description()};
        }
        return {0, QString()};
    };
    EXPECT_EQ(failure(pty.slave), std::make_pair(kPortBusy, texts::portBusy()));
    EXPECT_EQ(failure(fixture::missingPort()), std::make_pair(kPortInvalid, texts::portInvalid()));
}

// A port that opens but whose device refuses the line settings is said in
// Persian, naming the port as its user set it and the settings refused; the
// line stays closed and the next opening works.
TEST(SerialLine, APortThatRefusesItsSettingsIsNamedInPersian)
{
    QTemporaryDir dir;
    DataFolder::setPath(dir.path());
    struct Case {
        const char *settings;
        int portNumber; // 0: opened by its device name, mapped to no number
    };
    const Case cases[] = {{"9600,n,8,1", 1}, {"1200,e,7,2", 3}, {"115200,m,8,1.5", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.settings);
        PtyPair pty;
        ASSERT_TRUE(pty.isOpen());
        if (c.portNumber)
            setDeviceForPort(c.portNumber, pty.slave);
        pty.refuseLineSettings();
        SerialLine line;
        try {
            line.open(pty.slave, LineSettings::parse(QString::fromLatin1(c.settings)));
            ADD_FAILURE() << "opened";
        } catch (const AppError &e) {
            EXPECT_EQ(e.number(), kPortSettingsRefused);
            const QString port = c.portNumber ? QStringLiteral("COM%1 (%2)").arg(c.portNumber).arg(pty.slave) : pty.slave;
            EXPECT_TRUE(e.description().contains(port)) << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(QString::fromLatin1(c.settings))) << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(QStringLiteral("نپذيرفت"))) << e.description().toStdString();
            // Nothing of the system's English reason reaches the user.
            EXPECT_FALSE(e.description().contains(QLatin1String("Input/output"))) << e.description().toStdString();
            EXPECT_FALSE(e.description().contains(QLatin1String("Could not"))) << e.description().toStdString();
        }
        EXPECT_FALSE(line.isOpen());
        if (c.portNumber)
            setDeviceForPort(c.portNumber, QString());
    }
    // A device that takes its settings opens as before.
    PtyPair pty;
    SerialLine line;
    line.open(pty.slave, LineSettings::parse(QStringLiteral("9600,n,8,1")));
    EXPECT_TRUE(line.isOpen());
}
