#pragma once
#include "common/core/Reader.h"
#include "common/ui/NumberBoxes.h"

#include <QList>

#include <functional>
#include <optional>

class QAbstractItemView;
class QLineEdit;
class QWidget;

namespace tarvelo::ui {

// What the cells of a grid a user types into hold, declared where the grid
// is made. The editor of a cell is a figure box unless its column holds
// codes or words: a reader's code read into it is refused (ProgramInput),
// so a column nobody declared never takes a code for a sum of money or stock.

// The cells of `column` hold a figure of `field` (a field without a name is
// named by the column's heading): their editor is an amount box of it, or a
// quantity box with `quantity`, taking at most its largest value.
void figureColumn(QAbstractItemView *grid, int column, const reader::Field &field, bool quantity = false);
// True when `column` of `grid` was declared a figure column: its cells are
// typed into and hold their figure as a box does, plain to be read back.
bool isFigureColumn(const QAbstractItemView *grid, int column);
// The cells of `columns` hold words (a description, a report's parameter):
// what is typed or read into them is taken as typed.
void textColumns(QAbstractItemView *grid, const QList<int> &columns);
// The cells of `columns` hold codes (a goods code, a dish's code): a
// reader's code read into them is taken as read.
void codeColumns(QAbstractItemView *grid, const QList<int> &columns);
// The cells of `column` hold `kind` (a date, an hour): `make` makes each
// editor the box of it, named by the column's heading; a reader's code is
// refused there as in a figure cell. A date column: calendar::dateColumn.
void madeColumn(QAbstractItemView *grid, int column, BoxKind kind, std::function<void(QLineEdit *, const QString &heading)> make);
// The cells of `columns` are chosen, not typed: a list, a tick.
void choiceColumns(QAbstractItemView *grid, const QList<int> &columns);
// The kind `column` of `grid` was declared with; none for a column nobody declared.
std::optional<BoxKind> columnKind(const QAbstractItemView *grid, int column);

// The grid and column of the cell `box` edits (the editor laid on the cell,
// or a box inside it); no grid for any other box.
struct EditedCell {
    QAbstractItemView *grid = nullptr;
    int column = -1;
};
EditedCell editedCell(const QWidget *box);
// True for the editor of a cell whose column holds codes or words.
bool editsTextCell(const QWidget *box);
// The kind of the cell `box` edits, from its column's declaration.
std::optional<BoxKind> cellKind(const QWidget *box);
// What `box` holds as the readers read it: the declared kind of the column
// whose cell it edits, else its own (declaredKind); none when nobody
// declared one.
std::optional<BoxKind> heldKind(const QWidget *box);

} // namespace tarvelo::ui
