/*
 * Runs the database layer's calls against a real scratch database, on SQLite or PostgreSQL, and
 * checks what was stored, refused or rolled back. The tables come from declareSample, which the
 * DbLayer fixture registers before it opens the main database, and the tests rely on finding those
 * tables empty. Writes that must stand or fall together go through inTransaction or a Transaction
 * with the test grant, while simple set-up rows are inserted directly. Where another workstation
 * matters, a second connection to the same location plays it. The migration tests work on other
 * roles, with areas of their own.
 */
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/db/DbError.h"
#include "common/db/DbTexts.h"
#include "common/db/Schema.h"
#include "common/db/TextMatch.h"
#include "common/db/Transaction.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TestGrant.h"

#include <QThread>

#include <atomic>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

using namespace tarvelo;
using namespace tarvelo::db;

namespace {

// A small order-shaped pair of tables, declared the way areas declare theirs.
void declareSample(SchemaRegistry &r)
{
    // The limits here are what later tests push against: four characters for YearWork, a hundred
    // for Title, and one row for each pair of YearWork and NumberHeader. SQL counts nulls as
    // distinct in a unique index, so rows stored without a YearWork do not collide on their
    // number.
    Table header;
    header.role = Role::Main;
    header.name = QStringLiteral("T_Header");
    header.identity(QStringLiteral("IdHeader"))
        .integer(QStringLiteral("NumberHeader"))
        .text(QStringLiteral("YearWork"), 4)
        .text(QStringLiteral("Title"), 100)
        .number(QStringLiteral("Amount"), 0)
        .yesNo(QStringLiteral("Settled"))
        .unique(QStringLiteral("UX_T_Header_Number"), {QStringLiteral("YearWork"), QStringLiteral("NumberHeader")});
    r.addTable(header);

    // IdHeader may not be null, which is what FailedWriteHalfWayLeavesNothing breaks on purpose.
    // Nothing ties it to T_Header, so tests may store lines under header 1 with no such header
    // present.
    Table lines;
    lines.role = Role::Main;
    lines.name = QStringLiteral("T_Line");
    lines.identity(QStringLiteral("IdLine")).integer(QStringLiteral("IdHeader")).notNull().text(QStringLiteral("Name"), 50).number(QStringLiteral("Price"));
    r.addTable(lines);

    // Both the table and one of its columns begin with a digit, which plain SQL does not accept as
    // a name, so statements on them work only when the layer quotes them. Its key is the Code a
    // caller gives, not an identity.
    Table odd;
    odd.role = Role::Main;
    odd.name = QStringLiteral("3Maliyat");
    odd.integer(QStringLiteral("Code")).number(QStringLiteral("3Percent")).key({QStringLiteral("Code")});
    r.addTable(odd);
}

// Shared by the numbering tests, and read by both worker threads at once without a lock; that
// holds only while it stays const.
const Numbered kHeaderNumbers{QStringLiteral("T_Header"), QStringLiteral("NumberHeader"), QStringLiteral("شماره")};

class DbLayer : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        // The area has to be registered before open(), since the tests use its tables straight
        // afterwards without creating them. This runs again for each test under the same area
        // name, so registerArea must put up with a repeat.
        SchemaRegistry::instance().registerArea(QStringLiteral("dbtest"), declareSample);
        open({Role::Main});
    }
    // A table name cannot be a bound value, so it is joined into the statement, and quoteIdent
    // keeps a name such as 3Maliyat usable there.
    int count(const QString &table) { return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + quoteIdent(table)).toInt(); }
};

TEST_F(DbLayer, FailedWriteHalfWayLeavesNothing)
{
    const Database &db = mainDb();
    // The header and the first line are stored without trouble before the second line fails, so
    // the two zero counts below can only come from a rollback. The error must also leave
    // inTransaction as the DbError it was, not be swallowed by the undoing.
    EXPECT_THROW(inTransaction(db, fixture::testGrant(), [&] {
                     // Naming the identity column makes insert return the new row's id, which the
                     // lines need before anything is committed.
                     const qint64 id = db.insert(QStringLiteral("T_Header"), {{QStringLiteral("NumberHeader"), 1}}, QStringLiteral("IdHeader"));
                     db.insert(QStringLiteral("T_Line"), {{QStringLiteral("IdHeader"), id}, {QStringLiteral("Name"), QStringLiteral("کباب")}});
                     // NOT NULL violation half-way through the lines.
                     db.insert(QStringLiteral("T_Line"), {{QStringLiteral("IdHeader"), QVariant()}, {QStringLiteral("Name"), QStringLiteral("دوغ")}});
                 }),
                 DbError);
    EXPECT_EQ(count(QStringLiteral("T_Header")), 0);
    EXPECT_EQ(count(QStringLiteral("T_Line")), 0);
    // A transaction left open here would swallow the next write: it would join the old one and
    // never be committed by itself.
    EXPECT_FALSE(db.inTransaction());

    // The connection is usable afterwards and a good write commits.
    inTransaction(db, fixture::testGrant(), [&] { db.insert(QStringLiteral("T_Header"), {{QStringLiteral("NumberHeader"), 1}}); });
    EXPECT_EQ(count(QStringLiteral("T_Header")), 1);
}

TEST_F(DbLayer, InnerFailureDoomsOuterTransaction)
{
    const Database &db = mainDb();
    Transaction outer(db, fixture::testGrant());
    db.insert(QStringLiteral("T_Header"), {{QStringLiteral("NumberHeader"), 1}});
    {
        // The inner transaction joins the outer one on the same connection. Leaving its scope
        // without commit() counts as a failure of the whole, because the outer write can no longer
        // vouch for all its parts.
        Transaction inner(db, fixture::testGrant());
        db.insert(QStringLiteral("T_Header"), {{QStringLiteral("NumberHeader"), 2}});
        // leaves without commit
    }
    EXPECT_THROW(outer.commit(), DbError);
    // Row 1 was stored before the inner transaction began and must go as well. The outer object is
    // still alive at this point, so the rollback has to be done by the time commit() throws, not
    // left to the destructor.
    EXPECT_EQ(count(QStringLiteral("T_Header")), 0);
}

TEST_F(DbLayer, IdentityComesFromTheInsertAndIsNeverReused)
{
    const Database &db = mainDb();
    const qint64 a = db.insert(QStringLiteral("T_Header"), {{QStringLiteral("NumberHeader"), 1}}, QStringLiteral("IdHeader"));
    const qint64 b = db.insert(QStringLiteral("T_Header"), {{QStringLiteral("NumberHeader"), 2}}, QStringLiteral("IdHeader"));
    // With nothing inserted in between, the ids are consecutive, which also shows that each call
    // returned its own row's id and not some earlier one.
    EXPECT_EQ(b, a + 1);
    db.exec(QStringLiteral("DELETE FROM T_Header WHERE IdHeader = ?"), {b});
    const qint64 c = db.insert(QStringLiteral("T_Header"), {{QStringLiteral("NumberHeader"), 3}}, QStringLiteral("IdHeader"));
    // The deleted row held the highest id. An engine that takes the highest remaining id plus one
    // would hand it out again: with ids 1 and 2 and 2 deleted, the next would be 2. Here it has to
    // be 3 or more, so an old reference can never point at a new row.
    EXPECT_GT(c, b);
}

// A transaction that locks a table as it begins: another workstation cannot
// lock the table meanwhile, an inner one joins, and a lock that cannot be
// taken leaves no transaction open.
TEST_F(DbLayer, ATransactionBegunWithATableLockHoldsItOrLeavesNothingOpen)
{
    if (mainDb().engine() != Engine::Postgres)
        GTEST_SKIP() << "SQLite's write lock comes with every write transaction";
    const QString header = QStringLiteral("T_Header");
    // A separate connection is needed, because a session never conflicts with locks it holds
    // itself.
    const Database other = Database::open(Role::Main, Location::parse(fixture::testLocation(Role::Main, dataDir.path(), schemaPrefix), Role::Main));
    {
        Transaction tx(mainDb(), fixture::testGrant(), header);
        EXPECT_EQ(mainDb().transactionDepth(), 1);
        mainDb().insert(header, {{QStringLiteral("YearWork"), QStringLiteral("1403")}, {QStringLiteral("NumberHeader"), 1}});
        {
            // Asking for the same table again inside the transaction must not block or fail. The
            // inner commit only takes the depth back from 2 to 1; the lock and the inserted row
            // stay with the outer transaction.
            Transaction inner(mainDb(), fixture::testGrant(), header);
            EXPECT_EQ(mainDb().transactionDepth(), 2);
            inner.commit();
        }
        // PostgreSQL accepts LOCK TABLE only inside a transaction, so the other connection begins
        // one first. It is never committed and is rolled back at the end of the block.
        Transaction theirs(other, fixture::testGrant());
        // NOWAIT turns the conflict into an immediate error. Without it this statement would wait
        // for tx, which is committed further down on this very thread, and the test would hang.
        EXPECT_THROW(other.exec(QStringLiteral("LOCK TABLE T_Header IN SHARE ROW EXCLUSIVE MODE NOWAIT")), DbError);
        tx.commit();
    }
    EXPECT_EQ(count(header), 1);

    // A constructor that throws gets no destructor call in C++, so the constructor itself has to
    // roll back what it began. The depth of 0 checks that, and the write after it shows that the
    // connection can begin and commit again.
    EXPECT_THROW(Transaction(mainDb(), fixture::testGrant(), QStringLiteral("T_NoSuchTable")), DbError);
    EXPECT_EQ(mainDb().transactionDepth(), 0);
    inTransaction(mainDb(), fixture::testGrant(), [&] {
        mainDb().insert(header, {{QStringLiteral("YearWork"), QStringLiteral("1403")}, {QStringLiteral("NumberHeader"), 2}});
    });
    EXPECT_EQ(count(header), 2);
}

TEST_F(DbLayer, NumbersOnlyInsideATransaction)
{
    // A number is the highest stored one plus one, so it holds good only while nobody else can
    // store a row between the reading and the insert. Outside a transaction nothing ensures that,
    // hence the refusal.
    EXPECT_THROW(nextNumber(mainDb(), kHeaderNumbers), DbError);
    inTransaction(mainDb(), fixture::testGrant(), [&] {
        // Asking reserves nothing: no row is stored between the two calls, so the table is still
        // empty for the second. An empty table gives 1, and the last argument moves the first
        // number to 500.
        EXPECT_EQ(nextNumber(mainDb(), kHeaderNumbers), 1);
        EXPECT_EQ(nextNumber(mainDb(), kHeaderNumbers, {}, {}, 500), 500);
    });
}

TEST_F(DbLayer, NumbersWithinAFilter)
{
    const Database &db = mainDb();
    for (auto [year, number] : {std::pair{"1402", 7}, {"1402", 9}, {"1403", 2}})
        db.insert(QStringLiteral("T_Header"), {{QStringLiteral("YearWork"), QString::fromLatin1(year)}, {QStringLiteral("NumberHeader"), number}});
    inTransaction(db, fixture::testGrant(), [&] {
        // Only the rows that pass the filter count. Year 1402 holds 7 and 9, so the next is 10 and
        // the gap at 8 is not filled; 1403 holds 2 and gives 3; 1404 holds nothing and starts at
        // 1.
        EXPECT_EQ(nextNumber(db, kHeaderNumbers, QStringLiteral("YearWork = ?"), {QStringLiteral("1402")}), 10);
        EXPECT_EQ(nextNumber(db, kHeaderNumbers, QStringLiteral("YearWork = ?"), {QStringLiteral("1403")}), 3);
        EXPECT_EQ(nextNumber(db, kHeaderNumbers, QStringLiteral("YearWork = ?"), {QStringLiteral("1404")}), 1);
    });
}

// Two workstations save at once: every number is taken once, none skipped.
TEST_F(DbLayer, TwoWorkstationsAllocateDistinctGapFreeNumbers)
{
    constexpr int kPerWorker = 25;
    const QString folder = dataDir.path();
    const QString prefix = schemaPrefix;
    std::atomic<int> failures{0};
    // Each worker opens and closes its own connection inside its thread, since a Qt SQL connection
    // may be used only from the thread that made it. Folder and prefix are copied out beforehand
    // so the threads do not touch the fixture's members.
    auto worker = [&](int station) {
        // An exception that escaped a thread's function would end the whole test program, so it is
        // caught here and counted for the main thread to look at.
        try {
            Database db = Database::open(Role::Main, Location::parse(fixture::testLocation(Role::Main, folder, prefix), Role::Main));
            for (int i = 0; i < kPerWorker; ++i) {
                inTransaction(db, fixture::testGrant(), [&] {
                    // The number and the row that uses it belong in one transaction. If each had
                    // its own, both stations could read the same highest number, and the second
                    // insert would break the unique index on year and number.
                    const qint64 n = nextNumber(db, kHeaderNumbers, QStringLiteral("YearWork = ?"), {QStringLiteral("1403")});
                    db.insert(QStringLiteral("T_Header"), {{QStringLiteral("YearWork"), QStringLiteral("1403")},
                                                          {QStringLiteral("NumberHeader"), n},
                                                          {QStringLiteral("Title"), QString::number(station)}});
                });
            }
            db.close();
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
            ++failures;
        }
    };
    QThread *a = QThread::create(worker, 1);
    QThread *b = QThread::create(worker, 2);
    a->start();
    b->start();
    // Both threads must have ended before they are deleted, as destroying a running QThread aborts
    // the program, and before the locals the worker captured by reference go away.
    a->wait();
    b->wait();
    delete a;
    delete b;
    ASSERT_EQ(failures.load(), 0);

    std::set<qint64> numbers;
    for (const QSqlRecord &r : mainDb().rows(QStringLiteral("SELECT NumberHeader FROM T_Header")))
        numbers.insert(r.value(0).toLongLong());
    // Fifty different numbers with 1 as the least and 50 as the greatest leave room for neither a
    // gap nor a repeat. A number taken twice would make the set smaller than the count of inserts.
    ASSERT_EQ(numbers.size(), size_t(2 * kPerWorker));
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 2 * kPerWorker);
}

TEST_F(DbLayer, TextWithQuotesAndSqlStaysData)
{
    const QStringList texts = {QStringLiteral("O'Brien"), QStringLiteral("x'); DROP TABLE T_Line; --"),
                               QStringLiteral("\"quoted\" ; -- \\"), QStringLiteral("كباب كوبيده ي")};
    // All texts are stored before any is looked up, so if the second one were run as SQL, the
    // table would be gone before the first count. Each lookup binds the text again, which tests a
    // condition's value as well as an insert's.
    for (const QString &t : texts)
        mainDb().insert(QStringLiteral("T_Line"), {{QStringLiteral("IdHeader"), 1}, {QStringLiteral("Name"), t}});
    for (const QString &t : texts)
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Line WHERE Name = ?"), {t}).toInt(), 1) << t.toStdString();
    EXPECT_TRUE(mainDb().tableExists(QStringLiteral("T_Line")));
}

// A NUL character (PostgreSQL refused it as a bare database error, SQLite
// stored it) and a NaN or an infinite amount are refused in Persian before
// anything is written, whatever service hands them on.
TEST_F(DbLayer, ANulCharacterOrANonFiniteNumberIsRefusedInPersian)
{
    // Each case has one bad value and one good one, so the refusal expected names the true cause.
    // QString keeps its own length, so a NUL in the middle does not cut the text short before it
    // reaches the insert.
    const struct {
        QVariant name;
        QVariant price;
        QString refusal;
    } cases[] = {
        {QStringLiteral("كباب") + QChar(0) + QStringLiteral("x"), 1.0, db::texts::kUnstorableText},
        {QStringLiteral("كباب"), std::nan(""), db::texts::kUnstorableNumber},
        {QStringLiteral("كباب"), std::numeric_limits<double>::infinity(), db::texts::kUnstorableNumber},
        {QStringLiteral("كباب"), -std::numeric_limits<double>::infinity(), db::texts::kUnstorableNumber},
    };
    for (const auto &c : cases) {
        try {
            mainDb().insert(QStringLiteral("T_Line"), {{QStringLiteral("IdHeader"), 1}, {QStringLiteral("Name"), c.name}, {QStringLiteral("Price"), c.price}});
            ADD_FAILURE() << "stored " << c.refusal.toStdString();
        } catch (const UserRefusal &e) {
            // Only a UserRefusal is caught. An exception of another kind, such as a plain engine
            // error, leaves the loop and fails the test.
            EXPECT_EQ(e.text(), c.refusal);
        }
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Line")).toInt(), 0);
}

TEST_F(DbLayer, UpdateBindsTheColumnsThenTheCondition)
{
    const qint64 a = mainDb().insert(QStringLiteral("T_Line"), {{QStringLiteral("IdHeader"), 1}, {QStringLiteral("Name"), QStringLiteral("a")}},
                                     QStringLiteral("IdLine"));
    const qint64 b = mainDb().insert(QStringLiteral("T_Line"), {{QStringLiteral("IdHeader"), 1}, {QStringLiteral("Name"), QStringLiteral("b")}},
                                     QStringLiteral("IdLine"));
    const QString text = QStringLiteral("x'); DELETE FROM T_Line; --");
    // The marks stand in the order Name, Price, IdLine, and the values must be bound in that same
    // order. With the condition's value bound first, the id would land in Name and the text would
    // be compared with IdLine. Row b, checked below, shows that the condition really limited the
    // change.
    EXPECT_EQ(mainDb().update(QStringLiteral("T_Line"), {{QStringLiteral("Name"), text}, {QStringLiteral("Price"), 12345678.5}},
                              QStringLiteral("IdLine = ?"), {a}),
              1);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT Name FROM T_Line WHERE IdLine = ?"), {a}).toString(), text);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT Price FROM T_Line WHERE IdLine = ?"), {a}).toDouble(), 12345678.5);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT Name FROM T_Line WHERE IdLine = ?"), {b}).toString(), QStringLiteral("b"));
    // An update that finds no row is not an error: it returns 0, and a caller who needs the row to
    // exist has to look at that count.
    EXPECT_EQ(mainDb().update(QStringLiteral("T_Line"), {{QStringLiteral("Name"), QStringLiteral("c")}}, QStringLiteral("IdLine = ?"), {b + 100}), 0);
    // Names that need quoting are quoted; no condition changes every row.
    mainDb().insert(QStringLiteral("3Maliyat"), {{QStringLiteral("Code"), 1}, {QStringLiteral("3Percent"), 9}});
    EXPECT_EQ(mainDb().update(QStringLiteral("3Maliyat"), {{QStringLiteral("3Percent"), 10}}), 1);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT \"3Percent\" FROM \"3Maliyat\"")).toInt(), 10);
}

TEST_F(DbLayer, AmountsRoundTripExactly)
{
    // The comparisons below are exact, not within a tolerance. 0.1 has no exact binary form, so it
    // comes back equal only if every bit of the double is kept, and 987654321987.25 needs fourteen
    // digits, which a conversion through short text would round.
    const double amounts[] = {12345678.5, 1e12, 12345678.0, 0.1, 987654321987.25, -1500.75};
    for (double a : amounts) {
        // The table is emptied each time because the read below has no condition and must find
        // this amount alone.
        mainDb().exec(QStringLiteral("DELETE FROM T_Header"));
        mainDb().insert(QStringLiteral("T_Header"), {{QStringLiteral("Amount"), a}});
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT Amount FROM T_Header")).toDouble(), a);
        // The amount must also be found by equality, so the bound value has to reach the engine as
        // exactly as the stored one did.
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Header WHERE Amount = ?"), {a}).toInt(), 1);
    }
}

TEST_F(DbLayer, BooleansAreStoredAsZeroOrOne)
{
    mainDb().insert(QStringLiteral("T_Header"), {{QStringLiteral("NumberHeader"), 1}, {QStringLiteral("Settled"), true}});
    mainDb().insert(QStringLiteral("T_Header"), {{QStringLiteral("NumberHeader"), 2}, {QStringLiteral("Settled"), false}});
    // Settled is left out here, and the column must then read as 0 rather than null. Otherwise a
    // search for unsettled rows would pass over it.
    mainDb().insert(QStringLiteral("T_Header"), {{QStringLiteral("NumberHeader"), 3}});
    const auto rows = mainDb().rows(QStringLiteral("SELECT Settled FROM T_Header ORDER BY NumberHeader"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].value(0).toInt(), 1);
    EXPECT_EQ(rows[1].value(0).toInt(), 0);
    EXPECT_EQ(rows[2].value(0).toInt(), 0);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Header WHERE Settled = ?"), {true}).toInt(), 1);
}

TEST_F(DbLayer, PersianTextSortsInAlphabetOrder)
{
    // This is the alphabet's order, not the order of the code points: پ (U+067E) and چ (U+0686)
    // come after و (U+0648) in Unicode, so a plain ORDER BY would put them near the end.
    const QStringList alphabet = QStringLiteral("آ ا ب پ ت ث ج چ ح خ د ذ ر ز ژ س ش ص ض ط ظ ع غ ف ق ک گ ل م ن و ه ی").split(QLatin1Char(' '));
    QStringList shuffled = alphabet;
    std::reverse(shuffled.begin(), shuffled.end());
    // The rows go in reversed and with two letters exchanged, so neither the order of insertion
    // nor its exact reverse happens to give the right answer.
    std::swap(shuffled[3], shuffled[17]);
    for (const QString &letter : shuffled)
        mainDb().insert(QStringLiteral("T_Line"), {{QStringLiteral("IdHeader"), 1}, {QStringLiteral("Name"), letter}});
    QStringList sorted;
    for (const QSqlRecord &r : mainDb().rows(QStringLiteral("SELECT Name FROM T_Line ORDER BY ") + mainDb().persianOrder(QStringLiteral("Name"))))
        sorted << r.value(0).toString();
    EXPECT_EQ(sorted, alphabet);
}

TEST_F(DbLayer, ArabicKafAndYehSortWithPersianLetters)
{
    // ك (Arabic) between گ-less neighbours: ق < ك = ک < گ ; ن < ه < ي = ی
    const QStringList names = {QStringLiteral("گل"), QStringLiteral("كباب"), QStringLiteral("قند"), QStringLiteral("کره"),
                               QStringLiteral("يخ"), QStringLiteral("هلو"), QStringLiteral("یاس")};
    for (const QString &n : names)
        mainDb().insert(QStringLiteral("T_Line"), {{QStringLiteral("IdHeader"), 1}, {QStringLiteral("Name"), n}});
    QStringList sorted;
    for (const QSqlRecord &r : mainDb().rows(QStringLiteral("SELECT Name FROM T_Line ORDER BY ") + mainDb().persianOrder(QStringLiteral("Name"))))
        sorted << r.value(0).toString();
    // Within one letter the next one decides, whichever form the first has: كباب comes before کره
    // because ب precedes ر, and یاس before يخ because ا precedes خ. By code point the last pair
    // would be the other way round, as ي is U+064A and ی is U+06CC.
    const QStringList expected = {QStringLiteral("قند"), QStringLiteral("كباب"), QStringLiteral("کره"), QStringLiteral("گل"),
                                  QStringLiteral("هلو"), QStringLiteral("یاس"), QStringLiteral("يخ")};
    EXPECT_EQ(sorted, expected);
}

TEST_F(DbLayer, OddTableNamesAreQuoted)
{
    mainDb().insert(QStringLiteral("3Maliyat"), {{QStringLiteral("Code"), 1}, {QStringLiteral("3Percent"), 9.0}});
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT \"3Percent\" FROM \"3Maliyat\" WHERE Code = ?"), {1}).toDouble(), 9.0);
    // Plain names as they are, a leading digit quoted, anything else refused.
    const QVector<QPair<QString, QString>> names = {{QStringLiteral("Res_tblSefaresh"), QStringLiteral("Res_tblSefaresh")},
                                                     {QStringLiteral("_x9"), QStringLiteral("_x9")},
                                                     {QStringLiteral("3Maliyat"), QStringLiteral("\"3Maliyat\"")}};
    for (const auto &[name, quoted] : names)
        EXPECT_EQ(quoteIdent(name), quoted);
    // A name that does not fit is refused, not escaped. The list covers the easy slips: an empty
    // name, a trailing line break, which a pattern ending in $ can let through, and Persian
    // letters, which a Unicode test for letters would accept.
    for (const QString &bad : {QStringLiteral("x; DROP TABLE y"), QString(), QStringLiteral("a b"), QStringLiteral("Name\n"),
                               QStringLiteral("x\"y"), QStringLiteral("نام")})
        EXPECT_THROW(quoteIdent(bad), DbError) << bad.toStdString();
}

TEST_F(DbLayer, TextLengthIsEnforcedOnBothEngines)
{
    // SQLite does not enforce a declared VARCHAR length by itself, so on that engine the limit of
    // four has to come from the layer or from the schema it makes.
    EXPECT_THROW(mainDb().insert(QStringLiteral("T_Header"), {{QStringLiteral("YearWork"), QStringLiteral("14030")}}), DbError);
    // Four Persian digits take eight bytes in UTF-8 and still fit, so the limit counts characters,
    // not bytes.
    EXPECT_NO_THROW(mainDb().insert(QStringLiteral("T_Header"), {{QStringLiteral("YearWork"), QStringLiteral("۱۴۰۳")}}));
}

TEST_F(DbLayer, UniqueViolationIsRecognised)
{
    mainDb().insert(QStringLiteral("T_Header"), {{QStringLiteral("YearWork"), QStringLiteral("1403")}, {QStringLiteral("NumberHeader"), 5}});
    try {
        mainDb().insert(QStringLiteral("T_Header"), {{QStringLiteral("YearWork"), QStringLiteral("1403")}, {QStringLiteral("NumberHeader"), 5}});
        FAIL() << "duplicate accepted";
    } catch (const DbError &e) {
        // A caller can tell a duplicate from other failures by this flag, without reading the
        // engine's message, which differs between SQLite and PostgreSQL.
        EXPECT_TRUE(e.isUniqueViolation()) << e.description().toStdString();
    }
}

// A statement that fails on a later row gives no list of the rows before it.
TEST_F(DbLayer, ARowsReadThatFailsPartWayIsAnErrorNotAShorterList)
{
    for (int i = 1; i <= 5; ++i)
        mainDb().insert(QStringLiteral("T_Header"), {{QStringLiteral("YearWork"), QStringLiteral("1403")}, {QStringLiteral("NumberHeader"), i}});
    // The third row's value cannot be worked out; SQLite finds it only as it
    // steps to that row, PostgreSQL before the first.
    const QString failsOnThird =
        fixture::onPostgres()
            ? QStringLiteral("SELECT NumberHeader, CAST(CASE WHEN NumberHeader < 3 THEN '1' ELSE 'x' END AS INTEGER) "
                             "FROM T_Header WHERE YearWork = ? ORDER BY NumberHeader")
            : QStringLiteral("SELECT NumberHeader, json(CASE WHEN NumberHeader < 3 THEN '1' ELSE '{' END) "
                             "FROM T_Header WHERE YearWork = ? ORDER BY NumberHeader");
    // Numbers 1 and 2 give valid values and 3 does not. A loop that took any end of stepping for
    // the end of the rows would return two rows as if they were all, so rows() has to tell a
    // failed step from a finished one.
    EXPECT_THROW(mainDb().rows(failsOnThird, {QStringLiteral("1403")}), DbError);
    // The connection goes on working.
    EXPECT_EQ(mainDb().rows(QStringLiteral("SELECT NumberHeader FROM T_Header WHERE YearWork = ?"), {QStringLiteral("1403")}).size(), 5);
}

// Reused statements: each run takes its own values, a failed run leaves the
// statement usable, and the scope's end drops them with the connection still usable.
// A list of ids longer than an engine takes bound values (SQLite 32,766)
// selects exactly its rows, on either engine, and an empty one none.
TEST_F(DbLayer, AnIdListOfAnyLengthSelectsExactlyItsRows)
{
    const Database &db = mainDb();
    QVector<qint64> ids;
    inTransaction(db, fixture::testGrant(), [&] {
        for (int i = 1; i <= 4; ++i)
            ids << db.insert(QStringLiteral("T_Header"), {{QStringLiteral("NumberHeader"), i}}, QStringLiteral("IdHeader"));
    });
    QVector<qint64> asked;
    // Identities are positive, so these 40,000 negative ids match nothing. They only make the list
    // longer than SQLite's limit on bound values.
    for (qint64 n = 1; n <= 40000; ++n)
        asked << -n;
    // Two real ids stand around one that no 32-bit column can hold. That one must simply match
    // nothing, not raise a range error, so the result is the numbers of the second and fourth
    // rows, 2 and 4.
    asked << ids[1] << 999999999999LL << ids[3];
    const auto numbers = [&](const QVector<qint64> &list) {
        QVector<qint64> out;
        for (const QSqlRecord &r :
             db.rows(QStringLiteral("SELECT NumberHeader FROM T_Header WHERE IdHeader IN ") + wholeNumbersList(list) + QStringLiteral(" ORDER BY 1")))
            out << r.value(0).toLongLong();
        return out;
    };
    EXPECT_EQ(numbers(asked), (QVector<qint64>{2, 4}));
    EXPECT_EQ(numbers({ids[0]}), (QVector<qint64>{1}));
    // PostgreSQL rejects IN () as a syntax error, so for an empty list wholeNumbersList has to
    // write something that is valid SQL and matches no row.
    EXPECT_TRUE(numbers({}).isEmpty());
}

TEST_F(DbLayer, ReusedStatementsRunAgainWithNewValues)
{
    const Database &db = mainDb();
    const QString insert = QStringLiteral("INSERT INTO T_Header (YearWork, NumberHeader, Title) VALUES (?, ?, ?)");
    const QString byNumber = QStringLiteral("SELECT Title FROM T_Header WHERE YearWork = ? AND NumberHeader = ?");
    {
        const StatementReuse reuse(db);
        for (int n = 1; n <= 3; ++n)
            db.exec(insert, {QStringLiteral("1403"), n, QStringLiteral("عنوان %1").arg(n)});
        EXPECT_EQ(db.scalar(byNumber, {QStringLiteral("1403"), 2}).toString(), QStringLiteral("عنوان 2"));
        EXPECT_EQ(db.scalar(byNumber, {QStringLiteral("1403"), 3}).toString(), QStringLiteral("عنوان 3"));
        // The run before this one found a title. A run without a match must give no row, not what
        // the same statement last returned.
        EXPECT_FALSE(db.row(byNumber, {QStringLiteral("1403"), 9}).has_value());
        // A duplicate fails inside its own transaction; the same statement then runs again.
        EXPECT_THROW(inTransaction(db, fixture::testGrant(), [&] { db.exec(insert, {QStringLiteral("1403"), 1, QStringLiteral("تكراري")}); }), DbError);
        inTransaction(db, fixture::testGrant(), [&] { db.exec(insert, {QStringLiteral("1403"), 4, QStringLiteral("چهارم")}); });
        // Rows 1 to 3 from the loop and row 4 make four; the refused duplicate left nothing
        // behind. On PostgreSQL an error spoils the rest of its transaction, which is why the
        // duplicate needed one of its own.
        EXPECT_EQ(db.rows(QStringLiteral("SELECT NumberHeader FROM T_Header WHERE YearWork = ? ORDER BY NumberHeader"), {QStringLiteral("1403")}).size(), 4);
    }
    EXPECT_EQ(db.scalar(byNumber, {QStringLiteral("1403"), 4}).toString(), QStringLiteral("چهارم"));
}

// A statement run once (on a server, sent with its values in one round trip)
// stores and finds what the same statement prepared and run again does:
// a null text as null and an empty one as empty, quotes, marks and
// backslashes as data, a whole amount held in a double in a whole-number
// column, a fraction, a date, a number in a text column.
TEST_F(DbLayer, AStatementRunOnceTakesItsValuesAsAPreparedOneDoes)
{
    const Database &db = mainDb();
    const QString insert = QStringLiteral("INSERT INTO T_Header (YearWork, NumberHeader, Title, Amount) VALUES (?, ?, ?, ?)");
    const QString read = QStringLiteral("SELECT YearWork, NumberHeader, Title, Amount, Title IS NULL FROM T_Header WHERE NumberHeader = ?");
    const struct {
        QVariant year, title, amount;
    } cases[] = {
        {QStringLiteral("1403"), QString(), 0},
        {QStringLiteral("1403"), QStringLiteral(""), 5.5e7},
        {1404, QStringLiteral("O'Brien ? $1 -- \\ /* */ \"x\""), 0.1},
        {1405, QStringLiteral("كباب كوبيده ي ?"), 987654321987.25},
        {QStringLiteral("1406"), QDate(2026, 12, 30), -1500.0},
        {QStringLiteral("1407"), QStringLiteral("''"), 12345678.0},
        {QVariant(), QStringLiteral("?"), qint64(999999999999)},
    };
    qint64 number = 0;
    QVector<QVector<QVariant>> seen[2];
    for (int prepared = 0; prepared < 2; ++prepared) {
        // The optional stays empty in the first pass, so each statement runs on its own, and holds
        // the reuse scope for the whole second pass. Both passes then go through the same lines.
        std::optional<StatementReuse> reuse;
        if (prepared)
            reuse.emplace(db);
        for (const auto &c : cases) {
            ++number;
            // The first pass stores numbers 1001 to 1007 and the second 1 to 7, so both sets can
            // lie in the table together without breaking the unique index on year and number.
            db.exec(insert, {c.year, number + (prepared ? 0 : 1000), c.title, c.amount});
            const auto row = db.row(read, {number + (prepared ? 0 : 1000)});
            ASSERT_TRUE(row.has_value()) << number;
            QVector<QVariant> values;
            // Two columns are levelled before the passes are compared: the number loses its offset
            // (1003 % 1000 is 3), and the amount is read as a double, so the type the driver
            // returns makes no difference.
            for (int i = 0; i < 5; ++i)
                values << (i == 1 ? QVariant(row->value(i).toLongLong() % 1000) : i == 3 ? QVariant(row->value(i).toDouble()) : row->value(i));
            seen[prepared] << values;
            EXPECT_EQ(row->value(2).toString(), c.title.toString()) << number;
            // A default QString is null while QStringLiteral("") is empty but not null, and the
            // column has to keep them apart: the first case must read as NULL and the second must
            // not.
            EXPECT_EQ(row->value(4).toInt(), c.title.toString().isNull() ? 1 : 0) << number;
            EXPECT_EQ(row->value(3).toDouble(), c.amount.toDouble()) << number;
        }
        number = 0;
    }
    ASSERT_EQ(seen[0].size(), seen[1].size());
    for (qsizetype i = 0; i < seen[0].size(); ++i)
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(seen[0][i][k].toString(), seen[1][i][k].toString()) << "case " << i << " column " << k;
    // A mark inside quotes or a comment is text, not a value's place.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM T_Header WHERE Title <> '?' /* ? */ AND NumberHeader = ?"), {qint64(1003)}).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT NumberHeader + ? FROM T_Header WHERE NumberHeader = ?"), {5, qint64(1002)}).toLongLong(), 1007);
    // A whole amount a double holds, where the statement reads a whole number.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT CASE WHEN NumberHeader < 0 THEN 0 ELSE ? END FROM T_Header WHERE NumberHeader = ?"), {5.5e7, qint64(1002)})
                  .toLongLong(),
              55000000);
}

// Statements kept prepared between scopes hold nothing on the connection:
// their table can gain a column on another workstation, be dropped and made
// again with its columns in another order, and the same write then writes
// what it names and the same read (its columns named) reads what it names,
// however many rows it left unread; the write-ahead log empties between scopes.
TEST_F(DbLayer, KeptStatementsFollowTheirTableAndHoldNothingBetweenScopes)
{
    const Database &db = mainDb();
    const QString insert = QStringLiteral("INSERT INTO T_Kept (Code, Title) VALUES (?, ?)");
    const QString byCode = QStringLiteral("SELECT Title, Code FROM T_Kept WHERE Code >= ? ORDER BY Code");
    struct Kept {
        int columns = 0;  // what a SELECT * of the new row finds (never kept)
        QString title;    // the named read's first row
        int code = 0;
    };
    const auto keptInsert = [&](int code, const QString &title) {
        // The second argument asks for statements that stay prepared after the scope ends, so the
        // next call meets the one prepared before the table changed.
        const StatementReuse keep(db, true);
        db.exec(insert, {code, title});
        Kept k;
        const auto row = db.row(QStringLiteral("SELECT * FROM T_Kept WHERE Code = ?"), {code});
        k.columns = row ? row->count() : 0;
        // Its first row alone is read: the rows after it are left unread.
        QSqlQuery q = db.exec(byCode, {0});
        // The condition Code >= 0 takes in every row, so from the second call on there are rows
        // still waiting when the lambda returns. The query is destroyed before the reuse scope,
        // being declared after it.
        if (q.next()) {
            k.title = q.value(0).toString();
            k.code = q.value(1).toInt();
        }
        return k;
    };
    // This table is made by hand and not declared in declareSample, because the test has to change
    // its shape, drop it and make it again.
    db.exec(QStringLiteral("CREATE TABLE T_Kept (Code INTEGER, Title VARCHAR(20))"));
    Kept k = keptInsert(1, QStringLiteral("یک"));
    EXPECT_EQ(k.columns, 2);
    EXPECT_EQ(k.title, QStringLiteral("یک"));
    const Database other = openAnother(Role::Main);
    other.exec(QStringLiteral("ALTER TABLE T_Kept ADD COLUMN Extra INTEGER"));
    k = keptInsert(2, QStringLiteral("دو"));
    // The new column was added through the other connection, so this one has to notice a change it
    // did not make. The first title is still that of row 1, since the read is ordered by Code.
    EXPECT_EQ(k.columns, 3);
    EXPECT_EQ(k.title, QStringLiteral("یک"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM T_Kept WHERE Title IS NOT NULL")).toInt(), 2);
    // SQLite cannot empty its write-ahead log while a reader still holds a snapshot in it. A kept
    // statement left standing on its first row would be such a reader, so success here shows that
    // it was reset.
    if (db.engine() == Engine::Sqlite)
        EXPECT_TRUE(db.truncateWal());

    db.exec(QStringLiteral("DROP TABLE T_Kept"));
    db.exec(QStringLiteral("CREATE TABLE T_Kept (Title VARCHAR(20), Note VARCHAR(5), Code INTEGER)"));
    // Code is now the last column and Title the first. A statement still tied to the old positions
    // would put the code into Title, so both values are checked. The remade table is empty, which
    // makes the new row the first one read.
    k = keptInsert(3, QStringLiteral("سه"));
    EXPECT_EQ(k.columns, 3);
    EXPECT_EQ(k.title, QStringLiteral("سه"));
    EXPECT_EQ(k.code, 3);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Title FROM T_Kept WHERE Code = ?"), {3}).toString(), QStringLiteral("سه"));
    if (db.engine() == Engine::Sqlite)
        EXPECT_TRUE(db.truncateWal());
    db.exec(QStringLiteral("DROP TABLE T_Kept"));
}

// Migrations: recorded once, a failing one rolls back and stays pending.
class Migrations : public fixture::DatabaseTest {};

TEST_F(Migrations, FreshDatabaseRecordsEveryMigrationAndUpgradeAppliesPendingOnes)
{
    SchemaRegistry &reg = SchemaRegistry::instance();
    reg.registerArea(QStringLiteral("dbtest"), declareSample);
    // The declaration already has the Note column that the migration adds. A fresh database is
    // made from the declaration, so the step may only be recorded there: running it would add the
    // same column twice and fail. The type and length in both places have to agree, or new and
    // upgraded databases would differ.
    reg.registerArea(QStringLiteral("dbtest-mig"), [](SchemaRegistry &r) {
        r.addMigration({Role::Log, QStringLiteral("dbtest-mig"), 1, QStringLiteral("add Note"), [](const Database &db) {
                            db.exec(addColumnStatement(db.engine(), QStringLiteral("T_Log"), {QStringLiteral("Note"), ColumnType::Text, 20}));
                        }});
        Table log;
        log.role = Role::Log;
        log.name = QStringLiteral("T_Log");
        log.identity(QStringLiteral("Id")).text(QStringLiteral("What"), 50).text(QStringLiteral("Note"), 20);
        r.addTable(log);
    });
    open({Role::Log});
    const Database &db = database(Role::Log);
    EXPECT_TRUE(db.columnExists(QStringLiteral("T_Log"), QStringLiteral("Note")));
    EXPECT_TRUE(SchemaRegistry::isApplied(db, QStringLiteral("dbtest-mig"), 1));
    // The list holds what the call applied. With step 1 recorded when the database was made,
    // nothing is pending and it comes back empty.
    EXPECT_TRUE(reg.upgrade(db).isEmpty());
}

TEST_F(Migrations, FailingStepRollsBackAndStaysPending)
{
    SchemaRegistry &reg = SchemaRegistry::instance();
    reg.registerArea(QStringLiteral("dbtest-fail"), [](SchemaRegistry &r) {
        // The step belongs to Role::Sms, a role that no other test here opens. The registry is
        // shared by the whole test program, so a failing step on Main or Log could trip the other
        // tests.
        r.addMigration({Role::Sms, QStringLiteral("dbtest-fail"), 1, QStringLiteral("half"), [](const Database &db) {
                            db.exec(QStringLiteral("CREATE TABLE T_Half (Id INTEGER)"));
                            // The table before it is created successfully and only then does this
                            // insert fail. Both engines can roll back a CREATE TABLE, so T_Half
                            // must vanish too; if it stayed, the next try would fail on a table
                            // that already exists.
                            db.exec(QStringLiteral("INSERT INTO T_Missing VALUES (1)"));
                        }});
    });
    // An old-shape database: a table but no version table.
    Database db = Database::open(Role::Sms, Location::parse(fixture::testLocation(Role::Sms, dataDir.path(), schemaPrefix), Role::Sms));
    EXPECT_THROW(reg.upgrade(db), DbError);
    EXPECT_FALSE(db.tableExists(QStringLiteral("T_Half")));
    // Not being recorded is what keeps the step pending, so a later upgrade runs it again from its
    // beginning.
    EXPECT_FALSE(SchemaRegistry::isApplied(db, QStringLiteral("dbtest-fail"), 1));
}

TEST_F(DbLayer, ContainsSearchesFoldLettersTakeWildcardsLiterallyAndSeeWholeNumbers)
{
    const struct {
        const char *name;
        double price;
    } rows[] = {{"كباب", 1500.0}, {"50% off", 25.0}, {"a_b", 7.0}, {"ab", 150.0}};
    for (const auto &r : rows)
        mainDb().insert(QStringLiteral("T_Line"), {{QStringLiteral("IdHeader"), 1}, {QStringLiteral("Name"), QString::fromUtf8(r.name)},
                                                  {QStringLiteral("Price"), r.price}});
    // containsCondition and containsPattern work only as a pair: the pattern escapes the typed
    // wildcards and the condition has to declare the same escape character.
    const auto names = [&](const QString &typed) {
        QStringList out;
        for (const QSqlRecord &r : mainDb().rows(QStringLiteral("SELECT Name FROM T_Line WHERE ") + containsCondition(QStringLiteral("Name")) +
                                                     QStringLiteral(" ORDER BY Name"),
                                                 {containsPattern(typed)}))
            out << r.value(0).toString();
        return out;
    };
    EXPECT_EQ(names(QStringLiteral(u"کباب")), QStringList{QStringLiteral(u"كباب")}) << "Persian kaf finds the Arabic one";
    // Taken as a wildcard, % would list all four names. For the same reason the underscore below
    // must find a_b and leave ab out.
    EXPECT_EQ(names(QStringLiteral("%")), QStringList{QStringLiteral("50% off")});
    EXPECT_EQ(names(QStringLiteral("_")), QStringList{QStringLiteral("a_b")});
    const auto prices = [&](const QString &typed) {
        QList<int> out;
        for (const QSqlRecord &r : mainDb().rows(QStringLiteral("SELECT Price FROM T_Line WHERE ") + digitsText(mainDb(), QStringLiteral("Price")) +
                                                     QStringLiteral(" LIKE ? ESCAPE '\\' ORDER BY Price"),
                                                 {containsPattern(typed)}))
            out << r.value(0).toInt();
        return out;
    };
    EXPECT_EQ(prices(QStringLiteral("1500")), QList<int>{1500});
    // SQLite writes a real 1500 as 1500.0 when it is cast to text, while PostgreSQL can write
    // 1500. digitsText has to level that, or typing .0 would find rows on one engine only.
    EXPECT_EQ(prices(QStringLiteral(".0")), QList<int>{}) << "no engine shows a fraction of a whole number";
    EXPECT_EQ(prices(QStringLiteral("50")), (QList<int>{150, 1500}));
}

// The scan-friendly search must find exactly what the REPLACE ... LIKE form
// found, for every pair of stored and typed text: letter forms, ASCII case,
// wildcards and the escape, digits of both scripts, NULL, empty and long text.
TEST_F(DbLayer, ContainsSearchFindsWhatTheLikeFormFound)
{
    const QString longText = QString(300, QChar(u'ب')) + QStringLiteral(u"كريم");
    const QVariant stored[] = {
        QStringLiteral(u"علي"),       QStringLiteral(u"علی"),        QStringLiteral(u"كاظم"),   QStringLiteral(u"کاظم"),
        QStringLiteral(u"على"),       QStringLiteral(u"Ali علي ۱۲"), QStringLiteral("KaBaB"),  QStringLiteral("50%_off"),
        QStringLiteral("a\\b"),       QStringLiteral("12 021"),      QString(""),              QVariant(QMetaType(QMetaType::QString)),
        longText,                      QStringLiteral(u"يك"),        QStringLiteral(u"ی"),
        // A typed text is looked for by its rarest byte (a digit, a letter's
        // second byte): that byte before the text could begin, at the last
        // place it could stand, in a text too short to hold it.
        QStringLiteral(u"12كريمي12"), QStringLiteral(u"كريمي1"),    QStringLiteral(u"1 كريمي 12"), QStringLiteral("xaB1"),
        QStringLiteral(u"ي1")};
    const QString typed[] = {QStringLiteral(u"علي"), QStringLiteral(u"علی"), QStringLiteral(u"ي"),  QStringLiteral(u"ی"),
                             QStringLiteral(u"ك"),   QStringLiteral(u"ک"),   QStringLiteral(u"على"), QStringLiteral("kab"),
                             QStringLiteral("BAB"),  QStringLiteral("%"),    QStringLiteral("_"),   QStringLiteral("0%_"),
                             QStringLiteral("\\"),   QStringLiteral("a\\b"), QString(),             QStringLiteral("12"),
                             QStringLiteral(u"۱۲"),  QStringLiteral(u"li عل"), QStringLiteral(u"بکریم"), longText,
                             longText + QStringLiteral("x"), QStringLiteral(u"یک"), QStringLiteral(u"کاظمی"),
                             QStringLiteral(u"کریمی12"), QStringLiteral("AB1"), QStringLiteral(u"ی1"), QStringLiteral(u"1 ک")};
    // This is the yardstick. It folds the Arabic yeh and kaf of the stored text in SQL, and
    // containsPattern prepares the typed text to match. A NULL text makes the LIKE null, which
    // CASE turns into 0.
    const auto old = QStringLiteral(u"SELECT CASE WHEN REPLACE(REPLACE(CAST(? AS TEXT), 'ي', 'ی'), 'ك', 'ک') LIKE ? ESCAPE '\\' "
                                    u"THEN 1 ELSE 0 END");
    int found = 0;
    for (const QVariant &s : stored) {
        for (const QString &t : typed) {
            const ContainsSearch search = containsSearch(mainDb(), QStringLiteral("CAST(? AS TEXT)"), t);
            // The stored text is bound first and the search value second, because the condition
            // puts the searched expression before its own mark.
            const bool now = mainDb().scalar(QStringLiteral("SELECT CASE WHEN %1 THEN 1 ELSE 0 END").arg(search.condition),
                                             {s, search.value}).toBool();
            const bool before = mainDb().scalar(old, {s, containsPattern(t)}).toBool();
            EXPECT_EQ(now, before) << s.toString().left(20).toStdString() << " / " << t.left(20).toStdString();
            found += now;
        }
    }
    // The two forms would also agree if neither found anything, so a minimum of hits is needed for
    // the comparison to mean something.
    EXPECT_GT(found, 20) << "the pairs find something";
    // In a real statement, against a column, with its NULLs.
    mainDb().insert(QStringLiteral("T_Line"), {{QStringLiteral("IdHeader"), 1}, {QStringLiteral("Name"), QStringLiteral(u"كباب")}});
    // This row has no Name. An empty search matches any text but not NULL, so of the two rows only
    // the first is expected below.
    mainDb().insert(QStringLiteral("T_Line"), {{QStringLiteral("IdHeader"), 2}});
    const ContainsSearch search = containsSearch(mainDb(), QStringLiteral("Name"), QString());
    EXPECT_EQ(mainDb().rows(QStringLiteral("SELECT IdHeader FROM T_Line WHERE ") + search.condition, {search.value}).size(), 1)
        << "an empty text lists every row with a value";
    const ContainsSearch kebab = containsSearch(mainDb(), QStringLiteral("Name"), QStringLiteral(u"کباب"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT IdHeader FROM T_Line WHERE ") + kebab.condition, {kebab.value}).toInt(), 1);
}


// One statement tests every row against one typed text, and a kept statement
// runs again with another: each row, each run, finds what the LIKE form finds.
TEST_F(DbLayer, ContainsSearchOverManyRowsAndRerunsFindsWhatTheLikeFormFound)
{
    const QVariant stored[] = {QStringLiteral(u"علي"),     QStringLiteral(u"علی"),        QStringLiteral(u"كاظم"), QStringLiteral(u"کاظم"),
                               QStringLiteral("KaBaB"),    QStringLiteral(u"Ali علي ۱۲"), QStringLiteral("50%_off"), QString(""),
                               QVariant(QMetaType(QMetaType::QString)), QStringLiteral(u"يك"), QStringLiteral(u"ی"), QStringLiteral(u"بي")};
    // IdHeader holds the place in the array, so a differing list of ids points straight to the
    // stored texts that were missed or wrongly found.
    for (int i = 0; i < int(std::size(stored)); ++i)
        mainDb().insert(QStringLiteral("T_Line"), {{QStringLiteral("IdHeader"), i}, {QStringLiteral("Name"), stored[i]}});
    // The texts change in form and length from run to run, and ي comes back near the end. Anything
    // a kept statement remembered from an earlier text would then show as a wrong list.
    const QString typed[] = {QStringLiteral(u"ي"),  QStringLiteral(u"ک"),  QStringLiteral("KAB"),    QStringLiteral(u"علی"),
                             QStringLiteral("%_"), QString(),             QStringLiteral(u"یک"),     QStringLiteral(u"کاظمی"),
                             QStringLiteral("li"), QStringLiteral(u"۱۲"), QStringLiteral(u"ي"),      QStringLiteral(u"بی")};
    const auto ids = [&](const QString &condition, const QVariant &value) {
        QList<int> out;
        for (const QSqlRecord &r : mainDb().rows(QStringLiteral("SELECT IdHeader FROM T_Line WHERE ") + condition +
                                                     QStringLiteral(" ORDER BY IdHeader"),
                                                 {value}))
            out << r.value(0).toInt();
        return out;
    };
    const QString like = QStringLiteral(u"REPLACE(REPLACE(Name, 'ي', 'ی'), 'ك', 'ک') LIKE ? ESCAPE '\\'");
    // The scope covers the whole loop, so a condition whose wording repeats runs through the same
    // prepared statement with a new value.
    const StatementReuse reuse(mainDb());
    int found = 0;
    for (const QString &t : typed) {
        const ContainsSearch search = containsSearch(mainDb(), QStringLiteral("Name"), t);
        const QList<int> now = ids(search.condition, search.value);
        EXPECT_EQ(now, ids(like, containsPattern(t))) << t.toStdString();
        found += int(now.size());
    }
    EXPECT_GT(found, 15) << "the texts find something";
}

// A committed write must survive a power cut: WAL with a full sync at commit.
TEST_F(DbLayer, SqliteCommitsAreFullySynced)
{
    if (mainDb().engine() != Engine::Sqlite)
        GTEST_SKIP() << "PostgreSQL keeps its own durability settings";
    // Both settings are needed. In WAL mode with a lower synchronous level, SQLite may skip the
    // sync at commit, and a power cut could then lose the last committed writes.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2); // FULL
}

// A text longer than its column is refused saying how long it may be, on
// both engines, through a plain insert and a statement of its own alike;
// nothing of the write is kept.
TEST_F(DbLayer, ATextLongerThanItsColumnIsRefusedSayingHowLongItMayBe)
{
    const QString phrase(10000, QChar(0x0627));
    // Returns the refusal's wording so that the two ways of writing can be compared. A write that
    // goes through is reported as a failure and gives an empty text.
    const auto refusal = [&](const std::function<void()> &write) -> QString {
        try {
            db::inTransaction(mainDb(), fixture::testGrant(), write);
        } catch (const DbError &e) {
            EXPECT_EQ(e.kind(), DbError::Kind::TooLong) << e.description().toStdString();
            EXPECT_EQ(e.maxLength(), 100);
            return e.tooLongText();
        }
        ADD_FAILURE() << "stored";
        return {};
    };
    const QString byInsert = refusal([&] { mainDb().insert(QStringLiteral("T_Header"), {{QStringLiteral("Title"), phrase}}); });
    // The short title is stored first and the update then fails, so the zero count below also
    // shows that the good row was rolled back. The update is plain SQL, and the error must still
    // carry the limit of 100 without insert() having seen the value.
    const QString byStatement = refusal([&] {
        mainDb().insert(QStringLiteral("T_Header"), {{QStringLiteral("Title"), QStringLiteral("كوتاه")}});
        mainDb().exec(QStringLiteral("UPDATE T_Header SET Title = ?"), {phrase});
    });
    EXPECT_EQ(byInsert, reader::texts::tooLong(texts::kTypedText, 100));
    EXPECT_EQ(byStatement, byInsert);
    EXPECT_TRUE(byInsert.contains(QStringLiteral("100")));
    // Even an error that carries no length must be told to the user as a text too long, and not
    // fall back to the general wording.
    EXPECT_FALSE(DbError(3146, QString(), DbError::Kind::TooLong).userText().contains(texts::kOther));
    EXPECT_EQ(count(QStringLiteral("T_Header")), 0);
    // Exactly as long as the column holds is stored.
    mainDb().insert(QStringLiteral("T_Header"), {{QStringLiteral("Title"), QString(100, QChar(0x0627))}});
    // Exactly 100 characters pass, so the limit is inclusive. The letter takes two bytes in UTF-8,
    // which again shows that characters are counted.
    EXPECT_EQ(count(QStringLiteral("T_Header")), 1);
}

} // namespace
