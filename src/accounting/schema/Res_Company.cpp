// The parties: institutions and persons of expenses, warehouse documents,
// party reports and users. Inactive parties (FlagRaked) stay in the table.
#include "common/db/Schema.h"

namespace tarvelo::schema {

// Columns have to be chained onto the local table before the addTable call at the end, since that
// call is the one point where the registry receives it.
void declare_Res_Company(db::SchemaRegistry &r)
{
    // fromLatin1 turns one byte into one character, which suits these ASCII names; a Persian name
    // passed through s would come out as wrong characters.
    const auto s = [](const char *t) { return QString::fromLatin1(t); };
    db::Table t;
    t.role = db::Role::Main;
    t.name = s("Res_Company");
    // The codes, the identity number and BirthDate are text, so leading zeros survive but sorting
    // goes by character: "10" comes before "9". The two SaghfeEtebar columns are integers starting
    // at 0.
    t.identity(s("IdCompany"))
        .text(s("Title"), 50, QString())
        .text(s("CompanyName"), 100, QString())
        .text(s("TypeCompany"), 50, QString())
        .text(s("CodeEkhtesadi"), 50, QString())
        .text(s("ExclsiveName"), 50, QString()) // the Latin title
        .text(s("TitleE"), 50, QString())       // the Latin name
        .text(s("CompanyNameE"), 100, QString()) // the short name
        .text(s("Address"), 255, QString())
        .text(s("CodePost"), 50, QString())
        .text(s("PostBox"), 50, QString())
        .text(s("Telphon"), 50, QString())
        .text(s("Mobeil"), 50, QString())
        .text(s("Fax"), 50, QString())
        .text(s("Modem"), 50, QString())
        .text(s("Email"), 100, QString())
        .text(s("AddressE"), 150, QString())
        .text(s("CodeHesabdari"), 50, QString())
        .text(s("DescCodeHesabdari"), 255, QString())
        .integer(s("SaghfeEtebarOut"), 0)
        .integer(s("SaghfeEtebarIn"), 0)
        .text(s("FirstName"), 50, QString())
        .text(s("LastName"), 50, QString())
        .text(s("FatherName"), 50, QString())
        .text(s("IDNumber"), 50, QString())
        .text(s("CodeMelli"), 50, QString())
        .text(s("BirthDate"), 50, QString())
        .text(s("Gender"), 50, QString())
        .yesNo(s("FlagAshkhas"))
        .yesNo(s("FlagRaked"));
    r.addTable(t);
}

} // namespace tarvelo::schema
