// The cash-box register. It lives in the security database because the login
// lists the cash boxes before the main database is opened.
#include "cash/schema/CashTables.h"
#include "cash/core/Texts.h"

namespace tarvelo::schema {

void declare_Res_tblSandogh(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Security;
    t.name = QStringLiteral("Res_tblSandogh");
    t.identity(QStringLiteral("IDSandogh"))
        .integer(QStringLiteral("NumSandogh"), 0)
        .text(QStringLiteral("NameSandogh"))
        .text(QStringLiteral("NameKarbar"))
        .text(QStringLiteral("DateStart"))
        .yesNo(QStringLiteral("SandoghRaked"))
        .text(QStringLiteral("txtCodeTafsiliS"), 255, QString())
        .text(QStringLiteral("txtCodeMoeenS"), 255, QString())
        .text(QStringLiteral("txtCodeColS"), 255, QString())
        .text(QStringLiteral("txtCodeSh"), 255, QString())
        .text(QStringLiteral("txtCodeMarkazS"), 255, QString())
        .index(QStringLiteral("IX_Res_tblSandogh_Name"), {QStringLiteral("NameSandogh")});
    r.addTable(t);

    // A new security database starts with the main cash box, so the first
    // login has one to choose.
    r.addSeed({db::Role::Security, QStringLiteral("cash"), [](const db::Database &d) {
                   if (d.scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSandogh")).toInt() > 0)
                       return;
                   d.insert(QStringLiteral("Res_tblSandogh"),
                            {{QStringLiteral("NumSandogh"), 1},
                             {QStringLiteral("NameSandogh"), cash::txt::kDefaultSandoghName},
                             {QStringLiteral("NameKarbar"), QString()},
                             {QStringLiteral("DateStart"), cash::txt::kDefaultSandoghDate},
                             {QStringLiteral("SandoghRaked"), 0}});
               }});
}

} // namespace tarvelo::schema
