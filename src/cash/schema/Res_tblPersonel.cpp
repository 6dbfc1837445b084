#include "cash/schema/CashTables.h"

namespace tarvelo::schema {

void declare_Res_tblPersonel(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblPersonel");
    // Column order matters: the personnel list shows the columns by position.
    t.identity(QStringLiteral("IdPer"))
        // A person's code: the couriers' Long column on an order copies it.
        .number(QStringLiteral("CodePer")).from(0).upTo(db::kLongMost)
        .text(QStringLiteral("FirstNamePer"))
        .text(QStringLiteral("LastNamePer"))
        .text(QStringLiteral("FatherNamePer"))
        .text(QStringLiteral("MahalPer"))
        .text(QStringLiteral("IdShenasnameh"))
        .text(QStringLiteral("DateStart"))
        .text(QStringLiteral("Semat"))
        .text(QStringLiteral("AddressPer"))
        .text(QStringLiteral("TelPer"))
        .yesNo(QStringLiteral("IsRakesd"))
        .text(QStringLiteral("txtMobile"), 20, QString())
        .index(QStringLiteral("IX_Res_tblPersonel_Code"), {QStringLiteral("CodePer")})
        .index(QStringLiteral("IX_Res_tblPersonel_Tel"), {QStringLiteral("TelPer")});
    r.addTable(t);
}

} // namespace tarvelo::schema
