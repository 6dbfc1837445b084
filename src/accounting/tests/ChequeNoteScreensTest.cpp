#include "accounting/Screens.h"
#include "common/testing/Typing.h"
#include "accounting/cheques/ChequeService.h"
#include "accounting/cheques/ChequeTexts.h"
#include "accounting/cheques/FrmDaryaftany.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/loans/LoanService.h"
#include "accounting/loans/LoanTexts.h"
#include "accounting/notes/FrmAghsat.h"
#include "accounting/notes/NoteTexts.h"
#include "app/shell/ScreenPresenter.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/db/DbTexts.h"
#include "common/db/Schema.h"
#include "common/testing/TestDatabase.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordController.h"

#include <cmath>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QSqlRecord>
#include <QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>

using namespace tarvelo;
using namespace tarvelo::accounting;

namespace {

QAction *toolbarKey(QToolBar *bar, const char *name)
{
    for (QAction *a : bar->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

class ChequeNoteScreensTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        session.access = AccessLevels::all(5);
        session.fiscalYear = QStringLiteral("1390");
    }
};

TEST_F(ChequeNoteScreensTest, ChequeRegisterEntersSavesAndFollowsTheFlags)
{
    cheques::FrmDaryaftany screen(session);
    EXPECT_TRUE(toolbarKey(screen.Toolbar7, "New")->isEnabled());
    EXPECT_FALSE(toolbarKey(screen.Toolbar7, "Edit")->isEnabled());
    screen.runToolbar7(QStringLiteral("New"));
    screen.txtDateVosol->setText(QStringLiteral("1390/02/01"));
    // Persian digits typed into the amount go in as the digits they are.
    for (const QChar c : QStringLiteral("۱۵x")) // typed one by one, as a Persian keyboard sends them
        QTest::sendKeyEvent(QTest::Click, screen.txtMablagh, Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_EQ(screen.txtMablagh->text(), QStringLiteral("15"));
    screen.txtMablagh->setText(QStringLiteral("1,500,000"));
    screen.chkVosol->click();
    EXPECT_FALSE(screen.chkBargashti->isEnabled());
    EXPECT_FALSE(screen.DarHalVosol->isEnabled());
    EXPECT_FALSE(screen.chkVagozar->isEnabled());
    screen.chkVosol->click();
    screen.chkVagozar->click();
    EXPECT_TRUE(screen.FraVagozar->isVisibleTo(&screen));
    EXPECT_TRUE(screen.chkBargashti->isEnabled()); // bounced and endorsed may go together
    screen.cmdClose_Click();                       // no endorsee named: the tick goes
    EXPECT_FALSE(screen.chkVagozar->isChecked());
    screen.runToolbar7(QStringLiteral("Update"));
    EXPECT_EQ(screen.receivableMode(), cheques::FrmDaryaftany::Mode::Browse);
    EXPECT_EQ(screen.Grid->rowCount(), 1);
    EXPECT_EQ(screen.txtMablagh->text(), QStringLiteral("1,500,000"));
    EXPECT_FALSE(screen.chkVosol->isEnabled()); // locked while browsing

    screen.runToolbar7(QStringLiteral("Edit"));
    screen.txtDateVosol->clear();
    screen.runToolbar7(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), cheques::texts::kNoDate);
    EXPECT_EQ(screen.receivableMode(), cheques::FrmDaryaftany::Mode::Edit);

    // A viewer may open the register but not save in it.
    session.access.setLevel(cheques::kChequeFeature, 3);
    screen.txtDateVosol->setText(QStringLiteral("1390/02/02"));
    screen.runToolbar7(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());
    EXPECT_EQ(screen.receivableMode(), cheques::FrmDaryaftany::Mode::Edit);
}

// A cheque typed and not saved, on either side: Escape, the close box and
// the exit key ask the side's Undo question first; No keeps the register
// open with the cheque as typed, Yes drops it and closes; nothing is stored.
TEST_F(ChequeNoteScreensTest, LeavingTheRegisterWithATypedChequeAsksFirst)
{
    struct Case {
        const char *what;
        bool payable;
        std::function<void(cheques::FrmDaryaftany &)> leave;
    };
    const auto escape = [](cheques::FrmDaryaftany &s) { QTest::keyClick(s.focusWidget() ? s.focusWidget() : &s, Qt::Key_Escape); };
    const auto closeBox = [](cheques::FrmDaryaftany &s) { s.close(); };
    const Case cases[] = {
        {"Escape on a received cheque", false, escape},
        {"the close box on a received cheque", false, closeBox},
        {"the exit key on a received cheque", false, [](cheques::FrmDaryaftany &s) { s.runToolbar7(QStringLiteral("Exit")); }},
        {"Escape on an issued cheque", true, escape},
        {"the exit key on an issued cheque", true, [](cheques::FrmDaryaftany &s) { s.runPayableToolbar(QStringLiteral("Exit")); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        cheques::FrmDaryaftany screen(session);
        screen.show();
        QLineEdit *amount = c.payable ? screen.txtMablaghPar : screen.txtMablagh;
        if (c.payable) {
            screen.SSTab1->setCurrentIndex(1);
            screen.runPayableToolbar(QStringLiteral("New"));
        } else {
            screen.runToolbar7(QStringLiteral("New"));
        }
        amount->setFocus();
        QTest::keyClicks(amount, QStringLiteral("2500000"));
        messages.clear();
        messages.answerNext(false);
        c.leave(screen);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.lastText(), cheques::texts::kUndoNew);
        EXPECT_TRUE(screen.isVisible());
        EXPECT_EQ(amount->text(), QStringLiteral("2500000"));
        messages.answerNext(true);
        c.leave(screen);
        EXPECT_FALSE(screen.isVisible());
        EXPECT_EQ(messages.count(), 2);
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_Daryaftany")).toInt()
                      + mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_Pardakhti")).toInt(),
                  0);
    }
    // Nothing typed: the register closes at once.
    cheques::FrmDaryaftany screen(session);
    screen.show();
    messages.clear();
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ChequeNoteScreensTest, RegisterDoesNotOpenBelowViewLevel)
{
    session.access.setLevel(cheques::kChequeFeature, 2);
    EXPECT_EQ(cheques::openChequeRegister(session, nullptr), nullptr);
    EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());
}

TEST_F(ChequeNoteScreensTest, PayableTabSavesAndListsByPaidState)
{
    cheques::FrmDaryaftany screen(session);
    screen.SSTab1->setCurrentIndex(1);
    screen.runPayableToolbar(QStringLiteral("New"));
    screen.txtDatePardakht->setText(QStringLiteral("1390/03/01"));
    screen.txtMablaghPar->setText(QStringLiteral("700"));
    screen.runPayableToolbar(QStringLiteral("Update"));
    EXPECT_EQ(screen.GridPardakhtani->rowCount(), 1);
    screen.optYes->click();
    EXPECT_EQ(screen.GridPardakhtani->rowCount(), 0);
    EXPECT_TRUE(toolbarKey(screen.tblPardakhti, "New")->isEnabled());
    EXPECT_FALSE(toolbarKey(screen.tblPardakhti, "Del")->isEnabled());
}

// Two workstations with the same cheque open: the second ticks "وصول شد"
// (or "پرداخت شد") and saves; the first, still editing, then saves a bank
// name. The first save is refused in Persian and the collected flag stays;
// an edit or delete of a cheque the other workstation deleted is refused too.
TEST_F(ChequeNoteScreensTest, AStaleEditNeverUndoesAnotherWorkstationsSave)
{
    using cheques::FrmDaryaftany;
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    cheques::ReceivedEntry entry;
    entry.cheque.dateDue = QStringLiteral("1390/02/01");
    entry.cheque.kind = cheques::texts::kKindCheque;
    entry.amountText = QStringLiteral("2500000");
    const qint64 id = cheques::ChequeService(session).saveReceivable(entry);
    auto stored = [&] { return cheques::ChequeService(session).receivable(id); };

    FrmDaryaftany first(session), second(other);
    first.runToolbar7(QStringLiteral("Edit"));
    second.runToolbar7(QStringLiteral("Edit"));
    second.chkVosol->click();
    second.runToolbar7(QStringLiteral("Update"));
    ASSERT_TRUE(stored() && stored()->flags.collected);
    first.txtTozihat->setText(QStringLiteral(u"ملت مركزي"));
    first.runToolbar7(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), cheques::texts::kChangedElsewhere);
    EXPECT_TRUE(stored()->flags.collected);
    EXPECT_TRUE(stored()->drawee.isEmpty());
    // The first workstation shows what is stored now: the cheque left the outstanding list.
    EXPECT_EQ(first.receivableMode(), FrmDaryaftany::Mode::Browse);
    EXPECT_EQ(first.Grid->rowCount(), 0);

    // Read again, the bank name is saved over the collected cheque.
    first.CheckVosol->click();
    ASSERT_EQ(first.Grid->rowCount(), 1);
    first.runToolbar7(QStringLiteral("Edit"));
    first.txtTozihat->setText(QStringLiteral(u"ملت مركزي"));
    first.runToolbar7(QStringLiteral("Update"));
    EXPECT_EQ(stored()->drawee, QStringLiteral(u"ملت مركزي"));
    EXPECT_TRUE(stored()->flags.collected);

    // Deleted on the other workstation: the edit is not answered as saved,
    // and nothing is written.
    second.CheckVosol->click();
    first.runToolbar7(QStringLiteral("Edit"));
    messages.answerNext(true);
    second.runToolbar7(QStringLiteral("Del"));
    ASSERT_FALSE(stored());
    first.txtTozihat->setText(QStringLiteral(u"تجارت"));
    first.runToolbar7(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), cheques::texts::kDeletedElsewhere);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_Daryaftany")).toInt(), 0);
    EXPECT_EQ(first.Grid->rowCount(), 0);

    // Issued cheques: "پرداخت شد" saved on the other workstation stays.
    cheques::IssuedEntry issued;
    issued.cheque.datePaid = QStringLiteral("1390/03/01");
    issued.amountText = QStringLiteral("700000");
    const qint64 paidId = cheques::ChequeService(session).saveIssued(issued);
    auto paid = [&] { return cheques::ChequeService(session).issuedCheque(paidId); };
    first.SSTab1->setCurrentIndex(1);
    second.SSTab1->setCurrentIndex(1);
    first.runPayableToolbar(QStringLiteral("Edit"));
    second.runPayableToolbar(QStringLiteral("Edit"));
    second.chkVosolShod->click();
    second.runPayableToolbar(QStringLiteral("Update"));
    ASSERT_TRUE(paid() && paid()->paid);
    first.txtNameBank->setText(QStringLiteral(u"صادرات"));
    first.runPayableToolbar(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), cheques::texts::kChangedElsewhere);
    EXPECT_TRUE(paid()->paid);
    EXPECT_TRUE(paid()->bank.isEmpty());
    EXPECT_EQ(first.payableMode(), FrmDaryaftany::Mode::Browse);
    // A delete of what the other workstation changed is refused as well.
    first.optYes->click();
    messages.answerNext(true);
    const int before = messages.shown().size();
    second.optYes->click();
    second.runPayableToolbar(QStringLiteral("Edit"));
    second.txtNameBank->setText(QStringLiteral(u"ملي"));
    second.runPayableToolbar(QStringLiteral("Update"));
    EXPECT_EQ(messages.shown().size(), before); // saved without a word
    first.runPayableToolbar(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), cheques::texts::kChangedElsewhereDelete);
    ASSERT_TRUE(paid());
    EXPECT_EQ(paid()->bank, QStringLiteral(u"ملي"));
    // Deleted there, edited here.
    first.runPayableToolbar(QStringLiteral("Edit"));
    messages.answerNext(true);
    second.runPayableToolbar(QStringLiteral("Del"));
    ASSERT_FALSE(paid());
    first.runPayableToolbar(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), cheques::texts::kDeletedElsewhere);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_Pardakhti")).toInt(), 0);
}

TEST_F(ChequeNoteScreensTest, NotesModeAddsAndArchives)
{
    notes::FrmAghsat screen(session, 2);
    EXPECT_EQ(screen.windowTitle(), notes::texts::kCaption);
    EXPECT_FALSE(screen.SSTab1->isTabVisible(0));
    // The record buttons read right to left: New right of Delete.
    screen.show();
    QApplication::processEvents();
    for (QToolBar *bar : screen.findChildren<QToolBar *>()) {
        QAction *n = bar->findChild<QAction *>(QStringLiteral("New"));
        QAction *d = bar->findChild<QAction *>(QStringLiteral("Del"));
        if (n && d && bar->isVisible())
            EXPECT_GT(bar->widgetForAction(n)->x(), bar->widgetForAction(d)->x()) << bar->objectName().toStdString();
    }
    screen.runNoteToolbar(QStringLiteral("New"));
    screen.TypeNote->setCurrentText(QStringLiteral("Work"));
    screen.TitrNote->setText(QStringLiteral("Call the supplier"));
    screen.chkInCheck->setChecked(true);
    screen.runNoteToolbar(QStringLiteral("Update"));
    EXPECT_EQ(screen.GridNote->rowCount(), 1);
    EXPECT_EQ(screen.noteMode(), notes::FrmAghsat::Mode::Browse);
    screen.runNoteToolbar(QStringLiteral("Edit"));
    screen.RakedNote->setChecked(true);
    screen.runNoteToolbar(QStringLiteral("Update"));
    EXPECT_EQ(screen.GridNote->rowCount(), 0);
    EXPECT_TRUE(screen.TitrNote->text().isEmpty());
    screen.chkArshiv->click();
    EXPECT_EQ(screen.GridNote->rowCount(), 1);
}

// The notes screen opened first on one workstation neither writes its older
// note back over another workstation's save (a note taken off the board would
// be on it again) nor deletes a note changed since it showed it.
TEST_F(ChequeNoteScreensTest, AnOlderNotesScreenNeverWritesOverAnotherWorkstationsSave)
{
    notes::NoteEntry e;
    e.note.type = QStringLiteral(u"خريد");
    e.note.title = QStringLiteral(u"تماس با تامين كننده");
    e.note.text = QStringLiteral(u"سفارش گوشت");
    e.note.board = true;
    const qint64 id = notes::NoteService(session).add(e);
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    notes::FrmAghsat here(session, 2), there(other, 2);
    const auto stored = [&] { return *notes::NoteService(session).note(id); };

    there.runNoteToolbar(QStringLiteral("Edit"));
    there.NoteDesc->setPlainText(QStringLiteral(u"سفارش گوشت داده شد؛ فاكتور 999,999,999 ريال"));
    there.chkInCheck->setChecked(false);
    there.runNoteToolbar(QStringLiteral("Update"));
    ASSERT_FALSE(stored().board) << messages.lastText().toStdString();

    here.runNoteToolbar(QStringLiteral("Edit"));
    here.TitrNote->setText(QStringLiteral(u"تماس با تامين كننده گوشت و مرغ سالن غذاخوري"));
    here.runNoteToolbar(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_FALSE(stored().board);
    EXPECT_EQ(stored().title, QStringLiteral(u"تماس با تامين كننده"));
    EXPECT_EQ(here.noteMode(), notes::FrmAghsat::Mode::Browse);
    EXPECT_FALSE(here.chkInCheck->isChecked());
    EXPECT_EQ(here.NoteDesc->toPlainText(), stored().text);
    here.runNoteToolbar(QStringLiteral("Edit"));
    here.TitrNote->setText(QStringLiteral(u"تماس با تامين كننده گوشت و مرغ سالن غذاخوري"));
    here.runNoteToolbar(QStringLiteral("Update"));
    EXPECT_EQ(stored().title, QStringLiteral(u"تماس با تامين كننده گوشت و مرغ سالن غذاخوري"));
    EXPECT_FALSE(stored().board);

    messages.answerNext(true);
    there.runNoteToolbar(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_TRUE(notes::NoteService(session).note(id));
    EXPECT_EQ(there.TitrNote->text(), stored().title);
}

TEST_F(ChequeNoteScreensTest, TheMenuCommandsOpenTheNotesAndTheLoansMode)
{
    registerScreens();
    const struct {
        int mode;
        QString caption;
        int shownTab, hiddenTab;
    } cases[] = {{1, loans::texts::kCaption, 0, 2}, {2, notes::texts::kCaption, 2, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        // What the command runner hands over for a command that sets the mode alone.
        const QVariant mode = app::shell::modeArgument({{QStringLiteral("AghsatFormMode"), c.mode}});
        std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("FrmAghsat"), session, nullptr, mode));
        auto *screen = qobject_cast<notes::FrmAghsat *>(w.get());
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->windowTitle(), c.caption);
        EXPECT_TRUE(screen->SSTab1->isTabVisible(c.shownTab));
        EXPECT_FALSE(screen->SSTab1->isTabVisible(c.hiddenTab));
    }
}

TEST_F(ChequeNoteScreensTest, LoansModeSavesAScheduleAndTheTrialFillsItsPanels)
{
    notes::FrmAghsat screen(session, 1);
    EXPECT_EQ(screen.windowTitle(), loans::texts::kCaption);
    EXPECT_FALSE(screen.SSTab1->isTabVisible(2));
    screen.runLoanToolbar(QStringLiteral("New"));
    screen.cmbTypeVam->setCurrentText(loans::texts::kReceived);
    screen.txtTarafHesab->setText(QStringLiteral("Party"));
    screen.txtBaghimandeh->setText(QStringLiteral("1000000"));
    screen.txtBahreh->setText(QStringLiteral("2"));
    screen.TedadAghsat->setText(QStringLiteral("12"));
    screen.optVamBeh->setChecked(true);
    screen.cmdCalc_Click();
    EXPECT_EQ(screen.lblHarGhast->text(), QStringLiteral("103,333"));
    EXPECT_EQ(screen.lblMablaghT->text(), QStringLiteral("1,239,996"));
    screen.txtDateAvalin->setText(QStringLiteral("1390/06/31"));
    screen.cmbMabna->setCurrentText(loans::texts::kMonthly);
    screen.runLoanToolbar(QStringLiteral("Update"));
    EXPECT_EQ(screen.loanMode(), notes::FrmAghsat::Mode::Browse);
    EXPECT_EQ(screen.GridAsnad->rowCount(), 1);
    ASSERT_EQ(screen.GridAghsat->rowCount(), 12);
    EXPECT_EQ(screen.GridAghsat->item(1, 0)->text(), QStringLiteral("1390/07/30"));
    EXPECT_FALSE(screen.fraCalc->isVisibleTo(&screen));
}

// A barcode read into a cheque's amount, received or paid, or into a loan's
// remaining, typed key by key: the save refuses it naming the box, which
// keeps it, and nothing is stored.
TEST_F(ChequeNoteScreensTest, AFigureAboveItsLargestIsRefusedNamingTheBox)
{
    const QString scanned = QStringLiteral("6260100012345");
    const QString aboveReceipt = reader::texts::above(cheques::texts::kLblAmount, figures::largest(figures::Kind::Receipt));
    {
        cheques::FrmDaryaftany screen(session);
        screen.show();
        screen.runToolbar7(QStringLiteral("New"));
        screen.txtDateVosol->setText(QStringLiteral("1390/02/01"));
        screen.txtMablagh->clear();
        QTest::keyClicks(screen.txtMablagh, scanned);
        screen.runToolbar7(QStringLiteral("Update"));
        EXPECT_EQ(messages.lastText(), aboveReceipt);
        EXPECT_EQ(screen.txtMablagh->text(), scanned);
        EXPECT_EQ(screen.receivableMode(), cheques::FrmDaryaftany::Mode::New);

        screen.SSTab1->setCurrentIndex(1);
        screen.runPayableToolbar(QStringLiteral("New"));
        screen.txtDatePardakht->setText(QStringLiteral("1390/03/01"));
        screen.txtMablaghPar->clear();
        QTest::keyClicks(screen.txtMablaghPar, scanned);
        screen.runPayableToolbar(QStringLiteral("Update"));
        EXPECT_EQ(messages.lastText(), aboveReceipt);
        EXPECT_EQ(screen.txtMablaghPar->text(), scanned);
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_Daryaftany")).toInt(), 0);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_Pardakhti")).toInt(), 0);

    notes::FrmAghsat loan(session, 1);
    loan.show();
    loan.runLoanToolbar(QStringLiteral("New"));
    loan.cmbTypeVam->setCurrentText(loans::texts::kReceived);
    loan.txtTarafHesab->setText(QStringLiteral("Party"));
    loan.txtBaghimandeh->clear();
    QTest::keyClicks(loan.txtBaghimandeh, QStringLiteral("1000000000000"));
    loan.TedadAghsat->setText(QStringLiteral("12"));
    loan.txtDateAvalin->setText(QStringLiteral("1390/06/31"));
    loan.cmbMabna->setCurrentText(loans::texts::kMonthly);
    loan.runLoanToolbar(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), reader::texts::above(loans::texts::kLblRemaining, figures::largest(figures::Kind::Entry)));
    EXPECT_EQ(loan.txtBaghimandeh->text(), QStringLiteral("1000000000000"));
    EXPECT_EQ(loan.GridAsnad->rowCount(), 0);
    // The trial calculation reads it as the save does.
    loan.cmdCalc_Click();
    EXPECT_EQ(messages.lastText(), reader::texts::above(loans::texts::kLblRemaining, figures::largest(figures::Kind::Entry)));
}

// Two workstations show the same loan; the one opened first neither rewrites
// nor deletes it over the other's save, and then shows the stored loan.
TEST_F(ChequeNoteScreensTest, AnOlderLoanScreenNeverWritesOverAnotherWorkstationsSave)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    notes::FrmAghsat first(session, 1);
    first.runLoanToolbar(QStringLiteral("New"));
    first.cmbTypeVam->setCurrentText(loans::texts::kReceived);
    first.txtTarafHesab->setText(QStringLiteral(u"رستوران"));
    first.txtBaghimandeh->setText(QStringLiteral("1000000"));
    first.TedadAghsat->setText(QStringLiteral("10"));
    first.optVamGh->setChecked(true);
    first.txtDateAvalin->setText(QStringLiteral("1390/06/31"));
    first.cmbMabna->setCurrentText(loans::texts::kMonthly);
    first.runLoanToolbar(QStringLiteral("Update"));
    ASSERT_EQ(first.GridAsnad->rowCount(), 1);
    const qint64 number = mainDb().scalar(QStringLiteral("SELECT ValDorehGhest FROM tblAghsat")).toLongLong();
    auto stored = [&] { return loans::LoanService(session).loan(number); };

    notes::FrmAghsat second(other, 1);
    ASSERT_EQ(second.GridAsnad->rowCount(), 1);
    second.runLoanToolbar(QStringLiteral("Edit"));
    second.txtTarafHesab->setText(QStringLiteral(u"بانك ملي شعبه مركزي"));
    second.runLoanToolbar(QStringLiteral("Update"));
    ASSERT_EQ(stored()->party, QStringLiteral(u"بانك ملي شعبه مركزي"));

    first.runLoanToolbar(QStringLiteral("Edit"));
    first.FlagEndAghsat->setChecked(true);
    first.runLoanToolbar(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(stored()->party, QStringLiteral(u"بانك ملي شعبه مركزي"));
    EXPECT_FALSE(stored()->closed);
    EXPECT_EQ(first.loanMode(), notes::FrmAghsat::Mode::Browse);
    EXPECT_EQ(first.txtTarafHesab->text(), QStringLiteral(u"بانك ملي شعبه مركزي"));
    EXPECT_FALSE(first.FlagEndAghsat->isChecked());
    // Shown again, its own edit goes through.
    first.runLoanToolbar(QStringLiteral("Edit"));
    first.TedadAghsat->setText(QStringLiteral("5"));
    first.runLoanToolbar(QStringLiteral("Update"));
    EXPECT_EQ(stored()->count, 5);
    EXPECT_EQ(stored()->party, QStringLiteral(u"بانك ملي شعبه مركزي"));

    // The other workstation has not seen that: its delete is refused.
    messages.answerNext(true);
    second.runLoanToolbar(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_TRUE(stored());
    EXPECT_EQ(second.TedadAghsat->text(), QStringLiteral("5"));
    messages.answerNext(true);
    second.runLoanToolbar(QStringLiteral("Del"));
    EXPECT_FALSE(stored());
}

// A receipt from a loan screen opened before another desk changed the loan,
// or received the same instalment: refused, and the screen shows the loan
// and its instalments as stored, not the ones it listed; shown again, its
// receipt of the next instalment goes through.
TEST_F(ChequeNoteScreensTest, AnOlderLoanScreensReceiptIsRefusedAndShowsTheLoanAsStored)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    notes::FrmAghsat first(session, 1);
    first.runLoanToolbar(QStringLiteral("New"));
    first.cmbTypeVam->setCurrentText(loans::texts::kReceived);
    first.txtTarafHesab->setText(QStringLiteral(u"رستوران"));
    first.txtBaghimandeh->setText(QStringLiteral("900000"));
    first.TedadAghsat->setText(QStringLiteral("3"));
    first.optVamGh->setChecked(true);
    first.txtDateAvalin->setText(QStringLiteral("1390/06/31"));
    first.cmbMabna->setCurrentText(loans::texts::kMonthly);
    first.runLoanToolbar(QStringLiteral("Update"));
    ASSERT_EQ(first.GridAghsat->rowCount(), 3);
    notes::FrmAghsat second(other, 1);
    ASSERT_EQ(second.GridAghsat->rowCount(), 3);

    // The party renamed at the first desk: the second's receipt is refused.
    first.runLoanToolbar(QStringLiteral("Edit"));
    first.txtTarafHesab->setText(QStringLiteral(u"بانك ملي شعبه مركزي"));
    first.runLoanToolbar(QStringLiteral("Update"));
    second.txtDateVosol->setText(QStringLiteral("1390/07/01"));
    second.cmdVosol->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(second.txtTarafHesab->text(), QStringLiteral(u"بانك ملي شعبه مركزي"));
    EXPECT_TRUE(second.GridAghsat->item(0, 3)->text().isEmpty());

    // The first instalment received at the first desk: the second, shown the
    // loan again but not that receipt, is refused and shows it received.
    first.txtDateVosol->setText(QStringLiteral("1390/07/02"));
    first.GridAghsat->setCurrentCell(0, 0);
    first.cmdVosol->click();
    ASSERT_EQ(first.GridAghsat->item(0, 3)->text(), QStringLiteral("1390/07/02"));
    second.txtDateVosol->setText(QStringLiteral("1390/07/03"));
    second.GridAghsat->setCurrentCell(0, 0);
    second.cmdVosol->click();
    EXPECT_EQ(messages.lastText(), loans::texts::kAlreadyReceived);
    EXPECT_EQ(second.GridAghsat->item(0, 3)->text(), QStringLiteral("1390/07/02"));
    EXPECT_EQ(second.lblOwed->text(), first.lblOwed->text());

    second.txtDateVosol->setText(QStringLiteral("1390/08/03"));
    second.cmdVosol->click();
    EXPECT_EQ(second.GridAghsat->item(1, 3)->text(), QStringLiteral("1390/08/03"));
}

// The rate box as a Persian user types it ("۲/۵" is 2.5), or pasted with
// what is no rate: the trial and the save read it alike, or refuse it
// naming the box.
TEST_F(ChequeNoteScreensTest, TheLoanRateIsReadWithItsDecimalMarkByTheTrialAndTheSave)
{
    notes::FrmAghsat screen(session, 1);
    const QString name = loans::texts::kLblRate;
    const struct {
        const char16_t *text;
        bool typed; // key by key, else pasted
        QString shown, refusal, instalment;
        double stored; // -1: nothing stored
    } cases[] = {
        {u"۲/۵", true, QStringLiteral("2/5"), {}, QStringLiteral("108,333"), 2.5},
        {u"2٫5", true, QStringLiteral("2٫5"), {}, QStringLiteral("108,333"), 2.5},
        {u"2abc", true, QStringLiteral("2"), {}, QStringLiteral("103,333"), 2},
        {u"12abc", false, QStringLiteral("12abc"), reader::texts::notANumber(name), {}, -1},
        {u"-2", false, QStringLiteral("-2"), reader::texts::negative(name), {}, -1},
        {u"", false, QString(), reader::texts::empty(name), {}, -1},
        {u"2.125", false, QStringLiteral("2.125"), reader::texts::tooManyDecimals(name, 2), {}, -1},
    };
    int stored = 0;
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        messages.clear();
        screen.runLoanToolbar(QStringLiteral("New"));
        screen.cmbTypeVam->setCurrentText(loans::texts::kReceived);
        screen.txtTarafHesab->setText(QStringLiteral("Party"));
        screen.txtBaghimandeh->setText(QStringLiteral("1000000"));
        screen.TedadAghsat->setText(QStringLiteral("12"));
        screen.txtDateAvalin->setText(QStringLiteral("1390/06/31"));
        screen.cmbMabna->setCurrentText(loans::texts::kMonthly);
        screen.optVamBeh->setChecked(true);
        screen.txtBahreh->clear();
        if (c.typed)
            for (const QChar ch : text)
                QTest::sendKeyEvent(QTest::Click, screen.txtBahreh, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        else
            screen.txtBahreh->setText(text);
        EXPECT_EQ(screen.txtBahreh->text(), c.shown);
        screen.cmdCalc_Click();
        if (c.refusal.isEmpty())
            EXPECT_EQ(screen.lblHarGhast->text(), c.instalment);
        EXPECT_EQ(messages.lastText(), c.refusal);
        messages.clear();
        screen.runLoanToolbar(QStringLiteral("Update"));
        EXPECT_EQ(messages.lastText(), c.refusal);
        if (c.stored >= 0) {
            ++stored;
            EXPECT_EQ(screen.loanMode(), notes::FrmAghsat::Mode::Browse);
            EXPECT_DOUBLE_EQ(mainDb().scalar(QStringLiteral("SELECT txtBahreh FROM tblAghsat ORDER BY ValDorehGhest DESC")).toDouble(),
                             c.stored);
            EXPECT_EQ(screen.txtBahreh->text(), QString::number(c.stored)); // shown as stored
        } else {
            EXPECT_EQ(screen.loanMode(), notes::FrmAghsat::Mode::New);
            messages.answerNext(true);
            screen.runLoanToolbar(QStringLiteral("Undo"));
        }
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tblAghsat")).toInt(), stored);
    }
}

} // namespace

#include <QPushButton>
#include <QSqlRecord>
#include <QTest>

namespace {

TEST_F(ChequeNoteScreensTest, NoteDatesTakeTheWorkingDateByButtonOrF7AndF1OpensTheNotesHelp)
{
    session.workingDate = QStringLiteral("1390/04/04");
    auto topics = std::make_shared<QVariantList>();
    ui::ScreenRegistry::instance().add(QStringLiteral("FrmHelp"), [topics](QWidget *parent, const QVariant &mode, Session &) {
        *topics << mode.toMap().value(QStringLiteral("HelpTopicId"));
        return new QWidget(parent); // no dialog: nothing to wait for
    });
    notes::FrmAghsat screen(session, 2);
    EXPECT_FALSE(screen.cmdDateNote->isEnabled()); // browsing
    screen.runNoteToolbar(QStringLiteral("New"));
    QTest::keyClick(screen.DateNote, Qt::Key_F7);
    EXPECT_EQ(screen.DateNote->text(), QStringLiteral("1390/04/04"));
    screen.DateAlarm->setText(QStringLiteral("1390/01/01"));
    screen.cmdDateAlarm->click();
    EXPECT_EQ(screen.DateAlarm->text(), QStringLiteral("1390/04/04"));
    QTest::keyClick(screen.DateNote, Qt::Key_F1);
    screen.cmdHelp->click();
    EXPECT_EQ(*topics, (QVariantList{540, 730}));
}

} // namespace

namespace {

TEST_F(ChequeNoteScreensTest, LoansRecordReceiptsListThemByTheTicksAnnounceThemAndFitTheScreen)
{
    notes::FrmAghsat screen(session, 1);
    // A loan of 1,000,000 to "Party" in three monthly instalments from 1390/1/5.
    auto typeLoan = [&] {
        screen.cmbTypeVam->setCurrentText(loans::texts::kPaid);
        screen.txtTarafHesab->setText(QStringLiteral("Party"));
        screen.txtBaghimandeh->setText(QStringLiteral("1000000"));
        screen.TedadAghsat->setText(QStringLiteral("3"));
        screen.txtDateAvalin->setText(QStringLiteral("1390/1/5"));
        screen.cmbMabna->setCurrentText(loans::texts::kMonthly);
    };
    screen.runLoanToolbar(QStringLiteral("New"));
    typeLoan();
    screen.chkNahamgon->setChecked(true);
    screen.runLoanToolbar(QStringLiteral("Update"));
    ASSERT_EQ(screen.GridAghsat->rowCount(), 3);
    EXPECT_EQ(screen.GridAghsat->item(0, 1)->text(), QStringLiteral("333,334")) << "the remainder on the first, as ticked";
    EXPECT_EQ(screen.GridAghsat->item(0, 0)->text(), QStringLiteral("1390/01/05"));
    EXPECT_EQ(screen.lblOwed->text(), QStringLiteral("1,000,000"));

    // The instalment list is on screen at 1024x768.
    screen.resize(1024, 700);
    screen.show();
    QApplication::processEvents();
    EXPECT_LE(screen.minimumSizeHint().width(), 1024);
    EXPECT_LE(screen.minimumSizeHint().height(), 700);
    const QRect list(screen.GridAghsat->mapTo(&screen, QPoint(0, 0)), screen.GridAghsat->size());
    EXPECT_TRUE(screen.rect().contains(list));
    EXPECT_GE(list.height(), 3 * screen.GridAghsat->verticalHeader()->defaultSectionSize());

    // A receipt needs a real date; the chosen instalment is then received.
    screen.txtDateVosol->setText(QStringLiteral("1390/13/01"));
    screen.cmdVosol->click();
    EXPECT_EQ(messages.lastText(), calendar::badDateRefusal(loans::texts::kLblReceiptDate));
    screen.txtDateVosol->setText(QStringLiteral("1390/2/7"));
    screen.GridAghsat->setCurrentCell(1, 0); // the user clicks the second instalment
    screen.cmdVosol->click();
    EXPECT_EQ(screen.GridAghsat->item(1, 3)->text(), QStringLiteral("1390/02/07"));
    EXPECT_TRUE(screen.GridAghsat->item(0, 3)->text().isEmpty());
    EXPECT_EQ(screen.lblOwed->text(), QStringLiteral("666,667"));
    screen.GridAghsat->setCurrentCell(1, 0);
    screen.cmdVosol->click();
    EXPECT_EQ(messages.lastText(), loans::texts::kAlreadyReceived);

    // The report tab lists by the ticks, which exclude each other.
    screen.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(screen.GridReport->rowCount(), 3);
    screen.chkVosol->click();
    EXPECT_EQ(screen.GridReport->rowCount(), 1);
    screen.chkNoVosol->click();
    EXPECT_FALSE(screen.chkVosol->isChecked());
    EXPECT_EQ(screen.GridReport->rowCount(), 2);

    // The alarm takes the two instalments not received, once.
    screen.cmdErsalToAlarm->click();
    EXPECT_EQ(messages.lastText(), loans::texts::kAlarmsSentStart + QStringLiteral("2") + loans::texts::kAlarmsSentEnd);
    screen.cmdErsalToAlarm->click();
    EXPECT_EQ(messages.lastText(), loans::texts::kAllAnnounced) << "two instalments are still unpaid";
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tblNote WHERE chkInCheck = 1")).toInt(), 2);

    // A second loan of the same party from the same first date: a new loan
    // starts unticked, and its instalments get reminders of their own.
    screen.SSTab1->setCurrentIndex(0);
    screen.runLoanToolbar(QStringLiteral("New"));
    EXPECT_FALSE(screen.chkNahamgon->isChecked());
    typeLoan();
    screen.runLoanToolbar(QStringLiteral("Update"));
    ASSERT_EQ(screen.GridAghsat->rowCount(), 3);
    EXPECT_EQ(screen.GridAghsat->item(2, 1)->text(), QStringLiteral("333,334")) << "the remainder on the last";
    screen.cmdErsalToAlarm->click();
    EXPECT_EQ(messages.lastText(), loans::texts::kAlarmsSentStart + QStringLiteral("3") + loans::texts::kAlarmsSentEnd);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tblNote WHERE chkInCheck = 1")).toInt(), 5);
    // The list's "each instalment" is what the instalments are, grouped as every shown amount.
    ASSERT_EQ(screen.GridAsnad->rowCount(), 2);
    EXPECT_EQ(screen.GridAsnad->item(1, 4)->text(), QStringLiteral("333,333"));
}

// A receipt date belongs to the loan shown when it was typed: clicking
// another loan, a new loan or Escape asks before dropping it (Cancel keeps
// the loan and the date), Yes drops it whole, so the receipt key never
// receives the other loan's instalment on it. A date already used for the
// loan's receipt goes with another loan without a question.
TEST_F(ChequeNoteScreensTest, AReceiptDateTypedForOneLoanIsNeverWrittenOnAnother)
{
    notes::FrmAghsat screen(session, 1);
    for (const char *party : {"Party A", "Party B"}) {
        screen.runLoanToolbar(QStringLiteral("New"));
        screen.cmbTypeVam->setCurrentText(loans::texts::kPaid);
        screen.txtTarafHesab->setText(QString::fromUtf8(party));
        screen.txtBaghimandeh->setText(QStringLiteral("900000"));
        screen.TedadAghsat->setText(QStringLiteral("3"));
        screen.txtDateAvalin->setText(QStringLiteral("1390/1/5"));
        screen.cmbMabna->setCurrentText(loans::texts::kMonthly);
        screen.runLoanToolbar(QStringLiteral("Update"));
    }
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_EQ(screen.GridAsnad->rowCount(), 2);
    const auto clickLoan = [&](int row) {
        const QRect cell = screen.GridAsnad->visualRect(screen.GridAsnad->model()->index(row, 1));
        QTest::mouseClick(screen.GridAsnad->viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
    };
    const auto shownParty = [&] { return screen.txtTarafHesab->text(); };
    const auto received = [&] { return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tblAghsatSub WHERE VosolGhestSub = 1")).toInt(); };
    clickLoan(0);
    const QString first = shownParty();
    screen.txtDateVosol->setFocus();
    QTest::keyClicks(screen.txtDateVosol, QStringLiteral("1390/2/7"));

    // Another loan clicked, Cancel: this loan and its date stay.
    messages.clear();
    messages.answerNext(false);
    clickLoan(1);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(), ui::RecordTexts::undoQuestion());
    EXPECT_EQ(shownParty(), first);
    EXPECT_EQ(screen.txtDateVosol->text(), QStringLiteral("1390/2/7"));
    // A new loan, Cancel: the same.
    messages.answerNext(false);
    screen.runLoanToolbar(QStringLiteral("New"));
    EXPECT_EQ(screen.loanMode(), notes::FrmAghsat::Mode::Browse);
    EXPECT_EQ(screen.txtDateVosol->text(), QStringLiteral("1390/2/7"));
    // Escape, Cancel: the screen stays with the date.
    messages.answerNext(false);
    QTest::keyClick(screen.txtDateVosol, Qt::Key_Escape);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.txtDateVosol->text(), QStringLiteral("1390/2/7"));

    // Yes: the other loan is shown and the date typed for the first is gone;
    // its receipt key receives nothing on it.
    messages.answerNext(true);
    clickLoan(1);
    EXPECT_NE(shownParty(), first);
    EXPECT_TRUE(screen.txtDateVosol->text().isEmpty());
    screen.cmdVosol->click();
    EXPECT_EQ(received(), 0);

    // A date used for this loan's receipt stays for its next instalment, and
    // goes with another loan without a question.
    screen.txtDateVosol->setFocus();
    QTest::keyClicks(screen.txtDateVosol, QStringLiteral("1390/2/8"));
    screen.cmdVosol->click();
    EXPECT_EQ(received(), 1);
    EXPECT_EQ(screen.txtDateVosol->text(), QStringLiteral("1390/2/8"));
    messages.clear();
    clickLoan(0);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(shownParty(), first);
    EXPECT_TRUE(screen.txtDateVosol->text().isEmpty());
    screen.cmdVosol->click();
    EXPECT_EQ(received(), 1);
}

TEST_F(ChequeNoteScreensTest, ANoteWithAPasswordIsDeletedOnlyWithItsPassword)
{
    notes::NoteEntry e;
    e.note.type = QStringLiteral("x");
    e.note.title = QStringLiteral("locked");
    e.note.hasPassword = true;
    e.password = QStringLiteral("secret");
    const qint64 id = notes::NoteService(session).add(e);
    EXPECT_THROW(notes::NoteService(session).remove(id, QStringLiteral("wrong"), notes::NoteService(session).stampOf(id)), UserRefusal);

    notes::FrmAghsat screen(session, 2);
    int asked = 0;
    QString answer = QStringLiteral("wrong");
    screen.askPassword = [&](const QString &) {
        ++asked;
        return answer;
    };
    screen.runNoteToolbar(QStringLiteral("Del"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(messages.lastText(), notes::texts::kWrongPassword);
    EXPECT_EQ(screen.GridNote->rowCount(), 1);
    answer = QStringLiteral("secret");
    messages.answerNext(true);
    screen.runNoteToolbar(QStringLiteral("Del"));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(screen.GridNote->rowCount(), 0);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tblNote")).toInt(), 0);
}

// Workstation B's notes or loans screen lists two records; another desk
// then changes the second. B picks it only now, from its list filled before:
// its edit and its delete are refused as changed elsewhere, the other desk's
// change kept, and B shows the record as stored.
TEST_F(ChequeNoteScreensTest, ANoteOrLoanPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const QString bank = QStringLiteral(u"بانك ملي ايران شعبه مركزي خيابان فردوسي تهران");
    const auto rowHolding = [](QTableWidget *grid, const QString &text) {
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (grid->item(r, c) && grid->item(r, c)->text() == text)
                    return r;
        return -1;
    };
    const auto addLoan = [&](const QString &party) {
        notes::FrmAghsat s(session, 1);
        s.runLoanToolbar(QStringLiteral("New"));
        s.cmbTypeVam->setCurrentText(loans::texts::kReceived);
        s.txtTarafHesab->setText(party);
        s.txtBaghimandeh->setText(QStringLiteral("999999999"));
        s.TedadAghsat->setText(QStringLiteral("10"));
        s.optVamGh->setChecked(true);
        s.txtDateAvalin->setText(QStringLiteral("1390/06/31"));
        s.cmbMabna->setCurrentText(loans::texts::kMonthly);
        s.runLoanToolbar(QStringLiteral("Update"));
    };
    struct Case {
        const char *what;
        bool loan, remove;
    };
    const Case cases[] = {{"a note edited", false, false}, {"a note deleted", false, true}, {"a loan edited", true, false}, {"a loan deleted", true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        mainDb().exec(QStringLiteral("DELETE FROM tblNote"));
        mainDb().exec(QStringLiteral("DELETE FROM tblAghsat"));
        mainDb().exec(QStringLiteral("DELETE FROM tblAghsatSub"));
        // The second record, as another desk leaves it, read from the store.
        std::function<QString()> stored;
        std::function<QTableWidget *(notes::FrmAghsat &)> grid;
        QString second;
        if (c.loan) {
            addLoan(QStringLiteral(u"رستوران"));
            addLoan(second = QStringLiteral(u"شركت پخش"));
            const qint64 number = mainDb().scalar(QStringLiteral("SELECT MAX(ValDorehGhest) FROM tblAghsat")).toLongLong();
            stored = [&, number] {
                const auto l = loans::LoanService(session).loan(number);
                return l ? l->party : QString();
            };
            grid = [](notes::FrmAghsat &f) { return f.GridAsnad; };
        } else {
            notes::NoteEntry e;
            e.note.type = QStringLiteral(u"خريد");
            e.note.date = QStringLiteral("1390/01/01");
            e.note.title = QStringLiteral(u"تماس با قصابي");
            notes::NoteService(session).add(e);
            e.note.date = QStringLiteral("1390/01/02");
            e.note.title = second = QStringLiteral(u"تماس با تامين كننده");
            const qint64 id = notes::NoteService(session).add(e);
            stored = [&, id] {
                const auto n = notes::NoteService(session).note(id);
                return n ? n->title : QString();
            };
            grid = [](notes::FrmAghsat &f) { return f.GridNote; };
        }
        notes::FrmAghsat b(other, c.loan ? 1 : 2);
        ASSERT_GE(rowHolding(grid(b), second), 0);
        {
            notes::FrmAghsat a(session, c.loan ? 1 : 2);
            const int row = rowHolding(grid(a), second);
            ASSERT_GE(row, 0);
            fixture::clickRow(grid(a), row, 0);
            if (c.loan) {
                a.runLoanToolbar(QStringLiteral("Edit"));
                a.txtTarafHesab->setText(bank);
                a.runLoanToolbar(QStringLiteral("Update"));
            } else {
                a.runNoteToolbar(QStringLiteral("Edit"));
                a.TitrNote->setText(bank);
                a.runNoteToolbar(QStringLiteral("Update"));
            }
            ASSERT_EQ(stored(), bank) << messages.lastText().toStdString();
        }
        const int row = rowHolding(grid(b), second);
        ASSERT_GE(row, 0);
        fixture::clickRow(grid(b), row, 0);
        QLineEdit *shown = c.loan ? b.txtTarafHesab : b.TitrNote;
        ASSERT_EQ(shown->text(), second); // as the list showed it
        messages.clear();
        const auto run = [&](const QString &key) { c.loan ? b.runLoanToolbar(key) : b.runNoteToolbar(key); };
        if (c.remove) {
            messages.answerNext(true);
            run(QStringLiteral("Del"));
        } else {
            run(QStringLiteral("Edit"));
            shown->selectAll();
            QTest::keyClicks(shown, QStringLiteral("Second desk"));
            run(QStringLiteral("Update"));
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(stored(), bank);
        EXPECT_EQ(shown->text(), bank);
    }
}

} // namespace

namespace {

// Every column of a loan (from the table's declaration) that its form edits
// in a box of the same name, set to nothing, to a third of what it holds
// and to more, on a loan two of whose four instalments were received: whatever
// is stored keeps the received instalments, no more of them than the loan
// counts, within what its plan makes owed; otherwise the save is refused
// and changes nothing.
TEST_F(ChequeNoteScreensTest, NoBoxOfALoanLeavesItsReceivedInstalmentsBeyondItsPlan)
{
    notes::FrmAghsat form(session, 1);
    form.runLoanToolbar(QStringLiteral("New"));
    form.cmbTypeVam->setCurrentText(loans::texts::kReceived);
    form.txtTarafHesab->setText(QStringLiteral(u"رستوران"));
    form.txtBaghimandeh->setText(QStringLiteral("1000000"));
    form.TedadAghsat->setText(QStringLiteral("4"));
    form.optVamGh->setChecked(true);
    form.txtDateAvalin->setText(QStringLiteral("1390/06/31"));
    form.cmbMabna->setCurrentText(loans::texts::kMonthly);
    form.runLoanToolbar(QStringLiteral("Update"));
    const qint64 number = mainDb().scalar(QStringLiteral("SELECT ValDorehGhest FROM tblAghsat")).toLongLong();
    loans::LoanService service(session);
    const auto rows = service.instalments(number);
    ASSERT_EQ(rows.size(), 4);
    for (int i : {0, 1})
        service.receive(rows[i].id, QStringLiteral("1390/07/01"), number, service.stampOf(number));
    const QSqlRecord baseLoan = *mainDb().row(QStringLiteral("SELECT * FROM tblAghsat WHERE ValDorehGhest = ?"), {number});
    const QVector<QSqlRecord> baseRows = mainDb().rows(QStringLiteral("SELECT * FROM tblAghsatSub WHERE R_IDAghsat = ? ORDER BY IdAghsatSub"), {number});
    const auto restore = [&] {
        mainDb().exec(QStringLiteral("DELETE FROM tblAghsatSub WHERE R_IDAghsat = ?"), {number});
        for (const QSqlRecord &r : baseRows) {
            db::ColumnValues values;
            for (int c = 0; c < r.count(); ++c)
                values << qMakePair(r.fieldName(c), r.value(c));
            mainDb().insert(QStringLiteral("tblAghsatSub"), values);
        }
        db::ColumnValues values;
        for (int c = 0; c < baseLoan.count(); ++c)
            if (baseLoan.fieldName(c) != QLatin1String("IdAghsat"))
                values << qMakePair(baseLoan.fieldName(c), baseLoan.value(c));
        mainDb().update(QStringLiteral("tblAghsat"), values, QStringLiteral("ValDorehGhest = ?"), {number});
    };
    QStringList walked;
    const db::Table *table = db::SchemaRegistry::instance().table(db::Role::Main, QStringLiteral("tblAghsat"));
    ASSERT_NE(table, nullptr);
    for (const db::Column &column : table->columns) {
        for (int k = 0; k < 3; ++k) {
            notes::FrmAghsat screen(session, 1);
            auto *box = screen.findChild<QLineEdit *>(column.name);
            if (!box)
                break;
            screen.runLoanToolbar(QStringLiteral("Edit"));
            if (!box->isEnabled() || box->isReadOnly())
                break;
            bool figure = false;
            const double holds = box->text().toDouble(&figure);
            if (!figure)
                break; // a date or a name moves no amount
            const QString value = k == 0 ? QStringLiteral("0") : k == 1 ? QString::number(std::floor(holds / 3), 'f', 0) : QStringLiteral("9000000");
            SCOPED_TRACE((column.name + QStringLiteral(" = ") + value).toStdString());
            walked << column.name;
            box->setText(value);
            messages.clear();
            screen.runLoanToolbar(QStringLiteral("Update"));
            const auto loan = service.loan(number);
            const auto now = service.instalments(number);
            int received = 0;
            double receivedSum = 0;
            for (const loans::Instalment &i : now)
                if (i.received) {
                    ++received;
                    receivedSum += i.amount;
                }
            EXPECT_EQ(received, 2);
            EXPECT_LE(qint64(now.size()), loan->count);
            EXPECT_LE(receivedSum, loans::owedByPlan(*loan));
            if (screen.loanMode() != notes::FrmAghsat::Mode::Browse) {
                EXPECT_FALSE(messages.lastText().isEmpty());
                EXPECT_EQ(now.size(), baseRows.size());
            }
            restore();
        }
    }
    walked.removeDuplicates();
    for (const char *name : {"txtBaghimandeh", "MablaghBalabod", "MablagheHarGhest", "TedadAghsat", "txtBahreh"})
        EXPECT_TRUE(walked.contains(QString::fromLatin1(name))) << name << ": " << walked.join(u' ').toStdString();
}

} // namespace
