#pragma once
// The one pricing of an order: the screen runs it to show the lines and the
// totals, the store runs it again inside the save for the customer the order
// is saved for, with the menu and his contract as they are then. A record
// that comes priced by its caller is stored only when its figures add up.
#include "common/session/Session.h"
#include "orders/core/OrderPolicy.h"
#include "orders/core/OrderTotals.h"

#include <optional>

namespace tarvelo::orders {

// What the pricing needs besides the lines and what was typed.
struct PricingBasis {
    const MenuSnapshot *menu = nullptr;
    PricingContext pricing;   // its contract set while the customer buys at contract prices
    TotalsSettings settings;
    bool dropTaxOnce = false;
};

// Every line priced (the menu's price for the customer, his contract's where
// one runs; a screen with typed line prices keeps them), then the totals by
// the screen's profile.
TotalsResult priceOrder(const ScreenPolicy &policy, const QVector<OrderLine> &lines, const TypedAmounts &typed,
                        const PricingBasis &basis);

// The switches and the user's order settings (Res_tblSefareshSet) the totals
// of `userCode` are computed with; the settings row missing counts as none.
TotalsSettings totalsSettingsOf(const Session &session, qint64 userCode);

// The refusal of an order whose quantities or amounts no invoice holds: a
// quantity not above 0 or beyond the largest, an amount beyond the largest.
std::optional<QString> refuseBadNumbers(const OrderRecord &record);

// The first figure of a caller-priced record finer than its kind takes (a
// price, a line amount or a header amount with a rial's fraction), refused
// naming it: the store never keeps such a figure rounded to another.
std::optional<QString> refuseFractions(const OrderRecord &record);

// The first figure of a caller-priced record that does not add up: a line
// other than quantity x price, an order amount other than its lines, a
// payable other than its parts, received + owed other than the payable.
std::optional<QString> refuseUnbalanced(TotalsProfile profile, bool roundPayable, bool typedReceipts,
                                        const OrderRecord &record);

// The amount box of each typed amount, by the caption the screen shows; a
// negative amount left in a box is refused naming it.
std::optional<QString> refuseNegativeTyped(const TypedAmounts &typed);
// A typed amount above what its box takes (a charge, a percent, a receipt,
// each its kind's largest value), refused naming the box; a percent or an
// amount with a fraction too.
std::optional<QString> refuseTypedAbove(const TypedAmounts &typed);

} // namespace tarvelo::orders
