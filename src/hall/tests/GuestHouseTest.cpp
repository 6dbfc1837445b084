/*
 * Runs the guest house service, its printouts and their layouts against a test database, and
 * checks both what the calls return and what the tables then hold. Each test builds valid records
 * with the fixture's helpers, spoils one value or sets up one conflict, and compares the refusal
 * text, the row count or the listed ids with the expected ones. Edits and deletes pass along the
 * version that an insert or load returned, which is how a change made elsewhere is noticed. The
 * service is built on the fixture's session, and a few tests change its user or fiscal year
 * halfway to see which stored values follow.
 */
#include "common/core/Figures.h"
#include "hall/core/GuestHouse.h"
#include "common/calendar/DateCheck.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "common/text/Literal.h"
#include "hall/core/GuestTexts.h"
#include "hall/printouts/GuestLayouts.h"
#include "hall/tests/HallTestBase.h"

#include "common/calendar/CalendarTexts.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/db/DbTexts.h"
#include "common/core/Figures.h"
#include "common/report/Engine.h"
#include "common/report/PaperCheck.h"

#include <functional>
#include <tuple>

using namespace tarvelo;
using namespace tarvelo::hall;
namespace t = tarvelo::hall::guesttexts;

namespace {

// Fixture for all the tests here. Its helpers return records that pass validation as they stand,
// so a test that alters one value knows that this value alone caused a refusal.
class GuestHouseTest : public tests::HallTest {
protected:
    // Lays down what the stays and charges refer to: guests 101 and 102, and places 7 and 9. Tests
    // that filter or sort by code, name or place count on these numbers.
    void SetUp() override
    {
        // The base comes first, because the lines below already use its main database and its year
        // registration.
        HallTest::SetUp();
        for (int year : {1402, 1404}) // the other years the stays are kept under
            registerYear(year);
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 101}, {lit(u"FirstName"), lit(u"علي")}, {lit(u"LastName"), lit(u"كريمي")}});
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 102}, {lit(u"FirstName"), lit(u"مريم")}, {lit(u"LastName"), lit(u"احمدی")}});
        for (const auto &[code, name] : {std::pair{7, "اتاق هفت"}, std::pair{9, "سوئيت نه"}})
            mainDb().insert(lit(u"Res_tblMahalSefaresh"), {{lit(u"CodeMahal"), code}, {lit(u"MahalSefaresh"), QString::fromUtf8(name)}});
    }
    // Builds a valid stay in memory and stores nothing; the id is known only after insertStay. The
    // exit date stays empty, so an unsettled stay made here keeps its place occupied from dateIn
    // on. Two such stays with the default place 7 therefore collide unless a test passes
    // shareAnyway or another place. placeName stays that of room 7 even when place is 9.
    GuestStay stay(const char *code, const char *name, const char *dateIn, const char *place = "7", bool settled = false) const
    {
        GuestStay g;
        g.code = QString::fromUtf8(code);
        g.name = QString::fromUtf8(name);
        g.dateIn = QString::fromUtf8(dateIn);
        g.nights = lit(u"2");
        g.companions = lit(u"1");
        g.place = QString::fromUtf8(place);
        g.placeName = lit(u"اتاق هفت");
        g.kind = GuestHouseService::stayKinds().front();
        g.settled = settled;
        return g;
    }
    // Builds a valid charge in memory, unsettled and for guest 101 at place 7 unless told
    // otherwise. The amount goes in as typed text, since reading it is the service's work. The
    // name does not follow the code, so a test that needs another name sets it afterwards.
    GuestCharge charge(const char *date, const char *amount, const char *code = "101", const char *place = "7", bool settled = false) const
    {
        GuestCharge c;
        c.code = QString::fromUtf8(code);
        c.name = lit(u"كريمي علي");
        c.date = QString::fromUtf8(date);
        c.amount = QString::fromUtf8(amount);
        c.description = lit(u"مینی بار");
        c.kind = GuestHouseService::chargeKinds().front();
        c.place = QString::fromUtf8(place);
        c.settled = settled;
        return c;
    }
    // The user's yes to putting a guest where another unsettled one stays.
    static bool shareAnyway(const GuestStay &) { return true; }
    // Turns a refusal into its text, so that one comparison covers success and failure: an empty
    // result means f ran to its end. Only UserRefusal is caught; a database error or another
    // exception passes through and fails the test instead of looking like a refusal.
    static QString refusalOf(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const UserRefusal &e) {
            return e.text();
        }
        return {};
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // selection.
    static QStringList names(const QVector<Stamped<GuestStay>> &list)
    {
        QStringList out;
        for (const GuestStay &g : list)
            out << g.name;
        return out;
    }
};

// A charge is keyed by a typed guest code, with no stay to lock: each write
// that changes it (a correction, a settlement, a delete) carries the version
// of the charge as workstation A's screen read it. Workstation B, on a
// connection of its own, corrected, settled or deleted it since: A's write is
// refused and B's charge stays as B left it; a delete of a charge B deleted
// finds it gone either way.
TEST_F(GuestHouseTest, EveryWriteOfAChargeCarriesTheVersionItsScreenRead)
{
    // B starts as a copy of A's session, with the same user and year, and differs only in its
    // connections. A refusal can then come only from the version, not from a difference in who is
    // working.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const GuestHouseService atA(session), atB(other);
    // Gives the row's version stamp, read straight from the table, or the word gone when the row
    // is missing. Comparing it before and after A's write shows that a refused write touched
    // nothing, and that an update did not bring a deleted row back.
    const auto stored = [&](qint64 id) {
        const auto r = mainDb().row(lit(u"SELECT * FROM Res_tblGuestHaz WHERE IdHazGuest = ?"), {id});
        return r ? db::listedVersion(*r).stamp() : QByteArray("gone");
    };
    // What B does in between. Each change gets the version B has just read, so it succeeds and
    // leaves A's version out of date.
    const struct {
        const char *atB;
        std::function<void(qint64, const db::Loaded &)> change;
    } changes[] = {
        {"corrected", [&](qint64 id, const db::Loaded &v) {
             // B edits the stored charge, not a new one, so only the amount differs from what A
             // saved.
             GuestCharge c = *atB.loadCharge(id);
             c.amount = lit(u"1,250,000");
             atB.updateCharge(c, v);
         }},
        {"settled", [&](qint64 id, const db::Loaded &v) {
             GuestCharge c = *atB.loadCharge(id);
             c.settled = true;
             atB.updateCharge(c, v);
         }},
        {"deleted", [&](qint64 id, const db::Loaded &v) { atB.removeCharge(id, v); }},
    };
    // What A then tries. The updates build the charge from A's own values and only add the id, as
    // a screen would that has not read the row again.
    const struct {
        const char *atA;
        std::function<void(qint64, const db::Loaded &)> write;
    } writes[] = {
        {"corrects", [&](qint64 id, const db::Loaded &v) {
             GuestCharge c = charge("1403/02/11", "999,999,999");
             c.id = id;
             atA.updateCharge(c, v);
         }},
        {"settles", [&](qint64 id, const db::Loaded &v) {
             GuestCharge c = charge("1403/02/11", "850,000");
             c.id = id;
             c.settled = true;
             atA.updateCharge(c, v);
         }},
        {"deletes", [&](qint64 id, const db::Loaded &v) { atA.removeCharge(id, v); }},
    };
    for (const auto &change : changes)
        for (const auto &write : writes) {
            SCOPED_TRACE(std::string("B ") + change.atB + ", then A " + write.atA);
            // All nine pairs of change and write start from an empty table, so no pair sees a row
            // left by the one before.
            mainDb().exec(lit(u"DELETE FROM Res_tblGuestHaz"));
            GuestCharge c = charge("1403/02/11", "850,000");
            // insertCharge does two things used below: it fills in c.id and returns the version of
            // the new row. That version stands for what A's screen read, and it is kept unchanged
            // while B works.
            const db::Loaded readAtA = atA.insertCharge(c);
            change.change(c.id, atB.loadCharge(c.id)->loaded);
            const QByteArray asBLeftIt = stored(c.id);
            const QString refusal = refusalOf([&] { write.write(c.id, readAtA); });
            const bool gone = std::string(change.atB) == "deleted";
            // Three outcomes are possible. If the charge still exists, A is told it was changed
            // elsewhere. If B deleted it, A's own delete passes without a message, because the
            // result A wanted is already there, while a correction or a settlement is told that
            // the charge is gone.
            EXPECT_EQ(refusal, !gone ? db::texts::kChangedElsewhere : std::string(write.atA) == "deletes" ? QString() : t::kDeletedMeanwhile);
            EXPECT_EQ(stored(c.id), asBLeftIt);
            // Read again, A's write goes through.
            if (!gone)
                EXPECT_EQ(refusalOf([&] { write.write(c.id, atA.loadCharge(c.id)->loaded); }), QString());
        }
}

// Validation reports one box at a time, the first in its fixed order, so that the screen can put
// the user on it. The order is visible only where two boxes are wrong at once.
TEST_F(GuestHouseTest, StaySaveRefusesEachMissingBoxInOrder)
{
    struct Case {
        std::function<void(GuestStay &)> change;
        GuestField field;
        QString text;
    };
    // The first two cases empty two boxes each: without name and entry date the name is reported,
    // without entry date and nights the entry date. Changing the order of the checks in the
    // service breaks these two first.
    const Case cases[] = {
        {[](GuestStay &g) { g.name.clear(); g.dateIn.clear(); }, GuestField::Name, t::kNameMissing},
        {[](GuestStay &g) { g.dateIn.clear(); g.nights.clear(); }, GuestField::DateIn, t::kDateInMissing},
        {[](GuestStay &g) { g.nights.clear(); }, GuestField::Nights, t::kNightsMissing},
        {[](GuestStay &g) { g.place.clear(); }, GuestField::Place, t::kPlaceMissing},
        {[](GuestStay &g) { g.kind.clear(); }, GuestField::Kind, t::kStayKindMissing},
        // What the boxes never let through.
        {[](GuestStay &g) { g.nights = lit(u"abc"); }, GuestField::Nights, t::kNotANumber},
        {[](GuestStay &g) { g.nights = lit(u"-3"); }, GuestField::Nights, t::kNotANumber},
        {[](GuestStay &g) { g.companions = lit(u"abc"); }, GuestField::Companions, t::kNotANumber},
        {[](GuestStay &g) { g.companions = lit(u"-3"); }, GuestField::Companions, t::kNotANumber},
        {[](GuestStay &g) { g.dateIn = lit(u"1403/13/45"); }, GuestField::DateIn, calendar::badDateRefusal(t::kDateIn)},
        // An exit on or after the entry, and no companions, are fine.
        {[](GuestStay &g) { g.dateOut = lit(u"1403/02/10"); g.companions.clear(); }, GuestField::None, {}},
    };
    GuestHouseService service(session);
    for (const Case &c : cases) {
        GuestStay g = stay("101", "كريمي علي", "1403/02/10");
        c.change(g);
        // validate and insertStay are both asked about the same stay and must give the same text.
        // The insert has to refuse on its own, even if a caller never validated.
        const GuestCheck check = GuestHouseService::validate(g);
        EXPECT_EQ(check.field, c.field) << c.text.toStdString();
        EXPECT_EQ(check.text, c.text);
        // Counted anew for each case, since the last one does store its stay. That insert needs no
        // sharing callback, because the refused cases before it left place 7 empty.
        const int before = count(lit(u"Res_tblGuest"));
        EXPECT_EQ(refusalOf([&] { service.insertStay(g); }), c.text);
        EXPECT_EQ(count(lit(u"Res_tblGuest")), before + (c.field == GuestField::None ? 1 : 0));
    }
}

TEST_F(GuestHouseTest, StaySaveTakesItsIdentityAndEditKeepsItsYear)
{
    GuestHouseService service(session);
    GuestStay first = stay("101", "كريمي علي", "1403/02/10");
    GuestStay second = stay("102", "احمدی مريم", "1403/02/11", "9");
    // The companions are typed with a Persian digit, and the column must hold the number 3.
    second.companions = lit(u"۳");
    // insertStay can come back without a version, when the user declines to share a place. Here
    // the two stays are at places 7 and 9, so dereferencing the result is sound.
    const db::Loaded firstAt = *service.insertStay(first);
    const db::Loaded secondAt = *service.insertStay(second);
    const qint64 a = first.id, b = second.id;
    EXPECT_NE(a, b);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtName FROM Res_tblGuest WHERE IdGuest = ?"), {b}).toString(), lit(u"احمدی مريم"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtHamrah FROM Res_tblGuest WHERE IdGuest = ?"), {b}).toDouble(), 3);

    // The service already exists at this point and must still see the new user and year. It
    // therefore has to read the session at each save, not keep values from when it was built.
    session.userName = lit(u"كاربر دوم");
    session.fiscalYear = lit(u"1404");
    first.nights = lit(u"5");
    // The edit is made by the second user in 1404: UserEdit must follow the session, while UserNew
    // and SaleMali keep what the insert wrote.
    service.updateStay(first, firstAt, shareAnyway);
    const auto row = mainDb().row(lit(u"SELECT UserNew, UserEdit, SaleMali, txtShab FROM Res_tblGuest WHERE IdGuest = ?"), {a});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(0).toString(), lit(u"مدير"));
    EXPECT_EQ(row->value(1).toString(), lit(u"كاربر دوم"));
    EXPECT_EQ(row->value(2).toInt(), 1403); // the stay stays in the year it began in
    EXPECT_EQ(row->value(3).toString(), lit(u"5"));
    EXPECT_EQ(count(lit(u"Res_tblGuest")), 2);

    // A subscription number or a place the column does not hold (letters, a
    // sixteenth digit that a double would keep as its neighbour, a place past
    // its Long) is refused naming its box, not a database error, and nothing is stored.
    const struct {
        const char *code, *place;
        QString refusal;
    } refused[] = {
        {"1O1", "7", reader::texts::badCode(t::kSubscription)},
        {"1234567890123456", "7", reader::texts::above(t::kSubscription, 999999999999999.0)},
        {"101", "2147483648", reader::texts::above(t::kPlaceOfStay, 2147483647.0)},
    };
    // The first two cases also name place 7, where the first stay is still unsettled, and no
    // callback is passed. The refusal of the number must come before any question about sharing
    // the place.
    for (const auto &c : refused) {
        GuestStay typo = stay(c.code, "كريمي علي", "1403/02/12", c.place);
        EXPECT_EQ(refusalOf([&] { service.insertStay(typo); }), c.refusal) << c.code << " " << c.place;
    }
    EXPECT_EQ(count(lit(u"Res_tblGuest")), 2);
    // An edit of a stay another workstation deleted is not reported as saved.
    service.removeStay(b, secondAt);
    // secondAt was a good version until the row was deleted. The update has to notice that no row
    // is left and say so, not pass silently after changing nothing.
    EXPECT_EQ(refusalOf([&] { service.updateStay(second, secondAt); }), t::kDeletedMeanwhile);
}

TEST_F(GuestHouseTest, DeletingAStayTakesOnlyItsOwnCompanions)
{
    GuestHouseService service(session);
    GuestStay first = stay("101", "كريمي علي", "1403/02/10");
    GuestStay second = stay("102", "احمدی مريم", "1403/02/11");
    // Both stays use the default place 7 with overlapping dates, so the inserts need the user's
    // yes.
    service.insertStay(first, shareAnyway);
    service.insertStay(second, shareAnyway);
    for (const char *name : {"زهرا", "بهرام"}) {
        // The values go by position: id, name, national code, then the birth date as the fifth and
        // the relation as the sixth. The id is 0 because the insert assigns it.
        GuestCompanion c{0, QString::fromUtf8(name), lit(u"0012345678"), {}, {}, lit(u"همسر"), {}};
        // A companion is written under its stay, so the call takes the stay's version too. It is
        // loaded again for each companion, so an earlier insert cannot leave it out of date.
        service.insertCompanion(first.id, service.loadStay(first.id)->loaded, c);
    }
    GuestCompanion other{0, lit(u"سارا"), lit(u"0098765432"), {}, {}, lit(u"دختر"), {}};
    service.insertCompanion(second.id, service.loadStay(second.id)->loaded, other);
    ASSERT_EQ(service.companions(first.id).size(), 2);

    service.removeStay(first.id, service.loadStay(first.id)->loaded);
    EXPECT_EQ(count(lit(u"Res_tblGuest")), 1);
    EXPECT_TRUE(service.companions(first.id).isEmpty());
    // A fatal check, because front() on an empty list in the next line would be undefined
    // behaviour.
    ASSERT_EQ(service.companions(second.id).size(), 1);
    EXPECT_EQ(service.companions(second.id).front().name, lit(u"سارا"));
}

TEST_F(GuestHouseTest, CompanionsAreCheckedListedByNameAndKeptAsTyped)
{
    GuestHouseService service(session);
    GuestStay g = stay("101", "كريمي علي", "1403/02/10");
    service.insertStay(g, shareAnyway);
    // Each refused case has one wrong value. The last one is accepted: a single blank counts as
    // filled in, so the required boxes are compared with empty text and not trimmed first.
    const std::pair<GuestCompanion, QString> cases[] = {
        {{0, {}, lit(u"1"), {}, {}, lit(u"همسر"), {}}, t::kNameMissing},
        {{0, lit(u"زهرا"), {}, {}, {}, lit(u"همسر"), {}}, t::kNationalCodeMissing},
        {{0, lit(u"زهرا"), lit(u"1"), {}, {}, {}, {}}, t::kRelationMissing},
        // A birth date is a real day, as every other date box takes it.
        {{0, lit(u"زهرا"), lit(u"1"), {}, lit(u"1405/13/45"), lit(u"همسر"), {}}, calendar::badDateRefusal(t::kBirthDate)},
        {{0, lit(u"زهرا"), lit(u"1"), {}, lit(u"سیزده"), lit(u"همسر"), {}}, calendar::badDateRefusal(t::kBirthDate)},
        {{0, lit(u" "), lit(u" "), {}, {}, lit(u" "), {}}, {}}, // blanks are not empty
    };
    // The loop takes copies, because insertCompanion needs a companion it can change and the table
    // is const. The lambda captures a pointer made for it, since C++17 does not let a lambda
    // capture a structured binding by name.
    for (auto [companion, text] : cases)
        EXPECT_EQ(refusalOf([&, c = &companion] { service.insertCompanion(g.id, service.loadStay(g.id)->loaded, *c); }), text);
    // Only the case with blanks was stored, so the first entry is that one. It is removed to leave
    // exactly three companions for the checks of the order below.
    const qint64 blanks = service.companions(g.id).front().id;
    service.removeCompanion(g.id, service.loadStay(g.id)->loaded, blanks, service.loadCompanion(blanks)->loaded);

    GuestCompanion b{0, lit(u"بهرام"), lit(u"ab12"), lit(u"12"), lit(u"1380/5/9"), lit(u"پسر"), lit(u"یادداشت")};
    GuestCompanion z{0, lit(u"زهرا"), lit(u"0012345678"), {}, {}, lit(u"همسر"), {}};
    GuestCompanion a{0, lit(u"آرش"), lit(u"0011111111"), {}, {}, lit(u"برادر"), {}};
    // Inserted as z, b, a, the exact reverse of the expected order by name, so a list in order of
    // insertion would fail.
    const db::Loaded zAt = service.insertCompanion(g.id, service.loadStay(g.id)->loaded, z);
    for (GuestCompanion *c : {&b, &a})
        service.insertCompanion(g.id, service.loadStay(g.id)->loaded, *c);
    const auto list = service.companions(g.id);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].name, lit(u"آرش"));
    EXPECT_EQ(list[1].name, lit(u"بهرام"));
    EXPECT_EQ(list[1].nationalCode, lit(u"ab12"));
    EXPECT_EQ(list[1].birthDate, lit(u"1380/05/09")); // stored as yyyy/mm/dd
    EXPECT_EQ(list[2].id, z.id);

    z.relation = lit(u"مادر");
    // zAt dates from before b and a were added and is still accepted: adding other companions to
    // the stay does not change the version of this one. The stay's own version is read afresh.
    service.updateCompanion(g.id, service.loadStay(g.id)->loaded, z, zAt);
    EXPECT_EQ(service.companions(g.id)[2].relation, lit(u"مادر"));
}

TEST_F(GuestHouseTest, StayListFiltersAndOrders)
{
    GuestHouseService service(session);
    // Three unsettled stays and one settled, spread over places 7 and 9 and two years, so that
    // each filter below picks out a different set.
    GuestStay a = stay("101", "كريمي علي", "1403/02/10", "7");
    GuestStay b = stay("102", "احمدی مريم", "1403/03/01", "9");
    b.kind = GuestHouseService::stayKinds()[2];
    GuestStay c = stay("101", "كريمي علي", "1403/01/05", "9", true);
    GuestStay lastYear = stay("101", "كريمي علي", "1402/12/28", "9");
    lastYear.dateOut = lit(u"1403/01/02");
    for (GuestStay *g : {&a, &b, &c})
        service.insertStay(*g, shareAnyway);
    // A stay is kept under the session's fiscal year, so the year is switched for this one insert
    // and then set back. The lists below are thus asked for in 1403 while one stay belongs to
    // 1402.
    session.fiscalYear = lit(u"1402");
    service.insertStay(lastYear, shareAnyway);
    session.fiscalYear = lit(u"1403");

    // The tests pick filter fields by position: 0 is the place, 1 the kind, 2 the name and 3 the
    // subscription number. Reordering the service's list changes what these cases ask.
    const QStringList fields = GuestHouseService::stayFilterFields();
    struct Case {
        const char *label;
        GuestListFilter filter;
        QVector<qint64> ids;
    };
    // The filter's values are, in order, settled, from, to, field, value and sort. Equal sort keys
    // are expected in the order of insertion: by name, a comes before lastYear, both being of the
    // same guest, and by place, b comes before lastYear, both at 9.
    const Case cases[] = {
        {"nothing: every unsettled stay, an earlier year's too, by entry date", {false, {}, {}, {}, {}, t::kDateIn}, {lastYear.id, a.id, b.id}},
        {"settled: the year's", {true, {}, {}, {}, {}, t::kDateIn}, {c.id}},
        {"range, both ends included", {false, lit(u"1403/02/10"), lit(u"1403/03/01"), {}, {}, t::kDateIn}, {a.id, b.id}},
        {"range reversed lists none", {false, lit(u"1403/03/01"), lit(u"1403/02/10"), {}, {}, t::kDateIn}, {}},
        {"one date alone restricts nothing", {false, lit(u"1403/03/01"), {}, {}, {}, t::kDateIn}, {lastYear.id, a.id, b.id}},
        {"place as a number", {false, {}, {}, fields[0], lit(u"9"), t::kDateIn}, {lastYear.id, b.id}},
        {"kind contains", {false, {}, {}, fields[1], lit(u"ويژه"), t::kDateIn}, {b.id}},
        {"name contains, first name too, ي/ی and ك/ک alike", {false, {}, {}, fields[2], lit(u"کریمی"), t::kDateIn}, {lastYear.id, a.id}},
        {"name contains a wildcard taken literally", {false, {}, {}, fields[2], lit(u"%"), t::kDateIn}, {}},
        {"subscription number", {false, {}, {}, fields[3], lit(u"102"), t::kDateIn}, {b.id}},
        {"value without a field restricts nothing", {false, {}, {}, {}, lit(u"102"), t::kDateIn}, {lastYear.id, a.id, b.id}},
        {"order by name", {false, {}, {}, {}, {}, t::kLastName}, {b.id, a.id, lastYear.id}},
        {"order by place", {false, {}, {}, {}, {}, t::kPlaceOfStay}, {a.id, b.id, lastYear.id}},
    };
    for (const Case &k : cases) {
        QVector<qint64> ids;
        for (const GuestStay &g : service.stays(k.filter))
            ids << g.id;
        EXPECT_EQ(ids, k.ids) << k.label;
    }
    // A code filter that is not a number is a message, not a database error.
    for (const QString &field : {fields[0], fields[3]})
        EXPECT_EQ(refusalOf([&] { service.stays({false, {}, {}, field, lit(u"abc"), {}}); }), t::kNotANumber);
}

TEST_F(GuestHouseTest, ChargeSaveChecksYearFirstAndReadsAmountsWhole)
{
    GuestHouseService service(session);
    struct Case {
        GuestCharge charge;
        GuestField field;
        QString text;
    };
    GuestCharge noCode = charge("1403/02/10", "1000");
    noCode.code.clear();
    // With both code and date empty the code must be reported, which fixes the order of these two
    // checks.
    GuestCharge noDateNoCode = charge("", "1000");
    noDateNoCode.code.clear();
    // The first case has a date in 1402 and no amount either, and the year is what gets reported.
    // An empty date is not taken for a wrong year; it has its own message.
    const Case cases[] = {
        {charge("1402/05/01", ""), GuestField::Date, t::kChargeYearMismatch},
        {noCode, GuestField::Code, t::kChargeCodeMissing},
        {noDateNoCode, GuestField::Code, t::kChargeCodeMissing},
        {charge("", "1000"), GuestField::Date, t::kChargeDateMissing},
        {charge("1403/02/10", ""), GuestField::Amount, t::kChargeAmountMissing},
        {charge("1403/02/10", "1000", "101", ""), GuestField::Place, t::kPlaceMissing},
    };
    for (const Case &c : cases) {
        // A charge is validated through the service object, unlike a stay, because its date is
        // compared with the session's fiscal year.
        const GuestCheck check = service.validate(c.charge);
        EXPECT_EQ(check.field, c.field) << c.text.toStdString();
        EXPECT_EQ(check.text, c.text);
    }
    EXPECT_EQ(count(lit(u"Res_tblGuestHaz")), 0);

    // Commas and dots are both taken as separators of thousands, and Persian digits as digits:
    // 1.500.000 is one and a half million. A dot that does not group thousands, as in 1500.5
    // further down, is refused and not rounded.
    const std::pair<const char *, double> amounts[] = {{"1,500,000", 1500000}, {"۲۵۰۰", 2500}, {"1.500.000", 1500000}};
    for (const auto &[typed, stored] : amounts) {
        GuestCharge c = charge("1403/02/10", typed);
        c.kind.clear(); // kind and description may stay empty
        c.description.clear();
        service.insertCharge(c);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtHCur FROM Res_tblGuestHaz WHERE IdHazGuest = ?"), {c.id}).toDouble(), stored) << typed;
    }
    // What is no amount, or no date, is refused by the service, not stored as 0.
    const std::tuple<const char *, const char *, GuestField, QString> bad[] = {
        {"1403/02/10", "abc", GuestField::Amount, t::kChargeAmountWrong},
        {"1403/02/10", "-500000", GuestField::Amount, t::kChargeAmountWrong},
        {"1403/02/10", "0", GuestField::Amount, t::kChargeAmountWrong},
        {"1403/02/10", "12ab", GuestField::Amount, t::kChargeAmountWrong},
        {"1403/02/10", "0.5", GuestField::Amount, t::kChargeAmountWrong}, // no half rial
        {"1403/02/10", "1500.5", GuestField::Amount, t::kChargeAmountWrong},
        {"1403/13/01", "1000", GuestField::Date, calendar::badDateRefusal(t::kChargeDate)},
    };
    for (const auto &[date, amount, field, text] : bad) {
        GuestCharge c = charge(date, amount);
        EXPECT_EQ(service.validate(c).field, field) << amount;
        EXPECT_EQ(refusalOf([&] { service.insertCharge(c); }), text) << amount;
    }
    // The three good amounts above are the only rows; none of the refused ones got in.
    EXPECT_EQ(count(lit(u"Res_tblGuestHaz")), 3);
}

// A barcode read into a guest's charge was stored as 6,260,100,012,345
// rials: a charge takes at most the largest charge of a guest (a long
// stay's passes a billion rials), and a stay's nights and
// companions at most the largest hall count, each refused naming its box.
TEST_F(GuestHouseTest, AChargeAndAStaysCountsTakeAtMostTheirLargest)
{
    GuestHouseService service(session);
    // The local charge hides the fixture's method of that name, which is why the loop below calls
    // it through this.
    const double charge = figures::largest(figures::Kind::HallCharge), guests = figures::largest(figures::Kind::HallQuantity);
    // The limit is tried from both sides: 99,999,999,999 is stored, and 100,000,000,000, one more,
    // is refused.
    const struct {
        const char *amount;
        QString refusal; // empty: stored
    } amounts[] = {{"100000000000", reader::texts::above(t::kChargeAmount, charge)},
                   {"6260100012345", reader::texts::above(t::kChargeAmount, charge)},
                   {"1000000000", {}},
                   {"99999999999", {}}};
    for (const auto &a : amounts) {
        SCOPED_TRACE(a.amount);
        GuestCharge c = this->charge("1403/02/10", a.amount);
        EXPECT_EQ(service.validate(c).text, a.refusal);
        EXPECT_EQ(refusalOf([&] { service.insertCharge(c); }), a.refusal);
    }
    // Checked in the column itself as well, so an amount that grew on its way to the table would
    // also be found.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGuestHaz WHERE txtHCur > ?"), {charge}).toInt(), 0);
    EXPECT_EQ(count(lit(u"Res_tblGuestHaz")), 2);

    // Here too the edge is tried closely: 99999 passes for nights and companions alike, and 100000
    // nights are refused.
    const struct {
        const char *nights, *companions;
        GuestField field;
        QString refusal;
    } stays[] = {{"100000", "1", GuestField::Nights, reader::texts::above(t::kNights, guests)},
                 {"6260100012345", "1", GuestField::Nights, reader::texts::above(t::kNights, guests)},
                 {"2", "6260100012345", GuestField::Companions, reader::texts::above(t::kCompanionCount, guests)},
                 {"99999", "99999", GuestField::None, {}}};
    for (const auto &c : stays) {
        SCOPED_TRACE(std::string(c.nights) + " " + c.companions);
        GuestStay g = stay("101", "كريمي علي", "1403/02/10");
        g.nights = QString::fromLatin1(c.nights);
        g.companions = QString::fromLatin1(c.companions);
        const GuestCheck check = GuestHouseService::validate(g);
        EXPECT_EQ(check.field, c.field);
        EXPECT_EQ(check.text, c.refusal);
        // shareAnyway rules out a refusal over the place, so the text compared can only come from
        // the counts. Only the last case is stored.
        EXPECT_EQ(refusalOf([&] { service.insertStay(g, shareAnyway); }), c.refusal);
    }
    EXPECT_EQ(count(lit(u"Res_tblGuest")), 1);
}

TEST_F(GuestHouseTest, StayDatesAreRealAndAPlaceIsSharedOnlyWhenTheUserSaysSo)
{
    GuestHouseService service(session);
    const std::tuple<const char *, const char *, GuestField, QString> bad[] = {
        {"abcd", "", GuestField::DateIn, calendar::badDateRefusal(t::kDateIn)},
        {"1403/02/10", "1403/02/40", GuestField::DateOut, calendar::badDateRefusal(t::kDateOut)},
        {"1403/02/10", "1403/02/01", GuestField::DateOut, t::kExitBeforeEntry},
    };
    for (const auto &[in, out, field, text] : bad) {
        GuestStay g = stay("101", "كريمي علي", in);
        // An empty exit date is valid and means that the guest has not left; a given one must be a
        // real day and not before the entry.
        g.dateOut = QString::fromUtf8(out);
        EXPECT_EQ(GuestHouseService::validate(g).field, field) << in << " " << out;
        EXPECT_EQ(refusalOf([&] { service.insertStay(g); }), text) << in << " " << out;
    }
    EXPECT_EQ(count(lit(u"Res_tblGuest")), 0);

    GuestStay first = stay("101", "كريمي علي", "1403/2/10"); // stored in its normal form
    service.insertStay(first);
    // insertStay writes the normal form back into the caller's stay, so the screen and the later
    // comparisons see the same text as the table. Dates compared as text are in order only when
    // month and day have two digits: 1403/2/10 would sort after 1403/12/01.
    EXPECT_EQ(first.dateIn, lit(u"1403/02/10"));
    QVector<qint64> asked;
    GuestStay second = stay("102", "احمدی مريم", "1403/02/12");
    // A no from the callback is the user's own decision, so insertStay returns empty and throws
    // nothing. The callback gets the stay already there, whose id is recorded.
    EXPECT_FALSE(service.insertStay(second, [&](const GuestStay &other) { asked << other.id; return false; }));
    EXPECT_EQ(asked, QVector<qint64>{first.id});
    // Without a callback nobody can be asked, so the same conflict becomes a refusal that names
    // the guest and the entry date.
    EXPECT_EQ(refusalOf([&] { service.insertStay(second); }), t::kPlaceTakenStart + first.name + t::kPlaceTakenFrom + lit(u"1403/02/10") +
                                                               t::kPlaceTakenRefused);
    EXPECT_EQ(count(lit(u"Res_tblGuest")), 1);
    EXPECT_TRUE(service.insertStay(second, [&](const GuestStay &other) { asked << other.id; return true; }));
    // Leaving on the day the other arrives, another place, or a settled stay asks nothing.
    GuestStay before = stay("102", "احمدی مريم", "1403/02/01");
    before.dateOut = lit(u"1403/02/10");
    GuestStay elsewhere = stay("101", "كريمي علي", "1403/02/12", "9");
    GuestStay done = stay("101", "كريمي علي", "1403/02/11", "7", true);
    for (GuestStay *g : {&before, &elsewhere, &done})
        service.insertStay(*g, [&](const GuestStay &other) { asked << other.id; return true; });
    // The two entries are the no and the yes given for the second stay. The three stays after it
    // added none, though each got a callback that would have recorded the question.
    EXPECT_EQ(asked.size(), 2);

    // A guest who came before the year's turn stays listed, and is checked out in the new year.
    GuestStay overYearEnd = stay("101", "كريمي علي", "1403/12/28", "9");
    overYearEnd.dateOut.clear();
    // elsewhere is still open at place 9 and would block the next insert, which passes no
    // callback. Settling it frees the place.
    elsewhere.settled = true;
    service.updateStay(elsewhere, service.loadStay(elsewhere.id)->loaded);
    const db::Loaded overYearEndAt = *service.insertStay(overYearEnd);
    session.fiscalYear = lit(u"1404");
    QVector<qint64> open;
    // The filter names no year and the session is now in 1404, yet the open stay of 1403 must be
    // listed, or nobody could check the guest out.
    for (const GuestStay &g : service.stays({false, {}, {}, {}, {}, t::kDateIn}))
        open << g.id;
    EXPECT_TRUE(open.contains(overYearEnd.id));
    overYearEnd.dateOut = lit(u"1404/01/03");
    overYearEnd.settled = true;
    service.updateStay(overYearEnd, overYearEndAt);
    // Checking out in 1404 must not move the stay to that year.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT SaleMali FROM Res_tblGuest WHERE IdGuest = ?"), {overYearEnd.id}).toInt(), 1403);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT chkTasviyeh FROM Res_tblGuest WHERE IdGuest = ?"), {overYearEnd.id}).toInt(), 1);
}

TEST_F(GuestHouseTest, ChargeListFiltersAndOrders)
{
    GuestHouseService service(session);
    // By date the order is b, c, a, and c is settled, so a list of unsettled charges shows only a
    // and b. Date and insertion give those two opposite orders.
    GuestCharge a = charge("1403/02/10", "5000", "101", "7");
    GuestCharge b = charge("1403/02/01", "9000", "102", "9");
    b.name = lit(u"احمدی مريم");
    b.kind = GuestHouseService::chargeKinds()[1];
    GuestCharge c = charge("1403/02/05", "100", "101", "7", true);
    for (GuestCharge *x : {&a, &b, &c})
        service.insertCharge(*x);
    const QStringList fields = GuestHouseService::chargeFilterFields();
    const QStringList sorts = GuestHouseService::chargeSorts();
    struct Case {
        GuestListFilter filter;
        QVector<qint64> ids;
    };
    // Three edges are covered here. A quote in the name filter finds nothing and does not break
    // the query. An unknown sort is not refused and lists a before b. The flag in the last
    // position is tried with no sort given and lists b before a.
    const Case cases[] = {
        {{false, {}, {}, {}, {}, sorts[0]}, {b.id, a.id}},
        {{false, {}, {}, {}, {}, sorts[1]}, {a.id, b.id}},
        {{true, {}, {}, {}, {}, sorts[0]}, {c.id}},
        {{false, lit(u"1403/02/02"), lit(u"1403/02/10"), {}, {}, sorts[0]}, {a.id}},
        {{false, {}, {}, fields[1], lit(u"خسارت"), sorts[0]}, {b.id}},
        {{false, {}, {}, fields[2], lit(u"o'"), sorts[0]}, {}},
        {{false, {}, {}, fields[3], lit(u"101"), sorts[0]}, {a.id}},
        {{false, {}, {}, fields[0], lit(u"9"), sorts[0]}, {b.id}},
        {{false, {}, {}, {}, {}, lit(u"چیز دیگر")}, {a.id, b.id}},
        {{false, {}, {}, {}, {}, {}, true}, {b.id, a.id}},
    };
    for (const Case &k : cases) {
        QVector<qint64> ids;
        for (const GuestCharge &g : service.charges(k.filter))
            ids << g.id;
        EXPECT_EQ(ids, k.ids) << k.filter.field.toStdString() << " " << k.filter.sort.toStdString();
    }
    EXPECT_EQ(refusalOf([&] { service.charges({false, {}, {}, fields[3], lit(u"x1"), {}}); }), t::kNotANumber);
}

TEST_F(GuestHouseTest, ReportSelectsAndSortsByTheBoxes)
{
    GuestHouseService service(session);
    // a and b share an entry date but not a place, so the second sort key decides between them: b
    // at 7 comes before a at 9.
    GuestStay a = stay("101", "كريمي علي", "1403/02/10", "9");
    GuestStay b = stay("102", "احمدی مريم", "1403/02/10", "7", true);
    // 1403 is a leap year, so 30 Esfand is a real day, and it is also the upper end of the range
    // used below.
    GuestStay c = stay("101", "كريمي علي", "1403/12/30", "7");
    // Entered in the 1403 session with a date in 1402, which a stay may have and a charge may not.
    // The ranges over 1403 must leave it out, so the report selects by entry date and not by the
    // fiscal year the stay was saved in.
    GuestStay old = stay("101", "كريمي علي", "1402/06/01", "7");
    for (GuestStay *g : {&a, &b, &c, &old})
        service.insertStay(*g, shareAnyway);
    const QStringList sorts = GuestHouseService::reportSorts();
    using S = GuestReportFilter::Settled;
    struct Case {
        const char *label;
        GuestReportFilter filter;
        QVector<qint64> ids;
    };
    // The first value chooses between stays (false) and charges (true). Then come from, to, code,
    // name, place, kind, the settled choice and the sort. A range with only one end restricts
    // nothing, so the stay of 1402 comes back in the last case.
    const Case cases[] = {
        {"year by date then place", {false, lit(u"1403/01/01"), lit(u"1403/12/30"), {}, {}, {}, {}, S::All, sorts[0]}, {b.id, a.id, c.id}},
        {"unsettled", {false, lit(u"1403/01/01"), lit(u"1403/12/30"), {}, {}, {}, {}, S::Unsettled, sorts[0]}, {a.id, c.id}},
        {"settled", {false, lit(u"1403/01/01"), lit(u"1403/12/30"), {}, {}, {}, {}, S::Settled, sorts[0]}, {b.id}},
        {"settled first", {false, lit(u"1403/01/01"), lit(u"1403/12/30"), {}, {}, {}, {}, S::All, sorts[4]}, {b.id, a.id, c.id}},
        {"unsettled first", {false, lit(u"1403/01/01"), lit(u"1403/12/30"), {}, {}, {}, {}, S::All, sorts[5]}, {a.id, c.id, b.id}},
        {"code and place", {false, lit(u"1403/01/01"), lit(u"1403/12/30"), lit(u"101"), {}, lit(u"7"), {}, S::All, sorts[0]}, {c.id}},
        {"kind", {false, lit(u"1403/01/01"), lit(u"1403/12/30"), {}, {}, {}, lit(u"كاركنان"), S::All, sorts[0]}, {}},
        {"no complete range: every year", {false, lit(u"1403/01/01"), {}, {}, {}, {}, {}, S::All, sorts[0]}, {old.id, b.id, a.id, c.id}},
    };
    for (const Case &k : cases) {
        QVector<qint64> ids;
        for (const QSqlRecord &r : service.report(k.filter))
            ids << r.value(lit(u"IdGuest")).toLongLong();
        EXPECT_EQ(ids, k.ids) << k.label;
    }
    EXPECT_EQ(refusalOf([&] { service.report({false, {}, {}, lit(u"۱۰۱x"), {}, lit(u"z"), {}, S::All, {}}); }), t::kNotANumber);
}

TEST_F(GuestHouseTest, PrintoutsPrintTheTabRowsWithTheirHeaderAndTotal)
{
    GuestHouseService service(session);
    session.restaurantName = lit(u"رستوران نمونه");
    GuestCharge a = charge("1403/02/10", "1,500,000", "101", "7");
    GuestCharge b = charge("1403/02/01", "250000", "101", "9", true);
    // Belongs to guest 102, so it must be missing from the rows and from the total of a report on
    // 101.
    GuestCharge other = charge("1403/02/03", "999", "102", "9");
    for (GuestCharge *x : {&a, &b, &other})
        service.insertCharge(*x);
    GuestReportFilter f{true, lit(u"1403/01/01"), lit(u"1403/12/30"), lit(u"101"), lit(u"كريمي علي"), {}, {}, GuestReportFilter::Settled::All,
                        GuestHouseService::reportSorts()[0]};
    // The filter goes through toValue and fromValue on its way to the layout, so a field lost in
    // that conversion would show up in the printed header or rows.
    GuestReportLayout charges(session, GuestReportFilter::fromValue(f.toValue()));
    const report::Document doc = report::run(charges);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(lit(u"txtCode")), (QStringList{lit(u"1"), lit(u"2")}));
    // The charge of 1403/02/01 was inserted second and must print first.
    EXPECT_EQ(doc.texts(lit(u"Field2")), (QStringList{lit(u"1403/02/01"), lit(u"1403/02/10")}));
    EXPECT_EQ(doc.texts(lit(u"txtCur")), (QStringList{lit(u"250,000"), lit(u"1,500,000")}));
    // 250,000 and 1,500,000 make 1,750,000; the 999 of the other guest would show here at once.
    EXPECT_EQ(doc.texts(lit(u"txtSum")), QStringList{lit(u"1,750,000")});
    // value(0) gives an empty string when the field was not printed, so a missing header fails the
    // comparison and does not end the test run.
    EXPECT_EQ(doc.texts(lit(u"lblCodeM")).value(0), lit(u"101"));
    EXPECT_EQ(doc.texts(lit(u"lblNameM")).value(0), lit(u"كريمي علي"));
    EXPECT_EQ(doc.texts(lit(u"chkAll")).value(0), GuestReportLayout::checkMark(true, t::kAllBox));
    EXPECT_EQ(doc.texts(lit(u"chkNoT")).value(0), GuestReportLayout::checkMark(false, t::kUnsettledOnes));
    EXPECT_EQ(doc.texts(lit(u"lblSort")).value(0), GuestHouseService::reportSorts()[0]);
    // Read as paper: the name's descenders inside its box, the lines adding up to the total.
    report::PaperRules rules;
    rules.sums = {{lit(u"txtSum"), {lit(u"txtCur")}}};
    for (const QString &fault : report::readPaper(doc, rules))
        ADD_FAILURE() << fault.toStdString();

    GuestStay g1 = stay("101", "كريمي علي", "1403/02/10");
    GuestStay g2 = stay("102", "احمدی مريم", "1403/02/11", "9", true);
    service.insertStay(g1, shareAnyway);
    service.insertStay(g2, shareAnyway);
    // With Unsettled chosen only the first of the two stays may print, although the sort also
    // knows settled ones.
    GuestReportFilter sf{false, {}, {}, {}, {}, {}, {}, GuestReportFilter::Settled::Unsettled, GuestHouseService::reportSorts()[5]};
    GuestReportLayout stays(session, sf);
    const report::Document sd = report::run(stays);
    tarvelo::fixture::expectReadsOnPaper(sd);
    EXPECT_EQ(sd.texts(lit(u"txtKharid")), QStringList{lit(u"كريمي علي")});
    EXPECT_EQ(sd.texts(lit(u"Field4")), QStringList{t::kUnsettled}); // the status column says what the stay is
    GuestReportFilter every = sf;
    every.settled = GuestReportFilter::Settled::All;
    GuestReportLayout all(session, every);
    // The same filter widened to all stays: the sort now matters and puts the unsettled one first.
    EXPECT_EQ(report::run(all).texts(lit(u"Field4")), (QStringList{t::kUnsettled, t::kSettled}));
    EXPECT_EQ(sd.texts(lit(u"txtCode")), QStringList{lit(u"1")});
    EXPECT_EQ(sd.texts(lit(u"chkNoT")).value(0), GuestReportLayout::checkMark(true, t::kUnsettledOnes));
    EXPECT_EQ(sd.texts(lit(u"chkAll")).value(0), GuestReportLayout::checkMark(false, t::kAllBox));
    // Without a range the date in the header stays blank.
    EXPECT_EQ(sd.texts(lit(u"txtDateAz")).value(0), QString());
    for (const QString &fault : report::readPaper(sd))
        ADD_FAILURE() << fault.toStdString();
}

// The charges' printout with every charge as long as a guest's charge gets,
// and their total: each whole and apart.
TEST_F(GuestHouseTest, TheChargesPrintoutHoldsTheLongestChargesWhole)
{
    GuestHouseService service(session);
    const QString longest = figures::longestText(figures::Kind::HallCharge);
    for (const char *date : {"1403/02/01", "1403/02/02", "1403/02/03"}) {
        // The bytes from toUtf8 live until the end of this statement, which is enough because
        // charge() copies them into a QString before it returns.
        GuestCharge c = charge(date, longest.toUtf8().constData(), "101", "7");
        service.insertCharge(c);
    }
    // Every text as long as its column takes, the guest's code as high as a code runs.
    const QString table = lit(u"Res_tblGuestHaz"), name = fixture::longestWords(table, lit(u"txtHName"));
    // Written straight to the table, after the charges went in through the service, so all three
    // rows carry texts at the full width of their columns.
    fixture::wordsAtTheirLongest(mainDb(), table, {lit(u"txtHDesc"), lit(u"cmbHType"), lit(u"txtHCodeMahal"), lit(u"UserNew"), lit(u"UserEdit")});
    const qint64 code = fields::longestNumber(fields::Kind::Code);
    // There is no WHERE, so all three rows get the same name and code, and the report on this one
    // guest finds them together.
    mainDb().exec(lit(u"UPDATE Res_tblGuestHaz SET txtHName = ?, txtHCode = ?"), {name, code});
    session.restaurantName = fields::longestWords(255);
    // Code and name must be the values just written. With 101 the report would find no rows, and
    // nothing would be measured.
    GuestReportFilter f{true, lit(u"1403/01/01"), lit(u"1403/12/30"), QString::number(code), name, {}, {}, GuestReportFilter::Settled::All,
                        GuestHouseService::reportSorts()[0]};
    GuestReportLayout charges(session, f);
    report::Document doc = report::run(charges);
    // Three rows would only be numbered 1 to 3, so the row number is tried separately at the
    // longest it can be.
    fixture::numberedAtTheLongest(doc, lit(u"txtCode"), fields::longestText(fields::Kind::YearRow));
    tarvelo::fixture::expectFiguresWholeOnPaper(doc);
    EXPECT_EQ(doc.texts(lit(u"txtCur")), (QStringList{longest, longest, longest}));
}

TEST_F(GuestHouseTest, NameOrdersFollowThePersianAlphabet)
{
    GuestHouseService service(session);
    // Inserted in the reverse of the expected order. Sorting by code point would fail too: پ is
    // U+067E and would land after ت, which is U+062A.
    for (const char *name : {"تينا", "پرويز", "بهرام"}) {
        GuestStay g = stay("101", name, "1403/02/10");
        // All three stay at place 7 from the same day, so sharing has to be allowed.
        service.insertStay(g, shareAnyway);
        GuestCharge c = charge("1403/02/10", "1000");
        c.name = QString::fromUtf8(name);
        service.insertCharge(c);
    }
    const QStringList expected{lit(u"بهرام"), lit(u"پرويز"), lit(u"تينا")}; // پ comes between ب and ت
    EXPECT_EQ(names(service.stays({false, {}, {}, {}, {}, t::kLastName})), expected);
    // No sort is named here, but the flag in the last position is set, and the names must come in
    // the same order.
    EXPECT_EQ(names(service.stays({false, {}, {}, {}, {}, {}, true})), expected);
    QStringList charged;
    for (const GuestCharge &c : service.charges({false, {}, {}, {}, {}, t::kLastName}))
        charged << c.name;
    EXPECT_EQ(charged, expected);
    QStringList reported;
    // The report is asked for charges, so the name is read from the column of the charge table.
    for (const QSqlRecord &r : service.report({true, {}, {}, {}, {}, {}, {}, GuestReportFilter::Settled::All, t::kLastName}))
        reported << r.value(lit(u"txtHName")).toString();
    EXPECT_EQ(reported, expected);
}

} // namespace
