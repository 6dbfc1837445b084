#pragma once
// The invoices, couriers and settings the drivers of the order writes
// arrange (defined with the rights walk's drivers, rights/OrdersRights.cpp).
#include "main/tests/rights/OrderDesk.h"
#include "orders/core/OrderSettings.h"
#include "orders/core/PaymentSplit.h"
#include "orders/couriers/CourierTrips.h"

namespace tarvelo::tests::rights::order_writes {

extern const QString kTerminal;
// A user of the program whose order settings the tab enters.
inline constexpr int kSettingsUser = 8;

// The invoice as its payment split shows it.
orders::SplitInvoice splitOf(Desk &d, qint64 id);
// A cash part of 100,000 of a new invoice ("order"), its row kept as "row".
void withCashPart(Desk &d);
orders::PaymentRow keptCashPart(const Desk &d);
// An invoice ("order") and the courier the dispatcher picks.
void withCourier(Desk &d);
// The trip of the kept invoice as the trips form types it.
orders::couriers::TripEntry trip(Desk &d, const QString &received);
// The kept invoice as the trips form reads it from its opener.
orders::couriers::OpenerInvoice opener(Desk &d);
// A trip of the kept invoice stored: "trip" and its version kept.
void withTrip(Desk &d);
void withSettingsUser(Desk &d);
orders::OrderSettingsRow settingsRow(const QString &period);
orders::InvoiceHeaderBlock headerBlock();

} // namespace tarvelo::tests::rights::order_writes
