#pragma once
// Staff meals: a saved invoice of a staff member re-priced in three tiers.
// The first portions go at the sale price (kind 1), the next at the special
// price (kind 2), the rest at the third price (kind 3); the two allowances
// come from the customer's count of accompanying persons and whether the
// customer came without a card, and run across the invoice's lines in menu
// priority order. The new lines and the header's totals come from one
// computation and are written in one transaction.
#include "common/session/Session.h"
#include "orders/core/MenuLookup.h"
#include "orders/core/OrderRecord.h"
#include "orders/core/OrderStore.h"

#include <QVector>

namespace tarvelo::orders {

struct StaffAllowances {
    double first = 0;  // portions of kind 1
    double second = 0; // portions of kind 2

    static StaffAllowances of(int takafol, bool withoutCard);
};

// The split of `lines` by `menu`: each line with a special price becomes up
// to three lines; one without gives one line of kind 3 at the sale price; a
// line whose item left the menu stays as it was. Lines of equal priority
// keep their order on the invoice.
QVector<OrderLine> splitStaffMeal(const QVector<OrderLine> &lines, const MenuSnapshot &menu, StaffAllowances allowances);

class StaffMeals {
public:
    explicit StaffMeals(const Session &session) : m_session(session) {}

    // Re-prices the invoice `shown`, as the screen loaded it: changed or
    // deleted since, it is refused. `withoutCard` is the form's no-card
    // toggle; `takafolShown`, the customer's count of accompanying persons as
    // the screen read and showed it (takafolVersion), which the split
    // applies: one the register changed since refuses the calculation
    // (db::AppliedChanged). Refused without the settlement right, for an
    // invoice already calculated or paid in part or whole, and for a
    // customer the register does not know or whose count is empty.
    OrderRecord calculate(const StoredOrder &shown, bool withoutCard, const db::Loaded &takafolShown) const;
    // The version of customer `code`'s count as a screen read it (none: not
    // set, or no such customer).
    static db::Loaded takafolVersion(qint64 code, std::optional<int> takafol);

private:
    const Session &m_session;
};

} // namespace tarvelo::orders
