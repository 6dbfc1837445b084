#include "sales/core/InvoiceCleanup.h"
#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/core/WriteRight.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "orders/core/InvoiceNumbering.h"
#include "orders/core/OrderFlags.h"
#include "orders/core/OrderStore.h"
#include "sales/core/SalesTexts.h"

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
    QString sql = QStringLiteral("SELECT IdSefaresh, NumberSefaresh, DateSefaresh, TimeSabtSefaresh, CodeMoshtari, NameMoshtari, "
                                 "CurTotal, ChkVisibleRep FROM Res_tblSefaresh WHERE DateSefaresh = ?");
    QVariantList params{day};
    if (!customerCode.isEmpty()) {
        sql += QStringLiteral(" AND CodeMoshtari = ?");
        params << reader::code(customerCode, txt::kHeadCustomerCode).orRefuse();
    }
    QVector<CleanupRow> rows;
    for (const QSqlRecord &r : m_session.main().rows(sql + QStringLiteral(" ORDER BY NumberSefaresh, IdSefaresh"), params)) {
        CleanupRow row;
        row.id = r.value(0).toLongLong();
        row.number = r.value(1).toLongLong();
        row.date = r.value(2).toString();
        row.time = r.value(3).toString();
        row.customer = qint64(r.value(4).toDouble());
        row.name = r.value(5).toString();
        row.total = r.value(6).toDouble();
        row.marked = r.value(7).toInt() != 0;
        rows << row;
    }
    return rows;
}

void InvoiceCleanup::remove(const QVector<qint64> &ids) const
{
    const Grant grant = m_session.access.grant(kCleanupRemoveRight);
    const orders::OrderStore store(m_session);
    const db::Database &main = m_session.main();
    db::Transaction t(main, grant);
    for (qint64 id : ids)
        if (const auto loaded = store.load(id))
            store.remove(*loaded);
    t.commit();
}

bool InvoiceCleanup::renumbersDaily() const
{
    const auto s = orders::InvoiceNumbering::settings(m_session.main(), m_session.userCode);
    return s && s->period == orders::NumberPeriod::Daily;
}

int InvoiceCleanup::renumber(const QString &day, const QString &customerCode) const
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
    qint64 next = s->startNumber;
    for (const CleanupRow &r : rows)
        orders::renumberInvoice(main, r.id, ++next);
    t.commit();
    return int(rows.size());
}

} // namespace tarvelo::sales
