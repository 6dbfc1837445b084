// The order header, written by every order screen and read by settlement,
// the payment split, cash-box closing and the sales reports.
#include "common/db/Schema.h"

namespace tarvelo::schema {

namespace {

QStringList yearOpenColumns() { return {QStringLiteral("SaleMali"), QStringLiteral("Ghatee"), QStringLiteral("IdSefaresh")}; }

} // namespace

void declare_Res_tblSefaresh(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblSefaresh");
    t.identity(QStringLiteral("IdSefaresh"))
        .integer(QStringLiteral("NumSandogh"), 0)
        .integer(QStringLiteral("NumberSefaresh"), 0)
        .text(QStringLiteral("ZamanSefaresh"), 255, QString())
        .text(QStringLiteral("TimeSabtSefaresh"), 255, QString())
        .text(QStringLiteral("DateSefaresh"), 255, QString())
        .number(QStringLiteral("CodeMoshtari"), 0).whole()
        .text(QStringLiteral("NameMoshtari"), 255, QString())
        .text(QStringLiteral("DescSefaresh"), 255, QString())
        .text(QStringLiteral("CodeMahaleSefaresh"), 255, QString())
        .text(QStringLiteral("DescMahaleSefaresh"), 255, QString())
        .text(QStringLiteral("NumberMiz"), 255, QString())
        .number(QStringLiteral("TedadNafarServise"), 0)
        .text(QStringLiteral("MahalServ"), 255, QString())
        .integer(QStringLiteral("CodeSefareshGir"), 0)
        .text(QStringLiteral("SefareshGirandeh"), 255, QString())
        .number(QStringLiteral("CurSefaresh"), 0)
        .number(QStringLiteral("CurServies"), 0)
        .number(QStringLiteral("CurHamle"), 0)
        .number(QStringLiteral("CurPakage"), 0)
        .number(QStringLiteral("CurTakhfif"), 0)
        .number(QStringLiteral("CurSayer"), 0)
        .text(QStringLiteral("txtDescSayer"), 255, QString())
        .number(QStringLiteral("CurTotal"), 0)
        .number(QStringLiteral("CurDaryafti"), 0)
        .number(QStringLiteral("CurBaghi"), 0)
        .number(QStringLiteral("CurEtebari"), 0)
        .integer(QStringLiteral("SaleMali"), 0)
        .text(QStringLiteral("TypeSabt"), 255, QString())
        .number(QStringLiteral("3Maliyat"), 0)
        .text(QStringLiteral("AddressMoshtari"), 255, QString())
        .yesNo(QStringLiteral("FaghedeKart"))
        .integer(QStringLiteral("FindRec"), 0)
        .yesNo(QStringLiteral("ChkTasvieh"))
        .yesNo(QStringLiteral("ChkEtebari"))
        .yesNo(QStringLiteral("Ghatee"))
        .yesNo(QStringLiteral("CalcKarmandi"))
        .integer(QStringLiteral("PeykCode"), 0)
        .text(QStringLiteral("txtNamePayek"), 255, QString())
        .text(QStringLiteral("txtTimePeyk"), 255, QString())
        .text(QStringLiteral("StartTime"), 255, QString())
        .text(QStringLiteral("EndTime"), 10, QString())
        .text(QStringLiteral("Duration"), 10, QString())
        .yesNo(QStringLiteral("TasviyehPeyk"))
        .text(QStringLiteral("txtTelMoshtari"), 20, QString())
        .text(QStringLiteral("txtMobile"), 255, QString())
        .text(QStringLiteral("txtNameTwo"), 255, QString())
        .yesNo(QStringLiteral("ChkEdit"))
        .yesNo(QStringLiteral("ChkVisibleRep"))
        // The percents the service charge and the tax were worked out at (0:
        // an amount of its own), so an edit goes on pricing the invoice at
        // them whatever the settings say later. Empty for invoices stored
        // before they were kept: their figures show them.
        .number(QStringLiteral("DarsadServies"))
        .number(QStringLiteral("DarsadMaliyat"))
        .index(QStringLiteral("IX_Res_tblSefaresh_Date"), {QStringLiteral("DateSefaresh")})
        .index(QStringLiteral("IX_Res_tblSefaresh_Number"), {QStringLiteral("NumberSefaresh")})
        .index(QStringLiteral("IX_Res_tblSefaresh_Sandogh"), {QStringLiteral("NumSandogh")})
        .index(QStringLiteral("IX_Res_tblSefaresh_Year"), {QStringLiteral("SaleMali")})
        // The year's orders not yet final, read without visiting the rows: the
        // stock remaining subtracts their lines in every grid fill and save.
        .index(QStringLiteral("IX_Res_tblSefaresh_YearOpen"), yearOpenColumns())
        // A customer's orders of one day: the once-a-day check of card sales.
        .index(QStringLiteral("IX_Res_tblSefaresh_Customer"), {QStringLiteral("CodeMoshtari"), QStringLiteral("DateSefaresh")});
    r.addTable(t);

    db::Migration m;
    m.role = db::Role::Main;
    m.area = QStringLiteral("orders");
    m.number = 3;
    m.name = QStringLiteral("Res_tblSefaresh: index of the year's open orders");
    m.apply = [](const db::Database &d) {
        if (!d.tableExists(QStringLiteral("Res_tblSefaresh")))
            return;
        d.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Res_tblSefaresh_YearOpen ON Res_tblSefaresh (%1)")
                   .arg(yearOpenColumns().join(QStringLiteral(", "))));
    };
    r.addMigration(m);

    db::Migration percents;
    percents.role = db::Role::Main;
    percents.area = QStringLiteral("orders");
    percents.number = 4;
    percents.name = QStringLiteral("Res_tblSefaresh: the percents an invoice's service and tax were worked out at");
    percents.apply = [](const db::Database &d) {
        db::addMissingColumns(d, QStringLiteral("Res_tblSefaresh"),
                              {db::Column{QStringLiteral("DarsadServies"), db::ColumnType::Double},
                               db::Column{QStringLiteral("DarsadMaliyat"), db::ColumnType::Double}});
    };
    r.addMigration(percents);
}

} // namespace tarvelo::schema
