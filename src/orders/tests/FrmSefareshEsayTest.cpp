#include "app/settings/PrintRoutes.h"
#include "app/settings/tests/SettingsTestSupport.h"
#include "callerid/calllist/FraCaller.h"
#include "callerid/core/CallerIdSettings.h"
#include "callerid/core/CallerIdTexts.h"
#include "callerid/core/SerialCallerIdReader.h"
#include "common/serial/SerialPort.h"
#include "common/testing/PtyPair.h"
#include "app/settings/PrintWalk.h"
#include "app/settings/SettingsTexts.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/text/Literal.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/Screens.h"
#include "orders/core/OrderStore.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/OrderTotals.h"
#include "orders/core/Settlement.h"
#include "orders/main/InvoiceListPanel.h"
#include "orders/simple/FrmSefareshEsay.h"
#include "orders/tests/OrderFormFixture.h"
#include "orders/tests/LayoutRecorder.h"
#include "orders/tests/FormInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QFile>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::formtest;
namespace st = tarvelo::app::settings::texts;

namespace {

// An order taker on the simple form: a 120,000 kebab and a drink that is
// packed for 2,000, served in the hall.
class FrmSefareshEsayTest : public formtest::OrderFormFixture {
protected:
    void SetUp() override
    {
        openAsOrderTaker(lit(u"سفارش گير"), true);
        addDish(1, lit(u"كباب"), 120000);
        addDish(2, lit(u"نوشابه"), 20000, {{lit(u"chkBasteBandi"), 1}, {lit(u"MablaghBaste"), 2000}, {lit(u"ZamanServ"), lit(u"626001")}});
        mainDb().insert(lit(u"Res_tblMahalServ"), {{lit(u"MahalServ"), lit(u"سالن")}});
    }
    std::unique_ptr<FrmSefareshEsay> form(int kind = FrmSefareshEsay::kGridKind)
    {
        auto f = std::make_unique<FrmSefareshEsay>(session, kind);
        f->setPrintOutput(&printed);
        return f;
    }
    void taxAt(int percent)
    {
        mainDb().update(lit(u"Res_tblSefareshSet"), {{lit(u"chkMaliyat"), 1}, {lit(u"txtDarsadMaliyat"), percent}}, lit(u"R_Code = ?"), {5});
    }
    static void header(QWidget *f, const QString &code, const QString &place)
    {
        child<QComboBox>(f, "cmbSabtCode")->setEditText(code);
        child<QComboBox>(f, "cmbSabtServ")->setEditText(place);
    }
    // One order of `items` saved through the form's keys; returns its identity.
    qint64 saved(FrmSefareshEsay &f, std::initializer_list<int> items)
    {
        key(&f, Qt::Key_F2);
        for (int code : items)
            EXPECT_TRUE(f.addItemToOrder(code));
        header(&f, lit(u"1"), lit(u"سالن"));
        key(&f, Qt::Key_F4);
        return f.shownInvoice() ? f.shownInvoice()->record.header.id : 0;
    }
    // The work group `group` and one roll route of it for user 5; returns the route.
    app::settings::PrintRoute workGroupRoute(const QString &group)
    {
        mainDb().insert(lit(u"Res_GroupWork"), {{lit(u"GroupName"), group}});
        app::settings::PrintRoute r;
        r.layoutName = st::kLayout09;
        r.printerName = lit(u"counter");
        r.copies = 1;
        r.workGroup = group;
        r.userCode = 5;
        tarvelo::app::settings::testing::storeRoute(mainDb(), r);
        return r;
    }
    double stored(const char *column, qint64 id)
    {
        return mainDb().scalar(lit(u"SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(db::quoteIdent(QString::fromLatin1(column))), {id}).toDouble();
    }
    int count(const QString &sql, const QVariantList &args = {}) { return mainDb().scalar(sql, args).toInt(); }

    formtest::LayoutRecorder printed;
};

TEST(SimpleTotals, PayableRoundsDownToWholeThousandsTowardZero)
{
    // A payable built from a delivery charge; a discount with no lines to
    // take it from is cut to nothing and the payable never goes below 0.
    struct Case {
        double delivery, discount, payable;
    };
    const Case cases[] = {
        {24750, 0, 24000}, {24000, 0, 24000}, {750, 0, 0}, {12345.5, 0, 12000},
        {0, 50, 0},        {0, 1234, 0},      {0, 1500, 0}, {3000, 2000, 3000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.delivery - c.discount);
        TotalsInput in;
        in.lines = {OrderLine{}};
        in.typed.delivery = c.delivery;
        in.typed.discount = c.discount;
        in.settings.roundPayable = true;
        EXPECT_EQ(computeTotals(TotalsProfile::Simple, PriceMode::RereadAtRecalc, in).amounts.payable, c.payable);
        in.settings.roundPayable = false;
        // Each part is taken in whole rials before it is added.
        EXPECT_EQ(computeTotals(TotalsProfile::Simple, PriceMode::RereadAtRecalc, in).amounts.payable,
                  tarvelo::roundHalfEven(c.delivery));
    }
}

TEST_F(FrmSefareshEsayTest, DiscountTaxAndRoundingAsTheBoxesShowThem)
{
    taxAt(9);
    // Packaging is charged to the default customer too, whatever the switch says.
    session.settings.set(lit(u"chk18"), 1);
    {
        auto f = form();
        key(f.get(), Qt::Key_F2);
        f->addItemToOrder(1);
        child<QComboBox>(f.get(), "cmbSabtCode")->setEditText(lit(u"1"));
        child(f.get(), "txtTakhfif")->setText(lit(u"10"));
        EXPECT_EQ(child(f.get(), "txtSabtTakhfif")->text(), lit(u"12,000"));
        EXPECT_EQ(child<QLabel>(f.get(), "lblMaliyat")->text(), lit(u"9,720"));
        EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"117,720"));
        f->addItemToOrder(2);
        EXPECT_EQ(child(f.get(), "CurPakage")->text(), lit(u"2,000"));
    }
    session.settings.set(lit(u"chk05"), 1);
    auto f = form();
    key(f.get(), Qt::Key_F2);
    f->addItemToOrder(1);
    child(f.get(), "txtTakhfif")->setText(lit(u"10"));
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"117,000"));
    header(f.get(), lit(u"1"), lit(u"سالن"));
    key(f.get(), Qt::Key_F4);
    const qint64 id = f->shownInvoice()->record.header.id;
    EXPECT_EQ(stored("CurTotal", id), 117000);
    EXPECT_EQ(stored("3Maliyat", id), 9720);
}

TEST_F(FrmSefareshEsayTest, SalesCommandOpensTheLayoutOfTheUsersFormKind)
{
    registerScreens();
    struct Case {
        int kind;
        int tab; // 1: touch panel, 0: item grids
    };
    for (const Case c : {Case{FrmSefareshEsay::kTouchKind, 1}, Case{FrmSefareshEsay::kGridKind, 0}}) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"FrmSefareshEsay"), session, nullptr,
                                                                          QVariantMap{{lit(u"OrderFormKind"), c.kind}}));
        auto *f = qobject_cast<FrmSefareshEsay *>(w.get());
        ASSERT_NE(f, nullptr);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_EQ(child<QTabWidget>(f, "SSTab1")->currentIndex(), c.tab);
        EXPECT_EQ(f->touchLayout(), c.kind == FrmSefareshEsay::kTouchKind);
        // No count of persons: neither its box nor the box's caption shows.
        auto *persons = child<QComboBox>(f, "TedadNafarServise");
        EXPECT_FALSE(persons->isVisibleTo(f));
        int captions = 0;
        for (QLabel *l : f->findChildren<QLabel *>())
            if (l->buddy() == persons || l->text() == texts::kCapPersons) {
                ++captions;
                EXPECT_FALSE(l->isVisibleTo(f));
            }
        EXPECT_EQ(captions, 1);
        // Ten category buttons; the eleventh and twelfth are not offered.
        EXPECT_FALSE(child<QPushButton>(f, "cmdDaste11")->isVisibleTo(f));
        EXPECT_EQ(child<QPushButton>(f, "cmdDaste01")->text(), lit(u"غذا"));
        f->newOrder();
        f->pressCategory(1);
        f->pressItem(1);
        EXPECT_EQ(f->draft().lines().value(0).code, 1);
    }
}

// The simple form's touch panel has twenty-six item buttons, filled in the
// order of the items' codes; what does not fit is said, never dropped silently.
TEST_F(FrmSefareshEsayTest, TouchPanelShowsTwentySixItemsByCodeAndSaysHowManyMore)
{
    for (int code = 37; code >= 10; --code)
        addDish(code, lit(u"غذا %1").arg(code), 1000);
    auto f = form(FrmSefareshEsay::kTouchKind);
    f->newOrder();
    f->pressCategory(1);
    EXPECT_TRUE(child<QPushButton>(f.get(), "cmdKala26")->isVisibleTo(f.get()));
    EXPECT_FALSE(child<QPushButton>(f.get(), "cmdKala27")->isVisibleTo(f.get()));
    EXPECT_EQ(child<QPushButton>(f.get(), "cmdKala03")->text(), lit(u"غذا 10"));
    EXPECT_EQ(child<QPushButton>(f.get(), "cmdKala26")->text(), lit(u"غذا 33"));
    EXPECT_EQ(messages.lastText(), texts::kItemsNotShown.arg(30 - 26));
}

TEST_F(FrmSefareshEsayTest, SaveNeedsASubscriptionCodeAndAServingPlace)
{
    auto f = form();
    struct Case {
        const char *code;
        const char *place;
        QString refusal;
    };
    const Case cases[] = {
        {"", "سالن", lit(u"كد اشتراك را تعيين نموده و سپس اطلاعات را ثبت نمائيد")},
        {"1", "", lit(u"محل سرو را تعيين نموده و سپس اطلاعات را ثبت نمائيد")},
        {"  ", "", lit(u"كد اشتراك را تعيين نموده و سپس اطلاعات را ثبت نمائيد")},
    };
    key(f.get(), Qt::Key_F2);
    f->addItemToOrder(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        messages.clear();
        header(f.get(), QString::fromUtf8(c.code), QString::fromUtf8(c.place));
        key(f.get(), Qt::Key_F4);
        EXPECT_EQ(messages.lastText(), c.refusal);
        EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), 0);
        EXPECT_TRUE(f->controller().isNew());
    }
    header(f.get(), lit(u"1"), lit(u"سالن"));
    child<QComboBox>(f.get(), "cmbSabtNumMiz")->setEditText(lit(u"12"));
    child(f.get(), "txtAddress")->setText(lit(u"خيابان اول"));
    key(f.get(), Qt::Key_F4);
    const auto row = mainDb().row(lit(u"SELECT MahalServ, NumberMiz, AddressMoshtari, CodeMoshtari, NumberSefaresh FROM Res_tblSefaresh"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(0).toString(), lit(u"سالن"));
    EXPECT_EQ(row->value(2).toString(), lit(u"خيابان اول"));
    EXPECT_EQ(row->value(3).toInt(), 1);
    EXPECT_EQ(row->value(4).toInt(), 100);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub")), 1);
}

TEST_F(FrmSefareshEsayTest, EditStoresTheNewPackagingAndKeepsWhatWasReceived)
{
    auto f = form();
    const qint64 id = saved(*f, {2});
    ASSERT_NE(id, 0);
    EXPECT_EQ(stored("CurPakage", id), 2000);
    EXPECT_EQ(stored("CurTotal", id), 22000);
    // Part paid in cash and part on a card elsewhere.
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"CurDaryafti"), 10000}, {lit(u"CurEtebari"), 5000}, {lit(u"CurBaghi"), 7000}},
                    lit(u"IdSefaresh = ?"), {id});

    f->loadInvoice(id);
    key(f.get(), Qt::Key_F3);
    ASSERT_TRUE(f->controller().isEdit());
    f->addItemToOrder(2);
    key(f.get(), Qt::Key_F4);
    EXPECT_EQ(stored("CurPakage", id), 4000);
    EXPECT_EQ(stored("CurTotal", id), 44000);
    EXPECT_EQ(stored("CurDaryafti", id), 10000);
    EXPECT_EQ(stored("CurEtebari", id), 5000);
    EXPECT_EQ(stored("CurBaghi", id), 44000 - 10000 - 5000);
    EXPECT_EQ(stored("NumberSefaresh", id), 100);
}

// F10 flips a remembered choice, and the caption shows that choice also
// after a settled save, so the next press means what the caption says.
TEST_F(FrmSefareshEsayTest, SettleOnSaveIsAChoiceItsCaptionAlwaysShows)
{
    auto f = form();
    auto *settle = child<QPushButton>(f.get(), "cmdTasviyeh");
    auto orderSettledBy = [&](int presses) {
        key(f.get(), Qt::Key_F2);
        EXPECT_TRUE(f->addItemToOrder(1));
        header(f.get(), lit(u"1"), lit(u"سالن"));
        for (int i = 0; i < presses; ++i)
            key(f.get(), Qt::Key_F10);
        EXPECT_EQ(settle->text(), presses % 2 ? texts::kCapNoSettle : texts::kCapSettle);
        key(f.get(), Qt::Key_F4);
        EXPECT_EQ(settle->text(), texts::kCapSettle);
        return stored("ChkTasvieh", f->shownInvoice()->record.header.id) != 0;
    };
    EXPECT_TRUE(orderSettledBy(1));
    EXPECT_TRUE(orderSettledBy(1));
    EXPECT_FALSE(orderSettledBy(2));
    EXPECT_FALSE(orderSettledBy(0));
}

TEST_F(FrmSefareshEsayTest, DeleteLogsTheInvoiceThenRemovesItWithItsTripsAndCardParts)
{
    auto f = form();
    const qint64 id = saved(*f, {1, 2});
    mainDb().insert(lit(u"Res_tblPeyk"), {{lit(u"R_IdSefaresh"), id}});
    mainDb().insert(lit(u"Res_tblPozFact"), {{lit(u"R_IdFact"), id}, {lit(u"Mablagh"), 100}});
    const qint64 other = saved(*f, {1});

    f->loadInvoice(id);
    messages.answerNext(true);
    key(f.get(), Qt::Key_F8);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}), 0);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}), 0);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblPeyk")), 0);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblPozFact")), 0);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {other}), 1);
    // The change log holds the deleted invoice and its two lines.
    EXPECT_EQ(database(db::Role::Log).scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(), 1);
    EXPECT_EQ(database(db::Role::Log).scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub")).toInt(), 2);
}

// The view level neither takes orders nor edits, level 4 does not delete,
// and level 2 does not settle (the view level does).
TEST_F(FrmSefareshEsayTest, BelowTheirLevelsNoOrderIsTakenEditedDeletedOrSettled)
{
    auto f = form();
    const qint64 id = saved(*f, {1});
    ASSERT_NE(id, 0);
    const StoredOrder loaded = *OrderStore(session).load(id);
    struct Case {
        const char *name;
        int feature, level;
        QString refusal;
        std::function<void()> onScreen;
        std::function<void()> inService;
    };
    const Case cases[] = {
        {"edit", kOrderFeature, 3, texts::kNoEditRight, [&] { key(f.get(), Qt::Key_F3); },
         [&] { OrderStore(session).update(loaded, loaded.record, false, false); }},
        {"delete", kOrderFeature, 4, texts::kNoDeleteRight,
         [&] {
             messages.answerNext(true);
             key(f.get(), Qt::Key_F8);
         },
         [&] { OrderStore(session).remove(loaded); }},
        {"settle", kSettlementFeature, 2, texts::kNoSettleRight, [&] { key(f.get(), Qt::Key_F10); },
         [&] { Settlement(session).settle(id, Settlement(session).money(id)); }},
        {"card", kSettlementFeature, 2, texts::kNoSettleRight, [] {},
         [&] { Settlement(session).payByCard(id, lit(u"ملت"), Settlement(session).money(id)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        session.access.setLevel(c.feature, c.level);
        f->loadInvoice(id);
        messages.clear();
        c.onScreen();
        if (c.refusal == texts::kNoEditRight)
            EXPECT_FALSE(f->controller().isEdit());
        if (QString::fromLatin1(c.name) != lit(u"card"))
            EXPECT_EQ(messages.lastText(), c.refusal);
        try {
            c.inService();
            ADD_FAILURE() << "the service wrote at level " << c.level;
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), c.refusal);
        }
        EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}), 1);
        EXPECT_EQ(stored("CurDaryafti", id), 0);
        EXPECT_EQ(stored("CurEtebari", id), 0);
        session.access.setLevel(c.feature, 5);
    }
    // Level 3 only looks: a new order needs the edit level, at the save.
    session.access.setLevel(kOrderFeature, 3);
    const int before = count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh"));
    messages.clear();
    saved(*f, {2});
    EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), before);
    session.access.setLevel(kOrderFeature, 4);
    key(f.get(), Qt::Key_F4);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), before + 1);
}

// Showing a saved invoice shows its serving place in its own box and
// keeps the work group chosen for printing: F12 prints along that group.
TEST_F(FrmSefareshEsayTest, ShowingAnInvoiceKeepsTheChosenWorkGroup)
{
    workGroupRoute(lit(u"آشپزخانه"));
    auto f = form();
    auto *group = child<QComboBox>(f.get(), "cmbSetPrinterPaper");
    group->setEditText(lit(u"آشپزخانه"));
    const qint64 id = saved(*f, {1});
    ASSERT_NE(id, 0);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MahalServ FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toString(), lit(u"سالن"));
    printed.layouts.clear();
    f->loadInvoice(id);
    EXPECT_EQ(group->currentText(), lit(u"آشپزخانه"));
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtServ")->currentText(), lit(u"سالن"));
    messages.clear();
    key(f.get(), Qt::Key_F12);
    EXPECT_EQ(printed.layouts, QStringList({lit(u"RptFactorHot")}));
}

TEST_F(FrmSefareshEsayTest, NewAndLoadReplaceEveryAmountTaxIncluded)
{
    taxAt(9);
    auto f = form();
    const qint64 taxed = saved(*f, {1});
    EXPECT_EQ(stored("3Maliyat", taxed), 10800);
    mainDb().update(lit(u"Res_tblSefareshSet"), {{lit(u"chkMaliyat"), 0}}, lit(u"R_Code = ?"), {5});
    auto g = form();
    const qint64 plain = saved(*g, {2});
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"AddressMoshtari"), QVariant()}, {lit(u"DescSefaresh"), QVariant()}},
                    lit(u"IdSefaresh = ?"), {plain});
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"AddressMoshtari"), lit(u"خيابان اول")}, {lit(u"DescSefaresh"), lit(u"تند")}},
                    lit(u"IdSefaresh = ?"), {taxed});

    g->loadInvoice(taxed);
    EXPECT_EQ(child<QLabel>(g.get(), "lblMaliyat")->text(), lit(u"10,800"));
    EXPECT_EQ(child(g.get(), "txtAddress")->text(), lit(u"خيابان اول"));
    // A Null column shows empty, not what the invoice before left.
    g->loadInvoice(plain);
    EXPECT_EQ(child(g.get(), "txtAddress")->text(), QString());
    EXPECT_EQ(child<QComboBox>(g.get(), "DescSefaresh")->currentText(), QString());
    EXPECT_EQ(child<QLabel>(g.get(), "lblMaliyat")->text(), QString());
    EXPECT_EQ(child(g.get(), "CurPakage")->text(), lit(u"2,000"));

    g->loadInvoice(taxed);
    key(g.get(), Qt::Key_F2);
    EXPECT_EQ(child<QLabel>(g.get(), "lblMaliyat")->text(), QString());
    for (const char *box : {"txtTakhfif", "txtSabtTakhfif", "txtSayerAdd", "CurSayer", "txtSabtHamle", "CurPakage", "CurServies"})
        EXPECT_EQ(child(g.get(), box)->text(), lit(u"0")) << box;
    // The serving place stays for the next order.
    EXPECT_EQ(child<QComboBox>(g.get(), "cmbSabtServ")->currentText(), lit(u"سالن"));
}

TEST_F(FrmSefareshEsayTest, CodeEntryAddsOnlyCheckedItemsAndEachScanOneUnit)
{
    auto f = form();
    key(f.get(), Qt::Key_F2);
    QLineEdit *code = child(f.get(), "txtCode");
    QLineEdit *quantity = child(f.get(), "txtTedad");
    // A wrong code: no half-written line, whether left with Enter or with Tab.
    code->setText(lit(u"99"));
    key(code, Qt::Key_Return);
    EXPECT_EQ(messages.lastText(), texts::kWrongCode);
    EXPECT_TRUE(child(f.get(), "txtName")->text().isEmpty());
    code->setText(lit(u"99"));
    quantity->setText(lit(u"3"));
    messages.clear();
    key(quantity, Qt::Key_Return);
    EXPECT_EQ(messages.lastText(), texts::kWrongCode);
    EXPECT_FALSE(f->draft().hasItems());

    // With barcodes on, every scan is one more unit.
    session.settings.set(lit(u"chk14"), 1);
    for (int scan = 1; scan <= 3; ++scan) {
        code->setText(lit(u"626001"));
        key(code, Qt::Key_Return);
        ASSERT_EQ(f->draft().lines().value(0).code, 2);
        EXPECT_EQ(f->draft().lines().value(0).quantity, scan);
    }
}

TEST_F(FrmSefareshEsayTest, SavePrintsAlongTheWorkGroupsRoutesUnlessNoPrintIsTicked)
{
    app::settings::PrintRoute r = workGroupRoute(lit(u"سالن"));
    // The simple form prints its own layout set: a name only the main form
    // honours is passed over, one only the simple and classic forms know prints.
    r.layoutName = st::kLayout10;
    tarvelo::app::settings::testing::storeRoute(mainDb(), r);
    r.layoutName = st::kLayout22;
    tarvelo::app::settings::testing::storeRoute(mainDb(), r);

    auto f = form();
    child<QComboBox>(f.get(), "cmbSetPrinterPaper")->setEditText(lit(u"سالن"));
    const qint64 id = saved(*f, {1});
    ASSERT_NE(id, 0);
    EXPECT_EQ(printed.layouts, QStringList({lit(u"RptFactorHot"), lit(u"RptFactorA5VF")}));
    // The print key reprints the invoice shown.
    key(f.get(), Qt::Key_F12);
    EXPECT_EQ(printed.layouts.size(), 4);

    printed.layouts.clear();
    child<QCheckBox>(f.get(), "chkNoPrint")->setChecked(true);
    EXPECT_NE(saved(*f, {2}), 0);
    EXPECT_TRUE(printed.layouts.isEmpty());
}

TEST_F(FrmSefareshEsayTest, AnOutdatedScratchDatabaseIsReportedAndKept)
{
    if (database(db::Role::Scratch).engine() != db::Engine::Sqlite)
        GTEST_SKIP() << "the scratch database is a workstation file";
    const QString file = database(db::Role::Scratch).location();
    database(db::Role::Scratch).exec(lit(u"DROP TABLE SetSefareshEsay"));
    database(db::Role::Scratch).exec(lit(u"CREATE TABLE SetSefareshEsay (CodeUser INTEGER, cmbDaste1 TEXT)"));
    auto f = form();
    EXPECT_FALSE(f->isReady());
    EXPECT_EQ(messages.lastText(), texts::kScratchOutdated);
    EXPECT_TRUE(session.connections.has(db::Role::Scratch));
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(FrmSefareshEsayTest, SerialCallerIdKeepsSplitFramesOfBothMakersAndLogsOnlyWhenAsked)
{
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 9}, {lit(u"LastName"), lit(u"رضايي")}, {lit(u"TelMahal"), lit(u"12345678")}});
    struct Case {
        QString maker;
        QList<QByteArray> polls;
        bool saveCalls;
    };
    const Case cases[] = {
        // A frame is taken once what follows its tail is known: a quiet poll
        // after the tail, and one more for the log to store it.
        {callerid::texts::kMakerSegal, {"A3123", "45678B", "", ""}, true},
        {callerid::texts::kMakerCaspian, {"1:CallerID 123", "45678 EEE", ""}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.maker.toStdString());
        mainDb().exec(lit(u"DELETE FROM Res_CallerIDSave"));
        fixture::PtyPair pty;
        ASSERT_TRUE(pty.isOpen());
        serial::setDeviceForPort(7, pty.slave);
        mainDb().exec(lit(u"DELETE FROM Res_CallerID"));
        callerid::CallerIdSettings settings;
        settings.haveCallerId = true;
        settings.maker = c.maker;
        settings.port1 = 7;
        settings.saveCalls = c.saveCalls;
        settings.save(mainDb());

        auto f = form();
        callerid::FraCaller *calls = f->callerFrame();
        ASSERT_TRUE(calls->readerRunning());
        calls->reader()->pause(); // the test polls by itself
        for (const QByteArray &bytes : c.polls) {
            if (!bytes.isEmpty())
                ASSERT_TRUE(pty.send(bytes));
            QTest::qWait(200);
            calls->reader()->pollOnce();
        }
        ASSERT_EQ(calls->callCount(), 1);
        const auto call = calls->selectedCall();
        ASSERT_TRUE(call);
        EXPECT_EQ(call->number, lit(u"12345678"));
        EXPECT_EQ(call->code, lit(u"9"));
        EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_CallerIDSave")), c.saveCalls ? 1 : 0);
        f.reset();
        serial::setDeviceForPort(7, QString());
    }
}



// F11 starts the serial caller ID (the box may be switched off in the
// settings) and, while it reads, only shows the call panel again; it never
// runs the correction save of an invoice being edited.
TEST_F(FrmSefareshEsayTest, F11StartsTheCallerIdAndOnlyShowsItsPanelWhileItReads)
{
    fixture::PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    serial::setDeviceForPort(7, pty.slave);
    mainDb().exec(lit(u"DELETE FROM Res_CallerID"));
    callerid::CallerIdSettings settings;
    settings.haveCallerId = false; // switched off: the panel is hidden at opening
    settings.maker = callerid::texts::kMakerSegal;
    settings.port1 = 7;
    settings.save(mainDb());
    auto f = form();
    f->show();
    callerid::FraCaller *calls = f->callerFrame();
    const qint64 id = saved(*f, {1});
    ASSERT_GT(id, 0);
    f->loadInvoice(id);
    key(f.get(), Qt::Key_F3);
    ASSERT_TRUE(f->controller().isEdit());
    child<QComboBox>(f.get(), "cmbSabtServ")->setEditText(lit(u"بيرون"));
    EXPECT_FALSE(calls->readerRunning());
    messages.clear();
    key(f.get(), Qt::Key_F11);
    EXPECT_TRUE(calls->readerRunning());
    EXPECT_TRUE(calls->isVisible());
    // While it reads: the panel again, nothing else.
    calls->hide();
    key(f.get(), Qt::Key_F11);
    EXPECT_TRUE(calls->readerRunning());
    EXPECT_TRUE(calls->isVisible());
    EXPECT_TRUE(f->controller().isEdit()) << "no correction save";
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MahalServ FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toString(), lit(u"سالن"));
    EXPECT_EQ(messages.questions(), 0) << messages.texts().join(lit(u" / ")).toStdString();
    messages.answerNext(true);
    f.reset();
    serial::setDeviceForPort(7, QString());
}

// F4 and the form's other keys pressed in a header combo box ("محل سرو",
// "كد اشتراك") go to the form: F4 saves, the box opens no list.
TEST_F(FrmSefareshEsayTest, TheFormsKeysPressedInAHeaderComboBoxGoToTheForm)
{
    for (const char *name : {"cmbSabtServ", "cmbSabtCode"}) {
        SCOPED_TRACE(name);
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        auto f = form();
        f->show();
        key(f.get(), Qt::Key_F2);
        ASSERT_TRUE(f->addItemToOrder(1));
        header(f.get(), lit(u"1"), lit(u"سالن"));
        auto *box = child<QComboBox>(f.get(), name);
        box->lineEdit()->setFocus();
        QTest::keyClick(box->lineEdit(), Qt::Key_F4);
        EXPECT_FALSE(box->view()->isVisible()) << "the box's own list";
        EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), 1) << messages.texts().join(lit(u" / ")).toStdString();
        EXPECT_FALSE(f->controller().isNew());
        // F2 from the box too: a new order.
        QTest::keyClick(box->lineEdit(), Qt::Key_F2);
        EXPECT_TRUE(f->controller().isNew());
        messages.answerNext(true);
    }
}

// An invoice the form deleted leaves its own list: its row goes, and the
// list of that one invoice is hidden.
TEST_F(FrmSefareshEsayTest, AnInvoiceItDeletedLeavesItsOwnList)
{
    auto f = form();
    const qint64 first = saved(*f, {1});
    const qint64 second = saved(*f, {2});
    InvoiceListPanel *list = f->invoiceList();
    list->refill();
    ASSERT_EQ(list->rows().size(), 2);
    for (const qint64 id : {first, second}) {
        int row = -1;
        for (int r = 0; r < list->rows().size(); ++r)
            if (list->rows()[r].id == id)
                row = r;
        ASSERT_GE(row, 0);
        list->pickRow(row);
        messages.answerNext(true);
        key(f.get(), Qt::Key_F8);
        EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}), 0);
        for (const InvoiceListRow &r : list->rows())
            EXPECT_NE(r.id, id);
        EXPECT_EQ(list->GridViewFactor->rowCount(), int(list->rows().size()));
    }
    EXPECT_TRUE(list->rows().isEmpty());
    EXPECT_TRUE(list->GridViewFactor->isHidden());
}

// Closing the form while an order is typed or an invoice edited asks Undo's
// question; No keeps the form and what was typed, an idle form closes quietly.
TEST_F(FrmSefareshEsayTest, ClosingAnOrderBeingEnteredAsksFirst)
{
    auto f = form();
    f->show();
    key(f.get(), Qt::Key_F2);
    ASSERT_TRUE(f->addItemToOrder(1));
    messages.answerNext(false);
    EXPECT_FALSE(f->close());
    EXPECT_EQ(messages.lastText(), texts::kAskUndoNew);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->controller().isNew());

    // Saved and shown again: closing asks nothing.
    header(f.get(), lit(u"1"), lit(u"سالن"));
    key(f.get(), Qt::Key_F4);
    ASSERT_TRUE(f->shownInvoice());
    key(f.get(), Qt::Key_F3);
    ASSERT_TRUE(f->controller().isEdit());
    messages.answerNext(true);
    const int before = int(messages.shown().size());
    EXPECT_TRUE(f->close());
    ASSERT_EQ(int(messages.shown().size()), before + 1);
    EXPECT_EQ(messages.lastText(), texts::kAskUndoEdit);

    auto idle = form();
    idle->show();
    const int quiet = int(messages.shown().size());
    EXPECT_TRUE(idle->close());
    EXPECT_EQ(int(messages.shown().size()), quiet);
}

// With card orders on, the reader is paused at opening: the caller-ID button
// says it is off instead of showing the reader's green.
TEST_F(FrmSefareshEsayTest, WithCardOrdersTheCallerIdButtonSaysTheReaderIsOff)
{
    fixture::PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    serial::setDeviceForPort(7, pty.slave);
    mainDb().exec(lit(u"DELETE FROM Res_CallerID"));
    callerid::CallerIdSettings settings;
    settings.haveCallerId = true;
    settings.maker = callerid::texts::kMakerSegal;
    settings.port1 = 7;
    settings.save(mainDb());
    for (bool cardOrders : {false, true}) {
        SCOPED_TRACE(cardOrders);
        session.settings.set(lit(u"chk15"), cardOrders ? 1 : 0);
        auto f = form();
        auto *button = child<QPushButton>(f.get(), "cmdCallerID");
        const bool green = button->autoFillBackground() && button->palette().color(QPalette::Button) == QColor(128, 255, 128);
        EXPECT_EQ(green, !cardOrders);
        EXPECT_EQ(button->text() == callerid::texts::kStartReader, !cardOrders);
    }
}


// After a save and after a load the figures the form shows are grouped as
// the recalculated ones are: the payable, the service and every line's price
// and total ("1,089,999,999", never "1089999999").
TEST_F(FrmSefareshEsayTest, SavedAndLoadedFiguresReadGrouped)
{
    taxAt(9);
    addDish(3, lit(u"02 پيتزا مخلوط Margherita Special با پنير ويژ"), 999999999);
    auto f = form();
    const qint64 id = saved(*f, {3});
    ASSERT_NE(id, 0);
    const QRegularExpression ungrouped(lit(u"\\d{4}"));
    const auto expectGrouped = [&](QWidget *on, const char *when) {
        SCOPED_TRACE(when);
        for (const char *box : {"txtSabtBaghi", "CurServies"})
            EXPECT_FALSE(child(on, box)->text().contains(ungrouped)) << box << " " << child(on, box)->text().toStdString();
        auto *grid = child<QTableWidget>(on, "GridMaster");
        ASSERT_GE(grid->rowCount(), 1);
        for (int c = 4; c <= 5; ++c)
            EXPECT_FALSE(grid->item(0, c)->text().contains(ungrouped)) << grid->item(0, c)->text().toStdString();
        EXPECT_EQ(grid->item(0, 5)->text(), lit(u"999,999,999"));
    };
    expectGrouped(f.get(), "saved");
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"1,089,999,999"));
    auto g = form();
    g->loadInvoice(id);
    expectGrouped(g.get(), "loaded");
    EXPECT_EQ(child(g.get(), "txtSabtBaghi")->text(), lit(u"1,089,999,999"));
}

} // namespace

namespace {

// A call from a caller not in the register is refused with the warning: no
// order for the default customer, no number written into the address.
TEST_F(FrmSefareshEsayTest, ACallFromAnUnregisteredCallerIsRefusedWithAWarning)
{
    auto f = form();
    callerid::ListedCall call;
    call.line = lit(u"1");
    call.number = lit(u"09121112233");
    messages.clear();
    emit f->callerFrame()->takeCallRequested(call);
    EXPECT_EQ(messages.lastText(), texts::kCallNotRegistered);
    EXPECT_FALSE(f->isEntering());
    EXPECT_NE(child<QComboBox>(f.get(), "cmbSabtCode")->currentText(), lit(u"1"));
    EXPECT_FALSE(child(f.get(), "txtAddress")->text().contains(call.number));
}

} // namespace
