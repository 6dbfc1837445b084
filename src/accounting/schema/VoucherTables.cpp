// Vouchers: headers and lines, the edit locks, the year's settings, final
// headers, yearly balances and report signatures. A voucher is known by its
// fiscal year and number; its lines follow its number (the store renumbers
// them together with the header).
#include "common/db/Schema.h"

namespace tarvelo::schema {

namespace {
QString s(const char *t) { return QString::fromLatin1(t); }

// Every kind of report gets its signature row in a fresh database.
void seedSignatures(const db::Database &db)
{
    for (int type = 1; type <= 5; ++type)
        db.insert(s("ComEmza"), {{s("Application"), s("Account")},
                                 {s("Type"), type},
                                 {s("YearWork"), 0},
                                 {s("Title1"), QStringLiteral(u"تنظيم كننده")},
                                 {s("Emza1"), QStringLiteral(u"نام كاربر ايجاد كننده سند")},
                                 {s("Title2"), QStringLiteral(u"مدير مالي")},
                                 {s("Emza2"), s(" ")},
                                 {s("Title3"), QStringLiteral(u"معاون مالي اداري")},
                                 {s("Emza3"), s(" ")},
                                 {s("Title4"), QStringLiteral(u"مدير عامل")},
                                 {s("Emza4"), s(" ")}});
}
} // namespace

void declare_voucher_tables(db::SchemaRegistry &r)
{
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = s("AccMaster");
        t.identity(s("IdSanad"))
            .integer(s("YearWork")).notNull()
            .integer(s("NumberSanad")).notNull()
            .text(s("DateSanad"), 10)
            .text(s("DescriptionSanad"), 70)
            .text(s("NoeSabt"), 50)
            .integer(s("TypeSanad"), 0)
            .yesNo(s("SanadIsMovazeneh"))
            .text(s("UserNewSanad"), 70)
            .integer(s("CodeUser"), 0)
            .text(s("UserModifySanad"), 70)
            .integer(s("CodeUserModify"), 0)
            .text(s("UserEndSanad"), 70)
            .integer(s("CodeUserEnd"), 0)
            .text(s("DateAndTimeNew"), 50)
            .text(s("DateAndTimeLastModify"), 50)
            .text(s("DateAndTimeEnd"), 50)
            .integer(s("NumberGhatee"), 0)
            .yesNo(s("R_IS_OLD"))
            .unique(s("UX_AccMaster_Number"), {s("YearWork"), s("NumberSanad")})
            .index(s("IX_AccMaster_Final"), {s("YearWork"), s("NumberGhatee")});
        r.addTable(t);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = s("AccSubMaster");
        t.identity(s("IdSanad"))
            .integer(s("YearWork"))
            .integer(s("R_NumberSanad"))
            .integer(s("NumberRadif"), 0)
            .text(s("CodeColSanad"), 3)
            .text(s("CodeMoeenSanad"), 4)
            .text(s("CodeTafsiliSanad"), 6)
            .text(s("CodeMarkazSanad"), 6)
            .text(s("Etf"), 15)
            .text(s("CodeJozeSanad"), 50)
            .text(s("DecCodeing"), 255)
            .text(s("DescRadif"), 100)
            .text(s("DescMarkaz"), 50)
            .number(s("Bedehkar"), 0)
            .number(s("Bestankar"), 0)
            .yesNo(s("TypeData"))
            .text(s("DateAsnad"), 10)
            .integer(s("R_NumberGhatee"), 0)
            .yesNo(s("FlagGhatee"))
            .yesNo(s("R_IS_OLD"))
            .index(s("IX_AccSubMaster_Voucher"), {s("YearWork"), s("R_NumberSanad"), s("NumberRadif")})
            .index(s("IX_AccSubMaster_Final"), {s("YearWork"), s("R_NumberGhatee")})
            .index(s("IX_AccSubMaster_Codes"), {s("YearWork"), s("CodeColSanad"), s("CodeMoeenSanad"), s("CodeTafsiliSanad"), s("DateAsnad"),
                                                s("FlagGhatee"), s("Bedehkar"), s("Bestankar")})
            .index(s("IX_AccSubMaster_Date"), {s("YearWork"), s("DateAsnad")});
        r.addTable(t);

        // The books and searches read a year's lines by account and by date;
        // the account index carries the amounts, so sums need not visit the rows.
        db::Migration m;
        m.role = db::Role::Main;
        m.area = s("accounting-books");
        m.number = 1;
        m.name = s("AccSubMaster: indexes by account and by date");
        m.apply = [](const db::Database &d) {
            d.exec(s("CREATE INDEX IF NOT EXISTS IX_AccSubMaster_Codes ON AccSubMaster (YearWork, CodeColSanad, CodeMoeenSanad, "
                     "CodeTafsiliSanad, DateAsnad, FlagGhatee, Bedehkar, Bestankar)"));
            d.exec(s("CREATE INDEX IF NOT EXISTS IX_AccSubMaster_Date ON AccSubMaster (YearWork, DateAsnad)"));
        };
        r.addMigration(m);
    }
    {
        // One holder per voucher: taking a lock is an insert that fails when held.
        db::Table t;
        t.role = db::Role::Main;
        t.name = s("AccOpenSanad");
        t.text(s("YearOpen"), 4).notNull()
            .integer(s("NumberSanadOpen")).notNull()
            .text(s("UserNameOpen"), 70)
            .text(s("SessionOpen"), 40)
            .unique(s("UX_AccOpenSanad"), {s("YearOpen"), s("NumberSanadOpen")});
        r.addTable(t);

        // A lock names the workstation's session as well as the user, so one
        // user on two workstations is kept apart.
        db::Migration m;
        m.role = db::Role::Main;
        m.area = s("accounting-locks");
        m.number = 1;
        m.name = s("AccOpenSanad: the holding session");
        m.apply = [](const db::Database &d) {
            db::addMissingColumns(d, s("AccOpenSanad"), {db::Column{s("SessionOpen"), db::ColumnType::Text, 40}});
        };
        r.addMigration(m);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = s("AccSetting");
        t.integer(s("YearWork")).notNull();
        for (const char *c : {"SandNaghes", "SanadNumber", "SanadDate", "Code", "Markaz", "SortRepMovaghat", "NumMovDaily",
                              "DescSanad", "DescRadifSanad", "EmzaEndReport", "SortSanad"})
            t.yesNo(s(c));
        t.unique(s("UX_AccSetting_Year"), {s("YearWork")});
        r.addTable(t);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = s("AccGhateeMaster");
        t.identity(s("IdGhatee"))
            .text(s("DateSanadGhatee"), 10)
            .integer(s("NumberSanadGhatee")).notNull()
            .text(s("DescriptionSanadGhatee"), 70)
            .text(s("UserNewGhatee"), 70)
            .text(s("UserModifyGhatee"), 70)
            .integer(s("CodeUserGhatee"), 0)
            .integer(s("CodeUserModifyGhatee"), 0)
            .text(s("DateAndTimeNew"), 50)
            .text(s("DateAndTimeLastModify"), 50)
            .yesNo(s("R_IS_OLD"))
            .integer(s("YearWork")).notNull()
            .unique(s("UX_AccGhateeMaster_Number"), {s("YearWork"), s("NumberSanadGhatee")});
        r.addTable(t);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = s("AccBedAndBesMaster");
        t.identity(s("IdBedAndBes"))
            .text(s("CodeColForBedAndBes"), 3).notNull()
            .text(s("CodeMoeenForBedAndBes"), 4).notNull()
            .text(s("CodeTafsiliForBedAndBes"), 6, s("")).notNull()
            .text(s("CodeJozeForBedAndBes"), 6, s("")).notNull()
            .integer(s("MahiyatBedAndBes"))
            .text(s("ShOne"), 6)
            .text(s("ShTwo"), 6)
            .text(s("Markaz"), 6, s("")).notNull()
            .text(s("MarkazTafkik"), 6)
            .integer(s("YearWork")).notNull()
            .number(s("MablaghBedAndBes"), 0)
            .text(s("MahiyatCode"), 50)
            .integer(s("MahiyatMablagh"), 1)
            .unique(s("UX_AccBedAndBesMaster_Key"), {s("YearWork"), s("CodeColForBedAndBes"), s("CodeMoeenForBedAndBes"),
                                                     s("CodeTafsiliForBedAndBes"), s("CodeJozeForBedAndBes"), s("Markaz")});
        r.addTable(t);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = s("ComEmza");
        t.text(s("Application"), 50).notNull()
            .integer(s("Type")).notNull()
            .integer(s("YearWork"))
            .text(s("Title1"), 100).text(s("Emza1"), 100)
            .text(s("Title2"), 100).text(s("Emza2"), 100)
            .text(s("Title3"), 100).text(s("Emza3"), 100)
            .text(s("Title4"), 100).text(s("Emza4"), 100)
            .unique(s("UX_ComEmza"), {s("Application"), s("Type")});
        r.addTable(t);
        r.addSeed({db::Role::Main, s("accounting"), &seedSignatures});
    }
}

} // namespace tarvelo::schema
