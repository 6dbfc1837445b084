// Two workstations on one record of the hall's registers: B's screen saves
// first; A's screen, opened before B's save, must not write its older record
// back (nor rewrite the lines B changed, nor delete what B just saved).
#include "hall/core/ContractMenuLines.h"
#include "hall/core/Contracts.h"
#include "hall/core/GuestHouse.h"
#include "hall/core/HallPackages.h"
#include "hall/core/Reservations.h"
#include "hall/core/ServiceCatalogue.h"
#include "hall/core/SupplyContracts.h"
#include "hall/tests/HallTestBase.h"

#include "common/core/AppError.h"
#include "common/db/DbTexts.h"

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

// Each test plays the same exchange on a different kind of record. Desk A loads a record through
// session and keeps that copy, desk B loads and saves the same record through atB, and A's kept
// copy is then sent to both update and remove. The loaded value that comes with a load is what
// ties a save to the state it was based on, so one taken before B's save has to be refused with
// kChangedElsewhere. The record is then read back to show that B's values are still there, and in
// most cases a fresh load followed by the same edit goes through.
class OlderScreenTest : public tests::HallTest {
protected:
    // The base SetUp runs first because it opens the databases and fills in session, which is
    // copied here. The copy starts with A's own connections, so Main has to be replaced; otherwise
    // both desks would work through one connection.
    void SetUp() override
    {
        HallTest::SetUp();
        atB = session;
        atB.connections.set(db::Role::Main, openAnother(db::Role::Main));
        openAnotherWhenAsked(atB.connections, db::Role::Security);
    }
    Session atB; // the second workstation, on a connection of its own
};

// A's copy holds one line and B's save makes it two, so writing A's copy back would lose the
// second line, not just change a header field.
TEST_F(OlderScreenTest, ASupplyContractSavedFromAnOlderScreenKeepsTheLineAnotherDeskAdded)
{
    const SupplyContractService a(session), b(atB);
    SupplyContract c;
    c.from = QStringLiteral("1403/01/01");
    c.to = QStringLiteral("1403/12/29");
    c.name = QStringLiteral("شركت نمونه");
    c.lines = {{5, QStringLiteral("چلو كباب"), QStringLiteral("10"), QStringLiteral("1,500,000"), {}, {}, {}}};
    a.insert(c);
    // insert fills in the number on the record passed to it, so it can be read only after the
    // call.
    const qint64 number = c.number;
    // This copy has to be taken before B saves. It supplies both the old contents and the old
    // loaded value for the refused calls below.
    const auto openedByA = *a.load(number);

    auto atDeskB = *b.load(number);
    atDeskB.lines << SupplyLine{7, QStringLiteral("ماست"), QStringLiteral("10"), QStringLiteral("150,000"), {}, {}, {}};
    b.update(atDeskB, atDeskB.loaded);

    SupplyContract older = openedByA;
    older.description = QStringLiteral("تحويل درب شركت");
    EXPECT_EQ(refusal([&] { a.update(older, openedByA.loaded); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(refusal([&] { a.remove(number, openedByA.loaded); }), db::texts::kChangedElsewhere);
    // An ASSERT, because the next check indexes the second line and would read past the end of a
    // shorter list.
    ASSERT_EQ(a.lines(number).size(), 2);
    EXPECT_EQ(a.lines(number)[1].price, QStringLiteral("150,000"));
    // The refused update carried a new description. Finding it still empty shows that the refusal
    // left the header unwritten as well as the lines.
    EXPECT_EQ(a.load(number)->description, QString());

    // Opened again, A's save keeps both lines; B's screen is the older one now.
    auto again = *a.load(number);
    again.description = older.description;
    // update returns the loaded value of the state it has just stored. Keeping it lets the remove
    // further down succeed without loading the contract again.
    again.loaded = a.update(again, again.loaded);
    EXPECT_EQ(a.lines(number).size(), 2);
    EXPECT_EQ(a.load(number)->description, older.description);
    // atDeskB.loaded was taken before B's own save and was not replaced by that call's result, so
    // it is older than both B's save and A's later one.
    EXPECT_EQ(refusal([&] { b.update(atDeskB, atDeskB.loaded); }), db::texts::kChangedElsewhere);
    a.remove(number, again.loaded);
    EXPECT_FALSE(a.load(number));
}

// B changes just the count inside the one existing line, from 10 to 40, and touches no header
// field. That alone must make A's loaded value too old, even though the number of lines stays the
// same.
TEST_F(OlderScreenTest, AReservationSavedFromAnOlderScreenKeepsAnotherDesksLines)
{
    const ReservationService a(session), b(atB);
    Reservation r;
    r.date = QStringLiteral("1403/02/10");
    r.shift = QStringLiteral("نهار");
    r.name = QStringLiteral("سالن همايش");
    r.lines = {{5, QStringLiteral("چلو كباب"), 10, {}}};
    a.insert(r, r.date);
    const qint64 number = r.number;
    const auto openedByA = *a.load(number);

    auto atDeskB = *b.load(number);
    atDeskB.lines[0].count = 40;
    b.update(atDeskB, atDeskB.loaded, atDeskB.date);

    Reservation older = openedByA;
    older.description = QStringLiteral("ساعت دوازده");
    EXPECT_EQ(refusal([&] { a.update(older, openedByA.loaded, older.date); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(refusal([&] { a.remove(number, openedByA.loaded); }), db::texts::kChangedElsewhere);
    ASSERT_EQ(a.lines(number).size(), 1);
    EXPECT_EQ(a.lines(number)[0].count, 40);

    auto again = *a.load(number);
    again.description = older.description;
    // The reloaded record already carries B's count of 40, so saving it with A's description keeps
    // both changes.
    a.update(again, again.loaded, again.date);
    EXPECT_EQ(a.lines(number)[0].count, 40);
    EXPECT_EQ(a.load(number)->description, older.description);
}

// The two desks change different fields: B the price and the lines, A the hall. The save is still
// refused as a whole rather than merged field by field.
TEST_F(OlderScreenTest, APackageSavedFromAnOlderScreenKeepsAnotherDesksPriceAndLines)
{
    const HallPackages a(session), b(atB);
    HallPackage p;
    p.name = QStringLiteral("منوي طلايي");
    p.hall = QStringLiteral("تالار يك");
    p.perPersonText = QStringLiteral("1,500,000");
    p.lines = {{1, QStringLiteral("چلو كباب"), 100, {}}};
    a.insert(p);
    const qint64 id = p.id;
    const auto openedByA = *a.load(id);

    auto atDeskB = *b.load(id);
    atDeskB.perPersonText = QStringLiteral("1,650,000");
    atDeskB.lines.push_back({2, QStringLiteral("سالاد"), 50, {}});
    b.update(atDeskB, atDeskB.loaded);

    HallPackage older = openedByA;
    older.hall = QStringLiteral("تالار دو");
    EXPECT_EQ(refusal([&] { a.update(older, openedByA.loaded); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(refusal([&] { a.remove(id, openedByA.loaded); }), db::texts::kChangedElsewhere);
    const auto stored = *a.load(id);
    // The price is given with separators, 1,650,000, and comes back from the store as plain
    // digits, so the comparison uses 1650000.
    EXPECT_EQ(stored.perPersonText, QStringLiteral("1650000"));
    EXPECT_EQ(stored.lines.size(), 2);
    EXPECT_EQ(stored.hall, QStringLiteral("تالار يك"));

    HallPackage again = stored;
    again.hall = older.hall;
    a.update(again, stored.loaded);
    EXPECT_EQ(a.load(id)->hall, older.hall);
    EXPECT_EQ(a.load(id)->lines.size(), 2);
}

// A stay, its charge and its companion are each checked in turn. A charge is guarded by its own
// loaded value alone, while the companion calls take the stay's value too.
TEST_F(OlderScreenTest, AnOlderScreenDoesNotOpenAStayAnotherDeskCheckedOut)
{
    // Place 7 is the one that both the stay and the charge below refer to.
    mainDb().insert(QStringLiteral("Res_tblMahalSefaresh"), {{QStringLiteral("CodeMahal"), 7}, {QStringLiteral("MahalSefaresh"), QStringLiteral("اتاق هفت")}});
    const GuestHouseService a(session), b(atB);
    GuestStay g;
    g.code = QStringLiteral("101");
    g.name = QStringLiteral("كريمي علي");
    g.dateIn = QStringLiteral("1403/02/10");
    g.nights = QStringLiteral("2");
    g.place = QStringLiteral("7");
    g.placeName = QStringLiteral("اتاق هفت");
    g.kind = GuestHouseService::stayKinds().front();
    a.insertStay(g);
    const qint64 id = g.id;
    const auto openedByA = *a.loadStay(id);

    auto checkout = *b.loadStay(id);
    checkout.dateOut = QStringLiteral("1403/02/12");
    checkout.settled = true;
    // The checkout sets the leaving date and the settled mark together. A's copy has neither, so
    // writing it back would reopen the stay.
    b.updateStay(checkout, checkout.loaded);

    GuestStay older = openedByA;
    older.companions = QStringLiteral("2");
    EXPECT_EQ(refusal([&] { a.updateStay(older, openedByA.loaded); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(refusal([&] { a.removeStay(id, openedByA.loaded); }), db::texts::kChangedElsewhere);
    const auto stored = *a.loadStay(id);
    EXPECT_TRUE(stored.settled);
    EXPECT_EQ(stored.dateOut, QStringLiteral("1403/02/12"));

    GuestStay again = stored;
    again.companions = older.companions;
    a.updateStay(again, stored.loaded);
    EXPECT_TRUE(a.loadStay(id)->settled);
    EXPECT_EQ(a.loadStay(id)->companions, QStringLiteral("2"));

    // A charge of the stay, settled on B: A's older screen leaves it settled.
    GuestCharge charge;
    charge.code = QStringLiteral("101");
    charge.name = g.name;
    charge.date = QStringLiteral("1403/02/11");
    charge.amount = QStringLiteral("850000");
    charge.kind = GuestHouseService::chargeKinds().front();
    charge.place = QStringLiteral("7");
    a.insertCharge(charge);
    const qint64 chargeId = charge.id;
    const auto chargeAtA = *a.loadCharge(chargeId);
    auto paid = *b.loadCharge(chargeId);
    paid.settled = true;
    b.updateCharge(paid, paid.loaded);
    GuestCharge olderCharge = chargeAtA;
    olderCharge.description = QStringLiteral("مینی بار");
    EXPECT_EQ(refusal([&] { a.updateCharge(olderCharge, chargeAtA.loaded); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(refusal([&] { a.removeCharge(chargeId, chargeAtA.loaded); }), db::texts::kChangedElsewhere);
    EXPECT_TRUE(a.loadCharge(chargeId)->settled);

    // A companion corrected on B keeps B's correction.
    GuestCompanion companion{0, QStringLiteral("زهرا كريمي"), QStringLiteral("0012345678"), {}, {}, QStringLiteral("همسر"), {}};
    // Adding a companion takes the stay's current loaded value, read at the moment of the call.
    a.insertCompanion(id, a.loadStay(id)->loaded, companion);
    const qint64 companionId = companion.id;
    const auto companionAtA = *a.loadCompanion(companionId);
    auto corrected = *b.loadCompanion(companionId);
    corrected.nationalCode = QStringLiteral("0012345679");
    b.updateCompanion(id, b.loadStay(id)->loaded, corrected, corrected.loaded);
    GuestCompanion olderCompanion = companionAtA;
    olderCompanion.notes = QStringLiteral("كودك");
    // The stay's value is loaded afresh inside the call, so it is the companion's own older value
    // that brings the refusal.
    EXPECT_EQ(refusal([&] { a.updateCompanion(id, a.loadStay(id)->loaded, olderCompanion, companionAtA.loaded); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(refusal([&] { a.removeCompanion(id, a.loadStay(id)->loaded, companionId, companionAtA.loaded); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(a.loadCompanion(companionId)->nationalCode, QStringLiteral("0012345679"));
}

// A contract's service line and menu line, each chosen on A's screen before
// B corrected it: A's correction or delete is refused and B's line stays.
TEST_F(OlderScreenTest, AContractsLineCorrectedOnAnotherDeskIsNotWrittenOverFromAnOlderScreen)
{
    ContractRecord c;
    c.signDate = QStringLiteral("1403/02/01");
    c.runDate = QStringLiteral("1403/03/15");
    c.party = QStringLiteral("علي رضايي");
    c.hall = QStringLiteral("تالار يك");
    c.menu = QStringLiteral("منوي طلايي");
    c.guests = 100;
    c.menuAmount = 150000000;
    ContractService(session).insert(c);
    HallService music{0, 5, QStringLiteral("موسيقي"), 300000, false, true, true};
    ServiceCatalogue(session).insert(music);
    // The catalogue's price, raised on B, stays when A's older screen saves.
    const auto serviceAtA = *ServiceCatalogue(session).find(music.id);
    auto raised = *ServiceCatalogue(atB).find(music.id);
    raised.price = 350000;
    ServiceCatalogue(atB).update(raised, raised.loaded);
    HallService olderService = serviceAtA;
    olderService.name = QStringLiteral("موسيقي زنده");
    EXPECT_EQ(refusal([&] { ServiceCatalogue(session).update(olderService, serviceAtA.loaded); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(refusal([&] { ServiceCatalogue(session).remove(music.id, serviceAtA.loaded); }), db::texts::kChangedElsewhere);
    // B raised the price from 300000 to 350000, while A's copy with the new name still carries
    // 300000.
    EXPECT_EQ(ServiceCatalogue(session).find(music.id)->price, 350000);

    const ContractServices services(session), servicesAtB(atB);
    ContractServiceLine line;
    line.contractId = c.id;
    line.code = 5;
    line.name = music.name;
    line.count = 1;
    line.unitPrice = 300000;
    line.total = 300000;
    // insert also returns the contract as it stands after the line was added. A keeps that value
    // as what its screen would hold.
    const Stamped<ContractRecord> contractAtA = services.insert(line, ContractService(session).load(c.id)->loaded).contract;
    const auto shownAtA = *services.load(line.id);
    auto atDeskB = *servicesAtB.load(line.id);
    atDeskB.count = 3;
    atDeskB.total = 900000;
    // Three at 300000 make 900000, and the contract's services total must follow, as checked
    // below.
    servicesAtB.update(atDeskB, ContractService(atB).load(c.id)->loaded, atDeskB.loaded);
    ContractServiceLine older = shownAtA;
    older.description = QStringLiteral("گروه سنتي");
    // Both values A passes, the contract's and the line's, were taken before B's save.
    EXPECT_EQ(refusal([&] { services.update(older, contractAtA.loaded, shownAtA.loaded); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(refusal([&] { services.remove(c.id, contractAtA.loaded, line.id, shownAtA.loaded); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(services.load(line.id)->total, 900000);
    EXPECT_EQ(ContractService(session).load(c.id)->amounts.servicesTotal, 900000);

    const ContractMenuLines menuLines(session), menuLinesAtB(atB);
    MenuLine dish;
    dish.contractId = c.id;
    dish.dishCode = 3;
    dish.dishName = QStringLiteral("ماست");
    // insert returns the stored line, and its id is needed for every later call on it.
    dish = menuLines.insert(dish, ContractService(session).load(c.id)->loaded, QStringLiteral("100"), QString(), 100);
    const auto chosenAtA = *menuLines.load(dish.id);
    const auto chosenAtB = *menuLinesAtB.load(dish.id);
    menuLinesAtB.update(chosenAtB, ContractService(atB).load(c.id)->loaded, chosenAtB.loaded, QStringLiteral("120"), QString(), 100);
    // The contract's value is fresh here, unlike in the service-line case, so the line's own older
    // value decides the refusal.
    EXPECT_EQ(refusal([&] { menuLines.update(chosenAtA, ContractService(session).load(c.id)->loaded, chosenAtA.loaded, QString(), QStringLiteral("50"), 100); }),
              db::texts::kChangedElsewhere);
    EXPECT_EQ(refusal([&] { menuLines.remove(c.id, ContractService(session).load(c.id)->loaded, dish.id, chosenAtA.loaded); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(menuLines.load(dish.id)->count, 120);
    // Chosen again, A's correction goes through.
    const auto chosenAgain = *menuLines.load(dish.id);
    // With the first text empty, the count comes from the second text and the final 100, giving 50
    // in place of B's 120.
    EXPECT_EQ(menuLines.update(chosenAgain, ContractService(session).load(c.id)->loaded, chosenAgain.loaded, QString(), QStringLiteral("50"), 100).count, 50);
}

} // namespace
