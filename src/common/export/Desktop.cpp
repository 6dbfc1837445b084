/*
 * Opens a finished file through a replaceable opener: openWithDesktop checks that the file exists,
 * then asks the current opener, which is the system one unless g_current points to another.
 */
#include "common/export/Desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace tarvelo::xlsx {

namespace {

// Not owned: whoever installs an opener keeps it alive until it is replaced.
DesktopOpener *g_current = nullptr;

class SystemOpener : public DesktopOpener {
public:
    bool open(const QString &file) override
    {
        // Without a display there is no desktop to open it on.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            return true;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    }
};

} // namespace

DesktopOpener &DesktopOpener::current()
{
    static SystemOpener system;
    return g_current ? *g_current : system;
}

void DesktopOpener::setCurrent(DesktopOpener *opener)
{
    g_current = opener;
}

// The previous opener is saved before this one takes its place, so nested recorders must be
// destroyed in reverse order.
RecordingOpener::RecordingOpener() : m_previous(g_current)
{
    setCurrent(this);
}

RecordingOpener::~RecordingOpener()
{
    setCurrent(m_previous);
}

bool RecordingOpener::open(const QString &file)
{
    opened << file;
    return true;
}

bool openWithDesktop(const QString &file)
{
    if (!QFileInfo::exists(file))
        return false;
    return DesktopOpener::current().open(file);
}

} // namespace tarvelo::xlsx
