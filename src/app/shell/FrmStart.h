#pragma once
#include "app/shell/StartupService.h"

#include <QTimer>
#include <QWidget>

class QLabel;

namespace tarvelo::app::shell {

// The splash: opens the workstation's path table and the security database,
// shows the restaurant name and hands over to the login after five seconds.
class FrmStart : public QWidget {
    Q_OBJECT
public:
    explicit FrmStart(Session &session, QWidget *parent = nullptr);
    const SplashState &state() const { return m_state; }
    // The start could not go on: the program is ending.
    bool stopped() const { return m_stopped; }

    QLabel *SSPanel2;
    QLabel *SSPanel3;
    QLabel *SSPanel4;
    QLabel *SSPanel5;
    QLabel *SSPanel7;
    QLabel *Label1;
    QTimer Timer1;

signals:
    void handOver();

private:
    void load();
    // Opens the path table and the security database; a database that
    // cannot be opened or used is named, with a retry or the path form.
    // False when the user stops there.
    bool openDatabases();
    Session &m_session;
    SplashState m_state;
    bool m_stopped = false;
};

} // namespace tarvelo::app::shell
