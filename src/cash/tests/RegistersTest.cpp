/*
 * Checks the registers of cash boxes, staff and card terminals, together with the amount
 * formatting, by writing through each register and reading the result back. A recurring pattern is
 * to validate, add, then update or remove with a stamp fetched for that row just before the call.
 * Refusals arrive as UserRefusal, and several tests compare its text so that a refusal for another
 * reason does not pass. Rights are tested by changing session.access between calls. Some guards
 * depend on rows in order, courier or settings tables, which the tests insert directly.
 */
#include "cash/core/Amounts.h"
#include "cash/core/CardTerminals.h"
#include "cash/core/CashBoxes.h"
#include "cash/core/Personnel.h"
#include "cash/core/Texts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/session/AccessLevels.h"
#include "common/testing/TestDatabase.h"

#include <functional>

using namespace tarvelo;
using namespace tarvelo::cash;

namespace {

// Cases that need stored data use this fixture; the amount formatting test needs no database and
// is a plain TEST.
class RegistersTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::Security}); }

    // Stores an order with nothing but its cash box number, which is enough for the guard that
    // looks a number up on orders.
    void orderAtCashBox(qint64 number)
    {
        mainDb().insert(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("NumSandogh"), number}});
    }
};

TEST(CashAmounts, StorableAmountsAndFormats)
{
    // The whole text has to be a number, so "3.5kg" is not read as 3.5. Surrounding blanks,
    // Persian digits and group marks are accepted, and the dots in "1.500.000" count as group
    // marks. Zero, negatives, "0.5" and a number that is too large are refused although they are
    // numeric.
    struct Case {
        const char *text;
        bool storable;
    } cases[] = {{"12abc", false}, {"abc", false},      {"", false},      {"۱۲۳", true},   {"-50", false}, {"0", false},
                 {"0.5", false},   {"3.5kg", false},    {" 7 ", true},    {"12,500", true}, {"1.500.000", true},
                 {"1000000000000000", false}};
    for (const Case &c : cases)
        EXPECT_EQ(isStorableAmount(QString::fromUtf8(c.text)), c.storable) << c.text;
    // Zero is shown as an empty text, not as "0", so callers can't tell it from a missing amount
    // by the text.
    EXPECT_EQ(hashComma(0), QString());
    EXPECT_EQ(hashComma(12345678), QStringLiteral("12,345,678"));
    EXPECT_EQ(hashComma(-100000), QStringLiteral("-100,000"));
    EXPECT_EQ(plainAmount(150000), QStringLiteral("150000"));
}

TEST_F(RegistersTest, NewSecurityDatabaseHasTheMainCashBox)
{
    const auto boxes = CashBoxes(session).all();
    // This box is there before any test adds one, so the other cash box tests have to count it in.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].number, 1);
    EXPECT_EQ(boxes[0].name, txt::kDefaultSandoghName);
    EXPECT_EQ(boxes[0].dateStart, txt::kDefaultSandoghDate);
}

TEST_F(RegistersTest, CashBoxesSaveInNumberOrderAndGuardNumbersOnOrders)
{
    CashBoxes boxes(session);
    EXPECT_EQ(CashBoxes::validate({QString(), QString()}), txt::kMsgSandoghNumEmpty);
    EXPECT_EQ(CashBoxes::validate({QStringLiteral("2"), QString()}), txt::kMsgSandoghNameEmpty);
    // A number that is no number is refused in Persian, not stored as the digits it starts with.
    EXPECT_THROW(boxes.add({QStringLiteral("12abc"), QStringLiteral("صندوق 'بار'")}), UserRefusal);
    EXPECT_EQ(CashBoxes::validate({QStringLiteral("abc"), QStringLiteral("صفر")}),
              reader::texts::notANumber(txt::kLblSandoghNum));
    // Persian digits are stored as the number 12, and the quotes in the name must come back
    // unchanged, which would fail if the name were pasted into the SQL text.
    const qint64 twelve = boxes.add({QStringLiteral("۱۲"), QStringLiteral("صندوق 'بار'")});
    const qint64 zero = boxes.add({QStringLiteral("0"), QStringLiteral("صفر")});
    boxes.add({QStringLiteral("12"), QStringLiteral("صفر")}); // duplicates are allowed
    EXPECT_EQ(boxes.byId(twelve)->number, 12);
    EXPECT_EQ(boxes.byId(twelve)->name, QStringLiteral("صندوق 'بار'"));
    EXPECT_EQ(boxes.byId(zero)->number, 0);
    // Box 0 was added after box 12 and after the box numbered 1 that a new database holds. It
    // comes first only because the list is ordered by number.
    EXPECT_EQ(boxes.all().first().id, zero);
    // Two boxes now carry this name, numbers 0 and 12, and the lookup returns the one numbered 0.
    EXPECT_EQ(boxes.byName(QStringLiteral("صفر"))->id, zero);

    // An edited number must be a number.
    EXPECT_THROW(boxes.update(twelve, {QStringLiteral("12abc"), QStringLiteral("x")}, boxes.stampOf(twelve)), UserRefusal);
    CashBoxEntry edited{QStringLiteral("14"), QStringLiteral("بار"), QStringLiteral("1402/01/01"), true, QStringLiteral("000001"),
                        QStringLiteral("0002"), QStringLiteral("003"), QString(), QString()};
    // Changing 12 to 14 is allowed here because no order carries 12. The account codes are texts,
    // so their leading zeros must survive the save.
    boxes.update(twelve, edited, boxes.stampOf(twelve));
    const CashBox c = *boxes.byId(twelve);
    EXPECT_EQ(c.number, 14);
    EXPECT_TRUE(c.inactive);
    EXPECT_EQ(c.codeCol, QStringLiteral("003"));
    EXPECT_EQ(c.codeTafsili, QStringLiteral("000001"));
    for (const CashBox &a : boxes.active())
        EXPECT_NE(a.id, twelve); // inactive ones stay out of the sales filter

    orderAtCashBox(14);
    EXPECT_TRUE(boxes.numberOnOrders(14));
    edited.numberText = QStringLiteral("15");
    // An order now carries 14, so moving the box to 15 would leave that order pointing at a number
    // without a box. The same entry with 14 and a new name is accepted below, so the guard
    // concerns the number and not the edit as such.
    EXPECT_THROW(boxes.update(twelve, edited, boxes.stampOf(twelve)), UserRefusal);
    edited.numberText = QStringLiteral("14");
    edited.name = QStringLiteral("بار نو");
    boxes.update(twelve, edited, boxes.stampOf(twelve));
    EXPECT_EQ(boxes.byId(twelve)->name, QStringLiteral("بار نو"));
    EXPECT_THROW(boxes.remove(twelve, boxes.stampOf(twelve)), UserRefusal);
    // Box 0 can go because the inserted order names 14. The guard looks at the box's own number,
    // not at whether any orders exist.
    boxes.remove(zero, boxes.stampOf(zero));
    EXPECT_FALSE(boxes.byId(zero));
}

TEST_F(RegistersTest, CashBoxAndPersonnelWritesNeedTheEditLevel)
{
    session.access.setLevel(kCashBoxFeature, 3);
    session.access.setLevel(kPersonnelFeature, 3);
    // The entries are valid and are accepted unchanged further down, so the refusals at level 3
    // can come only from the level.
    EXPECT_THROW(CashBoxes(session).add({QStringLiteral("2"), QStringLiteral("x")}), UserRefusal);
    Person p{0, QStringLiteral("1"), {}, QStringLiteral("x"), {}, {}, {}, QStringLiteral("1400/01/01"), txt::kSematCourier};
    EXPECT_THROW(Personnel(session).add(p), UserRefusal);
    session.access.setLevel(kCashBoxFeature, 5);
    // 4 is the lowest level that may write here, one above the refused 3. The cash box feature
    // gets 5 to show that a higher level writes too.
    session.access.setLevel(kPersonnelFeature, 4);
    EXPECT_NO_THROW(CashBoxes(session).add({QStringLiteral("2"), QStringLiteral("x")}));
    EXPECT_NO_THROW(Personnel(session).add(p));
}

TEST_F(RegistersTest, PersonnelChecksSaveFieldsInOrder)
{
    // Empty fields are reported first, in the order code, last name, date, position; only then are
    // the values read. A single blank is not empty to that first pass, so a position of " " is
    // accepted, while a code of " " gets past it and is refused by the reader. 2147483647 is the
    // largest code taken and 2147483648 the first one refused. 1400/12/31 has the right shape but
    // names no day, as the twelfth month of the Persian calendar has at most 30.
    struct Case {
        Person p;
        QString message;
    } cases[] = {
        {{0, QString(), {}, QString(), {}, {}, {}, QString(), QString()}, txt::kMsgPerCodeEmpty},
        {{0, QStringLiteral("5"), {}, QString(), {}, {}, {}, QString(), QString()}, txt::kMsgPerLastNameEmpty},
        {{0, QStringLiteral("5"), {}, QStringLiteral("ب"), {}, {}, {}, QString(), QString()}, txt::kMsgPerDateEmpty},
        {{0, QStringLiteral("5"), {}, QStringLiteral("ب"), {}, {}, {}, QStringLiteral("1400/01/01"), QString()}, txt::kMsgPerSematEmpty},
        {{0, QStringLiteral("5"), {}, QStringLiteral("ب"), {}, {}, {}, QStringLiteral("1400/01/01"), QStringLiteral(" ")}, QString()},
        // A code or a date that the reader refuses, named as its box is.
        {{0, QStringLiteral(" "), {}, QStringLiteral(" "), {}, {}, {}, QStringLiteral(" "), QStringLiteral(" ")},
         reader::texts::empty(txt::kLblPerCode)},
        // A code, digits only: neither a letter nor a group mark ("1.500") is one.
        {{0, QStringLiteral("5x"), {}, QStringLiteral("ب"), {}, {}, {}, QStringLiteral("1400/01/01"), QStringLiteral(" ")},
         reader::texts::badCode(txt::kLblPerCode)},
        {{0, QStringLiteral("1.500"), {}, QStringLiteral("ب"), {}, {}, {}, QStringLiteral("1400/01/01"), QStringLiteral(" ")},
         reader::texts::badCode(txt::kLblPerCode)},
        // The code is what an invoice's and a trip's courier column hold, a reader's code is far above it.
        {{0, QStringLiteral("2147483647"), {}, QStringLiteral("ب"), {}, {}, {}, QStringLiteral("1400/01/01"), QStringLiteral(" ")}, QString()},
        {{0, QStringLiteral("2147483648"), {}, QStringLiteral("ب"), {}, {}, {}, QStringLiteral("1400/01/01"), QStringLiteral(" ")},
         reader::texts::above(txt::kLblPerCode, 2147483647)},
        {{0, QStringLiteral("6260100012345"), {}, QStringLiteral("ب"), {}, {}, {}, QStringLiteral("1400/01/01"), QStringLiteral(" ")},
         reader::texts::above(txt::kLblPerCode, 2147483647)},
        {{0, QStringLiteral("5"), {}, QStringLiteral("ب"), {}, {}, {}, QStringLiteral("1400/12/31"), QStringLiteral(" ")},
         calendar::badDateRefusal(txt::kLblPerDateStart.trimmed())},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Personnel::validate(c.p), c.message);
}

// A start date typed unpadded is stored as yyyy/mm/dd, so it sorts and
// compares as a date, on an add and on an edit.
TEST_F(RegistersTest, APersonsStartDateIsStoredPadded)
{
    Personnel staff(session);
    Person p;
    p.codeText = QStringLiteral("7");
    p.lastName = QStringLiteral("رضايي");
    p.dateStart = QStringLiteral("1405/9/1");
    p.position = QStringLiteral("صندوقدار");
    const qint64 id = staff.add(p);
    // Dates are compared as text. Unpadded, "1405/9/1" would sort after "1405/10/02", because "9"
    // is greater than "1".
    EXPECT_EQ(staff.byId(id)->dateStart, QStringLiteral("1405/09/01"));
    // The edit has to turn Persian digits into Latin ones as well as pad the day; otherwise the
    // stored text would not compare with other dates.
    p.dateStart = QStringLiteral("۱۴۰۵/۱۰/۲");
    staff.update(id, p, staff.stampOf(id));
    EXPECT_EQ(staff.byId(id)->dateStart, QStringLiteral("1405/10/02"));
}

TEST_F(RegistersTest, PersonnelOrderCouriersBarcodeAndDeleteGuards)
{
    Personnel staff(session);
    EXPECT_TRUE(staff.positions().contains(txt::kSematCourier));
    auto person = [](const QString &code, const QString &last, const QString &semat, const QString &tel, bool inactive = false) {
        Person p;
        p.codeText = code;
        p.lastName = last;
        p.dateStart = QStringLiteral("1400/01/01");
        p.position = semat;
        p.barcode = tel;
        p.inactive = inactive;
        return p;
    };
    // The first two are added against both name and code order, so a list in insertion order fails
    // the checks below.
    const qint64 b = staff.add(person(QStringLiteral("20"), QStringLiteral("بهرامي"), txt::kSematCourier, QStringLiteral("9001")));
    const qint64 a = staff.add(person(QStringLiteral("10"), QStringLiteral("احمدي"), txt::kSematCourier, QStringLiteral("9002")));
    staff.add(person(QStringLiteral("30"), QStringLiteral("پاكزاد"), QStringLiteral("صندوقدار"), QStringLiteral("9003")));
    staff.add(person(QStringLiteral("40"), QStringLiteral("تقوي"), txt::kSematCourier, QStringLiteral("9004"), true));
    // Code 10 now belongs to two persons, yet their cards differ: the first one's carries 9002,
    // and this one, having no barcode, carries 10. That is why the add is accepted and why
    // scanning 10 finds this person.
    staff.add(person(QStringLiteral("10"), QStringLiteral("ثابتي"), QStringLiteral("صندوقدار"), QString())); // same code accepted

    QStringList order;
    for (const Person &p : staff.all())
        order << p.lastName;
    // This is Persian alphabetical order. By plain character codes پ comes after ت and ث, so
    // پاكزاد would end up last.
    EXPECT_EQ(order, (QStringList{QStringLiteral("احمدي"), QStringLiteral("بهرامي"), QStringLiteral("پاكزاد"),
                                  QStringLiteral("تقوي"), QStringLiteral("ثابتي")}));
    const auto couriers = staff.couriers();
    // Four of the five are left after dropping none by name: the two with the cashier position and
    // the inactive courier are out, which leaves two, again in name order.
    ASSERT_EQ(couriers.size(), 2);
    EXPECT_EQ(couriers[0].id, a);
    // Every printed card is found again by what it carries: TelPer, or the
    // personnel code of a person without one.
    for (const Person &p : staff.all()) {
        const auto found = staff.byBarcode(barcodeCardCode(p));
        ASSERT_TRUE(found) << p.lastName.toStdString();
        EXPECT_EQ(found->id, p.id);
    }
    // A barcode wins over the personnel code: this person has code 20, but the card carries 9001.
    EXPECT_EQ(barcodeCardCode(*staff.byId(b)), QStringLiteral("9001"));
    EXPECT_FALSE(staff.byBarcode(QStringLiteral("20"))); // his card carries 9001
    EXPECT_EQ(staff.byBarcode(QStringLiteral("10"))->lastName, QStringLiteral("ثابتي"));
    // A scanned text that is no code finds no one, not person 10 or 1000.
    EXPECT_EQ(staff.byBarcode(QStringLiteral("۱۰"))->lastName, QStringLiteral("ثابتي"));
    for (const char *scanned : {"10abc", "10.0", "1e3", "-10", "+10"})
        EXPECT_FALSE(staff.byBarcode(QString::fromUtf8(scanned))) << scanned;
    EXPECT_EQ(staff.byLastName(QStringLiteral("بهرامي"))->codeText, QStringLiteral("20"));
    EXPECT_EQ(staff.byCode(20)->id, b);
    EXPECT_THROW(staff.add(person(QStringLiteral("x1"), QStringLiteral("خ"), txt::kSematCourier, QString())), UserRefusal);

    // Delete guards, order settings first.
    mainDb().exec(QStringLiteral("CREATE TABLE IF NOT EXISTS Res_tblPeyk (R_PerCode DOUBLE PRECISION)"));
    // A plain CREATE TABLE fails if the table exists, so it is created only when the opened
    // database lacks it.
    if (!mainDb().tableExists(QStringLiteral("Res_tblSefareshSet")))
        mainDb().exec(QStringLiteral("CREATE TABLE Res_tblSefareshSet (R_Code DOUBLE PRECISION)"));
    mainDb().exec(QStringLiteral("INSERT INTO Res_tblPeyk (R_PerCode) VALUES (20)"));
    // The guard matches the personnel code 20 stored in the courier table, not the row id.
    EXPECT_EQ(staff.removalRefusal(b), txt::kMsgPerHasPeyk);
    mainDb().exec(QStringLiteral("INSERT INTO Res_tblSefareshSet (R_Code) VALUES (20)"));
    // Both tables now hold code 20 and the settings message replaces the earlier one, which fixes
    // the order of the two checks. remove() must run the same checks itself, not rely on the
    // caller having asked.
    EXPECT_EQ(staff.removalRefusal(b), txt::kMsgPerHasSettings);
    EXPECT_THROW(staff.remove(b, staff.stampOf(b)), UserRefusal);
    EXPECT_TRUE(staff.byId(b));
    // Code 10 is in neither table, so this person can be deleted.
    staff.remove(a, staff.stampOf(a));
    EXPECT_FALSE(staff.byId(a));
}

TEST_F(RegistersTest, NoTwoPersonsCarryTheSameCard)
{
    Personnel staff(session);
    auto person = [](const QString &code, const QString &last, const QString &tel) {
        Person p;
        p.codeText = code;
        p.lastName = last;
        p.dateStart = QStringLiteral("1400/01/01");
        p.position = txt::kSematCourier;
        p.barcode = tel;
        return p;
    };
    // Her card carries her personnel code 1020.
    const qint64 a = staff.add(person(QStringLiteral("1020"), QStringLiteral("احمدي"), QString()));
    const qint64 b = staff.add(person(QStringLiteral("7"), QStringLiteral("بهرامي"), QStringLiteral("9005")));
    // A card carries the barcode or, without one, the personnel code, so a clash can cross the two
    // fields. A new person with code 9005 and no barcode would get card 9005, which the second
    // person's barcode already holds. "۱۰۲۰" clashes with 1020 because the digits are normalised
    // before comparing. The two edits show that update() applies the same rule as add().
    struct Case {
        const char *what;
        qint64 id; // 0: a new person
        Person p;
    } refused[] = {
        {"barcode equal to a card's personnel code", 0, person(QStringLiteral("8"), QStringLiteral("تقوي"), QStringLiteral("1020"))},
        {"personnel code equal to another's barcode", 0, person(QStringLiteral("9005"), QStringLiteral("تقوي"), QString())},
        {"same personnel code, neither has a barcode", 0, person(QStringLiteral("۱۰۲۰"), QStringLiteral("تقوي"), QString())},
        {"same barcode", 0, person(QStringLiteral("9"), QStringLiteral("تقوي"), QStringLiteral("9005"))},
        {"edited to another's card", b, person(QStringLiteral("7"), QStringLiteral("بهرامي"), QStringLiteral("1020"))},
        {"barcode cleared onto another's card", a, person(QStringLiteral("9005"), QStringLiteral("احمدي"), QString())},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.what);
        try {
            // Both branches of the conditional must be void, so the id returned by add() is cast
            // away. Reaching the next line means the clash was accepted; the failure is recorded
            // and the remaining cases still run.
            c.id ? staff.update(c.id, c.p, staff.stampOf(c.id)) : void(staff.add(c.p));
            ADD_FAILURE() << "accepted";
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), txt::kMsgPerCardTaken);
        }
    }
    // A refusal must leave nothing behind: no third person, and the barcode of the edited person
    // as it was.
    EXPECT_EQ(staff.all().size(), 2);
    EXPECT_EQ(staff.byId(b)->barcode, QStringLiteral("9005"));
    // Saving a person again with his own card is fine; so is a code another person's barcode does not carry.
    staff.update(b, person(QStringLiteral("7"), QStringLiteral("بهرامي"), QStringLiteral("9005")), staff.stampOf(b));
    // "01020" and 1020 are equal as numbers but are different cards, so barcodes are compared as
    // text. The loop below proves that a scan of "01020" finds this person and not the one whose
    // code is 1020.
    staff.add(person(QStringLiteral("1021"), QStringLiteral("تقوي"), QStringLiteral("01020")));
    for (const Person &p : staff.all())
        EXPECT_EQ(staff.byBarcode(barcodeCardCode(p))->id, p.id) << p.lastName.toStdString();
}

// A user who may only look at the cash side (level 3 everywhere) adds,
// renames and deletes no card terminal, whichever screen asks; the edit
// level writes.
TEST_F(RegistersTest, CardTerminalWritesNeedTheCashBoxEditLevel)
{
    // The test compares the complete list of names, so terminals already in the table are cleared
    // first.
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblPoz"));
    // This terminal is added before the level is lowered, so that rename and delete have a real
    // row to be refused on.
    const qint64 id = CardTerminals(session).add(QStringLiteral("ملت"));
    const QString longName = QStringLiteral("پايانه فروشگاهي بانك ملت شعبه مركزي خيابان ولي"); // a long real name
    session.access = AccessLevels::all(3);
    const CardTerminals terminals(session);
    struct Op {
        const char *what;
        std::function<void()> run;
    } ops[] = {
        {"add", [&] { terminals.add(longName); }},
        {"rename", [&] { terminals.rename(id, longName, terminals.stampOf(id)); }},
        {"delete", [&] { terminals.remove(id, terminals.stampOf(id)); }},
    };
    for (const Op &op : ops) {
        SCOPED_TRACE(op.what);
        try {
            op.run();
            ADD_FAILURE() << "written at view level";
        } catch (const UserRefusal &r) {
            // The text is compared because a refusal over the long name or the stamp would also be
            // a UserRefusal and would hide a missing rights check.
            EXPECT_EQ(r.text(), AccessLevels::defaultRefusal());
        }
    }
    EXPECT_EQ(terminals.namesInStoredOrder(), QStringList{QStringLiteral("ملت")});

    // `terminals` was built while the level was 3 and now writes without being rebuilt, so the
    // level must be looked up in the session at each write and not kept from construction.
    session.access.setLevel(kCashBoxFeature, 4);
    terminals.rename(id, longName, terminals.stampOf(id));
    EXPECT_EQ(terminals.namesInStoredOrder(), QStringList{longName});
    terminals.remove(id, terminals.stampOf(id));
    EXPECT_TRUE(terminals.namesInStoredOrder().isEmpty());
}

TEST_F(RegistersTest, CardTerminalsByNameAndInStoredOrder)
{
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblPoz"));
    CardTerminals terminals(session);
    const qint64 z = terminals.add(QStringLiteral("ملت"));
    const qint64 a = terminals.add(QStringLiteral("اقتصاد"));
    // An empty name and a repeated one are both accepted, so a name does not identify a terminal;
    // rename and remove work by id.
    terminals.add(QString());
    terminals.add(QStringLiteral("ملت"));
    const auto listed = terminals.byName();
    ASSERT_EQ(listed.size(), 4);
    // The empty name sorts first, then اقتصاد. The last two share a name, so their order is not
    // checked.
    EXPECT_EQ(listed[0].name, QString());
    EXPECT_EQ(listed[1].id, a);
    EXPECT_EQ(terminals.namesInStoredOrder(),
              (QStringList{QStringLiteral("ملت"), QStringLiteral("اقتصاد"), QString(), QStringLiteral("ملت")}));
    const auto pozRow = mainDb().row(QStringLiteral("SELECT * FROM Res_tblPoz WHERE IDPoz = ?"), {z});
    EXPECT_EQ(pozRow->value("PozRaked").toInt(), 0);
    EXPECT_EQ(pozRow->value("txtCodeColS").toString(), QString());
    // toString() gives an empty text for NULL as well, so the check above can't tell them apart;
    // this one requires that an empty text was really stored.
    EXPECT_FALSE(pozRow->value("txtCodeColS").isNull());

    // A payment keeps the name it was made with.
    mainDb().insert(QStringLiteral("Res_tblPozFact"), {{QStringLiteral("NamePoz"), QStringLiteral("ملت")}});
    // The payment row holds the name as text, with no link to the terminal's id, so renaming the
    // terminal must not rewrite it. Of the four terminals, three are left after the removal.
    terminals.rename(z, QStringLiteral("ملت ۲"), terminals.stampOf(z));
    terminals.remove(a, terminals.stampOf(a));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT NamePoz FROM Res_tblPozFact")).toString(), QStringLiteral("ملت"));
    EXPECT_EQ(terminals.byName().size(), 3);
}

} // namespace
