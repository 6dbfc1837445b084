// Tables owned by the accounting area. Each table is declared once, in full, here
// (or in a file of this folder called from here); other areas use it as it is.
#include "common/db/Schema.h"
#include "schema/AllSchemas.h"

namespace tarvelo::schema {

void declare_Res_Pardakhti(db::SchemaRegistry &r);
void declare_tblYearAccRes(db::SchemaRegistry &r);
void declare_chart_tables(db::SchemaRegistry &r);
void declare_Res_Company(db::SchemaRegistry &r);
void declare_voucher_tables(db::SchemaRegistry &r);
void declare_cheque_note_loan_tables(db::SchemaRegistry &r);

void register_accounting()
{
    db::SchemaRegistry::instance().registerArea(QStringLiteral("accounting"), [](db::SchemaRegistry &r) {
        declare_Res_Pardakhti(r);
        declare_tblYearAccRes(r);
        declare_chart_tables(r);
        declare_Res_Company(r);
        declare_voucher_tables(r);
        declare_cheque_note_loan_tables(r);
    });
}

} // namespace tarvelo::schema
