/*
 * Runs the courier side of orders against a test database: sending invoices out, recording trips
 * and returns, assigning in groups, queueing messages and settling. The fixture stores two
 * couriers, and its helpers insert invoices and read single columns back, so the tests check what
 * was stored as well as what a call returned. Settings and access levels live in the shared
 * session, which a test changes between steps, and the clock set by at() supplies the times
 * stamped on rows. Rows are listed first and then handed to the writing calls, which refuse them
 * when the stored invoice has changed since. Two tests open a second session on the same database
 * to act as another workstation.
 */
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/db/DbTexts.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "orders/couriers/CourierDispatch.h"
#include "orders/couriers/CourierTexts.h"
#include "orders/couriers/CourierTrips.h"
#include "orders/couriers/CourierWork.h"
#include "customers/sms/SmsQueue.h"
#include "orders/core/CourierAssignment.h"
#include "orders/core/InvoiceList.h"
#include "orders/core/Settlement.h"
#include "orders/core/OrderTexts.h"

using namespace tarvelo;
using namespace tarvelo::orders::couriers;
namespace t = tarvelo::orders::couriers::txt;

namespace {

// The same day as the 2024-03-20 that at() sets, written in the Persian solar calendar. The two
// belong together, so change both or neither. Tests use 1403/01/02 where they need an invoice of
// another day.
const QString kCourierToday = QStringLiteral("1403/01/01");

class CouriersTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        // The databases must be open before the couriers are stored, since courier() inserts into
        // the main one.
        open({db::Role::Main, db::Role::Security, db::Role::Sms});
        ali = courier(11, lit(u"احمدي"), QStringLiteral("B11"));
        reza = courier(12, lit(u"رضايي"), QStringLiteral("B12"));
    }
    // The barcode is stored in TelPer, which is where a scan finds it: "B11" leads back to code
    // 11. The returned Courier repeats the stored code, name and mobile, so tests can compare
    // invoice columns with it without reading the row again.
    Courier courier(qint64 code, const QString &name, const QString &barcode)
    {
        mainDb().insert(QStringLiteral("Res_tblPersonel"), {{QStringLiteral("CodePer"), code},
                                                            {QStringLiteral("LastNamePer"), name},
                                                            {QStringLiteral("Semat"), t::kCourierPosition},
                                                            {QStringLiteral("TelPer"), barcode},
                                                            {QStringLiteral("IsRakesd"), false},
                                                            {QStringLiteral("txtMobile"), QStringLiteral("0912")}});
        return Courier{code, name, QStringLiteral("0912")};
    }
    // Total and remainder start equal, so a new invoice has nothing paid. The customer is always
    // 5, which tests match when they store a customer or his credit. A courier given here is only
    // a name on the invoice: no PeykCode and no trip are written. The result is the row's id,
    // which is not the invoice number that dispatching takes.
    qint64 invoice(qint64 number, double total, const QString &date = kCourierToday, const QString &courierName = {},
                   const QString &mobile = {}, const QString &group = {})
    {
        return mainDb().insert(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("NumberSefaresh"), number},
                                                                   {QStringLiteral("DateSefaresh"), date},
                                                                   {QStringLiteral("CodeMoshtari"), 5},
                                                                   {QStringLiteral("NameMoshtari"), lit(u"مشتري")},
                                                                   {QStringLiteral("AddressMoshtari"), lit(u"خيابان")},
                                                                   {QStringLiteral("CurTotal"), total},
                                                                   {QStringLiteral("CurBaghi"), total},
                                                                   {QStringLiteral("txtNamePayek"), courierName},
                                                                   {QStringLiteral("txtMobile"), mobile},
                                                                   {QStringLiteral("MahalServ"), group}},
                               QStringLiteral("IdSefaresh"));
    }
    // The invoice's version as the invoice manager's list reads it on its row.
    db::Loaded listedVersion(qint64 id) const
    {
        // Read afresh on each call, so taking a courier off carries the version that giving him
        // left behind. The id must be that of a stored invoice, as the row is dereferenced
        // directly.
        return *orders::InvoiceList::listedRow(*mainDb().row(orders::InvoiceList::stampedRead(), {id})).version();
    }
    QVariant col(qint64 id, const char *column)
    {
        // A column name cannot be bound as a parameter, so it is put into the SQL text; the id is
        // bound. Callers pass literal column names.
        return mainDb().scalar(QStringLiteral("SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(QLatin1String(column)), {id});
    }
    // The invoices' rows as a search lists them now.
    QVector<QSqlRecord> listed(std::initializer_list<qint64> ids)
    {
        // Rows keep the order of the ids given, which matters where a settlement uses up a credit
        // invoice by invoice.
        QVector<QSqlRecord> rows;
        for (qint64 id : ids)
            rows << *mainDb().row(QStringLiteral("SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
        return rows;
    }
    // Counts the trips of every courier and date, so an unwanted trip shows up wherever it was
    // stored.
    qint64 tripCount() { return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblPeyk")).toLongLong(); }
    // Only the time of day varies; the date stays that of kCourierToday. Call it before the step
    // whose stamped time is checked.
    void at(const char *time) { clock.set(QDateTime(QDate(2024, 3, 20), QTime::fromString(QLatin1String(time), QStringLiteral("HH:mm")))); }

    Courier ali, reza;
};

// An end earlier than the start is taken as the next day: 22:30 to 00:15 is 15 - 1350 = -1335
// minutes, plus 1440 gives 105, shown as 01:45. Equal times give 00:00, not a full day. An empty
// or unreadable time, or an hour such as 25, gives empty text, which keeps "unknown" apart from a
// trip of no length.
TEST(TripDuration, CountsHoursAndMinutesAcrossMidnight)
{
    const struct {
        const char *start, *end, *expected;
    } cases[] = {{"10:50", "12:05", "01:15"}, {"09:05", "09:40", "00:35"}, {"23:10", "23:55", "00:45"},
                 {"22:30", "00:15", "01:45"}, {"08:00", "08:00", "00:00"}, {"", "10:00", ""},
                 {"10:00", "", ""},           {"25:00", "10:00", ""},      {"1a:00", "10:00", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(tripDuration(QLatin1String(c.start), QLatin1String(c.end)), QLatin1String(c.expected)) << c.start << " " << c.end;
}

// Each scan ends the courier's earlier trip at its own time, so scans at 10:00, 10:05 and 10:20
// leave trips ending at 10:05 and 10:20 and a last one still open.
TEST_F(CouriersTest, ScansOfTheTripsTabRecordOneTripPerInvoiceAndCloseTheEarlierOnes)
{
    const qint64 a = invoice(1, 1000), b = invoice(2, 2000), c = invoice(3, 3000);
    // Exists only on the next day, so that asking for number 4 today fails because of the date and
    // not because the number is unknown.
    invoice(4, 500, QStringLiteral("1403/01/02"));
    CourierDispatch desk(session);
    const auto held = desk.courierByBarcode(QStringLiteral("B11"));
    ASSERT_TRUE(held);
    EXPECT_EQ(held->code, 11);
    const char *times[] = {"10:00", "10:05", "10:20"};
    int n = 1;
    for (const char *time : times) {
        at(time);
        // Closing comes before dispatching. The other way round, the trip just recorded would
        // itself be open and would be ended at once.
        desk.closeOpenTrips(held->code, kCourierToday);
        EXPECT_EQ(desk.dispatch(*held, kCourierToday, n++, true).outcome, DispatchResult::Outcome::Dispatched);
    }
    const auto trips = desk.dayTrips(kCourierToday);
    ASSERT_EQ(trips.size(), 3);
    EXPECT_EQ(trips[0].value(QStringLiteral("EndTime")).toString(), QStringLiteral("10:05"));
    EXPECT_EQ(trips[1].value(QStringLiteral("EndTime")).toString(), QStringLiteral("10:20"));
    EXPECT_EQ(trips[2].value(QStringLiteral("EndTime")).toString(), QString());
    EXPECT_EQ(trips[2].value(QStringLiteral("Mablagh")).toDouble(), 3000);
    // Nothing has been collected yet, so the remainder equals the whole amount of 3000.
    EXPECT_EQ(trips[2].value(QStringLiteral("Mandeh")).toDouble(), 3000);
    EXPECT_EQ(trips[2].value(QStringLiteral("R_IdSefaresh")).toLongLong(), c);
    for (qint64 id : {a, b, c}) {
        EXPECT_EQ(col(id, "txtNamePayek").toString(), ali.name);
        EXPECT_EQ(col(id, "PeykCode").toLongLong(), 11);
    }
    EXPECT_EQ(col(a, "txtTimePeyk").toString(), QStringLiteral("10:00"));

    // Already out (with this or another courier), another date, no such number.
    const auto again = desk.dispatch(reza, kCourierToday, 2, true);
    EXPECT_EQ(again.outcome, DispatchResult::Outcome::AlreadyAssigned);
    // The refusal names the courier who holds the invoice, not the one who was asked for.
    EXPECT_EQ(again.assignedTo, ali.name);
    EXPECT_EQ(desk.dispatch(ali, kCourierToday, 4, true).outcome, DispatchResult::Outcome::NotFound);
    EXPECT_EQ(desk.dispatch(ali, kCourierToday, 99, false).outcome, DispatchResult::Outcome::NotFound);
    // The three refused dispatches left no trip behind.
    EXPECT_EQ(tripCount(), 3);

    // Removing a trip takes the courier off its invoice, which can go out again.
    desk.removeTrip(trips[1]);
    EXPECT_EQ(col(b, "txtNamePayek").toString(), QString());
    // Reads as 0 whether the column was set to 0 or to null, so this accepts either way of
    // clearing it.
    EXPECT_EQ(col(b, "PeykCode").toLongLong(), 0);
    EXPECT_EQ(desk.dispatch(reza, kCourierToday, 2, true).outcome, DispatchResult::Outcome::Dispatched);
}

// The two desks act one after the other on separate connections, so the second has to find the
// first one's courier in the database; nothing held in memory could tell it.
TEST_F(CouriersTest, TwoWorkstationsScanningOneInvoiceDispatchItOnce)
{
    const qint64 id = invoice(7, 1200);
    Session second;
    second.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(second.connections, db::Role::Security);
    // With the same rights on both desks, what stops the second one is the invoice's courier and
    // not a missing right.
    second.access = session.access;
    const auto first = CourierDispatch(session).dispatch(ali, kCourierToday, 7, true);
    const auto other = CourierDispatch(second).dispatch(reza, kCourierToday, 7, false);
    EXPECT_EQ(first.outcome, DispatchResult::Outcome::Dispatched);
    EXPECT_EQ(other.outcome, DispatchResult::Outcome::AlreadyAssigned);
    EXPECT_EQ(other.assignedTo, ali.name);
    EXPECT_EQ(col(id, "txtNamePayek").toString(), ali.name);
    EXPECT_EQ(tripCount(), 1);
}

// Covers three answers: a count or true when something changed, 0 or false when there was nothing
// to change, and a refusal when the list is out of date.
TEST_F(CouriersTest, ReturnAndUnassignSayWhenTheyChangedNothing)
{
    const qint64 a = invoice(1, 100), b = invoice(2, 200), other = invoice(3, 300, QStringLiteral("1403/01/02"));
    CourierDispatch desk(session);
    at("11:00");
    desk.dispatch(ali, kCourierToday, 1, false);
    desk.dispatch(reza, kCourierToday, 2, false);
    // Puts an invoice of the next day in the same courier's hands. Only its date now keeps it out
    // of today's return, which must therefore count 1 and not 2.
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET PeykCode = 11, txtNamePayek = ? WHERE IdSefaresh = ?"), {ali.name, other});
    at("11:45");
    EXPECT_EQ(desk.recordReturn(11, kCourierToday), 1);
    EXPECT_EQ(col(a, "EndTime").toString(), QStringLiteral("11:45"));
    EXPECT_EQ(col(b, "EndTime").toString(), QString());
    EXPECT_EQ(col(other, "EndTime").toString(), QString());
    EXPECT_EQ(desk.recordReturn(11, kCourierToday), 0); // already back

    ASSERT_EQ(desk.dayInvoices(kCourierToday, std::nullopt).size(), 2);
    // A courier code narrows the list to his invoices; nullopt shows those of both couriers.
    ASSERT_EQ(desk.dayInvoices(kCourierToday, 12).size(), 1);
    // Reads the list again on each call, so a row is as current as the moment it was asked for. An
    // invoice not on the list gives an empty record.
    const auto listedOf = [&](qint64 id) {
        for (const QSqlRecord &r : desk.dayInvoices(kCourierToday, std::nullopt))
            if (r.value(QStringLiteral("IdSefaresh")).toLongLong() == id)
                return r;
        return QSqlRecord();
    };
    const QSqlRecord listedA = listedOf(a);
    EXPECT_TRUE(desk.unassign(listedA));
    EXPECT_EQ(col(a, "txtNamePayek").toString(), QString());
    EXPECT_EQ(col(a, "EndTime").toString(), QString());
    // Code 0 finds the invoices without a courier: the one just taken back, since the other
    // invoice of the day is still out.
    EXPECT_EQ(desk.dayInvoices(kCourierToday, 0).size(), 1);
    // A list read before another desk sent the invoice out again: refused.
    const QSqlRecord listedB = listedOf(b);
    Session second;
    second.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(second.connections, db::Role::Security);
    second.access = session.access;
    // The row in listedB shows reza. The second desk takes him off and gives the invoice to ali,
    // so the first desk's row is now out of date although the invoice has a courier in both
    // states.
    CourierDispatch(second).unassign(listedB);
    at("12:00");
    CourierDispatch(second).dispatch(ali, kCourierToday, 2, false);
    // Caught by hand because the text matters as well as the type: another refusal, such as one
    // for a missing right, must not pass for this one.
    try {
        desk.unassign(listedB);
        ADD_FAILURE() << "took off a courier the list did not show";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), db::texts::kChangedElsewhere);
    }
    EXPECT_EQ(col(b, "txtNamePayek").toString(), ali.name);
    QSqlRecord gone = listedA;
    // No invoice has this id. A vanished row gives false, where a changed row gives a refusal.
    gone.setValue(QStringLiteral("IdSefaresh"), 9999);
    EXPECT_FALSE(desk.unassign(gone));
    EXPECT_EQ(desk.dispatch(reza, kCourierToday, 1, false).outcome, DispatchResult::Outcome::Dispatched);
}

// Walks the courier right upwards: level 2 neither lists nor assigns, level 3 lists only, level 4
// assigns.
TEST_F(CouriersTest, GroupAssignmentNeedsTheCourierRightAndRefusesInvoicesTakenMeanwhile)
{
    const qint64 a = invoice(1, 100), b = invoice(2, 200), taken = invoice(3, 300);
    CourierTrips trips(session);
    const QVector<QSqlRecord> listed = trips.invoicesWithoutCourier(kCourierToday);
    ASSERT_EQ(listed.size(), 3);
    const auto rowOf = [](const QVector<QSqlRecord> &rows, qint64 id) {
        for (const QSqlRecord &r : rows)
            if (r.value(QStringLiteral("IdSefaresh")).toLongLong() == id)
                return r;
        return QSqlRecord();
    };
    // Written straight to the table after the list was read, so the row in listed still shows this
    // invoice as free.
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET txtNamePayek = ? WHERE IdSefaresh = ?"), {reza.name, taken});

    session.access.setLevel(kCourierFeature, 2);
    EXPECT_THROW(CourierDispatch(session).assign({rowOf(listed, a)}, ali), UserRefusal);
    EXPECT_THROW(trips.invoicesWithoutCourier(kCourierToday), UserRefusal);
    // A refusal for lack of right must come before any write.
    EXPECT_EQ(col(a, "txtNamePayek").toString(), QString());

    // The view level lists the invoices but does not assign them.
    session.access.setLevel(kCourierFeature, 3);
    EXPECT_EQ(trips.invoicesWithoutCourier(kCourierToday).size(), 2);
    EXPECT_THROW(CourierDispatch(session).assign({rowOf(listed, a)}, ali), UserRefusal);
    EXPECT_EQ(col(a, "txtNamePayek").toString(), QString());

    session.access.setLevel(kCourierFeature, 4);
    // With the right in place, a courier without code or name is still refused; otherwise invoices
    // could be assigned to nobody.
    EXPECT_THROW(CourierDispatch(session).assign({rowOf(listed, a)}, Courier{}), UserRefusal);
    at("12:10");
    // Listed before another desk gave it a courier: the whole assignment is
    // refused as changed elsewhere, nothing assigned.
    try {
        CourierDispatch(session).assign(listed, ali);
        ADD_FAILURE() << "an invoice taken meanwhile was assigned";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), db::texts::kChangedElsewhere);
    }
    // This invoice was free and could have been assigned by itself. It stays without a courier
    // because one stale row stops the whole group.
    EXPECT_EQ(col(a, "txtNamePayek").toString(), QString());
    EXPECT_EQ(col(taken, "txtNamePayek").toString(), reza.name);
    // Listed again, as stored: the two still free go out.
    const QVector<QSqlRecord> again = trips.invoicesWithoutCourier(kCourierToday);
    EXPECT_EQ(CourierDispatch(session).assign(again, ali), 2);
    EXPECT_EQ(col(b, "PeykCode").toLongLong(), 11);
    EXPECT_EQ(col(b, "txtTimePeyk").toString(), QStringLiteral("12:10"));
    EXPECT_EQ(col(taken, "txtNamePayek").toString(), reza.name);
    // An empty selection is no error; it simply assigns nothing.
    EXPECT_EQ(CourierDispatch(session).assign({}, ali), 0);
    // Group assignment writes the courier on the invoice but records no trip, unlike a scan on the
    // trips tab.
    EXPECT_EQ(tripCount(), 0);
    EXPECT_TRUE(trips.invoicesWithoutCourier(kCourierToday).isEmpty());
}

// A message needs the dispatch switch on and a mobile number. When either is lacking the call
// returns false and the queue stays empty.
TEST_F(CouriersTest, DispatchMessageFollowsTheSmsSwitches)
{
    const db::Database &sms = database(db::Role::Sms);
    // Reads the whole queue again on each call, so it can be asked before and after a message is
    // queued.
    const auto queued = [&] { return customers::SmsQueue(sms).list(customers::SmsQueue::Filter::All); };
    DispatchedInvoice inv;
    inv.mobile = QStringLiteral("09120000000");
    inv.total = 125000;
    CourierDispatch desk(session);
    session.settings.set(QStringLiteral("chkOnSMS"), 1);
    session.settings.set(QStringLiteral("chkEzam"), 0);
    EXPECT_FALSE(desk.queueDispatchSms(inv));
    session.settings.set(QStringLiteral("chkEzam"), 1);
    session.settings.set(QStringLiteral("txtEzam"), lit(u"با تشکر"));
    // A copy that differs only in its mobile, so the refusal can have no other cause.
    DispatchedInvoice noMobile = inv;
    noMobile.mobile.clear();
    EXPECT_FALSE(desk.queueDispatchSms(noMobile));
    EXPECT_TRUE(queued().isEmpty());

    ASSERT_TRUE(desk.queueDispatchSms(inv));
    auto rows = queued();
    ASSERT_EQ(rows.size(), 1);
    // Two fixed lines, the total with thousands separators and the closing text from the settings,
    // parted by carriage returns without line feeds.
    EXPECT_EQ(rows[0].value(QStringLiteral("DescSMS")).toString(),
              t::kSmsLine1 + QChar(13) + t::kSmsLine2 + QChar(13) + QStringLiteral("125,000") + QChar(13) + lit(u"با تشکر"));
    EXPECT_EQ(rows[0].value(QStringLiteral("SoftWareName")).toString(), t::kSmsSource);
    // A total of 0 leaves its line empty rather than showing a zero, hence two carriage returns in
    // a row.
    EXPECT_EQ(CourierDispatch::dispatchSmsText(0, QStringLiteral("x")),
              t::kSmsLine1 + QChar(13) + t::kSmsLine2 + QChar(13) + QChar(13) + QStringLiteral("x"));
}

TEST_F(CouriersTest, TripsKeepWhatWasCollectedAndTheDifferenceWithoutSign)
{
    const qint64 id = invoice(5, 50000);
    // Number 5 is the customer that invoice() writes on each invoice. His address differs from the
    // invoice's own, so the test can tell which one was taken.
    mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 5}, {QStringLiteral("Address"), lit(u"کوچه")}});
    CourierTrips trips(session);
    const OpenerInvoice main = trips.opener({{QStringLiteral("PeykFormMode"), 6}, {QStringLiteral("IdSefaresh"), id}});
    EXPECT_EQ(main.number, 5);
    EXPECT_EQ(main.address, lit(u"کوچه")); // the customer's own address
    // In mode 1 the address comes from the invoice, and the amount is the one handed over, 52000,
    // not the stored total of 50000.
    const OpenerInvoice classic = trips.opener({{QStringLiteral("PeykFormMode"), 1},
                                                {QStringLiteral("IdSefaresh"), id},
                                                {QStringLiteral("Mablagh"), QStringLiteral("52000")}});
    EXPECT_EQ(classic.address, lit(u"خيابان"));
    EXPECT_EQ(classic.amount, QStringLiteral("52000"));

    TripEntry e;
    e.date = kCourierToday;
    e.number = QStringLiteral("5");
    e.amount = main.amount;
    // Names the first missing field only: the courier, then the start time. Inserting an entry
    // with such a gap is refused and stores nothing.
    EXPECT_EQ(CourierTrips::missing(e), t::kNeedCourier);
    e.courierName = ali.name;
    EXPECT_EQ(CourierTrips::missing(e), t::kNeedStart);
    EXPECT_THROW(trips.insert(e, main), UserRefusal);
    EXPECT_EQ(tripCount(), 0);
    e.start = QStringLiteral("10:00");

    // The difference is the amount less what was received, without its sign: 50000 - 60000 shows
    // as 10,000. No difference shows as empty text, and an empty box counts as 0 received. In the
    // last case Persian digits are read and the dot separates thousands, so 1500 is received and
    // 48500 remains.
    const struct {
        const char *received;
        double stored;
        const char *difference;
        double mandeh;
    } cases[] = {{"50,000", 50000, "", 0}, {"", 0, "50,000", 50000}, {"60000", 60000, "10,000", 10000}, {"۱.۵۰۰", 1500, "48,500", 48500}};
    {
        // A typed amount with a typo is refused, not stored as its leading digits.
        TripEntry typo = e;
        typo.received = QStringLiteral("12ab");
        EXPECT_THROW(trips.insert(typo, main), UserRefusal);
    }
    for (const auto &c : cases) {
        e.received = QString::fromUtf8(c.received);
        const SavedTrip saved = trips.insert(e, main);
        EXPECT_EQ(saved.difference, QLatin1String(c.difference)) << c.received;
        const auto row = trips.trip(saved.id);
        // The trip must be there before the lines below dereference it.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->value(QStringLiteral("MablaghDaryafti")).toDouble(), c.stored);
        EXPECT_EQ(row->value(QStringLiteral("Mandeh")).toDouble(), c.mandeh);
        // The entry carried only the courier's name; the code 11 was found from it.
        EXPECT_EQ(row->value(QStringLiteral("R_PerCode")).toLongLong(), 11);
        EXPECT_EQ(row->value(QStringLiteral("R_IdSefaresh")).toLongLong(), id);
    }
    // One trip for each case above, all of the same invoice. The mistyped amount added none.
    EXPECT_EQ(trips.trips(CourierTrips::View::Invoice, kCourierToday, 5).size(), 4);

    // Editing, whatever invoice's form is open, keeps the trip's own invoice.
    invoice(6, 700);
    TripEntry edit = e;
    edit.id = trips.trips(CourierTrips::View::Day, kCourierToday, 0).first().value(QStringLiteral("IdPeyk")).toLongLong();
    edit.courierName = reza.name;
    edit.courierCode = reza.code;
    // The stamp identifies the state of the trip being changed. It is asked for again before the
    // removal below, because the update has altered the row in between.
    trips.update(trips.stampOf(edit.id), edit);
    const auto edited = trips.trip(edit.id);
    EXPECT_EQ(edited->value(QStringLiteral("PerName")).toString(), reza.name);
    EXPECT_EQ(edited->value(QStringLiteral("R_IdSefaresh")).toLongLong(), id);
    trips.remove(trips.stampOf(edit.id), edit.id);
    EXPECT_EQ(tripCount(), 3);
    // Lists the invoices of the day and not their trips: number 6 has no trip and still appears.
    EXPECT_EQ(trips.invoiceNumbers(kCourierToday), (QStringList{QStringLiteral("5"), QStringLiteral("6")}));
}

// What a courier brought back has the largest value of a receipt: above it
// (a code read into the box) the trip is refused naming the box, and nothing
// is stored; the largest itself is stored.
TEST_F(CouriersTest, AReceivedAmountAboveTheLargestIsRefused)
{
    const qint64 id = invoice(5, 50000);
    CourierTrips trips(session);
    const OpenerInvoice main = trips.opener({{QStringLiteral("PeykFormMode"), 6}, {QStringLiteral("IdSefaresh"), id}});
    TripEntry e;
    e.date = kCourierToday;
    e.number = QStringLiteral("5");
    e.amount = main.amount;
    e.courierName = ali.name;
    e.start = QStringLiteral("10:00");
    // The largest value has eleven digits. The first case is just one above it and the last is
    // exactly on it, so the limit itself is tested from both sides.
    const QString refused = reader::texts::above(t::kReceived, 99'999'999'999);
    const struct {
        const char *received;
        QString refusal;
    } cases[] = {{"100000000000", refused}, {"6260100012345", refused}, {"99999999999", {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.received);
        // Clears the trips of the earlier case, so the count below is 0 or 1 for this case alone.
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblPeyk"));
        e.received = QString::fromUtf8(c.received);
        // Stays empty when the insert succeeds, which equals the empty refusal of the accepted
        // case.
        QString said;
        try {
            trips.insert(e, main);
        } catch (const UserRefusal &r) {
            said = r.text();
        }
        EXPECT_EQ(said, c.refusal);
        EXPECT_EQ(tripCount(), c.refusal.isEmpty() ? 1 : 0);
    }
}

// Goes from searching to settling: the filters first, then the rights, then the settlement and
// what it leaves open.
TEST_F(CouriersTest, SettlementPaysWhatCourierInvoicesOweAndKeepsCardParts)
{
    const qint64 card = invoice(1, 1000, kCourierToday, ali.name);
    // A card part of 300 leaves 700 of the 1000 owed. Settling must collect only the 700 and leave
    // the 300 as it was.
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET CurEtebari = 300, CurBaghi = 700 WHERE IdSefaresh = ?"), {card});
    const qint64 plain = invoice(2, 500, QStringLiteral("1403/01/02"), ali.name, {}, lit(u"سالن"));
    const qint64 noCourier = invoice(3, 800);
    const qint64 otherCourier = invoice(4, 900, kCourierToday, reza.name);
    CourierWork work(session);

    CourierFilter f;
    f.from = kCourierToday;
    f.to = QStringLiteral("1403/01/02");
    // Without a courier in the filter, the invoice that has none is found too.
    EXPECT_EQ(work.search(f).size(), 4);
    f.courier = ali.name;
    const auto found = work.search(f);
    ASSERT_EQ(found.size(), 2);
    // Adds the full totals, 1000 + 500, although only 700 of the first is still owed.
    EXPECT_EQ(CourierWork::total(found), 1500);
    f.to.clear(); // one empty date box: every date
    EXPECT_EQ(work.search(f).size(), 2);
    f.group = lit(u"سالن");
    EXPECT_EQ(work.search(f).size(), 1);

    session.access.setLevel(kCourierFeature, 2);
    EXPECT_THROW(work.search(f), UserRefusal);
    EXPECT_THROW(work.settle(listed({card})), UserRefusal);
    // The view level searches; settling needs the edit level of the courier
    // right, and settlement's level (above 2), since each invoice is settled too.
    struct Levels {
        int courier, settlement;
    };
    // Each pair is high enough in one right and too low in the other, so neither right can stand
    // in for the other.
    for (const Levels l : {Levels{3, 5}, Levels{5, 2}}) {
        // Puts both levels into one number: 35 is courier 3 with settlement 5, 52 the reverse
        // lack.
        SCOPED_TRACE(l.courier * 10 + l.settlement);
        session.access.setLevel(kCourierFeature, l.courier);
        session.access.setLevel(orders::kSettlementFeature, l.settlement);
        EXPECT_EQ(work.search(f).size(), 1);
        EXPECT_THROW(work.settle(listed({card, plain})), UserRefusal);
        EXPECT_EQ(col(card, "ChkTasvieh").toInt(), 0);
        EXPECT_EQ(col(plain, "TasviyehPeyk").toInt(), 0);
    }
    // The lowest levels at which settling goes through.
    session.access.setLevel(kCourierFeature, 4);
    session.access.setLevel(orders::kSettlementFeature, 3);

    // Three rows go in and two are settled. The invoice without a courier is passed over, and does
    // not stop the others as a missing right would.
    EXPECT_EQ(work.settle(listed({card, plain, noCourier})), 2);
    EXPECT_EQ(col(card, "CurEtebari").toDouble(), 300);
    EXPECT_EQ(col(card, "CurDaryafti").toDouble(), 700);
    EXPECT_EQ(col(card, "CurBaghi").toDouble(), 0);
    EXPECT_EQ(col(card, "ChkTasvieh").toInt(), 1);
    EXPECT_EQ(col(card, "TasviyehPeyk").toInt(), 1);
    EXPECT_EQ(col(plain, "CurDaryafti").toDouble(), 500);
    EXPECT_EQ(col(noCourier, "ChkTasvieh").toInt(), 0);
    EXPECT_EQ(col(otherCourier, "TasviyehPeyk").toInt(), 0);
    EXPECT_EQ(work.settle(listed({card})), 0); // settled once

    CourierFilter settled;
    settled.settled = true;
    EXPECT_EQ(work.search(settled).size(), 2);
    // An empty start gives no invoices here, whereas search reads an empty date box as every date.
    // With both dates given, the two invoices of the day that were not settled remain.
    EXPECT_EQ(work.openOfPeriod(QString(), kCourierToday).size(), 0);
    EXPECT_EQ(work.openOfPeriod(QStringLiteral("1403/01/01"), kCourierToday).size(), 2);
}

// The courier brings what his invoices owe; on a credit customer's invoice,
// where orders are judged by his credit, that is spent of it. A settlement
// whose invoices take more than his credit left settles none of them, naming
// the invoice and what is short; with the credit there, it settles them all.
TEST_F(CouriersTest, ACourierSettlementBeyondACreditCustomersCreditSettlesNone)
{
    session.settings.set(QStringLiteral("chk16"), 1);
    session.access.setLevel(kCourierFeature, 4);
    session.access.setLevel(orders::kSettlementFeature, 3);
    mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 5}, {QStringLiteral("chkCur"), 1}});
    // The deposit belongs to fiscal year 1403, and the invoices are put in the same year below
    // because invoice() does not set one.
    const auto deposit = [&](double amount) {
        mainDb().insert(QStringLiteral("Res_tblEtebar"),
                        {{QStringLiteral("R_CodeMoshtari"), 5}, {QStringLiteral("CurVariz"), amount}, {QStringLiteral("SaleMali"), 1403}});
    };
    deposit(1000);
    const qint64 first = invoice(1, 700, kCourierToday, ali.name), second = invoice(2, 500, kCourierToday, ali.name);
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET SaleMali = 1403"));
    CourierWork work(session);
    try {
        work.settle(listed({first, second}));
        ADD_FAILURE() << "settled beyond the credit";
    } catch (const UserRefusal &r) {
        // The credit is used in the order of the rows: 1000 - 700 leaves 300, and invoice 2 asks
        // for 500.
        EXPECT_EQ(r.text(), orders::texts::creditShort(2, 500, 300));
    }
    // The first invoice was within the credit by itself, yet it must stay unpaid along with the
    // second.
    for (const qint64 id : {first, second}) {
        EXPECT_EQ(col(id, "CurDaryafti").toDouble(), 0);
        EXPECT_EQ(col(id, "ChkTasvieh").toInt(), 0);
        EXPECT_EQ(col(id, "TasviyehPeyk").toInt(), 0);
    }
    // Brings the credit to 1200, exactly 700 + 500, so using it up completely is allowed.
    deposit(200);
    EXPECT_EQ(work.settle(listed({first, second})), 2);
    EXPECT_EQ(col(second, "CurDaryafti").toDouble(), 500);
}

// An invoice given its courier on an order screen or by a scan of the trips
// form is a trip the trips form ("كاركرد پيك") lists, and taking the courier
// off again removes it; a trip recorded there keeps a second courier off.
TEST_F(CouriersTest, EveryWayOfGivingACourierIsTheTripTheTripsFormLists)
{
    // Each way of giving a courier is paired with its own way of taking him off. The barcode pair
    // ignores the id and works by invoice number, so the invoice made in the loop must be number
    // 7.
    struct Case {
        const char *how;
        std::function<void(qint64 id)> give;
        std::function<void(qint64 id)> takeBack;
    } cases[] = {
        {"the invoice manager's courier box", [&](qint64 id) { orders::CourierAssignment(session).assign(id, ali.code, listedVersion(id)); },
         [&](qint64 id) { orders::CourierAssignment(session).remove(id, listedVersion(id)); }},
        {"the trips form's barcode tab", [&](qint64) { CourierDispatch(session).dispatch(ali, kCourierToday, 7, true); },
         [&](qint64) { CourierDispatch(session).removeTrip(CourierDispatch(session).dayTrips(kCourierToday).first()); }},
    };
    CourierTrips trips(session);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        // Leaves a single invoice numbered 7 for each way. The trips need no clearing, since each
        // way must have removed its own by the end.
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblSefaresh"));
        const qint64 id = invoice(7, 45000);
        at("12:10");
        c.give(id);
        const auto listed = trips.trips(CourierTrips::View::Invoice, kCourierToday, 7);
        ASSERT_EQ(listed.size(), 1);
        EXPECT_EQ(listed[0].value(QStringLiteral("PerName")).toString(), ali.name);
        EXPECT_EQ(listed[0].value(QStringLiteral("R_IdSefaresh")).toLongLong(), id);
        EXPECT_EQ(listed[0].value(QStringLiteral("StartTime")).toString(), QStringLiteral("12:10"));
        EXPECT_EQ(listed[0].value(QStringLiteral("Mablagh")).toDouble(), 45000);
        EXPECT_EQ(trips.trips(CourierTrips::View::Day, kCourierToday, 0).size(), 1);
        EXPECT_EQ(col(id, "txtNamePayek").toString(), ali.name);
        c.takeBack(id);
        EXPECT_EQ(tripCount(), 0);
        EXPECT_EQ(col(id, "txtNamePayek").toString(), QString());
    }

    // A trip entered on the trips form for the invoice: the order form's box
    // names that courier and gives the invoice no second one.
    const qint64 id = invoice(8, 1000);
    OpenerInvoice opener;
    opener.id = id;
    opener.version = listedVersion(id);
    // The fields are given by position, with id 0 for a new trip, so a change in the order of
    // TripEntry's fields has to be followed here.
    trips.insert({0, reza.code, reza.name, kCourierToday, QStringLiteral("12:00"), {}, {}, QStringLiteral("8"), QStringLiteral("1000"), {}}, opener);
    try {
        // The version is read after the trip was stored, so the refusal comes from the courier
        // already there and not from an outdated version.
        orders::CourierAssignment(session).assign(id, ali.code, listedVersion(id));
        ADD_FAILURE() << "a second courier was given";
    } catch (const UserRefusal &r) {
        EXPECT_TRUE(r.text().contains(reza.name));
    }
    EXPECT_EQ(tripCount(), 1);
}

} // namespace
