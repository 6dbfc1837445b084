// User-designed report layouts registered under a Persian name: the layout
// itself is a JSON document kept in ReportDocument; NameAndAddress names the
// file it was imported from.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_tblRepPoya(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("tblRepPoya");
    t.identity(QStringLiteral("IdRep"))
        .text(QStringLiteral("FarsiName"), 255, QString())
        .text(QStringLiteral("NameAndAddress"), 255, QString())
        .memo(QStringLiteral("ReportDocument"));
    r.addTable(t);

    db::Migration m;
    m.role = db::Role::Main;
    m.area = QStringLiteral("sales");
    m.number = 1;
    m.name = QStringLiteral("tblRepPoya: layout document");
    m.apply = [](const db::Database &d) {
        // A database without the table gets it whole, with the column, after the steps.
        if (d.tableExists(QStringLiteral("tblRepPoya"))
            && !d.columnExists(QStringLiteral("tblRepPoya"), QStringLiteral("ReportDocument")))
            d.exec(db::addColumnStatement(d.engine(), QStringLiteral("tblRepPoya"),
                                          db::Column{QStringLiteral("ReportDocument"), db::ColumnType::Memo}));
    };
    r.addMigration(m);
}

} // namespace tarvelo::schema
