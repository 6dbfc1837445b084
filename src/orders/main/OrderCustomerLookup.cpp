#include "orders/main/OrderCustomerLookup.h"
#include "orders/main/OrderCommandBar.h"
#include "orders/main/OrderCustomerPanel.h"
#include "orders/main/OrderHeaderPanel.h"
#include "orders/main/OrderLineEntry.h"
#include "orders/main/OrderTotalsPanel.h"

#include "callerid/calllist/FraCaller.h"
#include "callerid/core/CallList.h"
#include "common/ui/Picks.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "customers/register/CustomerPicker.h"
#include "orders/core/CardReaderInput.h"
#include "orders/core/ContractPrices.h"
#include "orders/core/OrderChoiceLists.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"

#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvelo::orders {

namespace {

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

} // namespace

OrderCustomerLookup::OrderCustomerLookup(OrderFormParts &parts, OrderLineEntry &entry, QWidget *window)
    : QObject(window), m_parts(parts), m_entry(entry), m_window(window)
{
}

OrderCustomerPanel *OrderCustomerLookup::buildPanel(QWidget *frame)
{
    auto *panel = new OrderCustomerPanel(m_parts.session, frame);
    m_parts.customer = panel;
    QComboBox *cmbSabtCode = m_parts.header->cmbSabtCode;
    panel->pick = [this, cmbSabtCode] {
        pick();
        cmbSabtCode->setFocus();
    };
    panel->openRegister = [this] { openRegisterScreen(); };

    // The code box lists the active customers; a pick looks the customer up.
    cmbSabtCode->setInsertPolicy(QComboBox::NoInsert);
    ui::guarded(ui::kBlankLabel, [this, cmbSabtCode] {
        cmbSabtCode->addItems(OrderChoiceLists(m_parts.session.main()).activeCustomerCodes());
    });
    cmbSabtCode->setCurrentIndex(-1);
    // A pick from the list, not the box's editing ending on an entry's text.
    ui::onPicked(cmbSabtCode, [this] { ui::guarded(lit(u" cmbSabtCode_Click "), [this] { lookUp(); }); });
    ui::watchTyping(cmbSabtCode, new CodeBoxKeys(
        cmbSabtCode,
        [this, cmbSabtCode] {
            ui::guarded(lit(u" cmbSabtCode_KeyPress "), [this, cmbSabtCode] {
                if (!cmbSabtCode->currentText().isEmpty())
                    lookUp();
                m_parts.header->txtAddress->setFocus();
            });
        },
        [this] { ui::guarded(lit(u" cmbSabtCode_KeyDown "), [this] { pick(); }); }));
    return panel;
}

void OrderCustomerLookup::lookUp()
{
    OrderDraft &draft = m_parts.draft;
    OrderCustomerState &state = m_parts.customer->state;
    OrderTotalsPanel &t = *m_parts.totals;
    QComboBox *cmbSabtCode = m_parts.header->cmbSabtCode;
    QComboBox *cmbSabtName = m_parts.header->cmbSabtName;
    QLineEdit *txtAddress = m_parts.header->txtAddress;
    draft.customerOwnPrice = false;
    draft.contractPrices.clear();
    // The credit shown is the customer's being looked up, never the one before.
    t.lblEtebar->clear();
    state.credit.reset();
    const QString typed = cmbSabtCode->currentText();
    if (draft.policy().lookupOnEmptyCode && (typed.trimmed().isEmpty() || typedCode(typed) == 0)) {
        // No customer: the order is one without a subscription; what an
        // earlier customer filled in stays.
        cmbSabtCode->setEditText(lit(u"0"));
        cmbSabtName->setEditText(texts::kNoSubscription);
        state.pricedFor = lit(u"0");
        state.lookedUp.reset();
        // A walk-in carries no customer's debts or credits.
        dropEntries();
        ui::markShown(cmbSabtCode);
        m_entry.recalculate();
        return;
    }
    const std::optional<FoundCustomer> found =
        typedCode(typed).has_value()
        ? CustomerLookup(m_parts.session).find(typedCode(typed).value_or(0), m_parts.commands->lblDate->text(), draft.policy().onceADayScope,
                                               m_parts.controller.isEdit() && m_parts.shown ? m_parts.shown->record.header.id : 0)
        : std::nullopt;
    if (!found && typedCode(typed).has_value() && typedCode(typed) == 0) {
        // Code 0 is the walk-in customer of an invoice without a subscription:
        // nothing to look up and nothing wrong.
        state.pricedFor = lit(u"0");
        state.lookedUp.reset();
        dropEntries();
        ui::markShown(cmbSabtCode);
        m_entry.recalculate();
        return;
    }
    if (!found) {
        ui::Messages::warning(texts::kUnknownSubscription);
        // Nothing of the customer before stays with the cleared code.
        cmbSabtCode->setEditText(QString());
        forget();
        cmbSabtCode->setFocus();
        return;
    }
    if (found->boughtToday && state.cardQuestionFor != found->code) {
        state.cardQuestionFor = found->code;
        if (!ui::Messages::question(texts::kAskSecondPurchase)) {
            // Refused, the entry is over: the next code gets its own question.
            state.cardQuestionFor = -1;
            cmbSabtCode->setEditText(QString());
            forget();
            return;
        }
    }
    cmbSabtName->setEditText(found->name);
    if (!found->address.isEmpty())
        txtAddress->setText(found->address);
    else if (!state.keepCallerAddress)
        txtAddress->clear();
    t.txtSabtHamle->setText(found->deliveryCharge > 0 ? formatGroupedZero(found->deliveryCharge) : lit(u"0"));
    draft.customerOwnPrice = found->ownPrice;
    if (found->ownPrice)
        draft.contractPrices = loadContractPrices(m_parts.session.main(), QString::number(found->code));
    if (found->takafol)
        m_parts.customer->showTakafol(*found->takafol);
    state.bookAccount = found->bookAccount;
    t.lblEtebar->setText(formatGroupedZero(found->creditLeft));
    // The boxes carry this customer's open entries (and on an edit those the
    // invoice carries of his), in place of any earlier customer's; they
    // become paid when the order is saved carrying them.
    replaceEntriesWith(PendingEntries::of(found->openEntries));
    state.pricedFor = QString::number(found->code);
    state.lookedUp = found->version;
    state.credit = found->credit;
    ui::markShown(cmbSabtCode);
    whenFound(*found);
    m_entry.recalculate();
}

bool OrderCustomerLookup::lookedUpForSave()
{
    OrderCustomerState &state = m_parts.customer->state;
    QComboBox *cmbSabtCode = m_parts.header->cmbSabtCode;
    const auto typed = typedCode(cmbSabtCode->currentText());
    // A text that is no code is refused by the save in its own words.
    if (!typed || *typed == typedCode(state.pricedFor).value_or(0))
        return true;
    if (typedCode(state.pricedFor).value_or(0) == 0 && !m_parts.draft.policy().customerMustExist
        && !CustomerLookup(m_parts.session).find(*typed, m_parts.commands->lblDate->text(), m_parts.draft.policy().onceADayScope)) {
        // A code no customer holds, where none is needed: the boxes hold
        // what was typed, nothing of another customer.
        state.pricedFor = QString::number(*typed);
        state.lookedUp.reset();
        state.credit.reset();
        return true;
    }
    // A code typed over without Enter: its customer is looked up now, as
    // Enter would, and the save goes on only when the screen already showed
    // what it stores.
    const QString shownBefore = m_parts.totals->txtSabtBaghi->text();
    lookUp();
    // Unknown, or the second purchase declined: nothing is saved.
    if (typedCode(cmbSabtCode->currentText()).value_or(-1) != *typed || typedCode(state.pricedFor).value_or(-1) != *typed)
        return false;
    if (m_parts.totals->txtSabtBaghi->text() != shownBefore) {
        ui::Messages::warning(texts::kRepricedForCode);
        return false;
    }
    return true;
}

void OrderCustomerLookup::forget()
{
    OrderCustomerState &state = m_parts.customer->state;
    OrderTotalsPanel &t = *m_parts.totals;
    // What the lookup of the customer before filled in goes with him.
    m_parts.header->cmbSabtName->setEditText(QString());
    if (!state.keepCallerAddress)
        m_parts.header->txtAddress->clear();
    t.txtSabtHamle->setText(lit(u"0"));
    dropEntries();
    state.pricedFor.clear();
    state.lookedUp.reset();
    state.credit.reset();
    ui::forgetShown(m_parts.header->cmbSabtCode);
    whenForgotten();
    m_entry.recalculate();
}

void OrderCustomerLookup::replaceEntriesWith(const PendingEntries &next)
{
    OrderTotalsPanel &t = *m_parts.totals;
    PendingEntries &entries = m_parts.draft.entries;
    const BoxAmounts boxes = replaceEntries({t.takenFrom(t.CurSayer), t.takenFrom(t.txtSabtTakhfif)}, entries, next);
    t.CurSayer->setText(formatGroupedZero(boxes.other));
    t.txtSabtTakhfif->setText(formatGroupedZero(boxes.discount));
    entries = next;
}

void OrderCustomerLookup::dropEntries() { replaceEntriesWith(PendingEntries{}); }

bool OrderCustomerLookup::secondPurchaseAnswered()
{
    // A code typed and saved without Enter was never looked up: the
    // once-a-day question comes before the save, and its answer goes into it.
    if (m_parts.draft.policy().onceADayCard != OnceADayCard::Ask)
        return true;
    OrderCustomerState &state = m_parts.customer->state;
    QComboBox *cmbSabtCode = m_parts.header->cmbSabtCode;
    const QString typed = cmbSabtCode->currentText();
    if (!typedCode(typed).has_value() || typedCode(typed).value_or(0) <= 0 || state.cardQuestionFor == typedCode(typed).value_or(0))
        return true;
    const auto found =
        CustomerLookup(m_parts.session).find(typedCode(typed).value_or(0), m_parts.commands->lblDate->text(), m_parts.draft.policy().onceADayScope,
                                             m_parts.controller.isEdit() && m_parts.shown ? m_parts.shown->record.header.id : 0);
    if (!found || !found->boughtToday)
        return true;
    if (!ui::Messages::question(texts::kAskSecondPurchase)) {
        cmbSabtCode->setFocus();
        return false;
    }
    state.cardQuestionFor = found->code;
    return true;
}

void OrderCustomerLookup::pick()
{
    // Closed without a choice, the picker changes nothing.
    if (const auto picked = customers::pick(m_parts.session, m_window))
        m_parts.header->cmbSabtCode->setEditText(QString::number(picked->code));
}

void OrderCustomerLookup::cardSwiped(const QString &identifier)
{
    QComboBox *cmbSabtCode = m_parts.header->cmbSabtCode;
    const auto code = CardReaderInput::customerOf(m_parts.session.main(), identifier);
    if (!code) {
        ui::Messages::refuse(texts::kCardNotRecognised);
        // The card is nobody's: the customer of the card before is not served.
        if (m_parts.entering() && typedCode(m_parts.customer->state.pricedFor).value_or(0) != 0) {
            cmbSabtCode->setEditText(QString());
            forget();
        }
        return;
    }
    cmbSabtCode->setEditText(QString::number(*code));
    lookUp();
    m_parts.header->txtAddress->setFocus();
}

void OrderCustomerLookup::clear()
{
    m_parts.customer->clear();
    m_parts.totals->lblEtebar->clear();
}

void OrderCustomerLookup::showCustomerOfInvoice(const StoredOrder &o)
{
    if (const std::optional<bool> ownPrice = m_parts.customer->showInvoiceCustomer(o))
        m_parts.draft.customerOwnPrice = *ownPrice;
}

// ---------------------------------------------------------------- calls

void OrderCustomerLookup::takeCall(const callerid::ListedCall &call, callerid::FraCaller *list)
{
    QComboBox *cmbSabtCode = m_parts.header->cmbSabtCode;
    QLineEdit *txtAddress = m_parts.header->txtAddress;
    const callerid::TakeCallAction action = callerid::takeCallAction(m_parts.newMode, double(typedCode(cmbSabtCode->currentText()).value_or(0)), m_parts.draft.hasItems());
    switch (action) {
    case callerid::TakeCallAction::OpenAnotherForm:
        // The simple form has one order window: the call waits in the list.
        if (m_parts.draft.policy().busyCallWarns) {
            ui::Messages::warning(texts::kOrderInProgress);
            return;
        }
        // The call waits in the list for the new window.
        anotherWindow();
        return;
    case callerid::TakeCallAction::Ignore:
        return;
    case callerid::TakeCallAction::StartNewAndTake:
    case callerid::TakeCallAction::TakeHere:
        break;
    }
    // No order for the default customer on a call nobody registered.
    if (!call.recognised() && m_parts.draft.policy().unregisteredCallWarns) {
        ui::Messages::warning(texts::kCallNotRegistered);
        return;
    }
    if (action == callerid::TakeCallAction::StartNewAndTake)
        beginOrder();
    if (call.recognised()) {
        cmbSabtCode->setEditText(call.code);
        lookUp();
    } else {
        cmbSabtCode->setEditText(lit(u"1"));
        lookUp();
        txtAddress->setText(callerid::addressWithCaller(txtAddress->text(), call.number));
    }
    list->callTaken();
}

void OrderCustomerLookup::registerCallerHere(const QString &number)
{
    const QVariantMap mode{{lit(u"CustomerPickMode"), 0},
                           {lit(u"CustomerFormCaller"), 10},
                           {lit(u"IncomingTelNumber"), number},
                           {lit(u"CallerCustomerCode"), 0}};
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"frmMoshtari"), m_parts.session, m_window, mode));
    auto *dialog = qobject_cast<QDialog *>(w.get());
    if (!dialog) {
        ui::Messages::info(ui::kNotAvailable);
        return;
    }
    dialog->exec();
    const qint64 code = w->property("CallerCustomerCode").toLongLong();
    if (code <= 0)
        return;
    if (!m_parts.entering())
        beginOrder();
    m_parts.header->cmbSabtCode->setEditText(QString::number(code));
    lookUp();
}

} // namespace tarvelo::orders
