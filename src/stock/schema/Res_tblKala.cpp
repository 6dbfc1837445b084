// Warehouse goods; everything else names a goods item by its code.
#include "common/db/Schema.h"

namespace tarvelo::schema {

// idKala identifies the row, while txtCodeKala is the code people and other tables use. The unique
// index keeps two items from sharing a code, without which a document line could mean either of
// them.
void declare_Res_tblKala(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblKala");
    t.identity(QStringLiteral("idKala"))
        .integer(QStringLiteral("txtCodeKala"))
        .text(QStringLiteral("txtNameKala"))
        .text(QStringLiteral("cmbVahedAsli"))
        .text(QStringLiteral("cmbTypeKala"))
        .number(QStringLiteral("txtTajdidSefaresh"), 0)
        .yesNo(QStringLiteral("chkKalaRaked"))
        .unique(QStringLiteral("UX_Res_tblKala_txtCodeKala"), {QStringLiteral("txtCodeKala")});
    r.addTable(t);
}

} // namespace tarvelo::schema
