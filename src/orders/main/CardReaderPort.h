#pragma once
// The order form's card and wristband reader: port 1 at "9600,n,8,1",
// polled every 300 ms on the user-interface thread. What a poll brings is
// judged by CardReaderInput; an identifier to look up is handed on.
#include "common/serial/SerialPort.h"
#include "orders/core/CardReaderInput.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace tarvelo::orders {

class CardReaderPort : public QObject {
    Q_OBJECT
public:
    explicit CardReaderPort(QObject *parent = nullptr);

    // Opens the reader's device (the old port 1 unless named) and starts polling.
    void open(const QString &device = {});
    void close();
    bool isOpen() const { return m_line.isOpen(); }
    bool isPolling() const { return m_timer.isActive(); }

    // One poll, as the timer runs it (tests call it directly).
    void poll();

    std::function<bool()> orderOpen;
    std::function<void(const QString &identifier)> swiped;

private:
    serial::SerialLine m_line;
    CardReaderInput m_input;
    QTimer m_timer;
};

} // namespace tarvelo::orders
