// Amounts received towards a banquet-hall contract.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Tal_CurQTalar(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Tal_CurQTalar");
    t.identity(QStringLiteral("IdCurTalar"))
        .integer(QStringLiteral("R_ID_QTalar"), 0)
        .number(QStringLiteral("CodeMoshtari"), 0)
        .text(QStringLiteral("NameMoshtari"), 255, QString())
        .text(QStringLiteral("DateCurTalar"), 20, QString())
        .number(QStringLiteral("CurTalar"), 0)
        .text(QStringLiteral("TypeDaryaft"), 50, QString())
        .text(QStringLiteral("DescDaryaft"), 255, QString())
        .integer(QStringLiteral("UserCode"), 0)
        .text(QStringLiteral("UserName"), 255, QString())
        .integer(QStringLiteral("FindRec"), 0)
        .text(QStringLiteral("NewDateTimeQ"), 100, QString())
        .integer(QStringLiteral("R_ID_Sandoq"), 0)
        .index(QStringLiteral("IX_Tal_CurQTalar_Contract"), {QStringLiteral("R_ID_QTalar")});
    r.addTable(t);
}

} // namespace tarvelo::schema
