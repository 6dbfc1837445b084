#include "app/schema/SettingsTables.h"

namespace tarvelo::schema {

// Print routes: which layout of which user and work group goes to which
// printer, in how many copies, with margins in twips; the adjustable roll
// layout also reads the hide flags and fonts of its route.
void declare_Res_Printer(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_Printer");
    t.identity(QStringLiteral("IdPrint"))
        .text(QStringLiteral("txtDescPrint"), 255)
        .text(QStringLiteral("txtNameRep"), 255)
        .text(QStringLiteral("txtNamePrinter"), 255)
        .integer(QStringLiteral("txtNumberCopy"))
        .yesNo(QStringLiteral("FlagTypeIsTrue"))
        .text(QStringLiteral("TypeDasteBandi"), 255)
        .yesNo(QStringLiteral("FlagIsCurrent"))
        .integer(QStringLiteral("CodeUser"))
        .integer(QStringLiteral("LeftM"))
        .integer(QStringLiteral("RightM"))
        .integer(QStringLiteral("TopM"))
        .integer(QStringLiteral("BottomM"))
        .text(QStringLiteral("GroupWork"), 255);
    for (const char *c : {"chkDesc1", "chkDesc2", "chkNumber", "chkAddress", "chkDescFactor", "chkName", "chkJozeCur",
                          "chkMiz", "chkKarbar"})
        t.yesNo(QString::fromLatin1(c));
    for (const char *f : {"T", "Desc", "D"}) {
        const QString s = QString::fromLatin1(f);
        t.text(QStringLiteral("FontName") + s, 255);
        t.text(QStringLiteral("FontType") + s, 30);
        t.number(QStringLiteral("FontSize") + s);
    }
    t.text(QStringLiteral("DescZirName"), 255);
    t.index(QStringLiteral("IX_Res_Printer_CodeUser"), {QStringLiteral("CodeUser"), QStringLiteral("GroupWork")});
    // A route is for a work group and, printing one kitchen station's lines,
    // for a print group, both by name. Its user is one of the security
    // database's, checked by the editor; a deleted user's routes print for
    // no one and stay, as the editor shows them.
    t.references(QStringLiteral("GroupWork"), QStringLiteral("Res_GroupWork"), QStringLiteral("GroupName")).noneIs(QString())
        .references(QStringLiteral("TypeDasteBandi"), QStringLiteral("Res_tblVahedServ"), QStringLiteral("VahedServ")).noneIs(QString());
    r.addTable(t);
}

} // namespace tarvelo::schema
