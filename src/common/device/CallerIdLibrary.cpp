/*
 * Binds a device library at run time and carries calls both ways across it. open must succeed
 * first: it stores the entry points as untyped addresses, which info, recordLine and playLine cast
 * back to their signatures after requireOpen has checked m_loaded. Events come in through the
 * static callback, which copies the text and posts the event signal to the singleton's own thread.
 */
#include "common/device/CallerIdLibrary.h"

#include "common/core/AppError.h"
#include "common/core/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMetaObject>
#include <QPointer>

namespace tarvelo::device {

namespace {

using RegisterEvent = int (*)(void (*)(int, const char16_t *), int);
using Info = const char16_t *(*)();
using SaveLine = int (*)(int, const char16_t *, const char16_t *);
using PlayLine = int (*)(int);

const QString kSetting = QStringLiteral("CallerId/DeviceLibrary");

QString copyText(const char16_t *text)
{
    return text ? QString::fromUtf16(text) : QString();
}

} // namespace

CallerIdLibrary &CallerIdLibrary::instance()
{
    static CallerIdLibrary *library = new CallerIdLibrary; // lives as long as the process, as the library does
    return *library;
}

QString CallerIdLibrary::configuredFile()
{
    const QString stored = AppSettings::value(kSetting).toString();
    if (!stored.isEmpty())
        return stored;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("POS_CIDR"));
}

void CallerIdLibrary::setConfiguredFile(const QString &file) { AppSettings::setValue(kSetting, file); }

bool CallerIdLibrary::open(const QString &file)
{
    if (m_tried)
        return m_loaded;
    // Set before the attempt, so a failed load or a missing entry point uses it up too: later
    // calls return false without trying, even for another file.
    m_tried = true;
    // Destroying this local QLibrary does not unload the library, so the addresses resolved below
    // stay valid after the return.
    QLibrary library(file);
    if (!library.load()) {
        m_error = library.errorString();
        return false;
    }
    const auto resolve = [&](const char *name) {
        QFunctionPointer f = library.resolve(name);
        if (!f) {
            m_error = QStringLiteral("Entry point %1 not found in %2").arg(QLatin1String(name), file);
            throw AppError(453, m_error);
        }
        return reinterpret_cast<void *>(f);
    };
    // All four names are resolved before the callback is registered, so a missing one throws while
    // m_loaded is still false and the library holds no callback.
    auto registerEvent = reinterpret_cast<RegisterEvent>(resolve("CIDR_RegisterEvent"));
    m_info = resolve("CIDR_Info");
    m_saveLine = resolve("CIDR_SaveLine");
    m_playLine = resolve("CIDR_PlayLine");
    m_loaded = true;
    registerEvent(&CallerIdLibrary::callback, 5);
    return true;
}

void CallerIdLibrary::callback(int line, const char16_t *text)
{
    // Copied here: the library owns its text only for the length of the call.
    const QString copy = copyText(text);
    CallerIdLibrary *self = &instance();
    // Queued even when the library calls on the receiving thread, so no slot runs inside the
    // library's call; delivery needs that thread's event loop.
    QMetaObject::invokeMethod(self, [self, line, copy] { emit self->event(line, copy); }, Qt::QueuedConnection);
}

void CallerIdLibrary::requireOpen() const
{
    if (!m_loaded)
        throw AppError(53, QString::fromUtf16(u"كتابخانه دستگاه كالر آي دي بارگذاري نشده است"));
}

QString CallerIdLibrary::info() const
{
    requireOpen();
    return copyText(reinterpret_cast<Info>(m_info)());
}

int CallerIdLibrary::recordLine(int line, const QString &file, const QString &other) const
{
    requireOpen();
    // Empty texts go as empty strings, never as null addresses.
    const std::u16string f = file.toStdU16String();
    const std::u16string o = other.toStdU16String();
    return reinterpret_cast<SaveLine>(m_saveLine)(line, f.c_str(), o.c_str());
}

void CallerIdLibrary::playLine(int line) const
{
    requireOpen();
    reinterpret_cast<PlayLine>(m_playLine)(line);
}

void CallerIdLibrary::resetForTests()
{
    // The stored addresses remain, but requireOpen bars their use until open resolves them again.
    m_tried = false;
    m_loaded = false;
    m_error.clear();
}

} // namespace tarvelo::device
