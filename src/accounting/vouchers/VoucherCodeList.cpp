/*
 * Shows code and name pairs in a two-column table and hands the chosen code back through a
 * callback. The owner sets the callbacks and fills the table, which also makes it visible; from
 * then on the keyboard is handled by a filter the table installs on itself. Enter and a double
 * click end in the same routine, so both choose alike, while Escape hides the table and reports
 * that separately.
 */
#include "accounting/vouchers/VoucherCodeList.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace tarvelo::accounting::vouchers {

VoucherCodeList::VoucherCodeList(QWidget *parent) : QTableWidget(0, 2, parent)
{
    setObjectName(lit(u"GridViewCode"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The table filters its own events, so eventFilter sees a key press before the view's key
    // handling does.
    installEventFilter(this);
    hide();
    connect(this, &QTableWidget::cellDoubleClicked, this, [this] { pickCurrent(); });
}

void VoucherCodeList::showCodes(const QVector<QPair<QString, QString>> &codes)
{
    // Shrinking drops surplus rows with their items, and setItem below replaces what stands in the
    // rest, so nothing of an earlier column's list remains. With no codes the table has no rows,
    // currentRow() is -1 and pickCurrent does nothing.
    setRowCount(int(codes.size()));
    for (int r = 0; r < codes.size(); ++r) {
        setItem(r, 0, new QTableWidgetItem(codes[r].first));
        setItem(r, 1, new QTableWidgetItem(codes[r].second));
    }
    setCurrentCell(0, 0);
    show();
}

void VoucherCodeList::pickCurrent()
{
    ui::guarded(lit(u" GridViewCode_KeyPress "), [&] {
        // The row is -1 when nothing is current. The code is read from column 0 even if the
        // current cell is the name beside it. The list is not hidden here; that is left to the
        // callback.
        const int r = currentRow();
        if (r >= 0 && picked)
            picked(item(r, 0)->text());
    });
}

// The keys are taken before the view's own handling, so that typing never
// moves the list and Tab stays in it.
bool VoucherCodeList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this || event->type() != QEvent::KeyPress)
        return QTableWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        pickCurrent();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        // Hidden before the callback runs, so the owner finds the list already gone when it moves
        // the focus. Returning true keeps Escape from travelling on to the parent widgets.
        hide();
        if (closed)
            closed();
        return true;
    }
    // Keys that carry text are swallowed; those without it, such as the arrows, go on to the view
    // and move the current row.
    return !key->text().isEmpty(); // no search by typing
}

} // namespace tarvelo::accounting::vouchers
