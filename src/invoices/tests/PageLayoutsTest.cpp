/*
 * Checks what the A5 and A6 invoice layouts put on paper by composing each one into a
 * report::Document and reading its printed controls by name, page and position. A test changes the
 * order, settings or context first, then calls the fixture's run() and compares texts. The two
 * route-name tests go through PrintWalk instead: they store a route, walk it and read the
 * documents that a PrintRecorder collected. Changes to the database stay in force for the rest of
 * a test, so data has to be stored before the run meant to show it, and later runs in that test
 * see it too.
 */
#include "common/report/Format.h"
#include "app/settings/tests/SettingsTestSupport.h"
#include "RollInvoiceFixture.h"

#include "common/print/Printers.h"
#include "common/report/Output.h"
#include "common/report/PaperCheck.h"
#include "common/text/Literal.h"
#include "invoices/fill/RollFill.h"
#include "invoices/fill/RollTexts.h"
#include "common/text/AmountWords.h"

using namespace tarvelo;
using namespace tarvelo::invoices;
using namespace tarvelo::invoices::testing;

namespace {

// Adds only a way to lengthen the order; the order itself, the session and run() come from
// RollInvoiceTest.
class PageLayoutsTest : public RollInvoiceTest {
protected:
    // Brings the order up to count lines in all, not count more lines. The fixture's order already
    // holds rows 1 to 3, so 40 adds 37 lines and a count of 3 or less adds none.
    void manyLines(int count)
    {
        for (int row = 4; row <= count; ++row)
            line(orderId, row, 102, lit(u"برنج"), 1, 1000, QString());
    }
};

TEST_F(PageLayoutsTest, A5InvoicesPrintTheStoredPayableAndPlainHeaderAmounts)
{
    for (const char *layout : {"RptFactorA5V", "RptFactorA5VS"}) {
        SCOPED_TRACE(layout);
        const report::Document d = run(QString::fromLatin1(layout));
        // The payable is 21,000 above the order amount of 12345678, so a layout that printed one
        // in the other's box would fail here.
        EXPECT_EQ(d.text(QStringLiteral("lblCol")), QStringLiteral("12366678"));
        EXPECT_EQ(d.text(QStringLiteral("lblSefaresh")), QStringLiteral("12345678"));
        // The first line's amount is twice its unit price below, which is what tells the two
        // columns apart; the other two lines show equal figures in both.
        EXPECT_EQ(d.texts(QStringLiteral("txtCurCol")),
                  (QStringList{QStringLiteral("90,000"), QStringLiteral("1,250,000"), QStringLiteral("0")}));
        EXPECT_EQ(d.texts(QStringLiteral("txtCurVahed")),
                  (QStringList{QStringLiteral("45,000"), QStringLiteral("1,250,000"), QStringLiteral("0")}));
        // The telephone is wrapped as a left-to-right run because it stands inside right-to-left
        // text, where bare digits and blanks could be reordered.
        EXPECT_EQ(d.text(QStringLiteral("lblAddress1")), lit(u"كوچه دوم") + (QStringLiteral(" - ") + report::ltrRun(QStringLiteral("0912"))));
    }
    // The full layout's other charges and the plain one's delivery charge.
    EXPECT_EQ(run(QStringLiteral("RptFactorA5V")).text(QStringLiteral("lblHamle")), QStringLiteral("3000"));
    // The same control name carries a different charge in each layout, 3000 in the full one and
    // 5000 in the plain one, so the name alone does not say which amount to expect.
    EXPECT_EQ(run(QStringLiteral("RptFactorA5VS")).text(QStringLiteral("lblHamle")), QStringLiteral("5000"));
}

TEST_F(PageLayoutsTest, A5CopyCaptionIsTheRoutesDescription)
{
    app::settings::PrintContext c = context();
    c.description = lit(u"نسخه مشتري");
    report::Document d = run(QStringLiteral("RptFactorA5V"), c);
    EXPECT_EQ(d.text(QStringLiteral("Nosakh1")), lit(u"نسخه مشتري"));
    EXPECT_FALSE(d.printed(QStringLiteral("Nosakh2")));
    // An empty description has to leave the caption empty; no default text or earlier caption may
    // take its place.
    c.description.clear();
    EXPECT_EQ(run(QStringLiteral("RptFactorA5V"), c).text(QStringLiteral("Nosakh1")), QString());
}

TEST_F(PageLayoutsTest, A5PagingRepeatsWhatEachLayoutRepeats)
{
    manyLines(40);
    report::Document full = run(QStringLiteral("RptFactorA5V"));
    // On a single page, "first page only" and "every page" give the same count, so the checks
    // below mean something only once the order spills over.
    ASSERT_GT(full.pageCount(), 1);
    EXPECT_EQ(full.items(QStringLiteral("lblNumFact")).size(), 1);              // header on the first page only
    EXPECT_EQ(full.items(QStringLiteral("Label2")).size(), full.pageCount());   // headings on every page
    // Pages are counted from 0, so the last one is pageCount() - 1.
    EXPECT_EQ(full.item(QStringLiteral("lblCol"))->page, full.pageCount() - 1); // totals after the last line
    EXPECT_EQ(full.texts(QStringLiteral("txtCurCol")).size(), 40);

    report::Document plain = run(QStringLiteral("RptFactorA5VS"));
    ASSERT_GT(plain.pageCount(), 1);
    EXPECT_EQ(plain.items(QStringLiteral("lblNumFact")).size(), plain.pageCount()); // header on every page
}

TEST_F(PageLayoutsTest, A5FullLayoutPrintsTheBalanceLineAndMessages)
{
    report::Document d = run(QStringLiteral("RptFactorA5V"));
    EXPECT_EQ(d.text(QStringLiteral("lblSh01")), lit(u"خوش آمديد"));
    EXPECT_EQ(d.text(QStringLiteral("lblKarbar")), session.userName);
    EXPECT_EQ(run(QStringLiteral("RptFactorA5VS")).text(QStringLiteral("lblKarbar")), session.cashBox);
    // The switch is stored, so it holds for both runs that follow. In the full layout the balance
    // line then prints and the first message does not; the plain layout shows no balance line even
    // with the switch on.
    setSwitch("chkAccTaraf", true);
    d = run(QStringLiteral("RptFactorA5V"));
    EXPECT_FALSE(d.printed(QStringLiteral("lblSh01")));
    EXPECT_EQ(d.text(QStringLiteral("lblMCur")), QStringLiteral("12,246,678"));
    EXPECT_EQ(d.text(QStringLiteral("lblM2")), kBalanceOwes);
    EXPECT_FALSE(run(QStringLiteral("RptFactorA5VS")).printed(QStringLiteral("lblM1")));
}

TEST_F(PageLayoutsTest, A5OrderNotFoundIsReportedAndNothingPrints)
{
    app::settings::PrintContext c = context();
    // The job travels inside the context as a map, so it is unpacked, changed and packed again;
    // changing the job alone would leave the context pointing at the old order.
    InvoiceJob job = InvoiceJob::from(c);
    job.orderId = 999;
    c.job = job.toMap();
    for (const char *layout : {"RptFactorA5V", "RptFactorA5VS"})
        EXPECT_THROW(run(QString::fromLatin1(layout), c), InvoiceNotFound) << layout;
}

TEST_F(PageLayoutsTest, TheA5RouteNameFollowsTheUsersSecondLayoutSetting)
{
    // The printers and the recorder are set up before the walk and live until the test ends, so
    // that the route finds a printer named Office and the documents can be read afterwards.
    print::FakePrinters printers({QStringLiteral("Office")}, dataDir.path());
    report::PrintRecorder recorder;
    app::settings::PrintRoute r;
    // This is a route name, not a layout class. Which layout it leads to is settled during the
    // walk from the user's chkSetFactor: 0 gives the full layout, 1 the plain one.
    r.layoutName = QStringLiteral("A5");
    r.printerName = QStringLiteral("Office");
    r.copies = 1;
    r.userCode = session.userCode;
    r.workGroup = lit(u"سالن");
    tarvelo::app::settings::testing::storeRoute(mainDb(), r);
    app::settings::PrintWalkRequest request;
    request.userCode = session.userCode;
    request.workGroup = lit(u"سالن");
    request.layouts = app::settings::layoutsFor(app::settings::PrintScreen::OrderForms);
    InvoiceJob job;
    job.orderId = orderId;
    request.job = job.toMap();
    app::settings::ReportLayoutPrinter output;
    for (int second : {0, 1}) {
        // Clears the row of the previous pass, so that the user has just one settings row and the
        // walk cannot pick up the old choice.
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblSefareshSet"));
        mainDb().insert(QStringLiteral("Res_tblSefareshSet"), {{QStringLiteral("R_Code"), session.userCode},
                                                               {QStringLiteral("SetPriviewFactor"), 0},
                                                               {QStringLiteral("chkSetFactor"), second}});
        app::settings::PrintWalk::run(mainDb(), request, output);
    }
    ASSERT_EQ(recorder.printed.size(), 2);
    // Nosakh1 tells the two documents apart: the full layout prints this copy caption and the
    // plain one does not. The order of the entries follows the loop, 0 before 1.
    EXPECT_TRUE(recorder.printed[0].document.printed(QStringLiteral("Nosakh1")));  // the full layout
    EXPECT_FALSE(recorder.printed[1].document.printed(QStringLiteral("Nosakh1"))); // the plain one
}

} // namespace

namespace {

// One row of the paging table: the control names differ between layouts, so each row says where to
// look for the same facts.
struct PageCase {
    const char *layout;
    const char *payable; // control that shows the stored payable
    const char *orderAmount;
    const char *header;  // a header control
    // True expects one header per page, false a single header in the whole document.
    bool headerOnEveryPage;
};

// The two-column layout is read through controls ending in 1, which belong to one of its halves;
// the other half repeats the amounts under other names. A6 shows the order amount in lblTotal
// rather than lblSefaresh.
const PageCase kPages[] = {
    {"RptFactorA5V", "lblCol", "lblSefaresh", "lblNumFact", false},
    {"RptFactorA5VS", "lblCol", "lblSefaresh", "lblNumFact", true},
    {"RptFactorA5V1", "lblCol", "lblSefaresh", "lblNumFact", false},
    {"RptFactorA6", "lblCol", "lblTotal", "lblNumFact", true},
    {"RptFactorA5H", "lblCol1", "lblSefaresh1", "lblNumFact1", false},
};

TEST_F(PageLayoutsTest, EveryPageLayoutPagesAsDesigned)
{
    manyLines(40);
    for (const PageCase &c : kPages) {
        SCOPED_TRACE(c.layout);
        const report::Document d = run(QString::fromLatin1(c.layout));
        EXPECT_EQ(d.text(QString::fromLatin1(c.payable)), QStringLiteral("12366678"));
        EXPECT_EQ(d.text(QString::fromLatin1(c.orderAmount)), QStringLiteral("12345678"));
        const QStringList amounts = d.texts(QStringLiteral("txtCurCol"));
        // Stops here if lines were lost, before the first three are compared. The added lines come
        // after the fixture's own, so those three keep their known amounts.
        ASSERT_EQ(amounts.size(), 40);
        EXPECT_EQ(amounts.mid(0, 3), (QStringList{QStringLiteral("90,000"), QStringLiteral("1,250,000"), QStringLiteral("0")}));
        ASSERT_GT(d.pageCount(), 1);
        EXPECT_EQ(d.items(QString::fromLatin1(c.header)).size(), c.headerOnEveryPage ? d.pageCount() : 1);
        // The payable must stand on the last page, after all 40 lines, even where the header
        // repeats on every page.
        EXPECT_EQ(d.item(QString::fromLatin1(c.payable))->page, d.pageCount() - 1);
        EXPECT_EQ(d.items(QStringLiteral("txtName")).size(), 40);
    }
}

TEST_F(PageLayoutsTest, OfficeA5PrintsTheStaffBoxes)
{
    report::Document d = run(QStringLiteral("RptFactorA5V1"));
    EXPECT_EQ(d.text(QStringLiteral("lblOnvan")), lit(u"دفتر مركزي"));
    EXPECT_EQ(d.text(QStringLiteral("lblMostakhdem")), QStringLiteral("E-42"));
    EXPECT_EQ(d.text(QStringLiteral("lblKarmandi")), QStringLiteral("S-9"));
    EXPECT_EQ(d.text(QStringLiteral("lblHamle")), QStringLiteral("5000"));
    // A null customer code gives empty staff boxes, not a stopped fill.
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET CodeMoshtari = NULL WHERE IdSefaresh = ?"), {orderId});
    // The document has to be composed again, since the one above was filled before the code was
    // cleared. The message checked below shows that the rest of the fill still ran.
    d = run(QStringLiteral("RptFactorA5V1"));
    EXPECT_EQ(d.text(QStringLiteral("lblOnvan")), QString());
    EXPECT_EQ(d.text(QStringLiteral("lblSh02")), lit(u"سپاس"));
}

TEST_F(PageLayoutsTest, TwoColumnA5PrintsEachLineInBothHalves)
{
    app::settings::PrintContext c = context();
    c.leftMargin = 300; // inside the printable area: the design stays where the route puts it
    const report::Document d = run(QStringLiteral("RptFactorA5H"), c);
    EXPECT_EQ(d.texts(QStringLiteral("txtName")), d.texts(QStringLiteral("Field2")));
    // Equal texts alone would not show that the halves line up, so each of the three lines must
    // also start at the same height on both sides.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(d.item(QStringLiteral("txtName"), i)->rect.top(), d.item(QStringLiteral("Field2"), i)->rect.top());
    EXPECT_EQ(d.text(QStringLiteral("lblName")), session.restaurantName);
    EXPECT_EQ(d.text(QStringLiteral("lblName1")), session.restaurantName);
    EXPECT_EQ(d.text(QStringLiteral("lblAddress1")), lit(u"كوچه دوم") + (QStringLiteral(" - ") + report::ltrRun(QStringLiteral("0912"))));
    EXPECT_EQ(d.text(QStringLiteral("lblAddress11")), lit(u"كوچه دوم"));
    EXPECT_EQ(d.text(QStringLiteral("lblTotal")), QStringLiteral("12345678")); // the order amount again
    EXPECT_EQ(d.text(QStringLiteral("lblKarbar")), session.userName);
    // Sizes are in twips, 1440 to the inch: the 210 mm long side of A5 comes to about 11906.
    EXPECT_EQ(d.pages.first().size.width(), 11906); // A5 across its long side
    // With the margin of 300 the right edge lands at 11355, so the whole design has shifted by the
    // margin and kept its width.
    EXPECT_EQ(d.item(QStringLiteral("txtCode"))->rect.right(), 300 + 11055); // the route's left margin
}

TEST_F(PageLayoutsTest, TwoColumnA5TakesOneSheetForAShortOrderWithEveryPartOnBothHalves)
{
    // Adds rows 4 and 5 to the fixture's three, few enough to stay on one sheet.
    manyLines(5);
    const report::Document d = run(QStringLiteral("RptFactorA5H"));
    EXPECT_EQ(d.pageCount(), 1);
    EXPECT_EQ(d.texts(QStringLiteral("txtName")).size(), 5);
    EXPECT_EQ(d.text(QStringLiteral("lblMaliyat")), QStringLiteral("9000"));
    EXPECT_EQ(d.text(QStringLiteral("lblMaliyat1")), QStringLiteral("9000"));
}

TEST_F(PageLayoutsTest, A6PrintsThePersonsAndTakesTheRouteMargins)
{
    app::settings::PrintContext c = context();
    c.leftMargin = 400;
    c.topMargin = 300;
    const report::Document d = run(QStringLiteral("RptFactorA6"), c);
    EXPECT_EQ(d.text(QStringLiteral("lblNafar")), QStringLiteral("3"));
    EXPECT_FALSE(d.printed(QStringLiteral("lblMize")));
    EXPECT_EQ(d.item(QStringLiteral("lblName"))->rect.top(), 300);
    EXPECT_NE(d.item(QStringLiteral("imgArm")), nullptr); // the data folder's logo
    {
        // Without a logo file the place stays empty.
        QFile::rename(dataDir.filePath(QStringLiteral("logo.bmp")), dataDir.filePath(QStringLiteral("logo.old")));
        // Composes a new document while the file is away; d was composed earlier and still holds
        // its picture. The file is renamed back afterwards so that later runs find it again.
        EXPECT_EQ(run(QStringLiteral("RptFactorA6"), c).item(QStringLiteral("imgArm")), nullptr);
        QFile::rename(dataDir.filePath(QStringLiteral("logo.old")), dataDir.filePath(QStringLiteral("logo.bmp")));
    }
    // The control sits 71 twips into the design, so a left margin of 400 puts it at 471.
    EXPECT_EQ(d.item(QStringLiteral("Label35"))->rect.left(), 400 + 71);
    // A margin that would put ink where the printer cannot print moves the design back inside.
    c.leftMargin = 0;
    // With both margins at 0 the design would start at the very edge of the sheet: lblName at 0
    // from the top and Label35 at 71 from the left.
    c.topMargin = 0;
    const report::Document corner = run(QStringLiteral("RptFactorA6"), c);
    EXPECT_GE(corner.item(QStringLiteral("Label35"))->rect.left(), print::kSheetMarginTwips);
    EXPECT_GE(corner.item(QStringLiteral("lblName"))->rect.top(), print::kSheetMarginTwips);
    // Reads the whole sheet for ink outside the printable area, since the two controls above vouch
    // only for the left and top edges. Other findings are filtered out here.
    EXPECT_TRUE(report::readPaper(corner).filter(QStringLiteral("printable area")).isEmpty());
}

} // namespace

namespace {

// Extends the page tests with the two things the sales layouts depend on: the stored amounts and
// the screen the print was asked from.
class SalesA5Test : public PageLayoutsTest {
protected:
    // Stores the payable as total less discount, so 150000 and 10000 give 140000. It also sets the
    // order taker's name, which source 1 prints in lblKarbar. Call it before run(), which reads
    // the stored order.
    void amounts(double total, double discount, double unpaid)
    {
        mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET CurSefaresh = ?, CurTakhfif = ?, CurTotal = ?, "
                                     "CurBaghi = ?, SefareshGirandeh = ? WHERE IdSefaresh = ?"),
                      {total, discount, total - discount, unpaid, lit(u"حسن"), orderId});
    }
    // A copy of the fixture's context whose job names the print source. The tests use 1 and 2; 2
    // is the simple form.
    app::settings::PrintContext from(int source) const
    {
        app::settings::PrintContext c = context();
        InvoiceJob job = InvoiceJob::from(c);
        job.printSource = source;
        c.job = job.toMap();
        return c;
    }
};

TEST_F(SalesA5Test, PayableAndItsWordsAreTheStoredTotalFromEitherSource)
{
    // Gives the customer a first name, so that the name printed for source 1, first and last name
    // joined, differs from the one printed for source 2.
    mainDb().exec(QStringLiteral("UPDATE Res_tblMoshtari SET FirstName = ?"), {lit(u"رضا")});
    for (int source : {1, 2}) {
        for (const char *layout : {"RptFactorA5VF", "RptFactorA5VFS"}) {
            SCOPED_TRACE(std::string(layout) + " source " + std::to_string(source));
            amounts(150000, 10000, 0);
            report::Document d = run(QString::fromLatin1(layout), from(source));
            EXPECT_EQ(d.text(QStringLiteral("lblCol")), QStringLiteral("140,000"));
            EXPECT_EQ(d.text(QStringLiteral("lblTotal")), QStringLiteral("150000"));
            // The words must follow the payable of 140000, not the order amount of 150000 printed
            // in lblTotal.
            EXPECT_EQ(d.text(QStringLiteral("lblStrCur")), text::amountInWordsWithRial(140000));
            EXPECT_TRUE(d.text(QStringLiteral("lblStrCur")).endsWith(QStringLiteral(" ريال")));
            EXPECT_EQ(d.text(QStringLiteral("lblTypeKharid")), QStringLiteral("نقدي"));
            EXPECT_EQ(d.texts(QStringLiteral("txtCurCol")).size(), 3);
            EXPECT_EQ(d.text(QStringLiteral("lblMoshtari")), source == 1 ? lit(u"رضا") + QLatin1Char(' ') + lit(u"اداره") : lit(u"علي"));
            EXPECT_EQ(d.text(QStringLiteral("lblKarbar")), source == 1 ? lit(u"حسن") : session.userName);
            // Only the unpaid amount changes from the first run: 0 reads as a cash sale, 25000 as
            // a non-cash one.
            amounts(150000, 10000, 25000);
            EXPECT_EQ(run(QString::fromLatin1(layout), from(source)).text(QStringLiteral("lblTypeKharid")),
                      QStringLiteral("غيرنقدي"));
            amounts(0, 0, 0); // a zero payable leaves the words empty, no box
            d = run(QString::fromLatin1(layout), from(source));
            EXPECT_EQ(d.text(QStringLiteral("lblStrCur")), QString());
        }
    }
    // Looks back over all twelve runs, two sources by two layouts by three sets of amounts: none
    // may have raised a message, the zero payable included.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(SalesA5Test, LetterheadGapsComeFromTheUsersOrderSettings)
{
    // The gaps are in centimetres, about 567 twips each: 4 gives 2268 and 2 gives 1134.
    mainDb().insert(QStringLiteral("Res_tblSefareshSet"), {{QStringLiteral("R_Code"), session.userCode},
                                                           {QStringLiteral("txtSetTop"), 4},
                                                           {QStringLiteral("txtSetBottom"), 2}});
    report::Document d = run(QStringLiteral("RptFactorA5VFS"), from(1));
    ASSERT_EQ(d.bandsOf(QStringLiteral("ReportHeader")).size(), 1);
    // The top gap replaces the designed header height of 480, whereas the bottom gap is added to
    // the footer, which comes to 3345 + 2125 + 1134 = 6604.
    EXPECT_EQ(d.bandsOf(QStringLiteral("ReportHeader"))[0]->height, 2268);
    // The designed footer, a row for each of the order's five charges, and the gap.
    EXPECT_EQ(d.bandsOf(QStringLiteral("ReportFooter"))[0]->height, 3345 + 5 * 425 + 1134);
    EXPECT_EQ(d.text(QStringLiteral("lblDesc")), QStringLiteral("توضيحات - ") + lit(u"تند"));
    // From the simple form the designed heights stay.
    d = run(QStringLiteral("RptFactorA5VFS"), from(2));
    // The settings row is still stored, so the designed height shows that the print source decides
    // whether the gaps apply.
    EXPECT_EQ(d.bandsOf(QStringLiteral("ReportHeader"))[0]->height, 480);
    EXPECT_EQ(d.text(QStringLiteral("lblSh02")), lit(u"سپاس"));
}

TEST_F(SalesA5Test, TheSalesRouteNameReachesTheClassicAndSimpleScreens)
{
    print::FakePrinters printers({QStringLiteral("Office")}, dataDir.path());
    report::PrintRecorder recorder;
    app::settings::PrintRoute r;
    r.layoutName = QStringLiteral("فاكتور فروش A5");
    r.printerName = QStringLiteral("Office");
    r.userCode = session.userCode;
    r.workGroup = lit(u"سالن");
    tarvelo::app::settings::testing::storeRoute(mainDb(), r);
    app::settings::PrintWalkRequest request;
    request.userCode = session.userCode;
    request.workGroup = lit(u"سالن");
    // The job keeps source 1 for every screen, so only the layout list taken from the screen
    // changes between walks.
    request.job = from(1).job;
    app::settings::ReportLayoutPrinter output;
    for (auto screen : {app::settings::PrintScreen::Classic, app::settings::PrintScreen::Simple,
                        app::settings::PrintScreen::OrderForms}) {
        // The screen's list decides whether the route name is known at all. Of the six walks, the
        // two for the order forms find no layout for it and record nothing.
        request.layouts = app::settings::layoutsFor(screen);
        for (int second : {0, 1}) {
            mainDb().exec(QStringLiteral("DELETE FROM Res_tblSefareshSet"));
            mainDb().insert(QStringLiteral("Res_tblSefareshSet"), {{QStringLiteral("R_Code"), session.userCode},
                                                                   {QStringLiteral("chkSetFactor"), second}});
            app::settings::PrintWalk::run(mainDb(), request, output);
        }
    }
    // Plain paper then letterhead paper, on each of the two screens; the main order form prints none.
    ASSERT_EQ(recorder.printed.size(), 4);
    // The restaurant's name tells the papers apart: the plain-paper layout prints it, while the
    // letterhead one leaves it out. Entries alternate because each screen walks setting 0 and then
    // 1.
    EXPECT_TRUE(recorder.printed[0].document.printed(QStringLiteral("lblName")));
    EXPECT_FALSE(recorder.printed[1].document.printed(QStringLiteral("lblName")));
    EXPECT_TRUE(recorder.printed[2].document.printed(QStringLiteral("lblName")));
    EXPECT_FALSE(recorder.printed[3].document.printed(QStringLiteral("lblName")));
}

} // namespace
