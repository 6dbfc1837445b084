/*
 * Feeds the parser of the serial boxes with recorded, cut, damaged and random bytes and checks
 * which events come out, and does the same for the texts of the device library. A parser keeps
 * unread bytes between calls of feed, so a test gives it a list of polls, in which an empty one
 * stands for a quiet line and lets the parser settle what it holds. The helper run collects the
 * events and expectEvents compares them in order. Smaller tests cover the routines around it, such
 * as cleaning numbers, choosing the box and its port settings, and building relay commands.
 */
#include "callerid/core/CallerIdParser.h"
#include "callerid/core/CallerIdTexts.h"
#include "common/text/Literal.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <random>

using tarvelo::lit;

using namespace tarvelo::callerid;

namespace {

// The country code goes first, behind + or 00, then the city code with or without its zero.
// +982112345678 loses 98 and 21 and leaves 12345678; +989121234567 loses 98, and the ten digits
// left get a zero in front: 09121234567. The nine digits of 123456789 fit neither form and stay as
// they are.
TEST(NormalizeTelNumber, CleansPrefixesByTheSettings)
{
    const NumberRules rules; // 98, 21, 8 local digits
    const struct {
        const char *in, *out;
    } cases[] = {
        {"+982112345678", "12345678"}, {"00982112345678", "12345678"}, {"02112345678", "12345678"},
        {"2112345678", "12345678"},    {"+989121234567", "09121234567"}, {"00989121234567", "09121234567"},
        {"09121234567", "09121234567"}, {"9121234567", "09121234567"},   {"12345678", "12345678"},
        {"  12345678 ", "12345678"},   {"001234567", "1234567"}, // 9 characters after "00": unchanged
        {"123456789", "123456789"},    {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NormalizeTelNumber(QString::fromUtf8(c.in), rules), QString::fromUtf8(c.out)) << c.in;
    // A six-digit city keeps seven-digit numbers as they are.
    EXPECT_EQ(NormalizeTelNumber(lit(u"1234567"), NumberRules{lit(u"98"), lit(u"311"), 7}), lit(u"1234567"));
    // With city 311 and seven local digits, 03111234567 loses 0311 and leaves 1234567.
    EXPECT_EQ(NormalizeTelNumber(lit(u"03111234567"), NumberRules{lit(u"98"), lit(u"311"), 7}), lit(u"1234567"));
}

TEST(CallerIdTextRoutines, DigitRunsCharactersAndRelay)
{
    EXPECT_EQ(FirstDigitRun(lit(u"ab 0912x34")), lit(u"0912"));
    EXPECT_EQ(FirstDigitRun(lit(u"12345")), lit(u"12345"));
    EXPECT_EQ(FirstDigitRun(lit(u"none")), QString());
    EXPECT_EQ(RemoveChars(lit(u"1:RI\r\nNG"), lit(u"\r\n")), lit(u"1:RING"));
    EXPECT_EQ(RemoveChars(QString(), lit(u"x")), QString());
    EXPECT_EQ(RelayCommand(3, true), QByteArray("\xFCR3ON\xFD"));
    EXPECT_EQ(RelayCommand(8, false), QByteArray("\xFCR8OF\xFD"));
    EXPECT_EQ(lineWord(lit(u"3")), texts::kLineWords.at(2));
    EXPECT_EQ(lineWord(lit(u"9")), QString());
    EXPECT_EQ(lineWord(lit(u"x")), QString());
    EXPECT_EQ(secondDeviceLineWord(lit(u"2")), texts::kLineWords.at(5));
    EXPECT_EQ(secondDeviceLineWord(lit(u"6")), texts::kLineWords.at(5));
    EXPECT_EQ(secondDeviceLineWord(lit(u"0")), QString());
}

TEST(CallerIdMakers, ExactTextsChooseTheBox)
{
    EXPECT_EQ(boxKind(texts::kMakerSegal), BoxKind::Segal);
    EXPECT_EQ(boxKind(texts::kMakerCaspian), BoxKind::Caspian);
    EXPECT_EQ(boxKind(texts::kMakerDanzheh), BoxKind::Danzheh);
    EXPECT_EQ(boxKind(texts::kMakerLibrary), BoxKind::Library);
    EXPECT_EQ(boxKind(texts::kMakerLibraryPanel), BoxKind::Library);
    EXPECT_EQ(boxKind(texts::kMakerLibraryPanelKeheh), BoxKind::Library);
    EXPECT_EQ(boxKind(texts::kMakerSoroush), BoxKind::Soroush);
    EXPECT_EQ(boxKind(texts::kMakerSoren), BoxKind::Soren);
    // The same name with the other kaf is another maker.
    QString keheh = texts::kMakerCaspian;
    // The two letters look much alike but have different code points, and the comparison is exact,
    // so a change of spelling in a stored maker turns its box into Other.
    keheh.replace(QChar(0x0643), QChar(0x06A9));
    EXPECT_EQ(boxKind(keheh), BoxKind::Other);
    // A speed of 0 gives each box its own default: 1200, 115200 or 9600. The last check shows a
    // stored speed replacing just the first part of the setting.
    EXPECT_EQ(portSettingsFor(BoxKind::Segal, 0), lit(u"1200,n,8,1"));
    EXPECT_EQ(portSettingsFor(BoxKind::Caspian, 0), lit(u"115200,n,8,1"));
    EXPECT_EQ(portSettingsFor(BoxKind::Danzheh, 0), lit(u"9600,n,8,1"));
    EXPECT_EQ(portSettingsFor(BoxKind::Caspian, 57600), lit(u"57600,n,8,1"));
}

// Holds pointers, not copies, so texts built at run time must outlive the comparison; the burst
// tests keep theirs in a vector.
struct Expected {
    BoxEvent::Kind kind;
    const char *line;
    const char *number;
    const char *digit = "";
};

// Takes the parser by reference and leaves its held bytes in place, so a test can call run again
// and go on in the middle of a message.
QVector<BoxEvent> run(CallerIdParser &p, const QList<QByteArray> &polls)
{
    QVector<BoxEvent> out;
    for (const QByteArray &b : polls)
        out += p.feed(b);
    return out;
}

// Compares by position, so order counts as well as content. ASSERT_EQ leaves this helper before an
// index could run past the end of a list, but it does not stop the calling test. The frame text of
// an event is not compared here.
void expectEvents(const QVector<BoxEvent> &got, const std::vector<Expected> &want, const std::string &label)
{
    ASSERT_EQ(size_t(got.size()), want.size()) << label;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[int(i)].kind, want[i].kind) << label;
        EXPECT_EQ(got[int(i)].line, QString::fromUtf8(want[i].line)) << label;
        EXPECT_EQ(got[int(i)].number, QString::fromUtf8(want[i].number)) << label;
        EXPECT_EQ(got[int(i)].digit, QString::fromUtf8(want[i].digit)) << label;
    }
}

using K = BoxEvent::Kind;

// Box kind and speed together choose the message format. At 1200 a Segal frame is A, the line
// digit, the number and B; at 115200 it is AB, the line, C and the number; at 9600 the short frame
// yields nothing. Caspian messages end at EEE and come out in the same poll, while the Segal and
// Danzheh rows add a quiet poll.
TEST(CallerIdParser, BoxMessagesAsRecorded)
{
    const struct {
        BoxKind kind;
        int bps;
        QList<QByteArray> polls; // an empty poll is a quiet one
        // Numbers are expected after cleaning: +989121234567 becomes 09121234567, and the ten
        // digits of the Danzheh frame at 115200 get a zero in front.
        std::vector<Expected> events;
    } cases[] = {
        {BoxKind::Segal, 1200, {"A312345678B", ""}, {{K::Call, "3", "12345678"}}},
        {BoxKind::Segal, 0, {"A312345678B", ""}, {{K::Call, "3", "12345678"}}}, // no speed stored: 1200
        {BoxKind::Segal, 1200, {"X1234567", ""}, {}},                          // 8 characters: status
        {BoxKind::Segal, 1200, {"zzhf@zz12345", ""}, {}},
        {BoxKind::Segal, 1200, {"A1HND45678B", ""}, {}},
        {BoxKind::Segal, 1200, {"A9", ""}, {}},                                // too short: no number
        {BoxKind::Segal, 115200, {"AB2C12345678@ZZ", ""}, {{K::Call, "2", "12345678"}}},
        {BoxKind::Segal, 115200, {"AB2C12345678", ""}, {{K::Call, "2", "12345678"}}},
        {BoxKind::Segal, 9600, {"A312345678B", ""}, {}},
        {BoxKind::Segal, 1200, {"A3+989121234567B", ""}, {{K::Call, "3", "09121234567"}}},
        {BoxKind::Caspian, 115200, {"1:RING\r\nEEE"}, {{K::Ring, "1", ""}}},
        {BoxKind::Caspian, 115200, {"2:HOOKONEEE3:DIALED 7EEE"}, {{K::HookOn, "2", ""}, {K::Dialed, "3", "", "7"}}},
        {BoxKind::Caspian, 115200, {"1:hookonEEE"}, {{K::HookOn, "1", ""}}},
        {BoxKind::Caspian, 115200, {"1:HOOKOFF Dialed 123EEE"}, {{K::HookOff, "1", ""}}},
        {BoxKind::Caspian, 115200, {"1:CallerID 12345678 EEE"}, {{K::Call, "1", "12345678"}}},
        {BoxKind::Caspian, 115200, {"4:RING :CallerID 12345678 EEE"}, {{K::Ring, "4", ""}}},
        {BoxKind::Caspian, 115200, {"1:CallerID 12345678 ", ""}, {}}, // no "EEE" before a quiet poll
        {BoxKind::Other, 0, {"abcEEE12345"}, {}},
        {BoxKind::Danzheh, 57600, {"A11234567890Z", ""}, {{K::Call, "1", "12345678"}}},
        {BoxKind::Danzheh, 57600, {"xx onhook A11234567890Z", ""}, {}},
        {BoxKind::Danzheh, 57600, {"12345", ""}, {}},
        {BoxKind::Danzheh, 115200, {"AB3C1234567890OK", ""}, {{K::Call, "3", "01234567890"}}},
        {BoxKind::Danzheh, 1200, {"X1234567", ""}, {}},
        {BoxKind::Danzheh, 0, {"A11234567890Z", ""}, {{K::Call, "1", "12345678"}}}, // an order screen's row: no speed
    };
    for (const auto &c : cases) {
        CallerIdParser p(c.kind, c.bps, NumberRules{});
        expectEvents(run(p, c.polls), c.events, c.polls.first().toStdString());
    }
}

TEST(CallerIdParser, Danzheh57600LongFormAndWaitingMessages)
{
    // 66 characters: the number field is positions 14 to 24.
    QByteArray longForm = "::1 CallerID 2112345678 " + QByteArray(42, '.');
    // The length counts: 24 characters up to the blank after the number, plus 42 dots, make 66.
    // With ten digits the eleven-character field ends in that blank; the next message fills it
    // with eleven.
    ASSERT_GE(longForm.size(), 66);
    CallerIdParser p(BoxKind::Danzheh, 57600, NumberRules{});
    expectEvents(run(p, {longForm, ""}), {{K::Call, "1", "12345678"}}, "city code taken off");

    QByteArray zero = "::1 CallerID 09121234567 " + QByteArray(42, '.');
    expectEvents(run(p, {zero, ""}), {{K::Call, "1", "09121234567"}}, "leading zero kept whole");

    // "::" without "CallerID": the message is not complete; quiet polls wait for the rest.
    expectEvents(run(p, {"::1 ", ""}), {}, "first half");
    EXPECT_TRUE(p.pending());
    // Joined to the four characters of "::1 " still held, these 62 make the full 66 again.
    QByteArray rest = "CallerID 2112345678 " + QByteArray(42, '.');
    expectEvents(run(p, {rest, ""}), {{K::Call, "1", "12345678"}}, "joined");
    EXPECT_FALSE(p.pending());
}

// Every recorded message, cut at every position over two polls, is read once, whole.
TEST(CallerIdParser, MessagesCutAtEveryPositionAreOneCall)
{
    const struct {
        BoxKind kind;
        int bps;
        QByteArray message;
        Expected call;
    } cases[] = {
        {BoxKind::Segal, 1200, "A312345678B", {K::Call, "3", "12345678"}},
        {BoxKind::Segal, 115200, "AB2C12345678@ZZ", {K::Call, "2", "12345678"}},
        {BoxKind::Caspian, 115200, "1:CallerID 09121234567 EEE", {K::Call, "1", "09121234567"}},
        {BoxKind::Danzheh, 57600, "A11234567890Z", {K::Call, "1", "12345678"}},
        {BoxKind::Danzheh, 115200, "AB3C1234567890OK", {K::Call, "3", "01234567890"}},
    };
    for (const auto &c : cases) {
        // Runs up to the size itself: cuts at 0 and at the size leave one of the two polls empty,
        // so the whole message then comes just after or just before an extra quiet poll.
        for (int cut = 0; cut <= c.message.size(); ++cut) {
            CallerIdParser p(c.kind, c.bps, NumberRules{});
            // The last, quiet poll is needed by short frames, which are held until it is known
            // what follows their tail.
            const auto got = run(p, {c.message.left(cut), c.message.mid(cut), ""});
            expectEvents(got, {c.call}, c.message.toStdString() + " cut at " + std::to_string(cut));
            EXPECT_FALSE(p.pending());
        }
    }
}

// Short frames read in one poll (a burst, or a poll late behind a slow
// write) are each a call; a frame cut before its end character is none.
TEST(CallerIdParser, ShortFramesReadTogetherAreEachOneCallAndCutFramesNone)
{
    // The end letter B makes a short frame whole. A366000025 has eight good digits but no B, so it
    // is dropped and not called. A new A also closes the cut frame before it, which is noted as
    // dropped ahead of the next call.
    const struct {
        QList<QByteArray> polls;
        std::vector<Expected> events;
    } cases[] = {
        {{"A166000025BA266000026B", ""}, {{K::Call, "1", "66000025"}, {K::Call, "2", "66000026"}}},
        {{"A166000025B", "A266000026B", ""}, {{K::Call, "1", "66000025"}, {K::Call, "2", "66000026"}}},
        {{"A166000025BA2660", "00026B", ""}, {{K::Call, "1", "66000025"}, {K::Call, "2", "66000026"}}},
        {{"A166000025BA312345678BA4091212345", ""}, {{K::Call, "1", "66000025"}, {K::Call, "3", "12345678"}, {K::Dropped, "4", "091212345"}}},
        {{"A36600", ""}, {{K::Dropped, "3", "6600"}}},
        {{"A366000", ""}, {{K::Dropped, "3", "66000"}}},
        {{"A36600002", ""}, {{K::Dropped, "3", "6600002"}}},
        {{"A366000025", ""}, {{K::Dropped, "3", "66000025"}}},
        {{"A3660", "00025", ""}, {{K::Dropped, "3", "66000025"}}},
        {{"A36600A166000025B", ""}, {{K::Dropped, "3", "6600"}, {K::Call, "1", "66000025"}}}, // a cut frame, then a whole one
    };
    for (const auto &c : cases) {
        CallerIdParser p(BoxKind::Segal, 1200, NumberRules{});
        expectEvents(run(p, c.polls), c.events, c.polls.first().toStdString());
        EXPECT_FALSE(p.pending());
    }

    // Two hundred calls in one burst: every one, in order, and the buffer
    // never holds more than the frame still coming.
    QByteArray burst;
    std::vector<Expected> want;
    std::vector<std::string> numbers;
    // Filled completely before c_str() is taken below. A growing vector moves its strings, and
    // pointers into short ones would then be left hanging.
    for (int i = 0; i < 200; ++i)
        numbers.push_back(std::to_string(66000000 + i));
    static const char *lines[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    for (int i = 0; i < 200; ++i) {
        burst += "A" + QByteArray(lines[i % 8]) + QByteArray::fromStdString(numbers[size_t(i)]) + "B";
        want.push_back({K::Call, lines[i % 8], numbers[size_t(i)].c_str()});
    }
    CallerIdParser p(BoxKind::Segal, 1200, NumberRules{});
    QVector<BoxEvent> got = p.feed(burst);
    // One frame is A, a line, eight digits and B: 11 bytes. The last one may still be held, since
    // what follows its tail is not known until the empty feed below.
    EXPECT_LE(p.buffer().size(), 11);
    got += p.feed({});
    expectEvents(got, want, "burst of 200");
}

// What a line adds around the frames: noise before and after a whole frame
// is dropped and the frame kept; a frame whose start letter was lost is noted,
// never a call; at 115200 each frame of a read is one call.
TEST(CallerIdParser, NoiseAroundFramesAndFramesWithoutTheirStart)
{
    // Quiet polls change the outcome. After "A3" and a quiet poll the start is given up without an
    // event, so 66000025B then arrives with no head and is noted without a line; with no quiet
    // poll behind it, the same headless text just waits.
    const struct {
        int bps;
        // Where a literal holds a zero byte its length is given, or the text would end there. It
        // is split after a hex escape, since a digit or a letter such as A behind it would be read
        // as part of the escape.
        QList<QByteArray> polls;
        // At 115200 a new AB ends the number before it, and that frame is still a call although it
        // has no tail; at 1200 a frame cut short by a new A is dropped.
        std::vector<Expected> events;
    } cases[] = {
        {1200, {"A3", "", "66000025B", ""}, {{K::Dropped, "", "66000025"}}},
        {1200, {"366000025B", ""}, {{K::Dropped, "", "366000025"}}},
        {1200, {QByteArray("\x00" "3660\xFF" "00025B\r\n", 14), ""}, {{K::Dropped, "", "00025"}}},
        {1200, {"66000025B"}, {}}, // waits: its start may still be somewhere
        {1200, {QByteArray("\xFF\x00", 2), "A466000027B", ""}, {{K::Call, "4", "66000027"}}},
        {1200, {QByteArray("\xFF\x00" "A466000027B", 13), ""}, {{K::Call, "4", "66000027"}}},
        {1200, {"A566000028B", "\r\n", ""}, {{K::Call, "5", "66000028"}}},
        {1200, {"A566000028B\r\n", ""}, {{K::Call, "5", "66000028"}}},
        {1200, {"A366000051B", "7", ""}, {{K::Call, "3", "66000051"}}},
        {1200, {"A366000051B7", ""}, {{K::Call, "3", "66000051"}}},
        {1200, {"A366000051B", "", "7", ""}, {{K::Call, "3", "66000051"}}},
        {1200, {"\r\nA166000025B\r\nA266000026B\r\n", ""}, {{K::Call, "1", "66000025"}, {K::Call, "2", "66000026"}}},
        {1200, {"A36600\r\nA166000025B", ""}, {{K::Dropped, "3", "6600"}, {K::Call, "1", "66000025"}}},
        {1200, {"HND A166000025B", ""}, {{K::Call, "1", "66000025"}}},
        {115200, {"AB3C66000033@ZZAB4C66000034@ZZ", ""}, {{K::Call, "3", "66000033"}, {K::Call, "4", "66000034"}}},
        {115200, {"AB3C66000033@ZZAB4C660", "00034@ZZ", ""}, {{K::Call, "3", "66000033"}, {K::Call, "4", "66000034"}}},
        {115200, {"AB3C66000033AB4C66000034@ZZ", ""}, {{K::Call, "3", "66000033"}, {K::Call, "4", "66000034"}}},
        {115200, {"\r\nAB3C66000033@ZZ\r\n", ""}, {{K::Call, "3", "66000033"}}},
        {115200, {"C66000033@ZZ", ""}, {{K::Dropped, "", "66000033"}}},
        {115200, {"AB", "3C66000033@ZZ", ""}, {{K::Call, "3", "66000033"}}},
        {115200, {"ZZHF@AB3C66000033@ZZ", ""}, {{K::Call, "3", "66000033"}}},
    };
    for (const auto &c : cases) {
        CallerIdParser p(BoxKind::Segal, c.bps, NumberRules{});
        std::string label = std::to_string(c.bps);
        for (const QByteArray &poll : c.polls)
            label += " [" + poll.toStdString() + "]";
        const auto got = run(p, c.polls);
        expectEvents(got, c.events, label);
        // The bytes fed in include zero and high ones, but the frame text of an event must be
        // printable ASCII, 0x20 to 0x7e.
        for (const BoxEvent &e : got)
            EXPECT_FALSE(e.frame.contains(QRegularExpression(QStringLiteral("[^\\x20-\\x7e]")))) << label;
    }

    // A hundred calls at 115200 read in one go: every one, in order.
    QByteArray burst;
    std::vector<std::string> numbers;
    std::vector<Expected> want;
    for (int i = 0; i < 100; ++i)
        numbers.push_back(std::to_string(66000100 + i));
    static const char *lines[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    for (int i = 0; i < 100; ++i) {
        burst += "AB" + QByteArray(lines[i % 8]) + "C" + QByteArray::fromStdString(numbers[size_t(i)]) + "@ZZ";
        want.push_back({K::Call, lines[i % 8], numbers[size_t(i)].c_str()});
    }
    CallerIdParser p(BoxKind::Segal, 115200, NumberRules{});
    expectEvents(run(p, {burst, ""}), want, "115200 burst of 100");
    EXPECT_FALSE(p.pending());
}

// A frame is found by its own head and tail wherever it stands: a stray
// letter before it, or between it and the frame before, hides nothing; a
// noise byte inside its number makes it a bad frame, never a shorter call.
TEST(CallerIdParser, FramesFoundByTheirHeadAndTailInNoise)
{
    // A letter inside the number spoils the whole frame. A2660x0108B must not become a call from
    // 660 or 0108, though both have enough digits to pass as a number.
    const struct {
        int bps;
        QList<QByteArray> polls;
        std::vector<Expected> events;
    } cases[] = {
        {1200, {"zA166000025B", ""}, {{K::Call, "1", "66000025"}}},
        {1200, {"z", "A166000025B", ""}, {{K::Call, "1", "66000025"}}},
        {1200, {"A166000025BxA466000027B", ""}, {{K::Call, "1", "66000025"}, {K::Call, "4", "66000027"}}},
        {1200, {"A166000025Bx", "A466000027B", ""}, {{K::Call, "1", "66000025"}, {K::Call, "4", "66000027"}}},
        {1200, {"HNzA266000026B", ""}, {{K::Call, "2", "66000026"}}},
        {1200, {"A2660x0108B", ""}, {{K::Dropped, "2", "660x0108"}}},
        {1200, {"A2660", "x0108B", ""}, {{K::Dropped, "2", "660x0108"}}},
        {1200, {QByteArray("A2660\xFF" "0108B", 11), ""}, {{K::Dropped, "2", "660\xFF" "0108"}}},
        {1200, {"A2660\r0108BA366000051B", ""}, {{K::Dropped, "2", "660\r0108"}, {K::Call, "3", "66000051"}}},
        {115200, {"zAB3C66000033@ZZ", ""}, {{K::Call, "3", "66000033"}}},
        {115200, {"AB3C66000033@ZZqAB4C66000034@ZZ", ""}, {{K::Call, "3", "66000033"}, {K::Call, "4", "66000034"}}},
        {115200, {"AB3C6600x0033@ZZ", ""}, {{K::Dropped, "3", "6600x0033"}}},
        {115200, {"AB3C6600q5s0033@ZZ", ""}, {{K::Dropped, "3", "6600q5s0033"}}},
    };
    for (const auto &c : cases) {
        CallerIdParser p(BoxKind::Segal, c.bps, NumberRules{});
        std::string label = std::to_string(c.bps);
        for (const QByteArray &poll : c.polls)
            label += " [" + poll.toStdString() + "]";
        const auto got = run(p, c.polls);
        ASSERT_EQ(got.size(), c.events.size()) << label;
        for (size_t i = 0; i < c.events.size(); ++i) {
            EXPECT_EQ(got[int(i)].kind, c.events[i].kind) << label;
            EXPECT_EQ(got[int(i)].line, QString::fromUtf8(c.events[i].line)) << label;
            // The number is compared for calls alone. A byte such as 0xFF in a dropped row is not
            // valid UTF-8, and fromUtf8 would turn it into a replacement character.
            if (c.events[i].kind == K::Call)
                EXPECT_EQ(got[int(i)].number, QString::fromUtf8(c.events[i].number)) << label;
        }
        EXPECT_FALSE(p.pending()) << label;
    }
}

// A tail letter inside a number is no end of it: a tail followed at once by
// digits and a second tail without a head is one damaged frame, dropped
// whole, however the polls cut it; a frame waits to be taken until what
// follows its tail is known.
TEST(CallerIdParser, ATailLetterInsideANumberDropsTheWholeFrame)
{
    // What follows the tail decides. In A2660B0108B digits and a second B come after the first B,
    // so 660B0108 is one damaged number; in A366000051B77 the digits lead to no second tail and
    // the call stands. Taking the frame at its first B would make a false call from 660.
    const struct {
        int bps;
        QList<QByteArray> polls;
        std::vector<Expected> events;
    } cases[] = {
        {1200, {"A2660B0108B", ""}, {{K::Dropped, "2", "660B0108"}}},
        {1200, {"A2660B", "0108B", ""}, {{K::Dropped, "2", "660B0108"}}},
        {1200, {"A2660B01", "08B", ""}, {{K::Dropped, "2", "660B0108"}}},
        {1200, {"A16601B00107B", ""}, {{K::Dropped, "1", "6601B00107"}}},
        {1200, {"A40912B5550101B", ""}, {{K::Dropped, "4", "0912B5550101"}}},
        {1200, {"A2660B0108BA366000051B", ""}, {{K::Dropped, "2", "660B0108"}, {K::Call, "3", "66000051"}}},
        // Digits after a tail that no second tail follows are noise after a whole frame.
        {1200, {"A366000051B77\r\n", ""}, {{K::Call, "3", "66000051"}}},
        {1200, {"A366000051B77A166000025B", ""}, {{K::Call, "3", "66000051"}, {K::Call, "1", "66000025"}}},
        {115200, {"AB3C6600@0033@ZZ", ""}, {{K::Dropped, "3", "6600@0033"}}},
        {115200, {"AB3C6600@", "0033@ZZ", ""}, {{K::Dropped, "3", "6600@0033"}}},
        {115200, {"AB3C6600@0033@ZZAB4C66000034@ZZ", ""}, {{K::Dropped, "3", "6600@0033"}, {K::Call, "4", "66000034"}}},
    };
    for (const auto &c : cases) {
        CallerIdParser p(BoxKind::Segal, c.bps, NumberRules{});
        std::string label = std::to_string(c.bps);
        for (const QByteArray &poll : c.polls)
            label += " [" + poll.toStdString() + "]";
        expectEvents(run(p, c.polls), c.events, label);
        EXPECT_FALSE(p.pending()) << label;
    }
}

TEST(CallerIdParser, BufferStaysBounded)
{
    CallerIdParser caspian(BoxKind::Caspian, 115200, NumberRules{});
    CallerIdParser segal(BoxKind::Segal, 9600, NumberRules{});
    CallerIdParser danzheh(BoxKind::Danzheh, 57600, NumberRules{});
    const QByteArray noise(1000, 'x');
    // 20,000 bytes and more for each parser with no quiet poll between, so old bytes have to go
    // while data still streams in.
    for (int i = 0; i < 20; ++i) {
        caspian.feed(noise);
        segal.feed(noise);
        // Each round starts with "::", the opening of a message that is held even over quiet
        // polls, so this parser has the most reason to keep what it gets.
        danzheh.feed("::" + noise);
    }
    EXPECT_LE(caspian.buffer().size(), CallerIdParser::kMaxBuffer);
    EXPECT_LE(segal.buffer().size(), CallerIdParser::kMaxBuffer);
    EXPECT_LE(danzheh.buffer().size(), CallerIdParser::kMaxBuffer);
    // A message after the noise is still read.
    expectEvents(caspian.feed("1:CallerID 12345678 EEE"), {{K::Call, "1", "12345678"}}, "after noise");
}

// A noisy line: what reads like a call but carries no number of 3 to 20
// digits, or no line 1 to 8, is handed on as dropped, never as a call.
TEST(CallerIdParser, MalformedFramesAreDroppedNotCalls)
{
    const QByteArray burst = "A3" + QByteArray(2044, '7') + "B"; // 2,046 characters of "number"
    // A dropped event carries the line character as read, valid or not: 9, 0 and even Y appear
    // here. Ax12345678B gives an empty line, because an A with no digit behind it is not taken as
    // the start of a frame.
    const struct {
        BoxKind kind;
        int bps;
        QByteArray frame;
        const char *line;
    } cases[] = {
        {BoxKind::Segal, 1200, "A3abc+def!B", "3"},      // not digits
        {BoxKind::Segal, 1200, "A912345678B", "9"},      // line 9
        {BoxKind::Segal, 1200, "Ax12345678B", ""},       // no line at all: no frame start either
        {BoxKind::Segal, 1200, "A312B", "3"},            // two digits
        {BoxKind::Segal, 1200, burst, "3"},              // far too long
        {BoxKind::Segal, 115200, "AB0C12345678@ZZ", "0"},
        {BoxKind::Segal, 115200, "AB2C12 34-5678@", "2"},
        {BoxKind::Caspian, 115200, "9:CallerID 12345678 EEE", "9"},
        {BoxKind::Caspian, 115200, "1:CallerID 12 EEE", "1"},
        {BoxKind::Danzheh, 57600, "AxY234567890Z", "Y"},
        {BoxKind::Danzheh, 115200, "AB9C1234567890OK", "9"},
    };
    for (const auto &c : cases) {
        CallerIdParser p(c.kind, c.bps, NumberRules{});
        const auto got = run(p, {c.frame, ""});
        const std::string label = c.frame.left(30).toStdString();
        ASSERT_EQ(got.size(), 1) << label;
        EXPECT_EQ(got[0].kind, K::Dropped) << label;
        EXPECT_EQ(got[0].line, QString::fromUtf8(c.line)) << label;
        // Holds for the burst of some two thousand bytes too: the frame text is shortened before
        // it is handed on.
        EXPECT_LE(got[0].frame.size(), 40) << label;
        EXPECT_FALSE(p.pending()) << label;
    }
    // A number without any digit is nothing at all, not even a dropped frame.
    CallerIdParser caspian(BoxKind::Caspian, 115200, NumberRules{});
    EXPECT_TRUE(caspian.feed("1:CallerID private EEE").isEmpty());
    // The next good frame after a bad one is a call.
    CallerIdParser segal(BoxKind::Segal, 1200, NumberRules{});
    expectEvents(run(segal, {"A9zz!B", "", "A312345678B", ""}), {{K::Dropped, "9", "zz!"}, {K::Call, "3", "12345678"}},
                 "bad then good");
}

// Random bytes, in random chunks with quiet polls between: no crash, the
// buffer stays capped, and every call that comes out is a real one.
TEST(CallerIdParser, RandomChunksNeverMakeAFalseCall)
{
    // The seed is fixed and mt19937 gives the same sequence on each platform, so a failure can be
    // repeated.
    std::mt19937 random(51);
    // Real markers are mixed in because plain random bytes would seldom form the start or end of a
    // message.
    const QByteArray pieces[] = {"EEE", ":CallerID ", "HF@", "HND", "@", "::", "RING", ":HOOKON", ":DIALED 5", "\r\n"};
    const struct {
        BoxKind kind;
        int bps;
    } boxes[] = {{BoxKind::Segal, 1200}, {BoxKind::Segal, 115200}, {BoxKind::Caspian, 115200},
                 {BoxKind::Danzheh, 1200}, {BoxKind::Danzheh, 57600}, {BoxKind::Other, 9600}};
    for (const auto &box : boxes) {
        // One parser takes the 20,000 chunks of a box, so bytes held from one chunk meet the next,
        // as on a real line.
        CallerIdParser p(box.kind, box.bps, NumberRules{});
        for (int i = 0; i < 20000; ++i) {
            QByteArray chunk;
            const int n = int(random() % 40);
            for (int j = 0; j < n; ++j) {
                // One draw in ten adds a marker, five in ten a digit and four in ten a byte of any
                // value.
                const unsigned r = random() % 100;
                if (r < 10)
                    chunk += pieces[random() % std::size(pieces)];
                else if (r < 60)
                    chunk += char('0' + random() % 10);
                else
                    chunk += char(random() % 256);
            }
            // About one poll in three is quiet; the chunk built for it is then thrown away.
            for (const BoxEvent &e : p.feed(random() % 3 == 0 ? QByteArray() : chunk)) {
                if (e.kind == K::Call) {
                    ASSERT_TRUE(isCallNumber(e.number)) << e.number.toStdString();
                    ASSERT_TRUE(isCallLine(e.line)) << e.line.toStdString();
                }
            }
            ASSERT_LE(p.buffer().size(), CallerIdParser::kMaxBuffer);
        }
    }
    for (int i = 0; i < 20000; ++i) {
        QString text = QStringLiteral("C");
        const int n = int(random() % 30);
        // About half the characters are ASCII digits. The rest lie below 0x700, a range that takes
        // in the comma as well as Arabic and Persian digits.
        for (int j = 0; j < n; ++j)
            text += random() % 2 ? QChar(char16_t('0' + random() % 10)) : QChar(char16_t(random() % 0x700));
        const LibraryEvent e = parseLibraryEvent(1 + int(random() % 8), text);
        if (e.kind == LibraryEvent::Kind::Call)
            ASSERT_TRUE(isCallNumber(e.number)) << e.number.toStdString();
    }
}

TEST(LibraryEvents, TextsOfTheDeviceLibrary)
{
    using LK = LibraryEvent::Kind;
    EXPECT_EQ(parseLibraryEvent(0, lit(u"SC")).kind, LK::Connected);
    EXPECT_EQ(parseLibraryEvent(0, lit(u"SD1")).kind, LK::Disconnected);
    EXPECT_EQ(parseLibraryEvent(0, lit(u"C123,11271405")).kind, LK::Other); // line 0 has no calls
    // The eight digits after the comma are read as month, day, hour and minute, so 11271405 gives
    // 11/27 14:05, and the xx behind them is ignored. The number keeps its 021, unlike that of a
    // box event, which comes out cleaned.
    const LibraryEvent call = parseLibraryEvent(2, lit(u"C02112345678,11271405xx"));
    EXPECT_EQ(call.kind, LK::Call);
    EXPECT_EQ(call.number, lit(u"02112345678"));
    EXPECT_EQ(call.when, lit(u"11/27 14:05"));
    EXPECT_EQ(parseLibraryEvent(2, lit(u"C02112345678")).kind, LK::Malformed);
    // The number must be 3 to 20 digits; anything else is no call.
    for (const char *bad : {"C12,11271405", "Cabc,11271405", "C0912 123,1", "C,11271405", "C123456789012345678901,1"})
        EXPECT_EQ(parseLibraryEvent(2, QString::fromUtf8(bad)).kind, LK::Malformed) << bad;
    EXPECT_EQ(parseLibraryEvent(2, lit(u"C110,11271405")).kind, LK::Call);
    EXPECT_EQ(parseLibraryEvent(1, lit(u"D5")).key, lit(u"5"));
    EXPECT_EQ(parseLibraryEvent(1, lit(u"X")).kind, LK::LineDisconnected);
    EXPECT_EQ(parseLibraryEvent(1, lit(u"Q")).kind, LK::Unavailable);
    EXPECT_EQ(parseLibraryEvent(1, lit(u"F")).kind, LK::HookOff);
    // The digits before D are the seconds, 35, and those after it the dialled number, 0912.
    // Without a D, as in N35 below, the text is malformed.
    const LibraryEvent hookOn = parseLibraryEvent(1, lit(u"N35D0912"));
    EXPECT_EQ(hookOn.kind, LK::HookOn);
    EXPECT_EQ(hookOn.seconds, lit(u"35"));
    EXPECT_EQ(hookOn.dialled, lit(u"0912"));
    EXPECT_EQ(parseLibraryEvent(1, lit(u"N35")).kind, LK::Malformed);
    EXPECT_EQ(parseLibraryEvent(1, lit(u"R3")).rings, lit(u"3"));
    // The path is the rest of the text after the blank, kept as it is with its slashes and
    // brackets.
    const LibraryEvent rec = parseLibraryEvent(1, lit(u"Isave /data/Calls/x[1].mp3"));
    EXPECT_EQ(rec.kind, LK::Recording);
    EXPECT_EQ(rec.file, lit(u"/data/Calls/x[1].mp3"));
    EXPECT_EQ(parseLibraryEvent(1, lit(u"ISAVES")).kind, LK::RecordingStopped);
    EXPECT_EQ(parseLibraryEvent(1, QString()).kind, LK::Other);
    EXPECT_EQ(parseLibraryEvent(1, lit(u"c123,1")).kind, LK::Other); // letters compared exactly
}

} // namespace
