#pragma once
#include <QString>
#include <QTemporaryDir>

namespace tarvelo::fixture {

// A folder on a disk that keeps file flags, made to take no writes by
// makeReadOnly() until the object goes: its mode for an ordinary user, and
// the immutable flag for one every file is writable to.
class ReadOnlyFolder {
public:
    ReadOnlyFolder();
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    QString path() const;
    QString filePath(const QString &name) const;
    // False when the folder still takes writes (no way to refuse them here):
    // the caller skips.
    bool makeReadOnly();

private:
    void restore();
    QTemporaryDir m_dir;
    QString m_fallback;
    bool m_immutable = false;
};

} // namespace tarvelo::fixture
