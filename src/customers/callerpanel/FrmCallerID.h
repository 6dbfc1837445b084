#pragma once
// The main program's caller-ID panel. List mode lists the callers its own
// box announces and hands one to the classic order form; settings mode edits
// the main database's caller-ID settings row. In both modes the panel reads
// the box on its serial port while it is open, keeps each line's lamp and
// dialled digits, and cuts outgoing calls that the barring lists bar.
//
// The hand-over talks to the order form "frmSefaresh" through its customer
// boxes, found by name: "cmbSabtCode" (enabled only while an order is created
// or edited) and "cmbSabtName", combo boxes or line edits.
#include "callerid/core/CallerIdSettings.h"
#include "callerid/core/SerialCallerIdReader.h"
#include "customers/callerpanel/CallerPanelRules.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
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

namespace tarvelo::customers {

class FrmCallerID : public QDialog {
    Q_OBJECT
public:
    enum class Mode { List = 1, Settings = 2 };

    FrmCallerID(Session &session, Mode mode, QWidget *parent = nullptr);
    ~FrmCallerID() override;

    // The form's load. False when the list mode found no settings row (the
    // message was shown; the opener closes the panel).
    bool load();
    Mode mode() const { return m_mode; }

    // Fills List1 (barred number beginnings) and List2 (allowed numbers).
    // They keep no storage: both start empty at every load.
    void setBarringLists(const QStringList &barred, const QStringList &allowed);
    // Milliseconds from a line's cut to its release.
    int relayReleaseMs = 900;

    callerid::SerialCallerIdReader &reader() { return m_reader; }
    // The calls listed, oldest first (the grid's last row is kept empty for the next).
    int callCount() const;
    std::optional<PanelCall> callAt(int row) const;

    QTabWidget *tabs = nullptr;
    QTableWidget *GridId = nullptr;
    QLabel *lblVazeyat = nullptr;
    QPushButton *cmdSefaresh = nullptr;
    QPushButton *cmdEshterak = nullptr;
    QPushButton *cmdDel = nullptr;

    QCheckBox *ChkHaveCallerID = nullptr;
    QComboBox *txtTelLong = nullptr;
    QCheckBox *chkAutoRecNew = nullptr;
    QCheckBox *chkDel = nullptr;
    QCheckBox *chkSaveCall = nullptr;
    QComboBox *cmbCompanyCallerID = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    ui::RecordToolbar *tlbInfo = nullptr;

    QFrame *fraLines = nullptr; // the line-status frame, not shown
    std::array<QLabel *, 8> Shape{};
    std::array<QLineEdit *, 8> TxtOut{};
    QListWidget *List1 = nullptr;
    QListWidget *List2 = nullptr;

public slots:
    void handleBoxEvent(const tarvelo::callerid::BoxEvent &event);
    void handOver();
    void deleteCall();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildCallsTab();
    QWidget *buildSettingsTab();
    QFrame *buildLinesFrame(QWidget *parent);
    void openDevice();
    void closeDevice();
    void listCall(const PanelCall &call);
    void showRow();
    void clearFields();
    PanelSettingsInput typedSettings() const;
    bool saveSettings();
    bool reloadSettings();
    void openRegister();

    Session &m_session;
    Mode m_mode;
    std::optional<callerid::CallerIdSettings> m_row;
    callerid::SerialCallerIdReader m_reader;
    ui::RecordController *m_record = nullptr;
};

// The screen registry's factory: mode {CallerIdFormMode: 1 list, 2 settings}.
QWidget *openCallerPanel(QWidget *parent, const QVariant &mode, Session &session);

} // namespace tarvelo::customers
