// The fiscal years, in the security database: the login lists them before
// the main database is opened and accepts only a year that has a row.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_tblYearAccRes(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Security;
    t.name = QStringLiteral("tblYearAccRes");
    t.integer(QStringLiteral("YearAccount")).notNull().unique(QStringLiteral("UX_tblYearAccRes_Year"), {QStringLiteral("YearAccount")});
    r.addTable(t);
}

} // namespace tarvelo::schema
