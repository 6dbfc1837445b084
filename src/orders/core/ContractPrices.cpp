#include "orders/core/ContractPrices.h"

#include "orders/core/OrderNumbers.h"
#include "customers/core/reader/CustomerByCode.h"

#include <QSqlRecord>

#include <optional>

namespace tarvelo::orders {

namespace {

// The code box's text as a subscription code, read as the code box reads
// it ("۸۲" is 82); an empty box or a text that is no code finds no customer.
std::optional<qint64> codeOf(const QString &subscriptionCode) { return typedCode(subscriptionCode); }

} // namespace

ContractPriceMap loadContractPrices(const db::Database &main, const QString &subscriptionCode)
{
    const auto code = codeOf(subscriptionCode);
    return code ? loadContractPrices(main, *code) : ContractPriceMap{};
}

ContractPriceMap loadContractPrices(const db::Database &main, qint64 customer)
{
    ContractPriceMap prices;
    const auto rows = main.rows(QStringLiteral("SELECT s.CodeGhaza, s.GheymatGhaza FROM Res_tblGharardad g "
                                               "INNER JOIN Res_tblGharardadSub s ON g.NumGharardad = s.R_Num_Gharardad "
                                               "WHERE g.CodeMoshtari = ? AND COALESCE(g.chkEndGh, 0) = 0 "
                                               // Several running contracts: the newest one, then its first line.
                                               "ORDER BY g.NumGharardad DESC, s.IdSubGharardad"),
                                {customer});
    for (const QSqlRecord &r : rows) {
        const qint32 item = r.value(0).toInt();
        if (!prices.contains(item) && !r.value(1).isNull())
            prices.insert(item, r.value(1).toDouble());
    }
    return prices;
}

CustomerPrices customerPrices(const db::Database &main, const QString &subscriptionCode)
{
    CustomerPrices out;
    const auto code = codeOf(subscriptionCode);
    if (!code)
        return out;
    const auto row = customers::customerSwitchesByCode(main, double(*code));
    out.ownPrice = row && row->contractPrices;
    if (out.ownPrice)
        out.contract = loadContractPrices(main, *code);
    return out;
}

} // namespace tarvelo::orders
