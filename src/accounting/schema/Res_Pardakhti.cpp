// Cheques issued.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_Pardakhti(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_Pardakhti");
    // Cheque number, account number and date are text and keep leading zeros, so a sort on them
    // goes by character. The amount is a number starting at 0 and can be summed. IdPardakhti is
    // what identifies a row.
    t.identity(QStringLiteral("IdPardakhti"))
        .text(QStringLiteral("txtNameBank"), 255, QString())
        .text(QStringLiteral("txtNumHesab"), 255, QString())
        .text(QStringLiteral("txtNumCheck"), 255, QString())
        .text(QStringLiteral("txtDatePardakht"), 255, QString())
        .number(QStringLiteral("txtMablaghPar"), 0)
        .integer(QStringLiteral("txtCodedaryaft"), 0)
        .text(QStringLiteral("txtNameDaryaft"), 255, QString())
        .text(QStringLiteral("txtBabatPardakht"), 255, QString())
        .yesNo(QStringLiteral("chkVosolShod"));
    r.addTable(t);
}

} // namespace tarvelo::schema
