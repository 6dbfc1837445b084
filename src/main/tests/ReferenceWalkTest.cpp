// The references the tables declare, walked. Every column that holds another
// table's key or name is declared with its table, or stands in the list of
// columns that only look like one, with why. Every declared write (the
// rights walk's drivers, and the older-screen walk's for the writes no right
// guards) is run once to see what it stores: for each row it names that was
// there before it (a category, a group, a customer...), the same write is
// made again after the other workstation deleted that row between the
// screen's read and the write, and it is refused and stores nothing. Each
// row a write deletes, or renames, is then named by another workstation's row
// first (through every reference declared to its table), and the delete or
// rename is refused and leaves both. Either order of the two is so walked;
// the lock that keeps them from passing each other when they meet at the
// same moment is the database's own test (References).
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/References.h"
#include "common/db/Schema.h"
#include "common/testing/NamedRows.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/rights/RightsWalk.h"
#include "main/tests/stale/OlderWrites.h"
#include "schema/AllSchemas.h"

#include <QRegularExpression>

#include <cstring>
#include <iostream>
#include <set>

using namespace tarvelo;

namespace reference_walk {

namespace older = tarvelo::tests::older;

const db::Role kShared[] = {db::Role::Main, db::Role::Security, db::Role::CallerId, db::Role::Log, db::Role::Sms};

// --- what the schema holds -----------------------------------------------------

// Columns that hold a value with the name and type of another table's key
// or name without naming its row, and why.
struct LookAlike {
    const char *table;
    const char *column;
    const char *why;
};
const LookAlike kLookAlikes[] = {
    // A list's own code or name, in a table whose columns another list shares.
    {"Res_tblMahalSefaresh", "CodeMahal", "an order place's own code; the halls' list names its columns the same"},
    {"Tal_TalarName", "CodeMahal", "a hall's own code; the order places' list names its columns the same"},
    {"Res_tblMoshtariType", "TypeMenu", "a customer type's own name; the food categories name their column the same"},
    {"Res_tblTolid", "NumTolid", "a production order's own number; the dish reservations name theirs the same"},
    {"Res_tblRezerv", "NumTolid", "a dish reservation's own number; the production orders name theirs the same"},
    {"Res_GroupWork", "GroupName", "a work group's own name, not a group of users"},
    {"tbl_Group", "GroupName", "a group of users' own name, not a work group"},
    // Kept as they were: history and totals a later delete of the row leaves.
    {"Res_tblSefareshSub", "R_CodeGhaza", "an order line keeps its dish's code, name and price as sold (a handheld's or a typed code too); the dish's delete counts the lines"},
    {"Res_tblRezervSub", "CodeGhaza", "a reservation's line keeps its dish's code and name as entered, for a dish no longer on the menu too"},
    {"Res_tblGharardadSub", "CodeGhaza", "a supply contract's line keeps its dish's code, name and price as agreed, for a dish no longer on the menu too"},
    {"Res_tblTolidSub", "CodeGhaza", "a production order's line keeps its dish's code and name as entered, for a dish no longer on the menu too"},
    {"Res_tblSefaresh", "NumSandogh", "in the change log: the cash box an order was taken at when it changed; a cash box deleted later leaves it"},
    {"Res_tblMahalSefaresh", "MahalSefaresh", "an order place's own name; the halls' list names its column the same"},
    {"Res_tblTypeMenu", "TypeMenu", "a food category's own name; the customer types name their column the same"},
    {"Res_tblGhaza", "NameMenu", "a dish's shortcut letter on the order screens, not a hall package's name"},
    {"AccBedAndBesMaster", "Markaz", "the running balance of each code as posted, made from the voucher lines, which name the codes"},
    // The flattened chart: the level tables' own rows again, written and deleted with them.
    {"AccTotalCode", "Col", "the flattened chart's general code, the level table's own row written again and deleted with it"},
    {"AccTotalCode", "Moeen", "the flattened chart's subsidiary code, the level table's own row written again and deleted with it"},
    // A label the users screen checks by name at the next save of the user.
    {"UserMaster", "R_GroupCode", "a user's group is a label: deleting a group leaves its users, whose next save asks for a group again"},
};
// The fiscal year: every row of a year names it, the year register keeps it
// (the security database's tblYearAccRes), not the settings row of that year
// whose key the column shares.
const char *const kYearColumns[] = {"SaleMali", "YearWork"};

bool isNumber(db::ColumnType t)
{
    return t == db::ColumnType::Identity || t == db::ColumnType::Integer || t == db::ColumnType::Double;
}

struct Held {
    db::Role role;
    const db::Table *table;
    const db::Column *column;
};

// The columns by which a row is named: a table's identity, its one-column
// keys, and every column a declared reference names.
std::vector<Held> namingColumns()
{
    const db::SchemaRegistry &r = db::SchemaRegistry::instance();
    std::vector<Held> out;
    const auto add = [&](db::Role role, const db::Table *t, const QString &name) {
        const db::Column *c = t->column(name);
        if (!c)
            return;
        for (const Held &h : out)
            if (h.table == t && h.column == c)
                return;
        out.push_back({role, t, c});
    };
    for (db::Role role : kShared)
        for (const db::Table &declared : r.tables(role)) {
            const db::Table *t = r.table(role, declared.name);
            for (const db::Column &c : t->columns)
                if (c.type == db::ColumnType::Identity || t->isKey({c.name}))
                    add(role, t, c.name);
        }
    for (const db::DeclaredReference &d : r.references())
        if (const db::Table *t = r.table(d.namedRole(), d.reference.table))
            for (const QString &k : d.reference.keyColumns)
                add(d.namedRole(), t, k);
    return out;
}

bool declares(const db::Table &t, const QString &column)
{
    for (const db::Reference &ref : t.links)
        if (ref.columns.contains(column, Qt::CaseInsensitive))
            return true;
    return false;
}

const LookAlike *lookAlike(const QString &table, const QString &column)
{
    static const LookAlike year{"", "", "a fiscal year, which the year register keeps"};
    for (const char *c : kYearColumns)
        if (column.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return &year;
    for (const LookAlike &l : kLookAlikes)
        if (table.compare(QLatin1String(l.table), Qt::CaseInsensitive) == 0 && column.compare(QLatin1String(l.column), Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

// A column that names another table's row by the name and type of the column
// it names (the same name, or the same with "R_" before it).
bool looksLikeReference(const db::Column &c, const Held &to)
{
    const auto kind = [](db::ColumnType t) { return isNumber(t) ? 0 : t == db::ColumnType::Text ? 1 : 2; };
    if (kind(c.type) != kind(to.column->type) || kind(c.type) == 2)
        return false;
    const QString mine = c.name.toLower(), theirs = to.column->name.toLower();
    return mine == theirs || mine == QStringLiteral("r_") + theirs;
}

TEST(ReferenceDeclarations, NameDeclaredTablesAndColumnsOfTheKeysType)
{
    schema::registerAll();
    const db::SchemaRegistry &r = db::SchemaRegistry::instance();
    int keys = 0;
    std::map<std::string, int> why;
    for (const db::DeclaredReference &d : r.references()) {
        const db::Table *from = r.table(d.role, d.table);
        ASSERT_TRUE(from);
        const db::Table *to = r.table(d.namedRole(), d.reference.table);
        ASSERT_TRUE(to) << d.table.toStdString() << " names " << d.reference.table.toStdString() << ", which no area declares in the "
                        << db::roleName(d.namedRole()).toStdString() << " database";
        for (qsizetype i = 0; i < d.reference.columns.size(); ++i) {
            const db::Column *c = from->column(d.reference.columns[i]);
            const db::Column *k = to->column(d.reference.keyColumns[i]);
            ASSERT_TRUE(c && k) << d.table.toStdString() << "." << d.reference.columns[i].toStdString();
            // A code kept as text names a number: the one mixing of kinds a reference makes.
            EXPECT_TRUE(isNumber(c->type) == isNumber(k->type) || c->type == db::ColumnType::Text)
                << d.table.toStdString() << "." << c->name.toStdString() << " holds another kind than " << to->name.toStdString() << "."
                << k->name.toStdString();
        }
        const QString no = r.whyNoForeignKey(*from, d.reference);
        if (no.isEmpty())
            ++keys;
        else
            ++why[no.toStdString()];
    }
    std::cout << r.references().size() << " references declared, " << keys << " held by the engines as foreign keys" << std::endl;
    // The others, by why the service's check is their only one.
    std::map<std::string, int> byKind;
    for (const auto &[reason, n] : why)
        byKind[reason.find("names no row") != std::string::npos ? "a value that names no row"
               : reason.find("database") != std::string::npos  ? "another database's table"
                                                               : reason] += n;
    for (const auto &[reason, n] : byKind)
        std::cout << "  " << n << ": " << reason << std::endl;
}

// Found from the schema itself: a column an area adds later that holds
// another table's key or name fails here until it is declared or listed.
TEST(ReferenceDeclarations, EveryColumnHoldingAnotherTablesKeyOrNameIsDeclared)
{
    schema::registerAll();
    const db::SchemaRegistry &r = db::SchemaRegistry::instance();
    const std::vector<Held> named = namingColumns();
    std::set<std::pair<QString, QString>> listedSeen;
    for (db::Role role : kShared)
        for (const db::Table &t : r.tables(role))
            for (const db::Column &c : t.columns) {
                if (c.type == db::ColumnType::Identity || declares(t, c.name))
                    continue;
                for (const Held &h : named) {
                    if (h.table->name.compare(t.name, Qt::CaseInsensitive) == 0 || !looksLikeReference(c, h))
                        continue;
                    if (lookAlike(t.name, c.name)) {
                        listedSeen.insert({t.name.toLower(), c.name.toLower()});
                        continue;
                    }
                    ADD_FAILURE() << db::roleName(role).toStdString() << "." << t.name.toStdString() << "." << c.name.toStdString()
                                  << " holds what " << db::roleName(h.role).toStdString() << "." << h.table->name.toStdString() << "."
                                  << h.column->name.toStdString() << " holds, yet its table declares no reference there, nor does the "
                                  << "walk's list of look-alikes name it";
                }
            }
    for (const LookAlike &l : kLookAlikes) {
        EXPECT_TRUE(listedSeen.count({QString::fromLatin1(l.table).toLower(), QString::fromLatin1(l.column).toLower()}))
            << l.table << "." << l.column << " stands in the list of look-alikes but looks like no reference (or is declared one)";
        EXPECT_GT(std::strlen(l.why), 20u) << l.table << "." << l.column;
    }
}

// --- what a write stores and deletes ---------------------------------------------

// A desk of its own for each walk: the program's data, a second workstation
// beside it, every right.
class WalkDesk : public tests::ProgramScreensTest, public older::OlderDesk {
public:
    WalkDesk()
    {
        ProgramScreensTest::SetUp();
        ProgramScreensTest::session.access = AccessLevels::all(AccessLevels::kFull);
        m_elsewhere = ProgramScreensTest::session;
        for (db::Role role : kShared)
            openAnotherWhenAsked(m_elsewhere.connections, role);
    }
    ~WalkDesk() override { ProgramScreensTest::TearDown(); }
    void TestBody() override {}
    Session &session() override { return ProgramScreensTest::session; }
    Session &elsewhere() override { return m_elsewhere; }
    const db::Database &own(db::Role role) const override { return database(role); }
    Session &program() { return ProgramScreensTest::session; }

private:
    Session m_elsewhere;
};

// A write the walk makes: its key, which of its drivers, and the driver's
// arrangement and write.
struct Walked {
    std::string key;
    std::string label;
    std::function<void(older::OlderDesk &)> arrange;
    std::function<void(older::OlderDesk &)> write;
};

void PrintTo(const Walked &w, std::ostream *out) { *out << w.key << " (" << w.label << ")"; }

std::vector<Walked> walkedWrites()
{
    std::vector<Walked> out;
    for (const auto &[service, d] : tests::rights::allDrivers()) {
        const tests::rights::Driver *driver = &d;
        out.push_back({service, "as the rights walk writes it",
                       [driver](older::OlderDesk &desk) {
                           if (driver->arrange)
                               driver->arrange(desk);
                       },
                       [driver](older::OlderDesk &desk) { driver->write(desk); }});
    }
    // The writes no right guards have the older-screen walk's drivers only.
    for (const auto &[key, d] : older::allDrivers()) {
        if (key.rfind("open.", 0) != 0)
            continue;
        const older::Driver *driver = &d;
        out.push_back({key, d.label,
                       [driver](older::OlderDesk &desk) {
                           if (driver->arrange)
                               driver->arrange(desk);
                       },
                       [driver](older::OlderDesk &desk) { driver->write(desk); }});
    }
    return out;
}

// The rows of one table, by their identity where the table has one, else by
// their whole text.
using Rows = std::map<QString, QSqlRecord>;

QString rowText(const QSqlRecord &r)
{
    QStringList v;
    for (int i = 0; i < r.count(); ++i)
        v << r.value(i).toString();
    return v.join(QChar(0x1F));
}

QString identityOf(const db::Table &t)
{
    for (const db::Column &c : t.columns)
        if (c.type == db::ColumnType::Identity)
            return c.name;
    return {};
}

struct TableAt {
    db::Role role;
    const db::Table *table;
};

// Every table that declares a reference or is named by one.
std::vector<TableAt> walkedTables()
{
    const db::SchemaRegistry &r = db::SchemaRegistry::instance();
    std::vector<TableAt> out;
    const auto add = [&](db::Role role, const QString &name) {
        const db::Table *t = r.table(role, name);
        if (!t)
            return;
        for (const TableAt &a : out)
            if (a.table == t)
                return;
        out.push_back({role, t});
    };
    for (const db::DeclaredReference &d : r.references()) {
        add(d.role, d.table);
        add(d.namedRole(), d.reference.table);
    }
    return out;
}

std::map<const db::Table *, Rows> readRows(WalkDesk &d, const std::vector<TableAt> &tables)
{
    std::map<const db::Table *, Rows> out;
    for (const TableAt &t : tables) {
        const db::Database &db = d.own(t.role);
        if (!db.tableExists(t.table->name))
            continue;
        const QString id = identityOf(*t.table);
        Rows rows;
        for (const QSqlRecord &r : db.rows(QStringLiteral("SELECT * FROM %1").arg(db::quoteIdent(t.table->name))))
            rows.emplace(id.isEmpty() ? rowText(r) : r.value(id).toString(), r);
        out.emplace(t.table, std::move(rows));
    }
    return out;
}

QVariantList valuesOf(const QSqlRecord &r, const QStringList &columns)
{
    QVariantList out;
    for (const QString &c : columns)
        out << r.value(c);
    return out;
}

QString shown(const QVariantList &values)
{
    QStringList out;
    for (const QVariant &v : values)
        out << v.toString();
    return out.join(QLatin1Char('/'));
}

// A row the write named through a reference, and the row it stored naming it.
struct Stored {
    db::DeclaredReference reference;
    QVariantList values;
};
// A row the write took away (deleted, or gave another name or key).
struct Removed {
    db::Role role;
    const db::Table *table;
    QStringList keyColumns;
    QVariantList values;
};

struct Survey {
    std::vector<Stored> stored;
    std::vector<Removed> removed;
};

Survey survey(const std::map<const db::Table *, Rows> &before, const std::map<const db::Table *, Rows> &after)
{
    const db::SchemaRegistry &r = db::SchemaRegistry::instance();
    Survey out;
    std::set<QString> seen;
    for (const db::DeclaredReference &d : r.references()) {
        const db::Table *from = r.table(d.role, d.table);
        const auto b = before.find(from), a = after.find(from);
        if (a == after.end())
            continue;
        for (const auto &[key, row] : a->second) {
            const QVariantList values = valuesOf(row, d.reference.columns);
            if (db::namesNoRow(d.reference, values))
                continue;
            // Stored by the write: a new row, or a new value in a row that was there.
            if (b != before.end())
                if (const auto was = b->second.find(key); was != b->second.end() && valuesOf(was->second, d.reference.columns) == values)
                    continue;
            const QString id = d.table + QLatin1Char('.') + d.reference.columns.join(QLatin1Char(',')) + QLatin1Char('=') + shown(values);
            if (seen.insert(id).second)
                out.stored.push_back({d, values});
        }
    }
    for (const db::DeclaredReference &d : r.references()) {
        const db::Table *to = r.table(d.namedRole(), d.reference.table);
        const auto b = before.find(to), a = after.find(to);
        if (b == before.end() || a == after.end())
            continue;
        std::set<QString> still;
        for (const auto &[key, row] : a->second)
            still.insert(shown(valuesOf(row, d.reference.keyColumns)));
        for (const auto &[key, row] : b->second) {
            const QVariantList values = valuesOf(row, d.reference.keyColumns);
            const QString id = to->name + QLatin1Char('.') + d.reference.keyColumns.join(QLatin1Char(',')) + QLatin1Char('=') + shown(values);
            if (!still.count(shown(values)) && !db::namesNoRow(d.reference, values) && seen.insert(id).second)
                out.removed.push_back({d.namedRole(), to, d.reference.keyColumns, values});
        }
    }
    return out;
}

QString where(const QStringList &columns)
{
    QStringList each;
    for (const QString &c : columns)
        each << db::quoteIdent(c) + QStringLiteral(" = ?");
    return each.join(QLatin1String(" AND "));
}

QString tried(const std::function<void()> &work)
{
    try {
        work();
    } catch (const UserRefusal &r) {
        return r.text().isEmpty() ? QStringLiteral("(an empty refusal)") : r.text();
    } catch (const std::exception &e) {
        return QStringLiteral("(not a refusal) ") + QString::fromUtf8(e.what());
    }
    return {};
}

// True when a row of a declared reference names the row of `table` whose
// `keyColumns` hold `values`.
bool namedElsewhere(WalkDesk &d, db::Role role, const QString &table, const QStringList &keyColumns, const QVariantList &values)
{
    for (const db::DeclaredReference &r : db::SchemaRegistry::instance().referencesTo(role, table)) {
        if (r.reference.keyColumns != keyColumns)
            continue;
        const db::Database &at = d.own(r.role);
        if (at.tableExists(r.table)
            && at.row(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(db::quoteIdent(r.table), where(r.reference.columns)), values))
            return true;
    }
    return false;
}

class ReferenceWalk : public ::testing::TestWithParam<Walked> {};

TEST_P(ReferenceWalk, ARowDeletedBeforeTheWriteOrNamedBeforeTheDeleteIsRefused)
{
    const Walked &w = GetParam();
    const std::string name = w.key + " (" + w.label + ")";
    const std::vector<TableAt> tables = walkedTables();
    Survey found;
    {
        WalkDesk d;
        w.arrange(d);
        const auto before = readRows(d, tables);
        const QString refusal = tried([&] { w.write(d); });
        ASSERT_TRUE(refusal.isEmpty()) << name << ": the write was refused before anything was deleted: " << refusal.toStdString();
        found = survey(before, readRows(d, tables));
    }

    // The other workstation deleted the row the screen listed, before "ثبت".
    for (const Stored &s : found.stored) {
        const db::Reference &ref = s.reference.reference;
        const std::string what = name + ": " + s.reference.table.toStdString() + "." + ref.columns.join(QLatin1Char(',')).toStdString() + " = " +
                                 shown(s.values).toStdString() + " of " + ref.table.toStdString();
        WalkDesk d;
        w.arrange(d);
        const db::Database &named = d.own(s.reference.namedRole());
        const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(db::quoteIdent(ref.table), where(ref.keyColumns));
        // The write's own row (a header its lines name) is not there before it.
        if (!named.row(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(db::quoteIdent(ref.table), where(ref.keyColumns)), s.values))
            continue;
        // A row other rows of the arrangement name no workstation can delete: its delete counts them.
        if (namedElsewhere(d, s.reference.namedRole(), ref.table, ref.keyColumns, s.values))
            continue;
        try {
            named.exec(sql, s.values);
        } catch (const db::DbError &e) {
            // Other rows of the arrangement name it: the engine keeps it, and no workstation can delete it.
            if (e.isForeignKeyViolation())
                continue;
            throw;
        }
        const tests::Snapshot deleted = tests::sharedSnapshot(d.program());
        const QString refusal = tried([&] { w.write(d); });
        EXPECT_FALSE(refusal.isEmpty()) << what << ": the write went through without the row it names";
        EXPECT_FALSE(refusal.startsWith(QLatin1String("(not a refusal)"))) << what << ": " << refusal.toStdString();
        const QStringList changed = tests::changedTables(deleted, tests::sharedSnapshot(d.program()));
        EXPECT_TRUE(changed.isEmpty()) << what << ": stored " << changed.join(QStringLiteral(", ")).toStdString();
    }

    // The other workstation stored a row naming it first, then the delete.
    const db::SchemaRegistry &r = db::SchemaRegistry::instance();
    for (const Removed &gone : found.removed) {
        for (const db::DeclaredReference &d : r.referencesTo(gone.role, gone.table->name)) {
            // A ledger kept by the code outlives the row by right.
            if (d.reference.keyColumns != gone.keyColumns || d.reference.outlives || d.table.compare(gone.table->name, Qt::CaseInsensitive) == 0)
                continue;
            const std::string what = name + ": " + gone.table->name.toStdString() + " " + shown(gone.values).toStdString() + " named by " +
                                     d.table.toStdString() + "." + d.reference.columns.join(QLatin1Char(',')).toStdString();
            WalkDesk desk;
            w.arrange(desk);
            const db::Database &at = desk.own(d.role);
            if (!at.tableExists(d.table))
                continue;
            db::ColumnValues naming;
            for (qsizetype i = 0; i < d.reference.columns.size(); ++i)
                naming.append({d.reference.columns[i], gone.values[i]});
            // A column the row cannot go without (a subsidiary's own code) holds a value of its kind.
            if (const db::Table *from = r.table(d.role, d.table))
                for (const db::Column &c : from->columns)
                    if (c.notNull && !c.defaultValue.isValid() && c.type != db::ColumnType::Identity
                        && !d.reference.columns.contains(c.name, Qt::CaseInsensitive))
                        naming.append({c.name, c.type == db::ColumnType::Text || c.type == db::ColumnType::Memo ? QVariant(QStringLiteral("9")) : QVariant(9)});
            // What the row needs besides: its other references name nothing yet.
            try {
                fixture::asOlderDataLeftIt(at, [&] { at.insert(d.table, naming); });
            } catch (const db::DbError &e) {
                ADD_FAILURE() << what << ": no row naming it could be stored: " << e.description().toStdString();
                continue;
            }
            const db::Database &own = desk.own(gone.role);
            const auto present = [&] {
                return own.row(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(db::quoteIdent(gone.table->name), where(gone.keyColumns)),
                               gone.values)
                    .has_value();
            };
            if (!present())
                continue;
            const auto stillNamed = [&] {
                return at.row(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(db::quoteIdent(d.table), where(d.reference.columns)), gone.values)
                    .has_value();
            };
            const QString refusal = tried([&] { w.write(desk); });
            // Refused, the row stays; or what names it was the row's own and went with it.
            if (!present()) {
                EXPECT_FALSE(stillNamed()) << what << ": deleted or renamed while another row names it (" << refusal.toStdString() << ")";
                continue;
            }
            EXPECT_FALSE(refusal.isEmpty()) << what << ": went through without a word";
            EXPECT_FALSE(refusal.startsWith(QLatin1String("(not a refusal)"))) << what << ": " << refusal.toStdString();
        }
    }
}

std::string walkName(const ::testing::TestParamInfo<Walked> &info)
{
    std::string out;
    for (char c : info.param.key + "_" + info.param.label)
        out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, ReferenceWalk, ::testing::ValuesIn(walkedWrites()), walkName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ReferenceWalk);

} // namespace reference_walk
