/*
 * Drives the posting, held-open, year and voucher print screens against test databases, setting
 * their widgets, running their handlers and then reading back messages, grids and stored rows.
 * Vouchers enter through VoucherStore by way of saved(), so they get their numbers as real ones
 * do, and later steps refer to them by those numbers or by their position in a form's lists. The
 * shared messages recorder carries the dialogue: an answer is queued before the click that asks,
 * and the last text is read after it. Another workstation is imitated by writing to the database
 * or the locks behind an open form. The year tests lean on one another's rules: a closing needs
 * its vouchers posted first, and an opening needs the next year registered.
 */
#include "accounting/Screens.h"
#include "common/testing/TestDatabase.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/db/DbTexts.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/HeldOpen.h"
#include "accounting/core/Posting.h"
#include "accounting/core/VoucherLocks.h"
#include "accounting/core/VoucherStore.h"
#include "accounting/core/YearTexts.h"
#include "accounting/posting/FrmProgressBar.h"
#include "accounting/posting/FrmSanadClose.h"
#include "accounting/posting/FrmSelectGhatee.h"
#include "accounting/posting/PostingTexts.h"
#include "common/core/Reader.h"
#include "accounting/tests/ChartFixture.h"
#include "accounting/vouchers/PrintoutTexts.h"
#include "accounting/vouchers/RepSanadRozaneh.h"
#include "accounting/years/FrmStartAndEnd.h"
#include "accounting/years/FrmYear.h"
#include "common/core/ProgramExit.h"
#include "common/report/Engine.h"
#include "common/text/Literal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace tarvelo;
using namespace tarvelo::accounting;

namespace {

namespace pt = posting::texts;
namespace yt = core::texts::years;

// Year 1403 with a debit, a credit and a temporary-nature account.
class PostingScreensTest : public fixtures::ChartFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because every insert below goes through its main
        // database.
        ChartFixture::SetUp();
        // The three natures matter to the year-end tests: 101 and 201 are permanent and carry over
        // to the next year, while 401 is temporary and has to be brought to zero by a voucher
        // before the closing. The names are also what the printout test expects to read.
        const struct {
            const char *col, *name, *mandeh, *nature;
        } accounts[] = {{"101", "صندوق", "بدهكار", "دائمي"}, {"201", "سرمايه", "بستانكار", "دائمي"}, {"401", "فروش", "بستانكار", "موقت"}};
        for (const auto &a : accounts) {
            mainDb().insert(lit(u"AccCodeCol"), {{lit(u"Col"), QString::fromUtf8(a.col)}, {lit(u"DescriptionCol"), QString::fromUtf8(a.name)}, {lit(u"Mandeh"), QString::fromUtf8(a.mandeh)},
                                              {lit(u"Mahiyat"), QString::fromUtf8(a.nature)}, {lit(u"YearWork"), 1403}});
            // Each general account gets the one subsidiary 0001, the code line() puts on every
            // voucher line; its name is what the printout shows for a line without a detail code.
            mainDb().insert(lit(u"AccCodeMoeen"), {{lit(u"Moeen"), lit(u"0001")}, {lit(u"R_Col"), QString::fromUtf8(a.col)}, {lit(u"DescriptionMoeen"), lit(u"اصلي")},
                                                {lit(u"YearWork"), 1403}});
            // AccTotalCode takes two rows for an account, one for the general code alone and one
            // for the general code with its subsidiary.
            mainDb().insert(lit(u"AccTotalCode"), {{lit(u"Col"), QString::fromUtf8(a.col)}, {lit(u"DescriptionCol"), QString::fromUtf8(a.name)}, {lit(u"YearWork"), 1403}});
            mainDb().insert(lit(u"AccTotalCode"), {{lit(u"Col"), QString::fromUtf8(a.col)}, {lit(u"DescriptionCol"), QString::fromUtf8(a.name)}, {lit(u"Moeen"), lit(u"0001")},
                                                {lit(u"DescriptionMoeen"), lit(u"اصلي")}, {lit(u"YearWork"), 1403}});
        }
        // Registering 1403 makes it a row of the year screens' grid: once 1404 is created there,
        // the grid is expected to hold two rows with 1404 second.
        fixture::registerYearIn(database(db::Role::Security), 1403);
        registerScreens();
    }

    // Builds a line that differs from the others just in account and amounts. The detail code
    // 000000 stands for no detail account, and nothing here checks that the amounts balance; that
    // is left to the voucher that takes the line.
    static core::VoucherLine line(const char *col, double debit, double credit)
    {
        core::VoucherLine l;
        l.col = QString::fromUtf8(col);
        l.moeen = lit(u"0001");
        l.tafsili = lit(u"000000");
        l.descRadif = lit(u"شرح");
        l.debit = debit;
        l.credit = credit;
        return l;
    }
    // The choice form's range by number, from the numbers' lists, shown on its second tab.
    static void listByNumber(posting::FrmSelectGhatee &form, int fromIndex, int toIndex)
    {
        // setChecked emits toggled but not clicked, so the option's click handler is called by
        // hand, here and throughout the tests.
        form.optNumber->setChecked(true);
        form.optNumber_Click();
        // The arguments are positions in the lists, not voucher numbers: with vouchers 1 to 3
        // temporary, indexes 0 and 2 mean the range 1 to 3.
        form.cmbAzNumber->setCurrentIndex(fromIndex);
        form.cmbTaNumber->setCurrentIndex(toIndex);
        // The tab is turned last, when both ends of the range are chosen, so that the grid is
        // filled from the finished range.
        form.SSTab1->setCurrentIndex(1);
    }
    // Stores the lines as a normal voucher of 1403 and returns the number the store gave it. In an
    // empty year the first call gives 1, the next 2, and the tests count on that. A refusal fails
    // the test with its own text but does not stop it.
    int saved(QVector<core::VoucherLine> lines)
    {
        core::SaveRequest r;
        r.voucher.header.description = lit(u"سند");
        r.voucher.header.type = core::TypeNormal;
        r.voucher.lines = std::move(lines);
        // The callback is handed a text and answers yes, so a save that has something to ask goes
        // on without a dialogue.
        const core::SaveResult out = core::VoucherStore(mainDb(), 1403).save(r, core::writerOf(session),
                                                                            [](const QString &) { return true; });
        EXPECT_TRUE(out.saved) << out.refusal.toStdString();
        return out.number;
    }
};

TEST_F(PostingScreensTest, TheChoiceFormOpensOnADateRangeAndItsOptionsSwitchAsTheyShould)
{
    // A new form starts on the date range, so the number frame is locked, and the options and the
    // description that depend on other choices are locked with it.
    posting::FrmSelectGhatee form(session);
    EXPECT_TRUE(form.optDate->isChecked());
    EXPECT_FALSE(form.fNumber->isEnabled());
    EXPECT_TRUE(form.optType1->isChecked());
    EXPECT_FALSE(form.optType2->isEnabled());
    EXPECT_FALSE(form.optType3->isEnabled());
    EXPECT_FALSE(form.txtDescGhatee->isEnabled());
    form.optDescSelectGhatee->setChecked(true);
    form.optDescSelectGhatee_Click();
    EXPECT_EQ(form.txtDescGhatee->text(), pt::kDescDefault);
    // The second date option fills in the working date; going back to the first one must empty the
    // box again, or a date no longer asked for would stay behind.
    form.optDate2->setChecked(true);
    form.optDate2_Click();
    EXPECT_EQ(form.txtDateGhatee->text(), session.workingDate);
    form.optDate1->setChecked(true);
    form.optDate1_Click();
    EXPECT_TRUE(form.txtDateGhatee->text().isEmpty());

    // The range check, in its order.
    const struct {
        // Says which pair of ends the case fills, numbers or dates; the other pair stays empty and
        // must not be complained about.
        bool byNumber;
        const char *from, *to;
        // An empty text means the range is accepted. Equal ends pass, as 3 to 3 does, while 5 to 3
        // is out of order. 12abc is refused with the box named, not read as 12.
        QString text;
    } cases[] = {{true, "", "3", pt::kNumberEmpty},         {true, "1", "", pt::kNumberEmpty},
                 {true, "5", "3", pt::kNumberOrder},        {true, "3", "3", {}},
                 {true, "12abc", "20", tarvelo::reader::texts::badCode(pt::kFromNumber)}, {true, "1", "3x", tarvelo::reader::texts::badCode(pt::kToNumber)},
                 {false, "", "1403/01/05", pt::kDateEmpty}, {false, "1403/01/05", "1403/01/04", pt::kDateOrder},
                 {false, "1403/01/05", "1403/01/05", {}}};
    for (const auto &c : cases) {
        // A fresh choice for each case, so that no end set by the case before it can decide the
        // result.
        posting::PostingChoice choice;
        choice.byNumber = c.byNumber;
        (c.byNumber ? choice.fromNumber : choice.fromDate) = QString::fromUtf8(c.from);
        (c.byNumber ? choice.toNumber : choice.toDate) = QString::fromUtf8(c.to);
        const auto refusal = posting::checkRange(choice);
        // No refusal is turned into an empty string, so accepted and refused cases go through the
        // same comparison.
        EXPECT_EQ(refusal ? refusal->text : QString(), c.text) << c.from << " " << c.to;
    }
}

TEST_F(PostingScreensTest, ConfirmingPostsTheRangeAndTheListsFollow)
{
    // The second voucher below is 50 against 40, and the year's settings must allow unbalanced
    // vouchers before it can be saved at all. The settings are read, changed and saved with their
    // current stamp, so the other settings keep their values.
    core::AccountingSettings a = core::AccountingSettingsStore(mainDb(), 1403).read();
    a.unbalancedAllowed = true;
    core::AccountingSettingsStore(mainDb(), 1403).save(a, session.access, session.security(), core::AccountingSettingsStore(mainDb(), 1403).stampOf());
    saved({line("101", 100, 0), line("201", 0, 100)});
    saved({line("101", 50, 0), line("201", 0, 40)}); // unbalanced: marked, and refused by the run
    saved({line("101", 30, 0), line("401", 0, 30)});

    posting::FrmSelectGhatee form(session);
    form.show();
    ASSERT_EQ(form.cmbAzNumber->count(), 3);
    // The third tab lists final vouchers. With none in the year the form says so and goes back to
    // the first tab by itself.
    form.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(messages.lastText(), pt::kNoFinalInYear);
    EXPECT_EQ(form.SSTab1->currentIndex(), 0);

    listByNumber(form, 0, 2);
    ASSERT_EQ(form.GridSelected->rowCount(), 3);
    // Row 1 is voucher 2, the one that is 10 short on the credit side; row 0 balances and must not
    // carry the same colour.
    EXPECT_EQ(form.GridSelected->item(1, 2)->background().color(), QColor(255, 255, 128));
    EXPECT_NE(form.GridSelected->item(0, 2)->background().color(), QColor(255, 255, 128));
    form.SSTab1->setCurrentIndex(0);

    // Only the first voucher: the second is unbalanced.
    form.cmbTaNumber->setCurrentIndex(0);
    // The list was shown for 1 to 3 and the range has since been narrowed to voucher 1. Posting
    // works on the narrowed range, so the unbalanced voucher 2 does not stop it.
    form.cmdSabt_Click();
    EXPECT_EQ(messages.lastText(), core::texts::kPostDone);
    EXPECT_EQ(form.cmbAzNumber->count(), 2) << "the lists offer what is still temporary";
    // The lists are filled again after a posting and no entry is preselected, so the next range
    // has to be chosen anew.
    EXPECT_EQ(form.cmbAzNumber->currentIndex(), -1);
    EXPECT_EQ(core::VoucherStore(mainDb(), 1403).finalNumbers(), QList<int>{1});
    // The same tab that was refused above now opens, as one voucher is final.
    form.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(form.GridGhatee->rowCount(), 1);
}

// B lists vouchers 1 to 3 on the choice form's second tab. Another
// workstation then corrects voucher 2, or deletes it: B's posting of the
// range is refused whole, naming it, and nothing is made final; the list is
// read again, and posting it as listed goes through. A range B never
// listed is posted as stored.
TEST_F(PostingScreensTest, ARangeListedBeforeAnotherDesksChangeIsNotPosted)
{
    const struct {
        const char *what;
        // Run between the listing and the posting. The correction doubles both sides, so voucher 2
        // goes from 200 against 200 to 400 against 400 and still balances: the refusal must come
        // from the change and not from an imbalance.
        std::function<void()> change;
    } cases[] = {
        {"voucher 2 corrected",
         [&] { mainDb().exec(lit(u"UPDATE AccSubMaster SET Bedehkar = Bedehkar * 2, Bestankar = Bestankar * 2 WHERE R_NumberSanad = 2")); }},
        {"voucher 2 deleted", [&] {
             // The lines go as well as the header, so the voucher is wholly gone and leaves no
             // lines of its own behind.
             mainDb().exec(lit(u"DELETE FROM AccSubMaster WHERE R_NumberSanad = 2"));
             mainDb().exec(lit(u"DELETE FROM AccMaster WHERE NumberSanad = 2"));
         }},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        // The changes name voucher 2, so each round needs the numbers 1 to 3 again. The tables of
        // vouchers, final vouchers and balances are emptied to give the second round the same
        // start as the first.
        for (const char *table : {"AccSubMaster", "AccMaster", "AccGhateeMaster", "AccBedAndBesMaster"})
            mainDb().exec(lit(u"DELETE FROM ") + QString::fromLatin1(table));
        for (int i = 1; i <= 3; ++i)
            saved({line("101", 100.0 * i, 0), line("201", 0, 100.0 * i)});
        posting::FrmSelectGhatee form(session);
        form.show();
        listByNumber(form, 0, 2);
        ASSERT_EQ(form.GridSelected->rowCount(), 3);
        // Written straight to the database, so the open form hears nothing of it and still shows
        // the old list.
        k.change();
        // Cleared so that the text read next can come from this posting alone.
        messages.clear();
        form.cmdSabt_Click();
        EXPECT_EQ(messages.lastText(), db::texts::changedElsewhereRows({lit(u"2")}));
        // Vouchers 1 and 3 were not touched by the change, yet they stay temporary too: the range
        // is posted whole or not at all.
        EXPECT_TRUE(core::VoucherStore(mainDb(), 1403).finalNumbers().isEmpty());
        // The list as stored now; posted from it, the range goes through.
        const int left = form.GridSelected->rowCount();
        // The refused posting has read the list again: 3 rows after the correction, 2 after the
        // deletion.
        EXPECT_EQ(left, core::VoucherStore(mainDb(), 1403).temporaryNumbers().size());
        // The last index depends on the round, 2 with three vouchers left and 1 with two, so it is
        // taken from the list's length.
        listByNumber(form, 0, form.cmbTaNumber->count() - 1);
        form.SSTab1->setCurrentIndex(0);
        form.cmdSabt_Click();
        EXPECT_EQ(messages.lastText(), core::texts::kPostDone);
        EXPECT_EQ(core::VoucherStore(mainDb(), 1403).finalNumbers().size(), left);
    }
    // Not listed: the range typed is posted as it stands.
    saved({line("101", 10, 0), line("201", 0, 10)});
    // What the rounds left is final by now, so the voucher just saved is the one entry of both
    // lists, at index 0. The second tab is never opened on this form.
    posting::FrmSelectGhatee form(session);
    form.optNumber->setChecked(true);
    form.optNumber_Click();
    form.cmbAzNumber->setCurrentIndex(0);
    form.cmbTaNumber->setCurrentIndex(0);
    // The header changes after the form was opened and the range chosen, as in the rounds above.
    // With no list shown there is nothing to hold the voucher against, and it is posted as it now
    // stands.
    mainDb().exec(lit(u"UPDATE AccMaster SET DescriptionSanad = ? WHERE NoeSabt = ?"), {lit(u"اصلاح شده"), core::texts::kTemporary});
    form.cmdSabt_Click();
    EXPECT_EQ(messages.lastText(), core::texts::kPostDone);
    EXPECT_TRUE(core::VoucherStore(mainDb(), 1403).temporaryNumbers().isEmpty());
}

TEST_F(PostingScreensTest, TheHeldOpenListReleasesFromLevelThreeAndCloseAllTakesTheWorkingYear)
{
    // Voucher 5 is held in both years: a lock belongs to a number within a year, so these are
    // three separate locks and the form lists them together.
    core::VoucherLocks(mainDb(), 1403).take(5, lit(u"علي"));
    core::VoucherLocks(mainDb(), 1403).take(6, lit(u"رضا"));
    core::VoucherLocks(mainDb(), 1402).take(5, lit(u"علي"));
    session.access.setLevel(core::HeldOpen::kFeature, 2);
    {
        // At level 2 the list can be read, but the single release is hidden and the release of all
        // is disabled. The block ends this form before the level is raised.
        posting::FrmSanadClose viewer(session, true);
        EXPECT_EQ(viewer.DataGrid->rowCount(), 3);
        EXPECT_TRUE(viewer.cmdCloseSanad->isHidden());
        EXPECT_FALSE(viewer.cmdCloseAll->isEnabled());
    }
    session.access.setLevel(core::HeldOpen::kFeature, 3);
    posting::FrmSanadClose form(session, true);
    form.show();
    // No row is chosen yet, so the form asks for a voucher instead of releasing one.
    form.cmdCloseSanad_Click();
    EXPECT_EQ(messages.lastText(), pt::kChooseVoucher);
    int row = 0;
    // The row is found by the holder's name in column 2, so the test does not depend on the order
    // of the list.
    while (form.DataGrid->item(row, 2)->text() != lit(u"رضا"))
        ++row;
    form.DataGrid->setCurrentCell(row, 1);
    messages.answerNext(true);
    form.cmdCloseSanad_Click();
    EXPECT_EQ(form.DataGrid->rowCount(), 2);
    messages.answerNext(true);
    // Of the two locks left, the one in 1403 goes and the one in 1402 stays, since the release of
    // all covers the working year and no other.
    form.cmdCloseAll_Click();
    ASSERT_EQ(form.DataGrid->rowCount(), 1);
    EXPECT_EQ(form.DataGrid->item(0, 0)->text(), lit(u"1402"));
    EXPECT_TRUE(form.cmdCloseSanad->isHidden());
    EXPECT_FALSE(form.cmdCloseAll->isEnabled());

    // With false as its second argument the form turns the buttons round: on the same single lock
    // of 1402, the single release is locked and the release of all is open.
    posting::FrmSanadClose fromSave(session, false);
    EXPECT_FALSE(fromSave.cmdCloseSanad->isEnabled());
    EXPECT_TRUE(fromSave.cmdCloseAll->isEnabled());
}

// The manager's list shows voucher 6 held by رضا; he leaves it and مريم
// takes it at her desk. Releasing 6 from the list is refused and her lock
// stays; the list is read again and shows her.
TEST_F(PostingScreensTest, TheHeldOpenListDoesNotReleaseALockTakenSinceItWasRead)
{
    core::VoucherLocks(mainDb(), 1403).take(6, lit(u"رضا"));
    posting::FrmSanadClose form(session, true);
    form.show();
    // The number stays 6 while the holder changes, so a release that looked at the number alone
    // would take the new holder's lock.
    core::VoucherLocks(mainDb(), 1403).releaseAny(6);
    core::VoucherLocks(mainDb(), 1403).take(6, lit(u"مريم"));
    form.DataGrid->setCurrentCell(0, 1);
    messages.answerNext(true);
    form.cmdCloseSanad_Click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    ASSERT_EQ(form.DataGrid->rowCount(), 1);
    EXPECT_EQ(form.DataGrid->item(0, 2)->text(), lit(u"مريم"));
    EXPECT_EQ(core::HeldOpen(mainDb()).all().size(), 1);
    // The refusal has brought the list up to date, so the same click on the same row now names the
    // present holder and goes through.
    form.DataGrid->setCurrentCell(0, 1);
    messages.answerNext(true);
    form.cmdCloseSanad_Click();
    EXPECT_TRUE(core::HeldOpen(mainDb()).all().isEmpty());
}

TEST_F(PostingScreensTest, TheYearScreensCreateAYearAndDeletingTheWorkingYearEndsTheProgram)
{
    // The second argument chooses between the plain register, false, and the year manager, true.
    years::FrmYear form(session, false);
    // Nothing is typed yet, and the missing year is the first thing refused.
    form.cmdSabt_Click();
    EXPECT_EQ(messages.lastText(), yt::kNoYear);
    form.txtYear->setText(lit(u"1404"));
    form.txtDateStart->setText(lit(u"1404/01/01"));
    // The year and its first day are given but not its last; an answer is queued in case the form
    // asks before it checks the dates.
    messages.answerNext(true);
    form.cmdSabt_Click();
    EXPECT_EQ(messages.lastText(), yt::kNoDates);
    form.txtDateEnd->setText(lit(u"1404/12/29"));
    messages.answerNext(true);
    form.cmdSabt_Click();
    EXPECT_EQ(messages.lastText(), yt::kCreatedStart + lit(u"1404") + yt::kDoneEnd);
    ASSERT_EQ(form.GridYear->rowCount(), 2);
    EXPECT_EQ(form.GridYear->item(1, 1)->text(), lit(u"1404"));
    EXPECT_EQ(form.GridYear->item(1, 2)->text(), yt::kHasNot);
    // The three general accounts of 1403 are copied into the new year's chart, so vouchers can be
    // entered in 1404 straight away.
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = 1404")), 3);
    EXPECT_TRUE(form.txtYear->text().isEmpty());

    // The manager asks first, then finds the year registered.
    years::FrmYear manager(session, true);
    EXPECT_TRUE(manager.optAll->isChecked());
    manager.txtYear->setText(lit(u"1404"));
    // These are no dates at all, yet the expected text speaks of the year that exists: that check
    // comes before the dates are judged.
    manager.txtDateStart->setText(lit(u"1"));
    manager.txtDateEnd->setText(lit(u"2"));
    messages.answerNext(true);
    manager.cmdSabt_Click();
    EXPECT_EQ(messages.lastText(), yt::kManagerExistsStart + lit(u"1404") + yt::kManagerExistsEnd);

    // Must exist before the deletion, as it records the request to end the program that the test
    // then looks for.
    RecordingExit exit;
    form.txtYear->setText(lit(u"1403"));
    messages.answerNext(true);
    form.CmdDelSanad_Click();
    EXPECT_TRUE(exit.requested());
    EXPECT_EQ(messages.lastText(), yt::kWorkingYearDeleted);
}

TEST_F(PostingScreensTest, TheYearEndScreenKeepsToTheChosenJobAndShowsWhatTheVouchersSay)
{
    years::FrmStartAndEnd form(session);
    form.show();
    EXPECT_FALSE(form.cmdSabt->isEnabled());
    // No job is chosen when the form opens, so saving is locked. Choosing the closing fills in its
    // date and description and shuts the removal tab.
    form.optEnd->setChecked(true);
    form.optEnd_Click();
    EXPECT_EQ(form.txtDate->text(), lit(u"1403/12/28"));
    EXPECT_EQ(form.txtDesc->text(), yt::kClosingDefaultDesc);
    EXPECT_FALSE(form.SSTab1->isTabEnabled(1));
    form.chkStart->setChecked(true);
    form.chkStart_Click();
    EXPECT_EQ(form.txtDateStart->text(), lit(u"1404/01/01")) << "the new year's first day, not a day of the year closed";
    // Going over to the opening takes back what the closing had set: the date becomes the working
    // date, and the tick for opening the next year is removed and locked, since it belongs to a
    // closing.
    form.optStart->setChecked(true);
    form.optStart_Click();
    EXPECT_EQ(form.txtDate->text(), session.workingDate);
    EXPECT_FALSE(form.chkStart->isEnabled());
    EXPECT_FALSE(form.chkStart->isChecked());

    // A temporary voucher left: the closing is refused and the screen stays.
    saved({line("101", 100, 0), line("201", 0, 100)});
    form.optEnd->setChecked(true);
    form.optEnd_Click();
    form.cmdSabt_Click();
    EXPECT_EQ(messages.lastText(), yt::kTemporaryLeft);
    EXPECT_TRUE(form.isVisible());

    // A new form is needed, because choosing a job on the first one has shut its removal tab.
    // Turning to that tab is a choice too: it sets the mode and shuts the other tab.
    years::FrmStartAndEnd removal(session);
    removal.show();
    removal.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(removal.mode(), years::FrmStartAndEnd::Removal);
    EXPECT_FALSE(removal.SSTab1->isTabEnabled(0));
    EXPECT_EQ(removal.lblEnd->text(), yt::kHasNoClosingText);
    EXPECT_FALSE(removal.chkDelEnd->isEnabled());
    EXPECT_FALSE(removal.chkDelStart->isEnabled());
    // Each of these boxes shares one handler, which is told the box that was clicked. Converting
    // needs a voucher number, so the number box appears and the button changes its caption.
    removal.chkTabdil->setChecked(true);
    removal.removalChecks_Click(removal.chkTabdil);
    EXPECT_EQ(removal.CmdDelStart->text(), yt::kConvert);
    EXPECT_FALSE(removal.txtNumber->isHidden());
    // One voucher is stored in the year, with number 1, so the next free number offered is 2.
    removal.cmdAutoSanadNumber_Click();
    EXPECT_EQ(removal.txtNumber->text(), lit(u"2"));
    // setChecked works on a disabled box as well, which lets the test reach this choice with no
    // opening stored. It must undo the conversion: tick, number box and caption all go back.
    removal.chkDelStart->setChecked(true);
    removal.removalChecks_Click(removal.chkDelStart);
    EXPECT_FALSE(removal.chkTabdil->isChecked());
    EXPECT_TRUE(removal.txtNumber->isHidden());
    EXPECT_EQ(removal.CmdDelStart->text(), yt::kDelete);
}

// Every shown box of the year screens reads with a label on its row, at its
// right as the window runs right to left.
TEST_F(PostingScreensTest, TheYearScreensBoxesHaveTheirLabels)
{
    // Returns the object names of the shown boxes that have no label, so a failure names the boxes
    // at fault and an empty list means success.
    auto unlabelled = [](QWidget &screen) {
        screen.resize(1024, 700);
        screen.show();
        // The layout gives the widgets their real places while events are handled; before that the
        // measured rectangles would mean nothing.
        QApplication::processEvents();
        QStringList out;
        for (QLineEdit *box : screen.findChildren<QLineEdit *>()) {
            // Hidden boxes need no label, and the edit inside an editable combo box is part of the
            // combo, not a box of its own.
            if (!box->isVisible() || qobject_cast<QComboBox *>(box->parentWidget()))
                continue;
            // Boxes and labels may sit in different frames, so both are mapped to the screen's
            // coordinates before they are compared.
            const QRect at(box->mapTo(&screen, QPoint()), box->size());
            bool found = false;
            for (QLabel *l : screen.findChildren<QLabel *>()) {
                const QRect r(l->mapTo(&screen, QPoint()), l->size());
                // A label counts when its middle lies within the box's height and its left edge is
                // 0 to 19 pixels from the box's last column. A box 200 wide at x 100 ends at 299,
                // so a label starting at 299 to 318 is accepted and one at 319 is not.
                if (l->isVisible() && !l->text().isEmpty() && r.center().y() >= at.top() && r.center().y() <= at.bottom()
                    && r.left() >= at.right() && r.left() - at.right() < 20)
                    found = true;
            }
            if (!found)
                out << box->objectName();
        }
        return out;
    };
    years::FrmYear register_(session, false);
    EXPECT_EQ(unlabelled(register_), QStringList());
    years::FrmYear manager(session, true);
    EXPECT_EQ(unlabelled(manager), QStringList());
    years::FrmStartAndEnd yearEnd(session);
    yearEnd.optEnd->setChecked(true);
    yearEnd.optEnd_Click();
    yearEnd.chkStart->setChecked(true);
    yearEnd.chkStart_Click();
    EXPECT_EQ(unlabelled(yearEnd), QStringList());
    // The code check's bar shows only while the check runs: idle it is an empty, unlabelled box.
    EXPECT_FALSE(yearEnd.ProgressBar->isVisible());
    yearEnd.cmdBaresiCode_Click();
    EXPECT_FALSE(yearEnd.ProgressBar->isVisible());
    // The removal tab is checked with the conversion ticked, because that brings out the number
    // box, which would otherwise be skipped as hidden.
    yearEnd.SSTab1->setCurrentIndex(1);
    yearEnd.chkTabdil->setChecked(true);
    yearEnd.removalChecks_Click(yearEnd.chkTabdil);
    EXPECT_EQ(unlabelled(yearEnd), QStringList());
}

TEST_F(PostingScreensTest, TheProgressBarMovesWithEachVoucherPosted)
{
    for (int i = 0; i < 4; ++i)
        saved({line("101", 100, 0), line("201", 0, 100)});
    core::PostingRequest p;
    p.fromNumber = 1;
    p.toNumber = 4;
    posting::FrmProgressBar bar(session, p);
    QList<int> shown;
    // Connected before the run, so each step is caught as it happens and not just the final value.
    // Four vouchers make steps of a quarter: 25, 50, 75, 100.
    QObject::connect(bar.DPB, &QProgressBar::valueChanged, [&](int v) { shown << v; });
    ASSERT_TRUE(bar.run().done);
    EXPECT_EQ(shown, (QList<int>{25, 50, 75, 100}));
}

// The closing date offered is one the closing accepts: never before the
// latest final voucher.
TEST_F(PostingScreensTest, TheYearEndScreenOffersAClosingDateItsCheckAccepts)
{
    const int number = saved({line("101", 100, 0), line("201", 0, 100)});
    core::PostingRequest p;
    p.fromNumber = p.toNumber = number;
    // Posted through the service with a final date one day later than the 1403/12/28 the form
    // offers in a year without vouchers. The offer must move to 12/29 with it.
    p.finalDate = lit(u"1403/12/29");
    ASSERT_TRUE(core::Posting(mainDb(), 1403, core::writerOf(session)).run(p).done);
    years::FrmStartAndEnd form(session);
    form.show();
    form.optEnd->setChecked(true);
    form.optEnd_Click();
    EXPECT_EQ(form.txtDate->text(), lit(u"1403/12/29"));
}

// A year's round as a new user goes through it, screen by screen: the next
// year is registered, the sale and its profit-and-loss voucher are posted,
// the year is closed and the next one opened from it.
TEST_F(PostingScreensTest, AYearIsCreatedPostedClosedAndTheNextOpenedThroughTheScreens)
{
    years::FrmYear register_(session, false);
    register_.txtYear->setText(lit(u"1404"));
    register_.txtDateStart->setText(lit(u"1404/01/01"));
    register_.txtDateEnd->setText(lit(u"1404/12/29"));
    register_.cmdSabt_Click();
    ASSERT_EQ(messages.lastText(), yt::kCreatedStart + lit(u"1404") + yt::kDoneEnd);

    // Voucher 1 leaves 500 of debit on 101 and 500 of credit on 401; voucher 2 clears 401 into
    // 201. What remains is 101 with 500 debit and 201 with 500 credit, the balances looked for in
    // 1404 below.
    saved({line("101", 500, 0), line("401", 0, 500)});
    saved({line("401", 500, 0), line("201", 0, 500)}); // the year's profit to capital

    posting::FrmSelectGhatee choice(session);
    choice.show();
    choice.optNumber->setChecked(true);
    choice.optNumber_Click();
    ASSERT_EQ(choice.cmbAzNumber->count(), 2);
    choice.cmbAzNumber->setCurrentIndex(0);
    choice.cmbTaNumber->setCurrentIndex(1);
    // Both vouchers have to be final before the next step, as the closing is refused while a
    // temporary one is left.
    choice.cmdSabt_Click();
    ASSERT_EQ(messages.lastText(), core::texts::kPostDone);
    EXPECT_EQ(core::VoucherStore(mainDb(), 1403).finalNumbers(), (QList<int>{1, 2}));

    years::FrmStartAndEnd yearEnd(session);
    yearEnd.show();
    yearEnd.optEnd->setChecked(true);
    yearEnd.optEnd_Click();
    // With this ticked, one save both closes 1403 and opens 1404, which was registered at the
    // start for that purpose.
    yearEnd.chkStart->setChecked(true);
    yearEnd.chkStart_Click();
    yearEnd.txtDateStart->setText(lit(u"1404/01/01"));
    messages.clear();
    yearEnd.cmdSabt_Click();
    // The whole dialogue of that save is searched, not just its last text, so an error followed by
    // a friendlier message still fails the test.
    for (const auto &shown : messages.shown())
        EXPECT_NE(shown.kind, ui::Messages::Kind::Error) << shown.text.toStdString();

    // The closing carries the two permanent balances; the opening puts them
    // back in the next year, on its own balance rows.
    EXPECT_TRUE(core::VoucherStore(mainDb(), 1403).yearClosed());
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccMaster WHERE YearWork = 1404 AND TypeSanad = 5")), 1);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccSubMaster WHERE YearWork = 1404 AND CodeColSanad = '101' AND Bedehkar = 500")), 1);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccSubMaster WHERE YearWork = 1404 AND CodeColSanad = '201' AND Bestankar = 500")), 1);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccBedAndBesMaster WHERE YearWork = 1404 AND MablaghBedAndBes = 500")), 2);
    // The closing voucher stays in 1403 with two lines, one for each permanent account; 401 stands
    // at zero and adds none.
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccSubMaster WHERE YearWork = 1403 AND R_NumberSanad = 999999")), 2);
}

// A user who may only look (level 3 on every feature) presses every write
// of the register, the posting form and the year-end screen as the
// accountant does, every question answered yes: each is refused with the
// service's own words and nothing of either database changes.
TEST_F(PostingScreensTest, AtViewLevelTheYearPostingAndYearEndScreensStoreNothing)
{
    saved({line("101", 999999999, 0), line("201", 0, 999999999)});
    // Gives the deletion below a registered year to aim at, and one that is not the working year.
    fixture::registerYearIn(database(db::Role::Security), 1405);
    // Taken after the preparations and before the level drops, so any difference found at the end
    // comes from the screens.
    const QStringList before = everyRow();
    session.access = AccessLevels::all(3);
    const QString refused = AccessLevels::defaultRefusal();

    for (const bool manager : {false, true}) {
        SCOPED_TRACE(manager ? "the year manager" : "the register");
        years::FrmYear register_(session, manager);
        register_.txtYear->setText(lit(u"1404"));
        register_.txtDateStart->setText(lit(u"1404/01/01"));
        register_.txtDateEnd->setText(lit(u"1404/12/29"));
        messages.clear();
        // click() does nothing on a disabled button, so getting the refusal shows that the button
        // was open and that the refusal came from behind it.
        register_.cmdSabt->click();
        EXPECT_EQ(messages.lastText(), refused);
        register_.txtYear->setText(lit(u"1405"));
        messages.clear();
        register_.CmdDelSanad->click();
        EXPECT_EQ(messages.lastText(), refused);
    }

    posting::FrmSelectGhatee choice(session);
    choice.show();
    choice.optNumber->setChecked(true);
    choice.optNumber_Click();
    ASSERT_EQ(choice.cmbAzNumber->count(), 1);
    choice.cmbAzNumber->setCurrentIndex(0);
    choice.cmbTaNumber->setCurrentIndex(0);
    messages.clear();
    choice.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), refused) << "the posting";

    years::FrmStartAndEnd yearEnd(session);
    yearEnd.show();
    yearEnd.optEnd->setChecked(true);
    yearEnd.optEnd_Click();
    messages.clear();
    // The temporary voucher would stop this closing too. The text expected is the access refusal,
    // so the level is checked before the state of the year.
    yearEnd.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), refused) << "the closing";
    yearEnd.optStart->setChecked(true);
    yearEnd.optStart_Click();
    messages.clear();
    yearEnd.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), refused) << "the opening";

    EXPECT_EQ(everyRow(), before);
}

TEST_F(PostingScreensTest, TheVoucherPrintoutGroupsByAccountAndPrintsCompactlyForTwoLinesOfOneAccount)
{
    session.restaurantName = lit(u"رستوران");
    // Voucher 1 spreads its credit over two lines of 201, 700 and 500. The printout must join them
    // into one account of 1,200, giving two ranks for three lines.
    saved({line("101", 1200, 0), line("201", 0, 700), line("201", 0, 500)});
    // Both lines of voucher 2 are on 101, the case that is printed compactly, with fields of its
    // own whose names end in 1 or 3.
    saved({line("101", 80, 0), line("101", 0, 80)});
    mainDb().exec(lit(u"UPDATE AccSubMaster SET CodeTafsiliSanad = '000000'"));

    vouchers::VoucherPrintRequest r;
    r.number = 1;
    r.date = lit(u"1403/01/01");
    r.description = fixture::longestWords(lit(u"AccMaster"), lit(u"DescriptionSanad"), 9);
    r.reportDate = fields::longestText(fields::Kind::Date);
    vouchers::RepSanadRozaneh first(session, r);
    const report::Document d = report::run(first);
    tarvelo::fixture::expectReadsOnPaper(d);
    EXPECT_EQ(d.texts(lit(u"Label1")), QStringList{vouchers::printout::kTitleTemporary});
    EXPECT_EQ(d.texts(lit(u"lblCompany")), QStringList{lit(u"رستوران")});
    EXPECT_EQ(d.texts(lit(u"lblRank")), (QStringList{lit(u"1"), lit(u"2")}));
    EXPECT_EQ(d.texts(lit(u"txtDecCol")), (QStringList{lit(u"صندوق"), lit(u"سرمايه")}));
    EXPECT_EQ(d.texts(lit(u"txtBedehkar")), (QStringList{lit(u"1,200"), QString()}));
    EXPECT_EQ(d.texts(lit(u"txtBestankar")), (QStringList{QString(), lit(u"1,200")}));
    EXPECT_EQ(d.texts(lit(u"txtDescTafsili")).first(), lit(u"اصلي")) << "a line without a detail code shows its subsidiary's name";
    EXPECT_TRUE(d.texts(lit(u"txtCodeTafsiliSanad")).first().isEmpty());
    EXPECT_EQ(d.texts(lit(u"txtSumBed")), QStringList{lit(u"1,200")});
    EXPECT_EQ(d.texts(lit(u"lblEmza1")).first(), session.userName);
    // The compact layout's header and rank must be absent here, just as the ordinary rank must be
    // absent from voucher 2 below.
    EXPECT_FALSE(d.printed(lit(u"GroupHeader3")) || d.printed(lit(u"lblRank1")));

    r.number = 2;
    vouchers::RepSanadRozaneh compact(session, r);
    const report::Document c = report::run(compact);
    tarvelo::fixture::expectReadsOnPaper(c);
    EXPECT_EQ(c.texts(lit(u"lblRank1")), (QStringList{lit(u"1"), lit(u"2")}));
    EXPECT_EQ(c.texts(lit(u"txtBedehkar3")), (QStringList{lit(u"80"), QString()}));
    EXPECT_FALSE(c.printed(lit(u"lblRank")));

    // No voucher has this number: the run ends cancelled, with a message, instead of printing an
    // empty sheet.
    r.number = 9;
    vouchers::RepSanadRozaneh none(session, r);
    report::run(none);
    EXPECT_TRUE(none.cancelled());
    EXPECT_EQ(messages.lastText(), vouchers::printout::kNoRecord);
}

// A voucher of ten debits and ten credits at the longest amount a voucher
// line takes, numbered as high as a voucher number runs, and the compact
// voucher of two such lines: every line amount, account total and grand
// total whole and apart.
TEST_F(PostingScreensTest, TheVoucherPrintoutHoldsItsLongestFigures)
{
    using figures::Kind;
    const double entry = figures::longestValue(Kind::Entry);
    QVector<core::VoucherLine> lines;
    for (int i = 0; i < 10; ++i)
        lines << line("101", entry, 0) << line("201", 0, entry);
    // Each line's description is also as long as its column takes, so the figures have to hold
    // their place beside full texts.
    for (core::VoucherLine &l : lines)
        l.descRadif = fixture::longestWords(lit(u"AccSubMaster"), lit(u"DescRadif"));
    saved(lines);
    // The restaurant's and the accounts' names as long as their columns take.
    session.restaurantName = fields::longestWords(255);
    fixture::wordsAtTheirLongest(mainDb(), lit(u"AccCodeCol"), {lit(u"DescriptionCol")});
    fixture::wordsAtTheirLongest(mainDb(), lit(u"AccCodeMoeen"), {lit(u"DescriptionMoeen")});
    fixture::wordsAtTheirLongest(mainDb(), lit(u"AccCodeTafsili"), {lit(u"DescriptionTafsili")});
    // Voucher 2 has two lines of one account, which brings out the compact layout at the same
    // longest amount.
    saved({line("101", entry, 0), line("101", 0, entry)});
    const qint64 longest = qint64(figures::longestValue(Kind::Long));
    // Moves the lines of vouchers 1 and 2 to the two highest numbers: 1 becomes longest - 1 and 2
    // becomes longest. The loop below asks for them by these numbers.
    mainDb().exec(lit(u"UPDATE AccSubMaster SET R_NumberSanad = ? - 2 + R_NumberSanad"), {longest});
    vouchers::VoucherPrintRequest r;
    r.date = lit(u"1403/01/01");
    r.description = fixture::longestWords(lit(u"AccMaster"), lit(u"DescriptionSanad"), 9);
    r.reportDate = fields::longestText(fields::Kind::Date);
    for (const qint64 number : {longest - 1, longest}) {
        SCOPED_TRACE(number);
        r.number = int(number);
        vouchers::RepSanadRozaneh printout(session, r);
        // Not const, because the rank fields are renumbered on the finished document before it is
        // checked.
        report::Document d = report::run(printout);
        ASSERT_FALSE(d.cancelled);
        // A day's voucher: its lines as many as a busy day's.
        for (const QString &rank : {lit(u"lblRank"), lit(u"lblRank1")})
            fixture::numberedAtTheLongest(d, rank, fields::longestText(fields::Kind::DayRow));
        report::PaperRules rules;
        // The compact layout's amount fields carry a 3 at the end of their names, so the rule for
        // the sums has to follow the voucher: txtBedehkar for the first, txtBedehkar3 for the
        // second.
        const QString compact = number == longest ? lit(u"3") : QString(); // the second voucher's two lines print compactly
        rules.sums = {{lit(u"txtSumBed"), {lit(u"txtBedehkar") + compact}}, {lit(u"txtSumBest"), {lit(u"txtBestankar") + compact}}};
        tarvelo::fixture::expectFiguresWholeOnPaper(d, rules);
        EXPECT_TRUE(tarvelo::fixture::printsFigure(d, formatAmount(entry)));
        EXPECT_TRUE(tarvelo::fixture::printsFigure(d, QString::number(number)));
    }
}

} // namespace
