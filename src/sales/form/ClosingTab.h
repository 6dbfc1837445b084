#pragma once
#include "common/ui/FilterResult.h"
#include "sales/core/CashBoxClosing.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarvelo::sales {

// The closing tab of the sales operations form: filter the orders, then
// make the listed ones final, with the warehouse consumption document on
// request. The list is current exactly while the grid shows.
class ClosingTab : public QWidget {
public:
    ClosingTab(Session &session, QWidget *parent = nullptr);

    ClosingFilter filterFields() const;
    // The list as the grid shows it; empty while the grid is hidden.
    const ClosingList &shownList() const { return m_list; }

    QLineEdit *cmbNameG = nullptr;
    QPushButton *cmdSabtCode = nullptr, *cmdTasviyeh = nullptr;
    QLineEdit *txtGhDateAz = nullptr, *txtGhDateTa = nullptr, *cmbCodeG = nullptr, *txtCodeAmel = nullptr;
    QComboBox *cmbGhNumAz = nullptr, *cmbGhNumTa = nullptr, *cmbGhSandogh = nullptr, *cmbGhServ = nullptr, *cmbAnbarName = nullptr;
    QCheckBox *chkGhGhatee = nullptr, *chkGhMovaghat = nullptr, *chkAnbar = nullptr, *chkAcc = nullptr;
    QRadioButton *optGhDateNum = nullptr, *optGhDate = nullptr, *optGhNum = nullptr, *optGhSandogh = nullptr, *optGhServ = nullptr;
    QPushButton *cmdFillter = nullptr, *cmdUndoFillter = nullptr, *cmdGhGhatee = nullptr, *cmdCodeAmel = nullptr;
    QTableWidget *GridGhGhatee = nullptr;
    QLabel *lblCountRec = nullptr, *txtAmelSanad = nullptr;

    // Handlers, public so tests drive them as the controls do.
    void load();                  // the opening: today's temporary orders, quietly
    void runFilterButton();       // checks, then the filter
    void runFilter(bool quiet);
    void undoFilter();
    void finalise();
    void checkWarehouse();
    void lookUpAgent();
    void pickAgent();
    void lookUpCustomer();
    void pickCustomer();
    void settle();

private:
    void hideList();

    Session &m_session;
    ClosingList m_list;
    QString m_unknownAgent; // the agent's code the last lookup found no party for
    ui::FilterResult m_result; // what the list shown was made from
};

} // namespace tarvelo::sales
