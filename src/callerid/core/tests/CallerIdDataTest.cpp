/*
 * Runs the stored side of caller identification against test databases: the settings row, the
 * search for a customer by number, the call log with its poller, and the viewer's day list. The
 * fixture opens a main and a console database, its helpers put customers, orders and calls in, and
 * the tests read them back through the production functions. What counts as today comes from the
 * fixture's clock, so a test reaches the next day by advancing it. Two tests at the end need no
 * database: they check a memory of reported failures and the choice made when a call is taken.
 */
#include "common/core/AppError.h"
#include "callerid/core/CallList.h"
#include "callerid/core/CallLog.h"
#include "callerid/core/CallerIdSettings.h"
#include "callerid/core/CallerLookup.h"
#include "common/calendar/Jalali.h"
#include "common/db/Schema.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"

using namespace tarvelo;
using namespace tarvelo::callerid;

namespace {

class CallerIdDataTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::CallerId}); }
    const db::Database &callerDb() const { return database(db::Role::CallerId); }

    // Stores tel and mobile exactly as given, without cleaning, which lets a test hold numbers
    // with spaces, dashes or a wildcard. The database is a parameter because both roles have a
    // table of this name.
    void customer(const db::Database &d, qint64 code, const char *name, const char *tel, const char *mobile = "")
    {
        d.insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), code}, {lit(u"LastName"), QString::fromUtf8(name)}, {lit(u"TelMahal"), QString::fromUtf8(tel)},
                                        {lit(u"Mobeil"), QString::fromUtf8(mobile)}, {lit(u"Address"), lit(u"addr ") + QString::fromUtf8(name)}});
    }
    // Gives no id, so the order of insertion decides which order is the last one; a test that
    // needs an earlier date on the newest order adds it last. The year is stored apart from the
    // date and need not agree with it.
    void order(qint64 code, int year, const char *date, const char *time, double total)
    {
        mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), code}, {lit(u"SaleMali"), year}, {lit(u"DateSefaresh"), QString::fromUtf8(date)},
                                               {lit(u"TimeSabtSefaresh"), QString::fromUtf8(time)}, {lit(u"CurTotal"), total}});
    }
    // Gives each call the same hour, so the order of such calls cannot be told from their time and
    // the poller tests rest on the order of logging.
    qint64 logged(const QString &date, const char *number, const char *line = "1")
    {
        LoggedCall c;
        c.date = date;
        c.hour = lit(u"10:00:00");
        c.line = QString::fromUtf8(line);
        c.number = QString::fromUtf8(number);
        return logCall(callerDb(), c);
    }
    // Worked out anew at each use, so it follows clock.advanceSeconds; a value kept from before
    // the advance would still name the old day.
    QString today() const { return calendar::dateToJalali(clock.today()); }
};

TEST_F(CallerIdDataTest, TablesAreKeyedByRoleAndName)
{
    auto &r = db::SchemaRegistry::instance();
    for (const char *name : {"Res_CallerID", "Res_CallerIDSave", "Res_tblMoshtari"}) {
        ASSERT_NE(r.table(db::Role::Main, QString::fromUtf8(name)), nullptr) << name;
        ASSERT_NE(r.table(db::Role::CallerId, QString::fromUtf8(name)), nullptr) << name;
        EXPECT_EQ(r.table(db::Role::CallerId, QString::fromUtf8(name))->role, db::Role::CallerId);
        EXPECT_TRUE(mainDb().tableExists(QString::fromUtf8(name)));
        EXPECT_TRUE(callerDb().tableExists(QString::fromUtf8(name)));
    }
    // The name alone does not find a table: under a role it was not registered for, the lookup
    // gives null.
    EXPECT_EQ(r.table(db::Role::Security, lit(u"Res_CallerID")), nullptr);
}

TEST_F(CallerIdDataTest, SettingsRowIsInsertedOnceAndUpdatedOnlyFromItsLoadedVersion)
{
    EXPECT_FALSE(CallerIdSettings::load(callerDb()));
    CallerIdSettings a;
    // Makers are told apart by exact text, so the kaf here must be the Arabic letter U+0643 for
    // box() to give Caspian below.
    a.maker = lit(u"شركت كاسپين");
    a.cityCode = lit(u"021");
    a.bps = 115200;
    a.twoDevices = true;
    a.save(callerDb());
    EXPECT_GT(a.id, 0);

    auto loaded = CallerIdSettings::load(callerDb());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->cityCode, lit(u"021")); // a leading zero survives
    EXPECT_EQ(loaded->maker, a.maker);
    EXPECT_EQ(loaded->bps, 115200);
    EXPECT_TRUE(loaded->twoDevices);
    EXPECT_EQ(loaded->box(), BoxKind::Caspian);

    // The loaded row saves, and saves again from the version it wrote; a
    // copy loaded before that save, or settings never loaded, at another
    // workstation are refused and leave the one row as saved.
    const db::Database other = openAnother(db::Role::CallerId);
    auto older = CallerIdSettings::load(other);
    loaded->port1 = 3;
    loaded->save(callerDb());
    loaded->port2 = 5;
    loaded->save(callerDb());
    older->port1 = 6;
    EXPECT_THROW(older->save(other), UserRefusal);
    // An object that was never loaded could save at the top of the test, when the table was empty;
    // now a row exists and the same step is refused.
    CallerIdSettings fresh;
    fresh.port1 = 4;
    EXPECT_THROW(fresh.save(other), UserRefusal);
    EXPECT_EQ(callerDb().scalar(lit(u"SELECT COUNT(*) FROM Res_CallerID")).toInt(), 1);
    EXPECT_EQ(CallerIdSettings::load(callerDb())->port1, 3);
    EXPECT_EQ(CallerIdSettings::load(callerDb())->port2, 5);
    EXPECT_EQ(CallerIdSettings::load(callerDb())->id, a.id);
}

TEST_F(CallerIdDataTest, CallerMatchesOnlyWhenTheCleanedNumbersAreEqual)
{
    const NumberRules rules;
    customer(mainDb(), 30, "contains", "0212345678999");
    customer(mainDb(), 20, "mobile", "", "+989121234567");
    customer(mainDb(), 12, "landline-b", "02112345678");
    customer(mainDb(), 11, "landline-a", "12345678");
    // Read as an SQL LIKE pattern this text would fit 12345678, so it would show up if stored
    // numbers were ever used as patterns.
    customer(mainDb(), 40, "pattern", "1_345678");

    const auto mobile = findCaller(mainDb(), lit(u"09121234567"), rules);
    ASSERT_TRUE(mobile);
    EXPECT_EQ(mobile->code, 20);
    EXPECT_EQ(mobile->lastName, lit(u"mobile"));

    // Two customers carry the number: the one stored as it came wins, else the lowest code.
    EXPECT_EQ(findCaller(mainDb(), lit(u"12345678"), rules)->code, 11);
    // Customers 11 and 12 both clean to 12345678. Customer 12 is stored with the very text
    // 02112345678 and wins here, while +982112345678 equals neither stored text and falls to the
    // lower code, 11.
    EXPECT_EQ(findCaller(mainDb(), lit(u"02112345678"), rules)->code, 12);
    EXPECT_EQ(findCaller(mainDb(), lit(u"+982112345678"), rules)->code, 11);

    // Never a part-of match; short or empty numbers match nobody; wildcards are letters.
    EXPECT_FALSE(findCaller(mainDb(), lit(u"345678"), rules));
    EXPECT_FALSE(findCaller(mainDb(), lit(u"2345678"), rules));
    EXPECT_FALSE(findCaller(mainDb(), QString(), rules));
    EXPECT_FALSE(findCaller(mainDb(), lit(u"12345"), rules));
    // Wildcards are not digits: such a text is no number, on either side.
    EXPECT_FALSE(findCaller(mainDb(), lit(u"1%345678"), rules));
    // Customer 40 is stored with exactly this text, yet a text that is no number is not matched
    // even to itself.
    EXPECT_FALSE(findCaller(mainDb(), lit(u"1_345678"), rules));

    // The console's own register is another table of the same name.
    customer(callerDb(), 5, "console", "87654321");
    EXPECT_EQ(findCaller(callerDb(), lit(u"87654321"), rules)->code, 5);
    EXPECT_FALSE(findCaller(mainDb(), lit(u"87654321"), rules));
}

// Phones as people write them are found by the number the box sends.
TEST_F(CallerIdDataTest, StoredAndCalledNumbersAreComparedAsDigits)
{
    const NumberRules rules; // 98, 21, 8 local digits
    const struct {
        const char *stored, *called;
        bool found;
    } cases[] = {
        {"021-66000025", "66000025", true},
        {"021-66000025", "02166000025", true},
        {"(021) 6600 0025", "+982166000025", true},
        {"66000025", "00982166000025", true},
        {"0912 123 4568", "09121234568", true},
        {"0912-123-4568", "+989121234568", true},
        {"+98 912 123 4568", "09121234568", true},
        {"0098 912 123 4568", "9121234568", true},
        {"۰۹۱۲۱۲۳۴۵۶۸", "09121234568", true},
        {"٠٢١٦٦٠٠٠٠٢٥", "66000025", true},
        {" 66000025 ", "66000025", true},
        {"031-32000025", "66000025", false},  // another city
        {"021-66000025", "6000025", false},   // a part of it
        {"0912 123 4568", "09121234567", false},
        {"66000025 داخلی 3", "66000025", false}, // not a number: never guessed at
    };
    qint64 code = 100;
    for (const auto &c : cases) {
        // Emptied before each insert, so a match can come only from the row under test and not
        // from an earlier case that cleans to the same number.
        mainDb().exec(lit(u"DELETE FROM Res_tblMoshtari"));
        // The stored text as an older register or another program left it.
        customer(mainDb(), ++code, "x", c.stored);
        const auto found = findCaller(mainDb(), QString::fromUtf8(c.called), rules);
        EXPECT_EQ(found.has_value(), c.found) << c.stored << " / " << c.called;
        // The same in the mobile column.
        mainDb().exec(lit(u"DELETE FROM Res_tblMoshtari"));
        customer(mainDb(), ++code, "x", "", c.stored);
        EXPECT_EQ(findCaller(mainDb(), QString::fromUtf8(c.called), rules).has_value(), c.found) << "mobile " << c.stored;
    }
}

TEST_F(CallerIdDataTest, RecognisedCallShowsLastOrderAndYearPurchases)
{
    customer(mainDb(), 7, "buyer", "12345678");
    customer(mainDb(), 8, "zero", "22345678");
    customer(mainDb(), 9, "none", "32345678");
    order(7, 1402, "1402/12/20", "20:00", 1000);
    order(7, 1403, "1403/01/01", "12:30", 1234567.6);
    order(7, 1403, "1402/12/29", "09:15", 500); // highest id, earlier date: still the last order
    order(8, 1403, "1403/01/01", "08:00", 0);

    CallIntake intake(mainDb(), NumberRules{}, 1403, lit(u"1402/12/29"));
    const ListedCall buyer = intake.recognise(lit(u"3"), lit(u"12345678"));
    EXPECT_EQ(buyer.lineWord, lit(u"سه"));
    EXPECT_EQ(buyer.code, lit(u"7"));
    EXPECT_EQ(buyer.name, lit(u"buyer"));
    EXPECT_EQ(buyer.lastPurchase, lit(u"1402/12/29"));
    EXPECT_EQ(buyer.lastTime, lit(u"09:15")); // the last order is of the screen's date
    // Orders with SaleMali 1403 are summed: 1234567.6 + 500 = 1235067.6, shown rounded as
    // 1,235,068. The 1000 of 1402 is left out, while the 500 counts although its date lies in
    // 1402.
    EXPECT_EQ(buyer.yearPurchases, lit(u"1,235,068"));

    intake.setScreenDate(lit(u"1403/01/02"));
    EXPECT_EQ(intake.recognise(lit(u"3"), lit(u"12345678")).lastTime, QString());
    EXPECT_EQ(intake.recognise(lit(u"1"), lit(u"22345678")).yearPurchases, QString()); // a zero sum shows nothing
    const ListedCall none = intake.recognise(lit(u"9"), lit(u"32345678"));
    EXPECT_EQ(none.lineWord, QString());
    EXPECT_EQ(none.lastPurchase, QString());
    // A customer without orders shows 0, unlike customer 8, whose one order of 0 gives an empty
    // text.
    EXPECT_EQ(none.yearPurchases, lit(u"0"));
    EXPECT_FALSE(intake.recognise(lit(u"1"), lit(u"99999999")).recognised());
}

// One poller lives through the whole test, because what it keeps between polls is the point: each
// poll must go on from where the last one ended, also across midnight.
TEST_F(CallerIdDataTest, PollerHandsOverEveryNewCallOnce)
{
    const QString yesterday = calendar::dateToJalali(clock.today().addDays(-1));
    logged(yesterday, "11111111");
    logged(today(), "22222222");
    logged(today(), "12345"); // too short to be a call
    logged(today(), "33333333");

    CallLogPoller poller(openAnother(db::Role::CallerId)); // another workstation's order screen
    QStringList shown;
    const auto show = [&](const LoggedCall &c) { shown << c.number; };
    EXPECT_EQ(poller.pollOnce(show), 2);
    EXPECT_EQ(shown, (QStringList{lit(u"22222222"), lit(u"33333333")})); // oldest first, today's only

    // Fifteen calls between two polls: all of them.
    shown.clear();
    for (int i = 0; i < 15; ++i)
        logged(today(), QByteArray::number(40000000 + i).constData());
    EXPECT_EQ(poller.pollOnce(show), 15);
    EXPECT_EQ(shown.first(), lit(u"40000000"));
    EXPECT_EQ(shown.last(), lit(u"40000014"));

    // Past midnight: the calls of the new day follow without a restart.
    clock.advanceSeconds(24 * 3600);
    shown.clear();
    logged(today(), "55555555");
    EXPECT_EQ(poller.pollOnce(show), 1);
    EXPECT_EQ(shown, QStringList{lit(u"55555555")});
    EXPECT_EQ(poller.pollOnce(show), 0);
}

// The calls are logged out of time order, so the expected list proves a sort by hour, with the
// later-logged call first where the hours are equal.
TEST_F(CallerIdDataTest, ViewerListIsTheDayNewestFirstFromTheChosenHour)
{
    const QString longName(45, QChar(u'ن'));
    struct Call {
        const char16_t *date, *hour, *number;
        QString name;
    };
    const Call calls[] = {
        {u"1403/05/01", u"09:59:59", u"999999999", lit(u"رضا تهراني")},
        {u"1403/05/01", u"14:30:00", u"22222222", longName},
        {u"1403/05/01", u"10:00:00", u"33333333", lit(u"مريم كاظمي")},
        {u"1403/05/01", u"14:30:00", u"44444444", QString()}, // the same second: the later call first
        {u"1403/05/02", u"11:00:00", u"55555555", lit(u"روز بعد")},
    };
    for (const Call &c : calls) {
        LoggedCall l;
        l.date = QString::fromUtf16(c.date);
        l.hour = QString::fromUtf16(c.hour);
        l.line = lit(u"2");
        l.number = QString::fromUtf16(c.number);
        l.name = c.name;
        logCall(callerDb(), l);
    }
    // Column 1 is the number. The checks below fix the others: 0 is the line, 2 the hour and 3 the
    // name.
    const auto numbers = [](const QVector<QSqlRecord> &rows) {
        QStringList out;
        for (const QSqlRecord &r : rows)
            out << r.value(1).toString();
        return out;
    };
    const auto day = callListOfDay(callerDb(), lit(u"1403/05/01"));
    EXPECT_EQ(numbers(day), (QStringList{lit(u"44444444"), lit(u"22222222"), lit(u"33333333"), lit(u"999999999")}));
    ASSERT_EQ(day[1].count(), 4);
    EXPECT_EQ(day[1].value(0).toString(), lit(u"2"));
    EXPECT_EQ(day[1].value(2).toString(), lit(u"14:30:00"));
    EXPECT_EQ(day[1].value(3).toString(), longName);
    // From ten o'clock: the call a second before it is left out.
    EXPECT_EQ(numbers(callListOfDay(callerDb(), lit(u"1403/05/01"), lit(u"10:00:00"))),
              (QStringList{lit(u"44444444"), lit(u"22222222"), lit(u"33333333")}));
    EXPECT_TRUE(callListOfDay(callerDb(), lit(u"1403/05/03")).isEmpty());
}

// A page caps one poll, never the calls: the rest come with the next.
TEST_F(CallerIdDataTest, PagedPollerHandsOverTheRestNextTime)
{
    CallLogPoller poller(callerDb());
    for (const char *n : {"11111111", "22222222", "123", "33333333", "44444444", "55555555"})
        logged(today(), n);
    QStringList shown;
    const auto show = [&](const LoggedCall &c) { shown << c.number; };
    // With a page of 2, the five numbers long enough to be calls come as 2, 2 and 1.
    EXPECT_EQ(poller.pollOnce(show, 2), 2);
    EXPECT_EQ(poller.pollOnce(show, 2), 2); // the short number is passed over, not counted
    EXPECT_EQ(poller.pollOnce(show, 2), 1);
    EXPECT_EQ(poller.pollOnce(show, 2), 0);
    EXPECT_EQ(shown, (QStringList{lit(u"11111111"), lit(u"22222222"), lit(u"33333333"), lit(u"44444444"), lit(u"55555555")}));
}

TEST_F(CallerIdDataTest, PollerLosesNothingWhenAPollFailsMidBatch)
{
    CallLogPoller poller(callerDb());
    EXPECT_EQ(poller.pollOnce([](const LoggedCall &) {}), 0); // empty log: starts at its end
    logged(today(), "11111111");
    logged(today(), "22222222");
    logged(today(), "33333333");
    QStringList shown;
    // The poller's position may pass a call only once its handler has returned: the failure on
    // 22222222 must leave 11111111 done and 22222222 still to come.
    EXPECT_THROW(poller.pollOnce([&](const LoggedCall &c) {
        if (c.number == lit(u"22222222"))
            throw std::runtime_error("lookup failed");
        shown << c.number;
    }),
                 std::runtime_error);
    // Two, not three: the poll resumes at the call that failed, so 11111111 stands in the list
    // once.
    EXPECT_EQ(poller.pollOnce([&](const LoggedCall &c) { shown << c.number; }), 2);
    EXPECT_EQ(shown, (QStringList{lit(u"11111111"), lit(u"22222222"), lit(u"33333333")}));

    // An older call log: a screen opened today does not list earlier days.
    CallLogPoller late(callerDb());
    clock.advanceSeconds(24 * 3600);
    EXPECT_EQ(late.pollOnce([](const LoggedCall &) {}), 0);
    EXPECT_EQ(late.pollOnce([](const LoggedCall &) {}), 0);
}

TEST(FailureOnce, ReportsARepeatedFailureOnce)
{
    FailureOnce f;
    EXPECT_TRUE(f.shouldReport(QStringLiteral("a")));
    EXPECT_FALSE(f.shouldReport(QStringLiteral("a")));
    // A new text is reported at once. succeeded() clears the memory, so "b" is then reported a
    // second time.
    EXPECT_TRUE(f.shouldReport(QStringLiteral("b")));
    f.succeeded();
    EXPECT_TRUE(f.shouldReport(QStringLiteral("b")));
}

TEST(TakeCall, WhatTheOrderFormDoes)
{
    // With the first argument true, 5 opens another form, 1 and 0 are taken here, and 1 with the
    // third argument true is ignored. With it false, a new one is started although 5 and true are
    // passed.
    EXPECT_EQ(takeCallAction(true, 5, false), TakeCallAction::OpenAnotherForm);
    EXPECT_EQ(takeCallAction(true, 1, true), TakeCallAction::Ignore);
    EXPECT_EQ(takeCallAction(true, 1, false), TakeCallAction::TakeHere);
    EXPECT_EQ(takeCallAction(true, 0, false), TakeCallAction::TakeHere);
    EXPECT_EQ(takeCallAction(false, 5, true), TakeCallAction::StartNewAndTake);
    EXPECT_EQ(addressWithCaller(QString(), lit(u"0912")), lit(u"تلفن تماس گيرنده: 0912"));
    EXPECT_EQ(addressWithCaller(lit(u"x"), lit(u"0912")), lit(u"xتلفن تماس گيرنده: 0912"));
}

} // namespace
