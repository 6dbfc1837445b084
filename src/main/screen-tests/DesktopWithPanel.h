#pragma once
// The test's display as a cashier's desktop has it: a window manager that
// frames and places every window, and a panel's strip at the bottom edge that
// no window may cover, so the desktop's available area is smaller than the
// screen. Openbox stands for the window manager; its reserved margin is what
// a panel's strut reserves.
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

namespace tarvelo::tests {

class DesktopWithPanel {
public:
    ~DesktopWithPanel() { stop(); }

    // Starts the window manager with `panelHeight` pixels reserved at the
    // bottom, and waits until the program's screen says so. False, with
    // error() saying why, when it did not come up.
    bool start(int panelHeight);
    // Ends the window manager and gives the program its whole screen back,
    // so tests that run after this one on the display see it bare again.
    void stop();

    QString error() const { return m_error; }
    // The screen less the panel's strip.
    QRect availableArea() const { return m_area; }

private:
    QTemporaryDir m_dir;
    QProcess m_manager;
    QRect m_area;
    QString m_error;
};

} // namespace tarvelo::tests
