#include "OrderFixture.h"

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
    struct Case {
        const char *name;
        std::vector<Poll> polls;
    } cases[] = {
        {"read at once while an order is open", {{"\x02" "AB12\x03", true, u("AB12")}}},
        {"a swipe while idle waits for the order",
         {{"\x02" "AB12\x03", false, std::nullopt}, {"", false, std::nullopt}, {"", true, u("AB12")}, {"", true, std::nullopt}}},
        {"a second swipe while idle replaces the first",
         {{"\x02" "AB12\x03", false, std::nullopt}, {"\x02" "CD34\x03", false, std::nullopt}, {"", true, u("CD34")}}},
        {"two swipes in one poll: the last counts", {{"\x02" "AB12\x03\x02" "CD34\x03", true, u("CD34")}}},
        {"a swipe over two polls is one read", {{"AB", true, std::nullopt}, {"12", true, std::nullopt}, {"", true, u("AB12")}}},
        {"framing and blanks are not part of the identifier", {{" 0099\r\n", true, u("0099")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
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
    mainDb().insert(u("ComMaqdar"), {{u("CodeMaqdar"), 501}, {u("NameMeqdar"), u("AB12")}});
    mainDb().insert(u("ComMaqdar"), {{u("CodeMaqdar"), 502}, {u("NameMeqdar"), u("AB1%")}});
    EXPECT_EQ(CardReaderInput::customerOf(mainDb(), u("AB12")), 501);
    EXPECT_EQ(CardReaderInput::customerOf(mainDb(), u("AB1%")), 502);
    for (const QString &unknown : {u("ab12"), u("AB1"), u("AB12' OR '1'='1"), QString()})
        EXPECT_FALSE(CardReaderInput::customerOf(mainDb(), unknown)) << unknown.toStdString();
}

} // namespace
