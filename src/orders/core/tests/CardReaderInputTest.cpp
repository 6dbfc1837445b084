/*
 * Checks how card reader bytes become a customer: first that successive polls yield whole,
 * separate identifiers, then that an identifier finds its customer only by exact match.
 */
#include "OrderFixture.h"

#include "common/text/Literal.h"
#include "orders/core/CardReaderInput.h"

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::testing;

namespace {

TEST(CardReaderInputTest, SwipesAreNeverGluedTogether)
{
    struct Poll {
        QByteArray bytes;
        bool orderOpen;
        std::optional<QString> read;
    };
    // The framing bytes are separate literals because a \x escape takes in every hex digit after
    // it, and A, B, 1 and 2 are all hex digits.
    struct Case {
        const char *name;
        std::vector<Poll> polls;
    } cases[] = {
        {"read at once while an order is open", {{"\x02" "AB12\x03", true, lit(u"AB12")}}},
        {"a swipe while idle waits for the order",
         {{"\x02" "AB12\x03", false, std::nullopt}, {"", false, std::nullopt}, {"", true, lit(u"AB12")}, {"", true, std::nullopt}}},
        {"a second swipe while idle replaces the first",
         {{"\x02" "AB12\x03", false, std::nullopt}, {"\x02" "CD34\x03", false, std::nullopt}, {"", true, lit(u"CD34")}}},
        {"two swipes in one poll: the last counts", {{"\x02" "AB12\x03\x02" "CD34\x03", true, lit(u"CD34")}}},
        {"a swipe over two polls is one read", {{"AB", true, std::nullopt}, {"12", true, std::nullopt}, {"", true, lit(u"AB12")}}},
        {"framing and blanks are not part of the identifier", {{" 0099\r\n", true, lit(u"0099")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh reader, as bytes and a waiting swipe carry over from poll to
        // poll.
        CardReaderInput input;
        for (const Poll &p : c.polls)
            EXPECT_EQ(input.poll(p.bytes, p.orderOpen), p.read);
    }
}

class CardHolderTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main}); }
};

TEST_F(CardHolderTest, TheIdentifierMatchesLetterForLetter)
{
    mainDb().insert(lit(u"ComMaqdar"), {{lit(u"CodeMaqdar"), 501}, {lit(u"NameMeqdar"), lit(u"AB12")}});
    // A stored identifier holding the LIKE wildcard: as a pattern, "AB1%" would match both
    // customers, so only an exact comparison gives 502.
    mainDb().insert(lit(u"ComMaqdar"), {{lit(u"CodeMaqdar"), 502}, {lit(u"NameMeqdar"), lit(u"AB1%")}});
    EXPECT_EQ(CardReaderInput::customerOf(mainDb(), lit(u"AB12")), 501);
    EXPECT_EQ(CardReaderInput::customerOf(mainDb(), lit(u"AB1%")), 502);
    // Different case, a mere prefix, SQL text taken as a plain value and an empty identifier each
    // find nobody.
    for (const QString &unknown : {lit(u"ab12"), lit(u"AB1"), lit(u"AB12' OR '1'='1"), QString()})
        EXPECT_FALSE(CardReaderInput::customerOf(mainDb(), unknown)) << unknown.toStdString();
}

} // namespace
