#include "main/screen-tests/DesktopWithPanel.h"

#include "common/ui/Screens.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>

namespace tarvelo::tests {

namespace {

QRect availableNow()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect screenNow()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

// Removes what a window manager leaves on the root window when it ends: the
// work area it published would otherwise keep the panel's strip reserved.
void forgetWorkArea()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *c = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    for (const char *name : {"_NET_WORKAREA", "_NET_SUPPORTING_WM_CHECK"}) {
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr);
        if (atom && atom->atom != XCB_ATOM_NONE)
            xcb_delete_property(c, root, atom->atom);
        free(atom);
    }
    xcb_flush(c);
}

} // namespace

QRect frameOnDesktop(const QWidget *w)
{
    if (const QWindow *native = w->windowHandle(); native && native->handle())
        return native->frameGeometry();
    return w->frameGeometry();
}

bool DesktopWithPanel::start(int panelHeight)
{
    m_error.clear();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        m_error = QStringLiteral("a window manager needs an X display (scripts/on-screen.sh), not %1").arg(QGuiApplication::platformName());
        return false;
    }
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (program.isEmpty()) {
        m_error = QStringLiteral("openbox is missing (scripts/install-deps.sh installs it)");
        return false;
    }
    // Openbox takes its defaults (smart placement, its own frame) for all a
    // configuration leaves out; the margin keeps the panel's strip free.
    QFile config(m_dir.filePath(QStringLiteral("rc.xml")));
    if (!m_dir.isValid() || !config.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("no room for the window manager's configuration");
        return false;
    }
    config.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
                                "  <margins><top>0</top><bottom>%1</bottom><left>0</left><right>0</right></margins>\n"
                                "</openbox_config>\n")
                     .arg(panelHeight)
                     .toUtf8());
    config.close();
    m_manager.setProgram(program);
    m_manager.setArguments({QStringLiteral("--config-file"), config.fileName()});
    m_manager.setProcessChannelMode(QProcess::MergedChannels);
    m_manager.start();
    if (!m_manager.waitForStarted(5000)) {
        m_error = QStringLiteral("openbox did not start: %1").arg(m_manager.errorString());
        return false;
    }
    const QRect screen = screenNow();
    m_area = screen.adjusted(0, 0, 0, -panelHeight);
    // The program learns of the work area from the root window, once the
    // window manager has published it.
    if (!QTest::qWaitFor([&] { return availableNow() == m_area || m_manager.state() != QProcess::Running; }, 10000)
        || availableNow() != m_area) {
        m_error = QStringLiteral("the desktop's available area stayed %1x%2: %3")
                      .arg(availableNow().width())
                      .arg(availableNow().height())
                      .arg(QString::fromLocal8Bit(m_manager.readAll()));
        stop();
        return false;
    }
    // Openbox publishes the work area before it enters its loop, and a window
    // mapped in between may never be managed: it stays unmapped, never
    // exposed. A small window framed and placed is the sign that it manages
    // windows now; one it let pass is shown again.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QWidget probe;
        probe.setWindowTitle(QStringLiteral("probe"));
        probe.resize(40, 40);
        probe.show();
        const bool framed = QTest::qWaitFor([&] {
            const QWindow *native = probe.windowHandle();
            return native && native->isExposed() && frameOnDesktop(&probe) != probe.geometry();
        }, 1500);
        probe.hide();
        QApplication::processEvents();
        if (framed)
            return true;
        if (m_manager.state() != QProcess::Running)
            break;
    }
    m_error = QStringLiteral("the window manager never framed a window: %1").arg(QString::fromLocal8Bit(m_manager.readAll()));
    stop();
    return false;
}

void DesktopWithPanel::stop()
{
    if (m_manager.state() == QProcess::NotRunning)
        return;
    m_manager.terminate();
    if (!m_manager.waitForFinished(5000)) {
        m_manager.kill();
        m_manager.waitForFinished(2000);
    }
    forgetWorkArea();
    ui::setFrameMarginsSource({}); // the desktop keeper forgets the frames it saw
    const QRect screen = screenNow();
    if (!QTest::qWaitFor([&] { return availableNow() == screen; }, 5000))
        qWarning("the desktop's available area did not come back to the whole screen");
}

} // namespace tarvelo::tests
