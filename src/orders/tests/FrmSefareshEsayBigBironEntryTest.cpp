#include "common/testing/NamedRows.h"
#include "callerid/calllist/FraCaller.h"
#include "callerid/core/CallLog.h"
#include "callerid/core/CallerIdSettings.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/text/Literal.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/Settlement.h"
#include "orders/takeaway/FrmSefareshEsayBigBiron.h"
#include "orders/tests/OrderFormFixture.h"
#include "orders/tests/FormInput.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::formtest;

namespace {

// Stands in for the customer register; `saveAs` above 0 plays a save there.
class RegisterStandIn : public QDialog {
public:
    static inline QVector<QVariantMap> opened;
    static inline qint64 saveAs = 0;
    explicit RegisterStandIn(const QVariant &mode) : m_mode(mode.toMap()) {}
    int exec() override
    {
        opened << m_mode;
        if (saveAs > 0)
            setProperty("CallerCustomerCode", saveAs);
        return Accepted;
    }

private:
    QVariantMap m_mode;
};

// A cashier at the takeaway counter, the calls coming from the console's log.
class TakeawayEntryTest : public formtest::OrderFormFixture {
protected:
    void SetUp() override
    {
        openAsOrderTaker(lit(u"سفارش گير"), true);
        addDish(1, lit(u"كباب"), 250000);
        addDish(2, lit(u"جوجه"), 180000);
        customer(7, lit(u"رضايي"), lit(u"02188776655"));
        RegisterStandIn::opened.clear();
        RegisterStandIn::saveAs = 0;
        ui::ScreenRegistry::instance().add(lit(u"frmMoshtari"), [](QWidget *, const QVariant &mode, Session &) -> QWidget * {
            return new RegisterStandIn(mode);
        });
    }
    void customer(int number, const QString &name, const QString &tel, bool inactive = false)
    {
        mainDb().insert(lit(u"Res_tblMoshtari"),
                        {{lit(u"NumberEshterak"), number}, {lit(u"LastName"), name}, {lit(u"TelMahal"), tel}, {lit(u"Raked"), inactive ? 1 : 0}});
    }
    void centralMode()
    {
        session.settings.set(lit(u"chk19"), 1);
        callerid::CallerIdSettings settings;
        settings.save(database(db::Role::CallerId));
    }
    void call(const QString &number)
    {
        callerid::LoggedCall c;
        c.date = calendar::dateToJalali(clock.today());
        c.hour = lit(u"12:00:00");
        c.line = lit(u"1");
        c.number = number;
        callerid::logCall(database(db::Role::CallerId), c);
    }
    std::unique_ptr<FrmSefareshEsayBigBiron> takeaway(int kind = 2)
    {
        return std::make_unique<FrmSefareshEsayBigBiron>(session, kind);
    }
    static QString settleCaption(QWidget *f) { return child<QPushButton>(f, "cmdTasviyeh")->text(); }
    static QStringList codeList(QWidget *f)
    {
        QStringList items;
        auto *box = child<QComboBox>(f, "cmbSabtCode");
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
};

TEST_F(TakeawayEntryTest, F10FlipsSettleOnSaveWhateverTheState)
{
    auto f = takeaway();
    ASSERT_FALSE(f->isEntering());
    key(f.get(), Qt::Key_F10);
    EXPECT_EQ(settleCaption(f.get()), texts::kCapNoSettle);
    key(f.get(), Qt::Key_F10);
    EXPECT_EQ(settleCaption(f.get()), texts::kCapSettle);

    // Turned on while idle: a New still starts the order unsettled.
    key(f.get(), Qt::Key_F10);
    f->newOrder();
    EXPECT_EQ(settleCaption(f.get()), texts::kCapSettle);
    f->addItemToOrder(2);
    f->saveOrder();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT ChkTasvieh FROM Res_tblSefaresh")).toInt(), 0);

    // A settled save leaves its caption; F10 while idle then turns it back.
    f->newOrder();
    f->addItemToOrder(2);
    key(f.get(), Qt::Key_F10);
    f->saveOrder();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE ChkTasvieh <> 0")).toInt(), 1);
    EXPECT_EQ(settleCaption(f.get()), texts::kCapNoSettle);
    key(f.get(), Qt::Key_F10);
    EXPECT_EQ(settleCaption(f.get()), texts::kCapSettle);

    // A user without the settling right is refused in every state.
    session.access.setLevel(kSettlementFeature, 2);
    key(f.get(), Qt::Key_F10);
    EXPECT_EQ(messages.lastText(), texts::kNoSettleRight);
    EXPECT_EQ(settleCaption(f.get()), texts::kCapSettle);
}

TEST_F(TakeawayEntryTest, CentralPollBringsTheChosenBatchWithoutPurchaseColumns)
{
    centralMode();
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), 7}, {lit(u"DateSefaresh"), lit(u"1403/01/01")},
                                           {lit(u"TimeSabtSefaresh"), lit(u"12:00")}, {lit(u"SaleMali"), 1403}, {lit(u"CurTotal"), 90000}});
    call(lit(u"02188776655"));
    for (int i = 0; i < 24; ++i)
        call(lit(u"4455%1").arg(1000 + i));
    call(lit(u"123")); // too short to be a call
    auto f = takeaway();
    callerid::FraCaller *calls = f->callerFrame();
    ASSERT_TRUE(calls->centralMode());
    auto *batch = calls->cmdTedadCaller;
    EXPECT_EQ(batch->count(), 3);
    EXPECT_EQ(batch->itemText(2), lit(u"30"));

    struct Step {
        const char *batch;
        int listed;
    };
    // 25 calls: 10, then 10, then the 5 left; none is lost between polls.
    for (const Step &step : {Step{"10", 10}, Step{"10", 20}, Step{"30", 25}, Step{"30", 25}}) {
        batch->setCurrentText(QString::fromUtf8(step.batch));
        calls->pollCallLog();
        EXPECT_EQ(calls->callCount(), step.listed) << step.batch;
    }
    // The customer's call is the oldest: lowest in the list, with code and
    // name but none of the purchase columns.
    QTableWidget *grid = calls->GridId;
    const int last = grid->rowCount() - 1;
    EXPECT_EQ(grid->item(last, 2)->text(), lit(u"02188776655"));
    EXPECT_EQ(grid->item(last, 3)->text(), lit(u"7"));
    EXPECT_EQ(grid->item(last, 4)->text(), lit(u"رضايي"));
    for (int c = 5; c <= 7; ++c)
        EXPECT_TRUE(grid->item(last, c)->text().isEmpty()) << c;
}

TEST_F(TakeawayEntryTest, CallInRegisterAttachesAKnownCallerAndFillsTheCodeList)
{
    centralMode();
    for (int n = 20; n < 35; ++n)
        customer(n, lit(u"مشترک"), QString());
    customer(8, lit(u"غير فعال"), QString(), true);
    call(lit(u"02188776655"));
    auto f = takeaway();
    EXPECT_TRUE(codeList(f.get()).isEmpty()); // filled by the register only
    callerid::FraCaller *calls = f->callerFrame();

    // No call chosen: the plain register, nothing attached.
    calls->cmdEshterak->click();
    ASSERT_EQ(RegisterStandIn::opened.size(), 1);
    EXPECT_TRUE(RegisterStandIn::opened[0].value(lit(u"IncomingTelNumber")).toString().isEmpty());
    EXPECT_FALSE(f->isEntering());

    // A caller already on the register is attached though nothing was saved.
    calls->pollCallLog();
    calls->GridId->setCurrentCell(0, 2);
    calls->cmdEshterak->click();
    ASSERT_EQ(RegisterStandIn::opened.size(), 2);
    EXPECT_EQ(RegisterStandIn::opened[1].value(lit(u"IncomingTelNumber")).toString(), lit(u"02188776655"));
    EXPECT_EQ(RegisterStandIn::opened[1].value(lit(u"CallerCustomerCode")).toLongLong(), 7);
    EXPECT_TRUE(f->controller().isNew());
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtCode")->currentText(), lit(u"7"));
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtName")->currentText(), lit(u"رضايي"));
    // The call-in list stops at eleven active customers.
    const QStringList afterCall = codeList(f.get());
    ASSERT_EQ(afterCall.size(), 11);
    EXPECT_EQ(afterCall.first(), lit(u"7"));
    EXPECT_FALSE(afterCall.contains(lit(u"8")));

    // F9: the plain register; then every active customer, the typed code kept.
    key(f.get(), Qt::Key_F9);
    ASSERT_EQ(RegisterStandIn::opened.size(), 3);
    EXPECT_EQ(codeList(f.get()).size(), 16);
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtCode")->currentText(), lit(u"7"));
}

// Remaining stock on the grid tab: a warehouse item and a kitchen item, before
// and after a takeaway sale; the touch tab shows none.
TEST_F(TakeawayEntryTest, GridTabShowsStockRemainingAndASaleLowersIt)
{
    session.settings.set(lit(u"chk01"), 1);
    mainDb().update(lit(u"Res_tblGhaza"), {{lit(u"ChkInAnbar"), 1}, {lit(u"CodeKalaInAnbar"), 500}}, lit(u"CodeGhaza = 2"));
    fixture::documentLine(mainDb(), {{lit(u"CodeKala"), 500}, {lit(u"Meghdar"), 10}, {lit(u"SaleMali"), 1403}, {lit(u"Kharid"), 1}, {lit(u"Masraf"), 0}});
    fixture::documentLine(mainDb(), {{lit(u"CodeKala"), 500}, {lit(u"Meghdar"), 3}, {lit(u"SaleMali"), 1403}, {lit(u"Kharid"), 0}, {lit(u"Masraf"), 1}});
    mainDb().insert(lit(u"Res_tblTolid"), {{lit(u"NumTolid"), 1}, {lit(u"DateTolid"), session.workingDate}, {lit(u"SaleMali"), 1403}});
    mainDb().insert(lit(u"Res_tblTolidSub"), {{lit(u"R_Num_Tolid"), 1}, {lit(u"CodeGhaza"), 1}, {lit(u"TedadTolid"), 1.5}, {lit(u"DateTolid"), session.workingDate}, {lit(u"SaleMali"), 1403}});

    struct Case {
        int kind;
        int sold1;
        int sold2;
        const char *left1;
        const char *left2;
    };
    for (const Case &c : {Case{4, 0, 0, "1.5", "7"}, Case{4, 2, 3, "-0.5", "4"}}) {
        auto f = takeaway(c.kind);
        if (c.sold1 + c.sold2 > 0) {
            f->newOrder();
            for (int i = 0; i < c.sold1; ++i)
                f->addItemToOrder(1);
            for (int i = 0; i < c.sold2; ++i)
                f->addItemToOrder(2);
            f->saveOrder();
        }
        auto *grid = child<QTableWidget>(f.get(), "GridDaste1");
        ASSERT_EQ(grid->columnCount(), 4); // code, name, price, remaining
        QMap<QString, QString> left;
        for (int r = 0; r < grid->rowCount(); ++r)
            left[grid->item(r, 0)->text()] = grid->item(r, 3) ? grid->item(r, 3)->text() : QString();
        EXPECT_EQ(left.value(lit(u"1")), QString::fromUtf8(c.left1)) << c.sold1;
        EXPECT_EQ(left.value(lit(u"2")), QString::fromUtf8(c.left2)) << c.sold2;
    }
    auto touch = takeaway(2);
    EXPECT_EQ(child<QTableWidget>(touch.get(), "GridDaste1")->columnCount(), 3); // no remaining column

    // At 1024x768 the dish name keeps the width the other columns leave it,
    // and a price of 16,100,000 shows whole.
    addDish(3, lit(u"چلو كباب كوبيده مخصوص"), 16100000);
    auto grid = takeaway(4);
    grid->resize(1024, 728);
    grid->show();
    QApplication::processEvents();
    QApplication::processEvents();
    auto *g = child<QTableWidget>(grid.get(), "GridDaste1");
    if (qEnvironmentVariableIsSet("TARVELO_SCREEN_SHOTS"))
        grid->grab().save(qEnvironmentVariable("TARVELO_SCREEN_SHOTS") + lit(u"/takeaway_stock.png"));
    // Every cell holds its text: the amounts whole, a name on one or two lines.
    const QFontMetrics fm = g->fontMetrics();
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c) {
            if (!g->item(r, c))
                continue;
            const QString text = g->item(r, c)->text();
            const int lines = g->rowHeight(r) / fm.height();
            EXPECT_GE(g->columnWidth(c) * std::max(1, c == 1 ? lines : 1), fm.horizontalAdvance(text) + 4) << r << "," << c << " " << text.toStdString();
        }
    EXPECT_GE(g->columnWidth(1), fm.horizontalAdvance(lit(u"كباب"))) << g->columnWidth(1);
}

// The takeaway grid tab: a press on a dish with no order open does nothing;
// with barcode orders on, a quantity typed after the name search counts.
TEST_F(TakeawayEntryTest, GridPressAndTheNameSearch)
{
    session.settings.set(lit(u"chk14"), 1);
    auto f = takeaway(4);
    auto *grid = child<QTableWidget>(f.get(), "GridDaste1");
    ASSERT_GT(grid->rowCount(), 0);
    emit grid->cellPressed(0, 1);
    EXPECT_FALSE(f->controller().isNew());
    EXPECT_FALSE(f->draft().hasItems());

    f->newOrder();
    emit grid->cellPressed(0, 1);
    EXPECT_TRUE(f->draft().hasItems());
    f->newOrder();
    key(child(f.get(), "txtCode"), Qt::Key_Control); // the name search
    child(f.get(), "txtSearchGhaza")->setText(lit(u"جوجه"));
    key(child<QTableWidget>(f.get(), "GridGhaza"), Qt::Key_Return);
    EXPECT_EQ(child(f.get(), "txtName")->text(), lit(u"جوجه"));
    auto *qty = child(f.get(), "txtTedad");
    qty->setText(lit(u"3"));
    key(qty, Qt::Key_Return);
    ASSERT_EQ(f->draft().lines().size(), 1);
    EXPECT_EQ(f->draft().lines()[0].quantity, 3);
    // A scan still adds one unit a scan.
    auto *code = child(f.get(), "txtCode");
    code->setText(lit(u"2"));
    key(code, Qt::Key_Return);
    EXPECT_EQ(f->draft().lines()[0].quantity, 4);
}

// The code box: locked while idle; a known code goes on to the quantity, an
// unknown one is refused and nothing is added.
TEST_F(TakeawayEntryTest, CodeEntry)
{
    auto f = takeaway(4);
    auto *code = child(f.get(), "txtCode");
    EXPECT_FALSE(code->isEnabled());
    f->newOrder();
    ASSERT_TRUE(code->isEnabled());
    struct Case {
        const char *typed;
        const char *quantity;
        const char *name;
        QString message;
        int lines;
    };
    const Case cases[] = {
        {"1", "2", "كباب", QString(), 1},
        {"2", "1", "جوجه", QString(), 2},
        {"77", "1", "", texts::kWrongCode, 2},
        {"2", "0", "جوجه", texts::kWrongQuantity, 2},
        {"", "1", "", QString(), 2},
    };
    auto *qty = child(f.get(), "txtTedad");
    for (const Case &c : cases) {
        messages.clear();
        child(f.get(), "txtName")->clear();
        code->setText(QString::fromUtf8(c.typed));
        key(code, Qt::Key_Return);
        EXPECT_EQ(child(f.get(), "txtName")->text(), QString::fromUtf8(c.name)) << c.typed;
        if (!code->text().isEmpty() && c.message != texts::kWrongCode) {
            qty->setText(QString::fromUtf8(c.quantity));
            key(qty, Qt::Key_Return);
        }
        EXPECT_EQ(messages.lastText(), c.message) << c.typed;
        EXPECT_EQ(child<QTableWidget>(f.get(), "GridMaster")->rowCount(), c.lines) << c.typed;
    }
    // The line's quantity is the typed one; the takeaway has no table charge.
    EXPECT_EQ(f->draft().totals().amounts.linesTotal, 2 * 250000 + 180000);
}

// The amount boxes of a takeaway order, each typed and left.
TEST_F(TakeawayEntryTest, AmountBoxes)
{
    auto f = takeaway();
    EXPECT_FALSE(child(f.get(), "txtSabtHamle")->isEnabled());
    f->newOrder();
    f->addItemToOrder(1);
    struct Case {
        const char *box;
        const char *typed;
        const char *shown;
        const char *payable;
        QString message;
    };
    const Case cases[] = {
        {"txtSabtHamle", "-500", "0", "250,000", texts::kNegativeInBox.arg(texts::kCapDelivery)},
        {"txtSabtHamle", "20,000", nullptr, "270,000", QString()},
        {"txtSabtTakhfif", "12,500", nullptr, "257,500", QString()},
        // Refused naming the box when it is left; the totals never count it as 0.
        {"txtSabtTakhfif", "abc", "abc", "257,500", tarvelo::reader::texts::notANumber(texts::kCapDiscount)},
    };
    for (const Case &c : cases) {
        messages.clear();
        auto *box = child(f.get(), c.box);
        enter(box);
        box->setText(QString::fromUtf8(c.typed));
        leave(box);
        EXPECT_EQ(messages.lastText(), c.message) << c.box << c.typed;
        if (c.shown)
            EXPECT_EQ(box->text(), QString::fromUtf8(c.shown)) << c.box << c.typed;
        EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), QString::fromUtf8(c.payable)) << c.box << c.typed;
    }
    // What the save says: a refusal is thrown to the command's guard.
    const auto save = [&]() -> QString {
        messages.clear();
        try {
            f->saveOrder();
        } catch (const UserRefusal &e) {
            return e.text();
        }
        return messages.lastText();
    };
    // "abc" was saved as a discount of 0: the save refuses it naming the box
    // and stores nothing; so it does a fraction and a letter still in the box.
    EXPECT_EQ(save(), tarvelo::reader::texts::notANumber(texts::kCapDiscount));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(), 0);
    for (const char *typed : {"0.5", "5000o"}) {
        child(f.get(), "txtSabtTakhfif")->setText(QString::fromUtf8(typed));
        EXPECT_TRUE(save().startsWith(texts::kCapDiscount)) << typed;
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(), 0) << typed;
    }
    child(f.get(), "txtSabtTakhfif")->setText(lit(u"0"));
    // Saved with the charge and the payable the boxes show.
    f->saveOrder();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurHamle FROM Res_tblSefaresh")).toDouble(), 20000);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurBaghi FROM Res_tblSefaresh")).toDouble(), 270000);
}

} // namespace
