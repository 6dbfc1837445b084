/*
 * Shows the cash ledger, deposits and withdrawals together, in one dialog with entry boxes, a
 * filter, a grid and totals. FillGridSandoq reads the rows and keeps them in m_listed; a click on
 * a grid row takes its record from there and sets m_current and m_loaded, the id and version that
 * a later save or delete passes on. The record controller in m_record knows whether an entry is
 * open, and row clicks are ignored while one is. After a save or a delete the list is read again
 * and the boxes are emptied, so a row must be picked anew. The constructor builds the widgets,
 * then wires the controller, then loads, because loading uses both.
 */
#include "cash/ledger/frmSandoq.h"
#include "common/ui/CurrentRow.h"
#include "common/db/Schema.h"
#include "common/db/RowStamp.h"
#include "cash/core/Amounts.h"
#include "cash/core/CashBoxes.h"
#include "cash/core/Texts.h"
#include "cash/ui/GridRows.h"
#include "cash/ui/Pickers.h"
#include "common/calendar/DateCheck.h"
#include "common/session/Session.h"
#include "common/ui/NumberBoxes.h"
#include "common/core/Figures.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/record/RecordController.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

namespace tarvelo::cash {

namespace {
// Makes a line edit owned by its parent widget and gives it an object name.
QLineEdit *box(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}
// A sunken label for values the user reads but cannot type, such as the totals and the user name.
QLabel *panel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}
QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QString &tip = {})
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them. Enter is used here to move between the boxes.
    b->setAutoDefault(false);
    return b;
}
// A null amount reads as 0.0 and is formatted like any other figure.
QString amountCell(const QVariant &v)
{
    return hashComma(v.toDouble());
}
} // namespace

frmSandoq::frmSandoq(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("frmSandoq"));
    setWindowTitle(txt::kSandoqCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *g = new QGridLayout(this);

    txtDateVariz = box(this, "txtDateVariz");
    cmbNoe = new QComboBox(this);
    cmbNoe->setObjectName(QStringLiteral("cmbNoe"));
    // The order matters: RsToTextSandoq selects index 0 for a deposit and 1 for a withdrawal.
    cmbNoe->addItems({txt::kKindVariz, txt::kKindBardasht});
    txtCurVariz = box(this, "txtCurVariz");
    cmdViewTaraf = button(this, "cmdViewTaraf", QStringLiteral("..."));
    txtCodeTaraf = box(this, "txtCodeTaraf");
    txtNameTaraf = box(this, "txtNameTaraf");
    txtDescVariz = box(this, "txtDescVariz");
    cmbSandoq = new QComboBox(this);
    cmbSandoq->setObjectName(QStringLiteral("cmbSandoq"));
    cmbSandoq->setEditable(true);
    AzKodamSystem = panel(this, "AzKodamSystem");
    NameUser = panel(this, "NameUser");
    lblVariz = panel(this, "lblVariz");
    lblBardasht = panel(this, "lblBardasht");
    lblMandeh = panel(this, "lblMandeh");
    // The last widget of each line advances the counter with row++, so a new line can be put in
    // without renumbering. The date and the kind share row 0, the amount is in row 1, and the
    // buttons end up in row 6.
    int row = 0;
    g->addWidget(new QLabel(txt::kLblDate), row, 0);
    g->addWidget(txtDateVariz, row, 1);
    g->addWidget(new QLabel(txt::kLblNoe), row, 2);
    g->addWidget(cmbNoe, row++, 3);
    g->addWidget(new QLabel(txt::kLblMablagh), row, 0);
    g->addWidget(txtCurVariz, row++, 1);
    g->addWidget(new QLabel(txt::kLblTaraf), row, 0);
    g->addWidget(txtCodeTaraf, row, 1);
    g->addWidget(cmdViewTaraf, row, 2);
    g->addWidget(txtNameTaraf, row++, 3);
    g->addWidget(new QLabel(txt::kLblSharh), row, 0);
    g->addWidget(txtDescVariz, row++, 1, 1, 3);
    g->addWidget(new QLabel(txt::kLblSandoghName), row, 0);
    g->addWidget(cmbSandoq, row, 1);
    g->addWidget(new QLabel(txt::kLblSystem), row, 2);
    g->addWidget(AzKodamSystem, row++, 3);
    g->addWidget(new QLabel(txt::kLblNameUser), row, 2);
    g->addWidget(NameUser, row++, 3);

    cmdNew = button(this, "cmdNew", txt::kCmdNew, txt::kTipNew);
    cmdEdit = button(this, "cmdEdit", txt::kTbEdit, txt::kTipEdit);
    cmdSabt = button(this, "cmdSabt", txt::kTbUpdate, txt::kTipSave);
    cmdUndo = button(this, "cmdUndo", txt::kTbUndo, txt::kTipUndo);
    CmdDel = button(this, "CmdDel", txt::kTbDel, txt::kTipDel);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdNew, cmdEdit, cmdSabt, cmdUndo, CmdDel})
        buttons->addWidget(b);
    g->addLayout(buttons, row++, 0, 1, 4);

    txtRepDateAz = box(this, "txtRepDateAz");
    txtRepDateTa = box(this, "txtRepDateTa");
    txtCodeRep = box(this, "txtCodeRep");
    txtNameRep = box(this, "txtNameRep");
    cmdSelectRep = button(this, "cmdSelectRep", QStringLiteral("..."));
    cmbNoeRep = new QComboBox(this);
    cmbNoeRep->setObjectName(QStringLiteral("cmbNoeRep"));
    cmbNoeRep->addItems({txt::kKindVariz, txt::kKindBardasht});
    // Adding items to an empty combo box selects the first one, so the choice is taken back here.
    cmbNoeRep->setCurrentIndex(-1);
    g->addWidget(new QLabel(txt::kLblRepDateAz), row, 0);
    g->addWidget(txtRepDateAz, row, 1);
    g->addWidget(new QLabel(txt::kLblRepDateTa), row, 2);
    g->addWidget(txtRepDateTa, row++, 3);
    g->addWidget(new QLabel(txt::kLblTaraf), row, 0);
    g->addWidget(txtCodeRep, row, 1);
    g->addWidget(cmdSelectRep, row, 2);
    g->addWidget(txtNameRep, row++, 3);
    g->addWidget(new QLabel(txt::kLblNoe), row, 0);
    g->addWidget(cmbNoeRep, row++, 1);

    GridSandoq = new QTableWidget(this);
    GridSandoq->setObjectName(QStringLiteral("GridSandoq"));
    // FillGridSandoq builds its cells in this column order. IdCur has width 0, and the deposit and
    // withdrawal amounts are columns 4 and 5 counting from 0, the two fitted below.
    ui::setupGrid(GridSandoq, {{QStringLiteral("IdCur"), QString(), 0},
                               {QStringLiteral("txtDateVariz"), txt::kHdrDate, 1200},
                               {QStringLiteral("txtCodeTaraf"), txt::kHdrCode, 1000},
                               {QStringLiteral("txtNameTaraf"), txt::kHdrName, 2500},
                               {QStringLiteral("txtCurVariz"), txt::kKindVariz, 1500},
                               {QStringLiteral("txtCurBardasht"), txt::kKindBardasht, 1500},
                               {QStringLiteral("txtDescVariz"), txt::kHdrDescSandoq, 4500}});
    // The amounts whole at the largest a cash movement takes, whatever the rows hold.
    for (int c : {4, 5})
        ui::fitColumnTo(GridSandoq, c, 1500, {figures::longestText(figures::Kind::Receipt)});
    // Every column in view: the amounts and the description are what the list is read for.
    ui::keepColumnsInView(GridSandoq);
    g->addWidget(GridSandoq, row++, 0, 1, 4);
    g->addWidget(new QLabel(txt::kLblSumVariz), row, 0);
    g->addWidget(lblVariz, row, 1);
    g->addWidget(new QLabel(txt::kLblSumBardasht), row, 2);
    g->addWidget(lblBardasht, row++, 3);
    g->addWidget(new QLabel(txt::kLblMandeh), row, 0);
    g->addWidget(lblMandeh, row++, 1);

    ui::amountBox(txtCurVariz, cashAmountField(txt::kLblMablagh));
    calendar::dateBox(txtDateVariz);
    calendar::dateBox(txtRepDateAz);
    calendar::dateBox(txtRepDateTa);
    ui::wordsBox(cmbSandoq, db::textLength(QStringLiteral("Res_tblVariz"), QStringLiteral("NameSandoq")));
    for (QLineEdit *party : {txtCodeTaraf, txtCodeRep})
        ui::columnCodeBox(party, db::Role::Main, QStringLiteral("Res_tblVariz"), QStringLiteral("txtCodeTaraf"));
    for (QLineEdit *name : {txtNameTaraf, txtNameRep})
        ui::wordsBox(name, db::textLength(QStringLiteral("Res_tblVariz"), QStringLiteral("txtNameTaraf")));
    ui::wordsBox(txtDescVariz, db::textLength(QStringLiteral("Res_tblVariz"), QStringLiteral("txtDescVariz")));
    // Read-only stops typing only; setText still works, which is how the pickers and
    // RsToTextSandoq fill these boxes.
    for (QLineEdit *e : {txtCodeTaraf, txtNameTaraf, txtCodeRep, txtNameRep})
        e->setReadOnly(true);
    calendar::attachDateCheck(txtDateVariz, false, [this](const QString &) { txtDateVariz->setStyleSheet(QString()); });
    // The casts give the braced list a single element type, which it needs because cmbNoe is a
    // combo box among line edits. A box left out of this list never reaches the eventFilter below.
    for (QObject *o : {static_cast<QObject *>(txtDateVariz), static_cast<QObject *>(cmbNoe),
                       static_cast<QObject *>(txtCurVariz), static_cast<QObject *>(txtDescVariz),
                       static_cast<QObject *>(txtRepDateAz), static_cast<QObject *>(txtRepDateTa),
                       static_cast<QObject *>(txtCodeRep), static_cast<QObject *>(txtCodeTaraf)})
        o->installEventFilter(this);

    // The predicate tests m_record for null because the controller is created only by wireRecord,
    // in the next statement.
    ui::followCurrentRow(
        GridSandoq, [this](int) { ui::guarded(ui::kBlankLabel, [&] { GridSandoq_Click(); }); },
        [this] { return !m_record || !m_record->isEntering(); });
    wireRecord();
    connect(cmdViewTaraf, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdViewTaraf_Click(); }); });
    connect(cmdSelectRep, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdSelectRep_Click(); }); });

    // An exception in one of these first reads is handled here and does not leave the constructor.
    // The steps after the one that failed are then skipped.
    ui::guarded(QStringLiteral(" Form_Load "), [&] {
        // The cash boxes of the register are offered; any name may be typed.
        for (const CashBox &c : CashBoxes(m_session).all())
            cmbSandoq->addItem(c.name);
        // Both dates are set before FillGridSandoq reads them, so the dialog opens on the working
        // day alone.
        txtRepDateAz->setText(m_session.workingDate);
        txtRepDateTa->setText(m_session.workingDate);
        // Filling the cash-box combo selected its first name. This clears that choice, so no cash
        // box appears chosen before the user picks a row.
        ClearObjectSandoq();
        FillGridSandoq();
        // No row is picked yet, so browsing starts without a record even if the grid has rows.
        m_record->browse(false);
    });
}

// Both flags are read from the controller's state, so there is no second copy to keep in step.
bool frmSandoq::newFlag() const { return m_record->state() == ui::RecordState::New; }
bool frmSandoq::editFlag() const { return m_record->state() == ui::RecordState::Edit; }

// Handles leaving a party box, F7 in the date box, and Enter as the way to the next field. In an
// entry, Enter leads from the date to the kind, the amount and the party button; the picker then
// moves on to the description, from which Enter reaches the save button. Returning true consumes
// the key.
bool frmSandoq::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // This is null when the kind combo loses focus. It is dereferenced only after watched has
        // matched one of the line edits.
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (watched == txtCodeTaraf && edit->text().isEmpty())
            txtNameTaraf->clear();
        // Without a code the filter has no party, so the name goes too and the list is read again.
        if (watched == txtCodeRep && edit->text().isEmpty()) {
            txtNameRep->clear();
            ui::guarded(ui::kBlankLabel, [&] { FillGridSandoq(); });
        }
        // A focus change is passed on even when it was handled here, so the box still gets it.
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Key_Return is the main key and Key_Enter the one on the keypad.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // F7 fills in the working date only while an entry is open, but the key is consumed in both
    // cases.
    if (watched == txtDateVariz && key->key() == Qt::Key_F7) {
        if (m_record->isEntering())
            txtDateVariz->setText(m_session.workingDate);
        return true;
    }
    if (watched == cmbNoe) {
        // The kind is chosen from the list; Enter moves on.
        if (enter)
            txtCurVariz->setFocus();
        else
            ui::refuseTyping(cmbNoe, key);
        // Keys that carry text are consumed, so they do not reach the combo box. Keys without
        // text, such as Down, go through and still move along the list.
        return enter || !key->text().isEmpty();
    }
    if (!enter)
        return QDialog::eventFilter(watched, event);
    if (watched == txtDateVariz)
        cmbNoe->setFocus();
    else if (watched == txtCurVariz)
        cmdViewTaraf->setFocus();
    else if (watched == txtDescVariz)
        cmdSabt->setFocus();
    else if (watched == txtRepDateAz) {
        // The focus moves before the list is read, so a failing read does not hold the user in
        // this box.
        txtRepDateTa->setFocus();
        ui::guarded(ui::kBlankLabel, [&] { FillGridSandoq(); });
    } else if (watched == txtRepDateTa) {
        cmdSelectRep->setFocus();
        ui::guarded(ui::kBlankLabel, [&] { FillGridSandoq(); });
    } else
        return QDialog::eventFilter(watched, event);
    return true;
}

// Reads the list for the filter boxes and refreshes the rows, the grid and the totals from that
// one read, so they agree with each other. The entry boxes and m_current are left as they are.
void frmSandoq::FillGridSandoq()
{
    const LedgerList list = Ledger(m_session).list({txtRepDateAz->text(), txtRepDateTa->text(), txtCodeRep->text()});
    // GridSandoq_Click looks rows up here by id, so this list has to be replaced together with the
    // grid.
    m_listed = list.rows;
    QVector<QStringList> cells;
    QVector<qint64> ids;
    for (const QSqlRecord &r : list.rows) {
        const QVariant code = r.value(QStringLiteral("txtCodeTaraf"));
        // A row without a party code gets an empty cell, where converting the null would show "0".
        cells << QStringList{r.value(QStringLiteral("IdCur")).toString(), r.value(QStringLiteral("txtDateVariz")).toString(),
                             code.isNull() ? QString() : QString::number(code.toLongLong()),
                             r.value(QStringLiteral("txtNameTaraf")).toString(),
                             amountCell(r.value(QStringLiteral("txtCurVariz"))),
                             amountCell(r.value(QStringLiteral("txtCurBardasht"))),
                             r.value(QStringLiteral("txtDescVariz")).toString()};
        ids << r.value(QStringLiteral("IdCur")).toLongLong();
    }
    {
        // The block ends the signal blocking once the rows are in and the highlight is off, so the
        // fill emits no row change from the grid.
        const QSignalBlocker block(GridSandoq);
        fillRows(GridSandoq, cells, ids);
        // A fill shows no row until one is picked: none is highlighted.
        ui::highlightRow(GridSandoq, -1);
    }
    // The sums and the balance come with the list from Ledger and are not added up from the
    // formatted cells.
    lblVariz->setText(hashComma(list.deposits));
    lblBardasht->setText(hashComma(list.withdrawals));
    lblMandeh->setText(list.balanceText());
}

// Empties the entry boxes; the filter and the current id are not touched.
void frmSandoq::ClearObjectSandoq()
{
    cmbNoe->setCurrentIndex(-1);
    cmbSandoq->setCurrentIndex(-1);
    // The cash-box combo is editable and can hold a typed name that matches no item, so its text
    // is cleared along with its index.
    cmbSandoq->setEditText(QString());
    for (QLineEdit *e : {txtDateVariz, txtCurVariz, txtDescVariz, txtCodeTaraf, txtNameTaraf})
        e->clear();
}

// Shows one ledger row in the entry boxes. They are emptied first, so nothing of the row shown
// before can remain.
void frmSandoq::RsToTextSandoq(const QSqlRecord &r)
{
    ClearObjectSandoq();
    const bool withdrawal = r.value(QStringLiteral("FlagBardasht")).toInt() != 0;
    cmbNoe->setCurrentIndex(withdrawal ? 1 : 0);
    cmbSandoq->setEditText(r.value(QStringLiteral("NameSandoq")).toString());
    txtDateVariz->setText(r.value(QStringLiteral("txtDateVariz")).toString());
    // The amount is in a different column for each kind. With FlagBardasht 1 and txtCurBardasht
    // 250000, the kind becomes index 1 and the box gets 250000; with flag 0 the amount comes from
    // txtCurVariz.
    txtCurVariz->setText(plainAmount(r.value(withdrawal ? QStringLiteral("txtCurBardasht") : QStringLiteral("txtCurVariz")).toDouble()));
    txtDescVariz->setText(r.value(QStringLiteral("txtDescVariz")).toString());
    // A null code reads as 0 here, so the box shows "0" although the grid cell is empty.
    txtCodeTaraf->setText(QString::number(r.value(QStringLiteral("txtCodeTaraf")).toLongLong()));
    txtNameTaraf->setText(r.value(QStringLiteral("txtNameTaraf")).toString());
    AzKodamSystem->setText(r.value(QStringLiteral("AzKodamSystem")).toString());
    NameUser->setText(r.value(QStringLiteral("NameUser")).toString());
}

// Collects the boxes in the field order of LedgerEntry. The kind goes as its displayed text, not
// its index, and is empty when none is chosen. The cash box may be any typed name.
LedgerEntry frmSandoq::entry() const
{
    return {txtDateVariz->text(), cmbNoe->currentText(),  txtCurVariz->text(), txtCodeTaraf->text(),
            txtNameTaraf->text(), txtDescVariz->text(), cmbSandoq->currentText()};
}

// Loads the picked row from m_listed without a database read. It does nothing while an entry is
// open, when there is no row, or when the id is not in the list.
void frmSandoq::GridSandoq_Click()
{
    if (m_record->isEntering())
        return;
    const qint64 id = rowId(GridSandoq, GridSandoq->currentRow());
    if (id == 0)
        return;
    // The row as the list read it, with that read's version: a change made
    // elsewhere since the list was filled refuses the save and the delete.
    for (const QSqlRecord &r : std::as_const(m_listed))
        if (r.value(QStringLiteral("IdCur")).toLongLong() == id) {
            // The id and the version are set together from the same record, so a later save or
            // delete never pairs one row's id with another row's version.
            m_current = id;
            m_loaded = Ledger::listedVersion(r);
            RsToTextSandoq(r);
            m_record->browse(true);
            return;
        }
}

// Ties the five buttons to the controller and gives it the handlers for this dialog. The handlers
// that refresh the list return false, because they leave the boxes empty.
void frmSandoq::wireRecord()
{
    m_record = new ui::RecordController(ui::kBlankLabel, this);
    m_record->bind(ui::RecordAction::New, cmdNew);
    m_record->bind(ui::RecordAction::Edit, cmdEdit);
    m_record->bind(ui::RecordAction::Save, cmdSabt);
    m_record->bind(ui::RecordAction::Undo, cmdUndo);
    m_record->bind(ui::RecordAction::Delete, CmdDel);
    m_record->setUndoQuestion(txt::kAskUndoSandoq);
    m_record->setDeleteQuestion(txt::kAskDeleteSandoq);
    // The party code and name are not listed: they are read-only, and cmdViewTaraf, which is
    // listed, fills them.
    m_record->addFields({cmbNoe, cmbSandoq, txtDateVariz, txtCurVariz, txtDescVariz, cmdViewTaraf});
    ui::RecordController::Handlers h;
    // The clearing comes first, since it would wipe the defaults. A new entry starts with the
    // session's cash box, working date and user.
    h.startNew = [this] {
        ClearObjectSandoq();
        cmbSandoq->setEditText(m_session.cashBox);
        txtDateVariz->setText(m_session.workingDate);
        AzKodamSystem->setText(txt::kSourceSandogh);
        NameUser->setText(m_session.userName);
        cmbNoe->setFocus();
    };
    // The boxes already hold the row that was clicked, so only the focus has to move.
    h.startEdit = [this] {
        txtDateVariz->setFocus();
        return true;
    };
    h.save = [this] { return saveEntry(); };
    // After a save, an undo or a delete no row is shown until one is clicked.
    h.showsRecordAfterSave = [] { return false; };
    h.reload = [this] {
        FillGridSandoq();
        ClearObjectSandoq();
        return false;
    };
    // The delete passes the version kept from the click. If it throws, the refresh below does not
    // run and the boxes keep the row.
    h.remove = [this] {
        Ledger(m_session).markDeleted(m_current, db::shownVersion(m_loaded));
        FillGridSandoq();
        ClearObjectSandoq();
        return false;
    };
    // A delete refused because another workstation changed the row: the list as stored.
    h.showStored = [this] {
        FillGridSandoq();
        ClearObjectSandoq();
        return false;
    };
    m_record->setHandlers(std::move(h));
}

// Checks the entry, writes it, then empties the boxes and reads the list again. False means a
// message was shown, nothing was written and the typed text is still there.
bool frmSandoq::saveEntry()
{
    // An amount above the largest is refused in its box, naming it.
    ui::refuseOutOfRange(txtCurVariz);
    const LedgerEntry e = entry();
    const QString message = Ledger::validate(e);
    if (!message.isEmpty()) {
        ui::Messages::refuse(message);
        return false;
    }
    Ledger ledger(m_session);
    // A new entry is written without a guard of its own: an exception from add leaves the method
    // before the boxes are cleared, so the typed text is kept.
    if (m_record->state() == ui::RecordState::New) {
        m_current = ledger.add(e);
    } else {
        // A failed edit write is reported; the form still returns to browsing.
        ui::guarded(ui::kBlankLabel, [&] { ledger.update(m_current, e, db::shownVersion(m_loaded)); });
    }
    // The boxes are emptied after the write, because update works on the copy taken in e and on
    // m_current, which clearing leaves alone.
    ClearObjectSandoq();
    FillGridSandoq();
    cmdNew->setFocus();
    return true;
}

void frmSandoq::cmdViewTaraf_Click()
{
    // Closing the picker without a choice leaves no party.
    const auto picked = pickCustomer(m_session, this);
    // The code is a double and is written without decimals, so 1024.0 gives "1024". With no choice
    // it becomes "0" and the name goes blank, so the two boxes never describe different parties.
    txtCodeTaraf->setText(picked ? QString::number(picked->code, 'f', 0) : QStringLiteral("0"));
    txtNameTaraf->setText(picked ? picked->name : QString());
    // The focus goes to the description whether or not a party was picked, which carries on the
    // Enter path of eventFilter.
    txtDescVariz->setFocus();
}

// Sets the filter party and reads the list again, also when the picker is closed without a choice;
// the code is then "0" and the name empty.
void frmSandoq::cmdSelectRep_Click()
{
    const auto picked = pickCustomer(m_session, this);
    txtCodeRep->setText(picked ? QString::number(picked->code, 'f', 0) : QStringLiteral("0"));
    txtNameRep->setText(picked ? picked->name : QString());
    FillGridSandoq();
}

} // namespace tarvelo::cash
