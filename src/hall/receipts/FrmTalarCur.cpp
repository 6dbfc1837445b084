/*
 * Runs the dialog that lists, takes, corrects, deletes and prints the amounts received on one
 * contract. fill() reads the contract's receipts into the grid, chooseRow() shows one of them, and
 * New or Edit opens the boxes until Save or Undo closes them. m_entry holds that state, m_working
 * the receipt on show and m_loaded the version its next write must carry. Writes also carry the
 * contract's version from the shared contract in m_context and keep the new one there. A refused
 * write reads the contract and the receipts again.
 */
#include "hall/receipts/FrmTalarCur.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "customers/core/reader/CustomerByCode.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/ui/LeaveGuard.h"
#include "hall/common/ShownRecord.h"
#include "hall/core/Contracts.h"
#include "hall/core/EntryChecks.h"
#include "hall/core/HallTexts.h"
#include "hall/receipts/ReceiptLayouts.h"

#include "common/ui/Grid.h"
#include "common/ui/NamedWidgets.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/report/Output.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::hall {

namespace {
using ui::named;
} // namespace

FrmTalarCur::FrmTalarCur(Session &session, const ReceiptsContext &context, QWidget *parent)
    : QDialog(parent), m_session(session), m_receipts(session), m_context(context)
{
    // A caller with no shared contract gets one that holds the id and no version, so the code
    // below can use m_context.contract without testing it for null.
    if (!m_context.contract)
        m_context.contract = shareContract(m_context.contractId, std::nullopt);
    // The id is taken from the shared contract, so the receipts listed and the version their
    // writes carry belong to the same contract.
    m_context.contractId = m_context.contract->id;
    setObjectName(QStringLiteral("FrmTalarCur"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(texts::kReceiptsCaption);
    lblDesc = named(new QLabel(this), "lblDesc");
    CodeMoshtari = named(new QLineEdit(this), "CodeMoshtari");
    NameMoshtari = named(new QLineEdit(this), "NameMoshtari");
    CodeMoshtari->setReadOnly(true); // the contract's party, never typed
    NameMoshtari->setReadOnly(true);
    ui::columnCodeBox(CodeMoshtari, db::Role::Main, QStringLiteral("Tal_CurQTalar"), QStringLiteral("CodeMoshtari"));
    ui::keepTextInView(CodeMoshtari, QString::number(customers::kLargestCustomerNumber)); // the longest number shows whole
    ui::wordsBox(NameMoshtari, db::textLength(QStringLiteral("Tal_CurQTalar"), QStringLiteral("NameMoshtari")));
    DateCurTalar = named(new calendar::DateEdit(QString(), this), "DateCurTalar");
    CurTalar = named(new ui::AmountEdit(checks::field(figures::Kind::Receipt, texts::kReceiptAmountBox), this), "CurTalar");
    TypeDaryaft = named(new QComboBox(this), "TypeDaryaft");
    ui::wordsBox(TypeDaryaft, db::textLength(QStringLiteral("Tal_CurQTalar"), QStringLiteral("TypeDaryaft")));
    TypeDaryaft->addItems({texts::kCash, QStringLiteral("واريز"), QStringLiteral("چک"), QStringLiteral("کارت خوان")});
    DescDaryaft = named(new QPlainTextEdit(this), "DescDaryaft");
    ui::wordsBox(DescDaryaft, db::textLength(QStringLiteral("Tal_CurQTalar"), QStringLiteral("DescDaryaft")));
    GridCur = named(new QTableWidget(this), "GridCur");
    ui::keepRowsInView(GridCur);
    GridCur->setColumnCount(4);
    GridCur->setHorizontalHeaderLabels({QString(), QStringLiteral("تاريخ"), QStringLiteral("مبلغ"), QStringLiteral("نوع دريافتي")});
    // Column 0 holds the receipt's id, which chooseRow() reads back; moving it means changing both
    // fill() and chooseRow().
    GridCur->setColumnHidden(0, true);
    GridCur->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCur->horizontalHeader()->setStretchLastSection(true);
    // The date and the amount whole at the largest a receipt takes.
    ui::fitColumnTo(GridCur, 1, 900, {QStringLiteral("1403/12/29")});
    ui::fitColumnTo(GridCur, 2, 1000, {figures::longestText(figures::Kind::Receipt)});
    lblCurTotal = named(new QLabel(this), "lblCurTotal");
    lblDateUser = named(new QLabel(this), "lblDateUser");
    cmdNew = named(new QPushButton(QStringLiteral("ايجاد"), this), "cmdNew");
    cmdEdit = named(new QPushButton(QStringLiteral("ويرايش"), this), "cmdEdit");
    cmdSabt = named(new QPushButton(QStringLiteral("ثبت"), this), "cmdSabt");
    cmdUndo = named(new QPushButton(QStringLiteral("لغو"), this), "cmdUndo");
    cmdDel = named(new QPushButton(QStringLiteral("حذف"), this), "cmdDel");
    cmdGhabz = named(new QPushButton(QStringLiteral("قبض"), this), "cmdGhabz");
    cmdPrint = named(new QPushButton(QStringLiteral("چاپ"), this), "cmdPrint");

    auto *form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("کد و نام طرف قرارداد"), this), 0, 0);
    form->addWidget(CodeMoshtari, 0, 1);
    form->addWidget(NameMoshtari, 0, 2);
    form->addWidget(new QLabel(QStringLiteral("تاريخ دريافت"), this), 1, 0);
    form->addWidget(DateCurTalar, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("مبلغ دريافتي"), this), 2, 0);
    form->addWidget(CurTalar, 2, 1);
    form->addWidget(new QLabel(QStringLiteral("نوع دريافتي"), this), 3, 0);
    form->addWidget(TypeDaryaft, 3, 1);
    form->addWidget(new QLabel(QStringLiteral("توضيحات"), this), 4, 0);
    form->addWidget(DescDaryaft, 4, 1, 1, 2);
    form->addWidget(lblDateUser, 5, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdNew, cmdEdit, cmdSabt, cmdUndo, cmdDel, cmdGhabz, cmdPrint}) {
        b->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(b);
    }
    auto *totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("مبلغ دريافتي"), this));
    totals->addWidget(lblCurTotal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblDesc);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(GridCur);
    layout->addLayout(totals);

    const QString blank = ui::kBlankLabel;
    connect(cmdGhabz, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" DataInitialize "), [this] { printReceipt(); }); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" DataInitialize "), [this] { printSheet(); }); });
    connect(cmdNew, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { newReceipt(); }); });
    connect(cmdEdit, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { editReceipt(); }); });
    connect(cmdSabt, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { saveReceipt(); }); });
    connect(cmdUndo, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { undo(); }); });
    // A payment being typed is dropped only once the user says so.
    ui::guardByUndo(this, {{[this] { return m_entry != Entry::None; }}});
    connect(cmdDel, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { deleteReceipt(); }); });
    ui::followCurrentRow(
        GridCur, [this, blank](int row) { ui::guarded(blank, [this, row] { chooseRow(row); }); }, [this] { return m_entry == Entry::None; });
    calendar::attachDateCheck(DateCurTalar);

    ui::guarded(blank, [this] {
        clearFields();
        enableFields(false);
        fill();
        describeContract();
        // Nothing chosen yet: only New makes sense.
        setButtons(true, false, false, false, false);
    });
}

void FrmTalarCur::describeContract()
{
    lblDesc->setText(QStringLiteral("شماره قرارداد: ") + m_context.numberText + QStringLiteral(" - ") + QStringLiteral("تاريخ اجراء: ")
                     + m_context.runDateText);
}

// keepStored() is given the result even when nothing was found, while the party, number and run
// date change only when there is a stored contract. The party matters beyond the display:
// newReceipt() copies it into the next receipt.
void FrmTalarCur::takeStoredContract()
{
    const auto stored = ContractService(m_session).load(m_context.contractId);
    m_context.contract->keepStored(stored);
    if (stored) {
        m_context.partyCode = stored->partyCode;
        m_context.partyName = stored->party;
        m_context.numberText = QString::number(stored->number);
        m_context.runDateText = stored->runDate;
        describeContract();
    }
    fill();
}

// The flags stand for New, Edit, Save, Undo and Delete in that order. Three patterns are in use:
// only New when no receipt is picked; New, Edit and Delete when one is shown; Save and Undo while
// one is being typed.
void FrmTalarCur::setButtons(bool newOn, bool editOn, bool saveOn, bool undoOn, bool deleteOn)
{
    cmdNew->setEnabled(newOn);
    cmdEdit->setEnabled(editOn);
    cmdSabt->setEnabled(saveOn);
    cmdUndo->setEnabled(undoOn);
    cmdDel->setEnabled(deleteOn);
}

// m_listed is replaced together with the grid rows, because chooseRow() finds the version of a
// picked receipt there. Code that changes a receipt must call this again, or the next pick would
// carry a version already overtaken.
void FrmTalarCur::fill()
{
    m_listed = m_receipts.listed(m_context.contractId); // each with its version from this read
    const auto &receipts = m_listed;
    GridCur->setRowCount(0);
    GridCur->setRowCount(int(receipts.size()));
    double total = 0;
    for (int row = 0; row < receipts.size(); ++row) {
        const Receipt &r = receipts[row];
        GridCur->setItem(row, 0, ui::readOnlyCell(QString::number(r.id)));
        GridCur->setItem(row, 1, ui::readOnlyCell(r.date));
        GridCur->setItem(row, 2, ui::readOnlyCell(formatAmountOrBlank(r.amount)));
        GridCur->setItem(row, 3, ui::readOnlyCell(r.kind));
        total += r.amount;
    }
    // The total is the plain sum of the listed amounts: 2000000 and 500000 give 2500000. A
    // contract with no receipts gets an empty label.
    lblCurTotal->setText(receipts.isEmpty() ? QString() : formatAmountOrBlank(total));
}

void FrmTalarCur::clearFields()
{
    for (QLineEdit *e : {CodeMoshtari, NameMoshtari, DateCurTalar, CurTalar})
        e->clear();
    ui::showStored(TypeDaryaft, {});
    DescDaryaft->clear();
}

void FrmTalarCur::enableFields(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{CodeMoshtari, NameMoshtari, DateCurTalar, CurTalar, TypeDaryaft, DescDaryaft})
        w->setEnabled(on);
}

void FrmTalarCur::show(const Receipt &r)
{
    clearFields();
    // The code is a double. Format 'f' with no decimals writes 1234567 in full, where the default
    // format would give 1.23457e+06 and saveReceipt() would read back 1234570.
    CodeMoshtari->setText(QString::number(r.partyCode, 'f', 0));
    NameMoshtari->setText(r.partyName);
    DateCurTalar->setText(r.date);
    CurTalar->setText(formatAmountOrBlank(r.amount));
    ui::showStored(TypeDaryaft, r.kind);
    DescDaryaft->setPlainText(r.description);
    lblDateUser->setText(r.userName + QStringLiteral(" - ") + r.stamp);
}

void FrmTalarCur::chooseRow(int row)
{
    // Nothing happens during an entry, so typed values are not overwritten, nor for a negative row
    // or one whose id cell is not set, for which item() returns null.
    if (m_entry != Entry::None || row < 0 || !GridCur->item(row, 0))
        return;
    const qint64 id = GridCur->item(row, 0)->text().toLongLong(); // the id the list wrote in a read-only cell
    // The receipt as the list showed it, with the version the list read: a
    // change another workstation made since refuses the correction or delete.
    for (const Stamped<Receipt> &listed : std::as_const(m_listed))
        if (listed.id == id && listed.contractId == m_context.contractId) {
            showPicked(listed);
            return;
        }
    showStored(id);
}

// Ends an open entry and reads the receipt again by id. The save and delete paths use it after a
// refusal, so the next write carries the version that is stored now.
void FrmTalarCur::showStored(qint64 id)
{
    m_entry = Entry::None;
    enableFields(false);
    const auto stored = m_receipts.load(id);
    // A receipt that now belongs to another contract is treated like a deleted one: m_working goes
    // back to id 0, on which editReceipt() and deleteReceipt() do nothing, and only New is left.
    if (!stored || stored->contractId != m_context.contractId) {
        m_working = Receipt{};
        m_loaded.reset();
        clearFields();
        setButtons(true, false, false, false, false);
        return;
    }
    showPicked(*stored);
}

void FrmTalarCur::showPicked(const Stamped<Receipt> &receipt)
{
    m_entry = Entry::None;
    enableFields(false);
    // Assigning to a Receipt copies the receipt's own fields and leaves the version behind, so the
    // version goes into m_loaded. The two must be set together.
    m_working = receipt;
    m_loaded = receipt.loaded;
    show(m_working);
    setButtons(true, true, false, false, true);
}

void FrmTalarCur::newReceipt()
{
    // Whoever may open the contract form takes a payment.
    if (!mayWrite(m_session, kContractFeature, ContractReceipts::kTakeLevel, texts::kNoEditRight))
        return;
    m_entry = Entry::New;
    // A fresh receipt has id 0. undo() takes that as the sign that there is nothing stored to go
    // back to.
    m_working = Receipt{};
    m_working.contractId = m_context.contractId;
    clearFields();
    CodeMoshtari->setText(QString::number(m_context.partyCode, 'f', 0));
    NameMoshtari->setText(m_context.partyName);
    DateCurTalar->setText(m_session.workingDate);
    TypeDaryaft->setCurrentText(texts::kCash);
    enableFields(true);
    // Must follow enableFields(true), which has just opened these two with the rest; the party
    // comes from the contract.
    CodeMoshtari->setEnabled(false);
    NameMoshtari->setEnabled(false);
    CurTalar->setFocus();
    setButtons(false, false, true, true, false);
}

void FrmTalarCur::editReceipt()
{
    if (!m_session.access.allows(kContractFeature, 4)) {
        ui::Messages::info(texts::kNoEditRight);
        return;
    }
    if (m_working.id == 0)
        return;
    // m_working is left as it was shown; typing changes only the boxes, so undo() can put the old
    // values back.
    m_entry = Entry::Edit;
    enableFields(true);
    CodeMoshtari->setEnabled(false);
    NameMoshtari->setEnabled(false);
    CurTalar->setFocus();
    setButtons(false, false, true, true, false);
}

// Checks the boxes, writes the receipt with the versions the user saw, and returns to browsing.
// m_entry decides between insert and update and stays set until the write has succeeded or been
// refused.
void FrmTalarCur::saveReceipt()
{
    if (m_entry == Entry::None)
        return;
    // The work is done on a copy of m_working: the id and the fields without a box carry over to
    // an update, and a failed check leaves m_working intact for undo().
    Receipt r = m_working;
    r.contractId = m_context.contractId;
    r.partyCode = CodeMoshtari->text().toDouble(); // read-only: the contract's party
    r.partyName = NameMoshtari->text();
    r.date = DateCurTalar->text();
    // A typo is said, not read as the digits before it.
    r.amount = checks::typed(CurTalar->text(), texts::kReceiptAmountBox, figures::Kind::Receipt);
    r.kind = TypeDaryaft->currentText();
    r.description = DescDaryaft->toPlainText();
    if (const QString refusal = ContractReceipts::validate(r); !refusal.isEmpty()) {
        ui::Messages::refuse(refusal);
        return;
    }
    // Taken before the write and captured by value, so the refusal function sees the id the entry
    // started with: 0 for a new receipt, above 0 for a correction.
    const qint64 id = r.id;
    const bool written = writeShownRecord(
        [&] {
            const db::Loaded &contract = shownVersion(m_context.contract->version);
            const ContractLineWritten stored =
                m_entry == Entry::New ? m_receipts.insert(r, contract) : m_receipts.update(r, contract, shownVersion(m_loaded));
            // Both new versions are kept at once. Without the contract's, the next receipt saved
            // from this dialog would carry a version this very write has replaced.
            m_loaded = stored.line;
            m_context.contract->keep(stored.contract);
        },
        [this, id] {
            takeStoredContract();
            // A refused correction shows the stored receipt again; a new one has nothing stored,
            // so its typed values are dropped and the dialog goes back to browsing.
            if (id > 0) {
                showStored(id);
            } else {
                m_entry = Entry::None;
                m_working = Receipt{};
                m_loaded.reset();
                clearFields();
                enableFields(false);
                setButtons(true, false, false, false, false);
            }
        });
    if (!written)
        return;
    m_working = r;
    show(r);
    enableFields(false);
    m_entry = Entry::None;
    setButtons(true, true, false, false, true);
    // The list is read last so that its total and the versions in m_listed include this write.
    fill();
}

// The id tells the two cases apart: above 0 is a correction, whose former values in m_working are
// shown again; 0 is a new receipt, which is cleared. Nothing is read from the database.
void FrmTalarCur::undo()
{
    m_entry = Entry::None;
    enableFields(false);
    if (m_working.id > 0) {
        show(m_working);
        setButtons(true, true, false, false, true);
    } else {
        clearFields();
        setButtons(true, false, false, false, false);
    }
}

void FrmTalarCur::deleteReceipt()
{
    if (!m_session.access.allows(kContractFeature, 5)) {
        ui::Messages::info(texts::kNoDeleteRight);
        return;
    }
    if (m_working.id == 0 || !ui::Messages::question(texts::kAskDeleteReceipt, false))
        return;
    const qint64 id = m_working.id;
    // Removing a receipt also changes the contract, so the call takes both versions and hands back
    // the contract's new one, which is kept for the next write.
    const bool removed = writeShownRecord(
        [&] { m_context.contract->keep(m_receipts.remove(id, shownVersion(m_context.contract->version), shownVersion(m_loaded))); },
        [this, id] {
            takeStoredContract();
            showStored(id);
        });
    if (!removed)
        return;
    m_working = Receipt{};
    m_loaded.reset();
    clearFields();
    fill();
    setButtons(true, false, false, false, false);
}

// The slip carries plain texts, the amount included, which the layout parses again. Its contract
// line is the caption describeContract() wrote.
void FrmTalarCur::printReceipt()
{
    // The receipt prints the boxes as they stand, saved or not.
    ReceiptSlip slip;
    slip.restaurant = m_session.restaurantName;
    slip.contract = lblDesc->text();
    slip.date = DateCurTalar->text();
    slip.amount = CurTalar->text();
    slip.kind = TypeDaryaft->currentText();
    slip.description = DescDaryaft->toPlainText();
    slip.payer = NameMoshtari->text();
    slip.receiver = m_session.userName;
    slip.savedBy = lblDateUser->text();
    RepTalarGhabz layout(slip);
    report::preview(layout, {}, this);
}

void FrmTalarCur::printSheet()
{
    RepTalarMablagh layout;
    report::preview(layout, {}, this);
}

} // namespace tarvelo::hall
