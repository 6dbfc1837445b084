#pragma once
// The registered-invoice manager: the invoices of the user's numbering
// period under its filters, and the actions on the invoice of the current
// row (courier, card and multi-part receipts, cash settlement and its undo).
// It is the invoice picker of the order screens: after it closes, the
// properties "SelectedFactorId" (0: none) and, for a picked invoice whose
// customer is known, "CustomerBookAccount" and "CustomerOwnPrice" hold the
// choice.
#include "common/session/Session.h"
#include "orders/core/InvoiceList.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarvelo::orders {
class CourierBox;
}

namespace tarvelo::sales {

class FrmViewFactor : public QDialog {
    Q_OBJECT
public:
    // Columns of the list; column k + 1 shows field k of the list query.
    enum Column {
        ColRow, ColId, ColNumber, ColDate, ColTime, ColCustomerCode, ColCustomer, ColAddress, ColMobile, ColTable,
        ColAmount, ColCourier, ColDispatch, ColSettled, ColRemaining, ColumnCount
    };

    explicit FrmViewFactor(Session &session, QWidget *parent = nullptr);

    qint64 selectedFactorId() const { return m_selectedId; }

    // Handlers, public so tests drive them as the controls do.
    void load();
    void fillGridViewFactor();
    void stepDate(int key);
    void rowClicked(int row);
    void pickRow(int row);
    void payByCard();
    void splitPayment();
    void settleOrUndo();
    void showDetail();

    QGroupBox *SSFrame1 = nullptr, *SSFrame2 = nullptr;
    QLineEdit *txtDate = nullptr, *txtCode = nullptr, *txtName = nullptr, *txtNumber = nullptr;
    QComboBox *cmbMiz = nullptr, *cmbPeyk = nullptr, *cmbEtebari = nullptr;
    QRadioButton *optT = nullptr, *optNoT = nullptr, *optAll = nullptr;
    QCheckBox *chkUserOnly = nullptr, *chkNoMabna = nullptr, *chkAddress = nullptr;
    QTableWidget *GridViewFactor = nullptr, *GridSub = nullptr;
    QLabel *lblCur = nullptr, *lblMandeh = nullptr;
    QPushButton *cmdEtebari = nullptr, *cmdNoeDaryaftCur = nullptr, *cmdTasviyeh1 = nullptr, *cmdClose = nullptr;
    QFrame *FraDetail = nullptr;
    orders::CourierBox *courier = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    orders::InvoiceListFilter filter() const;
    void showRows();
    void setColumnWidths();
    // The row the actions work on, or nullptr.
    const orders::InvoiceListRow *currentRow() const;
    // The settle button and the receipt buttons follow the current row.
    void followCurrentRow();
    void select(qint64 id);
    // Runs an action on invoice `id`; refused, the user is told and the
    // list shows the invoices as stored now. True when refused.
    bool refusedShowingStored(qint64 id, const std::function<void()> &action);
    // Refills the list, invoice `id` current where it is still listed.
    void refillShowing(qint64 id);

    Session &m_session;
    QVector<orders::InvoiceListRow> m_rows;
    qint64 m_selectedId = 0;
};

} // namespace tarvelo::sales
