// The shop header block printed on invoices (one row).
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_Address(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_Address");
    // The table declares no unique key, so the single row is a convention its readers and writers
    // keep, not one the schema enforces.
    t.identity(QStringLiteral("IdAddress"))
        .text(QStringLiteral("txtAddress"), 255, QString())
        .text(QStringLiteral("TelAdd"), 50, QString())
        .text(QStringLiteral("Payam1"), 100, QString())
        .text(QStringLiteral("Payam2"), 100, QString())
        .integer(QStringLiteral("R_CodeKarbar"), 0)
        .text(QStringLiteral("NameModir"), 255, QString())
        .text(QStringLiteral("CodePosti"), 255, QString())
        .text(QStringLiteral("CodeEqtesadi"), 255, QString())
        .text(QStringLiteral("txtMobile"), 20, QString());
    // Res_tblSefaresh pairs its later percent columns with an addMissingColumns migration; a
    // column added here needs the same.
    r.addTable(t);
}

} // namespace tarvelo::schema
