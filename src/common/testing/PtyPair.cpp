#include "common/testing/PtyPair.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace tarvelo::fixture {

PtyPair::PtyPair()
{
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return;
    slave = QString::fromLocal8Bit(ptsname(master));
}

PtyPair::~PtyPair()
{
    if (master >= 0)
        ::close(master);
}

bool PtyPair::send(const QByteArray &bytes) const
{
    return ::write(master, bytes.constData(), size_t(bytes.size())) == bytes.size();
}

bool PtyPair::sendAtSpeed(const QByteArray &bytes, int bitsPerSecond) const
{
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

} // namespace tarvelo::fixture
