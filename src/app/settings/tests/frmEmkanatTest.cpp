/*
 * Drives the form for verses and sayings by its toolbar keys, boxes and grids, and compares the
 * result with the rows stored in the main database. The kind given to the constructor decides
 * which list is shown; the other tab is hidden. From there the form moves between browsing, adding
 * and editing, and the enabled keys and locked boxes follow that state. Later cases cover the
 * length limit while typing and two workstations working on the same verse.
 */
#include "app/settings/ScreenParts.h"
#include "app/settings/SettingsTexts.h"
#include "app/settings/frmEmkanat.h"
#include "common/db/DbTexts.h"
#include "common/core/Reader.h"
#include "common/testing/Signs.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TimedKeys.h"
#include "common/testing/Typing.h"
#include "common/ui/record/RecordController.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTableWidget>
#include <QToolBar>

using namespace tarvelo;
using namespace tarvelo::app::settings;

namespace {

class frmEmkanatTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main}); }

    // Packs the state of five keys into one string, so a test can compare them together. On this
    // form 10011 means browsing a row, 01100 means adding, and 00001 means an empty list where
    // only New is possible.
    static QString keys(frmEmkanat &f)
    {
        QString s;
        for (const char *k : {"Del", "Undo", "Update", "Edit", "New"})
            s += isKeyEnabled(f.toolbar(), QString::fromLatin1(k)) ? QLatin1Char('1') : QLatin1Char('0');
        return s; // Del Undo Update Edit New
    }
    // Stores a verse with a fixed second line and no third or fourth line, and returns its new id.
    qint64 verse(const QString &first, const QString &poet)
    {
        return InvoiceTexts::insert(mainDb(), InvoiceTextKind::Verses,
                                    {{QStringLiteral("txtMesre1"), first}, {QStringLiteral("txtMesre2"), QStringLiteral("دوم")},
                                     {QStringLiteral("NameShaer"), poet}});
    }
};

TEST_F(frmEmkanatTest, OpensOnOneListOnly)
{
    frmEmkanat empty(session, InvoiceTextKind::Sayings);
    EXPECT_EQ(empty.SSTab1->currentIndex(), 1);
    EXPECT_FALSE(empty.SSTab1->isTabVisible(0));
    EXPECT_EQ(keys(empty), QStringLiteral("00001"));
    EXPECT_TRUE(ui::RecordController::looksLocked(empty.Jomleh));

    verse(QStringLiteral("ب"), QStringLiteral("سعدي"));
    // Entered second, but its poet sorts before the other one, so the form must open on this
    // verse.
    const qint64 first = verse(QStringLiteral("الف"), QStringLiteral("حافظ"));
    frmEmkanat f(session, InvoiceTextKind::Verses);
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_FALSE(f.SSTab1->isTabVisible(1));
    EXPECT_EQ(keys(f), QStringLiteral("10011"));
    EXPECT_EQ(f.currentId(), first); // by poet
    EXPECT_EQ(f.boxText(QStringLiteral("txtMesre1")), QStringLiteral("الف"));
    // The first column shows a running number that starts at 1, so the row at index 1 reads 2.
    EXPECT_EQ(f.GridSher->item(1, 0)->text(), QStringLiteral("2"));
}

TEST_F(frmEmkanatTest, AddChecksRequiredBoxesInOrderAndShowsTheNewRow)
{
    frmEmkanat f(session, InvoiceTextKind::Verses);
    f.press(QStringLiteral("New"));
    EXPECT_EQ(keys(f), QStringLiteral("01100"));
    f.setBoxText(QStringLiteral("txtMesre1"), QStringLiteral("   ")); // blanks count as text
    f.setBoxText(QStringLiteral("NameShaer"), QStringLiteral("مولانا"));
    f.press(QStringLiteral("Update"));
    // The blanks satisfy the first box, so the complaint is about the second one, which is still
    // empty. The form stays in adding and keeps what was typed, which is why only this box is
    // filled before the next try.
    EXPECT_EQ(messages.lastText(), texts::kReq_txtMesre2);
    EXPECT_EQ(f.state(), frmEmkanat::Adding);
    // The apostrophes would break the statement if the text were pasted into the SQL instead of
    // being bound.
    f.setBoxText(QStringLiteral("txtMesre2"), QStringLiteral("بشنو 'از' ني"));
    f.press(QStringLiteral("Update"));
    EXPECT_EQ(f.state(), frmEmkanat::Browsing);
    EXPECT_EQ(keys(f), QStringLiteral("10011"));
    const auto rows = InvoiceTexts::list(mainDb(), InvoiceTextKind::Verses);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(f.currentId(), rows.first().value(0).toLongLong());
    EXPECT_EQ(rows.first().value(QStringLiteral("txtMesre2")).toString(), QStringLiteral("بشنو 'از' ني"));
    EXPECT_EQ(rows.first().value(QStringLiteral("txtMesre3")).toString(), QString());
    // A box left empty is stored as empty text and not as NULL.
    EXPECT_FALSE(rows.first().value(QStringLiteral("txtMesre3")).isNull());
}

TEST_F(frmEmkanatTest, EditingThenClickingAnotherRowSavesTheClickedRow)
{
    const qint64 a = verse(QStringLiteral("يك"), QStringLiteral("الف"));
    const qint64 b = verse(QStringLiteral("دو"), QStringLiteral("ب"));
    frmEmkanat f(session, InvoiceTextKind::Verses);
    f.press(QStringLiteral("Edit"));
    f.setBoxText(QStringLiteral("txtMesre1"), QStringLiteral("تايپ شده"));
    // The click drops the unsaved text and loads the second verse, but the form stays in editing.
    // That is why Update works below without Edit being pressed again.
    fixture::clickRow(f.GridSher, 1, 0);
    EXPECT_EQ(f.boxText(QStringLiteral("txtMesre1")), QStringLiteral("دو"));
    f.setBoxText(QStringLiteral("txtMesre4"), QStringLiteral("چهارم"));
    f.press(QStringLiteral("Update"));
    const auto rows = InvoiceTexts::list(mainDb(), InvoiceTextKind::Verses);
    // The first verse keeps its old text: the change typed before the click was not saved on the
    // way.
    EXPECT_EQ(rows[0].value(QStringLiteral("txtMesre1")).toString(), QStringLiteral("يك"));
    EXPECT_EQ(rows[1].value(QStringLiteral("txtMesre4")).toString(), QStringLiteral("چهارم"));
    EXPECT_EQ(f.currentId(), b);
    Q_UNUSED(a);
}

TEST_F(frmEmkanatTest, UndoAndDeleteDownToAnEmptyList)
{
    InvoiceTexts::insert(mainDb(), InvoiceTextKind::Sayings,
                         {{QStringLiteral("Jomleh"), QStringLiteral("صبر")}, {QStringLiteral("NameGoyandeh"), QStringLiteral("سعدي")}});
    frmEmkanat f(session, InvoiceTextKind::Sayings);
    f.press(QStringLiteral("Edit"));
    f.setBoxText(QStringLiteral("Jomleh"), QStringLiteral("تغيير"));
    // Answering no to the question must leave the form in editing; the second Undo is answered
    // with yes.
    messages.answerNext(false);
    f.press(QStringLiteral("Undo"));
    EXPECT_EQ(f.state(), frmEmkanat::Editing);
    messages.answerNext(true);
    f.press(QStringLiteral("Undo"));
    EXPECT_EQ(messages.lastText(), texts::kAskUndoChanges);
    EXPECT_EQ(f.boxText(QStringLiteral("Jomleh")), QStringLiteral("صبر"));

    f.press(QStringLiteral("New"));
    f.setBoxText(QStringLiteral("Jomleh"), QStringLiteral("تازه"));
    messages.answerNext(true);
    f.press(QStringLiteral("Undo"));
    EXPECT_EQ(messages.lastText(), texts::kAskUndoNew);
    // Undoing a new entry brings back the row that was shown before New was pressed.
    EXPECT_EQ(f.boxText(QStringLiteral("Jomleh")), QStringLiteral("صبر"));

    messages.answerNext(true);
    f.press(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), texts::kAskDeleteRow);
    EXPECT_TRUE(InvoiceTexts::list(mainDb(), InvoiceTextKind::Sayings).isEmpty());
    // With the last row gone the grid, the boxes and the keys all have to fall back to the empty
    // state.
    EXPECT_EQ(f.GridJomleh->rowCount(), 0);
    EXPECT_TRUE(f.boxText(QStringLiteral("Jomleh")).isEmpty());
    EXPECT_EQ(keys(f), QStringLiteral("00001"));

    // Undoing an addition on the empty list leaves the boxes empty and locked.
    f.press(QStringLiteral("New"));
    f.setBoxText(QStringLiteral("Jomleh"), QStringLiteral("x"));
    messages.answerNext(true);
    f.press(QStringLiteral("Undo"));
    EXPECT_TRUE(f.boxText(QStringLiteral("Jomleh")).isEmpty());
    EXPECT_TRUE(ui::RecordController::looksLocked(f.Jomleh));
    EXPECT_EQ(keys(f), QStringLiteral("00001"));
}

// The saying holds what its column holds, 255 letters, exactly as typed:
// keys typed one by one up to the last letter it takes, a reader's burst, a
// key past the end and a paste that would not fit whole are refused saying
// how long it may be, the saying kept as it stood and never cut; the save
// stores what the box shows.
TEST_F(frmEmkanatTest, ASayingTakesItsColumnsLengthAsTypedAndRefusesTheRestWhole)
{
    frmEmkanat f(session, InvoiceTextKind::Sayings);
    f.show();
    f.press(QStringLiteral("New"));
    f.Jomleh->setFocus();
    // Refusals while typing are shown as signs, which are recorded apart from the messages the
    // other cases read.
    fixture::Signs signs;
    const QString words = QStringLiteral("صبر تلخ است وليكن بر شيرين دارد ");
    QString typed;
    // The phrase has 32 characters, so seven of them fit and typed stops at 224. With the 5
    // letters and the 13 digits added below it reaches 242, still under 255.
    while (typed.size() + words.size() <= 230)
        typed += words;
    fixture::typeKeys(f.Jomleh, typed);
    QTest::keyClicks(f.Jomleh, QStringLiteral("Saadi"));
    typed += QStringLiteral("Saadi");
    // A reader's code is words here, taken as typed.
    fixture::TimedKeys keys;
    keys.type(f.Jomleh, QStringLiteral("6260100012345"), fixture::TimedKeys::kReader);
    typed += QStringLiteral("6260100012345");
    ASSERT_LT(typed.size(), 255);
    EXPECT_TRUE(signs.last.isEmpty()) << signs.last.toStdString();
    // A paste that would go past the end is refused whole.
    fixture::paste(f.Jomleh, QString(30, QChar(0x0628)));
    EXPECT_EQ(f.boxText(QStringLiteral("Jomleh")), typed);
    EXPECT_EQ(signs.last, reader::texts::tooLong(texts::kE_Jomleh, 255));
    // Up to the last letter it takes, then one more is refused.
    const QString rest(255 - typed.size(), QChar(0x067E));
    fixture::typeKeys(f.Jomleh, rest);
    typed += rest;
    // Cleared so that the sign checked below belongs to the one extra letter and not to the paste
    // before it.
    signs.last.clear();
    fixture::typeKeys(f.Jomleh, QStringLiteral("ت"));
    EXPECT_EQ(f.boxText(QStringLiteral("Jomleh")), typed);
    EXPECT_FALSE(signs.last.isEmpty());
    // A letter taken out makes room for one typed again.
    QTest::keyClick(f.Jomleh, Qt::Key_Backspace);
    fixture::typeKeys(f.Jomleh, QStringLiteral("ت"));
    // The expected text follows the same two steps: the last letter is taken off and the new one
    // put in its place.
    typed.chop(1);
    typed += QStringLiteral("ت");
    EXPECT_EQ(f.boxText(QStringLiteral("Jomleh")), typed);
    f.setBoxText(QStringLiteral("NameGoyandeh"), QStringLiteral("سعدي"));
    f.press(QStringLiteral("Update"));
    ASSERT_EQ(f.state(), frmEmkanat::Browsing) << messages.lastText().toStdString();
    const auto rows = InvoiceTexts::list(mainDb(), InvoiceTextKind::Sayings);
    ASSERT_EQ(rows.size(), 1);
    // All 255 letters must come back from the table, so neither the save nor the column may
    // shorten them.
    EXPECT_EQ(rows.first().value(QStringLiteral("Jomleh")).toString(), typed);
}

// Two workstations, the second's screen opened first: the first's change of
// the poet is kept, the older screen's save and delete are refused and it
// shows the verse as stored; its next save goes through.
TEST_F(frmEmkanatTest, AnOlderScreenPutsBackNoPoetAndDeletesNoChangedVerse)
{
    const qint64 id = verse(QStringLiteral("بشنو اين ني چون شكايت مي كند"), QStringLiteral("مولوي"));
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    // Both screens load the verse before either one saves. The screen named there writes first,
    // which leaves here with an old copy.
    frmEmkanat here(session, InvoiceTextKind::Verses), there(other, InvoiceTextKind::Verses);
    const auto stored = [&](const char *column) {
        // The column name is put into the text because SQL cannot bind a name, while the id is
        // bound.
        return mainDb().scalar(QStringLiteral("SELECT %1 FROM Res_Sher WHERE IdSher = ?").arg(QLatin1String(column)), {id}).toString();
    };

    there.press(QStringLiteral("Edit"));
    there.setBoxText(QStringLiteral("NameShaer"), QStringLiteral("مولانا"));
    there.press(QStringLiteral("Update"));
    ASSERT_EQ(stored("NameShaer"), QStringLiteral("مولانا")) << messages.lastText().toStdString();

    here.press(QStringLiteral("Edit"));
    here.setBoxText(QStringLiteral("txtMesre2"), QStringLiteral("از جدايي ها حكايت مي كند"));
    messages.clear();
    here.press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    // The refused save wrote none of its boxes: the new poet stays, and so does the old second
    // line.
    EXPECT_EQ(stored("NameShaer"), QStringLiteral("مولانا"));
    EXPECT_EQ(stored("txtMesre2"), QStringLiteral("دوم"));
    EXPECT_EQ(keys(here), QStringLiteral("10011"));
    // The refusal has reloaded the verse, so here now holds the current row, and its second line
    // must be typed again.
    EXPECT_EQ(here.boxText(QStringLiteral("NameShaer")), QStringLiteral("مولانا"));

    here.press(QStringLiteral("Edit"));
    here.setBoxText(QStringLiteral("txtMesre2"), QStringLiteral("از جدايي ها حكايت مي كند"));
    messages.clear();
    here.press(QStringLiteral("Update"));
    // A save that goes through shows no message at all, so the count stays at 0.
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(stored("txtMesre2"), QStringLiteral("از جدايي ها حكايت مي كند"));
    EXPECT_EQ(stored("NameShaer"), QStringLiteral("مولانا"));

    // Now the roles are reversed: here has saved since, so there holds the old copy and its delete
    // is refused.
    messages.answerNext(true);
    there.press(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_Sher")).toInt(), 1);
    // A refused delete also reloads the screen, which now shows the second line saved by here.
    EXPECT_EQ(there.boxText(QStringLiteral("txtMesre2")), QStringLiteral("از جدايي ها حكايت مي كند"));
}

} // namespace
