#pragma once
#include "orders/couriers/CourierDispatch.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::orders::couriers {

// The dispatch desk: a courier's barcode, then the numbers of the invoices
// the courier takes out; "999999" then a courier's barcode records that
// courier's return. The day is the working date read at opening.
class FrmPeykBarCodeNew : public QDialog {
    Q_OBJECT
public:
    static inline const QString kReturnCode = QStringLiteral("999999");

    explicit FrmPeykBarCodeNew(Session &session, QWidget *parent = nullptr);

    QLineEdit *txtPeykBar = nullptr;
    QLineEdit *txtCode = nullptr;
    QLabel *lblNamePayek = nullptr;
    QLineEdit *txtMobilePayk = nullptr;
    QLineEdit *txtFactorBar = nullptr;
    QLabel *lblFactorBar = nullptr;
    QLabel *lblName = nullptr;
    QLabel *lblAddress = nullptr;
    QLineEdit *txtMobileMoshtari = nullptr;
    QLabel *lblMsg = nullptr;
    QLabel *lblDate = nullptr;
    QCheckBox *chkBazgashtPeyk = nullptr;
    QRadioButton *optPayk = nullptr;
    QRadioButton *optFactor = nullptr;
    QLabel *lblSMS = nullptr;
    QTableWidget *GridPeykBar = nullptr;
    QPushButton *cmdDel = nullptr;

    // Enter in the scan box.
    void scan();
    void unassign();
    void fillGridPeykBar();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A message on the status line, the scan box emptied and ready again.
    void sayOnScanLine(const QString &text);
    void clearCourier();
    void clearInvoice();

    Session &m_session;
    CourierDispatch m_desk;
    QVector<QSqlRecord> m_listed; // the invoices the grid lists, as read
    std::optional<Courier> m_courier;
};

} // namespace tarvelo::orders::couriers
