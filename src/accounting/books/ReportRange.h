#pragma once
#include <QString>
#include <QVariantList>

#include <optional>

namespace tarvelo::accounting::books {

// Which vouchers a book reads: final, temporary, or both (dates only).
enum class VoucherKind { Temporary, Final, Both };
// The range is one of the two: voucher numbers (of the chosen kind) or dates.
enum class RangeBy { Number, Date };

// A code range of one column: both ends included, compared as zero-filled
// texts; a from code alone is that one code; two empty ends are no condition.
struct CodeRange {
    QString from, to;
    bool isEmpty() const { return from.isEmpty() && to.isEmpty(); }
};

// The range of a book, as a form hands it over: only the range chosen (the
// boxes of the other kind play no part), and the fiscal year it reads.
struct ReportRange {
    int year = 0;
    VoucherKind kind = VoucherKind::Temporary;
    RangeBy by = RangeBy::Date;
    QString from, to; // voucher numbers or "yyyy/mm/dd" dates, as typed
    CodeRange col, moeen, tafsili, markaz, joze;

    // The year's first day, "yyyy/01/01".
    QString yearStart() const;
};

// Why a range is refused, and which end the form puts the focus in.
struct RangeRefusal {
    enum class Field { None, From, To };
    QString message;
    Field focus = Field::None;
};

// Empty ends, dates that are no dates, and ends out of order; nothing else
// (codes are not checked). Typed dates are put in their stored form in place
// ("1403/1/20" is 1403/01/20) before anything compares them.
std::optional<RangeRefusal> checkRange(ReportRange &range);

// A WHERE fragment with its bound values, joined with AND.
struct SqlCondition {
    QString sql;
    QVariantList params;
    void add(const QString &condition, const QVariantList &values = {});
    void add(const SqlCondition &other);
};

// What of the range a condition takes: books leave codes or dates out where
// they apply them otherwise (a trial balance's totals, a brought-forward).
enum RangePart { YearPart = 1, KindPart = 2, NumberPart = 4, DatePart = 8, CodePart = 16, AllParts = 31 };

// The condition on voucher lines (AccSubMaster, optionally under `alias`):
// the year, the kind, the chosen number or date range and the code ranges.
SqlCondition lineCondition(const ReportRange &range, int parts = AllParts, const QString &alias = {});

// A code range on one column, or nothing when the range is empty.
SqlCondition codeCondition(const QString &column, const CodeRange &range);

// Zero-fills a typed code to its width ("7" -> "007"); empty stays empty,
// longer texts stay as typed (the boxes refuse them).
QString zeroFill(const QString &code, int width);

} // namespace tarvelo::accounting::books
