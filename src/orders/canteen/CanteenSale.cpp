#include "orders/core/OrderSettings.h"
#include "orders/canteen/CanteenSale.h"

#include "common/core/AppError.h"
#include "orders/canteen/CanteenTexts.h"
#include "orders/core/ContractPrices.h"
#include "orders/core/CustomerLookup.h"
#include "orders/core/MenuLookup.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTotals.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/SaveRefusals.h"
#include "customers/core/reader/CustomerByCode.h"

#include <QSqlRecord>

namespace tarvelo::orders {

namespace {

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
    const auto read = customers::versionedCustomerByCode(main, double(code));
    if (!read)
        return out;
    const customers::CustomerByCode *row = &read->customer;
    // The once-a-day rule as the save judges it, so the two cannot differ.
    const ScreenPolicy policy = ScreenPolicy::canteen();
    if (policy.onceADayCard != OnceADayCard::Off
        && CustomerLookup::boughtToday(main, creditControl(), policy.onceADayScope, row->cardHolder, code,
                                       invoiceDate)) {
        out.outcome = CanteenLookup::Outcome::BoughtToday;
        return out;
    }
    out.outcome = CanteenLookup::Outcome::Found;
    CanteenCustomer &c = out.customer;
    c.code = code;
    c.name = row->lastName;
    c.group = row->type;
    c.ownPrice = row->contractPrices;
    c.version = read->version;
    if (creditControl() && c.ownPrice) {
        c.creditLeft = CustomerLookup::creditLeft(main, code, m_session.fiscalYear.toInt());
        c.credit = CustomerLookup::creditVersion(code, m_session.fiscalYear.toInt(), c.creditLeft);
    }
    return out;
}

namespace {

// The one line priced by the order totals for a customer: a running
// contract's price when the customer has own prices, else the fixed group
// price, else the menu's.
TotalsResult priced(const db::Database &main, const OrderLine &line, const MenuSnapshot &menu,
                    const QString &subscriptionCode, bool ownPrice, const QString &group)
{
    const ContractPriceMap contract = ownPrice ? loadContractPrices(main, subscriptionCode) : ContractPriceMap{};
    TotalsInput in;
    in.lines = {line};
    in.menu = &menu;
    in.pricing.subscriptionCode = subscriptionCode;
    in.pricing.contract = ownPrice ? &contract : nullptr;
    // Compared letter for letter: another letter form is another group.
    if (group == canteen::kFixedPriceGroup)
        in.pricing.groupPrice = canteen::kFixedGroupPrice;
    return computeTotals(ScreenPolicy::canteen().totals, PriceMode::RereadAtRecalc, in);
}

} // namespace

double CanteenSale::unitPrice(const QString &subscriptionCode, bool ownPrice, const QString &group, qint32 item,
                              double menuPrice) const
{
    MenuItemRow row;
    row.code = item;
    row.salePrice = menuPrice;
    OrderLine line;
    line.code = item;
    line.quantity = 1;
    return priced(m_session.main(), line, MenuSnapshot({row}), subscriptionCode, ownPrice, group).lines.value(0).unitPrice;
}

std::optional<QString> CanteenSale::refusal(const CanteenOrder &order) const
{
    // The screen's checks in its order, with its messages; the core checks
    // them. The meal time is always needed; the setting only puts its
    // message first.
    static const QVector<SaveRule> rules{
        {SaveCheck::OrderSettings, texts::kNoOrderSettings1 + QChar(13) + texts::kNoOrderSettings2},
        {SaveCheck::MealTimeBySetting, texts::kMealTimeFirst},
        {SaveCheck::SubscriptionCode, texts::kSubscriptionCodeFirst},
        {SaveCheck::WorkGroup, canteen::kWorkGroupFirst},
        {SaveCheck::MealTime, texts::kMealTimeFirst},
        {SaveCheck::Lines, texts::kEmptyOrder},
        {SaveCheck::FiscalYear, texts::kWrongYear},
    };
    SaveFacts f;
    f.code = order.subscriptionCode;
    f.mealTime = order.mealTime;
    f.workGroup = order.workGroup;
    f.date = order.date;
    f.hasLines = !order.line.isEmpty();
    if (const auto problem = saveRefusal(rules, OrderSettings::forUser(m_session, m_session.userCode), f, m_session.fiscalYear))
        return problem->message;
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
    // The line is priced here, for the customer the order is saved for as
    // the customer table has him and from the menu as it is now: a price the
    // screen showed for a customer looked up before counts for nothing.
    const ScreenPolicy policy = ScreenPolicy::canteen();
    const db::Database &main = m_session.main();
    const auto customer = customers::customerByCode(main, double(readSubscriptionCode(order.subscriptionCode)));
    if (!customer)
        throw UserRefusal(texts::kUnknownSubscription);
    const MenuSnapshot menu = MenuLookup(main).currentRows({order.line.code});
    if (!menu.find(order.line.code))
        throw UserRefusal(texts::kInvoiceLinesNotFound);
    const TotalsResult totals = priced(main, order.line, menu, order.subscriptionCode, customer->contractPrices, customer->type);
    record.lines = totals.lines;
    record.amounts = totals.amounts;
    if (order.shownPayable)
        record.shown = ShownFigures{order.subscriptionCode, *order.shownPayable, order.customerLookedUp, order.creditLookedUp};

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
