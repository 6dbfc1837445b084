#include "orders/main/MenuListsPanel.h"

#include "common/ui/NamedWidgets.h"
#include "common/ui/Guard.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"
#include "orders/main/BoxColours.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo::orders {

namespace {
constexpr const char *kRowsRefitPending = "tarveloRowsRefitPending";
} // namespace

MenuListsPanel::MenuListsPanel(MenuLookup &menu, QWidget *parent) : QWidget(parent), m_menu(menu)
{
    // Panel 1 fills the right-hand column; panels 2 and 3 share the left one,
    // so each list is half the tab wide and an item's name reads whole.
    m_panels = new QHBoxLayout(this);
    m_panels->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    const QColor colours[3] = {{255, 255, 192}, {255, 224, 192}, {192, 255, 192}};
    for (int i = 0; i < 3; ++i) {
        auto *col = new QVBoxLayout;
        cmbDaste[i] = new QComboBox(this);
        cmbDaste[i]->setObjectName(QStringLiteral("cmbDaste%1").arg(i + 1));
        ui::keepChoicesNarrow(cmbDaste[i]);
        // Code, name and price: the price stands in the list, where a finger
        // reads it, not in a tip that only a hovering mouse brings up.
        GridDaste[i] = new QTableWidget(0, 3, this);
        GridDaste[i]->setObjectName(QStringLiteral("GridDaste%1").arg(i + 1));
        GridDaste[i]->setHorizontalHeaderLabels({QStringLiteral("كد"), texts::kHeadName, texts::kHeadPrice});
        GridDaste[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        GridDaste[i]->verticalHeader()->hide();
        // The name takes what the narrow panel leaves after the code and the price.
        GridDaste[i]->horizontalHeader()->setMinimumSectionSize(24);
        GridDaste[i]->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        // A wrapped name keeps every line as the panel's width changes: the
        // rows are measured again once the sections have done moving, not
        // once for each section a layout pass resizes.
        connect(GridDaste[i]->horizontalHeader(), &QHeaderView::sectionResized, GridDaste[i], [grid = GridDaste[i]] {
            if (grid->property(kRowsRefitPending).toBool())
                return;
            grid->setProperty(kRowsRefitPending, true);
            QMetaObject::invokeMethod(
                grid,
                [grid] {
                    grid->setProperty(kRowsRefitPending, false);
                    grid->resizeRowsToContents();
                },
                Qt::QueuedConnection);
        });
        setBackground(GridDaste[i], colours[i]);
        connect(cmbDaste[i], &QComboBox::activated, this, [this, i] { ui::guarded(ui::kBlankLabel, [this, i] { fill(i); }); });
        connect(GridDaste[i], &QTableWidget::cellPressed, this, [this, i](int r, int) {
            ui::guarded(ui::kBlankLabel, [this, i, r] { itemPressed(GridDaste[i]->item(r, 0)->text()); });
        });
        col->addWidget(cmbDaste[i]);
        col->addWidget(GridDaste[i], 1);
        if (i == 0)
            m_panels->addLayout(col, 1);
        else
            left->addLayout(col, i == 1 ? 5 : 3);
    }
    m_panels->addLayout(left, 1);
}

void MenuListsPanel::showCategories(const QVector<MenuCategory> &categories)
{
    for (QComboBox *c : cmbDaste) {
        c->clear();
        c->addItem(QString()); // empty: every item of the menu
        for (const MenuCategory &cat : categories)
            c->addItem(cat.name);
    }
    for (int i = 0; i < 3; ++i)
        fill(i);
}

void MenuListsPanel::fill(int panel)
{
    const QString category = cmbDaste[panel]->currentText();
    const QVector<MenuItemRow> rows = category.isEmpty() ? m_menu.visibleItemsByName() : m_menu.categoryItems(category);
    QTableWidget *grid = GridDaste[panel];
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        grid->setItem(r, 0, new QTableWidgetItem(QString::number(rows[r].code)));
        grid->setItem(r, 1, new QTableWidgetItem(rows[r].name));
        grid->setItem(r, kPriceColumn, new QTableWidgetItem(formatGroupedZero(rows[r].salePrice)));
    }
    // A refilled panel shows its remaining quantities at once, not blank cells.
    refilled();
    fit(grid);
}

void MenuListsPanel::keepOne()
{
    for (int i = 1; i < int(cmbDaste.size()); ++i) {
        cmbDaste[i]->hide();
        GridDaste[i]->hide();
    }
    // The one list takes the whole tab, so its names read whole.
    m_panels->setStretch(1, 0);
}

void MenuListsPanel::addStockColumn()
{
    for (QTableWidget *g : GridDaste) {
        g->setColumnCount(kStockColumn + 1);
        g->setHorizontalHeaderItem(kStockColumn, new QTableWidgetItem(texts::kHeadRemaining));
    }
    // Beside a code, a price and a remaining quantity half the tab leaves a
    // name two letters: the lists stand one above the other, each the tab's
    // whole width.
    m_panels->setDirection(QBoxLayout::TopToBottom);
    if (auto *left = qobject_cast<QBoxLayout *>(m_panels->itemAt(1)->layout())) {
        left->setStretch(0, 1);
        left->setStretch(1, 1);
        m_panels->setStretch(1, m_panels->stretch(1) == 0 ? 0 : 2);
    }
}

void MenuListsPanel::fit(QTableWidget *grid)
{
    // The code, price and remaining columns are as wide as what they hold
    // (an amount is never cut); the name takes the rest and wraps.
    const QFontMetrics fm = grid->fontMetrics();
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (c == 1)
            continue;
        int width = grid->horizontalHeaderItem(c) ? fm.horizontalAdvance(grid->horizontalHeaderItem(c)->text()) : 0;
        for (int r = 0; r < grid->rowCount(); ++r)
            if (const QTableWidgetItem *cell = grid->item(r, c))
                width = std::max(width, fm.horizontalAdvance(cell->text()));
        grid->setColumnWidth(c, width + 12);
    }
    grid->setWordWrap(true);
    grid->resizeRowsToContents();
}

} // namespace tarvelo::orders
