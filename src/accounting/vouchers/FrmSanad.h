#pragma once
#include "common/db/RowStamp.h"

#include <optional>
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/Voucher.h"
#include "accounting/picker/CodePicker.h"
#include "accounting/vouchers/VoucherEditing.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::vouchers {

class LineSearchPanel;
class OperationsPanel;
class VoucherCommandBar;
class VoucherHeaderPanel;
class VoucherLinesPanel;
class VoucherToolsPanel;
class VoucherTotalsBar;

// The accounting voucher editor: the header, lines, totals, command and tools
// panels on its first tab, and the tabs of existing vouchers and of
// operations on temporary vouchers. The form holds the opening mode, the
// shown voucher, its lock and its stamp, and wires the panels: what they
// hold goes to the accounting core only through its save.
class FrmSanad : public QDialog {
    Q_OBJECT
public:
    using Mode = EditorOpening::Mode;
    FrmSanad(Session &session, const EditorOpening &opening, QWidget *parent = nullptr);
    ~FrmSanad() override;

    // The account code picker; tests put a stand-in here.
    std::function<std::optional<picker::PickedCode>(int request, const QString &parentCol, const QString &parentMoeen)> pickCode;

    Mode mode() const { return m_mode; }
    bool editing() const { return m_editing; }
    int shownNumber() const { return m_number; }
    // The voucher asked for could not be opened (held by another
    // workstation, gone, refused): the editor is not shown at all, so no
    // blank editor waits with its commands enabled.
    bool openRefused() const { return m_openRefused; }
    int exec() override;
    void open() override;
    // Every way out (Escape, the close box, بازگشت) asks before what was
    // typed is dropped, and gives back the lock the editor holds.
    void reject() override;
    // The rows written so far (the working copy), in order.
    QVector<core::VoucherLine> workingLines() const;
    const QList<qint64> &removedLines() const;
    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int row, int column);
    QString cell(int row, int column) const;
    // The cell editor laid on the current cell, while there is one.
    QLineEdit *txtEditSanad() const;

    // Commands.
    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdUndo_Click();
    void cmdSabt_Click();
    void CmdDelSanad_Click();
    void cmdDel_Click();
    void cmdPrint_Click();
    void cmdBarghasht_Click();
    void cmdBarghashtGhatee_Click();
    void cmdFirst_Click();
    void cmdPerv_Click();
    void cmdNext_Click();
    void cmdLast_Click();
    void cmdRun_Click();
    void cmdView_Click();
    void chkTools_Click();

    // The panels' controls under their old names.
    QTabWidget *TabMaster;
    // Header.
    QLineEdit *txtNumberSanad, *txtDateSanad, *txtDescSanad;
    QComboBox *cmbTypeSanad;
    QLabel *lblTypeSabt, *lblDescCode, *lblDescMarkaz, *lblDescJoze;
    QPushButton *cmdAutoSanadNumber, *cmdAutoSanadDate;
    // Lines and totals.
    QTableWidget *GridSanad;
    QLabel *lblBedehkar, *lblBestankar, *lblTextBaghi, *lblBaghimandeh;
    QLabel *lblCurUser, *lblUserNewSanad, *lblLastModify;
    QGroupBox *SSFrameHelp;
    QTableWidget *GridViewCode; // the codes of the current column, shown on request
    // Commands.
    QPushButton *cmdSabt, *cmdEdit, *cmdUndo, *CmdDelSanad, *cmdPrint, *cmdBarghasht, *cmdExit, *cmdHelp;
    QCheckBox *chkTools;
    // Tools panel.
    QGroupBox *fraTools;
    QTabWidget *SSTab1;
    QPushButton *cmdNew, *cmdEdit1, *cmdDel, *cmdFirst, *cmdPerv, *cmdNext, *cmdLast, *cmdView, *cmdClose;
    QCheckBox *chkViewCode, *chkPrintSabt, *chkNewClose, *chkEditClose, *chkRun, *chkBargasht, *chkSendPrint;
    QComboBox *cmbSanadNumber, *cmbGhateeNumber;
    QPushButton *cmdRun, *cmdBarghashtGhatee;
    QPushButton *cmdTaraz, *cmdDafater, *cmdRoznameh, *cmdCode, *cmdCopy, *cmdRepTop, *cmdEmza, *cmdOpenAsnad, *cmdSetting;
    LineSearchPanel *searchPanel;
    OperationsPanel *operationsPanel;

private:
    void buildForm();
    void adoptNames();
    void wireCommands();
    void Form_Load();
    void NewSanad();
    void ShowSanad(const core::Voucher &voucher);
    QList<int> browsedNumbers() const;
    bool loadVoucher(int number, std::optional<int> leftNumber);
    void releaseShown();
    // What was typed, when leaving: saved, dropped or kept as the user answers.
    enum class Leaving { Stay, Go, Closed };
    Leaving askBeforeLeaving();
    // Leaves editing and shows the voucher as stored now.
    void showStored();
    bool saveVoucher();
    void openModal(const QString &form, const QVariantMap &mode = {});
    bool entering() const { return m_mode == Mode::New || m_editing; }

    Session &m_session;
    VoucherEditing m_editing_service;
    core::AccountingSettings m_settings;
    // Their version, taken before they were read: the save carries it.
    std::optional<db::Loaded> m_settingsStamp;
    void readSettings();
    Mode m_mode = Mode::New;
    bool m_finalVoucher = false;
    bool m_editing = false;  // edit mode after the Edit command
    bool m_locked = false;   // this user holds the shown voucher's lock
    bool m_openRefused = false;
    int m_number = 0;        // the voucher shown (CurrentSanadNumber)
    std::optional<db::Loaded> m_stamp; // the shown voucher as it was loaded, for the save's check (a final one's for its taking back)
    QString m_editStartDate;
    QStringList m_newHeader; // the header as a new voucher starts: what is typed differs from it
    QStringList headerTexts() const;
    QString m_clashDate;
    bool m_closingAfterSave = false;
    VoucherHeaderPanel *m_header = nullptr;
    VoucherLinesPanel *m_lines = nullptr;
    VoucherTotalsBar *m_totals = nullptr;
    VoucherCommandBar *m_commands = nullptr;
    VoucherToolsPanel *m_tools = nullptr;
};

} // namespace tarvelo::accounting::vouchers
