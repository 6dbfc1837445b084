/*
 * Checks the references declared in the schema registry from both ends: that a row a write names
 * is there, and which rows still name the ones a delete would remove. refuseIfGone turns a failed
 * holdNamed into an error, and refuseIfNamed does the same with what holdForDelete finds. Both
 * ways share namesNoRow, which sets aside values that stand for no row, and comparable, which fits
 * a value to the column it is matched with. The holding calls need the write's own transaction
 * open on `db`; on PostgreSQL they also lock the rows they read there, so the answer still holds
 * when the write follows.
 */
#include "common/db/References.h"
#include "common/db/DbError.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"

#include <QSet>

namespace tarvelo::db {

namespace {

bool holdsNumbers(const Column *c)
{
    return c && (c->type == ColumnType::Identity || c->type == ColumnType::Integer || c->type == ColumnType::Double);
}

// `value` as the column `to` compares it: a number named in a text column is
// its digits; a text naming a number is that number, or nothing when it reads
// as none (it then names no row).
std::optional<QVariant> comparable(const QVariant &value, const Column *to)
{
    // With no declared column there is no type to fit the value to, so it is bound as given.
    if (!to)
        return value;
    const bool text = value.typeId() == QMetaType::QString;
    if (holdsNumbers(to) && text) {
        bool ok = false;
        const QString typed = value.toString().trimmed();
        // Whole numbers are tried first because a double would lose digits: "9007199254740993"
        // would come out as 9007199254740992.
        if (const qint64 whole = typed.toLongLong(&ok); ok)
            return QVariant(whole);
        if (const double d = typed.toDouble(&ok); ok)
            return QVariant(d);
        return std::nullopt;
    }
    if (!holdsNumbers(to) && !text && value.canConvert<double>()) {
        const double d = value.toDouble();
        // A whole double drops its fraction, so 7.0 matches the text "7"; 2.5 goes on to the line
        // below and becomes "2.5".
        if (d == double(qint64(d)))
            return QVariant(QString::number(qint64(d)));
        return QVariant(QString::number(d, 'g', 15));
    }
    return value;
}

// A text `none` is compared as text, any other as a number. With a none of 0 the text "0" matches,
// while "abc" does not, since its failed conversion also yields 0 and only `ok` tells them apart.
bool isNoneValue(const QVariant &value, const QVariant &none)
{
    if (!none.isValid())
        return false;
    if (none.typeId() == QMetaType::QString)
        return value.toString() == none.toString();
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok && d == none.toDouble();
}

const Table &declaredTable(Role role, const QString &table)
{
    const Table *t = SchemaRegistry::instance().table(role, table);
    if (!t)
        throw DbError(3078, QStringLiteral("No table %1 is declared in the %2 database").arg(table, roleName(role)));
    return *t;
}

// The order counts: a reference on (a, b) is not found by asking for (b, a), because values are
// later paired with columns by position.
bool sameNames(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].compare(b[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// A row lock lasts until its transaction ends; outside one it would be gone before the write it is
// meant to cover.
void requireTransaction(const Database &db)
{
    if (!db.inTransaction())
        throw DbError(3246, QStringLiteral("A reference is checked only inside the write's transaction."));
}

} // namespace

const Reference &declaredReference(Role role, const QString &table, const QStringList &columns)
{
    for (const Reference &r : declaredTable(role, table).links)
        if (sameNames(r.columns, columns))
            return r;
    throw DbError(3265, QStringLiteral("%1 declares no reference on %2").arg(table, columns.join(QLatin1String(", "))));
}

const Reference &declaredReference(Role role, const QString &table, const QString &column)
{
    return declaredReference(role, table, QStringList{column});
}

// One null part is enough to name nothing, but the `none` value must fill every part: with a none
// of 0, (0, 0) names no row while (0, 5) does.
bool namesNoRow(const Reference &reference, const QVariantList &values)
{
    for (const QVariant &v : values)
        if (!v.isValid() || v.isNull())
            return true;
    if (!reference.none.isValid())
        return false;
    for (const QVariant &v : values)
        if (!isNoneValue(v, reference.none))
            return false;
    return true;
}

// True when the named row exists or the values name none; false when it is missing or a value
// cannot be read as its key column's type. `values` follow the order of `columns`.
bool holdNamed(const Database &db, const QString &table, const QStringList &columns, const QVariantList &values, const Database *named)
{
    requireTransaction(db);
    const Table &from = declaredTable(db.role(), table);
    const Reference &r = declaredReference(db.role(), table, columns);
    if (values.size() != r.columns.size())
        throw DbError(3265, QStringLiteral("%1 names %2 by %3 values").arg(table, r.table).arg(values.size()));
    if (namesNoRow(r, values))
        return true;
    const Role role = from.roleOf(r);
    const bool own = role == db.role();
    // Asked only after namesNoRow, so values that name nothing pass even when the other database's
    // connection was not given.
    if (!own && !named)
        throw DbError(3704, QStringLiteral("%1 is read on the %2 database's connection").arg(r.table, roleName(role)));
    const Database &at = own ? db : *named;
    const Table &to = declaredTable(role, r.table);
    QStringList each;
    QVariantList params;
    for (qsizetype i = 0; i < r.keyColumns.size(); ++i) {
        const std::optional<QVariant> v = comparable(values[i], to.column(r.keyColumns[i]));
        if (!v)
            return false;
        each << quoteIdent(r.keyColumns[i]) + QStringLiteral(" = ?");
        params << *v;
    }
    QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(quoteIdent(r.table), each.join(QLatin1String(" AND ")));
    // Every row of that name: a delete of any of them waits for this write.
    // The write's own table is taken first, as its insert or update would:
    // a delete that holds the named row and then writes this table (its
    // own rows going with it) meets the write there, not in a circle.
    if (own && at.engine() == Engine::Postgres) {
        lockForRowWrites(db, from.name);
        sql += QStringLiteral(" FOR SHARE");
    }
    return !at.rows(sql, params).isEmpty();
}

QString goneText(const QString &what, const QVariant &value)
{
    return QStringLiteral("%1 «%2» در فهرست نيست؛ شايد در ايستگاه ديگري حذف شده باشد. ").arg(what, value.toString()) + texts::kNothingSaved;
}

// Several values are shown joined by a slash, so a key of 3 and 12 reads "3/12" in the message.
// The error also carries the name of the table the row is gone from.
void refuseIfGone(const Database &db, const QString &table, const QStringList &columns, const QVariantList &values, const QString &what,
                  const Database *named)
{
    if (holdNamed(db, table, columns, values, named))
        return;
    QStringList shown;
    for (const QVariant &v : values)
        shown << v.toString();
    throw NamedRowGone(goneText(what, shown.join(QLatin1Char('/'))), declaredReference(db.role(), table, columns).table);
}

// Works in two steps: reads the rows `where` picks, locking them on PostgreSQL, then counts for
// each reference the rows that name them. An empty `keyColumns` looks at every reference that does
// not outlive its row; otherwise only at those whose key includes one of the columns. `where` goes
// into the SQL as written, with its values in `params`.
QVector<NamedBy> holdForDelete(const Database &db, const QString &table, const QString &where, const QVariantList &params,
                               const OtherDatabase &other, const QStringList &keyColumns)
{
    requireTransaction(db);
    const SchemaRegistry &registry = SchemaRegistry::instance();
    const Table &named = declaredTable(db.role(), table);
    QVector<DeclaredReference> naming;
    QStringList read;
    for (const DeclaredReference &d : registry.referencesTo(db.role(), named.name)) {
        if (d.reference.outlives)
            continue;
        bool looked = keyColumns.isEmpty();
        for (const QString &k : d.reference.keyColumns)
            looked = looked || keyColumns.contains(k, Qt::CaseInsensitive);
        if (!looked)
            continue;
        naming << d;
        // Two references may share a key column; it is selected once and read back by name for
        // each.
        for (const QString &k : d.reference.keyColumns)
            if (!read.contains(k, Qt::CaseInsensitive))
                read << k;
    }
    // With no key column to read it still selects 1, so the rows are locked even when no reference
    // is left to count.
    QString lock = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                       .arg(read.isEmpty() ? QStringLiteral("1") : [&] {
                           QStringList q;
                           for (const QString &k : read)
                               q << quoteIdent(k);
                           return q.join(QLatin1String(", "));
                       }(),
                            quoteIdent(named.name), where);
    if (db.engine() == Engine::Postgres)
        lock += QStringLiteral(" FOR UPDATE");
    const QVector<QSqlRecord> removed = db.rows(lock, params);
    QVector<NamedBy> out;
    for (const DeclaredReference &d : naming) {
        std::optional<Database> elsewhere;
        if (d.role != db.role()) {
            // A reference from another database is counted on the connection `other` gives;
            // without one it is left out of the answer.
            elsewhere = other ? other(d.role) : std::nullopt;
            if (!elsewhere)
                continue;
        }
        const Database &at = elsewhere ? *elsewhere : db;
        const Table *from = registry.table(d.role, d.table);
        if (!from || !at.tableExists(d.table))
            continue;
        const Reference &r = d.reference;
        // When the referenced columns are a key of the table, no second row can bear the same
        // name, and the search for one further down is skipped.
        const bool unique = named.isKey(r.keyColumns);
        QSet<QString> seen;
        qint64 rows = 0;
        for (const QSqlRecord &row : removed) {
            QVariantList key;
            for (const QString &k : r.keyColumns)
                key << row.value(k);
            if (namesNoRow(r, key))
                continue;
            QStringList text;
            for (const QVariant &v : key)
                text << v.toString();
            // Removed rows with the same key are counted once, or their referrers would be added
            // again for each. The separator keeps ("1", "23") apart from ("12", "3").
            if (seen.contains(text.join(QChar(0x1F))))
                continue;
            seen << text.join(QChar(0x1F));
            QStringList same, by;
            QVariantList values;
            bool comparableAll = true;
            for (qsizetype i = 0; i < r.columns.size(); ++i) {
                same << quoteIdent(r.keyColumns[i]) + QStringLiteral(" = ?");
                // `same` searches the table the key was read from and takes it unchanged; `by`
                // searches the referring table, whose column may be of another type, so its value
                // is converted. A value that cannot be converted matches no row there.
                const std::optional<QVariant> v = comparable(key[i], from->column(r.columns[i]));
                if (!v) {
                    comparableAll = false;
                    break;
                }
                by << quoteIdent(r.columns[i]) + QStringLiteral(" = ?");
                values << *v;
            }
            if (!comparableAll)
                continue;
            // Another row of the same name keeps what names it named.
            if (!unique) {
                // The key's values come before those of `where`, in the order their placeholders
                // stand in the query.
                QVariantList still = key;
                still << params;
                if (db.row(QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND NOT (%3) LIMIT 1")
                               .arg(quoteIdent(named.name), same.join(QLatin1String(" AND ")), where),
                           still))
                    continue;
            }
            // Adds up over the distinct keys: two keys named by 3 and 4 rows give 7 for this
            // reference.
            rows += at.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(quoteIdent(d.table), by.join(QLatin1String(" AND "))),
                              values)
                        .toLongLong();
        }
        if (rows > 0)
            out.push_back({d.role, d.table, r.columns, rows});
    }
    return out;
}

QString namedElsewhereText()
{
    return QStringLiteral("ركورد جاري در بخش ديگري از برنامه استفاده گرديده و امكان حذف آن وجود ندارد");
}

// The first reference found that has a text in `refusals` decides the message, even if others
// without one come before it; failing that `otherwise` is used, and the general text when that is
// empty.
void refuseIfNamed(const Database &db, const QString &table, const QString &where, const QVariantList &params,
                   const QMap<QString, QString> &refusals, const QString &otherwise, const OtherDatabase &other,
                   const QStringList &keyColumns)
{
    const QVector<NamedBy> found = holdForDelete(db, table, where, params, other, keyColumns);
    if (found.isEmpty())
        return;
    for (const NamedBy &n : found)
        for (auto it = refusals.begin(); it != refusals.end(); ++it)
            if (it.key().compare(n.table, Qt::CaseInsensitive) == 0)
                throw UserRefusal(it.value());
    throw UserRefusal(otherwise.isEmpty() ? namedElsewhereText() : otherwise);
}

} // namespace tarvelo::db
