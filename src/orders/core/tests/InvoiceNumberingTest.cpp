/*
 * Pins down the number a user's next order gets: one more than the highest number stored in the
 * same period, or the user's start number when that period holds no order. The tests put settings
 * and orders in place, then ask for a number for user 7. The period comes from that user's
 * settings unless the caller passes one. The final test compares two Jalali calendars, because the
 * week bounds depend on their agreement.
 */
#include "common/testing/TestGrant.h"
#include "OrderFixture.h"

#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/text/Literal.h"
#include "orders/core/InvoiceNumbering.h"

#include <QCalendar>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::testing;

namespace {

class InvoiceNumberingTest : public OrderStoreFixture {
protected:
    // Wraps the call in a transaction because InvoiceNumbering::next throws without one. No period
    // is passed, so the one in user 7's settings applies.
    qint64 next(const QString &date)
    {
        return db::inTransaction(mainDb(), fixture::testGrant(), [&] { return InvoiceNumbering::next(mainDb(), 7, date); });
    }
};

TEST_F(InvoiceNumberingTest, PeriodsCountTheirOwnOrders)
{
    struct Case {
        const char *name;
        QString period;
        QVector<QPair<qint64, QString>> stored;
        QString date;
        qint64 expected;
    };
    const QString daily = texts::kPeriodDaily, weekly = texts::kPeriodWeekly, monthly = texts::kPeriodMonthly,
                  yearly = texts::kPeriodYearly;
    // 1403/01/04 is a Saturday, 1403/01/10 a Friday.
    const QVector<Case> cases = {
        {"daily, empty day takes the start", daily, {{40, lit(u"1402/12/29")}}, lit(u"1403/01/01"), 100},
        {"daily, 1..7 today and 40 yesterday", daily, {{7, lit(u"1403/01/01")}, {3, lit(u"1403/01/01")}, {40, lit(u"1402/12/29")}}, lit(u"1403/01/01"), 8},
        {"monthly uses the order's month", monthly, {{5, lit(u"1403/02/31")}, {9, lit(u"1403/03/01")}}, lit(u"1403/02/10"), 6},
        {"monthly, new month restarts", monthly, {{5, lit(u"1403/02/31")}}, lit(u"1403/03/01"), 100},
        {"yearly counts the whole year", yearly, {{12, lit(u"1403/01/05")}, {30, lit(u"1403/12/30")}, {99, lit(u"1402/06/01")}}, lit(u"1403/07/01"), 31},
        {"yearly, next fiscal year restarts", yearly, {{30, lit(u"1403/12/30")}}, lit(u"1404/01/01"), 100},
        {"weekly, same Jalali week", weekly, {{4, lit(u"1403/01/04")}}, lit(u"1403/01/10"), 5},
        {"weekly restarts on Saturday", weekly, {{4, lit(u"1403/01/10")}}, lit(u"1403/01/11"), 100},
        {"weekly, week across the new year", weekly, {{6, lit(u"1402/12/26")}}, lit(u"1403/01/01"), 7},
        {"no period counts every order", lit(u"???"), {{70, lit(u"1390/01/01")}}, lit(u"1403/01/01"), 71},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Orders left from an earlier case would be counted too: the last case would find the 99
        // of a yearly case and give 100 instead of 71.
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        // A start of 100 tells a restart from a continuation: where 100 is expected, carrying on
        // from the stored orders would give 41, 6, 31 or 5.
        numbering(7, c.period, 100);
        for (const auto &[number, date] : c.stored)
            storedOrder(number, date);
        EXPECT_EQ(next(c.date), c.expected);
    }
}

// A settings row saved without a start number begins the period at 1, never 0.
TEST_F(InvoiceNumberingTest, UnsetStartNumberBeginsAtOne)
{
    mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSet"));
    mainDb().insert(lit(u"Res_tblSefareshSet"), {{lit(u"R_Code"), 7}, {lit(u"SetDorehNum"), texts::kPeriodDaily}});
    EXPECT_EQ(next(lit(u"1403/01/01")), 1);
    // A start number written as 0 must act like one left out. The call above stored no order, so
    // the period is still empty.
    numbering(7, texts::kPeriodDaily, 0);
    EXPECT_EQ(next(lit(u"1403/01/01")), 1);
}

TEST_F(InvoiceNumberingTest, UserWithoutSettingsIsRefusedOnlyWhenThePeriodIsEmpty)
{
    mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSet"));
    try {
        next(lit(u"1403/01/01"));
        FAIL() << "no settings row";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::kNoOrderSettings1 + QChar(13) + texts::kNoOrderSettings2);
    }
    // The same rule for screens that give their own period.
    storedOrder(4, lit(u"1403/01/01"));
    // Order 4 gives 5 although user 7 has no settings row: the period is passed in, and a start
    // number is needed only for an empty period.
    EXPECT_EQ(db::inTransaction(mainDb(), fixture::testGrant(), [&] { return InvoiceNumbering::next(mainDb(), 7, lit(u"1403/01/01"), NumberPeriod::Daily); }), 5);
}

TEST_F(InvoiceNumberingTest, NumbersOnlyInsideAWriteTransaction)
{
    // Called directly, because the fixture's next() would open the transaction whose absence is
    // tested.
    EXPECT_ANY_THROW(InvoiceNumbering::next(mainDb(), 7, lit(u"1403/01/01")));
}

// The week bounds use Qt's Jalali calendar; it must agree with the project's
// calendar on every day of the years orders are taken in.
TEST(InvoiceNumberingCalendar, QtJalaliAgreesWithTheProjectCalendar)
{
    const QCalendar qt(QCalendar::System::Jalali);
    // Day 29 of month 12 exists in leap and common years alike, so the end date is valid whatever
    // kind of year 1430 is.
    for (QDate d = calendar::jalaliToDate(1380, 1, 1); d <= calendar::jalaliToDate(1430, 12, 29); d = d.addDays(1)) {
        const auto p = qt.partsFromDate(d);
        int y = 0, m = 0, day = 0;
        calendar::dateToJalali(d, &y, &m, &day);
        ASSERT_EQ(QVector<int>({p.year, p.month, p.day}), QVector<int>({y, m, day})) << d.toString(Qt::ISODate).toStdString();
    }
}

} // namespace
