// Warehouse document headers.
#include "common/db/Schema.h"

namespace tarvelo::schema {

namespace {
// Shared by the table's declaration and the migration, so new and existing files get the same
// index. The kind is spread over five yes/no columns, and all of them belong to the key: purchase
// 12 and consumption 12 of one year may both exist, because Kharid and Masraf differ.
const QStringList kNumberKey = {QStringLiteral("SaleMali"), QStringLiteral("Kharid"), QStringLiteral("Masraf"),
                                QStringLiteral("BKharid"), QStringLiteral("BMasraf"), QStringLiteral("Perti"),
                                QStringLiteral("txtNumberSanad")};
} // namespace

void declare_Res_tblAnbarSanad(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblAnbarSanad");
    t.identity(QStringLiteral("IdSanad"))
        .text(QStringLiteral("cmbAnbarName"), 50, QString())
        .integer(QStringLiteral("txtCodeAnbar"), 0)
        .number(QStringLiteral("txtNumberSanad"), 0).from(0).upTo(db::kLongMost)
        .text(QStringLiteral("txtDateSanad"), 50, QString())
        .text(QStringLiteral("txtAmelSanad"), 100, QString())
        .integer(QStringLiteral("txtCodeAmel"), 0)
        .text(QStringLiteral("txtDescSanad"), 255, QString())
        .text(QStringLiteral("txtTypeSabt"), 50, QString())
        .yesNo(QStringLiteral("Ghateyat"))
        .yesNo(QStringLiteral("RialiShode"))
        .yesNo(QStringLiteral("Kharid"))
        .yesNo(QStringLiteral("Masraf"))
        .yesNo(QStringLiteral("BKharid"))
        .yesNo(QStringLiteral("BMasraf"))
        .yesNo(QStringLiteral("Perti"))
        .text(QStringLiteral("UserNew"), 50, QString())
        .text(QStringLiteral("UserEdit"), 50, QString())
        .text(QStringLiteral("UserGhatee"), 50, QString())
        .integer(QStringLiteral("SaleMali"), 0)
        .yesNo(QStringLiteral("FlagHBinAnbar"))
        .yesNo(QStringLiteral("FlagRBinAnbar"))
        .text(QStringLiteral("NameAnbarMaghsad"), 255, QString())
        .integer(QStringLiteral("CodeAnbarMaghsad"), 0)
        .integer(QStringLiteral("NumberSanasAcc"), 0)
        .text(QStringLiteral("DateSanadAcc"), 255, QString())
        .unique(QStringLiteral("UX_Res_tblAnbarSanad_Number"), kNumberKey);
    // A document is of a warehouse of the list, by its name and its number,
    // and may name the party it is from or to.
    t.references(QStringLiteral("txtCodeAmel"), QStringLiteral("Res_Company"), QStringLiteral("IdCompany")).noneIs(0);
    // The values that mean "none" repeat the defaults of the columns above, so a row that leaves
    // them unset refers to nothing; change a default and its noneIs together.
    t.references(QStringLiteral("cmbAnbarName"), QStringLiteral("Res_tblAnbarName"), QStringLiteral("AnbarName")).noneIs(QString())
        .references(QStringLiteral("txtCodeAnbar"), QStringLiteral("Res_tblAnbarName"), QStringLiteral("IdAnbar")).noneIs(0);
    r.addTable(t);

    // A document is its year, kind and number: two workstations never share
    // one. Files whose documents already share a number keep working without it.
    db::Migration m;
    m.role = db::Role::Main;
    m.area = QStringLiteral("stock");
    // Numbers run through the whole stock area, not through one table: 1 and 4 belong to the
    // document lines and 3 to the production orders.
    m.number = 2;
    m.name = QStringLiteral("Res_tblAnbarSanad: one number per year and kind");
    m.apply = [](const db::Database &d) {
        // Without the table there is nothing to upgrade; the declaration above already carries the
        // index.
        if (!d.tableExists(QStringLiteral("Res_tblAnbarSanad")))
            return;
        const QString key = kNumberKey.join(QStringLiteral(", "));
        // Creating a unique index over duplicates would fail, so they are looked for first. Two
        // rows with the same year, the same flags and number 12 form a group of 2; the index is
        // then skipped and the migration still ends normally.
        const bool shared = d.row(QStringLiteral("SELECT 1 FROM Res_tblAnbarSanad GROUP BY ") + key
                                  + QStringLiteral(" HAVING COUNT(*) > 1"))
                                .has_value();
        // The index name must stay the one used in the declaration, or IF NOT EXISTS would not
        // recognise an index that is already there and would build a second one.
        if (!shared)
            d.exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS UX_Res_tblAnbarSanad_Number ON Res_tblAnbarSanad (") + key
                   + u')');
    };
    r.addMigration(m);
}

} // namespace tarvelo::schema
