/*
 * Packs files and memory blocks into a zip archive through libzip and swaps the result into place,
 * and reads entries and comments back. The add methods only queue entries; commit() does the
 * packing into `<path>.part`, then syncs that file, renames it over the target and syncs the
 * folder, in that order. The three disk steps go through ReplaceSteps so that they can be
 * substituted. Failures are thrown as AppError, and the destructor clears up whatever commit() did
 * not finish.
 */
#include "common/archive/Zip.h"
#include "common/core/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tarvelo::archive {

namespace {

// Call this while the archive is still open: the reason is read from the handle's last error.
AppError zipFailure(zip_t *z, const QString &what)
{
    const QString reason = z ? QString::fromLocal8Bit(zip_strerror(z)) : QString();
    return AppError(errors::BadFileName, reason.isEmpty() ? what : what + QStringLiteral(": ") + reason);
}

#ifndef Q_OS_WIN
bool syncPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0)
        return false;
    int rc;
    // A signal can interrupt fsync() without anything being wrong with the disk, so only that case
    // is tried again.
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    ::close(fd);
    return rc == 0;
}
#endif

// What a killed writer leaves: its own temporary file and libzip's.
void removeLeftovers(const QString &path)
{
    const QFileInfo target(path);
    const QString prefix = target.fileName() + QStringLiteral(".part");
    QDir folder = target.absoluteDir();
    // For `b.zip` this matches `b.zip.part` and `b.zip.part.Ab12Cd`, but not
    // `other.zip.part.Ab12Cd`. Hidden files are included because a target whose name starts with a
    // dot has hidden leftovers.
    for (const QString &name : folder.entryList({prefix, prefix + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
        folder.remove(name);
}

} // namespace

bool ReplaceSteps::syncFile(const QString &path)
{
#ifdef Q_OS_WIN
    QFile f(path);
    // FlushFileBuffers() needs a handle with write access, hence ReadWrite although nothing is
    // written.
    return f.open(QIODevice::ReadWrite) && FlushFileBuffers(HANDLE(_get_osfhandle(f.handle())));
#else
    return syncPath(path, O_RDONLY);
#endif
}

bool ReplaceSteps::replace(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<LPCWSTR>(from.utf16()), reinterpret_cast<LPCWSTR>(to.utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
    // rename() replaces the target in one step only within one file system, which is why the
    // temporary file lies in the target's own folder.
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

bool ReplaceSteps::syncFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return true; // MOVEFILE_WRITE_THROUGH already waited for the folder
#else
    // The rename changes the folder, not the file, so the folder needs an fsync of its own to make
    // the new name durable.
    return syncPath(folder, O_RDONLY | O_DIRECTORY);
#endif
}

ReplaceSteps &ReplaceSteps::system()
{
    static ReplaceSteps steps;
    return steps;
}

struct ZipWriter::Impl {
    // Null once zip_close() has succeeded and freed the handle; the destructor discards the
    // archive only while this is set.
    zip_t *zip = nullptr;
    QString path;
    QString temporary;
    ZipOptions options;
    ReplaceSteps *steps = nullptr;
    QVector<QByteArray> buffers; // data entries live until the archive is written
    std::function<void(double)> onProgress;
    std::function<bool()> cancelled;
};

ZipWriter::ZipWriter(const QString &path, const ZipOptions &options, ReplaceSteps &steps) : d(new Impl)
{
    // Checked before the disk is touched. A constructor that throws never reaches the destructor,
    // so `d` has to be deleted by hand here and below.
    if (options.level < 0 || options.level > 9 || options.method < 1 || options.method > 3) {
        delete d;
        throw AppError(5, QStringLiteral("Invalid procedure call or argument"));
    }
    d->path = path;
    d->options = options;
    d->steps = &steps;
    // Written beside the target under another name, renamed at commit.
    d->temporary = path + QStringLiteral(".part");
    removeLeftovers(path);
    int error = 0;
    // libzip creates the output only in zip_close(), so a target in a missing folder can pass here
    // and fail in commit().
    d->zip = zip_open(QFile::encodeName(d->temporary).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!d->zip) {
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        const QString reason = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        delete d;
        throw AppError(errors::BadFileName, QStringLiteral("%1: %2").arg(path, reason));
    }
}

ZipWriter::~ZipWriter()
{
    // Covers a writer that was never committed and one whose zip_close() failed, which leaves the
    // handle open. After a successful commit the temporary name is already gone and the removal
    // finds nothing.
    if (d->zip)
        zip_discard(d->zip);
    QFile::remove(d->temporary);
    delete d;
}

void ZipWriter::setCompression(qint64 index)
{
    // Storing wins over the rest: method 1 or level 0 stores. Otherwise method 2 deflates at level
    // 1 whatever level was asked for, and method 3 uses the level, so {9, 2} gives deflate 1 and
    // {0, 3} stores.
    const bool store = d->options.method == 1 || d->options.level == 0;
    const zip_int32_t method = store ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    const zip_uint32_t level = d->options.method == 2 ? 1 : zip_uint32_t(d->options.level);
    if (zip_set_file_compression(d->zip, zip_uint64_t(index), method, store ? 0 : level) != 0)
        throw zipFailure(d->zip, QStringLiteral("Compression"));
}

void ZipWriter::addFile(const QString &name, const QString &diskPath)
{
    // Opened only to report an unreadable file now, with its name; the content is not read until
    // commit().
    QFile f(diskPath);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(errors::FileNotFound, QStringLiteral("%1: %2").arg(diskPath, f.errorString()));
    f.close();
    // Read in pieces while the archive is written.
    zip_source_t *source = zip_source_file(d->zip, QFile::encodeName(diskPath).constData(), 0, -1);
    if (!source)
        throw zipFailure(d->zip, diskPath);
    const zip_int64_t index = zip_file_add(d->zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        // The archive takes over the source only when the entry was added; after a failure it is
        // still ours to free. An entry of the same name is overwritten, not duplicated.
        zip_source_free(source);
        throw zipFailure(d->zip, name);
    }
    setCompression(index);
}

void ZipWriter::addData(const QString &name, const QByteArray &data)
{
    // libzip keeps a bare pointer to the bytes, so the array must outlive packing. Growth of the
    // vector moves the QByteArray objects but not their heap data, so pointers given out earlier
    // stay valid.
    d->buffers.push_back(data);
    const QByteArray &kept = d->buffers.last();
    zip_source_t *source = zip_source_buffer(d->zip, kept.constData(), zip_uint64_t(kept.size()), 0);
    if (!source)
        throw zipFailure(d->zip, name);
    const zip_int64_t index = zip_file_add(d->zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        throw zipFailure(d->zip, name);
    }
    setCompression(index);
}

void ZipWriter::addDirectory(const QString &name)
{
    // Without the overwrite flag, adding a directory name that already exists fails and throws.
    if (zip_dir_add(d->zip, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
        throw zipFailure(d->zip, name);
}

void ZipWriter::setProgress(std::function<void(double)> onProgress) { d->onProgress = std::move(onProgress); }
void ZipWriter::setCancel(std::function<bool()> cancelled) { d->cancelled = std::move(cancelled); }

void ZipWriter::commit()
{
    if (!d->options.comment.isEmpty()) {
        const QByteArray c = d->options.comment.toUtf8();
        // A zip comment's length is a 16-bit field, so a comment of 70000 bytes is cut to 65535.
        zip_set_archive_comment(d->zip, c.constData(), zip_uint16_t(qMin<qsizetype>(c.size(), 65535)));
    }
    // An archive with no entry is still written, so the result is always a file.
    if (zip_get_num_entries(d->zip, 0) == 0)
        addDirectory(QStringLiteral("./"));
    // libzip takes plain function pointers, so the lambdas capture nothing and get `d` back as
    // their state argument. 0.001 limits the reports to steps of a tenth of a percent.
    if (d->onProgress)
        zip_register_progress_callback_with_state(
            d->zip, 0.001, [](zip_t *, double done, void *impl) { static_cast<Impl *>(impl)->onProgress(done); }, nullptr, d);
    if (d->cancelled)
        zip_register_cancel_callback_with_state(
            d->zip, [](zip_t *, void *impl) { return static_cast<Impl *>(impl)->cancelled() ? 1 : 0; }, nullptr, d);
    // All packing, file reading and callbacks happen inside this call.
    if (zip_close(d->zip) != 0)
        throw zipFailure(d->zip, d->path);
    // The handle is freed now, so it must not reach zip_discard(); the buffers are no longer
    // referenced either.
    d->zip = nullptr;
    d->buffers.clear();
    // The new archive is on disk before it takes the old one's place, and the
    // folder is synced so the swap itself survives a power cut.
    if (!d->steps->syncFile(d->temporary))
        throw AppError(errors::BadFileName, QStringLiteral("%1 cannot be written").arg(d->path));
    // The last point at which a cancel can still keep the old archive, since the next step
    // replaces it.
    if (d->cancelled && d->cancelled())
        throw AppError(errors::General, QStringLiteral("Operation cancelled"));
    if (!d->steps->replace(d->temporary, d->path))
        throw AppError(errors::BadFileName, QStringLiteral("%1 cannot be written").arg(d->path));
    // The new archive is already in place here, so this error means only that its durability is
    // not confirmed.
    if (!d->steps->syncFolder(QFileInfo(d->path).absolutePath()))
        throw AppError(errors::BadFileName, QStringLiteral("%1 may not be on the disk yet").arg(d->path));
}

namespace {
zip_t *openForReading(const QString &path)
{
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    // Whatever libzip's reason, callers get FileNotFound. On success they own the handle and must
    // close it.
    if (!z)
        throw AppError(errors::FileNotFound, QStringLiteral("%1 is not a readable zip archive").arg(path));
    return z;
}
} // namespace

QStringList zipEntries(const QString &path)
{
    zip_t *z = openForReading(path);
    QStringList out;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        out << QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS));
    zip_close(z);
    return out;
}

QByteArray zipEntry(const QString &path, const QString &name)
{
    zip_t *z = openForReading(path);
    zip_stat_t st;
    zip_stat_init(&st);
    QByteArray out;
    if (zip_stat(z, name.toUtf8().constData(), 0, &st) == 0) {
        zip_file_t *f = zip_fopen(z, name.toUtf8().constData(), 0);
        if (f) {
            out.resize(qsizetype(st.size));
            const zip_int64_t read = zip_fread(f, out.data(), st.size);
            // Shrinks the result to the bytes really read; a negative count marks a read error and
            // gives an empty array.
            out.resize(read < 0 ? 0 : qsizetype(read));
            zip_fclose(f);
        }
    } else {
        zip_close(z);
        throw AppError(errors::FileNotFound, QStringLiteral("%1 has no entry %2").arg(path, name));
    }
    zip_close(z);
    return out;
}

QString zipComment(const QString &path)
{
    zip_t *z = openForReading(path);
    int length = 0;
    const char *c = zip_get_archive_comment(z, &length, 0);
    // The comment belongs to the open archive, so it is copied before the close, by length and not
    // up to a terminator.
    const QString out = c ? QString::fromUtf8(c, length) : QString();
    zip_close(z);
    return out;
}

QString zipLibraryVersion() { return QString::fromLatin1(zip_libzip_version()); }

} // namespace tarvelo::archive
