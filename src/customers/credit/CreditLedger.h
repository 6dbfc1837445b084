#pragma once
#include "common/db/Database.h"

#include <QSqlRecord>
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::customers {

// What the credit statement lists. Modes: 1 deposits; 2 and 3 purchases and
// balances counted by orders (the sales system); 12 and 13 the same counted
// by withdrawals. The mode alone decides the system, whoever opens it.
struct StatementOptions {
    int mode = 1;
    bool detail = false;            // detail lines, and in modes 3 and 13 the running balance
    std::optional<qint64> customer; // one customer only
    QString dateFrom;               // empty: no date limit
    QString dateTo;
    int year = 0;

    bool withDeposits() const { return mode == 1 || mode == 3 || mode == 13; }
    bool withPurchases() const { return mode != 1; }
    bool salesSystem() const { return mode == 2 || mode == 3; }
    bool runningBalance() const { return detail && (mode == 3 || mode == 13); }
};

// The reads of the credit screens and printouts: the customer list, one
// customer's deposits and withdrawals of a year, the statement's rows and
// the withdrawal list. No widgets, no writes to the main database.
class CreditLedger {
public:
    explicit CreditLedger(const db::Database &main) : m_db(main) {}

    // Active customers by number, and inactive ones whose credit of `year`
    // is not nil (their money is still theirs): NumberEshterak, LastName,
    // FirstName, txtNumberKart. `name` matches either name anywhere (ي/ی,
    // ك/ک alike).
    QVector<QSqlRecord> customers(const QString &name, bool cardHoldersOnly, int year) const;
    // IDVariz, R_CodeMoshtari, CodeVariz, DateVariz, CurVariz, SaleMali; newest first.
    QVector<QSqlRecord> deposits(qint64 code, int year) const;
    // IdKasr, DateKasr, CurKasr, TypeMahalKasr, R_CodeMoshtari, UserKasr, SaleMali; newest first.
    QVector<QSqlRecord> withdrawals(qint64 code, int year) const;
    // The subscription number of the customer whose card number is the one
    // read (through the same identifier rule as when it was registered).
    std::optional<qint64> cardHolder(const QString &identifier) const;

    // Empties the scratch table SodoZiyan and fills it with the statement's
    // rows in one transaction; returns the number of rows written.
    int fillStatement(const db::Database &scratch, const StatementOptions &options) const;
    // The statement's rows as its layout reads them.
    static QVector<QSqlRecord> statementRows(const db::Database &scratch);

    // The year's withdrawals dated from..to (as text) by place and date:
    // TypeMahalKasr, DateKasr, R_CodeMoshtari, CustomerName, CurKasr. A
    // withdrawal whose customer was deleted keeps its line, without a name.
    QVector<QSqlRecord> withdrawalList(const QString &from, const QString &to, int year) const;

private:
    db::Database m_db;
};

} // namespace tarvelo::customers
