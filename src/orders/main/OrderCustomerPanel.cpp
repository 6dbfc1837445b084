/*
 * Builds the row of customer buttons and keeps what the order form remembers of its customer. The
 * picker and register buttons run callbacks the form supplies, while the debit-credit button opens
 * its screen by name through the screen registry. Starting a new order or showing a stored invoice
 * resets the remembered state together with the no-card toggle. The staff-meal calculation later
 * reads that toggle and the companions version recorded here.
 */
#include "orders/main/OrderCustomerPanel.h"

#include "customers/core/reader/CustomerByCode.h"

#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/Touch.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/StaffMeals.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>

namespace tarvelo::orders {

namespace {

// The staff-guest prices switch, by its Res_tblSetSoft column: it offers the no-card toggle.
const QString kStaffGuestSwitch = QStringLiteral("chk21");

} // namespace

OrderCustomerPanel::OrderCustomerPanel(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    cmdSabtCode = ui::namedButton(this, QStringLiteral("cmdSabtCode"), QStringLiteral("..."));
    // The picker's dots ask for a finger's width, not a captioned button's:
    // the header keeps to its half of a 1024-pixel screen beside the tabs.
    cmdSabtCode->setMaximumWidth(ui::kTouchTarget);
    cmdSabtMoshtarek = ui::namedButton(this, QStringLiteral("cmdSabtMoshtarek"), texts::kCapRegisterCustomer);
    cmdBedBes = ui::namedButton(this, QStringLiteral("cmdBedBes"), texts::kCapDebitCredit);
    lblHamrah = ui::namedLabel(this, QStringLiteral("lblHamrah"), QString());
    NoKart = ui::namedButton(this, QStringLiteral("NoKart"), texts::kCapNoCard);
    NoKart->setCheckable(true);
    // Hidden, the toggle still exists and can be read, so callers need no null check.
    NoKart->setVisible(m_session.settings.flag(kStaffGuestSwitch));
    // The no-card toggle is placed by the form, beside its price switch.
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSabtCode, cmdSabtMoshtarek, cmdBedBes, lblHamrah})
        row->addWidget(w);
    row->addStretch();

    // The callback is looked up at the click, not here, so the form may assign it after
    // construction; it must do so before the first click, since calling an empty std::function
    // throws.
    connect(cmdSabtCode, &QPushButton::clicked, this,
            [this] { ui::guarded(QStringLiteral(" cmdSabtCode_Click "), [this] { pick(); }); });
    connect(cmdSabtMoshtarek, &QPushButton::clicked, this,
            [this] { ui::guarded(QStringLiteral(" cmdSabtMoshtarek_Click "), [this] { openRegister(); }); });
    connect(cmdBedBes, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdBedBes_Click "),
                    [this] { openScreen(m_session, QStringLiteral("FrmBedBes"), window(), false); });
    });
    ui::requireScreen(cmdBedBes, QStringLiteral("FrmBedBes"));
    // Qt emits clicked for the user's press but not for setChecked, so code that sets the toggle
    // must call colourNoCard itself.
    connect(NoKart, &QPushButton::clicked, this, [this] { colourNoCard(); });
}

void OrderCustomerPanel::openScreen(Session &session, const QString &name, QWidget *parent, bool modal)
{
    QWidget *form = ui::ScreenRegistry::instance().create(name, session, parent, {});
    if (!form) {
        ui::Messages::info(ui::kNotAvailable);
        return;
    }
    auto *dialog = qobject_cast<QDialog *>(form);
    // exec() blocks until the dialog closes, and the dialog is deleted here. Delete-on-close must
    // stay off on this path, or it would be deleted twice.
    if (dialog && modal) {
        dialog->exec();
        delete dialog;
        return;
    }
    form->setAttribute(Qt::WA_DeleteOnClose);
    // Modality has to be set before show() to take effect. Unlike exec(), this path returns at
    // once, with the screen still open.
    if (modal)
        form->setWindowModality(Qt::ApplicationModal);
    form->show();
}

void OrderCustomerPanel::colourNoCard()
{
    QPalette p = NoKart->palette();
    // Pink when checked, light green when not.
    p.setColor(QPalette::Button, NoKart->isChecked() ? QColor(255, 192, 255) : QColor(192, 255, 192));
    NoKart->setAutoFillBackground(true);
    NoKart->setPalette(p);
}

void OrderCustomerPanel::clear()
{
    state.pricedFor.clear();
    state.lookedUp.reset();
    state.credit.reset();
    state.takafolShown.reset();
    state.cardQuestionFor = -1;
    NoKart->setChecked(false);
    colourNoCard();
}

std::optional<bool> OrderCustomerPanel::showInvoiceCustomer(const StoredOrder &o)
{
    // Set even when the customer no longer exists, so the invoice's own code counts as already
    // filled.
    state.pricedFor = o.record.header.subscriptionCode;
    // The boxes hold the invoice's own customer fields, not the register's.
    state.lookedUp.reset();
    state.credit.reset();
    NoKart->setChecked(o.record.header.withoutCard);
    colourNoCard();
    // the stored invoice's code, as the store wrote it
    const auto customer = customers::customerByCode(m_session.main(), o.record.header.subscriptionCode.toDouble());
    // Recorded before the early return, so a missing customer also leaves a version, one made from
    // no count, for the staff meals.
    state.takafolShown = StaffMeals::takafolVersion(qint64(o.record.header.subscriptionCode.toDouble()),
                                                    customer ? customer->takafol : std::nullopt);
    if (!customer)
        return std::nullopt;
    if (customer->takafol)
        showTakafol(*customer->takafol);
    state.bookAccount = customer->onAccount;
    return customer->contractPrices;
}

void OrderCustomerPanel::showTakafol(int takafol)
{
    // The state and the label change together, so the number on screen is the one kept.
    state.takafol = takafol;
    lblHamrah->setText(QString::number(takafol));
}

bool OrderCustomerPanel::withoutCard() const
{
    return NoKart->isChecked();
}

} // namespace tarvelo::orders
