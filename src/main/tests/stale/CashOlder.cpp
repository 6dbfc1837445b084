// The cash area's writes from an older screen.
#include "main/tests/stale/OlderWrites.h"

using namespace tarvelo;

// Named for this file alone: the test sources are compiled in batches.
namespace cash_older {

const tests::older::ShowsNoRow cashNew{
    {"cash.CashBoxes.add", "a new cash box"},
    {"cash.CardTerminals.add", "a new card terminal"},
    {"cash.ExpenseCategories.add", "a new expense category"},
    {"cash.Personnel.add", "a new member of the personnel"},
    {"cash.VoucherCoding.add", "a new voucher coding row"},
    {"cash.Deposits.add", "a new bank deposit slip"},
    {"cash.Expenses.add", "a new expense; its party and category are read by their codes inside the write"},
    {"cash.Ledger.add", "a new ledger row; its party is read by its code inside the write"},
};

} // namespace cash_older
