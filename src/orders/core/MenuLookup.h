#pragma once
// The menu as the order screens look items up: every row of Res_tblGhaza,
// read when the screen opens and read again when a code, a barcode or a
// shortcut is not found, so items added meanwhile on any workstation are
// found without reopening the screen.
#include "common/db/Database.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::orders {

struct MenuItemRow {
    qint32 code = 0;           // CodeGhaza
    QString name;              // NameGhaza
    QString category;          // DasteGhaza
    QString barcode;           // ZamanServ
    QString shortcut;          // NameMenu
    bool hidden = false;       // NamayeshMenu: not shown in the sales menus
    int saleKind = 0;          // ResTalar: 1 restaurant, 2 banquet hall, 3 both
    double salePrice = 0;      // MablaghGhaza
    double specialPrice = 0;   // MablaghGhaza2
    bool specialPriceSet = true; // false when MablaghGhaza2 holds no value
    double thirdPrice = 0;     // txtGhazaMablagh3
    bool packaging = false;    // chkBasteBandi
    double packagingCost = 0;  // MablaghBaste
    bool noDiscount = false;   // chkNoTakhfif
    int priority = 0;          // OlaviyatGhaza
};

// A menu category as the category buttons show it.
struct MenuCategory {
    qint64 id = 0;   // IdMenu
    QString name;    // TypeMenu
};

// The menu rows by code; no database behind it (tests, totals, benchmarks).
class MenuSnapshot {
public:
    MenuSnapshot() = default;
    explicit MenuSnapshot(QVector<MenuItemRow> rows);

    const MenuItemRow *find(qint32 code) const;
    const QVector<MenuItemRow> &rows() const { return m_rows; }

private:
    QVector<MenuItemRow> m_rows;
    QHash<qint32, int> m_byCode; // the first row of each code
};

class MenuLookup {
public:
    explicit MenuLookup(db::Database main);

    // Reads every menu row again.
    void refresh();
    // The rows of `codes` as they are in the menu now, read in one query.
    MenuSnapshot currentRows(const QVector<qint32> &codes) const;
    const MenuSnapshot &snapshot() const { return m_snapshot; }

    // By code, hidden items included (what the order lines price from);
    // reads the menu again once when the code is not known yet.
    const MenuItemRow *item(qint32 code);
    // By code, among the items shown in the sales menus.
    const MenuItemRow *visibleItem(qint32 code);
    // What the code box of a barcode workstation means by `text`: an item
    // whose own code is exactly the text wins; else the item whose barcode
    // it is. Hidden items are not offered.
    const MenuItemRow *byCodeOrBarcode(const QString &text);
    // The shown item whose shortcut letter is `letter` (the first by code).
    const MenuItemRow *byShortcut(const QString &letter);
    // Shown items by name whose name holds `fragment` (all for an empty one),
    // for the search list.
    QVector<MenuItemRow> visibleItemsByName(const QString &fragment = {}) const;

    // Every category by display priority, then name.
    QVector<MenuCategory> categories() const;
    // The category's name as it is now (it may have been renamed); nothing
    // when the category is gone.
    std::optional<QString> categoryName(qint64 id) const;
    // The shown items of a category, read afresh, by display priority.
    QVector<MenuItemRow> categoryItems(const QString &category) const;

private:
    db::Database m_main;
    MenuSnapshot m_snapshot;
};

MenuItemRow menuItemFrom(const QSqlRecord &row);
// Every category by display priority, then Persian name.
QVector<MenuCategory> menuCategories(const db::Database &main);

} // namespace tarvelo::orders
