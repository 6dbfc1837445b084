#include "callerid/core/CallerIdTexts.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"
#include "common/serial/SerialPort.h"
#include "common/testing/TestGrant.h"
#include "common/text/Literal.h"
#include "common/testing/TimedKeys.h"
#include "common/ui/CardReaderSwitch.h"
#include "common/ui/ProgramInput.h"
#include "common/testing/PtyPair.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/couriers/FrmPeyk.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/Settlement.h"
#include "orders/main/CardReaderPort.h"
#include "orders/main/CourierBox.h"
#include "orders/dining/FrmSefareshEsayBigSalon.h"
#include "orders/main/FrmSefareshEsayBig.h"
#include "orders/simple/FrmSefareshEsay.h"
#include "orders/takeaway/FrmSefareshEsayBigBiron.h"
#include "orders/tests/LayoutRecorder.h"
#include "orders/tests/OrderFormFixture.h"
#include "orders/main/InvoiceListPanel.h"
#include "orders/tests/FormInput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <functional>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::formtest;

namespace {

// An order taker at a cash box with a small menu, customers with open
// debts and credits, and two couriers.
class OrderFormCustomerTest : public formtest::OrderFormFixture {
protected:
    void SetUp() override
    {
        openAsOrderTaker(lit(u"سفارش گير"));
        addDish(1, lit(u"كباب"), 100000, {{lit(u"MablaghGhaza2"), 150000}, {lit(u"txtGhazaMablagh3"), 250000}, {lit(u"OlaviyatGhaza"), 1}});
        customer(40, lit(u"احمدي"), lit(u"خيابان آزادي"), 2);
        customer(41, lit(u"كريمي"), QString(), 0);
        entry(40, 1, 20000);
        entry(40, 2, 5000);
        entry(41, 2, 3000);
        for (auto [code, name] : {std::pair{31, lit(u"موسوي")}, {32, lit(u"نوري")}})
            mainDb().insert(lit(u"Res_tblPersonel"), {{lit(u"CodePer"), code}, {lit(u"LastNamePer"), name}, {lit(u"Semat"), texts::kCourierPost}});
    }
    void customer(qint64 code, const QString &last, const QString &address, int takafol, bool card = false)
    {
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), code}, {lit(u"LastName"), last}, {lit(u"Address"), address},
                                               {lit(u"TelMahal"), lit(u"0211")}, {lit(u"Takafol"), takafol}, {lit(u"ChkKart"), card ? 1 : 0}});
    }
    void entry(qint64 code, int kind, double amount)
    {
        mainDb().insert(lit(u"Res_tblBedBes"), {{lit(u"txtR_CodeMoshtari"), code}, {lit(u"OptNoe"), kind}, {lit(u"txtCurFactor"), amount}});
    }
    int openEntries(qint64 code)
    {
        return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblBedBes WHERE txtR_CodeMoshtari = ? AND chkPardakhtShod = 0"), {code}).toInt();
    }
    std::unique_ptr<FrmSefareshEsayBig> form() { return std::make_unique<FrmSefareshEsayBig>(session, 1); }
    static QString text(QWidget *f, const char *box) { return child(f, box)->text(); }
    // A saved order of `code` with one line, as the form saves it.
    qint64 saveOrder(FrmSefareshEsayBig &f, const QString &code)
    {
        f.newOrder();
        EXPECT_TRUE(f.addItemToOrder(1));
        typeCode(&f, code);
        f.saveOrder();
        return f.shownInvoice() ? f.shownInvoice()->record.header.id : 0;
    }
    int questions() const
    {
        int n = 0;
        for (const auto &m : messages.shown())
            n += m.kind == ui::Messages::Kind::Question ? 1 : 0;
        return n;
    }
};

// The boxes carry one customer's open entries at a time; only the save
// marks them paid, undoing leaves them open.
TEST_F(OrderFormCustomerTest, OpenEntriesFollowTheCustomerUntilTheSave)
{
    auto f = form();
    f->newOrder();
    ASSERT_TRUE(f->addItemToOrder(1));
    child(f.get(), "CurSayer")->setText(lit(u"1000")); // typed by the user
    typeCode(f.get(), lit(u"40"));
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtName")->currentText(), lit(u"احمدي"));
    EXPECT_EQ(text(f.get(), "txtAddress"), lit(u"خيابان آزادي تلفن: 0211"));
    EXPECT_EQ(child<QLabel>(f.get(), "lblHamrah")->text(), lit(u"2"));
    EXPECT_EQ(text(f.get(), "CurSayer"), lit(u"21,000")); // Enter and leaving the box: counted once
    EXPECT_EQ(text(f.get(), "txtSabtTakhfif"), lit(u"5,000"));
    EXPECT_EQ(openEntries(40), 2);

    typeCode(f.get(), lit(u"41"));
    EXPECT_EQ(text(f.get(), "CurSayer"), lit(u"1,000"));
    EXPECT_EQ(text(f.get(), "txtSabtTakhfif"), lit(u"3,000"));
    EXPECT_EQ(text(f.get(), "txtAddress"), QString());

    messages.answerNext(true);
    f->undo();
    EXPECT_EQ(openEntries(40), 2);
    EXPECT_EQ(openEntries(41), 1);

    const qint64 id = saveOrder(*f, lit(u"40"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(openEntries(40), 0);
    EXPECT_EQ(openEntries(41), 1);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurSayer FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toDouble(), 20000);
}

// A customer's card read into the code box (a reader's keys a few
// milliseconds apart, then Enter) is a code, never refused as a figure:
// its Enter looks the customer up as a typed code's does.
TEST_F(OrderFormCustomerTest, ACustomersCardReadIntoTheCodeBoxLooksTheCustomerUp)
{
    const QString card = lit(u"6260100012345");
    customer(6260100012345, lit(u"كارتي"), lit(u"ميدان انقلاب"), 0, true);
    ui::ProgramInput input;
    fixture::TimedKeys keys;
    auto f = form();
    f->newOrder();
    QLineEdit *box = child<QComboBox>(f.get(), "cmbSabtCode")->lineEdit();
    keys.run(box, card, fixture::TimedKeys::kReader);
    keys.enter(box, fixture::TimedKeys::kReader);
    EXPECT_EQ(box->text(), card);
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtName")->currentText(), lit(u"كارتي"));
    EXPECT_EQ(text(f.get(), "txtAddress"), lit(u"ميدان انقلاب تلفن: 0211"));
}

TEST_F(OrderFormCustomerTest, TheOnceADayQuestionComesOncePerEntry)
{
    session.settings.set(lit(u"chk16"), 1);
    customer(50, lit(u"كارتي"), QString(), 0, true);
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), 50}, {lit(u"DateSefaresh"), session.workingDate}});
    auto f = form();
    f->newOrder();
    messages.answerNext(false);
    typeCode(f.get(), lit(u"50"));
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(messages.shown().first().text, texts::kAskSecondPurchase);
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtCode")->currentText(), QString());
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtName")->currentText(), QString());

    // Asked again for the next entry; Enter and leaving the box ask once,
    // and the customer allowed is not asked again in this order.
    messages.answerNext(true);
    typeCode(f.get(), lit(u"50"));
    EXPECT_EQ(questions(), 2);
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtName")->currentText(), lit(u"كارتي"));
    typeCode(f.get(), lit(u"50"));
    EXPECT_EQ(questions(), 2);
    messages.answerNext(true);
    f->newOrder(); // the next order asks again
    typeCode(f.get(), lit(u"50"));
    EXPECT_EQ(questions(), 3);
}

// Code 6 (own prices under a contract, a delivery charge) with Enter, a
// dish, then code 5 typed over and F4 before Enter, on every form of the
// main form's family: nothing is stored at the figures shown for 6. The
// form looks 5 up, shows his name, address and charge and the payable for
// him, and the next F4 stores exactly that.
TEST_F(OrderFormCustomerTest, ACodeTypedOverWithoutEnterIsStoredWithItsOwnCustomerAtTheFiguresShown)
{
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 6}, {lit(u"LastName"), lit(u"قراردادي")}, {lit(u"Address"), lit(u"خيابان ششم")},
                                           {lit(u"txtHazinehPeyk"), 15000}, {lit(u"chkCur"), 1}, {lit(u"Mobeil"), lit(u"09120000006")}});
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 5}, {lit(u"LastName"), lit(u"پنجمي")}, {lit(u"Address"), lit(u"كوچه پنجم")},
                                           {lit(u"txtHazinehPeyk"), 0}, {lit(u"chkCur"), 0}});
    mainDb().insert(lit(u"Res_tblGharardad"), {{lit(u"NumGharardad"), 9}, {lit(u"CodeMoshtari"), 6}, {lit(u"chkEndGh"), 0}});
    mainDb().insert(lit(u"Res_tblGharardadSub"), {{lit(u"R_Num_Gharardad"), 9}, {lit(u"CodeGhaza"), 1}, {lit(u"GheymatGhaza"), 80000}});
    formtest::LayoutRecorder printed;
    struct Case {
        const char *name;
        std::function<std::unique_ptr<FrmSefareshEsayBig>()> open;
    };
    const Case cases[] = {
        {"main", [&] { return std::make_unique<FrmSefareshEsayBig>(session, 2); }},
        {"takeaway", [&] { return std::make_unique<FrmSefareshEsayBigBiron>(session, 2); }},
        {"simple", [&] { return std::make_unique<FrmSefareshEsay>(session, FrmSefareshEsay::kGridKind); }},
        {"dining hall", [&] { return std::make_unique<FrmSefareshEsayBigSalon>(session, 4); }},
    };
    const auto shownPayable = [](QWidget *f) { return child(f, "txtSabtBaghi")->text().remove(QLatin1Char(',')).toDouble(); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        auto f = c.open();
        f->setPrintOutput(&printed);
        f->newOrder();
        typeCode(f.get(), lit(u"6"));
        ASSERT_TRUE(f->addItemToOrder(1));
        if (auto *place = f->findChild<QComboBox *>(lit(u"cmbSabtServ")))
            place->setEditText(lit(u"سالن"));
        EXPECT_EQ(shownPayable(f.get()), 80000 + 15000);
        child<QComboBox>(f.get(), "cmbSabtCode")->setEditText(lit(u"5")); // no Enter
        messages.clear();
        key(f.get(), Qt::Key_F4);
        EXPECT_EQ(messages.lastText(), texts::kRepricedForCode);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(), 0);
        EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtName")->currentText(), lit(u"پنجمي"));
        EXPECT_TRUE(text(f.get(), "txtAddress").startsWith(lit(u"كوچه پنجم")));
        EXPECT_EQ(text(f.get(), "txtSabtHamle"), lit(u"0"));
        EXPECT_EQ(shownPayable(f.get()), 100000);

        key(f.get(), Qt::Key_F4);
        const auto row = mainDb().row(lit(u"SELECT CodeMoshtari, NameMoshtari, AddressMoshtari, CurHamle, CurTotal FROM Res_tblSefaresh"));
        ASSERT_TRUE(row) << messages.texts().join(lit(u" | ")).toStdString();
        EXPECT_EQ(row->value(0).toInt(), 5);
        EXPECT_EQ(row->value(1).toString(), lit(u"پنجمي"));
        EXPECT_TRUE(row->value(2).toString().startsWith(lit(u"كوچه پنجم")));
        EXPECT_EQ(row->value(3).toDouble(), 0);
        EXPECT_EQ(row->value(4).toDouble(), 100000);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT MablaghVahesd FROM Res_tblSefareshSub")).toDouble(), 100000);
    }
}

// A swipe while no order is open waits for the next order and is not
// glued to a later swipe; an unknown card is reported.
TEST_F(OrderFormCustomerTest, CardReaderFillsTheCodeOfTheSwipedCard)
{
    fixture::PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    const QString before = serial::deviceForPort(1);
    serial::setDeviceForPort(1, pty.slave);
    session.settings.set(lit(u"chk15"), 1);
    mainDb().insert(lit(u"ComMaqdar"), {{lit(u"CodeMaqdar"), 41}, {lit(u"NameMeqdar"), lit(u"CARD41")}});
    auto f = form();
    auto *reader = f->findChild<CardReaderPort *>();
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->isPolling());

    pty.send("\x02" "NOPE\x03");
    reader->poll();
    pty.send("\x02" "CARD41\x03");
    reader->poll();
    EXPECT_EQ(messages.count(), 0);
    f->newOrder();
    reader->poll();
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtCode")->currentText(), lit(u"41"));
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtName")->currentText(), lit(u"كريمي"));
    pty.send("\x02" "NOPE\x03");
    reader->poll();
    EXPECT_EQ(messages.lastText(), texts::kCardNotRecognised);
    // The card is nobody's: nothing of the customer of the card before stays.
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtCode")->currentText(), QString());
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtName")->currentText(), QString());
    serial::setDeviceForPort(1, before);
}

// The card reader keeps off the caller-ID box's port, and a reader that
// cannot open is told once, in Persian, not at every opening of the form.
TEST_F(OrderFormCustomerTest, TheCardReaderLeavesTheCallerIdPortAndReportsOnce)
{
    fixture::PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    const QString before = serial::deviceForPort(1);
    serial::setDeviceForPort(1, pty.slave);
    session.settings.set(lit(u"chk15"), 1);
    // The shipped settings row marks no box installed: it takes no port.
    EXPECT_TRUE(form()->findChild<CardReaderPort *>()->isOpen());
    EXPECT_EQ(messages.count(), 0);
    mainDb().exec(lit(u"UPDATE Res_CallerID SET ChkHaveCallerID = 1, cmbCompanyCallerID = ?, Text4 = 1"), {callerid::texts::kMakerSegal});
    for (int opening = 0; opening < 2; ++opening) {
        auto f = form();
        auto *reader = f->findChild<CardReaderPort *>();
        ASSERT_NE(reader, nullptr);
        EXPECT_FALSE(reader->isOpen());
    }
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.lastText().contains(lit(u"COM1")));
    EXPECT_FALSE(messages.lastText().contains(lit(u"Invalid")));

    // The box reads port 2 (not mapped here): the reader takes port 1, which
    // will not open either. Each device is told once, as a warning.
    mainDb().exec(lit(u"UPDATE Res_CallerID SET Text4 = 2"));
    serial::setDeviceForPort(1, fixture::missingPort());
    ui::forgetReportedReaders();
    messages.clear();
    for (int opening = 0; opening < 3; ++opening)
        EXPECT_FALSE(form()->findChild<CardReaderPort *>()->isOpen());
    QStringList shown;
    for (const auto &m : messages.shown()) {
        EXPECT_EQ(m.kind, ui::Messages::Kind::Warning) << m.text.toStdString();
        shown << m.text;
    }
    ASSERT_EQ(shown.size(), 2) << shown.join(lit(u" | ")).toStdString();
    EXPECT_EQ(shown.filter(lit(u"کارت خوان")).size(), 1);
    EXPECT_FALSE(shown.join(QString()).contains(lit(u"8002")));
    EXPECT_FALSE(shown.join(QString()).contains(lit(u"Form_Load")));

    serial::setDeviceForPort(1, pty.slave);
    EXPECT_TRUE(form()->findChild<CardReaderPort *>()->isOpen());
    serial::setDeviceForPort(1, before);
}

TEST_F(OrderFormCustomerTest, InvoiceTabListsPicksAndFilters)
{
    auto f = form();
    const qint64 first = saveOrder(*f, lit(u"40"));
    const qint64 second = saveOrder(*f, lit(u"41"));
    Settlement(session).settle(first, Settlement(session).money(first));
    auto *list = f->invoiceList();
    auto *grid = child<QTableWidget>(f.get(), "GridViewFactor");
    EXPECT_EQ(grid->rowCount(), 0); // not filled when the form opens

    child<QTabWidget>(f.get(), "SSTab1")->setCurrentIndex(2);
    ASSERT_EQ(grid->rowCount(), 1); // unsettled only
    EXPECT_EQ(list->rows()[0].id, second);
    EXPECT_EQ(grid->item(0, 0)->text(), lit(u"?"));
    child<QRadioButton>(f.get(), "optAll")->setChecked(true);
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(1, 0)->text(), QString());

    list->pickRow(1);
    ASSERT_TRUE(f->shownInvoice());
    EXPECT_EQ(f->shownInvoice()->record.header.id, first);

    // An order being entered is not replaced by a pick.
    f->newOrder();
    ASSERT_TRUE(f->addItemToOrder(1));
    list->pickRow(0);
    EXPECT_EQ(messages.lastText(), texts::kRecordOpen);
    EXPECT_TRUE(f->isEntering());
    messages.answerNext(true);
    f->undo();

    auto *filter = child(f.get(), "txtFilter");
    filter->setText(lit(u"101"));
    key(filter, Qt::Key_Return);
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(list->rows()[0].id, second);
    list->pickRow(0);
    filter->setText(lit(u"999"));
    key(filter, Qt::Key_Return);
    EXPECT_TRUE(grid->isHidden());
    EXPECT_FALSE(f->shownInvoice());
    EXPECT_EQ(child<QLabel>(f.get(), "lblSabtNumSefaresh")->text(), QString());
}

TEST_F(OrderFormCustomerTest, CourierIsAssignedToThePickedRowAndRemovedAgain)
{
    auto f = form();
    const qint64 id = saveOrder(*f, lit(u"40"));
    child<QTabWidget>(f.get(), "SSTab1")->setCurrentIndex(2);
    auto *list = f->invoiceList();
    list->pickRow(0);
    auto *couriers = child<QComboBox>(f.get(), "cmbPayekName");
    ASSERT_EQ(couriers->count(), 2);
    couriers->setCurrentIndex(1);
    emit couriers->activated(1);
    auto *grid = child<QTableWidget>(f.get(), "GridViewFactor");
    EXPECT_EQ(grid->item(0, 7)->text(), lit(u"نوري"));
    EXPECT_EQ(grid->item(0, 8)->text(), lit(u"10:30"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT PeykCode FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toInt(), 32);

    couriers->setCurrentIndex(0);
    emit couriers->activated(0);
    EXPECT_EQ(messages.lastText(), texts::kCourierNamed + lit(u"نوري") + texts::kCourierAlreadyAssigned);
    EXPECT_EQ(couriers->currentText(), lit(u"نوري"));

    // A user at level 2 of settlement cannot take it off; the view level can.
    session.access.setLevel(kSettlementFeature, 2);
    messages.answerNext(true);
    child<QPushButton>(f.get(), "cmdDelPayk")->click();
    EXPECT_EQ(messages.lastText(), texts::kNoSettleRight);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT PeykCode FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toInt(), 32);
    session.access.setLevel(kSettlementFeature, 3);
    messages.answerNext(true);
    child<QPushButton>(f.get(), "cmdDelPayk")->click();
    EXPECT_EQ(grid->item(0, 7)->text(), QString());
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT PeykCode FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toInt(), 0);

    // The trips screen is another area's: without it the button says so.
    auto *trips = child<QPushButton>(f.get(), "cmdSabtPeyk");
    if (!ui::ScreenRegistry::instance().has(lit(u"frmPeyk"))) {
        EXPECT_FALSE(trips->isEnabled());
        EXPECT_EQ(trips->toolTip(), ui::kNotAvailable);
    }
}

// Workstation B's invoice tab lists the saved invoice before another desk
// changes it (a line added); B picks the row only then and gives it a
// courier: refused as changed elsewhere, no courier written. The same
// after a courier B gave it: another desk corrects the customer, and B's
// "حذف پيك" is refused with the courier kept. After its own courier write
// B's row carries the version that write left, so B's next step goes through.
TEST_F(OrderFormCustomerTest, ACourierGivenOrTakenOffAnInvoiceChangedSinceItWasListedIsRefused)
{
    auto f = form();
    const qint64 id = saveOrder(*f, lit(u"40"));
    const db::Database &other = openAnother(db::Role::Main);
    const auto atOtherDesk = [&](const QString &sql) {
        db::Transaction t(other, fixture::testGrant());
        other.exec(sql, {id});
        t.commit();
    };
    const auto courier = [&] { return mainDb().scalar(lit(u"SELECT PeykCode FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toInt(); };
    child<QTabWidget>(f.get(), "SSTab1")->setCurrentIndex(2);
    auto *list = f->invoiceList();
    list->pickRow(0);
    auto *couriers = child<QComboBox>(f.get(), "cmbPayekName");
    atOtherDesk(lit(u"UPDATE Res_tblSefaresh SET CurTotal = CurTotal + 999999999, CurBaghi = CurBaghi + 999999999 WHERE IdSefaresh = ?"));
    const auto payableShown = [&] { return child(f.get(), "txtSabtBaghi")->text().remove(QLatin1Char(',')).toDouble(); };
    const double before = payableShown();
    couriers->setCurrentIndex(1);
    emit couriers->activated(1);
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(courier(), 0);
    // The form and the list show the invoice as stored, all its figures
    // together (never its courier as stored beside its old payable), and it
    // stays chosen.
    const double stored = mainDb().scalar(lit(u"SELECT CurTotal FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toDouble();
    EXPECT_EQ(payableShown(), mainDb().scalar(lit(u"SELECT CurBaghi FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toDouble());
    EXPECT_NE(payableShown(), before);
    auto *grid = child<QTableWidget>(f.get(), "GridViewFactor");
    ASSERT_NE(list->selectedRow(), nullptr);
    EXPECT_EQ(list->selectedRow()->id, id);
    EXPECT_EQ(grid->item(grid->currentRow(), 5)->text().remove(QLatin1Char(',')).toDouble(), stored);
    EXPECT_TRUE(couriers->currentText().isEmpty());
    // The row now carries what is stored: the courier goes out with it.
    couriers->setCurrentIndex(1);
    emit couriers->activated(1);
    ASSERT_EQ(courier(), 32) << messages.lastText().toStdString();

    atOtherDesk(lit(u"UPDATE Res_tblSefaresh SET NameMoshtari = 'عليرضا كريمي اصفهاني نژاد فرزند محمدحسين طباطبايي' WHERE IdSefaresh = ?"));
    messages.clear();
    messages.answerNext(true);
    child<QPushButton>(f.get(), "cmdDelPayk")->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(courier(), 32);
    messages.answerNext(true);
    child<QPushButton>(f.get(), "cmdDelPayk")->click();
    EXPECT_EQ(courier(), 0) << messages.lastText().toStdString();
}

// The "F7" courier button opens the real trips screen on the invoice the form shows: its date,
// number, customer and amount still owed, and the trip saved there belongs
// to that invoice.
TEST_F(OrderFormCustomerTest, CourierTripsOpenOnTheShownInvoice)
{
    ui::ScreenRegistry::instance().add(lit(u"frmPeyk"), [](QWidget *parent, const QVariant &mode, Session &s) -> QWidget * {
        return new couriers::FrmPeyk(s, mode.toMap(), parent);
    });
    auto f = form();
    const qint64 id = saveOrder(*f, lit(u"40"));
    ASSERT_GT(id, 0);
    child<QTabWidget>(f.get(), "SSTab1")->setCurrentIndex(2);
    f->invoiceList()->pickRow(0);
    QString date, number, customer, amount;
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto *trips = qobject_cast<couriers::FrmPeyk *>(QApplication::activeModalWidget());
        if (!trips)
            return;
        opened = true;
        date = trips->txtDate->text();
        number = trips->cmbNumSefaresh->currentText();
        customer = trips->lblMoshtariName->text();
        amount = trips->txtMablagh->text();
        trips->cmbName->setCurrentIndex(trips->cmbName->findText(lit(u"نوري")));
        trips->cmdStart->click();
        trips->actUpdate->trigger();
        if (trips->isVisible())
            trips->reject();
    });
    child<QPushButton>(f.get(), "cmdSabtPeyk")->click();
    ASSERT_TRUE(opened);
    EXPECT_EQ(date, session.workingDate);
    EXPECT_EQ(number, child<QLabel>(f.get(), "lblSabtNumSefaresh")->text());
    EXPECT_FALSE(number.isEmpty());
    EXPECT_EQ(customer, lit(u"احمدي"));
    const double owed = mainDb().scalar(lit(u"SELECT CurBaghi FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toDouble();
    EXPECT_GT(owed, 0);
    EXPECT_EQ(amount, QString::number(owed, 'f', 0));
    const auto trip = mainDb().row(lit(u"SELECT R_IdSefaresh, NumSefaresh, DateReyk, PerName, Mablagh FROM Res_tblPeyk"));
    ASSERT_TRUE(trip);
    EXPECT_EQ(trip->value(0).toLongLong(), id);
    EXPECT_EQ(trip->value(1).toString(), number);
    EXPECT_EQ(trip->value(2).toString(), session.workingDate);
    EXPECT_EQ(trip->value(3).toString(), lit(u"نوري"));
    EXPECT_EQ(trip->value(4).toDouble(), owed);
}

TEST_F(OrderFormCustomerTest, StaffMealsOnTheShownInvoice)
{
    session.settings.set(lit(u"chk21"), 1);
    auto f = form();
    auto *noCard = child<QPushButton>(f.get(), "NoKart");
    EXPECT_FALSE(noCard->isHidden());
    f->newOrder();
    ASSERT_TRUE(f->addItemToOrder(1));
    ASSERT_TRUE(f->addItemToOrder(1));
    ASSERT_TRUE(f->addItemToOrder(1));
    child<QPushButton>(f.get(), "cmdKarmandi")->click();
    EXPECT_EQ(messages.lastText(), texts::kStaffMealSaveFirst);

    typeCode(f.get(), lit(u"40"));
    noCard->click(); // came without the card
    f->saveOrder();
    ASSERT_TRUE(f->shownInvoice());
    const qint64 id = f->shownInvoice()->record.header.id;
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT FaghedeKart FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toInt(), 1);
    EXPECT_TRUE(noCard->isChecked());

    // Without a card and two accompanying persons: 3 portions within the
    // second allowance of 7, at the special price.
    child<QPushButton>(f.get(), "cmdKarmandi")->click();
    EXPECT_EQ(messages.lastText(), texts::kStaffMealFinished);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurSefaresh FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toDouble(), 450000);
    // The customer's open debt and credit the order carried stay in its total.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurTotal FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toDouble(), 450000 + 20000 - 5000);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT ValNoeCur FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}).toInt(), 2);
    child<QPushButton>(f.get(), "cmdKarmandi")->click();
    EXPECT_EQ(messages.lastText(), texts::kStaffMealDone);

    f->newOrder();
    EXPECT_FALSE(noCard->isChecked());
}

// The form shows the saved invoice of staff customer 40 with his two
// accompanying persons; another workstation gives him five. The staff meal
// button is refused naming the count, nothing is calculated, and the form
// shows five; pressed again, it splits by five: every portion at the sale
// price.
TEST_F(OrderFormCustomerTest, StaffMealsSplitByTheCountTheFormShowsNeverByOneChangedSince)
{
    auto f = form();
    const qint64 id = saveOrder(*f, lit(u"40"));
    ASSERT_GT(id, 0);
    ASSERT_EQ(child<QLabel>(f.get(), "lblHamrah")->text(), lit(u"2"));
    const db::Database other = openAnother(db::Role::Main);
    db::inTransaction(other, fixture::testGrant(), [&] { other.exec(lit(u"UPDATE Res_tblMoshtari SET Takafol = 5 WHERE NumberEshterak = 40")); });
    const auto calculated = [&] { return mainDb().scalar(lit(u"SELECT CalcKarmandi FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toInt(); };

    child<QPushButton>(f.get(), "cmdKarmandi")->click();
    EXPECT_EQ(messages.lastText(), texts::kStaffMealTakafolChanged);
    EXPECT_EQ(calculated(), 0);
    EXPECT_EQ(child<QLabel>(f.get(), "lblHamrah")->text(), lit(u"5"));

    child<QPushButton>(f.get(), "cmdKarmandi")->click();
    EXPECT_EQ(messages.lastText(), texts::kStaffMealFinished);
    EXPECT_EQ(calculated(), 1);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MAX(ValNoeCur) FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}).toInt(), 1);
}

} // namespace
