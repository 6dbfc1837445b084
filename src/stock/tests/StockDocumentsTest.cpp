/*
 * Checks how stock documents are numbered and stored, and how stock and average purchase price are
 * worked out from them, against a test database. The fixture's write() stores the rows a document
 * names and then passes header and lines to StockDocuments::insert inside a transaction; the
 * number it returns is what the numbering test compares. Stored lines are read back with plain
 * SQL, while the stock test reads them through stockOf and averagePurchasePrice. The numbers
 * expected in a test depend on the order of its writes, so a document added in the middle shifts
 * those after it.
 */
#include "common/db/Transaction.h"
#include "common/testing/NamedRows.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "stock/core/StockDocuments.h"
#include "stock/tests/StockFixture.h"

#include <QSet>
#include <QSqlRecord>

using namespace tarvelo;
using namespace tarvelo::stock;
using tarvelo::stock::testing::kOwnRows;

namespace {

class StockDocumentsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main}); }

    // Returns the number the insert gave the document. The header's own number is left unset, so
    // the insert has to pick the next one. The rows the document names are stored before the
    // transaction opens, which leaves the document itself as the work done inside it.
    qint64 write(DocumentKind kind, int year, const QString &date, const QVector<DocumentLine> &lines)
    {
        DocumentHeader h;
        h.kind = kind;
        h.fiscalYear = year;
        h.date = date;
        h.warehouseName = lit(u"انبار");
        h.warehouseCode = 3;
        h.partyName = lit(u"آشپزخانه");
        h.partyCode = 9;
        h.state = lit(u"موقت");
        h.user = QStringLiteral("ali");
        // The warehouse, party and goods the document names, as their lists hold them.
        fixture::putRow(mainDb(), lit(u"Res_tblAnbarName"), {{lit(u"IdAnbar"), h.warehouseCode}, {lit(u"AnbarName"), h.warehouseName}});
        fixture::putRow(mainDb(), lit(u"Res_Company"), {{lit(u"IdCompany"), h.partyCode}, {lit(u"CompanyName"), h.partyName}});
        for (const DocumentLine &l : lines)
            fixture::ensureRows(mainDb(), lit(u"Res_tblKala"), lit(u"txtCodeKala"), {l.goodsCode});
        return db::inTransaction(mainDb(), session.access.grant(kOwnRows), [&] { return StockDocuments::insert(mainDb(), h, lines); });
    }
    static DocumentLine line(qint64 code, double quantity, double amount = 0)
    {
        DocumentLine l;
        l.goodsCode = code;
        l.quantity = quantity;
        l.amount = amount;
        return l;
    }
};

TEST_F(StockDocumentsTest, NumbersRunPerYearAndKindAndLinesCopyTheHeader)
{
    struct Case {
        DocumentKind kind;
        int year;
        qint64 expected;
    };
    // The third case gets 2 because a purchase of 1403 is already stored. The fourth starts again
    // at 1 although a consumption of 1403 exists, since its year is 1402.
    const QVector<Case> cases = {{DocumentKind::Purchase, 1403, 1}, {DocumentKind::Consumption, 1403, 1},
                                 {DocumentKind::Purchase, 1403, 2}, {DocumentKind::Consumption, 1402, 1},
                                 {DocumentKind::Consumption, 1403, 2}};
    // Even the 1402 document is dated 1403/02/01, so its number shows that the year comes from
    // fiscalYear and not from the date.
    for (const Case &c : cases)
        EXPECT_EQ(write(c.kind, c.year, lit(u"1403/02/01"), {line(1, 2), line(2, 3)}), c.expected);
    // Picks the lines of the fifth case. R_NumberSanad holds the document's number, which repeats
    // across years and kinds: without Masraf = 1 the two lines of purchase 2 of 1403 would come
    // back as well.
    const auto lines = mainDb().rows(QString::fromUtf16(u"SELECT Radif, DateSanad, CodeAnbar, NameAnbar, CodeAmel, SaleMali, Masraf, Kharid "
                                        "FROM Res_tblAnbarSanadSub WHERE R_NumberSanad = 2 AND Masraf = 1 AND SaleMali = 1403 ORDER BY Radif"));
    ASSERT_EQ(lines.size(), 2);
    // The second line, as Radif counts from 1. The value indexes below follow the order of the
    // SELECT.
    EXPECT_EQ(lines[1].value(0).toInt(), 2);
    EXPECT_EQ(lines[1].value(1).toString(), lit(u"1403/02/01"));
    EXPECT_EQ(lines[1].value(2).toInt(), 3);
    EXPECT_EQ(lines[1].value(3).toString(), lit(u"انبار"));
    EXPECT_EQ(lines[1].value(4).toInt(), 9);
    EXPECT_EQ(lines[1].value(6).toInt(), 1);
    EXPECT_EQ(lines[1].value(7).toInt(), 0);
    // Outside a transaction the number could be taken twice: refused.
    EXPECT_ANY_THROW(StockDocuments::insert(mainDb(), DocumentHeader{}, {}));
    // A second header with a taken number of the same year and kind cannot be stored.
    EXPECT_ANY_THROW(mainDb().insert(lit(u"Res_tblAnbarSanad"), {{lit(u"txtNumberSanad"), 1}, {lit(u"SaleMali"), 1403}, {lit(u"Kharid"), 1},
                                                                {lit(u"Masraf"), 0}, {lit(u"BKharid"), 0}, {lit(u"BMasraf"), 0}, {lit(u"Perti"), 0}}));
}

TEST_F(StockDocumentsTest, TwoConnectionsNeverShareANumber)
{
    const db::Database other = openAnother(db::Role::Main);
    DocumentHeader h;
    // Kind and year are enough here, as numbers run per pair of them; both connections use the
    // same pair and so draw from one sequence.
    h.kind = DocumentKind::Consumption;
    h.fiscalYear = 1403;
    QSet<qint64> numbers;
    for (int i = 0; i < 10; ++i) {
        numbers << db::inTransaction(mainDb(), session.access.grant(kOwnRows), [&] { return StockDocuments::insert(mainDb(), h, {}); });
        numbers << db::inTransaction(other, session.access.grant(kOwnRows), [&] { return StockDocuments::insert(other, h, {}); });
    }
    // A set drops duplicates, so 20 entries from 20 inserts means that no number was given twice.
    EXPECT_EQ(numbers.size(), 20);
}

TEST_F(StockDocumentsTest, StockIsPurchasesLessConsumptionWithinItsBounds)
{
    // Goods 1 in total: 10 + 2.5 bought less 12.5 used is 0. The 100 of waste would show in that
    // sum if it counted.
    write(DocumentKind::Purchase, 1402, lit(u"1402/12/01"), {line(1, 10, 20000)});
    write(DocumentKind::Purchase, 1403, lit(u"1403/02/05"), {line(1, 2.5, 10000)});
    write(DocumentKind::Consumption, 1403, lit(u"1403/02/01"), {line(1, 12.5)});
    write(DocumentKind::Waste, 1403, lit(u"1403/02/01"), {line(1, 100)}); // moves nothing
    write(DocumentKind::Purchase, 1403, lit(u"1403/02/01"), {line(2, 0, 500)}); // amounts over quantity 0
    struct Case {
        const char *what;
        StockBounds bounds;
        double expected;
    };
    // Up to 1403/02/04 the purchase of 2.5 is left out: 10 - 12.5 = -2.5. One day later it counts,
    // so the date bound is inclusive. Fiscal year 1403 alone leaves out the 10 of 1402: 2.5 - 12.5
    // = -10.
    const QVector<Case> cases = {{"all lines", {}, 0},
                                 {"up to a date", {lit(u"1403/02/04"), std::nullopt}, -2.5},
                                 {"on the date itself", {lit(u"1403/02/05"), std::nullopt}, 0},
                                 {"one fiscal year", {std::nullopt, 1403}, -10}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(stockOf(mainDb(), {1, 2, 7}, c.bounds).value(1), c.expected) << c.what;
    EXPECT_DOUBLE_EQ(stockOf(mainDb(), {7}).value(7), 0);
    // Amount over quantity of the purchases up to the date: 20000 / 10 = 2000. Goods 2 has an
    // amount of 500 over quantity 0 and must give 0, not the result of a division by zero.
    const auto price = averagePurchasePrice(mainDb(), {1, 2, 7}, lit(u"1403/02/01"));
    EXPECT_DOUBLE_EQ(price.value(1), 2000); // the later purchase is after the date
    EXPECT_DOUBLE_EQ(price.value(2), 0);
    EXPECT_DOUBLE_EQ(price.value(7), 0);
    // With both purchases inside the date the price is weighted by quantity: 30000 / 12.5 = 2400.
    // A plain mean of the unit prices 2000 and 4000 would be 3000.
    EXPECT_DOUBLE_EQ(averagePurchasePrice(mainDb(), {1}, lit(u"1403/12/29")).value(1), 2400);
}

} // namespace
