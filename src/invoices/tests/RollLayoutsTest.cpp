/*
 * Prints the same stored order through fifteen roll layouts and compares the text, fonts and
 * presence of named controls with what is expected. The first tests loop over a table of layouts
 * and let its flags choose the checks; the later ones take one or a few layouts and change rows,
 * switches or the print route between runs. Steps inside a test build on each other: a switch or
 * row set early still holds for the runs below it, so moving a block can change what it proves.
 */
#include "common/report/Format.h"
#include "RollInvoiceFixture.h"

#include "app/settings/InvoiceTexts.h"
#include "common/archive/Zip.h"
#include "common/report/Output.h"
#include "common/text/Literal.h"
#include "invoices/fill/RollFill.h"
#include "invoices/fill/RollTexts.h"

#include <QTemporaryDir>

using namespace tarvelo;
using namespace tarvelo::invoices;
using namespace tarvelo::invoices::testing;
using app::settings::PrintContext;
using app::settings::PrintRoute;
using app::settings::PrintRoutes;

namespace {

// How a layout treats the control Barcode1: never printed, printed when the switch chk04 is on, or
// printed whatever the switch says.
enum class Barcode { None, FollowsSwitch, Always };

// What one layout is expected to print. The strings must not be null, since the loops read the
// first character of payableControl to see whether it is empty. The three bools stand side by
// side, so two swapped values in a row still compile.
struct LayoutCase {
    const char *layout;
    const char *payableControl; // empty: prints no payable
    const char *payable;
    bool headerTotal;  // prints lblTotal as plain digits
    // Also false for layouts without prices; where true, the three lines must read 90,000,
    // 1,250,000 and 0.
    bool lineAmounts;  // prints txtCurCol per line
    // False for two layouts that differ from each other: one prints the mark in a control of its
    // own, the other prints no mark in its title.
    bool reprintInTitle;
    Barcode barcode;
};

// A layout is covered by the loops below only once it has a row here. The payable is the stored
// total of 12,366,678, and its spelling matters: some layouts group the digits with commas and
// others print them plain, so the text is compared exactly.
const LayoutCase kLayouts[] = {
    {"RptFactorHot", "lblCol", "12366678", true, true, true, Barcode::FollowsSwitch},
    {"RptFactorHot2", "lblCol", "12366678", true, true, true, Barcode::FollowsSwitch},
    {"RptFactorHotWCode", "lblCol", "12366678", true, true, true, Barcode::FollowsSwitch},
    {"RptFactorHot8Big", "lblCol", "12366678", true, true, true, Barcode::FollowsSwitch},
    {"RptFactorHot8BigE", "lblCol", "12366678", true, true, true, Barcode::FollowsSwitch},
    {"RptFactorHot8BigSade", "lblCol", "12366678", true, true, true, Barcode::None},
    {"RptFactorHot8Big1", "lblCol", "12,366,678", true, true, false, Barcode::FollowsSwitch},
    {"RptFactorHot8Big2", "lblCol", "12366678", true, true, true, Barcode::FollowsSwitch},
    {"RptFactorHotNB", "lblCol", "12366678", true, true, true, Barcode::None},
    {"RptFactorHot6", "lblCol", "12366678", true, true, true, Barcode::None},
    {"RptFactorHot1", "lblCol", "12366678", true, true, true, Barcode::None},
    {"RptFactorHotNoCur", "lblCol", "12,366,678", false, false, true, Barcode::Always},
    {"RptFactorHotNoCurNB", "", "", false, false, true, Barcode::None},
    {"RptFactorHotNoCurS", "lblCol", "12,366,678", false, false, true, Barcode::None},
    {"RptFacTahFish", "lblCol", "12366678", false, true, false, Barcode::None},
};

using RollLayoutsTest = RollInvoiceTest;

// The alias gives these tests their own suite name, as TEST_F takes it from the word written here,
// while the fixture class itself stays shareable through its header.
TEST_F(RollLayoutsTest, EveryLayoutPrintsTheStoredOrderInItsFormats)
{
    for (const LayoutCase &c : kLayouts) {
        SCOPED_TRACE(c.layout);
        const QString layout = QString::fromLatin1(c.layout);
        // Both the list of layouts and the registry must know the name before run() uses it. A
        // failed ASSERT ends the whole test, so the layouts after it are not tried, whereas a
        // failed EXPECT lets the loop go on.
        ASSERT_TRUE(invoiceLayouts().contains(layout));
        ASSERT_TRUE(app::settings::LayoutRegistry::has(layout));
        const report::Document d = run(layout, contextFor(layout));
        ASSERT_FALSE(d.cancelled);
        EXPECT_EQ(d.printerName, QStringLiteral("Roll"));
        if (*c.payableControl)
            EXPECT_EQ(d.text(QString::fromLatin1(c.payableControl)), QString::fromLatin1(c.payable));
        if (c.headerTotal)
            EXPECT_EQ(d.text(QStringLiteral("lblTotal")), QStringLiteral("12345678"));
        if (c.lineAmounts)
            EXPECT_EQ(d.texts(QStringLiteral("txtCurCol")),
                      (QStringList{QStringLiteral("90,000"), QStringLiteral("1,250,000"), QStringLiteral("0")}));
        // Lines in line order, whatever order they were stored in.
        const QStringList names = d.texts(QStringLiteral("txtName"));
        // Must stop the test on a wrong count, because names[0] and names[2] are read next. The
        // names are compared by their start only, which leaves room for text after the name, such
        // as the note stored with the first line.
        ASSERT_EQ(names.size(), 3);
        EXPECT_TRUE(names[0].startsWith(lit(u"كباب")));
        EXPECT_TRUE(names[2].startsWith(lit(u"چاي")));
        // Printed from the save: no reprint mark anywhere.
        EXPECT_FALSE(d.pageTexts(0).join(QLatin1Char('|')).contains(kReprint));
    }
}

// Saved from the preview as a sheet, the payable, the header total and the
// service charge are number cells, grouped on paper or not.
TEST_F(RollLayoutsTest, TheSheetOfEveryLayoutHoldsItsAmountsAsNumbers)
{
    // Removed with its files when the test ends; each layout writes a file of its own name into
    // it.
    QTemporaryDir dir;
    for (const LayoutCase &c : kLayouts) {
        SCOPED_TRACE(c.layout);
        const QString layout = QString::fromLatin1(c.layout);
        const report::Document d = run(layout, contextFor(layout));
        const QString file = dir.filePath(layout + QStringLiteral(".xlsx"));
        report::exportXlsx(openWrite(OpenWrite::ReportExport), d, file);
        // An xlsx file is a zip archive: cell values stand in <v> elements of the sheet, while
        // shared texts stand in <t> elements of a separate part.
        const QByteArray sheet = archive::zipEntry(file, QStringLiteral("xl/worksheets/sheet1.xml"));
        const QString strings = QString::fromUtf8(archive::zipEntry(file, QStringLiteral("xl/sharedStrings.xml")));
        QStringList amounts;
        if (*c.payableControl)
            amounts << QStringLiteral("12366678");
        if (c.headerTotal)
            amounts << QStringLiteral("12345678");
        // The service charge has one of two control names depending on the layout. A layout that
        // prints neither gets no check for it.
        for (const char *service : {"CurServies", "lblService"})
            if (d.printed(QString::fromLatin1(service)))
                amounts << QStringLiteral("12000");
        // Both checks are needed. A text cell also has a <v>, holding its index into the shared
        // strings, so finding the amount in the sheet says less than also finding that it is
        // absent from the strings.
        for (const QString &amount : amounts) {
            EXPECT_TRUE(sheet.contains("<v>" + amount.toLatin1() + "</v>")) << amount.toStdString();
            EXPECT_FALSE(strings.contains(QStringLiteral("<t>") + amount + QStringLiteral("</t>"))) << amount.toStdString();
        }
    }
}

// The false passed to contextFor() sets printedFromSave to false in the job, and that alone makes
// the print a reprint.
TEST_F(RollLayoutsTest, AReprintCarriesItsMark)
{
    for (const LayoutCase &c : kLayouts) {
        SCOPED_TRACE(c.layout);
        const QString layout = QString::fromLatin1(c.layout);
        const report::Document d = run(layout, contextFor(layout, false));
        if (c.reprintInTitle)
            EXPECT_EQ(d.text(QStringLiteral("lblName")), session.restaurantName + QStringLiteral(" - ") + kReprint);
        else if (layout == QLatin1String("RptFactorHot8Big1"))
            EXPECT_EQ(d.text(QStringLiteral("lblMojadad")), kReprint); // its own band under the title
        else
            EXPECT_EQ(d.text(QStringLiteral("lblName")), session.restaurantName); // the stub marks no reprint
    }
    // Without a restaurant name the title is the mark alone, not a dangling " - ".
    session.restaurantName.clear();
    // Uses the session changed just above: the layouts are expected to read the restaurant name
    // when they print, not when they were registered. Layouts without the mark in the title are
    // skipped, as their title has nothing to join.
    for (const LayoutCase &c : kLayouts) {
        if (!c.reprintInTitle)
            continue;
        SCOPED_TRACE(c.layout);
        const QString layout = QString::fromLatin1(c.layout);
        EXPECT_EQ(run(layout, contextFor(layout, false)).text(QStringLiteral("lblName")), kReprint);
    }
}

TEST_F(RollLayoutsTest, TheCourierBarcodeFollowsItsSwitch)
{
    // Sets the switch in both passes, so the result does not hang on its default value.
    for (bool on : {false, true}) {
        setSwitch("chk04", on);
        for (const LayoutCase &c : kLayouts) {
            SCOPED_TRACE(std::string(c.layout) + (on ? " on" : " off"));
            const QString layout = QString::fromLatin1(c.layout);
            const report::Document d = run(layout, contextFor(layout));
            switch (c.barcode) {
            case Barcode::None:
                EXPECT_FALSE(d.printed(QStringLiteral("Barcode1")));
                break;
            case Barcode::Always:
                // The barcode holds the order number, 1234 by default in saveOrder(), and not the
                // id of the row.
                EXPECT_EQ(d.text(QStringLiteral("Barcode1")), QStringLiteral("1234"));
                break;
            case Barcode::FollowsSwitch:
                EXPECT_EQ(d.printed(QStringLiteral("Barcode1")), on);
                // The text is compared only when the barcode should be there; with the switch off,
                // its absence is the whole check.
                if (on)
                    EXPECT_EQ(d.text(QStringLiteral("Barcode1")), QStringLiteral("1234"));
                break;
            }
        }
    }
}

// There are two ways to refuse a missing order: some layouts return a cancelled document, the
// others throw InvoiceNotFound. Neither may show a message itself, or the user would see it twice.
TEST_F(RollLayoutsTest, AnOrderThatIsNotStoredPrintsNothing)
{
    PrintContext c = context();
    // Reads the job back from the context and changes only the order id, so its other fields stay
    // as context() set them.
    InvoiceJob job = InvoiceJob::from(c);
    job.orderId = 999;
    c.job = job.toMap();
    // The adjustable layout fails on a missing route too. With a stored route, the missing order
    // is the only thing left to fail on.
    c.routeId = adjustableRoute();
    for (const LayoutCase &l : kLayouts) {
        SCOPED_TRACE(l.layout);
        const QString layout = QString::fromLatin1(l.layout);
        // The prefix covers three layouts of the table: RptFactorHotNoCur, RptFactorHotNoCurNB and
        // RptFactorHotNoCurS.
        const bool silent = layout.startsWith(QLatin1String("RptFactorHotNoCur")) || layout == QLatin1String("RptFacTahFish");
        if (silent) {
            EXPECT_TRUE(run(layout, c).cancelled);
        } else {
            try {
                run(layout, c);
                // Reached only if run() returns normally. An exception of a type other than
                // InvoiceNotFound is not caught here and fails the test as well.
                ADD_FAILURE() << "printed";
            } catch (const InvoiceNotFound &e) {
                EXPECT_EQ(e.text(), kMsgInvoiceNotFound);
            }
        }
    }
    EXPECT_TRUE(messages.shown().isEmpty()); // the print command shows it, once
}

TEST_F(RollLayoutsTest, NullColumnsPrintAsEmptyTextAndTheFillGoesOn)
{
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET NameMoshtari = NULL, CurTakhfif = NULL, "
                                 "AddressMoshtari = NULL, DescSefaresh = NULL WHERE IdSefaresh = ?"),
                  {orderId});
    // None of these layouts reads a route, so the plain run() with the default context is enough.
    for (const char *layout : {"RptFactorHot", "RptFactorHot8Big2", "RptFactorHotNB", "RptFactorHotNoCurNB"}) {
        SCOPED_TRACE(layout);
        const report::Document d = run(QString::fromLatin1(layout));
        // A null and an empty QString compare equal, so this accepts either. The three names
        // checked next show that the lines still print after the null header fields.
        EXPECT_EQ(d.text(QStringLiteral("lblMoshtari")), QString());
        EXPECT_EQ(d.texts(QStringLiteral("txtName")).size(), 3);
    }
    // A null address joins as empty text.
    EXPECT_EQ(run(QStringLiteral("RptFactorHotNB")).text(QStringLiteral("lblAddress1")), (QStringLiteral(" - ") + report::ltrRun(QStringLiteral("0912"))));
    // This layout prints its address word alone when the address is null, while RptFactorHotNB
    // above keeps the separator and the mobile number.
    EXPECT_EQ(run(QStringLiteral("RptFactorHot")).text(QStringLiteral("lblAddress1")), kWordAddress);
}

// Runs in stages on one database: sayings off, on with an empty table, on with one saying, and at
// last without the shop row. The switch chk11 is never turned back, so each stage rests on the one
// before.
TEST_F(RollLayoutsTest, ShopBlockMessagesAndSayings)
{
    report::Document d = run(QStringLiteral("RptFactorHot"));
    EXPECT_EQ(d.text(QStringLiteral("lblSh01")), lit(u"خوش آمديد"));
    EXPECT_TRUE(d.item(QStringLiteral("lblSh01"))->opaque);
    EXPECT_EQ(d.text(QStringLiteral("lblSh02")), lit(u"سپاس"));
    EXPECT_EQ(d.text(QStringLiteral("lblAddress2")), lit(u"خيابان اول") + kPhone + QStringLiteral("021-555"));

    // Sayings on with an empty table: the shop's own message, and the rest still prints.
    setSwitch("chk11", true);
    d = run(QStringLiteral("RptFactorHot"));
    EXPECT_EQ(d.text(QStringLiteral("lblSh02")), lit(u"سپاس"));
    EXPECT_EQ(d.text(QStringLiteral("lblAddress2")), lit(u"خيابان اول") + kPhone + QStringLiteral("021-555"));

    // With a single saying in the table the expected text is known, however a layout picks one.
    // RptFactorHotNB joins the saying, two spaces and the speaker on one line.
    app::settings::InvoiceTexts::insert(mainDb(), app::settings::InvoiceTextKind::Sayings,
                                        {{QStringLiteral("Jomleh"), lit(u"دانش توانايي است")},
                                         {QStringLiteral("NameGoyandeh"), lit(u"فردوسي")}});
    EXPECT_EQ(run(QStringLiteral("RptFactorHotNB")).text(QStringLiteral("lblSh02")),
              lit(u"دانش توانايي است") + QStringLiteral("  ") + lit(u"فردوسي"));
    // The office invoice keeps its own message whatever the switches say.
    EXPECT_EQ(run(QStringLiteral("RptFactorHot8Big2")).text(QStringLiteral("lblSh02")), lit(u"سپاس"));

    // No shop row: the messages and the address print empty.
    mainDb().exec(QStringLiteral("DELETE FROM Res_Address"));
    // Here chk11 is still on and the saying still stored, so lblSh02 does not depend on the shop
    // row alone; only the first message and the address are checked for being empty.
    d = run(QStringLiteral("RptFactorHot"));
    EXPECT_EQ(d.text(QStringLiteral("lblSh01")), QString());
    EXPECT_EQ(d.text(QStringLiteral("lblAddress2")), QString());
    EXPECT_EQ(d.texts(QStringLiteral("txtName")).size(), 3);
}

TEST_F(RollLayoutsTest, AdjustableLayoutTakesItsLookFromTheRoute)
{
    // Needed for the check on Barcode1 below: without this switch the barcode would be absent for
    // a reason that has nothing to do with the route.
    setSwitch("chk04", true);
    PrintContext c = context();
    c.routeId = adjustableRoute([](PrintRoute &r) {
        r.hideDesc1 = r.hideDesc2 = r.hideNumber = r.hideAddress = r.hideDescFactor = r.hideName = r.hideAmounts =
            r.hideTable = r.hideUser = true;
        r.leftMargin = 300;
    });
    report::Document d = run(QStringLiteral("RptFactorHot8Big1"), c);
    // Every switch on: the customer block, the column titles, the lines, the payable and the courier block.
    for (const char *gone : {"lblName", "lblSh01", "lblSh02", "lblNumFact", "lblAddress2", "lblDesc", "lblTotal",
                             "lblMize", "lblKarbar", "lblDescName"})
        EXPECT_FALSE(d.printed(QString::fromLatin1(gone))) << gone;
    for (const char *kept : {"lblMoshtari", "Label6", "lblCol", "lblCol1", "Barcode1"})
        EXPECT_TRUE(d.printed(QString::fromLatin1(kept))) << kept;
    // The lines survive even with hideTable and hideAmounts set.
    EXPECT_EQ(d.texts(QStringLiteral("txtName")).size(), 3);

    // Stores a second route instead of changing the first; the hide flags set above belong to the
    // other row and do not carry over.
    c.routeId = adjustableRoute([](PrintRoute &r) {
        r.lineUnderName = lit(u"شعبه دو");
        r.titleFont = {QStringLiteral("Tahoma"), 14, QStringLiteral("Bold")};
        r.itemFont = {QStringLiteral("Tahoma"), 9, QStringLiteral("bold")};
    });
    d = run(QStringLiteral("RptFactorHot8Big1"), c);
    EXPECT_EQ(d.text(QStringLiteral("lblDescName")), lit(u"شعبه دو"));
    EXPECT_EQ(d.item(QStringLiteral("lblName"))->font.pointSize, 14);
    EXPECT_TRUE(d.item(QStringLiteral("lblName"))->font.bold);
    // The line under the name does not take over the title's 14 points.
    EXPECT_EQ(d.item(QStringLiteral("lblDescName"))->font.pointSize, 12);
    // The route's style word is compared with its case: "bold" in small letters gives a regular
    // font, while the title's "Bold" gives a bold one.
    EXPECT_FALSE(d.item(QStringLiteral("txtName"))->font.bold); // only "Bold" is bold
    EXPECT_EQ(d.text(QStringLiteral("lblKarbar")), session.userName);
    EXPECT_EQ(d.text(QStringLiteral("lblMahal")), lit(u"سالن"));
    // The stored time is 13:45:20; the seconds are dropped.
    EXPECT_EQ(d.text(QStringLiteral("lblTime")), QStringLiteral("13:45"));

    // A route that is not stored: an error, nothing printed.
    c.routeId = 4242;
    // Unlike a missing order in the layouts that cancel silently, a missing route has to throw.
    EXPECT_THROW(run(QStringLiteral("RptFactorHot8Big1"), c), AppError);
}

TEST_F(RollLayoutsTest, AdjustableMessageTwoIsASayingOrAVerse)
{
    PrintContext c = context();
    c.routeId = adjustableRoute();
    // The third half-line is left out on purpose of the expected text too: it must vanish without
    // leaving an empty line between the second and the fourth.
    app::settings::InvoiceTexts::insert(mainDb(), app::settings::InvoiceTextKind::Verses,
                                        {{QStringLiteral("NameShaer"), lit(u"حافظ")}, {QStringLiteral("txtMesre1"), lit(u"يك")},
                                         {QStringLiteral("txtMesre2"), lit(u"دو")}, {QStringLiteral("txtMesre4"), lit(u"چهار")}});
    // Only verses are on at this point. The poet's name comes first, then the half-lines, each
    // parted by a carriage return, QChar(13).
    setSwitch("chk10", true);
    EXPECT_EQ(run(QStringLiteral("RptFactorHot8Big1"), c).text(QStringLiteral("lblSh02")),
              lit(u"حافظ") + QChar(13) + lit(u"يك") + QChar(13) + lit(u"دو") + QChar(13) + lit(u"چهار"));
    app::settings::InvoiceTexts::insert(mainDb(), app::settings::InvoiceTextKind::Sayings,
                                        {{QStringLiteral("Jomleh"), lit(u"سخن")}, {QStringLiteral("NameGoyandeh"), lit(u"سعدي")}});
    // Leaves chk10 on, so both kinds are wanted and both tables have a row. This layout puts the
    // speaker above the saying, the reverse of the order in RptFactorHotNB.
    setSwitch("chk11", true); // sayings win over verses
    EXPECT_EQ(run(QStringLiteral("RptFactorHot8Big1"), c).text(QStringLiteral("lblSh02")),
              lit(u"سعدي") + QChar(13) + lit(u"سخن"));
}

// The balance line needs both the switch chkAccTaraf and a customer with a book account. When it
// prints, it takes the place of the first shop message; the test drops each condition in turn.
TEST_F(RollLayoutsTest, LargeInvoicePrintsTheBalanceOfItsOwnCustomer)
{
    setSwitch("chkAccTaraf", true);
    // The order leaves 12,246,678 unpaid; a ledger deposit of 246,678 brings it to 12,000,000.
    mainDb().insert(QStringLiteral("Res_tblVariz"), {{QStringLiteral("txtCodeTaraf"), customer},
                                                     {QStringLiteral("txtDateVariz"), QStringLiteral("1403/06/01")},
                                                     {QStringLiteral("txtCurVariz"), 246678},
                                                     {QStringLiteral("DelItem"), 0}});
    report::Document d = run(QStringLiteral("RptFactorHot8Big"));
    EXPECT_FALSE(d.printed(QStringLiteral("lblSh01")));
    EXPECT_EQ(d.text(QStringLiteral("lblM1")), kBalanceLine);
    // 12,246,678 left unpaid by the order less the deposit of 246,678 gives 12,000,000, still owed
    // by the customer.
    EXPECT_EQ(d.text(QStringLiteral("lblMCur")), QStringLiteral("12,000,000"));
    EXPECT_EQ(d.text(QStringLiteral("lblM2")), kBalanceOwes);

    mainDb().insert(QStringLiteral("Res_tblVariz"), {{QStringLiteral("txtCodeTaraf"), customer},
                                                     {QStringLiteral("txtDateVariz"), QStringLiteral("1403/06/02")},
                                                     {QStringLiteral("txtCurVariz"), 12001500},
                                                     {QStringLiteral("DelItem"), 0}});
    d = run(QStringLiteral("RptFactorHot8Big"));
    // The second deposit turns the balance over: 12,000,000 - 12,001,500 = -1,500. The amount
    // prints without a sign, and the wording in lblM2 tells credit from debt.
    EXPECT_EQ(d.text(QStringLiteral("lblMCur")), QStringLiteral("1,500"));
    EXPECT_EQ(d.text(QStringLiteral("lblM2")), kBalanceCredit);

    // Another order of a customer without a book account: no balance line, the first message prints.
    mainDb().exec(QStringLiteral("UPDATE Res_tblMoshtari SET chkAccDaftari = 0"));
    // The deposits are still stored, so only the customer's account flag can take the balance line
    // away.
    d = run(QStringLiteral("RptFactorHot8Big"));
    EXPECT_FALSE(d.printed(QStringLiteral("lblM1")));
    EXPECT_EQ(d.text(QStringLiteral("lblSh01")), lit(u"خوش آمديد"));
    // The Latin invoice never prints one.
    mainDb().exec(QStringLiteral("UPDATE Res_tblMoshtari SET chkAccDaftari = 1"));
    EXPECT_FALSE(run(QStringLiteral("RptFactorHot8BigE")).printed(QStringLiteral("lblM1")));
    // Shows that the account flag works again, so the missing line in the Latin invoice is due to
    // that layout and not to the data.
    EXPECT_TRUE(run(QStringLiteral("RptFactorHot8Big")).printed(QStringLiteral("lblM1")));
    // The account is on here, which leaves the switch as the only reason for the line to go.
    setSwitch("chkAccTaraf", false);
    EXPECT_FALSE(run(QStringLiteral("RptFactorHot8Big")).printed(QStringLiteral("lblM1")));
}

TEST_F(RollLayoutsTest, LatinNamesPrintUnderEachLine)
{
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblGhaza WHERE CodeGhaza = 201")); // off the menu now
    const report::Document d = run(QStringLiteral("RptFactorHot8BigE"));
    // One line for each case: a Latin name, a menu item whose Latin name is null, and an item no
    // longer on the menu. The last two give empty texts and not missing ones, so the list keeps
    // three entries in step with the order lines.
    EXPECT_EQ(d.texts(QStringLiteral("txtNameE")), (QStringList{QStringLiteral("Kebab"), QString(), QString()}));
    EXPECT_FALSE(d.printed(QStringLiteral("lblDesc")));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(RollLayoutsTest, CreditInvoicePrintsTheCreditLeft)
{
    setSwitch("chk16", true);
    mainDb().insert(QStringLiteral("Res_tblEtebar"), {{QStringLiteral("R_CodeMoshtari"), customer},
                                                      {QStringLiteral("SaleMali"), 1403},
                                                      {QStringLiteral("CurVariz"), 500000}});
    // A deposit of another fiscal year, which must not count: with it the credit would come to
    // 1,280,000 instead of 380,000.
    mainDb().insert(QStringLiteral("Res_tblEtebar"), {{QStringLiteral("R_CodeMoshtari"), customer},
                                                      {QStringLiteral("SaleMali"), 1402},
                                                      {QStringLiteral("CurVariz"), 900000}});
    // 500,000 deposited in 1403 less the 120,000 received on the order leaves 380,000.
    EXPECT_EQ(run(QStringLiteral("RptFactorHot1")).text(QStringLiteral("Label44")), QStringLiteral("380,000"));
    // An order without subscription prints no credit.
    orderId = saveOrder(0, 1235);
    // The switch is still on, so the empty text comes from the customer code 0; the next check
    // then turns the switch off for the same order.
    EXPECT_EQ(run(QStringLiteral("RptFactorHot1")).text(QStringLiteral("Label44")), QString());
    setSwitch("chk16", false);
    EXPECT_EQ(run(QStringLiteral("RptFactorHot1")).text(QStringLiteral("Label44")), QString());
}

TEST_F(RollLayoutsTest, OfficeInvoicePrintsTheStaffFields)
{
    report::Document d = run(QStringLiteral("RptFactorHot8Big2"));
    // The staff fields come from general columns of the customer row: Fax fills lblOnvan, Email
    // lblMostakhdem and site lblKarmandi.
    EXPECT_EQ(d.text(QStringLiteral("lblOnvan")), lit(u"دفتر مركزي"));
    EXPECT_EQ(d.text(QStringLiteral("lblMostakhdem")), QStringLiteral("E-42"));
    EXPECT_EQ(d.text(QStringLiteral("lblKarmandi")), QStringLiteral("S-9"));
    // Unit prices, not line amounts: the first line reads 45,000 here although its quantity of 2
    // makes its amount 90,000.
    EXPECT_EQ(d.texts(QStringLiteral("txtCurVahed")),
              (QStringList{QStringLiteral("45,000"), QStringLiteral("1,250,000"), QStringLiteral("0")}));
    EXPECT_FALSE(d.printed(QStringLiteral("lblMahal")));
    // Customer code 0 has no customer row, so the staff fields must come out empty while the
    // invoice itself still prints.
    orderId = saveOrder(0, 1235);
    d = run(QStringLiteral("RptFactorHot8Big2"));
    EXPECT_EQ(d.text(QStringLiteral("lblOnvan")), QString());
    EXPECT_EQ(d.text(QStringLiteral("lblKarmandi")), QString());
}

} // namespace
