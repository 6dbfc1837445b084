#include "app/schema/SettingsTables.h"

namespace tarvelo::schema {

// The restaurant name, one row of the security database, read at start.
void declare_tbl_CompanyNameRes(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Security;
    t.name = QStringLiteral("tbl_CompanyNameRes");
    t.text(QStringLiteral("CompanyName"), 255);
    r.addTable(t);

    // A new security database comes with its one row, the name not yet set.
    r.addSeed({db::Role::Security, QStringLiteral("app"), [](const db::Database &d) {
                   if (d.scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_CompanyNameRes")).toLongLong() == 0)
                       d.insert(QStringLiteral("tbl_CompanyNameRes"), {{QStringLiteral("CompanyName"), QString()}});
               }});
}

void declareSettingsTables(db::SchemaRegistry &r)
{
    declare_Res_tblSetSoft(r);
    declare_Res_tblAnbarSet(r);
    declare_Res_Printer(r);
    declare_Res_Jomleh(r);
    declare_Res_Sher(r);
    declare_tbl_Word(r);
    declare_tbl_CompanyNameRes(r);
}

} // namespace tarvelo::schema
