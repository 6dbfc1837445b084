// The fiscal years, in the security database: the login lists them before
// the main database is opened and accepts only a year that has a row. The
// year-end flags are kept for display; whether a year is opened or closed is
// read from its vouchers.
#include "common/db/Schema.h"

#include <iterator>

namespace tarvelo::schema {

namespace {
QString s(const char *t) { return QString::fromLatin1(t); }

const db::Column kLaterColumns[] = {
    {s("StartAcc"), db::ColumnType::YesNo, 0, true, 0},
    {s("EndAcc"), db::ColumnType::YesNo, 0, true, 0},
    {s("StartDate"), db::ColumnType::Text, 10, false, {}},
    {s("EndDate"), db::ColumnType::Text, 10, false, {}},
};
} // namespace

void declare_tblYearAccRes(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Security;
    t.name = s("tblYearAccRes");
    t.integer(s("YearAccount")).notNull().unique(s("UX_tblYearAccRes_Year"), {s("YearAccount")});
    t.yesNo(s("StartAcc")).yesNo(s("EndAcc")).text(s("StartDate"), 10).text(s("EndDate"), 10);
    r.addTable(t);

    db::Migration m;
    m.role = db::Role::Security;
    m.area = s("accounting-years");
    m.number = 1;
    m.name = s("tblYearAccRes: year-end flags and dates");
    m.apply = [](const db::Database &d) {
        db::addMissingColumns(d, s("tblYearAccRes"), QVector<db::Column>(std::begin(kLaterColumns), std::end(kLaterColumns)));
    };
    r.addMigration(m);
}

} // namespace tarvelo::schema
