#include "common/core/Reader.h"
#include "common/db/DbTexts.h"
#include "common/db/WholeNumbers.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/Typing.h"
#include "common/text/Literal.h"
#include "common/ui/FileDialog.h"
#include "common/ui/record/RecordTextData.h"
#include "customers/core/CustomerTexts.h"
#include "customers/register/RecordGrid.h"
#include "customers/register/frmMoshtari.h"
#include "customers/sms/FrmSms.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

class FrmMoshtariTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        session.workingDate = lit(u"1403/01/15");
    }
    void add(qint64 number, const QString &last, const QString &first = {}, bool inactive = false)
    {
        CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), QString::number(number)}, {lit(u"LastName"), last},
                                            {lit(u"FirstName"), first}, {lit(u"Raked"), inactive}});
    }
    std::unique_ptr<frmMoshtari> form(frmMoshtari::Options o = {})
    {
        if (o.today.isEmpty())
            o.today = session.workingDate;
        if (!o.session)
            o.session = &session;
        return std::make_unique<frmMoshtari>(mainDb(), o, &session.access);
    }
    static bool enabled(frmMoshtari &f, const char *key)
    {
        for (QAction *a : f.tlbInfo->actions())
            if (a->objectName() == QLatin1String(key))
                return a->isEnabled();
        return false;
    }
};

// New on an empty register proposes 2: 1 is the order screens' default customer.
TEST_F(FrmMoshtariTest, EmptyRegisterOffersOnlyNewWhichPassesOverTheDefaultCustomer)
{
    auto f = form();
    EXPECT_EQ(f->windowTitle(), txt::kRegisterCaption);
    EXPECT_TRUE(enabled(*f, "New"));
    for (const char *key : {"Edit", "Update", "Undo", "Del", "Next", "Prev"})
        EXPECT_FALSE(enabled(*f, key)) << key;
    f->triggerKey(lit(u"New"));
    EXPECT_EQ(f->txtCodeEshterak->text(), lit(u"2"));
    EXPECT_EQ(f->txtDateEsh->text(), lit(u"1403/01/15"));
    EXPECT_TRUE(enabled(*f, "Update"));
    EXPECT_FALSE(enabled(*f, "New"));
}

TEST_F(FrmMoshtariTest, SaveWarnsAboutMissingNumberOrNameAndStaysEditing)
{
    auto f = form();
    f->triggerKey(lit(u"New"));
    f->txtCodeEshterak->clear();
    f->triggerKey(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), txt::kNumberMissing);
    f->txtCodeEshterak->setText(lit(u"9"));
    f->triggerKey(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), txt::kLastNameMissing);
    EXPECT_TRUE(f->record().isEntering());
    EXPECT_TRUE(CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).activeCustomers().isEmpty());

    f->txtLastName->setText(lit(u"رضايي"));
    f->triggerKey(lit(u"Update"));
    EXPECT_FALSE(f->record().isEntering());
    EXPECT_EQ(f->GridInfo->rowCount(), 1);
    EXPECT_EQ(f->lblCount->text(), txt::kCountPrefix + lit(u"1") + txt::kCountSuffix);
    EXPECT_EQ(f->savedCode(), 9);
}

// The number is kept in a double, which keeps whole numbers exactly to
// fifteen digits: sixteen typed key by key are refused at the save naming
// the box (never stored as a neighbour), and the fifteen-digit largest, a
// caller's mobile with its country code, is stored and shown as typed.
// The register then proposes no number above it.
TEST_F(FrmMoshtariTest, TheNumberIsRefusedAboveFifteenDigitsAndTheLargestIsKeptAsTyped)
{
    auto f = form();
    f->triggerKey(lit(u"New"));
    f->txtLastName->setText(lit(u"رضايي"));
    f->txtCodeEshterak->clear();
    QTest::keyClicks(f->txtCodeEshterak, lit(u"12345678901234567"));
    f->triggerKey(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), tarvelo::reader::texts::above(txt::kItemNumber, 999'999'999'999'999));
    EXPECT_TRUE(f->record().isEntering());
    EXPECT_EQ(f->txtCodeEshterak->text(), lit(u"12345678901234567"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblMoshtari")).toInt(), 0);

    f->txtCodeEshterak->clear();
    QTest::keyClicks(f->txtCodeEshterak, lit(u"999999999999999"));
    f->triggerKey(lit(u"Update"));
    ASSERT_FALSE(f->record().isEntering()) << messages.lastText().toStdString();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT NumberEshterak FROM Res_tblMoshtari")).toLongLong(), 999'999'999'999'999);
    EXPECT_EQ(f->txtCodeEshterak->text(), lit(u"999999999999999"));

    messages.clear();
    f->triggerKey(lit(u"New"));
    EXPECT_EQ(messages.lastText(), db::texts::numbersFull(txt::kItemNumber, 999'999'999'999'999));
}

// A code read key by key into the delivery fee is refused at the save naming
// the box: no customer is stored and the box keeps the text; the largest
// charge is stored.
TEST_F(FrmMoshtariTest, ADeliveryFeeAboveTheLargestChargeIsRefusedInItsBox)
{
    auto f = form();
    f->triggerKey(lit(u"New"));
    f->txtLastName->setText(lit(u"رضايي"));
    auto *fee = f->findChild<QLineEdit *>(lit(u"txtHazinehPeyk"));
    ASSERT_TRUE(fee);
    QTest::keyClicks(fee, lit(u"6260100012345"));
    f->triggerKey(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), tarvelo::reader::texts::above(lit(u"هزينه پيك"), 999'999'999));
    EXPECT_TRUE(f->record().isEntering());
    EXPECT_EQ(fee->text(), lit(u"6260100012345"));
    EXPECT_TRUE(CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).activeCustomers().isEmpty());
    fee->clear();
    QTest::keyClicks(fee, lit(u"999999999"));
    f->triggerKey(lit(u"Update"));
    EXPECT_FALSE(f->record().isEntering()) << messages.lastText().toStdString();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtHazinehPeyk FROM Res_tblMoshtari")).toDouble(), 999'999'999.0);
}

TEST_F(FrmMoshtariTest, DuplicateNumberKeepsTheTypedValuesInEditing)
{
    add(5, lit(u"الف"));
    auto f = form();
    f->triggerKey(lit(u"New"));
    f->txtCodeEshterak->setText(lit(u"5"));
    f->txtLastName->setText(lit(u"ب"));
    f->triggerKey(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), txt::kDuplicateNumber);
    EXPECT_TRUE(f->record().isEntering());
    EXPECT_EQ(f->txtLastName->text(), lit(u"ب"));
    EXPECT_FALSE(f->savedCode());
}

TEST_F(FrmMoshtariTest, SearchWhileEditingLeavesThePendingRecordAlone)
{
    add(1, lit(u"الف"));
    add(2, lit(u"ب"));
    auto f = form();
    f->triggerKey(lit(u"New"));
    f->txtLastName->setText(lit(u"جديد"));
    f->txtSearch->setText(lit(u"ب"));
    EXPECT_EQ(f->GridInfo->rowCount(), 1);
    EXPECT_TRUE(f->record().isEntering());
    EXPECT_EQ(f->txtLastName->text(), lit(u"جديد"));
    EXPECT_EQ(f->txtCodeEshterak->text(), lit(u"3"));
    // Closing with it pending asks the Undo question; No keeps the form.
    f->show();
    messages.answerNext(false);
    f->reject();
    EXPECT_EQ(messages.lastText(), ui::recordtext::kUndoQuestion);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(FrmMoshtariTest, BrowseMovesAndEditLocksTheNumberOfACustomerWithOrders)
{
    add(1, lit(u"الف"));
    add(2, lit(u"ب"));
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), 2}});
    auto f = form();
    EXPECT_EQ(f->txtLastName->text(), lit(u"الف"));
    f->triggerKey(lit(u"Prev"));
    EXPECT_EQ(f->txtLastName->text(), lit(u"الف"));
    f->triggerKey(lit(u"Next"));
    f->triggerKey(lit(u"Next"));
    EXPECT_EQ(f->txtLastName->text(), lit(u"ب"));
    f->triggerKey(lit(u"Edit"));
    EXPECT_FALSE(f->txtCodeEshterak->isEnabled());
    EXPECT_FALSE(f->cmdEshterak->isEnabled());
    // A click on the grid while editing does not move the record.
    fixture::clickRow(f->GridInfo, 0, 1);
    EXPECT_EQ(f->txtLastName->text(), lit(u"ب"));
    messages.answerNext(true);
    f->triggerKey(lit(u"Undo"));
    EXPECT_FALSE(f->record().isEntering());
    EXPECT_EQ(f->txtLastName->text(), lit(u"الف"));
    f->triggerKey(lit(u"Edit"));
    EXPECT_TRUE(f->txtCodeEshterak->isEnabled());
}

// A search lists only the columns its grids show; the customer it shows in
// the boxes is read whole.
TEST_F(FrmMoshtariTest, SearchListsTheGridsColumnsAndShowsTheWholeCustomer)
{
    add(1, lit(u"الف"));
    add(2, lit(u"ب"), lit(u"علي"));
    mainDb().exec(lit(u"UPDATE Res_tblMoshtari SET Mobeil = ?, Job = ?, EtebarTakhsisi = ? WHERE NumberEshterak = 2"),
                  {lit(u"09121234567"), lit(u"نانوا"), 1500});
    auto f = form();
    for (const RecordGrid *grid : {f->GridInfo, f->GridSearch})
        for (const ui::GridColumn &c : grid->recordModel()->columns())
            EXPECT_TRUE(CustomerRegister::listColumns().contains(c.field)) << c.field.toStdString();
    f->txtSearch->setText(lit(u"ب"));
    ASSERT_EQ(f->GridInfo->rowCount(), 1);
    EXPECT_EQ(f->GridInfo->value(0, lit(u"Mobeil")).toString(), lit(u"09121234567"));
    EXPECT_EQ(f->txtName->text(), lit(u"علي"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->boxFor(lit(u"Job")))->text(), lit(u"نانوا"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->boxFor(lit(u"EtebarTakhsisi")))->text(), lit(u"1500"));
}

TEST_F(FrmMoshtariTest, DeleteAfterTheQuestionAndTheLastRowLeavesOnlyNew)
{
    add(1, lit(u"الف"));
    auto f = form();
    messages.answerNext(false);
    f->triggerKey(lit(u"Del"));
    EXPECT_EQ(f->GridInfo->rowCount(), 1);
    messages.answerNext(true);
    f->triggerKey(lit(u"Del"));
    EXPECT_EQ(f->GridInfo->rowCount(), 0);
    EXPECT_TRUE(enabled(*f, "New"));
    EXPECT_FALSE(enabled(*f, "Del"));
    EXPECT_TRUE(f->txtLastName->text().isEmpty());
}

// A register opened first on one workstation never writes its older row
// over another workstation's save, nor over the credit the cash-box closing
// gave him; after the refusal it shows him as stored.
TEST_F(FrmMoshtariTest, AnOlderRegisterNeverWritesOverAnotherWorkstationsSave)
{
    add(5, lit(u"رضايي"), lit(u"علي"));
    const db::Database otherDb = openAnother(db::Role::Main);
    frmMoshtari::Options o;
    o.today = session.workingDate;
    o.session = &session;
    auto first = form();
    frmMoshtari second(otherDb, o, &session.access);
    const auto stored = [&] { return *CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).byNumber(5); };

    second.triggerKey(lit(u"Edit"));
    second.txtLastName->setText(lit(u"رضايي نژاد"));
    second.triggerKey(lit(u"Update"));
    ASSERT_EQ(stored().value(lit(u"LastName")).toString(), lit(u"رضايي نژاد")) << messages.lastText().toStdString();

    first->triggerKey(lit(u"Edit"));
    first->txtName->setText(lit(u"علي اصغر"));
    first->triggerKey(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(stored().value(lit(u"LastName")).toString(), lit(u"رضايي نژاد"));
    EXPECT_EQ(stored().value(lit(u"FirstName")).toString(), lit(u"علي"));
    EXPECT_FALSE(first->record().isEntering());
    EXPECT_EQ(first->txtLastName->text(), lit(u"رضايي نژاد"));

    // The closing gives him credit meanwhile: that too is not written over.
    first->triggerKey(lit(u"Edit"));
    otherDb.exec(lit(u"UPDATE Res_tblMoshtari SET EtebarTakhsisi = ? WHERE NumberEshterak = 5"), {2500000});
    first->txtName->setText(lit(u"علي اصغر"));
    first->triggerKey(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(stored().value(lit(u"EtebarTakhsisi")).toDouble(), 2500000.0);
    first->triggerKey(lit(u"Edit"));
    first->txtName->setText(lit(u"علي اصغر"));
    first->triggerKey(lit(u"Update"));
    EXPECT_EQ(stored().value(lit(u"FirstName")).toString(), lit(u"علي اصغر"));
    EXPECT_EQ(stored().value(lit(u"EtebarTakhsisi")).toDouble(), 2500000.0);

    // The other workstation has not seen that save: its delete is refused.
    messages.answerNext(true);
    second.triggerKey(lit(u"Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_TRUE(CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).byNumber(5));
    EXPECT_EQ(second.txtName->text(), lit(u"علي اصغر"));
}

// Workstation B's register lists two customers; another desk then corrects
// the second's telephone. B picks him only now, from its list filled before
// (his whole row read at the pick): its edit and its delete are refused as
// changed elsewhere, the other desk's telephone kept.
TEST_F(FrmMoshtariTest, ACustomerPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    const db::Database otherDb = openAnother(db::Role::Main);
    frmMoshtari::Options o;
    o.today = session.workingDate;
    o.session = &session;
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "delete" : "edit and save");
        mainDb().exec(lit(u"DELETE FROM Res_tblMoshtari"));
        add(5, lit(u"رضايي"), lit(u"علي"));
        add(6, lit(u"كريمي"), lit(u"محمدحسين"));
        const auto stored = [&] { return CustomerRegister(mainDb()).byNumber(6); };
        frmMoshtari b(otherDb, o, &session.access);
        int row = -1;
        for (int r = 0; r < b.GridInfo->recordModel()->rows().size(); ++r)
            if (b.GridInfo->recordModel()->rows().at(r).value(lit(u"NumberEshterak")).toInt() == 6)
                row = r;
        ASSERT_GE(row, 0);
        mainDb().exec(lit(u"UPDATE Res_tblMoshtari SET TelMahal = ? WHERE NumberEshterak = 6"), {lit(u"02188776655")});
        fixture::clickRow(b.GridInfo, row, 1);
        ASSERT_EQ(b.txtCodeEshterak->text(), QStringLiteral("6"));
        messages.clear();
        if (remove) {
            messages.answerNext(true);
            b.triggerKey(lit(u"Del"));
        } else {
            b.triggerKey(lit(u"Edit"));
            b.txtName->selectAll();
            QTest::keyClicks(b.txtName, QStringLiteral("Mohammad Hossein Abdolrahim Karimi Farahani"));
            b.triggerKey(lit(u"Update"));
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        ASSERT_TRUE(stored());
        EXPECT_EQ(stored()->value(lit(u"TelMahal")).toString(), lit(u"02188776655"));
        EXPECT_EQ(stored()->value(lit(u"FirstName")).toString(), lit(u"محمدحسين"));
    }
}

// A deposit a deleted customer left under 9 stays his: New, 9, a name and
// Save is refused in Persian and the screen stays on the new customer.
TEST_F(FrmMoshtariTest, ANewCustomerOnANumberWithMoneyLeftIsRefused)
{
    mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 9}, {lit(u"CodeVariz"), 12}, {lit(u"CurVariz"), 300000},
                                            {lit(u"DateVariz"), lit(u"1405/02/01")}, {lit(u"SaleMali"), 1405}});
    auto f = form();
    f->triggerKey(lit(u"New"));
    f->txtCodeEshterak->clear();
    QTest::keyClicks(f->txtCodeEshterak, lit(u"9"));
    f->txtLastName->setText(lit(u"تازه وارد")); // pasted
    f->triggerKey(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), txt::kRenumberOntoUsedCode);
    EXPECT_TRUE(f->record().isEntering());
    EXPECT_FALSE(CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).byNumber(9));
    // Another number goes through.
    f->txtCodeEshterak->setText(lit(u"10"));
    f->triggerKey(lit(u"Update"));
    EXPECT_TRUE(CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).byNumber(10)) << messages.lastText().toStdString();
}

TEST_F(FrmMoshtariTest, PickerHandsBackNumberAndLastName)
{
    add(1, lit(u"الف"), lit(u"علي"));
    add(2, lit(u"بهرامي"), lit(u"رضا"));
    add(3, lit(u"بهمني"), {}, true);
    auto f = form({frmMoshtari::Mode::Picker});
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    f->txtSelectSearch->setText(lit(u"به"));
    ASSERT_EQ(f->GridSearch->rowCount(), 1);
    f->GridSearch->setCurrentCell(0, 1);
    QTest::keyClick(f->GridSearch, Qt::Key_Return);
    EXPECT_EQ(f->pickedCode(), 2);
    EXPECT_EQ(f->pickedName(), lit(u"بهرامي"));
    EXPECT_EQ(f->result(), QDialog::Accepted);

    auto closed = form({frmMoshtari::Mode::Picker});
    closed->reject();
    EXPECT_EQ(closed->pickedCode(), 0);
}

// Enter in the search box hands back the one customer the search left
// listed; with two listed, or none, it hands back nobody and the picker
// stays open.
TEST_F(FrmMoshtariTest, EnterInTheSearchBoxHandsBackTheOneCustomerListed)
{
    add(1, lit(u"الف"), lit(u"علي"));
    add(2, lit(u"بهرامي"), lit(u"رضا"));
    add(4, lit(u"بهزادي"), lit(u"مريم"));
    struct Case {
        const char *typed;
        qint64 picked;
    };
    for (const Case &c : {Case{"به", 0}, Case{"ژ", 0}, Case{"بهز", 4}}) {
        SCOPED_TRACE(c.typed);
        auto f = form({frmMoshtari::Mode::Picker});
        f->show();
        f->txtSelectSearch->setFocus();
        fixture::typeKeys(f->txtSelectSearch, QString::fromUtf8(c.typed));
        QTest::keyClick(f->txtSelectSearch, Qt::Key_Return);
        EXPECT_EQ(f->pickedCode(), c.picked);
        EXPECT_EQ(f->result() == QDialog::Accepted, c.picked != 0);
        if (c.picked)
            EXPECT_EQ(f->pickedName(), lit(u"بهزادي"));
        else
            EXPECT_TRUE(f->isVisible());
    }
}

// After a search that finds nothing hides the list, neither the select button
// nor Enter hands back the customer clicked before: the picker stays open.
TEST_F(FrmMoshtariTest, APickerSearchThatFindsNothingHandsNothingBack)
{
    add(1, lit(u"الف"), lit(u"علي"));
    add(2, lit(u"بهرامي"), lit(u"رضا"));
    auto f = form({frmMoshtari::Mode::Picker});
    f->show();
    ASSERT_EQ(f->GridSearch->rowCount(), 2);
    f->GridSearch->setCurrentCell(1, 1);
    f->txtSelectSearch->setFocus();
    fixture::typeKeys(f->txtSelectSearch, lit(u"ژ"));
    ASSERT_TRUE(f->GridSearch->isHidden());
    f->cmdSelect->click();
    QTest::keyClick(f->GridSearch, Qt::Key_Return);
    EXPECT_EQ(f->pickedCode(), 0);
    EXPECT_EQ(f->property("PickedCustomerCode").toLongLong(), 0);
    EXPECT_TRUE(f->isVisible());
    EXPECT_NE(f->result(), QDialog::Accepted);
    // A later search that finds a customer lists him again, and he is picked.
    f->txtSelectSearch->clear();
    fixture::typeKeys(f->txtSelectSearch, lit(u"به"));
    ASSERT_FALSE(f->GridSearch->isHidden());
    f->GridSearch->setCurrentCell(0, 1);
    f->cmdSelect->click();
    EXPECT_EQ(f->pickedCode(), 2);
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

// After a search that lists customers, the first one found is shown chosen
// and "انتخاب" and Enter hand back the row shown chosen, the one clicked
// after it too; never a row chosen before the search.
TEST_F(FrmMoshtariTest, AfterASearchTheRowShownChosenIsHandedBack)
{
    add(1, lit(u"الف"), lit(u"علي"));
    add(2, lit(u"بهرامي"), lit(u"رضا"));
    add(4, lit(u"بهزادي"), lit(u"مريم"));
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "انتخاب");
        auto f = form({frmMoshtari::Mode::Picker});
        f->show();
        ASSERT_EQ(f->GridSearch->rowCount(), 3);
        f->GridSearch->setCurrentCell(2, 1); // chosen before the search
        f->txtSelectSearch->setFocus();
        fixture::typeKeys(f->txtSelectSearch, lit(u"به"));
        ASSERT_EQ(f->GridSearch->rowCount(), 2);
        const QModelIndexList shown = f->GridSearch->selectionModel()->selectedRows();
        ASSERT_EQ(shown.size(), 1);
        const qint64 expected = f->GridSearch->value(shown.front().row(), lit(u"NumberEshterak")).toLongLong();
        EXPECT_EQ(shown.front().row(), 0);
        if (enter)
            QTest::keyClick(f->GridSearch, Qt::Key_Return);
        else
            f->cmdSelect->click();
        EXPECT_EQ(f->pickedCode(), expected);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    // A row clicked after the search is the one handed back.
    auto f = form({frmMoshtari::Mode::Picker});
    f->show();
    fixture::typeKeys(f->txtSelectSearch, lit(u"به"));
    ASSERT_EQ(f->GridSearch->rowCount(), 2);
    const QModelIndex second = f->GridSearch->model()->index(1, 1);
    QTest::mouseClick(f->GridSearch->viewport(), Qt::LeftButton, {}, f->GridSearch->visualRect(second).center());
    f->cmdSelect->click();
    EXPECT_EQ(f->pickedCode(), f->GridSearch->value(1, lit(u"NumberEshterak")).toLongLong());
}

TEST_F(FrmMoshtariTest, CallInStartsANewCustomerOrEditsTheKnownOne)
{
    add(120, lit(u"الف"));
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), 120}});
    auto known = form({frmMoshtari::Mode::CallIn, lit(u"0211234"), 120});
    EXPECT_EQ(known->record().state(), ui::RecordState::Edit);
    EXPECT_EQ(known->txtCodeEshterak->text(), lit(u"120"));
    EXPECT_FALSE(known->txtCodeEshterak->isEnabled());
    // Stopped by the last-name warning: nothing is handed back.
    known->txtLastName->clear();
    known->triggerKey(lit(u"Update"));
    EXPECT_FALSE(known->savedCode());

    auto fresh = form({frmMoshtari::Mode::CallIn, lit(u"09121234567"), 0, true});
    EXPECT_EQ(fresh->record().state(), ui::RecordState::New);
    EXPECT_EQ(fresh->txtTel->text(), lit(u"09121234567"));
    EXPECT_EQ(fresh->txtDateEsh->text(), lit(u"1403/01/15"));
    fresh->txtLastName->setText(lit(u"تماس"));
    fresh->triggerKey(lit(u"Update"));
    EXPECT_EQ(fresh->savedCode(), 9121234567LL);
    EXPECT_TRUE(CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).byNumber(9121234567.0));
}

// A call taken by a user with view rights on customers: the caller is not
// registered and the known customer is not changed, each refused with the
// register's own words; nothing is handed back to the order screen.
TEST_F(FrmMoshtariTest, ACallInSavesNothingBelowTheCustomersEditLevel)
{
    add(120, lit(u"الف"));
    session.access.setLevel(CustomerRegister::kFeature, 3);
    auto fresh = form({frmMoshtari::Mode::CallIn, lit(u"09121234567"), 0});
    fresh->txtLastName->setText(lit(u"رضايي نژاد اصفهاني Grand Persian شعبه مركزي"));
    fresh->triggerKey(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());
    auto known = form({frmMoshtari::Mode::CallIn, lit(u"0211234"), 120});
    known->txtLastName->setText(lit(u"ب"));
    known->triggerKey(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());
    const auto rows = mainDb().rows(lit(u"SELECT LastName FROM Res_tblMoshtari WHERE NumberEshterak <> 1"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(0).toString(), lit(u"الف"));
}

TEST_F(FrmMoshtariTest, EntryRulesAndDuplicateHints)
{
    add(15, lit(u"كاظمي"));
    auto f = form();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->triggerKey(lit(u"New"));
    f->txtCodeEshterak->clear();
    f->txtCodeEshterak->setFocus();
    QTest::keyClicks(f->txtCodeEshterak, lit(u"1a5"));
    EXPECT_EQ(f->txtCodeEshterak->text(), lit(u"15"));
    EXPECT_TRUE(f->GridCompare->isVisible());
    EXPECT_EQ(f->GridCompare->rowCount(), 1);
    QTest::keyClick(f->txtCodeEshterak, Qt::Key_F7);
    EXPECT_EQ(f->txtCodeEshterak->text(), lit(u"16"));
    QTest::keyClick(f->txtCodeEshterak, Qt::Key_Return);
    EXPECT_TRUE(f->txtDateEsh->hasFocus());
    EXPECT_FALSE(f->GridCompare->isVisible());
    f->txtLastName->setText(lit(u"کاظ")); // Persian letters find the Arabic-lettered name
    EXPECT_EQ(f->GridCompare->rowCount(), 1);
    EXPECT_EQ(f->GridCompare->horizontalHeaderItem(1)->text(), txt::kHeadLastName);
    auto *jobAddress = f->findChild<QLineEdit *>(lit(u"txtAddressJob"));
    jobAddress->setFocus();
    QTest::keyClick(jobAddress, Qt::Key_Return);
    EXPECT_TRUE(f->txtType->hasFocus() || f->txtType->lineEdit()->hasFocus());
}

TEST_F(FrmMoshtariTest, PinBoxIsWriteOnly)
{
    auto f = form();
    f->triggerKey(lit(u"New"));
    f->txtLastName->setText(lit(u"الف"));
    f->txtPassMoshtari->setText(lit(u"0123"));
    const int number = f->txtCodeEshterak->text().toInt();
    f->triggerKey(lit(u"Update"));
    EXPECT_TRUE(f->txtPassMoshtari->text().isEmpty());
    const auto saved = CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).byNumber(number);
    ASSERT_TRUE(saved.has_value());
    const QString stored = saved->value(lit(u"txtPassMoshtari")).toString();
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_NE(stored, lit(u"0123"));
}

TEST_F(FrmMoshtariTest, ConsoleBuildHasNoCallInAndWritesTheOrganisationCode)
{
    open({db::Role::CallerId});
    frmMoshtari f(database(db::Role::CallerId), {frmMoshtari::Mode::Console});
    EXPECT_EQ(f.windowTitle(), txt::kRegisterCaption);
    EXPECT_EQ(f.txtPassMoshtari, nullptr);
    EXPECT_EQ(f.boxFor(lit(u"Alaghemandi")), nullptr);
    f.triggerKey(lit(u"New"));
    EXPECT_TRUE(f.txtCodeEshterak->text().isEmpty());
    EXPECT_TRUE(f.txtDateEsh->text().isEmpty());
    f.triggerKey(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), txt::kNumberMissing);
    f.txtCodeEshterak->setText(lit(u"4"));
    f.txtLastName->setText(lit(u"الف"));
    static_cast<QLineEdit *>(f.boxFor(lit(u"OtherCode")))->setText(lit(u"ORG"));
    f.triggerKey(lit(u"Update"));
    EXPECT_EQ(CustomerRegister(database(db::Role::CallerId), RegisterKind::Console).byNumber(4)->value(lit(u"OtherCode")).toString(), lit(u"ORG"));
    EXPECT_TRUE(CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).activeCustomers().isEmpty());
}

} // namespace

#include "common/serial/SerialPort.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

TEST_F(FrmMoshtariTest, CardReaderFillsTheCardNumberOnlyWhileEntering)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    serial::setDeviceForPort(1, QString::fromLocal8Bit(ptsname(master)));
    add(1, lit(u"الف"));
    auto f = form();
    auto *card = static_cast<QLineEdit *>(f->boxFor(lit(u"txtNumberKart")));
    f->chkMabna->setChecked(true);
    ASSERT_TRUE(f->com->isOpen());
    const auto swipe = [&](const char *bytes) {
        ASSERT_EQ(::write(master, bytes, strlen(bytes)), ssize_t(strlen(bytes)));
        QTest::qWait(60);
        f->com->poll();
    };
    swipe("1234\r");
    EXPECT_TRUE(card->text().isEmpty()); // browse: the customer shown is not changed
    f->triggerKey(lit(u"Edit"));
    swipe("0099");
    swipe("88\r"); // a number split over two polls is read whole
    EXPECT_EQ(card->text(), lit(u"009988"));
    f->chkMabna->setChecked(false);
    EXPECT_FALSE(f->com->isOpen());

    serial::setDeviceForPort(1, lit(u"/nonexistent/ttyX"));
    f->chkMabna->setChecked(true);
    EXPECT_TRUE(f->chkMabna->isChecked());
    EXPECT_FALSE(f->com->isPolling());
    ::close(master);
}

} // namespace

#include "common/testing/PtyPair.h"
#include "customers/core/SmsModem.h"

namespace {

// The modem test goes only to a real mobile number, typed on the report tab
// and kept for the next time; without one the modem is handed nothing.
TEST_F(FrmMoshtariTest, SmsTestGoesToATypedMobileOrNowhere)
{
    fixture::PtyPair modem;
    ASSERT_TRUE(modem.isOpen());
    serial::setDeviceForPort(kModemPort, modem.slave);
    const struct {
        const char16_t *typed;
        const char *recipient; // empty: refused, nothing sent
    } cases[] = {
        {u"", ""},
        {u"12345", ""},
        {u"0912-abc", ""},
        {u"0912 123 4567", "09121234567"},
        {u"+98 912 123 4568", "09121234568"},
        {u"۰۹۱۲۱۲۳۴۵۶۹", "09121234569"},
    };
    for (const auto &c : cases) {
        auto f = form();
        ASSERT_NE(f->txtSmsTestNumber, nullptr);
        f->txtSmsTestNumber->clear();
        const QString typed = QString::fromUtf16(c.typed);
        bool ascii = true;
        for (const QChar ch : typed)
            ascii = ascii && ch.unicode() < 128;
        if (ascii)
            QTest::keyClicks(f->txtSmsTestNumber, typed);
        else
            f->txtSmsTestNumber->insert(typed); // pasted: Persian digits have no key here
        messages.clear();
        f->cmdSMS->click();
        const QByteArray sent = modem.readAll();
        const std::string label = QString::fromUtf16(c.typed).toStdString();
        if (*c.recipient == 0) {
            EXPECT_EQ(messages.texts(), QStringList{txt::kSmsTestNeedsNumber}) << label;
            EXPECT_TRUE(sent.isEmpty()) << label;
            continue;
        }
        EXPECT_EQ(sent, "AT+CMGF=1\rAT+CMGS=" + QByteArray(c.recipient) + "\rhello\r\x1a") << label;
        EXPECT_EQ(messages.texts(), QStringList{txt::kSmsTestHanded + QLatin1String(c.recipient)}) << label;
        // Kept: the next form offers it again.
        EXPECT_EQ(form()->txtSmsTestNumber->text(), QLatin1String(c.recipient)) << label;
    }
}

} // namespace

#include "common/export/Desktop.h"
#include "common/report/FileDialogs.h"

#include <QFile>

namespace {

TEST_F(FrmMoshtariTest, ExcelExportAsksForWhatToTickThenWritesAndOffersToOpen)
{
    add(1, lit(u"الف"));
    report::ScriptedFileDialogs dialogs;
    xlsx::RecordingOpener opener;
    auto f = form();
    f->cmdExcel->click();
    EXPECT_EQ(messages.lastText(), txt::kTickAList);
    EXPECT_TRUE(dialogs.asked.isEmpty());

    f->chkSMS->setChecked(true);
    f->chkSmsAll->setChecked(true);
    f->cmdExcel->click(); // cancelled dialog: nothing written, nothing said
    EXPECT_EQ(messages.count(), 1);

    const QString file = dataDir.filePath(lit(u"list.xlsx"));
    dialogs.answerNext(file);
    messages.answerNext(false);
    f->cmdExcel->click();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(messages.lastText().startsWith(txt::kExportDone));
    EXPECT_TRUE(messages.lastText().contains(file));
    EXPECT_TRUE(opener.opened.isEmpty());
}

// "ارسال به اكسل" onto a database of the data folder: the name is refused
// as the save dialog refuses it, nothing is written over the database and
// no success is claimed; the next name typed gets the workbook.
TEST_F(FrmMoshtariTest, TheExportNeverWritesOverADatabaseOfTheDataFolder)
{
    add(1, lit(u"الف"));
    const QString sms = dataDir.filePath(lit(u"Sms.db"));
    {
        QFile f(sms);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3");
    }
    const QString log = dataDir.filePath(lit(u"log.db"));
    const auto bytes = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray smsBefore = bytes(sms), logBefore = bytes(log);
    report::ScriptedFileDialogs dialogs;
    xlsx::RecordingOpener opener;
    auto f = form();
    f->chkSMS->setChecked(true);
    dialogs.answerNext(sms); // then cancelled
    f->cmdExcel->click();
    EXPECT_EQ(messages.lastText(), ui::kDatabaseFileNotWritten);
    EXPECT_EQ(bytes(sms), smsBefore);

    const QString list = dataDir.filePath(lit(u"list.xlsx"));
    dialogs.answerNext(log);
    dialogs.answerNext(list);
    messages.clear();
    messages.answerNext(false);
    f->cmdExcel->click();
    EXPECT_EQ(messages.texts().value(0), ui::kDatabaseFileNotWritten);
    EXPECT_EQ(bytes(log), logBefore);
    EXPECT_TRUE(QFile::exists(list));
    EXPECT_TRUE(messages.lastText().contains(list));
}

// "ارسال به اكسل" onto the SMS queue that "آدرس ديتابيس" names outside the
// data folder: refused as a database of the data folder is, whether the
// address was typed and saved on this workstation's SMS screen or stored by
// another one and read when the screen opened here; the queue is left as it
// was and no success is claimed. The next name typed gets the workbook.
TEST_F(FrmMoshtariTest, TheExportNeverWritesOverTheSmsQueueTheSettingsName)
{
    add(1, lit(u"الف"));
    QTemporaryDir elsewhere;
    const auto queueAt = [&](const QString &name) {
        const QString file = elsewhere.filePath(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3");
        return file;
    };
    const auto bytes = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString typedHere = queueAt(lit(u"SmsQueue.db")), storedThere = queueAt(lit(u"SmsQueue2.db"));
    {
        // Typed key by key into the box and saved.
        FrmSms sms(session);
        sms.cmdEdit->click();
        auto *address = qobject_cast<QLineEdit *>(sms.field(lit(u"AddressDataBase")));
        ASSERT_NE(address, nullptr);
        ASSERT_TRUE(address->isEnabled());
        address->clear();
        QTest::keyClicks(address, typedHere);
        sms.save();
        ASSERT_EQ(mainDb().scalar(lit(u"SELECT AddressDataBase FROM tbl_SetSMS")).toString(), typedHere) << messages.lastText().toStdString();
    }
    // Another workstation's, read by the SMS screen opened here.
    mainDb().exec(lit(u"UPDATE tbl_SetSMS SET AddressDataBase = ?"), {storedThere});
    { FrmSms sms(session); }
    const QByteArray here = bytes(typedHere), there = bytes(storedThere);
    report::ScriptedFileDialogs dialogs;
    xlsx::RecordingOpener opener;
    auto f = form();
    f->chkSMS->setChecked(true);
    for (const QString &queue : {typedHere, storedThere, typedHere + QStringLiteral("-wal")}) {
        SCOPED_TRACE(queue.toStdString());
        messages.clear();
        dialogs.answerNext(queue); // then cancelled
        f->cmdExcel->click();
        EXPECT_EQ(messages.lastText(), ui::kDatabaseFileNotWritten);
        EXPECT_FALSE(QFile::exists(queue) && bytes(queue).startsWith("PK")) << "a workbook over the queue";
    }
    EXPECT_EQ(bytes(typedHere), here);
    EXPECT_EQ(bytes(storedThere), there);
    const QString list = elsewhere.filePath(lit(u"list.xlsx"));
    dialogs.answerNext(typedHere);
    dialogs.answerNext(list);
    messages.clear();
    messages.answerNext(false);
    f->cmdExcel->click();
    EXPECT_EQ(messages.texts().value(0), ui::kDatabaseFileNotWritten);
    EXPECT_TRUE(QFile::exists(list));
    EXPECT_TRUE(messages.lastText().contains(list));
}

} // namespace
