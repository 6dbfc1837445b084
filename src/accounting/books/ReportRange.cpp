#include "accounting/books/ReportRange.h"
#include "accounting/books/BooksTexts.h"
#include "accounting/core/EntryChecks.h"
#include "common/calendar/Jalali.h"
#include "common/core/Reader.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::books {


QString ReportRange::yearStart() const { return QString::number(year) + lit(u"/01/01"); }

std::optional<RangeRefusal> checkRange(ReportRange &range)
{
    using Field = RangeRefusal::Field;
    if (range.by == RangeBy::Number) {
        if (range.from.trimmed().isEmpty())
            return RangeRefusal{texts::kNumbersMissing, Field::From};
        if (range.to.trimmed().isEmpty())
            return RangeRefusal{texts::kNumbersMissing, Field::To};
        const reader::CodeReading from = reader::code(range.from, texts::kFromVoucher.trimmed(), true);
        if (!from.ok())
            return RangeRefusal{from.refusal, Field::From};
        const reader::CodeReading to = reader::code(range.to, texts::kToVoucher.trimmed(), true);
        if (!to.ok())
            return RangeRefusal{to.refusal, Field::To};
        // As numbers, so 9 comes before 10.
        if (from.value > to.value)
            return RangeRefusal{texts::kNumbersOrder, Field::None};
        return std::nullopt;
    }
    if (range.from.trimmed().isEmpty())
        return RangeRefusal{texts::kDatesMissing, Field::From};
    if (range.to.trimmed().isEmpty())
        return RangeRefusal{texts::kDatesMissing, Field::To};
    QString from = range.from, to = range.to;
    if (const QString bad = core::rangeDatesRefusal(from, to); !bad.isEmpty())
        return RangeRefusal{bad, calendar::normalisedJalali(range.from).isEmpty() ? Field::From : Field::To};
    range.from = from;
    range.to = to;
    if (range.to < range.from)
        return RangeRefusal{texts::kDatesOrder, Field::None};
    return std::nullopt;
}

void SqlCondition::add(const QString &condition, const QVariantList &values)
{
    if (condition.isEmpty())
        return;
    if (!sql.isEmpty())
        sql += lit(u" AND ");
    sql += condition;
    params += values;
}

void SqlCondition::add(const SqlCondition &other) { add(other.sql, other.params); }

SqlCondition codeCondition(const QString &column, const CodeRange &range)
{
    SqlCondition c;
    if (!range.to.isEmpty())
        c.add(column + lit(u" BETWEEN ? AND ?"), {range.from, range.to});
    else if (!range.from.isEmpty())
        c.add(column + lit(u" = ?"), {range.from});
    return c;
}

SqlCondition lineCondition(const ReportRange &range, int parts, const QString &alias)
{
    const QString p = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    SqlCondition c;
    if (parts & YearPart)
        c.add(p + lit(u"YearWork = ?"), {range.year});
    if (parts & CodePart) {
        c.add(codeCondition(p + lit(u"CodeColSanad"), range.col));
        c.add(codeCondition(p + lit(u"CodeMoeenSanad"), range.moeen));
        c.add(codeCondition(p + lit(u"CodeTafsiliSanad"), range.tafsili));
        c.add(codeCondition(p + lit(u"CodeMarkazSanad"), range.markaz));
        c.add(codeCondition(p + lit(u"Etf"), range.joze));
    }
    if (parts & KindPart) {
        if (range.kind == VoucherKind::Final)
            c.add(p + lit(u"FlagGhatee = 1"));
        else if (range.kind == VoucherKind::Temporary)
            c.add(lit(u"(") + p + lit(u"FlagGhatee = 0 OR ") + p + lit(u"FlagGhatee IS NULL)"));
    }
    if ((parts & NumberPart) && range.by == RangeBy::Number) {
        // A number range always comes with one kind; both kinds have no
        // common numbering, so they are read by date only.
        // checkRange has refused a range that does not read.
        const QVariantList ends{reader::code(range.from, QString()).value, reader::code(range.to, QString()).value};
        if (range.kind == VoucherKind::Final)
            c.add(p + lit(u"R_NumberGhatee BETWEEN ? AND ?"), ends);
        else if (range.kind == VoucherKind::Temporary)
            c.add(p + lit(u"R_NumberSanad BETWEEN ? AND ?"), ends);
    }
    if ((parts & DatePart) && range.by == RangeBy::Date)
        c.add(p + lit(u"DateAsnad BETWEEN ? AND ?"), {range.from, range.to});
    if (c.sql.isEmpty())
        c.sql = lit(u"1 = 1");
    return c;
}

QString zeroFill(const QString &code, int width)
{
    if (code.isEmpty() || code.size() >= width)
        return code;
    return QString(width - code.size(), QLatin1Char('0')) + code;
}

} // namespace tarvelo::accounting::books
