/*
 * Runs the printed warehouse voucher over stored document lines and checks the texts that reach
 * the page. The fixture stores lines sharing number 12 that differ in year and kind; each test
 * hands RptSanad a header built in memory, and the report finds the lines by that header's number
 * and kind and the session's year. One test stretches the texts and figures to their longest, and
 * the last goes through showRptSanad, which refuses a number that isn't one before anything is
 * shown.
 */
#include "common/testing/NamedRows.h"
#include "stock/printouts/RptSanad.h"
#include "common/core/Figures.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "common/report/Engine.h"
#include "common/report/Output.h"
#include "common/testing/TestDatabase.h"

using namespace tarvelo;
using namespace tarvelo::stock::printouts;

namespace {

// Keeps its own small set-up: one main database, a session of year 1392 and four lines, of which
// two belong to purchase 12 of that year.
class RptSanadTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        session.fiscalYear = QStringLiteral("1392");
        session.userName = QStringLiteral("clerk");
        line(12, 2, QStringLiteral("second"), true, 1392);
        line(12, 1, QStringLiteral("first"), true, 1392);
        // The next two lines share number 12 and Radif 1 with a wanted line; one differs in its
        // year, the other in its kind.
        line(12, 1, QStringLiteral("other year"), true, 1391);
        line(12, 1, QStringLiteral("issued"), false, 1392);
    }
    void line(int number, int radif, const QString &desc, bool purchase, int year)
    {
        fixture::documentLine(mainDb(), {{QStringLiteral("R_NumberSanad"), number}, {QStringLiteral("Radif"), radif},
                         {QStringLiteral("DescKala"), desc}, {QStringLiteral("Kharid"), purchase ? 1 : 0},
                         {QStringLiteral("Masraf"), purchase ? 0 : 1}, {QStringLiteral("SaleMali"), year},
                         {QStringLiteral("MablaghVahed"), 1250.0}, {QStringLiteral("MablaghCol"), 2500.0}});
    }
};

TEST_F(RptSanadTest, HeaderAsGivenLinesOfThatNumberYearAndKind)
{
    // No header row is stored: the names and notes are printed from this structure, and its number
    // 12 leads to the lines.
    WarehouseVoucherHeader header{QStringLiteral("Main store"), QStringLiteral("Supplier"), QStringLiteral("1392/05/01"),
                                  QStringLiteral("12"), QStringLiteral("temp"), QStringLiteral("note"), stock::DocumentKind::Purchase};
    RptSanad receipt(session, header);
    const report::Document doc = report::run(receipt);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(QStringLiteral("Field9")), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(doc.texts(QStringLiteral("Label4")).front(), QStringLiteral(u"رسيد انبار"));
    EXPECT_EQ(doc.texts(QStringLiteral("txtAnbar")).front(), QStringLiteral("Main store"));
    EXPECT_EQ(doc.texts(QStringLiteral("txtTanzimKonandeh")).front(), QStringLiteral("clerk"));
    EXPECT_EQ(doc.texts(QStringLiteral("txtTaied")).front(), QString());
    // The total is 2 x 2,500; a line of the other year or kind let in would raise it.
    EXPECT_EQ(doc.texts(QStringLiteral("Field15")), QStringList{QStringLiteral("5,000")});
    EXPECT_EQ(doc.texts(QStringLiteral("Field13")).front(), QStringLiteral("1,250"));

    // The same number with the other kind changes the title and leaves the single issued line.
    header.kind = stock::DocumentKind::Consumption;
    RptSanad issue(session, header);
    const report::Document issued = report::run(issue);
    tarvelo::fixture::expectReadsOnPaper(issued);
    EXPECT_EQ(issued.texts(QStringLiteral("Label4")).front(), QStringLiteral(u"حواله انبار"));
    EXPECT_EQ(issued.texts(QStringLiteral("Field9")), QStringList{QStringLiteral("issued")});
}

// A receipt whose lines hold the longest quantity, unit price and amount a
// stock document takes: each whole, and their total.
TEST_F(RptSanadTest, LongestFiguresStandWhole)
{
    using figures::Kind;
    // The update has no condition, so it reaches the lines of each year and kind stored by the
    // fixture.
    mainDb().exec(QStringLiteral("UPDATE Res_tblAnbarSanadSub SET Meghdar = ?, MablaghVahed = ?, MablaghCol = ?"),
                  {figures::longestValue(Kind::StockQuantity), figures::longestValue(Kind::Price), figures::longestValue(Kind::Total)});
    // Every text at its longest too: the lines' goods, units and notes, the
    // goods' codes, the warehouse's, the party's and the clerk's names and
    // the description, the document's number as high as a year's run.
    const QString table = QStringLiteral("Res_tblAnbarSanadSub");
    fixture::wordsAtTheirLongest(mainDb(), table, {QStringLiteral("DescKala"), QStringLiteral("VahedKala"), QStringLiteral("DescRadif")});
    mainDb().exec(QStringLiteral("UPDATE Res_tblAnbarSanadSub SET CodeKala = ? - Radif"), {fields::longestNumber(fields::Kind::Code)});
    const QString header_ = QStringLiteral("Res_tblAnbarSanad");
    session.userName = fixture::longestWords(header_, QStringLiteral("UserNew"), 3);
    session.restaurantName = fields::longestWords(255);
    // The number must stay 12 here, since the lines are stored under it; any other would print a
    // voucher without lines.
    WarehouseVoucherHeader header{fixture::longestWords(header_, QStringLiteral("cmbAnbarName")),
                                  fixture::longestWords(header_, QStringLiteral("txtAmelSanad"), 11),
                                  fields::longestText(fields::Kind::Date), QStringLiteral("12"),
                                  fixture::longestWords(header_, QStringLiteral("txtTypeSabt"), 5),
                                  fixture::longestWords(header_, QStringLiteral("txtDescSanad"), 7),
                                  stock::DocumentKind::Purchase};
    RptSanad receipt(session, header);
    const report::Document doc = report::run(receipt);
    tarvelo::fixture::expectFiguresWholeOnPaper(doc);
    // Looks for each longest figure on the page by its printed text, after the general check that
    // figures stand whole.
    for (const Kind kind : {Kind::StockQuantity, Kind::Price, Kind::Total})
        EXPECT_TRUE(tarvelo::fixture::printsFigure(doc, figures::longestText(kind))) << figures::longestText(kind).toStdString();
}

TEST_F(RptSanadTest, UnsavedDocumentIsRefusedWithAMessage)
{
    // Takes the reports that would be shown, so the refused numbers can be told from the accepted
    // one by what arrives here.
    report::RecordingViewer viewer;
    for (const QString &number : {QString(), QStringLiteral("  "), QStringLiteral("12 OR 1=1"), QStringLiteral(u"۱۲")}) {
        // Cleared for each number, so the message read below can't be left over from the one
        // before.
        messages.clear();
        WarehouseVoucherHeader header;
        header.number = number;
        const bool shown = showRptSanad(session, header, nullptr);
        // Empty, blank and mixed texts are refused; the number in Persian digits is the one that
        // opens a report.
        EXPECT_EQ(shown, number == QStringLiteral(u"۱۲")) << number.toStdString();
        if (!shown)
            EXPECT_EQ(messages.lastText(), QStringLiteral(u"ابتدا سند مورد نظر را انتخاب نمائيد"));
    }
    // "12 OR 1=1" is no document number; "۱۲" is document 12: its two purchase lines.
    ASSERT_EQ(viewer.shown.size(), 1);
    EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("Field9")).size(), 2);
}

} // namespace
