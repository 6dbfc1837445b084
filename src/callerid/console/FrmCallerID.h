#pragma once
// The caller-ID console's main window: the settings panel, the call grid,
// line lamps and dialled numbers, the status panels of the two serial boxes,
// and the entries to the customer register, the call viewer, the host path
// form and the device-library window.
#include "callerid/core/CallLogWriter.h"
#include "callerid/core/ConsoleCallDesk.h"
#include "callerid/console/FormDemo.h"
#include "callerid/core/SerialCallerIdReader.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::callerid {

class CallerSettingsPanel;
class FormDemo;

// The console's call grid, shared by both windows.
void setupConsoleGrid(QTableWidget *grid);
void showConsoleGridColumns(QTableWidget *grid, const CallerIdSettings &s);
void putConsoleCall(QTableWidget *grid, const ConsoleCall &call, bool showAddress);

class FrmCallerID : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmCallerID(Session &session, QWidget *parent = nullptr);
    ~FrmCallerID() override;

    // Form_Load: settings, devices, status panels, grid, host database.
    void startUp();
    // Opens the devices of `settings` (start-up and every Save).
    void startDevices(const CallerIdSettings &settings);

    // Fills List1 (barred number beginnings) and List2 (allowed numbers);
    // no screen of the console does.
    void setBarringLists(const QStringList &barred, const QStringList &allowed);

    SerialCallerIdReader &deviceOne() { return m_one; }
    SerialCallerIdReader &deviceTwo() { return m_two; }
    FormDemo *demo() const { return m_demo; }
    // The host customer database (read only), when one is configured and open.
    const std::optional<db::Database> &host() const { return m_host; }
    // Stores the calls in the log, off this window's thread.
    CallLogWriter &callLog() { return *m_writer; }

    CallerSettingsPanel *panel = nullptr;
    QTableWidget *GridId = nullptr;
    QLabel *lblVazeyat = nullptr;
    QLabel *lblVazeyat1 = nullptr;
    QLabel *lblSaveStatus = nullptr;
    // The console's own log: frames dropped and calls that failed, each with
    // its time. Nothing on the call path opens a box.
    QListWidget *ListStatus = nullptr;
    std::array<QLabel *, 8> Shape{};
    std::array<QLineEdit *, 8> TxtOut{};
    QListWidget *List1 = nullptr;
    QListWidget *List2 = nullptr;
    QPushButton *cmdAshkhas = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdDemo = nullptr;

public slots:
    void handleBoxEvent(tarvelo::callerid::CallSource source, const tarvelo::callerid::BoxEvent &event);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void openHost(const CallerIdSettings &s);
    void showCall(const ConsoleCall &call);
    void note(const QString &text);
    ConsoleCallDesk desk() const;
    void openCallViewer();
    void openPathForm();

    Session &m_session;
    db::Database m_callerId;
    std::optional<db::Database> m_host;
    SerialCallerIdReader m_one;
    SerialCallerIdReader m_two;
    QPointer<FormDemo> m_demo;
    QPointer<QWidget> m_viewer;
    std::unique_ptr<CallLogWriter> m_writer;
};

} // namespace tarvelo::callerid
