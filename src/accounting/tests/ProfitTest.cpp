/*
 * Follows a profit and loss statement from its stored definition and voucher lines through
 * ProfitService to the scratch table, the two prints and the settings tab. Chart accounts and
 * voucher lines are written straight into the main database, while definition rows normally pass
 * through addRow and its checks. The service gives each row an amount on its account's own side,
 * and netResult adds rows of effect 1 and takes off rows of effect 2. RepSodNew prints the rows it
 * is handed, whereas RepSod is given a session and a range and finds its figures itself. Changes
 * to the definition carry the version the caller last read, so a screen that is behind gets
 * refused.
 */
#include "accounting/core/CoreTexts.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "accounting/profit/ProfitService.h"
#include "accounting/profit/ProfitTexts.h"
#include "common/core/Reader.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/testing/TestDatabase.h"
#include "common/session/AccessLevels.h"

using namespace tarvelo;
using namespace tarvelo::accounting::profit;

namespace {

// Gives each test empty vouchers, an empty definition and three accounts of 1402. The helpers
// default to that year, so a test has to name another year to place data outside the statement.
class ProfitTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Scratch});
        // Must agree with the default year of chart() and line(); otherwise their rows would fall
        // outside the working year and the amounts would come out as 0.
        session.fiscalYear = QStringLiteral("1402");
        chart(QStringLiteral("610"), QStringLiteral(u"بستانكار")); // sales
        chart(QStringLiteral("810"), QStringLiteral(u"بدهكار"));   // costs
        // The third account has neither a debit nor a credit side, so the amounts can be checked
        // for that case as well.
        chart(QStringLiteral("910"), QStringLiteral(u"خنثي"));
    }
    // Stores just the code, the side and the year. The account's Type and description stay unset,
    // and the tests of the second print fill them in where they need them.
    void chart(const QString &col, const QString &side, int year = 1402)
    {
        mainDb().insert(QStringLiteral("AccCodeCol"), {{QStringLiteral("Col"), col}, {QStringLiteral("Mandeh"), side},
                                                       {QStringLiteral("YearWork"), year}});
    }
    // Writes one voucher line directly, without a header and without asking for a balance. A line
    // has two numbers, the voucher's own and the one it gets when made final; finalNumber has a
    // meaning only together with final.
    void line(const QString &col, double debit, double credit, const QString &date, int number, bool final = false,
              int finalNumber = 0, int year = 1402)
    {
        mainDb().insert(QStringLiteral("AccSubMaster"),
                        {{QStringLiteral("YearWork"), year}, {QStringLiteral("CodeColSanad"), col},
                         {QStringLiteral("Bedehkar"), debit}, {QStringLiteral("Bestankar"), credit},
                         {QStringLiteral("DateAsnad"), date}, {QStringLiteral("R_NumberSanad"), number},
                         {QStringLiteral("R_NumberGhatee"), finalNumber}, {QStringLiteral("FlagGhatee"), final ? 1 : 0}});
    }
    // Adds a definition row as a user would, with the group code and the place as typed text. The
    // code must already be in the working year's chart, or addRow refuses it. The text becomes
    // "row 610" for code 610, which the print test looks for.
    void define(const QString &code, const QString &effect, int groupCode, int place)
    {
        DefinitionEntry e;
        e.row.group = QStringLiteral(u"درآمدها");
        e.row.text = QStringLiteral("row ") + code;
        e.row.code = code;
        e.row.effect = effect;
        e.groupCodeText = QString::number(groupCode);
        e.placeText = QString::number(place);
        ProfitService(session).addRow(e);
    }
    // Leaves byNumber at its default, so the range goes by date; an empty date is passed on as it
    // is, for the service to judge.
    VoucherRange dates(const QString &from, const QString &to, VoucherKind kind = VoucherKind::Both) const
    {
        VoucherRange r;
        r.fromDate = from;
        r.toDate = to;
        r.kind = kind;
        return r;
    }
};

TEST_F(ProfitTest, RowAmountsStandOnTheAccountsOwnSide)
{
    // Stored with group 2 before group 1, yet 610 is expected first below: the rows come out by
    // group code and not in the order they were added.
    define(QStringLiteral("810"), accounting::profit::texts::kDeducted, 2, 1);
    define(QStringLiteral("610"), accounting::profit::texts::kAdded, 1, 1);
    define(QStringLiteral("910"), accounting::profit::texts::kAdded, 3, 1);
    // A row stored before its code had to be in the chart: no line, 0, still listed.
    mainDb().insert(QStringLiteral("tblSodoZiyan"), {{QStringLiteral("cmbGroup"), QStringLiteral(u"درآمدها")},
                                                     {QStringLiteral("txtCodeGroup"), 3}, {QStringLiteral("txtDescRadif"), QStringLiteral("row 999")},
                                                     {QStringLiteral("txtCode"), QStringLiteral("999")}, {QStringLiteral("txtNumRadif"), 2},
                                                     {QStringLiteral("cmbTasir"), accounting::profit::texts::kAdded}});
    // 610 is a credit account, so its amount is credit less debit: 1000 - 150 = 850. The 5000 of
    // 1401 must not reach it.
    line(QStringLiteral("610"), 0, 1000, QStringLiteral("1402/02/01"), 1);
    line(QStringLiteral("610"), 150, 0, QStringLiteral("1402/02/03"), 2); // a return lowers the sales
    line(QStringLiteral("810"), 300, 0, QStringLiteral("1402/02/01"), 1);
    line(QStringLiteral("910"), 0, 40, QStringLiteral("1402/02/01"), 1);
    line(QStringLiteral("610"), 0, 5000, QStringLiteral("1402/02/01"), 1, false, 0, 1401); // another year
    // Returns the rows and also writes them to the scratch table; both results are checked below.
    const auto rows = ProfitService(session).computeIntoScratch(dates(QStringLiteral("1402/01/01"), QStringLiteral("1402/12/29")));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].code, QStringLiteral("610"));
    EXPECT_EQ(rows[0].amount, 850);
    // 810 is a debit account, so its 300 of debit is a positive 300. What makes it a deduction is
    // its effect, 2, and not its sign.
    EXPECT_EQ(rows[1].amount, 300);
    EXPECT_EQ(rows[1].effect, 2);
    EXPECT_EQ(rows[2].amount, 40);
    // Code 999 has no account and no lines, but it keeps its place in the statement with 0 instead
    // of being dropped.
    EXPECT_EQ(rows[3].amount, 0);
    EXPECT_EQ(netResult(rows), 850 - 300 + 40);
    EXPECT_EQ(session.scratch().scalar(QStringLiteral("SELECT COUNT(*) FROM SodoZiyan")).toInt(), 4);
    // The added rows alone: 850 for 610, 40 for 910 and 0 for 999 make 890.
    EXPECT_EQ(session.scratch().scalar(QStringLiteral("SELECT SUM(CurCodeBed) FROM SodoZiyan WHERE cmbTasir = 1")).toDouble(), 890);

    // Sales returns beyond the sales in a range come out negative.
    const auto returns = ProfitService(session).compute(dates(QStringLiteral("1402/02/03"), QStringLiteral("1402/02/03")));
    // The one day holds nothing but the return of 150, so sales come to 0 - 150. The sign is kept,
    // not cut off at zero.
    EXPECT_EQ(returns[0].amount, -150);
}

TEST_F(ProfitTest, KindAndNumberRanges)
{
    define(QStringLiteral("610"), accounting::profit::texts::kAdded, 1, 1);
    // Two sales on one day: voucher 9 is temporary, while voucher 12 has been made final under
    // number 3. The amounts 100 and 20 tell which of them was counted.
    line(QStringLiteral("610"), 0, 100, QStringLiteral("1402/02/01"), 9);
    line(QStringLiteral("610"), 0, 20, QStringLiteral("1402/02/01"), 12, true, 3);
    ProfitService service(session);
    EXPECT_EQ(service.compute(dates(QStringLiteral("1402/01/01"), QStringLiteral("1402/12/29"), VoucherKind::Temporary))[0].amount, 100);
    EXPECT_EQ(service.compute(dates(QStringLiteral("1402/01/01"), QStringLiteral("1402/12/29"), VoucherKind::Final))[0].amount, 20);
    VoucherRange byNumber;
    byNumber.byNumber = true;
    byNumber.kind = VoucherKind::Final;
    // Voucher 12 is found here as 3, so a range for final vouchers is held against the final
    // number.
    byNumber.fromNumber = QStringLiteral("3");
    byNumber.toNumber = QStringLiteral("3");
    EXPECT_EQ(service.compute(byNumber)[0].amount, 20); // by the final voucher's number
    byNumber.kind = VoucherKind::Temporary;
    // Both 9 and 12 lie in the range by their own numbers, but 12 is final and stays out, leaving
    // 100. As text 9 would sort after 12, so the ends have to be compared as numbers.
    byNumber.fromNumber = QStringLiteral("9");
    byNumber.toNumber = QStringLiteral("12");
    EXPECT_EQ(service.compute(byNumber)[0].amount, 100);
}

TEST_F(ProfitTest, RefusalsWriteNothing)
{
    // A row from an earlier statement. The count at the end must still be 1: a refused run neither
    // adds its own rows nor clears away what was there.
    session.scratch().insert(QStringLiteral("SodoZiyan"), {{QStringLiteral("txtDescRadif"), QStringLiteral("left from before")}});
    ProfitService service(session);
    // refusal() gives the text the call was refused with, or an empty string when it went through.
    // Without a single definition row there is nothing to compute, whatever the range.
    EXPECT_EQ(refusal([&] { service.computeIntoScratch(dates(QStringLiteral("1402/01/01"), QStringLiteral("1402/12/29"))); }),
              accounting::profit::texts::kNoDefinition);
    define(QStringLiteral("610"), accounting::profit::texts::kAdded, 1, 1);
    VoucherRange numbers;
    // 12 to 9 would pass as text, since 1 sorts before 9; as numbers it is out of order and
    // refused.
    numbers.byNumber = true;
    numbers.fromNumber = QStringLiteral("12");
    numbers.toNumber = QStringLiteral("9");
    // A copy with a bad first number. If 1x were taken as 1, the range 1 to 9 would be in order
    // and go through unnoticed.
    VoucherRange typo = numbers;
    typo.fromNumber = QStringLiteral("1x");
    struct Case {
        VoucherRange range;
        QString expected;
    } cases[] = {
        {dates(QString(), QStringLiteral("1402/01/01")), accounting::profit::texts::kBadDates},
        {dates(QStringLiteral("1402/02/01"), QStringLiteral("1402/01/01")), accounting::profit::texts::kDatesOrder},
        {dates(QStringLiteral("1402/01/01"), QStringLiteral("1402/12/30")), tarvelo::calendar::badDateRefusal(tarvelo::accounting::core::texts::kToDateBox)}, // 1402 is not a leap year
        {dates(QStringLiteral("1402/13/01"), QStringLiteral("1402/12/01")), tarvelo::calendar::badDateRefusal(tarvelo::accounting::core::texts::kFromDateBox)},
        {numbers, accounting::profit::texts::kNumbersOrder}, // compared as numbers
        {typo, tarvelo::reader::texts::badCode(accounting::profit::texts::kLblFromNumber)}, // not read as 1
    };
    // Each range goes to the call that writes, since the point is that a refusal comes before the
    // first write to the scratch table.
    for (const Case &c : cases)
        EXPECT_EQ(refusal([&] { service.computeIntoScratch(c.range); }), c.expected);
    EXPECT_EQ(session.scratch().scalar(QStringLiteral("SELECT COUNT(*) FROM SodoZiyan")).toInt(), 1);
    // Equal ends make a range of one day and are accepted. The short form checked next also needs
    // care: as text 1402/2/1 sorts after 1402/10/01, so the dates must be brought to two digits
    // before their order is judged.
    EXPECT_TRUE(refusal([&] { service.compute(dates(QStringLiteral("1402/01/01"), QStringLiteral("1402/01/01"))); }).isEmpty());
    // Typed short, the range is read in its stored form.
    EXPECT_TRUE(refusal([&] { service.compute(dates(QStringLiteral("1402/2/1"), QStringLiteral("1402/10/01"))); }).isEmpty());

    // Both ends are empty, so both are filled from the working year; 1402 has 29 days in its
    // twelfth month.
    const VoucherRange filled = service.withYearDates({});
    EXPECT_EQ(filled.fromDate, QStringLiteral("1402/01/01"));
    EXPECT_EQ(filled.toDate, QStringLiteral("1402/12/29")) << "the year's real last day";
}

TEST_F(ProfitTest, DefinitionChecksAndNumberListsOfTheWorkingYear)
{
    // The entry is completed step by step, and each refusal names the first thing still missing:
    // the group code here, and the effect once all else is filled in.
    DefinitionEntry e;
    e.row.group = QStringLiteral("g");
    EXPECT_EQ(refusal([&] { ProfitService(session).addRow(e); }), accounting::profit::texts::kNoGroupCode);
    // Leading zeros are typed on purpose: the code is stored as the number 7, so 007 and 7 mean
    // the same group.
    e.groupCodeText = QStringLiteral("007");
    e.row.text = QStringLiteral("t");
    e.row.code = QStringLiteral("610");
    e.placeText = QStringLiteral("1");
    EXPECT_EQ(refusal([&] { ProfitService(session).addRow(e); }), accounting::profit::texts::kNoEffect);
    e.row.effect = accounting::profit::texts::kAdded;
    const qint64 id = ProfitService(session).addRow(e);
    EXPECT_EQ(ProfitService(session).definition().front().groupCode, 7);
    // A removal needs the version of the definition as well as the row's id. Reading it right here
    // makes the caller up to date.
    ProfitService(session).removeRow(id, ProfitService(session).definitionVersion());
    EXPECT_TRUE(ProfitService(session).definition().isEmpty());
    // The definition is empty again by now and this test has stored no group names, yet two are
    // offered, so the list does not depend on the definition's rows.
    EXPECT_EQ(ProfitService(session).groupNames(), (QStringList{QStringLiteral(u"درآمدها"), QStringLiteral(u"هزينه ها و كسورات")}));
}

// The definition decides the statement's result: a view-level user (3) may
// compute the statement but not add, edit or delete a row; the edit level (4)
// and full access (5) may.
TEST_F(ProfitTest, OnlyTheAccountingEditLevelRewritesTheDefinition)
{
    DefinitionEntry e;
    e.row.group = QStringLiteral(u"درآمدها");
    e.row.text = QStringLiteral(u"فروش");
    e.row.code = QStringLiteral("610");
    e.row.effect = accounting::profit::texts::kAdded;
    e.groupCodeText = QStringLiteral("1");
    e.placeText = QStringLiteral("1");
    // Stored before the level is lowered, so the refused edits and deletions below have a real row
    // to aim at.
    const qint64 stored = ProfitService(session).addRow(e);
    // Differs from the stored row in its effect alone, the field that would turn the amount from
    // an addition into a deduction.
    DefinitionEntry changed = e;
    changed.row.effect = accounting::profit::texts::kDeducted;
    constexpr int kAccounting = 16;
    for (int level : {0, 2, 3}) {
        session.access.setLevel(kAccounting, level);
        const ProfitService service(session);
        EXPECT_EQ(refusal([&] { service.addRow(e); }), AccessLevels::defaultRefusal()) << level;
        // The version is read in the same call, so it is current, and the refusal can come from
        // the access level alone.
        EXPECT_EQ(refusal([&] { service.updateRow(stored, changed, service.definitionVersion()); }), AccessLevels::defaultRefusal()) << level;
        EXPECT_EQ(refusal([&] { service.removeRow(stored, service.definitionVersion()); }), AccessLevels::defaultRefusal()) << level;
        ASSERT_EQ(service.definition().size(), 1) << level;
        // The effect is still the first one, so the update was refused before it stored anything.
        EXPECT_EQ(service.definition().front().effect, accounting::profit::texts::kAdded) << level;
    }
    // Level 3 was refused every change in the loop above, but computing the statement is reading
    // and stays open to it.
    session.access.setLevel(kAccounting, 3);
    EXPECT_TRUE(refusal([&] { ProfitService(session).compute(dates(QStringLiteral("1402/01/01"), QStringLiteral("1402/12/29"))); }).isEmpty());
    for (int level : {4, 5}) {
        session.access.setLevel(kAccounting, level);
        const ProfitService service(session);
        const qint64 id = service.addRow(e);
        // The version is asked for again before each change, as the row added just above may have
        // moved it on.
        service.updateRow(id, changed, service.definitionVersion());
        EXPECT_EQ(service.definition().size(), 2) << level;
        service.removeRow(id, service.definitionVersion());
        // Each round removes the row it added, so the next level starts from the one stored row
        // again.
        EXPECT_EQ(service.definition().size(), 1) << level;
    }
}

// A row's general account must be in the working year's chart; a code of
// another year, a typo or a moeen-length code would always print 0.
TEST_F(ProfitTest, ADefinitionRowNamesAGeneralAccountOfTheWorkingYearsChart)
{
    chart(QStringLiteral("720"), QStringLiteral(u"بدهكار"), 1401); // last year's chart only
    DefinitionEntry e;
    e.row.group = QStringLiteral(u"درآمدها");
    e.row.text = QStringLiteral(u"فروش");
    e.row.effect = accounting::profit::texts::kAdded;
    e.groupCodeText = QStringLiteral("1");
    e.placeText = QStringLiteral("1");
    // The codes miss the chart in different ways: 999 is in no year, 720 is in 1401 only, 61 and
    // 6100 are a digit short and a digit long of 610, and the last two are not numbers. A match on
    // the beginning of a code would let 61 or 6100 through.
    for (const char16_t *typed : {u"999", u"720", u"61", u"6100", u"61a", u"abc"}) {
        e.row.code = QString::fromUtf16(typed);
        EXPECT_EQ(refusal([&] { ProfitService(session).addRow(e); }), accounting::profit::texts::kCodeNotInChart) << e.row.code.toStdString();
    }
    EXPECT_TRUE(ProfitService(session).definition().isEmpty());
    // Stored as 610 in Latin digits; kept as typed, the code would not match the one on the
    // voucher lines.
    e.row.code = QStringLiteral(u"۶۱۰"); // Persian digits
    const qint64 id = ProfitService(session).addRow(e);
    EXPECT_EQ(ProfitService(session).definition().front().code, QStringLiteral("610"));
    // An edit goes through the same check as a new row. The refused update leaves the stored 610
    // as it was.
    e.row.code = QStringLiteral("999");
    EXPECT_EQ(refusal([&] { ProfitService(session).updateRow(id, e, ProfitService(session).definitionVersion()); }), accounting::profit::texts::kCodeNotInChart);
    EXPECT_EQ(ProfitService(session).definition().front().code, QStringLiteral("610"));
}

} // namespace

#include "accounting/profit/ProfitLayouts.h"
#include "common/report/Engine.h"
#include "common/report/PaperCheck.h"

namespace {

TEST_F(ProfitTest, StatementPrintsItsOwnRowsAndTheNetResult)
{
    define(QStringLiteral("610"), accounting::profit::texts::kAdded, 1, 1);
    define(QStringLiteral("810"), accounting::profit::texts::kDeducted, 2, 1);
    // Sales of 1000 against costs of 1500 give a loss, so the print has to show -500 with its
    // sign.
    line(QStringLiteral("610"), 0, 1000, QStringLiteral("1402/02/01"), 1);
    line(QStringLiteral("810"), 1500, 0, QStringLiteral("1402/02/01"), 1);
    const auto rows = ProfitService(session).compute(dates(QStringLiteral("1402/01/01"), QStringLiteral("1402/12/29")));
    // Rows another statement left in the scratch table are not printed.
    session.scratch().insert(QStringLiteral("SodoZiyan"), {{QStringLiteral("txtDescRadif"), QStringLiteral("stale")}});
    // The rows are handed over directly, followed by the company name, the day of the print and
    // the two ends of the period. The print has no session to read from, which is why the stale
    // scratch row cannot appear.
    RepSodNew statement(rows, {QStringLiteral("R"), QStringLiteral("1402/05/05"), QStringLiteral("1402/01/01"), QStringLiteral("1402/12/29")});
    const report::Document doc = report::run(statement);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(QStringLiteral("Field37")), (QStringList{QStringLiteral("row 610"), QStringLiteral("row 810")}));
    EXPECT_EQ(doc.texts(QStringLiteral("txtMandeh")), QStringList{QStringLiteral("-500")});
    EXPECT_EQ(doc.texts(QStringLiteral("lblDateDoreh")).front(),
              accounting::profit::texts::kFromDate + QStringLiteral("1402/01/01") + accounting::profit::texts::kToDate + QStringLiteral("1402/12/29"));
    EXPECT_EQ(doc.texts(QStringLiteral("lblEnd")).size(), 2);
}

TEST_F(ProfitTest, AGroupTotalTakesOffTheRowsOfTheOtherSide)
{
    // Sales with their returns under one group, the expenses under another.
    auto row = [](qint64 group, const char *name, qint64 place, int effect, double amount) {
        // Built by hand instead of computed, so that effects and amounts can be mixed within a
        // group without any accounts or vouchers.
        accounting::profit::StatementRow r;
        r.group = QString::fromLatin1(name);
        r.groupCode = group;
        r.text = QStringLiteral("row %1").arg(place);
        r.place = place;
        r.effect = effect;
        r.amount = amount;
        return r;
    };
    // Worked through: revenue is 212,733,567 less its returns of 700,000, which is 212,033,567.
    // Both expenses lie on the group's own side and add up to 12,033,567. The net is then exactly
    // 200,000,000.
    const QVector<accounting::profit::StatementRow> rows{row(1, "revenue", 1, 1, 213433567 - 700000), row(1, "revenue", 2, 2, 700000),
                                     row(2, "expenses", 1, 2, 12000000), row(2, "expenses", 2, 2, 33567)};
    RepSodNew statement(rows, {QStringLiteral("R"), QStringLiteral("1402/05/05"), QStringLiteral("1402/01/01"), QStringLiteral("1402/12/30")});
    const report::Document doc = report::run(statement);
    tarvelo::fixture::expectReadsOnPaper(doc);
    // The expenses total is printed without a minus although both its rows are deducted: a group
    // total is shown on the group's own side, and the net result takes it off.
    EXPECT_EQ(doc.texts(QStringLiteral("Field38")), (QStringList{QStringLiteral("212,033,567"), QStringLiteral("12,033,567")}));
    EXPECT_EQ(doc.texts(QStringLiteral("txtMandeh")), QStringList{QStringLiteral("200,000,000")});
}

// A costs group with a purchase discount prints the same total in either
// order of its rows, the discount marked as taken off, and the printed rows
// add up to the printed total.
TEST_F(ProfitTest, AGroupTotalKeepsItsSideWhateverItsRowsOrder)
{
    auto row = [](qint64 place, int effect, double amount) {
        accounting::profit::StatementRow r;
        r.group = QStringLiteral("costs");
        r.groupCode = 3;
        r.text = QStringLiteral("row %1").arg(place);
        r.place = place;
        r.effect = effect;
        r.amount = amount;
        return r;
    };
    for (const bool discountFirst : {true, false}) {
        SCOPED_TRACE(discountFirst ? "discount first" : "discount last");
        // The discount has effect 1 among rows of effect 2. The rounds exchange places 1 and 3 and
        // leave the amounts alone, so the totals must not move.
        const accounting::profit::StatementRow discount = row(discountFirst ? 1 : 3, 1, 25000000);
        // 6,000,000,000 + 500,000,000 - 25,000,000 = 6,475,000,000. A total that took its side
        // from the first row would change its sign when the discount stands there.
        const QVector<accounting::profit::StatementRow> rows{discount, row(2, 2, 6000000000.0), row(discountFirst ? 3 : 1, 2, 500000000)};
        RepSodNew statement(rows, {QStringLiteral("R"), QStringLiteral("1402/05/05"), QStringLiteral("1402/01/01"), QStringLiteral("1402/12/29")});
        const report::Document doc = report::run(statement);
        tarvelo::fixture::expectReadsOnPaper(doc);
        EXPECT_EQ(doc.texts(QStringLiteral("Field38")), QStringList{QStringLiteral("6,475,000,000")});
        // The brackets tell the reader that this row lowers its group's total; without them the
        // printed figures would not add up.
        EXPECT_TRUE(doc.texts(QStringLiteral("txtCur")).contains(QStringLiteral("(25,000,000)")));
        EXPECT_EQ(doc.texts(QStringLiteral("txtMandeh")), QStringList{QStringLiteral("-6,475,000,000")});
        report::PaperRules rules;
        // Has the paper check add up the printed txtCur figures and hold them against Field38, so
        // it tests what is printed and not the numbers behind it.
        rules.sums = {{QStringLiteral("Field38"), {QStringLiteral("txtCur")}}};
        rules.captions = {{QStringLiteral("Label62"), QStringLiteral("txtMandeh")}};
        // Each fault becomes a failure of its own and the loop goes on, so one run shows them all.
        for (const QString &fault : report::readPaper(doc, rules))
            ADD_FAILURE() << fault.toStdString();
    }
}

// Both prints at their longest: rows at a tenth of the longest balance, so
// that a group of ten and the net result reach as much as a balance gets
// (999,999,999,999,000), a gain and a loss, the deducted rows in brackets.
TEST_F(ProfitTest, BothPrintsHoldTheirLongestFigures)
{
    // A voucher line takes up to 999,999,999,999, so a row gets 99,999,999,999,900 and ten rows
    // make the 999,999,999,999,000 named above.
    const double sum = 100 * figures::longestValue(figures::Kind::Entry);
    auto row = [](qint64 group, const char *name, qint64 place, int effect, double amount) {
        accounting::profit::StatementRow r;
        r.group = QString::fromLatin1(name);
        r.groupCode = group;
        r.text = fixture::longestWords(QStringLiteral("tblSodoZiyan"), QStringLiteral("txtDescRadif"), int(place));
        r.place = place;
        r.effect = effect;
        r.amount = amount;
        return r;
    };
    // The same ten rows once as additions and once as deductions, because the loss needs room for
    // its minus sign and the brackets as well.
    for (const int effect : {1, 2}) {
        SCOPED_TRACE(effect == 1 ? "a gain" : "a loss");
        QVector<accounting::profit::StatementRow> rows;
        for (int i = 0; i < 10; ++i)
            rows << row(1, "revenue", i + 1, effect, sum);
        RepSodNew statement(rows, {fields::longestWords(255), fields::longestText(fields::Kind::Date),
                                   QStringLiteral("1402/01/01"), QStringLiteral("1402/12/29")});
        const report::Document doc = report::run(statement);
        tarvelo::fixture::expectFiguresWholeOnPaper(doc);
        EXPECT_EQ(doc.texts(QStringLiteral("txtMandeh")), QStringList{(effect == 1 ? QString() : QStringLiteral("-")) + formatAmount(10 * sum)});
    }

    // The second print is tried with accounts of this Type, which chart() leaves unset. No
    // definition row is stored in this test, so the print works without one.
    mainDb().exec(QStringLiteral("UPDATE AccCodeCol SET Type = ?"), {accounting::profit::texts::kProfitType});
    // The recursive query counts from 1 to 1000 and stores a line for each number, all in one
    // statement. Every line carries 999,999,999,999, so each account reaches 999,999,999,999,000.
    // The first digit of the code picks the side: 8 gives debit and 6 gives credit.
    for (const char *col : {"610", "810"})
        mainDb().exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                                     "INSERT INTO AccSubMaster (YearWork, CodeColSanad, Bedehkar, Bestankar, DateAsnad, R_NumberSanad, "
                                     "R_NumberGhatee, FlagGhatee) SELECT 1402, ?, CAST(? AS DOUBLE PRECISION), CAST(? AS DOUBLE PRECISION), "
                                     "'1402/02/01', 1, 0, 0 FROM n"),
                      {QString::fromLatin1(col), *col == '8' ? sum / 100 : 0.0, *col == '6' ? sum / 100 : 0.0});
    line(QStringLiteral("810"), 0, 1, QStringLiteral("1402/02/01"), 1); // a rial off the costs: the net is no round zero
    RepSod listing(session, dates(QStringLiteral("1402/01/01"), QStringLiteral("1402/12/29")), {});
    const report::Document doc = report::run(listing);
    tarvelo::fixture::expectFiguresWholeOnPaper(doc);
    // The first account is 610 with its balance in credit, which this print shows in brackets, so
    // the longest figure has to fit with both of them.
    EXPECT_EQ(doc.texts(QStringLiteral("txtMandeh")).first(), QLatin1Char('(') + formatAmount(10 * sum) + QLatin1Char(')'));
}

TEST_F(ProfitTest, SecondPrintKeepsToTheWorkingYearAndNamesNoCodeTwice)
{
    mainDb().exec(QStringLiteral("UPDATE AccCodeCol SET Type = ?, DescriptionCol = ? WHERE Col = '610'"),
                  {accounting::profit::texts::kProfitType, QStringLiteral("Sales")});
    mainDb().exec(QStringLiteral("UPDATE AccCodeCol SET Type = ? WHERE Col = '810'"), {accounting::profit::texts::kProfitType});
    // The same code in last year's chart, given the same Type just below. A join on the code alone
    // would print 610 twice or count the 999 of 1401.
    chart(QStringLiteral("610"), QStringLiteral(u"بستانكار"), 1401);
    mainDb().exec(QStringLiteral("UPDATE AccCodeCol SET Type = ? WHERE YearWork = 1401"), {accounting::profit::texts::kProfitType});
    line(QStringLiteral("610"), 0, 1500000, QStringLiteral("1402/02/01"), 1);
    line(QStringLiteral("810"), 200, 0, QStringLiteral("1402/02/01"), 1);
    line(QStringLiteral("610"), 0, 999, QStringLiteral("1402/02/01"), 1, false, 0, 1401);
    RepSod listing(session, dates(QStringLiteral("1402/01/01"), QStringLiteral("1402/12/29")), {});
    const report::Document doc = report::run(listing);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(QStringLiteral("txtCol")), (QStringList{QStringLiteral("610"), QStringLiteral("810")}));
    // 810 was given no description, so its name prints empty while the row itself stays.
    EXPECT_EQ(doc.texts(QStringLiteral("lblDesc")), (QStringList{QStringLiteral("Sales"), QString()}));
    EXPECT_EQ(doc.texts(QStringLiteral("txtMandeh")), (QStringList{QStringLiteral("(1,500,000)"), QStringLiteral("200")}));
    // Debit less credit over both accounts: 200 - 1,500,000 = -1,499,800, shown in brackets as the
    // credit balances are.
    EXPECT_EQ(doc.texts(QStringLiteral("txtSumSub")), QStringList{QStringLiteral("(1,499,800)")});
}

} // namespace

#include "accounting/Screens.h"
#include "accounting/profit/FrmSelectSod.h"
#include "common/db/DbTexts.h"
#include "common/testing/TimedKeys.h"
#include "common/testing/Typing.h"
#include "common/ui/ProgramInput.h"
#include "common/ui/ScreenRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

// The code picker answers with a code, or closes without one.
void installPicker(bool choose, std::shared_ptr<int> request)
{
    ui::ScreenRegistry::instance().add(QStringLiteral("FrmViewCode"), [choose, request](QWidget *parent, const QVariant &mode, Session &) {
        auto *d = new QDialog(parent);
        *request = mode.toMap().value(QStringLiteral("RequestCode")).toInt();
        if (choose) {
            // The choice travels back as two properties of the dialog. When nothing is chosen they
            // are not set at all, as with a picker that was simply closed.
            d->setProperty("pickedCode", QStringLiteral("610"));
            d->setProperty("pickedDescription", QStringLiteral("Sales"));
        }
        // The zero timer fires once the dialog's event loop runs. Closing it here directly would
        // come before the caller has started to wait for it.
        QTimer::singleShot(0, d, choose ? &QDialog::accept : &QDialog::reject);
        return static_cast<QWidget *>(d);
    });
}

TEST_F(ProfitTest, CodeButtonFillsCodeAndDescriptionOnlyOnAChoice)
{
    FrmSelectSod screen(session);
    screen.SSTab1->setCurrentIndex(1);
    EXPECT_FALSE(screen.cmdCode->isEnabled()); // locked while browsing
    // New puts the screen into entry, which is what opens the code button.
    for (QAction *a : screen.Toolbar7->actions())
        if (a->objectName() == QLatin1String("New"))
            a->trigger();
    ASSERT_TRUE(screen.cmdCode->isEnabled());
    auto request = std::make_shared<int>(0);
    installPicker(false, request);
    // A code already typed must survive a picker closed without a choice, and the description must
    // stay empty.
    screen.txtCode->setText(QStringLiteral("999"));
    screen.cmdCode->click();
    EXPECT_EQ(screen.txtCode->text(), QStringLiteral("999"));
    EXPECT_TRUE(screen.txtDescCode->text().isEmpty());
    installPicker(true, request);
    screen.cmdCode->click();
    // The screen has to ask the picker for the right list; the number is what it passed along as
    // RequestCode.
    EXPECT_EQ(*request, 74); // general-ledger codes
    EXPECT_EQ(screen.txtCode->text(), QStringLiteral("610"));
    EXPECT_EQ(screen.txtDescCode->text(), QStringLiteral("Sales"));
    accounting::registerScreens(); // the real picker again
}

} // namespace

namespace {

// Finds the toolbar action by its object name, the same in any language, and triggers it.
// trigger() does nothing on a disabled action, and an unknown name does nothing either, so a
// caller has to check the effect.
void press(FrmSelectSod &screen, const char *key)
{
    for (QAction *a : screen.Toolbar7->actions())
        if (a->objectName() == QLatin1String(key))
            a->trigger();
}

// Through the screen as a view-level user types a row: refused in Persian,
// nothing stored; a code the chart lacks is refused the same way.
TEST_F(ProfitTest, TheSettingsTabRefusesAViewLevelUserAndACodeOutsideTheChart)
{
    // The group box is filled from this table, and typeRow picks its first entry, so the row must
    // exist before a screen is built.
    mainDb().insert(QStringLiteral("tblSodeType"), {{QStringLiteral("TypeSode"), QStringLiteral(u"درآمدها")}});
    auto typeRow = [](FrmSelectSod &screen, const QString &code) {
        press(screen, "New");
        screen.cmbGroup->setCurrentIndex(0);
        screen.txtCodeGroup->setText(QStringLiteral("1"));
        screen.txtDescRadif->setText(QStringLiteral(u"فروش"));
        screen.txtCode->setText(code);
        screen.txtNumRadif->setText(QStringLiteral("1"));
        screen.cmbTasir->setCurrentText(accounting::profit::texts::kAdded);
        press(screen, "Update");
    };
    session.access.setLevel(16, 3);
    {
        // In a block of its own, so that this screen is gone before the level is raised and a new
        // one is opened.
        FrmSelectSod screen(session);
        screen.SSTab1->setCurrentIndex(1);
        typeRow(screen, QStringLiteral("610"));
        EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());
    }
    session.access.setLevel(16, 4);
    FrmSelectSod screen(session);
    screen.SSTab1->setCurrentIndex(1);
    // 611 is one off the 610 in the chart. The level now allows the change, so what refuses it is
    // the code.
    typeRow(screen, QStringLiteral("611"));
    EXPECT_EQ(messages.lastText(), accounting::profit::texts::kCodeNotInChart);
    EXPECT_TRUE(ProfitService(session).definition().isEmpty());
    // The refused row is still open for entry with its other boxes filled, so correcting the code
    // and saving again is enough.
    screen.txtCode->setText(QStringLiteral("610"));
    press(screen, "Update");
    ASSERT_EQ(ProfitService(session).definition().size(), 1);
    EXPECT_EQ(ProfitService(session).definition().front().code, QStringLiteral("610"));
}

// A row's place "رديف قرارگيري" and its group's code "كد گروه" are figures
// of their Long columns: a reader's code read into either box is refused
// there and the save stores what was typed before it; one beyond the column
// typed by hand is refused naming its box; the largest is stored exactly;
// the service refuses the same for a caller that skips the boxes.
TEST_F(ProfitTest, ARowsPlaceAndGroupCodeAreFiguresOfTheirLongColumns)
{
    mainDb().insert(QStringLiteral("tblSodeType"), {{QStringLiteral("TypeSode"), QStringLiteral(u"درآمدها")}});
    session.access.setLevel(16, 4);
    ui::ProgramInput input;
    fixture::TimedKeys keys;
    FrmSelectSod screen(session);
    screen.show();
    screen.SSTab1->setCurrentIndex(1);
    // Sends single keys instead of setting the text, so that whatever the boxes do with typed keys
    // takes part in the test. It stops short of Update, which lets a test interfere before the
    // save.
    const auto typeRow = [&](const QString &groupCode, const QString &place) {
        press(screen, "New");
        screen.cmbGroup->setCurrentIndex(0);
        QTest::keyClicks(screen.txtCodeGroup, groupCode);
        fixture::typeKeys(screen.txtDescRadif, QStringLiteral(u"فروش"));
        QTest::keyClicks(screen.txtCode, QStringLiteral("610"));
        QTest::keyClicks(screen.txtNumRadif, place);
        screen.cmbTasir->setCurrentText(accounting::profit::texts::kAdded);
    };
    // Thirteen digits, far beyond the 2147483647 a Long column holds, as a scanned code would be.
    const QString read = QStringLiteral("6260100012345");
    typeRow(QStringLiteral("1"), QStringLiteral("2"));
    for (QLineEdit *box : {screen.txtCodeGroup, screen.txtNumRadif}) {
        // The reader's keys reach the box that has the focus.
        box->setFocus();
        // Either the box has the focus or nothing has, which can happen where no window is active;
        // keys going to some other widget would make the rest meaningless.
        ASSERT_TRUE(!QApplication::focusWidget() || QApplication::focusWidget() == box);
        // Typed at a reader's speed and ended with Enter, which is how such input differs from the
        // keys typed by hand above.
        keys.type(box, read, fixture::TimedKeys::kReader);
        keys.enter(box, fixture::TimedKeys::kReader);
    }
    EXPECT_EQ(screen.txtCodeGroup->text(), QStringLiteral("1"));
    EXPECT_EQ(screen.txtNumRadif->text(), QStringLiteral("2"));
    messages.clear();
    // Saving without a message shows that the refused code left nothing behind: the row is stored
    // with the 1 and 2 typed first.
    press(screen, "Update");
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    ASSERT_EQ(ProfitService(session).definition().size(), 1);
    EXPECT_EQ(ProfitService(session).definition().front().groupCode, 1);
    EXPECT_EQ(ProfitService(session).definition().front().place, 2);

    // 2147483647 is the largest signed 32-bit number. The value typed next is one more, the
    // smallest that has to be refused.
    const QString beyond = reader::texts::above(accounting::profit::texts::kLblGroupCode, 2147483647);
    typeRow(QStringLiteral("2147483648"), QStringLiteral("1"));
    press(screen, "Update");
    EXPECT_EQ(messages.lastText(), beyond);
    // The group code is brought to the limit and the place put one beyond it, so the refusal must
    // now name the other box.
    screen.txtCodeGroup->clear();
    QTest::keyClicks(screen.txtCodeGroup, QStringLiteral("2147483647"));
    screen.txtNumRadif->clear();
    QTest::keyClicks(screen.txtNumRadif, QStringLiteral("2147483648"));
    press(screen, "Update");
    EXPECT_EQ(messages.lastText(), reader::texts::above(accounting::profit::texts::kLblPlace, 2147483647));
    EXPECT_EQ(ProfitService(session).definition().size(), 1);
    screen.txtNumRadif->clear();
    QTest::keyClicks(screen.txtNumRadif, QStringLiteral("2147483647"));
    messages.clear();
    press(screen, "Update");
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    const auto rows = ProfitService(session).definition();
    ASSERT_EQ(rows.size(), 2);
    // The row with the largest group code comes last, after the row of group 1.
    EXPECT_EQ(rows.back().groupCode, 2147483647);
    EXPECT_EQ(rows.back().place, 2147483647);

    DefinitionEntry e;
    e.row.group = QStringLiteral(u"درآمدها");
    e.row.text = QStringLiteral(u"فروش");
    e.row.code = QStringLiteral("610");
    e.row.effect = accounting::profit::texts::kAdded;
    // The entry given to the service carries plain text, so the limit must hold there too, for
    // each of the two fields in turn. Neither attempt leaves a row.
    e.groupCodeText = read;
    e.placeText = QStringLiteral("1");
    EXPECT_THROW(ProfitService(session).addRow(e), UserRefusal);
    e.groupCodeText = QStringLiteral("1");
    e.placeText = read;
    EXPECT_THROW(ProfitService(session).addRow(e), UserRefusal);
    EXPECT_EQ(ProfitService(session).definition().size(), 2);
}

// The statement's definition at two workstations, the older screen opened
// first: A renames a row; B's edit of the row it still shows, and B's
// delete, are refused; A's text stays and B shows it; B's next save goes
// through.
TEST_F(ProfitTest, AnOlderDefinitionTabNeverWritesOverAnotherWorkstationsRow)
{
    mainDb().insert(QStringLiteral("tblSodeType"), {{QStringLiteral("TypeSode"), QStringLiteral(u"درآمدها")}});
    accounting::profit::DefinitionEntry e;
    e.row.group = QStringLiteral(u"درآمدها");
    e.groupCodeText = QStringLiteral("1");
    e.row.text = QStringLiteral(u"فروش");
    e.row.code = QStringLiteral("610");
    e.placeText = QStringLiteral("1");
    e.row.effect = accounting::profit::texts::kAdded;
    ProfitService(session).addRow(e);
    // The copy keeps the user and the settings, then gets a connection of its own to the main
    // database, so the two sessions meet in the stored data alone, as two workstations do.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    // Two old screens are needed: the refused edit makes the first read the definition again, and
    // the deletion must be tried from one that has not done so.
    FrmSelectSod older(other), olderDelete(other); // opened first
    FrmSelectSod first(session);
    for (FrmSelectSod *f : {&older, &olderDelete, &first})
        f->SSTab1->setCurrentIndex(1);
    // value(0) gives an empty row when the definition is empty, so a row lost by mistake shows up
    // as a wrong text and not as a crash.
    const auto text = [&] { return ProfitService(session).definition().value(0).text; };

    press(first, "Edit");
    first.txtDescRadif->setText(QStringLiteral(u"فروش غذا و نوشيدني رستوران و سالن پذيرايي شعبه"));
    press(first, "Update");
    ASSERT_EQ(text(), QStringLiteral(u"فروش غذا و نوشيدني رستوران و سالن پذيرايي شعبه")) << messages.lastText().toStdString();

    press(older, "Edit");
    // B touches nothing but the place. The whole row is saved from the screen, so letting this
    // through would also write B's old text over the new one.
    older.txtNumRadif->setText(QStringLiteral("2"));
    messages.clear();
    press(older, "Update");
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(text(), QStringLiteral(u"فروش غذا و نوشيدني رستوران و سالن پذيرايي شعبه"));
    // After the refusal B's box shows the stored text, so the next edit starts from what A saved.
    EXPECT_EQ(older.txtDescRadif->text(), text());

    messages.clear();
    // The deletion is confirmed, so it is not the question that keeps the row; the refusal comes
    // afterwards.
    messages.answerNext(true);
    press(olderDelete, "Del");
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(ProfitService(session).definition().size(), 1);

    // The same edit as before, now from a screen that is up to date: the place becomes 2 and A's
    // text stays.
    press(older, "Edit");
    older.txtNumRadif->setText(QStringLiteral("2"));
    press(older, "Update");
    EXPECT_EQ(ProfitService(session).definition().value(0).place, 2);
    EXPECT_EQ(text(), QStringLiteral(u"فروش غذا و نوشيدني رستوران و سالن پذيرايي شعبه"));
}

} // namespace
