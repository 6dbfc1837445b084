/*
 * Checks the form helpers against real Qt widgets and against plain tables of input and expected
 * result. The resizing tests lay out controls, let a first call record them, then change the
 * form's size and compare geometries, so the recording call has to come before the size change.
 * The wheel tests first check the choice of target row by itself, then scroll a shown grid, by
 * direct calls and by events sent through the hook. The last test covers the hand cursor and the
 * wording of the Windows version.
 */
#include "common/ui/forms/MouseCursor.h"
#include "common/ui/forms/MouseScroll.h"
#include "common/ui/forms/ResizeForm.h"
#include "common/ui/forms/WinVersion.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tarvelo::ui;

namespace {
// The label belongs to its parent, so callers never delete it. With an empty tag the property is
// not set at all, which gives the tests a control that has no tag rather than a blank one.
QWidget *control(QWidget *parent, const QRect &g, const QString &tag = {})
{
    auto *w = new QLabel(parent);
    w->setGeometry(g);
    if (!tag.isEmpty())
        w->setProperty("tag", tag);
    return w;
}
} // namespace

TEST(FormsResize, ControlsKeepTheirDistancesToTheirAnchoredEdges)
{
    QWidget form;
    form.resize(400, 300);
    struct Case {
        QString tag;
        QRect before;
        QRect after; // once the form is 600 x 400
    };
    // The form grows by 200 x 100. A control tagged right moves by 200 (x 250 to 450), one tagged
    // with both sides stretches instead (width 380 to 580), and one with no tag stays put. Case,
    // word order and separators in the tag make no difference.
    const Case cases[] = {
        {{}, {10, 20, 100, 30}, {10, 20, 100, 30}},
        {QStringLiteral("Top"), {10, 20, 100, 30}, {10, 20, 100, 30}},
        {QStringLiteral("Left"), {10, 20, 100, 30}, {10, 20, 100, 30}},
        {QStringLiteral("RIGHT TOP"), {250, 20, 100, 30}, {450, 20, 100, 30}},
        {QStringLiteral("anchor:right,left;top-bottom"), {10, 20, 380, 270}, {10, 20, 580, 370}},
        {QStringLiteral("Bottom"), {10, 250, 100, 30}, {10, 350, 100, 30}},
        {QStringLiteral("bottom right"), {290, 250, 100, 30}, {490, 350, 100, 30}},
        {QStringLiteral("Left Right"), {10, 20, 380, 30}, {10, 20, 580, 30}},
    };
    // Kept in the order of the cases, since the checks below pair the two by index.
    QVector<QWidget *> widgets;
    for (const Case &c : cases)
        widgets << control(&form, c.before, c.tag);

    ClassResizeForm resizer;
    resizer.Resize(&form); // the first call records and moves nothing
    EXPECT_EQ(resizer.ControlCount(), int(std::size(cases)));
    for (int i = 0; i < widgets.size(); ++i)
        EXPECT_EQ(widgets[i]->geometry(), cases[i].before) << cases[i].tag.toStdString();

    form.resize(600, 400);
    resizer.Resize(&form);
    for (int i = 0; i < widgets.size(); ++i)
        EXPECT_EQ(widgets[i]->geometry(), cases[i].after) << cases[i].tag.toStdString();

    // Shrunk below the margins: no negative sizes.
    form.resize(10, 20);
    // Sizes are still worked out from the recorded 400 x 300: the width would be 380 - 390 = -10
    // and the height 270 - 280 = -10, and both stop at 0.
    resizer.Resize(&form);
    // Index 4 is the case anchored to all four edges, the one whose width and height both shrink.
    const QWidget *stretched = widgets[4];
    EXPECT_EQ(stretched->width(), 0);
    EXPECT_EQ(stretched->height(), 0);
}

TEST(FormsResize, ContainersLayoutsLinesAndMinimisedForms)
{
    QWidget form;
    form.resize(400, 300);
    auto *box = new QGroupBox(&form);
    box->setGeometry(10, 10, 200, 150);
    box->setProperty("tag", QStringLiteral("left right top bottom"));
    // Its edges are those of the group box, not of the form, so it can only land correctly if the
    // box's own new size is taken into account.
    QWidget *inBox = control(box, {150, 100, 40, 20}, QStringLiteral("right bottom"));
    auto *line = new QFrame(&form);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(0, 200, 400, 3);
    line->setProperty("tag", QStringLiteral("left right"));
    auto *panel = new QWidget(&form);
    panel->setGeometry(0, 250, 400, 40);
    // The layout decides where this label goes, so its "right" tag must not move it; the resizer
    // still counts it.
    auto *layout = new QHBoxLayout(panel);
    auto *laidOut = new QLabel(QStringLiteral("x"));
    laidOut->setProperty("tag", QStringLiteral("right"));
    layout->addWidget(laidOut);

    ClassResizeForm resizer;
    form.setWindowState(Qt::WindowMinimized);
    resizer.Resize(&form);
    EXPECT_EQ(resizer.ControlCount(), 0); // a minimised form is never recorded
    form.setWindowState(Qt::WindowNoState);
    resizer.Resize(&form);
    EXPECT_EQ(resizer.ControlCount(), 5); // the box, its label, the line, the panel and its label
    const QRect laidOutBefore = laidOut->geometry();

    form.resize(500, 360);
    resizer.Resize(&form);
    EXPECT_EQ(box->geometry(), QRect(10, 10, 300, 210));
    // Anchored to the group box, which grew by 100 x 60.
    EXPECT_EQ(inBox->geometry(), QRect(250, 160, 40, 20));
    // Tagged left and right, yet still 400 wide in a form of 500: a line frame is recorded but not
    // stretched.
    EXPECT_EQ(line->geometry(), QRect(0, 200, 400, 3));
    EXPECT_EQ(laidOut->geometry(), laidOutBefore);

    form.setWindowState(Qt::WindowMinimized);
    form.resize(450, 330);
    resizer.Resize(&form);
    // The box keeps its size from the 500 x 360 form. Had the minimised form been followed, it
    // would be 250 x 180.
    EXPECT_EQ(box->geometry(), QRect(10, 10, 300, 210));

    // A form without children records nothing, and resizing it again must still work.
    QWidget empty;
    ClassResizeForm none;
    none.Resize(&empty);
    empty.resize(300, 300);
    none.Resize(&empty);
    EXPECT_EQ(none.ControlCount(), 0);
}

TEST(FormsResize, MinimumSizeSpringsBack)
{
    QWidget form;
    form.resize(700, 500);
    QWidget *right = control(&form, {600, 10, 50, 20}, QStringLiteral("right"));
    ClassResizeForm *resizer = ClassResizeForm::attach(&form);
    resizer->setMinWidth(9000);
    // The minimum is given in twips, 1440 to the inch, and rounded to the nearest pixel: at 96
    // dpi, 9000 twips are 600 pixels.
    const int minPixels = int(9000 * form.logicalDpiX() / 1440.0 + 0.5);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.resize(minPixels + 100, 500);
    QApplication::processEvents();

    // 6000 twips lie below the minimum at any dpi; at 96 dpi that is 400 pixels against 600.
    form.resize(int(6000 * form.logicalDpiX() / 1440.0), 500);
    QApplication::processEvents();
    // The width may spring back only after further events have run, so this waits up to two
    // seconds for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.width() == minPixels; }, 2000)) << form.width();
    QApplication::processEvents();
    // The bracket comes to 0. The control began at x 600 in a form 700 wide, so its left side
    // stays 100 pixels from the form's right edge, wherever the minimum falls.
    EXPECT_EQ(right->x(), minPixels - 100 + (600 - 700 + 100));
}

// A page is the grid's height over the first row's, here 100 / 10 = 10 rows. From row 5 down gives
// 15, and with 15 and 16 hidden the search goes on to 17. From 25 it would give 35 and stops at
// the last row, 29. Only the sign of the rotation counts: -1 moves as far as -120. If every row up
// to the limit is hidden, the limit itself is the answer.
TEST(FormsWheel, TargetRowForOneWheelMovement)
{
    struct Case {
        const char *name;
        int rows, fixedRows, topRow, rotation;
        QVector<int> hidden;
        int target;
    };
    // Row 0 is 10 high and the grid 100: ten rows to a screen.
    const Case cases[] = {
        {"down, clamped to the last row", 30, 0, 25, -120, {}, 29},
        {"up, clamped to the first scrollable row", 30, 1, 3, 120, {}, 1},
        {"down one page", 30, 1, 5, -1, {}, 15},
        {"up one page", 30, 1, 15, 1, {}, 5},
        {"rotation 0 goes down", 30, 1, 5, 0, {}, 15},
        {"down over hidden rows", 30, 1, 5, -120, {15, 16}, 17},
        {"up over hidden rows", 30, 1, 15, 120, {5, 4}, 3},
        {"down, hidden to the end", 30, 1, 15, -120, {25, 26, 27, 28, 29}, 29},
        {"up, hidden to the start", 30, 1, 9, 120, {1}, 1},
        {"fewer rows than a page", 8, 1, 0, -120, {}, 0},
    };
    for (const Case &c : cases) {
        WheelGrid g;
        g.rows = c.rows;
        g.fixedRows = c.fixedRows;
        g.topRow = c.topRow;
        g.gridHeight = 100;
        g.firstRowHeight = 10;
        const QVector<int> hidden = c.hidden;
        g.rowHidden = [hidden](int r) { return hidden.contains(r); };
        EXPECT_EQ(wheelTargetRow(g, c.rotation), c.target) << c.name;
    }
    // A first row of height 0 gives no page to count by, so the top row stays where it is.
    WheelGrid noHeight;
    noHeight.rows = 30;
    noHeight.topRow = 4;
    noHeight.gridHeight = 100;
    noHeight.firstRowHeight = 0;
    EXPECT_EQ(wheelTargetRow(noHeight, -120), 4);
}

TEST(FormsWheel, GridsUnderTheMouseScrollAPageAtATime)
{
    QWidget form;
    form.resize(400, 400);
    auto *grid = new QTableWidget(200, 2, &form);
    grid->setGeometry(0, 0, 300, 300);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Measured on the viewport once the form is shown, because the header and frame take part of
    // the grid's 300 pixels.
    const int page = grid->viewport()->height() / grid->rowHeight(0);
    ASSERT_GT(page, 1);
    // One pixel past the last one inside the grid in both directions, so the edge test is
    // inclusive; one more to the right is outside.
    const QPoint inside = grid->mapToGlobal(QPoint(grid->width(), grid->height())); // the corner counts

    EXPECT_TRUE(PointInWindow(grid, inside.x(), inside.y()));
    EXPECT_FALSE(PointInWindow(grid, inside.x() + 1, inside.y()));

    MouseWheel(&form, 0, -120, inside.x(), inside.y());
    EXPECT_EQ(grid->rowAt(0), page);
    MouseWheel(&form, 0, 120, inside.x(), inside.y());
    EXPECT_EQ(grid->rowAt(0), 0);
    MouseWheel(&form, 0, -120, inside.x() + 50, inside.y());
    EXPECT_EQ(grid->rowAt(0), 0); // not over the grid

    // Hooked, a real wheel event over the grid scrolls by the page too.
    HookMouseWheel(&form);
    // This property marks the form as hooked and is gone again after unhooking.
    EXPECT_TRUE(form.property("PrevWndProc").isValid());
    const QPoint local(20, 20);
    auto wheelDown = [&] {
        QWheelEvent e(local, grid->viewport()->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &e);
    };
    wheelDown();
    EXPECT_EQ(grid->rowAt(0), page);
    UnhookMouseWheel(&form);
    EXPECT_FALSE(form.property("PrevWndProc").isValid());
    wheelDown();
    // The grid was at row page, so a hook still in place would have brought it to 2 * page.
    EXPECT_NE(grid->rowAt(0), 2 * page); // Qt's own wheel handling again
    UnhookMouseWheel(&form); // a second time changes nothing
}

TEST(FormsCursorAndVersion, HandCursorAndVersionText)
{
    QWidget form;
    auto *button = new QPushButton(&form);
    auto *check = new QCheckBox(&form);
    auto *label = new QLabel(&form);
    setHandCursorOnButtons(&form);
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(check->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_NE(label->cursor().shape(), Qt::PointingHandCursor);
    SetHandCursor(label);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);

    // Platform 2 always reads WindowsNT, while platform 1 takes its name from the version: 4.0 is
    // Windows95, 4.10 is Windows98 and 5.0 is Windows 2000. An unknown platform such as 7 shows
    // the bare numbers.
    struct Case {
        int platform, major, minor;
        const char *text;
    };
    const Case cases[] = {
        {2, 5, 1, "WindowsNT 5.1"}, {2, 6, 1, "WindowsNT 6.1"}, {2, 10, 0, "WindowsNT 10.0"},
        {1, 5, 0, "Windows 2000 5.0"}, {1, 4, 0, "Windows95 4.0"}, {1, 3, 51, "Windows95 3.51"},
        {1, 4, 10, "Windows98 4.10"}, {1, 4, 90, "Windows98 4.90"}, {0, 3, 11, "Windows 3.11"},
        {7, 6, 1, "6.1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(windowsVersionText(c.platform, c.major, c.minor), QString::fromLatin1(c.text)) << c.text;
    // The running machine's version is not known here, so only the form of the text is checked,
    // with or without the prefix.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(WindowsNT )?\\d+\\.\\d+$")).match(WindowsVersionText()).hasMatch())
        << WindowsVersionText().toStdString();
}
