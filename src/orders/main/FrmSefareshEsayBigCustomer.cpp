// The main order form's customer side and its invoice tab: the customer
// lookup by subscription number, the picker and the register, the card
// reader, the no-card toggle, the invoice list with its couriers, and the
// staff-meal calculation. The rules live in the order core (CustomerLookup,
// InvoiceList, CourierAssignment, StaffMeals); this file shows their results.
#include "orders/main/FrmSefareshEsayBig.h"

#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "customers/register/CustomerPicker.h"
#include "orders/core/CardReaderInput.h"
#include "orders/core/ContractPrices.h"
#include "orders/core/OrderChoiceLists.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/StaffMeals.h"
#include "callerid/calllist/FraCaller.h"
#include "callerid/core/CallList.h"
#include "orders/main/OrderDevicesPanel.h"
#include "orders/main/OrderCustomerPanel.h"
#include "orders/main/CourierBox.h"
#include "orders/main/InvoiceListPanel.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>

namespace tarvelo::orders {

namespace {

constexpr int kInvoiceTab = 2;

// Enter and F7 in the subscription-code box.
class CodeBoxKeys : public QObject {
public:
    CodeBoxKeys(QObject *parent, std::function<void()> enter, std::function<void()> f7)
        : QObject(parent), m_enter(std::move(enter)), m_f7(std::move(f7))
    {
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_enter();
            return true;
        }
        if (key == Qt::Key_F7) {
            m_f7();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_enter, m_f7;
};

// Leaving the invoice filter hands the keypad to the received-amount box.
class FocusOutHook : public QObject {
public:
    FocusOutHook(QObject *parent, std::function<void()> run) : QObject(parent), m_run(std::move(run)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut)
            m_run();
        return false;
    }

private:
    std::function<void()> m_run;
};

} // namespace

// ---------------------------------------------------------------- building

QWidget *FrmSefareshEsayBig::buildCustomerButtons(QWidget *frame)
{
    m_customerPanel = new OrderCustomerPanel(m_session, frame);
    m_customerPanel->pick = [this] {
        pickCustomer();
        cmbSabtCode->setFocus();
    };
    m_customerPanel->openRegister = [this] { openCustomerRegister(); };
    m_entryFields << m_customerPanel->cmdSabtCode;

    // The code box lists the active customers; a pick looks the customer up.
    cmbSabtCode->setInsertPolicy(QComboBox::NoInsert);
    ui::guarded(ui::kBlankLabel, [this] {
        cmbSabtCode->addItems(OrderChoiceLists(m_session.main()).activeCustomerCodes());
    });
    cmbSabtCode->setCurrentIndex(-1);
    connect(cmbSabtCode, &QComboBox::activated, this,
            [this] { ui::guarded(lit(u" cmbSabtCode_Click "), [this] { lookUpCustomer(); }); });
    ui::watchTyping(cmbSabtCode, new CodeBoxKeys(
        cmbSabtCode,
        [this] {
            ui::guarded(lit(u" cmbSabtCode_KeyPress "), [this] {
                if (!cmbSabtCode->currentText().isEmpty())
                    lookUpCustomer();
                txtAddress->setFocus();
            });
        },
        [this] { ui::guarded(lit(u" cmbSabtCode_KeyDown "), [this] { pickCustomer(); }); }));
    connect(cmbSabtName, &QComboBox::editTextChanged, this, [this](const QString &name) {
        // A form with a caption of its own (takeaway, dining hall) keeps it.
        if (m_ownCaption.isEmpty())
            setWindowTitle(name.isEmpty() ? texts::kOrderFormCaption : texts::kOrderFormCaption + lit(u"--") + name);
    });
    return m_customerPanel;
}

QWidget *FrmSefareshEsayBig::buildInvoiceList()
{
    m_invoiceList = new InvoiceListPanel(m_session, this);
    m_invoiceList->mayPick = [this] { return mayPickInvoice(); };
    m_invoiceList->picked = [this](const InvoiceListRow &row) { loadInvoice(row.id); };
    m_invoiceList->foundNothing = [this] { listFoundNothing(); };
    CourierBox *courier = m_invoiceList->courierBox();
    courier->shownInvoice = [this] {
        return CourierBox::ShownInvoice{m_shown ? m_shown->record.header.id : 0, lblSabtNumSefaresh->text(), lblDate->text(),
                                        cmbSabtCode->currentText(), cmbSabtName->currentText(), txtSabtBaghi->text()};
    };
    ui::guarded(ui::kBlankLabel, [courier] { courier->fillCouriers(); });
    connect(m_invoiceList->GridViewFactor, &QTableWidget::cellDoubleClicked, this,
            [this] { ui::guarded(lit(u" GridViewFactor_DblClick "), [this] { editInvoice(); }); });

    cmdKarmandi = ui::namedButton(m_invoiceList, lit(u"cmdKarmandi"), texts::kCapStaffMeals);
    connect(cmdKarmandi, &QPushButton::clicked, this,
            [this] { ui::guarded(lit(u" cmdKarmandi_Click "), [this] { runStaffMeals(); }); });
    m_invoiceList->actions()->addWidget(cmdKarmandi);
    m_invoiceList->txtFilter->installEventFilter(
        new FocusOutHook(m_invoiceList->txtFilter, [this] { m_keypadTarget = AmountReceived; }));

    // Switching to the tab refills the list once.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == kInvoiceTab)
            ui::guarded(lit(u" SSTab1_Click "), [this] { m_invoiceList->refill(); });
    });
    return m_invoiceList;
}

// ---------------------------------------------------------------- customer

void FrmSefareshEsayBig::setKeepCallerAddress(bool keep)
{
    m_customerPanel->state.keepCallerAddress = keep;
}

const OrderCustomerState &FrmSefareshEsayBig::customerState() const
{
    return m_customerPanel->state;
}

void FrmSefareshEsayBig::lookUpCustomer()
{
    m_draft.customerOwnPrice = false;
    m_draft.contractPrices.clear();
    // The credit shown is the customer's being looked up, never the one before.
    lblEtebar->clear();
    const QString typed = cmbSabtCode->currentText();
    if (m_draft.policy().lookupOnEmptyCode && (typed.trimmed().isEmpty() || typedCode(typed) == 0)) {
        // No customer: the order is one without a subscription; what an
        // earlier customer filled in stays.
        cmbSabtCode->setEditText(lit(u"0"));
        cmbSabtName->setEditText(texts::kNoSubscription);
        m_customerPanel->state.pricedFor = lit(u"0");
        recalculate();
        return;
    }
    const std::optional<FoundCustomer> found =
        typedCode(typed).has_value()
        ? CustomerLookup(m_session).find(typedCode(typed).value_or(0), lblDate->text(), m_draft.policy().onceADayScope,
                                         m_controller.isEdit() && m_shown ? m_shown->record.header.id : 0)
        : std::nullopt;
    if (!found && typedCode(typed).has_value() && typedCode(typed) == 0) {
        // Code 0 is the walk-in customer of an invoice without a subscription:
        // nothing to look up and nothing wrong.
        m_customerPanel->state.pricedFor = lit(u"0");
        recalculate();
        return;
    }
    if (!found) {
        ui::Messages::warning(texts::kUnknownSubscription);
        // Nothing of the customer before stays with the cleared code.
        cmbSabtCode->setEditText(QString());
        forgetCustomer();
        cmbSabtCode->setFocus();
        return;
    }
    if (found->boughtToday && m_customerPanel->state.cardQuestionFor != found->code) {
        m_customerPanel->state.cardQuestionFor = found->code;
        if (!ui::Messages::question(texts::kAskSecondPurchase)) {
            // Refused, the entry is over: the next code gets its own question.
            m_customerPanel->state.cardQuestionFor = -1;
            cmbSabtCode->setEditText(QString());
            forgetCustomer();
            return;
        }
    }
    cmbSabtName->setEditText(found->name);
    if (!found->address.isEmpty())
        txtAddress->setText(found->address);
    else if (!m_customerPanel->state.keepCallerAddress)
        txtAddress->clear();
    txtSabtHamle->setText(found->deliveryCharge > 0 ? plainNumber(found->deliveryCharge) : lit(u"0"));
    m_draft.customerOwnPrice = found->ownPrice;
    if (found->ownPrice)
        m_draft.contractPrices = loadContractPrices(m_session.main(), QString::number(found->code));
    if (found->takafol)
        m_customerPanel->showTakafol(*found->takafol);
    m_customerPanel->state.bookAccount = found->bookAccount;
    lblEtebar->setText(plainNumber(found->creditLeft));
    // The boxes carry this customer's open entries, in place of any earlier
    // customer's; they become paid when the order is saved.
    const PendingEntries next = PendingEntries::of(found->openEntries);
    const BoxAmounts boxes =
        replaceEntries({readNumber(CurSayer->text()), readNumber(txtSabtTakhfif->text())}, m_customerPanel->state.pending, next);
    CurSayer->setText(plainNumber(boxes.other));
    txtSabtTakhfif->setText(plainNumber(boxes.discount));
    m_customerPanel->state.pending = next;
    m_customerPanel->state.pricedFor = QString::number(found->code);
    customerFound(*found);
    recalculate();
}

bool FrmSefareshEsayBig::customerLookedUpForSave()
{
    const auto typed = typedCode(cmbSabtCode->currentText());
    // A text that is no code is refused by the save in its own words.
    if (!typed || *typed == typedCode(m_customerPanel->state.pricedFor).value_or(0))
        return true;
    if (typedCode(m_customerPanel->state.pricedFor).value_or(0) == 0 && !m_draft.policy().customerMustExist
        && !CustomerLookup(m_session).find(*typed, lblDate->text(), m_draft.policy().onceADayScope)) {
        // A code no customer holds, where none is needed: the boxes hold
        // what was typed, nothing of another customer.
        m_customerPanel->state.pricedFor = QString::number(*typed);
        return true;
    }
    // A code typed over without Enter: its customer is looked up now, as
    // Enter would, and the save goes on only when the screen already showed
    // what it stores.
    const QString shownBefore = txtSabtBaghi->text();
    lookUpCustomer();
    // Unknown, or the second purchase declined: nothing is saved.
    if (typedCode(cmbSabtCode->currentText()).value_or(-1) != *typed || typedCode(m_customerPanel->state.pricedFor).value_or(-1) != *typed)
        return false;
    if (txtSabtBaghi->text() != shownBefore) {
        ui::Messages::warning(texts::kRepricedForCode);
        return false;
    }
    return true;
}

void FrmSefareshEsayBig::forgetCustomer()
{
    // What the lookup of the customer before filled in goes with him.
    cmbSabtName->setEditText(QString());
    if (!m_customerPanel->state.keepCallerAddress)
        txtAddress->clear();
    txtSabtHamle->setText(lit(u"0"));
    const BoxAmounts boxes =
        replaceEntries({readNumber(CurSayer->text()), readNumber(txtSabtTakhfif->text())}, m_customerPanel->state.pending, PendingEntries{});
    CurSayer->setText(plainNumber(boxes.other));
    txtSabtTakhfif->setText(plainNumber(boxes.discount));
    m_customerPanel->state.pending = {};
    m_customerPanel->state.pricedFor.clear();
    customerForgotten();
    recalculate();
}

bool FrmSefareshEsayBig::secondPurchaseAnswered()
{
    // A code typed and saved without Enter was never looked up: the
    // once-a-day question comes before the save, and its answer goes into it.
    if (m_draft.policy().onceADayCard != OnceADayCard::Ask)
        return true;
    const QString typed = cmbSabtCode->currentText();
    if (!typedCode(typed).has_value() || typedCode(typed).value_or(0) <= 0 || m_customerPanel->state.cardQuestionFor == typedCode(typed).value_or(0))
        return true;
    const auto found = CustomerLookup(m_session).find(typedCode(typed).value_or(0), lblDate->text(), m_draft.policy().onceADayScope,
                                                      m_controller.isEdit() && m_shown ? m_shown->record.header.id : 0);
    if (!found || !found->boughtToday)
        return true;
    if (!ui::Messages::question(texts::kAskSecondPurchase)) {
        cmbSabtCode->setFocus();
        return false;
    }
    m_customerPanel->state.cardQuestionFor = found->code;
    return true;
}

void FrmSefareshEsayBig::pickCustomer()
{
    // Closed without a choice, the picker changes nothing.
    if (const auto picked = customers::pick(m_session, this))
        cmbSabtCode->setEditText(QString::number(picked->code));
}

void FrmSefareshEsayBig::openCustomerRegister()
{
    OrderCustomerPanel::openScreen(m_session, lit(u"frmMoshtari"), this, true);
}

void FrmSefareshEsayBig::cardSwiped(const QString &identifier)
{
    const auto code = CardReaderInput::customerOf(m_session.main(), identifier);
    if (!code) {
        ui::Messages::refuse(texts::kCardNotRecognised);
        // The card is nobody's: the customer of the card before is not served.
        if (isEntering() && typedCode(m_customerPanel->state.pricedFor).value_or(0) != 0) {
            cmbSabtCode->setEditText(QString());
            forgetCustomer();
        }
        return;
    }
    cmbSabtCode->setEditText(QString::number(*code));
    lookUpCustomer();
    txtAddress->setFocus();
}

void FrmSefareshEsayBig::clearCustomerState()
{
    m_customerPanel->clear();
    lblEtebar->clear();
}

void FrmSefareshEsayBig::showCustomerOfInvoice(const StoredOrder &o)
{
    if (const std::optional<bool> ownPrice = m_customerPanel->showInvoiceCustomer(o))
        m_draft.customerOwnPrice = *ownPrice;
}

// ---------------------------------------------------------------- calls

void FrmSefareshEsayBig::takeCall(const callerid::ListedCall &call)
{
    switch (callerid::takeCallAction(m_newMode, readNumber(cmbSabtCode->currentText()), m_draft.hasItems())) {
    case callerid::TakeCallAction::OpenAnotherForm:
        // The simple form has one order window: the call waits in the list.
        if (m_draft.policy().busyCallWarns) {
            ui::Messages::warning(texts::kOrderInProgress);
            return;
        }
        // The call waits in the list for the new window.
        openNewForm();
        return;
    case callerid::TakeCallAction::Ignore:
        return;
    case callerid::TakeCallAction::StartNewAndTake:
        newOrder();
        break;
    case callerid::TakeCallAction::TakeHere:
        break;
    }
    if (call.recognised()) {
        cmbSabtCode->setEditText(call.code);
        lookUpCustomer();
    } else {
        cmbSabtCode->setEditText(lit(u"1"));
        lookUpCustomer();
        txtAddress->setText(callerid::addressWithCaller(txtAddress->text(), call.number));
    }
    FraCaller->callTaken();
}

void FrmSefareshEsayBig::registerCaller(const QString &number, qint64)
{
    const QVariantMap mode{{lit(u"CustomerPickMode"), 0},
                           {lit(u"CustomerFormCaller"), 10},
                           {lit(u"IncomingTelNumber"), number},
                           {lit(u"CallerCustomerCode"), 0}};
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"frmMoshtari"), m_session, this, mode));
    auto *dialog = qobject_cast<QDialog *>(w.get());
    if (!dialog) {
        ui::Messages::info(ui::kNotAvailable);
        return;
    }
    dialog->exec();
    const qint64 code = w->property("CallerCustomerCode").toLongLong();
    if (code <= 0)
        return;
    if (!isEntering())
        newOrder();
    cmbSabtCode->setEditText(QString::number(code));
    lookUpCustomer();
}

// ---------------------------------------------------------------- invoice tab

bool FrmSefareshEsayBig::mayPickInvoice()
{
    if (!isEntering())
        return true;
    if (m_draft.hasItems()) {
        ui::Messages::info(texts::kRecordOpen);
        return false;
    }
    // An order with no line yet is given up.
    if (m_controller.isNew())
        m_controller.undoneNew();
    else
        m_controller.undoneEdit();
    applyState();
    return true;
}

void FrmSefareshEsayBig::listFoundNothing()
{
    // An order being entered stays: only a shown invoice is cleared.
    if (isEntering())
        return;
    m_recalculating = true;
    clearOrderFields();
    m_recalculating = false;
    m_draft.clear();
    showLines();
    m_shown.reset();
}

void FrmSefareshEsayBig::runStaffMeals()
{
    if (isEntering()) {
        ui::Messages::warning(texts::kStaffMealSaveFirst);
        return;
    }
    if (!m_shown || !m_draft.hasItems()) {
        ui::Messages::warning(texts::kStaffMealNoInvoice);
        return;
    }
    if (m_shown->staffMeal) {
        ui::Messages::warning(texts::kStaffMealDone);
        return;
    }
    const qint64 id = m_shown->record.header.id;
    try {
        StaffMeals(m_session).calculate(id, m_customerPanel->withoutCard(), &*m_shown);
    } catch (const UserRefusal &r) {
        ui::Messages::warning(r.text());
        // Changed elsewhere: the invoice is shown as stored now.
        if (r.text() == texts::kChangedElsewhere)
            loadInvoice(id);
        return;
    }
    loadInvoice(id);
    ui::Messages::info(texts::kStaffMealFinished);
}

} // namespace tarvelo::orders
