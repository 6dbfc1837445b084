#pragma once
// The contracts tab: the filter boxes, the contracts it lists and their
// printout. It owns the rows it lists; a double-click asks the form to show
// that contract as stored now.
#include "hall/core/Contracts.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolBar;

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

class ContractListPanel : public QWidget {
    Q_OBJECT
public:
    // `screen` is the form the pickers and printouts open over.
    ContractListPanel(Session &session, QWidget *screen, QWidget *parent);

    // A listed contract was chosen.
    // Opens a listed contract, given as the list read it.
    std::function<void(const ContractRecord &listed)> openContract;

    // The year's dates in the date boxes, the halls and packages in the lists.
    void prepare(const QString &year, const QStringList &halls, const QStringList &packages);
    void pickListParty();
    void fillContractList();
    void filterButton(const QString &key);
    void openListed(int row);
    void printList();

    QLineEdit *txtDateAz, *txtDateTa, *txtDateEmzaAz, *txtDateEmzaTa, *R_Tarafe, *txtTarraf;
    QPushButton *cmdTaraf, *cmdPrintRep;
    QComboBox *cmdTalar, *cmbMenu, *cmbMarasem, *cmbSarfe, *cmbRepGh;
    QRadioButton *opt1, *opt2, *opt3, *opt4, *optPQ, *optQ, *optAll;
    QCheckBox *chkVadieh;
    QToolBar *tblGhFilter;
    QTableWidget *GridView;

private:
    void wire();
    ContractFilter listFilter() const;
    // The printout command, offered when its layout is built and `listed`.
    void offerPrint(bool listed);

    Session &m_session;
    QWidget *m_screen;
    ContractService m_contracts;
    QVector<ContractRecord> m_rows; // the list's rows
};

} // namespace tarvelo::hall
