#pragma once
// The device-library console: the library box's events in a raw log and in
// words, its calls on the call grid and in the call log, each taken line
// recorded to a file in the data folder's Calls, a line played, the device's
// information shown. One hidden instance takes the events even while closed.
#include "callerid/core/CallLogWriter.h"
#include "callerid/core/ConsoleCallDesk.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QQueue>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::callerid {

class CallerSettingsPanel;

class FormDemo : public QMainWindow {
    Q_OBJECT
public:
    explicit FormDemo(Session &session, QWidget *parent = nullptr);

    // Loads the device library (once per process) and takes its events.
    void startLibrary();
    // Whether the start-up ran (it runs once, however the window came to be).
    bool started() const { return m_started; }
    // The recording file of `line` taken now: <data>/Calls/MM-dd-yyyy-HH-mm-ss[line].mp3.
    QString GenerateFileName(int line) const;
    // Stores the calls in the log, off this window's thread.
    CallLogWriter &callLog() { return *m_writer; }

    CallerSettingsPanel *panel = nullptr;
    QLabel *lblVazeyat = nullptr;
    QTableWidget *GridId = nullptr;
    QCheckBox *chkView = nullptr;
    QFrame *fraLog = nullptr;
    QListWidget *ListLog = nullptr;
    QListWidget *ListDescription = nullptr;
    QPushButton *ButtonInfo = nullptr;
    QPushButton *ButtonClearDescription = nullptr;
    QPushButton *ButtonClearLog = nullptr;
    QComboBox *ComboPlay = nullptr;

public slots:
    // One library event; events that come while one is handled wait and are
    // handled after it, in order, each with the time it came. Nothing here
    // opens a box: a bad event or a failed call is noted in the description list.
    void CIDR_Event(int line, const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Arrived {
        int line;
        QString text;
        QDateTime at;
    };
    void handle(const Arrived &event);
    void describe(int line, const QString &description, const QDateTime &at);
    void openHost(const CallerIdSettings &s);

    Session &m_session;
    db::Database m_callerId;
    std::optional<db::Database> m_host;
    QQueue<Arrived> m_waiting;
    bool m_busy = false;
    bool m_connected = false;
    bool m_started = false;
    std::unique_ptr<CallLogWriter> m_writer;
};

} // namespace tarvelo::callerid
