// A whole number against the column that keeps it: the column's range read
// from its declaration, the next number after its largest refused, and the
// last check before the engine, on both engines.
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/db/DbError.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/db/WholeNumbers.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TestGrant.h"

#include <limits>

using namespace tarvelo;
using namespace tarvelo::db;

namespace {

const QString kTable = QStringLiteral("T_Numbers");

void declareNumbers(SchemaRegistry &r)
{
    Table t;
    t.role = Role::Main;
    t.name = kTable;
    t.identity(QStringLiteral("IdRow"))
        .integer(QStringLiteral("Code"))
        .integer(QStringLiteral("Voucher")).from(1, {-1})
        .number(QStringLiteral("Subscriber")).whole()
        .number(QStringLiteral("Amount"))
        .text(QStringLiteral("Floating"), 6)
        .integer(QStringLiteral("Wide")).upTo(kDoubleWholeMost)
        .text(QStringLiteral("DateRow"), 10)
        .memo(QStringLiteral("Note"))
        .yesNo(QStringLiteral("Flag"));
    r.addTable(t);
}

class WholeNumbers : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        SchemaRegistry::instance().registerArea(QStringLiteral("wholetest"), declareNumbers);
        open({Role::Main});
    }
    int rows() const { return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Numbers")).toInt(); }
};

const QString kBox = QStringLiteral("كد");

TEST_F(WholeNumbers, EachColumnHoldsWhatItsDeclarationSays)
{
    const struct Case {
        const char *column;
        qint64 value;
        QString refusal; // empty: it fits
    } cases[] = {
        // A Long: its largest, not one above.
        {"Code", kLongMost, {}},
        {"Code", kLongMost + 1, reader::texts::above(kBox, 2147483647)},
        {"Code", kLongLeast, {}},
        {"Code", kLongLeast - 1, reader::texts::below(kBox, -2147483648.0)},
        // Its own floor, and the one value below it it keeps.
        {"Voucher", 1, {}},
        {"Voucher", 0, reader::texts::below(kBox, 1)},
        {"Voucher", -1, {}},
        {"Voucher", -2, reader::texts::below(kBox, 1)},
        // A double declared whole: fifteen digits, not sixteen.
        {"Subscriber", 999999999999999, {}},
        {"Subscriber", 1000000000000000, reader::texts::above(kBox, 999999999999999)},
        {"Subscriber", 12345678901234567, reader::texts::above(kBox, 999999999999999)},
        // A text column: the digits its length holds.
        {"Floating", 999999, {}},
        {"Floating", 1000000, reader::texts::above(kBox, 999999)},
        // An Integer declared wider than a Long.
        {"Wide", 999999999999999, {}},
        {"Wide", 1000000000000000, reader::texts::above(kBox, 999999999999999)},
    };
    for (const Case &c : cases) {
        const QString column = QString::fromLatin1(c.column);
        EXPECT_EQ(wholeRefusal(Role::Main, kTable, column, c.value, kBox), c.refusal) << c.column << ' ' << c.value;
        if (c.refusal.isEmpty())
            EXPECT_EQ(checkedWhole(kTable, column, c.value, kBox), c.value);
        else
            EXPECT_EQ(fixture::DatabaseTest::refusal([&] { checkedWhole(kTable, column, c.value, kBox); }), c.refusal);
    }
    // Read as a double (a box's or a device's reading): beyond 64 bits, a fraction, not a number.
    EXPECT_EQ(wholeRefusal(Role::Main, kTable, QStringLiteral("Code"), 1e30, kBox), reader::texts::above(kBox, 2147483647));
    EXPECT_EQ(wholeRefusal(Role::Main, kTable, QStringLiteral("Subscriber"), 12345678901234567.0, kBox), reader::texts::above(kBox, 999999999999999));
    EXPECT_EQ(wholeRefusal(Role::Main, kTable, QStringLiteral("Code"), 12.5, kBox), reader::texts::fraction(kBox));
    EXPECT_EQ(wholeRefusal(Role::Main, kTable, QStringLiteral("Code"), 2147483647.0, kBox), QString());

    // A column that keeps no whole numbers, or none declared, is a fault of the caller.
    for (const char *column : {"Amount", "Note", "Flag", "Missing"})
        EXPECT_THROW(wholeRange(kTable, QString::fromLatin1(column)), DbError) << column;
    // A plain double is an amount, not a whole-number column.
    EXPECT_FALSE(keepsWholeNumbers(*std::find_if(SchemaRegistry::instance().table(Role::Main, kTable)->columns.begin(),
                                                 SchemaRegistry::instance().table(Role::Main, kTable)->columns.end(),
                                                 [](const Column &c) { return c.name == QStringLiteral("Amount"); })));
}

// The next number is made in 64 bits: one above the highest while the column
// holds it, refused naming what is full once it does not.
TEST_F(WholeNumbers, TheNumberAfterTheLargestIsRefusedNamingWhatIsFull)
{
    const QString what = QStringLiteral("شماره سند");
    EXPECT_EQ(numberAfter(kTable, QStringLiteral("Code"), kLongMost - 1, what), kLongMost);
    EXPECT_EQ(fixture::DatabaseTest::refusal([&] { numberAfter(kTable, QStringLiteral("Code"), kLongMost, what); }),
              texts::numbersFull(what, kLongMost));
    EXPECT_EQ(numberAfter(kTable, QStringLiteral("Subscriber"), kLongMost, what), kLongMost + 1);
    EXPECT_TRUE(texts::numbersFull(what, kLongMost).startsWith(what));
    EXPECT_TRUE(texts::numbersFull(what, kLongMost).contains(QStringLiteral("2,147,483,647")));

    // From the stored rows: each column's largest stands stored, the next is refused.
    const struct Case {
        const char *column;
        QVariant largest;
        qint64 most;
    } cases[] = {{"Code", kLongMost, kLongMost}, {"Subscriber", double(kDoubleWholeMost), kDoubleWholeMost}, {"Floating", QStringLiteral("999999"), 999999}};
    for (const Case &c : cases) {
        const QString column = QString::fromLatin1(c.column);
        const Numbered number{kTable, column, what};
        mainDb().exec(QStringLiteral("DELETE FROM T_Numbers"));
        mainDb().insert(kTable, {{column, c.largest}});
        inTransaction(mainDb(), fixture::testGrant(), [&] {
            EXPECT_EQ(fixture::DatabaseTest::refusal([&] { nextNumber(mainDb(), number); }), texts::numbersFull(what, c.most)) << c.column;
        });
        mainDb().exec(QStringLiteral("DELETE FROM T_Numbers"));
        mainDb().insert(kTable, {{column, c.most - 1}});
        inTransaction(mainDb(), fixture::testGrant(), [&] { EXPECT_EQ(nextNumber(mainDb(), number), c.most) << c.column; });
    }
}

// Whatever service left a number unchecked, insert and update refuse one its
// column does not hold and store nothing; what it holds goes in and reads back.
TEST_F(WholeNumbers, AWriteOfANumberItsColumnDoesNotHoldStoresNothing)
{
    const Database &db = mainDb();
    const struct Case {
        const char *column;
        QVariant fits;
        QVariant above;
    } cases[] = {
        {"Code", kLongMost, kLongMost + 1},
        {"Code", double(kLongMost), 2147483648.0},
        {"Code", QStringLiteral("2147483647"), QStringLiteral("2147483648")},
        {"Voucher", -1, 0},
        {"Subscriber", double(kDoubleWholeMost), 12345678901234567.0},
        {"Subscriber", kDoubleWholeMost, kDoubleWholeMost + 1},
        {"Wide", kDoubleWholeMost, kDoubleWholeMost + 1},
        // A column named in other letters than its declaration's is the same column.
        {"code", kLongMost, kLongMost + 1},
        {"VOUCHER", -1, 0},
    };
    for (const Case &c : cases) {
        const QString column = QString::fromLatin1(c.column);
        db.exec(QStringLiteral("DELETE FROM T_Numbers"));
        const QString refused = fixture::DatabaseTest::refusal([&] {
            inTransaction(db, fixture::testGrant(), [&] { db.insert(kTable, {{column, c.above}}); });
        });
        EXPECT_FALSE(refused.isEmpty()) << c.column << ' ' << c.above.toString().toStdString();
        EXPECT_EQ(rows(), 0) << c.column;

        const qint64 id = db.insert(kTable, {{column, c.fits}}, QStringLiteral("IdRow"));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT %1 FROM T_Numbers WHERE IdRow = ?").arg(quoteIdent(column)), {id}).toLongLong(),
                  c.fits.toLongLong())
            << c.column;
        EXPECT_FALSE(fixture::DatabaseTest::refusal([&] { db.update(kTable, {{column, c.above}}, QStringLiteral("IdRow = ?"), {id}); }).isEmpty());
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT %1 FROM T_Numbers WHERE IdRow = ?").arg(quoteIdent(column)), {id}).toLongLong(),
                  c.fits.toLongLong())
            << c.column;
    }
    // A row's unfit number is refused wherever it stands among the row's columns.
    db.exec(QStringLiteral("DELETE FROM T_Numbers"));
    EXPECT_FALSE(fixture::DatabaseTest::refusal([&] {
                     inTransaction(db, fixture::testGrant(), [&] {
                         db.insert(kTable, {{QStringLiteral("DateRow"), QStringLiteral("1403/01/01")}, {QStringLiteral("Code"), 7},
                                            {QStringLiteral("Amount"), 1.5}, {QStringLiteral("Voucher"), 0}});
                     });
                 }).isEmpty());
    EXPECT_EQ(rows(), 0);
    // An amount kept in a double is no whole-number column: sixteen digits go in.
    EXPECT_NO_THROW(db.insert(kTable, {{QStringLiteral("Amount"), 1e16}}));
    EXPECT_EQ(texts::unfitNumber(kLongMost + 1, wholeRange(kTable, QStringLiteral("Code"))),
              QStringLiteral("عدد 2,147,483,648 بيشتر از بيشترين مقدار مجاز (2,147,483,647) است؛ هيچ تغييري ثبت نشد"));
}

// An older row that holds a number its column does not (kept by an earlier
// program, a neighbour a double made of a seventeen-digit code), carried on
// by a write that rewrites the row: refused naming the column and the number
// as a box's refusal would, and the row kept as it was.
TEST_F(WholeNumbers, AnOlderRowsUnfitNumberCarriedOnIsRefusedNamingItsColumnAndTheNumber)
{
    nameWholeNumbers({{"Subscriber", QStringLiteral("كد مشتري")}, {"T_Numbers.Voucher", QStringLiteral("شماره سند")}});
    const db::Database &db = mainDb();
    const qint64 id = db.insert(kTable, {{QStringLiteral("Code"), 7}}, QStringLiteral("IdRow"));
    // What an older program left: written past the checks, as its file holds it.
    db.exec(QStringLiteral("UPDATE T_Numbers SET Subscriber = 12345678901234568, Voucher = -2147483648 WHERE IdRow = ?"), {id});
    const auto row = *db.row(QStringLiteral("SELECT Subscriber, Voucher FROM T_Numbers WHERE IdRow = ?"), {id});
    const struct {
        const char *column;
        QString refusal;
    } cases[] = {
        {"Subscriber", QStringLiteral("كد مشتري (12,345,678,901,234,568) نبايد بيشتر از 999,999,999,999,999 باشد؛ هيچ تغييري ثبت نشد")},
        {"Voucher", QStringLiteral("شماره سند (-2,147,483,648) نبايد كمتر از 1 باشد؛ هيچ تغييري ثبت نشد")},
    };
    for (const auto &c : cases) {
        const QString column = QString::fromLatin1(c.column);
        const QString refused = fixture::DatabaseTest::refusal([&] {
            inTransaction(session.main(), fixture::testGrant(), [&] {
                session.main().update(kTable, {{QStringLiteral("Code"), 8}, {column, row.value(column)}}, QStringLiteral("IdRow = ?"), {id});
            });
        });
        EXPECT_EQ(refused, c.refusal) << c.column;
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Code FROM T_Numbers WHERE IdRow = ?"), {id}).toInt(), 7);
    // A column given no name keeps the words that name only the number.
    EXPECT_EQ(texts::unfitNumber(kLongMost + 1, wholeRange(kTable, QStringLiteral("Code")), wholeNumberName(kTable, QStringLiteral("Code"))),
              texts::unfitNumber(kLongMost + 1, wholeRange(kTable, QStringLiteral("Code"))));
}

} // namespace
