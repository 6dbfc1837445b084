#include "customers/Screens.h"
#include "common/session/Session.h"
#include "common/ui/ScreenRegistry.h"
#include "customers/entries/FrmBedBes.h"
#include "customers/register/frmMoshtari.h"

#include <QVariantMap>

namespace tarvelo::customers {

namespace {

QWidget *customerForm(QWidget *parent, const QVariant &mode, Session &session)
{
    frmMoshtari::Options options;
    options.today = session.workingDate;
    if (mode.typeId() == QMetaType::QVariantMap) {
        const QVariantMap m = mode.toMap();
        const QString tel = m.value(QStringLiteral("IncomingTelNumber")).toString();
        if (m.value(QStringLiteral("CustomerPickMode")).toInt() != 0) {
            options.mode = frmMoshtari::Mode::Picker;
        } else if (m.value(QStringLiteral("CustomerFormCaller")).toInt() == 10 && !tel.isEmpty()) {
            options.mode = frmMoshtari::Mode::CallIn;
            options.incomingTel = tel;
            options.callerCode = m.value(QStringLiteral("CallerCustomerCode")).toLongLong();
            options.telAsNumber = m.value(QStringLiteral("SetSoftPhoneAsSubscriptionCode"),
                                          session.settings.flag(QStringLiteral("SetSoftPhoneAsSubscriptionCode")))
                                      .toBool();
        }
    } else if (mode.isValid() && mode.toInt() != 0) {
        options.mode = frmMoshtari::Mode::Picker;
    }
    options.session = &session;
    return new frmMoshtari(session.main(), options, &session.access, parent);
}

} // namespace

void registerScreens()
{
    auto &registry = ui::ScreenRegistry::instance();
    registry.add(QStringLiteral("frmMoshtari"), customerForm);
    registry.add(QStringLiteral("FrmBedBes"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new FrmBedBes(session, parent);
    });
}

} // namespace tarvelo::customers
