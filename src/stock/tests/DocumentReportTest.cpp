/*
 * Tests the stock document report at three levels on a seeded database: the query that selects and
 * orders document lines, the two ways of naming a party, and the tab that fills a grid and prints
 * it. The fixture stores seven lines before each test, and the tests recognise them by their
 * descriptions, n1 to n7. On the tab, pressing "Fillter" makes a result current; the print button
 * refuses without one and otherwise sends a document to a RecordingViewer. The viewer is never
 * passed to the tab, so it has to exist before the click. A later change to a filter box drops the
 * result again.
 */
#include "common/testing/NamedRows.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/report/Engine.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "common/report/Output.h"
#include "common/text/Literal.h"
#include "stock/core/LineReport.h"
#include "stock/documents/DocumentReportTab.h"
#include "stock/tests/StockFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>

namespace tarvelo::stock::testing {

namespace {

// One stored report line. The defaults give one unit at 1000 in year 1403, so a row that matters
// only for its kind, such as n4, can stop after the two flags. Nothing multiplies quantity by
// price here, which is how n1 can have a quantity of 1.23456 and a zero amount.
struct Line {
    const char *desc;
    qint64 party;
    const char *date;
    qint64 goods;
    bool purchase, consumption;
    double quantity = 1, unitPrice = 1000, amount = 1000;
    int year = 1403;
};

// Three parties take part: the base fixture's company in party, the person inserted here, and code
// 99, used by n7 alone, which has no company row and therefore no name.
class DocumentReportTest : public StockTest {
protected:
    void SetUp() override
    {
        // The base goes first because the inserts below use its mainDb() and party.
        StockTest::SetUp();
        // A person named by the flag, whose company name the printout prefers.
        person = mainDb().insert(lit(u"Res_Company"), {{lit(u"FlagAshkhas"), 1}, {lit(u"FlagRaked"), 1}, {lit(u"CompanyName"), lit(u"Co")},
                                                      {lit(u"LastName"), lit(u"Rad")}, {lit(u"FirstName"), lit(u"Sara")}},
                                 lit(u"IdCompany"));
        // A filter for the purchases of 1403 keeps n1, n2, n3 and n7. n4 is consumption, n5
        // belongs to 1402, and n6 carries neither flag, so neither kind lists it. The expected
        // orders and totals in the tests below depend on these dates, parties and figures.
        const QVector<Line> lines{{"n1", person, "1403/02/01", 1, true, false, 1.23456, 0, 0},
                                  {"n2", party, "1403/03/01", 2, true, false, 2, 500, 1000},
                                  {"n3", party, "1403/01/15", 1, true, false, 3, 1000, 3000},
                                  {"n4", party, "1403/02/10", 2, false, true},
                                  {"n5", party, "1402/05/01", 1, true, false, 1, 1, 1, 1402},
                                  {"n6", party, "1403/04/01", 1, false, false},
                                  {"n7", 99, "1403/06/01", 3, true, false, 4, 250, 1000}};
        for (const Line &l : lines)
            add(l);
    }
    // Stores the line through the fixture helper, not through the tab, so a test can also call it
    // after a fill to change the data behind a result already shown.
    void add(const Line &l)
    {
        fixture::documentLine(mainDb(), {{lit(u"DescKala"), QString::fromLatin1(l.desc)}, {lit(u"CodeAmel"), l.party}, {lit(u"DateSanad"), QString::fromLatin1(l.date)},
                         {lit(u"CodeKala"), l.goods}, {lit(u"Kharid"), l.purchase ? 1 : 0}, {lit(u"Masraf"), l.consumption ? 1 : 0},
                         {lit(u"Meghdar"), l.quantity}, {lit(u"MablaghVahed"), l.unitPrice}, {lit(u"MablaghCol"), l.amount},
                         {lit(u"SaleMali"), l.year}, {lit(u"R_NumberSanad"), 7}, {lit(u"NameAnbar"), lit(u"store")}});
    }
    // Reduces the rows to their descriptions in query order, so one list comparison checks both
    // which lines came back and how they were sorted.
    static QStringList descs(const QVector<QSqlRecord> &rows)
    {
        QStringList out;
        for (const QSqlRecord &r : rows)
            out << r.value(QStringLiteral("DescKala")).toString();
        return out;
    }
    // A cell without an item reads as an empty string, so callers cannot tell a missing item from
    // an empty one.
    static QStringList column(const QTableWidget *g, int col)
    {
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r)
            out << (g->item(r, col) ? g->item(r, col)->text() : QString());
        return out;
    }
    // Key of the inserted person, set anew in SetUp; 0 until then.
    qint64 person = 0;
};

TEST_F(DocumentReportTest, LinesOfTheYearKindRangePartyAndGoodsInTheChosenOrder)
{
    const auto whole = [] {
        LineReportFilter f;
        f.dateFrom = lit(u"1403/01/01");
        f.dateTo = lit(u"1403/12/30");
        return f;
    };
    struct Case {
        const char *name;
        std::function<void(LineReportFilter &)> change;
        QStringList expected;
    };
    // Goods are ordered by the description stored on the line, not by their code: n2 (goods 2)
    // comes before n3 (goods 1) once the date no longer decides. Without dates only the year
    // column limits the rows, and n5 still stays out.
    const QVector<Case> cases{
        {"party then date", [](LineReportFilter &) {}, {"n3", "n2", "n1", "n7"}},
        {"party then goods name", [](LineReportFilter &f) { f.thenByDate = false; }, {"n2", "n3", "n1", "n7"}},
        {"goods name then date", [](LineReportFilter &f) { f.byParty = false; }, {"n1", "n2", "n3", "n7"}},
        {"consumption lines", [](LineReportFilter &f) { f.purchases = false; }, {"n4"}},
        {"one party", [this](LineReportFilter &f) { f.partyCode = QString::number(person); }, {"n1"}},
        {"one goods item", [](LineReportFilter &f) { f.goodsCode = QStringLiteral("1"); }, {"n3", "n1"}},
        {"a single day", [](LineReportFilter &f) { f.dateFrom = f.dateTo = lit(u"1403/03/01"); }, {"n2"}},
        {"no dates: the whole year", [](LineReportFilter &f) { f.dateFrom = f.dateTo = QString(); }, {"n3", "n2", "n1", "n7"}},
        {"a code in Persian digits", [this](LineReportFilter &f) {
             // Maps each ASCII digit to its Persian form by offset, for example 7 to U+06F7. The
             // query has to read the result as the same party code and return n3 and n2.
             QString t = QString::number(party);
             for (QChar &c : t)
                 c = QChar(0x06F0 + c.digitValue());
             f.partyCode = t;
         },
         {"n3", "n2"}},
        {"nothing matches", [](LineReportFilter &f) { f.goodsCode = QStringLiteral("55"); }, {}},
    };
    for (const Case &c : cases) {
        // A fresh filter for each case, so one case's change cannot leak into the next.
        LineReportFilter f = whole();
        c.change(f);
        EXPECT_EQ(descs(reportLines(mainDb(), 1403, f)), c.expected) << c.name;
    }
    // A typed code with more after it is refused, not read as its digits.
    LineReportFilter f = whole();
    f.partyCode = QString::number(party) + lit(u" OR 1=1");
    EXPECT_THROW(reportLines(mainDb(), 1403, f), UserRefusal);
}

TEST_F(DocumentReportTest, GridNamesByThePersonFlagPrintoutByAnEmptyCompanyName)
{
    // The mirror image of the seeded person: no person flag and no company name. By the flag this
    // row counts as a company and shows its empty company name; by the empty company name it falls
    // back to last and first name.
    mainDb().insert(lit(u"Res_Company"), {{lit(u"IdCompany"), 50}, {lit(u"FlagAshkhas"), 0}, {lit(u"CompanyName"), QString()},
                                        {lit(u"LastName"), lit(u"Amini")}, {lit(u"FirstName"), lit(u"Reza")}});
    const auto grid = partyNames(mainDb(), PartyNaming::ByPersonFlag);
    const auto printed = partyNames(mainDb(), PartyNaming::ByEmptyCompanyName);
    EXPECT_EQ(grid.value(person), lit(u"Rad Sara"));
    EXPECT_EQ(printed.value(person), lit(u"Co"));
    EXPECT_EQ(grid.value(50), QString());
    EXPECT_EQ(printed.value(50), lit(u"Amini Reza"));
    EXPECT_FALSE(grid.contains(99));
}

TEST_F(DocumentReportTest, TheRangeEndsOnTheLastDayOfAYearWithoutALeapDay)
{
    // Set before the tab is built, because the constructor already fills the date boxes from the
    // fiscal year.
    session.fiscalYear = lit(u"1404"); // Esfand has 29 days
    DocumentReportTab tab(session);
    EXPECT_EQ(tab.txtRepDateTa->text(), lit(u"1404/12/29"));
}

TEST_F(DocumentReportTest, TabShowsOnlyACurrentResultAndPrintsTheSameLines)
{
    DocumentReportTab tab(session);
    EXPECT_EQ(tab.txtRepDateAz->text(), lit(u"1403/01/01"));
    EXPECT_EQ(tab.txtRepDateTa->text(), lit(u"1403/12/30"));
    EXPECT_FALSE(tab.hasResult());
    report::RecordingViewer viewer;
    tab.cmdRepPrint->click();
    EXPECT_EQ(messages.lastText(), lit(u"هيچ انتخابي براي گزارش انجام نشده است"));
    EXPECT_TRUE(viewer.shown.isEmpty());

    tab.press(QStringLiteral("Fillter"));
    ASSERT_TRUE(tab.hasResult());
    EXPECT_EQ(column(tab.GridRep, 0), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(column(tab.GridRep, 1), (QStringList{lit(u"شركت نان"), lit(u"شركت نان"), lit(u"Rad Sara"), QString()}));
    // n1's 1.23456 shows as 1.235, rounded to three places.
    EXPECT_EQ(column(tab.GridRep, 6), (QStringList{"3", "2", "1.235", "4"}));
    // A zero amount leaves its cell empty.
    EXPECT_EQ(column(tab.GridRep, 7), (QStringList{"1,000", "500", QString(), "250"}));
    // Totals over n3, n2, n1 and n7: 3 + 2 + 1.23456 + 4 = 10.23456, shown as 10.235; unit prices
    // 1000 + 500 + 0 + 250 = 1750; amounts 3000 + 1000 + 0 + 1000 = 5000.
    EXPECT_EQ(tab.lblSumMeghdar->text(), lit(u"10.235"));
    EXPECT_EQ(tab.lblSumVahed->text(), lit(u"1,750"));
    EXPECT_EQ(tab.lblSumCol->text(), lit(u"5,000"));

    // Lines saved after the fill appear in the printout: it runs the query again.
    add({"n8", party, "1403/07/01", 2, true, false, 5, 100, 500});
    tab.cmdRepPrint->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    const report::Document &doc = viewer.shown[0];
    tarvelo::fixture::expectReadsOnPaper(doc);
    // n8 is dated 07/01 and belongs to the same party as n3 and n2, so it sorts after them and
    // before the person's n1.
    EXPECT_EQ(doc.texts(QStringLiteral("Field4")), (QStringList{"n3", "n2", "n8", "n1", "n7"}));
    EXPECT_EQ(doc.texts(QStringLiteral("txtName")), (QStringList{lit(u"شركت نان"), lit(u"شركت نان"), lit(u"شركت نان"), lit(u"Co"), QString()}));
    EXPECT_EQ(doc.texts(QStringLiteral("txtCode")), (QStringList{"1", "2", "3", "4", "5"}));
    // Index 3 is n1, the line stored with a zero price and a zero amount.
    EXPECT_EQ(doc.texts(QStringLiteral("txtMasraf")).value(3), QStringLiteral("0"));
    // The printed totals include n8: 10.23456 + 5 gives 15.235 and 5000 + 500 gives 5,500.
    EXPECT_EQ(doc.texts(QStringLiteral("Field5")), QStringList{QStringLiteral("15.235")});
    EXPECT_EQ(doc.texts(QStringLiteral("Field7")), QStringList{QStringLiteral("5,500")});
    EXPECT_EQ(doc.texts(QStringLiteral("lblDate")), QStringList{lit(u"1403/05/01")});

    // Any filter change makes the result stale, even back to the same text.
    tab.txtRepCodeAmel->setText(QStringLiteral("1"));
    tab.txtRepCodeAmel->clear();
    EXPECT_FALSE(tab.hasResult());
    EXPECT_EQ(tab.lblSumCol->text(), QStringLiteral("0"));
    // Without clearing, the identical message from the first print attempt could satisfy the check
    // below.
    messages.clear();
    tab.cmdRepPrint->click();
    EXPECT_EQ(messages.lastText(), lit(u"هيچ انتخابي براي گزارش انجام نشده است"));
    EXPECT_EQ(viewer.shown.size(), 1);

    // Nothing found still shows the grid with one empty row.
    tab.txtRepCodeKala->setText(QStringLiteral("55"));
    tab.press(QStringLiteral("Fillter"));
    ASSERT_TRUE(tab.hasResult());
    EXPECT_EQ(column(tab.GridRep, 0), QStringList{QString()});
    EXPECT_EQ(tab.lblSumMeghdar->text(), QStringLiteral("0"));
    // After a fill that finds nothing the amount total is blank, while dropping a result sets it
    // to "0" as checked above; the quantity total reads "0" here.
    EXPECT_EQ(tab.lblSumCol->text(), QString());

    // The reset restores the year's dates and keeps the kind.
    tab.cmbSanad->setCurrentIndex(1);
    tab.txtRepDateAz->setText(lit(u"1403/02/02"));
    tab.press(QStringLiteral("UndoFillter"));
    EXPECT_EQ(tab.txtRepDateAz->text(), lit(u"1403/01/01"));
    EXPECT_TRUE(tab.txtRepCodeKala->text().isEmpty());
    EXPECT_EQ(tab.cmbSanad->currentIndex(), 1);
    EXPECT_FALSE(tab.hasResult());
}

TEST_F(DocumentReportTest, FilterRefusesMissingOrReversedDates)
{
    DocumentReportTab tab(session);
    struct Case {
        const char *from, *to;
        QString message;
    };
    // The tab insists on both dates, although reportLines itself takes empty ones as the whole
    // year. The third case is reversed by a single day; equal dates are a valid range for the
    // query.
    const QVector<Case> cases{{"", "1403/12/30", lit(u"بدون تعيين تاريخ گزارشگيري ممکن نمي باشد")},
                              {"1403/01/01", "", lit(u"بدون تعيين تاريخ گزارشگيري ممکن نمي باشد")},
                              {"1403/05/02", "1403/05/01", lit(u"محدوده تاريخ انتخابي صحيح نمي باشد")}};
    for (const Case &c : cases) {
        messages.clear();
        tab.txtRepDateAz->setText(QString::fromLatin1(c.from));
        tab.txtRepDateTa->setText(QString::fromLatin1(c.to));
        tab.press(QStringLiteral("Fillter"));
        EXPECT_EQ(messages.lastText(), c.message) << c.from << " " << c.to;
        EXPECT_FALSE(tab.hasResult());
    }
}

// The lines' printout at the longest quantity, unit price and amount a
// stock document takes, summed over several lines: every figure whole.
TEST_F(DocumentReportTest, ThePrintoutHoldsTheLongestFiguresWhole)
{
    using figures::Kind;
    // No WHERE clause: each seeded line gets the largest figures, so whichever lines the filter
    // keeps, the totals are sums of largest values.
    mainDb().exec(QStringLiteral("UPDATE Res_tblAnbarSanadSub SET Meghdar = ?, MablaghVahed = ?, MablaghCol = ?"),
                  {figures::longestValue(Kind::StockQuantity), figures::longestValue(Kind::Price), figures::longestValue(Kind::Total)});
    // Every text at its longest too: the lines' goods, units, notes and
    // warehouses, the parties' names, the documents numbered as high as a year's run.
    fixture::wordsAtTheirLongest(mainDb(), QStringLiteral("Res_tblAnbarSanadSub"),
                                 {QStringLiteral("DescKala"), QStringLiteral("VahedKala"), QStringLiteral("DescRadif"), QStringLiteral("NameAnbar")});
    fixture::wordsAtTheirLongest(mainDb(), QStringLiteral("Res_Company"),
                                 {QStringLiteral("CompanyName"), QStringLiteral("FirstName"), QStringLiteral("LastName")});
    // Each document and its lines renumbered together.
    fixture::asOlderDataLeftIt(mainDb(), [&] {
        mainDb().exec(QStringLiteral("UPDATE Res_tblAnbarSanad SET txtNumberSanad = ?"), {fields::longestNumber(fields::Kind::Number)});
        mainDb().exec(QStringLiteral("UPDATE Res_tblAnbarSanadSub SET R_NumberSanad = ?"), {fields::longestNumber(fields::Kind::Number)});
    });
    // The session texts are widened before the tab is created and the report printed, so the
    // printout is made with them.
    session.restaurantName = fields::longestWords(255);
    session.workingDate = fields::longestText(fields::Kind::Date);
    DocumentReportTab tab(session);
    report::RecordingViewer viewer;
    tab.press(QStringLiteral("Fillter"));
    ASSERT_TRUE(tab.hasResult());
    tab.cmdRepPrint->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    // A copy, because the next step rewrites its row numbers and the recorded document should stay
    // as it was shown.
    report::Document doc = viewer.shown[0];
    // The few seeded lines would give one-digit row numbers, so the longest one is written into
    // the document directly.
    fixture::numberedAtTheLongest(doc, QStringLiteral("txtCode"), fields::longestText(fields::Kind::YearRow));
    tarvelo::fixture::expectFiguresWholeOnPaper(doc);
    // Confirms that the longest figures really are on the page, so the check above did not pass on
    // shorter ones.
    for (const Kind kind : {Kind::StockQuantity, Kind::Price, Kind::Total})
        EXPECT_TRUE(tarvelo::fixture::printsFigure(doc, figures::longestText(kind))) << figures::longestText(kind).toStdString();
}

} // namespace

} // namespace tarvelo::stock::testing
