/*
 * Runs NoteService and the main window's note titles against a test database. Most tests start
 * from entry(), a note that saves as it stands, change the field under test, save it through add()
 * or update() and read it back by id or filter. The service is rebuilt for every call, so the
 * session and its database are what carries state from one step to the next. An update also needs
 * the current password text and the stamp of the stored note, which the tests fetch with stampOf()
 * in the same statement.
 */
#include "accounting/notes/NoteService.h"
#include "accounting/notes/NoteTexts.h"
#include "app/shell/MainWindowService.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/testing/TestDatabase.h"

using namespace tarvelo;
using namespace tarvelo::accounting::notes;

namespace {

class NoteServiceTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main}); }
    NoteService service() const { return NoteService(session); }
    // A complete, unarchived note without alarm or password, so a refusal in a test comes from
    // what that test changed. The text derives from the title: a note titled "secret" holds "text
    // of secret", which the password test compares against.
    static NoteEntry entry(const QString &title, const QString &date = QStringLiteral("1402/01/01"))
    {
        NoteEntry e;
        e.note.type = QStringLiteral("Work");
        e.note.title = title;
        e.note.date = date;
        e.note.text = QStringLiteral("text of ") + title;
        e.levelText = accounting::notes::texts::kLevels.at(0);
        return e;
    }
};

// Only the first case breaks two rules at once, the type and the title, and expects the message
// for the type; that fixes which is checked first. The other cases break one rule each, and the
// last shows that the hour is checked even while the alarm is off.
TEST_F(NoteServiceTest, SaveChecksInOrder)
{
    struct Case {
        std::function<void(NoteEntry &)> change;
        QString expected;
    } cases[] = {
        {[](NoteEntry &e) { e.note.type.clear(); e.note.title.clear(); }, accounting::notes::texts::kNoType},
        {[](NoteEntry &e) { e.note.title.clear(); }, accounting::notes::texts::kNoTitle},
        {[](NoteEntry &e) { e.note.alarm = true; }, accounting::notes::texts::kNoAlarmDate},
        {[](NoteEntry &e) { e.note.hasPassword = true; }, accounting::notes::texts::kNoPassword},
        {[](NoteEntry &e) { e.note.archived = true; }, accounting::notes::texts::kNewArchived},
        // Impossible dates and hours were stored as typed.
        {[](NoteEntry &e) { e.note.date = QStringLiteral("1405/13/40"); }, calendar::badDateRefusal(accounting::notes::texts::kLblDate)},
        {[](NoteEntry &e) { e.note.alarm = true; e.note.alarmDate = QStringLiteral("1405/13/40"); }, calendar::badDateRefusal(accounting::notes::texts::kAlarmDateBox)},
        {[](NoteEntry &e) { e.note.alarm = true; e.note.alarmDate = QStringLiteral("1405/01/01"); e.note.alarmHour = QStringLiteral("25:99"); },
         reader::texts::badTime(accounting::notes::texts::kLblHour)},
        {[](NoteEntry &e) { e.note.alarmHour = QStringLiteral("12abc"); }, reader::texts::badTime(accounting::notes::texts::kLblHour)},
    };
    for (const Case &c : cases) {
        // A new entry per case keeps one case's change from leaking into the next.
        NoteEntry e = entry(QStringLiteral("a"));
        c.change(e);
        EXPECT_EQ(refusal([&] { service().add(e); }), c.expected);
    }
    // A refused save must leave nothing behind, so after all the cases the list is still empty.
    EXPECT_TRUE(service().current().isEmpty());
}

// Dates and the hour are stored in their full form, as every other screen stores them.
TEST_F(NoteServiceTest, DatesAndTheHourAreStoredInTheirFullForm)
{
    // Three short forms go in: single-digit month and day, Persian digits with a one-digit day,
    // and an hour without its leading zero. Filters compare dates such as 1402/02/01 by range,
    // which works on text only when all have the same width.
    NoteEntry e = entry(QStringLiteral("a"), QStringLiteral("1405/9/5"));
    e.note.alarm = true;
    e.note.alarmDate = QStringLiteral("۱۴۰۵/۱۰/۱");
    e.note.alarmHour = QStringLiteral("9:30");
    const auto n = service().note(service().add(e));
    // Stops here if the note is not found, because the lines below dereference it.
    ASSERT_TRUE(n);
    EXPECT_EQ(n->date, QStringLiteral("1405/09/05"));
    EXPECT_EQ(n->alarmDate, QStringLiteral("1405/10/01"));
    EXPECT_EQ(n->alarmHour, QStringLiteral("09:30"));
}

TEST_F(NoteServiceTest, LevelsByNameAndTheImportanceFilter)
{
    NoteEntry high = entry(QStringLiteral("high"));
    // The list position is zero-based while the stored level starts at one: position 3 is stored
    // as level 4, which leaves 0 for "no level".
    high.levelText = accounting::notes::texts::kLevels.at(3);
    NoteEntry odd = entry(QStringLiteral("odd"));
    // An unknown level name is not refused: the note is saved with level 0, whose name is empty.
    odd.levelText = QStringLiteral("whatever");
    service().add(high);
    const qint64 oddId = service().add(odd);
    EXPECT_EQ(service().note(oddId)->level, 0);
    EXPECT_EQ(levelName(0), QString());
    NoteFilter f;
    f.kind = accounting::notes::texts::kFilterLevel;
    // The filter takes the level's name, as the entry does, not its number.
    f.value = accounting::notes::texts::kLevels.at(3);
    const auto found = service().filtered(f);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.front().title, QStringLiteral("high"));
    EXPECT_EQ(found.front().level, 4);
}

TEST_F(NoteServiceTest, FiltersTitleDateAndArchive)
{
    service().add(entry(QStringLiteral("alpha beta"), QStringLiteral("1402/01/05")));
    const qint64 b = service().add(entry(QStringLiteral("gamma"), QStringLiteral("1402/02/05")));
    NoteFilter title;
    title.kind = accounting::notes::texts::kFilterTitle;
    // Matches inside the title and across the blank: "pha b" is found in "alpha beta".
    title.value = QStringLiteral("pha b");
    EXPECT_EQ(service().filtered(title).size(), 1);
    NoteFilter dates;
    dates.kind = accounting::notes::texts::kFilterDate;
    dates.from = QStringLiteral("1402/02/01");
    dates.to = QStringLiteral("1402/01/01"); // start after end: nothing
    EXPECT_TRUE(service().filtered(dates).isEmpty());
    // The end of the range counts: "gamma" is dated exactly 1402/02/05 and is found, while "alpha
    // beta" of 1402/01/05 lies before the start.
    dates.to = QStringLiteral("1402/02/05");
    EXPECT_EQ(service().filtered(dates).size(), 1);

    // A new note may not be saved as archived, so the stored one is archived by an update. The old
    // password is empty because the note has none.
    NoteEntry archived = entry(QStringLiteral("gamma"), QStringLiteral("1402/02/05"));
    archived.note.archived = true;
    service().update(b, archived, QString(), service().stampOf(b));
    EXPECT_EQ(service().current().size(), 1);
    NoteFilter arch;
    // With no kind chosen, the flag alone switches the list from current notes to archived ones.
    arch.archived = true;
    EXPECT_EQ(service().filtered(arch).front().id, b);
}

// In an SQL LIKE pattern, % stands for any run of characters and _ for any single one. Unescaped,
// "50%" would also find "500 off" and "a_b" would also find "axb"; here each finds one note, while
// plain "50" still finds two.
TEST_F(NoteServiceTest, TitleAndTextSearchesTakeWhatWasTypedLiterally)
{
    service().add(entry(QStringLiteral("50% off"), QStringLiteral("1402/01/05")));
    service().add(entry(QStringLiteral("500 off"), QStringLiteral("1402/01/06")));
    service().add(entry(QStringLiteral("a_b"), QStringLiteral("1402/01/07")));
    service().add(entry(QStringLiteral("axb"), QStringLiteral("1402/01/08")));
    struct Case {
        const char *typed;
        int found;
    };
    for (const Case &c : {Case{"50%", 1}, Case{"50", 2}, Case{"a_b", 1}, Case{"_", 1}, Case{"%", 1}}) {
        NoteFilter title;
        title.kind = accounting::notes::texts::kFilterTitle;
        title.value = QString::fromLatin1(c.typed);
        EXPECT_EQ(service().filtered(title).size(), c.found) << c.typed;
    }
}

TEST_F(NoteServiceTest, PasswordNoteShowsAndChangesOnlyWithItsPassword)
{
    NoteEntry e = entry(QStringLiteral("secret"));
    e.note.hasPassword = true;
    e.password = QStringLiteral("s3cret");
    const qint64 id = service().add(e);
    // Reads the column itself, since the check is about what is stored and not what the service
    // returns.
    const QString stored = mainDb().scalar(QStringLiteral("SELECT PassAlarm FROM tblNote WHERE IdNote = ?"), {id}).toString();
    EXPECT_FALSE(stored.contains(QStringLiteral("s3cret")));
    // note() hands out a password note with its text blanked; the text comes from reveal() with
    // the right password.
    EXPECT_TRUE(service().note(id)->text.isEmpty());
    EXPECT_FALSE(service().reveal(id, QStringLiteral("wrong")));
    EXPECT_EQ(*service().reveal(id, QStringLiteral("s3cret")), QStringLiteral("text of secret"));

    NoteEntry edit = e;
    edit.password.clear(); // keeps the stored hash
    edit.note.text = QStringLiteral("changed");
    // The stamp is current, so the wrong password is the sole reason for this refusal; the next
    // line shows the text was left alone.
    EXPECT_EQ(refusal([&] { service().update(id, edit, QStringLiteral("wrong"), service().stampOf(id)); }), accounting::notes::texts::kWrongPassword);
    EXPECT_EQ(*service().reveal(id, QStringLiteral("s3cret")), QStringLiteral("text of secret"));
    service().update(id, edit, QStringLiteral("s3cret"), service().stampOf(id));
    EXPECT_EQ(*service().reveal(id, QStringLiteral("s3cret")), QStringLiteral("changed"));
    // The text is not found by searching it either.
    NoteFilter f;
    f.kind = accounting::notes::texts::kFilterDesc;
    f.value = QStringLiteral("changed");
    EXPECT_TRUE(service().filtered(f).isEmpty());
}

TEST_F(NoteServiceTest, BoardListsTickedNotesThatAreNotArchived)
{
    for (int i = 0; i < 10; ++i) {
        NoteEntry e = entry(QStringLiteral("board %1").arg(i));
        // Being on the board needs the tick and not an alarm, which stays off here; the alarm date
        // is set all the same. Adding 10 to the counter keeps the day at two digits, 10 to 19.
        e.note.board = true;
        e.note.alarmDate = QStringLiteral("1402/01/%1").arg(i + 10);
        service().add(e);
    }
    service().add(entry(QStringLiteral("not on board")));
    NoteEntry gone = entry(QStringLiteral("archived"));
    gone.note.board = true;
    // Earlier than all the board dates, so this note would be a candidate for the front of the
    // list if archiving did not take it out.
    gone.note.alarmDate = QStringLiteral("1401/01/01");
    const qint64 id = service().add(gone);
    gone.note.archived = true;
    service().update(id, gone, QString(), service().stampOf(id));
    const QStringList titles = app::shell::MainWindowService::noteTitles(session);
    // Ten ticked notes are current but the list stops at eight, "board 0" to "board 7"; "board 8"
    // is the first one left out.
    ASSERT_EQ(titles.size(), 8);
    EXPECT_EQ(titles.front(), QStringLiteral("board 0"));
    EXPECT_FALSE(titles.contains(QStringLiteral("archived")));
    EXPECT_FALSE(titles.contains(QStringLiteral("board 8")));
}

} // namespace
