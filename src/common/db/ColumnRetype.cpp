/*
 * Brings an existing column to the type the schema registry declares. retypeColumn leaves early
 * when there is nothing to change, looks up the declaration and then splits by engine. PostgreSQL
 * gets one ALTER TABLE; for SQLite the stored CREATE TABLE text is cut into parts, the column's
 * part is replaced, and the joined result goes to rebuildSqliteTable.
 */
#include "common/db/ColumnRetype.h"
#include "common/db/Schema.h"

#include <QSqlRecord>

#include <stdexcept>

namespace tarvelo::db {

namespace {

// The reference points into the registry's own column; an undeclared name throws, since there is
// no type to give it.
const Column &declaredColumn(Role role, const QString &table, const QString &column)
{
    if (const Column *c = SchemaRegistry::instance().column(role, table, column))
        return *c;
    throw std::logic_error("db::retypeColumn: " + table.toStdString() + "." + column.toStdString() + " is declared nowhere");
}

QString postgresType(const Column &c)
{
    switch (c.type) {
    case ColumnType::Integer: return QStringLiteral("BIGINT");
    case ColumnType::Double: return QStringLiteral("DOUBLE PRECISION");
    // A text column declared without a length becomes VARCHAR(255).
    case ColumnType::Text: return QStringLiteral("VARCHAR(%1)").arg(c.length > 0 ? c.length : 255);
    case ColumnType::YesNo: return QStringLiteral("SMALLINT");
    case ColumnType::Memo:
    case ColumnType::DateTime: return QStringLiteral("TEXT");
    case ColumnType::Binary: return QStringLiteral("BYTEA");
    case ColumnType::Identity: break;
    }
    throw std::logic_error("db::retypeColumn: an identity is not retyped");
}

// The parts of a CREATE TABLE statement's list of columns and constraints,
// split at its own commas (not those inside a CHECK's or a default's
// parentheses or quotes); `open` and `close` are where the list stands.
QStringList definitionParts(const QString &sql, qsizetype *open, qsizetype *close)
{
    *open = sql.indexOf(QLatin1Char('('));
    QStringList parts;
    int depth = 0;
    QChar quote;
    qsizetype start = *open + 1;
    for (qsizetype i = *open + 1; i < sql.size(); ++i) {
        const QChar ch = sql[i];
        // Inside quotes, commas and parentheses are plain text. A doubled quote closes and reopens
        // at once, so it needs no case of its own.
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
            continue;
        }
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\'') || ch == QLatin1Char('`') || ch == QLatin1Char('[')) {
            quote = ch == QLatin1Char('[') ? QLatin1Char(']') : ch;
        } else if (ch == QLatin1Char('(')) {
            ++depth;
        } else if (ch == QLatin1Char(')')) {
            // At depth 0 this parenthesis ends the list. From "(a INTEGER, b NUMERIC(10,2))" come
            // "a INTEGER" and " b NUMERIC(10,2)": the comma in (10,2) stands at depth 1 and does
            // not split.
            if (depth == 0) {
                parts << sql.mid(start, i - start);
                *close = i;
                return parts;
            }
            --depth;
        } else if (ch == QLatin1Char(',') && depth == 0) {
            parts << sql.mid(start, i - start);
            start = i + 1;
        }
    }
    throw std::runtime_error("db::retypeColumn: a table definition that does not close");
}

// The column a part of the definition names first, unquoted.
QString namedIn(const QString &part)
{
    const QString p = part.trimmed();
    if (p.isEmpty())
        return {};
    const QChar first = p.front();
    if (first == QLatin1Char('"') || first == QLatin1Char('`') || first == QLatin1Char('[')) {
        const QChar last = first == QLatin1Char('[') ? QLatin1Char(']') : first;
        // For "code" in quotes the closing quote is at index 5, so four characters are taken from
        // index 1.
        return p.mid(1, p.indexOf(last, 1) - 1);
    }
    return p.section(QLatin1Char(' '), 0, 0);
}

void retypeOnSqlite(const Database &db, const QString &table, const Column &declared)
{
    const QString sql = db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {table}).toString();
    qsizetype open = 0, close = 0;
    QStringList parts = definitionParts(sql, &open, &close);
    bool found = false;
    for (QString &part : parts)
        if (namedIn(part).compare(declared.name, Qt::CaseInsensitive) == 0) {
            // Other parts keep their original text, so their constraints and defaults survive
            // unchanged.
            part = QLatin1Char(' ') + columnDefinition(Engine::Sqlite, declared);
            found = true;
        }
    if (!found)
        return;
    // The tail from the closing parenthesis on is carried over, with any table options written
    // after it.
    rebuildSqliteTable(db, table, table + QStringLiteral("__retyped"), parts.join(QLatin1Char(',')) + sql.mid(close));
}

} // namespace

void retypeColumn(const Database &db, const QString &table, const QString &column)
{
    // Checked before the registry is asked, so a missing table or column returns quietly even if
    // it is undeclared.
    if (!db.tableExists(table) || !db.columnExists(table, column))
        return;
    const Column &declared = declaredColumn(db.role(), table, column);
    if (db.engine() == Engine::Postgres) {
        const QString type = postgresType(declared);
        // USING casts the stored values explicitly; without it PostgreSQL refuses a change of type
        // it has no automatic cast for.
        db.exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3 USING %2::%3").arg(quoteIdent(table), quoteIdent(declared.name), type));
        return;
    }
    retypeOnSqlite(db, table, declared);
}

} // namespace tarvelo::db
