#pragma once
// The header boxes of the main order form: subscription code, customer,
// table, meal, pager, persons, address, note and the special-price switch,
// each beside its caption, in two columns. A screen over the form adds its
// own boxes below them through `grid`; the form's focus handling watches the
// boxes.
#include "common/session/Session.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;

namespace tarvelo::orders {

class OrderHeaderPanel : public QFrame {
    Q_OBJECT
public:
    // `tableAndPersons`: the screen asks for a table and a number of persons
    // (an order to take away has neither).
    OrderHeaderPanel(Session &session, QObject *boxWatcher, bool tableAndPersons, QWidget *parent = nullptr);

    // The boxes locked while no order is being entered.
    QList<QWidget *> entryFields() const;
    // The price switch and `buttons` share the line below the boxes; a
    // pricing toggle, when given, stands beside the price switch.
    void addLastLine(QWidget *buttons, QWidget *besidePriceSwitch = nullptr);
    // Every box empty, no table or meal chosen.
    void clear();

    QGridLayout *grid = nullptr;
    QComboBox *cmbSabtCode = nullptr;
    QComboBox *cmbSabtName = nullptr;
    QComboBox *cmbSabtNumMiz = nullptr;
    QComboBox *cmbZamanSefaresh = nullptr;
    QComboBox *cmbPager = nullptr;
    QComboBox *TedadNafarServise = nullptr;
    QLineEdit *txtAddress = nullptr;
    QComboBox *DescSefaresh = nullptr;
    QCheckBox *chkCurV = nullptr;

private:
    int m_boxes = 0; // boxes placed so far, two a line
};

} // namespace tarvelo::orders
