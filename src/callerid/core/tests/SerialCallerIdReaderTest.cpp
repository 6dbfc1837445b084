#include "callerid/core/SerialCallerIdReader.h"
#include "common/core/AppError.h"
#include "common/testing/PtyPair.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <random>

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

    // A frame split over two polls: one call, once its end character came
    // and what follows it is known (here: the line fell quiet).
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

// What the reader reported while the line played `pieces` at `bps`.
QStringList playLine(SerialCallerIdReader &reader, const PtyPair &pty, int bps, const QVector<PtyPair::Piece> &pieces)
{
    QStringList out;
    auto c = QObject::connect(&reader, &SerialCallerIdReader::boxEvent, [&](const BoxEvent &e) {
        out << (e.kind == BoxEvent::Kind::Call ? QStringLiteral("call ") : QStringLiteral("dropped ")) + e.line
                   + QLatin1Char(' ') + e.number;
    });
    pty.play(bps, pieces);
    QObject::disconnect(c);
    return out;
}

// The faults a real line showed, played at 1200 and 115200 bps: a frame that
// lost its start is no call, noise around a whole frame leaves the call, and
// two 115200 frames read by one poll are two calls.
TEST(SerialCallerIdReader, NoiseAndHeadlessFramesAtTheLinesSpeed)
{
    PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    SerialCallerIdReader reader;
    reader.startDevice(pty.slave, QStringLiteral("1200,n,8,1"), BoxKind::Segal, 1200, NumberRules{});
    ASSERT_TRUE(reader.isPolling());
    const struct {
        QVector<PtyPair::Piece> pieces;
        QStringList want;
    } slow[] = {
        {{{"A3", 1000}, {"66000025B", 0}}, {QStringLiteral("dropped  66000025")}},
        {{{"366000025B", 0}}, {QStringLiteral("dropped  366000025")}},
        {{{QByteArray("\xFF\x00", 2), 0}, {"A466000027B", 0}}, {QStringLiteral("call 4 66000027")}},
        {{{"A566000028B", 0}, {"\r\n", 0}}, {QStringLiteral("call 5 66000028")}},
        {{{"A366000051B", 0}, {"7", 0}}, {QStringLiteral("call 3 66000051")}},
        {{{"A366000051B", 400}, {"7", 0}}, {QStringLiteral("call 3 66000051")}},
        {{{"A166000025B", 100}, {"A266000026B", 0}}, {QStringLiteral("call 1 66000025"), QStringLiteral("call 2 66000026")}},
    };
    for (const auto &c : slow)
        EXPECT_EQ(playLine(reader, pty, 1200, c.pieces), c.want) << c.pieces.first().bytes.constData();

    reader.startDevice(pty.slave, QStringLiteral("115200,n,8,1"), BoxKind::Segal, 115200, NumberRules{});
    EXPECT_EQ(playLine(reader, pty, 115200, {{"AB3C66000033@ZZAB4C66000034@ZZ", 0}}),
              (QStringList{QStringLiteral("call 3 66000033"), QStringLiteral("call 4 66000034")}));
    EXPECT_EQ(playLine(reader, pty, 115200, {{"AB3C66000033@ZZ\r\n", 50}, {"AB4C66000034@ZZ", 0}}),
              (QStringList{QStringLiteral("call 3 66000033"), QStringLiteral("call 4 66000034")}));
    EXPECT_EQ(playLine(reader, pty, 115200, {{"C66000035@ZZ", 0}}), QStringList{QStringLiteral("dropped  66000035")});
}

// A tail letter inside the number, played at the line's speed: the frame
// and the digits after it are one damaged frame, never a call from its first digits.
TEST(SerialCallerIdReader, ATailInsideANumberIsNoCallAtTheLinesSpeed)
{
    PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    SerialCallerIdReader reader;
    reader.startDevice(pty.slave, QStringLiteral("1200,n,8,1"), BoxKind::Segal, 1200, NumberRules{});
    ASSERT_TRUE(reader.isPolling());
    const struct {
        QVector<PtyPair::Piece> pieces;
        QStringList want;
    } slow[] = {
        {{{"A2660B0108B", 0}}, {QStringLiteral("dropped 2 660B0108")}},
        {{{"A2660B", 0}, {"0108B", 0}}, {QStringLiteral("dropped 2 660B0108")}},
        {{{"A16601B00107B", 0}}, {QStringLiteral("dropped 1 6601B00107")}},
        {{{"A40912B5550101B", 0}, {"\r\nA166000025B", 0}}, {QStringLiteral("dropped 4 0912B5550101"), QStringLiteral("call 1 66000025")}},
    };
    for (const auto &c : slow)
        EXPECT_EQ(playLine(reader, pty, 1200, c.pieces), c.want) << c.pieces.first().bytes.constData();

    reader.startDevice(pty.slave, QStringLiteral("115200,n,8,1"), BoxKind::Segal, 115200, NumberRules{});
    EXPECT_EQ(playLine(reader, pty, 115200, {{"AB3C6600@0033@ZZ", 0}}), QStringList{QStringLiteral("dropped 3 6600@0033")});
    EXPECT_EQ(playLine(reader, pty, 115200, {{"AB3C6600@0033@ZZAB4C66000034@ZZ", 0}}),
              (QStringList{QStringLiteral("dropped 3 6600@0033"), QStringLiteral("call 4 66000034")}));
}

// A stream of frames at the line's speed with random noise between, before,
// after and inside them (a stray letter just before a head among it): every
// whole frame is one call, in order, and nothing else is a call. Noise never
// holds the head letter; noise inside a frame is never a digit or its tail.
QStringList noisyStream(int bps, int frames, unsigned seed, QByteArray &stream)
{
    std::mt19937 random(seed);
    const auto noise = [&](const QByteArray &forbidden, int most) {
        QByteArray out;
        const int n = int(random() % unsigned(most + 1));
        while (out.size() < n) {
            const char c = char(random() % 3 == 0 ? 'a' + random() % 26 : random() % 256);
            if (c != 'A' && !forbidden.contains(c))
                out += c;
        }
        // Often a letter right before the next head.
        if (random() % 2 == 0)
            out += char('a' + random() % 26);
        return out;
    };
    QStringList calls;
    stream = noise({}, 6);
    for (int i = 0; i < frames; ++i) {
        const QByteArray line = QByteArray::number(i % 8 + 1);
        QByteArray number = QByteArray::number(66000000 + i * 37);
        const bool spoiled = random() % 5 == 0;
        if (spoiled)
            number.insert(int(1 + random() % 6), "x\r\xFF-z:\x00"[random() % 7]);
        else
            calls << QStringLiteral("%1 %2").arg(QString::fromLatin1(line), QString::fromLatin1(number));
        stream += bps == 1200 ? "A" + line + number + "B" : "AB" + line + "C" + number + "@ZZ";
        stream += noise({}, 8);
    }
    return calls;
}

TEST(SerialCallerIdReader, WholeFramesInNoiseAtTheLinesSpeedAreEachOneCall)
{
    PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    SerialCallerIdReader reader;
    for (const auto &[bps, frames] : {std::pair{1200, 50}, std::pair{115200, 100}}) {
        reader.startDevice(pty.slave, QStringLiteral("%1,n,8,1").arg(bps), BoxKind::Segal, bps, NumberRules{});
        ASSERT_TRUE(reader.isPolling());
        QByteArray stream;
        const QStringList want = noisyStream(bps, frames, unsigned(bps), stream);
        ASSERT_GT(want.size(), frames / 2);
        QStringList got;
        auto c = QObject::connect(&reader, &SerialCallerIdReader::boxEvent, [&](const BoxEvent &e) {
            if (e.kind == BoxEvent::Kind::Call)
                got << e.line + QLatin1Char(' ') + e.number;
        });
        pty.play(bps, {{stream, 0}});
        QObject::disconnect(c);
        EXPECT_EQ(got.join(QLatin1Char(',')).toStdString(), want.join(QLatin1Char(',')).toStdString()) << bps;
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
    EXPECT_THROW(reader.startDevice(fixture::missingPort(), QStringLiteral("1200,n,8,1"),
                                    BoxKind::Segal, 1200, NumberRules{}),
                 AppError);
    EXPECT_FALSE(reader.isOpen());
    EXPECT_FALSE(reader.isPolling());
    reader.pollOnce(); // a tick on a closed port does nothing
}

} // namespace
