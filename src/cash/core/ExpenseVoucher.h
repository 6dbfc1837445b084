#pragma once
#include <QString>

#include <optional>

namespace tarvelo {
class Session;
}
namespace tarvelo::db {
class Database;
}

namespace tarvelo::cash {

// The accounts an expense's automatic voucher posts to: the category's on
// the debit line, the login cash box's (and its floating code) on the credit line.
struct ExpenseVoucherPlan {
    QString category;
    QString col, moeen, tafsili, markaz;
    QString cashCol, cashMoeen, cashTafsili, cashMarkaz, cashFloating;
    bool dailyNumbers = false;
};

// Whether a voucher can be written, decided before the save's transaction:
// the plan, or the text saying why the expense is saved without one.
struct ExpenseVoucherDecision {
    std::optional<ExpenseVoucherPlan> plan;
    QString refusal;
};
ExpenseVoucherDecision planExpenseVoucher(const Session &session, const QString &category);

struct IssuedVoucher {
    int number = 0;
    QString date;
};

// The voucher's number and date: a daily number and the expense date with
// daily numbers on; otherwise one past the year's highest ordinary number,
// dated the later of the expense date and that highest voucher's date (the
// expense date for the year's first voucher).
IssuedVoucher expenseVoucherNumber(const db::Database &mainDb, int year, bool dailyNumbers, const QString &expenseDate);

// Numbers and writes the two-line temporary voucher through the accounting
// core, inside the caller's transaction. Throws UserRefusal when the core
// refuses before anything is written (a closed year, no daily number left).
IssuedVoucher issueExpenseVoucher(const db::Database &mainDb, const Session &session, const ExpenseVoucherPlan &plan,
                                  const QString &expenseDate, double amount, const QString &description);

// Brings the expense's voucher `number` in line with an edited expense,
// through the accounting core and inside the caller's transaction: while it
// is temporary its two lines take the new amount and description; a final
// voucher stays as it is. Returns the note for the user (which of the two
// happened), empty when the voucher is gone. Throws UserRefusal when the
// core refuses (the voucher open in an editor, a closed year).
QString followExpenseEdit(const db::Database &mainDb, const Session &session, int number, double amount, const QString &description);

// "سند حسابداري به شماره N با موفقيت ثبت شد".
QString voucherSavedText(int number);

} // namespace tarvelo::cash
