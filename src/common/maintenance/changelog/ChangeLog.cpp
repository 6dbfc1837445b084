/*
 * Answers the queries of the change log screen: login names come from the session's security
 * database, order copies and their lines from its log database. Every query on the log goes
 * through database(), which opens it on first need, so callers need no opening step. Dates, user
 * names and ids are bound to placeholders, not joined into the SQL text.
 */
#include "common/maintenance/changelog/ChangeLog.h"
#include "common/core/DataFolder.h"
#include "common/db/Schema.h"

namespace tarvelo::maintenance {

ChangeLog::ChangeLog(Session &session) : m_session(session) {}

// Const towards this object only: the first call may add a connection to the session, which later
// ChangeLog objects on the same session find open.
const db::Database &ChangeLog::database() const
{
    if (!m_session.connections.has(db::Role::Log)) {
        db::Database &log = m_session.connections.open(db::Role::Log, DataFolder::file(db::defaultFileName(db::Role::Log)));
        db::SchemaRegistry::instance().openForWork(log);
    }
    return m_session.connections.get(db::Role::Log);
}

QStringList ChangeLog::userNames() const
{
    const db::Database &security = m_session.security();
    QStringList names;
    for (const QSqlRecord &r : security.rows(QStringLiteral("SELECT UserNameSecu FROM UserMaster ORDER BY ")
                                             + security.persianOrder(QStringLiteral("UserNameSecu"))))
        names << r.value(0).toString();
    return names;
}

QVector<QSqlRecord> ChangeLog::copies(const QString &date, const QString &user) const
{
    QString sql = QStringLiteral("SELECT * FROM Res_tblSefaresh WHERE DateSefaresh = ?");
    QVariantList params{date};
    // The condition and its value are added together, so placeholders and parameters stay equal in
    // number: one without a user, two with one.
    if (!user.isEmpty()) {
        sql += QStringLiteral(" AND SefareshGirandeh = ?");
        params << user;
    }
    return database().rows(sql + QStringLiteral(" ORDER BY NumberSefaresh, IdSefaresh"), params);
}

QVector<QSqlRecord> ChangeLog::lines(qint64 copyId) const
{
    return database().rows(QStringLiteral("SELECT * FROM Res_tblSefareshSub WHERE R_Sefaresh = ? ORDER BY RadifSefaresh"), {copyId});
}

QVector<QSqlRecord> ChangeLog::copiesWithLines(const QString &date, const QString &user) const
{
    // The join repeats the order's fields on each line: a copy with three lines gives three rows,
    // one without lines gives none.
    QString sql = QStringLiteral(
        "SELECT h.IdSefaresh, h.NumberSefaresh, h.DateSefaresh, h.NameMoshtari, h.CodeMoshtari, h.SefareshGirandeh, "
        "s.RadifSefaresh, s.NameGhaza, s.TedadSefaresh, s.MablaghVahesd, s.MablaghCol, s.DescSefareshSub "
        "FROM Res_tblSefaresh h INNER JOIN Res_tblSefareshSub s ON h.IdSefaresh = s.R_Sefaresh WHERE h.DateSefaresh = ?");
    QVariantList params{date};
    if (!user.isEmpty()) {
        sql += QStringLiteral(" AND h.SefareshGirandeh = ?");
        params << user;
    }
    return database().rows(sql + QStringLiteral(" ORDER BY h.NumberSefaresh, h.IdSefaresh, s.RadifSefaresh"), params);
}

} // namespace tarvelo::maintenance
