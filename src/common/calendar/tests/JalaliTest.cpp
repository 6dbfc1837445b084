/*
 * Tests the Jalali conversions, weekday names, stepping and today's date. A sweep over two
 * centuries compares both conversions with ICU day by day, with Julian day numbers as the common
 * ground, and tables of written-out dates cover the edges without ICU. ScriptedMessages catches
 * the message boxes, so each test can also prove that a routine stayed silent or spoke exactly
 * once. The clock test replaces the program clock and must put it back at its end.
 */
#include "common/calendar/CalendarTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/calendar/Jalali.h"
#include "common/core/Clock.h"
#include "common/ui/Messages.h"

#include <gtest/gtest.h>
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cmath>
#include <memory>

using namespace tarvelo;
using namespace tarvelo::calendar;

namespace {

// ICU's Persian calendar is the independent reference for every day.
class IcuPersian {
public:
    IcuPersian()
    {
        UErrorCode status = U_ZERO_ERROR;
        // createInstance takes ownership of the zone it is given, so it gets a clone and not ICU's
        // own GMT object.
        m_cal.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(),
                                                  icu::Locale("fa_IR@calendar=persian"), status));
        EXPECT_TRUE(U_SUCCESS(status));
    }
    // Julian day number of a Persian date (month 1..12).
    qint64 jdnOf(int y, int m, int d)
    {
        UErrorCode status = U_ZERO_ERROR;
        // Clears the fields left by the previous call, which would otherwise mix with the ones set
        // next.
        m_cal->clear();
        // ICU counts months from 0. Noon keeps the moment well away from both day boundaries.
        m_cal->set(y, m - 1, d, 12, 0, 0);
        const UDate ms = m_cal->getTime(status);
        EXPECT_TRUE(U_SUCCESS(status));
        // 2440588 is the Julian day number of 1970-01-01. Dates before 1970 give negative
        // milliseconds, so floor is needed: noon on 1969-12-31 is -0.5 days, which must become -1
        // and not 0.
        return qint64(std::floor(ms / 86400000.0)) + 2440588;
    }
    void fromJdn(qint64 jdn, int *y, int *m, int *d)
    {
        UErrorCode status = U_ZERO_ERROR;
        m_cal->clear();
        // The reverse of jdnOf; the added 43200000 ms are twelve hours, so the moment is again
        // noon of that day.
        m_cal->setTime(UDate(double(jdn - 2440588) * 86400000.0 + 43200000.0), status);
        *y = m_cal->get(UCAL_YEAR, status);
        *m = m_cal->get(UCAL_MONTH, status) + 1;
        *d = m_cal->get(UCAL_DATE, status);
        EXPECT_TRUE(U_SUCCESS(status));
    }

private:
    std::unique_ptr<icu::Calendar> m_cal;
};

QString jalaliText(int y, int m, int d)
{
    return QStringLiteral("%1/%2/%3").arg(y).arg(m, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
}

} // namespace

// Besides the conversions, the last days of each year check that isJalaliLeapYear and
// CheckJalaliDate agree with ICU about day 30 of month 12.
TEST(Jalali, EveryDayFrom1300To1500AgreesWithIcuBothWays)
{
    IcuPersian icu;
    const qint64 first = icu.jdnOf(1300, 1, 1);
    const qint64 last = icu.jdnOf(1500, 12, 29);
    ui::ScriptedMessages messages;
    int failures = 0;
    int leapYears = 0;
    int commonYears = 0;
    // Ten failures end the sweep, so a broken rule does not print tens of thousands of lines.
    for (qint64 jdn = first; jdn <= last && failures < 10; ++jdn) {
        int y, m, d;
        icu.fromJdn(jdn, &y, &m, &d);
        // The Gregorian side comes from Qt and the Jalali side from ICU, so neither expected text
        // depends on the code under test.
        const QDate g = QDate::fromJulianDay(jdn);
        const QString greg = g.toString(QStringLiteral("yyyy/MM/dd"));
        const QString jal = jalaliText(y, m, d);
        const QString toJalali = GregorianToJalali(greg);
        const QString toGreg = JalaliToGregorian(jal);
        if (toJalali != jal || toGreg != greg) {
            ++failures;
            ADD_FAILURE() << greg.toStdString() << " ICU " << jal.toStdString() << " ours "
                          << toJalali.toStdString() << " / " << toGreg.toStdString();
        }
        if (m == 12 && d == 30) {
            ++leapYears;
            EXPECT_TRUE(isJalaliLeapYear(y)) << y;
            EXPECT_EQ(CheckJalaliDate(jal), jal);
        }
        // Day 29 is the last day of a common year, so ICU must place the next new year one day
        // later.
        if (m == 12 && d == 29 && !isJalaliLeapYear(y)) {
            ++commonYears;
            EXPECT_EQ(icu.jdnOf(y + 1, 1, 1), jdn + 1) << y;
            // The typed-date check knows the same leap years.
            EXPECT_EQ(CheckJalaliDate(jalaliText(y, 12, 30)), QString()) << y;
        }
    }
    // Each common year adds one message, from its refused 12/30. A larger count would mean that a
    // conversion or an accepted leap day had shown something.
    EXPECT_EQ(messages.count(), commonYears);
    // The 201 years hold about 201 * 8 / 33 = 48 leap years; the bound proves that the leap-day
    // checks above really ran.
    EXPECT_GT(leapYears, 45); // about 8 in 33 years
}

// Several rows sit on both sides of a new year, after a common year (1402/12/29, 1403/01/01) and
// after a leap year (1403/12/30, 1404/01/01), where an error of one day would show.
TEST(Jalali, KnownDatesConvertBothWays)
{
    struct Case {
        const char *gregorian;
        const char *jalali;
    };
    const Case cases[] = {
        {"2024/03/19", "1402/12/29"}, {"2024/03/20", "1403/01/01"}, {"2025/03/20", "1403/12/30"},
        {"2025/03/21", "1404/01/01"}, {"2024/02/29", "1402/12/10"}, {"2024/03/01", "1402/12/11"},
        {"2024/12/31", "1403/10/11"}, {"2025/01/01", "1403/10/12"}, {"2023/12/31", "1402/10/10"},
        {"2024/01/01", "1402/10/11"}, {"2020/03/20", "1399/01/01"}, {"2021/03/20", "1399/12/30"},
        {"2021/07/05", "1400/04/14"},
        // Beyond the old 4-year tables: 1408 begins on 2029-03-20.
        {"2029/03/20", "1408/01/01"}, {"2029/03/19", "1407/12/29"}, {"1923/03/26", "1302/01/05"},
    };
    ui::ScriptedMessages messages;
    for (const Case &c : cases) {
        EXPECT_EQ(GregorianToJalali(QString::fromLatin1(c.gregorian)), QString::fromLatin1(c.jalali)) << c.gregorian;
        EXPECT_EQ(JalaliToGregorian(QString::fromLatin1(c.jalali)), QString::fromLatin1(c.gregorian)) << c.jalali;
    }
    EXPECT_EQ(messages.count(), 0);
}

// The failing rows cover the three error numbers: a missing "/" or a month 13 gives 5, letters or
// an empty part 13, and a year beyond 16 bits 6.
TEST(Jalali, JalaliToGregorianReadsShortPartsAndReportsUnreadableTexts)
{
    struct Case {
        QString jalali;
        QString gregorian; // empty: a failure message is shown
        QString message;
    };
    const Case cases[] = {
        {"1402/1/5", "2023/03/25", {}},
        {"02/1/5", "1923/03/26", {}}, // year 1302; the real calendar, not the old tables' 03/25
        {"1402/07/31", "2023/10/23", {}}, // a day past the month runs on, like 1402/08/01
        {"1402/12/30", "2024/03/20", {}}, // Esfand 30 of a common year is the next new year's day
        {"14020105", {}, QString::fromUtf8("تاريخ وارد شده صحيح نمي باشد")},
        {"1402/0105", {}, QString::fromUtf8("تاريخ وارد شده صحيح نمي باشد")},
        {"1402/ab/05", {}, QString::fromUtf8("بخشي از تاريخ وارد شده عدد نمي باشد")},
        {"1402//05", {}, QString::fromUtf8("بخشي از تاريخ وارد شده عدد نمي باشد")},
        {"99999/01/05", {}, QString::fromUtf8("عدد وارد شده در تاريخ بيش از حد مجاز مي باشد")},
        {"1402/13/05", {}, QString::fromUtf8("تاريخ وارد شده صحيح نمي باشد")},
    };
    for (const Case &c : cases) {
        ui::ScriptedMessages messages;
        EXPECT_EQ(JalaliToGregorian(c.jalali), c.gregorian) << c.jalali.toStdString();
        // An empty expected message means that the text converts and nothing may be shown.
        if (c.message.isEmpty()) {
            EXPECT_EQ(messages.count(), 0) << c.jalali.toStdString();
        } else {
            ASSERT_EQ(messages.count(), 1) << c.jalali.toStdString();
            EXPECT_EQ(messages.lastText(), c.message);
            EXPECT_EQ(messages.shown().last().title, ui::Messages::title());
        }
    }
}

TEST(Jalali, GregorianToJalaliGivesPartsAndIgnoresTextsThatAreNoDate)
{
    ui::ScriptedMessages messages;
    JalaliParts parts;
    EXPECT_EQ(GregorianToJalali(QStringLiteral("2021/07/05"), &parts), QStringLiteral("1400/04/14"));
    EXPECT_EQ(parts.year, QStringLiteral("1400"));
    EXPECT_EQ(parts.month, QStringLiteral("04"));
    EXPECT_EQ(parts.day, QStringLiteral("14"));
    // Short parts work because the text is split at "/". Read by position, the last two characters
    // would be "/5", which counts as 0 and makes no date.
    EXPECT_EQ(GregorianToJalali(QStringLiteral("2024/3/5")), QStringLiteral("1402/12/15"));
    // Parts without digits read as 0, and the others are numbers that form no Gregorian date; both
    // ways end in an empty text without a message.
    for (const char *bad : {"", "abcd/ef/gh", "2023/02/30", "2023/13/01", "2023/00/10"})
        EXPECT_EQ(GregorianToJalali(QString::fromLatin1(bad)), QString()) << bad;
    EXPECT_EQ(messages.count(), 0);
}

TEST(Jalali, WeekdayNames)
{
    ui::ScriptedMessages messages;
    // 1403/01/01 was a Wednesday; the week runs on from there.
    const QString week[] = {texts::kWednesday, texts::kThursday, texts::kFriday, texts::kSaturday,
                            texts::kSunday,    texts::kMonday,   texts::kTuesday};
    // Seven days in a row reach each weekday case once.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(JalaliWeekdayName(jalaliText(1403, 1, 1 + i)), week[i]) << i;
    EXPECT_EQ(JalaliWeekdayName(QStringLiteral("1403/1/1")), texts::kWednesday);
    // Spelled out in bytes, because the comparisons above use the same constant on both sides and
    // would not notice a change in its text.
    EXPECT_EQ(texts::kWednesday, QString::fromUtf8("\xda\x86\xd9\x87\xd8\xa7\xd8\xb1\xd8\xb4\xd9\x86\xd8\xa8\xd9\x87"));
    // Sunday's name mixes Arabic yeh and Persian keheh, as the program has always shown it.
    EXPECT_EQ(texts::kSunday, QString(QChar(0x064A)) + QChar(0x06A9) + QString::fromUtf8("\xd8\xb4\xd9\x86\xd8\xa8\xd9\x87"));
    EXPECT_EQ(messages.count(), 0);

    // An empty text returns before any conversion, so the count stays 0; "nothing" has no "/" and
    // brings up one message from JalaliToGregorian.
    EXPECT_EQ(JalaliWeekdayName(QString()), QString());
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(JalaliWeekdayName(QStringLiteral("nothing")), QString());
    EXPECT_EQ(messages.count(), 1);
}

// One table drives the four stepping routines through a function pointer. Rows whose result equals
// their input are the edges of the year, where a step must not leave it.
TEST(Jalali, SteppingByDayAndMonth)
{
    using Step = StepParts (*)(const QString &);
    // The expected month comes before the day here, the other way round from StepParts.
    struct Case {
        Step step;
        const char *name;
        const char *date;
        const char *month;
        const char *day;
    };
    const Case cases[] = {
        {PreviousJalaliDay, "prev day", "1402/07/01", "06", "31"},
        {PreviousJalaliDay, "prev day", "1402/08/01", "07", "30"},
        {PreviousJalaliDay, "prev day", "1402/01/01", "01", "01"},
        {PreviousJalaliDay, "prev day", "1402/05/10", "05", "09"},
        {PreviousJalaliDay, "prev day", "1403/01/01", "01", "01"},
        {NextJalaliDay, "next day", "1402/06/31", "07", "01"},
        {NextJalaliDay, "next day", "1402/11/30", "12", "01"},
        {NextJalaliDay, "next day", "1402/03/09", "03", "10"},
        {NextJalaliDay, "next day", "1403/12/29", "12", "30"}, // 1403 is a leap year
        {NextJalaliDay, "next day", "1402/12/29", "12", "29"}, // 1402 is not: no Esfand 30
        {NextJalaliDay, "next day", "1402/12/30", "12", "30"},
        {NextJalaliDay, "next day", "1403/12/30", "12", "30"},
        {NextJalaliMonth, "next month", "1402/06/31", "07", "30"},
        {NextJalaliMonth, "next month", "1402/12/15", "12", "15"},
        {NextJalaliMonth, "next month", "1402/01/31", "02", "31"},
        {NextJalaliMonth, "next month", "1402/11/30", "12", "29"},
        {NextJalaliMonth, "next month", "1403/11/30", "12", "30"},
        {PreviousJalaliMonth, "prev month", "1402/08/31", "07", "30"},
        {PreviousJalaliMonth, "prev month", "1402/07/31", "06", "31"},
        {PreviousJalaliMonth, "prev month", "1402/01/15", "01", "15"},
        {PreviousJalaliMonth, "prev month", "1402/10/05", "09", "05"},
        // Unreadable parts stay as read.
        {NextJalaliDay, "next day", "1402/xx/05", "xx", "05"},
    };
    for (const Case &c : cases) {
        const StepParts p = c.step(QString::fromLatin1(c.date));
        EXPECT_EQ(p.month, QString::fromLatin1(c.month)) << c.name << " " << c.date;
        EXPECT_EQ(p.day, QString::fromLatin1(c.day)) << c.name << " " << c.date;
    }
}

TEST(Jalali, TodayComesFromTheProgramClock)
{
    // The first day of 1408, so a wrong leap count before it would change the year, the month and
    // the day together.
    FixedClock clock(QDateTime(QDate(2029, 3, 20), QTime(8, 0)));
    Clock::setCurrent(&clock);
    EXPECT_EQ(todayJalali(), QStringLiteral("1408/01/01"));
    // A conversion of another date in between changes nothing about today.
    GregorianToJalali(QStringLiteral("2021/07/05"));
    const JalaliParts today = todayJalaliParts();
    EXPECT_EQ(today.year, QStringLiteral("1408"));
    EXPECT_EQ(today.month, QStringLiteral("01"));
    EXPECT_EQ(today.day, QStringLiteral("01"));
    // Changing the installed clock must show in the next call, which proves that today's date is
    // not cached.
    clock.set(QDateTime(QDate(2024, 12, 31), QTime(23, 59)));
    EXPECT_EQ(todayJalali(), QStringLiteral("1403/10/11"));
    // The clock is a local object, so it is taken out before it goes away. The checks above are
    // EXPECTs, which do not leave the test on failure, so this line is still reached.
    Clock::setCurrent(nullptr);
}
