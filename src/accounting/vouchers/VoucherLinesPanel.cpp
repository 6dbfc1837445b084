/*
 * Lets a user key in voucher lines cell by cell and keeps a working copy in m_written, with one
 * optional entry per grid row. Keys typed in the CellEditor box pass through editorKeyPress to
 * editorKey; Enter runs commitCell, which has LineEntry check the text, fills the cells and moves
 * on, and endOfRow writes the finished row. The grid and m_written are read by the same index, so
 * rows must be added, inserted and removed in both. Totals and titles go out through callbacks.
 * takeWhatIsShown must run before workingLines if pending edits are to count.
 */
#include "accounting/vouchers/VoucherLinesPanel.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/vouchers/VoucherCodeList.h"
#include "accounting/vouchers/VoucherEditing.h"
#include "accounting/vouchers/VoucherKeysHelp.h"
#include "accounting/vouchers/VoucherTexts.h"
#include "app/settings/frmWord.h"
#include "common/core/Digits.h"
#include "common/core/Reader.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "common/ui/GridCells.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"

#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvelo::accounting::vouchers {

using ui::Messages;

// The cell editor: a line box laid on the current cell by the grid's
// delegate. Its text reaches the grid only through Enter (the panel's commit);
// leaving the cell any other way drops what was typed.
class CellEditor : public QStyledItemDelegate {
public:
    explicit CellEditor(VoucherLinesPanel *panel) : QStyledItemDelegate(panel), m_panel(panel) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *e = new QLineEdit(parent);
        e->setObjectName(lit(u"txtEditSanad"));
        // Each edit makes a new box, so the panel's pointer is renewed here.
        m_panel->m_editor = e;
        // The totals follow an amount as it is typed, pasted, copied or multiplied.
        QObject::connect(e, &QLineEdit::textChanged, m_panel, [this] {
            m_panel->m_textChanged = true;
            m_panel->sum();
        });
        return e;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *e = static_cast<QLineEdit *>(editor);
        QString text = index.data().toString();
        // An amount is laid out in the amount format only when it can be read; text that cannot be
        // read goes into the box as it stands, so the user can correct it.
        if ((index.column() == ColDebit || index.column() == ColCredit) && LineEntry::readAmount(text, index.column()).ok() && !text.isEmpty())
            text = LineEntry::formatAmount(double(LineEntry::amount(text)));
        e->setText(text);
        e->selectAll();
        m_panel->m_textChanged = false; // laying the cell's text is no change by the user
        // A cell left by a click drops what was typed into it: the totals are the cells' again.
        m_panel->sum();
    }
    // The base class would write the box's text into the model here, past the checks of
    // acceptTypedCell. With an empty body a commit by the view changes no cell.
    void setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const override {}

protected:
    // Every key goes to the panel's handling first; the delegate's own
    // Enter, Escape and Tab (commit and close) and its close on losing the
    // focus (a message box) would take the editor off its cell.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // True means the panel has dealt with the key, and the line box never sees it.
            if (m_panel->editorKeyPress(object, static_cast<QKeyEvent *>(event)))
                return true;
            // An Escape the editor had no use for (no code list to close) is
            // the form's way out, which asks first; never the delegate's close.
            if (key == Qt::Key_Escape) {
                // The check against object keeps the event from being sent back to the box it came
                // from.
                if (QWidget *form = m_panel->window(); form && form != object)
                    QCoreApplication::sendEvent(form, event);
                return true;
            }
            // Tab and Backtab are swallowed here, so they neither commit nor leave the cell. Other
            // keys return false and reach the line box as ordinary input, without passing through
            // the base filter.
            return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Tab ||
                   key == Qt::Key_Backtab;
        }
        if (event->type() == QEvent::FocusOut)
            return false;
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    VoucherLinesPanel *m_panel;
};

namespace {
bool isCodeCell(int column) { return column == ColCol || column == ColMoeen || column == ColTafsili; }
// CurrentChanged opens the box as soon as a cell becomes current, with no extra click or key.
constexpr auto kEntryTriggers = QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked;
} // namespace

VoucherLinesPanel::VoucherLinesPanel(Session &session, const core::AccountingSettings &settings, QWidget *parent)
    : QWidget(parent), m_session(session), m_settings(settings)
{
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    GridSanad = ui::named(new QTableWidget(0, GridColumnCount, this), "GridSanad");
    // Eight lines in view, and as few as three where the desktop is short of
    // them (a taller panel), before the editor scrolls as a whole.
    ui::letRowsGiveWay(GridSanad, ui::kMainGridRows, 3);
    GridSanad->setHorizontalHeaderLabels({QString(), texts::kColTafsili, texts::kColMoeen, texts::kColCol, texts::kColDesc,
                                          texts::kColJoze, texts::kColDebit, texts::kColCredit, texts::kColMarkaz, QString()});
    GridSanad->setColumnHidden(ColId, true);
    GridSanad->verticalHeader()->hide();
    GridSanad->setItemDelegate(new CellEditor(this));
    GridSanad->setEditTriggers(kEntryTriggers);
    for (int column : {ColDebit, ColCredit})
        ui::figureColumn(GridSanad, column, LineEntry::amountField(column));
    ui::textColumns(GridSanad, {ColRowNumber, ColTafsili, ColMoeen, ColCol, ColDescription, ColJoze, ColMarkaz});
    GridSanad->setSelectionMode(QAbstractItemView::SingleSelection);
    GridSanad->horizontalHeader()->setSectionResizeMode(ColDescription, QHeaderView::Stretch);
    GridSanad->setColumnWidth(ColRowNumber, 40);
    v->addWidget(GridSanad, 1);
    // The row number column takes no entry, so landing on it sends the user to Col of the same
    // row. The move is queued because the grid is still in the middle of its own change of current
    // cell when this signal arrives.
    connect(GridSanad, &QTableWidget::currentCellChanged, this, [this](int row, int column, int oldRow, int) {
        if (column == ColRowNumber && row >= 0) {
            QMetaObject::invokeMethod(this, [this, row] { setCurrentCell(row, ColCol); }, Qt::QueuedConnection);
            return;
        }
        // The titles belong to a row, so a move within the same row does not look them up again.
        if (row != oldRow)
            showCodeTitles();
    });

    SSFrameHelp = new VoucherKeysHelp(this);
    v->addWidget(SSFrameHelp);
    GridViewCode = new VoucherCodeList(this);
    v->addWidget(GridViewCode);
    GridViewCode->picked = [this](const QString &code) { pickFromCodeList(code); };
    // Clearing the flag keeps the next placeEditor from bringing the list straight back.
    GridViewCode->closed = [this] {
        m_codeListShown = false;
        if (editor())
            editor()->setFocus();
    };
}

// Built anew on each call, so it works with the year VoucherEditing gives at that moment.
LineEntry VoucherLinesPanel::entry() const { return LineEntry(m_session.main(), VoucherEditing(m_session).year(), m_settings); }

// ---- The working copy ----------------------------------------------------

void VoucherLinesPanel::clearLines()
{
    m_written.clear();
    m_removed.clear();
    m_entry = {};
    setTitles({});
    fill();
}

// Replaces the working copy with the given lines and drops the list of removed ones. Each line
// becomes a filled entry, which fill() needs because it reads the entries without testing them.
void VoucherLinesPanel::showLines(const QVector<core::VoucherLine> &lines)
{
    m_written.clear();
    m_removed.clear();
    for (const core::VoucherLine &l : lines) {
        WrittenRow w;
        w.cells[ColTafsili] = l.tafsili;
        w.cells[ColMoeen] = l.moeen;
        w.cells[ColCol] = l.col;
        w.cells[ColDescription] = l.descRadif;
        w.cells[ColJoze] = l.etf;
        // A side that is not above zero shows a plain 0: debit 1500 with credit 0 gives the
        // formatted 1500 and "0".
        w.cells[ColDebit] = l.debit > 0 ? LineEntry::formatAmount(l.debit) : lit(u"0");
        w.cells[ColCredit] = l.credit > 0 ? LineEntry::formatAmount(l.credit) : lit(u"0");
        w.cells[ColMarkaz] = l.markaz;
        w.cells[ColId] = QString::number(l.id);
        w.descCode = l.decCodeing;
        w.descMarkaz = l.descMarkaz;
        // The id is kept both here and in the hidden column. writeRow and deleteRow go by this
        // one.
        w.storedId = l.id;
        m_written.push_back(w);
    }
    fill();
    if (rowCount() > 0)
        GridSanad->setCurrentCell(0, ColCol);
    showCodeTitles();
}

// Rebuilds the grid from m_written. It may be called only while no entry is empty, as after
// clearLines or showLines; a row added by addRow or insertRow has no entry until it is written.
void VoucherLinesPanel::fill()
{
    GridSanad->setRowCount(0);
    for (int r = 0; r < m_written.size(); ++r) {
        GridSanad->insertRow(r);
        setRowCells(r, m_written[r]->cells);
    }
    sum();
}

void VoucherLinesPanel::sum()
{
    // The amount being typed counts as it reads now, in place of its cell's;
    // a cell left without Enter counts as the cell shows it.
    const int row = currentRow(), column = currentColumn();
    // Typed text counts only if it reads as an amount. With 500 in the debit cell and 750 typed
    // over it, the total takes 750; if the typed text cannot be read, it takes the 500.
    const bool typing = editor() && !editor()->isHidden() && m_textChanged && (column == ColDebit || column == ColCredit)
                        && LineEntry::readAmount(editorText(), column).ok();
    qint64 debit = 0, credit = 0;
    for (int r = 0; r < rowCount(); ++r) {
        debit += typing && r == row && column == ColDebit ? LineEntry::amount(editorText()) : LineEntry::amount(cell(r, ColDebit));
        credit += typing && r == row && column == ColCredit ? LineEntry::amount(editorText()) : LineEntry::amount(cell(r, ColCredit));
    }
    if (totalsShown)
        totalsShown(debit, credit);
}

void VoucherLinesPanel::setTitles(const LineTitles &titles)
{
    m_titles = titles;
    if (titlesShown)
        titlesShown(m_titles);
}

void VoucherLinesPanel::showCodeTitles()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const LineEntry e = entry();
    const RowCells cells = rowCells(row);
    // Titles are looked up from the cells as shown, so text still in the box has no effect on them
    // until it is accepted.
    setTitles({e.codeTitles(cells), e.markazName(cells[ColMarkaz]), e.jozeName(cells[ColJoze])});
}

// Gives the written rows in grid order and skips those without an entry. A row that is typed but
// not ended appears here only after takeWhatIsShown has accepted it.
QVector<core::VoucherLine> VoucherLinesPanel::workingLines() const
{
    QVector<core::VoucherLine> out;
    for (const auto &w : m_written)
        if (w)
            out << LineEntry::toLine(w->cells, w->descCode, w->descMarkaz, w->storedId);
    return out;
}

bool VoucherLinesPanel::anyRowWritten() const
{
    return std::any_of(m_written.cbegin(), m_written.cend(), [](const auto &w) { return w.has_value(); });
}

// Looks at the cells too, so a row that was started but never ended counts. The row number and the
// hidden id lie outside the range scanned.
bool VoucherLinesPanel::anyCellTyped() const
{
    if (anyRowWritten())
        return true;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = ColTafsili; c <= ColMarkaz; ++c)
            if (!cell(r, c).isEmpty())
                return true;
    return false;
}

bool VoucherLinesPanel::firstRowWritten() const { return !m_written.isEmpty() && m_written.first(); }

// Refreshes an entry that already exists and leaves its storedId alone. A row without an entry is
// passed over, since endOfRow or takeWhatIsShown must check it first.
void VoucherLinesPanel::keepShown(int row, const LineTitles &titles)
{
    if (row < 0 || row >= m_written.size() || !m_written[row])
        return;
    m_written[row]->cells = rowCells(row);
    m_written[row]->descCode = titles.code;
    m_written[row]->descMarkaz = titles.markaz;
}

// Brings m_written up to what the grid shows, and returns false after a refusal. The open box is
// accepted first, by the same checks as Enter but without moving on, so that the rows below are
// read with its text in them. Rows taken before a refusal stay taken.
bool VoucherLinesPanel::takeWhatIsShown()
{
    if (editor() && m_textChanged && !acceptTypedCell())
        return false;
    const LineEntry e = entry();
    for (int r = 0; r < rowCount(); ++r) {
        const RowCells cells = rowCells(r);
        const LineTitles titles{e.codeTitles(cells), e.markazName(cells[ColMarkaz]), QString()};
        if (m_written[r]) {
            // An untouched row keeps the descriptions it was loaded or written with; new ones are
            // stored only when a cell differs.
            if (m_written[r]->cells != cells)
                keepShown(r, titles);
            continue;
        }
        // A row typed but never ended: taken when whole, else the save waits for it.
        bool typed = false;
        // A lone "0" does not count as typing, so a row holding nothing but zeros is passed over
        // rather than refused.
        for (int c = ColTafsili; c <= ColMarkaz; ++c)
            typed = typed || (!cells[size_t(c)].isEmpty() && cells[size_t(c)] != lit(u"0"));
        if (!typed)
            continue;
        // A scratch state, so checking other rows does not disturb m_entry, which belongs to the
        // row being entered.
        EntryState state;
        QString missing = LineEntry::oneSideMessage(cells);
        if (missing.isEmpty())
            missing = e.rowCompleteMessage(cells, state);
        if (!missing.isEmpty()) {
            // Rows are counted from 0 here and from 1 on screen: r = 2 is reported as row 3.
            Messages::refuse(missing + core::texts::kAmountFixRow + QString::number(r + 1));
            moveTo(r, ColCol);
            return false;
        }
        WrittenRow w;
        w.cells = cells;
        w.descCode = titles.code;
        w.descMarkaz = titles.markaz;
        m_written[r] = w;
    }
    sum();
    return true;
}

// Makes or replaces the entry of a row from its cells and the current titles. It checks nothing
// itself: callers must have run their checks, and m_titles must belong to this row.
void VoucherLinesPanel::writeRow(int row)
{
    WrittenRow w;
    w.cells = rowCells(row);
    w.descCode = m_titles.code;
    w.descMarkaz = m_titles.markaz;
    // The entry is built from scratch, so the id has to be carried over or a stored line would
    // lose its identity when rewritten.
    if (m_written[row])
        w.storedId = m_written[row]->storedId;
    m_written[row] = w;
    // showCodeList takes a code from the cells only where these are empty. Left filled, they would
    // offer the next row a list for this row's codes.
    m_entry.editCol.clear();
    m_entry.editMoeen.clear();
    m_entry.editTafsili.clear();
}

// ---- Grid helpers --------------------------------------------------------

int VoucherLinesPanel::rowCount() const { return GridSanad->rowCount(); }
int VoucherLinesPanel::currentRow() const { return GridSanad->currentRow(); }
int VoucherLinesPanel::currentColumn() const { return GridSanad->currentColumn(); }

QString VoucherLinesPanel::cell(int row, int column) const
{
    const QTableWidgetItem *i = GridSanad->item(row, column);
    return i ? i->text() : QString();
}

RowCells VoucherLinesPanel::rowCells(int row) const
{
    RowCells out;
    for (int c = 0; c < GridColumnCount; ++c)
        out[size_t(c)] = cell(row, c);
    return out;
}

// Puts a new item in every column, empty ones included. Other methods call item(row, c)->setText
// without a null test, so a new row must pass through here before anything else touches it. The
// number shown comes from the row's position, not from the cells passed in.
void VoucherLinesPanel::setRowCells(int row, const RowCells &cells)
{
    for (int c = 0; c < GridColumnCount; ++c) {
        auto *item = new QTableWidgetItem(c == ColRowNumber ? QString::number(row + 1) : cells[size_t(c)]);
        if (c == ColDebit || c == ColCredit)
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The line's identity, hidden, is the program's, never typed.
        if (c == ColId)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        GridSanad->setItem(row, c, item);
    }
}

// Governs only what the user does in the grid. A call to edit() from code is not held back by the
// triggers, which is why placeEditor asks entering() itself.
void VoucherLinesPanel::openEntry(bool open) { GridSanad->setEditTriggers(open ? kEntryTriggers : QAbstractItemView::NoEditTriggers); }

void VoucherLinesPanel::startEditing()
{
    m_codeListShown = false;
    openEntry(true);
    int column = currentColumn();
    // Entry begins at Col, the first of the three codes. The last test also covers the row number
    // column and the -1 the grid gives when no cell is current.
    if (column == ColTafsili || column == ColMoeen || column < ColTafsili)
        column = ColCol;
    if (rowCount() == 0)
        addRow();
    moveTo(qMax(0, currentRow()), column);
}

// The grid signals nothing when the cell is already the current one, so the box is placed
// explicitly and comes back in that case too.
void VoucherLinesPanel::setCurrentCell(int row, int column)
{
    GridSanad->setCurrentCell(row, column);
    placeEditor();
}

void VoucherLinesPanel::moveTo(int row, int column) { setCurrentCell(row, column); }

// Opens the box on the current cell, or resets one already open there, with the cell's own text.
// Unentered typing is lost, which the arrow keys rely on when they have nowhere to go. Without an
// entering callback, or when it says no, nothing opens.
void VoucherLinesPanel::placeEditor()
{
    if (!entering || !entering())
        return;
    const QModelIndex index = GridSanad->model()->index(currentRow(), currentColumn());
    if (!index.isValid())
        return;
    GridSanad->closePersistentEditor(GridSanad->item(index.row(), index.column()));
    GridSanad->edit(index);
    if (QLineEdit *e = editor()) {
        {
            // Laying the cell's text is no typing: the one sum() below totals it.
            const QSignalBlocker quiet(e);
            e->setText(index.data().toString());
            if ((index.column() == ColDebit || index.column() == ColCredit) && !e->text().isEmpty() &&
                LineEntry::readAmount(e->text(), index.column()).ok())
                e->setText(LineEntry::formatAmount(double(LineEntry::amount(e->text()))));
        }
        e->selectAll();
        e->setFocus();
    }
    // Must come after the text is laid and before sum(), which would otherwise take the box for a
    // typed amount.
    m_textChanged = false;
    sum();
    showCodeList();
}

QString VoucherLinesPanel::editorText() const
{
    const QLineEdit *e = editor();
    return e ? e->text() : QString();
}

// A text that differs from the box's counts as typing, because the box's textChanged sets
// m_textChanged. An equal text raises no signal, so callers that need the flag set it themselves.
void VoucherLinesPanel::setEditorText(const QString &text)
{
    if (QLineEdit *e = editor())
        e->setText(text);
}

void VoucherLinesPanel::addRow()
{
    const int row = rowCount();
    GridSanad->insertRow(row);
    setRowCells(row, RowCells{});
    m_written.push_back(std::nullopt);
    // The code and markaz titles are cleared for the new row, while the joze title is carried over
    // from the row before.
    setTitles({QString(), QString(), m_titles.joze});
    moveTo(row, ColCol);
}

// Numbers come from row positions, so this must follow each insertion or removal in the middle of
// the grid.
void VoucherLinesPanel::renumber()
{
    for (int r = 0; r < rowCount(); ++r)
        GridSanad->item(r, ColRowNumber)->setText(QString::number(r + 1));
}

// ---- Entering a cell -----------------------------------------------------

bool VoucherLinesPanel::editorKeyPress(QObject *watched, QKeyEvent *key)
{
    bool consumed = false;
    ui::guarded(ui::kBlankLabel, [&] { consumed = editorKey(key->key(), key->modifiers()); });
    if (consumed) {
        // Whatever the key did to the cells (a move, a copy, a swap), the
        // totals are the sum of what the grid shows.
        sum();
        return true;
    }
    if (key->key() == Qt::Key_Escape)
        return false; // no character: the form's way out
    const QString text = key->text();
    // A Persian or Arabic-Indic digit goes in as the digit it is.
    if (text.size() == 1 && text.at(0).isDigit() && text.at(0).unicode() >= 128) {
        if (QLineEdit *e = editor())
            e->insert(toAsciiDigits(text));
        return true;
    }
    if (!text.isEmpty() && !LineEntry::acceptsCharacter(currentColumn(), text.at(0))) {
        // A code cell takes digits only: another key is refused with a sign.
        if (auto *w = qobject_cast<QWidget *>(watched)) {
            const QTableWidgetItem *header = GridSanad->horizontalHeaderItem(currentColumn());
            ui::signRefusal(w, ui::texts::refusedKey(header ? header->text().trimmed() : QString(), text));
        }
        return true;
    }
    return false;
}

// Returns true when the key was a command. Several commands act in certain columns only but are
// consumed everywhere, so F11 in the description does nothing and does not reach the box either.
bool VoucherLinesPanel::editorKey(int key, Qt::KeyboardModifiers modifiers)
{
    const int column = currentColumn();
    // Drops the keypad flag, so the 0 and the arrows of the numeric keypad match the comparisons
    // below.
    const Qt::KeyboardModifiers mods = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        commitCell();
        return true;
    case Qt::Key_Escape: {
        // It closes the code list when that is shown; else it is no key of the editor's.
        const bool shown = !GridViewCode->isHidden();
        m_codeListShown = false;
        GridViewCode->hide();
        return shown;
    }
    case Qt::Key_F6:
        openByName(lit(u"FrmAccSearch"));
        return true;
    case Qt::Key_F4:
        if (saveWanted)
            saveWanted();
        return true;
    case Qt::Key_F5:
        openByName(lit(u"FrmAccCode"));
        return true;
    case Qt::Key_F7:
        if (codeListOn && codeListOn()) {
            // With the coding list on, F7 shows the list instead of the picker.
            if (column == ColCol)
                m_codeListShown = true;
            showCodeList();
        } else {
            openPicker();
        }
        return true;
    case Qt::Key_F8:
        deleteRow(true);
        return true;
    case Qt::Key_F9:
        copyRowAbove();
        return true;
    case Qt::Key_F10:
        copyCellAbove();
        return true;
    case Qt::Key_F11:
        if (column == ColDebit || column == ColCredit)
            swapAmounts();
        return true;
    case Qt::Key_F12:
        if (column == ColDescription)
            pickPhrase();
        return true;
    default:
        break;
    }
    if (key == Qt::Key_D && mods == Qt::ControlModifier) {
        deleteRow(false);
        return true;
    }
    if (key == Qt::Key_I && mods == Qt::ControlModifier) {
        insertRow();
        return true;
    }
    if (key == Qt::Key_E && mods == Qt::ControlModifier) {
        // From now on Left and Right move the caret within the text instead of changing cells,
        // until commitCell clears the flag.
        if (column == ColDescription)
            m_descTextEdit = true;
        return true;
    }
    // Shift+0 arrives as a closing parenthesis on many layouts, hence the second key. With 25 in
    // the box, Shift gives 2500, Ctrl 25000 and Alt 25000000.
    if (key == Qt::Key_0 || key == Qt::Key_ParenRight) {
        if (mods == Qt::ShiftModifier)
            multiplyAmount(100);
        else if (mods == Qt::ControlModifier)
            multiplyAmount(1000);
        else if (mods == Qt::AltModifier)
            multiplyAmount(1000000);
        // A plain 0 must fall through and be typed as a digit.
        if (mods != Qt::NoModifier)
            return true;
    }
    if (key == Qt::Key_Down && !GridViewCode->isHidden()) {
        GridViewCode->setFocus();
        return true;
    }
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (!arrow || ((key == Qt::Key_Left || key == Qt::Key_Right) && m_descTextEdit))
        return false;
    // Arrows leave the cell without committing it; code cells may not be left empty.
    const int row = currentRow();
    // The test reads the cell, not the box, so a code typed but not entered still counts as empty.
    // Col stops all four arrows; Moeen lets Left through, and Tafsili lets both Left and Right
    // through.
    const bool emptyCode = (column == ColCol && cell(row, ColCol).isEmpty()) ||
                           ((key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) && column == ColMoeen &&
                            cell(row, ColMoeen).isEmpty()) ||
                           ((key == Qt::Key_Up || key == Qt::Key_Down) && column == ColTafsili && cell(row, ColTafsili).isEmpty());
    if (emptyCode) {
        Messages::refuse(texts::kNoCode);
        placeEditor();
        return true;
    }
    const bool lastRow = row == rowCount() - 1;
    if (key == Qt::Key_Left) { // the grid reads right to left: Left is the next column
        if (column == ColCol) {
            RowCells cells = rowCells(row);
            // Leaving Col to the left fills empty lower codes with zeros, so the checks above do
            // not hold the user in them later. m_entry gets the same values, to agree with the
            // cells.
            if (cells[ColMoeen].isEmpty()) {
                GridSanad->item(row, ColMoeen)->setText(lit(u"0000"));
                m_entry.editMoeen = lit(u"0000");
            }
            if (cells[ColTafsili].isEmpty()) {
                GridSanad->item(row, ColTafsili)->setText(lit(u"000000"));
                m_entry.editTafsili = lit(u"000000");
            }
            moveTo(row, ColMoeen);
        } else if (column == ColMarkaz) {
            // Leaving a row needs its two amounts to pass rowCheck. On the last row Left stays in
            // the same row, so nothing is checked.
            if (!lastRow && !rowCheck())
                return true;
            moveTo(lastRow ? row : row + 1, ColTafsili);
        } else {
            const int next = column == ColMoeen ? ColTafsili : column == ColTafsili ? ColDescription : column + 1;
            moveTo(row, next);
        }
    } else if (key == Qt::Key_Right) {
        // Right out of Tafsili goes to Markaz of the row above; in row 0 it goes to Markaz of the
        // same row.
        if (column == ColTafsili) {
            if (row == 0) {
                moveTo(row, ColMarkaz);
            } else {
                if (!rowCheck())
                    return true;
                moveTo(row - 1, ColMarkaz);
            }
        } else {
            // The codes lie in the grid in the reverse of their entry order, so these steps are
            // spelled out; from Joze on the previous column is column - 1. Col has nothing before
            // it and stays put.
            const int previous = column == ColDescription ? ColTafsili : column == ColTafsili ? ColMoeen
                                                                       : column == ColMoeen   ? ColCol
                                                                       : column == ColCol     ? ColCol
                                                                                              : column - 1;
            moveTo(row, previous);
        }
    } else if (key == Qt::Key_Down) {
        if (lastRow) {
            placeEditor();
        } else {
            if (!rowCheck())
                return true;
            moveTo(row + 1, column);
        }
    } else if (key == Qt::Key_Up) {
        if (row == 0) {
            placeEditor();
        } else {
            if (!rowCheck())
                return true;
            moveTo(row - 1, column);
        }
    }
    showCodeTitles();
    return true;
}

// Checks the current row's cells, not the open box, and tells the user when it fails. Callers must
// not leave the row on false.
bool VoucherLinesPanel::rowCheck()
{
    const QString message = LineEntry::oneSideMessage(rowCells(currentRow()));
    if (message.isEmpty())
        return true;
    Messages::refuse(message);
    return false;
}

// Takes the box's text into the row if LineEntry accepts it, without moving. False means the user
// has been told and the box still holds the focus for another try. With no current row there is
// nothing to accept, which counts as success.
bool VoucherLinesPanel::acceptTypedCell()
{
    const int row = currentRow(), column = currentColumn();
    if (row < 0)
        return true;
    RowCells cells = rowCells(row);
    // Works on a copy of the row and may change more than the current cell, so the grid is touched
    // only after acceptance and the whole range is written back.
    const CellCommit result = entry().commit(column, editorText(), m_textChanged, cells, m_entry);
    if (result.outcome != CellCommit::Outcome::Accepted) {
        setEditorText(result.text);
        Messages::refuse(result.message);
        if (QLineEdit *e = editor()) {
            e->setFocus();
            e->selectAll();
        }
        return false;
    }
    // The only way typed text reaches the grid.
    for (int c = ColTafsili; c <= ColMarkaz; ++c)
        GridSanad->item(row, c)->setText(cells[size_t(c)]);
    m_textChanged = false;
    if (isCodeCell(column) || column == ColJoze || column == ColMarkaz) {
        // Only the title of the column just entered is replaced; the others still describe the
        // row.
        LineTitles titles = m_titles;
        if (isCodeCell(column))
            titles.code = m_entry.descCode;
        if (column == ColJoze)
            titles.joze = m_entry.descJoze;
        if (column == ColMarkaz)
            titles.markaz = m_entry.descMarkaz;
        setTitles(titles);
    }
    // A row written before takes the cell at once: the save writes what is shown.
    keepShown(row, m_titles);
    sum();
    return true;
}

// What Enter does: accept the cell, then go to the next one, or end the row from Markaz. A refused
// cell keeps the user where they are.
void VoucherLinesPanel::commitCell()
{
    m_descTextEdit = false;
    const int row = currentRow(), column = currentColumn();
    if (row < 0)
        return;
    if (!acceptTypedCell())
        return;
    if (column != ColMarkaz) {
        // Enter goes Col, Moeen, Tafsili, Description, against the grid's order for the codes, and
        // then column by column up to Markaz.
        const int next = column == ColCol ? ColMoeen : column == ColMoeen ? ColTafsili : column == ColTafsili ? ColDescription : column + 1;
        moveTo(row, next);
        return;
    }
    endOfRow();
}

// Writes the current row once its amounts pass. The last row must also be complete, and a fresh
// row is then opened under it; from any other row entry goes on in the next one.
void VoucherLinesPanel::endOfRow()
{
    const int row = currentRow();
    if (!rowCheck())
        return;
    if (row == rowCount() - 1) {
        const QString missing = entry().rowCompleteMessage(rowCells(row), m_entry);
        if (!missing.isEmpty()) {
            Messages::refuse(missing);
            moveTo(row, ColMarkaz);
            return;
        }
        writeRow(row);
        // An insertion ends without opening a fresh row at the bottom.
        if (!m_insertMode)
            addRow();
    } else {
        writeRow(row);
        m_insertMode = false;
        moveTo(row + 1, ColCol);
    }
    sum();
    showCodeTitles();
}

// ---- Function keys -------------------------------------------------------

void VoucherLinesPanel::deleteRow(bool ask)
{
    if (ask && !Messages::question(texts::kDeleteRowAsk, false))
        return;
    const int row = currentRow();
    if (row < 0)
        return;
    if (rowCount() == 1) {
        if (editingStored && editingStored()) {
            Messages::refuse(texts::kOnlyRowKept);
            return;
        }
        setRowCells(0, RowCells{});
        m_written[0] = std::nullopt;
        setTitles({});
        moveTo(0, ColCol);
    } else {
        // Stored lines are noted by id so their removal is known later. A row never written, or
        // one whose storedId is 0, leaves nothing to note.
        if (m_written[row] && m_written[row]->storedId != 0)
            m_removed << m_written[row]->storedId;
        m_written.removeAt(row);
        GridSanad->removeRow(row);
        renumber();
        // The cursor stays at the same index, now the row that followed. Deleting index 4 of five
        // rows leaves four, and qMin(4, 3) puts it on index 3.
        moveTo(qMin(row, rowCount() - 1), ColCol);
    }
    showCodeTitles();
    sum();
}

void VoucherLinesPanel::copyRowAbove()
{
    const int row = currentRow();
    if (row <= 0) {
        Messages::warning(texts::kNoCopyRow);
        return;
    }
    RowCells above = rowCells(row - 1);
    // The range leaves out the row number and the hidden id, so the copy does not take over the
    // identity of the line above.
    for (int c = ColTafsili; c <= ColMarkaz; ++c)
        GridSanad->item(row, c)->setText(above[size_t(c)]);
    // The cells were filled without commit(), so the entry state is brought into line by hand.
    m_entry.editCol = above[ColCol];
    m_entry.editMoeen = above[ColMoeen];
    m_entry.editTafsili = above[ColTafsili];
    m_entry.editMarkaz = above[ColMarkaz];
    showCodeTitles();
    // At Markaz a single Enter accepts the last cell and ends the copied row.
    moveTo(row, ColMarkaz);
}

void VoucherLinesPanel::copyCellAbove()
{
    const int row = currentRow();
    if (row <= 0) {
        Messages::warning(texts::kNoCopyCell);
        return;
    }
    // Goes into the box only; the cell changes when Enter accepts it.
    setEditorText(cell(row - 1, currentColumn()));
    if (QLineEdit *e = editor())
        e->selectAll();
}

// Swaps the two cells directly, without commit(). The box is then reloaded from its cell, so an
// amount typed but not entered is dropped: debit 500 and credit 0 become 0 and 500, and a box over
// debit reads 0.
void VoucherLinesPanel::swapAmounts()
{
    const int row = currentRow();
    const QString debit = cell(row, ColDebit), credit = cell(row, ColCredit);
    GridSanad->item(row, ColDebit)->setText(credit);
    GridSanad->item(row, ColCredit)->setText(debit);
    setEditorText(cell(row, currentColumn()));
}

void VoucherLinesPanel::insertRow()
{
    // The new row goes above the current one, or to the top when no cell is current.
    const int row = qMax(0, currentRow());
    GridSanad->insertRow(row);
    setRowCells(row, RowCells{});
    m_written.insert(row, std::nullopt);
    renumber();
    // Stays set until the user ends a row that has another below it; meanwhile endOfRow opens no
    // fresh row.
    m_insertMode = true;
    setTitles({});
    moveTo(row, ColCol);
}

void VoucherLinesPanel::multiplyAmount(int factor)
{
    const int column = currentColumn();
    // Text that does not read as an amount is left alone. The product lands in the box and counts
    // as typed, so the totals follow it before Enter.
    if (column == ColDebit || column == ColCredit)
        if (const reader::Reading r = LineEntry::readAmount(editorText(), column); r.ok())
            setEditorText(QString::number(qint64(std::llround(r.value)) * factor));
    if (QLineEdit *e = editor())
        e->end(false);
}

void VoucherLinesPanel::pickPhrase()
{
    QLineEdit *target = editor();
    if (!target)
        return;
    // List 2 holds the voucher phrases; the pick is appended to the box.
    app::settings::frmWord::pick(m_session, 2, app::settings::PhraseRequest::VoucherLine, target, window());
    m_textChanged = true;
    // CellEditor keeps the box open when it loses the focus, so it is still there to take the
    // focus back after the pick.
    target->setFocus();
}

void VoucherLinesPanel::setCodeListWanted(bool wanted)
{
    m_codeListShown = wanted;
    showCodeList();
}

// Shows the codes that fit the current cell, or leaves the list hidden when it is switched off,
// not wanted or has nothing to offer. placeEditor calls it last, so the list follows the cursor.
void VoucherLinesPanel::showCodeList()
{
    GridViewCode->hide();
    if (!codeListOn || !codeListOn() || !m_codeListShown)
        return;
    const int column = currentColumn(), row = currentRow();
    if (column == ColCol)
        m_entry.editCol = cell(row, ColCol);
    else if (column == ColMoeen)
        m_entry.editMoeen = cell(row, ColMoeen);
    else if (column == ColTafsili)
        m_entry.editTafsili = cell(row, ColTafsili);
    // A lower code is listed under its parents, so a parent missing from the entry state is read
    // from the row: in Tafsili both Col and Moeen are filled in this way.
    if (m_entry.editCol.isEmpty())
        m_entry.editCol = cell(row, ColCol);
    if (column == ColTafsili && m_entry.editMoeen.isEmpty())
        m_entry.editMoeen = cell(row, ColMoeen);
    QString empty;
    const auto codes = entry().codeList(column, m_entry, &empty);
    if (codes.isEmpty()) {
        if (!empty.isEmpty())
            Messages::refuse(empty);
        return;
    }
    GridViewCode->showCodes(codes);
}

void VoucherLinesPanel::pickFromCodeList(const QString &code)
{
    setEditorText(code);
    // Set by hand because picking the code already in the box raises no textChanged, and the
    // commit must still treat it as entered.
    m_textChanged = true;
    commitCell();
    if (editor())
        editor()->setFocus();
}

void VoucherLinesPanel::openByName(const QString &form)
{
    // exec() returns when the dialog is closed, and the widget made here is then deleted by this
    // method.
    if (QWidget *w = ui::ScreenRegistry::instance().create(form, m_session, window())) {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->exec();
        delete w;
    }
}

void VoucherLinesPanel::openPicker()
{
    const int column = currentColumn(), row = currentRow();
    int request = 0;
    switch (column) {
    case ColCol: request = 1; break;
    case ColMoeen: request = 2; break;
    case ColTafsili: request = 3; break;
    case ColJoze: request = 8; break;
    case ColMarkaz: request = 4; break;
    // Description and the amounts have no picker, so the method leaves before the commit at its
    // end.
    default: return;
    }
    // The codes already in the row go along as context for the picker. Without a pickCode callback
    // it counts as nothing picked.
    const std::optional<picker::PickedCode> picked = pickCode ? pickCode(request, cell(row, ColCol), cell(row, ColMoeen)) : std::nullopt;
    if (picked) {
        if (picker::isCombined(picked->level)) {
            // A combined pick fills the code cells and commits the last one.
            GridSanad->item(row, ColCol)->setText(picked->col);
            GridSanad->item(row, ColMoeen)->setText(picked->moeen);
            m_entry.editCol = picked->col;
            m_entry.editMoeen = picked->moeen;
            int last = ColMoeen;
            if (!picked->tafsili.isEmpty()) {
                GridSanad->item(row, ColTafsili)->setText(picked->tafsili);
                m_entry.editTafsili = picked->tafsili;
                last = ColTafsili;
            }
            // The last code is put through the box so that it gets the same checks as a typed one.
            // Its text must be set after placeEditor, which lays the cell's text and clears
            // m_textChanged.
            GridSanad->setCurrentCell(row, last);
            placeEditor();
            setEditorText(last == ColTafsili ? picked->tafsili : picked->moeen);
        } else {
            setEditorText(picked->code);
        }
        m_textChanged = true;
    }
    // Runs whether or not something was picked; without a pick it acts as Enter on what the box
    // holds.
    commitCell();
}

} // namespace tarvelo::accounting::vouchers
