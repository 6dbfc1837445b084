// Help topics of the main database. Topic numbers need not be unique, so
// each row also has an identity: an edit changes the row that was shown.
#include "app/schema/ShellTables.h"

namespace tarvelo::schema {

void declare_tblHelp(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("tblHelp");
    t.identity(QStringLiteral("IdHelpRow"))
        .integer(QStringLiteral("IdHelp"))
        .text(QStringLiteral("txtTitr"))
        .memo(QStringLiteral("txtHelp"));
    r.addTable(t);
}

} // namespace tarvelo::schema
