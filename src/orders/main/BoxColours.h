#pragma once
// The background colour the order form's boxes, buttons and lists carry.
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace tarvelo::orders {

inline void setBackground(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

inline void resetBackground(QWidget *w)
{
    w->setPalette(QPalette());
}

} // namespace tarvelo::orders
