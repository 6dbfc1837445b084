// Every screen the program registers, opened by a user who may only view:
// level 3 on every feature. Each button and toolbar action a screen offers
// is pressed in turn (questions answered yes, windows it opens closed
// again). A write such a user may not do asks its right and is refused
// before anything is written (a transaction takes a granted right, and the
// shared databases take no write outside one); the screen then says so with
// the right's own text, or it offered no such button. No press stores
// anything through a right above the user's level.
#include "app/shell/ScreenPresenter.h"
#include "common/core/WriteRight.h"
#include "main/tests/ProgramScreensFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <iostream>
#include <set>

using namespace tarvelo;

namespace {

constexpr int kViewLevel = 3;

// A key that leaves the screen or only shows help: pressing it asks nothing.
bool leaves(const QString &name, const QString &caption)
{
    static const QStringList names{QStringLiteral("cmdExit"), QStringLiteral("Exit"), QStringLiteral("cmdClose"), QStringLiteral("cmdHelp"),
                                   QStringLiteral("Help"), QStringLiteral("cmdKhorog")};
    return names.contains(name) || caption == QStringLiteral("خروج") || caption == QStringLiteral("راهنما");
}

// The keys a screen offers now, in the order a user meets them.
struct Key {
    QString name;
    QPointer<QObject> object;
};
QVector<Key> keysOf(QWidget *w)
{
    QVector<Key> out;
    for (QToolBar *bar : w->findChildren<QToolBar *>())
        if (bar->isVisibleTo(w))
            for (QAction *a : bar->actions())
                if (a->isVisible() && a->isEnabled() && !a->isSeparator() && !leaves(a->objectName(), a->text()))
                    out.push_back({QStringLiteral("action ") + (a->objectName().isEmpty() ? a->text() : a->objectName()), a});
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(w) && b->isEnabled() && !leaves(b->objectName(), b->text()))
            out.push_back({QStringLiteral("button ") + (b->objectName().isEmpty() ? b->text() : b->objectName()), b});
    return out;
}

void pressKey(const Key &k)
{
    if (auto *a = qobject_cast<QAction *>(k.object.data()))
        a->trigger();
    else if (auto *b = qobject_cast<QAbstractButton *>(k.object.data()))
        b->click();
    QApplication::processEvents();
}

class ViewLevelWalkTest : public tests::ProgramScreensTest {
protected:
    void SetUp() override
    {
        ProgramScreensTest::SetUp();
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/01/05");
        for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId})
            tests::fillEveryTable(database(role), role, 500000, 1);
        session.access = AccessLevels::all(kViewLevel);
    }
};

TEST_F(ViewLevelWalkTest, AViewOnlyUserIsRefusedEveryWriteWithItsRightsTextAndStoresNothing)
{
    app::shell::RecordingPresenter presenter;
    tests::ModalCloser closer;
    // A key's own menu pops up and waits: closed as a window is.
    QTimer popups;
    QObject::connect(&popups, &QTimer::timeout, [] {
        if (QWidget *p = QApplication::activePopupWidget())
            p->close();
    });
    popups.start(50);
    auto all = tests::everyOpening();
    if (const QString only = qEnvironmentVariable("TARVELO_WALK_FORM"); !only.isEmpty())
        all.erase(std::remove_if(all.begin(), all.end(), [&](const auto &o) { return o.first != only; }), all.end());

    // What a press asked: the rights refused and granted, the open writes.
    std::vector<Grant::Asked> asked;
    Grant::setObserver([&](const Grant::Asked &a) { asked.push_back(a); });
    struct Unwatch {
        ~Unwatch() { Grant::setObserver({}); }
    } unwatch;

    QStringList faults;
    std::set<QString> refusedOn;
    int screens = 0, presses = 0;
    for (const auto &[form, mode] : all) {
        const QString name = form + (mode.isValid() ? QLatin1Char(' ') + mode.toString() : QString());
        std::unique_ptr<QWidget> screen = tests::openShown(form, mode, session);
        if (!screen)
            continue;
        ++screens;
        const int keys = int(keysOf(screen.get()).size());
        for (int i = 0; i < keys; ++i) {
            // A key that closed or emptied the screen: open it again for the next.
            if (!screen || !screen->isVisible())
                screen = tests::openShown(form, mode, session);
            if (!screen)
                break;
            const QVector<Key> now = keysOf(screen.get());
            if (i >= now.size())
                break;
            asked.clear();
            messages.clear();
            if (qEnvironmentVariableIsSet("TARVELO_WALK_TRACE"))
                std::cerr << name.toStdString() << ": " << now[i].name.toStdString() << std::endl;
            pressKey(now[i]);
            ++presses;
            for (const Grant::Asked &a : asked) {
                if (!a.right)
                    continue;
                if (a.granted && a.right->level() > kViewLevel)
                    faults << QStringLiteral("%1, %2: %3 was granted at the view level").arg(name, now[i].name, QString::fromUtf8(a.right->service()));
                if (!a.granted) {
                    refusedOn.insert(name);
                    if (!messages.contains(a.right->refusal()))
                        faults << QStringLiteral("%1, %2: %3 was refused but the screen said \"%4\"")
                                      .arg(name, now[i].name, QString::fromUtf8(a.right->service()), messages.texts().join(QStringLiteral(" / ")));
                }
            }
        }
        if (screen)
            screen->hide();
        QApplication::processEvents();
    }
    closer.stop();
    popups.stop();
    EXPECT_TRUE(faults.isEmpty()) << "screens that let a view-only user write, or refused without the right's text:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
    if (!qEnvironmentVariableIsSet("TARVELO_WALK_FORM"))
        EXPECT_GE(refusedOn.size(), size_t(10));
    std::cout << screens << " screens, " << presses << " presses; a write was refused on " << refusedOn.size() << " screens" << std::endl;
}

} // namespace
