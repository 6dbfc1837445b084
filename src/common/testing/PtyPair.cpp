/*
 * Stands in for serial devices with pseudo-terminals: the test reads and writes the master
 * descriptor, while the slave's path is what the program opens as its port. Refusals run through a
 * hook called after a device is opened, which closes the master before the line settings are made.
 * Both classes install that hook through the same setter and clear it in their destructors.
 */
#include "common/testing/PtyPair.h"
#include "common/serial/SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>
#include <memory>

namespace tarvelo::fixture {

QString missingPort() { return QStringLiteral("/dev/tarvelo-no-such-port-%1").arg(::getpid()); }

PtyPair::PtyPair()
{
    master = posix_openpt(O_RDWR | O_NOCTTY);
    // On failure slave stays empty, so isOpen() is false even when master was opened; the
    // destructor still closes it.
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return;
    slave = QString::fromLocal8Bit(ptsname(master));
}

PtyPair::~PtyPair()
{
    if (m_refusing)
        serial::setAfterOpenForTests({});
    if (master >= 0)
        ::close(master);
}

void PtyPair::refuseLineSettings()
{
    m_refusing = true;
    serial::setAfterOpenForTests([this](const QString &device) {
        if (device != slave)
            return;
        serial::setAfterOpenForTests({});
        if (master >= 0)
            ::close(master);
        // Keeps the destructor from closing a descriptor number that may have been reused since.
        master = -1;
    });
}

bool PtyPair::send(const QByteArray &bytes) const
{
    return ::write(master, bytes.constData(), size_t(bytes.size())) == bytes.size();
}

bool PtyPair::sendAtSpeed(const QByteArray &bytes, int bitsPerSecond) const
{
    // Ten bits a character: at 1200 bits per second this is 10,000,000,000 / 1200 = 8,333,333 ns.
    // Deadlines add up from one start, so a late wake-up does not delay the bytes after it. The
    // speed must not be zero.
    const auto perCharacter = std::chrono::nanoseconds(10'000'000'000LL / bitsPerSecond);
    auto due = std::chrono::steady_clock::now();
    for (const char c : bytes) {
        due += perCharacter;
        std::this_thread::sleep_until(due);
        if (::write(master, &c, 1) != 1)
            return false;
    }
    return true;
}

void PtyPair::play(int bitsPerSecond, const QVector<Piece> &pieces, int settleMs) const
{
    std::atomic<bool> done{false};
    std::thread device([&] {
        for (const Piece &p : pieces) {
            sendAtSpeed(p.bytes, bitsPerSecond);
            std::this_thread::sleep_for(std::chrono::milliseconds(p.pauseMs));
        }
        done = true;
    });
    // qWait() runs this thread's events, so the program's timers can read while the device thread
    // sends; going straight to join() would hold them up.
    while (!done)
        QTest::qWait(20);
    device.join();
    QTest::qWait(settleMs);
}

QByteArray PtyPair::readAll() const
{
    QByteArray out;
    char buffer[256];
    pollfd p{master, POLLIN, 0};
    while (::poll(&p, 1, 100) > 0 && (p.revents & POLLIN)) {
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        out.append(buffer, int(n));
    }
    return out;
}

RefusingPorts::RefusingPorts(const QVector<int> &portNumbers) : m_numbers(portNumbers)
{
    for (int n : m_numbers) {
        m_before << (serial::isPortNamed(n) ? serial::deviceForPort(n) : QString());
        // The empty place has to exist first: replace() looks up the number's index and writes
        // there.
        m_ptys << nullptr;
        replace(n);
    }
    serial::setAfterOpenForTests([this](const QString &device) {
        for (qsizetype i = 0; i < m_ptys.size(); ++i)
            if (m_ptys[i] && m_ptys[i]->slave == device) {
                // Hung up: the settings the program makes next fail.
                ::close(m_ptys[i]->master);
                m_ptys[i]->master = -1;
                ++m_refused;
                // The next opening finds a fresh one; this one is named in
                // what the program says of it.
                QTimer::singleShot(0, [this, n = m_numbers[i]] { replace(n); });
                return;
            }
    });
}

RefusingPorts::~RefusingPorts()
{
    serial::setAfterOpenForTests({});
    for (qsizetype i = 0; i < m_numbers.size(); ++i) {
        serial::setDeviceForPort(m_numbers[i], m_before[i]);
        delete m_ptys[i];
    }
}

void RefusingPorts::replace(int portNumber)
{
    const qsizetype i = m_numbers.indexOf(portNumber);
    // The hung-up one is kept until the end: its slave may still be open.
    auto *fresh = new PtyPair;
    if (m_ptys[i])
        m_hungUp.push_back(std::unique_ptr<PtyPair>(m_ptys[i]));
    // Owned here until a later replace() moves it to m_hungUp or the destructor deletes it.
    m_ptys[i] = fresh;
    serial::setDeviceForPort(portNumber, fresh->slave);
}

} // namespace tarvelo::fixture
