// A list has one current row whichever way it moved, and the panel beside
// it shows that row: a click, each moving key, a refill; a move the screen
// refuses puts the highlight back on the row the panel shows.
#include "common/ui/CurrentRow.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvelo::ui;

namespace {

// A list of routes beside a panel that shows the route of the row shown.
struct RouteList {
    RouteList(int rows = 30)
    {
        grid.setColumnCount(2);
        grid.setSelectionBehavior(QAbstractItemView::SelectRows);
        grid.setSelectionMode(QAbstractItemView::SingleSelection);
        grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
        // As every list is set up: its last column takes the spare width.
        grid.horizontalHeader()->setStretchLastSection(true);
        fill(rows);
        grid.resize(300, 200);
        grid.show();
        follower = followCurrentRow(&grid, [this](int row) { shown = grid.item(row, 0)->text(); }, [this] {
            ++asked;
            return !editing;
        });
        follower->moveTo(0);
        grid.setFocus();
        QApplication::processEvents();
    }
    void fill(int rows)
    {
        grid.setRowCount(0);
        grid.setRowCount(rows);
        for (int r = 0; r < rows; ++r) {
            grid.setItem(r, 0, new QTableWidgetItem(QStringLiteral("مسير %1").arg(r + 1)));
            grid.setItem(r, 1, new QTableWidgetItem(QString::number(r + 1)));
        }
    }
    // What the list highlights: its current row, and the one row selected.
    QString highlighted() const
    {
        const QModelIndexList rows = grid.selectionModel()->selectedRows();
        if (rows.size() != 1 || rows.first().row() != grid.currentRow())
            return QStringLiteral("current row %1, %2 rows selected").arg(grid.currentRow()).arg(rows.size());
        return grid.item(grid.currentRow(), 0)->text();
    }
    void click(int row)
    {
        const QRect cell = grid.visualItemRect(grid.item(row, 1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
    }
    void key(Qt::Key k)
    {
        QTest::keyClick(&grid, k);
        QApplication::processEvents();
    }

    QTableWidget grid;
    CurrentRow *follower = nullptr;
    QString shown;
    bool editing = false;
    int asked = 0;
};

} // namespace

TEST(CurrentRow, ThePanelShowsTheRowHighlightedWhicheverWayItMoved)
{
    RouteList list;
    ASSERT_EQ(list.shown, QStringLiteral("مسير 1"));
    struct Step {
        const char *how;
        std::function<void(RouteList &)> move;
        QString to;
    };
    const Step steps[] = {
        {"a click", [](RouteList &l) { l.click(11); }, QStringLiteral("مسير 12")},
        {"Down", [](RouteList &l) { l.key(Qt::Key_Down); }, QStringLiteral("مسير 13")},
        {"Up", [](RouteList &l) { l.key(Qt::Key_Up); }, QStringLiteral("مسير 12")},
        {"Page Down", [](RouteList &l) { l.key(Qt::Key_PageDown); }, QString()},
        {"End", [](RouteList &l) { l.key(Qt::Key_End); }, QStringLiteral("مسير 30")},
        {"Page Up", [](RouteList &l) { l.key(Qt::Key_PageUp); }, QString()},
        {"Home", [](RouteList &l) { l.key(Qt::Key_Home); }, QStringLiteral("مسير 1")},
        {"Down from a row a search made current",
         [](RouteList &l) {
             l.grid.setCurrentCell(7, 1);
             l.shown = l.grid.item(7, 0)->text(); // the search shows what it found
             l.key(Qt::Key_Down);
         },
         QStringLiteral("مسير 9")},
        {"Down from a row the screen highlighted itself",
         [](RouteList &l) {
             highlightRow(&l.grid, 3);
             l.key(Qt::Key_Down);
         },
         QStringLiteral("مسير 5")},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.how);
        const QString before = list.shown;
        s.move(list);
        EXPECT_EQ(list.shown, list.highlighted());
        if (!s.to.isEmpty())
            EXPECT_EQ(list.shown, s.to);
        else
            EXPECT_NE(list.shown, before) << "a page moves the row";
    }
}

TEST(CurrentRow, ARefusedMovePutsTheHighlightBackOnTheRowShown)
{
    RouteList list;
    list.click(4);
    ASSERT_EQ(list.shown, QStringLiteral("مسير 5"));
    list.editing = true; // a route being typed: the screen refuses to leave it
    const int asked = list.asked;
    for (const auto &[how, move] : std::initializer_list<std::pair<const char *, std::function<void()>>>{
             {"a click", [&] { list.click(9); }},
             {"Down", [&] { list.key(Qt::Key_Down); }},
             {"End", [&] { list.key(Qt::Key_End); }},
             {"Page Up", [&] { list.key(Qt::Key_PageUp); }},
         }) {
        SCOPED_TRACE(how);
        move();
        EXPECT_EQ(list.shown, QStringLiteral("مسير 5"));
        EXPECT_EQ(list.highlighted(), QStringLiteral("مسير 5"));
    }
    EXPECT_EQ(list.asked - asked, 4) << "each move asked the screen once";
    // Once the entry is over the same key moves on.
    list.editing = false;
    list.key(Qt::Key_Down);
    EXPECT_EQ(list.shown, QStringLiteral("مسير 6"));
    EXPECT_EQ(list.highlighted(), QStringLiteral("مسير 6"));
}

TEST(CurrentRow, ARefillOrADeleteShowsTheRowTheScreenMakesCurrent)
{
    RouteList list(5);
    list.click(3);
    ASSERT_EQ(list.shown, QStringLiteral("مسير 4"));
    // A refill after a save: the screen makes the saved row current, shown without a question.
    list.editing = true;
    const int asked = list.asked;
    list.fill(5);
    list.follower->moveTo(2);
    EXPECT_EQ(list.asked, asked);
    EXPECT_EQ(list.shown, QStringLiteral("مسير 3"));
    EXPECT_EQ(list.highlighted(), QStringLiteral("مسير 3"));
    list.editing = false;
    // The row shown is deleted from the list: the screen's own choice of
    // the next is shown as it makes it, nothing asked.
    list.editing = true;
    list.grid.removeRow(2);
    list.follower->moveTo(1);
    EXPECT_EQ(list.asked, asked);
    list.editing = false;
    EXPECT_EQ(list.shown, QStringLiteral("مسير 2"));
    EXPECT_EQ(list.shown, list.highlighted());
    // A refill with the list's signals held is the screen's own: the row it
    // puts current is taken as shown, and the next key moves from there.
    {
        const QSignalBlocker hold(&list.grid);
        list.fill(5);
        list.grid.setCurrentCell(0, 1);
    }
    list.shown = QStringLiteral("مسير 1");
    list.key(Qt::Key_Down);
    EXPECT_EQ(list.shown, QStringLiteral("مسير 2"));
    EXPECT_EQ(currentRowOf(&list.grid), list.follower);
}

// A list filled with no row picked yet (the form shows a new record):
// tabbing into it picks none, as the list's own first row would be.
TEST(CurrentRow, TakingTheFocusPicksNoRow)
{
    QTableWidget grid(3, 1);
    for (int r = 0; r < 3; ++r)
        grid.setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.show();
    int shown = 0;
    followCurrentRow(&grid, [&](int) { ++shown; });
    QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&grid, &tabbedIn);
    QApplication::processEvents();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(grid.currentRow(), -1);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(shown, 1) << "the first key picks a row";
    EXPECT_GE(grid.currentRow(), 0);
}
