// Warehouse document lines.
#include "common/db/Schema.h"

namespace tarvelo::schema {

namespace {

// The column order matters: goods, year and the two kind flags come first to find the rows, and
// Meghdar comes last as the value to be summed. The declaration and migration 4 both take the list
// from here, so they cannot drift apart.
QStringList kalaYearColumns()
{
    return {QStringLiteral("CodeKala"), QStringLiteral("SaleMali"), QStringLiteral("Kharid"), QStringLiteral("Masraf"),
            QStringLiteral("Meghdar")};
}

} // namespace

void declare_Res_tblAnbarSanadSub(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblAnbarSanadSub");
    t.identity(QStringLiteral("IdSanadSub"))
        .number(QStringLiteral("R_NumberSanad"), 0).whole() // its document's number, as the document keeps it
        .text(QStringLiteral("DateSanad"), 255, QString())
        .integer(QStringLiteral("Radif"), 0)
        .integer(QStringLiteral("CodeKala"), 0)
        .text(QStringLiteral("DescKala"), 255, QString())
        .text(QStringLiteral("VahedKala"), 255, QString())
        .integer(QStringLiteral("NoeVahed"), 0)
        .number(QStringLiteral("Meghdar"), 0)
        .number(QStringLiteral("MablaghVahed"), 0)
        .number(QStringLiteral("MablaghCol"), 0)
        .text(QStringLiteral("DescRadif"), 255, QString())
        .yesNo(QStringLiteral("Kharid"))
        .yesNo(QStringLiteral("Masraf"))
        .yesNo(QStringLiteral("BKharid"))
        .yesNo(QStringLiteral("BMasraf"))
        .yesNo(QStringLiteral("Perti"))
        .integer(QStringLiteral("CodeAnbar"), 0)
        .text(QStringLiteral("NameAnbar"), 255, QString())
        .text(QStringLiteral("DateAlarm"), 255, QString())
        .integer(QStringLiteral("SaleMali"), 0)
        .integer(QStringLiteral("CodeAmel"), 0)
        .yesNo(QStringLiteral("FlagHBinAnbar"))
        .yesNo(QStringLiteral("FlagRBinAnbar"))
        .text(QStringLiteral("NameAnbarMaghsad"), 255, QString())
        .integer(QStringLiteral("CodeAnbarMaghsad"), 0)
        .index(QStringLiteral("IX_Res_tblAnbarSanadSub_Kala"), {QStringLiteral("CodeKala")})
        // A goods' purchases and consumption of one year, summed from the
        // index alone (the order screens' stock remaining reads it often).
        .index(QStringLiteral("IX_Res_tblAnbarSanadSub_KalaYear"), kalaYearColumns());
    r.addTable(t);

    // Each line carries its document's kind, so stock sums need no join;
    // files made before these columns existed get them, every row "no".
    db::Migration m;
    m.role = db::Role::Main;
    m.area = QStringLiteral("stock");
    m.number = 1;
    m.name = QStringLiteral("Res_tblAnbarSanadSub: document kind on each line");
    // The table is captured by value because the migration runs after this function has returned;
    // a reference to t would dangle.
    m.apply = [t](const db::Database &d) {
        // Goes through every declared column, not only the kind flags, and adds just those that
        // are absent. A file that lacks only Perti gets one statement, and a run that stopped
        // halfway can be repeated.
        for (const db::Column &c : t.columns)
            if (!d.columnExists(t.name, c.name))
                d.exec(db::addColumnStatement(d.engine(), t.name, c));
        // Comes after the loop, since CodeKala has to exist before it can be indexed.
        d.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Res_tblAnbarSanadSub_Kala ON Res_tblAnbarSanadSub (CodeKala)"));
    };
    r.addMigration(m);

    db::Migration sums;
    sums.role = db::Role::Main;
    sums.area = QStringLiteral("stock");
    // Has to come after migration 1, which may be what adds the SaleMali, Kharid and Masraf
    // columns this index is built on.
    sums.number = 4;
    sums.name = QStringLiteral("Res_tblAnbarSanadSub: index of a goods' year sums");
    sums.apply = [](const db::Database &d) {
        if (!d.tableExists(QStringLiteral("Res_tblAnbarSanadSub")))
            return;
        // The list expands to "CodeKala, SaleMali, Kharid, Masraf, Meghdar". The index name
        // matches the declaration, so a file that already has the index is left as it is.
        d.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Res_tblAnbarSanadSub_KalaYear ON Res_tblAnbarSanadSub (%1)")
                   .arg(kalaYearColumns().join(QStringLiteral(", "))));
    };
    r.addMigration(sums);
}

} // namespace tarvelo::schema
