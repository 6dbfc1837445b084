#pragma once
#include "accounting/posting/PostingChoice.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::posting {

// The choice of temporary vouchers to post: a range by number or date, the
// options of the final vouchers, the vouchers of the range (unbalanced ones
// marked) and the year's final vouchers. Its confirm button hands the
// choice, read once, to the posting window.
class FrmSelectGhatee : public QDialog {
    Q_OBJECT
public:
    explicit FrmSelectGhatee(Session &session, QWidget *parent = nullptr);

    PostingChoice choice() const;
    // The range check with its message and focus; true when acceptable.
    bool CheckData();
    void FillCombo();
    void optDate_Click();
    void optNumber_Click();
    void optType_Click();
    void optDate1_Click();
    void optDate2_Click();
    void optDescGhatee_Click();
    void optDescSelectGhatee_Click();
    void SSTab1_Click(int tab);
    void GridSelected_DblClick();
    void cmdSabt_Click();

    QTabWidget *SSTab1;
    QRadioButton *optNumber, *optDate, *optType1, *optType2, *optType3, *optDate1, *optDate2, *optDescGhatee, *optDescSelectGhatee;
    QGroupBox *fNumber, *FrDate;
    QComboBox *cmbAzNumber, *cmbTaNumber;
    QLineEdit *txtAzDate, *txtTaDate, *txtDateGhatee, *txtDescGhatee;
    QCheckBox *chkNumGhateeIsMovghat;
    QLabel *lblDesc, *Label6;
    QTableWidget *GridSelected, *GridGhatee;
    QPushButton *cmdSabt, *cmdCancel;

private:
    void buildChoiceTab(QWidget *page);
    void showList(QTableWidget *grid, const QVector<ListedVoucher> &rows, bool marked);

    // Shows `rows`, the range's temporary vouchers as read now, and keeps
    // them as what a posting of range `c` checks.
    void listChosen(const PostingChoice &c, const QVector<ListedVoucher> &rows);

    Session &m_session;
    int m_shownTab = 0;
    // The vouchers the list showed and the range it showed them for: a
    // posting of that range posts them as listed.
    std::optional<PostingChoice> m_listedRange;
    QVector<ListedVoucher> m_listed;
};

} // namespace tarvelo::accounting::posting
