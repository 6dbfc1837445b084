#include "common/db/Transaction.h"
#include "common/db/WholeNumbers.h"
#include "common/db/DatabaseState.h"
#include "common/db/DbError.h"
#include "common/db/Statements.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QThread>

#include <atomic>
#include <cmath>
#include <limits>

namespace tarvelo::db {

void Transaction::noteGrant(const Grant &grant)
{
    // What the outermost transaction on the connection is for, as a watch of the writes reads it.
    if (m_db.d->depth == 1) {
        m_db.d->grantRight = grant.right();
        m_db.d->grantOpen = grant.openWrite();
    }
}

Transaction::Transaction(const Database &db, const Grant &grant) : m_db(db)
{
    begin();
    noteGrant(grant);
}

Transaction::Transaction(const Database &db, JoinOpen) : m_db(db)
{
    if (!m_db.isValid() || m_db.d->depth == 0)
        throw AppError(errors::General, texts::kWriteOutsideItsTransaction);
    ++m_db.d->depth;
}

Transaction::Transaction(const Database &db, const Grant &grant, const QString &lockedTable) : m_db(db)
{
    // Joining an open transaction, or SQLite (its BEGIN IMMEDIATE already
    // holds the write lock): two steps, as before.
    if (!db.isValid() || db.engine() != Engine::Postgres || m_db.d->depth > 0) {
        begin();
        noteGrant(grant);
        try {
            lockTable(m_db, lockedTable);
        } catch (...) {
            rollback();
            throw;
        }
        return;
    }
    const QString sql = QStringLiteral("BEGIN; ") + lockStatement(lockedTable);
    for (int attempt = 0;; ++attempt) {
        m_db.ensureConnected();
        QSqlQuery q(m_db.qt());
        bool ok = q.exec(sql);
        // Each statement reports on its own: a refused lock must not pass for
        // a begun transaction.
        while (ok && q.nextResult()) {
        }
        if (ok && !q.lastError().isValid()) {
            q.finish();
            break;
        }
        const DbError error(q.lastError(), sql);
        q.finish();
        if (error.isConnectionLost()) {
            m_db.markLost();
            // Nothing had begun: on a new connection it begins as asked.
            if (attempt == 0)
                continue;
            throw error;
        }
        try {
            m_db.exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        throw error;
    }
    m_db.d->doomed = false;
    ++m_db.d->depth;
    noteGrant(grant);
}

void Transaction::begin()
{
    if (!m_db.isValid())
        throw DbError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    if (m_db.d->depth == 0) {
        m_db.exec(m_db.engine() == Engine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        m_db.d->doomed = false;
    }
    ++m_db.d->depth;
}

Transaction::~Transaction()
{
    if (!m_done) {
        try {
            rollback();
        } catch (...) {
            // A destructor must not throw; the connection is left as the engine left it.
        }
    }
}

namespace {
std::atomic<quint64> g_commits[int(Role::Year) + 1];
} // namespace

quint64 Transaction::commits(Role role) { return g_commits[int(role)].load(); }

void Transaction::commit()
{
    if (m_done)
        return;
    m_done = true;
    auto &state = *m_db.d;
    --state.depth;
    if (state.depth > 0)
        return;
    if (state.doomed) {
        state.doomed = false;
        m_db.exec(QStringLiteral("ROLLBACK"));
        throw DbError(3246, QStringLiteral("Operation was rolled back: an inner step failed."));
    }
    // A session the server ended took the transaction with it: a COMMIT on
    // the connection made again would report stored what never was.
    if (state.lost || m_db.foundBroken()) {
        m_db.markLost();
        throw DbError(3146, QStringLiteral("connection lost before commit"), DbError::Kind::LostConnection);
    }
    try {
        m_db.exec(QStringLiteral("COMMIT"));
    } catch (DbError &e) {
        if (e.isConnectionLost()) {
            // The server may have stored it before the answer was lost.
            e.setOutcomeUnknown();
            throw;
        }
        try {
            m_db.exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        throw;
    } catch (...) {
        try {
            m_db.exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        throw;
    }
    ++g_commits[int(m_db.role())];
}

void Transaction::rollback()
{
    if (m_done)
        return;
    m_done = true;
    auto &state = *m_db.d;
    --state.depth;
    if (state.depth > 0) {
        state.doomed = true;
        return;
    }
    state.doomed = false;
    // A broken connection took its transaction with it on the server.
    if (state.lost)
        return;
    m_db.exec(QStringLiteral("ROLLBACK"));
}

bool retryAfterConflict(const DbError &error, int attempt)
{
    if (!error.isConflict() || attempt >= kConflictRetries)
        return false;
    // Apart by a growing, uneven pause, so the two that met do not meet again.
    QThread::msleep(20 * (attempt + 1) + QRandomGenerator::global()->bounded(30));
    return true;
}

QString lockStatement(const QString &table)
{
    return QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(quoteIdent(table));
}

void lockTable(const Database &db, const QString &table)
{
    if (!db.inTransaction())
        throw DbError(3246, QStringLiteral("Tables are locked only inside a write transaction."));
    if (db.engine() == Engine::Postgres)
        db.exec(lockStatement(table));
}

void lockForRowWrites(const Database &db, const QString &table)
{
    if (!db.inTransaction())
        throw DbError(3246, QStringLiteral("Tables are locked only inside a write transaction."));
    if (db.engine() == Engine::Postgres)
        db.exec(QStringLiteral("LOCK TABLE %1 IN ROW EXCLUSIVE MODE").arg(quoteIdent(table)));
}

qint64 nextNumber(const Database &db, const Numbered &number, const QString &where, const QVariantList &params, qint64 start)
{
    if (!db.inTransaction())
        throw DbError(3246, QStringLiteral("Numbers are allocated only inside a write transaction."));
    if (db.engine() == Engine::Postgres)
        db.exec(lockStatement(number.table));
    QString sql = QStringLiteral("SELECT MAX(%1) FROM %2").arg(quoteIdent(number.column), quoteIdent(number.table));
    if (!where.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    const QVariant highest = db.scalar(sql, params);
    if (highest.isNull() || !highest.isValid())
        return start;
    // A double column's highest (a number kept as a double) read whole.
    qint64 top = highest.toLongLong();
    if (highest.typeId() == QMetaType::Double) {
        const double x = highest.toDouble();
        top = std::abs(x) >= 9.2e18 ? std::numeric_limits<qint64>::max() : qint64(std::llround(x));
    }
    const qint64 next = numberAfter(db.role(), number.table, number.column, top, number.what);
    return next < start ? start : next;
}

} // namespace tarvelo::db
