#pragma once
// The drop-down lists of the classic order form, read from the definitions
// and the customer table. No widgets.
#include <QStringList>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::orders {

class OrderChoiceLists {
public:
    explicit OrderChoiceLists(const db::Database &main) : m_main(main) {}

    // Subscription numbers of the active customers, ascending, as plain numbers.
    QStringList activeCustomerCodes() const;
    // Last names of the active customers, as stored.
    QStringList activeCustomerNames() const;
    // Codes of the order places, ascending, as plain numbers.
    QStringList placeCodes() const;
    // Table numbers, ascending, as plain numbers.
    QStringList tableNumbers() const;
    // The serving places by name.
    QStringList servingPlaces() const;

private:
    const db::Database &m_main;
};

} // namespace tarvelo::orders
