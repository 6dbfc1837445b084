// Warehouse document headers.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblAnbarSanad(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblAnbarSanad");
    t.identity(QStringLiteral("IdSanad"))
        .text(QStringLiteral("cmbAnbarName"), 50, QString())
        .integer(QStringLiteral("txtCodeAnbar"), 0)
        .number(QStringLiteral("txtNumberSanad"), 0)
        .text(QStringLiteral("txtDateSanad"), 50, QString())
        .text(QStringLiteral("txtAmelSanad"), 100, QString())
        .integer(QStringLiteral("txtCodeAmel"), 0)
        .text(QStringLiteral("txtDescSanad"), 255, QString())
        .text(QStringLiteral("txtTypeSabt"), 50, QString())
        .yesNo(QStringLiteral("Ghateyat"))
        .yesNo(QStringLiteral("RialiShode"))
        .yesNo(QStringLiteral("Kharid"))
        .yesNo(QStringLiteral("Masraf"))
        .yesNo(QStringLiteral("BKharid"))
        .yesNo(QStringLiteral("BMasraf"))
        .yesNo(QStringLiteral("Perti"))
        .text(QStringLiteral("UserNew"), 50, QString())
        .text(QStringLiteral("UserEdit"), 50, QString())
        .text(QStringLiteral("UserGhatee"), 50, QString())
        .integer(QStringLiteral("SaleMali"), 0)
        .yesNo(QStringLiteral("FlagHBinAnbar"))
        .yesNo(QStringLiteral("FlagRBinAnbar"))
        .text(QStringLiteral("NameAnbarMaghsad"), 255, QString())
        .integer(QStringLiteral("CodeAnbarMaghsad"), 0)
        .integer(QStringLiteral("NumberSanasAcc"), 0)
        .text(QStringLiteral("DateSanadAcc"), 255, QString());
    r.addTable(t);
}

} // namespace tarvelo::schema
