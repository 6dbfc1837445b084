#pragma once
#include "common/db/RowStamp.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::orders::couriers {

// Which order form opened the trips form for its invoice, and what the
// trips take from that invoice.
struct OpenerInvoice {
    int mode = 0;          // 1 classic, 3 simple, 6 main order form
    qint64 id = 0;         // IdSefaresh
    QString date;
    qint64 number = 0;
    QString customer;
    double customerCode = 0;
    QString address;
    QString amount;        // classic: the invoice total; else what is still to pay
    // The invoice as it stood when the form opened over it, as the invoice
    // lists keep it: a trip of an invoice changed or deleted since is refused.
    std::optional<db::Loaded> version;
};

// One trip as the trips form enters it.
struct TripEntry {
    qint64 id = 0;          // 0: a new trip
    qint64 courierCode = 0; // CodePer of the chosen courier; 0: found by name
    QString courierName;
    QString date;
    QString start, end, duration;
    QString number;         // the invoice number box
    QString amount;         // amount to collect, as shown
    QString received;       // as typed
};

struct SavedTrip {
    qint64 id = 0;
    QString difference; // received less the amount, without sign, "#,#" (empty for 0)
};

// Courier trips (Res_tblPeyk) as the trips form records and lists them.
class CourierTrips {
public:
    enum class View { Invoice, Day, All };

    explicit CourierTrips(const Session &session) : m_session(session) {}

    // The opener's invoice from the open request: {PeykFormMode, IdSefaresh}
    // and optionally the values the order form shows (DateSefaresh,
    // NumberSefaresh, NameMoshtari, CodeMoshtari, AddressMoshtari, Mablagh),
    // which win over the stored invoice.
    OpenerInvoice opener(const QVariantMap &request) const;

    QStringList invoiceNumbers(const QString &date) const;
    // Unsettled trips: of the invoice (`date`, `number`), of the day, or all.
    QVector<QSqlRecord> trips(View view, const QString &date, qint64 number) const;
    std::optional<QSqlRecord> trip(qint64 id) const;

    // The warning a save would refuse with, or an empty text.
    static QString missing(const TripEntry &entry);
    // A new trip of the opener's invoice.
    SavedTrip insert(const TripEntry &entry, const OpenerInvoice &opener) const;
    // The changes of trip `entry.id`, which keeps its own invoice and
    // customer. `loaded`: the trip as the form read it; one another
    // workstation changed, settled or deleted since is refused.
    SavedTrip update(const db::Loaded &loaded, const TripEntry &entry) const;
    void remove(const db::Loaded &loaded, qint64 id) const;
    // The version of what the form writes of trip `id`, its settlement too,
    // taken before it reads it.
    db::Loaded stampOf(qint64 id) const;
    // The version of a trip as a read of its whole row gave it (a list of
    // trips(), or trip()): what its update or delete carries.
    static db::Loaded listedVersion(const QSqlRecord &row);

    // The invoices of `date` without a courier, in stored order, each with
    // the columns its version covers. Needs the courier right.
    QVector<QSqlRecord> invoicesWithoutCourier(const QString &date) const;

private:
    const Session &m_session;
};

// The stamped read of one invoice of the group assignment's list, and the
// version of a row of invoicesWithoutCourier() from that list's read.
QString unassignedInvoiceRead();
db::Loaded unassignedInvoiceVersion(const QSqlRecord &listed);

} // namespace tarvelo::orders::couriers
