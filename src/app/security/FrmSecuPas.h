#pragma once
// The screen lock: a black full-screen window that only the logged-in
// user's password closes.
#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace tarvelo {
class Session;
}

namespace tarvelo::app::security {

class FrmSecuPas : public QDialog {
    Q_OBJECT
public:
    explicit FrmSecuPas(Session &session, QWidget *parent = nullptr);

    QFrame *ss1 = nullptr;
    QLabel *lbl1 = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *Command1 = nullptr;
    QTimer *Timer1 = nullptr;

    // One tick of the idle timer (public so the idle rule can be driven).
    void Timer1_Timer();
    // Shows the prompt and an empty password box.
    void wake();
    // Compares the typed password; closes the lock when it is right.
    void confirm();
    bool isUnlocked() const { return m_unlocked; }

    // Only the right password closes the lock: Escape and the window
    // system's close request are refused.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Session &m_session;
    void layoutLock();
    int m_idle = 0;
    bool m_unlocked = false;
};

} // namespace tarvelo::app::security
