// The hall's writes from an older screen: contracts and their lines, the
// guest house, packages, the calendar, reservations and supply contracts.
#include "common/text/Literal.h"
#include "hall/core/Contracts.h"
#include "hall/core/GuestHouse.h"
#include "hall/core/GuestTexts.h"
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
    keep(d, "contract", hall_walk::contractWithVat(d));
    keep(d, "shown", hall_walk::shownContract(d).stamp());
}
db::Loaded contractAsShown(const OlderDesk &d) { return keptVersion(d, "shown"); }
void contractDeleted(OlderDesk &d)
{
    const ContractService there(d.elsewhere());
    there.remove(keptId(d, "contract"), there.load(keptId(d, "contract"))->loaded);
}
void contractChanged(OlderDesk &d)
{
    d.ownMain().exec(lit(u"UPDATE Tal_Qarardad SET Tedad = 250 WHERE IDQarardad = ?"), {keptId(d, "contract")});
}
// The contract shown with a menu line listed, the line's version kept.
void shownMenuLine(OlderDesk &d)
{
    shownContract(d);
    const Stamped<MenuLine> line =
        ContractMenuLines(d.session()).insert(hall_walk::dishLine(keptId(d, "contract")), contractAsShown(d), lit(u"30"), QString(), 100);
    keep(d, "line", line.id);
    keep(d, "version", line.loaded.stamp());
    // Its own line changed the lines, not the contract.
    keep(d, "shown", hall_walk::shownContract(d).stamp());
}
void addMenuLine(OlderDesk &d)
{
    ContractMenuLines(d.session()).insert(hall_walk::dishLine(keptId(d, "contract")), contractAsShown(d), QString(), lit(u"50"), 100);
}
void correctMenuLine(OlderDesk &d)
{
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
    d.ownMain().exec(lit(u"UPDATE Tal_QarardadSubMenu SET TedadVahed = 60 WHERE IdMenuSub = ?"), {keptId(d, "line")});
}
// The contract of the package shown, its menu not yet copied.
void shownPackageContract(OlderDesk &d)
{
    hall_walk::packageWithDishes(d);
    shownContract(d);
    keep(d, "number", ContractService(d.session()).load(keptId(d, "contract"))->number);
}
void showMenu(OlderDesk &d)
{
    ContractMenuLines(d.session()).show(keptId(d, "contract"), contractAsShown(d), hall_walk::kPackage, QString::number(keptId(d, "number")), 100);
}

// --- the guest house ------------------------------------------------------

GuestStay stayOf(const char *code, const char *dateIn)
{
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
    keep(d, "shown", guests(d).insertStay(g)->stamp());
    keep(d, "stay", g.id);
}
db::Loaded stayAsShown(const OlderDesk &d) { return keptVersion(d, "shown"); }
void stayDeleted(OlderDesk &d)
{
    const GuestHouseService there(d.elsewhere());
    there.removeStay(keptId(d, "stay"), there.loadStay(keptId(d, "stay"))->loaded);
}
void checkedOutElsewhere(OlderDesk &d)
{
    d.ownMain().exec(lit(u"UPDATE Res_tblGuest SET txtDateExit = ? WHERE IdGuest = ?"), {lit(u"1403/02/12"), keptId(d, "stay")});
}
GuestCompanion wife() { return {0, lit(u"زهرا كريمي طباطبايي نژاد فرزند محمد حسين اصفهاني"), lit(u"0012345678"), {}, {}, lit(u"همسر"), {}}; }
// The stay shown with a companion listed, the companion's version kept.
void shownCompanion(OlderDesk &d)
{
    shownStay(d);
    GuestCompanion c = wife();
    keep(d, "version", guests(d).insertCompanion(keptId(d, "stay"), stayAsShown(d), c).stamp());
    keep(d, "companion", c.id);
}
void addCompanion(OlderDesk &d)
{
    GuestCompanion c{0, lit(u"سارا كريمي"), lit(u"0023456789"), {}, {}, lit(u"دختر"), {}};
    guests(d).insertCompanion(keptId(d, "stay"), stayAsShown(d), c);
}
void correctCompanion(OlderDesk &d)
{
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
    d.ownMain().exec(lit(u"UPDATE Res_tblGuestHamrah SET CodeMelliHamrah = ? WHERE idHamrah = ?"), {lit(u"0012345679"), keptId(d, "companion")});
}
void updateStay(OlderDesk &d)
{
    GuestStay g = stayOf("101", "1403/02/10");
    g.id = keptId(d, "stay");
    g.nights = lit(u"3");
    guests(d).updateStay(g, stayAsShown(d));
}
// A charge as its screen shows it.
void shownCharge(OlderDesk &d)
{
    GuestCharge c{0, lit(u"101"), lit(u"كريمي علي"), lit(u"1403/02/11"), lit(u"999,999,999"), lit(u"مینی بار"),
                  GuestHouseService::chargeKinds().front(), lit(u"7"), {}, false};
    keep(d, "version", guests(d).insertCharge(c).stamp());
    keep(d, "charge", c.id);
}
void chargeSettledElsewhere(OlderDesk &d)
{
    d.ownMain().exec(lit(u"UPDATE Res_tblGuestHaz SET chkHTasviyeh = 1 WHERE IdHazGuest = ?"), {keptId(d, "charge")});
}

const tests::older::Drivers hallDrivers{
    {"hall.ContractMenuLines.write", "line added after the contract was deleted", shownContract, contractDeleted, addMenuLine, tarvelo::hall::texts::kContractGone},
    {"hall.ContractMenuLines.write", "line added after the contract changed", shownContract, contractChanged, addMenuLine},
    {"hall.ContractMenuLines.write", "line corrected elsewhere", shownMenuLine, lineCorrectedElsewhere, correctMenuLine},
    {"hall.ContractMenuLines.write", "line corrected after the contract changed", shownMenuLine, contractChanged, correctMenuLine},
    {"hall.ContractMenuLines.remove", "line corrected elsewhere", shownMenuLine, lineCorrectedElsewhere, removeMenuLine},
    {"hall.ContractMenuLines.remove", "contract changed", shownMenuLine, contractChanged, removeMenuLine},
    {"hall.ContractMenuLines.show", "package copied after the contract was deleted", shownPackageContract, contractDeleted, showMenu,
     tarvelo::hall::texts::kContractGone},
    {"hall.ContractMenuLines.show", "package copied after the contract changed", shownPackageContract, contractChanged, showMenu},

    {"open.GuestHouse", "companion added after the stay was deleted", shownStay, stayDeleted, addCompanion, guesttexts::kStayGone},
    {"open.GuestHouse", "companion added after a check-out", shownStay, checkedOutElsewhere, addCompanion},
    {"open.GuestHouse", "companion corrected elsewhere", shownCompanion, companionCorrectedElsewhere, correctCompanion},
    {"open.GuestHouse", "companion deleted after a check-out", shownCompanion, checkedOutElsewhere, removeCompanion},
    {"open.GuestHouse", "stay saved after a check-out", shownStay, checkedOutElsewhere, updateStay},
    {"open.GuestHouse", "stay deleted after a check-out", shownStay, checkedOutElsewhere,
     [](OlderDesk &d) { guests(d).removeStay(keptId(d, "stay"), stayAsShown(d)); }},
    {"open.GuestHouse", "charge saved after it was settled", shownCharge, chargeSettledElsewhere,
     [](OlderDesk &d) {
         GuestCharge c = *guests(d).loadCharge(keptId(d, "charge"));
         c.settled = false;
         c.description = lit(u"مینی بار و رستوران");
         guests(d).updateCharge(c, keptVersion(d));
     }},
    {"open.GuestHouse", "charge deleted after it was settled", shownCharge, chargeSettledElsewhere,
     [](OlderDesk &d) { guests(d).removeCharge(keptId(d, "charge"), keptVersion(d)); }},
};

} // namespace hall_older
