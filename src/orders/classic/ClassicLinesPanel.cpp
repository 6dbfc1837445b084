/*
 * Lets order lines be edited in place: three combo boxes live in the grid's viewport and are moved
 * over the cells of the current row. m_lines is the data, the grid is redrawn from it, and m_row
 * ties grid, boxes and data together. A line goes from the boxes through a menu lookup and, where
 * the item has a special price, the price chooser, into writeLine, which stores it, calls
 * recalculate and steps to the next row. The form must set isEntering and recalculate before entry
 * starts, since they are called without a check.
 */
#include "orders/classic/ClassicLinesPanel.h"
#include "common/db/WholeNumbers.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"

#include "common/core/Numbers.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/Picks.h"
#include "common/ui/GridCells.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "orders/classic/ClassicTexts.h"
#include "orders/classic/ClassicWidgets.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/OrderTotals.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::orders::classic {

// Letters of a dish name the lines grid shows whole at its narrowest.
constexpr int kGridNameLetters = 22;

// The width a line-editor combo needs to show `widest` whole.
static int editorWidth(const QComboBox *c, const QString &widest)
{
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    // An editable combo's box keeps a margin each side of its text and room for the cursor.
    const int editMargins = c->isEditable() ? 6 : 0;
    // Only the text is measured here; the style then adds its own frame and arrow, so the width
    // follows whichever style is running.
    const QSize text(c->fontMetrics().horizontalAdvance(widest) + editMargins, c->fontMetrics().height());
    return c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, c).width();
}

ClassicLinesPanel::ClassicLinesPanel(MenuLookup &menu, QWidget *parent)
    : QGroupBox(texts::kCapLinesFrame, parent)
    , m_menu(menu)
{
    setObjectName(lit(u"SSFrame3"));
    auto *lf = new QVBoxLayout(this);
    GridMasterSub = new QTableWidget(this);
    GridMasterSub->setObjectName(lit(u"GridMasterSub"));
    GridMasterSub->setColumnCount(11);
    GridMasterSub->setHorizontalHeaderLabels(
        {texts::kHeadRow, texts::kHeadCode, texts::kHeadName, texts::kHeadQty, QString(), texts::kHeadAmount});
    // Columns 0 to 3 and 5 stay visible. Column 4 is filled with the unit price but hidden, and
    // showLines writes nothing beyond column 5.
    for (int col : {4, 6, 7, 8, 9, 10})
        GridMasterSub->setColumnHidden(col, true);
    GridMasterSub->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridMasterSub->setSelectionBehavior(QAbstractItemView::SelectRows);
    // While an order is entered the line editor follows the lines' current row.
    ui::followCurrentRow(GridMasterSub, [this](int row) {
        // The row is checked against m_lines because the grid and the list are not changed in one
        // step: deleteLine, for one, shortens the list before the grid is redrawn.
        if (!isEntering() || row < 0 || row >= m_lines.size())
            return;
        m_row = row;
        loadEditorFromRow();
    });
    lf->addWidget(GridMasterSub);
    // The boxes are children of the viewport, not of the grid, so the rectangles visualRect gives
    // can be used as their geometry without conversion.
    QWidget *cells = GridMasterSub->viewport();
    cmbSabtGridCode = namedCombo(cells, "cmbSabtGridCode");
    codeCombo(cmbSabtGridCode, texts::kHeadCode, db::wholeRange(lit(u"Res_tblSefareshSub"), lit(u"R_CodeGhaza")).most);
    cmbSabtGridName = namedCombo(cells, "cmbSabtGridName", false);
    cmbSabtGridTedad = namedCombo(cells, "cmbSabtGridTedad");
    {
        // The box itself accepts an empty quantity, because a blank row shows it empty. A missing
        // quantity is refused later, in editorItem.
        reader::Field qty = lineQuantityField(texts::kHeadQty);
        qty.required = false;
        ui::quantityBox(cmbSabtGridTedad->lineEdit(), qty);
    }
    // The entries carry a leading space, as in " 1", so code that tests or compares the box's text
    // has to trim it first, as editorHoldsALine does.
    for (int i = 1; i <= 20; ++i)
        cmbSabtGridTedad->addItem(QLatin1Char(' ') + QString::number(i));
    cmbSabtGridTedad->setCurrentIndex(-1);
    // The lines are the form's main list and show whole: the row, code and
    // quantity as narrow as their values and the editor over them allow, the
    // amount wide enough for 999,999,999, the name taking the rest.
    {
        QHeaderView *heading = GridMasterSub->horizontalHeader();
        const QFontMetrics text = GridMasterSub->fontMetrics();
        const int margin = 2 * GridMasterSub->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, heading) + 4;
        // Fixes a column at the larger of its cell width and its caption with margin, and returns
        // that width for the running sum. A cell of 40 under a caption of 52 with a margin of 10
        // gives 62.
        const auto fit = [&](int column, int cell) {
            const int caption = heading->fontMetrics().horizontalAdvance(GridMasterSub->horizontalHeaderItem(column)->text());
            const int width = std::max(cell, caption + margin);
            heading->setSectionResizeMode(column, QHeaderView::Fixed);
            GridMasterSub->setColumnWidth(column, width);
            return width;
        };
        int needed = fit(0, text.horizontalAdvance(lit(u"999")) + margin);
        needed += fit(1, editorWidth(cmbSabtGridCode, lit(u"99999")));
        needed += fit(3, editorWidth(cmbSabtGridTedad, lit(u"999.5")));
        needed += fit(5, text.horizontalAdvance(formatGrouped(999999999)) + margin);
        // The name column stretches, so only its narrowest useful width, kGridNameLetters letters,
        // is added to the minimum.
        heading->setSectionResizeMode(2, QHeaderView::Stretch);
        needed += editorWidth(cmbSabtGridName, QString(kGridNameLetters, QChar(0x0647)));
        // Room for the vertical scroll bar is counted even while it is hidden; otherwise the name
        // column would drop below its minimum when the bar appears.
        GridMasterSub->setMinimumWidth(needed + GridMasterSub->verticalScrollBar()->sizeHint().width() +
                                       2 * GridMasterSub->frameWidth());
    }
    // Rows as tall as the editor, so a combo covers its cell.
    GridMasterSub->verticalHeader()->setMinimumSectionSize(cmbSabtGridCode->sizeHint().height());
    GridMasterSub->verticalHeader()->setDefaultSectionSize(cmbSabtGridCode->sizeHint().height());
    // From here a viewport resize calls placeEditor. With no rows yet it returns before it reaches
    // GridPrice, which stays null until further down.
    cells->installEventFilter(this);
    // Each column of the lines holds its kind, declared once the editors
    // over them are made, each of its own kind.
    for (QWidget *editor : {cmbSabtGridCode, cmbSabtGridName, cmbSabtGridTedad})
        editor->ensurePolished();
    ui::figureColumn(GridMasterSub, 0, figures::field(figures::Kind::Long, texts::kHeadRow, false));
    ui::codeColumns(GridMasterSub, {1});
    ui::textColumns(GridMasterSub, {2});
    ui::figureColumn(GridMasterSub, 3, lineQuantityField(texts::kHeadQty), true);
    ui::figureColumn(GridMasterSub, 4, priceField(orders::texts::kHeadPrice));
    ui::figureColumn(GridMasterSub, 5, totalField(texts::kHeadAmount));
    // Scrolling moves the viewport's children itself; place the editor after it.
    for (QScrollBar *bar : {GridMasterSub->verticalScrollBar(), GridMasterSub->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &ClassicLinesPanel::placeEditor, Qt::QueuedConnection);
    connect(GridMasterSub->horizontalHeader(), &QHeaderView::sectionResized, this, &ClassicLinesPanel::placeEditor, Qt::QueuedConnection);
    // Only an entry picked from a list acts: a box left on an entry's text
    // (the line shown in the editor) writes no line and reprices none.
    ui::onPicked(cmbSabtGridCode, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpItemCode(); }); });
    ui::onPicked(cmbSabtGridName, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpItemName(); }); });
    ui::onPicked(cmbSabtGridTedad, [this] { ui::guarded(ui::kBlankLabel, [&] { commitLine(); }); });
    GridPrice = new QTableWidget(2, 2, cells);
    GridPrice->setObjectName(lit(u"GridPrice"));
    GridPrice->setItem(0, 0, new QTableWidgetItem(texts::kPriceNormal));
    GridPrice->setItem(1, 0, new QTableWidgetItem(texts::kPriceSpecial));
    GridPrice->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPrice->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPrice->horizontalHeader()->hide();
    GridPrice->verticalHeader()->hide();
    GridPrice->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridPrice->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridPrice->resizeRowsToContents();
    // The size is fixed from the rows and columns as they stand now. Prices filled in later do not
    // widen it, so they have to fit this column width.
    GridPrice->setFixedSize(GridPrice->columnWidth(0) + GridPrice->columnWidth(1) + 2 * GridPrice->frameWidth(),
                            GridPrice->rowHeight(0) + GridPrice->rowHeight(1) + 2 * GridPrice->frameWidth());
    GridPrice->hide();
    connect(GridPrice, &QTableWidget::cellClicked, this, [this](int row, int) { ui::guarded(ui::kBlankLabel, [&] { choosePrice(row); }); });
    // The keyboard chooses as the mouse does: the arrows move between the
    // two prices, Enter writes the line with the one chosen.
    GridPrice->installEventFilter(this);
}

QList<QWidget *> ClassicLinesPanel::editorBoxes() const
{
    return {cmbSabtGridCode, cmbSabtGridName, cmbSabtGridTedad};
}

// Both lists come from the same visible items but are sorted apart, codes as numbers and names as
// text. The same index can therefore mean different dishes in the two boxes, and going from one to
// the other needs a lookup.
void ClassicLinesPanel::fillMenu()
{
    cmbSabtGridCode->clear();
    QStringList names;
    for (const MenuItemRow &item : m_menu.visibleItemsByName())
        names << item.name;
    QVector<MenuItemRow> byCode = m_menu.visibleItemsByName();
    std::sort(byCode.begin(), byCode.end(), [](const MenuItemRow &a, const MenuItemRow &b) { return a.code < b.code; });
    for (const MenuItemRow &item : byCode)
        cmbSabtGridCode->addItem(QString::number(item.code));
    names.sort();
    cmbSabtGridName->clear();
    cmbSabtGridName->addItems(names);
    // Adding entries to an empty combo makes the first one current; -1 leaves both boxes without a
    // choice.
    for (QComboBox *c : {cmbSabtGridCode, cmbSabtGridName})
        c->setCurrentIndex(-1);
}

void ClassicLinesPanel::clear()
{
    for (QComboBox *c : {cmbSabtGridCode, cmbSabtGridTedad})
        c->setEditText(QString());
    cmbSabtGridName->setCurrentIndex(-1);
    // The blank line stands for the row in entry. writeLine indexes m_lines[m_row] directly, so
    // the list must hold at least this one row.
    m_lines = {OrderLine{}};
    m_row = 0;
    GridPrice->hide();
    showLines();
    showEditor(true);
}

void ClassicLinesPanel::lock(bool locked)
{
    for (QWidget *w : editorBoxes())
        w->setEnabled(!locked);
}

void ClassicLinesPanel::showStored(const QVector<OrderLine> &lines)
{
    m_lines = lines;
    // An order stored without lines still gets a blank row, so that m_row below becomes 0 and not
    // -1.
    if (m_lines.isEmpty())
        m_lines = {OrderLine{}};
    m_row = m_lines.size() - 1;
    showLines();
    loadEditorFromRow();
}

// Needs clear or showStored to have run, since last() is not valid on an empty list. With three
// filled lines a blank fourth is added and m_row becomes 3; a last line that is already blank is
// used again, so a second call adds nothing.
void ClassicLinesPanel::openForEdit()
{
    m_row = m_lines.size() - 1;
    if (!m_lines.last().isEmpty()) {
        m_lines << OrderLine{};
        m_row = m_lines.size() - 1;
    }
    showLines();
    showEditor(true);
    loadEditorFromRow();
}

// Blank rows do not count, as the row in entry is in the list even when no dish has been entered.
bool ClassicLinesPanel::hasLines() const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [](const OrderLine &l) { return !l.isEmpty(); });
}

// Compares the boxes with their row. For a row of code 12 and quantity 2, boxes of "12" and "2"
// hold nothing new, while "12" and "3" do. A quantity that cannot be read counts as new, so that
// takeEditorLine goes on to refuse it instead of passing over it. The name box takes no part.
bool ClassicLinesPanel::editorHoldsALine() const
{
    const QString code = cmbSabtGridCode->currentText().trimmed();
    const QString quantity = cmbSabtGridTedad->currentText().trimmed();
    if (code.isEmpty() && quantity.isEmpty())
        return false; // emptied boxes leave the row as it is; F8 removes a line
    // value() returns a blank line when m_row lies outside the list, and the const reference keeps
    // that temporary alive.
    const OrderLine &row = m_lines.value(m_row);
    if (row.isEmpty())
        return true;
    const reader::Reading typed = typedQuantity(quantity, texts::kHeadQty);
    return code != QString::number(row.code) || !typed.ok() || typed.value != row.quantity;
}

// True means that nothing is left pending, which includes the case where the editor held nothing
// to write. False means that the user has been shown what is still needed.
bool ClassicLinesPanel::takeEditorLine()
{
    if (!isEntering() || !editorHoldsALine())
        return true;
    const MenuItemRow *item = editorItem(texts::kLineNumber + QString::number(m_row + 1));
    if (!item)
        return false;
    // A new quantity of the row's own dish keeps the price chosen for it.
    const OrderLine &row = m_lines.value(m_row);
    if (!row.isEmpty() && row.code == item->code)
        return writeLine(row.unitPrice);
    if (item->specialPrice > 0) {
        // Which of its two prices the line takes is the order taker's to say.
        showPriceChoice(*item);
        // The line is written only once choosePrice runs, and that does not resume the save, which
        // has to be asked for again.
        return false;
    }
    return writeLine(item->salePrice);
}

// Only the row numbers are redrawn here. Changed amounts reach the grid with the next showLines,
// which writeLine and writePickedLine reach through nextRow after recalculate.
void ClassicLinesPanel::takePricedLines(const QVector<OrderLine> &lines)
{
    m_lines = lines;
    GridMasterSub->blockSignals(true);
    for (int i = 0; i < m_lines.size() && i < GridMasterSub->rowCount(); ++i)
        GridMasterSub->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
    GridMasterSub->blockSignals(false);
}

// The text in column 1 is more than display: choosePrice parses the price back out of it, so the
// format used here must remain one that parseAmount reads.
void ClassicLinesPanel::showPrices(const MenuItemRow &item)
{
    GridPrice->setItem(0, 1, new QTableWidgetItem(formatGroupedZero(item.salePrice)));
    GridPrice->setItem(1, 1, new QTableWidgetItem(formatGroupedZero(item.specialPrice)));
}

void ClassicLinesPanel::enterCode(qint32 code)
{
    cmbSabtGridCode->setEditText(QString::number(code));
    // Setting the edit text is not a pick from the list, so the lookup has to be called here.
    lookUpItemCode();
}

void ClassicLinesPanel::focusCode()
{
    if (cmbSabtGridCode->isEnabled())
        cmbSabtGridCode->setFocus();
}

// True says that the key belonged to one of the three boxes, not that a line was written: a
// refused line returns true as well.
bool ClassicLinesPanel::enterPressed(const QObject *w)
{
    if (w == cmbSabtGridCode)
        lookUpItemCode();
    else if (w == cmbSabtGridName)
        lookUpItemName();
    else if (w == cmbSabtGridTedad)
        commitLine();
    else
        return false;
    return true;
}

// Watches two widgets. A viewport resize moves the cells, so the boxes are placed again and the
// event goes on as usual; in GridPrice the arrows, Enter and Escape are consumed, which keeps the
// table's own key handling from acting on them too.
bool ClassicLinesPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == GridMasterSub->viewport() && event->type() == QEvent::Resize)
        placeEditor();
    if (watched == GridPrice && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Each arrow names a fixed row instead of stepping, so a second Down stays on row 1.
            m_priceRow = key->key() == Qt::Key_Up ? 0 : 1;
            ui::highlightRow(GridPrice, m_priceRow);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ui::guarded(ui::kBlankLabel, [&] { choosePrice(m_priceRow); });
            return true;
        case Qt::Key_Escape:
            // Escape drops only the choice: the boxes keep their text, no line is written, and
            // Enter in the quantity box offers the prices again.
            GridPrice->hide();
            cmbSabtGridTedad->setFocus();
            return true;
        default:
            break;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

// Redraws every row from m_lines. setItem deletes the item it replaces, so no pointer to a cell
// may be kept across a call.
void ClassicLinesPanel::showLines()
{
    GridMasterSub->setRowCount(m_lines.size());
    for (int i = 0; i < m_lines.size(); ++i) {
        const OrderLine &l = m_lines[i];
        // A blank line shows an empty code and quantity, which keeps it from looking like a dish
        // with code 0.
        const QStringList cells{QString::number(i + 1),
                                l.isEmpty() ? QString() : QString::number(l.code),
                                l.name,
                                l.isEmpty() ? QString() : plainNumber(l.quantity),
                                formatGroupedZero(l.unitPrice),
                                formatGroupedZero(l.amount)};
        for (int c = 0; c < cells.size(); ++c)
            GridMasterSub->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
    ui::highlightRow(GridMasterSub, m_row);
}

// Overwrites whatever the boxes hold, so typed text that matters must be written to its line
// before the row changes.
void ClassicLinesPanel::loadEditorFromRow()
{
    const OrderLine &l = m_lines.value(m_row);
    cmbSabtGridCode->setEditText(l.isEmpty() ? QString() : QString::number(l.code));
    ui::showStored(cmbSabtGridName, l.name);
    cmbSabtGridTedad->setEditText(l.isEmpty() ? QString() : plainNumber(l.quantity));
    ui::highlightRow(GridMasterSub, m_row);
    placeEditor();
}

void ClassicLinesPanel::showEditor(bool shown)
{
    for (QWidget *w : {cmbSabtGridCode, cmbSabtGridName, cmbSabtGridTedad})
        w->setVisible(shown);
    // The chooser prices the line in the boxes, so it closes with them; showing the boxes does not
    // open it.
    if (!shown)
        GridPrice->hide();
}

void ClassicLinesPanel::placeEditor()
{
    if (m_row < 0 || m_row >= GridMasterSub->rowCount())
        return;
    const QAbstractItemModel *model = GridMasterSub->model();
    const QModelIndex quantity = model->index(m_row, 3);
    // The row is scrolled into view before any rectangle is read, because visualRect answers for
    // the current scroll offset.
    GridMasterSub->scrollTo(quantity);
    const QVector<QPair<int, QComboBox *>> editor{{1, cmbSabtGridCode}, {2, cmbSabtGridName}, {3, cmbSabtGridTedad}};
    for (const auto &[column, box] : editor) {
        box->setGeometry(GridMasterSub->visualRect(model->index(m_row, column)));
        box->raise();
    }
    // The chooser stands at the quantity cell's height beside it: past it in
    // reading order, or before it where the grid has no room there.
    const QRect cell = GridMasterSub->visualRect(quantity);
    const QRect area = GridMasterSub->viewport()->rect();
    const QSize size = GridPrice->size();
    // Left to right, with a cell from 340 to 420, a chooser 202 wide and a viewport of 600: right
    // is 421, 421 + 202 = 623 does not fit, so x becomes 340 - 202 = 138. QRect::right() is the
    // last pixel inside the cell, hence the + 1.
    const int left = cell.left() - size.width();
    const int right = cell.right() + 1;
    int x = GridMasterSub->isRightToLeft() ? (left >= 0 ? left : right)
                                           : (right + size.width() <= area.width() ? right : left);
    // The inner max matters when the chooser is wider than the viewport: 150 - 202 would give an
    // upper bound of -52, and std::clamp is undefined when the upper bound lies below the lower.
    // The same holds for y.
    x = std::clamp(x, 0, std::max(0, area.width() - size.width()));
    int y = std::clamp(cell.top(), 0, std::max(0, area.height() - size.height()));
    GridPrice->move(x, y);
}

// Completes the editor from the code box. An empty code clears the name and moves on to the name
// box, so the dish can be picked there; a known code fills in the name and both prices and moves
// on to the quantity. No line is written yet.
void ClassicLinesPanel::lookUpItemCode()
{
    const QString code = cmbSabtGridCode->currentText().trimmed();
    if (code.isEmpty()) {
        cmbSabtGridName->setCurrentIndex(-1);
        cmbSabtGridName->setFocus();
        return;
    }
    // Text that itemCode cannot read is looked up as 0, so the refusal below relies on 0 not being
    // the code of a visible item.
    const MenuItemRow *item = m_menu.visibleItem(itemCode(code).value_or(0));
    if (!item) {
        ui::Messages::warning(texts::kUnknownItemCode);
        cmbSabtGridCode->setFocus();
        return;
    }
    ui::showStored(cmbSabtGridName, item->name);
    showPrices(*item);
    cmbSabtGridTedad->setFocus();
}

void ClassicLinesPanel::lookUpItemName()
{
    const QString name = cmbSabtGridName->currentText();
    if (name.isEmpty())
        return;
    // The first item with an equal name wins; if two dishes share a name, the other is reached by
    // its code.
    for (const MenuItemRow &item : m_menu.visibleItemsByName())
        if (item.name == name) {
            cmbSabtGridCode->setEditText(QString::number(item.code));
            showPrices(item);
            cmbSabtGridTedad->setFocus();
            return;
        }
    ui::Messages::warning(texts::kUnknownItemName);
    cmbSabtGridName->setFocus();
}

// Writes the line at once when the item has one price; otherwise it opens the chooser and leaves
// the writing to choosePrice. Unlike takeEditorLine, it offers the prices again even when only the
// quantity of an existing line has changed.
void ClassicLinesPanel::commitLine()
{
    if (!isEntering())
        return;
    const MenuItemRow *item = editorItem(QString());
    if (!item)
        return;
    if (item->specialPrice > 0) {
        showPriceChoice(*item);
        return;
    }
    writeLine(item->salePrice);
}

// Checks the boxes in the order code present, quantity present, code known, and stops at the first
// failure so that one message is shown and the focus lands on the box concerned. Whether the
// quantity's value is acceptable is left to writeLine.
const MenuItemRow *ClassicLinesPanel::editorItem(const QString &where)
{
    const auto refuse = [&](const QString &text, QComboBox *box) -> const MenuItemRow * {
        ui::Messages::warning(text + where);
        box->setFocus();
        return nullptr;
    };
    if (cmbSabtGridCode->currentText().trimmed().isEmpty())
        return refuse(texts::kNoItem, cmbSabtGridCode);
    if (isNoQuantity(cmbSabtGridTedad->currentText()))
        return refuse(texts::kBadQuantity, cmbSabtGridTedad);
    // The code box may have been typed without its lookup: look it up now.
    const MenuItemRow *item = m_menu.visibleItem(itemCode(cmbSabtGridCode->currentText()).value_or(0));
    if (!item)
        return refuse(texts::kUnknownItemCode, cmbSabtGridCode);
    return item;
}

void ClassicLinesPanel::showPriceChoice(const MenuItemRow &item)
{
    showPrices(item);
    placeEditor();
    GridPrice->show();
    // placeEditor has just raised the three boxes, so the chooser is raised after it; otherwise
    // they could cover it where they overlap.
    GridPrice->raise();
    GridPrice->setFocus();
    // Each line starts on the menu price; the arrows move to the other.
    m_priceRow = 0;
    ui::highlightRow(GridPrice, 0);
}

void ClassicLinesPanel::choosePrice(int row)
{
    // The chooser being visible stands for an open choice. It is hidden before the line is
    // written, so a further call for the same choice writes nothing.
    if (!isEntering() || !GridPrice->isVisible())
        return;
    // The menu's price as the price list shows it.
    const double price = parseAmount(GridPrice->item(row == 1 ? 1 : 0, 1) ? GridPrice->item(row == 1 ? 1 : 0, 1)->text() : QString());
    GridPrice->hide();
    writeLine(price);
}

// Takes the dish and quantity from the boxes and only the price from the caller. m_lines is not
// touched until both have been accepted, so a refusal leaves the row as it was and returns false
// with the editor still on it.
bool ClassicLinesPanel::writeLine(double unitPrice)
{
    const MenuItemRow *item = m_menu.visibleItem(itemCode(cmbSabtGridCode->currentText()).value_or(0));
    if (!item)
        return false;
    // A quantity no line can hold is refused in its box, naming it: the
    // line and the totals never show it.
    const reader::Reading typed = typedQuantity(cmbSabtGridTedad->currentText(), texts::kHeadQty);
    if (!typed.ok()) {
        ui::Messages::refuse(typed.refusal);
        cmbSabtGridTedad->setFocus();
        cmbSabtGridTedad->lineEdit()->selectAll();
        return false;
    }
    const double quantity = typed.value;
    OrderLine &l = m_lines[m_row];
    l.code = item->code;
    l.name = item->name;
    l.quantity = quantity;
    l.unitPrice = unitPrice;
    // A quantity of 2.5 at 120,000 gives 300,000 here, before the form's recalculation runs.
    l.amount = l.quantity * unitPrice;
    l.saleKind = item->saleKind;
    // The reference l must not be used after this call: takePricedLines can replace the whole
    // list, and nextRow may append to it.
    recalculate();
    nextRow();
    cmbSabtGridCode->setFocus();
    return true;
}

// From the last of three rows a blank fourth is appended and m_row goes from 2 to 3; from an
// earlier row the editor moves onto the line that is already there. Appending before the increment
// keeps m_row inside the list.
void ClassicLinesPanel::nextRow()
{
    if (m_row == m_lines.size() - 1)
        m_lines << OrderLine{};
    ++m_row;
    showLines();
    loadEditorFromRow();
}

// Fills the current row without using the editor boxes, so it makes its own checks, all of them
// before the row is changed. An unknown code, or a call while no order is being entered, ends
// without a message; a bad price or quantity is told.
void ClassicLinesPanel::writePickedLine(qint32 code, const QString &quantity, double unitPrice)
{
    if (!isEntering())
        return;
    const MenuItemRow *item = m_menu.item(code);
    if (!item)
        return;
    // Written as a negated comparison so that NaN is refused along with zero and negative prices;
    // unitPrice <= 0 would let NaN pass.
    if (!(unitPrice > 0)) {
        ui::Messages::warning(texts::kWrongPrice);
        return;
    }
    // A price above the largest (a code read into the picker's box) is no line.
    if (const reader::Reading r = reader::stored(unitPrice, priceField(orders::texts::kHeadPrice)); !r.ok()) {
        ui::Messages::refuse(r.refusal);
        return;
    }
    if (isNoQuantity(quantity)) {
        ui::Messages::warning(texts::kBadQuantity);
        return;
    }
    const reader::Reading typed = typedQuantity(quantity, texts::kHeadQty);
    if (!typed.ok()) {
        ui::Messages::refuse(typed.refusal);
        return;
    }
    OrderLine &l = m_lines[m_row];
    l.code = item->code;
    l.name = item->name;
    l.quantity = typed.value;
    l.unitPrice = unitPrice;
    l.amount = l.quantity * unitPrice;
    l.saleKind = item->saleKind;
    // The totals are the form's own, whichever way the line came in.
    recalculate();
    nextRow();
}

void ClassicLinesPanel::deleteLine()
{
    if (!isEntering() || !ui::Messages::question(texts::kAskDeleteRow))
        return;
    // A removed stored line stays out of the draft; the save writes the
    // order's lines as the draft holds them.
    if (m_lines.size() == 1)
        m_lines[0] = OrderLine{};
    else
        m_lines.removeAt(m_row);
    // After the last of three lines is removed, m_row 2 falls back to 1. After an earlier one is
    // removed m_row stays, and now points at the line that followed.
    if (m_row >= m_lines.size())
        m_row = m_lines.size() - 1;
    // Recalculating comes before the redraw, so that showLines draws the amounts as the pricing
    // left them.
    recalculate();
    showLines();
    loadEditorFromRow();
    cmbSabtGridCode->setFocus();
}

} // namespace tarvelo::orders::classic
