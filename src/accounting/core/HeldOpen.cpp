/*
 * Lists the rows of AccOpenSanad and deletes those of one voucher or of a whole fiscal year. The
 * caller hands back the marks it got from all(); a release takes its grant, opens a transaction,
 * locks the table, reads the marks again and compares the two lists. Any difference within the
 * scope throws UserRefusal before the DELETE is reached.
 */
#include "accounting/core/HeldOpen.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"
#include "common/session/AccessLevels.h"
#include "common/text/Literal.h"

#include <QStringList>

#include <optional>

namespace tarvelo::accounting::core {

namespace {
const WriteRight kReleaseVoucherRight{"accounting.HeldOpen.releaseVoucher", HeldOpen::kFeature, HeldOpen::kReleaseLevel,
                                      AccessLevels::defaultRefusal()};
const WriteRight kReleaseYearRight{"accounting.HeldOpen.releaseYear", HeldOpen::kFeature, HeldOpen::kReleaseLevel,
                                   AccessLevels::defaultRefusal()};
} // namespace

HeldOpen::HeldOpen(const db::Database &db) : m_db(db) {}

QVector<HeldMark> HeldOpen::all() const
{
    QVector<HeldMark> out;
    for (const QSqlRecord &r :
         m_db.rows(lit(u"SELECT YearOpen, NumberSanadOpen, UserNameOpen FROM AccOpenSanad ORDER BY YearOpen, NumberSanadOpen, UserNameOpen")))
        out << HeldMark{r.value(0).toString(), r.value(1).toInt(), r.value(2).toString()};
    return out;
}

bool HeldOpen::mayRelease(const AccessLevels &access) { return access.allows(kFeature, kReleaseLevel); }

namespace {
// The numbers of the vouchers of `year` (all of them, or only `number`)
// whose locks differ between `listed` and `now`.
QStringList differing(const QVector<HeldMark> &listed, const QVector<HeldMark> &now, const QString &year, std::optional<int> number)
{
    // Without a number the scope is the whole year. Marks outside the scope are passed over, so a
    // change to another voucher does not block a release.
    const auto ofScope = [&](const HeldMark &m) { return m.year == year && (!number || m.number == *number); };
    QStringList out;
    // A voucher whose holder changed differs in both passes below, the old user's mark missing
    // from `now` and the new user's from `listed`, yet its number is named once.
    const auto name = [&](int n) {
        if (!out.contains(QString::number(n)))
            out << QString::number(n);
    };
    for (const HeldMark &m : listed)
        if (ofScope(m) && !now.contains(m))
            name(m.number);
    for (const HeldMark &m : now)
        if (ofScope(m) && !listed.contains(m))
            name(m.number);
    return out;
}
} // namespace

void HeldOpen::releaseVoucher(const QString &year, int number, const QVector<HeldMark> &listed, const AccessLevels &access) const
{
    const Grant grant = access.grant(kReleaseVoucherRight);
    db::inTransaction(m_db, grant, [&] {
        // The lock comes before the second reading, so no mark can be added between the comparison
        // and the DELETE.
        db::lockTable(m_db, lit(u"AccOpenSanad"));
        if (!differing(listed, all(), year, number).isEmpty())
            throw UserRefusal(db::texts::kChangedElsewhere);
        // Deletes by voucher, whoever the user is; the comparison above is what limits this to
        // marks the caller listed.
        m_db.exec(lit(u"DELETE FROM AccOpenSanad WHERE YearOpen = ? AND NumberSanadOpen = ?"), {year, number});
    });
}

void HeldOpen::releaseYear(const QString &year, const QVector<HeldMark> &listed, const AccessLevels &access) const
{
    const Grant grant = access.grant(kReleaseYearRight);
    db::inTransaction(m_db, grant, [&] {
        db::lockTable(m_db, lit(u"AccOpenSanad"));
        // One changed voucher refuses the whole year.
        if (const QStringList changed = differing(listed, all(), year, std::nullopt); !changed.isEmpty())
            throw UserRefusal(db::texts::changedElsewhereRows(changed));
        m_db.exec(lit(u"DELETE FROM AccOpenSanad WHERE YearOpen = ?"), {year});
    });
}

} // namespace tarvelo::accounting::core
