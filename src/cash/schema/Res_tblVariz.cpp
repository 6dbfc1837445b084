/*
 * Describes the table behind the cash-box ledger and adds it to the schema registry. Deposits and
 * withdrawals share it, with a separate amount column for each and FlagBardasht beside them.
 * Deletion is a mark, DelItem, kept on the row, so a reader that wants live entries has to filter
 * on it.
 */
#include "cash/schema/CashTables.h"

namespace tarvelo::schema {

// The year index leads with SaleMali and then the date, which suits a query that fixes the fiscal
// year and ranges over dates; a query by date alone gains little from it.
void declare_Res_tblVariz(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblVariz");
    // Column order matters: the deposit frame shows the columns by position.
    t.identity(QStringLiteral("IdCur"))
        .text(QStringLiteral("txtDateVariz"))
        .text(QStringLiteral("txtDescVariz"))
        .number(QStringLiteral("txtCurVariz"))
        .integer(QStringLiteral("txtCodeTaraf")).upTo(db::kDoubleWholeMost)
        .text(QStringLiteral("txtNameTaraf"))
        .number(QStringLiteral("txtCurBardasht"))
        .yesNo(QStringLiteral("FlagBardasht"))
        .integer(QStringLiteral("CodeSandgh"))
        .text(QStringLiteral("NameSandoq"), 50)
        .integer(QStringLiteral("IdInsert"))
        .text(QStringLiteral("AzKodamSystem"), 50)
        .integer(QStringLiteral("CodeUser"))
        .text(QStringLiteral("NameUser"), 50)
        .text(QStringLiteral("DateTimeUser"), 50)
        .yesNo(QStringLiteral("DelItem"))
        .integer(QStringLiteral("SaleMali"))
        .text(QStringLiteral("NameUserDel"), 50)
        .text(QStringLiteral("DateTimeDel"), 50)
        .integer(QStringLiteral("FindRec"))
        .index(QStringLiteral("IX_Res_tblVariz_Year"), {QStringLiteral("SaleMali"), QStringLiteral("txtDateVariz")})
        .index(QStringLiteral("IX_Res_tblVariz_Taraf"), {QStringLiteral("txtCodeTaraf")});
    r.addTable(t);
}

} // namespace tarvelo::schema
