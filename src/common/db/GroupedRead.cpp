/*
 * Answers "SUM and MIN per key, ordered by key" queries. On SQLite, groupedRows runs an ungrouped
 * SELECT whose custom aggregate tarvelo_fold passes the rows to a Folding object, which builds the
 * groups in memory; registerFolding must have added that function to the connection. Where the
 * folding meets values it does not handle, it gives up and the engine runs the ordinary GROUP BY
 * query instead. groupedRowsInParts reads several parts of the rows beside each other, merges
 * their groups under the same rules and falls back to one query over the whole.
 */
#include "common/db/GroupedRead.h"
#include "common/db/DbError.h"
#include "common/db/ReadBeside.h"

#include <QHash>
#include <QMap>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace tarvelo::db {

namespace {

// The plain query the other paths must agree with. The arguments are SQL text pasted in as they
// stand, and `from` brings its own FROM keyword: key Code, keyName K, a Sum of Qty named Q and
// "FROM Sales" give SELECT Code AS K, SUM(Qty) AS Q FROM Sales GROUP BY Code ORDER BY Code.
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
    // memcmp compares bytes as unsigned, so UTF-8 letters beyond ASCII sort after it. It is
    // skipped for an empty side, whose pointer may be null. When the common part is equal the
    // shorter text comes first: "ab" before "abc".
    const int common = int(std::min(a.size(), b.size()));
    const int c = common ? std::memcmp(a.constData(), b.constData(), size_t(common)) : 0;
    if (c != 0)
        return c;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Running state of one aggregate in one group. A figure uses either its SUM fields or its MIN
// fields, depending on the aggregate's kind, and its defaults stand for "no value met yet".
struct FoldedFigure {
    // SUM
    bool given = false, real = false;
    // The exact integer sum, meaningful only while `real` is false.
    qint64 whole = 0;
    // Also grows with the integers, so a real number arriving late loses nothing: 2, 3, 0.5 leave
    // whole at 5 and total at 5.5, and 5.5 is the answer.
    double total = 0;
    // MIN: SQLITE_NULL until a value is met, then the kind of the least one.
    int minKind = SQLITE_NULL;
    // Of the three fields for the least value, the one that minKind names is current; the others
    // may hold leftovers.
    qint64 minWhole = 0;
    double minReal = 0;
    QByteArray minText;
};

// One key and its figures, in the order of the aggregates. Folding::keyKind() tells whether
// `whole` or `text` holds the key, unless `null` is set.
struct FoldedGroup {
    bool null = false;
    qint64 whole = 0;
    QByteArray text;
    QVector<FoldedFigure> figures;
};

// Owns one prepared statement on a connection it does not own, so the connection must outlive it.
// Copying is off because two owners would finalize the same statement.
class RawStatement {
public:
    // A text the engine does not take leaves get() empty.
    RawStatement(sqlite3 *handle, const QString &sql) : m_handle(handle), m_sql(sql)
    {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
        }
    }
    // Finalizing a null statement does nothing, so a failed preparation needs no check here.
    ~RawStatement() { sqlite3_finalize(m_stmt); }
    RawStatement(const RawStatement &) = delete;
    RawStatement &operator=(const RawStatement &) = delete;
    sqlite3_stmt *get() const { return m_stmt; }
    // Reads the connection's latest error, so call it before anything else uses the connection.
    // The extended code goes along as text, which lets classify() tell kinds apart: "517" becomes
    // Busy.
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

// Binds as the Qt driver binds the kinds the program passes, from parameter
// `first` on; false for any other kind.
bool bindRaw(sqlite3_stmt *stmt, const QVariantList &params, int first)
{
    // SQLite numbers parameters from 1. With `first` = 2, params[0] goes to parameter 2 and
    // params[1] to parameter 3.
    for (int i = 0; i < params.size(); ++i) {
        const QVariant v = toStored(params.at(i));
        const int n = first + i;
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
                // SQLITE_TRANSIENT makes SQLite copy the bytes at once; `text` is gone at the end
                // of this case, long before the statement runs.
                rc = sqlite3_bind_text(stmt, n, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                rc = sqlite3_bind_blob(stmt, n, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            default:
                // The caller then drops the folding, and the ordinary query binds the value
                // through Qt.
                return false;
            }
        }
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

// A view of the value's bytes, not a copy: it holds only while SQLite keeps the value, so whatever
// outlasts the current row must be copied. The text is asked for before the length because that
// call may convert the value, and the length must be that of the converted text.
QByteArray valueBytes(sqlite3_value *v)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return QByteArray::fromRawData(text, sqlite3_value_bytes(v));
}

// Folds one value into a figure; false where SQLite's own answer could differ.
bool foldSum(FoldedFigure &f, sqlite3_value *v)
{
    // A null leaves `given` false, which is how a sum over nothing but nulls stays NULL instead of
    // 0.
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return true;
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_value_int64(v);
        f.given = true;
        f.total += double(n);
        // SQLite refuses an integer sum that overflows: its own query says so.
        return f.real || !__builtin_add_overflow(f.whole, n, &f.whole);
    }
    // From here on the sum is a real one and `whole` is no longer read, so integer overflow stops
    // mattering.
    case SQLITE_FLOAT:
        f.given = f.real = true;
        f.total += sqlite3_value_double(v);
        return true;
    // SQLite would turn a text or blob into a number by its own rules; that is left to its own
    // query.
    default:
        return false;
    }
}

// Keeps the least value met so far. Nulls are skipped as MIN skips them; a blob, or a text among
// numbers, returns false and ends the folding.
bool foldMin(FoldedFigure &f, sqlite3_value *v)
{
    const int kind = sqlite3_value_type(v);
    if (kind == SQLITE_NULL)
        return true;
    if (kind == SQLITE_BLOB)
        return false;
    const bool text = kind == SQLITE_TEXT;
    if (f.minKind != SQLITE_NULL && (f.minKind == SQLITE_TEXT) != text)
        return false;
    if (text) {
        const QByteArray value = valueBytes(v);
        // The explicit constructor makes a deep copy, since `value` points into memory SQLite
        // reuses for later rows.
        if (f.minKind == SQLITE_NULL || compareBytes(value, f.minText) < 0)
            f.minText = QByteArray(value.constData(), value.size());
        f.minKind = SQLITE_TEXT;
        return true;
    }
    if (kind == SQLITE_INTEGER) {
        const qint64 n = sqlite3_value_int64(v);
        // Two integers are compared exactly, an integer and a real as doubles. With 2.5 as the
        // least, 2 replaces it and the kind becomes INTEGER; on a tie, such as 2 after 2.0, the
        // value met first stays.
        const bool less = f.minKind == SQLITE_NULL || (f.minKind == SQLITE_INTEGER ? n < f.minWhole : double(n) < f.minReal);
        if (less) {
            f.minKind = SQLITE_INTEGER;
            f.minWhole = n;
        }
        return true;
    }
    const double d = sqlite3_value_double(v);
    const bool less = f.minKind == SQLITE_NULL || (f.minKind == SQLITE_INTEGER ? d < double(f.minWhole) : d < f.minReal);
    if (less) {
        f.minKind = SQLITE_FLOAT;
        f.minReal = d;
    }
    return true;
}

// The groups met so far. The engine hands each row to add() from inside the
// query (tarvelo_fold), so no row is copied out of it one by one.
class Folding {
public:
    explicit Folding(const QVector<Aggregate> &aggregates) : m_aggregates(aggregates) {}

    // Takes values[0] as the key and values[i + 1] as the input of aggregate i, so the SELECT must
    // list them in that order. A refusal is final: the query still runs to its end, but later rows
    // are ignored.
    void add(sqlite3_value **values)
    {
        if (m_refused)
            return;
        // The pointer reaches into m_groups and holds until the next group is added, so it is used
        // for this row alone.
        FoldedGroup *g = groupOf(values[0]);
        if (!g) {
            m_refused = true;
            return;
        }
        for (int i = 0; i < m_aggregates.size(); ++i) {
            FoldedFigure &f = g->figures[i];
            sqlite3_value *v = values[i + 1];
            if (!(m_aggregates[i].kind == Aggregate::Kind::Sum ? foldSum(f, v) : foldMin(f, v))) {
                m_refused = true;
                return;
            }
        }
    }
    bool refused() const { return m_refused; }
    int keyKind() const { return m_keyKind; }
    QVector<FoldedGroup> &groups() { return m_groups; }

private:
    // Finds the group of a key or starts one, and returns null for a key it cannot group. Null
    // keys share one group, as in GROUP BY.
    FoldedGroup *groupOf(sqlite3_value *key)
    {
        const int kind = sqlite3_value_type(key);
        if (kind == SQLITE_NULL) {
            if (m_nullGroup < 0) {
                m_nullGroup = newGroup();
                m_groups[m_nullGroup].null = true;
            }
            return &m_groups[m_nullGroup];
        }
        // Keys must be integers or texts, and the first non-null one settles which: 1 followed by
        // 'a' is refused, and so is a real number.
        if ((kind != SQLITE_INTEGER && kind != SQLITE_TEXT) || (m_keyKind != SQLITE_NULL && kind != m_keyKind))
            return nullptr;
        m_keyKind = kind;
        if (kind == SQLITE_INTEGER) {
            const qint64 n = sqlite3_value_int64(key);
            if (const auto it = m_byWhole.constFind(n); it != m_byWhole.cend())
                return &m_groups[*it];
            const int at = newGroup();
            m_groups[at].whole = n;
            m_byWhole.insert(n, at);
            return &m_groups[at];
        }
        // Looking up through the view costs no copy for a key already known.
        const QByteArray probe = valueBytes(key);
        if (const auto it = m_byText.constFind(probe); it != m_byText.cend())
            return &m_groups[*it];
        const int at = newGroup();
        // The copy serves as the group's key and as the hash key. Inserting `probe` itself would
        // leave the hash pointing at memory that changes with the next row.
        m_groups[at].text = QByteArray(probe.constData(), probe.size());
        m_byText.insert(m_groups[at].text, at);
        return &m_groups[at];
    }
    // Returns an index, not a pointer, because the vector may move its groups when it grows.
    int newGroup()
    {
        FoldedGroup g;
        g.figures.resize(m_aggregates.size());
        m_groups.push_back(std::move(g));
        return int(m_groups.size()) - 1;
    }

    // A reference, so the caller's list must outlive the folding.
    const QVector<Aggregate> &m_aggregates;
    QVector<FoldedGroup> m_groups;
    QHash<qint64, int> m_byWhole;
    QHash<QByteArray, int> m_byText;
    int m_nullGroup = -1;
    int m_keyKind = SQLITE_NULL;
    bool m_refused = false;
};

// sqlite3_value_pointer compares this name with the one given at binding and yields null when they
// differ, so both sides must use the same constant.
const char *const kFoldingType = "tarvelo_folding";

// tarvelo_fold(folding, key, value...): hands each row to the Folding bound
// as its first argument; the query's one result is NULL.
void foldStep(sqlite3_context *, int count, sqlite3_value **values)
{
    // The function is registered for any number of arguments, so the count is checked here: the
    // folding and a key are the least it needs.
    if (count < 2)
        return;
    if (auto *folding = static_cast<Folding *>(sqlite3_value_pointer(values[0], kFoldingType)))
        folding->add(values + 1);
}

// Runs once even when no row passed the filter. The groups live in the Folding, so nothing has to
// be collected or freed here.
void foldFinal(sqlite3_context *context) { sqlite3_result_null(context); }

// A NULL as the Qt driver gives one.
QVariant nullValue() { return QVariant(QMetaType::fromType<QString>()); }

QVariant sumValue(const FoldedFigure &f)
{
    // 2 and 3 give the integer 5, 2 and 0.5 give the real 2.5, and nulls alone give NULL.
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
    // The driver hands out its sqlite3 pointer inside a QVariant; the type name is checked before
    // the cast. Working on the driver's own connection means the read sees that connection's open
    // transaction.
    const QVariant handle = db.qt().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return std::nullopt;
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    // The folding is bound first; the filter's own values follow it.
    QString sql = QStringLiteral("SELECT tarvelo_fold(?, ") + key;
    // With key Code and one aggregate over Qty the text becomes SELECT tarvelo_fold(?, Code, Qty)
    // FROM Sales. Having no GROUP BY, it returns a single row.
    for (const Aggregate &a : aggregates)
        sql += QStringLiteral(", ") + a.expression;
    sql += QStringLiteral(") ") + from;
    // A statement the engine refuses is left to its own query, which says why.
    RawStatement stmt(connection, sql);
    // This is also the way out when tarvelo_fold is not registered on the connection.
    if (!stmt.get())
        return std::nullopt;
    Folding folding(aggregates);
    // The null destructor leaves `folding` owned by this function; SQLite just carries the
    // pointer.
    if (sqlite3_bind_pointer(stmt.get(), 1, &folding, kFoldingType, nullptr) != SQLITE_OK || !bindRaw(stmt.get(), params, 2))
        return std::nullopt;
    // The one result row is stepped over unread. An error while running is thrown, not handed to
    // the fallback query, and the groups folded so far are dropped.
    for (;;) {
        const int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            stmt.fail();
    }
    // Known only after the full run, so a refusal costs a second read of the same rows.
    if (folding.refused())
        return std::nullopt;
    QVector<FoldedGroup> &groups = folding.groups();
    const int keyKind = folding.keyKind();
    // NULL first, then ascending, as ORDER BY puts them.
    const bool texts = keyKind == SQLITE_TEXT;
    // The groups stand in the order their keys were first met. With no text key the integers are
    // compared; if there is just a null group, or none, the comparison does not matter.
    std::sort(groups.begin(), groups.end(), [texts](const FoldedGroup &a, const FoldedGroup &b) {
        if (a.null != b.null)
            return a.null;
        return texts ? compareBytes(a.text, b.text) < 0 : a.whole < b.whole;
    });
    // Every row starts as a copy of this record: the key under keyName, then the aggregates under
    // their names, as the ordinary query lays them out.
    QSqlRecord shape;
    shape.append(QSqlField(keyName, texts ? QMetaType::fromType<QString>() : QMetaType::fromType<qlonglong>()));
    for (const Aggregate &a : aggregates)
        shape.append(QSqlField(a.name));
    QVector<QSqlRecord> out;
    out.reserve(groups.size());
    // No groups means no rows, which is also what GROUP BY gives for an empty input.
    for (const FoldedGroup &g : groups) {
        QSqlRecord r = shape;
        r.setValue(0, g.null ? nullValue() : texts ? QVariant(QString::fromUtf8(g.text)) : QVariant(g.whole));
        for (int i = 0; i < aggregates.size(); ++i)
            r.setValue(i + 1, aggregates[i].kind == Aggregate::Kind::Sum ? sumValue(g.figures[i]) : minValue(g.figures[i]));
        out.push_back(r);
    }
    return out;
}

// The kinds a merged value can be of.
enum class ValueKind { Null, Whole, Real, Text, Other };

ValueKind kindOf(const QVariant &v)
{
    // Tested before the type, because a NULL arrives as a null QString and would otherwise pass
    // for text.
    if (v.isNull())
        return ValueKind::Null;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return ValueKind::Whole;
    case QMetaType::Double:
        return ValueKind::Real;
    case QMetaType::QString:
        return ValueKind::Text;
    default:
        return ValueKind::Other;
    }
}

// The groups of several parts, added up; nothing where only the one query
// can answer.
std::optional<QVector<QSqlRecord>> mergeParts(const QVector<Aggregate> &aggregates, const QVector<QVector<QSqlRecord>> &parts)
{
    // `record` is the first row met for the key. It supplies the key and the field names; its
    // aggregate values are replaced in put().
    struct Group {
        QSqlRecord record;
        QVector<FoldedFigure> figures;
    };
    QVector<Group> groups;
    // The maps iterate in ascending key order, which spares a sort. Texts are keyed by their UTF-8
    // bytes because QString compares UTF-16 units, which orders characters beyond the basic plane
    // differently.
    QMap<qint64, int> byWhole;
    QMap<QByteArray, int> byText;
    int nullGroup = -1;
    ValueKind keyKind = ValueKind::Null;
    for (const QVector<QSqlRecord> &part : parts)
        for (const QSqlRecord &r : part) {
            const QVariant key = r.value(0);
            const ValueKind kind = kindOf(key);
            // The same rule as in Folding::groupOf, but across the parts: integer keys in one part
            // and text keys in another cannot be merged.
            if (kind != ValueKind::Null && ((kind != ValueKind::Whole && kind != ValueKind::Text) || (keyKind != ValueKind::Null && kind != keyKind)))
                return std::nullopt;
            int at = -1;
            if (kind == ValueKind::Null) {
                at = nullGroup;
            } else {
                keyKind = kind;
                if (kind == ValueKind::Whole)
                    at = byWhole.value(key.toLongLong(), -1);
                else
                    at = byText.value(key.toString().toUtf8(), -1);
            }
            if (at < 0) {
                at = int(groups.size());
                groups.push_back({r, QVector<FoldedFigure>(aggregates.size())});
                if (kind == ValueKind::Null)
                    nullGroup = at;
                else if (kind == ValueKind::Whole)
                    byWhole.insert(key.toLongLong(), at);
                else
                    byText.insert(key.toString().toUtf8(), at);
            }
            Group &g = groups[at];
            for (int i = 0; i < aggregates.size(); ++i) {
                FoldedFigure &f = g.figures[i];
                const QVariant v = r.value(i + 1);
                const ValueKind vk = kindOf(v);
                // A part that had no value for this figure adds nothing; if that holds for every
                // part, the result stays NULL.
                if (vk == ValueKind::Null)
                    continue;
                // Sums of parts add up to the sum of the whole: 10 from one part and 5 from
                // another give 15 for the same key. The overflow check applies to the partial sums
                // as it does to single values.
                if (aggregates[i].kind == Aggregate::Kind::Sum) {
                    if (vk == ValueKind::Whole) {
                        const qint64 n = v.toLongLong();
                        f.given = true;
                        f.total += double(n);
                        if (!f.real && __builtin_add_overflow(f.whole, n, &f.whole))
                            return std::nullopt;
                    } else if (vk == ValueKind::Real) {
                        f.given = f.real = true;
                        f.total += v.toDouble();
                    } else {
                        return std::nullopt;
                    }
                    continue;
                }
                // MIN: texts by their bytes, numbers by value, never the two together.
                if (vk == ValueKind::Other || (f.minKind != SQLITE_NULL && (f.minKind == SQLITE_TEXT) != (vk == ValueKind::Text)))
                    return std::nullopt;
                // The least of the parts' least values is the least of the whole, so MIN merges by
                // the same comparisons as foldMin.
                if (vk == ValueKind::Text) {
                    const QByteArray text = v.toString().toUtf8();
                    if (f.minKind == SQLITE_NULL || compareBytes(text, f.minText) < 0)
                        f.minText = text;
                    f.minKind = SQLITE_TEXT;
                } else if (vk == ValueKind::Whole) {
                    const qint64 n = v.toLongLong();
                    if (f.minKind == SQLITE_NULL || (f.minKind == SQLITE_INTEGER ? n < f.minWhole : double(n) < f.minReal)) {
                        f.minKind = SQLITE_INTEGER;
                        f.minWhole = n;
                    }
                } else {
                    const double d = v.toDouble();
                    if (f.minKind == SQLITE_NULL || (f.minKind == SQLITE_INTEGER ? d < double(f.minWhole) : d < f.minReal)) {
                        f.minKind = SQLITE_FLOAT;
                        f.minReal = d;
                    }
                }
            }
        }
    QVector<QSqlRecord> out;
    out.reserve(groups.size());
    // NULL first, then ascending, as ORDER BY puts them.
    const auto put = [&](int at) {
        Group &g = groups[at];
        for (int i = 0; i < aggregates.size(); ++i)
            g.record.setValue(i + 1, aggregates[i].kind == Aggregate::Kind::Sum ? sumValue(g.figures[i]) : minValue(g.figures[i]));
        out.push_back(g.record);
    };
    // At most one of the two maps has entries, since keys of both kinds were refused above.
    if (nullGroup >= 0)
        put(nullGroup);
    for (const int at : std::as_const(byWhole))
        put(at);
    for (const int at : std::as_const(byText))
        put(at);
    return out;
}

} // namespace

// The parts together must hold exactly the rows of `whole`, none of them twice: a row in two parts
// would be summed twice, and nothing here checks it. Fewer than two parts are answered from
// `whole` directly.
QVector<QSqlRecord> groupedRowsInParts(const Database &db, const QString &key, const QString &keyName,
                                       const QVector<Aggregate> &aggregates, const QVector<GroupedPart> &parts,
                                       const GroupedPart &whole)
{
    // The server orders texts by its collation, which the groups added up
    // here could not follow: there the one query answers.
    if (parts.size() < 2 || db.engine() != Engine::Sqlite)
        return groupedRows(db, key, keyName, aggregates, whole.from, whole.params);
    using Rows = QVector<QSqlRecord>;
    std::vector<ReadBeside<Rows>> beside;
    // Reserves the exact number, so adding a read does not move those already made.
    beside.reserve(size_t(parts.size() - 1));
    // Leaves out the last part, which this call reads itself through db. The lambda has to query
    // the Database it is given, not db, and it holds its own copies of the arguments.
    for (int i = 0; i + 1 < parts.size(); ++i)
        beside.emplace_back(db, [key, keyName, aggregates, part = parts[i]](const Database &d) {
            return groupedRows(d, key, keyName, aggregates, part.from, part.params);
        });
    QVector<Rows> read;
    read.reserve(parts.size());
    const Rows last = groupedRows(db, key, keyName, aggregates, parts.last().from, parts.last().params);
    // Results are collected in the order of the parts, with the part read here last, so the merge
    // does not depend on which read finished first.
    for (ReadBeside<Rows> &part : beside)
        read.push_back(part.get());
    read.push_back(last);
    if (std::optional<Rows> merged = mergeParts(aggregates, read))
        return *std::move(merged);
    // The parts could not be merged, so their results are dropped and the rows are read again in
    // one query.
    return groupedRows(db, key, keyName, aggregates, whole.from, whole.params);
}

// Needed once on each connection that is to fold. Without it groupedRows still answers, through
// the ordinary query. The -1 accepts any number of arguments, as the number of aggregates varies.
void registerFolding(sqlite3 *handle)
{
    // Only for statements the program prepares itself, never from a view or trigger.
    sqlite3_create_function_v2(handle, "tarvelo_fold", -1, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, nullptr, foldStep, foldFinal,
                               nullptr);
}

// Both routes give the same layout: the key in field 0, then the aggregates in their given order.
// An engine other than SQLite goes straight to the grouped query.
QVector<QSqlRecord> groupedRows(const Database &db, const QString &key, const QString &keyName,
                                const QVector<Aggregate> &aggregates, const QString &from, const QVariantList &params)
{
    if (db.engine() == Engine::Sqlite)
        if (std::optional<QVector<QSqlRecord>> folded = foldOnSqlite(db, key, keyName, aggregates, from, params))
            return *std::move(folded);
    return db.rows(groupedSql(key, keyName, aggregates, from), params);
}

} // namespace tarvelo::db
