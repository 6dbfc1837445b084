/*
 * Opens the cash area's screens, frmInterData and frmSandoq, on a test database and works them as
 * a user does, with toolbar presses, clicks and key events. Each test then compares the boxes, the
 * recorded messages and the stored rows, which it reads by SQL or through CashBoxes, Personnel,
 * Deposits and Ledger. An answer to a question must be queued with messages.answerNext before the
 * press that asks it. The tests with two workstations copy the session, give the copy its own
 * connections and open one screen on each. FakeFoodEditor has its own signal, so the moc output is
 * included at the end.
 */
#include "common/testing/TestGrant.h"
#include "common/testing/Typing.h"
#include "common/db/DbTexts.h"
#include "cash/Screens.h"
#include "common/calendar/DateCheck.h"
#include "common/core/Reader.h"
#include "cash/core/CashBoxes.h"
#include "cash/core/Deposits.h"
#include "cash/core/Ledger.h"
#include "cash/core/Personnel.h"
#include "common/db/DbTexts.h"
#include "cash/core/SandoqInsert.h"
#include "cash/core/Texts.h"
#include "cash/interdata/RptAccVariz.h"
#include "cash/interdata/frmInterData.h"
#include "cash/ledger/frmSandoq.h"
#include "cash/ui/Pickers.h"
#include "common/ui/Screens.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/record/RecordController.h"
#include "common/db/Transaction.h"
#include "common/report/Output.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/Typing.h"
#include "common/testing/TimedKeys.h"
#include "common/ui/ProgramInput.h"
#include "common/ui/ScreenRegistry.h"

#include <QAction>
#include <QKeyEvent>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace tarvelo;
using namespace tarvelo::cash;

namespace {

// Declared ahead of its definition because tests higher up already type with it.
void typeText(QWidget *w, const QString &text);

// Checks the parts of a refusal and not its full wording: it must name the box, and it must hold
// neither the "mismatch" of a conversion error nor the Persian words for a database error. Empty
// text fails too, so a save that says nothing does not pass for a refusal.
bool persianRefusal(const QString &text, const QString &box)
{
    return !text.isEmpty() && text.contains(box) && !text.contains(QLatin1String("mismatch"))
           && !text.contains(QStringLiteral("خطا در ديتابيس"));
}

// Replaces the two pickers the screens would otherwise open, so a test can press their buttons
// without a dialog. The session has a cash box, year and working date, but no user code is set
// here.
class CashScreensTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        session.cashBox = txt::kDefaultSandoghName;
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/01/05");
        session.restaurantName = QStringLiteral("رستوران");
        // Reads the member at the moment of the call, so a test may set picked just before it
        // clicks the button.
        setCustomerPicker([this](QWidget *) { return picked; });
        // Answers with the request number followed by the code passed in, so the result shows both
        // arguments: request 74 with no code gives "74", and request 75 with code "74" gives
        // "7574".
        setAccountCodePicker([](QWidget *, int request, const QString &col, const QString &) -> std::optional<QString> {
            return QString::number(request) + col;
        });
    }
    // The customer picker captures this fixture, so it has to be emptied before the fixture is
    // destroyed, or a later screen could call into a dead object.
    void TearDown() override
    {
        setCustomerPicker({});
        setAccountCodePicker({});
    }

    static void click(QTableWidget *grid, int row)
    {
        fixture::clickRow(grid, row, 1);
    }

    // An empty value stands for closing the picker without choosing.
    std::optional<PickedCustomer> picked;
};

TEST_F(CashScreensTest, BaseDataFormFitsA1024x768ScreenWithSeveralPersonnelRows)
{
    for (int mode : {frmInterData::ModeCashBoxes, frmInterData::ModePersonnel}) {
        frmInterData form(session, mode);
        ui::fitToDesktop(&form); // as every screen is opened
        form.show();
        // minimumSizeHint is the least size the layout accepts, so a control that is too wide or
        // too tall shows up here whatever size the form was given. The height limit works out at
        // 728.
        EXPECT_LE(form.minimumSizeHint().width(), 1024) << mode;
        EXPECT_LE(form.minimumSizeHint().height(), 768 - 40) << mode;
    }
    frmInterData form(session, frmInterData::ModePersonnel);
    // The size limits above could be met by squeezing the grid, so it must still keep the height
    // of eight default rows.
    EXPECT_GE(form.GridPer->minimumHeight(), 8 * form.GridPer->verticalHeader()->defaultSectionSize());
}

TEST_F(CashScreensTest, BaseDataFormPreparesOnlyTheScreenOfItsMode)
{
    {
        frmInterData form(session, frmInterData::ModeCashBoxesNoCodes);
        EXPECT_TRUE(form.SSTab1->isTabVisible(0));
        for (int i = 1; i <= 4; ++i)
            EXPECT_FALSE(form.SSTab1->isTabVisible(i));
        // isHidden is used because this form is never shown: isVisible would be false for every
        // child, while isHidden is true only for one that was hidden explicitly.
        EXPECT_TRUE(form.txtCodeColS->isHidden());
        EXPECT_TRUE(form.cmdMarkazS->isHidden());
        EXPECT_EQ(form.txtSandogName->text(), txt::kDefaultSandoghName);
    }
    {
        frmInterData form(session, frmInterData::ModePersonnel);
        EXPECT_EQ(form.SSTab1->currentIndex(), 3);
        EXPECT_FALSE(form.SSTab1->isTabVisible(0));
        // Tab 4 belongs to the personnel mode but starts disabled. Visible and enabled are
        // separate states here, so both are checked.
        EXPECT_TRUE(form.SSTab1->isTabVisible(4));
        EXPECT_FALSE(form.SSTab1->isTabEnabled(4));
        // No personnel are stored yet, so there is nothing to edit and New is the way in.
        EXPECT_TRUE(form.tlbPer->byKey(QStringLiteral("New"))->isEnabled());
        EXPECT_FALSE(form.tlbPer->byKey(QStringLiteral("Edit"))->isEnabled());
    }
    {
        // The food area's editor carries both food pages: the recipe page of
        // the form stays hidden and the item page hosts the editor.
        frmInterData form(session, frmInterData::ModeFoods);
        EXPECT_EQ(form.SSTab1->currentIndex(), 1);
        EXPECT_FALSE(form.SSTab1->isTabVisible(2));
    }
    // A caller that sets no mode gets the screen of the mode set last.
    registerScreens();
    auto &registry = ui::ScreenRegistry::instance();
    // The temporary pointer destroys this form at the end of the statement, so the mode found by
    // the next call must be remembered outside the form. registerScreens has to run first, or the
    // registry would not know the name.
    std::unique_ptr<QWidget>(registry.create(QStringLiteral("frmInterData"), session, nullptr,
                                             QVariantMap{{QStringLiteral("InterDataFormMode"), 1}}));
    std::unique_ptr<QWidget> again(registry.create(QStringLiteral("frmInterData"), session, nullptr, QVariantMap{}));
    // The cast gives null for any other widget class, and the assertion stops the test before the
    // pointer is used.
    auto *form = qobject_cast<frmInterData *>(again.get());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->mode(), frmInterData::ModeCashBoxes);
    EXPECT_FALSE(form->txtCodeColS->isHidden());
}

TEST_F(CashScreensTest, CashBoxTabEntersEditsAndGuardsNumbersOnOrders)
{
    frmInterData form(session, frmInterData::ModeCashBoxes);
    ui::RecordToolbar *tb = form.tlbInfo;
    tb->press(QStringLiteral("New"));
    EXPECT_TRUE(form.newFlag());
    EXPECT_FALSE(tb->byKey(QStringLiteral("New"))->isEnabled());
    // Both the number and the code boxes are still empty. The save is refused for the number
    // first, and the entry stays open so that the lines below can complete it.
    tb->press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), txt::kMsgSandoghNumEmpty);
    EXPECT_TRUE(form.newFlag());
    form.txtSandoghNum->setText(QStringLiteral("7"));
    form.txtSandogName->setText(QStringLiteral("بار"));
    // The second code hangs on the first: without one the button only shows a message. Once
    // cmdColS has put in "74", the same click passes that on and gets "7574".
    form.cmdMoeenS->click();
    EXPECT_EQ(messages.lastText(), txt::kMsgPickColFirst);
    form.cmdColS->click();
    EXPECT_EQ(form.txtCodeColS->text(), QStringLiteral("74"));
    form.cmdMoeenS->click();
    EXPECT_EQ(form.txtCodeMoeenS->text(), QStringLiteral("7574"));
    tb->press(QStringLiteral("Update"));
    EXPECT_FALSE(form.newFlag());
    // The register already held the default cash box, so the new one is the second row, index 1,
    // and the boxes stay on it after the save.
    ASSERT_EQ(form.GridSandogh->rowCount(), 2);
    EXPECT_EQ(form.GridSandogh->item(1, 2)->text(), QStringLiteral("بار"));
    EXPECT_EQ(form.txtSandogName->text(), QStringLiteral("بار"));
    EXPECT_TRUE(ui::RecordController::looksLocked(form.txtSandogName));

    // An order pointing at number 7 ties that number down: Edit now leaves the number locked while
    // the name can still change, and Del is refused further down with the row kept.
    mainDb().insert(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("NumSandogh"), 7}});
    tb->press(QStringLiteral("Edit"));
    EXPECT_TRUE(ui::RecordController::looksLocked(form.txtSandoghNum));
    EXPECT_FALSE(ui::RecordController::looksLocked(form.txtSandogName));
    // Undo asks before it drops an entry, so the answer is queued first.
    messages.answerNext(true);
    tb->press(QStringLiteral("Undo"));
    tb->press(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), txt::kMsgSandoghHasOrders);
    EXPECT_EQ(CashBoxes(session).all().size(), 2);

    // The deposit frame leaves the cash-box frame as it was.
    tb->press(QStringLiteral("Prev"));
    // After Prev the form stands on the default cash box. Opening and closing the deposit frame
    // must return to that same record with Edit still enabled.
    const QString shown = form.txtSandogName->text();
    form.cmdVariz->click();
    EXPECT_TRUE(form.SSFrame1->isHidden());
    form.cmdClose->click();
    EXPECT_FALSE(form.SSFrame1->isHidden());
    EXPECT_EQ(form.txtSandogName->text(), shown);
    EXPECT_TRUE(tb->byKey(QStringLiteral("Edit"))->isEnabled());

    messages.answerNext(true);
    tb->press(QStringLiteral("Del")); // the main cash box has no orders
    EXPECT_EQ(CashBoxes(session).all().size(), 1);
    // With the default box gone, the form moves to the one that is left.
    EXPECT_EQ(form.txtSandogName->text(), QStringLiteral("بار"));
}

// A deposit being typed is not dropped by the frame's close button
// without the question: No keeps the frame and what was typed, Yes closes
// it, nothing stored, and the frame opens again on what is stored.
TEST_F(CashScreensTest, ClosingTheDepositFrameOverATypedDepositAsksFirst)
{
    frmInterData form(session, frmInterData::ModeCashBoxes);
    form.show();
    form.cmdVariz->click();
    form.tlbDesc->press(QStringLiteral("New"));
    form.txtCurVariz->setFocus();
    fixture::typeKeys(form.txtCurVariz, QStringLiteral("۲۵۰۰۰۰"));
    // Read back from the box instead of written out, because the box may show the Persian digits
    // in another form. What matters is that a No changes nothing.
    const QString typed = form.txtCurVariz->text();
    messages.clear();
    messages.answerNext(false);
    form.cmdClose->click();
    EXPECT_EQ(messages.questions(), 1);
    EXPECT_FALSE(form.SSFrame8->isHidden());
    EXPECT_EQ(form.txtCurVariz->text(), typed);
    EXPECT_TRUE(form.tlbDesc->byKey(QStringLiteral("Update"))->isEnabled());
    messages.answerNext(true);
    form.cmdClose->click();
    EXPECT_TRUE(form.SSFrame8->isHidden());
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblVariz")).toInt(), 0);
    form.cmdVariz->click();
    // Update is disabled again, so the frame came back browsing and did not keep the abandoned
    // entry open.
    EXPECT_FALSE(form.tlbDesc->byKey(QStringLiteral("Update"))->isEnabled());
    messages.clear();
    form.cmdClose->click();
    EXPECT_EQ(messages.questions(), 0) << "nothing entered, nothing asked";
}

// The start date still in its box when ثبت is pressed is read there: an
// impossible date is refused once naming the box and nothing is stored (it
// was stored, and then refused on every click); لغو leaves the entry; a
// short date is stored in its full form.
TEST_F(CashScreensTest, CashBoxStartDateIsReadAtTheSaveAndStoredInItsFullForm)
{
    frmInterData form(session, frmInterData::ModeCashBoxes);
    form.show();
    QApplication::setActiveWindow(&form);
    ui::RecordToolbar *tb = form.tlbInfo;
    // Compares the exact text of DateStart, so a date stored without its zeros would count as 0.
    // The register is in the security database, not the main one.
    const auto stored = [&](const char *date) {
        return session.security().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSandogh WHERE DateStart = ?"), {QString::fromLatin1(date)}).toInt();
    };
    const int boxes = int(CashBoxes(session).all().size());
    tb->press(QStringLiteral("New"));
    form.txtSandoghNum->setText(QStringLiteral("8"));
    form.txtSandogName->setText(QStringLiteral("حياط"));
    // The focus stays in the date box up to the press, so the text is still unconfirmed when the
    // save reads it.
    form.txtSandogDate->setFocus();
    form.txtSandogDate->clear();
    typeText(form.txtSandogDate, QStringLiteral("1405/13/40"));
    messages.clear();
    tb->press(QStringLiteral("Update"));
    // Lets queued events run, so that a second refusal sent on a delay would also be in the list.
    // The comparison below is with the whole list and fails on a duplicate.
    QApplication::processEvents();
    EXPECT_EQ(messages.texts(), QStringList{calendar::badDateRefusal(txt::kLblSandoghDate)});
    EXPECT_EQ(int(CashBoxes(session).all().size()), boxes);
    EXPECT_EQ(stored("1405/13/40"), 0);
    messages.clear();
    messages.answerNext(true);
    tb->press(QStringLiteral("Undo"));
    QApplication::processEvents();
    EXPECT_FALSE(form.newFlag());
    EXPECT_EQ(int(CashBoxes(session).all().size()), boxes);

    tb->press(QStringLiteral("New"));
    form.txtSandoghNum->setText(QStringLiteral("8"));
    form.txtSandogName->setText(QStringLiteral("حياط"));
    form.txtSandogDate->clear();
    // Month 9 and day 5 have one digit each; the save pads both, and 1405/09/05 is what the count
    // below looks for.
    typeText(form.txtSandogDate, QStringLiteral("1405/9/5"));
    tb->press(QStringLiteral("Update"));
    EXPECT_FALSE(form.newFlag());
    EXPECT_EQ(stored("1405/09/05"), 1);
}

// A date the box refuses is said once, naming the box, when the user
// leaves it; لغو still leaves the entry without a second refusal.
TEST_F(CashScreensTest, ARefusedDateIsSaidOnceAndCancelAlwaysLeaves)
{
    frmSandoq form(session);
    form.show();
    QApplication::setActiveWindow(&form);
    form.cmdNew->click();
    form.cmbNoe->setCurrentIndex(0);
    form.txtDateVariz->setFocus();
    // New has already put a date in this box, so it is selected for the first typed key to replace
    // it.
    form.txtDateVariz->selectAll();
    typeText(form.txtDateVariz, QStringLiteral("1405/13/40"));
    messages.clear();
    // A real mouse click is needed here because it moves the focus, and leaving the box is what
    // triggers the check. The focus must then be back in the date box.
    QTest::mouseClick(form.txtDescVariz, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(messages.texts(), QStringList{calendar::badDateRefusal(txt::kLblDate.trimmed())});
    EXPECT_TRUE(form.txtDateVariz->hasFocus());
    messages.clear();
    messages.answerNext(true);
    QTest::mouseClick(form.cmdUndo, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(form.newFlag());
    // The undo question itself may be among the messages, so the loop looks only for a repeat of
    // the date refusal.
    for (const QString &m : messages.texts())
        EXPECT_NE(m, calendar::badDateRefusal(txt::kLblDate.trimmed()));
}

TEST_F(CashScreensTest, EmptyCashBoxRegisterOffersOnlyNew)
{
    // Must run before the form is built, since the buttons are set from what the register holds at
    // that time.
    database(db::Role::Security).exec(QStringLiteral("DELETE FROM Res_tblSandogh"));
    frmInterData form(session, frmInterData::ModeCashBoxes);
    EXPECT_TRUE(form.tlbInfo->byKey(QStringLiteral("New"))->isEnabled());
    for (const char *key : {"Edit", "Del", "Next", "Prev", "Print", "Update", "Undo"})
        EXPECT_FALSE(form.tlbInfo->byKey(QString::fromLatin1(key))->isEnabled()) << key;
    EXPECT_TRUE(form.txtSandogName->text().isEmpty());
}

TEST_F(CashScreensTest, DepositFrameSavesFiltersAndKeepsWithdrawalsFromEdit)
{
    // The withdrawal is written the way another part of the program would do it, inside its own
    // transaction and with a different source, not through the deposit frame.
    db::inTransaction(mainDb(), fixture::testGrant(), [&] {
        InsertSandoqRow(mainDb(), session,
                        {QStringLiteral("1395/01/09"), QStringLiteral("هزينه"), 40, 0, {}, true, 3, txt::kSourceHazineh});
    });
    frmInterData form(session, frmInterData::ModeCashBoxes);
    form.cmdVariz->click();
    EXPECT_EQ(form.GridCur->rowCount(), 1);
    EXPECT_FALSE(form.tlbDesc->byKey(QStringLiteral("Edit"))->isEnabled()); // a withdrawal row

    form.tlbDesc->press(QStringLiteral("New"));
    // The new entry has no date yet. The refusal leaves it open, and the next lines fill in the
    // same entry.
    form.tlbDesc->press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), txt::kMsgDateNotSet);
    form.txtDateVariz->setText(QStringLiteral("1395/01/10"));
    form.txtCurVariz->setText(QStringLiteral("12345678"));
    // Only the code 25 is taken over from the picked customer.
    picked = PickedCustomer{25, QStringLiteral("مشتري")};
    form.cmdViewTaraf->click();
    EXPECT_EQ(form.txtCodeTaraf->text(), QStringLiteral("25"));
    EXPECT_TRUE(form.txtNameTaraf->text().isEmpty()); // the name is typed
    form.tlbDesc->press(QStringLiteral("Update"));
    ASSERT_EQ(form.GridCur->rowCount(), 2);
    // The box shows plain digits, while the report further down shows the same amount as
    // 12,345,678.
    EXPECT_EQ(form.txtCurVariz->text(), QStringLiteral("12345678"));
    EXPECT_TRUE(form.tlbDesc->byKey(QStringLiteral("Edit"))->isEnabled());
    // Every date and amount of the list reads whole in its column.
    for (int r = 0; r < form.GridCur->rowCount(); ++r)
        for (int c : {1, 3}) {
            // The 6 is added to the text's width in pixels before comparing, so a column that fits
            // the bare text exactly still fails.
            const QString text = form.GridCur->item(r, c)->text();
            EXPECT_LE(form.GridCur->fontMetrics().horizontalAdvance(text) + 6, form.GridCur->columnWidth(c)) << text.toStdString();
        }

    // Both rows are dated 1395, so a start of 1396/01/01 matches none. The filter then says so and
    // keeps the full list instead of showing an empty one.
    form.txtRepDateAz->setText(QStringLiteral("1396/01/01"));
    form.FillterVariz();
    EXPECT_EQ(messages.lastText(), txt::kMsgFilterNothing);
    EXPECT_EQ(form.GridCur->rowCount(), 2);
    // The start day itself is included: the deposit of 1395/01/10 stays and the withdrawal of
    // 1395/01/09 drops out.
    form.txtRepDateAz->setText(QStringLiteral("1395/01/10"));
    form.FillterVariz();
    EXPECT_EQ(form.GridCur->rowCount(), 1);

    // Has to exist before the report button is clicked in order to catch the output. The report
    // follows the filter, so it has one amount and a total equal to it, without the withdrawal's
    // 40.
    report::RecordingViewer viewer;
    form.cmdRepReport->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("txtCurVariz")), QStringList{QStringLiteral("12,345,678")});
    EXPECT_EQ(viewer.shown[0].text(QStringLiteral("txtTotal")), QStringLiteral("12,345,678"));
    EXPECT_EQ(viewer.shown[0].text(QStringLiteral("lblRestaurant")), session.restaurantName);
}

TEST_F(CashScreensTest, PersonnelTabSavesAtTheEndRefusesReferencedAndPrintsTheCode)
{
    frmInterData form(session, frmInterData::ModePersonnel);
    form.tlbPer->press(QStringLiteral("New"));
    form.txtPerCode->setText(QStringLiteral("12"));
    form.txtPerLastName->setText(QStringLiteral("ياوري"));
    form.tlbPer->press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), txt::kMsgPerDateEmpty);
    form.txtPerDateStart->setText(QStringLiteral("1400/01/01"));
    // The position is looked up by its text, so the test does not depend on the order of the list.
    form.cmbPerSemat->setCurrentIndex(form.cmbPerSemat->findText(txt::kSematCourier));
    // This text comes back below as Barcode1 on the card, in place of the code 12. Person 13 gets
    // none, so his card carries his code.
    form.txtPerTel->setText(QStringLiteral("CARD-77"));
    form.tlbPer->press(QStringLiteral("Update"));
    form.tlbPer->press(QStringLiteral("New"));
    form.txtPerCode->setText(QStringLiteral("13"));
    form.txtPerLastName->setText(QStringLiteral("احمدي"));
    form.txtPerDateStart->setText(QStringLiteral("1400/01/01"));
    form.cmbPerSemat->setCurrentIndex(0);
    form.tlbPer->press(QStringLiteral("Update"));
    ASSERT_EQ(form.GridPer->rowCount(), 2);
    EXPECT_EQ(form.GridPer->item(1, 3)->text(), QStringLiteral("احمدي")); // stands at the end until reread

    report::RecordingViewer viewer;
    form.cmdbarCode->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    EXPECT_EQ(viewer.shown[0].text(QStringLiteral("Barcode1")), QStringLiteral("13"));
    EXPECT_EQ(viewer.shown[0].text(QStringLiteral("txtName")), QStringLiteral("احمدي"));
    form.tlbPer->press(QStringLiteral("Prev"));
    form.cmdbarCode->click(); // a person with a barcode gets it on the card
    EXPECT_EQ(viewer.shown.last().text(QStringLiteral("Barcode1")), QStringLiteral("CARD-77"));
    form.tlbPer->press(QStringLiteral("Next"));

    mainDb().exec(QStringLiteral("CREATE TABLE IF NOT EXISTS Res_tblPeyk (R_PerCode DOUBLE PRECISION)"));
    // This row refers to code 13, which is enough to block his deletion. Person 12 has no such
    // row, so after Prev the same button removes him.
    mainDb().exec(QStringLiteral("INSERT INTO Res_tblPeyk (R_PerCode) VALUES (13)"));
    form.tlbPer->press(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), txt::kMsgPerHasPeyk);
    EXPECT_EQ(Personnel(session).all().size(), 2);
    form.tlbPer->press(QStringLiteral("Prev"));
    messages.answerNext(true);
    form.tlbPer->press(QStringLiteral("Del"));
    EXPECT_EQ(Personnel(session).all().size(), 1);
}

// The personnel tab opened first on one workstation neither writes its older
// row over another workstation's save nor deletes him; it shows him as stored.
TEST_F(CashScreensTest, AnOlderPersonnelTabNeverWritesOverAnotherWorkstationsSave)
{
    Person p;
    p.codeText = QStringLiteral("12");
    p.lastName = QStringLiteral("ياوري");
    p.dateStart = QStringLiteral("1400/01/01");
    p.position = txt::kSematCourier;
    const qint64 id = Personnel(session).add(p);
    // A copied session would still use the first one's connections, so both roles are replaced
    // before the second form is built.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    other.connections.set(db::Role::Security, openAnother(db::Role::Security));
    // Both forms are built before either saves, so each starts from the same stored row. Building
    // one later would give it the new values and leave no conflict to detect.
    frmInterData here(session, frmInterData::ModePersonnel), there(other, frmInterData::ModePersonnel);
    // Reads the row afresh on each call and dereferences it unchecked, so it is meant for the time
    // while the person is still stored.
    const auto stored = [&] { return *Personnel(session).byId(id); };

    there.tlbPer->press(QStringLiteral("Edit"));
    there.txtMobile->setText(QStringLiteral("09121234567"));
    there.tlbPer->press(QStringLiteral("Update"));
    ASSERT_EQ(stored().mobile, QStringLiteral("09121234567")) << messages.lastText().toStdString();

    // This form still holds the row without the mobile number. Its save would blank that number if
    // it wrote the whole record, so it must be refused although the user changed only the first
    // name.
    here.tlbPer->press(QStringLiteral("Edit"));
    here.txtPerName->setText(QStringLiteral("حسن"));
    here.tlbPer->press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(stored().mobile, QStringLiteral("09121234567"));
    EXPECT_TRUE(stored().firstName.isEmpty());
    // The refusal also ends the edit and reloads the row, which is why the mobile number now shows
    // and the second attempt goes through with both changes kept.
    EXPECT_FALSE(here.editFlag());
    EXPECT_EQ(here.txtMobile->text(), QStringLiteral("09121234567"));
    here.tlbPer->press(QStringLiteral("Edit"));
    here.txtPerName->setText(QStringLiteral("حسن"));
    here.tlbPer->press(QStringLiteral("Update"));
    EXPECT_EQ(stored().firstName, QStringLiteral("حسن"));
    EXPECT_EQ(stored().mobile, QStringLiteral("09121234567"));

    // Now the roles are swapped: the other form has not seen the first name. Even a confirmed
    // delete is refused, and the form then shows the row as stored.
    messages.answerNext(true);
    there.tlbPer->press(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(Personnel(session).all().size(), 1);
    EXPECT_EQ(there.txtPerName->text(), QStringLiteral("حسن"));
}

// The cash-box tab opened first on one workstation does not write its older
// accounting codes back over another workstation's save, nor delete the box.
TEST_F(CashScreensTest, AnOlderCashBoxTabNeverWritesOverAnotherWorkstationsSave)
{
    const db::Database &security = database(db::Role::Security);
    // Clears the default cash box, so both forms open on the one row added next.
    security.exec(QStringLiteral("DELETE FROM Res_tblSandogh"));
    const qint64 id = CashBoxes(session).add({QStringLiteral("7"), QStringLiteral("بار")});
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    other.connections.set(db::Role::Security, openAnother(db::Role::Security));
    frmInterData here(session, frmInterData::ModeCashBoxes), there(other, frmInterData::ModeCashBoxes);
    // The column name goes into the SQL text because a name cannot be a bound parameter. Pass only
    // column names written in the test.
    const auto column = [&](const char *name) {
        return security.scalar(QStringLiteral("SELECT %1 FROM Res_tblSandogh WHERE IDSandogh = ?").arg(QLatin1String(name)), {id});
    };

    there.tlbInfo->press(QStringLiteral("Edit"));
    there.txtCodeColS->setText(QStringLiteral("101"));
    there.tlbInfo->press(QStringLiteral("Update"));
    ASSERT_EQ(column("txtCodeColS").toString(), QStringLiteral("101")) << messages.lastText().toStdString();

    // The two workstations change different columns, the code there and the name here. The save is
    // still refused, so the check covers the row as a whole and not just the column being edited.
    here.tlbInfo->press(QStringLiteral("Edit"));
    here.txtSandogName->setText(QStringLiteral("بار سالن"));
    here.tlbInfo->press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(column("txtCodeColS").toString(), QStringLiteral("101"));
    EXPECT_EQ(column("NameSandogh").toString(), QStringLiteral("بار"));
    EXPECT_FALSE(here.editFlag());
    // The reload has brought in the 101, so the retry below stores the new name without wiping the
    // code.
    EXPECT_EQ(here.txtCodeColS->text(), QStringLiteral("101"));
    here.tlbInfo->press(QStringLiteral("Edit"));
    here.txtSandogName->setText(QStringLiteral("بار سالن"));
    here.tlbInfo->press(QStringLiteral("Update"));
    EXPECT_EQ(column("NameSandogh").toString(), QStringLiteral("بار سالن"));
    EXPECT_EQ(column("txtCodeColS").toString(), QStringLiteral("101"));

    // The other form last saw the old name, so its delete is refused after the Yes, and the count
    // of 1 shows the box was kept.
    messages.answerNext(true);
    there.tlbInfo->press(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(security.scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSandogh")).toInt(), 1);
    EXPECT_EQ(there.txtSandogName->text(), QStringLiteral("بار سالن"));
}

void typeText(QWidget *w, const QString &text);

// The deposit frame, the second workstation's opened first: the first's
// correction is kept, the older frame's save and delete are refused and it
// shows the deposit as stored; its next save goes through.
TEST_F(CashScreensTest, AnOlderDepositFrameNeverWritesOverOrDeletesAChangedDeposit)
{
    const qint64 id = Deposits(session).add({QStringLiteral("1395/01/10"), QStringLiteral("واريز"), QStringLiteral("5000000"),
                                              QString(), QString(), txt::kDefaultSandoghName});
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    other.connections.set(db::Role::Security, openAnother(db::Role::Security));
    frmInterData here(session, frmInterData::ModeCashBoxes), there(other, frmInterData::ModeCashBoxes);
    // Both frames must stand on the same deposit, or the edits below would touch different rows
    // and never conflict.
    for (frmInterData *f : {&here, &there}) {
        f->cmdVariz->click();
        ASSERT_EQ(f->currentDeposit(), id);
    }
    const auto amount = [&] {
        return mainDb().scalar(QStringLiteral("SELECT txtCurVariz FROM Res_tblVariz WHERE IdCur = ?"), {id}).toDouble();
    };

    there.tlbDesc->press(QStringLiteral("Edit"));
    there.txtCurVariz->setText(QStringLiteral("55000000"));
    there.tlbDesc->press(QStringLiteral("Update"));
    ASSERT_EQ(amount(), 55000000) << messages.lastText().toStdString();

    // Only the description is changed here, yet the amount of 55000000 set elsewhere must survive,
    // so an older screen may not write back even the fields its user left alone.
    here.tlbDesc->press(QStringLiteral("Edit"));
    here.txtDescVariz->setText(QStringLiteral("واريز صبح"));
    messages.clear();
    here.tlbDesc->press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(amount(), 55000000);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT txtDescVariz FROM Res_tblVariz WHERE IdCur = ?"), {id}).toString(),
              QStringLiteral("واريز"));
    EXPECT_EQ(here.txtCurVariz->text(), QStringLiteral("55000000"));
    // After the refusal the frame is browsing again, which lets the user repeat the edit at once
    // on the fresh row.
    EXPECT_TRUE(here.tlbDesc->byKey(QStringLiteral("Edit"))->isEnabled());

    here.tlbDesc->press(QStringLiteral("Edit"));
    here.txtDescVariz->setText(QStringLiteral("واريز صبح"));
    messages.clear();
    here.tlbDesc->press(QStringLiteral("Update"));
    // A save that goes through says nothing, so a count of 0 messages is the sign of success.
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT txtDescVariz FROM Res_tblVariz WHERE IdCur = ?"), {id}).toString(),
              QStringLiteral("واريز صبح"));
    EXPECT_EQ(amount(), 55000000);

    // The second frame knows the new amount, which it saved itself, but not the new description.
    // That is enough for its delete to be refused.
    messages.answerNext(true);
    there.tlbDesc->press(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblVariz WHERE IdCur = ?"), {id}).toInt(), 1);
    EXPECT_EQ(there.txtDescVariz->text(), QStringLiteral("واريز صبح"));
}

TEST_F(CashScreensTest, EveryRecordPartLocksOutsideEntryAndUndoesToBrowse)
{
    // The three toolbars of the base-data form and the ledger's buttons run
    // one record state: boxes locked while browsing (typing changes nothing),
    // open in New, Save and Undo only while entering, Undo back to browsing.
    frmInterData boxes(session, frmInterData::ModeCashBoxes);
    frmInterData staff(session, frmInterData::ModePersonnel);
    frmInterData deposits(session, frmInterData::ModeCashBoxes);
    deposits.cmdVariz->click();
    frmSandoq ledger(session);
    // Gives the toolbars and the ledger's plain buttons one form, so that the same steps can run
    // on each part. The key names New, Update and Undo are shared by both kinds.
    struct Part {
        const char *name;
        std::function<void(const char *)> press;
        std::function<bool(const char *)> enabled;
        QLineEdit *box;
    };
    // Returns the press and the enabled check for one toolbar. The pointer is captured by value
    // because the parameter is gone once this returns, while the functions live on in the list.
    const auto bar = [](ui::RecordToolbar *tb) {
        return std::pair{std::function<void(const char *)>([tb](const char *k) { tb->press(QLatin1String(k)); }),
                         std::function<bool(const char *)>([tb](const char *k) { return tb->byKey(QLatin1String(k))->isEnabled(); })};
    };
    // Maps the toolbar key names to the ledger's buttons. A key not named here ends at CmdDel, so
    // pass only known ones.
    const auto ledgerButton = [&ledger](const char *k) -> QPushButton * {
        const QString key = QLatin1String(k);
        return key == QLatin1String("New") ? ledger.cmdNew : key == QLatin1String("Update") ? ledger.cmdSabt
             : key == QLatin1String("Undo") ? ledger.cmdUndo : key == QLatin1String("Edit") ? ledger.cmdEdit : ledger.CmdDel;
    };
    std::vector<Part> parts = {
        {"cash boxes", bar(boxes.tlbInfo).first, bar(boxes.tlbInfo).second, boxes.txtSandogName},
        {"personnel", bar(staff.tlbPer).first, bar(staff.tlbPer).second, staff.txtPerName},
        {"deposits", bar(deposits.tlbDesc).first, bar(deposits.tlbDesc).second, deposits.txtDescVariz},
        {"ledger", [&](const char *k) { ledgerButton(k)->click(); }, [&](const char *k) { return ledgerButton(k)->isEnabled(); },
         ledger.txtDescVariz},
    };
    for (const Part &p : parts) {
        SCOPED_TRACE(p.name);
        // Some parts start on a stored record and others on none, so the locked box is compared
        // with its own earlier text and not with an empty one.
        const QString before = p.box->text();
        EXPECT_TRUE(ui::RecordController::looksLocked(p.box));
        typeText(p.box, QStringLiteral("x"));
        EXPECT_EQ(p.box->text(), before);
        EXPECT_FALSE(p.enabled("Update"));
        EXPECT_FALSE(p.enabled("Undo"));

        p.press("New");
        EXPECT_FALSE(ui::RecordController::looksLocked(p.box));
        EXPECT_FALSE(p.enabled("New"));
        EXPECT_TRUE(p.enabled("Update"));
        EXPECT_TRUE(p.enabled("Undo"));
        typeText(p.box, QStringLiteral("x"));
        // Exactly "x" shows two things: the box takes typing now, and New had emptied it of the
        // record shown before.
        EXPECT_EQ(p.box->text(), QStringLiteral("x"));

        messages.answerNext(false); // "No" keeps the entry
        p.press("Undo");
        EXPECT_TRUE(p.enabled("Update"));
        EXPECT_FALSE(ui::RecordController::looksLocked(p.box));
        messages.answerNext(true);
        p.press("Undo");
        EXPECT_TRUE(p.enabled("New"));
        EXPECT_FALSE(p.enabled("Update"));
        EXPECT_TRUE(ui::RecordController::looksLocked(p.box));
    }
    // F7 puts the working date only into a date box that is open for entry.
    deposits.txtDateVariz->setText(QStringLiteral("1400/01/01"));
    QTest::keyClick(deposits.txtDateVariz, Qt::Key_F7);
    QTest::keyClick(ledger.txtDateVariz, Qt::Key_F7);
    EXPECT_EQ(deposits.txtDateVariz->text(), QStringLiteral("1400/01/01"));
    EXPECT_TRUE(ledger.txtDateVariz->text().isEmpty());
}

TEST_F(CashScreensTest, EditingAStoredCashBoxSavesAndReturnsToBrowse)
{
    frmInterData form(session, frmInterData::ModeCashBoxes);
    ui::RecordToolbar *tb = form.tlbInfo;
    ASSERT_TRUE(tb->byKey(QStringLiteral("Edit"))->isEnabled());
    tb->press(QStringLiteral("Edit"));
    EXPECT_TRUE(form.editFlag());
    // Moving to another record would leave the open entry without its row, so the step buttons are
    // off until it is saved or undone.
    EXPECT_FALSE(tb->byKey(QStringLiteral("Next"))->isEnabled()); // no moving away from an entry
    form.txtSandogName->setText(QStringLiteral("صندوق دوم"));
    tb->press(QStringLiteral("Update"));
    EXPECT_FALSE(form.editFlag());
    EXPECT_TRUE(ui::RecordController::looksLocked(form.txtSandogName));
    EXPECT_TRUE(tb->byKey(QStringLiteral("Edit"))->isEnabled());
    EXPECT_EQ(CashBoxes(session).all().first().name, QStringLiteral("صندوق دوم"));
}

TEST_F(CashScreensTest, LedgerScreenListsTodayAndKeepsTotalsAndBalance)
{
    Ledger ledger(session);
    ledger.add({QStringLiteral("1403/01/05"), txt::kKindVariz, QStringLiteral("1500000"), {}, {}, {}, session.cashBox});
    // Dated one day before the working date, so it must be missing from the list and from the
    // totals: one row and 1,500,000, not 1,500,009.
    ledger.add({QStringLiteral("1403/01/04"), txt::kKindVariz, QStringLiteral("9"), {}, {}, {}, session.cashBox});
    frmSandoq form(session);
    EXPECT_EQ(form.GridSandoq->rowCount(), 1);
    EXPECT_EQ(form.lblVariz->text(), QStringLiteral("1,500,000"));
    // With no withdrawals the total is left blank and is not shown as 0.
    EXPECT_TRUE(form.lblBardasht->text().isEmpty());
    EXPECT_TRUE(ui::RecordController::looksLocked(form.txtDateVariz));

    form.cmdNew->click();
    // New fills in the cash box, the date and the source from the session, but not the kind, so
    // the first save below is refused for that alone.
    EXPECT_EQ(form.cmbSandoq->currentText(), session.cashBox);
    EXPECT_EQ(form.txtDateVariz->text(), session.workingDate);
    EXPECT_EQ(form.AzKodamSystem->text(), txt::kSourceSandogh);
    form.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), txt::kMsgPickKind);
    form.cmbNoe->setCurrentIndex(1);
    form.txtCurVariz->setText(QStringLiteral("2000000"));
    form.cmdSabt->click();
    EXPECT_FALSE(form.newFlag());
    EXPECT_EQ(form.GridSandoq->rowCount(), 2);
    // 1,500,000 in less 2,000,000 out is -500,000, and a negative balance is shown in brackets
    // without a sign.
    EXPECT_EQ(form.lblMandeh->text(), QStringLiteral("(500,000)"));

    // Finds the withdrawal without relying on the order of the rows: column 5 holds the withdrawn
    // amount, so if it is empty in row 0 the withdrawal is row 1.
    const int withdrawalRow = form.GridSandoq->item(0, 5)->text().isEmpty() ? 1 : 0;
    EXPECT_TRUE(form.GridSandoq->item(withdrawalRow, 4)->text().isEmpty());
    click(form.GridSandoq, withdrawalRow);
    EXPECT_EQ(form.txtCurVariz->text(), QStringLiteral("2000000"));
    EXPECT_EQ(form.cmbNoe->currentText(), txt::kKindBardasht);
    EXPECT_TRUE(form.CmdDel->isEnabled());
    messages.answerNext(true);
    form.CmdDel->click();
    EXPECT_EQ(form.GridSandoq->rowCount(), 1);
    // The totals are worked out again after the delete, so the balance returns to the deposit
    // alone.
    EXPECT_EQ(form.lblMandeh->text(), QStringLiteral("1,500,000"));
}

// Two workstations on one ledger row: a save or a delete from a screen that
// shows the row as it was before the other workstation changed it is refused
// in Persian and writes nothing; what the other one stored stays.
TEST_F(CashScreensTest, LedgerRowChangedOnAnotherWorkstationIsNeitherOverwrittenNorDeleted)
{
    const qint64 id = Ledger(session).add({QStringLiteral("1403/01/05"), txt::kKindVariz, QStringLiteral("5000"), {}, {}, {}, session.cashBox});
    Session second = session;
    second.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(second.connections, db::Role::Security);
    frmSandoq here(session);
    frmSandoq there(second);
    ASSERT_EQ(here.GridSandoq->rowCount(), 1);
    ASSERT_EQ(there.GridSandoq->rowCount(), 1);
    // A click loads the row into the boxes and fixes the state that a later save or delete is
    // compared with. Both screens therefore load it before either changes it.
    click(here.GridSandoq, 0);
    click(there.GridSandoq, 0);

    // The second workstation changes the amount.
    there.cmdEdit->click();
    there.txtCurVariz->setText(QStringLiteral("7000"));
    there.cmdSabt->click();
    const auto amount = [&] { return mainDb().scalar(QStringLiteral("SELECT txtCurVariz FROM Res_tblVariz WHERE IdCur = ?"), {id}).toDouble(); };
    ASSERT_EQ(amount(), 7000);

    // This one still shows 5,000: its delete and its save are refused.
    messages.clear();
    messages.answerNext(true);
    here.CmdDel->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    // Deleting a ledger row sets DelItem and keeps the row, so 0 here means the refused delete
    // left no trace.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT DelItem FROM Res_tblVariz WHERE IdCur = ?"), {id}).toInt(), 0);

    // The row must be loaded again before the next round, as the earlier click belongs to the old
    // amount.
    click(here.GridSandoq, 0); // shown afresh: 7,000
    click(there.GridSandoq, 0);
    here.cmdEdit->click();
    here.txtCurVariz->setText(QStringLiteral("9000"));
    messages.answerNext(true);
    there.CmdDel->click(); // deleted elsewhere while being edited here
    // Clears the other screen's delete question, so that the text checked next can come only from
    // the refused save.
    messages.clear();
    here.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    // The row still exists with DelItem 1, so an update by id alone would have found it and stored
    // 9000. The amount must stay 7000.
    EXPECT_EQ(amount(), 7000);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT DelItem FROM Res_tblVariz WHERE IdCur = ?"), {id}).toInt(), 1);
    // The word would come from an internal name or error text, which the user should not see in a
    // Persian message.
    for (const auto &m : messages.shown())
        EXPECT_FALSE(m.text.contains(QStringLiteral("ledger"))) << m.text.toStdString();
}

// A cashier with view level of the cash boxes reads the ledger; his typed
// entry and his deletion are refused with a message and write nothing.
TEST_F(CashScreensTest, LedgerScreenAtViewLevelListsButRefusesEntriesAndDeletions)
{
    // Added before the level is lowered, so there is a row to list and to try to delete.
    Ledger(session).add({QStringLiteral("1403/01/05"), txt::kKindVariz, QStringLiteral("1500000"), {}, {}, {}, session.cashBox});
    session.access.setLevel(3, 3);
    frmSandoq form(session);
    ASSERT_EQ(form.GridSandoq->rowCount(), 1);

    // New still opens an entry at this level; the refusal comes at the save, and the count of 1 is
    // the earlier deposit.
    form.cmdNew->click();
    form.cmbNoe->setCurrentIndex(1);
    form.txtCurVariz->setText(QStringLiteral("2000000"));
    form.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblVariz")).toInt(), 1);

    // Either outcome of the refused save is accepted. If the entry is still open it has to be
    // undone first, so that the row below can be selected and deleted.
    if (form.newFlag()) {
        messages.answerNext(true);
        form.cmdUndo->click();
    }
    click(form.GridSandoq, 0);
    messages.answerNext(true);
    form.CmdDel->click();
    EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());
    // Counts only rows not marked as deleted, since a delete that went through would leave the
    // plain count at 1.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblVariz WHERE DelItem = 0")).toInt(), 1);
    EXPECT_EQ(form.GridSandoq->rowCount(), 1);
}

// Types any text, Persian letters and digits included.
void typeText(QWidget *w, const QString &text)
{
    // Sends each character as the text of a key event with no key code, so Persian letters that
    // have no code of their own still arrive. The events go to the given widget, and each QChar is
    // one press, which suits characters of a single UTF-16 unit.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

TEST_F(CashScreensTest, KeysOfTheEntryBoxes)
{
    frmInterData form(session, frmInterData::ModeCashBoxes);
    form.cmdVariz->click();
    form.tlbDesc->press(QStringLiteral("New"));
    QTest::keyClick(form.txtDateVariz, Qt::Key_F7);
    EXPECT_EQ(form.txtDateVariz->text(), session.workingDate); // the working date, not the computer's
    // The letter is dropped and the Persian digit is turned into a Latin one, so "12a۳" leaves
    // "123".
    typeText(form.txtCurVariz, QStringLiteral("12a۳"));
    EXPECT_EQ(form.txtCurVariz->text(), QStringLiteral("123")); // the letter refused with a sign
    EXPECT_FALSE(ui::lastRefusedKey(form.txtCurVariz).isEmpty());

    frmInterData staff(session, frmInterData::ModePersonnel);
    staff.tlbPer->press(QStringLiteral("New"));
    // Starts with nothing chosen, so a key that selected or added an entry would change the index
    // from -1.
    staff.cmbPerSemat->setCurrentIndex(-1);
    typeText(staff.cmbPerSemat, QStringLiteral("پ"));
    EXPECT_EQ(staff.cmbPerSemat->currentIndex(), -1); // chosen from the list only
    QTest::keyClick(staff.txtPerDateStart, Qt::Key_F7);
    EXPECT_EQ(staff.txtPerDateStart->text(), session.workingDate);

    frmSandoq ledger(session);
    ledger.cmdNew->click();
    ledger.cmbNoe->setCurrentIndex(0);
    // The kind decides whether the amount goes in or out, so a stray key must not move the choice
    // away from the deposit.
    typeText(ledger.cmbNoe, QStringLiteral("ب"));
    EXPECT_EQ(ledger.cmbNoe->currentText(), txt::kKindVariz);
}

// The ledger's amount, typed key by key: a fraction or a sign the box used
// to drop ("0.5" stored as 5 rials, "-10000" as 10,000) is refused at the
// save naming the box and stores nothing; a letter is refused as it is typed,
// saying so beside the box.
TEST_F(CashScreensTest, LedgerAmountIsStoredAsTypedOrRefusedNamingTheBox)
{
    frmSandoq form(session);
    // The label constant is trimmed because the refusals name the box without the surrounding
    // blanks.
    const QString box = txt::kLblMablagh.trimmed();
    const auto stored = [&] { return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblVariz")).toInt(); };
    struct Case {
        QString typed;
        QString refusal; // at the save; empty: stored as typed
        double amount;
    };
    // One dot before a short tail is a fraction and is refused, but dots between groups of three
    // are separators: "1.500.000" is stored as 1500000. A minus sign is refused and not dropped.
    const Case cases[] = {
        {QStringLiteral("0.5"), reader::texts::fraction(box), 0},
        {QStringLiteral("2.5"), reader::texts::fraction(box), 0},
        {QStringLiteral("-10000"), reader::texts::negative(box), 0},
        {QStringLiteral("1.500.000"), {}, 1500000},
    };
    for (const Case &c : cases) {
        form.cmdNew->click();
        form.cmbNoe->setCurrentIndex(0);
        form.txtCurVariz->clear();
        typeText(form.txtCurVariz, c.typed);
        // The dots and the sign must stay visible in the box. If they were dropped while typing,
        // the save would see a different number and could not refuse it.
        EXPECT_EQ(form.txtCurVariz->text(), c.typed);
        const int before = stored();
        messages.clear();
        form.cmdSabt->click();
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(stored(), before + 1) << c.typed.toStdString();
            // The maximum is enough to find the stored amount, because the other cases in the list
            // store nothing.
            EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT MAX(txtCurVariz) FROM Res_tblVariz")).toDouble(), c.amount);
        } else {
            EXPECT_EQ(messages.lastText(), c.refusal) << c.typed.toStdString();
            EXPECT_EQ(stored(), before) << c.typed.toStdString();
            form.cmdUndo->click();
        }
    }
    form.cmdNew->click();
    form.txtCurVariz->clear();
    typeText(form.txtCurVariz, QStringLiteral("5000o"));
    EXPECT_EQ(form.txtCurVariz->text(), QStringLiteral("5000"));
    EXPECT_EQ(ui::lastRefusedKey(form.txtCurVariz), ui::texts::refusedKey(box, QStringLiteral("o")));
}

// The cash-box number, the personnel code and the personnel date: a text
// that is no number is refused in Persian, never "Type mismatch".
TEST_F(CashScreensTest, CashBoxNumberAndPersonnelCodeAreRefusedInPersian)
{
    frmInterData boxes(session, frmInterData::ModeCashBoxes);
    // Set from code and not typed, so the bad text gets past the key filter and the check at the
    // save has to catch it.
    for (const char16_t *bad : {u"abc", u"12abc", u"0.5", u"-3"}) {
        messages.clear();
        boxes.tlbInfo->press(QStringLiteral("New"));
        boxes.txtSandoghNum->setText(QString::fromUtf16(bad));
        boxes.txtSandogName->setText(QStringLiteral("بار"));
        boxes.tlbInfo->press(QStringLiteral("Update"));
        EXPECT_TRUE(persianRefusal(messages.lastText(), txt::kLblSandoghNum)) << messages.lastText().toStdString();
        // The refused entry stays open, and it has to be undone with a Yes before the next round
        // can press New.
        messages.answerNext(true);
        boxes.tlbInfo->press(QStringLiteral("Undo"));
    }
    boxes.tlbInfo->press(QStringLiteral("New"));
    boxes.txtSandoghNum->clear();
    typeText(boxes.txtSandoghNum, QStringLiteral("۷x"));
    EXPECT_EQ(boxes.txtSandoghNum->text(), QStringLiteral("7"));
    boxes.txtSandogName->setText(QStringLiteral("بار"));
    boxes.tlbInfo->press(QStringLiteral("Update"));
    EXPECT_EQ(database(db::Role::Security).scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSandogh WHERE NumSandogh = 7")).toInt(), 1);
    // Called without any screen, so the rule is shown to hold in CashBoxes itself and not just in
    // the form.
    EXPECT_THROW(CashBoxes(session).add({QStringLiteral("1.5"), QStringLiteral("دو")}), UserRefusal);

    frmInterData people(session, frmInterData::ModePersonnel);
    // Each case has one bad field, and the refusal must name that one: the third has a good code,
    // 12, but a month of 13, so it must name the date box.
    const struct {
        const char16_t *code, *date;
        QString box;
    } cases[] = {{u"abcd", u"1400/01/01", txt::kLblPerCode.trimmed()},
                 {u"12.5", u"1400/01/01", txt::kLblPerCode.trimmed()},
                 {u"12", u"1400/13/01", txt::kLblPerDateStart.trimmed()}};
    for (const auto &c : cases) {
        messages.clear();
        people.tlbPer->press(QStringLiteral("New"));
        people.txtPerCode->setText(QString::fromUtf16(c.code));
        people.txtPerLastName->setText(QStringLiteral("ياوري"));
        people.txtPerDateStart->setText(QString::fromUtf16(c.date));
        people.cmbPerSemat->setCurrentIndex(0);
        people.tlbPer->press(QStringLiteral("Update"));
        EXPECT_TRUE(persianRefusal(messages.lastText(), c.box)) << messages.lastText().toStdString();
        messages.answerNext(true);
        people.tlbPer->press(QStringLiteral("Undo"));
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblPersonel")).toInt(), 0);
    // A code is digits: "1.500" is no code of 1,500, and "۱۵۰۰" is.
    Person p;
    // Unlike in the amount boxes, a dot is not taken as a separator here, so "1.500" must throw
    // and not become 1500.
    p.codeText = QStringLiteral("1.500");
    p.lastName = QStringLiteral("ياوري");
    p.dateStart = QStringLiteral("1400/1/1");
    p.position = QStringLiteral("صندوقدار");
    EXPECT_THROW(Personnel(session).add(p), UserRefusal);
    // The same person is used again with only the code changed, so the code was the sole reason
    // for the refusal above. Persian digits are accepted and stored as 1500.
    p.codeText = QStringLiteral("۱۵۰۰");
    Personnel(session).add(p);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT CodePer FROM Res_tblPersonel")).toDouble(), 1500);
}

// The personnel code is printed on the person's card as a barcode: read off
// a card into its box (a reader's burst, then Enter) it is taken as the
// card carries it, stored, and printed again on the card; one beyond what
// the courier columns hold is refused at the save naming the box.
TEST_F(CashScreensTest, APersonnelCodeReadOffACardIsTaken)
{
    ui::ProgramInput input;
    frmInterData people(session, frmInterData::ModePersonnel);
    people.show();
    QApplication::setActiveWindow(&people);
    // Only the code arrives as timed keys at a reader's pace, ended by Enter. The rest is set from
    // code afterwards, which also shows that the Enter neither saved nor closed the entry.
    const auto enter = [&](const QString &code) {
        people.tlbPer->press(QStringLiteral("New"));
        people.txtPerCode->setFocus();
        fixture::TimedKeys keys;
        keys.type(people.txtPerCode, code, fixture::TimedKeys::kReader);
        keys.enter(people.txtPerCode, fixture::TimedKeys::kReader);
        people.txtPerLastName->setText(QStringLiteral("ياوري"));
        people.txtPerDateStart->setText(QStringLiteral("1400/01/01"));
        people.cmbPerSemat->setCurrentIndex(0);
    };
    // One more than 2147483647, the largest signed 32-bit value. The box takes the full code and
    // the save refuses it, so the user sees what was read and why it cannot be stored.
    enter(QStringLiteral("2147483648"));
    EXPECT_EQ(people.txtPerCode->text(), QStringLiteral("2147483648"));
    messages.clear();
    people.tlbPer->press(QStringLiteral("Update"));
    // The refusal carries the limit as well as the name of the box.
    EXPECT_EQ(messages.lastText(), reader::texts::above(txt::kLblPerCode.trimmed(), 2147483647));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblPersonel")).toInt(), 0);
    messages.answerNext(true);
    people.tlbPer->press(QStringLiteral("Undo"));

    enter(QStringLiteral("40017"));
    EXPECT_EQ(people.txtPerCode->text(), QStringLiteral("40017"));
    people.tlbPer->press(QStringLiteral("Update"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT CodePer FROM Res_tblPersonel")).toDouble(), 40017);
    report::RecordingViewer viewer;
    people.cmdbarCode->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    // The card prints the digits as plain text, so reading it again gives the same code that was
    // entered.
    EXPECT_EQ(viewer.shown[0].text(QStringLiteral("Barcode1")), QStringLiteral("40017"));
}

// The deposit list shows each amount whole, as stored; its amount box reads
// "1.500.000" as 1,500,000.
TEST_F(CashScreensTest, DepositListShowsAmountsWhole)
{
    frmInterData form(session, frmInterData::ModeCashBoxes);
    form.cmdVariz->click();
    // Covers plain digits, dots as separators and Persian digits, where ۲۵۰۰۰۰۰ is 2500000. The
    // amounts are typed, so they pass through the box's own key handling.
    for (const char16_t *typed : {u"500000", u"1.500.000", u"۲۵۰۰۰۰۰"}) {
        form.tlbDesc->press(QStringLiteral("New"));
        form.txtDateVariz->setText(QStringLiteral("1403/01/05"));
        form.txtCurVariz->clear();
        typeText(form.txtCurVariz, QString::fromUtf16(typed));
        form.tlbDesc->press(QStringLiteral("Update"));
    }
    QStringList shown;
    for (int r = 0; r < form.GridCur->rowCount(); ++r)
        shown << form.GridCur->item(r, 3)->text();
    // Compares the whole list at once, so a missing row, another order or a shortened amount would
    // each fail.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("500,000"), QStringLiteral("1,500,000"), QStringLiteral("2,500,000")}));
    messages.clear();
    form.tlbDesc->press(QStringLiteral("New"));
    form.txtDateVariz->setText(QStringLiteral("1403/01/05"));
    // Set from code, this reaches the save as it stands, and the row count of 3 shows that nothing
    // was added.
    form.txtCurVariz->setText(QStringLiteral("0.5"));
    form.tlbDesc->press(QStringLiteral("Update"));
    EXPECT_FALSE(messages.lastText().isEmpty());
    EXPECT_EQ(form.GridCur->rowCount(), 3);
}


// Stands in for the food area's editor, which this area cannot include.
class FakeFoodEditor : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // The property is set before the signal goes out, so a receiver that reads newFlag during the
    // signal finds the new state.
    void announce(bool editing)
    {
        setProperty("newFlag", editing);
        emit editingChanged(editing);
    }
signals:
    void editingChanged(bool editing);
};

TEST_F(CashScreensTest, FoodModeHostsTheFoodEditorAndLocksOtherTabsWhileItEdits)
{
    auto &registry = ui::ScreenRegistry::instance();
    FakeFoodEditor *editor = nullptr;
    // Registered before the form is built, because the form asks the registry for its editor while
    // it is being constructed. The factory keeps the pointer so that the test can drive the
    // editor, and the parent owns it.
    registry.add(frmInterData::kFoodTabsScreen, [&](QWidget *parent, const QVariant &, Session &) -> QWidget * {
        editor = new FakeFoodEditor(parent);
        return editor;
    });
    frmInterData form(session, frmInterData::ModeFoods);
    ASSERT_TRUE(editor);
    // The editor may sit several levels down, so ancestry is checked and not the direct parent.
    EXPECT_TRUE(form.SSTab1->widget(1)->isAncestorOf(editor));
    editor->announce(true);
    // While the editor has an entry open, tab 0 is locked but its own tab stays usable; otherwise
    // the user could not finish the entry.
    EXPECT_FALSE(form.SSTab1->isTabEnabled(0));
    EXPECT_TRUE(form.SSTab1->isTabEnabled(1));
    editor->announce(false);
    EXPECT_TRUE(form.SSTab1->isTabEnabled(0));
    // The first factory holds a reference to a local variable of this test, and the registry
    // outlives the test, so it is replaced by one that captures nothing and returns no editor.
    registry.add(frmInterData::kFoodTabsScreen, [](QWidget *, const QVariant &, Session &) -> QWidget * { return nullptr; });
}

#include "ScreensTest.moc"

} // namespace
