// Vouchers: headers and lines, the edit locks, the year's settings, final
// headers, yearly balances and report signatures. A voucher is known by its
// fiscal year and number; its lines follow its number (the store renumbers
// them together with the header).
#include "common/db/Schema.h"
#include "common/text/Literal.h"

namespace tarvelo::schema {

namespace {
// Every kind of report gets its signature row in a fresh database.
void seedSignatures(const db::Database &db)
{
    // Five rows are written, with Type 1 to 5, the same titles and YearWork 0. UX_ComEmza allows
    // one row per Application and Type, so running this on a table that already has these rows
    // would make the insert fail.
    for (int type = 1; type <= 5; ++type)
        db.insert(lit(u"ComEmza"), {{lit(u"Application"), lit(u"Account")},
                                 {lit(u"Type"), type},
                                 {lit(u"YearWork"), 0},
                                 {lit(u"Title1"), QStringLiteral(u"تنظيم كننده")},
                                 {lit(u"Emza1"), QStringLiteral(u"نام كاربر ايجاد كننده سند")},
                                 {lit(u"Title2"), QStringLiteral(u"مدير مالي")},
                                 {lit(u"Emza2"), lit(u" ")},
                                 {lit(u"Title3"), QStringLiteral(u"معاون مالي اداري")},
                                 {lit(u"Emza3"), lit(u" ")},
                                 {lit(u"Title4"), QStringLiteral(u"مدير عامل")},
                                 {lit(u"Emza4"), lit(u" ")}});
}
} // namespace

// A block below builds its own local table, so columns of one cannot slip into the next. Where a
// table gained something later, the block also registers a migration, and the declaration and the
// migration have to describe the same result.
void declare_voucher_tables(db::SchemaRegistry &r)
{
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = lit(u"AccMaster");
        // IdSanad identifies the row, while the unique index keeps the pair of year and number:
        // voucher 15 may exist in two years but not twice in one. The index on NumberGhatee is not
        // unique because that column starts at 0, a value that many vouchers of a year can share.
        t.identity(lit(u"IdSanad"))
            .integer(lit(u"YearWork")).notNull()
            // From 1; the opening voucher alone is -1.
            .integer(lit(u"NumberSanad")).notNull().from(1, {-1})
            .text(lit(u"DateSanad"), 10)
            .text(lit(u"DescriptionSanad"), 70)
            .text(lit(u"NoeSabt"), 50)
            .integer(lit(u"TypeSanad"), 0)
            .yesNo(lit(u"SanadIsMovazeneh"))
            .text(lit(u"UserNewSanad"), 70)
            .integer(lit(u"CodeUser"), 0)
            .text(lit(u"UserModifySanad"), 70)
            .integer(lit(u"CodeUserModify"), 0)
            .text(lit(u"UserEndSanad"), 70)
            .integer(lit(u"CodeUserEnd"), 0)
            .text(lit(u"DateAndTimeNew"), 50)
            .text(lit(u"DateAndTimeLastModify"), 50)
            .text(lit(u"DateAndTimeEnd"), 50)
            .integer(lit(u"NumberGhatee"), 0)
            .yesNo(lit(u"R_IS_OLD"))
            .unique(lit(u"UX_AccMaster_Number"), {lit(u"YearWork"), lit(u"NumberSanad")})
            .index(lit(u"IX_AccMaster_Final"), {lit(u"YearWork"), lit(u"NumberGhatee")});
        r.addTable(t);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = lit(u"AccSubMaster");
        // IdSanad here numbers the line, not its header; a line is joined to its voucher by
        // YearWork and R_NumberSanad. The voucher index ends in NumberRadif, so reading one
        // voucher through it gives the lines in row order without a separate sort.
        t.identity(lit(u"IdSanad"))
            .integer(lit(u"YearWork"))
            .integer(lit(u"R_NumberSanad"))
            .integer(lit(u"NumberRadif"), 0)
            .text(lit(u"CodeColSanad"), 3)
            .text(lit(u"CodeMoeenSanad"), 4)
            .text(lit(u"CodeTafsiliSanad"), 6)
            .text(lit(u"CodeMarkazSanad"), 6)
            .text(lit(u"Etf"), 15)
            .text(lit(u"CodeJozeSanad"), 50)
            .text(lit(u"DecCodeing"), 255)
            .text(lit(u"DescRadif"), 100)
            .text(lit(u"DescMarkaz"), 50)
            .number(lit(u"Bedehkar"), 0)
            .number(lit(u"Bestankar"), 0)
            .yesNo(lit(u"TypeData"))
            .text(lit(u"DateAsnad"), 10)
            .integer(lit(u"R_NumberGhatee"), 0)
            .yesNo(lit(u"FlagGhatee"))
            .yesNo(lit(u"R_IS_OLD"))
            .index(lit(u"IX_AccSubMaster_Voucher"), {lit(u"YearWork"), lit(u"R_NumberSanad"), lit(u"NumberRadif")})
            .index(lit(u"IX_AccSubMaster_Final"), {lit(u"YearWork"), lit(u"R_NumberGhatee")})
            .index(lit(u"IX_AccSubMaster_Codes"), {lit(u"YearWork"), lit(u"CodeColSanad"), lit(u"CodeMoeenSanad"), lit(u"CodeTafsiliSanad"), lit(u"DateAsnad"),
                                                lit(u"FlagGhatee"), lit(u"Bedehkar"), lit(u"Bestankar")})
            .index(lit(u"IX_AccSubMaster_Date"), {lit(u"YearWork"), lit(u"DateAsnad")});
        r.addTable(t);

        // The books and searches read a year's lines by account and by date;
        // the account index carries the amounts, so sums need not visit the rows.
        db::Migration m;
        m.role = db::Role::Main;
        m.area = lit(u"accounting-books");
        m.number = 1;
        m.name = lit(u"AccSubMaster: indexes by account and by date");
        // The declaration above already names both indexes, so IF NOT EXISTS lets this step pass
        // on a database that has them. The test looks at the index name alone: if the column list
        // changes in one place, an existing index is not rebuilt, so the two lists must be kept
        // equal.
        m.apply = [](const db::Database &d) {
            d.exec(lit(u"CREATE INDEX IF NOT EXISTS IX_AccSubMaster_Codes ON AccSubMaster (YearWork, CodeColSanad, CodeMoeenSanad, "
                        u"CodeTafsiliSanad, DateAsnad, FlagGhatee, Bedehkar, Bestankar)"));
            d.exec(lit(u"CREATE INDEX IF NOT EXISTS IX_AccSubMaster_Date ON AccSubMaster (YearWork, DateAsnad)"));
        };
        r.addMigration(m);
    }
    {
        // One holder per voucher: taking a lock is an insert that fails when held.
        db::Table t;
        t.role = db::Role::Main;
        t.name = lit(u"AccOpenSanad");
        // Both key columns must be notNull, because a SQL unique index treats NULLs as different
        // from one another and two holders could then insert the same lock. YearOpen is text of
        // four characters, unlike the integer YearWork of the voucher tables.
        t.text(lit(u"YearOpen"), 4).notNull()
            .integer(lit(u"NumberSanadOpen")).notNull()
            .text(lit(u"UserNameOpen"), 70)
            .text(lit(u"SessionOpen"), 40)
            .unique(lit(u"UX_AccOpenSanad"), {lit(u"YearOpen"), lit(u"NumberSanadOpen")});
        r.addTable(t);

        // A lock names the workstation's session as well as the user, so one
        // user on two workstations is kept apart.
        db::Migration m;
        m.role = db::Role::Main;
        m.area = lit(u"accounting-locks");
        m.number = 1;
        m.name = lit(u"AccOpenSanad: the holding session");
        // A table created from the declaration above has SessionOpen already; this step brings the
        // column to a table made before it. Type and length, text of 40, repeat the declaration.
        m.apply = [](const db::Database &d) {
            db::addMissingColumns(d, lit(u"AccOpenSanad"), {db::Column{lit(u"SessionOpen"), db::ColumnType::Text, 40}});
        };
        r.addMigration(m);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = lit(u"AccSetting");
        // The settings are yes/no switches, one row per year: notNull and the unique index
        // together refuse a second row for a year as well as a row without one.
        t.integer(lit(u"YearWork")).notNull();
        for (const char *c : {"SandNaghes", "SanadNumber", "SanadDate", "Code", "Markaz", "SortRepMovaghat", "NumMovDaily",
                              "DescSanad", "DescRadifSanad", "EmzaEndReport", "SortSanad"})
            t.yesNo(QString::fromLatin1(c));
        t.unique(lit(u"UX_AccSetting_Year"), {lit(u"YearWork")});
        r.addTable(t);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = lit(u"AccGhateeMaster");
        // The final headers are numbered apart from AccMaster: the pair of YearWork and
        // NumberSanadGhatee is unique here, so a final number may return in another year but not
        // within the same one.
        t.identity(lit(u"IdGhatee"))
            .text(lit(u"DateSanadGhatee"), 10)
            .integer(lit(u"NumberSanadGhatee")).notNull()
            .text(lit(u"DescriptionSanadGhatee"), 70)
            .text(lit(u"UserNewGhatee"), 70)
            .text(lit(u"UserModifyGhatee"), 70)
            .integer(lit(u"CodeUserGhatee"), 0)
            .integer(lit(u"CodeUserModifyGhatee"), 0)
            .text(lit(u"DateAndTimeNew"), 50)
            .text(lit(u"DateAndTimeLastModify"), 50)
            .yesNo(lit(u"R_IS_OLD"))
            .integer(lit(u"YearWork")).notNull()
            .unique(lit(u"UX_AccGhateeMaster_Number"), {lit(u"YearWork"), lit(u"NumberSanadGhatee")});
        r.addTable(t);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = lit(u"AccBedAndBesMaster");
        // The six columns of the unique key are all notNull. With NULL in one of them, say for an
        // account without a cost centre, the index would take two such rows as different and the
        // same balance could be stored twice for a year. The code lengths 3, 4 and 6 match those
        // of AccSubMaster.
        t.identity(lit(u"IdBedAndBes"))
            .text(lit(u"CodeColForBedAndBes"), 3).notNull()
            .text(lit(u"CodeMoeenForBedAndBes"), 4).notNull()
            .text(lit(u"CodeTafsiliForBedAndBes"), 6, lit(u"")).notNull()
            .text(lit(u"CodeJozeForBedAndBes"), 6, lit(u"")).notNull()
            .integer(lit(u"MahiyatBedAndBes"))
            .text(lit(u"ShOne"), 6)
            .text(lit(u"ShTwo"), 6)
            .text(lit(u"Markaz"), 6, lit(u"")).notNull()
            .text(lit(u"MarkazTafkik"), 6)
            .integer(lit(u"YearWork")).notNull()
            .number(lit(u"MablaghBedAndBes"), 0)
            .text(lit(u"MahiyatCode"), 50)
            .integer(lit(u"MahiyatMablagh"), 1)
            .unique(lit(u"UX_AccBedAndBesMaster_Key"), {lit(u"YearWork"), lit(u"CodeColForBedAndBes"), lit(u"CodeMoeenForBedAndBes"),
                                                     lit(u"CodeTafsiliForBedAndBes"), lit(u"CodeJozeForBedAndBes"), lit(u"Markaz")});
        r.addTable(t);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = lit(u"ComEmza");
        // YearWork is not part of the unique key, so a report kind has one signature row per
        // application and not one per year.
        t.text(lit(u"Application"), 50).notNull()
            .integer(lit(u"Type")).notNull()
            .integer(lit(u"YearWork"))
            .text(lit(u"Title1"), 100).text(lit(u"Emza1"), 100)
            .text(lit(u"Title2"), 100).text(lit(u"Emza2"), 100)
            .text(lit(u"Title3"), 100).text(lit(u"Emza3"), 100)
            .text(lit(u"Title4"), 100).text(lit(u"Emza4"), 100)
            .unique(lit(u"UX_ComEmza"), {lit(u"Application"), lit(u"Type")});
        r.addTable(t);
        // The function is handed over here, not run; it inserts into ComEmza, so it needs that
        // table to exist by the time it is called.
        r.addSeed({db::Role::Main, lit(u"accounting"), &seedSignatures});
    }
}

} // namespace tarvelo::schema
