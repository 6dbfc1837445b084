// Reports laid out one page after another: the pages, texts and totals are
// those of a whole run, whatever output pulls them and wherever the rows
// come from; the preview shows the first page before the rest is laid out.
#include "common/print/Printers.h"
#include "common/report/Engine.h"
#include "common/report/Format.h"
#include "common/report/FileDialogs.h"
#include "common/report/Output.h"
#include "common/report/PreviewWindow.h"
#include "common/report/Spool.h"
#include "common/report/samples/SampleReports.h"
#include "common/archive/Zip.h"
#include "common/db/DbError.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TestGrant.h"
#include "common/ui/Messages.h"

#include <QFile>
#include <QLabel>
#include <QPdfDocument>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <future>
#include <map>

using namespace tarvelo;
using namespace tarvelo::report;
using namespace tarvelo::report::samples;

namespace {

// Every item and band of a document, in order, as one text to compare.
QString everything(const Document &d)
{
    QString out = d.dump();
    for (const Band &b : d.bands)
        out += QStringLiteral("band %1 %2 p%3 %4+%5\n").arg(b.section).arg(int(b.kind)).arg(b.page).arg(b.top).arg(b.height);
    return out;
}

Document pulledPageByPage(Report &report)
{
    PageStream stream(report);
    Document d;
    QVector<LaidOutPage> pages;
    while (std::optional<LaidOutPage> page = stream.next())
        pages << std::move(*page);
    for (LaidOutPage &p : pages) {
        setPageCount(p, int(pages.size()));
        d.pages << p.page;
        d.bands += p.bands;
    }
    return d;
}

TEST(PageByPage, PagesPulledOneByOneAndReadBackFromDiskAreTheWholeRun)
{
    // Enough rows that most pages of the spool go to its file.
    const auto rows = salesRows(6000, 12);
    SalesByCategory whole(rows, QStringLiteral("فروش"));
    const Document run = report::run(whole);
    ASSERT_GT(run.pageCount(), 100);

    SalesByCategory pulled(rows, QStringLiteral("فروش"));
    EXPECT_EQ(everything(pulledPageByPage(pulled)), everything(run));

    SalesByCategory spooled(rows, QStringLiteral("فروش"));
    PageStream stream(spooled);
    PageSpool spool(stream);
    // Pages read back before the count is known carry no count yet; afterwards they do.
    ASSERT_TRUE(spool.layoutTo(80));
    EXPECT_FALSE(spool.complete());
    EXPECT_EQ(spool.laidOut(), 81);
    spool.layoutAll();
    EXPECT_EQ(spool.pageCount(), run.pageCount());
    EXPECT_EQ(everything(spool.document()), everything(run));
    // Turning back and forth through the file gives the same page each time.
    for (int page : {run.pageCount() - 1, 0, 97, 60, 97})
        EXPECT_EQ(spool.page(page).items.size(), run.pages[page].items.size()) << page;
    EXPECT_EQ(spool.page(97).items.last().text, run.pages[97].items.last().text);

    // The totals printed are the rows' own, summed here independently.
    QStringList categories;
    std::map<QString, double> byCategory;
    double grand = 0;
    for (int i = 0; i < rows->rowCount(); ++i) {
        const QString category = rows->value(i, QStringLiteral("Category")).toString();
        if (!categories.contains(category))
            categories << category;
        byCategory[category] += rows->value(i, QStringLiteral("Amount")).toDouble();
        grand += rows->value(i, QStringLiteral("Amount")).toDouble();
    }
    QStringList sums;
    for (const QString &category : categories)
        sums << QString::number(byCategory[category], 'f', 0);
    QStringList printed = run.texts(QStringLiteral("txtGroupSum"));
    for (QString &p : printed)
        p.remove(u',');
    EXPECT_EQ(printed, sums);
    EXPECT_EQ(run.text(QStringLiteral("txtTotal")).remove(u','), QString::number(grand, 'f', 0));
}

// A layout that stops itself once its fill has laid out a given row.
class StopsAtRow : public SalesByCategory {
public:
    StopsAtRow(std::shared_ptr<DataSource> rows, int row) : SalesByCategory(std::move(rows), QStringLiteral("x")), m_row(row) {}
    void dataInitialize() override
    {
        SalesByCategory::dataInitialize();
        auto previous = section(QStringLiteral("Detail")).onFormat;
        section(QStringLiteral("Detail")).onFormat = [this, previous](Section &s) {
            if (previous)
                previous(s);
            if (rowIndex() == m_row)
                cancel();
        };
    }

private:
    int m_row;
};

class PageByPageOutputs : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

TEST_F(PageByPageOutputs, PdfSheetAndPrinterGetTheWholeRunsPages)
{
    const auto rows = salesRows(2500, 12);
    SalesByCategory forRun(rows, QStringLiteral("فروش"));
    const Document run = report::run(forRun);

    SalesByCategory forPdf(rows, QStringLiteral("فروش"));
    ASSERT_TRUE(writePdf(forPdf, path("streamed.pdf")));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path("streamed.pdf")), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.pageCount(), run.pageCount());
    // "page n of m" reads the real m on the first page.
    EXPECT_TRUE(pdf.getAllText(0).text().contains(QStringLiteral("%1").arg(run.pageCount())));

    exportXlsx(openWrite(OpenWrite::ReportExport), run, path("whole.xlsx"));
    SalesByCategory forSheet(rows, QStringLiteral("فروش"));
    ASSERT_TRUE(exportXlsx(openWrite(OpenWrite::ReportExport), forSheet, path("streamed.xlsx")));
    EXPECT_EQ(archive::zipEntry(path("streamed.xlsx"), QStringLiteral("xl/worksheets/sheet1.xml")),
              archive::zipEntry(path("whole.xlsx"), QStringLiteral("xl/worksheets/sheet1.xml")));

    print::FakePrinters printers({QStringLiteral("A4")}, path("jobs"));
    PrintRecorder recorder;
    EXPECT_EQ(printCopies([&] { return std::make_unique<SalesByCategory>(rows, QStringLiteral("فروش")); }, {}, 2), 2);
    ASSERT_EQ(printers.jobs().size(), 2);
    EXPECT_EQ(printers.jobs()[1].pages, run.pageCount());
    ASSERT_EQ(recorder.printed.size(), 2);
    EXPECT_EQ(everything(recorder.printed[0].document), everything(run));
}

TEST_F(PageByPageOutputs, ALayoutThatStopsItselfHalfWayWritesAndPrintsNothing)
{
    const auto rows = salesRows(2500, 12);
    StopsAtRow pdfReport(rows, 2000);
    EXPECT_FALSE(writePdf(pdfReport, path("stopped.pdf")));
    EXPECT_FALSE(QFile::exists(path("stopped.pdf")));
    StopsAtRow sheetReport(rows, 2000);
    EXPECT_FALSE(exportXlsx(openWrite(OpenWrite::ReportExport), sheetReport, path("stopped.xlsx")));
    EXPECT_FALSE(QFile::exists(path("stopped.xlsx")));
    print::FakePrinters printers({QStringLiteral("A4")}, path("jobs"));
    EXPECT_EQ(printCopies([&] { return std::make_unique<StopsAtRow>(rows, 2000); }, {}, 1), 0);
    EXPECT_TRUE(printers.jobs().isEmpty());
    StopsAtRow whole(rows, 2000);
    EXPECT_TRUE(report::run(whole).cancelled);
}

// --- rows read from the database as the pages need them ------------------

class PageByPageQuery : public fixture::DatabaseTest {};

// Lines grouped by kind on A5 pages: a count in each group's header (read
// ahead), the group's sum, count and last amount in its footer, the report's
// sum and count at the end and "page n of m" on every page.
class KindLines : public Report {
public:
    KindLines(const db::Database &database, bool readAllFirst) : m_database(database), m_readAllFirst(readAllFirst)
    {
        setPage(QPageSize::A5);
        setMargins(400, 400, 400, 400);
        const int w = paper().printWidth();
        Section &ph = pageHeader(400);
        ph.pageNumber(QStringLiteral("txtPage"), {0, 1000, 0, 300});
        ph.pageCount(QStringLiteral("txtPages"), {1000, 2000, 0, 300});
        auto g = group(QStringLiteral("gh"), 300, QStringLiteral("gf"), 600, QStringLiteral("Kind"));
        g.header.field(QStringLiteral("txtKind"), QStringLiteral("Kind"), {w - 3000, w, 0, 300});
        g.header.summary(QStringLiteral("txtAhead"), QStringLiteral("Amount"), Summary::Count, SummaryScope::Group, {0, 2000, 0, 300});
        detail(300).field(QStringLiteral("txtAmount"), QStringLiteral("Amount"), {0, 3000, 0, 300}, QStringLiteral("#,##0"));
        g.footer.summary(QStringLiteral("txtSum"), QStringLiteral("Amount"), Summary::Sum, SummaryScope::Group, {0, 3000, 0, 300},
                         QStringLiteral("#,##0"));
        g.footer.summary(QStringLiteral("txtCount"), QStringLiteral("Amount"), Summary::Count, SummaryScope::Group,
                         {3000, 5000, 0, 300});
        g.footer.field(QStringLiteral("txtLast"), QStringLiteral("Amount"), {0, 3000, 300, 300}, QStringLiteral("#,##0"));
        Section &f = reportFooter(600);
        f.summary(QStringLiteral("txtTotal"), QStringLiteral("Amount"), Summary::Sum, SummaryScope::Report, {0, 3000, 0, 300},
                  QStringLiteral("#,##0"));
        f.summary(QStringLiteral("txtLines"), QStringLiteral("Amount"), Summary::Count, SummaryScope::Report, {3000, 5000, 0, 300});
    }
    void dataInitialize() override
    {
        const QString sql = QStringLiteral("SELECT Kind, Amount FROM RptLines WHERE Amount >= ? OR Amount IS NULL ORDER BY Kind, Id");
        if (m_readAllFirst)
            setRows(m_database.rows(sql, {0}));
        else
            setQuery(m_database, sql, {0});
    }

private:
    db::Database m_database;
    bool m_readAllFirst;
};

TEST_F(PageByPageQuery, RowsReadAsThePagesNeedThemGiveTheSamePagesAsRowsReadFirst)
{
    open({db::Role::Main});
    mainDb().exec(QStringLiteral("CREATE TABLE RptLines (Id INTEGER PRIMARY KEY, Kind VARCHAR(20), Amount DOUBLE PRECISION)"));
    const QStringList kinds = {QStringLiteral("غذا"), QStringLiteral("نوشيدني"), QStringLiteral("دسر")};
    double total = 0;
    std::map<QString, double> sums;
    {
        const db::Database &d = mainDb();
        db::Transaction t(d, fixture::testGrant());
        for (int i = 1; i <= 1500; ++i) {
            // A null amount is printed blank and counted by no count.
            const QVariant amount = i % 97 == 0 ? QVariant(QMetaType::fromType<double>()) : QVariant(double(i % 13) * 12500 + i % 5);
            d.exec(QStringLiteral("INSERT INTO RptLines (Id, Kind, Amount) VALUES (?, ?, ?)"),
                   {i, kinds[(i * 7) % 3], amount});
        }
        t.commit();
    }
    for (const QSqlRecord &r : mainDb().rows(QStringLiteral("SELECT Kind, Amount FROM RptLines"))) {
        total += r.value(1).toDouble();
        sums[r.value(0).toString()] += r.value(1).toDouble();
    }

    KindLines first(mainDb(), true);
    const Document expected = report::run(first);
    ASSERT_GT(expected.pageCount(), 20);
    KindLines streamed(mainDb(), false);
    EXPECT_EQ(everything(report::run(streamed)), everything(expected));
    KindLines pulled(mainDb(), false);
    EXPECT_EQ(everything(pulledPageByPage(pulled)), everything(expected));

    QString printedTotal = expected.text(QStringLiteral("txtTotal"));
    EXPECT_EQ(printedTotal.remove(u','), QString::number(total, 'f', 0));
    QStringList printedSums = expected.texts(QStringLiteral("txtSum"));
    QStringList wanted;
    for (const QString &kind : expected.texts(QStringLiteral("txtKind")))
        wanted << QString::number(sums[kind], 'f', 0);
    for (QString &s : printedSums)
        s.remove(u',');
    EXPECT_EQ(printedSums, wanted);
    EXPECT_EQ(expected.texts(QStringLiteral("txtPages")).first(), QString::number(expected.pageCount()));
}

// Rows read as the pages need them hold the values the driver gives for the
// same statement, of every kind a column may hold, on every row.
TEST_F(PageByPageQuery, RowsReadOneByOneHoldWhatTheDriverGives)
{
    open({db::Role::Main});
    const db::Database &d = mainDb();
    d.exec(QStringLiteral("CREATE TABLE RptKinds (Id INTEGER PRIMARY KEY, Whole INTEGER, Amount DOUBLE PRECISION, Name VARCHAR(50), "
                          "Code VARCHAR(20))"));
    const QVector<QVariantList> rows = {
        {1, 7, 1250000.5, QStringLiteral("چلوكباب ويژه"), QStringLiteral("0012")},
        {2, QVariant(QMetaType::fromType<int>()), 0.0, QString(), QVariant(QMetaType::fromType<QString>())},
        {3, -1000000, QVariant(QMetaType::fromType<double>()), QStringLiteral("x' OR '1'='1"), QStringLiteral("12abc")},
        {4, 0, -3.25, QStringLiteral("ماست و خيار"), QStringLiteral("")},
    };
    for (const QVariantList &r : rows)
        d.exec(QStringLiteral("INSERT INTO RptKinds (Id, Whole, Amount, Name, Code) VALUES (?, ?, ?, ?, ?)"), r);
    const QString sql = QStringLiteral("SELECT Id, Whole, Amount, Name, Code, Whole * 2 AS Twice, Name || '!' AS Said "
                                       "FROM RptKinds WHERE Id >= ? ORDER BY Id");
    const QVector<QSqlRecord> expected = d.rows(sql, {1});
    ASSERT_EQ(expected.size(), rows.size());
    const std::shared_ptr<DataSource> source = cursorSource(d, sql, {1});
    const QStringList columns = {QStringLiteral("Id"), QStringLiteral("Whole"), QStringLiteral("Amount"), QStringLiteral("Name"),
                                 QStringLiteral("Code"), QStringLiteral("Twice"), QStringLiteral("Said")};
    for (int row = 0; row < expected.size(); ++row)
        for (const QString &column : columns) {
            SCOPED_TRACE(QStringLiteral("row %1 %2").arg(row).arg(column).toStdString());
            ASSERT_TRUE(source->hasRow(row));
            const QVariant got = source->value(row, column);
            const QVariant want = expected[row].value(column);
            EXPECT_EQ(got.isNull(), want.isNull());
            EXPECT_EQ(got.typeId(), want.typeId());
            EXPECT_EQ(got, want);
            EXPECT_EQ(formatValue(got, QStringLiteral("#,##0")), formatValue(want, QStringLiteral("#,##0")));
        }
    EXPECT_FALSE(source->hasRow(int(expected.size())));
}

// More lines than are read ahead of the pages, in kinds of 100: a report
// laid out part way still has rows to read.
constexpr int kManyLines = 40000;
void manyLines(const db::Database &d, double amount)
{
    d.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO RptLines (Id, Kind, Amount) SELECT i, 'k' || CAST(i / 100 AS VARCHAR(10)), ? FROM n")
               .arg(kManyLines),
           {amount});
}

TEST_F(PageByPageQuery, AWorkstationSavesWhileItsPreviewWaitsHalfLaidOut)
{
    open({db::Role::Main});
    mainDb().exec(QStringLiteral("CREATE TABLE RptLines (Id INTEGER PRIMARY KEY, Kind VARCHAR(20), Amount DOUBLE PRECISION)"));
    manyLines(mainDb(), 1000.0);
    const qsizetype connections = QSqlDatabase::connectionNames().size();
    KindLines report(mainDb(), false);
    PageStream stream(report);
    ASSERT_TRUE(stream.next());
    ASSERT_FALSE(stream.atEnd());
    // The rows still to come wait on a connection of their own.
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), connections + 1);

    // Another workstation saves, then this one does, the preview still open.
    {
        const db::Database other = openAnother(db::Role::Main);
        other.exec(QStringLiteral("INSERT INTO RptLines (Id, Kind, Amount) VALUES (?, ?, ?)"), {kManyLines + 1, QStringLiteral("دسر"), 7.0});
    }
    {
        db::Transaction t(mainDb(), fixture::testGrant());
        mainDb().exec(QStringLiteral("INSERT INTO RptLines (Id, Kind, Amount) VALUES (?, ?, ?)"), {kManyLines + 2, QStringLiteral("دسر"), 9.0});
        t.commit();
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM RptLines")).toInt(), kManyLines + 2);

    // The pages go on as the fill read them.
    int pages = 1;
    while (stream.next())
        ++pages;
    EXPECT_GT(pages, 20);
    // With the last row read the report's connection goes, though the report stays.
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), connections);
}

// A preview closed half-way lets the rows read ahead of it go with their
// connection; a query that cannot run fails where it is asked for, and
// leaves no connection behind.
TEST_F(PageByPageQuery, AReportLetGoHalfWayOrFailingAtOnceLeavesNoConnection)
{
    open({db::Role::Main});
    mainDb().exec(QStringLiteral("CREATE TABLE RptLines (Id INTEGER PRIMARY KEY, Kind VARCHAR(20), Amount DOUBLE PRECISION)"));
    manyLines(mainDb(), 1.0);
    const qsizetype connections = QSqlDatabase::connectionNames().size();
    {
        const auto rows = cursorSource(mainDb(), QStringLiteral("SELECT Id, Amount FROM RptLines WHERE Id >= ? ORDER BY Id"), {1});
        for (int row = 0; row < 300; ++row) {
            ASSERT_TRUE(rows->hasRow(row));
            ASSERT_EQ(rows->value(row, QStringLiteral("Id")).toInt(), row + 1);
            rows->release(row);
        }
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), connections + 1);
    }
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), connections);
    EXPECT_THROW(cursorSource(mainDb(), QStringLiteral("SELECT NoSuchColumn FROM RptLines WHERE Id >= ?"), {1}), db::DbError);
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), connections);
    // The workstation's connection keeps working, and saves beside nothing left open.
    db::Transaction t(mainDb(), fixture::testGrant());
    mainDb().exec(QStringLiteral("INSERT INTO RptLines (Id, Kind, Amount) VALUES (?, ?, ?)"), {kManyLines + 1, QStringLiteral("دسر"), 2.0});
    t.commit();
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM RptLines")).toInt(), kManyLines + 1);
}

// A read in parts is one read: a line another workstation saves while the
// first part is being read is in none of the later parts, which follow the
// first in order; the connection goes with the last part, and a part that
// cannot run fails where its rows are asked for.
TEST_F(PageByPageQuery, PartsAreReadInOneSnapshotOneAfterAnother)
{
    open({db::Role::Main});
    mainDb().exec(QStringLiteral("CREATE TABLE RptLines (Id INTEGER PRIMARY KEY, Kind VARCHAR(20), Amount DOUBLE PRECISION)"));
    manyLines(mainDb(), 1.0);
    const qsizetype connections = QSqlDatabase::connectionNames().size();
    auto saved = std::make_shared<std::promise<void>>();
    std::shared_future<void> savedElsewhere = saved->get_future().share();
    int asked = 0;
    const QString part = QStringLiteral("SELECT Id, Amount FROM RptLines WHERE Id > ? AND Id <= ? ORDER BY Id");
    {
        const auto rows = partsSource(mainDb(), [&asked, savedElsewhere, part](const db::Database &reader) -> std::optional<QueryPart> {
            ++asked;
            if (asked == 2)
                savedElsewhere.wait(); // the second part is asked for once the save is committed
            // Each part starts after the highest line this snapshot holds of the ones before.
            const int after = asked == 1 ? 0 : reader.scalar(QStringLiteral("SELECT MAX(Id) FROM RptLines WHERE Id <= ?"), {(asked - 1) * 100}).toInt();
            if (asked > 3)
                return std::nullopt;
            return QueryPart{part, {after, asked == 3 ? kManyLines + 10 : asked * 100}};
        });
        {
            const db::Database other = openAnother(db::Role::Main);
            other.exec(QStringLiteral("INSERT INTO RptLines (Id, Kind, Amount) VALUES (?, ?, ?)"), {kManyLines + 1, QStringLiteral("دسر"), 7.0});
        }
        saved->set_value();
        QList<int> ids;
        for (int i = 0; rows->hasRow(i); ++i) {
            ids << rows->value(i, QStringLiteral("Id")).toInt();
            rows->release(i);
        }
        ASSERT_EQ(ids.size(), kManyLines);
        EXPECT_EQ(ids.first(), 1);
        EXPECT_EQ(ids.last(), kManyLines);
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
        EXPECT_EQ(asked, 4);
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), connections);
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM RptLines")).toInt(), kManyLines + 1);

    int second = 0;
    const auto failing = partsSource(mainDb(), [&second](const db::Database &) -> std::optional<QueryPart> {
        if (++second > 2)
            return std::nullopt;
        return second == 1 ? QueryPart{QStringLiteral("SELECT Id FROM RptLines WHERE Id <= ?"), {3}}
                           : QueryPart{QStringLiteral("SELECT NoSuchColumn FROM RptLines WHERE Id <= ?"), {3}};
    });
    EXPECT_THROW(
        {
            for (int i = 0; failing->hasRow(i); ++i)
                failing->release(i);
        },
        db::DbError);
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), connections);
}

TEST_F(PageByPageQuery, InsideATransactionTheReportReadsTheTransactionsOwnRows)
{
    open({db::Role::Main});
    mainDb().exec(QStringLiteral("CREATE TABLE RptLines (Id INTEGER PRIMARY KEY, Kind VARCHAR(20), Amount DOUBLE PRECISION)"));
    db::Transaction t(mainDb(), fixture::testGrant());
    for (int i = 1; i <= 400; ++i)
        mainDb().exec(QStringLiteral("INSERT INTO RptLines (Id, Kind, Amount) VALUES (?, ?, ?)"),
                      {i, QStringLiteral("غذا %1").arg(i / 100), 1000.0});
    // Not committed: only this connection sees the lines, and it keeps working after the report.
    KindLines report(mainDb(), false);
    const Document d = report::run(report);
    EXPECT_EQ(d.text(QStringLiteral("txtLines")), QStringLiteral("400"));
    mainDb().exec(QStringLiteral("INSERT INTO RptLines (Id, Kind, Amount) VALUES (?, ?, ?)"), {401, QStringLiteral("دسر"), 5.0});
    t.commit();
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM RptLines")).toInt(), 401);
}

// Values of each kind reach the rows' query bound, whichever way the engine
// reads it; a quoted question mark is text, not a value's place.
TEST_F(PageByPageQuery, BoundValuesOfEveryKindSelectTheRows)
{
    open({db::Role::Main});
    mainDb().exec(QStringLiteral("CREATE TABLE RptLines (Id INTEGER PRIMARY KEY, Kind VARCHAR(20), Amount DOUBLE PRECISION)"));
    const QString odd = QStringLiteral("غذا's ?");
    mainDb().exec(QStringLiteral("INSERT INTO RptLines (Id, Kind, Amount) VALUES (?, ?, ?)"), {1, odd, 1000.5});
    mainDb().exec(QStringLiteral("INSERT INTO RptLines (Id, Kind, Amount) VALUES (?, ?, ?)"), {2, QStringLiteral("x"), 2000.0});
    mainDb().exec(QStringLiteral("INSERT INTO RptLines (Id) VALUES (?)"), {3});
    struct Case {
        QString where;
        QVariantList params;
        QList<int> ids;
    };
    const QVector<Case> cases = {
        {QStringLiteral("Kind = ?"), {odd}, {1}},
        {QStringLiteral("Amount > ?"), {1000.25}, {1, 2}},
        {QStringLiteral("Id >= ? AND Id <= ?"), {2, qint64(3)}, {2, 3}},
        {QStringLiteral("Kind = '?' OR Id = ?"), {3}, {3}},
        {QStringLiteral("COALESCE(Kind, ?) = ?"), {QVariant(QMetaType::fromType<QString>()), QStringLiteral("x")}, {2}},
        {QStringLiteral("Kind = ?"), {QStringLiteral("'; DROP TABLE RptLines; --")}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where.toStdString());
        const auto rows = cursorSource(mainDb(), QStringLiteral("SELECT Id FROM RptLines WHERE ") + c.where + QStringLiteral(" ORDER BY Id"),
                                       c.params);
        QList<int> ids;
        for (int i = 0; rows->hasRow(i); ++i)
            ids << rows->value(i, QStringLiteral("Id")).toInt();
        EXPECT_EQ(ids, c.ids);
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM RptLines")).toInt(), 3);
}

// The server ends the report's own connection while rows are still to come
// (a restart, a dropped network): the read fails, and keeps failing, rather
// than ending early as if the rows were all there.
TEST_F(PageByPageQuery, ARowReadThatBreaksOffIsAnErrorNotAShorterReport)
{
    if (!fixture::onPostgres())
        GTEST_SKIP() << "a file has no connection to lose";
    open({db::Role::Main});
    mainDb().exec(QStringLiteral("CREATE TABLE RptBig (Id INTEGER PRIMARY KEY)"));
    mainDb().exec(QStringLiteral("INSERT INTO RptBig (Id) SELECT g FROM generate_series(1, 200000) g"));
    const auto rows = cursorSource(mainDb(), QStringLiteral("SELECT Id FROM RptBig WHERE Id >= ? ORDER BY Id"), {1});
    ASSERT_TRUE(rows->hasRow(0));
    // The report's session is the one reading the table.
    const int ended = mainDb()
                          .scalar(QStringLiteral("SELECT COUNT(pg_terminate_backend(pid)) FROM (SELECT DISTINCT pid FROM pg_locks "
                                                 "WHERE relation = 'rptbig'::regclass AND pid <> pg_backend_pid()) r"))
                          .toInt();
    ASSERT_EQ(ended, 1);
    int read = 0;
    try {
        while (rows->hasRow(read)) {
            rows->release(read);
            ++read;
        }
        FAIL() << "the read ended quietly after " << read << " rows";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.isConnectionLost()) << e.description().toStdString();
    }
    EXPECT_LT(read, 200000);
    EXPECT_THROW(rows->hasRow(read), db::DbError);
    EXPECT_THROW(rows->rowCount(), db::DbError);
    // The workstation's own connection was never the report's.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT 1")).toInt(), 1);
}

// --- the preview --------------------------------------------------------

TEST(PageByPagePreview, ShowsTheFirstPageAtOnceAndLaysOutOnlyAsFarAsTurnedTo)
{
    const auto rows = salesRows(6000, 12);
    SalesByCategory whole(rows, QStringLiteral("فروش"));
    const int pages = report::run(whole).pageCount();

    SalesByCategory report(rows, QStringLiteral("فروش"));
    PreviewWindow window(report);
    auto *label = window.findChild<QLabel *>(QStringLiteral("lblPage"));
    auto *progress = window.findChild<QLabel *>(QStringLiteral("lblProgress"));
    auto *stop = window.findChild<QPushButton *>(QStringLiteral("cmdStop"));
    auto *next = window.findChild<QPushButton *>(QStringLiteral("cmdNext"));
    ASSERT_TRUE(label && progress && stop && next);
    EXPECT_EQ(window.pagesLaidOut(), 1);
    EXPECT_FALSE(window.complete());
    EXPECT_EQ(label->text(), QStringLiteral("صفحه 1 از …"));
    EXPECT_TRUE(next->isEnabled());
    EXPECT_FALSE(window.renderPage(0, 0.5).isNull());

    // Stopped, the window does no more work while it waits for the user;
    // turning to a page lays out as far as that page and no further.
    QTest::mouseClick(stop, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.pagesLaidOut(), 1);
    window.setPage(9);
    EXPECT_EQ(window.currentPage(), 9);
    EXPECT_EQ(window.pagesLaidOut(), 10);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.pagesLaidOut(), 10);
    EXPECT_EQ(label->text(), QStringLiteral("صفحه 10 از …"));

    // Left to itself it finishes while the user reads, and the count completes.
    window.resumeLayout();
    for (int turn = 0; turn < 100000 && !window.complete(); ++turn)
        QCoreApplication::processEvents();
    ASSERT_TRUE(window.complete());
    EXPECT_EQ(window.pagesLaidOut(), pages);
    EXPECT_EQ(window.currentPage(), 9);
    EXPECT_EQ(label->text(), QStringLiteral("صفحه 10 از %1").arg(pages));
    EXPECT_TRUE(progress->isHidden());
    EXPECT_EQ(window.document().pageCount(), pages);
}

// Rows whose read breaks off at a given row, as a lost server leaves them.
class BrokenRows : public DataSource {
public:
    BrokenRows(std::shared_ptr<DataSource> rows, int brokenFrom) : m_rows(std::move(rows)), m_brokenFrom(brokenFrom) {}
    int rowCount() const override { return check(m_rows->rowCount()); }
    bool hasRow(int row) const override { return check(row + 1) && m_rows->hasRow(row); }
    QVariant value(int row, const QString &column) const override
    {
        check(row + 1);
        return m_rows->value(row, column);
    }
    QStringList columns() const override { return m_rows->columns(); }

private:
    int check(int rows) const
    {
        if (rows > m_brokenFrom)
            throw db::DbError(3146, QStringLiteral("server closed the connection"), db::DbError::Kind::LostConnection);
        return rows;
    }
    std::shared_ptr<DataSource> m_rows;
    int m_brokenFrom;
};

TEST(PageByPagePreview, ARowReadThatBreaksOffStopsTheLayoutAndSaysSoAtEveryTry)
{
    QTemporaryDir dir;
    ui::ScriptedMessages messages;
    ScriptedFileDialogs dialogs;
    print::FakePrinters printers({QStringLiteral("A4")}, dir.filePath(QStringLiteral("jobs")));
    SalesByCategory report(std::make_shared<BrokenRows>(salesRows(6000, 12), 3000), QStringLiteral("فروش"));
    PreviewWindow window(report);
    for (int turn = 0; turn < 100000 && messages.count() == 0 && !window.complete(); ++turn)
        QCoreApplication::processEvents();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.lastText().contains(db::texts::kLost)) << messages.lastText().toStdString();
    EXPECT_FALSE(window.complete());
    // The window waits: no more turns of layout, no message after message.
    const int pages = window.pagesLaidOut();
    EXPECT_GT(pages, 1);
    for (int turn = 0; turn < 50; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(window.pagesLaidOut(), pages);
    EXPECT_FALSE(window.renderPage(0, 0.5).isNull());

    // Going on, printing or saving says it again and prints or writes nothing short.
    window.setPage(pages + 5);
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(window.currentPage(), pages - 1);
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    EXPECT_EQ(messages.count(), 3);
    EXPECT_TRUE(printers.jobs().isEmpty());
    dialogs.answerNext(dir.filePath(QStringLiteral("short.pdf")));
    window.exportDocument();
    EXPECT_EQ(messages.count(), 4);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("short.pdf"))));
}

TEST(PageByPagePreview, PrintWithoutAPrinterSaysSoInPersianAndOffersThePdf)
{
    QTemporaryDir dir;
    ui::ScriptedMessages messages;
    ScriptedFileDialogs dialogs;
    const auto rows = salesRows(300, 4);

    struct Case {
        QStringList printers;
        QString route; // the layout's printer
        QString says;
    };
    const QVector<Case> cases = {
        {{}, {}, QStringLiteral("هيچ پرينتري نصب نشده است")},
        {{}, print::previewDestination(), QStringLiteral("هيچ پرينتري نصب نشده است")},
        {{QStringLiteral("Kitchen")}, QStringLiteral("Cashier"), QStringLiteral("پرينتر «Cashier» پيدا نشد")},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.says.toStdString());
        print::FakePrinters printers(c.printers, dir.filePath(QStringLiteral("jobs")));
        SalesByCategory report(rows, QStringLiteral("فروش"));
        report.setPrinterName(c.route);
        PreviewWindow window(report);
        auto *print = window.findChild<QPushButton *>(QStringLiteral("cmdPrint"));

        // Yes: the pages go to the PDF file chosen.
        messages.clear();
        messages.answerNext(true);
        const QString file = dir.filePath(QStringLiteral("saved%1").arg(++n));
        dialogs.answerNext(file);
        QTest::mouseClick(print, Qt::LeftButton);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.lastText().startsWith(c.says)) << messages.lastText().toStdString();
        EXPECT_TRUE(messages.lastText().contains(QStringLiteral("PDF")));
        EXPECT_FALSE(messages.lastText().contains(QStringLiteral("not found")));
        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(file + QStringLiteral(".pdf")), QPdfDocument::Error::None);
        EXPECT_EQ(pdf.pageCount(), window.pagesLaidOut());
        EXPECT_TRUE(window.complete());
        EXPECT_TRUE(printers.jobs().isEmpty());

        // No: nothing is written and nothing else is shown.
        messages.clear();
        messages.answerNext(false);
        const int asked = int(dialogs.asked.size());
        QTest::mouseClick(print, Qt::LeftButton);
        EXPECT_EQ(messages.count(), 1);
        EXPECT_EQ(dialogs.asked.size(), asked);
    }

    // With the route's printer present the job goes to it and nothing is asked.
    print::FakePrinters printers({QStringLiteral("Kitchen"), QStringLiteral("Cashier")}, dir.filePath(QStringLiteral("jobs2")));
    SalesByCategory report(rows, QStringLiteral("فروش"));
    report.setPrinterName(QStringLiteral("Cashier"));
    PreviewWindow window(report);
    messages.clear();
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    EXPECT_EQ(messages.count(), 0);
    ASSERT_EQ(printers.jobs().size(), 1);
    EXPECT_EQ(printers.jobs()[0].printer, QStringLiteral("Cashier"));
    EXPECT_EQ(printers.jobs()[0].pages, window.pagesLaidOut());
}

} // namespace
