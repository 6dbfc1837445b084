#pragma once
// The one pricing of an order: the screen runs it to show the lines and the
// totals, the store runs it again inside the save for the customer the order
// is saved for, with the menu and his contract as they are then. A record
// that comes priced by its caller is stored only when its figures add up.
#include "common/session/Session.h"
#include "orders/core/OrderPolicy.h"
#include "orders/core/OrderTotals.h"

#include <QSqlRecord>

#include <optional>

namespace tarvelo::orders {

// What the pricing needs besides the lines and what was typed.
struct PricingBasis {
    const MenuSnapshot *menu = nullptr;
    PricingContext pricing;   // its contract set while the customer buys at contract prices
    TotalsSettings settings;
    bool dropTaxOnce = false;
    // Set: the stored invoice being edited, priced as it was stored.
    const PricedAt *edited = nullptr;
};

// Every line priced (the menu's price for the customer, his contract's where
// one runs; a screen with typed line prices keeps them), then the totals by
// the screen's profile.
TotalsResult priceOrder(const ScreenPolicy &policy, const QVector<OrderLine> &lines, const TypedAmounts &typed,
                        const PricingBasis &basis);

// The switches and the user's order settings (Res_tblSefareshSet) the totals
// of `userCode` are computed with; the settings row missing counts as none.
TotalsSettings totalsSettingsOf(const Session &session, qint64 userCode);

// Invoice `header` (its stored row, every column) with its stored `lines`
// as its edit prices it (PricedAt): the percents its save recorded; for an
// invoice stored before they were (DarsadServies, DarsadMaliyat empty), the
// percents its figures show. Its tax base and its payable's cut are those
// its figures show; where they show neither way, the settings `today` say.
PricedAt pricedAtOf(TotalsProfile profile, const QSqlRecord &header, const QVector<OrderLine> &lines,
                    const TotalsSettings &today);

// What the store prices a typed record on, read inside the save: the menu
// and the customer's contract as they are then, and the lines the edited
// invoice held (nothing for a new order).
struct StorePricing {
    PricingBasis basis;
    const QVector<OrderLine> *stored = nullptr;
    // The payable cut to whole thousands (chk05): a caller-priced record's
    // payable may lie that far off its parts.
    bool roundPayable = false;
    // The received amounts are the cashier's, and must add up with the payable.
    bool typedReceipts = false;
};

// `record` as the store writes it, its figures checked once: one its
// caller priced must hold no figure finer than its kind takes (a rial's
// fraction, named) and add up (quantity x price, the order amount its lines,
// the payable its parts, what was received and owed the payable); one with
// typed amounts is priced again on `on` (a typed amount below 0 or above its
// box's largest refused naming the box, an item taken off the menu since
// only on a line the invoice already held at its price). Either way no
// quantity or amount beyond what an invoice holds. The first refusal, or
// nothing when the record may be stored.
std::optional<QString> priceForStore(const ScreenPolicy &policy, OrderRecord &record, const StorePricing &on);

} // namespace tarvelo::orders
