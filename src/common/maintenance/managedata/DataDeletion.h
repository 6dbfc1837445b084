#pragma once
#include "common/session/Session.h"

#include <QSet>
#include <QStringList>
#include <functional>

namespace tarvelo::maintenance {

// The sections the data-deletion screen can empty, in the order they run.
enum class DeletionOption { Res01, Res02, Res03, Res04, Res05, Res06, Res07, Res10, Res11, DelYear };

// Deletes the orders of one fiscal year with their lines, card payments and
// courier trips inside the caller's transaction and returns the rows deleted:
// the order core does it, as the order row's one writer. The order screens
// install it.
using YearOrdersDeleter = std::function<int(const db::Database &main, int year)>;
void setYearOrdersDeleter(YearOrdersDeleter deleter);
// Empties the orders of every year with what hangs on them, in the same way.
using OrdersEmptier = std::function<int(const db::Database &main)>;
void setOrdersEmptier(OrdersEmptier emptier);

// Empties whole sections of the main database and deletes the orders of one
// fiscal year. Each option is one transaction: all of it or none of it.
class DataDeletion {
public:
    explicit DataDeletion(const Session &session);

    static QVector<DeletionOption> order();
    // The tables an option empties by itself; none for the orders' options,
    // which the order core deletes.
    static QStringList tablesOf(DeletionOption option);

    // Fiscal years of the security database, ascending.
    QStringList fiscalYears() const;

    // Refuses (UserRefusal) a user without full access to the feature; the
    // screen asks it before its warning, run() again before it deletes.
    void requireRight() const;

    // Runs the chosen options in their fixed order; returns the rows deleted.
    // Throws on the first failure: that option is rolled back, the ones
    // before it stay done, the ones after it do not run. An option the
    // order core must run is refused before anything is deleted when this
    // program has no order core.
    int run(const QSet<DeletionOption> &chosen, int year) const;

    // The orders of one fiscal year with their lines, card payments and courier trips.
    int deleteYear(int year) const;
    // The orders of every year with their lines, card payments and courier trips.
    int emptyOrders() const;

private:
    static void requireOrderCore(const QSet<DeletionOption> &chosen);
    int emptyTables(const QStringList &tables) const;
    // The customers with their accounts; refused while orders or cash-box
    // receipts name one of them.
    int emptyCustomers() const;
    const Session &m_session;
};


} // namespace tarvelo::maintenance
