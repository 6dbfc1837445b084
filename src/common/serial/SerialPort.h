#pragma once
#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace tarvelo::serial {

// The old programs named ports by number (COM1, COM2). A setting maps each
// number to this machine's device: "SerialPorts/COM<n>" in the settings file,
// by default /dev/ttyS<n-1> (COM<n> on Windows).
QString deviceForPort(int oldPortNumber);
// Whether the setting names a device for the port (the default is a guess).
bool isPortNamed(int oldPortNumber);
void setDeviceForPort(int oldPortNumber, const QString &device);
// The port as its user knows it: "COM<n> (device)" where a port number leads
// to the device, else the device alone.
QString portCaption(const QString &device);

// "9600,n,8,1": baud, parity (n/e/o/m/s), data bits, stop bits.
struct LineSettings {
    qint32 baud = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
    static LineSettings parse(const QString &text); // throws AppError on a bad text
    QString text() const;                           // as parse() reads it
};

// Why a port did not open, as the user reads it.
namespace texts {
// 8005: another program holds the port (its lock).
QString portBusy();
// 8002: no such port, or one that cannot be opened.
QString portInvalid();
// 8015: the port opened but its device refused the line settings.
QString settingsRefused(const QString &device, const LineSettings &settings);
} // namespace texts
inline constexpr int kPortBusy = 8005;
inline constexpr int kPortInvalid = 8002;
inline constexpr int kPortSettingsRefused = 8015;

// Tests: runs between a port's opening and its line settings with the device
// opened, as the moment a device that refuses them comes (a pseudo-terminal
// whose other end hangs up then refuses them for real). Empty: none.
void setAfterOpenForTests(std::function<void(const QString &device)> hook);

// One open serial line. Opening failures throw AppError in Persian: 8005
// when another program holds the port, 8015 when it opened but refused its
// line settings (naming the port), 8002 for any other failure.
class SerialLine {
public:
    SerialLine();
    ~SerialLine();
    void open(const QString &device, const LineSettings &settings);
    void close();
    bool isOpen() const;
    // Everything waiting in the receive buffer (empty when closed or nothing came).
    QByteArray readWaiting();
    void write(const QByteArray &bytes);

private:
    std::unique_ptr<QSerialPort> m_port;
};

// Turns what a card or wristband reader sends into identifiers. The one rule
// used when a card is registered and when it is looked up: framing and control
// characters and surrounding blanks are not part of the identifier. A read
// ends at ETX, CR or LF, or when a poll finds nothing more after some bytes,
// so an identifier that arrives over two polls is joined, not read twice.
class CardFrames {
public:
    // Adds the bytes of one poll; returns the identifiers completed by it.
    QStringList feed(const QByteArray &bytes);
    bool pending() const { return !m_buffer.isEmpty(); }

private:
    QByteArray m_buffer;
};

QString cardIdentifier(const QString &raw);

// A card reader on a polled serial line: every `intervalMs` the waiting bytes
// go through CardFrames and each identifier is reported.
class CardReader : public QObject {
    Q_OBJECT
public:
    explicit CardReader(QObject *parent = nullptr);
    ~CardReader() override;

    // Opens the old port number at "9600,n,8,1" and starts polling.
    void open(int oldPortNumber, const QString &settings = QStringLiteral("9600,n,8,1"), int intervalMs = 300);
    void openDevice(const QString &device, const QString &settings = QStringLiteral("9600,n,8,1"), int intervalMs = 300);
    void close();
    bool isOpen() const { return m_line.isOpen(); }
    bool isPolling() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

    // One poll, as the timer does it (tests call it directly).
    void poll();

signals:
    void identifierRead(const QString &identifier);

private:
    SerialLine m_line;
    CardFrames m_frames;
    QTimer m_timer;
};

} // namespace tarvelo::serial
