/*
 * Supplies the values the order form offers for choosing and the small checks on what was picked,
 * each read from the database at the time of the call. Nothing is cached, so two calls can differ
 * when another workstation writes in between. Single-column lists go through two helpers, one for
 * numbers and one for texts, while the item picker builds its query from the filters and order it
 * is given. All reads use m_main except the order takers, which come from the security database
 * passed in.
 */
#include "orders/core/OrderChoiceLists.h"
#include "common/db/Database.h"
#include "common/db/TextMatch.h"
#include "common/text/Literal.h"
#include "orders/core/OrderNumbers.h"

#include <QSqlRecord>

namespace tarvelo::orders {

namespace {
// Only the first column is used, so a query given here selects the wanted number first. NULL is
// listed as the number 0.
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

// The names come in no set order, so a position here does not correspond to the same position in
// activeCustomerCodes().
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
    return textsOf(m_main, QStringLiteral("SELECT MahalServ FROM Res_tblMahalServ ORDER BY IdMahalServ"));
}

// The name may match either the last or the first name, and among several customers the lowest
// IdMoshtari wins. Raked is not tested, so inactive customers are found too.
std::optional<double> OrderChoiceLists::customerCodeByName(const QString &name) const
{
    const auto r = m_main.row(
        QStringLiteral("SELECT NumberEshterak FROM Res_tblMoshtari WHERE LastName = ? OR FirstName = ? ORDER BY IdMoshtari"),
        {name, name});
    if (!r)
        return std::nullopt;
    return r->value(0).toDouble();
}

// Nothing means an unknown code; a place stored without a name gives an empty text instead.
std::optional<QString> OrderChoiceLists::placeName(qint64 code) const
{
    const auto r = m_main.row(QStringLiteral("SELECT MahalSefaresh FROM Res_tblMahalSefaresh WHERE CodeMahal = ?"), {code});
    if (!r)
        return std::nullopt;
    return r->value(0).toString();
}

bool OrderChoiceLists::tableExists(qint64 number) const
{
    return m_main.row(QStringLiteral("SELECT 1 FROM Res_tblMiz WHERE NumberMiz = ?"), {number}).has_value();
}

QVector<PickerItem> OrderChoiceLists::pickerItems(const QString &category, const QString &typed, PickerOrder order) const
{
    QString sql = QStringLiteral("SELECT CodeGhaza, NameGhaza, MablaghGhaza, MablaghGhaza2 FROM Res_tblGhaza WHERE ");
    QVariantList params;
    // An empty category means the whole menu. Values are bound by position, so the category has to
    // be added before the name pattern, in the order of their question marks.
    if (!category.isEmpty()) {
        sql += QStringLiteral("DasteGhaza = ? AND ");
        params << category;
    }
    sql += db::containsCondition(QStringLiteral("NameGhaza")) + QStringLiteral(" AND COALESCE(NamayeshMenu, 0) = 0");
    params << db::containsPattern(typed);
    // The order is picked from fixed texts because a column name cannot be a bound value. Items
    // that tie, such as two of the same price, come in whatever order the database gives.
    switch (order) {
    case PickerOrder::Code:
        sql += QStringLiteral(" ORDER BY CodeGhaza");
        break;
    case PickerOrder::Name:
        sql += QStringLiteral(" ORDER BY ") + m_main.persianOrder(QStringLiteral("NameGhaza"));
        break;
    case PickerOrder::PriceDown:
        sql += QStringLiteral(" ORDER BY MablaghGhaza DESC");
        break;
    case PickerOrder::PriceUp:
        sql += QStringLiteral(" ORDER BY MablaghGhaza");
        break;
    case PickerOrder::Category:
        sql += QStringLiteral(" ORDER BY DasteGhaza");
        break;
    }
    QVector<PickerItem> out;
    // A missing MablaghGhaza2 arrives as 0 here and cannot be told from a stored 0.
    for (const QSqlRecord &r : m_main.rows(sql, params))
        out << PickerItem{r.value(0).toInt(), r.value(1).toString(), r.value(2).toDouble(), r.value(3).toDouble()};
    return out;
}

// The rights are tested inside the join, so a user without a matching UserMasterSub row is left
// out altogether.
QVector<OrderTaker> OrderChoiceLists::orderTakers(const db::Database &security)
{
    QVector<OrderTaker> out;
    for (const QSqlRecord &r : security.rows(QStringLiteral(
             "SELECT UserMaster.MasterID, UserMaster.UserNameSecu FROM UserMaster INNER JOIN UserMasterSub "
             "ON UserMaster.MasterID = UserMasterSub.R_UserMaster WHERE UserMasterSub.CodeSoftWare = 6 "
             "AND UserMasterSub.SortAccess = 10 AND UserMasterSub.TypeSelect <> 0 AND UserMasterSub.TypeAccess = 1 "
             "ORDER BY UserMaster.MasterID")))
        out << OrderTaker{r.value(0).toInt(), r.value(1).toString()};
    return out;
}

QStringList OrderChoiceLists::tableDescriptions() const
{
    return textsOf(m_main, lit(u"SELECT DescMiz FROM Res_tblMiz ORDER BY ") + m_main.persianOrder(lit(u"DescMiz")));
}

QString OrderChoiceLists::courierOfInvoice(qint64 invoiceId) const
{
    // Ids start above 0, so an order not saved yet has no courier and needs no query.
    if (invoiceId <= 0)
        return {};
    return m_main.scalar(lit(u"SELECT txtNamePayek FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {invoiceId}).toString();
}

OrderSmsSwitches OrderChoiceLists::smsSwitches() const
{
    OrderSmsSwitches s;
    // The table may be absent from a database, and selecting from it would then fail. Without the
    // table or its row the switches keep their defaults.
    if (!m_main.tableExists(lit(u"tbl_SetSMS")))
        return s;
    const auto row = m_main.row(lit(u"SELECT chkOnSMS, chkEdit, chkSendService, chkCur, chkCurModir FROM tbl_SetSMS"));
    if (!row)
        return s;
    // The index is the column's position in the SELECT above, so the two have to change together.
    // NULL reads as off.
    const auto on = [&](int i) { return row->value(i).toInt() != 0; };
    s.enabled = on(0);
    s.afterEdit = on(1);
    s.orderList = on(2);
    s.amount = on(3);
    s.managerAmount = on(4);
    return s;
}

} // namespace tarvelo::orders
