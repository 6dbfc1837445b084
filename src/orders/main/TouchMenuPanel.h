#pragma once
// The touch tab of the main order form: twelve category buttons, the item
// buttons of the category pressed (scrolling in their own part), and the
// keypad. The menu and the order are the form's; the panel shows the items
// it is given and hands on the presses.
#include "orders/core/MenuLookup.h"

#include <QFrame>
#include <QString>

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tarvelo::orders {

class TouchMenuPanel : public QFrame {
    Q_OBJECT
public:
    explicit TouchMenuPanel(QWidget *parent = nullptr);

    // The first twelve categories on the buttons; the rest offer nothing.
    void showCategories(const QVector<MenuCategory> &categories);
    // The category of a button (1..12), 0 when it has none.
    qint64 categoryId(int slot) const { return m_categoryIds[slot - 1]; }
    // Its caption follows a rename made since the window opened.
    void renameCategory(int slot, const QString &name);
    QString categoryName(int slot) const;
    // The first `most` items on the buttons, in the category button's colour.
    void showItems(int slot, const QVector<MenuItemRow> &items, int most);
    void clearItems();
    // A category button pressed: its items from `menu` (by code when
    // `byCode`) on the first `most` buttons; what does not fit is said once.
    void openCategory(int slot, MenuLookup &menu, bool byCode, int most);
    // The code an item button (1..32) carries.
    QString itemCode(int slot) const;
    static constexpr int kItemButtons = 32;

    // The keypad keys, which take part in the order's entry lock.
    QList<QWidget *> keys() const;

    std::function<void(int slot)> categoryPressed;
    std::function<void(int slot)> itemPressed;
    std::function<void(int digit)> digitPressed;
    std::function<void()> pointPressed;
    std::function<void()> enterPressed;

    std::array<QPushButton *, 12> cmdDaste{};
    std::array<QPushButton *, kItemButtons> cmdKala{};
    std::array<QLineEdit *, kItemButtons> txtKala{};
    std::array<QPushButton *, 10> cmdAdad{};
    QPushButton *cmdAdadE = nullptr;
    QPushButton *cmdEnter = nullptr;

private:
    QScrollArea *m_itemsScroll = nullptr;
    std::array<qint64, 12> m_categoryIds{};
    // The names as stored; a button shows its name wrapped to its width.
    std::array<QString, 12> m_categoryNames{};
    int m_categoryCount = 0;
    bool m_categoriesNoted = false; // the categories without a button were named
};

} // namespace tarvelo::orders
