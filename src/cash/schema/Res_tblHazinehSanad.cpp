// Account coding of the automatic warehouse vouchers.
#include "common/db/Schema.h"

namespace tarvelo::schema {

// Describes the voucher coding table. No index makes name and side unique: the same pair may be
// stored twice, and such rows are told apart by IdAccSanad alone.
void declare_Res_tblHazinehSanad(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblHazinehSanad");
    // The codes are text, which keeps leading zeros.
    t.identity(QStringLiteral("IdAccSanad"))
        .text(QStringLiteral("cmbNameSanad"), 255, QString())
        .text(QStringLiteral("txtCodeTafsiliS"), 255, QString())
        .text(QStringLiteral("txtCodeMoeenS"), 255, QString())
        .text(QStringLiteral("txtCodeColS"), 255, QString())
        .text(QStringLiteral("txtCodeMarkazS"), 255, QString())
        .text(QStringLiteral("cmbNoe"), 255, QString());
    r.addTable(t);
}

} // namespace tarvelo::schema
