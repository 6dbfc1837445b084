/*
 * Builds staff meal rows by hand or computes them for a period, runs the layouts into documents
 * and compares the text of named cells. One test pins the split of quantities and running amounts
 * by place. Another opens the layouts through the screen registry and expects the same cells as
 * layouts constructed directly. The last fills the columns with their longest values and checks
 * how they stand on paper. The tests share the fixture's session, and the helpers build rows and
 * read single cells.
 */
#include "common/core/Figures.h"
#include "common/report/Engine.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "common/report/PreviewWindow.h"
#include "common/ui/ScreenRegistry.h"
#include "sales/Screens.h"
#include "sales/core/StaffMealTable.h"
#include "sales/layouts/StaffMealLayouts.h"
#include "sales/tests/SalesFixture.h"

#include <memory>

using namespace tarvelo;
using namespace tarvelo::sales;
using namespace tarvelo::sales::testing;

namespace {

class StaffMealLayoutsTest : public SalesTest {
protected:
    // The amount is stored as given, not worked out from the fixed prices, so a caller wanting a
    // consistent row must do the sum: 2 staff, 1 guest and 1 free give 2×100 + 1×200 + 1×300 =
    // 700.
    static StaffMealRow row(qint64 code, double staff, double guest, double free, double amount, int place)
    {
        StaffMealRow r;
        r.code = code;
        r.name = QStringLiteral("d%1").arg(code);
        r.quantity[0] = staff;
        r.quantity[1] = guest;
        r.quantity[2] = free;
        r.unitPrice[0] = 100;
        r.unitPrice[1] = 200;
        r.unitPrice[2] = 300;
        r.total = amount;
        r.resTalar = place;
        return r;
    }
    static QString first(const report::Document &d, const char *control)
    {
        const QStringList t = d.texts(QString::fromLatin1(control));
        return t.isEmpty() ? QStringLiteral("<none>") : t.first();
    }
};

// Only ResTalar 2 is the hall; a hall dish's guest quantity has no column of
// its own but is counted, as its amount holds the guest lines.
TEST_F(StaffMealLayoutsTest, LinesSplitByPlaceWithRunningAmountsPerSide)
{
    // The hall dish stands between dishes of other places, so a running amount that mixed the two
    // sides would show in the lines after it.
    const QVector<StaffMealRow> rows = {row(1, 2, 1, 1, 700, 1), row(2, 1, 2, 0, 500, 2), row(3, 0, 0, 3, 900, 0),
                                        row(4, 1, 0, 0, 100, 3)};
    RptForoshKarmandi layout(session, rows, QStringLiteral("1403/01/01"), QStringLiteral("1403/01/31"));
    const report::Document d = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(d);
    // A blank means the dish belongs to the other side, while "0" is a real quantity: the third
    // dish has only free meals.
    EXPECT_EQ(d.texts(QStringLiteral("txtRK")), (QStringList{QStringLiteral("2"), QString(), QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(d.texts(QStringLiteral("txtTK")), (QStringList{QString(), QStringLiteral("1"), QString(), QString()}));
    EXPECT_EQ(d.texts(QStringLiteral("txtTT")), (QStringList{QString(), QStringLiteral("3"), QString(), QString()}));
    // Staff, guest and free together, whatever the place: 2+1+1, 1+2+0, 0+0+3 and 1+0+0.
    EXPECT_EQ(d.texts(QStringLiteral("txtTTT")),
              (QStringList{QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(d.texts(QStringLiteral("txtCurT")), (QStringList{QString(), QStringLiteral("500"), QString(), QString()}));
    // Each side carries its own sum: 700, then 700+900 and 1,600+100 outside the hall, while the
    // hall line shows just its 500.
    EXPECT_EQ(d.texts(QStringLiteral("txtCurTT")),
              (QStringList{QStringLiteral("700"), QStringLiteral("500"), QStringLiteral("1,600"), QStringLiteral("1,700")}));
    // Quantities outside the hall are 4+3+1 = 8; with the hall's 3 they make 11, and the amounts
    // close at 1,700+500 = 2,200.
    EXPECT_EQ(first(d, "txtRTSum"), QStringLiteral("8"));
    EXPECT_EQ(first(d, "txtTTSum"), QStringLiteral("3"));
    EXPECT_EQ(first(d, "txtTTTSum"), QStringLiteral("11"));
    EXPECT_EQ(first(d, "txtCurTTSum"), QStringLiteral("2,200"));
    EXPECT_EQ(first(d, "Field40"), QStringLiteral("0"));
    EXPECT_EQ(first(d, "Field31"), QStringLiteral("1403/01/01"));
}

// Opened by name with a period, the layouts show what the sales report form
// shows for it, and the workstation's table holds that period's rows.
TEST_F(StaffMealLayoutsTest, OpenedByNameWithThePeriod)
{
    registerScreens();
    const QString from = QStringLiteral("1403/02/01"), to = QStringLiteral("1403/02/03");
    const QVariantMap period{{QStringLiteral("DateFrom"), from}, {QStringLiteral("DateTo"), to}};
    // The window is destroyed when the lambda returns, so the document is handed back by value. A
    // failed cast is recorded without ending the test, and the empty document keeps the later
    // lines from using a null pointer.
    auto open = [&](const char *name) {
        std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QString::fromLatin1(name), session, nullptr, period));
        auto *preview = dynamic_cast<report::PreviewWindow *>(w.get());
        EXPECT_NE(preview, nullptr) << name;
        return preview ? preview->document() : report::Document{};
    };

    const report::Document lines = open("RptForoshKarmandi");
    RptForoshKarmandi direct(session, StaffMealTable(session).compute(from, to), from, to);
    const report::Document expected = report::run(direct);
    tarvelo::fixture::expectReadsOnPaper(expected);
    // Without this, two documents lacking these cells would compare equal and the loop below would
    // prove nothing.
    EXPECT_FALSE(lines.texts(QStringLiteral("Field4")).isEmpty());
    for (const char *cell : {"Field4", "txtTTT", "txtCurTT", "txtTTTSum", "txtCurTTSum", "Field31", "Field32"})
        EXPECT_EQ(lines.texts(QString::fromLatin1(cell)), expected.texts(QString::fromLatin1(cell))) << cell;
    // Counted after both the opening and the direct computation for the same period, so rows kept
    // twice would exceed the printed lines.
    EXPECT_EQ(database(db::Role::Scratch).scalar(QStringLiteral("SELECT COUNT(*) FROM Res_RepKarmandi")).toInt(),
              lines.texts(QStringLiteral("Field4")).size());

    const report::Document totals = open("RepKarmandiTotal");
    RepKarmandiTotal directTotals(session, from, to);
    const report::Document expectedTotals = report::run(directTotals);
    tarvelo::fixture::expectReadsOnPaper(expectedTotals);
    for (const char *cell : {"Label6", "Label7", "Label9", "Label11", "Label17", "Label18", "Label19"})
        EXPECT_EQ(totals.texts(QString::fromLatin1(cell)), expectedTotals.texts(QString::fromLatin1(cell))) << cell;
}

// Lines at the longest quantity a line takes and the longest amount, on
// every side, each dish's code and name and the restaurant's name as long
// as their columns take: each figure and word whole and a blank from the next.
TEST_F(StaffMealLayoutsTest, LongestFiguresStandWholeAndApart)
{
    using figures::Kind;
    // A line's amount is at most the longest amount: the price the longest quantity takes to it.
    const double q = figures::longestValue(Kind::LineQuantity), amount = figures::longestValue(Kind::Total);
    session.restaurantName = fields::longestWords(255);
    QVector<StaffMealRow> rows;
    for (int place : {0, 1, 2, 3}) {
        // Subtracting the place gives four different codes without going past the longest one.
        StaffMealRow r = row(fields::longestNumber(fields::Kind::Code) - place, q, q, q, amount, place);
        r.name = fixture::longestWords(QStringLiteral("Res_tblGhaza"), QStringLiteral("NameGhaza"), 11 * place);
        // Rounding down keeps price times quantity within the amount: an amount of 1000 over a
        // quantity of 300 gives 3, and 300×3 is 900.
        for (double &price : r.unitPrice)
            price = std::floor(amount / q);
        rows << r;
    }
    RptForoshKarmandi layout(session, rows, QStringLiteral("1403/01/01"), QStringLiteral("1403/01/31"));
    const report::Document d = report::run(layout);
    tarvelo::fixture::expectFiguresWholeOnPaper(d);
    // Confirms that the longest figures were really printed, so the check above did not pass on
    // shorter ones.
    EXPECT_TRUE(tarvelo::fixture::printsFigure(d, figures::longestText(Kind::LineQuantity)));
    EXPECT_TRUE(tarvelo::fixture::printsFigure(d, figures::longestText(Kind::Total)));
}

} // namespace
