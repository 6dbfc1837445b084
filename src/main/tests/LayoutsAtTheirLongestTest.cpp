// Every layout the program registers (report::RegisteredLayout) is laid out
// by a test of its area with every field at its longest at once: each figure
// column at the longest value of its kind (figures::longestValue), each
// name, address, code, running number, date and hour at the longest the
// fields table gives it (fields::longestText, fixture::longestWords), and
// read as paper and as its PDF file (fixture::expectFiguresWholeOnPaper:
// every figure, word and code whole, a figure gap apart). A layout
// registered later fails here until the table below names the test that
// reads it so; a name the table gives that no test of the project holds
// fails too.
#include "common/report/Layout.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <iostream>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// Each registered layout and the test ("Suite.Name") that reads it with every field at its longest.
const std::multimap<std::string, std::string> &readAtLongest()
{
    static const std::multimap<std::string, std::string> table = [] {
        std::multimap<std::string, std::string> t;
        const auto add = [&t](std::initializer_list<const char *> layouts, const char *test) {
            for (const char *layout : layouts)
                t.emplace(layout, test);
        };
        // Invoices and kitchen tickets, on every route kind.
        add({"RptFactorHot", "RptFactorHot2", "RptFactorHotWCode", "RptFactorHot8Big", "RptFactorHot8BigE", "RptFactorHot8BigSade",
             "RptFactorHot8Big1", "RptFactorHot8Big2", "RptFactorHotNB", "RptFactorHot6", "RptFactorHot1", "RptFactorHotNoCur",
             "RptFactorHotNoCurNB", "RptFactorHotNoCurS", "RptFacTahFish", "RptFactorA5V", "RptFactorA5VS", "RptFactorA5V1", "RptFactorA6",
             "RptFactorA5H", "RptFactorA5VF", "RptFactorA5VFS"},
            "LongestFiguresPaperTest.EveryLayoutOnEveryRouteHoldsEachFigureWholeAndApart");
        add({"RptPeyk8", "RptPeyk"}, "CourierReportsTest.EveryFigureStandsWholeAtItsLongest");
        add({"RptForosh", "RptForoshKalaHot", "RptForoshKala", "RptForoshSorat", "RepNew01", "RepNew07"},
            "SalesLayoutTest.EverySalesPrintoutHoldsItsLongestFigures");
        add({"RptForoshKarmandi"}, "StaffMealLayoutsTest.LongestFiguresStandWholeAndApart");
        add({"RepKarmandiTotal"}, "RepNewTest.StaffMealTotalsHoldTheirLongestFigures");
        add({"DesignedLayout"}, "DesignedReportTest.HoldsItsLongestFigures");
        add({"RepEtebari", "RepKasrEtebar"}, "CreditReportsTest.LongestFiguresStandWholeOnTheStatementAndTheReceipt");
        add({"RepEtebarList"}, "CreditReportsTest.WithdrawalListHoldsItsLongestFigures");
        add({"RepMoshtari"}, "CreditReportsTest.CustomerListHoldsItsLongestFigures");
        add({"RptDaryaftany"}, "ChequeListTest.ReceivedListReadsWithLongRealValues");
        add({"RptPardakhtani"}, "ChequeListTest.PayableListHoldsItsLongestFigures");
        add({"RepDaftar", "RepDayDaftarNew", "RepTestTaraz"}, "BooksTest.EveryBookHoldsItsLongestFigures");
        add({"RptAnbarKardeks"}, "StockPrintoutsTest.StockPrintoutGroupsLargeQuantitiesAndKeepsTheirFraction");
        add({"RptAnbarAsnad"}, "DocumentReportTest.ThePrintoutHoldsTheLongestFiguresWhole");
        add({"RptSanad"}, "RptSanadTest.LongestFiguresStandWhole");
        add({"RepAnaliz"}, "StockPrintoutsTest.RequirementsPrintoutHoldsItsLongestFigures");
        add({"RptAnbarKala"}, "StockPrintoutsTest.GoodsListHoldsItsLongestFigures");
        add({"RepTalarQarar1", "RepTalarQarar3", "RepTalarQarar4", "RepTalarQarar4_1", "RepTalarQarar5", "RepTalarQarar6",
             "RepTalarQarar7", "RepTalarQarar8", "RepTalarQarar9", "RepTalarQarar10", "RepTalarQarar2", "RepTalarMenu",
             "RepTalarQararList"},
            "PrintoutsTest.EveryContractPrintoutHoldsItsLongestFigures");
        add({"RepTalarGhabz"}, "PrintoutsTest.ReceiptsReadWhole");
        add({"GuestReportLayout"}, "GuestHouseTest.TheChargesPrintoutHoldsTheLongestChargesWhole");
        add({"RepNewRezerv01"}, "ReservationReportTest.EveryGroupingHoldsItsLongestFigures");
        // Two sheets of fixed text and rules, no figure: read as paper.
        add({"RepTalarQarar8_1"}, "PrintoutsTest.CustomFourAddsTheMenuLineAndTheRefundOnlyWhenThereIsOne");
        add({"RepTalarMablagh"}, "PrintoutsTest.ReceiptsReadWhole");
        add({"RptMenu", "RptMenuA4"}, "PriceListTest.EveryPriceListHoldsTheLongestPricesWhole");
        add({"RptViewLog"}, "FrmViewLogTest.PrintoutHoldsItsLongestFigures");
        add({"RptAccVariz"}, "LedgerTest.DepositReportHoldsItsLongestFigures");
        // The card prints a barcode and a name: its one figure is the code, at its longest.
        add({"RepBarCode"}, "LedgerTest.PersonnelBarcodeCardReadsWholeOnItsRoll");
        add({"RptAccHazineh", "RepSodSadeh"}, "ExpenseLayoutsTest.LongestFiguresStandWholeAndApart");
        add({"RptAcc", "RptAccRiz"}, "PartyBalancesTest.LongestFiguresStandWholeOnTheListAndAPartysLines");
        add({"RptAccTaraf"}, "PartyStatementTest.LongestFiguresStandWholeInBothViews");
        add({"RepSanadRozaneh"}, "PostingScreensTest.TheVoucherPrintoutHoldsItsLongestFigures");
        add({"RepAsnad"}, "BooksTest.VoucherListPrintoutHoldsItsLongestFigures");
        add({"RptSearch", "RptSearchDS", "RptSearchSC"}, "SearchLayoutTest.EveryPrintoutHoldsItsLongestFigures");
        add({"RepSodNew", "RepSod"}, "ProfitTest.BothPrintsHoldTheirLongestFigures");
        add({"RepMaliyat01"}, "SalesTaxTest.PrintoutHoldsItsLongestFigures");
        // The chart prints codes only, each as long as its column (three, four and six digits).
        add({"RepCode"}, "ScreensTest.ChartPrintoutPrintsTheAskedDepthOfTheTickedCodes");
        return t;
    }();
    return table;
}

// The tests the project's test sources hold, as "Suite.Name" (a
// parameterised one by its pattern's names).
std::set<std::string> projectTests()
{
    const QString src = QStringLiteral(TARVELO_SOURCE_DIR);
    static const QRegularExpression test(QStringLiteral("\\bTEST(?:_F|_P)?\\(\\s*(\\w+)\\s*,\\s*(\\w+)\\s*\\)"));
    std::set<std::string> tests;
    for (QDirIterator it(src, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = test.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch found = m.next();
            tests.insert((found.captured(1) + u'.' + found.captured(2)).toStdString());
        }
    }
    return tests;
}

TEST(LayoutsAtTheirLongest, EveryRegisteredLayoutIsReadByATestAtItsLongestFigures)
{
    std::set<std::string> registered;
    for (const report::RegisteredLayout *layout : report::RegisteredLayout::all()) {
        EXPECT_TRUE(registered.insert(layout->name()).second) << layout->name() << " is registered twice";
        EXPECT_TRUE(readAtLongest().count(layout->name()))
            << layout->name() << " is registered but no test is named here that reads it with every field at its longest";
    }
    const std::set<std::string> tests = projectTests();
    ASSERT_FALSE(tests.empty()) << "the project's test sources were not found";
    for (const auto &[layout, test] : readAtLongest()) {
        EXPECT_TRUE(registered.count(layout)) << layout << " is named with " << test << " but no layout of the program registers it";
        EXPECT_TRUE(tests.count(test)) << layout << " is named with " << test << ", which no test source holds";
    }
    std::cout << registered.size() << " layouts registered" << std::endl;
}

} // namespace
