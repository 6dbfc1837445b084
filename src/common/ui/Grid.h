#pragma once
#include <QSqlRecord>
#include <QString>
#include <QVector>

#include <functional>

class QTableWidget;

namespace tarvelo::ui {

// One column of a list grid: the field it shows, its Persian heading and
// its width in twips as the old screens gave it (0 hides the column).
struct GridColumn {
    QString field;
    QString heading;
    int twips = 1500;
    // Optional formatting of the stored value for display.
    std::function<QString(const QVariant &)> format;
};

// Sets the headings and widths of `grid` (right-to-left, whole-row selection,
// read-only cells).
void setupGrid(QTableWidget *grid, const QVector<GridColumn> &columns);
// Replaces the rows of `grid` with `rows`, one cell per column; each row's
// first item keeps the whole record's fields as data for the screen to read.
void fillGrid(QTableWidget *grid, const QVector<GridColumn> &columns, const QVector<QSqlRecord> &rows);
// The value of `field` in grid row `row`, as stored (not as shown).
QVariant gridValue(const QTableWidget *grid, int row, const QString &field);

} // namespace tarvelo::ui
