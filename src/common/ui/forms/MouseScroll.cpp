#include "common/ui/forms/MouseScroll.h"

#include "common/ui/Guard.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

namespace tarvelo::ui {

int wheelTargetRow(const WheelGrid &g, int rotation)
{
    if (g.firstRowHeight <= 0)
        return g.topRow;
    const int page = g.gridHeight / g.firstRowHeight;
    if (g.rows < page)
        return g.topRow;
    auto hidden = [&](int r) { return g.rowHidden && g.rowHidden(r); };
    int target;
    if (rotation > 0) {
        target = std::max(g.topRow - page, g.fixedRows);
        while (target > g.fixedRows && hidden(target))
            --target;
    } else {
        target = std::min(g.topRow + page, g.rows - 1);
        while (target < g.rows - 1 && hidden(target))
            ++target;
    }
    return target;
}

void ScrollGridByWheel(QTableView *grid, int, int rotation, int, int)
{
    const QAbstractItemModel *model = grid->model();
    if (!model || model->rowCount() == 0)
        return;
    WheelGrid g;
    g.rows = model->rowCount();
    g.topRow = std::max(0, grid->rowAt(0));
    // The rows one screen shows: the headers are not rows in Qt.
    g.gridHeight = grid->viewport()->height();
    g.firstRowHeight = grid->isRowHidden(0) ? 0 : grid->rowHeight(0);
    g.rowHidden = [grid](int r) { return grid->isRowHidden(r) || grid->rowHeight(r) == 0; };
    int target = wheelTargetRow(g, rotation);
    if (target == g.topRow)
        return;
    // A hidden row cannot stand at the top: the nearest shown row before it does.
    while (target > 0 && g.rowHidden(target))
        --target;
    int column = 0;
    while (column < model->columnCount() - 1 && grid->isColumnHidden(column))
        ++column;
    grid->scrollTo(model->index(target, column), QAbstractItemView::PositionAtTop);
}

bool PointInWindow(const QWidget *window, int x, int y)
{
    const QPoint topLeft = window->mapToGlobal(QPoint(0, 0));
    return x >= topLeft.x() && x <= topLeft.x() + window->width() && y >= topLeft.y()
        && y <= topLeft.y() + window->height();
}

void MouseWheel(QWidget *form, int keys, int rotation, int x, int y)
{
    guarded(QStringLiteral(" MouseWheel "), [&] {
        for (QTableView *grid : form->findChildren<QTableView *>())
            if (grid->isVisible() && PointInWindow(grid, x, y))
                ScrollGridByWheel(grid, keys, rotation, x, y);
    });
}

namespace {

const char *const kPrevWndProc = "PrevWndProc";

class WheelHook : public QObject {
public:
    explicit WheelHook(QWidget *form) : QObject(form), m_form(form) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto *wheel = static_cast<QWheelEvent *>(event);
        const QPoint global = wheel->globalPosition().toPoint();
        bool overGrid = false;
        for (QTableView *grid : m_form->findChildren<QTableView *>())
            overGrid = overGrid || (grid->isVisible() && PointInWindow(grid, global.x(), global.y()));
        if (!overGrid || wheel->angleDelta().y() == 0)
            return false;
        MouseWheel(m_form, int(wheel->buttons()), wheel->angleDelta().y(), global.x(), global.y());
        return true;
    }

private:
    QWidget *m_form;
};

} // namespace

void HookMouseWheel(QWidget *form)
{
    if (form->property(kPrevWndProc).isValid())
        return;
    auto *hook = new WheelHook(form);
    // Wheel events go to the widget under the mouse, so the hook watches the
    // grids' viewports, where they land.
    for (QTableView *grid : form->findChildren<QTableView *>())
        grid->viewport()->installEventFilter(hook);
    form->setProperty(kPrevWndProc, QVariant::fromValue<QObject *>(hook));
}

void UnhookMouseWheel(QWidget *form)
{
    const QVariant stored = form->property(kPrevWndProc);
    if (!stored.isValid())
        return;
    delete stored.value<QObject *>();
    form->setProperty(kPrevWndProc, QVariant());
}

} // namespace tarvelo::ui
