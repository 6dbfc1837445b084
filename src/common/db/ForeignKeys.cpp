// What the declared references ask of the rows: the rows naming a row, the
// rows naming nothing, and the step that gives an existing database its keys.
#include "common/db/DbError.h"
#include "common/db/Schema.h"

#include <QSqlQuery>

#include <algorithm>
#include <memory>

namespace tarvelo::db {

namespace {
// The condition that a row `x` of a declaring table names the row `y`: text
// against a number compares the texts on the server (SQLite compares them
// by the number's affinity), as the columns' values stand.
QString matches(Engine engine, const Table &from, const Reference &r, const Table &named)
{
    // Pairs r.columns[i] with r.keyColumns[i] by position, so both lists need the same length and
    // order. Columns A, B against keys K, L give x.A = y.K AND x.B = y.L, with the names quoted.
    QStringList each;
    for (qsizetype i = 0; i < r.columns.size(); ++i) {
        const Column *c = from.column(r.columns[i]);
        const Column *k = named.column(r.keyColumns[i]);
        const QString left = QStringLiteral("x.") + quoteIdent(r.columns[i]);
        const QString right = QStringLiteral("y.") + quoteIdent(r.keyColumns[i]);
        // A column missing from its table's declaration leaves this false, and the pair is then
        // compared with a plain equals sign.
        const bool mixed = c && k && (c->type == ColumnType::Text) != (k->type == ColumnType::Text);
        if (mixed && engine == Engine::Postgres)
            each << QStringLiteral("CAST(%1 AS TEXT) = CAST(%2 AS TEXT)").arg(left, right);
        else
            each << left + QStringLiteral(" = ") + right;
    }
    return each.join(QLatin1String(" AND "));
}

} // namespace

// Counts the rows of the declaring table whose reference columns are all filled and match a row of
// the named table. The answer is 0, with no count run, when either table is undeclared, when the
// two belong to different roles, or when the declaring table does not exist in db.
qint64 SchemaRegistry::countNamingAny(const Database &db, const DeclaredReference &d) const
{
    const Table *from = table(d.role, d.table);
    const Table *named = table(d.namedRole(), d.reference.table);
    if (!from || !named || d.role != d.namedRole() || !db.tableExists(from->name))
        return 0;
    QStringList naming;
    for (const QString &c : d.reference.columns)
        naming << QStringLiteral("x.%1 IS NOT NULL").arg(quoteIdent(c));
    // EXISTS counts a naming row once, however many rows it matches; a join would count it once
    // per match.
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 x WHERE %2 AND EXISTS (SELECT 1 FROM %3 y WHERE %4)")
                            .arg(quoteIdent(from->name), naming.join(QLatin1String(" AND ")), quoteIdent(named->name),
                                 matches(db.engine(), *from, d.reference, *named));
    return db.scalar(sql).toLongLong();
}

Migration foreignKeyStep(Role role, const QString &area, int number)
{
    // Both lambdas share this list: apply stores what addForeignKeys returns, and findings puts it
    // before the rows it lists itself. It is on the heap because the lambdas outlive this call.
    // Findings asked for before apply has run hold just the listed rows.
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
    // Read once for the whole pass, then looked up with lower-cased names.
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
            // Passes over references into another role and those marked outlives, as well as one
            // whose named table is undeclared or absent.
            const Table *named = t.roleOf(r) == t.role && !r.outlives ? table(t.role, r.table) : nullptr;
            if (!named || !present.contains(named->name.toLower()))
                continue;
            // A row counts as naming something when its columns are non-null and differ from
            // r.none. With none = 0 a column C gives x.C IS NOT NULL AND x.C <> 0, so a row
            // holding 0 is not reported. The 17 digits let a double survive the trip through text.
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
            // Fetches the offending rows without a limit because the message gives their full
            // number: 25 rows are reported as 25, followed by 20 values and "...".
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
            // Successive arg() calls fill the lowest markers still left, so their order must
            // follow %1 to %7.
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
