#pragma once
// The money side of an order as a pure function: the lines, the menu, the
// customer's contract prices, the settings and the amounts typed into the
// boxes go in; the priced lines and every amount come out. The screen shows
// the result and the save stores the same result, so a stored header always
// equals what the screen showed.
#include "orders/core/ContractPrices.h"
#include "orders/core/MenuLookup.h"
#include "orders/core/OrderPolicy.h"
#include "orders/core/OrderRecord.h"

#include <QVector>

#include <optional>

class QString;

namespace tarvelo {
class SettingsCache;
}

namespace tarvelo::orders {

// The switches and the user's order settings the totals depend on.
struct TotalsSettings {
    // From the user's order settings (Res_tblSefareshSet).
    bool applyTax = false;     // chkMaliyat
    double taxPercent = 0;     // txtDarsadMaliyat
    double servicePercent = 0; // SetServies
    // Software switches (Res_tblSetSoft).
    bool staffGuestPrices = false;
    bool noPackagingSubscriptionOne = false;
    bool serviceOnlySubscriptionOne = false;
    bool serviceOutsideVat = false;
    bool otherOutsideVat = false;
    bool roundPayable = false;

    // Reads the switches from the workstation's cache.
    static TotalsSettings fromCache(const SettingsCache &cache);
};

// The customer side of pricing.
struct PricingContext {
    QString subscriptionCode;     // the code box's text
    bool specialPriceBase = false; // chkCurV
    // Set while the customer buys at contract prices (chkCur); nullptr else.
    const ContractPriceMap *contract = nullptr;
    // A price every unit of the order takes (the canteen's group price).
    std::optional<double> groupPrice;

    // The code box read as a number: 1 is the default customer.
    bool isDefaultCustomer() const;
};

// A stored invoice as its edit goes on pricing it, whatever the settings
// say today: its lines at their stored prices while it keeps its customer,
// its packaging as stored for the units it held, its service and tax at the
// percents they were worked out at (none where they were amounts of their
// own), its tax base and its payable's cut to thousands as its figures show
// them. Only what the user changes moves a figure: a line added is priced as
// it is today, and the charges follow the lines at the invoice's percents.
struct PricedAt {
    qint64 customer = 0;      // CodeMoshtari
    QVector<OrderLine> lines; // as stored
    OrderAmounts amounts;     // as stored
    TypedAmounts typed;       // what its load puts into the amount boxes
    AppliedPercents percents;
    bool serviceOutsideVat = false;
    bool otherOutsideVat = false;
    bool roundPayable = false;
    // The stored lines keep their prices (not so where a calculation prices
    // the lines anew, as the staff meals do).
    bool keepsPrices = true;
};

struct TotalsInput {
    QVector<OrderLine> lines;
    const MenuSnapshot *menu = nullptr;
    PricingContext pricing;
    TotalsSettings settings;
    TypedAmounts typed;
    // The tax caption's one-off: this run leaves the tax out.
    bool dropTaxOnce = false;
    // Set: the stored invoice being edited, priced as it was stored.
    const PricedAt *edited = nullptr;
};

struct TotalsResult {
    QVector<OrderLine> lines; // priced, each with its amount and sale kind
    OrderAmounts amounts;     // payable is what is stored as CurTotal
    double discountBase = 0;
    double grandTotal = 0;    // classic form: the total before the discount (shown, not stored)
    // Lines whose item is not in the menu: priced as they stood, reported.
    QVector<qint32> unknownCodes;
    // The typed discount was above what it applies to and was cut to it,
    // so the payable never goes below 0 and the parts still add up.
    bool discountCapped = false;
    // The percents the service and the tax were worked out at.
    AppliedPercents percents;
};

// The unit price of a line when its item is added (and raised by one).
double priceAtAdd(const MenuItemRow &item, const PricingContext &pricing, const TotalsSettings &settings);

TotalsResult computeTotals(TotalsProfile profile, PriceMode mode, const TotalsInput &input);

// A negative typed amount would show in the payable but not be stored;
// the message refusing it, or nothing when the amounts are all right.
std::optional<QString> refuseNegativeAmounts(const TypedAmounts &typed);

// A quantity as it is typed into a line: the message refusing it (below 0,
// or above the largest quantity of a line), or nothing.
std::optional<QString> refuseTypedQuantity(double quantity);

// What the screen tells the cashier when the discount was cut to what it
// applies to, or nothing.
std::optional<QString> discountNotice(const TotalsResult &totals);

} // namespace tarvelo::orders
