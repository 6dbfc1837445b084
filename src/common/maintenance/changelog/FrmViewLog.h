#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::maintenance {

// Browses the order change log: the copies of one date (and order taker),
// the lines of the copy clicked, and their printout.
class FrmViewLog : public QDialog {
    Q_OBJECT
public:
    explicit FrmViewLog(Session &session, QWidget *parent = nullptr);

    QLineEdit *txtDateLog = nullptr;
    QComboBox *txtUserName = nullptr;
    QPushButton *cmdRefresh = nullptr;
    QPushButton *cmdPrint = nullptr;
    QTableWidget *GridMaster = nullptr;
    QTableWidget *GrisMasterSub = nullptr;

    void Form_Load();
    void cmdRefresh_Click();
    void txtUserName_Click();
    void GridMaster_Click();
    void cmdPrint_Click();

private:
    Session &m_session;
};

} // namespace tarvelo::maintenance
