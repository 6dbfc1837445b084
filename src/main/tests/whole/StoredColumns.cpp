/*
 * Listens to the statements the program writes and reports the whole numbers stored where the walk
 * does not account for them. StoredWatch hears each statement while it lives, statementColumns
 * takes it apart into columns and values, and the results are gathered with the write that stored
 * them. storedFaults then holds that record against the schema and the walk's drivers, copies, own
 * numbers and made numbers. The SQL is read by small scanners that step over quotes and
 * parentheses, not by a full parser, so it covers the UPDATE and INSERT forms matched below.
 */
#include "main/tests/whole/StoredColumns.h"
#include "common/db/Schema.h"
#include "common/db/WholeNumbers.h"
#include "common/db/WriteWatch.h"
#include "main/tests/stale/OlderWrites.h"
#include "main/tests/whole/WholeWalk.h"

#include <QRegularExpression>

#include <cstring>
#include <iostream>
#include <optional>
#include <set>

namespace tarvelo::tests::whole {

namespace {

// The end of the quoted text or identifier that starts at `at` (its closing mark).
qsizetype closing(const QString &s, qsizetype at)
{
    // The mark is whatever stands at `at`, so one function serves both '...' and "...". For
    // 'it''s' starting at 0, the doubled mark at 3 and 4 is stepped over and 6 is returned.
    const QChar mark = s.at(at);
    for (qsizetype i = at + 1; i < s.size(); ++i)
        if (s.at(i) == mark) {
            if (i + 1 < s.size() && s.at(i + 1) == mark) // a doubled mark stands for itself
                ++i;
            else
                return i;
        }
    // An unclosed quote runs to the end of the text, which also ends the scanning loops of the
    // callers.
    return s.size();
}

// Where, outside quotes and parentheses, `text` has the word `word`; -1 when nowhere.
qsizetype topLevelWord(const QString &text, QLatin1StringView word, qsizetype from = 0)
{
    // The depth is counted from `from`, so the scan must start outside quotes and parentheses. A
    // WHERE inside a subquery sits at depth 1 or more and is passed over.
    int depth = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            i = closing(text, i);
        else if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (depth == 0 && text.size() - i >= word.size() && QStringView(text).mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0
                 && (i == 0 || !text.at(i - 1).isLetterOrNumber()) && (i + word.size() == text.size() || !text.at(i + word.size()).isLetterOrNumber()))
            return i;
    }
    return -1;
}

// `text` cut at its commas outside quotes and parentheses.
QStringList topLevelItems(const QString &text)
{
    // "A = ?, B = COALESCE(C, 0)" gives two items, since the second comma is at depth 1. An empty
    // text gives one empty item, not an empty list.
    QStringList out;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            i = closing(text, i);
        else if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            out << text.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    out << text.mid(start).trimmed();
    return out;
}

// How many bound values `text` takes (its marks outside quotes).
int marksIn(const QString &text)
{
    // A question mark inside quotes is text and takes no bound value; counting it would shift
    // every value read after it.
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            i = closing(text, i);
        else if (c == QLatin1Char('?'))
            ++n;
    }
    return n;
}

QString unquoted(QString name)
{
    // A bare name is only trimmed. A quoted one loses its outer marks and has doubled ones made
    // single, so "a""b" becomes a"b and can be compared with the schema's names.
    name = name.trimmed();
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return name;
}

// The value an item of a statement gives its column: the bound one, or a
// literal number; none for anything the statement works out itself.
std::optional<QVariant> itemValue(const QString &item, const QVariantList &params, int &next)
{
    // `next` is the place in the bound values and is shared by all items of one statement. An item
    // such as COALESCE(?, 0) gives no value but still moves `next` past its mark; otherwise the
    // following column would be given the wrong value.
    const int marks = marksIn(item);
    if (item == QLatin1String("?"))
        return params.value(next++);
    next += marks;
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    static const QRegularExpression real(QStringLiteral("^-?[0-9]+\\.[0-9]*$"));
    if (whole.match(item).hasMatch())
        return QVariant(item.toLongLong());
    if (real.match(item).hasMatch())
        return QVariant(item.toDouble());
    return std::nullopt;
}

bool wholeTyped(const QVariant &v)
{
    // Judged by the type the value was bound with and not by its size: 5 as an int counts, 5.0 as
    // a double does not, nor does the text "5".
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

const db::Column *declaredColumn(db::Role role, const QString &table, const QString &column)
{
    // The result points into the registry's own table, so it is not the caller's to free. It is
    // null when the table or the column is not declared for that role.
    if (const db::Table *t = db::SchemaRegistry::instance().table(role, table))
        for (const db::Column &c : t->columns)
            if (c.name.compare(column, Qt::CaseInsensitive) == 0)
                return &c;
    return nullptr;
}

bool samePlace(const Place &p, db::Role role, const QString &table, const QString &column)
{
    // The role has to match as well as the name, because the change log repeats table and column
    // names of the main database. A place holds both names as one "Table.Column" text.
    return p.role == role && QString::fromLatin1(p.column).compare(table + QLatin1Char('.') + column, Qt::CaseInsensitive) == 0;
}

} // namespace

// With "UPDATE T SET A = ?, B = B + ?, C = 5 WHERE Id = ?" and the values 7, 1, 9 the result is A
// = 7 and C = 5. B is worked out by the engine and left out, and the 9 is never read. A statement
// of neither form gives an empty result and leaves `table` as it was.
std::vector<std::pair<QString, QVariant>> statementColumns(const QString &sql, const QVariantList &params, QString *table)
{
    std::vector<std::pair<QString, QVariant>> out;
    static const QRegularExpression update(QStringLiteral("^\\s*UPDATE\\s+(\"(?:[^\"]|\"\")*\"|[A-Za-z_0-9]+)\\s+SET\\s"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression insert(QStringLiteral("^\\s*INSERT\\s+INTO\\s+(\"(?:[^\"]|\"\")*\"|[A-Za-z_0-9]+)\\s*\\("),
                                           QRegularExpression::CaseInsensitiveOption);
    int next = 0;
    if (const QRegularExpressionMatch m = update.match(sql); m.hasMatch()) {
        *table = unquoted(m.captured(1));
        const qsizetype from = m.capturedEnd(0);
        // The assignments end at the first WHERE outside parentheses, or at the end of the
        // statement. Cutting there keeps the conditions' columns from being taken for stored ones.
        const qsizetype where = topLevelWord(sql, QLatin1StringView("WHERE"), from);
        for (const QString &item : topLevelItems(sql.mid(from, where < 0 ? -1 : where - from))) {
            const qsizetype eq = item.indexOf(QLatin1Char('='));
            if (eq < 0)
                continue;
            if (const auto value = itemValue(item.mid(eq + 1).trimmed(), params, next))
                out.emplace_back(unquoted(item.left(eq)), *value);
        }
        return out;
    }
    if (const QRegularExpressionMatch m = insert.match(sql); m.hasMatch()) {
        *table = unquoted(m.captured(1));
        // The pattern ends with the opening parenthesis, so the position before its end is that
        // parenthesis.
        const qsizetype open = m.capturedEnd(0) - 1;
        // The columns' list holds no parentheses: the first closing one ends it.
        const qsizetype end = sql.indexOf(QLatin1Char(')'), open);
        if (end < 0)
            return out;
        const QStringList columns = topLevelItems(sql.mid(open + 1, end - open - 1));
        const qsizetype values = topLevelWord(sql, QLatin1StringView("VALUES"), end + 1);
        if (values < 0)
            return out; // INSERT ... SELECT: copies of rows the engine reads
        const qsizetype first = sql.indexOf(QLatin1Char('('), values);
        int depth = 0;
        qsizetype last = -1;
        // Finds the parenthesis that closes the one at `first`; those of function calls inside
        // only raise and lower the depth.
        for (qsizetype i = first; i < sql.size() && last < 0; ++i) {
            const QChar c = sql.at(i);
            if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
                i = closing(sql, i);
            else if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')') && --depth == 0)
                last = i;
        }
        if (first < 0 || last < 0)
            return out;
        const QStringList items = topLevelItems(sql.mid(first + 1, last - first - 1));
        // Columns and items are paired by position. Each item goes through itemValue even if it
        // yields nothing, which keeps `next` in step.
        for (qsizetype i = 0; i < columns.size() && i < items.size(); ++i)
            if (const auto value = itemValue(items[i], params, next))
                out.emplace_back(unquoted(columns[i]), *value);
    }
    return out;
}

QString writeName(const WriteRight *right, OpenWrite open)
{
    // A write under a right is called by its service's name, any other by its open write's key.
    // The same text is compared with the names in the made list, so both must be spelt alike.
    return right ? QString::fromLatin1(right->service()) : QString::fromStdString(older::openKey(open));
}

StoredWatch::StoredWatch()
{
    // The callback holds this object's address, so the watch must not be moved or copied while it
    // listens.
    db::watchWrites([this](const db::WrittenStatement &w) {
        QString table;
        for (auto &[column, value] : statementColumns(w.sql, w.params, &table)) {
            // With this variable set in the environment each value is also printed with its type,
            // which shows whether a number was bound as an int or as a double.
            if (qEnvironmentVariableIsSet("TARVELO_WALK_TRACE"))
                std::cerr << writeName(w.right, w.open).toStdString() << " stores " << table.toStdString() << "." << column.toStdString() << " = "
                          << value.toString().toStdString() << " (" << value.typeName() << ")" << std::endl;
            m_stored.push_back({w.role, table, column, value, w.right, w.open});
        }
    });
}

// The callback is taken away before the members go, since a write after that would add to a vector
// that no longer exists.
StoredWatch::~StoredWatch() { db::watchWrites({}); }

QStringList storedFaults(const std::vector<StoredValue> &stored)
{
    QStringList out;
    // A walk stores the same column many times; the set lets each fault be said once, while `out`
    // keeps the order in which they were met.
    std::set<QString> said;
    const auto say = [&](const QString &fault) {
        if (said.insert(fault).second)
            out << fault;
    };
    for (const StoredValue &s : stored) {
        // A null says nothing about which numbers the column can hold, so it is passed over.
        if (s.value.isNull() || !s.value.isValid())
            continue;
        const db::Column *column = declaredColumn(s.role, s.table, s.column);
        if (!column)
            continue;
        const QString write = writeName(s.right, s.open);
        const QString place = db::roleName(s.role) + QLatin1Char(':') + s.table + QLatin1Char('.') + column->name;
        if (db::keepsWholeNumbers(*column)) {
            const auto at = [&](const Place &p) { return samePlace(p, s.role, s.table, column->name); };
            // A column listed as standing by itself is done with here, before its name or its
            // driver is asked for.
            if (std::any_of(allOwn().begin(), allOwn().end(), [&](const Own &o) { return at(o.place); }))
                continue;
            // A number an older row holds past the column, carried on by the
            // write, is refused naming the column as a box names its own.
            if (db::wholeNumberName(s.table, column->name).isEmpty())
                say(place + QStringLiteral(": stored by ") + write + QStringLiteral(", with no name for the refusal of a number it does not hold"));
            if (std::any_of(allCopies().begin(), allCopies().end(), [&](const Copy &c) { return at(c.place); }))
                continue;
            // A write under a right matches by the service's name, compared as text and not by
            // address. A write without one matches only a driver that names no right and has the
            // same open write's key.
            const bool driven = std::any_of(allDrivers().begin(), allDrivers().end(), [&](const Driver &d) {
                return at(d.place) && (s.right ? d.right && std::strcmp(d.right, s.right->service()) == 0 : !d.right && d.open == s.open);
            });
            const bool made = std::any_of(allMade().begin(), allMade().end(),
                                          [&](const Made &m) { return at(m.place) && m.write && write == QString::fromLatin1(m.write); });
            if (made)
                continue;
            if (!driven)
                say(place + QStringLiteral(": stored by ") + write + QStringLiteral(", which no driver of the whole-number walk drives there"));
        } else if (column->type == db::ColumnType::Double && wholeTyped(s.value) && s.value.toLongLong() != 0) {
            // A double column that gets a whole-typed number other than 0 may be one the schema
            // should declare whole. Zero is let through, as it tells nothing of the kind of
            // numbers kept there.
            say(place + QStringLiteral(": ") + write + QStringLiteral(" stores the whole number ") + s.value.toString()
                + QStringLiteral(" in it, a double column not declared whole"));
        }
    }
    return out;
}

} // namespace tarvelo::tests::whole
