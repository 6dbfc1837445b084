/*
 * Tests reservations at three levels: ReservationService on its own, the frmRezerv screen driven
 * through its buttons and boxes, and the RepNewRezerv01 report. The service gives each reservation
 * a number and stores a header in Res_tblRezerv and the dishes in Res_tblRezervSub under that
 * number. An insert or update also takes the day being viewed, which must be the reservation's own
 * day, and an update or removal needs the version from the last read or write. The report tests
 * store reservations through the same service, then compare the printed fields with sums worked
 * out by hand.
 */
#include "hall/Screens.h"
#include "common/testing/Typing.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "common/text/Literal.h"
#include "hall/core/HallTexts.h"
#include "hall/core/Reservations.h"
#include "hall/printouts/ReservationReport.h"
#include "hall/reservations/frmRezerv.h"
#include "hall/tests/HallTestBase.h"

#include "cash/ui/Pickers.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/db/DbTexts.h"
#include "common/report/Engine.h"
#include "common/report/PaperCheck.h"
#include "common/report/PreviewWindow.h"
#include "common/ui/ScreenRegistry.h"
#include "menu/common/FoodPickPanel.h"

#include <QLabel>
#include <QComboBox>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QTableWidget>

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

// Fixture for the service and screen tests. The reservations it drafts carry their dishes' codes
// and names themselves; tests that pick a dish on the screen or price it add the menu rows first.
class ReservationsTest : public tests::HallTest {
protected:
    // A reservation that passes the checks when the view date is its own date. The dish codes
    // stand in descending order, 5 then 3, so that reading the lines back shows whether they are
    // sorted by code.
    Reservation draft(const char *date = "1403/02/10") const
    {
        Reservation r;
        r.date = QString::fromUtf8(date);
        r.shift = lit(u"نهار");
        r.name = lit(u"دفتر مركزي");
        r.hour = lit(u"12:30");
        r.lines = {{5, lit(u"چلو كباب"), 10, lit(u"بدون پياز")}, {3, lit(u"جوجه"), 4, {}}};
        return r;
    }
    // Gives the text of a UserRefusal, or an empty string when f succeeds; another exception goes
    // through and fails the test.
    static QString refusalOf(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const UserRefusal &e) {
            return e.text();
        }
        return {};
    }
};

// The hour must be two digits, a colon and two digits. 24:00 is accepted as the end of the day,
// but 24:60 and 25:00 are not; a one-digit hour and Persian digits are refused as well.
TEST_F(ReservationsTest, DeliveryHourCheck)
{
    const std::pair<const char *, bool> cases[] = {{"24:00", true}, {"08:13", true}, {"00:59", true}, {"24:60", false}, {"25:00", false},
                                                   {"8:30", false},  {"08-30", false}, {"ab:cd", false}, {"08:1x", false}, {"۰۸:۱۳", false}};
    for (const auto &[text, valid] : cases)
        EXPECT_EQ(validDeliveryHour(QString::fromUtf8(text)), valid) << text;
}

TEST_F(ReservationsTest, SaveStoresHeaderAndLinesUnderOneNewNumberAndDeleteTakesBoth)
{
    // The session moves to 1404 for the edit further down, so that year is registered at the
    // start.
    registerYear(1404);
    ReservationService service(session);
    Reservation first = draft();
    // The second argument is the day being viewed, here equal to the draft's date.
    service.insert(first, lit(u"1403/02/10"));
    EXPECT_EQ(first.number, 1);
    // Numbers run over every fiscal year.
    mainDb().exec(lit(u"UPDATE Res_tblRezerv SET NumTolid = 40, SaleMali = 1402"));
    // The lines are found by the header's number, so they are renumbered together with it.
    mainDb().exec(lit(u"UPDATE Res_tblRezervSub SET R_Num_Tolid = 40"));
    Reservation second = draft();
    // The apostrophe would end a quoted SQL string early if the text were pasted into the
    // statement.
    second.description = lit(u"it's an apostrophe");
    const db::Loaded secondAt = service.insert(second, lit(u"1403/02/10"));
    // One above the 40 of a header dated to another fiscal year; numbering per year would have
    // given 1 again.
    EXPECT_EQ(second.number, 41);
    // Both reservations come back although their years differ, 1402 and 1403: the day is chosen by
    // date alone.
    const auto day = service.day(lit(u"1403/02/10"));
    ASSERT_EQ(day.size(), 2);
    EXPECT_EQ(day[1].description, lit(u"it's an apostrophe"));
    EXPECT_EQ(day[1].year, 1403);
    const auto lines = service.lines(41);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].name, lit(u"جوجه")); // by dish code
    // Two reservations with two lines each; the lines hold their own copy of the date.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblRezervSub WHERE DateTolid = '1403/02/10'")).toInt(), 4);

    // An edit rewrites the lines and keeps the number and the header's year.
    session.fiscalYear = lit(u"1404");
    // Loading supplies edited.loaded, the version that the update compares with the stored one.
    auto edited = *service.load(day[0].number);
    edited.lines = {{9, lit(u"ماهي"), 2, {}}};
    service.update(edited, edited.loaded, lit(u"1403/02/10"));
    EXPECT_EQ(service.lines(40).size(), 1);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT SaleMali FROM Res_tblRezerv WHERE NumTolid = 40")).toInt(), 1402);
    // The replaced lines are new rows and take the session's year, 1404, while the header keeps
    // the 1402 it was given above.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT SaleMali FROM Res_tblRezervSub WHERE R_Num_Tolid = 40")).toInt(), 1404);

    // The version from the insert is still good, because the edit in between touched reservation
    // 40 only.
    service.remove(41, secondAt);
    // What is left is reservation 40 with the single line from its edit.
    EXPECT_EQ(count(lit(u"Res_tblRezerv")), 1);
    EXPECT_EQ(count(lit(u"Res_tblRezervSub")), 1);
    // The highest number freed goes to the next one.
    Reservation third = draft();
    // The next number is the highest stored plus one, so with 41 gone it is 40 + 1 again.
    service.insert(third, lit(u"1403/02/10"));
    EXPECT_EQ(third.number, 41);
}

TEST_F(ReservationsTest, RefusalsComeInOrderAndWriteNothing)
{
    ReservationService service(session);
    // The view is the day shown on the screen, handed to the insert beside the reservation; text
    // is the refusal expected.
    struct Case {
        std::function<void(Reservation &)> change;
        const char *view;
        const char *text;
    };
    // An impossible date is reported before the two days are compared: 1405/13/40 against a view
    // of 1403/02/10 gets the text about the date, not the one about differing days. A single line
    // with code 0 and no name counts as no dish at all, whereas a count of 0 for a real dish is
    // refused as a wrong count.
    const Case cases[] = {
        {[](Reservation &) {}, "1403/02/11", "تاريخ توليد و تاريخ نمايش توليدات بايد يکسان انتخاب شود"},
        {[](Reservation &r) { r.date.clear(); }, "", "تاريخ توليد مورد نظر را تعيين نماييد"},
        {[](Reservation &r) { r.shift.clear(); }, "1403/02/10", "شيفت توليد مورد نظر را تعيين نماييد"},
        {[](Reservation &r) { r.hour = lit(u"ab:cd"); }, "1403/02/10", "فرمت ساعت تحويل صحيح نمي باشد. لطفاً مانند نمونه ارايه شده وارد نماييد"},
        {[](Reservation &r) { r.lines = {{0, {}, 0, {}}}; }, "1403/02/10", "هيچ غذايي براي توليد انتخاب نشده است"},
        // What the boxes never let through: the service refuses it itself.
        {[](Reservation &r) { r.date = lit(u"1403/13/45"); }, "1403/13/45", "تاريخ رزرو وارد شده تاريخ صحيح (سال/ماه/روز) نمي باشد"},
        {[](Reservation &r) { r.date = lit(u"1405/13/40"); }, "1403/02/10", "تاريخ رزرو وارد شده تاريخ صحيح (سال/ماه/روز) نمي باشد"},
        {[](Reservation &r) { r.date = lit(u"abc"); }, "abc", "تاريخ رزرو وارد شده تاريخ صحيح (سال/ماه/روز) نمي باشد"},
        {[](Reservation &r) { r.lines[1].count = -3; }, "1403/02/10", "تعداد غذا وارد شده صحيح نمي باشد"},
        {[](Reservation &r) { r.lines[0].count = 0; }, "1403/02/10", "تعداد غذا وارد شده صحيح نمي باشد"},
    };
    // Each case spoils a fresh draft, so no change carries over to the next one.
    for (const Case &c : cases) {
        Reservation r = draft();
        c.change(r);
        EXPECT_EQ(refusalOf([&] { service.insert(r, QString::fromUtf8(c.view)); }), QString::fromUtf8(c.text));
    }
    // Neither table may hold a row, so no refused insert left a header without lines or the other
    // way round.
    EXPECT_EQ(count(lit(u"Res_tblRezerv")), 0);
    EXPECT_EQ(count(lit(u"Res_tblRezervSub")), 0);
    // A day typed short is the day shown, and is stored whole.
    Reservation r = draft("1403/2/10");
    service.insert(r, lit(u"1403/02/10"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT DateTolid FROM Res_tblRezerv")).toString(), lit(u"1403/02/10"));
    EXPECT_EQ(service.day(lit(u"1403/02/10")).size(), 1);
}

TEST_F(ReservationsTest, TwoWorkstationsGetTwoNumbers)
{
    // A copy of the session with its own database connections plays the second workstation.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    Reservation here = draft(), there = draft();
    // The inserts run in turn; the second, over its own connection, has to see the number the
    // first one took.
    ReservationService(session).insert(here, lit(u"1403/02/10"));
    ReservationService(other).insert(there, lit(u"1403/02/10"));
    EXPECT_NE(here.number, there.number);
}

TEST_F(ReservationsTest, ScreenRecordsAReservationOfTheDayAsAUserDoes)
{
    // The dish panel lists what is in Res_tblGhaza, so without this row there is nothing to pick.
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"چلو كباب")}, {lit(u"MablaghGhaza"), 250000}});
    // Answers at once with customer 12 in place of a picker the test would have to operate. The
    // setting is not part of the form, so it is cleared again at the end of the test.
    cash::setCustomerPicker([](QWidget *) { return cash::PickedCustomer{12, lit(u"شركت نمونه")}; });
    frmRezerv form(session);
    // The shared dish panel names its boxes as this screen does.
    EXPECT_EQ(form.FraList->lblNumber->text(), QStringLiteral("تعداد رزرو"));
    EXPECT_EQ(form.FraList->lblDesc->text(), QStringLiteral("شرح رزرو"));
    // A new screen starts in browse mode with nothing chosen: only a new reservation can be
    // started.
    EXPECT_TRUE(form.cmdNew->isEnabled());
    EXPECT_FALSE(form.cmdEdit->isEnabled());
    EXPECT_FALSE(form.DateTolid->isEnabled());
    form.cmdNew->click();
    form.cmdDateTolid->click();
    form.ShiftTolid->setCurrentIndex(1);
    form.cmdNameMoshtar->click();
    EXPECT_EQ(form.CodeMoshtari->text(), lit(u"12"));
    // One digit for the hour, which validDeliveryHour() refuses.
    form.HourTahvil->setText(lit(u"8:30"));
    form.cmdSave->click();
    EXPECT_EQ(messages.lastText(), lit(u"فرمت ساعت تحويل صحيح نمي باشد. لطفاً مانند نمونه ارايه شده وارد نماييد"));
    form.HourTahvil->setText(lit(u"08:30"));
    // With the hour mended the save gets as far as the next check, the empty dish list.
    form.cmdSave->click();
    EXPECT_EQ(messages.lastText(), lit(u"هيچ غذايي براي توليد انتخاب نشده است"));
    // Refused saves leave the screen in New mode, so the user can go on mending the same entry.
    EXPECT_EQ(form.mode(), frmRezerv::Mode::New);
    form.cmdAddGhaza->click();
    ASSERT_GE(form.FraList->GridView->rowCount(), 1);
    // Clicking the row chooses the dish; the count and cmdAddItem then turn it into a line of the
    // reservation.
    fixture::clickRow(form.FraList->GridView, 0, 1);
    form.FraList->txtNumber->setText(lit(u"7"));
    form.FraList->cmdAddItem->click();
    ASSERT_EQ(form.GridSub->rowCount(), 1);
    form.cmdSave->click();
    EXPECT_EQ(form.mode(), frmRezerv::Mode::Browse);
    EXPECT_EQ(form.shownNumber(), 1);
    EXPECT_EQ(form.GridTolid->rowCount(), 1);
    // Read back through the service, so the count is checked as stored and not as displayed.
    EXPECT_EQ(ReservationService(session).lines(1).value(0).count, 7);
    // The answer has to be queued before the click, because the deletion asks for confirmation
    // while the click is being handled.
    messages.answerNext(true);
    form.cmdDel->click();
    EXPECT_EQ(count(lit(u"Res_tblRezerv")), 0);
    // After the deletion no reservation is shown, so there is nothing left to delete.
    EXPECT_FALSE(form.cmdDel->isEnabled());
    cash::setCustomerPicker({});
}

// A count of thousands with a fraction, typed into the pick frame key by
// key: the lines show it as the one formatter does, the save stores it as
// typed, and the reservation shown again and saved unchanged keeps it.
TEST_F(ReservationsTest, ALongCountShowsGroupedAndIsStoredAsTyped)
{
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"چلو كباب")}, {lit(u"MablaghGhaza"), 250000}});
    frmRezerv form(session);
    form.QWidget::show();
    form.cmdNew->click();
    form.cmdDateTolid->click();
    form.ShiftTolid->setCurrentIndex(1);
    // The name is typed in directly here; no customer is picked.
    form.NameMoshtar->setText(lit(u"دفتر مركزي"));
    form.cmdAddGhaza->click();
    ASSERT_GE(form.FraList->GridView->rowCount(), 1);
    fixture::clickRow(form.FraList->GridView, 0, 1);
    // Emptied first, or the keys would add to whatever count the box already shows.
    form.FraList->txtNumber->clear();
    // Keys pass through the box's input handling, which setText() would skip. The fraction .75 has
    // an exact binary form, so the stored value can be compared for equality below.
    QTest::keyClicks(form.FraList->txtNumber, lit(u"12345.75"));
    form.FraList->cmdAddItem->click();
    ASSERT_EQ(form.GridSub->rowCount(), 1);
    EXPECT_EQ(form.GridSub->item(0, 2)->text(), lit(u"12,345.75"));
    form.cmdSave->click();
    ASSERT_EQ(form.mode(), frmRezerv::Mode::Browse) << messages.lastText().toStdString();
    EXPECT_EQ(ReservationService(session).lines(1).value(0).count, 12345.75);
    EXPECT_EQ(form.GridSub->item(0, 2)->text(), lit(u"12,345.75"));
    // Saving without a change sends the count through the screen once more. If the grouped text
    // were read carelessly, 12,345.75 could come back cut at the comma or without its fraction.
    form.cmdEdit->click();
    form.cmdSave->click();
    EXPECT_EQ(form.mode(), frmRezerv::Mode::Browse) << messages.lastText().toStdString();
    EXPECT_EQ(ReservationService(session).lines(1).value(0).count, 12345.75);
}

// A reservation of 6,260,100,012,345 portions: the save refuses a dish's
// count above the largest hall count naming it, typed into the pick frame
// key by key or handed to the service; the largest is taken.
TEST_F(ReservationsTest, ADishCountTakesAtMostTheLargest)
{
    ReservationService service(session);
    const double largest = figures::largest(figures::Kind::HallQuantity);
    // The first value lies just above the limit, the second is far beyond it.
    for (const double count : {largest + 1, 6260100012345.0}) {
        SCOPED_TRACE(count);
        Reservation r = draft();
        r.lines[1].count = count;
        // The reservation's own date serves as the view date, so the count is the only thing
        // wrong.
        EXPECT_EQ(refusalOf([&] { service.insert(r, r.date); }), reader::texts::above(texts::kDishCountBox, largest));
    }
    EXPECT_EQ(count(lit(u"Res_tblRezerv")), 0);
    Reservation most = draft();
    most.lines[1].count = largest;
    service.insert(most, most.date);
    // The lines come back ordered by dish code, so the first is dish 3, which is the second line
    // of the draft.
    EXPECT_EQ(service.lines(most.number).value(0).count, largest);

    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"چلو كباب")}, {lit(u"MablaghGhaza"), 250000}});
    frmRezerv form(session);
    form.QWidget::show();
    form.cmdNew->click();
    // No day or shift is chosen: the refusal is expected when the dish is added, before a save is
    // tried.
    form.cmdAddGhaza->click();
    ASSERT_GE(form.FraList->GridView->rowCount(), 1);
    fixture::clickRow(form.FraList->GridView, 0, 1);
    form.FraList->txtNumber->clear();
    QTest::keyClicks(form.FraList->txtNumber, lit(u"6260100012345"));
    form.FraList->cmdAddItem->click();
    EXPECT_EQ(messages.lastText(), reader::texts::above(lit(u"تعداد رزرو"), largest));
    // The typed number stays in the box for the user to correct, and no line reaches the
    // reservation.
    EXPECT_EQ(form.FraList->txtNumber->text(), lit(u"6260100012345"));
    EXPECT_EQ(form.GridSub->rowCount(), 0);
}

// Workstation B's screen lists the day's two reservations; another desk
// then moves the second to the evening. B picks it only now, from the list
// filled before: its edit and its delete are refused as changed elsewhere,
// the other desk's change kept.
TEST_F(ReservationsTest, AReservationPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    // The second desk needs a connection of its own, so that the two sides meet only in the stored
    // data.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const QString day = session.workingDate;
    // draft() takes a plain character pointer, so the encoded text is kept in a variable that
    // outlives the calls.
    const QByteArray dayText = day.toUtf8();
    // One round for saving an edit and one for deleting; the tables are emptied in between, and
    // the numbers are read from the inserted records.
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "delete" : "edit and save");
        mainDb().exec(lit(u"DELETE FROM Res_tblRezervSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblRezerv"));
        Reservation first = draft(dayText.constData()), second = draft(dayText.constData());
        second.name = lit(u"سالن همايش بزرگ طبقه دوم ساختمان مركزي شركت نمونه");
        ReservationService(session).insert(first, day);
        ReservationService(session).insert(second, day);
        // Loads the second reservation anew at each call, so later checks see the state of the
        // tables at that moment.
        const auto stored = [&] { return *ReservationService(session).load(second.number); };
        // The screen must be opened before the other desk's update, because its list is filled on
        // opening and has to hold the older state.
        frmRezerv b(other);
        ASSERT_EQ(b.GridTolid->rowCount(), 2);
        auto atA = stored();
        atA.shift = lit(u"شام");
        // The first desk saves with a version it has just read, so its change goes through.
        ReservationService(session).update(atA, atA.loaded, day);
        ASSERT_EQ(stored().shift, lit(u"شام"));

        int row = -1;
        // Looks the row up by the number in column 0, so the test does not depend on the order of
        // the list.
        for (int r = 0; r < b.GridTolid->rowCount(); ++r)
            if (b.GridTolid->item(r, 0)->text().toLongLong() == second.number)
                row = r;
        ASSERT_GE(row, 0);
        // Picking the row comes after the other desk's update. If the pick simply took the newest
        // version for its own, the save would pass and the user would never hear of the change.
        fixture::clickRow(b.GridTolid, row, 1);
        ASSERT_EQ(b.shownNumber(), second.number);
        messages.clear();
        if (remove) {
            messages.answerNext(true);
            b.cmdDel->click();
        } else {
            b.cmdEdit->click();
            b.DescTolid->selectAll();
            // A text that differs from the stored one, so that a write which wrongly went through
            // would show up in the description.
            QTest::keyClicks(b.DescTolid, QStringLiteral("12:00 sharp"));
            b.cmdSave->click();
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(count(lit(u"Res_tblRezerv")), 2);
        ASSERT_TRUE(ReservationService(session).load(second.number));
        // The evening shift set by the first desk is still there, and nothing of the second desk's
        // text was written.
        EXPECT_EQ(stored().shift, lit(u"شام"));
        EXPECT_TRUE(stored().description.isEmpty());
    }
}

// A save refused for the view date, the dish list open over that box: the
// box is shown again with the focus in it, so the cashier sees what to mend.
// A wrong day in the reservation's date box is refused naming the box when it
// is left and again at the save; nothing is stored.
TEST_F(ReservationsTest, AWrongDateIsRefusedNamingItsBoxInTheBoxAndAtTheSave)
{
    frmRezerv form(session);
    form.cmdNew->click();
    form.DateTolid->clear();
    form.DateTolid->insert(lit(u"1405/13/40"));
    // The event is sent straight to the box, so the check on leaving it runs without a visible or
    // active window. sendEvent() returns after the event is handled, so the message can be read on
    // the next line.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(form.DateTolid, &out);
    const QString refusal = lit(u"تاريخ رزرو وارد شده تاريخ صحيح (سال/ماه/روز) نمي باشد");
    EXPECT_EQ(messages.lastText(), refusal);
    // Set once more so that the save meets the wrong date whatever the box did with its text when
    // it was left.
    form.DateTolid->setText(lit(u"1405/13/40"));
    form.cmdSave->click();
    EXPECT_EQ(messages.lastText(), refusal);
    EXPECT_EQ(count(lit(u"Res_tblRezerv")), 0);
}

TEST_F(ReservationsTest, ARefusedViewDateShowsItsBoxFromUnderTheDishList)
{
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"چلو كباب")}, {lit(u"MablaghGhaza"), 250000}});
    frmRezerv form(session);
    form.QWidget::show();
    form.activateWindow();
    // Qt reports a focus widget only while the application has an active window, so the last check
    // depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.cmdNew->click();
    form.cmdDateTolid->click();
    form.ShiftTolid->setCurrentIndex(1);
    form.cmdAddGhaza->click();
    // Makes sure that the dish list is really open before the save; otherwise the view date would
    // not have to be uncovered.
    ASSERT_TRUE(form.FraList->isVisible());
    form.txtDateDay->setText(lit(u"1403/01/01")); // another day than the reservation's
    form.cmdSave->click();
    EXPECT_EQ(messages.lastText(), lit(u"تاريخ توليد و تاريخ نمايش توليدات بايد يکسان انتخاب شود"));
    EXPECT_TRUE(form.txtDateDay->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form.txtDateDay);
}

// Adds a menu of two dishes, two registered customers of one type and four reservations, three of
// them within the period that run() asks for.
class ReservationReportTest : public ReservationsTest {
protected:
    void SetUp() override
    {
        ReservationsTest::SetUp();
        mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 1}, {lit(u"NameGhaza"), lit(u"كباب")}, {lit(u"MablaghGhaza"), 100}});
        mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 2}, {lit(u"NameGhaza"), lit(u"جوجه")}, {lit(u"MablaghGhaza"), 50}});
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 12}, {lit(u"LastName"), lit(u"الف")}, {lit(u"TypeMoshtari"), lit(u"اداري")}});
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 13}, {lit(u"LastName"), lit(u"ب")}, {lit(u"TypeMoshtari"), lit(u"اداري")}});
        // Within the period dish 1 comes to 2 + 3 + 1 = 6 at 100 and dish 2 to 4 at 50, so the
        // full report shows 800 for 10 portions. The customer with code 0 has no row in
        // Res_tblMoshtari.
        add(12, "الف", "1403/02/10", {{1, 2}, {2, 4}});
        add(13, "ب", "1403/02/10", {{1, 3}});
        add(0, "رهگذر", "1403/02/10", {{1, 1}});
        add(12, "الف", "1403/02/20", {{2, 10}}); // outside the range
    }
    // Stores one reservation through the service with its own date as the view date. Code 1 gets
    // the first dish's name and other codes the second's, matching the menu rows above.
    void add(double customer, const char *name, const char *date, std::initializer_list<std::pair<int, double>> lines)
    {
        Reservation r;
        r.date = QString::fromUtf8(date);
        r.shift = lit(u"شام");
        r.name = QString::fromUtf8(name);
        r.customerCode = customer;
        for (const auto &[code, count] : lines)
            r.lines << ReservationLine{code, code == 1 ? lit(u"كباب") : lit(u"جوجه"), count, {}};
        ReservationService(session).insert(r, r.date);
    }
    // A member and not a constant, so that a test can put in a longer name before calling run().
    QString restaurant = lit(u"رستوران");
    // Runs the report for 1403/02/01 to 1403/02/15. An empty customer or type sets no condition;
    // the grouping and the sort are passed as the texts the user chooses.
    report::Document run(const char *grouping, const char *customer = "", const char *type = "", const char *sort = "تاريخ - نام کالا")
    {
        RepNewRezerv01 layout(mainDb(), restaurant, session.workingDate,
                              {lit(u"1403/02/01"), lit(u"1403/02/15"), QString::fromUtf8(customer), QString::fromUtf8(type), QString::fromUtf8(grouping), QString::fromUtf8(sort)});
        return report::run(layout);
    }
};

TEST_F(ReservationReportTest, EveryGroupingPricesFromTheMenuWithKnownSums)
{
    // The dishes and counts are listed in the order they are printed; groups is the number of
    // group totals on the report.
    struct Case {
        const char *grouping;
        QStringList dishes;
        QStringList counts;
        const char *total; // amount
        const char *quantity;
        int groups;
    };
    // Without the customer of code 0 one portion at 100 is missing, which gives 700 and 9.
    // Grouping by customer puts code 0 first, then 12 and 13, with the dishes by name inside each.
    const Case cases[] = {
        // كباب 2+3+1 at 100, جوجه 4 at 50
        {"براساس کالاي رزرو شده", {lit(u"جوجه"), lit(u"كباب")}, {lit(u"4"), lit(u"6")}, "800", "10", 0},
        // the walk-in (code 0) drops out of the type groupings
        {"براساس نوع مشتري", {lit(u"جوجه"), lit(u"كباب")}, {lit(u"4"), lit(u"5")}, "700", "9", 1},
        {"براساس نوع و نام مشتري", {lit(u"جوجه"), lit(u"كباب"), lit(u"كباب")}, {lit(u"4"), lit(u"2"), lit(u"3")}, "700", "9", 1},
        {"براساس مشتري", {lit(u"كباب"), lit(u"جوجه"), lit(u"كباب"), lit(u"كباب")}, {lit(u"1"), lit(u"4"), lit(u"2"), lit(u"3")}, "800", "10", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.grouping);
        const auto doc = run(c.grouping);
        EXPECT_EQ(doc.title, lit(u"گزارش رزرويها "));
        EXPECT_EQ(doc.texts(lit(u"Field35")), c.dishes);
        EXPECT_EQ(doc.texts(lit(u"Field43")), c.counts);
        EXPECT_EQ(doc.text(lit(u"txtTotalCol")), QString::fromUtf8(c.total));
        EXPECT_EQ(doc.text(lit(u"Field41")), QString::fromUtf8(c.quantity));
        // The plain dish grouping prints no group total. Grouping by type and name still prints
        // one, because both customers share a type.
        EXPECT_EQ(doc.texts(lit(u"txtTotalGroup")).size(), c.groups);
    }
    // Customer and type conditions hold in every grouping.
    for (const char *grouping : {"براساس کالاي رزرو شده", "براساس مشتري", "براساس نوع مشتري"}) {
        SCOPED_TRACE(grouping);
        // The code is given in Persian digits and must be read as 13, whose reservation holds 3
        // portions.
        EXPECT_EQ(run(grouping, "۱۳").text(lit(u"Field41")), lit(u"3"));
        // A code with a typo is refused, not read as customer 13.
        EXPECT_THROW(run(grouping, "13ab"), UserRefusal);
        EXPECT_EQ(run(grouping, "", "اداري").text(lit(u"Field41")), lit(u"9"));
        // A type that no customer has gives a report without dish lines, not a refusal.
        EXPECT_EQ(run(grouping, "", "خانگي").texts(lit(u"Field35")), QStringList());
    }
    // Descending counts within a date.
    EXPECT_EQ(run("براساس کالاي رزرو شده", "", "", "تاريخ - تعداد نزولي").texts(lit(u"Field43")), (QStringList{lit(u"6"), lit(u"4")}));
}

// Every grouping read as paper with a hall name that fills the title's line
// and a price of millions: the price grouped, the lines adding up to the total.
TEST_F(ReservationReportTest, EveryGroupingReadsWholeAndAddsUp)
{
    // Six portions at 4,850,000 and four at 50 make 29,100,200 in the groupings that include all
    // three reservations.
    mainDb().exec(lit(u"UPDATE Res_tblGhaza SET MablaghGhaza = 4850000 WHERE CodeGhaza = 1"));
    for (const char *grouping : {"براساس کالاي رزرو شده", "براساس نوع مشتري", "براساس نوع و نام مشتري", "براساس مشتري"}) {
        SCOPED_TRACE(grouping);
        // The layout is built here because run() prints the short name held by the fixture.
        RepNewRezerv01 layout(mainDb(), lit(u"تالار پذيرايي و رستوران بزرگ باغ گلستان شعبه مركزي شهر"), session.workingDate,
                              {lit(u"1403/02/01"), lit(u"1403/02/15"), QString(), QString(), QString::fromUtf8(grouping), lit(u"تاريخ - نام کالا")});
        const report::Document doc = report::run(layout);
        tarvelo::fixture::expectReadsOnPaper(doc);
        EXPECT_TRUE(doc.texts(lit(u"Field46")).contains(lit(u"4,850,000")));
        report::PaperRules rules;
        // The txtTotal values of the lines must add up to txtTotalCol.
        rules.sums = {{lit(u"txtTotalCol"), {lit(u"txtTotal")}}};
        // Faults are added one by one without stopping, so a single run lists them for all
        // groupings.
        for (const QString &fault : report::readPaper(doc, rules))
            ADD_FAILURE() << fault.toStdString();
    }
}

// Every grouping at the longest dish count a reservation takes and the
// longest menu price: counts, prices, amounts and sums whole and apart.
TEST_F(ReservationReportTest, EveryGroupingHoldsItsLongestFigures)
{
    using figures::Kind;
    // No condition on the dish: both get the longest price.
    mainDb().exec(lit(u"UPDATE Res_tblGhaza SET MablaghGhaza = ?"), {figures::longestValue(Kind::Price)});
    const double count = figures::longestValue(Kind::HallQuantity);
    // The date lies inside the period, so these rows are printed along with the ones from SetUp.
    add(12, "الف", "1403/02/11", {{1, count}, {2, count}});
    add(13, "ب", "1403/02/11", {{1, count}});
    // Every text as long as its column takes: the customers', the dishes', the shifts and the notes, the customers' codes as the register's box takes them.
    for (const QString &table : {lit(u"Res_tblRezerv"), lit(u"Res_tblRezervSub")})
        for (const db::Column &c : db::SchemaRegistry::instance().table(db::Role::Main, table)->columns)
            if (c.type == db::ColumnType::Text && (c.name.startsWith(lit(u"Name")) || c.name.startsWith(lit(u"Desc")) || c.name.startsWith(lit(u"Shift"))))
                fixture::wordsAtTheirLongest(mainDb(), table, {c.name});
    // Shifts the codes so that 13 becomes the longest code and 12 the one below it. The same shift
    // is applied to the customer register next, which keeps each reservation matched to its
    // customer; code 0 still finds none.
    mainDb().exec(lit(u"UPDATE Res_tblRezerv SET CodeMoshtari = ? + CodeMoshtari - 13"), {fields::longestNumber(fields::Kind::CustomerCode)});
    mainDb().exec(lit(u"UPDATE Res_tblMoshtari SET NumberEshterak = ? + NumberEshterak - 13"), {fields::longestNumber(fields::Kind::CustomerCode)});
    fixture::wordsAtTheirLongest(mainDb(), lit(u"Res_tblGhaza"), {lit(u"NameGhaza")});
    fixture::wordsAtTheirLongest(mainDb(), lit(u"Res_tblMoshtari"), {lit(u"TypeMoshtari"), lit(u"FirstName"), lit(u"LastName")});
    restaurant = fields::longestWords(255);
    // run() hands the session's working date to the layout, so the change has to come before it is
    // called.
    session.workingDate = fields::longestText(fields::Kind::Date);
    for (const char *grouping : {"براساس کالاي رزرو شده", "براساس نوع مشتري", "براساس نوع و نام مشتري", "براساس مشتري"}) {
        SCOPED_TRACE(grouping);
        const report::Document doc = run(grouping);
        report::PaperRules rules;
        rules.sums = {{lit(u"txtTotalCol"), {lit(u"txtTotal")}}};
        tarvelo::fixture::expectFiguresWholeOnPaper(doc, rules);
        // Makes sure that the longest price and count really got onto the page; a report that left
        // them out would pass the check before.
        EXPECT_TRUE(tarvelo::fixture::printsFigure(doc, figures::longestText(Kind::Price)));
        EXPECT_TRUE(tarvelo::fixture::printsFigure(doc, figures::longestText(Kind::HallQuantity)));
    }
}

TEST_F(ReservationReportTest, OpensByNameWithTheChoosersValues)
{
    // The registry can create a screen by name only after the screens have been registered.
    hall::registerScreens();
    // The keys are the names of the chooser's boxes. The values match what run() passes for the
    // grouping by customer, so the same 10 portions are expected.
    const QVariantMap boxes{{lit(u"DateFrom"), lit(u"1403/02/01")}, {lit(u"DateTo"), lit(u"1403/02/15")}, {lit(u"CustomerCode"), QString()},
                            {lit(u"CustomerType"), QString()},   {lit(u"Grouping"), lit(u"براساس مشتري")}, {lit(u"Sort"), lit(u"تاريخ - نام کالا")}};
    // Created without a parent, so the pointer here owns the window and deletes it.
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"RepNewRezerv01"), session, nullptr, boxes));
    // The registry returns a plain QWidget; the cast is null if the name opened something other
    // than a preview.
    auto *preview = qobject_cast<report::PreviewWindow *>(w.get());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->document().text(lit(u"Field41")), lit(u"10"));
    EXPECT_EQ(preview->document().text(lit(u"lblNameMoshtari")), lit(u"نام مشتري"));
}

} // namespace
