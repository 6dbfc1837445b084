#pragma once
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tarvelo {
class Session;
}

namespace tarvelo::orders::couriers {

// The courier work tab's filter, read afresh by each search.
struct CourierFilter {
    bool settled = false; // settled with the courier, or not yet
    QString from, to;     // both given: the period, inclusive; else every date
    QString courier;      // empty: every invoice, with or without a courier
    QString group;        // work group; empty: every group
};

// The courier work of a period and its settlement. Every operation needs
// the courier right.
class CourierWork {
public:
    explicit CourierWork(const Session &session) : m_session(session) {}

    QStringList workGroups() const;
    // Whole invoice rows by courier, date and dispatch time.
    QVector<QSqlRecord> search(const CourierFilter &filter) const;
    // The invoices not yet settled with a courier between `from` and `to`
    // (an empty date matches nothing on its side), by date and time.
    QVector<QSqlRecord> openOfPeriod(const QString &from, const QString &to) const;
    // Settles the listed invoices (`shown`: their whole rows as the list
    // read them, their version) that carry a courier and are not yet settled
    // with one, in one transaction: what they still owe is paid in cash (card
    // parts stay) and they are marked settled with the courier. Refused,
    // nothing settled, when one differs from what the list showed (another
    // workstation changed it, gave it to another courier or settled it).
    // Returns how many were settled.
    int settle(const QVector<QSqlRecord> &shown) const;

    static double total(const QVector<QSqlRecord> &rows);

private:
    const Session &m_session;
};

} // namespace tarvelo::orders::couriers
