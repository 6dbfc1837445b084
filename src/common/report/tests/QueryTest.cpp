/*
 * Checks a report layout fed by a parameterised SQL query against a test database. The test fills
 * a table, hands the layout that database and a filter text, runs it, and reads the printed texts
 * back from the document by field name. The table must hold its rows before the run, since the
 * layout sets its query in dataInitialize().
 */
#include "common/report/Engine.h"
#include "common/testing/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tarvelo;
using namespace tarvelo::report;

namespace {

class ReportQuery : public fixture::DatabaseTest {};

// A layout whose rows come from a bound query, grouped by a column.
class KindTotals : public Report {
public:
    KindTotals(const db::Database &database, QString kind) : m_database(database), m_kind(std::move(kind))
    {
        setRoll(3000);
        auto g = group(QStringLiteral("gh"), 300, QStringLiteral("gf"), 300, QStringLiteral("Kind"));
        g.header.field(QStringLiteral("txtKind"), QStringLiteral("Kind"), {0, 3000, 0, 300});
        g.footer.summary(QStringLiteral("txtSum"), QStringLiteral("Amount"), Summary::Sum, SummaryScope::Group,
                         {0, 3000, 0, 300}, QStringLiteral("#,##0"));
        detail(300).field(QStringLiteral("txtAmount"), QStringLiteral("Amount"), {0, 3000, 0, 300});
    }
    void dataInitialize() override
    {
        // The filter is a bound value, whatever text it holds.
        setQuery(m_database,
                 QStringLiteral("SELECT Kind, Amount FROM RptProbe WHERE Kind <> ? ORDER BY Kind, Amount"), {m_kind});
    }

private:
    db::Database m_database;
    QString m_kind;
};

TEST_F(ReportQuery, RowsOfABoundQueryFillTheBands)
{
    open({db::Role::Main});
    mainDb().exec(QStringLiteral("CREATE TABLE RptProbe (Kind VARCHAR(50), Amount DOUBLE PRECISION)"));
    const QVector<QPair<QString, double>> rows = {
        {QStringLiteral("نوشیدنی"), 20000}, {QStringLiteral("غذا"), 150000}, {QStringLiteral("غذا"), 1250000.5},
        {QStringLiteral("x' OR '1'='1"), 5}};
    for (const auto &[kind, amount] : rows)
        mainDb().insert(QStringLiteral("RptProbe"), {{QStringLiteral("Kind"), kind}, {QStringLiteral("Amount"), amount}});

    // The filter text is also the Kind of the fourth row, quotes included. Compared whole it drops
    // just that row, so its amount 5 must not show up below.
    KindTotals report(mainDb(), QStringLiteral("x' OR '1'='1"));
    const Document document = run(report);
    EXPECT_EQ(document.texts(QStringLiteral("txtKind")), (QStringList{QStringLiteral("غذا"), QStringLiteral("نوشیدنی")}));
    EXPECT_EQ(document.texts(QStringLiteral("txtAmount")), (QStringList{"150000", "1250000.5", "20000"}));
    // 150000 + 1250000.5 = 1400000.5, which "#,##0" prints rounded up as 1,400,001. The detail
    // field has no format, so its .5 stays.
    EXPECT_EQ(document.texts(QStringLiteral("txtSum")), (QStringList{"1,400,001", "20,000"}));
}

} // namespace
