/*
 * Maps old port numbers to devices, converts line settings to and from text, and reads identifiers
 * from a polled serial reader. On each timer tick CardReader takes the waiting bytes from its
 * SerialLine, passes them through CardFrames and emits a signal for each finished identifier.
 * Bytes of an unfinished read stay in CardFrames between ticks, so opening and closing the reader
 * both reset it. The port mapping lives in the application settings, and failures to open are
 * thrown as AppError.
 */
#include "common/serial/SerialPort.h"
#include "common/core/AppError.h"
#include "common/core/AppSettings.h"

namespace tarvelo::serial {

namespace {
QString settingKey(int n) { return QStringLiteral("SerialPorts/COM%1").arg(n); }
std::function<void(const QString &)> &afterOpen()
{
    // Built on the first call and shared by the whole process, so a hook stays set until it is
    // replaced.
    static std::function<void(const QString &)> hook;
    return hook;
}
// The old programs' port numbers.
constexpr int kHighestPortNumber = 16;
} // namespace

void setAfterOpenForTests(std::function<void(const QString &device)> hook) { afterOpen() = std::move(hook); }

QString portCaption(const QString &device)
{
    // The lowest number wins when several lead to one device. With nothing set on Linux,
    // /dev/ttyS1 gives "COM2 (/dev/ttyS1)".
    for (int n = 1; n <= kHighestPortNumber; ++n)
        if (deviceForPort(n) == device)
            return QStringLiteral("COM%1 (%2)").arg(n).arg(device);
    return device;
}

QString deviceForPort(int n)
{
#ifdef Q_OS_WIN
    const QString fallback = QStringLiteral("COM%1").arg(n);
#else
    // Device names count from 0 and port numbers from 1: 3 gives /dev/ttyS2. Zero and negative
    // numbers fall to /dev/ttyS0.
    const QString fallback = QStringLiteral("/dev/ttyS%1").arg(n > 0 ? n - 1 : 0);
#endif
    const QString v = AppSettings::value(settingKey(n)).toString().trimmed();
    return v.isEmpty() ? fallback : v;
}

bool isPortNamed(int n) { return !AppSettings::value(settingKey(n)).toString().trimmed().isEmpty(); }

// Storing a blank text undoes the mapping: isPortNamed() turns false and deviceForPort() returns
// its default again.
void setDeviceForPort(int n, const QString &device) { AppSettings::setValue(settingKey(n), device); }

LineSettings LineSettings::parse(const QString &text)
{
    const QStringList p = text.split(QLatin1Char(','));
    auto bad = [&] { return AppError(380, QStringLiteral("تنظيمات درگاه معتبر نمي باشد: ") + text); };
    if (p.size() != 4)
        throw bad();
    LineSettings s;
    bool ok = false;
    s.baud = p[0].trimmed().toInt(&ok);
    if (!ok || s.baud <= 0)
        throw bad();
    // Blanks and case are ignored, so "9600, E ,7,1" reads as even parity.
    const QString par = p[1].trimmed().toLower();
    if (par == QLatin1String("n")) s.parity = QSerialPort::NoParity;
    else if (par == QLatin1String("e")) s.parity = QSerialPort::EvenParity;
    else if (par == QLatin1String("o")) s.parity = QSerialPort::OddParity;
    else if (par == QLatin1String("m")) s.parity = QSerialPort::MarkParity;
    else if (par == QLatin1String("s")) s.parity = QSerialPort::SpaceParity;
    else throw bad();
    const int bits = p[2].trimmed().toInt(&ok);
    if (!ok || bits < 5 || bits > 8)
        throw bad();
    // The enum's values are the bit counts themselves, so the cast holds once the range 5 to 8 is
    // checked.
    s.dataBits = QSerialPort::DataBits(bits);
    const QString stop = p[3].trimmed();
    if (stop == QLatin1String("1")) s.stopBits = QSerialPort::OneStop;
    else if (stop == QLatin1String("1.5")) s.stopBits = QSerialPort::OneAndHalfStop;
    else if (stop == QLatin1String("2")) s.stopBits = QSerialPort::TwoStop;
    else throw bad();
    return s;
}

QString LineSettings::text() const
{
    // Indexed by QSerialPort's parity values, which run 0, 2, 3, 4, 5. The '?' at 1 fills the gap
    // and keeps 'e' at 2.
    const char parities[] = {'n', '?', 'e', 'o', 's', 'm'};
    const int p = int(parity);
    // OneAndHalfStop has the value 3, so it needs its own text; the values of OneStop and TwoStop
    // are already 1 and 2.
    const QString stop = stopBits == QSerialPort::OneAndHalfStop ? QStringLiteral("1.5") : QString::number(int(stopBits));
    return QStringLiteral("%1,%2,%3,%4").arg(baud).arg(QChar(p >= 0 && p < 6 ? parities[p] : '?')).arg(int(dataBits)).arg(stop);
}

namespace texts {
QString portBusy() { return QStringLiteral("درگاه در اختيار برنامه ديگري است؛ آن برنامه را ببنديد و دوباره امتحان كنيد"); }
QString portInvalid() { return QStringLiteral("درگاه وارد شده معتبر نمي باشد"); }
QString settingsRefused(const QString &device, const LineSettings &settings)
{
    return QStringLiteral("درگاه %1 باز شد ولي دستگاه آن تنظيمات %2 را نپذيرفت؛ دستگاه و تنظيمات درگاه را بررسي كنيد")
        .arg(portCaption(device), settings.text());
}
} // namespace texts

SerialLine::SerialLine() = default;
SerialLine::~SerialLine() { close(); }

void SerialLine::open(const QString &device, const LineSettings &s)
{
    // The old port is released first, as reopening the same device could otherwise find it held by
    // this very object. A failed open therefore leaves the line closed.
    close();
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(device);
    if (!port->open(QIODevice::ReadWrite))
        throw AppError(port->error() == QSerialPort::PermissionError ? kPortBusy : kPortInvalid,
                       port->error() == QSerialPort::PermissionError ? texts::portBusy() : texts::portInvalid());
    if (const auto hook = afterOpen()) // a copy: the hook may take itself away
        hook(device);
    // These are set after opening so that the device itself answers. Set earlier, they would be
    // applied inside open(), and a refusal could not be told from a port that does not open.
    if (!port->setBaudRate(s.baud) || !port->setParity(s.parity) || !port->setDataBits(s.dataBits) || !port->setStopBits(s.stopBits)
        || !port->setFlowControl(QSerialPort::NoFlowControl)) {
        // The system's reason is English and names the device only: the user
        // is told which port, and which settings, in Persian.
        port->close();
        throw AppError(kPortSettingsRefused, texts::settingsRefused(device, s));
    }
    // Kept only once every setting is accepted; until then a throw destroys the local port and
    // isOpen() stays false.
    m_port = std::move(port);
}

void SerialLine::close()
{
    if (m_port) {
        m_port->close();
        m_port.reset();
    }
}

bool SerialLine::isOpen() const { return m_port && m_port->isOpen(); }

QByteArray SerialLine::readWaiting()
{
    if (!isOpen())
        return {};
    // Take what the system holds now without waiting for the event loop.
    if (m_port->bytesAvailable() == 0)
        m_port->waitForReadyRead(0);
    return m_port->readAll();
}

void SerialLine::write(const QByteArray &bytes)
{
    if (!isOpen())
        throw AppError(8018, QStringLiteral("درگاه باز نيست"));
    // The write is only queued here; the wait below pushes it out and can block the caller for up
    // to a second.
    m_port->write(bytes);
    m_port->waitForBytesWritten(1000);
}

QString cardIdentifier(const QString &raw)
{
    QString out;
    for (QChar c : raw)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
            out += c;
    // Trimmed after the control characters are gone, so blanks beside them go too: STX, " 12 34 ",
    // CR gives "12 34", with the inner blank kept.
    return out.trimmed();
}

QStringList CardFrames::feed(const QByteArray &bytes)
{
    QStringList done;
    // Clears the buffer even when nothing readable was in it. With CR LF, the CR completes the
    // identifier and the LF then finds an empty buffer and adds nothing.
    auto finish = [&] {
        const QString id = cardIdentifier(QString::fromLatin1(m_buffer));
        m_buffer.clear();
        if (!id.isEmpty())
            done << id;
    };
    if (bytes.isEmpty()) {
        // A quiet poll ends a read that had no end marker.
        if (!m_buffer.isEmpty())
            finish();
        return done;
    }
    for (char b : bytes) {
        if (b == '\x02') { // start of a frame: what came before was noise or a finished read
            if (!m_buffer.isEmpty())
                finish();
            continue;
        }
        if (b == '\x03' || b == '\r' || b == '\n') {
            finish();
            continue;
        }
        // Kept across calls: polls bringing "12" and then "34" plus CR give "1234" once, but an
        // empty poll between them would give "12" and "34".
        m_buffer.append(b);
    }
    return done;
}

CardReader::CardReader(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &CardReader::poll);
}

// Members go in reverse order of declaration, so the timer is gone before the line closes its
// port.
CardReader::~CardReader() = default;

void CardReader::open(int oldPortNumber, const QString &settings, int intervalMs)
{
    openDevice(deviceForPort(oldPortNumber), settings, intervalMs);
}

void CardReader::openDevice(const QString &device, const QString &settings, int intervalMs)
{
    m_timer.setInterval(intervalMs);
    // Drops a half-read identifier, which would otherwise be joined to the first bytes from the
    // new port.
    m_frames = CardFrames();
    m_line.open(device, LineSettings::parse(settings));
    // Reached only when the settings parsed and the port opened, as both throw otherwise.
    m_timer.start();
}

void CardReader::close()
{
    m_timer.stop();
    m_line.close();
    m_frames = CardFrames();
}

void CardReader::poll()
{
    // After a failed reopen the timer may still run from the earlier open while the line is
    // closed.
    if (!m_line.isOpen())
        return;
    const QStringList ids = m_frames.feed(m_line.readWaiting());
    for (const QString &id : ids)
        emit identifierRead(id);
}

} // namespace tarvelo::serial
