// The hall's write services, driven by the walk over every right.
#include "common/text/Literal.h"
#include "common/testing/NamedRows.h"
#include "hall/core/ContractMenuLines.h"
#include "hall/core/ContractPosting.h"
#include "hall/core/Contracts.h"
#include "hall/core/HallPackages.h"
#include "hall/core/Receipts.h"
#include "hall/core/ServiceCatalogue.h"
#include "hall/core/TimeSlots.h"
#include "hall/core/WorkCalendar.h"
#include "main/tests/rights/HallDesk.h"

using namespace tarvelo;
using namespace tarvelo::hall;
using tarvelo::tests::rights::Desk;

// Named for this file alone: the test sources are compiled in batches.
namespace hall_walk {

// The contract, the row in Tal_Menu and the package with dishes all use this one name, and show is
// called with it, so they cannot drift apart. The extern declaration in HallDesk.h gives the
// constant external linkage; a namespace-level const would otherwise be visible in this file
// alone.
const QString kPackage = QStringLiteral("منوي طلايي");

// The halls, the party and the package a contract names, as their lists hold them.
void contractLists(Desk &d)
{
    // Two halls are listed because contractWithVat books the first and the save driver the second.
    // The party is listed by number 12, the code that the contract and its payments carry.
    tarvelo::fixture::ensureRows(d.ownMain(), QStringLiteral("Tal_TalarName"), QStringLiteral("MahalSefaresh"),
                                 {QStringLiteral("تالار يك"), QStringLiteral("تالار دو")});
    tarvelo::fixture::ensureRows(d.ownMain(), QStringLiteral("Res_tblMoshtari"), QStringLiteral("NumberEshterak"), {12});
    tarvelo::fixture::ensureRows(d.ownMain(), QStringLiteral("Tal_Menu"), QStringLiteral("NameMenu"), {kPackage});
}

// A contract of 150,000,000 with VAT, and a decoration service in the catalogue.
qint64 contractWithVat(Desk &d)
{
    // The lists come first, since the contract below names a hall, a package and party 12 out of
    // them.
    contractLists(d);
    ContractRecord c;
    c.signDate = QStringLiteral("1403/02/01");
    c.runDate = QStringLiteral("1403/03/15");
    c.party = QStringLiteral("علي رضايي");
    c.partyCode = 12;
    c.hall = QStringLiteral("تالار يك");
    c.menu = kPackage;
    c.slotName = QStringLiteral("شام");
    c.guests = 100;
    // This is the price for one guest: 100 guests at 1,500,000 make the contract's 150,000,000.
    c.menuAmount = 1500000;
    c.chargeVat = true;
    // The insert sets the new id in the record it is given, which is why c is a named variable and
    // c.id is read only afterwards.
    ContractService(d.session()).insert(c);
    // Code 7, the name and the price of 10,000,000 are repeated in decorationLine, which must
    // match this catalogue entry.
    HallService decoration{0, 7, QStringLiteral("تزئينات"), 10000000, false, false, true};
    ServiceCatalogue(d.session()).insert(decoration);
    return c.id;
}

ContractServiceLine decorationLine(qint64 contractId, double count)
{
    ContractServiceLine line;
    line.contractId = contractId;
    line.code = 7;
    line.name = QStringLiteral("تزئينات");
    line.count = count;
    line.unitPrice = 10000000;
    // The total comes from the service's own calculation, so it agrees with the unit price and the
    // count for whatever count the caller asks.
    line.total = ContractServices::lineTotal(10000000, count);
    return line;
}

// A payment of 45,000,000 on the contract kept as "contract".
Receipt payment(const Desk &d, double amount)
{
    Receipt r;
    // The contract must already be kept as "contract" when this is called. The receipt's own id is
    // left unset: an insert fills it in, and the update driver sets it by hand.
    r.contractId = keptId(d, "contract");
    r.partyCode = 12;
    r.partyName = QStringLiteral("علي رضايي");
    r.date = QStringLiteral("1403/02/20");
    r.amount = amount;
    r.kind = QStringLiteral("نقدي");
    r.description = QStringLiteral("بيعانه مراسم عقد");
    return r;
}

void keepShownContract(Desk &d, qint64 contractId)
{
    keep(d, "contract", contractId);
    // The version goes under "shown", while keepContract uses "contractVersion" and shownContract
    // looks only for the latter. The loaded contract is dereferenced unchecked, so contractId must
    // be a stored one.
    keep(d, "shown", ContractService(d.session()).load(contractId)->loaded.stamp());
}

// A receipt stored on a contract: its id as "receipt", its version kept,
// and the contract's version as the receipts window holds it after it, as "shown".
void storedReceipt(Desk &d)
{
    keepShownContract(d, contractWithVat(d));
    Receipt r = payment(d);
    // One insert gives back two versions, the receipt's and the contract's. The contract's
    // replaces the "shown" kept before the insert, so that a later update or remove presents the
    // contract as it stands with this receipt on it. r.id is likewise read only after the insert.
    const ContractLineWritten written = ContractReceipts(d.session()).insert(r, keptVersion(d, "shown"));
    keep(d, "version", written.line.stamp());
    keep(d, "shown", written.contract.loaded.stamp());
    keep(d, "receipt", r.id);
}

// The package the contract names, with two dishes.
void packageWithDishes(Desk &d)
{
    tarvelo::fixture::ensureRows(d.ownMain(), QStringLiteral("Tal_TalarName"), QStringLiteral("MahalSefaresh"), {QStringLiteral("تالار يك")});
    HallPackage p;
    p.name = kPackage;
    p.hall = QStringLiteral("تالار يك");
    p.perPersonText = QStringLiteral("1,500,000");
    // Both lines carry dish code 1 and the same name; they differ in 100 against 50 and in the
    // closing text, so the dish code alone does not tell them apart.
    p.lines = {{1, QStringLiteral("چلوکباب"), 100, {}}, {1, QStringLiteral("چلوکباب"), 50, QStringLiteral("نيم پرس")}};
    HallPackages(d.session()).insert(p);
}

// The contract kept as "contract" as its screen showed it: as the
// arrangement kept it (keepContract), else as it is stored.
db::Loaded shownContract(Desk &d)
{
    // The menu line drivers all arrange through keepContract and so take this branch. In the
    // remove driver the same kept version serves both the arranging insert and the removal after
    // it. The load below is for an arrangement that kept the id without "contractVersion", as
    // keepShownContract does.
    if (d.kept.contains(QStringLiteral("contractVersion")))
        return keptVersion(d, "contractVersion");
    return ContractService(d.session()).load(keptId(d, "contract"))->loaded;
}

// Contract `id` kept as "contract", with the version its screen read.
void keepContract(Desk &d, qint64 id)
{
    keep(d, "contract", id);
    keep(d, "contractVersion", ContractService(d.session()).load(id)->loaded.stamp());
}

// Only the contract and the dish are set; the amounts are typed texts handed to insert beside the
// line, one filled and the other left empty.
MenuLine dishLine(qint64 contractId)
{
    MenuLine line;
    line.contractId = contractId;
    line.dishCode = 1;
    line.dishName = QStringLiteral("چلوکباب");
    return line;
}

// The year's slots 9 to 12 as posting needs them, and the deposit's.
HallAccountCodes postingCodes()
{
    HallAccountCodes codes;
    // Indexes count from 0: codes[8] to codes[11] are slots 9 to 12, and codes[6] is the deposit's
    // slot 7. The loop below gives a caption to those five and leaves the other seven without one.
    codes.codes[6] = QStringLiteral("2050001");
    codes.codes[8] = QStringLiteral("4010001");
    codes.codes[9] = QStringLiteral("1010002000123");
    codes.codes[10] = QStringLiteral("1030001");
    codes.codes[11] = QStringLiteral("1040001");
    for (int slot = 0; slot < 12; ++slot)
        if (!codes.codes[slot].isEmpty())
            codes.captions[slot] = QStringLiteral("صندوق - بانك ملت حساب جاري Golden Saffron");
    return codes;
}

const tests::rights::Drivers hallDrivers{
    {"hall.ContractServices.write", [](Desk &d) { keepShownContract(d, contractWithVat(d)); },
     [](Desk &d) {
         ContractServiceLine line = decorationLine(keptId(d, "contract"), 3);
         ContractServices(d.session()).insert(line, keptVersion(d, "shown"));
     }},
    {"hall.ContractServices.remove",
     [](Desk &d) {
         keepShownContract(d, contractWithVat(d));
         ContractServiceLine line = decorationLine(keptId(d, "contract"), 3);
         // The insert is given the contract's version from before the line. The removal needs the
         // one from after it, so "shown" is kept again from the result, beside the line's own
         // version.
         const ContractLineWritten at = ContractServices(d.session()).insert(line, keptVersion(d, "shown"));
         keep(d, "line", line.id);
         keep(d, "version", at.line.stamp());
         keep(d, "shown", at.contract.loaded.stamp());
     },
     [](Desk &d) { ContractServices(d.session()).remove(keptId(d, "contract"), keptVersion(d, "shown"), keptId(d, "line"), keptVersion(d)); }},
    {"hall.ContractService.save", contractLists,
     [](Desk &d) {
         ContractRecord c;
         c.signDate = QStringLiteral("1403/02/01");
         c.runDate = QStringLiteral("1403/04/20");
         c.party = QStringLiteral("مريم احمدي");
         c.hall = QStringLiteral("تالار دو");
         c.menu = kPackage;
         c.guests = 250;
         // At 250 guests this makes 249,999,999,750, far beyond what a 32-bit integer can hold.
         c.menuAmount = 999999999;
         ContractService(d.session()).insert(c);
     }},
    {"hall.ContractService.remove",
     [](Desk &d) {
         const qint64 id = contractWithVat(d);
         keep(d, "contract", id);
         keep(d, "version", ContractService(d.session()).load(id)->loaded.stamp());
     },
     [](Desk &d) { ContractService(d.session()).remove(keptId(d, "contract"), keptVersion(d)); }},
    {"hall.ContractReceipts.insert", [](Desk &d) { keepShownContract(d, contractWithVat(d)); },
     [](Desk &d) {
         Receipt r = payment(d);
         ContractReceipts(d.session()).insert(r, keptVersion(d, "shown"));
     }},
    {"hall.ContractReceipts.update", storedReceipt,
     [](Desk &d) {
         Receipt r = payment(d, 50000000);
         r.id = keptId(d, "receipt");
         // The contract's version goes before the receipt's. Both come from keptVersion and have
         // the same type, so the compiler would not notice them swapped. The amount of 50,000,000
         // differs from the stored 45,000,000, so the update has something to change.
         ContractReceipts(d.session()).update(r, keptVersion(d, "shown"), keptVersion(d));
     }},
    {"hall.ContractReceipts.remove", storedReceipt,
     [](Desk &d) { ContractReceipts(d.session()).remove(keptId(d, "receipt"), keptVersion(d, "shown"), keptVersion(d)); }},
    {"hall.ContractMenuLines.write",
     [](Desk &d) { keepContract(d, contractWithVat(d)); },
     [](Desk &d) {
         ContractMenuLines(d.session()).insert(dishLine(keptId(d, "contract")), shownContract(d), QString(), QStringLiteral("50"), 100);
     }},
    {"hall.ContractMenuLines.remove",
     [](Desk &d) {
         keepContract(d, contractWithVat(d));
         const Stamped<MenuLine> line =
             ContractMenuLines(d.session()).insert(dishLine(keptId(d, "contract")), shownContract(d), QStringLiteral("30"), QString(), 100);
         keep(d, "line", line.id);
         keep(d, "version", line.loaded.stamp());
     },
     [](Desk &d) { ContractMenuLines(d.session()).remove(keptId(d, "contract"), shownContract(d), keptId(d, "line"), keptVersion(d)); }},
    // The first showing of a contract's menu copies its package's dishes.
    {"hall.ContractMenuLines.show",
     [](Desk &d) {
         // The package with its dishes is stored before the contract, because contractWithVat by
         // way of contractLists ensures only a bare row with the package's name, and show needs
         // dishes to copy.
         packageWithDishes(d);
         keepContract(d, contractWithVat(d));
         keep(d, "number", ContractService(d.session()).load(keptId(d, "contract"))->number);
     },
     [](Desk &d) {
         ContractMenuLines(d.session()).show(keptId(d, "contract"), shownContract(d), kPackage, QString::number(keptId(d, "number")), 100);
     }},
    {"hall.ContractPosting.post",
     [](Desk &d) {
         // A year numbered automatically, the hall's codes and the party's floating code.
         d.ownMain().insert(QStringLiteral("AccSetting"), {{QStringLiteral("YearWork"), 1403}, {QStringLiteral("SanadNumber"), 1}});
         HallAccountCodeStore(d.session()).insert(postingCodes());
         // The codes are entered for 1403, the year set up above and the year of the posting date
         // 1403/03/15, so the posting finds them in its own year.
         for (const QString &code : postingCodes().codes)
             fixture::ensureAccountCode(d.ownMain(), 1403, code);
         keep(d, "party", d.ownMain().insert(QStringLiteral("Res_Company"),
                                             {{QStringLiteral("FlagAshkhas"), 1}, {QStringLiteral("FirstName"), QStringLiteral("علي")},
                                              {QStringLiteral("LastName"), QStringLiteral("رضايي")},
                                              {QStringLiteral("CodeHesabdari"), QStringLiteral("000077")}, {QStringLiteral("FlagRaked"), 0}},
                                             QStringLiteral("IdCompany")));
         // The contract as the posting list shows it.
         keepShownContract(d, contractWithVat(d));
     },
     [](Desk &d) {
         ContractPosting(d.session())
             .post({keptId(d, "contract"), keptId(d, "party"), QStringLiteral("1"), QStringLiteral("1403/03/15"),
                    QStringLiteral("صدور سند اتوماتيك قرارداد علي رضايي")},
                   keptVersion(d, "shown"));
     }},
    {"hall.HallAccountCodeStore.write", {}, [](Desk &d) { HallAccountCodeStore(d.session()).insert(postingCodes()); }},
    {"hall.TimeSlots.write", {},
     [](Desk &d) {
         TimeSlot slot{0, QStringLiteral("شام مراسم عروسي ويژه"), QStringLiteral("19:30"), QStringLiteral("23:45")}; // the 20 letters the column holds
         TimeSlots(d.session()).insert(slot);
     }},
    {"hall.TimeSlots.remove",
     [](Desk &d) {
         TimeSlot slot{0, QStringLiteral("ناهار"), QStringLiteral("12:00"), QStringLiteral("15:00")};
         // The insert both returns the version and sets slot.id, so the id is kept on the line
         // after it; kept earlier it would still be 0.
         keep(d, "version", TimeSlots(d.session()).insert(slot).stamp());
         keep(d, "slot", slot.id);
     },
     [](Desk &d) { TimeSlots(d.session()).remove(keptId(d, "slot"), keptVersion(d)); }},
    {"hall.WorkCalendar.setWorkingDay",
     [](Desk &d) {
         // The year's days must exist before the query, which looks up the id of one of them by
         // its date. The version the write presents is that of the year 1403, not of the day, and
         // is read just before the write.
         WorkCalendar(d.session()).createYear(1403);
         keep(d, "day", d.ownMain().scalar(QStringLiteral("SELECT IDTaqvim FROM Tal_Taqvim WHERE DateDay = ?"), {QStringLiteral("1403/02/10")}));
     },
     [](Desk &d) { WorkCalendar(d.session()).setWorkingDay(keptId(d, "day"), WorkCalendar(d.session()).workingDayVersion(1403)); }},
};

} // namespace hall_walk
