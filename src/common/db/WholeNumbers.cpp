#include "common/db/WholeNumbers.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"
#include "common/db/DbError.h"
#include "common/db/Schema.h"

#include <QHash>
#include <QMutex>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace tarvelo::db {

namespace {
// A bound as the one formatter groups it; a text column's bound of more
// digits than a double keeps is grouped here digit by digit alike.
QString shown(qint64 value)
{
    if (value >= -kDoubleWholeMost && value <= kDoubleWholeMost)
        return formatAmount(double(value));
    QString digits = QString::number(value < 0 ? -value : value);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

const Column *declared(Role role, const QString &table, const QString &column)
{
    return SchemaRegistry::instance().column(role, table, column);
}

// The whole-number columns of each declared table, made once while the
// declarations stay as they are: every insert and update asks, so a row's
// look costs no copy of a name. Each column is found by its declared name
// and by its lower-cased one; a column kept as no whole number has none.
using TableRanges = QHash<QString, std::optional<WholeRange>>;
struct Cache {
    QMutex mutex;
    int tables = -1;
    QHash<std::pair<int, QString>, std::shared_ptr<const TableRanges>> byTable; // role and the name as asked
};
Cache &cache()
{
    static Cache c;
    return c;
}

std::shared_ptr<const TableRanges> rangesOf(Role role, const QString &table)
{
    Cache &c = cache();
    const QMutexLocker lock(&c.mutex);
    const SchemaRegistry &registry = SchemaRegistry::instance();
    if (c.tables != registry.declaredTables()) {
        c.byTable.clear();
        c.tables = registry.declaredTables();
    }
    const std::pair<int, QString> key{int(role), table};
    if (const auto found = c.byTable.constFind(key); found != c.byTable.constEnd())
        return found.value();
    std::shared_ptr<const TableRanges> out;
    if (const Table *t = registry.table(role, table)) {
        auto ranges = std::make_shared<TableRanges>();
        for (const Column &col : t->columns) {
            const std::optional<WholeRange> range = keepsWholeNumbers(col) ? std::optional(wholeRange(col)) : std::nullopt;
            ranges->insert(col.name, range);
            ranges->insert(col.name.toLower(), range);
        }
        out = ranges;
    }
    c.byTable.insert(key, out);
    return out;
}

// The range of `column` in `ranges`, none where it keeps no whole number.
const std::optional<WholeRange> *rangeIn(const TableRanges &ranges, const QString &column)
{
    auto found = ranges.constFind(column);
    if (found == ranges.constEnd())
        found = ranges.constFind(column.toLower());
    return found == ranges.constEnd() || !found.value() ? nullptr : &found.value();
}

} // namespace

bool keepsWholeNumbers(const Column &column)
{
    return column.type == ColumnType::Integer || (column.type == ColumnType::Double && column.whole);
}

WholeRange wholeRange(const Column &column)
{
    WholeRange r;
    switch (column.type) {
    case ColumnType::Identity:
        return {1, kLongMost, {}};
    case ColumnType::Integer:
        r = {kLongLeast, kLongMost, {}};
        break;
    case ColumnType::Double:
        // An amount's double is no whole-number column: only one declared whole.
        if (!column.whole)
            throw DbError(3265, QStringLiteral("%1 keeps amounts, not whole numbers").arg(column.name));
        r = {-kDoubleWholeMost, kDoubleWholeMost, {}};
        break;
    case ColumnType::Text: {
        // The digits of a number kept as text, as many as the column's length.
        const int length = std::min(column.length > 0 ? column.length : 255, 18);
        qint64 most = 0;
        for (int i = 0; i < length; ++i)
            most = most * 10 + 9;
        return {0, most, {}};
    }
    default:
        throw DbError(3265, QStringLiteral("%1 keeps no whole numbers").arg(column.name));
    }
    if (column.least)
        r.least = *column.least;
    if (column.most)
        r.most = *column.most;
    r.besides = column.besides;
    return r;
}

WholeRange wholeRange(Role role, const QString &table, const QString &column)
{
    const Column *c = declared(role, table, column);
    if (!c)
        throw DbError(3265, QStringLiteral("No column %1 in %2").arg(column, table));
    return wholeRange(*c);
}

QString wholeRefusal(const WholeRange &range, qint64 value, const QString &name)
{
    if (range.holds(value))
        return {};
    const qint64 bound = value > range.most ? range.most : range.least;
    // The reader's own words; a bound of more digits than a double keeps
    // (a long text column's) in the same words, grouped alike.
    if (bound >= -kDoubleWholeMost && bound <= kDoubleWholeMost)
        return value > range.most ? reader::texts::above(name, double(bound)) : reader::texts::below(name, double(bound));
    return name + (value > range.most ? QStringLiteral(" نبايد بيشتر از %1 باشد") : QStringLiteral(" نبايد كمتر از %1 باشد")).arg(shown(bound));
}

QString wholeRefusal(Role role, const QString &table, const QString &column, qint64 value, const QString &name)
{
    return wholeRefusal(wholeRange(role, table, column), value, name);
}

QString wholeRefusal(Role role, const QString &table, const QString &column, double value, const QString &name)
{
    const WholeRange range = wholeRange(role, table, column);
    if (!std::isfinite(value))
        return reader::texts::notANumber(name);
    if (value != std::trunc(value))
        return reader::texts::fraction(name);
    // Beyond what a 64-bit number holds it is beyond any column.
    if (std::abs(value) >= 9.2e18)
        return value > 0 ? wholeRefusal(range, std::numeric_limits<qint64>::max(), name)
                         : wholeRefusal(range, std::numeric_limits<qint64>::min(), name);
    return wholeRefusal(range, qint64(value), name);
}

qint64 checkedWhole(Role role, const QString &table, const QString &column, qint64 value, const QString &name)
{
    const QString refusal = wholeRefusal(role, table, column, value, name);
    if (!refusal.isEmpty())
        throw UserRefusal(refusal);
    return value;
}

reader::CodeReading columnCode(Role role, const QString &table, const QString &column, const QString &text, const QString &name, bool required)
{
    return reader::code(text, name, required, wholeRange(role, table, column).most);
}

reader::Field wholeField(Role role, const QString &table, const QString &column, const QString &name, bool required)
{
    const WholeRange range = wholeRange(role, table, column);
    reader::Field f;
    f.name = name;
    f.required = required;
    f.negative = false;
    f.decimals = 0;
    f.least = double(std::max<qint64>(range.least, 0));
    f.most = double(std::min(range.most, kDoubleWholeMost));
    return f;
}

qint64 numberAfter(Role role, const QString &table, const QString &column, qint64 highest, const QString &what)
{
    const WholeRange range = wholeRange(role, table, column);
    if (highest >= range.most)
        throw UserRefusal(texts::numbersFull(what, range.most));
    return highest + 1;
}

namespace {
struct Names {
    QMutex mutex;
    QHash<QString, QString> byName; // lower-cased "table.column" or "column"
};
Names &names()
{
    static Names n;
    return n;
}
} // namespace

void nameWholeNumbers(std::initializer_list<std::pair<const char *, QString>> given)
{
    Names &n = names();
    const QMutexLocker lock(&n.mutex);
    for (const auto &[key, name] : given)
        n.byName.insert(QString::fromLatin1(key).toLower(), name);
}

QString wholeNumberName(const QString &table, const QString &column)
{
    Names &n = names();
    const QMutexLocker lock(&n.mutex);
    const QString col = column.toLower();
    if (const auto found = n.byName.constFind(table.toLower() + QLatin1Char('.') + col); found != n.byName.constEnd())
        return found.value();
    return n.byName.value(col);
}

namespace {
QString unfitIn(const TableRanges &ranges, const QString &table, const QString &column, const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    const int type = value.typeId();
    const bool whole = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt
                       || type == QMetaType::ULongLong || type == QMetaType::Short || type == QMetaType::UShort
                       || type == QMetaType::Long || type == QMetaType::ULong;
    const bool real = type == QMetaType::Double || type == QMetaType::Float;
    const bool text = type == QMetaType::QString;
    if (!whole && !real && !text)
        return {};
    const std::optional<WholeRange> *kept = rangeIn(ranges, column);
    if (!kept)
        return {};
    const WholeRange &range = **kept;
    if (text) {
        // A number bound as its digits.
        bool ok = false;
        const qint64 v = value.toString().trimmed().toLongLong(&ok);
        if (ok)
            return range.holds(v) ? QString() : texts::unfitNumber(v, range, wholeNumberName(table, column));
        const double x = value.toString().trimmed().toDouble(&ok);
        return ok ? unfitIn(ranges, table, column, QVariant(x)) : QString();
    }
    if (whole) {
        if (type == QMetaType::ULongLong && value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return texts::unfitNumber(std::numeric_limits<qint64>::max(), range, wholeNumberName(table, column));
        const qint64 v = value.toLongLong();
        return range.holds(v) ? QString() : texts::unfitNumber(v, range, wholeNumberName(table, column));
    }
    // A fraction is the write's own business (the engine keeps or rounds it
    // as before); a double beyond what 64 bits hold is beyond every column.
    const double x = value.toDouble();
    if (!std::isfinite(x))
        return {};
    const qint64 v = std::abs(x) >= 9.2e18 ? (x > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min())
                                           : qint64(std::llround(x));
    return range.holds(v) ? QString() : texts::unfitNumber(v, range, wholeNumberName(table, column));
}
} // namespace

QString unfitValue(Role role, const QString &table, const QString &column, const QVariant &value)
{
    const auto ranges = rangesOf(role, table);
    return ranges ? unfitIn(*ranges, table, column, value) : QString();
}

QString unfitRow(Role role, const QString &table, const QVector<QPair<QString, QVariant>> &values)
{
    const auto ranges = rangesOf(role, table);
    if (!ranges)
        return {};
    for (const auto &[column, value] : values)
        if (QString refusal = unfitIn(*ranges, table, column, value); !refusal.isEmpty())
            return refusal;
    return {};
}

namespace texts {
QString numbersFull(const QString &what, qint64 most)
{
    return what + QStringLiteral(" به بيشترين مقدار ممكن (%1) رسيده است و شماره بعدي وجود ندارد؛ هيچ تغييري ثبت نشد").arg(shown(most));
}

QString unfitNumber(qint64 value, const WholeRange &range, const QString &name)
{
    // Named as a box's refusal names it, with the number the row would keep.
    if (!name.isEmpty())
        return value > range.most ? QStringLiteral("%1 (%2) نبايد بيشتر از %3 باشد؛ هيچ تغييري ثبت نشد").arg(name, shown(value), shown(range.most))
                                  : QStringLiteral("%1 (%2) نبايد كمتر از %3 باشد؛ هيچ تغييري ثبت نشد").arg(name, shown(value), shown(range.least));
    return value > range.most
               ? QStringLiteral("عدد %1 بيشتر از بيشترين مقدار مجاز (%2) است؛ هيچ تغييري ثبت نشد").arg(shown(value), shown(range.most))
               : QStringLiteral("عدد %1 كمتر از كمترين مقدار مجاز (%2) است؛ هيچ تغييري ثبت نشد").arg(shown(value), shown(range.least));
}
} // namespace texts

} // namespace tarvelo::db
