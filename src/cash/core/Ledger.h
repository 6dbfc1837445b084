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

// The cash-box ledger screen's work on Res_tblVariz: the list of the fiscal
// year's rows with its totals, entry, edit and deletion by mark.
struct LedgerFilter {
    QString fromDate; // compared as text, both ends included
    QString toDate;
    QString partyCodeText; // its numeric value; 0 or empty lists every party
};

struct LedgerList {
    QVector<QSqlRecord> rows; // whole rows
    double deposits = 0;
    double withdrawals = 0;
    // "#,#" of the balance, in parentheses when withdrawals exceed deposits.
    QString balanceText() const;
};

// What the entry fields hold.
struct LedgerEntry {
    QString date;
    QString kind; // "واريز" is a deposit, any other text a withdrawal
    QString amountText;
    QString partyCodeText;
    QString partyName;
    QString description;
    QString cashBox;
};

class Ledger {
public:
    explicit Ledger(const Session &session);

    LedgerList list(const LedgerFilter &filter) const;
    std::optional<QSqlRecord> row(qint64 idCur) const;

    // The first failing check's message, or an empty text.
    static QString validate(const LedgerEntry &entry);
    // Inserts a row of this screen; returns its IdCur. Validates first.
    qint64 add(const LedgerEntry &entry) const;
    // Rewrites the typed columns of a row; its origin and entering user stay.
    // `loaded`, stampOf(idCur) when the screen read the row: a row another
    // workstation changed or deleted since is refused (UserRefusal).
    void update(qint64 idCur, const LedgerEntry &entry, const db::Loaded &loaded) const;
    // Marks a row deleted with the user and stamp. Rows made by an expense
    // or a hall payment are refused: they are deleted through their owner.
    // Refused as update is.
    void markDeleted(qint64 idCur, const db::Loaded &loaded) const;
    // The version of what the screen shows and writes of a row, taken before it reads it.
    db::Loaded stampOf(qint64 idCur) const;
    // The same version of a row of list(), from that read: the screen keeps
    // it for the row's edit and delete.
    static db::Loaded listedVersion(const QSqlRecord &listed);

private:
    const Session &m_session;
};

// The refusal shown for a ledger row that belongs to another record.
QString ownedRowRefusal(const QString &sourceText);
// The same for a change of such a row.
QString ownedRowEditRefusal(const QString &sourceText);

} // namespace tarvelo::cash
