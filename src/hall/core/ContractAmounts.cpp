/*
 * Computes a contract's amounts from plain inputs, with no stored state. Each step feeds the next:
 * service charge, forecast, total, tax, payable, remaining. Percentage results are rounded to
 * whole rials as they arise, so later sums use the rounded figures.
 */
#include "hall/core/ContractAmounts.h"

#include <cfenv>
#include <cmath>

namespace tarvelo::hall {

double roundRials(double value)
{
    // nearbyint follows the rounding mode; make sure it is to-nearest-even.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    // The mode belongs to the whole thread, so the caller's is put back.
    std::fesetround(previous);
    return r == 0 ? 0 : r; // no "-0"
}

ContractAmountResult computeContractAmounts(const ContractAmountInputs &in)
{
    ContractAmountResult r;
    const double base = in.menu + in.entrance;
    double serviceBase = 0, vatExempt = 0;
    for (const ServiceLineAmount &line : in.services) {
        r.servicesTotal += line.amount;
        if (line.inServiceBase)
            serviceBase += line.amount;
        if (!line.vatable)
            vatExempt += line.amount;
    }
    if (in.servicePercent > 0) {
        r.serviceCharge = roundRials(in.servicePercent / 100.0 * (base + serviceBase));
        if (in.serviceOutsideVat)
            vatExempt += r.serviceCharge;
    } else {
        r.serviceCharge = in.serviceCharge;
    }
    const double base2 = base + r.serviceCharge;
    // The forecast percent also covers the service charge, so that must be computed first.
    r.forecast = in.forecastPercent > 0 ? roundRials(in.forecastPercent / 100.0 * (r.servicesTotal + base2)) : in.forecast;
    double gross = base2 + r.forecast + r.servicesTotal;
    if (!in.discountAfterVat)
        gross -= in.customerDiscount;
    gross -= in.staffDiscount;
    gross -= in.organisationDiscount;
    r.total = gross;
    const double net = gross - in.refund;
    // Exempt amounts leave only the tax base, not the payable: net 1000 with 200 exempt at 10
    // percent gives 80 tax and 1080 payable.
    r.vat = in.chargeVat ? roundRials(in.vatPercent / 100.0 * (net - vatExempt)) : 0;
    r.payable = net + r.vat;
    if (in.discountAfterVat)
        r.payable -= in.customerDiscount;
    r.remaining = r.payable - in.deposit - in.received;
    return r;
}

double menuAmountForGuests(const PackagePrices &p, double guests, double current)
{
    if (p.perPerson > 0 && p.forGroup == 0)
        return p.perPerson * guests;
    // A group price alone is scaled by guests: 1000 for 20 makes 1500 for 30.
    if (p.perPerson == 0 && p.forGroup > 0)
        return p.groupSize == 0 ? p.forGroup : roundRials(guests * p.forGroup / p.groupSize);
    // With both prices the group price is a minimum: 1000 for 20 plus 40 per person makes 1200 for
    // 25.
    if (p.perPerson > 0 && p.forGroup > 0)
        return guests <= p.groupSize ? p.forGroup : p.forGroup + p.perPerson * (guests - p.groupSize);
    return current;
}

double portionsFor(double percent, double guests) { return roundRials(percent * guests / 100.0); }

} // namespace tarvelo::hall
