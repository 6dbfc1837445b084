#include "common/core/AppError.h"
#include "common/print/Printers.h"
#include "common/report/Engine.h"
#include "common/report/FileDialogs.h"
#include "common/report/Output.h"
#include "common/report/PreviewWindow.h"
#include "common/report/samples/SampleReports.h"
#include "common/ui/Messages.h"
#include "common/archive/Zip.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPdfDocument>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>


using namespace tarvelo;
using namespace tarvelo::report;
using namespace tarvelo::report::samples;

namespace {

// Reads one part of a written workbook.
QByteArray zipEntry(const QString &file, const char *entry) { return archive::zipEntry(file, QString::fromLatin1(entry)); }

// Builds a ticket whose length follows the line count; zero gives a ticket with no lines. The
// restaurant name matters, since tests look for it in the PDF text and in the lblName control.
RollTicket::Ticket ticket(int lines)
{
    RollTicket::Ticket t;
    t.restaurant = QStringLiteral("رستوران نمونه");
    t.number = QStringLiteral("77");
    for (int i = 0; i < lines; ++i)
        t.lines << RollTicket::Line{QStringLiteral("قورمه سبزی"), 1, 120000};
    return t;
}

// A layout that numbers its fills, to tell fresh copies apart.
class CountingTicket : public Report {
public:
    // Shared by all instances because each copy is a new object. It keeps counting across tests in
    // the same process, so a test that checks exact numbers resets it first.
    static inline int fills = 0;
    CountingTicket()
    {
        setRoll(2409);
        reportHeader(300).label(QStringLiteral("lblFill"), {0, 2409, 0, 300});
    }
    // Increments before printing, so the first fill after a reset shows 1. The Cancelled
    // subclasses replace this method and therefore leave the counter alone.
    void dataInitialize() override { control(QStringLiteral("lblFill")).text = QString::number(++fills); }
};

// GoogleTest builds a new fixture for each test, so each gets its own empty folder, removed when
// the fixture is destroyed.
class ReportOutput : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Only joins the name to the folder and creates nothing, which is why paths below "missing"
    // make a write fail.
    QString path(const QString &name) const { return dir.filePath(name); }
};

TEST_F(ReportOutput, PdfHasOnePageForARollAndAsManyPagesAsLaidOut)
{
    // The temporary report is destroyed at the end of this statement, so the Document must stand
    // on its own afterwards.
    const Document roll = run(*std::make_unique<RollTicket>(ticket(30)));
    writePdf(roll, path("roll.pdf"));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path("roll.pdf")), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 1);
    const QSizeF points = pdf.pagePointSize(0);
    // Layout sizes are in twips, 20 to a point, while the PDF reports points.
    EXPECT_NEAR(points.width(), tarvelo::print::kRoll80Twips / 20.0, 0.5); // an 8 cm roll
    EXPECT_NEAR(points.height(), roll.pages[0].size.height() / 20.0, 0.5);
    // The Persian title is in the PDF as text a reader can search.
    EXPECT_TRUE(pdf.getAllText(0).text().contains(QStringLiteral("نمونه")));

    SalesByCategory list(salesRows(400), QStringLiteral("فروش"));
    const Document pages = run(list);
    writePdf(pages, path("list.pdf"));
    QPdfDocument listPdf;
    ASSERT_EQ(listPdf.load(path("list.pdf")), QPdfDocument::Error::None);
    EXPECT_EQ(listPdf.pageCount(), pages.pageCount());
    // A4 is 210 mm wide, or 210 / 25.4 * 72 = 595.3 points.
    EXPECT_NEAR(listPdf.pagePointSize(0).width(), 595.3, 1.0);

    EXPECT_THROW(writePdf(pages, path("missing/folder/list.pdf")), AppError);
}

TEST_F(ReportOutput, EachCopyIsAFreshFillOnTheNamedPrinter)
{
    // The first name listed acts as the default printer, which the empty-name case below relies
    // on.
    print::FakePrinters printers({QStringLiteral("Kitchen"), QStringLiteral("Cashier")}, path("jobs"));
    PrintRecorder recorder;
    CountingTicket::fills = 0;
    // The factory runs once per copy. Printing one report object three times would show the same
    // fill number on each and fail the check for 1, 2, 3.
    const int copies = printCopies([] { return std::make_unique<CountingTicket>(); }, QStringLiteral("Cashier"), 3);
    EXPECT_EQ(copies, 3);
    ASSERT_EQ(printers.jobs().size(), 3);
    for (const auto &job : printers.jobs()) {
        EXPECT_EQ(job.printer, QStringLiteral("Cashier"));
        EXPECT_TRUE(QFile::exists(job.file));
        EXPECT_EQ(job.pages, 1);
    }
    ASSERT_EQ(recorder.printed.size(), 3);
    QStringList fills;
    for (const auto &printed : recorder.printed)
        fills << printed.document.text(QStringLiteral("lblFill"));
    EXPECT_EQ(fills, (QStringList{"1", "2", "3"}));

    // Unknown printer: an error for the caller's handler, nothing printed.
    printers.clear();
    EXPECT_THROW(printCopies([] { return std::make_unique<CountingTicket>(); }, QStringLiteral("Bar"), 1), AppError);
    EXPECT_TRUE(printers.jobs().isEmpty());

    // An empty name prints on the default printer; a cancelled layout prints nothing.
    printCopies([] { return std::make_unique<CountingTicket>(); }, QString(), 1);
    ASSERT_EQ(printers.jobs().size(), 1);
    EXPECT_EQ(printers.jobs()[0].printer, QStringLiteral("Kitchen"));
    struct Cancelled : CountingTicket {
        void dataInitialize() override { cancel(); }
    };
    // The result counts copies actually printed: two are asked for, none is made, and the job list
    // still holds just the earlier default print.
    EXPECT_EQ(printCopies([] { return std::make_unique<Cancelled>(); }, QStringLiteral("Kitchen"), 2), 0);
    EXPECT_EQ(printers.jobs().size(), 1);
}

TEST_F(ReportOutput, SpreadsheetHoldsTextsAndNumbersRightToLeft)
{
    SalesByCategory list(salesRows(60, 3), QStringLiteral("فروش"));
    const Document document = run(list);
    const QString file = path("list.xlsx");
    exportXlsx(openWrite(OpenWrite::ReportExport), document, file, QStringLiteral("فروش"));
    const QByteArray sheet = zipEntry(file, "xl/worksheets/sheet1.xml");
    const QString strings = QString::fromUtf8(zipEntry(file, "xl/sharedStrings.xml"));
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_TRUE(sheet.contains("rightToLeft=\"1\""));
    EXPECT_TRUE(strings.contains(QStringLiteral("گروه 1")));
    EXPECT_TRUE(strings.contains(QStringLiteral("نام کالا")));
    // Amounts are numbers in the sheet, not formatted texts.
    EXPECT_TRUE(sheet.contains("<v>15000</v>"));
    EXPECT_FALSE(strings.contains(QStringLiteral("15,000")));
    // The page header is written once although the report has it on every page.
    EXPECT_EQ(strings.count(QStringLiteral("نام کالا")), 1);
}

TEST_F(ReportOutput, AmountsPrintedAsTextGoToTheSheetAsGroupedNumbers)
{
    // A balance column and a total line filled as text, as a ledger fills them.
    class Ledger : public Report {
    public:
        Ledger()
        {
            setPage(QPageSize::A4);
            // The column is bound by name to "Balance", so the name given to MemorySource must
            // match it.
            detail(354).field(QStringLiteral("txtBaghi"), QStringLiteral("Balance"), {0, 3000, 0, 354});
            reportFooter(354).label(QStringLiteral("SumTotalMandeh"), {0, 3000, 0, 354});
        }
        void dataInitialize() override
        {
            // All three values are strings, so the export can tell amounts from codes only by
            // their text: the first two carry separators, the last does not.
            setData(std::make_shared<MemorySource>(
                QStringList{QStringLiteral("Balance")},
                QVector<QVariantList>{{QStringLiteral("247,033,567")}, {QStringLiteral("-1,500")}, {QStringLiteral("1101")}}));
            control(QStringLiteral("SumTotalMandeh")).text = QStringLiteral("270,100,000");
        }
    } ledger;
    const QString file = path("ledger.xlsx");
    exportXlsx(openWrite(OpenWrite::ReportExport), run(ledger), file);
    const QByteArray sheet = zipEntry(file, "xl/worksheets/sheet1.xml");
    const QString strings = QString::fromUtf8(zipEntry(file, "xl/sharedStrings.xml"));
    // A text cell also uses a v element, holding its index into the shared strings. These values
    // are far beyond the few strings in this sheet, so a match means a real number.
    for (const char *number : {"<v>247033567</v>", "<v>-1500</v>", "<v>270100000</v>"})
        EXPECT_TRUE(sheet.contains(number)) << number;
    EXPECT_FALSE(strings.contains(QStringLiteral("247,033,567")));
    EXPECT_FALSE(strings.contains(QStringLiteral("270,100,000")));
    // The separators come from the cells' number format.
    const QByteArray styles = zipEntry(file, "xl/styles.xml");
    // Id 3 is the built-in spreadsheet format for #,##0, so a writer may refer to it without
    // spelling out the code; either form is accepted.
    EXPECT_TRUE(styles.contains("formatCode=\"#,##0\"") || styles.contains("numFmtId=\"3\"")) << styles.toStdString();
    // Digits printed without grouping (a code) stay as printed.
    EXPECT_TRUE(strings.contains(QStringLiteral("1101")));
}

TEST_F(ReportOutput, PreviewGoesToTheViewerUnlessCancelled)
{
    RecordingViewer viewer;
    RollTicket roll(ticket(2));
    bool clicked = false;
    // Each button is given as control name, caption and handler. The handler captures a local by
    // reference, so it may run only while this test is active.
    EXPECT_TRUE(preview(roll, {{QStringLiteral("cmdSms"), QStringLiteral("پیامک"), [&] { clicked = true; }}}));
    ASSERT_EQ(viewer.shown.size(), 1);
    EXPECT_EQ(viewer.shown[0].text(QStringLiteral("lblName")), QStringLiteral("رستوران نمونه"));
    ASSERT_EQ(viewer.buttons[0].size(), 1);
    // Calls the recorded handler directly, as there is no real button to click.
    viewer.buttons[0][0].onClick();
    EXPECT_TRUE(clicked);

    struct Cancelled : CountingTicket {
        void dataInitialize() override { cancel(); }
    } cancelled;
    EXPECT_FALSE(preview(cancelled));
    // Still one, from the first preview: the cancelled report never reached the viewer.
    EXPECT_EQ(viewer.shown.size(), 1);
}

TEST_F(ReportOutput, PreviewWindowTurnsPagesZoomsPrintsAndSaves)
{
    ui::ScriptedMessages messages;
    print::FakePrinters printers({QStringLiteral("A4 Printer")}, path("jobs"));
    ScriptedFileDialogs dialogs;
    SalesByCategory list(salesRows(300, 4), QStringLiteral("فروش"));
    Document document = run(list);
    // Read before the document is moved into the window, since the moved-from object must not be
    // relied on afterwards.
    const int pages = document.pageCount();
    // The key presses below go two pages forward from the first, which needs at least three pages.
    ASSERT_GT(pages, 2);
    PreviewWindow window(std::move(document));
    auto *label = window.findChild<QLabel *>(QStringLiteral("lblPage"));
    auto *next = window.findChild<QPushButton *>(QStringLiteral("cmdNext"));
    auto *previous = window.findChild<QPushButton *>(QStringLiteral("cmdPrevious"));
    auto *last = window.findChild<QPushButton *>(QStringLiteral("cmdLast"));
    auto *image = window.findChild<QLabel *>(QStringLiteral("imgPage"));
    // findChild returns null for an unknown name, so this stops the test before a null widget is
    // used.
    ASSERT_TRUE(label && next && previous && last && image);
    EXPECT_EQ(label->text(), QStringLiteral("صفحه 1 از %1").arg(pages));
    EXPECT_FALSE(previous->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    // currentPage counts from zero while the label counts from one.
    EXPECT_EQ(window.currentPage(), 1);
    QTest::mouseClick(last, Qt::LeftButton);
    EXPECT_EQ(window.currentPage(), pages - 1);
    EXPECT_FALSE(next->isEnabled());
    // One arg call fills both %1 markers, so the last page reads as page N of N.
    EXPECT_EQ(label->text(), QStringLiteral("صفحه %1 از %1").arg(pages));

    QTest::keyClick(&window, Qt::Key_Home);
    EXPECT_EQ(window.currentPage(), 0);
    // From page 0 the keys lead to 1, 2 and back to 1.
    QTest::keyClick(&window, Qt::Key_PageDown);
    QTest::keyClick(&window, Qt::Key_PageDown);
    QTest::keyClick(&window, Qt::Key_PageUp);
    EXPECT_EQ(window.currentPage(), 1);
    QTest::keyClick(&window, Qt::Key_End);
    EXPECT_EQ(window.currentPage(), pages - 1);

    const int width = image->pixmap().width();
    // The width doubles because the window opens at 100%; the tolerance of 2 pixels allows for
    // rounding. A reordered zoom list would need a new index here.
    window.findChild<QComboBox *>(QStringLiteral("cmbZoom"))->setCurrentIndex(5); // 200%
    EXPECT_NEAR(image->pixmap().width(), 2 * width, 2);
    // The page is not blank: something was drawn.
    const QImage page = window.renderPage(0, 0.5);
    EXPECT_NE(page.pixelColor(page.width() / 2, 30 * 96 * 0.5 / 1440 + 20), QColor());

    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    ASSERT_EQ(printers.jobs().size(), 1);
    // The last page is on screen at this point, yet the single job holds the whole document.
    EXPECT_EQ(printers.jobs()[0].pages, pages);

    // Answers are used up in order, one per save. Two are queued for three clicks, so the third
    // dialog has none and counts as cancelled, though it is still recorded as asked.
    dialogs.answerNext(path("saved")); // no suffix: a spreadsheet
    dialogs.answerNext(path("saved.pdf"));
    auto *save = window.findChild<QPushButton *>(QStringLiteral("cmdExport"));
    QTest::mouseClick(save, Qt::LeftButton);
    QTest::mouseClick(save, Qt::LeftButton);
    QTest::mouseClick(save, Qt::LeftButton); // cancelled: nothing written, no message
    EXPECT_TRUE(QFile::exists(path("saved.xlsx")));
    EXPECT_TRUE(QFile::exists(path("saved.pdf")));
    EXPECT_EQ(dialogs.asked.size(), 3);
    EXPECT_EQ(messages.count(), 0);

    // A failing save shows the error box and leaves the window open.
    dialogs.answerNext(path("missing/x.xlsx"));
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(messages.count(), 1);

    bool custom = false;
    // The returned button is the one placed in the window, so it can be used directly or found
    // later by its name.
    QPushButton *extra = window.addButton(QStringLiteral("cmdSendSms"), QStringLiteral("ارسال"), [&] { custom = true; });
    QTest::mouseClick(extra, Qt::LeftButton);
    EXPECT_TRUE(custom);
    EXPECT_EQ(window.findChild<QPushButton *>(QStringLiteral("cmdSendSms")), extra);
}

} // namespace

namespace {

TEST(ReportPreviewWithoutDisplay, DoesNotWaitForAUser)
{
    // No RecordingViewer installed: the window is laid out and closed at once.
    RollTicket roll(ticket(1));
    // True here means the report was laid out and not cancelled, not that anyone saw it. If
    // preview waited for input, the test run would hang at this call.
    EXPECT_TRUE(preview(roll));
}

} // namespace
