#pragma once
#include "common/core/Reader.h"

#include <QList>

class QAbstractItemView;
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
// The cells of `columns` hold codes or words (a goods code, a description,
// a report's parameter): what is typed or read into them is taken as typed.
void textColumns(QAbstractItemView *grid, const QList<int> &columns);

// The grid and column of the cell `box` edits (the editor laid on the cell,
// or a box inside it); no grid for any other box.
struct EditedCell {
    QAbstractItemView *grid = nullptr;
    int column = -1;
};
EditedCell editedCell(const QWidget *box);
// True for the editor of a cell whose column holds codes or words.
bool editsTextCell(const QWidget *box);

} // namespace tarvelo::ui
