#include "common/maintenance/schema/UpgradeSteps.h"
#include "common/core/AppSettings.h"
#include "common/core/Secrets.h"
#include "common/db/DbError.h"

#include <optional>

namespace tarvelo::maintenance {

using namespace Qt::StringLiterals;

namespace {

// The declared table of this role, copied (the registry hands out copies per role).
std::optional<db::Table> currentTable(db::Role role, const QString &table)
{
    for (const db::Table &t : db::SchemaRegistry::instance().tables(role))
        if (t.name.compare(table, Qt::CaseInsensitive) == 0)
            return t;
    return std::nullopt;
}

db::Column fromStep(const StepColumn &c)
{
    db::Column col;
    col.name = c.name;
    switch (c.type) {
    case OldType::Identity:
        col.type = db::ColumnType::Identity;
        col.notNull = true;
        break;
    case OldType::Long:
    case OldType::Byte:
        col.type = db::ColumnType::Integer;
        break;
    case OldType::Double:
        col.type = db::ColumnType::Double;
        break;
    case OldType::YesNo:
        col.type = db::ColumnType::YesNo;
        col.notNull = true;
        col.defaultValue = 0;
        break;
    case OldType::Text:
        col.type = db::ColumnType::Text;
        col.length = c.length;
        break;
    }
    return col;
}

// The column as the current schema declares it, so an upgraded database
// ends exactly like a fresh one; the step's own type when nothing declares it.
db::Column columnFor(const std::optional<db::Table> &table, const StepColumn &c)
{
    if (table)
        for (const db::Column &col : table->columns)
            if (col.name.compare(c.name, Qt::CaseInsensitive) == 0)
                return col;
    return fromStep(c);
}

QVariant resolve(const StepDefault &d, const UpgradeContext &context, const std::optional<db::Table> &table)
{
    switch (d.special) {
    case StepValue::RunningUser:
        return context.userName;
    case StepValue::DefaultCustomerPin: {
        const QString pin = context.defaultCustomerPin.isEmpty() ? defaultCustomerPin() : context.defaultCustomerPin;
        // Where the customers' table keeps PINs as text they are hashes; a
        // numeric column keeps the number as the old files did.
        const db::Column col = columnFor(table, {d.column, OldType::Double, 0});
        if (col.type == db::ColumnType::Text || col.type == db::ColumnType::Memo)
            return hashSecret(pin);
        return pin.toDouble();
    }
    case StepValue::None:
        break;
    }
    if (d.value.typeId() == QMetaType::Bool)
        return d.value.toBool() ? 1 : 0;
    return d.value;
}

} // namespace

UpgradeStep &UpgradeStep::addColumns(const QString &table, const QVector<StepColumn> &columns)
{
    StepDefinition d;
    d.table = table;
    d.columns = columns;
    definitions << d;
    return *this;
}

UpgradeStep &UpgradeStep::createTable(const QString &table, const QVector<StepColumn> &columns)
{
    StepDefinition d;
    d.create = true;
    d.table = table;
    d.columns = columns;
    definitions << d;
    return *this;
}

UpgradeStep &UpgradeStep::setEveryRow(const QString &table, const QVector<StepDefault> &values)
{
    Q_ASSERT(!definitions.isEmpty() && definitions.last().table == table);
    definitions.last().everyRow = true;
    definitions.last().defaults = values;
    return *this;
}

UpgradeStep &UpgradeStep::insertRow(const QString &table, const QVector<StepDefault> &values)
{
    Q_ASSERT(!definitions.isEmpty() && definitions.last().table == table);
    definitions.last().insert = true;
    definitions.last().defaults = values;
    return *this;
}

UpgradeStep &UpgradeStep::then(std::function<void(const db::Database &)> work)
{
    definitions.last().after = std::move(work);
    return *this;
}

StepRunResult UpgradeStep::apply(const db::Database &db, const UpgradeContext &context) const
{
    StepRunResult result;
    int changedDefinitions = 0;
    for (const StepDefinition &def : definitions) {
        const std::optional<db::Table> current = currentTable(role, def.table);
        bool changed = false;
        if (def.create) {
            if (!db.tableExists(def.table)) {
                db::Table t;
                if (current) {
                    t = *current;
                } else {
                    t.role = role;
                    t.name = def.table;
                    for (const StepColumn &c : def.columns)
                        t.columns << fromStep(c);
                }
                for (const QString &s : db::createTableStatements(db.engine(), t))
                    db.exec(s);
                result.createdTables << def.table;
                changed = true;
                if (def.insert) {
                    db::ColumnValues values;
                    for (const StepDefault &d : def.defaults)
                        values.push_back({d.column, resolve(d, context, current)});
                    db.insert(def.table, values);
                }
            }
        } else if (db.tableExists(def.table)) {
            QStringList added;
            for (const StepColumn &c : def.columns) {
                if (db.columnExists(def.table, c.name))
                    continue;
                db::Column col = columnFor(current, c);
                // Existing rows need a value for a column that refuses nulls.
                if (col.notNull && !col.defaultValue.isValid())
                    col.defaultValue = (col.type == db::ColumnType::Text || col.type == db::ColumnType::Memo) ? QVariant(QString(u""_s))
                                                                                                             : QVariant(0);
                db.exec(db::addColumnStatement(db.engine(), def.table, col));
                added << c.name;
                result.addedColumns << def.table + QLatin1Char('.') + c.name;
            }
            changed = !added.isEmpty();
            if (def.everyRow && changed) {
                db::ColumnValues values;
                for (const StepDefault &d : def.defaults)
                    if (added.contains(d.column, Qt::CaseInsensitive))
                        values.append({d.column, resolve(d, context, current)});
                if (!values.isEmpty())
                    db.update(def.table, values);
            }
        }
        if (changed) {
            ++changedDefinitions;
            if (def.after)
                def.after(db);
        }
    }
    if (whenAllChanged && changedDefinitions == definitions.size())
        whenAllChanged(db);
    return result;
}

const UpgradeStep *findStep(int number)
{
    for (const UpgradeStep &s : upgradeSteps())
        if (s.number == number)
            return &s;
    return nullptr;
}

QVector<const UpgradeStep *> stepsInRange(int first, int last)
{
    QVector<const UpgradeStep *> out;
    for (const UpgradeStep &s : upgradeSteps())
        if (s.number >= first && s.number <= last)
            out << &s;
    return out;
}

UpgradeContext &currentUpgradeContext()
{
    static UpgradeContext context;
    return context;
}

QString defaultCustomerPin()
{
    return AppSettings::value(QStringLiteral("Customers/DefaultPin"), QStringLiteral("5873")).toString();
}

} // namespace tarvelo::maintenance
