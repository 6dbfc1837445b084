/*
 * Turns the values of the contract form and some database rows into the texts of the printed
 * contract, keyed by the name of the printed control. ContractPrint::fromValue() unpacks the
 * form's values, ContractSources::read() makes the queries, and contractFrameTexts() joins the two
 * without touching the database. The flags set during the read tell the last step which rows were
 * found; the texts of a missing signature, address or customer row are left out of the map instead
 * of being set empty.
 */
#include "hall/printouts/ContractFrame.h"

#include "common/core/Reader.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/db/Database.h"
#include "common/report/Format.h"
#include "common/text/Literal.h"
#include "customers/core/reader/CustomerByCode.h"

#include <QSqlRecord>

namespace tarvelo::hall {

namespace {
QString textOf(const QSqlRecord &r, const char *column) { return r.value(QString::fromLatin1(column)).toString(); }
} // namespace

// A value that holds no map gives empty boxes, contract id 0 and preContract false, since missing
// entries convert to those defaults.
ContractPrint ContractPrint::fromValue(const QVariant &value)
{
    ContractPrint p;
    p.boxes = value.toMap();
    p.contractId = p.boxes.value(QStringLiteral("CurrentHallContractId")).toLongLong();
    p.preContract = p.boxes.value(QStringLiteral("HallPrintIsPreContract")).toBool();
    return p;
}

ContractSources ContractSources::read(const db::Database &db, const ContractPrint &print)
{
    ContractSources s;
    if (const auto sig = db.row(lit(u"SELECT * FROM ComEmza WHERE Type = 1 AND Application = ?"), {lit(u"Account")})) {
        s.signatureSet = true;
        // The columns are numbered from 1 and the arrays from 0: i = 0 reads Title1 and Emza1, i =
        // 3 reads Title4 and Emza4.
        for (int i = 0; i < 4; ++i) {
            s.signatureTitles[i] = sig->value(lit(u"Title") + QString::number(i + 1)).toString();
            s.signatureNames[i] = sig->value(lit(u"Emza") + QString::number(i + 1)).toString();
        }
    }
    if (const auto a = db.row(lit(u"SELECT txtAddress, TelAdd, CodePosti, CodeEqtesadi FROM Res_Address ORDER BY IdAddress"))) {
        s.hasAddress = true;
        s.shopAddress = textOf(*a, "txtAddress");
        s.shopPhone = textOf(*a, "TelAdd");
        s.postCode = textOf(*a, "CodePosti");
        s.economicCode = textOf(*a, "CodeEqtesadi");
    }
    // A lookup: a party box with no code in it finds no customer.
    const reader::CodeReading party = reader::code(print.box(lit(u"R_CodeTaraf")), QString());
    // Both an unreadable and an empty party code skip the lookup, which leaves hasCustomer as it
    // was.
    if (party.ok() && !party.empty) {
        if (const auto c = customers::customerByCode(db, double(party.value))) {
            s.hasCustomer = true;
            s.customerAddress = c->address;
            s.customerPhone = c->phone;
            s.customerMobile = c->mobile;
            s.customerNationalCode = c->nationalCode;
        }
    }
    // Each dish becomes one line: 50 gives the name, a dash, 50 and the percent word, and a null
    // percent leaves only the number out. IdMenuSub settles the order of dishes that share the
    // same Radif.
    for (const QSqlRecord &r : db.rows(lit(u"SELECT NameKala, DarasadKala FROM Tal_QarardadSubMenu WHERE R_IdGhardad = ? ORDER BY Radif, IdMenuSub"),
                                       {print.contractId})) {
        const QVariant percent = r.value(1);
        s.menuLines << textOf(r, "NameKala") + lit(u" - ") + (percent.isNull() ? QString() : report::plainText(percent)) + lit(u" درصد");
    }
    // The package is found by its name, and the price is the one Tal_Menu holds at the time of
    // printing. No package, no match or a null price leaves packagePerPerson unset by this step.
    const QString package = print.box(lit(u"SelectMenu"));
    if (!package.isEmpty())
        if (const QVariant v = db.scalar(lit(u"SELECT MablaghHarNafar FROM Tal_Menu WHERE NameMenu = ?"), {package}); v.isValid() && !v.isNull())
            s.packagePerPerson = v.toDouble();
    return s;
}

QMap<QString, QString> contractFrameTexts(const ContractPrint &print, const ContractSources &sources, const QString &restaurant,
                                          const FrameStyle &style)
{
    QMap<QString, QString> t;
    const auto box = [&print](const char *name) { return print.box(QString::fromLatin1(name)); };
    // Hall lines, shop header, restaurant name.
    t[lit(u"lblTalar")] = restaurant;
    // The hall's name steps in only when the style asks for it and the restaurant name is blank; a
    // name made of spaces counts as blank. Otherwise the restaurant name is used.
    t[lit(u"lblTalar1")] = style.hallAsPlace && restaurant.trimmed().isEmpty() ? box("NameTalar") : restaurant;
    if (sources.hasAddress)
        t[lit(u"Label114")] = sources.shopAddress + lit(u" - ") + report::ltrRun(sources.shopPhone); // the telephone reads left to right
    t[lit(u"lblName")] = restaurant;
    // The key is set for a pre-contract only; otherwise it is absent from the map.
    if (print.preContract)
        t[lit(u"Label44")] = lit(u"پيش فاکتور برگزاري مراسم");
    // Party.
    t[lit(u"lblTarafe")] = box("TarafQar");
    t[lit(u"Label178")] = box("TarafQar");
    t[lit(u"lblDate")] = box("DateEmza");
    if (sources.hasCustomer) {
        // The mobile after the address reads left to right, blanks and all.
        t[lit(u"Label63")] = style.mobileInAddress ? sources.customerAddress + lit(u" ") + report::ltrRun(sources.customerMobile) : sources.customerAddress;
        t[lit(u"Label64")] = sources.customerPhone;
        t[lit(u"hamrah")] = sources.customerMobile;
        t[lit(u"lblSh")] = sources.customerNationalCode;
    }
    // Ceremony.
    t[lit(u"Label68")] = box("lblRoze");
    t[lit(u"Label70")] = box("DateQar");
    if (style.ceremonyDateTwice)
        t[lit(u"Label111")] = box("DateQar");
    t[lit(u"Label72")] = box("TimeAz");
    t[lit(u"Label74")] = box("TimeTa");
    t[lit(u"Label77")] = box("NameTalar");
    t[lit(u"Label80")] = box("Tedad");
    // The three styles fill the same label, with kind and slot in either order or the slot alone.
    // There is no default, so a new CeremonyOrder value needs its own case or Label82 is not set.
    switch (style.ceremony) {
    case CeremonyOrder::KindThenSlot: t[lit(u"Label82")] = box("NoeMarasem") + lit(u" - ") + box("NameMarasem"); break;
    case CeremonyOrder::SlotThenKind: t[lit(u"Label82")] = box("NameMarasem") + lit(u" - ") + box("NoeMarasem"); break;
    case CeremonyOrder::SlotOnly: t[lit(u"Label82")] = box("NameMarasem"); break;
    }
    // Amounts and texts, as the form shows them.
    t[lit(u"lblMenu")] = box("MablaqSrevice");
    t[lit(u"NameMenu")] = box("SelectMenu");
    t[lit(u"Field24")] = box("MablaqPazirayee");
    t[lit(u"Field23")] = box("Maliyat3");
    // What the party has paid: the deposit and the receipts, so the printed
    // payable less it is the printed remainder.
    t[lit(u"Label95")] = report::formatNumber(parseAmount(box("MablaqPish")) + parseAmount(box("MablaghDaryafti")), lit(u"#,#"));
    t[lit(u"Field25")] = box("MablaqGhbelP");
    // With payableAsRemaining this repeats the figure of Field25. Otherwise it takes the form's
    // own remainder: for a payable of 10,000 with 2,000 deposited and 3,000 received, Label95
    // shows 5,000 and the matching remainder is 5,000.
    t[lit(u"Field26")] = style.payableAsRemaining ? box("MablaqGhbelP") : box("MablaqMandeh");
    t[lit(u"Field29")] = box("MablaghPishbini");
    t[lit(u"Field22")] = box("MablaqTakhfif");
    t[lit(u"Label57")] = box("NumQar");
    t[lit(u"Field28")] = box("DescQar");
    // Signatures, each caption from its own column.
    if (sources.signatureSet)
        for (int i = 0; i < 4; ++i) {
            t[lit(u"lblTitle") + QString::number(i + 1)] = sources.signatureTitles[i];
            t[lit(u"lblEmza") + QString::number(i + 1)] = sources.signatureNames[i];
        }
    return t;
}

} // namespace tarvelo::hall
