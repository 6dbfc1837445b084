// The fiscal years, in the security database: the login lists them before
// the main database is opened and accepts only a year that has a row. The
// year-end flags are kept for display; whether a year is opened or closed is
// read from its vouchers.
#include "common/db/Schema.h"
#include "common/text/Literal.h"

#include <iterator>

namespace tarvelo::schema {

namespace {
const db::Column kLaterColumns[] = {
    {lit(u"StartAcc"), db::ColumnType::YesNo, 0, true, 0},
    {lit(u"EndAcc"), db::ColumnType::YesNo, 0, true, 0},
    {lit(u"StartDate"), db::ColumnType::Text, 10, false, {}},
    {lit(u"EndDate"), db::ColumnType::Text, 10, false, {}},
};
} // namespace

void declare_tblYearAccRes(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Security;
    t.name = lit(u"tblYearAccRes");
    t.integer(lit(u"YearAccount")).notNull().unique(lit(u"UX_tblYearAccRes_Year"), {lit(u"YearAccount")});
    t.yesNo(lit(u"StartAcc")).yesNo(lit(u"EndAcc")).text(lit(u"StartDate"), 10).text(lit(u"EndDate"), 10);
    r.addTable(t);

    db::Migration m;
    m.role = db::Role::Security;
    m.area = lit(u"accounting-years");
    m.number = 1;
    m.name = lit(u"tblYearAccRes: year-end flags and dates");
    m.apply = [](const db::Database &d) {
        db::addMissingColumns(d, lit(u"tblYearAccRes"), QVector<db::Column>(std::begin(kLaterColumns), std::end(kLaterColumns)));
    };
    r.addMigration(m);
}

} // namespace tarvelo::schema
