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

class QWidget;

namespace tarvelo::tests {

// The frame (title bar and borders) of window `w` as the window system has
// it now: the widget's own copy is renewed only when the window moves or is
// resized, and a window manager busy with other windows may frame it after
// the last of those.
QRect frameOnDesktop(const QWidget *w);
// How long a test waits for the window manager to frame and place a window:
// long enough for a machine under heavy load, spent only when it never does.
inline constexpr int kWindowManagerWait = 30000;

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
