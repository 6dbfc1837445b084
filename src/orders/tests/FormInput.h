#pragma once
// What a user does to an order screen, as events: the same steps for every
// order-form test, so a change in how the form reacts shows in all of them.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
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
