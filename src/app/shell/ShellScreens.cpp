/*
 * Registers the shell's screen factories and leads the user from the splash through login and
 * working date to the main window. Each ShellFlow step creates its window, connects that window's
 * signal to the next step and shows it, so signals alone carry the sequence on. The steps share
 * m_session, and the main path travels from the splash to the login.
 */
#include "app/shell/ShellScreens.h"
#include "app/shell/FrmAbout.h"
#include "app/shell/FrmDateTime.h"
#include "app/shell/FrmHelp.h"
#include "app/shell/FrmHelpPDF.h"
#include "app/shell/FrmMasterNew.h"
#include "app/shell/FrmStart.h"
#include "app/shell/frmMaster.h"
#include "app/shell/frmPassword.h"
#include "common/ui/Screens.h"
#include "app/shell/frmPathData.h"
#include "app/shell/ScreenPresenter.h"
#include "app/shell/StartupService.h"
#include "common/session/Session.h"
#include "common/ui/ScreenRegistry.h"

#include <QTimer>

namespace tarvelo::app::shell {

void registerScreens()
{
    auto &r = ui::ScreenRegistry::instance();
    r.add(QStringLiteral("frmPathData"), [](QWidget *parent, const QVariant &, Session &session) { return new frmPathData(session, parent); });
    r.add(QStringLiteral("FrmHelp"), [](QWidget *parent, const QVariant &mode, Session &session) {
        // The mode comes as a map when the command sets several values and as the bare value when
        // it sets one: HelpTopicId 12 gives topic 12 either way, and no mode gives 0.
        const int topic = mode.typeId() == QMetaType::QVariantMap ? mode.toMap().value(QStringLiteral("HelpTopicId")).toInt() : mode.toInt();
        return new FrmHelp(session, topic, parent);
    });
    r.add(QStringLiteral("FrmHelpPDF"), [](QWidget *parent, const QVariant &, Session &session) { return new FrmHelpPDF(parent); });
    r.add(QStringLiteral("FrmAbout"), [](QWidget *parent, const QVariant &, Session &session) { return new FrmAbout(parent); });
    r.add(QStringLiteral("FrmMasterNew"), [](QWidget *parent, const QVariant &, Session &session) { return new FrmMasterNew(session, false, parent); });
}

ShellFlow::ShellFlow(Session &session, QObject *parent) : QObject(parent), m_session(session)
{
    // Two minutes in milliseconds. The timer is only set up here; it first runs when showMain()
    // starts it.
    m_quietCheckpoint.setInterval(120000);
    connect(&m_quietCheckpoint, &QTimer::timeout, this, [this] { m_session.connections.truncateLogs(); });
}

void ShellFlow::start()
{
    auto *splash = new FrmStart(m_session);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    m_splash = splash;
    // Captured by value below, so the path does not depend on the splash when handOver fires.
    const QString mainPath = splash->state().mainPath;
    connect(splash, &FrmStart::handOver, this, [this, mainPath] {
        // The login is shown before the splash closes, so a window stays open throughout; by
        // default Qt quits when the last one closes.
        showLogin(mainPath);
        if (m_splash)
            m_splash->close();
    });
    // Checked before show(), so a start that has already stopped ends the flow without a splash on
    // screen.
    if (splash->stopped()) {
        splash->close();
        return;
    }
    splash->show();
}

void ShellFlow::showLogin(const QString &mainPath)
{
    auto *login = new frmPassword(m_session, mainPath);
    login->setAttribute(Qt::WA_DeleteOnClose);
    connect(login, &frmPassword::loggedIn, this, [this] { showWorkingDate(); });
    ui::fitToDesktop(login);
    login->show();
}

void ShellFlow::showWorkingDate()
{
    auto *date = new FrmDateTime(m_session);
    date->setAttribute(Qt::WA_DeleteOnClose);
    connect(date, &FrmDateTime::entered, this, [this](bool graphical) { showMain(graphical); });
    ui::fitToDesktop(date);
    date->show();
}

void ShellFlow::showMain(bool graphical)
{
    // Runs between two of the user's actions, so no transaction of this
    // program is open; another process's reader makes it a no-op, never a wait.
    m_quietCheckpoint.start();
    QWidget *shown = nullptr;
    if (graphical) {
        auto *menu = new FrmMasterNew(m_session, true);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->showFullScreen(); // made for touch screens
        shown = menu;
    } else {
        auto *main = new frmMaster(m_session);
        ui::fitToDesktop(main);
        main->showMaximized();
        shown = main;
    }
    // A fresh installation is asked for its name over the main window.
    if (asksForRestaurantName(m_session))
        QTimer::singleShot(0, shown, [this, shown] {
            // `shown` is also the timer's context, so nothing opens if the main window is deleted
            // first. The zero delay lets showMain() return before this modal screen blocks.
            ScreenPresenter::current().open(QStringLiteral("frmInterCompany"), m_session, {}, Show::Modal, {}, shown);
        });
}

} // namespace tarvelo::app::shell
