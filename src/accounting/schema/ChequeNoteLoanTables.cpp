// Tables that came with the delivered database file: received cheques and
// the cheque settings, notes and their groups, loans and their instalments,
// the profit-and-loss definition and its group names.
#include "common/db/Database.h"
#include "common/db/Schema.h"
#include "common/text/Literal.h"

#include <iterator>

namespace tarvelo::schema {

namespace {

// Returns a table with its role and name set and no columns yet; the declarations below add their
// own.
db::Table mainTable(const char *name)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QString::fromLatin1(name);
    return t;
}

// A list of group names that a box offers; the definitions list edits it by
// its key.
struct TypeList {
    const char *table;
    const char *key;
    const char *name;
};
constexpr TypeList kNoteTypes{"tblNoteType", "IdNoteType", "NoteType"};
constexpr TypeList kProfitGroups{"tblSodeType", "IdSodeType", "TypeSode"};

// Used both to declare the lists and to rebuild old ones in keyTypeLists, so a new table and a
// rebuilt one get the same shape.
db::Table typeListTable(const TypeList &list)
{
    db::Table t = mainTable(list.table);
    t.identity(QString::fromLatin1(list.key)).text(QString::fromLatin1(list.name), 255);
    return t;
}

// The delivered lists had no key. SQLite cannot add an identity column in
// place, so each list is rebuilt on both engines alike: its rows are copied
// into the keyed table, numbered in name order.
void keyTypeLists(const db::Database &d)
{
    for (const TypeList &list : {kNoteTypes, kProfitGroups}) {
        const QString table = QString::fromLatin1(list.table);
        const QString name = QString::fromLatin1(list.name);
        // Nothing to do where the list does not exist or already has its key, which also makes a
        // second run change nothing.
        if (!d.tableExists(table) || d.columnExists(table, QString::fromLatin1(list.key)))
            continue;
        const QString unkeyed = table + lit(u"_unkeyed");
        // The old table has to give up its name first, because the statements below create the
        // keyed one under that same name.
        d.exec(lit(u"ALTER TABLE %1 RENAME TO %2").arg(table, unkeyed));
        for (const QString &sql : db::createTableStatements(d.engine(), typeListTable(list)))
            d.exec(sql);
        // The key is left out of the column list so that the engine assigns it. Names stored as B,
        // A are read as A, B and so numbered in that order.
        d.exec(lit(u"INSERT INTO %1 (%2) SELECT %2 FROM %3 ORDER BY %2").arg(table, name, unkeyed));
        // Until the copy is done this table holds the only rows, so it goes last.
        d.exec(lit(u"DROP TABLE %1").arg(unkeyed));
    }
}

void declareReceivedCheques(db::SchemaRegistry &r)
{
    // Dates are text of 10 characters, the length of "1402/01/31". IdCompany defaults to 0, the
    // value its reference takes as none, so a cheque entered without a party needs no Res_Company
    // row.
    db::Table t = mainTable("tbl_Daryaftany");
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
    // A cheque received may name the party it came from.
    t.references(QStringLiteral("IdCompany"), QStringLiteral("Res_Company"), QStringLiteral("IdCompany")).noneIs(0);
    r.addTable(t);
}

void declareChequeSettings(db::SchemaRegistry &r)
{
    // There is no key column here, so a row cannot be addressed by a number as in the other
    // tables.
    db::Table t = mainTable("tbl_Setings");
    t.integer(QStringLiteral("SetDaryaft"), 0)
        .integer(QStringLiteral("SetPardakht"), 0)
        .yesNo(QStringLiteral("AlarmRun"))
        .integer(QStringLiteral("AlarmTime"), 0);
    r.addTable(t);
}

void declareNotes(db::SchemaRegistry &r)
{
    // TypeNote holds the group's name as text, as wide as the name in tblNoteType, and no
    // reference joins the two. Renaming a group in the list therefore leaves the notes that carry
    // the old name as they are.
    db::Table t = mainTable("tblNote");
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
        .yesNo(QStringLiteral("chkInCheck"))
        // The instalment a reminder announces (IdAghsatSub), 0 for a note of the user's.
        .integer(QStringLiteral("R_IDAghsatSub"), 0);
    // A note may remind of an instalment of a loan.
    t.references(QStringLiteral("R_IDAghsatSub"), QStringLiteral("tblAghsatSub"), QStringLiteral("IdAghsatSub")).noneIs(0);
    // The instalment table this one refers to is registered later, by declareLoans.
    r.addTable(t);

    r.addTable(typeListTable(kNoteTypes));
}

// A loan carries two numbers: the identity IdAghsat and ValDorehGhest, the one its instalments
// refer to. The second needs its unique index, since a reference must lead to a single loan.
void declareLoans(db::SchemaRegistry &r)
{
    db::Table t = mainTable("tblAghsat");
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
        .yesNo(QStringLiteral("chkNahamgon"))
        .unique(QStringLiteral("UX_tblAghsat_ValDorehGhest"), {QStringLiteral("ValDorehGhest")});
    r.addTable(t);

    // R_IDAghsat holds the loan's ValDorehGhest, despite its name: a loan with IdAghsat 7 and
    // ValDorehGhest 12 has instalments with R_IDAghsat 12. Joining on IdAghsat would find the
    // wrong loan or none. Unlike the references of cheques and notes, this one names no value that
    // means none.
    db::Table sub = mainTable("tblAghsatSub");
    sub.identity(QStringLiteral("IdAghsatSub"))
        .integer(QStringLiteral("R_IDAghsat"), 0)
        .text(QStringLiteral("NoeGhestSub"), 50)
        .text(QStringLiteral("DateGhestSub"), 10)
        .text(QStringLiteral("DescHarGhestSub"), 255)
        .number(QStringLiteral("MablaghHarGhestSub"), 0)
        .yesNo(QStringLiteral("VosolGhestSub"))
        .text(QStringLiteral("DateVosolGhestSub"), 10)
        .index(QStringLiteral("IX_tblAghsatSub_R_IDAghsat"), {QStringLiteral("R_IDAghsat")});
    // An instalment belongs to its loan, by the loan's number.
    sub.references(QStringLiteral("R_IDAghsat"), QStringLiteral("tblAghsat"), QStringLiteral("ValDorehGhest"));
    r.addTable(sub);
}

// Where the remainder of the instalment division goes, and which
// instalments were received and when.
const db::Column kLoanColumns[] = {
    {QStringLiteral("chkNahamgon"), db::ColumnType::YesNo, 0, true, QVariant(0)},
};
// These columns are also declared in declareLoans, which describes the table as it is now; this
// list brings an older table up to it. A change to one belongs in the other too.
const db::Column kInstalmentColumns[] = {
    {QStringLiteral("VosolGhestSub"), db::ColumnType::YesNo, 0, true, QVariant(0)},
    {QStringLiteral("DateVosolGhestSub"), db::ColumnType::Text, 10},
};

// Handles the loans and their instalments in one migration, each with its own column list.
void addLoanColumns(const db::Database &d)
{
    db::addMissingColumns(d, lit(u"tblAghsat"), QVector<db::Column>(std::begin(kLoanColumns), std::end(kLoanColumns)));
    db::addMissingColumns(d, lit(u"tblAghsatSub"), QVector<db::Column>(std::begin(kInstalmentColumns), std::end(kInstalmentColumns)));
}

void addNoteInstalment(const db::Database &d)
{
    // The 0 given here is the value that the reference in declareNotes takes as none, so it stands
    // for a note that announces no instalment. A different default would point at an instalment.
    db::addMissingColumns(d, lit(u"tblNote"), {db::Column{QStringLiteral("R_IDAghsatSub"), db::ColumnType::Integer, 0, true, QVariant(0)}});
}

void declareProfitDefinition(db::SchemaRegistry &r)
{
    // A line of the definition keeps its group both as a name in cmbGroup and as a number in
    // txtCodeGroup; neither is declared as a reference to the group list.
    db::Table t = mainTable("tblSodoZiyan");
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

    r.addTable(typeListTable(kProfitGroups));
    // The two group names the delivered database carried; nothing else writes the list.
    r.addSeed({db::Role::Main, QStringLiteral("accounting"), [](const db::Database &d) {
                   // A single row is enough to skip the seed, so a list the user has changed is
                   // not topped up: with one of the two names deleted, the other stays alone. Only
                   // an empty list gets both.
                   if (d.scalar(QStringLiteral("SELECT COUNT(*) FROM tblSodeType")).toInt() > 0)
                       return;
                   // The key is not given but left to the identity column, and income goes in
                   // before expenses and deductions.
                   for (const QString &name : {QStringLiteral(u"درآمدها"), QStringLiteral(u"هزينه ها و كسورات")})
                       d.insert(QStringLiteral("tblSodeType"), {{QStringLiteral("TypeSode"), name}});
               }});
}

} // namespace

// Registers the tables first, then the three steps that bring an older database to the same shape.
// A new column needs both its declaration and a step.
void declare_cheque_note_loan_tables(db::SchemaRegistry &r)
{
    declareReceivedCheques(r);
    declareChequeSettings(r);
    declareNotes(r);
    declareLoans(r);
    declareProfitDefinition(r);
    // Each step has an area name of its own and the number 1. The chart tables already use
    // "accounting" with 1, so reusing that name here would repeat the pair.
    r.addMigration({db::Role::Main, lit(u"accounting-types"), 1, lit(u"group name lists: identity key"), &keyTypeLists});
    r.addMigration({db::Role::Main, lit(u"accounting-loans"), 1, lit(u"loans: remainder tick, instalment receipts"), &addLoanColumns});
    r.addMigration({db::Role::Main, lit(u"accounting-notes"), 1, lit(u"reminders: the instalment announced"), &addNoteInstalment});
}

} // namespace tarvelo::schema
