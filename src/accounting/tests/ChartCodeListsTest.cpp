/*
 * Checks that the chart's code lists keep to one year and one parent and come back in code order.
 * The fixture writes the tables directly rather than through the chart service, and the single
 * test reads them back through two ChartCodeLists, one for 1403 and one for 1402. Rows are
 * inserted against their code order, and some share a parent code across years, so a list that
 * lost its sorting, its year or its parent condition could not be relied on to match the expected
 * rows.
 */
#include "common/testing/NamedRows.h"
#include "accounting/core/ChartCodeLists.h"
#include "accounting/tests/ChartFixture.h"
#include "common/text/Literal.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvelo;
using namespace tarvelo::accounting;

namespace {

// Two years of a chart, each table filled out of code order, with rows under
// another general, subsidiary or year that no list of 1403 may offer.
class ChartCodeListsTest : public fixtures::ChartFixture {
protected:
    void SetUp() override
    {
        // The base SetUp opens the databases, so it has to run before the first mainDb() call
        // below.
        ChartFixture::SetUp();
        const QString col = lit(u"AccCodeCol"), moeen = lit(u"AccCodeMoeen"), tafsili = lit(u"AccCodeTafsili");
        auto general = [&](const char16_t *code, const char16_t *name, int year) {
            mainDb().insert(col, {{lit(u"Col"), lit(code)}, {lit(u"DescriptionCol"), lit(name)}, {lit(u"YearWork"), year}});
        };
        auto subsidiary = [&](const char16_t *parent, const char16_t *code, const char16_t *name, int year) {
            mainDb().insert(moeen, {{lit(u"R_Col"), lit(parent)}, {lit(u"Moeen"), lit(code)}, {lit(u"DescriptionMoeen"), lit(name)},
                                    {lit(u"YearWork"), year}});
        };
        // Inside this lambda `general` is the parent's code and hides the helper of that name
        // above.
        auto detail = [&](const char16_t *general, const char16_t *parent, const char16_t *code, const char16_t *name, int year) {
            mainDb().insert(tafsili, {{lit(u"R_Col"), lit(general)}, {lit(u"R_Moeen"), lit(parent)}, {lit(u"Tafsili"), lit(code)},
                                      {lit(u"DescriptionTafsili"), lit(name)}, {lit(u"YearWork"), year}});
        };
        general(u"201", u"بستانكاران", 1403);
        general(u"101", u"صندوق", 1403);
        general(u"102", u"بانك سال قبل", 1402);
        subsidiary(u"101", u"0002", u"صندوق فرعي", 1403);
        subsidiary(u"101", u"0001", u"صندوق اصلي", 1403);
        subsidiary(u"201", u"0001", u"تامين كنندگان", 1403);
        // Last year's, as an older file kept them: under codes that year's chart lacks.
        fixture::asOlderDataLeftIt(mainDb(), [&] { subsidiary(u"101", u"0003", u"صندوق سال قبل", 1402); });
        detail(u"101", u"0001", u"000002", u"صندوق شعبه دو", 1403);
        detail(u"101", u"0001", u"000001", u"صندوق شعبه يك", 1403);
        detail(u"101", u"0002", u"000009", u"صندوق فرعي نه", 1403);
        // Subsidiary code 0001 exists under both 101 and 201, so a details list that matched on
        // the subsidiary alone would mix 000004 into 101/0001.
        detail(u"201", u"0001", u"000004", u"تامين كننده چهار", 1403);
        // This row has the same parents, 101/0001, as two details of 1403; only its year keeps it
        // out of their list.
        fixture::asOlderDataLeftIt(mainDb(), [&] { detail(u"101", u"0001", u"000005", u"صندوق شعبه سال قبل", 1402); });
        // Floating codes and cost centres are inserted without a YearWork, which is why both
        // years' readers offer the same ones.
        mainDb().insert(lit(u"AccCodeJoze"), {{lit(u"Joze"), lit(u"000007")}, {lit(u"DescriptionJoze"), lit(u"علي")}});
        mainDb().insert(lit(u"AccCodeJoze"), {{lit(u"Joze"), lit(u"000003")}, {lit(u"DescriptionJoze"), lit(u"رضا")}});
        mainDb().insert(lit(u"AccCodeMarkaz"), {{lit(u"Markaz"), lit(u"000002")}, {lit(u"DescriptionMarkaz"), lit(u"سالن")}});
        mainDb().insert(lit(u"AccCodeMarkaz"), {{lit(u"Markaz"), lit(u"000001")}, {lit(u"DescriptionMarkaz"), lit(u"آشپزخانه")}});
    }
};

TEST_F(ChartCodeListsTest, EachListOffersItsYearAndParentInCodeOrder)
{
    const core::ChartCodeLists lists(mainDb(), 1403);
    const struct {
        const char *list;
        // Each query is deferred to the loop below, where a mismatch is reported with the name of
        // its case.
        std::function<core::CodeRows()> read;
        core::CodeRows expected;
    } cases[] = {
        {"generals of the year", [&] { return lists.generals(); }, {{lit(u"101"), lit(u"صندوق")}, {lit(u"201"), lit(u"بستانكاران")}}},
        {"subsidiaries of 101", [&] { return lists.subsidiaries(lit(u"101")); },
         {{lit(u"0001"), lit(u"صندوق اصلي")}, {lit(u"0002"), lit(u"صندوق فرعي")}}},
        {"subsidiaries of 201", [&] { return lists.subsidiaries(lit(u"201")); }, {{lit(u"0001"), lit(u"تامين كنندگان")}}},
        {"details of 101/0001", [&] { return lists.details(lit(u"101"), lit(u"0001")); },
         {{lit(u"000001"), lit(u"صندوق شعبه يك")}, {lit(u"000002"), lit(u"صندوق شعبه دو")}}},
        {"details of 201/0001", [&] { return lists.details(lit(u"201"), lit(u"0001")); }, {{lit(u"000004"), lit(u"تامين كننده چهار")}}},
        {"details of a subsidiary without any", [&] { return lists.details(lit(u"201"), lit(u"0002")); }, {}},
        {"floating codes", [&] { return lists.floatingCodes(); }, {{lit(u"000003"), lit(u"رضا")}, {lit(u"000007"), lit(u"علي")}}},
        {"cost centres", [&] { return lists.centres(); }, {{lit(u"000001"), lit(u"آشپزخانه")}, {lit(u"000002"), lit(u"سالن")}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.read(), c.expected) << c.list;

    // The year before has its own chart; the floating codes and centres are shared.
    const core::ChartCodeLists before(mainDb(), 1402);
    // The outer parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(before.generals(), (core::CodeRows{{lit(u"102"), lit(u"بانك سال قبل")}}));
    // General 101 is not in the chart of 1402, yet its subsidiary is listed: the list goes by the
    // row's own parent code and year and does not ask for a stored parent.
    EXPECT_EQ(before.subsidiaries(lit(u"101")), (core::CodeRows{{lit(u"0003"), lit(u"صندوق سال قبل")}}));
    EXPECT_EQ(before.details(lit(u"101"), lit(u"0001")), (core::CodeRows{{lit(u"000005"), lit(u"صندوق شعبه سال قبل")}}));
    EXPECT_EQ(before.centres(), lists.centres());
}

} // namespace
