#pragma once
// The lines of the classic order form: the grid, the line editor (code,
// name and quantity boxes) laid over the current row's cells, and the
// chooser of the normal or special price beside its quantity cell. The
// panel keeps the lines as the grid shows them, the row in entry included;
// the form prices them.
#include "orders/core/MenuLookup.h"
#include "orders/core/OrderRecord.h"

#include <QGroupBox>

#include <functional>

class QComboBox;
class QTableWidget;

namespace tarvelo::orders::classic {

class ClassicLinesPanel : public QGroupBox {
    Q_OBJECT
public:
    ClassicLinesPanel(MenuLookup &menu, QWidget *parent = nullptr);

    // The editor's code and name lists from the shown menu items.
    void fillMenu();
    // One empty line, the editor over it.
    void clear();
    void lock(bool locked);
    // A stored order's lines, the last one in the editor.
    void showStored(const QVector<OrderLine> &lines);
    // An edit begins: an empty line after the last, the editor over it.
    void openForEdit();
    void showEditor(bool shown);

    const QVector<OrderLine> &lines() const { return m_lines; }
    int currentRow() const { return m_row; }
    bool hasLines() const;
    // The line editor holds a dish or quantity its row does not show yet
    // (typed, not committed with Enter).
    bool editorHoldsALine() const;
    // At the save: the line still in the editor is written into its row as
    // Enter would write it; false, with the line named and the editor on
    // it, when it cannot be (no dish, no quantity, a price still to choose).
    bool takeEditorLine();
    // The lines as the pricing left them (rounded, charges worked out).
    void takePricedLines(const QVector<OrderLine> &lines);

    // The line editor: a code or name looked up, the quantity committed.
    void lookUpItemCode();
    void lookUpItemName();
    void commitLine();
    void choosePrice(int row);
    void deleteLine();
    // A menu hot key: the item of `code` into the editor.
    void enterCode(qint32 code);
    // A pick of the menu picker into the current line; then the next line.
    void writePickedLine(qint32 code, const QString &quantity, double unitPrice);
    void focusCode();

    // The editor's boxes, whose keys the form's dispatcher sees.
    QList<QWidget *> editorBoxes() const;
    // Enter in `box`: the editor's step runs; false when `box` is no editor box.
    bool enterPressed(const QObject *box);

    // Asked of the form: an order is being entered; the amounts again.
    std::function<bool()> isEntering;
    std::function<void()> recalculate;

    QTableWidget *GridMasterSub = nullptr, *GridPrice = nullptr;
    QComboBox *cmbSabtGridCode = nullptr, *cmbSabtGridName = nullptr, *cmbSabtGridTedad = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showLines();
    void loadEditorFromRow();
    bool writeLine(double unitPrice);
    void nextRow();
    void showPrices(const MenuItemRow &item);
    // The dish the editor holds; none when it holds no code, no quantity or
    // an unknown code, told (with `where` after the text) and the box
    // focused.
    const MenuItemRow *editorItem(const QString &where);
    // The item's two prices offered for the line, the menu price first.
    void showPriceChoice(const MenuItemRow &item);
    // Lays the line editor over the current row's cells and the price
    // chooser beside its quantity cell.
    void placeEditor();

    MenuLookup &m_menu;
    QVector<OrderLine> m_lines; // the grid's rows, the row in entry included
    int m_row = 0;
    int m_priceRow = 0; // the price the chooser stands on (0 menu, 1 special)
};

} // namespace tarvelo::orders::classic
