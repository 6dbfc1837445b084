#include "hall/Screens.h"
#include "common/testing/Paper.h"
#include "hall/core/Contracts.h"
#include "hall/printouts/ContractLayouts.h"
#include "hall/printouts/HallLayouts.h"
#include "hall/receipts/ReceiptLayouts.h"
#include "hall/tests/HallTestBase.h"

#include "common/core/Money.h"
#include "common/core/Numbers.h"

#include "app/shell/ScreenPresenter.h"
#include "common/report/Document.h"
#include "common/report/Engine.h"
#include "common/report/Format.h"
#include "common/report/PaperCheck.h"
#include "common/report/PreviewWindow.h"
#include "common/ui/ScreenRegistry.h"

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

class PrintoutsTest : public tests::HallTest {
protected:
    void SetUp() override
    {
        HallTest::SetUp();
        session.restaurantName = s("رستوران نمونه");
        // Telephones as people type them, with blanks.
        mainDb().exec(s("DELETE FROM Res_Address"));
        mainDb().insert(s("Res_Address"), {{s("txtAddress"), s("خيابان اول")}, {s("TelAdd"), s("021 555 1234")}, {s("CodePosti"), s("12345")},
                                           {s("CodeEqtesadi"), s("E-99")}});
        mainDb().insert(s("Res_tblMoshtari"), {{s("NumberEshterak"), 12}, {s("FirstName"), s("علي")}, {s("LastName"), s("رضايي")},
                                               {s("Address"), s("كوچه دوم")}, {s("TelMahal"), s("021 777 8899")}, {s("Mobeil"), s("0912 345 6789")},
                                               {s("CodeMelli"), s("0012345678")}});
        mainDb().insert(s("Tal_Menu"), {{s("NameMenu"), s("منوي طلايي")}, {s("MablaghHarNafar"), 150000}, {s("Tedad"), 100}});
        contractId = mainDb().insert(s("Tal_Qarardad"), {{s("NumQar"), 7}, {s("DateQar"), s("1403/03/15")}, {s("TarafQar"), s("علي رضايي")},
                                                         {s("R_CodeTaraf"), 12}, {s("UserNewQ"), s("مدير")}, {s("UserEditQ"), s("منشي")}},
                                     s("IDQarardad"));
    }

    // The contract form's print value, as the boxes show a saved contract.
    ContractPrint print(bool preContract = false) const
    {
        ContractPrint p;
        p.contractId = contractId;
        p.preContract = preContract;
        p.boxes = {{s("TarafQar"), s("علي رضايي")}, {s("R_CodeTaraf"), s("12")},     {s("DateEmza"), s("1403/02/10")},
                   {s("lblRoze"), s("سه شنبه")},    {s("DateQar"), s("1403/03/15")}, {s("TimeAz"), s("19:30")},
                   {s("TimeTa"), s("21:30")},       {s("NameTalar"), s("تالار يك")}, {s("Tedad"), s("120")},
                   {s("NoeMarasem"), s("عروسي")},   {s("NameMarasem"), s("شام")},    {s("MablaqSrevice"), s("18,000,000")},
                   {s("SelectMenu"), s("منوي طلايي")}, {s("MablaqPazirayee"), s("1,800,000")}, {s("Maliyat3"), s("1,782,000")},
                   {s("MablaghDaryafti"), s("5,000,000")}, {s("MablaqGhbelP"), s("21,582,000")}, {s("MablaqMandeh"), s("16,582,000")},
                   {s("MablaghPishbini"), QString()}, {s("MablaqTakhfif"), s("1,500,000")}, {s("NumQar"), s("7")},
                   {s("DescQar"), s("بدون شرح")},   {s("MablaghMarjoee"), s("0")}};
        return p;
    }
    void service(int code, const char *name, double count, double price)
    {
        mainDb().insert(s("Tal_QararKh"), {{s("R_Qar"), contractId}, {s("CodeKhQar"), code}, {s("NameKhQarSub"), s(name)}, {s("TedadKhQar"), count},
                                           {s("MablaqKhQar"), price}, {s("MablaqKhColQar"), count * price}});
    }
    void menuLines(int n)
    {
        for (int i = 1; i <= n; ++i)
            mainDb().insert(s("Tal_QarardadSubMenu"), {{s("R_IdGhardad"), contractId}, {s("Radif"), n + 1 - i}, {s("NameKala"), s("غذا ") + QString::number(n + 1 - i)},
                                                       {s("DarasadKala"), 50}, {s("TedadVahed"), 1500}});
    }
    report::Document printed(const QString &layout, const ContractPrint &p)
    {
        auto l = makeContractLayout(layout, mainDb(), session.restaurantName, p);
        EXPECT_TRUE(l) << layout.toStdString();
        lastWarnings = l->warnings();
        auto d = report::run(*l);
        lastWarnings = l->warnings();
        return d;
    }

    qint64 contractId = 0;
    QStringList lastWarnings;
};

TEST_F(PrintoutsTest, EveryContractLayoutPrintsTheBoxesAsShownWithItsOwnDifferences)
{
    struct Case {
        const char *layout;
        const char *ceremony; // Label82
        const char *remaining;// Field26
        bool address;         // prints the shop header line
        bool mobile;          // prints the mobile on its own
    };
    const Case cases[] = {
        {"RepTalarQarar5", "عروسي - شام", "21,582,000", true, true},
        {"RepTalarQarar6", nullptr, "16,582,000", true, false},
        {"RepTalarQarar8", "شام - عروسي", "16,582,000", true, false},
        {"RepTalarQarar9", "شام - عروسي", "16,582,000", true, false},
        {"RepTalarQarar1", "شام", "16,582,000", false, false},
        {"RepTalarQarar4_1", "عروسي - شام", "16,582,000", true, true},
        {"RepTalarQarar3", "شام - عروسي", "16,582,000", true, false},
        {"RepTalarQarar7", "شام - عروسي", "16,582,000", true, false},
        {"RepTalarQarar4", "عروسي - شام", "16,582,000", true, true},
        {"RepTalarQarar10", "شام - عروسي", "16,582,000", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.layout);
        const auto doc = printed(s(c.layout), print());
        EXPECT_EQ(doc.text(s("lblTarafe")), s("علي رضايي"));
        EXPECT_EQ(doc.text(s("lblDate")), s("1403/02/10"));
        EXPECT_EQ(doc.text(s("Label63")).left(8), s("كوچه دوم"));
        EXPECT_EQ(doc.text(s("Label64")), s("021 777 8899"));
        EXPECT_EQ(doc.text(s("Label70")), s("1403/03/15"));
        EXPECT_EQ(doc.text(s("lblName")), s("رستوران نمونه"));
        if (c.ceremony)
            EXPECT_EQ(doc.text(s("Label82")), s(c.ceremony));
        if (QString::fromLatin1(c.layout) != s("RepTalarQarar5"))
            EXPECT_EQ(doc.text(s("Field22")), s("1,500,000")); // "#,#" kept, not re-formatted
        if (doc.printed(s("Field26")))
            EXPECT_EQ(doc.text(s("Field26")), s(c.remaining));
        EXPECT_EQ(doc.printed(s("Label114")), c.address);
        if (c.address)
            EXPECT_EQ(doc.text(s("Label114")), s("خيابان اول - ") + report::ltrRun(s("021 555 1234")));
        EXPECT_EQ(doc.printed(s("hamrah")), c.mobile);
        EXPECT_EQ(doc.text(s("Label44")).isEmpty(), false);
        // A pre-contract changes the title and nothing else.
        const auto pre = printed(s(c.layout), print(true));
        EXPECT_EQ(pre.text(s("Label44")), s("پيش فاکتور برگزاري مراسم"));
        EXPECT_NE(doc.text(s("Label44")), pre.text(s("Label44")));
    }
}

// Every contract layout and the services invoice, with services and a full
// menu grid, read whole on paper: no text cut in its box, none on a frame's
// side and no two drawn over each other. The designs set rows one tight line
// apart and write the party's name into a blank of a term, so only letters
// count as drawn over.
TEST_F(PrintoutsTest, EveryContractPrintoutShowsEveryTextWholeAndApart)
{
    service(10, "خدمات پذيرايي و دكوراسيون سالن اصلي", 2, 15000000);
    service(20, "فيلمبرداري", 1, 2000000);
    menuLines(16);
    // Each caption naming an amount reads with that amount (the booking
    // sheet's remainder is the whole contract amount).
    report::PaperRules rules{report::Spacing::Glyphs};
    rules.named = {{{s("مبلغ كل خدمات")}, 32000000}, {{s("منوي انتخابي")}, 18000000}, {{s("حق سرويس")}, 1800000},
                   {{s("ماليات")}, 1782000},         {{s("تخفيف")}, 1500000},         {{s("مبلغ قرارداد")}, 21582000},
                   {{s("باقيمانده")}, 16582000},     {{s("باقيمانده")}, 21582000},    {{s("دريافتي")}, 5000000}};
    auto check = [&rules](const QString &layout, const report::Document &doc, bool contractFigures = true) {
        ASSERT_FALSE(doc.cancelled) << layout.toStdString();
        report::PaperRules these = rules;
        if (!contractFigures)
            these.named.clear();
        for (const QString &fault : report::readPaper(doc, these))
            ADD_FAILURE() << layout.toStdString() << ": " << fault.toStdString();
        // Texts inside a frame keep clear of its sides (a bordered cell has its own padding).
        for (const report::Page &page : doc.pages)
            for (const report::Item &frame : page.items) {
                if (frame.kind != report::Item::Kind::Box)
                    continue;
                for (const report::Item &item : page.items) {
                    if (item.kind != report::Item::Kind::Text || item.text.isEmpty() || item.border
                        || item.rect.top() < frame.rect.top() || item.rect.top() >= frame.rect.bottom())
                        continue;
                    const QRectF lines = report::linesRect(item);
                    EXPECT_TRUE(lines.left() >= frame.rect.left() + 60 && lines.right() <= frame.rect.right() - 60)
                        << layout.toStdString() << ": " << item.control.toStdString() << " \"" << item.text.toStdString()
                        << "\" on the side of " << frame.control.toStdString();
                }
            }
    };
    // Halls whose names fill their line, as long business names do.
    for (const QString &longHall : {QString(), s("تالار پذيرايي و رستوران بزرگ باغ گلستان شعبه مركزي"),
                                    s("تالار پذيرايي بزرگ باغ بهشت شعبه مركزي")}) {
        const bool longNames = !longHall.isEmpty();
        SCOPED_TRACE(longNames ? longHall.toStdString() : "short names");
        if (longNames)
            session.restaurantName = longHall;
        for (const bool preContract : {false, true}) {
            SCOPED_TRACE(preContract ? "pre-contract" : "contract");
            ContractPrint p = print(preContract);
            if (longNames)
                p.boxes[s("NameTalar")] = longHall;
            for (const QString &layout : contractLayoutNames())
                check(layout, printed(layout, p));
            RepTalarQarar2 invoice(mainDb(), session.restaurantName, session.userCode, p);
            check(s("RepTalarQarar2"), report::run(invoice), false); // its own figures, from the service lines
        }
    }
    RepTalarQarar8_1 sheet;
    check(s("RepTalarQarar8_1"), report::run(sheet));
}

// The received line is what the party paid, deposit included, whole and
// grouped: the printed payable less it is the printed remainder.
TEST_F(PrintoutsTest, TheReceivedLineCountsTheDepositSoThePrintedAmountsAddUp)
{
    ContractPrint p = print();
    p.boxes[s("MablaqGhbelP")] = s("150,000,000");
    p.boxes[s("MablaqPish")] = s("2,000,000");
    p.boxes[s("MablaghDaryafti")] = s("130000000"); // as the form shows a stored receipt total
    p.boxes[s("MablaqMandeh")] = s("18,000,000");
    int checked = 0;
    for (const char *layout : {"RepTalarQarar8", "RepTalarQarar9", "RepTalarQarar1", "RepTalarQarar3", "RepTalarQarar4", "RepTalarQarar4_1", "RepTalarQarar7"}) {
        SCOPED_TRACE(layout);
        const auto doc = printed(s(layout), p);
        if (!doc.printed(s("Label95")))
            continue;
        ++checked;
        EXPECT_EQ(doc.text(s("Label95")), s("132,000,000"));
        if (doc.printed(s("Field25")) && doc.printed(s("Field26")))
            EXPECT_EQ(parseAmount(doc.text(s("Field25"))) - parseAmount(doc.text(s("Label95"))), parseAmount(doc.text(s("Field26"))));
    }
    EXPECT_GT(checked, 0);
}

// The standard contract and layout 2 print every part of the contract
// amount, the menu's cost included, and what was received of it: the
// printed parts add up to the printed amount, and it less the received to
// the printed remainder.
TEST_F(PrintoutsTest, TheStandardContractAndLayoutTwoAddUpToTheirContractAmount)
{
    service(10, "فيلمبرداري", 1, 5000000);
    service(20, "گل آرايي", 2, 3000000);
    ContractPrint p = print();
    p.boxes[s("MablaqSrevice")] = s("225,000,000");
    p.boxes[s("MablaqPazirayee")] = QString();
    p.boxes[s("MablaqTakhfif")] = QString();
    p.boxes[s("Maliyat3")] = s("20,700,000");
    p.boxes[s("MablaqGhbelP")] = s("256,700,000");
    p.boxes[s("MablaghDaryafti")] = s("100,000,000");
    p.boxes[s("MablaqMandeh")] = s("156,700,000");
    for (const char *layout : {"RepTalarQarar1", "RepTalarQarar4"}) {
        SCOPED_TRACE(layout);
        const auto doc = printed(s(layout), p);
        const auto amount = [&](const char *name) { return parseAmount(doc.text(s(name))); };
        EXPECT_EQ(amount("Field20"), 11000000);
        EXPECT_EQ(amount("lblMenu"), 225000000);
        EXPECT_EQ(amount("Field20") + amount("lblMenu") + amount("Field24") + amount("Field23") - amount("Field22"), amount("Field25"));
        EXPECT_EQ(doc.text(s("Label95")), s("100,000,000"));
        EXPECT_EQ(amount("Field25") - amount("Label95"), amount("Field26"));
        for (const char *caption : {"lblMenuCaption", "Label95Caption"})
            if (doc.printed(s(caption)))
                EXPECT_FALSE(doc.text(s(caption)).isEmpty());
    }
}

// Layout 2-1 prints every part of the contract amount, the menu's cost
// included, and what was received of it, each beside its own caption; with
// no restaurant name set the place line names the hall.
TEST_F(PrintoutsTest, LayoutTwoOneAddsUpToItsContractAmountAndNamesThePlace)
{
    service(10, "فيلمبرداري", 1, 5000000);
    ContractPrint p = print();
    p.boxes[s("MablaqSrevice")] = s("225,000,000");
    p.boxes[s("MablaqPazirayee")] = QString();
    p.boxes[s("MablaqTakhfif")] = QString();
    p.boxes[s("Maliyat3")] = s("20,700,000");
    p.boxes[s("MablaqGhbelP")] = s("250,700,000");
    p.boxes[s("MablaghDaryafti")] = s("150,000,000");
    p.boxes[s("MablaqMandeh")] = s("100,700,000");
    const auto doc = printed(s("RepTalarQarar4_1"), p);
    EXPECT_EQ(doc.text(s("lblMenu")), s("225,000,000"));
    EXPECT_EQ(doc.text(s("Label95")), s("150,000,000"));
    report::PaperRules rules{report::Spacing::Glyphs};
    // No service charge, forecast or discount: those boxes print nothing.
    rules.sums = {{s("Field25"), {s("Field20"), s("lblMenu"), s("Field23")}},
                  {s("Field26"), {s("Field25"), s("-Label95")}}};
    rules.named = {{{s("مبلغ كل خدمات")}, 5000000}, {{s("منوي انتخابي")}, 225000000}, {{s("ماليات")}, 20700000},
                   {{s("مبلغ قرارداد")}, 250700000}, {{s("دريافتي")}, 150000000}, {{s("باقيمانده")}, 100700000}};
    for (const QString &fault : report::readPaper(doc, rules))
        ADD_FAILURE() << fault.toStdString();

    EXPECT_EQ(doc.text(s("lblTalar1")), s("رستوران نمونه"));
    session.restaurantName.clear();
    EXPECT_EQ(printed(s("RepTalarQarar4_1"), p).text(s("lblTalar1")), s("تالار يك"));
}

TEST_F(PrintoutsTest, ServiceLinesAreNumberedInCodeOrderAndTotalledByThePlatform)
{
    service(30, "گل آرايي", 1, 4000000);
    service(10, "نور", 2, 1500000);
    service(20, "فيلمبرداري", 1, 2000000);
    for (const char *layout : {"RepTalarQarar6", "RepTalarQarar1", "RepTalarQarar3", "RepTalarQarar4"}) {
        SCOPED_TRACE(layout);
        const auto doc = printed(s(layout), print());
        EXPECT_EQ(doc.texts(s("Field9")), (QStringList{s("1"), s("2"), s("3")}));
        EXPECT_EQ(doc.texts(s("Field11")), (QStringList{s("نور"), s("فيلمبرداري"), s("گل آرايي")}));
        EXPECT_EQ(doc.texts(s("Field19")), (QStringList{s("3,000,000"), s("2,000,000"), s("4,000,000")}));
        EXPECT_EQ(doc.text(s("Field20")), s("9,000,000"));
    }
    // The booking sheet prints none of them, whatever the contract holds.
    const auto sheet = printed(s("RepTalarQarar5"), print());
    EXPECT_FALSE(sheet.printed(s("Field11")));
    EXPECT_FALSE(sheet.printed(s("lblMenu01")));
}

TEST_F(PrintoutsTest, MenuLinesFillTheGridInLineOrderAndGrowPastSixteen)
{
    menuLines(3);
    auto doc = printed(s("RepTalarQarar6"), print());
    EXPECT_EQ(doc.text(s("lblMenu01")), s("غذا 1 - 50 درصد"));
    EXPECT_EQ(doc.text(s("lblMenu03")), s("غذا 3 - 50 درصد"));
    EXPECT_EQ(doc.text(s("lblMenu04")), QString());

    mainDb().exec(s("DELETE FROM Tal_QarardadSubMenu"));
    menuLines(18);
    for (const char *layout : {"RepTalarQarar6", "RepTalarQarar3", "RepTalarQarar9"}) {
        SCOPED_TRACE(layout);
        doc = printed(s(layout), print());
        EXPECT_EQ(doc.text(s("lblMenu16")), s("غذا 16 - 50 درصد"));
        // No line is dropped: a fifth row of four takes the rest, and what followed moves down.
        EXPECT_EQ(doc.text(s("lblMenu18")), s("غذا 18 - 50 درصد"));
        EXPECT_GT(doc.item(s("lblMenu17"))->rect.top(), doc.item(s("lblMenu13"))->rect.top());
    }
}

TEST_F(PrintoutsTest, AMissingCustomerBlanksOnlyTheCustomerItems)
{
    ContractPrint p = print();
    for (const QString &party : {s("99"), QString()}) {
        p.boxes[s("R_CodeTaraf")] = party;
        const auto doc = printed(s("RepTalarQarar4_1"), p);
        EXPECT_EQ(doc.text(s("Label63")), QString());
        EXPECT_EQ(doc.text(s("hamrah")), QString());
        EXPECT_EQ(doc.text(s("lblDate")), s("1403/02/10"));
        EXPECT_EQ(doc.text(s("Label70")), s("1403/03/15")); // the ceremony and what follows still print
        EXPECT_EQ(doc.text(s("Field25")), s("21,582,000"));
    }
    // No shop header row blanks the address line only.
    mainDb().exec(s("DELETE FROM Res_Address"));
    const auto doc = printed(s("RepTalarQarar4_1"), print());
    EXPECT_EQ(doc.text(s("Label114")), QString());
    EXPECT_EQ(doc.text(s("Label63")), s("كوچه دوم"));
}

TEST_F(PrintoutsTest, SignaturesComeFromTheAccountingSetAndTheirAbsenceIsSaid)
{
    mainDb().exec(s("DELETE FROM ComEmza"));
    auto doc = printed(s("RepTalarQarar4_1"), print());
    EXPECT_EQ(lastWarnings, QStringList{s("تنظيمات مربوط به تعيين امضاهاي زير گزارش انجام نشده است")});
    EXPECT_EQ(doc.text(s("lblTitle1")), QString());
    EXPECT_EQ(doc.text(s("Field25")), s("21,582,000")); // the fill goes on

    mainDb().insert(s("ComEmza"), {{s("Application"), s("Account")}, {s("Type"), 1}, {s("Title1"), s("مدير")}, {s("Emza1"), s("احمدي")}});
    doc = printed(s("RepTalarQarar4"), print());
    EXPECT_TRUE(lastWarnings.isEmpty());
    EXPECT_EQ(doc.text(s("lblTitle1")), s("مدير"));
    EXPECT_EQ(doc.text(s("lblEmza1")), s("احمدي"));
    EXPECT_EQ(doc.text(s("lblTitle2")), QString()); // a Null column leaves its caption alone empty
    EXPECT_EQ(doc.text(s("Label178")), s("علي رضايي"));
    // Layouts without the check say nothing.
    mainDb().exec(s("DELETE FROM ComEmza"));
    printed(s("RepTalarQarar6"), print());
    EXPECT_TRUE(lastWarnings.isEmpty());
}

TEST_F(PrintoutsTest, CustomFourAddsTheMenuLineAndTheRefundOnlyWhenThereIsOne)
{
    service(10, "نور", 2, 1500000);
    service(20, "گل", 1, 1000000);
    auto doc = printed(s("RepTalarQarar8"), print());
    EXPECT_EQ(doc.text(s("Field31")), s("3"));
    EXPECT_EQ(doc.text(s("DescmenuRedif")), s("منوي طلايي"));
    EXPECT_EQ(doc.text(s("CurVahedMenu")), s("150,000"));
    EXPECT_EQ(doc.text(s("CurTotalMenu")), s("18,000,000"));
    EXPECT_EQ(doc.text(s("Label111")), s("1403/03/15"));
    EXPECT_EQ(doc.text(s("Label63")), s("كوچه دوم ") + report::ltrRun(s("0912 345 6789")));
    EXPECT_FALSE(doc.printed(s("Field32")));
    EXPECT_FALSE(doc.printed(s("Label155")));

    ContractPrint p = print();
    p.boxes[s("MablaghMarjoee")] = s("2500000");
    p.boxes[s("SelectMenu")] = s("منوي ناشناس");
    mainDb().exec(s("DELETE FROM Tal_QararKh"));
    doc = printed(s("RepTalarQarar8"), p);
    EXPECT_EQ(doc.text(s("Field32")), s("2,500,000"));
    EXPECT_TRUE(doc.printed(s("Label155")));
    EXPECT_EQ(doc.text(s("Field31")), s("1")); // no service line: the menu line is the first
    EXPECT_EQ(doc.text(s("DescmenuRedif")), QString());

    RepTalarQarar8_1 sheet;
    const auto attached = report::run(sheet);
    tarvelo::fixture::expectReadsOnPaper(attached);
    EXPECT_EQ(attached.title, s("پيوست قرارداد"));
    EXPECT_EQ(attached.texts(s("lblHead1")), QStringList{s("نحوه پرداخت مبلغ قرارداد")});
    EXPECT_TRUE(attached.printed(s("lblRule15")));
}

TEST_F(PrintoutsTest, LongContractsPutTheirTermsOnASecondPage)
{
    menuLines(4);
    for (const char *layout : {"RepTalarQarar3", "RepTalarQarar7", "RepTalarQarar9"}) {
        SCOPED_TRACE(layout);
        const auto doc = printed(s(layout), print());
        ASSERT_EQ(doc.pageCount(), 2);
        EXPECT_TRUE(doc.pageTexts(0).contains(s("غذا 4 - 50 درصد")));
        EXPECT_TRUE(doc.pageTexts(1).contains(s("امضا مديريت تالار")) || doc.pageTexts(1).contains(s("امضاء مديريت واحد صنفي")));
    }
    EXPECT_EQ(printed(s("RepTalarQarar5"), print()).pageCount(), 1);
}

TEST_F(PrintoutsTest, CustomSixPrintsTheContractsUsers)
{
    const auto doc = printed(s("RepTalarQarar10"), print());
    EXPECT_EQ(doc.text(s("lblNewUser")), s("مدير"));
    EXPECT_EQ(doc.text(s("lblEndUser")), s("منشي"));
    ContractPrint unsaved = print();
    unsaved.contractId = 0;
    const auto none = printed(s("RepTalarQarar10"), unsaved);
    EXPECT_EQ(none.text(s("lblNewUser")), QString());
    EXPECT_EQ(none.text(s("Field25")), s("21,582,000"));
}

TEST_F(PrintoutsTest, ServicesInvoiceTakesTheDiscountOffAndAddsTaxAndDuties)
{
    service(10, "خدمات پذيرايي", 1, 10000000);
    service(20, "دكوراسيون", 1, 4000000);
    mainDb().exec(s("UPDATE Res_tblSefareshSet SET txtDarsadMaliyat = 9, SetPrinterPaper = 3 WHERE R_Code = ?"), {session.userCode});
    RepTalarQarar2 invoice(mainDb(), session.restaurantName, session.userCode, print());
    const auto doc = report::run(invoice);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.text(s("Field20")), s("14,000,000"));
    EXPECT_EQ(doc.text(s("Field22")), s("1,500,000"));
    EXPECT_EQ(doc.text(s("Field25")), s("12,500,000"));
    EXPECT_EQ(doc.text(s("Field23")), s("750,000"));
    EXPECT_EQ(doc.text(s("Field24")), s("375,000"));
    EXPECT_EQ(doc.text(s("Field26")), s("13,625,000"));
    EXPECT_EQ(doc.text(s("Label57")), s("7"));
    EXPECT_EQ(doc.text(s("lblTarafe")), s("E-99"));
    EXPECT_EQ(doc.text(s("Label68")), s("12345"));
    EXPECT_EQ(doc.texts(s("Field9")), (QStringList{s("1"), s("2")}));

    // Halves go to the even rial; a zero discount and an equal rate print empty.
    ContractPrint p = print(true);
    p.boxes[s("MablaqTakhfif")] = QString();
    mainDb().exec(s("DELETE FROM Tal_QararKh"));
    service(10, "نور", 1, 25);
    mainDb().exec(s("UPDATE Res_tblSefareshSet SET txtDarsadMaliyat = 20, SetPrinterPaper = 10 WHERE R_Code = ?"), {session.userCode});
    RepTalarQarar2 halves(mainDb(), session.restaurantName, session.userCode, p);
    const auto h = report::run(halves);
    tarvelo::fixture::expectReadsOnPaper(h);
    EXPECT_EQ(h.text(s("Label44")), s("پيش فاکتور برگزاري مراسم"));
    EXPECT_EQ(h.text(s("Field22")), QString());
    EXPECT_EQ(h.text(s("Field23")), s("2")); // 2.5 to 2
    EXPECT_EQ(h.text(s("Field24")), s("2"));

    // A user without order settings is told, and nothing of the contract prints.
    mainDb().exec(s("DELETE FROM Res_tblSefareshSet"));
    RepTalarQarar2 bare(mainDb(), session.restaurantName, session.userCode, print());
    const auto b = report::run(bare);
    tarvelo::fixture::expectReadsOnPaper(b);
    ASSERT_EQ(bare.warnings().size(), 1);
    EXPECT_TRUE(bare.warnings().first().startsWith(s("براي كاربر جاري تنظيمات سفارش ايجاد نشده است")));
    EXPECT_FALSE(b.printed(s("Field11")));
    EXPECT_EQ(b.text(s("Label57")), QString());
}

TEST_F(PrintoutsTest, MenuPrintoutListsTheContractsLinesOrThePackagesDishes)
{
    menuLines(3);
    RepTalarMenu contract(session.restaurantName, MenuPrintout::ofContract(mainDb(), contractId, s("منوي طلايي")));
    auto doc = report::run(contract);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.title, s("گزارش از منوي انتخابي"));
    EXPECT_EQ(doc.text(s("Label44")), s("منوي طلايي"));
    EXPECT_EQ(doc.texts(s("Field11")), (QStringList{s("غذا 1"), s("غذا 2"), s("غذا 3")}));
    EXPECT_EQ(doc.texts(s("Field9")), (QStringList{s("1"), s("2"), s("3")}));
    EXPECT_EQ(doc.text(s("Field21")), s("1,500"));

    const qint64 package = mainDb().scalar(s("SELECT IdMenu FROM Tal_Menu")).toLongLong();
    mainDb().insert(s("Tal_MenuSub"), {{s("R_Num_Tolid"), package}, {s("CodeGhaza"), 5}, {s("NameGhaza"), s("چلو كباب")}, {s("TedadTolid"), 80}});
    RepTalarMenu own(session.restaurantName, MenuPrintout::ofPackage(mainDb(), package));
    doc = report::run(own);
    EXPECT_EQ(doc.texts(s("Field11")), QStringList{s("چلو كباب")});
    EXPECT_EQ(doc.text(s("Field21")), s("80")); // 80 % of the package's 100 persons
    RepTalarMenu empty(session.restaurantName, MenuPrintout::ofContract(mainDb(), 0, QString()));
    EXPECT_FALSE(report::run(empty).printed(s("Field11")));
}

TEST_F(PrintoutsTest, ContractListsPrintTheRowsTheTabListsForTheSameFilter)
{
    mainDb().exec(s("DELETE FROM Tal_Qarardad"));
    const auto add = [this](int number, const char *date, const char *sign, int status, double deposit, double received, double remaining,
                            double guests = 0) {
        mainDb().insert(s("Tal_Qarardad"), {{s("NumQar"), number}, {s("DateQar"), s(date)}, {s("DateEmza"), s(sign)}, {s("TarafQar"), s("طرف")},
                                            {s("Tedad"), guests},
                                            {s("VazeyatQaradad"), status}, {s("MablaqPish"), deposit}, {s("MablaghDaryafti"), received},
                                            {s("MablaqMandeh"), remaining}, {s("MablaqSayer"), 1000}, {s("chkPishF"), 0}});
    };
    add(2, "1403/03/10", "1403/01/05", 1, 100, 200, 50, 1200);
    add(1, "1403/03/10", "1403/02/20", 1, 10, 20, 5, 45);
    add(3, "1403/01/01", "1403/01/01", 1, 1, 2, 3);
    add(4, "1403/04/01", "1403/01/01", 2, 1000, 1000, 1000); // another status
    ContractListFilter filter;
    filter.filter.runFrom = s("1403/02/01");
    filter.filter.runTo = s("1403/12/30");
    filter.filter.status = 1;
    const auto listed = ContractService(session).list(filter.filter);
    ASSERT_EQ(listed.size(), 2);
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full);
        RepTalarQararList list(session, ContractListFilter::fromValue(filter.toValue()), full);
        const auto doc = report::run(list);
        tarvelo::fixture::expectReadsOnPaper(doc);
        EXPECT_EQ(doc.texts(s("fld2")), (QStringList{s("1"), s("2")})); // date, then number
        EXPECT_EQ(doc.texts(s("fld1")), (QStringList{s("1"), s("2")}));
        const QString received = full ? s("fld13") : s("fld11");
        EXPECT_EQ(doc.texts(received), (QStringList{s("30"), s("300")}));
        EXPECT_EQ(doc.text(received + s("Sum")), s("330"));
        if (full) { // the guest count reads grouped as the amounts beside it
            EXPECT_EQ(doc.texts(s("fld7")), (QStringList{s("45"), s("1,200")}));
            EXPECT_EQ(doc.text(s("fld7Sum")), s("1,245"));
        }
        // The heading over the end time reads as two words.
        const QStringList headings = doc.pageTexts(0);
        EXPECT_TRUE(headings.contains(s("تا ساعت")));
        EXPECT_FALSE(headings.join(u'|').contains(s("تاساعت")));
    }
    // The signing dates narrow the printout as they narrow the tab; the deposit can be left out.
    filter.filter.signFrom = s("1403/02/01");
    filter.filter.signTo = s("1403/02/30");
    filter.depositLeftOut = true;
    RepTalarQararList narrowed(session, ContractListFilter::fromValue(filter.toValue()), false);
    const auto doc = report::run(narrowed);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(s("fld2")), QStringList{s("1")});
    EXPECT_EQ(doc.texts(s("fld11")), QStringList{s("20")});
    EXPECT_EQ(doc.text(s("fld8Sum")), s("1,000"));
}

TEST_F(PrintoutsTest, PrintoutsOpenByNameFromTheRegistry)
{
    hall::registerScreens();
    const QVariantMap value = [this] {
        QVariantMap v = print().boxes;
        v.insert(s("CurrentHallContractId"), contractId);
        return v;
    }();
    for (const QString &name : contractLayoutNames() + QStringList{s("RepTalarQarar2"), s("RepTalarQarar8_1"), s("RepTalarMenu"),
                                                                  s("RepTalarQarar"), s("RepTalarQararKh")}) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<QWidget> screen(ui::ScreenRegistry::instance().create(name, session, nullptr, value));
        auto *preview = qobject_cast<report::PreviewWindow *>(screen.get());
        ASSERT_TRUE(preview);
        EXPECT_GE(preview->document().pageCount(), 1);
    }
}

// The receipt and the payments sheet read as paper, with a hall name and a
// payer's name that fill their lines.
TEST_F(PrintoutsTest, ReceiptsReadWhole)
{
    ReceiptSlip slip;
    slip.restaurant = s("تالار پذيرايي و رستوران بزرگ باغ گلستان شعبه مركزي شهر");
    slip.contract = s("قرارداد شماره 1234567 - 1403/03/15");
    slip.date = s("1403/03/15");
    slip.amount = s("999,999,999");
    slip.kind = s("چك");
    slip.description = s("پيش پرداخت مراسم عروسي و شام براي سيصد نفر مهمان در سالن اصلي");
    slip.payer = s("شركت بازرگاني و خدمات پذيرايي ياسمن پريزاد گلستاني");
    slip.receiver = s("مدير");
    slip.savedBy = s("مدير - 1403/03/15 19:30");
    RepTalarGhabz receipt(slip);
    const report::Document doc = report::run(receipt);
    ASSERT_FALSE(doc.cancelled);
    for (const QString &fault : report::readPaper(doc, {report::Spacing::Glyphs}))
        ADD_FAILURE() << "RepTalarGhabz: " << fault.toStdString();
    RepTalarMablagh sheet;
    for (const QString &fault : report::readPaper(report::run(sheet), {report::Spacing::Glyphs}))
        ADD_FAILURE() << "RepTalarMablagh: " << fault.toStdString();
}

} // namespace
