#pragma once
#include "cash/core/Ledger.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo::cash {

// The cash-box ledger: the fiscal year's deposits and withdrawals for a date
// range and party, with their totals and balance; entry, edit and deletion
// by mark.
class frmSandoq : public QDialog {
    Q_OBJECT
public:
    explicit frmSandoq(QWidget *parent = nullptr);

    QLineEdit *txtDateVariz = nullptr, *txtCurVariz = nullptr, *txtCodeTaraf = nullptr, *txtNameTaraf = nullptr,
              *txtDescVariz = nullptr;
    QComboBox *cmbNoe = nullptr, *cmbSandoq = nullptr;
    QPushButton *cmdViewTaraf = nullptr;
    QLabel *AzKodamSystem = nullptr, *NameUser = nullptr, *lblVariz = nullptr, *lblBardasht = nullptr, *lblMandeh = nullptr;
    QPushButton *cmdNew = nullptr, *cmdEdit = nullptr, *cmdSabt = nullptr, *cmdUndo = nullptr, *CmdDel = nullptr;
    QLineEdit *txtRepDateAz = nullptr, *txtRepDateTa = nullptr, *txtCodeRep = nullptr, *txtNameRep = nullptr;
    QPushButton *cmdSelectRep = nullptr;
    QComboBox *cmbNoeRep = nullptr;
    QTableWidget *GridSandoq = nullptr;

    bool newFlag() const { return m_new; }
    bool editFlag() const { return m_edit; }
    qint64 shownRow() const { return m_current; }

    void FillGridSandoq();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ClearObjectSandoq();
    void EnableObjectSandoq(bool enable);
    void RsToTextSandoq(const QSqlRecord &row);
    void setButtons(bool newOn, bool editOn, bool saveOn, bool undoOn, bool delOn);
    LedgerEntry entry() const;

    void GridSandoq_Click();
    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdSabt_Click();
    void cmdUndo_Click();
    void CmdDel_Click();
    void cmdViewTaraf_Click();
    void cmdSelectRep_Click();

    bool m_new = false;
    bool m_edit = false;
    qint64 m_current = 0;
    std::optional<QSqlRecord> m_shown; // the row as read when it was shown
};

} // namespace tarvelo::cash
