/*
 * Exercises the zip writer and readers against real files in temporary folders. The cases cover a
 * round trip for each method, refused settings, failures injected into single replace steps,
 * leftovers of a killed writer, and progress and cancelling. Most failure cases first write an
 * archive with known content and then check that either the old or the new content is there, with
 * no temporary file beside it.
 */
#include "common/archive/Zip.h"
#include "common/core/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;
using namespace tarvelo::archive;
using namespace Qt::StringLiterals;

TEST(Zip, WritesEntriesThatReadBackForEveryMethod)
{
    QTemporaryDir dir;
    QFile disk(dir.filePath(u"data.bin"_s));
    ASSERT_TRUE(disk.open(QIODevice::WriteOnly));
    QByteArray bytes;
    // A repeating pattern of seven byte values compresses well, which the size comparison at the
    // end relies on.
    for (int i = 0; i < 5000; ++i)
        bytes += char(i % 7);
    disk.write(bytes);
    disk.close();
    for (int method : {1, 2, 3}) {
        SCOPED_TRACE(method);
        const QString path = dir.filePath(u"a%1.zip"_s.arg(method));
        ZipWriter w(path, {9, method, u"پشتيبان"_s});
        w.addData(u"پوشه/متن.txt"_s, "hello");
        w.addFile(u"data.bin"_s, disk.fileName());
        w.commit();
        // Entries come back in the order they were added, and the Persian name has to survive its
        // trip through UTF-8.
        EXPECT_EQ(zipEntries(path), (QStringList{u"پوشه/متن.txt"_s, u"data.bin"_s}));
        EXPECT_EQ(zipEntry(path, u"data.bin"_s), bytes);
        EXPECT_EQ(zipComment(path), u"پشتيبان"_s);
    }
    EXPECT_LT(QFileInfo(dir.filePath(u"a3.zip"_s)).size(), QFileInfo(dir.filePath(u"a1.zip"_s)).size());
}

TEST(Zip, NothingIsLeftWithoutCommitAndBadSettingsAreRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"b.zip"_s);
    {
        // Goes out of scope without commit(), so the destructor alone must leave the folder empty.
        ZipWriter w(path, {});
        w.addData(u"x"_s, "1");
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // One above each upper limit: level 10 of 9, then method 4 of 3.
    EXPECT_THROW(ZipWriter(path, {10, 3, {}}), AppError);
    EXPECT_THROW(ZipWriter(path, {9, 4, {}}), AppError);
    // The constructor accepts a folder that does not exist; the failure is due only when commit()
    // creates the file.
    ZipWriter nowhere(dir.filePath(u"missing/c.zip"_s), {});
    nowhere.addData(u"x"_s, "1");
    EXPECT_THROW(nowhere.commit(), AppError);
}

namespace {

QString writeArchive(const QString &path, const QByteArray &content, ReplaceSteps &steps = ReplaceSteps::system())
{
    // The writer is destroyed on return and also when commit() throws, so callers can look for
    // leftover files straight afterwards.
    ZipWriter w(path, {}, steps);
    w.addData(u"content"_s, content);
    w.commit();
    return path;
}

// Fails the one step it is told to, as a full or failing disk would.
struct FailingSteps : ReplaceSteps {
    enum Step { Sync, Replace, SyncFolder } failing;
    explicit FailingSteps(Step s) : failing(s) {}
    // The chosen step returns false without running the real one, so the disk stays as it was
    // before that step; the other steps do their normal work.
    bool syncFile(const QString &p) override { return failing != Sync && ReplaceSteps::syncFile(p); }
    bool replace(const QString &f, const QString &t) override { return failing != Replace && ReplaceSteps::replace(f, t); }
    bool syncFolder(const QString &f) override { return failing != SyncFolder && ReplaceSteps::syncFolder(f); }
};

} // namespace

TEST(Zip, APreviousArchiveSurvivesAFailureBeforeTheNewOneIsInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"keep.zip"_s);
    writeArchive(path, "old");
    // Both steps come before or at the swap, so the old content must still be readable and the
    // `.part` file gone.
    for (auto step : {FailingSteps::Sync, FailingSteps::Replace}) {
        SCOPED_TRACE(int(step));
        FailingSteps steps(step);
        EXPECT_THROW(writeArchive(path, "new", steps), AppError);
        EXPECT_EQ(zipEntry(path, u"content"_s), QByteArray("old"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"keep.zip"_s}) << "no temporary file is left";
    }
    // The new archive is already in place when only the folder sync fails; the failure is still reported.
    FailingSteps folder(FailingSteps::SyncFolder);
    EXPECT_THROW(writeArchive(path, "new", folder), AppError);
    EXPECT_EQ(zipEntry(path, u"content"_s), QByteArray("new"));
}

TEST(Zip, LeftoversOfAKilledWriterAreClearedByTheNext)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"b.zip"_s);
    // The first three belong to `b.zip` and must go. The last has the same form but belongs to
    // another archive, whose writer might still be running.
    for (const QString &name : {u"b.zip.part"_s, u"b.zip.part.Ab12Cd"_s, u"b.zip.part.XyZ987"_s, u"other.zip.part.Ab12Cd"_s}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("partial");
    }
    writeArchive(path, "x");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), (QStringList{u"b.zip"_s, u"other.zip.part.Ab12Cd"_s}));
}

TEST(Zip, ProgressIsReportedAndACancelLeavesThePreviousArchive)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"c.zip"_s);
    writeArchive(path, "old");
    QFile big(dir.filePath(u"big.bin"_s));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    const QByteArray block(1 << 20, 'a');
    // Eight blocks of 1 MiB make 8388608 bytes, the size checked at the end as 8 << 20.
    for (int i = 0; i < 8; ++i)
        big.write(block);
    big.close();

    {
        // The inner scope destroys the cancelled writer before the checks, since the destructor is
        // what removes the temporary file.
        ZipWriter w(path, {});
        w.addFile(u"big.bin"_s, big.fileName());
        w.setCancel([] { return true; });
        EXPECT_THROW(w.commit(), AppError);
    }
    EXPECT_EQ(zipEntry(path, u"content"_s), QByteArray("old"));
    EXPECT_FALSE(QFile::exists(path + u".part"_s));

    ZipWriter w(path, {});
    w.addFile(u"big.bin"_s, big.fileName());
    QList<double> seen;
    w.setProgress([&](double done) { seen << done; });
    w.commit();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_DOUBLE_EQ(seen.last(), 1.0);
    // Reports may repeat a value but must never go backwards, and the last one must be exactly 1.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(zipEntry(path, u"big.bin"_s).size(), 8 << 20);
}
