#pragma once
#include "app/shell/MainWindowService.h"
#include "common/core/DataFolder.h"
#include "app/shell/CommandRunner.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace tarvelo::app::shell {

// The graphical main menu: picture buttons for the dining-room and takeaway
// orders, the food menu and the software settings.
class FrmMasterNew : public QWidget {
    Q_OBJECT
public:
    // `standalone`: opened in place of the main window, so it does the main
    // window's start (settings, SMS and caller-ID) itself.
    FrmMasterNew(Session &session, bool standalone, QWidget *parent = nullptr);

    QPushButton *cmdExit;
    QLabel *picture(const QString &name) const; // imgSalon, lblSalon, ...

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Session &m_session;
    CommandRunner m_runner;
    // Which files are databases in use, as every workstation shares it, read at each file check.
    DataFolder::SharedDatabases m_sharedDatabases{[this] { return MainWindowService::sharedDatabaseFiles(m_session); }};
    bool m_standalone;
};

} // namespace tarvelo::app::shell
