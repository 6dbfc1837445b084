// The cash area's writes from an older screen: each register's save and
// delete carry the version the screen read, so the rights walk's writes
// serve, with the other workstation's save of the same row between them.
#include "main/tests/stale/OlderWrites.h"

// Named for this file alone: the test sources are compiled in batches.
namespace cash_older {

using tarvelo::db::Role;
using tarvelo::tests::older::changeKept;
using tarvelo::tests::older::likeRightsWalk;

const tarvelo::tests::older::Drivers cashDrivers{
    likeRightsWalk("cash.CashBoxes.update", "saved elsewhere first", "cash.CashBoxes.update"),
    likeRightsWalk("cash.CashBoxes.remove", "renamed elsewhere", "cash.CashBoxes.update"),
    likeRightsWalk("cash.CardTerminals.rename", "renamed elsewhere first", "cash.CardTerminals.rename"),
    likeRightsWalk("cash.CardTerminals.remove", "renamed elsewhere", "cash.CardTerminals.rename"),
    likeRightsWalk("cash.Personnel.update", "saved elsewhere first", "cash.Personnel.update"),
    likeRightsWalk("cash.Personnel.remove", "saved elsewhere", "cash.Personnel.update"),
    likeRightsWalk("cash.Deposits.update", "saved elsewhere first", "cash.Deposits.update"),
    likeRightsWalk("cash.Deposits.remove", "corrected elsewhere", "cash.Deposits.update"),
    likeRightsWalk("cash.Ledger.update", "saved elsewhere first", "cash.Ledger.update"),
    likeRightsWalk("cash.Ledger.markDeleted", "corrected elsewhere", "cash.Ledger.update"),
    likeRightsWalk("cash.ExpenseCategories.update", "saved elsewhere first", "cash.ExpenseCategories.update"),
    likeRightsWalk("cash.ExpenseCategories.remove", "saved elsewhere", "cash.ExpenseCategories.update"),
    likeRightsWalk("cash.Expenses.update", "saved elsewhere first", "cash.Expenses.update"),
    likeRightsWalk("cash.Expenses.remove", "corrected elsewhere", "cash.Expenses.update"),
    likeRightsWalk("cash.VoucherCoding.update", "saved elsewhere first", "cash.VoucherCoding.update"),
    likeRightsWalk("cash.VoucherCoding.remove", "saved elsewhere", "cash.VoucherCoding.update"),
};

const tarvelo::tests::older::ShowsNoRow cashNew{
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
