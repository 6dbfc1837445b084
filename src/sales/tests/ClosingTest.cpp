#include "common/testing/TestGrant.h"
#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"
#include "common/ui/Messages.h"
#include "sales/core/CashBoxClosing.h"
#include "sales/core/SalesList.h"
#include "sales/core/SalesTexts.h"
#include "sales/form/ClosingTab.h"
#include "sales/form/FrmReportForosh.h"
#include "sales/tests/SalesFixture.h"
#include "stock/core/StockDocuments.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <chrono>
#include <thread>
#include <tuple>

using namespace tarvelo;
using namespace tarvelo::sales;
using namespace tarvelo::sales::testing;

namespace {

// The fixture's orders, with warehouse goods, purchases and recipes:
//   goods 1 "برنج" bought 10 at 2,000 and 10 at 4,000 (the second after 1403/02/03),
//   goods 2 "گوشت" bought 4 for 20,000; goods 3 has stock lines but is no longer a goods item.
//   kebab (101): 0.5 of goods 1, 0.03125 of goods 2 and 1 of goods 3 each;
//   drink (102) is itself a stock item, goods 2.
class ClosingTest : public SalesTest {
protected:
    void SetUp() override
    {
        SalesTest::SetUp();
        session.workingDate = QStringLiteral("1403/02/02");
        const db::Database &m = mainDb();
        m.insert(lit(u"Res_tblAnbarName"), {{lit(u"AnbarName"), lit(u"انبار مرکزي")}});
        goods(1, lit(u"برنج"));
        goods(2, lit(u"گوشت"));
        purchase(1, 10, 20000, lit(u"1403/01/10"));
        purchase(1, 10, 40000, lit(u"1403/05/10"));
        purchase(2, 4, 20000, lit(u"1403/01/10"));
        purchase(3, 10, 1000, lit(u"1403/01/10")); // in stock, but since taken off the goods list
        recipe(101, 1, 0.5);
        recipe(101, 2, 0.03125);
        recipe(101, 3, 1);
        m.exec(lit(u"UPDATE Res_tblGhaza SET ChkInAnbar = 1, CodeKalaInAnbar = 2 WHERE CodeGhaza = 102"));
        m.insert(lit(u"Res_Company"), {{lit(u"CompanyName"), lit(u"آشپزخانه")}, {lit(u"FlagAshkhas"), 0}, {lit(u"FlagRaked"), 0}});
    }
    void goods(qint64 code, const QString &name)
    {
        mainDb().insert(lit(u"Res_tblKala"), {{lit(u"txtCodeKala"), code}, {lit(u"txtNameKala"), name}, {lit(u"cmbVahedAsli"), lit(u"کيلو")}});
    }
    void purchase(qint64 code, double quantity, double amount, const QString &date)
    {
        mainDb().insert(lit(u"Res_tblAnbarSanadSub"), {{lit(u"R_NumberSanad"), 1}, {lit(u"DateSanad"), date}, {lit(u"CodeKala"), code},
                                                     {lit(u"Meghdar"), quantity}, {lit(u"MablaghCol"), amount}, {lit(u"Kharid"), 1},
                                                     {lit(u"SaleMali"), 1403}});
    }
    void recipe(qint64 dish, qint64 goodsCode, double perDish)
    {
        mainDb().insert(lit(u"Res_tblGhazaSub"), {{lit(u"R_Ghaza"), dish}, {lit(u"CodeMadeh"), QString::number(goodsCode)},
                                                {lit(u"NameMadeh"), lit(u"ماده")}, {lit(u"MeghdarMadeh"), perDish}});
    }
    // A consumption document of one line, inside the caller's transaction.
    static void consume(const db::Database &db, qint64 goodsCode, double quantity, const QString &date)
    {
        stock::DocumentHeader h;
        h.kind = stock::DocumentKind::Consumption;
        h.fiscalYear = 1403;
        h.date = date;
        h.state = txt::kTemporary;
        stock::DocumentLine l;
        l.goodsCode = goodsCode;
        l.quantity = quantity;
        stock::StockDocuments::insert(db, h, {l});
    }
    // The year's "stock needed" switch.
    void stockRule(bool on)
    {
        mainDb().exec(lit(u"DELETE FROM Res_tblAnbarSet"));
        mainDb().insert(lit(u"Res_tblAnbarSet"),
                        {{lit(u"SaleMali"), 1403}, {lit(u"MojodiTrue"), on ? 1 : 0}, {lit(u"AutoNumber"), 0}, {lit(u"AutoDate"), 0}});
    }
    ClosingFilter range()
    {
        ClosingFilter f;
        f.dateFrom = lit(u"1403/02/01");
        f.dateTo = lit(u"1403/02/03");
        return f;
    }
    QVector<qint64> listed(const ClosingFilter &f) { return CashBoxClosing(session).list(f).ids(); }
    ClosingList list(const ClosingFilter &f) { return CashBoxClosing(session).list(f); }
    // The list of order `id` alone, as a filter of it reads it now.
    ClosingList listOf(qint64 id)
    {
        const QSqlRecord r = *mainDb().row(lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
        return ClosingList{{r}, {db::listedVersion(r)}};
    }
    ConsumptionRequest request() { return {lit(u"انبار مرکزي"), lit(u"1"), lit(u"آشپزخانه")}; }
    int finalCount()
    {
        return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE Ghatee = 1")).toInt();
    }
};

TEST_F(ClosingTest, FilterChecksRefuseBadRanges)
{
    struct Case {
        const char *from, *to, *numberFrom, *numberTo;
        QString text;
        ClosingBox box;
    };
    const QVector<Case> refused = {
        {"", "", "", "", txt::kClosingNeedDates, ClosingBox::DateTo},
        {"", "1403/02/01", "", "", txt::kClosingNeedDates, ClosingBox::DateFrom},
        {"1403/02/02", "1403/02/01", "", "", txt::kClosingBadDates, ClosingBox::DateFrom},
        {"1403/02/01", "1403/02/01", "10", "9", txt::kClosingBadNumbers, ClosingBox::NumberFrom},
        {"1403/02/01", "1403/02/01", "9", "", txt::kClosingBadNumbers, ClosingBox::NumberFrom},
        {"1403/02/01", "1403/02/01", "", "9", txt::kClosingBadNumbers, ClosingBox::NumberFrom},
    };
    for (const Case &c : refused) {
        ClosingFilter f;
        f.dateFrom = QString::fromLatin1(c.from);
        f.dateTo = QString::fromLatin1(c.to);
        f.numberFrom = QString::fromLatin1(c.numberFrom);
        f.numberTo = QString::fromLatin1(c.numberTo);
        const auto r = CashBoxClosing::check(f);
        ASSERT_TRUE(r) << c.from << c.to << c.numberFrom << c.numberTo;
        EXPECT_EQ(r->text, c.text);
        EXPECT_EQ(r->box, c.box);
    }
    ClosingFilter ok = range();
    ok.numberFrom = QStringLiteral("9");
    ok.numberTo = QStringLiteral("10");
    EXPECT_FALSE(CashBoxClosing::check(ok));
}

TEST_F(ClosingTest, ListSelectsByEveryFieldAndEveryYear)
{
    session.access.setLevel(kSalesFeature, 3);
    struct Case {
        const char *what;
        std::function<void(ClosingFilter &)> set;
        QVector<qint64> expected;
    };
    const QVector<Case> cases = {
        {"temporary only, every year", [](ClosingFilter &) {}, {id1, id2, id4}},
        {"final only", [](ClosingFilter &f) { f.showFinal = true; f.showTemporary = false; }, {id3}},
        {"both", [](ClosingFilter &f) { f.showFinal = true; }, {id1, id2, id3, id4}},
        {"neither", [](ClosingFilter &f) { f.showTemporary = false; }, {id1, id2, id3, id4}},
        {"cash box", [](ClosingFilter &f) { f.cashBoxName = lit(u"صندوق 2"); }, {id2}},
        {"customer", [](ClosingFilter &f) { f.customerCode = QStringLiteral("500"); }, {id1}},
        {"numbers", [](ClosingFilter &f) { f.numberFrom = QStringLiteral("2"); f.numberTo = QStringLiteral("4"); }, {id2, id4}},
        {"serve place", [](ClosingFilter &f) { f.servePlace = lit(u"سالن"); }, {id2}},
        {"by number", [](ClosingFilter &f) { f.sort = ClosingSort::Number; f.showFinal = true; }, {id1, id2, id3, id4}},
    };
    for (const Case &c : cases) {
        ClosingFilter f = range();
        c.set(f);
        EXPECT_EQ(listed(f), c.expected) << c.what;
    }
    EXPECT_EQ(CashBoxClosing(session).temporaryNumbers(range()), (QStringList{"1", "2", "4"}));
    ClosingFilter gone = range();
    gone.cashBoxName = lit(u"حذف شده");
    EXPECT_THROW(listed(gone), UserRefusal);
    session.access.setLevel(kSalesFeature, 2);
    EXPECT_ANY_THROW(CashBoxClosing(session).list(range()));
    EXPECT_ANY_THROW(CashBoxClosing(session).openOrders(lit(u"1403/02/01"), lit(u"1403/02/03"), QString()));
}

TEST_F(ClosingTest, FinalisingLowersCreditByWhatWasLeftOwingOnceAndNeverBelowZero)
{
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 700}, {lit(u"EtebarTakhsisi"), 100}});
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 800}, {lit(u"EtebarTakhsisi"), 0}});
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 900}, {lit(u"EtebarTakhsisi"), 1000000}});
    mainDb().exec(lit(u"UPDATE Res_tblMoshtari SET EtebarTakhsisi = 50000 WHERE NumberEshterak = 500"));
    const qint64 a = order({{lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CodeMoshtari"), 700}, {lit(u"CurTotal"), 60}, {lit(u"CurBaghi"), 60}}, {});
    const qint64 b = order({{lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CodeMoshtari"), 700}, {lit(u"CurTotal"), 60}, {lit(u"CurBaghi"), 60}}, {});
    order({{lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CodeMoshtari"), 800}, {lit(u"CurTotal"), 60}, {lit(u"CurBaghi"), 60}}, {});
    // Paid in full, by card: nothing was drawn on credit.
    order({{lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CodeMoshtari"), 900}, {lit(u"CurTotal"), 272500}, {lit(u"CurEtebari"), 272500},
           {lit(u"ChkTasvieh"), 1}},
          {});
    const ClosingList shown = list(range());
    ASSERT_EQ(shown.ids().size(), 7);
    const ClosingResult r = CashBoxClosing(session).finalise(shown, lit(u"1403/02/03"), std::nullopt);
    EXPECT_EQ(r.finalised, 7);
    EXPECT_FALSE(r.documentNumber);
    auto credit = [&](int customer) {
        return mainDb().scalar(lit(u"SELECT EtebarTakhsisi FROM Res_tblMoshtari WHERE NumberEshterak = ?"), {customer}).toDouble();
    };
    // The credit falls by what each order left owing: 100 - 60 = 40, then 0.
    EXPECT_DOUBLE_EQ(credit(700), 0);
    EXPECT_DOUBLE_EQ(credit(800), 0);
    EXPECT_DOUBLE_EQ(credit(900), 1000000);
    EXPECT_DOUBLE_EQ(credit(500), 50000); // invoice 1 was paid: 60,000 cash and 40,000 card
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT TypeSabt FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {a}).toString(), txt::kFinal);
    // A second run over the same list (another workstation's stale list) is
    // refused whole, naming the orders made final since, and changes nothing.
    mainDb().exec(lit(u"UPDATE Res_tblMoshtari SET EtebarTakhsisi = 100 WHERE NumberEshterak = 700"));
    Session second = session;
    second.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(second.connections, db::Role::Security);
    QStringList numbers;
    for (const QSqlRecord &o : shown.orders)
        numbers << QString::number(o.value(lit(u"NumberSefaresh")).toLongLong());
    EXPECT_EQ(refusal([&] { CashBoxClosing(second).finalise(shown, lit(u"1403/02/03"), std::nullopt); }),
              db::texts::changedElsewhereRows(numbers));
    EXPECT_DOUBLE_EQ(credit(700), 100);
    EXPECT_NE(mainDb().scalar(lit(u"SELECT Ghatee FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id5}).toInt(), 1);
    EXPECT_EQ(listed(range()), QVector<qint64>{});
}

TEST_F(ClosingTest, ConsumptionDocumentTakesOutWhatTheDishesUsed)
{
    // Listed: invoices 1, 2, 4 sell kebab 2 + 1 = 3 and drinks 1 + 0.5 + 1 = 2.5.
    const ClosingResult r = CashBoxClosing(session).finalise(list(range()), lit(u"1403/02/03"), request());
    ASSERT_TRUE(r.documentNumber);
    EXPECT_EQ(*r.documentNumber, 1);
    EXPECT_EQ(r.finalised, 3);
    // Goods 3 is not in the warehouse: said after the commit, left out, no gap in the numbering.
    EXPECT_EQ(r.unknownGoods, QStringList{txt::kGoodsCodePrefix + QStringLiteral("3") + txt::kGoodsUnknownSuffix});
    const auto header = mainDb().row(lit(u"SELECT * FROM Res_tblAnbarSanad WHERE Masraf = 1"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->value("txtDateSanad").toString(), lit(u"1403/02/03"));
    EXPECT_EQ(header->value("txtDescSanad").toString(), txt::kAutoDocumentDescription);
    EXPECT_EQ(header->value("txtTypeSabt").toString(), txt::kTemporary);
    EXPECT_EQ(header->value("txtAmelSanad").toString(), lit(u"آشپزخانه"));
    EXPECT_EQ(header->value("SaleMali").toInt(), 1403);
    const auto lines = mainDb().rows(QString::fromUtf16(u"SELECT Radif, CodeKala, Meghdar, MablaghVahed, MablaghCol, DateSanad, Masraf, CodeAnbar "
                                        "FROM Res_tblAnbarSanadSub WHERE Masraf = 1 ORDER BY Radif"));
    ASSERT_EQ(lines.size(), 2);
    // Goods 1: 3 kebabs x 0.5 at the purchases up to the end date (2,000 each).
    EXPECT_EQ(lines[0].value(0).toInt(), 1);
    EXPECT_EQ(lines[0].value(1).toLongLong(), 1);
    EXPECT_DOUBLE_EQ(lines[0].value(2).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(lines[0].value(3).toDouble(), 2000);
    EXPECT_DOUBLE_EQ(lines[0].value(4).toDouble(), 3000);
    // Goods 2: 3 x 0.03125 = 0.09375 rounds to 0.0938 in the sum, plus the drinks' own 2.5:
    // 2.5938 stored as 2.594; its amount is worked out from 2.5938 at 5,000.
    EXPECT_EQ(lines[1].value(0).toInt(), 2);
    EXPECT_DOUBLE_EQ(lines[1].value(2).toDouble(), 2.594);
    EXPECT_DOUBLE_EQ(lines[1].value(4).toDouble(), 12969);
    EXPECT_EQ(lines[1].value(5).toString(), lit(u"1403/02/03"));
    EXPECT_EQ(finalCount(), 4);

    // The next consumption document of the year is 2; purchases do not count.
    mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET Ghatee = 0 WHERE IdSefaresh = ?"), {id2});
    EXPECT_EQ(*CashBoxClosing(session).finalise(list(range()), lit(u"1403/02/03"), request()).documentNumber, 2);
}

TEST_F(ClosingTest, AViewLevelUserListsButCannotClose)
{
    session.access.setLevel(kSalesFeature, 3);
    const ClosingList ids = list(range());
    ASSERT_EQ(ids.ids().size(), 3);
    for (const auto &consumption : {std::optional<ConsumptionRequest>(), std::optional<ConsumptionRequest>(request())})
        EXPECT_THROW(CashBoxClosing(session).finalise(ids, lit(u"1403/02/03"), consumption), UserRefusal);
    EXPECT_EQ(finalCount(), 1);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad")).toInt(), 0);
    session.access.setLevel(kSalesFeature, 4);
    EXPECT_EQ(CashBoxClosing(session).finalise(ids, lit(u"1403/02/03"), request()).finalised, 3);
}

// Another workstation's issue of the last units, saving while the closing
// runs: the closing counts the stock only once that issue is in, and refuses.
TEST_F(ClosingTest, ClosingCountsStockAfterAnotherWorkstationsIssue)
{
    // The listed kebabs need 0.094 of goods 2, of 4 in stock; the other
    // workstation takes 3.95 of them.
    const db::Database other = openAnother(db::Role::Main);
    db::Transaction issue(other, fixture::testGrant());
    db::lockTable(other, lit(u"Res_tblAnbarSanad"));
    consume(other, 2, 3.95, lit(u"1403/02/02"));

    std::optional<QString> refusal;
    std::thread closing([&] {
        Session second = session;
        second.connections.set(db::Role::Main, openAnother(db::Role::Main));
        openAnotherWhenAsked(second.connections, db::Role::Security);
        try {
            CashBoxClosing(second).finalise(CashBoxClosing(second).list(range()), lit(u"1403/02/03"), request());
        } catch (const UserRefusal &e) {
            refusal = e.text();
        }
    });
    // Let the closing reach the lock before the issue is committed.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    issue.commit();
    closing.join();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, txt::kStockPrefix + QStringLiteral("2 ") + lit(u"ماده") + txt::kStockShortSuffix);
    EXPECT_EQ(finalCount(), 1);
    EXPECT_GE(stock::stockOf(mainDb(), {2}).value(2), 0);
}

TEST_F(ClosingTest, EveryRefusalComesBeforeAnyWrite)
{
    struct Case {
        const char *what;
        std::function<void()> arrange;
        QString message;
        ConsumptionRequest request;
    };
    const ConsumptionRequest good{lit(u"انبار مرکزي"), lit(u"1"), QString()};
    const QVector<Case> cases = {
        // Two dishes need 6 each of a goods with 10 in stock: together they are refused.
        {"needs add up",
         [&] {
             recipe(102, 1, 7.6); // drinks 2.5 x 7.6 = 19 and kebabs 3 x 0.5 = 1.5 of a stock of 20
             mainDb().exec(lit(u"UPDATE Res_tblGhaza SET ChkInAnbar = 0 WHERE CodeGhaza = 102"));
         },
         txt::kStockPrefix + QStringLiteral("1 ") + lit(u"ماده") + txt::kStockShortSuffix, good},
        {"no stock at all",
         [&] { mainDb().exec(lit(u"DELETE FROM Res_tblAnbarSanadSub WHERE CodeKala = 2")); },
         txt::kStockPrefix + QStringLiteral("2") + txt::kStockNamed + lit(u"ماده") + txt::kStockNoneSuffix, good},
        {"dish without recipe",
         [&] { mainDb().exec(lit(u"UPDATE Res_tblGhaza SET ChkInAnbar = 0 WHERE CodeGhaza = 102")); },
         txt::kDishNumberPrefix + QStringLiteral("102") + txt::kDishWithoutRecipe, good},
        {"dish gone from the menu",
         [&] { mainDb().exec(lit(u"DELETE FROM Res_tblGhaza WHERE CodeGhaza = 102")); },
         txt::kDishCodePrefix + QStringLiteral("102") + txt::kDishNotOnMenu, good},
        {"unknown warehouse", [] {}, txt::kWarehouseUnknown, {lit(u"انبار ديگر"), lit(u"1"), QString()}},
        {"agent code with a typo", [] {}, reader::texts::badCode(txt::kAgentCode), {lit(u"انبار مرکزي"), lit(u"x1"), QString()}},
    };
    for (const Case &c : cases) {
        // Each case on the fixture as it was: its changes are rolled back after it.
        db::Transaction scope(mainDb(), fixture::testGrant());
        c.arrange();
        try {
            CashBoxClosing(session).finalise(list(range()), lit(u"1403/02/03"), c.request);
            ADD_FAILURE() << c.what;
        } catch (const UserRefusal &e) {
            EXPECT_EQ(e.text(), c.message) << c.what;
        }
        EXPECT_EQ(finalCount(), 1) << c.what; // invoice 3 only, as before
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad")).toInt(), 0) << c.what;
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanadSub WHERE Masraf = 1")).toInt(), 0) << c.what;
    }
}

TEST_F(ClosingTest, SettlingAddsTheRemainderToWhatWasReceivedOnClosedDaysToo)
{
    // Part paid: 300 of 1,000 received, 700 open; a final order still open
    // (its day closed) is settled like a temporary one.
    const qint64 part = order({{lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CodeMoshtari"), 700}, {lit(u"CurTotal"), 1000},
                               {lit(u"CurDaryafti"), 300}, {lit(u"CurBaghi"), 700}},
                              {});
    const qint64 closed = order({{lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CodeMoshtari"), 700}, {lit(u"CurTotal"), 500},
                                 {lit(u"CurBaghi"), 500}, {lit(u"Ghatee"), 1}},
                                {});
    auto money = [&](qint64 id) {
        const auto r = mainDb().row(lit(u"SELECT CurDaryafti, CurBaghi, ChkTasvieh FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
        return std::tuple{r->value(0).toDouble(), r->value(1).toDouble(), r->value(2).toInt()};
    };
    auto open = [&](const QString &customer) { return CashBoxClosing(session).openOrders(lit(u"1403/02/01"), lit(u"1403/02/03"), customer); };
    // Settling here is a settlement as everywhere else: a cashier at 2 is
    // refused, nothing settled; at 3 he settles, as in the invoice manager.
    session.access.setLevel(kSalesFeature, 2);
    EXPECT_ANY_THROW(CashBoxClosing(session).settleOpen(open(QString())));
    EXPECT_EQ(money(part), std::tuple(300.0, 700.0, 0));
    session.access.setLevel(kSalesFeature, 3);
    const CashBoxClosing::OpenOrders of700 = open(QStringLiteral("700"));
    EXPECT_EQ(of700.ids, (QVector<qint64>{part, closed}));
    EXPECT_DOUBLE_EQ(of700.owed, 1200);
    EXPECT_EQ(CashBoxClosing(session).settleOpen(of700), 2);
    EXPECT_EQ(money(part), std::tuple(1000.0, 0.0, 1));
    EXPECT_EQ(money(closed), std::tuple(500.0, 0.0, 1));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT Ghatee FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {closed}).toInt(), 1);
    EXPECT_EQ(money(id2), std::tuple(0.0, 45000.0, 0)); // another customer's order is left open
    // Only what the question named is settled: an order another workstation
    // settled since is refused and left as it is.
    const CashBoxClosing::OpenOrders all = open(QString());
    EXPECT_EQ(all.ids, QVector<qint64>{id2});
    EXPECT_DOUBLE_EQ(all.owed, 45000);
    mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET ChkTasvieh = 1, CurEtebari = 45000, CurBaghi = 0 WHERE IdSefaresh = ?"), {id2});
    EXPECT_EQ(refusal([&] { CashBoxClosing(session).settleOpen(all); }), txt::settleChanged({QStringLiteral("2")}));
    EXPECT_EQ(money(id2), std::tuple(0.0, 0.0, 1));
    mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET ChkTasvieh = 0, CurEtebari = 0, CurBaghi = 45000 WHERE IdSefaresh = ?"), {id2});
    EXPECT_EQ(CashBoxClosing(session).settleOpen(all), 1);
    EXPECT_EQ(money(id2), std::tuple(45000.0, 0.0, 1));
    EXPECT_TRUE(open(QString()).ids.isEmpty());
}

TEST_F(ClosingTest, TheClosingTabNamesTheConsumptionDocumentItWrote)
{
    FrmReportForosh form(session, 1);
    ClosingTab *tab = form.closing;
    ASSERT_NE(tab, nullptr);
    tab->txtGhDateAz->setText(lit(u"1403/02/01"));
    tab->txtGhDateTa->setText(lit(u"1403/02/03"));
    tab->cmdFillter->click();
    tab->chkAnbar->setChecked(true);
    tab->cmbAnbarName->setCurrentText(lit(u"انبار مرکزي"));
    tab->txtCodeAmel->setText(QStringLiteral("1"));
    tab->lookUpAgent();
    tab->cmdGhGhatee->click();
    EXPECT_EQ(messages.lastText(), txt::kFinalisedWithDocument + txt::kDocumentNumberIs + QStringLiteral("1"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad WHERE txtNumberSanad = 1 AND Masraf = 1")).toInt(), 1);
}

// A reader's burst into the agent's code box finds no party and stays in
// the box: the run refuses it naming the box, nothing is finalised and no
// document written. A code typed without its lookup goes through as the
// screen shows it, but only one the document's columns keep; the largest is
// stored.
TEST_F(ClosingTest, AnAgentCodeTheLookupFoundNothingForOrNoColumnHoldsIsNeverStored)
{
    FrmReportForosh form(session, 1);
    ClosingTab *tab = form.closing;
    ASSERT_NE(tab, nullptr);
    tab->txtGhDateAz->setText(lit(u"1403/02/01"));
    tab->txtGhDateTa->setText(lit(u"1403/02/03"));
    tab->cmdFillter->click();
    tab->chkAnbar->setChecked(true);
    tab->cmbAnbarName->setCurrentText(lit(u"انبار مرکزي"));
    const int finalBefore = finalCount();
    auto documents = [&] { return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad")).toInt(); };

    tab->txtCodeAmel->setText(QStringLiteral("6260100012345"));
    tab->lookUpAgent();
    EXPECT_EQ(messages.lastText(), txt::kAgentCodeInvalid);
    tab->cmdGhGhatee->click();
    EXPECT_EQ(messages.lastText(), reader::texts::above(txt::kAgentCode, 2147483647));
    tab->txtCodeAmel->setText(QStringLiteral("99"));
    tab->lookUpAgent();
    tab->cmdGhGhatee->click();
    EXPECT_EQ(messages.lastText(), txt::kAgentNotFound);
    EXPECT_EQ(finalCount(), finalBefore);
    EXPECT_EQ(documents(), 0);

    tab->txtCodeAmel->setText(QStringLiteral("2147483647"));
    tab->cmdGhGhatee->click();
    EXPECT_EQ(messages.lastText(), txt::kFinalisedWithDocument + txt::kDocumentNumberIs + QStringLiteral("1"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad WHERE txtCodeAmel = 2147483647")).toInt(), 1);
    EXPECT_GT(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanadSub WHERE Masraf = 1 AND CodeAmel = 2147483647")).toInt(), 0);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanadSub WHERE Masraf = 1 AND CodeAmel <> 2147483647")).toInt(), 0);
}

TEST_F(ClosingTest, ClosingTabWarnsWithoutAListAndFinalisesTheShownList)
{
    mainDb().insert(lit(u"Res_GroupWork"), {{lit(u"GroupName"), lit(u"سالن")}});
    FrmReportForosh form(session, 1);
    ClosingTab *tab = form.closing;
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->txtGhDateAz->text(), lit(u"1403/02/02"));
    EXPECT_EQ(tab->GridGhGhatee->rowCount(), 1); // the working day's temporary order: invoice 2
    EXPECT_FALSE(tab->chkAcc->isEnabled());
    tab->chkGhGhatee->click(); // a changed field: the list is no longer current
    tab->cmdGhGhatee->click();
    EXPECT_EQ(messages.lastText(), txt::kNothingToFinalise);
    tab->chkGhGhatee->click();
    tab->txtGhDateAz->setText(lit(u"1403/02/01"));
    tab->cmdFillter->click();
    EXPECT_EQ(tab->lblCountRec->text(), txt::kCountPrefix + QStringLiteral("2") + txt::kCountSuffix);
    messages.answerNext(false);
    tab->cmdGhGhatee->click();
    EXPECT_EQ(finalCount(), 1);
    tab->cmdGhGhatee->click();
    EXPECT_EQ(messages.lastText(), txt::kFinalised);
    EXPECT_EQ(finalCount(), 3);
    EXPECT_TRUE(tab->GridGhGhatee->isHidden()); // the rebuilt list is empty, quietly
    tab->cmdFillter->click();
    EXPECT_EQ(messages.lastText(), txt::kClosingNothingFound);

    // The agent box: Enter resolves an active party; a typo is refused.
    tab->txtCodeAmel->setText(QStringLiteral("1"));
    tab->lookUpAgent();
    EXPECT_EQ(tab->txtAmelSanad->text(), lit(u"آشپزخانه"));
    tab->txtCodeAmel->setText(QStringLiteral("99"));
    tab->lookUpAgent();
    EXPECT_EQ(messages.lastText(), txt::kAgentCodeInvalid);

    // Settling says when it is done, and the list shown is read again.
    tab->cmbCodeG->setText(QStringLiteral("600"));
    tab->lookUpCustomer();
    EXPECT_EQ(tab->cmbNameG->text(), QString()); // customer 600 has no last name
    // Customer 600's invoice 2 is final now and still owes 45,000: a closed
    // day's order is settled like a temporary one, after a question saying
    // how many and how much.
    auto owed = [&](qint64 id) { return mainDb().scalar(lit(u"SELECT CurBaghi FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toDouble(); };
    messages.answerNext(false);
    tab->cmdTasviyeh->click();
    EXPECT_EQ(messages.lastText(), txt::kSettleAskCount + QStringLiteral("1") + txt::kSettleAskAmount + QStringLiteral("45,000") +
                                       txt::kSettleAskEnd);
    EXPECT_EQ(owed(id2), 45000);
    const qint64 later = order({{lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CodeMoshtari"), 600}, {lit(u"CurTotal"), 1250000},
                                {lit(u"CurBaghi"), 1250000}},
                               {});
    messages.answerNext(false);
    tab->cmdTasviyeh->click();
    EXPECT_EQ(messages.lastText(), txt::kSettleAskCount + QStringLiteral("2") + txt::kSettleAskAmount + QStringLiteral("1,295,000") +
                                       txt::kSettleAskEnd);
    EXPECT_EQ(owed(later), 1250000);
    // The list shown holds invoice 2 as it was read before the settle.
    tab->txtGhDateAz->setText(lit(u"1403/02/01"));
    tab->chkGhGhatee->setChecked(true);
    tab->cmdFillter->click();
    const auto shownSettled = [&](qint64 id) {
        for (const QSqlRecord &r : tab->shownList().orders)
            if (r.value(QStringLiteral("IdSefaresh")).toLongLong() == id)
                return r.value(QStringLiteral("ChkTasvieh")).toInt() != 0;
        return false;
    };
    ASSERT_FALSE(shownSettled(id2));
    // A cashier at 3 settles here as in the invoice manager.
    session.access.setLevel(kSalesFeature, 3);
    tab->cmdTasviyeh->click();
    session.access.setLevel(kSalesFeature, 5);
    EXPECT_EQ(messages.lastText(), txt::kSettleDone);
    EXPECT_EQ(owed(later), 0);
    EXPECT_EQ(owed(id2), 0);
    EXPECT_TRUE(shownSettled(id2)); // the list is read again after the settle
    tab->cmdTasviyeh->click();
    EXPECT_EQ(messages.lastText(), txt::kClosingNothingFound);

    // Finalising a list whose orders are all final already says nothing was finalised.
    mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET Ghatee = 1"));
    tab->chkGhGhatee->setChecked(true);
    tab->cmdFillter->click();
    ASSERT_FALSE(tab->shownList().orders.isEmpty());
    tab->cmdGhGhatee->click();
    EXPECT_EQ(messages.lastText(), txt::kNothingFinalised);

    // The serve-place box offers the work groups the orders store, so one serve place can be closed.
    const int hall = tab->cmbGhServ->findText(lit(u"سالن"));
    ASSERT_NE(hall, -1);
    tab->cmbGhServ->setCurrentIndex(hall);
    tab->cmdFillter->click();
    EXPECT_EQ(tab->shownList().ids(), QVector<qint64>{id2});
}

// The list shows each amount as stored, every digit, grouped as every shown figure.
TEST_F(ClosingTest, TheClosingListShowsAmountsWhole)
{
    order({{lit(u"NumberSefaresh"), 6}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CurTotal"), 5000000.0}, {lit(u"CurBaghi"), 5000000.0}}, {});
    order({{lit(u"NumberSefaresh"), 7}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CurTotal"), 1481481441.0}, {lit(u"CurBaghi"), 1481481441.0}}, {});
    FrmReportForosh form(session, 1);
    ClosingTab *tab = form.closing;
    ASSERT_NE(tab, nullptr);
    QStringList amounts;
    for (int r = 0; r < tab->GridGhGhatee->rowCount(); ++r)
        amounts << tab->GridGhGhatee->item(r, 3)->text();
    EXPECT_EQ(amounts, (QStringList{QStringLiteral("45,000"), QStringLiteral("5,000,000"), QStringLiteral("1,481,481,441")}));
    for (int r = 0; r < tab->GridGhGhatee->rowCount(); ++r)
        EXPECT_GE(tab->GridGhGhatee->columnWidth(3), tab->GridGhGhatee->fontMetrics().horizontalAdvance(amounts[r]));
}

// Meat bought on 1403/09/29 is not in stock on 1403/09/28: the closing of
// that day that uses 1.2 kg of it is refused (it would stand at -1.2 and be
// costed at 0); bought the day before, it is issued at its purchase price.
TEST_F(ClosingTest, ClosingTakesOnlyTheStockThereIsOnItsOwnDate)
{
    const db::Database &m = mainDb();
    goods(5, lit(u"گوشت گوسفندي"));
    menu(104, lit(u"خورش"), lit(u"غذا"), false, 1);
    recipe(104, 5, 0.3);
    const qint64 day = order({{lit(u"DateSefaresh"), lit(u"1403/09/28")}, {lit(u"CurTotal"), 4000000}, {lit(u"CurDaryafti"), 4000000},
                              {lit(u"ChkTasvieh"), 1}},
                             {{104, 4, 1000000}}); // 4 x 0.3 = 1.2 kg
    auto closeDay = [&] { return CashBoxClosing(session).finalise(listOf(day), lit(u"1403/09/28"), request()); };
    const QString none = txt::kStockPrefix + QStringLiteral("5") + txt::kStockNamed + lit(u"ماده") + txt::kStockNoneSuffix;
    const QString shortOf = txt::kStockPrefix + QStringLiteral("5 ") + lit(u"ماده") + txt::kStockShortSuffix;
    purchase(5, 2, 9000000, lit(u"1403/09/29"));
    for (bool on : {true, false}) {
        stockRule(on);
        EXPECT_EQ(refusal(closeDay), none) << on;
    }
    EXPECT_EQ(m.scalar(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad")).toInt(), 0);
    EXPECT_EQ(m.scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE IdSefaresh = ? AND Ghatee = 1"), {day}).toInt(), 0);

    // Bought on 09/27; a back-dated closing must not take what a later issue
    // (09/30, 1.5 of the 2 kg) already used: refused under the stock rule,
    // which keeps every later day at or above zero; without it the stock of
    // the day (2 kg) is enough.
    m.exec(lit(u"UPDATE Res_tblAnbarSanadSub SET DateSanad = ? WHERE CodeKala = 5"), {lit(u"1403/09/27")});
    {
        db::Transaction t(m, fixture::testGrant());
        consume(m, 5, 1.5, lit(u"1403/09/30"));
        t.commit();
    }
    stockRule(true);
    EXPECT_EQ(refusal(closeDay), shortOf);
    stockRule(false);
    {
        db::Transaction scope(m, fixture::testGrant()); // rolled back: the closing is tried again below
        EXPECT_EQ(closeDay().finalised, 1);
    }
    m.exec(lit(u"DELETE FROM Res_tblAnbarSanadSub WHERE Masraf = 1"));
    m.exec(lit(u"DELETE FROM Res_tblAnbarSanad"));
    stockRule(true);

    // Enough on 09/28: the 1.2 kg go out at 4,500,000 a kilo, 5,400,000 in all.
    const ClosingResult r = closeDay();
    EXPECT_EQ(r.finalised, 1);
    const auto line = m.row(lit(u"SELECT Meghdar, MablaghVahed, MablaghCol, DateSanad FROM Res_tblAnbarSanadSub WHERE Masraf = 1 AND CodeKala = 5"));
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->value(0).toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(line->value(1).toDouble(), 4500000);
    EXPECT_DOUBLE_EQ(line->value(2).toDouble(), 5400000);
    EXPECT_EQ(line->value(3).toString(), lit(u"1403/09/28"));
    EXPECT_GE(stock::stockOf(m, {5}, {lit(u"1403/09/28"), std::nullopt}).value(5), 0);
}

// A dish that is itself a stock item (a drink) takes its own goods as at the
// closing's date, like a recipe's goods: bought only on 09/29, none of it is
// there on 09/28, and the goods card never goes below zero.
TEST_F(ClosingTest, ADishThatIsItsOwnStockItemIsTakenOnlyAsFarAsItsStockOnTheDate)
{
    const db::Database &m = mainDb();
    goods(6, lit(u"نوشابه"));
    menu(106, lit(u"نوشابه"), lit(u"نوشيدني"), false, 1);
    m.exec(lit(u"UPDATE Res_tblGhaza SET ChkInAnbar = 1, CodeKalaInAnbar = 6 WHERE CodeGhaza = 106"));
    const qint64 day = order({{lit(u"DateSefaresh"), lit(u"1403/09/28")}, {lit(u"CurTotal"), 400000}, {lit(u"CurDaryafti"), 400000},
                              {lit(u"ChkTasvieh"), 1}},
                             {{106, 4, 100000}});
    auto closeDay = [&] { return CashBoxClosing(session).finalise(listOf(day), lit(u"1403/09/28"), request()); };
    const QString none = txt::kStockPrefix + QStringLiteral("6") + txt::kStockNamed + lit(u"نوشابه") + txt::kStockNoneSuffix;
    const QString shortOf = txt::kStockPrefix + QStringLiteral("6 ") + lit(u"نوشابه") + txt::kStockShortSuffix;
    purchase(6, 24, 2400000, lit(u"1403/09/29"));
    struct Case {
        const char *what;
        std::function<void()> arrange;
        QString refused;
    };
    const QVector<Case> cases = {
        {"bought only the day after", [] {}, none},
        {"3 of the 4 there on the day", [&] { purchase(6, 3, 300000, lit(u"1403/09/27")); }, shortOf},
    };
    for (const Case &c : cases) {
        db::Transaction scope(m, fixture::testGrant());
        c.arrange();
        for (bool on : {true, false}) {
            stockRule(on);
            EXPECT_EQ(refusal(closeDay), c.refused) << c.what << on;
        }
        EXPECT_EQ(m.scalar(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanadSub WHERE Masraf = 1")).toInt(), 0) << c.what;
        EXPECT_EQ(m.scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE IdSefaresh = ? AND Ghatee = 1"), {day}).toInt(), 0);
    }
    // Bought on 09/27: the 4 go out at their purchase price.
    purchase(6, 10, 1000000, lit(u"1403/09/27"));
    stockRule(true);
    EXPECT_EQ(closeDay().finalised, 1);
    const auto line = m.row(lit(u"SELECT Meghdar, MablaghVahed FROM Res_tblAnbarSanadSub WHERE Masraf = 1 AND CodeKala = 6"));
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->value(0).toDouble(), 4);
    EXPECT_DOUBLE_EQ(line->value(1).toDouble(), 100000);
    EXPECT_GE(stock::stockOf(m, {6}, {lit(u"1403/09/28"), std::nullopt}).value(6), 0);
}

// What the settle question names is what "بله" books: another till adds a
// dish to one of the orders between the question and the answer, and the
// settlement is refused with nothing written; asked again, it settles the
// new amount.
TEST_F(ClosingTest, SettlingRefusesWhenAnotherTillChangedWhatTheQuestionNamed)
{
    class AnotherTillMeanwhile : public ui::Messages {
    public:
        std::function<void()> meanwhile;
        QStringList questions;
        void show(Kind, const QString &text, const QString &) override { shown << text; }
        bool ask(const QString &text, const QString &, bool, Kind, bool) override
        {
            questions << text;
            if (meanwhile)
                std::exchange(meanwhile, nullptr)();
            return true;
        }
        QStringList shown;
    } till;
    ui::Messages::setCurrent(&till);
    const std::shared_ptr<void> restore(nullptr, [this](void *) { ui::Messages::setCurrent(&messages); });
    const qint64 a = order({{lit(u"NumberSefaresh"), 41}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CodeMoshtari"), 700}, {lit(u"CurTotal"), 8700000},
                            {lit(u"CurBaghi"), 8700000}},
                           {{101, 1, 8700000}});
    const qint64 b = order({{lit(u"NumberSefaresh"), 42}, {lit(u"DateSefaresh"), lit(u"1403/02/03")}, {lit(u"CodeMoshtari"), 700}, {lit(u"CurTotal"), 5000000},
                            {lit(u"CurBaghi"), 5000000}},
                           {{101, 1, 5000000}});
    const db::Database second = openAnother(db::Role::Main);
    till.meanwhile = [&] {
        // The other workstation saves the order with one more dish: 2,500,000 more.
        db::Transaction t(second, fixture::testGrant());
        db::lockTable(second, lit(u"Res_tblSefaresh"));
        second.insert(lit(u"Res_tblSefareshSub"), {{lit(u"R_Sefaresh"), b}, {lit(u"RadifSefaresh"), 2}, {lit(u"R_CodeGhaza"), 102},
                                                 {lit(u"TedadSefaresh"), 1}, {lit(u"MablaghVahesd"), 2500000}, {lit(u"MablaghCol"), 2500000}});
        second.exec(lit(u"UPDATE Res_tblSefaresh SET CurTotal = 7500000, CurBaghi = 7500000 WHERE IdSefaresh = ?"), {b});
        t.commit();
    };
    auto money = [&](qint64 id) {
        const auto r = mainDb().row(lit(u"SELECT CurDaryafti, CurBaghi, ChkTasvieh FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
        return std::tuple{r->value(0).toDouble(), r->value(1).toDouble(), r->value(2).toInt()};
    };
    {
        FrmReportForosh form(session, 1);
        ClosingTab *tab = form.closing;
        ASSERT_NE(tab, nullptr);
        tab->txtGhDateAz->setText(lit(u"1403/02/01"));
        tab->txtGhDateTa->setText(lit(u"1403/02/03"));
        tab->cmbCodeG->setText(QStringLiteral("700"));
        tab->cmdTasviyeh->click();
        ASSERT_EQ(till.questions.size(), 1);
        EXPECT_EQ(till.questions.last(), txt::kSettleAskCount + QStringLiteral("2") + txt::kSettleAskAmount + QStringLiteral("13,700,000") +
                                             txt::kSettleAskEnd);
        EXPECT_EQ(till.shown.last(), txt::settleChanged({QStringLiteral("42")}));
        EXPECT_EQ(money(a), std::tuple(0.0, 8700000.0, 0));
        EXPECT_EQ(money(b), std::tuple(0.0, 7500000.0, 0));
        // Asked again, the question names what is owed now, and that is booked.
        tab->cmdTasviyeh->click();
        EXPECT_EQ(till.questions.last(), txt::kSettleAskCount + QStringLiteral("2") + txt::kSettleAskAmount + QStringLiteral("16,200,000") +
                                             txt::kSettleAskEnd);
        EXPECT_EQ(till.shown.last(), txt::kSettleDone);
    }
    EXPECT_EQ(money(a), std::tuple(8700000.0, 0.0, 1));
    EXPECT_EQ(money(b), std::tuple(7500000.0, 0.0, 1));

    // The same under the service alone: a payment taken on the other till
    // since the question also refuses.
    const qint64 c = order({{lit(u"NumberSefaresh"), 43}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CodeMoshtari"), 800}, {lit(u"CurTotal"), 900000},
                            {lit(u"CurBaghi"), 900000}},
                           {});
    const CashBoxClosing::OpenOrders asked = CashBoxClosing(session).openOrders(lit(u"1403/02/01"), lit(u"1403/02/03"), QStringLiteral("800"));
    second.exec(lit(u"UPDATE Res_tblSefaresh SET CurDaryafti = 400000, CurBaghi = 500000 WHERE IdSefaresh = ?"), {c});
    EXPECT_EQ(refusal([&] { CashBoxClosing(session).settleOpen(asked); }), txt::settleChanged({QStringLiteral("43")}));
    EXPECT_EQ(money(c), std::tuple(400000.0, 500000.0, 0));
}

} // namespace
