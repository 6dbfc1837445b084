#include "stock/core/StockReport.h"
#include "common/text/Literal.h"
#include "stock/core/StockTexts.h"
#include "stock/tests/StockFixture.h"

namespace tarvelo::stock::testing {

namespace {

using StockReportTest = StockTest;

TEST_F(StockReportTest, TheNameFilterTakesWhatWasTypedLiterally)
{
    mainDb().exec(lit(u"UPDATE Res_tblKala SET txtNameKala = ? WHERE txtCodeKala = 1"), {lit(u"روغن 50%")});
    mainDb().exec(lit(u"UPDATE Res_tblKala SET txtNameKala = ? WHERE txtCodeKala = 2"), {lit(u"روغن 500")});
    struct Case {
        const char16_t *typed;
        int found;
    };
    for (const Case &c : {Case{u"50%", 1}, Case{u"50", 2}, Case{u"_", 0}, Case{u"%", 1}, Case{u"روغن", 2}}) {
        const QString typed = QString::fromUtf16(c.typed);
        EXPECT_EQ(stockList(mainDb(), GoodsFilter::Name, typed).size(), c.found) << typed.toStdString();
    }
}

TEST_F(StockReportTest, ListAndCardAgreeAcrossYears)
{
    stored(DocumentKind::Purchase, lit(u"1402/11/01"), {{1, 2, 0}}, 1402);
    stored(DocumentKind::Consumption, lit(u"1403/01/05"), {{1, 5, 0}});
    stored(DocumentKind::Consumption, lit(u"1403/01/07"), {{1, 0.0376, 0}, {1, 1, 0}});
    stored(DocumentKind::Purchase, lit(u"1403/01/07"), {{1, 4, 0}});
    stored(DocumentKind::Waste, lit(u"1403/01/07"), {{1, 100, 0}});
    mainDb().exec(lit(u"UPDATE Res_tblKala SET chkKalaRaked = 1 WHERE txtCodeKala = 3"));
    const auto list = stockList(mainDb());
    ASSERT_EQ(list.size(), 2); // the inactive item is left out
    EXPECT_DOUBLE_EQ(list[0].purchased, 6);
    EXPECT_DOUBLE_EQ(list[0].consumed, 6.0376);
    EXPECT_DOUBLE_EQ(list[0].stock, -0.038);
    EXPECT_DOUBLE_EQ(list[1].stock, 0);
    EXPECT_EQ(stockList(mainDb(), GoodsFilter::Code, QStringLiteral("2")).size(), 1);
    EXPECT_EQ(stockList(mainDb(), GoodsFilter::Code, QStringLiteral("99")).size(), 0);
    EXPECT_EQ(stockList(mainDb(), GoodsFilter::Name, lit(u"لا 2")).size(), 1);

    const auto card = goodsCard(mainDb(), 1, 1403);
    ASSERT_EQ(card.size(), 6); // the earlier years' row, 4 movements and the waste line
    EXPECT_TRUE(card[0].carried);
    EXPECT_DOUBLE_EQ(card[0].balance, 2);
    EXPECT_DOUBLE_EQ(card[1].balance, -3); // keeps its sign
    EXPECT_EQ(card[2].kind, texts::kindPurchase()); // purchases first on one date
    EXPECT_DOUBLE_EQ(card[2].balance, 1);
    EXPECT_EQ(card[3].kind, texts::kindConsumption());
    EXPECT_DOUBLE_EQ(card.last().balance, list[0].stock); // ends where the list does
    EXPECT_EQ(card.last().kind, QString());
    EXPECT_EQ(goodsCard(mainDb(), 2, 1403).size(), 1);
}

TEST_F(StockReportTest, ReorderAlarmListsGoodsAtOrBelowTheirLevel)
{
    mainDb().exec(lit(u"UPDATE Res_tblKala SET txtTajdidSefaresh = 5 WHERE txtCodeKala IN (1, 2)"));
    stored(DocumentKind::Purchase, lit(u"1403/01/01"), {{1, 5, 0}, {2, 6, 0}, {3, 0, 0}});
    const auto alarm = reorderAlarm(mainDb());
    ASSERT_EQ(alarm.size(), 1);
    EXPECT_EQ(alarm[0].code, 1);
}

} // namespace

} // namespace tarvelo::stock::testing
