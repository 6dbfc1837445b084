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
        // The catalogue entry's two ticks when the line was stored, so a later
        // change in the catalogue does not reprice a signed contract. Empty
        // for a line whose code named no service: it counts in no total.
        .integer(QStringLiteral("ShameleServiceKhQar"))
        .integer(QStringLiteral("ShameleMaliatKhQar"))
        .index(QStringLiteral("IX_Tal_QararKh_Contract"), {QStringLiteral("R_Qar")})
        .index(QStringLiteral("IX_Tal_QararKh_Code"), {QStringLiteral("CodeKhQar")});
    // A contract's service line belongs to its contract and names a service of the catalogue.
    t.references(QStringLiteral("R_Qar"), QStringLiteral("Tal_Qarardad"), QStringLiteral("IDQarardad"));
    t.references(QStringLiteral("CodeKhQar"), QStringLiteral("Tal_Radirada"), QStringLiteral("CodeRadirada")).noneIs(0);
    r.addTable(t);
}

} // namespace tarvelo::schema
