#pragma once
// The last sign a box gave while it lives (or, made not `watching`, while
// it is installed on the application): each refusal of a key, a paste or a
// reader's code goes to the status line as a status tip.
#include <QApplication>
#include <QEvent>
#include <QStatusTipEvent>
#include <QString>

namespace tarvelo::fixture {

class Signs : public QObject {
public:
    explicit Signs(bool watching = true)
    {
        if (watching)
            qApp->installEventFilter(this);
    }
    ~Signs() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StatusTip)
            if (const QString tip = static_cast<QStatusTipEvent *>(event)->tip(); !tip.isEmpty())
                last = tip;
        return false;
    }

    QString last;
};

} // namespace tarvelo::fixture
