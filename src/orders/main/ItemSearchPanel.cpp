/*
 * Finds menu items by part of their name and hands the chosen one's code and name to the picked
 * callback. Each change of the search text refills the grid through search(), and pickCurrent()
 * takes the grid's current row, then clears the text and hides the panel. Key handling is left to
 * the boxWatcher given to the constructor, which filters the events of both the grid and the
 * search box.
 */
#include "orders/main/ItemSearchPanel.h"

#include "common/ui/Guard.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "orders/core/OrderTexts.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::orders {

ItemSearchPanel::ItemSearchPanel(MenuLookup &menu, QObject *boxWatcher, QWidget *parent) : QFrame(parent), m_menu(menu)
{
    setObjectName(QStringLiteral("FraGhaza"));
    auto *sv = new QVBoxLayout(this);
    GridGhaza = new QTableWidget(0, 2, this);
    GridGhaza->setObjectName(QStringLiteral("GridGhaza"));
    GridGhaza->setHorizontalHeaderLabels({QStringLiteral("كد"), texts::kHeadName});
    GridGhaza->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridGhaza->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridGhaza->verticalHeader()->hide();
    GridGhaza->installEventFilter(boxWatcher);
    txtSearchGhaza = ui::namedLineEdit(this, QStringLiteral("txtSearchGhaza"));
    ui::wordsBox(txtSearchGhaza);
    txtSearchGhaza->installEventFilter(boxWatcher);
    connect(txtSearchGhaza, &QLineEdit::textChanged, this,
            [this](const QString &t) { ui::guarded(ui::kBlankLabel, [&] { search(t); }); });
    auto *close = ui::namedButton(this, QStringLiteral("cmdCloseGhaza"), QStringLiteral("X"));
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    sv->addWidget(GridGhaza);
    sv->addWidget(txtSearchGhaza);
    sv->addWidget(close);
    // Without this the panel would appear together with its parent; it stays hidden until open().
    hide();
}

void ItemSearchPanel::open()
{
    // textChanged does not fire when the text is unchanged, so the rows are read again here.
    search(txtSearchGhaza->text());
    show();
    txtSearchGhaza->setFocus();
}

void ItemSearchPanel::search(const QString &fragment)
{
    const QVector<MenuItemRow> rows = m_menu.visibleItemsByName(fragment);
    if (rows.isEmpty()) {
        GridGhaza->hide();
        return;
    }
    GridGhaza->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        // The table owns its items and deletes the one a cell held before.
        GridGhaza->setItem(r, 0, new QTableWidgetItem(QString::number(rows[r].code)));
        GridGhaza->setItem(r, 1, new QTableWidgetItem(rows[r].name));
    }
    // The top match becomes current, so a pick without moving takes row 0.
    GridGhaza->setCurrentCell(0, 1);
    GridGhaza->show();
}

void ItemSearchPanel::pickCurrent()
{
    const int row = GridGhaza->currentRow();
    if (row < 0)
        return;
    // Must come before the clear below, which runs search() again through textChanged and replaces
    // the cells read here.
    picked(GridGhaza->item(row, 0)->text(), GridGhaza->item(row, 1)->text());
    txtSearchGhaza->clear();
    hide();
}

} // namespace tarvelo::orders
