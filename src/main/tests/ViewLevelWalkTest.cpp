// A user at the view level (3 on every feature) on every screen of the
// program. Every screen: each key it offers is pressed in turn (questions
// answered yes, windows it opens closed again); a write he may not do asks
// its right and is refused before anything is written (a transaction takes
// a granted right, and the shared databases take no write outside one), and
// the screen says so with the right's own text, or it offered no such key;
// and every editable widget of the screen after each press, and of every
// window shown meanwhile, was made with the kind of what it holds (one
// made without fails the walk, named with its screen).
// The order, sales and cash screens on a desk holding an order, a deposit, a
// cash movement and a card terminal: the first row of each list picked and
// every button and command pressed, no table of any shared database changes
// but through a write whose right the view level holds (settling and the
// payments beside it, the invoice clean-up); the screens whose opening
// command names no right take his writes by design and are named with why.
#include "cash/core/CardTerminals.h"
#include "cash/core/Deposits.h"
#include "cash/core/Ledger.h"
#include "cash/core/Texts.h"
#include "common/core/WriteRight.h"
#include "common/db/Schema.h"
#include "app/shell/ScreenPresenter.h"
#include "main/tests/BoxKinds.h"
#include "main/tests/ProgramScreensFixture.h"
#include "orders/core/OrderStore.h"
#include "orders/core/OrderTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

using namespace tarvelo;

namespace {

constexpr int kViewLevel = 3;

// The screens walked, by form (every mode the command table opens).
const std::set<QString> &walkedForms()
{
    static const std::set<QString> forms{
        QStringLiteral("FrmSefareshEsayBig"), QStringLiteral("FrmSefareshEsayBigBiron"), QStringLiteral("FrmSefareshEsay"),
        QStringLiteral("frmSefaresh"),        QStringLiteral("FrmInterItem"),            QStringLiteral("frmPeyk"),
        QStringLiteral("FrmDelSort"),         QStringLiteral("FrmHazineha"),             QStringLiteral("FrmReportForosh"),
        QStringLiteral("frmInterData"),       QStringLiteral("frmRepNew"),               QStringLiteral("frmSandoq"),
        QStringLiteral("frmViewFactor"),      QStringLiteral("frmViewRepPoya")};
    return forms;
}

// The screens of these areas left out, and why.
const std::map<QString, const char *> &openScreens()
{
    static const std::map<QString, const char *> forms{
        {QStringLiteral("frmTablet600New"), "its command names no right: a new order is taken for whoever stands there"},
        {QStringLiteral("frmTablet600"), "its command names no right: a new order is taken for whoever stands there"},
        {QStringLiteral("FrmSefareshEsayBigSalon"), "no command with a right opens it: a new order is taken for whoever stands there"},
        {QStringLiteral("FrmPeykBarCodeNew"), "its command names no right: a scan records a courier leaving or coming back"},
        {QStringLiteral("frmCrateReport"), "its command names no right: a designed report is a stored query"},
    };
    return forms;
}

class ViewLevelWalkTest : public tests::ProgramScreensTest {
protected:
    // What a clerk can press: the first row of each list, then every command and button.
    static int pressEverything(QWidget *screen)
    {
        int pressed = 0;
        for (QAbstractItemView *view : screen->findChildren<QAbstractItemView *>()) {
            const QModelIndex first = view->model() ? view->model()->index(0, 0) : QModelIndex();
            if (!view->isVisible() || !first.isValid())
                continue;
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
            QApplication::processEvents();
        }
        for (QAction *action : screen->findChildren<QAction *>())
            if (action->isEnabled() && !action->menu()) {
                action->trigger();
                QApplication::processEvents();
                ++pressed;
            }
        for (QAbstractButton *button : screen->findChildren<QAbstractButton *>())
            if (button->isEnabled() && button->isVisible()) {
                button->click();
                QApplication::processEvents();
                ++pressed;
            }
        return pressed;
    }
};

TEST_F(ViewLevelWalkTest, AClerkAtTheViewLevelChangesNothingButThroughTheWritesOfHisLevel)
{
    // The desk's records, entered by a user who may.
    orders::OrderRecord order;
    order.header.date = session.workingDate;
    order.header.subscriptionCode = QStringLiteral("0");
    order.header.customerName = orders::texts::kNoSubscription;
    order.lines = {orders::OrderLine{1, QStringLiteral("چلوکباب"), 2, 850000, 1700000, QString(), 1}};
    order.amounts.linesTotal = order.amounts.payable = 1700000;
    orders::OrderStore(session).insert(order, false);
    cash::Deposits(session).add({session.workingDate, QStringLiteral("واريز فروش روزانه"), QStringLiteral("999,999,999"),
                                 QStringLiteral("0"), QString(), session.cashBox});
    cash::Ledger(session).add({session.workingDate, cash::txt::kKindBardasht, QStringLiteral("1,500,000"), QStringLiteral("0"),
                               QString(), QStringLiteral("خريد نان و سبزي"), session.cashBox});
    cash::CardTerminals(session).add(QStringLiteral("پايانه فروشگاهي بانك ملت شعبه مركزي"));

    session.access = AccessLevels::all(kViewLevel);
    for (int i = 0; i < 1000; ++i)
        messages.answerNext(true);
    tests::ModalCloser closer;
    // The rights granted while a screen is walked.
    std::set<const WriteRight *> granted;
    Grant::setObserver([&](const Grant::Asked &a) {
        if (a.right && a.granted)
            granted.insert(a.right);
    });
    struct Unwatch {
        ~Unwatch() { Grant::setObserver({}); }
    } unwatch;
    std::set<QString> walked;
    int pressed = 0;
    for (const auto &[form, mode] : tests::everyOpening()) {
        if (openScreens().count(form) || !walkedForms().count(form))
            continue;
        SCOPED_TRACE((form + QLatin1Char(' ') + mode.toString()).toStdString());
        const tests::Snapshot before = tests::sharedSnapshot(session);
        granted.clear();
        std::unique_ptr<QWidget> screen = tests::openShown(form, mode, session);
        if (!screen)
            continue;
        walked.insert(form);
        pressed += pressEverything(screen.get());
        screen.reset();
        for (const WriteRight *r : granted)
            EXPECT_LE(r->level(), kViewLevel) << r->service() << " was granted at the view level";
        const QStringList changed = tests::changedTables(before, tests::sharedSnapshot(session));
        EXPECT_TRUE(changed.isEmpty() || !granted.empty())
            << "changed " << changed.join(QStringLiteral(", ")).toStdString() << " through no write the view level holds";
    }
    closer.stop();
    EXPECT_EQ(walked, walkedForms());
    EXPECT_GT(pressed, 300);
}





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

class EveryScreenAtViewLevel : public tests::ProgramScreensTest {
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

// The walk opens every screen and presses each of its keys: it also reads
// every editable widget of the screen after each press, and of every window
// shown meanwhile (a picker, a dialog a key opens), the walk over kinds
// that needs no screen opened again for it.
TEST_F(EveryScreenAtViewLevel, AViewOnlyUserIsRefusedEveryWriteWithItsRightsTextAndEveryEditableWidgetHasItsKind)
{
    app::shell::RecordingPresenter presenter;
    tests::ModalCloser closer;
    // The editable widgets made without a kind, by screen, and the windows
    // the screens opened, read as each is shown.
    tests::KindsSeen kinds;
    QString walking;
    tests::ShownWindows shownWindows([&](QWidget *window) { kinds.read(walking, window); });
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
        walking = name;
        std::unique_ptr<QWidget> screen = tests::openShown(form, mode, session);
        if (!screen)
            continue;
        ++screens;
        const auto readKinds = [&] { kinds.read(name, screen.get()); };
        readKinds();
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
            readKinds();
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
    const QStringList withoutKind = kinds.faults();
    EXPECT_TRUE(withoutKind.isEmpty()) << withoutKind.size() << " editable widgets made without a kind:\n"
                                       << withoutKind.join(QLatin1Char('\n')).toStdString();
    std::cout << kinds.count() << " editable widgets and grid columns read on the screens and the windows they opened; "
              << withoutKind.size() << " of them without a kind" << std::endl;
    if (!qEnvironmentVariableIsSet("TARVELO_WALK_FORM"))
        EXPECT_GE(refusedOn.size(), size_t(10));
    std::cout << screens << " screens, " << presses << " presses; a write was refused on " << refusedOn.size() << " screens" << std::endl;
}

} // namespace
