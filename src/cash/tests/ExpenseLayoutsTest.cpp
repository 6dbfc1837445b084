/*
 * Runs the two expense layouts, the list and the six-figure summary, and checks the texts they
 * print and whether they fit the paper. SetUp() stores three small expenses straight in the main
 * database. The list reads its rows through the filter it is given, while the summary prints the
 * texts handed to it. The last test adds rows of the longest values, so that a column too narrow
 * for them shows up.
 */
#include "cash/expenselayouts/ExpenseLayouts.h"
#include "common/core/Figures.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "common/report/Engine.h"
#include "common/testing/TestDatabase.h"

using namespace tarvelo;
using namespace tarvelo::cash::expenselayouts;

namespace {

class ExpenseLayoutsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        session.access = AccessLevels::all(5);
        // The rows differ so that each filter drops a different one: dates from 1402/01/01 to
        // 1402/01/31 leave out "later", and category A leaves out "gas". With both applied only
        // "rent" remains.
        expense(QStringLiteral("1402/01/05"), QStringLiteral("rent"), 5000, QStringLiteral("A"));
        expense(QStringLiteral("1402/01/03"), QStringLiteral("gas"), 1200, QStringLiteral("B"));
        expense(QStringLiteral("1402/03/01"), QStringLiteral("later"), 900, QStringLiteral("A"));
    }
    void expense(const QString &date, const QString &desc, double amount, const QString &category)
    {
        mainDb().insert(QStringLiteral("Res_tblHazineh"), {{QStringLiteral("txtHazinehDate"), date}, {QStringLiteral("txtHazinehDesc"), desc},
                                                           {QStringLiteral("txtHazinehCur"), amount}, {QStringLiteral("cmbDasteBandi"), category}});
    }
};

TEST_F(ExpenseLayoutsTest, ListsPrintTheFilterGivenAndTheSpareOneIgnoresTheClassification)
{
    cash::ExpenseReportFilter f;
    f.from = QStringLiteral("1402/01/01");
    f.to = QStringLiteral("1402/01/31");
    f.sort = cash::reportSortChoices().front();
    f.category = QStringLiteral("A");
    RptAccHazineh list(session, f);
    report::Document doc = report::run(list);
    fixture::numberedAtTheLongest(doc, QStringLiteral("txtCode"), fields::longestText(fields::Kind::YearRow));
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(QStringLiteral("txtName")), QStringList{QStringLiteral("rent")});
    EXPECT_EQ(doc.texts(QStringLiteral("Field7")), QStringList{QStringLiteral("5,000")});
    // The third argument makes the list ignore the category, though the filter still holds A. The
    // dates still count, so rent and gas are listed and the total is 5,000 + 1,200 = 6,200; the
    // 900 of 1402/03/01 stays out.
    RptAccHazineh spare(session, f, true);
    const report::Document all = report::run(spare);
    tarvelo::fixture::expectReadsOnPaper(all);
    EXPECT_EQ(all.texts(QStringLiteral("txtCode")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(all.texts(QStringLiteral("Field7")), QStringList{QStringLiteral("6,200")});
}

TEST_F(ExpenseLayoutsTest, SummaryPrintsTheSixFiguresAsShown)
{
    // The second figure is empty and has to print as an empty text, not as a zero. The others
    // agree with each other: 1,000 + 20 = 1,020, and 3,000 - 1,020 = 1,980.
    const QStringList six = {QStringLiteral("1,000"), QString(), QStringLiteral("20"), QStringLiteral("1,020"), QStringLiteral("3,000"),
                             QStringLiteral("1,980")};
    RepSodSadeh summary(session, six);
    const report::Document doc = report::run(summary);
    tarvelo::fixture::expectReadsOnPaper(doc);
    // The labels count from 1 and the list from 0, so six[3], "1,020", is expected in lbl4.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(doc.texts(QStringLiteral("lbl%1").arg(i + 1)), QStringList{six[i]}) << i;
}

// The list at ten expenses of the longest amount an expense takes, with the
// longest texts its columns hold; the summary at six amounts as long as a
// month's sums run, below zero where a loss is.
TEST_F(ExpenseLayoutsTest, LongestFiguresStandWholeAndApart)
{
    using figures::Kind;
    const QString table = QStringLiteral("Res_tblHazineh");
    // The date 1402/01/10 is used by none of the three rows from SetUp(), so a filter from that
    // day to that day lists these ten alone.
    for (int i = 0; i < 10; ++i)
        mainDb().insert(table, {{QStringLiteral("txtHazinehDate"), QStringLiteral("1402/01/10")},
                                {QStringLiteral("txtHazinehCur"), figures::longestValue(Kind::Receipt)},
                                {QStringLiteral("txtDateAlarm"), QStringLiteral("1402/02/10")}});
    // Every text as long as its column takes.
    fixture::wordsAtTheirLongest(mainDb(), table,
                                 {QStringLiteral("txtHazinehDesc"), QStringLiteral("cmbHazinehGroup"), QStringLiteral("cmbHazinehCalc"),
                                  QStringLiteral("cmbHazinehTaraf"), QStringLiteral("cmbTypePardakht"), QStringLiteral("cmbDasteBandi"),
                                  QStringLiteral("NameSandoq"), QStringLiteral("NameUser"), QStringLiteral("txtNameTalar")});
    session.restaurantName = fields::longestWords(255);
    session.workingDate = fields::longestText(fields::Kind::Date);
    // The category is left unset: the rows' category texts are filled to their greatest length,
    // and a category given here could filter them out.
    cash::ExpenseReportFilter f;
    f.from = QStringLiteral("1402/01/10");
    f.to = QStringLiteral("1402/01/10");
    f.sort = cash::reportSortChoices().front();
    RptAccHazineh list(session, f);
    report::Document doc = report::run(list);
    fixture::numberedAtTheLongest(doc, QStringLiteral("txtCode"), fields::longestText(fields::Kind::YearRow));
    report::PaperRules rules;
    // Names Field7 as the total of the Field4 column, so the paper check can treat it as a sum of
    // the figures above it.
    rules.sums = {{QStringLiteral("Field7"), {QStringLiteral("Field4")}}};
    tarvelo::fixture::expectFiguresWholeOnPaper(doc, rules);
    EXPECT_TRUE(tarvelo::fixture::printsFigure(doc, figures::longestText(Kind::Receipt)));

    // The longest balance text begins with its minus sign. mid(1) drops that character for the
    // five ordinary figures, and the loss keeps it, so the sixth label gets the widest text.
    const QString sum = figures::longestText(Kind::Balance).mid(1), loss = figures::longestText(Kind::Balance);
    const QStringList six = {sum, sum, sum, sum, sum, loss};
    RepSodSadeh summary(session, six);
    const report::Document sheet = report::run(summary);
    tarvelo::fixture::expectFiguresWholeOnPaper(sheet);
    EXPECT_TRUE(tarvelo::fixture::printsFigure(sheet, loss));
}

} // namespace
