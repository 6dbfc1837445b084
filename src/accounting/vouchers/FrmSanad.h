#pragma once
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/Voucher.h"
#include "accounting/picker/CodePicker.h"
#include "accounting/vouchers/LineEntry.h"
#include "accounting/vouchers/VoucherEditing.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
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
class CellEditor;

// How the editor is opened (the old mode globals and request code).
struct EditorOpening {
    enum class Mode { New, Edit, View, Delete };
    Mode mode = Mode::New;
    bool finalVoucher = false; // request 12: a final voucher is browsed
    int number = 0;            // the voucher to open (temporary or final number)
    static EditorOpening fromModeMap(const QVariantMap &map);
};

// The accounting voucher editor: header, lines grid with its cell editor,
// totals, commands, the tools panel, and the tabs of existing vouchers and
// of operations on temporary vouchers. The lines typed are the editor's own
// working copy until a save writes them through the accounting core.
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
    // The rows written so far (the working copy), in order.
    QVector<core::VoucherLine> workingLines() const;
    const QList<qint64> &removedLines() const { return m_removed; }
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
    void cmdSetting_Click();
    void cmdEmza_Click();
    void cmdOpenAsnad_Click();
    void cmdAutoSanadNumber_Click();
    void cmdAutoSanadDate_Click();
    // The cell editor's keys (the item delegate routes them here).
    bool editorKey(int key, Qt::KeyboardModifiers modifiers);

    // Header.
    QTabWidget *TabMaster;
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

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class CellEditor;
    void buildForm();
    void buildTools(QWidget *parent);
    void Form_Load();
    void LockSanadFields();
    void NewSanad();
    void ShowSanad(const core::Voucher &voucher);
    void FillGridSanad(const QVector<core::VoucherLine> &lines);
    void SumSanad();
    void ShowCodeTitles();
    void placeEditor();
    void commitCell();
    void endOfRow();
    void AddRadifGrid();
    void writeRow(int row);
    void moveTo(int row, int column);
    bool rowCheck();
    void deleteRow(bool ask);
    void copyRowAbove();
    void copyCellAbove();
    void swapAmounts();
    void insertRow();
    void multiplyAmount(int factor);
    void pickPhrase(QLineEdit *target, bool forLine);
    void showCodeList();
    void pickFromCodeList();
    void openByName(const QString &form);
    void openPicker();
    bool loadVoucher(int number, std::optional<int> leftNumber);
    void releaseShown();
    // Leaves editing and shows the voucher as stored now.
    void showStored();
    bool saveVoucher();
    void setButtons();
    void startLine(int row);
    QString editorText() const;
    void setEditorText(const QString &text);
    RowCells rowCells(int row) const;
    void setRowCells(int row, const RowCells &cells);
    int rowCount() const;
    bool isFinalShown() const { return m_finalVoucher; }

    Session &m_session;
    VoucherEditing m_editing_service;
    core::AccountingSettings m_settings;
    Mode m_mode = Mode::New;
    bool m_finalVoucher = false;
    bool m_editing = false;  // edit mode after the Edit command
    bool m_locked = false;   // this user holds the shown voucher's lock
    bool m_openRefused = false;
    int m_number = 0;        // the voucher shown (CurrentSanadNumber)
    QByteArray m_stamp;      // the shown voucher as it was loaded, for the save's check
    QString m_editStartDate;
    QString m_clashDate;
    // The working copy: what each grid row last wrote (nullopt: never written).
    struct WrittenRow {
        RowCells cells;
        QString descCode, descMarkaz;
        qint64 storedId = 0;
    };
    QVector<std::optional<WrittenRow>> m_written;
    QList<qint64> m_removed;
    EntryState m_entry;
    bool m_textChanged = false;
    bool m_insertMode = false;
    bool m_descTextEdit = false;
    bool m_codeListShown = false;
    bool m_closingAfterSave = false;
    QPointer<QLineEdit> m_editor;
};

} // namespace tarvelo::accounting::vouchers
