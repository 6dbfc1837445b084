/*
 * Tests MenuService and RecipeService against a test database without a form: numbering, refusals,
 * recipe links, access levels, lists and number limits. Inserts and updates return an outcome that
 * is either saved or carries a refusal, item deletion returns a refusal or nothing, and too low an
 * access level throws UserRefusal. Updates and deletes also take a stamp of the row as the caller
 * last saw it. The Editor value chooses between two sets of rules: Register gives out the code
 * itself and writes the cost price, while Older stores the typed code and leaves the cost price
 * alone.
 */
#include "common/core/AppSettings.h"
#include "common/core/Figures.h"
#include "common/db/WholeNumbers.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "menu/core/MenuItems.h"
#include "menu/core/MenuTexts.h"
#include "menu/core/Recipes.h"

#include <cmath>
#include <functional>

using namespace tarvelo;
using namespace tarvelo::menu;

namespace {

class MenuItemsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main}); }

    // Writes the row past the service's checks and returns IdGhaza, not the code. NamayeshMenu
    // holds 1 for a hidden item and 0 for a listed one, so the flag goes in without being turned
    // round.
    qint64 addRow(qint64 code, const QString &name, const QString &category, qint64 priority = 0, bool hidden = false,
                  const QString &shortcut = {})
    {
        return mainDb().insert(lit(u"Res_tblGhaza"),
                               {{lit(u"CodeGhaza"), code}, {lit(u"NameGhaza"), name}, {lit(u"DasteGhaza"), category},
                                {lit(u"OlaviyatGhaza"), priority}, {lit(u"NamayeshMenu"), hidden ? 1 : 0}, {lit(u"NameMenu"), shortcut}},
                               lit(u"IdGhaza"));
    }
    // Lines hang on the item's code, not on the id from addRow. The goods code doubles as the
    // goods name, which is enough for tests that count the lines.
    void recipeLine(qint64 itemCode, const QString &goods)
    {
        mainDb().insert(lit(u"Res_tblGhazaSub"), {{lit(u"R_Ghaza"), itemCode}, {lit(u"CodeMadeh"), goods}, {lit(u"NameMadeh"), goods},
                                                {lit(u"MeghdarMadeh"), 1.0}});
    }
    // Holds the least the register accepts, a name and a category. The other fields keep their
    // defaults, so a test sets just the field it is about.
    MenuItem item(const QString &name, const QString &category = lit(u"پيش غذا"))
    {
        MenuItem m;
        m.name = name;
        m.category = category;
        return m;
    }
    int count(const char *sql, const QVariantList &p = {}) { return mainDb().scalar(QString::fromUtf8(sql), p).toInt(); }
    // Each call builds a new service, so no step can lean on something a service object remembered
    // from the step before.
    MenuService svc() { return MenuService(session); }
};

TEST_F(MenuItemsTest, NewItemsTakeCodeAndPriorityInsideTheSave)
{
    // Empty table: code 1 and priority 1.
    auto first = svc().insert(item(lit(u"سوپ")), Editor::Register);
    ASSERT_TRUE(first.saved());
    EXPECT_EQ(first.code, 1);
    EXPECT_EQ(first.priority, 1);

    // Codes run over the whole table, priorities per category.
    addRow(41, lit(u"كباب"), lit(u"غذاي اصلي"), 5);
    // The larger priority sits on the smaller code. The next code is 41 + 1 = 42 and the next
    // priority 9 + 1 = 10, so reading both from one row would give a wrong number.
    addRow(7, lit(u"جوجه"), lit(u"غذاي اصلي"), 9);
    auto next = svc().insert(item(lit(u"برگ"), lit(u"غذاي اصلي")), Editor::Register);
    ASSERT_TRUE(next.saved());
    EXPECT_EQ(next.code, 42);
    EXPECT_EQ(next.priority, 10);
    // The proposals already count the item just saved with code 42 and priority 10, hence 43 and
    // 11.
    EXPECT_EQ(svc().proposeCode(), 43);
    EXPECT_EQ(svc().nextPriority(lit(u"غذاي اصلي")), 11);

    // A code shown earlier (two workstations pressed New together) is not what is stored.
    MenuItem stale = item(lit(u"ماست"));
    // This code was stored with the item before. The register passes over it and takes 43, and the
    // count shows that 42 still belongs to one row.
    stale.code = 42;
    auto third = svc().insert(stale, Editor::Register);
    ASSERT_TRUE(third.saved());
    EXPECT_EQ(third.code, 43);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblGhaza WHERE CodeGhaza = 42"), 1);
}

TEST_F(MenuItemsTest, TheDatabaseRefusesASecondRowWithACodeInUse)
{
    addRow(5, lit(u"سالاد"), lit(u"پيش غذا"));
    // The direct insert shows that the table itself refuses the code, without help from the
    // service. Below, the service meets the same clash and answers with a text and the box to
    // focus instead of an exception.
    EXPECT_THROW(addRow(5, lit(u"دوغ"), lit(u"نوشيدني")), db::DbError);

    // The older editor takes a typed code and reports the refusal, writing nothing.
    MenuItem typed = item(lit(u"دوغ"));
    typed.code = 5;
    auto out = svc().insert(typed, Editor::Older);
    ASSERT_FALSE(out.saved());
    EXPECT_EQ(out.refusal->text, texts::kDuplicateCode);
    EXPECT_EQ(out.refusal->focus, Refusal::Field::Code);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblGhaza"), 1);
}

TEST_F(MenuItemsTest, SaveRefusals)
{
    // The owner of the letter C, which one of the cases tries to take. Its name has to appear in
    // that refusal, so the user learns which item holds the letter.
    addRow(1, lit(u"چاي"), lit(u"نوشيدني"), 1, false, lit(u"C"));
    struct Case {
        const char *what;
        MenuItem m;
        qint64 edited;
        Editor editor;
        QString text;
    };
    // Each of these items breaks a single rule and is otherwise acceptable, so the refusal can
    // come from that rule alone.
    MenuItem noName = item({});
    MenuItem taken = item(lit(u"قهوه"));
    taken.shortcut = lit(u"C");
    MenuItem bought = item(lit(u"نوشابه"));
    bought.bought = true;
    MenuItem noCode = item(lit(u"آب"));
    const QVector<Case> cases{
        {"name missing", noName, 0, Editor::Register, texts::kNameMissing},
        {"letter of another item", taken, 0, Editor::Register, texts::kShortcutUsedA + lit(u"چاي") + texts::kShortcutUsedB},
        {"bought without goods", bought, 0, Editor::Register, texts::kBoughtWithoutGoods},
        {"older editor without code", noCode, 0, Editor::Older, texts::kMenuCodeMissing},
    };
    for (const auto &c : cases) {
        auto out = (c.edited ? svc().update(c.m, c.edited, c.editor, svc().stampOf(c.edited)) : svc().insert(c.m, c.editor));
        ASSERT_FALSE(out.saved()) << c.what;
        EXPECT_EQ(out.refusal->text, c.text) << c.what;
    }
    // Just the row added at the start: a refused save must not leave a half-written item.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblGhaza"), 1);
}

TEST_F(MenuItemsTest, EditKeepsOwnLetterRewritesOnlyTheEditedRowAndKeepsCostPriceForTheOlderEditor)
{
    const qint64 a = addRow(1, lit(u"چاي"), lit(u"نوشيدني"), 1, false, lit(u"C"));
    const qint64 b = addRow(2, lit(u"قهوه"), lit(u"نوشيدني"), 2, false, lit(u"K"));
    // Set directly in the table so that a kept 900 can be told from the 1 handed to the save
    // below.
    mainDb().exec(lit(u"UPDATE Res_tblGhaza SET CurTamam = 900 WHERE IdGhaza = ?"), {a});

    // Starts from the stored row, so that it differs from it only in the fields changed here. The
    // quotation marks in the new name would upset a statement that had the name pasted into it.
    MenuItem edited = *svc().load(a);
    edited.name = lit(u"چاي \"سبز\"");
    edited.costPrice = 1;
    edited.bought = false;
    edited.goodsCode = 77; // unticked: stored as 0
    edited.whereSold = 0;  // empty list: stored as 3
    // The item still carries its own letter C. The search for another owner has to leave out the
    // edited row, or no item with a letter could be saved again.
    auto ok = svc().update(edited, a, Editor::Older, svc().stampOf(a));
    ASSERT_TRUE(ok.saved());
    auto back = *svc().load(a);
    EXPECT_EQ(back.name, lit(u"چاي \"سبز\""));
    EXPECT_EQ(back.shortcut, lit(u"C"));
    EXPECT_EQ(back.goodsCode, 0);
    EXPECT_EQ(back.whereSold, 3);
    EXPECT_EQ(back.costPrice, 900); // the older editor leaves the cost price alone
    // The neighbouring row must be as it was: the update is bound to one id.
    EXPECT_EQ(svc().load(b)->name, lit(u"قهوه"));

    // K belongs to the second item, so this time the same check does refuse, and it names that
    // owner.
    edited.shortcut = lit(u"K");
    auto refused = svc().update(edited, a, Editor::Register, svc().stampOf(a));
    ASSERT_FALSE(refused.saved());
    EXPECT_EQ(refused.refusal->text, texts::kShortcutUsedA + lit(u"قهوه") + texts::kShortcutUsedB);

    // The register writes the cost price and keeps the stored code.
    edited.shortcut.clear();
    // The letter refused above is removed first, or this save would fail because of it. The 99 is
    // handed in to be ignored: the row keeps code 1.
    edited.code = 99;
    edited.costPrice = 1250;
    ASSERT_TRUE(svc().update(edited, a, Editor::Register, svc().stampOf(a)).saved());
    EXPECT_EQ(svc().load(a)->code, 1);
    EXPECT_EQ(svc().load(a)->costPrice, 1250);
}

TEST_F(MenuItemsTest, ARecipeFollowsItsItem)
{
    const qint64 a = addRow(3, lit(u"كباب"), lit(u"غذاي اصلي"));
    recipeLine(3, lit(u"12"));
    recipeLine(3, lit(u"14"));

    // A changed code in the older editor takes the recipe along.
    MenuItem m = *svc().load(a);
    // Both lines must move from 3 to 30. One left under 3 would turn up in the recipe of a later
    // item given that code.
    m.code = 30;
    ASSERT_TRUE(svc().update(m, a, Editor::Older, svc().stampOf(a)).saved());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblGhazaSub WHERE R_Ghaza = 30"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblGhazaSub WHERE R_Ghaza = 3"), 0);

    // Deleting the item deletes its lines, so a later item with the code starts empty.
    const qint64 kept = mainDb().scalar(lit(u"SELECT MIN(IdGhazaSub) FROM Res_tblGhazaSub")).toLongLong();
    // Taken before the delete, like the line id above, to play a panel opened while the item still
    // existed.
    const db::Loaded shownItem = RecipeService(session).itemStampOf(30);
    EXPECT_FALSE(svc().remove(a, svc().stampOf(a)));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblGhaza"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblGhazaSub"), 0);
    // A panel still showing the deleted item can neither add nor change its lines.
    mainDb().insert(lit(u"Res_tblAnbarName"), {{lit(u"AnbarName"), lit(u"انبار مركزي")}});
    // The line is complete and its store exists, so the missing item is the one ground left for a
    // refusal.
    const RecipeLine late{lit(u"12"), lit(u"برنج"), lit(u"1"), lit(u"كيلو"), lit(u"انبار مركزي")};
    // A line id of 0 means adding a line, the remembered id means changing one. Either write, if
    // it went through, would leave a line under code 30 for the next item with that code.
    for (const qint64 lineId : {qint64(0), kept}) {
        const RecipeOutcome out = (lineId ? RecipeService(session).update(30, shownItem, lineId, late, RecipeService(session).stampOf(lineId))
                                          : RecipeService(session).insert(30, shownItem, late));
        ASSERT_FALSE(out.saved()) << lineId;
        EXPECT_EQ(out.refusal->text, texts::kNoRecord);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblGhazaSub"), 0);
    // Code 30 is given out a second time, and the new item must not find the old recipe.
    MenuItem again = item(lit(u"جديد"));
    again.code = 30;
    ASSERT_TRUE(svc().insert(again, Editor::Older).saved());
    EXPECT_TRUE(RecipeService(session).lines(30).isEmpty());
}

TEST_F(MenuItemsTest, DeleteIsRefusedWhileOrderOrHallMenuLinesUseTheItem)
{
    // The hall menu lines belong to the hall area; a stand-in table is enough here.
    if (!mainDb().tableExists(lit(u"Tal_MenuSub")))
        mainDb().exec(lit(u"CREATE TABLE Tal_MenuSub (CodeGhaza INTEGER)"));
    struct Case {
        const char *table;
        const char *column;
        QString text;
    };
    for (const Case &c : {Case{"Res_tblSefareshSub", "R_CodeGhaza", texts::kUsedInOrders},
                          Case{"Tal_MenuSub", "CodeGhaza", texts::kUsedInHallMenu}}) {
        // Both tables are emptied in each round, so code 8 is free again and the expected counts
        // of 1 are exact.
        mainDb().exec(lit(u"DELETE FROM Res_tblGhaza"));
        mainDb().exec(lit(u"DELETE FROM Res_tblGhazaSub"));
        const qint64 a = addRow(8, lit(u"پيتزا"), lit(u"فست فود"));
        recipeLine(8, lit(u"12"));
        // A single line that refers to code 8 is enough to block the delete. The two tables name
        // the column differently, so the column is part of the case.
        mainDb().exec(lit(u"INSERT INTO %1 (%2) VALUES (8)").arg(QString::fromLatin1(c.table), QString::fromLatin1(c.column)));
        auto refusal = svc().remove(a, svc().stampOf(a));
        ASSERT_TRUE(refusal) << c.table;
        EXPECT_EQ(refusal->text, c.text) << c.table;
        EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblGhaza"), 1) << c.table;
        // The recipe has to be intact as well. A delete that dropped the lines before it noticed
        // the use would leave the item without its ingredients.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblGhazaSub"), 1) << c.table;
        // Without this the order line would still be there in the second round and could block the
        // delete with the text for orders instead of the one for the hall menu.
        mainDb().exec(lit(u"DELETE FROM %1").arg(QString::fromLatin1(c.table)));
    }
}

TEST_F(MenuItemsTest, ItemsChangeAtTheViewLevelRecipesAtTheEditLevel)
{
    // Whoever may open the menu (level 3) creates, changes and deletes its
    // items; a recipe is saved at the edit level and deleted at full access.
    mainDb().insert(lit(u"Res_tblAnbarName"), {{lit(u"AnbarName"), lit(u"انبار مركزي")}});
    // The goods that the swap changes to: code and name are the ones passed to replaceIngredient
    // below.
    mainDb().insert(lit(u"Res_tblKala"), {{lit(u"txtCodeKala"), 20}, {lit(u"txtNameKala"), lit(u"برنج هاشمي")}, {lit(u"cmbVahedAsli"), lit(u"گرم")}});
    // Shared by all operations, so the names and codes made from it do not repeat. newItem gives
    // 100 + n: with the counter at 3 the code is 103.
    int serial = 0;
    auto newItem = [&] {
        const int n = ++serial;
        return addRow(100 + n, lit(u"غذا %1").arg(n), lit(u"پيش غذا"));
    };
    // Returns the id of a new recipe line. The code has to be looked up first because newItem
    // gives an id while lines go by code; the largest line id is then the line just inserted.
    auto newLine = [&] {
        const qint64 id = newItem();
        const qint64 code = mainDb().scalar(lit(u"SELECT CodeGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {id}).toLongLong();
        recipeLine(code, lit(u"12"));
        return mainDb().scalar(lit(u"SELECT MAX(IdGhazaSub) FROM Res_tblGhazaSub")).toLongLong();
    };
    // Here needs is the lowest level at which run must succeed; one level below it, run must
    // throw.
    struct Op {
        const char *what;
        int needs;
        std::function<void()> run;
    };
    const Op ops[] = {
        {"save item", 3, [&] { EXPECT_TRUE(svc().insert(item(lit(u"سوپ %1").arg(++serial)), Editor::Register).saved()); }},
        {"delete item", 3, [&] { EXPECT_FALSE([&] { const qint64 id = newItem(); return svc().remove(id, svc().stampOf(id)); }()); }},
        {"save recipe line", 4,
         [&] {
             // The item is written and its code read directly through the database, past the
             // access level, so a refusal can come only from the service.
             const qint64 id = newItem();
             const qint64 code = mainDb().scalar(lit(u"SELECT CodeGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {id}).toLongLong();
             EXPECT_TRUE(RecipeService(session).insert(code, RecipeService(session).itemStampOf(code), {lit(u"12"), lit(u"برنج"), lit(u"1"), lit(u"كيلو"), lit(u"انبار مركزي")}).saved());
         }},
        {"delete recipe line", 5,
         [&] {
             const qint64 line = newLine();
             const qint64 code = mainDb().scalar(lit(u"SELECT R_Ghaza FROM Res_tblGhazaSub WHERE IdGhazaSub = ?"), {line}).toLongLong();
             RecipeService(session).remove(code, RecipeService(session).itemStampOf(code), line, RecipeService(session).stampOf(line));
         }},
        {"swap ingredient", 4,
         [&] {
             // Makes sure there is a line with goods 12 to swap. replaceIngredient returns a
             // refusal or nothing, so a false result means that the swap was done.
             newLine();
             EXPECT_FALSE(RecipeService(session).replaceIngredient(lit(u"12"), lit(u"20"), lit(u"برنج هاشمي"), lit(u"2")));
         }},
    };
    for (const Op &op : ops) {
        // Climbs from level 2 to the level needed: deleting a recipe line must throw at 2, 3 and 4
        // and pass at 5. Testing both sides of the limit catches one set too low as well as one
        // set too high.
        for (int level = 2; level <= op.needs; ++level) {
            SCOPED_TRACE(std::string(op.what) + " at level " + std::to_string(level));
            session.access.setLevel(kMenuFeature, level);
            if (level < op.needs)
                EXPECT_THROW(op.run(), UserRefusal);
            else
                EXPECT_NO_THROW(op.run());
        }
    }
    // Refused writes left nothing behind: one item saved, one swap, the rest made by the test.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblGhaza WHERE NameGhaza LIKE ?", {lit(u"سوپ%")}), 1);
}

TEST_F(MenuItemsTest, ListFiltersAndOrders)
{
    // The hidden item has the highest priority, 3. If it slipped into the plain list, the last row
    // would show 3 and not the expected 2.
    addRow(1, lit(u"سوپ جو"), lit(u"پيش غذا"), 2);
    addRow(2, lit(u"سالاد \"فصل\""), lit(u"پيش غذا"), 1);
    addRow(3, lit(u"كباب"), lit(u"غذاي اصلي"), 1);
    addRow(4, lit(u"كباب كهنه"), lit(u"غذاي اصلي"), 3, true);
    auto ids = [](const QVector<QSqlRecord> &rows) {
        QStringList out;
        for (const auto &r : rows)
            out << r.value(lit(u"NameGhaza")).toString();
        return out;
    };
    ItemFilter f;
    f.sort = ItemFilter::Sort::Priority;
    EXPECT_EQ(ids(svc().list(f)).mid(0, 2).size(), 2);
    EXPECT_EQ(svc().list(f).last().value(lit(u"OlaviyatGhaza")).toInt(), 2); // categories mixed, by priority
    // Within the category the salad with priority 1 comes before the soup with 2, against the
    // order of their codes.
    f.category = lit(u"پيش غذا");
    EXPECT_EQ(ids(svc().list(f)), (QStringList{lit(u"سالاد \"فصل\""), lit(u"سوپ جو")}));
    f.category.clear();
    f.name = lit(u"\"فصل");
    EXPECT_EQ(ids(svc().list(f)), QStringList{lit(u"سالاد \"فصل\"")});
    // As a wildcard this would match every name. Taken as a plain character it is found in none of
    // them, so the list is empty.
    f.name = lit(u"%");
    EXPECT_TRUE(svc().list(f).isEmpty());
    f.name = lit(u"کباب"); // Persian kaf finds the Arabic one
    EXPECT_EQ(ids(svc().list(f)), QStringList{lit(u"كباب")});
    // The flag switches to the hidden items rather than adding them. The name filter from above
    // still applies, and the visible item that matches it drops out.
    f.inactive = true;
    EXPECT_EQ(ids(svc().list(f)), QStringList{lit(u"كباب كهنه")});

    // An empty search gives the three visible items and leaves the hidden one out. With a category
    // added, name and category must both match: the soup is in the other one, so nothing is found.
    EXPECT_EQ(ids(svc().search({})).size(), 3);
    EXPECT_EQ(ids(svc().search(lit(u"سوپ"), lit(u"غذاي اصلي"))), QStringList{});
}

// The pick list of the dish frames: every dish of the category whatever its
// display flag, the name matched literally with either form of ي and ك, in
// the order box's order.
TEST_F(MenuItemsTest, PickListFiltersByCategoryAndNameInTheChosenOrder)
{
    // Five characters and forty more make a name of 45, used below to show that the list returns a
    // long name uncut.
    const QString longName = lit(u"كباب ") + QString(40, QChar(u'ب'));
    const struct {
        qint64 code;
        QString name, category;
        double price;
        bool hidden;
    } dishes[] = {
        {30, longName, lit(u"منوي اصلي"), 999999999, false},
        {10, lit(u"كباب برگ"), lit(u"منوي اصلي"), 450000, true},
        {20, lit(u"سالاد كباب 100%"), lit(u"سالاد"), 90000, false},
        {40, lit(u"جوجه"), lit(u"منوي اصلي"), 300000, false},
    };
    for (const auto &d : dishes) {
        const qint64 id = addRow(d.code, d.name, d.category, 0, d.hidden);
        // The second price is one above the first, so a list that mixed up the two price columns
        // would be noticed.
        mainDb().exec(lit(u"UPDATE Res_tblGhaza SET MablaghGhaza = ?, MablaghGhaza2 = ? WHERE IdGhaza = ?"), {d.price, d.price + 1, id});
    }
    // A typed null variant is stored as NULL, which is not the same as an empty name.
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 50}, {lit(u"NameGhaza"), QVariant(QMetaType(QMetaType::QString))},
                                          {lit(u"DasteGhaza"), lit(u"منوي اصلي")}}); // no name: never listed
    const auto codes = [](const QVector<QSqlRecord> &rows) {
        QList<qint64> out;
        for (const auto &r : rows)
            out << r.value(0).toLongLong();
        return out;
    };
    // Rising, the prices are 90000, 300000, 450000 and 999999999, which gives the codes 20, 40,
    // 10, 30. Code 10 is hidden and still expected, unlike in the service's own list.
    const struct {
        const char *what;
        QString category, order, search;
        QList<qint64> codes;
    } cases[] = {
        {"all by code", {}, lit(u"كد"), {}, {10, 20, 30, 40}},
        {"Persian kaf finds the Arabic one", {}, lit(u"كد"), lit(u"کباب"), {10, 20, 30}},
        {"one category, price falling", lit(u"منوي اصلي"), lit(u"قيمت نزولي"), {}, {30, 10, 40}},
        {"price rising", {}, lit(u"قيمت صعودي"), {}, {20, 40, 10, 30}},
        {"a percent sign is a letter", {}, lit(u"كد"), lit(u"%"), {20}},
        {"nothing matches", lit(u"سالاد"), lit(u"كد"), lit(u"جوجه"), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(codes(foodPickList(mainDb(), c.category, c.order, c.search)), c.codes) << c.what;
    const auto rows = foodPickList(mainDb(), lit(u"منوي اصلي"), lit(u"قيمت نزولي"), {});
    // The columns are read by position: code, name, first price, second price. The second price
    // here is 999999999 + 1, a figure of ten digits that has to come back whole.
    ASSERT_EQ(rows.first().count(), 4);
    EXPECT_EQ(rows.first().value(1).toString(), longName);
    EXPECT_DOUBLE_EQ(rows.first().value(2).toDouble(), 999999999);
    EXPECT_DOUBLE_EQ(rows.first().value(3).toDouble(), 1000000000);
}

TEST(MenuValues, TextsAndNumbers)
{
    EXPECT_EQ(whereSoldFromText(texts::kRestaurant), 1);
    EXPECT_EQ(whereSoldFromText(texts::kHall), 2);
    EXPECT_EQ(whereSoldFromText(texts::kBoth), 3);
    // An empty text counts as both places and gives 3, while 0 and null give an empty text. A
    // stored 0 therefore does not survive the way through the text: it comes back as 3.
    EXPECT_EQ(whereSoldFromText({}), 3);
    EXPECT_EQ(whereSoldText(0), QString());
    EXPECT_EQ(whereSoldText(QVariant()), QString());
    EXPECT_EQ(whereSoldText(2), texts::kHall);
    EXPECT_EQ(quantityText(0.123456), lit(u"0.123456"));
    // Very small quantities must be written out, not as 4e-09, and the whole number below must
    // come without a decimal part.
    EXPECT_EQ(quantityText(0.000000004), lit(u"0.000000004"));
    EXPECT_EQ(quantityText(2.0), lit(u"2"));
    EXPECT_EQ(quantityText(10.5), lit(u"10.5"));
}

// Once an item holds the largest code, or the largest priority of its
// category, a Long holds: the register proposes no code or priority one
// above, and a new item is refused naming which is full, nothing stored;
// another category still numbers its own priorities.
TEST_F(MenuItemsTest, AtTheLargestCodeOrPriorityTheRegisterGivesNoNextOne)
{
    // The full code sits in the main-dish category with priority 4, while the refused item goes to
    // another category. Only the codes can be full, so the refusal must name them.
    addRow(kLargestLong, lit(u"كباب سلطاني"), lit(u"غذاي اصلي"), 4);
    EXPECT_EQ(refusal([&] { svc().proposeCode(); }), db::texts::numbersFull(texts::kDishCodes, kLargestLong));
    SaveOutcome out = svc().insert(item(lit(u"سلطاني")), Editor::Register);
    ASSERT_FALSE(out.saved());
    EXPECT_EQ(out.refusal->text, db::texts::numbersFull(texts::kDishCodes, kLargestLong));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblGhaza"), 1);

    // Moves the largest number from the code to the priority of the same row. With the code at 8
    // there is room for 9, so the next refusal can only be about priorities.
    mainDb().exec(lit(u"UPDATE Res_tblGhaza SET CodeGhaza = 8, OlaviyatGhaza = ?"), {kLargestLong});
    EXPECT_EQ(refusal([&] { svc().nextPriority(lit(u"غذاي اصلي")); }), db::texts::numbersFull(texts::kDisplayPriorities, kLargestLong));
    out = svc().insert(item(lit(u"كوبيده"), lit(u"غذاي اصلي")), Editor::Register);
    ASSERT_FALSE(out.saved());
    EXPECT_EQ(out.refusal->text, db::texts::numbersFull(texts::kDisplayPriorities, kLargestLong));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblGhaza"), 1);

    // No item has this category yet, so its priorities start at 1, and the code follows the 8 set
    // above.
    out = svc().insert(item(lit(u"دوغ"), lit(u"نوشيدني")), Editor::Register);
    ASSERT_TRUE(out.saved()) << out.refusal->text.toStdString();
    EXPECT_EQ(out.code, 9);
    EXPECT_EQ(out.priority, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblGhaza WHERE CodeGhaza > 2147483647 OR OlaviyatGhaza > 2147483647"), 0);
}

// The save checks the numbers it is handed as the boxes read them: a caller
// that read no box cannot store a fraction of a rial, a negative price or a
// code beyond its column; each is refused naming the box, nothing written.
TEST_F(MenuItemsTest, TheSaveRefusesNumbersNoBoxWouldHaveRead)
{
    // One field of a good item is spoiled per case. NaN has its own case because every ordered
    // comparison with it is false, so a plain range check may let it through. The same field can
    // carry another label in each editor: a bad priority is kPriorityShort in the older one and
    // kPriority in the register.
    const struct {
        std::function<void(MenuItem &)> set;
        Editor editor;
        QString refusal;
    } cases[] = {
        {[](MenuItem &m) { m.price1 = 0.5; }, Editor::Register, reader::texts::fraction(texts::kSalePrice)},
        {[](MenuItem &m) { m.price2 = -10000; }, Editor::Register, reader::texts::negative(texts::kSpecialPrice)},
        {[](MenuItem &m) { m.price3 = 1e15; }, Editor::Register,
         reader::texts::above(texts::kPrice3, figures::largest(figures::Kind::Price))},
        {[](MenuItem &m) { m.price4 = std::nan(""); }, Editor::Older, reader::texts::notANumber(texts::kPrice4)},
        {[](MenuItem &m) { m.packagingCost = 12.5; }, Editor::Older, reader::texts::fraction(texts::kPackagingUnit)},
        {[](MenuItem &m) { m.costPrice = -1; }, Editor::Register, reader::texts::negative(texts::kCostPrice)},
        {[](MenuItem &m) { m.priority = -3; }, Editor::Older, reader::texts::negative(texts::kPriorityShort)},
        {[](MenuItem &m) { m.priority = kLargestLong + 1; }, Editor::Register,
         reader::texts::above(texts::kPriority, double(kLargestLong))},
        {[](MenuItem &m) { m.code = kLargestLong + 1; }, Editor::Older, reader::texts::above(texts::kLblCode.trimmed(), double(kLargestLong))},
        {[](MenuItem &m) { m.bought = true;
             // The item must be marked as bought for its goods code to count: an unticked item has
             // the code stored as 0.
             m.goodsCode = kLargestLong + 1; }, Editor::Register, reader::texts::above(texts::kGoodsCode, double(kLargestLong))},
        {[](MenuItem &m) { m.bought = true;
             m.goodsCode = -4; }, Editor::Register, reader::texts::badCode(texts::kGoodsCode)},
    };
    for (const auto &c : cases) {
        MenuItem m = item(lit(u"كباب"));
        // The older editor refuses an item without a code, which would hide the refusal under
        // test. It is set before the case is applied, so that the case about the code can replace
        // it.
        m.code = 9;
        c.set(m);
        const SaveOutcome out = svc().insert(m, c.editor);
        ASSERT_FALSE(out.saved()) << c.refusal.toStdString();
        EXPECT_EQ(out.refusal->text, c.refusal);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblGhaza"), 0);

    // The older editor leaves the cost price alone, whatever it is handed.
    MenuItem older = item(lit(u"كباب"));
    older.code = 9;
    // The same kind of value is refused in the register as a fraction. Here it must not stop the
    // save, because this editor does not write the column.
    older.costPrice = 0.5;
    older.price1 = 1500000;
    EXPECT_TRUE(svc().insert(older, Editor::Older).saved());
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MablaghGhaza FROM Res_tblGhaza WHERE CodeGhaza = 9")).toDouble(), 1500000);
}

// A code read off a barcode into a price box was stored as a price of
// 6,260,100,012,345 rials: every price of an item, handed to the save by any
// caller, takes at most the largest price, and the largest itself.
TEST_F(MenuItemsTest, EveryPriceOfAnItemTakesAtMostTheLargestPrice)
{
    // Asked for and not written as a number, because a setting can change the bound.
    const double largest = figures::largest(figures::Kind::Price);
    // Pointers to members let a single loop set and read back each price field, with the label
    // that its refusal must name.
    const struct {
        double MenuItem::*price;
        QString name;
    } prices[] = {
        {&MenuItem::price1, texts::kSalePrice},       {&MenuItem::price2, texts::kSpecialPrice},
        {&MenuItem::price3, texts::kPrice3},          {&MenuItem::price4, texts::kPrice4},
        {&MenuItem::packagingCost, texts::kPackagingUnit}, {&MenuItem::costPrice, texts::kCostPrice},
    };
    // One above the bound, far above it, and the bound itself. Just the last is accepted, so each
    // price field adds one row, which the count after the loops relies on.
    const struct {
        double value;
        bool taken;
    } values[] = {{largest + 1, false}, {6260100012345, false}, {largest, true}};
    qint64 code = 100;
    for (const auto &p : prices)
        for (const auto &v : values) {
            SCOPED_TRACE(p.name.toStdString() + " " + std::to_string(v.value));
            // The number only keeps the names apart. It is not handed over as the item's code,
            // which the register gives out itself.
            MenuItem m = item(lit(u"كباب ") + QString::number(code));
            m.*p.price = v.value;
            const SaveOutcome out = svc().insert(m, Editor::Register);
            if (!v.taken) {
                ASSERT_FALSE(out.saved());
                EXPECT_EQ(out.refusal->text, reader::texts::above(p.name, largest));
                continue;
            }
            ASSERT_TRUE(out.saved());
            // Read back from the table, to show that the largest price is stored exactly and in
            // the field it was meant for.
            EXPECT_EQ((*svc().load(out.id)).*p.price, largest);
            ++code;
        }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblGhaza"), int(std::size(prices)));
    // A setting lowers the bound for every caller.
    AppSettings::setValue(lit(u"Figures/LargestPrice"), lit(u"5000000"));
    MenuItem m = item(lit(u"جوجه"));
    // One above the lowered bound. The setting takes effect within the same run: nothing but the
    // service is created anew before this save.
    m.price1 = 5000001;
    const SaveOutcome out = svc().insert(m, Editor::Register);
    ASSERT_FALSE(out.saved());
    EXPECT_EQ(out.refusal->text, reader::texts::above(texts::kSalePrice, 5000000));
}

} // namespace
