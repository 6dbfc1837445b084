#include "common/testing/TestGrant.h"
#include "app/settings/PrintRoutes.h"
#include "app/settings/PrintWalk.h"
#include "common/core/AppError.h"
#include "common/db/Transaction.h"
#include "common/serial/SerialPort.h"
#include "common/testing/PtyPair.h"
#include "common/testing/Typing.h"
#include "common/ui/CardReaderSwitch.h"
#include "common/serial/SerialPort.h"
#include "common/text/Literal.h"
#include "orders/core/OrderNumbers.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/Screens.h"
#include "orders/canteen/CanteenSale.h"
#include "orders/canteen/CanteenTexts.h"
#include "orders/canteen/frmTablet600.h"
#include "orders/core/OrderTexts.h"
#include "orders/main/CardReaderPort.h"
#include "orders/tests/OrderFormFixture.h"
#include "orders/tests/LayoutRecorder.h"
#include "orders/tests/FormInput.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>

#include <array>
#include <latch>
#include <thread>

#include <QTest>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::formtest;

namespace {

// A canteen cashier with a work group, credit control on and three
// customers: one on credit, one of the fixed-price group, one plain.
class CanteenTest : public formtest::OrderFormFixture {
protected:
    void SetUp() override
    {
        openAsOrderTaker(lit(u"سفارش گير"));
        session.settings.set(lit(u"chk16"), 1);
        addDish(1, lit(u"ناهار"), 120000);
        addDish(2, lit(u"دوغ"), 20000);
        mainDb().insert(lit(u"Res_GroupWork"), {{lit(u"GroupName"), lit(u"سلف")}});
        app::settings::PrintRoute r;
        r.layoutName = lit(u"no such layout");
        r.printerName = lit(u"fake");
        r.workGroup = lit(u"سلف");
        r.userCode = 5;
        app::settings::PrintRoutes::insert(mainDb(), r);
        customer(60, lit(u"اعتباري"), QString(), true);
        customer(61, lit(u"نيرو"), canteen::kFixedPriceGroup, false);
        customer(62, lit(u"ساده"), QString(), false);
        deposit(60, 200000);
    }
    void customer(qint64 code, const QString &last, const QString &group, bool credit)
    {
        mainDb().insert(lit(u"Res_tblMoshtari"),
                        {{lit(u"NumberEshterak"), code}, {lit(u"LastName"), last}, {lit(u"TypeMoshtari"), group}, {lit(u"chkCur"), credit ? 1 : 0}});
    }
    void deposit(qint64 code, double amount)
    {
        mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), code}, {lit(u"CurVariz"), amount}, {lit(u"SaleMali"), 1403}});
    }
    std::unique_ptr<frmTablet600> screen()
    {
        auto f = std::make_unique<frmTablet600>(session);
        f->setPrintOutput(&printed);
        child<QComboBox>(f.get(), "cmbZamanSefaresh")->setCurrentIndex(1);
        child<QComboBox>(f.get(), "cmbSetPrinterPaper")->setCurrentIndex(0);
        return f;
    }
    // A new order for `code` with item `item`, as the cashier touches it.
    static void sell(frmTablet600 &f, const QString &code, qint32 item)
    {
        f.newOrder();
        child(&f, "cmbSabtCode")->setText(code);
        f.lookUpCustomer();
        f.addItemToOrder(item);
    }
    static QString msg(QWidget *f) { return child<QLabel>(f, "lblMsg")->text(); }
    QVariant stored(const char *column, qint64 id)
    {
        return mainDb().scalar(lit(u"SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(db::quoteIdent(QString::fromLatin1(column))), {id});
    }
    int invoices() { return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(); }

    formtest::LayoutRecorder printed;
};

TEST_F(CanteenTest, OpensFromTheRegistryWithCategoriesAndWorkGroups)
{
    registerScreens();
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"frmTablet600"), session, nullptr, {}));
    auto *f = qobject_cast<frmTablet600 *>(w.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(child<QPushButton>(f, "cmdDaste01")->text(), lit(u"غذا"));
    EXPECT_EQ(child<QPushButton>(f, "cmdDaste02")->text(), QString());
    // A button left without a category stays in its place but takes no touch.
    EXPECT_TRUE(child<QPushButton>(f, "cmdDaste01")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(f, "cmdDaste02")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(f, "cmdDaste02")->isHidden());
    EXPECT_EQ(child<QComboBox>(f, "cmbSetPrinterPaper")->count(), 1);
    EXPECT_EQ(child<QLabel>(f, "lblDate")->text(), QString()); // no order until New
    EXPECT_FALSE(f->orderOpen());
    EXPECT_TRUE(child<QPushButton>(f, "cmdKala01")->isHidden());
    f->pressCategory(1);
    EXPECT_FALSE(child<QPushButton>(f, "cmdKala01")->isHidden());
    EXPECT_EQ(child<QPushButton>(f, "cmdKala02")->text(), lit(u"دوغ"));
    EXPECT_TRUE(child<QPushButton>(f, "cmdKala03")->isHidden());

    mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSet"));
    EXPECT_EQ(ui::ScreenRegistry::instance().create(lit(u"frmTablet600"), session, nullptr, {}), nullptr);
}

// One item per invoice, priced when added: contract for own prices, the
// fixed-price group, else the menu.
TEST_F(CanteenTest, OneItemPricedWhenAdded)
{
    mainDb().insert(lit(u"Res_tblGharardad"), {{lit(u"NumGharardad"), 9}, {lit(u"CodeMoshtari"), 60}, {lit(u"chkEndGh"), 0}});
    mainDb().insert(lit(u"Res_tblGharardadSub"), {{lit(u"R_Num_Gharardad"), 9}, {lit(u"CodeGhaza"), 1}, {lit(u"GheymatGhaza"), 90000}});
    auto f = screen();
    struct Case {
        const char *code;
        qint32 item;
        double price;
    } cases[] = {{"60", 1, 90000}, {"60", 2, 20000}, {"61", 1, 30000}, {"62", 1, 120000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        sell(*f, QString::fromUtf8(c.code), c.item);
        auto *grid = child<QTableWidget>(f.get(), "GridMaster");
        ASSERT_NE(grid->item(0, 4), nullptr);
        EXPECT_EQ(grid->item(0, 4)->text(), orders::formatGroupedZero(c.price));
        EXPECT_EQ(grid->item(0, 3)->text(), lit(u"1"));
        f->addItemToOrder(2); // a second item is refused
        EXPECT_EQ(msg(f.get()), canteen::kOneItemOnly);
        EXPECT_EQ(grid->item(0, 4)->text(), orders::formatGroupedZero(c.price));
    }
    // Touching an item without a customer code starts nothing.
    f->newOrder();
    f->addItemToOrder(1);
    EXPECT_EQ(msg(f.get()), canteen::kNoCodeFirst);
    // New shows nothing of what was on screen before.
    sell(*f, lit(u"62"), 1);
    f->newOrder();
    EXPECT_EQ(msg(f.get()), QString());
    EXPECT_EQ(child<QLabel>(f.get(), "txtSabtBaghi")->text(), lit(u"0"));
}

// The order is priced for the customer it is saved for: a customer looked
// up after the item was added prices it again, on screen and in the save,
// and a code typed in Persian digits keeps the customer's contract price.
TEST_F(CanteenTest, TheLineTakesThePriceOfTheCustomerItIsSavedFor)
{
    customer(64, lit(u"ديگري"), QString(), false);
    customer(82, lit(u"قراردادي"), QString(), true);
    deposit(82, 200000);
    mainDb().insert(lit(u"Res_tblGharardad"), {{lit(u"NumGharardad"), 9}, {lit(u"CodeMoshtari"), 82}, {lit(u"chkEndGh"), 0}});
    mainDb().insert(lit(u"Res_tblGharardadSub"), {{lit(u"R_Num_Gharardad"), 9}, {lit(u"CodeGhaza"), 1}, {lit(u"GheymatGhaza"), 50000}});
    auto f = screen();
    auto *grid = child<QTableWidget>(f.get(), "GridMaster");
    sell(*f, lit(u"61"), 1); // the fixed-price group: 30,000
    EXPECT_EQ(grid->item(0, 4)->text(), lit(u"30,000"));
    child(f.get(), "cmbSabtCode")->setText(lit(u"64"));
    ASSERT_TRUE(f->lookUpCustomer());
    EXPECT_EQ(grid->item(0, 4)->text(), lit(u"120,000"));
    EXPECT_EQ(child<QLabel>(f.get(), "txtSabtBaghi")->text(), lit(u"120,000"));
    f->saveOrder();
    const qint64 first = f->lastSavedId();
    ASSERT_GT(first, 0) << msg(f.get()).toStdString();
    EXPECT_EQ(stored("CodeMoshtari", first).toLongLong(), 64);
    EXPECT_EQ(stored("CurTotal", first).toDouble(), 120000);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MablaghVahesd FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {first}).toDouble(), 120000);

    sell(*f, lit(u"۸۲"), 1);
    EXPECT_EQ(grid->item(0, 4)->text(), lit(u"50,000"));
    f->saveOrder();
    const qint64 second = f->lastSavedId();
    ASSERT_NE(second, first) << msg(f.get()).toStdString();
    EXPECT_EQ(stored("CodeMoshtari", second).toLongLong(), 82);
    EXPECT_EQ(stored("CurTotal", second).toDouble(), 50000);
    EXPECT_EQ(stored("CurDaryafti", second).toDouble(), 50000); // taken from his credit
}

// The core prices the sale whatever line the screen hands over.
TEST_F(CanteenTest, TheSaveDoesNotTrustThePriceItIsGiven)
{
    CanteenOrder order;
    order.subscriptionCode = lit(u"62");
    order.customerName = lit(u"ساده");
    order.mealTime = lit(u"ناهار");
    order.workGroup = lit(u"سلف");
    order.date = session.workingDate;
    order.line = OrderLine{1, lit(u"ناهار"), 1, 30000, 30000, {}, 0};
    const SaveResult saved = CanteenSale(session).save(order);
    EXPECT_EQ(stored("CurTotal", saved.id).toDouble(), 120000);
    EXPECT_EQ(stored("CurSefaresh", saved.id).toDouble(), 120000);
}

// Before the first New: the lookup judges the working date, and the item
// touched opens the order for the customer already typed.
TEST_F(CanteenTest, BeforeTheFirstOrderTheTypedCustomerIsKept)
{
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), 61}, {lit(u"DateSefaresh"), session.workingDate}});
    auto f = screen();
    child(f.get(), "cmbSabtCode")->setText(lit(u"61"));
    f->lookUpCustomer();
    EXPECT_EQ(msg(f.get()), canteen::kBoughtToday);

    child(f.get(), "cmbSabtCode")->setText(lit(u"62"));
    f->lookUpCustomer();
    EXPECT_EQ(child(f.get(), "cmbSabtName")->text(), lit(u"ساده"));
    f->addItemToOrder(2);
    EXPECT_TRUE(f->orderOpen());
    EXPECT_EQ(child(f.get(), "cmbSabtCode")->text(), lit(u"62"));
    EXPECT_EQ(child(f.get(), "cmbSabtName")->text(), lit(u"ساده"));
    f->saveOrder();
    EXPECT_EQ(stored("CodeMoshtari", f->lastSavedId()).toLongLong(), 62);
}

// The sale is for a customer looked up for this order: a code that is no
// customer sells nothing, a code typed over the last one is looked up before
// the item is priced (its own-price flag and credit are not the last
// customer's), and Persian digits read as digits.
TEST_F(CanteenTest, TheSaleIsForACustomerLookedUpForThisOrder)
{
    auto f = screen();
    f->newOrder();
    child(f.get(), "cmbSabtCode")->setText(lit(u"999"));
    f->addItemToOrder(1);
    EXPECT_EQ(msg(f.get()), texts::kUnknownSubscription);
    f->saveOrder();
    EXPECT_EQ(invoices(), 0);

    f->newOrder();
    child(f.get(), "cmbSabtCode")->setText(lit(u"60")); // own prices, on credit
    f->lookUpCustomer();
    child(f.get(), "cmbSabtCode")->setText(lit(u"62")); // typed over, no Enter
    f->addItemToOrder(1);
    f->saveOrder();
    ASSERT_GT(f->lastSavedId(), 0) << msg(f.get()).toStdString();
    EXPECT_EQ(stored("CodeMoshtari", f->lastSavedId()).toLongLong(), 62);
    EXPECT_EQ(stored("CurBaghi", f->lastSavedId()).toDouble(), 120000); // owed, not charged to a credit

    child(f.get(), "cmbSabtCode")->setText(lit(u"۶۱"));
    EXPECT_TRUE(f->lookUpCustomer());
    EXPECT_EQ(child(f.get(), "cmbSabtName")->text(), lit(u"نيرو"));

    // An existing code typed over the priced one without Enter, then the
    // save: not called unknown, and not stored at a price the screen never
    // showed. The save stops and shows him at his price; the next save
    // stores the sale as his.
    f->newOrder();
    child(f.get(), "cmbSabtCode")->setText(lit(u"60"));
    f->lookUpCustomer();
    f->addItemToOrder(1);
    const double shownFor60 = f->line().amount;
    child(f.get(), "cmbSabtCode")->setText(lit(u"61")); // the fixed-price group
    const qint64 before = f->lastSavedId();
    f->saveOrder();
    EXPECT_NE(msg(f.get()), texts::kUnknownSubscription);
    ASSERT_NE(shownFor60, 30000);
    EXPECT_EQ(msg(f.get()), texts::kRepricedForCode);
    EXPECT_EQ(f->lastSavedId(), before);
    EXPECT_EQ(child(f.get(), "cmbSabtName")->text(), lit(u"نيرو"));
    EXPECT_EQ(f->line().amount, 30000);
    f->saveOrder();
    ASSERT_NE(f->lastSavedId(), before) << msg(f.get()).toStdString();
    EXPECT_EQ(stored("CodeMoshtari", f->lastSavedId()).toLongLong(), 61);
    EXPECT_EQ(stored("CurTotal", f->lastSavedId()).toDouble(), 30000);
}

// The customer looked up was renamed in the register at another desk since:
// the sale is refused in Persian and stores nothing, the screen shows him as
// stored, and the next save stores that.
TEST_F(CanteenTest, ACustomerChangedInTheRegisterSinceTheLookupIsShownBeforeTheSave)
{
    auto f = screen();
    f->newOrder();
    child(f.get(), "cmbSabtCode")->setText(lit(u"61"));
    ASSERT_TRUE(f->lookUpCustomer());
    f->addItemToOrder(1);
    const QString renamed = lit(u"نيروي انتظامي، پايگاه شهيد بهشتي، واحد دوم");
    openAnother(db::Role::Main).update(lit(u"Res_tblMoshtari"), {{lit(u"LastName"), renamed}}, lit(u"NumberEshterak = 61"), {});
    f->saveOrder();
    EXPECT_EQ(msg(f.get()), texts::kCustomerChanged);
    EXPECT_EQ(invoices(), 0);
    EXPECT_EQ(child(f.get(), "cmbSabtName")->text(), renamed);
    f->saveOrder();
    ASSERT_GT(f->lastSavedId(), 0) << msg(f.get()).toStdString();
    EXPECT_EQ(stored("NameMoshtari", f->lastSavedId()).toString(), renamed);
}

// The save: daily number, credit charged or owed, checks in their order, and
// the next order opened at once.
// "خروج" (and the close box, and Escape) and "سفارش جديد" with an order
// line in, or only a customer, ask before dropping it; Cancel keeps the
// order. Once it is saved the next order, empty, closes without a question.
TEST_F(CanteenTest, EveryWayOutOfAnOrderWithItsLineOrCustomerAsksFirst)
{
    auto f = screen();
    f->show();
    sell(*f, lit(u"60"), 1);
    ASSERT_FALSE(f->line().isEmpty());
    auto *exit = child<QPushButton>(f.get(), "cmdExit");
    auto *fresh = child<QPushButton>(f.get(), "cmdNew");
    auto *code = child(f.get(), "cmbSabtCode");
    for (const char *way : {"خروج", "the close box", "Escape", "سفارش جديد"}) {
        SCOPED_TRACE(way);
        messages.clear();
        messages.answerNext(false);
        if (QString::fromUtf8(way) == lit(u"خروج"))
            exit->click();
        else if (QString::fromUtf8(way) == lit(u"Escape"))
            QTest::keyClick(code, Qt::Key_Escape);
        else if (QString::fromUtf8(way) == fresh->text())
            fresh->click();
        else
            f->close();
        EXPECT_EQ(messages.lastText(), texts::kAskUndoNew);
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->line().isEmpty());
        EXPECT_EQ(code->text(), lit(u"60"));
    }
    f->saveOrder();
    ASSERT_GT(f->lastSavedId(), 0);
    messages.clear();
    fresh->click();
    EXPECT_EQ(messages.questions(), 0);

    // Only a customer typed, key by key: New asks too, and Yes starts an empty order.
    fixture::typeKeys(code, lit(u"61"));
    messages.clear();
    messages.answerNext(false);
    fresh->click();
    EXPECT_EQ(messages.questions(), 1);
    EXPECT_EQ(code->text(), lit(u"61"));
    messages.answerNext(true);
    fresh->click();
    EXPECT_TRUE(code->text().isEmpty());
    EXPECT_TRUE(f->line().isEmpty());
    EXPECT_EQ(invoices(), 1);
    messages.clear();
    exit->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(messages.questions(), 0);
}

TEST_F(CanteenTest, SavingChargesCreditAndOpensTheNextOrder)
{
    auto f = screen();
    sell(*f, lit(u"60"), 1);
    EXPECT_EQ(child(f.get(), "lblEtebar")->text(), lit(u"200,000"));
    f->saveOrder();
    const qint64 id = f->lastSavedId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(stored("NumberSefaresh", id).toLongLong(), 100);
    EXPECT_EQ(stored("CurDaryafti", id).toDouble(), 120000);
    EXPECT_EQ(stored("CurBaghi", id).toDouble(), 0);
    EXPECT_EQ(stored("ZamanSefaresh", id).toString(), texts::kMealLunch);
    EXPECT_TRUE(f->orderOpen());
    EXPECT_EQ(child(f.get(), "cmbSabtCode")->text(), QString());

    sell(*f, lit(u"62"), 2); // no own prices: owed
    f->saveOrder();
    const qint64 owed = f->lastSavedId();
    EXPECT_EQ(stored("NumberSefaresh", owed).toLongLong(), 101);
    EXPECT_EQ(stored("CurDaryafti", owed).toDouble(), 0);
    EXPECT_EQ(stored("CurBaghi", owed).toDouble(), 20000);

    // Refusals go to the message panel and store nothing.
    const int before = invoices();
    f->newOrder();
    f->saveOrder();
    EXPECT_EQ(msg(f.get()), texts::kSubscriptionCodeFirst);
    child(f.get(), "cmbSabtCode")->setText(lit(u"61"));
    child<QComboBox>(f.get(), "cmbSetPrinterPaper")->setCurrentIndex(-1);
    f->saveOrder();
    EXPECT_EQ(msg(f.get()), canteen::kWorkGroupFirst);
    child<QComboBox>(f.get(), "cmbSetPrinterPaper")->setCurrentIndex(0);
    f->saveOrder();
    EXPECT_EQ(msg(f.get()), texts::kEmptyOrder);
    EXPECT_EQ(invoices(), before);
}

// With credit control on, a card buys once a day: refused at lookup, and
// refused again at save when another workstation sold to it meanwhile.
TEST_F(CanteenTest, TwoWorkstationsPresentingOneCardSellOnce)
{
    Session other;
    otherWorkstation(other);
    auto a = screen();
    frmTablet600 b(other);
    b.setPrintOutput(&printed);
    child<QComboBox>(&b, "cmbZamanSefaresh")->setCurrentIndex(1);
    child<QComboBox>(&b, "cmbSetPrinterPaper")->setCurrentIndex(0);

    sell(*a, lit(u"62"), 1); // both pass the lookup
    sell(b, lit(u"62"), 2);
    b.saveOrder();
    ASSERT_GT(b.lastSavedId(), 0);
    a->saveOrder();
    EXPECT_EQ(msg(a.get()), canteen::kBoughtToday);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE CodeMoshtari = 62")).toInt(), 1);

    // The next presentation is refused at lookup; no item can be touched then.
    a->newOrder();
    child(a.get(), "cmbSabtCode")->setText(lit(u"62"));
    a->lookUpCustomer();
    EXPECT_EQ(msg(a.get()), canteen::kBoughtToday);
    EXPECT_EQ(child(a.get(), "cmbSabtCode")->text(), QString());
    a->addItemToOrder(1);
    EXPECT_EQ(msg(a.get()), canteen::kNoCodeFirst);
}

// The credit left is judged inside the save: spent elsewhere since the
// lookup, the sale is refused as the credit changed and the screen shows it
// as stored; then equal passes and one rial short is refused.
TEST_F(CanteenTest, CreditIsRecomputedInsideTheSave)
{
    struct Case {
        const char *what;
        double spentElsewhere;
        bool saved;
    } cases[] = {{"equal", 80000, true}, {"one rial short", 80001, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        auto f = screen();
        sell(*f, lit(u"60"), 1);
        EXPECT_EQ(child(f.get(), "lblEtebar")->text(), lit(u"200,000"));
        // Another workstation's order of an earlier day spends from the same credit.
        openAnother(db::Role::Main).insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), 60}, {lit(u"SaleMali"), 1403},
                                                                  {lit(u"DateSefaresh"), lit(u"1402/12/29")},
                                                                  {lit(u"CurDaryafti"), c.spentElsewhere}});
        f->saveOrder();
        EXPECT_EQ(msg(f.get()), texts::kCreditChanged);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE DateSefaresh = ?"), {session.workingDate}).toInt(), 0);
        EXPECT_EQ(child(f.get(), "lblEtebar")->text(), formatGroupedZero(200000 - c.spentElsewhere));
        f->saveOrder();
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE DateSefaresh = ?"), {session.workingDate}).toInt(),
                  c.saved ? 1 : 0);
        if (!c.saved)
            EXPECT_EQ(msg(f.get()), texts::kNoCredit);
    }
}

// Service level: the same two sales through the core, the second while the
// first is inside its transaction, with the credit-control switch off too.
TEST_F(CanteenTest, TheSecondSaleWaitsForTheFirstAndIsRefused)
{
    Session other;
    otherWorkstation(other);
    CanteenOrder order;
    order.subscriptionCode = lit(u"62");
    order.mealTime = texts::kMealLunch;
    order.workGroup = lit(u"سلف");
    order.date = session.workingDate;
    order.line = OrderLine{1, lit(u"ناهار"), 1, 120000, 120000, {}, 0};
    CanteenSale first(session);
    CanteenSale second(other);
    // The second workstation checked the card before the first committed.
    ASSERT_EQ(second.lookup(62, order.date).outcome, CanteenLookup::Outcome::Found);
    first.save(order);
    EXPECT_THROW(second.save(order), UserRefusal);
    EXPECT_EQ(invoices(), 1);

    session.settings.set(lit(u"chk16"), 0);
    other.settings.set(lit(u"chk16"), 0);
    second.save(order); // without credit control nothing limits the day
    EXPECT_EQ(invoices(), 2);
}

// Two workstations, each on its own thread with its own connections, save at
// the same moment; whichever takes the invoice numbers first holds them until
// the other is on its way in. One card sells once a day, and one credit pays
// for only one of two sales on different days that together exceed it.
TEST_F(CanteenTest, SimultaneousSalesFromTwoWorkstations)
{
    struct Case {
        const char *what;
        const char *code;
        double price;
        const char *secondDate;
        QString refusal;
    } cases[] = {{"one card at once", "62", 20000, "1403/01/01", canteen::kBoughtToday},
                 {"two sales beyond the credit", "60", 150000, "1403/01/02", texts::kNoCredit}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        std::latch bothOnTheirWay(2);
        std::array<QString, 2> outcomes;
        const auto workstation = [&](int n) {
            Session own;
            otherWorkstation(own);
            CanteenOrder order;
            order.subscriptionCode = QString::fromUtf8(c.code);
            order.ownPrice = own.main().scalar(lit(u"SELECT chkCur FROM Res_tblMoshtari WHERE NumberEshterak = ?"), {QString::fromUtf8(c.code)}).toInt() != 0;
            order.mealTime = texts::kMealLunch;
            order.workGroup = lit(u"سلف");
            order.date = n == 0 ? own.workingDate : QString::fromUtf8(c.secondDate);
            order.line = OrderLine{1, lit(u"ناهار"), 1, c.price, c.price, {}, 0};
            CanteenSale sale(own);
            sale.stepHook = [&](const QString &step) {
                if (step == lit(u"numbered"))
                    bothOnTheirWay.wait();
            };
            bothOnTheirWay.count_down();
            try {
                outcomes[n] = lit(u"saved %1").arg(sale.save(order).id > 0);
            } catch (const UserRefusal &r) {
                outcomes[n] = r.text();
            } catch (const std::exception &e) {
                outcomes[n] = QString::fromUtf8(e.what());
            }
        };
        std::thread first(workstation, 0), second(workstation, 1);
        first.join();
        second.join();
        const QStringList both{outcomes[0], outcomes[1]};
        EXPECT_EQ(both.count(lit(u"saved 1")), 1) << both.join(lit(u" / ")).toStdString();
        EXPECT_EQ(both.count(c.refusal), 1) << both.join(lit(u" / ")).toStdString();
        EXPECT_EQ(invoices(), 1);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub")).toInt(), 1);
    }
}

// A card shown before New is taken by the order New opens.
TEST_F(CanteenTest, TheCardReaderFillsTheCustomer)
{
    fixture::PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    const QString before = serial::deviceForPort(1);
    serial::setDeviceForPort(1, pty.slave);
    session.settings.set(lit(u"chk15"), 1);
    mainDb().insert(lit(u"ComMaqdar"), {{lit(u"CodeMaqdar"), 62}, {lit(u"NameMeqdar"), lit(u"CARD62")}});
    auto f = screen();
    auto *reader = f->findChild<CardReaderPort *>();
    ASSERT_NE(reader, nullptr);
    pty.send("\x02" "CARD62\x03");
    reader->poll();
    EXPECT_EQ(child(f.get(), "cmbSabtCode")->text(), QString());
    f->newOrder();
    reader->poll();
    EXPECT_EQ(child(f.get(), "cmbSabtCode")->text(), lit(u"62"));
    EXPECT_EQ(child(f.get(), "cmbSabtName")->text(), lit(u"ساده"));
    serial::setDeviceForPort(1, before);
}

// A reader's port held by another program: the canteen says so in Persian
// and opens without the reader (it showed "8002 Form_Activate Invalid port
// number ...: Permission error while locking the device").
TEST_F(CanteenTest, ACardReaderPortHeldElsewhereIsSaidBusyInPersian)
{
    fixture::PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    serial::SerialLine holder;
    holder.open(pty.slave, serial::LineSettings::parse(lit(u"9600,n,8,1")));
    const QString before = serial::deviceForPort(1);
    serial::setDeviceForPort(1, pty.slave);
    session.settings.set(lit(u"chk15"), 1);
    ui::forgetReportedReaders();
    messages.clear();
    auto f = screen();
    ASSERT_FALSE(messages.lastText().isEmpty());
    EXPECT_TRUE(messages.lastText().contains(lit(u"در اختيار برنامه ديگري است"))) << messages.lastText().toStdString();
    EXPECT_FALSE(messages.lastText().contains(lit(u"Invalid")) || messages.lastText().contains(lit(u"Permission"))
                 || messages.lastText().contains(pty.slave));
    serial::setDeviceForPort(1, before);
    ui::forgetReportedReaders();
}

// Benchmark, not a timing contract: the once-a-day check stays quick over a
// large order table (customer and date are indexed).
// The check's speed over a busy year is measured by bench/canteen_bench; here
// it only has to find the card's own purchase among many others'.
TEST_F(CanteenTest, OnceADayCheckOverManyOrders)
{
    const int orders = 5000;
    db::inTransaction(mainDb(), fixture::testGrant(), [&] {
        for (int i = 0; i < orders; ++i)
            mainDb().exec(lit(u"INSERT INTO Res_tblSefaresh (CodeMoshtari, DateSefaresh, SaleMali) VALUES (?, ?, 1403)"),
                          {1000 + i % 500, i % 2 ? session.workingDate : lit(u"1403/01/%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'))});
    });
    CanteenSale sale(session);
    EXPECT_EQ(sale.lookup(62, session.workingDate).outcome, CanteenLookup::Outcome::Found);
    mainDb().exec(lit(u"INSERT INTO Res_tblSefaresh (CodeMoshtari, DateSefaresh, SaleMali) VALUES (62, ?, 1403)"), {session.workingDate});
    EXPECT_EQ(sale.lookup(62, session.workingDate).outcome, CanteenLookup::Outcome::BoughtToday);
}

} // namespace

namespace {

// Every item button is big enough for a finger and all 32 of them stand on
// a 1024x768 screen at once.
TEST_F(CanteenTest, ItemButtonsAreFingerSizedAndAllOnTheScreen)
{
    for (int code = 10; code < 42; ++code)
        mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), code}, {lit(u"NameGhaza"), lit(u"غذا %1").arg(code)}, {lit(u"DasteGhaza"), lit(u"غذا")}});
    auto f = screen();
    f->resize(1016, 728);
    f->show();
    f->pressCategory(1);
    QApplication::processEvents();
    const QRect inside = f->rect();
    for (int k = 1; k <= 32; ++k) {
        auto *b = child<QPushButton>(f.get(), QString::asprintf("cmdKala%02d", k).toLatin1().constData());
        SCOPED_TRACE(k);
        ASSERT_TRUE(b->isVisible());
        EXPECT_GE(b->height(), 44);
        EXPECT_TRUE(inside.contains(QRect(b->mapTo(f.get(), QPoint(0, 0)), b->size())));
    }
}

} // namespace
