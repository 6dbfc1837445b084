#include "common/ui/GridCells.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/ProgramInput.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QVariant>

#include <utility>

namespace tarvelo::ui {

namespace {

constexpr char kTextColumns[] = "tarveloTextColumns";

// The figure columns of one grid: each editor laid on a cell of one of
// them becomes the reading box of its field as it is first shown (the
// delegate that made it, whichever it is, has set its text by then).
class FigureColumns : public QObject {
public:
    struct Column {
        reader::Field field;
        bool quantity = false;
    };

    explicit FigureColumns(QAbstractItemView *grid) : QObject(grid), m_grid(grid) { grid->viewport()->installEventFilter(this); }

    void set(int column, const reader::Field &field, bool quantity) { m_columns.insert(column, {field, quantity}); }
    bool has(int column) const { return m_columns.contains(column); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ChildPolished || watched != m_grid->viewport())
            return false;
        auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
        if (!child)
            return false;
        QLineEdit *box = lineEditOf(child);
        const EditedCell cell = editedCell(child);
        if (!box || cell.grid != m_grid || !m_columns.contains(cell.column))
            return false;
        const Column &c = m_columns[cell.column];
        reader::Field field = c.field;
        if (field.name.isEmpty())
            field.name = m_grid->model()->headerData(cell.column, Qt::Horizontal).toString().trimmed();
        if (c.quantity)
            quantityBox(box, field);
        else
            amountBox(box, field);
        figureCell(box);
        return false;
    }

private:
    QAbstractItemView *m_grid;
    QHash<int, Column> m_columns;
};

FigureColumns *declaredColumns(const QAbstractItemView *grid)
{
    // A class without a meta-object of its own: findChild would take any child for it.
    for (QObject *child : grid->children())
        if (auto *f = dynamic_cast<FigureColumns *>(child))
            return f;
    return nullptr;
}

FigureColumns *figureColumnsOf(QAbstractItemView *grid)
{
    if (FigureColumns *f = declaredColumns(grid))
        return f;
    return new FigureColumns(grid);
}

} // namespace

void figureColumn(QAbstractItemView *grid, int column, const reader::Field &field, bool quantity)
{
    figureColumnsOf(grid)->set(column, field, quantity);
}

bool isFigureColumn(const QAbstractItemView *grid, int column)
{
    const FigureColumns *f = declaredColumns(grid);
    return f && f->has(column);
}

void textColumns(QAbstractItemView *grid, const QList<int> &columns)
{
    QVariantList held = grid->property(kTextColumns).toList();
    for (int c : columns)
        if (!held.contains(QVariant(c)))
            held << c;
    grid->setProperty(kTextColumns, held);
}

EditedCell editedCell(const QWidget *box)
{
    // The editor itself, or a box inside it (a combo box's line edit).
    int levels = 0;
    for (const QWidget *w = box; w && !w->isWindow() && levels < 3; w = w->parentWidget(), ++levels) {
        const QWidget *parent = w->parentWidget();
        auto *grid = parent ? qobject_cast<QAbstractItemView *>(parent->parentWidget()) : nullptr;
        if (!grid || grid->viewport() != parent)
            continue;
        const QModelIndex current = grid->currentIndex();
        if (current.isValid() && grid->indexWidget(current) == w)
            return {grid, current.column()};
        // An editor not yet known to its grid lies over its cell already.
        const QModelIndex under = grid->indexAt(w->geometry().center());
        return {grid, under.isValid() ? under.column() : current.column()};
    }
    return {};
}

bool editsTextCell(const QWidget *box)
{
    const EditedCell cell = editedCell(box);
    return cell.grid && cell.grid->property(kTextColumns).toList().contains(QVariant(cell.column));
}

} // namespace tarvelo::ui
