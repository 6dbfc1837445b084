#pragma once
// What the main order form keeps of the customer it looked up last.
#include "orders/core/CustomerLookup.h"

namespace tarvelo::orders {

struct OrderCustomerState {
    // The customer the once-a-day question was asked for in this order
    // (-1: none), so Enter and leaving the box ask once.
    qint64 cardQuestionFor = -1;
    // The address box holds a caller's number (set by the call list).
    bool keepCallerAddress = false;
    bool bookAccount = false; // chkAccDaftari of the customer
    int takafol = 0;          // Takafol of the customer
    // The code the customer boxes and prices were last filled for (a lookup
    // or a loaded invoice); a save under another code looks it up first.
    QString pricedFor;
    // The customer row of `pricedFor` as its lookup read it, which the save
    // hands on for its check; nothing when no lookup filled the boxes.
    std::optional<db::Loaded> lookedUp;
    // His credit left as that lookup read it and the credit label shows it,
    // when credit control read it; the save hands it on too.
    std::optional<db::Loaded> credit;
    // The shown invoice's customer's count of accompanying persons as the
    // screen read it (StaffMeals::takafolVersion), for the staff meals'
    // calculation, which applies it.
    std::optional<db::Loaded> takafolShown;
};

} // namespace tarvelo::orders
