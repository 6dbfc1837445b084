#include "orders/core/OrderPolicy.h"

namespace tarvelo::orders {

namespace {
ScreenPolicy make(const char *form, TotalsProfile totals, PriceMode price)
{
    ScreenPolicy p;
    p.form = QString::fromLatin1(form);
    p.totals = totals;
    p.price = price;
    return p;
}
} // namespace

ScreenPolicy ScreenPolicy::mainForm()
{
    ScreenPolicy p = make("FrmSefareshEsayBig", TotalsProfile::Full, PriceMode::RereadAtRecalc);
    p.onceADayCard = OnceADayCard::Ask;
    return p;
}

ScreenPolicy ScreenPolicy::takeaway()
{
    ScreenPolicy p = make("FrmSefareshEsayBigBiron", TotalsProfile::Full, PriceMode::RereadAtRecalc);
    p.onceADayCard = OnceADayCard::Ask;
    return p;
}

ScreenPolicy ScreenPolicy::classic()
{
    return make("frmSefaresh", TotalsProfile::Classic, PriceMode::FixedAtAdd);
}

ScreenPolicy ScreenPolicy::tablet()
{
    return make("frmTablet600New", TotalsProfile::LineSum, PriceMode::FixedAtAdd);
}

ScreenPolicy ScreenPolicy::simple()
{
    return make("FrmSefareshEsay", TotalsProfile::Simple, PriceMode::RereadAtRecalc);
}

ScreenPolicy ScreenPolicy::diningHall()
{
    return make("FrmSefareshEsayBigSalon", TotalsProfile::Full, PriceMode::RereadAtRecalc);
}

ScreenPolicy ScreenPolicy::canteen()
{
    ScreenPolicy p = make("frmTablet600", TotalsProfile::LineSum, PriceMode::FixedAtAdd);
    p.numbering = Numbering::AlwaysDaily;
    p.onceADayCard = OnceADayCard::Refuse;
    p.creditAtSave = CreditAtSave::Refuse;
    return p;
}

} // namespace tarvelo::orders
