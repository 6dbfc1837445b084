#include "orders/core/OrderNumbers.h"
#include "common/text/Literal.h"
#include "orders/core/OrderTexts.h"
#include "customers/credit/CreditDeposits.h"
#include "orders/main/FrmSefareshEsayBig.h"
#include "orders/takeaway/FrmSefareshEsayBigBiron.h"
#include "orders/dining/FrmSefareshEsayBigSalon.h"
#include "orders/simple/FrmSefareshEsay.h"
#include "orders/main/OrderLinesPanel.h"
#include "common/ui/NumberBoxes.h"
#include "orders/tests/OrderFormFixture.h"
#include "orders/tests/FormInput.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTabWidget>
#include <QTableWidget>

#include <functional>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::formtest;

namespace {

// An order taker at a cash box, as the save, edit and delete see one.
class FrmSefareshEsayBigSaveTest : public formtest::OrderFormFixture {
protected:
    void SetUp() override
    {
        openAsOrderTaker(lit(u"سفارش گير"));
        addDish(1, lit(u"كباب"), 250000);
        addDish(2, lit(u"جوجه"), 180000);
    }
    std::unique_ptr<FrmSefareshEsayBig> form(int kind = 2) { return std::make_unique<FrmSefareshEsayBig>(session, kind); }
    static void press(QWidget *f, const char *button) { child<QPushButton>(f, button)->click(); }
    static QStringList enabled(QWidget *f)
    {
        QStringList out;
        for (const char *b : {"cmdNew", "cmdEdit", "cmdSabt", "cmdEslahi", "cmdUndo", "cmdDel", "cmdPrint"})
            if (child<QPushButton>(f, b)->isEnabled())
                out << QString::fromLatin1(b);
        return out;
    }
    double stored(const char *column, qint64 id)
    {
        return mainDb().scalar(lit(u"SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(db::quoteIdent(QString::fromLatin1(column))), {id}).toDouble();
    }
    qint64 lastId() { return mainDb().scalar(lit(u"SELECT MAX(IdSefaresh) FROM Res_tblSefaresh")).toLongLong(); }
};

TEST_F(FrmSefareshEsayBigSaveTest, NewOrderSavedWithF4ThenEditedAndDeleted)
{
    auto f = form();
    EXPECT_EQ(enabled(f.get()), QStringList({lit(u"cmdNew")}));
    key(f.get(), Qt::Key_F2);
    EXPECT_EQ(enabled(f.get()), QStringList({lit(u"cmdSabt"), lit(u"cmdEslahi"), lit(u"cmdUndo")}));
    ASSERT_TRUE(f->addItemToOrder(1));
    ASSERT_TRUE(f->addItemToOrder(1));
    // Grouped by points, as a hurried cashier types it: "12.000" is 12,000.
    child(f.get(), "txtSabtHamle")->setText(lit(u"12.000"));
    key(f.get(), Qt::Key_F4);

    const qint64 id = lastId();
    ASSERT_NE(id, 0);
    EXPECT_EQ(child<QLabel>(f.get(), "lblSabtNumSefaresh")->text(), lit(u"100"));
    EXPECT_EQ(stored("CurTotal", id), 512000);
    EXPECT_EQ(stored("CurHamle", id), 12000);
    EXPECT_EQ(stored("CodeMoshtari", id), 0);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT NameMoshtari FROM Res_tblSefaresh")).toString(), texts::kNoSubscription);
    EXPECT_EQ(enabled(f.get()), QStringList({lit(u"cmdNew"), lit(u"cmdEdit"), lit(u"cmdDel"), lit(u"cmdPrint")}));

    // Edit: one more kebab; the log records the raised quantity.
    press(f.get(), "cmdEdit");
    ASSERT_TRUE(f->controller().isEdit());
    ASSERT_TRUE(f->addItemToOrder(1));
    press(f.get(), "cmdSabt");
    EXPECT_EQ(stored("CurTotal", id), 762000);
    EXPECT_EQ(stored("NumberSefaresh", id), 100);
    EXPECT_EQ(database(db::Role::Log).scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE DescSefareshSub = ?"), {texts::kLogQuantityUp}).toInt(), 1);

    // F8 with no order open deletes the shown invoice after the question.
    messages.answerNext(true);
    key(f.get(), Qt::Key_F8);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(), 0);
    EXPECT_EQ(enabled(f.get()), QStringList({lit(u"cmdNew")}));
}

TEST_F(FrmSefareshEsayBigSaveTest, LoadedPartlyPaidInvoiceKeepsItsPaymentWhenEdited)
{
    auto f = form();
    f->newOrder();
    f->addItemToOrder(2);
    f->saveOrder();
    const qint64 id = lastId();
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"CurDaryafti"), 80000}, {lit(u"CurBaghi"), 100000}}, lit(u"IdSefaresh = ?"), {id});

    f->loadInvoice(id);
    // The payable box shows what is owed.
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"100,000"));
    f->editInvoice();
    child<QComboBox>(f.get(), "DescSefaresh")->setEditText(lit(u"بدون نمک"));
    f->saveOrder();
    EXPECT_EQ(stored("CurTotal", id), 180000);
    EXPECT_EQ(stored("CurDaryafti", id), 80000);
    EXPECT_EQ(stored("CurBaghi", id), 100000);
}

TEST_F(FrmSefareshEsayBigSaveTest, LevelThreeUserMayNeitherEditNorDelete)
{
    auto f = form();
    f->newOrder();
    f->addItemToOrder(1);
    f->saveOrder();
    const qint64 id = lastId();
    session.access.setLevel(10, 3);
    f->loadInvoice(id);
    f->editInvoice();
    EXPECT_EQ(messages.lastText(), texts::kNoEditRight);
    EXPECT_FALSE(f->controller().isEdit());
    f->deleteInvoice();
    EXPECT_EQ(messages.lastText(), texts::kNoDeleteRight);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(), 1);
}

// A discount above the order is cut to what it applies to, the cashier is
// told, and the stored parts add up to a payable of 0, not below.
TEST_F(FrmSefareshEsayBigSaveTest, ADiscountAboveTheOrderIsCutAndSaid)
{
    auto f = form();
    f->newOrder();
    f->addItemToOrder(2); // 180,000
    auto *discount = child(f.get(), "txtSabtTakhfif");
    enter(discount);
    discount->setText(lit(u"1,000,000"));
    messages.clear();
    leave(discount);
    EXPECT_EQ(messages.lastText(), texts::kDiscountCapped.arg(lit(u"180,000")));
    EXPECT_EQ(discount->text(), lit(u"180,000"));
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), QString()); // 0 shows empty
    f->saveOrder();
    const qint64 id = lastId();
    EXPECT_EQ(stored("CurTakhfif", id), 180000);
    EXPECT_EQ(stored("CurTotal", id), 0);
    EXPECT_EQ(stored("CurSefaresh", id) - stored("CurTakhfif", id), stored("CurTotal", id));
}

// Two workstations on the main form, the second's opened first. What the
// second deletes or changes is refused on the first when it acts on its
// list's row, and the list is filled again from what is stored: the deleted
// invoice leaves the list and the form, the changed one shows its payable.
TEST_F(FrmSefareshEsayBigSaveTest, AfterARefusalTheInvoiceListIsFilledAgain)
{
    Session second;
    otherWorkstation(second);
    auto there = std::make_unique<FrmSefareshEsayBig>(second, 2);
    auto f = form();
    const auto saveOne = [&](FrmSefareshEsayBig &on, int dish) {
        key(&on, Qt::Key_F2);
        EXPECT_TRUE(on.addItemToOrder(dish));
        key(&on, Qt::Key_F4);
        return on.shownInvoice()->record.header.id;
    };
    const qint64 kebab = saveOne(*f, 1), chicken = saveOne(*f, 2);
    auto *grid = child<QTableWidget>(f.get(), "GridViewFactor");
    child<QTabWidget>(f.get(), "SSTab1")->setCurrentIndex(2);
    ASSERT_EQ(grid->rowCount(), 2);
    const auto listed = [&] {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << grid->item(r, 1)->text() + QLatin1Char(' ') + grid->item(r, 5)->text();
        return out;
    };
    const QStringList before = listed();

    // There: the kebab invoice deleted, the chicken one given a second dish.
    there->loadInvoice(kebab);
    messages.answerNext(true);
    key(there.get(), Qt::Key_F8);
    there->loadInvoice(chicken);
    key(there.get(), Qt::Key_F3);
    ASSERT_TRUE(there->addItemToOrder(1));
    key(there.get(), Qt::Key_F4);
    ASSERT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(), 1);
    EXPECT_EQ(listed(), before); // as read, until something here reads again

    // Here: the deleted row picked is refused; the list has it no more, nor the form.
    int row = 0;
    while (row < grid->rowCount() && f->invoiceList()->rows()[row].id != kebab)
        ++row;
    ASSERT_LT(row, grid->rowCount());
    messages.clear();
    f->invoiceList()->pickRow(row);
    EXPECT_EQ(messages.lastText(), texts::kInvoiceNotFound);
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(f->invoiceList()->rows()[0].id, chicken);
    EXPECT_FALSE(f->shownInvoice());
    EXPECT_EQ(child<QLabel>(f.get(), "lblSabtNumSefaresh")->text(), QString());
    EXPECT_EQ(child<QTableWidget>(f.get(), "GridMaster")->item(0, OrderLinesPanel::ColName)->text(), QString());

    // The changed one: what the list showed is what this form loaded before;
    // an edit of the stale one is refused and the list shows it as stored.
    f->loadInvoice(chicken);
    there->loadInvoice(chicken);
    key(there.get(), Qt::Key_F3);
    ASSERT_TRUE(there->addItemToOrder(2));
    key(there.get(), Qt::Key_F4);
    messages.clear();
    key(f.get(), Qt::Key_F3);
    EXPECT_FALSE(messages.lastText().isEmpty());
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 5)->text(), formatGroupedZero(250000 + 2 * 180000));
}

// Every figure an order form shows reads grouped by the one formatter, as
// the payable beside it does: the delivery charge typed key by key, the
// service, discount, packaging and other charges, the total, the payable and
// the credit, after a save and after a load, and the invoice list's figures.
TEST_F(FrmSefareshEsayBigSaveTest, EveryFigureReadsGroupedAfterASaveAndALoad)
{
    addDish(3, lit(u"چلو كباب كوبيده مخصوص با گوجه كبابي و كره محلي"), 999999999);
    const QRegularExpression grouped(lit(u"^(-?\\d{1,3}(,\\d{3})*)?$"));
    const char *figures[] = {"txtSabtHamle", "CurPakage", "CurSayer", "txtSabtTakhfif", "CurServies", "txtSabtBaghi",
                             "lblSabtMablaghCol", "lblFactorBefor", "lblEtebar", "lblMaliyat"};
    const auto ungrouped = [&](QWidget *f) {
        QStringList out;
        for (const char *name : figures) {
            QWidget *w = f->findChild<QWidget *>(QString::fromLatin1(name));
            if (!w)
                continue;
            const QString t = qobject_cast<QLineEdit *>(w) ? qobject_cast<QLineEdit *>(w)->text() : qobject_cast<QLabel *>(w)->text();
            if (!grouped.match(t).hasMatch())
                out << QString::fromLatin1(name) + lit(u" ") + t;
        }
        return out;
    };
    struct Form {
        const char *name;
        std::function<std::unique_ptr<FrmSefareshEsayBig>()> open;
    };
    const Form forms[] = {
        {"main", [this] { return form(2); }},
        {"takeaway", [this] { return std::make_unique<FrmSefareshEsayBigBiron>(session, 4); }},
    };
    for (const Form &each : forms) {
        SCOPED_TRACE(each.name);
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        std::unique_ptr<FrmSefareshEsayBig> f = each.open();
        key(f.get(), Qt::Key_F2);
        ASSERT_TRUE(f->addItemToOrder(3));
        auto *delivery = child(f.get(), "txtSabtHamle");
        enter(delivery);
        delivery->selectAll();
        QTest::keyClicks(delivery, lit(u"20000"));
        leave(delivery);
        auto *discount = child(f.get(), "txtTakhfif");
        enter(discount);
        discount->selectAll();
        QTest::keyClicks(discount, lit(u"12.5"));
        leave(discount);
        EXPECT_EQ(child(f.get(), "txtSabtTakhfif")->text(), lit(u"125,000,000")) << "12.5% of 999,999,999, whole rials";
        key(f.get(), Qt::Key_F4);
        ASSERT_TRUE(f->shownInvoice()) << messages.lastText().toStdString();
        const qint64 id = f->shownInvoice()->record.header.id;
        EXPECT_EQ(delivery->text(), lit(u"20,000")) << "after the save";
        EXPECT_EQ(ungrouped(f.get()), QStringList()) << "after the save";
        f->loadInvoice(id);
        EXPECT_EQ(delivery->text(), lit(u"20,000")) << "after a load";
        EXPECT_EQ(ungrouped(f.get()), QStringList()) << "after a load";
        if (auto *grid = f->findChild<QTableWidget *>(lit(u"GridViewFactor"))) {
            child<QRadioButton>(f.get(), "optAll")->setChecked(true);
            child<QTabWidget>(f.get(), "SSTab1")->setCurrentIndex(2);
            if (grid->rowCount() == 0)
                f->invoiceList()->refill();
            ASSERT_EQ(grid->rowCount(), 1);
            for (int c : {5, 6})
                EXPECT_TRUE(grouped.match(grid->item(0, c)->text()).hasMatch()) << grid->item(0, c)->text().toStdString();
            EXPECT_EQ(grid->item(0, 5)->text(), formatGroupedZero(stored("CurTotal", id)));
        }
    }
}

// A quantity the save would refuse is refused, "-2" as it is typed, digits
// past the line's bound at Enter; the line never shows them and keeps the
// quantity it had.
TEST_F(FrmSefareshEsayBigSaveTest, ANegativeOrHugeQuantityIsRefusedAsTyped)
{
    auto f = form();
    f->newOrder();
    f->addItemToOrder(2); // 180,000
    auto *editor = child(f.get(), "txtGrid");
    for (const char *typed : {"-2", "1000000000000000"}) {
        SCOPED_TRACE(typed);
        messages.clear();
        editor->show();
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromUtf8(typed));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_FALSE(messages.lastText().isEmpty());
        const double shown = f->draft().lines()[0].quantity;
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(parseAmount(editor->text()), shown);
        EXPECT_EQ(f->draft().totals().amounts.payable, 180000);
    }
    editor->show();
    editor->selectAll();
    QTest::keyClicks(editor, lit(u"3"));
    EXPECT_EQ(f->draft().lines()[0].quantity, 3);
}

// A barcode reader types its thirteen digits and Enter into the quantity
// editor of a line of 300,000, as fast as it reads, on every form that shares
// the editor: nothing is said until Enter, the line never shows a quantity
// past the bound (1,000 unless set), and Enter refuses it naming the bound
// and brings back the quantity the line had. What is saved is what the
// cashier typed after it, read against the same setting.
TEST_F(FrmSefareshEsayBigSaveTest, AScannedBarcodeInTheLineQuantityIsRefusedAtEnter)
{
    addDish(3, lit(u"چلو كباب كوبيده مخصوص با گوجه كبابي و كره محلي"), 300000);
    struct Form {
        const char *name;
        std::function<std::unique_ptr<FrmSefareshEsayBig>()> open;
        bool saves; // saves with no customer or place named
    };
    const Form forms[] = {
        {"main grid", [this] { return form(2); }, true},
        {"main touch", [this] { return form(1); }, true},
        {"main with stock", [this] { return form(4); }, true},
        {"takeaway", [this] { return std::make_unique<FrmSefareshEsayBigBiron>(session, 2); }, true},
        {"takeaway touch", [this] { return std::make_unique<FrmSefareshEsayBigBiron>(session, 1); }, true},
        {"dining hall", [this] { return std::make_unique<FrmSefareshEsayBigSalon>(session, 4); }, false},
        {"simple grid", [this] { return std::make_unique<FrmSefareshEsay>(session, FrmSefareshEsay::kGridKind); }, false},
        {"simple touch", [this] { return std::make_unique<FrmSefareshEsay>(session, FrmSefareshEsay::kTouchKind); }, false},
    };
    const QString aboveTheBound = reader::texts::above(texts::kHeadQuantity, kDefaultLargestLineQuantity);
    for (const Form &each : forms) {
        SCOPED_TRACE(each.name);
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        std::unique_ptr<FrmSefareshEsayBig> f = each.open();
        key(f.get(), Qt::Key_F2);
        ASSERT_TRUE(f->addItemToOrder(3));
        auto *editor = child(f.get(), "txtGrid");
        ASSERT_TRUE(editor->hasFocus() || !f->isVisible());
        messages.clear();
        for (const QChar digit : lit(u"6260100000000")) {
            QTest::keyClick(editor, digit.toLatin1());
            EXPECT_LE(f->draft().lines()[0].quantity, kDefaultLargestLineQuantity);
            EXPECT_LE(f->draft().totals().amounts.payable, 300000 * kDefaultLargestLineQuantity);
        }
        EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
        EXPECT_EQ(editor->text(), lit(u"6260100000000")); // what was typed, until Enter
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(messages.texts(), QStringList{aboveTheBound});
        EXPECT_EQ(f->draft().lines()[0].quantity, 1);
        EXPECT_EQ(editor->text(), lit(u"1"));
        EXPECT_EQ(child<QTableWidget>(f.get(), "GridMaster")->item(0, OrderLinesPanel::ColQuantity)->text(), lit(u"1"));
        EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"300,000"));

        // One past the bound by the plus button is refused at once; the bound itself is taken.
        editor->show();
        editor->selectAll();
        QTest::keyClicks(editor, lit(u"1000"));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(f->draft().lines()[0].quantity, 1000);
        messages.clear();
        child<QPushButton>(f.get(), "cmdPlus")->click();
        EXPECT_EQ(messages.lastText(), aboveTheBound);
        EXPECT_EQ(f->draft().lines()[0].quantity, 1000);

        // Typed over after the refusal, the cashier's own quantity is the line's.
        editor->show();
        editor->selectAll();
        QTest::keyClicks(editor, lit(u"12"));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(f->draft().lines()[0].quantity, 12);
        if (!each.saves)
            continue;
        // Still in the box at F4, digits past the bound are refused there and nothing is saved.
        editor->show();
        editor->selectAll();
        QTest::keyClicks(editor, lit(u"5000"));
        messages.clear();
        key(f.get(), Qt::Key_F4);
        EXPECT_EQ(messages.lastText(), aboveTheBound);
        EXPECT_EQ(lastId(), 0);
        EXPECT_EQ(f->draft().lines()[0].quantity, 12);
        key(f.get(), Qt::Key_F4);
        const qint64 id = lastId();
        ASSERT_NE(id, 0) << messages.lastText().toStdString();
        EXPECT_EQ(stored("CurTotal", id), 3600000);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT TedadSefaresh FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}).toDouble(), 12);
    }
}

// On the takeaway form with the program's own boxes: the refusal a scan's
// Enter opens is not closed by the keys that come with the scan (the Enter's
// release, a line feed, the next code), so the cashier sees it; a click
// closes it and the line has its former quantity.
TEST_F(FrmSefareshEsayBigSaveTest, TheRefusalOfAScanIsNotClosedByTheKeysThatComeWithIt)
{
    addDish(3, lit(u"چلو كباب كوبيده مخصوص با گوجه كبابي و كره محلي"), 300000);
    auto f = std::make_unique<FrmSefareshEsayBigBiron>(session, 2);
    f->show();
    key(f.get(), Qt::Key_F2);
    ASSERT_TRUE(f->addItemToOrder(3));
    auto *editor = child(f.get(), "txtGrid");
    QTest::keyClicks(editor, lit(u"6260100000000"));
    QString said;
    bool openAfterTheKeys = false;
    QTimer scanGoesOn;
    scanGoesOn.setSingleShot(true);
    QObject::connect(&scanGoesOn, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        said = box->text();
        QWidget *focus = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyRelease(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Enter);
        QTest::keyClicks(focus, lit(u"62601"));
        openAfterTheKeys = box->isVisible();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    ui::Messages::setCurrent(nullptr); // the program's own boxes
    scanGoesOn.start(0);
    QTest::keyClick(editor, Qt::Key_Return);
    ui::Messages::setCurrent(&messages);
    EXPECT_TRUE(openAfterTheKeys);
    EXPECT_EQ(said, reader::texts::above(texts::kHeadQuantity, kDefaultLargestLineQuantity));
    EXPECT_EQ(f->draft().lines()[0].quantity, 1);
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"300,000"));
}

// The quantity typed beside the item code: a scan there is refused at Enter
// before the item is added, and the order stays as it was.
TEST_F(FrmSefareshEsayBigSaveTest, AScannedBarcodeBesideTheItemCodeAddsNothing)
{
    for (int kind : {2, 4}) {
        SCOPED_TRACE(kind);
        auto f = form(kind);
        key(f.get(), Qt::Key_F2);
        auto *code = child(f.get(), "txtCode");
        auto *qty = child(f.get(), "txtTedad");
        QTest::keyClicks(code, lit(u"1"));
        key(code, Qt::Key_Return);
        messages.clear();
        QTest::keyClicks(qty, lit(u"6260100000000"));
        QTest::keyClick(qty, Qt::Key_Return);
        EXPECT_EQ(messages.lastText(), reader::texts::above(texts::kHeadQuantity, kDefaultLargestLineQuantity));
        EXPECT_FALSE(f->draft().hasItems());
        EXPECT_EQ(qty->text(), lit(u"6260100000000"));
        qty->selectAll();
        QTest::keyClicks(qty, lit(u"3"));
        QTest::keyClick(qty, Qt::Key_Return);
        ASSERT_TRUE(f->draft().hasItems());
        EXPECT_EQ(f->draft().lines()[0].quantity, 3);
    }
}

// The quantity editor of the line: a letter is refused with a sign and not
// taken, a text on its way to a quantity leaves the line as it was, and a
// quantity the line cannot have is refused and the former one comes back
// (main, takeaway and dining hall share the editor).
TEST_F(FrmSefareshEsayBigSaveTest, TheLineQuantityEditorKeepsTheFormerQuantityUntilTheBoxReads)
{
    const auto editorOf = [](FrmSefareshEsayBig *f) { return child(f, "txtGrid"); };
    for (int kind : {2, 3, 4}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<FrmSefareshEsayBig> f = kind == 3   ? std::make_unique<FrmSefareshEsayBigBiron>(session, 2)
                                                : kind == 4 ? std::unique_ptr<FrmSefareshEsayBig>(std::make_unique<FrmSefareshEsayBigSalon>(session, 4))
                                                            : form();
        f->newOrder();
        ASSERT_TRUE(f->addItemToOrder(2));
        QLineEdit *editor = editorOf(f.get());
        ASSERT_FALSE(editor->isHidden());
        // "2abc": the letters are refused with a sign; Enter keeps 2.
        editor->selectAll();
        QTest::keyClicks(editor, lit(u"2abc"));
        EXPECT_EQ(editor->text(), lit(u"2"));
        EXPECT_EQ(ui::lastRefusedKey(editor), ui::texts::refusedKey(texts::kHeadQuantity, lit(u"c")));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(f->draft().lines()[0].quantity, 2);
        EXPECT_EQ(child<QTableWidget>(f.get(), "GridMaster")->item(0, OrderLinesPanel::ColQuantity)->text(), lit(u"2"));

        // "-1": the "-" changes nothing, the "1" is refused, 2 comes back.
        f->addItemToOrder(2);
        editor = editorOf(f.get());
        ASSERT_EQ(f->draft().lines()[0].quantity, 3);
        editor->selectAll();
        messages.clear();
        QTest::keyClicks(editor, lit(u"-"));
        EXPECT_EQ(f->draft().lines()[0].quantity, 3);
        QTest::keyClicks(editor, lit(u"1"));
        EXPECT_EQ(f->draft().lines()[0].quantity, 3);
        EXPECT_EQ(editor->text(), lit(u"3"));
        EXPECT_EQ(messages.lastText(), reader::texts::negative(texts::kHeadQuantity));

        // A quantity typed through 0 and a point: the line keeps 3 on the way.
        editor->selectAll();
        QTest::keyClicks(editor, lit(u"0."));
        EXPECT_EQ(f->draft().lines()[0].quantity, 3);
        QTest::keyClicks(editor, lit(u"5"));
        EXPECT_EQ(f->draft().lines()[0].quantity, 0.5);

        // Left empty, the box is refused and the line keeps its quantity.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        messages.clear();
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(f->draft().lines()[0].quantity, 0.5);
        EXPECT_FALSE(messages.lastText().isEmpty());
        EXPECT_GT(f->draft().totals().amounts.payable, 0);
    }
}

// A negative charge typed and left is refused naming its box, on the main,
// takeaway and dining hall forms.
TEST_F(FrmSefareshEsayBigSaveTest, ANegativeChargeTypedAndLeftIsRefusedNamingTheBox)
{
    const struct {
        const char *box;
        QString caption;
    } boxes[] = {{"txtSabtTakhfif", texts::kCapDiscount},   {"txtSabtHamle", texts::kCapDelivery},
                 {"CurServies", texts::kCapService},        {"CurPakage", texts::kCapPackaging},
                 {"CurSayer", texts::kCapOther.trimmed()}};
    for (int kind : {2, 3, 4}) {
        std::unique_ptr<FrmSefareshEsayBig> f = kind == 3   ? std::make_unique<FrmSefareshEsayBigBiron>(session, 2)
                                                : kind == 4 ? std::unique_ptr<FrmSefareshEsayBig>(std::make_unique<FrmSefareshEsayBigSalon>(session, 4))
                                                            : form();
        f->newOrder();
        ASSERT_TRUE(f->addItemToOrder(2));
        for (const auto &b : boxes) {
            SCOPED_TRACE((QString::fromLatin1(b.box) + QString::number(kind)).toStdString());
            auto *box = child(f.get(), b.box);
            if (!box->isEnabled() || box->isReadOnly())
                continue;
            enter(box);
            box->clear();
            QTest::keyClicks(box, lit(u"-500"));
            messages.clear();
            leave(box);
            EXPECT_EQ(messages.lastText(), texts::kNegativeInBox.arg(b.caption));
            EXPECT_FALSE(box->text().contains(QLatin1Char('-')));
        }
    }
}

// Undo of an order begun by an item press leaves nothing for Edit or Print
// to act on: not the invoice shown before.
TEST_F(FrmSefareshEsayBigSaveTest, UndoOfAnOrderBegunByAnItemLeavesNoInvoiceBehind)
{
    auto f = form();
    f->newOrder();
    f->addItemToOrder(1);
    f->saveOrder();
    const qint64 id = lastId();
    f->loadInvoice(id);
    f->addItemToOrder(2); // begins a new order
    ASSERT_TRUE(f->controller().isNew());
    messages.answerNext(true);
    f->undo();
    EXPECT_FALSE(f->shownInvoice().has_value());
    messages.clear();
    f->editInvoice();
    EXPECT_EQ(messages.lastText(), texts::kNothingToEdit);
    EXPECT_FALSE(f->controller().isEdit());
}

// F2 runs New whether its button is enabled or not: an order being typed
// (a line, or only its customer) or an invoice being edited asks first, as
// Undo does; No keeps it, Yes starts the new order. An order as New left it
// asks nothing.
TEST_F(FrmSefareshEsayBigSaveTest, F2OverAnOrderBeingTypedOrEditedAsksFirst)
{
    auto f = form();
    f->show();
    key(f.get(), Qt::Key_F2);
    messages.clear();
    key(f.get(), Qt::Key_F2);
    EXPECT_EQ(messages.questions(), 0);
    enum Typed { Line, Customer, Edited };
    for (const Typed typed : {Line, Customer, Edited}) {
        SCOPED_TRACE(int(typed));
        auto *code = child<QComboBox>(f.get(), "cmbSabtCode");
        if (typed == Line)
            ASSERT_TRUE(f->addItemToOrder(1));
        if (typed == Customer)
            QTest::keyClicks(code->lineEdit(), lit(u"12"));
        if (typed == Edited) {
            ASSERT_TRUE(f->addItemToOrder(2));
            key(f.get(), Qt::Key_F4);
            f->loadInvoice(lastId());
            f->editInvoice();
            ASSERT_TRUE(f->controller().isEdit());
        }
        const auto lines = f->draft().lines().size();
        messages.clear();
        messages.answerNext(false);
        key(f.get(), Qt::Key_F2);
        EXPECT_EQ(messages.lastText(), typed == Edited ? texts::kAskUndoEdit : texts::kAskUndoNew);
        EXPECT_EQ(f->controller().isEdit(), typed == Edited);
        EXPECT_EQ(f->draft().lines().size(), lines);
        if (typed == Customer)
            EXPECT_EQ(code->currentText(), lit(u"12"));
        messages.answerNext(true);
        key(f.get(), Qt::Key_F2);
        EXPECT_TRUE(f->controller().isNew());
        EXPECT_FALSE(f->draft().hasItems());
        EXPECT_TRUE(code->currentText().isEmpty());
    }
}

TEST_F(FrmSefareshEsayBigSaveTest, RefusedCorrectionSaveLeavesCorrectionModeOff)
{
    auto f = form();
    f->correctionSave();
    EXPECT_EQ(messages.lastText(), texts::kCorrectionOnlyInEdit);
    f->newOrder();
    f->addItemToOrder(1);
    f->saveOrder();
    const qint64 id = lastId();
    f->loadInvoice(id);
    f->editInvoice();
    f->addItemToOrder(2);
    // Another workstation settles the invoice meanwhile: the correction save is refused.
    openAnother(db::Role::Main).update(lit(u"Res_tblSefaresh"), {{lit(u"ChkTasvieh"), 1}}, lit(u"IdSefaresh = ?"), {id});
    f->correctionSave();
    EXPECT_EQ(messages.lastText(), texts::kChangedElsewhere);
    EXPECT_FALSE(f->correctionMode());
    // The stale edit ends and the invoice is shown as stored now.
    EXPECT_FALSE(f->controller().isEdit());
    ASSERT_TRUE(f->shownInvoice().has_value());
    EXPECT_TRUE(f->shownInvoice()->settled);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}).toInt(), 1);
}

TEST_F(FrmSefareshEsayBigSaveTest, LoadingClearsWhatTheStoredInvoiceLeavesEmpty)
{
    auto f = form();
    f->newOrder();
    f->addItemToOrder(1);
    child<QComboBox>(f.get(), "DescSefaresh")->setEditText(lit(u"سريع"));
    f->saveOrder();
    const qint64 first = lastId();
    f->newOrder();
    f->addItemToOrder(2);
    f->saveOrder();
    const qint64 second = lastId();
    mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET DescSefaresh = NULL WHERE IdSefaresh = ?"), {second});
    f->loadInvoice(first);
    EXPECT_EQ(child<QComboBox>(f.get(), "DescSefaresh")->currentText(), lit(u"سريع"));
    f->loadInvoice(second);
    EXPECT_EQ(child<QComboBox>(f.get(), "DescSefaresh")->currentText(), QString());
}

TEST_F(FrmSefareshEsayBigSaveTest, ClosingOneWindowLeavesTheOtherWithItsInvoice)
{
    auto a = form();
    auto b = form();
    a->newOrder();
    a->addItemToOrder(1);
    a->saveOrder();
    const qint64 first = lastId();
    b->newOrder();
    b->addItemToOrder(2);
    b->saveOrder();
    a->close();
    EXPECT_EQ(b->shownInvoice()->record.header.id, lastId());
    // Each window deletes the invoice it shows.
    messages.answerNext(true);
    b->deleteInvoice();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {first}).toInt(), 1);
    // The window closed last decides the next defaults.
    EXPECT_EQ(database(db::Role::Scratch).scalar(lit(u"SELECT COUNT(*) FROM SetSefareshEsay WHERE CodeUser = 5")).toInt(), 1);
}

TEST_F(FrmSefareshEsayBigSaveTest, StartUpCopiesTheMenuAndCentralCallerIdWithoutSettingsGoesOn)
{
    session.settings.set(lit(u"chk19"), 1);
    auto f = form();
    EXPECT_TRUE(f->isReady());
    EXPECT_EQ(messages.lastText(), texts::kCallerIdNotSet);
    EXPECT_EQ(database(db::Role::Scratch).scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhaza")).toInt(), 2);
    // The rest of the window was prepared: an order can be taken.
    f->newOrder();
    EXPECT_TRUE(f->addItemToOrder(1));
}

TEST_F(FrmSefareshEsayBigSaveTest, GridTabShowsStockRemaining)
{
    session.settings.set(lit(u"chk01"), 1);
    mainDb().insert(lit(u"Res_tblTolidSub"), {{lit(u"CodeGhaza"), 1}, {lit(u"TedadTolid"), 5}, {lit(u"DateTolid"), session.workingDate}, {lit(u"SaleMali"), 1403}});
    auto f = form(4);
    auto *grid = child<QTableWidget>(f.get(), "GridDaste1");
    ASSERT_EQ(grid->columnCount(), 4); // code, name, price, remaining
    auto remainingOf = [&](int code) {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0)->text() == QString::number(code))
                return grid->item(r, 3) ? grid->item(r, 3)->text() : QString();
        return lit(u"?");
    };
    EXPECT_EQ(remainingOf(1), lit(u"5"));
    EXPECT_EQ(remainingOf(2), lit(u"0"));
    f->newOrder();
    f->addItemToOrder(1);
    f->saveOrder();
    EXPECT_EQ(remainingOf(1), lit(u"4"));
}

} // namespace

namespace {

// F4 typed in a combo box saves instead of opening the box's list.
TEST_F(FrmSefareshEsayBigSaveTest, FunctionKeysReachTheFormFromAnyBox)
{
    auto f = form();
    key(f.get(), Qt::Key_F2);
    ASSERT_TRUE(f->controller().isNew());
    f->addItemToOrder(2);
    key(child<QComboBox>(f.get(), "cmbSabtName"), Qt::Key_F4);
    EXPECT_FALSE(f->controller().orderOpen());
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(), 1);
}

// A negative amount still in its box when F4 is pressed is refused naming
// the box, on the main and the takeaway form; nothing is stored.
TEST_F(FrmSefareshEsayBigSaveTest, ANegativeAmountLeftInItsBoxAtF4IsRefusedNamingTheBox)
{
    struct Case {
        const char *box;
        QString caption;
    } cases[] = {{"txtSabtHamle", texts::kCapDelivery}, {"CurSayer", texts::kCapOther.trimmed()}};
    for (bool takeaway : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE((QString::fromLatin1(c.box) + (takeaway ? lit(u" takeaway") : QString())).toStdString());
            std::unique_ptr<FrmSefareshEsayBig> f = takeaway ? std::make_unique<FrmSefareshEsayBigBiron>(session, 2) : form();
            key(f.get(), Qt::Key_F2);
            ASSERT_TRUE(f->addItemToOrder(2));
            messages.clear();
            child(f.get(), c.box)->setText(lit(u"-10000"));
            key(f.get(), Qt::Key_F4);
            EXPECT_EQ(messages.lastText(), texts::kNegativeInBox.arg(c.caption));
            EXPECT_EQ(lastId(), 0);
            // Mended in the box, the order is stored with the parts adding up.
            child(f.get(), c.box)->setText(lit(u"10000"));
            key(f.get(), Qt::Key_F4);
            const qint64 id = lastId();
            ASSERT_NE(id, 0) << messages.lastText().toStdString();
            EXPECT_EQ(stored("CurTotal", id), 190000);
            EXPECT_EQ(stored(c.box == std::string("CurSayer") ? "CurSayer" : "CurHamle", id), 10000);
            mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
            mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        }
    }
}

// A customer code left in its box as pasted is stored only as a code: "0.5"
// is no half a customer and "12abc" no customer 12; the save is refused
// naming the box and no invoice is left behind.
TEST_F(FrmSefareshEsayBigSaveTest, ACustomerCodeThatIsNoCodeIsRefusedAtF4)
{
    auto f = form();
    key(f.get(), Qt::Key_F2);
    ASSERT_TRUE(f->addItemToOrder(2));
    for (const char *typed : {"0.5", "12abc", "-12", "abc"}) {
        SCOPED_TRACE(typed);
        messages.clear();
        child<QComboBox>(f.get(), "cmbSabtCode")->setEditText(QString::fromUtf8(typed));
        key(f.get(), Qt::Key_F4);
        EXPECT_TRUE(messages.lastText().startsWith(texts::kSubscriptionCodeBox)) << messages.lastText().toStdString();
        EXPECT_EQ(lastId(), 0);
    }
    child<QComboBox>(f.get(), "cmbSabtCode")->setEditText(QString());
    key(f.get(), Qt::Key_F4);
    ASSERT_NE(lastId(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(stored("CodeMoshtari", lastId()), 0);
}

// A credit year carried over on another workstation pays nothing more from
// credit: the carried money is spent from the new year only.
TEST_F(FrmSefareshEsayBigSaveTest, ACreditYearCarriedOverElsewherePaysNothingFromCredit)
{
    session.settings.set(lit(u"chk16"), 1);
    addDish(3, lit(u"ماست"), 80000);
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 90}, {lit(u"LastName"), lit(u"اعتباري")}, {lit(u"chkCur"), 1}, {lit(u"Raked"), 0}});
    mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 90}, {lit(u"CodeVariz"), 1}, {lit(u"DateVariz"), lit(u"1403/01/01")},
                                         {lit(u"CurVariz"), 100000}, {lit(u"SaleMali"), 1403}});
    auto f = form();
    key(f.get(), Qt::Key_F2);
    ASSERT_TRUE(f->addItemToOrder(3));
    typeCode(f.get(), lit(u"90"));
    EXPECT_EQ(child<QLabel>(f.get(), "lblEtebar")->text(), lit(u"100,000"));

    Session other;
    otherWorkstation(other);
    other.access = AccessLevels::all(AccessLevels::kFull);
    registerYear(1404);
    customers::CreditDeposits(other.main(), &other.access, other.security()).carryOver(1403);
    ASSERT_EQ(mainDb().scalar(lit(u"SELECT SUM(CurVariz) FROM Res_tblEtebar WHERE SaleMali = 1404")).toDouble(), 100000);

    // The credit the form showed is no longer so: refused, and the form
    // shows that the old year has no credit left.
    messages.clear();
    key(f.get(), Qt::Key_F4);
    EXPECT_EQ(messages.lastText(), texts::kCreditChanged);
    EXPECT_EQ(lastId(), 0);
    EXPECT_EQ(child<QLabel>(f.get(), "lblEtebar")->text(), lit(u"0"));
    messages.clear();
    key(f.get(), Qt::Key_F4);
    EXPECT_EQ(messages.lastText(), texts::kNoCredit);
    EXPECT_EQ(lastId(), 0);
}

// A percent typed and then cleared to 0 writes 0 into its amount, which is
// what is stored; a typed amount stands only after that.
TEST_F(FrmSefareshEsayBigSaveTest, APercentClearedToZeroClearsItsAmountAndSoDoesTheSave)
{
    struct Case {
        const char *percent, *amount;
        bool takeaway;
    };
    for (const Case &c : {Case{"txtTakhfif", "txtSabtTakhfif", false}, Case{"txtSayerAdd", "CurSayer", false},
                          Case{"txtSayerAdd", "CurSayer", true}}) {
        SCOPED_TRACE(std::string(c.percent) + (c.takeaway ? " takeaway" : ""));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        std::unique_ptr<FrmSefareshEsayBig> f = c.takeaway ? std::make_unique<FrmSefareshEsayBigBiron>(session, 2) : form();
        f->newOrder();
        ASSERT_TRUE(f->addItemToOrder(1)); // 250,000
        QLineEdit *percent = child(f.get(), c.percent);
        percent->selectAll();
        QTest::keyClicks(percent, lit(u"10"));
        EXPECT_EQ(child(f.get(), c.amount)->text(), lit(u"25,000"));
        percent->selectAll();
        QTest::keyClicks(percent, lit(u"0"));
        EXPECT_EQ(child(f.get(), c.amount)->text(), lit(u"0"));
        EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"250,000"));
        key(f.get(), Qt::Key_F4);
        const auto row = mainDb().row(lit(u"SELECT CurTakhfif, CurSayer, CurTotal FROM Res_tblSefaresh"));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->value(0).toDouble(), 0);
        EXPECT_EQ(row->value(1).toDouble(), 0);
        EXPECT_EQ(row->value(2).toDouble(), 250000);
    }
}

// The dish's price went up on another workstation after this window priced
// the order: the save is refused rather than storing a payable never shown,
// the window shows the current figures, and the next save stores them.
TEST_F(FrmSefareshEsayBigSaveTest, APriceChangedElsewhereSinceTheOrderWasShownIsNotStoredUnseen)
{
    auto f = form();
    f->newOrder();
    ASSERT_TRUE(f->addItemToOrder(1));
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"250,000"));
    openAnother(db::Role::Main).update(lit(u"Res_tblGhaza"), {{lit(u"MablaghGhaza"), 260000}}, lit(u"CodeGhaza = 1"), {});
    messages.clear();
    key(f.get(), Qt::Key_F4);
    EXPECT_EQ(messages.lastText(), texts::kChangedElsewhere);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(), 0);
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"260,000"));
    key(f.get(), Qt::Key_F4);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurTotal FROM Res_tblSefaresh")).toDouble(), 260000);
}

// A percent typed key by key past its bound ("1234" in the discount percent)
// says nothing while it is typed, so no box takes a key from it: the box
// keeps all four keys; the totals show 12 % after the second key, and once
// the text is refused they are back to what they were before it was begun
// (the amount the percent writes as well), never a figure nobody asked for;
// the box is refused naming its bound when it is left.
TEST_F(FrmSefareshEsayBigSaveTest, APercentTypedPastItsBoundKeepsEveryKeyUntilTheBoxIsLeft)
{
    const std::pair<const char *, QString> boxes[] = {{"txtTakhfif", texts::kCapDiscountPercent},
                                                      {"txtSayerAdd", texts::kCapOtherPercent}};
    for (int kind : {2, 3, 4}) {
        std::unique_ptr<FrmSefareshEsayBig> f = kind == 3   ? std::make_unique<FrmSefareshEsayBigBiron>(session, 2)
                                                : kind == 4 ? std::unique_ptr<FrmSefareshEsayBig>(std::make_unique<FrmSefareshEsayBigSalon>(session, 4))
                                                            : form();
        f->newOrder();
        ASSERT_TRUE(f->addItemToOrder(2)); // 180,000
        for (const auto &[name, caption] : boxes) {
            SCOPED_TRACE((QString::fromLatin1(name) + QString::number(kind)).toStdString());
            auto *box = child(f.get(), name);
            enter(box);
            box->selectAll();
            messages.clear();
            const auto payable = [&] { return QString(child(f.get(), "txtSabtBaghi")->text()).remove(QLatin1Char(',')).toDouble(); };
            auto *amount = child(f.get(), QString::fromLatin1(name) == lit(u"txtTakhfif") ? "txtSabtTakhfif" : "CurSayer");
            const QString amountBefore = amount->text();
            QTest::keyClicks(box, lit(u"12"));
            EXPECT_EQ(payable(), QString::fromLatin1(name) == lit(u"txtTakhfif") ? 180000 - 21600 : 180000 + 21600); // 12%
            QTest::keyClicks(box, lit(u"34"));
            EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
            EXPECT_EQ(box->text(), lit(u"1234"));
            EXPECT_EQ(payable(), 180000);
            EXPECT_EQ(amount->text(), amountBefore);
            leave(box);
            EXPECT_EQ(messages.lastText(), reader::texts::above(caption, 100));
            EXPECT_EQ(box->text(), lit(u"1234"));
            box->setText(lit(u"0"));
        }
    }
}

} // namespace

namespace {

// A percent box is as long as its longest value, "99.99": a further key, or
// twenty figures typed, is refused saying how long it may be (the narrow box
// showed "123" of "1234" without a word), and a percent above 100 is refused
// when the box is left.
TEST_F(FrmSefareshEsayBigSaveTest, APercentLongerThanItsBoxIsRefusedSayingItsLength)
{
    const std::pair<const char *, QString> boxes[] = {{"txtTakhfif", texts::kCapDiscountPercent},
                                                      {"txtSayerAdd", texts::kCapOtherPercent}};
    for (int kind : {2, 3, 4}) {
        std::unique_ptr<FrmSefareshEsayBig> f = kind == 3   ? std::make_unique<FrmSefareshEsayBigBiron>(session, 2)
                                                : kind == 4 ? std::unique_ptr<FrmSefareshEsayBig>(std::make_unique<FrmSefareshEsayBigSalon>(session, 4))
                                                            : form();
        f->newOrder();
        ASSERT_TRUE(f->addItemToOrder(2));
        for (const auto &[name, caption] : boxes) {
            SCOPED_TRACE((QString::fromLatin1(name) + QString::number(kind)).toStdString());
            auto *box = child(f.get(), name);
            enter(box);
            box->clear();
            QTest::keyClicks(box, lit(u"123456"));
            EXPECT_EQ(box->text(), lit(u"12345"));
            EXPECT_EQ(ui::lastRefusedKey(box), reader::texts::tooLong(caption, 5));
            box->clear();
            QTest::keyClicks(box, lit(u"12345678901234567890"));
            EXPECT_EQ(box->text(), lit(u"12345"));
            messages.clear();
            leave(box);
            EXPECT_EQ(messages.lastText(), reader::texts::above(caption, 100));
            box->setText(lit(u"0"));
        }
    }
}

} // namespace

namespace {

// A code read into a charge box key by key (6,260,100,012,345: "حمل" on the
// main form, "ساير مبالغ" on the takeaway form, the dining hall's delivery)
// is no charge: the totals keep what they showed, F4 refuses it naming the
// box and saying its largest, nothing is stored and the box keeps the text.
// The largest charge itself is stored.
TEST_F(FrmSefareshEsayBigSaveTest, AChargeAboveItsLargestIsRefusedNamingItsBox)
{
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 1}, {lit(u"LastName"), lit(u"مشتري عمومي")}});
    struct Form {
        const char *name;
        std::function<std::unique_ptr<FrmSefareshEsayBig>()> open;
        const char *code; // a customer the form needs, or nothing
    };
    const Form forms[] = {
        {"main", [this] { return form(2); }, nullptr},
        {"takeaway", [this] { return std::make_unique<FrmSefareshEsayBigBiron>(session, 2); }, nullptr},
        {"dining hall", [this] { return std::make_unique<FrmSefareshEsayBigSalon>(session, 4); }, "1"},
    };
    const std::pair<const char *, QString> boxes[] = {
        {"txtSabtHamle", texts::kCapDelivery}, {"CurSayer", texts::kCapOther}, {"CurServies", texts::kCapService}};
    for (const Form &each : forms)
        for (const auto &[name, caption] : boxes) {
            SCOPED_TRACE(std::string(each.name) + " " + name);
            mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
            std::unique_ptr<FrmSefareshEsayBig> f = each.open();
            key(f.get(), Qt::Key_F2);
            if (each.code)
                typeCode(f.get(), QString::fromLatin1(each.code));
            ASSERT_TRUE(f->addItemToOrder(2)); // 180,000
            auto *box = child(f.get(), name);
            enter(box);
            box->selectAll();
            QTest::keyClicks(box, lit(u"6260100012345"));
            messages.clear();
            key(f.get(), Qt::Key_F4);
            EXPECT_EQ(messages.lastText(), reader::texts::above(caption.trimmed(), 999'999'999));
            EXPECT_EQ(lastId(), 0);
            EXPECT_EQ(box->text(), lit(u"6260100012345"));
            EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"180,000"));
            box->selectAll();
            QTest::keyClicks(box, lit(u"999999999"));
            leave(box);
            key(f.get(), Qt::Key_F4);
            const qint64 id = lastId();
            ASSERT_NE(id, 0) << messages.lastText().toStdString();
            EXPECT_EQ(stored("CurTotal", id), 180000 + 999'999'999.0);
        }
}

// The discount percent typed key by key: each key that reads gives its
// discount; "1234" refused leaves the discount and the payable as they were
// before the percent was begun, and F4 refuses it naming the box, storing
// nothing, the box keeping the text.
TEST_F(FrmSefareshEsayBigSaveTest, ARefusedPercentLeavesTheDiscountAndPayableAsTheyWere)
{
    auto f = form();
    key(f.get(), Qt::Key_F2);
    ASSERT_TRUE(f->addItemToOrder(2)); // 180,000
    auto *amount = child(f.get(), "txtSabtTakhfif");
    enter(amount);
    amount->setText(lit(u"5,000")); // a discount typed as an amount first
    leave(amount);
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"175,000"));
    auto *percent = child(f.get(), "txtTakhfif");
    enter(percent);
    percent->selectAll();
    QTest::keyClicks(percent, lit(u"12"));
    EXPECT_EQ(amount->text(), lit(u"21,600"));
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"158,400"));
    QTest::keyClicks(percent, lit(u"34"));
    EXPECT_EQ(percent->text(), lit(u"1234"));
    EXPECT_EQ(amount->text(), lit(u"5,000"));
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"175,000"));
    messages.clear();
    key(f.get(), Qt::Key_F4);
    EXPECT_EQ(messages.lastText(), reader::texts::above(texts::kCapDiscountPercent, 100));
    EXPECT_EQ(lastId(), 0);
    EXPECT_EQ(percent->text(), lit(u"1234"));
}

} // namespace
