// Amounts received towards a banquet-hall contract.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Tal_CurQTalar(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Tal_CurQTalar");
    t.identity(QStringLiteral("IdCurTalar"))
        .integer(QStringLiteral("R_ID_QTalar"), 0)
        .number(QStringLiteral("CodeMoshtari"), 0).whole()
        .text(QStringLiteral("NameMoshtari"), 255, QString())
        .text(QStringLiteral("DateCurTalar"), 20, QString())
        .number(QStringLiteral("CurTalar"), 0)
        .text(QStringLiteral("TypeDaryaft"), 50, QString())
        .text(QStringLiteral("DescDaryaft"), 255, QString())
        .integer(QStringLiteral("UserCode"), 0)
        .text(QStringLiteral("UserName"), 255, QString())
        .integer(QStringLiteral("FindRec"), 0)
        .text(QStringLiteral("NewDateTimeQ"), 100, QString())
        .integer(QStringLiteral("R_ID_Sandoq"), 0)
        // The contract voucher that counted the receipt: that voucher debits
        // the cash with it, so it is corrected and deleted no more; a receipt
        // no voucher counted yet is counted by the contract's next posting.
        .yesNo(QStringLiteral("ChkSodorAccSanad"))
        .number(QStringLiteral("NumberAccSanad"), 0).whole()
        .index(QStringLiteral("IX_Tal_CurQTalar_Contract"), {QStringLiteral("R_ID_QTalar")});
    // A receipt belongs to its contract, from its customer, and enters the
    // cash box by its movement in the ledger, written with it.
    t.references(QStringLiteral("R_ID_QTalar"), QStringLiteral("Tal_Qarardad"), QStringLiteral("IDQarardad"));
    t.references(QStringLiteral("CodeMoshtari"), QStringLiteral("Res_tblMoshtari"), QStringLiteral("NumberEshterak")).noneIs(0);
    t.references(QStringLiteral("R_ID_Sandoq"), QStringLiteral("Res_tblVariz"), QStringLiteral("IdCur")).noneIs(0);
    r.addTable(t);

    // Before receipts were marked, a posted contract's voucher held every
    // receipt of it: they stay held by that voucher.
    db::Migration m;
    m.role = db::Role::Main;
    m.area = QStringLiteral("hall");
    m.number = 3;
    m.name = QStringLiteral("Tal_CurQTalar: the contract voucher that counted each receipt");
    m.apply = [](const db::Database &d) {
        if (!d.tableExists(QStringLiteral("Tal_CurQTalar")))
            return;
        db::addMissingColumns(d, QStringLiteral("Tal_CurQTalar"),
                              {db::Column{QStringLiteral("ChkSodorAccSanad"), db::ColumnType::YesNo, 0, true, 0},
                               db::Column{QStringLiteral("NumberAccSanad"), db::ColumnType::Double, 0, false, 0}});
        if (!d.tableExists(QStringLiteral("Tal_Qarardad")))
            return;
        d.exec(QStringLiteral("UPDATE Tal_CurQTalar SET ChkSodorAccSanad = 1, NumberAccSanad = (SELECT MAX(q.NumberAccSanad) "
                              "FROM Tal_Qarardad q WHERE q.IDQarardad = Tal_CurQTalar.R_ID_QTalar) "
                              "WHERE EXISTS (SELECT 1 FROM Tal_Qarardad q WHERE q.IDQarardad = Tal_CurQTalar.R_ID_QTalar "
                              "AND q.ChkSodorAccSanad <> 0)"));
    };
    r.addMigration(m);
}

} // namespace tarvelo::schema
