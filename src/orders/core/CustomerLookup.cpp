#include "orders/core/CustomerLookup.h"

#include "common/core/AppError.h"
#include "common/text/Literal.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/OrderTexts.h"
#include "customers/core/reader/CustomerByCode.h"

#include <QSqlRecord>

namespace tarvelo::orders {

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
        p.ids << e.id;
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
    }
    for (const QSqlRecord &r : main.rows(lit(u"SELECT IDBedBes, OptNoe, txtCurFactor FROM Res_tblBedBes "
                                              u"WHERE chkPardakhtShod = 0 AND txtR_CodeMoshtari = ? AND OptNoe IN (1, 2) ORDER BY IDBedBes"),
                                         {code}))
        c.openEntries << OpenEntry{r.value(0).toLongLong(), r.value(1).toInt(), r.value(2).toDouble()};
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

void CustomerLookup::markPaid(const db::Database &main, const QVector<qint64> &ids, const QString &date, qint64 orderId)
{
    for (qint64 id : ids)
        if (main.update(lit(u"Res_tblBedBes"), {{lit(u"chkPardakhtShod"), 1}, {lit(u"DateFP"), date}, {lit(u"NumberFP"), orderId}},
                        lit(u"IDBedBes = ? AND chkPardakhtShod = 0"), {id})
            != 1)
            throw UserRefusal(texts::kEntryPaidElsewhere);
}

void CustomerLookup::reopenCarriedBy(const db::Database &main, qint64 orderId)
{
    if (orderId > 0)
        main.exec(lit(u"UPDATE Res_tblBedBes SET chkPardakhtShod = 0, DateFP = ?, NumberFP = 0 WHERE NumberFP = ? AND chkPardakhtShod <> 0"),
                  {QString(), orderId});
}

} // namespace tarvelo::orders
