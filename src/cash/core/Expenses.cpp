/*
 * Stores, lists, corrects and deletes expenses, and keeps the cash box ledger row and the optional
 * accounting voucher in step with them. Adding and updating obtain a grant, validate the typed
 * entry, bring a copy into stored form and write it in one transaction. The expense row carries
 * R_ID_Sandoq and NumberAccSanad, through which later edits and deletions find the ledger row and
 * the voucher. Updating and deleting also need the version the user loaded, and stop if the row
 * has changed since. A voucher refusal is tolerated when adding but stops an update.
 */
#include "cash/core/Expenses.h"
#include "common/db/WholeNumbers.h"
#include "cash/core/Amounts.h"
#include "common/core/Reader.h"

#include <tuple>
#include <utility>
#include "cash/core/ExpenseTexts.h"
#include "cash/core/ExpenseVoucher.h"
#include "cash/core/SandoqInsert.h"
#include "cash/core/Stamp.h"
#include "cash/core/StoredText.h"
#include "cash/core/Texts.h"
#include "app/settings/SoftwareSettings.h"
#include "common/calendar/CalendarTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/db/Database.h"
#include "common/db/DbError.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "customers/core/reader/CustomerByCode.h"

namespace tarvelo::cash {

namespace {
// The expense screen opens at its feature's view level: an expense entered
// or corrected (with its ledger row and voucher) needs the edit level, one
// deleted full access.
const WriteRight kExpenseAddRight{"cash.Expenses.add", kExpenseFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kExpenseUpdateRight{"cash.Expenses.update", kExpenseFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kExpenseRemoveRight{"cash.Expenses.remove", kExpenseFeature, AccessLevels::kFull, AccessLevels::defaultRefusal()};
const QString kExpensePartyBox = QStringLiteral("كد طرف حساب");
const QString kHallPartyCodeBox = QStringLiteral("كد طرف حساب تالار");
} // namespace

namespace {
// Positions count from 1 so that 0 is left for text not in the list: the second entry gives 2, an
// unknown one 0.
int positionIn(const QStringList &list, const QString &text)
{
    const int i = int(list.indexOf(text));
    return i < 0 ? 0 : i + 1;
}

// The entry as stored: dates in their stored form, and party boxes that
// agree (a name needs its code and a code its name). Runs after validate().
void prepareForStore(ExpenseEntry &e)
{
    // validate() must have passed, because an unreadable date converts to an empty string here.
    e.date = calendar::storedJalaliDate(e.date);
    if (!e.alarmDate.trimmed().isEmpty())
        e.alarmDate = calendar::storedJalaliDate(e.alarmDate);
    // The order of these two checks matters. A name without a code is cleared first, and the empty
    // name then sets the code to "0". A code "12" without a name ends as "0" too, so half a party
    // is not stored.
    if (e.partyCodeText.isEmpty())
        e.partyName.clear();
    if (e.partyName.isEmpty())
        e.partyCodeText = QStringLiteral("0");
}

// The typed columns an insert and an update both write.
QVector<QPair<QString, QVariant>> typedColumns(const ExpenseEntry &e)
{
    // Expects an entry that went through prepareForStore. The numeric codes are worked out from
    // the texts at this point, so each pair agrees. User, cash box, marker and the ledger and
    // voucher links are left out on purpose: an update built from this list keeps them as they
    // were.
    return storedValues({{lit(u"txtHazinehDate"), e.date},
                         {lit(u"txtHazinehCur"), parseAmount(e.amountText)},
                         {lit(u"txtHazinehDesc"), e.description},
                         {lit(u"cmbHazinehGroup"), e.group},
                         {lit(u"CodeGroupH"), groupCode(e.group)},
                         {lit(u"cmbHazinehCalc"), e.period},
                         {lit(u"CodeHazinehCalc"), periodCode(e.period)},
                         {lit(u"cmbHazinehTaraf"), e.partyName},
                         {lit(u"CodeHazinehTaraf"), db::columnCode(lit(u"Res_tblHazineh"), lit(u"CodeHazinehTaraf"), e.partyCodeText, kExpensePartyBox).orRefuse()},
                         {lit(u"cmbTypePardakht"), e.paymentKind},
                         {lit(u"CodeTypePardakht"), paymentCode(e.paymentKind)},
                         {lit(u"txtDateAlarm"), e.alarmDate},
                         {lit(u"cmbDasteBandi"), e.category},
                         {lit(u"txtCodeTalar"), db::columnCode(lit(u"Res_tblHazineh"), lit(u"txtCodeTalar"), e.hallPartyCodeText, kHallPartyCodeBox).orRefuse()},
                         {lit(u"txtNameTalar"), e.hallPartyName}});
}

QString voucherNote(const QSqlRecord &row, const QString &end)
{
    const int number = row.value(lit(u"NumberAccSanad")).toInt();
    // Both fields must be set for a voucher to count as issued; a flag of 1 with number 0 gives no
    // note.
    if (row.value(lit(u"ChkSodorAccSanad")).toInt() == 0 || number == 0)
        return {};
    return expensetxt::kVoucherStaysStart + QString::number(number) + end;
}

// A voucher number taken by another writer between our read and our insert
// (the editor does not wait for our lock) is retried a few times.
template <typename Work>
auto retryingOnNumberClash(Work &&work)
{
    // Three attempts in all: the third unique violation is rethrown, and any other database error
    // is rethrown at once. The work is run again from its start, so it has to open its own
    // transaction and keep nothing from a failed attempt.
    for (int attempt = 1;; ++attempt) {
        try {
            return work();
        } catch (const db::DbError &e) {
            if (!e.isUniqueViolation() || attempt == 3)
                throw;
        }
    }
}
} // namespace

// The order here fixes the stored codes, since groupCode takes the position: profit and loss 1,
// asset 2, neutral 3. Inserting or moving an entry would change what codes already in the table
// mean. The same holds for the two lists below.
QStringList expenseGroups() { return {expensetxt::kGroupProfitLoss, expensetxt::kGroupAsset, expensetxt::kGroupNeutral}; }
QStringList expensePeriods() { return {expensetxt::kCalcDaily, expensetxt::kCalcMonthly, expensetxt::kCalcYearly}; }
QStringList paymentKinds()
{
    return {expensetxt::kPayCash, expensetxt::kPayCredit, expensetxt::kPayCheque, expensetxt::kPayRefund};
}
int groupCode(const QString &group) { return positionIn(expenseGroups(), group); }
int periodCode(const QString &period) { return positionIn(expensePeriods(), period); }
// Cash gives 1, credit 2 and cheque 3. A refund stands fourth and is turned into 0, the same code
// an unlisted text gets, so the text in cmbTypePardakht is what tells the two apart.
int paymentCode(const QString &kind)
{
    const int code = positionIn(paymentKinds(), kind);
    return code == 4 ? 0 : code; // a refund to a customer has no code of its own
}

Expenses::Expenses(Session &session) : m_session(session) {}

// Viewing asks for level 3, one below what adding and updating need. Both ends of the range are
// included, so passing the same date twice lists that one day.
ExpenseList Expenses::list(const QString &from, const QString &to) const
{
    m_session.access.require(kExpenseFeature, 3);
    ExpenseList l;
    l.rows = m_session.main().rows(lit(u"SELECT * FROM Res_tblHazineh WHERE txtHazinehDate BETWEEN ? AND ? "
                                     u"ORDER BY txtHazinehDate, IdHazineh"),
                                   storedParams({from, to}));
    // Summed from the rows just fetched rather than by a second query, so the total matches the
    // rows shown.
    for (const QSqlRecord &r : l.rows)
        l.total += r.value(lit(u"txtHazinehCur")).toDouble();
    return l;
}

std::optional<QSqlRecord> Expenses::byId(qint64 id) const
{
    return m_session.main().row(lit(u"SELECT * FROM Res_tblHazineh WHERE IdHazineh = ?"), {id});
}

namespace {
// What an edit writes or follows (its ledger row and voucher): the marker a
// later entry clears on the user's rows is left out, so it refuses nothing.
const QStringList kStampedColumns{
    lit(u"txtHazinehDate"),   lit(u"txtHazinehCur"),    lit(u"txtHazinehDesc"), lit(u"cmbHazinehGroup"), lit(u"CodeGroupH"),
    lit(u"cmbHazinehCalc"),   lit(u"CodeHazinehCalc"),  lit(u"cmbHazinehTaraf"), lit(u"CodeHazinehTaraf"), lit(u"cmbTypePardakht"),
    lit(u"CodeTypePardakht"), lit(u"txtDateAlarm"),     lit(u"cmbDasteBandi"),  lit(u"txtCodeTalar"),    lit(u"txtNameTalar"),
    lit(u"R_ID_Sandoq"),      lit(u"ChkSodorAccSanad"), lit(u"NumberAccSanad")};
// One statement serves stampOf, update and remove, so the versions they compare cover the same
// columns. A newly editable column has to join kStampedColumns, or a change to it by someone else
// would go unnoticed. The list must stay defined above this line, as it is used while this
// constant is initialised.
const QString kStampedExpense = db::stampedRowRead(lit(u"Res_tblHazineh"), kStampedColumns, lit(u"IdHazineh"));
} // namespace

db::Loaded Expenses::stampOf(qint64 id) const { return db::loadedVersion(m_session.main(), kStampedExpense, {id}); }

// Takes the version from a row already read, without another query. The row must contain the
// stamped columns, as the SELECT * in list() provides.
db::Loaded Expenses::listedVersion(const QSqlRecord &listed) { return db::listedVersion(listed, kStampedColumns); }

// Stops at the first rule that fails and returns its text with the field concerned; nullopt means
// the entry may be stored. It leaves the entry untouched, so callers still have to run
// prepareForStore.
std::optional<ExpenseRefusal> Expenses::validate(const ExpenseEntry &e) const
{
    using Field = ExpenseRefusal::Field;
    if (e.date.isEmpty())
        return ExpenseRefusal{expensetxt::kDateMissing, Field::Date};
    const QString date = calendar::storedJalaliDate(e.date);
    if (date.isEmpty())
        return ExpenseRefusal{calendar::badDateRefusal(expensetxt::kLblDate), Field::Date};
    // For "1402/05/10" the first four characters give 1402, which must be the session's fiscal
    // year. The voucher is numbered in that same year, so another year's date would land in the
    // wrong books.
    if (date.left(4).toInt() != fiscalYearOf(m_session)) // the stored form "yyyy/mm/dd" read above
        return ExpenseRefusal{expensetxt::kDateNotInYear, Field::Date};
    double amount = 0;
    // Written as !(amount > 0) so that zero, negative values and NaN are all refused.
    if (checkAmount(e.amountText, &amount) != AmountCheck::Ok || !(amount > 0))
        return ExpenseRefusal{expensetxt::kAmountWrong, Field::Amount};
    // A code read into the box is no expense, nor a withdrawal from the cash box.
    if (const reader::Reading r = reader::stored(amount, cashAmountField(expensetxt::kLblAmount)); !r.ok())
        return ExpenseRefusal{r.refusal, Field::Amount};
    // The alarm is optional: an empty or blank box passes, and only text that cannot be read as a
    // date is refused.
    if (!e.alarmDate.trimmed().isEmpty() && calendar::storedJalaliDate(e.alarmDate).isEmpty())
        return ExpenseRefusal{calendar::badDateRefusal(expensetxt::kLblAlarm), Field::None};
    if (e.group.isEmpty())
        return ExpenseRefusal{expensetxt::kGroupMissing, Field::Group};
    // The same reading typedColumns makes when writing. Done here, a bad code comes back as a
    // refusal before the transaction starts instead of as an exception within it.
    for (const auto &[text, box, column] : {std::tuple{e.partyCodeText, kExpensePartyBox, lit(u"CodeHazinehTaraf")},
                                            std::tuple{e.hallPartyCodeText, kHallPartyCodeBox, lit(u"txtCodeTalar")}})
        if (const reader::CodeReading party = db::columnCode(lit(u"Res_tblHazineh"), column, text, box); !party.ok())
            return ExpenseRefusal{party.refusal, Field::None};
    return std::nullopt;
}

ExpenseResult Expenses::add(const ExpenseEntry &typed) const
{
    const Grant grant = m_session.access.grant(kExpenseAddRight);
    if (const auto refusal = validate(typed))
        throw UserRefusal(refusal->text);
    ExpenseEntry e = typed;
    prepareForStore(e);
    const double amount = parseAmount(e.amountText); // as validated: "1.500.000" is 1500000

    // Whether a voucher is written is known before anything is.
    std::optional<ExpenseVoucherPlan> plan;
    QString voucherRefusal;
    // Planned once, outside the retried work, and its refusal is copied into each attempt's
    // result. With the setting off, plan and message both stay empty and the expense is saved
    // without a word about vouchers.
    if (m_session.settings.flag(app::settings::keys::AutoExpenseVoucher)) {
        const ExpenseVoucherDecision d = planExpenseVoucher(m_session, e.category);
        plan = d.plan;
        voucherRefusal = d.refusal;
    }

    const db::Database &db = m_session.main();
    // Each attempt starts with a new result and a new transaction, so ids or voucher numbers from
    // a failed one cannot reach the caller.
    return retryingOnNumberClash([&] {
        ExpenseResult r;
        r.voucherMessage = voucherRefusal;
        db::Transaction tx(db, grant);
        // The marker names the row this user inserted last.
        db.exec(lit(u"UPDATE Res_tblHazineh SET FindRec = 0 WHERE FindRec = ?"), {m_session.userCode});
        auto columns = typedColumns(e);
        // The links start at 0 because neither the ledger row nor the voucher exists yet; they are
        // filled in below within the same transaction.
        columns += storedValues({{lit(u"CodeUser"), m_session.userCode},
                                 {lit(u"NameSandoq"), m_session.cashBox},
                                 {lit(u"NameUser"), m_session.userName},
                                 {lit(u"FindRec"), m_session.userCode},
                                 {lit(u"ChkSodorAccSanad"), 0},
                                 {lit(u"NumberAccSanad"), 0},
                                 {lit(u"R_ID_Sandoq"), 0}});
        // The expense goes in first because the ledger row needs its id. The ledger row's own id
        // is then written back, so each points to the other.
        r.id = db.insert(lit(u"Res_tblHazineh"), columns, lit(u"IdHazineh"));

        // Credit and cheque expenses leave the cash box as well.
        const qint64 idCur = InsertSandoqRow(db, m_session,
                                             {e.date, e.description, amount, double(db::columnCode(lit(u"Res_tblHazineh"), lit(u"CodeHazinehTaraf"), e.partyCodeText, kExpensePartyBox).orRefuse()),
                                              e.partyName, true, r.id, txt::kSourceHazineh});
        db.exec(lit(u"UPDATE Res_tblHazineh SET R_ID_Sandoq = ? WHERE IdHazineh = ?"), {idCur, r.id});

        if (plan) {
            // Only a UserRefusal is absorbed here. A database error, such as a clash on the
            // voucher number, passes through to retryingOnNumberClash, and the expense is written
            // anew along with the voucher.
            try {
                const IssuedVoucher v = issueExpenseVoucher(db, m_session, *plan, e.date, amount, e.description);
                // Flag and number are set together, since update and voucherNote treat a voucher
                // as present only when both are non-zero.
                db.exec(lit(u"UPDATE Res_tblHazineh SET ChkSodorAccSanad = 1, NumberAccSanad = ? WHERE IdHazineh = ?"),
                        {v.number, r.id});
                r.voucherNumber = v.number;
                r.voucherDate = v.date;
                r.voucherSaved = true;
                r.voucherMessage = voucherSavedText(v.number);
            } catch (const UserRefusal &refused) {
                // The core refused before writing: the expense stands without a voucher.
                r.voucherMessage = expensetxt::kNoVoucherBecause + refused.text();
            }
        }
        tx.commit();
        return r;
    });
}

ExpenseResult Expenses::update(qint64 id, const ExpenseEntry &typed, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kExpenseUpdateRight);
    if (const auto refusal = validate(typed))
        throw UserRefusal(refusal->text);
    ExpenseEntry e = typed;
    prepareForStore(e);
    const double amount = parseAmount(e.amountText); // as validated: "1.500.000" is 1500000
    const db::Database &db = m_session.main();
    ExpenseResult r;
    r.id = id;
    db::inTransaction(db, grant, [&] {
        // Locked before the row is read, so it cannot change between the read, the version check
        // and the write.
        db::lockTable(db, lit(u"Res_tblHazineh"));
        const auto stored = byId(id);
        if (!stored)
            throw UserRefusal(expensetxt::kExpenseGone);
        // Has to run before the update below, which itself changes the stamped columns.
        db::refuseIfChanged(db, loaded, kStampedExpense, {id});
        db.update(lit(u"Res_tblHazineh"), typedColumns(e), lit(u"IdHazineh = ?"), {id});
        // The withdrawal is the expense's own ledger row: it follows every edit.
        UpdateSandoqMovement(db, stored->value(lit(u"R_ID_Sandoq")).toLongLong(),
                             {e.date, e.description, amount, double(db::columnCode(lit(u"Res_tblHazineh"), lit(u"CodeHazinehTaraf"), e.partyCodeText, kExpensePartyBox).orRefuse()), e.partyName, true, id,
                              txt::kSourceHazineh});
        const int voucher = stored->value(lit(u"NumberAccSanad")).toInt();
        // `stored` was read before the update, so it still holds the old amount and description.
        // If only the date or the party changed, this is false and the voucher is left alone.
        const bool voucherChanges = stored->value(lit(u"txtHazinehCur")).toDouble() != amount ||
                                    stored->value(lit(u"txtHazinehDesc")).toString() != e.description;
        // Unlike in add, a refusal is not caught: it leaves the transaction's work as an
        // exception, for example when the voucher is open in an editor. Catching it here would
        // commit an expense that differs from its voucher.
        if (stored->value(lit(u"ChkSodorAccSanad")).toInt() != 0 && voucher != 0 && voucherChanges)
            r.note = followExpenseEdit(db, m_session, voucher, amount, e.description);
    });
    return r;
}

ExpenseResult Expenses::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kExpenseRemoveRight);
    const db::Database &db = m_session.main();
    ExpenseResult r;
    r.id = id;
    db::inTransaction(db, grant, [&] {
        db::lockTable(db, lit(u"Res_tblHazineh"));
        const auto stored = byId(id);
        if (!stored)
            throw UserRefusal(expensetxt::kExpenseGone);
        db::refuseIfChanged(db, loaded, kStampedExpense, {id});
        // The ledger row is found through the link in the expense row read above, and both go in
        // one transaction, so no withdrawal stays behind without its expense.
        DeleteSandoqRow(db, stored->value(lit(u"R_ID_Sandoq")).toLongLong());
        db.exec(lit(u"DELETE FROM Res_tblHazineh WHERE IdHazineh = ?"), {id});
        // The voucher itself is not deleted. The note telling the user so is built from the copy
        // read before the DELETE.
        r.note = voucherNote(*stored, expensetxt::kVoucherStaysOnDelete);
    });
    return r;
}

// A party whose FlagRaked is not 0 gives nullopt, just like an unknown id, so callers cannot tell
// the two apart.
std::optional<QString> activePartyName(const Session &session, qint64 id)
{
    const auto r = session.main().row(
        lit(u"SELECT FlagAshkhas, CompanyName, LastName, FirstName FROM Res_Company WHERE IdCompany = ? AND FlagRaked = 0"), {id});
    if (!r)
        return std::nullopt;
    // FlagAshkhas 0 selects the company name. Any other value joins the last and first names, in
    // that order, with a space. The indexes follow the column order of the SELECT.
    if (r->value(0).toInt() == 0)
        return r->value(1).toString();
    return r->value(2).toString() + QLatin1Char(' ') + r->value(3).toString();
}

std::optional<QString> customerName(const Session &session, qint64 subscription)
{
    // The lookup takes the code as a double, which represents whole numbers exactly up to 2^53.
    const auto c = customers::customerByCode(session.main(), double(subscription));
    if (!c)
        return std::nullopt;
    return c->lastName;
}

} // namespace tarvelo::cash
