/*
 * Fills a test database with a customer, three menu items, the shop's own row and an order, then
 * turns a layout name into a rendered document that tests read control by control. Control runs
 * from SetUp, which keeps the new order's id in orderId, through context(), which packs that id
 * into a print job, to run(), which builds the report and renders it. Database, session and
 * orderId are shared state: a test changes them first and runs afterwards, since a document
 * already returned does not follow later changes.
 */
#pragma once
// One small saved order for every roll layout: every amount set (one of
// 12,345,678), three lines in two print groups (one with a note, stored out
// of line order), a book-account customer with staff fields and interests.
#include "app/settings/PrintRoutes.h"
#include "app/settings/tests/SettingsTestSupport.h"
#include "app/settings/ReportLayoutPrinter.h"
#include "common/report/Engine.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "invoices/Layouts.h"
#include "invoices/fill/InvoiceJob.h"

namespace tarvelo::invoices::testing {

class RollInvoiceTest : public fixture::DatabaseTest {
protected:
    // Id of the order that context() puts in the job. A test that assigns the id of another
    // saveOrder() prints that order from its next context() on.
    qint64 orderId = 0;
    const qint64 customer = 7;

    void SetUp() override
    {
        // Opened before anything else, as the inserts below go through mainDb().
        open({db::Role::Main, db::Role::Security});
        session.restaurantName = lit(u"رستوران نمونه");
        session.cashBox = lit(u"صندوق يك");
        session.userName = lit(u"مدير");
        session.fiscalYear = QStringLiteral("1403");
        // Has to come before any run(): the layouts are looked up by name in the registry, and
        // run() calls what it finds without a check.
        registerLayouts(session);

        menuItem(101, lit(u"كباب"), lit(u"آشپزخانه"), QStringLiteral("Kebab"));
        // The invalid QVariant leaves this item on the menu without a Latin name, a different case
        // from an item that is missing from the menu.
        menuItem(102, lit(u"برنج"), lit(u"آشپزخانه"), QVariant());
        menuItem(201, lit(u"چاي"), lit(u"بار"), QStringLiteral("Tea"));
        mainDb().insert(QStringLiteral("Res_tblMoshtari"),
                        {{QStringLiteral("NumberEshterak"), customer}, {QStringLiteral("LastName"), lit(u"اداره")},
                         {QStringLiteral("chkAccDaftari"), 1}, {QStringLiteral("Fax"), lit(u"دفتر مركزي")},
                         {QStringLiteral("Email"), QStringLiteral("E-42")}, {QStringLiteral("site"), QStringLiteral("S-9")},
                         {QStringLiteral("Alaghemandi"), lit(u"بدون پياز")}});
        mainDb().insert(QStringLiteral("Res_Address"),
                        {{QStringLiteral("txtAddress"), lit(u"خيابان اول")}, {QStringLiteral("TelAdd"), QStringLiteral("021-555")},
                         {QStringLiteral("Payam1"), lit(u"خوش آمديد")}, {QStringLiteral("Payam2"), lit(u"سپاس")}});
        orderId = saveOrder(customer);
    }

    void menuItem(qint64 code, const QString &name, const QString &group, const QVariant &latin)
    {
        mainDb().insert(QStringLiteral("Res_tblGhaza"), {{QStringLiteral("CodeGhaza"), code},
                                                         {QStringLiteral("NameGhaza"), name},
                                                         {QStringLiteral("VahedGhaza"), group},
                                                         {QStringLiteral("NameEn"), latin}});
    }

    // Stores an order header with its three lines and returns the header's id, leaving orderId
    // alone. The amounts agree: 12,345,678 - 10,000 + 12,000 + 5,000 + 3,000 + 2,000 + 9,000 =
    // 12,366,678, and less the 120,000 received that leaves 12,246,678. Tests quote these figures,
    // so change them together. A customerCode of 0 matches no customer row of the fixture.
    qint64 saveOrder(qint64 customerCode, qint64 number = 1234)
    {
        const qint64 id = mainDb().insert(
            QStringLiteral("Res_tblSefaresh"),
            {{QStringLiteral("NumberSefaresh"), number}, {QStringLiteral("DateSefaresh"), QStringLiteral("1403/05/10")},
             {QStringLiteral("TimeSabtSefaresh"), QStringLiteral("13:45:20")}, {QStringLiteral("SaleMali"), 1403},
             {QStringLiteral("CodeMoshtari"), customerCode}, {QStringLiteral("NameMoshtari"), lit(u"علي")},
             {QStringLiteral("AddressMoshtari"), lit(u"كوچه دوم")}, {QStringLiteral("txtMobile"), QStringLiteral("0912")},
             {QStringLiteral("NumberMiz"), QStringLiteral("5")}, {QStringLiteral("TedadNafarServise"), 3},
             {QStringLiteral("DescSefaresh"), lit(u"تند")}, {QStringLiteral("CurSefaresh"), 12345678},
             {QStringLiteral("CurTakhfif"), 10000}, {QStringLiteral("CurServies"), 12000}, {QStringLiteral("CurHamle"), 5000},
             {QStringLiteral("CurSayer"), 3000}, {QStringLiteral("CurPakage"), 2000}, {QStringLiteral("3Maliyat"), 9000},
             {QStringLiteral("CurTotal"), 12366678}, {QStringLiteral("CurDaryafti"), 120000},
             {QStringLiteral("CurBaghi"), 12246678}},
            QStringLiteral("IdSefaresh"));
        // The lines add up to 1,340,000, not to the header's 12,345,678, so a printed total shows
        // whether it came from the header or from the lines.
        line(id, 3, 201, lit(u"چاي"), 1, 0, QString());
        line(id, 1, 101, lit(u"كباب"), 2, 45000, lit(u"بدون نمك"));
        line(id, 2, 102, lit(u"برنج"), 1, 1250000, QString());
        return id;
    }

    // The line amount is worked out here as quantity * unit, for example 2 * 45,000 = 90,000; row
    // is the line number that decides the printed order.
    void line(qint64 order, int row, qint64 code, const QString &name, double quantity, double unit, const QString &note)
    {
        mainDb().insert(QStringLiteral("Res_tblSefareshSub"),
                        {{QStringLiteral("R_Sefaresh"), order}, {QStringLiteral("RadifSefaresh"), row},
                         {QStringLiteral("R_CodeGhaza"), code}, {QStringLiteral("NameGhaza"), name},
                         {QStringLiteral("TedadSefaresh"), quantity}, {QStringLiteral("MablaghVahesd"), unit},
                         {QStringLiteral("MablaghCol"), quantity * unit}, {QStringLiteral("DescSefareshSub"), note}});
    }

    // Leaves routeId unset, which is enough for layouts that do not read a route; contextFor()
    // adds one where it is needed.
    app::settings::PrintContext context(bool printedFromSave = true) const
    {
        app::settings::PrintContext c;
        c.printerName = QStringLiteral("Roll");
        c.leftMargin = 120;
        c.topMargin = 60;
        c.workGroupName = lit(u"سالن");
        InvoiceJob job;
        job.orderId = orderId;
        job.printedFromSave = printedFromSave;
        job.printSource = 2;
        c.job = job.toMap();
        return c;
    }

    // The layout name must be registered. The report lives until rendering ends, and the document
    // is returned by value.
    report::Document run(const QString &layout, const app::settings::PrintContext &c) const
    {
        std::unique_ptr<report::Report> r = app::settings::LayoutRegistry::find(layout)(c);
        return report::run(*r);
    }
    report::Document run(const QString &layout) const { return run(layout, context()); }

    // A print route of the adjustable layout, which reads its looks from the route.
    qint64 adjustableRoute(const std::function<void(app::settings::PrintRoute &)> &edit = {})
    {
        app::settings::PrintRoute r;
        r.layoutName = app::settings::adjustableLayoutName();
        r.printerName = QStringLiteral("Roll");
        r.userCode = session.userCode;
        r.workGroup = lit(u"سالن");
        r.leftMargin = 120;
        r.topMargin = 60;
        r.titleFont = {QStringLiteral("Tahoma"), 12, QStringLiteral("Bold")};
        r.textFont = {QStringLiteral("Tahoma"), 9, QStringLiteral("Regular")};
        r.itemFont = {QStringLiteral("Tahoma"), 8, QStringLiteral("Regular")};
        // Runs after the defaults, so a test overrides just the fields it cares about. The check
        // is needed because calling an empty std::function throws.
        if (edit)
            edit(r);
        return tarvelo::app::settings::testing::storeRoute(mainDb(), r);
    }
    // Stores a fresh route on each call for the adjustable layout and none for the others, so
    // loops over all layouts can use it without special cases.
    app::settings::PrintContext contextFor(const QString &layout, bool printedFromSave = true)
    {
        app::settings::PrintContext c = context(printedFromSave);
        if (layout == QLatin1String("RptFactorHot8Big1"))
            c.routeId = adjustableRoute();
        return c;
    }

    // Stays in force for the later runs of the same test until it is set again.
    void setSwitch(const char *column, bool on) { session.settings.set(QString::fromLatin1(column), on ? 1 : 0); }
};

} // namespace tarvelo::invoices::testing
