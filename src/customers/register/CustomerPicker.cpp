#include "customers/register/CustomerPicker.h"
#include "common/session/Session.h"
#include "customers/register/frmMoshtari.h"

namespace tarvelo::customers {

std::optional<PickedCustomer> pick(const db::Database &db, QWidget *parent)
{
    frmMoshtari form(db, {frmMoshtari::Mode::Picker}, nullptr, parent);
    form.exec();
    if (form.pickedCode() == 0)
        return std::nullopt;
    return PickedCustomer{form.pickedCode(), form.pickedName()};
}

std::optional<qint64> callIn(const db::Database &db, const QString &tel, qint64 knownCode, bool telAsNumber, QWidget *parent)
{
    frmMoshtari::Options options{frmMoshtari::Mode::CallIn, tel, knownCode, telAsNumber, Session::current().workingDate};
    frmMoshtari form(db, options, nullptr, parent);
    form.exec();
    return form.savedCode();
}

} // namespace tarvelo::customers
