/*
 * Empties chosen sections of the main database and counts the rows removed. run() takes the write
 * grant, checks that the callbacks it needs are installed, then walks the options in a fixed order
 * and sends each to its routine in a transaction of its own. Plain sections go through
 * emptyTables(), which refuses while rows elsewhere still name theirs; customers pass a further
 * check first. The orders are left to two functions kept in process-wide slots, which must be set
 * before run() is asked for those options.
 */
#include "common/maintenance/managedata/DataDeletion.h"
#include "common/core/AppError.h"
#include "common/db/Transaction.h"
#include "common/maintenance/Texts.h"

#include <utility>

namespace tarvelo::maintenance {

namespace {
constexpr int kFeatureManageData = 23;
// The screen opens at view level; emptying tables is a delete.
constexpr int kDeleteLevel = 5;
const WriteRight kDataDeletion{"maintenance.DataDeletion.run", kFeatureManageData, kDeleteLevel, AccessLevels::defaultRefusal()};

YearOrdersDeleter &yearOrdersDeleterSlot()
{
    // A function-local static is built on first use, so a setter called during another file's
    // static initialisation finds it ready. Until then the function is empty and tests false.
    static YearOrdersDeleter deleter;
    return deleter;
}

OrdersEmptier &ordersEmptierSlot()
{
    static OrdersEmptier emptier;
    return emptier;
}
} // namespace

void setYearOrdersDeleter(YearOrdersDeleter deleter) { yearOrdersDeleterSlot() = std::move(deleter); }
void setOrdersEmptier(OrdersEmptier emptier) { ordersEmptierSlot() = std::move(emptier); }

DataDeletion::DataDeletion(const Session &session) : m_session(session) {}

QVector<DeletionOption> DataDeletion::order()
{
    // Orders come first, so with Res01 and Res03 both chosen the orders are dealt with before
    // emptyCustomers() counts those that name a customer. An option left out of this list would
    // not run even when chosen.
    return {DeletionOption::Res01, DeletionOption::Res02, DeletionOption::Res03, DeletionOption::Res04, DeletionOption::Res05,
            DeletionOption::Res06, DeletionOption::Res07, DeletionOption::Res10, DeletionOption::Res11, DeletionOption::DelYear};
}

QStringList DataDeletion::tablesOf(DeletionOption option)
{
    // emptyTables() deletes in the order listed here and ignores references between tables of the
    // same list, so moving a table to another option changes which references can refuse the
    // delete.
    switch (option) {
    case DeletionOption::Res02:
        return {QStringLiteral("Res_tblGhazaSub"), QStringLiteral("Res_tblGhaza")};
    case DeletionOption::Res03:
        // The customers with their own accounts: deposits, withdrawals and
        // debts and credits outside orders, all kept under their numbers.
        return {QStringLiteral("Res_tblEtebar"), QStringLiteral("Res_tblEtebarKasr"), QStringLiteral("Res_tblBedBes"),
                QStringLiteral("Res_tblMoshtari")};
    case DeletionOption::Res04:
        return {QStringLiteral("Res_CallerIDSave"), QStringLiteral("Res_Company"), QStringLiteral("Res_Printer"),
                QStringLiteral("Res_tblGharardadSub"), QStringLiteral("Res_tblGharardad"), QStringLiteral("Res_tblGuestHaz"),
                QStringLiteral("Res_tblGuest"), QStringLiteral("Res_tblHazineh"), QStringLiteral("Res_tblHazinehGroup"),
                QStringLiteral("Res_tblMahalSefaresh"), QStringLiteral("Res_tblMiz"), QStringLiteral("Res_tblPersonel"),
                QStringLiteral("Res_tblSefareshSet"), QStringLiteral("Res_tblTolidSub"), QStringLiteral("Res_tblTolid"),
                QStringLiteral("Res_tblTypeMenu")};
    case DeletionOption::Res05:
        return {QStringLiteral("Res_tblAnbarSanadSub"), QStringLiteral("Res_tblAnbarSanad")};
    case DeletionOption::Res06:
        return {QStringLiteral("Res_tblKala")};
    case DeletionOption::Res07:
        return {QStringLiteral("Res_tblAnbarName"), QStringLiteral("Res_tblAnbarSet")};
    case DeletionOption::Res10:
        return {QStringLiteral("Tal_QararKh"), QStringLiteral("Tal_Qarardad")};
    case DeletionOption::Res11:
        return {QStringLiteral("Tal_AccCode"), QStringLiteral("Tal_Radirada"), QStringLiteral("Tal_MenuSub"), QStringLiteral("Tal_Menu"),
                QStringLiteral("Tal_TalarName"), QStringLiteral("Tal_Taqvim")};
    case DeletionOption::Res01: // the orders: the order core's
    case DeletionOption::DelYear:
        break;
    }
    // Given this empty list emptyTables() would delete nothing and return 0, which is why run()
    // routes the orders' options elsewhere.
    return {};
}

QStringList DataDeletion::fiscalYears() const
{
    const db::Database &security = m_session.security();
    QStringList years;
    for (const QSqlRecord &r : security.rows(QStringLiteral("SELECT YearAccount FROM tblYearAccRes ORDER BY YearAccount")))
        years << r.value(0).toString();
    return years;
}

int DataDeletion::emptyTables(const QStringList &tables) const
{
    const db::Database &db = m_session.main();
    // What another part of the program still names of the rows keeps them:
    // counted under their lock, so nothing comes to name them meanwhile.
    const db::SchemaRegistry &registry = db::SchemaRegistry::instance();
    // Obstacles from all the tables are gathered before refusing, so the user sees them together:
    // three naming rows in a table X give the line "X (3)". No delete starts until the whole list
    // has been checked.
    QStringList naming;
    for (const QString &t : tables) {
        if (!db.tableExists(t))
            continue;
        // PostgreSQL holds these row locks until the transaction ends, so this has to run inside
        // one, as it does from run().
        if (db.engine() == db::Engine::Postgres)
            db.exec(QStringLiteral("SELECT 1 FROM %1 FOR UPDATE").arg(db::quoteIdent(t)));
        for (const db::DeclaredReference &r : registry.referencesTo(db.role(), t))
            if (!r.reference.outlives && !tables.contains(r.table, Qt::CaseInsensitive))
                if (const qint64 n = registry.countNamingAny(db, r); n > 0)
                    naming << QStringLiteral("%1 (%2)").arg(r.table).arg(n);
    }
    if (!naming.isEmpty())
        throw UserRefusal(texts::RowsStillNamed + QLatin1Char('\n') + naming.join(QLatin1Char('\n')));
    int deleted = 0;
    // A table this database does not have holds nothing to delete.
    for (const QString &t : tables)
        if (db.tableExists(t))
            deleted += db.execAffected(QStringLiteral("DELETE FROM ") + db::quoteIdent(t));
    return deleted;
}

int DataDeletion::emptyCustomers() const
{
    const db::Database &db = m_session.main();
    // The credit tables first, in the order every credit writer takes them,
    // so no deposit or withdrawal comes in while the customers go.
    for (const QString &t : tablesOf(DeletionOption::Res03))
        if (db.tableExists(t))
            db::lockTable(db, t);
    // Orders and cash-box receipts are the sales' and the cash box's, not
    // the customers': while they name a customer he stays, and the screen
    // says what still names him.
    const QString registered = QStringLiteral(" IN (SELECT NumberEshterak FROM Res_tblMoshtari)");
    QStringList naming;
    // Adds a line with the number of matching rows, or nothing when there are none or the table
    // does not exist.
    const auto note = [&](const QString &table, const QString &condition, const QString &what) {
        if (!db.tableExists(table))
            return;
        const int n = db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") + condition).toInt();
        if (n > 0)
            naming << what.arg(n);
    };
    note(QStringLiteral("Res_tblSefaresh"), QStringLiteral("CodeMoshtari") + registered, texts::CustomersNamedByOrders);
    // Only receipts with DelItem = 0 are counted at this step.
    note(QStringLiteral("Res_tblVariz"), QStringLiteral("DelItem = 0 AND txtCodeTaraf") + registered, texts::CustomersNamedByReceipts);
    if (!naming.isEmpty())
        throw UserRefusal(texts::CustomersStillNamed + QLatin1Char('\n') + naming.join(QLatin1Char('\n')));
    return emptyTables(tablesOf(DeletionOption::Res03));
}

int DataDeletion::deleteYear(int year) const
{
    // Calling an empty std::function would throw std::bad_function_call; this gives an error with
    // a text instead. No transaction is opened here, so a caller other than run() has to bring its
    // own.
    if (!yearOrdersDeleterSlot())
        throw AppError(errors::General, texts::NoYearOrdersDeleter);
    return yearOrdersDeleterSlot()(m_session.main(), year);
}

int DataDeletion::emptyOrders() const
{
    if (!ordersEmptierSlot())
        throw AppError(errors::General, texts::NoOrdersEmptier);
    return ordersEmptierSlot()(m_session.main());
}

void DataDeletion::requireOrderCore(const QSet<DeletionOption> &chosen)
{
    // Tested before the first transaction because options commit one by one: with Res02 and
    // DelYear chosen, a missing deleter found only at its turn would leave Res02 already emptied.
    if (chosen.contains(DeletionOption::Res01) && !ordersEmptierSlot())
        throw AppError(errors::General, texts::NoOrdersEmptier);
    if (chosen.contains(DeletionOption::DelYear) && !yearOrdersDeleterSlot())
        throw AppError(errors::General, texts::NoYearOrdersDeleter);
}

void DataDeletion::requireRight() const { m_session.access.require(kDataDeletion.feature(), kDataDeletion.level(), kDataDeletion.refusal()); }

int DataDeletion::run(const QSet<DeletionOption> &chosen, int year) const
{
    const Grant grant = m_session.access.grant(kDataDeletion);
    requireOrderCore(chosen);
    int deleted = 0;
    for (DeletionOption option : order()) {
        if (!chosen.contains(option))
            continue;
        // If Res01 removes 40 rows and Res02 is then refused, the 40 stay deleted, and the
        // exception leaves run() without returning a total.
        deleted += db::inTransaction(m_session.main(), grant, [&] {
            switch (option) {
            case DeletionOption::Res01:
                return emptyOrders();
            case DeletionOption::DelYear:
                return deleteYear(year);
            case DeletionOption::Res03:
                return emptyCustomers();
            default:
                return emptyTables(tablesOf(option));
            }
        });
    }
    return deleted;
}

} // namespace tarvelo::maintenance
