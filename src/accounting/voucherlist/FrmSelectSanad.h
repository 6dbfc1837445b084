#pragma once
#include "accounting/voucherlist/RepAsnad.h"
#include "accounting/voucherlist/VoucherList.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::voucherlist {

// The list of the year's vouchers: search, totals, and the action on the
// chosen voucher (open it in the editor, or print a range directly).
class FrmSelectSanad : public QDialog {
    Q_OBJECT
public:
    // requestCode 10/11 temporary vouchers, 12/15 final ones; 10 and 15 print.
    FrmSelectSanad(Session &session, int requestCode, QWidget *parent = nullptr);

    void FilterData();
    void cmdSabt_Click();
    // Previews the list printout of what the list shows with its options.
    void cmdPrint_Click();
    VoucherListPrint printout() const;
    void chooseKind(ListKind kind);
    void chooseAction(Action action);
    int rowCount() const;
    // The voucher number of the current row; 0 when none is chosen.
    int chosenNumber() const;

    QLineEdit *txtSearch, *txtDateRep;
    QRadioButton *optCode, *optDate, *optDesc, *optAll, *optMovazaneh, *optNoMovazaneh, *optMovaghat, *optGhatee;
    QRadioButton *optView, *optEdit, *optDelete, *optEmzaNone, *optEmzaEnd, *optEmzaAll;
    QCheckBox *chkBedBes, *chkDateRepOk, *chkPrint;
    QGroupBox *SSFrame4;
    QLabel *lblCountSanad;
    QComboBox *cmbAzNumber, *cmbTaNumber;
    QTableWidget *GridSelectSanad;
    QPushButton *cmdOpenSanad, *cmdPrint, *cmdSabt, *cmdCancel;

private:
    void build();
    void load();
    void fillGrid(const QVector<ListedVoucher> &rows);
    ListQuery query() const;
    ListKind kind() const;
    void printRange();

    Session &m_session;
    VoucherList m_list;
    QVector<ListedVoucher> m_rows;
};

} // namespace tarvelo::accounting::voucherlist
