/*
 * Runs the window where a credit customer is looked up, charged against his balance with his PIN,
 * and given a new PIN. A code, typed or taken from a card, goes through lookup(), which fills the
 * labels and keeps the code and balance shown. withdraw() hands the boxes to m_withdrawal, adding
 * that balance only while the code box still holds the same customer. The receipt is built after
 * the withdrawal has returned, from the request, the name label and the balance handed back.
 * Refusals come as UserRefusal and are shown here, while the button slots run inside ui::guarded.
 */
#include "customers/credit/FrmEtebarSabt.h"
#include "common/ui/Screens.h"
#include "common/ui/LeaveGuard.h"
#include "common/calendar/DateCheck.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"
#include "callerid/core/CallerIdSettings.h"
#include "app/settings/PrintRoutes.h"
#include "app/settings/PrintWalk.h"
#include "app/settings/ReportLayoutPrinter.h"
#include "common/core/AppError.h"
#include "common/report/Output.h"
#include "common/serial/SerialPort.h"
#include "common/ui/CardHolderLookup.h"
#include "common/ui/CardReaderSwitch.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NameLabel.h"
#include "common/ui/record/RecordController.h"
#include "customers/credit/CreditLedger.h"
#include "customers/credit/CreditScreenTexts.h"
#include "customers/credit/CreditTexts.h"
#include "customers/reports/CreditReports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo::customers {

namespace t = txt::credit;

namespace {

// Returns the widget with its own type, so creating, naming and assigning to the member fit in one
// expression. The name is read as Latin-1.
template <class W>
W *namedEntry(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The window's four PIN boxes are made here, so none of them misses ui::secretBox.
QLineEdit *pinBox(QWidget *parent, const char *name)
{
    auto *e = namedEntry(new QLineEdit(parent), name);
    ui::secretBox(e);
    return e;
}

} // namespace

// The session is kept by reference and must outlive the window: the user, working date and fiscal
// year are read from it at each use, not copied here.
FrmEtebarSabt::FrmEtebarSabt(const Session &session, QWidget *parent, bool startReader)
    : QDialog(parent), m_session(session), m_withdrawal(session.main(), session.access, session.security())
{
    setObjectName(QStringLiteral("FrmEtebarSabt"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(txt::kWithdrawCaption);
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    txtCode = namedEntry(new ui::CodeEdit(QString(), this), "txtCode");
    // A 45-letter name gives way in its panel rather than widening the window.
    lblName = namedEntry(new ui::NameLabel(this), "lblName");
    lblMandeh = namedEntry(new QLabel(this), "lblMandeh");
    // withdraw() reads the amount for the receipt with this same amountField(), so the box and
    // that reading must keep sharing it.
    txtCur = namedEntry(new ui::AmountEdit(CreditWithdrawal::amountField(), this), "txtCur");
    TypeMahalKasr = namedEntry(new QComboBox(this), "TypeMahalKasr");
    // withdraw() sends the chosen text itself, not its index, so changing an entry changes what
    // the request and the receipt carry. The first entry is also the one clearCustomer() goes back
    // to.
    TypeMahalKasr->addItems({txt::kPlaceShop, txt::kPlaceClothes, txt::kPlaceHousehold});
    ui::chooseFromListOnly(TypeMahalKasr);
    txtPass = pinBox(this, "txtPass");
    f->addRow(t::kLabelCode, txtCode);
    f->addRow(QString(), lblName);
    f->addRow(t::kLabelBalance, lblMandeh);
    f->addRow(t::kLabelPurchase, txtCur);
    f->addRow(t::kLabelPlace, TypeMahalKasr);
    f->addRow(t::kLabelPin, txtPass);
    v->addLayout(f);

    auto *buttons = new QHBoxLayout;
    cmdSabt = namedEntry(new QPushButton(t::kWithdrawals, this), "cmdSabt");
    chkPrint = namedEntry(new QCheckBox(t::kNoReceipt, this), "chkPrint");
    cmdChangePass = namedEntry(new QPushButton(t::kChangePin, this), "cmdChangePass");
    cmdRep = namedEntry(new QPushButton(t::kWithdrawalReport, this), "cmdRep");
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSabt, chkPrint, cmdChangePass, cmdRep})
        buttons->addWidget(w);
    v->addLayout(buttons);

    FraChangePass = namedEntry(new QGroupBox(t::kChangePin, this), "FraChangePass");
    auto *pf = new QFormLayout(FraChangePass);
    txtPassCurrent = pinBox(FraChangePass, "txtPassCurrent");
    txtPassNew = pinBox(FraChangePass, "txtPassNew");
    txtPassNewV = pinBox(FraChangePass, "txtPassNewV");
    cmdSabtPass = namedEntry(new QPushButton(t::kSavePin, FraChangePass), "cmdSabtPass");
    pf->addRow(t::kLabelCurrentPin, txtPassCurrent);
    pf->addRow(t::kLabelNewPin, txtPassNew);
    pf->addRow(t::kLabelRepeatPin, txtPassNewV);
    pf->addRow(cmdSabtPass);
    v->addWidget(FraChangePass);
    FraChangePass->hide();

    FraRep = namedEntry(new QGroupBox(t::kWithdrawalReport, this), "FraRep");
    auto *rf = new QFormLayout(FraRep);
    txtDateRep = namedEntry(new calendar::DateEdit(QString(), FraRep), "txtDateRep");
    txtDateRepTa = namedEntry(new calendar::DateEdit(QString(), FraRep), "txtDateRepTa");
    cmdAll = namedEntry(new QPushButton(t::kListTotals, FraRep), "cmdAll");
    cmdTafkik = namedEntry(new QPushButton(t::kListDetail, FraRep), "cmdTafkik");
    rf->addRow(t::kDateFrom, txtDateRep);
    rf->addRow(t::kDateTo, txtDateRepTa);
    rf->addRow(cmdAll);
    rf->addRow(cmdTafkik);
    v->addWidget(FraRep);
    FraRep->hide();
    // The PIN and the report frames come at the user's asking: the window
    // opens with their room, so neither changes its size.
    for (QWidget *onRequest : {static_cast<QWidget *>(FraChangePass), static_cast<QWidget *>(FraRep)})
        ui::holdRoomFor(onRequest);
    ui::enterMovesNext(this);
    // Through this filter, leaving the box starts the lookup; a card does not need it, as
    // cardRead() calls lookup() itself.
    txtCode->installEventFilter(this);
    // A withdrawal or a new PIN being typed is dropped only once the user says so.
    ui::guardByUndo(this, {{[this] {
        // A code alone counts as typed, so a customer looked up with no amount yet brings the
        // question too. The place and the report dates do not.
        for (const QLineEdit *e : {txtCode, txtCur, txtPass, txtPassCurrent, txtPassNew, txtPassNewV})
            if (!e->text().isEmpty())
                return true;
        return false;
    }}});

    // Captured by value, because the slots run long after this local is gone.
    const QString blank = ui::kBlankLabel;
    connect(cmdSabt, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { withdraw(); }); });
    connect(cmdSabtPass, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { savePin(); }); });
    connect(cmdChangePass, &QPushButton::clicked, this, [this] {
        if (FraChangePass->isVisible()) {
            // The frame opens empty again: a PIN typed in it goes only once the user says so.
            const QList<QLineEdit *> pins{txtPassCurrent, txtPassNew, txtPassNewV};
            // With the three boxes empty the frame closes without a question; a "no" leaves it
            // open with the PINs as typed.
            const bool typed = std::any_of(pins.begin(), pins.end(), [](const QLineEdit *e) { return !e->text().isEmpty(); });
            if (typed && !ui::Messages::question(ui::RecordTexts::undoQuestion()))
                return;
            for (QLineEdit *e : pins)
                e->clear();
            FraChangePass->hide();
            return;
        }
        // Emptied on opening as well, since after a saved PIN the frame was hidden by savePin()
        // and not by the branch above.
        for (QLineEdit *e : {txtPassCurrent, txtPassNew, txtPassNewV})
            e->clear();
        FraChangePass->show();
        txtPassCurrent->setFocus();
    });
    connect(cmdRep, &QPushButton::clicked, this, [this] {
        if (FraRep->isVisible()) {
            FraRep->hide();
            return;
        }
        FraRep->show();
        // Both dates restart at the working date on each opening, so the range begins as that
        // single day and dates typed earlier are replaced.
        txtDateRep->setText(m_session.workingDate);
        txtDateRepTa->setText(m_session.workingDate);
    });
    connect(cmdAll, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { showList(true); }); });
    connect(cmdTafkik, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { showList(false); }); });

    com = new serial::CardReader(this);
    // Connected before the port is opened, so a card read right after the start already finds its
    // slot.
    connect(com, &serial::CardReader::identifierRead, this, [this](const QString &id) { cardRead(id); });
    // The start helper, the caller ID check and the open each name port 1; a change of port has to
    // reach all three.
    if (startReader)
        ui::startReaderQuietly(1, callerid::callerIdUsesPort(m_session.main(), 1), [this] { com->open(1); });
    // Its boxes leave no room beside them for a refusal's sign.
    ui::addStatusStrip(this);
}

FrmEtebarSabt::~FrmEtebarSabt()
{
    // The base class deletes com only after this class's own members are gone, so the port is
    // closed here while they still exist.
    com->close();
}

// Watches the code box without consuming anything: the event goes on to QDialog in either case, so
// the focus moves as usual and the lookup follows it.
bool FrmEtebarSabt::eventFilter(QObject *watched, QEvent *event)
{
    // Looked up once the focus has gone where it was going.
    if (watched == txtCode && ui::leavesTheBox(watched, event))
        ui::afterLeaving(txtCode, [this] { ui::guarded(ui::kBlankLabel, [this] { lookup(); }); });
    return QDialog::eventFilter(watched, event);
}

// Drops what belongs to the customer shown, but leaves the code box to the caller. m_code and
// m_balance keep their old values, so they may be used only while m_loaded is true.
void FrmEtebarSabt::clearCustomer()
{
    lblName->clear();
    lblMandeh->clear();
    txtCur->clear();
    TypeMahalKasr->setCurrentIndex(0);
    m_loaded = false;
}

// Shows the customer of the typed code with his balance for the fiscal year, and remembers both
// for withdraw(). An unknown code is warned about, then the code box is emptied and takes the
// focus again.
void FrmEtebarSabt::lookup()
{
    if (txtCode->text().isEmpty())
        return; // whatever was loaded stays
    // Asked before anything is cleared: if the query throws, the customer shown before stays on
    // the screen together with m_loaded.
    const auto holder = m_withdrawal.lookup(reader::code(txtCode->text(), QString()).value, m_session.fiscalYear.toInt());
    // Runs before the answer is examined, so an unknown code cannot leave the previous name and
    // balance standing. An amount already typed goes too, even when the same code is looked up
    // again.
    clearCustomer();
    if (!holder) {
        ui::Messages::warning(txt::kUnknownSubscriber);
        txtCode->clear();
        txtCode->setFocus();
        return;
    }
    lblName->setText(holder->name);
    lblMandeh->setText(formatAmount(holder->balance));
    m_loaded = true;
    m_code = holder->code;
    m_balance = holder->balance;
    txtCur->setFocus();
}

// Turns a card into its holder's number, writes that into the code box and runs the lookup a typed
// code gets. Setting the text moves no focus, so the event filter would not start the lookup by
// itself.
void FrmEtebarSabt::cardRead(const QString &identifier)
{
    ui::lookUpCardHolder(
        ui::kBlankLabel, [&] { return CreditLedger(m_session.main()).cardHolder(identifier); }, t::kCardUnknown,
        [this](qint64 holder) {
            txtCode->setText(QString::number(holder));
            ui::guarded(ui::kBlankLabel, [this] { lookup(); });
        });
}

// Gathers the boxes into one request, with the amount, code and PIN as typed, and leaves their
// checking to m_withdrawal. A refusal returns early with the boxes as they are; a success prints
// if wanted and empties the window for the next customer.
void FrmEtebarSabt::withdraw()
{
    WithdrawalRequest q;
    q.code = txtCode->text();
    q.amount = txtCur->text();
    q.place = TypeMahalKasr->currentText();
    q.pin = txtPass->text();
    q.user = m_session.userName;
    q.date = m_session.workingDate;
    q.year = m_session.fiscalYear.toInt();
    // The balance is sent only for the customer it was read for. If 27 was looked up and the box
    // now says 28, the request goes without a shown balance, so 27's balance is not held against
    // 28.
    if (m_loaded && txtCode->text() == QString::number(m_code))
        q.shownBalance = m_balance;
    // Declared outside the try because the receipt below prints it.
    double after = 0;
    try {
        // Placed ahead of the withdrawal, so an amount refused here records nothing.
        ui::refuseOutOfRange(txtCur);
        after = m_withdrawal.withdraw(q);
    } catch (const UserRefusal &r) {
        ui::Messages::refuse(r.text());
        // Refusals are told apart by their wording, so kPinWrong must be the very text that is
        // thrown.
        if (r.text() == txt::kPinWrong)
            txtPass->setFocus();
        // Another desk drew on (or added to) the credit shown: its balance as stored now.
        if (q.shownBalance && r.text() != txt::kPinWrong)
            if (const double now = m_withdrawal.balance(m_code, q.year); now != m_balance) {
                // With 500 shown and 300 stored now, the label and m_balance both become 300, and
                // the next press sends 300 as the balance shown. Updating only the label would
                // keep sending 500.
                m_balance = now;
                lblMandeh->setText(formatAmount(now));
            }
        return;
    }

    // The box asks for no receipt: ticked, it skips the whole block.
    if (!chkPrint->isChecked()) {
        using namespace app::settings;
        PrintWalkRequest walk;
        walk.routes = PrintWalkRequest::Routes::FirstNamed;
        walk.userCode = m_session.userCode;
        walk.layoutName = creditReceiptName();
        walk.layouts = layoutsFor(PrintScreen::CreditWithdrawal);
        // The receipt's values travel in the job; its balance is the one left after this withdrawal.
        walk.job = {{RepKasrEtebar::kRestaurant, m_session.restaurantName},
                    {RepKasrEtebar::kPlace, q.place},
                    {RepKasrEtebar::kName, lblName->text()},
                    {RepKasrEtebar::kDate, q.date},
                    {RepKasrEtebar::kAmount, reader::amount(q.amount, CreditWithdrawal::amountField()).value} /* read by the withdrawal above */,
                    {RepKasrEtebar::kUser, q.user},
                    {RepKasrEtebar::kBalance, after}};
        ReportLayoutPrinter printer;
        // The withdrawal is recorded whatever the printer does.
        ui::guarded(QStringLiteral(" DataInitialize "), [&] { PrintWalk::runAndReport(m_session.main(), walk, printer); });
    }
    // Emptied only after the printing, because the receipt takes the customer's name from lblName.
    // With m_loaded false, the next request carries no shown balance until a lookup has succeeded.
    for (QLineEdit *e : {txtCode, txtCur, txtPass})
        e->clear();
    lblName->clear();
    lblMandeh->clear();
    m_loaded = false;
    txtCode->setFocus();
}

// Works on the code box's text and not on m_code, so it needs no earlier lookup. A refusal leaves
// the frame open.
void FrmEtebarSabt::savePin()
{
    try {
        m_withdrawal.changePin(txtCode->text(), txtPassCurrent->text(), txtPassNew->text(), txtPassNewV->text());
    } catch (const UserRefusal &r) {
        ui::Messages::refuse(r.text());
        if (r.text() == txt::kNewPinMismatch) {
            // Only the new PIN and its repeat are typed again; the current one stays.
            txtPassNew->clear();
            txtPassNewV->clear();
        }
        return;
    }
    ui::Messages::info(txt::kNewPinSaved);
    FraChangePass->hide();
}

// Both list buttons end here, over the same dates and fiscal year: cmdAll passes true for
// totalsOnly and cmdTafkik false.
void FrmEtebarSabt::showList(bool totalsOnly)
{
    RepEtebarList list(m_session.main(), {m_session.restaurantName, txtDateRep->text(), txtDateRepTa->text(),
                                          m_session.fiscalYear.toInt(), totalsOnly});
    report::preview(list, {}, this);
}

} // namespace tarvelo::customers
