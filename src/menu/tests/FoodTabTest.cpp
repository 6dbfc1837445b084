/*
 * Drives FoodTab over a test database the way a user would, with toolbar keys, typed keys and
 * clicks, then checks the boxes, the enabled buttons, the last message and the stored rows. The
 * rows a test needs are in place before the tab is built, because the tab shows its first food
 * straight after construction. Foods are entered on the first page of SSTab1 and recipe lines on
 * the second, each with its own toolbar, and New on either page closes the other until the entry
 * ends. Two tabs on separate connections play two workstations.
 */
#include "common/ui/NumberBoxes.h"
#include "common/report/Output.h"
#include "common/db/DbTexts.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordController.h"
#include "menu/Screens.h"
#include "menu/core/MenuTexts.h"
#include "menu/tests/Typing.h"
#include "common/core/Figures.h"
#include "menu/older/FoodTab.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

using namespace tarvelo;
using namespace tarvelo::menu;

namespace {

// The helpers write straight to the tables, past the tab and its checks. The starting rows are
// therefore exactly what the test says, and what the tab shows later must have been read from the
// database.
class FoodTabTest : public fixture::DatabaseTest {
protected:
    // The category text is the default category of addItem and the store text is the one addLine
    // writes, so foods and lines refer to rows that exist. Change these texts together.
    void SetUp() override
    {
        open({db::Role::Main});
        mainDb().insert(lit(u"Res_tblTypeMenu"), {{lit(u"TypeMenu"), lit(u"غذاي اصلي")}, {lit(u"OlaviyatDaste"), 1}});
        mainDb().insert(lit(u"Res_tblAnbarName"), {{lit(u"AnbarName"), lit(u"انبار مركزي")}});
    }
    // Returns the IdGhaza of the new row, which is not its code. The price follows from the code,
    // so code 1 costs 1000 and code 7 costs 7000; the print test relies on this.
    qint64 addItem(qint64 code, const QString &name, const QString &cat = lit(u"غذاي اصلي"))
    {
        return mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), code}, {lit(u"NameGhaza"), name}, {lit(u"DasteGhaza"), cat},
                                                    {lit(u"MablaghGhaza"), 1000 * code}},
                               lit(u"IdGhaza"));
    }
    // The first argument is the food's CodeGhaza, not the id that addItem returns, because R_Ghaza
    // holds the code: addLine(5, ...) belongs to addItem(5, ...).
    void addLine(qint64 item, const QString &code, const QString &name, double qty)
    {
        mainDb().insert(lit(u"Res_tblGhazaSub"), {{lit(u"R_Ghaza"), item}, {lit(u"CodeMadeh"), code}, {lit(u"NameMadeh"), name},
                                                {lit(u"MeghdarMadeh"), qty}, {lit(u"VahedMeghdar"), lit(u"كيلو")},
                                                {lit(u"NameAnbar"), lit(u"انبار مركزي")}, {lit(u"R_IdAnbar"), 1}});
    }
    // Gives the keys of the buttons that can be pressed, in toolbar order. Tests compare the whole
    // list, so an extra button, a missing one or a changed order fails them. Separators are
    // actions too and would add entries without a key.
    static QStringList enabled(const FoodTab &t, QToolBar *bar)
    {
        QStringList out;
        for (QAction *a : bar->actions())
            if (!a->isSeparator() && a->isEnabled())
                out << a->data().toString();
        return out;
    }
};

TEST_F(FoodTabTest, StartsOnTheFirstFoodOrEmpty)
{
    {
        // Built on an empty table, and gone before any food is added. With no current food there
        // is nothing to print, edit, delete or step through, so New is the one button left and the
        // recipe page is closed.
        FoodTab empty(session);
        EXPECT_EQ(enabled(empty, empty.tlbGhaza), QStringList{lit(u"New")});
        EXPECT_FALSE(empty.SSTab1->isTabEnabled(1));
    }
    // The higher code goes in first, so starting on code 3 proves an order by code and not by
    // insertion. The steps below then go 3, 7, 7 and back to 3.
    addItem(7, lit(u"كباب"));
    addItem(3, lit(u"سوپ"));
    FoodTab t(session);
    EXPECT_EQ(t.SSTab1->tabText(0), texts::kMenuTab);
    EXPECT_EQ(t.txtGhazaCode->text(), lit(u"3"));
    EXPECT_TRUE(ui::RecordController::looksLocked(t.txtGhazaName));
    EXPECT_EQ(enabled(t, t.tlbGhaza), (QStringList{lit(u"Print"), lit(u"Del"), lit(u"Prev"), lit(u"Next"), lit(u"Edit"), lit(u"New")}));
    t.tlbGhaza_ButtonClick(lit(u"Next"));
    t.tlbGhaza_ButtonClick(lit(u"Next")); // past the last keeps the last
    EXPECT_EQ(t.txtGhazaName->text(), lit(u"كباب"));
    t.tlbGhaza_ButtonClick(lit(u"Prev"));
    EXPECT_EQ(t.txtGhazaName->text(), lit(u"سوپ"));
}

TEST_F(FoodTabTest, MoneyUnitsFollowTheTomanSettingAndThePictureShowsItsPath)
{
    // A label that is not found yields a text of its own, so a renamed label fails the comparison
    // instead of dereferencing null. The order of the names is the order of the expected lists.
    auto units = [](const FoodTab &t) {
        QStringList out;
        for (const char *name : {"Label11_0", "Label11_1", "Label11_2", "Label11_4", "Label11_5"}) {
            const auto *label = t.findChild<QLabel *>(QString::fromLatin1(name));
            out << (label ? label->text() : lit(u"missing"));
        }
        return out;
    };
    {
        FoodTab rials(session);
        EXPECT_EQ(units(rials), QStringList(5, texts::kRial));
    }
    // Must come before the second tab is built, since its units are read right after construction.
    session.settings.set(lit(u"chk12"), 1);
    addItem(3, lit(u"سوپ"));
    mainDb().exec(lit(u"UPDATE Res_tblGhaza SET PathPhoto = ? WHERE CodeGhaza = 3"), {lit(u"/tmp/soup.jpg")});
    FoodTab t(session);
    // The third and fourth prices keep rials.
    EXPECT_EQ(units(t), (QStringList{texts::kToman, texts::kToman, texts::kToman, texts::kRial, texts::kRial}));
    EXPECT_EQ(t.imgPhoto->toolTip(), lit(u"/tmp/soup.jpg"));
    // A new food must not start with the photo path of the food shown before it.
    t.tlbGhaza_ButtonClick(lit(u"New"));
    EXPECT_EQ(t.imgPhoto->toolTip(), QString());
}

// The base-data form gives the editor no less than its least width (it
// scrolls only downwards): there every amount box of the item's second
// column, and the boxes sharing that column, show the largest amount whole.
TEST_F(FoodTabTest, SecondColumnBoxesShowTheLargestAmountWholeAtTheLeastWidth)
{
    addItem(7, lit(u"كباب"));
    FoodTab t(session);
    // Forces the least size the layout allows. Until the window is shown and its events are
    // processed, the boxes do not yet have the widths the layout gives them.
    t.resize(t.minimumSizeHint());
    t.show();
    QApplication::processEvents();
    const QString widest = figures::longestText(figures::Kind::Price);
    for (QLineEdit *box : {t.txtGhazaMablagh, t.txtGhazaMablagh2, t.MablaghBaste, t.CodeKalaInAnbar, t.OlaviyatGhaza}) {
        // Inside its frame a line box keeps two pixels clear on each side of the text.
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        // Frame and clear space come off at both ends: with a frame of 1, a box 120 pixels wide
        // leaves 120 - 2 * 3 = 114 for the text. The box's own font does the measuring.
        EXPECT_GE(box->width() - 2 * (frame + 2), box->fontMetrics().horizontalAdvance(widest)) << box->objectName().toStdString();
    }
}

TEST_F(FoodTabTest, NewProposesACodeAndADuplicateIsRefusedByTheDatabase)
{
    addItem(41, lit(u"كباب"));
    FoodTab t(session);
    // New brings this count to 1, the two refused saves add nothing, and the accepted save brings
    // it to 2. A signal on a refusal would announce an end of entry that did not happen.
    QSignalSpy editing(&t, &FoodTab::editingChanged);
    t.tlbGhaza_ButtonClick(lit(u"New"));
    EXPECT_TRUE(t.newFlag());
    EXPECT_EQ(editing.count(), 1);
    EXPECT_EQ(t.txtGhazaCode->text(), lit(u"42"));
    EXPECT_FALSE(t.SSTab1->isTabEnabled(1));
    EXPECT_EQ(enabled(t, t.tlbGhaza), (QStringList{lit(u"Undo"), lit(u"Update")}));

    // Replaces the proposed 42 by a code in use. The refusal has to keep the entry open with the
    // name still typed in, since the later save stores that name without typing it again.
    t.txtGhazaCode->setText(lit(u"41"));
    t.txtGhazaName->setText(lit(u"برگ"));
    t.tlbGhaza_ButtonClick(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), texts::kDuplicateCode);
    EXPECT_TRUE(t.newFlag());
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhaza")).toInt(), 1);

    t.txtGhazaCode->clear();
    t.tlbGhaza_ButtonClick(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), texts::kMenuCodeMissing);

    t.txtGhazaCode->setText(lit(u"42"));
    // Real key events are sent so that the box's key handling takes part, which setText would go
    // round. The letter is dropped and 99 remains, the price read back from the row below.
    QTest::keyClicks(t.txtGhazaMablagh, lit(u"9x9"));
    t.tlbGhaza_ButtonClick(lit(u"Update"));
    EXPECT_FALSE(t.newFlag());
    EXPECT_EQ(editing.count(), 2);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MablaghGhaza FROM Res_tblGhaza WHERE CodeGhaza = 42")).toDouble(), 99);
    EXPECT_EQ(t.txtGhazaName->text(), lit(u"برگ")); // the saved food is shown
    EXPECT_TRUE(t.SSTab1->isTabEnabled(1));
}

TEST_F(FoodTabTest, UndoReturnsToTheCurrentFoodAndDeletingTheLastLeavesEmpty)
{
    addItem(1, lit(u"سوپ"));
    const qint64 b = addItem(2, lit(u"كباب"));
    FoodTab t(session);
    // Row 1 is the food with code 2, as the rows stand in code order. Moving off the first food
    // matters: Undo has to come back to this food and not to the start of the list.
    t.GridGhaza_Click(1);
    t.tlbGhaza_ButtonClick(lit(u"New"));
    t.txtGhazaName->setText(lit(u"موقت"));
    t.tlbGhaza_ButtonClick(lit(u"Undo"));
    EXPECT_EQ(t.txtGhazaName->text(), lit(u"كباب"));
    EXPECT_EQ(t.currentIdGhaza(), b);
    EXPECT_TRUE(ui::RecordController::looksLocked(t.txtGhazaName));

    // Empty priority and prices are stored as 0 by this editor.
    t.tlbGhaza_ButtonClick(lit(u"Edit"));
    t.OlaviyatGhaza->clear();
    t.txtGhazaMablagh->clear();
    t.tlbGhaza_ButtonClick(lit(u"Update"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT OlaviyatGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {b}).toInt(), 0);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MablaghGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {b}).toDouble(), 0);

    // Deleting moves to the first food left. When none is left, the tab must be in the same state
    // as one opened on an empty table.
    t.tlbGhaza_ButtonClick(lit(u"Del"));
    EXPECT_EQ(t.txtGhazaName->text(), lit(u"سوپ")); // the first food by code
    t.tlbGhaza_ButtonClick(lit(u"Del"));
    EXPECT_EQ(enabled(t, t.tlbGhaza), QStringList{lit(u"New")});
    EXPECT_FALSE(t.SSTab1->isTabEnabled(1));
    EXPECT_EQ(t.GridGhaza->rowCount(), 0);
}

// The older editor, opened first on one workstation, neither writes its
// older price back over another workstation's save nor deletes it.
TEST_F(FoodTabTest, AnOlderFoodTabNeverWritesOverAnotherWorkstationsSave)
{
    const qint64 a = addItem(1, lit(u"سوپ"));
    // The copied session gets its own connection to the main database, so its tab acts as another
    // workstation. Both tabs pick the food before either one saves, which leaves the first holding
    // an outdated copy.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FoodTab first(session), second(other);
    first.GridGhaza_Click(0);
    second.GridGhaza_Click(0);
    // Both checks read by id through the fixture's connection, so they see what is stored and not
    // what either tab shows.
    const auto price = [&] { return mainDb().scalar(lit(u"SELECT MablaghGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {a}).toDouble(); };
    const auto name = [&] { return mainDb().scalar(lit(u"SELECT NameGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {a}).toString(); };

    second.tlbGhaza_ButtonClick(lit(u"Edit"));
    second.txtGhazaMablagh->setText(lit(u"999999999"));
    second.tlbGhaza_ButtonClick(lit(u"Update"));
    ASSERT_EQ(price(), 999999999.0) << messages.lastText().toStdString();

    // This tab still holds the price 1000 from before the other save. The user changes just the
    // name, yet the whole save is refused, because writing the row would put 1000 back over
    // 999999999.
    first.tlbGhaza_ButtonClick(lit(u"Edit"));
    first.txtGhazaName->setText(lit(u"سوپ جو"));
    first.tlbGhaza_ButtonClick(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(price(), 999999999.0);
    EXPECT_EQ(name(), lit(u"سوپ"));
    EXPECT_TRUE(ui::RecordController::looksLocked(first.txtGhazaName)) << "out of the entry";
    // The refusal has also reloaded the food, so the box shows the other workstation's price.
    // Latin and Arabic thousands separators are stripped first: 999,999,999 becomes 999999999.
    EXPECT_EQ(first.txtGhazaMablagh->text().remove(u',').remove(u'٬'), lit(u"999999999"));
    // The same change now goes through, because the tab starts from the row as it is stored, and
    // the other workstation's price survives it.
    first.tlbGhaza_ButtonClick(lit(u"Edit"));
    first.txtGhazaName->setText(lit(u"سوپ جو"));
    first.tlbGhaza_ButtonClick(lit(u"Update"));
    EXPECT_EQ(name(), lit(u"سوپ جو"));
    EXPECT_EQ(price(), 999999999.0);

    // The second tab last saw the row as it saved it itself, and the name has changed since. Its
    // delete is refused for the same reason as the save above, and it then shows the new name.
    second.tlbGhaza_ButtonClick(lit(u"Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhaza")).toInt(), 1);
    EXPECT_EQ(second.txtGhazaName->text(), lit(u"سوپ جو"));
}

TEST_F(FoodTabTest, SearchHidesTheGridWithoutHitsAndNothingHappensWhileEditing)
{
    addItem(1, lit(u"سوپ جو"));
    addItem(2, lit(u"كباب"));
    FoodTab t(session);
    // A search without a hit leaves no current food, so the buttons fall back to New as on an
    // empty table. The next search has a hit and must bring the grid back.
    t.txtSearchMenu->setText(lit(u"پيتزا"));
    EXPECT_TRUE(t.GridGhaza->isHidden());
    EXPECT_EQ(enabled(t, t.tlbGhaza), QStringList{lit(u"New")});
    t.txtSearchMenu->setText(lit(u"كب"));
    EXPECT_FALSE(t.GridGhaza->isHidden());
    EXPECT_EQ(t.GridGhaza->rowCount(), 1);
    EXPECT_EQ(t.txtGhazaName->text(), lit(u"كباب"));

    t.tlbGhaza_ButtonClick(lit(u"Edit"));
    // This text matches the other food. Moving there during an entry would take the user away from
    // the food whose values are being typed.
    t.txtSearchMenu->setText(lit(u"سوپ"));
    EXPECT_EQ(t.txtGhazaName->text(), lit(u"كباب"));
}

// "-1" typed into a recipe's quantity stayed "1" in the box (the minus
// dropped) and was stored as a kilo a dish; it stays as typed and the save
// refuses it naming the box.
TEST_F(FoodTabTest, ANegativeRecipeQuantityIsKeptAsTypedAndRefused)
{
    addItem(5, lit(u"كباب"));
    addLine(5, lit(u"12"), lit(u"گوشت"), 0.25);
    FoodTab t(session);
    // Replaces the goods picker so that no user is needed. The three texts are the code, the name
    // and the unit of the chosen goods.
    t.pickGoods = [](int, QWidget *) -> std::optional<QStringList> { return QStringList{lit(u"20"), lit(u"روغن"), lit(u"ليتر")}; };
    t.SSTab1_Click(1);
    t.tlbSubGhaza_ButtonClick(lit(u"New"));
    t.cmdName_Click();
    t.NameAnbar->setCurrentText(lit(u"انبار مركزي"));
    // Emptied first so that the box holds the two typed keys and nothing else, whatever New left
    // in it.
    t.MeghdarMadeh->clear();
    QTest::keyClicks(t.MeghdarMadeh, lit(u"-1"));
    EXPECT_EQ(t.MeghdarMadeh->text(), lit(u"-1"));
    t.tlbSubGhaza_ButtonClick(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), reader::texts::negative(texts::kQuantityPerUnitLabel));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhazaSub WHERE R_Ghaza = 5")).toInt(), 1);
}

// The older editor's recipe tab, opened first, does not write its older line
// back over the quantity another workstation saved.
TEST_F(FoodTabTest, AnOlderRecipeTabNeverWritesOverAnotherWorkstationsLine)
{
    addItem(5, lit(u"كباب"));
    addLine(5, lit(u"12"), lit(u"گوشت"), 0.25);
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FoodTab here(session), there(other);
    // Opening the page loads the line, so both tabs hold 0.25 before one of them saves. A page
    // opened after that save would have nothing outdated to write back.
    here.SSTab1_Click(1);
    there.SSTab1_Click(1);
    const auto quantity = [&] { return mainDb().scalar(lit(u"SELECT MeghdarMadeh FROM Res_tblGhazaSub")).toDouble(); };
    there.tlbSubGhaza_ButtonClick(lit(u"Edit"));
    there.MeghdarMadeh->setText(lit(u"0.3"));
    there.tlbSubGhaza_ButtonClick(lit(u"Update"));
    ASSERT_EQ(quantity(), 0.3) << messages.lastText().toStdString();

    // Nothing is typed here and the save is still refused. What counts is that the stored line
    // changed after this tab loaded it; saving the boxes as they stand would put 0.25 back.
    here.tlbSubGhaza_ButtonClick(lit(u"Edit"));
    here.tlbSubGhaza_ButtonClick(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(quantity(), 0.3);
    EXPECT_EQ(here.MeghdarMadeh->text(), lit(u"0.3"));
    EXPECT_TRUE(here.SSTab1->isTabEnabled(0)) << "out of the entry";
}

TEST_F(FoodTabTest, RecipeToolbarKeepsTheMenuTabLockedWhileALineIsEntered)
{
    addItem(5, lit(u"كباب"));
    // The onion line goes in second but is shown first, which tells order by name from order of
    // entry. Prev on that first line stays there.
    addLine(5, lit(u"12"), lit(u"گوشت"), 0.25);
    addLine(5, lit(u"13"), lit(u"پياز"), 0.05);
    addLine(5, lit(u"14"), lit(u"نمك"), 0.01);
    FoodTab t(session);
    t.pickGoods = [](int, QWidget *) -> std::optional<QStringList> { return QStringList{lit(u"20"), lit(u"روغن"), lit(u"ليتر")}; };
    t.SSTab1_Click(1);
    // The expected text ends in a space, which the label carries after the food's name.
    EXPECT_EQ(t.lblNameGhaza->text(), lit(u"كباب "));
    EXPECT_EQ(t.NameMadeh->currentText(), lit(u"پياز")); // lines by name
    EXPECT_EQ(t.GridSubGhaza->item(0, 4)->text(), lit(u"0.05"));
    t.tlbSubGhaza_ButtonClick(lit(u"Prev"));
    EXPECT_EQ(t.NameMadeh->currentText(), lit(u"پياز"));

    t.tlbSubGhaza_ButtonClick(lit(u"New"));
    EXPECT_FALSE(t.SSTab1->isTabEnabled(0));
    t.cmdName_Click();
    // The picker has filled in the goods but no quantity, so the save stops there and the line
    // stays open for the steps that follow.
    t.tlbSubGhaza_ButtonClick(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), texts::kQuantityMissing);
    t.MeghdarMadeh->setText(lit(u"0.5"));
    t.NameAnbar->setCurrentText(lit(u"انبار مركزي"));
    // Undo answered with Cancel: the line stays open for entry and Update saves it.
    messages.answerNext(false);
    t.tlbSubGhaza_ButtonClick(lit(u"Undo"));
    EXPECT_TRUE(t.MeghdarMadeh->isEnabled());
    EXPECT_EQ(enabled(t, t.tlbSubGhaza), (QStringList{lit(u"Undo"), lit(u"Update")}));
    t.tlbSubGhaza_ButtonClick(lit(u"Update"));
    EXPECT_TRUE(t.SSTab1->isTabEnabled(0));
    EXPECT_EQ(t.NameMadeh->currentText(), lit(u"روغن"));
    // Three lines at the start and the saved one make four, and the saved line becomes the current
    // one. That is why Del below removes it and brings the count back to three.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhazaSub WHERE R_Ghaza = 5")).toInt(), 4);
    EXPECT_EQ(enabled(t, t.tlbSubGhaza), (QStringList{lit(u"Del"), lit(u"Prev"), lit(u"Next"), lit(u"Edit"), lit(u"New")}));

    t.tlbSubGhaza_ButtonClick(lit(u"Del"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhazaSub")).toInt(), 3);
    EXPECT_EQ(t.NameMadeh->currentText(), lit(u"پياز")); // the first line left
}

TEST_F(FoodTabTest, ItemBoxesAreLockedOutsideEntryAndTheGoodsCodeOnlyFromItsPicker)
{
    addItem(1, lit(u"سوپ"));
    FoodTab t(session);
    QTest::keyClicks(t.txtGhazaName, lit(u"x"));
    EXPECT_EQ(t.txtGhazaName->text(), lit(u"سوپ")); // browsing: typing changes nothing
    EXPECT_TRUE(ui::RecordController::looksLocked(t.txtGhazaMablagh3));
    EXPECT_FALSE(t.cmdPhoto->isEnabled());

    t.tlbGhaza_ButtonClick(lit(u"Edit"));
    EXPECT_FALSE(ui::RecordController::looksLocked(t.txtGhazaName));
    // Entry unlocks the name but never this box: its code comes from the picker, whose button
    // stays off until the ChkInAnbar tick is set.
    EXPECT_TRUE(ui::RecordController::looksLocked(t.CodeKalaInAnbar));
    EXPECT_FALSE(t.cmdCodeAnbar->isEnabled());
    t.ChkInAnbar->setChecked(true);
    EXPECT_TRUE(t.cmdCodeAnbar->isEnabled());
    QTest::keyClicks(t.txtGhazaName, lit(u"!"));
    EXPECT_EQ(t.txtGhazaName->text(), lit(u"سوپ!"));
    EXPECT_EQ(enabled(t, t.tlbGhaza), (QStringList{lit(u"Undo"), lit(u"Update")}));

    // The answer is queued before the click because Undo asks its question during the call.
    messages.answerNext(true);
    t.tlbGhaza_ButtonClick(lit(u"Undo"));
    EXPECT_EQ(t.txtGhazaName->text(), lit(u"سوپ"));
    EXPECT_TRUE(ui::RecordController::looksLocked(t.txtGhazaName));
    EXPECT_FALSE(t.cmdCodeAnbar->isEnabled());
    EXPECT_TRUE(t.SSTab1->isTabEnabled(1));
}

TEST_F(FoodTabTest, KeyFiltersAndWhereSold)
{
    const qint64 id = addItem(1, lit(u"سوپ"));
    // Puts in a value the editor itself does not save. The list shows it as kBoth, and the save at
    // the end turns the 0 into 3.
    mainDb().exec(lit(u"UPDATE Res_tblGhaza SET ResTalar = 0 WHERE IdGhaza = ?"), {id});
    FoodTab t(session);
    EXPECT_EQ(t.ResTalar->currentText(), texts::kBoth);
    t.tlbGhaza_ButtonClick(lit(u"Edit"));
    // setText leaves the cursor at the end, so the typed keys follow the 12: the letter is turned
    // away, the 3 is taken, and 123 results.
    t.MablaghBaste->setText(lit(u"12"));
    QTest::keyClicks(t.MablaghBaste, lit(u"a3"));
    EXPECT_EQ(t.MablaghBaste->text(), lit(u"123")); // the letter refused with a sign
    EXPECT_FALSE(ui::lastRefusedKey(t.MablaghBaste).isEmpty());
    // A typo is taken back with Backspace, as in every number box.
    QTest::keyClicks(t.MablaghBaste, lit(u"9"));
    QTest::keyClick(t.MablaghBaste, Qt::Key_Backspace);
    EXPECT_EQ(t.MablaghBaste->text(), lit(u"123"));
    t.txtGhazaMablagh->setText(lit(u"5"));
    // Backspace must be able to empty a box that holds a single digit. The 5 is set again
    // afterwards so that the save has a price.
    QTest::keyClick(t.txtGhazaMablagh, Qt::Key_Backspace);
    EXPECT_EQ(t.txtGhazaMablagh->text(), QString());
    t.txtGhazaMablagh->setText(lit(u"5"));
    t.tlbGhaza_ButtonClick(lit(u"Update"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT ResTalar FROM Res_tblGhaza WHERE IdGhaza = ?"), {id}).toInt(), 3);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MablaghBaste FROM Res_tblGhaza WHERE IdGhaza = ?"), {id}).toDouble(), 123);
}

TEST_F(FoodTabTest, SwapFrameOnTheRecipeTab)
{
    addItem(5, lit(u"كباب"));
    addLine(5, lit(u"12"), lit(u"گوشت"), 0.25);
    FoodTab t(session);
    t.cmdChange_Click();
    EXPECT_FALSE(t.fraChange->isHidden());
    // The old code alone is not enough: without a new code the swap is refused and the line stays
    // as it is.
    t.txtCodeB->setText(lit(u"12"));
    t.cmdCalc_Click();
    EXPECT_EQ(messages.lastText(), texts::kReplaceNoNew);
    t.txtCodeNew->setText(lit(u"30"));
    // The name of the new goods is taken from this list box, and the stored line has to carry it
    // after the swap.
    t.DescCodeNew->addItem(lit(u"گوشت گوساله"));
    t.txtMeghdarN->setText(lit(u"0.3"));
    t.cmdCalc_Click();
    EXPECT_EQ(messages.lastText(), texts::kChangesDone);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT NameMadeh FROM Res_tblGhazaSub")).toString(), lit(u"گوشت گوساله"));
    t.cmdChange_Click();
    EXPECT_TRUE(t.fraChange->isHidden());
}

TEST_F(FoodTabTest, PrintMenuShowsTheListWithTheTabsFilters)
{
    addItem(1, lit(u"سوپ"));
    addItem(2, lit(u"كباب"));
    FoodTab t(session);
    // Has to exist before the first print, since the reports are read back from it afterwards.
    report::RecordingViewer viewer;
    t.txtSearchMenu->setText(lit(u"سوپ"));
    t.tlbGhaza_ButtonMenuClick(lit(u"MenuRep"));
    t.tlbGhaza_ButtonMenuClick(lit(u"MenuRepA4"));
    ASSERT_EQ(viewer.shown.size(), 2);
    EXPECT_EQ(viewer.shown[0].texts(lit(u"Field1")), QStringList{lit(u"سوپ")});
    // The search leaves the food with code 1, so its price is 1000 * 1, printed with a separator
    // as 1,000.
    EXPECT_EQ(viewer.shown[1].texts(lit(u"Field8")), QStringList{lit(u"1,000")});
}

// What a hurried user leaves in each number box of the older editor when
// Update is pressed: refused in Persian naming the box, nothing stored; or
// stored as the box shows it. The code box gives the item its code, a
// figure of the code's column: "12abc" is no code 12, "1.500.000" is
// 1,500,000 as in any figure box.
TEST_F(FoodTabTest, NumberBoxesStoreWhatTheyShowOrRefuseNamingTheBox)
{
    FoodTab t(session);
    t.show();
    // Ties each box to the column that receives its value and to the name its refusal starts with.
    // The code label is trimmed because the comparison is with the bare name.
    const struct {
        QLineEdit *box;
        const char *column;
        QString name;
    } boxes[] = {{t.txtGhazaMablagh, "MablaghGhaza", texts::kNormalPrice}, {t.txtGhazaMablagh2, "MablaghGhaza2", texts::kSpecialPriceOld},
                 {t.txtGhazaMablagh3, "txtGhazaMablagh3", texts::kPrice3}, {t.txtGhazaMablagh4, "txtGhazaMablagh4", texts::kPrice4},
                 {t.MablaghBaste, "MablaghBaste", texts::kPackagingUnit},   {t.OlaviyatGhaza, "OlaviyatGhaza", texts::kPriorityShort},
                 {t.txtGhazaCode, "CodeGhaza", texts::kLblCode.trimmed()}};
    // Counts the accepted saves. It serves as the expected row count after a refusal and as the
    // number in the next food's name, so each stored food can be found by its name.
    int saved = 0;
    for (const auto &b : boxes)
        for (const menutest::BoxInput &c : menutest::kBoxInputs) {
            const QString text = QString::fromUtf16(c.text);
            SCOPED_TRACE(b.column + std::string(" ") + text.toStdString());
            const bool isCode = b.box == t.txtGhazaCode;
            // An empty code box is refused as missing.
            const double stored = isCode && text.isEmpty() ? -1 : c.stored;
            // A code already in the table would be refused as a duplicate, which is not the point
            // here. Earlier rounds stored foods under proposed codes, so such a clash is to be
            // expected.
            if (isCode && stored >= 0 && mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhaza WHERE CodeGhaza = ?"), {stored}).toInt())
                continue;
            messages.clear();
            t.tlbGhaza_ButtonClick(lit(u"New"));
            ASSERT_TRUE(t.newFlag());
            const QString name = lit(u"غذا %1").arg(saved);
            t.txtGhazaName->setText(name);
            const QString shown = menutest::putInto(b.box, c);
            t.tlbGhaza_ButtonClick(lit(u"Update"));
            // A negative expected value marks an input to be refused. The box must keep its text,
            // the entry must stay open and the row count must not move; the confirmed Undo then
            // ends the entry so that the next round can press New.
            if (stored < 0) {
                const QString refusal = messages.lastText();
                EXPECT_TRUE(refusal.startsWith(b.name) || (isCode && refusal == texts::kMenuCodeMissing)) << refusal.toStdString();
                EXPECT_TRUE(t.newFlag());
                EXPECT_EQ(b.box->text(), shown);
                EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhaza")).toInt(), saved);
                messages.answerNext(true);
                t.tlbGhaza_ButtonClick(lit(u"Undo"));
                continue;
            }
            ++saved;
            EXPECT_FALSE(t.newFlag()) << messages.lastText().toStdString();
            // The column goes into the text because an SQL parameter can stand for a value but not
            // for a name. The food's name is a value and is bound.
            EXPECT_EQ(mainDb().scalar(lit(u"SELECT %1 FROM Res_tblGhaza WHERE NameGhaza = ?").arg(QString::fromLatin1(b.column)), {name}).toDouble(),
                      stored);
        }
}

TEST_F(FoodTabTest, ScreensAreRegisteredByFormName)
{
    // Screens are looked up by text, so a name that no longer matches its registration fails here,
    // with the name in the message.
    registerScreens();
    for (const char *name : {"FrmMenuNew", "FrmDateGhaza", "frmInterData.FoodTab", "RptMenu", "RptMenuA4"})
        EXPECT_TRUE(ui::ScreenRegistry::instance().has(QString::fromLatin1(name))) << name;
}

} // namespace
