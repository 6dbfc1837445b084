#include "common/core/DataFolder.h"
#include "common/text/Literal.h"
#include "common/ui/FileDialog.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "common/report/Engine.h"
#include "sales/core/SalesTexts.h"
#include "sales/designed/DesignedReport.h"
#include "sales/tests/SalesFixture.h"

#include <QFile>

using namespace tarvelo;
using namespace tarvelo::sales;
using namespace tarvelo::sales::testing;

namespace {

const QByteArray kDailyOrders = R"({
  "title": "فروش روز", "dataset": "orders", "page": "A4",
  "parameters": [{"name": "from", "caption": "از", "type": "text"}, {"name": "to", "caption": "تا", "type": "text"}],
  "conditions": [{"field": "DateSefaresh", "op": ">=", "parameter": "from"},
                 {"field": "DateSefaresh", "op": "<=", "parameter": "to"},
                 {"field": "SaleMali", "op": "=", "value": 1403}],
  "sort": [{"field": "NumberSefaresh", "descending": true}],
  "columns": [{"field": "NumberSefaresh", "heading": "شماره", "width": 1000},
              {"field": "CurTotal", "heading": "مبلغ", "width": 1500, "format": "#,##0", "sum": true}]
})";

class DesignedReportTest : public SalesTest {};

TEST_F(DesignedReportTest, RunsOnItsDatasetWithBoundParametersAndSums)
{
    const DesignedReport r = DesignedReport::parse(kDailyOrders);
    DesignedLayout layout(mainDb(), r, {{QStringLiteral("from"), QStringLiteral("1403/02/01")}, {QStringLiteral("to"), QStringLiteral("1403/02/03")}},
                          QStringLiteral("R"));
    const report::Document d = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(d);
    EXPECT_EQ(d.texts(QStringLiteral("txtNumberSefaresh")), (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(d.texts(QStringLiteral("sumCurTotal")), QStringList{QStringLiteral("215,000")});

    // A value that would change a pasted statement is only a value.
    DesignedLayout hostile(mainDb(), r, {{QStringLiteral("from"), QStringLiteral("' OR 1=1 --")}, {QStringLiteral("to"), QStringLiteral("0")}},
                           QString());
    EXPECT_TRUE(report::run(hostile).texts(QStringLiteral("txtNumberSefaresh")).isEmpty());
    try {
        r.query({{QStringLiteral("from"), QStringLiteral("1403/02/01")}});
        ADD_FAILURE() << "a missing parameter ran";
    } catch (const UserRefusal &e) {
        EXPECT_EQ(e.text(), txt::kDesignParameterMissing + QStringLiteral("to"));
    }
}

// The orders at the longest payable and receipt, numbered as high as an
// order number runs, under a design of the widths a user leaves as they come
// and a name beside the figures: each figure and sum whole and apart.
TEST_F(DesignedReportTest, HoldsItsLongestFigures)
{
    using figures::Kind;
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET NumberSefaresh = ? - IdSefaresh, CurTotal = ?, CurDaryafti = ?, NameMoshtari = ?"),
                  {qint64(figures::longestValue(Kind::Long)), figures::longestValue(Kind::Total), figures::longestValue(Kind::Receipt),
                   fixture::longestWords(QStringLiteral("Res_tblSefaresh"), QStringLiteral("NameMoshtari"))});
    DesignedReport r = DesignedReport::parse(kDailyOrders);
    r.columns = {{QStringLiteral("NumberSefaresh"), QStringLiteral("شماره"), {}, 1000},
                 {QStringLiteral("NameMoshtari"), QStringLiteral("مشتري"), {}},
                 {QStringLiteral("CurTotal"), QStringLiteral("مبلغ"), QStringLiteral("#,##0"), 1500, true},
                 {QStringLiteral("CurDaryafti"), QStringLiteral("دريافتي"), QStringLiteral("#,##0"), 1500, true},
                 {QStringLiteral("DateSefaresh"), QStringLiteral("تاريخ"), {}}};
    for (const char *page : {"A4", "A4Landscape", "roll"}) {
        SCOPED_TRACE(page);
        r.page = QString::fromLatin1(page);
        // A roll holds the number and the two amounts.
        if (r.page == QStringLiteral("roll"))
            r.columns = {r.columns[0], r.columns[2], r.columns[3]};
        DesignedLayout layout(mainDb(), r, {{QStringLiteral("from"), QStringLiteral("1403/02/01")}, {QStringLiteral("to"), QStringLiteral("1403/02/03")}},
                              fields::longestWords(255));
        const report::Document d = report::run(layout);
        tarvelo::fixture::expectFiguresWholeOnPaper(d);
        EXPECT_TRUE(tarvelo::fixture::printsFigure(d, figures::longestText(Kind::Total)));
        EXPECT_TRUE(tarvelo::fixture::printsFigure(d, QString::number(qint64(figures::longestValue(Kind::Long)) - 1)));
    }
}

// A design wider than its paper is narrowed as a whole: every column prints,
// none is left without room at the paper's edge.
TEST_F(DesignedReportTest, ADesignWiderThanItsPaperIsNarrowedAsAWhole)
{
    DesignedReport r = DesignedReport::parse(kDailyOrders);
    r.page = QStringLiteral("roll");
    r.columns = {{QStringLiteral("NumberSefaresh"), QStringLiteral("شماره"), {}, 3000},
                 {QStringLiteral("CurTotal"), QStringLiteral("مبلغ"), QStringLiteral("#,##0"), 3000, true}};
    DesignedLayout layout(mainDb(), r, {{QStringLiteral("from"), QStringLiteral("1403/02/01")}, {QStringLiteral("to"), QStringLiteral("1403/02/03")}},
                          QStringLiteral("R"));
    const report::Document d = report::run(layout);
    tarvelo::fixture::expectFiguresWholeOnPaper(d);
    const report::Item *number = d.item(QStringLiteral("hNumberSefaresh")), *amount = d.item(QStringLiteral("hCurTotal"));
    ASSERT_TRUE(number && amount);
    EXPECT_NEAR(number->rect.width(), amount->rect.width(), 2);
    EXPECT_EQ(d.texts(QStringLiteral("sumCurTotal")), QStringList{QStringLiteral("215,000")});
}

TEST_F(DesignedReportTest, DocumentsThatNameAnythingOutsideTheirDatasetAreRefused)
{
    // Each refusal says in Persian what is wrong, naming what the file gave.
    const QString open = QStringLiteral("\u00ab"), close = QStringLiteral("\u00bb");
    struct Case {
        const char *name;
        QByteArray json;
        QString reason;
    };
    const QVector<Case> cases = {
        {"not json", "{oops", txt::kDesignNotJson},
        {"unknown dataset", R"({"dataset": "UserMaster", "columns": [{"field": "PasswordSecu"}]})",
         txt::kDesignBadDataset + open + QStringLiteral("UserMaster") + close},
        {"column of another table", R"({"dataset": "orders", "columns": [{"field": "PasswordSecu"}]})",
         txt::kDesignBadField + open + QStringLiteral("PasswordSecu") + close},
        {"sql in a field", R"({"dataset": "orders", "columns": [{"field": "CurTotal; DROP TABLE Res_tblSefaresh"}]})",
         txt::kDesignBadField + open + QStringLiteral("CurTotal; DROP TABLE Res_tblSefaresh") + close},
        {"unknown operator", R"({"dataset": "orders", "conditions": [{"field": "CurTotal", "op": "OR 1=1 --", "value": 1}], "columns": [{"field": "CurTotal"}]})",
         txt::kDesignBadOperator + open + QStringLiteral("OR 1=1 --") + close},
        {"undeclared parameter", R"({"dataset": "orders", "conditions": [{"field": "CurTotal", "op": "=", "parameter": "x"}], "columns": [{"field": "CurTotal"}]})",
         txt::kDesignBadParameter + open + QStringLiteral("x") + close},
        {"condition without a value", R"({"dataset": "orders", "conditions": [{"field": "CurTotal", "op": "="}], "columns": [{"field": "CurTotal"}]})",
         txt::kDesignConditionNoValueStart + open + QStringLiteral("CurTotal") + close + txt::kDesignConditionNoValueEnd},
        {"bad page", R"({"dataset": "orders", "page": "A3", "columns": [{"field": "CurTotal"}]})",
         txt::kDesignBadPage + open + QStringLiteral("A3") + close},
        {"bad width", R"({"dataset": "orders", "columns": [{"field": "CurTotal", "width": 0}]})",
         txt::kDesignBadWidth + open + QStringLiteral("CurTotal") + close},
        {"no columns", R"({"dataset": "orders"})", txt::kDesignNoColumns},
    };
    for (const Case &c : cases) {
        try {
            DesignedReport::parse(c.json);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const UserRefusal &e) {
            EXPECT_EQ(e.text(), txt::kDesignInvalid + c.reason) << c.name;
        }
    }
}

TEST_F(DesignedReportTest, RegisterImportsChecksAndDeletesOnlyTheChosenRow)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("daily.json"));
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kDailyOrders);
    f.close();
    const QString bad = dir.filePath(QStringLiteral("bad.json"));
    QFile b(bad);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("{\"dataset\": \"orders\"}");
    b.close();

    DesignedReportRegister reg(mainDb());
    const qint64 first = reg.importFile(good, lit(u"روزانه"));
    const qint64 second = reg.importFile(good, lit(u"روزانه"));   // the same file twice: two rows
    EXPECT_THROW(reg.importFile(bad, lit(u"خراب")), UserRefusal);
    EXPECT_THROW(reg.importFile(good, QString()), UserRefusal);
    try {
        reg.importFile(QString(), lit(u"x"));
    } catch (const UserRefusal &e) {
        EXPECT_EQ(e.text(), txt::kDesignNeedsPath);
    }
    // A database of the data folder is refused by its path, never read (on
    // PostgreSQL the path database is still a file here).
    for (const char *name : {"SetPath.db", "Restaurant.db", "Restaurant.db-wal"}) {
        try {
            reg.importFile(DataFolder::file(QString::fromLatin1(name)), lit(u"x"));
            ADD_FAILURE() << name;
        } catch (const UserRefusal &e) {
            EXPECT_EQ(e.text(), ui::kDatabaseFileRefused) << name;
        }
    }
    ASSERT_EQ(reg.list().size(), 2);
    EXPECT_EQ(reg.list().first().source, good);
    EXPECT_EQ(reg.load(first).columns.size(), 2);

    reg.remove(second, *reg.list().last().version);
    ASSERT_EQ(reg.list().size(), 1);
    EXPECT_EQ(reg.list().first().id, first);
    EXPECT_TRUE(QFile::exists(good)); // the file stays
}

} // namespace
