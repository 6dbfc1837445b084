#pragma once
// A caller-ID box on a serial line, polled every 300 ms: what the port
// delivered goes through the box's grammar and each event is reported.
#include "callerid/core/CallerIdParser.h"
#include "common/serial/SerialPort.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <memory>

namespace tarvelo::callerid {

class SerialCallerIdReader : public QObject {
    Q_OBJECT
public:
    explicit SerialCallerIdReader(QObject *parent = nullptr);
    ~SerialCallerIdReader() override;

    // Opens the old port number (or a device name) with `portSettings` and
    // starts polling. Throws AppError (8002 invalid port, 8015 settings
    // refused) and leaves the reader stopped.
    void start(int oldPortNumber, const QString &portSettings, BoxKind kind, int bps, const NumberRules &rules,
               int intervalMs = 300);
    void startDevice(const QString &device, const QString &portSettings, BoxKind kind, int bps,
                     const NumberRules &rules, int intervalMs = 300);
    void stop();
    bool isOpen() const { return m_line.isOpen(); }
    bool isPolling() const { return m_timer.isActive(); }
    // Keeps the port open but stops reading it (the card reader owns the desk).
    void pause() { m_timer.stop(); }

    // Writes the relay command of `line` to this box; false when the port is closed.
    bool sendRelay(int line, bool cut);
    // Cuts a line now and releases it `releaseAfterMs` later, on this box; a
    // second cut of the line before then restarts the wait.
    void cutThenRelease(int line, int releaseAfterMs = 900);

public slots:
    // One poll, as the timer does it (tests call it directly).
    void pollOnce();

signals:
    void boxEvent(const tarvelo::callerid::BoxEvent &event);

private:
    serial::SerialLine m_line;
    std::unique_ptr<CallerIdParser> m_parser;
    QTimer m_timer;
    QHash<int, QTimer *> m_release; // per line
};

} // namespace tarvelo::callerid
