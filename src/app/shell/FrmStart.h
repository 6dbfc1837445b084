#pragma once
#include "app/shell/StartupService.h"

#include <QTimer>
#include <QWidget>

class QLabel;

namespace tarvelo::db {
class DbError;
}

namespace tarvelo::app::shell {

// A database a program's start needs could not be opened or used (`e`, at
// `where`): names it with what is wrong and asks whether to try again; on
// No the path form opens. True to try again (so answered, or the path
// changed in the form), false when the user stops there. Without the
// workstation's path table open in `session` there is no path to change:
// the problem is told, and false. Both programs' starts ask this.
bool askToTryAgain(Session &session, const db::DbError &e, const QString &where, QWidget *parent = nullptr);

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
