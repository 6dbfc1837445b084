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
        ZipWriter w(path, {});
        w.addData(u"x"_s, "1");
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_THROW(ZipWriter(path, {10, 3, {}}), AppError);
    EXPECT_THROW(ZipWriter(path, {9, 4, {}}), AppError);
    ZipWriter nowhere(dir.filePath(u"missing/c.zip"_s), {});
    nowhere.addData(u"x"_s, "1");
    EXPECT_THROW(nowhere.commit(), AppError);
}
