#include "sales/form/CustomerBoxes.h"

#include "common/session/Session.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "sales/core/SalesList.h"
#include "sales/core/SalesTexts.h"

#include <QDialog>
#include <QVariantMap>

#include <memory>

namespace tarvelo::sales {

std::optional<PickedCustomer> pickCustomer(Session &session, QWidget *parent)
{
    std::unique_ptr<QWidget> picker(ui::ScreenRegistry::instance().create(QStringLiteral("frmMoshtari"), session, parent,
                                                                          QVariantMap{{QStringLiteral("CustomerPickMode"), -1}}));
    if (!picker)
        return std::nullopt;
    picker->setAttribute(Qt::WA_DeleteOnClose, false);
    if (auto *dialog = qobject_cast<QDialog *>(picker.get()))
        dialog->exec();
    const qint64 code = picker->property("PickedCustomerCode").toLongLong();
    if (code == 0)
        return std::nullopt;
    return PickedCustomer{code, picker->property("PickedCustomerName").toString()};
}

std::optional<QString> customerNameFor(Session &session, const QString &code, QWidget *codeBox)
{
    const auto c = SalesList(session).customerByCode(code);
    if (!c) {
        ui::Messages::warning(txt::kCustomerUnknown);
        codeBox->setFocus();
        return std::nullopt;
    }
    return c->lastName;
}

} // namespace tarvelo::sales
