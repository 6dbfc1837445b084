// The shared call log of the caller-ID database.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_CallerIDSave(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::CallerId;
    t.name = QStringLiteral("Res_CallerIDSave");
    t.identity(QStringLiteral("IdSaveCaller"))
        .integer(QStringLiteral("R_CodeSefaresh"), 0)
        .integer(QStringLiteral("R_FactorNumber"), 0)
        .text(QStringLiteral("R_FactorDate"), 50, QString())
        .text(QStringLiteral("R_FactorHour"), 50, QString())
        .text(QStringLiteral("R_Line"), 50, QString())
        .text(QStringLiteral("TelNumber"), 50, QString())
        .integer(QStringLiteral("CodeEshterak"), 0)
        .text(QStringLiteral("NameMoshtark"), 50, QString())
        .yesNo(QStringLiteral("SabtSefaresh"))
        .text(QStringLiteral("txtAddress"), 255, QString())
        .number(QStringLiteral("SumKharid"), 0)
        .text(QStringLiteral("LastKharid"), 20, QString());
    r.addTable(t);
}

} // namespace tarvelo::schema
