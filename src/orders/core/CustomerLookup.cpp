#include "orders/core/CustomerLookup.h"

#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/db/AppliedRows.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/OrderTexts.h"
#include "customers/core/reader/CustomerByCode.h"
#include "customers/core/reader/DebitCreditVersion.h"

#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace tarvelo::orders {

namespace texts {
namespace {
// "a debt of 90,000 rials" / "a credit of 90,000 rials".
QString entryNamed(int kind, double amount)
{
    return (kind == 2 ? QStringLiteral("بستانكاري ") : QStringLiteral("بدهي ")) + formatAmount(amount) + QStringLiteral(" ريالي اين مشتري");
}
// A function, not a constant: the walk's tables name these texts while the
// program's constants are still being made.
QString shownAgain() { return QStringLiteral("؛ مشتري و مبالغ فاكتور دوباره نمايش داده شد، پس از بررسي دوباره ثبت نماييد"); }
} // namespace

QString entryPaidElsewhere(int kind, double amount)
{
    return entryNamed(kind, amount) + QStringLiteral(" در فاكتور ديگري تسويه شده است") + shownAgain();
}

QString entryChangedElsewhere(int kind, double amount)
{
    return entryNamed(kind, amount) + QStringLiteral(" در ايستگاه ديگري تغيير كرده يا حذف شده است") + shownAgain();
}

namespace {
QString boxOf(bool inDiscount) { return inDiscount ? kCapDiscount : kCapOther.trimmed(); }
} // namespace

QString entryNotCarried(int kind, double amount, bool inDiscount)
{
    return entryNamed(kind, amount) + QStringLiteral(" به تمامي در «") + boxOf(inDiscount)
           + QStringLiteral("» اين فاكتور نيامده است؛ فاكتور ثبت نشد");
}

QString entryOffByPercent(int kind, double amount, bool inDiscount)
{
    return entryNamed(kind, amount) + QStringLiteral(" با «") + (inDiscount ? kCapDiscountPercent : kCapOtherPercent)
           + QStringLiteral("» از فاكتور برداشته شد و براي فاكتور بعدي باز ماند");
}

QString entryOffBoxBelow(int kind, double amount, bool inDiscount)
{
    return entryNamed(kind, amount) + QStringLiteral(" در «") + boxOf(inDiscount)
           + QStringLiteral("» نماند و از فاكتور برداشته شد؛ براي فاكتور بعدي باز ماند");
}

QString entryReopened(int kind, double amount)
{
    return entryNamed(kind, amount) + QStringLiteral(" ديگر در اين فاكتور نيست و براي فاكتور بعدي مشتري باز شد");
}

QString creditShort(qint64 number, double receiving, double left)
{
    const QString invoice = number > 0 ? QStringLiteral("فاكتور شماره ") + QString::number(number) : QStringLiteral("اين فاكتور");
    return QStringLiteral("اعتبار باقيمانده مشتري براي دريافت ") + invoice + QStringLiteral(" كافي نيست: دريافت ") + formatAmount(receiving)
           + QStringLiteral(" ريال، اعتبار باقيمانده ") + formatAmount(left) + QStringLiteral(" ريال، كسري ")
           + formatAmount(receiving - left) + QStringLiteral(" ريال");
}

QString entryWaitsForOrder(int kind, double amount)
{
    return entryNamed(kind, amount) + QStringLiteral(" از مبلغ مشمول تخفيف بيشتر است و تا رسيدن مبلغ فاكتور به آن كسر نمي شود");
}
} // namespace texts

namespace {
const QString kEntries = lit(u"Res_tblBedBes");
const QString kCredits = lit(u"Res_tblEtebar");

// An entry of a read that returns IDBedBes, the version's columns and NumberFP.
OpenEntry entryOf(const QSqlRecord &r)
{
    const bool settled = r.value(lit(u"chkPardakhtShod")).toInt() != 0;
    return OpenEntry{r.value(0).toLongLong(), r.value(lit(u"OptNoe")).toInt(), r.value(lit(u"txtCurFactor")).toDouble(),
                     customers::entryVersion(r), settled ? r.value(lit(u"NumberFP")).toLongLong() : 0};
}

// One entry as it is stored now, with the order that carries it.
const QString &entryNowRead()
{
    static const QString read = lit(u"SELECT IDBedBes, ") + customers::entryVersionColumns().join(lit(u", "))
                                + lit(u", NumberFP FROM Res_tblBedBes WHERE IDBedBes = ?");
    return read;
}

const QString &carriedRead()
{
    static const QString read = lit(u"SELECT IDBedBes, ") + customers::entryVersionColumns().join(lit(u", "))
                                + lit(u", NumberFP FROM Res_tblBedBes WHERE NumberFP = ? AND chkPardakhtShod <> 0 ORDER BY IDBedBes");
    return read;
}

// Of the entries an order carried, those its figures still carry whole;
// another customer's carry none.
QVector<OpenEntry> stillCarried(const QVector<QSqlRecord> &carried, qint64 code, const CarryingFigures &figures)
{
    QVector<OpenEntry> his;
    for (const QSqlRecord &r : carried)
        if (qint64(r.value(lit(u"txtR_CodeMoshtari")).toDouble()) == code)
            his << entryOf(r);
    return carriedWhole(his, figures);
}

} // namespace

std::optional<FoundCustomer> CustomerLookup::find(qint64 code, const QString &orderDate, OnceADayScope scope,
                                                  qint64 exceptOrderId) const
{
    const db::Database &main = m_session.main();
    const auto read = customers::versionedCustomerByCode(main, double(code));
    if (!read)
        return std::nullopt;
    const customers::CustomerByCode *row = &read->customer;
    FoundCustomer c;
    c.version = read->version;
    c.code = code;
    c.name = row->lastName;
    const QString &address = row->address;
    if (!address.isEmpty())
        c.address = m_session.settings.flag(lit(u"opt03")) ? address : address + texts::kPhoneLabel + row->phone;
    c.deliveryCharge = row->deliveryCharge;
    c.mobile = row->mobile;
    c.ownPrice = row->contractPrices;
    c.bookAccount = row->onAccount;
    c.takafol = row->takafol;
    const bool checkCredit = m_session.settings.flag(lit(u"chk16"));
    c.boughtToday = boughtToday(main, checkCredit, scope, row->cardHolder, code, orderDate, exceptOrderId);
    if (checkCredit && c.ownPrice) {
        c.creditLeft = creditLeft(main, code, m_session.fiscalYear.toInt());
        c.credit = creditVersion(code, m_session.fiscalYear.toInt(), c.creditLeft);
    }
    // Each entry with its version from this read: what the screen applies is
    // what the save settles. The edited order's own entries of this
    // customer are his for it again, as the order's load read them.
    static const QString entries = lit(u"SELECT IDBedBes, ") + customers::entryVersionColumns().join(lit(u", "))
                                   + lit(u", NumberFP FROM Res_tblBedBes WHERE txtR_CodeMoshtari = ? AND OptNoe IN (1, 2) "
                                         u"AND (chkPardakhtShod = 0 OR (? > 0 AND NumberFP = ? AND chkPardakhtShod <> 0)) "
                                         u"ORDER BY IDBedBes");
    for (const QSqlRecord &r : main.rows(entries, {code, exceptOrderId, exceptOrderId}))
        c.openEntries << entryOf(r);
    return c;
}

double CustomerLookup::creditLeft(const db::Database &main, qint64 code, int year, qint64 exceptOrderId)
{
    // Once the year's balances were carried into the next year (its 9999
    // rows), that money is spent from there: the old year pays nothing more
    // from credit.
    if (main.scalar(lit(u"SELECT CASE WHEN EXISTS (SELECT 1 FROM Res_tblEtebar WHERE CodeVariz = 9999 AND SaleMali = ?) "
                         u"THEN 1 ELSE 0 END"),
                    {year + 1})
            .toInt()
        != 0)
        return 0;
    const double deposits =
        main.scalar(lit(u"SELECT SUM(CurVariz) FROM Res_tblEtebar WHERE R_CodeMoshtari = ? AND SaleMali = ?"), {code, year}).toDouble();
    // "+SaleMali" keeps the year's index out of the plan: the customer's index
    // narrows to that customer's orders, the year's would read the whole year.
    const double received = main.scalar(lit(u"SELECT SUM(CurDaryafti) FROM Res_tblSefaresh "
                                             u"WHERE +SaleMali = ? AND CodeMoshtari = ? AND IdSefaresh <> ?"),
                                        {year, code, exceptOrderId})
                                .toDouble();
    return deposits - received;
}

void CustomerLookup::refuseBeyondCredit(const db::Database &main, bool creditControl, qint64 code, int year, qint64 orderId,
                                        double was, double cashAfter, qint64 number)
{
    // Whole rials: a part of one is no receipt.
    if (!creditControl || cashAfter - was < 0.5)
        return;
    const auto holder = customers::customerByCode(main, double(code));
    if (holder && holder->contractPrices)
        refuseBeyondCreditLeft(main, code, year, orderId, was, cashAfter, number);
}

void CustomerLookup::refuseBeyondCreditLeft(const db::Database &main, qint64 code, int year, qint64 orderId, double was,
                                            double cashAfter, qint64 number)
{
    if (cashAfter - was < 0.5)
        return;
    // The credit tables as a carry-over, a deposit or an order's save leaves
    // them: one running meanwhile waits, and what is read below holds.
    db::lockTable(main, kCredits);
    const double left = std::max(0.0, creditLeft(main, code, year, orderId) - was);
    const double receiving = cashAfter - was;
    if (receiving - left >= 0.5)
        throw UserRefusal(texts::creditShort(number, receiving, left));
}

void CustomerLookup::refuseBeyondCredit(const db::Database &main, bool creditControl, qint64 orderId, double cashAfter)
{
    if (!creditControl)
        return;
    const auto row =
        main.row(lit(u"SELECT CodeMoshtari, SaleMali, CurDaryafti, NumberSefaresh FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {orderId});
    if (!row)
        return;
    refuseBeyondCredit(main, creditControl, qint64(row->value(0).toDouble()), row->value(1).toInt(), orderId, row->value(2).toDouble(),
                       cashAfter, row->value(3).toLongLong());
}

db::Loaded CustomerLookup::creditVersion(qint64 code, int year, double creditLeft)
{
    return db::valuesVersion({code, year, creditLeft});
}

bool CustomerLookup::hasOrderOn(const db::Database &main, qint64 code, const QString &date, qint64 exceptOrderId)
{
    // EXISTS stops at the first order; the customer-and-date index finds it.
    return main.scalar(lit(u"SELECT CASE WHEN EXISTS (SELECT 1 FROM Res_tblSefaresh "
                            u"WHERE CodeMoshtari = ? AND DateSefaresh = ? AND IdSefaresh <> ?) THEN 1 ELSE 0 END"),
                       {code, date, exceptOrderId})
               .toInt()
        != 0;
}

bool CustomerLookup::boughtToday(const db::Database &main, bool creditControl, OnceADayScope scope, bool cardHolder,
                                 qint64 code, const QString &date, qint64 exceptOrderId)
{
    return creditControl && (scope == OnceADayScope::EveryCustomer || cardHolder) && hasOrderOn(main, code, date, exceptOrderId);
}

QVector<OpenEntry> CustomerLookup::settleApplied(const db::Database &main, const Grant &grant, const std::optional<QVector<OpenEntry>> &applied,
                                                qint64 code, const QString &date, qint64 orderId, bool carries,
                                                const CarryingFigures &figures)
{
    // What an edited order carried until now. Only this order's own saves
    // and its deletion, which hold it, move these: read before the lock.
    const QVector<QSqlRecord> carried = carries ? main.rows(carriedRead(), {orderId}) : QVector<QSqlRecord>{};
    const QVector<OpenEntry> settling = applied ? *applied : stillCarried(carried, code, figures);
    if (settling.isEmpty() && carried.isEmpty())
        return {};
    // The figures stored must carry each entry whole: none is paid by an
    // order that does not hold it, nor in part.
    if (const auto missing = firstNotCarried(settling, figures))
        throw UserRefusal(texts::entryNotCarried(missing->kind, missing->amount, sideOf(*missing) == EntrySide::Discount));
    if (applied && !applied->isEmpty())
        db::requireApplied(grant, kEntries);
    // The entries screen and every other order's save wait here: what is
    // compared below still holds at the commit.
    db::lockTable(main, kEntries);
    QVector<OpenEntry> reopened;
    for (const QSqlRecord &r : carried) {
        const OpenEntry was = entryOf(r);
        if (std::any_of(settling.cbegin(), settling.cend(), [&](const OpenEntry &e) { return e.id == was.id; }))
            continue;
        main.update(kEntries, {{lit(u"chkPardakhtShod"), 0}, {lit(u"DateFP"), QString()}, {lit(u"NumberFP"), 0}},
                    lit(u"IDBedBes = ? AND NumberFP = ?"), {was.id, orderId});
        reopened << was;
    }
    for (const OpenEntry &e : settling) {
        const auto now = main.row(entryNowRead(), {e.id});
        const bool settledNow = now && now->value(lit(u"chkPardakhtShod")).toInt() != 0;
        const qint64 carrier = settledNow ? now->value(lit(u"NumberFP")).toLongLong() : 0;
        // Stored as the screen read it: open, or carried by this very order.
        if (!now || customers::entryVersion(*now) != e.version || carrier != e.carriedBy || (e.carriedBy != 0 && e.carriedBy != orderId))
            throw db::AppliedChanged(kEntries, settledNow && carrier != orderId ? texts::entryPaidElsewhere(e.kind, e.amount)
                                                                               : texts::entryChangedElsewhere(e.kind, e.amount));
        // Another customer's entry is never settled by this order.
        if (qint64(now->value(lit(u"txtR_CodeMoshtari")).toDouble()) != code)
            throw db::AppliedChanged(kEntries, texts::kCodeNotLookedUp);
        if (e.carriedBy == 0)
            main.update(kEntries, {{lit(u"chkPardakhtShod"), 1}, {lit(u"DateFP"), date}, {lit(u"NumberFP"), orderId}}, lit(u"IDBedBes = ?"),
                        {e.id});
    }
    return reopened;
}

QVector<OpenEntry> CustomerLookup::carriedBy(const db::Database &main, qint64 orderId)
{
    QVector<OpenEntry> out;
    if (orderId > 0)
        for (const QSqlRecord &r : main.rows(carriedRead(), {orderId}))
            out << entryOf(r);
    return out;
}

void CustomerLookup::reopenCarriedBy(const db::Database &main, qint64 orderId)
{
    if (orderId > 0)
        main.exec(lit(u"UPDATE Res_tblBedBes SET chkPardakhtShod = 0, DateFP = ?, NumberFP = 0 WHERE NumberFP = ? AND chkPardakhtShod <> 0"),
                  {QString(), orderId});
}

} // namespace tarvelo::orders
