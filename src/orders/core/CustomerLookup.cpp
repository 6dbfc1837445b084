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
} // namespace texts

namespace {
const QString kEntries = lit(u"Res_tblBedBes");
} // namespace

PendingEntries PendingEntries::of(const QVector<OpenEntry> &entries)
{
    PendingEntries p;
    for (const OpenEntry &e : entries) {
        if (e.kind == 1)
            p.other += e.amount;
        else if (e.kind == 2)
            p.discount += e.amount;
        else
            continue;
        p.applied << e;
    }
    return p;
}

BoxAmounts replaceEntries(BoxAmounts boxes, const PendingEntries &before, const PendingEntries &after)
{
    boxes.other = boxes.other - before.other + after.other;
    boxes.discount = boxes.discount - before.discount + after.discount;
    return boxes;
}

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
    // what the save settles.
    static const QString entries = lit(u"SELECT IDBedBes, ") + customers::entryVersionColumns().join(lit(u", "))
                                   + lit(u" FROM Res_tblBedBes WHERE chkPardakhtShod = 0 AND txtR_CodeMoshtari = ? AND OptNoe IN (1, 2) "
                                         u"ORDER BY IDBedBes");
    for (const QSqlRecord &r : main.rows(entries, {code}))
        c.openEntries << OpenEntry{r.value(0).toLongLong(), r.value(lit(u"OptNoe")).toInt(), r.value(lit(u"txtCurFactor")).toDouble(),
                                   customers::entryVersion(r)};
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

void CustomerLookup::settleApplied(const db::Database &main, const Grant &grant, const QVector<OpenEntry> &applied, qint64 code,
                                   const QString &date, qint64 orderId)
{
    if (applied.isEmpty())
        return;
    db::requireApplied(grant, kEntries);
    // The entries screen and every other order's save wait here: what is
    // compared below still holds at the commit.
    db::lockTable(main, kEntries);
    for (const OpenEntry &e : applied) {
        const QVector<QSqlRecord> now = main.rows(customers::entryVersionRead(), {e.id});
        if (now.isEmpty() || db::rowStamp(now, -1) != e.version.stamp()) {
            const bool settled = !now.isEmpty() && now.first().value(lit(u"chkPardakhtShod")).toInt() != 0;
            throw db::AppliedChanged(kEntries, settled ? texts::entryPaidElsewhere(e.kind, e.amount) : texts::entryChangedElsewhere(e.kind, e.amount));
        }
        // Another customer's entry is never settled by this order.
        if (qint64(now.first().value(lit(u"txtR_CodeMoshtari")).toDouble()) != code)
            throw db::AppliedChanged(kEntries, texts::kCodeNotLookedUp);
        main.update(kEntries, {{lit(u"chkPardakhtShod"), 1}, {lit(u"DateFP"), date}, {lit(u"NumberFP"), orderId}}, lit(u"IDBedBes = ?"), {e.id});
    }
}

void CustomerLookup::reopenCarriedBy(const db::Database &main, qint64 orderId)
{
    if (orderId > 0)
        main.exec(lit(u"UPDATE Res_tblBedBes SET chkPardakhtShod = 0, DateFP = ?, NumberFP = 0 WHERE NumberFP = ? AND chkPardakhtShod <> 0"),
                  {QString(), orderId});
}

} // namespace tarvelo::orders
