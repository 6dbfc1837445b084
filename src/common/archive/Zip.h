#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tarvelo::archive {

// How entries are stored: 1 stored as they are, 2 deflated quickly,
// 3 deflated at the chosen level (the default).
struct ZipOptions {
    int level = 9;  // 0-9; 0 stores
    int method = 3; // 1-3
    QString comment;
};

// Writes a zip archive. Nothing appears at `path` until commit() succeeds;
// a writer that is destroyed without commit() leaves no file behind.
class ZipWriter {
public:
    ZipWriter(const QString &path, const ZipOptions &options);
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    // `name` is the entry's path inside the archive, with "/" separators.
    void addFile(const QString &name, const QString &diskPath);
    void addData(const QString &name, const QByteArray &data);
    void addDirectory(const QString &name);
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
