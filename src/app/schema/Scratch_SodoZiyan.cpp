// A work table of the workstation's scratch database.
#include "app/schema/ShellTables.h"

namespace tarvelo::schema {

void declare_Scratch_SodoZiyan(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Scratch;
    t.name = QStringLiteral("SodoZiyan");
    t.text(QStringLiteral("cmbGroup"), 255)
        // A group's code, or the customer a credit statement's line is of.
        .integer(QStringLiteral("txtCodeGroup")).upTo(db::kDoubleWholeMost)
        // A line's name: a customer's two names joined, or a party's line
        // text, each as long as its own column takes.
        .memo(QStringLiteral("txtDescRadif"))
        .text(QStringLiteral("txtCodeCol"), 10)
        .text(QStringLiteral("txtDescCodeCol"), 255)
        .text(QStringLiteral("txtCodeMoeen"), 10)
        .text(QStringLiteral("txtDescCodeMoeen"), 255)
        .number(QStringLiteral("CurCodeBed"))
        .number(QStringLiteral("CurCodeBes"))
        .integer(QStringLiteral("txtNumRadif"))
        .integer(QStringLiteral("cmbTasir"));
    r.addTable(t);

    // The table is filled afresh for each statement: an older one is made
    // again at the shape above, its name column unbounded.
    db::Migration m;
    m.role = db::Role::Scratch;
    m.area = QStringLiteral("scratch");
    m.number = 1;
    m.name = QStringLiteral("SodoZiyan: a line's name as long as the names it joins");
    m.apply = [](const db::Database &d) {
        if (d.tableExists(QStringLiteral("SodoZiyan")))
            d.exec(QStringLiteral("DROP TABLE SodoZiyan"));
    };
    r.addMigration(m);
}

} // namespace tarvelo::schema
