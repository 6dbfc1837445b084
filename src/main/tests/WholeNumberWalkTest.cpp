// Every whole-number column of the schema, walked from the table
// declarations: each write that stores a value a user, a device or a
// numbering hands it (whole/) is driven with the column's largest, which is
// stored and read back equal, and with one above, which is refused in
// Persian with nothing of any database changed; a running number's next
// write after the largest is refused the same way, naming what is full.
// A column that copies another's values holds every value that one holds;
// a column of the program's own values says what bounds them. A column of
// the schema with none of these fails the walk. This walk, the rights walk
// and the walk from an older screen watch what every write they drive
// stores (whole/StoredColumns.h): a whole-number column a write stores needs
// a driver of that write, unless it is a copy, the program's own or what
// that write makes itself; a double column a write gives a whole number
// must be declared whole.
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/Schema.h"
#include "common/db/WholeNumbers.h"
#include "common/testing/NamedRows.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/whole/StoredColumns.h"
#include "main/tests/whole/WholeWalk.h"
#include "schema/AllSchemas.h"

#include <QRegularExpression>

#include <iostream>
#include <set>
#include <stdexcept>

namespace tarvelo::tests::whole {

namespace {
std::vector<Driver> &driverTable()
{
    static std::vector<Driver> table;
    return table;
}
std::vector<Copy> &copyTable()
{
    static std::vector<Copy> table;
    return table;
}
std::vector<Own> &ownTable()
{
    static std::vector<Own> table;
    return table;
}
std::vector<Made> &madeTable()
{
    static std::vector<Made> table;
    return table;
}
} // namespace

Drivers::Drivers(std::initializer_list<Driver> drivers) { driverTable().insert(driverTable().end(), drivers); }
Others::Others(std::initializer_list<Copy> copies, std::initializer_list<Own> own, std::initializer_list<Made> made)
{
    copyTable().insert(copyTable().end(), copies);
    ownTable().insert(ownTable().end(), own);
    madeTable().insert(madeTable().end(), made);
}
const std::vector<Driver> &allDrivers() { return driverTable(); }
const std::vector<Copy> &allCopies() { return copyTable(); }
const std::vector<Own> &allOwn() { return ownTable(); }
const std::vector<Made> &allMade() { return madeTable(); }

void refusedUnless(bool stored, const QString &refusal)
{
    if (!stored)
        throw UserRefusal(refusal);
}

std::function<void(Desk &)> namedAtTheLargest(Place place, const char *table, const char *keyColumn, qint64 most)
{
    return [place, table, keyColumn, most](Desk &d) {
        const QStringList parts = QString::fromLatin1(place.column).split(QLatin1Char('.'));
        const db::Table *declared = db::SchemaRegistry::instance().table(place.role, parts.value(0));
        const db::Column *column = declared ? declared->column(parts.value(1)) : nullptr;
        if (!column)
            throw std::logic_error(std::string("no declared column ") + place.column);
        const qint64 largest = most > 0 ? most : db::wholeRange(*column).most;
        fixture::ensureRows(d.own(place.role), QString::fromLatin1(table), QString::fromLatin1(keyColumn), {largest, largest - 1});
    };
}

} // namespace tarvelo::tests::whole

using namespace tarvelo;
using tests::whole::Driver;
using tests::whole::Place;

namespace {

QString placeName(const Place &p) { return db::roleName(p.role) + QLatin1Char(':') + QString::fromLatin1(p.column); }

// The declared column a place names, with its table; null when none is.
const db::Column *declared(const Place &p, const db::Table **table = nullptr)
{
    const QStringList parts = QString::fromLatin1(p.column).split(QLatin1Char('.'));
    if (parts.size() != 2)
        return nullptr;
    const db::Table *t = db::SchemaRegistry::instance().table(p.role, parts[0]);
    if (!t)
        return nullptr;
    if (table)
        *table = t;
    for (const db::Column &c : t->columns)
        if (c.name.compare(parts[1], Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// What a column holds: its whole range; an identity is the old autonumber, a Long.
std::optional<db::WholeRange> rangeOf(const db::Column &c)
{
    if (c.type == db::ColumnType::Identity)
        return db::WholeRange{1, db::kLongMost, {}};
    if (!db::keepsWholeNumbers(c))
        return std::nullopt;
    return db::wholeRange(c);
}

const db::Role kRoles[] = {db::Role::Main, db::Role::Security, db::Role::CallerId, db::Role::Log, db::Role::Sms, db::Role::Scratch};

// Every whole-number column the schema declares (not an identity: the engine makes those).
std::vector<Place> schemaColumns(std::vector<std::string> &names)
{
    std::vector<Place> out;
    for (db::Role role : kRoles)
        for (const db::Table &t : db::SchemaRegistry::instance().tables(role))
            for (const db::Column &c : t.columns)
                if (db::keepsWholeNumbers(c)) {
                    names.push_back((t.name + QLatin1Char('.') + c.name).toStdString());
                    out.push_back({role, nullptr});
                }
    for (size_t i = 0; i < out.size(); ++i)
        out[i].column = names[i].c_str();
    return out;
}

bool samePlace(const Place &a, const Place &b)
{
    return a.role == b.role && QString::fromLatin1(a.column).compare(QString::fromLatin1(b.column), Qt::CaseInsensitive) == 0;
}

// Each column of the schema is driven, copies another's, or holds the
// program's own values; each entry names a declared column, and a copy
// holds every value of the column it copies.
TEST(WholeNumberWalkTables, EveryWholeNumberColumnIsDrivenCopiedOrTheProgramsOwn)
{
    schema::registerAll();
    std::vector<std::string> names;
    names.reserve(1000);
    const std::vector<Place> columns = schemaColumns(names);
    QStringList faults;
    int driven = 0, copied = 0, own = 0;
    for (const Place &p : columns) {
        const bool isDriven = std::any_of(tests::whole::allDrivers().begin(), tests::whole::allDrivers().end(),
                                          [&](const Driver &d) { return samePlace(d.place, p); });
        const bool isCopied = std::any_of(tests::whole::allCopies().begin(), tests::whole::allCopies().end(),
                                          [&](const tests::whole::Copy &c) { return samePlace(c.place, p); });
        const bool isOwn = std::any_of(tests::whole::allOwn().begin(), tests::whole::allOwn().end(),
                                       [&](const tests::whole::Own &o) { return samePlace(o.place, p); });
        if (!isDriven && !isCopied && !isOwn)
            faults << placeName(p) + QStringLiteral(": no write that stores it is driven, and it is named neither a copy nor the program's own");
        if (isOwn && (isDriven || isCopied))
            faults << placeName(p) + QStringLiteral(": named the program's own and also driven or copied");
        driven += isDriven;
        copied += isCopied && !isDriven;
        own += isOwn;
    }
    for (const Driver &d : tests::whole::allDrivers()) {
        const db::Column *c = declared(d.place);
        if (!c || !db::keepsWholeNumbers(*c))
            faults << placeName(d.place) + QStringLiteral(": a driver of no declared whole-number column");
        else if (d.most > db::wholeRange(*c).most)
            faults << placeName(d.place) + QStringLiteral(": its write takes more than the column holds");
        if (!d.store || (d.right == nullptr) == (d.open == OpenWrite::Count))
            faults << placeName(d.place) + QStringLiteral(": a driver needs its write and one registered write it is");
    }
    for (const tests::whole::Copy &c : tests::whole::allCopies()) {
        const db::Column *to = declared(c.place);
        const db::Column *from = declared(c.from);
        if (!to || !db::keepsWholeNumbers(*to)) {
            faults << placeName(c.place) + QStringLiteral(": a copy of no declared whole-number column");
            continue;
        }
        const auto source = from ? rangeOf(*from) : std::nullopt;
        if (!source) {
            faults << placeName(c.place) + QStringLiteral(": copies ") + placeName(c.from) + QStringLiteral(", which is no whole-number column");
            continue;
        }
        const db::WholeRange held = db::wholeRange(*to);
        if (held.most < source->most || held.least > source->least)
            faults << placeName(c.place) + QStringLiteral(" holds %1 to %2, not every value of %3 (%4 to %5)")
                                               .arg(held.least)
                                               .arg(held.most)
                                               .arg(placeName(c.from))
                                               .arg(source->least)
                                               .arg(source->most);
    }
    for (const tests::whole::Own &o : tests::whole::allOwn()) {
        const db::Column *c = declared(o.place);
        if (!c || !db::keepsWholeNumbers(*c))
            faults << placeName(o.place) + QStringLiteral(": the program's own values in no declared whole-number column");
        if (!o.what || !*o.what)
            faults << placeName(o.place) + QStringLiteral(": the program's own values, bounded by nothing said");
    }
    std::set<QString> writes;
    for (const WriteRight *r : WriteRight::all())
        writes.insert(QString::fromLatin1(r->service()));
    for (int i = 0; i < int(OpenWrite::Count); ++i)
        writes.insert(tests::whole::writeName(nullptr, OpenWrite(i)));
    for (const tests::whole::Made &m : tests::whole::allMade()) {
        const db::Column *c = declared(m.place);
        if (!c || !db::keepsWholeNumbers(*c))
            faults << placeName(m.place) + QStringLiteral(": what a write makes itself, in no declared whole-number column");
        if (!m.write || !writes.count(QString::fromLatin1(m.write)))
            faults << placeName(m.place) + QStringLiteral(": made by ") + QString::fromLatin1(m.write ? m.write : "nothing")
                          + QStringLiteral(", which is no declared write");
        if (!m.what || !*m.what)
            faults << placeName(m.place) + QStringLiteral(": what a write makes itself, said by nothing");
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(QLatin1Char('\n')).toStdString();
    std::cout << columns.size() << " whole-number columns: " << driven << " driven by " << tests::whole::allDrivers().size() << " drivers, "
              << copied << " copies of another, " << own << " of the program's own" << std::endl;
}

// The columns a statement of the program stores, as the walk reads them:
// each bound value with its column, a literal number too, and nothing the
// statement works out itself.
TEST(WholeNumberWalkTables, AStatementNamesTheColumnsItStoresWithTheValuesItBinds)
{
    using Stored = std::vector<std::pair<QString, QVariant>>;
    const QString text = QStringLiteral("نقدي");
    const struct {
        const char *sql;
        QVariantList params;
        const char *table;
        Stored stored;
    } cases[] = {
        {"INSERT INTO \"Res_tblGuest\" (\"txtCode\", \"txtName\") VALUES (?, ?)", {qlonglong(5), text}, "Res_tblGuest",
         {{QStringLiteral("txtCode"), qlonglong(5)}, {QStringLiteral("txtName"), text}}},
        // The server's insert returns its identity.
        {"INSERT INTO Res_tblGuest (txtCode, cmbMahal) VALUES (?, 7) RETURNING \"IdGuest\"", {12.0}, "Res_tblGuest",
         {{QStringLiteral("txtCode"), 12.0}, {QStringLiteral("cmbMahal"), qlonglong(7)}}},
        {"UPDATE Res_tblSefaresh SET NumberSefaresh = ?, CodeMoshtari = ?, NameMoshtari = ? WHERE IdSefaresh = ?", {1, 2, text, 9}, "Res_tblSefaresh",
         {{QStringLiteral("NumberSefaresh"), 1}, {QStringLiteral("CodeMoshtari"), 2}, {QStringLiteral("NameMoshtari"), text}}},
        // A value the statement works out takes its marks with it.
        {"UPDATE Res_tblSefaresh SET CurDaryafti = CurBaghi + ?, CurBaghi = 0, TypeSabt = ? WHERE IdSefaresh = ?", {5, text, 9}, "Res_tblSefaresh",
         {{QStringLiteral("CurBaghi"), qlonglong(0)}, {QStringLiteral("TypeSabt"), text}}},
        {"UPDATE T SET A = COALESCE(?, 0), B = 'x, C = ?', D = ? WHERE E = ?", {1, 2, 3}, "T", {{QStringLiteral("D"), 2}}},
        // Rows copied by the engine bind nothing the program chose.
        {"INSERT INTO T (A, B) SELECT A, B FROM U WHERE C = ?", {1}, "T", {}},
    };
    for (const auto &c : cases) {
        QString table;
        const Stored stored = tests::whole::statementColumns(QString::fromUtf8(c.sql), c.params, &table);
        EXPECT_EQ(table, QString::fromLatin1(c.table)) << c.sql;
        EXPECT_EQ(stored, c.stored) << c.sql;
    }
}

// The rule the walk holds what writes store to, on the schema's own columns:
// a whole number in a double column not declared whole, a whole-number
// column stored by a write no driver drives there, and one with no name for
// its older rows' refusal, each fail; an amount, a copy, the program's own
// values and a driven write do not.
TEST(WholeNumberWalkTables, AWholeNumberInAnUndeclaredColumnOrByAnUndrivenWriteFailsTheWalk)
{
    schema::registerAll();
    const auto right = [](const char *service) {
        for (const WriteRight *r : WriteRight::all())
            if (std::strcmp(r->service(), service) == 0)
                return r;
        return static_cast<const WriteRight *>(nullptr);
    };
    const WriteRight *orderInsert = right("orders.OrderStore.insert");
    const WriteRight *settle = right("orders.Settlement.settle");
    ASSERT_TRUE(orderInsert && settle);
    const struct {
        const char *column;
        QVariant value;
        const WriteRight *write;
        bool fault;
    } cases[] = {
        {"CurTotal", 1200000.0, orderInsert, false},            // an amount
        {"CurTotal", QVariant(qlonglong(1200000)), orderInsert, true}, // a whole number in a double no declaration makes whole
        {"CurTotal", QVariant(0), orderInsert, false},          // nothing a double would not keep
        {"NumberSefaresh", 17, orderInsert, false},             // driven there
        {"NumberSefaresh", 17, settle, true},                   // no driver drives the settlement there
        {"SaleMali", 1403, settle, false},                      // a copy of the year
        {"FindRec", 4, settle, false},                          // the program's own
        {"CodeMoshtari", QVariant(), settle, false},            // stored empty
    };
    const auto faultsOf = [&](const char *column, const QVariant &value, const WriteRight *write) {
        return tests::whole::storedFaults({{db::Role::Main, QStringLiteral("Res_tblSefaresh"), QString::fromLatin1(column), value, write, OpenWrite::Count}});
    };
    for (const auto &c : cases) {
        const QStringList faults = faultsOf(c.column, c.value, c.write);
        EXPECT_EQ(!faults.isEmpty(), c.fault) << c.column << " by " << c.write->service() << ": " << faults.join(QLatin1Char('\n')).toStdString();
    }
    // A copy a write stores needs a name its older rows' refusal gives it too.
    const QString courier = db::wholeNumberName(QStringLiteral("Res_tblSefaresh"), QStringLiteral("PeykCode"));
    ASSERT_FALSE(courier.isEmpty());
    EXPECT_TRUE(faultsOf("PeykCode", 11, settle).isEmpty());
    db::nameWholeNumbers({{"Res_tblSefaresh.PeykCode", QString()}});
    EXPECT_FALSE(faultsOf("PeykCode", 11, settle).isEmpty());
    db::nameWholeNumbers({{"Res_tblSefaresh.PeykCode", courier}});
}

class WholeNumberWalk : public tests::ProgramScreensTest, public tests::rights::Desk, public ::testing::WithParamInterface<size_t> {
public:
    Session &session() override { return ProgramScreensTest::session; }
    const db::Database &own(db::Role role) const override { return database(role); }
};

QString attempt(const std::function<void()> &write)
{
    try {
        write();
    } catch (const UserRefusal &r) {
        return r.text().isEmpty() ? QStringLiteral("(an empty refusal)") : r.text();
    } catch (const std::exception &e) {
        return QStringLiteral("(not a refusal) ") + QString::fromUtf8(e.what());
    }
    return {};
}

bool persian(const QString &text) { return text.contains(QRegularExpression(QStringLiteral("[\\x{0600}-\\x{06FF}]"))); }

TEST_P(WholeNumberWalk, TheLargestIsStoredAndReadBackOneAboveAndTheNextAreRefusedStoringNothing)
{
    const Driver &driver = tests::whole::allDrivers()[GetParam()];
    const std::string name = placeName(driver.place).toStdString();
    const db::Table *table = nullptr;
    const db::Column *column = declared(driver.place, &table);
    ASSERT_TRUE(column && table) << name;
    const qint64 most = driver.most > 0 ? driver.most : db::wholeRange(*column).most;

    // The write the driver names is the one asked.
    bool asked = false;
    Grant::setObserver([&](const Grant::Asked &a) {
        if ((driver.right && a.right && std::strcmp(a.right->service(), driver.right) == 0) || (!driver.right && !a.right && a.open == driver.open))
            asked = true;
    });
    struct Unwatch {
        ~Unwatch() { Grant::setObserver({}); }
    } unwatch;

    // The other columns the write stores are the walk's too.
    const tests::whole::StoredWatch storedWatch;

    ProgramScreensTest::session.access = AccessLevels::all(AccessLevels::kFull);
    if (driver.arrange)
        driver.arrange(*this);
    const db::Database &db = database(driver.place.role);
    const QString holding = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(db::quoteIdent(table->name), db::quoteIdent(column->name));

    // The largest: stored, and read back as it was handed.
    const QString stored = attempt([&] { driver.store(*this, most); });
    EXPECT_TRUE(stored.isEmpty()) << name << " at its largest " << most << ": " << stored.toStdString();
    EXPECT_TRUE(asked) << name << ": the write never asked " << (driver.right ? driver.right : "its open write");
    EXPECT_GT(db.scalar(holding, {most}).toInt(), 0) << name << ": " << most << " is not what the column holds after the write";

    // One above: refused, in Persian, nothing changed.
    const tests::Snapshot before = tests::sharedSnapshot(ProgramScreensTest::session);
    const QString above = attempt([&] { driver.store(*this, most + 1); });
    if (qEnvironmentVariableIsSet("TARVELO_WALK_TRACE"))
        std::cerr << name << " " << (most + 1) << ": " << above.toStdString() << std::endl;
    EXPECT_FALSE(above.isEmpty()) << name << ": " << (most + 1) << " went through";
    EXPECT_TRUE(persian(above)) << name << ": " << above.toStdString();
    // Refused by the write's own check, naming what was typed, not only by the last one before the engine.
    EXPECT_FALSE(above.startsWith(QStringLiteral("عدد "))) << name << " was refused naming no box: " << above.toStdString();
    EXPECT_NE(above, db::unfitValue(driver.place.role, table->name, column->name, QVariant(most + 1)))
        << name << " was refused by the last check before the engine alone: " << above.toStdString();
    EXPECT_EQ(db.scalar(holding, {most + 1}).toInt(), 0) << name;
    QStringList changed = tests::changedTables(before, tests::sharedSnapshot(ProgramScreensTest::session));
    EXPECT_TRUE(changed.isEmpty()) << name << " one above changed " << changed.join(QStringLiteral(", ")).toStdString();

    // A value it holds goes through the same write after the refusal: the
    // refusal was of the number, not of a second record or a stale screen.
    if (!driver.next && !driver.once) {
        const QString below = attempt([&] { driver.store(*this, most - 1); });
        EXPECT_TRUE(below.isEmpty()) << name << " at " << (most - 1) << " after the refusal: " << below.toStdString();
    }

    // The next number after the largest: refused naming what is full, nothing changed.
    if (driver.next) {
        const QString next = attempt([&] { driver.next(*this); });
        EXPECT_TRUE(next.contains(QStringLiteral(" به بيشترين مقدار ممكن ("))) << name << ": the next after the largest: " << next.toStdString();
        changed = tests::changedTables(before, tests::sharedSnapshot(ProgramScreensTest::session));
        EXPECT_TRUE(changed.isEmpty()) << name << " next after the largest changed " << changed.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 > ? OR %2 < ?").arg(db::quoteIdent(table->name), db::quoteIdent(column->name)),
                            {most, db::wholeRange(*column).least})
                      .toInt(),
                  0)
            << name << ": a number past the column's range is stored";
    }
    const QStringList wholeFaults = storedWatch.faults();
    EXPECT_TRUE(wholeFaults.isEmpty()) << name << ", the whole numbers its writes store:\n" << wholeFaults.join(QLatin1Char('\n')).toStdString();
}

std::string driverName(const ::testing::TestParamInfo<size_t> &info)
{
    const Driver &d = tests::whole::allDrivers()[info.param];
    std::string out = db::roleName(d.place.role).toStdString() + "_";
    for (const char *c = d.place.column; *c; ++c)
        out += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    out += '_';
    out += std::to_string(info.param);
    return out;
}

std::vector<size_t> driverIndexes()
{
    std::vector<size_t> out(tests::whole::allDrivers().size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = i;
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryColumn, WholeNumberWalk, ::testing::ValuesIn(driverIndexes()), driverName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WholeNumberWalk);

} // namespace
