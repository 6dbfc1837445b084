/*
 * Gives each user a private copy of the template tree and keeps its ticks. The template lives in
 * MasterSub and the copies in UserMasterSub; a user without rows gets his copy the first time his
 * tree is loaded. A tab takes a stamp, loads the tree, and hands the stamp back when it saves, so
 * a save over newer ticks is refused. Rebuilding the path codes touches MasterSub only, so copies
 * made earlier keep the CodPath they were given. Each write asks for its grant first and then runs
 * in one transaction.
 */
#include "app/security/AccessTree.h"
#include "app/security/Features.h"
#include "app/security/SecurityTexts.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"

namespace tarvelo::app::security {

namespace {
// Showing a user's tree copies the unticked template; saving ticks and the
// coding change what every user may do.
const WriteRight kTreeCopy{"app.AccessTree.copyTemplate", feature::Administration, level::View, texts::kRefuseCommand};
const WriteRight kTreeTicks{"app.AccessTree.saveTicks", feature::Administration, level::Edit, texts::kRefuseEditRecords};
const WriteRight kTreeCoding{"app.AccessTree.buildCoding", feature::Administration, level::Edit, texts::kRefuseEditRecords};
} // namespace

// Counts only rows of this program, so a user who has rows for another program in the shared table
// still counts as having none.
bool AccessTree::hasRows(const db::Database &security, int userCode)
{
    return security.scalar(QStringLiteral("SELECT COUNT(*) FROM UserMasterSub WHERE R_UserMaster = ? AND CodeSoftWare = ?"),
                           {userCode, kSoftwareCode})
               .toInt()
           > 0;
}

void AccessTree::copyTemplate(const db::Database &security, const AccessLevels &access, int userCode)
{
    const Grant grant = access.grant(kTreeCopy);
    db::inTransaction(security, grant, [&] {
        // Another workstation may have copied it since the caller looked.
        if (hasRows(security, userCode))
            return;
        // The values are read by position below: 0 Key, 1 relativen, 2 Text, 3 CodPath, 4
        // TypeAccess, 5 SortAccess. Changing the column order here means changing the indexes too.
        const auto rows = security.rows(QStringLiteral("SELECT Key, relativen, Text, CodPath, TypeAccess, SortAccess FROM MasterSub "
                                                       "WHERE CodeSoftWare = ? ORDER BY SortAccess, Key"),
                                        {kSoftwareCode});
        // Top entries first, then the others, as the tree is built.
        for (int pass = 0; pass < 2; ++pass) {
            for (const QSqlRecord &m : rows) {
                // A NULL relativen marks a top entry. An entry with NULL is inserted in pass 0,
                // one with relativen 5 in pass 1.
                const bool top = m.value(1).isNull();
                if (top != (pass == 0))
                    continue;
                // TypeSelect is not among the values; a NULL there is read by load as unticked. A
                // top entry gets TypeAccess 0 whatever the template says.
                db::ColumnValues v = {{QStringLiteral("KeySub"), m.value(0)},
                                      {QStringLiteral("TextSub"), m.value(2)},
                                      {QStringLiteral("CodPath"), m.value(3)},
                                      {QStringLiteral("TypeAccess"), top ? 0 : m.value(4).toInt()},
                                      {QStringLiteral("R_UserMaster"), userCode},
                                      {QStringLiteral("CodeSoftWare"), kSoftwareCode},
                                      {QStringLiteral("SortAccess"), m.value(5)}};
                // A top entry gets no relativenSub value; load treats NULL and 0 alike as top.
                if (!top)
                    v.append({QStringLiteral("relativenSub"), m.value(1).toInt()});
                security.insert(QStringLiteral("UserMasterSub"), v);
            }
        }
    });
}

QVector<TreeNode> AccessTree::load(const db::Database &security, const AccessLevels &access, int userCode)
{
    // Reading can therefore write: the copy grant is asked for only when the user has no rows yet.
    if (!hasRows(security, userCode))
        copyTemplate(security, access, userCode);
    QVector<TreeNode> out;
    // %1 takes one of the two fixed conditions below, while the user and program are bound as
    // values. The column order matches the indexes used in add.
    const QString select = QStringLiteral("SELECT KeySub, relativenSub, TextSub, SortAccess, TypeAccess, TypeSelect FROM UserMasterSub "
                                          "WHERE R_UserMaster = ? AND CodeSoftWare = ? AND %1 ORDER BY SortAccess, KeySub");
    auto add = [&](const QString &where, bool top) {
        for (const QSqlRecord &r : security.rows(select.arg(where), {userCode, kSoftwareCode})) {
            TreeNode n;
            n.key = r.value(0).toInt();
            n.parent = r.value(1).toInt();
            n.text = r.value(2).toString();
            n.feature = r.value(3).toInt();
            n.typeAccess = r.value(4).toInt();
            // A top entry shows unticked even if its row holds a nonzero TypeSelect.
            n.ticked = !top && r.value(5).toInt() != 0;
            out << n;
        }
    };
    // Two reads keep the top entries ahead of the rest whatever their SortAccess; a row with a
    // negative relativenSub falls in neither.
    add(QStringLiteral("COALESCE(relativenSub, 0) = 0"), true);
    add(QStringLiteral("relativenSub > 0"), false);
    return out;
}

namespace {
// The stamp covers the keys and ticks only, so a changed text or path does not refuse a save. The
// fixed order by key makes equal rows read equally each time.
const QString kStampedTicks = QStringLiteral(
    "SELECT KeySub, TypeSelect FROM UserMasterSub WHERE R_UserMaster = ? AND CodeSoftWare = ? ORDER BY KeySub");
} // namespace

db::Loaded AccessTree::stampOf(const db::Database &security, int userCode)
{
    return db::loadedVersion(security, kStampedTicks, {userCode, kSoftwareCode});
}

db::Loaded AccessTree::saveTicks(const db::Database &security, const AccessLevels &access, int userCode,
                                 const QVector<QPair<int, bool>> &ticks, const db::Loaded &loaded)
{
    const Grant grant = access.grant(kTreeTicks);
    return db::inTransaction(security, grant, [&] {
        // The lock comes before the comparison; otherwise another workstation could save between
        // the check and the updates and have its ticks overwritten.
        db::lockTable(security, QStringLiteral("UserMasterSub"));
        db::refuseIfChanged(security, loaded, kStampedTicks, {userCode, kSoftwareCode});
        // Only the keys passed in are written, and rows not named keep their tick. A key the user
        // has no row for updates nothing and raises no error.
        for (const auto &[key, ticked] : ticks)
            security.exec(QStringLiteral("UPDATE UserMasterSub SET TypeSelect = ? WHERE R_UserMaster = ? AND CodeSoftWare = ? AND KeySub = ?"),
                          {ticked ? 1 : 0, userCode, kSoftwareCode, key});
        // Read inside the transaction, so the stamp describes this save and the caller can use it
        // for the next one without loading again.
        return stampOf(security, userCode);
    });
}

void AccessTree::buildCoding(const db::Database &security, const AccessLevels &access)
{
    const Grant grant = access.grant(kTreeCoding);
    db::inTransaction(security, grant, [&] {
        const auto rows = security.rows(QStringLiteral("SELECT CodeSoftWare, Key, relative FROM MasterSub ORDER BY Key, CodeSoftWare"));
        for (const QSqlRecord &r : rows) {
            const QString key = r.value(1).toString();
            const QString relative = r.value(2).toString();
            // Key 12 with parent 3 gives "A12A3", and key 12 with a NULL parent gives "A12". Only
            // the direct parent enters the path, not the whole chain above it.
            const QString path = relative.isEmpty() ? QStringLiteral("A") + key
                                                    : QStringLiteral("A") + key + QStringLiteral("A") + relative;
            security.exec(QStringLiteral("UPDATE MasterSub SET CodPath = ? WHERE CodeSoftWare = ? AND Key = ?"),
                          {path, r.value(0), r.value(1)});
        }
    });
}

} // namespace tarvelo::app::security
