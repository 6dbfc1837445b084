/*
 * Checks that grouped reads through groupedRows and groupedRowsInParts give the same records as a
 * GROUP BY run by the database itself. The fixture fills one small sales table, and the tests
 * describe a read by its key, aggregates, source and bound values. One path hands that description
 * to groupedRows, the other cuts the table into id ranges and has the parts merged. Both results
 * meet in expectSameRows, beside the records of a plain SQL statement built from the same
 * description, so expected figures are not written down here. The cuts are chosen against the
 * insertion order of the rows, which therefore matters.
 */
#include "common/db/DbError.h"
#include "common/db/GroupedRead.h"
#include "common/db/Schema.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"

using namespace tarvelo;
using namespace tarvelo::db;

namespace {

// An integer Qty beside a real Amount lets SUM be checked in both kinds, and IdSale is what
// inParts cuts the rows by.
void declareSales(SchemaRegistry &r)
{
    Table t;
    t.role = Role::Main;
    t.name = QStringLiteral("T_Sale");
    t.identity(QStringLiteral("IdSale"))
        .integer(QStringLiteral("Code"))
        .text(QStringLiteral("Label"), 50)
        .text(QStringLiteral("Name"), 50)
        .integer(QStringLiteral("Qty"))
        .number(QStringLiteral("Amount"));
    r.addTable(t);
}

class GroupedRead : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        // The declaration has to be registered before open(), since nothing else here creates
        // T_Sale for the inserts below.
        SchemaRegistry::instance().registerArea(QStringLiteral("groupedreadtest"), declareSales);
        open({Role::Main});
        // Keys 10 and 3 sort as numbers; code 2 has two names, one the other's
        // prefix, and no amount at all; a row without a code is a group of its own.
        const QVariant none;
        // Inserted in this order the rows take IdSale 1 to 9, which the cuts further down count
        // on: rows 1 to 3 are code 1, rows 4 and 5 code 2. Code 10's amounts, 3 and -3, cancel
        // out, so its sum is a real zero and must not be confused with the NULL sum of code 2.
        const QVector<QVariantList> rows = {
            {1, lit(u"نهار"), lit(u"کباب"), 2, 1000.5},       {1, lit(u"شام"), lit(u"کباب کوبيده"), 1, 2000},
            {1, lit(u"نهار"), none, none, none},             {2, QString(), QStringLiteral("abc"), 3, none},
            {2, QString(), QStringLiteral("ab"), 4, none}, {none, none, none, 5, 7},
            {3, lit(u"شام"), none, none, 1.25},              {10, lit(u"صبحانه"), QStringLiteral("Z"), 1, 3},
            {10, lit(u"صبحانه"), lit(u"ي"), 1, -3},
        };
        for (const QVariantList &v : rows)
            mainDb().insert(QStringLiteral("T_Sale"), {{QStringLiteral("Code"), v[0]}, {QStringLiteral("Label"), v[1]},
                                                       {QStringLiteral("Name"), v[2]}, {QStringLiteral("Qty"), v[3]},
                                                       {QStringLiteral("Amount"), v[4]}});
    }
};

// `from` is the FROM clause with its WHERE, and `params` fill its placeholders in order. The key
// and the aggregates must hold no placeholder of their own: the key is written into the statement
// three times, and nothing would be bound for it.
struct Case {
    const char *name;
    QString key;
    QVector<Aggregate> aggregates;
    QString from;
    QVariantList params;
};

using K = Aggregate::Kind;

// The rows the engine's own GROUP BY gives, value for value and of the same kind.
void expectSameRows(const QVector<QSqlRecord> &got, const QVector<QSqlRecord> &want)
{
    // A failed ASSERT leaves this helper but not the test that called it. The sizes must agree
    // before the loop, which indexes both lists by the size of `got`.
    ASSERT_EQ(got.size(), want.size());
    for (int r = 0; r < got.size(); ++r) {
        ASSERT_EQ(got[r].count(), want[r].count());
        for (int c = 0; c < got[r].count(); ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << ", " << want[r].fieldName(c).toStdString());
            EXPECT_EQ(got[r].fieldName(c), want[r].fieldName(c));
            const QVariant a = got[r].value(c), b = want[r].value(c);
            // A NULL on one side only is reported here; the value checks below are then skipped,
            // as they would add nothing.
            EXPECT_EQ(a.isNull(), b.isNull());
            if (a.isNull() || b.isNull())
                continue;
            // Real and text must match as kinds, while integers of different widths pass as equal:
            // a sum of 3 and one of 3.0 differ even if both print as "3".
            EXPECT_EQ(a.typeId() == QMetaType::Double, b.typeId() == QMetaType::Double);
            EXPECT_EQ(a.typeId() == QMetaType::QString, b.typeId() == QMetaType::QString);
            EXPECT_EQ(a.toString(), b.toString());
        }
    }
}

void expectAsTheEngineGroups(const Database &db, const QVector<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString sql = QStringLiteral("SELECT ") + c.key + QStringLiteral(" AS k");
        // A kind other than Sum is written as MIN, here and in engineGroups, so a new kind needs
        // its own branch in both.
        for (const Aggregate &a : c.aggregates)
            sql += (a.kind == K::Sum ? QStringLiteral(", SUM(") : QStringLiteral(", MIN(")) + a.expression + QStringLiteral(") AS ") + a.name;
        sql += u' ' + c.from + QStringLiteral(" GROUP BY ") + c.key + QStringLiteral(" ORDER BY ") + c.key;
        expectSameRows(groupedRows(db, c.key, QStringLiteral("k"), c.aggregates, c.from, c.params), db.rows(sql, c.params));
    }
}

const QVector<Aggregate> kFigures = {{K::Min, QStringLiteral("Name"), QStringLiteral("n")},
                                     {K::Sum, QStringLiteral("Qty"), QStringLiteral("q")},
                                     {K::Sum, QStringLiteral("Amount"), QStringLiteral("a")}};

TEST_F(GroupedRead, GivesTheRowsOfTheEnginesGroupBy)
{
    const QString all = QStringLiteral("FROM T_Sale");
    // In the expression case code 1 sums to 2000: Qty 2 gives NULL, Qty 1 gives 2000, and a NULL
    // Qty fails the comparison and falls to ELSE, giving 0. Code 2 has NULL for both rows, so its
    // sum stays NULL.
    expectAsTheEngineGroups(
        mainDb(),
        {
            {"integer key, a NULL key, sums of integers, of reals and of nothing", QStringLiteral("Code"), kFigures, all, {}},
            {"text key", QStringLiteral("Label"), kFigures, all, {}},
            {"numbers under MIN", QStringLiteral("Code"),
             {{K::Min, QStringLiteral("Amount"), QStringLiteral("a")}, {K::Min, QStringLiteral("Qty"), QStringLiteral("q")}}, all, {}},
            {"an expression of each row", QStringLiteral("Code"),
             {{K::Sum, QStringLiteral("CASE WHEN Qty > 1 THEN NULL ELSE COALESCE(Amount, 0) END"), QStringLiteral("x")}}, all, {}},
            {"bound values", QStringLiteral("Code"), kFigures, QStringLiteral("FROM T_Sale WHERE Code >= ? AND Label <> ?"),
             {2, lit(u"شام")}},
            {"nothing listed", QStringLiteral("Code"), kFigures, QStringLiteral("FROM T_Sale WHERE Code = ?"), {999}},
            {"a real key", QStringLiteral("Amount"), {{K::Sum, QStringLiteral("Qty"), QStringLiteral("q")}}, all, {}},
        });
}

// What SQLite alone accepts: its own grouped query answers, refusals included.
TEST_F(GroupedRead, SqliteLeavesWhatItCannotFoldToTheEngine)
{
    if (fixture::onPostgres())
        GTEST_SKIP() << "SQLite's typing only";
    const QString all = QStringLiteral("FROM T_Sale");
    expectAsTheEngineGroups(
        mainDb(),
        {
            {"keys of two kinds", QStringLiteral("CASE WHEN Code = 1 THEN 'x' ELSE Code END"), kFigures, all, {}},
            {"a text under SUM", QStringLiteral("Code"), {{K::Sum, QStringLiteral("Name"), QStringLiteral("n")}}, all, {}},
            {"numbers and texts under MIN", QStringLiteral("Code"),
             {{K::Min, QStringLiteral("CASE WHEN Code = 1 THEN Name ELSE Qty END"), QStringLiteral("m")}}, all, {}},
            {"a date bound", QStringLiteral("Code"), kFigures, QStringLiteral("FROM T_Sale WHERE Code > ?"), {QDate(2024, 1, 1)}},
        });
    // SQLite refuses an integer sum that overflows, and so does the read: no wrapped or shorter answer.
    EXPECT_THROW(groupedRows(mainDb(), QStringLiteral("Code"), QStringLiteral("k"),
                             {{K::Sum, QStringLiteral("9223372036854775807"), QStringLiteral("big")}}, all, {}),
                 DbError);
    // A table that does not exist must surface as an error, not as an empty list, which would look
    // like the "nothing listed" case.
    EXPECT_THROW(groupedRows(mainDb(), QStringLiteral("Code"), QStringLiteral("k"), kFigures, QStringLiteral("FROM T_Missing"), {}),
                 DbError);
}

// The rows cut into parts by their id at `cuts` (each the last id of a
// part), read in parts and added up: the one grouped query's rows all the same.
QVector<QSqlRecord> inParts(const Database &db, const QString &key, const QVector<Aggregate> &figures, const QVector<int> &cuts,
                            const QString &condition = {}, const QVariantList &params = {})
{
    // The condition stands before the id range in the text, so its values are bound first too. It
    // is joined by a bare AND: a condition with an OR at its top level must bring its own
    // parentheses.
    const QString where = condition.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" WHERE ") + condition + QStringLiteral(" AND ");
    QVector<GroupedPart> parts;
    // Each range begins one past the previous cut, so cuts must ascend: {2, 6} gives ids 1 to 2, 3
    // to 6, and 7 onwards.
    int from = 1;
    for (const int last : cuts) {
        parts.append({QStringLiteral("FROM T_Sale") + where + QStringLiteral("IdSale BETWEEN ? AND ?"), params + QVariantList{from, last}});
        from = last + 1;
    }
    // The last part has no upper end, so rows past the final cut are still read.
    parts.append({QStringLiteral("FROM T_Sale") + where + QStringLiteral("IdSale >= ?"), params + QVariantList{from}});
    // The same rows uncut, for when the parts cannot be merged; it must cover exactly what the
    // parts cover together.
    const GroupedPart whole{QStringLiteral("FROM T_Sale") + (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition), params};
    return groupedRowsInParts(db, key, QStringLiteral("k"), figures, parts, whole);
}

// The reference for inParts: it takes the same bare condition, without FROM or WHERE, and never
// sees the cuts.
QVector<QSqlRecord> engineGroups(const Database &db, const QString &key, const QVector<Aggregate> &figures,
                                 const QString &condition = {}, const QVariantList &params = {})
{
    QString sql = QStringLiteral("SELECT ") + key + QStringLiteral(" AS k");
    for (const Aggregate &a : figures)
        sql += (a.kind == K::Sum ? QStringLiteral(", SUM(") : QStringLiteral(", MIN(")) + a.expression + QStringLiteral(") AS ") + a.name;
    sql += QStringLiteral(" FROM T_Sale") + (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition);
    return db.rows(sql + QStringLiteral(" GROUP BY ") + key + QStringLiteral(" ORDER BY ") + key, params);
}

// A group met in several parts is one group: its sums added (a part with no
// value leaves the sum as it was, a real makes it real), its least name the
// least of the parts' by bytes, in the key's order, a NULL key first.
TEST_F(GroupedRead, PartsReadAtOnceAddUpToTheOneQuery)
{
    // {4} separates code 2's two names, so the least one, "ab", comes from the second part. {2, 6}
    // leaves code 1's row without figures in a part apart from its other two. Eight cuts put each
    // row alone, and {9} leaves the last part empty.
    const QVector<QVector<int>> cutsOf = {{4}, {1, 2, 3, 4, 5, 6, 7, 8}, {2, 6}, {9}};
    struct PartCase {
        const char *name;
        QString key;
        QVector<Aggregate> figures;
        QString condition;
        QVariantList params;
    };
    const QVector<PartCase> cases = {
        {"integer key, a NULL key, sums of integers, of reals and of nothing", QStringLiteral("Code"), kFigures, {}, {}},
        {"text key", QStringLiteral("Label"), kFigures, {}, {}},
        {"numbers under MIN", QStringLiteral("Code"),
         {{K::Min, QStringLiteral("Amount"), QStringLiteral("a")}, {K::Min, QStringLiteral("Qty"), QStringLiteral("q")}}, {}, {}},
        {"an expression of each row", QStringLiteral("Code"),
         {{K::Sum, QStringLiteral("CASE WHEN Qty > 1 THEN NULL ELSE COALESCE(Amount, 0) END"), QStringLiteral("x")}}, {}, {}},
        {"bound values", QStringLiteral("Code"), kFigures, QStringLiteral("Code >= ? AND Label <> ?"), {2, lit(u"شام")}},
        {"nothing listed", QStringLiteral("Code"), kFigures, QStringLiteral("Code = ?"), {999}},
    };
    for (const PartCase &c : cases)
        for (const QVector<int> &cuts : cutsOf) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << cuts.size() + 1 << " parts");
            expectSameRows(inParts(mainDb(), c.key, c.figures, cuts, c.condition, c.params),
                           engineGroups(mainDb(), c.key, c.figures, c.condition, c.params));
        }
}

// Where adding the parts up could answer otherwise, the one query answers:
// keys or minimums of two kinds met in different parts, and an integer sum
// each part holds but the whole overflows, which the engine refuses.
TEST_F(GroupedRead, PartsThatCannotBeAddedUpAreReadAsOne)
{
    if (fixture::onPostgres())
        GTEST_SKIP() << "SQLite's typing only";
    // Parts are ids 1 to 2, 3 to 5 and 6 onwards. The CASE expressions below switch at id 2, so no
    // part mixes numbers and texts by itself; the clash shows only when parts are put together.
    const QVector<int> cuts = {2, 5};
    expectSameRows(inParts(mainDb(), QStringLiteral("CASE WHEN IdSale <= 2 THEN 'x' ELSE Code END"), kFigures, cuts),
                   engineGroups(mainDb(), QStringLiteral("CASE WHEN IdSale <= 2 THEN 'x' ELSE Code END"), kFigures));
    const QVector<Aggregate> mixedMin = {{K::Min, QStringLiteral("CASE WHEN IdSale <= 2 THEN Name ELSE Qty END"), QStringLiteral("m")}};
    // Comes to 0 for every row, a NULL code included, so all parts meet in one group. A plain 0
    // would not do: GROUP BY reads a bare integer as a column position.
    const QString oneGroup = QStringLiteral("COALESCE(Code, 0) * 0");
    expectSameRows(inParts(mainDb(), oneGroup, mixedMin, cuts), engineGroups(mainDb(), oneGroup, mixedMin));
    // The largest signed 64-bit integer, once per row. With a row to each part no part overflows,
    // but code 1 has three rows, so adding its second part already does.
    const QVector<Aggregate> big = {{K::Sum, QStringLiteral("9223372036854775807"), QStringLiteral("big")}};
    EXPECT_THROW(inParts(mainDb(), QStringLiteral("Code"), big, {1, 2, 3, 4, 5, 6, 7, 8}), DbError);
}

} // namespace
