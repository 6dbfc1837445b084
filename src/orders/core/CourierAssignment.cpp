#include "orders/core/CourierAssignment.h"

#include "common/core/AppError.h"
#include "common/core/Clock.h"
#include "common/db/Transaction.h"
#include "orders/core/InvoiceRowLock.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/Settlement.h"

#include <QSqlRecord>

namespace tarvelo::orders {

namespace {

QString s(const char *t) { return QString::fromLatin1(t); }

QSqlRecord invoiceForWrite(const db::Database &main, qint64 id)
{
    const QString sql = forInvoiceWrite(
        main, s("SELECT txtNamePayek, PeykCode, TasviyehPeyk, DateSefaresh, NumberSefaresh FROM Res_tblSefaresh WHERE IdSefaresh = ?"));
    const auto row = main.row(sql, {id});
    if (!row)
        throw UserRefusal(texts::kInvoiceNotFound);
    return *row;
}

} // namespace

qint64 insertOpenTrip(const db::Database &main, qint64 invoiceId, qint64 courierCode, const QString &courierName,
                      const QString &startTime)
{
    const auto inv = main.row(s("SELECT DateSefaresh, NumberSefaresh, CodeMoshtari, NameMoshtari, AddressMoshtari, CurBaghi "
                                "FROM Res_tblSefaresh WHERE IdSefaresh = ?"),
                              {invoiceId});
    if (!inv)
        throw UserRefusal(texts::kInvoiceNotFound);
    const double owed = inv->value(5).toDouble();
    return main.insert(s("Res_tblPeyk"), {{s("R_PerCode"), courierCode},
                                          {s("PerName"), courierName},
                                          {s("DateReyk"), inv->value(0).toString()},
                                          {s("StartTime"), startTime},
                                          {s("EndTime"), QString()},
                                          {s("Duration"), QString()},
                                          {s("NumSefaresh"), inv->value(1).toLongLong()},
                                          {s("CodeMoshtari"), inv->value(2).toDouble()},
                                          {s("NameMoshtari"), inv->value(3).toString()},
                                          {s("AddressMoshtari"), inv->value(4).toString()},
                                          {s("Mablagh"), owed},
                                          {s("MablaghDaryafti"), 0},
                                          {s("Mandeh"), owed},
                                          {s("Tasviyeh"), false},
                                          {s("R_IdSefaresh"), invoiceId}},
                       s("IdPeyk"));
}

QString openTripCourier(const db::Database &main, const QString &date, qint64 number)
{
    const auto trip = main.row(s("SELECT PerName FROM Res_tblPeyk WHERE Tasviyeh = 0 AND DateReyk = ? AND NumSefaresh = ? "
                                 "ORDER BY IdPeyk LIMIT 1"),
                               {date, number});
    return trip ? trip->value(0).toString() : QString();
}

bool giveCourierIfNone(const db::Database &main, qint64 invoiceId, const Courier &courier, const QString &time, bool freshTrip)
{
    // An invoice without a courier, on both engines and for rows older than the column.
    const QString sql = freshTrip
        ? s("UPDATE Res_tblSefaresh SET txtNamePayek = ?, PeykCode = ?, txtTimePeyk = ?, EndTime = '', Duration = '', "
            "TasviyehPeyk = ? WHERE IdSefaresh = ? AND (txtNamePayek IS NULL OR txtNamePayek = '')")
        : s("UPDATE Res_tblSefaresh SET txtNamePayek = ?, PeykCode = ?, txtTimePeyk = ?, "
            "TasviyehPeyk = ? WHERE IdSefaresh = ? AND (txtNamePayek IS NULL OR txtNamePayek = '')");
    return main.execAffected(sql, {courier.name, courier.code, time, false, invoiceId}) > 0;
}

int recordCourierReturn(const db::Database &main, const QString &date, qint64 courierCode, const QString &time)
{
    return main.execAffected(s("UPDATE Res_tblSefaresh SET EndTime = ? WHERE DateSefaresh = ? AND PeykCode = ? "
                               "AND (EndTime IS NULL OR EndTime = '')"),
                             {time, date, courierCode});
}

bool clearCourier(const db::Database &main, qint64 invoiceId)
{
    return main.execAffected(s("UPDATE Res_tblSefaresh SET txtNamePayek = '', PeykCode = 0, txtTimePeyk = '', "
                               "EndTime = '', Duration = '', TasviyehPeyk = ? WHERE IdSefaresh = ?"),
                             {false, invoiceId})
           > 0;
}

void clearCourierOfTrip(const db::Database &main, qint64 invoiceId, qint64 courierCode, const QString &courierName)
{
    main.exec(s("UPDATE Res_tblSefaresh SET txtNamePayek = '', PeykCode = 0, txtTimePeyk = '', EndTime = '', Duration = '', "
                "TasviyehPeyk = ? WHERE IdSefaresh = ? AND TasviyehPeyk = 0 AND (PeykCode = ? OR txtNamePayek = ?)"),
              {false, invoiceId, courierCode, courierName});
}

void markCourierSettled(const db::Database &main, qint64 invoiceId)
{
    main.exec(s("UPDATE Res_tblSefaresh SET TasviyehPeyk = ? WHERE IdSefaresh = ?"), {true, invoiceId});
}

void CourierAssignment::checkRight() const
{
    m_session.access.require(kSettlementFeature, kSettleLevel, texts::kNoSettleRight);
}

QVector<Courier> CourierAssignment::couriers() const
{
    const db::Database &main = m_session.main();
    QVector<Courier> out;
    for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT CodePer, LastNamePer FROM Res_tblPersonel WHERE IsRakesd = 0 AND Semat = ? ORDER BY %1, CodePer")
                                             .arg(main.persianOrder(s("LastNamePer"))),
                                         {texts::kCourierPost}))
        out << Courier{r.value(0).toLongLong(), r.value(1).toString()};
    return out;
}

CourierOnInvoice CourierAssignment::assign(qint64 invoiceId, qint64 courierCode) const
{
    checkRight();
    const db::Database &main = m_session.main();
    return db::inTransaction(main, [&] {
        const QSqlRecord invoice = invoiceForWrite(main, invoiceId);
        if (invoice.value(1).toLongLong() > 0)
            throw UserRefusal(texts::kCourierNamed + invoice.value(0).toString() + texts::kCourierAlreadyAssigned);
        const auto courier = main.row(s("SELECT LastNamePer FROM Res_tblPersonel WHERE CodePer = ? ORDER BY IdPer"), {courierCode});
        if (!courier)
            throw UserRefusal(texts::kCourierUnknown);
        CourierOnInvoice on{courier->value(0).toString(), Clock::current().now().toString(s("HH:mm"))};
        // A trip entered on the trips form names the invoice's courier too.
        if (const QString other = openTripCourier(main, invoice.value(3).toString(), invoice.value(4).toLongLong()); !other.isEmpty())
            throw UserRefusal(texts::kCourierNamed + other + texts::kCourierAlreadyAssigned);
        insertOpenTrip(main, invoiceId, courierCode, on.name, on.dispatchTime);
        main.update(s("Res_tblSefaresh"),
                    {{s("txtNamePayek"), on.name},
                     {s("txtTimePeyk"), on.dispatchTime},
                     {s("EndTime"), QString()},
                     {s("Duration"), QString()},
                     {s("TasviyehPeyk"), 0},
                     {s("PeykCode"), courierCode}},
                    s("IdSefaresh = ?"), {invoiceId});
        return on;
    });
}

void CourierAssignment::remove(qint64 invoiceId) const
{
    checkRight();
    const db::Database &main = m_session.main();
    db::inTransaction(main, [&] {
        const QSqlRecord invoice = invoiceForWrite(main, invoiceId);
        // Settled on the invoice, or on a trip of the courier screens.
        const bool settled = invoice.value(2).toInt() != 0
            || main.scalar(s("SELECT COUNT(*) FROM Res_tblPeyk WHERE R_IdSefaresh = ? AND Tasviyeh <> 0"), {invoiceId}).toInt() > 0;
        if (settled)
            throw UserRefusal(texts::kCourierSettledNoRemove);
        main.exec(s("DELETE FROM Res_tblPeyk WHERE R_IdSefaresh = ? AND Tasviyeh = 0"), {invoiceId});
        main.update(s("Res_tblSefaresh"),
                    {{s("txtNamePayek"), QString()},
                     {s("txtTimePeyk"), QString()},
                     {s("EndTime"), QString()},
                     {s("Duration"), QString()},
                     {s("PeykCode"), 0},
                     {s("TasviyehPeyk"), 0}},
                    s("IdSefaresh = ?"), {invoiceId});
    });
}

} // namespace tarvelo::orders
