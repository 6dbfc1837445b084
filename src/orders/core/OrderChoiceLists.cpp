#include "orders/core/OrderChoiceLists.h"
#include "common/db/Database.h"
#include "orders/core/OrderNumbers.h"

#include <QSqlRecord>

namespace tarvelo::orders {

namespace {
QStringList numbersOf(const db::Database &main, const QString &sql)
{
    QStringList out;
    for (const QSqlRecord &r : main.rows(sql))
        out << plainNumber(r.value(0).toDouble());
    return out;
}

QStringList textsOf(const db::Database &main, const QString &sql)
{
    QStringList out;
    for (const QSqlRecord &r : main.rows(sql))
        out << r.value(0).toString();
    return out;
}
} // namespace

QStringList OrderChoiceLists::activeCustomerCodes() const
{
    return numbersOf(m_main, QStringLiteral("SELECT NumberEshterak FROM Res_tblMoshtari WHERE Raked = 0 ORDER BY NumberEshterak"));
}

QStringList OrderChoiceLists::activeCustomerNames() const
{
    return textsOf(m_main, QStringLiteral("SELECT LastName FROM Res_tblMoshtari WHERE Raked = 0"));
}

QStringList OrderChoiceLists::placeCodes() const
{
    return numbersOf(m_main, QStringLiteral("SELECT CodeMahal FROM Res_tblMahalSefaresh ORDER BY CodeMahal"));
}

QStringList OrderChoiceLists::tableNumbers() const
{
    return numbersOf(m_main, QStringLiteral("SELECT NumberMiz FROM Res_tblMiz ORDER BY NumberMiz"));
}

QStringList OrderChoiceLists::servingPlaces() const
{
    return textsOf(m_main, QStringLiteral("SELECT MahalServ FROM Res_tblMahalServ"));
}

} // namespace tarvelo::orders
