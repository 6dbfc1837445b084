// Catering supply contracts.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblGharardad(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblGharardad");
    t.integer(QStringLiteral("NumGharardad"), 0)
        .text(QStringLiteral("AzDateGharardad"), 255, QString())
        .text(QStringLiteral("TaDateGharardad"), 255, QString())
        .text(QStringLiteral("DescGharardad"), 255, QString())
        .text(QStringLiteral("ShiftGharardad"), 255, QString())
        .text(QStringLiteral("NameMoshtar"), 255, QString())
        .integer(QStringLiteral("CodeMoshtari"), 0)
        .text(QStringLiteral("HourTahvil"), 255, QString())
        .yesNo(QStringLiteral("chkEndGh"))
        .integer(QStringLiteral("SaleMali"), 0)
        .text(QStringLiteral("cmbType"), 255, QString());
    r.addTable(t);
}

} // namespace tarvelo::schema
