#pragma once

class QTableView;

namespace tarvelo::ui {

// Rows a form's main grid shows at the least, on any screen the program
// runs on: what a user reads without scrolling the list itself.
inline constexpr int kMainGridRows = 8;

// Makes `grid` never shorter than its heading and `rows` rows.
void keepRowsInView(QTableView *grid, int rows = kMainGridRows);

} // namespace tarvelo::ui
