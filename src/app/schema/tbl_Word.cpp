#include "app/schema/SettingsTables.h"

namespace tarvelo::schema {

// Fixed phrases, one list per list code (1 order notes, 2 voucher texts).
void declare_tbl_Word(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("tbl_Word");
    t.identity(QStringLiteral("IdWord"))
        .text(QStringLiteral("Word"), 255)
        .integer(QStringLiteral("UserCode"), 0)
        .index(QStringLiteral("IX_tbl_Word_UserCode"), {QStringLiteral("UserCode")});
    r.addTable(t);
}

} // namespace tarvelo::schema
