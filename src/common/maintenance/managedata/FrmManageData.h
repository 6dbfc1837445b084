/*
 * Declares the dialog that either empties data sections or imports handheld orders on a timer. The
 * mode given at construction decides which group of the public widget pointers is filled; the
 * others stay null for the life of the form. The click and timer handlers are plain public
 * methods, which the constructor's connections call through lambdas.
 */
#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace tarvelo {
class Session;
}

namespace tarvelo::maintenance {

// One form, two modes: 1 empties sections of the data (its cleanup tab),
// 2 exchanges orders with the handhelds (its "Pocket PC" tab).
class FrmManageData : public QDialog {
    Q_OBJECT
public:
    enum Mode { Deletion = 1, RemoteOrders = 2 };
    // Takes the mode as a plain int; a value other than RemoteOrders opens the deletion tab.
    FrmManageData(Session &session, int mode, QWidget *parent = nullptr);

    int mode() const { return m_mode; }

    QTabWidget *SSTab1 = nullptr;
    // Deletion
    QRadioButton *optRes01 = nullptr, *optRes02 = nullptr, *optRes03 = nullptr, *optRes04 = nullptr;
    QRadioButton *optRes05 = nullptr, *optRes06 = nullptr, *optRes07 = nullptr;
    QRadioButton *optRes08 = nullptr, *optRes09 = nullptr, *optRes12 = nullptr;
    QRadioButton *optRes10 = nullptr, *optRes11 = nullptr, *optDelYear = nullptr;
    QComboBox *cmbYear = nullptr;
    QPushButton *cmdAmaliyat = nullptr;
    // Remote orders
    QLineEdit *txtDataPath = nullptr;
    QPushButton *cmdPath = nullptr;
    QComboBox *cmbPrinter = nullptr;
    QPushButton *cmdRun = nullptr;
    QPushButton *cmdStop = nullptr;
    QTimer *Timer = nullptr;

    void Form_Load();
    void cmdAmaliyat_Click();
    void cmdPath_Click();
    void cmdRun_Click();
    void cmdStop_Click();
    void Timer_Timer();
    bool importRunning() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Session &m_session;
    void setRunning(bool running);
    QWidget *buildDeletionTab();
    QWidget *buildRemoteTab();

    int m_mode;
    // True while a tick is being handled, its message box included; further ticks return at once.
    bool m_importing = false;
};

} // namespace tarvelo::maintenance
