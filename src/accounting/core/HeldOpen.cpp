#include "accounting/core/HeldOpen.h"
#include "common/core/WriteRight.h"
#include "common/db/Transaction.h"
#include "common/session/AccessLevels.h"
#include "common/text/Literal.h"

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
    for (const QSqlRecord &r : m_db.rows(lit(u"SELECT YearOpen, NumberSanadOpen, UserNameOpen FROM AccOpenSanad ORDER BY YearOpen, NumberSanadOpen")))
        out << HeldMark{r.value(0).toString(), r.value(1).toInt(), r.value(2).toString()};
    return out;
}

bool HeldOpen::mayRelease(const AccessLevels &access) { return access.allows(kFeature, kReleaseLevel); }

void HeldOpen::releaseVoucher(const QString &year, int number, const AccessLevels &access) const
{
    const Grant grant = access.grant(kReleaseVoucherRight);
    db::inTransaction(m_db, grant, [&] { m_db.exec(lit(u"DELETE FROM AccOpenSanad WHERE YearOpen = ? AND NumberSanadOpen = ?"), {year, number}); });
}

void HeldOpen::releaseYear(const QString &year, const AccessLevels &access) const
{
    const Grant grant = access.grant(kReleaseYearRight);
    db::inTransaction(m_db, grant, [&] { m_db.exec(lit(u"DELETE FROM AccOpenSanad WHERE YearOpen = ?"), {year}); });
}

} // namespace tarvelo::accounting::core
