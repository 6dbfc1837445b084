#include "hall/printouts/ContractFrame.h"

#include "common/core/Reader.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/db/Database.h"
#include "common/report/Format.h"
#include "customers/core/reader/CustomerByCode.h"

#include <QSqlRecord>

namespace tarvelo::hall {

namespace {
QString u(const char *text) { return QString::fromUtf8(text); }
QString textOf(const QSqlRecord &r, const char *column) { return r.value(QString::fromLatin1(column)).toString(); }
} // namespace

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
    if (const auto sig = db.row(u("SELECT * FROM ComEmza WHERE Type = 1 AND Application = ?"), {u("Account")})) {
        s.signatureSet = true;
        for (int i = 0; i < 4; ++i) {
            s.signatureTitles[i] = sig->value(u("Title") + QString::number(i + 1)).toString();
            s.signatureNames[i] = sig->value(u("Emza") + QString::number(i + 1)).toString();
        }
    }
    if (const auto a = db.row(u("SELECT txtAddress, TelAdd, CodePosti, CodeEqtesadi FROM Res_Address ORDER BY IdAddress"))) {
        s.hasAddress = true;
        s.shopAddress = textOf(*a, "txtAddress");
        s.shopPhone = textOf(*a, "TelAdd");
        s.postCode = textOf(*a, "CodePosti");
        s.economicCode = textOf(*a, "CodeEqtesadi");
    }
    // A lookup: a party box with no code in it finds no customer.
    const reader::CodeReading party = reader::code(print.box(u("R_CodeTaraf")), QString());
    if (party.ok() && !party.empty) {
        if (const auto c = customers::customerByCode(db, double(party.value))) {
            s.hasCustomer = true;
            s.customerAddress = c->address;
            s.customerPhone = c->phone;
            s.customerMobile = c->mobile;
            s.customerNationalCode = c->nationalCode;
        }
    }
    for (const QSqlRecord &r : db.rows(u("SELECT NameKala, DarasadKala FROM Tal_QarardadSubMenu WHERE R_IdGhardad = ? ORDER BY Radif, IdMenuSub"),
                                       {print.contractId})) {
        const QVariant percent = r.value(1);
        s.menuLines << textOf(r, "NameKala") + u(" - ") + (percent.isNull() ? QString() : report::plainText(percent)) + u(" درصد");
    }
    const QString package = print.box(u("SelectMenu"));
    if (!package.isEmpty())
        if (const QVariant v = db.scalar(u("SELECT MablaghHarNafar FROM Tal_Menu WHERE NameMenu = ?"), {package}); v.isValid() && !v.isNull())
            s.packagePerPerson = v.toDouble();
    return s;
}

QMap<QString, QString> contractFrameTexts(const ContractPrint &print, const ContractSources &sources, const QString &restaurant,
                                          const FrameStyle &style)
{
    QMap<QString, QString> t;
    const auto box = [&print](const char *name) { return print.box(QString::fromLatin1(name)); };
    // Hall lines, shop header, restaurant name.
    t[u("lblTalar")] = restaurant;
    t[u("lblTalar1")] = style.hallAsPlace && restaurant.trimmed().isEmpty() ? box("NameTalar") : restaurant;
    if (sources.hasAddress)
        t[u("Label114")] = sources.shopAddress + u(" - ") + report::ltrRun(sources.shopPhone); // the telephone reads left to right
    t[u("lblName")] = restaurant;
    if (print.preContract)
        t[u("Label44")] = u("پيش فاکتور برگزاري مراسم");
    // Party.
    t[u("lblTarafe")] = box("TarafQar");
    t[u("Label178")] = box("TarafQar");
    t[u("lblDate")] = box("DateEmza");
    if (sources.hasCustomer) {
        // The mobile after the address reads left to right, blanks and all.
        t[u("Label63")] = style.mobileInAddress ? sources.customerAddress + u(" ") + report::ltrRun(sources.customerMobile) : sources.customerAddress;
        t[u("Label64")] = sources.customerPhone;
        t[u("hamrah")] = sources.customerMobile;
        t[u("lblSh")] = sources.customerNationalCode;
    }
    // Ceremony.
    t[u("Label68")] = box("lblRoze");
    t[u("Label70")] = box("DateQar");
    if (style.ceremonyDateTwice)
        t[u("Label111")] = box("DateQar");
    t[u("Label72")] = box("TimeAz");
    t[u("Label74")] = box("TimeTa");
    t[u("Label77")] = box("NameTalar");
    t[u("Label80")] = box("Tedad");
    switch (style.ceremony) {
    case CeremonyOrder::KindThenSlot: t[u("Label82")] = box("NoeMarasem") + u(" - ") + box("NameMarasem"); break;
    case CeremonyOrder::SlotThenKind: t[u("Label82")] = box("NameMarasem") + u(" - ") + box("NoeMarasem"); break;
    case CeremonyOrder::SlotOnly: t[u("Label82")] = box("NameMarasem"); break;
    }
    // Amounts and texts, as the form shows them.
    t[u("lblMenu")] = box("MablaqSrevice");
    t[u("NameMenu")] = box("SelectMenu");
    t[u("Field24")] = box("MablaqPazirayee");
    t[u("Field23")] = box("Maliyat3");
    // What the party has paid: the deposit and the receipts, so the printed
    // payable less it is the printed remainder.
    t[u("Label95")] = report::formatNumber(parseAmount(box("MablaqPish")) + parseAmount(box("MablaghDaryafti")), u("#,#"));
    t[u("Field25")] = box("MablaqGhbelP");
    t[u("Field26")] = style.payableAsRemaining ? box("MablaqGhbelP") : box("MablaqMandeh");
    t[u("Field29")] = box("MablaghPishbini");
    t[u("Field22")] = box("MablaqTakhfif");
    t[u("Label57")] = box("NumQar");
    t[u("Field28")] = box("DescQar");
    // Signatures, each caption from its own column.
    if (sources.signatureSet)
        for (int i = 0; i < 4; ++i) {
            t[u("lblTitle") + QString::number(i + 1)] = sources.signatureTitles[i];
            t[u("lblEmza") + QString::number(i + 1)] = sources.signatureNames[i];
        }
    return t;
}

} // namespace tarvelo::hall
