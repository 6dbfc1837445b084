/*
 * Lets the user choose a customer, a party or an account code without tying the caller to the
 * screen that offers the choice. Each pick function first tries an installed std::function and
 * otherwise runs a registered screen by name, then reads the choice from the closed widget's
 * properties. The installed functions are process-wide, so setting one changes later picks in all
 * screens.
 */
#include "cash/ui/Pickers.h"
#include "cash/core/Texts.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"

#include <QDialog>
#include <QLineEdit>
#include <QVariantMap>

#include <memory>

namespace tarvelo::cash {

namespace {
CustomerPicker &customerPicker()
{
    // Built on first use and empty until a setter fills it; an empty function is what sends the
    // pick functions to the registered screen.
    static CustomerPicker p;
    return p;
}
PartyPicker &partyPicker()
{
    static PartyPicker p;
    return p;
}
AccountCodePicker &accountPicker()
{
    static AccountCodePicker p;
    return p;
}

} // namespace

// Shows a registered screen modally; returns it (still alive) after it closed.
std::unique_ptr<QWidget> runScreenModal(const QString &form, Session &session, QWidget *parent, const QVariant &mode)
{
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(form, session, parent, mode));
    if (!w)
        return nullptr;
    // The unique_ptr owns the screen. Deleting itself on close would leave the pointer dangling
    // and lose the properties the caller still has to read.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    if (auto *d = qobject_cast<QDialog *>(w.get()))
        d->exec();
    return w;
}

void setCustomerPicker(CustomerPicker picker)
{
    customerPicker() = std::move(picker);
}

void setPartyPicker(PartyPicker picker)
{
    partyPicker() = std::move(picker);
}

bool partyPickerAvailable()
{
    return partyPicker() || ui::ScreenRegistry::instance().has(QStringLiteral("FrmCompany"));
}

std::optional<PickedParty> pickParty(Session &session, QWidget *parent)
{
    if (partyPicker())
        return partyPicker()(parent);
    const auto w = runScreenModal(QStringLiteral("FrmCompany"), session, parent, QVariantMap{{QStringLiteral("CompanyPickRequest"), 1}});
    if (!w)
        return std::nullopt;
    const QVariant id = w->property("pickedId");
    // A missing property and an id of 0 both mean that nothing was chosen.
    if (!id.isValid() || id.toLongLong() == 0)
        return std::nullopt;
    return PickedParty{id.toLongLong(), w->property("pickedName").toString()};
}

void setAccountCodePicker(AccountCodePicker picker)
{
    accountPicker() = std::move(picker);
}

std::optional<PickedCustomer> pickCustomer(Session &session, QWidget *parent)
{
    if (customerPicker())
        return customerPicker()(parent);
    const auto w = runScreenModal(QStringLiteral("frmMoshtari"), session, parent, QVariantMap{{QStringLiteral("CustomerPickMode"), -1}});
    if (!w)
        return std::nullopt;
    const QVariant code = w->property("PickedCustomerCode");
    if (!code.isValid() || code.toDouble() == 0)
        return std::nullopt;
    return PickedCustomer{code.toDouble(), w->property("PickedCustomerName").toString()};
}

bool accountCodePickerAvailable()
{
    return accountPicker() || ui::ScreenRegistry::instance().has(QStringLiteral("FrmViewCode"));
}

std::optional<QString> pickAccountCode(Session &session, QWidget *parent, int request, const QString &parentCol, const QString &parentMoeen)
{
    if (accountPicker())
        return accountPicker()(parent, request, parentCol, parentMoeen);
    const auto w = runScreenModal(QStringLiteral("FrmViewCode"), session, parent,
                            QVariantMap{{QStringLiteral("RequestCode"), request},
                                        {QStringLiteral("ParentColCode"), parentCol},
                                        {QStringLiteral("ParentMoeenCode"), parentMoeen}});
    if (!w)
        return std::nullopt;
    const QVariant code = w->property("pickedCode");
    // Unlike the other two pickers, only a missing property counts as no choice here, so an empty
    // code string is still returned as a pick.
    if (!code.isValid())
        return std::nullopt;
    return code.toString();
}

void pickAccountCodeInto(Session &session, QWidget *parent, int request, CodeBox box, QLineEdit *target, const QLineEdit *col,
                         const QLineEdit *moeen)
{
    // The general box is tested first: for Tafsili with both boxes empty only the first warning
    // appears. `col` and `moeen` must not be null, whatever the box, because their texts are also
    // passed on below.
    if ((box == CodeBox::Moeen || box == CodeBox::Tafsili) && col->text().isEmpty()) {
        ui::Messages::warning(txt::kMsgPickColFirst);
        return;
    }
    if (box == CodeBox::Tafsili && moeen->text().isEmpty()) {
        ui::Messages::warning(txt::kMsgPickMoeenFirst);
        return;
    }
    if (!accountCodePickerAvailable())
        return;
    // Closing the picker without a choice leaves the text of `target` as it was.
    if (const auto code = pickAccountCode(session, parent, request, col->text(), moeen->text()))
        target->setText(*code);
}

} // namespace tarvelo::cash
