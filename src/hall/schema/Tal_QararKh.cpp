// The services sold on one hall contract.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Tal_QararKh(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Tal_QararKh");
    t.identity(QStringLiteral("IDQarKh"))
        .integer(QStringLiteral("R_Qar"), 0)
        .integer(QStringLiteral("CodeKhQar"), 0)
        .text(QStringLiteral("NameKhQarSub"), 255, QString())
        .number(QStringLiteral("TedadKhQar"), 0)
        .number(QStringLiteral("MablaqKhQar"), 0)
        .number(QStringLiteral("MablaqKhColQar"), 0)
        .text(QStringLiteral("DescKhQar"), 255, QString())
        .index(QStringLiteral("IX_Tal_QararKh_Contract"), {QStringLiteral("R_Qar")})
        .index(QStringLiteral("IX_Tal_QararKh_Code"), {QStringLiteral("CodeKhQar")});
    r.addTable(t);
}

} // namespace tarvelo::schema
