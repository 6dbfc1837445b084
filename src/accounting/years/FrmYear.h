#pragma once
#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::years {

// The fiscal years: create a year with its dates, delete one. The register
// (frmYear) deletes only a year nothing uses; the manager (frmManageYear)
// chooses how much of the chart a new year takes and deletes a year with its
// temporary vouchers. Both keep the one register of years.
class FrmYear : public QDialog {
    Q_OBJECT
public:
    FrmYear(const Session &session, bool manager, QWidget *parent = nullptr);

    void FillGrid();
    void cmdSabt_Click();
    void CmdDelSanad_Click();

    QLineEdit *txtYear, *txtDateStart, *txtDateEnd;
    QProgressBar *Progress;
    QTableWidget *GridYear;
    QPushButton *cmdSabt, *CmdDelSanad, *cmdCancel;
    QRadioButton *optNone = nullptr, *optKar = nullptr, *optAll = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void afterDeleting(int year);

    const Session &m_session;
    bool m_manager;
};

} // namespace tarvelo::accounting::years
