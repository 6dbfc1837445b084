#pragma once
// One walk over every screen the program opens, for every check that looks
// at screens one by one. Each screen is opened once, as the program opens it
// (shown, fitted to the desktop), and handed to each check of its ground in
// turn; the screens are dealt to a few shards, each a test of its own
// (EveryScreen/ScreenWalk.Walks/<ground>_<k>of<n>), which ctest runs beside
// the others; a last test of the ground (<ground>_whole) holds what the
// checks expect of the whole walk, summed over the shards.
//
// A check joins the walk from a source of its own:
//
//     class MyCheck : public tests::walk::Check {
//         void visit(tests::walk::Visit &v) override
//         {
//             QWidget *screen = v.screen(); // the opening every check shares
//             ...
//             v.fault(QStringLiteral("..."));  // fails the walk, named with the screen
//             v.count("screens");              // a figure the whole walk adds up
//         }
//         void whole(const tests::walk::Totals &t) const override { EXPECT_GT(t.of("screens"), 150); }
//     };
//     const tests::walk::Registration<MyCheck> registered{"MyCheck", tests::walk::Ground::Rows, 50};
//
// A check that only reads a screen leaves it to the next; one that acts on
// it (presses, types, saves, switches a page) says so with acted(), and the
// next check gets the screen opened again. A check that needs a screen as it
// opened for each of its own tries opens one with openAgain().
#include "common/session/Session.h"
#include "common/ui/Messages.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tarvelo::db {
class Database;
enum class Role;
} // namespace tarvelo::db

namespace tarvelo::tests::walk {

// The rows the screens of a walk open over; each ground is made once a shard
// (ScreenWalkTest.cpp says what each holds).
enum class Ground {
    // The fixture's own rows: an order taker with order settings, the cash
    // box and one dish; the working date in 1403.
    Bare,
    // One row in every table of the main, security and caller-ID
    // databases in 1403, every code held as text "1", every figure 100.
    Rows,
    // Two rows in every table of the main, security and caller-ID
    // databases, each figure at the longest value of its kind, in 1403, one
    // of them with every yes/no ticked; the second row's texts (but its
    // dates and hours) each differ from the first's in its last letter;
    // the restaurant's name 45 letters.
    Longest,
};

// The walk's own side of a check's work: the session the screens are opened
// in, the test's handles on the databases and the messages it answers.
class Desk {
public:
    virtual ~Desk() = default;
    virtual Session &session() = 0;
    virtual const db::Database &database(db::Role role) const = 0;
    virtual db::Database openAnother(db::Role role) const = 0;
    // The check's own messages: what its screens showed it, and the answers
    // it gives their questions (Yes once it has given those queued).
    virtual ui::ScriptedMessages &messages() = 0;
};

// One screen of the walk, as each check in turn is handed it.
class Visit {
public:
    Visit(Desk &desk, QString form, QVariant mode, QString name) : form(std::move(form)), mode(std::move(mode)), name(std::move(name)), m_desk(desk) {}
    virtual ~Visit() = default;

    // The opening the checks share, opened again when a check before acted
    // on it or closed it; null when the screen does not open (it opens only
    // over records of its own).
    virtual QWidget *screen() = 0;
    // A new opening of the same screen, shown and fitted as the shared one.
    virtual std::unique_ptr<QWidget> openAgain() = 0;
    // The shared opening goes now, as its window does when the user closes
    // it (a check that looks at what is stored once it is gone); the next
    // check is handed a new one.
    virtual void closeScreen() = 0;
    // This check changed the screen: the next check is handed a new opening.
    void acted() { m_acted = true; }

    void fault(const QString &text) { m_faults << text; }
    void faults(const QStringList &texts) { m_faults << texts; }
    void count(const char *figure, int by = 1) { m_counts[figure] += by; }
    Desk &desk() { return m_desk; }
    Session &session() { return m_desk.session(); }

    const QString form;
    const QVariant mode;
    const QString name; // the form, and its mode when it has one

    // What the check did here, for the walk.
    bool hasActed() const { return m_acted; }
    const QStringList &found() const { return m_faults; }
    const std::map<std::string, int> &counted() const { return m_counts; }

private:
    Desk &m_desk;
    bool m_acted = false;
    QStringList m_faults;
    std::map<std::string, int> m_counts;
};

// What the whole walk counted for a check: each figure summed over the shards.
class Totals {
public:
    int of(const char *figure) const
    {
        const auto it = counts.find(figure);
        return it == counts.end() ? 0 : it->second;
    }
    // Only the screens TARVELO_WALK_FORM names were walked, or only the
    // check TARVELO_WALK_CHECK names (a developer's look at one screen or
    // one check): the whole walk's figures do not hold then.
    bool onlySome = false;
    std::map<std::string, int> counts;
};

class Check {
public:
    virtual ~Check() = default;
    // Once a shard, before its first screen and after its last.
    virtual void begin(Desk &) {}
    virtual void end(Desk &) {}
    virtual void visit(Visit &v) = 0;
    // What the whole walk must have found, over every shard.
    virtual void whole(const Totals &) const {}
};

struct Entry {
    std::string name;
    Ground ground;
    int order; // checks of a ground visit a screen in this order
    std::function<std::unique_ptr<Check>()> make;
};

void add(Entry entry);
const std::vector<Entry> &entries();

template <typename T>
struct Registration {
    Registration(const char *name, Ground ground, int order)
    {
        add({name, ground, order, [] { return std::make_unique<T>(); }});
    }
};

} // namespace tarvelo::tests::walk
