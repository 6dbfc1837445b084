/*
 * Exercises PartyService from saving to deletion on a test database. A PartyEntry carries the
 * party together with its credit limits as typed text; add() checks it, writes Res_Company and,
 * when its second argument is true, also gives the party the next floating code in AccCodeJoze.
 * Updates and deletes take the stamp of the stored row, which the tests fetch just before the
 * call. Access is read from the session, so raising or lowering the level there changes what the
 * next call allows.
 */
#include "accounting/parties/PartyService.h"
#include "accounting/parties/PartyTexts.h"
#include "accounting/tests/ChartFixture.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/db/WholeNumbers.h"

using namespace tarvelo;
using namespace tarvelo::accounting::parties;

namespace {

class PartyServiceTest : public accounting::fixtures::ChartFixture {
protected:
    // Sets the person flag, which decides that the last name is required and not the company name.
    static PartyEntry person(const QString &first, const QString &last, bool inactive = false)
    {
        PartyEntry e;
        e.party.person = true;
        e.party.firstName = first;
        e.party.lastName = last;
        e.party.inactive = inactive;
        return e;
    }
    // Leaves the person flag alone and fills the two fields whose columns are easy to confuse. The
    // outgoing credit is typed with a thousands separator and must be stored as 12500.
    static PartyEntry institution(const QString &name)
    {
        PartyEntry e;
        e.party.companyName = name;
        e.party.latinTitle = QStringLiteral("Alpha Co");
        e.party.shortName = QStringLiteral("AC");
        e.creditOutText = QStringLiteral("12,500");
        return e;
    }
    PartyService parties() const { return PartyService(session); }
};

// The next code is the highest one in AccCodeJoze plus one, padded to six digits: 000123 gives
// 000124, and 099999 gives 100000 without growing wider. An empty table starts at 000001.
TEST_F(PartyServiceTest, FloatingCodeFollowsTheHighestAndStopsAtSixDigits)
{
    struct Case {
        const char *highest;
        const char *next;
    } cases[] = {{nullptr, "000001"}, {"000123", "000124"}, {"099999", "100000"}, {"100000", "100001"}};
    for (const Case &c : cases) {
        // Clears the codes but not the parties saved by earlier cases, so the number is shown to
        // come from the code table and not from the count of parties.
        mainDb().exec(QStringLiteral("DELETE FROM AccCodeJoze"));
        if (c.highest)
            mainDb().insert(QStringLiteral("AccCodeJoze"), {{QStringLiteral("Joze"), QString::fromLatin1(c.highest)}});
        const qint64 id = parties().add(person(QString(), QStringLiteral("رضايي")), true);
        EXPECT_EQ(parties().byId(id)->floatingCode, QString::fromLatin1(c.next)) << c.next;
        // A person without a first name: one blank, then the last name.
        EXPECT_EQ(parties().byId(id)->floatingDescription, QStringLiteral(u" رضايي"));
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeJoze WHERE Joze = ? AND DescriptionJoze = ?",
                        {QString::fromLatin1(c.next), QStringLiteral(u" رضايي")}),
                  1);
    }
    // The last six-digit code is taken, and the next would need seven digits. The save is refused
    // as a whole: no party is stored without the code it was asked to have.
    mainDb().insert(QStringLiteral("AccCodeJoze"), {{QStringLiteral("Joze"), QStringLiteral("999999")}});
    const int partiesBefore = count("SELECT COUNT(*) FROM Res_Company");
    EXPECT_EQ(refusal([&] { parties().add(institution(QStringLiteral("شركت")), true); }), db::texts::numbersFull(accounting::parties::txt::kFloatingCodes, 999999));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_Company"), partiesBefore);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeJoze WHERE LENGTH(Joze) > 6"), 0);
}

TEST_F(PartyServiceTest, FailedInsertLeavesNoFloatingCodeAndWorkstationsNeverShareOne)
{
    PartyEntry tooLong = institution(QStringLiteral("شركت"));
    tooLong.party.title = QString(60, QLatin1Char('x')); // wider than its column
    // The column width stops this one in the database, so any exception will do here; what counts
    // is that the floating code is rolled back with the party.
    EXPECT_ANY_THROW(parties().add(tooLong, true));
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeJoze"), 0);

    // A second session with its own connections plays another workstation on the same data. It
    // needs the fiscal year and the access rights too, since add() refuses a user without the
    // right level.
    Session other;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    other.fiscalYear = session.fiscalYear;
    other.access = session.access;
    const qint64 a = parties().add(institution(QStringLiteral("الف")), true);
    const qint64 b = PartyService(other).add(institution(QStringLiteral("ب")), true);
    EXPECT_EQ(parties().byId(a)->floatingCode, QStringLiteral("000001"));
    // The second workstation must see the code the first one just saved, and go on from it.
    EXPECT_EQ(parties().byId(b)->floatingCode, QStringLiteral("000002"));
    EXPECT_EQ(parties().byId(b)->floatingDescription, QStringLiteral(u"ب"));
    other.connections.closeAll();
}

TEST_F(PartyServiceTest, SaveKeepsTheStoredColumnPairingAndCredits)
{
    EXPECT_EQ(refusal([&] { parties().add(institution(QString()), false); }), accounting::parties::txt::kNoCompanyName);
    EXPECT_EQ(refusal([&] { parties().add(person(QStringLiteral("علي"), QString()), false); }), accounting::parties::txt::kNoPersonName);
    const qint64 id = parties().add(institution(QStringLiteral("شركت آلفا")), false);
    // The Latin title goes to ExclsiveName and the short name to CompanyNameE. That pairing is
    // what the stored rows use, so swapping the columns to suit their names would misread existing
    // data. The incoming credit was left empty and is stored as 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_Company WHERE ExclsiveName = 'Alpha Co' AND CompanyNameE = 'AC' AND SaghfeEtebarOut = 12500 "
                    "AND SaghfeEtebarIn = 0 AND CodeHesabdari = ''"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeJoze"), 0);
    // A credit with letters is refused by the box's name, not read as 12500.
    PartyEntry typo = institution(QStringLiteral("شركت بتا"));
    typo.creditOutText = QStringLiteral("12,500 rial");
    EXPECT_EQ(refusal([&] { parties().add(typo, false); }), reader::texts::notANumber(accounting::parties::txt::kCreditOut));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_Company"), 1);
    // An edit saved inactive leaves the lists.
    PartyEntry edit{*parties().byId(id), QStringLiteral("0"), QString()};
    // Everything else in the edit comes from the stored party, so the inactive flag is what takes
    // it off the lists and makes the lookup by id fail.
    edit.party.inactive = true;
    parties().update(id, edit, parties().stampOf(id));
    EXPECT_TRUE(parties().active(false).isEmpty());
    EXPECT_FALSE(lookupActiveParty(session, id));
    // Level 3 is not enough to change or add a party. The entry and the stamp are fine, so the
    // refusals below come from the access level.
    session.access.setLevel(kPartyFeature, 3);
    EXPECT_FALSE(refusal([&] { parties().update(id, edit, parties().stampOf(id)); }).isEmpty());
    EXPECT_FALSE(refusal([&] { parties().add(institution(QStringLiteral("x")), false); }).isEmpty());
}

// A party's credit ceilings are kept in long columns: a barcode read into
// either is refused naming its box, the column's largest taken.
TEST_F(PartyServiceTest, ACreditTakesAtMostWhatItsLongColumnHolds)
{
    namespace t = accounting::parties::txt;
    const double most = figures::largest(figures::Kind::Long);
    struct Case {
        // A pointer to member lets one loop type into either credit box.
        QString PartyEntry::*box;
        const char *typed;
        QString refusal;
    } cases[] = {{&PartyEntry::creditOutText, "6260100012345", reader::texts::above(t::kCreditOut, most)},
                 {&PartyEntry::creditInText, "2147483648", reader::texts::above(t::kCreditIn, most)},
                 {&PartyEntry::creditInText, "2147483647", {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        PartyEntry e = institution(QStringLiteral("شركت ") + QString::fromLatin1(c.typed));
        e.*c.box = QString::fromLatin1(c.typed);
        // validate() returns the refusal text without saving and add() raises the same one, so
        // both paths are held to one rule. An empty text means accepted.
        EXPECT_EQ(PartyService::validate(e), c.refusal);
        EXPECT_EQ(refusal([&] { parties().add(e, false); }), c.refusal);
    }
    // Of the three cases only 2147483647 is within the limit; one more, 2147483648, is already
    // refused.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_Company"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_Company WHERE SaghfeEtebarIn = 2147483647"), 1);
}

TEST_F(PartyServiceTest, ListsAndFiltersShowActivePartiesOnly)
{
    parties().add(person(QStringLiteral("علي"), QStringLiteral("كريمي")), false);
    parties().add(person(QStringLiteral("مينا"), QStringLiteral("احمدي")), false);
    parties().add(person(QStringLiteral("رضا"), QStringLiteral("كاظمي"), true), false);
    parties().add(institution(QStringLiteral("50%_ تخفيف")), false);
    // True asks for persons, false for institutions. Of the three persons the inactive one is
    // missing, and the order follows neither entry nor first name: Ahmadi, added second, comes
    // before Karimi.
    const auto persons = parties().active(true);
    ASSERT_EQ(persons.size(), 2);
    EXPECT_EQ(persons[0].displayName(), QStringLiteral(u"مينا احمدي"));
    // ك and ک alike; the inactive Kazemi stays out.
    const auto found = parties().filterPersons({accounting::parties::txt::kFilterColumns[5], QStringLiteral(u"ک"), accounting::parties::txt::kSortColumns[3]});
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].lastName, QStringLiteral(u"كريمي"));
    // The column must be one of the offered choices; a database column name is refused instead of
    // being used in the query.
    EXPECT_EQ(refusal([&] { parties().filterPersons({QStringLiteral("IdCompany"), QStringLiteral("1"), {}}); }), accounting::parties::txt::kNoFilterColumn);
    // Without a column and a value there is no filter, and both active persons come back sorted.
    EXPECT_EQ(parties().filterPersons({{}, {}, accounting::parties::txt::kSortColumns[3]}).size(), 2);
    EXPECT_EQ(parties().searchInstitutions(QStringLiteral("%_")).size(), 1);
    EXPECT_EQ(parties().searchInstitutions(QStringLiteral("_x")).size(), 0);
    const auto ref = lookupActiveParty(session, persons[0].id);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->name, QStringLiteral(u"مينا احمدي"));
}

// Short months and Persian digits are brought to one form, and an empty date is allowed.
// 1371/12/30 is refused because the twelfth month has a 30th day only in leap years, and 1371 is
// not one.
TEST_F(PartyServiceTest, BirthDateIsARealDateStoredInItsTenLetterForm)
{
    struct Case {
        const char16_t *typed;
        const char16_t *stored; // nullptr: refused
    } cases[] = {{u"1370/5/20", u"1370/05/20"}, {u"۱۳۷۰/۰۵/۲۰", u"1370/05/20"}, {u"1370/05/20", u"1370/05/20"},
                 {u"", u""},                    {u"1370/13/40", nullptr},        {u"abc", nullptr},
                 {u"1371/12/30", nullptr}};
    // Stays in place for all the cases, so every date is tried both on a new party and on an edit
    // of this one.
    const qint64 id = parties().add(person(QStringLiteral("علي"), QStringLiteral("رضايي")), false);
    for (const Case &c : cases) {
        PartyEntry e = person(QStringLiteral("علي"), QStringLiteral("رضايي"));
        e.party.birthDate = QString::fromUtf16(c.typed);
        const QString added = refusal([&] { parties().add(e, false); });
        const QString edited = refusal([&] { parties().update(id, e, parties().stampOf(id)); });
        if (!c.stored) {
            EXPECT_FALSE(added.isEmpty()) << e.party.birthDate.toStdString();
            EXPECT_FALSE(edited.isEmpty()) << e.party.birthDate.toStdString();
            EXPECT_NE(parties().byId(id)->birthDate, e.party.birthDate);
        } else {
            // Joining the two refusals checks in one step that neither the add nor the edit was
            // refused.
            EXPECT_EQ(added + edited, QString()) << e.party.birthDate.toStdString();
            EXPECT_EQ(parties().byId(id)->birthDate, QString::fromUtf16(c.stored));
        }
    }
    // Looks at all the rows, so a date stored in any other form by a case above would be counted
    // here.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_Company WHERE BirthDate NOT IN ('', '1370/05/20')"), 0);
}

TEST_F(PartyServiceTest, DeleteGuardsRunInsideTheDelete)
{
    const qint64 a = parties().add(institution(QStringLiteral("الف")), true);
    const qint64 b = parties().add(institution(QStringLiteral("ب")), false);
    const qint64 c = parties().add(institution(QStringLiteral("ج")), false);
    const qint64 d = parties().add(institution(QStringLiteral("د")), false);
    // Party a is used by an expense here and by a warehouse document below. The expected refusal
    // names the expense, which fixes the order of the two checks; party b has the warehouse
    // document alone.
    mainDb().insert(QStringLiteral("Res_tblHazineh"), {{QStringLiteral("CodeHazinehTaraf"), a}});
    // Two documents of one kind and year carry their own numbers.
    mainDb().insert(QStringLiteral("Res_tblAnbarSanad"), {{QStringLiteral("txtCodeAmel"), a}, {QStringLiteral("txtNumberSanad"), 1}});
    mainDb().insert(QStringLiteral("Res_tblAnbarSanad"), {{QStringLiteral("txtCodeAmel"), b}, {QStringLiteral("txtNumberSanad"), 2}});
    // Users live in the security database, so the guard for party c has to look beyond the one
    // that holds the parties.
    database(db::Role::Security).insert(QStringLiteral("UserMaster"), {{QStringLiteral("UserNameSecu"), QStringLiteral("test")},
                                                                       {QStringLiteral("R_CompanyId"), c}});
    EXPECT_EQ(refusal([&] { parties().remove(a, parties().stampOf(a)); }), accounting::parties::txt::kUsedByExpense);
    EXPECT_EQ(refusal([&] { parties().remove(b, parties().stampOf(b)); }), accounting::parties::txt::kUsedByWarehouse);
    EXPECT_EQ(refusal([&] { parties().remove(c, parties().stampOf(c)); }), accounting::parties::txt::kUsedByUser);
    // Nothing uses party d, so the access level alone decides: 4 is refused and 5 may delete.
    session.access.setLevel(kPartyFeature, 4);
    EXPECT_FALSE(refusal([&] { parties().remove(d, parties().stampOf(d)); }).isEmpty());
    session.access.setLevel(kPartyFeature, 5);
    EXPECT_EQ(refusal([&] { parties().remove(d, parties().stampOf(d)); }), QString());
    EXPECT_FALSE(parties().byId(d));
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeJoze"), 1); // the party's floating code stays
}

} // namespace
