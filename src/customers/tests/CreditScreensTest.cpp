/*
 * Drives two credit windows against test databases: FrmEtebarSabt, which draws on a customer's
 * credit, and FrmEtebar, which keeps the deposits and lists both sides. A test starts from the
 * customers and the one deposit of SetUp, calls the window's methods or works its widgets, then
 * compares the widgets, the captured messages and the rows read back by SQL from Res_tblEtebar
 * (deposits) and Res_tblEtebarKasr (withdrawals). Windows, session and message capture are shared
 * state within a test, so answers are queued before the call that asks, and messages are cleared
 * where an earlier one could pass for the new one. Tests with a second desk copy the session and
 * give the copy its own connection.
 */
#include "common/core/Reader.h"
#include "common/db/WholeNumbers.h"
#include "common/testing/Typing.h"
#include "app/definitions/DefinitionTexts.h"
#include "common/core/Money.h"
#include "customers/core/reader/CustomerByCode.h"
#include "app/settings/PrintRoutes.h"
#include "app/settings/SettingsTexts.h"
#include "common/db/DbTexts.h"
#include "common/print/Printers.h"
#include "common/report/Output.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "customers/core/CustomerRegister.h"
#include "customers/credit/CreditScreenTexts.h"
#include "customers/credit/CreditTexts.h"
#include "customers/credit/FrmEtebar.h"
#include "customers/credit/FrmEtebarSabt.h"
#include "customers/reports/CreditReports.h"
#include "common/ui/Grid.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/record/RecordController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

// The fixture's starting point, which expected numbers below rest on: customer 7 has a PIN, a card
// and a balance of 100; customer 8 has none of these; customer 9 is inactive. Adding a deposit or
// a customer to SetUp changes row counts, list contents and balances in many tests at once.
class CreditScreensTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        // The databases have to be open before the lines below, which already write through
        // mainDb().
        open({db::Role::Main, db::Role::Security, db::Role::Scratch});
        registerYear(1404); // the year a carry-over moves the credit into
        // This year must agree with the default year of deposit(), since credit is kept per year
        // in SaleMali. The working date set next is the date a new deposit starts with and the
        // date the withdrawal list's frame opens with.
        session.fiscalYear = lit(u"1403");
        session.workingDate = lit(u"1403/02/02");
        session.userName = lit(u"admin");
        session.restaurantName = lit(u"رستوران");
        // The PIN goes in as the second argument of insert, apart from the fields. It starts with
        // a zero on purpose: tests below type it without the zero and expect a refusal.
        CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), lit(u"7")}, {lit(u"FirstName"), lit(u"علي")}, {lit(u"LastName"), lit(u"رضايي")},
                                            {lit(u"ChkKart"), true}, {lit(u"txtNumberKart"), lit(u"CARD7")}},
                                        lit(u"0123"));
        CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), lit(u"8")}, {lit(u"FirstName"), lit(u"مريم")}, {lit(u"LastName"), lit(u"احمدي")}});
        // Customer 9 stays out of the customer list until a test gives him money in the year.
        CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), lit(u"9")}, {lit(u"LastName"), lit(u"غيرفعال")}, {lit(u"Raked"), true}});
        deposit(7, 100);
    }
    // Writes the row straight into the table, past the screens and their checks, so it can play
    // another desk's deposit while a window is open. The receipt number is 1 each time, which lets
    // a test tell these rows from one it numbers differently. Returns the result of the insert,
    // made with IDVariz as its key column.
    qint64 deposit(qint64 code, double amount, int year = 1403)
    {
        return mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), code}, {lit(u"CodeVariz"), 1}, {lit(u"DateVariz"), lit(u"1403/01/01")},
                                                     {lit(u"CurVariz"), amount}, {lit(u"SaleMali"), year}},
                               lit(u"IDVariz"));
    }
    // The table name is joined into the SQL as it stands, so pass a plain name. Rows of all
    // customers and years are counted: Res_tblEtebar therefore starts at 1, the deposit from
    // SetUp, and Res_tblEtebarKasr at 0.
    int count(const QString &table) { return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
    // Routes the credit receipt of the session's user to a printer. Without such a route a
    // withdrawal is still stored, but ends with the message that there are no routes.
    void receiptRoute(const QString &printer, int copies)
    {
        app::settings::PrintRoute r;
        r.layoutName = app::settings::creditReceiptName();
        r.printerName = printer;
        r.copies = copies;
        r.userCode = session.userCode;
        app::settings::PrintRoutes::insert(mainDb(), r);
    }
    // Code first, then lookup(), then the rest: a lookup that finds nobody empties the amount box,
    // and the lookup is what puts the balance on the screen. It is called by hand because setText
    // does not emit editingFinished.
    static void fill(FrmEtebarSabt &f, const QString &code, const QString &amount, const QString &pin)
    {
        f.txtCode->setText(code);
        f.lookup();
        f.txtCur->setText(amount);
        f.txtPass->setText(pin);
    }
};

// Follows one withdrawal from lookup to receipt: 100 less 60 leaves 40, which the receipt must
// show as the balance after the draw and which bounds the next attempts.
TEST_F(CreditScreensTest, WithdrawalRecordsPrintsTheRoutesCopiesAndClears)
{
    print::FakePrinters printers({lit(u"Cashier")}, dataDir.path());
    report::PrintRecorder recorder;
    registerCreditLayouts();
    // Two copies asked for here mean two entries in the recorder below.
    receiptRoute(lit(u"Cashier"), 2);
    FrmEtebarSabt f(session, nullptr, false);
    // The amount is typed with a leading zero and must still be taken as the number 60, both in
    // the table and on the receipt.
    fill(f, lit(u"7"), lit(u"060"), lit(u"0123"));
    EXPECT_EQ(f.lblName->text(), lit(u"علي رضايي"));
    EXPECT_EQ(f.lblMandeh->text(), lit(u"100"));
    f.TypeMahalKasr->setCurrentIndex(1);
    f.withdraw();
    EXPECT_EQ(count(lit(u"Res_tblEtebarKasr")), 1);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurKasr FROM Res_tblEtebarKasr")).toDouble(), 60);
    // An ASSERT, since the lines below index entries 0 and 1 and would read past the end of a
    // shorter list.
    ASSERT_EQ(recorder.printed.size(), 2);
    EXPECT_EQ(recorder.printed[0].printer, lit(u"Cashier"));
    EXPECT_EQ(recorder.printed[1].document.text(lit(u"txtAmount")), lit(u"60"));
    EXPECT_EQ(recorder.printed[1].document.text(lit(u"txtBalance")), lit(u"40"));
    EXPECT_EQ(recorder.printed[1].document.text(lit(u"lblPlace")), txt::kPlaceClothes);
    // Code and name are emptied after a stored withdrawal, so the next customer cannot be charged
    // with what was left in the boxes.
    EXPECT_TRUE(f.txtCode->text().isEmpty());
    EXPECT_TRUE(f.lblName->text().isEmpty());
    EXPECT_EQ(f.TypeMahalKasr->currentText(), txt::kPlaceClothes); // the place stays

    // The balance is short now; a wrong PIN is refused.
    fill(f, lit(u"7"), lit(u"41"), lit(u"0123"));
    // 41 against the 40 left is one too many. The lookup has just shown 40, so the plain shortfall
    // message is expected and not the one about a balance changed elsewhere.
    f.withdraw();
    EXPECT_EQ(messages.lastText(), txt::kCreditShortfall);
    // 40 would be covered exactly, which leaves the PIN as the only ground for refusal. It lacks
    // the leading zero, so a comparison as numbers would wrongly let it through.
    fill(f, lit(u"7"), lit(u"40"), lit(u"123"));
    f.withdraw();
    EXPECT_EQ(messages.lastText(), txt::kPinWrong);
    EXPECT_EQ(count(lit(u"Res_tblEtebarKasr")), 1);
}

// Two sales points looked customer 7 up at a balance of 100; the first draws
// 60. The second's 60 is refused naming the balance now, 40, which its
// screen then shows in place of the 100 it showed; 40 drawn there goes
// through. A deposit made meanwhile that leaves enough credit refuses nothing.
TEST_F(CreditScreensTest, AWithdrawalRefusedAfterAnotherDesksNamesAndShowsTheBalanceNow)
{
    Session there = session;
    // With its own connection to the main database the second window reads and writes as a
    // separate desk would, not through the first one's connection.
    there.connections.set(db::Role::Main, openAnother(db::Role::Main));
    FrmEtebarSabt first(session, nullptr, false), second(there, nullptr, false);
    // Both lookups come before either draw; the test depends on the second window still holding
    // the old balance when it withdraws.
    fill(first, lit(u"7"), lit(u"60"), lit(u"0123"));
    fill(second, lit(u"7"), lit(u"60"), lit(u"0123"));
    ASSERT_EQ(second.lblMandeh->text(), lit(u"100"));
    // Checking this box leaves the receipt out. No route is set up here, and the message about
    // that would otherwise replace the ones the test reads.
    first.chkPrint->setChecked(true);
    second.chkPrint->setChecked(true);
    first.withdraw();
    ASSERT_EQ(count(lit(u"Res_tblEtebarKasr")), 1);

    second.withdraw();
    EXPECT_EQ(messages.lastText(), txt::creditChangedElsewhere(lit(u"40")));
    EXPECT_EQ(second.lblMandeh->text(), lit(u"40"));
    EXPECT_EQ(count(lit(u"Res_tblEtebarKasr")), 1);
    // Only the amount is typed again: a refused withdrawal keeps the code and the PIN, and 40 now
    // takes the balance to exactly 0.
    second.txtCur->setText(lit(u"40"));
    second.withdraw();
    EXPECT_EQ(count(lit(u"Res_tblEtebarKasr")), 2);

    // Shown 0; a deposit of 500 meanwhile: 300 is drawn on what is stored.
    fill(second, lit(u"7"), lit(u"300"), lit(u"0123"));
    ASSERT_EQ(second.lblMandeh->text(), lit(u"0"));
    // The stored balance becomes 500 while the window still shows 0. Judging by the number on the
    // screen would refuse the 300; judging by the table leaves 200.
    deposit(7, 500);
    messages.clear();
    second.withdraw();
    EXPECT_EQ(count(lit(u"Res_tblEtebarKasr")), 3) << messages.lastText().toStdString();
}

// A withdrawal being typed (its code, amount and PIN) is not dropped by
// Escape or the close box without the question; Cancel keeps it, and once
// it is stored (or nothing is typed) the window goes without one.
TEST_F(CreditScreensTest, EscapeOrTheCloseBoxAsksBeforeDroppingAWithdrawalBeingTyped)
{
    // Both ways out run through the same steps, so neither can skip the question the other asks.
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "the close box");
        FrmEtebarSabt f(session, nullptr, false);
        // The window must really be shown, because the outcome is read from isVisible().
        f.show();
        f.txtCode->setFocus();
        QTest::keyClicks(f.txtCode, lit(u"7"));
        f.lookup();
        f.txtCur->setFocus();
        QTest::keyClicks(f.txtCur, lit(u"60"));
        const auto leave = [&] {
            if (escape)
                QTest::keyClick(f.txtCur, Qt::Key_Escape);
            else
                f.close();
        };
        messages.clear();
        // The answer is queued before leaving, since the question is asked and answered inside
        // that call.
        messages.answerNext(false);
        leave();
        EXPECT_EQ(messages.questions(), 1);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.txtCur->text(), lit(u"60"));
        EXPECT_EQ(f.txtCode->text(), lit(u"7"));
        messages.answerNext(true);
        leave();
        EXPECT_FALSE(f.isVisible());
        // Nothing typed: no question.
        f.show();
        // The window was only hidden and is the same object, so the boxes are emptied by hand to
        // reach the state where nothing is typed.
        f.txtCode->clear();
        f.txtCur->clear();
        messages.clear();
        leave();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(messages.questions(), 0);
    }
}

// The PIN frame opens empty: hiding it by its button with a PIN typed asks
// first; No keeps the frame and what was typed, Yes empties and hides it.
TEST_F(CreditScreensTest, HidingThePinFrameWithAPinTypedAsksFirst)
{
    FrmEtebarSabt f(session, nullptr, false);
    f.show();
    // The same button opens the frame and hides it; which of the two a click does depends on the
    // frame's present state.
    f.cmdChangePass->click();
    ASSERT_TRUE(f.FraChangePass->isVisible());
    QTest::keyClicks(f.txtPassNew, lit(u"0042"));
    messages.clear();
    messages.answerNext(false);
    f.cmdChangePass->click();
    // The wording is the general undo question of the record screens, not one of this window's
    // own.
    EXPECT_EQ(messages.lastText(), ui::RecordTexts::undoQuestion());
    EXPECT_TRUE(f.FraChangePass->isVisible());
    EXPECT_EQ(f.txtPassNew->text(), lit(u"0042"));
    messages.answerNext(true);
    f.cmdChangePass->click();
    EXPECT_FALSE(f.FraChangePass->isVisible());
    EXPECT_TRUE(f.txtPassNew->text().isEmpty());
    // Empty, it comes and goes without a question.
    messages.clear();
    f.cmdChangePass->click();
    f.cmdChangePass->click();
    EXPECT_EQ(messages.questions(), 0);
    EXPECT_FALSE(f.FraChangePass->isVisible());
}

// A missing receipt never undoes the withdrawal: the row is stored both when no route exists and
// when the receipt is switched off. Only the first case tells the user; the second must stay
// silent and print nothing.
TEST_F(CreditScreensTest, WithdrawalWithoutRouteOrWithoutReceipt)
{
    report::PrintRecorder recorder;
    FrmEtebarSabt f(session, nullptr, false);
    fill(f, lit(u"7"), lit(u"10"), lit(u"0123"));
    f.withdraw();
    EXPECT_EQ(messages.lastText(), app::settings::texts::kMsgNoRoutes);
    EXPECT_EQ(count(lit(u"Res_tblEtebarKasr")), 1);

    messages.clear();
    f.chkPrint->setChecked(true);
    fill(f, lit(u"7"), lit(u"10"), lit(u"0123"));
    f.withdraw();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(count(lit(u"Res_tblEtebarKasr")), 2);
    EXPECT_TRUE(recorder.printed.isEmpty());
}

// Looks a customer up by typed code and by card, and checks what a miss leaves on the screen.
TEST_F(CreditScreensTest, WithdrawalLookupAndCard)
{
    FrmEtebarSabt f(session, nullptr, false);
    f.txtCode->setText(lit(u"7"));
    f.lookup();
    f.txtCur->setText(lit(u"5"));
    f.TypeMahalKasr->setCurrentIndex(2);
    // Code 55 belongs to nobody. Amount and place are set beforehand so the miss has something to
    // clear: code, amount and name go, while the place stays.
    f.txtCode->setText(lit(u"55"));
    f.lookup();
    EXPECT_EQ(messages.lastText(), txt::kUnknownSubscriber);
    EXPECT_TRUE(f.txtCode->text().isEmpty());
    EXPECT_TRUE(f.txtCur->text().isEmpty());
    EXPECT_TRUE(f.lblName->text().isEmpty());
    EXPECT_EQ(f.TypeMahalKasr->currentText(), txt::kPlaceShop);

    // Reading a card does its own lookup: code and balance appear without a call to lookup().
    f.cardRead(lit(u"CARD7"));
    EXPECT_EQ(f.txtCode->text(), lit(u"7"));
    EXPECT_EQ(f.lblMandeh->text(), lit(u"100"));
    f.cardRead(lit(u"NOPE"));
    EXPECT_EQ(messages.lastText(), txt::credit::kCardUnknown);
}

// Walks savePin() through its refusals in order, then proves the new PIN by drawing with it.
TEST_F(CreditScreensTest, PinChangeNeedsTheCurrentPinAndAMatchingRepeat)
{
    FrmEtebarSabt f(session, nullptr, false);
    // Nothing is filled in yet, so the missing code is what gets reported, ahead of anything about
    // the PIN boxes.
    f.savePin();
    EXPECT_EQ(messages.lastText(), txt::kPinChangeCodeMissing);
    f.txtCode->setText(lit(u"7"));
    f.lookup();
    f.txtPassCurrent->setText(lit(u"0123"));
    f.txtPassNew->setText(lit(u"0042"));
    // 042 and 0042 are equal as numbers but not as text, so the repeat has to be compared as text.
    // The mismatch empties the new PIN box.
    f.txtPassNewV->setText(lit(u"042"));
    f.savePin();
    EXPECT_EQ(messages.lastText(), txt::kNewPinMismatch);
    EXPECT_TRUE(f.txtPassNew->text().isEmpty());
    // The current PIN is not typed again; it must have survived the refusal for this save to
    // succeed.
    f.txtPassNew->setText(lit(u"0042"));
    f.txtPassNewV->setText(lit(u"0042"));
    f.savePin();
    EXPECT_EQ(messages.lastText(), txt::kNewPinSaved);
    f.chkPrint->setChecked(true);
    // A withdrawal with the new PIN shows that it was stored with both leading zeros, not just
    // that a success message appeared.
    fill(f, lit(u"7"), lit(u"10"), lit(u"0042"));
    f.withdraw();
    EXPECT_EQ(count(lit(u"Res_tblEtebarKasr")), 1);
}

// A cashier who may only view the sales points draws no credit and changes
// no PIN: both refused with the sales points' refusal, nothing written; at
// their edit level the PIN left as it was still draws.
TEST_F(CreditScreensTest, BelowTheSalesPointsEditLevelNoCreditIsDrawnAndNoPinChanged)
{
    // Level 3 is refused and level 4, set further down, is enough: the two values sit on either
    // side of the edit limit.
    session.access.setLevel(CreditWithdrawal::kFeature, 3);
    FrmEtebarSabt f(session, nullptr, false);
    f.chkPrint->setChecked(true);
    fill(f, lit(u"7"), lit(u"60"), lit(u"0123"));
    f.withdraw();
    EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());
    EXPECT_EQ(count(lit(u"Res_tblEtebarKasr")), 0);
    f.txtCode->setText(lit(u"7"));
    // The three PIN boxes are filled correctly, so the access level is the only thing that can
    // stop this save.
    f.txtPassCurrent->setText(lit(u"0123"));
    f.txtPassNew->setText(lit(u"0042"));
    f.txtPassNewV->setText(lit(u"0042"));
    f.savePin();
    EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());

    session.access.setLevel(CreditWithdrawal::kFeature, 4);
    FrmEtebarSabt cashier(session, nullptr, false);
    cashier.chkPrint->setChecked(true);
    // The old PIN is used here, which also proves that the refused change left it in place.
    fill(cashier, lit(u"7"), lit(u"60"), lit(u"0123"));
    cashier.withdraw();
    EXPECT_EQ(count(lit(u"Res_tblEtebarKasr")), 1) << messages.lastText().toStdString();
}

// The two list buttons show different documents from one opening of the frame: the first leaves
// the single amounts unprinted, the second prints them, here 5. The row carries the working date,
// so the date the frame fills in covers it.
TEST_F(CreditScreensTest, WithdrawalListOpensWithTheFramesDates)
{
    report::RecordingViewer viewer;
    mainDb().insert(lit(u"Res_tblEtebarKasr"), {{lit(u"R_CodeMoshtari"), 7}, {lit(u"CurKasr"), 5}, {lit(u"DateKasr"), lit(u"1403/02/02")},
                                              {lit(u"TypeMahalKasr"), txt::kPlaceShop}, {lit(u"SaleMali"), 1403}});
    FrmEtebarSabt f(session, nullptr, false);
    f.cmdRep->click();
    EXPECT_EQ(f.txtDateRep->text(), lit(u"1403/02/02"));
    f.cmdAll->click();
    f.cmdTafkik->click();
    ASSERT_EQ(viewer.shown.size(), 2);
    EXPECT_FALSE(viewer.shown[0].printed(lit(u"txtCurKasr")));
    EXPECT_EQ(viewer.shown[1].text(lit(u"txtCurKasr")), lit(u"5"));
}

// ------------------------------------------------------------- FrmEtebar

QStringList column(const QTableWidget *grid, const QString &field)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        out << ui::gridValue(grid, r, field).toString();
    return out;
}

// A code read key by key into the deposit's amount is refused at the save
// naming the box and its largest: no deposit, the box keeping the text.
TEST_F(CreditScreensTest, ADepositAboveTheLargestReceiptIsRefusedInItsBox)
{
    // The callback returns an empty optional, as if the customer choice had been left without
    // picking anyone.
    FrmEtebar f(session, nullptr, [] { return std::optional<PickedCustomer>(); });
    f.startNew();
    f.R_CodeMoshtari->setText(lit(u"8"));
    f.CurVariz->clear();
    // Thirteen digits against a largest amount of eleven. Real key presses are sent so that
    // whatever the box does while typing takes part; the text must arrive whole and be refused
    // only at the save.
    QTest::keyClicks(f.CurVariz, lit(u"6260100012345"));
    f.save();
    EXPECT_EQ(messages.lastText(), tarvelo::reader::texts::above(txt::credit::kDepositAmount, 99'999'999'999));
    // An enabled cmdSabt means the window is still in the entry, so the user can correct the
    // amount.
    EXPECT_TRUE(f.cmdSabt->isEnabled());
    EXPECT_EQ(f.CurVariz->text(), lit(u"6260100012345"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblEtebar WHERE R_CodeMoshtari = 8")).toInt(), 0);
}

// A customer's code past what its Long column holds, typed key by key, is
// refused at the save in the words its box refuses it, and nothing is stored.
TEST_F(CreditScreensTest, ADepositsCustomerCodePastItsColumnIsRefusedAsItsBoxRefusesIt)
{
    FrmEtebar f(session, nullptr, [] { return std::optional<PickedCustomer>(); });
    f.startNew();
    f.R_CodeMoshtari->clear();
    QTest::keyClicks(f.R_CodeMoshtari, lit(u"1000000000000000"));
    // The amount is valid, which leaves the customer's code as the only thing to refuse.
    f.CurVariz->setText(lit(u"1000"));
    f.save();
    const QString said = tarvelo::reader::texts::above(txt::credit::kLabelCode, double(db::kDoubleWholeMost));
    EXPECT_EQ(messages.lastText(), said);
    // The message of the save and the refusal the box gives by itself have to be the same text, or
    // the user would see two explanations for one mistake.
    EXPECT_EQ(ui::boxRefusal(f.R_CodeMoshtari), said);
    EXPECT_TRUE(f.cmdSabt->isEnabled());
    // The one row is the deposit from SetUp.
    EXPECT_EQ(count(lit(u"Res_tblEtebar")), 1);
}

// Takes deposits through list, entry, refusals, save, change of view and delete. The thread is
// which row counts as current, because Edit and Delete act on that one.
TEST_F(CreditScreensTest, DepositsEnteredSavedAndDeletedAsTheCurrentRow)
{
    FrmEtebar f(session, nullptr, [] { return std::optional<PickedCustomer>(); });
    // The constructor has already filled the list, but no deposit is picked yet, hence Edit is
    // off.
    EXPECT_EQ(column(f.GridVajed, lit(u"NumberEshterak")), (QStringList{lit(u"7"), lit(u"8")})); // inactive left out
    EXPECT_TRUE(f.cmdNew->isEnabled());
    EXPECT_FALSE(f.cmdEdit->isEnabled());

    f.customerClicked(1); // customer 8: no deposits
    EXPECT_EQ(f.GridEtebar->rowCount(), 0);
    // Surname first here, while lblName below puts the first name first.
    EXPECT_EQ(f.lblNameSelect->text(), lit(u"احمدي مريم"));

    f.startNew();
    EXPECT_EQ(f.DateVariz->text(), lit(u"1403/02/02"));
    // The customer list is locked during an entry, so a click cannot change the customer under a
    // half typed deposit.
    EXPECT_FALSE(f.GridVajed->isEnabled());
    // One thing is wrong in each case and the rest is valid, so the message can be tied to its
    // cause: no code, a code of nobody, no date, an amount of zero.
    struct Case {
        QString code, amount, date;
        QString message;
    } refusals[] = {
        {QString(), lit(u"10"), lit(u"1403/02/02"), txt::credit::kNeedCustomer},
        {lit(u"55"), lit(u"10"), lit(u"1403/02/02"), txt::credit::kNeedCustomer},
        {lit(u"8"), lit(u"10"), QString(), txt::credit::kNeedDate},
        {lit(u"8"), lit(u"0"), lit(u"1403/02/02"), txt::credit::kNeedAmount},
    };
    for (const Case &c : refusals) {
        // The code is set without lookupTyped(), so the save itself has to notice that 55 is
        // unknown.
        f.R_CodeMoshtari->setText(c.code);
        f.CurVariz->setText(c.amount);
        f.DateVariz->setText(c.date);
        f.save();
        EXPECT_EQ(messages.lastText(), c.message) << c.code.toStdString();
        EXPECT_TRUE(f.cmdSabt->isEnabled()) << "a refused save stays in New";
    }
    f.R_CodeMoshtari->setText(lit(u"8"));
    f.lookupTyped();
    EXPECT_EQ(f.lblName->text(), lit(u"مريم احمدي"));
    EXPECT_EQ(f.lblTotalCur->text(), lit(u"0"));
    // The receipt number may be left empty and reads back as 0.
    f.CodeVariz->clear();
    f.DateVariz->setText(lit(u"1403/02/02"));
    // A negative deposit is accepted; among the amounts tried here only zero is refused.
    f.CurVariz->setText(lit(u"-25"));
    f.save();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CodeVariz FROM Res_tblEtebar WHERE R_CodeMoshtari = 8")).toInt(), 0);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurVariz FROM Res_tblEtebar WHERE R_CodeMoshtari = 8")).toDouble(), -25);
    EXPECT_EQ(f.GridEtebar->rowCount(), 1);
    // The deposit just saved is the current row without a click on it.
    EXPECT_TRUE(f.cmdEdit->isEnabled());
    EXPECT_TRUE(f.cmdDel->isEnabled());

    // Switching the view leaves Edit and Delete off until a row of it is clicked.
    f.optKasr->setChecked(true);
    EXPECT_FALSE(f.cmdDel->isEnabled());
    EXPECT_FALSE(f.cmdEdit->isEnabled());

    // A deposit saved while withdrawals are listed stays the current row:
    // Delete removes it, never a withdrawal of the same identity number.
    mainDb().insert(lit(u"Res_tblEtebarKasr"), {{lit(u"R_CodeMoshtari"), 8}, {lit(u"CurKasr"), 5}, {lit(u"DateKasr"), lit(u"1403/02/02")},
                                              {lit(u"SaleMali"), 1403}});
    f.startNew();
    f.R_CodeMoshtari->setText(lit(u"8"));
    f.lookupTyped();
    f.CurVariz->setText(lit(u"30"));
    f.save();
    // The list still shows withdrawals, so the row on the screen and the current row are of
    // different tables at this point.
    EXPECT_EQ(f.GridEtebar->rowCount(), 1); // the withdrawal
    ASSERT_TRUE(f.cmdDel->isEnabled());
    f.remove();
    // The sum went from -25 to 5 with the 30 and must be back at -25: the new deposit is gone and
    // the earlier one untouched.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT SUM(CurVariz) FROM Res_tblEtebar WHERE R_CodeMoshtari = 8")).toDouble(), -25);
    EXPECT_EQ(count(lit(u"Res_tblEtebarKasr")), 1);
}

// The balance carried in from last year, spent but 50 of it: its delete on
// the credit screen is refused naming what is left, and the row stays; it is
// edited with its receipt number as shown, lowered by at most what is left.
TEST_F(CreditScreensTest, ASpentCarriedBalanceIsNeitherDeletedNorLoweredPastWhatIsLeft)
{
    // The numbers for customer 7: 100 from SetUp plus 500 carried in, less 550 drawn below, leaves
    // 50.
    const qint64 carried = mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 7}, {lit(u"CodeVariz"), 9999}, {lit(u"DateVariz"), lit(u"1403/01/01")},
                                                                 {lit(u"CurVariz"), 500}, {lit(u"SaleMali"), 1403}},
                                           lit(u"IDVariz"));
    mainDb().insert(lit(u"Res_tblEtebarKasr"), {{lit(u"R_CodeMoshtari"), 7}, {lit(u"CurKasr"), 550}, {lit(u"DateKasr"), lit(u"1403/02/01")},
                                              {lit(u"SaleMali"), 1403}});
    FrmEtebar f(session, nullptr, [] { return std::optional<PickedCustomer>(); });
    f.customerClicked(0);
    ASSERT_EQ(f.GridEtebar->rowCount(), 2);
    // The row is found by its receipt number, as the seeded deposit has 1; this way the test does
    // not rely on the order of the list.
    int row = -1;
    for (int r = 0; r < f.GridEtebar->rowCount(); ++r)
        for (int c = 0; c < f.GridEtebar->columnCount(); ++c)
            if (f.GridEtebar->item(r, c) && f.GridEtebar->item(r, c)->text() == lit(u"9999"))
                row = r;
    // Without this stop a missing row would send -1 into the clicks below.
    ASSERT_GE(row, 0);
    const QString refused = app::definitions::text::kCarriedSpent.arg(1403).arg(formatAmount(50));
    f.creditRowClicked(row);
    messages.clear();
    f.remove();
    EXPECT_EQ(messages.lastText(), refused);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurVariz FROM Res_tblEtebar WHERE IDVariz = ?"), {carried}).toDouble(), 500);

    // From 500 to 449 lowers the deposit by 51, one more than the 50 left, and is refused; to 450
    // takes exactly the 50 and is saved. The refused amount has to come first, since after the
    // other nothing is left.
    for (const auto &[amount, said] : {std::pair{lit(u"449"), refused}, std::pair{lit(u"450"), QString()}}) {
        f.creditRowClicked(row);
        f.startEdit();
        EXPECT_EQ(f.CodeVariz->text(), lit(u"9999"));
        f.CurVariz->setText(amount);
        messages.clear();
        f.save();
        EXPECT_EQ(messages.lastText(), said) << amount.toStdString();
        if (!said.isEmpty())
            f.undo();
    }
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurVariz FROM Res_tblEtebar WHERE IDVariz = ?"), {carried}).toDouble(), 450);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CodeVariz FROM Res_tblEtebar WHERE IDVariz = ?"), {carried}).toInt(), 9999);
}

// The credit screen opened first on one workstation does not write its older
// deposit back over the amount another workstation corrected, nor delete it.
TEST_F(CreditScreensTest, AnOlderCreditScreenNeverWritesOverAnotherWorkstationsDeposit)
{
    Session other = session;
    // The second workstation gets its own connections to the main and the security database.
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmEtebar here(session), there(other);
    // Both windows load the deposit before either changes it, so each holds the same old values.
    for (FrmEtebar *f : {&here, &there}) {
        f->customerClicked(0); // customer 7 and his deposit of 100
        ASSERT_EQ(f->GridEtebar->rowCount(), 1);
        f->creditRowClicked(0);
    }
    // Reads the stored amount afresh at each call, past both windows. It relies on customer 7
    // having a single deposit.
    const auto amount = [&] { return mainDb().scalar(lit(u"SELECT CurVariz FROM Res_tblEtebar WHERE R_CodeMoshtari = 7")).toDouble(); };
    there.startEdit();
    there.CurVariz->setText(lit(u"999999999"));
    there.save();
    ASSERT_EQ(amount(), 999999999.0) << messages.lastText().toStdString();

    // Only the receipt number is changed here, yet the save is refused: the row as a whole differs
    // from what was loaded, and writing it would bring the old amount of 100 back.
    here.startEdit();
    here.CodeVariz->setText(lit(u"12"));
    here.save();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(amount(), 999999999.0);
    // The refusal also loads the stored row, which is why the same edit succeeds on the second try
    // below and keeps the corrected amount.
    EXPECT_EQ(here.CurVariz->text(), lit(u"999999999"));
    EXPECT_FALSE(here.cmdSabt->isEnabled()) << "out of the entry";
    here.startEdit();
    here.CodeVariz->setText(lit(u"12"));
    here.save();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CodeVariz FROM Res_tblEtebar WHERE R_CodeMoshtari = 7")).toInt(), 12);
    EXPECT_EQ(amount(), 999999999.0);

    // Now the roles are turned round: the receipt number 12 makes the other window's copy the old
    // one. Its delete is refused even after a Yes, and it then shows the 12.
    messages.answerNext(true);
    there.remove();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(count(lit(u"Res_tblEtebar")), 1);
    EXPECT_EQ(there.CodeVariz->text(), lit(u"12"));
}

// Workstation B lists customer 7's deposits or withdrawals; another desk
// then corrects the row's amount. B picks it only now, from its list filled
// before: its edit and its delete are refused as changed elsewhere, the
// other desk's amount kept.
TEST_F(CreditScreensTest, ARowPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    mainDb().insert(lit(u"Res_tblEtebarKasr"), {{lit(u"R_CodeMoshtari"), 7}, {lit(u"CurKasr"), 5.0}, {lit(u"DateKasr"), lit(u"1403/02/02")},
                                              {lit(u"TypeMahalKasr"), txt::kPlaceShop}, {lit(u"SaleMali"), 1403}});
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    // The change is the other desk's SQL, the amount a query for the value it leaves. That query
    // has no condition and depends on the table holding one row.
    struct Case {
        const char *what;
        bool withdrawal, remove;
        const char *change; // at the other desk
        const char *amount;
    };
    // The amounts differ between cases, so the second change to the deposit is a real one and not
    // a rewrite of the value already there.
    const Case cases[] = {
        {"a deposit edited", false, false, "UPDATE Res_tblEtebar SET CurVariz = 999999999 WHERE R_CodeMoshtari = 7", "SELECT CurVariz FROM Res_tblEtebar"},
        {"a deposit deleted", false, true, "UPDATE Res_tblEtebar SET CurVariz = 999999998 WHERE R_CodeMoshtari = 7", "SELECT CurVariz FROM Res_tblEtebar"},
        {"a withdrawal deleted", true, true, "UPDATE Res_tblEtebarKasr SET CurKasr = 999999997 WHERE R_CodeMoshtari = 7",
         "SELECT CurKasr FROM Res_tblEtebarKasr"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FrmEtebar b(other);
        // The view is chosen before the customer is clicked, so the click fills the list with
        // withdrawals.
        if (c.withdrawal)
            b.optKasr->setChecked(true);
        b.customerClicked(0);
        ASSERT_EQ(b.GridEtebar->rowCount(), 1);
        // This has to fall between filling the list and clicking the row: the click must not
        // quietly adopt the newer amount as the one the user saw.
        openAnother(db::Role::Main).exec(QString::fromLatin1(c.change));
        const QVariant changed = mainDb().scalar(QString::fromLatin1(c.amount));
        b.creditRowClicked(0);
        messages.clear();
        if (c.remove) {
            messages.answerNext(true);
            b.remove();
        } else {
            b.startEdit();
            // Selecting first makes the typed 12 replace the old number instead of joining it.
            b.CodeVariz->selectAll();
            QTest::keyClicks(b.CodeVariz, QStringLiteral("12"));
            b.save();
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(mainDb().scalar(QString::fromLatin1(c.amount)), changed);
        // No row may vanish in any case, and the later cases need the same rows again.
        EXPECT_EQ(count(lit(u"Res_tblEtebar")), 1);
        EXPECT_EQ(count(lit(u"Res_tblEtebarKasr")), 1);
    }
}

// Shows that a withdrawal can be deleted but not edited, that deleting one leaves the others and
// the deposits alone, and that deposits work again after switching back.
TEST_F(CreditScreensTest, WithdrawalsListedAndDeletedOneByOne)
{
    for (double amount : {5.0, 7.0})
        mainDb().insert(lit(u"Res_tblEtebarKasr"), {{lit(u"R_CodeMoshtari"), 7}, {lit(u"CurKasr"), amount}, {lit(u"DateKasr"), lit(u"1403/02/02")},
                                                  {lit(u"TypeMahalKasr"), txt::kPlaceShop}, {lit(u"SaleMali"), 1403}});
    FrmEtebar f(session);
    f.optKasr->setChecked(true);
    f.customerClicked(0);
    EXPECT_EQ(f.GridEtebar->rowCount(), 2);
    // The total follows the chosen view: 5 and 7 drawn, not the deposit of 100.
    EXPECT_EQ(f.lblTotalCur->text(), lit(u"12"));
    f.creditRowClicked(0);
    EXPECT_TRUE(f.cmdDel->isEnabled());
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    // No keeps both rows. The delete after it has no answer queued and goes through, removing just
    // one.
    messages.answerNext(false);
    f.remove();
    EXPECT_EQ(count(lit(u"Res_tblEtebarKasr")), 2);
    f.remove();
    EXPECT_EQ(count(lit(u"Res_tblEtebarKasr")), 1);
    EXPECT_EQ(f.GridEtebar->rowCount(), 1);
    EXPECT_EQ(count(lit(u"Res_tblEtebar")), 1);

    // After the view is switched, customer and row are clicked again to make the deposit the
    // current row.
    f.optVariz->setChecked(true);
    f.customerClicked(0);
    f.creditRowClicked(0);
    EXPECT_EQ(f.CurVariz->text(), lit(u"100"));
    EXPECT_EQ(f.lblName->text(), lit(u"علي رضايي"));
    f.startEdit();
    f.CurVariz->setText(lit(u"150"));
    f.save();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurVariz FROM Res_tblEtebar")).toDouble(), 150);
    EXPECT_EQ(count(lit(u"Res_tblEtebar")), 1);

    // View level: the service refuses the write.
    session.access.setLevel(2, 3);
    f.startEdit();
    f.CurVariz->setText(lit(u"10"));
    f.save();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurVariz FROM Res_tblEtebar")).toDouble(), 150);
}

// Narrows the customer list in several ways, then carries the credit into 1404.
TEST_F(CreditScreensTest, CustomerFilterCardAndCarryOver)
{
    FrmEtebar f(session);
    f.fillCustomers();
    EXPECT_EQ(column(f.GridVajed, lit(u"NumberEshterak")), (QStringList{lit(u"7"), lit(u"8")}));
    // An inactive customer is listed while he has money in the year.
    deposit(9, 500);
    f.fillCustomers();
    EXPECT_EQ(column(f.GridVajed, lit(u"NumberEshterak")), (QStringList{lit(u"7"), lit(u"8"), lit(u"9")}));
    f.txtName->setText(lit(u"رضاي")); // ي typed: ی in storage matches alike
    f.fillCustomers();
    EXPECT_EQ(column(f.GridVajed, lit(u"NumberEshterak")), QStringList{lit(u"7")});
    // The name filter is removed first, so the next result comes from optVajed alone. Customer 8
    // has no credit, and 9 is left out although he has 500.
    f.txtName->clear();
    f.optVajed->setChecked(true);
    f.fillCustomers();
    EXPECT_EQ(column(f.GridVajed, lit(u"NumberEshterak")), QStringList{lit(u"7")});

    f.cardRead(lit(u"CARD7"));
    EXPECT_EQ(f.R_CodeMoshtari->text(), lit(u"7"));
    // The card also makes the customer current and lists his deposit, as a click in the list
    // would.
    EXPECT_EQ(f.currentCustomer(), 7);
    EXPECT_EQ(f.GridEtebar->rowCount(), 1);

    // A No must write nothing into 1404. The second call has no answer queued and carries over.
    messages.answerNext(false);
    f.carryOver();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblEtebar WHERE SaleMali = 1404")).toInt(), 0);
    f.carryOver();
    EXPECT_EQ(messages.lastText(), txt::credit::kCarryOkPrefix + lit(u"1404") + txt::credit::kCarryOkSuffix);
    // Every customer, inactive ones too, not only the filtered list.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblEtebar WHERE SaleMali = 1404")).toInt(), 3);
    // A second carry-over into the same year reports that it was already done.
    f.carryOver();
    EXPECT_EQ(messages.lastText(), txt::credit::kCarryDone);
}

// Checks how the buttons and option boxes become StatementOptions, then opens one statement
// through its real button.
TEST_F(CreditScreensTest, StatementButtonsPassTheirModeAndChoices)
{
    report::RecordingViewer viewer;
    FrmEtebar f(session);
    f.customerClicked(0);
    fixture::clickRow(f.GridVajed, 0, 0);
    // With sales chosen the mode is the button's number. Otherwise buttons 2 and 3 add ten, giving
    // 12 and 13, while button 1 stays at 1 either way.
    struct Case {
        int button;
        bool sales;
        int mode;
    } cases[] = {{1, true, 1}, {1, false, 1}, {2, true, 2}, {2, false, 12}, {3, true, 3}, {3, false, 13}};
    for (const Case &c : cases) {
        (c.sales ? f.optSale : f.optBardasht)->setChecked(true);
        EXPECT_EQ(f.statementOptions(c.button).mode, c.mode);
    }
    f.optCode->setChecked(true);
    f.chkRiz->setChecked(true);
    f.txtDateAz->setText(lit(u"1403/01/01"));
    const StatementOptions o = f.statementOptions(1);
    // With optCode checked the statement is limited to the customer picked in the list.
    EXPECT_EQ(o.customer, std::optional<qint64>(7));
    EXPECT_TRUE(o.detail);
    EXPECT_EQ(o.dateFrom, lit(u"1403/01/01"));
    EXPECT_EQ(o.year, 1403);
    f.txtDateTa->setText(lit(u"1403/12/29"));
    f.cmdVariz->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    // The deposit is dated 1403/01/01, the very first day of the range, so a total of 100 shows
    // that the start date is included.
    EXPECT_EQ(viewer.shown[0].text(lit(u"txtTotalDeposit")), lit(u"100"));
}

// A card lookup the database fails is an error box, not "unknown card", and
// fills nothing; the same card reads again once the database answers.
TEST_F(CreditScreensTest, CardLookupFailureReachesTheErrorBox)
{
    FrmEtebar deposits(session);
    FrmEtebarSabt withdrawals(session, nullptr, false);
    // Wraps the two windows behind the same pair of calls, reading a card and giving back the code
    // box, so one loop can test both.
    struct Screen {
        const char *name;
        std::function<void(const QString &)> read;
        std::function<QString()> code;
    };
    const Screen screens[] = {
        {"FrmEtebar", [&](const QString &id) { deposits.cardRead(id); }, [&] { return deposits.R_CodeMoshtari->text(); }},
        {"FrmEtebarSabt", [&](const QString &id) { withdrawals.cardRead(id); }, [&] { return withdrawals.txtCode->text(); }},
    };
    // Renaming the card column makes the card query fail while the customers' rows stay as they
    // are, so the second statement can undo it fully.
    const QString broken = lit(u"ALTER TABLE Res_tblMoshtari RENAME COLUMN txtNumberKart TO txtNumberKartGone");
    const QString mended = lit(u"ALTER TABLE Res_tblMoshtari RENAME COLUMN txtNumberKartGone TO txtNumberKart");
    for (const Screen &screen : screens) {
        SCOPED_TRACE(screen.name);
        mainDb().exec(broken);
        messages.clear();
        screen.read(lit(u"CARD7"));
        // One message exactly: the failure must not be followed by the one about an unknown card.
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.shown().last().kind, ui::Messages::Kind::Error);
        EXPECT_NE(messages.lastText(), txt::credit::kCardUnknown);
        EXPECT_FALSE(messages.lastText().trimmed().isEmpty());
        EXPECT_TRUE(screen.code().isEmpty());
        // Mended before the second read, and for the next window too, which starts by renaming the
        // column again.
        mainDb().exec(mended);
        screen.read(lit(u"CARD7"));
        EXPECT_EQ(screen.code(), lit(u"7"));
    }
}

} // namespace
