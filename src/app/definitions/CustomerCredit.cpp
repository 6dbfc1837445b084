/*
 * Keeps customers' deposits by fiscal year, works out balances, carries them into the next year
 * and settles a customer's unpaid orders. Deposit writes and the carry-over take a grant, open a
 * transaction, lock the credit tables and then refuse a year that was already carried. A row with
 * the receipt number kCarriedReceipt is both the money brought forward and the mark that closes
 * the year before it, so ordinary deposits may not use that number. Settling locks the orders
 * instead, compares what the user was shown with what is stored now, and passes each order to a
 * function registered through setUnpaidOrderSettler.
 */
#include "app/definitions/CustomerCredit.h"
#include "common/db/WholeNumbers.h"
#include "app/definitions/DefinitionTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/db/YearRegister.h"
#include "common/db/DbTexts.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "customers/core/reader/CustomerByCode.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tarvelo::app::definitions {

namespace {

// A typed number as the amount reader reads it, a leading minus allowed
// where `signedOk`; nothing when it is none, or not whole where `whole`.
std::optional<double> typedNumber(const QString &text, bool signedOk, bool whole)
{
    QString digits = text.trimmed();
    // The sign is taken off before reading and put back at the end, so "-250" is read as 250 and
    // returned as -250. Without signedOk the minus stays in the text for checkAmount to judge.
    const bool negative = signedOk && digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits = digits.mid(1);
    double value = 0;
    if (checkAmount(digits, &value) != AmountCheck::Ok)
        return std::nullopt;
    // 12.5 differs from its floor of 12 and is refused where a whole number is needed; 12.0 passes
    // as 12.
    if (whole && value != std::floor(value))
        return std::nullopt;
    return negative ? -value : value;
}

// A deposit changes what a customer may spend: the customer register's save
// level, for every screen that records deposits, and for the carry-over.
const WriteRight kDepositWrite{"app.CustomerCredit.deposit", CustomerCredit::kFeature, CustomerCredit::kWriteLevel,
                               AccessLevels::defaultRefusal()};
const WriteRight kDepositRemove{"app.CustomerCredit.removeDeposit", CustomerCredit::kFeature, CustomerCredit::kWriteLevel,
                                AccessLevels::defaultRefusal()};
const WriteRight kCreditCarryOver{"app.CustomerCredit.carryOver", CustomerCredit::kFeature, CustomerCredit::kWriteLevel,
                                  AccessLevels::defaultRefusal()};

// A static inside the function is built on first use, so a settler can be registered during
// program start whatever the order of initialisation. Until then the slot is empty and settle
// refuses.
UnpaidOrderSettler &unpaidOrderSettlerSlot()
{
    static UnpaidOrderSettler settler;
    return settler;
}

} // namespace

// There is one slot for the whole process: a later call replaces the earlier settler, and an empty
// function takes it away.
void setUnpaidOrderSettler(UnpaidOrderSettler settler) { unpaidOrderSettlerSlot() = std::move(settler); }

DepositTexts definitionDepositTexts()
{
    return {text::kNeedSubscriber, text::kUnknownSubscriber, text::kNeedDepositDate, text::kNeedAmount, text::kLabelSubscriber};
}

reader::Field CustomerCredit::depositField()
{
    reader::Field f = figures::field(figures::Kind::Receipt, text::kLabelDeposit, false);
    // Goes with writeDeposit, which reads the amount with a minus allowed and then checks it
    // against this field.
    f.negative = true;
    return f;
}

bool CustomerCredit::yearCarried(const db::Database &db, int year)
{
    // The mark lies in the following year: 1402 counts as carried once 1403 holds a row with the
    // carried receipt number. One such row of any customer closes the year for all customers.
    return db.row(QStringLiteral("SELECT IDVariz FROM Res_tblEtebar WHERE CodeVariz = ? AND SaleMali = ? LIMIT 1"),
                  {kCarriedReceipt, year + 1})
        .has_value();
}

void CustomerCredit::lockCreditTables(const db::Database &db)
{
    // Keep this order. Transactions that take both locks in the same order cannot each hold one
    // table while waiting for the other.
    db::lockTable(db, QStringLiteral("Res_tblEtebar"));
    db::lockTable(db, QStringLiteral("Res_tblEtebarKasr"));
}

// Here `by` is the amount about to leave the customer's deposits of that year. The call throws
// when what is left unspent would not cover it, and changes nothing itself. Callers hold the
// credit locks, so the sums cannot move under them through this class.
void CustomerCredit::refuseCarriedSpent(const db::Database &db, qint64 customer, int year, double by)
{
    // An amount that stays the same or grows takes nothing away, so no spending has to be looked
    // up.
    if (by <= 0)
        return;
    // What the year's deposits give the customer to spend, less what was
    // spent of them: by his withdrawals, and by the orders that take his
    // credit where the order screens judge orders by it.
    const double deposits =
        db.scalar(QStringLiteral("SELECT COALESCE(SUM(CurVariz), 0) FROM Res_tblEtebar WHERE R_CodeMoshtari = ? AND SaleMali = ?"), {customer, year})
            .toDouble();
    const double drawn =
        db.scalar(QStringLiteral("SELECT COALESCE(SUM(CurKasr), 0) FROM Res_tblEtebarKasr WHERE R_CodeMoshtari = ? AND SaleMali = ?"), {customer, year})
            .toDouble();
    double left = deposits - drawn;
    // MAX over an empty settings table gives null, which reads as 0, so the control then counts as
    // off.
    const bool creditControl = db.scalar(QStringLiteral("SELECT MAX(chk16) FROM Res_tblSetSoft")).toInt() != 0;
    const auto holder = customers::customerByCode(db, double(customer));
    if (creditControl && holder && holder->contractPrices) {
        const double received =
            db.scalar(QStringLiteral("SELECT COALESCE(SUM(CurDaryafti), 0) FROM Res_tblSefaresh WHERE CodeMoshtari = ? AND SaleMali = ?"),
                      {customer, year})
                .toDouble();
        // The smaller remainder decides. With deposits of 500, withdrawals of 200 and 350 received
        // on orders, the two remainders are 300 and 150, so 150 is left. Taking away 150 passes;
        // taking away 200 is refused.
        left = std::min(left, deposits - received);
    }
    // Reaching exactly 0 is allowed. The message never names less than 0, even when the customer
    // has already spent more than the deposits.
    if (left - by < 0)
        throw UserRefusal(text::kCarriedSpent.arg(year).arg(formatAmount(std::max(0.0, left))));
}

// The lock comes before the question. Asked the other way round, a carry-over at another
// workstation could finish between the answer and the write, and the deposit would land in a
// closed year.
void CustomerCredit::lockOpenYear(const db::Database &db, int year)
{
    lockCreditTables(db);
    if (yearCarried(db, year))
        throw UserRefusal(text::kYearCarried.arg(year));
}

Grant CustomerCredit::grant(const WriteRight &right) const
{
    // Without the user's levels nothing is allowed, as for a user without rights.
    static const AccessLevels none;
    return (m_access ? *m_access : none).grant(right);
}

std::optional<CustomerName> CustomerCredit::customer(qint64 number) const
{
    // A double holds whole numbers exactly up to 2^53, about 9.0e15, so a customer number of
    // fifteen digits survives the cast.
    const auto c = customers::customerByCode(m_db, double(number));
    if (!c)
        return std::nullopt;
    return CustomerName{c->firstName, c->lastName};
}

QVector<QSqlRecord> CustomerCredit::deposits(qint64 customer, int year) const
{
    // Reads the same columns as kDepositRow, in the same order. A row of this list can become a
    // version through listedDepositVersion and later be checked against kDepositRow, so change the
    // two together.
    return m_db.rows(QStringLiteral("SELECT IDVariz, R_CodeMoshtari, CodeVariz, DateVariz, CurVariz, SaleMali FROM Res_tblEtebar "
                                    "WHERE R_CodeMoshtari = ? AND SaleMali = ? ORDER BY DateVariz, IDVariz"),
                     {customer, year});
}

namespace {
// Used to read one deposit, to stamp it and to check it for changes. It covers the five columns
// that writeDeposit writes, so a change to one of them can be noticed.
const QString kDepositRow = QStringLiteral(
    "SELECT IDVariz, R_CodeMoshtari, CodeVariz, DateVariz, CurVariz, SaleMali FROM Res_tblEtebar WHERE IDVariz = ?");
} // namespace

std::optional<QSqlRecord> CustomerCredit::deposit(qint64 id) const { return m_db.row(kDepositRow, {id}); }

db::Loaded CustomerCredit::depositStamp(qint64 id) const { return db::loadedVersion(m_db, kDepositRow, {id}); }

db::Loaded CustomerCredit::listedDepositVersion(const QSqlRecord &listed) { return db::listedVersion(listed); }

qint64 CustomerCredit::insertDeposit(const QString &customer, const QString &receipt, const QString &date,
                                     const QString &amount, int year, const DepositTexts &texts) const
{
    // The null version is what makes writeDeposit insert; the id 0 is not looked at on that path.
    return writeDeposit(0, nullptr, customer, receipt, date, amount, year, texts);
}

void CustomerCredit::updateDeposit(qint64 id, const db::Loaded &loaded, const QString &customer, const QString &receipt,
                                   const QString &date, const QString &amount, int year, const DepositTexts &texts) const
{
    writeDeposit(id, &loaded, customer, receipt, date, amount, year, texts);
}

// Serves both insert and update, told apart by `loaded`. What can be judged from the typed text is
// checked before the transaction, so a typing mistake holds no lock; what depends on stored rows
// is checked inside it. Returns the row's id in both cases.
qint64 CustomerCredit::writeDeposit(qint64 id, const db::Loaded *loaded, const QString &customer, const QString &receipt,
                                    const QString &date, const QString &amount, int year, const DepositTexts &texts) const
{
    const Grant leave = grant(kDepositWrite);
    if (customer.trimmed().isEmpty())
        throw UserRefusal(texts.needCustomer);
    if (date.trimmed().isEmpty())
        throw UserRefusal(texts.needDate);
    if (amount.trimmed().isEmpty())
        throw UserRefusal(texts.needAmount);
    // Digits past what the deposit's column holds of a customer's number (the
    // register's own fifteen digits: a card's, a reader's) are refused as the box refuses them.
    if (const reader::CodeReading held = db::columnCode(QStringLiteral("Res_tblEtebar"), QStringLiteral("R_CodeMoshtari"), customer, texts.customerBox);
        !held.ok() && reader::code(customer, QString()).ok())
        throw UserRefusal(held.refusal);
    // Zero, a fraction and a number above the register's largest all get the same answer as a
    // customer who does not exist. The upper limit also keeps the later cast to qint64 within
    // range.
    const auto code = typedNumber(customer, false, true);
    if (!code || *code <= 0 || *code > double(customers::kLargestCustomerNumber))
        throw UserRefusal(texts.unknownCustomer);
    const QString day = calendar::storedJalaliDate(date);
    if (day.isEmpty())
        throw UserRefusal(calendar::badDateRefusal(text::kLabelReceiptDate));
    const auto cur = typedNumber(amount, true, false);
    if (!cur)
        throw UserRefusal(text::kBadDepositAmount);
    // A typed 0 is answered like an empty box. A negative amount is let through to the field
    // check.
    if (*cur == 0)
        throw UserRefusal(texts.needAmount);
    // A code read into the box is no deposit.
    reader::stored(*cur, depositField()).orRefuse();
    // The receipt's number, as its column holds it.
    const auto receiptNo = receipt.trimmed().isEmpty() ? std::optional<double>(0) : typedNumber(receipt, false, true);
    // An empty receipt box has become 0 by now. The upper limit comes from the column itself, so a
    // number it cannot hold is refused here with a clear text instead of failing in the database.
    if (!receiptNo || *receiptNo > double(db::wholeRange(QStringLiteral("Res_tblEtebar"), QStringLiteral("CodeVariz")).most))
        throw UserRefusal(text::kBadReceiptNo);
    // 9999 marks a carried balance: no deposit takes it, a carried row keeps it (below).
    if (*receiptNo == kCarriedReceipt && !loaded)
        throw UserRefusal(text::kReceiptReserved);
    const db::ColumnValues values = {{QStringLiteral("R_CodeMoshtari"), qint64(*code)},
                                     {QStringLiteral("CodeVariz"), qint64(*receiptNo)},
                                     {QStringLiteral("DateVariz"), day},
                                     {QStringLiteral("CurVariz"), *cur},
                                     {QStringLiteral("SaleMali"), year}};
    return db::inTransaction(m_db, leave, [&] {
        db::requireRegisteredYear(m_db, m_years, year);
        lockOpenYear(m_db, year);
        // Read under the credit tables' lock, which the register's delete takes too.
        if (!this->customer(qint64(*code)))
            throw UserRefusal(texts.unknownCustomer);
        if (!loaded)
            return m_db.insert(QStringLiteral("Res_tblEtebar"), values, QStringLiteral("IDVariz"));
        // An edit moves money out of the row's own year as well.
        const auto old = m_db.row(kDepositRow, {id});
        if (!old)
            throw UserRefusal(text::kDepositGone);
        // Moving a deposit from 1402 to 1403 changes the totals of both years, so neither may have
        // been carried. The new year was checked above; this checks the old one.
        const int oldYear = old->value(QStringLiteral("SaleMali")).toInt();
        lockOpenYear(m_db, oldYear);
        // Compared after the locks are taken, so no other deposit write through this class can
        // come between the check and the update.
        db::refuseIfChanged(m_db, *loaded, kDepositRow, {id});
        const bool carried = old->value(QStringLiteral("CodeVariz")).toLongLong() == kCarriedReceipt;
        // Refuses both directions: a carried row that would lose its number, and an ordinary row
        // that would take it. Either would falsify what yearCarried finds.
        if (carried != (*receiptNo == kCarriedReceipt))
            throw UserRefusal(carried ? text::kCarriedReceiptKept : text::kReceiptReserved);
        if (carried) {
            const qint64 was = old->value(QStringLiteral("R_CodeMoshtari")).toLongLong();
            // What stays with the same customer in the same year counts as not taken away.
            // Lowering a carried 500 to 350 asks for 150, and moving it to another customer or
            // year asks for the full 500. Raising it to 600 asks for -100, which passes at once.
            const double stays = was == qint64(*code) && oldYear == year ? *cur : 0;
            refuseCarriedSpent(m_db, was, oldYear, old->value(QStringLiteral("CurVariz")).toDouble() - stays);
        }
        m_db.update(QStringLiteral("Res_tblEtebar"), values, QStringLiteral("IDVariz = ?"), {id});
        return id;
    });
}

void CustomerCredit::removeDeposit(qint64 id, const db::Loaded &loaded) const
{
    const Grant leave = grant(kDepositRemove);
    if (id == 0)
        return;
    db::inTransaction(m_db, leave, [&] {
        // This first read only finds out which year to lock and check. It happens before the lock,
        // so its result is not used for the amount.
        const auto row = m_db.row(QStringLiteral("SELECT SaleMali FROM Res_tblEtebar WHERE IDVariz = ?"), {id});
        if (!row)
            return; // deleted already
        lockOpenYear(m_db, row->value(0).toInt());
        db::refuseIfChanged(m_db, loaded, kDepositRow, {id});
        // Read again under the lock: the row as it is deleted.
        const QSqlRecord now = *m_db.row(kDepositRow, {id});
        // Deleting takes the whole carried amount away, so all of it must still be unspent.
        if (now.value(QStringLiteral("CodeVariz")).toLongLong() == kCarriedReceipt)
            refuseCarriedSpent(m_db, now.value(QStringLiteral("R_CodeMoshtari")).toLongLong(), now.value(QStringLiteral("SaleMali")).toInt(),
                               now.value(QStringLiteral("CurVariz")).toDouble());
        // When this was the last carried row of its year, yearCarried no longer finds a mark, and
        // the year before takes deposits and can be carried again.
        m_db.exec(QStringLiteral("DELETE FROM Res_tblEtebar WHERE IDVariz = ?"), {id});
    });
}

QVector<CreditBalance> CustomerCredit::balances(int year) const
{
    QVector<CreditBalance> out;
    // Only customers with a deposit in the year appear, and the join leaves out deposits whose
    // customer number is not in the register. carryOver writes exactly the rows returned here.
    const auto rows = m_db.rows(QStringLiteral("SELECT e.R_CodeMoshtari, m.FirstName, m.LastName, SUM(e.CurVariz), m.IdMoshtari "
                                               "FROM Res_tblEtebar e JOIN Res_tblMoshtari m ON m.NumberEshterak = e.R_CodeMoshtari "
                                               "WHERE e.SaleMali = ? "
                                               "GROUP BY e.R_CodeMoshtari, m.FirstName, m.LastName, m.IdMoshtari ORDER BY e.R_CodeMoshtari"),
                                {year});
    for (const QSqlRecord &r : rows) {
        CreditBalance b;
        b.code = r.value(0).toLongLong();
        b.firstName = r.value(1).toString();
        b.lastName = r.value(2).toString();
        b.deposits = r.value(3).toDouble();
        b.idMoshtari = r.value(4).toLongLong();
        // Asked separately for each customer, because joining the orders into the grouped query
        // would repeat the deposits: two deposits of 100 beside three orders would add up to 600
        // instead of 200.
        const double received =
            m_db.scalar(QStringLiteral("SELECT COALESCE(SUM(CurDaryafti), 0) FROM Res_tblSefaresh WHERE CodeMoshtari = ? AND SaleMali = ?"),
                        {b.code, year})
                .toDouble();
        // May fall below zero: deposits of 800 against 1000 received give -200, and carryOver
        // takes the figure over as it is.
        b.remaining = b.deposits - received;
        out << b;
    }
    return out;
}

int CustomerCredit::carryOver(int year) const
{
    const Grant leave = grant(kCreditCarryOver);
    const int next = year + 1;
    return db::inTransaction(m_db, leave, [&] {
        // The year carried into must be one of the register's. Then both
        // credit tables, so a second workstation's carry-over, deposit or
        // withdrawal waits and then sees the marker rows.
        db::requireRegisteredYear(m_db, m_years, next);
        lockCreditTables(m_db);
        if (yearCarried(m_db, year))
            throw UserRefusal(text::kCarryDone);
        // The carried rows are dated the first day of the new year: carrying 1402 writes
        // 1403/01/01.
        const QString date = QString::number(next) + QStringLiteral("/01/01");
        const QVector<CreditBalance> all = balances(year);
        // Without a balance no row would be written, so the year would stay unmarked although the
        // carry-over was reported as done.
        if (all.isEmpty())
            throw UserRefusal(text::kCarryNothing);
        // A balance of 0 gets its row too, so the year is marked as carried even when nobody has
        // money left.
        for (const CreditBalance &b : all)
            m_db.insert(QStringLiteral("Res_tblEtebar"),
                        {{QStringLiteral("R_CodeMoshtari"), b.code},
                         {QStringLiteral("CodeVariz"), kCarriedReceipt},
                         {QStringLiteral("DateVariz"), date},
                         {QStringLiteral("CurVariz"), b.remaining},
                         {QStringLiteral("SaleMali"), next}});
        return int(all.size());
    });
}

QVector<ShownOrder> CustomerAccount::unpaid(qint64 code) const
{
    // What the view shows of an order or its settlement decides by; a
    // marker other saves rewrite (FindRec) is no change of it.
    const QVector<QSqlRecord> headers =
        m_db.rows(QStringLiteral("SELECT IdSefaresh, NumberSefaresh, DateSefaresh, CodeMoshtari, CurTotal, CurDaryafti, CurEtebari, CurBaghi, "
                                 "ChkTasvieh FROM Res_tblSefaresh WHERE CodeMoshtari = ? AND CurDaryafti = 0 ORDER BY IdSefaresh"),
                  {code});
    // Stays parallel to `headers`, one entry for each row in the same order. The version loop at
    // the end relies on this when it pairs headers[i] with out[i].
    QVector<ShownOrder> out;
    // Maps an order's id to its position in `out`. A position stays right while the vector grows,
    // where a pointer to an element could be left dangling.
    QHash<qint64, int> at;
    for (const QSqlRecord &r : headers) {
        ShownOrder o;
        o.id = r.value(QStringLiteral("IdSefaresh")).toLongLong();
        o.number = r.value(QStringLiteral("NumberSefaresh")).toLongLong();
        o.left = r.value(QStringLiteral("CurBaghi")).toDouble();
        at.insert(o.id, int(out.size()));
        out.push_back(o);
    }
    // One query fetches the lines of all the orders. A line whose order is not among the headers
    // is dropped, which can happen when an order arrives between the two reads. The fixed sort
    // order matters, since the lines go into the version in the order they are read.
    for (const QSqlRecord &l : m_db.rows(QStringLiteral("SELECT s.* FROM Res_tblSefareshSub s JOIN Res_tblSefaresh h ON h.IdSefaresh = s.R_Sefaresh "
                                                        "WHERE h.CodeMoshtari = ? AND h.CurDaryafti = 0 ORDER BY s.R_Sefaresh, s.IdSefareshSub"),
                                         {code}))
        if (const auto i = at.constFind(l.value(QStringLiteral("R_Sefaresh")).toLongLong()); i != at.constEnd())
            out[*i].lines.push_back(l);
    // Each order's version: its header and its lines, as read here.
    for (int i = 0; i < out.size(); ++i)
        out[i].version = db::Loaded(db::rowStamp(QVector<QVector<QSqlRecord>>{{headers[i]}, out[i].lines}));
    return out;
}

// Settles all the orders shown or refuses them together, and returns how many the settler reported
// as settled.
int CustomerAccount::settle(std::optional<qint64> code, const QVector<ShownOrder> &shown) const
{
    const Grant leave = openWrite(OpenWrite::CustomerAccount);
    if (!code || *code <= 0)
        throw UserRefusal(text::kLabelCustomerCode + QStringLiteral(" را تعيين نماييد"));
    // Fetched and tested before the transaction, so a missing settler is reported without locking
    // the orders.
    const UnpaidOrderSettler settleOrder = unpaidOrderSettlerSlot();
    if (!settleOrder)
        throw UserRefusal(text::kNoOrderSettler);
    return db::inTransaction(m_db, leave, [&] {
        // Order saves take this lock too: what is read below holds until commit.
        db::lockTable(m_db, QStringLiteral("Res_tblSefaresh"));
        if (shown.isEmpty())
            throw UserRefusal(text::kAccountChanged);
        // The account as it stands, read as the view read it: every order
        // shown must be there as shown, and none besides.
        const QVector<ShownOrder> now = unpaid(*code);
        QStringList changed;
        // An order counts as changed when it is gone, when it was shown without a version, or when
        // its version differs now.
        for (const ShownOrder &o : shown) {
            const auto same = std::find_if(now.begin(), now.end(), [&](const ShownOrder &n) { return n.id == o.id; });
            if (same == now.end() || !o.version || same->version != o.version)
                changed << QString::number(o.number);
        }
        // The opposite direction finds orders that were not shown. With 11 and 12 shown and 12 and
        // 13 stored, the first loop reports 11 and this one 13.
        for (const ShownOrder &n : now)
            if (std::none_of(shown.begin(), shown.end(), [&](const ShownOrder &o) { return o.id == n.id; }))
                changed << QString::number(n.number);
        // One difference is enough to refuse everything, and the message lists the order numbers
        // so the user knows what to look at again.
        if (!changed.isEmpty())
            throw UserRefusal(db::texts::changedElsewhereRows(changed));
        int settled = 0;
        // A settler that returns false is only left out of the count and the loop goes on: three
        // orders with one false give 2.
        for (const ShownOrder &o : shown)
            settled += settleOrder(m_db, o.id, *code) ? 1 : 0;
        return settled;
    });
}

} // namespace tarvelo::app::definitions
