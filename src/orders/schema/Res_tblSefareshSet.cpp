// Per-user order settings, one row per user.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblSefareshSet(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblSefareshSet");
    // There is no identity column: the writer supplies R_Code, and the unique key at the end of
    // the chain makes it the row's key.
    t.integer(QStringLiteral("R_Code"), 0)
        .text(QStringLiteral("R_Name"), 255, QString())
        .text(QStringLiteral("SetNoeSefaresh"), 255, QString())
        .integer(QStringLiteral("SetStartNum"), 0)
        .text(QStringLiteral("SetDorehNum"), 255, QString())
        .text(QStringLiteral("SetServ"), 255, QString())
        .yesNo(QStringLiteral("ViewOtherSandogh"))
        .yesNo(QStringLiteral("SetNewRec"))
        .yesNo(QStringLiteral("SetCodeIsSure"))
        .yesNo(QStringLiteral("SetNameIsSure"))
        .yesNo(QStringLiteral("SetCodeMahalIsSure"))
        .yesNo(QStringLiteral("SetNafaratIsSure"))
        .yesNo(QStringLiteral("SetZamnSefaresh"))
        .yesNo(QStringLiteral("SetTypeSabt"))
        .yesNo(QStringLiteral("SetPikIsSure"))
        .integer(QStringLiteral("MRight"), 0)
        .integer(QStringLiteral("MLeft"), 0)
        .number(QStringLiteral("SetServies"), 0)
        .yesNo(QStringLiteral("chkMaliyat"))
        .integer(QStringLiteral("txtDarsadMaliyat"), 0)
        .number(QStringLiteral("SetPrinterPaper"), 0)
        .yesNo(QStringLiteral("SetErsalToPrinter"))
        .yesNo(QStringLiteral("SetPriviewFactor"))
        .yesNo(QStringLiteral("chkSetFactor"))
        .text(QStringLiteral("NamePrinterThree"), 255, QString())
        .number(QStringLiteral("txtSetTop"), 0)
        .number(QStringLiteral("txtSetBottom"), 0)
        .yesNo(QStringLiteral("SetMablaghVahed"))
        .yesNo(QStringLiteral("SetVahed"))
        .yesNo(QStringLiteral("SetMiz"))
        .yesNo(QStringLiteral("SetSandali"))
        .yesNo(QStringLiteral("SetDesc"))
        .yesNo(QStringLiteral("chkCurEdit"))
        .yesNo(QStringLiteral("chkCurViewTwo"))
        .unique(QStringLiteral("UX_Res_tblSefareshSet_User"), {QStringLiteral("R_Code")});
    r.addTable(t);

    // Every reader takes "the" row of its user: one row per user. Files that
    // already hold two rows for one user keep working without the key.
    db::Migration m;
    m.role = db::Role::Main;
    m.area = QStringLiteral("orders");
    // Numbers are shared across the orders area: Res_tblSefareshSub has 1 and Res_tblSefaresh has
    // 3 and 4, so a new migration needs a number none of them uses.
    m.number = 2;
    m.name = QStringLiteral("Res_tblSefareshSet: one row per user");
    m.apply = [](const db::Database &d) {
        // Creating an index on a table that does not exist would fail, so the step ends here
        // without one.
        if (!d.tableExists(QStringLiteral("Res_tblSefareshSet")))
            return;
        // Only the presence of a row matters: codes 5, 5, 8 give one group with a count of 2, so
        // shared is true, while 5, 8 give no row and false.
        const bool shared =
            d.row(QStringLiteral("SELECT 1 FROM Res_tblSefareshSet GROUP BY R_Code HAVING COUNT(*) > 1")).has_value();
        // A unique index cannot be built over duplicate codes, hence the test first. The name
        // matches the one in the table declaration, so IF NOT EXISTS skips a database that already
        // has it. As the index can be absent, a write must not rely on it to catch a second row.
        if (!shared)
            d.exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS UX_Res_tblSefareshSet_User ON Res_tblSefareshSet (R_Code)"));
    };
    r.addMigration(m);
}

} // namespace tarvelo::schema
