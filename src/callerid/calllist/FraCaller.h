#pragma once
// The caller-ID frame of an order screen: the call list GridId with its
// buttons, fed by a box on the screen's own serial port or, in central mode,
// by the console's call log. The order screen embeds it and answers its
// signals; the frame itself never touches the order.
//
//   auto *calls = new callerid::FraCaller(session, this);
//   calls->setScreenDate(lblDate->text());
//   calls->load();                                   // the form's load
//   connect(calls, &FraCaller::takeCallRequested, this, [=](const callerid::ListedCall &c) {
//       switch (callerid::takeCallAction(newMode, reader::code(cmbSabtCode->currentText(), {}).value, hasLines)) { ... }
//       // recognised: cmbSabtCode = c.code and look up; else "1", look up and
//       // txtAddress = callerid::addressWithCaller(txtAddress, c.number)
//       calls->callTaken();                           // leaves the list when the settings say so
//   });
//   connect(calls, &FraCaller::registerCallerRequested, ...);   // customer register in call-in mode
//   connect(calls, &FraCaller::settingsRequested, ...);         // caller-ID settings, modal
#include "callerid/core/CallList.h"
#include "callerid/core/CallerIdSettings.h"

#include <QFrame>
#include <QTimer>

#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::callerid {

class SerialCallerIdReader;
class CallLogWriter;

class FraCaller : public QFrame {
    Q_OBJECT
public:
    explicit FraCaller(Session &session, QWidget *parent = nullptr);
    ~FraCaller() override;

    // The order form's load: central mode polls the call log; otherwise the
    // box of the main database's settings row is started when one is installed.
    void load();
    // The caller-ID button: starts the box reader (refused in central mode).
    // `onOpening`: started by the form as it opens, not by the button.
    void startReader(bool onOpening = false);
    void setScreenDate(const QString &date);
    // The takeaway counter's central poll: 10, 20 or 30 calls a tick as
    // chosen in cmdTedadCaller, listed without the purchase columns.
    void setPagedPoll(bool on);
    bool pagedPoll() const { return m_paged; }
    // The register button also works with no call chosen (an empty number).
    void setRegisterWithoutCall(bool on) { m_registerWithoutCall = on; }

    // The selected call (GridId.Row), if the row holds one.
    std::optional<ListedCall> selectedCall() const;
    // After the order form took the selected call: it leaves the list when
    // the settings row says so.
    void callTaken();
    // Asks, then removes the selected call from this list only.
    void deleteSelectedCall();

    bool centralMode() const { return m_central; }
    bool readerRunning() const;
    int callCount() const;
    SerialCallerIdReader *reader() const { return m_reader.get(); }
    // Stores this screen's own box's calls off the interface thread, so a
    // log another workstation holds locked never freezes the order screen.
    CallLogWriter &callLog();

    QTableWidget *GridId = nullptr;
    QPushButton *cmdSefaresh = nullptr;
    QPushButton *cmdDelTamas = nullptr;
    QPushButton *cmdEshterak = nullptr;
    QPushButton *cmdCallerID = nullptr;
    QPushButton *cmdSetCaller = nullptr;
    QComboBox *cmdTedadCaller = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;

public slots:
    // One tick of the central poll (the timer's; tests call it directly).
    void pollCallLog();
    // Puts a call on top of the list (the newest on top). The row the
    // operator picked stays picked; until one is picked, the newest is.
    void listCall(const tarvelo::callerid::ListedCall &call);

signals:
    void takeCallRequested(const tarvelo::callerid::ListedCall &call);
    // `knownCode`: the listed customer code of the call, 0 when none.
    void registerCallerRequested(const QString &number, qint64 knownCode);
    void settingsRequested();

private:
    void setGridHeader();
    void onBoxEvent(const BoxEvent &event);
    void removeRow(int row);
    CallIntake intake() const;
    int fiscalYear() const;

    Session &m_session;
    bool m_central = false;
    bool m_paged = false;
    bool m_registerWithoutCall = false;
    bool m_operatorPicked = false; // the current row is the operator's choice
    bool m_listing = false;        // the list itself is moving rows
    QString m_screenDate;
    std::optional<CallerIdSettings> m_settings;
    std::unique_ptr<SerialCallerIdReader> m_reader;
    std::unique_ptr<CallLogPoller> m_poller;
    std::unique_ptr<CallLogWriter> m_writer;
    QTimer m_pollTimer;
    FailureOnce m_pollFailures;
    FailureOnce m_logFailures;
};

} // namespace tarvelo::callerid
