#pragma once
// What a user does at the keyboard, for screen tests: keys typed one by one
// (QTest's own typing knows only ASCII keys, not Persian letters or digits)
// and a paste from the clipboard; a click where a box shows, or on a list's row.
#include "common/ui/CurrentRow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QString>
#include <QTableView>
#include <QTest>
#include <QWidget>

namespace tarvelo::fixture {

// Types `text` into `w` one key at a time, each key pressed and let go.
inline void typeKeys(QWidget *w, const QString &text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

// Pastes `text` into `w` with Ctrl+V, as a user pastes what he copied.
inline void paste(QWidget *w, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// A click where `target` shows on the screen, its middle, as the mouse gives
// it: to whatever window and widget lies over that point (a sign or a tip
// over the box takes it instead). Returns the widget clicked.
inline QWidget *clickWhereShown(QWidget *target)
{
    const QPoint at = target->mapToGlobal(target->rect().center());
    QWidget *under = QApplication::widgetAt(at);
    if (!under)
        return nullptr;
    const QPoint local = under->mapFromGlobal(at);
    QTest::mousePress(under, Qt::LeftButton, {}, local);
    QTest::mouseRelease(under, Qt::LeftButton, {}, local);
    QApplication::processEvents();
    return under;
}

// Picks the entry `text` of `box`'s list as the user does: the list popped
// up (its window shown first, as a list pops up only from a shown box), the
// entry made current and Enter pressed in it. False when the list holds no
// such entry or did not pop up.
inline bool pickFromList(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    if (index < 0)
        return false;
    if (!box->isVisible())
        box->window()->show();
    box->showPopup();
    if (!box->view()->isVisible())
        return false;
    box->view()->setCurrentIndex(box->model()->index(index, box->modelColumn(), box->rootModelIndex()));
    QTest::keyClick(box->view(), Qt::Key_Return);
    QApplication::processEvents();
    return true;
}

// A click on `row` of `list` (in `column`, else its first shown column), as
// the mouse gives it where the list shows the row; a list laid out nowhere
// yet (its page not shown) has the row picked as a click picks it.
inline void clickRow(QAbstractItemView *list, int row, int column = -1)
{
    QApplication::processEvents(); // the list laid out where it was just shown
    const QAbstractItemModel *m = list->model();
    if (column < 0) {
        column = 0;
        if (auto *table = qobject_cast<QTableView *>(list))
            while (column < m->columnCount() - 1 && table->isColumnHidden(column))
                ++column;
    }
    const QModelIndex at = m->index(row, column);
    list->scrollTo(at);
    const QRect cell = list->visualRect(at);
    if (cell.isValid() && list->viewport()->rect().contains(cell.center())) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    } else if (ui::CurrentRow *follower = ui::currentRowOf(list)) {
        follower->pick(row);
        emit list->clicked(at);
    } else {
        list->setCurrentIndex(at);
        emit list->clicked(at);
    }
    QApplication::processEvents();
}

} // namespace tarvelo::fixture
