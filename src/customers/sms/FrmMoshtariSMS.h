#pragma once
#include "common/session/Session.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo::customers {

// The list of customers who stopped ordering, and one SMS text for them all.
class FrmMoshtariSMS : public QDialog {
    Q_OBJECT
public:
    explicit FrmMoshtariSMS(const Session &session, QWidget *parent = nullptr);

    QLineEdit *txtDay = nullptr;
    QPlainTextEdit *txtDesc = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdSendGroup = nullptr;
    QTableWidget *GridView = nullptr;

    void showList();
    void sendGroup();

private:
    const Session &m_session;
};

} // namespace tarvelo::customers
