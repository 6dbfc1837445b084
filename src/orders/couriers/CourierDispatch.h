#pragma once
#include <QSqlRecord>
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::orders::couriers {

// Feature of the access rights that guards the courier report, settlement
// and the group assignment.
inline constexpr int kCourierFeature = 19;
// The report and the group tab open at the view level (3); settling and
// assigning write, which needs the edit level.
inline constexpr int kCourierViewLevel = 3;
inline constexpr int kCourierEditLevel = 4;

// The clock's time "HH:MM".
QString clockTime();
// How long a trip took, "HH:MM", from `start` to `end` (both "HH:MM"); a trip
// that ends before it started ran past midnight. Empty when either is no time.
QString tripDuration(const QString &start, const QString &end);

// A courier as the courier screens hold it.
struct Courier {
    qint64 code = 0; // CodePer
    QString name;    // LastNamePer
    QString mobile;
};

// What the dispatch screens show of an invoice.
struct DispatchedInvoice {
    qint64 id = 0;
    qint64 number = 0;
    double customerCode = 0;
    QString customer;
    QString address;
    QString mobile;
    double total = 0;
    double remaining = 0;
};

struct DispatchResult {
    enum class Outcome { Dispatched, AlreadyAssigned, NotFound };
    Outcome outcome = Outcome::NotFound;
    QString assignedTo; // AlreadyAssigned: the courier the invoice already has
    DispatchedInvoice invoice;
};

// Every write of an invoice's courier columns: the barcode window, the trips
// form's barcode tab and group assignment. An invoice gets a courier only in
// one conditional update that finds it without one, together with its trip
// row, so two workstations scanning one invoice dispatch it once.
class CourierDispatch {
public:
    explicit CourierDispatch(const Session &session) : m_session(session) {}

    // The person whose card carries `scanned`, whatever the position.
    std::optional<Courier> courierByBarcode(const QString &scanned) const;
    // Active couriers for the choice lists.
    QVector<Courier> couriers() const;

    // A text scanned after the courier's card as the invoice number it
    // labels, or why it is none: no courier held yet, or no invoice label
    // (the reader's Persian refusal naming the invoice box).
    struct InvoiceScan {
        qint64 number = 0;
        QString refusal;
    };
    static InvoiceScan readInvoiceScan(const QString &scanned, bool courierHeld);

    // Sends invoice `number` of `date` out with `courier`. `withTrip` also
    // records a trip row (the trips form) and refuses an invoice that has an
    // unsettled trip of that date.
    DispatchResult dispatch(const Courier &courier, const QString &date, qint64 number, bool withTrip) const;
    // The courier's open trips of `date` get the clock's time as return time.
    int closeOpenTrips(qint64 courierCode, const QString &date) const;
    // The courier's invoices of `date` not yet back get the return time;
    // returns how many.
    int recordReturn(qint64 courierCode, const QString &date) const;
    // Takes the courier off the invoice of `shown`, a row of dayInvoices()
    // as the screen listed it; false when there is no such invoice any more.
    // Refused when the invoice carries another dispatch since.
    bool unassign(const QSqlRecord &shown) const;
    // Deletes the trip of `shown`, a row of dayTrips() as the screen listed
    // it, and takes its courier off its invoice. Refused when the trip was
    // changed since; nothing happens when it is gone.
    void removeTrip(const QSqlRecord &shown) const;
    // Gives `courier` the ticked invoices, each a row of
    // CourierTrips::invoicesWithoutCourier() as the list read it (its
    // version); returns how many. Refused, nothing assigned, when one differs
    // from what the list showed: another workstation gave it a courier or
    // changed it since. Needs the courier right.
    int assign(const QVector<QSqlRecord> &listed, const Courier &courier) const;

    // The barcode window's list: the day's invoices of one courier (code 0:
    // the invoices without one), or (nullopt) every dispatched invoice.
    QVector<QSqlRecord> dayInvoices(const QString &date, std::optional<qint64> courierCode) const;
    // Every trip of `date`, settled or not, in the order recorded.
    QVector<QSqlRecord> dayTrips(const QString &date) const;

    // Queues the dispatch message for the invoice's customer when the SMS
    // settings ask for it; false when nothing was queued.
    bool queueDispatchSms(const DispatchedInvoice &invoice) const;
    static QString dispatchSmsText(double total, const QString &courierText);

private:
    const Session &m_session;
};

} // namespace tarvelo::orders::couriers
