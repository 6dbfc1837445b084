/*
 * Reads and stores the restaurant's name in the security database and keeps the session's copy in
 * step. A screen takes stampOf() first, then reads the name, and hands that stamp back to save().
 */
#include "app/settings/RestaurantName.h"
#include "app/settings/SettingsTexts.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"

namespace tarvelo::app::settings {

QString RestaurantName::load(const db::Database &security)
{
    return security.scalar(QStringLiteral("SELECT CompanyName FROM tbl_CompanyNameRes LIMIT 1")).toString();
}

namespace {
const WriteRight kRestaurantNameWrite{"app.RestaurantName.save", kRestaurantNameFeature, 4, AccessLevels::defaultRefusal()};
// stampOf() and save() must share this query, or the version loaded and the version checked would
// not be comparable.
const QString kStampedName = QStringLiteral("SELECT CompanyName FROM tbl_CompanyNameRes");
} // namespace

db::Loaded RestaurantName::stampOf(const db::Database &security) { return db::loadedVersion(security, kStampedName); }

void RestaurantName::save(Session &session, const QString &name, const db::Loaded &loaded)
{
    const Grant grant = session.access.grant(kRestaurantNameWrite);
    // Trimming serves only this test; the name is stored with its outer spaces as typed.
    if (name.trimmed().isEmpty())
        throw UserRefusal(texts::kRestaurantNameEmpty);
    // A long paste is refused saying how long the name may be, never cut.
    if (const QString tooLong = reader::textRefusal(name, texts::kRestaurantNameLabel.trimmed(), kLongestRestaurantName); !tooLong.isEmpty())
        throw UserRefusal(tooLong);
    const db::Database &security = session.security();
    db::inTransaction(security, grant, [&] {
        // The lock precedes the version check, so the name cannot change between the comparison
        // and the update.
        db::lockTable(security, QStringLiteral("tbl_CompanyNameRes"));
        db::refuseIfChanged(security, loaded, kStampedName);
        // The table holds one row; a database that lost it gets it back.
        if (security.execAffected(QStringLiteral("UPDATE tbl_CompanyNameRes SET CompanyName = ?"), {name}) == 0)
            security.insert(QStringLiteral("tbl_CompanyNameRes"), {{QStringLiteral("CompanyName"), name}});
    });
    // Reached only when the transaction succeeded; a refusal leaves the old name in the session.
    session.restaurantName = name;
}

} // namespace tarvelo::app::settings
