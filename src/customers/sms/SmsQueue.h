#pragma once
#include "common/db/RowStamp.h"
#include "common/db/Database.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tarvelo {
class Session;
}

namespace tarvelo::customers {

// One message to queue.
struct SmsMessage {
    QString number; // recipient's mobile
    QString text;   // stored byte for byte (line breaks are single CRs)
};

// The SMS queue (tbl_SMS_One of the SMS database). Every writer appends
// here (mobiles as the register keeps them, "09…"); the outside sender takes
// the rows whose FlagSend is no, sends them,
// sets FlagSend and writes its time of sending into SendTime.
class SmsQueue {
public:
    // Source labels of the writers.
    static const QString kGroupSms;       // group messages
    static const QString kRestaurant;     // customers who stopped ordering
    static const QString kOrder;          // order forms after a save
    static const QString kCourier;        // barcode dispatch

    explicit SmsQueue(const db::Database &sms) : m_db(sms) {}
    // The queue the main window opened at start. Refuses, in Persian, when it
    // could not be opened (a wrong path in the SMS settings).
    static const db::Database &database(const Session &session);

    // Queues the messages in their order as one batch: all rows or, on a
    // failure, none. Every failure of the queue database is refused in
    // Persian; rows already queued are never touched. Date is the working date; the
    // time is the clock's "HH:MM:SS" when the batch is written.
    void append(const QVector<SmsMessage> &messages, const QString &source, const QString &user, const QString &date) const;

    enum class Filter { All, Sent, NotSent };
    // Newest first by date and time (as text); `date` empty: every date.
    QVector<QSqlRecord> list(Filter filter, const QString &date = {}) const;
    // A row of list() with its version from that read: its delete carries it,
    // so a message the sender or another workstation changed since (sent,
    // delivered) or deleted is refused, nothing deleted.
    static db::Loaded listedVersion(const QSqlRecord &listed);
    void remove(qint64 id, const db::Loaded &listed) const;

private:
    db::Database m_db;
};

} // namespace tarvelo::customers
