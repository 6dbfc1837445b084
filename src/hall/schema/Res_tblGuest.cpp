// Guest-house stays and guest charges; companions hang on a stay (Res_tblGuestHamrah).
#include "common/db/Schema.h"

namespace tarvelo::schema {

// Registers two tables in one call: stays in Res_tblGuest and charges in Res_tblGuestHaz. No
// reference is declared between them, so a charge row stands on its own txtHCode, txtHName and
// cmbHMahal values. Both are indexed by SaleMali.
void declare_Res_tblGuest(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblGuest");
    // IdGuest is what the R_IdGuest column of Res_tblGuestHamrah refers to, so renaming it means
    // changing that reference too. txtHamrah is a plain stored number that nothing declared here
    // ties to the companion rows.
    t.identity(QStringLiteral("IdGuest"))
        .number(QStringLiteral("txtCode"), 0).whole()
        .text(QStringLiteral("txtName"), 255, QString())
        .text(QStringLiteral("txtDateInter"), 10, QString())
        .text(QStringLiteral("txtDateExit"), 10, QString())
        .text(QStringLiteral("txtShab"), 50, QString())
        .number(QStringLiteral("txtHamrah"), 0)
        .number(QStringLiteral("cmbMahal"), 0).from(0).upTo(db::kLongMost)
        .text(QStringLiteral("txtCodeMahal"), 255, QString())
        .text(QStringLiteral("cmbTypeEghamat"), 50, QString())
        .yesNo(QStringLiteral("chkTasviyeh"))
        .text(QStringLiteral("UserNew"), 100, QString())
        .text(QStringLiteral("UserEdit"), 100, QString())
        .integer(QStringLiteral("SaleMali"), 0)
        .index(QStringLiteral("IX_Res_tblGuest_Year"), {QStringLiteral("SaleMali")});
    r.addTable(t);

    db::Table h;
    h.role = db::Role::Main;
    h.name = QStringLiteral("Res_tblGuestHaz");
    // A charge has its own identity, and its settled tick chkHTasviyeh is separate from the stay's
    // chkTasviyeh: no rule here makes one follow the other.
    h.identity(QStringLiteral("IdHazGuest"))
        .number(QStringLiteral("txtHCode"), 0).whole()
        .text(QStringLiteral("txtHName"), 255, QString())
        .text(QStringLiteral("txtHDate"), 10, QString())
        .number(QStringLiteral("txtHCur"), 0)
        .text(QStringLiteral("txtHDesc"), 255, QString())
        .text(QStringLiteral("cmbHType"), 50, QString())
        .number(QStringLiteral("cmbHMahal"), 0).from(0).upTo(db::kLongMost)
        .text(QStringLiteral("txtHCodeMahal"), 255, QString())
        .yesNo(QStringLiteral("chkHTasviyeh"))
        .integer(QStringLiteral("SaleMali"), 0)
        .text(QStringLiteral("UserNew"), 100, QString())
        .text(QStringLiteral("UserEdit"), 100, QString())
        .index(QStringLiteral("IX_Res_tblGuestHaz_Year"), {QStringLiteral("SaleMali")});
    r.addTable(h);
}

} // namespace tarvelo::schema
