// A banquet-hall contract: amounts, payments, audit names.
#include "common/db/Schema.h"

#include <utility>

namespace tarvelo::schema {

void declare_Tal_Qarardad(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Tal_Qarardad");
    t.identity(QStringLiteral("IDQarardad"))
        .number(QStringLiteral("NumQar"), 0).from(0).upTo(db::kLongMost)
        .text(QStringLiteral("DateEmza"), 255, QString())
        .text(QStringLiteral("DateQar"), 255, QString())
        .text(QStringLiteral("TimeAz"), 255, QString())
        .text(QStringLiteral("TimeTa"), 255, QString())
        .text(QStringLiteral("TarafQar"), 255, QString())
        .number(QStringLiteral("R_CodeTaraf"), 0).whole()
        .text(QStringLiteral("NameTalar"), 255, QString())
        .text(QStringLiteral("SelectMenu"), 255, QString())
        .text(QStringLiteral("NoeMarasem"), 255, QString())
        .text(QStringLiteral("NameMarasem"), 255, QString())
        .number(QStringLiteral("Tedad"), 0)
        .number(QStringLiteral("MablaqInter"), 0)
        .number(QStringLiteral("MablaqSrevice"), 0)
        .number(QStringLiteral("MablaqSayer"), 0)
        .number(QStringLiteral("DarsadService"), 0)
        .number(QStringLiteral("MablaqPazirayee"), 0)
        .number(QStringLiteral("DarsadPishbini"), 0)
        .number(QStringLiteral("MablaghPishbini"), 0)
        .number(QStringLiteral("MablaqTakhfif"), 0)
        .number(QStringLiteral("MablaqTakhfifPer"), 0)
        .number(QStringLiteral("MablaqTakhfifCo"), 0)
        .number(QStringLiteral("MablaqCol"), 0)
        .number(QStringLiteral("Maliyat3"), 0)
        .number(QStringLiteral("MablaqGhbelP"), 0)
        .number(QStringLiteral("MablaqPish"), 0)
        .number(QStringLiteral("MablaghDaryafti"), 0)
        .number(QStringLiteral("MablaghMarjoee"), 0)
        .number(QStringLiteral("MablaqMandeh"), 0)
        .text(QStringLiteral("DescQar"), 255, QString())
        .text(QStringLiteral("MatneQar"), 255, QString())
        .number(QStringLiteral("VazeyatQaradad"), 0).whole()
        .yesNo(QStringLiteral("chkPishF"))
        .yesNo(QStringLiteral("chkEslahiyeh"))
        .integer(QStringLiteral("ShomareAsliGH"), 0)
        .text(QStringLiteral("UserNewQ"), 100, QString())
        .text(QStringLiteral("NewDateTimeQ"), 100, QString())
        .text(QStringLiteral("UserEditQ"), 100, QString())
        .text(QStringLiteral("EditDateTime"), 100, QString())
        .yesNo(QStringLiteral("ChkSodorAccSanad"))
        .number(QStringLiteral("NumberAccSanad"), 0).whole()
        // The VAT percent the stored amounts were priced at (0: no VAT), so a
        // later change of the user's setting or of the catalogue does not
        // reprice a signed contract. Empty for contracts stored before it was kept.
        .number(QStringLiteral("DarsadMaliyat"))
        // Contracts and pre-contracts are numbered apart; a number is taken once per kind.
        .unique(QStringLiteral("UX_Tal_Qarardad_Number"), {QStringLiteral("chkPishF"), QStringLiteral("NumQar")})
        .index(QStringLiteral("IX_Tal_Qarardad_DateQar"), {QStringLiteral("DateQar")});
    r.addTable(t);

    // Contracts and their service lines keep what they were priced with. A
    // line stored before takes its catalogue entry's ticks as they stand at
    // the upgrade; a contract's percent is then read back from its amounts.
    db::Migration m;
    m.role = db::Role::Main;
    m.area = QStringLiteral("hall");
    m.number = 2;
    m.name = QStringLiteral("Tal_Qarardad, Tal_QararKh: the signed VAT percent and each service line's ticks");
    m.apply = [](const db::Database &d) {
        db::addMissingColumns(d, QStringLiteral("Tal_Qarardad"), {db::Column{QStringLiteral("DarsadMaliyat"), db::ColumnType::Double}});
        if (!d.tableExists(QStringLiteral("Tal_QararKh")))
            return;
        db::addMissingColumns(d, QStringLiteral("Tal_QararKh"),
                              {db::Column{QStringLiteral("ShameleServiceKhQar"), db::ColumnType::Integer},
                               db::Column{QStringLiteral("ShameleMaliatKhQar"), db::ColumnType::Integer}});
        // A catalogue from before its ticks existed leaves the lines reading
        // them from it, as they did.
        for (const auto &[line, catalogue] : {std::pair{QStringLiteral("ShameleServiceKhQar"), QStringLiteral("ShameleService")},
                                              std::pair{QStringLiteral("ShameleMaliatKhQar"), QStringLiteral("ShameleMaliat")}}) {
            if (!d.tableExists(QStringLiteral("Tal_Radirada")) || !d.columnExists(QStringLiteral("Tal_Radirada"), catalogue))
                continue;
            d.exec(QStringLiteral("UPDATE Tal_QararKh SET %1 = (SELECT MAX(r.%2) FROM Tal_Radirada r WHERE r.CodeRadirada = "
                                  "Tal_QararKh.CodeKhQar) WHERE %1 IS NULL")
                       .arg(line, catalogue));
        }
    };
    r.addMigration(m);
}

} // namespace tarvelo::schema
