#pragma once
#include "common/session/Session.h"
#include "customers/credit/CreditWithdrawal.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvelo::serial {
class CardReader;
}

namespace tarvelo::customers {

// The withdrawal screen of a sales point: a customer by number or card, the
// purchase amount, the booth and the customer's PIN; records the withdrawal,
// prints its receipt along the user's route, changes the PIN and opens the
// withdrawal lists.
class FrmEtebarSabt : public QDialog {
    Q_OBJECT
public:
    // `startReader`: open the card reader on port 1 now (the screen's own start).
    explicit FrmEtebarSabt(const Session &session, QWidget *parent = nullptr, bool startReader = true);
    ~FrmEtebarSabt() override;

    QLineEdit *txtCode = nullptr;
    QLabel *lblName = nullptr;
    QLabel *lblMandeh = nullptr;
    QLineEdit *txtCur = nullptr;
    QComboBox *TypeMahalKasr = nullptr;
    QLineEdit *txtPass = nullptr;
    QPushButton *cmdSabt = nullptr;
    QCheckBox *chkPrint = nullptr;
    QPushButton *cmdChangePass = nullptr;
    QGroupBox *FraChangePass = nullptr;
    QLineEdit *txtPassCurrent = nullptr;
    QLineEdit *txtPassNew = nullptr;
    QLineEdit *txtPassNewV = nullptr;
    QPushButton *cmdSabtPass = nullptr;
    QPushButton *cmdRep = nullptr;
    QGroupBox *FraRep = nullptr;
    QLineEdit *txtDateRep = nullptr;
    QLineEdit *txtDateRepTa = nullptr;
    QPushButton *cmdAll = nullptr;
    QPushButton *cmdTafkik = nullptr;
    serial::CardReader *com = nullptr;

    // The customer lookup of leaving the code box (the card reader runs it too).
    void lookup();
    void withdraw();
    void savePin();
    void showList(bool totalsOnly);
    void cardRead(const QString &identifier);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clearCustomer();

    const Session &m_session;
    CreditWithdrawal m_withdrawal;
    bool m_loaded = false;
    qint64 m_code = 0;     // the customer the lookup showed
    double m_balance = 0;  // his balance as the lookup showed it
};

} // namespace tarvelo::customers
