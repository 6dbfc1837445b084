#pragma once
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/Voucher.h"
#include "common/core/Reader.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <array>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::vouchers {

// Columns of the voucher lines grid, in the old numbering.
enum GridColumn {
    ColRowNumber = 0,
    ColTafsili = 1,
    ColMoeen = 2,
    ColCol = 3,
    ColDescription = 4,
    ColJoze = 5,
    ColDebit = 6,
    ColCredit = 7,
    ColMarkaz = 8,
    ColId = 9,
    GridColumnCount = 10,
};

using RowCells = std::array<QString, GridColumnCount>;

// What the line editor keeps between the cells of one row: the codes
// accepted so far and the captions of their names.
struct EntryState {
    QString editCol, editMoeen, editTafsili, editMarkaz;
    QString colCaption, moeenCaption, tafsiliCaption, markazCaption;
    QString descCode;   // names of the account codes, stored with the line
    QString descMarkaz; // cost-centre name, stored with the line
    QString descJoze;   // floating-code name, shown only
};

struct CellCommit {
    enum class Outcome { Accepted, Stop, Refusal };
    Outcome outcome = Outcome::Accepted;
    QString text;    // the editor's text after padding
    QString message; // the stop's or refusal's message
    bool written = false; // the text went into the cell
};

// The rules of entering voucher lines (no widgets): which keys a column
// takes, what Enter does to a cell, the end-of-row checks, and the names
// of a row's codes. Codes are looked up in the working year's chart when
// the cell is committed, so a code made meanwhile counts at once.
class LineEntry {
public:
    LineEntry(const db::Database &db, int year, const core::AccountingSettings &settings);

    static bool acceptsCharacter(int column, QChar c);
    // An amount cell as whole rials, read as an amount box reads it; 0 when
    // empty or when it does not read.
    static qint64 amount(const QString &cell);
    // The reading of an amount cell of the column, refused by the column's name.
    static reader::Reading readAmount(const QString &cell, int column);
    // What a debit or credit cell takes, as readAmount reads it.
    static reader::Field amountField(int column);
    static QString formatAmount(double value); // "#,##0"

    // Enter in `column` with the editor's text; `changed` is whether the
    // user changed it since it was laid on the cell. On success the cell
    // (and the lower codes a changed code empties) are updated in `row`.
    CellCommit commit(int column, const QString &typed, bool changed, RowCells &row, EntryState &state) const;

    // The one-side rule of a row: empty, or the message.
    static QString oneSideMessage(const RowCells &row);
    // The end of the last row: codes from the cells and the description; empty or the message.
    QString rowCompleteMessage(const RowCells &row, EntryState &state) const;

    // The caption of a row's account codes ("كد كل: ..."), its cost-centre and floating-code names.
    QString codeTitles(const RowCells &row) const;
    QString markazName(const QString &code) const;
    QString jozeName(const QString &code) const;
    QString colName(const QString &col) const;
    QString moeenName(const QString &col, const QString &moeen) const;
    QString tafsiliName(const QString &col, const QString &moeen, const QString &tafsili) const;

    // The code list beside the editor for a column: (code, name) rows, and
    // the message of an empty list where it has one.
    QVector<QPair<QString, QString>> codeList(int column, const EntryState &state, QString *emptyMessage) const;

    // A grid row as a voucher line, with its captions.
    static core::VoucherLine toLine(const RowCells &row, const QString &descCode, const QString &descMarkaz, qint64 id);

private:
    const db::Database &m_db;
    int m_year;
    core::AccountingSettings m_settings;
};

} // namespace tarvelo::accounting::vouchers
