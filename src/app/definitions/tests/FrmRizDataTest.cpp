/*
 * Drives the definitions screen frmRizData the way a user does, through toolbar keys, boxes and
 * grid clicks, and then compares the boxes, the recorded messages and the database rows. A test
 * fills the tables first, because a screen reads its list when it is built, then opens a screen in
 * a given ListMode and presses New, Edit, Update, Undo or Del. The fixture's session, its Main
 * database and its message recorder are shared by the screens of a test, and a question with no
 * answer queued counts as answered OK. Some tests add a second connection that plays another
 * workstation, to check that a row read earlier is not written over a newer one. Others go past
 * the screen to the services below it, so that limits and access levels hold there too.
 */
#include "common/ui/NumberBoxes.h"
#include "app/definitions/DefinitionTexts.h"
#include "app/definitions/FrmRizData.h"
#include "common/db/DbTexts.h"
#include "common/core/Reader.h"
#include "app/definitions/CustomerCredit.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/serial/SerialPort.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TimedKeys.h"
#include "common/ui/ProgramInput.h"
#include "app/definitions/DefinitionLists.h"
#include "common/testing/Typing.h"
#include "common/ui/Grid.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordController.h"
#include "orders/core/OrderFlags.h"
#include "orders/core/OrderTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QApplication>
#include <QTest>

#include <functional>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace tarvelo;
using namespace tarvelo::app::definitions;

namespace {

// Holds what the screen tests share: the setup of session and hooks, and short helpers for
// pressing keys and reading grids. The two hooks are set through free functions rather than on a
// screen, so they outlive the screen that used them and have to be handled per test.
class FrmRizDataTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        // As the order screens install it in the program.
        setUnpaidOrderSettler(&orders::settleUnpaidOnAccount);
        open({db::Role::Main});
        registerYear(1404); // the year a carry-over moves the credit into
    }
    // Clears both hooks after the test. A picker installed by a test may capture that test's
    // locals by reference, as the warehouse test does with its list of requests, so a hook left in
    // place would later write into a vector that no longer exists.
    void TearDown() override
    {
        setAccountCodePicker({});
        setUnpaidOrderSettler({});
    }

    // Builds a screen on the fixture's session and hands ownership to the caller. The screen lives
    // until its pointer is reset or leaves scope, which matters where two screens would want the
    // same serial device. It is not shown here: tests that ask for visibility or focus call show()
    // themselves.
    std::unique_ptr<frmRizData> screen(ListMode mode, RizDataContext ctx = {})
    {
        return std::make_unique<frmRizData>(session, int(mode), nullptr, std::move(ctx));
    }
    // Triggers the toolbar action directly, without mouse, focus or a visible window, so it also
    // works on a screen that was never shown. The key must be one the toolbar knows, since the
    // result of byKey is used without a check.
    static void press(ui::RecordToolbar *bar, const char *key) { bar->byKey(QString::fromLatin1(key))->trigger(); }
    // Packs the state of five toolbar keys into a string, one digit per key in the order Del,
    // Undo, Update, Edit, New. So "00001" is an empty list where only New works, "10011" is
    // browsing with a current row, and "01100" is an open entry that can only be saved or undone.
    static QString enabled(ui::RecordToolbar *bar)
    {
        QString s;
        for (const char *k : {"Del", "Undo", "Update", "Edit", "New"})
            s += bar->byKey(QString::fromLatin1(k))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // Replaces the whole text at once through setText, so no key events are sent and a filter on
    // typed keys does not see it. Tests that depend on such filtering use QTest::keyClicks or
    // typeKeys instead.
    static void type(QLineEdit *box, const QString &text) { box->setText(text); }
    // Reads one field from top to bottom, looked up by field name rather than column number, so
    // the result also shows the order in which the list is sorted.
    static QStringList gridColumn(QTableWidget *g, const char *field)
    {
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r)
            out << ui::gridValue(g, r, QString::fromLatin1(field)).toString();
        return out;
    }
    // Gives the first row whose field, read as text, equals the value, or -1 if there is none.
    // Callers mostly pass the result straight on to clickRow, so the value has to be in the list
    // already.
    static int rowOf(QTableWidget *g, const char *field, const QString &value)
    {
        for (int r = 0; r < g->rowCount(); ++r)
            if (ui::gridValue(g, r, QString::fromLatin1(field)).toString() == value)
                return r;
        return -1;
    }
    // Writes a place straight into its table, past the screen and its checks. Call it before
    // building the screen that should list the place.
    void addPlace(int code, const QString &name)
    {
        mainDb().insert(QStringLiteral("Res_tblMahalSefaresh"), {{QStringLiteral("CodeMahal"), code}, {QStringLiteral("MahalSefaresh"), name}});
    }
    // Runs a query and returns its first value as an int. A null or absent value also reads as 0,
    // so a 0 from a query other than COUNT(*) does not show that a row exists.
    int count(const char *sql, const QVariantList &p = {}) { return mainDb().scalar(QString::fromLatin1(sql), p).toInt(); }
};


TEST_F(FrmRizDataTest, EachModeSetsUpItsCaptionBoxesTabsAndSideButton)
{
    // One row per mode with what the screen must show on opening. codeLabel and side are compared
    // only when code and sideVisible are true, which is why the other rows leave them empty.
    struct Case {
        ListMode mode;
        QString caption;
        bool code, third;
        QString codeLabel;
        bool sideVisible;
        QString side;
        bool prices; // prices tab shown (disabled)
        bool accountFrame;
    };
    const Case cases[] = {
        {ListMode::Places, text::kCaptionPlaces, true, false, text::kLabelCode, true, text::kSetPrices, true, false},
        {ListMode::Tables, text::kCaptionTables, true, true, text::kLabelCode, false, {}, false, false},
        {ListMode::PlacesInUse, text::kCaptionPlaces, true, false, text::kLabelCode, false, {}, true, false},
        {ListMode::Categories, text::kCaptionCategories, true, false, text::kLabelPriority, false, {}, false, false},
        {ListMode::PrintGroups, text::kCaptionPrintGroups, false, false, {}, false, {}, false, false},
        {ListMode::Warehouses, text::kCaptionWarehouses, false, false, {}, false, {}, false, true},
        {ListMode::GuestPlaces, text::kCaptionPlaces, true, false, text::kLabelCode, true, text::kSetPrices, true, false},
        {ListMode::Halls, text::kCaptionHalls, true, true, text::kLabelCode, true, text::kCostCentre, true, false},
        {ListMode::WorkGroups, text::kCaptionWorkGroups, false, false, {}, false, {}, false, false},
        {ListMode::Wristbands, text::kCaptionWristbands, true, false, text::kLabelCode, false, {}, false, false},
        {ListMode::CustomerTypes, text::kCaptionCustomerTypes, false, false, {}, false, {}, false, false},
        {ListMode::NoteTypes, text::kCaptionNoteTypes, false, false, {}, false, {}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.mode));
        auto s = screen(c.mode);
        // isVisible() is true only once the window holding the widget is shown, so without this
        // call the visibility checks that expect true would fail.
        s->show();
        EXPECT_EQ(s->lblAmaliyat->text(), c.caption);
        EXPECT_EQ(s->txtCode->isVisible(), c.code);
        EXPECT_EQ(s->lbl1->isVisible(), c.code);
        if (c.code)
            EXPECT_EQ(s->lbl1->text(), c.codeLabel);
        EXPECT_EQ(s->lbl2->text(), text::kLabelName);
        EXPECT_EQ(s->txtTedad->isVisible(), c.third);
        EXPECT_EQ(s->cmdCur->isVisible(), c.sideVisible);
        if (c.sideVisible) {
            EXPECT_EQ(s->cmdCur->text(), c.side);
            EXPECT_FALSE(s->cmdCur->isEnabled()); // empty list, or a hall not being entered
        }
        EXPECT_EQ(s->FraCode->isVisible(), c.accountFrame);
        EXPECT_TRUE(s->SSTab1->isTabVisible(frmRizData::TabList));
        EXPECT_EQ(s->SSTab1->isTabVisible(frmRizData::TabPrices), c.prices);
        // Only modes that show the prices tab are held to its being disabled. Where c.prices is
        // false the expression is false whatever the tab's enabled state, and the line passes.
        EXPECT_FALSE(s->SSTab1->isTabEnabled(frmRizData::TabPrices) && c.prices);
        for (int t : {frmRizData::TabAccount, frmRizData::TabCredit, frmRizData::TabCreditReport})
            EXPECT_FALSE(s->SSTab1->isTabVisible(t));
        // An empty list: only New, boxes locked and empty.
        EXPECT_EQ(enabled(s->tlbRize), QStringLiteral("00001"));
        EXPECT_TRUE(s->txtDesc->isReadOnly());
        EXPECT_EQ(s->Grid->rowCount(), 0);
    }
}

TEST_F(FrmRizDataTest, AddEditUndoAndDeleteAnOrderPlace)
{
    // Follows two places through one open screen: add 12, add 3, a duplicate code, undo, the
    // refusals for a place in use, and both deletes. The steps build on each other, so the current
    // row and the messages left by one step are what the next one starts from.
    auto s = screen(ListMode::Places);
    s->show();
    press(s->tlbRize, "New");
    EXPECT_FALSE(s->txtCode->isReadOnly());
    EXPECT_EQ(enabled(s->tlbRize), QStringLiteral("01100"));
    // The prices button works on a stored place, so it is off while a new one is being entered and
    // comes back on after the save.
    EXPECT_FALSE(s->cmdCur->isEnabled());
    type(s->txtCode, QStringLiteral("12"));
    type(s->txtDesc, QStringLiteral("سالن غذاخوري"));
    press(s->tlbRize, "Update");
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMahalSefaresh WHERE CodeMahal = 12"), 1);
    EXPECT_EQ(enabled(s->tlbRize), QStringLiteral("10011"));
    EXPECT_TRUE(s->cmdCur->isEnabled());
    EXPECT_TRUE(s->txtCode->isReadOnly());
    const qint64 id = s->currentId();
    EXPECT_GT(id, 0);

    press(s->tlbRize, "New");
    type(s->txtCode, QStringLiteral("3"));
    type(s->txtDesc, QStringLiteral("بيرون بر"));
    press(s->tlbRize, "Update");
    // The list is in numeric order of the code: 3 was entered after 12 yet comes first, and an
    // order by text would have put "12" before "3".
    EXPECT_EQ(gridColumn(s->Grid, "CodeMahal"), (QStringList{"3", "12"}));

    // Grid click shows the row; clicks are ignored while entering.
    fixture::clickRow(s->Grid, rowOf(s->Grid, "CodeMahal", QStringLiteral("12")), 1);
    EXPECT_EQ(s->txtDesc->text(), QStringLiteral("سالن غذاخوري"));
    EXPECT_EQ(s->currentId(), id);
    press(s->tlbRize, "Edit");
    // Code 3 belongs to the other place, so the save is refused and the entry stays open with the
    // typed 3 in the box. The grid click and the Undo that follow depend on that open entry.
    type(s->txtCode, QStringLiteral("3"));
    press(s->tlbRize, "Update");
    EXPECT_EQ(messages.lastText(), text::kDuplicateCode);
    // hasFocus() can only be true in the active window. Where the window was not activated the
    // second half lets the line pass instead of failing for a reason outside the screen.
    EXPECT_TRUE(s->txtCode->hasFocus() || !s->isActiveWindow());
    fixture::clickRow(s->Grid, rowOf(s->Grid, "CodeMahal", QStringLiteral("3")), 1);
    EXPECT_EQ(s->txtCode->text(), QStringLiteral("3")); // typed value kept

    // Undo answered Cancel keeps the entry; OK shows the edited place again.
    messages.answerNext(false);
    press(s->tlbRize, "Undo");
    EXPECT_EQ(enabled(s->tlbRize), QStringLiteral("01100"));
    // No answer is queued this time, so the question counts as answered OK. The box goes from the
    // typed 3 back to the stored 12.
    press(s->tlbRize, "Undo");
    EXPECT_EQ(s->txtCode->text(), QStringLiteral("12"));
    EXPECT_EQ(s->currentId(), id);

    // A place named by an order can be neither edited nor deleted.
    mainDb().insert(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("CodeMahaleSefaresh"), QStringLiteral("12")}});
    messages.clear();
    press(s->tlbRize, "Edit");
    EXPECT_EQ(messages.lastText(), text::kPlaceInUseEdit);
    EXPECT_EQ(enabled(s->tlbRize), QStringLiteral("10011"));
    press(s->tlbRize, "Del");
    // texts() holds the messages since clear(). There are exactly two and neither is the delete
    // question, so a place in use is refused before the user is asked to confirm.
    EXPECT_EQ(messages.texts(), (QStringList{text::kPlaceInUseEdit, text::kPlaceInUseDelete}));

    // The other one is deleted after the question; the last delete empties the list.
    fixture::clickRow(s->Grid, rowOf(s->Grid, "CodeMahal", QStringLiteral("3")), 1);
    press(s->tlbRize, "Del");
    // The question is the last message, so a successful delete is not followed by another box.
    EXPECT_EQ(messages.lastText(), ui::RecordTexts::deleteQuestion());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMahalSefaresh"), 1);
    EXPECT_EQ(s->txtCode->text(), QStringLiteral("12"));
    // With the order gone, place 12 is free again and can be deleted in the same open screen.
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblSefaresh"));
    press(s->tlbRize, "Del");
    EXPECT_EQ(enabled(s->tlbRize), QStringLiteral("00001"));
    EXPECT_TRUE(s->txtCode->text().isEmpty());
    EXPECT_EQ(s->Grid->rowCount(), 0);
    EXPECT_FALSE(s->cmdCur->isEnabled());
}

// The code and seats boxes of the tables list as a hurried user fills them:
// refused by the box's name, with nothing stored and the entry still open,
// or stored as the screen shows them.
TEST_F(FrmRizDataTest, TypedCodesAndSeatsAreReadByTheSharedReader)
{
    auto s = screen(ListMode::Tables);
    s->show();
    // The refusals name the code box by its label without the surrounding spaces, hence trimmed().
    const QString code = text::kLabelCode.trimmed(), seats = text::kLabelSeats;
    // Input and outcome per case. A point followed by three digits groups thousands, so seats
    // "1.500" are stored as 1500, while "0.5" is a fraction and refused. The code box takes no
    // grouped figure such as "1.500.000". Persian digits "۱۲" are read as 12, and an empty seats
    // box is stored as 0. UTF-16 literals carry the Persian digits.
    const struct {
        const char16_t *code, *seats;
        QString refusal; // empty: saved
        qint64 storedCode, storedSeats;
    } cases[] = {
        {u"12abc", u"4", reader::texts::badCode(code), 0, 0},
        {u"-10000", u"4", reader::texts::badCode(code), 0, 0},
        {u"1.500.000", u"4", reader::texts::badCode(code), 0, 0},
        {u"5", u"12abc", reader::texts::notANumber(seats), 0, 0},
        {u"5", u"0.5", reader::texts::fraction(seats), 0, 0},
        {u"5", u"-10000", reader::texts::negative(seats), 0, 0},
        {u"5", u"abc", reader::texts::notANumber(seats), 0, 0},
        {u"۱۲", u"1.500", {}, 12, 1500},
        {u"13", u"", {}, 13, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.code).toStdString() + " / " + QString::fromUtf16(c.seats).toStdString());
        press(s->tlbRize, "New");
        type(s->txtCode, QString::fromUtf16(c.code));
        type(s->txtDesc, QStringLiteral("ميز"));
        type(s->txtTedad, QString::fromUtf16(c.seats));
        // Drops the messages of the case before, including its Undo question, so that the count
        // and the last text below belong to this save alone.
        messages.clear();
        press(s->tlbRize, "Update");
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
            // Code and seats are matched in one WHERE, so the count is 1 only if both went into
            // the same row with the right values.
            EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMiz WHERE NumberMiz = ? AND NumSandali = ?", {c.storedCode, c.storedSeats}), 1);
        } else {
            EXPECT_EQ(messages.lastText(), c.refusal);
            // Counts the whole table, which works only because the refused cases stand before the
            // saved ones in the list. A new refused case has to be added above the first saved
            // one.
            EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMiz"), 0);
            EXPECT_TRUE(s->tlbRize->byKey(QStringLiteral("Update"))->isEnabled()); // still entering
            // The refused entry is still open, so it is undone, with the question answered OK,
            // before the next case presses New.
            messages.answerNext(true);
            press(s->tlbRize, "Undo");
        }
    }
}

// A food category's display priority is a figure of its Long column: a
// reader's code read into its box is refused there and the save keeps what
// was typed before it; one above the column typed by hand is refused naming
// the box; the column's largest is stored exactly; the service refuses both.
TEST_F(FrmRizDataTest, ACategorysDisplayPriorityIsAFigureOfItsLongColumn)
{
    ui::ProgramInput input;
    fixture::TimedKeys keys;
    auto s = screen(ListMode::Categories);
    s->show();
    const QString priority = text::kLabelPriority.trimmed();
    // Returns the QVariant itself and not a number, so that a category that was not stored (an
    // invalid value) can be told from one stored with priority 0.
    const auto stored = [&](const QString &name) {
        return mainDb().scalar(QStringLiteral("SELECT OlaviyatDaste FROM Res_tblTypeMenu WHERE TypeMenu = ?"), {name});
    };

    press(s->tlbRize, "New");
    fixture::typeKeys(s->txtDesc, QStringLiteral("پيش غذا"));
    // The 3 is typed by hand, at a person's pace, and must survive the reader input that follows
    // in the same box.
    QTest::keyClicks(s->txtCode, QStringLiteral("3"));
    // The reader's keys reach the box that has the focus.
    s->txtCode->setFocus();
    // Accepts either no focus widget at all, as when the window was not activated, or the priority
    // box. Focus on a different box would send the reader's keys elsewhere and make the check
    // below meaningless.
    ASSERT_TRUE(!QApplication::focusWidget() || QApplication::focusWidget() == s->txtCode);
    // Thirteen digits at the reader's speed, then Enter at the same speed. Were they taken as
    // typing, the box would hold 3 followed by the code; it has to hold just 3, and the save then
    // stores 3.
    keys.type(s->txtCode, QStringLiteral("6260100012345"), fixture::TimedKeys::kReader);
    keys.enter(s->txtCode, fixture::TimedKeys::kReader);
    EXPECT_EQ(s->txtCode->text(), QStringLiteral("3"));
    messages.clear();
    press(s->tlbRize, "Update");
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(stored(QStringLiteral("پيش غذا")).toLongLong(), 3);

    press(s->tlbRize, "New");
    fixture::typeKeys(s->txtDesc, QStringLiteral("دسر"));
    // 2147483648 is 2 to the power 31, one more than a signed 32-bit column can hold. It is typed
    // by hand, so it stays in the box and is refused at the save, with the limit 2147483647 named
    // in the message.
    QTest::keyClicks(s->txtCode, QStringLiteral("2147483648"));
    press(s->tlbRize, "Update");
    EXPECT_EQ(messages.lastText(), reader::texts::above(priority, 2147483647));
    EXPECT_FALSE(stored(QStringLiteral("دسر")).isValid());
    EXPECT_TRUE(s->tlbRize->byKey(QStringLiteral("Update"))->isEnabled()); // still entering
    // keyClicks adds to the text already in the box, so the refused figure has to be cleared
    // before the largest allowed one is typed.
    s->txtCode->clear();
    QTest::keyClicks(s->txtCode, QStringLiteral("2147483647"));
    messages.clear();
    press(s->tlbRize, "Update");
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(stored(QStringLiteral("دسر")).toLongLong(), 2147483647);

    // Calls the list service without a screen. No key timing or box stands in between here, so
    // this shows that the limit is kept at the point of storing.
    const DefinitionLists lists(session, int(ListMode::Categories));
    for (const char *typed : {"6260100012345", "2147483648"}) {
        SCOPED_TRACE(typed);
        const SaveResult r = lists.insert({QString::fromLatin1(typed), QStringLiteral("نوشيدني"), {}, {}});
        EXPECT_EQ(r.refusal, reader::texts::above(priority, 2147483647));
        // The refusal also says which box it concerns, so that a caller can put the focus there.
        EXPECT_EQ(r.focus, SaveResult::Focus::Code);
    }
    EXPECT_FALSE(stored(QStringLiteral("نوشيدني")).isValid());
    // Another list's code is a code of its Long column.
    const SaveResult table = DefinitionLists(session, int(ListMode::Tables)).insert({QStringLiteral("6260100012345"), QStringLiteral("ميز")});
    EXPECT_FALSE(table.ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMiz"), 0);
}

TEST_F(FrmRizDataTest, UndoAfterEditingACategoryShowsTheFirstCategory)
{
    // Two categories with priorities 1 and 2, so it is known which one is first in the list. The
    // names are narrow literals in UTF-8, hence fromUtf8.
    for (auto [prio, name] : {std::pair{1, "الف"}, std::pair{2, "ب"}})
        mainDb().insert(QStringLiteral("Res_tblTypeMenu"), {{QStringLiteral("TypeMenu"), QString::fromUtf8(name)}, {QStringLiteral("OlaviyatDaste"), prio}});
    auto s = screen(ListMode::Categories);
    // Row 1 is the second category. Editing any row but the first is what makes the check
    // meaningful, because Undo then has to move the current row.
    fixture::clickRow(s->Grid, 1, 1);
    EXPECT_EQ(s->txtDesc->text(), QStringLiteral("ب"));
    press(s->tlbRize, "Edit");
    type(s->txtDesc, QStringLiteral("تغيير"));
    press(s->tlbRize, "Undo");
    // A category differs from an order place here: undoing a place's edit shows that place again,
    // while undoing a category's edit goes to the first of the list. The box shows "الف", not "ب",
    // the category that was being edited.
    EXPECT_EQ(s->txtDesc->text(), QStringLiteral("الف"));
    EXPECT_EQ(s->txtCode->text(), QStringLiteral("1"));
}

TEST_F(FrmRizDataTest, WarehouseCodesArePickedOrTypedAndShownWithTheirRow)
{
    // No chart of accounts built: the pickers stay off and say so.
    setAccountCodePicker({});
    // ScreenRegistry is one instance for the whole program, so the screen that offers the pickers
    // may be registered there already. The check for switched-off pickers makes sense only when it
    // is not.
    if (!ui::ScreenRegistry::instance().has(QStringLiteral("FrmViewCode"))) {
        auto none = screen(ListMode::Warehouses);
        press(none->tlbRize, "New");
        EXPECT_FALSE(none->cmdColS->isEnabled());
        EXPECT_EQ(none->cmdMarkazS->toolTip(), ui::kNotAvailable);
    }
    QVector<int> asked;
    // Stands in for the chart of accounts and records the request numbers in order. For request 86
    // the answer is built from the two codes handed in, so the result shows that the screen passed
    // on what its boxes held; other requests give "C" and their number.
    setAccountCodePicker([&](int request, const QString &col, const QString &moeen) -> std::optional<QString> {
        asked << request;
        if (request == 86)
            return col + QLatin1Char('-') + moeen + QStringLiteral("-7");
        return QStringLiteral("C%1").arg(request);
    });
    auto s = screen(ListMode::Warehouses);
    s->show();
    EXPECT_FALSE(s->cmdColS->isEnabled());
    press(s->tlbRize, "New");
    type(s->txtDesc, QStringLiteral("انبار مركزي"));
    // A lower-level code needs the one above it first. Both clicks come before a first-level code
    // is in place, so they are refused with a message, and the picker is not called, as the list
    // of requests shows further down.
    s->cmdMoeenS->click();
    EXPECT_EQ(messages.lastText(), text::kNeedCodeCol);
    s->cmdTafsiliS->click();
    EXPECT_EQ(messages.lastText(), text::kNeedCodeCol);
    s->cmdColS->click();
    // The first-level code is now there but the second is not, so the message changes to the one
    // for the missing second code.
    s->cmdTafsiliS->click();
    EXPECT_EQ(messages.lastText(), text::kNeedCodeMoeen);
    // The second code is typed, not picked. The third picker accepts it just the same, and no
    // request for it appears in the list.
    type(s->txtCodeMoeenS, QStringLiteral("20"));
    s->cmdTafsiliS->click();
    s->cmdMarkazS->click();
    EXPECT_EQ(asked, (QVector<int>{84, 86, 88}));
    // "C84" from the first pick, the typed "20" and the picker's own "-7" give "C84-20-7".
    EXPECT_EQ(s->txtCodeTafsiliS->text(), QStringLiteral("C84-20-7"));
    press(s->tlbRize, "Update");

    mainDb().insert(QStringLiteral("Res_tblAnbarName"), {{QStringLiteral("AnbarName"), QStringLiteral("انبار دوم")}});
    // The second warehouse went into the table behind the open screen. New followed by Undo makes
    // the screen read its list again, so that the row can be found and clicked.
    press(s->tlbRize, "New");
    press(s->tlbRize, "Undo");
    fixture::clickRow(s->Grid, rowOf(s->Grid, "AnbarName", QStringLiteral("انبار دوم")), 1);
    // A warehouse without account codes must empty the boxes. Otherwise the codes of the warehouse
    // shown before would seem to belong to it.
    EXPECT_TRUE(s->txtCodeColS->text().isEmpty());
    fixture::clickRow(s->Grid, rowOf(s->Grid, "AnbarName", QStringLiteral("انبار مركزي")), 1);
    EXPECT_EQ(s->txtCodeColS->text(), QStringLiteral("C84"));
    EXPECT_EQ(s->txtCodeMarkazS->text(), QStringLiteral("C88"));
    EXPECT_TRUE(s->txtCodeColS->isReadOnly());

    // A warehouse named by a warehouse document is locked against edit and delete.
    mainDb().insert(QStringLiteral("Res_tblAnbarSanad"), {{QStringLiteral("cmbAnbarName"), QStringLiteral("انبار مركزي")}});
    press(s->tlbRize, "Edit");
    EXPECT_EQ(messages.lastText(), text::kWarehouseInUseEdit);
}

TEST_F(FrmRizDataTest, HallCostCentreIsPickedOnlyWhileEntering)
{
    // Answers request 231 alone and gives nothing for another number, so the code can reach the
    // box only if the hall screen asks with the right request.
    setAccountCodePicker([](int request, const QString &, const QString &) -> std::optional<QString> {
        return request == 231 ? std::optional<QString>(QStringLiteral("0301")) : std::nullopt;
    });
    auto s = screen(ListMode::Halls);
    s->show();
    press(s->tlbRize, "New");
    EXPECT_TRUE(s->cmdCur->isEnabled());
    type(s->txtCode, QStringLiteral("1"));
    type(s->txtDesc, QStringLiteral("تالار بزرگ"));
    s->cmdCur->click();
    // In this mode the third box holds the cost centre, where the tables list uses the same box
    // for seats.
    EXPECT_EQ(s->txtTedad->text(), QStringLiteral("0301"));
    press(s->tlbRize, "Update");
    EXPECT_FALSE(s->cmdCur->isEnabled());
    // Compared as text, because the leading zero of "0301" is part of the code and would be lost
    // in a number.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT CodeMarkaz FROM Tal_TalarName")).toString(), QStringLiteral("0301"));
}

TEST_F(FrmRizDataTest, PlacePickedByDoubleClickInModeThreeOnly)
{
    addPlace(5, QStringLiteral("اتاق ۵"));
    QStringList picked;
    RizDataContext ctx;
    // The callback adds code and name to a local list. Both screens below get the same context, so
    // what differs between them is the mode alone.
    ctx.placePicked = [&](const QString &code, const QString &name) { picked << code << name; };
    auto guest = screen(ListMode::GuestPlaces, ctx);
    guest->show();
    // Emits the grid's signal directly for row 0. The guest places screen has the callback too,
    // but it must neither call it nor close.
    guest->Grid->cellDoubleClicked(0, 1);
    EXPECT_TRUE(picked.isEmpty());
    EXPECT_TRUE(guest->isVisible());

    auto pick = screen(ListMode::PlacesInUse, ctx);
    pick->show();
    press(pick->tlbRize, "New");
    pick->Grid->cellDoubleClicked(0, 1);
    EXPECT_TRUE(picked.isEmpty()); // not while entering
    // Ends the entry, so that the same double click now counts. It hands over code and name once
    // and closes the screen.
    pick->tlbRize->byKey(QStringLiteral("Undo"))->trigger();
    pick->Grid->cellDoubleClicked(0, 1);
    EXPECT_EQ(picked, (QStringList{"5", "اتاق ۵"}));
    EXPECT_FALSE(pick->isVisible());
}

TEST_F(FrmRizDataTest, EachOpenScreenKeepsItsOwnMode)
{
    addPlace(1, QStringLiteral("سالن"));
    // Both screens are opened before either is used, and the categories screen saves first. If the
    // mode were kept in one place for all screens, the later entry on the places screen would land
    // in the categories table.
    auto places = screen(ListMode::Places);
    auto categories = screen(ListMode::Categories);
    press(categories->tlbRize, "New");
    type(categories->txtDesc, QStringLiteral("نوشيدني"));
    press(categories->tlbRize, "Update");
    press(places->tlbRize, "New");
    type(places->txtCode, QStringLiteral("2"));
    type(places->txtDesc, QStringLiteral("حياط"));
    press(places->tlbRize, "Update");
    EXPECT_EQ(places->mode(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblTypeMenu"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMahalSefaresh"), 2);
    EXPECT_EQ(gridColumn(places->Grid, "MahalSefaresh"), (QStringList{"سالن", "حياط"}));
}

TEST_F(FrmRizDataTest, PricesOfAPlace)
{
    addPlace(4, QStringLiteral("ويلا"));
    // A price line of place 9, which must not show up under place 4. With it in the table, the
    // empty grid below shows that the lines are filtered by the place's code.
    mainDb().insert(QStringLiteral("Res_tblMahalCur"), {{QStringLiteral("R_CodeMahal"), 9}, {QStringLiteral("DescCur"), text::kGuestStaff}, {QStringLiteral("CurMahal"), 1}});
    auto s = screen(ListMode::Places);
    s->show();
    // No row is clicked first: opening the screen already makes the first place current, and the
    // prices tab opens for that one.
    s->cmdCur->click();
    EXPECT_EQ(s->SSTab1->currentIndex(), frmRizData::TabPrices);
    // The list tab is locked while prices are open, so the place they belong to cannot be changed
    // underneath them. The way back is cmdGoBack, which locks the prices tab again.
    EXPECT_FALSE(s->SSTab1->isTabEnabled(frmRizData::TabList));
    EXPECT_EQ(s->lblNameMahal->text(), text::kPlaceLabelCode + QStringLiteral("4") + text::kPlaceLabelName + QStringLiteral("ويلا"));
    EXPECT_EQ(enabled(s->tlbCur), QStringLiteral("00001"));
    EXPECT_EQ(s->GridCur->rowCount(), 0);

    press(s->tlbCur, "New");
    // Going back is blocked while a price line is being entered; it has to be saved or undone
    // first.
    EXPECT_FALSE(s->cmdGoBack->isEnabled());
    // The empty entry is saved twice to see the order of the checks: the description is asked for
    // first, and the price only once that is filled. The entry stays open after both refusals, so
    // the later typing goes on in it without another New.
    press(s->tlbCur, "Update");
    EXPECT_EQ(messages.lastText(), text::kNeedPriceDesc);
    s->DescCur->setCurrentText(text::kGuestSpecial);
    press(s->tlbCur, "Update");
    EXPECT_EQ(messages.lastText(), text::kNeedPrice);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMahalCur WHERE R_CodeMahal = 4"), 0);
    type(s->CurMahal, QStringLiteral("250000"));
    press(s->tlbCur, "Update");
    press(s->tlbCur, "New");
    s->DescCur->setCurrentText(text::kGuestWalkIn);
    type(s->CurMahal, QStringLiteral("150000"));
    press(s->tlbCur, "Update");
    EXPECT_EQ(s->DescCur->currentText(), text::kGuestWalkIn); // the saved line is current
    EXPECT_EQ(s->GridCur->rowCount(), 2);
    EXPECT_TRUE(s->cmdGoBack->isEnabled());

    // Editing then undoing shows the stored line again; the question is an
    // OK/Cancel box under the error icon.
    press(s->tlbCur, "Edit");
    type(s->CurMahal, QStringLiteral("1"));
    press(s->tlbCur, "Undo");
    // The box shows the stored figure without grouping, 150000, in place of the typed 1.
    EXPECT_EQ(s->CurMahal->text(), QStringLiteral("150000"));
    EXPECT_EQ(messages.shown().last().icon, ui::Messages::Kind::Error);
    EXPECT_TRUE(messages.shown().last().okCancel);
    press(s->tlbCur, "Del");
    // Each Del removes the line on show and another becomes current, so two presses empty a list
    // of two. The counts are limited to place 4, because the line of place 9 is still in the
    // table.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMahalCur WHERE R_CodeMahal = 4"), 1);
    press(s->tlbCur, "Del");
    EXPECT_EQ(enabled(s->tlbCur), QStringLiteral("00001"));
    EXPECT_EQ(s->GridCur->rowCount(), 0);

    s->cmdGoBack->click();
    EXPECT_EQ(s->SSTab1->currentIndex(), frmRizData::TabList);
    EXPECT_FALSE(s->SSTab1->isTabEnabled(frmRizData::TabPrices));
}

TEST_F(FrmRizDataTest, CreditDepositsOfTheRegistersCustomer)
{
    // The working date is where a new deposit gets its date from; its year, 1403, matches the
    // financial year stored in SaleMali.
    session.workingDate = QStringLiteral("1403/02/10");
    mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 15}, {QStringLiteral("FirstName"), QStringLiteral("علي")}, {QStringLiteral("LastName"), QStringLiteral("رضايي")}});
    RizDataContext ctx;
    // The calling screen supplies the customer as code, first name and last name, in that order.
    // The label then shows the last name first.
    ctx.registerCustomer = [] { return QStringList{QStringLiteral("15"), QStringLiteral("علي"), QStringLiteral("رضايي")}; };
    auto s = screen(ListMode::CreditDeposits, ctx);
    s->show();
    EXPECT_TRUE(s->SSTab1->isTabVisible(frmRizData::TabCredit));
    EXPECT_TRUE(s->SSTab1->isTabVisible(frmRizData::TabCreditReport));
    EXPECT_FALSE(s->SSTab1->isTabVisible(frmRizData::TabList));
    EXPECT_EQ(enabled(s->Toolbar1), QStringLiteral("00001"));
    EXPECT_EQ(s->lblTotalCur->text(), QStringLiteral("0"));

    press(s->Toolbar1, "New");
    EXPECT_EQ(s->R_CodeMoshtari->text(), QStringLiteral("15"));
    EXPECT_EQ(s->lblName->text(), QStringLiteral("رضايي علي"));
    EXPECT_EQ(s->DateVariz->text(), QStringLiteral("1403/02/10"));
    press(s->Toolbar1, "Update");
    // An entry without an amount is refused and stays open, so the amount can be typed and the
    // same entry saved.
    EXPECT_EQ(messages.lastText(), text::kNeedAmount);
    type(s->CurVariz, QStringLiteral("500000"));
    press(s->Toolbar1, "Update");
    const auto row = mainDb().row(QStringLiteral("SELECT * FROM Res_tblEtebar"));
    ASSERT_TRUE(row);
    // No receipt number was typed, and the row is stored with 0 in that column.
    EXPECT_EQ(row->value("CodeVariz").toInt(), 0);
    EXPECT_EQ(row->value("SaleMali").toInt(), 1403);
    EXPECT_EQ(row->value("R_CodeMoshtari").toInt(), 15);
    EXPECT_EQ(s->lblTotalCur->text(), QStringLiteral("500,000"));
    EXPECT_EQ(enabled(s->Toolbar1), QStringLiteral("10011"));

    // An order received more than the deposits: the balance goes negative.
    mainDb().insert(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("CodeMoshtari"), 15}, {QStringLiteral("CurDaryafti"), 650000}, {QStringLiteral("SaleMali"), 1403}});
    // Changing to the report tab is what brings in the new order: 500,000 deposited less 650,000
    // received gives -150,000. Clicking that customer then fills the lower grid.
    s->SSTab1->setCurrentIndex(frmRizData::TabCreditReport);
    ASSERT_EQ(s->GridRepM->rowCount(), 1);
    EXPECT_EQ(s->GridRepM->item(0, 4)->text(), QStringLiteral("-150,000"));
    fixture::clickRow(s->GridRepM, 0, 0);
    EXPECT_EQ(s->GridRepSub->rowCount(), 1);
}

// The register's credit tab keeps the credit screen's rules: a code the
// register does not hold, the carry-over's receipt number and a date that is
// none are refused, naming the box, and nothing is written.
TEST_F(FrmRizDataTest, TheRegistersCreditTabRefusesWhatTheCreditScreenRefuses)
{
    session.workingDate = QStringLiteral("1403/02/10");
    mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 15}, {QStringLiteral("LastName"), QStringLiteral("رضايي")}});
    RizDataContext ctx;
    // The caller hands over code 16 while the customer table holds just 15, so the new entry
    // starts out with an unknown code.
    ctx.registerCustomer = [] { return QStringList{QStringLiteral("16"), {}, {}}; };
    auto s = screen(ListMode::CreditDeposits, ctx);
    s->show();
    s->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks below need the window to be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.get()));
    press(s->Toolbar1, "New");
    // In each case one box is wrong and the rest are valid, so the message and the focus can be
    // traced to that box. The focus field points at boxes of the open screen, so the table must be
    // built after the screen and not outlive it.
    struct Case {
        const char *what;
        QString code, receipt, date, amount;
        QString message;
        QLineEdit *focus;
    } cases[] = {
        {"a code the register lacks", QStringLiteral("16"), QStringLiteral("1"), QStringLiteral("1403/02/10"), QStringLiteral("500000"),
         text::kUnknownSubscriber, s->R_CodeMoshtari},
        {"the carry-over's receipt", QStringLiteral("15"), QStringLiteral("9999"), QStringLiteral("1403/02/10"), QStringLiteral("500000"),
         text::kReceiptReserved, s->CodeVariz},
        {"a receipt that is no number", QStringLiteral("15"), QStringLiteral("12ab"), QStringLiteral("1403/02/10"), QStringLiteral("500000"),
         text::kBadReceiptNo, s->CodeVariz},
        {"month 13, day 40", QStringLiteral("15"), QStringLiteral("1"), QStringLiteral("1405/13/40"), QStringLiteral("500000"),
         calendar::badDateRefusal(text::kLabelReceiptDate), s->DateVariz},
        {"an amount that is no number", QStringLiteral("15"), QStringLiteral("1"), QStringLiteral("1403/02/10"), QStringLiteral("500abc"),
         text::kBadDepositAmount, s->CurVariz},
        {"a nil amount", QStringLiteral("15"), QStringLiteral("1"), QStringLiteral("1403/02/10"), QStringLiteral("0"), text::kNeedAmount,
         s->CurVariz},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        s->R_CodeMoshtari->setText(c.code);
        s->CodeVariz->setText(c.receipt);
        s->DateVariz->setText(c.date);
        s->CurVariz->setText(c.amount);
        // One New serves the whole loop: a refused save leaves the entry open, and the next case
        // just overwrites the four boxes. The corrected values after the loop go into that same
        // entry.
        press(s->Toolbar1, "Update");
        EXPECT_EQ(messages.lastText(), c.message);
        EXPECT_EQ(QApplication::focusWidget(), c.focus);
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblEtebar")).toInt(), 0);
    }
    // Once right, it saves, the date in its stored form.
    s->R_CodeMoshtari->setText(QStringLiteral("15"));
    s->CodeVariz->setText(QStringLiteral("1"));
    // Month 2 without its leading zero is accepted and stored as 02. Dates kept at a fixed width
    // sort and compare correctly as text. The amount is typed with a grouping comma and stored as
    // 500000.
    s->DateVariz->setText(QStringLiteral("1403/2/10"));
    s->CurVariz->setText(QStringLiteral("500,000"));
    press(s->Toolbar1, "Update");
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT DateVariz FROM Res_tblEtebar")).toString(), QStringLiteral("1403/02/10"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT CurVariz FROM Res_tblEtebar")).toDouble(), 500000);
    // The year was not marked carried by a typed 9999: its carry-over runs.
    EXPECT_EQ(CustomerCredit(mainDb(), &session.access, session.security()).carryOver(1403), 1);
}

// A code read key by key into a place's price or a credit deposit is
// refused at the save naming the box, nothing is stored, and the box keeps
// the text; the largest itself is stored.
TEST_F(FrmRizDataTest, AFigureAboveItsLargestIsRefusedNamingItsBox)
{
    addPlace(4, QStringLiteral("ويلا"));
    auto s = screen(ListMode::Places);
    s->show();
    s->cmdCur->click();
    press(s->tlbCur, "New");
    s->DescCur->setCurrentText(text::kGuestSpecial);
    // 6,260,100,012,345 lies above both limits used here, 999,999,999 for a place's price and
    // 99,999,999,999 for a deposit, so one code serves for both boxes.
    QTest::keyClicks(s->CurMahal, QStringLiteral("6260100012345"));
    press(s->tlbCur, "Update");
    EXPECT_EQ(messages.lastText(), reader::texts::above(text::kLabelAmount, 999'999'999));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMahalCur"), 0);
    // The refused text stays in the box for the user to see and correct, and is not cut down to
    // something that would fit.
    EXPECT_EQ(s->CurMahal->text(), QStringLiteral("6260100012345"));
    s->CurMahal->clear();
    // The limit itself is still allowed: 999,999,999 is stored, and a larger figure is not.
    QTest::keyClicks(s->CurMahal, QStringLiteral("999999999"));
    press(s->tlbCur, "Update");
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT CurMahal FROM Res_tblMahalCur")).toDouble(), 999'999'999.0);

    mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 15}, {QStringLiteral("LastName"), QStringLiteral("رضايي")}});
    RizDataContext ctx;
    ctx.registerCustomer = [] { return QStringList{QStringLiteral("15"), {}, {}}; };
    // The same check on the deposit box of a second screen, with its own, higher limit.
    auto d = screen(ListMode::CreditDeposits, ctx);
    d->show();
    press(d->Toolbar1, "New");
    QTest::keyClicks(d->CurVariz, QStringLiteral("6260100012345"));
    press(d->Toolbar1, "Update");
    EXPECT_EQ(messages.lastText(), reader::texts::above(text::kLabelDeposit, 99'999'999'999));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblEtebar"), 0);
    EXPECT_EQ(d->CurVariz->text(), QStringLiteral("6260100012345"));
}

TEST_F(FrmRizDataTest, CarryOverOfAYearWithoutCreditSaysSoAndMarksNothing)
{
    auto s = screen(ListMode::CreditBalances);
    s->cmdEnteghal->click();
    EXPECT_EQ(messages.lastText(), text::kCarryNothing);
    // Searches all recorded messages and not just the last, so a success box shown before the
    // final message would be noticed as well.
    EXPECT_FALSE(messages.contains(text::kCarryOkPrefix + QStringLiteral("1404") + text::kCarryOkSuffix));
    // Not even a marking row is written, so the year is not taken as carried and can still be
    // carried over once it has credit.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblEtebar"), 0);
}

TEST_F(FrmRizDataTest, CarryOverRunsOnceForEveryCustomer)
{
    // Customer 1 deposits 1000 and customer 2 deposits 2000. The order below has received 2000
    // from customer 2, so the balances to carry are 1000 and 0.
    for (int n : {1, 2}) {
        mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), n}, {QStringLiteral("LastName"), QStringLiteral("م")}});
        mainDb().insert(QStringLiteral("Res_tblEtebar"), {{QStringLiteral("R_CodeMoshtari"), n}, {QStringLiteral("CurVariz"), 1000 * n}, {QStringLiteral("SaleMali"), 1403}});
    }
    mainDb().insert(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("CodeMoshtari"), 2}, {QStringLiteral("CurDaryafti"), 2000}, {QStringLiteral("SaleMali"), 1403}});
    auto s = screen(ListMode::CreditBalances);
    EXPECT_EQ(s->SSTab1->currentIndex(), frmRizData::TabCreditReport);
    // The first click is answered Cancel and must write nothing; the second has no queued answer,
    // counts as OK and does the work.
    messages.answerNext(false);
    s->cmdEnteghal->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblEtebar WHERE SaleMali = 1404"), 0);
    s->cmdEnteghal->click();
    EXPECT_EQ(messages.lastText(), text::kCarryOkPrefix + QStringLiteral("1404") + text::kCarryOkSuffix);
    const auto rows = mainDb().rows(QStringLiteral("SELECT R_CodeMoshtari, CodeVariz, DateVariz, CurVariz FROM Res_tblEtebar WHERE SaleMali = 1404 ORDER BY R_CodeMoshtari"));
    ASSERT_EQ(rows.size(), 2);
    // Carried credit is a deposit row in the new year, with receipt number 9999 and the first day
    // of that year as its date. That is why 9999 is refused as a typed receipt number.
    EXPECT_EQ(rows[0].value(1).toInt(), 9999);
    EXPECT_EQ(rows[0].value(2).toString(), QStringLiteral("1404/01/01"));
    EXPECT_EQ(rows[0].value(3).toDouble(), 1000.0);
    // Customer 2 has nothing left and still gets a row, with amount 0.
    EXPECT_EQ(rows[1].value(3).toDouble(), 0.0);
    // The second run finds the year already carried and refuses. The count stays at 2, so credit
    // is not doubled.
    s->cmdEnteghal->click();
    EXPECT_EQ(messages.lastText(), text::kCarryDone);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblEtebar WHERE SaleMali = 1404"), 2);
}

// The account and credit openings show no list: the list's toolbar, on its
// hidden tab, starts no record there, so leaving asks nothing and rereads no
// list that was never opened.
TEST_F(FrmRizDataTest, OpeningsWithoutAListEnterNothingInItAndCloseWithoutAsking)
{
    for (ListMode mode : {ListMode::CustomerAccount, ListMode::CreditDeposits, ListMode::CreditBalances}) {
        SCOPED_TRACE(int(mode));
        auto s = screen(mode);
        ASSERT_FALSE(s->SSTab1->isTabVisible(frmRizData::TabList));
        // The toolbar's state is compared with itself before and after the press, so the check
        // does not depend on which keys are enabled on the hidden tab.
        const QString before = enabled(s->tlbRize);
        press(s->tlbRize, "New");
        EXPECT_EQ(enabled(s->tlbRize), before);
        // Looks at all record controllers below the screen, so an entry started on a tab other
        // than the list would be found too.
        for (ui::RecordController *c : s->findChildren<ui::RecordController *>())
            EXPECT_FALSE(c->isEntering());
        // The number of messages is taken before closing and compared after it. A question about
        // unsaved work would raise it.
        const int asked = int(messages.shown().size());
        s->show();
        EXPECT_TRUE(s->close());
        EXPECT_EQ(int(messages.shown().size()), asked);
    }
}

TEST_F(FrmRizDataTest, CustomerAccountShowsAndSettlesOnlyAChosenCustomersUnpaidOrders)
{
    // Adds an order with one dish line. The column name passed last makes insert return the new
    // order's id, which the line needs to refer to its order.
    auto order = [&](int customer, double left, double received, int year) {
        const qint64 id = mainDb().insert(QStringLiteral("Res_tblSefaresh"),
                                          {{QStringLiteral("CodeMoshtari"), customer}, {QStringLiteral("CurBaghi"), left},
                                           {QStringLiteral("CurDaryafti"), received}, {QStringLiteral("SaleMali"), year}},
                                          QStringLiteral("IdSefaresh"));
        mainDb().insert(QStringLiteral("Res_tblSefareshSub"), {{QStringLiteral("R_Sefaresh"), id}, {QStringLiteral("NameGhaza"), QStringLiteral("چلوكباب")}});
    };
    // Customer 7 owes 120,000 from 1402 and 80,000 from 1403, which makes 200,000 across both
    // years. The third order has 50,000 in CurBaghi too but has already received money, so it is
    // left out. The last belongs to customer 0, which stands for no customer.
    order(7, 120000, 0, 1402);
    order(7, 80000, 0, 1403);
    order(7, 50000, 50000, 1403); // paid
    order(0, 99000, 0, 1403);     // no customer
    auto s = screen(ListMode::CustomerAccount);
    EXPECT_FALSE(s->cmdTasviyeh->isEnabled());
    EXPECT_TRUE(s->SSTab1->isTabVisible(frmRizData::TabAccount));
    EXPECT_FALSE(s->SSTab1->isTabVisible(frmRizData::TabList));

    // An empty code must not be read as customer 0, or the 99,000 order without a customer would
    // be shown and could be settled.
    s->cmdAcc->click(); // empty code: nothing to show or settle
    EXPECT_EQ(s->lblCur->text(), QStringLiteral("0"));
    EXPECT_FALSE(s->cmdTasviyeh->isEnabled());

    type(s->txtMoch, QStringLiteral("7"));
    s->cmdAcc->click();
    EXPECT_EQ(s->lblCur->text(), QStringLiteral("200,000"));
    EXPECT_EQ(s->gridJoze->rowCount(), 2);
    ASSERT_TRUE(s->cmdTasviyeh->isEnabled());
    s->cmdTasviyeh->click();
    EXPECT_EQ(messages.lastText(), text::kSettled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblSefaresh WHERE CodeMoshtari = 7 AND CurDaryafti = 0"), 0);
    // 120,000 and 80,000 newly received plus the 50,000 paid earlier give 250,000. A total of
    // 300,000 would mean that the paid order had been settled a second time.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT SUM(CurDaryafti) FROM Res_tblSefaresh WHERE CodeMoshtari = 7")).toDouble(), 250000.0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblSefaresh WHERE CodeMoshtari = 0 AND CurDaryafti = 0"), 1);
    // After settling, the code, the grid and the button are reset, so a second click cannot settle
    // the same account again.
    EXPECT_TRUE(s->txtMoch->text().isEmpty());
    EXPECT_FALSE(s->cmdTasviyeh->isEnabled());
    EXPECT_EQ(s->gridJoze->rowCount(), 0);
}

// A credit customer's account, where orders are judged by his credit: what
// its orders owed becomes received, and so spent of his credit. Orders of
// 80,000 and 50,000 on a credit of 100,000 are refused together, naming the
// order short and by how much; with the credit there, both are settled.
TEST_F(FrmRizDataTest, ACreditCustomersAccountIsSettledOnlyWithinHisCredit)
{
    // Replaces the settings row, so that exactly one row with chk16 on decides whether orders are
    // judged by credit. The customer needs chkCur as well to count as a credit customer.
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblSetSoft"));
    mainDb().insert(QStringLiteral("Res_tblSetSoft"), {{QStringLiteral("chk16"), 1}});
    mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 9}, {QStringLiteral("LastName"), QStringLiteral("اعتباري")},
                                                        {QStringLiteral("chkCur"), 1}});
    const auto deposit = [&](double amount) {
        mainDb().insert(QStringLiteral("Res_tblEtebar"), {{QStringLiteral("R_CodeMoshtari"), 9}, {QStringLiteral("CurVariz"), amount},
                                                          {QStringLiteral("SaleMali"), 1403}});
    };
    deposit(100000);
    for (const auto &[number, owed] : {std::pair{41, 80000.0}, std::pair{42, 50000.0}}) {
        const qint64 id = mainDb().insert(QStringLiteral("Res_tblSefaresh"),
                                          {{QStringLiteral("NumberSefaresh"), number}, {QStringLiteral("CodeMoshtari"), 9},
                                           {QStringLiteral("CurTotal"), owed}, {QStringLiteral("CurBaghi"), owed}, {QStringLiteral("SaleMali"), 1403}},
                                          QStringLiteral("IdSefaresh"));
        mainDb().insert(QStringLiteral("Res_tblSefareshSub"), {{QStringLiteral("R_Sefaresh"), id}, {QStringLiteral("NameGhaza"), QStringLiteral("چلوكباب")}});
    }
    auto s = screen(ListMode::CustomerAccount);
    type(s->txtMoch, QStringLiteral("9"));
    s->cmdAcc->click();
    ASSERT_EQ(s->lblCur->text(), QStringLiteral("130,000"));
    s->cmdTasviyeh->click();
    // The orders are taken in turn: 41 uses 80,000 of the 100,000, which leaves 20,000 for order
    // 42 and its 50,000. The message carries the order number, what it needs and what is left.
    EXPECT_EQ(messages.lastText(), orders::texts::creditShort(42, 50000, 20000));
    // Order 41 would have fitted but is left unpaid as well, because the account is settled as a
    // whole or not at all.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblSefaresh WHERE CodeMoshtari = 9 AND CurDaryafti = 0"), 2);

    // Credit is now 130,000, exactly what the two orders need. Using it up to the last rial is
    // allowed.
    deposit(30000);
    s->cmdAcc->click();
    s->cmdTasviyeh->click();
    EXPECT_EQ(messages.lastText(), text::kSettled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblSefaresh WHERE CodeMoshtari = 9 AND CurDaryafti = 0"), 0);
}

// The account read before settling and the register's credit tab show
// every amount grouped and whole, as the cashier reads it aloud.
TEST_F(FrmRizDataTest, AccountAndCreditTabShowAmountsWhole)
{
    const qint64 id = mainDb().insert(QStringLiteral("Res_tblSefaresh"),
                                      {{QStringLiteral("CodeMoshtari"), 7}, {QStringLiteral("CurBaghi"), 12845678.0}, {QStringLiteral("SaleMali"), 1403}},
                                      QStringLiteral("IdSefaresh"));
    // The two lines add up to the order's 12,845,678. Amounts of eight digits matter because a
    // plain number-to-text conversion with six significant digits would show 12345678 as
    // 1.23457e+07.
    for (const auto &[price, total] : {std::pair{500000.0, 500000.0}, std::pair{100000.0, 12345678.0}})
        mainDb().insert(QStringLiteral("Res_tblSefareshSub"), {{QStringLiteral("R_Sefaresh"), id}, {QStringLiteral("NameGhaza"), QStringLiteral("چلوكباب")},
                                                               {QStringLiteral("TedadSefaresh"), 1.0}, {QStringLiteral("MablaghVahesd"), price},
                                                               {QStringLiteral("MablaghCol"), total}});
    auto account = screen(ListMode::CustomerAccount);
    type(account->txtMoch, QStringLiteral("7"));
    account->cmdAcc->click();
    QStringList shown;
    // Unit price and line total are joined per row and then sorted, so the check does not depend
    // on the order of the lines in the grid.
    for (int r = 0; r < account->gridJoze->rowCount(); ++r)
        shown << account->gridJoze->item(r, 2)->text() + u'|' + account->gridJoze->item(r, 3)->text();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("100,000|12,345,678"), QStringLiteral("500,000|500,000")}));

    mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 15}, {QStringLiteral("LastName"), QStringLiteral("رضايي")}});
    mainDb().insert(QStringLiteral("Res_tblEtebar"), {{QStringLiteral("R_CodeMoshtari"), 15}, {QStringLiteral("CodeVariz"), 1}, {QStringLiteral("DateVariz"), QStringLiteral("1403/01/01")},
                                                      {QStringLiteral("CurVariz"), 500000.0}, {QStringLiteral("SaleMali"), 1403}});
    RizDataContext ctx;
    ctx.registerCustomer = [] { return QStringList{QStringLiteral("15"), {}, QStringLiteral("رضايي")}; };
    auto credit = screen(ListMode::CreditDeposits, ctx);
    // The grid is filled by opening the screen alone; neither a key nor a button is pressed first.
    ASSERT_EQ(credit->GridEtebar->rowCount(), 1);
    EXPECT_EQ(credit->GridEtebar->item(0, 4)->text(), QStringLiteral("500,000"));
}

TEST_F(FrmRizDataTest, ReadsHandOverTheCardInEachMode)
{
    // Card "AB12" is stored with code 7, and customer 7 is the one it leads to. The other cards
    // read below are not in the table.
    mainDb().insert(QStringLiteral("ComMaqdar"), {{QStringLiteral("CodeMaqdar"), 7}, {QStringLiteral("NameMeqdar"), QStringLiteral("AB12")}, {QStringLiteral("CodeTafkik"), 1}});
    mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 7}, {QStringLiteral("FirstName"), QStringLiteral("سارا")}, {QStringLiteral("LastName"), QStringLiteral("كريمي")}});
    mainDb().insert(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("CodeMoshtari"), 7}, {QStringLiteral("CurBaghi"), 30000}});

    auto bands = screen(ListMode::Wristbands);
    bands->readerIdentifier(QStringLiteral("CD34"));
    EXPECT_EQ(bands->txtDesc->text(), QStringLiteral("CD34")); // browsing: only the box changes
    EXPECT_EQ(count("SELECT COUNT(*) FROM ComMaqdar"), 1);

    auto account = screen(ListMode::CustomerAccount);
    account->readerIdentifier(QStringLiteral("ZZ99"));
    EXPECT_EQ(messages.lastText(), text::kWristbandUnknown);
    // A known card fills in the code and also shows the account, 30,000 owed, without a click on
    // cmdAcc.
    account->readerIdentifier(QStringLiteral("AB12"));
    EXPECT_EQ(account->txtMoch->text(), QStringLiteral("7"));
    EXPECT_EQ(account->lblCur->text(), QStringLiteral("30,000"));

    RizDataContext ctx;
    ctx.registerCustomer = [] { return QStringList{QStringLiteral("1"), {}, {}}; };
    auto credit = screen(ListMode::CreditDeposits, ctx);
    // With signals blocked, ticking the box does not run the handlers connected to it, so no
    // serial port is needed for this test.
    credit->chkMabna->blockSignals(true); // the port itself is exercised below
    credit->chkMabna->setChecked(true);
    credit->readerIdentifier(QStringLiteral("nope"));
    EXPECT_EQ(messages.lastText(), text::kCardUnknown);
    credit->readerIdentifier(QStringLiteral("AB12"));
    // The card's customer 7 replaces customer 1, which the calling screen had supplied.
    EXPECT_EQ(credit->R_CodeMoshtari->text(), QStringLiteral("7"));
    EXPECT_EQ(credit->lblName->text(), QStringLiteral("سارا كريمي"));
}

TEST_F(FrmRizDataTest, WristbandListArmsTheReaderOnPortOneWhenASwitchIsOn)
{
    // A pseudo-terminal plays the card reader: the test writes to the master side and the screen
    // opens the other side as its serial port. The other side can be opened only after grantpt and
    // unlockpt, so these calls have to come first and in this order.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    serial::setDeviceForPort(1, QString::fromLocal8Bit(ptsname(master)));

    // Ports 1 and 2 lead to the same device here. The screens below are therefore opened one after
    // the other, each destroyed before the next, so that two do not read from the same line.
    serial::setDeviceForPort(2, QString::fromLocal8Bit(ptsname(master)));
    auto off = screen(ListMode::Wristbands);
    EXPECT_FALSE(off->com->isOpen());
    off.reset();

    // The switch is set before the screen is built. The screen opened without it had its port
    // closed, and a new one is made to pick up the change.
    session.settings.set(QStringLiteral("chk15"), 1); // card order taking
    auto on = screen(ListMode::Wristbands);
    ASSERT_TRUE(on->com->isOpen());
    EXPECT_EQ(on->com->interval(), 300);
    press(on->tlbRize, "New");
    type(on->txtCode, QStringLiteral("42"));
    // Six bytes: 0x02, the four characters of the card and 0x03. The literal is split in two
    // because a hex escape takes in as many hex digits as follow it, and "\x0299AA" would be read
    // as a single character.
    ASSERT_EQ(::write(master, "\x02" "99AA\x03", 6), 6);
    // Gives the bytes time to cross the pseudo-terminal, then polls by hand, so the result does
    // not hang on when the port's own timer fires.
    QTest::qWait(50);
    on->com->poll();
    EXPECT_EQ(on->txtDesc->text(), QStringLiteral("99AA"));
    press(on->tlbRize, "Update");
    // The card read during the entry is saved with the typed code, so "99AA" now leads to 42. The
    // framing bytes are not part of the stored name.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT CodeMaqdar FROM ComMaqdar WHERE NameMeqdar = ?"), {QStringLiteral("99AA")}).toInt(), 42);
    on.reset();

    // The customer account listens on port 2, and only for wristband order taking.
    auto account = screen(ListMode::CustomerAccount);
    EXPECT_FALSE(account->com->isOpen());
    account.reset();
    session.settings.set(QStringLiteral("chk13"), 1);
    account = screen(ListMode::CustomerAccount);
    EXPECT_TRUE(account->com->isOpen());
    // Ending the dialog must close the port at once, while the screen object still exists.
    // Otherwise the next screen could find the device taken.
    account->done(0);
    EXPECT_FALSE(account->com->isOpen());
    ::close(master);
}

TEST(FrmRizDataHex, Hex2DecConvertsUntilTheFirstOtherCharacter)
{
    struct Case {
        QString in, upper;
        qint64 value;
        bool ok;
    };
    // "ff1" is 15*256 + 15*16 + 1 = 4081. "aGb" stops at G with the value so far, 10, and reports
    // failure; the b after it is not counted. An empty text is 0 and succeeds.
    const Case cases[] = {{QStringLiteral("ff1"), QStringLiteral("FF1"), 4081, true},
                          {QStringLiteral("aGb"), QStringLiteral("AGB"), 10, false},
                          {QString(), QString(), 0, true}};
    for (const Case &c : cases) {
        QString s = c.in;
        // Starts at a value no case expects, so it shows that the result is written even for an
        // empty text. The text is changed in place as well: it comes back in capitals, also when
        // the conversion fails.
        qint64 v = -1;
        EXPECT_EQ(frmRizData::hex2dec(s, v), c.ok);
        EXPECT_EQ(s, c.upper);
        EXPECT_EQ(v, c.value);
    }
}

TEST_F(FrmRizDataTest, DepositEditAndDeleteRightAfterOpening)
{
    mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 3}, {QStringLiteral("LastName"), QStringLiteral("رضايي")}});
    // Two deposits in date order, 100 and then 200, so the first row of the grid is known to be
    // the one with 100.
    for (auto [date, amount] : {std::pair{"1403/01/05", 100}, std::pair{"1403/02/01", 200}})
        mainDb().insert(QStringLiteral("Res_tblEtebar"), {{QStringLiteral("R_CodeMoshtari"), 3}, {QStringLiteral("DateVariz"), QString::fromLatin1(date)},
                                                          {QStringLiteral("CurVariz"), amount}, {QStringLiteral("SaleMali"), 1403}});
    RizDataContext ctx;
    ctx.registerCustomer = [] { return QStringList{QStringLiteral("3"), {}, {}}; };
    auto s = screen(ListMode::CreditDeposits, ctx);
    EXPECT_EQ(s->GridEtebar->rowCount(), 2);
    EXPECT_EQ(s->lblTotalCur->text(), QStringLiteral("300"));
    EXPECT_TRUE(s->CurVariz->text().isEmpty()); // opening shows no row

    // Edit starts on the first deposit, shown, not on empty boxes.
    press(s->Toolbar1, "Edit");
    EXPECT_EQ(s->CurVariz->text(), QStringLiteral("100"));
    // The report's date button is switched off for as long as the entry lasts.
    EXPECT_FALSE(s->cmdRepDateYadAz->isEnabled());
    type(s->CurVariz, QStringLiteral("150"));
    press(s->Toolbar1, "Update");
    // The first deposit went from 100 to 150, and with the untouched 200 the sum is 350.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT SUM(CurVariz) FROM Res_tblEtebar")).toDouble(), 350.0);

    // Delete removes the row shown; the first remaining row is then shown.
    fixture::clickRow(s->GridEtebar, 1, 2);
    EXPECT_EQ(s->CurVariz->text(), QStringLiteral("200"));
    // Row 1 with the 200 is on show and is deleted; the edited 150 then takes its place, and the
    // second Del removes that one without another click.
    press(s->Toolbar1, "Del");
    EXPECT_EQ(s->CurVariz->text(), QStringLiteral("150"));
    press(s->Toolbar1, "Del");
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblEtebar")).toInt(), 0);
    EXPECT_EQ(enabled(s->Toolbar1), QStringLiteral("00001"));
    EXPECT_EQ(s->lblTotalCur->text(), QStringLiteral("0"));
}

// A deposit shown first on one workstation is not written back over the
// amount another workstation corrected, nor deleted behind it.
TEST_F(FrmRizDataTest, AnOlderCreditTabNeverWritesOverAnotherWorkstationsDeposit)
{
    mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 3}, {QStringLiteral("LastName"), QStringLiteral("رضايي")}});
    mainDb().insert(QStringLiteral("Res_tblEtebar"), {{QStringLiteral("R_CodeMoshtari"), 3}, {QStringLiteral("DateVariz"), QStringLiteral("1403/01/05")},
                                                      {QStringLiteral("CurVariz"), 100000}, {QStringLiteral("SaleMali"), 1403}});
    RizDataContext ctx;
    ctx.registerCustomer = [] { return QStringList{QStringLiteral("3"), {}, {}}; };
    // A copy of the session with its own Main connection plays the second workstation. Sharing the
    // connection would not show how two programs meet in the database.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    auto here = screen(ListMode::CreditDeposits, ctx);
    frmRizData there(other, int(ListMode::CreditDeposits), nullptr, ctx);
    const auto amount = [&] { return mainDb().scalar(QStringLiteral("SELECT CurVariz FROM Res_tblEtebar")).toDouble(); };
    // Both screens pick the row while it still holds 100000. From here on, each one saves or
    // deletes on the strength of what it read at this point.
    fixture::clickRow(here->GridEtebar, 0, 2);
    fixture::clickRow(there.GridEtebar, 0, 2);

    press(there.Toolbar1, "Edit");
    type(there.CurVariz, QStringLiteral("999999999"));
    press(there.Toolbar1, "Update");
    ASSERT_EQ(amount(), 999999999.0) << messages.lastText().toStdString();

    press(here->Toolbar1, "Edit");
    // This desk changes just the receipt number, a different field from the one the other desk
    // changed. The save is refused all the same, because the whole row is compared with what was
    // read, and it would otherwise put 100000 back.
    type(here->CodeVariz, QStringLiteral("12"));
    press(here->Toolbar1, "Update");
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(amount(), 999999999.0);
    // The refusal ends the entry and reads the row again, so the box shows the corrected amount.
    // Commas are removed so that grouping does not matter.
    EXPECT_EQ(here->CurVariz->text().remove(u','), QStringLiteral("999999999"));
    EXPECT_EQ(enabled(here->Toolbar1), QStringLiteral("10011")) << "out of the entry";
    // The same change now starts from the row as it stands and goes through, with the amount kept.
    press(here->Toolbar1, "Edit");
    type(here->CodeVariz, QStringLiteral("12"));
    press(here->Toolbar1, "Update");
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT CodeVariz FROM Res_tblEtebar")).toInt(), 12);
    EXPECT_EQ(amount(), 999999999.0);

    // The other desk wrote the amount last, but the receipt number has changed since. Its delete
    // is refused too, and its boxes then show receipt 12.
    press(there.Toolbar1, "Del");
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblEtebar")).toInt(), 1);
    EXPECT_EQ(there.CodeVariz->text(), QStringLiteral("12"));
}

TEST_F(FrmRizDataTest, EnterMovesThroughTheBoxesTheModeShows)
{
    struct Case {
        ListMode mode;
        const char *from;
        const char *to; // nullptr: the focus stays
    };
    // Enter leaves the name box for the third box where the mode shows it, and otherwise for the
    // code box. Print groups show neither, so the focus stays. From the third box it goes on to
    // the code, and from the code back to the name.
    const Case cases[] = {
        {ListMode::Tables, "txtDesc", "txtTedad"}, {ListMode::Halls, "txtDesc", "txtTedad"},
        {ListMode::Places, "txtDesc", "txtCode"},  {ListMode::Categories, "txtDesc", "txtCode"},
        {ListMode::PrintGroups, "txtDesc", nullptr}, {ListMode::Places, "txtCode", "txtDesc"},
        {ListMode::Tables, "txtTedad", "txtCode"},
    };
    for (const Case &c : cases) {
        auto s = screen(c.mode);
        s->show();
        s->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(s.get()));
        press(s->tlbRize, "New");
        // The boxes are found by object name, so the names in the table must match those set on
        // the screen's widgets.
        auto *from = s->findChild<QLineEdit *>(QString::fromLatin1(c.from));
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        QWidget *expected = c.to ? s->findChild<QLineEdit *>(QString::fromLatin1(c.to)) : from;
        EXPECT_EQ(QApplication::focusWidget(), expected) << int(c.mode) << c.from;
    }
}

// A definition row shown first on one workstation is not written back over
// another workstation's rename, nor deleted behind it.
TEST_F(FrmRizDataTest, AnOlderListNeverWritesOverAnotherWorkstationsRow)
{
    addPlace(4, QStringLiteral("ويلا"));
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    auto here = screen(ListMode::Places);
    frmRizData there(other, int(ListMode::Places), nullptr, {});
    // Opening already shows the first place, so both screens hold the old name without a click. If
    // they did not, the later refusals would prove nothing.
    ASSERT_EQ(here->txtDesc->text(), QStringLiteral("ويلا"));
    ASSERT_EQ(there.txtDesc->text(), QStringLiteral("ويلا"));
    const auto name = [&] { return mainDb().scalar(QStringLiteral("SELECT MahalSefaresh FROM Res_tblMahalSefaresh")).toString(); };
    press(there.tlbRize, "Edit");
    type(there.txtDesc, QStringLiteral("ويلاي كنار استخر"));
    press(there.tlbRize, "Update");
    ASSERT_EQ(name(), QStringLiteral("ويلاي كنار استخر")) << messages.lastText().toStdString();

    press(here->tlbRize, "Edit");
    type(here->txtDesc, QStringLiteral("ويلا ۲"));
    press(here->tlbRize, "Update");
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(name(), QStringLiteral("ويلاي كنار استخر"));
    // After the refusal the box shows the other desk's name, not the text typed here; the user
    // types again on top of the current row.
    EXPECT_EQ(here->txtDesc->text(), QStringLiteral("ويلاي كنار استخر"));
    EXPECT_TRUE(here->txtDesc->isReadOnly()) << "out of the entry";

    press(here->tlbRize, "Edit");
    type(here->txtDesc, QStringLiteral("ويلا ۲"));
    press(here->tlbRize, "Update");
    ASSERT_EQ(name(), QStringLiteral("ويلا ۲"));
    messages.answerNext(true);
    // The screen called there still holds its own rename, which has been overwritten since. The
    // question is answered OK, and the delete is refused after that.
    press(there.tlbRize, "Del");
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMahalSefaresh"), 1);
}

// A place's price line shown first on one workstation is not written back
// over the price another workstation changed, nor deleted behind it.
TEST_F(FrmRizDataTest, AnOlderPricesTabNeverWritesOverAnotherWorkstationsPrice)
{
    addPlace(4, QStringLiteral("ويلا"));
    mainDb().insert(QStringLiteral("Res_tblMahalCur"), {{QStringLiteral("R_CodeMahal"), 4}, {QStringLiteral("DescCur"), text::kGuestStaff}, {QStringLiteral("CurMahal"), 1000}});
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    auto here = screen(ListMode::Places);
    frmRizData there(other, int(ListMode::Places), nullptr, {});
    // Both screens open the prices tab before either changes the line, so both start from the
    // price 1000.
    for (frmRizData *f : {here.get(), &there}) {
        f->show();
        f->cmdCur->click();
        ASSERT_EQ(f->GridCur->rowCount(), 1);
    }
    const auto price = [&] { return mainDb().scalar(QStringLiteral("SELECT CurMahal FROM Res_tblMahalCur")).toDouble(); };
    press(there.tlbCur, "Edit");
    type(there.CurMahal, QStringLiteral("999999999"));
    press(there.tlbCur, "Update");
    ASSERT_EQ(price(), 999999999.0) << messages.lastText().toStdString();

    press(here->tlbCur, "Edit");
    // Only the description is changed here, while the other desk changed the price. Refusing the
    // whole save keeps the stored description and the new price together.
    here->DescCur->setCurrentText(text::kGuestWalkIn);
    press(here->tlbCur, "Update");
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(price(), 999999999.0);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT DescCur FROM Res_tblMahalCur")).toString(), text::kGuestStaff);
    EXPECT_EQ(here->CurMahal->text().remove(u','), QStringLiteral("999999999"));
    EXPECT_EQ(enabled(here->tlbCur), QStringLiteral("10011")) << "out of the entry";

    press(here->tlbCur, "Edit");
    // Made after the list was read again, so this save is accepted. It also makes the line held by
    // the other screen old, which its Del then runs into.
    type(here->CurMahal, QStringLiteral("5000"));
    press(here->tlbCur, "Update");
    ASSERT_EQ(price(), 5000.0);
    press(there.tlbCur, "Del");
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMahalCur"), 1);
}

// Workstation B lists a place's prices (or a customer's deposits) before
// another desk corrects the second row's amount; B picks that row only then,
// types into it and saves, or deletes it. Both are refused as changed
// elsewhere, the corrected amount is kept, and B's list is read again, so
// its boxes show the row as stored.
TEST_F(FrmRizDataTest, ARowPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    addPlace(4, QStringLiteral("ويلاي ساحلي رو به دريا با استخر سرپوشيده و باغ"));
    mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 3}, {QStringLiteral("LastName"), QStringLiteral("رضايي")}});
    RizDataContext ctx;
    ctx.registerCustomer = [] { return QStringList{QStringLiteral("3"), {}, {}}; };
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    // Selects the text and types over it key by key, so the change passes through the box's key
    // handling, unlike type().
    const auto retype = [](QLineEdit *box, const QString &text) {
        box->setFocus();
        box->selectAll();
        fixture::typeKeys(box, text);
    };
    // Describes one kind of row, so that the same steps run for prices and deposits. Grid, toolbar
    // and amount box are pointers to members: they name a field of frmRizData and are applied to
    // whichever screen is meant, a or b.
    const struct {
        const char *what;
        ListMode mode;
        std::function<qint64()> arrange; // two rows; gives the one A changes
        std::function<void(frmRizData &)> open;
        QTableWidget *frmRizData::*grid;
        ui::RecordToolbar *frmRizData::*toolbar;
        QLineEdit *frmRizData::*amount;
        const char *id, *table, *amountColumn;
        std::function<void(frmRizData &)> typeAtB;
        const char *otherColumn; // what B typed into, as stored: unchanged
    } cases[] = {
        {"a place's price", ListMode::Places,
         [&] {
             mainDb().insert(QStringLiteral("Res_tblMahalCur"), {{QStringLiteral("R_CodeMahal"), 4}, {QStringLiteral("DescCur"), text::kGuestStaff}, {QStringLiteral("CurMahal"), 1000}});
             return mainDb().insert(QStringLiteral("Res_tblMahalCur"),
                                    {{QStringLiteral("R_CodeMahal"), 4}, {QStringLiteral("DescCur"), text::kGuestWalkIn}, {QStringLiteral("CurMahal"), 2000}},
                                    QStringLiteral("IdCurMahal"));
         },
         [](frmRizData &f) {
             f.show();
             f.cmdCur->click();
         },
         &frmRizData::GridCur, &frmRizData::tlbCur, &frmRizData::CurMahal, "IdCurMahal", "Res_tblMahalCur", "CurMahal",
         [](frmRizData &b) { b.DescCur->setCurrentText(text::kGuestStaff); }, "DescCur"},
        {"a customer's deposit", ListMode::CreditDeposits,
         [&] {
             mainDb().insert(QStringLiteral("Res_tblEtebar"), {{QStringLiteral("R_CodeMoshtari"), 3}, {QStringLiteral("CodeVariz"), 1},
                                                               {QStringLiteral("DateVariz"), QStringLiteral("1403/01/05")}, {QStringLiteral("CurVariz"), 100000},
                                                               {QStringLiteral("SaleMali"), 1403}});
             return mainDb().insert(QStringLiteral("Res_tblEtebar"),
                                    {{QStringLiteral("R_CodeMoshtari"), 3}, {QStringLiteral("CodeVariz"), 2}, {QStringLiteral("DateVariz"), QStringLiteral("1403/01/06")},
                                     {QStringLiteral("CurVariz"), 250000}, {QStringLiteral("SaleMali"), 1403}},
                                    QStringLiteral("IDVariz"));
         },
         [](frmRizData &) {}, &frmRizData::GridEtebar, &frmRizData::Toolbar1, &frmRizData::CurVariz, "IDVariz", "Res_tblEtebar", "CurVariz",
         [&](frmRizData &b) { retype(b.CodeVariz, QStringLiteral("12")); }, "CodeVariz"},
    };
    for (const auto &c : cases) {
        // Each kind of row is run twice, once with an edit and once with a delete, which makes
        // four runs.
        for (const bool remove : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (remove ? ", deleted" : ", edited and saved"));
            // Empties the table, so that arrange() leaves exactly two rows whatever the run before
            // did. The later count of 2 relies on this.
            mainDb().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(c.table));
            const qint64 id = c.arrange();
            const auto column = [&](const char *name) {
                // Column and table names cannot be bound as parameters, so they are put into the
                // text from the case table; the id is bound as usual.
                return mainDb().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(QString::fromLatin1(name), QString::fromLatin1(c.table), QString::fromLatin1(c.id)), {id});
            };
            const QVariant untouched = column(c.otherColumn);
            // This screen must be opened and its list filled before the other one saves. The other
            // way round it would read the corrected amount at once, and there would be no
            // conflict.
            frmRizData b(other, int(c.mode), nullptr, ctx);
            c.open(b);
            ASSERT_EQ((b.*c.grid)->rowCount(), 2);
            const int row = rowOf(b.*c.grid, c.id, QString::number(id));
            ASSERT_GE(row, 0);
            {
                // The first desk does its whole correction inside this block, and its screen is
                // gone before the second desk goes on.
                frmRizData a(session, int(c.mode), nullptr, ctx);
                c.open(a);
                fixture::clickRow((a.*c.grid), rowOf(a.*c.grid, c.id, QString::number(id)), 1);
                press(a.*c.toolbar, "Edit");
                retype(a.*c.amount, QStringLiteral("999,999,999"));
                press(a.*c.toolbar, "Update");
                ASSERT_EQ(column(c.amountColumn).toDouble(), 999999999.0) << messages.lastText().toStdString();
            }
            fixture::clickRow((b.*c.grid), row, 1);
            // Picking the row shows the amount from the list as it was filled, not the corrected
            // one. This makes sure that the save below really starts from old data.
            EXPECT_NE((b.*c.amount)->text().remove(u','), QStringLiteral("999999999")); // as its list showed it
            messages.clear();
            if (remove) {
                press(b.*c.toolbar, "Del");
            } else {
                press(b.*c.toolbar, "Edit");
                c.typeAtB(b);
                press(b.*c.toolbar, "Update");
            }
            EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
            EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(c.table)).toInt(), 2);
            EXPECT_EQ(column(c.amountColumn).toDouble(), 999999999.0);
            EXPECT_EQ(column(c.otherColumn), untouched);
            // B's list was read again: the row as stored is what B shows.
            EXPECT_EQ((b.*c.amount)->text().remove(u','), QStringLiteral("999999999"));
            EXPECT_EQ(enabled(b.*c.toolbar), QStringLiteral("10011")) << "out of the entry";
        }
    }
}

// Place prices are written with the places' edit right: a view-level user
// sees the lines but neither adds, changes nor deletes one.
TEST_F(FrmRizDataTest, PlacePricesNeedTheEditLevelOfThePlaces)
{
    addPlace(4, QStringLiteral("ويلا"));
    mainDb().insert(QStringLiteral("Res_tblMahalCur"), {{QStringLiteral("R_CodeMahal"), 4}, {QStringLiteral("DescCur"), text::kGuestStaff}, {QStringLiteral("CurMahal"), 1000}});
    for (ListMode mode : {ListMode::Places, ListMode::GuestPlaces}) {
        SCOPED_TRACE(int(mode));
        // Level 3 on feature 6 allows viewing and level 4 editing. It is set at the top of the
        // loop because the pass before ended at level 4.
        session.access.setLevel(6, 3);
        auto s = screen(mode);
        s->show();
        s->cmdCur->click();
        ASSERT_EQ(s->GridCur->rowCount(), 1);
        press(s->tlbCur, "New");
        s->DescCur->setCurrentText(text::kGuestWalkIn);
        type(s->CurMahal, QStringLiteral("5000"));
        messages.clear();
        press(s->tlbCur, "Update");
        // New and Edit still open an entry at view level; the right is checked when the line is
        // saved or deleted. Hence the Undo after each refused save, which leaves the entry before
        // the next step.
        EXPECT_EQ(messages.lastText(), text::kNoAccess);
        press(s->tlbCur, "Undo");
        press(s->tlbCur, "Edit");
        type(s->CurMahal, QStringLiteral("2"));
        messages.clear();
        press(s->tlbCur, "Update");
        EXPECT_EQ(messages.lastText(), text::kNoAccess);
        press(s->tlbCur, "Undo");
        messages.clear();
        press(s->tlbCur, "Del");
        EXPECT_EQ(messages.lastText(), text::kNoAccess);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMahalCur WHERE R_CodeMahal = 4 AND CurMahal = 1000"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMahalCur"), 1);

        // The edit level writes.
        session.access.setLevel(6, 4);
        press(s->tlbCur, "New");
        s->DescCur->setCurrentText(text::kGuestWalkIn);
        type(s->CurMahal, QStringLiteral("5000"));
        press(s->tlbCur, "Update");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMahalCur WHERE R_CodeMahal = 4"), 2);
        // The line just saved is the current one, so Del removes it and the original 1000 stays.
        // The second pass needs that line for its own counts.
        press(s->tlbCur, "Del");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMahalCur WHERE R_CodeMahal = 4"), 1);
    }
}

// A price that is not a number of rials is refused in Persian and nothing is stored.
TEST_F(FrmRizDataTest, APlacePriceThatIsNotANumberIsRefused)
{
    addPlace(4, QStringLiteral("ويلا"));
    auto s = screen(ListMode::Places);
    s->show();
    s->cmdCur->click();
    // Named by the box's label, "مبلغ".
    const struct {
        const char *typed;
        QString refusal;
    } cases[] = {{"12x", reader::texts::notANumber(text::kLabelAmount)},
                 {"-5000", reader::texts::negative(text::kLabelAmount)},
                 {"x", reader::texts::notANumber(text::kLabelAmount)},
                 {"1e5", reader::texts::notANumber(text::kLabelAmount)}};
    for (const auto &[typed, refusal] : cases) {
        SCOPED_TRACE(typed);
        press(s->tlbCur, "New");
        s->DescCur->setCurrentText(text::kGuestWalkIn);
        // Set as a whole text, because letters typed key by key would be stopped at the box and
        // never reach the check made at the save.
        type(s->CurMahal, QString::fromLatin1(typed));
        messages.clear();
        press(s->tlbCur, "Update");
        EXPECT_EQ(messages.lastText(), refusal);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMahalCur"), 0);
        press(s->tlbCur, "Undo");
    }
}

// Typed key by key, "0.5" and "-10000" stay in the price box as typed (a
// digits-only filter made them 5 and 10000) and are refused at the save.
TEST_F(FrmRizDataTest, APlacePriceTypedWithAPointOrASignIsKeptAndRefused)
{
    addPlace(4, QStringLiteral("ويلا"));
    auto s = screen(ListMode::Places);
    s->show();
    s->cmdCur->click();
    const struct {
        const char *typed;
        QString refusal;
    } cases[] = {{"0.5", reader::texts::fraction(text::kLabelAmount)},
                 {"2.5", reader::texts::fraction(text::kLabelAmount)},
                 {"-10000", reader::texts::negative(text::kLabelAmount)}};
    for (const auto &[typed, refusal] : cases) {
        SCOPED_TRACE(typed);
        press(s->tlbCur, "New");
        s->DescCur->setCurrentText(text::kGuestWalkIn);
        s->CurMahal->clear();
        // Typed as single keys, so the box's own filter is at work. The point and the sign have to
        // pass it, or "2.5" would become 25 and be stored as a price.
        QTest::keyClicks(s->CurMahal, QString::fromLatin1(typed));
        EXPECT_EQ(s->CurMahal->text(), QString::fromLatin1(typed));
        messages.clear();
        press(s->tlbCur, "Update");
        EXPECT_EQ(messages.lastText(), refusal);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblMahalCur"), 0);
        press(s->tlbCur, "Undo");
    }
    press(s->tlbCur, "New");
    s->CurMahal->clear();
    // Letters, in contrast, do not enter the box: the text stops at "12". Three keys were refused,
    // and the one remembered is the last, "c".
    QTest::keyClicks(s->CurMahal, QStringLiteral("12abc"));
    EXPECT_EQ(s->CurMahal->text(), QStringLiteral("12"));
    EXPECT_EQ(ui::lastRefusedKey(s->CurMahal), ui::texts::refusedKey(text::kLabelAmount, QStringLiteral("c")));
}

// A price stored with a fraction is shown whole and saving it back unchanged
// keeps it: nothing is rounded to two places on the way.
TEST_F(FrmRizDataTest, APriceWithAFractionIsShownAndSavedWhole)
{
    addPlace(4, QStringLiteral("ويلا"));
    mainDb().insert(QStringLiteral("Res_tblMahalCur"),
                    {{QStringLiteral("R_CodeMahal"), 4}, {QStringLiteral("DescCur"), text::kGuestSpecial}, {QStringLiteral("CurMahal"), 1234.5678}});
    auto s = screen(ListMode::Places);
    s->show();
    s->cmdCur->click();
    ASSERT_EQ(s->GridCur->rowCount(), 1);
    fixture::clickRow(s->GridCur, 0, 0);
    // The box shows the stored value in full; a display with two decimals would read 1234.57, and
    // saving that would change the price.
    EXPECT_EQ(s->CurMahal->text(), QStringLiteral("1234.5678"));
    press(s->tlbCur, "Edit");
    // Saved without touching the box. A typed fraction is refused, but an unchanged stored one has
    // to pass, or such a line could not be saved again.
    press(s->tlbCur, "Update");
    EXPECT_DOUBLE_EQ(mainDb().scalar(QStringLiteral("SELECT CurMahal FROM Res_tblMahalCur WHERE R_CodeMahal = 4")).toDouble(), 1234.5678);
}

// A till that sees 40,000 owed settles 40,000: an order that another
// workstation adds, pays or changes (its figures or a line the view lists)
// after the account was shown is not settled with it, the refusal names
// it, and nothing is recorded until the account is shown again.
TEST_F(FrmRizDataTest, SettlementTakesOnlyTheOrdersTheCashierWasShown)
{
    const db::Database till2 = openAnother(db::Role::Main);
    // The connection is a parameter, so the same helper adds orders from this till and from the
    // other one.
    auto order = [&](const db::Database &db, double left, int number) {
        return db.insert(QStringLiteral("Res_tblSefaresh"),
                         {{QStringLiteral("CodeMoshtari"), 7}, {QStringLiteral("NumberSefaresh"), number}, {QStringLiteral("CurTotal"), left},
                          {QStringLiteral("CurBaghi"), left}, {QStringLiteral("CurDaryafti"), 0}, {QStringLiteral("ChkTasvieh"), 0},
                          {QStringLiteral("SaleMali"), 1403}},
                         QStringLiteral("IdSefaresh"));
    };
    const qint64 shown = order(mainDb(), 40000, 5);
    const qint64 line = mainDb().insert(QStringLiteral("Res_tblSefareshSub"),
                                        {{QStringLiteral("R_Sefaresh"), shown}, {QStringLiteral("NameGhaza"), QStringLiteral("چلوكباب")},
                                         {QStringLiteral("TedadSefaresh"), 1}, {QStringLiteral("MablaghVahesd"), 40000}, {QStringLiteral("MablaghCol"), 40000}},
                                        QStringLiteral("IdSefareshSub"));
    // What the other till does after the account was shown, and the number of the order that the
    // refusal must name: 6 for the new order, 5 for a change to the one on show.
    struct Case {
        const char *what;
        std::function<void()> meanwhile;
        const char *named;
    } cases[] = {
        {"a new order from the other till", [&] { order(till2, 99000, 6); }, "6"},
        {"the shown order paid there", [&] { till2.exec(QStringLiteral("UPDATE Res_tblSefaresh SET CurDaryafti = CurBaghi, CurBaghi = 0 WHERE IdSefaresh = ?"), {shown}); }, "5"},
        {"the shown order changed there", [&] { till2.exec(QStringLiteral("UPDATE Res_tblSefaresh SET CurBaghi = 45000, CurTotal = 45000 WHERE IdSefaresh = ?"), {shown}); }, "5"},
        {"a line of the shown order changed there",
         [&] { till2.exec(QStringLiteral("UPDATE Res_tblSefareshSub SET NameGhaza = ? WHERE IdSefareshSub = ?"), {QStringLiteral("جوجه كباب"), line}); }, "5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Brings the data back to one unpaid order of 40,000 with its original line, because the
        // case before settled or changed it. The updates need no condition once the other orders
        // are gone.
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblSefaresh WHERE IdSefaresh <> ?"), {shown});
        mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET CurTotal = 40000, CurBaghi = 40000, CurDaryafti = 0, ChkTasvieh = 0"));
        mainDb().exec(QStringLiteral("UPDATE Res_tblSefareshSub SET NameGhaza = ?"), {QStringLiteral("چلوكباب")});
        auto s = screen(ListMode::CustomerAccount);
        type(s->txtMoch, QStringLiteral("7"));
        s->cmdAcc->click();
        ASSERT_EQ(s->lblCur->text(), QStringLiteral("40,000"));
        // Sums up what a settlement or the other till could change, as received, left and dish
        // name in one text, so that a single comparison covers them.
        const auto state = [&] {
            return mainDb().scalar(QStringLiteral("SELECT SUM(CurDaryafti) || '/' || SUM(CurBaghi) FROM Res_tblSefaresh")).toString() + QLatin1Char('/')
                   + mainDb().scalar(QStringLiteral("SELECT NameGhaza FROM Res_tblSefareshSub WHERE IdSefareshSub = ?"), {line}).toString();
        };
        const QString before = state();
        c.meanwhile();
        const QString changed = state();
        s->cmdTasviyeh->click();
        EXPECT_EQ(messages.lastText(), db::texts::changedElsewhereRows({QString::fromLatin1(c.named)}));
        // Compared with the state after the other till's change, not with the one before it: the
        // refusal must write nothing and also leave that change in place. The next line makes sure
        // that there was a change.
        EXPECT_EQ(state(), changed);
        EXPECT_NE(changed, before);
        // The account is shown again as it now stands; settling that is what is recorded.
        EXPECT_EQ(s->lblCur->text(), formatAmount(mainDb().scalar(QStringLiteral("SELECT SUM(CurBaghi) FROM Res_tblSefaresh WHERE CurDaryafti = 0")).toDouble()));
        // Where the other till has paid the order nothing is owed any more, so the button may be
        // off and there is nothing to settle.
        if (s->cmdTasviyeh->isEnabled()) {
            const double owed = mainDb().scalar(QStringLiteral("SELECT SUM(CurBaghi) FROM Res_tblSefaresh WHERE CurDaryafti = 0")).toDouble();
            const double paid = mainDb().scalar(QStringLiteral("SELECT SUM(CurDaryafti) FROM Res_tblSefaresh")).toDouble();
            s->cmdTasviyeh->click();
            EXPECT_EQ(messages.lastText(), text::kSettled);
            // What was received before plus what was still owed: 0 + 45,000 for the changed order,
            // and 0 + 139,000 where the new order of 99,000 joined the 40,000.
            EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT SUM(CurDaryafti) FROM Res_tblSefaresh")).toDouble(), paid + owed);
            // Settled orders owe nothing and say so.
            EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblSefaresh WHERE CurBaghi <> 0 OR ChkTasvieh <> 1"), 0);
        }
        // Received and left must add up to the order's total, whether it was settled here, paid at
        // the other till or changed there.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblSefaresh WHERE CurDaryafti + CurBaghi <> CurTotal"), 0);
    }
    // Reads the flag itself through count() and not a number of rows: the shown order ends up
    // marked as settled.
    EXPECT_EQ(count("SELECT ChkTasvieh FROM Res_tblSefaresh WHERE IdSefaresh = ?", {shown}), 1);
}

// The account settles its orders through the order core, which the order
// screens install: a program without it refuses in Persian and records
// nothing, the account still on show, rather than settling some orders.
TEST_F(FrmRizDataTest, WithoutTheOrderCoreAnAccountIsNotSettled)
{
    // Takes away the settler that SetUp installed, as in a program that has no order screens.
    setUnpaidOrderSettler({});
    for (double left : {30000.0, 45000.0})
        mainDb().insert(QStringLiteral("Res_tblSefaresh"),
                        {{QStringLiteral("CodeMoshtari"), 7}, {QStringLiteral("CurTotal"), left}, {QStringLiteral("CurBaghi"), left},
                         {QStringLiteral("CurDaryafti"), 0}, {QStringLiteral("ChkTasvieh"), 0}, {QStringLiteral("SaleMali"), 1403}});
    auto s = screen(ListMode::CustomerAccount);
    QTest::keyClicks(s->txtMoch, QStringLiteral("7"));
    s->cmdAcc->click();
    // The button is still enabled without a settler, so the refusal comes from the click.
    ASSERT_TRUE(s->cmdTasviyeh->isEnabled());
    s->cmdTasviyeh->click();
    EXPECT_EQ(messages.lastText(), text::kNoOrderSettler);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblSefaresh WHERE CurDaryafti = 0 AND CurBaghi > 0 AND ChkTasvieh = 0"), 2);
    // 30,000 and 45,000 are still shown as 75,000 and the code is still in its box, unlike after a
    // successful settlement, which clears both.
    EXPECT_EQ(s->lblCur->text(), QStringLiteral("75,000"));
    EXPECT_EQ(s->txtMoch->text(), QStringLiteral("7"));
    // The service refuses in the same way without the screen. It is given the customer and the
    // unpaid orders as read, which is how it knows what the account showed.
    EXPECT_THROW(CustomerAccount(mainDb()).settle(7, CustomerAccount(mainDb()).unpaid(7)), UserRefusal);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblSefaresh WHERE CurDaryafti = 0"), 2);
}

// Credit is money: a user who may only view customers (feature 2 at level 3)
// adds, edits, deletes and carries no deposit from the definitions screen;
// the register's save level (4) may.
TEST_F(FrmRizDataTest, CreditWritesNeedTheRegistersSaveLevel)
{
    mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 15}, {QStringLiteral("LastName"), QStringLiteral("رضايي")}});
    const qint64 id = mainDb().insert(QStringLiteral("Res_tblEtebar"), {{QStringLiteral("R_CodeMoshtari"), 15}, {QStringLiteral("CurVariz"), 1000000},
                                                                      {QStringLiteral("DateVariz"), QStringLiteral("1403/01/05")}, {QStringLiteral("SaleMali"), 1403}},
                                      QStringLiteral("IDVariz"));
    // Number and sum of the deposits in one text, so that a single comparison notices an added,
    // changed or deleted row. The cast makes the sum print as a whole number: the start is
    // "1/1000000".
    const QString rows = QStringLiteral("SELECT COUNT(*) || '/' || CAST(SUM(CurVariz) AS BIGINT) FROM Res_tblEtebar");
    const QString start = mainDb().scalar(rows).toString();
    session.access.setLevel(CustomerCredit::kFeature, 3);
    RizDataContext ctx;
    ctx.registerCustomer = [] { return QStringList{QStringLiteral("15"), {}, {}}; };
    {
        auto s = screen(ListMode::CreditDeposits, ctx);
        press(s->Toolbar1, "New");
        type(s->CurVariz, QStringLiteral("500000"));
        press(s->Toolbar1, "Update");
        EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());
        press(s->Toolbar1, "Undo");
        fixture::clickRow(s->GridEtebar, 0, 2);
        press(s->Toolbar1, "Edit");
        type(s->CurVariz, QStringLiteral("1"));
        press(s->Toolbar1, "Update");
        EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());
        press(s->Toolbar1, "Undo");
        messages.clear();
        fixture::clickRow(s->GridEtebar, 0, 2);
        press(s->Toolbar1, "Del");
        // Searches all messages, so the check does not depend on whether another box, such as the
        // delete question, comes before or after the refusal.
        EXPECT_TRUE(messages.contains(AccessLevels::defaultRefusal()));
    }
    {
        auto s = screen(ListMode::CreditBalances);
        messages.clear();
        s->cmdEnteghal->click();
        EXPECT_TRUE(messages.contains(AccessLevels::defaultRefusal()));
    }
    EXPECT_EQ(mainDb().scalar(rows).toString(), start);

    const CustomerCredit viewer(mainDb(), &session.access, session.security());
    // The right is checked in the service as well as behind the screen's buttons. Removing needs
    // the stamp of the row as it was read, which is how a row changed since then is recognised.
    EXPECT_THROW(viewer.removeDeposit(id, viewer.depositStamp(id)), UserRefusal);
    session.access.setLevel(CustomerCredit::kFeature, 4);
    const CustomerCredit editor(mainDb(), &session.access, session.security());
    // One deposit of 500,000 is added and the original 1,000,000 is removed, so the text becomes
    // "1/500000". The later check against the same text shows that the refused inserts added
    // nothing.
    editor.insertDeposit(QStringLiteral("15"), QStringLiteral("2"), QStringLiteral("1403/02/01"), QStringLiteral("500000"), 1403);
    editor.removeDeposit(id, editor.depositStamp(id));
    EXPECT_EQ(mainDb().scalar(rows).toString(), QStringLiteral("1/500000"));
    // An amount or a code that is no whole number is refused in Persian, never "Type mismatch".
    for (const auto &[code, amount] : {std::pair{"15", "0.5"}, std::pair{"15", "12abc"}, std::pair{"abc", "500000"}}) {
        try {
            editor.insertDeposit(QString::fromLatin1(code), QStringLiteral("2"), QStringLiteral("1403/02/01"), QString::fromLatin1(amount), 1403);
            // Reached only if the insert was accepted, which has to count as a failure. An
            // exception other than UserRefusal is not caught here and fails the test too.
            ADD_FAILURE() << code << " " << amount;
        } catch (const UserRefusal &r) {
            EXPECT_FALSE(r.text().contains(QLatin1String("mismatch")));
        }
    }
    EXPECT_EQ(mainDb().scalar(rows).toString(), QStringLiteral("1/500000"));
}

// A wristband or card lookup the database fails is an error box, not
// "unknown", in both modes that look one up.
TEST_F(FrmRizDataTest, CardLookupFailureReachesTheErrorBox)
{
    mainDb().insert(QStringLiteral("ComMaqdar"), {{QStringLiteral("CodeMaqdar"), 7}, {QStringLiteral("NameMeqdar"), QStringLiteral("AB12")}, {QStringLiteral("CodeTafkik"), 1}});
    RizDataContext ctx;
    ctx.registerCustomer = [] { return QStringList{QStringLiteral("1"), {}, {}}; };
    auto account = screen(ListMode::CustomerAccount);
    auto credit = screen(ListMode::CreditDeposits, ctx);
    credit->chkMabna->blockSignals(true);
    credit->chkMabna->setChecked(true);
    // Renaming the column makes the lookup's query fail while the table and the card's row are
    // still there. It is done after both screens are open, so the card lookup is what meets the
    // error.
    mainDb().exec(QStringLiteral("ALTER TABLE ComMaqdar RENAME COLUMN NameMeqdar TO NameMeqdarGone"));
    const std::pair<frmRizData *, QLineEdit *> cases[] = {{account.get(), account->txtMoch}, {credit.get(), credit->R_CodeMoshtari}};
    for (const auto &[form, code] : cases) {
        messages.clear();
        code->clear();
        form->readerIdentifier(QStringLiteral("AB12"));
        // Exactly one box: the failure is reported once and is not followed by a second message
        // saying that the card is unknown.
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.shown().last().kind, ui::Messages::Kind::Error);
        EXPECT_NE(messages.lastText(), text::kWristbandUnknown);
        EXPECT_NE(messages.lastText(), text::kCardUnknown);
        // The box was emptied before the read, so a code in it now would have come from a lookup
        // that failed.
        EXPECT_TRUE(code->text().isEmpty());
    }
}

} // namespace
