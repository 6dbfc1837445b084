#pragma once
// The delivery courier of an invoice, kept in the invoice row and as the
// invoice's open trip (Res_tblPeyk), which the trips form lists: assigned by
// the courier's personnel code, removed again, one courier at a time. Both
// are one transaction that judges the invoice as it is at that moment, so two
// workstations cannot give one invoice two couriers.
#include "common/db/RowStamp.h"
#include "common/session/Session.h"

#include <QVector>

#include <optional>

namespace tarvelo::orders {

struct Courier {
    qint64 code = 0; // CodePer
    QString name;    // LastNamePer
};

struct CourierOnInvoice {
    QString name;         // txtNamePayek
    QString dispatchTime; // txtTimePeyk, "HH:MM"
    // The invoice's version as its list reads the row, as the courier write
    // left it (or as stored, from onInvoice): what the listed row carries next.
    std::optional<db::Loaded> listed;
};

// The invoice's open trip, as every screen that gives an invoice a courier
// writes it: the courier, the start time, the invoice's date, number,
// customer and what it still owes. Inside the caller's transaction.
qint64 insertOpenTrip(const db::Database &main, qint64 invoiceId, qint64 courierCode, const QString &courierName,
                      const QString &startTime);
// The courier of the invoice's open (unsettled) trip, found by the invoice's
// date and number; empty when it has none.
QString openTripCourier(const db::Database &main, const QString &date, qint64 number);

// The invoice row's courier columns as the courier screens write them, each
// inside the caller's transaction.
// Gives the invoice `courier` dispatched at `time` while it has no courier;
// `freshTrip` also clears the end time and duration of an earlier trip.
// False when the invoice has a courier already (or is not there).
bool giveCourierIfNone(const db::Database &main, qint64 invoiceId, const Courier &courier, const QString &time, bool freshTrip);
// The return time of every invoice of `date` the courier is still out with.
int recordCourierReturn(const db::Database &main, const QString &date, qint64 courierCode, const QString &time);
// Takes whatever courier off the invoice; false when there is no such invoice.
bool clearCourier(const db::Database &main, qint64 invoiceId);
// Takes the courier off the invoice only while it still carries that courier
// (by code or name) and he has not settled it.
void clearCourierOfTrip(const db::Database &main, qint64 invoiceId, qint64 courierCode, const QString &courierName);
// The courier handed in the invoice's money.
void markCourierSettled(const db::Database &main, qint64 invoiceId);

class CourierAssignment {
public:
    explicit CourierAssignment(const Session &session) : m_session(session) {}

    // The active motorbike couriers, by name.
    QVector<Courier> couriers() const;

    // Gives the invoice the courier `courierCode`, dispatched now, as a list
    // showed the invoice (`listed`: the row's version from the list's read).
    // Refused while another courier is recorded (the text names that one),
    // as changed elsewhere when the invoice changed since the list showed it,
    // for a code no personnel row has, and without the settlement right.
    CourierOnInvoice assign(qint64 invoiceId, qint64 courierCode, const db::Loaded &listed) const;
    // Takes the courier off the invoice as a list showed it (`listed`, which
    // covers the courier's name and dispatch time): refused as changed
    // elsewhere when the invoice changed since (another dispatch, or none),
    // and once the courier settled it.
    CourierOnInvoice remove(qint64 invoiceId, const db::Loaded &listed) const;

    // The courier the invoice carries now, as the list shows him.
    CourierOnInvoice onInvoice(qint64 invoiceId) const;

private:
    void checkRight() const;
    const Session &m_session;
};

} // namespace tarvelo::orders
