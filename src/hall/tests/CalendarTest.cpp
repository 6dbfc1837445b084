/*
 * Checks the hall's day calendar at three levels: WorkCalendar called directly, the FrmTalarTaqvim
 * screen driven by keys and buttons, and the login's date form that opens that screen. The fixture
 * leaves two registered years, 1403 and 1404, and the tests compare results with rows read
 * straight from Tal_Taqvim. Days are created a whole year at a time, and at most one day of a year
 * is the working day. A choice of working day carries the version of the list it was made from.
 * Clock, messages, access level and presenter are all set by the tests, so nothing waits for a
 * user.
 */
#include "hall/Screens.h"
#include "common/testing/TestDatabase.h"
#include "hall/calendar/FrmTalarTaqvim.h"
#include "hall/core/HallTexts.h"
#include "hall/core/WorkCalendar.h"
#include "hall/tests/HallTestBase.h"

#include "app/shell/FrmDateTime.h"
#include "app/shell/ScreenPresenter.h"
#include "app/shell/ShellTexts.h"
#include "common/core/AppError.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

class CalendarTest : public tests::HallTest {
protected:
    void SetUp() override
    {
        HallTest::SetUp();
        // Rows already in the table are cleared so that the registered years are exactly 1403 and
        // 1404, whatever the base set-up put there.
        database(db::Role::Security).exec(QStringLiteral("DELETE FROM tblYearAccRes"));
        for (int y : {1403, 1404})
            fixture::registerYearIn(database(db::Role::Security), y);
    }
    // Counts by the stored year number, not by the date text. A 1403 date filed under year 0 is
    // therefore not counted until its row gets the right year.
    int daysOf(int year) const
    {
        return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Tal_Taqvim WHERE SaleMali = ?"), {year}).toInt();
    }
    // Gives 0 for a date that has no row, and the tests use that to show that a day does not
    // exist.
    qint64 dayId(const QString &date) const
    {
        return mainDb().scalar(QStringLiteral("SELECT IDTaqvim FROM Tal_Taqvim WHERE DateDay = ?"), {date}).toLongLong();
    }
    // Finds a date by the text in column 2, so each row needs an item there. The result is -1 when
    // the date is not listed, which also happens for days before the date the list starts from.
    int rowOf(QTableWidget *grid, const QString &date) const
    {
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->item(row, 2)->text() == date)
                return row;
        return -1;
    }
};

TEST_F(CalendarTest, AYearGetsItsRealDaysOnceAcrossWorkstations)
{
    WorkCalendar calendar(session);
    EXPECT_TRUE(calendar.createYear(1403));
    EXPECT_EQ(daysOf(1403), 366); // a leap year: Esfand has 30 days
    EXPECT_NE(dayId(QStringLiteral("1403/12/30")), 0);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT DayName FROM Tal_Taqvim WHERE DateDay = '1403/01/01'")).toString(),
              QStringLiteral("چهارشنبه"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT DayName FROM Tal_Taqvim WHERE DateDay = '1403/01/03'")).toString(),
              QStringLiteral("جمعه"));
    // The copy stands for a second workstation. It gets its own Main and Security connections, so
    // it can learn that the year exists only from what the first one stored. Its createYear
    // returns false and the count stays 366, not 732.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    EXPECT_FALSE(WorkCalendar(other).createYear(1403));
    EXPECT_EQ(daysOf(1403), 366);
    EXPECT_TRUE(calendar.createYear(1404));
    EXPECT_EQ(daysOf(1404), 365);
    // 1404 is an ordinary year: Esfand ends on the 29th, so the 30th must have no row.
    EXPECT_EQ(dayId(QStringLiteral("1404/12/30")), 0);
    // The month filter: month 12 of the leap year runs to its 30th day.
    EXPECT_EQ(calendar.days(1403, 12, WorkCalendar::Show::All).size(), 30);
    EXPECT_EQ(calendar.days(1404, 7, WorkCalendar::Show::All).size(), 30);
    EXPECT_EQ(calendar.days(1404, 1, WorkCalendar::Show::All).size(), 31);
}

TEST_F(CalendarTest, CeremonyFiltersMatchContractsByDate)
{
    WorkCalendar calendar(session);
    calendar.createYear(1403);
    // Two rows share number 1 and the date 1403/02/05, and differ in chkPishF. The day must still
    // appear once among the days with a ceremony, while contractsOn returns both rows.
    mainDb().insert(QStringLiteral("Tal_Qarardad"), {{QStringLiteral("NumQar"), 1}, {QStringLiteral("DateQar"), QStringLiteral("1403/02/05")}});
    mainDb().insert(QStringLiteral("Tal_Qarardad"),
                    {{QStringLiteral("NumQar"), 1}, {QStringLiteral("chkPishF"), 1}, {QStringLiteral("DateQar"), QStringLiteral("1403/02/05")}});
    mainDb().insert(QStringLiteral("Tal_Qarardad"), {{QStringLiteral("NumQar"), 2}, {QStringLiteral("DateQar"), QStringLiteral("1403/12/30")}});
    // Month 0 means the whole year. The results are expected in date order, although nothing here
    // sorts them.
    const auto with = calendar.days(1403, 0, WorkCalendar::Show::WithCeremony);
    ASSERT_EQ(with.size(), 2);
    EXPECT_EQ(with[0].date, QStringLiteral("1403/02/05"));
    EXPECT_EQ(with[1].date, QStringLiteral("1403/12/30"));
    // Month 2 has 31 days and one of them holds contracts, which leaves 30.
    EXPECT_EQ(calendar.days(1403, 2, WorkCalendar::Show::WithoutCeremony).size(), 30);
    EXPECT_EQ(calendar.contractsOn(QStringLiteral("1403/02/05")).size(), 2);
}

TEST_F(CalendarTest, TheWorkingDayIsOneDayOfTheWorkingYearAndNeedsTheEditLevel)
{
    WorkCalendar calendar(session);
    calendar.createYear(1403);
    calendar.createYear(1404);
    // The version is read again before each call because every accepted choice makes the earlier
    // version out of date.
    calendar.setWorkingDay(dayId(QStringLiteral("1403/01/05")), calendar.workingDayVersion(1403));
    calendar.setWorkingDay(dayId(QStringLiteral("1403/01/06")), calendar.workingDayVersion(1403));
    EXPECT_EQ(calendar.workingDay(1403), QStringLiteral("1403/01/06"));
    // The count covers the whole table, so it shows that the mark moved from 01/05 to 01/06 and
    // was not simply added.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Tal_Taqvim WHERE chkRozColse = 1")).toInt(), 1);
    // A choice from a list filled before another workstation's is refused, and its choice stays.
    const db::Loaded listedBefore = calendar.workingDayVersion(1403);
    calendar.setWorkingDay(dayId(QStringLiteral("1403/01/08")), calendar.workingDayVersion(1403));
    EXPECT_THROW(calendar.setWorkingDay(dayId(QStringLiteral("1403/01/06")), listedBefore), UserRefusal);
    EXPECT_EQ(calendar.workingDay(1403), QStringLiteral("1403/01/08"));
    // The same day that was just refused is accepted with a fresh version, so the refusal came
    // from the old list and not from the day. It also puts 01/06 back as the value the next checks
    // expect to survive.
    calendar.setWorkingDay(dayId(QStringLiteral("1403/01/06")), calendar.workingDayVersion(1403));
    // A day of another year leaves the working year's day as it was.
    EXPECT_THROW(calendar.setWorkingDay(dayId(QStringLiteral("1404/01/05")), calendar.workingDayVersion(1403)), UserRefusal);
    EXPECT_EQ(calendar.workingDay(1403), QStringLiteral("1403/01/06"));
    EXPECT_EQ(calendar.workingDay(1404), QString());
    // Level 3 is not enough to set the working day. The version passed below is current and the
    // day belongs to 1403, so the missing right is the only ground for refusal.
    session.access.setLevel(kWorkingDayFeature, 3);
    EXPECT_THROW(calendar.setWorkingDay(dayId(QStringLiteral("1403/01/07")), calendar.workingDayVersion(1403)), UserRefusal);
    EXPECT_EQ(calendar.workingDay(1403), QStringLiteral("1403/01/06"));
}

TEST_F(CalendarTest, OpeningAsksForTheYearUntilYesAndListsFromTheComputersDate)
{
    // The answer must be queued before the screen is built, because the constructor itself asks
    // whether to create the year. It is used up by that one question; the second screen below gets
    // a yes.
    messages.answerNext(false);
    {
        FrmTalarTaqvim screen(session, FrmTalarTaqvim::Ordinary);
        EXPECT_EQ(messages.lastText(), texts::kAskCreateYear);
        EXPECT_EQ(screen.GridMaster->rowCount(), 0);
        EXPECT_EQ(daysOf(1403), 0);
        // The screen is not shown in these tests, so isVisible would be false for every child.
        // isVisibleTo tells whether the widget would appear once its screen does.
        EXPECT_FALSE(screen.cmdRozKari->isVisibleTo(&screen));
        EXPECT_TRUE(screen.optMarasem->isVisibleTo(&screen));
    }
    session.workingDate = QStringLiteral("1403/01/20"); // the list starts at the clock's date, not this
    clock.set(QDateTime(QDate(2024, 4, 1), QTime(9, 0))); // 1403/01/13
    FrmTalarTaqvim screen(session, FrmTalarTaqvim::WorkingDay);
    EXPECT_TRUE(messages.contains(texts::kYearCreated));
    EXPECT_EQ(daysOf(1403), 366);
    EXPECT_EQ(screen.GridMaster->item(0, 2)->text(), QStringLiteral("1403/01/13"));
    // The list leaves out the 12 days before 1403/01/13, so 354 of the 366 rows remain.
    EXPECT_EQ(screen.GridMaster->rowCount(), 366 - 12);
    EXPECT_TRUE(screen.cmdRozKari->isVisibleTo(&screen));
    EXPECT_FALSE(screen.optMarasem->isVisibleTo(&screen));
    EXPECT_FALSE(screen.cmdQarardad->isVisibleTo(&screen));
}

// A day of the year already stored without its year (kept from older data, or
// filed under another year number): opening the calendar makes the year with
// that day in it instead of failing on the day's second row.
TEST_F(CalendarTest, OpeningMakesTheYearAroundADayAlreadyStored)
{
    // The stored day has year 0 and is marked as working day, and both must change. Its
    // special-day flag and description must survive.
    mainDb().insert(QStringLiteral("Tal_Taqvim"), {{QStringLiteral("DateDay"), QStringLiteral("1403/01/05")},
                                                   {QStringLiteral("AyamKhas"), 1},
                                                   {QStringLiteral("DescAyam"), QStringLiteral("جشن")},
                                                   {QStringLiteral("SaleMali"), 0},
                                                   {QStringLiteral("chkRozColse"), 1}});
    clock.set(QDateTime(QDate(2024, 3, 20), QTime(9, 0))); // 1403/01/01
    FrmTalarTaqvim screen(session, FrmTalarTaqvim::Ordinary);
    EXPECT_EQ(messages.texts(), QStringList({texts::kAskCreateYear, texts::kYearCreated}));
    EXPECT_EQ(daysOf(1403), 366);
    // Together with the count by year above, this proves that the old row was taken into 1403: a
    // second row for 01/05 would give 367 here.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Tal_Taqvim")).toInt(), 366);
    const auto kept = mainDb().row(QStringLiteral("SELECT AyamKhas, DescAyam, chkRozColse, DayName FROM Tal_Taqvim WHERE DateDay = '1403/01/05'"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->value(0).toInt(), 1);
    EXPECT_EQ(kept->value(1).toString(), QStringLiteral("جشن"));
    EXPECT_EQ(kept->value(2).toInt(), 0); // a new year has no working day yet
    EXPECT_EQ(kept->value(3).toString(), QStringLiteral("يکشنبه"));
    EXPECT_EQ(screen.GridMaster->rowCount(), 366);
    // The list starts on 01/01, so the fifth day is at row 4, in its place by date although its
    // row was stored first.
    EXPECT_EQ(screen.GridMaster->item(4, 2)->text(), QStringLiteral("1403/01/05"));
}

TEST_F(CalendarTest, F3MarksTheWorkingDayInEitherViewAndF2EditsASpecialDay)
{
    WorkCalendar(session).createYear(1403);
    FrmTalarTaqvim screen(session, FrmTalarTaqvim::Ordinary);
    int row = rowOf(screen.GridMaster, QStringLiteral("1403/01/05"));
    ASSERT_GE(row, 0);
    // The keys act on the current row, so it has to be set before each key press.
    screen.GridMaster->setCurrentCell(row, 2);
    QTest::keyClick(screen.GridMaster, Qt::Key_F3);
    EXPECT_EQ(WorkCalendar(session).workingDay(1403), QStringLiteral("1403/01/05"));

    row = rowOf(screen.GridMaster, QStringLiteral("1403/01/10"));
    screen.GridMaster->setCurrentCell(row, 2);
    QTest::keyClick(screen.GridMaster, Qt::Key_F2);
    EXPECT_TRUE(screen.fraSave->isVisibleTo(&screen));
    EXPECT_EQ(screen.lblDate->text(), QStringLiteral("1403/01/10"));
    screen.AyamKhas->setChecked(true);
    // The quotes check that the text reaches the database and comes back to the grid unchanged,
    // without breaking the SQL statement.
    screen.DescAyam->setText(QStringLiteral("روز 'ويژه'"));
    screen.cmdSabt->click();
    EXPECT_FALSE(screen.fraSave->isVisibleTo(&screen));
    const auto stored = mainDb().row(QStringLiteral("SELECT AyamKhas, DescAyam FROM Tal_Taqvim WHERE DateDay = '1403/01/10'"));
    EXPECT_EQ(stored->value(0).toInt(), 1);
    EXPECT_EQ(stored->value(1).toString(), QStringLiteral("روز 'ويژه'"));
    EXPECT_EQ(screen.GridMaster->item(row, 4)->text(), QStringLiteral("روز 'ويژه'"));

    // Opened without the right, F3 is refused and marks nothing.
    session.access.setLevel(kWorkingDayFeature, 3);
    // The level drops while the screen is already open, so the refusal shows that the right is
    // looked up at the key press and not only when the screen is built.
    row = rowOf(screen.GridMaster, QStringLiteral("1403/01/08"));
    screen.GridMaster->setCurrentCell(row, 2);
    QTest::keyClick(screen.GridMaster, Qt::Key_F3);
    EXPECT_EQ(messages.lastText(), texts::kNoEditRight);
    EXPECT_EQ(WorkCalendar(session).workingDay(1403), QStringLiteral("1403/01/05"));
}

// The day, the date and the two tick columns are as wide as their heading
// and their widest value (a Wednesday, a full date), in either view.
TEST_F(CalendarTest, TheShortColumnsOfTheDayListShowTheirValuesWhole)
{
    WorkCalendar(session).createYear(1403);
    for (const auto view : {FrmTalarTaqvim::Ordinary, FrmTalarTaqvim::WorkingDay}) {
        SCOPED_TRACE(int(view));
        FrmTalarTaqvim screen(session, view);
        QTableWidget *grid = screen.GridMaster;
        // Guards the width checks: a short or empty list could lack the widest weekday and let a
        // column that is too narrow pass.
        ASSERT_GT(grid->rowCount(), 300); // from the first day of the year
        for (int column : {1, 2, 3, 6}) {
            if (grid->isColumnHidden(column))
                continue;
            SCOPED_TRACE(grid->horizontalHeaderItem(column)->text().toStdString());
            // The cast is needed to compile: QTableView redeclares sizeHintForColumn as protected,
            // while it is public in QAbstractItemView. The call is virtual, so the table's own
            // version still runs.
            const int needed = std::max(static_cast<QAbstractItemView *>(grid)->sizeHintForColumn(column),
                                        grid->horizontalHeader()->sectionSizeHint(column));
            EXPECT_GE(grid->columnWidth(column), needed);
        }
    }
}

// What the manager does in the calendar while the login's date form waits for it.
class CalendarAtLogin : public app::shell::RecordingPresenter {
public:
    std::function<void(QWidget *)> whileOpen;

protected:
    void present(QWidget *screen, const QString &form, const QVariantMap &mode, app::shell::Show show) override
    {
        // The base records the call first, then the callback runs before present returns. The
        // caller thus sees the calendar as already used and closed, as it would after a modal
        // screen.
        RecordingPresenter::present(screen, form, mode, show);
        if (whileOpen)
            whileOpen(screen);
    }
};

TEST_F(CalendarTest, TheManagersWorkingDayReachesTheLogin)
{
    hall::registerScreens();
    CalendarAtLogin presenter;
    // The setting is written before the date form is built, because the button's state is checked
    // straight after construction.
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblSetSoft"));
    mainDb().exec(QStringLiteral("INSERT INTO Res_tblSetSoft (chk25) VALUES (1)"));
    app::shell::FrmDateTime date(session);
    EXPECT_TRUE(date.cmdDateKari->isEnabled());
    EXPECT_EQ(date.lblDateKari->text(), app::shell::texts::kNotSet);

    QString shownView;
    presenter.whileOpen = [&](QWidget *screen) {
        auto *calendar = qobject_cast<FrmTalarTaqvim *>(screen);
        // A failed ASSERT leaves only this lambda, not the test. shownView then stays empty, and
        // the check after the click fails too.
        ASSERT_NE(calendar, nullptr);
        shownView = calendar->workingDayView() ? QStringLiteral("working") : QStringLiteral("ordinary");
        for (int row = 0; row < calendar->GridMaster->rowCount(); ++row)
            if (calendar->GridMaster->item(row, 2)->text() == QStringLiteral("1403/01/05"))
                calendar->GridMaster->setCurrentCell(row, 2);
        calendar->cmdRozKari->click();
        calendar->close();
    };
    // The click runs the whole callback above before it returns, so the results can be checked on
    // the next lines. Opening the calendar also creates the year, which no earlier step did.
    date.cmdDateKari->click();
    EXPECT_EQ(shownView, QStringLiteral("working"));
    EXPECT_EQ(daysOf(1403), 366);
    EXPECT_EQ(date.lblDateKari->text(), QStringLiteral("1403/01/05"));
    // The timer's handler is called by hand, so the test need not wait for a real tick before the
    // enter button appears.
    date.Timer1_Timer();
    ASSERT_TRUE(date.cmdInter->isVisibleTo(&date));
    messages.answerNext(true); // the computer's date differs from the working day
    date.cmdInter->click();
    EXPECT_EQ(session.workingDate, QStringLiteral("1403/01/05"));
}

} // namespace
