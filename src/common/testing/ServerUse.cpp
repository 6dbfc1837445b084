#include "common/testing/ServerUse.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace tarvelo::fixture {

namespace {
constexpr const char *kRecordVariable = "TARVELO_TEST_RECORD";
// The test a process works for: set by the program ctest started, inherited
// by the processes its test starts.
constexpr const char *kTestVariable = "TARVELO_TEST_RECORD_AS";

bool g_startedByATest = false;
bool g_usedOutsideATest = false; // before the first test started, say in a static
std::string g_recorded;          // the last test written as a server test

void writeLine(const char *kind, const std::string &test)
{
    const char *file = std::getenv(kRecordVariable);
    if (!file || !*file || test.empty())
        return;
    // One short write in append mode: the lines of tests running at once do not mix.
    QFile record(QString::fromLocal8Bit(file));
    if (record.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        record.write((std::string(kind) + ' ' + test + '\n').c_str());
}

std::string currentTest()
{
    const char *name = std::getenv(kTestVariable);
    return name ? std::string(name) : std::string();
}

class Recorder : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo &info) override
    {
        if (!g_startedByATest)
            setenv(kTestVariable, (std::string(info.test_suite_name()) + '.' + info.name()).c_str(), 1);
        if (g_usedOutsideATest)
            noteServerUse();
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        if (!g_startedByATest)
            writeLine("ran", currentTest());
    }
};
} // namespace

void noteServerUse()
{
    const std::string test = currentTest();
    if (test.empty()) {
        g_usedOutsideATest = true;
        return;
    }
    if (test == g_recorded)
        return;
    g_recorded = test;
    writeLine("server", test);
}

void recordServerUse()
{
    const char *file = std::getenv(kRecordVariable);
    if (!file || !*file)
        return;
    g_startedByATest = std::getenv(kTestVariable) != nullptr;
    ::testing::UnitTest::GetInstance()->listeners().Append(new Recorder);
}

} // namespace tarvelo::fixture
