#pragma once
// The customer frame of the classic order form: the customer's code and
// name with the picker and the register, the note, the serving place, the
// order place and the table with their definitions, the persons, the
// address and the no-print switch. The panel looks the customer, the place
// and the table up, and keeps which customer its boxes were filled for.
#include "common/session/Session.h"
#include "orders/classic/ClassicOrderService.h"

#include <QGroupBox>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tarvelo::orders::classic {

class ClassicCustomerPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ClassicCustomerPanel(Session &session, QWidget *parent = nullptr);

    // Fills the customer, place, table and serving-place lists; returns the
    // serving places.
    QStringList fillLists();
    // A new or emptied order: every box empty, the serving place `servingPlace`.
    void clear(const QString &servingPlace);
    void lock(bool locked);
    // A stored order's customer, place and table, and the customer's address
    // as his row has it now (refused in words when he is gone, but for the
    // year list).
    void showStored(const StoredOrder &order, bool fromYearList);
    void showSavedId(qint64 id);
    // The boxes of the save's header this panel holds.
    void fillHeader(ClassicHeader &header) const;
    bool printsOnSave() const;
    // The customer code the boxes were filled for, which the save stores.
    const QString &pricedFor() const { return m_pricedFor; }
    // The customer row of pricedFor() as the lookup that filled the boxes
    // read it; nothing when no lookup did.
    const std::optional<db::Loaded> &lookedUp() const { return m_lookedUp; }
    bool nothingShown() const;

    // The customer of the code in the box was looked up before the save;
    // `payableNow` recalculates and gives the payable. False stops the save.
    bool lookedUpForSave(const std::function<double()> &payableNow);
    void lookUpByCode(bool fromList);
    void lookUpByName();
    void lookUpPlace();
    bool checkTable();

    // The customer picker (F12 or the button), the customer register and the
    // place and table definitions; each refreshes the lists it feeds.
    void pickCustomer(bool fromButton);
    void openCustomerRegister();
    void openPlaceDefinitions();
    void openTableDefinitions();

    // The boxes whose keys the form's dispatcher sees, in Enter order.
    QList<QWidget *> entryBoxes() const;
    // Enter in `box`: the focus moves on; false when `box` is none of these.
    bool moveOnEnter(const QObject *box);
    // A box was left while an order is being entered: its lookup runs.
    void boxLeft(const QObject *box);
    bool isCustomerBox(const QObject *box) const;

    // What the customer lookups found for the amount boxes: the delivery
    // charge and the credit left.
    std::function<void(const QString &)> showDelivery;
    std::function<void(const QString &)> showCredit;
    // Enter in the persons box: on to the lines.
    std::function<void()> leaveToLines;
    std::function<void()> openPicker;

    // Something typed into the boxes an order starts empty (the serving place carries over).
    bool typed() const;

    QComboBox *cmbSabtCode = nullptr, *cmbSabtName = nullptr, *cmbSabtServ = nullptr, *cmbSabtCodeMahal = nullptr,
              *cmbSabtNumMiz = nullptr;
    QLineEdit *txtSabtDesc = nullptr, *txtSabtNameMahal = nullptr, *txtSabtTedad = nullptr, *lblSabtAddress = nullptr,
              *txtVarNumRecSefaresh = nullptr;
    QCheckBox *chkNoPrint = nullptr;
    QPushButton *cmdSelect = nullptr, *cmdSabtCode = nullptr, *cmdSabtCodeMahal = nullptr, *cmdSabtNumMiz = nullptr;

private:
    void fillCustomerLists();
    void fillPlaceList();
    void fillTableList();
    void openDefinitions(QComboBox *box, int mode, void (ClassicCustomerPanel::*refill)());

    Session &m_session;
    // The code the boxes were last filled for (a lookup or a shown order); a
    // save under another code looks it up first.
    QString m_pricedFor;
    std::optional<db::Loaded> m_lookedUp;
};

} // namespace tarvelo::orders::classic
