/*
 * Builds a version text from the kernel type and version Qt reports: WindowsVersionText() reduces
 * them to a platform id and two numbers, and windowsVersionText() turns these into a prefix
 * followed by "major.minor".
 */
#include "common/ui/forms/WinVersion.h"

#include <QStringList>
#include <QSysInfo>

namespace tarvelo::ui {

QString windowsVersionText(int platformId, int major, int minor)
{
    QString prefix;
    switch (platformId) {
    case 0: prefix = QStringLiteral("Windows "); break;
    case 1:
        // The minor number matters only for major 4: 4.0 gives "Windows95 4.0", 4.10 gives
        // "Windows98 4.10".
        if (major == 5)
            prefix = QStringLiteral("Windows 2000 ");
        else if (major < 4 || (major == 4 && minor == 0))
            prefix = QStringLiteral("Windows95 ");
        else
            prefix = QStringLiteral("Windows98 ");
        break;
    case 2: prefix = QStringLiteral("WindowsNT "); break;
    default: break;
    }
    return prefix + QString::number(major) + QLatin1Char('.') + QString::number(minor);
}

QString WindowsVersionText()
{
    // Every Windows that Qt 6 runs on is of the NT family.
    const int platformId = QSysInfo::kernelType() == QLatin1String("winnt") ? 2 : -1;
    const QStringList parts = QSysInfo::kernelVersion().split(QLatin1Char('.'));
    // Reads leading digits only, so "1-rc2" gives 1; a missing or non-numeric part gives 0.
    auto number = [&](int i) {
        if (i >= parts.size())
            return 0;
        QString digits;
        for (const QChar c : parts[i]) {
            if (!c.isDigit())
                break;
            digits += c;
        }
        return digits.toInt();
    };
    return windowsVersionText(platformId, number(0), number(1));
}

} // namespace tarvelo::ui
