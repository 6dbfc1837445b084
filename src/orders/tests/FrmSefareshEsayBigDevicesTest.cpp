/*
 * Drives the real order forms against test databases to check how they react to logged phone
 * calls, the customer register, a card reader port, the scratch database, the mouse wheel and
 * typed keys. The fixture seeds one dish and two customers, then a test writes its settings and
 * calls and only afterwards builds a form. Calls reach a form in steps: they are logged, the
 * form's caller frame polls the log, a row is made current, and a button of the frame takes the
 * call. Results are read back from child widgets found by object name and from the messages the
 * fixture collects.
 */
#include "callerid/calllist/FraCaller.h"
#include "callerid/core/CallLog.h"
#include "callerid/core/CallerIdSettings.h"
#include "callerid/core/CallerIdTexts.h"
#include "common/serial/SerialPort.h"
#include "common/testing/PtyPair.h"
#include "common/text/Literal.h"
#include "common/ui/ScreenRegistry.h"
#include "common/calendar/Jalali.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/OrderTexts.h"
#include "orders/main/FrmSefareshEsayBig.h"
#include "orders/simple/FrmSefareshEsay.h"
#include "orders/tests/OrderFormFixture.h"
#include "orders/tests/FormInput.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::formtest;

namespace {

// Stands in for the customer register: a caller registered in call-in mode
// comes back as customer 7.
class RegisterStandIn : public QDialog {
public:
    // Static because the registry's factory creates the dialogs and the test never holds one. It
    // outlives a test, so a test that counts openings clears it first.
    static inline QVector<QVariant> opened;
    explicit RegisterStandIn(const QVariant &mode) : m_mode(mode) {}
    // Returns at once without an event loop, so the click that opens the register comes back with
    // no user to close it.
    int exec() override
    {
        opened << m_mode;
        // Only call-in mode yields a customer. An invalid mode, as F9 passes, converts to an empty
        // map and then to 0, so no code is set.
        if (m_mode.toMap().value(lit(u"CustomerFormCaller")).toInt() == 10)
            setProperty("CallerCustomerCode", 7);
        return Accepted;
    }

private:
    QVariant m_mode;
};

// An order taker whose workstation lists incoming calls.
class FrmSefareshEsayBigDevicesTest : public formtest::OrderFormFixture {
protected:
    // Customer 1 has neither phone nor address and serves as the default customer; customer 7 is
    // the one a logged number can match.
    void SetUp() override
    {
        openAsOrderTaker(lit(u"سفارش گير"), true);
        addDish(1, lit(u"كباب"), 250000);
        customer(1, lit(u"عمومي"), QString(), lit(u""));
        customer(7, lit(u"رضايي"), lit(u"02188776655"), lit(u"خيابان آزادي"));
    }
    void customer(int number, const QString &name, const QString &tel, const QString &address)
    {
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), number}, {lit(u"LastName"), name}, {lit(u"TelMahal"), tel},
                                               {lit(u"Address"), address}});
    }
    // Goes before form() in the tests, so the form is built with these settings already stored.
    // deleteTaken decides whether a taken call leaves the list.
    void centralMode(bool deleteTaken)
    {
        session.settings.set(lit(u"chk19"), 1);
        callerid::CallerIdSettings settings;
        settings.deleteTaken = deleteTaken;
        settings.save(database(db::Role::CallerId));
    }
    // The date comes from the fixture's clock, not the system's. The hour is the same for every
    // call, so neither field tells two calls of one test apart.
    void call(const QString &number)
    {
        callerid::LoggedCall c;
        c.date = calendar::dateToJalali(clock.today());
        c.hour = lit(u"12:00:00");
        c.line = lit(u"1");
        c.number = number;
        callerid::logCall(database(db::Role::CallerId), c);
    }
    std::unique_ptr<FrmSefareshEsayBig> form() { return std::make_unique<FrmSefareshEsayBig>(session, 2); }
    // Takes a plain QWidget so that the big and the simple form can both be read through it.
    static QString address(QWidget *f) { return child<QLineEdit>(f, "txtAddress")->text(); }
    static QString code(QWidget *f) { return child<QComboBox>(f, "cmbSabtCode")->currentText(); }
};

TEST_F(FrmSefareshEsayBigDevicesTest, ACallOfTheCentralLogBecomesAnOrder)
{
    centralMode(true);
    call(lit(u"88776655"));
    call(lit(u"44556677"));
    auto f = form();
    // The form is never shown in this test, so isVisible() would be false for any child;
    // isVisibleTo() tells whether the button would appear along with the form.
    EXPECT_TRUE(f->findChild<QPushButton *>(lit(u"cmdNewForm"))->isVisibleTo(f.get()));
    callerid::FraCaller *calls = f->callerFrame();
    // Polled by hand so that the rows are there before they are counted.
    calls->pollCallLog();
    ASSERT_EQ(calls->callCount(), 2);

    // The known caller (second row): a new order for that customer.
    calls->GridId->setCurrentCell(1, 2);
    calls->cmdSefaresh->click();
    EXPECT_TRUE(f->controller().isNew());
    EXPECT_EQ(code(f.get()), lit(u"7"));
    // The lookup writes the customer's address with the customer's phone.
    EXPECT_EQ(address(f.get()), lit(u"خيابان آزادي") + texts::kPhoneLabel + lit(u"02188776655"));
    EXPECT_EQ(calls->callCount(), 1); // taken calls leave the list by the settings

    // Another customer's order is open: the call waits for a further window.
    calls->GridId->setCurrentCell(0, 2);
    calls->cmdSefaresh->click();
    EXPECT_EQ(code(f.get()), lit(u"7"));
    EXPECT_EQ(calls->callCount(), 1);
    // The form opens the further window by itself and the test gets no pointer to it, so it is
    // looked up among the top-level widgets.
    QList<FrmSefareshEsayBig *> others;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *o = qobject_cast<FrmSefareshEsayBig *>(w); o && o != f.get())
            others << o;
    ASSERT_EQ(others.size(), 1);
    EXPECT_FALSE(others[0]->isEntering()); // the new window waits for the call
    EXPECT_EQ(others[0]->callerFrame()->callCount(), 0);
    // Left alive, the window would turn up in later scans of the top-level widgets.
    qDeleteAll(others);
}

TEST_F(FrmSefareshEsayBigDevicesTest, AnUnknownCallerGoesIntoTheAddressOfTheDefaultCustomer)
{
    centralMode(false);
    call(lit(u"44556677"));
    auto f = form();
    f->callerFrame()->pollCallLog();
    // The open order still has the default customer and no lines, so the call is put into it and
    // no further window is needed.
    f->newOrder();
    f->callerFrame()->GridId->setCurrentCell(0, 2);
    f->callerFrame()->cmdSefaresh->click();
    EXPECT_EQ(code(f.get()), lit(u"1"));
    EXPECT_EQ(address(f.get()), callerid::texts::kCallerAddressLabel + lit(u"44556677"));
    EXPECT_EQ(f->callerFrame()->callCount(), 1); // kept: the settings keep taken calls

    // With a line entered the order is not taken over by a call.
    ASSERT_TRUE(f->addItemToOrder(1));
    // Emptied first because the earlier take left this same caller's text here; only an empty box
    // can show that the second click wrote nothing.
    child<QLineEdit>(f.get(), "txtAddress")->clear();
    f->callerFrame()->cmdSefaresh->click();
    EXPECT_TRUE(address(f.get()).isEmpty());
}

TEST_F(FrmSefareshEsayBigDevicesTest, RegisteringACallerStartsTheOrderOfTheNewCustomerAndF9OpensTheRegister)
{
    ui::ScreenRegistry::instance().add(lit(u"frmMoshtari"), [](QWidget *, const QVariant &mode, Session &) -> QWidget * {
        return new RegisterStandIn(mode);
    });
    RegisterStandIn::opened.clear();
    centralMode(false);
    call(lit(u"88770000"));
    auto f = form();
    f->callerFrame()->pollCallLog();
    f->callerFrame()->GridId->setCurrentCell(0, 2);
    f->callerFrame()->cmdEshterak->click();
    ASSERT_EQ(RegisterStandIn::opened.size(), 1);
    EXPECT_EQ(RegisterStandIn::opened[0].toMap().value(lit(u"IncomingTelNumber")).toString(), lit(u"88770000"));
    EXPECT_TRUE(f->controller().isNew());
    EXPECT_EQ(code(f.get()), lit(u"7"));

    QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    QApplication::sendEvent(f.get(), &f9);
    ASSERT_EQ(RegisterStandIn::opened.size(), 2);
    EXPECT_FALSE(RegisterStandIn::opened[1].isValid()); // the register itself, no call-in
}

TEST_F(FrmSefareshEsayBigDevicesTest, WithoutACallerIdBoxTheFrameGivesWayAndFurtherWindowsAreOffered)
{
    // Written before the form is built, as the frame is already expected to be hidden right after
    // construction.
    database(db::Role::Main).insert(lit(u"Res_CallerID"), {{lit(u"ChkHaveCallerID"), 0}});
    auto f = form();
    // isHidden() is true only for a widget hidden explicitly, so it holds its meaning on a form
    // that was never shown.
    EXPECT_TRUE(f->callerFrame()->isHidden());
    EXPECT_TRUE(f->findChild<QPushButton *>(lit(u"cmdNewForm"))->isVisibleTo(f.get()));
}

TEST_F(FrmSefareshEsayBigDevicesTest, AMissingCardReaderPortIsReportedAndTheFormStillTakesOrders)
{
    session.settings.set(lit(u"chk15"), 1);
    // Points port 1 at a device that does not exist, so opening it fails on every machine. The
    // mapping outlives the form and is reset at the end.
    serial::setDeviceForPort(1, lit(u"/nonexistent/tty"));
    // Cleared so that the count below covers only what building the form reports.
    messages.clear();
    auto g = form();
    EXPECT_TRUE(g->isReady());
    EXPECT_EQ(messages.count(), 1);
    g->newOrder();
    EXPECT_TRUE(g->addItemToOrder(1));
    serial::setDeviceForPort(1, QString());
}

TEST_F(FrmSefareshEsayBigDevicesTest, StaffGuestPricesShowTheirButtonsInPlaceOfTheKeyboard)
{
    // A new form is built for each value after the setting is stored. The keyboard button is
    // disabled, not hidden, when the staff buttons appear.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        session.settings.set(lit(u"chk21"), on ? 1 : 0);
        auto f = form();
        EXPECT_EQ(child<QPushButton>(f.get(), "NoKart")->isVisibleTo(f.get()), on);
        // The staff-meal button sits on the invoice tab, not shown until that tab is.
        EXPECT_EQ(!child<QPushButton>(f.get(), "cmdKarmandi")->isHidden(), on);
        EXPECT_EQ(child<QPushButton>(f.get(), "cmdOSK")->isEnabled(), !on);
    }
}

TEST_F(FrmSefareshEsayBigDevicesTest, AScratchDatabaseOfAnOlderVersionIsDiscardedWithTheRestartMessage)
{
    // Read now, because the connection is expected to be gone by the time the file is checked.
    const QString file = database(db::Role::Scratch).location();
    if (database(db::Role::Scratch).engine() != db::Engine::Sqlite)
        GTEST_SKIP() << "the scratch database is a workstation file";
    // Rebuilds the table with just two columns, which the form must recognise as an outdated
    // layout.
    database(db::Role::Scratch).exec(lit(u"DROP TABLE SetSefareshEsay"));
    database(db::Role::Scratch).exec(lit(u"CREATE TABLE SetSefareshEsay (CodeUser INTEGER, cmbDaste1 TEXT)"));
    auto f = form();
    EXPECT_FALSE(f->isReady());
    EXPECT_EQ(messages.lastText(), texts::kScratchOutdated);
    EXPECT_FALSE(session.connections.has(db::Role::Scratch));
    EXPECT_FALSE(QFile::exists(file));
    // The form ended the program; until an application loop runs again every
    // later dialog's exec() would return at once, so later tests get one.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST_F(FrmSefareshEsayBigDevicesTest, TheWheelPagesTheGridUnderThePointer)
{
    auto f = form();
    auto *grid = child<QTableWidget>(f.get(), "GridMaster");
    // A small grid with 200 rows makes the scroll range longer than one page, which the assertion
    // below confirms before the wheel is tried.
    grid->resize(300, 120);
    grid->setRowCount(200);
    f->show();
    // Lets the pending layout run, so that the page step is read at its final size.
    QApplication::processEvents();
    const int page = grid->verticalScrollBar()->pageStep();
    ASSERT_GT(grid->verticalScrollBar()->maximum(), page);
    const QPointF at(10, 10);
    // One notch towards the user. Qt's default would move by a few lines; here the bar must go
    // from 0 to exactly one page step, and the opposite notch must bring it back to 0.
    QWheelEvent down(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &down);
    EXPECT_EQ(grid->verticalScrollBar()->value(), page);
    QWheelEvent up(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &up);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
}

} // namespace

namespace {

// Enter and F7 in the code box, typed as a user types them: into the combo
// box that holds the focus (it hands them to its text part past any filter
// there). Enter looks the customer up and moves on; F7 opens the picker.
TEST_F(FrmSefareshEsayBigDevicesTest, EnterAndF7TypedIntoTheCodeBoxReachIt)
{
    auto f = form();
    f->show();
    // A widget gets the keyboard focus only in the active window, so the focus check below depends
    // on this.
    QApplication::setActiveWindow(f.get());
    f->newOrder();
    auto *box = child<QComboBox>(f.get(), "cmbSabtCode");
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClicks(box, lit(u"7"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(child<QComboBox>(f.get(), "cmbSabtName")->currentText(), lit(u"رضايي"));
    EXPECT_TRUE(address(f.get()).startsWith(lit(u"خيابان آزادي"))) << address(f.get()).toStdString();
    EXPECT_EQ(QApplication::focusWidget(), child(f.get(), "txtAddress"));

    // Enter moved the focus on to the address box, so it has to be brought back before F7.
    box->setFocus();
    QString opened;
    // F7 opens a modal dialog whose own loop holds up keyClick(). The timer is queued beforehand
    // and fires inside that loop, where it notes the dialog's name and closes it. If no dialog
    // opens, the name stays empty and the check fails.
    QTimer::singleShot(0, [&opened] {
        if (QWidget *picker = QApplication::activeModalWidget()) {
            opened = picker->objectName();
            picker->close();
        }
    });
    QTest::keyClick(box, Qt::Key_F7);
    EXPECT_EQ(opened, lit(u"frmMoshtari"));
}

// The simple form has one order window: a call taken while a new order with
// a code is being entered is refused with the warning, and nothing opens.
TEST_F(FrmSefareshEsayBigDevicesTest, TheSimpleFormWarnsOfTheOrderInProgressInsteadOfOpeningAnotherWindow)
{
    centralMode(true);
    call(lit(u"88776655"));
    call(lit(u"44556677"));
    auto f = std::make_unique<FrmSefareshEsay>(session, FrmSefareshEsay::kGridKind);
    callerid::FraCaller *calls = f->callerFrame();
    calls->pollCallLog();
    ASSERT_EQ(calls->callCount(), 2);
    calls->GridId->setCurrentCell(1, 2);
    calls->cmdSefaresh->click();
    // The refusal depends on an order with a code being open, so the test stops here if the first
    // call did not start one.
    ASSERT_EQ(code(f.get()), lit(u"7"));
    const int before = int(QApplication::topLevelWidgets().size());
    // From here on only the second call can add a message, and exactly one is expected.
    messages.clear();
    calls->GridId->setCurrentCell(0, 2);
    calls->cmdSefaresh->click();
    EXPECT_EQ(messages.texts(), QStringList({texts::kOrderInProgress}));
    EXPECT_EQ(code(f.get()), lit(u"7"));
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), before);
    // An equal count alone would also fit one window having replaced another, so the types are
    // checked too.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<FrmSefareshEsayBig *>(w) && w != f.get());
}

} // namespace
