/*
 * Gives the customer area's forms their factories, so that other screens can open them by name
 * without including their headers. registerScreens() fills the shared registry; a later request
 * calls a factory with a parent, a mode value and the session, and gets a new widget back. The
 * factories of the register and of the credit statement first translate the mode value into typed
 * options. The caller-ID console takes a separate path, an opener that is given a bare database
 * instead of a session.
 */
#include "customers/Screens.h"
#include "callerid/console/ConsoleRegister.h"
#include "common/session/Session.h"
#include "common/ui/ScreenRegistry.h"
#include "common/report/Engine.h"
#include "common/report/PreviewWindow.h"
#include "customers/callerpanel/FrmCallerID.h"
#include "customers/credit/FrmEtebar.h"
#include "customers/credit/FrmEtebarSabt.h"
#include "customers/entries/FrmBedBes.h"
#include "customers/groups/FrmGroupWork.h"
#include "customers/sms/FrmMoshtariSMS.h"
#include "customers/sms/FrmSms.h"
#include "customers/sms/FrmSmsView.h"
#include "customers/reports/CreditReports.h"
#include "customers/register/frmMoshtari.h"

#include <QVariantMap>

namespace tarvelo::customers {

namespace {

// A map is tested for picking first, so a nonzero CustomerPickMode wins over the call-in keys.
// With CustomerPickMode 0, CustomerFormCaller 10 and a number, the form opens for call-in; without
// the number it keeps the mode Options starts with. A value that is no map picks when it reads as
// a nonzero number.
QWidget *customerForm(QWidget *parent, const QVariant &mode, Session &session)
{
    frmMoshtari::Options options;
    options.today = session.workingDate;
    options.restaurant = session.restaurantName;
    if (mode.typeId() == QMetaType::QVariantMap) {
        const QVariantMap m = mode.toMap();
        const QString tel = m.value(QStringLiteral("IncomingTelNumber")).toString();
        if (m.value(QStringLiteral("CustomerPickMode")).toInt() != 0) {
            options.mode = frmMoshtari::Mode::Picker;
        } else if (m.value(QStringLiteral("CustomerFormCaller")).toInt() == 10 && !tel.isEmpty()) {
            options.mode = frmMoshtari::Mode::CallIn;
            options.incomingTel = tel;
            options.callerCode = m.value(QStringLiteral("CallerCustomerCode")).toLongLong();
            // The request's own key overrides the session's setting, which is just the fallback.
            options.telAsNumber = m.value(QStringLiteral("SetSoftPhoneAsSubscriptionCode"),
                                          session.settings.flag(QStringLiteral("SetSoftPhoneAsSubscriptionCode")))
                                      .toBool();
        }
    } else if (mode.isValid() && mode.toInt() != 0) {
        options.mode = frmMoshtari::Mode::Picker;
    }
    // The form gets pointers to the session and to its access levels, so the session must outlive
    // it.
    options.session = &session;
    return new frmMoshtari(session.main(), options, &session.access, parent);
}

// The credit statement opened by name: its options come in the request.
QWidget *creditStatement(QWidget *parent, const QVariant &mode, Session &session)
{
    // toMap() gives an empty map for other kinds of value, so a bare request yields statement mode
    // 1 without detail.
    const QVariantMap request = mode.toMap();
    StatementOptions options;
    options.mode = request.value(QStringLiteral("EtebarReportMode"), 1).toInt();
    options.detail = request.value(QStringLiteral("chkRiz")).toBool();
    if (request.contains(QStringLiteral("Customer")))
        options.customer = request.value(QStringLiteral("Customer")).toLongLong();
    options.dateFrom = request.value(QStringLiteral("DateFrom")).toString();
    options.dateTo = request.value(QStringLiteral("DateTo")).toString();
    options.year = session.fiscalYear.toInt();
    // Fill the scratch database before the report is built: RepEtebari is handed the same scratch
    // database and options.
    CreditLedger(session.main()).fillStatement(session.scratch(), options);
    return new report::PreviewWindow(std::make_unique<RepEtebari>(session.scratch(), options), parent);
}

} // namespace

void installConsoleRegister()
{
    // The opener has no session to pass on, so the access argument is null and the options name
    // just the mode.
    callerid::setConsoleRegisterOpener([](const db::Database &db, QWidget *parent) -> QWidget * {
        return new frmMoshtari(db, {frmMoshtari::Mode::Console}, nullptr, parent);
    });
}

void registerScreens()
{
    installConsoleRegister();
    auto &registry = ui::ScreenRegistry::instance();
    // The names are lookup keys shared with the callers: the caller-ID panel asks for its register
    // by this text.
    registry.add(QStringLiteral("frmMoshtari"), customerForm);
    registry.add(QStringLiteral("FrmBedBes"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new FrmBedBes(session, parent);
    });
    registry.add(QStringLiteral("FrmEtebar"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new FrmEtebar(session, parent);
    });
    registry.add(QStringLiteral("FrmEtebarSabt"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new FrmEtebarSabt(session, parent);
    });
    registry.add(QStringLiteral("RepEtebari"), creditStatement);
    registry.add(QStringLiteral("FrmSms"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new FrmSms(session, parent);
    });
    registry.add(QStringLiteral("FrmMoshtariSMS"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new FrmMoshtariSMS(session, parent);
    });
    registry.add(QStringLiteral("FrmSmsView"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new FrmSmsView(session, parent);
    });
    registry.add(QStringLiteral("FrmGroupWork"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new FrmGroupWork(session, parent);
    });
    registry.add(QStringLiteral("FrmCallerID"), openCallerPanel);
    registerCreditLayouts();
}

} // namespace tarvelo::customers
