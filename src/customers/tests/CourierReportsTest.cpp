/*
 * Runs the courier and staff sales layouts against a test database and checks what they print.
 * Each test inserts its rows first, builds a report over them, passes it to report::run and
 * compares the texts of the resulting document by control name. Texts come back in print order, so
 * one list checks values, grouping and sorting together. Courier invoices and orders go to the
 * main database, while the staff lines go to the scratch database, where their layout reads them.
 */
#include "common/report/Engine.h"
#include "common/testing/TestDatabase.h"
#include "customers/couriers/CourierReports.h"
#include "customers/couriers/CourierTexts.h"
#include "customers/couriers/CourierWork.h"
#include "customers/staff/StaffReports.h"

using namespace tarvelo;
using namespace tarvelo::customers;
namespace t = tarvelo::customers::txt::couriers;

namespace {

// The text is read up to its terminating zero, so it needs no length.
QString s(const char16_t *text) { return QString::fromUtf16(text); }

class CourierReportsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::Security, db::Role::Scratch}); }
    // The date is fixed to the single day that searched() filters on, so an invoice added here
    // falls inside its period.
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
    // The search runs during this call and its result travels in the input, so the invoices must
    // be inserted before it.
    CourierReportInput searched(bool noDetail = false)
    {
        CourierFilter f;
        f.from = f.to = QStringLiteral("1403/01/01");
        return CourierReportInput{QStringLiteral("رستوران"), false, noDetail, CourierWork(session).search(f)};
    }
};

TEST_F(CourierReportsTest, RollGroupsByCourierWithItsOwnRowNumbersAndTotals)
{
    invoice(1, s(u"رضايي"), 1000, 100, QStringLiteral("10:00"));
    invoice(2, s(u"احمدي"), 2000, 0, QStringLiteral("10:10"));
    invoice(3, s(u"رضايي"), 3000, 200, QStringLiteral("09:00"));
    // An invoice without a courier still forms a group of its own, and the empty name sorts ahead
    // of the others.
    invoice(4, QString(), 400, 0, QStringLiteral("")); // no courier: first, under an empty name
    RptPeyk8 roll(searched());
    const report::Document d = report::run(roll);
    EXPECT_EQ(d.texts(QStringLiteral("lblTasviyeh")), QStringList{t::kReportOpen});
    EXPECT_EQ(d.texts(QStringLiteral("txtNamePayek")), (QStringList{QString(), s(u"احمدي"), s(u"رضايي")}));
    EXPECT_EQ(d.texts(QStringLiteral("txtRow")), (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")}));
    // Within a courier the order follows the time and not the number: invoice 3 left at 09:00 and
    // so precedes invoice 1 at 10:00. Row numbers restart at 1 for each courier.
    EXPECT_EQ(d.texts(QStringLiteral("txtNumber")), (QStringList{QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}));
    // The third courier has 1000 + 3000 = 4,000. Delivery is not added in; it has its own sum, 100
    // + 0 + 200 + 0 = 300.
    EXPECT_EQ(d.texts(QStringLiteral("txtCourierTotal")), (QStringList{QStringLiteral("400"), QStringLiteral("2,000"), QStringLiteral("4,000")}));
    EXPECT_EQ(d.texts(QStringLiteral("txtSumTotal")), QStringList{QStringLiteral("6,400")});
    EXPECT_EQ(d.texts(QStringLiteral("txtSumDelivery")), QStringList{QStringLiteral("300")});

    // Without detail the invoice rows vanish, but the three courier totals are still printed.
    RptPeyk8 totalsOnly(searched(true));
    const report::Document brief = report::run(totalsOnly);
    EXPECT_TRUE(brief.texts(QStringLiteral("txtRow")).isEmpty());
    EXPECT_EQ(brief.texts(QStringLiteral("txtCourierTotal")).size(), 3);
}

TEST_F(CourierReportsTest, PageLeavesAZeroDeliverySumBlankAndTheDurationEmpty)
{
    invoice(1, s(u"رضايي"), 1000, 0, QStringLiteral("10:00"));
    auto in = searched();
    // The flag is set after the search, so it changes the caption while the rows already found
    // stay as they are.
    in.settled = true;
    RptPeyk page(in);
    const report::Document d = report::run(page);
    EXPECT_EQ(d.texts(QStringLiteral("lblTasviyeh")), QStringList{t::kReportSettled});
    // A zero sum prints as blank here, not as "0". The duration is blank too, since the invoice
    // was given txtTimePeyk and no other time.
    EXPECT_EQ(d.texts(QStringLiteral("txtSumDelivery")), QStringList{QString()});
    EXPECT_EQ(d.texts(QStringLiteral("txtDuration")), QStringList{QString()});
    EXPECT_EQ(d.texts(QStringLiteral("txtGo")), QStringList{QStringLiteral("10:00")});
}

TEST_F(CourierReportsTest, StaffLinesSplitByPlaceWithRunningAmountsPerSide)
{
    const db::Database &scratch = database(db::Role::Scratch);
    const auto line = [&](int code, double staff, double guest, double free, double amount, const QVariant &place) {
        scratch.insert(QStringLiteral("Res_RepKarmandi"), {{QStringLiteral("CodeGhaza"), code},
                                                           {QStringLiteral("NameGhaza"), QStringLiteral("d%1").arg(code)},
                                                           {QStringLiteral("TedadSefaresh1"), staff},
                                                           {QStringLiteral("TedadSefaresh2"), guest},
                                                           {QStringLiteral("TedadSefaresh3"), free},
                                                           {QStringLiteral("MablaghGhaza1"), 100},
                                                           {QStringLiteral("MablaghGhaza2"), 200},
                                                           {QStringLiteral("MablaghGhaza3"), 300},
                                                           {QStringLiteral("MablaghGhazaCol"), amount},
                                                           {QStringLiteral("ResTalar"), place}});
    };
    line(1, 2, 1, 1, 700, 1);
    line(2, 1, 2, 0, 500, 2); // a hall dish sold at the guest price
    // A null place counts as the restaurant side, as the texts expected below show.
    line(3, 0, 0, 3, 900, QVariant());
    RptForoshKarmandi report(scratch, StaffReportInput{QStringLiteral("R"), QStringLiteral("1403/01/01"), QStringLiteral("1403/01/31")});
    const report::Document d = report::run(report);
    EXPECT_EQ(d.texts(QStringLiteral("txtRK")), (QStringList{QStringLiteral("2"), QString(), QStringLiteral("0")}));
    EXPECT_EQ(d.texts(QStringLiteral("txtTK")), (QStringList{QString(), QStringLiteral("1"), QString()}));
    EXPECT_EQ(d.texts(QStringLiteral("txtTT")), (QStringList{QString(), QStringLiteral("3"), QString()})); // guest counted
    EXPECT_EQ(d.texts(QStringLiteral("txtCurTT")), (QStringList{QStringLiteral("700"), QStringLiteral("500"), QStringLiteral("1,600")}));
    EXPECT_EQ(d.texts(QStringLiteral("txtRTSum")), QStringList{QStringLiteral("7")});
    EXPECT_EQ(d.texts(QStringLiteral("txtTTTSum")), QStringList{QStringLiteral("10")});
    EXPECT_EQ(d.texts(QStringLiteral("txtCurTTSum")), QStringList{QStringLiteral("2,100")});
    EXPECT_EQ(d.texts(QStringLiteral("Field40")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(d.texts(QStringLiteral("Field31")), QStringList{QStringLiteral("1403/01/01")});

    scratch.exec(QStringLiteral("DELETE FROM Res_RepKarmandi"));
    // With no lines, a column sum stays blank because nothing was added to it, but the overall
    // quantity and amount still print "0".
    RptForoshKarmandi empty(scratch, StaffReportInput{});
    const report::Document none = report::run(empty);
    EXPECT_TRUE(none.texts(QStringLiteral("txtRK")).isEmpty());
    EXPECT_EQ(none.texts(QStringLiteral("txtRKSum")), QStringList{QString()});
    EXPECT_EQ(none.texts(QStringLiteral("txtTTTSum")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(none.texts(QStringLiteral("txtCurTTSum")), QStringList{QStringLiteral("0")});
}

TEST_F(CourierReportsTest, StaffTotalsCountEveryReportedLineOncePerCustomerGroup)
{
    mainDb().insert(QStringLiteral("Res_tblGhaza"), {{QStringLiteral("CodeGhaza"), 1}, {QStringLiteral("NameGhaza"), QStringLiteral("a")}, {QStringLiteral("chkNoRep"), false}});
    mainDb().insert(QStringLiteral("Res_tblGhaza"), {{QStringLiteral("CodeGhaza"), 2}, {QStringLiteral("NameGhaza"), QStringLiteral("b")}, {QStringLiteral("chkNoRep"), true}});
    // Returns the new IdSefaresh, which lineOf needs to attach its lines to the order.
    const auto order = [&](double customer, const QString &date) {
        return mainDb().insert(QStringLiteral("Res_tblSefaresh"),
                               {{QStringLiteral("CodeMoshtari"), customer}, {QStringLiteral("DateSefaresh"), date}},
                               QStringLiteral("IdSefaresh"));
    };
    const auto lineOf = [&](qint64 order, int dish, double qty, int column) {
        mainDb().insert(QStringLiteral("Res_tblSefareshSub"), {{QStringLiteral("R_Sefaresh"), order},
                                                               {QStringLiteral("R_CodeGhaza"), dish},
                                                               {QStringLiteral("TedadSefaresh"), qty},
                                                               {QStringLiteral("ValNoeCur"), column}});
    };
    // Customer 5 stands for the restaurant's customers, 10 is the hall and 1 has its own group.
    // The late order lies one day past the period's end, so its 7 must not appear: counted, it
    // would turn Label6 from 2 into 9.
    const qint64 guest = order(5, QStringLiteral("1403/01/02")), hall = order(10, QStringLiteral("1403/01/02"));
    const qint64 one = order(1, QStringLiteral("1403/01/03")), late = order(5, QStringLiteral("1403/02/01"));
    lineOf(guest, 1, 2, 1);
    lineOf(guest, 1, 3, 2);
    // Dish 2 carries chkNoRep, so its 9 is skipped although order and date qualify.
    lineOf(guest, 2, 9, 1); // left out of this report
    lineOf(hall, 1, 4, 3);
    lineOf(one, 1, 5, 1);
    lineOf(one, 1, 6, 3);
    lineOf(late, 1, 7, 1);
    RepKarmandiTotal totals(mainDb(), StaffReportInput{QStringLiteral("R"), QStringLiteral("1403/01/01"), QStringLiteral("1403/01/31")});
    const report::Document d = report::run(totals);
    // value(0) yields an empty string when nothing was printed under the name, so a blank control
    // and an absent one read alike.
    const auto cell = [&](const char *name) { return d.texts(QLatin1String(name)).value(0); };
    EXPECT_EQ(cell("Label6"), QStringLiteral("2"));
    EXPECT_EQ(cell("Label7"), QStringLiteral("3"));
    EXPECT_EQ(cell("Label8"), QString());
    EXPECT_EQ(cell("Label13"), QStringLiteral("4"));
    EXPECT_EQ(cell("Label14"), QStringLiteral("5"));
    EXPECT_EQ(cell("Label9"), QStringLiteral("6"));
    // The last three cells add the groups up by price column: 2 + 5 = 7 for column 1, 3 alone for
    // column 2, and 4 + 6 = 10 for column 3.
    EXPECT_EQ(cell("Label18"), QStringLiteral("7"));
    EXPECT_EQ(cell("Label19"), QStringLiteral("3"));
    EXPECT_EQ(cell("Label17"), QStringLiteral("10"));
}

} // namespace
