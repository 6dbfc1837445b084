/*
 * Gives couriers to invoices and takes them off again, working on Res_tblSefaresh for invoices and
 * Res_tblPeyk for trips. A scan is resolved first to a courier and then to an invoice number, and
 * dispatch() joins the two in one transaction; closeOpenTrips() and recordReturn() later stamp the
 * return time. unassign(), removeTrip() and assign() start from rows a screen listed earlier, so
 * they read the row again inside their transaction and refuse when it differs. The class holds
 * nothing but a reference to the session, which must outlive it.
 */
#include "orders/couriers/CourierDispatch.h"
#include "common/core/Reader.h"
#include "cash/core/Personnel.h"
#include "common/core/AppError.h"
#include "common/core/Clock.h"
#include "common/core/Money.h"
#include "common/core/WriteRight.h"
#include "common/db/DbTexts.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "orders/couriers/CourierTexts.h"
#include "orders/couriers/CourierTrips.h"
#include "customers/sms/SmsQueue.h"
#include "orders/core/CourierAssignment.h"
#include "orders/core/InvoiceRowLock.h"

#include <QRegularExpression>
#include <QSqlField>

namespace tarvelo::orders::couriers {

namespace t = txt;

namespace {

// The group assignment opens at the courier feature's view level; giving
// the ticked invoices to a courier needs its edit level.
const WriteRight kGroupAssignRight{"orders.CourierDispatch.assign", kCourierFeature, kCourierEditLevel, t::kNoRight};

Courier fromPerson(const cash::Person &p)
{
    // toLongLong() gives 0 for a code text that is not a whole number, so such a person comes out
    // with code 0.
    return Courier{p.codeText.toLongLong(), p.lastName, p.mobile}; // the stored code
}

// Minutes since midnight of an "HH:MM" text, or -1.
int minutesOf(const QString &time)
{
    // One or two hour digits but exactly two minute digits: "9:05" reads as 545, while "9:5" and
    // an empty text give -1. The expression is static so that it is compiled once.
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const auto m = shape.match(time.trimmed());
    if (!m.hasMatch())
        return -1;
    const int h = m.captured(1).toInt(), min = m.captured(2).toInt();
    // The shape alone would let "24:00" or "12:75" through; the range check turns them into -1 as
    // well.
    if (h > 23 || min > 59)
        return -1;
    return h * 60 + min;
}

} // namespace

QString clockTime() { return Clock::current().now().time().toString(QStringLiteral("HH:mm")); }

QString tripDuration(const QString &start, const QString &end)
{
    const int from = minutesOf(start), to = minutesOf(end);
    if (from < 0 || to < 0)
        return {};
    // Adding a day before the modulo keeps the span from going negative past midnight: 23:50 to
    // 00:20 is (20 - 1430 + 1440) % 1440 = 30, shown as "00:30". Equal times give "00:00", so a
    // trip of a full day or more cannot be told from a shorter one.
    const int span = (to - from + 24 * 60) % (24 * 60);
    return QStringLiteral("%1:%2").arg(span / 60, 2, 10, QLatin1Char('0')).arg(span % 60, 2, 10, QLatin1Char('0'));
}

CourierDispatch::InvoiceScan CourierDispatch::readInvoiceScan(const QString &scanned, bool courierHeld)
{
    // Checked before the text is read, so without a courier the refusal asks for the card first,
    // whatever was scanned.
    if (!courierHeld)
        return {0, t::kScanCourierFirst};
    const reader::CodeReading r = reader::scannedNumber(scanned, t::kInvoiceNo);
    return {r.value, r.refusal};
}

std::optional<Courier> CourierDispatch::courierByBarcode(const QString &scanned) const
{
    if (const auto p = cash::Personnel(m_session).byBarcode(scanned))
        return fromPerson(*p);
    return std::nullopt;
}

QVector<Courier> CourierDispatch::couriers() const
{
    QVector<Courier> out;
    for (const cash::Person &p : cash::Personnel(m_session).couriers())
        out << fromPerson(p);
    return out;
}

DispatchResult CourierDispatch::dispatch(const Courier &courier, const QString &date, qint64 number, bool withTrip) const
{
    const db::Database &d = m_session.main();
    return db::inTransaction(d, openWrite(OpenWrite::CourierDesk), [&] {
        DispatchResult r;
        if (withTrip) {
            // An open trip is looked for before the invoice is read, so this refusal carries the
            // other courier's name but leaves r.invoice at its defaults.
            if (const QString other = orders::openTripCourier(d, date, number); !other.isEmpty()) {
                r.outcome = DispatchResult::Outcome::AlreadyAssigned;
                r.assignedTo = other;
                return r;
            }
        }
        // Should a date hold the same number twice, the lowest IdSefaresh is the one dispatched.
        // The values below are taken by position, so the column order here and the indexes there
        // must change together.
        const auto inv = d.row(lit(u"SELECT IdSefaresh, NumberSefaresh, CodeMoshtari, NameMoshtari, AddressMoshtari, txtMobile, "
                                    u"CurTotal, CurBaghi FROM Res_tblSefaresh WHERE DateSefaresh = ? AND NumberSefaresh = ? "
                                    u"ORDER BY IdSefaresh LIMIT 1"),
                               {date, number});
        // The outcome is still NotFound, its default, when no such invoice exists.
        if (!inv)
            return r;
        DispatchedInvoice &i = r.invoice;
        i.id = inv->value(0).toLongLong();
        i.number = inv->value(1).toLongLong();
        i.customerCode = inv->value(2).toDouble();
        i.customer = inv->value(3).toString();
        i.address = inv->value(4).toString();
        i.mobile = inv->value(5).toString();
        i.total = inv->value(6).toDouble();
        i.remaining = inv->value(7).toDouble();
        const QString now = clockTime();
        // The claim itself decides, not an earlier read: when it gives false the invoice has a
        // courier already, and the name is then read back for the message. Here r.invoice is
        // filled in, unlike in the open trip case above.
        if (!orders::giveCourierIfNone(d, i.id, {courier.code, courier.name}, now, true)) {
            r.outcome = DispatchResult::Outcome::AlreadyAssigned;
            r.assignedTo = d.scalar(lit(u"SELECT txtNamePayek FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {i.id}).toString();
            return r;
        }
        // The trip row follows a successful claim in the same transaction and takes the same time
        // text, so the invoice and its trip agree on when the courier left.
        if (withTrip)
            orders::insertOpenTrip(d, i.id, courier.code, courier.name, now);
        r.outcome = DispatchResult::Outcome::Dispatched;
        return r;
    });
}

int CourierDispatch::closeOpenTrips(qint64 courierCode, const QString &date) const
{
    const db::Database &d = m_session.main();
    return db::inTransaction(d, openWrite(OpenWrite::CourierDesk), [&] {
        // A trip counts as open while EndTime is NULL or an empty text, so both are tested. A
        // return time already recorded is left alone, and a second call for the same courier and
        // day affects no rows and returns 0.
        return d.execAffected(lit(u"UPDATE Res_tblPeyk SET EndTime = ? WHERE (EndTime IS NULL OR EndTime = '') "
                                   u"AND DateReyk = ? AND R_PerCode = ?"),
                              {clockTime(), date, courierCode});
    });
}

int CourierDispatch::recordReturn(qint64 courierCode, const QString &date) const
{
    const db::Database &d = m_session.main();
    // Works on the invoices' return time, where closeOpenTrips() works on the trip rows; neither
    // calls the other.
    return db::inTransaction(d, openWrite(OpenWrite::CourierDesk),
                             [&] { return orders::recordCourierReturn(d, date, courierCode, clockTime()); });
}

namespace {

// Every column the listed row holds, as stored now (read under the
// caller's lock): the same, or the row changed since it was listed.
bool sameAsListed(const QSqlRecord &listed, const QSqlRecord &now)
{
    // The loop runs over the listed columns, so the fresh row may hold more: a dayInvoices() row
    // of seven columns can be compared with a SELECT * of the same invoice. A listed column that
    // the fresh row lacks counts as a change.
    for (int i = 0; i < listed.count(); ++i) {
        const int j = now.indexOf(listed.fieldName(i));
        if (j < 0)
            return false;
        const QVariant a = listed.value(i), b = now.value(j);
        // Null is compared apart from the text because a null value also turns into an empty
        // string. An EndTime listed as NULL and now stored as '' is therefore a difference.
        if (a.isNull() != b.isNull() || a.toString() != b.toString())
            return false;
    }
    return true;
}

} // namespace

bool CourierDispatch::unassign(const QSqlRecord &shown) const
{
    const qint64 invoiceId = shown.value(lit(u"IdSefaresh")).toLongLong();
    const db::Database &d = m_session.main();
    return db::inTransaction(d, openWrite(OpenWrite::CourierDesk), [&] {
        // The read goes through forInvoiceWrite() and shares the transaction with clearCourier(),
        // so what is compared is what gets cleared.
        const auto now = d.row(forInvoiceWrite(d, lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?")), {invoiceId});
        if (!now)
            return false;
        // Every column the window listed of the invoice, its number, customer and total too.
        if (!sameAsListed(shown, *now))
            throw UserRefusal(db::texts::kChangedElsewhere);
        return orders::clearCourier(d, invoiceId);
    });
}

void CourierDispatch::removeTrip(const QSqlRecord &shown) const
{
    const qint64 tripId = shown.value(lit(u"IdPeyk")).toLongLong();
    const db::Database &d = m_session.main();
    db::inTransaction(d, openWrite(OpenWrite::CourierDesk), [&] {
        // The lock comes before the read; taken later, another workstation could change the trip
        // between the comparison and the delete.
        db::lockTable(d, lit(u"Res_tblPeyk"));
        const auto trip = d.row(lit(u"SELECT * FROM Res_tblPeyk WHERE IdPeyk = ?"), {tripId});
        if (!trip)
            return;
        if (!sameAsListed(shown, *trip))
            throw UserRefusal(db::texts::kChangedElsewhere);
        // The trip's invoice and courier are still needed after this delete; they come from the
        // record read above, which stays in memory.
        d.exec(lit(u"DELETE FROM Res_tblPeyk WHERE IdPeyk = ?"), {tripId});
        // The invoice goes back to the desk only while it still carries this trip's courier.
        orders::clearCourierOfTrip(d, trip->value(lit(u"R_IdSefaresh")).toLongLong(), trip->value(lit(u"R_PerCode")).toLongLong(),
                                   trip->value(lit(u"PerName")).toString());
    });
}

int CourierDispatch::assign(const QVector<QSqlRecord> &listed, const Courier &courier) const
{
    const Grant grant = m_session.access.grant(kGroupAssignRight);
    // A courier without a name is refused because the unassigned list picks invoices by an empty
    // txtNamePayek: an invoice given an empty name would still be listed as having none.
    if (courier.name.isEmpty())
        throw UserRefusal(t::kNeedGroupCourier);
    const db::Database &d = m_session.main();
    // Read once before the loop, so all invoices of one group carry the same dispatch time.
    const QString now = clockTime();
    return db::inTransaction(d, grant, [&] {
        // Read under the invoices' row lock, taken inside this transaction.
        const QString stamped = forInvoiceWrite(d, unassignedInvoiceRead());
        int assigned = 0;
        // With nothing ticked the loop does not run and the result is 0. A refusal on a later
        // invoice leaves by exception, out of the same transaction that holds the earlier ones.
        for (const QSqlRecord &row : listed) {
            const qint64 id = row.value(lit(u"IdSefaresh")).toLongLong();
            // The invoice as the list showed it, under its row lock: one given
            // a courier or changed since is refused, never sent out unseen.
            db::refuseIfChanged(unassignedInvoiceVersion(row), d.rows(stamped, {id}));
            assigned += orders::giveCourierIfNone(d, id, {courier.code, courier.name}, now, false) ? 1 : 0;
        }
        return assigned;
    });
}

QVector<QSqlRecord> CourierDispatch::dayInvoices(const QString &date, std::optional<qint64> courierCode) const
{
    const QString select = lit(u"SELECT IdSefaresh, txtNamePayek, txtTimePeyk, EndTime, NumberSefaresh, NameMoshtari, CurTotal "
                                u"FROM Res_tblSefaresh WHERE DateSefaresh = ? AND ");
    // This tests whether a code was given, not its value: a code of 0 takes this branch and finds
    // PeykCode = 0, while nullopt goes on to the query for PeykCode > 0.
    if (courierCode)
        return m_session.main().rows(select + lit(u"PeykCode = ? ORDER BY NumberSefaresh"), {date, *courierCode});
    return m_session.main().rows(select + lit(u"PeykCode > 0 ORDER BY NumberSefaresh"), {date});
}

QVector<QSqlRecord> CourierDispatch::dayTrips(const QString &date) const
{
    return m_session.main().rows(lit(u"SELECT * FROM Res_tblPeyk WHERE DateReyk = ? ORDER BY IdPeyk"), {date});
}

QString CourierDispatch::dispatchSmsText(double total, const QString &courierText)
{
    // Lines end in a carriage return alone: the sender passes the text on as it is.
    return QStringList{t::kSmsLine1, t::kSmsLine2, formatAmountOrBlank(total), courierText}.join(QChar(13));
}

bool CourierDispatch::queueDispatchSms(const DispatchedInvoice &invoice) const
{
    const SettingsCache &settings = m_session.settings;
    // Both switches must be on and the number must not be blank. The trimmed text serves this test
    // alone; the number is queued as the invoice holds it.
    if (!settings.flag(lit(u"chkOnSMS")) || !settings.flag(lit(u"chkEzam")) || invoice.mobile.trimmed().isEmpty())
        return false;
    customers::SmsQueue(customers::SmsQueue::database(m_session))
        .append({{invoice.mobile, dispatchSmsText(invoice.total, settings.text(lit(u"txtEzam")))}}, customers::SmsQueue::kCourier,
                m_session.userName, m_session.workingDate);
    return true;
}

} // namespace tarvelo::orders::couriers
