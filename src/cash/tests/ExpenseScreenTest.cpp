/*
 * Drives the expense screen through its own widgets and toolbars, then checks the messages shown,
 * the state of the record and the rows stored. A test creates the form through the screen registry
 * with a mode from 1 to 4 and works on the tab that mode shows. Another workstation is played by a
 * copy of the session with its own database connections, so two forms can hold different views of
 * one row. Pickers are replaced by functions that answer at once, and questions are answered by
 * the fixture's messages object.
 */
#include "cash/Screens.h"
#include "cash/core/ExpenseCategories.h"
#include "cash/core/VoucherCoding.h"
#include "cash/expenses/CategoryFrame.h"
#include "cash/expenses/ExpenseEntryTab.h"
#include "cash/expenses/ExpenseReportTab.h"
#include "cash/expenses/FrmHazineha.h"
#include "cash/expenses/ProfitLossTab.h"
#include "cash/expenses/VoucherCodingTab.h"
#include "cash/core/Texts.h"
#include "cash/tests/ExpenseFixture.h"
#include "cash/ui/Pickers.h"
#include "cash/core/Expenses.h"
#include "common/db/DbTexts.h"
#include "common/testing/Typing.h"
#include "common/testing/TimedKeys.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/ProgramInput.h"
#include "common/ui/Grid.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordController.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QStatusTipEvent>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace tarvelo::cash::testing {

using ui::RecordState;

class ExpenseScreenTest : public ExpenseFixture {
protected:
    void SetUp() override
    {
        ExpenseFixture::SetUp();
        registerScreens();
        // Reads the party member when the picker is called, not when it is set, so a test changes
        // the answer between two clicks by assigning party. It captures this, which is why
        // TearDown() has to take it out before the fixture is destroyed.
        setPartyPicker([this](QWidget *) { return party; });
        // Answers each request with its own number as the code: pickCode(24) puts "24" in the box.
        // The tests can therefore tell from a stored code which request was made.
        setAccountCodePicker([](QWidget *, int request, const QString &, const QString &) -> std::optional<QString> {
            return QString::number(request);
        });
    }
    void TearDown() override
    {
        setPartyPicker({});
        setAccountCodePicker({});
    }

    // The caller owns the form. The result is null when the registry's widget is not a
    // FrmHazineha, so a test that may get one checks it first. This name hides the base class's
    // open() for database roles inside this class.
    std::unique_ptr<FrmHazineha> open(int mode)
    {
        std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(u8s("FrmHazineha"), session, nullptr,
                                                                          QVariantMap{{u8s("HazinehaFormMode"), mode}}));
        return std::unique_ptr<FrmHazineha>(qobject_cast<FrmHazineha *>(w.release()));
    }

    static bool enabled(ui::RecordToolbar *bar, const char *key) { return bar->byKey(u8s(key))->isEnabled(); }

    // Empty stands for a picker closed without a choice.
    std::optional<PickedParty> party;
};

TEST_F(ExpenseScreenTest, EachModeShowsOnlyItsTabUnderItsCaption)
{
    struct Case {
        int mode;
        QString tab, caption;
    } cases[] = {{1, expensetxt::kTabEntry, expensetxt::kCaption},
                 {2, expensetxt::kTabReport, expensetxt::kCaption},
                 {3, expensetxt::kTabProfitLoss, expensetxt::kProfitLossCaption},
                 {4, expensetxt::kTabCoding, expensetxt::kCodingCaption}};
    for (const Case &c : cases) {
        // Without this the empty-year message of mode 2 would still be in the list when mode 3 is
        // checked, and the comparison below would fail there.
        messages.clear();
        const auto form = open(c.mode);
        ASSERT_TRUE(form) << c.mode;
        EXPECT_EQ(form->SSTab1->count(), 1) << c.mode;
        EXPECT_EQ(form->SSTab1->tabText(0), c.tab) << c.mode;
        EXPECT_EQ(form->windowTitle(), c.caption) << c.mode;
        // The report of an empty year says so.
        EXPECT_EQ(messages.contains(expensetxt::kNoRowsThisYear), c.mode == 2) << c.mode;
    }
}

// The party code boxes take their codes from their pickers: a key typed or a
// reader's code read into them changes nothing, and the sign says so naming
// the box; the code the picker gave stays.
TEST_F(ExpenseScreenTest, APartyCodeBoxTakesItsCodeOnlyFromItsPicker)
{
    // Remembers the last status tip sent to an object of the application. Empty tips are skipped,
    // because they clear the sign and would wipe the text the test wants to read. Returning false
    // lets the event go on to its receiver.
    struct LastSign : QObject {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::StatusTip && !static_cast<QStatusTipEvent *>(event)->tip().isEmpty())
                last = static_cast<QStatusTipEvent *>(event)->tip();
            return false;
        }
        QString last;
    } sign;
    qApp->installEventFilter(&sign);
    ui::ProgramInput input;
    fixture::TimedKeys keys;
    const auto form = open(1);
    form->show();
    ExpenseEntryTab *tab = form->entry;
    tab->tlbRize->press(u8s("New"));
    const qint64 company = mainDb().insert(u8s("Res_Company"), {{u8s("FlagAshkhas"), 0}, {u8s("FlagRaked"), 0}, {u8s("CompanyName"), u8s("نانوايي")}},
                                           u8s("IdCompany"));
    party = PickedParty{company, u8s("x")};
    // Fills txtCodeTaraf before the loop, so for that box "nothing changed" means the picked code
    // survived, not merely that an empty box stayed empty.
    tab->cmdHazinehTaraf->click();
    for (QLineEdit *box : {tab->txtCodeTaraf, tab->txtCodeTalar}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QString before = box->text();
        sign.last.clear();
        QTest::keyClicks(box, u8s("12"));
        EXPECT_EQ(box->text(), before);
        EXPECT_TRUE(sign.last.contains(ui::boxName(box))) << sign.last.toStdString();
        // The reader's keys reach the box that has the focus.
        box->setFocus();
        // On a platform where the window does not become active there is no focus widget at all,
        // and that is accepted. Focus on some other widget is not, since the keys would then go to
        // the wrong box.
        ASSERT_TRUE(!QApplication::focusWidget() || QApplication::focusWidget() == box);
        keys.type(box, u8s("6260100012345"), fixture::TimedKeys::kReader);
        keys.enter(box, fixture::TimedKeys::kReader);
        EXPECT_EQ(box->text(), before);
    }
    EXPECT_EQ(tab->txtCodeTaraf->text(), QString::number(company));
    qApp->removeEventFilter(&sign);
}

TEST_F(ExpenseScreenTest, EntryTabEntersEditsAndDeletesThroughTheToolbar)
{
    const auto form = open(1);
    ExpenseEntryTab *tab = form->entry;
    // An empty year: no grid, locked fields, only New.
    EXPECT_TRUE(tab->GridHazineh->isHidden());
    EXPECT_TRUE(enabled(tab->tlbRize, "New"));
    EXPECT_FALSE(enabled(tab->tlbRize, "Edit"));
    EXPECT_FALSE(enabled(tab->tlbRize, "Del"));
    EXPECT_TRUE(ui::RecordController::looksLocked(tab->txtHazinehDate));
    // The entry tab's range ends on day 29 even in 1403, a leap year whose last month has 30 days.
    // The report tab differs, as the search test below shows.
    EXPECT_EQ(tab->txtFilter2->text(), u8s("1403/12/29"));

    tab->tlbRize->press(u8s("New"));
    EXPECT_EQ(tab->cmbHazinehGroup->currentText(), expensetxt::kGroupProfitLoss);
    EXPECT_EQ(tab->cmbHazinehCalc->currentText(), expensetxt::kCalcMonthly);
    EXPECT_EQ(tab->cmbTypePardakht->currentText(), expensetxt::kPayCash);
    EXPECT_EQ(tab->NameSandoq->currentText(), session.cashBox);
    EXPECT_FALSE(tab->NameSandoq->isEnabled());

    // A typo in the amount is refused and the entry stays.
    tab->txtHazinehDate->setText(u8s("1403/03/10"));
    // An empty amount is refused like a mistyped one. The record stays in the New state, so the
    // values already entered are kept and the next Update continues the same entry.
    tab->txtHazinehCur->setText(QString());
    tab->tlbRize->press(u8s("Update"));
    EXPECT_EQ(messages.lastText(), expensetxt::kAmountWrong);
    EXPECT_EQ(tab->record()->state(), RecordState::New);

    tab->txtHazinehCur->setText(u8s("45000"));
    tab->cmbDasteBandi->setCurrentText(kFood);
    tab->txtHazinehDesc->setPlainText(u8s("نان"));
    party = PickedParty{0, QString()};
    const qint64 company = mainDb().insert(u8s("Res_Company"), {{u8s("FlagAshkhas"), 0}, {u8s("FlagRaked"), 0}, {u8s("CompanyName"), u8s("نانوايي")}},
                                           u8s("IdCompany"));
    // The picker's own name, "x", is not what the tab shows: it expects the company name stored
    // under the code, so the row has to be inserted before the click.
    party = PickedParty{company, u8s("x")};
    tab->cmdHazinehTaraf->click();
    EXPECT_EQ(tab->txtCodeTaraf->text(), QString::number(company));
    EXPECT_EQ(tab->cmbHazinehTaraf->text(), u8s("نانوايي"));
    // A picker closed without a choice changes nothing.
    party.reset();
    tab->cmdHazinehTaraf->click();
    EXPECT_EQ(tab->cmbHazinehTaraf->text(), u8s("نانوايي"));

    messages.clear();
    tab->tlbRize->press(u8s("Update"));
    EXPECT_EQ(tab->record()->state(), RecordState::BrowseRows);
    // The seeded year has no vouchers, so the first one made gets number 1. The message is put
    // together from a start, the number and an end.
    EXPECT_TRUE(messages.contains(expensetxt::kVoucherSavedStart + u8s("1") + expensetxt::kVoucherSavedEnd));
    EXPECT_FALSE(tab->GridHazineh->isHidden());
    EXPECT_EQ(tab->GridHazineh->rowCount(), 1);
    EXPECT_EQ(tab->lblHazinehSum->text(), u8s("45,000"));
    EXPECT_EQ(tab->lblTedad->text(), u8s("1"));
    // An expense paid in cash also writes a withdrawal of the same amount to Res_tblVariz. Editing
    // has to change that row and deleting has to remove it, which the counts further down check.
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblVariz WHERE txtCurBardasht = 45000")), 1);

    // Edit the amount: the temporary voucher follows, and says so.
    tab->tlbRize->press(u8s("Edit"));
    tab->txtHazinehCur->setText(u8s("50000"));
    messages.clear();
    tab->tlbRize->press(u8s("Update"));
    EXPECT_TRUE(messages.contains(expensetxt::kVoucherStaysStart + u8s("1") + expensetxt::kVoucherFollowsEdit));
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblVariz WHERE txtCurBardasht = 50000")), 1);

    // Undo answered No keeps the entry; Yes brings back the stored values.
    tab->tlbRize->press(u8s("Edit"));
    tab->txtHazinehCur->setText(u8s("1"));
    // answerNext() covers one question only. The second Undo has no prepared answer and goes
    // through as Yes, and so does the Del below.
    messages.answerNext(false);
    tab->tlbRize->press(u8s("Undo"));
    EXPECT_EQ(tab->record()->state(), RecordState::Edit);
    tab->tlbRize->press(u8s("Undo"));
    EXPECT_EQ(tab->txtHazinehCur->text(), u8s("50000"));

    // Deleting the last expense empties the list.
    tab->tlbRize->press(u8s("Del"));
    EXPECT_EQ(tab->record()->state(), RecordState::BrowseEmpty);
    EXPECT_TRUE(tab->GridHazineh->isHidden());
    // With no rows the total is blank, not "0".
    EXPECT_EQ(tab->lblHazinehSum->text(), QString());
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblVariz")), 0);
}

// Two workstations show the same expense; the one opened first neither
// rewrites nor deletes it over the other's edit, and then shows what is stored.
TEST_F(ExpenseScreenTest, AnOlderEntryTabNeverWritesOverAnotherWorkstationsEdit)
{
    // With the switch off no voucher is made, so the test is about the expense and its cash-box
    // withdrawal alone.
    setSwitch(false);
    const qint64 id = Expenses(session).add(entry(u8s("1403/03/10"), u8s("45000"))).id;
    // The copy keeps the same user, year and cash box and differs in its connections, so both
    // sessions work on the same data as two separate workstations would.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const auto first = open(1);
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(u8s("FrmHazineha"), other, nullptr,
                                                                     QVariantMap{{u8s("HazinehaFormMode"), 1}}));
    auto *second = qobject_cast<FrmHazineha *>(w.get());
    ASSERT_TRUE(second);
    ExpenseEntryTab *here = first->entry, *there = second->entry;
    // Both tabs have to show the expense before either one edits it; otherwise the first tab would
    // have read the new amount and there would be nothing to refuse.
    ASSERT_EQ(here->currentId(), id);
    ASSERT_EQ(there->currentId(), id);

    there->tlbRize->press(u8s("Edit"));
    there->txtHazinehCur->setText(u8s("999,999,999"));
    there->tlbRize->press(u8s("Update"));
    ASSERT_EQ(expense(id).value(u8s("txtHazinehCur")).toDouble(), 999999999.0) << messages.lastText().toStdString();

    // Only the description is changed here, but the tab still holds the amount 45000. Were the
    // save let through with the tab's old values, it would put 45000 back over 999999999. The
    // refusal must also leave the description as it was, so no half of the edit is stored.
    here->tlbRize->press(u8s("Edit"));
    here->txtHazinehDesc->setPlainText(u8s("نان و پنير"));
    here->tlbRize->press(u8s("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(expense(id).value(u8s("txtHazinehCur")).toDouble(), 999999999.0);
    EXPECT_EQ(expense(id).value(u8s("txtHazinehDesc")).toString(), u8s("خريد نان 'تازه'"));
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblVariz WHERE txtCurBardasht = 999999999")), 1);
    // It shows the stored expense, out of the entry; an edit from there is saved.
    EXPECT_EQ(here->record()->state(), RecordState::BrowseRows);
    EXPECT_EQ(here->txtHazinehCur->text(), u8s("999999999"));
    // The refusal made the tab read the row again. This edit therefore starts from the current
    // version and is accepted, with the other workstation's amount kept.
    here->tlbRize->press(u8s("Edit"));
    here->txtHazinehDesc->setPlainText(u8s("نان و پنير"));
    here->tlbRize->press(u8s("Update"));
    EXPECT_EQ(expense(id).value(u8s("txtHazinehDesc")).toString(), u8s("نان و پنير"));
    EXPECT_EQ(expense(id).value(u8s("txtHazinehCur")).toDouble(), 999999999.0);
    // A new expense entered elsewhere by the same login only clears its
    // last-entry marker on this one: no refusal for that.
    const qint64 later = Expenses(other).add(entry(u8s("1403/03/11"), u8s("1000"))).id;
    here->tlbRize->press(u8s("Edit"));
    here->txtHazinehDesc->setPlainText(u8s("نان و پنير تازه"));
    here->tlbRize->press(u8s("Update"));
    EXPECT_EQ(expense(id).value(u8s("txtHazinehDesc")).toString(), u8s("نان و پنير تازه")) << messages.lastText().toStdString();
    // The stamp is read just before the removal, so it matches the row as stored and the removal
    // is not taken for a stale one. The extra expense has to go because the counts below expect
    // one row, then none.
    Expenses(other).remove(later, Expenses(other).stampOf(later));

    // The other workstation has not seen that save: its delete is refused.
    there->tlbRize->press(u8s("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblHazineh")), 1);
    EXPECT_EQ(there->txtHazinehDesc->toPlainText(), u8s("نان و پنير تازه"));
    // The refused delete reloaded the tab, so the same key pressed again now acts on the version
    // the user can see, and it succeeds.
    there->tlbRize->press(u8s("Del"));
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblHazineh")), 0);
}

// Workstation B's entry tab lists the month's two expenses before another
// desk corrects the second one's amount; B picks it only then, types a
// description and saves, or deletes it. Both are refused as changed
// elsewhere, the corrected amount and its cash-box withdrawal are kept, and
// B's tab shows the expense as stored.
TEST_F(ExpenseScreenTest, AnExpensePickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    setSwitch(false);
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "deleted" : "edited and saved");
        // Each round starts from two fresh expenses. Without emptying both tables the second round
        // would find the first one's rows, and the counts of 2 expenses and 1 withdrawal would be
        // wrong.
        mainDb().exec(u8s("DELETE FROM Res_tblHazineh"));
        mainDb().exec(u8s("DELETE FROM Res_tblVariz"));
        Expenses(session).add(entry(u8s("1403/03/10"), u8s("45000")));
        const qint64 id = Expenses(session).add(entry(u8s("1403/03/11"), u8s("120000"))).id;
        std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(u8s("FrmHazineha"), other, nullptr,
                                                                         QVariantMap{{u8s("HazinehaFormMode"), 1}}));
        auto *form = qobject_cast<FrmHazineha *>(w.get());
        ASSERT_TRUE(form);
        ExpenseEntryTab *b = form->entry;
        int row = -1;
        // The row is found by its id, so the test does not depend on how the grid sorts. The same
        // index is then used in the other desk's grid, which lists the same two expenses; the
        // assertion after that click confirms it.
        for (int r = 0; r < b->GridHazineh->rowCount(); ++r)
            if (ui::gridValue(b->GridHazineh, r, u8s("IdHazineh")).toLongLong() == id)
                row = r;
        ASSERT_GE(row, 0);
        {
            // The other desk's form lives only in this block, so it is closed again before B picks
            // the row.
            const auto a = open(1);
            fixture::clickRow(a->entry->GridHazineh, row, 1);
            ASSERT_EQ(a->entry->currentId(), id);
            a->entry->tlbRize->press(u8s("Edit"));
            a->entry->txtHazinehCur->setFocus();
            a->entry->txtHazinehCur->selectAll();
            fixture::typeKeys(a->entry->txtHazinehCur, u8s("999,999,999"));
            a->entry->tlbRize->press(u8s("Update"));
            ASSERT_EQ(expense(id).value(u8s("txtHazinehCur")).toDouble(), 999999999.0) << messages.lastText().toStdString();
        }
        fixture::clickRow(b->GridHazineh, row, 1);
        ASSERT_EQ(b->currentId(), id);
        // B's box shows 120000 though 999999999 is already stored: picking a row shows the version
        // the list was filled with. The save or delete has to be checked against that version, not
        // against a row read at the moment of the click. Commas are removed so the check does not
        // depend on grouping.
        EXPECT_EQ(b->txtHazinehCur->text().remove(QLatin1Char(',')), u8s("120000")); // as its list showed it
        messages.clear();
        if (remove) {
            // The question before deleting is answered Yes, so it is the changed row that stops
            // the delete and not the answer.
            messages.answerNext(true);
            b->tlbRize->press(u8s("Del"));
        } else {
            b->tlbRize->press(u8s("Edit"));
            b->txtHazinehDesc->setFocus();
            fixture::paste(b->txtHazinehDesc, u8s("نان بربري و سنگك براي صبحانه كاركنان آشپزخانه"));
            b->tlbRize->press(u8s("Update"));
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblHazineh")), 2);
        EXPECT_EQ(expense(id).value(u8s("txtHazinehCur")).toDouble(), 999999999.0);
        EXPECT_EQ(expense(id).value(u8s("txtHazinehDesc")).toString(), u8s("خريد نان 'تازه'"));
        EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblVariz WHERE txtCurBardasht = 999999999")), 1);
        EXPECT_EQ(b->record()->state(), RecordState::BrowseRows);
        EXPECT_EQ(b->currentId(), id);
        EXPECT_EQ(b->txtHazinehCur->text().remove(QLatin1Char(',')), u8s("999999999"));
    }
}

TEST_F(ExpenseScreenTest, ViewLevelUserBrowsesButCannotSave)
{
    setSwitch(false);
    // Stored before the level is lowered, so there is a row to browse whatever level 3 permits.
    Expenses(session).add(entry(u8s("1403/02/01"), u8s("700")));
    session.access.setLevel(kExpenseFeature, 3);
    const auto form = open(1);
    ExpenseEntryTab *tab = form->entry;
    EXPECT_EQ(tab->GridHazineh->rowCount(), 1);
    // Level 3 can still start an entry; the refusal comes at Update. The state stays New and the
    // table still holds just the expense of 700.
    tab->tlbRize->press(u8s("New"));
    tab->txtHazinehDate->setText(u8s("1403/03/10"));
    tab->txtHazinehCur->setText(u8s("100"));
    tab->tlbRize->press(u8s("Update"));
    EXPECT_EQ(tab->record()->state(), RecordState::New);
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblHazineh")), 1);
    // The category frame needs level 4.
    messages.clear();
    // Enables the button and calls its handler directly, so the refusal has to come from the
    // handler's own check of the level and not from a disabled button.
    tab->cmdDaste->setEnabled(true);
    tab->cmdDaste_Click();
    EXPECT_EQ(messages.lastText(), expensetxt::kCategoryNotAllowed);
    EXPECT_TRUE(tab->FraDaste->isHidden());
}

TEST_F(ExpenseScreenTest, SearchListsTheRangeAndTheTwelfthMonthsLastDayOnlyInTheReport)
{
    setSwitch(false);
    // Day 30 lies past the entry tab's default end of 1403/12/29, so that tab lists one row. The
    // report lists both, and its total is 700 + 300 = 1,000.
    Expenses(session).add(entry(u8s("1403/12/30"), u8s("700")));
    Expenses(session).add(entry(u8s("1403/05/01"), u8s("300")));
    const auto form = open(1);
    ExpenseEntryTab *tab = form->entry;
    EXPECT_EQ(tab->GridHazineh->rowCount(), 1);
    // The start is later than the end, so no expense can match. The tab then acts as it does for
    // an empty year: grid hidden, count blank, state BrowseEmpty. Undoing the filter brings back
    // the default range and its one row.
    tab->txtFilter1->setText(u8s("1403/06/01"));
    tab->txtFilter2->setText(u8s("1403/05/01"));
    tab->search(u8s("Fillter"));
    EXPECT_TRUE(tab->GridHazineh->isHidden());
    EXPECT_EQ(tab->lblTedad->text(), QString());
    EXPECT_EQ(tab->record()->state(), RecordState::BrowseEmpty);
    tab->search(u8s("UndoFillter"));
    EXPECT_EQ(tab->GridHazineh->rowCount(), 1);

    const auto report = open(2);
    EXPECT_EQ(report->report->GridRepHazineh->rowCount(), 2);
    EXPECT_EQ(report->report->lblRepCur->text(), u8s("1,000"));
    // A filter change clears the result until the next run.
    report->report->cmbRepType->setCurrentIndex(0);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a choice made by the
    // user, so the test emits it to reach the handler that clears the result.
    emit report->report->cmbRepType->activated(0);
    EXPECT_TRUE(report->report->GridRepHazineh->isHidden());
    report->report->filter();
    EXPECT_EQ(report->report->GridRepHazineh->rowCount(), 2);
    report->report->txtRepFilter1->clear();
    messages.clear();
    report->report->filter();
    EXPECT_EQ(messages.lastText(), expensetxt::kRangeMissing);
    // Printing waits for its layout.
    EXPECT_FALSE(report->report->cmdRepReport->isEnabled());
}

TEST_F(ExpenseScreenTest, TheReportsRangeEndsOnTheLastDayOfAYearWithoutALeapDay)
{
    // Has to be set before the form is opened, because the default range is taken from the
    // session's year.
    session.fiscalYear = u8s("1404"); // Esfand has 29 days
    const auto report = open(2);
    EXPECT_EQ(report->report->txtRepFilter2->text(), u8s("1404/12/29"));
    // Opening the report of a year with no rows leaves a message of its own. It is cleared so that
    // the count of 0 below speaks only for filter() and undoFilter().
    messages.clear();
    report->report->filter();
    report->report->undoFilter();
    EXPECT_EQ(report->report->txtRepFilter2->text(), u8s("1404/12/29"));
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
}

TEST_F(ExpenseScreenTest, CategoryFrameSavesRefusesAndRefillsTheCategoryBox)
{
    const auto form = open(1);
    ExpenseEntryTab *tab = form->entry;
    // The frame takes the place of SSFrame2 while it is open: one is hidden when the other shows,
    // and closing the frame swaps them back.
    tab->cmdDaste_Click();
    CategoryFrame *frame = tab->FraDaste;
    EXPECT_FALSE(frame->isHidden());
    EXPECT_TRUE(tab->SSFrame2->isHidden());
    EXPECT_EQ(frame->GridDaste->rowCount(), 1);
    frame->tlbDesc->press(u8s("New"));
    frame->tlbDesc->press(u8s("Update"));
    EXPECT_EQ(messages.lastText(), expensetxt::kCategoryDescMissing);
    frame->DescDaste->setText(u8s("گاز"));
    // Request 25 is refused while the general code is empty, because a subsidiary account belongs
    // to a general one. After request 24 the box holds "24", the stand-alone answer of the
    // fixture's picker.
    frame->pickCode(25); // subsidiary before general
    EXPECT_EQ(messages.lastText(), txt::kMsgPickColFirst);
    frame->pickCode(24);
    EXPECT_EQ(frame->CodeColDaste->text(), u8s("24"));
    frame->tlbDesc->press(u8s("Update"));
    EXPECT_EQ(frame->record()->state(), RecordState::BrowseRows);
    EXPECT_EQ(frame->GridDaste->rowCount(), 2);
    // A taken description is refused and the entry stays.
    frame->tlbDesc->press(u8s("New"));
    frame->DescDaste->setText(kFood);
    frame->tlbDesc->press(u8s("Update"));
    EXPECT_EQ(messages.lastText(), expensetxt::kCategoryTaken);
    EXPECT_EQ(frame->record()->state(), RecordState::New);
    frame->cmdClose->click();
    EXPECT_TRUE(frame->isHidden());
    EXPECT_FALSE(tab->SSFrame2->isHidden());
    // The two are the seeded category and the one just saved; the refused duplicate added nothing.
    // Refilling the box leaves no category chosen, so the user has to pick one.
    EXPECT_EQ(tab->cmbDasteBandi->count(), 2);
    EXPECT_EQ(tab->cmbDasteBandi->currentText(), QString());
}

// The category frame and the voucher-coding tab opened first on one
// workstation neither write their older accounts back over another
// workstation's save nor delete a row changed since they showed it.
// A category being typed in the frame goes by neither its close button nor
// Escape without the question: No keeps the frame with what was typed, Yes
// closes it and stores nothing.
TEST_F(ExpenseScreenTest, ClosingTheCategoryFrameOverATypedCategoryAsksFirst)
{
    const auto form = open(1);
    form->show();
    ExpenseEntryTab *tab = form->entry;
    CategoryFrame *frame = tab->FraDaste;
    // Taken before the loop, so both rounds are held to the same number and a category stored by
    // either way of closing would show.
    const int stored = mainDb().scalar(u8s("SELECT COUNT(*) FROM Res_tblHazinehDesc")).toInt();
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "the close button");
        tab->cmdDaste_Click();
        frame->tlbDesc->press(u8s("New"));
        frame->DescDaste->setFocus();
        fixture::typeKeys(frame->DescDaste, u8s("گاز شهري"));
        // The one step in which the rounds differ. Both ways out have to ask the same question and
        // end in the same state, so the checks around it are shared.
        const auto leave = [&] {
            if (escape)
                QTest::keyClick(frame->DescDaste, Qt::Key_Escape);
            else
                frame->cmdClose->click();
        };
        messages.clear();
        messages.answerNext(false);
        leave();
        // Counted since the clear() above, so exactly one question was asked for this attempt to
        // leave.
        EXPECT_EQ(messages.questions(), 1);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->DescDaste->text(), u8s("گاز شهري"));
        EXPECT_EQ(frame->record()->state(), RecordState::New);
        messages.answerNext(true);
        leave();
        EXPECT_FALSE(frame->isVisible());
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(tab->SSFrame2->isHidden());
        EXPECT_EQ(mainDb().scalar(u8s("SELECT COUNT(*) FROM Res_tblHazinehDesc")).toInt(), stored);
    }
}

TEST_F(ExpenseScreenTest, AnOlderCategoryOrCodingRowNeverWritesOverAnotherWorkstationsSave)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    // Opens a form on a session passed in; the fixture's open() works on its own session only.
    const auto openOn = [](Session &s, int mode) {
        std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(u8s("FrmHazineha"), s, nullptr,
                                                                         QVariantMap{{u8s("HazinehaFormMode"), mode}}));
        return std::unique_ptr<FrmHazineha>(qobject_cast<FrmHazineha *>(w.release()));
    };
    const qint64 food = mainDb().scalar(u8s("SELECT idDasteAcc FROM Res_tblHazinehDesc")).toLongLong();
    // A column name cannot be bound as a parameter, so it is put into the text, while the id is
    // bound. A NULL reads back as an empty string, which the check of NoeHazineh below relies on.
    const auto category = [&](const char *column) {
        return mainDb().scalar(u8s("SELECT %1 FROM Res_tblHazinehDesc WHERE idDasteAcc = ?").arg(QLatin1String(column)), {food}).toString();
    };
    const auto first = openOn(session, 1), second = openOn(other, 1);
    // Both frames are opened before anything is changed, so each holds the category as it was
    // seeded.
    first->entry->cmdDaste_Click();
    second->entry->cmdDaste_Click();
    CategoryFrame *here = first->entry->FraDaste, *there = second->entry->FraDaste;

    there->tlbDesc->press(u8s("Edit"));
    there->pickCode(24);
    there->tlbDesc->press(u8s("Update"));
    ASSERT_EQ(category("CodeColDaste"), u8s("24")) << messages.lastText().toStdString();
    here->tlbDesc->press(u8s("Edit"));
    // This edit touches another column than the other workstation's, and is still refused: the
    // check is on the row as a whole, not on the fields both have changed. The entry is dropped,
    // and the frame shows the stored code 24.
    here->NoeHazineh->setCurrentIndex(2);
    here->tlbDesc->press(u8s("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(category("CodeColDaste"), u8s("24"));
    EXPECT_TRUE(category("NoeHazineh").isEmpty());
    EXPECT_EQ(here->record()->state(), RecordState::BrowseRows);
    EXPECT_EQ(here->CodeColDaste->text(), u8s("24"));
    here->tlbDesc->press(u8s("Edit"));
    here->NoeHazineh->setCurrentIndex(2);
    here->tlbDesc->press(u8s("Update"));
    EXPECT_EQ(category("NoeHazineh"), expensetxt::kFixedOverhead);
    EXPECT_EQ(category("CodeColDaste"), u8s("24"));
    // This frame last read the row at its own save, before the type was set elsewhere, so its
    // delete is refused. It then shows the new type, as proof that it was read again.
    there->tlbDesc->press(u8s("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblHazinehDesc")), 1);
    EXPECT_EQ(there->NoeHazineh->currentText(), expensetxt::kFixedOverhead);

    // The same sequence for the coding tab. The row is stored before the two forms open, so both
    // read it with the subsidiary code 0001.
    const qint64 row = VoucherCoding(session).add({0, codingVoucherNames().first(), codingSides().first(), u8s("101"), u8s("0001")});
    const auto firstCoding = openOn(session, 4), secondCoding = openOn(other, 4);
    VoucherCodingTab *mine = firstCoding->coding, *theirs = secondCoding->coding;
    theirs->tblSanad->press(u8s("Edit"));
    theirs->pickCode(35);
    theirs->tblSanad->press(u8s("Update"));
    ASSERT_EQ(VoucherCoding(session).byId(row)->moeen, u8s("35")) << messages.lastText().toStdString();
    mine->tblSanad->press(u8s("Edit"));
    // Index 1 is the second of codingSides(), and the row was stored with the first, so the two
    // sides tell whether this save went through.
    mine->cmbNoe->setCurrentIndex(1);
    mine->tblSanad->press(u8s("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(VoucherCoding(session).byId(row)->moeen, u8s("35"));
    EXPECT_EQ(VoucherCoding(session).byId(row)->side, codingSides().first());
    EXPECT_EQ(mine->record()->state(), RecordState::BrowseRows);
    mine->tblSanad->press(u8s("Edit"));
    mine->cmbNoe->setCurrentIndex(1);
    mine->tblSanad->press(u8s("Update"));
    EXPECT_EQ(VoucherCoding(session).byId(row)->side, codingSides().at(1));
    theirs->tblSanad->press(u8s("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_TRUE(VoucherCoding(session).byId(row));
}

TEST_F(ExpenseScreenTest, ProfitAndLossComputesAndCodingTabKeepsItsRows)
{
    const auto pl = open(3);
    ProfitLossTab *tab = pl->profitLoss;
    EXPECT_FALSE(tab->txtGhDateAz->isEnabled());
    EXPECT_EQ(tab->txtGhDateAz->text(), session.workingDate);
    tab->cmdSod->click();
    EXPECT_EQ(messages.lastText(), expensetxt::kMonthMissing);
    mainDb().insert(u8s("Res_tblSefaresh"), {{u8s("DateSefaresh"), u8s("1403/07/20")}, {u8s("CurTotal"), 50000}});
    // The list counts from 0, so index 6 is the seventh month and takes in the order dated
    // 1403/07/20.
    tab->cmbMonth->setCurrentIndex(6);
    tab->cmdSod->click();
    // With one order of 50,000 and no expenses stored, the same amount appears in both labels. A
    // figure with nothing in it, like lbl[0], is left blank instead of showing 0.
    EXPECT_EQ(tab->lbl[4]->text(), u8s("50,000"));
    EXPECT_EQ(tab->lbl[5]->text(), u8s("50,000"));
    EXPECT_EQ(tab->lbl[0]->text(), QString());
    EXPECT_FALSE(tab->cmdPrintSod->isEnabled());

    const auto codingForm = open(4);
    VoucherCodingTab *coding = codingForm->coding;
    EXPECT_TRUE(coding->GridAcc->isHidden());
    EXPECT_TRUE(enabled(coding->tblSanad, "New"));
    EXPECT_FALSE(enabled(coding->tblSanad, "Del"));
    coding->tblSanad->press(u8s("New"));
    coding->cmbNameSanad->setCurrentIndex(0);
    coding->cmbNoe->setCurrentIndex(0);
    // Request 34 on its own is not enough to save: the row also needs its subsidiary code, which
    // request 35 supplies. The refused entry stays open, so the second Update stores it.
    coding->pickCode(34);
    coding->tblSanad->press(u8s("Update"));
    EXPECT_EQ(messages.lastText(), expensetxt::kMoeenMissing);
    coding->pickCode(35);
    coding->tblSanad->press(u8s("Update"));
    EXPECT_EQ(coding->record()->state(), RecordState::BrowseRows);
    EXPECT_EQ(coding->GridAcc->rowCount(), 1);
    EXPECT_EQ(VoucherCoding(session).all().first().moeen, u8s("35"));
    coding->tblSanad->press(u8s("Del"));
    EXPECT_EQ(coding->record()->state(), RecordState::BrowseEmpty);
    EXPECT_TRUE(coding->GridAcc->isHidden());
}

} // namespace tarvelo::cash::testing

namespace tarvelo::cash::testing {
namespace {

// Shown, not being entered, the expense takes no key: its amount and its
// contract party keep what is stored whatever is typed, deleted or pasted.
// Escape in the category frame closes the frame alone; the expense being
// typed under it stays.
TEST_F(ExpenseScreenTest, AShownExpenseTakesNoKeysAndEscapeClosesTheCategoryFrameAlone)
{
    const auto form = open(1);
    form->show();
    ExpenseEntryTab *tab = form->entry;
    tab->tlbRize->press(u8s("New"));
    tab->txtHazinehDate->setText(u8s("1403/03/10"));
    tab->txtHazinehCur->setText(u8s("45000"));
    tab->cmbDasteBandi->setCurrentText(kFood);
    tab->txtHazinehDesc->setPlainText(u8s("نان"));
    // Set from code because the box accepts no typed digits even during an entry; its code
    // normally comes from a picker. This gives the loop below a stored code to protect.
    tab->txtCodeTalar->setText(u8s("12"));
    tab->tlbRize->press(u8s("Update"));
    ASSERT_EQ(tab->record()->state(), RecordState::BrowseRows) << messages.lastText().toStdString();
    for (QLineEdit *box : {tab->txtHazinehCur, tab->txtCodeTalar}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QString before = box->text();
        box->setFocus();
        // The cursor is moved first on purpose: Backspace at the start of a text, or Delete at its
        // end, removes nothing even in an open box, and the check would then pass without testing
        // the lock.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, u8s("7"));
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
        QApplication::clipboard()->setText(u8s("99"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), before);
    }
    // Being entered, the contract party's box still lets its code be deleted.
    tab->tlbRize->press(u8s("Edit"));
    // Deleting is let through where typing is not, so a party chosen by mistake can be taken off
    // the expense again.
    tab->txtCodeTalar->setFocus();
    tab->txtCodeTalar->selectAll();
    QTest::keyClick(tab->txtCodeTalar, Qt::Key_Delete);
    EXPECT_EQ(tab->txtCodeTalar->text(), QString());
    // Leaves the edit and drops the deletion, so the toolbar is back in browsing before New is
    // pressed.
    tab->tlbRize->press(u8s("Undo"));

    tab->tlbRize->press(u8s("New"));
    tab->txtHazinehCur->setText(u8s("45000"));
    tab->cmdDaste->click();
    ASSERT_TRUE(tab->FraDaste->isVisible());
    tab->FraDaste->DescDaste->setFocus();
    // No category is being entered in the frame, so Escape closes it without a question. The key
    // must stop at the frame: passed on to the form, it could close the screen or end the entry
    // beneath, and the amount 45000 would be lost.
    QTest::keyClick(tab->FraDaste->DescDaste, Qt::Key_Escape);
    EXPECT_FALSE(tab->FraDaste->isVisible());
    EXPECT_TRUE(form->isVisible()) << "the screen stays open";
    EXPECT_EQ(tab->record()->state(), RecordState::New);
    EXPECT_EQ(tab->txtHazinehCur->text(), u8s("45000"));
}

// The contract party's box of a shown expense looks as locked as the boxes
// beside it, and as open as they are once the expense is entered.
TEST_F(ExpenseScreenTest, TheContractPartyBoxOfAShownExpenseLooksLocked)
{
    const auto form = open(1);
    form->show();
    ExpenseEntryTab *tab = form->entry;
    EXPECT_TRUE(ui::RecordController::looksLocked(tab->txtCodeTalar));
    // Compared with the amount box as well, so the two cannot come to look different while the
    // expense is only shown.
    EXPECT_EQ(ui::RecordController::looksLocked(tab->txtCodeTalar), ui::RecordController::looksLocked(tab->txtHazinehCur));
    tab->tlbRize->press(u8s("New"));
    EXPECT_FALSE(ui::RecordController::looksLocked(tab->txtCodeTalar));
    // Undoing a new entry in an empty year goes back to showing nothing, and the box has to look
    // locked again just as it did on opening.
    tab->tlbRize->press(u8s("Undo"));
    EXPECT_TRUE(ui::RecordController::looksLocked(tab->txtCodeTalar));
}

} // namespace
} // namespace tarvelo::cash::testing
