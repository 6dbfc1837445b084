// The two printed price lists of the sales menu, layouts on the report engine.
#pragma once
#include "common/report/Layout.h"

namespace tarvelo {
class Session;
}

namespace tarvelo::menu {

// What the food tab's filters held when a list was asked for.
struct MenuListFilter {
    QString name;     // contained in the item name
    QString category; // the item's category, exactly
};

// 1: items with their prices; 2: items followed by their recipe lines.
enum class MenuPrintMode { Items = 1, ItemsWithRecipes = 2 };

// Narrow roll list: each item with its first price (and its recipe in mode 2).
class RptMenu : public report::Report {
public:
    RptMenu(const Session &session, MenuPrintMode mode, MenuListFilter filter);
    void dataInitialize() override;

protected:
    RptMenu(const Session &session, MenuPrintMode mode, MenuListFilter filter, bool a4);
    void fillCommon();
    const Session &m_session;
    MenuPrintMode m_mode;
    MenuListFilter m_filter;
};

// A4 list: each item with its category and all four prices.
class RptMenuA4 : public RptMenu {
public:
    RptMenuA4(const Session &session, MenuListFilter filter);
};

// The print menu of the food tab: "MenuRep", "MenuSub" or "MenuRepA4".
// Shows the chosen list as a modal preview; false for an unknown key.
bool showMenuList(const Session &session, const QString &key, const MenuListFilter &filter, QWidget *parent = nullptr);

} // namespace tarvelo::menu
