#include "common/testing/Signs.h"
#include "common/testing/TestDatabase.h"
#include "common/ui/NumberBoxes.h"
#include "common/text/Literal.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/Screens.h"
#include "orders/core/OrderTexts.h"
#include "orders/main/FrmSefareshEsayBig.h"
#include "orders/tests/FormInput.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::formtest;

namespace {

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

class FrmSefareshEsayBigTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        session.userCode = 5;
        orderSettings(5, false, 0, 0);
        category(lit(u"غذا"), 1);
        category(lit(u"نوشيدني"), 2);
        item(1, lit(u"كباب"), lit(u"غذا"), 250000);
        item(2, lit(u"جوجه"), lit(u"غذا"), 180000);
        item(3, lit(u"دوغ"), lit(u"نوشيدني"), 25001, lit(u"6260001"));
    }

    void orderSettings(int user, bool tax, int taxPercent, double service)
    {
        mainDb().insert(lit(u"Res_tblSefareshSet"), {{lit(u"R_Code"), user},
                                                  {lit(u"chkMaliyat"), tax ? 1 : 0},
                                                  {lit(u"txtDarsadMaliyat"), taxPercent},
                                                  {lit(u"SetServies"), service}});
    }
    void category(const QString &name, int priority)
    {
        mainDb().insert(lit(u"Res_tblTypeMenu"), {{lit(u"TypeMenu"), name}, {lit(u"OlaviyatDaste"), priority}});
    }
    void item(int code, const QString &name, const QString &cat, double price, const QString &barcode = {},
              bool noDiscount = false, int priority = 0)
    {
        mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), code},
                                            {lit(u"NameGhaza"), name},
                                            {lit(u"DasteGhaza"), cat},
                                            {lit(u"MablaghGhaza"), price},
                                            {lit(u"ZamanServ"), barcode},
                                            {lit(u"chkNoTakhfif"), noDiscount ? 1 : 0},
                                            {lit(u"OlaviyatGhaza"), priority},
                                            {lit(u"ResTalar"), 1}});
    }
    void customer(int number, bool ownPrice)
    {
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), number},
                                               {lit(u"FirstName"), lit(u"علي")},
                                               {lit(u"LastName"), lit(u"رضايي")},
                                               {lit(u"chkCur"), ownPrice ? 1 : 0}});
    }

    std::unique_ptr<FrmSefareshEsayBig> form(int kind = 2)
    {
        return std::make_unique<FrmSefareshEsayBig>(session, kind);
    }
    static QString cell(QWidget *f, int row, int column)
    {
        auto *grid = child<QTableWidget>(f, "GridMaster");
        return grid->item(row, column) ? grid->item(row, column)->text() : QString();
    }
    static QPushButton *button(QWidget *f, const QString &name) { return f->findChild<QPushButton *>(name); }
};


TEST_F(FrmSefareshEsayBigTest, WithoutOrderSettingsTheFormRefusesToOpen)
{
    session.userCode = 9;
    auto f = form();
    EXPECT_FALSE(f->isReady());
    EXPECT_EQ(messages.lastText(), texts::kNoOrderSettings1 + QChar(13) + texts::kNoOrderSettings2);
}

TEST_F(FrmSefareshEsayBigTest, OpensFromTheSalesMenuByName)
{
    registerScreens();
    ASSERT_TRUE(ui::ScreenRegistry::instance().has(lit(u"FrmSefareshEsayBig")));
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"FrmSefareshEsayBig"), session, nullptr, 2));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QTabWidget>(w.get(), "SSTab1")->currentIndex(), 1);
    session.userCode = 9;
    EXPECT_EQ(ui::ScreenRegistry::instance().create(lit(u"FrmSefareshEsayBig"), session, nullptr, 2), nullptr);
}

TEST_F(FrmSefareshEsayBigTest, CategoryButtonsLayOutTheirItems)
{
    auto f = form();
    EXPECT_EQ(button(f.get(), lit(u"cmdDaste01"))->text(), lit(u"غذا"));
    EXPECT_EQ(button(f.get(), lit(u"cmdDaste02"))->text(), lit(u"نوشيدني"));
    EXPECT_TRUE(button(f.get(), lit(u"cmdDaste03"))->text().isEmpty());
    // A button without a category keeps its place but cannot be pressed.
    EXPECT_TRUE(button(f.get(), lit(u"cmdDaste02"))->isEnabled());
    EXPECT_FALSE(button(f.get(), lit(u"cmdDaste03"))->isEnabled());
    EXPECT_FALSE(button(f.get(), lit(u"cmdDaste03"))->isHidden());
    EXPECT_TRUE(button(f.get(), lit(u"cmdKala01"))->isHidden());

    f->pressCategory(1);
    EXPECT_EQ(button(f.get(), lit(u"cmdKala01"))->text(), lit(u"كباب"));
    EXPECT_EQ(button(f.get(), lit(u"cmdKala02"))->text(), lit(u"جوجه"));
    EXPECT_FALSE(button(f.get(), lit(u"cmdKala02"))->isHidden());
    EXPECT_TRUE(button(f.get(), lit(u"cmdKala03"))->isHidden());

    // A category with fewer items clears the surplus buttons.
    f->pressCategory(2);
    EXPECT_EQ(button(f.get(), lit(u"cmdKala01"))->text(), lit(u"دوغ"));
    EXPECT_TRUE(button(f.get(), lit(u"cmdKala02"))->isHidden());
    EXPECT_TRUE(child(f.get(), "txtKala02")->text().isEmpty());

    // An empty slot: the warning, and the previous items stay.
    messages.clear();
    f->pressCategory(3);
    EXPECT_EQ(messages.lastText(), texts::kEmptyCategory);
    EXPECT_EQ(button(f.get(), lit(u"cmdKala01"))->text(), lit(u"دوغ"));
}

TEST_F(FrmSefareshEsayBigTest, NoItemOrCategoryIsHiddenSilently)
{
    for (int i = 0; i < 40; ++i)
        item(100 + i, QStringLiteral("i%1").arg(i), lit(u"غذا"), 1000, {}, false, 10 + i);
    for (int i = 0; i < 12; ++i)
        category(QStringLiteral("c%1").arg(i), 10 + i);
    auto f = form();
    messages.clear();
    f->pressCategory(1);
    EXPECT_FALSE(button(f.get(), lit(u"cmdKala32"))->isHidden());
    EXPECT_TRUE(messages.contains(texts::kItemsNotShown.arg(42 - 32)));
    EXPECT_TRUE(messages.contains(texts::kCategoriesNotShown.arg(14 - 12)));
    // The grid tab's list without a category shows every item.
    EXPECT_EQ(child<QTableWidget>(f.get(), "GridDaste1")->rowCount(), 43);
}

TEST_F(FrmSefareshEsayBigTest, CategoryCaptionsFollowARename)
{
    auto f = form();
    mainDb().exec(lit(u"UPDATE Res_tblTypeMenu SET TypeMenu = ? WHERE TypeMenu = ?"), {lit(u"غذاي اصلي"), lit(u"غذا")});
    mainDb().exec(lit(u"UPDATE Res_tblGhaza SET DasteGhaza = ? WHERE DasteGhaza = ?"), {lit(u"غذاي اصلي"), lit(u"غذا")});
    f->pressCategory(1);
    // The caption may take a line per word on its narrow button.
    EXPECT_EQ(button(f.get(), lit(u"cmdDaste01"))->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), lit(u"غذاي اصلي"));
    EXPECT_EQ(button(f.get(), lit(u"cmdKala01"))->text(), lit(u"كباب"));
}

// The open quantity editor follows its cell: digits typed into it widen
// the line's columns (and any layout pass may move them), and the editor is
// laid again over the quantity cell, clear of the line amount beside it.
TEST_F(FrmSefareshEsayBigTest, TheOpenQuantityEditorFollowsItsCell)
{
    auto f = form();
    f->show();
    f->pressCategory(1);
    f->pressItem(1);
    f->pressItem(2);
    auto *editor = child(f.get(), "txtGrid");
    auto *lines = f->findChild<QTableWidget *>(lit(u"GridMaster"));
    ASSERT_TRUE(lines && !editor->isHidden());
    for (int digit : {9, 9, 9})
        f->pressDigit(digit);
    // The columns move as a wide amount makes them (a name column narrowed, the amount's widened).
    lines->horizontalHeader()->resizeSection(2, lines->horizontalHeader()->sectionSize(2) - 40);
    lines->horizontalHeader()->resizeSection(5, lines->horizontalHeader()->sectionSize(5) + 40);
    QCoreApplication::processEvents();
    const QRect quantity = lines->visualRect(lines->model()->index(1, 3));
    const QRect amount = lines->visualRect(lines->model()->index(1, 5));
    EXPECT_GE(editor->geometry().left(), quantity.left());
    EXPECT_LE(editor->geometry().right(), quantity.right());
    EXPECT_FALSE(editor->geometry().intersects(amount)) << "the line amount stays in sight";
}

TEST_F(FrmSefareshEsayBigTest, ItemButtonsAddUnitsAndTheKeypadTypesTheQuantity)
{
    auto f = form();
    EXPECT_FALSE(f->isEntering());
    f->pressCategory(1);
    f->pressItem(1); // starts a new order
    EXPECT_TRUE(f->isEntering());
    f->pressItem(1);
    f->pressItem(2);
    EXPECT_EQ(cell(f.get(), 0, 3), lit(u"2"));
    EXPECT_EQ(cell(f.get(), 1, 2), lit(u"جوجه"));
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"680,000"));

    // The quantity box is open over the last added line: the next digit
    // replaces its quantity, the following ones are appended.
    auto *grid = child(f.get(), "txtGrid");
    EXPECT_FALSE(grid->isHidden());
    // Within its cell's width: the line amount beside it shows whole.
    auto *lines = f->findChild<QTableWidget *>(lit(u"GridMaster"));
    ASSERT_TRUE(lines);
    const QRect quantity = lines->visualRect(lines->model()->index(1, 3));
    EXPECT_GE(grid->geometry().left(), quantity.left());
    EXPECT_LE(grid->geometry().right(), quantity.right());
    f->pressDigit(3);
    EXPECT_EQ(f->keypadTarget(), FrmSefareshEsayBig::LineQuantity);
    f->pressDigit(4);
    EXPECT_EQ(cell(f.get(), 1, 3), lit(u"34"));
    f->pressItem(1);
    f->pressDigit(2);
    f->pressPoint();
    f->pressDigit(5);
    EXPECT_EQ(cell(f.get(), 0, 3), lit(u"2.5"));
    EXPECT_EQ(cell(f.get(), 0, 5), lit(u"625,000"));

    // Plus and minus act on the line quantity.
    button(f.get(), lit(u"cmdPlus"))->click();
    EXPECT_EQ(cell(f.get(), 0, 3), lit(u"3.5"));
    button(f.get(), lit(u"cmdMin"))->click();
    button(f.get(), lit(u"cmdMin"))->click();
    EXPECT_EQ(cell(f.get(), 0, 3), lit(u"1.5"));
    // Minus works while the quantity is above 1.
    button(f.get(), lit(u"cmdMin"))->click();
    button(f.get(), lit(u"cmdMin"))->click();
    EXPECT_EQ(cell(f.get(), 0, 3), lit(u"0.5"));
}

TEST_F(FrmSefareshEsayBigTest, KeypadDoesNothingBeforeABoxWasLeft)
{
    auto f = form();
    button(f.get(), lit(u"cmdNew"))->click();
    f->pressDigit(5);
    f->pressPoint();
    f->pressEnter();
    EXPECT_EQ(f->keypadTarget(), FrmSefareshEsayBig::NoTarget);
    EXPECT_FALSE(f->keypadAppend());
    // After an amount box was left the keys still type nowhere.
    auto *pack = child(f.get(), "CurPakage");
    enter(pack);
    f->pressDigit(5);
    EXPECT_EQ(f->keypadTarget(), 10);
    EXPECT_EQ(pack->text(), lit(u"0"));
}

TEST_F(FrmSefareshEsayBigTest, DedicatedPriceCustomerRefusesPressesOnlyInItsOwnWindow)
{
    customer(17, true);
    mainDb().insert(lit(u"Res_tblGharardad"), {{lit(u"NumGharardad"), 1}, {lit(u"CodeMoshtari"), 17}, {lit(u"chkEndGh"), 0}});
    mainDb().insert(lit(u"Res_tblGharardadSub"), {{lit(u"R_Num_Gharardad"), 1}, {lit(u"CodeGhaza"), 1}, {lit(u"GheymatGhaza"), 200000.0}});
    auto a = form();
    auto b = form();
    a->pressCategory(1);
    b->pressCategory(1);
    a->newOrder();
    b->newOrder();

    auto *codeA = child<QComboBox>(a.get(), "cmbSabtCode");
    enter(codeA->lineEdit());
    codeA->setEditText(lit(u"17"));
    a->pressItem(1); // leaving the code box looks the customer up first
    EXPECT_EQ(cell(a.get(), 0, 4), lit(u"200,000"));
    EXPECT_EQ(child(a.get(), "txtSabtBaghi")->text(), lit(u"200,000"));

    // A's code box emptied: A refuses, B is not affected.
    codeA->setEditText(QString());
    messages.clear();
    a->pressItem(2);
    EXPECT_EQ(messages.lastText(), texts::kSubscriptionFirst);
    EXPECT_TRUE(cell(a.get(), 1, 1).isEmpty());
    b->pressItem(1);
    EXPECT_EQ(cell(b.get(), 0, 4), lit(u"250,000"));

    // Keypad state belongs to each window.
    b->pressDigit(4);
    EXPECT_EQ(cell(b.get(), 0, 3), lit(u"4"));
    EXPECT_EQ(cell(a.get(), 0, 3), lit(u"1"));
    EXPECT_TRUE(b->keypadAppend());
    a->pressDigit(7); // A's own append state: the digit replaces A's quantity
    EXPECT_EQ(cell(a.get(), 0, 3), lit(u"7"));
    EXPECT_EQ(cell(b.get(), 0, 3), lit(u"4"));
}

// An own-price customer served, the next walk-in (empty code box) takes
// items at the menu's prices: New forgets the last customer's own prices.
TEST_F(FrmSefareshEsayBigTest, AfterAnOwnPriceCustomerTheNextWalkInTakesItems)
{
    customer(6, true);
    mainDb().insert(lit(u"Res_tblGharardad"), {{lit(u"NumGharardad"), 1}, {lit(u"CodeMoshtari"), 6}, {lit(u"chkEndGh"), 0}});
    mainDb().insert(lit(u"Res_tblGharardadSub"), {{lit(u"R_Num_Gharardad"), 1}, {lit(u"CodeGhaza"), 1}, {lit(u"GheymatGhaza"), 200000.0}});
    auto f = form();
    f->pressCategory(1);
    f->newOrder();
    auto *code = child<QComboBox>(f.get(), "cmbSabtCode");
    enter(code->lineEdit());
    code->setEditText(lit(u"6"));
    f->pressItem(1);
    EXPECT_EQ(cell(f.get(), 0, 4), lit(u"200,000"));
    f->newOrder();
    EXPECT_TRUE(code->currentText().isEmpty());
    messages.clear();
    f->pressItem(1);
    EXPECT_NE(messages.lastText(), texts::kSubscriptionFirst);
    EXPECT_EQ(cell(f.get(), 0, 4), lit(u"250,000"));
}

TEST_F(FrmSefareshEsayBigTest, KeypadEnterLooksUpTheCustomerAndComputesTheChange)
{
    customer(12, false);
    auto f = form();
    f->newOrder();
    auto *code = child<QComboBox>(f.get(), "cmbSabtCode");
    enter(code->lineEdit());
    f->pressDigit(1); // leaving the empty box: no lookup, the key types the code
    f->pressDigit(2);
    EXPECT_EQ(code->currentText(), lit(u"12"));
    f->pressEnter();
    // The order names the customer by the last name alone.
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtName")->currentText(), lit(u"رضايي"));

    enter(code->lineEdit());
    code->setEditText(lit(u"99"));
    messages.clear();
    f->pressEnter();
    EXPECT_EQ(messages.lastText(), texts::kUnknownSubscription);
    EXPECT_TRUE(code->currentText().isEmpty());

    f->pressCategory(1);
    f->pressItem(1);
    click(child<QLabel>(f.get(), "lblBaghi"));
    auto *received = child(f.get(), "txtDaryafti");
    EXPECT_FALSE(child<QFrame>(f.get(), "FraDaryaft")->isHidden());
    leave(received);
    f->pressDigit(3);
    for (int i = 0; i < 5; ++i)
        f->pressDigit(0);
    f->pressEnter();
    EXPECT_EQ(child<QLabel>(f.get(), "lblBazPardakht")->text(), lit(u"50,000"));
}

TEST_F(FrmSefareshEsayBigTest, CodeAndQuantityEntry)
{
    auto f = form(4);
    f->newOrder();
    auto *code = child(f.get(), "txtCode");
    auto *qty = child(f.get(), "txtTedad");
    code->setText(lit(u"1"));
    key(code, Qt::Key_Return);
    EXPECT_EQ(child(f.get(), "txtName")->text(), lit(u"كباب"));
    qty->setText(lit(u"۲"));
    key(qty, Qt::Key_Return);
    EXPECT_EQ(cell(f.get(), 0, 3), lit(u"2"));
    EXPECT_TRUE(code->text().isEmpty());
    EXPECT_TRUE(qty->text().isEmpty());

    // The typed quantity becomes the line's, not one more.
    code->setText(lit(u"1"));
    key(code, Qt::Key_Return);
    qty->setText(lit(u"5"));
    key(qty, Qt::Key_Return);
    EXPECT_EQ(cell(f.get(), 0, 3), lit(u"5"));

    // Quantities that are not above 0 are refused.
    code->setText(lit(u"2"));
    for (const char *bad : {"0", "-1", "abc", ""}) {
        messages.clear();
        qty->setText(QString::fromUtf8(bad));
        key(qty, Qt::Key_Return);
        EXPECT_EQ(messages.lastText(), texts::kWrongQuantity) << bad;
    }
    EXPECT_EQ(child<QTableWidget>(f.get(), "GridMaster")->rowCount(), 1);

    // An unknown code, typed or reached without Enter, adds nothing.
    for (const char *bad : {"77", "2147483648"}) {
        messages.clear();
        code->setText(QString::fromUtf8(bad));
        qty->setText(lit(u"1"));
        key(qty, Qt::Key_Return);
        EXPECT_EQ(messages.lastText(), texts::kWrongCode) << bad;
    }
    EXPECT_EQ(child<QTableWidget>(f.get(), "GridMaster")->rowCount(), 1);

    // An item added to the menu after the form opened is found.
    item(50, lit(u"سالاد"), lit(u"غذا"), 30000);
    code->setText(lit(u"50"));
    key(code, Qt::Key_Return);
    EXPECT_EQ(child(f.get(), "txtName")->text(), lit(u"سالاد"));
}

// A letter in the code box picks the dish it is the shortcut of; one no
// dish answers to leaves the box as it was and is refused with the sign.
TEST_F(FrmSefareshEsayBigTest, ALetterInTheCodeBoxIsADishsShortcutOrRefusedWithASign)
{
    mainDb().exec(lit(u"UPDATE Res_tblGhaza SET NameMenu = 'K' WHERE CodeGhaza = 2"));
    auto f = form(4);
    f->newOrder();
    auto *code = child(f.get(), "txtCode");
    fixture::Signs signs;
    key(code, Qt::Key_K, lit(u"k"));
    EXPECT_EQ(child(f.get(), "txtName")->text(), lit(u"جوجه"));
    EXPECT_TRUE(signs.last.isEmpty()) << signs.last.toStdString();
    code->setText(lit(u"1"));
    key(code, Qt::Key_Q, lit(u"q"));
    EXPECT_EQ(code->text(), lit(u"1"));
    EXPECT_EQ(signs.last, ui::texts::refusedKey(ui::boxName(code), lit(u"q")));
}

TEST_F(FrmSefareshEsayBigTest, BarcodeEntryAddsOneUnitPerScanAndAnExactCodeWins)
{
    session.settings.set(lit(u"chk14"), 1);
    item(6260, lit(u"آب"), lit(u"نوشيدني"), 10000, lit(u"1"));
    auto f = form(4);
    f->newOrder();
    auto *code = child(f.get(), "txtCode");
    for (int i = 0; i < 2; ++i) {
        code->setText(lit(u"6260001"));
        key(code, Qt::Key_Return);
    }
    EXPECT_EQ(cell(f.get(), 0, 1), lit(u"3"));
    EXPECT_EQ(cell(f.get(), 0, 3), lit(u"2"));
    // "1" is item 1's code and item 6260's barcode: the code wins.
    code->setText(lit(u"1"));
    key(code, Qt::Key_Return);
    EXPECT_EQ(cell(f.get(), 1, 1), lit(u"1"));
}

TEST_F(FrmSefareshEsayBigTest, AmountBoxesAndTheTaxCaption)
{
    item(9, lit(u"نان"), lit(u"غذا"), 40000, {}, true);
    auto f = form();
    f->pressCategory(1);
    f->pressItem(1);
    auto *discount = child(f.get(), "txtSabtTakhfif");
    auto *delivery = child(f.get(), "txtSabtHamle");

    // A negative charge is refused, so the stored parts add up to the payable.
    enter(delivery);
    delivery->setText(lit(u"-500"));
    messages.clear();
    leave(delivery);
    EXPECT_EQ(messages.lastText(), texts::kNegativeInBox.arg(texts::kCapDelivery));
    EXPECT_EQ(delivery->text(), lit(u"0"));
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"250,000"));

    // A typed amount with separators reads whole.
    enter(discount);
    discount->setText(lit(u"12,500"));
    leave(discount);
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"237,500"));

    // The tax caption does not turn tax on for a user without tax.
    click(child<QLabel>(f.get(), "lblDescMaliyat"));
    f->pressItem(1);
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"487,500"));
    EXPECT_TRUE(child<QLabel>(f.get(), "lblMaliyat")->text().isEmpty());
}

TEST_F(FrmSefareshEsayBigTest, DiscountPercentOnlyOnItemsThatTakeOne)
{
    item(9, lit(u"نان"), lit(u"غذا"), 40000, {}, true);
    auto f = form(4);
    f->newOrder();
    auto *code = child(f.get(), "txtCode");
    code->setText(lit(u"9"));
    key(code, Qt::Key_Return);
    child(f.get(), "txtTedad")->setText(lit(u"1"));
    key(child(f.get(), "txtTedad"), Qt::Key_Return);
    child(f.get(), "txtTakhfif")->setText(lit(u"10"));
    EXPECT_EQ(child(f.get(), "txtSabtTakhfif")->text(), lit(u"0"));
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"40,000"));
}

TEST_F(FrmSefareshEsayBigTest, TaxAndServiceFromTheUsersOrderSettings)
{
    mainDb().exec(lit(u"UPDATE Res_tblSefareshSet SET chkMaliyat = 1, txtDarsadMaliyat = 9, SetServies = 10 WHERE R_Code = 5"));
    session.settings.set(lit(u"chk23"), 1); // service outside VAT
    session.settings.set(lit(u"chk05"), 1); // round the payable
    auto f = form();
    EXPECT_FALSE(child<QLabel>(f.get(), "lblRound")->isHidden());
    f->pressCategory(1);
    f->pressItem(1);
    // 250,000 + 25,000 service + 9 % of 250,000 = 297,500, cut to 297,000.
    EXPECT_EQ(child(f.get(), "CurServies")->text(), lit(u"25,000"));
    EXPECT_EQ(child<QLabel>(f.get(), "lblMaliyat")->text(), lit(u"22,500"));
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"297,000"));
    // Dropped once by the caption, back at the next change.
    click(child<QLabel>(f.get(), "lblDescMaliyat"));
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"275,000"));
    f->pressItem(1);
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"595,000"));
}

TEST_F(FrmSefareshEsayBigTest, NameSearchPicksAnItemForTheQuantityBox)
{
    auto f = form(4);
    f->newOrder();
    auto *code = child(f.get(), "txtCode");
    key(code, Qt::Key_Control);
    auto *panel = child<QFrame>(f.get(), "FraGhaza");
    auto *list = child<QTableWidget>(f.get(), "GridGhaza");
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(list->rowCount(), 3);
    child(f.get(), "txtSearchGhaza")->setText(lit(u"جو"));
    ASSERT_EQ(list->rowCount(), 1);
    child(f.get(), "txtSearchGhaza")->setText(lit(u"zzz"));
    EXPECT_TRUE(list->isHidden());
    child(f.get(), "txtSearchGhaza")->setText(lit(u"جو"));
    key(list, Qt::Key_Return);
    EXPECT_EQ(code->text(), lit(u"2"));
    EXPECT_EQ(child(f.get(), "txtName")->text(), lit(u"جوجه"));
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(child(f.get(), "txtSearchGhaza")->text().isEmpty());
}

TEST_F(FrmSefareshEsayBigTest, RemovingLines)
{
    auto f = form();
    auto *grid = child<QTableWidget>(f.get(), "GridMaster");
    messages.clear();
    key(grid, Qt::Key_Down);
    EXPECT_EQ(messages.lastText(), texts::kNotEditing);
    f->pressCategory(1);
    f->pressItem(1);
    f->pressItem(2);
    key(child(f.get(), "txtGrid"), Qt::Key_F8); // the line being edited
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(cell(f.get(), 0, 2), lit(u"كباب"));
    button(f.get(), lit(u"cmdDelItem"))->click();
    ASSERT_EQ(grid->rowCount(), 1); // the only line is emptied, not removed
    EXPECT_TRUE(cell(f.get(), 0, 1).isEmpty());
    EXPECT_TRUE(child(f.get(), "txtSabtBaghi")->text().isEmpty());
}

// The totals frame as the cashier reads it: each caption beside the amount
// it names, amounts a percent gives in whole rials as they are stored.
TEST_F(FrmSefareshEsayBigTest, DiscountCaptionStandsBesideItsAmountInWholeRials)
{
    auto f = form();
    f->resize(1000, 700);
    f->show();
    QLineEdit *amount = child(f.get(), "txtSabtTakhfif");
    QLineEdit *percent = child(f.get(), "txtTakhfif");
    QLabel *caption = nullptr;
    for (QLabel *l : f->findChildren<QLabel *>())
        if (l->text() == texts::kCapDiscount)
            caption = l;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->buddy(), amount);
    const QRect c = caption->geometry(), a = amount->geometry(), p = percent->geometry();
    // Right to left: the caption stands just right of its amount box, on its row.
    EXPECT_LT(std::abs(c.left() - a.right()), 30);
    EXPECT_LT(std::abs(c.center().y() - a.center().y()), 6);
    EXPECT_GT(std::abs(c.left() - p.right()), std::abs(c.left() - a.right()));

    f->newOrder();
    ASSERT_TRUE(f->addItemToOrder(3)); // 25,001 rials
    percent->setText(lit(u"10"));
    EXPECT_EQ(amount->text(), lit(u"2,500"));
}

// An invoice of the walk-in customer (code 0) is edited without being told
// that its code is unknown; an unknown code still is, once.
TEST_F(FrmSefareshEsayBigTest, WalkInCodeZeroIsNoUnknownCustomer)
{
    auto f = form();
    f->show();
    QApplication::setActiveWindow(f.get());
    f->newOrder();
    auto *code = child<QComboBox>(f.get(), "cmbSabtCode");
    for (const auto &[typed, warned] : {std::pair{lit(u"0"), false}, std::pair{lit(u"99"), true}}) {
        SCOPED_TRACE(typed.toStdString());
        messages.clear();
        code->setFocus();
        code->setEditText(typed);
        QTest::keyClick(code, Qt::Key_Return);
        EXPECT_EQ(messages.lastText() == texts::kUnknownSubscription, warned);
        // Once: the warning taking the focus for a while is no leaving of the box.
        EXPECT_EQ(messages.count(), warned ? 1 : 0) << messages.texts().join(lit(u"; ")).toStdString();
        EXPECT_EQ(code->currentText(), warned ? QString() : typed);
    }
}

// The grid form's item lists show each item's price in a column of its own,
// where a finger reads it (a tip needs a hovering mouse).
TEST_F(FrmSefareshEsayBigTest, ItemGridsShowThePrice)
{
    auto f = form(4);
    auto *grid = child<QTableWidget>(f.get(), "GridDaste1");
    QMap<QString, QString> priceOf;
    for (int r = 0; r < grid->rowCount(); ++r)
        priceOf[grid->item(r, 1)->text()] = grid->item(r, 2) ? grid->item(r, 2)->text() : QString();
    EXPECT_EQ(priceOf.value(lit(u"كباب")), lit(u"250,000"));
    EXPECT_EQ(priceOf.value(lit(u"دوغ")), lit(u"25,001"));
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), texts::kHeadPrice);
}

// A long name in the grid form's item list wraps to lines that each show
// whole, as the list opens and again each time the room its other columns
// leave it changes, narrower or wider: every row is as tall as its text then
// needs.
TEST_F(FrmSefareshEsayBigTest, ItemGridRowsKeepEveryWrappedLineAsTheNameColumnNarrowsAndWidens)
{
    item(7, lit(u"چلوكباب كوبيده مخصوص با برنج ايراني و گوجه كبابي و كره"), lit(u"غذا"), 999999999);
    auto f = form(4);
    f->resize(1024, 768);
    f->show();
    auto *grid = child<QTableWidget>(f.get(), "GridDaste1");
    int row = -1;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0)->text() == lit(u"7"))
            row = r;
    ASSERT_GE(row, 0);
    QApplication::processEvents();
    const int price = grid->columnWidth(2);
    QList<int> names, heights;
    for (const int wider : {0, 60, 0, 60}) {
        SCOPED_TRACE(wider);
        grid->setColumnWidth(2, price + wider);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        for (int r = 0; r < grid->rowCount(); ++r)
            EXPECT_EQ(grid->rowHeight(r), std::max(static_cast<const QAbstractItemView *>(grid)->sizeHintForRow(r),
                                                   grid->verticalHeader()->minimumSectionSize()))
                << "row " << r;
        names << grid->columnWidth(1);
        heights << grid->rowHeight(row);
    }
    // The narrower name takes more lines, and gives them back.
    EXPECT_LT(names[1], names[0]);
    EXPECT_GT(heights[1], heights[0]);
    EXPECT_EQ(heights[2], heights[0]);
    EXPECT_EQ(heights[3], heights[1]);
}

// On a 1024x768 screen the order's lines read whole: a long dish name takes
// the width the quantity and amount leave, and nothing scrolls sideways.
TEST_F(FrmSefareshEsayBigTest, OrderLinesShowLongNamesAndAmountsWhole)
{
    item(7, lit(u"چلوكباب كوبيده مخصوص با برنج ايراني و گوجه"), lit(u"غذا"), 999999999);
    auto f = form(4);
    f->resize(1024, 768);
    f->show();
    f->newOrder();
    ASSERT_TRUE(f->addItemToOrder(7));
    QApplication::processEvents();
    auto *grid = child<QTableWidget>(f.get(), "GridMaster");
    EXPECT_LE(expectColumnsHoldRow(grid, 0), grid->viewport()->width());
    EXPECT_GT(grid->columnWidth(2), grid->columnWidth(3) + grid->columnWidth(5));
}

// With no item buttons shown yet the keypad's keys stay together, below the
// category buttons, instead of spreading over the touch tab.
TEST_F(FrmSefareshEsayBigTest, KeypadKeysStayTogether)
{
    auto f = form(2);
    f->resize(1024, 768);
    f->show();
    QApplication::processEvents();
    auto *seven = button(f.get(), lit(u"cmdAdad7"));
    auto *four = button(f.get(), lit(u"cmdAdad4"));
    auto *zero = button(f.get(), lit(u"cmdAdad0"));
    ASSERT_TRUE(seven->isVisible());
    EXPECT_LT(four->geometry().top() - seven->geometry().bottom(), seven->height() / 2);
    EXPECT_LT(zero->geometry().bottom() - seven->geometry().top(), 5 * seven->height());
}

} // namespace
