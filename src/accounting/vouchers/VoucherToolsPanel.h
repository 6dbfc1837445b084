#pragma once
// The editor's tools ("تنظيمات و امكانات"): browsing and running stored
// vouchers, the save switches, the reversal of a range of final vouchers,
// printing to the printer directly, and the launchers of the books, the
// coding, the signatures, the vouchers held open and the settings. The
// browsing commands load through the form; the launchers open by name.
#include "accounting/vouchers/VoucherEditing.h"

#include <QGroupBox>

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::vouchers {

class VoucherToolsPanel : public QGroupBox {
    Q_OBJECT
public:
    using Mode = EditorOpening::Mode;
    VoucherToolsPanel(Session &session, QWidget *parent = nullptr);

    std::function<void()> closed;          // X: the tools switch goes off
    std::function<void()> settingsChanged; // the settings screen was closed

    // Opened by the tools switch: what the mode, a final voucher and a save
    // in progress leave enabled (chkTools_Click).
    void openFor(Mode mode, bool finalVoucher, bool saving);

    void cmdSetting_Click();
    void cmdEmza_Click();
    void cmdOpenAsnad_Click();

    QTabWidget *SSTab1;
    QPushButton *cmdNew, *cmdEdit1, *cmdDel, *cmdFirst, *cmdPerv, *cmdNext, *cmdLast, *cmdView, *cmdClose;
    QCheckBox *chkViewCode, *chkPrintSabt, *chkNewClose, *chkEditClose, *chkRun, *chkBargasht, *chkSendPrint;
    QComboBox *cmbSanadNumber, *cmbGhateeNumber;
    QPushButton *cmdRun, *cmdBarghashtGhatee;
    QPushButton *cmdTaraz, *cmdDafater, *cmdRoznameh, *cmdCode, *cmdCopy, *cmdRepTop, *cmdEmza, *cmdOpenAsnad, *cmdSetting;

private:
    QWidget *buildSettings();
    QWidget *buildLaunchers();
    void connectLaunchers();
    void openModal(const QString &form);

    Session &m_session;
};

} // namespace tarvelo::accounting::vouchers
