#pragma once
#include <QVector>

namespace tarvelo::hall {

// Whole rials: an exact half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundRials(double value);

// One service line of the contract as the amounts see it: its total and the
// two ticks of its catalogue entry.
struct ServiceLineAmount {
    double amount = 0;
    bool inServiceBase = false; // ShameleService
    bool vatable = true;        // ShameleMaliat
};

// What the contract's amounts are computed from.
struct ContractAmountInputs {
    double menu = 0;              // MablaqSrevice
    double entrance = 0;          // MablaqInter
    QVector<ServiceLineAmount> services;
    double servicePercent = 0;    // DarsadService
    double serviceCharge = 0;     // MablaqPazirayee as typed (used when the percent is 0)
    double forecastPercent = 0;   // DarsadPishbini
    double forecast = 0;          // MablaghPishbini as typed (used when the percent is 0)
    double customerDiscount = 0;  // MablaqTakhfif
    double staffDiscount = 0;     // MablaqTakhfifPer
    double organisationDiscount = 0; // MablaqTakhfifCo
    double refund = 0;            // MablaghMarjoee
    double deposit = 0;           // MablaqPish
    double received = 0;          // MablaghDaryafti: the receipts' sum
    bool chargeVat = false;       // chkMaliyat3Calc
    double vatPercent = 0;        // the user's order settings
    bool serviceOutsideVat = false; // Res_tblSetSoft.chk23
    bool discountAfterVat = false;  // Res_tblSetSoft.chk26
};

struct ContractAmountResult {
    double servicesTotal = 0; // MablaqSayer
    double serviceCharge = 0; // MablaqPazirayee
    double forecast = 0;      // MablaghPishbini
    double total = 0;         // MablaqCol
    double vat = 0;           // Maliyat3
    double payable = 0;       // MablaqGhbelP
    double remaining = 0;     // MablaqMandeh (negative: paid over)
};

// The one pricing of a contract, used by the form and by every save. The
// refund is taken off once, before the tax: remaining = payable - deposit -
// received.
ContractAmountResult computeContractAmounts(const ContractAmountInputs &in);

// A package's prices as the guest count prices a contract's menu.
struct PackagePrices {
    double perPerson = 0;  // MablaghHarNafar
    double forGroup = 0;   // MablaghCol
    double groupSize = 0;  // Tedad
    double entrance = 0;   // MablaghVorodi
};

// The menu amount for `guests`; `current` when the package sets no price.
double menuAmountForGuests(const PackagePrices &p, double guests, double current);

// Portions of a dish counted for `percent` of `guests`, whole.
double portionsFor(double percent, double guests);

} // namespace tarvelo::hall
