/*
 * These tests drive order printing from stored print routes down to the calls that reach the
 * printer. The fixture stores routes in the main database, and a recording printer stands in for
 * the report engine and keeps each layout and context it receives. Two tests run the dispatch
 * directly; the others work the order form by keys, buttons and boxes, then read the recorded
 * calls back as invoice jobs. Because calls and messages pile up within a test, they are cleared
 * before a step whose own output is checked.
 */
#include "app/settings/PrintRoutes.h"
#include "app/settings/tests/SettingsTestSupport.h"
#include "app/settings/SettingsTexts.h"
#include "common/text/Literal.h"
#include "invoices/fill/InvoiceJob.h"
#include "orders/core/OrderTexts.h"
#include "orders/main/FrmSefareshEsayBig.h"
#include "orders/tests/OrderFormFixture.h"
#include "orders/print/PrintDispatch.h"
#include "orders/tests/FormInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::formtest;
namespace st = tarvelo::app::settings::texts;

namespace {

// Records what the walk asked the report engine to print.
class RecordingOutput : public app::settings::LayoutPrinter {
public:
    struct Call {
        QString layout;
        app::settings::PrintContext context;
        // Decodes the job from the stored context on demand, so tests check what a report would
        // read from the context and not the dispatcher's input.
        invoices::InvoiceJob job() const { return invoices::InvoiceJob::from(context); }
    };
    void print(const QString &layout, const app::settings::PrintContext &context) override { calls.push_back({layout, context}); }
    // Previews land in the same list as prints, so a recorded call does not tell which of the two
    // was asked for.
    void preview(const QString &layout, const app::settings::PrintContext &context) override { print(layout, context); }
    // Gives one "layout @ printer" entry per call in call order, so repeated copies show up as
    // repeated entries.
    QStringList printers() const
    {
        QStringList out;
        for (const Call &c : calls)
            out << c.layout + lit(u" @ ") + c.context.printerName;
        return out;
    }
    QVector<Call> calls;
};

// A cashier whose print routes go to a kitchen and a counter printer.
class FrmSefareshEsayBigPrintTest : public formtest::OrderFormFixture {
protected:
    void SetUp() override
    {
        openAsOrderTaker(lit(u"سفارش گير"));
        addDish(1, lit(u"كباب"), 250000);
        for (const QString &g : {lit(u"سالن"), lit(u"بيرون بر")})
            mainDb().insert(lit(u"Res_GroupWork"), {{lit(u"GroupName"), g}});
    }
    // The defaults describe a route the walk accepts: switched on, one copy, and user 5, whose
    // routes are taken while those of user 6 are not. Each test changes just the argument that
    // should matter.
    qint64 route(const QString &layoutName, const QString &printer, const QString &group = lit(u"سالن"), int copies = 1,
                 qint64 user = 5, bool off = false, bool groupGone = false)
    {
        app::settings::PrintRoute r;
        r.layoutName = layoutName;
        r.printerName = printer;
        r.copies = copies;
        r.workGroup = group;
        r.userCode = user;
        r.switchedOff = off;
        // A route whose group has no Res_GroupWork row goes through a separate helper; SetUp
        // creates rows for two groups only.
        return groupGone ? tarvelo::app::settings::testing::storeRouteOfAGoneGroup(mainDb(), r)
                         : tarvelo::app::settings::testing::storeRoute(mainDb(), r);
    }
    std::unique_ptr<FrmSefareshEsayBig> form(RecordingOutput &out)
    {
        auto f = std::make_unique<FrmSefareshEsayBig>(session, 2);
        // The form is given the recorder's address, not ownership, so the recorder must outlive
        // it. The tests declare the recorder before the form for that reason.
        f->setPrintOutput(&out);
        return f;
    }
    static QComboBox *workGroupBox(QWidget *f) { return f->findChild<QComboBox *>(lit(u"cmbSetPrinterPaper")); }
    static QPushButton *groupButton(QWidget *f, int n) { return f->findChild<QPushButton *>(lit(u"cmdGroup%1").arg(n)); }
    // A new order of one item saved with F4; returns its identity.
    qint64 saveOneOrder(FrmSefareshEsayBig &f)
    {
        key(&f, Qt::Key_F2);
        EXPECT_TRUE(f.addItemToOrder(1));
        key(&f, Qt::Key_F4);
        // Returns 0 when no invoice is shown after F4, so a caller can tell that the save did not
        // go through.
        return f.shownInvoice() ? f.shownInvoice()->record.header.id : 0;
    }
};

TEST_F(FrmSefareshEsayBigPrintTest, DispatchWalksTheUsersRoutesOfTheGroupAndReportsWhatItCannotPrint)
{
    // Of the seven routes stored here, only this one and the next may print. Each of the others
    // fails for a single reason, and its printer name would show in the result if it slipped
    // through.
    route(st::kLayout09, lit(u"counter"));
    route(st::kLayout20, lit(u"kitchen"), lit(u"سالن"), 2);
    route(st::kLayout01, lit(u"office"));                         // A4: not an order-screen layout
    route(st::kLayout20.left(st::kLayout20.size() - 1) + QChar(0x06A9), lit(u"typo")); // Persian kaf: no layout name
    route(st::kLayout09, lit(u"switched off"), lit(u"سالن"), 1, 5, true);
    route(st::kLayout09, lit(u"other group"), lit(u"بيرون بر"));
    route(st::kLayout09, lit(u"other user"), lit(u"سالن"), 1, 6);

    RecordingOutput out;
    PrintDispatch dispatch(session, PrintDispatch::orderFormLayouts());
    InvoicePrint what;
    what.orderId = 42;
    what.workGroup = lit(u"سالن");
    what.correction = true;
    // The 7 and the 2 are the values looked for below as R_CodeGhaza and TedadSefaresh.
    what.correctionLines = {ChangedLine{1, 7, lit(u"كباب"), 2, 100, 200, lit(u"يادداشت")}};
    const PrintOutcome o = dispatch.runAndReport(what, out);

    // One copy for the counter plus two for the kitchen makes three calls: copies are separate
    // print calls, not a number passed along.
    EXPECT_EQ(out.printers(), QStringList({lit(u"RptFactorHot @ counter"), lit(u"RptFactorHotNoCur @ kitchen"),
                                           lit(u"RptFactorHotNoCur @ kitchen")}));
    // The last call is the kitchen's second copy, so this also shows that a repeated copy carries
    // the full job.
    const invoices::InvoiceJob job = out.calls.last().job();
    EXPECT_EQ(job.orderId, 42);
    EXPECT_FALSE(job.printedFromSave);
    EXPECT_TRUE(job.correction);
    EXPECT_EQ(job.printSource, kPrintSourceOrderScreen);
    ASSERT_EQ(job.correctionLines.size(), 1);
    // The changed line holds no order id; the 42 is filled in from the print request.
    EXPECT_EQ(job.correctionLines[0].value(lit(u"R_Sefaresh")).toLongLong(), 42);
    EXPECT_EQ(job.correctionLines[0].value(lit(u"R_CodeGhaza")).toInt(), 7);
    EXPECT_EQ(job.correctionLines[0].value(lit(u"TedadSefaresh")).toDouble(), 2);
    // Neither route that printed nothing is passed over in silence.
    EXPECT_EQ(o.notPrintedHere, QStringList({st::kLayout01}));
    EXPECT_TRUE(messages.contains(texts::kLayoutNotPrintedHere + st::kLayout01));
    // A layout name nobody knows is counted apart from a known layout that this screen does not
    // print. Each gives one message, hence two in all.
    EXPECT_EQ(o.walk.unknownLayouts.size(), 1);
    EXPECT_EQ(messages.count(), 2);
}

TEST_F(FrmSefareshEsayBigPrintTest, RefusalsOfTheWalkAreShownAndNothingPrints)
{
    struct Case {
        const char *name;
        QString group;
        bool withSettings;
        QString message;
    };
    // This route would print for its group, so in the last case the missing order settings are the
    // only thing left to stop it.
    route(st::kLayout09, lit(u"counter"));
    const Case cases[] = {
        {"no work group", QString(), true, st::kMsgNoWorkGroup},
        {"group without routes of the user", lit(u"بيرون بر"), true, st::kMsgNoRoutes},
        {"user without order settings", lit(u"سالن"), false, st::kMsgNoOrderSettings},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The deletion lasts for the rest of the test, so the case without settings has to stay
        // last.
        if (!c.withSettings)
            mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSet"));
        messages.clear();
        RecordingOutput out;
        InvoicePrint what;
        what.orderId = 1;
        what.workGroup = c.group;
        PrintDispatch(session, PrintDispatch::orderFormLayouts()).runAndReport(what, out);
        EXPECT_TRUE(out.calls.isEmpty());
        // Comparing the whole list also proves that a refusal is reported once, with no second
        // message.
        EXPECT_EQ(messages.texts(), QStringList({c.message}));
    }
}

TEST_F(FrmSefareshEsayBigPrintTest, EachWindowPrintsItsOwnInvoiceAndTheSavePrintsAsFirstPrint)
{
    route(st::kLayout09, lit(u"counter"));
    RecordingOutput out;
    // Both windows share one recorder, so the calls appear in the order of the saves.
    auto first = form(out);
    auto second = form(out);
    for (auto *f : {first.get(), second.get()})
        workGroupBox(f)->setEditText(lit(u"سالن"));

    const qint64 a = saveOneOrder(*first);
    const qint64 b = saveOneOrder(*second);
    // Equal ids would make the checks below meaningless, and two failed saves would both give 0.
    ASSERT_NE(a, b);
    ASSERT_EQ(out.calls.size(), 2);
    EXPECT_TRUE(out.calls[0].job().printedFromSave);
    EXPECT_EQ(out.calls[0].job().orderId, a);
    EXPECT_EQ(out.calls[1].job().orderId, b);

    // F12 in the first window reprints its own invoice, not the one saved last.
    out.calls.clear();
    key(first.get(), Qt::Key_F12);
    ASSERT_EQ(out.calls.size(), 1);
    EXPECT_EQ(out.calls[0].job().orderId, a);
    EXPECT_FALSE(out.calls[0].job().printedFromSave);

    // "No print" saves without printing.
    key(second.get(), Qt::Key_F2);
    second->findChild<QCheckBox *>(lit(u"chkNoPrint"))->setChecked(true);
    ASSERT_TRUE(second->addItemToOrder(1));
    out.calls.clear();
    key(second.get(), Qt::Key_F4);
    EXPECT_TRUE(out.calls.isEmpty());
}

TEST_F(FrmSefareshEsayBigPrintTest, WorkGroupButtonsChooseTheGroupThenSaveOrReprint)
{
    // Each group gets its own layout and printer, so the recorded text alone shows which group was
    // used.
    route(st::kLayout09, lit(u"counter"), lit(u"سالن"));
    route(st::kLayout08, lit(u"takeaway"), lit(u"بيرون بر"));
    route(st::kLayout09, lit(u"orphan group"), lit(u"بدون تعريف"), 1, 5, false, true); // no Res_GroupWork row: no button
    RecordingOutput out;
    auto f = form(out);
    // Alphabetical: "بيرون بر" before "سالن".
    EXPECT_EQ(groupButton(f.get(), 1)->text(), lit(u"بيرون بر"));
    EXPECT_EQ(groupButton(f.get(), 2)->text(), lit(u"سالن"));
    // The orphan route gets neither a button nor an entry in the box, which is why the count below
    // is 2 and not 3.
    EXPECT_TRUE(groupButton(f.get(), 3)->text().isEmpty());
    EXPECT_EQ(workGroupBox(f.get())->count(), 2);

    // Typing into the box changes nothing; F12 there prints.
    key(workGroupBox(f.get())->lineEdit(), Qt::Key_A, lit(u"a"));
    EXPECT_TRUE(workGroupBox(f.get())->currentText().isEmpty());

    // While an order is open the button saves it, printing to its group.
    key(f.get(), Qt::Key_F2);
    ASSERT_TRUE(f->addItemToOrder(1));
    groupButton(f.get(), 1)->click();
    ASSERT_TRUE(f->shownInvoice().has_value());
    EXPECT_FALSE(f->isEntering());
    EXPECT_EQ(out.printers(), QStringList({lit(u"RptFactorHot6 @ takeaway")}));
    EXPECT_TRUE(out.calls[0].job().printedFromSave);

    // While browsing it reprints the invoice shown to the other group.
    out.calls.clear();
    groupButton(f.get(), 2)->click();
    EXPECT_EQ(workGroupBox(f.get())->currentText(), lit(u"سالن"));
    EXPECT_EQ(out.printers(), QStringList({lit(u"RptFactorHot @ counter")}));
    EXPECT_FALSE(out.calls[0].job().printedFromSave);

    // A button without a group empties the box, and the print says why nothing went out.
    out.calls.clear();
    // The count at the end starts from here: one message from the button and one from F12 make 2.
    messages.clear();
    groupButton(f.get(), 3)->click();
    EXPECT_TRUE(workGroupBox(f.get())->currentText().isEmpty());
    EXPECT_TRUE(out.calls.isEmpty());
    EXPECT_EQ(messages.lastText(), st::kMsgNoWorkGroup);
    key(workGroupBox(f.get())->lineEdit(), Qt::Key_F12);
    EXPECT_EQ(messages.count(), 2);
}

TEST_F(FrmSefareshEsayBigPrintTest, CorrectionSavePrintsOnlyTheChangedLines)
{
    route(st::kLayout20, lit(u"kitchen"));
    RecordingOutput out;
    auto f = form(out);
    workGroupBox(f.get())->setEditText(lit(u"سالن"));
    const qint64 id = saveOneOrder(*f);
    // Drops the first print made by the initial save, leaving the correction as the only call to
    // examine.
    out.calls.clear();
    key(f.get(), Qt::Key_F3);
    ASSERT_TRUE(f->isEntering());
    // Adding the same dish again raises the saved line from 1 to 2 instead of opening another
    // line.
    ASSERT_TRUE(f->addItemToOrder(1));
    key(f.get(), Qt::Key_F11);
    ASSERT_EQ(out.calls.size(), 1);
    const invoices::InvoiceJob job = out.calls[0].job();
    EXPECT_EQ(job.orderId, id);
    EXPECT_TRUE(job.correction);
    EXPECT_TRUE(job.printedFromSave);
    ASSERT_EQ(job.correctionLines.size(), 1);
    // The changed line reports the new quantity, 2, not the difference of 1.
    EXPECT_EQ(job.correctionLines[0].value(lit(u"TedadSefaresh")).toDouble(), 2);
}

} // namespace
