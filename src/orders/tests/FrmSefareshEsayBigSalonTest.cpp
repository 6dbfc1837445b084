#include "app/settings/PrintRoutes.h"
#include "app/settings/tests/SettingsTestSupport.h"
#include "app/settings/PrintWalk.h"
#include "common/serial/SerialPort.h"
#include "common/session/AccessLevels.h"
#include "common/testing/PtyPair.h"
#include "common/text/Literal.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/Screens.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/Settlement.h"
#include "orders/dining/DiningSms.h"
#include "orders/dining/FrmSefareshEsayBigSalon.h"
#include "orders/main/CardReaderPort.h"
#include "orders/tests/OrderFormFixture.h"
#include "orders/tests/LayoutRecorder.h"
#include "orders/tests/FormInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::formtest;

namespace {

// A cashier of the dining hall with two dishes, two work groups and a
// customer with open entries from an earlier visit.
class DiningHallFormTest : public formtest::OrderFormFixture {
protected:
    void SetUp() override
    {
        openAsOrderTaker(lit(u"سفارش گير"));
        session.restaurantName = lit(u"رستوران نمونه");
        addDish(1, lit(u"كباب"), 250000);
        addDish(2, lit(u"جوجه"), 180000);
        customer(1, lit(u"مشتري عمومي"));
        for (const QString &g : {lit(u"سالن"), lit(u"حياط")}) {
            mainDb().insert(lit(u"Res_GroupWork"), {{lit(u"GroupName"), g}});
            app::settings::PrintRoute r;
            r.layoutName = lit(u"no such layout");
            r.printerName = lit(u"fake");
            r.workGroup = g;
            r.userCode = 5;
            tarvelo::app::settings::testing::storeRoute(mainDb(), r);
        }
    }
    void customer(qint64 code, const QString &last, const QString &mobile = {}, bool credit = false)
    {
        mainDb().insert(lit(u"Res_tblMoshtari"),
                        {{lit(u"NumberEshterak"), code}, {lit(u"LastName"), last}, {lit(u"Mobeil"), mobile}, {lit(u"chkCur"), credit ? 1 : 0}});
    }
    void entry(qint64 code, int kind, double amount)
    {
        mainDb().insert(lit(u"Res_tblBedBes"), {{lit(u"txtR_CodeMoshtari"), code}, {lit(u"OptNoe"), kind}, {lit(u"txtCurFactor"), amount}});
    }
    int openEntries(qint64 code)
    {
        return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblBedBes WHERE txtR_CodeMoshtari = ? AND chkPardakhtShod = 0"), {code}).toInt();
    }
    std::unique_ptr<FrmSefareshEsayBigSalon> hall()
    {
        auto f = std::make_unique<FrmSefareshEsayBigSalon>(session, 4);
        f->setPrintOutput(&printed);
        return f;
    }
    // A new order of the given dishes for customer `code`.
    void enter(FrmSefareshEsayBigSalon &f, std::initializer_list<int> dishes, const QString &code = lit(u"1"))
    {
        f.newOrder();
        for (int d : dishes)
            ASSERT_TRUE(f.addItemToOrder(d));
        typeCode(&f, code);
    }
    static void click(QWidget *w)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void leave(QWidget *w)
    {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(w, &in);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(w, &out);
    }
    static void typeCode(QWidget *f, const QString &code)
    {
        auto *box = child<QComboBox>(f, "cmbSabtCode");
        box->setEditText(code);
        key(box->lineEdit(), Qt::Key_Return);
        leave(box->lineEdit());
    }
    QVariant stored(const char *column, qint64 id)
    {
        return mainDb().scalar(lit(u"SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(db::quoteIdent(QString::fromLatin1(column))), {id});
    }
    int invoices() { return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(); }
    int questions() const
    {
        int n = 0;
        for (const auto &m : messages.shown())
            n += m.kind == ui::Messages::Kind::Question ? 1 : 0;
        return n;
    }
    ui::Messages::Kind lastKind() const
    {
        return messages.shown().isEmpty() ? ui::Messages::Kind::Information : messages.shown().last().kind;
    }
    static qint64 shownId(const FrmSefareshEsayBig &f) { return f.shownInvoice() ? f.shownInvoice()->record.header.id : 0; }

    formtest::LayoutRecorder printed;
};

TEST_F(DiningHallFormTest, OpensFromTheRegistryWithOneItemGridAndTheCustomerBoxes)
{
    registerScreens();
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"FrmSefareshEsayBigSalon"), session, nullptr, {}));
    auto *f = qobject_cast<FrmSefareshEsayBigSalon *>(w.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), lit(u"فرم سفارشگيري سالن"));
    EXPECT_EQ(f->objectName(), lit(u"FrmSefareshEsayBigSalon"));
    EXPECT_EQ(child<QTabWidget>(f, "SSTab1")->count(), 2);
    EXPECT_FALSE(child<QComboBox>(f, "cmbDaste1")->isHidden());
    EXPECT_TRUE(child<QComboBox>(f, "cmbDaste2")->isHidden());
    EXPECT_TRUE(child<QTableWidget>(f, "GridDaste3")->isHidden());
    EXPECT_TRUE(child<QComboBox>(f, "cmbSabtNumMiz")->isHidden());
    EXPECT_TRUE(child<QComboBox>(f, "TedadNafarServise")->isHidden());
    // The customer boxes are on the screen and open once an order is.
    EXPECT_FALSE(child<QComboBox>(f, "cmbSabtCode")->isHidden());
    EXPECT_FALSE(child<QComboBox>(f, "cmbSabtCode")->isEnabled());
    EXPECT_FALSE(child(f, "txtMobile")->isEnabled());
    f->newOrder();
    EXPECT_TRUE(child<QComboBox>(f, "cmbSabtCode")->isEnabled());
    EXPECT_TRUE(child(f, "txtMobile")->isEnabled());
    // Six work-group buttons, the user's groups in name order.
    EXPECT_EQ(child<QPushButton>(f, "cmdGroup1")->text(), lit(u"حياط"));
    EXPECT_EQ(child<QPushButton>(f, "cmdGroup2")->text(), lit(u"سالن"));
    EXPECT_EQ(child<QPushButton>(f, "cmdGroup6")->text(), QString());
    EXPECT_NE(child<QPushButton>(f, "cmdViewFactor"), nullptr);

    // A user without order settings gets no window.
    mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSet"));
    EXPECT_EQ(ui::ScreenRegistry::instance().create(lit(u"FrmSefareshEsayBigSalon"), session, nullptr, {}), nullptr);
}

// The work group pressed is where the order is served; mobile and second
// name are stored, a table never is.
TEST_F(DiningHallFormTest, AWorkGroupButtonSavesTheOrderServedThere)
{
    customer(7, lit(u"رضايي"), lit(u"09120000007"));
    auto f = hall();
    enter(*f, {1, 2}, lit(u"7"));
    EXPECT_EQ(child(f.get(), "txtMobile")->text(), lit(u"09120000007"));
    child(f.get(), "txtNameTwo")->setText(lit(u"O'Neil"));
    f->pressWorkGroup(2);
    const qint64 id = shownId(*f);
    ASSERT_GT(id, 0);
    EXPECT_FALSE(f->isEntering());
    EXPECT_EQ(stored("MahalServ", id).toString(), lit(u"سالن"));
    EXPECT_EQ(stored("txtMobile", id).toString(), lit(u"09120000007"));
    EXPECT_EQ(stored("txtNameTwo", id).toString(), lit(u"O'Neil"));
    EXPECT_EQ(stored("NumberMiz", id).toString(), QString());
    EXPECT_EQ(stored("TedadNafarServise", id).toDouble(), 0);
    EXPECT_EQ(stored("CurSefaresh", id).toDouble(), 430000);
    EXPECT_EQ(stored("NumberSefaresh", id).toLongLong(), 100);

    // Edited and sent to the other group: the group moves with it.
    f->editInvoice();
    ASSERT_TRUE(f->controller().isEdit());
    f->pressWorkGroup(1);
    EXPECT_EQ(stored("MahalServ", id).toString(), lit(u"حياط"));
    EXPECT_EQ(invoices(), 1);
}

// An order needs a subscription code; the box is refused empty.
TEST_F(DiningHallFormTest, AnOrderWithoutSubscriptionCodeIsNotSaved)
{
    auto f = hall();
    enter(*f, {1}, QString());
    f->saveOrder();
    EXPECT_EQ(messages.lastText(), texts::kSubscriptionCodeFirst);
    EXPECT_EQ(invoices(), 0);
    EXPECT_TRUE(f->controller().isNew());
    typeCode(f.get(), lit(u"1"));
    f->saveOrder();
    EXPECT_EQ(invoices(), 1);
}

// The customer's open entries fill the order at lookup and become paid only
// by the save that carries them; an undone order leaves them open.
TEST_F(DiningHallFormTest, OpenEntriesArePaidByTheSaveNotByTheLookup)
{
    customer(40, lit(u"احمدي"));
    entry(40, 1, 20000);
    entry(40, 2, 5000);
    auto f = hall();
    enter(*f, {1}, lit(u"40"));
    EXPECT_EQ(child(f.get(), "CurSayer")->text(), lit(u"20,000"));
    EXPECT_EQ(child(f.get(), "txtSabtTakhfif")->text(), lit(u"5,000"));
    EXPECT_EQ(openEntries(40), 2);
    messages.answerNext(true);
    f->undo();
    EXPECT_EQ(openEntries(40), 2);

    enter(*f, {1}, lit(u"40"));
    f->saveOrder();
    const qint64 id = shownId(*f);
    ASSERT_GT(id, 0);
    EXPECT_EQ(openEntries(40), 0);
    EXPECT_EQ(stored("CurSayer", id).toDouble(), 20000);
    EXPECT_EQ(stored("CurTakhfif", id).toDouble(), 5000);
}

// A save that fails part-way leaves nothing and is never run again by
// itself; the user's next save stores the order once.
TEST_F(DiningHallFormTest, AFailedSaveLeavesNothingAndTheNextStoresOnce)
{
    auto f = hall();
    enter(*f, {1, 2});
    mainDb().exec(lit(u"ALTER TABLE Res_tblSefareshSub RENAME TO Res_tblSefareshSubAway"));
    key(f.get(), Qt::Key_F4);
    EXPECT_EQ(lastKind(), ui::Messages::Kind::Error);
    EXPECT_EQ(invoices(), 0);
    EXPECT_TRUE(f->controller().isNew());

    mainDb().exec(lit(u"ALTER TABLE Res_tblSefareshSubAway RENAME TO Res_tblSefareshSub"));
    key(f.get(), Qt::Key_F4);
    EXPECT_EQ(invoices(), 1);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub")).toInt(), 2);
}

// The settle mark: F10 marks the open order, New starts unmarked whatever
// was marked before, and a user who may not settle is refused.
TEST_F(DiningHallFormTest, SettleMarkAppliesToTheOrderItWasSetFor)
{
    auto f = hall();
    auto *settle = child<QPushButton>(f.get(), "cmdTasviyeh");
    enter(*f, {1});
    key(f.get(), Qt::Key_F10);
    EXPECT_EQ(settle->text(), texts::kCapNoSettle);
    f->newOrder(); // the marked order is dropped
    EXPECT_EQ(settle->text(), texts::kCapSettle);
    f->addItemToOrder(1);
    typeCode(f.get(), lit(u"1"));
    f->saveOrder();
    const qint64 unmarked = shownId(*f);
    EXPECT_EQ(stored("ChkTasvieh", unmarked).toInt(), 0);
    EXPECT_EQ(stored("CurDaryafti", unmarked).toDouble(), 0);
    EXPECT_EQ(stored("CurBaghi", unmarked).toDouble(), 250000);

    enter(*f, {2});
    key(f.get(), Qt::Key_F10);
    f->saveOrder();
    const qint64 marked = shownId(*f);
    EXPECT_EQ(stored("ChkTasvieh", marked).toInt(), 1);
    EXPECT_EQ(stored("CurDaryafti", marked).toDouble(), 180000);
    EXPECT_EQ(stored("CurBaghi", marked).toDouble(), 0);
}

// Writes under a right refuse a user at view level 3, each with its message.
// Edit and delete are refused at the view level, the settle mark at 2; the
// view level may toggle the settle mark.
TEST_F(DiningHallFormTest, EverySavingCommandIsRefusedBelowItsLevel)
{
    auto f = hall();
    enter(*f, {1});
    f->saveOrder();
    const qint64 id = shownId(*f);
    ASSERT_GT(id, 0);

    struct Case {
        const char *what;
        int feature, level;
        std::function<void()> run;
        QString message;
    };
    const Case cases[] = {
        {"settle mark", kSettlementFeature, 2, [&] { f->toggleSettleOnSave(); }, texts::kNoSettleRight},
        {"edit", kOrderFeature, 3, [&] { f->editInvoice(); }, texts::kNoEditRight},
        {"delete", kOrderFeature, 3, [&] { f->deleteInvoice(); }, texts::kNoDeleteRight},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        session.access = AccessLevels::all(AccessLevels::kFull);
        session.access.setLevel(c.feature, c.level);
        f->loadInvoice(id);
        messages.clear();
        c.run();
        EXPECT_EQ(messages.lastText(), c.message);
        EXPECT_FALSE(f->controller().isEdit());
        EXPECT_EQ(child<QPushButton>(f.get(), "cmdTasviyeh")->text(), texts::kCapSettle);
    }
    EXPECT_EQ(invoices(), 1);
    EXPECT_EQ(stored("ChkTasvieh", id).toInt(), 0);
    session.access = AccessLevels::all(AccessLevels::kFull);
    session.access.setLevel(kSettlementFeature, 3);
    messages.clear();
    f->toggleSettleOnSave();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(child<QPushButton>(f.get(), "cmdTasviyeh")->text(), texts::kCapNoSettle);
}

// Pressing the tax caption drops this order's tax; it never charges tax to a
// user whose settings charge none.
TEST_F(DiningHallFormTest, TheTaxCaptionNeverTurnsTaxOn)
{
    mainDb().exec(lit(u"UPDATE Res_tblSefareshSet SET chkMaliyat = 0, txtDarsadMaliyat = 9"));
    auto f = hall();
    enter(*f, {1});
    click(child<QLabel>(f.get(), "lblDescMaliyat"));
    f->addItemToOrder(2);
    EXPECT_EQ(child<QLabel>(f.get(), "lblMaliyat")->text(), QString());
    f->saveOrder();
    const qint64 id = shownId(*f);
    EXPECT_EQ(stored("3Maliyat", id).toDouble(), 0);
    EXPECT_EQ(stored("CurTotal", id).toDouble(), 430000);
}

// The change is shown against any payable, 0 included, without an error.
TEST_F(DiningHallFormTest, ChangeIsShownAgainstThePayableEvenWhenItIsZero)
{
    auto f = hall();
    f->newOrder();
    auto *received = child(f.get(), "txtDaryafti");
    auto *change = child<QLabel>(f.get(), "lblBazPardakht");
    struct Case {
        std::initializer_list<int> dishes;
        const char *received;
        const char *change;
    } cases[] = {
        {{}, "50000", "50,000"},
        {{1}, "300000", "50,000"},
        {{1}, "200000", "-50,000"},
        {{1}, "250000", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.received);
        f->newOrder();
        for (int d : c.dishes)
            f->addItemToOrder(d);
        click(child<QLabel>(f.get(), "lblBaghi"));
        ASSERT_FALSE(child<QFrame>(f.get(), "FraDaryaft")->isHidden());
        received->setText(QString::fromUtf8(c.received));
        key(received, Qt::Key_Return);
        EXPECT_EQ(change->text(), QString::fromUtf8(c.change));
        EXPECT_NE(lastKind(), ui::Messages::Kind::Error);
        click(child<QLabel>(f.get(), "lblBaghi")); // closes the panel
    }
}

// Edit and delete act on the invoice as shown: one another workstation
// settled or deleted since is refused, and the window shows what is stored.
TEST_F(DiningHallFormTest, EditAndDeleteReadTheStoredInvoiceAfresh)
{
    auto f = hall();
    enter(*f, {1});
    f->saveOrder();
    const qint64 id = shownId(*f);
    const db::Database other = openAnother(db::Role::Main);

    other.exec(lit(u"UPDATE Res_tblSefaresh SET ChkTasvieh = 1, CurDaryafti = CurTotal, CurBaghi = 0 WHERE IdSefaresh = ?"), {id});
    f->editInvoice();
    EXPECT_EQ(messages.lastText(), texts::kSettledNoEdit);
    EXPECT_FALSE(f->controller().isEdit());

    other.exec(lit(u"DELETE FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id});
    other.exec(lit(u"DELETE FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
    messages.clear();
    messages.answerNext(true);
    f->deleteInvoice();
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(messages.lastText(), texts::kInvoiceNotFound);
    EXPECT_EQ(shownId(*f), 0);
}

// Saved, edited, settled on save and deleted, as a cashier would.
TEST_F(DiningHallFormTest, AHallOrderIsSavedEditedSettledAndDeleted)
{
    auto f = hall();
    enter(*f, {1});
    key(f.get(), Qt::Key_F4);
    const qint64 id = shownId(*f);
    ASSERT_GT(id, 0);
    EXPECT_EQ(printed.layouts.size(), 0); // the route's layout is unknown: nothing printed, the save stands

    key(f.get(), Qt::Key_F3);
    ASSERT_TRUE(f->controller().isEdit());
    f->addItemToOrder(2);
    key(f.get(), Qt::Key_F10);
    key(f.get(), Qt::Key_F4);
    EXPECT_EQ(invoices(), 1);
    EXPECT_EQ(stored("CurTotal", id).toDouble(), 430000);
    EXPECT_EQ(stored("ChkTasvieh", id).toInt(), 1);
    EXPECT_EQ(stored("NumberSefaresh", id).toLongLong(), 100);

    // A settled invoice is not deleted by mistake: the question is asked.
    messages.answerNext(true);
    key(f.get(), Qt::Key_F8);
    EXPECT_EQ(invoices(), 0);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub")).toInt(), 0);
}

// Each line stores the price tier of its own dish, whichever dish was touched
// last: under the staff-guest prices a banquet-hall dish sold to a named
// customer is a staff sale (1), every other line a free sale (3). An edit
// decides them again the same way.
TEST_F(DiningHallFormTest, EachLineStoresThePriceTierOfItsOwnDish)
{
    addDish(3, lit(u"پلو مجلسي"), 300000, {{lit(u"ResTalar"), 2}, {lit(u"txtGhazaMablagh3"), 200000}});
    customer(7, lit(u"رضايي"));
    struct Case {
        const char *what;
        bool staffGuestPrices;
        const char *code;
        int banquetTier;
    } cases[] = {{"staff-guest prices off", false, "7", 3},
                 {"named customer", true, "7", 1},
                 {"default customer", true, "1", 3}};
    const auto tiers = [&](qint64 id) {
        QVector<int> out;
        for (const QSqlRecord &r : mainDb().rows(lit(u"SELECT ValNoeCur FROM Res_tblSefareshSub WHERE R_Sefaresh = ? ORDER BY RadifSefaresh"), {id}))
            out << r.value(0).toInt();
        return out;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        session.settings.set(lit(u"chk21"), c.staffGuestPrices ? 1 : 0);
        auto f = hall();
        enter(*f, {3, 1}, QString::fromUtf8(c.code)); // the restaurant dish last
        key(f.get(), Qt::Key_F4);
        const qint64 id = shownId(*f);
        ASSERT_GT(id, 0);
        EXPECT_EQ(tiers(id), (QVector<int>{c.banquetTier, 3}));

        key(f.get(), Qt::Key_F3);
        ASSERT_TRUE(f->controller().isEdit());
        f->addItemToOrder(2);
        key(f.get(), Qt::Key_F4);
        EXPECT_EQ(tiers(id), (QVector<int>{c.banquetTier, 3, 3}));
    }
}

// With credit control on, a second order of the day is asked about once per
// entry, for any customer.
TEST_F(DiningHallFormTest, ASecondPurchaseThatDayIsAskedOnce)
{
    session.settings.set(lit(u"chk16"), 1);
    customer(50, lit(u"مشتري"));
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), 50}, {lit(u"DateSefaresh"), session.workingDate}});
    auto f = hall();
    f->newOrder();
    messages.answerNext(true);
    typeCode(f.get(), lit(u"50"));
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(messages.shown().first().text, texts::kAskSecondPurchase);
    typeCode(f.get(), lit(u"50"));
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtName")->currentText(), lit(u"مشتري"));
}

// A code typed and saved with F4 without Enter: the question comes first,
// alone, and its answer travels into the save; no refuses and saves nothing.
TEST_F(DiningHallFormTest, ASecondPurchaseTypedWithoutEnterIsAskedBeforeTheSave)
{
    session.settings.set(lit(u"chk16"), 1);
    customer(50, lit(u"مشتري"));
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), 50}, {lit(u"DateSefaresh"), session.workingDate}});
    const auto stored = [&] { return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE CodeMoshtari = 50")).toInt(); };
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        auto f = hall();
        f->newOrder();
        ASSERT_TRUE(f->addItemToOrder(1));
        child<QComboBox>(f.get(), "cmbSabtCode")->setEditText(lit(u"50")); // no Enter
        messages.clear();
        messages.answerNext(yes);
        key(f.get(), Qt::Key_F4);
        ASSERT_FALSE(messages.shown().isEmpty());
        EXPECT_EQ(messages.shown().first().text, texts::kAskSecondPurchase);
        EXPECT_EQ(questions(), 1);
        EXPECT_FALSE(messages.contains(texts::kBoughtToday));
        EXPECT_EQ(stored(), yes ? 2 : 1) << messages.texts().join(lit(u" | ")).toStdString();
    }
}

// The credit left is judged at save: what another workstation sold to the
// customer after the lookup refuses the save as the credit changed since,
// and the form shows his credit as stored now; the next save is judged by
// it, and short of it the order is saved owed.
TEST_F(DiningHallFormTest, CreditReadAtSaveDecidesWhetherTheOrderIsPaid)
{
    session.settings.set(lit(u"chk16"), 1);
    customer(60, lit(u"اعتباري"), QString(), true);
    struct Case {
        const char *what;
        double deposits;
        double spentElsewhere; // after the lookup, by another workstation
        bool settled;
        const char *creditShown;
    } cases[] = {
        {"covered", 400000, 0, true, "400,000"},
        {"exactly", 400000, 150000, true, "250,000"},
        {"one rial short", 400000, 150001, false, "-1"},
        {"spent elsewhere", 300000, 300000, false, "-250,000"},
    };
    const db::Database other = openAnother(db::Role::Main);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        mainDb().exec(lit(u"DELETE FROM Res_tblEtebar"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 60}, {lit(u"CurVariz"), c.deposits}, {lit(u"SaleMali"), 1403}});
        auto f = hall();
        child<QCheckBox>(f.get(), "chkNoPrint")->setChecked(true);
        enter(*f, {1}, lit(u"60"));
        other.insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), 60}, {lit(u"SaleMali"), 1403}, {lit(u"DateSefaresh"), lit(u"1402/12/01")},
                                            {lit(u"CurDaryafti"), c.spentElsewhere}});
        messages.clear();
        f->saveOrder();
        if (c.spentElsewhere > 0) {
            EXPECT_EQ(messages.lastText(), texts::kCreditChanged);
            EXPECT_EQ(shownId(*f), 0);
            EXPECT_EQ(child<QLabel>(f.get(), "lblEtebar")->text(), formatGroupedZero(c.deposits - c.spentElsewhere));
            messages.clear();
            f->saveOrder();
        }
        const qint64 id = shownId(*f);
        ASSERT_GT(id, 0);
        EXPECT_TRUE(messages.shown().empty()) << messages.lastText().toStdString(); // saved owed without a question
        EXPECT_EQ(stored("ChkTasvieh", id).toInt(), c.settled ? 1 : 0);
        EXPECT_EQ(stored("CurDaryafti", id).toDouble(), c.settled ? 250000 : 0);
        EXPECT_EQ(child<QLabel>(f.get(), "lblEtebar")->text(), QString::fromUtf8(c.creditShown));
    }
}

// Editing an order paid from credit does not count its own share twice.
TEST_F(DiningHallFormTest, AnEditedCreditOrderKeepsItsOwnShare)
{
    session.settings.set(lit(u"chk16"), 1);
    customer(60, lit(u"اعتباري"), QString(), true);
    mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 60}, {lit(u"CurVariz"), 250000}, {lit(u"SaleMali"), 1403}});
    auto f = hall();
    enter(*f, {1}, lit(u"60"));
    f->saveOrder();
    const qint64 id = shownId(*f);
    ASSERT_EQ(stored("ChkTasvieh", id).toInt(), 1);
    // Settled orders are not edited: reopen it as owed, as the invoice manager would.
    mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET ChkTasvieh = 0 WHERE IdSefaresh = ?"), {id});
    f->loadInvoice(id);
    f->editInvoice();
    ASSERT_TRUE(f->controller().isEdit());
    child(f.get(), "txtNameTwo")->setText(lit(u"ويرايش"));
    f->saveOrder();
    EXPECT_EQ(stored("ChkTasvieh", id).toInt(), 1);
    EXPECT_EQ(stored("CurDaryafti", id).toDouble(), 250000);
}

// The confirmation SMS after a new save: the exact text, saved lines only,
// nothing after an edit, and a queue that fails leaves the order saved.
TEST_F(DiningHallFormTest, ANewOrderIsConfirmedBySms)
{
    open({db::Role::Sms});
    mainDb().exec(lit(u"DELETE FROM tbl_SetSMS"));
    mainDb().insert(lit(u"tbl_SetSMS"), {{lit(u"chkOnSMS"), 1}, {lit(u"chkSendService"), 1}, {lit(u"chkCur"), 1}});
    auto f = hall();
    child<QCheckBox>(f.get(), "chkNoPrint")->setChecked(true);
    enter(*f, {1, 1, 2});
    child(f.get(), "txtMobile")->setText(lit(u"09121111111"));
    f->saveOrder();
    const auto rows = database(db::Role::Sms).rows(lit(u"SELECT NumberSMS, DescSMS, SoftWareName, UserForSMS, DateSend FROM tbl_SMS_One"));
    ASSERT_EQ(rows.size(), 1);
    const QChar cr(13);
    EXPECT_EQ(rows[0].value(0).toString(), lit(u"09121111111"));
    EXPECT_EQ(rows[0].value(1).toString(), lit(u"رستوران نمونه") + cr + lit(u"مشترک گرامي فاکتور شما به شماره 100 به شرح زير در رستوران نمونه ثبت گرديد") +
                                               cr + lit(u"كباب تعداد: 2") + cr + lit(u"جوجه تعداد: 1") + cr + lit(u" مبلغ فاکتور شما: ") +
                                               lit(u"680,000")); // as the box shows it
    EXPECT_EQ(rows[0].value(2).toString(), lit(u"رستوران سفارش"));
    EXPECT_EQ(rows[0].value(3).toString(), session.userName);
    EXPECT_EQ(rows[0].value(4).toString(), session.workingDate);

    f->editInvoice();
    f->addItemToOrder(2);
    f->saveOrder();
    enter(*f, {1}); // no mobile
    f->saveOrder();
    EXPECT_EQ(database(db::Role::Sms).scalar(lit(u"SELECT COUNT(*) FROM tbl_SMS_One")).toInt(), 1);

    database(db::Role::Sms).exec(lit(u"DROP TABLE tbl_SMS_One"));
    enter(*f, {2});
    child(f.get(), "txtMobile")->setText(lit(u"09122222222"));
    f->saveOrder();
    EXPECT_EQ(lastKind(), ui::Messages::Kind::Error);
    EXPECT_EQ(invoices(), 3);
    EXPECT_FALSE(f->isEntering());
}

TEST(DiningSmsTest, TextListsEveryStoredLineAndTheAmountBySetting)
{
    const QVector<OrderLine> lines{{1, QString::fromUtf8("كباب"), 2}, {}, {2, QString::fromUtf8("دوغ"), 1}};
    const QString head = QString::fromUtf8("ر") + QChar(13) + QString::fromUtf8("مشترک گرامي فاکتور شما به شماره 7 به شرح زير در ر ثبت گرديد");
    EXPECT_EQ(DiningSms::text(QString::fromUtf8("ر"), 7, lines, QString(), false),
              head + QChar(13) + QString::fromUtf8("كباب تعداد: 2") + QChar(13) + QString::fromUtf8("دوغ تعداد: 1"));
    EXPECT_TRUE(DiningSms::text(QString::fromUtf8("ر"), 7, {}, QStringLiteral("1,000"), true)
                    .endsWith(QChar(13) + QString::fromUtf8(" مبلغ فاکتور شما: 1,000")));
    TakeawaySmsSwitches on;
    on.enabled = on.orderList = true;
    EXPECT_TRUE(DiningSms(on, {}).wanted(QStringLiteral("0912")));
    EXPECT_FALSE(DiningSms(on, {}).wanted(QString()));
    on.orderList = false;
    EXPECT_FALSE(DiningSms(on, {}).wanted(QStringLiteral("0912")));
}

// An outdated scratch database is reported and the screen closes; the file
// stays and the program runs on.
TEST_F(DiningHallFormTest, AnOutdatedScratchDatabaseIsNeverDeleted)
{
    database(db::Role::Scratch).exec(lit(u"DROP TABLE SetSefareshEsay"));
    database(db::Role::Scratch).exec(lit(u"CREATE TABLE SetSefareshEsay (CodeUser INTEGER)"));
    auto f = hall();
    EXPECT_FALSE(f->isReady());
    EXPECT_EQ(messages.lastText(), texts::kScratchOutdated);
    EXPECT_TRUE(session.connections.has(db::Role::Scratch));
    EXPECT_TRUE(database(db::Role::Scratch).tableExists(lit(u"SetSefareshEsay")));
}

// The card reader is armed by the card switches: a swipe fills the customer.
TEST_F(DiningHallFormTest, TheCardReaderIsArmed)
{
    fixture::PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    const QString before = serial::deviceForPort(1);
    serial::setDeviceForPort(1, pty.slave);
    session.settings.set(lit(u"chk15"), 1);
    customer(41, lit(u"كارتي"), lit(u"0912"));
    mainDb().insert(lit(u"ComMaqdar"), {{lit(u"CodeMaqdar"), 41}, {lit(u"NameMeqdar"), lit(u"CARD41")}});
    auto f = hall();
    auto *reader = f->findChild<CardReaderPort *>();
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->isPolling());
    // Shown before New: taken by the order that New opens.
    pty.send("\x02" "CARD41\x03");
    reader->poll();
    f->newOrder();
    reader->poll();
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtCode")->currentText(), lit(u"41"));
    EXPECT_EQ(child(f.get(), "txtMobile")->text(), lit(u"0912"));
    EXPECT_EQ(f->windowTitle(), lit(u"فرم سفارشگيري سالن")); // the hall's own, whoever the customer

    // A card whose code names no customer leaves nothing of the one before.
    mainDb().insert(lit(u"ComMaqdar"), {{lit(u"CodeMaqdar"), 77}, {lit(u"NameMeqdar"), lit(u"CARD77")}});
    pty.send("\x02" "CARD77\x03");
    reader->poll();
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtCode")->currentText(), QString());
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtName")->currentText(), QString());
    EXPECT_EQ(child(f.get(), "txtMobile")->text(), QString()); // nor his mobile
    EXPECT_EQ(f->windowTitle(), lit(u"فرم سفارشگيري سالن"));
    // A card no one holds at all: the same.
    pty.send("\x02" "CARD41\x03");
    reader->poll();
    ASSERT_EQ(child(f.get(), "txtMobile")->text(), lit(u"0912"));
    pty.send("\x02" "NOPE\x03");
    reader->poll();
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtName")->currentText(), QString());
    EXPECT_EQ(child(f.get(), "txtMobile")->text(), QString());
    serial::setDeviceForPort(1, before);
}

} // namespace

namespace {

// A new order with dishes is not dropped by closing the screen without the
// question; one with nothing typed yet closes without it.
TEST_F(DiningHallFormTest, ClosingAnOrderBeingEnteredAsksFirst)
{
    auto f = hall();
    f->show();
    f->newOrder();
    const int before = questions();
    EXPECT_TRUE(f->close());
    EXPECT_EQ(questions(), before);

    f->show();
    enter(*f, {1});
    messages.answerNext(false);
    EXPECT_FALSE(f->close());
    EXPECT_EQ(messages.lastText(), texts::kAskUndoNew);
    EXPECT_TRUE(f->controller().isNew());
    messages.answerNext(true);
    EXPECT_TRUE(f->close());
}

// One question per save, whichever way the code came in, and its answer is
// the one the save goes by. An unknown code or a "no" leaves nothing of the
// customer before: neither his name nor his mobile.
TEST_F(DiningHallFormTest, TheSecondPurchaseQuestionComesOncePerSaveAndANoLeavesNoCustomerBehind)
{
    session.settings.set(lit(u"chk16"), 1);
    customer(50, lit(u"مشتري"), lit(u"09121111111"));
    customer(51, lit(u"ديگري"), lit(u"09122222222"));
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), 50}, {lit(u"DateSefaresh"), session.workingDate}});
    auto f = hall();
    f->newOrder();
    ASSERT_TRUE(f->addItemToOrder(1));
    messages.answerNext(true);
    typeCode(f.get(), lit(u"50"));
    key(f.get(), Qt::Key_F4);
    EXPECT_EQ(questions(), 1) << messages.texts().join(lit(u" | ")).toStdString();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE CodeMoshtari = 50")).toInt(), 2);

    const auto name = [&] { return child<QComboBox>(f.get(), "cmbSabtName")->currentText(); };
    const auto mobile = [&] { return child(f.get(), "txtMobile")->text(); };
    struct Case {
        const char *name;
        const char *code;
        bool asked;
    };
    for (const Case &c : {Case{"unknown code", "99", false}, Case{"second purchase declined", "50", true}}) {
        SCOPED_TRACE(c.name);
        f->newOrder();
        ASSERT_TRUE(f->addItemToOrder(1));
        typeCode(f.get(), lit(u"51"));
        ASSERT_EQ(mobile(), lit(u"09122222222"));
        messages.clear();
        if (c.asked)
            messages.answerNext(false);
        typeCode(f.get(), QString::fromUtf8(c.code));
        EXPECT_EQ(questions(), c.asked ? 1 : 0);
        EXPECT_EQ(name(), QString());
        EXPECT_EQ(mobile(), QString());
        EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtCode")->currentText(), QString());
        messages.answerNext(true);
        f->undo();
    }
}

} // namespace
