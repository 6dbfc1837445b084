#pragma once
// The orders of one fiscal year as the data-deletion screen removes them.
namespace tarvelo::db {
class Database;
}

namespace tarvelo::orders {

// Deletes the orders of fiscal year `year` (SaleMali) with what hangs on
// them: their lines, card payments and courier trips. Runs inside the
// caller's open transaction; returns the rows deleted.
int deleteOrdersOfYear(const db::Database &main, int year);

} // namespace tarvelo::orders
