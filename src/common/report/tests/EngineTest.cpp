/*
 * Runs reports through the layout engine and checks the resulting document: which texts printed,
 * in which band, on which page and at which place. Most cases build a small layout, call run once
 * and look controls up by name; the grouped sample is laid out once and shared by its tests, which
 * just read it. Expected values are worked out from the rows or from band heights in twips, so
 * changing a sample layout or its row formula changes the numbers here too. Page and item indexes
 * start at 0, printed page numbers at 1.
 */
#include "common/core/AppError.h"
#include "common/report/Engine.h"
#include "common/report/Fonts.h"
#include "common/report/Format.h"
#include "common/report/samples/SampleReports.h"

#include "common/core/DataFolder.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <gtest/gtest.h>

#include <map>

using namespace tarvelo::report;
using namespace tarvelo::report::samples;

namespace {

// A small layout built in the test so each case shows one rule of the engine.
class Probe : public Report {
public:
    // Starts on a roll, where the sheet is as long as its bands, so a case can check positions
    // without page breaks. A test that needs other paper calls setRoll or setPage again before
    // run.
    explicit Probe(std::shared_ptr<DataSource> rows) : m_rows(std::move(rows)) { setRoll(2000); }
    void dataInitialize() override { setData(m_rows); }
    void noData() override
    {
        // Counted before the cancel, so a test can tell that the hook ran once even when no page
        // comes out.
        ++noDataCalls;
        if (cancelWhenEmpty)
            cancel();
    }
    bool cancelWhenEmpty = false;
    int noDataCalls = 0;

private:
    // Held from construction and handed over in dataInitialize, so a test can go on adding bands
    // to the probe until it calls run.
    std::shared_ptr<DataSource> m_rows;
};

std::shared_ptr<MemorySource> rowsOf(const QStringList &columns, const QVector<QVariantList> &rows)
{
    return std::make_shared<MemorySource>(columns, rows);
}

// --- the grouped sample over a few thousand rows -------------------------

class GroupedSample : public ::testing::Test {
protected:
    static constexpr int kRows = 3000;
    // Runs once for the whole suite, because laying out 3,000 rows for every test would repeat the
    // same work. The report is local and dies here, so its count of marked rows is copied out, and
    // that has to happen after run, which is what calls the row hook.
    static void SetUpTestSuite()
    {
        rows = salesRows(kRows, 12);
        SalesByCategory report(rows, QStringLiteral("فروش به تفکیک گروه"));
        document = new Document(run(report));
        marked = report.rowsMarked;
    }
    static void TearDownTestSuite()
    {
        // The document is a plain owning pointer, so it is released here; the rows are held by a
        // shared pointer and need no such step.
        delete document;
        document = nullptr;
    }
    static inline std::shared_ptr<MemorySource> rows;
    static inline Document *document = nullptr;
    static inline int marked = 0;
};

// The size check comes first and stops the test on a mismatch, which keeps the lookups below
// within the list. Rows 0, 997, 1994 and 2991 are then compared, spread over the whole report. The
// first amount is one piece at 15,000, which also shows the thousands separator.
TEST_F(GroupedSample, EveryRowPrintsOnceInOrder)
{
    const QStringList names = document->texts(QStringLiteral("txtName"));
    ASSERT_EQ(names.size(), kRows);
    for (int i = 0; i < kRows; i += 997)
        EXPECT_EQ(names[i], rows->value(i, QStringLiteral("Name")).toString());
    EXPECT_EQ(document->text(QStringLiteral("txtAmount"), 0), QStringLiteral("15,000"));
}

TEST_F(GroupedSample, GroupBreaksCountsAndSums)
{
    // Expected from the rows themselves.
    std::map<QString, std::pair<int, double>> expected;
    // Keeps the categories in the order they appear. The map sorts its keys as text, where a
    // category numbered 10 comes before one numbered 2, so it can't serve as the expected order of
    // the headers.
    QStringList order;
    double total = 0;
    for (int i = 0; i < kRows; ++i) {
        const QString category = rows->value(i, QStringLiteral("Category")).toString();
        // Adds a category whenever it differs from the previous row's, which is how the group
        // breaks too. With 3,000 rows over 12 categories this gives 12 entries, each counting 250
        // rows.
        if (order.isEmpty() || order.last() != category)
            order << category;
        expected[category].first += 1;
        expected[category].second += rows->value(i, QStringLiteral("Amount")).toDouble();
        total += rows->value(i, QStringLiteral("Amount")).toDouble();
    }
    const QStringList headers = document->texts(QStringLiteral("txtCategory"));
    EXPECT_EQ(headers, order);
    const QStringList counts = document->texts(QStringLiteral("txtGroupCount"));
    const QStringList sums = document->texts(QStringLiteral("txtGroupSum"));
    ASSERT_EQ(counts.size(), order.size());
    ASSERT_EQ(sums.size(), order.size());
    for (int g = 0; g < order.size(); ++g) {
        EXPECT_EQ(counts[g], QString::number(expected[order[g]].first));
        EXPECT_EQ(sums[g], formatNumber(expected[order[g]].second, QStringLiteral("#,##0")));
    }
    EXPECT_EQ(document->text(QStringLiteral("txtTotal")), formatNumber(total, QStringLiteral("#,##0")));

    // Each group footer comes after the last row of its group and before the next header.
    const auto bands = document->bands;
    // Holds the index of the latest detail band seen. It must be above 0 at a footer, since a page
    // header and a group header come before the first row.
    int lastDetailOfGroup = -1, footers = 0;
    for (int b = 0; b < bands.size(); ++b) {
        if (bands[b].section == QLatin1String("Detail"))
            lastDetailOfGroup = b;
        if (bands[b].section == QLatin1String("gfCategory")) {
            ++footers;
            EXPECT_GT(lastDetailOfGroup, 0);
            // After a group footer comes the next group's header or a band that isn't a row, such
            // as a page footer at the end of a page or the report footer. A detail band right here
            // would mean that a row printed outside its group.
            if (b + 1 < bands.size())
                EXPECT_TRUE(bands[b + 1].section == QLatin1String("ghCategory") || bands[b + 1].kind != SectionKind::Detail);
        }
    }
    EXPECT_EQ(footers, order.size());
}

TEST_F(GroupedSample, PagesAreNumberedNOfMAndBodiesStayAboveTheFooter)
{
    const int pages = document->pageCount();
    // The 3,000 rows of 300 twips need 900,000 twips, and a page has about 13,900 left between its
    // header and footer, so the report runs to more than 60 pages. A far smaller number would
    // leave the checks on page breaks with little to prove.
    ASSERT_GT(pages, 20);
    const QStringList numbers = document->texts(QStringLiteral("fldPage"));
    const QStringList counts = document->texts(QStringLiteral("fldPages"));
    ASSERT_EQ(numbers.size(), pages);
    for (int p = 0; p < pages; ++p) {
        EXPECT_EQ(numbers[p], QString::number(p + 1));
        // Every page must carry the final count, although it is known only after the last page is
        // laid out.
        EXPECT_EQ(counts[p], QString::number(pages));
        const Item *number = document->items(QStringLiteral("fldPage"))[p];
        EXPECT_EQ(number->page, p);
    }
    // The page footer stands on the bottom margin: the sheet height less the 720 margin and the
    // 300 of the band itself. It keeps this place on a last page that is only partly filled.
    const double footerTop = document->pages[0].size.height() - 720 - 300;
    for (const Band &band : document->bands) {
        if (band.kind == SectionKind::PageFooter) {
            EXPECT_DOUBLE_EQ(band.top, footerTop);
            continue;
        }
        // Half a twip is allowed for rounding when heights are added up; anything more would run
        // into the footer.
        EXPECT_LE(band.top + band.height, footerTop + 0.5) << band.section.toStdString() << " on page " << band.page;
    }
    // No page ends on a group header: its first row goes with it.
    for (int b = 0; b + 1 < document->bands.size(); ++b)
        if (document->bands[b].section == QLatin1String("ghCategory"))
            EXPECT_EQ(document->bands[b + 1].page, document->bands[b].page);
    // A4 portrait in twips.
    EXPECT_NEAR(document->pages[0].size.width(), 11906, 2);
    // 297 mm is 16,837.8 twips and 210 mm is 11,905.5, so the check leaves room for rounding to
    // whole twips.
    EXPECT_NEAR(document->pages[0].size.height(), 16838, 2);
}

// Rows 5, 22 and so on up to 2997 are returns, 177 in all. The hook's own count must equal this
// exactly: if a row were formatted a second time when it moves to the next page, the count would
// come out higher.
TEST_F(GroupedSample, PerRowHookMarksReturns)
{
    int returns = 0;
    for (int i = 0; i < kRows; ++i)
        returns += rows->value(i, QStringLiteral("Qty")).toInt() < 0 ? 1 : 0;
    ASSERT_GT(returns, 0);
    EXPECT_EQ(marked, returns);
    // The label prints on the other rows with an empty text, so the test counts the ones holding
    // the word rather than the size of the list.
    EXPECT_EQ(document->texts(QStringLiteral("lblReturn")).count(QStringLiteral("برگشتی")), returns);
}

// With no rows there is no category to open, so no group band prints. The page header, page footer
// and report footer still do, the sum over nothing is 0 and the page reads 1 of 1. The note shows
// because the sample's noData hook makes it visible.
TEST(ReportEngine, ZeroRowReportPrintsItsFrameWithoutGroups)
{
    SalesByCategory report(salesRows(0), QStringLiteral("خالی"));
    const Document document = run(report);
    ASSERT_FALSE(document.cancelled);
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_TRUE(document.items(QStringLiteral("txtCategory")).isEmpty());
    EXPECT_TRUE(document.items(QStringLiteral("txtName")).isEmpty());
    EXPECT_EQ(document.text(QStringLiteral("txtTotal")), "0");
    EXPECT_EQ(document.text(QStringLiteral("fldPage")), "1");
    EXPECT_EQ(document.text(QStringLiteral("fldPages")), "1");
    EXPECT_EQ(document.text(QStringLiteral("lblNoData")), QStringLiteral("ردیفی برای گزارش نیست"));
}

// A cancelled run gives a document marked as cancelled and without pages. The second probe has the
// same flag set but one row, so its hook is never called and the flag has no effect.
TEST(ReportEngine, NoDataHookMayCancelTheReport)
{
    Probe probe(rowsOf({QStringLiteral("a")}, {}));
    probe.detail(300).field(QStringLiteral("f"), QStringLiteral("a"), {0, 2000, 0, 300});
    probe.cancelWhenEmpty = true;
    const Document document = run(probe);
    EXPECT_TRUE(document.cancelled);
    EXPECT_EQ(document.pageCount(), 0);
    EXPECT_EQ(probe.noDataCalls, 1);

    Probe withRows(rowsOf({QStringLiteral("a")}, {{1}}));
    withRows.cancelWhenEmpty = true;
    EXPECT_FALSE(run(withRows).cancelled);
    EXPECT_EQ(withRows.noDataCalls, 0);
}

// --- the roll ticket -------------------------------------------------------

RollTicket::Ticket ticketWith(int lines)
{
    // Subtitle and message stay empty here, so their bands are hidden unless a test fills them in.
    // The amount is already the total of its line: 2 pieces at 250,000 add 250,000 to the sum, not
    // 500,000.
    RollTicket::Ticket t;
    t.restaurant = QStringLiteral("رستوران نمونه");
    t.number = QStringLiteral("1234");
    t.date = QStringLiteral("1403/01/15");
    for (int i = 0; i < lines; ++i)
        t.lines << RollTicket::Line{QStringLiteral("چلوکباب"), 2, 250000};
    return t;
}

// Compares each ticket with the one before, so the heights of the other bands cancel out. From 5
// to 30 lines the sheet must grow by 25 × 425 = 10,625 twips. The step from 0 to 1 line is also
// just 425, which means the number block, the column titles and the total print even on a ticket
// without lines.
TEST(RollTicketLayout, HeightGrowsByOneDetailBandPerLine)
{
    struct Case {
        int lines;
    };
    // Below zero means there is no earlier ticket to compare with, which is so for the first case.
    double previous = -1;
    int previousLines = 0;
    for (const Case c : {Case{0}, Case{1}, Case{5}, Case{30}}) {
        RollTicket ticket(ticketWith(c.lines));
        const Document document = run(ticket);
        ASSERT_EQ(document.pageCount(), 1) << c.lines;
        EXPECT_DOUBLE_EQ(document.pages[0].size.width(), tarvelo::print::kRoll80Twips); // printed on an 8 cm roll
        const double height = document.pages[0].size.height();
        if (previous >= 0)
            EXPECT_DOUBLE_EQ(height - previous, 425.0 * (c.lines - previousLines)) << c.lines;
        previous = height;
        previousLines = c.lines;
        EXPECT_EQ(document.texts(QStringLiteral("txtName")).size(), c.lines);
    }
}

// The total is 180,000 + 45,000 + 0 = 225,000: the count of 3 on the second line doesn't multiply
// its amount. The third line shows that a zero amount prints as 0 and not as a blank.
TEST(RollTicketLayout, LinesTotalAndPlacesFollowTheDesign)
{
    RollTicket::Ticket t = ticketWith(0);
    t.lines = {{QStringLiteral("کباب"), 1, 180000}, {QStringLiteral("دوغ"), 3, 45000}, {QStringLiteral("سالاد"), 1, 0}};
    RollTicket ticket(t);
    const Document document = run(ticket);
    EXPECT_EQ(document.texts(QStringLiteral("txtCurCol")), (QStringList{"180,000", "45,000", "0"}));
    EXPECT_EQ(document.text(QStringLiteral("lblCol")), "225,000");
    EXPECT_EQ(document.text(QStringLiteral("lblNumFact")), "1234");
    EXPECT_EQ(document.item(QStringLiteral("Barcode1"))->text, "1234");
    // Title band at the top; the number block right under it when there is no
    // subtitle; the design starts where the 8 cm roll starts printing.
    const double left = tarvelo::print::printableArea(document.pages[0].size, true).left();
    // The left edge is taken from the printable area because the 3,898-twip design is narrower
    // than the roll it prints on. The other controls keep their distance from that edge, as the
    // check on Label16 at 2,835 shows.
    const Item *title = document.item(QStringLiteral("lblName"));
    EXPECT_EQ(title->rect, QRectF(left, 0, 3898, 425));
    const Item *caption = document.item(QStringLiteral("Label16"));
    // The title band is 435 high and the caption sits 71 below the top of its own band. A subtitle
    // band that was hidden but still took its height would put 360 more on top.
    EXPECT_EQ(caption->rect.top(), 435 + 71);
    EXPECT_EQ(caption->rect.left(), left + 2835);
    // Detail rows follow each other at the band height.
    const auto names = document.items(QStringLiteral("txtName"));
    EXPECT_EQ(names[1]->rect.top() - names[0]->rect.top(), 425);
}

// Lays out three tickets that differ in their optional bands alone, so any shift between them
// equals the height of the bands that were hidden.
TEST(RollTicketLayout, HiddenSectionsLeaveNoGap)
{
    RollTicket::Ticket plain = ticketWith(2);
    RollTicket::Ticket full = plain;
    full.subtitle = QStringLiteral("شعبه مرکزی");
    full.message = QStringLiteral("از انتخاب شما سپاسگزاریم");
    RollTicket::Ticket noNumber = plain;
    noNumber.showNumberBlock = false;

    // The report lives until the end of this statement while the document goes on being read
    // below, so the document has to hold all it needs by itself.
    const Document a = run(*std::make_unique<RollTicket>(plain));
    const Document b = run(*std::make_unique<RollTicket>(full));
    const Document c = run(*std::make_unique<RollTicket>(noNumber));

    EXPECT_FALSE(a.printed(QStringLiteral("lblDescName")));
    EXPECT_FALSE(a.printed(QStringLiteral("lblSh01")));
    EXPECT_EQ(b.text(QStringLiteral("lblDescName")), full.subtitle);
    // Everything below the subtitle moves up by exactly its band.
    EXPECT_EQ(b.item(QStringLiteral("lblNumFact"))->rect.top() - a.item(QStringLiteral("lblNumFact"))->rect.top(), 360);
    EXPECT_EQ(b.item(QStringLiteral("txtName"))->rect.top() - a.item(QStringLiteral("txtName"))->rect.top(), 360);
    // At least, not exactly, because the message may wrap and grow its band beyond 435 while the
    // subtitle band adds its fixed 360.
    EXPECT_GE(b.pages[0].size.height() - a.pages[0].size.height(), 360 + 435);
    // Without the number block the column titles follow the title directly.
    EXPECT_FALSE(c.printed(QStringLiteral("lblNumFact")));
    EXPECT_FALSE(c.printed(QStringLiteral("Barcode1")));
    // With the number block hidden, the column titles land at 506, the very place where the number
    // caption stands on a ticket that shows it.
    EXPECT_EQ(c.item(QStringLiteral("Label6"))->rect.top(), 435 + 71);
    EXPECT_EQ(a.pages[0].size.height() - c.pages[0].size.height(), 1395);
}

// The name box fills its band from top to bottom, so when the text wraps, the band grows with it
// and the next row has to start exactly at the bottom of the grown box. The two short names keep
// the designed 425.
TEST(RollTicketLayout, LongTextGrowsItsBand)
{
    RollTicket::Ticket t = ticketWith(0);
    t.lines = {{QStringLiteral("کوتاه"), 1, 1000},
               {QStringLiteral("نام بسیار بلند یک غذای ویژه که در یک سطر جا نمی شود و باید به سطرهای بعد برود"), 1, 2000},
               {QStringLiteral("پایانی"), 1, 3000}};
    const Document document = run(*std::make_unique<RollTicket>(t));
    const auto names = document.items(QStringLiteral("txtName"));
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0]->rect.height(), 425);
    EXPECT_GT(names[1]->rect.height(), 425);
    // The next row starts below the grown one; nothing overlaps.
    EXPECT_DOUBLE_EQ(names[2]->rect.top(), names[1]->rect.bottom());
    // A carriage return in a message starts a new line and grows the footer band.
    t.message = QStringLiteral("گوینده") + QChar(13) + QStringLiteral("سطر اول") + QChar(13) + QStringLiteral("سطر دوم")
                + QChar(13) + QStringLiteral("سطر سوم");
    const Document withVerse = run(*std::make_unique<RollTicket>(t));
    // Three carriage returns make four lines, too many for a box of 425 twips at its starting
    // height.
    EXPECT_GT(withVerse.item(QStringLiteral("lblSh01"))->rect.height(), 425);
}

// --- engine rules on small layouts --------------------------------------

TEST(ReportEngine, TextThatItsBoxCannotHoldIsSetSmallerNeverCut)
{
    // Boxes of one roll row (a 1,000-twip amount box, a 354-twip row) with
    // what a user may store in them.
    struct Case {
        const char *name;
        QString text;
        bool wrap;
        int width;
        bool shrinks;
    };
    const Case cases[] = {
        {"a short amount keeps its size", QStringLiteral("17,672,000"), false, 2000, false},
        {"the widest amount in a narrow box", QStringLiteral("999,999,999,999"), false, 1000, true},
        {"a grouped amount that would wrap at a comma", QStringLiteral("2,500,000"), true, 800, true},
        {"a long name in a one-line box", QStringLiteral("چلوكباب برگ مخصوص با گوجه و ريحان تازه نان سنگك داغ ويژه"), true,
         3600, true},
    };
    // The boxes here may not grow, so a text that doesn't fit has the font size as its one way
    // out. Wrapping doesn't help either: a 354-twip row holds one line at this size, so a second
    // line would fall outside it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto rows = rowsOf({QStringLiteral("V")}, {{c.text}});
        Probe probe(rows);
        probe.setRoll(3898); // an 8 cm roll's design: as printed, never scaled
        Control &field = probe.detail(354).field(QStringLiteral("txtV"), QStringLiteral("V"), {0, c.width, 0, 354});
        field.setFont(FontSpec::body(10)).setWordWrap(c.wrap);
        const Document d = run(probe);
        const Item *item = d.item(QStringLiteral("txtV"));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text, c.text); // every letter prints
        EXPECT_TRUE(textFits(*item));
        // The font was asked for at 10 points, so a smaller size on the printed item is the sign
        // that the text was reduced. The first case guards the other direction, that a text which
        // fits isn't reduced.
        EXPECT_EQ(item->font.pointSize < 10, c.shrinks);
        EXPECT_EQ(item->rect.size(), QSizeF(c.width, 354)); // the box stays as designed
    }
}

// Each band remembers how its controls were set last time; a text that
// changes from row to row (a value, a hook's caption, a name that wraps) is
// set anew, and one that returns to an earlier text is set as it was then.
TEST(ReportEngine, TextsThatChangeFromRowToRowAreEachSetForThemselves)
{
    // Wraps in the 2,000-twip name box, while the short names take one line there.
    const QString longName = QStringLiteral("چلوكباب برگ مخصوص با گوجه و ريحان تازه نان سنگك داغ ويژه");
    // The same amount comes back after a wide one, after a missing one and after a zero, so a size
    // or text kept from the row before would show. A null number prints as nothing, while 0.0
    // prints as 0.
    const QVector<QVariant> amounts = {1234.0, 999999999999.0, 1234.0, QVariant(QMetaType(QMetaType::Double)), 0.0, 1234.0};
    const QVector<QString> names = {QStringLiteral("ماست"), longName, QStringLiteral("ماست"), longName, QStringLiteral("دوغ"), longName};
    QVector<QVariantList> rows;
    for (int i = 0; i < amounts.size(); ++i)
        rows.append({amounts[i], names[i]});
    Probe probe(rowsOf({QStringLiteral("A"), QStringLiteral("N")}, rows));
    Section &d = probe.detail(354);
    d.field(QStringLiteral("txtA"), QStringLiteral("A"), {0, 1000, 0, 354}, QStringLiteral("#,##0")).setFont(FontSpec::body(10));
    d.field(QStringLiteral("txtN"), QStringLiteral("N"), {0, 2000, 354, 354}).setFont(FontSpec::body(10)).setCanGrow();
    d.label(QStringLiteral("lblNote"), {1000, 2000, 0, 354}).setFont(FontSpec::body(10));
    // The name sits under the amount, from 354 to 708, so the band is made twice as high as it was
    // created to hold both lines.
    d.height = 708;
    d.onFormat = [&probe](Section &band) {
        // Every other row the note is too long for its box.
        band.find(QStringLiteral("lblNote"))->text = probe.rowIndex() % 2 ? QStringLiteral("999,999,999,999") : QStringLiteral("12");
    };
    const Document doc = run(probe);
    EXPECT_EQ(doc.texts(QStringLiteral("txtA")),
              (QStringList{"1,234", "999,999,999,999", "1,234", QString(), "0", "1,234"}));
    const QVector<const Item *> a = doc.items(QStringLiteral("txtA"));
    const QVector<const Item *> note = doc.items(QStringLiteral("lblNote"));
    const QVector<const Item *> name = doc.items(QStringLiteral("txtN"));
    const QVector<const Band *> bands = doc.bandsOf(QStringLiteral("Detail"));
    ASSERT_EQ(a.size(), 6);
    ASSERT_EQ(note.size(), 6);
    ASSERT_EQ(name.size(), 6);
    ASSERT_EQ(bands.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Just the second row holds the twelve-digit amount. Rows 2 and 5 return to 1,234 and must
        // be back at full size.
        EXPECT_EQ(a[i]->font.pointSize < 10, i == 1);
        EXPECT_EQ(note[i]->font.pointSize < 10, i % 2 == 1);
        EXPECT_TRUE(textFits(*a[i]));
        EXPECT_TRUE(textFits(*note[i]));
        // The long name wraps onto more lines and its band grows with it; a
        // short one takes one line, as the first row's did.
        const int like = names[i] == longName ? 1 : 0;
        // Odd rows have the long name and are compared with row 1, even rows have a short one and
        // are compared with row 0. Equal heights mean that growth on one row doesn't carry over to
        // the next.
        EXPECT_EQ(name[i]->rect.height(), name[like]->rect.height());
        EXPECT_EQ(bands[i]->height, bands[like]->height);
    }
    // The factor of 1.5 asks for at least a second line of text, where a plain greater-than would
    // also pass on a small difference.
    EXPECT_GT(name[1]->rect.height(), 1.5 * name[0]->rect.height());
    EXPECT_GT(bands[1]->height, bands[0]->height);
}

// Without a hook nothing can change a caption or read a hidden field while
// the report is laid out: every group prints the same caption, grown the
// same way, and the shown sums are right with a hidden one beside them.
TEST(ReportEngine, AReportWithNoHookPrintsTheSameCaptionsAndRightSumsOnEveryGroup)
{
    // Three groups of 30 rows. As 30 isn't a multiple of 7, each group starts at another point of
    // the amount cycle and gets its own sum, so a sum repeated from an earlier group can't pass.
    QVector<QVariantList> rows;
    for (int i = 0; i < 90; ++i)
        rows.append({i / 30, 1000.0 * (i % 7 + 1)});
    Probe probe(rowsOf({QStringLiteral("G"), QStringLiteral("A")}, rows));
    // The caption takes the upper half of the header and may grow; the key stands right below it
    // at 354 and has to move down when it does.
    auto g = probe.group(QStringLiteral("gh"), 708, QStringLiteral("gf"), 354, QStringLiteral("G"));
    g.header.label(QStringLiteral("lblCaption"), {0, 900, 0, 354}, QStringLiteral("چلوكباب برگ مخصوص با گوجه و ريحان"))
        .setFont(FontSpec::body(10))
        .setCanGrow();
    g.header.field(QStringLiteral("txtG"), QStringLiteral("G"), {0, 900, 354, 354}).setFont(FontSpec::body(10));
    probe.detail(354).field(QStringLiteral("txtA"), QStringLiteral("A"), {0, 2000, 0, 354}, QStringLiteral("#,##0"));
    g.footer.summary(QStringLiteral("txtSum"), QStringLiteral("A"), Summary::Sum, SummaryScope::Group, {0, 2000, 0, 354},
                     QStringLiteral("#,##0"));
    g.footer.summary(QStringLiteral("txtHidden"), QStringLiteral("A"), Summary::Count, SummaryScope::Group, {0, 2000, 0, 354})
        .setVisible(false);
    const Document doc = run(probe);
    const QVector<const Item *> captions = doc.items(QStringLiteral("lblCaption"));
    const QVector<const Item *> keys = doc.items(QStringLiteral("txtG"));
    const QVector<const Band *> headers = doc.bandsOf(QStringLiteral("gh"));
    ASSERT_EQ(captions.size(), 3);
    ASSERT_EQ(keys.size(), 3);
    EXPECT_GT(captions[0]->rect.height(), 354); // it wraps and grows its band
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(captions[i]->text, captions[0]->text);
        EXPECT_EQ(captions[i]->font, captions[0]->font);
        EXPECT_EQ(captions[i]->rect.height(), captions[0]->rect.height());
        // Measured from the top of its own header, because the three headers stand at different
        // heights on the roll.
        EXPECT_EQ(captions[i]->rect.top() - headers[i]->top, captions[0]->rect.top() - headers[0]->top);
        EXPECT_EQ(keys[i]->rect.top() - headers[i]->top, keys[0]->rect.top() - headers[0]->top); // moved below the grown caption
        EXPECT_GE(keys[i]->rect.top(), captions[i]->rect.bottom());
        EXPECT_EQ(keys[i]->text, QString::number(i));
    }
    // Each group of 30 rows holds amounts 1,000 to 7,000 in turn, from where the last group left off.
    EXPECT_EQ(doc.texts(QStringLiteral("txtSum")), (QStringList{"115,000", "119,000", "123,000"}));
    EXPECT_FALSE(doc.printed(QStringLiteral("txtHidden")));
}

// A bordered text is set inside a padding off its border: the engine's fit
// check measures that inner box, so a text filling the box to its border is
// set smaller, and the painted letters stay clear of the border line.
// A report with no hook prints each value it printed before as it was made
// then: every page is what the same report prints with a hook that changes
// nothing (which sets every band anew), whatever the values' types, nulls,
// signs and growth, across page breaks, in columns that repeat and in one
// that never does.
TEST(ReportEngine, AReportWithNoHookPrintsWhatTheSameReportWithAHookPrints)
{
    // Long enough to wrap in the 1,500-twip name column, which makes rows of different heights and
    // so moves the page breaks.
    const QString longName = QStringLiteral("چلوكباب برگ مخصوص با گوجه و ريحان تازه نان سنگك داغ ويژه");
    // Several of these look alike but aren't the same: -0.0 and 0.0, a whole number 1 in two
    // integer types, 1.0 and the text 1. Taking one for another could print the wrong text or hand
    // on a value of the wrong type.
    const QVariantList amounts = {1234.0, -0.0, 0.0, 1, 1.0, QVariant(QMetaType(QMetaType::Double)), 999999999999.0,
                                  qint64(1), QStringLiteral("1")};
    // A null string, an empty one and a null value of string type print alike too, and the 7 is a
    // number in a column of texts.
    const QVariantList names = {QStringLiteral("ماست"), longName, QString(), QStringLiteral(""),
                                QVariant(QMetaType(QMetaType::QString)), QStringLiteral("دوغ"), 7};
    QVector<QVariantList> rows;
    // The name changes every second row and the amount every row, in cycles of 14 and 9 rows, so
    // the same pair comes back after 126 rows. The last column is the row number and never
    // repeats.
    for (int i = 0; i < 1500; ++i)
        rows.append({i / 7, amounts[i % amounts.size()], names[(i / 2) % names.size()], i});
    // Builds both reports from the same code and rows, so the presence of a hook is the one thing
    // that differs between them.
    const auto layOut = [&](bool hook) {
        Probe probe(rowsOf({QStringLiteral("G"), QStringLiteral("A"), QStringLiteral("N"), QStringLiteral("R")}, rows));
        probe.setPage(QPageSize::A5);
        probe.pageHeader(300).label(QStringLiteral("lblHead"), {0, 3000, 0, 300}, QStringLiteral("فروش"));
        Section &footer = probe.pageFooter(300);
        footer.pageNumber(QStringLiteral("pageNo"), {0, 1000, 0, 300});
        footer.pageCount(QStringLiteral("pages"), {1000, 2000, 0, 300});
        auto g = probe.group(QStringLiteral("gh"), 300, QStringLiteral("gf"), 300, QStringLiteral("G"));
        g.header.field(QStringLiteral("txtG"), QStringLiteral("G"), {0, 1000, 0, 300});
        Section &d = probe.detail(300);
        d.field(QStringLiteral("txtA"), QStringLiteral("A"), {0, 900, 0, 300}, QStringLiteral("#,##0")).setBorder();
        d.field(QStringLiteral("txtPlain"), QStringLiteral("A"), {900, 1800, 0, 300}).setBorder();
        d.field(QStringLiteral("txtN"), QStringLiteral("N"), {1800, 3300, 0, 300}).setCanGrow().setBorder();
        d.field(QStringLiteral("txtShort"), QStringLiteral("N"), {3300, 3900, 0, 300}).setWordWrap(false);
        d.field(QStringLiteral("txtR"), QStringLiteral("R"), {3900, 4800, 0, 300});
        g.footer.summary(QStringLiteral("txtSum"), QStringLiteral("A"), Summary::Sum, SummaryScope::Group, {0, 2000, 0, 300},
                         QStringLiteral("#,##0"));
        if (hook)
            d.onFormat = [](Section &) {};
        return run(probe);
    };
    const Document kept = layOut(false);
    const Document anew = layOut(true);
    ASSERT_GT(kept.pageCount(), 20);
    ASSERT_EQ(kept.pageCount(), anew.pageCount());
    // Item 2 is the first row with the long name, as (2 / 2) % 7 is 1, and item 6 below is the
    // first with the twelve-digit amount. They show that growing and shrinking really occur, so
    // the comparison covers both.
    EXPECT_GT(kept.item(QStringLiteral("txtN"), 2)->rect.height(), 300); // the long name grew its row
    EXPECT_LT(kept.item(QStringLiteral("txtA"), 6)->font.pointSize, kept.item(QStringLiteral("txtA"))->font.pointSize);
    for (int p = 0; p < kept.pageCount(); ++p) {
        const QVector<Item> &a = kept.pages[p].items;
        const QVector<Item> &b = anew.pages[p].items;
        ASSERT_EQ(a.size(), b.size()) << "page " << p;
        for (int i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(QStringLiteral("page %1, %2 \"%3\"").arg(p).arg(a[i].control, a[i].text).toStdString());
            EXPECT_EQ(a[i].control, b[i].control);
            EXPECT_EQ(a[i].band, b[i].band);
            EXPECT_EQ(a[i].page, b[i].page);
            EXPECT_EQ(a[i].rect, b[i].rect);
            EXPECT_EQ(a[i].text, b[i].text);
            // Qt treats a null string and an empty one as equal, so the comparison of texts above
            // can't tell them apart and this one is needed.
            EXPECT_EQ(a[i].text.isNull(), b[i].text.isNull());
            // Type, null state and text are compared one by one, so that a whole number 1 standing
            // in for 1.0 is noticed although both print the same.
            EXPECT_EQ(a[i].value.typeId(), b[i].value.typeId());
            EXPECT_EQ(a[i].value.isNull(), b[i].value.isNull());
            EXPECT_EQ(a[i].value.toString(), b[i].value.toString());
            EXPECT_EQ(a[i].font, b[i].font);
            EXPECT_EQ(a[i].border, b[i].border);
        }
    }
    ASSERT_EQ(kept.bands.size(), anew.bands.size());
    for (int i = 0; i < kept.bands.size(); ++i) {
        EXPECT_EQ(kept.bands[i].page, anew.bands[i].page) << i;
        EXPECT_EQ(kept.bands[i].top, anew.bands[i].top) << i;
        EXPECT_EQ(kept.bands[i].height, anew.bands[i].height) << i;
    }
}

TEST(ReportEngine, BorderedTextIsMeasuredAndPaintedInsideItsPadding)
{
    const QString amount = QStringLiteral("999,999,999,999");
    const FontSpec font = FontSpec::body(10);
    // Wide enough for the text itself, not for the text and the padding.
    const int width = int(std::ceil(neededRect(font, 1e6, amount, false).width())) + 20;
    for (const bool border : {false, true}) {
        SCOPED_TRACE(border ? "bordered" : "plain");
        auto rows = rowsOf({QStringLiteral("V")}, {{amount}});
        Probe probe(rows);
        probe.detail(400).field(QStringLiteral("txtV"), QStringLiteral("V"), {100, 100 + width, 0, 400})
            .setFont(font).setWordWrap(false).setBorder(border);
        const Document d = run(probe);
        const Item *item = d.item(QStringLiteral("txtV"));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->font.pointSize < 10, border);
        EXPECT_TRUE(textFits(*item));
        const QRectF inner = textRect(*item);
        EXPECT_EQ(inner, border ? item->rect.adjusted(kBorderPadding, 0, -kBorderPadding, 0) : item->rect);
        // The letters may reach 10 twips past the inner box, as the outline of a glyph doesn't end
        // exactly at its measured width.
        for (const QRectF &glyph : glyphRects(*item)) {
            EXPECT_GE(glyph.left(), inner.left() - 10);
            EXPECT_LE(glyph.right(), inner.right() + 10);
        }
        if (!border)
            continue;
        // Painted at 5 twips a pixel: no ink between the border lines and the padding.
        const QSizeF page = d.pageSizeTwips(0);
        // One pixel is added each way so that the fraction lost in the division doesn't cut off
        // the edge of the page.
        QImage image(int(page.width() / 5) + 1, int(page.height() / 5) + 1, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(0.2, 0.2);
        d.paintPage(painter, 0);
        // Painting is finished before the pixels are read.
        painter.end();
        // Counts dark pixels between two distances from the left of the page. The rows stop 30
        // twips short of the top and bottom of the box, so the horizontal border lines aren't
        // counted as text.
        auto inkIn = [&](double fromTwips, double toTwips) {
            int dark = 0;
            for (int x = int(std::ceil(fromTwips / 5)); x <= int(toTwips / 5); ++x)
                for (int y = int((item->rect.top() + 30) / 5); y <= int((item->rect.bottom() - 30) / 5); ++y)
                    dark += qGray(image.pixel(x, y)) < 160;
            return dark;
        };
        // Comes first because an image left blank would pass the two checks for empty gaps below.
        EXPECT_GT(inkIn(inner.left(), inner.right()), 0); // the text printed
        // Starts 15 twips inside the box to step over the border line itself, and ends 10 short of
        // the text to allow for the same overhang as above.
        EXPECT_EQ(inkIn(item->rect.left() + 15, inner.left() - 10), 0);
        EXPECT_EQ(inkIn(inner.right() + 10, item->rect.right() - 15), 0);
    }
}

// The paper check names texts cut in their boxes and texts drawn over each
// other; tight rows and a name written into a blank pass when only letters count.
TEST(ReportEngine, PaperCheckNamesCutAndOverlappingTexts)
{
    // Makes an item by hand, without running a layout, since the engine would shrink or grow a
    // text before the check could find it cut.
    auto text = [](const char *control, QRectF rect, const QString &value) {
        Item item;
        item.control = QString::fromLatin1(control);
        item.section = QStringLiteral("S");
        item.rect = rect;
        item.text = value;
        item.font = FontSpec::body(10);
        item.wordWrap = false;
        return item;
    };
    const double line = QFontMetricsF(makeFont(FontSpec::body(10))).lineSpacing();
    const QString sentence = QStringLiteral("اينجانب") + QString(30, u' ') + QStringLiteral("موارد فوق را مطالعه نمودم");
    // The sentence starts at the right edge, so its first word ends at 4,000 less the width of
    // that word. Another 150 twips are left clear, and the name's box ends there, within the run
    // of 30 spaces.
    const double gapRight = 4000 - neededRect(FontSpec::body(10), 4000, QStringLiteral("اينجانب"), false).width() - 150;
    struct Case {
        const char *name;
        QVector<Item> items;
        int lineBoxFaults;
        int glyphFaults;
    };
    const Case cases[] = {
        {"two lines apart", {text("a", {0, 0, 4000, line}, QStringLiteral("بسمه تعالي")),
                             text("b", {0, line + 20, 4000, line}, QStringLiteral("مديريت پشتيباني"))}, 0, 0},
        {"a line drawn a third over another", {text("a", {0, 0, 4000, line}, QStringLiteral("بسمه تعالي")),
                                               text("b", {0, line / 3, 4000, line}, QStringLiteral("بسمه تعالي"))}, 1, 1},
        {"rows closer than a line box", {text("a", {0, 0, 4000, line}, QStringLiteral("-7")),
                                         text("b", {0, line - 40, 4000, line}, QStringLiteral("-8"))}, 1, 0},
        {"a name in the blank of a sentence", {text("a", {0, 0, 4000, line}, sentence),
                                               text("b", {gapRight - 900, 0, 900, line}, QStringLiteral("علي"))}, 1, 0},
        {"a text wider than its box", {text("a", {0, 0, 300, line}, QStringLiteral("999,999,999,999"))}, 1, 1},
    };
    // Each page is checked under both measures. Line boxes count the full height and width of a
    // text, so rows 40 twips too close and a name in a blank are reported; glyphs count the
    // letters alone, and there both pass. A real overlap or a cut text is reported by either.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Document d;
        d.pages << Page{QSizeF(5000, 5000), c.items};
        EXPECT_EQ(paperFaults(d, Spacing::LineBoxes).size(), c.lineBoxFaults) << paperFaults(d).join(u'\n').toStdString();
        EXPECT_EQ(paperFaults(d, Spacing::Glyphs).size(), c.glyphFaults) << paperFaults(d, Spacing::Glyphs).join(u'\n').toStdString();
    }
}

TEST(ReportEngine, NestedGroupsBreakInOrderAndFieldlessBandsPrintOnce)
{
    // The account code stays 10 across the change of side in the third row, and the side changes
    // again within the second voucher, so an inner group has to restart because an outer one
    // broke.
    auto rows = rowsOf({QStringLiteral("v"), QStringLiteral("side"), QStringLiteral("acc"), QStringLiteral("amt")},
                       {{1, 1, 10, 5}, {1, 1, 10, 7}, {1, 0, 10, 12}, {2, 1, 20, 3}, {2, 0, 30, 3}});
    Probe probe(rows);
    auto top = probe.group(QStringLiteral("Block"), 100, QStringLiteral("BlockEnd"), 100);
    top.header.label(QStringLiteral("lblBlock"), {0, 2000, 0, 100}, QStringLiteral("B"));
    auto voucher = probe.group(QStringLiteral("V"), 100, QStringLiteral("VEnd"), 100, QStringLiteral("v"));
    voucher.header.field(QStringLiteral("fV"), QStringLiteral("v"), {0, 2000, 0, 100});
    voucher.footer.summary(QStringLiteral("fVSum"), QStringLiteral("amt"), Summary::Sum, SummaryScope::Group, {0, 2000, 0, 100});
    probe.group(QStringLiteral("S"), 0, QStringLiteral("SEnd"), 0, QStringLiteral("side"));
    auto account = probe.group(QStringLiteral("A"), 100, QStringLiteral("AEnd"), 0, QStringLiteral("acc"));
    // A group sum shown in the header is known before the group's rows print.
    account.header.summary(QStringLiteral("fASum"), QStringLiteral("amt"), Summary::Sum, SummaryScope::Group, {0, 2000, 0, 100});
    probe.detail(0);
    // The accounts add up to 5 + 7 = 12, then 12, 3 and 3, and the vouchers to 24 and 6. Header
    // sums need rows that print later, so the engine has to look ahead for them.
    const Document document = run(probe);
    // The side level restarts the account row although the code goes on.
    EXPECT_EQ(document.texts(QStringLiteral("fASum")), (QStringList{"12", "12", "3", "3"}));
    EXPECT_EQ(document.texts(QStringLiteral("fV")), (QStringList{"1", "2"}));
    EXPECT_EQ(document.texts(QStringLiteral("fVSum")), (QStringList{"24", "6"}));
    // The outer group has no column, so it opens before the first row and closes after the last.
    EXPECT_EQ(document.texts(QStringLiteral("lblBlock")).size(), 1);
    QStringList order;
    for (const Band &band : document.bands)
        order << band.section;
    // Bands of zero height, here the side group, the account footer and the detail, leave no entry
    // in the list, though the side group still does its work of breaking the account.
    EXPECT_EQ(order.join(u' '), QStringLiteral("Block V A A VEnd V A A VEnd BlockEnd"));
}

TEST(ReportEngine, HooksHideRowsAndCutBandsWithoutGaps)
{
    auto rows = rowsOf({QStringLiteral("n")}, {{1}, {2}, {3}, {4}});
    Probe probe(rows);
    Section &d = probe.detail(200);
    d.field(QStringLiteral("f"), QStringLiteral("n"), {0, 2000, 0, 200});
    // Sets the band visible or hidden for each row instead of just hiding it, since the setting
    // would otherwise stay for the rows that follow.
    d.onFormat = [&probe](Section &s) { s.visible = probe.value(QStringLiteral("n")).toInt() % 2 == 1; };
    Section &footer = probe.reportFooter(1000);
    footer.label(QStringLiteral("top"), {0, 2000, 0, 300}, QStringLiteral("x"));
    footer.barcode(QStringLiteral("code"), {0, 2000, 600, 300}).setText(QStringLiteral("42"));
    footer.onFormat = [](Section &s) { s.height = 500; }; // cuts the barcode away
    const Document document = run(probe);
    EXPECT_EQ(document.texts(QStringLiteral("f")), (QStringList{"1", "3"}));
    // The third row stands right under the first at 200, so the hidden second one takes no space.
    EXPECT_EQ(document.items(QStringLiteral("f"))[1]->rect.top(), 200);
    EXPECT_FALSE(document.printed(QStringLiteral("code")));
    // Two visible rows of 200 and a footer cut from 1,000 to 500. The barcode starts at 600, below
    // the cut, and so isn't printed.
    EXPECT_EQ(document.pages[0].size.height(), 400 + 500);
}

// Two things have to give way before the detail can start at 300: the empty control, which may
// shrink, and the unused space from 600 down to the band's designed 900.
TEST(ReportEngine, ShrinkingBandsAndControls)
{
    Probe probe(rowsOf({QStringLiteral("n")}, {{1}}));
    Section &h = probe.reportHeader(900);
    h.canShrink = true;
    h.label(QStringLiteral("a"), {0, 2000, 0, 300}, QStringLiteral("a"));
    h.label(QStringLiteral("empty"), {0, 2000, 300, 300}).setCanShrink();
    probe.detail(100).label(QStringLiteral("d"), {0, 100, 0, 100}, QStringLiteral("d"));
    const Document document = run(probe);
    EXPECT_FALSE(document.printed(QStringLiteral("empty")));
    EXPECT_EQ(document.item(QStringLiteral("d"))->rect.top(), 300);
}

TEST(ReportEngine, FillSetsTextsMarginsAndUnknownNamesFail)
{
    struct Fill : Report {
        Fill()
        {
            setRoll(3827);
            reportHeader(300).label(QStringLiteral("lblName"), {71, 3827, 0, 300});
        }
        void dataInitialize() override
        {
            // Margins set while the report is being filled still count, as the layout comes after
            // dataInitialize.
            setLeftMargin(100);
            setTopMargin(200);
            control(QStringLiteral("lblName")).text = QStringLiteral("رستوران") + QStringLiteral(" - ")
                                                      + QStringLiteral("چاپ مجدد");
        }
    } fill;
    const Document document = run(fill);
    const Item *name = document.item(QStringLiteral("lblName"));
    EXPECT_EQ(name->text, QStringLiteral("رستوران - چاپ مجدد"));
    // The margins move the design; an 8 cm roll then starts printing 4 mm in.
    EXPECT_EQ(name->rect.topLeft(), QPointF(tarvelo::print::printableArea(document.pages[0].size, true).left(), 200));
    // The sheet is as long as the top margin and the one band: 200 + 300 = 500 twips.
    EXPECT_EQ(document.pages[0].size, QSizeF(tarvelo::print::kRoll80Twips, 200 + 300));
    // A misspelt control name throws rather than being ignored, so a mistake in a fill shows at
    // once.
    EXPECT_THROW(fill.control(QStringLiteral("lblMissing")), tarvelo::AppError);
}

TEST(ReportEngine, ExpressionsAndQueryRowsBindByColumnName)
{
    auto rows = rowsOf({QStringLiteral("Price"), QStringLiteral("Count")}, {{1500.0, 2}, {2500.0, 3}});
    Probe probe(rows);
    // Column names are matched without regard to case, as price and COUNT find Price and Count.
    // The rows give 1,500 × 2 = 3,000 and 2,500 × 3 = 7,500.
    probe.detail(200).expression(QStringLiteral("line"),
                                 [](const RowView &r) { return r["price"].toDouble() * r["COUNT"].toDouble(); },
                                 {0, 2000, 0, 200}, QStringLiteral("#,##0"));
    // The field name is left empty because the expression supplies the number to add for each row,
    // 10,500 in all.
    probe.reportFooter(200).summary(QStringLiteral("sum"), {}, Summary::Sum, SummaryScope::Report, {0, 2000, 0, 200},
                                    QStringLiteral("#,##0"))
        .setExpression([](const RowView &r) { return r["Price"].toDouble() * r["Count"].toDouble(); });
    const Document document = run(probe);
    EXPECT_EQ(document.texts(QStringLiteral("line")), (QStringList{"3,000", "7,500"}));
    EXPECT_EQ(document.text(QStringLiteral("sum")), "10,500");
}

} // namespace

namespace {

TEST(ReportEngine, PaperSizesOrientationsAndMargins)
{
    struct Case {
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
        double width, height; // twips
    };
    const Case cases[] = {
        {QPageSize::A4, QPageLayout::Portrait, 11906, 16838}, {QPageSize::A4, QPageLayout::Landscape, 16838, 11906},
        {QPageSize::A5, QPageLayout::Portrait, 8391, 11906},  {QPageSize::A5, QPageLayout::Landscape, 11906, 8391},
        {QPageSize::A6, QPageLayout::Portrait, 5953, 8391},   {QPageSize::A6, QPageLayout::Landscape, 8391, 5953},
    };
    for (const Case &c : cases) {
        auto rows = std::make_shared<MemorySource>(QStringList{QStringLiteral("n")});
        for (int i = 0; i < 120; ++i)
            rows->append({i});
        struct Paged : Report {
            std::shared_ptr<DataSource> rows;
            void dataInitialize() override { setData(rows); }
        } report;
        report.rows = rows;
        report.setPage(c.size, c.orientation);
        report.setMargins(567, 400, 567, 300);
        report.pageHeader(300).label(QStringLiteral("h"), {0, 1000, 0, 300}, QStringLiteral("h"));
        report.detail(250).field(QStringLiteral("f"), QStringLiteral("n"), {0, 1000, 0, 250});
        report.pageFooter(200).pageNumber(QStringLiteral("p"), {0, 1000, 0, 200});
        const Document document = run(report);
        // What is left for rows after the top and bottom margins of 400 and 300 and the two page
        // bands of 300 and 200. On upright A4 that is 15,638 twips, or 62 whole rows of 250, so
        // 120 rows take 2 pages; on A6 laid sideways 19 rows fit and it takes 7.
        const double body = c.height - 400 - 300 - 300 - 200;
        const int perPage = int(body / 250);
        ASSERT_EQ(document.pageCount(), (120 + perPage - 1) / perPage) << c.size << " " << c.orientation;
        EXPECT_NEAR(document.pages[0].size.width(), c.width, 1);
        EXPECT_NEAR(document.pages[0].size.height(), c.height, 1);
        // Margins are given as left, top, right and bottom, so the first control stands at 567 and
        // 400. The page footer is measured up from the lower edge instead.
        EXPECT_EQ(document.item(QStringLiteral("h"))->rect.topLeft(), QPointF(567, 400));
        EXPECT_DOUBLE_EQ(document.item(QStringLiteral("p"))->rect.bottom(), document.pages[0].size.height() - 300);
        EXPECT_EQ(report.paper().printWidth(), int(std::round(c.width)) - 1134);
    }
}

TEST(ReportEngine, PageHeaderHookRunsOnEveryPage)
{
    struct Paged : Report {
        std::shared_ptr<DataSource> rows = salesRows(200, 2);
        QList<int> seen;
        Paged()
        {
            setPage(QPageSize::A6);
            Section &ph = pageHeader(300);
            ph.label(QStringLiteral("lblPeriod"), {0, 3000, 0, 300});
            ph.onFormat = [this](Section &) {
                // Noted on each call, so the size of the list shows whether the hook ran once for
                // every page and not again for a repeated layout.
                seen << pageNumber();
                control(QStringLiteral("lblPeriod")).text = QStringLiteral("صفحه %1").arg(pageNumber());
            };
            detail(300).field(QStringLiteral("f"), QStringLiteral("Code"), {0, 3000, 0, 300});
        }
        void dataInitialize() override { setData(rows); }
    } report;
    const Document document = run(report);
    ASSERT_GT(document.pageCount(), 3);
    EXPECT_EQ(report.seen.size(), document.pageCount());
    // Index 2 is the third page. Its text must be its own and not one left from the page before.
    EXPECT_EQ(document.text(QStringLiteral("lblPeriod"), 2), QStringLiteral("صفحه 3"));
}

TEST(ReportEngine, PicturesComeFromTheDataFolderWhenPresent)
{
    QTemporaryDir dir;
    // The data folder is a setting of the whole process, so the old path is kept here and put back
    // at the end for the tests that follow.
    const QString previous = tarvelo::DataFolder::path();
    tarvelo::DataFolder::setPath(dir.path());
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(dir.filePath(QStringLiteral("logo.jpg"))));

    struct WithLogo : Report {
        WithLogo()
        {
            setRoll(3898);
            reportHeader(1400).picture(QStringLiteral("imgArm"), {1205, 2835, 0, 1346});
        }
        void dataInitialize() override
        {
            Control &arm = control(QStringLiteral("imgArm"));
            // There is no such file in the folder, and asking for it is not an error: the next
            // call still finds the logo under its other name.
            arm.loadDataFolderPicture(QStringLiteral("logo.bmp"));
            arm.loadDataFolderPicture(QStringLiteral("logo.jpg"));
        }
    } withLogo;
    const Document document = run(withLogo);
    const Item *arm = document.item(QStringLiteral("imgArm"));
    ASSERT_NE(arm, nullptr);
    ASSERT_TRUE(arm->image);
    EXPECT_EQ(arm->image->size(), QSize(40, 20));

    QFile::remove(dir.filePath(QStringLiteral("logo.jpg")));
    // A new report is built because the first one has already loaded the picture; this one looks
    // in the folder after the file is gone and prints no picture at all.
    WithLogo without;
    EXPECT_FALSE(run(without).printed(QStringLiteral("imgArm")));
    // A name never leaves the data folder.
    EXPECT_THROW(without.control(QStringLiteral("imgArm")).loadDataFolderPicture(QStringLiteral("../logo.jpg")),
                 tarvelo::AppError);
    tarvelo::DataFolder::setPath(previous);
}

} // namespace

namespace {

TEST(ReportEngine, GroupHeaderMovesToTheNextPageWithItsFirstRow)
{
    // A6 less 5 mm at the top and bottom holds 13 header-and-row pairs of
    // 570 twips and 413 twips more: room for the 14th header but not for its row.
    auto rows = std::make_shared<MemorySource>(QStringList{QStringLiteral("g")});
    // Each row has its own key, so every row brings a header of 285 twips and the pair takes 570.
    for (int i = 0; i < 20; ++i)
        rows->append({i});
    struct Paged : Report {
        std::shared_ptr<DataSource> rows;
        void dataInitialize() override { setData(rows); }
    } report;
    report.rows = rows;
    report.setPage(QPageSize::A6);
    auto g = report.group(QStringLiteral("gh"), 285, QStringLiteral("gf"), 0, QStringLiteral("g"));
    g.header.field(QStringLiteral("head"), QStringLiteral("g"), {0, 1000, 0, 285});
    report.detail(285).field(QStringLiteral("row"), QStringLiteral("g"), {0, 1000, 0, 285});
    const Document document = run(report);
    // Index 13 is the 14th pair. Its header alone would fit in the 413 twips left, so finding it
    // on the second page shows that room for the row was asked for as well.
    const Item *header = document.item(QStringLiteral("head"), 13);
    const Item *row = document.item(QStringLiteral("row"), 13);
    EXPECT_EQ(header->page, 1);
    EXPECT_EQ(row->page, 1);
    EXPECT_EQ(header->rect.top(), std::ceil(tarvelo::print::kSheetMarginTwips));
}

} // namespace

namespace {

TEST(ReportEngine, BandHookSeesBoundValuesAndMayChangeThem)
{
    auto rows = std::make_shared<MemorySource>(QStringList{QStringLiteral("Bed"), QStringLiteral("Bes")},
                                               QVector<QVariantList>{{1200.0, 0.0}, {0.0, 800.0}, {500.0, 300.0}});
    // The hook runs after the fields are bound and formatted, so it finds both the printed text
    // and the number behind it. What it changes in the text is what prints.
    Probe probe(rows);
    Section &d = probe.detail(200);
    d.field(QStringLiteral("txtBed"), QStringLiteral("Bed"), {1000, 2000, 0, 200}, QStringLiteral("###,#"));
    d.field(QStringLiteral("txtBes"), QStringLiteral("Bes"), {0, 1000, 0, 200}, QStringLiteral("###,#"));
    double running = 0;
    QStringList seen;
    d.onFormat = [&](Section &s) {
        Control &bed = *s.find(QStringLiteral("txtBed"));
        Control &bes = *s.find(QStringLiteral("txtBes"));
        seen << bed.text;
        // Uses the values, not the texts, because a zero formats to an empty text here. The
        // balance goes 1,200, then 400, then 600.
        running += bed.value.toDouble() - bes.value.toDouble();
        if (!bed.text.isEmpty() && !bes.text.isEmpty())
            bes.text.clear(); // a row with both sides keeps only its debit
    };
    const Document document = run(probe);
    EXPECT_EQ(seen, (QStringList{"1,200", "", "500"}));
    // The first row is empty because its amount is zero, the last because the hook cleared it.
    // Clearing the text leaves the value alone, so the 300 still counted in the balance.
    EXPECT_EQ(document.texts(QStringLiteral("txtBes")), (QStringList{"", "800", ""}));
    EXPECT_DOUBLE_EQ(running, 600);
    EXPECT_EQ(document.item(QStringLiteral("txtBed"), 2)->value.toDouble(), 500); // the number behind the text
}

} // namespace

namespace {

TEST(ReportEngine, GroupsMayStartOnANewPage)
{
    for (const bool newPage : {false, true}) {
        SalesByCategory report(salesRows(30, 3), QStringLiteral("t"));
        // Changed after the report is built and before it runs, so one sample serves both cases.
        report.section(QStringLiteral("ghCategory")).newPageBefore = newPage;
        const Document document = run(report);
        const auto headers = document.items(QStringLiteral("txtCategory"));
        ASSERT_EQ(headers.size(), 3);
        if (newPage) {
            // The first group already stands at the top of a page, so breaking before it would
            // leave that page without rows.
            ASSERT_EQ(document.pageCount(), 3); // no empty first page
            for (int g = 0; g < 3; ++g)
                EXPECT_EQ(headers[g]->page, g);
        } else {
            // Thirty rows, three groups and the report footer need 9,000 + 2,460 + 500 = 11,960
            // twips, less than the 13,900 or so a page offers.
            EXPECT_EQ(document.pageCount(), 1);
        }
    }
}

} // namespace
