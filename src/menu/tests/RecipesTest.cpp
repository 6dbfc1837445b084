/*
 * Checks recipe lines, the daily menu and the printed price lists against a test database, by
 * calling the services and reports and then reading the tables or the printed fields back.
 * RecipesTest opens the database and seeds a warehouse, goods and categories; PriceListTest builds
 * on it with four priced items and two recipe lines. A service call that succeeds gives back an
 * empty refusal, so EXPECT_FALSE on such a result means the write went through. Edits take a stamp
 * read from the stored row, which is why the stamps are fetched anew beside each call. Most
 * refusals are followed by a query showing that the tables stayed as they were.
 */
#include "common/calendar/DateCheck.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/calendar/CalendarTexts.h"
#include "common/core/AppError.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "common/report/Engine.h"
#include "common/db/References.h"
#include "common/testing/NamedRows.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "menu/core/DailyMenu.h"
#include "menu/core/MenuTexts.h"
#include "menu/core/Recipes.h"
#include "menu/pricelist/PriceLists.h"

using namespace tarvelo;
using namespace tarvelo::menu;

namespace {

// Shared fixture for the recipe and daily menu tests, and the base of the price list tests. The
// helpers write rows straight into the tables, so a test can set up a state without going through
// the service it is checking.
class RecipesTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        // The main database has to be open before the first mainDb() call below.
        open({db::Role::Main});
        mainDb().insert(lit(u"Res_tblAnbarName"), {{lit(u"AnbarName"), lit(u"انبار مركزي")}});
        // One warehouse row has been inserted at this point, so the query needs no WHERE to find
        // its id.
        warehouseId = mainDb().scalar(lit(u"SELECT IdAnbar FROM Res_tblAnbarName")).toLongLong();
        fixture::ensureRows(mainDb(), lit(u"Res_tblKala"), lit(u"txtCodeKala"), {2, 3, 4, 12, 13, 99999});
        fixture::ensureRows(mainDb(), lit(u"Res_tblTypeMenu"), lit(u"TypeMenu"), {lit(u"غذاي اصلي"), lit(u"پيش غذا")});
    }
    // Adds one recipe line directly and returns its IdGhazaSub. The name is stored as given and is
    // not looked up from the goods, so a caller passes a name that fits the code.
    qint64 line(qint64 item, const QString &code, const QString &name, double qty, const QString &unit = lit(u"كيلو"))
    {
        // A line belongs to an item: the item comes first.
        fixture::ensureRows(mainDb(), lit(u"Res_tblGhaza"), lit(u"CodeGhaza"), {item});
        // Covers codes that SetUp does not seed, such as 14 in the replacement test.
        fixture::ensureRows(mainDb(), lit(u"Res_tblKala"), lit(u"txtCodeKala"), {code});
        return mainDb().insert(lit(u"Res_tblGhazaSub"), {{lit(u"R_Ghaza"), item}, {lit(u"CodeMadeh"), code}, {lit(u"NameMadeh"), name},
                                                       {lit(u"MeghdarMadeh"), qty}, {lit(u"VahedMeghdar"), unit},
                                                       {lit(u"NameAnbar"), lit(u"انبار مركزي")}, {lit(u"R_IdAnbar"), warehouseId}},
                               lit(u"IdGhazaSub"));
    }
    // Returns the first column of each row as text, in the order of the query. Numbers are
    // therefore compared in their text form: a stored 0.5 is expected as "0.5" and a whole 3 as
    // "3". A query without ORDER BY suits only results whose order does not matter.
    QStringList column(const char *sql, const QVariantList &p = {})
    {
        QStringList out;
        for (const auto &r : mainDb().rows(QString::fromUtf8(sql), p))
            out << r.value(0).toString();
        return out;
    }
    // Builds a new service for each call, so whatever one call leaves for the next has to come
    // from the database or the session.
    RecipeService svc() { return RecipeService(session); }
    qint64 warehouseId = 0;
};

TEST_F(RecipesTest, SaveChecksInOrderAndWritesUnderTheGivenItem)
{
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"چلو")}});
    const RecipeLine full{lit(u"12"), lit(u"برنج"), lit(u"0.123456"), lit(u"كيلو"), lit(u"انبار مركزي")};
    struct Case {
        const char *what;
        RecipeLine line;
        QString text;
        RecipeOutcome::Focus focus;
    };
    // Each copy differs from the valid line only in what is cleared or changed below, so the
    // refusal can be put down to that field.
    RecipeLine noQty = full, noCode = full, noStore = full, badStore = full;
    noQty.quantity.clear();
    noQty.goodsCode.clear(); // the quantity is asked for first
    noCode.goodsCode.clear();
    noStore.warehouse.clear();
    badStore.warehouse = lit(u"انبار");
    for (const Case &c : {Case{"quantity", noQty, texts::kQuantityMissing, RecipeOutcome::Focus::Quantity},
                          Case{"code", noCode, texts::kCodeMissing, RecipeOutcome::Focus::Picker},
                          Case{"warehouse", noStore, texts::kWarehouseMissing, RecipeOutcome::Focus::Warehouse},
                          Case{"unknown warehouse", badStore, texts::kWarehouseWrong, RecipeOutcome::Focus::Warehouse}}) {
        const auto out = svc().insert(5, svc().itemStampOf(5), c.line);
        ASSERT_FALSE(out.saved()) << c.what;
        EXPECT_EQ(out.refusal->text, c.text) << c.what;
        EXPECT_EQ(out.focus, c.focus) << c.what;
    }
    // The four refused inserts must have left no line behind; the row count of 2 further down
    // relies on this too.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhazaSub")).toInt(), 0);

    const auto added = svc().insert(5, svc().itemStampOf(5), full);
    ASSERT_TRUE(added.saved());
    const auto twice = svc().insert(5, svc().itemStampOf(5), full); // the same goods twice is allowed
    ASSERT_TRUE(twice.saved());
    EXPECT_NE(added.lineId, twice.lineId);
    const auto rows = svc().lines(5);
    // Stops the test here if the count is off, since rows[0] is read next. Both lines hold the
    // same values, so it does not matter which of them comes first.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_DOUBLE_EQ(rows[0].value(lit(u"MeghdarMadeh")).toDouble(), 0.123456); // stored as typed
    EXPECT_EQ(rows[0].value(lit(u"R_IdAnbar")).toLongLong(), warehouseId);

    // An edit keeps the line under its item.
    RecipeLine changed = full;
    changed.quantity = lit(u"2");
    // Both stamps are read before update runs, so they match the stored item and line and the edit
    // is not taken for an outdated one.
    ASSERT_TRUE(svc().update(5, svc().itemStampOf(5), added.lineId, changed, svc().stampOf(added.lineId)).saved());
    EXPECT_EQ(column("SELECT R_Ghaza FROM Res_tblGhazaSub WHERE IdGhazaSub = ?", {added.lineId}), QStringList{lit(u"5")});

    RecipeLine text = full;
    // Refused in Persian naming the box, never "Type mismatch".
    for (const char *typed : {"abc", "12abc", "0.5.1", "-1"}) {
        text.quantity = QString::fromUtf8(typed);
        const auto out = svc().insert(5, svc().itemStampOf(5), text);
        ASSERT_FALSE(out.saved()) << typed;
        EXPECT_EQ(out.focus, RecipeOutcome::Focus::Quantity) << typed;
    }
    text.quantity = lit(u"abc");
    // The name of the box is spelled out here instead of coming from a constant, so a changed word
    // in the message fails the test.
    EXPECT_EQ(svc().insert(5, svc().itemStampOf(5), text).refusal->text, reader::texts::notANumber(QStringLiteral("مقدار")));

    // No item has code 6: its line would pass to whichever item takes that code later.
    const auto orphan = svc().insert(6, svc().itemStampOf(6), full);
    ASSERT_FALSE(orphan.saved());
    EXPECT_EQ(orphan.refusal->text, texts::kNoRecord);
    EXPECT_TRUE(svc().lines(6).isEmpty());
}

// A barcode read into a recipe's quantity was stored as 6.26 billion grams a
// portion: a line's quantity and a replacement's take at most the largest
// recipe quantity, the largest itself taken.
TEST_F(RecipesTest, ARecipeQuantityTakesAtMostTheLargest)
{
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"چلو")}});
    // Gives replaceIngredient a line of goods 12 to work on in the loop below.
    line(5, lit(u"12"), lit(u"برنج"), 0.5);
    const double largest = figures::largest(figures::Kind::RecipeQuantity);
    const QString above = reader::texts::above(texts::kQuantity, largest);
    // The box and the service read the places and the bound the kind declares.
    const reader::Field box = recipeQuantityField(texts::kQuantity);
    EXPECT_EQ(box.decimals, figures::info(figures::Kind::RecipeQuantity).decimals);
    EXPECT_EQ(box.most, largest);
    // The cases lie close to the bound on purpose: 99999.001 is over by a thousandth and 99999 is
    // the bound itself. The accepted value comes last, so the final query sees what its two writes
    // did.
    const struct {
        const char *typed;
        bool taken;
    } cases[] = {{"100000", false}, {"99999.001", false}, {"6260100012345", false}, {"-100000", false}, {"99999", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const RecipeLine l{lit(u"12"), lit(u"برنج"), QString::fromLatin1(c.typed), lit(u"كيلو"), lit(u"انبار مركزي")};
        const RecipeOutcome out = svc().insert(5, svc().itemStampOf(5), l);
        // Replaces goods 12 with itself, so the quantity is what changes and both entry points are
        // tried with the same typed text.
        const auto swap = svc().replaceIngredient(lit(u"12"), lit(u"12"), lit(u"برنج"), QString::fromLatin1(c.typed));
        if (c.taken) {
            EXPECT_TRUE(out.saved());
            EXPECT_FALSE(swap);
            continue;
        }
        ASSERT_FALSE(out.saved());
        EXPECT_EQ(out.focus, RecipeOutcome::Focus::Quantity);
        // For a negative quantity the insert is checked by its focus alone, while the replacement
        // below is expected to answer with the same "above" text as for the large ones.
        if (c.typed[0] != '-')
            EXPECT_EQ(out.refusal->text, above);
        ASSERT_TRUE(swap);
        EXPECT_EQ(swap->text, above);
    }
    // Two lines are expected: the 0.5 line from the start, raised to 99999 by the last
    // replacement, and the one line inserted with 99999. A refused insert that had stored its line
    // would show up as an extra row.
    EXPECT_EQ(column("SELECT MeghdarMadeh FROM Res_tblGhazaSub ORDER BY IdGhazaSub"), (QStringList{lit(u"99999"), lit(u"99999")}));
}

TEST_F(RecipesTest, ReplacementSetsOneQuantityAndTheNewGoodsUnitEverywhere)
{
    // Goods 20 goes in with its unit before line() asks for that code, because the replacement is
    // expected to take the unit from this register row.
    mainDb().insert(lit(u"Res_tblKala"), {{lit(u"txtCodeKala"), 20}, {lit(u"txtNameKala"), lit(u"برنج هاشمي")}, {lit(u"cmbVahedAsli"), lit(u"گرم")}});
    line(1, lit(u"12"), lit(u"برنج"), 0.5);
    line(2, lit(u"12"), lit(u"برنج"), 3);
    // Item 2 already holds goods 20 beside goods 12, so the replacement will leave it with two
    // lines of the same goods.
    line(2, lit(u"20"), lit(u"برنج هاشمي"), 1, lit(u"گرم"));
    line(3, lit(u"14"), lit(u"روغن"), 0.1, lit(u"ليتر"));

    struct Refused {
        QString oldCode, newCode, qty, text;
    };
    // A quantity that is not a number would write 0 into every recipe of the goods.
    for (const Refused &r : {Refused{{}, lit(u"20"), lit(u"2"), texts::kReplaceNoOld}, Refused{lit(u"12"), {}, lit(u"2"), texts::kReplaceNoNew},
                             Refused{lit(u"12"), lit(u"20"), {}, texts::kReplaceNoQty},
                             Refused{lit(u"12"), lit(u"20"), lit(u"abc"), reader::texts::notANumber(QStringLiteral("مقدار"))},
                             Refused{lit(u"12"), lit(u"20"), lit(u"2kg"), reader::texts::notANumber(QStringLiteral("مقدار"))},
                             Refused{lit(u"12"), lit(u"20"), lit(u" . "), reader::texts::notANumber(QStringLiteral("مقدار"))}}) {
        // The count argument is optional and is left out here; the cases run from missing fields
        // to texts that are not a whole number text, such as "2kg" or a lone point.
        const auto refusal = svc().replaceIngredient(r.oldCode, r.newCode, lit(u"برنج هاشمي"), r.qty);
        ASSERT_TRUE(refusal) << r.qty.toStdString();
        EXPECT_EQ(refusal->text, r.text);
    }
    EXPECT_EQ(column("SELECT MeghdarMadeh FROM Res_tblGhazaSub WHERE CodeMadeh = '12' ORDER BY IdGhazaSub"),
              (QStringList{lit(u"0.5"), lit(u"3")}));

    // Starts at a value no count can have, so the 2 expected below must have been written by the
    // call.
    int changed = -1;
    // The quantity is typed as a Persian digit and has to be read as 2.
    EXPECT_FALSE(svc().replaceIngredient(lit(u"12"), lit(u"20"), lit(u"برنج هاشمي"), QStringLiteral("۲"), &changed));
    EXPECT_EQ(changed, 2);
    // In order of id: the lines of items 1 and 2 that held goods 12 at 0.5 and 3 are now goods 20
    // at 2, while the line that was goods 20 from the start keeps its 1. That is also why the
    // count is 2 and not 3.
    EXPECT_EQ(column("SELECT MeghdarMadeh FROM Res_tblGhazaSub WHERE CodeMadeh = '20' ORDER BY IdGhazaSub"),
              (QStringList{lit(u"2"), lit(u"2"), lit(u"1")}));
    EXPECT_EQ(column("SELECT VahedMeghdar FROM Res_tblGhazaSub WHERE CodeMadeh = '20'"), (QStringList{lit(u"گرم"), lit(u"گرم"), lit(u"گرم")}));
    // The two lines of goods 20 in item 2 stay separate; they are not merged into one.
    EXPECT_EQ(column("SELECT COUNT(*) FROM Res_tblGhazaSub WHERE R_Ghaza = 2 AND CodeMadeh = '20'"), QStringList{lit(u"2")});
    EXPECT_EQ(column("SELECT CodeMadeh FROM Res_tblGhazaSub WHERE R_Ghaza = 3"), QStringList{lit(u"14")});

    // Goods the register does not hold (deleted on another workstation since
    // it was picked) is refused naming it, and no line changes.
    const auto unknown = svc().replaceIngredient(lit(u"14"), lit(u"77"), lit(u"روغن جامد"), lit(u"۰٫۲۵"), &changed);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->text, db::goneText(texts::kGoodsCode, lit(u"77")));
    EXPECT_TRUE(unknown->listsChanged);
    EXPECT_EQ(column("SELECT CodeMadeh FROM Res_tblGhazaSub WHERE R_Ghaza = 3"), QStringList{lit(u"14")});
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MeghdarMadeh FROM Res_tblGhazaSub WHERE R_Ghaza = 3")).toDouble(), 0.1);
    // An old code that no recipe uses is not a refusal: the call succeeds and reports 0 changed
    // lines.
    EXPECT_FALSE(svc().replaceIngredient(lit(u"999"), lit(u"20"), lit(u"x"), lit(u"1"), &changed));
    EXPECT_EQ(changed, 0);
}

TEST_F(RecipesTest, DailyMenuInsertsAndEditsOrSaysWhyNot)
{
    DailyMenuService daily(session);
    EXPECT_EQ(daily.insert({{}, {}, lit(u"1403/01/01")})->text, texts::kChooseFoodFirst);
    EXPECT_EQ(daily.insert({lit(u"3"), lit(u"كباب"), {}})->text, texts::kDateMissing);
    qint64 id = 0;
    // Keeps the id of the first row; the edits below all aim at it and leave the second row alone.
    ASSERT_FALSE(daily.insert({lit(u"3"), lit(u"كباب"), lit(u"1403/01/02")}, &id));
    ASSERT_FALSE(daily.insert({lit(u"3"), lit(u"كباب"), lit(u"1403/01/02")})); // the same item twice on a date
    ASSERT_FALSE(daily.update({lit(u"4"), lit(u"جوجه"), lit(u"1403/01/05")}, id, daily.stampOf(id)));
    // The first row was moved to the 5th with code 4, while its twin still has the 2nd and code 3,
    // so the edit went by id and not by date and code.
    EXPECT_EQ(column("SELECT txtDateGhaza || ' ' || lblCode FROM Res_tblGhazaDate ORDER BY idDateGhaza"),
              (QStringList{lit(u"1403/01/05 4"), lit(u"1403/01/02 3")}));
    // A row that does not exist is raised as an AppError, unlike wrong input, which comes back as
    // a refusal.
    EXPECT_THROW(daily.update({lit(u"4"), lit(u"جوجه"), lit(u"1403/01/05")}, id + 100, daily.stampOf(id + 100)), AppError);

    // Only a real day is stored, and as yyyy/mm/dd.
    for (const char *bad : {"1405/13/40", "1403/12/31", "1403/1", "abc", "1405/0/10"}) {
        const auto r = daily.insert({lit(u"3"), lit(u"كباب"), QString::fromUtf8(bad)});
        ASSERT_TRUE(r) << bad;
        EXPECT_EQ(r->text, calendar::badDateRefusal(texts::kServeDate)) << bad << " " << r->text.toStdString();
        EXPECT_TRUE(daily.update({lit(u"3"), lit(u"كباب"), QString::fromUtf8(bad)}, id, daily.stampOf(id))) << bad;
    }
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhazaDate")).toInt(), 2);
    // Short month and day are accepted and padded: 1403/2/5 is stored as 1403/02/05.
    ASSERT_FALSE(daily.update({lit(u"3"), lit(u"كباب"), lit(u"1403/2/5")}, id, daily.stampOf(id)));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtDateGhaza FROM Res_tblGhazaDate WHERE idDateGhaza = ?"), {id}).toString(), lit(u"1403/02/05"));
}

// Mixes Persian and Latin words, so the printed heading has to hold text of both directions.
const QString kRestaurant = QStringLiteral("رستوران سنتي Golden Saffron باغ فيروزه ايراني");

// Adds priced items to the base fixture. Deriving from RecipesTest reuses its SetUp and helpers
// without running its tests a second time.
class PriceListTest : public RecipesTest {
protected:
    // Stores an item whose four prices differ, so a report field bound to the wrong column is
    // noticed: p1, twice p1, 0 and 1234567.
    void item(qint64 code, const QString &name, const QString &cat, double p1, bool hidden = false)
    {
        mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), code}, {lit(u"NameGhaza"), name}, {lit(u"DasteGhaza"), cat},
                                             {lit(u"MablaghGhaza"), p1}, {lit(u"MablaghGhaza2"), p1 * 2}, {lit(u"txtGhazaMablagh3"), 0},
                                             {lit(u"txtGhazaMablagh4"), 1234567}, {lit(u"NamayeshMenu"), hidden ? 1 : 0}});
    }
    void SetUp() override
    {
        // Must come first, as it opens the database that item() and line() write to.
        RecipesTest::SetUp();
        // The name as a restaurant is really called, with its logo in the data folder.
        session.restaurantName = kRestaurant;
        // Code 2 is inserted before code 1, so a list sorted by code cannot be mistaken for one in
        // order of insertion.
        item(2, lit(u"كباب"), lit(u"غذاي اصلي"), 250000);
        item(1, lit(u"جوجه"), lit(u"غذاي اصلي"), 200000);
        item(3, lit(u"سوپ"), lit(u"پيش غذا"), 50000);
        // A hidden item; the printed lists below are expected to leave it out.
        item(4, lit(u"كهنه"), lit(u"پيش غذا"), 1, true);
        line(2, lit(u"12"), lit(u"گوشت"), 0.25);
        line(2, lit(u"13"), lit(u"پياز"), 0.05);
    }
};

TEST_F(PriceListTest, ItemsGroupedByCategoryThenCode)
{
    RptMenu layout(session, MenuPrintMode::Items, {});
    const auto doc = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.text(lit(u"lblName")), kRestaurant);
    // The logo prints, beside the name and over none of its words.
    ASSERT_NE(doc.item(lit(u"imgArm")), nullptr);
    EXPECT_EQ(doc.text(lit(u"Label44")), texts::kMenuTitle);
    EXPECT_EQ(doc.texts(lit(u"Field3")), (QStringList{lit(u"پيش غذا"), lit(u"غذاي اصلي")}));
    // The soup has code 3 yet prints before codes 1 and 2, because the category is sorted ahead of
    // the code.
    EXPECT_EQ(doc.texts(lit(u"Field1")), (QStringList{lit(u"سوپ"), lit(u"جوجه"), lit(u"كباب")}));
    EXPECT_EQ(doc.texts(lit(u"Field2")), (QStringList{lit(u"50,000"), lit(u"200,000"), lit(u"250,000")}));
    EXPECT_TRUE(doc.texts(lit(u"Field4")).isEmpty());
}

TEST_F(PriceListTest, RecipeModeListsOnlyItemsWithLinesAndFollowsTheFilters)
{
    RptMenu layout(session, MenuPrintMode::ItemsWithRecipes, {});
    const auto doc = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(lit(u"Field1")), QStringList{lit(u"كباب")});
    // The onion line was inserted second and has the higher goods code, yet it is expected first.
    EXPECT_EQ(doc.texts(lit(u"Field4")), (QStringList{lit(u"پياز"), lit(u"گوشت")}));
    EXPECT_EQ(doc.texts(lit(u"Field5")), (QStringList{lit(u"0.05"), lit(u"0.25")}));

    // The filter is written with the Persian kaf and the stored name with the Arabic one; they
    // still have to match.
    RptMenu filtered(session, MenuPrintMode::Items, {lit(u"کباب"), lit(u"غذاي اصلي")});
    EXPECT_EQ(report::run(filtered).texts(lit(u"Field1")), QStringList{lit(u"كباب")});
    // The soup exists but belongs to the other category, so the name and category filters must
    // both hold for an item to print.
    RptMenu other(session, MenuPrintMode::Items, {lit(u"سوپ"), lit(u"غذاي اصلي")});
    EXPECT_TRUE(report::run(other).texts(lit(u"Field1")).isEmpty());
}

// Every price list with each of its four prices and a recipe's quantity as
// long as they are stored: every figure whole, a blank from its neighbour.
TEST_F(PriceListTest, EveryPriceListHoldsTheLongestPricesWhole)
{
    using figures::Kind;
    const double price = figures::longestValue(Kind::Price);
    // There is no WHERE, so every item gets the longest price in all four columns.
    mainDb().exec(lit(u"UPDATE Res_tblGhaza SET MablaghGhaza = ?, MablaghGhaza2 = ?, txtGhazaMablagh3 = ?, txtGhazaMablagh4 = ?"),
                  {price, price, price, price});
    mainDb().exec(lit(u"UPDATE Res_tblGhazaSub SET MeghdarMadeh = ?"), {figures::longestValue(Kind::RecipeQuantity)});
    // Every text as long as its column takes: the dishes, their categories
    // and units, the materials; the restaurant's name.
    for (const QString &table : {lit(u"Res_tblGhaza"), lit(u"Res_tblGhazaSub")})
        for (const db::Column &c : db::SchemaRegistry::instance().table(db::Role::Main, table)->columns)
            if (c.type == db::ColumnType::Text && (c.name.startsWith(lit(u"Name")) || c.name.startsWith(lit(u"Daste")) || c.name.startsWith(lit(u"Vahed"))
                                                   || c.name.startsWith(lit(u"Desc"))))
                fixture::wordsAtTheirLongest(mainDb(), table, {c.name});
    session.restaurantName = fields::longestWords(255);
    RptMenu items(session, MenuPrintMode::Items, {});
    RptMenu recipes(session, MenuPrintMode::ItemsWithRecipes, {});
    RptMenuA4 sheet(session, {});
    // The list type is written out because the layouts are of different classes and are handled
    // through their common base.
    for (report::Report *layout : std::initializer_list<report::Report *>{&items, &recipes, &sheet}) {
        const report::Document doc = report::run(*layout);
        tarvelo::fixture::expectFiguresWholeOnPaper(doc);
        EXPECT_TRUE(tarvelo::fixture::printsFigure(doc, figures::longestText(Kind::Price)));
    }
}

TEST_F(PriceListTest, A4ShowsAllFourPrices)
{
    RptMenuA4 layout(session, {});
    const auto doc = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(lit(u"Field8")), (QStringList{lit(u"50,000"), lit(u"200,000"), lit(u"250,000")}));
    // The soup prints first, and its second price is twice 50,000.
    EXPECT_EQ(doc.texts(lit(u"Field6")).first(), lit(u"100,000"));
    // A price of zero is printed as "0" and not left blank.
    EXPECT_EQ(doc.texts(lit(u"Field7")).first(), lit(u"0"));
    EXPECT_EQ(doc.texts(lit(u"Field2")).first(), lit(u"1,234,567"));
    EXPECT_EQ(doc.texts(lit(u"Field9")).first(), lit(u"پيش غذا"));
    EXPECT_EQ(doc.text(lit(u"Label45")), texts::kAmount1);
}

} // namespace
