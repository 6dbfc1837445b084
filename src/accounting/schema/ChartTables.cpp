// The chart of accounts: one table per code level and the flattened chart.
// General, subsidiary and detail codes (and their flattened rows) belong to a
// fiscal year; cost centres and floating codes have none.
#include "accounting/schema/ChartYears.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"

namespace tarvelo::schema {

namespace {
const QString s(const char *t) { return QString::fromLatin1(t); }

// An older database kept the chart without years: every registered year gets
// its own copy of those rows, which then go.
void spreadYearlessChart(const db::Database &db)
{
    if (!db.tableExists(s("AccCodeCol")) || !db.tableExists(s("AccTotalCode")))
        return; // created later by the upgrade, already per year
    const QList<int> years = chartYearSource() ? chartYearSource()() : QList<int>{};
    if (years.isEmpty())
        return;
    for (int year : years)
        copyChartRows(db, QVariant(), year);
    for (const char *table : {"AccCodeTafsili", "AccCodeMoeen", "AccCodeCol", "AccTotalCode"})
        db.exec(s("DELETE FROM ") + s(table) + s(" WHERE YearWork IS NULL"));
}
} // namespace

void declare_chart_tables(db::SchemaRegistry &r)
{
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = s("AccCodeCol");
        t.text(s("Col"), 3).notNull()
            .text(s("DescriptionCol"), 255)
            .yesNo(s("R_IS_OLD"))
            .text(s("Type"), 50)
            .text(s("MGroup"), 50)
            .text(s("Mahiyat"), 50)
            .text(s("Mandeh"), 50)
            .integer(s("YearWork"))
            .unique(s("UX_AccCodeCol_Year"), {s("YearWork"), s("Col")});
        r.addTable(t);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = s("AccCodeMoeen");
        t.text(s("Moeen"), 4).notNull()
            .text(s("R_Col"), 3).notNull()
            .text(s("DescriptionMoeen"), 255)
            .yesNo(s("R_IS_OLD"))
            .integer(s("YearWork"))
            .unique(s("UX_AccCodeMoeen_Year"), {s("YearWork"), s("R_Col"), s("Moeen")});
        r.addTable(t);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = s("AccCodeTafsili");
        t.text(s("Tafsili"), 6).notNull()
            .text(s("R_Moeen"), 4).notNull()
            .text(s("R_Col"), 3).notNull()
            .text(s("DescriptionTafsili"), 255)
            .yesNo(s("R_IS_OLD"))
            .integer(s("YearWork"))
            .unique(s("UX_AccCodeTafsili_Year"), {s("YearWork"), s("R_Col"), s("R_Moeen"), s("Tafsili")});
        r.addTable(t);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = s("AccCodeMarkaz");
        t.text(s("Markaz"), 6).notNull()
            .text(s("DescriptionMarkaz"), 255)
            .yesNo(s("R_IS_OLD"))
            .unique(s("UX_AccCodeMarkaz"), {s("Markaz")});
        r.addTable(t);
    }
    {
        db::Table t;
        t.role = db::Role::Main;
        t.name = s("AccCodeJoze");
        t.text(s("Joze"), 6).notNull()
            .text(s("DescriptionJoze"), 255)
            .yesNo(s("R_IS_OLD"))
            .unique(s("UX_AccCodeJoze"), {s("Joze")});
        r.addTable(t);
    }
    {
        // One row per general, subsidiary and detail account; the columns a
        // kind does not fill stay null (the printout and picker rely on it).
        db::Table t;
        t.role = db::Role::Main;
        t.name = s("AccTotalCode");
        t.text(s("Col"), 3)
            .text(s("DescriptionCol"), 255)
            .text(s("Moeen"), 4)
            .text(s("DescriptionMoeen"), 255)
            .text(s("Tafsili"), 6)
            .text(s("DescriptionTafsili"), 255)
            .integer(s("YearWork"))
            .index(s("IX_AccTotalCode_Year"), {s("YearWork"), s("Col"), s("Moeen"), s("Tafsili")});
        r.addTable(t);
    }
    r.addMigration({db::Role::Main, s("accounting"), 1, s("chart rows per fiscal year"), &spreadYearlessChart});
}

} // namespace tarvelo::schema
