/*
 * Checks the walk that turns a print request into calls on a LayoutPrinter. The request carries
 * the user, the work group and the screen's map from layout names to layouts; the walk combines it
 * with the order settings and routes stored in Main, then prints or previews route by route.
 * RecordingPrinter keeps the calls, so tests compare them with the ids and names in the returned
 * result. runAndReport is used where the messages to the user matter as well. SetUp stores order
 * settings first, because a user's walk without them ends before printing.
 */
#include "app/settings/PrintWalk.h"
#include "app/settings/SettingsTexts.h"
#include "common/core/AppError.h"
#include "common/testing/NamedRows.h"
#include "common/testing/TestDatabase.h"
#include "SettingsTestSupport.h"

using namespace tarvelo;
using namespace tarvelo::app::settings;
namespace t = tarvelo::app::settings::testing;

namespace {

// Records what the walk asked the output side to do.
class RecordingPrinter : public LayoutPrinter {
public:
    struct Call {
        bool preview;
        QString layout;
        PrintContext context;
    };
    void print(const QString &layout, const PrintContext &context) override
    {
        // failOn counts calls from 0 and is compared before the call is recorded: with 1, the
        // first print is kept and the second throws without leaving a trace. The default -1
        // matches no size, so nothing fails.
        if (failOn == calls.size())
            throw AppError(482, QStringLiteral("Printer error"));
        calls.push_back({false, layout, context});
    }
    void preview(const QString &layout, const PrintContext &context) override { calls.push_back({true, layout, context}); }
    // Gives one line per call, so a route printed in two copies shows up as two equal lines.
    QStringList summary() const
    {
        QStringList out;
        for (const Call &c : calls)
            out << QStringLiteral("%1 %2 %3").arg(c.preview ? QStringLiteral("preview") : QStringLiteral("print"), c.layout,
                                                   c.context.printerName);
        return out;
    }
    QVector<Call> calls;
    int failOn = -1;
};

class PrintWalkTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        // The first flag asks for a preview instead of printing, the second for the second A5
        // layout. Both start off; tests that need one store the settings again.
        t::setOrderSettings(mainDb(), session.userCode, false, false);
    }

    // Stores a route directly, without the editor's checks, so tests can use values the editor
    // refuses, such as 0 copies. The default user 1 must equal session.userCode, or orderScreen()
    // would not find the route.
    qint64 route(const QString &layout, const QString &printer, int copies = 1, const QString &group = QStringLiteral("سالن"),
                 qint64 user = 1, bool off = false)
    {
        PrintRoute r;
        r.layoutName = layout;
        r.printerName = printer;
        r.copies = copies;
        r.workGroup = group;
        r.userCode = user;
        r.switchedOff = off;
        // The description is built from the printer name so that a message quoting it shows which
        // route is meant.
        r.description = QStringLiteral("شرح ") + printer;
        r.leftMargin = 120;
        r.topMargin = 80;
        r.byPrintGroup = true;
        r.printGroup = QStringLiteral("كباب");
        fixture::ensureRows(mainDb(), QStringLiteral("Res_GroupWork"), QStringLiteral("GroupName"), {group});
        fixture::ensureRows(mainDb(), QStringLiteral("Res_tblVahedServ"), QStringLiteral("VahedServ"), {r.printGroup});
        return PrintRoutes::insert(mainDb(), r);
    }

    // Builds the usual request: the session's user, one work group and the layouts of the order
    // screens. The job values are not used by the walk's choices; they have to arrive in the
    // printer's context as given.
    PrintWalkRequest orderScreen(const QString &group = QStringLiteral("سالن")) const
    {
        PrintWalkRequest q;
        q.userCode = session.userCode;
        q.workGroup = group;
        q.layouts = layoutsFor(PrintScreen::OrderForms);
        q.job = {{QStringLiteral("orderId"), 42}};
        return q;
    }

    RecordingPrinter printer;
};

TEST_F(PrintWalkTest, PrintsTheUsersActiveRoutesOfTheGroupInOrderWithTheirCopies)
{
    const qint64 first = route(texts::kLayout09, QStringLiteral("Cashier"), 2);
    route(texts::kLayout18, QStringLiteral("Kitchen"), 1, QStringLiteral("بيرون بر")); // another group
    route(texts::kLayout18, QStringLiteral("Kitchen"), 1, QStringLiteral("سالن"), 7);  // another user
    route(texts::kLayout18, QStringLiteral("Grill"), 1, QStringLiteral("سالن"), 1, true); // switched off
    const qint64 last = route(texts::kLayout18, QStringLiteral("Bar"), 1);

    const auto result = PrintWalk::run(mainDb(), orderScreen(), printer);
    EXPECT_EQ(result.outcome, PrintWalkResult::Outcome::Walked);
    // printed holds a route's id once however many copies it makes: two ids here against three
    // calls below.
    EXPECT_EQ(result.printed, (QVector<qint64>{first, last}));
    EXPECT_EQ(printer.summary(), (QStringList{QStringLiteral("print RptFactorHot Cashier"),
                                              QStringLiteral("print RptFactorHot Cashier"),
                                              QStringLiteral("print RptFactorHotNoCurNB Bar")}));
    // The context must carry the route's own values next to the job values of the request, since a
    // layout gets its data from it.
    const PrintContext &c = printer.calls.first().context;
    EXPECT_EQ(c.routeId, first);
    EXPECT_EQ(c.leftMargin, 120);
    EXPECT_EQ(c.topMargin, 80);
    EXPECT_TRUE(c.byPrintGroup);
    EXPECT_EQ(c.printGroup, QStringLiteral("كباب"));
    EXPECT_EQ(c.description, QStringLiteral("شرح Cashier"));
    EXPECT_EQ(c.workGroupName, QStringLiteral("سالن"));
    EXPECT_EQ(c.job.value(QStringLiteral("orderId")).toInt(), 42);
}

TEST_F(PrintWalkTest, PreviewShowsEachRouteOnceButTheReceiptStubPrintsItsCopies)
{
    // Turns preview on. The three copies of the first route then become one preview, while the
    // receipt stub ignores the setting and is printed three times.
    t::setOrderSettings(mainDb(), session.userCode, true, false);
    route(texts::kLayout09, QStringLiteral("Cashier"), 3);
    route(texts::kLayout05, QStringLiteral("Stub"), 3);
    PrintWalk::run(mainDb(), orderScreen(), printer);
    EXPECT_EQ(printer.summary(), (QStringList{QStringLiteral("preview RptFactorHot Cashier"),
                                              QStringLiteral("print RptFacTahFish Stub"),
                                              QStringLiteral("print RptFacTahFish Stub"),
                                              QStringLiteral("print RptFacTahFish Stub")}));
}

TEST_F(PrintWalkTest, ARouteWithNoCopyIsReportedNotCountedAsPrinted)
{
    // The editor refuses 0 copies, but a stored row can still hold it. Such a route makes no call
    // and goes to withoutCopies, and the walk carries on with the next one.
    const qint64 none = route(texts::kLayout09, QStringLiteral("Cashier"), 0);
    const qint64 bar = route(texts::kLayout18, QStringLiteral("Bar"), 1);
    const auto result = PrintWalk::runAndReport(mainDb(), orderScreen(), printer);
    EXPECT_EQ(result.printed, QVector<qint64>{bar});
    ASSERT_EQ(result.withoutCopies.size(), 1);
    EXPECT_EQ(result.withoutCopies[0].id, none);
    EXPECT_EQ(printer.summary(), QStringList{QStringLiteral("print RptFactorHotNoCurNB Bar")});
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(), texts::kMsgRouteWithoutCopies + QStringLiteral("شرح Cashier"));
}

TEST_F(PrintWalkTest, SecondA5LayoutWhenTheUserAsksForIt)
{
    t::setOrderSettings(mainDb(), session.userCode, false, true);
    route(texts::kLayout02, QStringLiteral("Office"));
    route(texts::kLayout03, QStringLiteral("Office"));
    PrintWalk::run(mainDb(), orderScreen(), printer);
    // The replacement depends on the route's own name: kLayout02 and kLayout03 lead to two
    // different layouts on the same printer.
    EXPECT_EQ(printer.summary(), (QStringList{QStringLiteral("print RptFactorA5VS Office"),
                                              QStringLiteral("print RptFactorA5V1 Office")}));
}

TEST_F(PrintWalkTest, NamesTheScreenDoesNotHonourArePassedOverUnknownNamesReported)
{
    // "A4" is a known name without a layout on this screen, so its route lands in passedOver and
    // causes no message.
    const qint64 a4 = route(texts::kLayout01, QStringLiteral("Office"));
    QString misspelt = adjustableLayoutName();
    misspelt.replace(QChar(0x06A9), QChar(0x0643));
    // With an Arabic kaf the name is in no list at all, so it is reported to the user as unknown.
    route(misspelt, QStringLiteral("Office"));
    route(texts::kLayout09, QStringLiteral("Cashier"));

    PrintWalkRequest q = orderScreen();
    const auto result = PrintWalk::runAndReport(mainDb(), q, printer);
    EXPECT_EQ(result.passedOver, QVector<qint64>{a4});
    EXPECT_EQ(result.unknownLayouts, QStringList{misspelt});
    EXPECT_EQ(printer.summary(), QStringList{QStringLiteral("print RptFactorHot Cashier")});
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(), texts::kMsgUnknownLayout + misspelt);
}

TEST_F(PrintWalkTest, WhyNothingPrinted)
{
    struct Case {
        const char *what;
        std::function<void(PrintWalkRequest &)> setup;
        PrintWalkResult::Outcome outcome;
        QString message; // empty: no message
    };
    // No route is stored in this test, so the outcome shows which check ends the walk first. User
    // 99 has neither settings nor routes, yet the result is NoOrderSettings, so the settings are
    // checked before the routes.
    const Case cases[] = {
        {"no work group chosen", [](PrintWalkRequest &q) { q.workGroup.clear(); }, PrintWalkResult::Outcome::NoWorkGroup,
         texts::kMsgNoWorkGroup},
        {"no order settings", [](PrintWalkRequest &q) { q.userCode = 99; }, PrintWalkResult::Outcome::NoOrderSettings,
         texts::kMsgNoOrderSettings},
        {"no route in the group", [](PrintWalkRequest &q) { q.workGroup = QStringLiteral("ديگر"); },
         PrintWalkResult::Outcome::NoRoutes, texts::kMsgNoRoutes},
        {"classic screen says nothing", [](PrintWalkRequest &q) {
             // The same outcome that brings a message for a user's own routes stays silent when
             // the request covers everyone's.
             q.routes = PrintWalkRequest::Routes::Everyone;
             q.layouts = layoutsFor(PrintScreen::Classic);
         },
         PrintWalkResult::Outcome::NoRoutes, QString()},
        {"no credit receipt route", [](PrintWalkRequest &q) {
             q.routes = PrintWalkRequest::Routes::FirstNamed;
             q.layoutName = creditReceiptName();
             q.userCode = 99; // needs no order settings
         },
         PrintWalkResult::Outcome::NoRoutes, texts::kMsgNoRoutes},
    };
    for (const Case &c : cases) {
        // Messages of the previous case would otherwise satisfy or spoil the checks below.
        messages.clear();
        PrintWalkRequest q = orderScreen();
        c.setup(q);
        const auto result = PrintWalk::runAndReport(mainDb(), q, printer);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        if (c.message.isEmpty())
            EXPECT_EQ(messages.count(), 0) << c.what;
        else
            EXPECT_EQ(messages.lastText(), c.message) << c.what;
    }
    EXPECT_TRUE(printer.calls.isEmpty());
}

TEST_F(PrintWalkTest, ClassicScreenPrintsEveryonesRoutesCreditReceiptOnlyTheFirst)
{
    // This route belongs to user 7 and is still printed by the classic request, which does not
    // filter by user. The other two carry a name the classic screen does not honour.
    route(texts::kLayout09, QStringLiteral("A"), 1, QStringLiteral("سالن"), 7);
    route(texts::kLayout23, QStringLiteral("B"), 2, QStringLiteral("بيرون بر"), 1);
    route(texts::kLayout23, QStringLiteral("C"), 1, QStringLiteral("سالن"), 1);

    PrintWalkRequest classic = orderScreen();
    classic.routes = PrintWalkRequest::Routes::Everyone;
    classic.layouts = layoutsFor(PrintScreen::Classic);
    PrintWalk::run(mainDb(), classic, printer);
    EXPECT_EQ(printer.summary(), QStringList{QStringLiteral("print RptFactorHot A")});

    printer.calls.clear();
    // No work group is set: the first stored route with the name wins, whatever its group. That is
    // B with its 2 copies, and C is never used.
    PrintWalkRequest credit;
    credit.routes = PrintWalkRequest::Routes::FirstNamed;
    credit.userCode = 1;
    credit.layoutName = creditReceiptName();
    credit.layouts = layoutsFor(PrintScreen::CreditWithdrawal);
    PrintWalk::run(mainDb(), credit, printer);
    EXPECT_EQ(printer.summary(), (QStringList{QStringLiteral("print RepKasrEtebar B"), QStringLiteral("print RepKasrEtebar B")}));
}

TEST_F(PrintWalkTest, APrinterErrorEndsTheWalk)
{
    route(texts::kLayout09, QStringLiteral("A"));
    route(texts::kLayout09, QStringLiteral("B"));
    // Lets the first route print and fails the second. The error reaches the caller instead of
    // being collected in the result, and what was already printed stays printed.
    printer.failOn = 1;
    EXPECT_THROW(PrintWalk::run(mainDb(), orderScreen(), printer), AppError);
    EXPECT_EQ(printer.summary(), QStringList{QStringLiteral("print RptFactorHot A")});
}

} // namespace
