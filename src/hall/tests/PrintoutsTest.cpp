/*
 * Runs the hall's printouts and reads the finished pages back, by item name for single texts and
 * as whole paper for texts that are cut or run together. A ContractPrint carries the contract
 * form's boxes as text, and the layouts take the contract's amounts from it, while services,
 * dishes, customer, shop header, users and signatures come from the database. A test about amounts
 * therefore edits the boxes, and one about lines or names writes rows before the layout is made.
 * The lists, the services invoice, the menu and the receipt are built from their own inputs.
 */
#include "hall/Screens.h"
#include "common/testing/NamedRows.h"
#include "common/core/Figures.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "common/text/Literal.h"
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

// Holds one stored contract, its customer, its menu package and the shop header. contractId ties
// service and menu lines to the contract, and lastWarnings keeps what the latest printed() call
// reported.
class PrintoutsTest : public tests::HallTest {
protected:
    // The contract row needs few columns, since the layouts read the amounts from the boxes; it
    // supplies the users' names and the id. The customer is found by code 12, which is also the
    // value of the R_CodeTaraf box. Res_Address is emptied first so that a single header row
    // remains.
    void SetUp() override
    {
        HallTest::SetUp();
        session.restaurantName = lit(u"رستوران نمونه");
        // Telephones as people type them, with blanks.
        mainDb().exec(lit(u"DELETE FROM Res_Address"));
        mainDb().insert(lit(u"Res_Address"), {{lit(u"txtAddress"), lit(u"خيابان اول")}, {lit(u"TelAdd"), lit(u"021 555 1234")}, {lit(u"CodePosti"), lit(u"12345")},
                                           {lit(u"CodeEqtesadi"), lit(u"E-99")}});
        fixture::putRow(mainDb(), lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 12}, {lit(u"FirstName"), lit(u"علي")}, {lit(u"LastName"), lit(u"رضايي")},
                                               {lit(u"Address"), lit(u"كوچه دوم")}, {lit(u"TelMahal"), lit(u"021 777 8899")}, {lit(u"Mobeil"), lit(u"0912 345 6789")},
                                               {lit(u"CodeMelli"), lit(u"0012345678")}});
        fixture::putRow(mainDb(), lit(u"Tal_Menu"), {{lit(u"NameMenu"), lit(u"منوي طلايي")}, {lit(u"MablaghHarNafar"), 150000}, {lit(u"Tedad"), 100}});
        contractId = mainDb().insert(lit(u"Tal_Qarardad"), {{lit(u"NumQar"), 7}, {lit(u"DateQar"), lit(u"1403/03/15")}, {lit(u"TarafQar"), lit(u"علي رضايي")},
                                                         {lit(u"R_CodeTaraf"), 12}, {lit(u"UserNewQ"), lit(u"مدير")}, {lit(u"UserEditQ"), lit(u"منشي")}},
                                     lit(u"IDQarardad"));
    }

    // The contract form's print value, as the boxes show a saved contract.
    ContractPrint print(bool preContract = false) const
    {
        // The amounts hang together: 120 guests at 150,000 make 18,000,000; with 1,800,000 for
        // service and 1,782,000 tax that is 21,582,000, and 5,000,000 received leaves 16,582,000.
        // They are grouped texts kept apart from the stored row, so a test can change one box
        // alone and has to keep the others in step itself.
        ContractPrint p;
        p.contractId = contractId;
        p.preContract = preContract;
        p.boxes = {{lit(u"TarafQar"), lit(u"علي رضايي")}, {lit(u"R_CodeTaraf"), lit(u"12")},     {lit(u"DateEmza"), lit(u"1403/02/10")},
                   {lit(u"lblRoze"), lit(u"سه شنبه")},    {lit(u"DateQar"), lit(u"1403/03/15")}, {lit(u"TimeAz"), lit(u"19:30")},
                   {lit(u"TimeTa"), lit(u"21:30")},       {lit(u"NameTalar"), lit(u"تالار يك")}, {lit(u"Tedad"), lit(u"120")},
                   {lit(u"NoeMarasem"), lit(u"عروسي")},   {lit(u"NameMarasem"), lit(u"شام")},    {lit(u"MablaqSrevice"), lit(u"18,000,000")},
                   {lit(u"SelectMenu"), lit(u"منوي طلايي")}, {lit(u"MablaqPazirayee"), lit(u"1,800,000")}, {lit(u"Maliyat3"), lit(u"1,782,000")},
                   {lit(u"MablaghDaryafti"), lit(u"5,000,000")}, {lit(u"MablaqGhbelP"), lit(u"21,582,000")}, {lit(u"MablaqMandeh"), lit(u"16,582,000")},
                   {lit(u"MablaghPishbini"), QString()}, {lit(u"MablaqTakhfif"), lit(u"1,500,000")}, {lit(u"NumQar"), lit(u"7")},
                   {lit(u"DescQar"), lit(u"بدون شرح")},   {lit(u"MablaghMarjoee"), lit(u"0")}};
        return p;
    }
    // The row goes straight into the table, so the line total is worked out here as count times
    // price. The code matters too, as the printouts sort the lines by it.
    void service(int code, const char *name, double count, double price)
    {
        mainDb().insert(lit(u"Tal_QararKh"), {{lit(u"R_Qar"), contractId}, {lit(u"CodeKhQar"), code}, {lit(u"NameKhQarSub"), QString::fromUtf8(name)}, {lit(u"TedadKhQar"), count},
                                           {lit(u"MablaqKhQar"), price}, {lit(u"MablaqKhColQar"), count * price}});
    }
    // Writes the lines backwards, n first and 1 last, so a printout in the right order must have
    // sorted by Radif and not followed the order of insertion. Each dish carries its line number
    // in its name to make that visible.
    void menuLines(int n)
    {
        for (int i = 1; i <= n; ++i)
            mainDb().insert(lit(u"Tal_QarardadSubMenu"), {{lit(u"R_IdGhardad"), contractId}, {lit(u"Radif"), n + 1 - i}, {lit(u"NameKala"), lit(u"غذا ") + QString::number(n + 1 - i)},
                                                       {lit(u"DarasadKala"), 50}, {lit(u"TedadVahed"), 1500}});
    }
    // Makes a new layout on each call, so it sees the restaurant's name and the rows as they are
    // at that moment. The warnings are read again after the run, and that second reading is the
    // one the tests check.
    report::Document printed(const QString &layout, const ContractPrint &p)
    {
        auto l = makeContractLayout(layout, mainDb(), session.restaurantName, p);
        EXPECT_TRUE(l) << layout.toStdString();
        lastWarnings = l->warnings();
        auto d = report::run(*l);
        lastWarnings = l->warnings();
        return d;
    }

    // The restaurant's, the shop's and the party's texts as long as their
    // columns take, codes kept as text as long as their boxes take them.
    void longestTexts()
    {
        // The restaurant's name is held by the session and not by a table, so it has to be set
        // before a layout is made from it.
        session.restaurantName = fields::longestWords(255);
        fixture::wordsAtTheirLongest(mainDb(), lit(u"Res_Address"), {lit(u"txtAddress"), lit(u"NameModir")});
        mainDb().exec(lit(u"UPDATE Res_Address SET TelAdd = ?, CodePosti = ?, CodeEqtesadi = ?"),
                      {fields::longestText(fields::Kind::Telephone), fields::longestText(fields::Kind::Digits, 10),
                       fields::longestText(fields::Kind::Digits, 12)});
        fixture::wordsAtTheirLongest(mainDb(), lit(u"Res_tblMoshtari"), {lit(u"FirstName"), lit(u"LastName"), lit(u"Address")});
        mainDb().exec(lit(u"UPDATE Res_tblMoshtari SET TelMahal = ?, Mobeil = ?, CodeMelli = ?"),
                      {fields::longestText(fields::Kind::Telephone), fields::longestText(fields::Kind::Telephone),
                       fields::longestText(fields::Kind::Digits, 10)});
        fixture::wordsAtTheirLongest(mainDb(), lit(u"Tal_Qarardad"), {lit(u"TarafQar"), lit(u"UserNewQ"), lit(u"UserEditQ")});
        fixture::wordsAtTheirLongest(mainDb(), lit(u"Tal_Menu"), {lit(u"NameMenu")});
    }
    // The form's boxes at their longest.
    ContractPrint longestPrint() const
    {
        // Starts from the ordinary boxes and lengthens the texts, dates and times; amounts stay as
        // print() gives them, and a test about figures replaces those itself. Each name box asks
        // for its words with another start, 7, 14 and so on to 35.
        ContractPrint p = print();
        const QString table = lit(u"Tal_Qarardad");
        int from = 0;
        for (const char *box : {"TarafQar", "NameTalar", "NoeMarasem", "NameMarasem", "DescQar"})
            p.boxes[QString::fromLatin1(box)] = fixture::longestWords(table, QString::fromLatin1(box), from += 7);
        p.boxes[lit(u"SelectMenu")] = fixture::longestWords(lit(u"Tal_Menu"), lit(u"NameMenu"));
        p.boxes[lit(u"lblRoze")] = lit(u"چهارشنبه"); // the longest day's name
        p.boxes[lit(u"DateEmza")] = p.boxes[lit(u"DateQar")] = fields::longestText(fields::Kind::Date);
        p.boxes[lit(u"TimeAz")] = p.boxes[lit(u"TimeTa")] = fields::longestText(fields::Kind::Time);
        return p;
    }

    qint64 contractId = 0;
    QStringList lastWarnings;
};

// One row for each layout, holding what differs: how the ceremony is worded, which amount stands
// as the remainder, and whether the shop's address and a separate mobile item are printed. A null
// ceremony is not checked. RepTalarQarar5 has the whole 21,582,000 as its remainder where the
// other rows expect 16,582,000.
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
        const auto doc = printed(QString::fromUtf8(c.layout), print());
        EXPECT_EQ(doc.text(lit(u"lblTarafe")), lit(u"علي رضايي"));
        EXPECT_EQ(doc.text(lit(u"lblDate")), lit(u"1403/02/10"));
        // A layout may write the mobile after the address in the same item, as RepTalarQarar8
        // does, so only the first 8 characters, the address itself, are compared.
        EXPECT_EQ(doc.text(lit(u"Label63")).left(8), lit(u"كوچه دوم"));
        EXPECT_EQ(doc.text(lit(u"Label64")), lit(u"021 777 8899"));
        EXPECT_EQ(doc.text(lit(u"Label70")), lit(u"1403/03/15"));
        EXPECT_EQ(doc.text(lit(u"lblName")), lit(u"رستوران نمونه"));
        if (c.ceremony)
            EXPECT_EQ(doc.text(lit(u"Label82")), QString::fromUtf8(c.ceremony));
        if (QString::fromLatin1(c.layout) != lit(u"RepTalarQarar5"))
            EXPECT_EQ(doc.text(lit(u"Field22")), lit(u"1,500,000")); // "#,#" kept, not re-formatted
        // A layout may do without this item, so the amount is compared only where it is printed.
        if (doc.printed(lit(u"Field26")))
            EXPECT_EQ(doc.text(lit(u"Field26")), QString::fromUtf8(c.remaining));
        EXPECT_EQ(doc.printed(lit(u"Label114")), c.address);
        // The telephone is expected as a left-to-right run. Without that, its groups of digits,
        // parted by blanks, would change places inside the right-to-left line.
        if (c.address)
            EXPECT_EQ(doc.text(lit(u"Label114")), lit(u"خيابان اول - ") + report::ltrRun(lit(u"021 555 1234")));
        EXPECT_EQ(doc.printed(lit(u"hamrah")), c.mobile);
        EXPECT_EQ(doc.text(lit(u"Label44")).isEmpty(), false);
        // A pre-contract changes the title and nothing else.
        const auto pre = printed(QString::fromUtf8(c.layout), print(true));
        EXPECT_EQ(pre.text(lit(u"Label44")), lit(u"پيش فاکتور برگزاري مراسم"));
        EXPECT_NE(doc.text(lit(u"Label44")), pre.text(lit(u"Label44")));
    }
}

// Every contract layout and the services invoice, with services and a full
// menu grid, read whole on paper: no text cut in its box, none on a frame's
// side and no two drawn over each other. The designs set rows one tight line
// apart and write the party's name into a blank of a term, so only letters
// count as drawn over.
TEST_F(PrintoutsTest, EveryContractPrintoutShowsEveryTextWholeAndApart)
{
    // 2 x 15,000,000 and 2,000,000 give the 32,000,000 that the rules below expect beside the
    // services caption. Sixteen dishes fill the grid's four rows of four.
    service(10, "خدمات پذيرايي و دكوراسيون سالن اصلي", 2, 15000000);
    service(20, "فيلمبرداري", 1, 2000000);
    menuLines(16);
    // Each caption naming an amount reads with that amount (the booking
    // sheet's remainder is the whole contract amount).
    report::PaperRules rules{report::Spacing::Glyphs};
    rules.named = {{{lit(u"مبلغ كل خدمات")}, 32000000}, {{lit(u"منوي انتخابي")}, 18000000}, {{lit(u"حق سرويس")}, 1800000},
                   {{lit(u"ماليات")}, 1782000},         {{lit(u"تخفيف")}, 1500000},         {{lit(u"مبلغ قرارداد")}, 21582000},
                   {{lit(u"باقيمانده")}, 16582000},     {{lit(u"باقيمانده")}, 21582000},    {{lit(u"دريافتي")}, 5000000}};
    // Reads the shared rules by reference but changes a copy, so dropping the named amounts for
    // one printout keeps them for the next. An ASSERT in here returns from the lambda only: a
    // cancelled printout is reported and the loop goes on to the others.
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
                    // A text is matched to a frame by height: its top must lie at or below the
                    // frame's top and above its bottom. One that starts exactly on the bottom edge
                    // counts as below the frame.
                    if (item.kind != report::Item::Kind::Text || item.text.isEmpty() || item.border
                        || item.rect.top() < frame.rect.top() || item.rect.top() >= frame.rect.bottom())
                        continue;
                    // Measures the lines as drawn, not the item's box, which can be wider than its
                    // words. Each side needs 60 units: in a frame from 0 to 1000 the lines have to
                    // stay between 60 and 940.
                    const QRectF lines = report::linesRect(item);
                    EXPECT_TRUE(lines.left() >= frame.rect.left() + 60 && lines.right() <= frame.rect.right() - 60)
                        << layout.toStdString() << ": " << item.control.toStdString() << " \"" << item.text.toStdString()
                        << "\" on the side of " << frame.control.toStdString();
                }
            }
    };
    // Halls whose names fill their line, as long business names do.
    for (const QString &longHall : {QString(), lit(u"تالار پذيرايي و رستوران بزرگ باغ گلستان شعبه مركزي"),
                                    lit(u"تالار پذيرايي بزرگ باغ بهشت شعبه مركزي")}) {
        // An empty name stands for the short case, and it has to come first: the long rounds
        // overwrite session.restaurantName and do not put it back.
        const bool longNames = !longHall.isEmpty();
        SCOPED_TRACE(longNames ? longHall.toStdString() : "short names");
        if (longNames)
            session.restaurantName = longHall;
        for (const bool preContract : {false, true}) {
            SCOPED_TRACE(preContract ? "pre-contract" : "contract");
            ContractPrint p = print(preContract);
            if (longNames)
                p.boxes[lit(u"NameTalar")] = longHall;
            for (const QString &layout : contractLayoutNames())
                check(layout, printed(layout, p));
            // Made apart from the named layouts because it needs the user's code as well: its
            // rates come from that user's order settings.
            RepTalarQarar2 invoice(mainDb(), session.restaurantName, session.userCode, p);
            check(lit(u"RepTalarQarar2"), report::run(invoice), false); // its own figures, from the service lines
        }
    }
    // Takes neither boxes nor names, so one run outside the loops covers it.
    RepTalarQarar8_1 sheet;
    check(lit(u"RepTalarQarar8_1"), report::run(sheet));
}

// Every contract layout, the services invoice and the menu printout with
// each figure at the longest its box takes: the guests and every service's
// count, its price and amount, each amount of the contract and a menu's
// portions and share. Every figure whole and a blank from its neighbour.
TEST_F(PrintoutsTest, EveryContractPrintoutHoldsItsLongestFigures)
{
    using figures::Kind;
    using figures::longestText;
    using figures::longestValue;
    // Every text as long as its column takes: the restaurant's, the shop's
    // and the party's names, addresses and telephones, the users, the
    // services and dishes; the national and postal codes as long as their boxes.
    longestTexts();
    // The rows are written directly, with the longest total in place of count times price, so each
    // of the three columns is tried at its own limit and not at whatever a product would give.
    for (int code : {10, 20, 30})
        mainDb().insert(lit(u"Tal_QararKh"), {{lit(u"R_Qar"), contractId}, {lit(u"CodeKhQar"), code},
                                             {lit(u"NameKhQarSub"), fixture::longestWords(lit(u"Tal_QararKh"), lit(u"NameKhQarSub"), code)},
                                             {lit(u"TedadKhQar"), longestValue(Kind::HallQuantity)}, {lit(u"MablaqKhQar"), longestValue(Kind::HallPrice)},
                                             {lit(u"MablaqKhColQar"), longestValue(Kind::Total)}});
    for (int i = 1; i <= 16; ++i)
        mainDb().insert(lit(u"Tal_QarardadSubMenu"), {{lit(u"R_IdGhardad"), contractId}, {lit(u"Radif"), i},
                                                     {lit(u"NameKala"), fixture::longestWords(lit(u"Tal_QarardadSubMenu"), lit(u"NameKala"), i)},
                                                     {lit(u"DarasadKala"), longestValue(Kind::Percent)}, {lit(u"TedadVahed"), longestValue(Kind::HallQuantity)}});
    ContractPrint p = longestPrint();
    const QString total = longestText(Kind::Total), charge = longestText(Kind::HallCharge);
    // Each box gets the longest text of its own kind, so an item is tried with as much as its box
    // can hold and no more: totals here, charges next, then a price, the receipts and the guest
    // count.
    for (const char *box : {"MablaqSrevice", "MablaqGhbelP", "MablaqMandeh", "Maliyat3"})
        p.boxes[QString::fromLatin1(box)] = total;
    for (const char *box : {"MablaqPazirayee", "MablaghPishbini", "MablaqTakhfif"})
        p.boxes[QString::fromLatin1(box)] = charge;
    p.boxes[lit(u"MablaqInter")] = longestText(Kind::HallPrice);
    p.boxes[lit(u"MablaghDaryafti")] = longestText(Kind::Receipt);
    p.boxes[lit(u"MablaghMarjoee")] = longestText(Kind::Receipt);
    p.boxes[lit(u"Tedad")] = longestText(Kind::HallQuantity);
    // The contract's number and its party's code as long as the Long columns that hold them.
    const QString longestNumber = QString::number(qint64(longestValue(Kind::Long)));
    p.boxes[lit(u"NumQar")] = longestNumber;
    p.boxes[lit(u"R_CodeTaraf")] = longestNumber;
    const report::PaperRules rules{report::Spacing::Glyphs};
    for (const QString &layout : contractLayoutNames()) {
        SCOPED_TRACE(layout.toStdString());
        const report::Document contract = printed(layout, p);
        tarvelo::fixture::expectFiguresWholeOnPaper(contract, rules);
        // The pro-forma invoice prints no contract number.
        EXPECT_EQ(tarvelo::fixture::printsFigure(contract, longestNumber), layout != lit(u"RepTalarQarar6"));
    }
    RepTalarQarar2 invoice(mainDb(), session.restaurantName, session.userCode, p);
    const report::Document services = report::run(invoice);
    tarvelo::fixture::expectFiguresWholeOnPaper(services, rules);
    EXPECT_TRUE(tarvelo::fixture::printsFigure(services, longestText(Kind::HallQuantity)));
    EXPECT_TRUE(tarvelo::fixture::printsFigure(services, longestText(Kind::HallPrice)));
    // Reads the sixteen dishes stored above through the contract's id, under the long menu name
    // from the boxes.
    RepTalarMenu menu(session.restaurantName, MenuPrintout::ofContract(mainDb(), contractId, p.boxes[lit(u"SelectMenu")].toString()));
    const report::Document dishes = report::run(menu);
    tarvelo::fixture::expectFiguresWholeOnPaper(dishes);
    EXPECT_TRUE(tarvelo::fixture::printsFigure(dishes, longestText(Kind::HallQuantity)));

    // The contract lists, over contracts whose every amount is the longest of its kind.
    for (qint64 number = qint64(longestValue(Kind::Long)) - 4; number <= qint64(longestValue(Kind::Long)); ++number) {
        // Five contracts, the last with the highest number a Long holds. Their run date,
        // 1403/03/10, and state 1 are chosen to pass the filter below; a row outside it would not
        // be printed, and its figures would go untested.
        db::ColumnValues values{{lit(u"NumQar"), number}, {lit(u"DateQar"), lit(u"1403/03/10")}, {lit(u"DateEmza"), lit(u"1403/02/10")},
                                {lit(u"TarafQar"), fixture::longestWords(lit(u"Tal_Qarardad"), lit(u"TarafQar"), int(number % 7))},
                                {lit(u"VazeyatQaradad"), 1}, {lit(u"chkPishF"), 0},
                                {lit(u"Tedad"), longestValue(Kind::HallQuantity)}, {lit(u"MablaqPish"), longestValue(Kind::Receipt)},
                                {lit(u"MablaghDaryafti"), longestValue(Kind::Receipt)}};
        values.append({lit(u"MablaqInter"), longestValue(Kind::HallPrice)});
        for (const char *column : {"MablaqSrevice", "MablaqCol", "MablaqGhbelP", "MablaqMandeh", "MablaqSayer", "Maliyat3"})
            values.append({QString::fromLatin1(column), longestValue(Kind::Total)});
        for (const char *column : {"MablaqPazirayee", "MablaghPishbini", "MablaqTakhfifPer", "MablaqTakhfifCo", "MablaqTakhfif"})
            values.append({QString::fromLatin1(column), longestValue(Kind::HallCharge)});
        // The last one paid over by as much as a receipt takes: its remaining below zero.
        if (number == qint64(longestValue(Kind::Long)))
            for (auto &[column, value] : values)
                if (column == lit(u"MablaqMandeh"))
                    value = -longestValue(Kind::Receipt);
        mainDb().insert(lit(u"Tal_Qarardad"), values);
    }
    ContractListFilter filter;
    filter.filter.runFrom = lit(u"1403/03/01");
    filter.filter.runTo = lit(u"1403/03/30");
    filter.filter.status = 1;
    // Both forms of the list have to hold the longest total and contract number. The full one must
    // also print the remainder below zero, whose minus sign needs room beyond the digits.
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full list" : "short list");
        RepTalarQararList list(session, filter, full);
        const report::Document listed = report::run(list);
        tarvelo::fixture::expectFiguresWholeOnPaper(listed);
        EXPECT_TRUE(tarvelo::fixture::printsFigure(listed, longestText(Kind::Total)));
        EXPECT_TRUE(tarvelo::fixture::printsFigure(listed, longestNumber));
        if (full)
            EXPECT_TRUE(tarvelo::fixture::printsFigure(listed, u'-' + longestText(Kind::Receipt)));
    }
}

// The received line is what the party paid, deposit included, whole and
// grouped: the printed payable less it is the printed remainder.
TEST_F(PrintoutsTest, TheReceivedLineCountsTheDepositSoThePrintedAmountsAddUp)
{
    // 150,000,000 payable less 130,000,000 in receipts and a deposit of 2,000,000 leaves
    // 18,000,000, so the received line has to read 132,000,000. With the receipts alone the
    // printed amounts would miss each other by 2,000,000.
    ContractPrint p = print();
    p.boxes[lit(u"MablaqGhbelP")] = lit(u"150,000,000");
    p.boxes[lit(u"MablaqPish")] = lit(u"2,000,000");
    p.boxes[lit(u"MablaghDaryafti")] = lit(u"130000000"); // as the form shows a stored receipt total
    p.boxes[lit(u"MablaqMandeh")] = lit(u"18,000,000");
    int checked = 0;
    for (const char *layout : {"RepTalarQarar8", "RepTalarQarar9", "RepTalarQarar1", "RepTalarQarar3", "RepTalarQarar4", "RepTalarQarar4_1", "RepTalarQarar7"}) {
        SCOPED_TRACE(layout);
        const auto doc = printed(QString::fromUtf8(layout), p);
        // Layouts without a received line are passed over. The count checked after the loop keeps
        // the test from succeeding when none of them prints it.
        if (!doc.printed(lit(u"Label95")))
            continue;
        ++checked;
        EXPECT_EQ(doc.text(lit(u"Label95")), lit(u"132,000,000"));
        // The grouped texts are turned back into numbers, so the subtraction uses what stands on
        // the paper: 150,000,000 - 132,000,000 = 18,000,000.
        if (doc.printed(lit(u"Field25")) && doc.printed(lit(u"Field26")))
            EXPECT_EQ(parseAmount(doc.text(lit(u"Field25"))) - parseAmount(doc.text(lit(u"Label95"))), parseAmount(doc.text(lit(u"Field26"))));
    }
    EXPECT_GT(checked, 0);
}

// The standard contract and layout 2 print every part of the contract
// amount, the menu's cost included, and what was received of it: the
// printed parts add up to the printed amount, and it less the received to
// the printed remainder.
TEST_F(PrintoutsTest, TheStandardContractAndLayoutTwoAddUpToTheirContractAmount)
{
    // The services are added up from rows, 5,000,000 + 2 x 3,000,000 = 11,000,000, and the other
    // parts come from the boxes. With 225,000,000 for the menu and 20,700,000 tax the contract
    // amount is 256,700,000, and less 100,000,000 received it leaves 156,700,000. Whoever changes
    // a service line here has to change these boxes too.
    service(10, "فيلمبرداري", 1, 5000000);
    service(20, "گل آرايي", 2, 3000000);
    ContractPrint p = print();
    p.boxes[lit(u"MablaqSrevice")] = lit(u"225,000,000");
    p.boxes[lit(u"MablaqPazirayee")] = QString();
    p.boxes[lit(u"MablaqTakhfif")] = QString();
    p.boxes[lit(u"Maliyat3")] = lit(u"20,700,000");
    p.boxes[lit(u"MablaqGhbelP")] = lit(u"256,700,000");
    p.boxes[lit(u"MablaghDaryafti")] = lit(u"100,000,000");
    p.boxes[lit(u"MablaqMandeh")] = lit(u"156,700,000");
    for (const char *layout : {"RepTalarQarar1", "RepTalarQarar4"}) {
        SCOPED_TRACE(layout);
        const auto doc = printed(QString::fromUtf8(layout), p);
        // Reads a printed item back as a number. The service charge and discount boxes are empty
        // in this test, so the sum below holds only if their items count as 0.
        const auto amount = [&](const char *name) { return parseAmount(doc.text(QString::fromUtf8(name))); };
        EXPECT_EQ(amount("Field20"), 11000000);
        EXPECT_EQ(amount("lblMenu"), 225000000);
        EXPECT_EQ(amount("Field20") + amount("lblMenu") + amount("Field24") + amount("Field23") - amount("Field22"), amount("Field25"));
        // No deposit box is set here, so the received line shows the receipts alone.
        EXPECT_EQ(doc.text(lit(u"Label95")), lit(u"100,000,000"));
        EXPECT_EQ(amount("Field25") - amount("Label95"), amount("Field26"));
        for (const char *caption : {"lblMenuCaption", "Label95Caption"})
            if (doc.printed(QString::fromUtf8(caption)))
                EXPECT_FALSE(doc.text(QString::fromUtf8(caption)).isEmpty());
    }
}

// Layout 2-1 prints every part of the contract amount, the menu's cost
// included, and what was received of it, each beside its own caption; with
// no restaurant name set the place line names the hall.
TEST_F(PrintoutsTest, LayoutTwoOneAddsUpToItsContractAmountAndNamesThePlace)
{
    // 5,000,000 for the service, 225,000,000 for the menu and 20,700,000 tax make 250,700,000;
    // less 150,000,000 received that leaves 100,700,000.
    service(10, "فيلمبرداري", 1, 5000000);
    ContractPrint p = print();
    p.boxes[lit(u"MablaqSrevice")] = lit(u"225,000,000");
    p.boxes[lit(u"MablaqPazirayee")] = QString();
    p.boxes[lit(u"MablaqTakhfif")] = QString();
    p.boxes[lit(u"Maliyat3")] = lit(u"20,700,000");
    p.boxes[lit(u"MablaqGhbelP")] = lit(u"250,700,000");
    p.boxes[lit(u"MablaghDaryafti")] = lit(u"150,000,000");
    p.boxes[lit(u"MablaqMandeh")] = lit(u"100,700,000");
    const auto doc = printed(lit(u"RepTalarQarar4_1"), p);
    EXPECT_EQ(doc.text(lit(u"lblMenu")), lit(u"225,000,000"));
    EXPECT_EQ(doc.text(lit(u"Label95")), lit(u"150,000,000"));
    // Two kinds of check work together. The sums compare items by name, a leading minus taking one
    // off, so Field26 has to be Field25 less Label95. The named amounts look for a figure beside
    // its caption, which finds correct amounts printed under the wrong words.
    report::PaperRules rules{report::Spacing::Glyphs};
    // No service charge, forecast or discount: those boxes print nothing.
    rules.sums = {{lit(u"Field25"), {lit(u"Field20"), lit(u"lblMenu"), lit(u"Field23")}},
                  {lit(u"Field26"), {lit(u"Field25"), lit(u"-Label95")}}};
    rules.named = {{{lit(u"مبلغ كل خدمات")}, 5000000}, {{lit(u"منوي انتخابي")}, 225000000}, {{lit(u"ماليات")}, 20700000},
                   {{lit(u"مبلغ قرارداد")}, 250700000}, {{lit(u"دريافتي")}, 150000000}, {{lit(u"باقيمانده")}, 100700000}};
    for (const QString &fault : report::readPaper(doc, rules))
        ADD_FAILURE() << fault.toStdString();

    EXPECT_EQ(doc.text(lit(u"lblTalar1")), lit(u"رستوران نمونه"));
    // Only the session's name is cleared; the boxes stay the same, so the hall's name now printed
    // comes from NameTalar.
    session.restaurantName.clear();
    EXPECT_EQ(printed(lit(u"RepTalarQarar4_1"), p).text(lit(u"lblTalar1")), lit(u"تالار يك"));
}

// The lines are stored as 30, 10, 20 and have to print as 10, 20, 30, numbered 1 to 3 by their
// place and not by their code. 3,000,000, 2,000,000 and 4,000,000 add up to the 9,000,000 below
// them.
TEST_F(PrintoutsTest, ServiceLinesAreNumberedInCodeOrderAndTotalledByThePlatform)
{
    service(30, "گل آرايي", 1, 4000000);
    service(10, "نور", 2, 1500000);
    service(20, "فيلمبرداري", 1, 2000000);
    for (const char *layout : {"RepTalarQarar6", "RepTalarQarar1", "RepTalarQarar3", "RepTalarQarar4"}) {
        SCOPED_TRACE(layout);
        const auto doc = printed(QString::fromUtf8(layout), print());
        EXPECT_EQ(doc.texts(lit(u"Field9")), (QStringList{lit(u"1"), lit(u"2"), lit(u"3")}));
        EXPECT_EQ(doc.texts(lit(u"Field11")), (QStringList{lit(u"نور"), lit(u"فيلمبرداري"), lit(u"گل آرايي")}));
        EXPECT_EQ(doc.texts(lit(u"Field19")), (QStringList{lit(u"3,000,000"), lit(u"2,000,000"), lit(u"4,000,000")}));
        EXPECT_EQ(doc.text(lit(u"Field20")), lit(u"9,000,000"));
    }
    // The booking sheet prints none of them, whatever the contract holds.
    const auto sheet = printed(lit(u"RepTalarQarar5"), print());
    EXPECT_FALSE(sheet.printed(lit(u"Field11")));
    EXPECT_FALSE(sheet.printed(lit(u"lblMenu01")));
}

// The cells are named by position from lblMenu01, and a cell without a dish stays empty. Past 16
// the grid grows: with 18 dishes, number 17 opens a fifth row and so has to lie lower than number
// 13, the first of the fourth row.
TEST_F(PrintoutsTest, MenuLinesFillTheGridInLineOrderAndGrowPastSixteen)
{
    menuLines(3);
    auto doc = printed(lit(u"RepTalarQarar6"), print());
    EXPECT_EQ(doc.text(lit(u"lblMenu01")), lit(u"غذا 1 - 50 درصد"));
    EXPECT_EQ(doc.text(lit(u"lblMenu03")), lit(u"غذا 3 - 50 درصد"));
    EXPECT_EQ(doc.text(lit(u"lblMenu04")), QString());

    // The three earlier dishes have to go first, or line numbers 1 to 3 would occur twice and push
    // the later ones out of their cells.
    mainDb().exec(lit(u"DELETE FROM Tal_QarardadSubMenu"));
    menuLines(18);
    for (const char *layout : {"RepTalarQarar6", "RepTalarQarar3", "RepTalarQarar9"}) {
        SCOPED_TRACE(layout);
        doc = printed(QString::fromUtf8(layout), print());
        EXPECT_EQ(doc.text(lit(u"lblMenu16")), lit(u"غذا 16 - 50 درصد"));
        // No line is dropped: a fifth row of four takes the rest, and what followed moves down.
        EXPECT_EQ(doc.text(lit(u"lblMenu18")), lit(u"غذا 18 - 50 درصد"));
        EXPECT_GT(doc.item(lit(u"lblMenu17"))->rect.top(), doc.item(lit(u"lblMenu13"))->rect.top());
    }
}

// A code that no customer has and an empty code come out the same: address and mobile are blank.
// The dates and amounts are taken from the boxes, so they do not depend on the customer's row.
TEST_F(PrintoutsTest, AMissingCustomerBlanksOnlyTheCustomerItems)
{
    ContractPrint p = print();
    for (const QString &party : {lit(u"99"), QString()}) {
        p.boxes[lit(u"R_CodeTaraf")] = party;
        const auto doc = printed(lit(u"RepTalarQarar4_1"), p);
        EXPECT_EQ(doc.text(lit(u"Label63")), QString());
        EXPECT_EQ(doc.text(lit(u"hamrah")), QString());
        EXPECT_EQ(doc.text(lit(u"lblDate")), lit(u"1403/02/10"));
        EXPECT_EQ(doc.text(lit(u"Label70")), lit(u"1403/03/15")); // the ceremony and what follows still print
        EXPECT_EQ(doc.text(lit(u"Field25")), lit(u"21,582,000"));
    }
    // No shop header row blanks the address line only.
    mainDb().exec(lit(u"DELETE FROM Res_Address"));
    const auto doc = printed(lit(u"RepTalarQarar4_1"), print());
    EXPECT_EQ(doc.text(lit(u"Label114")), QString());
    EXPECT_EQ(doc.text(lit(u"Label63")), lit(u"كوچه دوم"));
}

// The captions under the report come from the ComEmza row for Account, type 1. Three states are
// told apart: no row gives one warning and still a filled contract, a row with gaps prints what it
// has and warns of nothing, and a layout that does not check stays silent even without a row.
TEST_F(PrintoutsTest, SignaturesComeFromTheAccountingSetAndTheirAbsenceIsSaid)
{
    mainDb().exec(lit(u"DELETE FROM ComEmza"));
    auto doc = printed(lit(u"RepTalarQarar4_1"), print());
    EXPECT_EQ(lastWarnings, QStringList{lit(u"تنظيمات مربوط به تعيين امضاهاي زير گزارش انجام نشده است")});
    EXPECT_EQ(doc.text(lit(u"lblTitle1")), QString());
    EXPECT_EQ(doc.text(lit(u"Field25")), lit(u"21,582,000")); // the fill goes on

    mainDb().insert(lit(u"ComEmza"), {{lit(u"Application"), lit(u"Account")}, {lit(u"Type"), 1}, {lit(u"Title1"), lit(u"مدير")}, {lit(u"Emza1"), lit(u"احمدي")}});
    doc = printed(lit(u"RepTalarQarar4"), print());
    EXPECT_TRUE(lastWarnings.isEmpty());
    EXPECT_EQ(doc.text(lit(u"lblTitle1")), lit(u"مدير"));
    EXPECT_EQ(doc.text(lit(u"lblEmza1")), lit(u"احمدي"));
    EXPECT_EQ(doc.text(lit(u"lblTitle2")), QString()); // a Null column leaves its caption alone empty
    EXPECT_EQ(doc.text(lit(u"Label178")), lit(u"علي رضايي"));
    // Layouts without the check say nothing.
    mainDb().exec(lit(u"DELETE FROM ComEmza"));
    printed(lit(u"RepTalarQarar6"), print());
    EXPECT_TRUE(lastWarnings.isEmpty());
}

// The chosen menu is printed as one more line after the services, so its number is their count
// plus one: 3 after two services, 1 after none. Its unit price is the package's 150,000 for each
// person, and 120 guests make the 18,000,000. The refund and its caption are left out while the
// box shows 0.
TEST_F(PrintoutsTest, CustomFourAddsTheMenuLineAndTheRefundOnlyWhenThereIsOne)
{
    service(10, "نور", 2, 1500000);
    service(20, "گل", 1, 1000000);
    auto doc = printed(lit(u"RepTalarQarar8"), print());
    EXPECT_EQ(doc.text(lit(u"Field31")), lit(u"3"));
    EXPECT_EQ(doc.text(lit(u"DescmenuRedif")), lit(u"منوي طلايي"));
    EXPECT_EQ(doc.text(lit(u"CurVahedMenu")), lit(u"150,000"));
    EXPECT_EQ(doc.text(lit(u"CurTotalMenu")), lit(u"18,000,000"));
    EXPECT_EQ(doc.text(lit(u"Label111")), lit(u"1403/03/15"));
    // This layout joins address and mobile in a single item, the number again as a left-to-right
    // run.
    EXPECT_EQ(doc.text(lit(u"Label63")), lit(u"كوچه دوم ") + report::ltrRun(lit(u"0912 345 6789")));
    EXPECT_FALSE(doc.printed(lit(u"Field32")));
    EXPECT_FALSE(doc.printed(lit(u"Label155")));

    ContractPrint p = print();
    p.boxes[lit(u"MablaghMarjoee")] = lit(u"2500000");
    // No package has this name, so the description stays empty, while the menu line still gets its
    // number.
    p.boxes[lit(u"SelectMenu")] = lit(u"منوي ناشناس");
    mainDb().exec(lit(u"DELETE FROM Tal_QararKh"));
    doc = printed(lit(u"RepTalarQarar8"), p);
    EXPECT_EQ(doc.text(lit(u"Field32")), lit(u"2,500,000"));
    EXPECT_TRUE(doc.printed(lit(u"Label155")));
    EXPECT_EQ(doc.text(lit(u"Field31")), lit(u"1")); // no service line: the menu line is the first
    EXPECT_EQ(doc.text(lit(u"DescmenuRedif")), QString());

    // The attached sheet is made without a contract, so its title, heading and rules are the same
    // for all of them.
    RepTalarQarar8_1 sheet;
    const auto attached = report::run(sheet);
    tarvelo::fixture::expectFiguresWholeOnPaper(attached);
    EXPECT_EQ(attached.title, lit(u"پيوست قرارداد"));
    EXPECT_EQ(attached.texts(lit(u"lblHead1")), QStringList{lit(u"نحوه پرداخت مبلغ قرارداد")});
    EXPECT_TRUE(attached.printed(lit(u"lblRule15")));
}

// The dishes have to stay on the first page, with the place for the hall's signature on the
// second. Either of two wordings is accepted for that signature. The booking sheet, for contrast,
// must fit one page.
TEST_F(PrintoutsTest, LongContractsPutTheirTermsOnASecondPage)
{
    menuLines(4);
    for (const char *layout : {"RepTalarQarar3", "RepTalarQarar7", "RepTalarQarar9"}) {
        SCOPED_TRACE(layout);
        const auto doc = printed(QString::fromUtf8(layout), print());
        ASSERT_EQ(doc.pageCount(), 2);
        EXPECT_TRUE(doc.pageTexts(0).contains(lit(u"غذا 4 - 50 درصد")));
        EXPECT_TRUE(doc.pageTexts(1).contains(lit(u"امضا مديريت تالار")) || doc.pageTexts(1).contains(lit(u"امضاء مديريت واحد صنفي")));
    }
    EXPECT_EQ(printed(lit(u"RepTalarQarar5"), print()).pageCount(), 1);
}

// Both names are read from the stored contract through its id. An unsaved contract has id 0 and
// finds no row, so the names stay blank while the amount from the boxes still prints.
TEST_F(PrintoutsTest, CustomSixPrintsTheContractsUsers)
{
    const auto doc = printed(lit(u"RepTalarQarar10"), print());
    EXPECT_EQ(doc.text(lit(u"lblNewUser")), lit(u"مدير"));
    EXPECT_EQ(doc.text(lit(u"lblEndUser")), lit(u"منشي"));
    ContractPrint unsaved = print();
    unsaved.contractId = 0;
    const auto none = printed(lit(u"RepTalarQarar10"), unsaved);
    EXPECT_EQ(none.text(lit(u"lblNewUser")), QString());
    EXPECT_EQ(none.text(lit(u"Field25")), lit(u"21,582,000"));
}

// Works out its amounts from the service lines: 14,000,000 less the discount of 1,500,000 is
// 12,500,000. With settings of 9 and 3, Field23 is 9 - 3 = 6 % of that, 750,000, and Field24 is 3
// %, 375,000, which brings the total to 13,625,000. The discount is taken from the boxes, but
// their tax and contract amount are not used.
TEST_F(PrintoutsTest, ServicesInvoiceTakesTheDiscountOffAndAddsTaxAndDuties)
{
    service(10, "خدمات پذيرايي", 1, 10000000);
    service(20, "دكوراسيون", 1, 4000000);
    // The rates belong to a user, so the row changed here must be that of the same userCode the
    // invoice is given.
    mainDb().exec(lit(u"UPDATE Res_tblSefareshSet SET txtDarsadMaliyat = 9, SetPrinterPaper = 3 WHERE R_Code = ?"), {session.userCode});
    RepTalarQarar2 invoice(mainDb(), session.restaurantName, session.userCode, print());
    const auto doc = report::run(invoice);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.text(lit(u"Field20")), lit(u"14,000,000"));
    EXPECT_EQ(doc.text(lit(u"Field22")), lit(u"1,500,000"));
    EXPECT_EQ(doc.text(lit(u"Field25")), lit(u"12,500,000"));
    EXPECT_EQ(doc.text(lit(u"Field23")), lit(u"750,000"));
    EXPECT_EQ(doc.text(lit(u"Field24")), lit(u"375,000"));
    EXPECT_EQ(doc.text(lit(u"Field26")), lit(u"13,625,000"));
    EXPECT_EQ(doc.text(lit(u"Label57")), lit(u"7"));
    // On this printout lblTarafe carries CodeEqtesadi from the shop's address row, not the party's
    // name as in the contract layouts.
    EXPECT_EQ(doc.text(lit(u"lblTarafe")), lit(u"E-99"));
    EXPECT_EQ(doc.text(lit(u"Label68")), lit(u"12345"));
    EXPECT_EQ(doc.texts(lit(u"Field9")), (QStringList{lit(u"1"), lit(u"2")}));

    // Halves go to the even rial; a zero discount and an equal rate print empty.
    ContractPrint p = print(true);
    p.boxes[lit(u"MablaqTakhfif")] = QString();
    mainDb().exec(lit(u"DELETE FROM Tal_QararKh"));
    // With settings of 20 and 10, each of the two items is 10 % of 25, which is 2.5. Both go to 2,
    // the even neighbour; rounding halves up would print 3.
    service(10, "نور", 1, 25);
    mainDb().exec(lit(u"UPDATE Res_tblSefareshSet SET txtDarsadMaliyat = 20, SetPrinterPaper = 10 WHERE R_Code = ?"), {session.userCode});
    RepTalarQarar2 halves(mainDb(), session.restaurantName, session.userCode, p);
    const auto h = report::run(halves);
    tarvelo::fixture::expectReadsOnPaper(h);
    EXPECT_EQ(h.text(lit(u"Label44")), lit(u"پيش فاکتور برگزاري مراسم"));
    EXPECT_EQ(h.text(lit(u"Field22")), QString());
    EXPECT_EQ(h.text(lit(u"Field23")), lit(u"2")); // 2.5 to 2
    EXPECT_EQ(h.text(lit(u"Field24")), lit(u"2"));

    // A user without order settings is told, and nothing of the contract prints.
    mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSet"));
    RepTalarQarar2 bare(mainDb(), session.restaurantName, session.userCode, print());
    const auto b = report::run(bare);
    tarvelo::fixture::expectReadsOnPaper(b);
    // An ASSERT because first() in the next check needs a list that is not empty.
    ASSERT_EQ(bare.warnings().size(), 1);
    EXPECT_TRUE(bare.warnings().first().startsWith(lit(u"براي كاربر جاري تنظيمات سفارش ايجاد نشده است")));
    EXPECT_FALSE(b.printed(lit(u"Field11")));
    EXPECT_EQ(b.text(lit(u"Label57")), QString());
}

// One printout fed from two sources: ofContract() reads the lines stored with the contract,
// ofPackage() the dishes of the menu package. menuLines() stores its lines backwards, so the order
// 1, 2, 3 has to come from sorting. A package's dish holds a share, which is turned into portions
// for the package's number of persons.
TEST_F(PrintoutsTest, MenuPrintoutListsTheContractsLinesOrThePackagesDishes)
{
    menuLines(3);
    RepTalarMenu contract(session.restaurantName, MenuPrintout::ofContract(mainDb(), contractId, lit(u"منوي طلايي")));
    auto doc = report::run(contract);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.title, lit(u"گزارش از منوي انتخابي"));
    EXPECT_EQ(doc.text(lit(u"Label44")), lit(u"منوي طلايي"));
    EXPECT_EQ(doc.texts(lit(u"Field11")), (QStringList{lit(u"غذا 1"), lit(u"غذا 2"), lit(u"غذا 3")}));
    EXPECT_EQ(doc.texts(lit(u"Field9")), (QStringList{lit(u"1"), lit(u"2"), lit(u"3")}));
    EXPECT_EQ(doc.text(lit(u"Field21")), lit(u"1,500"));

    const qint64 package = mainDb().scalar(lit(u"SELECT IdMenu FROM Tal_Menu")).toLongLong();
    mainDb().insert(lit(u"Tal_MenuSub"), {{lit(u"R_Num_Tolid"), package}, {lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"چلو كباب")}, {lit(u"TedadTolid"), 80}});
    RepTalarMenu own(session.restaurantName, MenuPrintout::ofPackage(mainDb(), package));
    doc = report::run(own);
    EXPECT_EQ(doc.texts(lit(u"Field11")), QStringList{lit(u"چلو كباب")});
    EXPECT_EQ(doc.text(lit(u"Field21")), lit(u"80")); // 80 % of the package's 100 persons
    // Contract id 0 has no lines. The printout still has to run, only without a dish row.
    RepTalarMenu empty(session.restaurantName, MenuPrintout::ofContract(mainDb(), 0, QString()));
    EXPECT_FALSE(report::run(empty).printed(lit(u"Field11")));
}

// One filter goes to the service and to the printouts, and contracts 1 and 2 have to come out of
// both. Contract 3 runs before the range, and contract 4 has another state. The two that remain
// share a date and are stored as 2, then 1, so the printed order shows that the number decides
// after the date.
TEST_F(PrintoutsTest, ContractListsPrintTheRowsTheTabListsForTheSameFilter)
{
    // The contract from SetUp is dated inside the range used here, so the table is emptied to
    // leave only the rows added below.
    mainDb().exec(lit(u"DELETE FROM Tal_Qarardad"));
    const auto add = [this](int number, const char *date, const char *sign, int status, double deposit, double received, double remaining,
                            double guests = 0) {
        mainDb().insert(lit(u"Tal_Qarardad"), {{lit(u"NumQar"), number}, {lit(u"DateQar"), QString::fromUtf8(date)}, {lit(u"DateEmza"), QString::fromUtf8(sign)}, {lit(u"TarafQar"), lit(u"طرف")},
                                            {lit(u"Tedad"), guests},
                                            {lit(u"VazeyatQaradad"), status}, {lit(u"MablaqPish"), deposit}, {lit(u"MablaghDaryafti"), received},
                                            {lit(u"MablaqMandeh"), remaining}, {lit(u"MablaqSayer"), 1000}, {lit(u"chkPishF"), 0}});
    };
    add(2, "1403/03/10", "1403/01/05", 1, 100, 200, 50, 1200);
    add(1, "1403/03/10", "1403/02/20", 1, 10, 20, 5, 45);
    add(3, "1403/01/01", "1403/01/01", 1, 1, 2, 3);
    add(4, "1403/04/01", "1403/01/01", 2, 1000, 1000, 1000); // another status
    ContractListFilter filter;
    filter.filter.runFrom = lit(u"1403/02/01");
    filter.filter.runTo = lit(u"1403/12/30");
    filter.filter.status = 1;
    // Confirms the rows the service gives before the printouts are compared with them; the ASSERT
    // ends the test here if the filter does not leave exactly two.
    const auto listed = ContractService(session).list(filter.filter);
    ASSERT_EQ(listed.size(), 2);
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full);
        // The filter is turned into a value and back because a printout opened by name gets its
        // input as a QVariant. A field lost on that way would change the rows or the sums.
        RepTalarQararList list(session, ContractListFilter::fromValue(filter.toValue()), full);
        const auto doc = report::run(list);
        tarvelo::fixture::expectReadsOnPaper(doc);
        EXPECT_EQ(doc.texts(lit(u"fld2")), (QStringList{lit(u"1"), lit(u"2")})); // date, then number
        EXPECT_EQ(doc.texts(lit(u"fld1")), (QStringList{lit(u"1"), lit(u"2")}));
        const QString received = full ? lit(u"fld13") : lit(u"fld11");
        // Received counts the deposit: 10 + 20 = 30 for contract 1 and 100 + 200 = 300 for
        // contract 2, together 330. The full list has it in column 13, the short one in column 11.
        EXPECT_EQ(doc.texts(received), (QStringList{lit(u"30"), lit(u"300")}));
        EXPECT_EQ(doc.text(received + lit(u"Sum")), lit(u"330"));
        if (full) { // the guest count reads grouped as the amounts beside it
            EXPECT_EQ(doc.texts(lit(u"fld7")), (QStringList{lit(u"45"), lit(u"1,200")}));
            EXPECT_EQ(doc.text(lit(u"fld7Sum")), lit(u"1,245"));
        }
        // The heading over the end time reads as two words.
        const QStringList headings = doc.pageTexts(0);
        EXPECT_TRUE(headings.contains(lit(u"تا ساعت")));
        EXPECT_FALSE(headings.join(u'|').contains(lit(u"تاساعت")));
    }
    // The signing dates narrow the printout as they narrow the tab; the deposit can be left out.
    filter.filter.signFrom = lit(u"1403/02/01");
    filter.filter.signTo = lit(u"1403/02/30");
    // The signing range keeps contract 1, signed on 1403/02/20, and drops contract 2, signed on
    // 1403/01/05. Without its deposit of 10 the received amount is 20, and the total of fld8 is
    // the 1,000 of this one row.
    filter.depositLeftOut = true;
    RepTalarQararList narrowed(session, ContractListFilter::fromValue(filter.toValue()), false);
    const auto doc = report::run(narrowed);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(lit(u"fld2")), QStringList{lit(u"1")});
    EXPECT_EQ(doc.texts(lit(u"fld11")), QStringList{lit(u"20")});
    EXPECT_EQ(doc.text(lit(u"fld8Sum")), lit(u"1,000"));
}

// A printout opened by name gets no ContractPrint but a map: the boxes and, under
// CurrentHallContractId, the contract's id. registerScreens() has to run before the registry is
// asked for these names. The same map goes to each printout, and each must open as a preview with
// at least one page.
TEST_F(PrintoutsTest, PrintoutsOpenByNameFromTheRegistry)
{
    hall::registerScreens();
    const QVariantMap value = [this] {
        QVariantMap v = print().boxes;
        v.insert(lit(u"CurrentHallContractId"), contractId);
        return v;
    }();
    for (const QString &name : contractLayoutNames() + QStringList{lit(u"RepTalarQarar2"), lit(u"RepTalarQarar8_1"), lit(u"RepTalarMenu"),
                                                                  lit(u"RepTalarQarar"), lit(u"RepTalarQararKh")}) {
        SCOPED_TRACE(name.toStdString());
        // The unique_ptr deletes the window at the end of each round. The cast shows that the
        // widget is a preview, and the ASSERT after it keeps a null pointer from being used.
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
    // Every text as long as its column takes, the contract's number as high as a Long runs.
    ReceiptSlip slip;
    // The slip is filled by hand, so no contract or receipt has to be stored. Its words are as
    // long as the Tal_CurQTalar columns they are named after, each asked for with another start
    // from 3 to 11.
    slip.restaurant = fields::longestWords(255);
    slip.contract = lit(u"قرارداد شماره ") + fields::longestText(fields::Kind::Number) + lit(u" - ") + fields::longestText(fields::Kind::Date);
    slip.date = fields::longestText(fields::Kind::Date);
    slip.amount = figures::longestText(figures::Kind::Receipt);
    slip.kind = fixture::longestWords(lit(u"Tal_CurQTalar"), lit(u"TypeDaryaft"), 3);
    slip.description = fixture::longestWords(lit(u"Tal_CurQTalar"), lit(u"DescDaryaft"), 5);
    slip.payer = fixture::longestWords(lit(u"Tal_CurQTalar"), lit(u"NameMoshtari"), 7);
    slip.receiver = fixture::longestWords(lit(u"Tal_CurQTalar"), lit(u"UserName"), 9);
    // User, date and time share one line, so it is tried with all three at their longest together.
    slip.savedBy = fixture::longestWords(lit(u"Tal_CurQTalar"), lit(u"UserName"), 11) + lit(u" - ") + fields::longestText(fields::Kind::Date)
                   + u' ' + fields::longestText(fields::Kind::Time);
    RepTalarGhabz receipt(slip);
    const report::Document doc = report::run(receipt);
    ASSERT_FALSE(doc.cancelled);
    tarvelo::fixture::expectFiguresWholeOnPaper(doc, {report::Spacing::Glyphs});
    RepTalarMablagh sheet;
    tarvelo::fixture::expectFiguresWholeOnPaper(report::run(sheet), {report::Spacing::Glyphs});
}

} // namespace
