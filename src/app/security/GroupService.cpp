/*
 * Keeps the list of user groups in tbl_Group. Reads hand out each group with its version, and a
 * rename or delete brings a version back so that a group changed elsewhere in the meantime is
 * refused. Adding and renaming go through one shared function, so both apply the same name checks.
 * Every write asks for its grant, then does its checks and its statement in a single transaction.
 */
#include "app/security/GroupService.h"
#include "app/security/Features.h"
#include "app/security/SecurityTexts.h"
#include "common/core/AppError.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"

namespace tarvelo::app::security {

namespace {
// Adding and renaming need the edit level, while deleting needs full access.
const WriteRight kGroupWrite{"app.Groups.write", feature::Administration, level::Edit, texts::kRefuseEditRecords};
const WriteRight kGroupRemove{"app.Groups.remove", feature::Administration, level::Full, texts::kRefuseDeleteRecords};
// The version of a group is its name alone, which is also the one column a rename writes.
const QString kStampedGroup = QStringLiteral("SELECT GroupName FROM tbl_Group WHERE GroupCode = ?");
} // namespace

db::Loaded GroupService::stampOf(const db::Database &security, int code) { return db::loadedVersion(security, kStampedGroup, {code}); }

QVector<GroupRecord> GroupService::list(const db::Database &security)
{
    QVector<GroupRecord> out;
    // The database supplies the Persian sort expression for %1; GroupCode settles the order of
    // equal names.
    const auto rows = security.rows(QStringLiteral("SELECT GroupCode, GroupName FROM tbl_Group ORDER BY %1, GroupCode")
                                        .arg(security.persianOrder(QStringLiteral("GroupName"))));
    // The version comes from the same row as the name shown, so the two cannot belong to different
    // states of the group.
    for (const QSqlRecord &r : rows)
        out << GroupRecord{r.value(0).toInt(), r.value(1).toString(), db::listedVersion(r, {QStringLiteral("GroupName")})};
    return out;
}

std::optional<GroupRecord> GroupService::find(const db::Database &security, int code)
{
    const auto r = security.row(QStringLiteral("SELECT GroupCode, GroupName FROM tbl_Group WHERE GroupCode = ?"), {code});
    if (!r)
        return std::nullopt;
    return GroupRecord{r->value(0).toInt(), r->value(1).toString(), db::listedVersion(*r, {QStringLiteral("GroupName")})};
}

namespace {
// add (no `code`, no `loaded`) and rename share their checks.
int writeGroup(const db::Database &security, const AccessLevels &access, const QString &name, std::optional<int> code,
               const db::Loaded *loaded)
{
    const Grant grant = access.grant(kGroupWrite);
    if (name.isEmpty())
        throw UserRefusal(texts::kMsgNoGroupName);
    return db::inTransaction(security, grant, [&]() -> int {
        if (code) {
            // Locking first keeps the group from changing between the version check and the
            // update.
            db::lockTable(security, QStringLiteral("tbl_Group"));
            // `loaded` is dereferenced without a test, so a caller that passes a code must pass a
            // version as well; rename passes both and add neither.
            db::refuseIfChanged(security, *loaded, kStampedGroup, {*code});
        }
        // The group being renamed is left out of the count: saving group 7 under its own name
        // finds 0 others and passes. For a new group the excluded code is 0.
        const int other = security.scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_Group WHERE GroupName = ? AND GroupCode <> ?"),
                                          {name, code.value_or(0)})
                              .toInt();
        if (other > 0)
            throw UserRefusal(texts::kMsgGroupExists);
        if (!code)
            return int(security.insert(QStringLiteral("tbl_Group"), {{QStringLiteral("GroupName"), name}}, QStringLiteral("GroupCode")));
        // No affected row means there is no group with this code; the exception abandons the
        // transaction and no success is reported.
        if (security.execAffected(QStringLiteral("UPDATE tbl_Group SET GroupName = ? WHERE GroupCode = ?"), {name, *code}) == 0)
            throw AppError(errors::NoCurrentRecord, QStringLiteral("No current record."));
        return *code;
    });
}
} // namespace

int GroupService::add(const db::Database &security, const AccessLevels &access, const QString &name)
{
    return writeGroup(security, access, name, std::nullopt, nullptr);
}

void GroupService::rename(const db::Database &security, const AccessLevels &access, int code, const QString &name,
                          const db::Loaded &loaded)
{
    writeGroup(security, access, name, code, &loaded);
}

void GroupService::remove(const db::Database &security, const AccessLevels &access, int code, const db::Loaded &loaded)
{
    const Grant grant = access.grant(kGroupRemove);
    db::inTransaction(security, grant, [&] {
        db::lockTable(security, QStringLiteral("tbl_Group"));
        // Same order as in a rename: lock, compare, then write, so a group renamed elsewhere is
        // not deleted unseen.
        db::refuseIfChanged(security, loaded, kStampedGroup, {code});
        // Only the group row goes; UserMaster is not touched, so its users keep the stored name
        // and code.
        security.exec(QStringLiteral("DELETE FROM tbl_Group WHERE GroupCode = ?"), {code});
    });
}

} // namespace tarvelo::app::security
