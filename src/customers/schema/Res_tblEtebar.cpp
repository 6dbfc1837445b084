// Deposits to customers' credit, one row per receipt; 9999 receipts carry a
// balance into the next fiscal year.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblEtebar(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblEtebar");
    t.identity(QStringLiteral("IDVariz")).notNull()
        .integer(QStringLiteral("R_CodeMoshtari"))
        .integer(QStringLiteral("CodeVariz"))
        .text(QStringLiteral("DateVariz"))
        .number(QStringLiteral("CurVariz"))
        .integer(QStringLiteral("SaleMali"))
        .index(QStringLiteral("IX_Res_tblEtebar_Customer"), {QStringLiteral("R_CodeMoshtari"), QStringLiteral("SaleMali")});
    r.addTable(t);
}

} // namespace tarvelo::schema
