#include "app/security/GroupService.h"
#include "app/security/Features.h"
#include "app/security/SecurityTexts.h"
#include "common/core/AppError.h"
#include "common/db/Transaction.h"

namespace tarvelo::app::security {

QVector<GroupRecord> GroupService::list(const db::Database &security)
{
    QVector<GroupRecord> out;
    const auto rows = security.rows(QStringLiteral("SELECT GroupCode, GroupName FROM tbl_Group ORDER BY %1, GroupCode")
                                        .arg(security.persianOrder(QStringLiteral("GroupName"))));
    for (const QSqlRecord &r : rows)
        out << GroupRecord{r.value(0).toInt(), r.value(1).toString()};
    return out;
}

std::optional<GroupRecord> GroupService::find(const db::Database &security, int code)
{
    const auto r = security.row(QStringLiteral("SELECT GroupCode, GroupName FROM tbl_Group WHERE GroupCode = ?"), {code});
    if (!r)
        return std::nullopt;
    return GroupRecord{r->value(0).toInt(), r->value(1).toString()};
}

int GroupService::save(const db::Database &security, const AccessLevels &access, const QString &name,
                       std::optional<int> code)
{
    access.require(feature::Administration, level::Edit, texts::kRefuseEditRecords);
    if (name.isEmpty())
        throw UserRefusal(texts::kMsgNoGroupName);
    return db::inTransaction(security, [&]() -> int {
        const int other = security.scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_Group WHERE GroupName = ? AND GroupCode <> ?"),
                                          {name, code.value_or(0)})
                              .toInt();
        if (other > 0)
            throw UserRefusal(texts::kMsgGroupExists);
        if (!code)
            return int(security.insert(QStringLiteral("tbl_Group"), {{QStringLiteral("GroupName"), name}}, QStringLiteral("GroupCode")));
        if (security.execAffected(QStringLiteral("UPDATE tbl_Group SET GroupName = ? WHERE GroupCode = ?"), {name, *code}) == 0)
            throw AppError(errors::NoCurrentRecord, QStringLiteral("No current record."));
        return *code;
    });
}

void GroupService::remove(const db::Database &security, const AccessLevels &access, int code)
{
    access.require(feature::Administration, level::Full, texts::kRefuseDeleteRecords);
    security.exec(QStringLiteral("DELETE FROM tbl_Group WHERE GroupCode = ?"), {code});
}

} // namespace tarvelo::app::security
