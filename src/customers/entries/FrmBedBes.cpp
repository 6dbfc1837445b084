/*
 * Lists the debit and credit entries in a grid above a form, and adds, changes or deletes them one
 * at a time. load() reads the rows into m_rows and the grid; showEntry() copies one into the boxes
 * and keeps its id in m_shown and its version in m_loaded, which update and delete hand back.
 * m_new and m_edit are never both set; while either is, the boxes are open and the grid's current
 * row is not followed. A saved entry closes the window, whereas a deletion reloads the list.
 */
#include "customers/entries/FrmBedBes.h"
#include "common/ui/CurrentRow.h"
#include "common/calendar/DateCheck.h"
#include "common/ui/Screens.h"
#include "customers/core/reader/CustomerByCode.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/record/RecordController.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/db/DbTexts.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/record/RecordTextData.h"
#include "customers/core/CustomerTexts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo::customers {

namespace {

// setupGrid() and fillGrid() both take this list, so headings and values stay in the same order. A
// kind of 1 shows the short debit word, 2 the short credit word, and any other value a blank.
QVector<ui::GridColumn> entryColumns()
{
    // The id column has no heading and width 0 but must stay: showEntry() and showStored() find an
    // entry through it. It is column 0, which is why the current cell is set on column 1.
    return {{QStringLiteral("IDBedBes"), {}, 0},
            {QStringLiteral("txtR_CodeMoshtari"), txt::kBedBesHeadCode, 1000},
            {QStringLiteral("txtR_NameMoshtari"), txt::kHeadFirstName, 2200},
            {QStringLiteral("txtDateFactor"), txt::kBedBesDate, 1200},
            {QStringLiteral("txtCurFactor"), txt::kBedBesAmount, 1200, [](const QVariant &v) { return formatAmountOrBlank(v.toDouble()); }},
            {QStringLiteral("OptNoe"), txt::kBedBesHeadKind, 700,
             [](const QVariant &v) { return v.toInt() == 1 ? txt::kDebitShort : v.toInt() == 2 ? txt::kCreditShort : QString(); }}};
}

QLineEdit *namedBox(const QString &name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QPushButton *namedButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// Keeps the session by reference, so it must outlive the window; the working date and the delete
// right are read from it at the time of use. The list is loaded before the constructor ends.
FrmBedBes::FrmBedBes(Session &session, QWidget *parent, Picker picker)
    : QDialog(parent), m_session(session), m_entries(session.main(), session.access), m_picker(std::move(picker))
{
    // An empty function means the caller gave no picker. The default captures this window as the
    // dialog's parent, so it can be built only here and not as a default argument.
    if (!m_picker)
        m_picker = [this] { return pick(m_session, this); };
    setObjectName(QStringLiteral("FrmBedBes"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(txt::kBedBesCaption);
    auto *v = new QVBoxLayout(this);
    GridView = new QTableWidget(this);
    GridView->setObjectName(QStringLiteral("GridView"));
    ui::setupGrid(GridView, entryColumns());
    v->addWidget(GridView, 1);
    auto *f = new QFormLayout;
    txtDateFactor = namedBox(QStringLiteral("txtDateFactor"), this);
    calendar::dateBox(txtDateFactor);
    txtNumFactor = namedBox(QStringLiteral("txtNumFactor"), this);
    ui::amountBox(txtNumFactor, DebitCreditEntries::invoiceField());
    txtCurFactor = namedBox(QStringLiteral("txtCurFactor"), this);
    ui::amountBox(txtCurFactor, DebitCreditEntries::amountField());
    txtR_CodeMoshtari = namedBox(QStringLiteral("txtR_CodeMoshtari"), this);
    txtR_NameMoshtari = namedBox(QStringLiteral("txtR_NameMoshtari"), this);
    // Code and name are filled together, by a pick or from a stored entry. Typing into one of them
    // could pair a number with another customer's name.
    txtR_CodeMoshtari->setReadOnly(true);
    txtR_NameMoshtari->setReadOnly(true);
    ui::columnCodeBox(txtR_CodeMoshtari, db::Role::Main, QStringLiteral("Res_tblBedBes"), QStringLiteral("txtR_CodeMoshtari"));
    ui::keepTextInView(txtR_CodeMoshtari, QString::number(kLargestCustomerNumber)); // the longest number shows whole
    ui::wordsBox(txtR_NameMoshtari, 255);
    cmdSabtCode = namedButton(QStringLiteral("cmdSabtCode"), QStringLiteral("..."), this);
    // Radio buttons with the same parent exclude each other in Qt, so clearEntry() and showEntry()
    // check one and the other goes off by itself.
    optBed = new QRadioButton(txt::kDebit, this);
    optBed->setObjectName(QStringLiteral("optBed"));
    optBes = new QRadioButton(txt::kCredit, this);
    optBes->setObjectName(QStringLiteral("optBes"));
    f->addRow(txt::kBedBesDate, txtDateFactor);
    f->addRow(txt::kBedBesInvoice, txtNumFactor);
    f->addRow(txt::kBedBesAmount, txtCurFactor);
    auto *code = new QHBoxLayout;
    code->addWidget(txtR_CodeMoshtari);
    code->addWidget(cmdSabtCode);
    f->addRow(txt::kBedBesCode, code);
    f->addRow(txt::kBedBesName, txtR_NameMoshtari);
    auto *kind = new QHBoxLayout;
    kind->addWidget(optBed);
    kind->addWidget(optBes);
    f->addRow(kind);
    v->addLayout(f);
    auto *buttons = new QHBoxLayout;
    cmdNew = namedButton(QStringLiteral("cmdNew"), txt::kBedBesNew, this);
    cmdEdit = namedButton(QStringLiteral("cmdEdit"), ui::recordtext::kEdit, this);
    cmdSabt = namedButton(QStringLiteral("cmdSabt"), ui::recordtext::kSave, this);
    cmdDel = namedButton(QStringLiteral("cmdDel"), ui::recordtext::kDelete, this);
    for (QPushButton *b : {cmdNew, cmdEdit, cmdSabt, cmdDel})
        buttons->addWidget(b);
    v->addLayout(buttons);

    // The last function holds the follower back while an entry is being typed; otherwise a move in
    // the grid would overwrite the boxes and change m_shown in the middle of an edit.
    ui::followCurrentRow(
        GridView, [this](int row) { ui::guarded(ui::kBlankLabel, [&] { showEntry(row); }); }, [this] { return !m_new && !m_edit; });
    connect(cmdNew, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" "), [&] {
            m_new = true;
            m_edit = false;
            setButtons(true);
            enableEntry(true);
            // Comes before the date is filled in, because it empties that box as well. m_shown is
            // not reset and may still name the row shown before, which is why save() does not use
            // it for a new entry.
            clearEntry();
            txtDateFactor->setText(m_session.workingDate);
            pickCustomer();
        });
    });
    connect(cmdEdit, &QPushButton::clicked, this, [this] {
        // 0 means no entry is shown, so there is nothing to edit.
        if (m_shown == 0)
            return;
        // The entry is not read again: the edit starts from the boxes as shown and from the
        // version already in m_loaded.
        m_edit = true;
        m_new = false;
        setButtons(true);
        enableEntry(true);
    });
    connect(cmdSabtCode, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { pickCustomer(); }); });
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" "), [&] { save(); }); });
    connect(cmdDel, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" "), [&] { remove(); }); });

    ui::guarded(QStringLiteral(" "), [&] { load(); });
    // An entry being typed is dropped only once the user says so.
    ui::guardByUndo(this, {{[this] { return m_new || m_edit; }}});
    // Opens wide enough for every column of the entries; the desktop bounds it.
    const QMargins m = v->contentsMargins();
    resize(std::max(sizeHint().width(), ui::gridWidth(GridView) + m.left() + m.right()), sizeHint().height());
    // Its boxes leave no room beside them for a refusal's sign.
    ui::addStatusStrip(this);
}

// Saving is open only during entry, the other three only outside it, and editing and deleting also
// need a row. The row count is taken from the grid, so load() calls this after filling it.
void FrmBedBes::setButtons(bool entering)
{
    cmdNew->setEnabled(!entering);
    cmdEdit->setEnabled(!entering && GridView->rowCount() > 0);
    cmdDel->setEnabled(!entering && GridView->rowCount() > 0);
    cmdSabt->setEnabled(entering);
}

// Ends any entry in progress, reads the list anew and shows its first row. Also the way back to a
// known state after a deletion or a refused write.
void FrmBedBes::load()
{
    m_new = m_edit = false;
    m_rows = m_entries.open(); // each entry with its version from this read
    {
        // m_new and m_edit are already false and no longer hold the row follower back, so the
        // grid's signals are blocked while its rows are replaced.
        const QSignalBlocker block(GridView);
        ui::fillGrid(GridView, entryColumns(), m_rows);
    }
    setButtons(false);
    enableEntry(false);
    clearEntry();
    // With an empty list this is the final state: m_shown 0 and no version, on which cmdEdit and
    // remove() do nothing.
    m_shown = 0;
    m_loaded.reset();
    if (!m_rows.isEmpty()) {
        const QSignalBlocker block(GridView);
        GridView->setCurrentCell(0, 1);
        // Called directly because the blocked grid does not announce its new current row.
        showEntry(0);
    }
}

// The code and name boxes are left out: they are read-only throughout, and cmdSabtCode is what
// opens or closes the choice of customer.
void FrmBedBes::enableEntry(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{txtDateFactor, txtNumFactor, txtCurFactor, optBed, optBes, cmdSabtCode})
        w->setEnabled(on);
}

void FrmBedBes::clearEntry()
{
    for (QLineEdit *e : {txtDateFactor, txtNumFactor, txtCurFactor, txtR_CodeMoshtari, txtR_NameMoshtari})
        e->clear();
    // The kind has no empty state, so a cleared form stands on debit.
    optBed->setChecked(true);
}

// Takes the id from the grid row and looks for it in m_rows, so the match does not depend on both
// having the same order. A row outside the grid, or an id not in m_rows, leaves the boxes, m_shown
// and m_loaded as they were.
void FrmBedBes::showEntry(int row)
{
    if (row < 0 || row >= GridView->rowCount())
        return;
    const qint64 id = ui::gridValue(GridView, row, QStringLiteral("IDBedBes")).toLongLong();
    // The entry as the list showed it, with the version the list read: a
    // change another workstation made since refuses the edit or delete.
    for (const QSqlRecord &r : m_rows) {
        const DebitCreditEntry e = DebitCreditEntries::fromRecord(r);
        if (e.id != id)
            continue;
        m_shown = id;
        m_loaded = DebitCreditEntries::listedVersion(r);
        txtDateFactor->setText(e.date);
        txtNumFactor->setText(e.invoice);
        txtCurFactor->setText(e.amount);
        txtR_CodeMoshtari->setText(e.code);
        txtR_NameMoshtari->setText(e.name);
        (e.kind == DebitCreditEntry::Debit ? optBed : optBes)->setChecked(true);
    }
}

// Writes both boxes whatever the picker returns, so number and name never come from two customers.
// A cancelled pick puts 0 and an empty name in place of the customer shown before. The focus then
// goes to the amount.
void FrmBedBes::pickCustomer()
{
    const auto picked = m_picker();
    txtR_CodeMoshtari->setText(picked ? QString::number(picked->code) : QStringLiteral("0"));
    txtR_NameMoshtari->setText(picked ? picked->lastName : QString());
    txtCurFactor->setFocus();
}

// Builds one entry from the boxes and inserts or updates it, depending on m_new. Outside an entry
// it does nothing.
void FrmBedBes::save()
{
    if (!m_new && !m_edit)
        return;
    // The picker opens at once, but the save ends here: after picking, the user presses save again
    // and can still fill in the rest.
    if (txtR_CodeMoshtari->text().isEmpty()) {
        ui::Messages::refuse(txt::kPickCustomerFirst);
        pickCustomer();
        return;
    }
    // A new entry goes with id 0, since m_shown may still hold the id of the row viewed before
    // cmdNew was pressed.
    DebitCreditEntry e{m_new ? 0 : m_shown,
                       txtR_CodeMoshtari->text(),
                       txtR_NameMoshtari->text(),
                       txtDateFactor->text(),
                       txtNumFactor->text(),
                       txtCurFactor->text(),
                       optBed->isChecked() ? DebitCreditEntry::Debit : DebitCreditEntry::Credit};
    // An update needs the version read with the entry; a new entry has none to compare.
    if (!m_new && !m_loaded)
        return;
    try {
        // Changed elsewhere, the entry is shown as stored.
        ui::RecordController::writeShown(
            [&] {
                // Both box checks stand before the write, so a number refused by either leaves the
                // table untouched.
                ui::readBox(txtNumFactor);
                ui::refuseOutOfRange(txtCurFactor);
                if (m_new)
                    m_entries.insert(e);
                else
                    m_entries.update(e, *m_loaded);
            },
            [&] { showStored(); });
    } catch (const UserRefusal &r) {
        // Refused before anything was written: the entry stays open for a fix.
        ui::Messages::refuse(r.text());
        if (r.text() == txt::kAmountMissing)
            txtCurFactor->setFocus();
        return;
    }
    // Must come before close(): the guard set up in the constructor asks about unsaved typing
    // while either flag is set, and would ask about an entry just stored.
    m_new = m_edit = false;
    close();
}

// Deletes the entry shown, never one being typed. The checks run from the cheapest to the
// question, so the user is asked only when the right and a version to delete by are both there.
void FrmBedBes::remove()
{
    if (m_new || m_edit || m_shown == 0)
        return;
    // Refused before the question, with the words the delete itself would give.
    if (!m_session.access.allows(DebitCreditEntries::kFeature, 5)) {
        ui::Messages::refuse(txt::kNoDeleteRight);
        return;
    }
    if (!m_loaded || !ui::Messages::question(ui::recordtext::kDeleteQuestion, false))
        return;
    try {
        m_entries.remove(m_shown, *m_loaded);
    } catch (const UserRefusal &r) {
        ui::Messages::refuse(r.text());
        // m_shown still holds the id here, so the list is read again and the same entry is found
        // in it.
        showStored();
        return;
    }
    // The deleted row leaves the list and the first remaining entry is shown, or an empty form if
    // there is none.
    load();
}

// Reads the list again and returns to the entry that was shown. As load() is used, an edit in
// progress ends and its typed text gives way to the stored values.
void FrmBedBes::showStored()
{
    // Copied first because load() moves m_shown to the first row. With entry 12 shown and entry 40
    // first in the list, m_shown becomes 40 and the loop then brings 12 back. If 12 is no longer
    // stored, no row matches and 40 stays.
    const qint64 keep = m_shown;
    load();
    for (int row = 0; row < GridView->rowCount(); ++row) {
        if (ui::gridValue(GridView, row, QStringLiteral("IDBedBes")).toLongLong() != keep)
            continue;
        // Signals are blocked so that the entry is shown once, by the direct call, and not also by
        // the row follower.
        const QSignalBlocker block(GridView);
        GridView->setCurrentCell(row, 1);
        showEntry(row);
    }
}

} // namespace tarvelo::customers
