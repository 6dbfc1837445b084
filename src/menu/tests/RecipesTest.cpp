#include "common/calendar/DateCheck.h"
#include "common/core/Reader.h"
#include "common/calendar/CalendarTexts.h"
#include "common/core/AppError.h"
#include "common/testing/Paper.h"
#include "common/report/Engine.h"
#include "common/testing/TestDatabase.h"
#include "menu/core/DailyMenu.h"
#include "menu/core/MenuTexts.h"
#include "menu/core/Recipes.h"
#include "menu/pricelist/PriceLists.h"

using namespace tarvelo;
using namespace tarvelo::menu;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

class RecipesTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        mainDb().insert(s("Res_tblAnbarName"), {{s("AnbarName"), s("انبار مركزي")}});
        warehouseId = mainDb().scalar(s("SELECT IdAnbar FROM Res_tblAnbarName")).toLongLong();
    }
    qint64 line(qint64 item, const QString &code, const QString &name, double qty, const QString &unit = s("كيلو"))
    {
        return mainDb().insert(s("Res_tblGhazaSub"), {{s("R_Ghaza"), item}, {s("CodeMadeh"), code}, {s("NameMadeh"), name},
                                                       {s("MeghdarMadeh"), qty}, {s("VahedMeghdar"), unit},
                                                       {s("NameAnbar"), s("انبار مركزي")}, {s("R_IdAnbar"), warehouseId}},
                               s("IdGhazaSub"));
    }
    QStringList column(const char *sql, const QVariantList &p = {})
    {
        QStringList out;
        for (const auto &r : mainDb().rows(QString::fromUtf8(sql), p))
            out << r.value(0).toString();
        return out;
    }
    RecipeService svc() { return RecipeService(session); }
    qint64 warehouseId = 0;
};

TEST_F(RecipesTest, SaveChecksInOrderAndWritesUnderTheGivenItem)
{
    mainDb().insert(s("Res_tblGhaza"), {{s("CodeGhaza"), 5}, {s("NameGhaza"), s("چلو")}});
    const RecipeLine full{s("12"), s("برنج"), s("0.123456"), s("كيلو"), s("انبار مركزي")};
    struct Case {
        const char *what;
        RecipeLine line;
        QString text;
        RecipeOutcome::Focus focus;
    };
    RecipeLine noQty = full, noCode = full, noStore = full, badStore = full;
    noQty.quantity.clear();
    noQty.goodsCode.clear(); // the quantity is asked for first
    noCode.goodsCode.clear();
    noStore.warehouse.clear();
    badStore.warehouse = s("انبار");
    for (const Case &c : {Case{"quantity", noQty, texts::kQuantityMissing, RecipeOutcome::Focus::Quantity},
                          Case{"code", noCode, texts::kCodeMissing, RecipeOutcome::Focus::Picker},
                          Case{"warehouse", noStore, texts::kWarehouseMissing, RecipeOutcome::Focus::Warehouse},
                          Case{"unknown warehouse", badStore, texts::kWarehouseWrong, RecipeOutcome::Focus::Warehouse}}) {
        const auto out = svc().save(5, 0, c.line);
        ASSERT_FALSE(out.saved()) << c.what;
        EXPECT_EQ(out.refusal->text, c.text) << c.what;
        EXPECT_EQ(out.focus, c.focus) << c.what;
    }
    EXPECT_EQ(mainDb().scalar(s("SELECT COUNT(*) FROM Res_tblGhazaSub")).toInt(), 0);

    const auto added = svc().save(5, 0, full);
    ASSERT_TRUE(added.saved());
    const auto twice = svc().save(5, 0, full); // the same goods twice is allowed
    ASSERT_TRUE(twice.saved());
    EXPECT_NE(added.lineId, twice.lineId);
    const auto rows = svc().lines(5);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_DOUBLE_EQ(rows[0].value(s("MeghdarMadeh")).toDouble(), 0.123456); // stored as typed
    EXPECT_EQ(rows[0].value(s("R_IdAnbar")).toLongLong(), warehouseId);

    // An edit keeps the line under its item.
    RecipeLine changed = full;
    changed.quantity = s("2");
    ASSERT_TRUE(svc().save(99, added.lineId, changed).saved());
    EXPECT_EQ(column("SELECT R_Ghaza FROM Res_tblGhazaSub WHERE IdGhazaSub = ?", {added.lineId}), QStringList{s("5")});

    RecipeLine text = full;
    // Refused in Persian naming the box, never "Type mismatch".
    for (const char *typed : {"abc", "12abc", "0.5.1", "-1"}) {
        text.quantity = s(typed);
        const auto out = svc().save(5, 0, text);
        ASSERT_FALSE(out.saved()) << typed;
        EXPECT_EQ(out.focus, RecipeOutcome::Focus::Quantity) << typed;
    }
    text.quantity = s("abc");
    EXPECT_EQ(svc().save(5, 0, text).refusal->text, reader::texts::notANumber(QStringLiteral("مقدار")));

    // No item has code 6: its line would pass to whichever item takes that code later.
    const auto orphan = svc().save(6, 0, full);
    ASSERT_FALSE(orphan.saved());
    EXPECT_EQ(orphan.refusal->text, texts::kNoRecord);
    EXPECT_TRUE(svc().lines(6).isEmpty());
}

TEST_F(RecipesTest, ReplacementSetsOneQuantityAndTheNewGoodsUnitEverywhere)
{
    mainDb().insert(s("Res_tblKala"), {{s("txtCodeKala"), 20}, {s("txtNameKala"), s("برنج هاشمي")}, {s("cmbVahedAsli"), s("گرم")}});
    line(1, s("12"), s("برنج"), 0.5);
    line(2, s("12"), s("برنج"), 3);
    line(2, s("20"), s("برنج هاشمي"), 1, s("گرم"));
    line(3, s("14"), s("روغن"), 0.1, s("ليتر"));

    struct Refused {
        QString oldCode, newCode, qty, text;
    };
    // A quantity that is not a number would write 0 into every recipe of the goods.
    for (const Refused &r : {Refused{{}, s("20"), s("2"), texts::kReplaceNoOld}, Refused{s("12"), {}, s("2"), texts::kReplaceNoNew},
                             Refused{s("12"), s("20"), {}, texts::kReplaceNoQty},
                             Refused{s("12"), s("20"), s("abc"), reader::texts::notANumber(QStringLiteral("مقدار"))},
                             Refused{s("12"), s("20"), s("2kg"), reader::texts::notANumber(QStringLiteral("مقدار"))},
                             Refused{s("12"), s("20"), s(" . "), reader::texts::notANumber(QStringLiteral("مقدار"))}}) {
        const auto refusal = svc().replaceIngredient(r.oldCode, r.newCode, s("برنج هاشمي"), r.qty);
        ASSERT_TRUE(refusal) << r.qty.toStdString();
        EXPECT_EQ(refusal->text, r.text);
    }
    EXPECT_EQ(column("SELECT MeghdarMadeh FROM Res_tblGhazaSub WHERE CodeMadeh = '12' ORDER BY IdGhazaSub"),
              (QStringList{s("0.5"), s("3")}));

    int changed = -1;
    EXPECT_FALSE(svc().replaceIngredient(s("12"), s("20"), s("برنج هاشمي"), QStringLiteral("۲"), &changed));
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(column("SELECT MeghdarMadeh FROM Res_tblGhazaSub WHERE CodeMadeh = '20' ORDER BY IdGhazaSub"),
              (QStringList{s("2"), s("2"), s("1")}));
    EXPECT_EQ(column("SELECT VahedMeghdar FROM Res_tblGhazaSub WHERE CodeMadeh = '20'"), (QStringList{s("گرم"), s("گرم"), s("گرم")}));
    EXPECT_EQ(column("SELECT COUNT(*) FROM Res_tblGhazaSub WHERE R_Ghaza = 2 AND CodeMadeh = '20'"), QStringList{s("2")});
    EXPECT_EQ(column("SELECT CodeMadeh FROM Res_tblGhazaSub WHERE R_Ghaza = 3"), QStringList{s("14")});

    // Unknown replacement goods keep the lines' unit; a code nobody uses still succeeds.
    EXPECT_FALSE(svc().replaceIngredient(s("14"), s("77"), s("روغن جامد"), s("۰٫۲۵"), &changed));
    EXPECT_EQ(column("SELECT VahedMeghdar FROM Res_tblGhazaSub WHERE R_Ghaza = 3"), QStringList{s("ليتر")});
    EXPECT_EQ(mainDb().scalar(s("SELECT MeghdarMadeh FROM Res_tblGhazaSub WHERE R_Ghaza = 3")).toDouble(), 0.25);
    EXPECT_FALSE(svc().replaceIngredient(s("999"), s("20"), s("x"), s("1"), &changed));
    EXPECT_EQ(changed, 0);
}

TEST_F(RecipesTest, DailyMenuInsertsAndEditsOrSaysWhyNot)
{
    DailyMenuService daily(session);
    EXPECT_EQ(daily.save({{}, {}, s("1403/01/01")}, 0)->text, texts::kChooseFoodFirst);
    EXPECT_EQ(daily.save({s("3"), s("كباب"), {}}, 0)->text, texts::kDateMissing);
    qint64 id = 0;
    ASSERT_FALSE(daily.save({s("3"), s("كباب"), s("1403/01/02")}, 0, &id));
    ASSERT_FALSE(daily.save({s("3"), s("كباب"), s("1403/01/02")}, 0)); // the same item twice on a date
    ASSERT_FALSE(daily.save({s("4"), s("جوجه"), s("1403/01/05")}, id));
    EXPECT_EQ(column("SELECT txtDateGhaza || ' ' || lblCode FROM Res_tblGhazaDate ORDER BY idDateGhaza"),
              (QStringList{s("1403/01/05 4"), s("1403/01/02 3")}));
    EXPECT_THROW(daily.save({s("4"), s("جوجه"), s("1403/01/05")}, id + 100), AppError);

    // Only a real day is stored, and as yyyy/mm/dd.
    for (const char *bad : {"1405/13/40", "1403/12/31", "1403/1", "abc", "1405/0/10"}) {
        const auto r = daily.save({s("3"), s("كباب"), s(bad)}, 0);
        ASSERT_TRUE(r) << bad;
        EXPECT_EQ(r->text, calendar::badDateRefusal(texts::kDate)) << bad;
        EXPECT_TRUE(daily.save({s("3"), s("كباب"), s(bad)}, id)) << bad;
    }
    EXPECT_EQ(mainDb().scalar(s("SELECT COUNT(*) FROM Res_tblGhazaDate")).toInt(), 2);
    ASSERT_FALSE(daily.save({s("3"), s("كباب"), s("1403/2/5")}, id));
    EXPECT_EQ(mainDb().scalar(s("SELECT txtDateGhaza FROM Res_tblGhazaDate WHERE idDateGhaza = ?"), {id}).toString(), s("1403/02/05"));
}

class PriceListTest : public RecipesTest {
protected:
    void item(qint64 code, const QString &name, const QString &cat, double p1, bool hidden = false)
    {
        mainDb().insert(s("Res_tblGhaza"), {{s("CodeGhaza"), code}, {s("NameGhaza"), name}, {s("DasteGhaza"), cat},
                                             {s("MablaghGhaza"), p1}, {s("MablaghGhaza2"), p1 * 2}, {s("txtGhazaMablagh3"), 0},
                                             {s("txtGhazaMablagh4"), 1234567}, {s("NamayeshMenu"), hidden ? 1 : 0}});
    }
    void SetUp() override
    {
        RecipesTest::SetUp();
        session.restaurantName = s("رستوران نمونه");
        item(2, s("كباب"), s("غذاي اصلي"), 250000);
        item(1, s("جوجه"), s("غذاي اصلي"), 200000);
        item(3, s("سوپ"), s("پيش غذا"), 50000);
        item(4, s("كهنه"), s("پيش غذا"), 1, true);
        line(2, s("12"), s("گوشت"), 0.25);
        line(2, s("13"), s("پياز"), 0.05);
    }
};

TEST_F(PriceListTest, ItemsGroupedByCategoryThenCode)
{
    RptMenu layout(session, MenuPrintMode::Items, {});
    const auto doc = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.text(s("lblName")), s("رستوران نمونه"));
    EXPECT_EQ(doc.text(s("Label44")), texts::kMenuTitle);
    EXPECT_EQ(doc.texts(s("Field3")), (QStringList{s("پيش غذا"), s("غذاي اصلي")}));
    EXPECT_EQ(doc.texts(s("Field1")), (QStringList{s("سوپ"), s("جوجه"), s("كباب")}));
    EXPECT_EQ(doc.texts(s("Field2")), (QStringList{s("50,000"), s("200,000"), s("250,000")}));
    EXPECT_TRUE(doc.texts(s("Field4")).isEmpty());
}

TEST_F(PriceListTest, RecipeModeListsOnlyItemsWithLinesAndFollowsTheFilters)
{
    RptMenu layout(session, MenuPrintMode::ItemsWithRecipes, {});
    const auto doc = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(s("Field1")), QStringList{s("كباب")});
    EXPECT_EQ(doc.texts(s("Field4")), (QStringList{s("پياز"), s("گوشت")}));
    EXPECT_EQ(doc.texts(s("Field5")), (QStringList{s("0.05"), s("0.25")}));

    RptMenu filtered(session, MenuPrintMode::Items, {s("کباب"), s("غذاي اصلي")});
    EXPECT_EQ(report::run(filtered).texts(s("Field1")), QStringList{s("كباب")});
    RptMenu other(session, MenuPrintMode::Items, {s("سوپ"), s("غذاي اصلي")});
    EXPECT_TRUE(report::run(other).texts(s("Field1")).isEmpty());
}

TEST_F(PriceListTest, A4ShowsAllFourPrices)
{
    RptMenuA4 layout(session, {});
    const auto doc = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(s("Field8")), (QStringList{s("50,000"), s("200,000"), s("250,000")}));
    EXPECT_EQ(doc.texts(s("Field6")).first(), s("100,000"));
    EXPECT_EQ(doc.texts(s("Field7")).first(), s("0"));
    EXPECT_EQ(doc.texts(s("Field2")).first(), s("1,234,567"));
    EXPECT_EQ(doc.texts(s("Field9")).first(), s("پيش غذا"));
    EXPECT_EQ(doc.text(s("Label45")), texts::kAmount1);
}

} // namespace
