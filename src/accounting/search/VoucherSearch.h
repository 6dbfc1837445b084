#pragma once
#include "accounting/books/ReportRange.h"
#include "common/core/Reader.h"

#include <QString>
#include <QVector>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::search {

using books::VoucherKind;

// What the vouchers tab looks for: voucher descriptions, or lines by their
// description, reference, amount or cost centre.
enum class SearchKind { Description, LineDescription, Reference, Amount, Centre };

// The amount looked for, as the search reads it and its box takes it: an
// amount of the books, whole rials.
reader::Field searchedAmountField();

struct SearchRequest {
    int year = 0;
    SearchKind kind = SearchKind::LineDescription;
    VoucherKind vouchers = VoucherKind::Both;
    QString text; // contained text, an amount, or a cost-centre code
};

// A found voucher (description search) or voucher line (the other kinds).
// `number` is the voucher's own number: the final number of a final voucher
// found by its description, else the temporary number.
struct FoundRow {
    int number = 0;
    int finalNumber = 0;
    bool final = false;
    QString description, date, etf, centre;
    double debit = 0, credit = 0;
};

struct SearchResult {
    QVector<FoundRow> rows;
    QString refusal; // an empty amount, or nothing found
};

// The vouchers of one account, one row per voucher.
struct DrillRequest {
    int year = 0;
    VoucherKind vouchers = VoucherKind::Both;
    QString col, moeen, tafsili; // the account; an empty moeen is the general level
};

struct DrillRow {
    int number = 0;      // the temporary number the lines carry
    int finalNumber = 0; // the final voucher they were posted into, 0 when none
    bool final = false;
    QString description; // the final voucher's for a final row
    double debit = 0, credit = 0;
    double balance() const { return credit - debit; } // positive: a credit balance
};

struct DrillResult {
    QString caption; // the account's codes and names
    QVector<DrillRow> rows; // final vouchers first, each kind by number
};

// The searches of the advanced reporting form, always within one year.
class VoucherSearch {
public:
    explicit VoucherSearch(const db::Database &db);
    SearchResult search(const SearchRequest &request) const;
    DrillResult drill(const DrillRequest &request) const;

private:
    QVector<FoundRow> byDescription(const SearchRequest &request) const;
    QVector<FoundRow> lines(const SearchRequest &request) const;
    QString caption(const DrillRequest &request) const;
    const db::Database &m_db;
};

// "120 بد", "120 بس" or "0": a balance with its side, as the grids show it.
QString sidedAmount(double signedAmount, const QString &positiveSide, const QString &negativeSide);

} // namespace tarvelo::accounting::search
