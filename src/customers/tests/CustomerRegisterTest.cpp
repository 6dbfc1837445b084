#include "common/core/Secrets.h"
#include "common/core/AppError.h"
#include "common/core/PhoneDigits.h"
#include "common/core/Reader.h"
#include "common/db/DbError.h"
#include "common/db/Schema.h"
#include "common/db/TextMatch.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "customers/core/CustomerRegister.h"
#include "customers/core/CustomerTexts.h"
#include "customers/credit/CreditDeposits.h"
#include "app/definitions/CustomerCredit.h"

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

class CustomerRegisterTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::Security}); }

    qint64 add(double number, const QString &last, const QString &first = {}, bool inactive = false,
               const QString &tel = {})
    {
        return CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), QString::number(number, 'f', 0)},
                                                   {lit(u"LastName"), last},
                                                   {lit(u"FirstName"), first},
                                                   {lit(u"TelMahal"), tel},
                                                   {lit(u"Raked"), inactive}});
    }
    QStringList lastNames(const QVector<QSqlRecord> &rows)
    {
        QStringList out;
        for (const auto &r : rows)
            out << r.value(lit(u"LastName")).toString();
        return out;
    }
};

// The first number proposed on a fresh folder passes over 1, the order
// screens' default customer, so an unknown caller's order never fills him;
// the console's own register has no default customer and starts at 1.
TEST_F(CustomerRegisterTest, NextNumberCountsInactiveCustomersAndSkipsTheDefaultCustomer)
{
    CustomerRegister reg(mainDb(), RegisterKind::Restaurant, &session.access);
    EXPECT_EQ(reg.nextNumber(), 2);
    EXPECT_EQ(CustomerRegister(mainDb(), RegisterKind::Console).nextNumber(), 1);
    add(57, lit(u"رضايي"), {}, true);
    add(3, lit(u"احمدي"));
    EXPECT_EQ(reg.nextNumber(), 58);
    EXPECT_EQ(lastNames(reg.activeCustomers()), QStringList{lit(u"احمدي")});
}

TEST_F(CustomerRegisterTest, SaveRefusesMissingNumberOrLastNameAndTakenNumbers)
{
    CustomerRegister reg(mainDb(), RegisterKind::Restaurant, &session.access);
    EXPECT_EQ(refusal([&] { reg.insert({{lit(u"NumberEshterak"), QString()}, {lit(u"LastName"), lit(u"الف")}}); }), txt::kNumberMissing);
    EXPECT_EQ(refusal([&] { reg.insert({{lit(u"NumberEshterak"), lit(u"12")}, {lit(u"LastName"), lit(u"  ")}}); }), txt::kLastNameMissing);
    // Above the fifteen digits its double keeps whole: refused naming the box, never a neighbour.
    EXPECT_EQ(refusal([&] { reg.insert({{lit(u"NumberEshterak"), lit(u"12345678901234567")}, {lit(u"LastName"), lit(u"الف")}}); }),
              reader::texts::above(txt::kItemNumber, 999'999'999'999'999));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblMoshtari")).toInt(), 0);
    const qint64 a = add(12, lit(u"الف"));
    const qint64 b = add(13, lit(u"ب"));
    EXPECT_EQ(refusal([&] { add(12, lit(u"ج")); }), txt::kDuplicateNumber);
    // An edit onto another customer's number is refused the same way and changes nothing.
    EXPECT_EQ(refusal([&] { reg.update(b, reg.stampOf(b), {{lit(u"NumberEshterak"), lit(u"12")}, {lit(u"LastName"), lit(u"ب")}}); }), txt::kDuplicateNumber);
    EXPECT_EQ(reg.byId(b)->value(lit(u"NumberEshterak")).toDouble(), 13);
    EXPECT_EQ(reg.byId(a)->value(lit(u"LastName")).toString(), lit(u"الف"));
    // A telephone number as subscription number drops its leading zero.
    const qint64 tel = add(0, lit(u"د"));
    reg.update(tel, reg.stampOf(tel), {{lit(u"NumberEshterak"), lit(u"09121234567")}, {lit(u"LastName"), lit(u"د")}});
    EXPECT_EQ(reg.byId(tel)->value(lit(u"NumberEshterak")).toLongLong(), 9121234567LL);
}

TEST_F(CustomerRegisterTest, WritesNeedTheCustomerFeatureLevels)
{
    session.access.setLevel(CustomerRegister::kFeature, 3);
    CustomerRegister viewer(mainDb(), RegisterKind::Restaurant, &session.access);
    EXPECT_FALSE(refusal([&] { viewer.insert({{lit(u"NumberEshterak"), lit(u"1")}, {lit(u"LastName"), lit(u"الف")}}); }).isEmpty());
    EXPECT_TRUE(viewer.activeCustomers().isEmpty());
    session.access.setLevel(CustomerRegister::kFeature, 4);
    const qint64 id = viewer.insert({{lit(u"NumberEshterak"), lit(u"1")}, {lit(u"LastName"), lit(u"الف")}});
    EXPECT_FALSE(refusal([&] { viewer.remove(id, viewer.stampOf(id)); }).isEmpty());
    session.access.setLevel(CustomerRegister::kFeature, 5);
    viewer.remove(id, viewer.stampOf(id));
    EXPECT_FALSE(viewer.byId(id));
}

TEST_F(CustomerRegisterTest, PinIsStoredHashedWithLeadingZerosAndNeverReadBack)
{
    CustomerRegister reg(mainDb(), RegisterKind::Restaurant, &session.access);
    const qint64 id = reg.insert({{lit(u"NumberEshterak"), lit(u"5")}, {lit(u"LastName"), lit(u"الف")}}, lit(u"0123"));
    const QString stored = reg.byId(id)->value(lit(u"txtPassMoshtari")).toString();
    EXPECT_NE(stored, lit(u"0123"));
    EXPECT_TRUE(secretMatches(stored, lit(u"0123")));
    EXPECT_FALSE(secretMatches(stored, lit(u"123")));
    // Saving with the PIN box empty keeps the PIN.
    reg.update(id, reg.stampOf(id), {{lit(u"NumberEshterak"), lit(u"5")}, {lit(u"LastName"), lit(u"ب")}});
    EXPECT_EQ(reg.byId(id)->value(lit(u"txtPassMoshtari")).toString(), stored);
}

TEST_F(CustomerRegisterTest, DeleteRefusesCustomersWithOrdersOrCreditAndIsWhole)
{
    CustomerRegister reg(mainDb(), RegisterKind::Restaurant, &session.access);
    const qint64 withOrder = add(1, lit(u"الف"));
    const qint64 withDeposit = add(2, lit(u"ب"));
    const qint64 withDraw = add(3, lit(u"ج"));
    const qint64 plain = add(4, lit(u"د"));
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), 1}});
    mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 2}, {lit(u"CurVariz"), 100}, {lit(u"SaleMali"), 1403}});
    mainDb().insert(lit(u"Res_tblEtebarKasr"), {{lit(u"R_CodeMoshtari"), 3}, {lit(u"CurKasr"), 10}});
    EXPECT_TRUE(reg.hasOrders(1));
    EXPECT_FALSE(reg.hasOrders(2));
    EXPECT_EQ(refusal([&] { reg.remove(withOrder, reg.stampOf(withOrder)); }), txt::kHasOrders);
    EXPECT_EQ(refusal([&] { reg.remove(withDeposit, reg.stampOf(withDeposit)); }), txt::kHasCredit);
    EXPECT_EQ(refusal([&] { reg.remove(withDraw, reg.stampOf(withDraw)); }), txt::kHasCredit);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblEtebar")).toInt(), 1);
    reg.remove(plain, reg.stampOf(plain));
    EXPECT_EQ(lastNames(reg.activeCustomers()), (QStringList{lit(u"الف"), lit(u"ب"), lit(u"ج")}));
}

// Open entries and cash-box receipts carry the customer's number: his
// deletion is refused while they remain, and New never proposes a number a
// row still carries, so no new customer inherits another's debt.
TEST_F(CustomerRegisterTest, DeleteRefusesOpenEntriesAndReceiptsAndNumbersSkipTheirCodes)
{
    CustomerRegister reg(mainDb(), RegisterKind::Restaurant, &session.access);
    const qint64 withEntry = add(5, lit(u"ه"));
    const qint64 withReceipt = add(6, lit(u"و"));
    const qint64 entry = mainDb().insert(lit(u"Res_tblBedBes"), {{lit(u"txtR_CodeMoshtari"), 5}, {lit(u"txtCurFactor"), 120000}, {lit(u"OptNoe"), 1}},
                                         lit(u"IDBedBes"));
    mainDb().insert(lit(u"Res_tblVariz"), {{lit(u"txtCodeTaraf"), 6}, {lit(u"txtCurVariz"), 50000}, {lit(u"DelItem"), 0}});
    EXPECT_EQ(refusal([&] { reg.remove(withEntry, reg.stampOf(withEntry)); }), txt::kHasOpenEntries);
    EXPECT_EQ(refusal([&] { reg.remove(withReceipt, reg.stampOf(withReceipt)); }), txt::kHasReceipts);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblMoshtari")).toInt(), 2);

    // Once the entry is paid, he may go; his number is not handed out again.
    mainDb().update(lit(u"Res_tblBedBes"), {{lit(u"chkPardakhtShod"), 1}}, lit(u"IDBedBes = ?"), {entry});
    mainDb().insert(lit(u"Res_tblBedBes"), {{lit(u"txtR_CodeMoshtari"), 9}, {lit(u"txtCurFactor"), 1000}, {lit(u"OptNoe"), 2}});
    reg.remove(withEntry, reg.stampOf(withEntry));
    EXPECT_EQ(reg.nextNumber(), 10);
}

// A customer's number is where his money is kept: while an order, a deposit,
// a withdrawal, an open entry or a receipt names it, the number stays; New
// never proposes a number a credit row still carries.
TEST_F(CustomerRegisterTest, RenumberingIsRefusedWhileMoneyNamesTheCustomer)
{
    struct Case {
        const char *what;
        const char *table;
        const char *column;
        db::ColumnValues more;
    } cases[] = {
        {"order", "Res_tblSefaresh", "CodeMoshtari", {}},
        {"deposit", "Res_tblEtebar", "R_CodeMoshtari", {{lit(u"CurVariz"), 1000000}, {lit(u"SaleMali"), 1403}}},
        {"withdrawal", "Res_tblEtebarKasr", "R_CodeMoshtari", {{lit(u"CurKasr"), 10}, {lit(u"SaleMali"), 1403}}},
        {"open entry", "Res_tblBedBes", "txtR_CodeMoshtari", {{lit(u"txtCurFactor"), 1000}, {lit(u"OptNoe"), 1}, {lit(u"chkPardakhtShod"), 0}}},
        {"receipt", "Res_tblVariz", "txtCodeTaraf", {{lit(u"txtCurVariz"), 5000}, {lit(u"DelItem"), 0}}},
    };
    CustomerRegister reg(mainDb(), RegisterKind::Restaurant, &session.access);
    const db::Database second = openAnother(db::Role::Main);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 id = add(3, lit(u"الف"));
        db::ColumnValues row = c.more;
        row.append({QString::fromLatin1(c.column), 3});
        second.insert(QString::fromLatin1(c.table), row);
        EXPECT_EQ(refusal([&] { reg.update(id, reg.stampOf(id), {{lit(u"NumberEshterak"), lit(u"30")}, {lit(u"LastName"), lit(u"الف")}}); }), txt::kRenumberRefused);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT NumberEshterak FROM Res_tblMoshtari WHERE IdMoshtari = ?"), {id}).toInt(), 3);
        // Other changes of the same customer still save.
        EXPECT_NO_THROW(reg.update(id, reg.stampOf(id), {{lit(u"NumberEshterak"), lit(u"3")}, {lit(u"LastName"), lit(u"ب")}}));
        EXPECT_GE(reg.nextNumber(), 4);
        second.exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(c.table)));
        mainDb().exec(lit(u"DELETE FROM Res_tblMoshtari"));
    }
    // Nor onto a number whose rows a deleted customer left: they would be his.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("onto a code with its ") + c.what);
        const qint64 id = add(3, lit(u"الف"));
        db::ColumnValues row = c.more;
        row.append({QString::fromLatin1(c.column), 30});
        second.insert(QString::fromLatin1(c.table), row);
        EXPECT_EQ(refusal([&] { reg.update(id, reg.stampOf(id), {{lit(u"NumberEshterak"), lit(u"30")}, {lit(u"LastName"), lit(u"الف")}}); }),
                  txt::kRenumberOntoUsedCode);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT NumberEshterak FROM Res_tblMoshtari WHERE IdMoshtari = ?"), {id}).toInt(), 3);
        second.exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(c.table)));
        mainDb().exec(lit(u"DELETE FROM Res_tblMoshtari"));
    }
    const qint64 id = add(3, lit(u"الف"));
    reg.update(id, reg.stampOf(id), {{lit(u"NumberEshterak"), lit(u"30")}, {lit(u"LastName"), lit(u"الف")}});
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT NumberEshterak FROM Res_tblMoshtari WHERE IdMoshtari = ?"), {id}).toInt(), 30);

    // A deposit left by a deleted customer keeps its number from being handed out.
    mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 41}, {lit(u"CurVariz"), 10}, {lit(u"SaleMali"), 1403}});
    mainDb().insert(lit(u"Res_tblEtebarKasr"), {{lit(u"R_CodeMoshtari"), 45}, {lit(u"CurKasr"), 10}, {lit(u"SaleMali"), 1403}});
    EXPECT_EQ(reg.nextNumber(), 46);
}

// A new customer typed onto a number whose money rows a deleted customer
// left is refused, whatever the rows are, and nothing is stored: the
// deposit would be his credit and the year end would carry it on.
TEST_F(CustomerRegisterTest, ANewCustomerNeverTakesOverMoneyLeftUnderHisNumber)
{
    struct Case {
        const char *what;
        const char *table;
        const char *column;
        db::ColumnValues more;
    } cases[] = {
        {"deposit", "Res_tblEtebar", "R_CodeMoshtari", {{lit(u"CurVariz"), 300000}, {lit(u"SaleMali"), 1405}}},
        {"withdrawal", "Res_tblEtebarKasr", "R_CodeMoshtari", {{lit(u"CurKasr"), 1500000}, {lit(u"SaleMali"), 1405}}},
        {"open entry", "Res_tblBedBes", "txtR_CodeMoshtari", {{lit(u"txtCurFactor"), 1000}, {lit(u"OptNoe"), 1}, {lit(u"chkPardakhtShod"), 0}}},
        {"receipt", "Res_tblVariz", "txtCodeTaraf", {{lit(u"txtCurVariz"), 5000}, {lit(u"DelItem"), 0}}},
        {"order", "Res_tblSefaresh", "CodeMoshtari", {}},
    };
    CustomerRegister reg(mainDb(), RegisterKind::Restaurant, &session.access);
    const db::Database second = openAnother(db::Role::Main);
    const QVariantMap typed{{lit(u"NumberEshterak"), lit(u"9")}, {lit(u"LastName"), lit(u"تازه وارد")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        db::ColumnValues row = c.more;
        row.append({QString::fromLatin1(c.column), 9});
        second.insert(QString::fromLatin1(c.table), row);
        EXPECT_EQ(refusal([&] { reg.insert(typed); }), txt::kRenumberOntoUsedCode);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblMoshtari")).toInt(), 0);
        second.exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(c.table)));
    }
    // A paid entry, a deleted receipt and a nil carry-over hold no money: the number is free.
    second.insert(lit(u"Res_tblBedBes"), {{lit(u"txtR_CodeMoshtari"), 9}, {lit(u"txtCurFactor"), 1000}, {lit(u"OptNoe"), 1}, {lit(u"chkPardakhtShod"), 1}});
    second.insert(lit(u"Res_tblVariz"), {{lit(u"txtCodeTaraf"), 9}, {lit(u"txtCurVariz"), 5000}, {lit(u"DelItem"), 1}});
    second.insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 9}, {lit(u"CodeVariz"), app::definitions::CustomerCredit::kCarriedReceipt},
                                          {lit(u"CurVariz"), 0}, {lit(u"SaleMali"), 1405}});
    const qint64 id = reg.insert(typed);
    EXPECT_EQ(reg.byId(id)->value(lit(u"NumberEshterak")).toInt(), 9);
    // The console's register keeps deposits of its own: the same holds there.
    open({db::Role::CallerId});
    CustomerRegister console(database(db::Role::CallerId), RegisterKind::Console);
    database(db::Role::CallerId).insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 4}, {lit(u"CurVariz"), 300000}, {lit(u"SaleMali"), 1405}});
    EXPECT_EQ(refusal([&] { console.insert({{lit(u"NumberEshterak"), lit(u"4")}, {lit(u"LastName"), lit(u"الف")}}); }),
              txt::kRenumberOntoUsedCode);
}

// The year end writes a row for every customer, nil ones too: a customer
// whose only credit rows are nil carry-overs is deleted with them and
// renumbered with them; one whose carry-over holds money keeps his number.
TEST_F(CustomerRegisterTest, NilYearEndCarryOversNameNoMoney)
{
    CustomerRegister reg(mainDb(), RegisterKind::Restaurant, &session.access);
    const qint64 renumbered = add(1, lit(u"الف")), deleted = add(2, lit(u"ب")), withMoney = add(3, lit(u"ج"));
    for (int year : {1402, 1404})
        registerYear(year);
    CreditDeposits(mainDb(), &session.access, session.security()).insertDeposit(lit(u"3"), lit(u"1"), lit(u"1402/05/01"), lit(u"100000"), 1402);
    CreditDeposits(mainDb(), &session.access, session.security()).carryOver(1402);
    CreditDeposits(mainDb(), &session.access, session.security()).carryOver(1403);
    const auto rowsOf = [&](int code) {
        return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblEtebar WHERE R_CodeMoshtari = ?"), {code}).toInt();
    };
    ASSERT_EQ(rowsOf(1), 2);
    ASSERT_EQ(rowsOf(2), 2);

    EXPECT_EQ(reg.moneyNaming(1), std::nullopt);
    reg.update(renumbered, reg.stampOf(renumbered), {{lit(u"NumberEshterak"), lit(u"10")}, {lit(u"LastName"), lit(u"الف")}});
    EXPECT_EQ(reg.byId(renumbered)->value(lit(u"NumberEshterak")).toInt(), 10);
    EXPECT_EQ(rowsOf(1), 0);
    EXPECT_EQ(rowsOf(10), 2);

    reg.remove(deleted, reg.stampOf(deleted));
    EXPECT_FALSE(reg.byId(deleted).has_value());
    EXPECT_EQ(rowsOf(2), 0);

    EXPECT_EQ(refusal([&] { reg.remove(withMoney, reg.stampOf(withMoney)); }), txt::kHasCredit);
    EXPECT_EQ(refusal([&] { reg.update(withMoney, reg.stampOf(withMoney), {{lit(u"NumberEshterak"), lit(u"30")}, {lit(u"LastName"), lit(u"ج")}}); }),
              txt::kRenumberRefused);
    EXPECT_EQ(rowsOf(3), 3);
    // The years stay carried: the others' markers remain.
    EXPECT_TRUE(app::definitions::CustomerCredit::yearCarried(mainDb(), 1402));
    EXPECT_TRUE(app::definitions::CustomerCredit::yearCarried(mainDb(), 1403));
}

TEST_F(CustomerRegisterTest, SearchesMatchLiterallyWithBothLetterForms)
{
    CustomerRegister reg(mainDb(), RegisterKind::Restaurant, &session.access);
    add(10, lit(u"علي's"), lit(u"كاظم"));
    add(11, lit(u"علی"), lit(u"کاظم"), false, lit(u"0912"));
    add(12, lit(u"50%_off"), {}, true);
    add(13, lit(u"500off"));
    add(110, lit(u"بابايي"));
    struct Case {
        QString item, text;
        bool inactive;
        QStringList expected;
    } cases[] = {
        {lit(u"نام خانوادگي"), lit(u"علي"), false, {lit(u"علي's"), lit(u"علی")}},      // ي and ی alike
        {lit(u"نام"), lit(u"کاظم"), false, {lit(u"علي's"), lit(u"علی")}},              // ك and ک alike
        {lit(u"نام خانوادگي"), lit(u"'"), false, {lit(u"علي's")}},                   // a quote is plain text
        {lit(u"نام خانوادگي"), lit(u"0%"), false, {}},                              // % is literal
        {lit(u"نام خانوادگي"), lit(u"0%_"), true, {lit(u"50%_off")}},                 // inactive only
        {lit(u"شماره اشتراک"), lit(u"11"), false, {lit(u"علی"), lit(u"بابايي")}},      // digits of the number
        {lit(u"تلفن"), QString(), false, {lit(u"علی")}},                             // empty text: no null values
        {lit(u"not an item"), lit(u"zzz"), false, {lit(u"علي's"), lit(u"علی"), lit(u"500off"), lit(u"بابايي")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lastNames(reg.search({c.item, c.text, lit(u"شماره اشتراک"), c.inactive})), c.expected) << c.item.toStdString() << c.text.toStdString();
    // Customers registered out of their numbers' order still list by number.
    add(5, lit(u"علي پنجم"));
    add(2, lit(u"علي دوم"));
    EXPECT_EQ(lastNames(reg.search({lit(u"نام خانوادگي"), lit(u"علي"), lit(u"شماره اشتراک"), false})),
              (QStringList{lit(u"علي دوم"), lit(u"علي پنجم"), lit(u"علي's"), lit(u"علی")}));

    // The picker lists active customers only, ordered by the item's order.
    EXPECT_EQ(lastNames(reg.pickerSearch(lit(u"نام خانوادگي"), lit(u"off"))), QStringList{lit(u"500off")});
    EXPECT_EQ(reg.pickerSearch(lit(u"none"), {}).size(), 7);
    // The hints include inactive customers and show only their own columns.
    const auto hints = reg.duplicateHints(HintBox::LastName, lit(u"off"));
    ASSERT_EQ(hints.size(), 2);
    EXPECT_EQ(hints[0].count(), 4);
}

// Every search finds the customers the REPLACE ... LIKE form found, in the
// same order: each search item, both letter forms, Persian and ASCII digits,
// ASCII case, wildcards, empty boxes and stored NULLs.
TEST_F(CustomerRegisterTest, SearchesFindTheCustomersTheLikeFormFound)
{
    const struct {
        int number;
        const char16_t *last, *first, *address, *tel, *mobile, *code;
        bool inactive;
    } customers[] = {
        {1, u"كريمي12", u"علي", u"خيابان كارگر ۱۲", u"02166000012", u"09121234567", u"ORG-12", false},
        {2, u"کریمی120", u"علیرضا", u"خیابان کارگر 12", u"02166000120", nullptr, nullptr, false},
        {3, u"كريمى", nullptr, u"", nullptr, u"09351200000", u"org-7", false},
        {12, u"Karimi", u"Ali", nullptr, u"66000025", nullptr, u"", false},
        {120, u"KARIMI ۱۲", u"كاظم", u"50%_off", nullptr, nullptr, nullptr, false},
        {1200, u"رضايي", u"کاظم", u"a\\b", u"0912", u"09120000012", u"ك-12", true},
        {21, u"رضایی21", u"يك", u"كوچه ي", u"021", nullptr, nullptr, false},
    };
    const auto text = [](const char16_t *t) { return t ? QVariant(QString::fromUtf16(t)) : QVariant(QMetaType(QMetaType::QString)); };
    for (const auto &c : customers)
        mainDb().insert(lit(u"Res_tblMoshtari"),
                        {{lit(u"NumberEshterak"), c.number}, {lit(u"LastName"), text(c.last)}, {lit(u"FirstName"), text(c.first)},
                         {lit(u"Address"), text(c.address)}, {lit(u"TelMahal"), text(c.tel)}, {lit(u"Mobeil"), text(c.mobile)},
                         {lit(u"OtherCode"), text(c.code)}, {lit(u"Raked"), c.inactive ? 1 : 0}});
    const QString typed[] = {lit(u"كريمي"), lit(u"کریمی"), lit(u"ي"), lit(u"ی"), lit(u"ك"), lit(u"ک"), lit(u"12"), lit(u"۱۲"), lit(u"karimi"),
                             lit(u"%"), lit(u"_"), lit(u"\\"), QString(), lit(u"0912 1"), lit(u"۰۲۱"), lit(u"org"), lit(u"كاظم")};

    // The statements as they were, the typed text bound as a LIKE pattern.
    const auto before = [&](const QString &column, const QString &t, const QString &conditionHead, const QString &order) {
        QString pattern = t;
        if (column == lit(u"TelMahal") || column == lit(u"Mobeil"))
            if (const auto digits = phoneDigits(t); digits && !digits->isEmpty())
                pattern = *digits;
        const QString value = column == lit(u"NumberEshterak") ? lit(u"CAST(CAST(NumberEshterak AS BIGINT) AS VARCHAR(40))") : column;
        QList<qint64> ids;
        for (const QSqlRecord &r : mainDb().rows(lit(u"SELECT IdMoshtari FROM Res_tblMoshtari WHERE ") + conditionHead
                                                     + lit(u"REPLACE(REPLACE(%1, 'ي', 'ی'), 'ك', 'ک') LIKE ? ESCAPE '\\'").arg(value)
                                                     + order,
                                                 {db::containsPattern(pattern)}))
            ids << r.value(0).toLongLong();
        return ids;
    };
    const auto ids = [](const QVector<QSqlRecord> &rows) {
        QList<qint64> out;
        for (const auto &r : rows)
            out << r.value(lit(u"IdMoshtari")).toLongLong();
        return out;
    };

    CustomerRegister reg(mainDb(), RegisterKind::Restaurant, &session.access);
    int found = 0;
    for (const QString &t : typed) {
        for (const SearchItem &item : registerSearchItems()) {
            for (const bool inactive : {false, true}) {
                const auto now = ids(reg.search({item.caption, t, lit(u"شماره اشتراک"), inactive}));
                EXPECT_EQ(now, before(item.column, t, inactive ? lit(u"Raked = 1 AND ") : lit(u"Raked = 0 AND "),
                                      lit(u" ORDER BY NumberEshterak")))
                    << item.column.toStdString() << " / " << t.toStdString() << (inactive ? " inactive" : "");
                found += now.size();
            }
        }
        for (const SearchItem &item : pickerSearchItems()) {
            const QString order = item.order == lit(u"NumberEshterak") ? lit(u" ORDER BY NumberEshterak")
                                                                      : lit(u" ORDER BY ") + mainDb().persianOrder(item.order);
            EXPECT_EQ(ids(reg.pickerSearch(item.caption, t)), before(item.column, t, lit(u"Raked = 0 AND "), order))
                << "picker " << item.column.toStdString() << " / " << t.toStdString();
        }
        const QString lastThenFirst =
            lit(u" ORDER BY ") + mainDb().persianOrder(lit(u"LastName")) + lit(u", ") + mainDb().persianOrder(lit(u"FirstName"));
        EXPECT_EQ(reg.duplicateHints(HintBox::LastName, t).size(), before(lit(u"LastName"), t, {}, lastThenFirst).size());
        EXPECT_EQ(reg.duplicateHints(HintBox::Tel, t).size(), before(lit(u"TelMahal"), t, {}, lastThenFirst).size());
    }
    EXPECT_GT(found, 50) << "the searches find something";
}

// Phones are typed as people write them and stored as the digits calls carry.
TEST_F(CustomerRegisterTest, PhonesAreStoredAsDigitsAndTextIsRefused)
{
    CustomerRegister reg(mainDb(), RegisterKind::Restaurant, &session.access);
    const qint64 id = reg.insert({{lit(u"NumberEshterak"), lit(u"1")},
                                   {lit(u"LastName"), lit(u"الف")},
                                   {lit(u"TelMahal"), lit(u"021-6600 0025")},
                                   {lit(u"Mobeil"), lit(u"+98 ۹۱۲ ۱۲۳ ۴۵۶۸")},
                                   {lit(u"TelJob"), lit(u"021-1 ext 2")}});
    auto row = reg.byId(id);
    EXPECT_EQ(row->value(lit(u"TelMahal")).toString(), lit(u"02166000025"));
    EXPECT_EQ(row->value(lit(u"Mobeil")).toString(), lit(u"09121234568"));
    EXPECT_EQ(row->value(lit(u"TelJob")).toString(), lit(u"021-1 ext 2")); // not a box calls are matched on

    const struct {
        const char16_t *column, *typed;
        QString refusal;
    } bad[] = {{u"TelMahal", u"66000025 داخلی 3", txt::kBadTel},
               {u"Mobeil", u"0912abc", txt::kBadMobile},
               {u"Mobeil", u"091212345678901234567", txt::kBadMobile}}; // 21 digits
    for (const auto &b : bad)
        EXPECT_EQ(refusal([&] { reg.update(id, reg.stampOf(id), {{lit(u"NumberEshterak"), lit(u"1")}, {lit(u"LastName"), lit(u"الف")}, {QString::fromUtf16(b.column), QString::fromUtf16(b.typed)}}); }),
                  b.refusal)
            << QString::fromUtf16(b.typed).toStdString();
    EXPECT_EQ(reg.byId(id)->value(lit(u"TelMahal")).toString(), lit(u"02166000025")); // nothing written

    // A phone search looks for the digits of what was typed.
    EXPECT_EQ(lastNames(reg.search({lit(u"تلفن"), lit(u"6600 00"), lit(u"شماره اشتراک"), false})), QStringList{lit(u"الف")});
    EXPECT_EQ(reg.duplicateHints(HintBox::Tel, lit(u"۶۶۰۰")).size(), 1);
}

// Phones an older register stored as typed are rewritten to digits, in the
// main database and in the console's own register; text that is no number stays.
TEST_F(CustomerRegisterTest, UpgradeRewritesStoredPhonesAsDigits)
{
    open({db::Role::CallerId});
    const struct {
        db::Role role;
        int migration;
    } registers[] = {{db::Role::Main, 1}, {db::Role::CallerId, 2}};
    for (const auto &r : registers) {
        const db::Database &d = database(r.role);
        d.insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 1}, {lit(u"LastName"), lit(u"a")}, {lit(u"TelMahal"), lit(u"021-66000025")},
                                         {lit(u"Mobeil"), lit(u"۰۹۱۲ ۱۲۳ ۴۵۶۸")}});
        d.insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 2}, {lit(u"LastName"), lit(u"b")}, {lit(u"TelMahal"), lit(u"66000026 داخلی 3")}});
        d.insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 3}, {lit(u"LastName"), lit(u"c")}, {lit(u"TelMahal"), lit(u"66000027")}});
        d.exec(lit(u"DELETE FROM SchemaVersion WHERE Area = 'customers' AND Number = ?"), {r.migration});
        db::SchemaRegistry::instance().upgrade(d);
        const auto rows = d.rows(lit(u"SELECT TelMahal, Mobeil FROM Res_tblMoshtari ORDER BY NumberEshterak"));
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0].value(0).toString(), lit(u"02166000025"));
        EXPECT_EQ(rows[0].value(1).toString(), lit(u"09121234568"));
        EXPECT_EQ(rows[1].value(0).toString(), lit(u"66000026 داخلی 3"));
        EXPECT_TRUE(rows[1].value(1).isNull());
        EXPECT_EQ(rows[2].value(0).toString(), lit(u"66000027"));
    }
}

// Every credit check asks whether a year's balances were carried: a fresh
// file and an upgraded older one have the deposits' index it reads (a second
// index of that name is refused), and the upgrade keeps the deposits.
TEST_F(CustomerRegisterTest, UpgradeGivesOlderFilesTheIndexOfCarriedBalances)
{
    const db::Database &d = mainDb();
    const QString again = lit(u"CREATE INDEX IX_Res_tblEtebar_Carried ON Res_tblEtebar (CodeVariz)");
    EXPECT_THROW(d.exec(again), db::DbError);
    d.insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 5}, {lit(u"CodeVariz"), 9999}, {lit(u"CurVariz"), 250000}, {lit(u"SaleMali"), 1404}});
    d.exec(lit(u"DROP INDEX IX_Res_tblEtebar_Carried"));
    d.exec(lit(u"DELETE FROM SchemaVersion WHERE Area = 'customers' AND Number = 3"));
    EXPECT_EQ(db::SchemaRegistry::instance().upgrade(d), QStringList{lit(u"Res_tblEtebar: index of carried balances")});
    EXPECT_THROW(d.exec(again), db::DbError);
    EXPECT_EQ(d.scalar(lit(u"SELECT SUM(CurVariz) FROM Res_tblEtebar WHERE CodeVariz = 9999 AND SaleMali = 1404")).toDouble(), 250000);
}

TEST_F(CustomerRegisterTest, ConsoleRegisterKeepsItsOwnCustomers)
{
    open({db::Role::CallerId});
    CustomerRegister console(database(db::Role::CallerId), RegisterKind::Console);
    const qint64 id = console.insert({{lit(u"NumberEshterak"), lit(u"1")},
                                       {lit(u"LastName"), lit(u"الف")},
                                       {lit(u"OtherCode"), lit(u"ORG-7")},
                                       {lit(u"txtNumberKart"), lit(u"999")}},
                                   lit(u"1111"));
    const auto row = console.byId(id);
    EXPECT_EQ(row->value(lit(u"OtherCode")).toString(), lit(u"ORG-7"));
    EXPECT_EQ(row->value(lit(u"txtNumberKart")).toString(), QString());
    EXPECT_TRUE(row->value(lit(u"txtPassMoshtari")).toString().isEmpty());
    EXPECT_TRUE(CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).activeCustomers().isEmpty());
    console.remove(id, console.stampOf(id));
    EXPECT_TRUE(console.activeCustomers().isEmpty());
}

} // namespace
