#pragma once
#include <QString>
#include <QStringList>

namespace tarvelo::xlsx {

// Opens a written file (a workbook, a PDF) with the desktop's default program,
// as the old exports showed Excel. Tests install RecordingOpener so that no
// program starts.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    virtual bool open(const QString &file) = 0;
    static DesktopOpener &current();
    static void setCurrent(DesktopOpener *opener); // nullptr restores the desktop
};

class RecordingOpener : public DesktopOpener {
public:
    RecordingOpener();
    ~RecordingOpener() override;
    bool open(const QString &file) override;
    QStringList opened;

private:
    DesktopOpener *m_previous = nullptr;
};

// False when the file is missing or the desktop could not open it.
bool openWithDesktop(const QString &file);

} // namespace tarvelo::xlsx
