/*
 * Writes workbooks into temporary folders and checks the XML parts read back from the zip, the
 * errors for places that cannot be written, and the opening of a written file. The last test uses
 * an opener that records the files it is given.
 */
#include "common/core/AppError.h"
#include "common/export/Desktop.h"
#include "common/export/Xlsx.h"
#include "common/archive/Zip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>


using namespace tarvelo;

namespace {

// Reads one part of a written workbook.
QByteArray zipEntry(const QString &file, const char *entry) { return archive::zipEntry(file, QString::fromLatin1(entry)); }

TEST(XlsxExport, TableKeepsPersianTextsAndNumbers)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("customers.xlsx");
    // The last row pairs a null value, which gets no cell, with 0.
    xlsx::writeTable(openWrite(OpenWrite::ReportExport), file, QStringLiteral("مشتريان"), {QStringLiteral("نام"), QStringLiteral("مانده")},
                     {{QStringLiteral("علي كريمي"), 1250000.5}, {QStringLiteral("مریم"), -300}, {QVariant(), 0}});
    // Texts are in the shared string table because rowByRow is off; in that mode libxlsxwriter
    // puts them in the sheet itself.
    const QString strings = QString::fromUtf8(zipEntry(file, "xl/sharedStrings.xml"));
    const QByteArray sheet = zipEntry(file, "xl/worksheets/sheet1.xml");
    const QString book = QString::fromUtf8(zipEntry(file, "xl/workbook.xml"));
    EXPECT_TRUE(strings.contains(QStringLiteral("علي كريمي"))); // Arabic letters kept as typed
    EXPECT_TRUE(strings.contains(QStringLiteral("مریم")));
    EXPECT_TRUE(sheet.contains("<v>1250000.5</v>"));
    EXPECT_TRUE(sheet.contains("<v>-300</v>"));
    EXPECT_TRUE(sheet.contains("rightToLeft=\"1\""));
    EXPECT_TRUE(book.contains(QStringLiteral("مشتريان")));
}

TEST(XlsxExport, SheetNamesAreMadeValidAndUnique)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("names.xlsx");
    {
        xlsx::Workbook book(openWrite(OpenWrite::ReportExport), file);
        // The slash and colon are dropped, leaving abc, so the next sheet clashes with it and
        // takes (2). The 50 letters are cut to 31.
        book.addSheet(QStringLiteral("a/b:c"));
        book.addSheet(QStringLiteral("abc"));
        book.addSheet(QString(50, u'x'));
        book.write(0, 0, QStringLiteral("x"));
        book.close();
    }
    const QString workbook = QString::fromUtf8(zipEntry(file, "xl/workbook.xml"));
    EXPECT_TRUE(workbook.contains(QStringLiteral("name=\"abc\"")));
    EXPECT_TRUE(workbook.contains(QStringLiteral("name=\"abc (2)\"")));
    EXPECT_TRUE(workbook.contains(QStringLiteral("name=\"%1\"").arg(QString(31, u'x'))));
}

TEST(XlsxExport, UnwritablePlacesAreErrors)
{
    QTemporaryDir dir;
    // The folder "missing" does not exist, so the constructor itself throws.
    EXPECT_THROW(xlsx::Workbook(openWrite(OpenWrite::ReportExport), dir.filePath("missing/out.xlsx")), AppError);
    // A folder where the file should be: the error comes when the file is written.
    const QString folder = dir.filePath("taken.xlsx");
    QDir().mkpath(folder);
    xlsx::Workbook book(openWrite(OpenWrite::ReportExport), folder);
    book.write(0, 0, 1);
    // libxlsxwriter opens the target at close, so creating the workbook and writing to it pass.
    // The destructor afterwards has no book left to close.
    EXPECT_THROW(book.close(), AppError);
}

} // namespace

namespace {

TEST(XlsxExport, WrittenFilesOpenOnTheDesktopThroughTheSeam)
{
    QTemporaryDir dir;
    xlsx::RecordingOpener opener;
    const QString file = dir.filePath("list.xlsx");
    EXPECT_FALSE(xlsx::openWithDesktop(file)); // not written yet
    xlsx::writeTable(openWrite(OpenWrite::ReportExport), file, QStringLiteral("x"), {QStringLiteral("a")}, {});
    EXPECT_TRUE(xlsx::openWithDesktop(file));
    // One entry shows that the refused call never reached the opener.
    EXPECT_EQ(opener.opened, QStringList{file});
}

} // namespace
