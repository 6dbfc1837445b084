// Expenses of the restaurant.
#include "common/db/Schema.h"

namespace tarvelo::schema {

// Describes the expense table in a local value and hands it to the registry in one call, which
// register_cash triggers with the area's other tables.
void declare_Res_tblHazineh(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblHazineh");
    // Group, calculation, party and payment type are each stored twice, as a text and as a numeric
    // code. Nothing in this declaration ties the two together, so code that writes a row has to
    // keep them in step.
    t.identity(QStringLiteral("IdHazineh"))
        .text(QStringLiteral("txtHazinehDate"), 255, QString())
        .number(QStringLiteral("txtHazinehCur"), 0)
        .text(QStringLiteral("txtHazinehDesc"), 255, QString())
        .text(QStringLiteral("cmbHazinehGroup"), 255, QString())
        .number(QStringLiteral("CodeGroupH"), 0).whole()
        .text(QStringLiteral("cmbHazinehCalc"), 255, QString())
        .number(QStringLiteral("CodeHazinehCalc"), 0).whole()
        .text(QStringLiteral("cmbHazinehTaraf"), 255, QString())
        .integer(QStringLiteral("CodeHazinehTaraf"), 0)
        .text(QStringLiteral("cmbTypePardakht"), 255, QString())
        .number(QStringLiteral("CodeTypePardakht"), 0).whole()
        .text(QStringLiteral("txtDateAlarm"), 255, QString())
        .text(QStringLiteral("cmbDasteBandi"), 255, QString())
        .integer(QStringLiteral("CodeUser"), 0)
        .text(QStringLiteral("NameSandoq"), 255, QString())
        .text(QStringLiteral("NameUser"), 50, QString())
        .yesNo(QStringLiteral("ChkSodorAccSanad"))
        .integer(QStringLiteral("NumberAccSanad"), 0)
        .integer(QStringLiteral("R_ID_Sandoq"), 0)
        .integer(QStringLiteral("FindRec"), 0)
        .integer(QStringLiteral("txtCodeTalar"), 0)
        .text(QStringLiteral("txtNameTalar"), 150, QString());
    // The description is a local value, so a column has to be chained on before this call to be
    // part of the table.
    r.addTable(t);
}

} // namespace tarvelo::schema
