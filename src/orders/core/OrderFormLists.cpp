/*
 * Reads the order forms' lists and settings afresh from the main database on each call, keeping no
 * copy. The two lists share one helper that turns a single-column query into texts.
 */
#include "orders/core/OrderFormLists.h"
#include "common/db/Database.h"
#include "common/text/Literal.h"

#include <QSqlRecord>

namespace tarvelo::orders {

namespace {
// Takes the first column of each row in query order; a null becomes an empty text and keeps its
// place in the list.
QStringList columnTexts(const db::Database &main, const QString &sql)
{
    QStringList out;
    for (const QSqlRecord &r : main.rows(sql))
        out << r.value(0).toString();
    return out;
}
} // namespace

QStringList OrderFormLists::tableDescriptions() const
{
    return columnTexts(m_main, lit(u"SELECT DescMiz FROM Res_tblMiz ORDER BY ") + m_main.persianOrder(lit(u"DescMiz")));
}

QStringList OrderFormLists::servingPlacesAsDefined() const
{
    return columnTexts(m_main, lit(u"SELECT MahalServ FROM Res_tblMahalServ ORDER BY IdMahalServ"));
}

QString OrderFormLists::courierOfInvoice(qint64 invoiceId) const
{
    if (invoiceId <= 0)
        return {};
    return m_main.scalar(lit(u"SELECT txtNamePayek FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {invoiceId}).toString();
}

OrderSmsSwitches OrderFormLists::smsSwitches() const
{
    OrderSmsSwitches s;
    // Checked first so that a database without this table gives all switches off instead of a
    // failing query.
    if (!m_main.tableExists(lit(u"tbl_SetSMS")))
        return s;
    const auto row = m_main.row(lit(u"SELECT chkOnSMS, chkEdit, chkSendService, chkCur, chkCurModir FROM tbl_SetSMS"));
    if (!row)
        return s;
    // The index follows the column order of the SELECT above, so both must change together. Null
    // reads as 0, off; any other number, 1 or -1 alike, is on.
    const auto on = [&](int i) { return row->value(i).toInt() != 0; };
    s.enabled = on(0);
    s.afterEdit = on(1);
    s.orderList = on(2);
    s.amount = on(3);
    s.managerAmount = on(4);
    return s;
}

} // namespace tarvelo::orders
