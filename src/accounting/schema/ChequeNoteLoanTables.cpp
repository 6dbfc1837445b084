// Tables that came with the delivered database file: received cheques and
// the cheque settings, notes and their groups, loans and their instalments,
// the profit-and-loss definition and its group names.
#include "common/db/Database.h"
#include "common/db/Schema.h"

namespace tarvelo::schema {

namespace {

void declareReceivedCheques(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("tbl_Daryaftany");
    t.identity(QStringLiteral("IdDaryaftany"))
        .text(QStringLiteral("DateSanadDaryaftany"), 10)
        .text(QStringLiteral("DateVosolSanad"), 10)
        .text(QStringLiteral("NoeDaryaft"), 50)
        .number(QStringLiteral("MablaghDaryaftany"), 0)
        .text(QStringLiteral("NamePardakhtKonandeh"), 255)
        .text(QStringLiteral("BabatPardakhtkonnadeh"), 255)
        .text(QStringLiteral("Adress"), 255)
        .text(QStringLiteral("NumberTel"), 255)
        .text(QStringLiteral("Tozihat"), 255)
        .text(QStringLiteral("BankVarizi"), 255)
        .integer(QStringLiteral("IdBank"), 0)
        .integer(QStringLiteral("CheckBargashti"), 0)
        .yesNo(QStringLiteral("Vosol"))
        .integer(QStringLiteral("chkVagozar"), 0)
        .yesNo(QStringLiteral("DarHalVosol"))
        .text(QStringLiteral("NameVagozar"), 255)
        .integer(QStringLiteral("IdNameVagozar"), 0)
        .integer(QStringLiteral("IdCompany"), 0);
    r.addTable(t);
}

void declareChequeSettings(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("tbl_Setings");
    t.integer(QStringLiteral("SetDaryaft"), 0)
        .integer(QStringLiteral("SetPardakht"), 0)
        .yesNo(QStringLiteral("AlarmRun"))
        .integer(QStringLiteral("AlarmTime"), 0);
    r.addTable(t);
}

void declareNotes(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("tblNote");
    t.identity(QStringLiteral("IdNote"))
        .text(QStringLiteral("TypeNote"), 255)
        .text(QStringLiteral("DateNote"), 10)
        .text(QStringLiteral("TitrNote"), 255)
        .memo(QStringLiteral("NoteDesc"))
        .yesNo(QStringLiteral("ChkAlarm"))
        .text(QStringLiteral("DateAlarm"), 10)
        .text(QStringLiteral("HourAlarm"), 20)
        .integer(QStringLiteral("DarajeAlarm"), 0)
        .yesNo(QStringLiteral("chkPass"))
        .text(QStringLiteral("PassAlarm"), 255)
        .yesNo(QStringLiteral("RakedNote"))
        .yesNo(QStringLiteral("ChkWindows"))
        .yesNo(QStringLiteral("chkInCheck"));
    r.addTable(t);

    db::Table types;
    types.role = db::Role::Main;
    types.name = QStringLiteral("tblNoteType");
    types.text(QStringLiteral("NoteType"), 255);
    r.addTable(types);
}

void declareLoans(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("tblAghsat");
    t.identity(QStringLiteral("IdAghsat"))
        .integer(QStringLiteral("ValDorehGhest"), 0)
        .text(QStringLiteral("cmbTypeVam"), 50)
        .text(QStringLiteral("txtDateGhest"), 10)
        .text(QStringLiteral("txtTarafHesab"), 255)
        .integer(QStringLiteral("IdNameVagozar"), 0)
        .number(QStringLiteral("txtTotalMablagh"), 0)
        .number(QStringLiteral("txtBaghimandeh"), 0)
        .number(QStringLiteral("MablaghBalabod"), 0)
        .number(QStringLiteral("MablagheHarGhest"), 0)
        .text(QStringLiteral("txtDateAvalin"), 10)
        .integer(QStringLiteral("TedadAghsat"), 0)
        .text(QStringLiteral("cmbMabna"), 50)
        .integer(QStringLiteral("chkMabna"), 0)
        .integer(QStringLiteral("txtMabna"), 0)
        .yesNo(QStringLiteral("optVamGh"))
        .yesNo(QStringLiteral("optVamBeh"))
        .number(QStringLiteral("txtBahreh"), 0)
        .yesNo(QStringLiteral("chkRavesh"))
        .yesNo(QStringLiteral("FlagEndAghsat"))
        .unique(QStringLiteral("UX_tblAghsat_ValDorehGhest"), {QStringLiteral("ValDorehGhest")});
    r.addTable(t);

    db::Table sub;
    sub.role = db::Role::Main;
    sub.name = QStringLiteral("tblAghsatSub");
    sub.identity(QStringLiteral("IdAghsatSub"))
        .integer(QStringLiteral("R_IDAghsat"), 0)
        .text(QStringLiteral("NoeGhestSub"), 50)
        .text(QStringLiteral("DateGhestSub"), 10)
        .text(QStringLiteral("DescHarGhestSub"), 255)
        .number(QStringLiteral("MablaghHarGhestSub"), 0)
        .index(QStringLiteral("IX_tblAghsatSub_R_IDAghsat"), {QStringLiteral("R_IDAghsat")});
    r.addTable(sub);
}

void declareProfitDefinition(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("tblSodoZiyan");
    t.identity(QStringLiteral("IdSod"))
        .text(QStringLiteral("cmbGroup"), 255)
        .integer(QStringLiteral("txtCodeGroup"), 0)
        .text(QStringLiteral("txtDescRadif"), 255)
        .text(QStringLiteral("txtCode"), 10)
        .text(QStringLiteral("txtDescCode"), 255)
        .integer(QStringLiteral("txtNumRadif"), 0)
        .text(QStringLiteral("cmbTasir"), 50)
        .text(QStringLiteral("AlphaGroup"), 50)
        .text(QStringLiteral("AlphaRadif"), 50);
    r.addTable(t);

    db::Table types;
    types.role = db::Role::Main;
    types.name = QStringLiteral("tblSodeType");
    types.text(QStringLiteral("TypeSode"), 255);
    r.addTable(types);
    // The two group names the delivered database carried; nothing else writes the list.
    r.addSeed({db::Role::Main, QStringLiteral("accounting"), [](const db::Database &d) {
                   if (d.scalar(QStringLiteral("SELECT COUNT(*) FROM tblSodeType")).toInt() > 0)
                       return;
                   for (const QString &name : {QStringLiteral(u"درآمدها"), QStringLiteral(u"هزينه ها و كسورات")})
                       d.insert(QStringLiteral("tblSodeType"), {{QStringLiteral("TypeSode"), name}});
               }});
}

} // namespace

void declare_cheque_note_loan_tables(db::SchemaRegistry &r)
{
    declareReceivedCheques(r);
    declareChequeSettings(r);
    declareNotes(r);
    declareLoans(r);
    declareProfitDefinition(r);
}

} // namespace tarvelo::schema
