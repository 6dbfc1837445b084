// The caller-ID settings row: the console's in its own database, an order
// screen's own box in the main database. Country and city codes are texts so
// that a typed leading zero ("021") survives.
#include "callerid/core/CallerIdTexts.h"
#include "common/db/Schema.h"

namespace tarvelo::schema {

static void declareSettings(db::SchemaRegistry &r, db::Role role)
{
    db::Table t;
    t.role = role;
    t.name = QStringLiteral("Res_CallerID");
    t.identity(QStringLiteral("IdCaller"))
        .integer(QStringLiteral("R_CodeSandogh"), 0)
        .yesNo(QStringLiteral("ChkHaveCallerID"))
        .integer(QStringLiteral("txtTelLong"), 8)
        .yesNo(QStringLiteral("chkAutoRecNew"))
        .yesNo(QStringLiteral("chkDel"))
        .yesNo(QStringLiteral("chkSaveCall"))
        .text(QStringLiteral("cmbCompanyCallerID"), 255, QString())
        .text(QStringLiteral("Text1"), 50, QString())
        .text(QStringLiteral("Text2"), 50, QString())
        .integer(QStringLiteral("Text3"), 8)
        .integer(QStringLiteral("Text4"), 0)
        .integer(QStringLiteral("BPS"), 0)
        .yesNo(QStringLiteral("chkAshkhas"))
        .yesNo(QStringLiteral("chkEndTamas"))
        .yesNo(QStringLiteral("chkAddress"))
        .integer(QStringLiteral("Text5"), 0)
        .yesNo(QStringLiteral("chkCaller2"))
        .text(QStringLiteral("cmbSoft"), 255, QString())
        .text(QStringLiteral("txtPath"), 255, QString());
    r.addTable(t);
}

// The main database ships the panel's design values, so the caller-ID
// settings can be opened on a new installation; the box stays marked as not
// installed until someone says otherwise.
static void seedMainSettings(const db::Database &db)
{
    db.insert(QStringLiteral("Res_CallerID"), {{QStringLiteral("R_CodeSandogh"), 0},
                                               {QStringLiteral("ChkHaveCallerID"), 0},
                                               {QStringLiteral("txtTelLong"), 8},
                                               {QStringLiteral("chkAutoRecNew"), 0},
                                               {QStringLiteral("chkDel"), 0},
                                               {QStringLiteral("chkSaveCall"), 0},
                                               {QStringLiteral("cmbCompanyCallerID"), callerid::texts::kMakerCaspian},
                                               {QStringLiteral("Text1"), QStringLiteral("98")},
                                               {QStringLiteral("Text2"), QStringLiteral("21")},
                                               {QStringLiteral("Text3"), 8},
                                               {QStringLiteral("Text4"), 1}});
}

void declare_Res_CallerID(db::SchemaRegistry &r)
{
    declareSettings(r, db::Role::CallerId);
    declareSettings(r, db::Role::Main);
    r.addSeed({db::Role::Main, QStringLiteral("callerid"), &seedMainSettings});
}

} // namespace tarvelo::schema
