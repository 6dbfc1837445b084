#pragma once
// Prices of a customer's running supply contracts: item code -> contract
// price. Read once per recalculation (not once per line), so totals over a
// long order stay fast.
#include "common/db/Database.h"

#include <QHash>

namespace tarvelo::orders {

using ContractPriceMap = QHash<qint32, double>;

// The running contracts (chkEndGh not set) of the customer whose
// subscription code the text holds; empty for a text that is no code. When
// several running contracts list an item, the lowest contract number wins.
ContractPriceMap loadContractPrices(const db::Database &main, const QString &subscriptionCode);
// The same for the customer of subscription number `customer`, as his row gives it.
ContractPriceMap loadContractPrices(const db::Database &main, qint64 customer);

// What a customer's own prices are: whether he buys at his contracts' prices
// (chkCur) and those prices; nothing of either for a text that is no customer.
struct CustomerPrices {
    bool ownPrice = false;
    ContractPriceMap contract;
};
CustomerPrices customerPrices(const db::Database &main, const QString &subscriptionCode);

} // namespace tarvelo::orders
