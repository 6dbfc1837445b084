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
    QSizeF pageSizeTwips(int page) const override { return page == 0 ? QSizeF(8391, 11906) : QSizeF(3898, 2000); }
    void paintPage(QPainter &painter, int page) const override
    {
        painter.drawText(QRectF(100, 100, 3000, 400), QStringLiteral("page %1").arg(page + 1));
        ++painted;
    }
    mutable int painted = 0;
};

TEST(FakePrinterList, JobsLandAsPdfFilesWithTheirPages)
{
    QTemporaryDir dir;
    FakePrinters printers({QStringLiteral("Kitchen 1"), QStringLiteral("Cashier")}, dir.filePath("jobs"),
                          QStringLiteral("Cashier"));
    Printers &current = Printers::current();
    EXPECT_EQ(current.names(), (QStringList{QStringLiteral("Kitchen 1"), QStringLiteral("Cashier")}));
    EXPECT_EQ(current.defaultName(), QStringLiteral("Cashier"));
    EXPECT_TRUE(current.exists(QStringLiteral("Kitchen 1")));
    EXPECT_FALSE(current.exists(QStringLiteral("kitchen 1")));

    TwoPages source;
    current.print(QStringLiteral("Kitchen 1"), QStringLiteral("ticket"), source);
    current.print(QString(), QStringLiteral("invoice"), source);
    ASSERT_EQ(printers.jobs().size(), 2);
    EXPECT_EQ(printers.jobs()[1].printer, QStringLiteral("Cashier"));
    EXPECT_EQ(printers.jobsFor(QStringLiteral("Kitchen 1")).size(), 1);
    EXPECT_EQ(source.painted, 4);

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(printers.jobs()[0].file), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_NEAR(pdf.pagePointSize(0).width(), 8391 / 20.0, 0.5);
    EXPECT_NEAR(pdf.pagePointSize(1).width(), 3898 / 20.0, 0.5);
    EXPECT_NEAR(pdf.pagePointSize(1).height(), 2000 / 20.0, 0.5);
    EXPECT_TRUE(pdf.getAllText(1).text().contains(QStringLiteral("page 2")));

    EXPECT_THROW(current.print(QStringLiteral("Bar"), QStringLiteral("x"), source), AppError);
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
    EXPECT_EQ(pageSizeFromTwips(QSizeF(5953, 8391)).id(), QPageSize::A6);
}

TEST(SystemPrinterList, UnknownQueueIsAnError)
{
    SystemPrinters system;
    TwoPages source;
    EXPECT_THROW(system.print(QStringLiteral("no such queue 7f3a"), QStringLiteral("x"), source), AppError);
    EXPECT_EQ(source.painted, 0);
}

} // namespace
