#include "sales/core/InvoiceCleanup.h"
#include "orders/core/OrderTexts.h"
#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/core/WriteRight.h"
#include "common/db/DbTexts.h"
#include "common/db/WholeNumbers.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "orders/core/InvoiceList.h"
#include "orders/core/InvoiceNumbering.h"
#include "orders/core/OrderFlags.h"
#include "orders/core/OrderStore.h"
#include "sales/core/SalesTexts.h"

#include <QSet>
#include <QSqlRecord>

namespace tarvelo::sales {

namespace {
// The clean-up screen opens at the invoice-administration feature's view
// level, and whoever has it open may delete and renumber the day's invoices.
const WriteRight kCleanupRemoveRight{"sales.InvoiceCleanup.remove", kInvoiceAdminFeature, 3, AccessLevels::defaultRefusal()};
const WriteRight kCleanupRenumberRight{"sales.InvoiceCleanup.renumber", kInvoiceAdminFeature, 3, AccessLevels::defaultRefusal()};
} // namespace

CleanupSums cleanupSums(const QVector<CleanupRow> &rows, const QVector<bool> &marks)
{
    CleanupSums s;
    for (int i = 0; i < rows.size(); ++i) {
        s.total += rows[i].total;
        if (i < marks.size() && marks[i])
            s.selected += rows[i].total;
    }
    s.remaining = s.total - s.selected;
    return s;
}

InvoiceCleanup::InvoiceCleanup(const Session &session) : m_session(session) {}

void InvoiceCleanup::requireView() const { m_session.access.require(kInvoiceAdminFeature, 3); }

QVector<CleanupRow> InvoiceCleanup::list(const QString &day, const QString &customerCode) const
{
    requireView();
    // The invoice lists' columns too, so each row keeps its version as they do.
    QString sql = QStringLiteral("SELECT ") + orders::InvoiceList::listedColumns().join(QStringLiteral(", "))
                  + QStringLiteral(", ChkVisibleRep FROM Res_tblSefaresh WHERE DateSefaresh = ?");
    QVariantList params{day};
    if (!customerCode.isEmpty()) {
        sql += QStringLiteral(" AND CodeMoshtari = ?");
        params << reader::code(customerCode, txt::kHeadCustomerCode).orRefuse();
    }
    QVector<CleanupRow> rows;
    for (const QSqlRecord &r : m_session.main().rows(sql + QStringLiteral(" ORDER BY NumberSefaresh, IdSefaresh"), params)) {
        CleanupRow row;
        row.id = r.value(QStringLiteral("IdSefaresh")).toLongLong();
        row.number = r.value(QStringLiteral("NumberSefaresh")).toLongLong();
        row.date = r.value(QStringLiteral("DateSefaresh")).toString();
        row.time = r.value(QStringLiteral("TimeSabtSefaresh")).toString();
        row.customer = qint64(r.value(QStringLiteral("CodeMoshtari")).toDouble());
        row.name = r.value(QStringLiteral("NameMoshtari")).toString();
        row.total = r.value(QStringLiteral("CurTotal")).toDouble();
        row.marked = r.value(QStringLiteral("ChkVisibleRep")).toInt() != 0;
        row.version = orders::InvoiceList::listedVersion(r);
        rows << row;
    }
    return rows;
}

namespace {
// Inside the run's transaction: the listed invoices another workstation
// changed or deleted since the list was filled, by number, each read under
// its write lock.
QStringList changedSinceListed(const db::Database &main, const QVector<CleanupRow> &listed)
{
    QStringList changed;
    for (const CleanupRow &row : listed)
        if (orders::InvoiceList::changedSinceListed(main, row.id, db::shownVersion(row.version)))
            changed << QString::number(row.number);
    return changed;
}
} // namespace

void InvoiceCleanup::remove(const QVector<CleanupRow> &marked) const
{
    const Grant grant = m_session.access.grant(kCleanupRemoveRight);
    const orders::OrderStore store(m_session);
    const db::Database &main = m_session.main();
    db::Transaction t(main, grant);
    if (const QStringList changed = changedSinceListed(main, marked); !changed.isEmpty())
        throw UserRefusal(db::texts::changedElsewhereRows(changed));
    // Loaded under the lock the check took: what the list showed.
    for (const CleanupRow &row : marked)
        store.remove(*store.load(row.id), grant);
    t.commit();
}

bool InvoiceCleanup::renumbersDaily() const
{
    const auto s = orders::InvoiceNumbering::settings(m_session.main(), m_session.userCode);
    return s && s->period == orders::NumberPeriod::Daily;
}

int InvoiceCleanup::renumber(const QString &day, const QString &customerCode, const QVector<CleanupRow> &listed) const
{
    const Grant grant = m_session.access.grant(kCleanupRenumberRight);
    if (!customerCode.isEmpty())
        throw UserRefusal(txt::kRenumberOneCustomer);
    const db::Database &main = m_session.main();
    const auto s = orders::InvoiceNumbering::settings(main, m_session.userCode);
    if (!s || s->period != orders::NumberPeriod::Daily)
        return 0;
    db::Transaction t(main, grant);
    // No order is saved meanwhile, so no new number of the day slips in between.
    orders::InvoiceNumbering::lock(main);
    const QVector<CleanupRow> rows = list(day, QString());
    // Only the invoices the list showed, as it showed them, are numbered again.
    QStringList changed = changedSinceListed(main, listed);
    QSet<qint64> listedIds;
    for (const CleanupRow &l : listed)
        listedIds.insert(l.id);
    for (const CleanupRow &r : rows)
        if (!listedIds.contains(r.id))
            changed << QString::number(r.number);
    if (!changed.isEmpty())
        throw UserRefusal(db::texts::changedElsewhereRows(changed));
    qint64 next = s->startNumber;
    for (const CleanupRow &r : rows) {
        // Past the number's column the day is refused whole, nothing renumbered.
        next = db::numberAfter(QStringLiteral("Res_tblSefaresh"), QStringLiteral("NumberSefaresh"), next, orders::texts::kInvoiceNumbers);
        orders::renumberInvoice(main, r.id, next);
    }
    t.commit();
    return int(rows.size());
}

} // namespace tarvelo::sales
