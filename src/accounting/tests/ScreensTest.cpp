/*
 * Drives the chart, nature and party forms through their own widgets, as a user at the keyboard
 * would, and checks the result in three places: the messages shown, the state of the widgets and
 * the rows in the database. The chart and party tests start from the fixture's session, and
 * message answers are queued with answerNext before the click that raises the question. Tests
 * about two workstations load the older form first, save from the other, and then expect the older
 * one to be refused, refreshed and able to save again. The printout tests run the report layout
 * directly and compare the texts of its fields.
 */
#include "common/core/Figures.h"
#include "common/calendar/DateCheck.h"
#include "common/core/Reader.h"
#include "accounting/Screens.h"
#include "common/db/DbTexts.h"
#include "common/testing/Signs.h"
#include "common/testing/TimedKeys.h"
#include "common/testing/Typing.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "accounting/chart/ChartTexts.h"
#include "accounting/chart/FormTexts.h"
#include "accounting/chart/FrmAccCode.h"
#include "accounting/chart/FrmMahiyat.h"
#include "accounting/chart/NatureTexts.h"
#include "accounting/chart/RepCode.h"
#include "accounting/chart/ReportPanel.h"
#include "common/report/Document.h"
#include "common/report/Engine.h"
#include "accounting/chart/ReportTexts.h"
#include "accounting/parties/FrmCompany.h"
#include "accounting/parties/PartyService.h"
#include "accounting/parties/PartyTexts.h"
#include "accounting/tests/ChartFixture.h"
#include "common/ui/InputFilters.h"
#include "common/ui/ProgramInput.h"
#include "common/ui/ScreenRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

using namespace tarvelo;
using namespace tarvelo::accounting;
using namespace tarvelo::accounting::chart;

namespace {

// Adds to the chart fixture the short cuts these tests share. The session, the message log and the
// database handle used throughout are inherited from the base.
class ScreensTest : public fixtures::ChartFixture {
protected:
    int rows(const QString &sql, const QVariantList &params = {}) const { return count(sql, params); }
    // QLineEdit::setText emits textChanged but not textEdited, so the helper emits textEdited
    // itself; without it, handlers that listen for a user's edit would not run.
    static void type(QLineEdit *box, const QString &text) { box->setText(text), emit box->textEdited(text); }
    static void enter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }
    // Codes stored as a panel's save stores them, every question answered yes.
    std::optional<SaveStop> addCodes(Level level, const Scope &scope, const QVector<PanelRow> &rows) const
    {
        // The panel's version is read in the same call that saves, so these codes are stored
        // against the current state and are not refused as stale. The result is empty on success
        // and holds the reason for stopping otherwise, which is why callers wrap it in
        // ASSERT_FALSE.
        const ChartService chart(session);
        return chart.savePanel(level, scope, rows, [](const QString &) { return true; }, chart.panelVersion(level, scope));
    }
    // The same login at a second workstation, on its own connection.
    Session atAnotherWorkstation() const
    {
        // The second session starts as a copy of the first, so it is the same login; then its Main
        // role is pointed at a newly opened connection and its Security role is set up as well.
        // Levels a test wants on both sides must be set before this is called.
        Session other = session;
        other.connections.set(db::Role::Main, openAnother(db::Role::Main));
        openAnotherWhenAsked(other.connections, db::Role::Security);
        return other;
    }
};

// The chart at two workstations, the older panel opened first: A renames
// 007; B's edit of the description it still shows, and B's delete, are
// refused; A's name stays and B's panel shows it; B's next edit goes through.
TEST_F(ScreensTest, AnOlderChartPanelNeverWritesOverAnotherWorkstationsCode)
{
    ASSERT_FALSE(addCodes(Level::Col, {}, {{PanelRow::State::New, {}, "007", "دارايي"}}));
    Session other = atAnotherWorkstation();
    // Two older forms are needed because a refused save refreshes the panel it came from. The
    // delete has to come from another panel that still shows the code as it was before the rename.
    FrmAccCode olderForm(other), olderDeleteForm(other); // opened first
    FrmAccCode firstForm(session);
    // Clicking the item opens the panel, so all three panels are loaded here, before any of them
    // saves. A panel opened after the first rename would already show the new name and have
    // nothing to be refused for.
    for (FrmAccCode *f : {&olderForm, &olderDeleteForm, &firstForm})
        f->itemClick(QStringLiteral("Col"));
    CodePanel *older = olderForm.panel(Level::Col), *olderDelete = olderDeleteForm.panel(Level::Col), *first = firstForm.panel(Level::Col);
    // Read from the database each time it is called, so the checks compare stored text and not
    // what a panel happens to show.
    const auto name = [&] { return mainDb().scalar("SELECT DescriptionCol FROM AccCodeCol WHERE Col = '007'").toString(); };
    // Follows the user's path: Edit, click the code cell of the only row, Enter to pass over the
    // code to its description, type, Enter to confirm, Save.
    const auto rename = [&](CodePanel *panel, const QString &to) {
        panel->cmdEdit->click();
        fixture::clickRow(panel->grid, 0, 1);
        enter(panel->txtEdit);
        type(panel->txtEdit, to);
        enter(panel->txtEdit);
        panel->cmdSabt->click();
    };
    rename(first, QStringLiteral(u"دارايي هاي جاري و غير جاري شعبه مركزي"));
    // An assertion, because the refusals below mean nothing unless the first rename was really
    // stored.
    ASSERT_EQ(name(), QStringLiteral(u"دارايي هاي جاري و غير جاري شعبه مركزي")) << messages.lastText().toStdString();

    messages.clear();
    rename(older, QStringLiteral(u"دارايي"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(name(), QStringLiteral(u"دارايي هاي جاري و غير جاري شعبه مركزي"));
    // The refusal ends the edit and reloads the grid. That is what lets the same panel save at the
    // end of the test without being reopened.
    EXPECT_FALSE(older->inMode());
    EXPECT_EQ(older->grid->item(0, older->descriptionColumn())->text(), name());

    messages.clear();
    // Queues a yes to the delete question, so the refusal checked below comes from the changed
    // code and not from a declined question.
    messages.answerNext(true);
    fixture::clickRow(olderDelete->grid, 0, 1);
    olderDelete->CmdDel->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM AccCodeCol WHERE Col = '007'"), 1);

    rename(older, QStringLiteral(u"دارايي ها"));
    EXPECT_EQ(name(), QStringLiteral(u"دارايي ها"));
}

// The editor the chart lays on a cell holds a code or a description: a
// reader's keys read into it are taken as typed, never refused as a figure.
TEST_F(ScreensTest, AReadersCodeReadIntoAChartCellIsTakenAsTyped)
{
    ui::ProgramInput input;
    fixture::TimedKeys keys;
    FrmAccCode form(session);
    form.itemClick(QStringLiteral("Col"));
    CodePanel *col = form.panel(Level::Col);
    // New puts the editor on the code cell of the first row, so the 7 goes in as a code and Enter
    // moves the same editor to the description.
    col->cmdNew->click();
    type(col->txtEdit, QStringLiteral("7"));
    enter(col->txtEdit); // on to its description
    const QString read = QStringLiteral("6260100012345");
    keys.run(col->txtEdit, read, fixture::TimedKeys::kReader);
    // The closing Enter comes at the reader's pace too, as a reader sends it after the digits. All
    // 13 digits must then stand in the description cell, with none dropped or reformatted.
    keys.enter(col->txtEdit, fixture::TimedKeys::kReader);
    EXPECT_EQ(col->grid->item(0, col->descriptionColumn())->text(), read);
}

// Takes one general-account panel through its whole life in order: new codes, a refused save, a
// duplicate, a code that is too long, an edit and a drill-down. Each stage relies on the rows the
// previous one stored.
TEST_F(ScreensTest, ChartPanelsTypeSaveAndKeepTheirModeOnARefusal)
{
    FrmAccCode form(session);
    form.itemClick(QStringLiteral("Col"));
    CodePanel *col = form.panel(Level::Col);
    ASSERT_FALSE(col->isHidden());
    col->cmdNew->click();
    ASSERT_TRUE(col->adding());
    // A general account's code has three digits and a shorter one is padded with zeros when Enter
    // confirms it, so 7 becomes 007.
    type(col->txtEdit, QStringLiteral("7"));
    enter(col->txtEdit);
    EXPECT_EQ(col->grid->item(0, 1)->text(), QStringLiteral("007"));
    type(col->txtEdit, QStringLiteral(u"دارايي"));
    enter(col->txtEdit); // appends the entry row
    type(col->txtEdit, QStringLiteral("8"));
    // Save with the code not yet confirmed: Enter's checks run first; the row then lacks its description.
    col->cmdSabt->click();
    EXPECT_TRUE(col->adding());
    EXPECT_EQ(messages.lastText(), txt::kNoDescription);
    // Save confirmed the pending code first, so 8 already stands as 008 although the save was
    // refused. The editor is left on the missing description, and the next text is typed without
    // clicking a cell.
    EXPECT_EQ(col->grid->item(1, 1)->text(), QStringLiteral("008"));
    type(col->txtEdit, QStringLiteral(u"بدهي"));
    col->cmdSabt->click();
    EXPECT_FALSE(col->inMode());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = 1403"), 2);
    // The save also writes a row to AccTotalCode, the flattened table that repeats the
    // descriptions, so both tables are checked.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM AccTotalCode WHERE Col = '007'"), 1);

    // A code already stored: refused by the save, nothing written, the mode kept.
    col->cmdNew->click();
    type(col->txtEdit, QStringLiteral("7"));
    enter(col->txtEdit);
    type(col->txtEdit, QStringLiteral(u"تكراري"));
    enter(col->txtEdit);
    messages.clear();
    col->cmdSabt->click();
    EXPECT_TRUE(col->adding());
    // The message quotes the description stored with 007, not the one just typed, so the user sees
    // which account already holds the code.
    EXPECT_EQ(messages.lastText(), txt::kDupCode + "007" + txt::kDupWith + QStringLiteral(u"دارايي") + txt::kDupEnd);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM AccCodeCol"), 2);
    // Too long a code is refused where it is typed.
    fixture::clickRow(col->grid, col->grid->rowCount() - 1, 1);
    // Four digits against the three a general account takes. Enter raises the refusal at once,
    // without waiting for Save.
    type(col->txtEdit, QStringLiteral("1234"));
    enter(col->txtEdit);
    EXPECT_EQ(messages.lastText(), txt::kTooLongCol);
    // Undo would drop the typed rows, so it asks first; the yes lets it leave the mode.
    messages.answerNext(true);
    col->CmdUndo->click();
    EXPECT_FALSE(col->inMode());

    // Edit: a stored code cannot be retyped, its description can.
    col->cmdEdit->click();
    fixture::clickRow(col->grid, 0, 1);
    EXPECT_TRUE(col->txtEdit->isReadOnly());
    // On a read-only code Enter still moves on, which is how the editor reaches the description
    // that may be changed.
    enter(col->txtEdit);
    type(col->txtEdit, QStringLiteral(u"دارايي ها"));
    enter(col->txtEdit);
    col->cmdSabt->click();
    // The new description must reach the flattened row as well; AccCodeCol alone would not show
    // whether the two tables stayed in step.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM AccTotalCode WHERE DescriptionCol = ?", {QStringLiteral(u"دارايي ها")}), 1);

    // Drill down: a subsidiary under 007, its flattened row takes the stored description.
    fixture::clickRow(col->grid, 0, 1);
    CodePanel *moeen = form.panel(Level::Moeen);
    ASSERT_FALSE(moeen->isHidden());
    EXPECT_EQ(moeen->title(), txt::kCaptionCol + QStringLiteral(u"دارايي ها"));
    moeen->cmdNew->click();
    type(moeen->txtEdit, QStringLiteral("1"));
    enter(moeen->txtEdit);
    type(moeen->txtEdit, QStringLiteral(u"صندوق"));
    // F4 saves like the button. The description was typed but not confirmed with Enter, so the
    // save has to take the pending text itself; the code 1 is stored as 0001, four digits at this
    // level.
    QTest::keyClick(moeen->txtEdit, Qt::Key_F4);
    EXPECT_FALSE(moeen->inMode()) << messages.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM AccTotalCode WHERE Col = '007' AND Moeen = '0001' AND DescriptionMoeen = ?",
                   {QStringLiteral(u"صندوق")}),
              1);
    EXPECT_EQ(moeen->lblCount->text(), txt::kCountMoeen + "1" + txt::kCountEnd);
}

TEST_F(ScreensTest, ChartItemsRefuseAViewerButTheFloatingCodes)
{
    // At this level seven of the chart's items refuse to open and the floating codes still do.
    session.access.setLevel(kAccountingFeature, 2);
    FrmAccCode form(session);
    const QStringList items{"Col", "Moeen", "Tafsili", "MarkazHazineh", "Mahiyat", "RepCol", "RepMarkaz"};
    for (const QString &item : items)
        form.itemClick(item);
    // The whole list is compared, so each item must give its own text, in the order clicked, with
    // no further message in between.
    EXPECT_EQ(messages.texts(), (QStringList{txt::kNoAccessCol, txt::kNoAccessMoeenItem, txt::kNoAccessTafsiliItem, txt::kNoAccessMarkaz,
                                             txt::kNoAccessMahiyat, txt::kNoAccessRepCol, txt::kNoAccessRepMarkaz}));
    form.itemClick(QStringLiteral("Joze"));
    EXPECT_FALSE(form.panel(Level::Joze)->isHidden());
    // At view level New is refused with the panel's text.
    session.access.setLevel(kAccountingFeature, 3);
    messages.clear();
    form.panel(Level::Joze)->cmdNew->click();
    EXPECT_EQ(messages.lastText(), txt::kNewRefuseJoze);
    EXPECT_FALSE(form.panel(Level::Joze)->inMode());
}

TEST_F(ScreensTest, ReportOptionsBuildThePrintoutRequest)
{
    // Two general accounts, of which only 102 gets a subsidiary, so a ticked account with
    // something below it can be told from one without.
    ASSERT_FALSE(addCodes(Level::Col, {}, {{PanelRow::State::New, {}, "101", "الف"}, {PanelRow::State::New, {}, "102", "ب"}}));
    ASSERT_FALSE(addCodes(Level::Moeen, {"102"}, {{PanelRow::State::New, {}, "0001", "پ"}}));
    FrmAccCode form(session);
    form.itemClick(QStringLiteral("RepCol"));
    ReportPanel *panel = form.FReport;
    registerScreens();
    // The item is opened again once the screens are registered, and only then is the Print button
    // checked.
    form.itemClick(QStringLiteral("RepCol"));
    EXPECT_TRUE(panel->cmdPrint->isEnabled());
    QString refusal;
    // Gives a request, or nothing together with the reason in refusal. The same variable is
    // reused, so its text counts only after a call that returned nothing.
    auto r = panel->request(&refusal);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cols, (QStringList{"101", "102"}));
    // With every account ticked the request lists both codes but does not mark them as a
    // selection. Unticking 101 leaves one of two, and the mark is then set.
    EXPECT_FALSE(r->selectedCols);
    EXPECT_TRUE(r->withMoeen);
    EXPECT_TRUE(r->withTafsili);
    panel->ListCol->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    r = panel->request(&refusal);
    EXPECT_TRUE(r->selectedCols);
    EXPECT_EQ(r->cols, (QStringList{"102"}));
    // Chosen subsidiaries: one general account at a time.
    panel->chkWithMoeenSel->setEnabled(true);
    panel->chkWithMoeenSel->setChecked(true);
    // 102 was still ticked in the request before, yet this one reports no ticked account: turning
    // on the choice of subsidiaries begins with the ticks cleared.
    EXPECT_FALSE(panel->request(&refusal));
    EXPECT_EQ(refusal, txt::kNoColTicked);
    panel->ListCol->topLevelItem(1)->setCheckState(0, Qt::Checked);
    // Ticking 102 fills the second list with that account's subsidiaries, here the single 0001. It
    // arrives unticked, hence the next refusal.
    EXPECT_EQ(panel->ListMoeen->topLevelItemCount(), 1);
    EXPECT_FALSE(panel->request(&refusal));
    EXPECT_EQ(refusal, txt::kNoMoeenTicked);
    panel->ListMoeen->topLevelItem(0)->setCheckState(0, Qt::Checked);
    r = panel->request(&refusal);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->moeens, (QStringList{"0001"}));
    EXPECT_TRUE(r->withMoeenSel);
    // The map form must carry the same codes as the request it was made from.
    EXPECT_EQ(r->toMap().value("Cols").toStringList(), (QStringList{"102"}));
    // Cost centres ignore the ticks.
    form.itemClick(QStringLiteral("RepMarkaz"));
    r = panel->request(&refusal);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->costCentres);
    EXPECT_TRUE(r->cols.isEmpty());
}

TEST_F(ScreensTest, ChartPrintoutPrintsTheAskedDepthOfTheTickedCodes)
{
    // Every name as long as its column takes, led by a word that sorts it.
    const auto named = [](const char16_t *first) {
        const QString lead = QString::fromUtf16(first) + u' ';
        // The leading word and its space count towards the 255 characters: a three-letter word
        // takes 4 with the space, so 251 are asked for from the filler.
        return lead + fields::longestWords(255 - int(lead.size()));
    };
    const QString a = named(u"الف"), b = named(u"ب"), p = named(u"پ"), t = named(u"ت"), th = named(u"ث"), kitchen = named(u"آشپزخانه");
    ASSERT_FALSE(addCodes(Level::Col, {}, {{PanelRow::State::New, {}, "101", a}, {PanelRow::State::New, {}, "102", b}}));
    // A scope names the parents of the codes being stored, as pairs of code and description from
    // the general account down; the levels not reached stay empty.
    const Scope under102{"102", b, {}, {}};
    ASSERT_FALSE(addCodes(Level::Moeen, under102, {{PanelRow::State::New, {}, "0001", p}, {PanelRow::State::New, {}, "0002", t}}));
    ASSERT_FALSE(addCodes(Level::Tafsili, {"102", b, "0001", p}, {{PanelRow::State::New, {}, "000001", th}}));
    ASSERT_FALSE(addCodes(Level::Markaz, {}, {{PanelRow::State::New, {}, "000001", kitchen}}));
    // Lets each case state just the options it changes, starting from a default request.
    const auto request = [](std::function<void(ChartReportRequest &)> set) {
        ChartReportRequest r;
        set(r);
        return r;
    };
    struct Case {
        ChartReportRequest request;
        // Expected codes at each depth, where an empty list means that depth must not print. With
        // detail accounts asked for, 101 and subsidiary 0002 drop out because nothing lies under
        // them, leaving 102, 0001 and 000001. In the last case the whole string is compared as one
        // code, matches none, and so nothing prints.
        QStringList cols, moeens, tafsilis;
    } cases[] = {
        {request([](auto &) {}), {"101", "102"}, {}, {}},
        {request([](auto &r) { r.sortByDescription = true; }), {"101", "102"}, {}, {}},
        {request([](auto &r) { r.selectedCols = true, r.cols = {"102"}, r.withMoeen = true; }), {"102"}, {"0001", "0002"}, {}},
        {request([](auto &r) { r.cols = {"102"}, r.withMoeenSel = true, r.moeens = {"0002"}; }), {"102"}, {"0002"}, {}},
        {request([](auto &r) { r.withMoeen = true, r.withTafsili = true; }), {"102"}, {"0001"}, {"000001"}},
        // A ticked code is a value, never a piece of the statement.
        {request([](auto &r) { r.selectedCols = true, r.cols = {"101') OR ('1' = '1"}; }), {}, {}, {}},
    };
    for (const Case &c : cases) {
        // The two heading texts are given at their longest as well, so the check of the paper
        // covers the widest content the layout can meet.
        RepCode layout(mainDb(), 1403, c.request, fields::longestWords(255), fields::longestText(fields::Kind::Date));
        const report::Document d = report::run(layout);
        tarvelo::fixture::expectFiguresWholeOnPaper(d);
        EXPECT_EQ(d.texts("Field1"), c.cols);
        EXPECT_EQ(d.texts("Field8"), c.moeens);
        EXPECT_EQ(d.texts("Field9"), c.tafsilis);
        // A report with no rows marks itself cancelled, and among these cases only the one
        // matching no code does so.
        EXPECT_EQ(layout.cancelled(), c.cols.isEmpty());
    }
    RepCode centres(mainDb(), 1403, request([](auto &r) { r.costCentres = true; }), fields::longestWords(255),
                    fields::longestText(fields::Kind::Date));
    const report::Document d = report::run(centres);
    tarvelo::fixture::expectFiguresWholeOnPaper(d);
    // Cost centres are printed through other fields than the accounts: the code in Field5, the
    // name in Field4, and a heading of their own in Label47.
    EXPECT_EQ(d.texts("Field5"), QStringList{"000001"});
    EXPECT_EQ(d.texts("Field4"), QStringList{kitchen});
    EXPECT_EQ(d.texts("Label47"), QStringList{"كد مركز هزينه"});
}

// Sorted by description, the printout follows the Persian alphabet, as the
// account picker does: پ, چ, ژ and گ before ه, not after it.
TEST_F(ScreensTest, ChartPrintoutByDescriptionFollowsThePersianAlphabet)
{
    // Codes run against the order of the descriptions, so a printout sorted by code could not pass
    // by chance.
    ASSERT_FALSE(addCodes(Level::Col, {},
                                 {{PanelRow::State::New, {}, "101", "هزينه"},
                                  {PanelRow::State::New, {}, "102", "گردش"},
                                  {PanelRow::State::New, {}, "103", "پرداختني"},
                                  {PanelRow::State::New, {}, "104", "بانك"},
                                  {PanelRow::State::New, {}, "105", "چك"}}));
    ChartReportRequest r;
    r.sortByDescription = true;
    RepCode layout(mainDb(), 1403, r, "رستوران", "1403/02/10");
    const report::Document d = report::run(layout);
    // The expected order is ب, پ, چ, گ, ه. By Unicode value ه (U+0647) comes before پ (U+067E), چ
    // (U+0686) and گ (U+06AF), so a plain comparison would put 101 second instead of last.
    EXPECT_EQ(d.texts("Field1"), (QStringList{"104", "103", "105", "102", "101"}));
}

TEST_F(ScreensTest, NatureFormLocksMovesWhileEditingAndRechecksAtSave)
{
    // Two accounts, so that Next has somewhere to go; the form opens on the first, 101.
    ASSERT_FALSE(addCodes(Level::Col, {}, {{PanelRow::State::New, {}, "101", "الف"}, {PanelRow::State::New, {}, "102", "ب"}}));
    FrmMahiyat form(session);
    ASSERT_FALSE(form.loadFailed());
    EXPECT_EQ(form.txtCodeCol->text(), QStringLiteral("101"));
    form.cmdEdit->click();
    ASSERT_TRUE(form.editing());
    // Moving to another account during an edit would leave the chosen natures standing over the
    // wrong code, so both moves are locked until the edit ends.
    EXPECT_FALSE(form.cmdNext->isEnabled());
    EXPECT_FALSE(form.cmdPrev->isEnabled());
    // A balance side alone is not enough: the save asks for the nature too, and keeps the edit
    // open so that it can be added.
    form.cmbMandeh->setCurrentIndex(1);
    form.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), txt::kNoMahiyat);
    EXPECT_TRUE(form.editing());
    form.cmbMahiyat->setCurrentIndex(0);
    // A posting made since Edit is seen by the save.
    voucherLine("101", "0001", "000001", 9, 4);
    form.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), txt::kNatureInFinal);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM AccCodeCol WHERE Mandeh IS NOT NULL"), 0);
    // With the posting gone the same open edit is saved again, without any box being chosen anew,
    // which shows that the refusal kept the choices.
    mainDb().exec("DELETE FROM AccSubMaster");
    form.cmdSabt->click();
    EXPECT_FALSE(form.editing());
    // The type was left unchosen and is stored as an empty string, not as NULL; the query would
    // miss a NULL.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM AccCodeCol WHERE Col = '101' AND Mandeh = ? AND Mahiyat = ? AND Type = ''",
                   {txt::kMandehItems[1], txt::kMahiyatItems[0]}),
              1);
    form.cmdNext->click();
    EXPECT_EQ(form.txtCodeCol->text(), QStringLiteral("102"));
}

// The four natures are chosen from their lists only: a letter or a digit
// typed key by key, a paste and a reader's code change no box and are each
// refused with the sign naming the box; Enter still goes round the boxes.
// A value stored before outside the lists shows as stored and is saved again
// unchanged; what was chosen is what the save stores.
TEST_F(ScreensTest, TheNaturesAreChosenFromTheirListsATypedKeyIsRefusedNamingTheBox)
{
    ASSERT_FALSE(addCodes(Level::Col, {}, {{PanelRow::State::New, {}, "101", "الف"}}));
    // Written straight to the table, because the form itself offers only values from its lists.
    mainDb().exec("UPDATE AccCodeCol SET MGroup = ? WHERE Col = '101'", {QStringLiteral(u"گروه قديم")});
    ui::ProgramInput input;
    FrmMahiyat form(session);
    form.show();
    // Focus is reported only within the active window, and the checks on Enter below depend on it.
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(form.cmbGroup->currentText(), QStringLiteral(u"گروه قديم"));
    form.cmdEdit->click();
    ASSERT_TRUE(form.editing());
    // Listed in the order Enter visits them. The names beside them follow the same order, since
    // one index serves both.
    QComboBox *boxes[] = {form.cmbType, form.cmbGroup, form.cmbMahiyat, form.cmbMandeh};
    const QString names[] = {txt::kHeadType, txt::kHeadGroup, txt::kHeadMahiyat, txt::kHeadMandeh};
    for (int i = 0; i < 4; ++i) {
        QComboBox *box = boxes[i];
        box->setFocus();
        const QString before = box->currentText();
        fixture::Signs signs;
        QTest::keyClicks(box, QStringLiteral("a1"));
        EXPECT_EQ(box->currentText(), before);
        // Each key is refused separately, so after a and 1 the latest sign quotes the 1.
        EXPECT_EQ(signs.last, ui::texts::chosenOnly(names[i], QStringLiteral("1")));
        fixture::typeKeys(box, QStringLiteral("ب"));
        EXPECT_EQ(signs.last, ui::texts::chosenOnly(names[i], QStringLiteral("ب")));
        // The pasted text is itself an item of one of the lists and is refused all the same, with
        // no key to quote in the sign.
        fixture::paste(box, txt::kMandehItems[0]);
        EXPECT_EQ(box->currentText(), before);
        EXPECT_EQ(signs.last, ui::texts::chosenOnly(names[i], {}));
        // Cleared so that the sign checked after the reader's keys cannot be one left from the
        // paste.
        signs.last.clear();
        fixture::TimedKeys reader;
        reader.type(box, QStringLiteral("6260100012345"), fixture::TimedKeys::kReader);
        EXPECT_EQ(box->currentText(), before);
        EXPECT_EQ(signs.last, ui::texts::chosenOnly(names[i], QStringLiteral("5")));
        // Enter goes on to the next box, the last one back to the first.
        reader.enter(box, fixture::TimedKeys::kReader);
        // The next index wraps round, so from box 3 it is (3 + 1) % 4 = 0. Focus may be reported
        // on the combo box or on the line edit inside it, and either counts.
        EXPECT_TRUE(QApplication::focusWidget() == boxes[(i + 1) % 4] || QApplication::focusWidget() == boxes[(i + 1) % 4]->lineEdit()) << i;
    }
    form.cmbMandeh->setFocus();
    // The arrow key still chooses from the list: from no choice, Down lands on the first item,
    // which the query below expects to be stored.
    QTest::keyClick(form.cmbMandeh, Qt::Key_Down);
    form.cmbMahiyat->setCurrentIndex(0);
    form.cmdSabt->click();
    ASSERT_FALSE(form.editing()) << messages.lastText().toStdString();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM AccCodeCol WHERE Col = '101' AND Mandeh = ? AND Mahiyat = ? AND MGroup = ? AND Type = ''",
                   {txt::kMandehItems[0], txt::kMahiyatItems[0], QStringLiteral(u"گروه قديم")}),
              1);
}

// The natures at two workstations, the older form opened first: A sets
// 101's balance side; B's save of the natures it still shows is refused,
// A's side stays, B shows it, and B's next save goes through.
TEST_F(ScreensTest, AnOlderNatureFormNeverWritesOverAnotherWorkstationsSave)
{
    ASSERT_FALSE(addCodes(Level::Col, {}, {{PanelRow::State::New, {}, "101", "الف"}}));
    Session other = atAnotherWorkstation();
    // The form loads its account when constructed, so this one holds 101 as it was before the
    // other form's save.
    FrmMahiyat older(other); // opened first
    FrmMahiyat first(session);
    const auto mandeh = [&] { return mainDb().scalar("SELECT Mandeh FROM AccCodeCol WHERE Col = '101'").toString(); };
    first.cmdEdit->click();
    first.cmbMandeh->setCurrentIndex(1);
    first.cmbMahiyat->setCurrentIndex(0);
    first.cmdSabt->click();
    ASSERT_EQ(mandeh(), txt::kMandehItems[1]) << messages.lastText().toStdString();

    older.cmdEdit->click();
    older.cmbMandeh->setCurrentIndex(0);
    older.cmbMahiyat->setCurrentIndex(0);
    older.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(mandeh(), txt::kMandehItems[1]);
    EXPECT_FALSE(older.editing());
    // The refused form now shows the other side's value, so the user decides again with the stored
    // state in view.
    EXPECT_EQ(older.cmbMandeh->currentText(), txt::kMandehItems[1]);

    older.cmdEdit->click();
    // Only the balance side is chosen this time; the nature came with the reload, so the save has
    // both.
    older.cmbMandeh->setCurrentIndex(0);
    older.cmdSabt->click();
    EXPECT_EQ(mandeh(), txt::kMandehItems[0]);
}

TEST_F(ScreensTest, PartyRegisterPicksAndOffersTheFloatingCode)
{
    registerScreens();
    // Opened through the registry with a pick request, as another screen would open it to choose a
    // party. That request is what makes the Select button appear.
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("FrmCompany"), session, nullptr,
                                                                    QVariantMap{{QStringLiteral("CompanyPickRequest"), 1}}));
    auto *form = qobject_cast<parties::FrmCompany *>(w.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->state(), parties::FrmCompany::State::Empty);
    EXPECT_FALSE(form->cmdSelect->isHidden());
    form->runToolbar(QStringLiteral("New"));
    EXPECT_FALSE(form->cmdSelect->isEnabled()); // no pick while entering
    form->txtAshkhasFName->setText(QStringLiteral(u"مينا"));
    form->txtAshkhasLName->setText(QStringLiteral(u"احمدي"));
    messages.answerNext(true); // the floating-code offer
    form->runToolbar(QStringLiteral("Update"));
    ASSERT_EQ(form->state(), parties::FrmCompany::State::Browse);
    // The accepted offer creates the first floating code, 000001, described by the first and last
    // name joined with a space.
    EXPECT_EQ(form->txtCodeJoze->text(), QStringLiteral("000001"));
    EXPECT_EQ(form->txtEtebarIn->text(), QStringLiteral("0"));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM AccCodeJoze WHERE DescriptionJoze = ?", {QStringLiteral(u"مينا احمدي")}), 1);
    form->cmdSelect_Click();
    // A pick closes the dialog as accepted and leaves the party's name and id as properties on the
    // form for the caller to read.
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->property("pickedName").toString(), QStringLiteral(u"مينا احمدي"));
    EXPECT_EQ(form->property("pickedId").toLongLong(), form->currentParty()->id);

    // An edit saved inactive shows the next active party.
    parties::FrmCompany plain(session, 0);
    EXPECT_TRUE(plain.cmdSelect->isHidden());
    plain.runToolbar(QStringLiteral("New"));
    plain.txtAshkhasLName->setText(QStringLiteral(u"رضايي"));
    // Declines the floating code, so this party is stored without one.
    messages.answerNext(false);
    plain.runToolbar(QStringLiteral("Update"));
    plain.runToolbar(QStringLiteral("Edit"));
    plain.chkAshkhasRaked->setChecked(true);
    plain.runToolbar(QStringLiteral("Update"));
    ASSERT_TRUE(plain.currentParty());
    EXPECT_FALSE(plain.currentParty()->inactive);
    // Two parties are stored but the grid lists one, because the party just made inactive is left
    // out.
    EXPECT_EQ(plain.GridAshkhas->rowCount(), 1);
}

// A barcode read into a party's credit, typed key by key: the save refuses
// it naming the box, which keeps it, and no party is stored.
TEST_F(ScreensTest, APartysCreditAboveItsColumnIsRefusedNamingTheBox)
{
    parties::FrmCompany form(session, 0);
    form.show();
    form.runToolbar(QStringLiteral("New"));
    form.txtAshkhasLName->setText(QStringLiteral(u"رضايي"));
    // Emptied first, so that the box holds nothing but the thirteen digits that follow.
    form.txtEtebarOut->clear();
    QTest::keyClicks(form.txtEtebarOut, QStringLiteral("6260100012345"));
    form.runToolbar(QStringLiteral("Update"));
    // The text names both the box and the largest figure it takes, so the user can see what to
    // correct.
    EXPECT_EQ(messages.lastText(), reader::texts::above(parties::txt::kCreditOut, figures::largest(figures::Kind::Long)));
    EXPECT_EQ(form.txtEtebarOut->text(), QStringLiteral("6260100012345"));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Res_Company", {}), 0);
}

// The register offers only what the user's level on the parties feature
// writes: nothing below 4, no delete below 5. The picker still picks.
TEST_F(ScreensTest, PartyRegisterOffersOnlyTheWritesTheUsersLevelAllows)
{
    parties::PartyEntry e;
    e.party.person = true;
    e.party.lastName = QStringLiteral(u"عبدالحسين زاده خراساني فرزند محمدرضا");
    // Stored through the service before any level is lowered, so each form below opens on a party
    // and has something to edit or delete.
    parties::PartyService(session).add(e, false);
    const auto enabled = [](const parties::FrmCompany &form, const char *key) {
        for (QAction *a : form.Toolbar7->actions())
            if (a->objectName() == QLatin1String(key))
                return a->isEnabled();
        // A key that matches no action fails the test by name. Returning false alone would pass
        // wherever a button is expected to be off.
        ADD_FAILURE() << key;
        return false;
    };
    const struct {
        int level;
        bool saves, deletes;
    } cases[] = {{3, false, false}, {4, true, false}, {5, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.level);
        session.access.setLevel(parties::kPartyFeature, c.level);
        // Opened as a picker, so that Select can be checked at the same levels; choosing a party
        // writes nothing and stays allowed.
        parties::FrmCompany form(session, 1);
        ASSERT_EQ(form.state(), parties::FrmCompany::State::Browse);
        EXPECT_EQ(enabled(form, "New"), c.saves);
        EXPECT_EQ(enabled(form, "Edit"), c.saves);
        EXPECT_EQ(enabled(form, "Del"), c.deletes);
        EXPECT_TRUE(form.cmdSelect->isEnabled());
    }
}

// Typed key by key with Enter after each box: the kind takes only its own
// text and Enter moves on ("12abcCoGolden Food DistGFD" was stored as the
// kind); Enter in the short name opens the second page at the address.
TEST_F(ScreensTest, PartyRegisterEnterWalksTheInstitutionBoxesAndOpensTheSecondPage)
{
    parties::FrmCompany form(session, 0);
    form.show();
    QApplication::setActiveWindow(&form);
    form.SSTab2->setCurrentIndex(0);
    form.runToolbar(QStringLiteral("New"));
    ASSERT_EQ(form.state(), parties::FrmCompany::State::Entry);
    // The boxes in the order Enter should visit them, each with a text unlike the others, so keys
    // landing in the wrong box show up.
    const std::pair<QWidget *, QString> walk[] = {{form.txtOnvan, QStringLiteral("Sherkat")},
                                                  {form.txtName, QStringLiteral("Zarrin")},
                                                  {form.cmbNoa, QStringLiteral("12abc")},
                                                  {form.txtKodEgtesadi, QStringLiteral("Co")},
                                                  {form.txtOnvanLatyn, QStringLiteral("Golden")},
                                                  {form.txtNameLatyn, QStringLiteral("Food Dist")},
                                                  {form.txtNameEkhtesari, QStringLiteral("GFD")}};
    form.txtOnvan->setFocus();
    for (const auto &[box, typed] : walk) {
        SCOPED_TRACE(box->objectName().toStdString());
        // Keys go to whatever holds the focus, not to the box expected, since a fixed target would
        // hide a wrong move. For the combo box that may be the editor inside it, hence the
        // ancestor test.
        QWidget *focused = QApplication::focusWidget();
        ASSERT_TRUE(focused == box || box->isAncestorOf(focused)) << (focused ? focused->objectName().toStdString() : "none");
        QTest::keyClicks(focused, typed);
        QTest::keyClick(focused, Qt::Key_Return);
    }
    EXPECT_EQ(form.cmbNoa->currentText(), QStringLiteral("12abc"));
    EXPECT_EQ(form.txtNameEkhtesari->text(), QStringLiteral("GFD"));
    EXPECT_EQ(form.SSTab1->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), form.txtAddress);
}

// The party register opened first on one workstation does not write its
// older credit limit back over another workstation's save, nor delete it.
TEST_F(ScreensTest, AnOlderPartyRegisterNeverWritesOverAnotherWorkstationsSave)
{
    registerScreens();
    parties::PartyEntry e;
    e.party.person = true;
    e.party.lastName = QStringLiteral(u"رضايي");
    const qint64 id = parties::PartyService(session).add(e, false);
    Session other = atAnotherWorkstation();
    // Both registers read the party before either saves, so whichever saves second holds an
    // outdated copy.
    parties::FrmCompany here(session, 0), there(other, 0);
    ASSERT_EQ(here.currentParty()->id, id);
    // Reads the party anew at each call. It dereferences the result at once, so it may be called
    // only while the party exists.
    const auto stored = [&] { return *parties::PartyService(session).byId(id); };

    there.runToolbar(QStringLiteral("Edit"));
    // Typed with thousands separators; the save reads it as 5000000, which is also how the other
    // register shows it after its reload.
    there.txtEtebarOut->setText(QStringLiteral("5,000,000"));
    there.runToolbar(QStringLiteral("Update"));
    ASSERT_EQ(stored().creditOut, 5000000.0) << messages.lastText().toStdString();

    // Only the first name is changed here, but the form still shows the old credit limit, and
    // saving it would undo the other desk's figure.
    here.runToolbar(QStringLiteral("Edit"));
    here.txtAshkhasFName->setText(QStringLiteral(u"علي"));
    here.runToolbar(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(stored().creditOut, 5000000.0);
    EXPECT_TRUE(stored().firstName.isEmpty());
    EXPECT_EQ(here.state(), parties::FrmCompany::State::Browse);
    EXPECT_EQ(here.txtEtebarOut->text(), QStringLiteral("5000000"));
    here.runToolbar(QStringLiteral("Edit"));
    here.txtAshkhasFName->setText(QStringLiteral(u"علي"));
    here.runToolbar(QStringLiteral("Update"));
    EXPECT_EQ(stored().firstName, QStringLiteral(u"علي"));
    EXPECT_EQ(stored().creditOut, 5000000.0);

    // The roles are now reversed: the retry above made this register the outdated one, so its
    // confirmed delete is refused and it shows the new first name.
    messages.answerNext(true);
    there.runToolbar(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Res_Company"), 1);
    EXPECT_EQ(there.txtAshkhasFName->text(), QStringLiteral(u"علي"));
}

// Workstation B's register lists two persons; another desk then raises
// رضايي's credit limit. B picks رضايي only now, from its list filled before:
// its edit and its delete are refused as changed elsewhere, the other desk's
// limit kept, and B shows the party as stored.
TEST_F(ScreensTest, APartyPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    registerScreens();
    // View level elsewhere; the register at the level that edits and deletes.
    session.access = AccessLevels::all(3);
    session.access.setLevel(parties::kPartyFeature, AccessLevels::kFull);
    parties::PartyEntry e;
    e.party.person = true;
    e.party.lastName = QStringLiteral(u"احمدي");
    parties::PartyService(session).add(e, false);
    e.party.lastName = QStringLiteral(u"رضايي");
    e.party.firstName = QStringLiteral(u"محمدحسين عبدالرحيم");
    const qint64 id = parties::PartyService(session).add(e, false);
    Session other = atAnotherWorkstation();
    const auto stored = [&] { return *parties::PartyService(session).byId(id); };
    // Finds the party's row by its last name in whichever column holds it, and gives -1 if the
    // grid does not list it. Column order can change without touching the test.
    const auto rowOf = [](const parties::FrmCompany &f) {
        for (int r = 0; r < f.GridAshkhas->rowCount(); ++r)
            for (int c = 0; c < f.GridAshkhas->columnCount(); ++c)
                if (f.GridAshkhas->item(r, c) && f.GridAshkhas->item(r, c)->text() == QStringLiteral(u"رضايي"))
                    return r;
        return -1;
    };
    struct Case {
        const char *what;
        bool remove;
    };
    // Each round opens a new register for B before the other desk saves, so its list is outdated
    // again in both the edit and the delete.
    for (const Case c : {Case{"edit and save", false}, Case{"delete", true}}) {
        SCOPED_TRACE(c.what);
        parties::FrmCompany b(other, 0);
        // B opens on the other person, so the changed party is known to it only as a row of the
        // list.
        ASSERT_EQ(b.currentParty()->lastName, QStringLiteral(u"احمدي"));
        // Counted up from what is stored, so each round makes a real change: from 0 the first
        // gives 999999999 and the second 1999999998.
        const qint64 limit = stored().creditOut + 999999999;
        {
            // Lives in its own block, so the other desk's form is gone before B acts.
            parties::FrmCompany a(session, 0);
            fixture::clickRow(a.GridAshkhas, rowOf(a), 0);
            ASSERT_EQ(a.currentParty()->id, id);
            a.runToolbar(QStringLiteral("Edit"));
            a.txtEtebarOut->setText(QString::number(limit));
            a.runToolbar(QStringLiteral("Update"));
            ASSERT_EQ(stored().creditOut, limit) << messages.lastText().toStdString();
        }
        const int row = rowOf(b);
        ASSERT_GE(row, 0);
        fixture::clickRow(b.GridAshkhas, row, 0);
        ASSERT_EQ(b.currentParty()->id, id);
        messages.clear();
        if (c.remove) {
            messages.answerNext(true);
            b.runToolbar(QStringLiteral("Del"));
        } else {
            b.runToolbar(QStringLiteral("Edit"));
            // Selected so that the typed name replaces the stored one and does not add to it.
            b.txtAshkhasFName->selectAll();
            fixture::typeKeys(b.txtAshkhasFName, QStringLiteral(u"علي"));
            b.runToolbar(QStringLiteral("Update"));
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(rows("SELECT COUNT(*) FROM Res_Company"), 2);
        EXPECT_EQ(stored().creditOut, limit);
        EXPECT_EQ(stored().firstName, QStringLiteral(u"محمدحسين عبدالرحيم"));
        EXPECT_EQ(b.state(), parties::FrmCompany::State::Browse);
        EXPECT_EQ(b.currentParty()->id, id);
        EXPECT_EQ(b.txtEtebarOut->text(), QString::number(limit));
    }
}

TEST_F(ScreensTest, PartyDeleteRefusesBeforeItAsksAndBirthDateIsCheckedAtTheSave)
{
    registerScreens();
    parties::FrmCompany form(session, 0);
    form.runToolbar(QStringLiteral("New"));
    form.txtAshkhasLName->setText(QStringLiteral(u"رضايي"));
    // Typed and saved without leaving the box: the save checks it itself,
    // before the floating-code question (which came first).
    form.txtAshkhasBDate->setText(QStringLiteral("1370/13/40"));
    messages.clear();
    form.runToolbar(QStringLiteral("Update"));
    // The whole list is compared: the refusal of month 13 and day 40 must be the only message,
    // which shows that the floating-code question was not reached.
    EXPECT_EQ(messages.texts(), QStringList{calendar::badDateRefusal(parties::txt::kBirthDate)});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Res_Company"), 0);
    form.txtAshkhasBDate->clear();
    // A credit limit takes whole figures only. The bad date was cleared first so that this refusal
    // is the one met.
    form.txtEtebarOut->setText(QStringLiteral("0.5"));
    messages.clear();
    form.runToolbar(QStringLiteral("Update"));
    EXPECT_EQ(messages.texts(), QStringList{reader::texts::fraction(parties::txt::kCreditOut)});
    form.txtEtebarOut->clear();
    EXPECT_NE(form.state(), parties::FrmCompany::State::Browse);
    form.txtAshkhasBDate->setText(QStringLiteral("1370/5/20"));
    messages.answerNext(false);
    form.runToolbar(QStringLiteral("Update"));
    ASSERT_EQ(form.state(), parties::FrmCompany::State::Browse);
    // A one-digit month is accepted as typed and stored padded, 1370/5/20 as 1370/05/20.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Res_Company WHERE BirthDate = '1370/05/20'"), 1);

    // A party named by a warehouse document is refused without a question.
    mainDb().insert(QStringLiteral("Res_tblAnbarSanad"), {{QStringLiteral("txtCodeAmel"), form.currentParty()->id}, {QStringLiteral("txtNumberSanad"), 1}});
    messages.clear();
    form.runToolbar(QStringLiteral("Del"));
    // Exactly one message, so no question was put before the refusal.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(), parties::txt::kUsedByWarehouse);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Res_Company"), 1);
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblAnbarSanad"));
    messages.clear();
    messages.answerNext(true);
    form.runToolbar(QStringLiteral("Del"));
    // With the document gone the question is asked, and it stays the last message because a delete
    // that succeeds says nothing more.
    EXPECT_EQ(messages.lastText(), parties::txt::kDeleteAsk);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Res_Company"), 0);
}

} // namespace
