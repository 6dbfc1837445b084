// Every declared write that changes or deletes rows a screen showed (each
// right of a write service, each open write), walked from an older screen:
// the screen read the row, another workstation then changed or deleted it,
// and the screen's write with what it read is refused with the Persian
// changed-elsewhere (or gone) text and stores nothing. The same write made
// while the row is as the screen read it goes through, so the refusal is the
// older screen's and not the driver's. A write declared later is walked by
// being declared: one with no driver (stale/) that is neither named as
// changing no shown row nor with a test of its own fails the walk. So does a
// write that declares a table whose rows it applies (rows a screen read and
// put into the write, not the record it edits) without a driver whose
// change is to a row of that table.
#include "accounting/cheques/ChequeTexts.h"
#include "accounting/core/CoreTexts.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/Schema.h"
#include "hall/core/GuestTexts.h"
#include "hall/core/HallTexts.h"
#include "menu/core/MenuTexts.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/OrderTexts.h"
#include "stock/core/StockTexts.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/rights/RightsWalk.h"
#include "main/tests/stale/OlderWrites.h"
#include "main/tests/whole/StoredColumns.h"
#include "main/tests/YearGoneCheck.h"

#include <QRegularExpression>

#include <cstring>
#include <iostream>
#include <set>

namespace tarvelo::tests::older {

namespace {
std::multimap<std::string, Driver> &driverTable()
{
    static std::multimap<std::string, Driver> table;
    return table;
}
std::map<std::string, std::string> &noRowTable()
{
    static std::map<std::string, std::string> table;
    return table;
}
std::map<std::string, std::string> &elsewhereTable()
{
    static std::map<std::string, std::string> table;
    return table;
}

// The open writes by name; a new one without a name here does not compile
// without a warning.
const char *openName(OpenWrite w)
{
    switch (w) {
    case OpenWrite::SchemaSetup: return "SchemaSetup";
    case OpenWrite::Workstation: return "Workstation";
    case OpenWrite::Scratch: return "Scratch";
    case OpenWrite::FirstYear: return "FirstYear";
    case OpenWrite::CallLog: return "CallLog";
    case OpenWrite::CallerIdConsole: return "CallerIdConsole";
    case OpenWrite::DefinitionLists: return "DefinitionLists";
    case OpenWrite::CustomerAccount: return "CustomerAccount";
    case OpenWrite::PrintRoutes: return "PrintRoutes";
    case OpenWrite::Phrases: return "Phrases";
    case OpenWrite::InvoiceTexts: return "InvoiceTexts";
    case OpenWrite::WarehouseSettings: return "WarehouseSettings";
    case OpenWrite::DailyMenu: return "DailyMenu";
    case OpenWrite::HelpTopics: return "HelpTopics";
    case OpenWrite::ReportExport: return "ReportExport";
    case OpenWrite::OpenOrderScreen: return "OpenOrderScreen";
    case OpenWrite::HandheldOrders: return "HandheldOrders";
    case OpenWrite::CourierDesk: return "CourierDesk";
    case OpenWrite::DesignedReports: return "DesignedReports";
    case OpenWrite::HallPackages: return "HallPackages";
    case OpenWrite::HallServices: return "HallServices";
    case OpenWrite::HallCalendar: return "HallCalendar";
    case OpenWrite::SupplyContracts: return "SupplyContracts";
    case OpenWrite::DishReservations: return "DishReservations";
    case OpenWrite::GuestHouse: return "GuestHouse";
    case OpenWrite::ProductionOrders: return "ProductionOrders";
    case OpenWrite::WorkGroups: return "WorkGroups";
    case OpenWrite::SmsSettings: return "SmsSettings";
    case OpenWrite::SmsQueue: return "SmsQueue";
    case OpenWrite::ConsoleRegister: return "ConsoleRegister";
    case OpenWrite::Count: break;
    }
    return "";
}
} // namespace

Drivers::Drivers(std::initializer_list<Driver> drivers)
{
    for (const Driver &d : drivers)
        driverTable().emplace(d.key, d);
}

Drivers::Drivers(const std::vector<Driver> &drivers)
{
    for (const Driver &d : drivers)
        driverTable().emplace(d.key, d);
}

ShowsNoRow::ShowsNoRow(std::initializer_list<std::pair<const char *, const char *>> writes)
{
    for (const auto &[key, why] : writes)
        noRowTable().emplace(key, why);
}

Elsewhere::Elsewhere(std::initializer_list<std::pair<const char *, const char *>> writes)
{
    for (const auto &[key, test] : writes)
        elsewhereTable().emplace(key, test);
}

const std::multimap<std::string, Driver> &allDrivers() { return driverTable(); }
const std::map<std::string, std::string> &showingNoRow() { return noRowTable(); }
const std::map<std::string, std::string> &drivenElsewhere() { return elsewhereTable(); }

std::string openKey(OpenWrite write) { return std::string("open.") + openName(write); }

const rights::Driver &rightsDriver(const char *key) { return rights::allDrivers().at(key); }

namespace {
// The other workstation as a desk of the rights walk.
class OtherDesk : public rights::Desk {
public:
    explicit OtherDesk(OlderDesk &d) : m_d(d) { kept = d.kept; }
    Session &session() override { return m_d.elsewhere(); }
    const db::Database &own(db::Role role) const override { return m_d.own(role); }

private:
    OlderDesk &m_d;
};
} // namespace

void atOtherDesk(OlderDesk &d, const std::function<void(rights::Desk &)> &write)
{
    OtherDesk there(d);
    write(there);
}

Driver likeRightsWalk(const char *key, const char *label, const char *changeKey, QString refusal)
{
    return likeRightsWalk(
        key, label, [changeKey](OlderDesk &d) { atOtherDesk(d, rightsDriver(changeKey).write); }, std::move(refusal));
}

Driver likeRightsWalk(const char *key, const char *label, std::function<void(OlderDesk &)> change, QString refusal)
{
    return {key, label,
            [key](OlderDesk &d) {
                if (const auto &arrange = rightsDriver(key).arrange)
                    arrange(d);
            },
            std::move(change), [key](OlderDesk &d) { rightsDriver(key).write(d); }, std::move(refusal)};
}

Driver writtenTwice(const char *key, const char *label, std::function<void(OlderDesk &)> arrange, std::function<void(rights::Desk &)> write,
                    QString refusal)
{
    return {key, label, std::move(arrange), [write](OlderDesk &d) { atOtherDesk(d, write); }, [write](OlderDesk &d) { write(d); },
            std::move(refusal)};
}

std::function<void(OlderDesk &)> changeKept(db::Role role, const char *table, const char *keyColumn, const char *set, const char *keptKey)
{
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(QString::fromLatin1(table), QString::fromLatin1(set),
                                                                               QString::fromLatin1(keyColumn));
    return [role, sql, keptKey](OlderDesk &d) { d.own(role).exec(sql, {keptId(d, keptKey)}); };
}

} // namespace tarvelo::tests::older

using namespace tarvelo;
namespace older = tarvelo::tests::older;

namespace {

// A declared write: a right of the program (not the tests' own) or an open write.
struct Declared {
    std::string key;
    const WriteRight *right = nullptr;
    OpenWrite open = OpenWrite::Count;
    // The tables whose rows it declares it applies.
    const Applies &applies() const { return right ? right->applies() : openWriteApplies(open); }
};

std::vector<Declared> declaredWrites()
{
    std::vector<Declared> out;
    for (const WriteRight *r : WriteRight::all())
        if (std::strncmp(r->service(), "tests.", 6) != 0)
            out.push_back({r->service(), r, OpenWrite::Count});
    for (int i = 0; i < int(OpenWrite::Count); ++i)
        out.push_back({older::openKey(OpenWrite(i)), nullptr, OpenWrite(i)});
    std::sort(out.begin(), out.end(), [](const Declared &a, const Declared &b) { return a.key < b.key; });
    return out;
}

// One walk: a declared write and one driver of it (none: the write names no
// driver, or none of a table it applies, `applied`).
struct Walked {
    Declared write;
    std::string label;
    const older::Driver *driver = nullptr;
    std::string applied;
};

void PrintTo(const Walked &w, std::ostream *out) { *out << w.write.key << " (" << w.label << ")"; }

std::vector<Walked> walkedWrites()
{
    std::vector<Walked> out;
    for (const Declared &w : declaredWrites()) {
        const auto [first, last] = older::allDrivers().equal_range(w.key);
        const bool ownTest = older::showingNoRow().count(w.key) || older::drivenElsewhere().count(w.key);
        if (first == last && !ownTest)
            out.push_back({w, "none", nullptr, {}});
        for (auto it = first; it != last; ++it)
            out.push_back({w, it->second.label, &it->second, it->second.applied ? it->second.applied : ""});
        // Every table it applies, driven whatever else is said of the write.
        for (const char *table : w.applies().tables()) {
            const bool driven = std::any_of(first, last, [&](const auto &d) { return d.second.applied && std::strcmp(d.second.applied, table) == 0; });
            if (!driven)
                out.push_back({w, std::string("none applying ") + table, nullptr, table});
        }
    }
    return out;
}

// Refusals that name the one record their screen shows ("this record",
// "this document", "this contract", "the customer's details"): the screen
// shows it again as stored (the walk over the screens from an older screen
// sees it; an order form shows the customer and its amounts again), so the
// user reads what changed there. Any other refusal of a write from an older
// screen names what changed: an invoice's or a document's number, the
// figure as it stands now, a name.
bool namesTheRecordShown(const QString &refusal)
{
    static const QStringList texts{
        db::texts::kChangedElsewhere,
        tarvelo::accounting::cheques::texts::kChangedElsewhere,
        tarvelo::accounting::cheques::texts::kChangedElsewhereDelete,
        tarvelo::accounting::core::texts::kSettingsChangedElsewhere,
        tarvelo::hall::texts::kContractGone,
        tarvelo::hall::guesttexts::kStayGone,
        tarvelo::menu::texts::kNoRecord,
        tarvelo::orders::texts::kCustomerChanged,
        tarvelo::orders::texts::kCreditChanged,
        tarvelo::orders::texts::kStaffMealTakafolChanged,
        tarvelo::stock::texts::documentGone(),
    };
    return texts.contains(refusal);
}
bool namesWhatChanged(const QString &refusal)
{
    if (namesTheRecordShown(refusal))
        return true;
    // A number or a figure, in any script's digits; or a name quoted.
    return std::any_of(refusal.begin(), refusal.end(), [](QChar c) { return c.isDigit(); }) || refusal.contains(QChar(0x00AB));
}

class OlderWriteWalk : public tests::ProgramScreensTest, public older::OlderDesk, public ::testing::WithParamInterface<Walked> {
public:
    Session &session() override { return ProgramScreensTest::session; }
    Session &elsewhere() override { return m_elsewhere; }
    const db::Database &own(db::Role role) const override { return database(role); }

protected:
    void SetUp() override
    {
        ProgramScreensTest::SetUp();
        ProgramScreensTest::session.access = AccessLevels::all(AccessLevels::kFull);
        m_elsewhere = ProgramScreensTest::session;
        for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId, db::Role::Log, db::Role::Sms})
            openAnotherWhenAsked(m_elsewhere.connections, role);
    }

    // The driver, or a failure naming the write that has none.
    const older::Driver *driver() const
    {
        const Walked &w = GetParam();
        if (!w.driver && !w.applied.empty())
            ADD_FAILURE() << w.write.key << " declares that it applies rows of " << w.applied
                          << ", yet no driver of the walk from an older screen changes one between the screen's read and the write";
        else if (!w.driver)
            ADD_FAILURE() << w.write.key << " changes or deletes rows a screen showed, yet names no driver of the walk from an older screen, "
                          << "nor stands among the writes that change no shown row or with a test of its own";
        return w.driver;
    }

    // The write's refusal, or an empty text when it went through.
    static QString tried(const std::function<void()> &work)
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

    Session m_elsewhere; // the other workstation
};

TEST_P(OlderWriteWalk, AsTheScreenReadItTheWriteGoesThrough)
{
    const older::Driver *d = driver();
    if (!d)
        return;
    const Declared &w = GetParam().write;
    // What the writes store (the open writes are driven here, not by the
    // rights walk): the walk over whole numbers reads it as there.
    const tests::whole::StoredWatch storedWatch;
    if (d->arrange)
        d->arrange(*this);
    bool asked = false;
    Grant::setObserver([&](const Grant::Asked &a) {
        if (a.granted && (w.right ? a.right == w.right : (!a.right && a.open == w.open)))
            asked = true;
    });
    struct Unwatch {
        ~Unwatch() { Grant::setObserver({}); }
    } unwatch;
    const tests::Snapshot before = tests::sharedSnapshot(ProgramScreensTest::session);
    // An open write (the rights walk makes the others so): first while the
    // register no longer names the working year, which it stores no row of;
    // one that stores none goes through there, and stands for the write.
    const std::string name = w.key + " (" + GetParam().label + ")";
    const tests::YearRows yearRows = w.right ? tests::YearRows() : tests::rowsHoldingYear(ProgramScreensTest::session);
    QString refusal = w.right ? QStringLiteral("(not tried)")
                              : tests::writtenUnderAYearGone(ProgramScreensTest::session, database(db::Role::Security), name, yearRows,
                                                             before, [&] { d->write(*this); });
    if (!refusal.isEmpty())
        refusal = tried([&] { d->write(*this); });
    EXPECT_TRUE(refusal.isEmpty()) << w.key << " (" << GetParam().label << "): refused from a screen that is not older: " << refusal.toStdString();
    EXPECT_TRUE(asked) << w.key << " (" << GetParam().label << "): the driver's write never asked for " << w.key;
    const QStringList wholeFaults = storedWatch.faults();
    EXPECT_TRUE(wholeFaults.isEmpty()) << w.key << " (" << GetParam().label << "), the whole numbers its writes store:\n"
                                       << wholeFaults.join(QLatin1Char('\n')).toStdString();
    const QStringList changed = tests::changedTables(before, tests::sharedSnapshot(ProgramScreensTest::session));
    EXPECT_FALSE(changed.isEmpty()) << w.key << " (" << GetParam().label << ") stored nothing";
    if (!w.right)
        tests::expectTheYearsDeletionTakesItsOwnRows(ProgramScreensTest::session, database(db::Role::Main), database(db::Role::Security), name,
                                                     yearRows, changed);
}

TEST_P(OlderWriteWalk, AfterAnotherWorkstationsChangeTheWriteIsRefusedAndStoresNothing)
{
    const older::Driver *d = driver();
    if (!d)
        return;
    const std::string name = GetParam().write.key + " (" + GetParam().label + ")";
    if (d->arrange)
        d->arrange(*this);
    const tests::Snapshot read = tests::sharedSnapshot(ProgramScreensTest::session);
    const QString changeRefused = tried([&] { d->change(*this); });
    ASSERT_TRUE(changeRefused.isEmpty()) << name << ": the other workstation's change was refused: " << changeRefused.toStdString();
    const tests::Snapshot changed = tests::sharedSnapshot(ProgramScreensTest::session);
    ASSERT_FALSE(tests::changedTables(read, changed).isEmpty()) << name << ": the other workstation's change changed nothing";
    if (d->applied) {
        const QStringList tables = tests::changedTables(read, changed);
        const QString applied = QLatin1Char('.') + QString::fromLatin1(d->applied);
        ASSERT_TRUE(std::any_of(tables.cbegin(), tables.cend(), [&](const QString &t) { return t.endsWith(applied); }))
            << name << ": the other workstation's change left the applied table " << d->applied << " as the screen read it";
    }

    const QString refusal = tried([&] { d->write(*this); });
    const QString expected = d->refusal.isEmpty() ? db::texts::kChangedElsewhere : d->refusal;
    EXPECT_EQ(refusal.toStdString(), expected.toStdString()) << name << ": the older screen's write";
    EXPECT_TRUE(namesWhatChanged(refusal)) << name << ": the older screen's write is refused naming nothing of what changed: " << refusal.toStdString();
    const QStringList stored = tests::changedTables(changed, tests::sharedSnapshot(ProgramScreensTest::session));
    EXPECT_TRUE(stored.isEmpty()) << name << ": the older screen's write changed " << stored.join(QStringLiteral(", ")).toStdString();
}

std::string walkName(const ::testing::TestParamInfo<Walked> &info)
{
    std::string out;
    for (char c : info.param.write.key + "_" + info.param.label)
        out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, OlderWriteWalk, ::testing::ValuesIn(walkedWrites()), walkName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OlderWriteWalk);

// The walk's tables name declared writes only, each once, and a write's
// drivers differ by their labels.
TEST(OlderWriteWalkTables, NameDeclaredWritesOnly)
{
    std::set<std::string> declared;
    for (const Declared &w : declaredWrites())
        declared.insert(w.key);
    std::set<std::pair<std::string, std::string>> labels;
    std::map<std::string, const Applies *> applies;
    for (const Declared &w : declaredWrites())
        applies.emplace(w.key, &w.applies());
    for (const auto &[key, d] : older::allDrivers()) {
        EXPECT_TRUE(declared.count(key)) << "a driver for " << key << ", which no write declares";
        if (d.applied && declared.count(key))
            EXPECT_TRUE(applies.at(key)->contains(QString::fromLatin1(d.applied)))
                << key << " (" << d.label << ") changes an applied row of " << d.applied << ", which the write does not declare it applies";
        EXPECT_TRUE(labels.insert({key, d.label}).second) << key << " has two drivers labelled " << d.label;
        EXPECT_TRUE(d.change && d.write) << key << " (" << d.label << ") has no change or no write";
    }
    // Only a driver of an applied row stands beside a write said to change no
    // shown row or driven by a test of its own.
    const auto onlyApplied = [](const std::string &key) {
        const auto [first, last] = older::allDrivers().equal_range(key);
        return std::all_of(first, last, [](const auto &d) { return d.second.applied != nullptr; });
    };
    for (const auto &[key, why] : older::showingNoRow()) {
        EXPECT_TRUE(declared.count(key)) << key << " is said to change no shown row, but no write declares it";
        EXPECT_TRUE(onlyApplied(key)) << key << " is both driven and said to change no shown row";
        EXPECT_FALSE(older::drivenElsewhere().count(key)) << key << " is both named elsewhere and said to change no shown row";
    }
    for (const auto &[key, test] : older::drivenElsewhere()) {
        EXPECT_TRUE(declared.count(key)) << key << " is named with " << test << " but no write declares it";
        EXPECT_TRUE(onlyApplied(key)) << key << " is both driven and named elsewhere";
    }
    std::size_t appliedTables = 0;
    for (const auto &[key, a] : applies)
        appliedTables += a->tables().size();
    std::cout << declared.size() << " writes declared, " << older::allDrivers().size() << " drivers, " << older::showingNoRow().size()
              << " writes change no shown row, " << older::drivenElsewhere().size() << " by tests of their own, " << appliedTables
              << " applied tables" << std::endl;
}

} // namespace
