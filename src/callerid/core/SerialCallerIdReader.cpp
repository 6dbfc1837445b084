/*
 * Turns a timer's ticks into box events: startDevice opens the line and builds the parser, then
 * each pollOnce feeds it the waiting bytes and emits what it recognises. Relay commands go out
 * over the same open line.
 */
#include "callerid/core/SerialCallerIdReader.h"

#include "common/core/AppError.h"

namespace tarvelo::callerid {

SerialCallerIdReader::SerialCallerIdReader(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &SerialCallerIdReader::pollOnce);
}

SerialCallerIdReader::~SerialCallerIdReader() = default;

void SerialCallerIdReader::start(int oldPortNumber, const QString &portSettings, BoxKind kind, int bps,
                                 const NumberRules &rules, int intervalMs)
{
    if (oldPortNumber <= 0)
        throw AppError(8002, QStringLiteral("Invalid port number (%1)").arg(oldPortNumber));
    startDevice(serial::deviceForPort(oldPortNumber), portSettings, kind, bps, rules, intervalMs);
}

void SerialCallerIdReader::startDevice(const QString &device, const QString &portSettings, BoxKind kind, int bps,
                                       const NumberRules &rules, int intervalMs)
{
    // Closes any earlier line first. The timer starts last, so when parsing the settings or
    // opening throws, no polling is left running.
    stop();
    m_line.open(device, serial::LineSettings::parse(portSettings.isEmpty() ? QStringLiteral("9600,n,8,1") : portSettings));
    m_parser = std::make_unique<CallerIdParser>(kind, bps, rules);
    m_timer.start(intervalMs);
}

void SerialCallerIdReader::stop()
{
    m_timer.stop();
    m_line.close();
}

bool SerialCallerIdReader::sendRelay(int line, bool cut)
{
    if (!m_line.isOpen())
        return false;
    m_line.write(RelayCommand(line, cut));
    return true;
}

void SerialCallerIdReader::cutThenRelease(int line, int releaseAfterMs)
{
    if (!sendRelay(line, true))
        return;
    // The release goes to the port that got the cut, once per cut line.
    QTimer *&release = m_release[line];
    // operator[] put a null pointer here for a line not cut before. The timer is connected only
    // once; connecting at each cut would send several releases.
    if (!release) {
        release = new QTimer(this);
        release->setSingleShot(true);
        connect(release, &QTimer::timeout, this, [this, line] { sendRelay(line, false); });
    }
    // Restarts a running wait: with 900 ms, cuts at 0 and 500 give one release at 1400.
    release->start(releaseAfterMs);
}

void SerialCallerIdReader::pollOnce()
{
    if (!m_line.isOpen() || !m_parser)
        return;
    const QByteArray bytes = m_line.readWaiting();
    // An empty read still goes to feed() while the parser has something pending; only a truly idle
    // poll ends here.
    if (bytes.isEmpty() && !m_parser->pending())
        return;
    for (const BoxEvent &e : m_parser->feed(bytes))
        emit boxEvent(e);
}

} // namespace tarvelo::callerid
