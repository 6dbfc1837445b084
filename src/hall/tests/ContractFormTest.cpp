#include "hall/Screens.h"
#include "common/testing/Typing.h"
#include "common/text/Literal.h"
#include "hall/accounting/frmTalaAcc.h"
#include "hall/contracts/FrmTalaQarardad.h"
#include "hall/core/ContractPosting.h"
#include "hall/core/EntryChecks.h"
#include "hall/core/HallTexts.h"
#include "hall/core/Receipts.h"
#include "hall/core/ServiceCatalogue.h"
#include "hall/core/TimeSlots.h"
#include "hall/receipts/FrmTalarCur.h"
#include "hall/services/FrmTalaRadirada.h"
#include "hall/tests/HallTestBase.h"

#include "accounting/core/AccountingSettings.h"
#include "app/shell/ScreenPresenter.h"
#include "cash/ui/Pickers.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"
#include "common/db/AppliedRows.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"
#include "common/testing/TestGrant.h"
#include "common/testing/Typing.h"
#include "common/ui/ScreenRegistry.h"
#include "common/calendar/DateCheck.h"
#include "common/ui/Screens.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/record/RecordController.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QSqlRecord>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

// Runs `whileOpen` on each screen the form opens, as the user would while it is up.
class DrivingPresenter : public app::shell::RecordingPresenter {
public:
    std::function<void(const QString &, QWidget *)> whileOpen;

protected:
    void present(QWidget *screen, const QString &form, const QVariantMap &mode, app::shell::Show show) override
    {
        RecordingPresenter::present(screen, form, mode, show);
        if (whileOpen)
            whileOpen(form, screen);
    }
};

class ContractFormTest : public tests::HallTest {
protected:
    void SetUp() override
    {
        HallTest::SetUp();
        hall::registerScreens();
        mainDb().insert(lit(u"Tal_TalarName"), {{lit(u"MahalSefaresh"), lit(u"تالار يك")}, {lit(u"CodeMarkaz"), lit(u"0012")}});
        mainDb().insert(lit(u"Tal_Menu"), {{lit(u"NameMenu"), lit(u"منوي طلايي")}, {lit(u"MablaghHarNafar"), 150000}, {lit(u"MablaghVorodi"), 200000}});
        cash::setCustomerPicker([](QWidget *) { return cash::PickedCustomer{12, lit(u"علي رضايي")}; });
    }
    void TearDown() override
    {
        cash::setCustomerPicker({});
        frmTalaAcc::setSlotPicker({});
        HallTest::TearDown();
    }
    static void choose(QComboBox *box, const QString &text)
    {
        box->setCurrentIndex(box->findText(text));
        ASSERT_GE(box->currentIndex(), 0) << text.toStdString();
    }
    static void leave(QLineEdit *box, const QString &typed)
    {
        box->clear();
        box->insert(typed); // as typed: through the box's character filter
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
    // A new contract typed as a user does, up to the save.
    void typeContract(FrmTalaQarardad &form)
    {
        form.pressToolbar(lit(u"New"));
        form.cmdDateEmza->click();
        form.DateQar->setText(lit(u"1403/03/15"));
        choose(form.SelectMenu, lit(u"منوي طلايي"));
        choose(form.NameTalar, lit(u"تالار يك"));
        form.cmdName->click();
        leave(form.Tedad, lit(u"۱۲۰")); // Persian digits, as typed on a Persian keyboard
    }
    int stored() const { return count(lit(u"Tal_Qarardad")); }
    // Sequential voucher numbers, the hall's account slots and the party's entry.
    void accountingSetup()
    {
        accounting::core::AccountingSettingsStore(mainDb(), 1403).save(accounting::core::AccountingSettings::defaults(), session.access, session.security(), accounting::core::AccountingSettingsStore(mainDb(), 1403).stampOf());
        hallAccountCodes();
        mainDb().insert(lit(u"Res_Company"), {{lit(u"FlagAshkhas"), 1}, {lit(u"FirstName"), lit(u"علي")}, {lit(u"LastName"), lit(u"رضايي")},
                                           {lit(u"CodeHesabdari"), lit(u"000077")}, {lit(u"FlagRaked"), 0}});
    }
};

TEST_F(ContractFormTest, OpensEmptyWithOnlyNewAndTheYearsRanges)
{
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    EXPECT_EQ(form.toolbarState(), FrmTalaQarardad::ToolbarState::Empty);
    EXPECT_TRUE(form.tlbQarar->byKey(lit(u"New"))->isEnabled());
    for (const char *key : {"Edit", "Update", "Undo", "Del"})
        EXPECT_FALSE(form.tlbQarar->byKey(QString::fromUtf8(key))->isEnabled()) << key;
    EXPECT_EQ(form.SSTab1->currentIndex(), 0);
    EXPECT_EQ(form.txtDateAz->text(), lit(u"1403/01/01"));
    EXPECT_EQ(form.txtDateEmzaTa->text(), lit(u"1403/12/30"));
    EXPECT_TRUE(form.chkMaliyat3Calc->isChecked()); // the user's order settings charge VAT
    EXPECT_EQ(form.MablaghDaryafti->text(), lit(u"0"));
    EXPECT_FALSE(form.cmdRadirada->isEnabled());
    EXPECT_FALSE(form.NumQar->isEnabled());
    // The halls and packages of both tabs are the same lists.
    EXPECT_EQ(form.NameTalar->count(), form.cmdTalar->count());
    EXPECT_EQ(form.SelectMenu->count(), form.cmbMenu->count());
    // Both hall screens fit a 1024x768 screen less its title bar.
    frmTalaAcc accounting(session, 2);
    for (QWidget *w : std::initializer_list<QWidget *>{&form, &accounting}) {
        const QSize least = w->minimumSize().expandedTo(w->minimumSizeHint());
        EXPECT_LE(least.width(), 1024) << w->objectName().toStdString();
        EXPECT_LE(least.height(), 728) << w->objectName().toStdString();
    }

    mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSet"));
    FrmTalaQarardad without(session, FrmTalaQarardad::OpenEmpty);
    EXPECT_EQ(messages.lastText(), texts::kNoOrderSettings1 + QLatin1Char('\r') + texts::kNoOrderSettings2);
    EXPECT_EQ(without.toolbarState(), FrmTalaQarardad::ToolbarState::Empty);
}

// The road of one contract: typed, priced by its guests, saved, paid twice,
// reopened from the calendar and posted as a balanced voucher.
TEST_F(ContractFormTest, AContractIsPricedSavedPaidTwiceReopenedAndPosted)
{
    DrivingPresenter presenter;
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    typeContract(form);
    EXPECT_EQ(form.openContractId(), 0);
    EXPECT_EQ(form.MablaqSrevice->text(), lit(u"18,000,000")); // 150,000 a person
    EXPECT_EQ(form.MablaqInter->text(), lit(u"200,000"));
    EXPECT_EQ(form.MablaqCol->text(), lit(u"18,200,000"));
    EXPECT_EQ(form.Maliyat3->text(), lit(u"1,638,000"));
    EXPECT_EQ(form.MablaqGhbelP->text(), lit(u"19,838,000"));
    leave(form.MablaqPish, lit(u"1000000"));
    EXPECT_EQ(form.MablaqMandeh->text(), lit(u"18,838,000"));
    form.DescQar->setPlainText(lit(u"سالن 'ب'"));
    form.pressToolbar(lit(u"Update"));

    ASSERT_EQ(stored(), 1);
    const qint64 id = form.openContractId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(form.toolbarState(), FrmTalaQarardad::ToolbarState::Showing);
    EXPECT_EQ(form.NumQar->text(), lit(u"1")); // an empty number takes the next of its kind
    EXPECT_TRUE(form.cmdRadirada->isEnabled());
    EXPECT_TRUE(form.cmdMabalegh->isEnabled());
    EXPECT_FALSE(form.NumQar->isEnabled());
    const ContractRecord saved = *ContractService(session).load(id);
    EXPECT_EQ(saved.guests, 120);
    EXPECT_EQ(saved.amounts.payable, 19838000);
    EXPECT_EQ(saved.partyCode, 12);
    EXPECT_EQ(saved.remarks, lit(u"سالن 'ب'"));

    // Two amounts received on the receipts form, as the user enters them there.
    presenter.whileOpen = [](const QString &name, QWidget *screen) {
        if (name != lit(u"FrmTalarCur"))
            return;
        auto *receipts = qobject_cast<FrmTalarCur *>(screen);
        ASSERT_NE(receipts, nullptr);
        for (const char *amount : {"2000000", "3000000"}) {
            receipts->cmdNew->click();
            receipts->CurTalar->setText(QString::fromUtf8(amount));
            receipts->cmdSabt->click();
        }
    };
    form.cmdMabalegh->click();
    EXPECT_EQ(presenter.forms().last(), lit(u"FrmTalarCur"));
    EXPECT_EQ(presenter.opened().last().mode.value(lit(u"HallPaymentPartyName")).toString(), lit(u"علي رضايي"));
    EXPECT_EQ(form.MablaghDaryafti->text(), lit(u"5,000,000"));
    EXPECT_EQ(form.MablaqMandeh->text(), lit(u"13,838,000"));

    // Opened again from the calendar's day list.
    FrmTalaQarardad again(session, FrmTalaQarardad::OpenContract, id);
    EXPECT_EQ(again.toolbarState(), FrmTalaQarardad::ToolbarState::Showing);
    EXPECT_EQ(again.TarafQar->text(), lit(u"علي رضايي"));
    EXPECT_EQ(again.MablaqGhbelP->text(), lit(u"19,838,000"));
    EXPECT_EQ(again.lblRoze->text().isEmpty(), false);
    EXPECT_TRUE(again.chkMaliyat3Calc->isChecked());
    EXPECT_FALSE(again.cmdRadirada->isEnabled()); // as the calendar opens it

    // The accountant posts it.
    accountingSetup();
    frmTalaAcc accounting(session, 1);
    ASSERT_EQ(accounting.GridAccSanad->rowCount(), 1);
    accounting.chooseContract(0);
    EXPECT_EQ(accounting.lblNameTaraf->text(), lit(u"علي رضايي"));
    EXPECT_EQ(accounting.cmbParty->currentText(), lit(u"علي رضايي")); // proposed by name
    accounting.cmdAccRefresh->click();
    EXPECT_EQ(accounting.txtNumberSanadAcc->text(), lit(u"1"));
    EXPECT_EQ(accounting.txtDescSanadAcc->text(), lit(u"صدور سند اتوماتيك قرارداد شماره 1 به نام علي رضايي"));
    EXPECT_FALSE(accounting.cmdSodorAccDate->isEnabled()); // the year dates its vouchers itself
    accounting.cmdSodorSanad->click();
    EXPECT_EQ(messages.lastText(), texts::kPostNoDate);
    accounting.txtDateSanadAcc->setText(lit(u"1403/03/15"));
    accounting.cmdSodorSanad->click();
    EXPECT_EQ(messages.lastText(), texts::kPostedStart + lit(u"1") + texts::kPostedEnd);
    EXPECT_FALSE(accounting.cmdSodorSanad->isEnabled());
    const auto sums = mainDb().row(lit(u"SELECT SUM(Bedehkar), SUM(Bestankar), COUNT(*) FROM AccSubMaster WHERE YearWork = 1403"));
    EXPECT_EQ(sums->value(0).toDouble(), 19838000);
    EXPECT_EQ(sums->value(1).toDouble(), 19838000);
    EXPECT_EQ(sums->value(2).toInt(), 4); // cash, income, deposit, what remains
    EXPECT_TRUE(ContractService(session).load(id)->posted);
}

// The register's picker gives the last name only: the contract carries the
// customer's whole name, so the posting proposes the same person; the list's
// range ends on the year's real last day; a typo in an amount box is said.
TEST_F(ContractFormTest, ThePartyIsNamedWholeTheListEndsOnARealDayAndATypoIsSaid)
{
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 12}, {lit(u"FirstName"), lit(u"علي")}, {lit(u"LastName"), lit(u"رضايي")}});
    cash::setCustomerPicker([](QWidget *) { return cash::PickedCustomer{12, lit(u"رضايي")}; });
    session.fiscalYear = lit(u"1405"); // not a leap year
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    EXPECT_EQ(form.txtDateTa->text(), lit(u"1405/12/29"));
    EXPECT_EQ(form.txtDateEmzaTa->text(), lit(u"1405/12/29"));
    session.fiscalYear = lit(u"1403");
    form.cmdTaraf->click(); // the list's party filter
    EXPECT_EQ(form.txtTarraf->text(), lit(u"علي رضايي"));
    typeContract(form);
    EXPECT_EQ(form.TarafQar->text(), lit(u"علي رضايي"));

    form.MablaqPish->setText(lit(u"1000000abc")); // pasted past the key filter
    messages.clear();
    form.pressToolbar(lit(u"Update"));
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(messages.lastText(), checks::wrong(texts::kDepositBox));
    form.MablaqPish->setText(lit(u"1,000,000"));
    // A contract number with a letter was saved as the digits before it.
    const QString number = form.NumQar->text();
    form.NumQar->setText(lit(u"12abc"));
    form.pressToolbar(lit(u"Update"));
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(messages.lastText(), reader::texts::badCode(texts::kNumberBox));
    form.NumQar->setText(number);
    form.pressToolbar(lit(u"Update"));
    ASSERT_EQ(stored(), 1);
    const ContractRecord saved = *ContractService(session).load(form.openContractId());
    EXPECT_EQ(saved.party, lit(u"علي رضايي"));
    EXPECT_EQ(saved.deposit, 1000000);
    accountingSetup();
    const ContractPosting posting(session);
    const auto proposed = ContractPosting::proposedParty(posting.parties(), saved.party);
    ASSERT_TRUE(proposed.has_value());
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT LastName FROM Res_Company WHERE IdCompany = ?"), {*proposed}).toString(), lit(u"رضايي"));
}

TEST_F(ContractFormTest, SaveChecksComeInOrderAndAViewerCannotSave)
{
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    form.pressToolbar(lit(u"New"));
    form.pressToolbar(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), texts::kSignDateMissing);
    form.cmdDateEmza->click();
    form.DateQar->setText(lit(u"1403/03/15"));
    form.pressToolbar(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), texts::kPartyMissing);
    form.cmdName->click();
    form.pressToolbar(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), texts::kHallMissing);
    choose(form.NameTalar, lit(u"تالار يك"));
    form.pressToolbar(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), texts::kMenuMissing);
    EXPECT_EQ(form.toolbarState(), FrmTalaQarardad::ToolbarState::Editing);
    EXPECT_EQ(stored(), 0);

    // View level 3 types a whole contract and is told at the save.
    session.access.setLevel(kContractFeature, 3);
    choose(form.SelectMenu, lit(u"منوي طلايي"));
    form.pressToolbar(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), texts::kNoEditRight);
    EXPECT_EQ(messages.shown().last().kind, ui::Messages::Kind::Information);
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(form.toolbarState(), FrmTalaQarardad::ToolbarState::Editing);
    session.access.setLevel(kContractFeature, 4);
    form.pressToolbar(lit(u"Update"));
    EXPECT_EQ(stored(), 1);
}

// A barcode read into the guest count or the deposit, typed key by key and
// still in its box at the save: refused naming the box, which keeps it, and
// no contract is stored.
TEST_F(ContractFormTest, AFigureAboveItsLargestIsRefusedNamingTheBox)
{
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    form.show();
    typeContract(form);
    const struct {
        QLineEdit *box;
        QString refusal;
    } cases[] = {{form.MablaqPish, reader::texts::above(texts::kDepositBox, figures::largest(figures::Kind::Receipt))},
                 {form.Tedad, reader::texts::above(texts::kGuestsBox, figures::largest(figures::Kind::HallQuantity))}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        const QString before = c.box->text();
        c.box->clear();
        QTest::keyClicks(c.box, lit(u"6260100012345"));
        form.pressToolbar(lit(u"Update"));
        EXPECT_EQ(messages.lastText(), c.refusal);
        EXPECT_EQ(c.box->text(), lit(u"6260100012345"));
        EXPECT_EQ(stored(), 0);
        EXPECT_EQ(form.toolbarState(), FrmTalaQarardad::ToolbarState::Editing);
        c.box->setText(before);
    }
    form.pressToolbar(lit(u"Update"));
    EXPECT_EQ(stored(), 1);
}

// A banquet's entrance, its service charge and its discounts pass a billion
// rials: typed key by key, each is stored as typed, and one above a hundred
// billion is refused naming its box.
TEST_F(ContractFormTest, AHallsPricesAndChargesAboveABillionAreStoredAsTyped)
{
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    form.show();
    typeContract(form);
    const auto typeInto = [](QLineEdit *box, const QString &text) {
        box->clear();
        QTest::keyClicks(box, text);
    };
    typeInto(form.MablaqInter, lit(u"30000000000"));
    typeInto(form.MablaqPazirayee, lit(u"20000000000"));
    typeInto(form.MablaqTakhfif, lit(u"2500000000"));
    typeInto(form.MablaqTakhfifPer, lit(u"1500000000"));
    typeInto(form.MablaqTakhfifCo, lit(u"1000000001"));
    form.pressToolbar(lit(u"Update"));
    ASSERT_EQ(stored(), 1) << messages.lastText().toStdString();
    const auto row = mainDb().row(lit(u"SELECT MablaqInter, MablaqPazirayee, MablaqTakhfif, MablaqTakhfifPer, MablaqTakhfifCo FROM Tal_Qarardad"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(0).toDouble(), 30'000'000'000);
    EXPECT_EQ(row->value(1).toDouble(), 20'000'000'000);
    EXPECT_EQ(row->value(2).toDouble(), 2'500'000'000);
    EXPECT_EQ(row->value(3).toDouble(), 1'500'000'000);
    EXPECT_EQ(row->value(4).toDouble(), 1'000'000'001);

    form.pressToolbar(lit(u"Edit"));
    typeInto(form.MablaqTakhfif, lit(u"100000000000"));
    form.pressToolbar(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), reader::texts::above(texts::kDiscountBox, figures::largest(figures::Kind::HallCharge)));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MablaqTakhfif FROM Tal_Qarardad")).toDouble(), 2'500'000'000);
}

// The service and forecast percents take the two places their boxes take:
// priced on the screen and stored as typed, not refused at the save.
TEST_F(ContractFormTest, APercentIsStoredWithThePlacesItsBoxTakes)
{
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    form.show();
    typeContract(form); // 18,000,000 for the menu and 200,000 entrance
    leave(form.DarsadService, lit(u"12.5"));
    EXPECT_EQ(form.MablaqPazirayee->text(), lit(u"2,275,000"));
    leave(form.DarsadPishbini, lit(u"2.25"));
    form.pressToolbar(lit(u"Update"));
    ASSERT_EQ(stored(), 1) << messages.lastText().toStdString();
    const auto row = mainDb().row(lit(u"SELECT DarsadService, MablaqPazirayee, DarsadPishbini FROM Tal_Qarardad"));
    EXPECT_EQ(row->value(0).toDouble(), 12.5);
    EXPECT_EQ(row->value(1).toDouble(), 2275000);
    EXPECT_EQ(row->value(2).toDouble(), 2.25);

    // More places than the box takes, or above a hundred: refused naming the box, nothing changed.
    form.pressToolbar(lit(u"Edit"));
    for (const char *typed : {"12.555", "100.5"}) {
        form.DarsadService->setText(QString::fromUtf8(typed));
        form.pressToolbar(lit(u"Update"));
        EXPECT_TRUE(messages.lastText().startsWith(texts::kServicePercentBox)) << typed << messages.lastText().toStdString();
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT DarsadService FROM Tal_Qarardad")).toDouble(), 12.5) << typed;
    }
}

// A wrong date is refused naming its box when the box is left and again when
// it is still in the box at the save; a day typed short is stored whole.
TEST_F(ContractFormTest, AWrongDateIsRefusedNamingItsBoxInTheBoxAndAtTheSave)
{
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    typeContract(form);
    const std::pair<QLineEdit *, QString> boxes[] = {{form.DateEmza, texts::kSignDateBox}, {form.DateQar, texts::kRunDateBox}};
    for (const auto &[box, name] : boxes) {
        SCOPED_TRACE(name.toStdString());
        const QString good = box->text();
        for (const char *bad : {"1405/13/40", "1405/12/30"}) {
            leave(box, QString::fromUtf8(bad));
            EXPECT_EQ(messages.lastText(), calendar::badDateRefusal(name)) << bad;
            box->setText(QString::fromUtf8(bad));
            form.pressToolbar(lit(u"Update"));
            EXPECT_EQ(messages.lastText(), calendar::badDateRefusal(name)) << bad;
            EXPECT_EQ(stored(), 0);
        }
        box->setText(good);
    }
    form.DateQar->setText(lit(u"1403/3/5"));
    form.pressToolbar(lit(u"Update"));
    ASSERT_EQ(stored(), 1);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT DateQar FROM Tal_Qarardad")).toString(), lit(u"1403/03/05"));
}

TEST_F(ContractFormTest, UndoShowsTheStoredContractAndDeleteNeedsLevelFive)
{
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    typeContract(form);
    form.pressToolbar(lit(u"Update"));
    const qint64 id = form.openContractId();
    form.pressToolbar(lit(u"Edit"));
    EXPECT_FALSE(form.SSTab1->isTabEnabled(1));
    leave(form.Tedad, lit(u"50"));
    messages.answerNext(false); // Cancel keeps what was typed
    form.pressToolbar(lit(u"Undo"));
    EXPECT_EQ(form.Tedad->text(), lit(u"50"));
    EXPECT_EQ(form.toolbarState(), FrmTalaQarardad::ToolbarState::Editing);
    messages.answerNext(true);
    form.pressToolbar(lit(u"Undo"));
    EXPECT_EQ(form.Tedad->text(), lit(u"120"));
    EXPECT_EQ(form.MablaqSrevice->text(), lit(u"18,000,000"));
    EXPECT_EQ(form.toolbarState(), FrmTalaQarardad::ToolbarState::Showing);
    EXPECT_TRUE(form.SSTab1->isTabEnabled(1));

    session.access.setLevel(kContractFeature, 4);
    form.pressToolbar(lit(u"Del"));
    EXPECT_EQ(messages.lastText(), texts::kNoDeleteRight);
    EXPECT_EQ(stored(), 1);
    session.access.setLevel(kContractFeature, 5);
    messages.answerNext(true);
    form.pressToolbar(lit(u"Del"));
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(form.toolbarState(), FrmTalaQarardad::ToolbarState::Empty);
    EXPECT_TRUE(form.NumQar->text().isEmpty());
    EXPECT_FALSE(ContractService(session).load(id));
}

TEST_F(ContractFormTest, ANewContractAfterAnotherHasNoServicesOfItsOwnYet)
{
    ServiceCatalogue catalogue(session);
    HallService service;
    service.code = 1;
    service.name = lit(u"گل آرايي");
    service.price = 500000;
    service.inServiceBase = true;
    catalogue.insert(service);
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    typeContract(form);
    form.pressToolbar(lit(u"Update"));
    ContractServiceLine line;
    line.contractId = form.openContractId();
    line.code = 1;
    line.name = service.name;
    line.count = 1;
    line.unitPrice = 500000;
    line.total = 500000;
    ContractServices(session).insert(line, contractAsShown(line.contractId));
    FrmTalaQarardad shown(session, FrmTalaQarardad::OpenContract, form.openContractId());
    EXPECT_EQ(shown.MablaqSayer->text(), lit(u"500,000"));
    shown.pressToolbar(lit(u"New"));
    EXPECT_EQ(shown.openContractId(), 0);
    leave(shown.MablaqInter, lit(u"100"));
    EXPECT_TRUE(shown.MablaqSayer->text().isEmpty()); // 0 shows as an empty box
}

// A clerk with view rights on contracts opens a stored contract: every
// write of the form and its panels is refused with the words of the
// contract's own save or delete, before anything is typed, and nothing of
// the contract, its menu lines or the slots changes.
TEST_F(ContractFormTest, AtViewLevelEveryWriteOfTheFormAndItsPanelsIsRefused)
{
    mainDb().insert(lit(u"Tal_MenuSub"), {{lit(u"R_Num_Tolid"), mainDb().scalar(lit(u"SELECT MAX(IdMenu) FROM Tal_Menu"))},
                                       {lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"چلو كباب")}, {lit(u"TedadTolid"), 50}});
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    typeContract(form);
    form.pressToolbar(lit(u"Update"));
    ASSERT_EQ(stored(), 1);
    form.cmdTimeMarasem->click();
    form.cmdNewT->click();
    // Typed key by key, Persian letters included.
    const auto type = [](QWidget *box, const QString &text) {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    };
    type(form.NameZaman, lit(u"شام مراسم عروسي ويژه"));
    type(form.TimeStart, lit(u"19:30"));
    type(form.TimeEnd, lit(u"23:45"));
    form.cmdSabtT->click();
    ASSERT_EQ(form.GridTime->rowCount(), 1);
    const auto everything = [&] {
        return QStringList{mainDb().scalar(lit(u"SELECT COUNT(*) FROM Tal_QarardadSubMenu")).toString(),
                           mainDb().scalar(lit(u"SELECT MablaqGhbelP FROM Tal_Qarardad")).toString(),
                           mainDb().scalar(lit(u"SELECT NameZaman FROM Tal_ZamanMarasem")).toString(),
                           QString::number(stored())};
    };
    const QStringList before = everything();

    session.access.setLevel(kContractFeature, 3);
    struct Case {
        const char *what;
        std::function<void()> press;
        QString refusal;
    } cases[] = {
        {"new slot", [&] { form.cmdNewT->click(); }, texts::kNoEditRight},
        {"edit slot", [&] { fixture::clickRow(form.GridTime, 0, 1); form.cmdEditT->click(); }, texts::kNoEditRight},
        {"delete slot", [&] { fixture::clickRow(form.GridTime, 0, 1); form.cmdDelT->click(); }, texts::kNoDeleteRight},
        {"the menu copied from its package", [&] { form.cmdCloseT->click(); form.cmdViewMenu->click(); }, texts::kNoEditRight},
        {"new menu line", [&] { form.cmdNew->click(); }, texts::kNoEditRight},
        {"save the contract", [&] { form.pressToolbar(lit(u"Edit")); form.pressToolbar(lit(u"Update")); }, texts::kNoEditRight},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        c.press();
        EXPECT_EQ(messages.lastText(), c.refusal);
        EXPECT_FALSE(form.cmdSabtT->isEnabled());
        EXPECT_FALSE(form.NameZaman->isEnabled());
        EXPECT_EQ(everything(), before);
    }
    session.access.setLevel(kContractFeature, 4);
    form.pressToolbar(lit(u"Undo"));
    messages.clear();
    form.pressToolbar(lit(u"Del"));
    EXPECT_EQ(messages.lastText(), texts::kNoDeleteRight);
    EXPECT_EQ(everything(), before);
}

TEST_F(ContractFormTest, MenuLinesTimeSlotsAndTheListWorkFromTheForm)
{
    mainDb().insert(lit(u"Tal_MenuSub"), {{lit(u"R_Num_Tolid"), mainDb().scalar(lit(u"SELECT MAX(IdMenu) FROM Tal_Menu"))},
                                       {lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"چلو كباب")}, {lit(u"TedadTolid"), 50}});
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    typeContract(form);
    // A slot defined in the panel is chosen at once and fills the times.
    form.cmdTimeMarasem->click();
    EXPECT_FALSE(form.SSFrame6->isEnabled());
    form.cmdNewT->click();
    form.NameZaman->setText(lit(u"شام"));
    form.TimeStart->setText(lit(u"19:30"));
    form.cmdSabtT->click();
    EXPECT_EQ(messages.lastText(), texts::kSlotTimeMissing);
    form.TimeEnd->setText(lit(u"21:30"));
    form.cmdSabtT->click();
    EXPECT_EQ(form.GridTime->rowCount(), 1);
    form.cmdCloseT->click();
    EXPECT_TRUE(form.SSFrame6->isEnabled());
    choose(form.NameMarasem, lit(u"شام"));
    form.chooseSlot(form.NameMarasem->currentText());
    EXPECT_EQ(form.TimeAz->text(), lit(u"19:30"));
    EXPECT_EQ(form.TimeTa->text(), lit(u"21:30"));
    form.pressToolbar(lit(u"Update"));

    // The package's dish is copied once: 50 % of 120 guests.
    form.cmdViewMenu->click();
    ASSERT_EQ(form.GridMenu->rowCount(), 1);
    EXPECT_EQ(form.GridMenu->item(0, 2)->text(), lit(u"60"));
    form.chooseMenuLine(0);
    session.access.setLevel(kContractFeature, 3);
    form.cmdEdit->click();
    EXPECT_EQ(messages.lastText(), texts::kNoEditRight);
    session.access.setLevel(kContractFeature, 5);
    form.cmdEdit->click();
    form.txtDarsad->clear();
    form.txtTedad->setText(lit(u"30"));
    form.cmdSabt->click();
    EXPECT_EQ(form.GridMenu->item(0, 2)->text(), lit(u"30"));
    EXPECT_EQ(form.GridMenu->item(0, 3)->text(), lit(u"25"));
    // A percent stored longer than the box types shows whole, not cut to the box's length.
    mainDb().exec(lit(u"UPDATE Tal_QarardadSubMenu SET DarasadKala = 1333"));
    form.cmdViewMenu->click();
    form.chooseMenuLine(0);
    EXPECT_EQ(form.txtDarsad->text(), lit(u"1333"));

    // The list tab finds it with the opening filters and opens it on a double click.
    form.SSTab1->setCurrentIndex(1);
    ASSERT_EQ(form.GridView->rowCount(), 1);
    EXPECT_EQ(form.GridView->item(0, 9)->text(), lit(u"قرارداد"));
    form.optPQ->setChecked(true);
    form.tblGhFilter->actions().first()->trigger();
    EXPECT_FALSE(form.GridView->isVisibleTo(&form));
    EXPECT_FALSE(form.cmdPrintRep->isEnabled());
    form.optAll->setChecked(true);
    form.txtDateAz->setText(lit(u"1403/06/01"));
    form.txtDateTa->setText(lit(u"1403/05/01"));
    form.tblGhFilter->actions().first()->trigger();
    EXPECT_EQ(messages.lastText(), texts::kFilterRangeWrong);
    form.txtDateAz->setText(lit(u"1403/01/01"));
    form.txtDateTa->setText(lit(u"1403/12/30"));
    form.tblGhFilter->actions().first()->trigger();
    ASSERT_EQ(form.GridView->rowCount(), 1);
    form.pressToolbar(lit(u"New"));
    form.SSTab1->setCurrentIndex(0);
    messages.answerNext(true);
    form.pressToolbar(lit(u"Undo"));
    form.openListed(0);
    EXPECT_EQ(form.SSTab1->currentIndex(), 0);
    EXPECT_EQ(form.toolbarState(), FrmTalaQarardad::ToolbarState::Showing);
    EXPECT_EQ(form.NameMarasem->currentText(), lit(u"شام"));
    EXPECT_TRUE(form.cmdMabalegh->isEnabled());
}

// On a 1024x768 screen the time-slot panel opens inside the form, beside the
// contract, and the form stays on the screen.
TEST_F(ContractFormTest, TheTimeSlotPanelOpensInsideTheFormOnA1024Screen)
{
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    ui::fitToDesktop(&form);
    form.show();
    typeContract(form);
    form.cmdTimeMarasem->click();
    QApplication::processEvents();
    ASSERT_TRUE(form.FraTime->isVisible());
    EXPECT_LE(form.width(), 1024);
    EXPECT_LE(form.height(), 768 - 40);
    const QRect panel(form.FraTime->mapTo(&form, QPoint(0, 0)), form.FraTime->size());
    EXPECT_TRUE(form.rect().contains(panel)) << panel.x() << "," << panel.y() << " " << panel.width() << "x" << panel.height();
    for (QWidget *w : std::initializer_list<QWidget *>{form.cmdSabtT, form.TimeEnd, form.cmdCloseT})
        EXPECT_TRUE(form.rect().contains(QRect(w->mapTo(&form, QPoint(0, 0)), w->size()))) << w->objectName().toStdString();
}

// جديد after a contract whose menu line was chosen leaves the line's boxes empty.
// A line copied from the package holds both a count and a percent: edited
// and saved as it stands, it gets the refusal that names the two boxes, and
// the line stays as stored.
TEST_F(ContractFormTest, ACopiedMenuLineSavedUnchangedIsRefusedNamingBothBoxes)
{
    mainDb().insert(lit(u"Tal_MenuSub"), {{lit(u"R_Num_Tolid"), mainDb().scalar(lit(u"SELECT MAX(IdMenu) FROM Tal_Menu"))},
                                       {lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"چلو كباب")}, {lit(u"TedadTolid"), 50}});
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    typeContract(form);
    form.pressToolbar(lit(u"Update"));
    form.cmdViewMenu->click();
    ASSERT_EQ(form.GridMenu->rowCount(), 1);
    form.chooseMenuLine(0);
    ASSERT_FALSE(form.txtTedad->text().isEmpty());
    ASSERT_FALSE(form.txtDarsad->text().isEmpty());
    session.access.setLevel(kContractFeature, 5);
    form.cmdEdit->click();
    messages.clear();
    form.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), texts::kCountAndPercent);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT DarasadKala FROM Tal_QarardadSubMenu")).toDouble(), 50);
    EXPECT_EQ(form.GridMenu->item(0, 2)->text(), lit(u"60"));
}

TEST_F(ContractFormTest, ANewContractStartsWithEmptyMenuLineBoxes)
{
    mainDb().insert(lit(u"Tal_MenuSub"), {{lit(u"R_Num_Tolid"), mainDb().scalar(lit(u"SELECT MAX(IdMenu) FROM Tal_Menu"))},
                                       {lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"چلو كباب")}, {lit(u"TedadTolid"), 50}});
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    typeContract(form);
    form.pressToolbar(lit(u"Update"));
    form.cmdViewMenu->click();
    ASSERT_EQ(form.GridMenu->rowCount(), 1);
    form.chooseMenuLine(0);
    ASSERT_FALSE(form.txtName->text().isEmpty());
    form.pressToolbar(lit(u"New"));
    for (QLineEdit *box : {form.txtName, form.txtTedad, form.txtDarsad, form.txtCode, form.txtId})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString() << ": " << box->text().toStdString();
}

TEST_F(ContractFormTest, PrintingNeedsAFormatAndHandsTheBoxesAsShown)
{
    DrivingPresenter presenter;
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    typeContract(form);
    form.pressToolbar(lit(u"Update"));
    form.cmdPrintQarar->click();
    EXPECT_EQ(messages.lastText(), texts::kFormatMissing);
    EXPECT_TRUE(presenter.opened().isEmpty());
    EXPECT_EQ(FrmTalaQarardad::printFormats().size(), 11);
    // Format 4 opens its attached sheet and, on top, the contract, neither waiting.
    choose(form.cmbFormat, lit(u"قرارداد مراسم سفارشي 4"));
    ASSERT_TRUE(form.cmdPrintQarar->isEnabled());
    form.cmdPrintQarar->click();
    ASSERT_EQ(presenter.forms(), (QStringList{lit(u"RepTalarQarar8_1"), lit(u"RepTalarQarar8")}));
    EXPECT_EQ(presenter.opened()[0].show, app::shell::Show::Modeless);
    EXPECT_EQ(presenter.opened()[1].show, app::shell::Show::Modeless);
    EXPECT_TRUE(form.cmdMenu->isEnabled());

    // Every format of the list has its layouts.
    for (const auto &format : FrmTalaQarardad::printFormats()) {
        choose(form.cmbFormat, format.first);
        EXPECT_TRUE(form.cmdPrintQarar->isEnabled()) << format.first.toStdString();
    }
    presenter.clear();
    choose(form.cmbFormat, lit(u"قرارداد مراسم - استاندارد"));
    ASSERT_TRUE(form.cmdPrintQarar->isEnabled());
    form.chkPishF->setChecked(false);
    form.cmdPrintQarar->click();
    ASSERT_EQ(presenter.forms(), QStringList{lit(u"RepTalarQarar1")});
    const QVariantMap printed = presenter.opened().last().mode;
    EXPECT_EQ(printed.value(lit(u"TarafQar")).toString(), lit(u"علي رضايي"));
    EXPECT_EQ(printed.value(lit(u"MablaqSrevice")).toString(), lit(u"18,000,000"));
    EXPECT_EQ(printed.value(lit(u"NameTalar")).toString(), lit(u"تالار يك"));
    EXPECT_EQ(printed.value(lit(u"CurrentHallContractId")).toLongLong(), form.openContractId());
    EXPECT_FALSE(printed.value(lit(u"HallPrintIsPreContract")).toBool());
}

} // namespace

namespace {

// A's screen is opened first; B, on another workstation, raises the guests
// from 120 to 200 and saves. A's save of a remark is refused in Persian and
// A's screen then shows what B stored; A's delete from the older screen too.
TEST_F(ContractFormTest, AnOlderScreensSaveIsRefusedAndTheScreenShowsWhatIsStored)
{
    FrmTalaQarardad first(session, FrmTalaQarardad::OpenEmpty);
    typeContract(first);
    first.pressToolbar(lit(u"Update"));
    const qint64 id = first.openContractId();
    FrmTalaQarardad a(session, FrmTalaQarardad::OpenContract, id);

    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmTalaQarardad b(other, FrmTalaQarardad::OpenContract, id);
    b.pressToolbar(lit(u"Edit"));
    leave(b.Tedad, lit(u"200"));
    b.pressToolbar(lit(u"Update"));
    const ContractRecord atB = *ContractService(session).load(id);
    ASSERT_EQ(atB.guests, 200);
    ASSERT_EQ(atB.menuAmount, 30000000);

    a.pressToolbar(lit(u"Edit"));
    a.DescQar->setPlainText(lit(u"ميز عقد كنار پنجره"));
    a.pressToolbar(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(a.toolbarState(), FrmTalaQarardad::ToolbarState::Showing);
    EXPECT_FALSE(a.Tedad->isEnabled());
    EXPECT_EQ(a.Tedad->text(), lit(u"200"));
    EXPECT_EQ(a.MablaqSrevice->text(), lit(u"30,000,000"));
    EXPECT_EQ(a.MablaqGhbelP->text(), formatAmount(atB.amounts.payable));
    EXPECT_TRUE(a.DescQar->toPlainText().isEmpty());
    EXPECT_EQ(ContractService(session).load(id)->guests, 200);

    // Shown as stored, A's save goes through; B's screen is the older one now.
    a.pressToolbar(lit(u"Edit"));
    a.DescQar->setPlainText(lit(u"ميز عقد كنار پنجره"));
    a.pressToolbar(lit(u"Update"));
    EXPECT_EQ(ContractService(session).load(id)->remarks, lit(u"ميز عقد كنار پنجره"));
    EXPECT_EQ(ContractService(session).load(id)->guests, 200);
    messages.answerNext(true);
    b.pressToolbar(lit(u"Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(b.DescQar->toPlainText(), lit(u"ميز عقد كنار پنجره"));
    EXPECT_EQ(b.toolbarState(), FrmTalaQarardad::ToolbarState::Showing);
}

// Workstation A's list tab shows the contract; B then raises its guests to
// 200. A opens it from that list only now: the whole contract is read at the
// pick and shown as stored, but what the list showed of it differs, so A's
// edit and A's delete are refused as changed elsewhere; shown again, A's
// next save goes through.
// Workstation B lists a contract's menu lines before another desk corrects
// the second line's portions; B picks that line only then, types a count and
// saves, or deletes it. Both are refused as changed elsewhere, the
// correction is kept, and B's list is read again.
TEST_F(ContractFormTest, AMenuLinePickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    const QVariant package = mainDb().scalar(lit(u"SELECT MAX(IdMenu) FROM Tal_Menu"));
    mainDb().insert(lit(u"Tal_MenuSub"), {{lit(u"R_Num_Tolid"), package}, {lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"چلو كباب")}, {lit(u"TedadTolid"), 50}});
    mainDb().insert(lit(u"Tal_MenuSub"), {{lit(u"R_Num_Tolid"), package}, {lit(u"CodeGhaza"), 6},
                                       {lit(u"NameGhaza"), lit(u"جوجه كباب زعفراني با برنج ايراني و گوجه كبابي")}, {lit(u"TedadTolid"), 50}});
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const auto retype = [](QLineEdit *box, const QString &text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    };
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "deleted" : "edited and saved");
        FrmTalaQarardad first(session, FrmTalaQarardad::OpenEmpty);
        typeContract(first);
        first.pressToolbar(lit(u"Update"));
        const qint64 id = first.openContractId();
        first.cmdViewMenu->click(); // the package's dishes copied once
        ASSERT_EQ(first.GridMenu->rowCount(), 2);
        const qint64 line = first.GridMenu->item(1, 0)->text().toLongLong();
        const auto count = [&] { return mainDb().scalar(lit(u"SELECT TedadVahed FROM Tal_QarardadSubMenu WHERE IdMenuSub = ?"), {line}).toDouble(); };
        const double before = count();
        FrmTalaQarardad b(other, FrmTalaQarardad::OpenContract, id);
        b.cmdViewMenu->click();
        ASSERT_EQ(b.GridMenu->rowCount(), 2);
        {
            FrmTalaQarardad a(session, FrmTalaQarardad::OpenContract, id);
            a.cmdViewMenu->click();
            fixture::clickRow(a.GridMenu, 1, 1);
            a.cmdEdit->click();
            a.txtDarsad->clear();
            retype(a.txtTedad, lit(u"95"));
            a.cmdSabt->click();
            ASSERT_EQ(count(), 95) << messages.lastText().toStdString();
        }
        fixture::clickRow(b.GridMenu, 1, 1);
        EXPECT_EQ(b.txtTedad->text(), QString::number(before)); // as its list showed it
        messages.clear();
        if (remove) {
            messages.answerNext(true);
            b.CmdDel->click();
        } else {
            b.cmdEdit->click();
            b.txtDarsad->clear();
            retype(b.txtTedad, lit(u"40"));
            b.cmdSabt->click();
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Tal_QarardadSubMenu WHERE R_IdGhardad = ?"), {id}).toInt(), 2);
        EXPECT_EQ(count(), 95);
        // B's list was read again: the line as stored is what it lists.
        EXPECT_EQ(b.GridMenu->item(1, 2)->text(), lit(u"95"));
    }
}

// B shows a contract's menu; A deletes the contract (its lines go with it);
// B's new menu line is refused as the contract gone and nothing is stored.
// The same after A changed the guest count: refused as changed elsewhere.
TEST_F(ContractFormTest, AMenuLineOfAContractAnotherDeskDeletedOrChangedIsNotStored)
{
    const QVariant package = mainDb().scalar(lit(u"SELECT MAX(IdMenu) FROM Tal_Menu"));
    mainDb().insert(lit(u"Tal_MenuSub"), {{lit(u"R_Num_Tolid"), package}, {lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"چلو كباب")}, {lit(u"TedadTolid"), 50}});
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    for (const bool deleted : {true, false}) {
        SCOPED_TRACE(deleted ? "contract deleted" : "contract changed");
        FrmTalaQarardad first(session, FrmTalaQarardad::OpenEmpty);
        typeContract(first);
        first.pressToolbar(lit(u"Update"));
        const qint64 id = first.openContractId();
        FrmTalaQarardad b(other, FrmTalaQarardad::OpenContract, id);
        b.cmdViewMenu->click(); // the package's dish copied
        ASSERT_EQ(b.GridMenu->rowCount(), 1);
        const ContractService atA(session);
        if (deleted) {
            atA.remove(id, atA.load(id)->loaded);
        } else {
            Stamped<ContractRecord> c = *atA.load(id);
            c.guests = 250;
            ASSERT_TRUE(atA.update(c, c.loaded));
        }
        const int linesBefore = mainDb().scalar(lit(u"SELECT COUNT(*) FROM Tal_QarardadSubMenu")).toInt();
        b.cmdNew->click();
        b.txtCode->setText(lit(u"6"));
        b.txtName->setText(lit(u"جوجه كباب زعفراني با برنج ايراني و گوجه كبابي"));
        b.txtTedad->setFocus();
        QTest::keyClicks(b.txtTedad, lit(u"40"));
        messages.clear();
        b.cmdSabt->click();
        EXPECT_EQ(messages.lastText(), deleted ? texts::kContractGone : db::texts::kChangedElsewhere);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Tal_QarardadSubMenu")).toInt(), linesBefore);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Tal_QarardadSubMenu WHERE CodeKala = 6")).toInt(), 0);
    }
}

// A menu line typed for one contract (جوجه كباب, 10) is never stored on
// another: opening another contract from the list, starting a new one, or a
// refusal's refill asks, or drops the line whole (its boxes, its mode and
// its buttons), and the other contract's ثبت stores nothing.
TEST_F(ContractFormTest, AMenuLineTypedForOneContractIsNeverStoredOnAnother)
{
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 6}, {lit(u"NameGhaza"), lit(u"جوجه كباب")}, {lit(u"NamayeshMenu"), 0}});
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.show();
    QVector<qint64> ids;
    for (const QString &date : {lit(u"1403/03/15"), lit(u"1403/04/20")}) {
        typeContract(form);
        form.DateQar->setText(date);
        form.pressToolbar(lit(u"Update"));
        ids << form.openContractId();
    }
    const auto linesOf = [&](qint64 id) {
        return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Tal_QarardadSubMenu WHERE R_IdGhardad = ?"), {id}).toInt();
    };
    const auto rowOf = [&](qint64 id) {
        form.SSTab1->setCurrentIndex(1);
        for (int r = 0; r < form.GridView->rowCount(); ++r)
            if (form.GridView->item(r, 0)->text().toLongLong() == id)
                return r;
        return -1;
    };
    const auto openFromList = [&](qint64 id) {
        const int row = rowOf(id);
        ASSERT_GE(row, 0);
        emit form.GridView->cellDoubleClicked(row, 1);
    };
    const auto typeLine = [&] {
        form.cmdNew->click();
        ASSERT_TRUE(form.FraMenu->isVisibleTo(&form));
        for (int r = 0; r < form.GridSelectMenu->rowCount(); ++r)
            if (form.GridSelectMenu->item(r, 1)->text() == lit(u"جوجه كباب"))
                form.GridSelectMenu->setCurrentCell(r, 1);
        form.cmdSelect->click();
        ASSERT_EQ(form.txtName->text(), lit(u"جوجه كباب"));
        form.txtDarsad->clear(); // the percent worked out from the contract's guests
        form.txtTedad->setFocus();
        QTest::keyClicks(form.txtTedad, lit(u"10"));
    };
    const auto dropped = [&] {
        for (QLineEdit *box : {form.txtName, form.txtTedad, form.txtDarsad, form.txtCode, form.txtId})
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
        EXPECT_FALSE(form.cmdSabt->isEnabled());
        EXPECT_FALSE(form.txtTedad->isEnabled());
        EXPECT_FALSE(form.FraMenu->isVisibleTo(&form));
    };

    // On the second contract: the line typed, the first opened from the list.
    ASSERT_EQ(form.openContractId(), ids[1]);
    typeLine();
    messages.clear();
    messages.answerNext(false);
    openFromList(ids[0]);
    EXPECT_EQ(messages.questions(), 1);
    // Cancel keeps the line, and the contract it was typed for.
    EXPECT_EQ(form.openContractId(), ids[1]);
    EXPECT_EQ(form.txtTedad->text(), lit(u"10"));
    EXPECT_TRUE(form.cmdSabt->isEnabled());
    messages.answerNext(true);
    openFromList(ids[0]);
    ASSERT_EQ(form.openContractId(), ids[0]);
    dropped();
    form.cmdSabt->click();
    EXPECT_EQ(linesOf(ids[0]), 0);
    EXPECT_EQ(linesOf(ids[1]), 0);

    // A new contract asks as well; a line begun with nothing typed goes without a question.
    typeLine();
    messages.clear();
    messages.answerNext(true);
    form.pressToolbar(lit(u"New"));
    EXPECT_EQ(messages.questions(), 1);
    dropped();
    form.cmdSabt->click();
    messages.answerNext(true);
    form.pressToolbar(lit(u"Undo"));
    openFromList(ids[0]);
    form.cmdNew->click(); // no dish chosen, nothing typed
    messages.clear();
    openFromList(ids[1]);
    EXPECT_EQ(messages.questions(), 0);
    EXPECT_EQ(form.openContractId(), ids[1]);
    dropped();

    // A line refused because its contract was deleted elsewhere: the next
    // contract opened does not take it.
    typeLine();
    ContractService(session).remove(ids[1], ContractService(session).load(ids[1])->loaded);
    messages.clear();
    form.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), texts::kContractGone);
    messages.answerNext(true);
    openFromList(ids[0]);
    ASSERT_EQ(form.openContractId(), ids[0]);
    dropped();
    form.cmdSabt->click();
    EXPECT_EQ(linesOf(ids[0]), 0);

    // A refusal's refill drops the line typed for what was shown before.
    typeLine();
    {
        ContractService other(session);
        Stamped<ContractRecord> c = *other.load(ids[0]);
        c.guests = 300;
        ASSERT_TRUE(other.update(c, c.loaded));
    }
    form.pressToolbar(lit(u"Edit"));
    messages.clear();
    form.pressToolbar(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    dropped();
    form.cmdSabt->click();
    EXPECT_EQ(linesOf(ids[0]), 0);
}

// B's contract form opens the contract's services (or its receipts). B's
// first line reprices the contract; A then raises the guest count, so B's
// next line is refused as changed elsewhere and stores nothing, the window
// takes the contract as stored and B's line goes through on the next try.
// Closed, the window hands B's form the contract as its last line left it:
// B's own save goes through, unless A changed the contract again after
// that line, when it is refused and A's change is kept.
TEST_F(ContractFormTest, TheServicesAndReceiptsWindowsGoOnFromTheirOwnLinesNotFromAnotherDesksChange)
{
    HallService music{0, 5, lit(u"گروه موسيقي سنتي و خواننده براي مراسم عقد"), 25000000, false, false, true};
    ServiceCatalogue(session).insert(music);
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const ContractService atA(other);
    const auto changeAtA = [&](qint64 id, const std::function<void(ContractRecord &)> &change) {
        Stamped<ContractRecord> c = *atA.load(id);
        change(c);
        ASSERT_TRUE(atA.update(c, c.loaded));
    };
    int day = 10;
    for (const bool services : {true, false})
        for (const bool changedAfter : {false, true}) {
            SCOPED_TRACE(std::string(services ? "services" : "receipts") + (changedAfter ? ", A changed it after B's last line" : ""));
            DrivingPresenter presenter;
            FrmTalaQarardad b(session, FrmTalaQarardad::OpenEmpty);
            typeContract(b);
            b.DateQar->setText(lit(u"1403/03/") + QString::number(++day)); // a slot of its own
            b.pressToolbar(lit(u"Update"));
            const qint64 id = b.openContractId();
            ASSERT_GT(id, 0) << messages.lastText().toStdString();
            const QString table = services ? lit(u"Tal_QararKh") : lit(u"Tal_CurQTalar");
            const auto lines = [&] { return mainDb().scalar(lit(u"SELECT COUNT(*) FROM ") + table + lit(u" WHERE ") +
                                                                (services ? lit(u"R_Qar") : lit(u"R_ID_QTalar")) + lit(u" = ?"),
                                                            {id})
                                         .toInt(); };
            presenter.whileOpen = [&](const QString &, QWidget *screen) {
                const auto addLine = [&] {
                    messages.clear();
                    if (auto *w = qobject_cast<FrmTalaRadirada *>(screen)) {
                        w->cmdNew->click();
                        fixture::clickRow(w->GridKhS, 0, 2);
                        w->TedadKhQar->setFocus();
                        QTest::keyClicks(w->TedadKhQar, lit(u"2"));
                        emit w->TedadKhQar->editingFinished();
                        w->cmdSave->click();
                    } else if (auto *r = qobject_cast<FrmTalarCur *>(screen)) {
                        r->cmdNew->click();
                        QTest::keyClicks(r->CurTalar, lit(u"999999999"));
                        r->cmdSabt->click();
                    } else {
                        ADD_FAILURE() << "no window of the contract's lines";
                    }
                };
                addLine();
                ASSERT_EQ(lines(), 1) << messages.lastText().toStdString();
                changeAtA(id, [](ContractRecord &c) { c.guests = 250; });
                addLine();
                EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
                EXPECT_EQ(lines(), 1);
                addLine(); // the contract as stored now
                EXPECT_EQ(lines(), 2) << messages.lastText().toStdString();
                if (changedAfter)
                    changeAtA(id, [](ContractRecord &c) { c.remarks = lit(u"سالن بالا، ميز عقد كنار پنجره"); });
            };
            (services ? b.cmdRadirada : b.cmdMabalegh)->click();
            presenter.whileOpen = {};
            ASSERT_EQ(lines(), 2);
            const ContractRecord stored = *ContractService(session).load(id);
            // What B's form shows: the amounts the window's lines left.
            EXPECT_EQ(b.Tedad->text(), lit(u"250"));
            EXPECT_EQ((services ? b.MablaqSayer : b.MablaghDaryafti)->text(),
                      formatAmount(services ? stored.amounts.servicesTotal : stored.received));
            b.pressToolbar(lit(u"Edit"));
            b.DescQar->setPlainText(lit(u"پذيرايي با شربت"));
            messages.clear();
            b.pressToolbar(lit(u"Update"));
            const ContractRecord after = *ContractService(session).load(id);
            if (changedAfter) {
                EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
                EXPECT_EQ(after.remarks, lit(u"سالن بالا، ميز عقد كنار پنجره"));
            } else {
                EXPECT_NE(messages.lastText(), db::texts::kChangedElsewhere);
                EXPECT_EQ(after.remarks, lit(u"پذيرايي با شربت"));
            }
        }
}

// B's posting tab lists a contract and B chooses it; A then takes a receipt
// on it, or names another party. B's posting is refused as changed
// elsewhere and writes no voucher; B's list is filled again, the contract
// chosen as stored, and posted from there its voucher is of what is stored.
TEST_F(ContractFormTest, APostingFromAListFilledBeforeAnotherDesksChangeIsRefused)
{
    accountingSetup();
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const struct {
        const char *what;
        std::function<void(qint64)> changeAtA;
        QString party; // as stored after it
    } cases[] = {
        {"a receipt taken",
         [&](qint64 id) {
             Receipt r;
             r.contractId = id;
             r.partyCode = 12;
             r.partyName = lit(u"علي رضايي");
             r.date = lit(u"1403/02/20");
             r.amount = 999999999;
             ContractReceipts(other).insert(r, ContractService(other).load(id)->loaded);
         },
         lit(u"علي رضايي")},
        {"another party named",
         [&](qint64 id) {
             Stamped<ContractRecord> c = *ContractService(other).load(id);
             c.party = lit(u"شركت پخش Golden Saffron");
             ASSERT_TRUE(ContractService(other).update(c, c.loaded));
         },
         lit(u"شركت پخش Golden Saffron")},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        mainDb().exec(lit(u"DELETE FROM Tal_Qarardad"));
        mainDb().exec(lit(u"DELETE FROM Tal_CurQTalar"));
        mainDb().exec(lit(u"DELETE FROM AccSubMaster"));
        mainDb().exec(lit(u"DELETE FROM AccMaster"));
        FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
        typeContract(form);
        form.pressToolbar(lit(u"Update"));
        const qint64 id = form.openContractId();
        ASSERT_GT(id, 0);

        frmTalaAcc b(session, 1);
        ASSERT_EQ(b.GridAccSanad->rowCount(), 1);
        const auto choose = [&] {
            b.chooseContract(0);
            b.cmdAccRefresh->click();
            b.txtDateSanadAcc->setText(lit(u"1403/03/15"));
        };
        choose();
        k.changeAtA(id);
        messages.clear();
        b.cmdSodorSanad->click();
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(count(lit(u"AccMaster")), 0);
        EXPECT_FALSE(ContractService(session).load(id)->posted);
        // The list as stored, the contract chosen again.
        ASSERT_EQ(b.GridAccSanad->rowCount(), 1);
        EXPECT_EQ(b.GridAccSanad->item(0, 3)->text(), k.party);
        EXPECT_EQ(b.lblNameTaraf->text(), k.party);
        EXPECT_FALSE(b.cmdSodorSanad->isEnabled());

        choose();
        b.cmbParty->setCurrentIndex(b.cmbParty->findText(lit(u"علي رضايي"))); // the entry the accountant names
        b.cmdSodorSanad->click();
        EXPECT_EQ(messages.lastText(), texts::kPostedStart + lit(u"1") + texts::kPostedEnd);
        const ContractRecord posted = *ContractService(session).load(id);
        EXPECT_TRUE(posted.posted);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT SUM(Bestankar) FROM AccSubMaster WHERE YearWork = 1403")).toDouble(),
                  posted.amounts.payable + std::max(0.0, posted.received - posted.amounts.payable + posted.deposit));
    }
}

TEST_F(ContractFormTest, AContractOpenedFromAListFilledBeforeAnotherDesksChangeIsRefused)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "delete" : "edit and save");
        FrmTalaQarardad first(session, FrmTalaQarardad::OpenEmpty);
        typeContract(first);
        first.pressToolbar(lit(u"Update"));
        const qint64 id = first.openContractId();
        FrmTalaQarardad a(session, FrmTalaQarardad::OpenEmpty);
        a.SSTab1->setCurrentIndex(1);
        int row = -1;
        for (int r = 0; r < a.GridView->rowCount(); ++r)
            if (a.GridView->item(r, 0)->text().toLongLong() == id)
                row = r;
        ASSERT_GE(row, 0);
        {
            FrmTalaQarardad b(other, FrmTalaQarardad::OpenContract, id);
            b.pressToolbar(lit(u"Edit"));
            leave(b.Tedad, lit(u"200"));
            b.pressToolbar(lit(u"Update"));
            ASSERT_EQ(ContractService(session).load(id)->guests, 200);
        }
        a.openListed(row);
        ASSERT_EQ(a.openContractId(), id);
        messages.clear();
        if (remove) {
            messages.answerNext(true);
            a.pressToolbar(lit(u"Del"));
        } else {
            a.pressToolbar(lit(u"Edit"));
            a.DescQar->setPlainText(lit(u"ميز عقد كنار پنجره"));
            a.pressToolbar(lit(u"Update"));
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        ASSERT_TRUE(ContractService(session).load(id));
        EXPECT_EQ(ContractService(session).load(id)->guests, 200);
        EXPECT_TRUE(ContractService(session).load(id)->remarks.isEmpty());
        if (!remove) {
            a.pressToolbar(lit(u"Edit"));
            a.DescQar->setPlainText(lit(u"ميز عقد كنار پنجره"));
            a.pressToolbar(lit(u"Update"));
            EXPECT_EQ(ContractService(session).load(id)->remarks, lit(u"ميز عقد كنار پنجره"));
            EXPECT_EQ(ContractService(session).load(id)->guests, 200);
        }
    }
}

// A package chosen after the guest count is priced for them at once, and a
// package changed on a stored contract brings its own cost.
TEST_F(ContractFormTest, APackageChosenAfterTheGuestCountIsPricedForThem)
{
    mainDb().insert(lit(u"Tal_Menu"), {{lit(u"NameMenu"), lit(u"منوي نقره اي")}, {lit(u"MablaghHarNafar"), 100000}, {lit(u"MablaghVorodi"), 50000}});
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    form.pressToolbar(lit(u"New"));
    form.cmdDateEmza->click();
    form.DateQar->setText(lit(u"1403/03/15"));
    choose(form.NameTalar, lit(u"تالار يك"));
    form.cmdName->click();
    leave(form.Tedad, lit(u"100"));
    EXPECT_EQ(parseAmount(form.MablaqSrevice->text()), 0);
    // Chosen from the keyboard, as from the list.
    form.SelectMenu->setFocus();
    while (form.SelectMenu->currentText() != lit(u"منوي طلايي") && form.SelectMenu->currentIndex() + 1 < form.SelectMenu->count())
        QTest::keyClick(form.SelectMenu, Qt::Key_Down);
    ASSERT_EQ(form.SelectMenu->currentText(), lit(u"منوي طلايي"));
    EXPECT_EQ(form.MablaqSrevice->text(), lit(u"15,000,000"));
    EXPECT_EQ(form.MablaqGhbelP->text(), lit(u"16,568,000")); // 15,200,000 and 9 %
    form.pressToolbar(lit(u"Update"));
    const qint64 id = form.openContractId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(ContractService(session).load(id)->amounts.payable, 16568000);

    form.pressToolbar(lit(u"Edit"));
    form.SelectMenu->setFocus();
    while (form.SelectMenu->currentText() != lit(u"منوي نقره اي") && form.SelectMenu->currentIndex() > 0)
        QTest::keyClick(form.SelectMenu, Qt::Key_Up);
    while (form.SelectMenu->currentText() != lit(u"منوي نقره اي") && form.SelectMenu->currentIndex() + 1 < form.SelectMenu->count())
        QTest::keyClick(form.SelectMenu, Qt::Key_Down);
    ASSERT_EQ(form.SelectMenu->currentText(), lit(u"منوي نقره اي"));
    EXPECT_EQ(form.MablaqSrevice->text(), lit(u"10,000,000"));
    EXPECT_EQ(form.MablaqInter->text(), lit(u"50,000"));
    form.pressToolbar(lit(u"Update"));
    const ContractRecord stored = *ContractService(session).load(id);
    EXPECT_EQ(stored.menu, lit(u"منوي نقره اي"));
    EXPECT_EQ(stored.menuAmount, 10000000);
    EXPECT_EQ(stored.amounts.payable, 10954500); // 10,050,000 and 9 %
}

// Workstation A types a new contract: 120 guests of the package at 150,000
// a head and 200,000 entrance. Workstation B, on a connection of its own,
// reprices the package at 180,000 a head. A's save is refused naming the
// package, nothing is stored, and the boxes show the package as stored now;
// the next save stores that.
TEST_F(ContractFormTest, AContractPricedFromAPackageRepricedElsewhereIsNotStoredAtTheOldPrice)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    typeContract(form);
    ASSERT_EQ(form.MablaqSrevice->text(), lit(u"18,000,000"));
    ASSERT_EQ(form.MablaqInter->text(), lit(u"200,000"));

    db::inTransaction(other.main(), fixture::testGrant(),
                      [&] { other.main().exec(lit(u"UPDATE Tal_Menu SET MablaghHarNafar = 180000 WHERE NameMenu = ?"), {lit(u"منوي طلايي")}); });
    messages.clear();
    form.pressToolbar(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), db::appliedChangedText(texts::packagePricesNamed(lit(u"منوي طلايي"))));
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(form.MablaqSrevice->text(), lit(u"21,600,000"));

    messages.clear();
    form.pressToolbar(lit(u"Update"));
    ASSERT_EQ(stored(), 1) << messages.lastText().toStdString();
    EXPECT_EQ(ContractService(session).load(form.openContractId())->menuAmount, 21600000);

    // A menu amount typed over the package's is the user's: no package read travels with it.
    form.pressToolbar(lit(u"Edit"));
    leave(form.MablaqSrevice, lit(u"25,000,000"));
    db::inTransaction(other.main(), fixture::testGrant(),
                      [&] { other.main().exec(lit(u"UPDATE Tal_Menu SET MablaghHarNafar = 190000 WHERE NameMenu = ?"), {lit(u"منوي طلايي")}); });
    form.pressToolbar(lit(u"Update"));
    EXPECT_EQ(ContractService(session).load(form.openContractId())->menuAmount, 25000000) << messages.lastText().toStdString();
}

} // namespace

namespace {

// The contract's boxes that fell back to a generic name are named by their
// captions; the menu line's percent box refuses a fourth figure saying its length.
TEST_F(ContractFormTest, BoxesAreNamedByTheirCaptionsAndTheirLengthIsSaid)
{
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    const std::pair<QLineEdit *, QString> boxes[] = {{form.DarsadService, texts::kServicePercentBox},
                                                     {form.DarsadPishbini, texts::kForecastPercentBox},
                                                     {form.MablaqSayer, lit(u"هزينه خدمات")}};
    for (const auto &[box, caption] : boxes) {
        SCOPED_TRACE(caption.toStdString());
        box->setEnabled(true);
        box->clear();
        QTest::keyClicks(box, lit(u"12a"));
        EXPECT_EQ(ui::lastRefusedKey(box), ui::texts::refusedKey(caption, lit(u"a")));
        box->setText(lit(u"-5"));
        EXPECT_EQ(ui::boxRefusal(box), reader::texts::negative(caption));
    }
    form.txtDarsad->setEnabled(true);
    form.txtDarsad->clear();
    QTest::keyClicks(form.txtDarsad, lit(u"1234"));
    EXPECT_EQ(form.txtDarsad->text(), lit(u"123"));
    EXPECT_EQ(ui::lastRefusedKey(form.txtDarsad), reader::texts::tooLong(texts::kMenuLinePercent, 3));
}

} // namespace

namespace {

// A contract is paid over only by what is received on it, as the receipts
// window takes more than is due: its remaining then stands below zero, shown
// so in its box with no refusal sign, and printed so. A deposit typed beyond
// what is left to pay is refused; nothing is stored.
TEST_F(ContractFormTest, AContractIsPaidOverOnlyByItsReceiptsAndShowsIt)
{
    DrivingPresenter presenter;
    FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
    typeContract(form);
    ASSERT_EQ(form.MablaqGhbelP->text(), lit(u"19,838,000"));
    leave(form.MablaqPish, lit(u"25000000"));
    form.pressToolbar(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), texts::kDepositAboveRemaining);
    EXPECT_EQ(stored(), 0);
    leave(form.MablaqPish, lit(u"1000000"));
    form.pressToolbar(lit(u"Update"));
    ASSERT_EQ(stored(), 1) << messages.lastText().toStdString();

    presenter.whileOpen = [](const QString &name, QWidget *screen) {
        if (auto *receipts = qobject_cast<FrmTalarCur *>(screen); receipts && name == lit(u"FrmTalarCur")) {
            receipts->cmdNew->click();
            receipts->CurTalar->setText(lit(u"20000000")); // more than is due
            receipts->cmdSabt->click();
        }
    };
    form.cmdMabalegh->click();
    EXPECT_EQ(form.MablaghDaryafti->text(), lit(u"20,000,000"));
    EXPECT_EQ(form.MablaqMandeh->text(), lit(u"-1,162,000"));
    EXPECT_EQ(ui::boxRefusal(form.MablaqMandeh), QString());
    const qint64 id = form.openContractId();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MablaqMandeh FROM Tal_Qarardad WHERE IDQarardad = ?"), {id}).toDouble(), -1162000);
    FrmTalaQarardad again(session, FrmTalaQarardad::OpenContract, id);
    EXPECT_EQ(again.MablaqMandeh->text(), lit(u"-1,162,000"));
    EXPECT_EQ(ui::boxRefusal(again.MablaqMandeh), QString());

    // Raising the deposit now would pay it over by more: refused, as stored.
    form.pressToolbar(lit(u"Edit"));
    leave(form.MablaqPish, lit(u"2000000"));
    form.pressToolbar(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), texts::kDepositAboveRemaining);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MablaqPish FROM Tal_Qarardad WHERE IDQarardad = ?"), {id}).toDouble(), 1000000);
    // Fewer guests with the deposit as it was: the contract is paid over by
    // what came in, and stored so.
    leave(form.MablaqPish, lit(u"1000000"));
    leave(form.Tedad, lit(u"100"));
    form.pressToolbar(lit(u"Update"));
    EXPECT_LT(mainDb().scalar(lit(u"SELECT MablaqMandeh FROM Tal_Qarardad WHERE IDQarardad = ?"), {id}).toDouble(), -1162000)
        << messages.lastText().toStdString();

    // Printed as the form shows it.
    presenter.clear();
    choose(form.cmbFormat, lit(u"قرارداد مراسم - استاندارد"));
    form.cmdPrintQarar->click();
    ASSERT_FALSE(presenter.opened().isEmpty());
    EXPECT_EQ(presenter.opened().last().mode.value(lit(u"MablaqMandeh")).toString(), form.MablaqMandeh->text());
    EXPECT_TRUE(form.MablaqMandeh->text().startsWith(u'-'));
}

} // namespace

namespace {

// A stored contract shown afresh and edited keeps what it was stored with
// when the user only passes through its boxes: leaving the guest count, the
// package, the slot and every other box by Tab or by a click, their text as
// shown, prices nothing again and fills no time, though the package costs
// more now and the slot's hours were changed; the slots panel opened and
// closed keeps the contract's slot.
TEST_F(ContractFormTest, PassingThroughTheBoxesOfAShownContractChangesNothingStored)
{
    mainDb().insert(lit(u"Tal_ZamanMarasem"), {{lit(u"NameZaman"), lit(u"شام")}, {lit(u"TimeStart"), lit(u"19:30")}, {lit(u"TimeEnd"), lit(u"21:30")}});
    qint64 id = 0;
    {
        FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
        typeContract(form);
        choose(form.NameMarasem, lit(u"شام"));
        form.TimeAz->setText(lit(u"20:00"));
        form.TimeTa->setText(lit(u"23:00"));
        // Its service charge outside the tax base, the discount before the tax.
        leave(form.DarsadService, lit(u"10"));
        leave(form.MablaqTakhfif, lit(u"1000000"));
        form.chkMaliyat3Calc->setChecked(true);
        mainDb().exec(lit(u"UPDATE Res_tblSetSoft SET chk23 = 1, chk26 = 0"));
        form.pressToolbar(lit(u"Update"));
        ASSERT_EQ(stored(), 1) << messages.lastText().toStdString();
        id = form.openContractId();
    }
    ASSERT_GT(mainDb().scalar(lit(u"SELECT Maliyat3 FROM Tal_Qarardad WHERE IDQarardad = ?"), {id}).toDouble(), 0);
    // Since then the package, the slot, the user's tax percent and both
    // switches say otherwise.
    mainDb().exec(lit(u"UPDATE Tal_Menu SET MablaghHarNafar = 160000, MablaghVorodi = 300000"));
    mainDb().exec(lit(u"UPDATE Tal_ZamanMarasem SET TimeStart = '18:00', TimeEnd = '22:00'"));
    mainDb().exec(lit(u"UPDATE Res_tblSetSoft SET chk23 = 0, chk26 = 1"));
    orderSettings(5, true);
    const auto storedRow = [&] { return mainDb().row(lit(u"SELECT * FROM Tal_Qarardad WHERE IDQarardad = ?"), {id}); };
    for (const bool byClick : {false, true}) {
        SCOPED_TRACE(byClick ? "left by a click" : "left by Tab");
        const auto before = storedRow();
        FrmTalaQarardad form(session, FrmTalaQarardad::OpenContract, id);
        form.show();
        QApplication::setActiveWindow(&form);
        form.pressToolbar(lit(u"Edit"));
        form.cmdTimeMarasem->click();
        form.cmdCloseT->click();
        QWidget *elsewhere = form.DescQar;
        QStringList passed;
        for (QWidget *box : form.findChildren<QWidget *>()) {
            if (!(qobject_cast<QLineEdit *>(box) || qobject_cast<QComboBox *>(box)) || qobject_cast<QComboBox *>(box->parentWidget())
                || !box->isVisibleTo(&form) || !box->isEnabled() || box == elsewhere || form.SSTab1->widget(1)->isAncestorOf(box))
                continue;
            fixture::clickWhereShown(box);
            if (!box->hasFocus())
                continue;
            passed << box->objectName();
            if (byClick)
                fixture::clickWhereShown(elsewhere);
            else
                QTest::keyClick(box, Qt::Key_Tab);
            QApplication::processEvents();
        }
        EXPECT_TRUE(passed.contains(lit(u"Tedad")) && passed.contains(lit(u"NameMarasem")))
            << passed.join(u' ').toStdString();
        messages.clear();
        form.pressToolbar(lit(u"Update"));
        ASSERT_EQ(form.toolbarState(), FrmTalaQarardad::ToolbarState::Showing) << messages.lastText().toStdString();
        const auto after = storedRow();
        for (int c = 0; c < before->count(); ++c)
            if (!before->fieldName(c).startsWith(lit(u"UserEdit")) && before->fieldName(c) != lit(u"EditDateTime"))
                EXPECT_EQ(after->value(c).toString(), before->value(c).toString()) << before->fieldName(c).toStdString();
    }
}

} // namespace

namespace {

// Every figure box of the contract form, as Edit opens it (found by the
// widget, each a box the save reads), set to nothing, to half of what it
// holds, to a part of the payable and to more than all of it, on a contract whose deposit is all of
// its payable: whatever the save
// stores keeps the deposit within the payable, or the save is refused and
// stores nothing.
TEST_F(ContractFormTest, NoFigureTypedIntoTheFormStoresAPayableUnderTheDeposit)
{
    qint64 id = 0;
    {
        FrmTalaQarardad form(session, FrmTalaQarardad::OpenEmpty);
        typeContract(form);
        form.pressToolbar(lit(u"Update"));
        ASSERT_EQ(stored(), 1) << messages.lastText().toStdString();
        id = form.openContractId();
        form.pressToolbar(lit(u"Edit"));
        leave(form.MablaqPish, form.MablaqGhbelP->text().remove(u','));
        form.pressToolbar(lit(u"Update"));
        ASSERT_EQ(form.toolbarState(), FrmTalaQarardad::ToolbarState::Showing) << messages.lastText().toStdString();
    }
    const QSqlRecord base = *mainDb().row(lit(u"SELECT * FROM Tal_Qarardad WHERE IDQarardad = ?"), {id});
    ASSERT_EQ(base.value(lit(u"MablaqPish")).toDouble(), base.value(lit(u"MablaqGhbelP")).toDouble());
    const auto restore = [&] {
        db::ColumnValues values;
        for (int c = 0; c < base.count(); ++c)
            if (base.fieldName(c) != lit(u"IDQarardad"))
                values << qMakePair(base.fieldName(c), base.value(c));
        mainDb().update(lit(u"Tal_Qarardad"), values, lit(u"IDQarardad = ?"), {id});
    };
    QStringList walked;
    int refused = 0;
    for (int index = 0;; ++index) {
        FrmTalaQarardad form(session, FrmTalaQarardad::OpenContract, id);
        form.pressToolbar(lit(u"Edit"));
        QList<QLineEdit *> boxes;
        for (QLineEdit *e : form.SSFrame6->findChildren<QLineEdit *>())
            if (ui::isReadingBox(e) && e->isEnabled() && !e->isReadOnly())
                boxes << e;
        if (index >= 4 * boxes.size())
            break;
        QLineEdit *box = boxes[index / 4];
        // Nothing, half of what it holds (fewer guests), a part of the
        // payable, more than all of it.
        bool figure = false;
        const double holds = box->text().remove(u',').toDouble(&figure);
        const QString half = figure ? QString::number(std::floor(holds / 2), 'f', 0) : lit(u"0");
        const QString values[] = {lit(u"0"), half, lit(u"1000000"), lit(u"50000000")};
        const QString value = values[index % 4];
        SCOPED_TRACE(box->objectName().toStdString() + " = " + value.toStdString());
        walked << box->objectName();
        leave(box, value);
        messages.clear();
        form.pressToolbar(lit(u"Update"));
        const auto now = mainDb().row(lit(u"SELECT MablaqPish, MablaqGhbelP FROM Tal_Qarardad WHERE IDQarardad = ?"), {id});
        EXPECT_LE(now->value(0).toDouble(), now->value(1).toDouble()) << messages.lastText().toStdString();
        if (form.toolbarState() == FrmTalaQarardad::ToolbarState::Editing) {
            ++refused;
            EXPECT_FALSE(messages.lastText().isEmpty());
            EXPECT_EQ(now->value(1).toDouble(), base.value(lit(u"MablaqGhbelP")).toDouble());
        }
        restore();
    }
    walked.removeDuplicates();
    // The amounts, the discounts, the refund, the guests and the percents.
    for (const char *name : {"MablaqSrevice", "MablaqInter", "MablaqTakhfif", "MablaqTakhfifPer", "MablaqTakhfifCo", "MablaghMarjoee", "Tedad",
                             "DarsadService", "MablaqPish"})
        EXPECT_TRUE(walked.contains(lit(u"%1").arg(QString::fromLatin1(name)))) << name << " " << walked.join(u' ').toStdString();
    EXPECT_GT(refused, 5);
}

} // namespace
