#pragma once
// The orders as the data-deletion screen removes them: one fiscal year's, or all.
namespace tarvelo::db {
class Database;
}

namespace tarvelo::orders {

// Deletes the orders of fiscal year `year` (SaleMali) with what hangs on
// them: their lines, card payments and courier trips. Runs inside the
// caller's open transaction; returns the rows deleted.
int deleteOrdersOfYear(const db::Database &main, int year);

// Empties the orders of every year with their lines, card payments and
// courier trips (the screen's first restaurant section). Runs inside the
// caller's open transaction; returns the rows deleted.
int emptyOrders(const db::Database &main);

} // namespace tarvelo::orders
