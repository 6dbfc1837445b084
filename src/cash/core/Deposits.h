#pragma once
#include "common/db/RowStamp.h"

#include <QSqlRecord>
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::cash {

// The base-data form's deposit frame: an older, smaller view of the ledger
// Res_tblVariz that lists every row of every year and writes only the date,
// description, deposit amount and party.
struct DepositFilter {
    QString fromDate; // alone: that one day; with toDate: the range
    QString toDate;   // ignored without fromDate
    QString partyCodeText; // not empty: txtCodeTaraf equals its numeric value
};

struct DepositEntry {
    QString date;
    QString description;
    QString amountText;
    QString partyCodeText;
    QString partyName;
    QString cashBox; // the name of the cash box the frame was opened over
};

class Deposits {
public:
    explicit Deposits(const Session &session);

    // Whole rows, ordered by date (then IdCur, so rows of one day keep their order).
    QVector<QSqlRecord> all() const;
    QVector<QSqlRecord> filtered(const DepositFilter &filter) const;
    // The deposit report's rows: the same filter, by date then IdCur, less
    // the rows the ledger deleted by mark.
    QVector<QSqlRecord> reportRows(const DepositFilter &filter) const;

    static QString validate(const DepositEntry &entry);
    qint64 add(const DepositEntry &entry) const;
    // Rewrites a deposit row as the frame loaded it (`loaded`, stampOf): a
    // row another workstation changed or deleted since, withdrawal rows and
    // rows of an expense or a hall payment are refused (UserRefusal).
    void update(qint64 idCur, const DepositEntry &entry, const db::Loaded &loaded) const;
    // Removes the row outright; refused as update is.
    void remove(qint64 idCur, const db::Loaded &loaded) const;
    // The version of what the frame shows and writes of a row, as stored now.
    db::Loaded stampOf(qint64 idCur) const;
    // The same version of a row of all() or filtered(), from that read: the
    // frame keeps it for the row's edit and delete.
    static db::Loaded listedVersion(const QSqlRecord &listed);

private:
    QVector<QSqlRecord> select(const DepositFilter &filter, bool leaveOutDeleted) const;

    const Session &m_session;
};

} // namespace tarvelo::cash
