#pragma once
// The menu rows the drivers of the menu's writes arrange (defined with the
// rights walk's drivers, rights/MenuRights.cpp).
#include "main/tests/rights/RightsWalk.h"
#include "menu/core/MenuItems.h"
#include "menu/core/Recipes.h"

namespace menu_rights {

using tarvelo::tests::rights::Desk;

// The dish every desk has on its menu.
inline constexpr qint64 kDeskDish = 1;
// A dish of 999,999,999 as the register types it.
tarvelo::menu::MenuItem dish();
// The warehouse the recipe lines name.
void addStore(Desk &d);
// A quarter kilo of goods `code`, as the recipe panel types it.
tarvelo::menu::RecipeLine flour(const QString &code);
// What the write refused, as the screens show it: a refusal the outcome carries is thrown.
void saved(const tarvelo::menu::SaveOutcome &out);
void saved(const tarvelo::menu::RecipeOutcome &out);

} // namespace menu_rights
