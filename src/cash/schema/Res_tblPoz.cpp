/*
 * Describes Res_tblPoz for the main database and adds it to the schema registry. Beside the name
 * and a yes/no flag, a row holds its account codes as text, so leading zeros survive.
 */
#include "cash/schema/CashTables.h"

namespace tarvelo::schema {

void declare_Res_tblPoz(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblPoz");
    t.identity(QStringLiteral("IDPoz"))
        .text(QStringLiteral("NamePoz"))
        .yesNo(QStringLiteral("PozRaked"))
        .text(QStringLiteral("txtCodeTafsiliS"), 255, QString())
        .text(QStringLiteral("txtCodeMoeenS"), 255, QString())
        .text(QStringLiteral("txtCodeColS"), 255, QString())
        .text(QStringLiteral("txtCodeSh"), 255, QString())
        .text(QStringLiteral("txtCodeMarkazS"), 255, QString());
    r.addTable(t);
}

} // namespace tarvelo::schema
