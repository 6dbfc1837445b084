#include "common/core/Fields.h"
#include "common/core/Figures.h"

#include <gtest/gtest.h>

using namespace tarvelo;


namespace {

// The longest text of every field: a code and a running number as long as
// their boxes and columns take, words exactly as long as their column with a
// letter at each end, digits as many as asked.
TEST(Fields, EachKindsLongestTextIsAsLongAsItsBoxTakes)
{
    struct Case {
        fields::Kind kind;
        int length;
        const char *longest;
    };
    const Case cases[] = {
        {fields::Kind::CustomerCode, 0, "999999999999999"},
        {fields::Kind::Code, 0, "2147483647"},
        {fields::Kind::Code, 6, "999999"},
        {fields::Kind::Number, 0, "2147483647"},
        {fields::Kind::DayRow, 0, "99999"},
        {fields::Kind::YearRow, 0, "9999999"},
        {fields::Kind::Telephone, 0, "01234567891234567891"},
        {fields::Kind::Digits, 10, "0123456789"},
        {fields::Kind::BankNumber, 0, "IR062960000000100324200001"},
        {fields::Kind::Date, 0, "1404/12/29"},
        {fields::Kind::Time, 0, "23:59"},
        {fields::Kind::Clock, 0, "23:59:59"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fields::longestText(c.kind, c.length), QString::fromLatin1(c.longest)) << int(c.kind);
    EXPECT_EQ(fields::longestText(fields::Kind::Telephone).size(), fields::kTelephoneDigits);
    EXPECT_EQ(fields::longestNumber(fields::Kind::Code), qint64(figures::largest(figures::Kind::Long)));
    for (const int length : {1, 7, 50, 100, 255}) {
        for (const int from : {0, 3, 17, 40}) {
            const QString words = fields::longestWords(length, from);
            EXPECT_EQ(words.size(), length);
            EXPECT_FALSE(words.front().isSpace());
            EXPECT_FALSE(words.back().isSpace());
        }
    }
    EXPECT_EQ(fields::longestText(fields::Kind::Words), fields::longestWords(255));
    // Persian words with a Latin name among them, as names are typed.
    EXPECT_TRUE(fields::longestWords(100).contains(QStringLiteral("Golden")));
    EXPECT_NE(fields::longestWords(50, 0), fields::longestWords(50, 17));
}

} // namespace
