#include "sales/core/SalesList.h"
#include "common/core/Numbers.h"
#include "common/db/Database.h"
#include "common/session/Session.h"

namespace tarvelo::sales {

void requireSalesAccess(const Session &session) { session.access.require(kSalesFeature, kSalesLevel); }

SalesList::SalesList(const Session &session) : m_session(session) { requireSalesAccess(session); }

// The columns the order list shows (and the keys), not every header column:
// a year holds hundreds of thousands of orders.
QString SalesList::orderColumns()
{
    return QStringLiteral("o.IdSefaresh, o.SaleMali, o.NumSandogh, o.NumberSefaresh, o.DateSefaresh, o.NameMoshtari, "
                          "o.CodeMahaleSefaresh, o.DescMahaleSefaresh, o.TedadNafarServise, o.MahalServ, o.SefareshGirandeh, "
                          "o.CurSefaresh, o.CurServies, o.CurHamle, o.CurPakage, o.CurTakhfif, o.CurTotal, o.CurEtebari, "
                          "o.CurDaryafti, o.CurBaghi");
}

QString SalesList::lineColumns()
{
    return QStringLiteral("o.SaleMali, o.DateSefaresh, o.NumberSefaresh, l.R_CodeGhaza, l.NameGhaza, l.TedadSefaresh, "
                          "l.MablaghVahesd, l.MablaghCol, l.VahedSefaresh, g.DasteGhaza");
}

namespace {

QStringList texts(const QVector<QSqlRecord> &rows)
{
    QStringList out;
    for (const QSqlRecord &r : rows)
        if (!r.value(0).isNull())
            out << r.value(0).toString();
    return out;
}

} // namespace

SalesLookups SalesList::lookups() const
{
    const db::Database &main = m_session.main();
    const db::Database &security = m_session.security();
    SalesLookups l;
    // The users who take orders: a ticked entry of the order-screen feature.
    l.users = texts(security.rows(QStringLiteral(
        "SELECT u.UserNameSecu FROM UserMaster u JOIN UserMasterSub s ON u.MasterID = s.R_UserMaster "
        "WHERE s.CodeSoftWare = 6 AND s.SortAccess = 10 AND s.TypeSelect = 1 AND s.TypeAccess = 1 ORDER BY u.MasterID")));
    l.cashBoxes = texts(security.rows(QStringLiteral("SELECT NameSandogh FROM Res_tblSandogh WHERE SandoghRaked = 0 ORDER BY ")
                                      + security.persianOrder(QStringLiteral("NameSandogh"))));
    l.categories = texts(main.rows(QStringLiteral("SELECT TypeMenu FROM Res_tblTypeMenu ORDER BY OlaviyatDaste, IdMenu")));
    l.workGroups = texts(main.rows(QStringLiteral("SELECT GroupName FROM Res_GroupWork")));
    l.places = texts(main.rows(QStringLiteral("SELECT CodeMahal FROM Res_tblMahalSefaresh ORDER BY CodeMahal")));
    l.customerTypes = texts(main.rows(QStringLiteral("SELECT TypeMenu FROM Res_tblMoshtariType ORDER BY IdMenu")));
    for (const QSqlRecord &r :
         main.rows(QStringLiteral("SELECT CodeGhaza, NameGhaza FROM Res_tblGhaza WHERE NamayeshMenu = 0 ORDER BY CodeGhaza")))
        l.menuItems.append({r.value(0).toLongLong(), r.value(1).toString()});
    return l;
}

QVector<QSqlRecord> SalesList::yearOrders(const QString &from, const QString &to) const
{
    SalesFilterFields f;
    f.dateFrom = from;
    f.dateTo = to;
    if (!SalesFilter::fromResolved(f, 0, {}).hasDates())
        return {};
    const SalesFilter filter = SalesFilter::fromResolved(f, m_session.fiscalYear.toInt(), {});
    const SqlQuery q = filter.select(m_session.main(), orderColumns(), Grain::Order, clause::FiscalYear | clause::Dates);
    return m_session.main().rows(q.sql, q.params);
}

QVector<QSqlRecord> SalesList::filtered(const SalesFilter &filter, bool itemMode) const
{
    const SqlQuery q = itemMode ? filter.select(m_session.main(), lineColumns(), Grain::Line, clause::AllButYear, true, true)
                                : filter.select(m_session.main(), orderColumns(), Grain::Order, clause::AllButYear);
    return m_session.main().rows(q.sql, q.params);
}

std::optional<QString> SalesList::menuItemName(const QString &code) const
{
    if (!startsWithNumber(code))
        return std::nullopt;
    const auto r = m_session.main().row(
        QStringLiteral("SELECT NameGhaza FROM Res_tblGhaza WHERE NamayeshMenu = 0 AND CodeGhaza = ? ORDER BY IdGhaza"),
        {leadingInteger(code)});
    if (!r)
        return std::nullopt;
    return r->value(0).toString();
}

std::optional<QString> SalesList::placeName(const QString &code) const
{
    if (!startsWithNumber(code))
        return std::nullopt;
    const auto r = m_session.main().row(QStringLiteral("SELECT MahalSefaresh FROM Res_tblMahalSefaresh WHERE CodeMahal = ?"),
                                        {leadingInteger(code)});
    if (!r)
        return std::nullopt;
    return r->value(0).toString();
}

std::optional<CustomerMatch> SalesList::customerByCode(const QString &code) const
{
    if (!startsWithNumber(code))
        return std::nullopt;
    const auto r = m_session.main().row(
        QStringLiteral("SELECT NumberEshterak, LastName FROM Res_tblMoshtari WHERE NumberEshterak = ? ORDER BY IdMoshtari"),
        {leadingNumber(code)});
    if (!r)
        return std::nullopt;
    return CustomerMatch{r->value(0).toLongLong(), r->value(1).toString()};
}

std::optional<CustomerMatch> SalesList::customerByName(const QString &name) const
{
    if (name.isEmpty())
        return std::nullopt;
    const auto r = m_session.main().row(QStringLiteral("SELECT NumberEshterak, LastName FROM Res_tblMoshtari "
                                                       "WHERE LastName = ? OR FirstName = ? ORDER BY IdMoshtari"),
                                        {name, name});
    if (!r)
        return std::nullopt;
    return CustomerMatch{r->value(0).toLongLong(), r->value(1).toString()};
}

} // namespace tarvelo::sales
