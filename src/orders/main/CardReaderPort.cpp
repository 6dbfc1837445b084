/*
 * Reads the serial line at each timer tick and hands an identifier accepted by CardReaderInput to
 * swiped. open starts the timer after the line has opened, so an open that throws does not start
 * it, and close stops the timer before it closes the line.
 */
#include "orders/main/CardReaderPort.h"

namespace tarvelo::orders {

CardReaderPort::CardReaderPort(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(300);
    connect(&m_timer, &QTimer::timeout, this, &CardReaderPort::poll);
}

void CardReaderPort::open(const QString &device)
{
    m_line.open(device.isEmpty() ? serial::deviceForPort(1) : device, serial::LineSettings::parse(QStringLiteral("9600,n,8,1")));
    m_timer.start();
}

void CardReaderPort::close()
{
    m_timer.stop();
    m_line.close();
}

void CardReaderPort::poll()
{
    // A failing read counts as nothing read: the next tick tries again.
    QByteArray received;
    try {
        received = m_line.readWaiting();
    } catch (const std::exception &) {
    }
    // The input judges every tick, even one that brought no bytes. Without an orderOpen callback
    // it is told that no order is open.
    const auto identifier = m_input.poll(received, orderOpen && orderOpen());
    if (identifier && swiped)
        swiped(*identifier);
}

} // namespace tarvelo::orders
