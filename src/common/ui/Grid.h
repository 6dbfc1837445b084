#pragma once
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QAbstractItemView;
class QTableView;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace tarvelo::ui {

// Rows a form's main grid shows at the least, on any screen the program
// runs on: what a user reads without scrolling the list itself.
inline constexpr int kMainGridRows = 8;

// Makes `grid` never shorter than its heading and `rows` rows.
void keepRowsInView(QTableView *grid, int rows = kMainGridRows);

// One column of a list grid: the field it shows, its Persian heading and
// its width in twips as the old screens gave it (0 hides the column).
struct GridColumn {
    QString field;
    QString heading;
    int twips = 1500;
    // Optional formatting of the stored value for display; a money or
    // quantity column takes figureCell. Without one a number still shows
    // whole, never in exponent form.
    std::function<QString(const QVariant &)> format;
};

// The one formatter of a shown figure, for a money or quantity column:
// grouped whole rials ("12,345,678"), a quantity's fraction kept ("1.5"),
// an empty value empty.
QString figureCell(const QVariant &value);
// What `column` shows for a stored value: its format, else the value with
// all its digits. Grids over a model show their cells through it too.
QString cellText(const GridColumn &column, const QVariant &value);

// Sets the headings and widths of `grid` (right-to-left, whole-row selection,
// read-only cells); the grid stretches with its form and shows at least eight
// rows, its last column taking the spare width.
void setupGrid(QTableWidget *grid, const QVector<GridColumn> &columns);
// The same look for a grid over a model that gives the columns and headings
// (a list read a page at a time); call it once the model is set.
void setupGridView(QTableView *grid, const QVector<GridColumn> &columns);
// Widens each shown column to its heading and values (never below its twips
// width); setupGrid and fillGrid call it, screens that fill cells themselves too.
void fitColumns(QTableView *grid, const QVector<GridColumn> &columns);
// The same for a grid whose columns are given only by their twips widths.
void fitColumns(QTableView *grid, const QVector<int> &twips);
// Widens each shown column that is narrower than its heading or its values
// to them; a wider column keeps its width. For a screen that fills the cells
// itself, after each fill.
void widenColumns(QTableView *grid);
// Sets `column` to its twips width, widened to its heading, to what it holds
// and to each text of `widest` (the longest values it will hold, before it
// holds them: figures::longestText of its kind).
void fitColumnTo(QTableView *grid, int column, int twips, const QStringList &widest = {});
// The width the grid needs to show every column without a scroll bar.
int gridWidth(const QTableWidget *grid);
// Asks for the width that shows every column, up to what a window on a
// 1024-pixel desktop holds beside its frame and margins; call it once the
// columns have their widths (and again after each fill). Where its window
// has too little room on the desktop (letListsGiveWay), it asks only for
// what keepFiguresInView asks; filled again while shown, for no more than
// the room it has unless its figures need it.
void keepColumnsInView(QTableWidget *grid);
// Asks for the width that shows every figure column whole, each text column
// giving way to its heading and its first word (elided after it): a list
// that stands where a window never has room for its names. Call it once the columns have their widths.
void keepFiguresInView(QTableWidget *grid);
// The lists of `window` that keep their columns in view keep only their
// figures in view from now on, their text columns giving way: what the
// window does when it would not fit the desktop otherwise. True when one
// asks for less than before.
bool letListsGiveWay(QWidget *window);
// The lists of `window` that keep their figures in view ask from now on for
// their figures alone: their names keep their headings and first words and
// the list scrolls sideways for them, where the window has too little room
// even for that. True when one asks for less than before.
bool letListNamesScroll(QWidget *window);
// Every list of `window` keeps its columns readable as its room and its
// rows change, as the lists set up here do: a name cut short takes the room
// the list has spare, then what columns wider than their texts can give,
// and where the list has too little room gives way to its first word; a
// figure and a heading stay whole. The screens' fitting calls it.
void keepListsReadable(QWidget *window);
// Replaces the rows of `grid` with `rows`, one cell per column; each row's
// first item keeps the whole record's fields as data for the screen to read.
void fillGrid(QTableWidget *grid, const QVector<GridColumn> &columns, const QVector<QSqlRecord> &rows);
// The value of `field` in grid row `row`, as stored (not as shown).
QVariant gridValue(const QTableWidget *grid, int row, const QString &field);
// What is typed into the cell being edited reaches the grid's model, as
// leaving the cell would, with the editor left open: a save, print or total
// takes what the grid shows, never the cell's text from before the typing.
// Every save of lines typed into a grid calls it before it reads them (a
// toolbar button or a function key takes no focus from the cell, so
// nothing else commits it). Nothing happens when no cell is being edited.
void commitTypedCell(QAbstractItemView *grid);
// Each key typed into a cell of `columns` reaches the grid's model at once,
// the editor staying open: what the screen works out of those cells (a
// line's amount, a total) follows the figure as it is typed, not only once
// the cell is left. Replaces the grid's item delegate.
void commitAsTyped(QAbstractItemView *grid, const QList<int> &columns);
// A cell that can be chosen but not typed into.
QTableWidgetItem *readOnlyCell(const QString &text);

} // namespace tarvelo::ui
