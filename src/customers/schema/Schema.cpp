// Tables owned by the customers area. Each table is declared once, in full, here
// (or in a file of this folder called from here); other areas use it as it is.
#include "common/db/Schema.h"
#include "schema/AllSchemas.h"

namespace tarvelo::schema {

void declare_Res_tblMoshtari(db::SchemaRegistry &r);
void declare_Res_tblEtebar(db::SchemaRegistry &r);
void declare_console_Res_tblMoshtariType(db::SchemaRegistry &r);
void declare_Res_GroupWork(db::SchemaRegistry &r);

void declare_Res_tblPeyk(db::SchemaRegistry &r);
void declare_Res_tblEtebarKasr(db::SchemaRegistry &r);
void declare_tbl_SetSMS(db::SchemaRegistry &r);
void declare_Res_tblBedBes(db::SchemaRegistry &r);
void declare_tbl_SMS_One(db::SchemaRegistry &r);
void declare_Scratch_Tamas(db::SchemaRegistry &r);
void declare_SmsSettingsSeed(db::SchemaRegistry &r);
void declare_CustomerCodeColumns(db::SchemaRegistry &r);

void register_customers()
{
    db::SchemaRegistry::instance().registerArea(QStringLiteral("customers"), [](db::SchemaRegistry &r) {
        declare_Res_tblMoshtari(r);
        declare_Res_tblEtebar(r);
        declare_console_Res_tblMoshtariType(r);
        declare_Res_GroupWork(r);
        declare_Res_tblPeyk(r);
        declare_Res_tblEtebarKasr(r);
        declare_tbl_SetSMS(r);
        declare_Res_tblBedBes(r);
        declare_tbl_SMS_One(r);
        declare_Scratch_Tamas(r);
        declare_SmsSettingsSeed(r);
        declare_CustomerCodeColumns(r);
    });
}

} // namespace tarvelo::schema
