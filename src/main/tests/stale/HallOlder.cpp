// The hall's writes from an older screen: contracts and their lines, the
// guest house, packages, the calendar, reservations and supply contracts.
#include "common/testing/NamedRows.h"
#include "common/text/Literal.h"
#include "accounting/core/CoreTexts.h"
#include "hall/core/ContractPosting.h"
#include "hall/core/Contracts.h"
#include "hall/core/GuestHouse.h"
#include "hall/core/GuestTexts.h"
#include "hall/core/HallPackages.h"
#include "hall/core/Reservations.h"
#include "hall/core/SupplyContracts.h"
#include "hall/core/TimeSlots.h"
#include "hall/core/WorkCalendar.h"
#include "hall/core/HallTexts.h"
#include "main/tests/rights/HallDesk.h"
#include "main/tests/stale/OlderWrites.h"

// Named for this file alone: the test sources are compiled in batches.
namespace hall_older {

using namespace tarvelo;
using namespace tarvelo::hall;
using tests::older::held;
using tests::older::hold;
using tests::older::OlderDesk;

// --- contracts and their lines ------------------------------------------

// The contract as its screen shows it, its version kept as "shown".
void shownContract(OlderDesk &d)
{
    // The id is kept first because hall_walk::shownContract receives nothing but the desk and has
    // to find the contract through it. The namespace prefix matters: without it the name would
    // mean this very function. The version goes under "shown" so that "version" stays free for a
    // line of the contract.
    keep(d, "contract", hall_walk::contractWithVat(d));
    keep(d, "shown", hall_walk::shownContract(d).stamp());
}
db::Loaded contractAsShown(const OlderDesk &d) { return keptVersion(d, "shown"); }
void contractDeleted(OlderDesk &d)
{
    // The deletion goes through the service with a version loaded at that moment, so the other
    // desk's write is up to date and is accepted. The load is dereferenced unchecked, so the
    // contract must still exist.
    const ContractService there(d.elsewhere());
    there.remove(keptId(d, "contract"), there.load(keptId(d, "contract"))->loaded);
}
void contractChanged(OlderDesk &d)
{
    // Written straight to the table, past the service, and to the contract's row alone. Cases that
    // also hold a line's version therefore test the contract's version here.
    d.ownMain().exec(lit(u"UPDATE Tal_Qarardad SET Tedad = 250 WHERE IDQarardad = ?"), {keptId(d, "contract")});
}
// The contract shown with a menu line listed, the line's version kept.
void shownMenuLine(OlderDesk &d)
{
    // The contract comes first: the line's insert needs both its id and its version.
    shownContract(d);
    const Stamped<MenuLine> line =
        ContractMenuLines(d.session()).insert(hall_walk::dishLine(keptId(d, "contract")), contractAsShown(d), lit(u"30"), QString(), 100);
    // The insert returns the line's new id and its version together, so neither has to be read
    // back. They go under "line" and "version", beside the contract's own two keys.
    keep(d, "line", line.id);
    keep(d, "version", line.loaded.stamp());
    // Its own line changed the lines, not the contract.
    keep(d, "shown", hall_walk::shownContract(d).stamp());
}
void addMenuLine(OlderDesk &d)
{
    // A new line has no version of its own, so the contract's is the one thing that can show the
    // screen to be out of date.
    ContractMenuLines(d.session()).insert(hall_walk::dishLine(keptId(d, "contract")), contractAsShown(d), QString(), lit(u"50"), 100);
}
void correctMenuLine(OlderDesk &d)
{
    // The line is rebuilt with its kept id and sent with both versions, the contract's and its
    // own. That lets one write serve the cases where the line changed, the contract changed or the
    // contract was deleted.
    MenuLine line = hall_walk::dishLine(keptId(d, "contract"));
    line.id = keptId(d, "line");
    ContractMenuLines(d.session()).update(line, contractAsShown(d), keptVersion(d), lit(u"45"), QString(), 100);
}
void removeMenuLine(OlderDesk &d)
{
    ContractMenuLines(d.session()).remove(keptId(d, "contract"), contractAsShown(d), keptId(d, "line"), keptVersion(d));
}
void lineCorrectedElsewhere(OlderDesk &d)
{
    // Touches the line's row and not the contract's, so it is the line's version that has to give
    // the older screen away. The other desk stores 60 where the late correction types 45.
    d.ownMain().exec(lit(u"UPDATE Tal_QarardadSubMenu SET TedadVahed = 60 WHERE IdMenuSub = ?"), {keptId(d, "line")});
}
// The contract of the package shown, its menu not yet copied.
void shownPackageContract(OlderDesk &d)
{
    // The package and its dishes are made before the contract is shown, so that the late write has
    // a menu to copy.
    hall_walk::packageWithDishes(d);
    shownContract(d);
    // Kept now because showMenu runs after the contract may have been deleted, when its number can
    // no longer be loaded.
    keep(d, "number", ContractService(d.session()).load(keptId(d, "contract"))->number);
}
void showMenu(OlderDesk &d)
{
    // keptId serves for any kept whole number: "number" is the contract's number, not a row id,
    // and show takes it as text.
    ContractMenuLines(d.session()).show(keptId(d, "contract"), contractAsShown(d), hall_walk::kPackage, QString::number(keptId(d, "number")), 100);
}

// --- the guest house ------------------------------------------------------

GuestStay stayOf(const char *code, const char *dateIn)
{
    // The id stays unset: insertStay fills it in for a new stay, while updateStay puts the kept
    // one back.
    GuestStay g;
    g.code = QString::fromLatin1(code);
    g.name = lit(u"كريمي طباطبايي نژاد علي Grand Persian");
    g.dateIn = QString::fromLatin1(dateIn);
    g.nights = lit(u"2");
    g.place = lit(u"7");
    g.kind = GuestHouseService::stayKinds().front();
    return g;
}
GuestHouseService guests(OlderDesk &d) { return GuestHouseService(d.session()); }

// A stay as its screen shows it: its id as "stay", its version as "shown".
void shownStay(OlderDesk &d)
{
    GuestStay g = stayOf("101", "1403/02/10");
    // insertStay writes the new id into g, so "stay" can be kept only after this line. Its result
    // is dereferenced unchecked, which relies on the insert having succeeded.
    keep(d, "shown", guests(d).insertStay(g)->stamp());
    keep(d, "stay", g.id);
}
db::Loaded stayAsShown(const OlderDesk &d) { return keptVersion(d, "shown"); }
void stayDeleted(OlderDesk &d)
{
    // As with the contract, the other desk loads the stay afresh so that its own deletion carries
    // a current version and goes through.
    const GuestHouseService there(d.elsewhere());
    there.removeStay(keptId(d, "stay"), there.loadStay(keptId(d, "stay"))->loaded);
}
void checkedOutElsewhere(OlderDesk &d)
{
    // Sets the exit date and nothing else. updateStay sends a stay built by stayOf, which has no
    // exit date, so an accepted late save could lose the check-out.
    d.ownMain().exec(lit(u"UPDATE Res_tblGuest SET txtDateExit = ? WHERE IdGuest = ?"), {lit(u"1403/02/12"), keptId(d, "stay")});
}
GuestCompanion wife() { return {0, lit(u"زهرا كريمي طباطبايي نژاد فرزند محمد حسين اصفهاني"), lit(u"0012345678"), {}, {}, lit(u"همسر"), {}}; }
// The stay shown with a companion listed, the companion's version kept.
void shownCompanion(OlderDesk &d)
{
    // The stay is made first, as the companion's insert needs its id and version. The insert fills
    // in c.id and returns the companion's version. Unlike in shownMenuLine, the parent's version
    // is not read again, so the cases rest on this insert leaving the stay's version as it was.
    shownStay(d);
    GuestCompanion c = wife();
    keep(d, "version", guests(d).insertCompanion(keptId(d, "stay"), stayAsShown(d), c).stamp());
    keep(d, "companion", c.id);
}
void addCompanion(OlderDesk &d)
{
    // Id 0 marks a companion not yet stored; the call carries the stay's version alone, since
    // there is no companion version yet.
    GuestCompanion c{0, lit(u"سارا كريمي"), lit(u"0023456789"), {}, {}, lit(u"دختر"), {}};
    guests(d).insertCompanion(keptId(d, "stay"), stayAsShown(d), c);
}
void correctCompanion(OlderDesk &d)
{
    // wife() brings back the code 0012345678, while the other desk has corrected it to 0012345679.
    // Adding a note from the older screen would undo that correction if the companion's version
    // were not compared.
    GuestCompanion c = wife();
    c.id = keptId(d, "companion");
    c.notes = lit(u"كودك");
    guests(d).updateCompanion(keptId(d, "stay"), stayAsShown(d), c, keptVersion(d));
}
void removeCompanion(OlderDesk &d)
{
    guests(d).removeCompanion(keptId(d, "stay"), stayAsShown(d), keptId(d, "companion"), keptVersion(d));
}
void companionCorrectedElsewhere(OlderDesk &d)
{
    // Leaves the stay's row alone, so this case turns on the companion's version and not on the
    // stay's.
    d.ownMain().exec(lit(u"UPDATE Res_tblGuestHamrah SET CodeMelliHamrah = ? WHERE idHamrah = ?"), {lit(u"0012345679"), keptId(d, "companion")});
}
void updateStay(OlderDesk &d)
{
    GuestStay g = stayOf("101", "1403/02/10");
    g.id = keptId(d, "stay");
    // Two nights become three, so the late save has a real edit to lose or to store.
    g.nights = lit(u"3");
    guests(d).updateStay(g, stayAsShown(d));
}
// A charge as its screen shows it.
void shownCharge(OlderDesk &d)
{
    GuestCharge c{0, lit(u"101"), lit(u"كريمي علي"), lit(u"1403/02/11"), lit(u"999,999,999"), lit(u"مینی بار"),
                  GuestHouseService::chargeKinds().front(), lit(u"7"), {}, false};
    // A charge is written with its own version and no stay's, so nothing named "shown" is kept.
    // The id is read after the insert has filled it in.
    keep(d, "version", guests(d).insertCharge(c).stamp());
    keep(d, "charge", c.id);
}
void chargeSettledElsewhere(OlderDesk &d)
{
    d.ownMain().exec(lit(u"UPDATE Res_tblGuestHaz SET chkHTasviyeh = 1 WHERE IdHazGuest = ?"), {keptId(d, "charge")});
}

using tests::older::atOtherDesk;
using tests::older::changeKept;
using tests::older::likeRightsWalk;
using tests::older::writtenTwice;
using RightsDesk = tests::rights::Desk;

// --- contract services, receipts and the contract itself ------------------------

// A decoration line on the contract as the contract's services window
// lists it, and the contract's version as the window took it back from
// that line's write (its amounts followed the line).
void shownServiceLine(OlderDesk &d)
{
    shownContract(d);
    ContractServiceLine line = hall_walk::decorationLine(keptId(d, "contract"), 3);
    // The insert returns both the line's version and the contract's new one. Keeping the earlier
    // contract version would make the late writes out of date through this desk's own insert, and
    // the cases would then pass without any change from elsewhere.
    const ContractLineWritten written = ContractServices(d.session()).insert(line, contractAsShown(d));
    keep(d, "version", written.line.stamp());
    keep(d, "shown", written.contract.loaded.stamp());
    keep(d, "line", line.id);
}
void addServiceLine(OlderDesk &d)
{
    ContractServiceLine line = hall_walk::decorationLine(keptId(d, "contract"), 3);
    ContractServices(d.session()).insert(line, contractAsShown(d));
}
// Takes the rights walk's desk so that it can also be run at the other workstation by atOtherDesk
// and writtenTwice. For the same reason it reads "shown" through keptVersion, as contractAsShown
// accepts an OlderDesk. The line goes from 3 to 4.
void correctServiceLine(RightsDesk &d)
{
    ContractServiceLine line = hall_walk::decorationLine(keptId(d, "contract"), 4);
    line.id = keptId(d, "line");
    ContractServices(d.session()).update(line, keptVersion(d, "shown"), keptVersion(d));
}
void removeServiceLine(OlderDesk &d)
{
    ContractServices(d.session()).remove(keptId(d, "contract"), contractAsShown(d), keptId(d, "line"), keptVersion(d));
}
// A contract with receipts is not deleted by its screen, nor by the engines
// since they keep its receipts to it: its row gone all the same, as an older
// database may have left it.
void contractRowGone(OlderDesk &d)
{
    fixture::asOlderDataLeftIt(d.ownMain(), [&] { d.ownMain().exec(lit(u"DELETE FROM Tal_Qarardad WHERE IDQarardad = ?"), {keptId(d, "contract")}); });
}
// A receipt taken on the contract at the other workstation, whose window showed it as stored then.
void receiptTakenElsewhere(OlderDesk &d)
{
    // The receipt is built for the contract kept on this desk but inserted through the other
    // desk's session, with the contract's version loaded there. It is accepted, and this desk's
    // "shown" then dates from before that receipt.
    Receipt r = hall_walk::payment(d, 10000000);
    const ContractReceipts there(d.elsewhere());
    there.insert(r, ContractService(d.elsewhere()).load(keptId(d, "contract"))->loaded);
}
// The party renamed at the other workstation.
void partyRenamedElsewhere(OlderDesk &d)
{
    // The party is one of the things the posting list shows, so a voucher posted from the older
    // list would rest on a name no longer stored.
    d.ownMain().exec(lit(u"UPDATE Tal_Qarardad SET TarafQar = ? WHERE IDQarardad = ?"), {lit(u"مريم احمدي"), keptId(d, "contract")});
}
void shownContractRecord(OlderDesk &d)
{
    // Here the contract's version is kept as "version", not "shown", because saveContract reads
    // the default key.
    keep(d, "contract", hall_walk::contractWithVat(d));
    keep(d, "version", ContractService(d.session()).load(keptId(d, "contract"))->loaded.stamp());
}
void saveContract(RightsDesk &d)
{
    // The record itself is loaded afresh, yet it is written with the kept version. The outcome
    // therefore depends on that version alone, however recent the contents are.
    Stamped<ContractRecord> c = *ContractService(d.session()).load(keptId(d, "contract"));
    c.guests = 180;
    ContractService(d.session()).update(c, keptVersion(d));
}

// --- time slots, account codes, the calendar ----------------------------------------

void shownSlot(OlderDesk &d)
{
    // Id 0 stands for a slot not yet stored; insert fills it in, which is why the id is kept after
    // the version.
    TimeSlot slot{0, lit(u"ناهار"), lit(u"12:00"), lit(u"15:00")};
    keep(d, "version", TimeSlots(d.session()).insert(slot).stamp());
    keep(d, "slot", slot.id);
}
void moveSlot(RightsDesk &d)
{
    // The slot moves by half an hour, from 12:00-15:00 to 12:30-15:30, under its kept id.
    TimeSlot slot{keptId(d, "slot"), lit(u"ناهار"), lit(u"12:30"), lit(u"15:30")};
    TimeSlots(d.session()).update(slot, keptVersion(d));
}
void shownCodes(OlderDesk &d)
{
    // No id is kept: update takes the codes and a version and nothing to choose a row by.
    keep(d, "version", HallAccountCodeStore(d.session()).insert(HallAccountCodes{}).stamp());
}
void saveCodes(RightsDesk &d)
{
    HallAccountCodes codes;
    // A code and its caption share an index, so the two lines must use the same number.
    codes.codes[8] = lit(u"4010001");
    codes.captions[8] = lit(u"درآمد تالار");
    HallAccountCodeStore(d.session()).update(codes, keptVersion(d));
}
// The year's days listed, the working day and a day's mark as read.
void listedYear(OlderDesk &d)
{
    // The year's days have to exist before the next lines can look up one of them by its date.
    WorkCalendar(d.session()).createYear(1403);
    keep(d, "day", d.ownMain().scalar(QStringLiteral("SELECT IDTaqvim FROM Tal_Taqvim WHERE DateDay = ?"), {lit(u"1403/02/10")}));
    // Two versions are kept because two writes are tested: the choice of the year's working day
    // under "working", and the mark on a single day under "version". One must not stand in for the
    // other.
    keep(d, "working", WorkCalendar(d.session()).workingDayVersion(1403).stamp());
    keep(d, "version", WorkCalendar(d.session()).loadDay(keptId(d, "day"))->loaded.stamp());
}
// Run from both desks, this stores the same mark twice. The second write is out of date even
// though its values equal the stored ones, so comparing values would not reveal it.
void markDay(RightsDesk &d) { WorkCalendar(d.session()).setSpecialDay(keptId(d, "day"), true, lit(u"عيد فطر"), keptVersion(d)); }

// --- packages, services catalogue, reservations, supply contracts -------------------

void shownPackage(OlderDesk &d)
{
    // Makes the lists first, before a package that names a hall and a dish is stored.
    hall_walk::contractLists(d);
    HallPackage p;
    p.name = hall_walk::kPackage;
    p.hall = lit(u"تالار يك");
    p.perPersonText = lit(u"1,500,000");
    p.lines = {{1, lit(u"چلوکباب"), 100, {}}};
    keep(d, "version", HallPackages(d.session()).insert(p).stamp());
    keep(d, "package", p.id);
}
void repricePackage(RightsDesk &d)
{
    // The package is built again in full, lines included, because update receives the whole of it.
    // What differs is the price per person, 1,750,000 in place of 1,500,000.
    HallPackage p;
    p.id = keptId(d, "package");
    p.name = hall_walk::kPackage;
    p.hall = lit(u"تالار يك");
    p.perPersonText = lit(u"1,750,000");
    p.lines = {{1, lit(u"چلوکباب"), 100, {}}};
    HallPackages(d.session()).update(p, keptVersion(d));
}
void shownCatalogueService(OlderDesk &d)
{
    // The first value is the id, 0 until insert fills it in. repriceCatalogueService repeats the
    // other values with the kept id and raises 25,000,000 to 30,000,000.
    HallService music{0, 9, lit(u"گروه موسيقي سنتي"), 25000000, false, false, true};
    keep(d, "version", ServiceCatalogue(d.session()).insert(music).stamp());
    keep(d, "service", music.id);
}
void repriceCatalogueService(RightsDesk &d)
{
    HallService music{keptId(d, "service"), 9, lit(u"گروه موسيقي سنتي"), 30000000, false, false, true};
    ServiceCatalogue(d.session()).update(music, keptVersion(d));
}
// The count is the parameter because it is what the correction changes: 20 when shown, 25 when
// corrected.
Reservation reservation(double count)
{
    Reservation r;
    r.date = lit(u"1403/02/10");
    r.shift = ReservationService::mealTimes().value(0);
    r.name = lit(u"سالن طبقه دوم");
    r.lines = {{1, lit(u"چلوکباب"), count, {}}};
    return r;
}
void shownReservation(OlderDesk &d)
{
    Reservation r = reservation(20);
    keep(d, "version", ReservationService(d.session()).insert(r, r.date).stamp());
    // A reservation is known by its number, which insert fills in; update and remove later receive
    // it through keptId.
    keep(d, "reservation", r.number);
}
void correctReservation(RightsDesk &d)
{
    Reservation r = reservation(25);
    r.number = keptId(d, "reservation");
    ReservationService(d.session()).update(r, keptVersion(d), r.date);
}
// The count is text here, as the contract's line takes it, unlike the reservation's number. It is
// "10" when shown and "12" when corrected.
SupplyContract supply(const QString &count)
{
    SupplyContract c;
    c.from = lit(u"1403/01/01");
    c.to = lit(u"1403/12/29");
    c.name = lit(u"شركت پخش مواد غذايي Golden Saffron");
    c.customerType = lit(u"شركت");
    c.lines = {{1, lit(u"چلوکباب"), count, lit(u"1,500,000"), {}, {}, {}}};
    return c;
}
void shownSupply(OlderDesk &d)
{
    SupplyContract c = supply(lit(u"10"));
    keep(d, "version", SupplyContractService(d.session()).insert(c).stamp());
    // As with reservations, the number serves as the key and is there only once insert has run.
    keep(d, "supply", c.number);
}
void correctSupply(RightsDesk &d)
{
    SupplyContract c = supply(lit(u"12"));
    c.number = keptId(d, "supply");
    SupplyContractService(d.session()).update(c, keptVersion(d));
}

// Has to stand above contractDrivers: constants of one file are initialised in the order they are
// defined, and that table takes this text while it is being made.
const QString kGone = tarvelo::hall::texts::kContractGone;

void addReceipt(OlderDesk &d)
{
    Receipt r = hall_walk::payment(d);
    // A receipt has no version before it is stored, so it goes in under the contract's. That one
    // check covers a changed contract, a deleted one and another receipt taken in between.
    ContractReceipts(d.session()).insert(r, contractAsShown(d));
}

// A new contract's menu and entrance priced from the package as the form
// read it: the package's read held as "package".
void pricedFromPackage(OlderDesk &d)
{
    shownPackage(d);
    // The read is held as an object because the late save needs two parts of it: the prices, and
    // the version that tells which state of the package they came from.
    hold(d, "package", *ContractService(d.session()).readPackage(hall_walk::kPackage));
}
void savePricedContract(OlderDesk &d)
{
    // Uses the held read and not a new one. By now the other desk has raised the price from
    // 1,500,000 to 1,750,000, and the amounts below still follow the lower one.
    const auto &package = held<ContractService::PackageRead>(d, "package");
    ContractRecord c;
    c.signDate = lit(u"1403/02/01");
    c.runDate = lit(u"1403/04/20");
    c.party = lit(u"مريم احمدي طباطبايي نژاد");
    c.hall = lit(u"تالار يك");
    c.menu = hall_walk::kPackage;
    c.guests = 250;
    c.menuAmount = menuAmountForGuests(package.prices, c.guests, 0);
    c.entrance = package.prices.entrance;
    // The contract is new and has no version to be out of date. What can be is the package behind
    // its amounts, so the package's version goes along with the insert.
    ContractService(d.session()).insert(c, {package.applied}, {});
}

// The posting tab's proposals made by the year's settings, as it read them.
void postingPrepared(OlderDesk &d)
{
    // Borrows the rights walk's arrangement, which has to leave "contract", "party" and "shown" on
    // the desk for postPrepared.
    tests::older::rightsDriver("hall.ContractPosting.post").arrange(d);
    const auto contract = ContractService(d.session()).load(keptId(d, "contract"));
    // Held with the type that postPrepared asks for, an optional version, so the two must be
    // changed together.
    hold(d, "settings", ContractPosting(d.session()).prepare(*contract).settings);
}
void postPrepared(OlderDesk &d)
{
    PostingRequest request{keptId(d, "contract"), keptId(d, "party"), lit(u"1"), lit(u"1403/03/15"), lit(u"صدور سند اتوماتيك قرارداد علي رضايي")};
    // The posting carries two versions: the settings' in the request and the contract's as an
    // argument. This case changes AccSetting alone, so the contract's version is still current and
    // the settings' must be the one that is noticed.
    request.settings = held<std::optional<db::Loaded>>(d, "settings");
    ContractPosting(d.session()).post(request, keptVersion(d, "shown"));
}

// After the three steps an entry may name the text it expects, and after that a table.
// writtenTwice uses one write for both desks, the other desk going first. Where the contract was
// deleted the text is kGone, even for writes that also carry a line's version: the user is to hear
// of the missing contract, not of a changed line.
const tests::older::Drivers contractDrivers{
    {"hall.ContractPosting.post", "accounting settings changed after the tab proposed its number", postingPrepared,
     [](OlderDesk &d) { d.ownMain().exec(lit(u"UPDATE AccSetting SET SandNaghes = 1 WHERE YearWork = 1403")); }, postPrepared,
     tarvelo::accounting::core::texts::kSettingsChangedElsewhere, "AccSetting"},
    {"hall.ContractService.save", "package repriced after it priced the contract", pricedFromPackage,
     [](OlderDesk &d) { atOtherDesk(d, repricePackage); }, savePricedContract,
     // hall_walk::kPackage by its text: the tables are made before that constant.
     db::appliedChangedText(hall::texts::packagePricesNamed(lit(u"منوي طلايي"))), "Tal_Menu"},
    {"hall.ContractServices.write", "line added after the contract was deleted", shownContract, contractDeleted, addServiceLine, kGone},
    {"hall.ContractServices.write", "line added after the contract changed", shownContract, contractChanged, addServiceLine},
    writtenTwice("hall.ContractServices.write", "line corrected elsewhere first", shownServiceLine, correctServiceLine),
    {"hall.ContractServices.write", "line corrected after the contract changed", shownServiceLine, contractChanged,
     [](OlderDesk &d) { correctServiceLine(d); }},
    {"hall.ContractServices.write", "line corrected after the contract was deleted", shownServiceLine, contractDeleted,
     [](OlderDesk &d) { correctServiceLine(d); }, kGone},
    {"hall.ContractServices.remove", "line corrected elsewhere", shownServiceLine, [](OlderDesk &d) { atOtherDesk(d, correctServiceLine); },
     removeServiceLine},
    {"hall.ContractServices.remove", "contract changed", shownServiceLine, contractChanged, removeServiceLine},
    {"hall.ContractServices.remove", "contract deleted", shownServiceLine, contractDeleted, removeServiceLine, kGone},
    {"hall.ContractReceipts.insert", "receipt after the contract was deleted", shownContract, contractDeleted, addReceipt, kGone},
    {"hall.ContractReceipts.insert", "receipt after the contract changed", shownContract, contractChanged, addReceipt},
    {"hall.ContractReceipts.insert", "receipt after another receipt elsewhere", shownContract, receiptTakenElsewhere, addReceipt},
    likeRightsWalk("hall.ContractReceipts.update", "corrected elsewhere first", "hall.ContractReceipts.update"),
    likeRightsWalk("hall.ContractReceipts.update", "contract changed", contractChanged),
    likeRightsWalk("hall.ContractReceipts.update", "contract row gone", contractRowGone, kGone),
    likeRightsWalk("hall.ContractReceipts.remove", "corrected elsewhere", "hall.ContractReceipts.update"),
    likeRightsWalk("hall.ContractReceipts.remove", "contract changed", contractChanged),
    likeRightsWalk("hall.ContractReceipts.remove", "contract row gone", contractRowGone, kGone),
    // The posting list shows the contract's number, date, party and hall;
    // the voucher is made of its amounts and receipts as listed.
    likeRightsWalk("hall.ContractPosting.post", "party renamed after the list", partyRenamedElsewhere),
    likeRightsWalk("hall.ContractPosting.post", "receipt taken after the list", receiptTakenElsewhere),
    likeRightsWalk("hall.ContractPosting.post", "contract deleted after the list", contractDeleted, kGone),
    writtenTwice("hall.ContractService.save", "saved elsewhere first", shownContractRecord, saveContract),
    likeRightsWalk("hall.ContractService.remove", "saved elsewhere", [](OlderDesk &d) { atOtherDesk(d, saveContract); }),
    writtenTwice("hall.TimeSlots.write", "moved elsewhere first", shownSlot, moveSlot),
    likeRightsWalk("hall.TimeSlots.remove", "moved elsewhere", [](OlderDesk &d) { atOtherDesk(d, moveSlot); }),
    writtenTwice("hall.HallAccountCodeStore.write", "saved elsewhere first", shownCodes, saveCodes),
    {"hall.WorkCalendar.setWorkingDay", "another working day chosen elsewhere", listedYear,
     [](OlderDesk &d) {
         // The other desk reads the working day's version at that moment, so its choice is
         // accepted. It takes the id after the kept one to get a different day; the same day would
         // leave the choice unchanged.
         const WorkCalendar there(d.elsewhere());
         there.setWorkingDay(keptId(d, "day") + 1, there.workingDayVersion(1403));
     },
     [](OlderDesk &d) { WorkCalendar(d.session()).setWorkingDay(keptId(d, "day"), keptVersion(d, "working")); }},
    writtenTwice("open.HallCalendar", "day marked elsewhere first", listedYear, markDay),
    writtenTwice("open.HallPackages", "package repriced elsewhere first", shownPackage, repricePackage),
    {"open.HallPackages", "package deleted after a change elsewhere", shownPackage, [](OlderDesk &d) { atOtherDesk(d, repricePackage); },
     [](OlderDesk &d) { HallPackages(d.session()).remove(keptId(d, "package"), keptVersion(d)); }},
    writtenTwice("open.HallServices", "service repriced elsewhere first", shownCatalogueService, repriceCatalogueService),
    {"open.HallServices", "service deleted after a change elsewhere", shownCatalogueService,
     [](OlderDesk &d) { atOtherDesk(d, repriceCatalogueService); },
     [](OlderDesk &d) { ServiceCatalogue(d.session()).remove(keptId(d, "service"), keptVersion(d)); }},
    writtenTwice("open.DishReservations", "reservation corrected elsewhere first", shownReservation, correctReservation),
    {"open.DishReservations", "reservation deleted after a correction elsewhere", shownReservation,
     [](OlderDesk &d) { atOtherDesk(d, correctReservation); },
     [](OlderDesk &d) { ReservationService(d.session()).remove(keptId(d, "reservation"), keptVersion(d)); }},
    writtenTwice("open.SupplyContracts", "supply contract corrected elsewhere first", shownSupply, correctSupply),
    {"open.SupplyContracts", "supply contract deleted after a correction elsewhere", shownSupply, [](OlderDesk &d) { atOtherDesk(d, correctSupply); },
     [](OlderDesk &d) { SupplyContractService(d.session()).remove(keptId(d, "supply"), keptVersion(d)); }},
};

// The same few writes are paired with different changes, so that the contract's version and the
// line's are tested apart, and likewise the stay's and the companion's. A new function added here
// must use the keys the showing step keeps: "contract", "line" and "shown", or "stay", "companion"
// and "shown".
const tests::older::Drivers hallDrivers{
    {"hall.ContractMenuLines.write", "line added after the contract was deleted", shownContract, contractDeleted, addMenuLine, tarvelo::hall::texts::kContractGone},
    {"hall.ContractMenuLines.write", "line added after the contract changed", shownContract, contractChanged, addMenuLine},
    {"hall.ContractMenuLines.write", "line corrected elsewhere", shownMenuLine, lineCorrectedElsewhere, correctMenuLine},
    {"hall.ContractMenuLines.write", "line corrected after the contract changed", shownMenuLine, contractChanged, correctMenuLine},
    {"hall.ContractMenuLines.remove", "line corrected elsewhere", shownMenuLine, lineCorrectedElsewhere, removeMenuLine},
    {"hall.ContractMenuLines.remove", "contract changed", shownMenuLine, contractChanged, removeMenuLine},
    {"hall.ContractMenuLines.remove", "contract deleted", shownMenuLine, contractDeleted, removeMenuLine, tarvelo::hall::texts::kContractGone},
    {"hall.ContractMenuLines.write", "line corrected after the contract was deleted", shownMenuLine, contractDeleted, correctMenuLine,
     tarvelo::hall::texts::kContractGone},
    {"hall.ContractMenuLines.show", "package copied after the contract was deleted", shownPackageContract, contractDeleted, showMenu,
     tarvelo::hall::texts::kContractGone},
    {"hall.ContractMenuLines.show", "package copied after the contract changed", shownPackageContract, contractChanged, showMenu},

    {"open.GuestHouse", "companion added after the stay was deleted", shownStay, stayDeleted, addCompanion, guesttexts::kStayGone},
    {"open.GuestHouse", "companion added after a check-out", shownStay, checkedOutElsewhere, addCompanion},
    {"open.GuestHouse", "companion corrected elsewhere", shownCompanion, companionCorrectedElsewhere, correctCompanion},
    {"open.GuestHouse", "companion corrected after a check-out", shownCompanion, checkedOutElsewhere, correctCompanion},
    {"open.GuestHouse", "companion corrected after the stay was deleted", shownCompanion, stayDeleted, correctCompanion, guesttexts::kStayGone},
    {"open.GuestHouse", "companion deleted after a check-out", shownCompanion, checkedOutElsewhere, removeCompanion},
    {"open.GuestHouse", "companion deleted after the stay was deleted", shownCompanion, stayDeleted, removeCompanion, guesttexts::kStayGone},
    {"open.GuestHouse", "stay saved after a check-out", shownStay, checkedOutElsewhere, updateStay},
    {"open.GuestHouse", "stay deleted after a check-out", shownStay, checkedOutElsewhere,
     [](OlderDesk &d) { guests(d).removeStay(keptId(d, "stay"), stayAsShown(d)); }},
    {"open.GuestHouse", "charge saved after it was settled", shownCharge, chargeSettledElsewhere,
     [](OlderDesk &d) {
         // The charge is loaded after it was settled, so the flag is set back by hand to look as
         // the older screen had it. With the kept version the write is still out of date;
         // accepted, it would reopen a settled charge.
         GuestCharge c = *guests(d).loadCharge(keptId(d, "charge"));
         c.settled = false;
         c.description = lit(u"مینی بار و رستوران");
         guests(d).updateCharge(c, keptVersion(d));
     }},
    {"open.GuestHouse", "charge deleted after it was settled", shownCharge, chargeSettledElsewhere,
     [](OlderDesk &d) { guests(d).removeCharge(keptId(d, "charge"), keptVersion(d)); }},
};

} // namespace hall_older
