#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace tarvelo::archive {

// How entries are stored: 1 stored as they are, 2 deflated quickly,
// 3 deflated at the chosen level (the default).
struct ZipOptions {
    int level = 9;  // 0-9; 0 stores
    int method = 3; // 1-3
    QString comment;
};

// The steps that put a finished file in place of an older one. Each returns
// false on failure. A test replaces them to make one fail.
class ReplaceSteps {
public:
    virtual ~ReplaceSteps() = default;
    virtual bool syncFile(const QString &path);
    // Takes the place of `to` in one step: `to` is either the old or the new file.
    virtual bool replace(const QString &from, const QString &to);
    virtual bool syncFolder(const QString &folder);
    static ReplaceSteps &system();
};

// Writes a zip archive beside `path` under a temporary name and, at commit(),
// puts it in place of the old archive in one step, synced to disk. Until then
// the old archive stays as it was; a writer destroyed or failing before that
// leaves no file of its own behind. Leftovers of an earlier writer that was
// killed (`<path>.part`, `<path>.part.*`) are cleared when a new one starts.
// Files are read while the archive is written, not held in memory.
class ZipWriter {
public:
    ZipWriter(const QString &path, const ZipOptions &options, ReplaceSteps &steps = ReplaceSteps::system());
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    // `name` is the entry's path inside the archive, with "/" separators.
    void addFile(const QString &name, const QString &diskPath);
    void addData(const QString &name, const QByteArray &data);
    void addDirectory(const QString &name);
    // Called while commit() packs, with the share done (0 to 1).
    void setProgress(std::function<void(double)> onProgress);
    // Asked while commit() packs; true stops it (commit() then throws).
    void setCancel(std::function<bool()> cancelled);
    void commit();

private:
    void setCompression(qint64 index);
    struct Impl;
    Impl *d;
};

// Reading, for checks and restores.
QStringList zipEntries(const QString &path);
QByteArray zipEntry(const QString &path, const QString &name);
QString zipComment(const QString &path);
QString zipLibraryVersion();

} // namespace tarvelo::archive
