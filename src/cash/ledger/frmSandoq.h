#pragma once
#include "cash/core/Ledger.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo::ui {
class RecordController;
}

namespace tarvelo::cash {

// The cash-box ledger: the fiscal year's deposits and withdrawals for a date
// range and party, with their totals and balance; entry, edit and deletion
// by mark.
class frmSandoq : public QDialog {
    Q_OBJECT
public:
    explicit frmSandoq(Session &session, QWidget *parent = nullptr);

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

    bool newFlag() const;
    bool editFlag() const;
    qint64 shownRow() const { return m_current; }

    void FillGridSandoq();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ClearObjectSandoq();
    void RsToTextSandoq(const QSqlRecord &row);
    LedgerEntry entry() const;

    void GridSandoq_Click();
    void wireRecord();
    bool saveEntry();
    void cmdViewTaraf_Click();
    void cmdSelectRep_Click();

    Session &m_session;
    // A record is "shown" after a click on the list; entry follows the controller.
    ui::RecordController *m_record = nullptr;
    qint64 m_current = 0;
    std::optional<db::Loaded> m_loaded; // the shown row as the list read it, for the write's check
    QVector<QSqlRecord> m_listed;       // the rows the list shows, as its read gave them
};

} // namespace tarvelo::cash
