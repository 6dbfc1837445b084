#include "callerid/core/SerialCallerIdReader.h"
#include "common/core/AppError.h"
#include "common/testing/PtyPair.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvelo;
using namespace tarvelo::callerid;
using fixture::PtyPair;

namespace {

QVector<BoxEvent> pollAfter(SerialCallerIdReader &reader, const PtyPair &pty, const QByteArray &bytes)
{
    QVector<BoxEvent> out;
    auto c = QObject::connect(&reader, &SerialCallerIdReader::boxEvent, [&](const BoxEvent &e) { out << e; });
    if (!bytes.isEmpty())
        EXPECT_TRUE(pty.send(bytes));
    QTest::qWait(200); // the bytes are through the pseudo-terminal before the poll
    reader.pollOnce();
    QObject::disconnect(c);
    return out;
}

TEST(SerialCallerIdReader, ReadsABoxOverAPseudoTerminal)
{
    PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    SerialCallerIdReader reader;
    reader.startDevice(pty.slave, QStringLiteral("1200,n,8,1"), BoxKind::Segal, 1200, NumberRules{}, 60000);
    EXPECT_TRUE(reader.isOpen());
    EXPECT_TRUE(reader.isPolling());

    // A frame split over two polls: one call, after the quiet poll.
    EXPECT_TRUE(pollAfter(reader, pty, "A31234").isEmpty());
    EXPECT_TRUE(pollAfter(reader, pty, "5678B").isEmpty());
    const auto events = pollAfter(reader, pty, {});
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].line, QStringLiteral("3"));
    EXPECT_EQ(events[0].number, QStringLiteral("12345678"));
    EXPECT_TRUE(pollAfter(reader, pty, {}).isEmpty());

    // The relay: the cut now, the release 900 ms later, both on this port.
    reader.cutThenRelease(4, 50);
    EXPECT_EQ(pty.readAll(), QByteArray("\xFCR4ON\xFD"));
    QTest::qWait(120);
    EXPECT_EQ(pty.readAll(), QByteArray("\xFCR4OF\xFD"));
    // A second cut before the release restarts the wait: one release.
    reader.cutThenRelease(4, 150);
    QTest::qWait(80);
    reader.cutThenRelease(4, 150);
    EXPECT_EQ(pty.readAll(), QByteArray("\xFCR4ON\xFD\xFCR4ON\xFD"));
    QTest::qWait(250);
    EXPECT_EQ(pty.readAll(), QByteArray("\xFCR4OF\xFD"));

    reader.stop();
    EXPECT_FALSE(reader.isOpen());
    EXPECT_FALSE(reader.sendRelay(1, true));
}

// What a poll reads of a real line: two calls 100 ms apart, a burst of a
// hundred, and frames cut before their end character.
TEST(SerialCallerIdReader, EveryWholeFrameOfAReadIsACallAndCutFramesAreNone)
{
    PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    SerialCallerIdReader reader;
    reader.startDevice(pty.slave, QStringLiteral("1200,n,8,1"), BoxKind::Segal, 1200, NumberRules{}, 60000);
    const auto calls = [](const QVector<BoxEvent> &events) {
        QStringList out;
        for (const BoxEvent &e : events)
            out << (e.kind == BoxEvent::Kind::Call ? QStringLiteral("call ") : QStringLiteral("dropped ")) + e.line + QLatin1Char(' ') + e.number;
        return out;
    };

    // Two calls read by one poll (a poll late behind a slow write reads the same).
    EXPECT_TRUE(pty.send("A166000025B"));
    QTest::qWait(100);
    auto events = pollAfter(reader, pty, "A266000026B");
    events += pollAfter(reader, pty, {});
    EXPECT_EQ(calls(events), (QStringList{QStringLiteral("call 1 66000025"), QStringLiteral("call 2 66000026")}));

    QByteArray burst;
    QStringList want;
    for (int i = 0; i < 100; ++i) {
        const QByteArray number = QByteArray::number(66000100 + i);
        burst += 'A' + QByteArray::number(i % 8 + 1) + number + 'B';
        want << QStringLiteral("call %1 %2").arg(i % 8 + 1).arg(QString::fromLatin1(number));
    }
    events = pollAfter(reader, pty, burst);
    events += pollAfter(reader, pty, {});
    EXPECT_EQ(calls(events), want);

    for (const QByteArray cut : {"A36600", "A366000", "A36600002", "A366000025"}) {
        events = pollAfter(reader, pty, cut);
        events += pollAfter(reader, pty, {});
        EXPECT_EQ(calls(events), QStringList{QStringLiteral("dropped 3 ") + QString::fromLatin1(cut.mid(2))}) << cut.constData();
    }
}

TEST(SerialCallerIdReader, InvalidPortLeavesTheReaderStopped)
{
    SerialCallerIdReader reader;
    try {
        reader.start(0, QStringLiteral("1200,n,8,1"), BoxKind::Segal, 1200, NumberRules{});
        FAIL() << "port 0 opened";
    } catch (const AppError &e) {
        EXPECT_EQ(e.number(), 8002);
    }
    EXPECT_THROW(reader.startDevice(QStringLiteral("/dev/tarvelo-no-such-port"), QStringLiteral("1200,n,8,1"),
                                    BoxKind::Segal, 1200, NumberRules{}),
                 AppError);
    EXPECT_FALSE(reader.isOpen());
    EXPECT_FALSE(reader.isPolling());
    reader.pollOnce(); // a tick on a closed port does nothing
}

} // namespace
