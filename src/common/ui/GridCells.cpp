/*
 * Keeps, for each grid, what kind of value its columns hold, and turns a cell's editor into the
 * matching input box when it first appears. The declaring functions store a kind per column in one
 * helper object that belongs to the grid; its event filter on the viewport applies that kind to
 * each editor polished there. Query functions walk from a box up to its grid and column, then read
 * the same store. A declaration must precede the editor's first show, since storing one changes no
 * editor already open.
 */
#include "common/ui/GridCells.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/ProgramInput.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QVariant>

#include <functional>
#include <utility>

namespace tarvelo::ui {

namespace {

// The declared columns of one grid: each editor laid on a cell of a figure
// or date column becomes the reading box of its kind as it is first shown
// (the delegate that made it, whichever it is, has set its text by then).
class DeclaredColumns : public QObject {
public:
    struct Column {
        BoxKind kind = BoxKind::Words;
        reader::Field field;
        // Read only for a Figure column, where it picks quantityBox over amountBox.
        bool quantity = false;
        // Makes the editor the box of its kind (a date box, which a library
        // above this one makes).
        std::function<void(QLineEdit *, const QString &heading)> make;
    };

    explicit DeclaredColumns(QAbstractItemView *grid) : QObject(grid), m_grid(grid) { grid->viewport()->installEventFilter(this); }

    // A second declaration of the same column replaces the first whole, its field and maker
    // included.
    void set(int column, const Column &c) { m_columns.insert(column, c); }
    // The pointer leads into the hash, so use it before the next set; null means the column was
    // never declared.
    const Column *find(int column) const
    {
        const auto it = m_columns.constFind(column);
        return it == m_columns.cend() ? nullptr : &*it;
    }

    // Returns false on every path, so the viewport still handles the event itself.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ChildPolished || watched != m_grid->viewport())
            return false;
        // The cast to QChildEvent holds only because the type was tested above.
        auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
        if (!child)
            return false;
        QLineEdit *box = lineEditOf(child);
        const EditedCell cell = editedCell(child);
        const Column *c = box && cell.grid == m_grid ? find(cell.column) : nullptr;
        if (!c)
            return false;
        const QString heading = m_grid->model()->headerData(cell.column, Qt::Horizontal).toString().trimmed();
        switch (c->kind) {
        case BoxKind::Figure: {
            reader::Field field = c->field;
            // Works on a copy, so the heading fills in for this editor alone and a later editor
            // takes the heading as it then stands.
            if (field.name.isEmpty())
                field.name = heading;
            if (c->quantity)
                quantityBox(box, field);
            else
                amountBox(box, field);
            figureCell(box);
            break;
        }
        case BoxKind::Date:
        case BoxKind::Time:
            // Calling an empty std::function throws, so a column declared without a maker skips
            // this step.
            if (c->make)
                c->make(box, heading);
            figureCell(box);
            break;
        case BoxKind::Code:
            // A box that already has a kind keeps it.
            if (!declaredKind(box))
                codeBox(box, heading);
            break;
        case BoxKind::Words:
            if (!declaredKind(box))
                wordsBox(box);
            break;
        // A Choice column's editor stays as its delegate made it; the declaration serves only the
        // queries.
        default:
            break;
        }
        return false;
    }

private:
    QAbstractItemView *m_grid;
    QHash<int, Column> m_columns;
};

DeclaredColumns *declaredColumns(const QAbstractItemView *grid)
{
    // A class without a meta-object of its own: findChild would take any child for it.
    for (QObject *child : grid->children())
        if (auto *f = dynamic_cast<DeclaredColumns *>(child))
            return f;
    return nullptr;
}

DeclaredColumns *declaredColumnsOf(QAbstractItemView *grid)
{
    if (DeclaredColumns *f = declaredColumns(grid))
        return f;
    // The grid becomes the parent, so it deletes the helper, and the next lookup finds it among
    // the grid's children.
    return new DeclaredColumns(grid);
}

void declare(QAbstractItemView *grid, const QList<int> &columns, BoxKind kind)
{
    DeclaredColumns *d = declaredColumnsOf(grid);
    for (int c : columns)
        d->set(c, {kind, {}, false, {}});
}

} // namespace

void figureColumn(QAbstractItemView *grid, int column, const reader::Field &field, bool quantity)
{
    declaredColumnsOf(grid)->set(column, {BoxKind::Figure, field, quantity, {}});
}

bool isFigureColumn(const QAbstractItemView *grid, int column) { return columnKind(grid, column) == BoxKind::Figure; }

void textColumns(QAbstractItemView *grid, const QList<int> &columns) { declare(grid, columns, BoxKind::Words); }
void codeColumns(QAbstractItemView *grid, const QList<int> &columns) { declare(grid, columns, BoxKind::Code); }
void madeColumn(QAbstractItemView *grid, int column, BoxKind kind, std::function<void(QLineEdit *, const QString &)> make)
{
    declaredColumnsOf(grid)->set(column, {kind, {}, false, std::move(make)});
}
void choiceColumns(QAbstractItemView *grid, const QList<int> &columns) { declare(grid, columns, BoxKind::Choice); }

// Empty for a null grid or an undeclared column; asking never creates the helper.
std::optional<BoxKind> columnKind(const QAbstractItemView *grid, int column)
{
    const DeclaredColumns *d = grid ? declaredColumns(grid) : nullptr;
    const DeclaredColumns::Column *c = d ? d->find(column) : nullptr;
    if (!c)
        return std::nullopt;
    return c->kind;
}

EditedCell editedCell(const QWidget *box)
{
    // The editor itself, or a box inside it (a combo box's line edit).
    int levels = 0;
    // For a combo box's line edit, level 0 finds the combo as parent and moves on; level 1 finds
    // the combo directly on the viewport and stops there.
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
        // With neither a cell underneath nor a current one, the column is -1 while the grid is
        // still set.
        return {grid, under.isValid() ? under.column() : current.column()};
    }
    return {};
}

std::optional<BoxKind> cellKind(const QWidget *box)
{
    const EditedCell cell = editedCell(box);
    return cell.grid ? columnKind(cell.grid, cell.column) : std::nullopt;
}

std::optional<BoxKind> heldKind(const QWidget *box)
{
    // The column's kind wins over the box's own, which counts only outside a declared column.
    if (const std::optional<BoxKind> cell = cellKind(box))
        return cell;
    return declaredKind(box);
}

bool editsTextCell(const QWidget *box)
{
    const std::optional<BoxKind> kind = cellKind(box);
    // An empty optional equals neither kind, so a box outside any declared cell gives false.
    return kind == BoxKind::Code || kind == BoxKind::Words;
}

} // namespace tarvelo::ui
