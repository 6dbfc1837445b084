/*
 * Describes Res_tblPozFact for the main database, with indexes for lookups by R_IdFact and by
 * DateFact. DateFact is text, so ranges and sorting on it follow the calendar only when dates are
 * written year first with padded month and day.
 */
#include "cash/schema/CashTables.h"

namespace tarvelo::schema {

void declare_Res_tblPozFact(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblPozFact");
    t.identity(QStringLiteral("IdPozFact"))
        .integer(QStringLiteral("R_IdFact"))
        .integer(QStringLiteral("R_NumFact"))
        .text(QStringLiteral("DateFact"))
        .text(QStringLiteral("TypeDaryaft"))
        .text(QStringLiteral("NamePoz"))
        .number(QStringLiteral("Mablagh"))
        .index(QStringLiteral("IX_Res_tblPozFact_Fact"), {QStringLiteral("R_IdFact")})
        .index(QStringLiteral("IX_Res_tblPozFact_Date"), {QStringLiteral("DateFact")});
    r.addTable(t);
}

} // namespace tarvelo::schema
