#include "orders/main/OrderLinesPanel.h"
#include <QScrollBar>

#include "common/ui/Grid.h"
#include "common/ui/GridCells.h"
#include "common/ui/Guard.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::orders {

OrderLinesPanel::OrderLinesPanel(QObject *boxWatcher, QWidget *parent)
    : QWidget(parent)
{
    GridMaster = new QTableWidget(1, 7, this);
    GridMaster->setObjectName(QStringLiteral("GridMaster"));
    GridMaster->setHorizontalHeaderLabels({QString(), texts::kHeadCode, texts::kHeadName, texts::kHeadQuantity,
                                           texts::kHeadPrice, texts::kHeadAmount, texts::kHeadNote});
    for (int c : {ColHidden, ColCode, ColPrice})
        GridMaster->setColumnHidden(c, true);
    GridMaster->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridMaster->verticalHeader()->hide();
    // The dish name takes the width the numbers leave, so long names read whole;
    // the quantity and amount are as wide as their widest value.
    QHeaderView *heading = GridMaster->horizontalHeader();
    heading->setSectionResizeMode(ColName, QHeaderView::Stretch);
    for (int c : {ColQuantity, ColAmount})
        heading->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    ui::keepRowsInView(GridMaster); // the order's lines readable on a 768-pixel screen
    connect(GridMaster, &QTableWidget::cellPressed, this, [this](int r, int c) {
        ui::guarded(ui::kBlankLabel, [&] {
            if (cellPressed)
                cellPressed(r, c);
        });
    });
    txtGrid = ui::namedLineEdit(GridMaster->viewport(), QStringLiteral("txtGrid"));
    txtGrid->hide();
    txtGrid->setText(QStringLiteral("0"));
    {
        // The shared reader: a letter is refused with a sign, not taken.
        ui::quantityBox(txtGrid, lineQuantityField(texts::kHeadQuantity));
    }
    txtGrid->installEventFilter(boxWatcher);
    DescSefareshSub = ui::namedLineEdit(GridMaster->viewport(), QStringLiteral("DescSefareshSub"));
    DescSefareshSub->hide();
    ui::wordsBox(DescSefareshSub, 255);
    DescSefareshSub->installEventFilter(boxWatcher);
    // An open editor follows its cell: the digits of a new line widen the
    // columns (and a long list scrolls) after the editor was laid, and it
    // must not cover the line amount beside it.
    for (QHeaderView *header : {GridMaster->horizontalHeader(), GridMaster->verticalHeader()})
        connect(header, &QHeaderView::sectionResized, this, &OrderLinesPanel::followCells, Qt::QueuedConnection);
    for (QScrollBar *bar : {GridMaster->horizontalScrollBar(), GridMaster->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &OrderLinesPanel::followCells, Qt::QueuedConnection);
    // Each column of the lines holds its kind: a line's note is words, so a
    // note read off a label reaches its box; the quantity a figure. The two
    // editors are made here, each of its own kind, before the columns say
    // what a cell's editor becomes.
    for (QLineEdit *editor : {txtGrid, DescSefareshSub})
        editor->ensurePolished();
    ui::codeColumns(GridMaster, {ColHidden, ColCode});
    ui::textColumns(GridMaster, {ColName, ColNote});
    ui::figureColumn(GridMaster, ColQuantity, lineQuantityField(texts::kHeadQuantity), true);
    ui::figureColumn(GridMaster, ColPrice, priceField(texts::kHeadPrice));
    ui::figureColumn(GridMaster, ColAmount, totalField(texts::kHeadAmount));

    // The line buttons stand under the lines: beside them they took from the
    // dish names the width the order's column has beside the tabs.
    auto *linesRow = new QVBoxLayout(this);
    linesRow->setContentsMargins(0, 0, 0, 0);
    linesRow->addWidget(GridMaster, 1);
    auto *lineButtons = new QHBoxLayout;
    cmdPlus = ui::namedButton(this, QStringLiteral("cmdPlus"), texts::kCapPlus);
    cmdMin = ui::namedButton(this, QStringLiteral("cmdMin"), texts::kCapMin);
    cmdDelItem = ui::namedButton(this, QStringLiteral("cmdDelItem"), texts::kCapDelItem);
    for (QPushButton *b : {cmdPlus, cmdMin, cmdDelItem}) {
        b->setFocusPolicy(Qt::NoFocus);
        lineButtons->addWidget(b);
    }
    connect(cmdPlus, &QPushButton::clicked, this, [this] {
        ui::guarded(ui::kBlankLabel, [this] {
            if (stepQuantity)
                stepQuantity(1);
        });
    });
    connect(cmdMin, &QPushButton::clicked, this, [this] {
        ui::guarded(ui::kBlankLabel, [this] {
            if (stepQuantity)
                stepQuantity(-1);
        });
    });
    connect(cmdDelItem, &QPushButton::clicked, this, [this] {
        ui::guarded(ui::kBlankLabel, [this] {
            if (removeLine)
                removeLine();
            DescSefareshSub->hide();
        });
    });
    GridMaster->installEventFilter(boxWatcher);
    lineButtons->addStretch();
    linesRow->addLayout(lineButtons);
}

void OrderLinesPanel::showLines(const QVector<OrderLine> &lines)
{
    GridMaster->setRowCount(int(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        const OrderLine &l = lines[r];
        const QString cells[7] = {QString(),
                                  l.isEmpty() ? QString() : QString::number(l.code),
                                  l.name,
                                  l.isEmpty() ? QString() : plainNumber(l.quantity),
                                  l.isEmpty() ? QString() : formatGroupedZero(l.unitPrice),
                                  formatGroupedZero(l.amount),
                                  l.note};
        for (int c = 0; c < 7; ++c) {
            QTableWidgetItem *cell = GridMaster->item(r, c);
            if (!cell)
                GridMaster->setItem(r, c, cell = new QTableWidgetItem);
            if (cell->text() != cells[c])
                cell->setText(cells[c]);
        }
    }
}

void OrderLinesPanel::openQuantityEditor(int row, const OrderLine &line)
{
    m_currentRow = row;
    m_currentColumn = ColQuantity;
    GridMaster->setCurrentCell(row, ColQuantity);
    DescSefareshSub->setText(line.note);
    DescSefareshSub->hide();
    // Inside its cell's width: the line amount beside it stays whole.
    txtGrid->setGeometry(GridMaster->visualRect(GridMaster->model()->index(row, ColQuantity)).adjusted(0, -2, 0, 2));
    txtGrid->setText(plainNumber(line.quantity));
    txtGrid->show();
    txtGrid->raise();
    txtGrid->setFocus();
    txtGrid->selectAll();
}

void OrderLinesPanel::openNoteEditor(int row, const QString &note)
{
    m_currentRow = row;
    m_currentColumn = ColNote;
    txtGrid->hide();
    DescSefareshSub->setGeometry(GridMaster->visualRect(GridMaster->model()->index(row, ColNote)));
    DescSefareshSub->setText(note);
    DescSefareshSub->show();
    DescSefareshSub->setFocus();
    DescSefareshSub->selectAll();
}

void OrderLinesPanel::followCells()
{
    if (m_currentRow < 0 || m_currentRow >= GridMaster->rowCount())
        return;
    if (txtGrid->isVisible())
        txtGrid->setGeometry(GridMaster->visualRect(GridMaster->model()->index(m_currentRow, ColQuantity)).adjusted(0, -2, 0, 2));
    if (DescSefareshSub->isVisible())
        DescSefareshSub->setGeometry(GridMaster->visualRect(GridMaster->model()->index(m_currentRow, ColNote)));
}

void OrderLinesPanel::hideEditors()
{
    txtGrid->hide();
    DescSefareshSub->hide();
}

void OrderLinesPanel::reset()
{
    m_currentRow = -1;
    txtGrid->hide();
    txtGrid->setText(QStringLiteral("0"));
    DescSefareshSub->hide();
}

} // namespace tarvelo::orders
