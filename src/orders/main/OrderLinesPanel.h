#pragma once
// The order's lines on the main order form: the grid, the quantity and note
// editors laid over its cells, and the plus, minus and remove buttons beside
// it. The panel keeps the cell being edited; the form's focus handling
// watches the grid and its editors and decides what an edit does.
#include "orders/core/OrderRecord.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo::orders {

class OrderLinesPanel : public QWidget {
    Q_OBJECT
public:
    // Grid columns of the order lines.
    enum Column { ColHidden = 0, ColCode = 1, ColName = 2, ColQuantity = 3, ColPrice = 4, ColAmount = 5, ColNote = 6 };

    // `boxWatcher` sees the focus and keys of the grid and its editors.
    OrderLinesPanel(QObject *boxWatcher, QWidget *parent = nullptr);

    // The plus and minus buttons (+1, -1), and the remove button.
    std::function<void(int delta)> stepQuantity;
    std::function<void()> removeLine;
    // A press on a cell of the grid.
    std::function<void(int row, int column)> cellPressed;

    void showLines(const QVector<OrderLine> &lines);
    // The quantity box over the line's quantity cell, focused and selected.
    void openQuantityEditor(int row, const OrderLine &line);
    // The note box over the line's note cell, focused and selected.
    void openNoteEditor(int row, const QString &note);
    void hideEditors();
    // No line chosen, the quantity box back to 0.
    void reset();

    int currentRow() const { return m_currentRow; }
    void setCurrentRow(int row) { m_currentRow = row; }
    bool editingQuantity() const { return m_currentColumn == ColQuantity; }

    QTableWidget *GridMaster = nullptr;
    QLineEdit *txtGrid = nullptr;
    QLineEdit *DescSefareshSub = nullptr;
    QPushButton *cmdPlus = nullptr;
    QPushButton *cmdMin = nullptr;
    QPushButton *cmdDelItem = nullptr;

private:
    // Lays the open editor over its cell again, wherever the cell went.
    void followCells();
    int m_currentRow = -1;
    int m_currentColumn = ColQuantity;
};

} // namespace tarvelo::orders
