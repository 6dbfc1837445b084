/*
 * Runs the credit deposit screen: a customer list, that customer's deposits or withdrawals of the
 * year, an entry form for one deposit, and a frame that opens the statements. Choosing a customer
 * sets m_customer, from which fillCredits reads m_rows and fills the grid; choosing a credit row
 * sets m_currentId, m_currentIsDeposit and m_loaded, the version an edit or delete is checked
 * against. m_state decides which half is usable: the lists while browsing, the entry boxes during
 * New or Edit. Typed codes, the picker and the card reader meet in lookupTyped. Changes to credit
 * rows go through CreditDeposits.
 */
#include "customers/credit/FrmEtebar.h"
#include "common/ui/Screens.h"
#include "common/ui/CurrentRow.h"
#include "customers/core/reader/CustomerByCode.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NameLabel.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/record/RecordController.h"
#include "common/core/Reader.h"
#include "callerid/core/CallerIdSettings.h"
#include "app/definitions/CustomerCredit.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/db/DbTexts.h"
#include "common/serial/SerialPort.h"
#include "common/text/Literal.h"
#include "common/ui/CardHolderLookup.h"
#include "common/ui/CardReaderSwitch.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NumberBoxes.h"
#include "customers/credit/CreditDeposits.h"
#include "customers/credit/CreditLedger.h"
#include "customers/credit/CreditScreenTexts.h"
#include "customers/credit/CreditTexts.h"
#include "customers/register/frmMoshtari.h"
#include "customers/reports/CreditReports.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::customers {

namespace t = txt::credit;

namespace {

template <class W>
W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QString amountCell(const QVariant &v) { return formatAmountOrBlank(v.toDouble()); }

QVector<ui::GridColumn> customerColumns()
{
    return {{lit(u"NumberEshterak"), t::kHeadCode, 800},
            {lit(u"LastName"), t::kHeadLastName, 1500},
            {lit(u"FirstName"), t::kHeadFirstName, 1000},
            {lit(u"txtNumberKart"), t::kHeadCardNo, 1500}};
}

// The two columns of width 0 without a heading carry keys, not text for the user; creditRowClicked
// reads IDVariz back by its field name.
QVector<ui::GridColumn> depositColumns()
{
    return {{lit(u"IDVariz"), {}, 0},
            {lit(u"R_CodeMoshtari"), {}, 0},
            {lit(u"CodeVariz"), t::kReceiptNo, 2000},
            {lit(u"DateVariz"), t::kHeadDate, 1500},
            {lit(u"CurVariz"), t::kHeadAmount, 2000, amountCell}};
}

QVector<ui::GridColumn> withdrawalColumns()
{
    return {{lit(u"IdKasr"), {}, 0},
            {lit(u"DateKasr"), t::kHeadDate, 1500},
            {lit(u"CurKasr"), t::kHeadAmount, 1500, amountCell},
            {lit(u"TypeMahalKasr"), t::kHeadPlace, 3000}};
}

} // namespace

FrmEtebar::FrmEtebar(Session &session, QWidget *parent, Picker picker)
    : QDialog(parent), m_session(session), m_ledger(session.main()), m_picker(std::move(picker))
{
    if (!m_picker)
        m_picker = [this] { return pick(m_session, this); };
    setObjectName(lit(u"FrmEtebar"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(t::kEtebarCaption);
    auto *main = new QHBoxLayout(this);

    // The customer list.
    auto *left = new QVBoxLayout;
    auto *filter = new QHBoxLayout;
    txtName = named(new QLineEdit(this), "txtName");
    ui::wordsBox(txtName);
    optVajed = named(new QRadioButton(t::kCardHolders, this), "optVajed");
    // Radio buttons with the same parent exclude each other by default, and optVariz and optKasr
    // below have this parent too. Without this line, ticking the card-holder filter would untick
    // the chosen view, and a click could not untick the filter itself.
    optVajed->setAutoExclusive(false);
    filter->addWidget(new QLabel(t::kNameFilter, this));
    filter->addWidget(txtName);
    filter->addWidget(optVajed);
    left->addLayout(filter);
    GridVajed = named(new QTableWidget(this), "GridVajed");
    ui::setupGrid(GridVajed, customerColumns());
    left->addWidget(GridVajed, 1);
    main->addLayout(left, 1);

    // The customer's credit rows and the entry.
    auto *right = new QVBoxLayout;
    lblNameSelect = named(static_cast<QLabel *>(new ui::NameLabel(this)), "lblNameSelect"); // a long name gives way, never widening the window
    right->addWidget(lblNameSelect);
    auto *view = new QHBoxLayout;
    optVariz = named(new QRadioButton(t::kDeposits, this), "optVariz");
    optKasr = named(new QRadioButton(t::kWithdrawals, this), "optKasr");
    // Checked before the toggled signals are connected, so switchView does not run while the
    // window is being built; it matches the deposit columns set up next.
    optVariz->setChecked(true);
    view->addWidget(optVariz);
    view->addWidget(optKasr);
    right->addLayout(view);
    GridEtebar = named(new QTableWidget(this), "GridEtebar");
    ui::setupGrid(GridEtebar, depositColumns());
    right->addWidget(GridEtebar, 1);
    auto *total = new QFormLayout;
    lblTotalCur = named(new QLabel(this), "lblTotalCur");
    total->addRow(t::kDepositTotal, lblTotalCur);
    right->addLayout(total);

    auto *entry = new QFormLayout;
    R_CodeMoshtari = named(new QLineEdit(this), "R_CodeMoshtari");
    // The customer as the deposits' column holds him.
    ui::columnCodeBox(R_CodeMoshtari, db::Role::Main, QStringLiteral("Res_tblEtebar"), QStringLiteral("R_CodeMoshtari"), t::kLabelCode);
    ui::keepTextInView(R_CodeMoshtari, QString::number(kLargestCustomerNumber)); // the longest number shows whole
    lblName = named(new QLabel(this), "lblName");
    cmdMoshtarek = named(new QPushButton(t::kPickCustomer, this), "cmdMoshtarek");
    auto *code = new QHBoxLayout;
    code->addWidget(R_CodeMoshtari);
    code->addWidget(lblName, 1);
    code->addWidget(cmdMoshtarek);
    entry->addRow(t::kLabelCode, code);
    CodeVariz = named(new QLineEdit(this), "CodeVariz");
    ui::amountBox(CodeVariz, figures::field(figures::Kind::Long, t::kReceiptNo, false));
    DateVariz = named(new QLineEdit(this), "DateVariz");
    CurVariz = ui::named(new ui::AmountEdit(app::definitions::CustomerCredit::depositField(), this), "CurVariz");
    cmdRepDateYadAz = named(new QPushButton(QStringLiteral("..."), this), "cmdRepDateYadAz");
    auto *date = new QHBoxLayout;
    date->addWidget(DateVariz);
    date->addWidget(cmdRepDateYadAz);
    entry->addRow(t::kReceiptNo, CodeVariz);
    entry->addRow(t::kReceiptDate, date);
    entry->addRow(t::kDepositAmount, CurVariz);
    right->addLayout(entry);

    auto *buttons = new QHBoxLayout;
    cmdNew = named(new QPushButton(t::kNew, this), "cmdNew");
    cmdEdit = named(new QPushButton(t::kEdit, this), "cmdEdit");
    cmdSabt = named(new QPushButton(t::kSave, this), "cmdSabt");
    cmdUndo = named(new QPushButton(t::kUndo, this), "cmdUndo");
    cmdDel = named(new QPushButton(t::kDelete, this), "cmdDel");
    for (QPushButton *b : {cmdNew, cmdEdit, cmdSabt, cmdUndo, cmdDel})
        buttons->addWidget(b);
    right->addLayout(buttons);
    auto *more = new QHBoxLayout;
    cmdAshkas = named(new QPushButton(t::kPeople, this), "cmdAshkas");
    cmdRepEtebar = named(new QPushButton(t::kCreditReport, this), "cmdRepEtebar");
    cmdEnteghal = named(new QPushButton(t::kCarryOverButton, this), "cmdEnteghal");
    chkMabna = named(new QCheckBox(t::kReaderSwitch, this), "chkMabna");
    for (QWidget *w : std::initializer_list<QWidget *>{cmdAshkas, cmdRepEtebar, cmdEnteghal, chkMabna})
        more->addWidget(w);
    right->addLayout(more);

    // The report frame.
    fraRep = named(new QGroupBox(t::kCreditReport, this), "fraRep");
    auto *rf = new QFormLayout(fraRep);
    txtDateAz = named(new QLineEdit(fraRep), "txtDateAz");
    txtDateTa = named(new QLineEdit(fraRep), "txtDateTa");
    txtDateE = named(new QLineEdit(fraRep), "txtDateE");
    for (QLineEdit *e : {txtDateAz, txtDateTa, txtDateE}) {
        calendar::dateBox(e);
        calendar::attachDateCheck(e, true);
    }
    rf->addRow(t::kDateFrom, txtDateAz);
    rf->addRow(t::kDateTo, txtDateTa);
    rf->addRow(t::kReportDate, txtDateE);
    auto *system = named(new QGroupBox(t::kPurchaseRule, fraRep), "fraSystem");
    auto *sl = new QHBoxLayout(system);
    optSale = named(new QRadioButton(t::kSalesSystem, system), "optSale");
    optBardasht = named(new QRadioButton(t::kWithdrawalSystem, system), "optBardasht");
    optBardasht->setChecked(true);
    sl->addWidget(optSale);
    sl->addWidget(optBardasht);
    rf->addRow(system);
    // The container gives optAll and optCode a parent of their own, as the group box does for
    // optSale and optBardasht. Placed directly in fraRep, the two pairs would form one exclusive
    // set.
    auto *who = new QWidget(fraRep);
    auto *wl = new QHBoxLayout(who);
    optAll = named(new QRadioButton(t::kAll, who), "optAll");
    optCode = named(new QRadioButton(t::kChosenCode, who), "optCode");
    optAll->setChecked(true);
    wl->addWidget(optAll);
    wl->addWidget(optCode);
    rf->addRow(who);
    chkRiz = named(new QCheckBox(t::kDetailTurnover, fraRep), "chkRiz");
    rf->addRow(chkRiz);
    cmdVariz = named(new QPushButton(t::kReportDeposits, fraRep), "cmdVariz");
    cmdKharid = named(new QPushButton(t::kReportPurchases, fraRep), "cmdKharid");
    cmdMojodi = named(new QPushButton(t::kReportBalances, fraRep), "cmdMojodi");
    auto *rb = new QHBoxLayout;
    for (QPushButton *b : {cmdVariz, cmdKharid, cmdMojodi})
        rb->addWidget(b);
    rf->addRow(rb);
    right->addWidget(fraRep);
    fraRep->hide();
    // Shown at the user's asking: the window opens with its room, the
    // customer's credit rows giving theirs while it shows.
    ui::holdRoomFor(fraRep, GridEtebar);
    main->addLayout(right, 1);

    com = new serial::CardReader(this);
    connect(com, &serial::CardReader::identifierRead, this, [this](const QString &id) { cardRead(id); });

    const QString blank = ui::kBlankLabel;
    // Both the caption and the work are captured by value, because the connected slots run after
    // this constructor's locals are gone.
    const auto on = [this, blank](QAbstractButton *b, auto work) {
        connect(b, &QAbstractButton::clicked, this, [blank, work] { ui::guarded(blank, work); });
    };
    on(cmdNew, [this] { startNew(); });
    on(cmdEdit, [this] { startEdit(); });
    on(cmdSabt, [this] { save(); });
    on(cmdUndo, [this] { undo(); });
    // A deposit being typed is dropped only as Undo drops it.
    ui::guardByUndo(this, {{[this] { return m_state != State::Browse; }, [this] { ui::guarded(ui::kBlankLabel, [this] { undo(); }); }}});
    on(cmdDel, [this] { remove(); });
    on(cmdEnteghal, [this] { carryOver(); });
    on(cmdMoshtarek, [this] { pickCustomer(); });
    on(cmdAshkas, [this] {
        frmMoshtari::Options o;
        o.today = m_session.workingDate;
        o.restaurant = m_session.restaurantName;
        frmMoshtari form(m_session.main(), o, &m_session.access, this);
        form.exec();
    });
    on(cmdRepEtebar, [this] { fraRep->setVisible(fraRep->isHidden()); });
    on(cmdVariz, [this] { openStatement(1); });
    on(cmdKharid, [this] { openStatement(2); });
    on(cmdMojodi, [this] { openStatement(3); });
    const auto today = [this] {
        DateVariz->setText(m_session.workingDate);
        if (DateVariz->isEnabled() && !DateVariz->isReadOnly()) {
            DateVariz->setFocus();
            DateVariz->selectAll();
        }
    };
    connect(cmdRepDateYadAz, &QPushButton::clicked, this, today);
    connect(chkMabna, &QCheckBox::toggled, this, [this](bool checked) { switchReader(checked); });
    // Changing the view toggles both buttons, one off and one on. Only the one switched on acts,
    // so switchView runs once per change.
    connect(optVariz, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            switchView();
    });
    connect(optKasr, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            switchView();
    });
    // The customer and the credit row shown follow their lists' current rows;
    // an entry being typed keeps its rows highlighted.
    ui::followCurrentRow(
        GridVajed, [this, blank](int row) { ui::guarded(blank, [&] { customerClicked(row); }); }, [this] { return m_state == State::Browse; });
    ui::followCurrentRow(
        GridEtebar, [this, blank](int row) { ui::guarded(blank, [&] { creditRowClicked(row); }); }, [this] { return m_state == State::Browse; });
    calendar::attachDateCheck(DateVariz);
    for (QWidget *w : std::initializer_list<QWidget *>{txtName, R_CodeMoshtari, CurVariz, CodeVariz, DateVariz, txtDateAz})
        w->installEventFilter(this);

    ui::guarded(blank, [this] { fillCustomers(); });
    clearEntry();
    lockEntry(true);
    browseButtons(false, false);
    // Its boxes leave no room beside them for a refusal's sign.
    ui::addStatusStrip(this);
}

FrmEtebar::~FrmEtebar()
{
    // com is a child object, deleted by the base class only after this class's members are gone.
    // Closing it here happens while cardRead still has a whole object to work on.
    com->close();
}

int FrmEtebar::year() const
{
    // Text that is not a number gives 0. The same figure selects the rows that are read and is
    // passed to the deposit writes.
    return m_session.fiscalYear.toInt();
}

// Does two jobs for the boxes it is installed on: looks up a typed customer when the code box is
// left during an entry, and makes Enter walk through the form. The walk goes date, customer,
// amount, receipt number, Save.
bool FrmEtebar::eventFilter(QObject *watched, QEvent *event)
{
    // Looked up once the focus has gone where it was going.
    if (watched == R_CodeMoshtari && ui::leavesTheBox(watched, event) && !R_CodeMoshtari->text().isEmpty()
        && m_state != State::Browse)
        ui::afterLeaving(R_CodeMoshtari, [this] {
            // Asked again because this runs later: an undo in between may have emptied the box and
            // ended the entry.
            if (!R_CodeMoshtari->text().isEmpty() && m_state != State::Browse)
                ui::guarded(ui::kBlankLabel, [this] { lookupTyped(); });
        });
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // click() does nothing on a disabled button, and lockEntry disables this one, so F7 cannot put
    // a date into a locked entry.
    if (watched == DateVariz && key->key() == Qt::Key_F7) {
        cmdRepDateYadAz->click();
        return true;
    }
    if (!enter)
        return QDialog::eventFilter(watched, event);
    if (watched == txtName) {
        ui::guarded(ui::kBlankLabel, [this] { fillCustomers(); });
    } else if (watched == R_CodeMoshtari) {
        // An empty box opens the picker. With a code in it, Enter only moves on, and leaving the
        // box during an entry starts the lookup at the top of this method.
        if (R_CodeMoshtari->text().isEmpty())
            ui::guarded(ui::kBlankLabel, [this] { pickCustomer(); });
        else
            CurVariz->setFocus();
    } else if (watched == CurVariz) {
        CodeVariz->setFocus();
    } else if (watched == CodeVariz) {
        cmdSabt->setFocus();
    } else if (watched == DateVariz) {
        R_CodeMoshtari->setFocus();
    } else if (watched == txtDateAz) {
        txtDateTa->setFocus();
    } else {
        return QDialog::eventFilter(watched, event);
    }
    // Reporting the key as handled keeps Enter from reaching the dialog, where it could press a
    // default button.
    return true;
}

// optVajed is read here and has no handler of its own, so changing it takes effect the next time
// the list is filled, as by Enter in the name box.
void FrmEtebar::fillCustomers()
{
    ui::fillGrid(GridVajed, customerColumns(), m_ledger.customers(txtName->text(), optVajed->isChecked(), year()));
}

void FrmEtebar::customerClicked(int row)
{
    if (m_state != State::Browse || row < 0 || row >= GridVajed->rowCount())
        return;
    m_customer = ui::gridValue(GridVajed, row, lit(u"NumberEshterak")).toLongLong();
    clearEntry();
    lblTotalCur->clear();
    fillCredits();
    lblNameSelect->setText(ui::gridValue(GridVajed, row, lit(u"LastName")).toString() + QLatin1Char(' ')
                           + ui::gridValue(GridVajed, row, lit(u"FirstName")).toString());
    browseButtons(false, false);
    cmdUndo->setEnabled(false);
    fraRep->hide();
}

// Reads the rows of m_customer again for the chosen view and rebuilds grid and total from them.
// m_rows keeps the records in grid order; creditRowClicked relies on this to find the record, and
// so the version, behind a row.
void FrmEtebar::fillCredits(bool zeroTotalShown)
{
    const bool deposits = optVariz->isChecked();
    // Each row with its version from this read.
    m_rows = deposits ? m_ledger.deposits(m_customer, year()) : m_ledger.withdrawals(m_customer, year());
    const auto &rows = m_rows;
    // The two views hide different columns.
    for (int c = 0; c < GridEtebar->columnCount(); ++c)
        GridEtebar->setColumnHidden(c, false);
    // Column 1 shows why the columns were unhidden first: among deposits it is the hidden
    // R_CodeMoshtari, among withdrawals the visible DateKasr.
    ui::setupGrid(GridEtebar, deposits ? depositColumns() : withdrawalColumns());
    ui::fillGrid(GridEtebar, deposits ? depositColumns() : withdrawalColumns(), rows);
    double sum = 0;
    for (const QSqlRecord &r : rows)
        sum += r.value(deposits ? lit(u"CurVariz") : lit(u"CurKasr")).toDouble();
    // The total covers the listed view only and is not the balance: deposits of 300000 and 200000
    // give 500000 whatever was drawn. An empty list is forced to show 0 only when the caller asks
    // for it, as lookupTyped does.
    lblTotalCur->setText(rows.isEmpty() && zeroTotalShown ? QStringLiteral("0") : formatAmountOrBlank(sum));
}

// Makes the customer in the code box the current one and lists his credit rows. An unknown code
// leaves m_customer and the list as they were and returns the focus to the box. Success replaces
// m_rows, so a caller must not use a reference into it across this call.
void FrmEtebar::lookupTyped()
{
    const qint64 code = reader::code(R_CodeMoshtari->text(), QString()).value;
    const auto customer = app::definitions::CustomerCredit(m_session.main()).customer(code);
    if (!customer) {
        ui::Messages::warning(txt::kUnknownSubscriber);
        lblName->clear();
        R_CodeMoshtari->setFocus();
        return;
    }
    lblName->setText(customer->firstName + QLatin1Char(' ') + customer->lastName);
    lblNameSelect->setText(customer->lastName + QLatin1Char(' ') + customer->firstName);
    m_customer = code;
    fillCredits(true);
}

// Empties only the boxes and the name beside them; m_customer, m_currentId and m_loaded stay as
// they are.
void FrmEtebar::clearEntry()
{
    for (QLineEdit *e : {R_CodeMoshtari, CodeVariz, DateVariz, CurVariz})
        e->clear();
    lblName->clear();
}

// Entry and lists take turns: locking the one enables the other. Read-only boxes still show the
// chosen deposit, and disabled lists keep the user from changing the customer or row in the middle
// of an entry.
void FrmEtebar::lockEntry(bool locked)
{
    for (QLineEdit *e : {R_CodeMoshtari, CodeVariz, DateVariz, CurVariz})
        e->setReadOnly(locked);
    cmdRepDateYadAz->setEnabled(!locked);
    cmdMoshtarek->setEnabled(!locked);
    GridVajed->setEnabled(locked);
    GridEtebar->setEnabled(locked);
}

// A withdrawal can be deleted but not edited here, so choosing one enables Delete and leaves Edit
// off.
void FrmEtebar::browseButtons(bool depositSelected, bool withdrawalSelected)
{
    cmdNew->setEnabled(true);
    cmdEdit->setEnabled(depositSelected);
    cmdDel->setEnabled(depositSelected || withdrawalSelected);
    cmdSabt->setEnabled(false);
}

// Called to begin New or Edit. The ways back to Browse, in save, undo and showStoredDeposit, set
// m_state themselves and then lock the entry; a change to what entering switches must be matched
// there.
void FrmEtebar::setState(State state)
{
    m_state = state;
    const bool entering = state != State::Browse;
    cmdNew->setEnabled(!entering);
    cmdEdit->setEnabled(false);
    cmdDel->setEnabled(false);
    cmdSabt->setEnabled(entering);
    cmdUndo->setEnabled(entering);
    lockEntry(!entering);
    fraRep->hide();
}

void FrmEtebar::startNew()
{
    setState(State::New);
    clearEntry();
    lblTotalCur->clear();
    DateVariz->setText(m_session.workingDate);
    R_CodeMoshtari->setFocus();
}

void FrmEtebar::startEdit()
{
    // Only a chosen deposit can be edited. Its boxes were filled and its version noted by
    // creditRowClicked, so nothing is read again here.
    if (m_currentId == 0 || !m_currentIsDeposit)
        return;
    setState(State::Edit);
    R_CodeMoshtari->setFocus();
}

// Stores the typed deposit, then makes it the chosen one over a refreshed list. A refusal skips
// that whole second half; unless showStoredDeposit has run, the entry stays open with what was
// typed.
void FrmEtebar::save()
{
    if (m_state == State::Browse)
        return;
    // An edit cannot go on without the version it started from, which updateDeposit is given
    // below; a new deposit has none.
    if (m_state != State::New && !m_loaded)
        return;
    try {
        ui::RecordController::writeShown(
            [&] {
                ui::refuseOutOfRange(CurVariz);
                const CreditDeposits writes(m_session.main(), &m_session.access, m_session.security());
                if (m_state == State::New)
                    m_currentId =
                        writes.insertDeposit(R_CodeMoshtari->text(), CodeVariz->text(), DateVariz->text(), CurVariz->text(), year());
                else
                    writes.updateDeposit(m_currentId, *m_loaded, R_CodeMoshtari->text(), CodeVariz->text(), DateVariz->text(),
                                         CurVariz->text(), year());
            },
            [&] { showStoredDeposit(); });
    } catch (const UserRefusal &r) {
        ui::Messages::refuse(r.text());
        return;
    }
    m_currentIsDeposit = true;
    // The deposit as this save left it is the one shown now.
    m_loaded = CreditDeposits(m_session.main()).depositStamp(m_currentId);
    m_state = State::Browse;
    // The list shows the saved deposit's customer.
    m_customer = reader::code(R_CodeMoshtari->text(), QString()).value;
    fillCredits();
    lockEntry(true);
    browseButtons(true, false);
    cmdNew->setFocus();
}

// Makes a credit row the chosen one. A deposit also fills the entry boxes; a withdrawal notes only
// its number, kind and version, which is what remove needs.
void FrmEtebar::creditRowClicked(int row)
{
    if (m_state != State::Browse || row < 0 || row >= GridEtebar->rowCount())
        return;
    if (optVariz->isChecked()) {
        const qint64 id = ui::gridValue(GridEtebar, row, lit(u"IDVariz")).toLongLong();
        // The deposit as the list showed it, with the version the list read:
        // a change another workstation made since refuses the edit or delete.
        if (row >= m_rows.size() || m_rows.at(row).value(lit(u"IDVariz")).toLongLong() != id)
            return;
        // A copy: looking up the customer below may fill the list again.
        const QSqlRecord deposit = m_rows.at(row);
        m_loaded = CreditDeposits::listedDepositVersion(deposit);
        m_currentId = id;
        m_currentIsDeposit = true;
        // toLongLong() would turn a null into 0, so null is tested first and leaves the box empty;
        // the receipt number and the amount below get the same treatment.
        R_CodeMoshtari->setText(deposit.value(lit(u"R_CodeMoshtari")).isNull()
                                    ? QString()
                                    : QString::number(deposit.value(lit(u"R_CodeMoshtari")).toLongLong()));
        if (!R_CodeMoshtari->text().isEmpty())
            lookupTyped();
        const QVariant receipt = deposit.value(lit(u"CodeVariz"));
        CodeVariz->setText(receipt.isNull() ? QString() : QString::number(receipt.toLongLong()));
        DateVariz->setText(deposit.value(lit(u"DateVariz")).toString());
        const QVariant amount = deposit.value(lit(u"CurVariz"));
        CurVariz->setText(amount.isNull() ? QString() : formatPlain(amount.toDouble()));
        browseButtons(true, false);
    } else {
        m_currentId = ui::gridValue(GridEtebar, row, lit(u"IdKasr")).toLongLong();
        m_currentIsDeposit = false;
        // The row as listed, with the version the list read: a delete checks it against this.
        if (row >= m_rows.size() || m_rows.at(row).value(lit(u"IdKasr")).toLongLong() != m_currentId)
            return;
        m_loaded = CreditDeposits::listedWithdrawalVersion(m_rows.at(row));
        browseButtons(false, true);
    }
    fraRep->hide();
}

// Ends the entry and picks the deposit again from a fresh read, so the boxes and m_loaded hold
// what that read found. If the row is no longer listed, this loop picks none.
void FrmEtebar::showStoredDeposit()
{
    const qint64 shown = m_currentId;
    // Must come before creditRowClicked, which returns at once in any other state.
    m_state = State::Browse;
    lockEntry(true);
    fillCredits();
    for (int r = 0; r < GridEtebar->rowCount(); ++r)
        if (ui::gridValue(GridEtebar, r, lit(u"IDVariz")).toLongLong() == shown)
            creditRowClicked(r);
}

// Empties the list without reading the other view; its rows appear with the next fillCredits, for
// example when a customer is chosen. During an entry the typed boxes are kept.
void FrmEtebar::switchView()
{
    GridEtebar->setRowCount(0);
    lblTotalCur->clear();
    if (m_state == State::Browse)
        clearEntry();
    cmdEdit->setEnabled(false);
    cmdDel->setEnabled(false);
}

void FrmEtebar::remove()
{
    if (m_state != State::Browse || m_currentId == 0 || !m_loaded)
        return;
    if (!ui::Messages::question(t::kDeleteQuestion, false))
        return;
    const CreditDeposits writes(m_session.main(), &m_session.access);
    if (m_currentIsDeposit) {
        try {
            ui::RecordController::writeShown([&] { writes.removeDeposit(m_currentId, *m_loaded); }, [&] { showStoredDeposit(); });
        } catch (const UserRefusal &r) {
            ui::Messages::refuse(r.text());
            return;
        }
        clearEntry();
        cmdUndo->setEnabled(false);
        browseButtons(false, false);
    } else {
        try {
            writes.removeWithdrawal(m_currentId, *m_loaded);
        } catch (const UserRefusal &r) {
            // Changed, gone or carried over since: the list as stored now.
            ui::Messages::refuse(r.text());
            // After a refusal the withdrawal no longer counts as chosen, so deleting it takes
            // choosing it again in the refreshed list, which notes the newer version.
            cmdDel->setEnabled(false);
            m_currentId = 0;
            m_loaded.reset();
            fillCredits();
            return;
        }
        cmdDel->setEnabled(false);
    }
    // Zero means no row is chosen: startEdit and remove both return at once on it.
    m_currentId = 0;
    fillCredits();
}

// Drops the entry after a yes and reads the list of m_customer again. That is the customer last
// clicked or looked up, even if the dropped entry was a new deposit that was never saved.
void FrmEtebar::undo()
{
    if (!ui::Messages::question(t::kUndoQuestion, false))
        return;
    m_state = State::Browse;
    clearEntry();
    lockEntry(true);
    fillCredits();
    browseButtons(false, false);
    cmdUndo->setEnabled(false);
    m_currentId = 0;
}

void FrmEtebar::carryOver()
{
    if (!ui::Messages::question(t::kCarryQuestion1 + QLatin1Char('\r') + t::kCarryQuestion2, false))
        return;
    try {
        CreditDeposits(m_session.main(), &m_session.access, m_session.security()).carryOver(year());
    } catch (const UserRefusal &r) {
        ui::Messages::refuse(r.text());
        return;
    }
    // year() is the year carried from: with 1403 the message names 1404.
    ui::Messages::info(t::kCarryOkPrefix + QString::number(year() + 1) + t::kCarryOkSuffix);
}

void FrmEtebar::pickCustomer()
{
    const auto picked = m_picker();
    // A cancelled choice and code 0 both leave the box and the current customer untouched.
    if (!picked || picked->code == 0)
        return;
    R_CodeMoshtari->setText(QString::number(picked->code));
    lookupTyped();
    CurVariz->setFocus();
}

// Turns the identifier from the card into a customer number and then goes the way of a typed code:
// into the box and through lookupTyped.
void FrmEtebar::cardRead(const QString &identifier)
{
    ui::lookUpCardHolder(
        ui::kBlankLabel, [&] { return CreditLedger(m_session.main()).cardHolder(identifier); }, t::kCardUnknown,
        [this](qint64 holder) {
            R_CodeMoshtari->setText(QString::number(holder));
            ui::guarded(ui::kBlankLabel, [this] { lookupTyped(); });
        });
}

void FrmEtebar::switchReader(bool on)
{
    // The port question is put only when the reader is being switched on; when switching off, the
    // && passes false without asking the database.
    ui::switchCardReader(*com, on, on && callerid::callerIdUsesPort(m_session.main(), 1));
}

StatementOptions FrmEtebar::statementOptions(int button) const
{
    StatementOptions o;
    const bool sales = optSale->isChecked();
    // Button 1 gives mode 1 whatever the purchase rule. With optSale chosen, buttons 2 and 3 give
    // modes 2 and 3; with optBardasht they give 12 and 13.
    o.mode = button == 1 ? 1 : button == 2 ? (sales ? 2 : 12) : (sales ? 3 : 13);
    o.detail = chkRiz->isChecked();
    if (optCode->isChecked()) {
        // The customer is the current row of the customer list, not the code in the entry box.
        // With no current row the option is set to 0 and not left unset, so the request still
        // names one customer and is not widened to all.
        const int row = GridVajed->currentRow();
        o.customer = row >= 0 ? ui::gridValue(GridVajed, row, lit(u"NumberEshterak")).toLongLong() : 0;
    }
    o.dateFrom = txtDateAz->text();
    o.dateTo = txtDateTa->text();
    o.year = year();
    return o;
}

void FrmEtebar::openStatement(int button)
{
    showStatement(m_session.main(), m_session.scratch(), statementOptions(button), this);
}

} // namespace tarvelo::customers
