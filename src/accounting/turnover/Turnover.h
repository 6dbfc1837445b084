#pragma once
#include "accounting/books/Books.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::turnover {

using books::CodeRange;
using books::Level;
using books::VoucherKind;

struct TurnoverRequest {
    int year = 0;
    bool byDescription = false;
    Level level = Level::Col;
    VoucherKind kind = VoucherKind::Both;
    CodeRange col, moeen, tafsili, markaz, joze;
    bool groupByCentre = false, groupByFloating = false; // the printouts' grouping needs its range
    QString fromDate, toDate;
    QString search; // account names containing it, for the search by description
};

struct TurnoverRow {
    QString col, moeen, tafsili, markaz, etf, name;
    bool heading = false; // an account above the listed ones, without amounts
    double debit = 0, credit = 0;
    double balance() const { return debit - credit; }
};

struct TurnoverResult {
    QVector<TurnoverRow> rows; // in code order, headings before the rows they head
    QString refusal;           // a range refusal, or "nothing found"
};

// Debit and credit per account of the year in force, with headings above
// the listed level; one grouped query per search.
class Turnover {
public:
    explicit Turnover(const db::Database &db);
    TurnoverResult run(const TurnoverRequest &request) const;

private:
    TurnoverResult byCode(const TurnoverRequest &request) const;
    TurnoverResult byDescription(const TurnoverRequest &request) const;
    const db::Database &m_db;
};

} // namespace tarvelo::accounting::turnover
