#include "orders/couriers/CourierWork.h"
#include "common/db/DbTexts.h"
#include "common/core/WriteRight.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "orders/couriers/CourierDispatch.h"
#include "orders/couriers/CourierTexts.h"
#include "orders/core/CourierAssignment.h"
#include "orders/core/InvoiceRowLock.h"
#include "orders/core/Settlement.h"

namespace tarvelo::orders::couriers {

namespace t = txt;

namespace {
// The courier screens open at the courier feature's view level; settling
// a courier's invoices needs its edit level.
const WriteRight kCourierSettleRight{"orders.CourierWork.settle", kCourierFeature, kCourierEditLevel, t::kNoRight};
} // namespace


QStringList CourierWork::workGroups() const
{
    QStringList out;
    for (const QSqlRecord &r : m_session.main().rows(lit(u"SELECT GroupName FROM Res_GroupWork ORDER BY GroupName")))
        out << r.value(0).toString();
    return out;
}

QVector<QSqlRecord> CourierWork::search(const CourierFilter &f) const
{
    m_session.access.require(kCourierFeature, kCourierViewLevel, t::kNoRight);
    QString sql = lit(u"SELECT * FROM Res_tblSefaresh WHERE TasviyehPeyk = ?");
    QVariantList params{f.settled};
    if (!f.from.isEmpty() && !f.to.isEmpty()) {
        sql += lit(u" AND DateSefaresh >= ? AND DateSefaresh <= ?");
        params << f.from << f.to;
    }
    if (!f.courier.isEmpty()) {
        sql += lit(u" AND txtNamePayek = ?");
        params << f.courier;
    }
    if (!f.group.isEmpty()) {
        sql += lit(u" AND MahalServ = ?");
        params << f.group;
    }
    // Invoices without a courier come first, under an empty name.
    sql += lit(u" ORDER BY COALESCE(txtNamePayek, ''), DateSefaresh, txtTimePeyk, IdSefaresh");
    return m_session.main().rows(sql, params);
}

QVector<QSqlRecord> CourierWork::openOfPeriod(const QString &from, const QString &to) const
{
    m_session.access.require(kCourierFeature, kCourierViewLevel, t::kNoRight);
    return m_session.main().rows(lit(u"SELECT * FROM Res_tblSefaresh WHERE TasviyehPeyk = ? AND DateSefaresh >= ? AND DateSefaresh <= ? "
                                      u"ORDER BY DateSefaresh, txtTimePeyk, IdSefaresh"),
                                 {false, from, to});
}

int CourierWork::settle(const QVector<QSqlRecord> &shown) const
{
    const Grant grant = m_session.access.grant(kCourierSettleRight);
    const db::Database &d = m_session.main();
    const orders::Settlement settlement(m_session);
    return db::inTransaction(d, grant, [&] {
        // Each invoice as the list read it, its courier among its columns:
        // one another workstation gave to another courier, settled, took off
        // the courier or changed since the search is refused, so it is never
        // settled as a courier's it no longer belongs to. The refusal names
        // every such invoice by its number, and nothing is settled.
        QStringList changed;
        for (const QSqlRecord &listed : shown) {
            const qint64 id = listed.value(lit(u"IdSefaresh")).toLongLong();
            const QVector<QSqlRecord> now = d.rows(forInvoiceWrite(d, lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?")), {id});
            try {
                db::refuseIfChanged(db::listedVersion(listed), now);
            } catch (const UserRefusal &) {
                changed << listed.value(lit(u"NumberSefaresh")).toString();
            }
        }
        if (!changed.isEmpty())
            throw UserRefusal(db::texts::changedElsewhereRows(changed));
        int settled = 0;
        for (const QSqlRecord &listed : shown) {
            const qint64 id = listed.value(lit(u"IdSefaresh")).toLongLong();
            // Listed without a courier, or settled with one already: nothing to settle.
            if (listed.value(lit(u"txtNamePayek")).toString().isEmpty() || listed.value(lit(u"TasviyehPeyk")).toInt() != 0)
                continue;
            settlement.settle(id, orders::moneyOf(listed));
            orders::markCourierSettled(d, id);
            ++settled;
        }
        return settled;
    });
}

double CourierWork::total(const QVector<QSqlRecord> &rows)
{
    double sum = 0;
    for (const QSqlRecord &r : rows)
        sum += r.value(lit(u"CurTotal")).toDouble();
    return sum;
}

} // namespace tarvelo::orders::couriers
