/*
 * Runs the expense service against a real test database and then reads the stored rows back with
 * plain SQL. Adding an expense writes its row in Res_tblHazineh and a withdrawal in Res_tblVariz,
 * joined by R_ID_Sandoq one way and IdInsert the other. When accounting allows it, a voucher
 * header in AccMaster and two lines in AccSubMaster follow, found again through NumberAccSanad.
 * Edits and removals also need a stamp, which the tests read with stampOf just before the call.
 * The tests steer the outcome through the shared fixture state: the session, its access levels,
 * the accounting switch and the vouchers already in the year.
 */
#include "cash/core/ExpenseVoucher.h"
#include "cash/core/Texts.h"
#include "cash/tests/ExpenseFixture.h"
#include "common/calendar/DateCheck.h"
#include "common/calendar/CalendarTexts.h"
#include "common/core/AppError.h"
#include "common/db/References.h"
#include "common/testing/NamedRows.h"

#include <QRandomGenerator>
#include <QSet>

#include <atomic>
#include <thread>

namespace tarvelo::cash::testing {

using Field = ExpenseRefusal::Field;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class ExpensesTest : public ExpenseFixture {};

// Several cases carry more than one fault, which is how the order is pinned: an empty date with
// amount 0 and no group must report the date, and amount 0 with no group must report the amount.
// Swapping two checks in validate would fail here.
TEST_F(ExpensesTest, ChecksComeInTheScreensOrderAndWriteNothing)
{
    // The texts go in as a user would type them. In the Solar Hijri calendar 1403/13/01 has no
    // such month and 1403/07/31 no such day, as the seventh month ends at 30; 1403-02-10 fails on
    // its separators alone.
    struct Case {
        const char *date, *amount, *group;
        QString message;
        Field field;
    } cases[] = {
        {"", "0", "", expensetxt::kDateMissing, Field::Date},
        {"1402/05/01", "0", "", expensetxt::kDateNotInYear, Field::Date},
        {"1403/05/01", "0", "", expensetxt::kAmountWrong, Field::Amount},
        {"1403/05/01", "abc", "x", expensetxt::kAmountWrong, Field::Amount},
        {"1403/05/01", "", "x", expensetxt::kAmountWrong, Field::Amount},
        {"1403/05/01", "5000", "", expensetxt::kGroupMissing, Field::Group},
        // What a date or amount box lets through when its filter is bypassed.
        {"1403/13/01", "5000", "x", calendar::badDateRefusal(expensetxt::kLblDate), Field::Date},
        {"1403-02-10", "5000", "x", calendar::badDateRefusal(expensetxt::kLblDate), Field::Date},
        {"1403/07/31", "5000", "x", calendar::badDateRefusal(expensetxt::kLblDate), Field::Date},
        {"1403/05/01", "5000abc", "x", expensetxt::kAmountWrong, Field::Amount},
        {"1403/05/01", "-5000", "x", expensetxt::kAmountWrong, Field::Amount},
        {"1403/05/01", "1e9", "x", expensetxt::kAmountWrong, Field::Amount},
    };
    Expenses expenses(session);
    // A valid expense gives update a real target, so its refusals come from the bad entry and not
    // from a missing row. It is also the one row the counts below expect.
    const qint64 stored = expenses.add(entry(u8s("1403/03/10"), u8s("1000"))).id;
    for (const Case &c : cases) {
        ExpenseEntry e = entry(u8s(c.date), u8s(c.amount));
        e.group = u8s(c.group);
        const auto refusal = expenses.validate(e);
        // ASSERT ends the test here because the next lines dereference the refusal, which is empty
        // for a valid entry.
        ASSERT_TRUE(refusal) << c.date << c.amount;
        EXPECT_EQ(refusal->text, c.message) << c.date << c.amount;
        EXPECT_EQ(refusal->field, c.field) << c.date << c.amount;
        // add and update must run the same checks themselves; a caller that skips validate still
        // gets a UserRefusal.
        EXPECT_THROW(expenses.add(e), UserRefusal);
        EXPECT_THROW(expenses.update(stored, e, expenses.stampOf(stored)), UserRefusal);
    }
    // A bad reminder date is refused as well.
    ExpenseEntry alarm = entry(u8s("1403/05/01"), u8s("5000"));
    // 1403/02/31 alone would be a real date, since the second month has 31 days. Only the trailing
    // x makes it bad, so a parser that stops at the first ten characters would be caught.
    alarm.alarmDate = u8s("1403/02/31x");
    EXPECT_THROW(expenses.add(alarm), UserRefusal);
    // The old date and amount show that no refused update got through, and the counts of one show
    // that no refused add left a row behind.
    const QSqlRecord kept = expense(stored);
    EXPECT_EQ(kept.value("txtHazinehDate").toString(), u8s("1403/03/10"));
    EXPECT_EQ(kept.value("txtHazinehCur").toDouble(), 1000);
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblHazineh")), 1);
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblVariz")), 1);
    expenses.remove(stored, expenses.stampOf(stored));
    // Removing an expense keeps its voucher, so the voucher has to be cleared by hand, lines
    // before header.
    mainDb().exec(u8s("DELETE FROM AccSubMaster"));
    mainDb().exec(u8s("DELETE FROM AccMaster"));
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblHazineh")), 0);
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblVariz")), 0);
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM AccMaster")), 0);
}

// Months and days typed with one digit are padded before storage, 1403/2/5 becoming 1403/02/05.
// Dates are compared and sorted as text elsewhere in the SQL data, so mixed widths would not line
// up. The amount is typed in Persian digits with a thousands mark and must still read as 5000.
TEST_F(ExpensesTest, DatesAreStoredInTheirStoredFormOnSaveAndEdit)
{
    Expenses expenses(session);
    ExpenseEntry e = entry(u8s("1403/2/5"), u8s("۵٬۰۰۰"));
    e.alarmDate = u8s("1403/3/1");
    const qint64 id = expenses.add(e).id;
    QSqlRecord r = expense(id);
    EXPECT_EQ(r.value("txtHazinehDate").toString(), u8s("1403/02/05"));
    EXPECT_EQ(r.value("txtDateAlarm").toString(), u8s("1403/03/01"));
    EXPECT_EQ(r.value("txtHazinehCur").toDouble(), 5000);
    // The withdrawal keeps its own copy of the date, so it needs the padded form too, both on the
    // first save and after an edit.
    EXPECT_EQ(ledgerRow(r.value("R_ID_Sandoq").toLongLong())->value("txtDateVariz").toString(), u8s("1403/02/05"));

    e.date = u8s("1403/4/7");
    expenses.update(id, e, expenses.stampOf(id));
    r = expense(id);
    EXPECT_EQ(r.value("txtHazinehDate").toString(), u8s("1403/04/07"));
    EXPECT_EQ(ledgerRow(r.value("R_ID_Sandoq").toLongLong())->value("txtDateVariz").toString(), u8s("1403/04/07"));
}

// Texts map to numeric codes kept in columns beside them. A text that belongs to another list, or
// an empty one, gives 0.
TEST_F(ExpensesTest, ListTextsStoreTheirCodes)
{
    // Each row names the code expected from all three functions, so a text leaking into a
    // neighbouring list is noticed. Yearly is 3 and daily is 1; the numbers are not simply
    // consecutive positions in this table.
    struct Case {
        QString text;
        int group, period, payment;
    } cases[] = {
        {expensetxt::kGroupProfitLoss, 1, 0, 0}, {expensetxt::kGroupAsset, 2, 0, 0},  {expensetxt::kGroupNeutral, 3, 0, 0},
        {expensetxt::kCalcDaily, 0, 1, 0},       {expensetxt::kCalcYearly, 0, 3, 0},  {expensetxt::kPayCash, 0, 0, 1},
        {expensetxt::kPayCredit, 0, 0, 2},       {expensetxt::kPayCheque, 0, 0, 3},   {expensetxt::kPayRefund, 0, 0, 0},
        {QString(), 0, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(groupCode(c.text), c.group) << c.text.toStdString();
        EXPECT_EQ(periodCode(c.text), c.period) << c.text.toStdString();
        // A refund has payment code 0, the same as an empty or foreign text. Only the stored text
        // tells them apart, which is why the row below is checked for both.
        EXPECT_EQ(paymentCode(c.text), c.payment) << c.text.toStdString();
    }
    // Stored beside the texts.
    ExpenseEntry e = entry(u8s("1403/03/10"), u8s("2500"));
    // An empty period is accepted: it is stored as an empty text with code 0 and does not stop the
    // save.
    e.period.clear();
    e.paymentKind = expensetxt::kPayRefund;
    e.group = expensetxt::kGroupNeutral;
    const QSqlRecord r = expense(Expenses(session).add(e).id);
    EXPECT_EQ(r.value("cmbHazinehCalc").toString(), QString());
    EXPECT_EQ(r.value("CodeHazinehCalc").toInt(), 0);
    EXPECT_EQ(r.value("cmbTypePardakht").toString(), expensetxt::kPayRefund);
    EXPECT_EQ(r.value("CodeTypePardakht").toInt(), 0);
    EXPECT_EQ(r.value("CodeGroupH").toInt(), 3);
}

TEST_F(ExpensesTest, NewExpenseWritesItsRowWithdrawalAndBalancedVoucherTogether)
{
    // Both parties must exist before the add, because an expense that names a missing row is
    // refused with NamedRowGone.
    fixture::ensureRows(mainDb(), u8s("Res_Company"), u8s("IdCompany"), {12});
    fixture::ensureRows(mainDb(), u8s("Res_tblMoshtari"), u8s("NumberEshterak"), {44});
    ExpenseEntry e = entry(u8s("1403/03/10"), u8s("1,250,000"));
    e.partyCodeText = u8s("12");
    e.partyName = u8s("نانوايي");
    e.hallPartyCodeText = u8s("44");
    e.hallPartyName = u8s("طرف تالار");
    e.paymentKind = expensetxt::kPayCheque; // a cheque leaves the cash box as well
    const ExpenseResult out = Expenses(session).add(e);
    EXPECT_TRUE(out.voucherSaved);
    // No voucher exists yet in this year, so numbering starts at 1.
    EXPECT_EQ(out.voucherNumber, 1);
    EXPECT_EQ(out.voucherMessage, voucherSavedText(1));

    const QSqlRecord r = expense(out.id);
    EXPECT_EQ(r.value("txtHazinehCur").toDouble(), 1250000);
    EXPECT_EQ(r.value("CodeHazinehTaraf").toLongLong(), 12);
    EXPECT_EQ(r.value("txtCodeTalar").toLongLong(), 44);
    EXPECT_EQ(r.value("NameSandoq").toString(), session.cashBox);
    EXPECT_EQ(r.value("NameUser").toString(), session.userName);
    EXPECT_EQ(r.value("CodeUser").toInt(), 7);
    // The flag and the number are written back to the expense row, which is how later edits and
    // removals find the voucher to mention.
    EXPECT_EQ(r.value("ChkSodorAccSanad").toInt(), 1);
    EXPECT_EQ(r.value("NumberAccSanad").toInt(), 1);

    // Follows the link from the expense to its withdrawal; IdInsert, checked below, must lead back
    // to the same expense.
    const auto cash = ledgerRow(r.value("R_ID_Sandoq").toLongLong());
    ASSERT_TRUE(cash);
    // The whole amount sits in txtCurBardasht while txtCurVariz stays 0, and FlagBardasht marks
    // the row as money going out.
    EXPECT_EQ(cash->value("txtCurBardasht").toDouble(), 1250000);
    EXPECT_EQ(cash->value("txtCurVariz").toDouble(), 0);
    EXPECT_EQ(cash->value("FlagBardasht").toInt(), 1);
    EXPECT_EQ(cash->value("IdInsert").toLongLong(), out.id);
    EXPECT_EQ(cash->value("AzKodamSystem").toString(), txt::kSourceHazineh);
    EXPECT_EQ(cash->value("txtCodeTaraf").toLongLong(), 12);
    EXPECT_EQ(cash->value("txtNameTaraf").toString(), e.partyName);

    // Voucher numbers restart with the year, so a header is found by YearWork and NumberSanad
    // together.
    const auto header = mainDb().row(u8s("SELECT * FROM AccMaster WHERE YearWork = ? AND NumberSanad = 1"), {kYear});
    ASSERT_TRUE(header);
    EXPECT_EQ(header->value("TypeSanad").toInt(), 8);
    EXPECT_EQ(header->value("NoeSabt").toString(), u8s("موقت"));
    EXPECT_EQ(header->value("DescriptionSanad").toString(), kFood);
    EXPECT_EQ(header->value("DateSanad").toString(), u8s("1403/03/10"));
    EXPECT_EQ(header->value("SanadIsMovazeneh").toInt(), 1);
    EXPECT_EQ(header->value("UserNewSanad").toString(), session.userName);
    const auto l = lines(1);
    // The two lines are read by index from here on, so the test must stop if there are not exactly
    // two.
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].value("CodeColSanad").toString(), u8s("801"));
    // The codes are compared as text, so their leading zeros count: 0005 and 5 would be different
    // codes.
    EXPECT_EQ(l[0].value("CodeMoeenSanad").toString(), u8s("0005"));
    EXPECT_EQ(l[0].value("CodeTafsiliSanad").toString(), u8s("000006"));
    EXPECT_EQ(l[0].value("CodeMarkazSanad").toString(), u8s("000007"));
    // The first line carries the amount in Bedehkar and the second the same 1250000 in Bestankar.
    // Those equal sums are what SanadIsMovazeneh = 1 on the header states.
    EXPECT_EQ(l[0].value("Bedehkar").toDouble(), 1250000);
    EXPECT_EQ(l[0].value("TypeData").toInt(), 1);
    EXPECT_EQ(l[0].value("Etf").toString(), QString());
    EXPECT_EQ(l[1].value("CodeColSanad").toString(), u8s("101"));
    EXPECT_EQ(l[1].value("CodeMarkazSanad").toString(), u8s("000003"));
    EXPECT_EQ(l[1].value("Etf").toString(), u8s("000004"));
    EXPECT_EQ(l[1].value("Bestankar").toDouble(), 1250000);
    EXPECT_EQ(l[1].value("TypeData").toInt(), 0);
    EXPECT_EQ(l[1].value("DescRadif").toString(), e.description);
}

// A code without a name, or a name without a code, is dropped without a refusal: the row gets 0
// and an empty text, and the expense itself is still saved.
TEST_F(ExpensesTest, PartyNameAndCodeAreKeptOnlyTogether)
{
    struct Case {
        const char *code, *name;
        qint64 storedCode;
        const char *storedName;
    } cases[] = {{"", "بي كد", 0, ""}, {"15", "", 0, ""}, {"15", "نام", 15, "نام"}};
    // Party 15 exists, so in the second case the code is dropped because the name is empty, not
    // because the row is missing.
    fixture::ensureRows(mainDb(), u8s("Res_Company"), u8s("IdCompany"), {15});
    for (const Case &c : cases) {
        ExpenseEntry e = entry(u8s("1403/03/10"), u8s("100"));
        e.partyCodeText = u8s(c.code);
        e.partyName = u8s(c.name);
        const QSqlRecord r = expense(Expenses(session).add(e).id);
        EXPECT_EQ(r.value("CodeHazinehTaraf").toLongLong(), c.storedCode) << c.code << c.name;
        EXPECT_EQ(r.value("cmbHazinehTaraf").toString(), u8s(c.storedName)) << c.code << c.name;
    }
}

// The parties are looked up again at save time, because a screen may hold a list read before
// another user deleted the row.
TEST_F(ExpensesTest, AnExpenseNamingAPartyDeletedSinceItsScreenListedItIsRefused)
{
    fixture::ensureRows(mainDb(), u8s("Res_Company"), u8s("IdCompany"), {12});
    fixture::ensureRows(mainDb(), u8s("Res_tblMoshtari"), u8s("NumberEshterak"), {44});
    Expenses expenses(session);
    const ExpenseResult made = expenses.add(entry(u8s("1403/03/10"), u8s("1000")));
    // Only one of the two codes is missing in each case, 13 for the party or 45 for the hall
    // party, so the table named in the exception shows which lookup failed.
    struct Case {
        const char *what, *party, *hallParty, *goneTable;
    } cases[] = {{"party", "13", "44", "Res_Company"}, {"hall party", "12", "45", "Res_tblMoshtari"}};
    for (const Case &c : cases) {
        ExpenseEntry e = entry(u8s("1403/03/11"), u8s("2000"));
        e.partyCodeText = u8s(c.party);
        e.partyName = u8s("نانوايي");
        e.hallPartyCodeText = u8s(c.hallParty);
        e.hallPartyName = u8s("طرف تالار");
        // Edits must refuse just as adds do; the edit aims at the expense saved above.
        for (const bool edit : {false, true}) {
            try {
                edit ? expenses.update(made.id, e, expenses.stampOf(made.id)) : expenses.add(e);
                // Reached only when the call returns normally. An exception of another type is not
                // caught below and fails the test as well.
                ADD_FAILURE() << c.what << " edit " << edit;
            } catch (const db::NamedRowGone &gone) {
                EXPECT_EQ(gone.namedTable(), u8s(c.goneTable)) << c.what;
            }
        }
        // Neither the expense nor its withdrawal moved.
        EXPECT_EQ(mainDb().scalar(u8s("SELECT COUNT(*) FROM Res_tblHazineh")).toInt(), 1) << c.what;
        EXPECT_EQ(mainDb().scalar(u8s("SELECT COUNT(*) FROM Res_tblVariz")).toInt(), 1) << c.what;
        // The date would be 1403/03/11 had the refused edit been written.
        EXPECT_EQ(expense(made.id).value("txtHazinehDate").toString(), u8s("1403/03/10")) << c.what;
    }
}

// A voucher is an extra: when accounting is off or badly set up, the expense and its withdrawal
// are saved all the same, and the result says why no voucher was made. Contrast this with a
// database fault during the voucher, which undoes everything.
TEST_F(ExpensesTest, WithoutAVoucherTheExpenseAndWithdrawalStillSave)
{
    struct Case {
        const char *what;
        // Run inside the loop after reset, so the change lands in the fresh year. Run any earlier,
        // reset would wipe it.
        std::function<void()> arrange;
        QString category;
        QString message; // empty: no message at all
    };
    // Each name is used twice, once by the lambda that creates the category and once as the
    // category of the entry, and the two must match.
    const QString noCode = u8s("بدون كد");
    const QString other = u8s("دسته ديگر");
    Case cases[] = {
        {"switch off", [&] { setSwitch(false); }, kFood, QString()},
        {"no settings", [&] { mainDb().exec(u8s("DELETE FROM AccSetting")); }, kFood, expensetxt::kNoAccountingSettings},
        {"unknown category", [] {}, u8s("ناشناخته"), expensetxt::kCategoryUnknown},
        {"category without code", [&] { addCategory(noCode, QString()); }, noCode, expensetxt::kCategoryWithoutCode},
        {"cash box without code",
         [&] { database(db::Role::Security).exec(u8s("UPDATE Res_tblSandogh SET txtCodeColS = ''")); }, kFood,
         expensetxt::kCashBoxWithoutCode},
        {"no such cash box", [&] { session.cashBox = u8s("صندوق دوم"); }, kFood, expensetxt::kCashBoxWithoutCode},
        {"code too wide", [&] { addCategory(other, u8s("80123")); }, other, expensetxt::kCodesTooWide},
        {"closed year", [&] { addVoucher(kYear, 999999, u8s("1403/12/29"), u8s("قطعي")); }, kFood, QString("closed")},
    };
    for (Case &c : cases) {
        // Later cases rely on this undoing the earlier ones: with the switch still off, for
        // instance, the missing settings would give no message at all.
        reset(); // every case on a fresh year
        c.arrange();
        const ExpenseResult out = Expenses(session).add(entry(u8s("1403/03/10"), u8s("900"), c.category));
        EXPECT_FALSE(out.voucherSaved) << c.what;
        // "closed" is a marker in the table, not an expected text. That reason is put together
        // after a fixed beginning, so only the beginning is compared.
        if (c.message == QStringLiteral("closed"))
            EXPECT_TRUE(out.voucherMessage.startsWith(expensetxt::kNoVoucherBecause)) << c.what;
        else
            EXPECT_EQ(out.voucherMessage, c.message) << c.what;
        const QSqlRecord r = expense(out.id);
        // Flag and number both stay 0, so nothing later takes the expense for one that has a
        // voucher.
        EXPECT_EQ(r.value("ChkSodorAccSanad").toInt(), 0) << c.what;
        EXPECT_EQ(r.value("NumberAccSanad").toInt(), 0) << c.what;
        EXPECT_TRUE(ledgerRow(r.value("R_ID_Sandoq").toLongLong())) << c.what;
        // The closed year case puts a header of its own into AccMaster, so only type 8, the type
        // given to expense vouchers, is counted.
        EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM AccMaster WHERE TypeSanad = 8")), 0) << c.what;
        EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM AccSubMaster")), 0) << c.what;
    }
}

// The number is one above the highest of the year, and the date is the later of the expense's date
// and that of the highest voucher, so dates do not run backwards as numbers grow.
TEST_F(ExpensesTest, VoucherNumberAndDateFollowTheYearsVouchers)
{
    struct Case {
        const char *what;
        std::function<void()> arrange;
        const char *expenseDate;
        int number;
        const char *date;
    };
    // With voucher 57 dated 1403/05/20, an expense of 1403/03/10 gets number 58 and is moved to
    // 1403/05/20, while one of 1403/06/01 keeps its date. An opening voucher numbered -1 does not
    // count: the next is 1, not 0. With daily numbers, month 1, day 2 and a three-digit counter
    // give 102001, then 102002.
    Case cases[] = {
        {"first of the year, other years full", [&] { addVoucher(1402, 300, u8s("1402/11/01")); addVoucher(1404, 9, u8s("1404/01/05")); },
         "1403/03/10", 1, "1403/03/10"},
        {"beside a lone opening voucher", [&] { addVoucher(kYear, -1, u8s("1403/01/01"), u8s("قطعي")); }, "1403/03/10", 1,
         "1403/03/10"},
        {"earlier than the highest", [&] { addVoucher(kYear, 57, u8s("1403/05/20")); }, "1403/03/10", 58, "1403/05/20"},
        {"later than the highest", [&] { addVoucher(kYear, 57, u8s("1403/05/20")); }, "1403/06/01", 58, "1403/06/01"},
        {"same day as the highest", [&] { addVoucher(kYear, 57, u8s("1403/05/20")); }, "1403/05/20", 58, "1403/05/20"},
        {"daily numbers", [&] { dailyNumbers(true); }, "1403/01/02", 102001, "1403/01/02"},
        {"daily numbers after one of that day",
         [&] { dailyNumbers(true); addVoucher(kYear, 102001, u8s("1403/01/02")); }, "1403/01/02", 102002,
         "1403/01/02"},
    };
    for (Case &c : cases) {
        reset();
        c.arrange();
        const ExpenseResult out = Expenses(session).add(entry(u8s(c.expenseDate), u8s("500")));
        // The message is printed on failure because it holds the reason why no voucher was made.
        EXPECT_TRUE(out.voucherSaved) << c.what << " " << out.voucherMessage.toStdString();
        EXPECT_EQ(out.voucherNumber, c.number) << c.what;
        EXPECT_EQ(out.voucherDate, u8s(c.date)) << c.what;
        // The returned number and date are checked against the stored header. The year is part of
        // the search, as the first case also fills 1402 and 1404.
        const auto header = mainDb().row(u8s("SELECT DateSanad FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"),
                                         {kYear, c.number});
        ASSERT_TRUE(header) << c.what;
        EXPECT_EQ(header->value(0).toString(), u8s(c.date)) << c.what;
        EXPECT_EQ(expense(out.id).value("NumberAccSanad").toInt(), c.number) << c.what;
    }
}

// The same entry object is edited step by step, so each update also carries the changes made
// before it.
TEST_F(ExpensesTest, AnEditReachesTheWithdrawalAndATemporaryVoucherButNotAFinalOne)
{
    Expenses expenses(session);
    const ExpenseResult made = expenses.add(entry(u8s("1403/03/10"), u8s("1000")));
    // Kept from before the first edit: later checks use it to show that the withdrawal is changed
    // in place and not replaced by a new row.
    const qint64 idCur = expense(made.id).value("R_ID_Sandoq").toLongLong();
    // The edit below names party 44, which must exist or the update would be refused.
    mainDb().insert(u8s("Res_Company"), {{u8s("IdCompany"), 44}, {u8s("CompanyName"), u8s("نانوايي")}, {u8s("FlagAshkhas"), 0},
                                         {u8s("FlagRaked"), 0}});

    // Another user edits date, description and party: the entering user and
    // the links stay; the withdrawal and the voucher's lines follow.
    session.userCode = 9;
    session.userName = u8s("كاربر دوم");
    ExpenseEntry e = entry(u8s("1403/04/01"), u8s("1000"));
    e.description = u8s("شرح تازه");
    e.partyCodeText = u8s("44");
    e.partyName = u8s("نانوايي");
    ExpenseResult out = expenses.update(made.id, e, expenses.stampOf(made.id));
    // The note is built from a fixed start, the voucher number and an ending that depends on
    // whether the voucher followed the edit.
    EXPECT_EQ(out.note, expensetxt::kVoucherStaysStart + QStringLiteral("1") + expensetxt::kVoucherFollowsEdit);
    auto ledger = ledgerRow(idCur);
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->value("txtDateVariz").toString(), u8s("1403/04/01"));
    EXPECT_EQ(ledger->value("txtDescVariz").toString(), u8s("شرح تازه"));
    EXPECT_EQ(ledger->value("txtNameTaraf").toString(), u8s("نانوايي"));
    EXPECT_EQ(ledger->value("txtCodeTaraf").toLongLong(), 44);
    EXPECT_EQ(lines(1)[0].value("DescRadif").toString(), u8s("شرح تازه"));

    // Grouped by points, as typed in a hurry: stored whole, in the row, the ledger and the voucher.
    e.amountText = u8s("1.500.000");
    expenses.update(made.id, e, expenses.stampOf(made.id));
    EXPECT_EQ(expense(made.id).value("txtHazinehCur").toDouble(), 1500000);
    EXPECT_EQ(ledgerRow(idCur)->value("txtCurBardasht").toDouble(), 1500000);
    EXPECT_EQ(lines(1)[0].value("Bedehkar").toDouble(), 1500000);

    e.amountText = u8s("2500");
    out = expenses.update(made.id, e, expenses.stampOf(made.id));
    EXPECT_EQ(out.note, expensetxt::kVoucherStaysStart + QStringLiteral("1") + expensetxt::kVoucherFollowsEdit);
    EXPECT_EQ(ledgerRow(idCur)->value("txtCurBardasht").toDouble(), 2500);
    const QSqlRecord r = expense(made.id);
    EXPECT_EQ(r.value("txtHazinehCur").toDouble(), 2500);
    EXPECT_EQ(r.value("txtHazinehDate").toString(), u8s("1403/04/01"));
    // The row still names the user who entered it, although the session has since become user 9.
    EXPECT_EQ(r.value("NameUser").toString(), u8s("مدير"));
    EXPECT_EQ(r.value("CodeUser").toInt(), 7);
    EXPECT_EQ(r.value("R_ID_Sandoq").toLongLong(), idCur);
    EXPECT_EQ(r.value("NumberAccSanad").toInt(), 1);
    ASSERT_EQ(lines(1).size(), 2);
    // Both lines must move to the new amount; changing only one would leave the voucher
    // unbalanced.
    EXPECT_EQ(lines(1)[0].value("Bedehkar").toDouble(), 2500);
    EXPECT_EQ(lines(1)[1].value("Bestankar").toDouble(), 2500);
    // The voucher is left unlocked, as the editor leaves it.
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM AccOpenSanad")), 0);

    // A final voucher stays as it was, and the user is told so.
    mainDb().exec(u8s("UPDATE AccMaster SET NoeSabt = ? WHERE YearWork = ? AND NumberSanad = 1"), {u8s("قطعي"), kYear});
    e.amountText = u8s("3000");
    out = expenses.update(made.id, e, expenses.stampOf(made.id));
    EXPECT_EQ(out.note, expensetxt::kVoucherStaysStart + QStringLiteral("1") + expensetxt::kVoucherFinalOnEdit);
    // From here the books differ on purpose: the withdrawal shows 3000 while the final voucher
    // keeps the 2500 of the last edit it accepted.
    EXPECT_EQ(ledgerRow(idCur)->value("txtCurBardasht").toDouble(), 3000);
    EXPECT_EQ(lines(1)[0].value("Bedehkar").toDouble(), 2500);
}

// The withdrawal goes with its expense, but the voucher stays with both its lines, and the note
// gives its number so the user can deal with it.
TEST_F(ExpensesTest, DeleteRemovesTheWithdrawalAndKeepsTheVoucher)
{
    Expenses expenses(session);
    const ExpenseResult made = expenses.add(entry(u8s("1403/03/10"), u8s("1000")));
    const qint64 idCur = expense(made.id).value("R_ID_Sandoq").toLongLong();
    const ExpenseResult out = expenses.remove(made.id, expenses.stampOf(made.id));
    EXPECT_EQ(out.note, expensetxt::kVoucherStaysStart + QStringLiteral("1") + expensetxt::kVoucherStaysOnDelete);
    EXPECT_FALSE(ledgerRow(idCur));
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblHazineh")), 0);
    EXPECT_EQ(lines(1).size(), 2);

    // Without a voucher nothing is named.
    setSwitch(false);
    const ExpenseResult plain = expenses.add(entry(u8s("1403/03/10"), u8s("1000")));
    EXPECT_EQ(expenses.remove(plain.id, expenses.stampOf(plain.id)).note, QString());
}

// A link of 0 means the expense has no withdrawal, and updates and removals must then leave
// Res_tblVariz alone.
TEST_F(ExpensesTest, AnExpenseWithoutAWithdrawalTouchesNoLedgerRow)
{
    setSwitch(false);
    Expenses expenses(session);
    const ExpenseResult made = expenses.add(entry(u8s("1403/03/10"), u8s("1000")));
    // Cutting the link leaves the old withdrawal of 1000 in the table as a bystander that a wrong
    // update or delete would hit.
    mainDb().exec(u8s("UPDATE Res_tblHazineh SET R_ID_Sandoq = 0"));
    const int ledgerRows = count(u8s("SELECT COUNT(*) FROM Res_tblVariz"));
    expenses.update(made.id, entry(u8s("1403/03/10"), u8s("7000")), expenses.stampOf(made.id));
    expenses.remove(made.id, expenses.stampOf(made.id));
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblVariz")), ledgerRows);
    // The expense was edited to 7000 and then removed, yet the row still says 1000, so neither
    // step reached it.
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblVariz WHERE txtCurBardasht = 1000")), 1);
}

// Levels 2 and 3 can neither add nor edit, level 4 can save but not remove, and level 5 can
// remove. Listing is refused at level 2.
TEST_F(ExpensesTest, SavingNeedsEditLevelAndDeletingFullAccess)
{
    Expenses expenses(session);
    // Saved before the level is lowered, so there is a row on which to try edits and removals.
    const qint64 id = expenses.add(entry(u8s("1403/03/10"), u8s("1000"))).id;
    for (int level : {2, 3}) {
        session.access.setLevel(kExpenseFeature, level);
        EXPECT_THROW(expenses.add(entry(u8s("1403/03/10"), u8s("5"))), UserRefusal) << level;
        EXPECT_THROW(expenses.update(id, entry(u8s("1403/03/10"), u8s("5")), expenses.stampOf(id)), UserRefusal) << level;
    }
    session.access.setLevel(kExpenseFeature, 4);
    EXPECT_NO_THROW(expenses.update(id, entry(u8s("1403/03/10"), u8s("5")), expenses.stampOf(id)));
    EXPECT_THROW(expenses.remove(id, expenses.stampOf(id)), UserRefusal);
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblHazineh")), 1);
    // The amount of 5 comes from the level 4 edit; the refused removal left it in place.
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblHazineh WHERE txtHazinehCur = 5")), 1);
    session.access.setLevel(kExpenseFeature, 5);
    EXPECT_NO_THROW(expenses.remove(id, expenses.stampOf(id)));
    session.access.setLevel(kExpenseFeature, 2);
    EXPECT_THROW(expenses.list(u8s("1403/01/01"), u8s("1403/12/29")), UserRefusal);
}

TEST_F(ExpensesTest, AFaultAtTheVouchersSecondLineLeavesNothingWritten)
{
    if (mainDb().engine() == db::Engine::Postgres) {
        // PostgreSQL triggers can only call a function, so the failing code is created first and
        // the trigger then points to it.
        mainDb().exec(u8s("CREATE FUNCTION refuse_line() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'disk full'; END $$ LANGUAGE plpgsql"));
        mainDb().exec(u8s("CREATE TRIGGER second_line BEFORE INSERT ON AccSubMaster FOR EACH ROW WHEN (NEW.NumberRadif = 2) "
                          "EXECUTE FUNCTION refuse_line()"));
    } else {
        // RAISE(ABORT) undoes just the failing statement in SQLite and leaves the transaction
        // open, so the rows written before it vanish only if the save rolls back itself.
        mainDb().exec(u8s("CREATE TRIGGER second_line BEFORE INSERT ON AccSubMaster WHEN NEW.NumberRadif = 2 "
                          "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    }
    EXPECT_ANY_THROW(Expenses(session).add(entry(u8s("1403/03/10"), u8s("1000"))));
    for (const char *table : {"Res_tblHazineh", "Res_tblVariz", "AccMaster", "AccSubMaster"})
        EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM ") + u8s(table)), 0) << table;
}

TEST_F(ExpensesTest, RandomEntriesEditsAndDeletesKeepOneWithdrawalPerExpense)
{
    // The fixed seed repeats the same sequence on every run, so a failing step can be reproduced.
    QRandomGenerator random(20240320);
    Expenses expenses(session);
    QList<qint64> live;
    for (int step = 0; step < 120; ++step) {
        // Flipping the switch at each step mixes expenses with and without vouchers, so edits and
        // removals meet both kinds.
        setSwitch(random.bounded(2) == 1);
        // With nothing left to edit or remove, the step has to be an add.
        const int action = live.isEmpty() ? 0 : random.bounded(3);
        // The upper bound is exclusive, giving 1 to 899999; 0 would be refused as an amount.
        const QString amount = QString::number(random.bounded(1, 900000));
        // Days run from 1 to 29, because the last month may have only 29, so any month drawn gives
        // a real date.
        const QString date = QStringLiteral("1403/%1/%2").arg(random.bounded(1, 13), 2, 10, QLatin1Char('0')).arg(random.bounded(1, 30), 2, 10, QLatin1Char('0'));
        if (action == 0) {
            live << expenses.add(entry(date, amount)).id;
        } else if (action == 1) {
            const qint64 id = live[random.bounded(int(live.size()))];
            expenses.update(id, entry(date, amount), expenses.stampOf(id));
        } else {
            // Taking the id out of the list keeps later steps from picking a removed expense, and
            // keeps live.size() equal to the rows expected.
            const qint64 id = live.takeAt(random.bounded(int(live.size())));
            expenses.remove(id, expenses.stampOf(id));
        }
    }
    // Each expense owns one withdrawal of its amount; no withdrawal outlives its expense.
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblHazineh h LEFT JOIN Res_tblVariz v ON v.IdCur = h.R_ID_Sandoq "
                        "WHERE v.IdCur IS NULL OR v.txtCurBardasht <> h.txtHazinehCur OR v.IdInsert <> h.IdHazineh")),
              0);
    // The join above starts from the expenses and cannot see a withdrawal without one; equal
    // totals close that gap.
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblVariz")), live.size());
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblHazineh")), live.size());
    // Each voucher: two balanced lines of the amount at issue.
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM AccMaster m WHERE (SELECT COUNT(*) FROM AccSubMaster l WHERE l.YearWork = m.YearWork "
                        "AND l.R_NumberSanad = m.NumberSanad) <> 2")),
              0);
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM AccSubMaster a JOIN AccSubMaster b ON a.YearWork = b.YearWork AND "
                        "a.R_NumberSanad = b.R_NumberSanad AND a.NumberRadif = 1 AND b.NumberRadif = 2 "
                        "WHERE a.Bedehkar <> b.Bestankar OR a.Bedehkar <= 0")),
              0);
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM AccMaster WHERE TypeSanad <> 8")), 0);
}

// Two threads add expenses at the same moment to show that reading the highest number and writing
// the next one cannot give both the same voucher.
TEST_F(ExpensesTest, TwoWorkstationsSavingAtOnceGetVouchersOfTheirOwn)
{
    constexpr int kPerWorkstation = 100;
    // Both threads count into this, hence atomic.
    std::atomic<int> failures{0};
    auto workstation = [&](int code) {
        Session mine = session;
        // The copied session would go on using the fixture's connections. Each thread opens its
        // own instead, inside the thread that uses them, as Qt's SQL connections require.
        mine.connections = db::Connections();
        mine.connections.set(db::Role::Main, db::Database::open(db::Role::Main, db::Location::parse(fixture::testLocation(db::Role::Main, dataDir.path(), schemaPrefix), db::Role::Main)));
        mine.connections.set(db::Role::Security, db::Database::open(db::Role::Security, db::Location::parse(fixture::testLocation(db::Role::Security, dataDir.path(), schemaPrefix), db::Role::Security)));
        mine.userCode = code;
        for (int i = 0; i < kPerWorkstation; ++i) {
            // An exception leaving a thread's function would end the whole program, so it is
            // caught and counted as a failure.
            try {
                // Amounts run from 1001 to 1100 on one workstation and from 2001 to 2100 on the
                // other. No two are alike, so an expense tied to the wrong voucher shows up as a
                // differing amount.
                if (!Expenses(mine).add(entry(u8s("1403/03/10"), QString::number(code * 1000 + i + 1))).voucherSaved)
                    ++failures;
            } catch (...) {
                ++failures;
            }
        }
        mine.connections.closeAll();
    };
    std::thread a(workstation, 1), b(workstation, 2);
    // The checks start only after both threads have finished and their rows are in place.
    a.join();
    b.join();
    EXPECT_EQ(failures.load(), 0);
    // 200 different numbers for 200 expenses; a shared number would lower this count, and a
    // voucher left at 0 would already show in failures.
    EXPECT_EQ(count(u8s("SELECT COUNT(DISTINCT NumberAccSanad) FROM Res_tblHazineh")), 2 * kPerWorkstation);
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM AccMaster")), 2 * kPerWorkstation);
    // Each voucher carries its own expense's amount.
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblHazineh h JOIN AccSubMaster l ON l.YearWork = ? AND "
                        "l.R_NumberSanad = h.NumberAccSanad AND l.NumberRadif = 1 WHERE l.Bedehkar <> h.txtHazinehCur"),
                    {kYear}),
              0);
}

TEST_F(ExpensesTest, PartyLookupNamesCompaniesAndPersonsAndSkipsInactiveOnes)
{
    // Fills in the company name and both personal names whatever the flags, so the result shows
    // which of them the lookup chose. Returns the new row's key.
    const auto add = [&](bool person, bool inactive) {
        return mainDb().insert(u8s("Res_Company"), {{u8s("FlagAshkhas"), person ? 1 : 0},
                                                    {u8s("FlagRaked"), inactive ? 1 : 0},
                                                    {u8s("CompanyName"), u8s("شركت نان")},
                                                    {u8s("FirstName"), u8s("علي")},
                                                    {u8s("LastName"), u8s("رضايي")}},
                               u8s("IdCompany"));
    };
    EXPECT_EQ(activePartyName(session, add(false, false)), u8s("شركت نان"));
    // For a person the last name comes first, then the first name, and the company name is
    // ignored.
    EXPECT_EQ(activePartyName(session, add(true, false)), u8s("رضايي علي"));
    // An inactive party gives no name at all, the same answer as for a code that does not exist.
    EXPECT_EQ(activePartyName(session, add(true, true)), std::nullopt);
    EXPECT_EQ(activePartyName(session, 9999), std::nullopt);
}

} // namespace tarvelo::cash::testing
