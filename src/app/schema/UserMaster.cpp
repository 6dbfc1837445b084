// The users: login name, password hash, group and the three flags.
#include "app/schema/SecurityTables.h"
#include "common/core/Digits.h"

#include <QSet>
#include <QSqlRecord>

namespace tarvelo::schema {

QString loginNameKey(const QString &loginName) { return foldPersianLetters(loginName.simplified()).toCaseFolded(); }

void declare_UserMaster(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Security;
    t.name = QStringLiteral("UserMaster");
    t.identity(QStringLiteral("MasterID"))
        .text(QStringLiteral("UserNameMaster"), 255)
        .integer(QStringLiteral("R_CompanyId"))
        .text(QStringLiteral("UserNameSecu"), 255)
        .text(QStringLiteral("GroupNameSecu"), 255)
        .integer(QStringLiteral("R_GroupCode"), 0)
        // A libsodium hash, never the password itself.
        .text(QStringLiteral("PasswordSecu"), 255)
        .yesNo(QStringLiteral("UserOff"))
        .yesNo(QStringLiteral("UserNoChangePas"))
        .yesNo(QStringLiteral("UserAdminSecu"))
        // Two workstations checking a new name at once must not both store it.
        .text(QStringLiteral("UserNameKey"), 255)
        .index(QStringLiteral("UserMaster_UserNameSecu"), {QStringLiteral("UserNameSecu")})
        .unique(QStringLiteral("UserMaster_UserNameKey"), {QStringLiteral("UserNameKey")});
    r.addTable(t);

    // Older databases get the key column filled from the names they hold. Of
    // older rows whose names share a key, the first keeps it and the others
    // stay without one (they still log in), so their next save asks for
    // another name instead of the upgrade failing.
    db::Migration m;
    m.role = db::Role::Security;
    m.area = QStringLiteral("security");
    m.number = 1;
    m.name = QStringLiteral("UserMaster: unique login name key");
    m.apply = [](const db::Database &d) {
        if (!d.columnExists(QStringLiteral("UserMaster"), QStringLiteral("UserNameKey")))
            d.exec(db::addColumnStatement(d.engine(), QStringLiteral("UserMaster"), db::Column{QStringLiteral("UserNameKey"), db::ColumnType::Text, 255}));
        QSet<QString> taken;
        for (const QSqlRecord &row : d.rows(QStringLiteral("SELECT MasterID, UserNameSecu FROM UserMaster ORDER BY MasterID"))) {
            const QString key = loginNameKey(row.value(1).toString());
            const bool first = !taken.contains(key);
            taken.insert(key);
            d.exec(QStringLiteral("UPDATE UserMaster SET UserNameKey = ? WHERE MasterID = ?"),
                   {first ? QVariant(key) : QVariant(QMetaType(QMetaType::QString)), row.value(0)});
        }
        d.exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS UserMaster_UserNameKey ON UserMaster (UserNameKey)"));
    };
    r.addMigration(m);
}

} // namespace tarvelo::schema
