// The engine puts every design where a printer prints it: a sheet's ink 5 mm
// in from each edge, a roll's inside its printable width; a design that fits
// is moved as a whole, one that does not is scaled as a whole, and nothing is
// set below what reads.
#include "common/report/DataSource.h"
#include "common/report/Engine.h"
#include "common/report/PaperCheck.h"

#include <gtest/gtest.h>

using namespace tarvelo;
using namespace tarvelo::report;

namespace {

// A ledger-like design: a header with the company and page number at the
// top corners, a row of figures, a footer at the bottom edge.
class Design : public Report {
public:
    Design(int left, int right, int rows) : m_rows(rows)
    {
        setPage(QPageSize::A4);
        Section &h = pageHeader(400);
        h.label(QStringLiteral("lblCompany"), {right - 3000, right, 0, 300}, QStringLiteral("رستوران نمونه"));
        h.pageNumber(QStringLiteral("pageNo"), {left, left + 600, 0, 300});
        h.line(QStringLiteral("rule"), {left + 20.0, 380}, {right - 20.0, 380});
        Section &d = detail(300);
        d.field(QStringLiteral("txtName"), QStringLiteral("n"), {right - 4000, right, 0, 300});
        d.field(QStringLiteral("txtAmount"), QStringLiteral("a"), {left, left + 1500, 0, 300}, QStringLiteral("#,##0"))
            .setFontSize(6);
        pageFooter(300).label(QStringLiteral("lblFooter"), {left, right, 0, 300}, QStringLiteral("امضاء")).setAlign(Align::Center);
    }
    void dataInitialize() override
    {
        auto rows = std::make_shared<MemorySource>(QStringList{QStringLiteral("n"), QStringLiteral("a")});
        for (int i = 0; i < m_rows; ++i)
            rows->append({QStringLiteral("نام ") + QString::number(i), 17672000 + i});
        setData(rows);
    }

private:
    int m_rows;
};

QStringList outside(const Document &d) { return readPaper(d).filter(QStringLiteral("printable area")); }

TEST(PrintableArea, ASheetDesignAtTheCornerMovesInsideAsItIs)
{
    Design design(0, 11000, 3); // 11,000 twips from the sheet's left edge
    const Document d = run(design);
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_FALSE(d.pages[0].roll);
    EXPECT_TRUE(outside(d).isEmpty()) << outside(d).join(u'\n').toStdString();
    const Item *company = d.item(QStringLiteral("lblCompany"));
    const Item *amount = d.item(QStringLiteral("txtAmount"));
    // Moved, not scaled: the places keep their distances and the sizes their points.
    EXPECT_NEAR(company->rect.right() - amount->rect.left(), 11000, 0.01);
    EXPECT_GE(amount->rect.left(), print::kSheetMarginTwips - 0.01);
    EXPECT_GE(company->rect.top(), print::kSheetMarginTwips);
    EXPECT_EQ(company->font.pointSize, 8);
    EXPECT_EQ(amount->font.pointSize, 6);
    EXPECT_LE(d.item(QStringLiteral("lblFooter"))->rect.bottom(), 16838 - print::kSheetMarginTwips);
}

TEST(PrintableArea, ASheetDesignWiderThanThePrintableAreaIsScaledAsAWhole)
{
    Design design(0, 11906, 120); // the full width of the sheet, over several pages
    const Document d = run(design);
    ASSERT_GT(d.pageCount(), 2);
    EXPECT_TRUE(outside(d).isEmpty()) << outside(d).join(u'\n').toStdString();
    const double scale = (11906 - 2 * print::kSheetMarginTwips) / 11906;
    for (int page = 0; page < d.pageCount(); ++page) {
        SCOPED_TRACE(page);
        const Item *company = nullptr;
        for (const Item &it : d.pages[page].items)
            if (it.control == QLatin1String("lblCompany"))
                company = &it;
        ASSERT_NE(company, nullptr);
        // Every page alike: the whole design at one scale, letters included.
        EXPECT_NEAR(company->rect.width(), 3000 * scale, 0.01);
        EXPECT_NEAR(company->rect.right(), 11906 - print::kSheetMarginTwips, 0.01);
        EXPECT_NEAR(company->font.pointSize, 8 * scale, 0.001);
    }
    // What is already as small as reads stays so; the rows stay one under the other.
    const auto amounts = d.items(QStringLiteral("txtAmount"));
    EXPECT_EQ(amounts.first()->font.pointSize, kSmallestPointSize);
    EXPECT_NEAR(amounts[1]->rect.top() - amounts[0]->rect.top(), 300 * scale, 0.01);
    // Every row printed once, and every page's footer above the bottom 5 mm.
    EXPECT_EQ(amounts.size(), 120);
    for (const Item *footer : d.items(QStringLiteral("lblFooter")))
        EXPECT_LE(footer->rect.bottom(), 16838 - print::kSheetMarginTwips + 0.01);
}

class Roll : public Report {
public:
    Roll(int width, int left = 0)
    {
        setRoll(width);
        setLeftMargin(left);
        Section &h = reportHeader(400);
        h.label(QStringLiteral("lblName"), {0, width, 0, 400}, QStringLiteral("رستوران نمونه")).setAlign(Align::Center);
        Section &d = detail(300);
        d.field(QStringLiteral("txtName"), QStringLiteral("n"), {width / 2, width, 0, 300});
        d.field(QStringLiteral("txtCurCol"), QStringLiteral("a"), {0, width / 2 - 60, 0, 300}, QStringLiteral("#,##0"));
    }
    void dataInitialize() override
    {
        setData(std::make_shared<MemorySource>(QStringList{QStringLiteral("n"), QStringLiteral("a")},
                                               QVector<QVariantList>{{QStringLiteral("كباب"), 17672000}, {QStringLiteral("دوغ"), 999999999}}));
    }
};

TEST(PrintableArea, ARollDesignLandsInsideItsRollsPrintableWidth)
{
    const double mm = 1440 / 25.4;
    const struct {
        const char *what;
        int width, left;
        double paper, from;
    } cases[] = {
        {"an invoice roll from the roll's edge", 3898, 0, print::kRoll80Twips, 4 * mm},
        {"a route's left margin inside the printable width", 3898, 300, print::kRoll80Twips, 300},
        {"a design as wide as the roll", 4535, 0, print::kRoll80Twips, 4 * mm},
        {"a small roll", 2409, 0, print::kRoll58Twips, 5 * mm},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Roll roll(c.width, c.left);
        const Document d = run(roll);
        ASSERT_EQ(d.pageCount(), 1);
        EXPECT_TRUE(d.pages[0].roll);
        EXPECT_NEAR(d.pages[0].size.width(), c.paper, 0.01);
        EXPECT_TRUE(outside(d).isEmpty()) << outside(d).join(u'\n').toStdString();
        const Item *name = d.item(QStringLiteral("lblName"));
        EXPECT_NEAR(name->rect.left(), c.from, 0.5);
        const double scale = std::min(1.0, 72 * mm / c.width);
        EXPECT_NEAR(name->rect.width(), c.width * scale, 0.5);
        // The roll is as long as its scaled content.
        EXPECT_NEAR(d.pages[0].size.height(), (400 + 2 * 300) * scale, 0.5);
    }
}

} // namespace
