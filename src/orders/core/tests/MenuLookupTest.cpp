/*
 * Checks how menu items, categories and contract prices are read for an order. Rows are inserted
 * directly into a test database, a MenuLookup is opened on it, and its answers are compared with
 * those rows. Some tests change the table after the lookup is opened, since its answers must
 * follow what other workstations write meanwhile. Hidden items are the recurring edge case: they
 * stay reachable through item(), but not through the searches and lists a user picks from.
 */
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "orders/core/ContractPrices.h"
#include "orders/core/MenuLookup.h"
#include "orders/core/OrderTotals.h"

#include <algorithm>


using namespace tarvelo;
using namespace tarvelo::orders;

namespace {

class MenuLookupTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main}); }

    // The price follows from the code, so item 3 costs 3000 unless a test updates it. NamayeshMenu
    // is 1 for a hidden item and 0 for a shown one. The barcode is stored in ZamanServ and the
    // shortcut in NameMenu.
    void addItem(qint64 code, const QString &name, const QString &category, qint64 priority = 0, bool hidden = false,
                 const QString &barcode = {}, const QString &shortcut = {})
    {
        mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), code},
                                            {lit(u"NameGhaza"), name},
                                            {lit(u"DasteGhaza"), category},
                                            {lit(u"OlaviyatGhaza"), priority},
                                            {lit(u"NamayeshMenu"), hidden ? 1 : 0},
                                            {lit(u"ZamanServ"), barcode},
                                            {lit(u"NameMenu"), shortcut},
                                            {lit(u"MablaghGhaza"), 1000.0 * code}});
    }
    void addCategory(const QString &name, int priority)
    {
        mainDb().insert(lit(u"Res_tblTypeMenu"), {{lit(u"TypeMenu"), name}, {lit(u"OlaviyatDaste"), priority}});
    }
    void addContract(int number, int customer, bool ended, qint32 item, double price)
    {
        // The contract's header is inserted only for a number not seen before. A further call with
        // the same number adds a line to that contract, and its customer and ended arguments then
        // have no effect.
        if (!mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGharardad WHERE NumGharardad = ?"), {number}).toInt())
            mainDb().insert(lit(u"Res_tblGharardad"),
                            {{lit(u"NumGharardad"), number}, {lit(u"CodeMoshtari"), customer}, {lit(u"chkEndGh"), ended ? 1 : 0}});
        mainDb().insert(lit(u"Res_tblGharardadSub"),
                        {{lit(u"R_Num_Gharardad"), number}, {lit(u"CodeGhaza"), item}, {lit(u"GheymatGhaza"), price}});
    }
};


TEST_F(MenuLookupTest, AnItemAddedAfterOpeningIsFoundByCodeAndBarcode)
{
    addItem(1, lit(u"كباب"), lit(u"غذا"));
    MenuLookup lookup(mainDb());
    EXPECT_EQ(lookup.item(1)->name, lit(u"كباب"));
    // Asking for item 2 before it exists matters: the lookup must not remember the miss, or the
    // same question would fail after the insert below.
    EXPECT_EQ(lookup.item(2), nullptr);
    // Another workstation adds two items while the screen is open.
    addItem(2, lit(u"جوجه"), lit(u"غذا"));
    addItem(3, lit(u"دوغ"), lit(u"نوشيدني"), 0, false, lit(u"6260001"));
    EXPECT_EQ(lookup.item(2)->name, lit(u"جوجه"));
    EXPECT_EQ(lookup.byCodeOrBarcode(lit(u"6260001"))->code, 3);
}

TEST_F(MenuLookupTest, AnExactCodeWinsOverAnotherItemsBarcode)
{
    addItem(12, lit(u"سالاد"), lit(u"غذا"));
    addItem(40, lit(u"نوشابه"), lit(u"نوشيدني"), 0, false, lit(u"12"));
    addItem(41, lit(u"آب"), lit(u"نوشيدني"), 0, false, lit(u"999"));
    addItem(42, lit(u"مخفي"), lit(u"نوشيدني"), 0, true, lit(u"777"));
    MenuLookup lookup(mainDb());
    // Text "12" is both the code of item 12 and the barcode of item 40, and the code is preferred.
    // "999" is no item's code, so the barcode decides and gives item 41.
    EXPECT_EQ(lookup.byCodeOrBarcode(lit(u"12"))->code, 12);
    EXPECT_EQ(lookup.byCodeOrBarcode(lit(u"999"))->code, 41);
    EXPECT_EQ(lookup.byCodeOrBarcode(lit(u"777")), nullptr); // hidden from the menu
    EXPECT_EQ(lookup.byCodeOrBarcode(lit(u"42")), nullptr);
    EXPECT_EQ(lookup.item(42)->name, lit(u"مخفي")); // lines still price hidden items
    EXPECT_EQ(lookup.byCodeOrBarcode(lit(u"5")), nullptr);
}

TEST_F(MenuLookupTest, CategoriesAndTheirItemsInDisplayOrder)
{
    addCategory(lit(u"نوشيدني"), 2);
    addCategory(lit(u"غذا"), 1);
    addCategory(lit(u"دسر's"), 2);
    addItem(1, lit(u"كباب"), lit(u"غذا"), 5);
    addItem(2, lit(u"جوجه"), lit(u"غذا"), 1);
    // With priority 0 this item would head the list if hidden items were not left out.
    addItem(3, lit(u"مخفي"), lit(u"غذا"), 0, true);
    addItem(4, lit(u"بستني"), lit(u"دسر's"), 1);
    MenuLookup lookup(mainDb());
    const auto cats = lookup.categories();
    ASSERT_EQ(cats.size(), 3);
    // Only the first category is checked by name, because the other two share priority 2 and their
    // order is left open.
    EXPECT_EQ(cats[0].name, lit(u"غذا"));
    const auto food = lookup.categoryItems(lit(u"غذا"));
    ASSERT_EQ(food.size(), 2);
    // Lower priority values come first: item 2 has 1 and item 1 has 5, the reverse of their codes
    // and of the order they were inserted in.
    EXPECT_EQ(food[0].code, 2);
    EXPECT_EQ(food[1].code, 1);
    // A name with an apostrophe is a bound value like any other.
    EXPECT_EQ(lookup.categoryItems(lit(u"دسر's")).size(), 1);
    EXPECT_TRUE(lookup.categoryItems(lit(u"")).isEmpty());
}

TEST_F(MenuLookupTest, ShortcutLetters)
{
    addItem(7, lit(u"پيتزا"), lit(u"غذا"), 0, false, {}, lit(u"P"));
    addItem(5, lit(u"پاستا"), lit(u"غذا"), 0, false, {}, lit(u"P"));
    MenuLookup lookup(mainDb());
    // Case does not matter, and two items share the letter. Item 5 wins over item 7 although it
    // was inserted later, so insertion order does not settle the tie.
    EXPECT_EQ(lookup.byShortcut(lit(u"p"))->code, 5);
    EXPECT_EQ(lookup.byShortcut(lit(u"Q")), nullptr);
}

TEST_F(MenuLookupTest, ContractPricesOfRunningContractsOnly)
{
    addContract(1, 17, false, 9, 45000);
    addContract(2, 17, true, 10, 1000);   // ended
    addContract(3, 18, false, 10, 2000);  // another customer
    addContract(4, 17, false, 9, 47000);  // a later contract listing the same item
    const ContractPriceMap prices = loadContractPrices(mainDb(), lit(u"17"));
    // Item 10 must be missing altogether: one of its prices is in an ended contract, the other
    // belongs to customer 18.
    EXPECT_EQ(prices.size(), 1);
    EXPECT_EQ(prices.value(9), 47000); // the newest running contract prices the dish
    // Typed with Persian digits it is the same customer.
    EXPECT_EQ(loadContractPrices(mainDb(), lit(u"۱۷")).value(9), 47000);
    EXPECT_EQ(loadContractPrices(mainDb(), lit(u" 17 ")).value(9), 47000);
    EXPECT_TRUE(loadContractPrices(mainDb(), lit(u"")).isEmpty());
    // Text that is not a customer number gives an empty map rather than an error.
    EXPECT_TRUE(loadContractPrices(mainDb(), lit(u"17'; DROP TABLE x")).isEmpty());
}

// The takeaway form reads its order's dishes at every recalculation: every
// line's current row, not a copy from when the lookup opened.
TEST_F(MenuLookupTest, CurrentRowsOfFortyLinesAreReadAtEachCall)
{
    QVector<qint32> codes;
    for (int c = 1; c <= 40; ++c) {
        addItem(c, lit(u"غذا %1").arg(c), lit(u"غذا"));
        codes << c;
    }
    MenuLookup lookup(mainDb());
    // Changes item 3 from 3000 to 7 after the lookup was opened, so a price kept from opening time
    // would show up as 3000.
    mainDb().update(lit(u"Res_tblGhaza"), {{lit(u"MablaghGhaza"), 7}}, lit(u"CodeGhaza = 3"));
    const MenuSnapshot rows = lookup.currentRows(codes);
    EXPECT_EQ(rows.rows().size(), 40);
    EXPECT_EQ(rows.find(3)->salePrice, 7); // read now, not when the lookup opened
    // No codes means no rows, not the whole menu.
    EXPECT_EQ(lookup.currentRows({}).rows().size(), 0);
    // The recalculation's speed is measured by bench/order_bench.
}

// The name search folds ي/ك onto ی/ک and takes "%" and "_" literally.
TEST_F(MenuLookupTest, NameSearchFoldsLettersAndTakesWildcardsLiterally)
{
    addItem(1, lit(u"کباب کوبیده"), lit(u"غذا"));
    addItem(2, lit(u"كباب برگ"), lit(u"غذا"));
    addItem(3, lit(u"نوشابه 50%"), lit(u"نوشیدنی"));
    addItem(4, lit(u"دوغ"), lit(u"نوشیدنی"));
    const MenuLookup lookup(mainDb());
    // As SQL wildcards, "%" and "_" would each match all four items. Taken literally, "%" is found
    // only in item 3's name and "_" in none.
    struct Case {
        const char *typed;
        QVector<qint32> codes;
    } cases[] = {{"كباب", {1, 2}}, {"کباب", {1, 2}}, {"%", {3}}, {"_", {}}, {"", {1, 2, 3, 4}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        QVector<qint32> found;
        for (const MenuItemRow &m : lookup.visibleItemsByName(QString::fromUtf8(c.typed)))
            found << m.code;
        // Sorted because the test fixes which items are found, not the order they come in.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.codes);
    }
}

} // namespace
