#include "common/core/Secrets.h"
#include "common/core/AppError.h"
#include "common/core/PhoneDigits.h"
#include "common/db/Schema.h"
#include "common/db/TextMatch.h"
#include "common/testing/TestDatabase.h"
#include "customers/core/CustomerRegister.h"
#include "customers/core/CustomerTexts.h"
#include "customers/credit/CreditDeposits.h"
#include "app/definitions/CustomerCredit.h"

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

QString s(const char16_t *t) { return QString::fromUtf16(t); }

class CustomerRegisterTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::Security}); }

    qint64 add(double number, const QString &last, const QString &first = {}, bool inactive = false,
               const QString &tel = {})
    {
        return CustomerRegister(mainDb()).save(0, {{s(u"NumberEshterak"), QString::number(number, 'f', 0)},
                                                   {s(u"LastName"), last},
                                                   {s(u"FirstName"), first},
                                                   {s(u"TelMahal"), tel},
                                                   {s(u"Raked"), inactive}});
    }
    QStringList lastNames(const QVector<QSqlRecord> &rows)
    {
        QStringList out;
        for (const auto &r : rows)
            out << r.value(s(u"LastName")).toString();
        return out;
    }
};

// The first number proposed on a fresh folder passes over 1, the order
// screens' default customer, so an unknown caller's order never fills him;
// the console's own register has no default customer and starts at 1.
TEST_F(CustomerRegisterTest, NextNumberCountsInactiveCustomersAndSkipsTheDefaultCustomer)
{
    CustomerRegister reg(mainDb());
    EXPECT_EQ(reg.nextNumber(), 2);
    EXPECT_EQ(CustomerRegister(mainDb(), RegisterKind::Console).nextNumber(), 1);
    add(57, s(u"رضايي"), {}, true);
    add(3, s(u"احمدي"));
    EXPECT_EQ(reg.nextNumber(), 58);
    EXPECT_EQ(lastNames(reg.activeCustomers()), QStringList{s(u"احمدي")});
}

TEST_F(CustomerRegisterTest, SaveRefusesMissingNumberOrLastNameAndTakenNumbers)
{
    CustomerRegister reg(mainDb());
    EXPECT_EQ(refusal([&] { reg.save(0, {{s(u"NumberEshterak"), QString()}, {s(u"LastName"), s(u"الف")}}); }), txt::kNumberMissing);
    EXPECT_EQ(refusal([&] { reg.save(0, {{s(u"NumberEshterak"), s(u"12")}, {s(u"LastName"), s(u"  ")}}); }), txt::kLastNameMissing);
    const qint64 a = add(12, s(u"الف"));
    const qint64 b = add(13, s(u"ب"));
    EXPECT_EQ(refusal([&] { add(12, s(u"ج")); }), txt::kDuplicateNumber);
    // An edit onto another customer's number is refused the same way and changes nothing.
    EXPECT_EQ(refusal([&] { reg.save(b, {{s(u"NumberEshterak"), s(u"12")}, {s(u"LastName"), s(u"ب")}}); }), txt::kDuplicateNumber);
    EXPECT_EQ(reg.byId(b)->value(s(u"NumberEshterak")).toDouble(), 13);
    EXPECT_EQ(reg.byId(a)->value(s(u"LastName")).toString(), s(u"الف"));
    // A telephone number as subscription number drops its leading zero.
    const qint64 tel = add(0, s(u"د"));
    reg.save(tel, {{s(u"NumberEshterak"), s(u"09121234567")}, {s(u"LastName"), s(u"د")}});
    EXPECT_EQ(reg.byId(tel)->value(s(u"NumberEshterak")).toLongLong(), 9121234567LL);
}

TEST_F(CustomerRegisterTest, WritesNeedTheCustomerFeatureLevels)
{
    session.access.setLevel(CustomerRegister::kFeature, 3);
    CustomerRegister viewer(mainDb(), RegisterKind::Restaurant, &session.access);
    EXPECT_FALSE(refusal([&] { viewer.save(0, {{s(u"NumberEshterak"), s(u"1")}, {s(u"LastName"), s(u"الف")}}); }).isEmpty());
    EXPECT_TRUE(viewer.activeCustomers().isEmpty());
    session.access.setLevel(CustomerRegister::kFeature, 4);
    const qint64 id = viewer.save(0, {{s(u"NumberEshterak"), s(u"1")}, {s(u"LastName"), s(u"الف")}});
    EXPECT_FALSE(refusal([&] { viewer.remove(id); }).isEmpty());
    session.access.setLevel(CustomerRegister::kFeature, 5);
    viewer.remove(id);
    EXPECT_FALSE(viewer.byId(id));
}

TEST_F(CustomerRegisterTest, PinIsStoredHashedWithLeadingZerosAndNeverReadBack)
{
    CustomerRegister reg(mainDb());
    const qint64 id = reg.save(0, {{s(u"NumberEshterak"), s(u"5")}, {s(u"LastName"), s(u"الف")}}, s(u"0123"));
    const QString stored = reg.byId(id)->value(s(u"txtPassMoshtari")).toString();
    EXPECT_NE(stored, s(u"0123"));
    EXPECT_TRUE(secretMatches(stored, s(u"0123")));
    EXPECT_FALSE(secretMatches(stored, s(u"123")));
    // Saving with the PIN box empty keeps the PIN.
    reg.save(id, {{s(u"NumberEshterak"), s(u"5")}, {s(u"LastName"), s(u"ب")}});
    EXPECT_EQ(reg.byId(id)->value(s(u"txtPassMoshtari")).toString(), stored);
}

TEST_F(CustomerRegisterTest, DeleteRefusesCustomersWithOrdersOrCreditAndIsWhole)
{
    CustomerRegister reg(mainDb());
    const qint64 withOrder = add(1, s(u"الف"));
    const qint64 withDeposit = add(2, s(u"ب"));
    const qint64 withDraw = add(3, s(u"ج"));
    const qint64 plain = add(4, s(u"د"));
    mainDb().insert(s(u"Res_tblSefaresh"), {{s(u"CodeMoshtari"), 1}});
    mainDb().insert(s(u"Res_tblEtebar"), {{s(u"R_CodeMoshtari"), 2}, {s(u"CurVariz"), 100}, {s(u"SaleMali"), 1403}});
    mainDb().insert(s(u"Res_tblEtebarKasr"), {{s(u"R_CodeMoshtari"), 3}, {s(u"CurKasr"), 10}});
    EXPECT_TRUE(reg.hasOrders(1));
    EXPECT_FALSE(reg.hasOrders(2));
    EXPECT_EQ(refusal([&] { reg.remove(withOrder); }), txt::kHasOrders);
    EXPECT_EQ(refusal([&] { reg.remove(withDeposit); }), txt::kHasCredit);
    EXPECT_EQ(refusal([&] { reg.remove(withDraw); }), txt::kHasCredit);
    EXPECT_EQ(mainDb().scalar(s(u"SELECT COUNT(*) FROM Res_tblEtebar")).toInt(), 1);
    reg.remove(plain);
    EXPECT_EQ(lastNames(reg.activeCustomers()), (QStringList{s(u"الف"), s(u"ب"), s(u"ج")}));
}

// Open entries and cash-box receipts carry the customer's number: his
// deletion is refused while they remain, and New never proposes a number a
// row still carries, so no new customer inherits another's debt.
TEST_F(CustomerRegisterTest, DeleteRefusesOpenEntriesAndReceiptsAndNumbersSkipTheirCodes)
{
    CustomerRegister reg(mainDb());
    const qint64 withEntry = add(5, s(u"ه"));
    const qint64 withReceipt = add(6, s(u"و"));
    const qint64 entry = mainDb().insert(s(u"Res_tblBedBes"), {{s(u"txtR_CodeMoshtari"), 5}, {s(u"txtCurFactor"), 120000}, {s(u"OptNoe"), 1}},
                                         s(u"IDBedBes"));
    mainDb().insert(s(u"Res_tblVariz"), {{s(u"txtCodeTaraf"), 6}, {s(u"txtCurVariz"), 50000}, {s(u"DelItem"), 0}});
    EXPECT_EQ(refusal([&] { reg.remove(withEntry); }), txt::kHasOpenEntries);
    EXPECT_EQ(refusal([&] { reg.remove(withReceipt); }), txt::kHasReceipts);
    EXPECT_EQ(mainDb().scalar(s(u"SELECT COUNT(*) FROM Res_tblMoshtari")).toInt(), 2);

    // Once the entry is paid, he may go; his number is not handed out again.
    mainDb().update(s(u"Res_tblBedBes"), {{s(u"chkPardakhtShod"), 1}}, s(u"IDBedBes = ?"), {entry});
    mainDb().insert(s(u"Res_tblBedBes"), {{s(u"txtR_CodeMoshtari"), 9}, {s(u"txtCurFactor"), 1000}, {s(u"OptNoe"), 2}});
    reg.remove(withEntry);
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
        {"deposit", "Res_tblEtebar", "R_CodeMoshtari", {{s(u"CurVariz"), 1000000}, {s(u"SaleMali"), 1403}}},
        {"withdrawal", "Res_tblEtebarKasr", "R_CodeMoshtari", {{s(u"CurKasr"), 10}, {s(u"SaleMali"), 1403}}},
        {"open entry", "Res_tblBedBes", "txtR_CodeMoshtari", {{s(u"txtCurFactor"), 1000}, {s(u"OptNoe"), 1}, {s(u"chkPardakhtShod"), 0}}},
        {"receipt", "Res_tblVariz", "txtCodeTaraf", {{s(u"txtCurVariz"), 5000}, {s(u"DelItem"), 0}}},
    };
    CustomerRegister reg(mainDb(), RegisterKind::Restaurant, &session.access);
    const db::Database second = openAnother(db::Role::Main);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 id = add(3, s(u"الف"));
        db::ColumnValues row = c.more;
        row.append({QString::fromLatin1(c.column), 3});
        second.insert(QString::fromLatin1(c.table), row);
        EXPECT_EQ(refusal([&] { reg.save(id, {{s(u"NumberEshterak"), s(u"30")}, {s(u"LastName"), s(u"الف")}}); }), txt::kRenumberRefused);
        EXPECT_EQ(mainDb().scalar(s(u"SELECT NumberEshterak FROM Res_tblMoshtari WHERE IdMoshtari = ?"), {id}).toInt(), 3);
        // Other changes of the same customer still save.
        EXPECT_NO_THROW(reg.save(id, {{s(u"NumberEshterak"), s(u"3")}, {s(u"LastName"), s(u"ب")}}));
        EXPECT_GE(reg.nextNumber(), 4);
        second.exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(c.table)));
        mainDb().exec(s(u"DELETE FROM Res_tblMoshtari"));
    }
    // Nor onto a number whose rows a deleted customer left: they would be his.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("onto a code with its ") + c.what);
        const qint64 id = add(3, s(u"الف"));
        db::ColumnValues row = c.more;
        row.append({QString::fromLatin1(c.column), 30});
        second.insert(QString::fromLatin1(c.table), row);
        EXPECT_EQ(refusal([&] { reg.save(id, {{s(u"NumberEshterak"), s(u"30")}, {s(u"LastName"), s(u"الف")}}); }),
                  txt::kRenumberOntoUsedCode);
        EXPECT_EQ(mainDb().scalar(s(u"SELECT NumberEshterak FROM Res_tblMoshtari WHERE IdMoshtari = ?"), {id}).toInt(), 3);
        second.exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(c.table)));
        mainDb().exec(s(u"DELETE FROM Res_tblMoshtari"));
    }
    const qint64 id = add(3, s(u"الف"));
    reg.save(id, {{s(u"NumberEshterak"), s(u"30")}, {s(u"LastName"), s(u"الف")}});
    EXPECT_EQ(mainDb().scalar(s(u"SELECT NumberEshterak FROM Res_tblMoshtari WHERE IdMoshtari = ?"), {id}).toInt(), 30);

    // A deposit left by a deleted customer keeps its number from being handed out.
    mainDb().insert(s(u"Res_tblEtebar"), {{s(u"R_CodeMoshtari"), 41}, {s(u"CurVariz"), 10}, {s(u"SaleMali"), 1403}});
    mainDb().insert(s(u"Res_tblEtebarKasr"), {{s(u"R_CodeMoshtari"), 45}, {s(u"CurKasr"), 10}, {s(u"SaleMali"), 1403}});
    EXPECT_EQ(reg.nextNumber(), 46);
}

// The year end writes a row for every customer, nil ones too: a customer
// whose only credit rows are nil carry-overs is deleted with them and
// renumbered with them; one whose carry-over holds money keeps his number.
TEST_F(CustomerRegisterTest, NilYearEndCarryOversNameNoMoney)
{
    CustomerRegister reg(mainDb(), RegisterKind::Restaurant, &session.access);
    const qint64 renumbered = add(1, s(u"الف")), deleted = add(2, s(u"ب")), withMoney = add(3, s(u"ج"));
    CreditDeposits(mainDb()).saveDeposit(0, s(u"3"), s(u"1"), s(u"1402/05/01"), s(u"100000"), 1402);
    CreditDeposits(mainDb()).carryOver(1402);
    CreditDeposits(mainDb()).carryOver(1403);
    const auto rowsOf = [&](int code) {
        return mainDb().scalar(s(u"SELECT COUNT(*) FROM Res_tblEtebar WHERE R_CodeMoshtari = ?"), {code}).toInt();
    };
    ASSERT_EQ(rowsOf(1), 2);
    ASSERT_EQ(rowsOf(2), 2);

    EXPECT_EQ(reg.moneyNaming(1), std::nullopt);
    reg.save(renumbered, {{s(u"NumberEshterak"), s(u"10")}, {s(u"LastName"), s(u"الف")}});
    EXPECT_EQ(reg.byId(renumbered)->value(s(u"NumberEshterak")).toInt(), 10);
    EXPECT_EQ(rowsOf(1), 0);
    EXPECT_EQ(rowsOf(10), 2);

    reg.remove(deleted);
    EXPECT_FALSE(reg.byId(deleted).has_value());
    EXPECT_EQ(rowsOf(2), 0);

    EXPECT_EQ(refusal([&] { reg.remove(withMoney); }), txt::kHasCredit);
    EXPECT_EQ(refusal([&] { reg.save(withMoney, {{s(u"NumberEshterak"), s(u"30")}, {s(u"LastName"), s(u"ج")}}); }),
              txt::kRenumberRefused);
    EXPECT_EQ(rowsOf(3), 3);
    // The years stay carried: the others' markers remain.
    EXPECT_TRUE(app::definitions::CustomerCredit::yearCarried(mainDb(), 1402));
    EXPECT_TRUE(app::definitions::CustomerCredit::yearCarried(mainDb(), 1403));
}

TEST_F(CustomerRegisterTest, SearchesMatchLiterallyWithBothLetterForms)
{
    CustomerRegister reg(mainDb());
    add(10, s(u"علي's"), s(u"كاظم"));
    add(11, s(u"علی"), s(u"کاظم"), false, s(u"0912"));
    add(12, s(u"50%_off"), {}, true);
    add(13, s(u"500off"));
    add(110, s(u"بابايي"));
    struct Case {
        QString item, text;
        bool inactive;
        QStringList expected;
    } cases[] = {
        {s(u"نام خانوادگي"), s(u"علي"), false, {s(u"علي's"), s(u"علی")}},      // ي and ی alike
        {s(u"نام"), s(u"کاظم"), false, {s(u"علي's"), s(u"علی")}},              // ك and ک alike
        {s(u"نام خانوادگي"), s(u"'"), false, {s(u"علي's")}},                   // a quote is plain text
        {s(u"نام خانوادگي"), s(u"0%"), false, {}},                              // % is literal
        {s(u"نام خانوادگي"), s(u"0%_"), true, {s(u"50%_off")}},                 // inactive only
        {s(u"شماره اشتراک"), s(u"11"), false, {s(u"علی"), s(u"بابايي")}},      // digits of the number
        {s(u"تلفن"), QString(), false, {s(u"علی")}},                             // empty text: no null values
        {s(u"not an item"), s(u"zzz"), false, {s(u"علي's"), s(u"علی"), s(u"500off"), s(u"بابايي")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lastNames(reg.search({c.item, c.text, s(u"شماره اشتراک"), c.inactive})), c.expected) << c.item.toStdString() << c.text.toStdString();

    // The picker lists active customers only, ordered by the item's order.
    EXPECT_EQ(lastNames(reg.pickerSearch(s(u"نام خانوادگي"), s(u"off"))), QStringList{s(u"500off")});
    EXPECT_EQ(reg.pickerSearch(s(u"none"), {}).size(), 5);
    // The hints include inactive customers and show only their own columns.
    const auto hints = reg.duplicateHints(HintBox::LastName, s(u"off"));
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
    const auto text = [](const char16_t *t) { return t ? QVariant(s(t)) : QVariant(QMetaType(QMetaType::QString)); };
    for (const auto &c : customers)
        mainDb().insert(s(u"Res_tblMoshtari"),
                        {{s(u"NumberEshterak"), c.number}, {s(u"LastName"), text(c.last)}, {s(u"FirstName"), text(c.first)},
                         {s(u"Address"), text(c.address)}, {s(u"TelMahal"), text(c.tel)}, {s(u"Mobeil"), text(c.mobile)},
                         {s(u"OtherCode"), text(c.code)}, {s(u"Raked"), c.inactive ? 1 : 0}});
    const QString typed[] = {s(u"كريمي"), s(u"کریمی"), s(u"ي"), s(u"ی"), s(u"ك"), s(u"ک"), s(u"12"), s(u"۱۲"), s(u"karimi"),
                             s(u"%"), s(u"_"), s(u"\\"), QString(), s(u"0912 1"), s(u"۰۲۱"), s(u"org"), s(u"كاظم")};

    // The statements as they were, the typed text bound as a LIKE pattern.
    const auto before = [&](const QString &column, const QString &t, const QString &conditionHead, const QString &order) {
        QString pattern = t;
        if (column == s(u"TelMahal") || column == s(u"Mobeil"))
            if (const auto digits = phoneDigits(t); digits && !digits->isEmpty())
                pattern = *digits;
        const QString value = column == s(u"NumberEshterak") ? s(u"CAST(CAST(NumberEshterak AS BIGINT) AS VARCHAR(40))") : column;
        QList<qint64> ids;
        for (const QSqlRecord &r : mainDb().rows(s(u"SELECT IdMoshtari FROM Res_tblMoshtari WHERE ") + conditionHead
                                                     + s(u"REPLACE(REPLACE(%1, 'ي', 'ی'), 'ك', 'ک') LIKE ? ESCAPE '\\'").arg(value)
                                                     + order,
                                                 {db::containsPattern(pattern)}))
            ids << r.value(0).toLongLong();
        return ids;
    };
    const auto ids = [](const QVector<QSqlRecord> &rows) {
        QList<qint64> out;
        for (const auto &r : rows)
            out << r.value(s(u"IdMoshtari")).toLongLong();
        return out;
    };

    CustomerRegister reg(mainDb());
    int found = 0;
    for (const QString &t : typed) {
        for (const SearchItem &item : registerSearchItems()) {
            for (const bool inactive : {false, true}) {
                const auto now = ids(reg.search({item.caption, t, s(u"شماره اشتراک"), inactive}));
                EXPECT_EQ(now, before(item.column, t, inactive ? s(u"Raked = 1 AND ") : s(u"Raked = 0 AND "),
                                      s(u" ORDER BY NumberEshterak")))
                    << item.column.toStdString() << " / " << t.toStdString() << (inactive ? " inactive" : "");
                found += now.size();
            }
        }
        for (const SearchItem &item : pickerSearchItems()) {
            const QString order = item.order == s(u"NumberEshterak") ? s(u" ORDER BY NumberEshterak")
                                                                      : s(u" ORDER BY ") + mainDb().persianOrder(item.order);
            EXPECT_EQ(ids(reg.pickerSearch(item.caption, t)), before(item.column, t, s(u"Raked = 0 AND "), order))
                << "picker " << item.column.toStdString() << " / " << t.toStdString();
        }
        const QString lastThenFirst =
            s(u" ORDER BY ") + mainDb().persianOrder(s(u"LastName")) + s(u", ") + mainDb().persianOrder(s(u"FirstName"));
        EXPECT_EQ(reg.duplicateHints(HintBox::LastName, t).size(), before(s(u"LastName"), t, {}, lastThenFirst).size());
        EXPECT_EQ(reg.duplicateHints(HintBox::Tel, t).size(), before(s(u"TelMahal"), t, {}, lastThenFirst).size());
    }
    EXPECT_GT(found, 50) << "the searches find something";
}

// Phones are typed as people write them and stored as the digits calls carry.
TEST_F(CustomerRegisterTest, PhonesAreStoredAsDigitsAndTextIsRefused)
{
    CustomerRegister reg(mainDb());
    const qint64 id = reg.save(0, {{s(u"NumberEshterak"), s(u"1")},
                                   {s(u"LastName"), s(u"الف")},
                                   {s(u"TelMahal"), s(u"021-6600 0025")},
                                   {s(u"Mobeil"), s(u"+98 ۹۱۲ ۱۲۳ ۴۵۶۸")},
                                   {s(u"TelJob"), s(u"021-1 ext 2")}});
    auto row = reg.byId(id);
    EXPECT_EQ(row->value(s(u"TelMahal")).toString(), s(u"02166000025"));
    EXPECT_EQ(row->value(s(u"Mobeil")).toString(), s(u"09121234568"));
    EXPECT_EQ(row->value(s(u"TelJob")).toString(), s(u"021-1 ext 2")); // not a box calls are matched on

    const struct {
        const char16_t *column, *typed;
        QString refusal;
    } bad[] = {{u"TelMahal", u"66000025 داخلی 3", txt::kBadTel},
               {u"Mobeil", u"0912abc", txt::kBadMobile},
               {u"Mobeil", u"091212345678901234567", txt::kBadMobile}}; // 21 digits
    for (const auto &b : bad)
        EXPECT_EQ(refusal([&] { reg.save(id, {{s(u"NumberEshterak"), s(u"1")}, {s(u"LastName"), s(u"الف")}, {s(b.column), s(b.typed)}}); }),
                  b.refusal)
            << s(b.typed).toStdString();
    EXPECT_EQ(reg.byId(id)->value(s(u"TelMahal")).toString(), s(u"02166000025")); // nothing written

    // A phone search looks for the digits of what was typed.
    EXPECT_EQ(lastNames(reg.search({s(u"تلفن"), s(u"6600 00"), s(u"شماره اشتراک"), false})), QStringList{s(u"الف")});
    EXPECT_EQ(reg.duplicateHints(HintBox::Tel, s(u"۶۶۰۰")).size(), 1);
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
        d.insert(s(u"Res_tblMoshtari"), {{s(u"NumberEshterak"), 1}, {s(u"LastName"), s(u"a")}, {s(u"TelMahal"), s(u"021-66000025")},
                                         {s(u"Mobeil"), s(u"۰۹۱۲ ۱۲۳ ۴۵۶۸")}});
        d.insert(s(u"Res_tblMoshtari"), {{s(u"NumberEshterak"), 2}, {s(u"LastName"), s(u"b")}, {s(u"TelMahal"), s(u"66000026 داخلی 3")}});
        d.insert(s(u"Res_tblMoshtari"), {{s(u"NumberEshterak"), 3}, {s(u"LastName"), s(u"c")}, {s(u"TelMahal"), s(u"66000027")}});
        d.exec(s(u"DELETE FROM SchemaVersion WHERE Area = 'customers' AND Number = ?"), {r.migration});
        db::SchemaRegistry::instance().upgrade(d);
        const auto rows = d.rows(s(u"SELECT TelMahal, Mobeil FROM Res_tblMoshtari ORDER BY NumberEshterak"));
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0].value(0).toString(), s(u"02166000025"));
        EXPECT_EQ(rows[0].value(1).toString(), s(u"09121234568"));
        EXPECT_EQ(rows[1].value(0).toString(), s(u"66000026 داخلی 3"));
        EXPECT_TRUE(rows[1].value(1).isNull());
        EXPECT_EQ(rows[2].value(0).toString(), s(u"66000027"));
    }
}

TEST_F(CustomerRegisterTest, ConsoleRegisterKeepsItsOwnCustomers)
{
    open({db::Role::CallerId});
    CustomerRegister console(database(db::Role::CallerId), RegisterKind::Console);
    const qint64 id = console.save(0, {{s(u"NumberEshterak"), s(u"1")},
                                       {s(u"LastName"), s(u"الف")},
                                       {s(u"OtherCode"), s(u"ORG-7")},
                                       {s(u"txtNumberKart"), s(u"999")}},
                                   s(u"1111"));
    const auto row = console.byId(id);
    EXPECT_EQ(row->value(s(u"OtherCode")).toString(), s(u"ORG-7"));
    EXPECT_EQ(row->value(s(u"txtNumberKart")).toString(), QString());
    EXPECT_TRUE(row->value(s(u"txtPassMoshtari")).toString().isEmpty());
    EXPECT_TRUE(CustomerRegister(mainDb()).activeCustomers().isEmpty());
    console.remove(id);
    EXPECT_TRUE(console.activeCustomers().isEmpty());
}

} // namespace
