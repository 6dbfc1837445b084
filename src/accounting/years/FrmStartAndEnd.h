#pragma once
#include "accounting/core/YearEnd.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::years {

// The year end of the working year: its closing voucher (and the next
// year's opening with it), the opening voucher of the working year, and on
// the second tab their removal or the opening's conversion to a temporary
// voucher. Once a job is chosen the other tab stays closed until the screen
// is opened again.
class FrmStartAndEnd : public QDialog {
    Q_OBJECT
public:
    enum Mode { Neutral = 0, Opening = 30, Closing = 31, Removal = 32 };

    explicit FrmStartAndEnd(const Session &session, QWidget *parent = nullptr);

    Mode mode() const { return m_mode; }
    void optEnd_Click();
    void optStart_Click();
    void SSTab1_Click(int tab);
    void chkStart_Click();
    void removalChecks_Click(QCheckBox *clicked);
    void cmdAutoSanadNumber_Click();
    void cmdAutoSanadDate_Click();
    void cmdBaresiCode_Click();
    void cmdSabt_Click();
    void CmdDelEnd_Click();
    void CmdDelStart_Click();

    QTabWidget *SSTab1;
    QRadioButton *optEnd, *optStart;
    QLabel *lblTitle, *lblStart, *lblEnd, *lblNumber, *lblDate;
    QLineEdit *txtDate, *txtDesc, *txtDateStart, *txtDescStart, *txtNumber, *txtDateSanad;
    QCheckBox *chkStart, *chkDelStart, *chkTabdil, *chkDelEnd, *chkNextStart;
    QPushButton *cmdBaresiCode, *cmdSabt, *cmdCancel, *cmdAutoSanadNumber, *cmdAutoSanadDate, *CmdDelStart, *CmdDelEnd;
    QProgressBar *ProgressBar;

private:
    void load();
    void buildCreateTab(QWidget *page);
    void buildRemoveTab(QWidget *page);
    void report(const core::YearEndResult &result);
    core::YearEnd yearEnd() const;

    const Session &m_session;
    Mode m_mode = Neutral;
    int m_year;
};

} // namespace tarvelo::accounting::years
