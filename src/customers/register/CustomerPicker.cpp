/*
 * Runs the register form modally for other screens and turns what it leaves behind into an
 * optional: the chosen customer for the picker, the saved number for a call.
 */
#include "customers/register/CustomerPicker.h"
#include "common/session/Session.h"
#include "customers/register/frmMoshtari.h"

namespace tarvelo::customers {

std::optional<PickedCustomer> pick(Session &session, QWidget *parent)
{
    frmMoshtari::Options options{frmMoshtari::Mode::Picker};
    options.today = session.workingDate;
    options.session = &session;
    frmMoshtari form(session.main(), options, &session.access, parent);
    form.exec();
    // Closing the form without a choice shows as code 0, which becomes an empty optional here.
    if (form.pickedCode() == 0)
        return std::nullopt;
    return PickedCustomer{form.pickedCode(), form.pickedName()};
}

std::optional<qint64> callIn(Session &session, const QString &tel, qint64 knownCode, bool telAsNumber, QWidget *parent)
{
    frmMoshtari::Options options{frmMoshtari::Mode::CallIn, tel, knownCode, telAsNumber, session.workingDate};
    options.session = &session;
    frmMoshtari form(session.main(), options, &session.access, parent);
    form.exec();
    return form.savedCode();
}

} // namespace tarvelo::customers
