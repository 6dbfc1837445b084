/*
 * Fills the hall screens' pick lists by reading one text column of one table through the session's
 * main database, afresh on every call.
 */
#include "hall/core/HallLists.h"
#include "common/text/Literal.h"

#include "common/db/Database.h"
#include "common/session/Session.h"

namespace tarvelo::hall {

namespace {
QStringList names(const db::Database &db, const QString &column, const QString &table)
{
    QStringList out;
    // Column and table are joined into the SQL unescaped, so pass fixed names here.
    for (const QSqlRecord &r : db.rows(lit(u"SELECT ") + column + lit(u" FROM ") + table + lit(u" ORDER BY ") + db.persianOrder(column)))
        out << r.value(0).toString();
    return out;
}
} // namespace

HallLists::HallLists(const Session &session) : m_session(session) {}

QStringList HallLists::halls() const { return names(m_session.main(), lit(u"MahalSefaresh"), lit(u"Tal_TalarName")); }

QStringList HallLists::packages() const { return names(m_session.main(), lit(u"NameMenu"), lit(u"Tal_Menu")); }

} // namespace tarvelo::hall
