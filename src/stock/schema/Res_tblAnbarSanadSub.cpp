// Warehouse document lines.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblAnbarSanadSub(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblAnbarSanadSub");
    t.identity(QStringLiteral("IdSanadSub"))
        .integer(QStringLiteral("R_NumberSanad"), 0)
        .text(QStringLiteral("DateSanad"), 255, QString())
        .integer(QStringLiteral("Radif"), 0)
        .integer(QStringLiteral("CodeKala"), 0)
        .text(QStringLiteral("DescKala"), 255, QString())
        .text(QStringLiteral("VahedKala"), 255, QString())
        .integer(QStringLiteral("NoeVahed"), 0)
        .number(QStringLiteral("Meghdar"), 0)
        .number(QStringLiteral("MablaghVahed"), 0)
        .number(QStringLiteral("MablaghCol"), 0)
        .text(QStringLiteral("DescRadif"), 255, QString())
        .yesNo(QStringLiteral("Kharid"))
        .integer(QStringLiteral("CodeAnbar"), 0)
        .text(QStringLiteral("NameAnbar"), 255, QString())
        .text(QStringLiteral("DateAlarm"), 255, QString())
        .integer(QStringLiteral("SaleMali"), 0)
        .integer(QStringLiteral("CodeAmel"), 0)
        .yesNo(QStringLiteral("FlagHBinAnbar"))
        .yesNo(QStringLiteral("FlagRBinAnbar"))
        .text(QStringLiteral("NameAnbarMaghsad"), 255, QString())
        .integer(QStringLiteral("CodeAnbarMaghsad"), 0);
    r.addTable(t);
}

} // namespace tarvelo::schema
