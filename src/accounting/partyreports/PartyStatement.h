#pragma once
#include <QString>
#include <QVector>

class QSqlRecord;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::partyreports {

// What the statement is asked for: the range, the party under its two
// identities (a customer's subscription number for sales and receipts, a
// company or person code for purchases and expenses), the sources and the view.
struct StatementRequest {
    QString fromDate, toDate;
    QString customerCode, partyCode;
    bool sales = false, purchases = false, expenses = false, receipts = false;
    bool detail = false;
};

// One statement row as the scratch table keeps it; source is 1 sales,
// 2 purchases, 3 expenses, 4 receipts; date is empty on summary rows.
struct StatementRow {
    QString date, group, text;
    double debit = 0, credit = 0;
    int source = 0;
};

// A party's statement from the restaurant's own records, kept to the working
// year. The rows go to the workstation's scratch table; the screen and the
// printout both read them back through rows(), so they show the same lines.
class PartyStatement {
public:
    explicit PartyStatement(const Session &session);
    // Refuses an empty range, or a ticked source whose party box is empty,
    // before anything is written.
    void check(const StatementRequest &request) const;
    QVector<StatementRow> compute(const StatementRequest &request) const;
    // Empties the scratch table and writes the statement, in one transaction.
    void computeIntoScratch(const StatementRequest &request) const;
    // The scratch table's rows in the order of the view: the screen's list and
    // the printout's data are this one query.
    QVector<QSqlRecord> records(bool detail) const;
    QVector<StatementRow> rows(bool detail) const;

private:
    const Session &m_session;
};

} // namespace tarvelo::accounting::partyreports
