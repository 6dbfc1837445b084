/*
 * Drives the phrase screen frmWord through its toolbar, grid and search box, and checks the
 * outcome in the grid, the text box, the messages and the table itself. The fixture opens the main
 * database and turns the enabled toolbar keys and the listed phrases into plain values that
 * compare in one line. A Yes or No is queued in the message double before the key press that asks
 * for it. The later tests use a second connection to the same data, so a phrase can change or
 * vanish between the moment a screen reads it and the moment it writes.
 */
#include "app/settings/ScreenParts.h"
#include "app/settings/SettingsTexts.h"
#include "app/settings/frmWord.h"
#include "common/db/DbTexts.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/Typing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace tarvelo;
using namespace tarvelo::app::settings;

namespace {

class frmWordTest : public fixture::DatabaseTest {
protected:
    // Opens the main role alone; tests that play a second desk add their own connections for it.
    void SetUp() override { open({db::Role::Main}); }

    // Packs the state of five toolbar keys into one string, so a single comparison also catches a
    // key that is wrongly left on. The digits follow the loop order: "10011" is Del, Edit and New
    // enabled, as when browsing with a current phrase; "01101" is Undo, Update and New, as while
    // adding; "00001" is New alone, when nothing is current.
    static QString keys(frmWord &f)
    {
        QString s;
        for (const char *k : {"Del", "Undo", "Update", "Edit", "New"})
            s += isKeyEnabled(f.Toolbar7, QString::fromLatin1(k)) ? QLatin1Char('1') : QLatin1Char('0');
        return s; // Del Undo Update Edit New
    }
    // Reads the phrases from grid column 1 in row order, so comparisons check the sorting as well
    // as the content. Each row must have an item in that column, because the item pointer is used
    // without a check.
    static QStringList shown(frmWord &f)
    {
        QStringList out;
        for (int r = 0; r < f.Grid->rowCount(); ++r)
            out << f.Grid->item(r, 1)->text();
        return out;
    }
};

TEST_F(frmWordTest, KeeperOpensOnTheListItWasGiven)
{
    // With no phrase in list 1 the screen starts on tab 1 with only New enabled; below, the same
    // call with phrases present starts on tab 0.
    frmWord empty(session, 1, PhraseRequest::Keep);
    EXPECT_EQ(empty.SSTab1->currentIndex(), 1);
    EXPECT_EQ(keys(empty), QStringLiteral("00001"));

    // Inserted against alphabetical order, with a third phrase in list 2, so the expected grid
    // proves both the sorting and the limit to list 1.
    Phrases::insert(mainDb(), QStringLiteral("ب"), 1);
    Phrases::insert(mainDb(), QStringLiteral("الف"), 1);
    Phrases::insert(mainDb(), QStringLiteral("سند"), 2);
    frmWord f(session, 1, PhraseRequest::Keep);
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(keys(f), QStringLiteral("10011"));
    EXPECT_EQ(shown(f), (QStringList{QStringLiteral("الف"), QStringLiteral("ب")}));
    EXPECT_EQ(f.txtWord->text(), QStringLiteral("الف"));
    EXPECT_FALSE(f.txtWord->isEnabled());
    EXPECT_EQ(Phrases::lastListCode(), 1);
}

TEST_F(frmWordTest, NewPhraseIsSavedInCreationOrderAndEmptyRefused)
{
    // This letter is the last of the alphabet and the phrase saved below starts with the first, so
    // the expected order can only come from creation order and not from sorting by text.
    Phrases::insert(mainDb(), QStringLiteral("ي"), 2);
    frmWord f(session, 2, PhraseRequest::Keep);
    f.press(QStringLiteral("New"));
    // Saving an empty box gives the message and keeps the Adding state, so the text can be typed
    // next without pressing New again.
    f.press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), texts::kWordEmpty);
    EXPECT_EQ(f.state(), frmWord::Adding);
    // The quote marks check that the text reaches the table and comes back unchanged.
    f.txtWord->setText(QStringLiteral("آ 'ب'"));
    f.press(QStringLiteral("Update"));
    EXPECT_EQ(f.state(), frmWord::Browsing);
    EXPECT_EQ(shown(f), (QStringList{QStringLiteral("ي"), QStringLiteral("آ 'ب'")}));
    EXPECT_EQ(f.txtWord->text(), QStringLiteral("آ 'ب'"));
    EXPECT_EQ(Phrases::list(mainDb(), 2).size(), 2);
}

TEST_F(frmWordTest, DeletingTheRememberedPhraseLeavesNoneCurrent)
{
    // The phrase that sorts first is current on opening, so its id is the one remembered before
    // any click.
    const qint64 a = Phrases::insert(mainDb(), QStringLiteral("الف"), 1);
    Phrases::insert(mainDb(), QStringLiteral("ب"), 1);
    frmWord f(session, 1, PhraseRequest::Keep);
    EXPECT_EQ(f.rememberedId(), a);

    // Deleting another phrase leaves the remembered one current.
    fixture::clickRow(f.Grid, 1, 1);
    EXPECT_EQ(f.txtWord->text(), QStringLiteral("ب"));
    // The answer is queued first because the confirmation is asked, and answered, inside press().
    messages.answerNext(true);
    f.press(QStringLiteral("Del"));
    EXPECT_EQ(shown(f), QStringList{QStringLiteral("الف")});
    EXPECT_EQ(keys(f), QStringLiteral("10011"));

    // No still reloads; Yes on the remembered one leaves only New and the text in the box.
    messages.answerNext(false);
    f.press(QStringLiteral("Del"));
    EXPECT_EQ(shown(f).size(), 1);
    messages.answerNext(true);
    f.press(QStringLiteral("Del"));
    EXPECT_TRUE(shown(f).isEmpty());
    EXPECT_EQ(keys(f), QStringLiteral("00001"));
}

// Undo normally goes back to a phrase, but an empty list has none to go back to. Even after Yes
// the screen stays in Adding, with the typed text kept and "01101" on the toolbar.
TEST_F(frmWordTest, UndoWhileAddingOnAnEmptyListStaysAdding)
{
    frmWord f(session, 1, PhraseRequest::Keep);
    f.press(QStringLiteral("New"));
    f.txtWord->setText(QStringLiteral("نو"));
    messages.answerNext(true);
    f.press(QStringLiteral("Undo"));
    EXPECT_EQ(f.state(), frmWord::Adding);
    EXPECT_EQ(keys(f), QStringLiteral("01101"));
    EXPECT_TRUE(f.txtWord->isEnabled());
    EXPECT_EQ(f.txtWord->text(), QStringLiteral("نو"));
}

TEST_F(frmWordTest, PickAppendsToTheAskingBoxAndCloses)
{
    Phrases::insert(mainDb(), QStringLiteral("بدون سس"), 1);
    Phrases::insert(mainDb(), QStringLiteral("بابت اجاره"), 2);
    // The first two rows show the joining rule: an empty box takes the phrase alone, while "a"
    // gets one space before it. The third repeats this for the voucher request, and with None the
    // box keeps "x" although the screen still closes.
    const struct {
        PhraseRequest request;
        const char *before;
        const char *after;
    } cases[] = {
        {PhraseRequest::OrderNote, "", "بدون سس"},
        {PhraseRequest::OrderNote, "a", "a بدون سس"},
        {PhraseRequest::VoucherText, "x", "x بدون سس"},
        {PhraseRequest::None, "x", "x"},
    };
    for (const auto &c : cases) {
        QComboBox note;
        note.setEditable(true);
        note.setEditText(QString::fromUtf8(c.before));
        frmWord f(session, 1, c.request, &note);
        // Shown first, since a screen that was never visible would pass the isVisible() check
        // below without having closed.
        f.show();
        f.choose(0);
        EXPECT_EQ(note.currentText(), QString::fromUtf8(c.after));
        EXPECT_FALSE(f.isVisible());
    }

    // A search reaches every list; the picked voucher phrase lands in the order note.
    QLineEdit box;
    frmWord f(session, 1, PhraseRequest::OrderNote, &box);
    // The screen was opened for list 1 and the match is stored in list 2, so a hit here proves
    // that searching ignores the list code.
    f.txtSearch->setText(QStringLiteral("بابت"));
    EXPECT_TRUE(f.cmdFilter->isEnabled());
    ASSERT_EQ(shown(f), QStringList{QStringLiteral("بابت اجاره")});
    // Return picks the grid's current row, so a row has to be made current before the key is sent.
    f.Grid->setCurrentCell(0, 1);
    QTest::keyClick(f.Grid, Qt::Key_Return);
    EXPECT_EQ(box.text(), QStringLiteral("بابت اجاره"));
}

TEST_F(frmWordTest, ShowAllListsEveryPhrase)
{
    Phrases::insert(mainDb(), QStringLiteral("ب"), 1);
    Phrases::insert(mainDb(), QStringLiteral("الف"), 2);
    frmWord f(session, 1, PhraseRequest::Keep);
    // Only one of the two phrases contains this letter, so the search narrows the grid to one row
    // and gives the button something to undo.
    f.txtSearch->setText(QStringLiteral("ب"));
    EXPECT_EQ(shown(f).size(), 1);
    f.cmdFilter->click();
    // The first phrase belongs to list 2 although the screen was opened for list 1: show all drops
    // the list limit together with the search text, and sorts by text.
    EXPECT_EQ(shown(f), (QStringList{QStringLiteral("الف"), QStringLiteral("ب")}));
    EXPECT_TRUE(f.txtSearch->text().isEmpty());
    EXPECT_FALSE(f.cmdFilter->isEnabled());
}

// Two workstations, the second's screen opened first: the first's change is
// kept, the older screen's save and delete are refused and it shows the
// phrase as stored; a phrase deleted meanwhile is never "saved" into nothing.
TEST_F(frmWordTest, AnOlderScreenNeverWritesOverAChangedOrDeletedPhrase)
{
    const qint64 id = Phrases::insert(mainDb(), QStringLiteral("بدون پياز و سير"), 1);
    // The copy plays the second desk: it has the same user data but its own main connection, so
    // both screens work on the same rows without sharing a connection.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    // Both screens are built before any change, so each holds the phrase as it was stored at that
    // moment.
    frmWord here(session, 1, PhraseRequest::Keep), there(other, 1, PhraseRequest::Keep);
    // Reads the row by id straight from the table, so the checks do not depend on what either
    // screen believes.
    const auto stored = [&] { return mainDb().scalar(QStringLiteral("SELECT Word FROM tbl_Word WHERE IdWord = ?"), {id}).toString(); };

    there.press(QStringLiteral("Edit"));
    there.txtWord->setText(QStringLiteral("كم نمك"));
    there.press(QStringLiteral("Update"));
    ASSERT_EQ(stored(), QStringLiteral("كم نمك")) << messages.lastText().toStdString();

    here.press(QStringLiteral("Edit"));
    here.txtWord->setText(QStringLiteral("بدون پياز"));
    // Cleared before the press, so the message read afterwards can only come from this save.
    messages.clear();
    here.press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(stored(), QStringLiteral("كم نمك"));
    EXPECT_EQ(here.state(), frmWord::Browsing);
    EXPECT_EQ(here.txtWord->text(), QStringLiteral("كم نمك"));
    EXPECT_EQ(shown(here), QStringList{QStringLiteral("كم نمك")});

    // The refusal reloaded the phrase, so this second edit starts from the stored text and is
    // accepted without a message.
    here.press(QStringLiteral("Edit"));
    here.txtWord->setText(QStringLiteral("كم نمك، بدون پياز"));
    messages.clear();
    here.press(QStringLiteral("Update"));
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(stored(), QStringLiteral("كم نمك، بدون پياز"));

    // The first screen now shows an older phrase: its delete is refused.
    messages.answerNext(true);
    there.press(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(stored(), QStringLiteral("كم نمك، بدون پياز"));
    EXPECT_EQ(there.txtWord->text(), QStringLiteral("كم نمك، بدون پياز"));

    // Deleted at one desk while the other shows it: that save is refused, nothing is stored.
    messages.answerNext(true);
    // The refused delete refreshed this screen, so the same key now acts on the current text and
    // removes the row.
    there.press(QStringLiteral("Del"));
    ASSERT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_Word")).toInt(), 0);
    here.press(QStringLiteral("Edit"));
    here.txtWord->setText(QStringLiteral("بدون سس"));
    messages.clear();
    here.press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    // The count stays 0: a save whose row is gone must not turn into an insert.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_Word")).toInt(), 0);
    EXPECT_EQ(here.state(), frmWord::Browsing);
    EXPECT_TRUE(shown(here).isEmpty());
}

// The list shows "بدون پياز" at A; B changes it; A picks it only then, as
// the list still shows it, types a new text key by key and saves: refused,
// B's change kept, and A's list filled again from what is stored. So is a
// delete picked from a list filled before B's change.
TEST_F(frmWordTest, APhrasePickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    const qint64 id = Phrases::insert(mainDb(), QStringLiteral("بدون پياز"), 1);
    Phrases::insert(mainDb(), QStringLiteral("كم نمك"), 1);
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const auto stored = [&] { return mainDb().scalar(QStringLiteral("SELECT Word FROM tbl_Word WHERE IdWord = ?"), {id}).toString(); };
    const QString longer = QStringLiteral("بدون پياز و سير، سس جدا، نان سنگك برشته تازه");
    struct Case {
        const char *what;
        bool remove;
    };
    for (const Case c : {Case{"edit", false}, Case{"delete", true}}) {
        SCOPED_TRACE(c.what);
        // Each round ends with the long text stored, so the starting text is put back before the
        // next screen fills its list.
        mainDb().exec(QStringLiteral("UPDATE tbl_Word SET Word = ? WHERE IdWord = ?"), {QStringLiteral("بدون پياز"), id});
        frmWord older(session, 1, PhraseRequest::Keep);
        older.show();
        // Moves the selection off row 0, so the click made after the other desk's save is a real
        // new pick.
        fixture::clickRow(older.Grid, 1, 1); // the other phrase first
        ASSERT_EQ(shown(older), (QStringList{QStringLiteral("بدون پياز"), QStringLiteral("كم نمك")}));

        frmWord there(other, 1, PhraseRequest::Keep);
        there.press(QStringLiteral("Edit"));
        there.txtWord->setText(QStringLiteral("بدون پياز و سير"));
        there.press(QStringLiteral("Update"));
        ASSERT_EQ(stored(), QStringLiteral("بدون پياز و سير"));

        fixture::clickRow(older.Grid, 0, 1);
        EXPECT_EQ(older.txtWord->text(), QStringLiteral("بدون پياز")); // as the list showed it
        messages.clear();
        if (c.remove) {
            messages.answerNext(true);
            older.press(QStringLiteral("Del"));
        } else {
            older.press(QStringLiteral("Edit"));
            older.txtWord->clear();
            fixture::typeKeys(older.txtWord, longer);
            // Confirms the box took the whole text; otherwise a shortened entry could hide the
            // reason for the refusal.
            ASSERT_EQ(older.txtWord->text(), longer);
            older.press(QStringLiteral("Update"));
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(stored(), QStringLiteral("بدون پياز و سير"));
        EXPECT_EQ(older.state(), frmWord::Browsing);
        EXPECT_EQ(shown(older), (QStringList{QStringLiteral("بدون پياز و سير"), QStringLiteral("كم نمك")}));
        EXPECT_EQ(older.txtWord->text(), QStringLiteral("بدون پياز و سير"));
        EXPECT_EQ(keys(older), QStringLiteral("10011"));

        // What is shown now is what is stored: the edit goes through.
        older.press(QStringLiteral("Edit"));
        older.txtWord->clear();
        // The same text is pasted this time, so the accepted save covers the other way of entering
        // it.
        fixture::paste(older.txtWord, longer);
        messages.clear();
        older.press(QStringLiteral("Update"));
        EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
        EXPECT_EQ(stored(), longer);
    }
}

// After any refusal the list is what is stored, and Edit and Delete stand
// only over a phrase picked in it: never over an empty list, nor over a
// search that lists nothing.
TEST_F(frmWordTest, EditAndDeleteStandOnlyOverAPhrasePickedInTheList)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    struct Case {
        const char *what;
        std::function<void(frmWord &)> act;
    };
    const Case cases[] = {
        {"a delete of a phrase gone", [this](frmWord &f) {
             messages.answerNext(true);
             f.press(QStringLiteral("Del"));
         }},
        {"an edit of a phrase gone", [](frmWord &f) {
             f.press(QStringLiteral("Edit"));
             fixture::typeKeys(f.txtWord, QStringLiteral(" و سير"));
             f.press(QStringLiteral("Update"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round ends with an empty table, so a phrase is put back for the screen to
        // open on.
        if (mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_Word")).toInt() == 0)
            Phrases::insert(mainDb(), QStringLiteral("بدون پياز"), 1);
        frmWord f(session, 1, PhraseRequest::Keep);
        ASSERT_EQ(keys(f), QStringLiteral("10011"));
        // Empties the table over the other connection after the screen has loaded, so the screen
        // still offers a phrase that no longer exists.
        other.main().unguarded().exec(QStringLiteral("DELETE FROM tbl_Word"));
        messages.clear();
        c.act(f);
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_TRUE(shown(f).isEmpty());
        EXPECT_TRUE(f.txtWord->text().isEmpty());
        EXPECT_FALSE(f.hasCurrent());
        EXPECT_EQ(keys(f), QStringLiteral("00001"));
    }

    // A search that lists nothing leaves nothing to edit; a pick in a list that has rows brings Edit back.
    Phrases::insert(mainDb(), QStringLiteral("كم نمك"), 1);
    frmWord f(session, 1, PhraseRequest::Keep);
    ASSERT_EQ(keys(f), QStringLiteral("10011"));
    // No stored phrase contains this word, so the grid empties and the keys fall from "10011" to
    // "00001" although the table still has a row.
    fixture::typeKeys(f.txtSearch, QStringLiteral("زعفران"));
    EXPECT_TRUE(shown(f).isEmpty());
    EXPECT_EQ(keys(f), QStringLiteral("00001"));
    f.cmdFilter->click();
    ASSERT_EQ(shown(f), QStringList{QStringLiteral("كم نمك")});
    fixture::clickRow(f.Grid, 0, 1);
    EXPECT_EQ(f.txtWord->text(), QStringLiteral("كم نمك"));
    EXPECT_EQ(keys(f), QStringLiteral("10011"));
}

} // namespace
