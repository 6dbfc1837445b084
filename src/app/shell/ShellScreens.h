#pragma once
// The shell's screens in the screen registry (frmPathData, FrmHelp,
// FrmHelpPDF, FrmAbout, FrmMasterNew), and the road from the splash to the
// main window.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tarvelo {
class Session;
}

namespace tarvelo::app::shell {

void registerScreens();

// Splash, login, working date, then the main window or the graphical menu.
class ShellFlow : public QObject {
    Q_OBJECT
public:
    explicit ShellFlow(Session &session, QObject *parent = nullptr);
    void start();

private:
    void showLogin(const QString &mainPath);
    void showWorkingDate();
    void showMain(bool graphical);
    Session &m_session;
    QPointer<QWidget> m_splash;
    // While the program stands idle, the SQLite logs are cut back.
    QTimer m_quietCheckpoint;
};

} // namespace tarvelo::app::shell
