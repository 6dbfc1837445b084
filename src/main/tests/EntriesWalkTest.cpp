// Every write the registry declares as applying a customer's debts and
// credits (Res_tblBedBes: a right's Applies, or an open write's), walked
// through each screen that makes it (entries/): between the lookup and the
// save the walk caps the figure that carries an entry, clears it, types it
// again, types a percent in its place, removes a line under it, gives the
// order to another customer, applies negative entries, and has the save
// refused once before it saves again. After each, the entries stored as
// settled are exactly those the case expects, each settled by the order
// the screen saved, and every settled entry anywhere is carried whole by
// the stored figures of an order of its own customer. A write that
// declares the entries and names no driver fails the walk.
#include "common/core/WriteRight.h"
#include "common/text/Literal.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/entries/EntryWalk.h"
#include "main/tests/stale/OlderWrites.h"
#include "orders/core/OrderTexts.h"

#include <cstring>
#include <set>

namespace tarvelo::tests::entries {

namespace {
// Keeps the table of screen drivers, then runs one parameterized test for each declared write and
// driver pair. EntryDrivers objects fill the table, members() lists the declared writes, and
// walked() joins the two by key. The test opens the driver's screen once and plays the cases on it
// in turn, comparing the stored entries and order figures after each one. The table is a static
// inside the function, so it is built on first use and a driver registered during static
// initialization in another source finds it ready.
std::multimap<std::string, EntryDriver> &driverTable()
{
    static std::multimap<std::string, EntryDriver> table;
    return table;
}
} // namespace

// Copies each driver into the shared table under its own key. The table is a multimap, so several
// screens that make the same write are kept side by side instead of the later one being dropped.
EntryDrivers::EntryDrivers(std::initializer_list<EntryDriver> drivers)
{
    for (const EntryDriver &d : drivers)
        driverTable().emplace(d.key, d);
}

const std::multimap<std::string, EntryDriver> &allEntryDrivers() { return driverTable(); }

} // namespace tarvelo::tests::entries

// Named for this file alone: the test sources are compiled in batches.
namespace entries_walk {

using namespace tarvelo;
using tests::entries::EntryDriver;
using tests::entries::EntryScreen;

const QString kEntries = QStringLiteral("Res_tblBedBes");

// A declared write that applies the entries.
struct Member {
    // The key is what joins a declared write to its drivers. Exactly one of the next two fields
    // identifies the write: right is null for an open write, and open stays at Count for a right.
    std::string key;
    const WriteRight *right = nullptr;
    OpenWrite open = OpenWrite::Count;
};

// Collects the writes from two sources, the registered rights and the OpenWrite values below
// Count, keeping those whose applied tables include the entries. Rights whose service starts with
// "tests." are left out, so they need no driver.
std::vector<Member> members()
{
    std::vector<Member> out;
    for (const WriteRight *r : WriteRight::all())
        if (std::strncmp(r->service(), "tests.", 6) != 0 && r->applies().contains(kEntries))
            out.push_back({r->service(), r, OpenWrite::Count});
    for (int i = 0; i < int(OpenWrite::Count); ++i)
        if (openWriteApplies(OpenWrite(i)).contains(kEntries))
            out.push_back({tests::older::openKey(OpenWrite(i)), nullptr, OpenWrite(i)});
    return out;
}

struct Walked {
    Member write;
    std::string label;
    // Points into the static driver table, whose nodes stay in place when others are added. Null
    // marks a write without a driver.
    const EntryDriver *driver = nullptr;
};

// GoogleTest finds this by argument lookup when it prints a parameter, so it has to stay in the
// namespace of Walked. The output then names the write and the screen instead of dumping bytes.
void PrintTo(const Walked &w, std::ostream *out) { *out << w.write.key << " (" << w.label << ")"; }

// Gives one element for each driver of a write, so a write made from two screens is walked twice.
// A write with no driver still gets an element with a null driver, because leaving it out would
// let the gap pass unnoticed.
std::vector<Walked> walked()
{
    std::vector<Walked> out;
    for (const Member &m : members()) {
        const auto [first, last] = tests::entries::allEntryDrivers().equal_range(m.key);
        if (first == last)
            out.push_back({m, "none", nullptr});
        for (auto it = first; it != last; ++it)
            out.push_back({m, it->second.label, &it->second});
    }
    return out;
}

// Customers: 700 has no entries, 701 and 702 have the case's.
constexpr qint64 kPlain = 700, kFirst = 701, kSecond = 702;

struct Entry {
    const char *name;
    qint64 customer;
    // In these cases 1 is a debt and 2 a credit. A negative amount swaps the side it lands on.
    int kind; // OptNoe
    double amount;
};

// What the walk does between the lookup and the save, and the screen's save.
struct Steps {
    EntryScreen &screen;
    // Another workstation corrects the entry `name` to `amount`.
    std::function<void(const char *name, double amount)> correctedElsewhere;
    ui::ScriptedMessages &messages;
};

// The expected result is exact: an entry not named in settled has to remain open, and both figures
// must equal what the order stores. Names in entries must differ within a case, since they key the
// map of row ids.
struct Case {
    const char *what;
    QVector<Entry> entries;
    std::function<void(Steps &)> steps;
    QStringList settled;   // the entries the saved order settles
    double other, discount; // CurSayer and CurTakhfif stored
};

// The order starts with one dish of 100,000 for the customer without entries.
void plainOrder(Steps &s) { s.screen.begin(QString::number(kPlain), {2}); }

// Every case opens with begin, because the screen is shared and still holds whatever the previous
// case left in it. Both dishes cost 100,000, which is the base for the sums below.
const std::vector<Case> &cases()
{
    static const std::vector<Case> all{
        {"a credit over the order waits for the next dish",
         {{"debt", kFirst, 1, 20000}, {"credit", kFirst, 2, 150000}},
         [](Steps &s) {
             // The debt raises the order to 100,000 + 20,000 = 120,000, still under the credit of
             // 150,000. The second dish brings it to 220,000, so the credit now fits and both
             // entries are settled by the one save.
             plainOrder(s);
             s.screen.customer(QString::number(kFirst));
             s.screen.dish(3);
             s.screen.save();
         },
         {"debt", "credit"}, 20000, 150000},
        {"a credit the order never reaches stays open", {{"credit", kFirst, 2, 500000}},
         [](Steps &s) {
             // A credit of 500,000 is more than the 100,000 order, and it is not applied in part:
             // the discount stays 0 and the entry stays open.
             plainOrder(s);
             s.screen.customer(QString::number(kFirst));
             s.screen.save();
         },
         {}, 0, 0},
        {"the discount cleared", {{"debt", kFirst, 1, 20000}, {"credit", kFirst, 2, 5000}},
         [](Steps &s) {
             plainOrder(s);
             s.screen.customer(QString::number(kFirst));
             // Clearing the discount must release only the credit it carried. The debt of 20,000
             // sits in the other amounts and is still settled.
             s.screen.type("txtSabtTakhfif", QStringLiteral("0"));
             s.screen.save();
         },
         {"debt"}, 20000, 0},
        {"the discount typed again", {{"credit", kFirst, 2, 5000}},
         [](Steps &s) {
             plainOrder(s);
             s.screen.customer(QString::number(kFirst));
             // The typed figure equals the credit, so the discount still carries it whole and the
             // entry is settled although the value was entered by hand.
             s.screen.type("txtSabtTakhfif", QStringLiteral("5000"));
             s.screen.save();
         },
         {"credit"}, 0, 5000},
        {"a percent typed in place of the other amounts", {{"debt", kFirst, 1, 120000}},
         [](Steps &s) {
             plainOrder(s);
             s.screen.customer(QString::number(kFirst));
             // Here 10 is taken as a percent of the 100,000 order and gives 10,000. That no longer
             // covers the debt of 120,000, so the debt stays open while the typed amount is
             // stored.
             s.screen.type("txtSayerAdd", QStringLiteral("10"));
             s.screen.save();
         },
         {}, 10000, 0},
        {"negative entries go where their sign belongs", {{"debt", kFirst, 1, -50000}, {"credit", kFirst, 2, -7000}},
         [](Steps &s) {
             // The debt of -50,000 becomes a discount of 50,000, and the credit of -7,000 becomes
             // other amounts of 7,000. Both are stored as positive figures.
             plainOrder(s);
             s.screen.customer(QString::number(kFirst));
             s.screen.save();
         },
         {"debt", "credit"}, 7000, 50000},
        {"the order given to another customer",
         {{"debt", kFirst, 1, 20000}, {"credit", kFirst, 2, 5000}, {"his credit", kSecond, 2, 3000}},
         [](Steps &s) {
             // The first customer's 20,000 and 5,000 are already on the order when it changes
             // hands. They must leave both figures and stay open, so that only the second
             // customer's 3,000 remains.
             s.screen.begin(QString::number(kFirst), {2});
             s.screen.customer(QString::number(kSecond));
             s.screen.save();
         },
         {"his credit"}, 0, 3000},
        {"a line removed under the credit", {{"credit", kFirst, 2, 150000}},
         [](Steps &s) {
             // With two dishes the order is 200,000 and the credit of 150,000 fits. Removing one
             // leaves 100,000, so the credit has to come off again before the save.
             s.screen.begin(QString::number(kFirst), {2, 3});
             s.screen.removeLastLine();
             s.screen.save();
         },
         {}, 0, 0},
        {"the largest debt a box takes", {{"debt", kFirst, 1, 999999999}},
         [](Steps &s) {
             plainOrder(s);
             s.screen.customer(QString::number(kFirst));
             s.screen.save();
         },
         {"debt"}, 999999999, 0},
        {"refused once, then saved", {{"debt", kFirst, 1, 90000}},
         [](Steps &s) {
             plainOrder(s);
             s.screen.customer(QString::number(kFirst));
             // The screen looked up 90,000 and the row now says 120,000, so the first save must
             // refuse and name the old amount. The second save follows with no other step between,
             // which means the refusal itself has to leave the screen with the new amount.
             // Messages are cleared first so that the text found belongs to this save.
             s.correctedElsewhere("debt", 120000);
             s.messages.clear();
             EXPECT_FALSE(s.screen.save());
             EXPECT_TRUE(s.messages.contains(orders::texts::entryChangedElsewhere(1, 90000))) << s.messages.lastText().toStdString();
             EXPECT_TRUE(s.screen.save()) << s.messages.lastText().toStdString();
         },
         {"debt"}, 120000, 0},
    };
    return all;
}

class EntriesWalk : public tests::ProgramScreensTest, public ::testing::WithParamInterface<Walked> {
protected:
    // Dishes, customers and session are set up once for the whole walk. The test clears only
    // orders and entries between cases, so these rows must not depend on any case.
    void SetUp() override
    {
        ProgramScreensTest::SetUp();
        session.access = AccessLevels::all(AccessLevels::kFull);
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/01/05");
        session.userName = QStringLiteral("سفارش گير");
        for (const qint32 dish : {2, 3})
            mainDb().insert(QStringLiteral("Res_tblGhaza"), {{QStringLiteral("CodeGhaza"), dish},
                                                             {QStringLiteral("NameGhaza"), tests::kDish},
                                                             {QStringLiteral("DasteGhaza"), QStringLiteral("غذا")},
                                                             {QStringLiteral("MablaghGhaza"), 100000},
                                                             {QStringLiteral("ResTalar"), 1}});
        for (const qint64 code : {kPlain, kFirst, kSecond})
            mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), code},
                                                                {QStringLiteral("LastName"), tests::longName().left(45)}});
    }

    // What is wrong with the entries stored as settled: each settled entry
    // names an order of its own customer whose stored figures carry it
    // whole, its debts in the other amounts and its credits in the discount.
    QStringList settledNotCarried() const
    {
        // Works in two passes. The first checks each settled entry's order and customer and adds
        // its amount to that order's side; the second compares the sums with the stored figures.
        // Summing matters because several entries can share one figure, and each alone could fit
        // while together they do not.
        QStringList faults;
        struct Sides {
            double other = 0, discount = 0;
        };
        std::map<qint64, Sides> byOrder;
        for (const QSqlRecord &r : mainDb().rows(QStringLiteral("SELECT IDBedBes, txtR_CodeMoshtari, OptNoe, txtCurFactor, NumberFP "
                                                                 "FROM Res_tblBedBes WHERE chkPardakhtShod <> 0"))) {
            const qint64 id = r.value(0).toLongLong(), order = r.value(4).toLongLong();
            const auto header = mainDb().row(QStringLiteral("SELECT CodeMoshtari FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {order});
            if (!header) {
                faults << QStringLiteral("entry %1 is settled by no stored order (%2)").arg(id).arg(order);
                // An entry without a stored order is skipped here, so byOrder holds only orders
                // that exist and the second pass can read their headers without testing for a
                // missing row.
                continue;
            }
            if (qint64(header->value(0).toDouble()) != qint64(r.value(1).toDouble()))
                faults << QStringLiteral("entry %1 is settled by order %2 of another customer").arg(id).arg(order);
            const double amount = r.value(3).toDouble();
            // True for a positive debt or a negative credit. A credit of -7,000 gives false ==
            // false, so 7,000 is added to the other amounts; a debt of -50,000 gives true == false
            // and goes to the discount.
            const bool debt = (r.value(2).toInt() == 1) == (amount >= 0);
            (debt ? byOrder[order].other : byOrder[order].discount) += std::abs(amount);
        }
        for (const auto &[order, sides] : byOrder) {
            const auto h = mainDb().row(QStringLiteral("SELECT CurSayer, CurTakhfif FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {order});
            // Only a figure that is too small is a fault. A larger one is allowed, since the user
            // may type amounts that come from no entry.
            if (sides.other > h->value(0).toDouble())
                faults << QStringLiteral("order %1 settles debts of %2 with other amounts of %3").arg(order).arg(sides.other).arg(h->value(0).toDouble());
            if (sides.discount > h->value(1).toDouble())
                faults << QStringLiteral("order %1 settles credits of %2 with a discount of %3").arg(order).arg(sides.discount).arg(h->value(1).toDouble());
        }
        return faults;
    }
};

TEST_P(EntriesWalk, WhatIsSettledIsWhatTheStoredFiguresCarry)
{
    const Walked &w = GetParam();
    // This is where a write that no screen driver covers turns into a failure, before anything is
    // opened.
    if (!w.driver) {
        ADD_FAILURE() << w.write.key << " declares that it applies " << kEntries.toStdString()
                      << ", yet no driver of the entries walk (main/tests/entries) makes it from a screen";
        return;
    }
    const std::unique_ptr<EntryScreen> screen = w.driver->open(session);
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.what);
        for (const char *table : {"Res_tblSefareshSub", "Res_tblSefaresh", "Res_tblBedBes"})
            mainDb().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        std::map<QString, qint64> ids;
        for (const Entry &e : c.entries)
            ids[QString::fromLatin1(e.name)] = mainDb().insert(kEntries, {{QStringLiteral("txtR_CodeMoshtari"), e.customer},
                                                                         {QStringLiteral("txtR_NameMoshtari"), tests::longName().left(45)},
                                                                         {QStringLiteral("txtDateFactor"), QStringLiteral("1402/12/20")},
                                                                         {QStringLiteral("txtCurFactor"), e.amount},
                                                                         {QStringLiteral("OptNoe"), e.kind},
                                                                         {QStringLiteral("chkPardakhtShod"), 0}},
                                                               QStringLiteral("IDBedBes"));
        // Set when a granted request matches this write, by pointer for a right or by enum value
        // for an open write. It proves that the screen really went through the write being walked
        // and not through another one.
        bool asked = false;
        Grant::setObserver([&](const Grant::Asked &a) {
            if (a.granted && (w.write.right ? a.right == w.write.right : (!a.right && a.open == w.write.open)))
                asked = true;
        });
        Steps steps{*screen,
                    [&](const char *name, double amount) {
                        // Updates the row directly, past the screen, which therefore still shows
                        // the amount it looked up. An unknown name makes at() throw, and the catch
                        // below reports it.
                        mainDb().exec(QStringLiteral("UPDATE Res_tblBedBes SET txtCurFactor = ? WHERE IDBedBes = ?"),
                                      {amount, ids.at(QString::fromLatin1(name))});
                    },
                    messages};
        // Exceptions are caught here so that the observer is always removed afterwards. It holds
        // references to locals of this iteration and must not outlive them.
        try {
            c.steps(steps);
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what() << " | " << messages.lastText().toStdString();
        }
        Grant::setObserver({});
        EXPECT_TRUE(asked) << "the screen's save never asked for " << w.write.key;
        const qint64 order = screen->saved();
        // Stops the whole test, not just this case, because the checks below read the header row
        // of this order.
        ASSERT_GT(order, 0) << messages.lastText().toStdString();
        QStringList settled;
        for (const auto &[name, id] : ids) {
            const auto r = mainDb().row(QStringLiteral("SELECT chkPardakhtShod, NumberFP FROM Res_tblBedBes WHERE IDBedBes = ?"), {id});
            if (r->value(0).toInt() != 0) {
                settled << name;
                EXPECT_EQ(r->value(1).toLongLong(), order) << name.toStdString() << " is settled by another order";
            }
        }
        // The map yields the settled names in sorted order, so the expected list is sorted as well
        // before the two are joined and compared.
        QStringList expected = c.settled;
        expected.sort();
        EXPECT_EQ(settled.join(QStringLiteral(", ")).toStdString(), expected.join(QStringLiteral(", ")).toStdString());
        const auto h = mainDb().row(QStringLiteral("SELECT CurSayer, CurTakhfif FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {order});
        EXPECT_EQ(h->value(0).toDouble(), c.other);
        EXPECT_EQ(h->value(1).toDouble(), c.discount);
        // The checks above look at this case's names and totals; this one tests the general rule
        // over every settled row in the table.
        const QStringList faults = settledNotCarried();
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("; ")).toStdString();
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so every other character
// becomes an underscore: key "a.b" with label "none" gives "a_b_none".
std::string walkName(const ::testing::TestParamInfo<Walked> &info)
{
    std::string out;
    for (char c : info.param.write.key + "_" + info.param.label)
        out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

// GoogleTest calls walked() when it registers parameterized tests at initialization, after static
// construction, so drivers registered by static objects in any linked source are already in the
// table.
INSTANTIATE_TEST_SUITE_P(EveryWrite, EntriesWalk, ::testing::ValuesIn(walked()), walkName);
// Allows walked() to come back empty without GoogleTest reporting the suite as never instantiated.
// The test below fails in that situation through its check on declared.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EntriesWalk);

// The drivers name declared writes that apply the entries, each screen once,
// and every such write has one.
TEST(EntriesWalkTables, DriversNameTheWritesThatApplyTheEntries)
{
    std::set<std::string> declared;
    for (const Member &m : members())
        declared.insert(m.key);
    EXPECT_FALSE(declared.empty()) << "no write declares that it applies " << kEntries.toStdString();
    // A key may repeat, since one write can have several screens, but a key and label pair may
    // not. Writes without a driver are not looked for here; the walk reports those.
    std::set<std::pair<std::string, std::string>> labels;
    for (const auto &[key, d] : tests::entries::allEntryDrivers()) {
        EXPECT_TRUE(declared.count(key)) << "a driver for " << key << ", which declares no " << kEntries.toStdString();
        EXPECT_TRUE(labels.insert({key, d.label}).second) << key << " has two drivers labelled " << d.label;
    }
}

} // namespace entries_walk
