// Every screen the program registers, opened as the program opens it (each
// mode the command table and the other screens use): it must fit a 1024x768
// screen, show its main grid readably and carry its own caption.
#include "accounting/Screens.h"
#include "app/definitions/DefinitionScreens.h"
#include "app/security/Screens.h"
#include "app/settings/SettingsScreens.h"
#include "app/shell/Commands.h"
#include "app/shell/FrmDateTime.h"
#include "app/shell/ScreenPresenter.h"
#include "app/shell/ShellScreens.h"
#include "app/shell/frmMaster.h"
#include "app/shell/frmPassword.h"
#include "cash/Screens.h"
#include "common/maintenance/Screens.h"
#include "common/testing/TestDatabase.h"
#include "main/tests/ProgramScreensFixture.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "common/ui/Touch.h"
#include "main/res/ProgramScreens.h"
#include "customers/Screens.h"
#include "hall/Screens.h"
#include "invoices/Layouts.h"
#include "menu/Screens.h"
#include "orders/Screens.h"
#include "sales/Screens.h"
#include "stock/Screens.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVariantMap>

#include <iostream>
#include <memory>

using namespace tarvelo;

namespace {

// A 1024x768 screen less a title bar.
constexpr int kWidth = 1024;
constexpr int kHeight = 768 - 40;

// The modes the command table and the other screens open a form in; a form
// not listed opens without a mode.
const std::map<QString, QVariantList> &modesOf()
{
    static const std::map<QString, QVariantList> m{
        {QStringLiteral("frmInterData"), {1, 2, 3, 5}},
        {QStringLiteral("frmRizData"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {QStringLiteral("FrmSetting"), {1, 2}},
        {QStringLiteral("FrmManageData"), {1, 2}},
        {QStringLiteral("frmEmkanat"), {1, 2}},
        {QStringLiteral("FrmInterItem"), {1}},
        {QStringLiteral("frmCode"), {104, 105, 106, 107, 108, 109, 110}},
        {QStringLiteral("FrmSefareshEsayBigBiron"), {0, 2}},
        {QStringLiteral("frmSefaresh"), {1, 2}},
        {QStringLiteral("frmMoshtari"), {QVariant(), QVariantMap{{QStringLiteral("CustomerPickMode"), -1}}}},
        {QStringLiteral("FrmCallerID"), {QVariantMap{{QStringLiteral("CallerIdFormMode"), 1}},
                                          QVariantMap{{QStringLiteral("CallerIdFormMode"), 2}}}},
    };
    return m;
}

// Embedded pages, not windows of their own.
bool isPage(const QString &form) { return form == QLatin1String("frmInterData.FoodTab"); }

// The lock screen covers whatever screen it is shown on.
bool fillsTheScreen(const QString &form) { return form == QLatin1String("FrmSecuPas"); }

// Windows without a caption: the tablet order screen has none, the lock
// screen covers the screen without a title bar.
bool hasNoCaption(const QString &form)
{
    return form == QLatin1String("FrmSecuPas") || form == QLatin1String("frmTablet600New");
}

class ScreenFitTest : public tests::ProgramScreensTest {
protected:
    // Painted as on the user's screen: what a window shows is looked at here.
    ScreenFitTest() : ProgramScreensTest(Painting::AsOnScreen) {}
    // Every (form, mode) the program opens: the command table's, the listed
    // modes, and each registered form without a mode.
    static QVector<QPair<QString, QVariant>> openings()
    {
        QVector<QPair<QString, QVariant>> out;
        auto add = [&out](const QString &form, const QVariant &mode) {
            for (const auto &o : out)
                if (o.first == form && o.second == mode)
                    return;
            out.append({form, mode});
        };
        for (const QString &form : ui::ScreenRegistry::instance().names()) {
            if (isPage(form))
                continue;
            const auto it = modesOf().find(form);
            for (const QVariant &mode : it == modesOf().end() ? QVariantList{QVariant()} : it->second)
                add(form, mode);
        }
        for (const app::shell::Command &c : app::shell::commandTable())
            if (!c.form.isEmpty() && ui::ScreenRegistry::instance().has(c.form) && !isPage(c.form))
                add(c.form, app::shell::modeArgument(c.modeMap()));
        return out;
    }

    // How much of `v` its window shows: its height clipped by every parent up
    // to the window (a scroll area's viewport among them).
    static int seenHeight(QWidget *v, QWidget *window)
    {
        QRect seen(v->mapTo(window, QPoint(0, 0)), v->size());
        for (QWidget *p = v->parentWidget(); p && p != window; p = p->parentWidget())
            seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        seen &= window->rect();
        return seen.isValid() ? seen.height() : 0;
    }

    // A grid its form hides only until it has rows, not a pop-up list or a
    // comparison shown on request.
    static bool hiddenWhileEmpty(const QTableView *t)
    {
        static const QStringList onRequest{QStringLiteral("GridCompare"), QStringLiteral("GridGhaza")};
        return !onRequest.contains(t->objectName());
    }

    // The main grid of a shown window (its largest, unless named here) shows
    // fewer than eight rows without scrolling the form.
    static QString shortGrid(QWidget *w)
    {
        // Forms whose largest grid is not the one worked in: the classic order
        // form's lines come before its lists of earlier orders, below them.
        static const std::map<QString, QString> mainGrids{{QStringLiteral("frmSefaresh"), QStringLiteral("GridMasterSub")}};
        const auto named = mainGrids.find(w->objectName());
        QTableView *main = nullptr;
        for (QTableView *t : w->findChildren<QTableView *>()) {
            if (!t->isVisibleTo(w))
                continue;
            if (named != mainGrids.end() && t->objectName() != named->second)
                continue;
            if (!main || t->width() * t->height() > main->width() * main->height())
                main = t;
        }
        if (!main || !w->isVisible()) // a window with nothing to show closes itself
            return {};
        const int rows = seenHeight(main->viewport(), w) / std::max(1, main->verticalHeader()->defaultSectionSize());
        if (rows >= 8)
            return {};
        return QStringLiteral("grid %1 shows %2 rows").arg(main->objectName()).arg(rows);
    }

    struct Findings {
        QStringList fit;      // does not fit a 1024x768 screen
        QStringList readable; // a main grid showing fewer than eight rows
    };

    // Where a picture of each screen goes when TARVELO_SCREEN_SHOTS names a
    // folder: what a developer looks at while reflowing a form.
    static QString shotPath(const QString &name)
    {
        const QString folder = qEnvironmentVariable("TARVELO_SCREEN_SHOTS");
        if (folder.isEmpty())
            return {};
        return folder + QLatin1Char('/') + QString(name).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".png");
    }

    // What is wrong with `w` as a window of a 1024x768 screen.
    // Lists hidden while they have no rows are measured as they stand once
    // they have some: shown in their place.
    static QString revealListsHiddenWhileEmpty(QWidget *w)
    {
        QString shown;
        for (QTableView *t : w->findChildren<QTableView *>())
            if (t->isHidden() && t->parentWidget() && t->parentWidget()->isVisible() && hiddenWhileEmpty(t)) {
                t->show();
                shown = t->objectName();
            }
        QApplication::processEvents();
        return shown;
    }

    Findings faults(QWidget *w, bool captioned = true, bool sized = true, const QString &shot = {})
    {
        Findings out;
        const QSize least = w->minimumSize().expandedTo(w->minimumSizeHint());
        if (least.width() > kWidth || least.height() > kHeight)
            out.fit << QStringLiteral("needs %1x%2").arg(least.width()).arg(least.height());
        w->show();
        QApplication::processEvents();
        // Shown at all: a window of no size is never mapped, so it neither
        // shows nor blocks anything (a modal one least of all). A window with
        // nothing to show may close itself once it has said why.
        if (w->width() <= 0 || w->height() <= 0 || (!w->isVisible() && messages.count() == 0))
            out.fit << QStringLiteral("not shown (%1x%2)").arg(w->width()).arg(w->height());
        // Its title bar on the desktop, where it can be grabbed and its close
        // button reached; a window covering the screen covers all of it.
        const QRect desk = w->screen() ? w->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
        const QRect frame = w->frameGeometry();
        if (frame.top() < desk.top() || frame.left() < desk.left() || frame.right() > desk.right() || frame.top() > desk.bottom() - 40)
            out.fit << QStringLiteral("title bar at %1,%2 outside the desktop").arg(frame.left()).arg(frame.top());
        if (!sized && w->geometry() != desk)
            out.fit << QStringLiteral("covers %1,%2 %3x%4, not the desktop").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
        // A list hidden while it has no rows (an empty data folder's) keeps
        // its room: its first rows leave the window at its size.
        const QSize opened = w->size();
        if (const QString list = revealListsHiddenWhileEmpty(w); !list.isEmpty() && sized && w->size() != opened)
            out.fit << QStringLiteral("%1x%2 once %3, hidden while empty, shows; %4x%5 before")
                           .arg(w->width()).arg(w->height()).arg(list).arg(opened.width()).arg(opened.height());
        if (sized && (w->width() > kWidth || w->height() > kHeight))
            out.fit << QStringLiteral("shown %1x%2").arg(w->width()).arg(w->height());
        // Inside the desktop: on a display without a window manager the window
        // has no title bar, its room for one is the height limit above. A
        // window that grew as its lists came is moved back inside once the
        // display has answered the resize, which a busy machine delays.
        if (sized && !QTest::qWaitFor([&] { return desk.contains(w->geometry()); }))
            out.fit << QStringLiteral("shown at %1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
        if (!shot.isEmpty())
            w->grab().save(shot);
        if (const QString g = shortGrid(w); !g.isEmpty())
            out.readable << g;
        // Every other page a user can turn to, measured the same way.
        for (QTabWidget *tabs : w->findChildren<QTabWidget *>()) {
            if (!tabs->isVisible())
                continue;
            const int shown = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == shown || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                revealListsHiddenWhileEmpty(w);
                if (!shot.isEmpty())
                    w->grab().save(QString(shot).replace(QStringLiteral(".png"), QStringLiteral("_%1_%2.png").arg(tabs->objectName()).arg(i)));
                if (const QString g = shortGrid(w); !g.isEmpty())
                    out.readable << QStringLiteral("page \"%1\": %2").arg(tabs->tabText(i), g);
            }
            tabs->setCurrentIndex(shown);
        }
        const QString title = w->windowTitle();
        const bool placeholder = title.trimmed().isEmpty() || title == QLatin1String("Tarvelo") || title == QLatin1String("Form1");
        if (captioned && placeholder)
            out.fit << QStringLiteral("title \"%1\"").arg(title);
        w->hide();
        return out;
    }
};

// Every screen fits the desktop it opens on, whole and inside it, carries a
// caption, and shows eight rows of its main grid there without scrolling the
// form. Printouts that open only over records of their own are listed.
TEST_F(ScreenFitTest, EveryRegisteredScreenFits1024x768ShowsEightRowsAndCarriesItsCaption)
{
    ASSERT_NE(QApplication::primaryScreen(), nullptr);
    ASSERT_EQ(QApplication::primaryScreen()->size(), QSize(1024, 768));
    const auto all = openings();
    ASSERT_GT(all.size(), 100);
    // Screens that open others record them instead of showing them.
    app::shell::RecordingPresenter presenter;
    QStringList unfit, notOpened;
    for (const auto &[form, mode] : all) {
        const QString name = form + QLatin1Char(' ') + mode.toString();
        std::unique_ptr<QWidget> w;
        messages.clear();
        try {
            w.reset(ui::ScreenRegistry::instance().create(form, session, nullptr, mode));
        } catch (const std::exception &e) {
            // A preview that opens only on its caller's request (a date range, a record).
            notOpened << name + QStringLiteral(": ") + QString::fromUtf8(e.what());
            continue;
        }
        if (!w) {
            notOpened << name + QStringLiteral(": ") + messages.lastText();
            continue;
        }
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        const Findings f = faults(w.get(), !hasNoCaption(form), !fillsTheScreen(form), shotPath(name));
        if (!f.fit.isEmpty() || !f.readable.isEmpty())
            unfit << name + QStringLiteral(": ") + (f.fit + f.readable).join(QStringLiteral("; "));
    }
    EXPECT_TRUE(unfit.isEmpty()) << unfit.join(QLatin1Char('\n')).toStdString();
    if (!notOpened.isEmpty())
        std::cout << "Opened only over records of their own:\n" << notOpened.join(QLatin1Char('\n')).toStdString() << std::endl;
}

// The order screens' touch pages still fit once a category is pressed: its
// item buttons, the keypad and the category buttons lie whole inside the
// window, which stays within the desktop, and each is a finger's height.
TEST_F(ScreenFitTest, OrderTouchPagesFit1024x768AfterACategoryPress)
{
    const QString category = QStringLiteral("غذاهاي ايراني");
    mainDb().insert(QStringLiteral("Res_tblTypeMenu"), {{QStringLiteral("TypeMenu"), category}, {QStringLiteral("OlaviyatDaste"), 1}});
    const QStringList names{QStringLiteral("چلو كباب كوبيده مخصوص با گوجه كبابي"), QStringLiteral("جوجه كباب زعفراني با برنج ايراني"),
                            QStringLiteral("خورش قورمه سبزي با گوشت گوسفندي")};
    for (int i = 0; i < names.size(); ++i)
        mainDb().insert(QStringLiteral("Res_tblGhaza"), {{QStringLiteral("CodeGhaza"), 11 + i},
                                                         {QStringLiteral("NameGhaza"), names[i]},
                                                         {QStringLiteral("DasteGhaza"), category},
                                                         {QStringLiteral("MablaghGhaza"), 16100000},
                                                         {QStringLiteral("ResTalar"), 1}});
    const QVector<QPair<QString, QVariant>> screens{
        {QStringLiteral("FrmSefareshEsayBig"), 2},    {QStringLiteral("FrmSefareshEsayBigBiron"), 2},
        {QStringLiteral("FrmSefareshEsay"), 3},       {QStringLiteral("FrmSefareshEsayBigSalon"), 2},
        {QStringLiteral("frmTablet600New"), QVariant()}, {QStringLiteral("frmTablet600"), QVariant()},
    };
    QStringList unfit;
    for (const auto &[form, mode] : screens) {
        const QString name = form + QLatin1Char(' ') + mode.toString();
        std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(form, session, nullptr, mode));
        if (!w) {
            unfit << name + QStringLiteral(": not opened: ") + messages.lastText();
            continue;
        }
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QApplication::processEvents();
        QTest::keyClick(w.get(), Qt::Key_F2);
        auto *press = w->findChild<QPushButton *>(QStringLiteral("cmdDaste01"));
        if (!press || !press->isVisible()) {
            unfit << name + QStringLiteral(": no category button");
            continue;
        }
        press->click();
        QApplication::processEvents();
        if (const QString shot = shotPath(name + QStringLiteral(" category")); !shot.isEmpty())
            w->grab().save(shot);
        QStringList found;
        if (w->width() > kWidth || w->height() > kHeight)
            found << QStringLiteral("shown %1x%2").arg(w->width()).arg(w->height());
        int items = 0;
        for (QPushButton *b : w->findChildren<QPushButton *>()) {
            const QString n = b->objectName();
            const bool item = n.startsWith(QLatin1String("cmdKala"));
            const bool touch = item || n.startsWith(QLatin1String("cmdDaste")) || n.startsWith(QLatin1String("cmdAdad"))
                               || n == QLatin1String("cmdEnter");
            if (!touch || !b->isVisibleTo(w.get()))
                continue;
            items += item ? 1 : 0;
            const QRect at(b->mapTo(w.get(), QPoint(0, 0)), b->size());
            if (seenHeight(b, w.get()) < b->height() || !w->rect().contains(at))
                found << QStringLiteral("%1 out of view").arg(n);
            if (b->height() < ui::kTouchTarget)
                found << QStringLiteral("%1 %2 px high").arg(n).arg(b->height());
        }
        // The tablet lists a category's items in a grid, not on buttons.
        const bool itemButtons = w->findChild<QPushButton *>(QStringLiteral("cmdKala01")) != nullptr;
        if (itemButtons && items != names.size())
            found << QStringLiteral("%1 item buttons shown").arg(items);
        if (!found.isEmpty())
            unfit << name + QStringLiteral(": ") + found.join(QStringLiteral("; "));
        w->hide();
    }
    EXPECT_TRUE(unfit.isEmpty()) << unfit.join(QLatin1Char('\n')).toStdString();
}

// Opening a highlighted drop-down with the mouse moves the focus to its list
// and back; the screens that paint their entered field must survive it.
TEST_F(ScreenFitTest, DropDownsOfHighlightingScreensOpenWithTheMouse)
{
    app::shell::RecordingPresenter presenter;
    const QStringList highlighting{QStringLiteral("FrmGuest"), QStringLiteral("FrmHazineha"), QStringLiteral("frmAnbarAsnad")};
    int opened = 0;
    for (const auto &[form, mode] : openings()) {
        if (!highlighting.contains(form))
            continue;
        SCOPED_TRACE((form + QLatin1Char(' ') + mode.toString()).toStdString());
        std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(form, session, nullptr, mode));
        ASSERT_NE(w, nullptr);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QApplication::setActiveWindow(w.get());
        // Every page of every tab in turn, so each drop-down is reachable.
        QList<QPair<QTabWidget *, int>> pages{{nullptr, 0}};
        for (QTabWidget *tabs : w->findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i)
                pages.append({tabs, i});
        for (const auto &[tabs, index] : pages) {
            if (tabs) {
                if (!tabs->isVisible() || !tabs->isTabEnabled(index))
                    continue;
                tabs->setCurrentIndex(index);
            }
            QApplication::processEvents();
            for (QComboBox *combo : w->findChildren<QComboBox *>()) {
                if (!combo->isVisible() || !combo->isEnabled())
                    continue;
                combo->setFocus(Qt::MouseFocusReason);
                QTest::mouseClick(combo, Qt::LeftButton);
                QApplication::processEvents();
                if (combo->view()->isVisible())
                    ++opened;
                combo->hidePopup();
                QApplication::processEvents();
            }
        }
        w->hide();
    }
    EXPECT_GT(opened, 5);
}

TEST_F(ScreenFitTest, StartUpWindowsFit1024x768AndCarryTheirCaption)
{
    // As the start-up opens them.
    {
        app::shell::frmPassword login(session, session.dataFolder);
        ui::fitToDesktop(&login);
        const Findings f = faults(&login);
        EXPECT_EQ((f.fit + f.readable).join(QStringLiteral("; ")), QString()) << "frmPassword";
    }
    {
        app::shell::FrmDateTime date(session);
        ui::fitToDesktop(&date);
        const Findings f = faults(&date);
        EXPECT_EQ((f.fit + f.readable).join(QStringLiteral("; ")), QString()) << "FrmDateTime";
    }
    {
        app::shell::frmMaster master(session);
        ui::fitToDesktop(&master);
        const Findings f = faults(&master);
        EXPECT_EQ((f.fit + f.readable).join(QStringLiteral("; ")), QString()) << "frmMaster";
    }
}

} // namespace
