/*
 * Runs the print walk with ReportLayoutPrinter, which looks up a builder for the layout name in
 * LayoutRegistry and sends the built report to a printer, a viewer or a PDF file. FakePrinters
 * sets which printers exist, while PrintRecorder and RecordingViewer catch the output. None of
 * them is passed to the walk: they work by being alive, so a test creates them before running it.
 */
#include "app/settings/ReportLayoutPrinter.h"
#include "app/settings/SettingsTexts.h"
#include "common/core/AppError.h"
#include "common/print/Printers.h"
#include "common/report/Output.h"
#include "common/core/DataFolder.h"
#include "common/testing/NamedRows.h"
#include "common/testing/TestDatabase.h"

#include <QDir>
#include "SettingsTestSupport.h"

using namespace tarvelo;
using namespace tarvelo::app::settings;

namespace {

class ReportLayoutPrinterTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        app::settings::testing::setOrderSettings(mainDb(), session.userCode, false, false);
        // A roll layout that prints the route's description and work group.
        LayoutRegistry::add(QStringLiteral("RptFactorHot"), [](const PrintContext &c) {
            // Builds a new report on each call, so one copy cannot leave data in the next.
            auto r = std::make_unique<report::Report>();
            r->setRoll(4000);
            r->setPrinterName(c.printerName);
            r->setLeftMargin(c.leftMargin);
            // Joins two context values in one label, so a single text shows that both reached the
            // report.
            r->reportHeader(300).label(QStringLiteral("lblDesc"), {0, 4000, 0, 300}, c.description + QLatin1Char('/') + c.workGroupName);
            return r;
        });
    }
    qint64 route(const QString &layout, const QString &printer, int copies)
    {
        PrintRoute r;
        r.layoutName = layout;
        r.printerName = printer;
        r.copies = copies;
        r.userCode = session.userCode;
        r.workGroup = QStringLiteral("سالن");
        r.description = QStringLiteral("صندوق");
        fixture::ensureRows(mainDb(), QStringLiteral("Res_GroupWork"), QStringLiteral("GroupName"), {r.workGroup});
        return PrintRoutes::insert(mainDb(), r);
    }
    PrintWalkRequest request() const
    {
        PrintWalkRequest q;
        q.userCode = session.userCode;
        q.workGroup = QStringLiteral("سالن");
        q.layouts = layoutsFor(PrintScreen::OrderForms);
        return q;
    }
};

TEST_F(ReportLayoutPrinterTest, EachCopyIsAFreshFillOnTheRoutesPrinter)
{
    // The route uses the second printer of the list, so falling back to the first one would be
    // noticed.
    print::FakePrinters printers({QStringLiteral("Cashier"), QStringLiteral("Kitchen")}, dataDir.path());
    report::PrintRecorder recorder;
    route(texts::kLayout09, QStringLiteral("Kitchen"), 2);
    ReportLayoutPrinter output;
    PrintWalk::run(mainDb(), request(), output);
    ASSERT_EQ(recorder.printed.size(), 2);
    EXPECT_EQ(recorder.printed[0].printer, QStringLiteral("Kitchen"));
    // Looks at the second copy: a single text means it was filled once, not on top of the first.
    EXPECT_EQ(recorder.printed[1].document.texts(QStringLiteral("lblDesc")), QStringList{QStringLiteral("صندوق/سالن")});
}

TEST_F(ReportLayoutPrinterTest, PreviewOnceAndMissingLayoutsFail)
{
    app::settings::testing::setOrderSettings(mainDb(), session.userCode, true, false);
    report::RecordingViewer viewer;
    route(texts::kLayout09, QStringLiteral("Kitchen"), 3);
    ReportLayoutPrinter output;
    PrintWalk::run(mainDb(), request(), output);
    EXPECT_EQ(viewer.shown.size(), 1);

    // The screen honours this name, so the walk goes on to the registry, and the missing builder
    // raises an error instead of passing the route over.
    route(texts::kLayout08, QStringLiteral("Kitchen"), 1); // RptFactorHot6, registered by no area here
    EXPECT_THROW(PrintWalk::run(mainDb(), request(), output), AppError);
}

TEST_F(ReportLayoutPrinterTest, ARouteWhosePrinterIsGoneIsNamedAndTheOthersStillPrint)
{
    // With Kitchen as the sole printer, the route to "PDF" has no target. It is collected in
    // printerMissing and named by its description, and the walk continues.
    print::FakePrinters printers({QStringLiteral("Kitchen")}, dataDir.path());
    report::PrintRecorder recorder;
    route(texts::kLayout09, QStringLiteral("PDF"), 1); // the cashier's printer, since removed
    route(texts::kLayout09, QStringLiteral("Kitchen"), 1);
    ReportLayoutPrinter output;
    const PrintWalkResult result = PrintWalk::runAndReport(mainDb(), request(), output);
    ASSERT_EQ(recorder.printed.size(), 1);
    EXPECT_EQ(recorder.printed[0].printer, QStringLiteral("Kitchen"));
    EXPECT_EQ(result.printerMissing.size(), 1);
    EXPECT_EQ(messages.texts(), QStringList{texts::kMsgRoutePrinterMissing + QStringLiteral("صندوق")});
}

TEST_F(ReportLayoutPrinterTest, WithoutAnyPrinterRoutesMayPreviewOrWriteAPdfFile)
{
    print::FakePrinters none({}, dataDir.path());
    report::RecordingViewer viewer;
    // These two destinations stand in the printer field but are no installed printers, so an empty
    // printer list does not make them missing.
    route(texts::kLayout09, print::previewDestination(), 1);
    route(texts::kLayout09, print::pdfDestination(), 2);
    ReportLayoutPrinter output;
    const PrintWalkResult result = PrintWalk::run(mainDb(), request(), output);
    EXPECT_EQ(result.printed.size(), 2);
    EXPECT_TRUE(result.printerMissing.isEmpty());
    // The preview setting is off here, so this one preview comes from the route's destination.
    EXPECT_EQ(viewer.shown.size(), 1);
    const QDir pdf(DataFolder::file(QStringLiteral("pdf")));
    EXPECT_EQ(pdf.entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 2); // one file per copy
}

} // namespace
