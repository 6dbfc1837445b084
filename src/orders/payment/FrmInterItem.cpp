/*
 * Runs one dialog over two lists: in Split mode the cash and card parts that settle an invoice,
 * otherwise the names of the card terminals. readList copies the stored rows into m_rows, FillGrid
 * puts them in the grid, and showCurrent carries the row whose id is m_current into the boxes.
 * m_new and m_edit tell whether an entry is open and which write Save makes. After a write the
 * list is read again, and m_current has to be settled before setBrowse and FillGrid, since both go
 * by it. A row changed elsewhere is met by showStoredTerminals, which serves both modes.
 */
#include "orders/payment/FrmInterItem.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/record/RecordController.h"
#include "common/db/RowStamp.h"
#include "cash/core/Amounts.h"
#include "cash/core/CardTerminals.h"
#include "cash/core/Texts.h"
#include "cash/ui/GridRows.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/db/DbTexts.h"
#include "common/ui/InputFilters.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "orders/core/OrderNumbers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

namespace tarvelo::orders::payment {

namespace {
// The card terminals and the screen's captions are the cash area's.
namespace txt = cash::txt;
using cash::CardTerminal;
using cash::CardTerminals;
using cash::hashComma;
using cash::rowId;
using cash::selectId;

// With `panel` the label gets a sunken frame, used for the figures; without it, it is a plain
// caption.
QLabel *label(QWidget *parent, const char *name, const QString &caption, bool panel = false)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    if (panel) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
    }
    return l;
}
QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // A push button in a dialog is auto-default unless told otherwise, and Enter in the amount or
    // name box would then press one of them.
    b->setAutoDefault(false);
    return b;
}
} // namespace

// m_invoice is the dialog's own copy: showStoredTerminals may bring its shownPayable up to date
// without touching the caller's invoice.
FrmInterItem::FrmInterItem(Session &session, int mode, const SplitInvoice &invoice, QWidget *parent)
    : QDialog(parent), m_session(session), m_mode(mode), m_invoice(invoice)
{
    setObjectName(QStringLiteral("FrmInterItem"));
    setWindowTitle(txt::kInterItemCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *g = new QGridLayout(this);
    lblItem = label(this, "lblItem", txt::kLblSharh);
    txtItem = new QLineEdit(this);
    txtItem->setObjectName(QStringLiteral("txtItem"));
    lblType = label(this, "lblType", txt::kHdrKind);
    cmbType = new QComboBox(this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->addItems({txt::kKindCash, txt::kKindCard});
    // Filling an empty combo box selects its first entry; -1 takes that back, so no kind counts as
    // chosen until the user picks one.
    cmbType->setCurrentIndex(-1);
    lblPoz = label(this, "lblPoz", txt::kLblPoz);
    cmbPoz = new QComboBox(this);
    cmbPoz->setObjectName(QStringLiteral("cmbPoz"));
    lblFac = label(this, "lblFac", txt::kLblFactor);
    lblCurFact = label(this, "lblCurFact", QString(), true);
    lblTotalDaryafti = label(this, "lblTotalDaryafti", txt::kLblTotalReceived);
    lblSumDaryaft = label(this, "lblSumDaryaft", QString(), true);
    lblBaghi = label(this, "lblBaghi", txt::kLblRemaining);
    lblCurBaghi = label(this, "lblCurBaghi", QString(), true);
    g->addWidget(lblItem, 0, 0);
    g->addWidget(txtItem, 0, 1);
    g->addWidget(lblType, 1, 0);
    g->addWidget(cmbType, 1, 1);
    g->addWidget(lblPoz, 2, 0);
    g->addWidget(cmbPoz, 2, 1);
    cmdNew = button(this, "cmdNew", txt::kCmdNew);
    cmdEdit = button(this, "cmdEdit", txt::kTbEdit);
    cmdSave = button(this, "cmdSave", txt::kTbUpdate);
    cmdUndo = button(this, "cmdUndo", txt::kTbUndo);
    cmdDel = button(this, "cmdDel", txt::kTbDel);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdNew, cmdEdit, cmdSave, cmdUndo, cmdDel})
        buttons->addWidget(b);
    g->addLayout(buttons, 3, 0, 1, 2);
    GridItem = new QTableWidget(this);
    GridItem->setObjectName(QStringLiteral("GridItem"));
    g->addWidget(GridItem, 4, 0, 1, 2);
    g->addWidget(lblFac, 5, 0);
    g->addWidget(lblCurFact, 5, 1);
    g->addWidget(lblTotalDaryafti, 6, 0);
    g->addWidget(lblSumDaryaft, 6, 1);
    g->addWidget(lblBaghi, 7, 0);
    g->addWidget(lblCurBaghi, 7, 1);

    // The columns stand in the order FillGrid builds its cells, the row's id first with no caption
    // and width 0. A column added here needs its cell there, at the same place.
    if (m_mode == Split)
        ui::setupGrid(GridItem, {{QStringLiteral("IdPozFact"), QString(), 0},
                                 {QStringLiteral("TypeDaryaft"), txt::kHdrKind, 1800},
                                 {QStringLiteral("NamePoz"), txt::kHdrPozName, 1800},
                                 {QStringLiteral("Mablagh"), txt::kHdrMablagh, 1300}});
    else
        ui::setupGrid(GridItem, {{QStringLiteral("IDPoz"), QString(), 0}, {QStringLiteral("NamePoz"), txt::kHdrDesc, 3000}});

    cmbType->installEventFilter(this);
    cmbPoz->installEventFilter(this);
    connect(cmdNew, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdNew_Click(); }); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdEdit_Click(); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdSave_Click(); }); });
    connect(cmdUndo, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdUndo_Click(); }); });
    connect(cmdDel, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdDel_Click(); }); });
    // The condition keeps to browsing: while a part or terminal is being entered, m_current must
    // stay on the row the entry belongs to.
    ui::followCurrentRow(
        GridItem, [this](int) { ui::guarded(ui::kBlankLabel, [&] { GridItem_Click(); }); }, [this] { return !m_new && !m_edit; });
    // `activated` comes from the user's choice only, so showCurrent and clearBoxes can set the
    // kind without running cmbType_Click.
    connect(cmbType, &QComboBox::activated, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmbType_Click(); }); });

    // A part or terminal being typed is dropped only as Undo drops it.
    ui::guardByUndo(this, {{[this] { return m_new || m_edit; }, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdUndo_Click(); }); }}});
    // `finished` comes however the dialog is closed, by accept or by reject. m_closeWrite is
    // looked at only then, so setCloseWrite may be called at any time between construction and
    // closing.
    connect(this, &QDialog::finished, this, [this] {
        if (m_mode == Split && m_closeWrite)
            ui::guarded(ui::kBlankLabel, [&] {
                m_totals = PaymentSplit(m_session).closeSplit(m_invoice, m_openerTerminal, m_onlyWhenReceived);
            });
    });
    // Last, because load works on the boxes, the buttons and the grid with its columns, all made
    // above.
    ui::guarded(QStringLiteral(" Form_Load "), [&] { load(); });
}

// Arms the write made on closing and keeps what closeSplit is to be given. Without this call, or
// outside Split mode, closing the dialog writes nothing.
void FrmInterItem::setCloseWrite(const QString &openerTerminal, bool onlyWhenReceived)
{
    m_closeWrite = true;
    m_openerTerminal = openerTerminal;
    m_onlyWhenReceived = onlyWhenReceived;
}

bool FrmInterItem::eventFilter(QObject *watched, QEvent *event)
{
    // The kind and the terminal are chosen from their lists only.
    if ((watched == cmbType || watched == cmbPoz) && event->type() == QEvent::KeyPress
        && !static_cast<QKeyEvent *>(event)->text().isEmpty()) {
        // Only keys that carry text are refused. The arrow keys carry none and go on to the combo
        // box, so its list can still be walked from the keyboard.
        ui::refuseTyping(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Fits the dialog to its mode, then fills it: the payment boxes and the figures show only for a
// split, and txtItem becomes an amount box or a name box. It ends in browsing, with the boxes
// locked.
void FrmInterItem::load()
{
    const bool split = m_mode == Split;
    for (QWidget *w : QList<QWidget *>{lblType, cmbType, lblPoz, cmbPoz, lblFac, lblCurFact, lblTotalDaryafti, lblSumDaryaft,
                                       lblBaghi, lblCurBaghi})
        w->setVisible(split);
    if (split) {
        lblItem->setText(txt::kLblAmountReceived);
        // The box takes an amount here, a terminal's name otherwise.
        ui::amountBox(txtItem, receiptField(txt::kLblAmountReceived));
        PaymentSplit service(m_session);
        // What is to be settled is the invoice's payable amount, whatever
        // part of it the opener still showed as open.
        lblCurFact->setText(formatAmount(service.payable(m_invoice)));
        for (const CardTerminal &t : CardTerminals(m_session).byName())
            cmbPoz->addItem(t.name);
        cmbPoz->setCurrentIndex(-1);
    } else {
        ui::wordsBox(txtItem, 255);
    }
    readList();
    if (m_rows.isEmpty()) {
        // With no rows there is nothing to edit or delete, so New alone is open. FillGrid is not
        // run either, so m_totalsShown is not set here and the first New proposes no remainder.
        cmdNew->setEnabled(true);
        for (QPushButton *b : {cmdEdit, cmdSave, cmdUndo, cmdDel})
            b->setEnabled(false);
    } else {
        // Set before the two calls below: setBrowse judges by this id whether the row can be
        // changed, and FillGrid selects it.
        m_current = m_rows.first().id;
        setBrowse();
        FillGrid();
    }
    lockBoxes(true);
}

// The current part as the list last read it, which edit and remove are given as the row the user
// was looking at. An id no longer in m_rows gives a part with that id, empty texts and amount 0.
PaymentRow FrmInterItem::shownPart() const
{
    // Row and PaymentRow order their fields differently: Row has the terminal's name before the
    // kind, PaymentRow the kind before the terminal.
    for (const Row &r : m_rows)
        if (r.id == m_current)
            return PaymentRow{r.id, r.kind, r.name, r.amount};
    return PaymentRow{m_current, QString(), QString(), 0};
}

// Replaces m_rows alone. The grid, the boxes and m_current keep their old state until the caller
// settles m_current and calls FillGrid.
void FrmInterItem::readList()
{
    m_rows.clear();
    if (m_mode == Split) {
        // An invoice with cash or card already received lists that money.
        for (const PaymentRow &r : PaymentSplit(m_session).listed(m_invoice.id))
            m_rows << Row{r.id, r.terminal, r.kind, r.amount, std::nullopt};
    } else {
        for (const CardTerminal &t : CardTerminals(m_session).byName())
            m_rows << Row{t.id, t.name, QString(), 0, t.version};
    }
}

namespace {
// What is still owed, or, when the rows paid more (rows kept from before
// parts were capped), the change to hand back with its minus sign.
QString remainingText(const SplitTotals &t)
{
    // A change of 500 shows as -500. With no change the remaining amount shows, 0 included.
    return hashComma(t.change > 0 ? -t.change : t.remaining);
}
} // namespace

// Redraws the grid from m_rows, selects m_current and fills the boxes from it. For a split it also
// works out the totals anew, replacing those that add or edit returned.
void FrmInterItem::FillGrid()
{
    QVector<QStringList> cells;
    QVector<qint64> ids;
    for (const Row &r : m_rows) {
        if (m_mode == Split)
            cells << QStringList{QString::number(r.id), r.kind, r.name, formatAmount(r.amount)};
        else
            cells << QStringList{QString::number(r.id), r.name};
        ids << r.id;
    }
    {
        // The table's own signals are held while its rows are replaced, so no handler acts on a
        // half-filled grid. showCurrent, called at the end, brings the boxes in line instead.
        const QSignalBlocker block(GridItem);
        cash::fillRows(GridItem, cells, ids);
        selectId(GridItem, m_current);
    }
    if (m_mode == Split) {
        m_totals = PaymentSplit(m_session).totals(m_invoice);
        m_totalsShown = true;
        lblSumDaryaft->setText(formatAmount(m_totals.entered));
        lblCurBaghi->setText(remainingText(m_totals));
    }
    showCurrent();
}

// Fills the boxes from the row m_current names. When no row has that id, the boxes and
// m_terminalStamp stay as they were.
void FrmInterItem::showCurrent()
{
    for (const Row &r : m_rows) {
        if (r.id != m_current)
            continue;
        // The terminal as the list read it, with that read's version: a
        // change made elsewhere since the list was filled refuses the save.
        if (m_mode == Terminals)
            m_terminalStamp = r.version;
        if (m_mode == Split) {
            txtItem->setText(formatAmount(r.amount));
            ui::showStored(cmbType, r.kind);
            // A terminal renamed or deleted since still shows by its name.
            ui::showStored(cmbPoz, r.name, ui::Missing::Offered);
        } else {
            txtItem->setText(r.name);
        }
        return;
    }
}

// Unlocking opens the terminal list too, whatever the kind; a caller that wants it closed for cash
// must disable it afterwards.
void FrmInterItem::lockBoxes(bool locked)
{
    for (QWidget *w : QList<QWidget *>{txtItem, cmbType, cmbPoz})
        w->setEnabled(!locked);
}

void FrmInterItem::clearBoxes()
{
    txtItem->clear();
    cmbType->setCurrentIndex(-1);
    cmbPoz->setCurrentIndex(-1);
}

// The buttons for browsing, judged by m_current, so that must be settled first. In a split, id 0
// leaves only New open, while id 7 opens New, Edit and Delete.
void FrmInterItem::setBrowse()
{
    // The money received before the split has no row of its own to change
    // until a part is added.
    const bool stored = m_mode != Split || m_current != 0;
    cmdNew->setEnabled(true);
    cmdEdit->setEnabled(stored);
    cmdDel->setEnabled(stored);
    cmdSave->setEnabled(false);
    cmdUndo->setEnabled(false);
}

// While an entry is open Save and Undo are the only buttons enabled. The m_new and m_edit flags
// are left to the caller.
void FrmInterItem::setEditing()
{
    cmdNew->setEnabled(false);
    cmdEdit->setEnabled(false);
    cmdDel->setEnabled(false);
    cmdSave->setEnabled(true);
    cmdUndo->setEnabled(true);
}

void FrmInterItem::cmdNew_Click()
{
    // Remembered for Undo, which goes back to this row.
    m_beforeEntry = m_current;
    setEditing();
    m_new = true;
    m_edit = false;
    lockBoxes(false);
    // Cleared before the proposal below, which would otherwise be wiped. With 300 remaining the
    // amount box then opens at 300, and the kind is still to be chosen.
    clearBoxes();
    // The remainder is proposed once the split's totals have been shown.
    if (m_mode == Split && m_totalsShown && m_totals.remaining > 0)
        txtItem->setText(formatAmount(m_totals.remaining));
    txtItem->setFocus();
}

void FrmInterItem::cmdEdit_Click()
{
    m_beforeEntry = m_current;
    setEditing();
    m_edit = true;
    m_new = false;
    lockBoxes(false);
    // After lockBoxes(false), which has just enabled the terminal list: a cash part has no
    // terminal, so the list is emptied and closed again.
    if (m_mode == Split && cmbType->currentText() == txt::kKindCash) {
        cmbPoz->setCurrentIndex(-1);
        cmbPoz->setEnabled(false);
    }
    txtItem->setFocus();
    txtItem->selectAll();
}

// Writes the open entry, then reads the list back and returns to browsing. The kind and terminal
// are checked before the amount is read, and a message about them leaves the entry open as typed.
void FrmInterItem::cmdSave_Click()
{
    if (m_mode == Split) {
        const QString kind = cmbType->currentText();
        const QString terminal = cmbPoz->currentText();
        const QString message = PaymentSplit::validate(kind, terminal);
        if (!message.isEmpty()) {
            ui::Messages::warning(message);
            return;
        }
        const double amount = ui::readBox(txtItem);
        PaymentSplit split(m_session);
        // The first function writes, the second shows what is stored now. edit gets the part as
        // shown beside the new values, so the two can be told apart.
        ui::RecordController::writeShown(
            [&] {
                if (m_new)
                    m_totals = split.add(m_invoice, kind, terminal, amount, &m_current);
                else if (m_edit)
                    m_totals = split.edit(m_invoice, shownPart(), kind, terminal, amount);
            },
            [&] { showStoredTerminals(); });
    } else {
        CardTerminals terminals(m_session);
        // A new terminal's id goes into m_current, so FillGrid selects it. A rename sends along
        // the version read with the shown name.
        ui::RecordController::writeShown(
            [&] {
                if (m_new)
                    m_current = terminals.add(txtItem->text());
                else if (m_edit)
                    terminals.rename(m_current, txtItem->text(), db::shownVersion(m_terminalStamp));
            },
            [&] { showStoredTerminals(); });
    }
    readList();
    setBrowse();
    lockBoxes(true);
    FillGrid();
    // Dropped only after the refill, so a row change that reaches GridItem_Click meanwhile returns
    // at once. An exception thrown out of the write skips these lines.
    m_new = false;
    m_edit = false;
}

// Also run by the guard on leaving the dialog. Answering no returns with m_new or m_edit still
// set, so the entry counts as open, the same condition the guard was given.
void FrmInterItem::cmdUndo_Click()
{
    if (!ui::Messages::question(txt::kAskUndo, false))
        return;
    const bool wasNew = m_new;
    readList();
    if (m_rows.isEmpty()) {
        cmdNew->setEnabled(true);
        for (QPushButton *b : {cmdEdit, cmdSave, cmdUndo, cmdDel})
            b->setEnabled(false);
        // No row is left to refill the boxes from, so the typed text is removed here; otherwise
        // FillGrid overwrites it with the stored row.
        clearBoxes();
    } else {
        // Dropping a new terminal goes to the first row. Otherwise the row shown before the entry
        // comes back: with m_beforeEntry at 12 that is row 12, and with 0 it is the first row.
        if (m_mode == Terminals && wasNew)
            m_current = m_rows.first().id;
        else
            m_current = m_beforeEntry ? m_beforeEntry : m_rows.first().id;
        setBrowse();
        FillGrid();
    }
    lockBoxes(true);
    m_new = false;
    m_edit = false;
}

// Another workstation changed or deleted the shown terminal or part: the
// list as stored now, on the same row while it is there.
void FrmInterItem::showStoredTerminals()
{
    // Whatever was being typed is given up: it belonged to a row that is no longer as it was
    // shown.
    m_new = false;
    m_edit = false;
    lockBoxes(true);
    if (m_mode == Split) {
        // The invoice's payable as stored now, beside its parts and their
        // totals as stored now: never the old payable beside the new parts.
        // What the window shows is what its next part is checked against.
        const double payable = PaymentSplit(m_session).payable(m_invoice);
        lblCurFact->setText(formatAmount(payable));
        // A negative shownPayable stays as it is. One of 500 becomes 450 when the stored payable
        // is now 450, while -1 remains -1.
        if (m_invoice.shownPayable >= 0)
            m_invoice.shownPayable = payable;
    }
    readList();
    if (m_rows.isEmpty()) {
        m_current = 0;
        cmdNew->setEnabled(true);
        for (QPushButton *b : {cmdEdit, cmdSave, cmdUndo, cmdDel})
            b->setEnabled(false);
        clearBoxes();
        const QSignalBlocker block(GridItem);
        GridItem->setRowCount(0);
        return;
    }
    // If 5 was current and the rows are now 3 and 8, row 3 becomes current. This comes before
    // setBrowse and FillGrid, which both read m_current.
    if (std::none_of(m_rows.cbegin(), m_rows.cend(), [this](const Row &r) { return r.id == m_current; }))
        m_current = m_rows.first().id;
    setBrowse();
    FillGrid();
}

// Deletes the current row after a question, handing over the part as shown or the terminal's shown
// version. The first remaining row then becomes current.
void FrmInterItem::cmdDel_Click()
{
    if (!ui::Messages::question(txt::kAskDeleteItem, false))
        return;
    if (m_mode == Split) {
        ui::RecordController::writeShown([&] { m_totals = PaymentSplit(m_session).remove(m_invoice, shownPart()); },
                                         [&] { showStoredTerminals(); });
    } else {
        ui::RecordController::writeShown([&] { CardTerminals(m_session).remove(m_current, db::shownVersion(m_terminalStamp)); },
                                         [&] { showStoredTerminals(); });
    }
    readList();
    if (m_rows.isEmpty()) {
        cmdNew->setEnabled(true);
        for (QPushButton *b : {cmdEdit, cmdSave, cmdUndo, cmdDel})
            b->setEnabled(false);
        clearBoxes();
        {
            // Blocked only in this inner scope, so the table signals again once it is empty.
            const QSignalBlocker block(GridItem);
            GridItem->setRowCount(0);
        }
        m_current = 0;
        if (m_mode == Split) {
            lblSumDaryaft->setText(QStringLiteral("0"));
            // FillGrid does not run for an empty list, so the remainder comes from the totals that
            // remove returned.
            lblCurBaghi->setText(remainingText(m_totals));
        }
    } else {
        m_current = m_rows.first().id;
        setBrowse();
        FillGrid();
    }
}

void FrmInterItem::GridItem_Click()
{
    // An open entry is saved to m_current; moving to another row now would put the typed values on
    // the wrong one.
    if (m_new || m_edit)
        return;
    const qint64 id = rowId(GridItem, GridItem->currentRow());
    // Id 0 names no stored part, such as the money received before the split, so the boxes stay on
    // the row shown before.
    if (id == 0)
        return;
    m_current = id;
    showCurrent();
}

// Cash clears the terminal as well as closing its list, so a terminal picked earlier is not saved
// with a cash part. Any other kind opens the list again, with nothing chosen for the user.
void FrmInterItem::cmbType_Click()
{
    if (cmbType->currentText() == txt::kKindCash) {
        cmbPoz->setCurrentIndex(-1);
        cmbPoz->setEnabled(false);
    } else {
        cmbPoz->setEnabled(true);
    }
}

} // namespace tarvelo::orders::payment
