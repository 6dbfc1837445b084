#include "common/db/DbError.h"
#include "common/db/RowStamp.h"
#include "common/db/Schema.h"
#include "common/db/SteppedRows.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"

#include <limits>
#include <QSqlRecord>

#include <algorithm>

using namespace tarvelo;
using namespace tarvelo::db;

namespace {

void declareRows(SchemaRegistry &r)
{
    Table t;
    t.role = Role::Main;
    t.name = QStringLiteral("T_Stepped");
    t.identity(QStringLiteral("IdStepped"))
        // Every 64-bit number, as the engines store them.
        .integer(QStringLiteral("Whole")).from(std::numeric_limits<qint64>::min()).upTo(std::numeric_limits<qint64>::max())
        .number(QStringLiteral("Amount"))
        .text(QStringLiteral("Name"), 100)
        .binary(QStringLiteral("Picture"));
    r.addTable(t);
}

class SteppedRowsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        SchemaRegistry::instance().registerArea(QStringLiteral("steppedrowstest"), declareRows);
        open({Role::Main});
    }
};

// A query's rows stepped one after another are the driver's own, value for
// value and of the same kind, the first row and the last alike: whole
// numbers, reals, Persian text, nulls and bytes.
TEST_F(SteppedRowsTest, GivesTheDriversRowsEveryOne)
{
    const QVariant none;
    const QVector<QVariantList> rows = {
        {999999999, 999999999.5, QString(45, QChar(0x0628)), QByteArray("\x00\x01\xff", 3)},
        {none, none, none, none},
        {-3, 0.25, lit(u"چلو کباب کوبيده"), QByteArray()},
        {0, -1500000.0, QString(), QByteArray("png")},
    };
    for (const QVariantList &v : rows)
        mainDb().insert(QStringLiteral("T_Stepped"), {{QStringLiteral("Whole"), v[0]},
                                                     {QStringLiteral("Amount"), v[1]},
                                                     {QStringLiteral("Name"), v[2]},
                                                     {QStringLiteral("Picture"), v[3]}});
    const QString sql = QStringLiteral("SELECT Whole, Amount, Name, Picture FROM T_Stepped ORDER BY IdStepped");
    const QVector<QSqlRecord> want = mainDb().rows(sql);
    ASSERT_EQ(want.size(), rows.size());
    // From the first row, and as a list a single row long.
    for (const QString &read : {sql, sql + QStringLiteral(" LIMIT 1")}) {
        SCOPED_TRACE(read.toStdString());
        QSqlQuery q = mainDb().exec(read);
        SteppedRows stepped(q);
        int r = 0;
        while (stepped.next()) {
            ASSERT_LT(r, want.size());
            for (int c = 0; c < want[r].count(); ++c) {
                SCOPED_TRACE(testing::Message() << "row " << r << ", column " << c);
                const QVariant got = stepped.value(c), driver = want[r].value(c);
                EXPECT_EQ(got.isNull(), driver.isNull());
                EXPECT_EQ(got.typeId(), driver.typeId());
                EXPECT_EQ(got, driver);
            }
            ++r;
        }
        EXPECT_EQ(r, read.endsWith(QStringLiteral("LIMIT 1")) ? 1 : int(want.size()));
        EXPECT_FALSE(stepped.next());
    }
    QSqlQuery empty = mainDb().exec(QStringLiteral("SELECT Whole FROM T_Stepped WHERE IdStepped < 0"));
    EXPECT_FALSE(SteppedRows(empty).next());
}

// A row's version taken where it lies is the version of the driver's record
// of it, for every row a read steps (the first is the driver's own), and it
// tells rows apart that differ in one value: a null from an empty text, a
// real from its nearest neighbour, a whole number beyond a double's reach.
// A text whose bytes are not UTF-8 (a file written by another program) reads
// as the driver mends it.
TEST_F(SteppedRowsTest, ARowsVersionIsTheDriversRecordsVersion)
{
    const QVariant none;
    const QVector<QVariantList> rows = {
        {999999999, 999999999.5, QString(45, QChar(0x0628)), QByteArray("\x00\x01\xff", 3)},
        {none, none, none, none},
        {0, 0.0, QString(), QByteArray()},
        {0, 0.0, lit(u""), QByteArray()},
        {1, 1.0, lit(u"چلو کباب کوبيده"), QByteArray("png")},
        {1, 0.1 + 0.2, lit(u"چلو کباب کوبيده"), QByteArray("png")},
        {-9007199254740993LL, -1500000.0, lit(u"لطفاً"), QByteArray("\xc3\x28", 2)},
        {-9007199254740992LL, -1500000.0, lit(u"لطفاً"), QByteArray("\xc3\x28", 2)},
    };
    for (const QVariantList &v : rows)
        mainDb().insert(QStringLiteral("T_Stepped"), {{QStringLiteral("Whole"), v[0]},
                                                     {QStringLiteral("Amount"), v[1]},
                                                     {QStringLiteral("Name"), v[2]},
                                                     {QStringLiteral("Picture"), v[3]}});
    if (mainDb().engine() == Engine::Sqlite)
        mainDb().exec(QStringLiteral("UPDATE T_Stepped SET Name = CAST(X'C328D8A8' AS TEXT) WHERE Whole < 0"));
    const QString sql = QStringLiteral("SELECT * FROM T_Stepped ORDER BY IdStepped");
    const QVector<QSqlRecord> want = mainDb().rows(sql);
    // Read forwards and backwards, so each row is once the driver's first.
    for (const QString &read : {sql, sql + QStringLiteral(" DESC")}) {
        SCOPED_TRACE(read.toStdString());
        QSqlQuery q = mainDb().exec(read);
        SteppedRows stepped(q);
        EXPECT_EQ(stepped.columnCount(), 5);
        QVector<Loaded> versions;
        while (stepped.next())
            versions << listedVersion(stepped);
        ASSERT_EQ(versions.size(), want.size());
        if (read.endsWith(QStringLiteral("DESC")))
            std::reverse(versions.begin(), versions.end());
        for (qsizetype r = 0; r < want.size(); ++r) {
            EXPECT_EQ(versions[r], listedVersion(want[r])) << "row " << r;
            for (qsizetype other = 0; other < r; ++other)
                EXPECT_NE(versions[r], versions[other]) << "rows " << other << " and " << r;
        }
    }
}

// A read that breaks off partway is a failure, never a shorter list.
TEST_F(SteppedRowsTest, AReadThatBreaksOffThrows)
{
    for (int i = 0; i < 3; ++i)
        mainDb().insert(QStringLiteral("T_Stepped"), {{QStringLiteral("Whole"), i}});
    if (mainDb().engine() == Engine::Sqlite) {
        // The third row's value is refused by the engine as it is stepped.
        QSqlQuery q = mainDb().exec(
            QStringLiteral("SELECT CASE WHEN Whole < 2 THEN Whole ELSE json('not json') END FROM T_Stepped ORDER BY IdStepped"));
        SteppedRows stepped(q);
        EXPECT_TRUE(stepped.next());
        EXPECT_TRUE(stepped.next());
        EXPECT_THROW(stepped.next(), DbError);
        return;
    }
    // The server refuses it as it runs, before a row is read.
    EXPECT_THROW(
        {
            QSqlQuery q = mainDb().exec(QStringLiteral("SELECT 1 / (2 - Whole) FROM T_Stepped ORDER BY IdStepped"));
            SteppedRows stepped(q);
            while (stepped.next()) {
            }
        },
        DbError);
}

} // namespace
