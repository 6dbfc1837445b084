#include "orders/main/OrderInvoiceTab.h"
#include "orders/main/CourierBox.h"
#include "orders/main/InvoiceListPanel.h"
#include "orders/main/InvoicePaymentBar.h"
#include "orders/main/OrderCommandBar.h"
#include "orders/main/OrderCustomerPanel.h"
#include "orders/main/OrderHeaderPanel.h"
#include "orders/main/OrderTotalsPanel.h"

#include "common/ui/record/RecordController.h"
#include "common/core/AppError.h"
#include "common/db/AppliedRows.h"
#include "common/text/Literal.h"
#include "orders/core/OrderNumbers.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/StaffMeals.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::orders {

namespace {

constexpr int kInvoiceTabIndex = 2;

} // namespace

OrderInvoiceTab::OrderInvoiceTab(OrderFormParts &parts, QWidget *parent) : QWidget(parent), m_parts(parts)
{
    auto *column = new QVBoxLayout(this);
    // The tab's frame stands around the page: the list takes all its width.
    column->setContentsMargins(0, 0, 0, 0);
    // The invoice list, with the payment bar under it.
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FraViewFactor"));
    auto *inFrame = new QVBoxLayout(frame);
    inFrame->setContentsMargins(0, 0, 0, 0);
    inFrame->addWidget(buildList());
    column->addWidget(frame, 1);
    // A payment made here shows in the list at once.
    connect(this, &OrderInvoiceTab::moneyChanged, this, [this](qint64 id) { ui::guarded(ui::kBlankLabel, [this, id] { m_list->refill(id); }); });

    m_payment = new InvoicePaymentBar(m_parts.session, this);
    m_payment->shownInvoice = [this]() -> const std::optional<StoredOrder> & { return m_parts.shown; };
    m_payment->entering = [this] { return m_parts.entering(); };
    m_payment->runKey = [this](int qtKey) { functionKey(qtKey); };
    m_payment->settledHere = [this] { settledHere(); };
    m_payment->paid = [this](qint64 id) { afterPayment(id); };
    m_payment->refusedAsChanged = [this](qint64 id) { showAfterRefusal(id); };
    column->addWidget(m_payment);
    ui::guarded(ui::kBlankLabel, [this] { m_payment->fillTerminals(); });
    showPaymentState();
}

QWidget *OrderInvoiceTab::buildList()
{
    m_list = new InvoiceListPanel(m_parts.session, this);
    m_list->mayPick = [this] { return mayPick(); };
    m_list->picked = [this](const InvoiceListRow &row) { showStored(row.id); };
    m_list->foundNothing = [this] {
        // An order being entered stays: only a shown invoice is cleared.
        if (!m_parts.entering())
            clearShown();
    };
    CourierBox *courier = m_list->courierBox();
    courier->refusedAsChanged = [this](qint64 id) { showAfterRefusal(id); };
    const auto shownHere = [this] {
        const OrderHeaderPanel &h = *m_parts.header;
        const OrderCommandBar &c = *m_parts.commands;
        return CourierBox::ShownInvoice{m_parts.shown ? m_parts.shown->record.header.id : 0, c.lblSabtNumSefaresh->text(), c.lblDate->text(),
                                        h.cmbSabtCode->currentText(), h.cmbSabtName->currentText(), plainNumber(parseAmount(m_parts.totals->txtSabtBaghi->text()))};
    };
    connect(courier, &CourierBox::removeAsked, this, [courier, shownHere] {
        ui::guarded(lit(u" cmdDelPayk_Click "), [&] { courier->removeCourier(shownHere()); });
    });
    connect(courier, &CourierBox::tripsAsked, this, [courier, shownHere] {
        ui::guarded(lit(u" cmdSabtPeyk_Click "), [&] { courier->openTrips(shownHere()); });
    });
    ui::guarded(ui::kBlankLabel, [courier] { courier->fillCouriers(); });
    connect(m_list->GridViewFactor, &QTableWidget::cellDoubleClicked, this,
            [this] { ui::guarded(lit(u" GridViewFactor_DblClick "), [this] { editShown(); }); });

    cmdKarmandi = ui::namedButton(m_list, lit(u"cmdKarmandi"), texts::kCapStaffMeals);
    connect(cmdKarmandi, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdKarmandi_Click "), [this] { runStaffMeals(); }); });
    m_list->actions()->addWidget(cmdKarmandi);

    // Switching to the tab refills the list once.
    connect(m_parts.tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == kInvoiceTabIndex)
            ui::guarded(lit(u" SSTab1_Click "), [this] { m_list->refill(); });
    });
    return m_list;
}

void OrderInvoiceTab::showPaymentState()
{
    m_payment->showState(m_parts.shown);
    // The list highlights the invoice the form shows, the one its settle acts on.
    m_list->markShown(m_parts.shown && !m_parts.newMode ? m_parts.shown->record.header.id : 0);
}

bool OrderInvoiceTab::mayPick()
{
    if (!m_parts.entering())
        return true;
    if (m_parts.draft.hasItems()) {
        ui::Messages::info(texts::kRecordOpen);
        return false;
    }
    // An order with no line yet is given up, what was typed into it only once the user says so.
    if (m_parts.controller.isNew() && m_parts.typedIntoNewOrder && m_parts.typedIntoNewOrder()
        && !ui::Messages::question(texts::kAskUndoNew))
        return false;
    if (m_parts.controller.isNew())
        m_parts.controller.undoneNew();
    else
        m_parts.controller.undoneEdit();
    stateChanged();
    return true;
}

void OrderInvoiceTab::afterPayment(qint64 invoiceId)
{
    // An order being entered keeps its boxes; otherwise the invoice is shown as stored now.
    if (!m_parts.entering())
        showStored(invoiceId);
    else
        showPaymentState();
    emit moneyChanged(invoiceId);
}

void OrderInvoiceTab::showAfterRefusal(qint64 invoiceId)
{
    // What another workstation stored meanwhile is what this window shows
    // next; an order being entered keeps its boxes.
    if (!m_parts.entering())
        showStored(invoiceId);
    emit moneyChanged(invoiceId);
}

void OrderInvoiceTab::runStaffMeals()
{
    if (m_parts.entering()) {
        ui::Messages::warning(texts::kStaffMealSaveFirst);
        return;
    }
    if (!m_parts.shown || !m_parts.draft.hasItems()) {
        ui::Messages::warning(texts::kStaffMealNoInvoice);
        return;
    }
    if (m_parts.shown->staffMeal) {
        ui::Messages::warning(texts::kStaffMealDone);
        return;
    }
    const qint64 id = m_parts.shown->record.header.id;
    try {
        // Changed elsewhere: the invoice is shown, and listed, as stored now.
        ui::RecordController::writeShown(
            [&] {
                StaffMeals(m_parts.session)
                    .calculate(*m_parts.shown, m_parts.customer->withoutCard(), db::shownVersion(m_parts.customer->state.takafolShown));
            },
            [&] {
                showStored(id);
                if (m_list->everFilled())
                    m_list->refill();
            });
    } catch (const db::AppliedChanged &r) {
        // The customer's count as stored now is what the form shows next.
        ui::Messages::warning(r.text());
        showStored(id);
        return;
    } catch (const UserRefusal &r) {
        ui::Messages::warning(r.text());
        return;
    }
    showStored(id);
    ui::Messages::info(texts::kStaffMealFinished);
}

} // namespace tarvelo::orders
