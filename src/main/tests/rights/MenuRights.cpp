// The menu's write services, driven by the walk over every right.
#include "common/core/AppError.h"
#include "common/testing/NamedRows.h"
#include "main/tests/rights/MenuDesk.h"
#include "menu/core/MenuItems.h"
#include "menu/core/Recipes.h"

using namespace tarvelo;
using namespace tarvelo::menu;
using tarvelo::tests::rights::Desk;

namespace menu_rights {

// The name is shared: addStore() inserts it as AnbarName and flour() puts it in the recipe line,
// so the line names a store that is on the desk.
const QString kStore = QStringLiteral("انبار مركزي مواد اوليه و خشكبار");

MenuItem dish()
{
    // Name, category and price1 are set here; the other fields keep what MenuItem gives them.
    MenuItem item;
    item.name = QStringLiteral("02 پيتزا مخلوط Margherita Special با پنير ويژ");
    item.category = QStringLiteral("غذا");
    item.price1 = 999999999;
    return item;
}

// The store and the goods a recipe takes from it, as the register lists them.
void addStore(Desk &d)
{
    d.ownMain().insert(QStringLiteral("Res_tblAnbarName"), {{QStringLiteral("AnbarName"), kStore}});
    // 301 is the ingredient the recipe drivers insert, 302 the one replaceIngredient puts in its
    // place, so both rows are there before a write names them.
    fixture::ensureRows(d.ownMain(), QStringLiteral("Res_tblKala"), QStringLiteral("txtCodeKala"), {301, 302});
}

RecipeLine flour(const QString &code)
{
    // The quantity is text in Persian digits with the Persian decimal mark, ۰٫۲۵ for 0.25, while
    // replaceIngredient below passes its "0.3" in Latin digits.
    return {code, QStringLiteral("آرد گندم ستاره ممتاز نانوايي"), QStringLiteral("۰٫۲۵"), QStringLiteral("كيلوگرم"), kStore};
}

// What the write refused, as the screens show it: a refusal the outcome carries is thrown.
void saved(const SaveOutcome &out)
{
    // Callers drop the outcome, so without the throw a refused write would end like a stored one.
    if (out.refusal)
        throw UserRefusal(out.refusal->text);
}
void saved(const RecipeOutcome &out)
{
    if (out.refusal)
        throw UserRefusal(out.refusal->text);
}

// Constructing this object registers the rows: service name, arrangement, write. The lambdas
// capture nothing, so an id or version gets from arrangement to write through d.kept.
const tests::rights::Drivers menuDrivers{
    {"menu.MenuItems.write", {}, [](Desk &d) { saved(MenuService(d.session()).insert(dish(), Editor::Register)); }},
    {"menu.MenuItems.remove",
     [](Desk &d) {
         const MenuService menu(d.session());
         const SaveOutcome out = menu.insert(dish(), Editor::Register);
         saved(out);
         // saved() has thrown by now if the insert was refused, so the id kept is that of a stored
         // dish. This keep() files it under "id" and its stamp under "version".
         keep(d, out.id, menu.stampOf(out.id));
     },
     [](Desk &d) {
         // remove() hands back the refusal itself, not an outcome, so saved() does not fit and the
         // throw is written out.
         if (const auto refusal = MenuService(d.session()).remove(keptId(d, "id"), keptVersion(d)))
             throw UserRefusal(refusal->text);
     }},
    {"menu.Recipes.write", addStore, [](Desk &d) { saved(RecipeService(d.session()).insert(kDeskDish, RecipeService(d.session()).itemStampOf(kDeskDish), flour(QStringLiteral("301")))); }},
    {"menu.Recipes.remove",
     [](Desk &d) {
         addStore(d);
         const RecipeService recipes(d.session());
         // The dish as the screen showing its recipe read it.
         keep(d, "item", recipes.itemStampOf(kDeskDish).stamp());
         // The insert carries the dish version kept under "item", and the removal below sends that
         // same version again.
         const RecipeOutcome out = recipes.insert(kDeskDish, keptVersion(d, "item"), flour(QStringLiteral("301")));
         saved(out);
         // The line's id and stamp go under "id" and "version"; the dish's stamp stays apart under
         // "item", because the removal needs both versions.
         keep(d, out.lineId, recipes.stampOf(out.lineId));
     },
     [](Desk &d) { RecipeService(d.session()).remove(kDeskDish, keptVersion(d, "item"), keptId(d, "id"), keptVersion(d)); }},
    {"menu.Recipes.replaceIngredient",
     [](Desk &d) {
         addStore(d);
         // Puts goods 301 into the dish's recipe, so the replacement has a line to find; a refusal
         // here throws and ends the arrangement.
         saved(RecipeService(d.session()).insert(kDeskDish, RecipeService(d.session()).itemStampOf(kDeskDish), flour(QStringLiteral("301"))));
     },
     [](Desk &d) {
         if (const auto refusal = RecipeService(d.session())
                                      .replaceIngredient(QStringLiteral("301"), QStringLiteral("302"),
                                                         QStringLiteral("آرد جو سبوس دار ارگانيك"), QStringLiteral("0.3"), nullptr))
             throw UserRefusal(refusal->text);
     }},
};

} // namespace menu_rights
