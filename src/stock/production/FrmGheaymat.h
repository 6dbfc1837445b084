/*
 * Declares the window that prices the dishes: calculate fills the cost columns of the list and
 * showDetail the recipe of one dish, both taking their price basis from rule.
 */
#pragma once
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::stock {

// Cost price of each dish made in the kitchen.
class FrmGheaymat : public QWidget {
    Q_OBJECT
public:
    FrmGheaymat(Session &session, QWidget *parent = nullptr);

    QComboBox *cmbMonth;
    QLineEdit *txtDateAzAmar;
    QRadioButton *opt01, *opt02, *opt03, *optTedad, *SSOption1;
    QCheckBox *chk01, *chk02, *chk03, *chkSodeNakhales;
    QTableWidget *GridMaster, *GridSubMaster;
    QLabel *lblCur, *lblSabet, *lblMotaghayer;
    QPushButton *cmdCalc, *cmdMenu;

    void calculate();
    void showDetail(int row);

private:
    int rule() const;
    // Held by reference, so the session must outlive the window.
    Session &m_session;
};

} // namespace tarvelo::stock
