#pragma once
#include "accounting/books/ReportRange.h"

#include <QPair>
#include <QVariant>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace tarvelo {
class AccessLevels;
}
namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::books {

enum class Book { Ledger, Journal, TrialBalance };
// The main window's entries ask feature 16 at view level 3; the voucher
// editor's buttons ask features 18, 17 and 13 at level 2.
enum class Opener { MainWindow, Editor };
// Throws UserRefusal with the book's own message when the level is too low.
void requireBookRight(const AccessLevels &access, Book book, Opener opener);

// The side a balance stands on: "بد", "بس", or none when level.
struct Balance {
    double amount = 0;
    QString side;
    static Balance of(double debit, double credit);
};

struct Amounts {
    double debit = 0, credit = 0;
    Balance balance() const { return Balance::of(debit, credit); }
};

// Account level of a ledger or a trial balance.
enum class Level { Col, Moeen, Tafsili };

struct LedgerOptions {
    std::optional<QString> description; // every row prints this text instead of its own
    bool appendEtf = false;             // each row's description followed by two blanks and its floating code
};

struct LedgerRow {
    bool final = false;
    QString number;     // the final number of a final row, else the temporary one
    QString headerDate; // the voucher header's date, "yyyy/mm/dd"
    QString description;
    bool debitRow = false;
    double debit = 0, credit = 0;
    Balance running;
    QString col, moeen, tafsili;
};

struct LedgerResult {
    QVector<LedgerRow> rows;
    std::optional<Amounts> broughtForward; // when the dates start after the year's first day
    Amounts period;
    Amounts total() const;
    QString firstDate, lastDate; // header dates of the first and last rows
};

struct JournalRow {
    QString number, date; // the voucher's own state: final number and date once posted
    QString voucherDescription;
    QString col, colName;
    bool debitSide = false;
    double debit = 0, credit = 0;
    bool showDebit = true, showCredit = true; // a row with both sums shows one (first debit, then credits)
    bool firstOfVoucher = false;
};

struct JournalResult {
    QVector<JournalRow> rows;
    Amounts total;
    QString firstDate, lastDate; // of the first and last voucher with lines, for a number range
};

// The journal's grouped query: one row per voucher, side and general account,
// in print order. journal() reads it whole; the journal's layout reads it as
// its pages need it.
struct JournalQuery {
    QString sql;
    QVariantList params;
};

// The journal's query in parts that follow one another in print order, so
// that the first page waits for its own rows only: over dates, the groups
// whose first line falls in a few days at a time (the days of a growing
// number of lines), each summed over the whole range; a number range is one
// part. Asked for the next part on the connection that reads them.
class JournalParts {
public:
    explicit JournalParts(const ReportRange &range, int firstLines = 512);
    std::optional<JournalQuery> next(const db::Database &reader);

private:
    ReportRange m_range;
    int m_lines;
    std::optional<QString> m_after; // the last day of the parts given so far
    bool m_done = false;
};

// Turns the journal query's rows, taken in order, into journal rows: which
// row starts a voucher, which of a row's two sums it shows, and the totals.
class JournalRows {
public:
    // The next query row, its columns given by position.
    JournalRow next(const std::function<QVariant(int)> &column);
    const JournalResult &sums() const { return m_sums; } // totals and dates so far; no rows

private:
    JournalResult m_sums;
    QString m_lastVoucher;
    bool m_marker = false;
};

struct TrialOptions {
    Level level = Level::Col;
    bool hideZeroBalance = false;  // accounts of the chosen level whose totals are level
    bool hideEmptyMoeen = true;    // "0000" subsidiary rows without amounts
    bool hideEmptyTafsili = true;  // "000000" detail rows without amounts
};

struct TrialRow {
    Level level = Level::Col;
    int rank = 0; // general rows: their running number, hidden rows included
    QString col, moeen, tafsili, name;
    bool named = false;
    Amounts amounts;
    bool visible = true;
    bool counted = false; // its amounts enter the footer
};

struct TrialBalance {
    QVector<TrialRow> rows;
    Amounts total;                       // of the counted rows
    double debitBalances = 0, creditBalances = 0;
};

struct Signatures {
    bool found = false;
    QString titles[4];
    QString names[4]; // the first is the current user's
};

// The accounting books over one range of one fiscal year. Every book is a
// few grouped queries; nothing is written.
class Books {
public:
    explicit Books(const db::Database &db);

    LedgerResult ledger(const ReportRange &range, const LedgerOptions &options = {}) const;
    JournalResult journal(const ReportRange &range) const;
    JournalQuery journalQuery(const ReportRange &range) const;
    // Whether the journal of the range has a row, without reading its rows.
    bool journalHasRows(const ReportRange &range) const;
    TrialBalance trialBalance(const ReportRange &range, const TrialOptions &options) const;
    // The header dates of the lowest and highest voucher with lines in a
    // number range ("" when none): a number range's period.
    QPair<QString, QString> numberRangeDates(const ReportRange &range) const;
    // The signature set of a kind of report: 5 under the ledger and journal, 3 under the trial balance.
    Signatures signatures(const QString &userName, int type = 5) const;

private:
    const db::Database &m_db;
};

} // namespace tarvelo::accounting::books
