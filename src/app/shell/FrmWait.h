#pragma once
#include <QPointer>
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

// The wait window over `owner` for as long as the scope runs: shown and
// drawn before the work starts, closed however the scope ends (a refusal or
// a failure too), before any message that follows it.
class WaitWhile {
public:
    explicit WaitWhile(QWidget *owner);
    ~WaitWhile();
    WaitWhile(const WaitWhile &) = delete;
    WaitWhile &operator=(const WaitWhile &) = delete;

private:
    QPointer<FrmWait> m_window;
};

} // namespace tarvelo::app::shell
