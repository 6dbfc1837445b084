#pragma once
#include "cash/core/CashBoxes.h"
#include "cash/core/Personnel.h"

#include <QDialog>
#include <QSqlRecord>

#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tarvelo {
class Session;
}
namespace tarvelo::ui {
class RecordController;
class RecordToolbar;
}

namespace tarvelo::cash {

// The base-data form: the cash-box tab with its deposit frame, the personnel
// tab and the payroll layout, one screen per mode.
class frmInterData : public QDialog {
    Q_OBJECT
public:
    enum Mode { Unset = 0, ModeCashBoxes = 1, ModeFoods = 2, ModePersonnel = 3, ModeCashBoxesNoCodes = 5 };

    // `mode` is what the caller set before showing the form; Unset takes the
    // mode set last since the program started.
    explicit frmInterData(Session &session, int mode = Unset, QWidget *parent = nullptr);

    // In food mode the form asks the screen registry for this name, with
    // itself as the parent, to fill its food and recipe pages.
    static inline const QString kFoodTabsScreen = QStringLiteral("frmInterData.FoodTab");
    static int lastMode();
    int mode() const { return m_mode; }

    bool newFlag() const { return m_new; }
    bool editFlag() const { return m_edit; }

    QTabWidget *SSTab1 = nullptr;

    // Cash-box tab.
    QFrame *SSFrame1 = nullptr;
    QLineEdit *txtSandoghNum = nullptr, *txtSandogName = nullptr, *txtSandogDate = nullptr;
    QPushButton *cmdSandoghDate = nullptr;
    QCheckBox *chkSandoghRaked = nullptr;
    QLineEdit *txtCodeColS = nullptr, *txtCodeMoeenS = nullptr, *txtCodeTafsiliS = nullptr, *txtCodeMarkazS = nullptr,
              *txtCodeSh = nullptr;
    QPushButton *cmdColS = nullptr, *cmdMoeenS = nullptr, *cmdTafsiliS = nullptr, *cmdMarkazS = nullptr, *cmdCodeSh = nullptr;
    QLabel *lblCodeColS = nullptr, *lblCodeMoeenS = nullptr, *lblCodeTafsiliS = nullptr, *lblCodeMarkazS = nullptr,
           *lblCodeSh = nullptr;
    QPushButton *cmdVariz = nullptr;
    QTableWidget *GridSandogh = nullptr;
    ui::RecordToolbar *tlbInfo = nullptr;

    // Deposit frame.
    QFrame *SSFrame8 = nullptr;
    QLineEdit *txtDateVariz = nullptr, *txtDescVariz = nullptr, *txtCurVariz = nullptr, *txtCodeTaraf = nullptr,
              *txtNameTaraf = nullptr;
    QPushButton *cmdHazinehDate = nullptr, *cmdViewTaraf = nullptr, *cmdRepReport = nullptr, *cmdClose = nullptr;
    QTableWidget *GridCur = nullptr;
    ui::RecordToolbar *tlbDesc = nullptr;
    QFrame *SSFrame9 = nullptr;
    QLineEdit *txtRepDateAz = nullptr, *txtRepDateTa = nullptr, *txtCodeRep = nullptr, *txtNameRep = nullptr;
    QPushButton *cmdSelectRep = nullptr;

    // Personnel tab.
    QFrame *farPer = nullptr;
    QLineEdit *txtPerCode = nullptr, *txtPerName = nullptr, *txtPerLastName = nullptr, *txtPerFather = nullptr,
              *txtPerMahal = nullptr, *txtPerId = nullptr, *txtPerDateStart = nullptr, *txtPerAddress = nullptr,
              *txtPerTel = nullptr, *txtMobile = nullptr;
    QComboBox *cmbPerSemat = nullptr;
    QCheckBox *chkPerRaked = nullptr;
    QPushButton *cmdPerDate = nullptr, *cmdbarCode = nullptr;
    QTableWidget *GridPer = nullptr;
    ui::RecordToolbar *tlbPer = nullptr;

    // The deposit frame's rows and current entry, for the deposit report.
    const QVector<QSqlRecord> &depositRows() const { return m_deposits; }
    qint64 currentDeposit() const { return m_depositCurrent; }
    // The person shown, pending or stored, as the barcode card prints it.
    cash::Person shownPerson() const;

    // Routines the pickers and the tab Parts name.
    void SetGridSandoghHeader();
    void RsToTextSandogh();
    void ClearObjectSandogh();
    void SetGridPerHeader();
    void FillterVariz();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void foodEditingChanged(bool editing);

private:
    void hostFoodTab();
    void showDeposits(const QVector<QSqlRecord> &rows);
    bool tab1Property(const QString &name) const;
    void buildSandoghTab(QWidget *page);
    void buildDepositFrame(QWidget *page);
    void buildPersonnelTab(QWidget *page);
    void buildPayrollTab(QWidget *page);
    void loadSandogh();
    void loadPersonnel();

    // Cash-box tab handlers.
    void wireSandoghRecord();
    bool saveSandogh();
    bool removeSandogh();
    void moveSandogh(int step);
    void GridSandogh_Click();
    void pickCode(int request);
    void cmdSandoghDate_Click();
    void readSandoghSet();

    // Deposit frame.
    void cmdVariz_Click();
    void cmdClose_Click();
    void wireDepositRecord();
    bool saveDeposit();
    void GridCur_Click();
    void cmdViewTaraf_Click();
    void cmdHazinehDate_Click();
    void cmdSelectRep_Click();
    void cmdRepReport_Click();
    void SetGridCurHeader();
    void RsToTextVariz();
    void ClearObjectVariz();
    void setDepositBrowse(bool empty);
    // Another workstation changed or deleted the deposit: the list as stored
    // now, on the same row while it is there.
    bool showStoredDeposits();

    // Personnel tab.
    void wirePersonnelRecord();
    bool savePerson();
    bool removePerson();
    void movePerson(int step);
    void GridPer_Click();
    void cmdPerDate_Click();
    void cmdbarCode_Click();
    void RsToTextPer();
    void ClearPer();
    void readPersonnelSet();

    Session &m_session;
    int m_mode = Unset;
    bool m_new = false;
    bool m_edit = false;

    QVector<cash::CashBox> m_boxes;
    int m_boxRow = -1;
    qint64 m_currentSandogh = 0;

    // One record state per toolbar: the cash boxes, the deposit frame, the personnel.
    ui::RecordController *m_boxRecord = nullptr;
    ui::RecordController *m_depositRecord = nullptr;
    ui::RecordController *m_perRecord = nullptr;
    QVector<QSqlRecord> m_deposits;
    qint64 m_depositCurrent = 0;
    std::optional<db::Loaded> m_depositStamp; // the shown deposit as read, for the write's check

    QVector<cash::Person> m_people;
    int m_perRow = -1;
    std::optional<db::Loaded> m_perStamp; // the shown person as read, for the write's check
    std::optional<db::Loaded> m_boxStamp; // the shown cash box as read, likewise
};

} // namespace tarvelo::cash
