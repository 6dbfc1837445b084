#include "common/core/AppError.h"
#include "common/device/CallerIdLibrary.h"

#include <QLibrary>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

using namespace tarvelo;
using namespace tarvelo::device;

namespace {

template <typename F>
F standIn(const char *name)
{
    // QLibrary objects for the same file share one loaded copy, so these hooks read the very
    // statics that the calls made through CallerIdLibrary have changed.
    QLibrary lib(QStringLiteral(TARVELO_CIDR_STANDIN));
    return reinterpret_cast<F>(lib.resolve(name));
}

using Emit = void (*)(int, const char16_t *);
using Count = int (*)();
using Text = const char16_t *(*)();

class CallerIdLibraryTest : public ::testing::Test {
protected:
    // Without the reset, open would return the result of an earlier test's attempt and ignore the
    // file it is given.
    void SetUp() override { CallerIdLibrary::instance().resetForTests(); }
    void TearDown() override { CallerIdLibrary::instance().resetForTests(); }
};

TEST_F(CallerIdLibraryTest, MissingLibraryOrEntryPointIsReported)
{
    auto &lib = CallerIdLibrary::instance();
    // A file that cannot be loaded gives false and an error text; only a missing entry point
    // throws.
    EXPECT_FALSE(lib.open(QStringLiteral("/nonexistent/POS_CIDR")));
    EXPECT_FALSE(lib.isOpen());
    EXPECT_FALSE(lib.errorString().isEmpty());
    try {
        lib.info();
        FAIL() << "info without a library";
    } catch (const AppError &e) {
        EXPECT_EQ(e.number(), 53);
    }

    // The failed attempt above still counts, so without this the next open would return false
    // instead of throwing 453.
    lib.resetForTests();
    try {
        lib.open(QStringLiteral(TARVELO_CIDR_NO_PLAY));
        FAIL() << "a library without CIDR_PlayLine was taken";
    } catch (const AppError &e) {
        EXPECT_EQ(e.number(), 453);
        EXPECT_TRUE(e.description().contains(QStringLiteral("CIDR_PlayLine")));
    }
    EXPECT_FALSE(lib.isOpen());
}

TEST_F(CallerIdLibraryTest, EventsFromAnyThreadArriveQueuedOnTheUiThread)
{
    auto &lib = CallerIdLibrary::instance();
    const int registeredBefore = standIn<Count>("StandIn_RegisterCalls")();
    ASSERT_TRUE(lib.open(QStringLiteral(TARVELO_CIDR_STANDIN)));
    EXPECT_TRUE(lib.open(QStringLiteral(TARVELO_CIDR_STANDIN))); // once per process
    EXPECT_EQ(standIn<Count>("StandIn_RegisterCalls")(), registeredBefore + 1);
    EXPECT_EQ(standIn<Count>("StandIn_RegisterMode")(), 5);

    QVector<QPair<int, QString>> got;
    QVector<Qt::HANDLE> threads;
    // Connected without a receiver object, the lambda runs directly in the thread that emits, so
    // the recorded ids show where the signal was raised.
    QObject::connect(&lib, &CallerIdLibrary::event, [&](int line, const QString &text) {
        got.append({line, text});
        threads << QThread::currentThreadId();
    });
    standIn<Emit>("StandIn_Emit")(2, u"C02112345678,11271405");
    EXPECT_TRUE(got.isEmpty()); // queued, not handled inside the library's call
    // The hook joins its thread before returning, which fixes the order of the three events. That
    // thread wipes its text after the call, so "SC" arrives only if callback made its own copy.
    standIn<Emit>("StandIn_EmitFromThread")(0, u"SC");
    standIn<Emit>("StandIn_Emit")(3, nullptr);
    // Runs the event loop while it waits; the queued events are delivered here.
    QTRY_COMPARE_WITH_TIMEOUT(got.size(), 3, 2000);
    EXPECT_EQ(got[0], qMakePair(2, QStringLiteral("C02112345678,11271405")));
    EXPECT_EQ(got[1], qMakePair(0, QStringLiteral("SC")));
    EXPECT_EQ(got[2], qMakePair(3, QString()));
    for (Qt::HANDLE t : threads)
        EXPECT_EQ(t, QThread::currentThreadId());
}

TEST_F(CallerIdLibraryTest, InfoRecordingAndPlayPassUtf16Texts)
{
    auto &lib = CallerIdLibrary::instance();
    ASSERT_TRUE(lib.open(QStringLiteral(TARVELO_CIDR_STANDIN)));
    EXPECT_EQ(lib.info(), QStringLiteral("Stand-in 1.0"));
    // The Persian word shows that characters outside Latin-1 survive the crossing.
    const QString file = QStringLiteral("/data/Calls/11-27-2016-14-05-09[3].mp3 تماس");
    EXPECT_EQ(lib.recordLine(3, file), 1);
    EXPECT_EQ(standIn<Count>("StandIn_SaveLine")(), 3);
    EXPECT_EQ(QString::fromUtf16(standIn<Text>("StandIn_SaveFile")()), file);
    EXPECT_EQ(standIn<Count>("StandIn_SaveOtherWasNull")(), 0);
    lib.recordLine(3, QString()); // stop: empty texts, not null addresses
    EXPECT_EQ(QString::fromUtf16(standIn<Text>("StandIn_SaveFile")()), QString());
    EXPECT_EQ(standIn<Count>("StandIn_SaveOtherWasNull")(), 0);
    lib.playLine(0);
    EXPECT_EQ(standIn<Count>("StandIn_PlayLine")(), 0);
    lib.playLine(4);
    EXPECT_EQ(standIn<Count>("StandIn_PlayLine")(), 4);
}

} // namespace
