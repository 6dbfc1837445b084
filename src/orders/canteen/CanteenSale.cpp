#include "orders/core/OrderSettings.h"
#include "orders/canteen/CanteenSale.h"

#include "common/core/AppError.h"
#include "orders/canteen/CanteenTexts.h"
#include "orders/core/ContractPrices.h"
#include "orders/core/CustomerLookup.h"
#include "orders/core/OrderTotals.h"
#include "orders/core/OrderTexts.h"

#include <QSqlRecord>

namespace tarvelo::orders {

namespace {

QString s(const char *t) { return QString::fromLatin1(t); }

// Credit control (SetSoftCheckCredit).
const QString kCreditControl = QStringLiteral("chk16");

} // namespace

bool CanteenSale::creditControl() const
{
    return m_session.settings.flag(kCreditControl);
}

CanteenLookup CanteenSale::lookup(qint64 code, const QString &invoiceDate) const
{
    const db::Database &main = m_session.main();
    CanteenLookup out;
    const auto row = main.row(s("SELECT NumberEshterak, LastName, TypeMoshtari, chkCur, ChkKart FROM Res_tblMoshtari "
                                "WHERE NumberEshterak = ? ORDER BY IdMoshtari"),
                              {code});
    if (!row)
        return out;
    // The once-a-day rule as the save judges it, so the two cannot differ.
    const ScreenPolicy policy = ScreenPolicy::canteen();
    if (policy.onceADayCard != OnceADayCard::Off
        && CustomerLookup::boughtToday(main, creditControl(), policy.onceADayScope, row->value(4).toInt() != 0, code,
                                       invoiceDate)) {
        out.outcome = CanteenLookup::Outcome::BoughtToday;
        return out;
    }
    out.outcome = CanteenLookup::Outcome::Found;
    CanteenCustomer &c = out.customer;
    c.code = code;
    c.name = row->isNull(1) ? QString() : row->value(1).toString();
    c.group = row->isNull(2) ? QString() : row->value(2).toString();
    c.ownPrice = !row->isNull(3) && row->value(3).toInt() != 0;
    if (creditControl() && c.ownPrice)
        c.creditLeft = CustomerLookup::creditLeft(main, code, m_session.fiscalYear.toInt());
    return out;
}

double CanteenSale::unitPrice(const QString &subscriptionCode, bool ownPrice, const QString &group, qint32 item,
                              double menuPrice) const
{
    if (ownPrice) {
        const ContractPriceMap contract = loadContractPrices(m_session.main(), subscriptionCode);
        if (contract.contains(item))
            return contract.value(item);
    }
    // Compared letter for letter: another letter form is another group.
    if (group == canteen::kFixedPriceGroup)
        return canteen::kFixedGroupPrice;
    return menuPrice;
}

std::optional<QString> CanteenSale::refusal(const CanteenOrder &order) const
{
    const auto settings = OrderSettings::forUser(m_session, m_session.userCode);
    if (!settings)
        return texts::kNoOrderSettings1 + QChar(13) + texts::kNoOrderSettings2;
    // The meal time is always needed; the setting only puts its message first.
    if (settings->mealTimeRequired() && order.mealTime.isEmpty())
        return texts::kMealTimeFirst;
    if (order.subscriptionCode.isEmpty())
        return texts::kSubscriptionCodeFirst;
    if (order.workGroup.isEmpty())
        return canteen::kWorkGroupFirst;
    if (order.mealTime.isEmpty())
        return texts::kMealTimeFirst;
    if (order.line.isEmpty())
        return texts::kEmptyOrder;
    if (order.date.left(4) != m_session.fiscalYear)
        return texts::kWrongYear;
    return std::nullopt;
}

SaveResult CanteenSale::save(const CanteenOrder &order) const
{
    if (const auto r = refusal(order))
        throw UserRefusal(*r);
    OrderRecord record;
    record.header.date = order.date;
    record.header.subscriptionCode = order.subscriptionCode;
    record.header.customerName = order.customerName;
    record.header.mealTime = order.mealTime;
    // The line keeps the price it was added at; the line-sum totals give its
    // amount and the payable, as on the tablet.
    const ScreenPolicy policy = ScreenPolicy::canteen();
    TotalsInput in;
    in.lines = {order.line};
    const TotalsResult totals = computeTotals(policy.totals, policy.price, in);
    record.lines = totals.lines;
    record.amounts = totals.amounts;

    // The customer must exist, once a day and the credit are judged again
    // from the stored orders inside the transaction that holds the invoice
    // numbers: a sale another workstation made since the lookup counts, and
    // the second of two sales at once waits for the first. A sale to credit
    // is received in full; any other stays owed.
    OrderStore store(m_session, policy);
    store.stepHook = stepHook;
    return store.insert(record, false);
}

} // namespace tarvelo::orders
