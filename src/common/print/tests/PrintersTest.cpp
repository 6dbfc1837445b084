/*
 * Checks the printer list that tests install, the system list's refusal of an unknown queue, and
 * the geometry that keeps ink where a printer can put it. TwoPages is the shared source, and its
 * counter shows how often pages were painted. A FakePrinters is what Printers::current() returns
 * while it lives, and it brings back the list before it when destroyed, so nested ones must end in
 * reverse order. The last geometry test also sends jobs through a fake printer, to tie the
 * computed fit to what a job records.
 */
#include "common/core/AppError.h"
#include "common/print/Printers.h"

#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;
using namespace tarvelo::print;

namespace {

// Two pages of different sizes: an A5 page and a short roll.
class TwoPages : public PageSource {
public:
    int pageCount() const override { return 2; }
    // isRoll keeps its default, so the short second page is treated as a sheet despite its shape.
    QSizeF pageSizeTwips(int page) const override { return page == 0 ? QSizeF(8391, 11906) : QSizeF(3898, 2000); }
    void paintPage(QPainter &painter, int page) const override
    {
        painter.drawText(QRectF(100, 100, 3000, 400), QStringLiteral("page %1").arg(page + 1));
        ++painted;
    }
    // Mutable because paintPage is const; it adds up over all jobs printed from the same source.
    mutable int painted = 0;
};

TEST(FakePrinterList, JobsLandAsPdfFilesWithTheirPages)
{
    QTemporaryDir dir;
    // The "jobs" folder does not exist yet, so the job files can be opened below only if the fake
    // printers create it.
    FakePrinters printers({QStringLiteral("Kitchen 1"), QStringLiteral("Cashier")}, dir.filePath("jobs"),
                          QStringLiteral("Cashier"));
    Printers &current = Printers::current();
    EXPECT_EQ(current.names(), (QStringList{QStringLiteral("Kitchen 1"), QStringLiteral("Cashier")}));
    EXPECT_EQ(current.defaultName(), QStringLiteral("Cashier"));
    EXPECT_TRUE(current.exists(QStringLiteral("Kitchen 1")));
    // Queue names are compared with case.
    EXPECT_FALSE(current.exists(QStringLiteral("kitchen 1")));

    TwoPages source;
    current.print(QStringLiteral("Kitchen 1"), QStringLiteral("ticket"), source);
    current.print(QString(), QStringLiteral("invoice"), source);
    ASSERT_EQ(printers.jobs().size(), 2);
    // The job records the queue that was used, not the empty name that was asked for.
    EXPECT_EQ(printers.jobs()[1].printer, QStringLiteral("Cashier"));
    EXPECT_EQ(printers.jobsFor(QStringLiteral("Kitchen 1")).size(), 1);
    // Two jobs of two pages: each page is painted exactly once a job, so an extra measuring pass
    // would fail here.
    EXPECT_EQ(source.painted, 4);

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(printers.jobs()[0].file), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 2);
    // Half a point of leeway allows a width rounded to whole points: 419.55 may come back as 420.
    EXPECT_NEAR(pdf.pagePointSize(0).width(), 8391 / 20.0, 0.5);
    EXPECT_NEAR(pdf.pagePointSize(1).width(), 3898 / 20.0, 0.5);
    EXPECT_NEAR(pdf.pagePointSize(1).height(), 2000 / 20.0, 0.5);
    EXPECT_TRUE(pdf.getAllText(1).text().contains(QStringLiteral("page 2")));

    EXPECT_THROW(current.print(QStringLiteral("Bar"), QStringLiteral("x"), source), AppError);
    // A refused job must leave no record.
    EXPECT_EQ(printers.jobs().size(), 2);
}

TEST(FakePrinterList, RestoresThePreviousListAndKnowsStandardSizes)
{
    QTemporaryDir dir;
    {
        FakePrinters outer({QStringLiteral("A")}, dir.path());
        {
            FakePrinters inner({QStringLiteral("B")}, dir.path());
            EXPECT_EQ(Printers::current().defaultName(), QStringLiteral("B"));
        }
        EXPECT_EQ(Printers::current().defaultName(), QStringLiteral("A"));
    }
    EXPECT_EQ(pageSizeFromTwips(QSizeF(11906, 16838)).id(), QPageSize::A4);
    // 5953 twips are 297.65 pt, not a whole number of points, so a standard size has to be matched
    // with some leeway.
    EXPECT_EQ(pageSizeFromTwips(QSizeF(5953, 8391)).id(), QPageSize::A6);
}

TEST(SystemPrinterList, UnknownQueueIsAnError)
{
    SystemPrinters system;
    TwoPages source;
    EXPECT_THROW(system.print(QStringLiteral("no such queue 7f3a"), QStringLiteral("x"), source), AppError);
    // The name has to be refused before any page is painted.
    EXPECT_EQ(source.painted, 0);
}

} // namespace

namespace {

// Where ink may go: 5 mm in from each edge of a sheet, the middle 72 mm of an
// 80 mm roll and 48 mm of a 58 mm one (a narrower page starts at the roll's edge).
TEST(PrintableArea, SheetsKeepFiveMillimetresAndRollsTheirPrintableWidth)
{
    const double mm = 1440 / 25.4;
    const QRectF a4 = printableArea(QSizeF(11906, 16838), false);
    EXPECT_NEAR(a4.left(), 5 * mm, 0.01);
    EXPECT_NEAR(a4.top(), 5 * mm, 0.01);
    EXPECT_NEAR(11906 - a4.right(), 5 * mm, 0.01);
    EXPECT_NEAR(16838 - a4.bottom(), 5 * mm, 0.01);
    // The margin is half of what the roll cannot print: (80 - 72) / 2 = 4 mm and (58 - 48) / 2 = 5
    // mm. A page of 3898 twips is about 68.8 mm wide and ends before the 76 mm limit, so its own
    // edge bounds the area.
    const struct {
        const char *what;
        double page, left, right;
    } rolls[] = {
        {"an 80 mm roll", kRoll80Twips, 4 * mm, 76 * mm},
        {"a page narrower than its 80 mm roll", 3898, 4 * mm, 3898},
        {"a 58 mm roll", kRoll58Twips, 5 * mm, 53 * mm},
        {"a page narrower than its 58 mm roll", 2409, 5 * mm, 2409},
    };
    for (const auto &r : rolls) {
        SCOPED_TRACE(r.what);
        const QRectF area = printableArea(QSizeF(r.page, 9000), true);
        EXPECT_NEAR(area.left(), r.left, 0.01);
        EXPECT_NEAR(area.right(), r.right, 0.01);
        EXPECT_EQ(area.top(), 0);
        EXPECT_EQ(area.bottom(), 9000);
    }
    EXPECT_EQ(rollWidthFor(2580), kRoll58Twips);
    EXPECT_EQ(rollWidthFor(3898), kRoll80Twips);
    // Wider than even the 80 mm roll (about 4535 twips), which is still the answer, as there is no
    // larger one.
    EXPECT_EQ(rollWidthFor(5094), kRoll80Twips);
}

// A printer that says it cannot print as near the edge as the pages keep gets
// each page moved and scaled as a whole into what it prints; one that can
// prints the page as laid out.
TEST(PrintableArea, APrinterWithLargerMarginsGetsThePageFittedIntoThem)
{
    const double mm = 1440 / 25.4;
    const QSizeF a4(11906, 16838);
    // Margins of 4 mm already contain the page's 5 mm ones. The page is then left alone, not
    // enlarged to fill the spare room.
    EXPECT_TRUE(fitToPrinter(a4, false, QRectF(QPointF(0, 0), a4).marginsRemoved(QMarginsF(4 * mm, 4 * mm, 4 * mm, 4 * mm))).isIdentity());
    // The 12.7 mm bottom margin decides the scale: about 278 mm of height remain for the page's
    // 287, so it can be at most 0.968, while the width alone would allow 0.986.
    const QRectF printer = QRectF(QPointF(0, 0), a4).marginsRemoved(QMarginsF(6.35 * mm, 6.35 * mm, 6.35 * mm, 12.7 * mm));
    const QTransform fit = fitToPrinter(a4, false, printer);
    ASSERT_FALSE(fit.isIdentity());
    const QRectF placed = fit.mapRect(printableArea(a4, false));
    EXPECT_TRUE(printer.adjusted(-0.01, -0.01, 0.01, 0.01).contains(placed)) << placed.width() << " " << placed.height();
    EXPECT_NEAR(fit.m11(), fit.m22(), 1e-9); // scaled as a whole, not stretched
    EXPECT_LT(fit.m11(), 1);

    // A roll is fitted across only: down the roll nothing is cut.
    const QSizeF roll(kRoll80Twips, 20000);
    const QRectF head = QRectF(QPointF(0, 0), roll).marginsRemoved(QMarginsF(6 * mm, 3 * mm, 6 * mm, 3 * mm));
    const QTransform across = fitToPrinter(roll, true, head);
    const QRectF rollPlaced = across.mapRect(printableArea(roll, true));
    // The roll's 72 mm are squeezed into the 68 mm between the margins. The 3 mm margins at top
    // and bottom are ignored, so the top stays at 0.
    EXPECT_NEAR(rollPlaced.left(), 6 * mm, 0.01);
    EXPECT_NEAR(rollPlaced.right(), kRoll80Twips - 6 * mm, 0.01);
    EXPECT_EQ(rollPlaced.top(), 0);

    // The fake printers report margins as a queue does, and their jobs record the fit.
    QTemporaryDir dir;
    FakePrinters printers({QStringLiteral("Office")}, dir.path());
    printers.setMinimumMargins(QMarginsF(6.35 * mm, 6.35 * mm, 6.35 * mm, 12.7 * mm));
    TwoPages pages;
    printers.print(QString(), QStringLiteral("report"), pages);
    ASSERT_EQ(printers.jobs().size(), 1);
    ASSERT_EQ(printers.jobs()[0].fits.size(), 2);
    // The A5 page keeps only 5 mm clear at the bottom, less than the 12.7 mm reported, so it
    // cannot go through unchanged.
    EXPECT_FALSE(printers.jobs()[0].fits[0].isIdentity());
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(printers.jobs()[0].file), QPdfDocument::Error::None);
    EXPECT_TRUE(pdf.getAllText(0).text().contains(QStringLiteral("page 1")));
    printers.setMinimumMargins({});
    printers.print(QString(), QStringLiteral("report"), pages);
    // New margins apply to later jobs: with none reported, the second job's page is printed as
    // laid out.
    EXPECT_TRUE(printers.jobs()[1].fits[0].isIdentity());
}

} // namespace
