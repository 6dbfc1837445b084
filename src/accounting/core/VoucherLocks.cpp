/*
 * Marks vouchers as being edited by keeping a row for each in AccOpenSanad, keyed by year and
 * number. A row names its user and the session that took it, so the same user in a second running
 * program counts as another holder. Taking relies on the table's unique key to let one contender
 * win; releasing normally removes just the caller's own row. Nothing here lets a lock expire.
 */
#include "accounting/core/VoucherLocks.h"
#include "accounting/core/CoreTexts.h"
#include "common/db/Database.h"
#include "common/db/DbError.h"
#include "common/text/Literal.h"

#include <QUuid>

#include <algorithm>

namespace tarvelo::accounting::core {

namespace {
HeldVoucher heldRow(const QSqlRecord &r)
{
    return {r.value(lit(u"NumberSanadOpen")).toInt(), r.value(lit(u"UserNameOpen")).toString(), r.value(lit(u"SessionOpen")).toString()};
}

const QString kHolderColumns = QStringLiteral("NumberSanadOpen, UserNameOpen, SessionOpen");
} // namespace

VoucherLocks::VoucherLocks(const db::Database &db, int year) : VoucherLocks(db, year, processSession()) {}

// The year is kept as text and bound that way in all statements of this class.
VoucherLocks::VoucherLocks(const db::Database &db, int year, QString session)
    : m_db(db), m_year(QString::number(year)), m_session(std::move(session))
{
}

QString VoucherLocks::processSession()
{
    // Made once, on first use, and the same until the process ends; after a restart, rows left by
    // the earlier run no longer match.
    static const QString session = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return session;
}

bool VoucherLocks::heldBy(const HeldVoucher &held, const QString &user) const
{
    // A row without a session is matched by user name alone. releaseStatement applies the same
    // rule in SQL, so the two must change together.
    return held.user == user && (held.session.isEmpty() || held.session == m_session);
}

std::optional<HeldVoucher> VoucherLocks::holder(int number) const
{
    const auto r = m_db.row(lit(u"SELECT ") + kHolderColumns + lit(u" FROM AccOpenSanad WHERE YearOpen = ? AND NumberSanadOpen = ?"),
                            {m_year, number});
    if (!r)
        return std::nullopt;
    return heldRow(*r);
}

bool VoucherLocks::take(int number, const QString &user) const
{
    // The common case is settled without an error; the unique key settles a race.
    try {
        // One affected row means the lock was obtained, none that a row was already there. The
        // caller's own earlier lock counts too: taking the same voucher twice gives false the
        // second time.
        return m_db.execAffected(lit(u"INSERT INTO AccOpenSanad (YearOpen, NumberSanadOpen, UserNameOpen, SessionOpen) SELECT ?, ?, ?, ? "
                                      u"WHERE NOT EXISTS (SELECT 1 FROM AccOpenSanad WHERE YearOpen = ? AND NumberSanadOpen = ?)"),
                                 {m_year, number, user, m_session, m_year, number}) == 1;
    } catch (const db::DbError &e) {
        if (e.isUniqueViolation())
            return false;
        throw;
    }
}

bool VoucherLocks::takeAll(const QList<int> &numbers, const QString &user) const
{
    // Keeps the number of bound parameters down, at four per row and 400 at most. For 250 numbers
    // the statements carry 100, 100 and 50 rows.
    constexpr int kLocksPerStatement = 100;
    try {
        for (qsizetype first = 0; first < numbers.size(); first += kLocksPerStatement) {
            QStringList marks;
            QVariantList params;
            for (qsizetype i = first; i < std::min(numbers.size(), first + kLocksPerStatement); ++i) {
                marks << lit(u"(?, ?, ?, ?)");
                params << m_year << numbers[i] << user << m_session;
            }
            m_db.exec(lit(u"INSERT INTO AccOpenSanad (YearOpen, NumberSanadOpen, UserNameOpen, SessionOpen) VALUES ") + marks.join(lit(u", ")),
                      params);
        }
    } catch (const db::DbError &e) {
        // One voucher already held, or a number listed twice, fails the whole call. No transaction
        // is opened here, so a caller that needs all or nothing must run this inside its own,
        // which removes the rows of earlier batches. An empty list succeeds without a statement.
        if (e.isUniqueViolation())
            return false;
        throw;
    }
    return true;
}

void VoucherLocks::release(int number, const QString &user) const
{
    const auto [sql, params] = releaseStatement(number, user);
    m_db.exec(sql, params);
}

// Hands out the statement and its parameters unexecuted, so a caller can run it together with
// other writes. When the row belongs to someone else it deletes nothing and raises no error.
QPair<QString, QVariantList> VoucherLocks::releaseStatement(int number, const QString &user) const
{
    return {lit(u"DELETE FROM AccOpenSanad WHERE YearOpen = ? AND NumberSanadOpen = ? AND UserNameOpen = ? "
                 u"AND (SessionOpen = ? OR SessionOpen IS NULL OR SessionOpen = '')"),
            {m_year, number, user, m_session}};
}

// Ignores user and session, so it also removes a lock another workstation is still using.
void VoucherLocks::releaseAny(int number) const
{
    m_db.exec(lit(u"DELETE FROM AccOpenSanad WHERE YearOpen = ? AND NumberSanadOpen = ?"), {m_year, number});
}

// `number` itself is included and the result ascends. The opening voucher, stored as -1, is left
// out when starting from 1, whereas all() returns it.
QVector<HeldVoucher> VoucherLocks::heldFrom(int number) const
{
    QVector<HeldVoucher> out;
    for (const QSqlRecord &r : m_db.rows(lit(u"SELECT ") + kHolderColumns + lit(u" FROM AccOpenSanad WHERE YearOpen = ? "
                                              u"AND NumberSanadOpen >= ? ORDER BY NumberSanadOpen"),
                                         {m_year, number}))
        out << heldRow(r);
    return out;
}

QVector<HeldVoucher> VoucherLocks::all() const
{
    QVector<HeldVoucher> out;
    for (const QSqlRecord &r :
         m_db.rows(lit(u"SELECT ") + kHolderColumns + lit(u" FROM AccOpenSanad WHERE YearOpen = ? ORDER BY NumberSanadOpen"), {m_year}))
        out << heldRow(r);
    return out;
}

QString VoucherLocks::heldText(const HeldVoucher &held)
{
    return texts::kVoucherNumberStart + QString::number(held.number) + texts::kHeldBy + held.user + QLatin1Char(' ') +
           texts::kHeldEditing;
}

QString VoucherLocks::heldViewQuestion(const HeldVoucher &held)
{
    return texts::kVoucherNumberStart + QString::number(held.number) + texts::kHeldBy + held.user + QLatin1Char(' ') +
           texts::kHeldViewAsk;
}

} // namespace tarvelo::accounting::core
