#pragma once
// The item lists of the main order form's grid tab: three category combos,
// each over the list of its items (code, name, price, and the stock
// remaining when it is shown). Pressing an item hands its code to the form.
#include "orders/core/MenuLookup.h"

#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QHBoxLayout;
class QTableWidget;

namespace tarvelo::orders {

class MenuListsPanel : public QWidget {
    Q_OBJECT
public:
    // Columns of the item lists.
    static constexpr int kPriceColumn = 2;
    static constexpr int kStockColumn = 3;

    MenuListsPanel(MenuLookup &menu, QWidget *parent = nullptr);

    // The categories in every combo (empty: every item), each list refilled.
    void showCategories(const QVector<MenuCategory> &categories);
    // Refills a list (0..2) with the items of its combo's category.
    void fill(int panel);
    // Shows only the first list, across the tab's width.
    void keepOne();
    // The lists gain a column of the stock remaining.
    void addStockColumn();
    // Fits a list's columns to what they hold, the name taking the rest.
    static void fit(QTableWidget *grid);

    // A list was refilled (the form shows its stock before it is fitted).
    std::function<void()> refilled;
    // An item of a list was pressed: the code cell's text.
    std::function<void(const QString &code)> itemPressed;

    std::array<QComboBox *, 3> cmbDaste{};
    std::array<QTableWidget *, 3> GridDaste{};

private:
    MenuLookup &m_menu;
    QHBoxLayout *m_panels = nullptr;
};

} // namespace tarvelo::orders
