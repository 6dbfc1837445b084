// The chart of accounts: one table per code level and the flattened chart.
// General, subsidiary and detail codes (and their flattened rows) belong to a
// fiscal year; cost centres and floating codes have none.
#include "accounting/schema/ChartYears.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"

namespace tarvelo::schema {

namespace {
// An older database kept the chart without years: every registered year gets
// its own copy of those rows, which then go.
void spreadYearlessChart(const db::Database &db)
{
    if (!db.tableExists(lit(u"AccCodeCol")) || !db.tableExists(lit(u"AccTotalCode")))
        return; // created later by the upgrade, already per year
    const QList<int> years = chartYearSource() ? chartYearSource()() : QList<int>{};
    if (years.isEmpty())
        return;
    for (int year : years)
        copyChartRows(db, QVariant(), year);
    for (const char *table : {"AccCodeTafsili", "AccCodeMoeen", "AccCodeCol", "AccTotalCode"})
        db.exec(lit(u"DELETE FROM ") + QString::fromLatin1(table) + lit(u" WHERE YearWork IS NULL"));
}
} // namespace

void declare_chart_tables(db::SchemaRegistry &r)
{
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = lit(u"AccCodeCol");
        t.text(lit(u"Col"), 3).notNull()
            .text(lit(u"DescriptionCol"), 255)
            .yesNo(lit(u"R_IS_OLD"))
            .text(lit(u"Type"), 50)
            .text(lit(u"MGroup"), 50)
            .text(lit(u"Mahiyat"), 50)
            .text(lit(u"Mandeh"), 50)
            .integer(lit(u"YearWork"))
            .unique(lit(u"UX_AccCodeCol_Year"), {lit(u"YearWork"), lit(u"Col")});
        r.addTable(t);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = lit(u"AccCodeMoeen");
        t.text(lit(u"Moeen"), 4).notNull()
            .text(lit(u"R_Col"), 3).notNull()
            .text(lit(u"DescriptionMoeen"), 255)
            .yesNo(lit(u"R_IS_OLD"))
            .integer(lit(u"YearWork"))
            .unique(lit(u"UX_AccCodeMoeen_Year"), {lit(u"YearWork"), lit(u"R_Col"), lit(u"Moeen")})
            // A subsidiary is its year's general account's: the general one
            // is not deleted while it has subsidiaries.
            .references({lit(u"YearWork"), lit(u"R_Col")}, lit(u"AccCodeCol"), {lit(u"YearWork"), lit(u"Col")});
        r.addTable(t);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = lit(u"AccCodeTafsili");
        t.text(lit(u"Tafsili"), 6).notNull()
            .text(lit(u"R_Moeen"), 4).notNull()
            .text(lit(u"R_Col"), 3).notNull()
            .text(lit(u"DescriptionTafsili"), 255)
            .yesNo(lit(u"R_IS_OLD"))
            .integer(lit(u"YearWork"))
            .unique(lit(u"UX_AccCodeTafsili_Year"), {lit(u"YearWork"), lit(u"R_Col"), lit(u"R_Moeen"), lit(u"Tafsili")})
            // A detail account is its year's subsidiary's.
            .references({lit(u"YearWork"), lit(u"R_Col"), lit(u"R_Moeen")}, lit(u"AccCodeMoeen"), {lit(u"YearWork"), lit(u"R_Col"), lit(u"Moeen")});
        r.addTable(t);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = lit(u"AccCodeMarkaz");
        t.text(lit(u"Markaz"), 6).notNull()
            .text(lit(u"DescriptionMarkaz"), 255)
            .yesNo(lit(u"R_IS_OLD"))
            .unique(lit(u"UX_AccCodeMarkaz"), {lit(u"Markaz")});
        r.addTable(t);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = lit(u"AccCodeJoze");
        t.text(lit(u"Joze"), 6).notNull()
            .text(lit(u"DescriptionJoze"), 255)
            .yesNo(lit(u"R_IS_OLD"))
            .unique(lit(u"UX_AccCodeJoze"), {lit(u"Joze")});
        r.addTable(t);
    }
    {
        // One row per general, subsidiary and detail account; the columns a
        // kind does not fill stay null (the printout and picker rely on it).
        db::Table t;
        t.role = db::Role::Main;
        t.name = lit(u"AccTotalCode");
        t.text(lit(u"Col"), 3)
            .text(lit(u"DescriptionCol"), 255)
            .text(lit(u"Moeen"), 4)
            .text(lit(u"DescriptionMoeen"), 255)
            .text(lit(u"Tafsili"), 6)
            .text(lit(u"DescriptionTafsili"), 255)
            .integer(lit(u"YearWork"))
            .index(lit(u"IX_AccTotalCode_Year"), {lit(u"YearWork"), lit(u"Col"), lit(u"Moeen"), lit(u"Tafsili")});
        r.addTable(t);
    }
    r.addMigration({db::Role::Main, lit(u"accounting"), 1, lit(u"chart rows per fiscal year"), &spreadYearlessChart});
}

} // namespace tarvelo::schema
