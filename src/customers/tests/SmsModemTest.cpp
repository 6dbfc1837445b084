/*
 * Checks the bytes a text message puts on the modem's line, with a pseudo-terminal standing in for
 * the device, and that the port map decides which device the modem port means.
 */
#include "common/core/DataFolder.h"
#include "common/serial/SerialPort.h"
#include "customers/core/SmsModem.h"
#include "common/testing/PtyPair.h"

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

using fixture::PtyPair;

TEST(SmsModem, SendsTheTextModeCommandsExactly)
{
    PtyPair pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    // CMGF=1 selects text mode, and 0x1A (Ctrl+Z) after the text ends the message and has the
    // modem send it.
    const QByteArray expected = QByteArrayLiteral("AT+CMGF=1\rAT+CMGS=09121234567\rhello\r\x1A");
    // A mobile written with the country code goes out as the register keeps it.
    for (const char *number : {"09121234567", "+98 912 123 4567"}) {
        customers::sendSms(pty.slave, QString::fromLatin1(number), QStringLiteral("hello"), 0);
        EXPECT_EQ(pty.readAll(), expected) << number;
    }
}

TEST(SmsModem, ModemPortComesFromThePortMap)
{
    QTemporaryDir dir;
    // The data folder's path is shared by the whole process, so it is kept here and set back at
    // the end.
    const QString previous = DataFolder::path();
    DataFolder::setPath(dir.path()); // the port map lives in the data folder's settings
    PtyPair pty;
    serial::setDeviceForPort(customers::kModemPort, pty.slave);
    EXPECT_EQ(serial::deviceForPort(customers::kModemPort), pty.slave);
    serial::setDeviceForPort(customers::kModemPort, QStringLiteral("/nonexistent/tty"));
    // No port is passed, so the mapped one is used; it now names a device that cannot be opened,
    // and the failure must reach the caller.
    EXPECT_ANY_THROW(customers::sendSms(QStringLiteral("1"), QStringLiteral("hello")));
    DataFolder::setPath(previous);
}

} // namespace
