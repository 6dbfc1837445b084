#include "orders/couriers/CourierWork.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "orders/couriers/CourierDispatch.h"
#include "orders/couriers/CourierTexts.h"
#include "orders/core/CourierAssignment.h"
#include "orders/core/Settlement.h"

namespace tarvelo::orders::couriers {

namespace t = txt;

namespace {
QString s(const char *text) { return QString::fromLatin1(text); }
} // namespace

QStringList CourierWork::workGroups() const
{
    QStringList out;
    for (const QSqlRecord &r : m_session.main().rows(s("SELECT GroupName FROM Res_GroupWork ORDER BY GroupName")))
        out << r.value(0).toString();
    return out;
}

QVector<QSqlRecord> CourierWork::search(const CourierFilter &f) const
{
    m_session.access.require(kCourierFeature, kCourierViewLevel, t::kNoRight);
    QString sql = s("SELECT * FROM Res_tblSefaresh WHERE TasviyehPeyk = ?");
    QVariantList params{f.settled};
    if (!f.from.isEmpty() && !f.to.isEmpty()) {
        sql += s(" AND DateSefaresh >= ? AND DateSefaresh <= ?");
        params << f.from << f.to;
    }
    if (!f.courier.isEmpty()) {
        sql += s(" AND txtNamePayek = ?");
        params << f.courier;
    }
    if (!f.group.isEmpty()) {
        sql += s(" AND MahalServ = ?");
        params << f.group;
    }
    // Invoices without a courier come first, under an empty name.
    sql += s(" ORDER BY COALESCE(txtNamePayek, ''), DateSefaresh, txtTimePeyk, IdSefaresh");
    return m_session.main().rows(sql, params);
}

QVector<QSqlRecord> CourierWork::openOfPeriod(const QString &from, const QString &to) const
{
    m_session.access.require(kCourierFeature, kCourierViewLevel, t::kNoRight);
    return m_session.main().rows(s("SELECT * FROM Res_tblSefaresh WHERE TasviyehPeyk = ? AND DateSefaresh >= ? AND DateSefaresh <= ? "
                                   "ORDER BY DateSefaresh, txtTimePeyk, IdSefaresh"),
                                 {false, from, to});
}

int CourierWork::settle(const QVector<QSqlRecord> &shown) const
{
    m_session.access.require(kCourierFeature, kCourierEditLevel, t::kNoRight);
    const db::Database &d = m_session.main();
    const orders::Settlement settlement(m_session);
    return db::inTransaction(d, [&] {
        int settled = 0;
        for (const QSqlRecord &listed : shown) {
            const qint64 id = listed.value(s("IdSefaresh")).toLongLong();
            // Checked again here: another workstation may have settled or unassigned it since the search.
            const auto row = d.row(s("SELECT txtNamePayek, TasviyehPeyk FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
            if (!row || row->value(0).toString().isEmpty() || row->value(1).toInt() != 0)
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
        sum += r.value(s("CurTotal")).toDouble();
    return sum;
}

} // namespace tarvelo::orders::couriers
