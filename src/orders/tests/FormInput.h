#pragma once
// What a user does to an order screen, as events: the same steps for every
// order-form test, so a change in how the form reacts shows in all of them.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace tarvelo::orders::formtest {

template <typename T = QLineEdit>
T *child(QWidget *form, const char *name)
{
    T *w = form->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Checks that each shown column of `grid` is as wide as the text of `row` in
// it and as its heading; gives back the width the shown columns take.
inline int expectColumnsHoldRow(const QTableWidget *grid, int row)
{
    const QFontMetrics text = grid->fontMetrics();
    const QFontMetrics heading = grid->horizontalHeader()->fontMetrics();
    int shown = 0;
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        shown += grid->columnWidth(c);
        SCOPED_TRACE(c);
        if (const QTableWidgetItem *item = grid->item(row, c))
            EXPECT_GE(grid->columnWidth(c), text.horizontalAdvance(item->text()));
        if (const QTableWidgetItem *head = grid->horizontalHeaderItem(c))
            EXPECT_GE(grid->columnWidth(c), heading.horizontalAdvance(head->text()));
    }
    return shown;
}

inline void key(QWidget *w, int k, const QString &text = {})
{
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &e);
}

inline void enter(QWidget *w)
{
    QFocusEvent e(QEvent::FocusIn);
    QApplication::sendEvent(w, &e);
}

inline void leave(QWidget *w)
{
    QFocusEvent e(QEvent::FocusOut);
    QApplication::sendEvent(w, &e);
}

inline void click(QWidget *w)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Types a code into the code box and presses Enter, then passes the focus
// through the box as moving on does.
inline void typeCode(QWidget *form, const QString &code)
{
    auto *box = child<QComboBox>(form, "cmbSabtCode");
    box->setEditText(code);
    key(box->lineEdit(), Qt::Key_Return);
    enter(box->lineEdit());
    leave(box->lineEdit());
}

} // namespace tarvelo::orders::formtest
