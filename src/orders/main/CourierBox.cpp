/*
 * Assigns, removes and shows the courier of the invoice picked in the list, and opens the trips
 * screen for the invoice the form shows. Both writes go through CourierAssignment with the version
 * the list read, and courierChanged reports a success. A refused write shows its reason, then
 * showStored reads the courier again and puts the display back to what is stored. The owner
 * supplies pickedRow, listFilled and refusedAsChanged; an unset pickedRow counts as no row and an
 * unset listFilled as a list not filled.
 */
#include "orders/main/CourierBox.h"
#include "common/ui/StoredChoice.h"
#include "common/db/DbTexts.h"
#include "common/ui/InputFilters.h"

#include "common/core/AppError.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/core/InvoiceList.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/InvoiceTabTexts.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVariantMap>

namespace tarvelo::orders {

namespace {

const QString kTripsForm = QStringLiteral("frmPeyk");

// The courier combo is picked from, never typed into.
class PickOnlyKeys : public QObject {
public:
    explicit PickOnlyKeys(QObject *parent) : QObject(parent) {}
    // Returning true swallows the key, false leaves it to the combo. The up and down arrows, Tab,
    // Backtab and F1 to F12 go through; a letter such as A is handed to refuseTyping and stops
    // here.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Tab || key == Qt::Key_Backtab
            || (key >= Qt::Key_F1 && key <= Qt::Key_F12))
            return false;
        ui::refuseTyping(qobject_cast<QWidget *>(watched), static_cast<QKeyEvent *>(e));
        return true;
    }
};

} // namespace

CourierBox::CourierBox(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    cmbPayekName = new QComboBox(this);
    cmbPayekName->setObjectName(QStringLiteral("cmbPayekName"));
    ui::keepChoicesNarrow(cmbPayekName);
    // The combo is the filter's parent, so the filter is deleted with it.
    cmbPayekName->installEventFilter(new PickOnlyKeys(cmbPayekName));
    cmdDelPayk = ui::namedButton(this, QStringLiteral("cmdDelPayk"), texts::kCapRemoveCourier);
    cmdSabtPeyk = ui::namedButton(this, QStringLiteral("cmdSabtPeyk"), texts::kCapCourierTrips);
    row->addWidget(new QLabel(texts::kCapAssignCourier, this));
    row->addWidget(cmbPayekName, 1);
    row->addWidget(cmdDelPayk);
    row->addWidget(cmdSabtPeyk);
    // activated fires when the user picks an entry, not when code changes the index. Showing a
    // stored courier therefore does not assign it again.
    connect(cmbPayekName, &QComboBox::activated, this,
            [this] { ui::guarded(QStringLiteral(" cmbPayekName_Click "), [this] { assignPicked(); }); });
    connect(cmdDelPayk, &QPushButton::clicked, this, &CourierBox::removeAsked);
    connect(cmdSabtPeyk, &QPushButton::clicked, this, &CourierBox::tripsAsked);
    // The trips screen belongs to the couriers' area; without it the button says so.
    ui::requireScreen(cmdSabtPeyk, kTripsForm);
}

void CourierBox::fillCouriers()
{
    cmbPayekName->clear();
    for (const Courier &c : CourierAssignment(m_session).couriers())
        cmbPayekName->addItem(c.name, c.code);
    // Adding to an empty combo selects its first entry. Without this reset the first courier would
    // look assigned.
    cmbPayekName->setCurrentIndex(-1);
}

void CourierBox::showCourier(const QString &name)
{
    // A courier no longer listed (one who left since) still shows by name.
    cmbPayekName->setPlaceholderText(name);
    ui::showStored(cmbPayekName, name);
}

void CourierBox::assignPicked()
{
    const int index = cmbPayekName->currentIndex();
    if (index < 0)
        return;
    const InvoiceListRow *row = pickedRow ? pickedRow() : nullptr;
    if (!row) {
        ui::Messages::warning(texts::kInvoiceNotFound);
        // Nothing was written, so the courier just picked must not stay on view.
        showCourier(QString());
        return;
    }
    const qint64 invoice = row->id;
    try {
        // The invoice as the list showed it: its version from the list's read.
        const CourierOnInvoice on = CourierAssignment(m_session).assign(invoice, cmbPayekName->itemData(index).toLongLong(), db::shownVersion(row->version()));
        // The combo already shows the user's pick; only the listeners still need the new courier.
        emit courierChanged(on);
    } catch (const UserRefusal &r) {
        // Only a refusal is handled here. Any other exception leaves this method and reaches the
        // guard around the combo's handler.
        ui::Messages::warning(r.text());
        showStored(invoice, r.text());
    }
}

// The number in shown only tells whether the form has an invoice; the id and version used for the
// write come from the list's row. That row is fetched after the question is answered, so the
// pointer is not held while the dialog runs.
void CourierBox::removeCourier(const ShownInvoice &shown)
{
    if (shown.number.isEmpty())
        return;
    if (!ui::Messages::question(texts::kAskRemoveCourier))
        return;
    const InvoiceListRow *row = pickedRow ? pickedRow() : nullptr;
    if (!row) {
        ui::Messages::warning(texts::kInvoiceNotFound);
        return;
    }
    CourierOnInvoice left;
    try {
        // The invoice, its courier among it, as the list showed it.
        left = CourierAssignment(m_session).remove(row->id, db::shownVersion(row->version()));
    } catch (const UserRefusal &r) {
        ui::Messages::warning(r.text());
        showStored(row->id, r.text());
        return;
    }
    // Reached only after a successful removal, since the refusal branch returns. The combo is
    // emptied before listeners hear of the change.
    showCourier(QString());
    emit courierChanged(left);
}

void CourierBox::showStored(qint64 invoice, const QString &refusal)
{
    // The combo shows the courier the invoice keeps.
    const CourierOnInvoice kept = CourierAssignment(m_session).onInvoice(invoice);
    showCourier(kept.name);
    // Changed elsewhere: the whole invoice as stored, never its new courier
    // beside its old figures; otherwise only its courier.
    if (refusal == db::texts::kChangedElsewhere && refusedAsChanged)
        refusedAsChanged(invoice);
    else
        emit courierChanged(kept);
}

// The checks run in a fixed order and the first that fails ends the call: list not filled, picked
// row final, no invoice shown, screen not registered. A final row together with an empty number
// thus gets the message about final invoices.
void CourierBox::openTrips(const ShownInvoice &shown)
{
    if (!listFilled || !listFilled()) {
        ui::Messages::warning(texts::kNoInvoiceForTrips);
        return;
    }
    // Having no picked row does not stop the call; only a row that exists and is final does.
    if (const InvoiceListRow *row = pickedRow ? pickedRow() : nullptr; row && row->final) {
        ui::Messages::warning(texts::kFinalNoCourierTrips);
        return;
    }
    if (shown.number.isEmpty()) {
        ui::Messages::warning(texts::kNoInvoiceForTrips);
        return;
    }
    if (!ui::ScreenRegistry::instance().has(kTripsForm)) {
        ui::Messages::info(ui::kNotAvailable);
        return;
    }
    // Under the names the trips screen reads its opener's invoice by.
    const QVariantMap request{{QStringLiteral("PeykFormMode"), 6},
                              {QStringLiteral("IdSefaresh"), shown.id},
                              {QStringLiteral("DateSefaresh"), shown.date},
                              {QStringLiteral("NumberSefaresh"), shown.number},
                              {QStringLiteral("CodeMoshtari"), shown.customerCode},
                              {QStringLiteral("NameMoshtari"), shown.customerName},
                              {QStringLiteral("Mablagh"), shown.payable}};
    QWidget *form = ui::ScreenRegistry::instance().create(kTripsForm, m_session, window(), request);
    if (!form)
        return;
    // exec returns once the dialog is closed, so it can be deleted right here. show returns at
    // once, so any other kind of window has to delete itself on closing, and application modality
    // keeps the order form blocked meanwhile.
    if (auto *dialog = qobject_cast<QDialog *>(form)) {
        dialog->exec();
        delete dialog;
    } else {
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->setWindowModality(Qt::ApplicationModal);
        form->show();
    }
}

} // namespace tarvelo::orders
