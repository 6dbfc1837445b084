/*
 * Records an invoice's courier in two places: the courier columns of Res_tblSefaresh and an
 * unsettled trip in Res_tblPeyk. The free functions are single steps that open no transaction and
 * check no right, so their callers bring both. assign and remove take the grant first, then in one
 * transaction read the invoice, check it against the version the list showed, change both tables
 * and read the new version back. The caller needs that version for its next write on the same
 * listed row.
 */
#include "orders/core/CourierAssignment.h"

#include "common/core/AppError.h"
#include "common/core/Clock.h"
#include "common/core/WriteRight.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"
#include "orders/core/InvoiceList.h"
#include "orders/core/InvoiceRowLock.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/Settlement.h"

#include <QSqlRecord>

namespace tarvelo::orders {

namespace {

// Sending a courier with an invoice, or taking him off it, changes what the
// invoice is settled by: the settlement feature's level.
const WriteRight kCourierAssignRight{"orders.CourierAssignment.assign", kSettlementFeature, kSettleLevel, texts::kNoSettleRight};
const WriteRight kCourierTakeOffRight{"orders.CourierAssignment.remove", kSettlementFeature, kSettleLevel, texts::kNoSettleRight};

// Callers read the result by position (0 name, 1 code, 2 settled flag, 3 date, 4 number), so the
// column order must stay. A missing invoice throws, which ends the caller's work before it writes
// anything.
QSqlRecord invoiceForWrite(const db::Database &main, qint64 id)
{
    const QString sql = forInvoiceWrite(
        main, lit(u"SELECT txtNamePayek, PeykCode, TasviyehPeyk, DateSefaresh, NumberSefaresh, txtTimePeyk FROM Res_tblSefaresh "
             u"WHERE IdSefaresh = ?"));
    const auto row = main.row(sql, {id});
    if (!row)
        throw UserRefusal(texts::kInvoiceNotFound);
    return *row;
}

} // namespace

// The trip gets a copy of the invoice's figures as they stand at this moment. With 90,000 still
// owed, Mablagh and Mandeh both start at 90,000 and MablaghDaryafti at 0. It does not look for a
// trip that is already open; assign asks openTripCourier before calling it.
qint64 insertOpenTrip(const db::Database &main, qint64 invoiceId, qint64 courierCode, const QString &courierName,
                      const QString &startTime)
{
    const auto inv = main.row(lit(u"SELECT DateSefaresh, NumberSefaresh, CodeMoshtari, NameMoshtari, AddressMoshtari, CurBaghi "
                                   u"FROM Res_tblSefaresh WHERE IdSefaresh = ?"),
                              {invoiceId});
    if (!inv)
        throw UserRefusal(texts::kInvoiceNotFound);
    const double owed = inv->value(5).toDouble();
    return main.insert(lit(u"Res_tblPeyk"), {{lit(u"R_PerCode"), courierCode},
                                          {lit(u"PerName"), courierName},
                                          {lit(u"DateReyk"), inv->value(0).toString()},
                                          {lit(u"StartTime"), startTime},
                                          {lit(u"EndTime"), QString()},
                                          {lit(u"Duration"), QString()},
                                          {lit(u"NumSefaresh"), inv->value(1).toLongLong()},
                                          {lit(u"CodeMoshtari"), inv->value(2).toDouble()},
                                          {lit(u"NameMoshtari"), inv->value(3).toString()},
                                          {lit(u"AddressMoshtari"), inv->value(4).toString()},
                                          {lit(u"Mablagh"), owed},
                                          {lit(u"MablaghDaryafti"), 0},
                                          {lit(u"Mandeh"), owed},
                                          {lit(u"Tasviyeh"), false},
                                          {lit(u"R_IdSefaresh"), invoiceId}},
                       lit(u"IdPeyk"));
}

// Matches by date and number, not by R_IdSefaresh, so a trip that carries no invoice id is found
// as well. With several open trips the lowest IdPeyk gives the name.
QString openTripCourier(const db::Database &main, const QString &date, qint64 number)
{
    const auto trip = main.row(lit(u"SELECT PerName FROM Res_tblPeyk WHERE Tasviyeh = 0 AND DateReyk = ? AND NumSefaresh = ? "
                                    u"ORDER BY IdPeyk LIMIT 1"),
                               {date, number});
    return trip ? trip->value(0).toString() : QString();
}

bool giveCourierIfNone(const db::Database &main, qint64 invoiceId, const Courier &courier, const QString &time, bool freshTrip)
{
    // An invoice without a courier, on both engines and for rows older than the column.
    const QString sql = freshTrip
        ? lit(u"UPDATE Res_tblSefaresh SET txtNamePayek = ?, PeykCode = ?, txtTimePeyk = ?, EndTime = '', Duration = '', "
               u"TasviyehPeyk = ? WHERE IdSefaresh = ? AND (txtNamePayek IS NULL OR txtNamePayek = '')")
        : lit(u"UPDATE Res_tblSefaresh SET txtNamePayek = ?, PeykCode = ?, txtTimePeyk = ?, "
               u"TasviyehPeyk = ? WHERE IdSefaresh = ? AND (txtNamePayek IS NULL OR txtNamePayek = '')");
    // The test for a free invoice is part of the UPDATE, so nothing can slip in between looking
    // and writing: a second caller matches no row and gets false. The recorded name decides here,
    // not PeykCode.
    return main.execAffected(sql, {courier.name, courier.code, time, false, invoiceId}) > 0;
}

// Invoices that already have an end time keep it, so a repeated call does not move an earlier
// return. With three invoices, one of them returned at 12:10, a call for 13:00 changes two and
// returns 2.
int recordCourierReturn(const db::Database &main, const QString &date, qint64 courierCode, const QString &time)
{
    return main.execAffected(lit(u"UPDATE Res_tblSefaresh SET EndTime = ? WHERE DateSefaresh = ? AND PeykCode = ? "
                                  u"AND (EndTime IS NULL OR EndTime = '')"),
                             {time, date, courierCode});
}

// Asks neither who the courier is nor whether he has settled; clearCourierOfTrip is the variant
// with those conditions. The emptied name is what giveCourierIfNone looks for, so the invoice can
// be given out again.
bool clearCourier(const db::Database &main, qint64 invoiceId)
{
    return main.execAffected(lit(u"UPDATE Res_tblSefaresh SET txtNamePayek = '', PeykCode = 0, txtTimePeyk = '', "
                                  u"EndTime = '', Duration = '', TasviyehPeyk = ? WHERE IdSefaresh = ?"),
                             {false, invoiceId})
           > 0;
}

// An invoice that meanwhile went to another courier, or is settled, is left as it is, and the
// caller is not told.
void clearCourierOfTrip(const db::Database &main, qint64 invoiceId, qint64 courierCode, const QString &courierName)
{
    main.exec(lit(u"UPDATE Res_tblSefaresh SET txtNamePayek = '', PeykCode = 0, txtTimePeyk = '', EndTime = '', Duration = '', "
                   u"TasviyehPeyk = ? WHERE IdSefaresh = ? AND TasviyehPeyk = 0 AND (PeykCode = ? OR txtNamePayek = ?)"),
              {false, invoiceId, courierCode, courierName});
}

// Sets the flag on the invoice alone; the trip has its own Tasviyeh, and remove looks at both.
void markCourierSettled(const db::Database &main, qint64 invoiceId)
{
    main.exec(lit(u"UPDATE Res_tblSefaresh SET TasviyehPeyk = ? WHERE IdSefaresh = ?"), {true, invoiceId});
}

void CourierAssignment::checkRight() const
{
    m_session.access.require(kCourierAssignRight.feature(), kCourierAssignRight.level(), kCourierAssignRight.refusal());
}

QVector<Courier> CourierAssignment::couriers() const
{
    const db::Database &main = m_session.main();
    QVector<Courier> out;
    // The %1 takes the sort expression for the name; CodePer after it keeps couriers of the same
    // name in a fixed order.
    for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT CodePer, LastNamePer FROM Res_tblPersonel WHERE IsRakesd = 0 AND Semat = ? ORDER BY %1, CodePer")
                                             .arg(main.persianOrder(lit(u"LastNamePer"))),
                                         {texts::kCourierPost}))
        out << Courier{r.value(0).toLongLong(), r.value(1).toString()};
    return out;
}

CourierOnInvoice CourierAssignment::onInvoice(qint64 invoiceId) const
{
    // The row as the list reads it: the courier shown and the version the
    // next write carries come from this one read.
    const auto row = m_session.main().row(InvoiceList::stampedRead(), {invoiceId});
    // For a missing invoice the version stays unset along with the empty name and time, so there
    // is nothing to pass on to assign or remove.
    if (!row)
        return {};
    const InvoiceListRow listed = InvoiceList::listedRow(*row);
    return CourierOnInvoice{listed.courier, listed.dispatchTime, listed.version()};
}

CourierOnInvoice CourierAssignment::assign(qint64 invoiceId, qint64 courierCode, const db::Loaded &listed) const
{
    // Taken before the transaction starts, so a user without the right is refused before the
    // invoice is read.
    const Grant grant = m_session.access.grant(kCourierAssignRight);
    const db::Database &main = m_session.main();
    return db::inTransaction(main, grant, [&] {
        const QSqlRecord invoice = invoiceForWrite(main, invoiceId);
        // Tested ahead of the version check: when another desk has just sent a courier, the user
        // sees that courier's name instead of the general message that the invoice changed.
        if (invoice.value(1).toLongLong() > 0)
            throw UserRefusal(texts::kCourierNamed + invoice.value(0).toString() + texts::kCourierAlreadyAssigned);
        // The courier goes with the invoice the list showed, not one another
        // desk changed since (its customer, address or money).
        InvoiceList::refuseIfChangedSinceListed(main, invoiceId, listed);
        const auto courier = main.row(lit(u"SELECT LastNamePer FROM Res_tblPersonel WHERE CodePer = ? ORDER BY IdPer"), {courierCode});
        if (!courier)
            throw UserRefusal(texts::kCourierUnknown);
        // One clock reading serves both the trip's StartTime and the invoice's txtTimePeyk, so the
        // two cannot differ by a minute.
        CourierOnInvoice on{courier->value(0).toString(), Clock::current().now().toString(lit(u"HH:mm"))};
        // A trip entered on the trips form names the invoice's courier too.
        if (const QString other = openTripCourier(main, invoice.value(3).toString(), invoice.value(4).toLongLong()); !other.isEmpty())
            throw UserRefusal(texts::kCourierNamed + other + texts::kCourierAlreadyAssigned);
        insertOpenTrip(main, invoiceId, courierCode, on.name, on.dispatchTime);
        main.update(lit(u"Res_tblSefaresh"),
                    {{lit(u"txtNamePayek"), on.name},
                     {lit(u"txtTimePeyk"), on.dispatchTime},
                     {lit(u"EndTime"), QString()},
                     {lit(u"Duration"), QString()},
                     {lit(u"TasviyehPeyk"), 0},
                     {lit(u"PeykCode"), courierCode}},
                    lit(u"IdSefaresh = ?"), {invoiceId});
        // Read after the update and inside the transaction, so it includes this write. A version
        // taken earlier would make the next write from the same list row look like a change by
        // another desk.
        on.listed = InvoiceList::listedVersionOf(main, invoiceId);
        return on;
    });
}

CourierOnInvoice CourierAssignment::remove(qint64 invoiceId, const db::Loaded &listed) const
{
    const Grant grant = m_session.access.grant(kCourierTakeOffRight);
    const db::Database &main = m_session.main();
    return db::inTransaction(main, grant, [&] {
        const QSqlRecord invoice = invoiceForWrite(main, invoiceId);
        // Another desk took him off, sent another courier, or changed the
        // invoice otherwise since the list showed it.
        InvoiceList::refuseIfChangedSinceListed(main, invoiceId, listed);
        // Settled on the invoice, or on a trip of the courier screens.
        const bool settled = invoice.value(2).toInt() != 0
            || main.scalar(lit(u"SELECT COUNT(*) FROM Res_tblPeyk WHERE R_IdSefaresh = ? AND Tasviyeh <> 0"), {invoiceId}).toInt() > 0;
        // Either flag is enough: an invoice not marked settled is still refused when one of its
        // trips is.
        if (settled)
            throw UserRefusal(texts::kCourierSettledNoRemove);
        // An open trip left behind would still be found by openTripCourier, and the next assign
        // would be refused in the name of the courier just removed.
        main.exec(lit(u"DELETE FROM Res_tblPeyk WHERE R_IdSefaresh = ? AND Tasviyeh = 0"), {invoiceId});
        // The zero PeykCode is what lets a later assign past its first test.
        main.update(lit(u"Res_tblSefaresh"),
                    {{lit(u"txtNamePayek"), QString()},
                     {lit(u"txtTimePeyk"), QString()},
                     {lit(u"EndTime"), QString()},
                     {lit(u"Duration"), QString()},
                     {lit(u"PeykCode"), 0},
                     {lit(u"TasviyehPeyk"), 0}},
                    lit(u"IdSefaresh = ?"), {invoiceId});
        // The empty name and time come with the new version, so the listed row can take another
        // courier without being read again.
        return CourierOnInvoice{QString(), QString(), InvoiceList::listedVersionOf(main, invoiceId)};
    });
}

} // namespace tarvelo::orders
