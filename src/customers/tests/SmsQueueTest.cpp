/*
 * Follows text messages from the places that create them, through the queue table, to the viewer
 * that lists and deletes them. Customers and orders live in the main database and the queue in its
 * own, so the fixture opens both. Group texts are collected from the first and written to the
 * second, with numbers checked and brought to one form on the way. The tests append through
 * SmsQueue and set the sent flag by plain SQL, since no sender runs here.
 */
#include "common/core/AppError.h"
#include "common/core/Clock.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "customers/sms/SmsQueue.h"

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

class SmsQueueTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::Sms}); }
    const db::Database &sms() const { return database(db::Role::Sms); }
};

TEST_F(SmsQueueTest, ABatchIsQueuedWholeAndStoredAsTyped)
{
    // 300 letters plus a carriage return, both kinds of quote and a word make 307 characters, so
    // cutting, trimming or faulty quoting would show in the comparison below.
    const QString longText = QString(300, QChar(u'س')) + QStringLiteral("\r'\"line");
    SmsQueue(sms()).append({{lit(u"09121111111"), longText}, {lit(u"09121111111"), lit(u"دوم")}}, SmsQueue::kGroupSms, lit(u"admin"),
                           lit(u"1403/02/02"));
    const auto rows = SmsQueue(sms()).list(SmsQueue::Filter::All);
    ASSERT_EQ(rows.size(), 2); // a number listed twice gives two rows
    const auto first = rows[1]; // same second: newest identity first
    EXPECT_EQ(first.value(lit(u"DescSMS")).toString(), longText);
    EXPECT_EQ(first.value(lit(u"DateSend")).toString(), lit(u"1403/02/02"));
    EXPECT_EQ(first.value(lit(u"TimeSend")).toString(), lit(u"10:30:00"));
    EXPECT_EQ(first.value(lit(u"SoftWareName")).toString(), lit(u"خشکشويي"));
    EXPECT_EQ(first.value(lit(u"UserForSMS")).toString(), lit(u"admin"));
    EXPECT_FALSE(first.value(lit(u"FlagSend")).toBool());

    // A failure inside the batch queues nothing of it: here its second row breaks an index.
    sms().exec(lit(u"CREATE UNIQUE INDEX sms_test_once ON tbl_SMS_One (NumberSMS, DescSMS)"));
    // The index allows the two rows stored above, as their texts differ. In this batch the first
    // row fits and the second repeats it, so a count of 0 afterwards shows that the first was
    // rolled back as well.
    EXPECT_ANY_THROW(SmsQueue(sms()).append({{lit(u"7"), lit(u"a")}, {lit(u"7"), lit(u"a")}}, SmsQueue::kOrder, lit(u"u"), lit(u"1403/02/02")));
    EXPECT_EQ(sms().scalar(lit(u"SELECT COUNT(*) FROM tbl_SMS_One WHERE NumberSMS = '7'")).toInt(), 0);
}

TEST_F(SmsQueueTest, TheViewerFiltersWhatTheSenderMarked)
{
    SmsQueue q(sms());
    q.append({{lit(u"1"), lit(u"a")}}, SmsQueue::kOrder, lit(u"u"), lit(u"1403/02/01"));
    q.append({{lit(u"2"), lit(u"b")}, {lit(u"3"), lit(u"c")}}, SmsQueue::kCourier, lit(u"u"), lit(u"1403/02/02"));
    // A stand-in for the sender marks one row.
    sms().exec(lit(u"UPDATE tbl_SMS_One SET FlagSend = ?, SendTime = '10:31:00' WHERE NumberSMS = '2'"), {true});
    // Keeps the order of the rows, so the comparisons below check the sorting as well as the
    // filter.
    const auto numbers = [](const QVector<QSqlRecord> &rows) {
        QStringList out;
        for (const auto &r : rows)
            out << r.value(lit(u"NumberSMS")).toString();
        return out;
    };
    EXPECT_EQ(numbers(q.list(SmsQueue::Filter::Sent)), QStringList{lit(u"2")});
    // Newest first: 3 was queued after 1, and 2 is left out because it is marked as sent.
    EXPECT_EQ(numbers(q.list(SmsQueue::Filter::NotSent)), (QStringList{lit(u"3"), lit(u"1")}));
    EXPECT_EQ(numbers(q.list(SmsQueue::Filter::All, lit(u"1403/02/01"))), QStringList{lit(u"1")});
    // The row is listed again after the mark, because remove() takes the identity together with
    // the version of the row as it was listed.
    const QSqlRecord sent = q.list(SmsQueue::Filter::Sent).first();
    q.remove(sent.value(lit(u"IdSmsSend")).toLongLong(), SmsQueue::listedVersion(sent));
    EXPECT_EQ(q.list(SmsQueue::Filter::All).size(), 2);
}

} // namespace

#include "common/ui/Grid.h"
#include "customers/sms/FrmSmsView.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Reads the numbers from top to bottom by column name, so moving a column in the grid does not
// break the tests.
QStringList numbersShown(const QTableWidget *grid)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        out << ui::gridValue(grid, r, QStringLiteral("NumberSMS")).toString();
    return out;
}

TEST_F(SmsQueueTest, ViewerListsUnsentFirstAndDeletesWithoutAQuestion)
{
    SmsQueue q(sms());
    q.append({{lit(u"1"), lit(u"a")}}, SmsQueue::kOrder, lit(u"u"), lit(u"1403/02/01"));
    // Half an hour after the 10:30:00 at which the fixture's clock starts, so 2 is newer than 1 by
    // its time and not only by its identity.
    clock.set(QDateTime(QDate(2024, 3, 20), QTime(11, 0, 0)));
    q.append({{lit(u"2"), lit(u"b")}}, SmsQueue::kOrder, lit(u"u"), lit(u"1403/02/01"));
    q.append({{lit(u"3"), lit(u"c")}}, SmsQueue::kOrder, lit(u"u"), lit(u"1403/02/02"));
    sms().exec(lit(u"UPDATE tbl_SMS_One SET FlagSend = ? WHERE NumberSMS = '3'"), {true});

    // The form fills its grid on opening and starts with the unsent texts, so 3, marked just
    // above, is not shown.
    FrmSmsView f(session);
    EXPECT_EQ(numbersShown(f.GridSms), (QStringList{lit(u"2"), lit(u"1")}));
    // The date is compared as text: 1403/2/1 does not match the stored 1403/02/01, though both
    // mean the same day.
    f.txtDate->setText(lit(u"1403/2/1")); // another form than stored: no row
    f.fillSmsGrid();
    EXPECT_EQ(f.GridSms->rowCount(), 0);
    f.removeCurrent(); // nothing listed: nothing deleted
    f.txtDate->clear();
    f.optSmsAll->setChecked(true);
    f.fillSmsGrid();
    EXPECT_EQ(numbersShown(f.GridSms), (QStringList{lit(u"3"), lit(u"2"), lit(u"1")}));
    // Row 1 of the list 3, 2, 1 is the text to number 2.
    f.GridSms->setCurrentCell(1, 1);
    f.removeCurrent();
    // Covers both calls of removeCurrent(): neither the one on the empty grid nor the real
    // deletion showed a message.
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(numbersShown(f.GridSms), (QStringList{lit(u"3"), lit(u"1")}));
}

} // namespace

#include "customers/core/CustomerRegister.h"
#include "customers/sms/GroupSms.h"
#include "customers/sms/LapsedCustomers.h"
#include "customers/sms/SmsTexts.h"

namespace {

TEST_F(SmsQueueTest, GroupSmsListsOnlyMobileNumbersAndQueuesOneRowEach)
{
    // Only 1 and 6 qualify. 2 lacks the leading zero, 3 begins with 08, 4 is a good number of an
    // inactive customer, and 5 has no number.
    const struct {
        const char16_t *number;
        const char16_t *mobile;
        bool inactive;
    } people[] = {{u"1", u"09121111111", false}, {u"2", u"9121111111", false}, {u"3", u"08121111111", false},
                  {u"4", u"09122222222", true},  {u"5", u"", false},           {u"6", u"09123333333", false}};
    for (const auto &p : people)
        CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), QString::fromUtf16(p.number)}, {lit(u"LastName"), lit(u"x")}, {lit(u"Mobeil"), QString::fromUtf16(p.mobile)},
                                            {lit(u"Raked"), p.inactive}});
    GroupSms group(mainDb());
    EXPECT_EQ(group.customerMobiles(), (QStringList{lit(u"09121111111"), lit(u"09123333333")}));
    // The last invalid number is dropped too.
    EXPECT_EQ(GroupSms::mobilesOnly({lit(u"09121111111"), lit(u"0912")}), QStringList{lit(u"09121111111")});

    for (const char16_t *m : {u"09124444444", u"09124444444", u"123"})
        mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"txtMobile"), QString::fromUtf16(m)}, {lit(u"SaleMali"), 1403}});
    // A buyer with two orders that day is listed twice and gets two texts; 123 is dropped as no
    // mobile number.
    EXPECT_EQ(group.buyersOf(lit(u"1403/02/02")), (QStringList{lit(u"09124444444"), lit(u"09124444444")}));
    EXPECT_TRUE(group.buyersOf(lit(u"1403/02/03")).isEmpty());

    // Gives the text of a refusal, or an empty string when the send went through. Another kind of
    // exception is not caught and fails the test.
    const auto refusal = [&](const QStringList &numbers, const QString &text) {
        try {
            GroupSms::send(sms(), numbers, text, lit(u"admin"), lit(u"1403/02/02"));
        } catch (const UserRefusal &r) {
            return r.text();
        }
        return QString();
    };
    EXPECT_EQ(refusal({lit(u"09121111111")}, QString()), txt::sms::kNeedText);
    EXPECT_EQ(refusal({}, lit(u"سلام")), txt::sms::kNoNumber);
    // Both refusals must come before the first write to the queue.
    EXPECT_EQ(SmsQueue(sms()).list(SmsQueue::Filter::All).size(), 0);
    EXPECT_EQ(refusal(group.buyersOf(lit(u"1403/02/02")), lit(u"سلام")), QString());
    const auto rows = SmsQueue(sms()).list(SmsQueue::Filter::All);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(lit(u"SoftWareName")).toString(), SmsQueue::kGroupSms);
}

// A mobile typed with the country code is kept as "09…", and every way a
// text leaves (group SMS by mobile, by day's orders, the lapsed customers'
// screen, any queued text) sends to "09…", rows stored before included.
TEST_F(SmsQueueTest, AMobileWithTheCountryCodeIsKeptAndTextedAs09)
{
    // Spaces and hyphens go, a plus becomes 00 and Persian digits become Latin ones. A mobile's
    // 0098 then shrinks to 0: +98 912 555 6677 is 00989125556677 and ends as 09125556677. In +98
    // 21 the code is not followed by a 9, so 0098 stays.
    const struct {
        const char16_t *typed;
        const char16_t *stored;
    } cases[] = {
        {u"+98 912 555 6677", u"09125556677"},
        {u"0098 912 555 6677", u"09125556677"},
        {u"+98-912-555-6677", u"09125556677"},
        {u"۰۰۹۸۹۱۲۵۵۵۶۶۷۷", u"09125556677"},
        {u"0912 555 6677", u"09125556677"},
        {u"+98 21 6600 0025", u"00982166000025"}, // a landline stays as typed
        {u"+44 7700 900123", u"00447700900123"},
    };
    int number = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        const qint64 id = CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), QString::number(number++)}, {lit(u"LastName"), lit(u"x")},
                                                              {lit(u"Mobeil"), QString::fromUtf16(c.typed)}});
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT Mobeil FROM Res_tblMoshtari WHERE IdMoshtari = ?"), {id}).toString(), QString::fromUtf16(c.stored));
    }
    // Leaves customer 1 alone, whose mobile is 09125556677, so the list below holds one number
    // from the register and one from the row inserted directly.
    mainDb().exec(lit(u"DELETE FROM Res_tblMoshtari WHERE NumberEshterak > 1"));
    // A row stored the old way, and an order's mobile typed with the code.
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 2}, {lit(u"LastName"), lit(u"y")}, {lit(u"Mobeil"), lit(u"00989126667788")}, {lit(u"Raked"), 0}});
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"txtMobile"), lit(u"+989127778899")}, {lit(u"SaleMali"), 1403}});
    GroupSms group(mainDb());
    EXPECT_EQ(group.customerMobiles(), (QStringList{lit(u"09125556677"), lit(u"09126667788")}));
    EXPECT_EQ(group.buyersOf(lit(u"1403/02/02")), QStringList{lit(u"09127778899")});
    LapsedCustomers::send(sms(), {lit(u"00989126667788")}, lit(u"سلام"), lit(u"admin"), lit(u"1403/02/02"));
    // append() is called directly here, so the queue itself must bring the number to the 09 form
    // and not rely on its callers.
    SmsQueue(sms()).append({{lit(u"+98 912 999 0000"), lit(u"سفارش")}}, SmsQueue::kOrder, lit(u"admin"), lit(u"1403/02/02"));
    QStringList queued;
    for (const QSqlRecord &r : sms().rows(lit(u"SELECT NumberSMS FROM tbl_SMS_One ORDER BY IdSmsSend")))
        queued << r.value(0).toString();
    EXPECT_EQ(queued, (QStringList{lit(u"09126667788"), lit(u"09129990000")}));
}

} // namespace
