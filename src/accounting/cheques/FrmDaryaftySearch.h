#pragma once
#include "accounting/cheques/ChequeService.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;
class QToolBar;

namespace tarvelo::accounting::cheques {

// Finds received cheques by state, receipt and collection ranges and four
// text criteria, and prints what it found. It only reads.
class FrmDaryaftySearch : public QDialog {
    Q_OBJECT
public:
    FrmDaryaftySearch(Session &session, QWidget *parent = nullptr);

    // The criteria as the boxes hold them now.
    ReceivableQuery criteria() const;
    // Checks the ranges, runs the search and shows its rows.
    void fillterData();
    void cmdPrintDaryaft_Click();
    // The selection the grid shows, which the printout prints.
    const ReceivableQuery &shownQuery() const { return m_shown; }
    int shownRows() const { return m_shownRows; }

    QTableWidget *Grid;
    QRadioButton *optNoVosol, *optVosol, *optBargashti, *optVagozar, *optAll;
    QLineEdit *txtDateDAz, *txtDateDTa, *txtDate, *txtTaDate, *txtPardakht, *txtMabalegh, *txtShomareh, *txtVjoh;
    QPushButton *cmdFilter, *cmdPrintDaryaft;
    QToolBar *Toolbar2;
    QTimer *Timer1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void run(const ReceivableQuery &query);
    void fillGrid(const QVector<ReceivedCheque> &rows);

    Session &m_session;
    ChequeService m_service;
    ReceivableQuery m_shown;
    int m_shownRows = 0;
};

} // namespace tarvelo::accounting::cheques
