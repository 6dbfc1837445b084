// The one walk over every screen (ScreenWalk.h): for each ground its shards,
// each opening its share of the screens once for every check of the ground,
// and the whole, which holds what each check expects of the whole walk.
#include "main/tests/ScreenWalk.h"

#include "app/shell/ScreenPresenter.h"
#include "common/testing/TestDatabase.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/ScreenKeys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <iostream>

namespace tarvelo::tests::walk {

namespace {
std::vector<Entry> &registry()
{
    static std::vector<Entry> all;
    return all;
}
} // namespace

void add(Entry entry) { registry().push_back(std::move(entry)); }
const std::vector<Entry> &entries() { return registry(); }

} // namespace tarvelo::tests::walk

using namespace tarvelo;
using namespace tarvelo::tests::walk;

namespace {

struct GroundInfo {
    Ground ground;
    const char *name;
    int shards; // processes ctest runs beside each other
};
// Each shard opens the program's screens a quarter at a time: enough to keep
// every core of a test run busy to its end, few enough that making the
// ground again in each is a small part of the walk.
const GroundInfo kGrounds[] = {{Ground::Bare, "Bare", 4}, {Ground::Rows, "Rows", 4}, {Ground::Longest, "Longest", 2}};

const GroundInfo &infoOf(Ground g)
{
    return *std::find_if(std::begin(kGrounds), std::end(kGrounds), [g](const GroundInfo &i) { return i.ground == g; });
}

// One test of a ground: shard `shard` of its shards, or (-1) the whole.
struct Part {
    Ground ground;
    int shard;
};

std::vector<Part> parts()
{
    std::vector<Part> out;
    for (const GroundInfo &g : kGrounds) {
        if (std::none_of(entries().begin(), entries().end(), [&](const Entry &e) { return e.ground == g.ground; }))
            continue;
        for (int k = 0; k < g.shards; ++k)
            out.push_back({g.ground, k});
        out.push_back({g.ground, -1});
    }
    return out;
}

std::string partName(const ::testing::TestParamInfo<Part> &info)
{
    const GroundInfo &g = infoOf(info.param.ground);
    return info.param.shard < 0 ? std::string(g.name) + "_whole"
                                : std::string(g.name) + '_' + std::to_string(info.param.shard + 1) + "of" + std::to_string(g.shards);
}

// Where a shard leaves its counts for the whole: beside the test program,
// one file a shard and engine.
QString talliesFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/screen-walk"); }
QString tallyFile(const GroundInfo &g, int shard, bool server)
{
    return QStringLiteral("%1/%2-%3of%4-%5.txt").arg(talliesFolder(), QString::fromLatin1(g.name)).arg(shard + 1).arg(g.shards)
        .arg(server ? QStringLiteral("pg") : QStringLiteral("sqlite"));
}

// A check of the shard, with what it found over the shard's screens.
struct Walker {
    const Entry *entry;
    std::unique_ptr<Check> check;
    std::unique_ptr<ui::ScriptedMessages> messages;
    QStringList faults;
    std::map<std::string, int> counts;
};

class ScreenWalk : public tests::ProgramScreensTest, public ::testing::WithParamInterface<Part>, public Desk {
protected:
    void SetUp() override
    {
        if (GetParam().shard < 0)
            return; // the whole reads what the shards counted
        ProgramScreensTest::SetUp();
        ProgramScreensTest::session.fiscalYear = QStringLiteral("1403");
        ProgramScreensTest::session.workingDate = QStringLiteral("1403/01/05");
        switch (GetParam().ground) {
        case Ground::Bare:
            break;
        case Ground::Rows:
            for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId}) {
                // Codes held as text are the code every other row holds, so
                // that a line's accounts and goods, a record's customer, are found.
                tests::fillForWalks(database(role), role, QStringLiteral("1"));
                tests::putInYear(database(role), role, 1403);
            }
            break;
        case Ground::Longest: {
            ProgramScreensTest::session.restaurantName = tests::longName().left(45);
            int filled = 0;
            for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId}) {
                // The second row told from the first by its texts: a list
                // walk sees which row a panel shows and an action takes.
                for (int code : {1, 2})
                    filled += tests::fillAtTheLongest(database(role), role, code, false, code == 2);
                // Where a table takes it, a row of the first codes with every switch
                // on: a purchase and a consumption of a good, a settled account.
                tests::fillAtTheLongest(database(role), role, 1, true);
            }
            ASSERT_GT(filled, 100);
            // The rows of the fiscal year worked in, so the lists of that year show them.
            for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId})
                for (const db::Table &table : db::SchemaRegistry::instance().tables(role))
                    for (const db::Column &c : table.columns)
                        if (c.type == db::ColumnType::Integer
                            && (c.name.startsWith(QLatin1String("SaleMali")) || c.name.startsWith(QLatin1String("YearWork"))
                                || c.name == QLatin1String("YearAccount")))
                            for (int code : {1, 2})
                                try {
                                    database(role).exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(table.name, c.name), {1403, code});
                                } catch (const std::exception &) {
                                    // A table of one row a year keeps its second in the other year.
                                }
            break;
        }
        }
    }

    Session &session() override { return ProgramScreensTest::session; }
    const db::Database &database(db::Role role) const override { return ProgramScreensTest::database(role); }
    db::Database openAnother(db::Role role) const override { return ProgramScreensTest::openAnother(role); }
    ui::ScriptedMessages &messages() override { return m_current ? *m_current : ProgramScreensTest::messages; }

    void walkShard();
    void addUpTheShards();

    ui::ScriptedMessages *m_current = nullptr;
};

// The shared opening of one screen, opened again for a check after one that
// acted on it or closed it.
class SharedVisit : public Visit {
public:
    SharedVisit(Desk &desk, const QString &form, const QVariant &mode, const QString &name, std::unique_ptr<QWidget> &opened, bool &stale)
        : Visit(desk, form, mode, name), m_opened(opened), m_stale(stale)
    {
    }
    QWidget *screen() override
    {
        if (m_stale || !m_opened || !m_opened->isVisible()) {
            m_opened.reset();
            QApplication::processEvents();
            m_opened = tests::openShown(form, mode, session());
            m_stale = false;
        }
        return m_opened.get();
    }
    std::unique_ptr<QWidget> openAgain() override { return tests::openShown(form, mode, session()); }
    void closeScreen() override
    {
        m_opened.reset();
        m_stale = true;
        QApplication::processEvents();
    }

private:
    std::unique_ptr<QWidget> &m_opened;
    bool &m_stale;
};

void ScreenWalk::walkShard()
{
    const GroundInfo &ground = infoOf(GetParam().ground);
    const int shard = GetParam().shard;
    std::vector<Walker> walkers;
    std::vector<const Entry *> mine;
    // One check alone, when a developer asks for it.
    const QString onlyCheck = qEnvironmentVariable("TARVELO_WALK_CHECK");
    for (const Entry &e : entries())
        if (e.ground == ground.ground && (onlyCheck.isEmpty() || onlyCheck == QString::fromStdString(e.name)))
            mine.push_back(&e);
    std::stable_sort(mine.begin(), mine.end(), [](const Entry *a, const Entry *b) { return a->order < b->order; });
    for (const Entry *e : mine)
        walkers.push_back({e, e->make(), std::make_unique<ui::ScriptedMessages>(), {}, {}});
    // Messages go to the check at work; the fixture's own take none.
    const auto useMessagesOf = [&](Walker &w) {
        m_current = w.messages.get();
        ui::Messages::setCurrent(m_current);
    };

    // Every opening of the program.
    const auto openings = tests::everyOpening();
    const QString only = qEnvironmentVariable("TARVELO_WALK_FORM");

    // Screens a check opens from others go to a recording presenter, not to windows.
    app::shell::RecordingPresenter recording;
    // A window a screen opens of its own (a preview, a picker) is closed again.
    tests::ModalCloser closer;
    for (Walker &w : walkers) {
        useMessagesOf(w);
        w.check->begin(*this);
    }
    int walked = 0;
    for (qsizetype i = 0; i < openings.size(); ++i) {
        const auto &[form, mode] = openings[i];
        if (int(i % ground.shards) != shard || (!only.isEmpty() && form != only))
            continue;
        ++walked;
        const QString name = form + (mode.isValid() ? QLatin1Char(' ') + mode.toString() : QString());
        std::unique_ptr<QWidget> opened;
        bool stale = true;
        for (Walker &w : walkers) {
            useMessagesOf(w);
            SharedVisit visit(*this, form, mode, name, opened, stale);
            w.check->visit(visit);
            w.faults << visit.found();
            for (const auto &[figure, n] : visit.counted())
                w.counts[figure] += n;
            if (visit.hasActed())
                stale = true;
            QApplication::processEvents();
        }
        opened.reset();
        QApplication::processEvents();
    }
    for (auto w = walkers.rbegin(); w != walkers.rend(); ++w) {
        useMessagesOf(*w);
        w->check->end(*this);
    }
    closer.stop();
    m_current = nullptr;
    app::shell::ScreenPresenter::setCurrent(&recording);
    // What the shard counted, for the whole: one line a figure of a check.
    QDir().mkpath(talliesFolder());
    QFile file(tallyFile(ground, shard, fixture::onPostgres()));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) << file.fileName().toStdString();
    QTextStream out(&file);
    // The checks' messages go in the reverse order of their making; the fixture's are current again.
    while (!walkers.empty()) {
        Walker &w = walkers.back();
        ui::Messages::setCurrent(w.messages.get());
        w.messages.reset();
        w.faults.removeDuplicates();
        EXPECT_TRUE(w.faults.isEmpty()) << w.entry->name << ": " << w.faults.size() << " faults:\n"
                                        << w.faults.join(QLatin1Char('\n')).toStdString();
        const QString check = QString::fromStdString(w.entry->name);
        if (!only.isEmpty() || !onlyCheck.isEmpty())
            out << check << " (only some) 1\n";
        for (const auto &[figure, n] : w.counts)
            out << check << ' ' << QString::fromStdString(figure) << ' ' << n << '\n';
        out << check << " (walked) 1\n";
        walkers.pop_back();
    }
    ui::Messages::setCurrent(&(ProgramScreensTest::messages));
    std::cout << walked << " openings of the " << ground.name << " ground walked in shard " << shard + 1 << " of " << ground.shards << std::endl;
}

void ScreenWalk::addUpTheShards()
{
    const GroundInfo &ground = infoOf(GetParam().ground);
    const bool server = fixture::onPostgres();
    std::map<std::string, Totals> totals;
    std::map<std::string, int> walkedBy;
    for (int k = 0; k < ground.shards; ++k) {
        QFile file(tallyFile(ground, k, server));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            ADD_FAILURE() << "shard " << k + 1 << " of the " << ground.name
                          << " ground left nothing: the whole adds up what its shards counted, so they run first (ctest runs them so)";
            continue;
        }
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QStringList f = in.readLine().split(QLatin1Char(' '));
            if (f.size() < 3)
                continue;
            const std::string check = f.first().toStdString();
            const std::string figure = f.mid(1, f.size() - 2).join(QLatin1Char(' ')).toStdString();
            const int n = f.last().toInt();
            if (figure == "(only some)")
                totals[check].onlySome = true;
            else if (figure == "(walked)")
                walkedBy[check] += n;
            else
                totals[check].counts[figure] += n;
        }
        file.close();
        file.remove(); // read once: a shard run again leaves its own
    }
    for (const Entry &e : entries()) {
        if (e.ground != ground.ground)
            continue;
        if (const QString onlyCheck = qEnvironmentVariable("TARVELO_WALK_CHECK"); !onlyCheck.isEmpty() && onlyCheck != QString::fromStdString(e.name))
            continue;
        if (walkedBy[e.name] != ground.shards) {
            ADD_FAILURE() << e.name << " was walked by " << walkedBy[e.name] << " of the " << ground.shards << " shards";
            continue;
        }
        SCOPED_TRACE(e.name);
        e.make()->whole(totals[e.name]);
    }
}

TEST_P(ScreenWalk, Walks)
{
    if (GetParam().shard < 0)
        addUpTheShards();
    else
        walkShard();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenWalk, ::testing::ValuesIn(parts()), partName);

} // namespace
