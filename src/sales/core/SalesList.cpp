/*
 * Builds the SQL for the report tab's list of orders or order lines and reads it a page at a time
 * or whole. yearListing() and listing() choose columns, grain and clauses, and makeListing() joins
 * them with the filter's FROM and WHERE into one query for the rows and one for their number.
 * count(), page() and all() then run those queries on the main database, and answer a listing
 * without SQL as an empty list without running anything. The other methods fill the form's choice
 * lists and look up typed codes and names, giving nullopt when nothing matches.
 */
#include "sales/core/SalesList.h"
#include "common/core/Reader.h"
#include "common/core/Numbers.h"
#include "common/db/Database.h"
#include "common/session/Session.h"
#include "customers/core/reader/CustomerByCode.h"

#include <algorithm>

namespace tarvelo::sales {

// SalesStatistics calls this from its constructor too, so both classes demand the same right.
void requireSalesAccess(const Session &session) { session.access.require(kSalesFeature, kSalesLevel); }

// The right is checked here once and the methods do not check it again. The session is held by
// reference, so it must outlive this object.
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

// The columns span the aliases o, l and g. Because g.DasteGhaza is among them, a query using this
// list must join the menu items even when no clause asks for them.
QString SalesList::lineColumns()
{
    return QStringLiteral("o.SaleMali, o.DateSefaresh, o.NumberSefaresh, l.R_CodeGhaza, l.NameGhaza, l.TedadSefaresh, "
                          "l.MablaghVahesd, l.MablaghCol, l.VahedSefaresh, g.DasteGhaza");
}

namespace {

// Takes the first column of each row. Null entries are dropped, while empty texts stay in the
// list.
QStringList texts(const QVector<QSqlRecord> &rows)
{
    QStringList out;
    for (const QSqlRecord &r : rows)
        if (!r.value(0).isNull())
            out << r.value(0).toString();
    return out;
}

} // namespace

// Users and cash boxes are read from the security database, everything else from the main one.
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
    // The same NamayeshMenu = 0 condition stands in menuItemName(), so an item offered here is
    // also found when its code is typed. Change both together.
    for (const QSqlRecord &r :
         main.rows(QStringLiteral("SELECT CodeGhaza, NameGhaza FROM Res_tblGhaza WHERE NamayeshMenu = 0 ORDER BY CodeGhaza")))
        l.menuItems.append({r.value(0).toLongLong(), r.value(1).toString()});
    return l;
}

namespace {

// A listing of `columns` over the filter's clauses. A sort that may tie (or
// no sort at all) gets the keys appended, so that paging is stable.
SalesListing makeListing(const db::Database &db, const SalesFilter &filter, const QString &columns, Grain grain,
                         Clauses clauses, bool joinMenu)
{
    SalesListing out;
    out.rows = filter.from(grain, clauses, joinMenu);
    // Copied while the SQL is still only FROM and WHERE, before the columns and the sort are
    // added. Both queries thus share the same conditions and bound values, and the count matches
    // the rows.
    out.count = out.rows;
    out.rows.sql = QStringLiteral("SELECT ") + columns + u' ' + out.rows.sql;
    QString order = filter.orderBy(db, grain);
    // The filter gives no sort for some choices, such as a goods sort at order grain. The order
    // key then stands in, since LIMIT and OFFSET need a fixed order to cut pages from.
    if (order.isEmpty())
        order = QStringLiteral("o.IdSefaresh");
    // Lines of one order tie on anything taken from its header, so the line key decides between
    // them. With no sort chosen, the clause becomes "o.IdSefaresh, l.IdSefareshSub".
    if (grain == Grain::Line)
        order += QStringLiteral(", l.IdSefareshSub");
    out.rows.sql += QStringLiteral(" ORDER BY ") + order;
    out.count.sql = QStringLiteral("SELECT COUNT(*) ") + out.count.sql;
    return out;
}

} // namespace

SalesListing SalesList::yearListing(const QString &from, const QString &to) const
{
    // One missing end is enough to give the listing without SQL, which reads as an empty list.
    if (from.isEmpty() || to.isEmpty())
        return {};
    SalesFilterFields f;
    f.dateFrom = from;
    f.dateTo = to;
    // No cash box is passed, and the sort stays at the default of the fields, SortBy::Date. The
    // other defaults have no effect, because only the year and date clauses are requested below.
    const SalesFilter filter = SalesFilter::fromResolved(f, m_session.fiscalYear.toInt(), {});
    return makeListing(m_session.main(), filter, orderColumns(), Grain::Order, clause::FiscalYear | clause::Dates, false);
}

SalesListing SalesList::listing(const SalesFilter &filter, bool itemMode) const
{
    // Item mode passes true for joinMenu because lineColumns() reads from g. The order columns all
    // come from o and need no such join.
    return itemMode ? makeListing(m_session.main(), filter, lineColumns(), Grain::Line, clause::AllButYear, true)
                    : makeListing(m_session.main(), filter, orderColumns(), Grain::Order, clause::AllButYear, false);
}

int SalesList::count(const SalesListing &listing) const
{
    if (listing.isEmpty())
        return 0;
    return m_session.main().scalar(listing.count.sql, listing.count.params).toInt();
}

QVector<QSqlRecord> SalesList::page(const SalesListing &listing, int offset, int limit) const
{
    // Zero or negative limits give no rows, and a negative offset is read as 0 below.
    if (listing.isEmpty() || limit <= 0)
        return {};
    // Works on a copy, so the same listing can serve page after page. The two values go last, in
    // the order of the placeholders appended to the SQL: offset 200 with limit 100 skips 200 rows
    // and returns the next 100.
    QVariantList params = listing.rows.params;
    params << limit << std::max(offset, 0);
    return m_session.main().rows(listing.rows.sql + QStringLiteral(" LIMIT ? OFFSET ?"), params);
}

SalesListRows SalesList::all(const SalesListing &listing) const
{
    if (listing.isEmpty())
        return {};
    QSqlQuery q = m_session.main().exec(listing.rows.sql, listing.rows.params);
    SalesListRows rows = SalesListRows::read(q);
    // All rows have been copied out by now, so the query can release its result.
    q.finish();
    return rows;
}

SalesListRows SalesList::yearOrders(const QString &from, const QString &to) const
{
    return all(yearListing(from, to));
}

SalesListRows SalesList::filtered(const SalesFilter &filter, bool itemMode) const
{
    return all(listing(filter, itemMode));
}

std::optional<QString> SalesList::menuItemName(const QString &code) const
{
    // A lookup as the code is typed: what is no code matches nothing.
    const reader::CodeReading c = reader::code(code, QString());
    // An empty field is tested apart from a failed reading, so that it is not looked up as if it
    // were a code.
    if (!c.ok() || c.empty)
        return std::nullopt;
    // Several items may carry one code; the sort by IdGhaza settles which of them comes first.
    const auto r = m_session.main().row(
        QStringLiteral("SELECT NameGhaza FROM Res_tblGhaza WHERE NamayeshMenu = 0 AND CodeGhaza = ? ORDER BY IdGhaza"),
        {c.value});
    if (!r)
        return std::nullopt;
    // A stored item whose name is null yields an empty text, which differs from nullopt for an
    // unknown code.
    return r->value(0).toString();
}

std::optional<QString> SalesList::placeName(const QString &code) const
{
    const reader::CodeReading c = reader::code(code, QString());
    if (!c.ok() || c.empty)
        return std::nullopt;
    const auto r = m_session.main().row(QStringLiteral("SELECT MahalSefaresh FROM Res_tblMahalSefaresh WHERE CodeMahal = ?"),
                                        {c.value});
    if (!r)
        return std::nullopt;
    return r->value(0).toString();
}

std::optional<CustomerMatch> SalesList::customerByCode(const QString &code) const
{
    const reader::CodeReading c = reader::code(code, QString());
    if (!c.ok() || c.empty)
        return std::nullopt;
    // The code is passed as a double, which holds whole numbers exactly up to 2^53.
    const auto r = customers::customerByCode(m_session.main(), double(c.value));
    if (!r)
        return std::nullopt;
    return CustomerMatch{qint64(r->number), r->lastName};
}

std::optional<CustomerMatch> SalesList::customerByName(const QString &name) const
{
    if (name.isEmpty())
        return std::nullopt;
    // The name must equal a whole first or last name, and is bound twice, once per placeholder.
    // The answer carries the last name even when the first name matched, so the returned text can
    // differ from the typed one. Among namesakes the lowest IdMoshtari comes first.
    const auto r = m_session.main().row(QStringLiteral("SELECT NumberEshterak, LastName FROM Res_tblMoshtari "
                                                       "WHERE LastName = ? OR FirstName = ? ORDER BY IdMoshtari"),
                                        {name, name});
    if (!r)
        return std::nullopt;
    return CustomerMatch{r->value(0).toLongLong(), r->value(1).toString()};
}

} // namespace tarvelo::sales
