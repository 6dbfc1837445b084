// Expense categories with their account codes.
#include "common/db/Schema.h"

namespace tarvelo::schema {

// Describes the category table. No unique index is declared on DescDaste, so two categories with
// the same description are kept out by ExpenseCategories, which refuses a taken one, and not by
// this declaration.
void declare_Res_tblHazinehDesc(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblHazinehDesc");
    // The account codes are text, so a code such as 0001 keeps its leading zeros.
    t.identity(QStringLiteral("idDasteAcc"))
        .text(QStringLiteral("DescDaste"), 255, QString())
        .text(QStringLiteral("CodeColDaste"), 255, QString())
        .text(QStringLiteral("CodeMoeenDaste"), 255, QString())
        .text(QStringLiteral("CodeTafsiliDaste"), 255, QString())
        .text(QStringLiteral("MarkazDaste"), 255, QString())
        .text(QStringLiteral("NoeHazineh"), 255, QString())
        .text(QStringLiteral("GroupHazineh"), 255, QString());
    r.addTable(t);
}

} // namespace tarvelo::schema
