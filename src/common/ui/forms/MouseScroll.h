#pragma once
#include <QPoint>
#include <functional>

class QTableView;
class QWidget;

namespace tarvelo::ui {

// Where one wheel movement takes a grid's top row: one page (the rows one
// screen shows) up for a rotation away from the user, down otherwise,
// stepping over hidden rows and never past the first scrollable or the last
// row. Returns `topRow` unchanged when everything fits on one page or row 0
// has no height.
struct WheelGrid {
    int rows = 0;
    int fixedRows = 0;
    int topRow = 0;
    int gridHeight = 0;
    int firstRowHeight = 0;
    std::function<bool(int row)> rowHidden;
};
int wheelTargetRow(const WheelGrid &grid, int rotation);

// Scrolls the grid by one page for one wheel movement (only the rotation's
// sign counts; the key state and the point are not used).
void ScrollGridByWheel(QTableView *grid, int keys, int rotation, int x, int y);

// True when the screen point (global pixels) lies in the widget's screen
// rectangle, edges included.
bool PointInWindow(const QWidget *window, int x, int y);

// What the large order forms offer as their MouseWheel: every grid of `form`
// whose window holds the screen point scrolls by one page.
void MouseWheel(QWidget *form, int keys, int rotation, int x, int y);

// Makes the wheel over any grid of `form` scroll it a page at a time, until
// UnhookMouseWheel; the form's previous wheel handling is kept under the
// property "PrevWndProc" meanwhile.
void HookMouseWheel(QWidget *form);
// Puts back the form's own wheel handling; a form never hooked is left unchanged.
void UnhookMouseWheel(QWidget *form);

} // namespace tarvelo::ui
