#pragma once
#include "accounting/books/ReportRange.h"

#include <QStringList>

#include <optional>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::books {

// The code levels a range box may hold.
enum class CodeKind { Col, Moeen, Tafsili, Markaz, Joze };
int codeWidth(CodeKind kind);

// What a typed code comes to: its zero-filled text and name, or the box's refusal.
struct CodeLookup {
    QString code;
    QString name;
    QString refusal; // empty when found
};

// The lists and look-ups of the range form, from the chart of the year in force.
class RangeLists {
public:
    RangeLists(const db::Database &db, int year);

    // The year's temporary or final voucher numbers, ascending.
    QList<int> voucherNumbers(VoucherKind kind) const;
    QStringList generalCodes() const;
    QStringList subsidiaryCodes(const QString &col) const;
    QStringList detailCodes(const QString &col, const QString &moeen) const;
    QStringList centres() const;
    QStringList floatingCodes() const;

    // Width check, zero fill and look-up of a typed code; subsidiary and detail
    // codes are looked up under their parents.
    CodeLookup lookup(CodeKind kind, const QString &typed, const QString &col = {}, const QString &moeen = {}) const;

private:
    const db::Database &m_db;
    int m_year;
};

} // namespace tarvelo::accounting::books
