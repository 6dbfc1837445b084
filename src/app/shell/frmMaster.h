#pragma once
#include "app/shell/MainWindowService.h"
#include "common/core/DataFolder.h"
#include "app/shell/CommandRunner.h"

#include <QMainWindow>
#include <QTimer>
#include <array>

class QLabel;
class QGroupBox;
class QToolBox;
class QPushButton;

namespace tarvelo::app::shell {

// The main window: menus and list bar built from the command table, the
// status bar, the notes board and the background picture.
class frmMaster : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMaster(Session &session, QWidget *parent = nullptr);

    QToolBox *SSListBar1;
    QGroupBox *fraTablo;
    std::array<QLabel *, 8> noteRows{}; // lbl01..lbl08
    QPushButton *cmdClose;
    QLabel *imgBack1;
    std::array<QLabel *, 7> panels{};   // the status bar's panels
    QTimer clock;

    CommandRunner &runner() { return m_runner; }
    QString backgroundPath() const { return m_background; }
    // The menu action of command `id`.
    QAction *menuAction(const QString &id) const;
    // Refreshes which items are enabled (screens registered since).
    void refreshAvailability();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildListBar();
    void buildNotesBoard();
    void load();
    void layoutBackground();
    void chooseBackground();
    void openNotes();

    Session &m_session;
    CommandRunner m_runner;
    // Which files are databases in use, as every workstation shares it, read at each file check.
    DataFolder::SharedDatabases m_sharedDatabases{[this] { return MainWindowService::sharedDatabaseFiles(m_session); }};
    QString m_background;
};

} // namespace tarvelo::app::shell
