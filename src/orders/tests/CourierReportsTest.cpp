/*
 * Fills a test database with invoices, runs the courier search over them and checks the two
 * printed layouts built from its result. Data goes from inserted rows through CourierWork into a
 * CourierReportInput, then through the report engine into a document whose texts are read back by
 * field name. The tests cover grouping and sums, blank fields, and values at their greatest
 * length. Invoices have to be stored before the search runs, because the report prints what the
 * search returned.
 */
#include "common/core/Figures.h"
#include "common/report/Engine.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "orders/couriers/CourierReports.h"
#include "orders/couriers/CourierTexts.h"
#include "orders/couriers/CourierWork.h"

using namespace tarvelo;
using namespace tarvelo::orders::couriers;
namespace t = tarvelo::orders::couriers::txt;

namespace {

class CourierReportsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::Security, db::Role::Scratch}); }
    // The customer's name is made from the number, so invoice 3 belongs to "c3". The date is fixed
    // to the one day that searched() asks for; a row with another date would not reach the report.
    void invoice(qint64 number, const QString &courier, double total, double delivery, const QString &time)
    {
        mainDb().insert(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("NumberSefaresh"), number},
                                                            {QStringLiteral("DateSefaresh"), QStringLiteral("1403/01/01")},
                                                            {QStringLiteral("NameMoshtari"), QStringLiteral("c%1").arg(number)},
                                                            {QStringLiteral("txtNamePayek"), courier},
                                                            {QStringLiteral("txtTimePeyk"), time},
                                                            {QStringLiteral("CurTotal"), total},
                                                            {QStringLiteral("CurHamle"), delivery}});
    }
    // The search runs at this call and its rows travel inside the input, so invoices added
    // afterwards do not show. The input starts as the open, unsettled report; a test that wants
    // the settled heading changes that field itself.
    CourierReportInput searched(bool noDetail = false)
    {
        CourierFilter f;
        f.from = f.to = QStringLiteral("1403/01/01");
        return CourierReportInput{QStringLiteral("رستوران"), false, noDetail, CourierWork(session).search(f)};
    }
};

TEST_F(CourierReportsTest, RollGroupsByCourierWithItsOwnRowNumbersAndTotals)
{
    invoice(1, lit(u"رضايي"), 1000, 100, QStringLiteral("10:00"));
    invoice(2, lit(u"احمدي"), 2000, 0, QStringLiteral("10:10"));
    invoice(3, lit(u"رضايي"), 3000, 200, QStringLiteral("09:00"));
    invoice(4, QString(), 400, 0, QStringLiteral("")); // no courier: first, under an empty name
    RptPeyk8 roll(searched());
    const report::Document d = report::run(roll);
    tarvelo::fixture::expectReadsOnPaper(d);
    EXPECT_EQ(d.texts(QStringLiteral("lblTasviyeh")), QStringList{t::kReportOpen});
    EXPECT_EQ(d.texts(QStringLiteral("txtNamePayek")), (QStringList{QString(), lit(u"احمدي"), lit(u"رضايي")}));
    // Row numbers start again for each courier: one row without a courier, one for the second
    // group, two for the third.
    EXPECT_EQ(d.texts(QStringLiteral("txtRow")), (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")}));
    // Within the last group invoice 3, out at 09:00, comes before invoice 1, out at 10:00,
    // although it was stored later.
    EXPECT_EQ(d.texts(QStringLiteral("txtNumber")), (QStringList{QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}));
    // The third courier's sum is 1,000 + 3,000. The grand total adds the groups, 400 + 2,000 +
    // 4,000 = 6,400, and the delivery charges 100 + 200 give 300.
    EXPECT_EQ(d.texts(QStringLiteral("txtCourierTotal")), (QStringList{QStringLiteral("400"), QStringLiteral("2,000"), QStringLiteral("4,000")}));
    EXPECT_EQ(d.texts(QStringLiteral("txtSumTotal")), QStringList{QStringLiteral("6,400")});
    EXPECT_EQ(d.texts(QStringLiteral("txtSumDelivery")), QStringList{QStringLiteral("300")});

    // Without detail the invoice rows go, but the three courier sums stay.
    RptPeyk8 totalsOnly(searched(true));
    const report::Document brief = report::run(totalsOnly);
    tarvelo::fixture::expectReadsOnPaper(brief);
    EXPECT_TRUE(brief.texts(QStringLiteral("txtRow")).isEmpty());
    EXPECT_EQ(brief.texts(QStringLiteral("txtCourierTotal")).size(), 3);
}

TEST_F(CourierReportsTest, PageLeavesAZeroDeliverySumBlankAndTheDurationEmpty)
{
    invoice(1, lit(u"رضايي"), 1000, 0, QStringLiteral("10:00"));
    auto in = searched();
    in.settled = true;
    RptPeyk page(in);
    const report::Document d = report::run(page);
    tarvelo::fixture::expectReadsOnPaper(d);
    EXPECT_EQ(d.texts(QStringLiteral("lblTasviyeh")), QStringList{t::kReportSettled});
    // A sum of zero prints as an empty text, not as "0". The field is still on the page, so the
    // result is one empty string and not an empty list.
    EXPECT_EQ(d.texts(QStringLiteral("txtSumDelivery")), QStringList{QString()});
    // The invoice has a departure time but no return time, so there is no duration to print.
    EXPECT_EQ(d.texts(QStringLiteral("txtDuration")), QStringList{QString()});
    EXPECT_EQ(d.texts(QStringLiteral("txtGo")), QStringList{QStringLiteral("10:00")});
}

// Both layouts at the longest values an invoice stores: each total and
// delivery charge, ten invoices summed for one courier, the restaurant's,
// the courier's and the customer's names and the address as long as their
// columns take, the hours and the date as they print, a busy day's row
// number. Every figure and every word whole, each a blank from the next.
TEST_F(CourierReportsTest, EveryFigureStandsWholeAtItsLongest)
{
    using figures::Kind;
    const QString courier = fixture::longestWords(QStringLiteral("Res_tblSefaresh"), QStringLiteral("txtNamePayek"), 40);
    for (int i = 1; i <= 10; ++i)
        invoice(i, courier, figures::longestValue(Kind::Total), figures::longestValue(Kind::Charge), fields::longestText(fields::Kind::Time));
    fixture::wordsAtTheirLongest(mainDb(), QStringLiteral("Res_tblSefaresh"), {QStringLiteral("NameMoshtari"), QStringLiteral("AddressMoshtari")});
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET EndTime = ?"), {fields::longestText(fields::Kind::Time)});
    // Stored after the updates above, so it gets no EndTime, and its different courier makes a
    // second group beside the ten long rows.
    invoice(11, lit(u"احمدي"), figures::longestValue(Kind::Total), figures::longestValue(Kind::Charge), QStringLiteral("11:00"));
    // Numbered as high as an order number runs.
    const qint64 most = qint64(figures::longestValue(Kind::Long));
    // Turns the numbers round at the top of the range: 1 becomes the largest, 11 becomes the
    // largest less 10. They stay distinct, and the largest one is looked for on both papers.
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET NumberSefaresh = ? - NumberSefaresh"), {most + 1});
    CourierReportInput in = searched();
    in.restaurant = fields::longestWords(255);
    RptPeyk8 roll(in);
    report::Document rolled = report::run(roll);
    fixture::numberedAtTheLongest(rolled, QStringLiteral("txtRow"), fields::longestText(fields::Kind::DayRow));
    tarvelo::fixture::expectFiguresWholeOnPaper(rolled);
    EXPECT_TRUE(tarvelo::fixture::printsFigure(rolled, QString::number(most)));
    RptPeyk page(in);
    report::Document paged = report::run(page);
    fixture::numberedAtTheLongest(paged, QStringLiteral("txtRow"), fields::longestText(fields::Kind::DayRow));
    tarvelo::fixture::expectFiguresWholeOnPaper(paged);
    EXPECT_TRUE(tarvelo::fixture::printsFigure(paged, QString::number(most)));
}

} // namespace
