#include "common/core/Reader.h"
#include "common/db/DbTexts.h"
#include "app/settings/PrintRoutes.h"
#include "common/core/AppError.h"
#include "common/core/AppSettings.h"
#include "orders/core/OrderNumbers.h"
#include "common/text/Literal.h"
#include "common/testing/TimedKeys.h"
#include "common/ui/Messages.h"
#include "common/ui/ProgramInput.h"
#include "orders/core/StockRemaining.h"
#include "orders/core/OrderTexts.h"
#include "orders/tablet/FrmTablet600New.h"
#include "orders/tablet/TabletOrders.h"
#include "orders/tablet/TabletTexts.h"
#include "orders/tests/FormInput.h"
#include "orders/tests/OrderFormFixture.h"
#include "orders/tests/LayoutRecorder.h"

#include <QApplication>
#include <QFocusEvent>
#include <QComboBox>
#include <QKeyEvent>
#include "app/settings/SettingsTexts.h"
#include "common/print/Printers.h"

#include <QLabel>
#include <QLineEdit>
#include "common/testing/Typing.h"
#include <QTest>
#include <QPushButton>
#include <QTableWidget>

#include <functional>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::tablet;
namespace tt = tarvelo::orders::tablet::texts;

namespace {

// User 5 at cash box 2 in 1403, invoices numbered from 100, two dishes, a
// customer 12 and a roll route of the work group "سالن".
class TabletTest : public formtest::OrderFormFixture {
protected:
    void SetUp() override
    {
        openAsOrderTaker(lit(u"سفارش گير"));
        addDish(1, lit(u"كباب"), 250000, {{lit(u"OlaviyatGhaza"), 1}});
        addDish(2, lit(u"دوغ"), 30000, {{lit(u"OlaviyatGhaza"), 2}});
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 12}, {lit(u"LastName"), lit(u"رضايي")}});
        mainDb().insert(lit(u"Res_GroupWork"), {{lit(u"GroupName"), lit(u"سالن")}});
        app::settings::PrintRoute r;
        r.layoutName = lit(u"رولي - حرارتي 7.5 سانتي");
        r.printerName = lit(u"صندوق");
        r.workGroup = lit(u"سالن");
        r.userCode = 5;
        app::settings::PrintRoutes::insert(mainDb(), r);
    }

    MenuItemRow dish(int code, double price) const
    {
        MenuItemRow m;
        m.code = code;
        m.name = code == 1 ? lit(u"كباب") : lit(u"دوغ");
        m.salePrice = price;
        return m;
    }

    // A complete new order of `quantity` kebabs for customer 12.
    TabletSave order(double quantity = 2) const
    {
        TabletSave s;
        s.workGroup = lit(u"سالن");
        s.record.header.date = session.workingDate;
        s.record.header.subscriptionCode = lit(u"12");
        s.record.header.mealTime = lit(u"نهار");
        OrderLine l{1, lit(u"كباب"), quantity, 250000, quantity * 250000, {}, 1};
        s.record.lines = {l};
        s.record.amounts.linesTotal = s.record.amounts.payable = l.amount;
        return s;
    }

    int count(const QString &sql, const QVariantList &params = {}) const { return mainDb().scalar(sql, params).toInt(); }
    int headers() const { return count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")); }
    int logEntries() const { return database(db::Role::Log).scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(); }
};

// ---------------------------------------------------------------- service

TEST_F(TabletTest, SaveRefusesAnIncompleteOrderInTheScreensOrderAndStoresNothing)
{
    struct Case {
        const char *what;
        std::function<void(TabletSave &)> change;
        QString message;
    };
    const auto requireMealTime = [this] { mainDb().exec(lit(u"UPDATE Res_tblSefareshSet SET SetZamnSefaresh = 1")); };
    const QVector<Case> cases = {
        {"meal time required and empty, before the empty code",
         [&](TabletSave &s) { requireMealTime(); s.record.header.mealTime.clear(); s.record.header.subscriptionCode.clear(); },
         tt::kMealTimeFirst},
        {"no customer", [](TabletSave &s) { s.record.header.subscriptionCode.clear(); }, tt::kCustomerRequired},
        {"no work group", [](TabletSave &s) { s.workGroup.clear(); }, tt::kWorkGroupRequired},
        {"no meal time, not required", [](TabletSave &s) { s.record.header.mealTime.clear(); }, tt::kMealTimeRequired},
        {"only the empty line", [](TabletSave &s) { s.record.lines = {OrderLine{}}; }, tt::kNoLines},
        {"another fiscal year", [](TabletSave &s) { s.record.header.date = lit(u"1402/12/29"); }, tt::kWrongYear},
        {"no settings row", [this](TabletSave &) { mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSet")); }, tt::kNoSettings},
        {"unknown cash box", [this](TabletSave &) { session.cashBox = lit(u"ديگر"); }, lit(u"صندوق تعيين شده معتبر نمي باشد")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        mainDb().exec(lit(u"UPDATE Res_tblSefareshSet SET SetZamnSefaresh = 0"));
        if (mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSet")).toInt() == 0)
            mainDb().insert(lit(u"Res_tblSefareshSet"), {{lit(u"R_Code"), 5}, {lit(u"SetStartNum"), 100}});
        session.cashBox = lit(u"صندوق اصلي");
        TabletSave s = order();
        c.change(s);
        try {
            TabletOrders(session).save(s);
            ADD_FAILURE() << "saved";
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), c.message);
        }
        EXPECT_EQ(headers(), 0);
    }
}

TEST_F(TabletTest, NewOrdersAreNumberedWithinTheirDayWhateverTheUsersPeriod)
{
    // The user's own period is yearly; the tablet numbers every day afresh.
    mainDb().exec(lit(u"UPDATE Res_tblSefareshSet SET SetDorehNum = ?, SetStartNum = 500"), {lit(u"ساليانه")});
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"NumberSefaresh"), 900}, {lit(u"DateSefaresh"), lit(u"1403/01/01")}, {lit(u"NumSandogh"), 7}});
    const TabletOrders orders(session);
    const auto onDay = [&](const char *day) {
        TabletSave s = order();
        s.record.header.date = QString::fromUtf8(day);
        return orders.save(s).result.number;
    };
    EXPECT_EQ(onDay("1403/01/02"), 500) << "the start number itself, not one past it";
    EXPECT_EQ(onDay("1403/01/02"), 501);
    EXPECT_EQ(onDay("1403/01/01"), 901) << "another cash box's order of that day counts";
}

TEST_F(TabletTest, ANewOrderStoresTheHeaderAsATemporaryUnpaidInvoiceWithItsLines)
{
    TabletSave s = order(2);
    s.record.header.subscriptionCode = lit(u"12");
    s.record.lines.prepend(OrderLine{});
    const TabletSaved saved = TabletOrders(session).save(s);
    const auto row = mainDb().row(lit(u"SELECT CodeMoshtari, CurSefaresh, CurTotal, CurBaghi, CurDaryafti, TypeSabt, NumSandogh, "
                                       u"SefareshGirandeh, ZamanSefaresh, SaleMali FROM Res_tblSefaresh WHERE IdSefaresh = ?"),
                                  {saved.result.id});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(0).toInt(), 12);
    EXPECT_EQ(row->value(1).toDouble(), 500000);
    EXPECT_EQ(row->value(2).toDouble(), 500000);
    EXPECT_EQ(row->value(3).toDouble(), 500000);
    EXPECT_EQ(row->value(4).toDouble(), 0);
    EXPECT_EQ(row->value(5).toString(), lit(u"موقت"));
    EXPECT_EQ(row->value(6).toInt(), 2);
    EXPECT_EQ(row->value(7).toString(), lit(u"سفارش گير"));
    EXPECT_EQ(row->value(8).toString(), lit(u"نهار"));
    EXPECT_EQ(row->value(9).toInt(), 1403);
    // The line keeps its grid row: the empty row above it leaves a gap.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT RadifSefaresh FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {saved.result.id}).toInt(), 2);
}

TEST_F(TabletTest, EditIsRefusedByTheInvoiceAsStoredNowAndByTheUsersLevel)
{
    const qint64 id = TabletOrders(session).save(order()).result.id;
    struct Case {
        const char *what;
        QString change; // applied to the stored row
        int level;
        qint64 invoice;
        QString message;
    };
    const QVector<Case> cases = {
        {"view level", {}, 3, id, lit(u"كاربر جاري حق ويرايش ركوردهاي ايجاد شده را ندارد")},
        {"nothing chosen", {}, 4, 0, lit(u"هيچ فاكتوري براي ويرايش انتخاب نشده است")},
        {"made final", lit(u"Ghatee = 1"), 5, id, lit(u"فاكتور انتخاب شده قطعي مي باشد؛ امكان ويرايش آن وجود ندارد")},
        {"settled", lit(u"ChkTasvieh = 1"), 5, id, lit(u"فاكتور انتخاب شده تسويه شده است؛ امكان ويرايش آن وجود ندارد")},
        {"with a courier", lit(u"txtNamePayek = 'پيك'"), 5, id,
         lit(u"فاكتور انتخاب شده قبلا به پيك اختصاص داده شده است، ابتدا آنرا از حساب پيك خارج نموده و سپس ويرايش نماييد")},
        {"staff meal", lit(u"CalcKarmandi = 1"), 5, id, lit(u"فاكتور انتخابي به صورت کارمندي محاسبه شده؛ امكان ويرايش آن وجود ندارد")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET Ghatee = 0, ChkTasvieh = 0, txtNamePayek = '', CalcKarmandi = 0"));
        if (!c.change.isEmpty())
            mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET ") + c.change);
        session.access.setLevel(kOrderFeature, c.level);
        const auto opened = TabletOrders(session).openForEdit(c.invoice);
        ASSERT_TRUE(std::holds_alternative<QString>(opened));
        EXPECT_EQ(std::get<QString>(opened), c.message);
    }
}

TEST_F(TabletTest, SavingAnEditUpdatesTheInvoiceWritesTheChangeLogAndRefusesViewLevel)
{
    const TabletOrders orders(session);
    const qint64 id = orders.save(order(2)).result.id;
    auto opened = orders.openForEdit(id);
    ASSERT_TRUE(std::holds_alternative<StoredOrder>(opened));
    const StoredOrder loaded = std::get<StoredOrder>(opened);
    TabletSave edit = order(3);
    edit.editing = &loaded;

    session.access.setLevel(kOrderFeature, 3);
    EXPECT_THROW(orders.save(edit), UserRefusal);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT TedadSefaresh FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}).toDouble(), 2);

    session.access.setLevel(kOrderFeature, 4);
    const TabletSaved saved = orders.save(edit);
    EXPECT_TRUE(saved.wasEdit);
    EXPECT_EQ(saved.result.id, id);
    EXPECT_EQ(headers(), 1);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT TedadSefaresh FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}).toDouble(), 3);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurTotal FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toDouble(), 750000);
    EXPECT_EQ(logEntries(), 1);
}

TEST_F(TabletTest, AnEditIsRefusedWhenAnotherWorkstationSettledTheInvoiceMeanwhile)
{
    const TabletOrders orders(session);
    const qint64 id = orders.save(order(2)).result.id;
    const StoredOrder loaded = std::get<StoredOrder>(orders.openForEdit(id));
    mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET ChkTasvieh = 1, CurDaryafti = CurTotal, CurBaghi = 0"));
    TabletSave edit = order(5);
    edit.editing = &loaded;
    EXPECT_THROW(orders.save(edit), UserRefusal);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT TedadSefaresh FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}).toDouble(), 2);
}

TEST_F(TabletTest, ACorrectionSaveFillsTheWorkstationsCorrectionBuffer)
{
    const TabletOrders orders(session);
    const qint64 id = orders.save(order(2)).result.id;
    const StoredOrder loaded = std::get<StoredOrder>(orders.openForEdit(id));
    TabletSave edit = order(2);
    edit.record.lines << OrderLine{2, lit(u"دوغ"), 1, 30000, 30000, {}, 1};
    edit.record.amounts.linesTotal = edit.record.amounts.payable = 2 * 250000 + 30000;
    edit.editing = &loaded;
    edit.correction = true;
    const TabletSaved saved = orders.save(edit);
    EXPECT_FALSE(saved.result.correction.isEmpty());
    const auto buffer = database(db::Role::Scratch).rows(lit(u"SELECT R_Sefaresh, R_CodeGhaza FROM Res_tblSefareshSub"));
    ASSERT_EQ(buffer.size(), 1);
    EXPECT_EQ(buffer[0].value(0).toLongLong(), id);
    EXPECT_EQ(buffer[0].value(1).toInt(), 2);
}

TEST_F(TabletTest, TheCustomerCheckRefusesUnknownCodesAndWithTheSwitchASecondOrderOfTheDay)
{
    const TabletOrders orders(session);
    EXPECT_EQ(orders.lookUpCustomer(lit(u"99"), session.workingDate).message, tt::kCodeNotFound);
    EXPECT_EQ(orders.lookUpCustomer(lit(u"12"), session.workingDate).customer->name, lit(u"رضايي"));
    orders.save(order());
    EXPECT_TRUE(orders.lookUpCustomer(lit(u"12"), session.workingDate).customer);
    session.settings.set(lit(u"chk16"), 1);
    const TabletCustomer again = orders.lookUpCustomer(lit(u"12"), session.workingDate);
    EXPECT_FALSE(again.customer);
    EXPECT_EQ(again.message, tt::kBoughtToday);
    EXPECT_TRUE(orders.lookUpCustomer(lit(u"12"), lit(u"1403/01/02")).customer);
}

TEST_F(TabletTest, PrintingWalksTheUsersRoutesOfTheWorkGroupOrSaysWhyNot)
{
    const TabletOrders orders(session);
    const qint64 id = orders.save(order()).result.id;
    formtest::LayoutRecorder out;
    InvoicePrint what;
    what.orderId = id;
    EXPECT_EQ(orders.print(what, out), tt::kPrintNoWorkGroup);
    what.workGroup = lit(u"بيرون");
    EXPECT_EQ(orders.print(what, out), tt::kPrintNoRoutes);
    what.workGroup = lit(u"سالن");
    EXPECT_EQ(orders.print(what, out), QString());
    EXPECT_EQ(out.calls, QStringList{lit(u"RptFactorHot @ صندوق")});
}

TEST_F(TabletTest, TheListsOfTheScreenComeFromTheUsersRoutesAndTheDefinitions)
{
    mainDb().insert(lit(u"Res_GroupWork"), {{lit(u"GroupName"), lit(u"بار")}});
    app::settings::PrintRoute r;
    r.workGroup = lit(u"حذف شده"); // no work group of that name
    r.userCode = 5;
    app::settings::PrintRoutes::insert(mainDb(), r);
    r.workGroup = lit(u"بار");
    r.userCode = 6; // another user's
    app::settings::PrintRoutes::insert(mainDb(), r);
    mainDb().insert(lit(u"tbl_Word"), {{lit(u"Word"), lit(u"بي نمک")}, {lit(u"UserCode"), 1}});
    mainDb().insert(lit(u"tbl_Word"), {{lit(u"Word"), lit(u"تند")}, {lit(u"UserCode"), 2}});
    const TabletOrders orders(session);
    EXPECT_EQ(orders.workGroups(), QStringList{lit(u"سالن")});
    EXPECT_EQ(orders.notePhrases(), QStringList{lit(u"بي نمک")});
    EXPECT_EQ(orders.categories(), QStringList{lit(u"غذا")});
}

// ---------------------------------------------------------------- screen

class TabletScreenTest : public TabletTest {
protected:
    std::unique_ptr<FrmTablet600New> screen()
    {
        auto f = std::make_unique<FrmTablet600New>(session);
        f->setPrintOutput(&out);
        return f;
    }
    template <typename T> static T *child(QWidget *f, const char *name) { return f->findChild<T *>(QString::fromLatin1(name)); }
    static QString text(QWidget *f, const char *name) { return child<QLabel>(f, name)->text(); }
    // New, customer 12, lunch, the work group, then a touch on each item row given.
    void enter(FrmTablet600New &f, const QVector<int> &itemRows)
    {
        f.newOrder();
        child<QLineEdit>(&f, "cmbSabtCode")->setText(lit(u"12"));
        f.pickMealTime(2);
        child<QComboBox>(&f, "cmbSetPrinterPaper")->setCurrentIndex(0);
        f.pressCategory(1);
        for (int r : itemRows)
            f.touchItem(r);
    }
    formtest::LayoutRecorder out;
    ui::ScriptedMessages messages;
};

TEST_F(TabletScreenTest, AUserWithoutOrderSettingsIsWarnedAndTheScreenIsNotReady)
{
    mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSet"));
    EXPECT_FALSE(screen()->isReady());
    EXPECT_EQ(messages.lastText(), tt::kNoSettings);
}

TEST_F(TabletScreenTest, SavedThenEditedTheInvoiceIsStoredTwiceOverAndPrintedEachTime)
{
    auto f = screen();
    ASSERT_TRUE(f->isReady());
    enter(*f, {1, 2, 1});
    EXPECT_EQ(f->draft().lines().size(), 2);
    EXPECT_EQ(f->draft().lines()[0].quantity, 2);
    auto *grid = child<QTableWidget>(f.get(), "GridMaster");
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), lit(u"تعداد"));
    EXPECT_EQ(grid->item(0, 1)->text(), lit(u"1"));
    EXPECT_EQ(grid->item(0, 3)->text(), lit(u"2"));
    EXPECT_EQ(grid->item(0, 5)->text(), lit(u"500,000"));
    f->save();
    ASSERT_EQ(headers(), 1);
    const qint64 id = f->currentInvoiceId();
    EXPECT_EQ(text(f.get(), "lblSabtNumSefaresh"), lit(u"100"));
    EXPECT_EQ(out.calls.size(), 1);
    EXPECT_EQ(f->mode(), FrmTablet600New::Mode::New);

    // The buttons, as the order taker presses them after the save.
    auto *editButton = child<QPushButton>(f.get(), "cmdEdit");
    ASSERT_TRUE(editButton->isEnabled());
    editButton->click();
    ASSERT_EQ(f->mode(), FrmTablet600New::Mode::Edit) << messages.lastText().toStdString();
    EXPECT_EQ(f->draft().lines().size(), 2);
    f->touchItem(2); // one more ayran
    child<QPushButton>(f.get(), "cmdSabt")->click();
    EXPECT_EQ(headers(), 1);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT TedadSefaresh FROM Res_tblSefareshSub WHERE R_Sefaresh = ? AND R_CodeGhaza = 2"), {id}).toDouble(), 2);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurTotal FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toDouble(), 560000);
    EXPECT_EQ(logEntries(), 1);
    EXPECT_EQ(out.calls.size(), 2);
}

TEST_F(TabletScreenTest, EditOpensTheInvoiceTheInvoiceManagerHandedBack)
{
    auto f = screen();
    enter(*f, {1});
    f->save();
    const qint64 first = f->currentInvoiceId();
    enter(*f, {2});
    f->save();
    f->undo();
    f->chooseInvoice(first);
    f->edit();
    ASSERT_EQ(f->mode(), FrmTablet600New::Mode::Edit);
    EXPECT_EQ(f->currentInvoiceId(), first);
    EXPECT_EQ(f->draft().lines()[0].code, 1);
}

// F2 runs New while its button is off: over an order with lines, or an
// invoice being edited, it asks as Undo does; No keeps the lines, Yes starts
// the new order with the header kept. Over an order without lines it asks nothing.
TEST_F(TabletScreenTest, F2OverLinesOrAnEditAsksFirst)
{
    auto f = screen();
    enter(*f, {});
    messages.clear();
    f->runKey(Qt::Key_F2);
    EXPECT_EQ(messages.questions(), 0);
    for (const bool edit : {false, true}) {
        SCOPED_TRACE(edit ? "edited" : "new");
        enter(*f, {1});
        if (edit) {
            f->save();
            f->undo();
            f->edit();
            ASSERT_EQ(f->mode(), FrmTablet600New::Mode::Edit);
        }
        messages.clear();
        messages.answerNext(false);
        f->runKey(Qt::Key_F2);
        EXPECT_EQ(messages.lastText(), edit ? tt::kAskUndoEdit : tt::kAskUndoNew);
        EXPECT_EQ(f->mode(), edit ? FrmTablet600New::Mode::Edit : FrmTablet600New::Mode::New);
        EXPECT_TRUE(f->draft().hasItems());
        messages.answerNext(true);
        f->runKey(Qt::Key_F2);
        EXPECT_EQ(f->mode(), FrmTablet600New::Mode::New);
        EXPECT_FALSE(f->draft().hasItems());
    }
    EXPECT_EQ(headers(), 1);
}

TEST_F(TabletScreenTest, ARefusedSaveSaysWhyInTheMessagePanelAndKeepsTheOrder)
{
    auto f = screen();
    enter(*f, {1});
    child<QComboBox>(f.get(), "cmbSetPrinterPaper")->setCurrentIndex(-1);
    f->save();
    EXPECT_EQ(text(f.get(), "lblMsg"), tt::kWorkGroupRequired);
    EXPECT_EQ(headers(), 0);
    EXPECT_EQ(f->draft().lines()[0].quantity, 1);
    EXPECT_TRUE(out.calls.isEmpty());
}

// A route whose printer is gone is said, as on the other order screens;
// the order stays saved.
TEST_F(TabletScreenTest, ARouteWhosePrinterIsMissingIsSaid)
{
    print::FakePrinters printers({lit(u"Kitchen")}, dataDir.path());
    auto f = std::make_unique<FrmTablet600New>(session); // the real layout printer
    enter(*f, {1});
    messages.clear();
    f->save();
    EXPECT_EQ(headers(), 1);
    EXPECT_TRUE(messages.lastText().startsWith(app::settings::texts::kMsgRoutePrinterMissing))
        << messages.texts().join(lit(u" | ")).toStdString();
}

// Closing the screen with a line entered asks first; No keeps the order.
TEST_F(TabletScreenTest, ClosingWithALineEnteredAsksFirst)
{
    auto f = screen();
    f->show();
    enter(*f, {1});
    messages.answerNext(false);
    EXPECT_FALSE(f->close());
    EXPECT_EQ(messages.lastText(), tt::kAskUndoNew);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->draft().hasItems());
    messages.answerNext(true);
    EXPECT_TRUE(f->close());
}

// A new order with only its customer typed is typed work: Escape, the close
// box and the return button ask, and Cancel keeps the window and the code.
TEST_F(TabletScreenTest, ClosingWithOnlyTheCustomerTypedAsksFirst)
{
    auto f = screen();
    f->show();
    f->newOrder();
    auto *code = child<QLineEdit>(f.get(), "cmbSabtCode");
    code->setFocus();
    QTest::keyClicks(code, lit(u"12"));
    messages.answerNext(false);
    QTest::keyClick(code, Qt::Key_Escape);
    EXPECT_EQ(messages.lastText(), tt::kAskUndoNew);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(code->text(), lit(u"12"));
    messages.clear();
    messages.answerNext(false);
    EXPECT_FALSE(f->close());
    EXPECT_EQ(messages.questions(), 1);
    EXPECT_EQ(code->text(), lit(u"12"));
    messages.answerNext(true);
    QTest::keyClick(code, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(TabletScreenTest, TheQuantityEditorTakesNumbersOnly)
{
    auto f = screen();
    enter(*f, {1});
    auto *editor = child<QLineEdit>(f.get(), "txtGrid");
    // A letter is refused with a sign ("-" stays for the reader to refuse).
    for (const char *typed : {"x", "a", "2"}) {
        editor->setText(lit(u"3"));
        editor->setCursorPosition(1);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(typed));
        QApplication::sendEvent(editor, &press);
        SCOPED_TRACE(typed);
        EXPECT_EQ(editor->text(), QString::fromUtf8(typed) == lit(u"2") ? lit(u"32") : lit(u"3"));
    }
    EXPECT_EQ(f->draft().lines()[0].quantity, 32);
}

// A quantity the save would refuse never reaches the line or the payable.
TEST_F(TabletScreenTest, AHugeQuantityIsRefusedAsItIsTyped)
{
    auto f = screen();
    enter(*f, {1});
    auto *editor = child<QLineEdit>(f.get(), "txtGrid");
    messages.clear();
    editor->setText(lit(u"1000000000000000"));
    EXPECT_EQ(messages.lastText(), reader::texts::tooLarge(orders::texts::kHeadQuantity));
    EXPECT_EQ(f->draft().lines()[0].quantity, 1);
    EXPECT_EQ(editor->text(), lit(u"1"));
    EXPECT_GE(f->draft().totals().amounts.payable, 0);
    editor->setText(lit(u"4"));
    EXPECT_EQ(f->draft().lines()[0].quantity, 4);
}

// A barcode read into the line's quantity box key by key with its Enter:
// nothing is said while the digits come, the line never shows them, and
// Enter refuses them naming the bound of the setting, the former quantity
// back. The bound is the workstation's setting, and the save reads it too.
TEST_F(TabletScreenTest, AScannedBarcodeInTheQuantityIsRefusedAtEnterAgainstTheSetting)
{
    AppSettings::setValue(kLargestLineQuantitySetting, lit(u"5000"));
    auto f = screen();
    enter(*f, {1});
    auto *grid = child<QTableWidget>(f.get(), "GridMaster");
    const auto openEditor = [&] {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 3)).center());
        return child<QLineEdit>(f.get(), "txtGrid");
    };
    QLineEdit *editor = openEditor();
    ASSERT_FALSE(editor->isHidden());
    messages.clear();
    for (const QChar digit : lit(u"6260100000000")) {
        QTest::keyClick(editor, digit.toLatin1());
        EXPECT_LE(f->draft().lines()[0].quantity, 5000);
    }
    EXPECT_EQ(messages.count(), 0);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(messages.lastText(), reader::texts::above(orders::texts::kHeadQuantity, 5000));
    EXPECT_EQ(f->draft().lines()[0].quantity, 1);
    EXPECT_EQ(grid->item(0, 3)->text(), lit(u"1"));

    editor = openEditor();
    QTest::keyClicks(editor, lit(u"4000"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(f->draft().lines()[0].quantity, 4000);
    f->save();
    ASSERT_EQ(headers(), 1) << messages.lastText().toStdString();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT TedadSefaresh FROM Res_tblSefareshSub")).toDouble(), 4000);
}

// Typed key by key, "-1" leaves the line at its former quantity (the "-"
// set it to 0), and a box left empty is refused, the line keeping it.
TEST_F(TabletScreenTest, ANegativeQuantityTypedKeyByKeyLeavesTheFormerOne)
{
    auto f = screen();
    enter(*f, {1});
    auto *editor = child<QLineEdit>(f.get(), "txtGrid");
    editor->setText(lit(u"3"));
    ASSERT_EQ(f->draft().lines()[0].quantity, 3);
    editor->selectAll();
    messages.clear();
    QTest::keyClicks(editor, lit(u"-"));
    EXPECT_EQ(f->draft().lines()[0].quantity, 3);
    QTest::keyClicks(editor, lit(u"1"));
    EXPECT_EQ(f->draft().lines()[0].quantity, 3);
    EXPECT_EQ(editor->text(), lit(u"3"));
    EXPECT_EQ(messages.lastText(), reader::texts::negative(orders::texts::kHeadQuantity));
    editor->clear();
    EXPECT_EQ(f->draft().lines()[0].quantity, 3);
}

TEST_F(TabletScreenTest, TheRemainingColumnShowsWhatTheStockReckons)
{
    session.settings.set(lit(u"chk01"), 1);
    auto f = screen();
    enter(*f, {1});
    f->save();
    f->pressCategory(1);
    const auto left = StockRemaining::of(mainDb(), {1, 2}, session.workingDate, 1403);
    auto *list = child<QTableWidget>(f.get(), "GridDaste1");
    ASSERT_EQ(list->rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        const qint32 code = list->item(r, 0)->text().toInt();
        EXPECT_EQ(list->item(r, 3)->text(), left.contains(code) ? StockRemaining::text(left.value(code)) : QString());
    }
    EXPECT_FALSE(list->isColumnHidden(3));
}

TEST_F(TabletScreenTest, TheKeypadTypesIntoTheFieldLastLeft)
{
    auto f = screen();
    f->newOrder();
    f->pressDigit(7); // no target yet
    EXPECT_EQ(child<QLineEdit>(f.get(), "cmbSabtCode")->text(), QString());
    f->pressCategory(1);
    f->touchItem(1);
    auto *editor = child<QLineEdit>(f.get(), "txtGrid");
    QFocusEvent left(QEvent::FocusOut);
    QApplication::sendEvent(editor, &left);
    f->pressPoint(); // a point never starts a quantity
    f->pressDigit(1);
    f->pressPoint();
    f->pressDigit(5);
    f->pressPoint(); // nor comes twice
    EXPECT_EQ(editor->text(), lit(u"1.5"));
    f->plusOne();
    EXPECT_EQ(f->draft().lines()[0].quantity, 2.5);
    f->minusOne();
    EXPECT_EQ(f->draft().lines()[0].quantity, 1.5);
    f->minusOne();
    EXPECT_EQ(f->draft().lines()[0].quantity, 0.5);
    f->minusOne(); // nothing below one is taken off
    EXPECT_EQ(f->draft().lines()[0].quantity, 0.5);
}

TEST_F(TabletScreenTest, UndoOfANewOrderClearsTheHeaderButKeepsTheMealTime)
{
    auto f = screen();
    enter(*f, {1});
    f->undo();
    EXPECT_EQ(f->mode(), FrmTablet600New::Mode::None);
    EXPECT_EQ(child<QLineEdit>(f.get(), "cmbSabtCode")->text(), QString());
    EXPECT_EQ(child<QComboBox>(f.get(), "TedadNafarServise")->currentText(), lit(u"0"));
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbZamanSefaresh")->currentText(), lit(u"نهار"));
    EXPECT_FALSE(f->draft().hasItems());
    f->touchItem(1); // no order open
    EXPECT_FALSE(f->draft().hasItems());
}

TEST_F(TabletScreenTest, CorrectionOutsideAnEditIsRefused)
{
    auto f = screen();
    enter(*f, {1});
    f->correction();
    EXPECT_EQ(messages.lastText(), tt::kCorrectionOnlyInEdit);
    EXPECT_EQ(headers(), 0);
}

} // namespace

namespace {

// The keypad's keys are big enough for a finger.
TEST_F(TabletScreenTest, KeypadKeysAreFingerSized)
{
    auto f = screen();
    f->show();
    const auto keys = child<QWidget>(f.get(), "SSFrame5")->findChildren<QPushButton *>();
    ASSERT_EQ(keys.size(), 12);
    for (QPushButton *key : keys) {
        SCOPED_TRACE(key->objectName().toStdString());
        EXPECT_GE(key->width(), 44);
        EXPECT_GE(key->height(), 44);
    }
}

} // namespace

namespace {

// Buttons left without a category or a work group keep their place but take
// no touch; those with one do.
TEST_F(TabletScreenTest, ButtonsWithoutACategoryOrWorkGroupCannotBeTouched)
{
    auto f = screen();
    ASSERT_TRUE(f->isReady());
    struct Case {
        const char *button;
        bool filled;
    };
    for (const Case c : {Case{"cmdDaste01", true}, Case{"cmdDaste02", false}, Case{"cmdDaste12", false},
                         Case{"cmdGroup1", true}, Case{"cmdGroup2", false}}) {
        SCOPED_TRACE(c.button);
        auto *b = child<QPushButton>(f.get(), c.button);
        EXPECT_EQ(b->text().isEmpty(), !c.filled);
        EXPECT_EQ(b->isEnabled(), c.filled);
        EXPECT_FALSE(b->isHidden());
    }
}

} // namespace

namespace {

// The order is priced for the customer it is saved for: a code typed over
// without a lookup after a contract customer's line was entered (50,000 at
// customer 83's price) is not saved at a payable the screen never showed.
// The save stops, shows the new customer and his price, and the next save
// stores that; an edit keeps it.
// A customer's card read into the code box is a code: it stands as read,
// and leaving the box looks the customer up.
TEST_F(TabletScreenTest, ACustomersCardReadIntoTheCodeBoxStandsAndLooksTheCustomerUp)
{
    const QString card = lit(u"6260100012345");
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), qint64(6260100012345)}, {lit(u"LastName"), lit(u"كارتي")}});
    ui::ProgramInput input;
    fixture::TimedKeys keys;
    auto f = screen();
    f->newOrder();
    auto *code = child<QLineEdit>(f.get(), "cmbSabtCode");
    keys.run(code, card, fixture::TimedKeys::kReader);
    keys.enter(code, fixture::TimedKeys::kReader);
    EXPECT_EQ(code->text(), card);
    formtest::leave(code);
    EXPECT_EQ(child<QLineEdit>(f.get(), "cmbSabtName")->text(), lit(u"كارتي"));
}

TEST_F(TabletScreenTest, TheSavePricesForTheCustomerInTheCodeBoxNotTheOneLookedUpBefore)
{
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 83}, {lit(u"LastName"), lit(u"قراردادي")}, {lit(u"chkCur"), 1}});
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 71}, {lit(u"LastName"), lit(u"ديگري")}});
    mainDb().insert(lit(u"Res_tblGharardad"), {{lit(u"NumGharardad"), 9}, {lit(u"CodeMoshtari"), 83}, {lit(u"chkEndGh"), 0}});
    mainDb().insert(lit(u"Res_tblGharardadSub"), {{lit(u"R_Num_Gharardad"), 9}, {lit(u"CodeGhaza"), 1}, {lit(u"GheymatGhaza"), 50000}});
    auto f = screen();
    f->newOrder();
    auto *code = child<QLineEdit>(f.get(), "cmbSabtCode");
    code->setText(lit(u"83"));
    formtest::leave(code);
    f->pickMealTime(2);
    child<QComboBox>(f.get(), "cmbSetPrinterPaper")->setCurrentIndex(0);
    f->pressCategory(1);
    f->touchItem(1);
    EXPECT_EQ(f->draft().lines()[0].unitPrice, 50000);
    code->setText(lit(u"71")); // typed over, no lookup
    f->save();
    EXPECT_EQ(headers(), 0);
    EXPECT_EQ(text(f.get(), "lblMsg"), tarvelo::orders::texts::kRepricedForCode);
    EXPECT_EQ(child<QLineEdit>(f.get(), "cmbSabtName")->text(), lit(u"ديگري"));
    EXPECT_EQ(f->draft().lines()[0].unitPrice, 250000);
    EXPECT_EQ(f->draft().totals().amounts.payable, 250000);
    f->save();
    ASSERT_EQ(headers(), 1) << text(f.get(), "lblMsg").toStdString();
    const qint64 id = f->currentInvoiceId();
    const auto stored = [&](const char *sql) { return mainDb().scalar(QString::fromLatin1(sql), {id}).toDouble(); };
    EXPECT_EQ(stored("SELECT CodeMoshtari FROM Res_tblSefaresh WHERE IdSefaresh = ?"), 71);
    EXPECT_EQ(stored("SELECT MablaghVahesd FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), 250000);
    EXPECT_EQ(stored("SELECT CurTotal FROM Res_tblSefaresh WHERE IdSefaresh = ?"), 250000);

    // Opened again, the screen shows what is stored, and an edit keeps it.
    f->undo();
    f->chooseInvoice(id);
    f->edit();
    ASSERT_EQ(f->mode(), FrmTablet600New::Mode::Edit);
    EXPECT_EQ(f->draft().lines()[0].unitPrice, 250000);
    f->touchItem(1);
    f->save();
    EXPECT_EQ(stored("SELECT MablaghVahesd FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), 250000);
    EXPECT_EQ(stored("SELECT CurTotal FROM Res_tblSefaresh WHERE IdSefaresh = ?"), 500000);
}

} // namespace

namespace {

// After a save the header holds no customer: the next order is not the last
// customer's. Edit then shows the line's own quantity in the quantity
// editor, and the plus key goes on from it.
TEST_F(TabletScreenTest, AfterASaveTheHeaderHoldsNoCustomerAndEditShowsTheLinesOwnQuantity)
{
    auto f = screen();
    enter(*f, {1, 1});
    ASSERT_EQ(f->draft().lines()[0].quantity, 2);
    f->save();
    ASSERT_EQ(headers(), 1);
    EXPECT_EQ(child<QLineEdit>(f.get(), "cmbSabtCode")->text(), QString());
    EXPECT_EQ(child<QLineEdit>(f.get(), "cmbSabtName")->text(), QString());
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbZamanSefaresh")->currentText(), lit(u"نهار")); // the meal time stays

    child<QPushButton>(f.get(), "cmdEdit")->click();
    ASSERT_EQ(f->mode(), FrmTablet600New::Mode::Edit);
    EXPECT_EQ(child<QLineEdit>(f.get(), "cmbSabtCode")->text(), lit(u"12"));
    EXPECT_EQ(child<QLineEdit>(f.get(), "txtGrid")->text(), lit(u"2"));
    f->plusOne();
    EXPECT_EQ(f->draft().lines()[0].quantity, 3);
    f->save();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT TedadSefaresh FROM Res_tblSefareshSub")).toDouble(), 3);
}

// A price changed on another workstation after the tablet priced the order:
// the save says so and stores nothing, the screen shows the current price,
// and the next save stores it. An edit from before another desk's change is
// refused the same way and the invoice is shown as stored.
TEST_F(TabletScreenTest, FiguresChangedElsewhereSinceTheyWereShownAreNotStored)
{
    auto f = screen();
    enter(*f, {1});
    openAnother(db::Role::Main).update(lit(u"Res_tblGhaza"), {{lit(u"MablaghGhaza"), 260000}}, lit(u"CodeGhaza = 1"), {});
    f->save();
    EXPECT_EQ(text(f.get(), "lblMsg"), db::texts::kChangedElsewhere);
    EXPECT_EQ(headers(), 0);
    EXPECT_EQ(f->draft().totals().amounts.payable, 260000);
    f->save();
    ASSERT_EQ(headers(), 1);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurTotal FROM Res_tblSefaresh")).toDouble(), 260000);

    const qint64 id = f->currentInvoiceId();
    child<QPushButton>(f.get(), "cmdEdit")->click();
    ASSERT_EQ(f->mode(), FrmTablet600New::Mode::Edit);
    f->touchItem(2);
    openAnother(db::Role::Main).update(lit(u"Res_tblSefareshSub"), {{lit(u"TedadSefaresh"), 4}}, lit(u"R_Sefaresh = ?"), {id});
    f->save();
    EXPECT_EQ(text(f.get(), "lblMsg"), db::texts::kChangedElsewhere);
    EXPECT_EQ(f->mode(), FrmTablet600New::Mode::None);
    EXPECT_EQ(f->draft().lines().value(0).quantity, 4);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}).toInt(), 1);
}

} // namespace

namespace {

// The customer looked up was renamed in the register at another desk since:
// the save is refused in Persian and stores nothing, the screen shows him as
// stored, and the next save stores that.
TEST_F(TabletScreenTest, ACustomerChangedInTheRegisterSinceTheLookupIsShownBeforeTheSave)
{
    auto f = screen();
    f->newOrder();
    auto *code = child<QLineEdit>(f.get(), "cmbSabtCode");
    code->setText(lit(u"12"));
    formtest::leave(code);
    ASSERT_EQ(child<QLineEdit>(f.get(), "cmbSabtName")->text(), lit(u"رضايي"));
    f->pickMealTime(2);
    child<QComboBox>(f.get(), "cmbSetPrinterPaper")->setCurrentIndex(0);
    f->pressCategory(1);
    f->touchItem(1);
    const QString renamed = lit(u"رضايي نژاد اصفهاني فرد، محمد حسين");
    openAnother(db::Role::Main).update(lit(u"Res_tblMoshtari"), {{lit(u"LastName"), renamed}}, lit(u"NumberEshterak = 12"), {});
    f->save();
    EXPECT_EQ(text(f.get(), "lblMsg"), tarvelo::orders::texts::kCustomerChanged);
    EXPECT_EQ(headers(), 0);
    EXPECT_EQ(child<QLineEdit>(f.get(), "cmbSabtName")->text(), renamed);
    f->save();
    ASSERT_EQ(headers(), 1) << text(f.get(), "lblMsg").toStdString();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT NameMoshtari FROM Res_tblSefaresh")).toString(), renamed);
}

} // namespace

namespace {

// Two tablets on one invoice, the second showing it first: the first adds a
// portion; the second's Edit is refused and shows the invoice as stored, and
// its next Edit and save keep the first's portion.
TEST_F(TabletScreenTest, EditFromATabletShowingAnOlderInvoiceIsRefusedAndShowsTheStoredOne)
{
    auto a = screen();
    enter(*a, {1});
    a->save();
    const qint64 id = a->currentInvoiceId();
    ASSERT_GT(id, 0);

    Session other;
    otherWorkstation(other);
    auto b = std::make_unique<FrmTablet600New>(other);
    b->setPrintOutput(&out);
    child<QComboBox>(b.get(), "cmbSetPrinterPaper")->setCurrentIndex(0);
    b->chooseInvoice(id);
    ASSERT_EQ(b->draft().lines().value(0).quantity, 1);

    a->chooseInvoice(id);
    a->edit();
    ASSERT_EQ(a->mode(), FrmTablet600New::Mode::Edit);
    a->plusOne();
    a->save();
    ASSERT_EQ(mainDb().scalar(lit(u"SELECT TedadSefaresh FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}).toDouble(), 2);

    messages.clear();
    b->edit();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(b->mode(), FrmTablet600New::Mode::None);
    EXPECT_EQ(b->draft().lines().value(0).quantity, 2); // shown as stored
    b->edit();
    ASSERT_EQ(b->mode(), FrmTablet600New::Mode::Edit);
    b->plusOne();
    b->save();
    EXPECT_EQ(text(b.get(), "lblMsg"), QString());
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT TedadSefaresh FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}).toDouble(), 3);
}

} // namespace

namespace {

// An invoice opened for an edit keeps the name it was stored with when the
// order taker only touches and leaves the code box (or the persons box after
// it): the customer renamed in the register since is not looked up again;
// and it keeps the prices it was stored at, the menu's dearer ones since
// taking none of its lines, a unit more of a dish included.
TEST_F(TabletScreenTest, TouchingAndLeavingTheCodeOfAnEditedInvoiceKeepsItsStoredName)
{
    auto f = screen();
    f->show();
    QApplication::setActiveWindow(f.get());
    enter(*f, {1});
    auto *code = child<QLineEdit>(f.get(), "cmbSabtCode");
    fixture::clickWhereShown(code); // a new order's code is looked up
    ASSERT_EQ(child<QLineEdit>(f.get(), "cmbSabtName")->text(), lit(u"رضايي"));
    f->save();
    const qint64 id = f->currentInvoiceId();
    ASSERT_GT(id, 0) << messages.lastText().toStdString();
    ASSERT_EQ(mainDb().scalar(lit(u"SELECT NameMoshtari FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toString(), lit(u"رضايي"));
    mainDb().exec(lit(u"UPDATE Res_tblMoshtari SET LastName = 'رضايي فرد'"));
    const double price = mainDb().scalar(lit(u"SELECT MablaghVahesd FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}).toDouble();
    mainDb().exec(lit(u"UPDATE Res_tblGhaza SET MablaghGhaza = MablaghGhaza + 7000"));
    const auto before = mainDb().row(lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
    f->undo();
    f->chooseInvoice(id);
    f->edit();
    ASSERT_EQ(f->mode(), FrmTablet600New::Mode::Edit) << messages.lastText().toStdString();
    for (QWidget *next : {static_cast<QWidget *>(child<QComboBox>(f.get(), "TedadNafarServise")), static_cast<QWidget *>(code)}) {
        fixture::clickWhereShown(code);
        fixture::clickWhereShown(next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(child<QLineEdit>(f.get(), "cmbSabtName")->text(), lit(u"رضايي"));
    f->save();
    const auto after = mainDb().row(lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
    for (int c = 0; c < before->count(); ++c)
        EXPECT_EQ(after->value(c).toString(), before->value(c).toString()) << before->fieldName(c).toStdString();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MablaghVahesd FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}).toDouble(), price);
    f->edit();
    ASSERT_EQ(f->mode(), FrmTablet600New::Mode::Edit) << messages.lastText().toStdString();
    f->plusOne();
    f->save();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MablaghVahesd FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}).toDouble(), price);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurTotal FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toDouble(), 2 * price);
}

} // namespace
