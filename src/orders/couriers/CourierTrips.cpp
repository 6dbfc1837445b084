/*
 * Serves the trips form: it fills the form from the order screen that opened it, lists unsettled
 * trips, and stores, corrects and deletes rows of Res_tblPeyk. Edits and deletes carry the version
 * of the row the form loaded and are refused under a table lock when the stored row has moved on.
 * A new trip is checked against the version of its invoice instead, which opener() keeps for
 * insert(). The end of the code holds the column list and version functions that the group
 * assignment in CourierDispatch relies on.
 */
#include "orders/couriers/CourierTrips.h"
#include "orders/core/InvoiceList.h"
#include "common/core/Reader.h"
#include "cash/core/Personnel.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/WriteRight.h"
#include "common/db/RowStamp.h"
#include "common/db/WholeNumbers.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "customers/core/reader/CustomerByCode.h"
#include "orders/couriers/CourierDispatch.h"
#include "orders/couriers/CourierTexts.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderPolicy.h"
#include "orders/core/OrderTexts.h"

#include <cmath>

namespace tarvelo::orders::couriers {

namespace t = txt;

namespace {
// The trips form opens from the order screens, whose commands ask the
// order-taking feature at the view level: a trip stored or corrected needs
// its edit level, a trip deleted full access, as an order does.
const WriteRight kTripInsertRight{"orders.CourierTrips.insert", kOrderFeature, 4, orders::texts::kNoEditRight};
const WriteRight kTripUpdateRight{"orders.CourierTrips.update", kOrderFeature, 4, orders::texts::kNoEditRight};
const WriteRight kTripRemoveRight{"orders.CourierTrips.remove", kOrderFeature, AccessLevels::kFull, orders::texts::kNoDeleteRight};
} // namespace

// Values come in layers: the stored invoice first, when the request names one, then whatever the
// request itself carries, and last the address, which depends on the mode. A later layer replaces
// an earlier one.
OpenerInvoice CourierTrips::opener(const QVariantMap &request) const
{
    OpenerInvoice o;
    // A missing key reads as 0, so a request without a mode takes the path of the other order
    // forms, and one without an id skips the invoice read.
    o.mode = request.value(lit(u"PeykFormMode")).toInt();
    o.id = request.value(lit(u"IdSefaresh")).toLongLong();
    const db::Database &d = m_session.main();
    if (o.id > 0) {
        // The list's own read: the boxes' values and the version it keeps, from one row.
        if (const auto inv = d.row(InvoiceList::stampedRead(), {o.id})) {
            o.date = inv->value(lit(u"DateSefaresh")).toString();
            o.number = inv->value(lit(u"NumberSefaresh")).toLongLong();
            o.customer = inv->value(lit(u"NameMoshtari")).toString();
            o.customerCode = inv->value(lit(u"CodeMoshtari")).toDouble();
            o.address = inv->value(lit(u"AddressMoshtari")).toString();
            // Mode 1 shows the invoice's total, other modes what remains to be paid. The 'f', 0
            // format writes all digits: 1250000 gives "1250000", where the default format would
            // give "1.25e+06".
            o.amount = QString::number(inv->value(o.mode == 1 ? lit(u"CurTotal") : lit(u"CurBaghi")).toDouble(), 'f', 0);
            // insert() compares this version with the stored invoice, so it has to come from the
            // same row as the values shown.
            o.version = InvoiceList::listedVersion(*inv);
        }
    }
    // The test is for the key and not for its value: a key that is present but empty overwrites
    // what was read from the invoice, while an absent key leaves it.
    const auto take = [&](const char *key, auto apply) {
        if (request.contains(QString::fromLatin1(key)))
            apply(request.value(QString::fromLatin1(key)));
    };
    take("DateSefaresh", [&](const QVariant &v) { o.date = v.toString(); });
    // The opener's invoice number is the one it shows, written by the program.
    take("NumberSefaresh", [&](const QVariant &v) { o.number = v.toString().trimmed().toLongLong(); });
    take("NameMoshtari", [&](const QVariant &v) { o.customer = v.toString(); });
    // The opener's customer box takes digits only; a code that does not read is no customer.
    take("CodeMoshtari", [&](const QVariant &v) { o.customerCode = double(reader::code(v.toString(), QString()).value); });
    take("Mablagh", [&](const QVariant &v) { o.amount = v.toString(); });
    if (o.mode == 1) {
        take("AddressMoshtari", [&](const QVariant &v) { o.address = v.toString(); });
    } else {
        // The simple and main order forms give the customer's own address.
        const auto customer = customers::customerByCode(d, o.customerCode);
        // In these modes the address read from the invoice is dropped in favour of the customer's
        // own, or of nothing when the customer is not found. Code 0 stands for no customer, so the
        // address is cleared even if a record is stored under that code.
        o.address = customer ? customer->address : QString();
        if (o.customerCode == 0)
            o.address.clear();
    }
    return o;
}

QStringList CourierTrips::invoiceNumbers(const QString &date) const
{
    QStringList out;
    // Numbers are listed as stored, one per invoice, so a number used twice on the date appears
    // twice.
    for (const QSqlRecord &r : m_session.main().rows(
             lit(u"SELECT NumberSefaresh FROM Res_tblSefaresh WHERE DateSefaresh = ? ORDER BY NumberSefaresh"), {date}))
        out << QString::number(r.value(0).toLongLong());
    return out;
}

QVector<QSqlRecord> CourierTrips::trips(View view, const QString &date, qint64 number) const
{
    const db::Database &d = m_session.main();
    // All three views leave settled trips out through Tasviyeh = 0. View::All ignores date and
    // number and falls to the query after the switch, which also gives the function a return on
    // every path.
    switch (view) {
    case View::Invoice:
        return d.rows(lit(u"SELECT * FROM Res_tblPeyk WHERE Tasviyeh = 0 AND DateReyk = ? AND NumSefaresh = ? ORDER BY StartTime, IdPeyk"),
                      {date, number});
    case View::Day:
        return d.rows(lit(u"SELECT * FROM Res_tblPeyk WHERE Tasviyeh = 0 AND DateReyk = ? ORDER BY StartTime, IdPeyk"), {date});
    case View::All:
        break;
    }
    return d.rows(lit(u"SELECT * FROM Res_tblPeyk WHERE Tasviyeh = 0 ORDER BY DateReyk, StartTime, IdPeyk"));
}

std::optional<QSqlRecord> CourierTrips::trip(qint64 id) const
{
    // Unlike trips(), this finds a settled trip too.
    return m_session.main().row(lit(u"SELECT * FROM Res_tblPeyk WHERE IdPeyk = ?"), {id});
}

QString CourierTrips::missing(const TripEntry &e)
{
    // The first gap found is the one reported, the courier before the start time; an empty result
    // means nothing is missing. An empty end time is accepted, as a trip still under way has none.
    if (e.courierName.trimmed().isEmpty())
        return t::kNeedCourier;
    if (e.start.trimmed().isEmpty())
        return t::kNeedStart;
    return {};
}

namespace {
// The columns an edit writes, plus Tasviyeh, so a trip settled elsewhere in the meantime also
// counts as changed. The list must stay above kStampedTrip, which is built from it during static
// initialisation in order of definition.
const QStringList kStampedColumns{lit(u"R_PerCode"), lit(u"PerName"), lit(u"StartTime"),       lit(u"EndTime"), lit(u"Duration"),
                                  lit(u"NumSefaresh"), lit(u"Mablagh"), lit(u"MablaghDaryafti"), lit(u"Mandeh"), lit(u"Tasviyeh")};
const QString kStampedTrip = db::stampedRowRead(lit(u"Res_tblPeyk"), kStampedColumns, lit(u"IdPeyk"));
} // namespace

// Reads the version as stored now, whereas listedVersion() below takes it from a row already at
// hand. Both use the same column list, without which the two versions could not be compared.
db::Loaded CourierTrips::stampOf(qint64 id) const { return db::loadedVersion(m_session.main(), kStampedTrip, {id}); }

db::Loaded CourierTrips::listedVersion(const QSqlRecord &row) { return db::listedVersion(row, kStampedColumns); }

namespace {

// The columns a save writes of both a new and an edited trip, read as the
// shared reader reads them; refused before anything is written.
db::ColumnValues tripValues(const Session &session, const TripEntry &e, double &differenceOut)
{
    if (const QString refusal = CourierTrips::missing(e); !refusal.isEmpty())
        throw UserRefusal(refusal);
    const cash::Personnel personnel(session);
    // The code is tried first and the last name is the fallback, both when no code was given and
    // when the code finds nobody. The row then takes the code of the person found but keeps the
    // name as entered.
    auto person = e.courierCode > 0 ? personnel.byCode(double(e.courierCode)) : std::nullopt;
    if (!person)
        person = personnel.byLastName(e.courierName);
    if (!person)
        throw UserRefusal(t::kNeedCourier);
    // Both amounts are read here, ahead of any transaction, so a text that does not read stops the
    // save before a lock is taken.
    const double amount = reader::amount(e.amount, totalField(t::kOrderAmount)).orRefuse();
    const double received = reader::amount(e.received, receiptField(t::kReceived)).orRefuse();
    // Holds the size of the gap without its direction: an amount of 500000 gives 100000 for a
    // receipt of 400000 and of 600000 alike. Which way it goes can be told from the two amounts
    // stored beside it.
    const double difference = std::fabs(received - amount);
    db::ColumnValues values{{lit(u"R_PerCode"), double(person->codeText.toLongLong()) /* the stored code */},
                            {lit(u"PerName"), e.courierName},
                            {lit(u"StartTime"), e.start},
                            {lit(u"EndTime"), e.end},
                            {lit(u"Duration"), e.duration},
                            {lit(u"NumSefaresh"), db::columnCode(lit(u"Res_tblPeyk"), lit(u"NumSefaresh"), e.number, QStringLiteral("شماره فاكتور")).orRefuse()},
                            {lit(u"Mablagh"), amount},
                            {lit(u"MablaghDaryafti"), received},
                            {lit(u"Mandeh"), difference}};
    differenceOut = difference;
    return values;
}

} // namespace

SavedTrip CourierTrips::insert(const TripEntry &e, const OpenerInvoice &o) const
{
    const Grant grant = m_session.access.grant(kTripInsertRight);
    SavedTrip saved;
    double difference = 0;
    db::ColumnValues values = tripValues(m_session, e, difference);
    saved.difference = formatAmountOrBlank(difference);
    // These columns are set once, when the trip is created; update() does not write them. A trip
    // opened without an invoice is stored with R_IdSefaresh 0.
    values += {{lit(u"DateReyk"), e.date},
               {lit(u"CodeMoshtari"), o.customerCode},
               {lit(u"NameMoshtari"), o.customer},
               {lit(u"AddressMoshtari"), o.address},
               {lit(u"Tasviyeh"), false},
               {lit(u"R_IdSefaresh"), o.id}};
    const db::Database &d = m_session.main();
    // The invoice check and the insert share one transaction. With no invoice behind the form (id
    // 0) there is nothing to compare, and the trip is written directly.
    saved.id = db::inTransaction(d, grant, [&] {
        // A trip of an invoice is written against the invoice the form showed.
        if (o.id > 0)
            InvoiceList::refuseIfChangedSinceListed(d, o.id, db::shownVersion(o.version));
        return d.insert(lit(u"Res_tblPeyk"), values, lit(u"IdPeyk"));
    });
    return saved;
}

SavedTrip CourierTrips::update(const db::Loaded &loaded, const TripEntry &e) const
{
    const Grant grant = m_session.access.grant(kTripUpdateRight);
    SavedTrip saved;
    double difference = 0;
    const db::ColumnValues values = tripValues(m_session, e, difference);
    saved.difference = formatAmountOrBlank(difference);
    const db::Database &d = m_session.main();
    // An edited trip keeps its own invoice and customer, whatever form is open.
    db::inTransaction(d, grant, [&] {
        // Lock, compare, write, in this order: with the comparison ahead of the lock, another
        // workstation could still save in between and have its change overwritten.
        db::lockTable(d, lit(u"Res_tblPeyk"));
        db::refuseIfChanged(d, loaded, kStampedTrip, {e.id});
        // Just the columns from tripValues() are written, so DateReyk, the customer columns,
        // R_IdSefaresh and Tasviyeh stay as stored.
        d.update(lit(u"Res_tblPeyk"), values, lit(u"IdPeyk = ?"), {e.id});
    });
    saved.id = e.id;
    return saved;
}

void CourierTrips::remove(const db::Loaded &loaded, qint64 id) const
{
    const Grant grant = m_session.access.grant(kTripRemoveRight);
    const db::Database &d = m_session.main();
    db::inTransaction(d, grant, [&] {
        db::lockTable(d, lit(u"Res_tblPeyk"));
        db::refuseIfChanged(d, loaded, kStampedTrip, {id});
        // Removes the trip row alone; the invoice's courier columns are not touched here, whereas
        // CourierDispatch::removeTrip() also takes the courier off the invoice.
        d.exec(lit(u"DELETE FROM Res_tblPeyk WHERE IdPeyk = ?"), {id});
    });
}

namespace {

// What the group assignment's list shows of an invoice, and its courier.
const QStringList kUnassignedColumns{lit(u"IdSefaresh"),  lit(u"NumberSefaresh"),  lit(u"DateSefaresh"), lit(u"NameMoshtari"),
                                     lit(u"CodeMoshtari"), lit(u"CurBaghi"),        lit(u"AddressMoshtari"), lit(u"txtNamePayek"),
                                     lit(u"PeykCode"),     lit(u"CurTotal")};

} // namespace

// Reads one invoice by id with the columns of the list. CourierDispatch::assign() passes this text
// through forInvoiceWrite() and compares the result with unassignedInvoiceVersion(), so both must
// be built from the same columns.
QString unassignedInvoiceRead() { return db::stampedRowRead(lit(u"Res_tblSefaresh"), kUnassignedColumns, lit(u"IdSefaresh")); }

// The row must carry the columns of kUnassignedColumns, as those from invoicesWithoutCourier() do.
// The courier's name and code are among them, so an invoice given a courier since it was listed no
// longer matches.
db::Loaded unassignedInvoiceVersion(const QSqlRecord &listed) { return db::listedVersion(listed, kUnassignedColumns); }

QVector<QSqlRecord> CourierTrips::invoicesWithoutCourier(const QString &date) const
{
    // Asked before the query, at the view level; giving out the listed invoices needs the edit
    // level, which assign() asks for itself.
    m_session.access.require(kCourierFeature, kCourierViewLevel, t::kNoRight);
    // The select list is joined from kUnassignedColumns, so a column added there reaches the list
    // and its version together. A missing courier may be stored as NULL or as an empty text, and
    // both are matched.
    return m_session.main().rows(lit(u"SELECT %1 FROM Res_tblSefaresh WHERE DateSefaresh = ? AND "
                                      u"(txtNamePayek IS NULL OR txtNamePayek = '') ORDER BY IdSefaresh")
                                     .arg(kUnassignedColumns.join(lit(u", "))),
                                 {date});
}

} // namespace tarvelo::orders::couriers
