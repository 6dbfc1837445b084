#pragma once
#include <QTimer>
#include <QWidget>

class QLabel;

namespace tarvelo::app::shell {

// Shown by long-running operations: one line whose colour blinks each second.
class FrmWait : public QWidget {
    Q_OBJECT
public:
    explicit FrmWait(QWidget *owner = nullptr);
    // Shows a wait window above `owner`; the caller closes (deletes) it when done.
    static FrmWait *showFor(QWidget *owner);

    QLabel *lblMsg;
    QTimer Timer;
    void Timer_Timer();
    QColor textColour() const;
    static QColor darkRed() { return QColor(192, 0, 0); }
};

} // namespace tarvelo::app::shell
