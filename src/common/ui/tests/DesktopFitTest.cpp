// Windows opened on a small desktop: what does not fit scrolls, nothing
// opens larger than the desktop or outside it, and a form that fits is left
// as it was built.
#include "common/ui/Screens.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

using namespace tarvelo::ui;

namespace {

// A form whose fields need `need` pixels whatever the window's size.
std::unique_ptr<QWidget> formNeeding(const QSize &need)
{
    auto w = std::make_unique<QWidget>();
    auto *l = new QVBoxLayout(w.get());
    auto *field = new QLineEdit;
    field->setObjectName(QStringLiteral("field"));
    field->setMinimumSize(need);
    l->addWidget(field);
    l->addWidget(new QPushButton(QStringLiteral("ok")));
    return w;
}

QSize least(const QWidget *w) { return w->minimumSize().expandedTo(w->minimumSizeHint()); }

TEST(DesktopFit, FormsLargerThanTheDesktopScrollAndOpenWithinIt)
{
    const QWidget probe;
    const QSize room = desktopRoom(&probe);
    ASSERT_GT(room.width(), 0);
    struct Case {
        const char *what;
        QSize need;
        bool scrolls;
    } cases[] = {
        {"fits", {300, 200}, false},
        {"too wide", {room.width() + 300, 100}, true},
        {"too tall", {200, room.height() + 300}, true},
        {"both", {room.width() + 10, room.height() + 10}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto w = formNeeding(c.need);
        QLineEdit *field = w->findChild<QLineEdit *>(QStringLiteral("field"));
        fitToDesktop(w.get());
        EXPECT_EQ(w->findChild<QScrollArea *>() != nullptr, c.scrolls);
        EXPECT_LE(least(w.get()).width(), room.width());
        EXPECT_LE(least(w.get()).height(), room.height());
        w->show();
        QApplication::processEvents();
        EXPECT_LE(w->width(), room.width());
        EXPECT_LE(w->height(), room.height());
        // The controls stay where the form's code finds them, whole.
        EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("field")), field);
        EXPECT_TRUE(w->isAncestorOf(field));
        EXPECT_GE(field->width(), c.need.width());
        EXPECT_GE(field->height(), c.need.height());
        if (!c.scrolls) {
            EXPECT_GE(w->width(), c.need.width()); // opened at what it asks for
        }
    }
}

TEST(DesktopFit, AScrollingFormOpensAtItsContentsSizeNotASliver)
{
    QWidget w;
    auto *outer = new QVBoxLayout(&w);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto *body = new QWidget;
    auto *g = new QGridLayout(body);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 4; ++c)
            g->addWidget(new QLineEdit(QStringLiteral("a rather long default value")), r, c);
    scroll->setWidget(body);
    outer->addWidget(scroll);
    w.resize(100, 300); // as a form sized before its content was known
    fitToDesktop(&w);
    EXPECT_GE(w.width(), body->sizeHint().width());
    EXPECT_LE(w.width(), desktopRoom(&w).width());
    EXPECT_EQ(w.height(), 300); // the height the form chose stays
}

TEST(DesktopFit, AShownWindowStaysInsideTheDesktopAndIsFittedOnce)
{
    auto w = formNeeding({200, 200});
    fitToDesktop(w.get());
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    w->move(area.right() - 50, area.bottom() - 50);
    w->show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(QRect(w->pos(), w->size())));
    fitToDesktop(w.get()); // a second call changes nothing
    EXPECT_EQ(w->findChildren<QScrollArea *>().size(), 0);

    QWidget parent;
    auto *page = new QWidget(&parent); // an embedded page is no window
    page->setMinimumSize(area.size() * 2);
    fitToDesktop(page);
    EXPECT_EQ(page->minimumSize(), area.size() * 2);
}

// A window placed with its title bar above the desktop (as a window manager
// may frame a window positioned by its content) is brought back down, and
// one pushed past a side comes back inside; one lying inside stays put.
TEST(DesktopFit, AWindowPlacedWithItsTitleBarOffTheDesktopComesBack)
{
    auto w = formNeeding({300, 200});
    fitToDesktop(w.get());
    w->show();
    QApplication::processEvents();
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    struct Case {
        QPoint placed, expected;
    } cases[] = {
        {{100, -22}, {100, area.top()}},
        {{-40, 50}, {area.left(), 50}},
        {{area.right() - 100, 60}, {area.right() + 1 - w->frameGeometry().width(), 60}},
        {{120, 80}, {120, 80}},
    };
    for (const Case &c : cases) {
        w->move(c.placed);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(w->frameGeometry().topLeft(), c.expected) << c.placed.x() << "," << c.placed.y();
    }
}

// A window manager frames a window once it is on screen: until then the
// program knows of no title bar, and what it places is the window's content.
// The window manager here adds its frame the moment the window is shown, as a
// real one does, after the program and the dialog have placed the window.
class WindowManagerFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        setFrameMarginsSource([this](const QWidget *w) {
            const QWindow *native = w->windowHandle();
            return native && native->isExposed() ? margins : QMargins();
        });
    }
    void TearDown() override { setFrameMarginsSource({}); }
    QRect frameOf(const QWidget *w) const { return w->geometry().marginsAdded(margins); }
    static void settle()
    {
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
    }

    QMargins margins{1, 22, 1, 5};
    const QRect area = QApplication::primaryScreen()->availableGeometry();
};

// A dialog centred over a window near the top of the desktop is put at the
// desktop's top edge; the title bar added above it comes down onto the
// desktop, the whole frame with it, at each opening.
TEST_F(WindowManagerFrame, ATitleBarAddedAboveADialogAtTheTopEdgeComesOntoTheDesktop)
{
    QWidget opener;
    opener.setGeometry(area.left() + 100, area.top() + 30, 500, 120);
    opener.show();
    settle();
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        QDialog dialog(&opener);
        auto *l = new QVBoxLayout(&dialog);
        auto *field = new QLineEdit;
        field->setMinimumSize(600, area.height() - 120);
        l->addWidget(field);
        fitToDesktop(&dialog);
        dialog.show();
        settle();
        ASSERT_TRUE(dialog.windowHandle()->isExposed());
        const QRect frame = frameOf(&dialog);
        EXPECT_GE(frame.top(), area.top()) << "title bar above the desktop";
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    }
}

// A control that knows its size only once it is shown (as a tab bar laying
// out its tabs) widens the form as the form opens: the form opens at that
// size, centred by it over the window that opened it, rather than being
// widened once on screen (the window manager would be sent two sizes, and it
// may keep the first).
TEST_F(WindowManagerFrame, AFormThatWidensAsItOpensIsCentredAtItsFinalSize)
{
    struct WidensWhenShown : QLineEdit {
        void showEvent(QShowEvent *e) override
        {
            setMinimumWidth(500);
            QLineEdit::showEvent(e);
        }
    };
    QWidget opener;
    opener.setGeometry(area.left() + 100, area.top() + 200, 700, 300);
    opener.show();
    settle();
    QDialog dialog(&opener);
    auto *l = new QVBoxLayout(&dialog);
    l->addWidget(new WidensWhenShown);
    fitToDesktop(&dialog);
    dialog.show();
    settle();
    EXPECT_GE(dialog.width(), 500);
    EXPECT_LE(std::abs(dialog.geometry().center().x() - opener.geometry().center().x()), 12)
        << dialog.geometry().x() << " " << dialog.width() << " over " << opener.geometry().x() << " " << opener.width();
}

// A window whose frame is larger than the room the program assumed keeps its
// title bar on the desktop, and what lies below it comes within reach: the
// window shrinks to the desktop, its content scrolling where it must.
TEST_F(WindowManagerFrame, AWindowTallerThanTheDesktopWithItsFrameKeepsItsTitleBarAndFits)
{
    margins = QMargins(4, 50, 4, 12); // larger than the room assumed before framing
    const QWidget probe;
    // What a form needs besides its field.
    const int besides = least(formNeeding({300, 100}).get()).height() - 100;
    struct Case {
        const char *what;
        QSize need;
        bool fitsTheAssumedRoom;
    } cases[] = {
        {"fits the room assumed", {300, desktopRoom(&probe).height() - besides}, true},
        {"taller than the desktop", {300, area.height() + 200}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto w = formNeeding(c.need);
        fitToDesktop(w.get());
        ASSERT_EQ(w->findChild<QScrollArea *>() == nullptr, c.fitsTheAssumedRoom);
        if (c.fitsTheAssumedRoom)
            w->resize(least(w.get()).width(), w->height()); // no wider than its content, as most forms
        w->show();
        settle();
        const QRect frame = frameOf(w.get());
        EXPECT_EQ(frame.top(), area.top());
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_TRUE(w->findChild<QLineEdit *>(QStringLiteral("field"))->isVisible());
        auto *scroll = w->findChild<QScrollArea *>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "only the height scrolls";
    }
}

// A further window of the same kind opens a step right of and below the one
// that opened it, framed there by the window manager and inside the desktop:
// beside a window in the middle at that window's size, beside one as large
// as the desktop a step shorter so both title bars stay in view, and beside
// one in the lower corner pushed back onto the desktop.
TEST_F(WindowManagerFrame, AFurtherWindowOpensAStepBesideItsOpenerAndInsideTheDesktop)
{
    const int step = 13;
    const QSize room = desktopRoom(formNeeding({10, 10}).get());
    struct Case {
        const char *what;
        QSize need;   // what the forms' content needs
        QPoint at;    // about where the opener's frame stands
        bool besideItsOpener;
    } cases[] = {
        {"in the middle", {300, 200}, {area.left() + 200, area.top() + 150}, true},
        {"as large as the desktop", {room.width() - 40, room.height() - 200}, area.topLeft(), true},
        {"in the lower corner", {300, 200}, {area.right() - 320, area.bottom() - 260}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto opener = formNeeding(c.need);
        fitToDesktop(opener.get());
        if (std::string(c.what) == "as large as the desktop")
            opener->resize(room);
        opener->show();
        settle();
        opener->move(c.at + QPoint(margins.left(), margins.top())); // its content, which the frame surrounds
        settle();
        ASSERT_TRUE(area.contains(frameOf(opener.get())));
        auto further = formNeeding(c.need);
        fitBeside(further.get(), opener.get(), step);
        further->show();
        settle();
        const QRect frame = frameOf(further.get()), openerFrame = frameOf(opener.get());
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_GE(further->width(), least(further.get()).width());
        EXPECT_GE(further->height(), least(further.get()).height());
        if (c.besideItsOpener) {
            EXPECT_EQ(frame.top(), openerFrame.top() + step) << "its title bar a step below the opener's";
            EXPECT_LE(frame.left(), openerFrame.left() + step);
            EXPECT_GT(frame.left() + frame.top(), openerFrame.left() + openerFrame.top());
        }
        if (std::string(c.what) == "in the middle")
            EXPECT_EQ(further->size(), opener->size());
    }
}

// A list hidden while empty appears once it has rows: a window that fitted
// when it opened must not then grow past the desktop, and what it holds
// stays on screen.
TEST(DesktopFit, AWindowThatGrowsAfterOpeningScrollsInsteadOfLeavingTheDesktop)
{
    auto w = formNeeding({200, 200});
    auto *list = new QTableWidget;
    list->setObjectName(QStringLiteral("list"));
    const QSize room = desktopRoom(w.get());
    list->setMinimumHeight(room.height());
    list->hide();
    w->layout()->addWidget(list);
    fitToDesktop(w.get());
    w->show();
    QApplication::processEvents();
    ASSERT_EQ(w->findChild<QScrollArea *>(), nullptr) << "it fitted when it opened";

    list->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_LE(w->height(), room.height());
    EXPECT_LE(least(w.get()).height(), room.height());
    auto *scroll = w->findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isVisible());
    EXPECT_TRUE(w->findChild<QLineEdit *>(QStringLiteral("field"))->isVisible());
    EXPECT_TRUE(list->isVisible());
}

} // namespace

namespace {

// A list box filled with a 45-letter choice (a table, a note, a courier)
// asks for that width while its window has the room, and gives way once the
// desktop has too little: the window opens inside the desktop with nothing
// scrolling, the box as wide as a dozen letters at the least. A box of short
// choices keeps the least width it had.
TEST(DesktopFit, ALongChoiceGivesWayRatherThanWideningTheWindow)
{
    const QString longChoice = QStringLiteral("رستوران سنتي و بين المللي Grand Persian Palace شعبه مركزي تهران");
    QWidget w;
    auto *l = new QHBoxLayout(&w);
    auto *wide = new QComboBox;
    wide->addItems({QStringLiteral("ميز 1"), longChoice});
    auto *narrow = new QComboBox;
    narrow->addItems({QStringLiteral("10"), QStringLiteral("20")});
    const int narrowLeast = narrow->minimumSizeHint().width();
    const int wideWish = wide->sizeHint().width();
    l->addWidget(wide);
    l->addWidget(narrow);
    // Beside a field as wide as the desktop less what a dozen letters need.
    const QSize room = desktopRoom(&w);
    auto *field = new QLineEdit;
    field->setMinimumWidth(room.width() - 300);
    l->addWidget(field);
    ASSERT_GT(w.minimumSizeHint().width(), room.width()) << "the long choice alone would widen the window past the desktop";

    fitToDesktop(&w);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.findChild<QScrollArea *>(), nullptr);
    EXPECT_LE(w.width(), room.width());
    EXPECT_LT(wide->minimumSizeHint().width(), wide->fontMetrics().horizontalAdvance(longChoice));
    EXPECT_GE(wide->minimumSizeHint().width(), 12 * wide->fontMetrics().horizontalAdvance(QLatin1Char('X')));
    EXPECT_EQ(wide->sizeHint().width(), wideWish) << "it still asks for its longest choice";
    EXPECT_EQ(narrow->minimumSizeHint().width(), narrowLeast);
    EXPECT_EQ(wide->itemText(1), longChoice);
}

// A form that scrolls as a whole (it is taller than the desktop) and whose
// content widens once it is on screen widens with it, up to the desktop's
// width, so that it scrolls down only.
TEST(DesktopFit, AFormThatScrollsDownWidensWithItsContentUpToTheDesktop)
{
    const QWidget probe;
    const QSize room = desktopRoom(&probe);
    auto w = formNeeding({300, room.height() + 200});
    fitToDesktop(w.get());
    w->show();
    QApplication::processEvents();
    auto *scroll = w->findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    const int before = w->width();
    ASSERT_LT(before, room.width() - 200);

    auto *field = w->findChild<QLineEdit *>(QStringLiteral("field"));
    field->setMinimumWidth(before + 150);
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    EXPECT_GE(w->width(), before + 150);
    EXPECT_LE(w->width(), room.width());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());

    // Wider than the desktop holds: it stops at the desktop's width, and only then scrolls sideways.
    field->setMinimumWidth(room.width() + 100);
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    EXPECT_LE(w->width(), room.width());
}

} // namespace
