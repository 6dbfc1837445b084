#include "common/db/GroupedRead.h"
#include "common/db/DbError.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace tarvelo::db {

namespace {

QString groupedSql(const QString &key, const QString &keyName, const QVector<Aggregate> &aggregates, const QString &from)
{
    QString sql = QStringLiteral("SELECT ") + key + QStringLiteral(" AS ") + keyName;
    for (const Aggregate &a : aggregates)
        sql += (a.kind == Aggregate::Kind::Sum ? QStringLiteral(", SUM(") : QStringLiteral(", MIN(")) + a.expression
               + QStringLiteral(") AS ") + a.name;
    return sql + u' ' + from + QStringLiteral(" GROUP BY ") + key + QStringLiteral(" ORDER BY ") + key;
}

// Bytes of a text or key; compared as SQLite's BINARY collation compares.
int compareBytes(const QByteArray &a, const QByteArray &b)
{
    const int common = int(std::min(a.size(), b.size()));
    const int c = common ? std::memcmp(a.constData(), b.constData(), size_t(common)) : 0;
    if (c != 0)
        return c;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

struct FoldedFigure {
    // SUM
    bool given = false, real = false;
    qint64 whole = 0;
    double total = 0;
    // MIN: SQLITE_NULL until a value is met, then the kind of the least one.
    int minKind = SQLITE_NULL;
    qint64 minWhole = 0;
    double minReal = 0;
    QByteArray minText;
};

struct FoldedGroup {
    bool null = false;
    qint64 whole = 0;
    QByteArray text;
    QVector<FoldedFigure> figures;
};

class RawStatement {
public:
    RawStatement(sqlite3 *handle, const QString &sql) : m_handle(handle), m_sql(sql)
    {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK)
            fail();
    }
    ~RawStatement() { sqlite3_finalize(m_stmt); }
    RawStatement(const RawStatement &) = delete;
    RawStatement &operator=(const RawStatement &) = delete;
    sqlite3_stmt *get() const { return m_stmt; }
    [[noreturn]] void fail() const
    {
        throw DbError(QSqlError(QStringLiteral("Unable to execute statement"), QString::fromUtf8(sqlite3_errmsg(m_handle)),
                                QSqlError::StatementError, QString::number(sqlite3_extended_errcode(m_handle))),
                      m_sql);
    }

private:
    sqlite3 *m_handle;
    QString m_sql;
    sqlite3_stmt *m_stmt = nullptr;
};

// Binds as the Qt driver binds the kinds the program passes; false for any other kind.
bool bindRaw(sqlite3_stmt *stmt, const QVariantList &params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant v = toStored(params.at(i));
        const int n = i + 1;
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, n);
        } else {
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
                rc = sqlite3_bind_int64(stmt, n, v.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(stmt, n, v.toDouble());
                break;
            case QMetaType::QString: {
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text(stmt, n, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                rc = sqlite3_bind_blob(stmt, n, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            default:
                return false;
            }
        }
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

QByteArray rawColumnBytes(sqlite3_stmt *stmt, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    return QByteArray(text, sqlite3_column_bytes(stmt, column));
}

// Folds one value into a figure; false where SQLite's own answer could differ.
bool foldSum(FoldedFigure &f, sqlite3_stmt *stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return true;
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_column_int64(stmt, column);
        f.given = true;
        f.total += double(v);
        // SQLite refuses an integer sum that overflows: its own query says so.
        return f.real || !__builtin_add_overflow(f.whole, v, &f.whole);
    }
    case SQLITE_FLOAT:
        f.given = f.real = true;
        f.total += sqlite3_column_double(stmt, column);
        return true;
    default:
        return false;
    }
}

bool foldMin(FoldedFigure &f, sqlite3_stmt *stmt, int column)
{
    const int kind = sqlite3_column_type(stmt, column);
    if (kind == SQLITE_NULL)
        return true;
    if (kind == SQLITE_BLOB)
        return false;
    const bool text = kind == SQLITE_TEXT;
    if (f.minKind != SQLITE_NULL && (f.minKind == SQLITE_TEXT) != text)
        return false;
    if (text) {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
        const QByteArray value = QByteArray::fromRawData(bytes, sqlite3_column_bytes(stmt, column));
        if (f.minKind == SQLITE_NULL || compareBytes(value, f.minText) < 0)
            f.minText = QByteArray(value.constData(), value.size());
        f.minKind = SQLITE_TEXT;
        return true;
    }
    if (kind == SQLITE_INTEGER) {
        const qint64 v = sqlite3_column_int64(stmt, column);
        const bool less = f.minKind == SQLITE_NULL || (f.minKind == SQLITE_INTEGER ? v < f.minWhole : double(v) < f.minReal);
        if (less) {
            f.minKind = SQLITE_INTEGER;
            f.minWhole = v;
        }
        return true;
    }
    const double v = sqlite3_column_double(stmt, column);
    const bool less = f.minKind == SQLITE_NULL || (f.minKind == SQLITE_INTEGER ? v < double(f.minWhole) : v < f.minReal);
    if (less) {
        f.minKind = SQLITE_FLOAT;
        f.minReal = v;
    }
    return true;
}

// A NULL as the Qt driver gives one.
QVariant nullValue() { return QVariant(QMetaType::fromType<QString>()); }

QVariant sumValue(const FoldedFigure &f)
{
    if (!f.given)
        return nullValue();
    return f.real ? QVariant(f.total) : QVariant(f.whole);
}

QVariant minValue(const FoldedFigure &f)
{
    switch (f.minKind) {
    case SQLITE_TEXT:
        return QString::fromUtf8(f.minText);
    case SQLITE_INTEGER:
        return f.minWhole;
    case SQLITE_FLOAT:
        return f.minReal;
    default:
        return nullValue();
    }
}

// The SQLite folding; nothing when the engine's grouped query must answer.
std::optional<QVector<QSqlRecord>> foldOnSqlite(const Database &db, const QString &key, const QString &keyName,
                                                const QVector<Aggregate> &aggregates, const QString &from,
                                                const QVariantList &params)
{
    const QVariant handle = db.qt().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return std::nullopt;
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    QString sql = QStringLiteral("SELECT ") + key;
    for (const Aggregate &a : aggregates)
        sql += QStringLiteral(", ") + a.expression;
    sql += u' ' + from;
    RawStatement stmt(connection, sql);
    if (!bindRaw(stmt.get(), params))
        return std::nullopt;

    QVector<FoldedGroup> groups;
    QHash<qint64, int> byWhole;
    QHash<QByteArray, int> byText;
    int nullGroup = -1;
    int keyKind = SQLITE_NULL;
    const auto newGroup = [&] {
        FoldedGroup g;
        g.figures.resize(aggregates.size());
        groups.push_back(std::move(g));
        return int(groups.size()) - 1;
    };
    for (;;) {
        const int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            stmt.fail();
        const int kind = sqlite3_column_type(stmt.get(), 0);
        int at = -1;
        if (kind == SQLITE_NULL) {
            if (nullGroup < 0) {
                nullGroup = newGroup();
                groups[nullGroup].null = true;
            }
            at = nullGroup;
        } else {
            if ((kind != SQLITE_INTEGER && kind != SQLITE_TEXT) || (keyKind != SQLITE_NULL && kind != keyKind))
                return std::nullopt;
            keyKind = kind;
            if (kind == SQLITE_INTEGER) {
                const qint64 v = sqlite3_column_int64(stmt.get(), 0);
                const auto it = byWhole.constFind(v);
                if (it != byWhole.cend()) {
                    at = *it;
                } else {
                    at = newGroup();
                    groups[at].whole = v;
                    byWhole.insert(v, at);
                }
            } else {
                const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(stmt.get(), 0));
                const QByteArray probe = QByteArray::fromRawData(bytes, sqlite3_column_bytes(stmt.get(), 0));
                const auto it = byText.constFind(probe);
                if (it != byText.cend()) {
                    at = *it;
                } else {
                    at = newGroup();
                    groups[at].text = rawColumnBytes(stmt.get(), 0);
                    byText.insert(groups[at].text, at);
                }
            }
        }
        FoldedGroup &g = groups[at];
        for (int i = 0; i < aggregates.size(); ++i) {
            const bool folded = aggregates[i].kind == Aggregate::Kind::Sum ? foldSum(g.figures[i], stmt.get(), i + 1)
                                                                           : foldMin(g.figures[i], stmt.get(), i + 1);
            if (!folded)
                return std::nullopt;
        }
    }
    // NULL first, then ascending, as ORDER BY puts them.
    const bool texts = keyKind == SQLITE_TEXT;
    std::sort(groups.begin(), groups.end(), [texts](const FoldedGroup &a, const FoldedGroup &b) {
        if (a.null != b.null)
            return a.null;
        return texts ? compareBytes(a.text, b.text) < 0 : a.whole < b.whole;
    });
    QSqlRecord shape;
    shape.append(QSqlField(keyName, texts ? QMetaType::fromType<QString>() : QMetaType::fromType<qlonglong>()));
    for (const Aggregate &a : aggregates)
        shape.append(QSqlField(a.name));
    QVector<QSqlRecord> out;
    out.reserve(groups.size());
    for (const FoldedGroup &g : groups) {
        QSqlRecord r = shape;
        r.setValue(0, g.null ? nullValue() : texts ? QVariant(QString::fromUtf8(g.text)) : QVariant(g.whole));
        for (int i = 0; i < aggregates.size(); ++i)
            r.setValue(i + 1, aggregates[i].kind == Aggregate::Kind::Sum ? sumValue(g.figures[i]) : minValue(g.figures[i]));
        out.push_back(r);
    }
    return out;
}

} // namespace

QVector<QSqlRecord> groupedRows(const Database &db, const QString &key, const QString &keyName,
                                const QVector<Aggregate> &aggregates, const QString &from, const QVariantList &params)
{
    if (db.engine() == Engine::Sqlite)
        if (std::optional<QVector<QSqlRecord>> folded = foldOnSqlite(db, key, keyName, aggregates, from, params))
            return *std::move(folded);
    return db.rows(groupedSql(key, keyName, aggregates, from), params);
}

} // namespace tarvelo::db
