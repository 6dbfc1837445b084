#include "common/testing/PtyPair.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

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
