// Which declared references the engines hold as foreign keys, and the step
// that gives an existing database the ones it lacks.
#include "common/db/DbError.h"
#include "common/db/Schema.h"

#include <QSqlQuery>

#include <algorithm>
#include <memory>

namespace tarvelo::db {

namespace {

enum class Held { Whole, Fraction, Text, YesNo, Other };

Held heldAs(ColumnType type)
{
    switch (type) {
    case ColumnType::Identity:
    case ColumnType::Integer: return Held::Whole;
    case ColumnType::Double: return Held::Fraction;
    case ColumnType::Text: return Held::Text;
    case ColumnType::YesNo: return Held::YesNo;
    default: return Held::Other;
    }
}

QStringList lowered(QStringList names)
{
    for (QString &n : names)
        n = n.toLower();
    std::sort(names.begin(), names.end());
    return names;
}

// The column sets `db` keeps unique in `table` now, each lower-cased and sorted.
QVector<QStringList> uniqueSets(const Database &db, const QString &table)
{
    QVector<QStringList> out;
    if (db.engine() == Engine::Sqlite) {
        QStringList pk;
        for (const QSqlRecord &r : db.rows(QStringLiteral("SELECT name, pk FROM pragma_table_info(?) WHERE pk > 0"), {table}))
            pk << r.value(0).toString();
        if (!pk.isEmpty())
            out << lowered(pk);
        for (const QSqlRecord &i : db.rows(QStringLiteral("SELECT name FROM pragma_index_list(?) WHERE \"unique\" = 1"), {table})) {
            QStringList cols;
            for (const QSqlRecord &c : db.rows(QStringLiteral("SELECT name FROM pragma_index_info(?)"), {i.value(0)}))
                cols << c.value(0).toString();
            out << lowered(cols);
        }
        return out;
    }
    QMap<qint64, QStringList> byIndex;
    for (const QSqlRecord &r : db.rows(QStringLiteral("SELECT i.indexrelid::bigint, a.attname::text FROM pg_index i "
                                                      "JOIN pg_class c ON c.oid = i.indrelid "
                                                      "JOIN pg_namespace n ON n.oid = c.relnamespace "
                                                      "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum = ANY(i.indkey) "
                                                      "WHERE i.indisunique AND i.indpred IS NULL AND n.nspname = current_schema() "
                                                      "AND c.relname = ?"),
                                       {table.toLower()}))
        byIndex[r.value(0).toLongLong()] << r.value(1).toString();
    for (const QStringList &cols : byIndex)
        out << lowered(cols);
    return out;
}

// The foreign keys `table` holds now: SQLite's by their columns, the
// server's by their names.
QSet<QString> heldKeys(const Database &db, const QString &table)
{
    QSet<QString> out;
    if (db.engine() == Engine::Sqlite) {
        QMap<int, QStringList> byId;
        for (const QSqlRecord &r : db.rows(QStringLiteral("SELECT id, \"from\" FROM pragma_foreign_key_list(?) ORDER BY id, seq"), {table}))
            byId[r.value(0).toInt()] << r.value(1).toString();
        for (const QStringList &cols : byId)
            out << lowered(cols).join(QLatin1Char(','));
        return out;
    }
    for (const QSqlRecord &r : db.rows(QStringLiteral("SELECT lower(con.conname::text) FROM pg_constraint con "
                                                      "JOIN pg_class c ON c.oid = con.conrelid "
                                                      "JOIN pg_namespace n ON n.oid = c.relnamespace "
                                                      "WHERE con.contype = 'f' AND n.nspname = current_schema() AND c.relname = ?"),
                                       {table.toLower()}))
        out << r.value(0).toString();
    return out;
}

QString heldName(Engine engine, const Table &t, const Reference &r)
{
    return engine == Engine::Sqlite ? lowered(r.columns).join(QLatin1Char(',')) : foreignKeyName(t, r).toLower();
}

// SQLite takes a new foreign key only by making the table again: its own
// definition with the keys added, every row copied with its identity, its
// indexes made again and its autonumber kept where it was.
void rebuildWithKeys(const Database &db, const QString &table, const QVector<Reference> &keys)
{
    const auto made = db.row(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"), {table});
    if (!made)
        return;
    const QString name = made->value(0).toString();
    const QString sql = made->value(1).toString();
    const qsizetype open = sql.indexOf(QLatin1Char('(')), close = sql.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        throw DbError(3146, QStringLiteral("The definition of %1 could not be read").arg(name));
    QStringList clauses;
    for (const Reference &r : keys)
        clauses << foreignKeyClause(r);
    const QString building = name + QStringLiteral("__keys");
    QStringList indexes;
    for (const QSqlRecord &r : db.rows(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL"), {name}))
        indexes << r.value(0).toString();
    QVariant sequence;
    if (db.tableExists(QStringLiteral("sqlite_sequence")))
        sequence = db.scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {name});
    db.exec(QStringLiteral("CREATE TABLE %1 (%2, %3)")
                .arg(quoteIdent(building), sql.mid(open + 1, close - open - 1), clauses.join(QLatin1String(", "))));
    db.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(quoteIdent(building), quoteIdent(name)));
    db.exec(QStringLiteral("DROP TABLE %1").arg(quoteIdent(name)));
    db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteIdent(building), quoteIdent(name)));
    for (const QString &i : indexes)
        db.exec(i);
    if (sequence.isValid() && !sequence.isNull())
        db.exec(QStringLiteral("UPDATE sqlite_sequence SET seq = MAX(seq, ?) WHERE name = ?"), {sequence, name});
}

// The condition that a row `x` of a declaring table names the row `y`: text
// against a number compares the texts on the server (SQLite compares them
// by the number's affinity), as the columns' values stand.
QString matches(Engine engine, const Table &from, const Reference &r, const Table &named)
{
    QStringList each;
    for (qsizetype i = 0; i < r.columns.size(); ++i) {
        const Column *c = from.column(r.columns[i]);
        const Column *k = named.column(r.keyColumns[i]);
        const QString left = QStringLiteral("x.") + quoteIdent(r.columns[i]);
        const QString right = QStringLiteral("y.") + quoteIdent(r.keyColumns[i]);
        const bool mixed = c && k && (heldAs(c->type) == Held::Text) != (heldAs(k->type) == Held::Text);
        if (mixed && engine == Engine::Postgres)
            each << QStringLiteral("CAST(%1 AS TEXT) = CAST(%2 AS TEXT)").arg(left, right);
        else
            each << left + QStringLiteral(" = ") + right;
    }
    return each.join(QLatin1String(" AND "));
}

} // namespace

bool Table::isKey(const QStringList &cols) const
{
    const QStringList wanted = lowered(cols);
    if (cols.size() == 1)
        if (const Column *c = column(cols.first()); c && c->type == ColumnType::Identity)
            return true;
    if (!primaryKey.isEmpty() && lowered(primaryKey) == wanted)
        return true;
    for (const Index &i : indexes)
        if (i.unique && lowered(i.columns) == wanted)
            return true;
    return false;
}

QString SchemaRegistry::whyNoForeignKey(const Table &t, const Reference &r) const
{
    if (t.roleOf(r) != t.role)
        return QStringLiteral("it names a table of the %1 database").arg(roleName(t.roleOf(r)));
    const Table *named = table(t.role, r.table);
    if (!named)
        return QStringLiteral("no table %1 is declared").arg(r.table);
    if (r.outlives)
        return QStringLiteral("its rows keep a code after the named row is deleted");
    if (r.none.isValid())
        return r.none.toString().isEmpty() ? QStringLiteral("an empty value names no row")
                                           : QStringLiteral("%1 names no row").arg(r.none.toString());
    if (!named->isKey(r.keyColumns))
        return QStringLiteral("%1 does not keep %2 unique").arg(r.table, r.keyColumns.join(QLatin1String(", ")));
    for (qsizetype i = 0; i < r.columns.size(); ++i) {
        const Column *c = t.column(r.columns[i]);
        const Column *k = named->column(r.keyColumns[i]);
        if (!c || !k)
            return QStringLiteral("%1 has no column %2").arg(c ? r.table : t.name, c ? r.keyColumns[i] : r.columns[i]);
        if (heldAs(c->type) != heldAs(k->type) || heldAs(c->type) == Held::Other)
            return QStringLiteral("%1 holds another type than %2.%3").arg(r.columns[i], r.table, r.keyColumns[i]);
    }
    return {};
}

QVector<Reference> SchemaRegistry::foreignKeys(const Table &t) const
{
    QVector<Reference> out;
    for (const Reference &r : t.links)
        if (whyNoForeignKey(t, r).isEmpty())
            out << r;
    return out;
}

QStringList SchemaRegistry::addForeignKeys(const Database &db, const QStringList &onlyTables) const
{
    const QSet<QString> present = db.tableNames();
    const auto isOnly = [&](const QString &name) {
        return onlyTables.isEmpty() || onlyTables.contains(name, Qt::CaseInsensitive);
    };
    QStringList left;
    QVector<QPair<Table, QVector<Reference>>> adding;
    QMap<QString, QVector<QStringList>> keysOf; // the named tables' unique columns, read once each
    for (const Table &t : tables(db.role())) {
        if (!present.contains(t.name.toLower()))
            continue;
        QVector<Reference> missing;
        QSet<QString> held;
        bool heldRead = false;
        for (const Reference &r : foreignKeys(t)) {
            if (!isOnly(t.name) && !isOnly(r.table))
                continue;
            if (!present.contains(r.table.toLower()))
                continue; // made later, with its keys
            if (!keysOf.contains(r.table.toLower()))
                keysOf[r.table.toLower()] = uniqueSets(db, r.table);
            if (!keysOf[r.table.toLower()].contains(lowered(r.keyColumns))) {
                left << QStringLiteral("%1.%2: %3 در اين ديتابيس %4 را يكتا نگه نمي دارد و كليد خارجي افزوده نشد")
                            .arg(t.name, r.columns.join(QLatin1Char(',')), r.table, r.keyColumns.join(QLatin1Char(',')));
                continue;
            }
            if (!heldRead) {
                held = heldKeys(db, t.name);
                heldRead = true;
            }
            if (!held.contains(heldName(db.engine(), t, r)))
                missing << r;
        }
        if (!missing.isEmpty())
            adding.push_back({t, missing});
    }
    for (const auto &[t, keys] : adding) {
        if (db.engine() == Engine::Sqlite) {
            rebuildWithKeys(db, t.name, keys);
            continue;
        }
        for (const Reference &r : keys) {
            // A column an older database keeps in another type than declared
            // takes no key: that one is said, the others are added.
            db.exec(QStringLiteral("SAVEPOINT adding_key"));
            try {
                db.exec(addForeignKeyStatement(t, r, true));
                db.exec(QStringLiteral("RELEASE SAVEPOINT adding_key"));
            } catch (const DbError &e) {
                db.exec(QStringLiteral("ROLLBACK TO SAVEPOINT adding_key"));
                left << QStringLiteral("%1.%2: كليد خارجي افزوده نشد (%3)").arg(t.name, r.columns.join(QLatin1Char(',')), e.description());
            }
        }
    }
    return left;
}

qint64 SchemaRegistry::countNamingAny(const Database &db, const DeclaredReference &d) const
{
    const Table *from = table(d.role, d.table);
    const Table *named = table(d.namedRole(), d.reference.table);
    if (!from || !named || d.role != d.namedRole() || !db.tableExists(from->name))
        return 0;
    QStringList naming;
    for (const QString &c : d.reference.columns)
        naming << QStringLiteral("x.%1 IS NOT NULL").arg(quoteIdent(c));
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 x WHERE %2 AND EXISTS (SELECT 1 FROM %3 y WHERE %4)")
                            .arg(quoteIdent(from->name), naming.join(QLatin1String(" AND ")), quoteIdent(named->name),
                                 matches(db.engine(), *from, d.reference, *named));
    return db.scalar(sql).toLongLong();
}

Migration foreignKeyStep(Role role, const QString &area, int number)
{
    auto left = std::make_shared<QStringList>();
    Migration m;
    m.role = role;
    m.area = area;
    m.number = number;
    m.name = QStringLiteral("foreign keys of the declared references");
    m.afterOthers = true;
    m.apply = [left](const Database &db) { *left = SchemaRegistry::instance().addForeignKeys(db); };
    m.findings = [left](const Database &db) { return *left + SchemaRegistry::instance().listRowsNamingNothing(db); };
    return m;
}

QStringList SchemaRegistry::listRowsNamingNothing(const Database &db) const
{
    constexpr int kShown = 20;
    const QSet<QString> present = db.tableNames();
    QStringList out;
    for (const Table &t : tables(db.role())) {
        if (!present.contains(t.name.toLower()))
            continue;
        QString shown;
        for (const Column &c : t.columns)
            if (c.type == ColumnType::Identity)
                shown = c.name;
        for (const Reference &r : t.links) {
            const Table *named = t.roleOf(r) == t.role && !r.outlives ? table(t.role, r.table) : nullptr;
            if (!named || !present.contains(named->name.toLower()))
                continue;
            QStringList naming;
            for (const QString &c : r.columns) {
                naming << QStringLiteral("x.%1 IS NOT NULL").arg(quoteIdent(c));
                // The declaration's own value, written out: a bound empty text
                // goes as a null.
                if (r.none.isValid())
                    naming << QStringLiteral("x.%1 <> %2")
                                  .arg(quoteIdent(c), r.none.typeId() == QMetaType::QString
                                                          ? QStringLiteral("'%1'").arg(r.none.toString().replace(QLatin1Char('\''), QLatin1String("''")))
                                                          : QString::number(r.none.toDouble(), 'g', 17));
            }
            QStringList picked;
            for (const QString &c : shown.isEmpty() ? r.columns : QStringList{shown})
                picked << QStringLiteral("x.") + quoteIdent(c);
            const QString sql = QStringLiteral("SELECT %1 FROM %2 x WHERE %3 AND NOT EXISTS (SELECT 1 FROM %4 y WHERE %5) ORDER BY %1")
                                    .arg(picked.join(QLatin1String(", ")), quoteIdent(t.name), naming.join(QLatin1String(" AND ")),
                                         quoteIdent(named->name), matches(db.engine(), t, r, *named));
            const QVector<QSqlRecord> rows = db.rows(sql);
            if (rows.isEmpty())
                continue;
            QStringList values;
            for (const QSqlRecord &row : rows.mid(0, kShown)) {
                QStringList v;
                for (int i = 0; i < row.count(); ++i)
                    v << row.value(i).toString();
                values << v.join(QLatin1Char('/'));
            }
            if (rows.size() > kShown)
                values << QStringLiteral("...");
            out << QStringLiteral("%1.%2: %3 رديف به %4.%5 اي اشاره دارد كه وجود ندارد (%6: %7)")
                       .arg(t.name, r.columns.join(QLatin1Char(',')))
                       .arg(rows.size())
                       .arg(named->name, r.keyColumns.join(QLatin1Char(',')), shown.isEmpty() ? r.columns.join(QLatin1Char(',')) : shown,
                            values.join(QStringLiteral("، ")));
        }
    }
    return out;
}

} // namespace tarvelo::db
