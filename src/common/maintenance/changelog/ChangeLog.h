#pragma once
#include "common/session/Session.h"

#include <QSqlRecord>
#include <QVector>

namespace tarvelo::maintenance {

// Reads the order change log (log.db): the copies of edited or deleted
// orders and their lines. Nothing here writes to it.
class ChangeLog {
public:
    explicit ChangeLog(Session &session);

    // The log database of the session, opened from the data folder when the
    // session has not opened it yet.
    const db::Database &database() const;

    // Login names of every user, in Persian order.
    QStringList userNames() const;
    // Copies dated `date` (the order's own date), of `user` when not empty, by invoice number.
    QVector<QSqlRecord> copies(const QString &date, const QString &user) const;
    // The copied lines of one copy, by line number.
    QVector<QSqlRecord> lines(qint64 copyId) const;
    // Every copy of the date with its lines, for the printout.
    QVector<QSqlRecord> copiesWithLines(const QString &date, const QString &user) const;

private:
    Session &m_session;
};

} // namespace tarvelo::maintenance
