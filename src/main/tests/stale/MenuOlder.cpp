// The menu's writes from an older screen: an item's save and delete, and its
// recipe lines, which carry the item as the screen read it too.
#include "common/core/AppError.h"
#include "common/text/Literal.h"
#include "main/tests/rights/MenuDesk.h"
#include "main/tests/stale/OlderWrites.h"
#include "menu/core/DailyMenu.h"
#include "menu/core/MenuTexts.h"

// Named for this file alone: the test sources are compiled in batches.
namespace menu_older {

using namespace tarvelo;
using namespace tarvelo::menu;
using menu_rights::kDeskDish;
using tests::older::changeKept;
using tests::older::likeRightsWalk;
using tests::older::OlderDesk;

// A new item as the register shows it after its save.
void shownItem(OlderDesk &d)
{
    const MenuService menu(d.session());
    const SaveOutcome out = menu.insert(menu_rights::dish(), Editor::Register);
    menu_rights::saved(out);
    keep(d, out.id, menu.stampOf(out.id));
}
void repriced(OlderDesk &d) { d.ownMain().exec(lit(u"UPDATE Res_tblGhaza SET MablaghGhaza = 1250000 WHERE IdGhaza = ?"), {keptId(d, "id")}); }

// The desk's dish shown with its recipe, the dish's version kept as "item".
void shownRecipe(OlderDesk &d)
{
    menu_rights::addStore(d);
    keep(d, "item", RecipeService(d.session()).itemStampOf(kDeskDish).stamp());
}
// ... and a line of it listed, its version kept.
void shownLine(OlderDesk &d)
{
    shownRecipe(d);
    const RecipeService recipes(d.session());
    const RecipeOutcome out = recipes.insert(kDeskDish, keptVersion(d, "item"), menu_rights::flour(lit(u"301")));
    menu_rights::saved(out);
    keep(d, out.lineId, recipes.stampOf(out.lineId));
}
void dishRepriced(OlderDesk &d) { d.ownMain().exec(lit(u"UPDATE Res_tblGhaza SET MablaghGhaza = 1250000 WHERE CodeGhaza = ?"), {kDeskDish}); }
void dishDeleted(OlderDesk &d) { d.ownMain().exec(lit(u"DELETE FROM Res_tblGhaza WHERE CodeGhaza = ?"), {kDeskDish}); }
void addLine(OlderDesk &d)
{
    menu_rights::saved(RecipeService(d.session()).insert(kDeskDish, keptVersion(d, "item"), menu_rights::flour(lit(u"302"))));
}
void correctLine(OlderDesk &d)
{
    RecipeLine line = menu_rights::flour(lit(u"301"));
    line.quantity = lit(u"0.5");
    menu_rights::saved(RecipeService(d.session()).update(kDeskDish, keptVersion(d, "item"), keptId(d, "id"), line, keptVersion(d)));
}

const tests::older::Drivers menuDrivers{
    {"menu.MenuItems.write", "repriced elsewhere", shownItem, repriced,
     [](OlderDesk &d) {
         MenuItem item = menu_rights::dish();
         item.price1 = 1500000;
         menu_rights::saved(MenuService(d.session()).update(item, keptId(d, "id"), Editor::Register, keptVersion(d)));
     }},
    likeRightsWalk("menu.MenuItems.remove", "repriced elsewhere", repriced),
    {"menu.Recipes.write", "line added after the dish was repriced", shownRecipe, dishRepriced, addLine},
    {"menu.Recipes.write", "line added after the dish was deleted", shownRecipe, dishDeleted, addLine, tarvelo::menu::texts::kNoRecord},
    {"menu.Recipes.write", "line corrected elsewhere", shownLine, changeKept(db::Role::Main, "Res_tblGhazaSub", "IdGhazaSub", "MeghdarMadeh = 2"),
     correctLine},
    {"menu.Recipes.write", "line corrected after the dish was repriced", shownLine, dishRepriced, correctLine},
    likeRightsWalk("menu.Recipes.remove", "line corrected elsewhere", changeKept(db::Role::Main, "Res_tblGhazaSub", "IdGhazaSub", "MeghdarMadeh = 2")),
    likeRightsWalk("menu.Recipes.remove", "dish repriced", dishRepriced),
};

// A food of the day as its list shows it.
void shownDailyFood(OlderDesk &d)
{
    const DailyMenuService daily(d.session());
    qint64 id = 0;
    if (const auto refusal = daily.insert({QStringLiteral("1"), lit(u"چلوکباب"), lit(u"1403/01/02")}, &id))
        throw UserRefusal(refusal->text);
    keep(d, id, daily.stampOf(id));
}
void moveDailyFood(tests::rights::Desk &d)
{
    if (const auto refusal = DailyMenuService(d.session()).update({QStringLiteral("1"), lit(u"چلوکباب"), lit(u"1403/01/03")}, keptId(d, "id"), keptVersion(d)))
        throw UserRefusal(refusal->text);
}

const tests::older::Drivers dailyDrivers{
    tests::older::writtenTwice("open.DailyMenu", "food moved to another day elsewhere first", shownDailyFood, moveDailyFood),
};

const tests::older::ShowsNoRow menuWithoutList{
    {"menu.Recipes.replaceIngredient", "replaces the typed goods in every recipe as stored at the write: the frame lists no line"},
};

} // namespace menu_older
