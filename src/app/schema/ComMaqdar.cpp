#include "app/schema/DefinitionTables.h"
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_ComMaqdar(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("ComMaqdar");
    // Wristbands and cards. The identifier read from the card finds its row,
    // so one identifier stands for one customer only.
    t.identity(QStringLiteral("IdM"))
        .number(QStringLiteral("CodeMaqdar")).whole() // the card's customer, as the register numbers him
        .text(QStringLiteral("NameMeqdar"))
        .integer(QStringLiteral("CodeTafkik"))
        .unique(QStringLiteral("UX_ComMaqdar_NameMeqdar"), {QStringLiteral("NameMeqdar")});
    r.addTable(t);
}

} // namespace tarvelo::schema
