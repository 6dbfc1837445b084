/*
 * Decides whether an expense gets an accounting voucher, then numbers and writes it, or later
 * adjusts it. Planning gathers account codes from the category and the session's cash box and ends
 * in a plan or a refusal text. Issuing takes that plan inside the caller's transaction, locks
 * AccMaster, picks number and date, and inserts one debit and one credit line. An edited expense
 * takes another path, which loads the stored voucher under the same lock and saves it back through
 * the voucher store. Refusals while writing are thrown, so the caller decides what becomes of the
 * expense.
 */
#include "cash/core/ExpenseVoucher.h"
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/VoucherNumbering.h"
#include "accounting/core/VoucherStore.h"
#include "cash/core/CashBoxes.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/core/Stamp.h"
#include "common/core/AppError.h"
#include "common/db/YearRegister.h"
#include "common/db/Database.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"

namespace tarvelo::cash {

namespace acc = accounting::core;


ExpenseVoucherDecision planExpenseVoucher(const Session &session, const QString &category)
{
    ExpenseVoucherDecision d;
    const int year = fiscalYearOf(session);
    const db::Database &db = session.main();
    const acc::AccountingSettingsStore settings(db, year);
    if (!settings.exists()) {
        d.refusal = expensetxt::kNoAccountingSettings;
        return d;
    }
    // The ORDER BY makes the choice repeatable when a category is stored more than once: the row
    // with the lowest idDasteAcc comes first.
    const auto row = db.row(lit(u"SELECT CodeColDaste, CodeMoeenDaste, CodeTafsiliDaste, MarkazDaste FROM Res_tblHazinehDesc "
                              u"WHERE DescDaste = ? ORDER BY idDasteAcc"),
                            {category});
    if (!row) {
        d.refusal = expensetxt::kCategoryUnknown;
        return d;
    }
    ExpenseVoucherPlan p;
    p.category = category;
    p.col = row->value(0).toString();
    p.moeen = row->value(1).toString();
    p.tafsili = row->value(2).toString();
    p.markaz = row->value(3).toString();
    // Only this code is mandatory. Empty moeen, tafsili or markaz codes go into the plan as they
    // are.
    if (p.col.isEmpty()) {
        d.refusal = expensetxt::kCategoryWithoutCode;
        return d;
    }
    // A cash box without a general code would leave a line no posting accepts.
    const auto box = CashBoxes(session).byName(session.cashBox);
    if (!box || box->codeCol.trimmed().isEmpty()) {
        d.refusal = expensetxt::kCashBoxWithoutCode;
        return d;
    }
    // An early answer, given as text. issueExpenseVoucher asks again under the table lock, because
    // the year may be closed in between.
    if (acc::VoucherStore(db, year).yearClosed()) {
        d.refusal = expensetxt::kNoVoucherBecause + acc::texts::kYearClosed;
        return d;
    }
    p.cashCol = box->codeCol;
    p.cashMoeen = box->codeMoeen;
    p.cashTafsili = box->codeTafsili;
    p.cashMarkaz = box->codeMarkaz;
    p.cashFloating = box->codeSh;
    // Codes wider than the voucher's columns cannot be posted.
    const auto fits = [](const QString &code, int width) { return code.size() <= width; };
    // Widths count characters: a col of "1234" is one too long and refuses the voucher. Codes are
    // not cut as the descriptions are, since a shortened code could name a different account.
    if (!fits(p.col, 3) || !fits(p.moeen, 4) || !fits(p.tafsili, 6) || !fits(p.markaz, 6) || !fits(p.cashCol, 3) ||
        !fits(p.cashMoeen, 4) || !fits(p.cashTafsili, 6) || !fits(p.cashMarkaz, 6) || !fits(p.cashFloating, 15)) {
        d.refusal = expensetxt::kCodesTooWide;
        return d;
    }
    p.dailyNumbers = settings.read().dailyNumbers;
    // Reached only after each refusal above has returned, so a decision holds a plan or a refusal,
    // not both.
    d.plan = p;
    return d;
}

// Call this with AccMaster locked, as issueExpenseVoucher does. Otherwise two workstations could
// be given the same number.
IssuedVoucher expenseVoucherNumber(const db::Database &mainDb, int year, bool dailyNumbers, const QString &expenseDate)
{
    IssuedVoucher v;
    if (dailyNumbers) {
        v.number = acc::numbering::nextDailyNumber(mainDb, year, expenseDate);
        v.date = expenseDate;
        return v;
    }
    v.number = acc::numbering::nextNumber(mainDb, year);
    v.date = expenseDate;
    // Keeps dates from running backwards as numbers rise. If the next number is 8, voucher 7 is
    // dated 1402/05/10 and the expense 1402/05/03, the new voucher is dated 1402/05/10.
    if (v.number > 1) {
        const QString highestDate =
            mainDb.scalar(lit(u"SELECT DateSanad FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"), {year, v.number - 1})
                .toString();
        // Comparing text gives date order only because both dates are in the zero-padded
        // yyyy/mm/dd form.
        if (highestDate > expenseDate)
            v.date = highestDate;
    }
    return v;
}

IssuedVoucher issueExpenseVoucher(const db::Database &mainDb, const Session &session, const ExpenseVoucherPlan &plan,
                                  const QString &expenseDate, double amount, const QString &description)
{
    const int year = fiscalYearOf(session);
    // The year first, as every write of it takes them; numbers are taken one
    // workstation at a time.
    db::requireRegisteredYear(mainDb, session.security(), year);
    db::lockTable(mainDb, lit(u"AccMaster"));
    const acc::VoucherStore store(mainDb, year);
    // Refusals have to come before insertVoucher: Expenses::add catches them and still commits the
    // expense.
    if (store.yearClosed())
        throw UserRefusal(acc::texts::kYearClosed);
    const IssuedVoucher issued = expenseVoucherNumber(mainDb, year, plan.dailyNumbers, expenseDate);

    acc::Voucher v;
    v.header.number = issued.number;
    v.header.date = issued.date;
    // The voucher keeps as much of the texts as its columns hold.
    v.header.description = plan.category.left(70);
    v.header.type = acc::TypeIncoming;
    acc::VoucherLine debit;
    debit.col = plan.col;
    debit.moeen = plan.moeen;
    debit.tafsili = plan.tafsili;
    debit.markaz = plan.markaz;
    debit.descRadif = description.left(100);
    // The same amount goes to debit here and to credit below, which keeps the voucher balanced.
    debit.debit = amount;
    acc::VoucherLine credit;
    credit.col = plan.cashCol;
    credit.moeen = plan.cashMoeen;
    credit.tafsili = plan.cashTafsili;
    credit.markaz = plan.cashMarkaz;
    credit.etf = plan.cashFloating;
    credit.descRadif = description.left(100);
    credit.credit = amount;
    v.lines = {debit, credit};
    store.insertVoucher(v, acc::writerOf(session));
    return issued;
}

QString followExpenseEdit(const db::Database &mainDb, const Session &session, int number, double amount, const QString &description)
{
    const int year = fiscalYearOf(session);
    const acc::VoucherStore store(mainDb, year);
    db::requireRegisteredYear(mainDb, session.security(), year);
    db::lockTable(mainDb, lit(u"AccMaster"));
    // Loaded after the lock, so the state judged here is the one the save replaces.
    const std::optional<acc::Voucher> stored = store.load(number);
    if (!stored)
        return {};
    const QString named = expensetxt::kVoucherStaysStart + QString::number(number);
    if (stored->header.kind == acc::texts::kFinal)
        return named + expensetxt::kVoucherFinalOnEdit;
    // Edited as the voucher editor edits: under its lock, which the save releases.
    const acc::VoucherLocks locks(mainDb, year);
    // The holder may let go between the failed take and this lookup, hence the second text for
    // when no holder is found.
    if (!locks.take(number, session.userName)) {
        const auto holder = locks.holder(number);
        throw UserRefusal(holder ? acc::VoucherLocks::heldText(*holder) : acc::texts::kLockLost);
    }
    acc::SaveRequest request;
    request.mode = acc::SaveMode::Edit;
    request.voucher = *stored;
    // Only the side already in use changes. Lines of 1000/0 and 0/1000 with a new amount of 1500
    // become 1500/0 and 0/1500.
    for (acc::VoucherLine &line : request.voucher.lines) {
        if (line.debit > 0)
            line.debit = amount;
        if (line.credit > 0)
            line.credit = amount;
        line.descRadif = description.left(100);
    }
    request.loadedNumber = number;
    // Read above under the table's lock, in the expense's own transaction.
    request.loaded = store.stampOf(number);
    // The header goes back as loaded, so an edit that moves the expense's date does not ask for a
    // new voucher date.
    request.editStartDate = stored->header.date;
    // The callback answers false to whatever the store asks, so no question waits for a user while
    // the transaction is open.
    const acc::SaveResult saved =
        store.save(request, acc::writerOf(session), [](const QString &) { return false; });
    if (!saved.saved)
        throw UserRefusal(saved.refusal);
    return named + expensetxt::kVoucherFollowsEdit;
}

QString voucherSavedText(int number)
{
    return expensetxt::kVoucherSavedStart + QString::number(number) + expensetxt::kVoucherSavedEnd;
}

} // namespace tarvelo::cash
