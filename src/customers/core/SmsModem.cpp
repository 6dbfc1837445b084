/*
 * Sends one SMS over a serial line. The short overload turns the fixed port number into a device
 * name and passes on to the long one, which opens, uses and closes the line within a single call.
 */
#include "customers/core/SmsModem.h"
#include "common/core/PhoneDigits.h"
#include "common/serial/SerialPort.h"

#include <QElapsedTimer>
#include <QThread>

namespace tarvelo::customers {

void sendSms(const QString &device, const QString &number, const QString &text, int settleMs)
{
    serial::SerialLine line;
    line.open(device, serial::LineSettings::parse(kModemSettings));
    const char cr = '\r';
    line.readWaiting();
    line.write(QByteArrayLiteral("AT+CMGF=1") + cr);
    line.readWaiting();
    line.write(QByteArrayLiteral("AT+CMGS=") + mobileDigits(number).toLatin1() + cr);
    line.readWaiting();
    line.write(text.toUtf8() + cr);
    line.readWaiting();
    line.write(QByteArray(1, char(26)));
    line.readWaiting();
    // A settle time of zero or less closes the line right after the last read.
    if (settleMs > 0)
        QThread::msleep(static_cast<unsigned long>(settleMs));
    line.close();
}

void sendSms(const QString &number, const QString &text)
{
    sendSms(serial::deviceForPort(kModemPort), number, text);
}

} // namespace tarvelo::customers
