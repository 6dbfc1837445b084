#pragma once
// The caller-ID box maker's device library, loaded at run time. It exports
// four entry points; texts cross as zero-terminated UTF-16:
//   int  CIDR_RegisterEvent(void (*callback)(int line, const char16_t *text), int mode)
//   const char16_t *CIDR_Info()
//   int  CIDR_SaveLine(int line, const char16_t *file, const char16_t *other)
//   int  CIDR_PlayLine(int line)        // 0 = off
// The library may call back on any thread: each event is copied at once and
// queued to the thread that loaded the library, where `event` is emitted, one
// event at a time. It is loaded and its callback registered once per process.
#include <QObject>
#include <QString>

namespace tarvelo::device {

class CallerIdLibrary : public QObject {
    Q_OBJECT
public:
    // The process's one binding, living on the thread that first asks for it.
    static CallerIdLibrary &instance();

    // The library file: the setting "CallerId/DeviceLibrary" in the data
    // folder's settings, by default POS_CIDR next to the program.
    static QString configuredFile();
    static void setConfiguredFile(const QString &file);

    // Loads the library and registers the callback; true when it is loaded.
    // A second call returns the first one's result without loading again.
    // Throws AppError 453 naming a missing entry point (the library stays unused).
    bool open(const QString &file = configuredFile());
    bool isOpen() const { return m_loaded; }
    QString errorString() const { return m_error; }

    // Throw AppError 53 while the library is not loaded.
    QString info() const;
    int recordLine(int line, const QString &file, const QString &other = QString()) const;
    void playLine(int line) const;

    // Forgets the loaded library (tests only; the library itself stays mapped).
    void resetForTests();

signals:
    void event(int line, const QString &text);

private:
    CallerIdLibrary() = default;
    static void callback(int line, const char16_t *text);
    void requireOpen() const;

    bool m_tried = false;
    bool m_loaded = false;
    QString m_error;
    void *m_info = nullptr;
    void *m_saveLine = nullptr;
    void *m_playLine = nullptr;
};

} // namespace tarvelo::device
