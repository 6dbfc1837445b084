/*
 * Tests which lines of a saved order reach which roll invoice or kitchen ticket, and on which
 * printer. Most tests build a print context, hand it to the fixture's run and compare the texts of
 * the document that comes back, or check that the run was cancelled. The last two go through the
 * real print paths instead, with fake printers and a recorder that keeps what was sent where. All
 * of them lean on the fixture's order of three dishes, and menu changes made inside a test stay in
 * force for its later runs.
 */
#include "RollInvoiceFixture.h"
#include "app/settings/tests/SettingsTestSupport.h"

#include "common/maintenance/remote/RemoteOrderExchange.h"
#include "common/print/Printers.h"
#include "common/report/Output.h"
#include "common/text/Literal.h"
#include "invoices/fill/RollTexts.h"

using namespace tarvelo;
using namespace tarvelo::invoices;
using namespace tarvelo::invoices::testing;
using app::settings::PrintContext;
using app::settings::PrintRoute;
using app::settings::PrintRoutes;

namespace {

class RollRoutesTest : public RollInvoiceTest {
protected:
    // Starts from the fixture's context and changes only the route and the job. An empty group
    // switches byPrintGroup off, so the route covers the whole order. The job is read out of the
    // context, given the correction data and written back as a map, since the context carries it
    // in that form.
    PrintContext groupRoute(const QString &group, bool correction = false, const QVector<QVariantMap> &lines = {})
    {
        PrintContext c = context();
        c.byPrintGroup = !group.isEmpty();
        c.printGroup = group;
        InvoiceJob job = InvoiceJob::from(c);
        job.correction = correction;
        job.correctionLines = lines;
        c.job = job.toMap();
        return c;
    }
    // One row of an order window's change buffer, keyed by column name. A removed dish is a row
    // with quantity 0 and a note saying so, not a row left out.
    static QVariantMap changed(qint64 order, qint64 code, const QString &name, double quantity, const QString &note)
    {
        return {{QStringLiteral("R_Sefaresh"), order},  {QStringLiteral("R_CodeGhaza"), code},
                {QStringLiteral("NameGhaza"), name},    {QStringLiteral("TedadSefaresh"), quantity},
                {QStringLiteral("DescSefareshSub"), note}};
    }
    // Stores a route for the session's user in the hall work group. A print walk has to ask for
    // that same user and work group to find it.
    qint64 route(const QString &layoutName, const QString &printer, int copies, const QString &group = {})
    {
        PrintRoute r;
        r.layoutName = layoutName;
        r.printerName = printer;
        r.copies = copies;
        r.userCode = session.userCode;
        r.workGroup = lit(u"سالن");
        r.byPrintGroup = !group.isEmpty();
        r.printGroup = group;
        return tarvelo::app::settings::testing::storeRoute(mainDb(), r);
    }
    // Routes are stored under a layout's listed name, while the tests know it by its report name,
    // so this looks one up from the other. An unlisted layout gives an empty string.
    QString nameOf(const QString &layout) const
    {
        for (const app::settings::LayoutName &n : app::settings::layoutNames())
            if (n.layout == layout)
                return n.name;
        return {};
    }
};

TEST_F(RollRoutesTest, GroupRoutesPrintTheirOwnLines)
{
    struct Case {
        const char *layout;
        const char16_t *group;
        QStringList names; // in line order
    };
    // The tickets print a dish's note after its name, joined by one space. The RptFactorHot case
    // below expects the bare name.
    const QString kebab = lit(u"كباب") + QLatin1Char(' ') + lit(u"بدون نمك");
    const Case cases[] = {
        {"RptFactorHotNoCurNB", u"آشپزخانه", {kebab, lit(u"برنج")}},
        {"RptFactorHotNoCurNB", u"بار", {lit(u"چاي")}},
        {"RptFactorHotNoCurNB", u"", {kebab, lit(u"برنج"), lit(u"چاي")}},
        {"RptFactorHotNoCurS", u"بار", {lit(u"چاي")}},
        {"RptFactorHotNoCur", u"آشپزخانه", {kebab, lit(u"برنج")}},
        {"RptFactorHotNB", u"بار", {lit(u"چاي")}},
        // The other invoices print every line whatever the route's group.
        {"RptFactorHot", u"بار", {lit(u"كباب"), lit(u"برنج"), lit(u"چاي")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + QString::fromUtf16(c.group).toStdString());
        // The empty group in the third case becomes a route without a group, which is why it
        // expects all three lines.
        const report::Document d = run(QString::fromLatin1(c.layout), groupRoute(QString::fromUtf16(c.group)));
        EXPECT_EQ(d.texts(QStringLiteral("txtName")), c.names);
    }
    // The frameless invoice keeps the whole order's amounts on a group route.
    EXPECT_EQ(run(QStringLiteral("RptFactorHotNB"), groupRoute(lit(u"بار"))).text(QStringLiteral("lblCol")),
              QStringLiteral("12366678"));
    // A station with no dish in the order gets no ticket and no message.
    for (const char *ticket : {"RptFactorHotNoCur", "RptFactorHotNoCurNB", "RptFactorHotNoCurS"})
        EXPECT_TRUE(run(QString::fromLatin1(ticket), groupRoute(lit(u"قنادي"))).cancelled) << ticket;
    // An item no longer on the menu reaches every station rather than none.
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblGhaza WHERE CodeGhaza = 201"));
    // The same group was cancelled just above. Now tea, whose menu row is gone, prints there,
    // while kebab and rice still belong to the kitchen and stay out.
    EXPECT_EQ(run(QStringLiteral("RptFactorHotNoCurNB"), groupRoute(lit(u"قنادي"))).texts(QStringLiteral("txtName")),
              QStringList{lit(u"چاي")});
    // An item moved to another group follows the current menu.
    mainDb().exec(QStringLiteral("UPDATE Res_tblGhaza SET VahedGhaza = ? WHERE CodeGhaza = 102"), {lit(u"بار")});
    // The two lines come for different reasons: rice because dish 102 now has the bar's group, tea
    // because its menu row is still deleted.
    EXPECT_EQ(run(QStringLiteral("RptFactorHotNoCurNB"), groupRoute(lit(u"بار"))).texts(QStringLiteral("txtName")),
              (QStringList{lit(u"برنج"), lit(u"چاي")}));
}

TEST_F(RollRoutesTest, ACorrectionPrintsOnlyThisOrdersChangedLines)
{
    // A second order of the same customer, so that the order number alone tells its buffer row
    // from the others.
    const qint64 other = saveOrder(customer, 1300);
    // Two order windows' buffers reach the job; only this order's lines print.
    const QVector<QVariantMap> buffer{changed(orderId, 201, lit(u"چاي"), 2, lit(u"(تعداد قبلي 1)")),
                                      changed(other, 101, lit(u"كباب"), 1, lit(u"اضافه شده")),
                                      changed(orderId, 101, lit(u"كباب"), 0, lit(u"حذف شده"))};
    // Of the three rows two carry this order's number. They are expected in buffer order, tea
    // before kebab, though the order itself lists kebab first.
    report::Document d = run(QStringLiteral("RptFactorHotNoCurNB"), groupRoute(QString(), true, buffer));
    EXPECT_EQ(d.text(QStringLiteral("Label25")), kCorrectionBanner);
    // The note is the one from the buffer; the kebab's saved note about salt is not printed.
    // Quantity 0 does not drop the line.
    EXPECT_EQ(d.texts(QStringLiteral("txtName")),
              (QStringList{lit(u"چاي") + QLatin1Char(' ') + lit(u"(تعداد قبلي 1)"), lit(u"كباب") + QLatin1Char(' ') + lit(u"حذف شده")}));
    // Per station: the kitchen sees the removed kebab only; a station without a change prints nothing.
    d = run(QStringLiteral("RptFactorHotNoCur"), groupRoute(lit(u"آشپزخانه"), true, buffer));
    // Tea changed too, but it belongs to the bar, so the kitchen's ticket leaves it out.
    EXPECT_EQ(d.texts(QStringLiteral("txtName")), QStringList{lit(u"كباب") + QLatin1Char(' ') + lit(u"حذف شده")});
    EXPECT_TRUE(run(QStringLiteral("RptFactorHotNoCurS"), groupRoute(lit(u"قنادي"), true, buffer)).cancelled);
    // A correction with no changed line prints nothing at all.
    EXPECT_TRUE(run(QStringLiteral("RptFactorHotNoCurNB"), groupRoute(QString(), true, {})).cancelled);
    // Outside a correction no banner, also on a reprint.
    d = run(QStringLiteral("RptFactorHotNoCurNB"), context(false));
    EXPECT_FALSE(d.printed(QStringLiteral("Label25")));
}

TEST_F(RollRoutesTest, KitchenTicketsShowInterestsAndHideTotals)
{
    report::Document d = run(QStringLiteral("RptFactorHotNoCurNB"));
    EXPECT_EQ(d.text(QStringLiteral("lblAlagheh")), QString());
    EXPECT_EQ(d.text(QStringLiteral("lblNafar")), QStringLiteral("3"));
    // The same layout printed an empty text before the switches were set, so the runs below show
    // that they are read again for each print.
    setSwitch("chk20", true);
    setSwitch("chk22", true);
    d = run(QStringLiteral("RptFactorHotNoCurNB"));
    EXPECT_EQ(d.text(QStringLiteral("lblAlagheh")), lit(u"بدون پياز"));
    EXPECT_EQ(run(QStringLiteral("RptFactorHotNoCur")).text(QStringLiteral("lblAlagheh")), lit(u"بدون پياز"));
    // This ticket leaves the label out even with both switches on.
    EXPECT_FALSE(run(QStringLiteral("RptFactorHotNoCurS")).printed(QStringLiteral("lblAlagheh")));
    EXPECT_FALSE(run(QStringLiteral("RptFactorHotNoCurS")).printed(QStringLiteral("lblCol")));
    EXPECT_FALSE(run(QStringLiteral("RptFactorHotNoCur")).printed(QStringLiteral("lblCol")));
}

TEST_F(RollRoutesTest, RoutesPrintTheirCopiesForAViewLevelUser)
{
    // Printing names no right: a user at view level prints like anyone else.
    session.access = AccessLevels::all(3);
    // The names must match those the routes below store. Printers and recorder stay in scope until
    // the walk is over and its output has been checked.
    print::FakePrinters printers({QStringLiteral("Cashier"), QStringLiteral("Kitchen"), QStringLiteral("Bar")},
                                 dataDir.path());
    report::PrintRecorder recorder;
    route(nameOf(QStringLiteral("RptFactorHot")), QStringLiteral("Cashier"), 2);
    route(nameOf(QStringLiteral("RptFactorHotNoCurNB")), QStringLiteral("Kitchen"), 1, lit(u"آشپزخانه"));
    route(nameOf(QStringLiteral("RptFactorHotNoCurNB")), QStringLiteral("Bar"), 1, lit(u"بار"));
    route(nameOf(QStringLiteral("RptFactorHotNoCurS")), QStringLiteral("Bar"), 3, lit(u"قنادي")); // nothing of that group
    route(nameOf(QStringLiteral("RptFacTahFish")), QStringLiteral("Cashier"), 1);
    mainDb().insert(QStringLiteral("Res_tblSefareshSet"), {{QStringLiteral("R_Code"), session.userCode},
                                                           {QStringLiteral("SetPriviewFactor"), 0},
                                                           {QStringLiteral("chkSetFactor"), 0}});
    app::settings::PrintWalkRequest request;
    request.userCode = session.userCode;
    request.workGroup = lit(u"سالن");
    request.layouts = app::settings::layoutsFor(app::settings::PrintScreen::OrderForms);
    InvoiceJob job;
    job.orderId = orderId;
    job.printedFromSave = true;
    request.job = job.toMap();
    app::settings::ReportLayoutPrinter output;
    app::settings::PrintWalk::run(mainDb(), request, output);

    QStringList printed;
    for (const report::PrintRecorder::Printed &p : recorder.printed)
        printed << p.printer + QLatin1Char(':') + p.document.text(QStringLiteral("lblNumFact"));
    // Five documents: two cashier copies, one for the kitchen, one for the bar, none from the
    // three-copy route whose group has no dish, then the last cashier route. They come in the
    // order the routes were stored.
    EXPECT_EQ(printed, (QStringList{QStringLiteral("Cashier:1234"), QStringLiteral("Cashier:1234"),
                                    QStringLiteral("Kitchen:1234"), QStringLiteral("Bar:1234"), QStringLiteral("Cashier:1234")}));
    // Index 3 is the bar's ticket, after two cashier copies and the kitchen's.
    EXPECT_EQ(recorder.printed[3].document.texts(QStringLiteral("txtName")), QStringList{lit(u"چاي")});
    // The route that had nothing to print must not raise a message either.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(RollRoutesTest, TheRemoteImportPrintsTicketTwo)
{
    print::FakePrinters printers({QStringLiteral("Kitchen")}, dataDir.path());
    report::PrintRecorder recorder;
    maintenance::KitchenTicketRequest request;
    request.orderId = orderId;
    request.printer = QStringLiteral("Kitchen");
    maintenance::kitchenTicketPrinter()(request);
    // Asserted, not just expected, because the checks below read the first entry.
    ASSERT_EQ(recorder.printed.size(), 1);
    EXPECT_EQ(recorder.printed[0].printer, QStringLiteral("Kitchen"));
    EXPECT_EQ(recorder.printed[0].document.text(QStringLiteral("lblMize")), QStringLiteral("5"));
    // The request names no print group, so the ticket carries the whole order.
    EXPECT_EQ(recorder.printed[0].document.texts(QStringLiteral("txtName")).size(), 3);
    EXPECT_EQ(recorder.printed[0].document.text(QStringLiteral("lblName")), session.restaurantName);
}

} // namespace
