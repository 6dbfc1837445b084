#include "orders/main/TouchMenuPanel.h"

#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/Touch.h"
#include "orders/main/BoxColours.h"
#include "orders/core/OrderTexts.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace tarvelo::orders {

namespace {

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The colour each category button owns and gives its items.
const QColor kCategoryColours[12] = {
    {192, 255, 255}, {192, 255, 192}, {255, 255, 192}, {255, 224, 192}, {255, 192, 192}, {192, 192, 255},
    {255, 192, 255}, {255, 255, 128}, {255, 192, 128}, {255, 128, 128}, {255, 128, 255}, {128, 255, 128},
};

} // namespace

TouchMenuPanel::TouchMenuPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FraTach"));
    auto *g = new QGridLayout(this);
    for (int k = 0; k < 12; ++k) {
        cmdDaste[k] = ui::namedButton(this, QStringLiteral("cmdDaste") + two(k + 1), QString());
        cmdDaste[k]->setFocusPolicy(Qt::NoFocus);
        // A long category name never widens the page past the window.
        cmdDaste[k]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        cmdDaste[k]->setMinimumSize(40, ui::kTouchTarget);
        setBackground(cmdDaste[k], kCategoryColours[k]);
        connect(cmdDaste[k], &QPushButton::clicked, this,
                [this, k] { ui::guarded(ui::kBlankLabel, [this, k] { categoryPressed(k + 1); }); });
        g->addWidget(cmdDaste[k], k / 6, k % 6);
    }
    // The item buttons scroll in a part of their own: a category of forty
    // dishes neither makes the form taller than the screen nor pushes the
    // totals and the save keys below it.
    m_itemsScroll = new QScrollArea(this);
    m_itemsScroll->setObjectName(QStringLiteral("scrollKala"));
    m_itemsScroll->setFrameShape(QFrame::NoFrame);
    m_itemsScroll->setWidgetResizable(true);
    m_itemsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_itemsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // It takes the height the form leaves it, at least a row of buttons.
    m_itemsScroll->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_itemsScroll->setMinimumHeight(ui::kTouchTarget);
    auto *itemsPage = new QWidget;
    itemsPage->setObjectName(QStringLiteral("FraKala"));
    auto *items = new QGridLayout(itemsPage);
    items->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < kItemButtons; ++k) {
        cmdKala[k] = ui::namedButton(itemsPage, QStringLiteral("cmdKala") + two(k + 1), QString());
        cmdKala[k]->setFocusPolicy(Qt::NoFocus);
        // The column shares the page; a name too long for it wraps (touchCaption).
        cmdKala[k]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        cmdKala[k]->setMinimumSize(80, ui::kTouchTarget);
        QFont f(QStringLiteral("Tahoma"), 9);
        f.setBold(true);
        cmdKala[k]->setFont(f);
        cmdKala[k]->hide();
        txtKala[k] = ui::namedLineEdit(this, QStringLiteral("txtKala") + two(k + 1));
        txtKala[k]->hide();
        ui::columnCodeBox(txtKala[k], db::Role::Main, QStringLiteral("Res_tblGhaza"), QStringLiteral("CodeGhaza")); // the dish's code behind the button
        connect(cmdKala[k], &QPushButton::clicked, this, [this, k] { itemPressed(k + 1); });
        items->addWidget(cmdKala[k], k / 2, k % 2);
    }
    // A category of a few dishes keeps them at the top.
    items->setRowStretch(kItemButtons / 2, 1);
    m_itemsScroll->setWidget(itemsPage);

    // The keypad keeps the left column beside the item buttons, always in view.
    auto *keypad = new QGridLayout;
    const int layout[4][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {0, -1, -2}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            const int d = layout[r][c];
            QPushButton *key = nullptr;
            if (d >= 0) {
                key = cmdAdad[d] = ui::namedButton(this, QStringLiteral("cmdAdad%1").arg(d), QString::number(d));
                connect(key, &QPushButton::clicked, this, [this, d] { digitPressed(d); });
            } else if (d == -1) {
                key = cmdAdadE = ui::namedButton(this, QStringLiteral("cmdAdadE"), QStringLiteral("."));
                connect(key, &QPushButton::clicked, this, [this] { pointPressed(); });
            } else {
                key = cmdEnter = ui::namedButton(this, QStringLiteral("cmdEnter"), QStringLiteral("Enter"));
                connect(key, &QPushButton::clicked, this,
                        [this] { ui::guarded(ui::kBlankLabel, [this] { enterPressed(); }); });
            }
            // The key does not take the focus: the box being edited is left
            // explicitly before the key acts (leaveFocusedBox).
            key->setFocusPolicy(Qt::NoFocus);
            key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            key->setMinimumSize(ui::kTouchTarget, ui::kTouchTarget); // a finger wide as well as high
            keypad->addWidget(key, r, c);
        }
    // The spare height stays below the keys: they stay together.
    auto *keypadColumn = new QVBoxLayout;
    keypadColumn->addLayout(keypad);
    keypadColumn->addStretch(1);
    auto *body = new QHBoxLayout;
    body->addWidget(m_itemsScroll, 2);
    body->addLayout(keypadColumn, 1);
    g->addLayout(body, 2, 0, 1, 6);
    g->setRowStretch(2, 1);
}

QList<QWidget *> TouchMenuPanel::keys() const
{
    // In the order the keypad lays them out, as the entry lock took them.
    QList<QWidget *> out;
    for (int d : {7, 8, 9, 4, 5, 6, 1, 2, 3, 0})
        out << cmdAdad[d];
    out << cmdAdadE << cmdEnter;
    return out;
}

void TouchMenuPanel::showCategories(const QVector<MenuCategory> &categories)
{
    m_categoryCount = int(categories.size());
    for (int k = 0; k < 12 && k < categories.size(); ++k) {
        renameCategory(k + 1, categories[k].name);
        m_categoryIds[k] = categories[k].id;
    }
    // A button without a category keeps its place and colour but offers nothing to press.
    for (int k = 0; k < 12; ++k)
        cmdDaste[k]->setEnabled(k < categories.size());
}

void TouchMenuPanel::renameCategory(int slot, const QString &name)
{
    m_categoryNames[slot - 1] = name;
    // A sixth of the page is narrow: a name of two words takes two lines, not cut at both ends.
    cmdDaste[slot - 1]->setText(ui::touchCaption(cmdDaste[slot - 1], name));
}

QString TouchMenuPanel::categoryName(int slot) const
{
    return m_categoryNames[slot - 1];
}

void TouchMenuPanel::clearItems()
{
    for (int k = 0; k < kItemButtons; ++k) {
        cmdKala[k]->hide();
        cmdKala[k]->setText(QString());
        txtKala[k]->clear();
        resetBackground(cmdKala[k]);
    }
}

void TouchMenuPanel::showItems(int slot, const QVector<MenuItemRow> &items, int most)
{
    clearItems();
    const int shown = std::min(most, kItemButtons);
    for (int i = 0; i < items.size() && i < shown; ++i) {
        cmdKala[i]->setText(ui::touchCaption(cmdKala[i], items[i].name));
        txtKala[i]->setText(QString::number(items[i].code));
        setBackground(cmdKala[i], kCategoryColours[slot - 1]);
        cmdKala[i]->show();
    }
    // Another category starts at its first dish.
    m_itemsScroll->verticalScrollBar()->setValue(0);
}

QString TouchMenuPanel::itemCode(int slot) const
{
    return txtKala[slot - 1]->text();
}

void TouchMenuPanel::openCategory(int slot, MenuLookup &menu, bool byCode, int most)
{
    // The caption follows a rename made since the window opened.
    if (const qint64 id = categoryId(slot))
        if (const auto current = menu.categoryName(id))
            renameCategory(slot, *current);
    QVector<MenuItemRow> items = menu.categoryItems(categoryName(slot));
    if (byCode)
        std::stable_sort(items.begin(), items.end(), [](const MenuItemRow &a, const MenuItemRow &b) { return a.code < b.code; });
    if (items.isEmpty()) {
        ui::Messages::warning(texts::kEmptyCategory);
        return;
    }
    const int shown = std::min(most, kItemButtons);
    showItems(slot, items, shown);
    // Nothing is hidden silently: the grid tab lists every item.
    if (items.size() > shown)
        ui::Messages::info(texts::kItemsNotShown.arg(items.size() - shown));
    if (m_categoryCount > 12 && !m_categoriesNoted) {
        m_categoriesNoted = true;
        ui::Messages::info(texts::kCategoriesNotShown.arg(m_categoryCount - 12));
    }
}

} // namespace tarvelo::orders
