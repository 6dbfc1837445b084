#include "common/core/DataFolder.h"
#include "common/serial/SerialPort.h"
#include "customers/core/SmsModem.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using namespace tarvelo;

namespace {

// The test plays the modem on the master side of a pseudo-terminal.
struct PtyPair {
    int master = -1;
    QString slave;
    PtyPair()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            return;
        slave = QString::fromLocal8Bit(ptsname(master));
    }
    ~PtyPair()
    {
        if (master >= 0)
            ::close(master);
    }
    QByteArray readAll() const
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
};

TEST(SmsModem, SendsTheTextModeCommandsExactly)
{
    PtyPair pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    customers::sendSms(pty.slave, QStringLiteral("09121234567"), QStringLiteral("hello"), 0);
    const QByteArray expected = QByteArrayLiteral("AT+CMGF=1\rAT+CMGS=09121234567\rhello\r\x1A");
    EXPECT_EQ(pty.readAll(), expected);
}

TEST(SmsModem, ModemPortComesFromThePortMap)
{
    QTemporaryDir dir;
    const QString previous = DataFolder::path();
    DataFolder::setPath(dir.path()); // the port map lives in the data folder's settings
    PtyPair pty;
    serial::setDeviceForPort(customers::kModemPort, pty.slave);
    EXPECT_EQ(serial::deviceForPort(customers::kModemPort), pty.slave);
    serial::setDeviceForPort(customers::kModemPort, QStringLiteral("/nonexistent/tty"));
    EXPECT_ANY_THROW(customers::sendSms(QStringLiteral("1"), QStringLiteral("hello")));
    DataFolder::setPath(previous);
}

} // namespace
