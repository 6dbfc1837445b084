/*
 * Tests expense categories, voucher coding, the monthly profit and loss and the expense report on
 * the databases of the shared fixture. Expenses go straight into Res_tblHazineh through
 * addExpense, so a test decides the codes, dates and texts that the code under test then reads
 * back. Refusals are recognised by the UserRefusal they throw, in several places by its exact text
 * as well. Access levels are set on the shared session and stay until changed, so the order of
 * setLevel calls and the actions after them matters.
 */
#include "common/testing/NamedRows.h"
#include "cash/core/ExpenseCategories.h"
#include "cash/core/ExpenseReport.h"
#include "cash/core/ProfitLoss.h"
#include "cash/core/VoucherCoding.h"
#include "cash/tests/ExpenseFixture.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"

namespace tarvelo::cash::testing {

// Categories, voucher coding, profit and loss and the report: the readers
// and keepers around the expense register.
class ExpenseBooksTest : public ExpenseFixture {
protected:
    // Extends the base set-up; without the first call the fixture's own preparation would be
    // skipped.
    void SetUp() override
    {
        ExpenseFixture::SetUp();
        setSwitch(false);
    }

    // Inserts a row directly, past any checks of the expense register, and returns its IdHazineh.
    // The calc and group codes count from 1 while the text lists count from 0, so calc 2 stores
    // the second period's text. A code outside the list would store an empty text. The payment
    // kind is written as text only; CodeTypePardakht is left out.
    qint64 addExpense(const QString &date, double amount, const QString &category, int calc, int group,
                      const QString &payment = expensetxt::kPayCash, const QString &alarm = {}, const QString &party = {}) const
    {
        return mainDb().insert(u8s("Res_tblHazineh"), {{u8s("txtHazinehDate"), date},
                                                       {u8s("txtHazinehCur"), amount},
                                                       {u8s("cmbDasteBandi"), category},
                                                       {u8s("CodeHazinehCalc"), calc},
                                                       {u8s("CodeGroupH"), group},
                                                       {u8s("cmbHazinehGroup"), expenseGroups().value(group - 1)},
                                                       {u8s("cmbHazinehCalc"), expensePeriods().value(calc - 1)},
                                                       {u8s("cmbTypePardakht"), payment},
                                                       {u8s("txtDateAlarm"), alarm},
                                                       {u8s("cmbHazinehTaraf"), party}},
                               u8s("IdHazineh"));
    }

    // Keeps the order of the report's rows, so comparing the list checks sorting as well as
    // filtering.
    QList<qint64> ids(const ExpenseReportResult &r) const
    {
        QList<qint64> list;
        for (const QSqlRecord &row : r.rows)
            list << row.value("IdHazineh").toLongLong();
        return list;
    }
};

TEST_F(ExpenseBooksTest, CategoryDescriptionsAreUniqueAndThoseInUseStay)
{
    ExpenseCategories categories(session);
    // The quotes in the description show that it is stored and read back unchanged.
    const qint64 rent = categories.add({0, u8s("اجاره 'مغازه'"), expensetxt::kFixedOverhead, u8s("802"), {}, {}, {}});
    EXPECT_EQ(categories.byId(rent)->description, u8s("اجاره 'مغازه'"));
    EXPECT_EQ(categories.byId(rent)->kind, expensetxt::kFixedOverhead);

    // kFood is already a category before this test adds its own, so it serves as the taken name
    // for both adding and renaming.
    struct Case {
        const char *what;
        std::function<void()> act;
        QString refusal;
    } cases[] = {
        {"empty description", [&] { categories.add({0, QString(), {}, {}, {}, {}, {}}); }, expensetxt::kCategoryDescMissing},
        {"taken description", [&] { categories.add({0, kFood, {}, {}, {}, {}, {}}); }, expensetxt::kCategoryTaken},
        {"renamed onto another", [&] { categories.update(rent, {0, kFood, {}, {}, {}, {}, {}}, categories.stampOf(rent)); }, expensetxt::kCategoryTaken},
    };
    for (Case &c : cases) {
        // The failure line is reached only when the action returns without refusing.
        try {
            c.act();
            ADD_FAILURE() << c.what;
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), c.refusal) << c.what;
        }
    }
    // A category that no expense uses is renamed and deleted freely.
    categories.update(rent, {0, u8s("اجاره"), QString(), u8s("803"), {}, {}, {}}, categories.stampOf(rent));
    EXPECT_EQ(categories.byId(rent)->col, u8s("803"));

    // Once an expense carries it, its codes may change but not its name, and it stays.
    addExpense(u8s("1403/02/01"), 100, u8s("اجاره"), 2, 1);
    // Keeping the description while changing kind and code is accepted. The stamp is read anew for
    // each write, since the update before it may have changed the row.
    EXPECT_NO_THROW(categories.update(rent, {0, u8s("اجاره"), expensetxt::kFixedOverhead, u8s("804"), {}, {}, {}}, categories.stampOf(rent)));
    try {
        // An expense refers to its category by the description text in cmbDasteBandi, so a rename
        // would cut the stored expenses off from it.
        categories.update(rent, {0, u8s("اجاره ماهانه"), {}, {}, {}, {}, {}}, categories.stampOf(rent));
        ADD_FAILURE() << "rename";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), expensetxt::kCategoryUsedRename);
    }
    try {
        categories.remove(rent, categories.stampOf(rent));
        ADD_FAILURE() << "delete";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), expensetxt::kCategoryUsedDelete);
    }
    // After the refusals the old name still stands, and the two descriptions are this category and
    // kFood: no refused call left a row behind.
    EXPECT_EQ(categories.byId(rent)->description, u8s("اجاره"));
    EXPECT_EQ(categories.descriptions().size(), 2);
}

// The categories frame opens at the edit level, and whoever has it open
// adds, changes and deletes.
TEST_F(ExpenseBooksTest, CategoriesNeedTheEditLevelForEveryChange)
{
    ExpenseCategories categories(session);
    // Added before the level is lowered, so that update and remove have a real row and their
    // refusals can only come from the level.
    const qint64 id = categories.add({0, u8s("آب"), {}, {}, {}, {}, {}});
    session.access.setLevel(kExpenseFeature, 3);
    EXPECT_FALSE(categories.mayManage());
    EXPECT_THROW(categories.add({0, u8s("برق"), {}, {}, {}, {}, {}}), UserRefusal);
    EXPECT_THROW(categories.update(id, {0, u8s("برق"), {}, {}, {}, {}, {}}, categories.stampOf(id)), UserRefusal);
    EXPECT_THROW(categories.remove(id, categories.stampOf(id)), UserRefusal);
    // The refused removal must not have deleted the row.
    EXPECT_TRUE(categories.byId(id));
    // Level 4 is the boundary: the update and removal refused at 3 pass here.
    session.access.setLevel(kExpenseFeature, 4);
    EXPECT_TRUE(categories.mayManage());
    EXPECT_NO_THROW(categories.update(id, {0, u8s("برق"), {}, {}, {}, {}, {}}, categories.stampOf(id)));
    categories.remove(id, categories.stampOf(id));
    EXPECT_FALSE(categories.byId(id));
}

TEST_F(ExpenseBooksTest, CodingRowsNeedNameSideGeneralAndSubsidiaryCodes)
{
    using Field = VoucherCoding::Field;
    // A complete row, with only the optional detail and cost centre left empty; each case blanks
    // part of a copy.
    const VoucherCodingRow full{0, expensetxt::kVoucherPurchase, expensetxt::kSideDebit, u8s("101"), u8s("0001"), {}, {}};
    // The first two cases blank two fields each, which fixes the order of the checks: a missing
    // name is reported before a missing general code, and a missing side before a missing
    // subsidiary code.
    struct Case {
        std::function<void(VoucherCodingRow &)> blank;
        QString message;
        Field field;
    } cases[] = {
        {[](VoucherCodingRow &r) { r.voucherName.clear(); r.col.clear(); }, expensetxt::kVoucherNameMissing, Field::Name},
        {[](VoucherCodingRow &r) { r.side.clear(); r.moeen.clear(); }, expensetxt::kSideMissing, Field::Side},
        {[](VoucherCodingRow &r) { r.col.clear(); }, expensetxt::kColMissing, Field::Col},
        {[](VoucherCodingRow &r) { r.moeen.clear(); }, expensetxt::kMoeenMissing, Field::Moeen},
    };
    VoucherCoding coding(session);
    for (const Case &c : cases) {
        VoucherCodingRow row = full;
        c.blank(row);
        // validate names the field at fault without throwing, while add turns the same faulty row
        // into a refusal.
        const auto refusal = VoucherCoding::validate(row);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->text, c.message);
        EXPECT_EQ(refusal->field, c.field);
        EXPECT_THROW(coding.add(row), UserRefusal);
    }
    EXPECT_TRUE(coding.all().isEmpty());
    // Detail and cost centre are optional; one name and side may repeat.
    coding.add(full);
    const qint64 second = coding.add(full);
    EXPECT_EQ(coding.all().size(), 2);

    // Coding follows the report feature's level, not the expense feature's. Level 3 can't add,
    // level 4 can update but not remove, and level 5 can remove; for categories, level 4 is enough
    // to delete.
    session.access.setLevel(kExpenseReportFeature, 3);
    EXPECT_THROW(coding.add(full), UserRefusal);
    session.access.setLevel(kExpenseReportFeature, 4);
    VoucherCodingRow changed = full;
    changed.side = expensetxt::kSideCredit;
    coding.update(second, changed, coding.stampOf(second));
    EXPECT_EQ(coding.byId(second)->side, expensetxt::kSideCredit);
    EXPECT_THROW(coding.remove(second, coding.stampOf(second)), UserRefusal);
    session.access.setLevel(kExpenseReportFeature, 5);
    coding.remove(second, coding.stampOf(second));
    // The two rows began as equals, so the one left shows that removal goes by id.
    EXPECT_EQ(coding.all().size(), 1);
}

TEST_F(ExpenseBooksTest, YearlyOverheadIsATwelfthRoundedHalfToEvenPerCategory)
{
    // A twelfth of 150 is 12.5 and goes down to the even 12; a twelfth of 162 is 13.5 and goes up
    // to the even 14. Rounding halves up would give 13 for the first. 1,000,000 gives 83,333.33
    // and so 83,333.
    struct Case {
        double yearly;
        double share;
    } cases[] = {{1000000, 83333}, {150, 12}, {162, 14}, {0, 0}};
    for (const Case &c : cases) {
        // Clears the previous case; otherwise its yearly amount would be added to this one. The
        // switch is then set again, as in SetUp.
        reset();
        setSwitch(false);
        const QString kind = expensetxt::kVariableOverhead;
        addCategory(u8s("گاز"), u8s("801"), {}, {}, {}, kind);
        if (c.yearly > 0)
            addExpense(u8s("1403/01/15"), c.yearly, u8s("گاز"), 3, 3);
        // The expense is dated in month 1 and the result asked for month 7: a yearly expense
        // counts in a month other than its own.
        const ProfitLoss p = computeProfitLoss(session, expensetxt::kMonths[6]);
        EXPECT_EQ(p.variable, c.share) << c.yearly;
        EXPECT_EQ(p.fixed, 0) << c.yearly;
    }
    EXPECT_EQ(roundHalfEven(12.5), 12);
    EXPECT_EQ(roundHalfEven(13.5), 14);
    // Halves go to the even neighbour below zero too, so -12.5 becomes -12 and not -13.
    EXPECT_EQ(roundHalfEven(-12.5), -12);
    EXPECT_EQ(roundHalfEven(2.4999), 2);
}

TEST_F(ExpenseBooksTest, MonthlyProfitAndLossCountsItsGroupsMonthAndYear)
{
    const QString gas = u8s("گاز"), rent = u8s("اجاره"), other = u8s("ساير");
    // The category's kind decides which overhead sum an expense joins; the third category has none
    // and joins neither.
    addCategory(gas, u8s("801"), {}, {}, {}, expensetxt::kVariableOverhead);
    addCategory(rent, u8s("802"), {}, {}, {}, expensetxt::kFixedOverhead);
    addCategory(other, u8s("803"));
    // Month 7 (thirty days) of the fiscal year.
    addExpense(u8s("1403/07/01"), 1000, gas, 2, 1);     // counted
    // Counts with period code 1 just as the line above does with code 2, and its date is the last
    // day of the month, so the range has to include day 30.
    addExpense(u8s("1403/07/30"), 500, gas, 1, 1);      // counted
    addExpense(u8s("1403/07/10"), 300, gas, 2, 3);      // month part needs group 1
    addExpense(u8s("1403/08/01"), 700, gas, 2, 1);      // another month
    addExpense(u8s("1402/07/05"), 900, gas, 2, 1);      // another year
    addExpense(u8s("1403/07/02"), 4000, rent, 2, 1);    // fixed
    addExpense(u8s("1403/02/02"), 1200000, rent, 3, 3); // yearly: 100,000 a month
    // Were the group not checked, this row would add 2,400 / 12 = 200 and the fixed sum would be
    // 104,200.
    addExpense(u8s("1403/02/02"), 2400, rent, 3, 1);    // yearly part needs group 3
    addExpense(u8s("1402/02/02"), 120000, rent, 3, 3);  // yearly of another fiscal year
    addExpense(u8s("1403/07/03"), 8000, other, 2, 1);   // no overhead kind
    // Of these two lines only the one with Masraf set counts as consumed, so 2,000 is expected and
    // not 11,999.
    fixture::documentLine(mainDb(), {{u8s("DateSanad"), u8s("1403/07/05")}, {u8s("MablaghCol"), 2000}, {u8s("Masraf"), 1}});
    fixture::documentLine(mainDb(), {{u8s("DateSanad"), u8s("1403/07/05")}, {u8s("MablaghCol"), 9999}, {u8s("Masraf"), 0}});
    mainDb().insert(u8s("Res_tblSefaresh"), {{u8s("DateSefaresh"), u8s("1403/07/20")}, {u8s("CurTotal"), 50000}});
    // The last day of month 6, one day before the month asked for, so its 70,000 must stay out of
    // the sales.
    mainDb().insert(u8s("Res_tblSefaresh"), {{u8s("DateSefaresh"), u8s("1403/06/31")}, {u8s("CurTotal"), 70000}});

    // Index 6 is month 7. Variable is 1,000 + 500, fixed is 4,000 + 100,000, and with 2,000
    // consumed the cost is 107,500. Sales of 50,000 less that cost leave -57,500.
    const ProfitLoss p = computeProfitLoss(session, expensetxt::kMonths[6]);
    EXPECT_EQ(p.variable, 1500);
    EXPECT_EQ(p.fixed, 104000);
    EXPECT_EQ(p.consumed, 2000);
    EXPECT_EQ(p.sales, 50000);
    EXPECT_EQ(p.totalCost(), 107500);
    EXPECT_EQ(p.profit(), -57500); // a loss
    EXPECT_EQ(formatAmountOrBlank(p.profit()), u8s("-57,500"));

    // A text that is no month counts only the yearly parts.
    const ProfitLoss none = computeProfitLoss(session, u8s("ماه"));
    // The 100,000 is the yearly rent's monthly share. An unknown month is accepted in this way,
    // while an empty one is refused below.
    EXPECT_EQ(none.variable + none.fixed, 100000);
    EXPECT_EQ(none.sales, 0);
    try {
        computeProfitLoss(session, QString());
        ADD_FAILURE();
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), expensetxt::kMonthMissing);
    }
    // Two digits, matching the month part of stored dates such as 1403/07/01.
    EXPECT_EQ(monthNumber(expensetxt::kMonths[0]), u8s("01"));
    EXPECT_EQ(monthNumber(expensetxt::kMonths[11]), u8s("12"));
}

TEST_F(ExpenseBooksTest, ReportFiltersBindEveryValueAndSortByTheChoice)
{
    const QString quoted = u8s("نان 'سنگك'");
    // The rows are inserted out of date order, so insertion order can't pass for sorting by date.
    // Only the first two carry a reminder date.
    const qint64 a = addExpense(u8s("1403/02/01"), 3000, quoted, 2, 1, expensetxt::kPayCash, u8s("1403/02/10"), u8s("علي'"));
    const qint64 b = addExpense(u8s("1403/01/15"), 1000, kFood, 1, 2, expensetxt::kPayCheque, u8s("1403/03/01"), u8s("رضا"));
    const qint64 c = addExpense(u8s("1403/01/15"), 2500, kFood, 3, 3, expensetxt::kPayRefund);
    const qint64 d = addExpense(u8s("1403/12/30"), 500, kFood, 2, 1, expensetxt::kPayCredit);
    // Lies one year before the range; its 700 would show in the total.
    addExpense(u8s("1402/12/30"), 700, kFood, 2, 1); // another year

    ExpenseReportFilter f;
    f.from = u8s("1403/01/01");
    f.to = u8s("1403/12/30");
    f.sort = expensetxt::kLblDate;
    // The reminder range includes both ends, as its upper end is the second row's own reminder
    // date, and rows without a reminder drop out. The text with OR matches no category when bound
    // as a value, so that list is empty.
    struct Case {
        const char *what;
        std::function<void(ExpenseReportFilter &)> set;
        QList<qint64> expected;
    } cases[] = {
        {"by date", [](ExpenseReportFilter &) {}, {b, c, a, d}},
        {"by amount", [](ExpenseReportFilter &x) { x.sort = expensetxt::kLblAmount; }, {d, b, c, a}},
        {"category with a quote", [&](ExpenseReportFilter &x) { x.category = quoted; }, {a}},
        {"party with a quote", [](ExpenseReportFilter &x) { x.party = u8s("علي'"); }, {a}},
        {"payment kind", [](ExpenseReportFilter &x) { x.paymentKind = expensetxt::kPayCheque; }, {b}},
        {"period", [](ExpenseReportFilter &x) { x.period = expensetxt::kCalcYearly; }, {c}},
        {"group", [](ExpenseReportFilter &x) { x.group = expensetxt::kGroupProfitLoss; }, {a, d}},
        {"one reminder end is ignored", [](ExpenseReportFilter &x) { x.alarmFrom = u8s("1403/02/01"); }, {b, c, a, d}},
        {"reminder range", [](ExpenseReportFilter &x) { x.alarmFrom = u8s("1403/02/01"); x.alarmTo = u8s("1403/03/01"); }, {b, a}},
        {"an injection is only a value", [](ExpenseReportFilter &x) { x.category = u8s("' OR '1'='1"); }, {}},
    };
    for (const Case &cs : cases) {
        // A fresh copy for each case keeps one case's filter from narrowing the next.
        ExpenseReportFilter x = f;
        cs.set(x);
        const ExpenseReportResult r = runExpenseReport(session, x);
        EXPECT_EQ(ids(r), cs.expected) << cs.what;
    }
    // 3,000 + 1,000 + 2,500 + 500, the four rows of the year.
    EXPECT_EQ(runExpenseReport(session, f).total, 7000);
    // The whole year reaches day 30 of the twelfth month.
    EXPECT_EQ(wholeYearReport(session, u8s("1403/01/01"), u8s("1403/12/30")).rows.size(), 4);

    // Member pointers let one loop blank each end of the range in turn while the other stays
    // filled.
    for (auto blank : {&ExpenseReportFilter::from, &ExpenseReportFilter::to}) {
        ExpenseReportFilter x = f;
        x.*blank = QString();
        try {
            runExpenseReport(session, x);
            ADD_FAILURE();
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), expensetxt::kRangeMissing);
        }
    }
    // The filter is the one that worked above, so the refusal comes from the level alone.
    session.access.setLevel(kExpenseReportFeature, 2);
    EXPECT_THROW(runExpenseReport(session, f), UserRefusal);
    // The printout receives the same filter.
    f.category = quoted;
    EXPECT_EQ(ExpenseReportFilter::fromMap(f.toMap()).toMap(), f.toMap());
    // If toMap dropped the category, the two maps would still be equal, so the value itself is
    // checked as well.
    EXPECT_EQ(ExpenseReportFilter::fromMap(f.toMap()).category, quoted);
}

} // namespace tarvelo::cash::testing
