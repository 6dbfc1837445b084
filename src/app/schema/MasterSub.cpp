// The template access tree. Rows of other programs may share the table;
// CodeSoftWare 6 marks this system's rows.
#include "app/schema/SecurityTables.h"

namespace tarvelo::schema {

void declare_MasterSub(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Security;
    t.name = QStringLiteral("MasterSub");
    t.integer(QStringLiteral("Key")).notNull()
        .text(QStringLiteral("relative"), 50)
        .integer(QStringLiteral("relativen"))
        .text(QStringLiteral("Text"), 255)
        .text(QStringLiteral("CodPath"), 255)
        .integer(QStringLiteral("TypeAccess"), 0)
        .integer(QStringLiteral("SortAccess"), 0)
        .integer(QStringLiteral("CodeSoftWare")).notNull()
        .key({QStringLiteral("CodeSoftWare"), QStringLiteral("Key")});
    r.addTable(t);
}

} // namespace tarvelo::schema
