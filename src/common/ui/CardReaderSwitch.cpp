/*
 * Opens and closes card readers and words the reasons why a port cannot be used. openCardReader
 * answers a user's action and speaks up at each failure, while startReaderQuietly reports through
 * reportDeviceOnce, which remembers the devices already named. Both catch AppError alone; any
 * other exception passes on to the caller.
 */
#include "common/ui/CardReaderSwitch.h"

#include "common/core/AppError.h"
#include "common/serial/SerialPort.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

#include <QSet>

namespace tarvelo::ui {

namespace {
constexpr int kInvalidPort = serial::kPortInvalid;
const QString kInvalidPortText = QStringLiteral("پورت وارد شده براي دستگاه کارت خوان معتبر نمي باشد");
// Held by another program: not an invalid port.
QString busyText(int port)
{
    return QStringLiteral("درگاه COM%1 كارت خوان در اختيار برنامه ديگري است؛ آن برنامه را ببنديد و دوباره امتحان كنيد").arg(port);
}

// Ours: a port the caller-ID box reads, and a reader that did not open.
QString takenText(int port)
{
    return QStringLiteral("درگاه COM%1 به دستگاه كالر آي دي اختصاص دارد؛ کارت خوان روي آن باز نمي شود").arg(port);
}
QString notOpenedText(int port)
{
    return QStringLiteral("دستگاه کارت خوان روي درگاه COM%1 باز نشد؛ برنامه بدون کارت خوان کار مي كند").arg(port);
}

// Lives as long as the process and is shared by all screens, which is what makes a report happen
// once per run.
QSet<QString> &reportedDevices()
{
    static QSet<QString> devices;
    return devices;
}
} // namespace

bool openCardReader(serial::CardReader &reader, int oldPortNumber, bool taken)
{
    if (taken) {
        reader.close();
        Messages::refuse(takenText(oldPortNumber));
        return false;
    }
    try {
        reader.open(oldPortNumber);
        return true;
    } catch (const AppError &e) {
        // Closed before the message, so the reader is not left half open while the user reads it.
        reader.close();
        if (e.number() == serial::kPortBusy)
            Messages::refuse(busyText(oldPortNumber));
        else if (e.number() == kInvalidPort)
            Messages::refuse(kInvalidPortText);
        else
            Messages::error(e.number(), kBlankLabel, e.description());
        return false;
    }
}

void switchCardReader(serial::CardReader &reader, bool on, bool taken)
{
    // The check box knows only the old port number 1.
    if (on)
        openCardReader(reader, 1, taken);
    else
        reader.close();
}

bool startReaderQuietly(int oldPortNumber, bool taken, const std::function<void()> &open)
{
    // The key holds the port but not the reason: once port 1 was reported as taken, a later "busy"
    // on it stays silent.
    const auto reportOnce = [&](const QString &text) { reportDeviceOnce(QStringLiteral("card:%1").arg(oldPortNumber), text); };
    if (taken) {
        reportOnce(takenText(oldPortNumber));
        return false;
    }
    try {
        open();
        return true;
    } catch (const AppError &e) {
        // Any other error gets the general text, without the number and description openCardReader
        // shows.
        reportOnce(e.number() == serial::kPortBusy ? busyText(oldPortNumber)
                   : e.number() == kInvalidPort    ? kInvalidPortText
                                                   : notOpenedText(oldPortNumber));
        return false;
    }
}

void reportDeviceOnce(const QString &device, const QString &text)
{
    if (reportedDevices().contains(device))
        return;
    // Noted before the warning is shown, so a second report arriving meanwhile is dropped.
    reportedDevices().insert(device);
    Messages::warning(text);
}

void forgetReportedReaders() { reportedDevices().clear(); }

} // namespace tarvelo::ui
