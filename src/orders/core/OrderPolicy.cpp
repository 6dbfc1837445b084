#include "orders/core/OrderPolicy.h"

#include "common/session/AccessLevels.h"

namespace tarvelo::orders {

namespace {
// The commands that open these screens ask the order-taking feature at the
// view level; storing an order needs its edit level. A new order applies
// what the screen's lookup read of its customer: his register row (name,
// address, delivery charge, prices), his open entries and his credit left.
const WriteRight kNewOrderRight{"orders.OrderStore.insert", kOrderFeature, 4, AccessLevels::defaultRefusal(),
                                {"Res_tblMoshtari", "Res_tblBedBes", "Res_tblEtebar"}};

ScreenPolicy make(const char *form, TotalsProfile totals, PriceMode price)
{
    ScreenPolicy p;
    p.form = QString::fromLatin1(form);
    p.totals = totals;
    p.price = price;
    return p;
}
} // namespace

const WriteRight &newOrderRight() { return kNewOrderRight; }

Grant NewOrderLeave::grant(const AccessLevels &access) const
{
    return m_right ? access.grant(*m_right) : tarvelo::openWrite(m_open);
}

ScreenPolicy ScreenPolicy::mainForm()
{
    ScreenPolicy p = make("FrmSefareshEsayBig", TotalsProfile::Full, PriceMode::RereadAtRecalc);
    p.onceADayCard = OnceADayCard::Ask;
    p.creditAtSave = CreditAtSave::Refuse;
    return p;
}

ScreenPolicy ScreenPolicy::takeaway()
{
    ScreenPolicy p = make("FrmSefareshEsayBigBiron", TotalsProfile::Full, PriceMode::RereadAtRecalc);
    p.onceADayCard = OnceADayCard::Ask;
    p.onceADayScope = OnceADayScope::EveryCustomer;
    // A credit customer short of credit is still served: the order stays owed.
    p.creditAtSave = CreditAtSave::SaveUnsettled;
    p.menuAtRecalc = MenuAtRecalc::ReadEachRun;
    p.tableAndPersons = false;
    p.lookupOnEmptyCode = true;
    p.endProgramOnOutdatedScratch = false;
    p.cardReaderOnlyWhenPortNamed = true;
    p.settleToggleInAnyState = true;
    p.extraHeaderColumns = {QStringLiteral("txtMobile"), QStringLiteral("txtNameTwo")};
    p.gridPressStartsOrder = false;
    return p;
}

ScreenPolicy ScreenPolicy::classic()
{
    ScreenPolicy p = make("frmSefaresh", TotalsProfile::Classic, PriceMode::FixedAtAdd);
    p.typedLinePrices = true;
    p.extraHeaderColumns = {QStringLiteral("CodeMahaleSefaresh"), QStringLiteral("DescMahaleSefaresh"),
                            QStringLiteral("txtDescSayer"), QStringLiteral("TypeSabt")};
    return p;
}

ScreenPolicy ScreenPolicy::tablet()
{
    ScreenPolicy p = make("frmTablet600New", TotalsProfile::LineSum, PriceMode::FixedAtAdd);
    p.numbering = Numbering::AlwaysDaily;
    p.newOrder = OpenWrite::OpenOrderScreen;
    // Any customer who already has an order that day is turned away.
    p.onceADayCard = OnceADayCard::Refuse;
    p.onceADayScope = OnceADayScope::EveryCustomer;
    p.customerMustExist = true;
    return p;
}

ScreenPolicy ScreenPolicy::simple()
{
    ScreenPolicy p = make("FrmSefareshEsay", TotalsProfile::Simple, PriceMode::RereadAtRecalc);
    p.settleToggleFollowsState = true;
    p.touchItemButtons = 26;
    p.busyCallWarns = true;
    p.unregisteredCallWarns = true;
    p.touchItemsByCode = true;
    return p;
}

ScreenPolicy ScreenPolicy::diningHall()
{
    ScreenPolicy p = make("FrmSefareshEsayBigSalon", TotalsProfile::Full, PriceMode::RereadAtRecalc);
    p.newOrder = OpenWrite::OpenOrderScreen;
    // Any customer who already ordered that day is asked about once.
    p.onceADayCard = OnceADayCard::Ask;
    p.onceADayScope = OnceADayScope::EveryCustomer;
    // Short of credit, the order is still served and stays owed.
    p.creditAtSave = CreditAtSave::SaveUnsettled;
    p.menuAtRecalc = MenuAtRecalc::ReadEachRun;
    p.tableAndPersons = false;
    p.endProgramOnOutdatedScratch = false;
    p.settleToggleInAnyState = true;
    p.subscriptionCodeRequired = true;
    p.customerMustExist = true;
    p.extraHeaderColumns = {QStringLiteral("txtMobile"), QStringLiteral("txtNameTwo")};
    return p;
}

ScreenPolicy ScreenPolicy::canteen()
{
    ScreenPolicy p = make("frmTablet600", TotalsProfile::LineSum, PriceMode::FixedAtAdd);
    p.numbering = Numbering::AlwaysDaily;
    p.newOrder = OpenWrite::OpenOrderScreen;
    // Any customer with an order that day is turned away.
    p.onceADayCard = OnceADayCard::Refuse;
    p.onceADayScope = OnceADayScope::EveryCustomer;
    p.creditAtSave = CreditAtSave::Refuse;
    p.customerMustExist = true;
    return p;
}

CreditOutcome creditAtSave(CreditAtSave rule, bool creditControl, bool creditCustomer, double creditLeft, double payable)
{
    CreditOutcome out;
    out.creditShown = creditLeft;
    if (rule == CreditAtSave::NotChecked || !creditControl || !creditCustomer)
        return out;
    out.applies = true;
    if (creditLeft >= payable) {
        out.settled = true;
        return out;
    }
    if (rule == CreditAtSave::Refuse) {
        out.refused = true;
        return out;
    }
    // Saved owed, without a word; the box shows how far the credit is overdrawn.
    out.settled = false;
    out.creditShown = creditLeft - payable;
    return out;
}

} // namespace tarvelo::orders
