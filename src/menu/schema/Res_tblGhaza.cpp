// The menu items with their four prices, packaging and print group.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblGhaza(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblGhaza");
    t.identity(QStringLiteral("IdGhaza"))
        .integer(QStringLiteral("CodeGhaza"), 0)
        .text(QStringLiteral("NameGhaza"), 255, QString())
        .text(QStringLiteral("DasteGhaza"), 255, QString())
        .text(QStringLiteral("VahedGhaza"), 255, QString())
        .text(QStringLiteral("ZamanServ"), 255, QString())
        .number(QStringLiteral("MablaghGhaza"), 0)
        .number(QStringLiteral("MablaghGhaza2"), 0)
        .number(QStringLiteral("txtGhazaMablagh3"), 0)
        .number(QStringLiteral("txtGhazaMablagh4"), 0)
        .yesNo(QStringLiteral("NamayeshMenu"))
        .text(QStringLiteral("NameMenu"), 255, QString())
        .yesNo(QStringLiteral("ChkInAnbar"))
        .integer(QStringLiteral("CodeKalaInAnbar"), 0)
        .yesNo(QStringLiteral("chkNoTakhfif"))
        .integer(QStringLiteral("ResTalar"), 0)
        .text(QStringLiteral("PathPhoto"), 255, QString())
        .yesNo(QStringLiteral("chkBasteBandi"))
        .number(QStringLiteral("MablaghBaste"), 0)
        .text(QStringLiteral("NameEn"), 255, QString())
        .integer(QStringLiteral("OlaviyatGhaza"), 0)
        .number(QStringLiteral("CurTamam"), 0)
        .yesNo(QStringLiteral("chkNoMaliyat"))
        .yesNo(QStringLiteral("chkNoRep"))
        .unique(QStringLiteral("IX_Res_tblGhaza_CodeGhaza"), {QStringLiteral("CodeGhaza")})
        // An item names its category and its kitchen print group by their
        // names, and the goods it is bought as by the goods' code.
        .references(QStringLiteral("DasteGhaza"), QStringLiteral("Res_tblTypeMenu"), QStringLiteral("TypeMenu")).noneIs(QString())
        .references(QStringLiteral("VahedGhaza"), QStringLiteral("Res_tblVahedServ"), QStringLiteral("VahedServ")).noneIs(QString())
        .references(QStringLiteral("CodeKalaInAnbar"), QStringLiteral("Res_tblKala"), QStringLiteral("txtCodeKala")).noneIs(0);
    r.addTable(t);

    // Older files had no index: every other table names an item by its code,
    // so two items with one code must be impossible.
    db::Migration m;
    m.role = db::Role::Main;
    m.area = QStringLiteral("menu");
    m.number = 1;
    m.name = QStringLiteral("Res_tblGhaza: unique CodeGhaza");
    m.apply = [](const db::Database &d) {
        d.exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS IX_Res_tblGhaza_CodeGhaza ON Res_tblGhaza (CodeGhaza)"));
    };
    r.addMigration(m);
}

} // namespace tarvelo::schema
