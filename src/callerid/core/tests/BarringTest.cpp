#include "callerid/core/Barring.h"

#include <gtest/gtest.h>

using namespace tarvelo::callerid;

namespace {

TEST(Barring, DialledDigitsAgainstBarredBeginningsAndAllowedNumbers)
{
    const struct {
        const char *dialled;
        QStringList barred, allowed;
        bool cut;
    } cases[] = {
        {"0", {}, {}, false},                                  // no list: nothing is barred
        {"0", {"0"}, {}, true},                                // the first digit meets the beginning
        {"0", {"0"}, {"02166000024"}, false},                  // an allowed number may still come
        {"0216600002", {"0"}, {"02166000024"}, false},
        {"02166000024", {"0"}, {"02166000024"}, false},        // the allowed number itself
        {"09", {"0"}, {"02166000024"}, true},                  // no allowed number grows out of it
        {"021660000245", {"0"}, {"02166000024"}, true},        // longer than the allowed one
        {"66000024", {"0"}, {}, false},                        // a local number never meets "0"
        {"09", {"", "09"}, {""}, true},                        // empty entries count for nothing
        {"0", {""}, {}, false},
        {"091", {"00", "09"}, {"0912"}, false},                // a later beginning, still allowed
    };
    for (const auto &c : cases)
        EXPECT_EQ(mustCutLine(QString::fromLatin1(c.dialled), c.barred, c.allowed), c.cut) << c.dialled;
}

} // namespace
