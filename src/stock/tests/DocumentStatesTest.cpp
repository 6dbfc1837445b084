/*
 * Stores purchase and consumption documents through the fixture, moves them between temporary,
 * final and priced, and reads the tables back with SQL to see what was written. The helpers
 * finalise, undoFinal and price first read the list that fits the action and pass it on together
 * with the range, so a test names just the range. The service and the tests share one session: a
 * user name or access level changed in a test applies to the next call. Pricing also needs a
 * settings row with a rule, so settings() has to run before price(). Two tests call the plain
 * functions checkRange and purchasePrices directly.
 */
#include "common/core/AppError.h"
#include "common/text/Literal.h"
#include "stock/core/DocumentStates.h"
#include "stock/core/StockTexts.h"
#include "stock/tests/StockFixture.h"

namespace tarvelo::stock::testing {

namespace {

class DocumentStatesTest : public StockTest {
protected:
    // Both ends belong to the range, so (2, 2) names exactly one document. The dates stay empty on
    // purpose: a range with numbers and dates together is reported as RangeProblem::Both.
    static DocumentRange numbers(DocumentKind kind, int from, int to)
    {
        DocumentRange r;
        r.kind = kind;
        r.numberFrom = QString::number(from);
        r.numberTo = QString::number(to);
        return r;
    }
    // Purchases and consumptions are numbered separately in one table, so the kind's own column
    // has to be part of the condition; without it number 1 could match two documents. The column
    // name is joined into the SQL because a name cannot be bound as a parameter, so pass literals
    // here. The year is fixed at 1403, and a NULL column reads as an empty string.
    QString state(DocumentKind kind, int number, const char *column = "txtTypeSabt")
    {
        return mainDb()
            .scalar(lit(u"SELECT ") + QString::fromLatin1(column) + lit(u" FROM Res_tblAnbarSanad WHERE SaleMali = 1403 AND txtNumberSanad = ? AND ")
                        + kindColumn(kind) + lit(u" = 1"),
                    {number})
            .toString();
    }
    // Each action on a range as its tab runs it: over the list it shows, read just before.
    int finalise(const DocumentRange &r) { return states.finalise(r, states.list(r.kind, StateView::Temporary)); }
    int undoFinal(const DocumentRange &r) { return states.undoFinal(r, states.list(r.kind, StateView::Final)); }
    PricingResult price(const DocumentRange &r) { return states.price(r, states.list(r.kind, PriceView::NotPriced)); }
    // Built from the session of the base class, which exists before this member does. The tests
    // change that session afterwards and expect the service to follow.
    DocumentStates states{session};
    // Reads consumption lines (Masraf = 1), with radif counting a document's lines from 1. The
    // year is not part of the condition, so a test that uses this should keep to one year.
    double unitPrice(qint64 number, int radif)
    {
        return mainDb()
            .scalar(lit(u"SELECT MablaghVahed FROM Res_tblAnbarSanadSub WHERE Masraf = 1 AND R_NumberSanad = ? AND Radif = ?"), {number, radif})
            .toDouble();
    }
};

TEST_F(DocumentStatesTest, RangeChecksComeInOrder)
{
    struct Case {
        const char *nf, *nt, *df, *dt;
        RangeProblem expected;
    };
    // The lower box decides whether a range was begun: "5" in the upper number box alone still
    // counts as no range, while "3" in the lower box alone is a broken number range. Dates follow
    // the same pattern, and two complete ranges at once are refused as Both.
    const QVector<Case> cases = {{"", "", "", "", RangeProblem::NoRange},     {"", "5", "", "", RangeProblem::NoRange},
                                 {"3", "", "", "", RangeProblem::BadNumbers}, {"", "", "1403/01/01", "", RangeProblem::BadDates},
                                 {"3", "5", "1403/01/01", "1403/01/02", RangeProblem::Both},
                                 {"3", "5", "", "", RangeProblem::None},       {"", "", "1403/01/01", "1403/01/31", RangeProblem::None}};
    for (const Case &c : cases) {
        DocumentRange r;
        r.numberFrom = QString::fromUtf8(c.nf);
        r.numberTo = QString::fromUtf8(c.nt);
        r.dateFrom = QString::fromUtf8(c.df);
        r.dateTo = QString::fromUtf8(c.dt);
        EXPECT_EQ(checkRange(r), c.expected) << c.nf << "|" << c.nt << "|" << c.df << "|" << c.dt;
    }
}

TEST_F(DocumentStatesTest, FinaliseTouchesOnlyTemporaryDocumentsAndUndoOnlyFinalOnes)
{
    // The documents get the numbers 1 to 4 in the order they are stored, and document i is dated
    // the i-th, so the number range and the date range below can be compared directly.
    for (int i = 1; i <= 4; ++i)
        stored(DocumentKind::Consumption, lit(u"1403/01/0") + QString::number(i), {{1, 1, 0}});
    session.userName = QStringLiteral("first");
    EXPECT_EQ(finalise(numbers(DocumentKind::Consumption, 2, 2)), 1);
    session.userName = QStringLiteral("second");
    // The dates cover documents 2 and 3, but 2 is already final, so the count is 1 and its first
    // user name must survive.
    DocumentRange dates;
    dates.kind = DocumentKind::Consumption;
    dates.dateFrom = lit(u"1403/01/02");
    dates.dateTo = lit(u"1403/01/03"); // both ends included
    EXPECT_EQ(finalise(dates), 1);
    EXPECT_EQ(state(DocumentKind::Consumption, 2, "UserGhatee"), QStringLiteral("first")); // kept
    EXPECT_EQ(state(DocumentKind::Consumption, 3, "UserGhatee"), QStringLiteral("second"));
    EXPECT_EQ(state(DocumentKind::Consumption, 3), texts::final());
    EXPECT_EQ(state(DocumentKind::Consumption, 4), texts::temporary());
    // Documents 2 and 3 are final, 1 and 4 temporary. The purchase list stays empty although both
    // kinds share a table.
    EXPECT_EQ(states.list(DocumentKind::Consumption, StateView::Final).rows.size(), 2);
    EXPECT_EQ(states.list(DocumentKind::Consumption, StateView::Temporary).rows.size(), 2);
    EXPECT_EQ(states.list(DocumentKind::Purchase, StateView::All).rows.size(), 0);
    // The range spans all four documents, but the two temporary ones are not counted. Going back
    // to temporary also empties UserGhatee, so a later finalise records its own user.
    EXPECT_EQ(undoFinal(numbers(DocumentKind::Consumption, 1, 4)), 2);
    EXPECT_EQ(state(DocumentKind::Consumption, 2, "UserGhatee"), QString());
    EXPECT_EQ(state(DocumentKind::Consumption, 2), texts::temporary());
}

TEST_F(DocumentStatesTest, PurchasesNeedPricesToBecomeFinalAndPricedOnesStayFinal)
{
    // The triples are goods code, quantity and unit price. Document 1 is fully priced; document 2
    // has a second line, goods 3, with price 0.
    stored(DocumentKind::Purchase, lit(u"1403/01/01"), {{1, 1, 100}});
    stored(DocumentKind::Purchase, lit(u"1403/01/02"), {{1, 1, 100}, {3, 1, 0}});
    try {
        // If the call does not throw, FAIL() ends the test here, so the statements after the try
        // block rely on the refusal having happened.
        finalise(numbers(DocumentKind::Purchase, 1, 2));
        FAIL() << "an unpriced purchase was made final";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::finaliseNoPrice(3, 2));
    }
    // Document 1 could be made final by itself, as the next line shows, yet it stays temporary
    // when document 2 in the same range is refused. The check covers the whole range before the
    // first write.
    EXPECT_EQ(state(DocumentKind::Purchase, 1), texts::temporary()); // nothing written
    EXPECT_EQ(finalise(numbers(DocumentKind::Purchase, 1, 1)), 1);
    // Pricing is refused without a rule, so the settings row must come before price().
    settings(false, false, false, texts::ruleLast());
    price(numbers(DocumentKind::Purchase, 1, 1));
    try {
        // One priced document in the range is enough to refuse the undo. Consumption documents
        // behave differently: they may be taken back after pricing and lose their mark.
        undoFinal(numbers(DocumentKind::Purchase, 1, 2));
        FAIL() << "a priced purchase was taken back";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::undoPriced(1));
    }
    EXPECT_EQ(state(DocumentKind::Purchase, 1), texts::final());
}

TEST_F(DocumentStatesTest, PricingRulesGiveThePartsPrices)
{
    // Bought on the 5th at 1,000 (quantity 1) and on the 9th at 1,200 (quantity 3).
    stored(DocumentKind::Purchase, lit(u"1403/01/05"), {{1, 1, 1000}});
    // These purchases are left temporary and still count towards prices.
    stored(DocumentKind::Purchase, lit(u"1403/01/09"), {{1, 3, 1200}});
    stored(DocumentKind::Purchase, lit(u"1402/12/29"), {{2, 1, 999}}, 1402); // another year never counts
    stored(DocumentKind::Consumption, lit(u"1403/01/10"), {{1, 50, 0}}); // consumption never enters a price
    struct Case {
        QString rule;
        QString date;
        double expected;
    };
    // The date is an inclusive upper limit: on the 6th just the 1,000 purchase counts, on the 9th
    // the 1,200 one counts too. The plain average ignores quantities: (1000 + 1200) / 2 = 1100.
    const QVector<Case> cases = {{texts::ruleLast(), lit(u"1403/01/06"), 1000},    {texts::ruleLast(), lit(u"1403/01/09"), 1200},
                                 {texts::ruleHighest(), lit(u"1403/01/06"), 1000}, {texts::ruleHighest(), lit(u"1403/01/09"), 1200},
                                 {texts::ruleAverage(), lit(u"1403/01/09"), 1100}, {texts::ruleAverage(), lit(u"1403/01/12"), 1100}};
    for (const Case &c : cases) {
        // The parsed rule is dereferenced without a test, so each rule text in the table has to be
        // one that ruleFromText knows.
        const auto prices = purchasePrices(mainDb(), {1, 2}, *ruleFromText(c.rule), c.date, 1403);
        EXPECT_DOUBLE_EQ(prices.value(1), c.expected) << c.rule.toStdString() << " " << c.date.toStdString();
        // Goods 2 was bought in 1402 alone. It has no entry at all rather than a price of 0, and
        // callers depend on that to tell an unpriced part from one priced at 0.
        EXPECT_FALSE(prices.contains(2));
    }
    // Weighted by quantity: (1 × 1000 + 3 × 1200) / 4 = 4600 / 4 = 1150, against 1100 for the
    // plain average.
    EXPECT_DOUBLE_EQ(purchasePrices(mainDb(), {1}, PriceRule::WeightedAverage, lit(u"1403/01/09"), 1403).value(1), 1150);
    // The 4th lies before the first purchase, so there is no price to give.
    EXPECT_FALSE(purchasePrices(mainDb(), {1}, PriceRule::Last, lit(u"1403/01/04"), 1403).contains(1));
    // Two purchases of one date: the last price is the later line's.
    stored(DocumentKind::Purchase, lit(u"1403/01/20"), {{3, 1, 500}, {3, 1, 700}});
    EXPECT_DOUBLE_EQ(purchasePrices(mainDb(), {3}, PriceRule::Last, lit(u"1403/01/20"), 1403).value(3), 700);
    // Quantities of 0 give a weighted average of 0.
    stored(DocumentKind::Purchase, lit(u"1403/01/20"), {{2, 0, 500}});
    EXPECT_DOUBLE_EQ(purchasePrices(mainDb(), {2}, PriceRule::WeightedAverage, lit(u"1403/01/20"), 1403).value(2), 0);
}

TEST_F(DocumentStatesTest, PricingPricesFinalConsumptionLinesAndCountsTheUnpriced)
{
    // Purchases become numbers 1 and 2, and the consumption documents 1 to 3, each kind counting
    // from 1.
    stored(DocumentKind::Purchase, lit(u"1403/01/05"), {{1, 1, 1000}});
    stored(DocumentKind::Purchase, lit(u"1403/01/09"), {{1, 1, 1200}});
    stored(DocumentKind::Consumption, lit(u"1403/01/06"), {{1, 2.5, 7}, {2, 1, 33}}); // goods 2 never bought
    stored(DocumentKind::Consumption, lit(u"1403/01/09"), {{1, 1, 0}});
    stored(DocumentKind::Consumption, lit(u"1403/01/09"), {{1, 1, 0}}); // stays temporary
    // No settings row, then no rule: refused, nothing marked.
    EXPECT_THROW(price(numbers(DocumentKind::Consumption, 1, 3)), UserRefusal);
    settings(false, false, false, QString());
    EXPECT_THROW(price(numbers(DocumentKind::Consumption, 1, 3)), UserRefusal);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad WHERE RialiShode = 1")), 0);

    settings(false, false, false, texts::ruleLast());
    // Document 3 is left out here but lies inside the range priced next, which shows that pricing
    // passes over temporary documents.
    finalise(numbers(DocumentKind::Consumption, 1, 2));
    const PricingResult r = price(numbers(DocumentKind::Consumption, 1, 3));
    // Document 1 gives one priced line and one unpriced line (goods 2), document 2 gives one
    // priced line: 2 documents, 2 priced, 1 unpriced.
    EXPECT_EQ(r.documents, 2);
    EXPECT_EQ(r.pricedLines, 2);
    EXPECT_EQ(r.unpricedLines, 1);
    // Dated the 6th, document 1 sees the purchase of the 5th alone, so its old price of 7 is
    // replaced by 1000. The line total follows: 2.5 × 1000 = 2500. Document 2, dated the 9th, gets
    // 1200.
    EXPECT_DOUBLE_EQ(unitPrice(1, 1), 1000);
    EXPECT_DOUBLE_EQ(mainDb().scalar(lit(u"SELECT MablaghCol FROM Res_tblAnbarSanadSub WHERE Masraf = 1 AND R_NumberSanad = 1 AND Radif = 1")).toDouble(),
                     2500);
    EXPECT_DOUBLE_EQ(unitPrice(1, 2), 33); // kept
    EXPECT_DOUBLE_EQ(unitPrice(2, 1), 1200);
    EXPECT_DOUBLE_EQ(unitPrice(3, 1), 0); // temporary: neither priced nor marked
    EXPECT_EQ(state(DocumentKind::Consumption, 3, "RialiShode").toInt(), 0);
    // Document 1 counts as priced although one of its lines found no price; the mark belongs to
    // the document, not to the line.
    EXPECT_EQ(states.list(DocumentKind::Consumption, PriceView::Priced).rows.size(), 2);
    // Purchase lines keep their real prices when purchases are priced.
    finalise(numbers(DocumentKind::Purchase, 1, 2));
    price(numbers(DocumentKind::Purchase, 1, 2));
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanadSub WHERE Kharid = 1 AND MablaghVahed IN (1000, 1200)")), 2);
    // A consumption document taken back loses its mark and is priced again later.
    undoFinal(numbers(DocumentKind::Consumption, 2, 2));
    EXPECT_EQ(state(DocumentKind::Consumption, 2, "RialiShode").toInt(), 0);
    EXPECT_EQ(state(DocumentKind::Consumption, 1, "RialiShode").toInt(), 1);
}

TEST_F(DocumentStatesTest, FinalisingUndoingAndPricingNeedTheDocumentsWriteLevel)
{
    // The rule is set first, so that a refused price() below can be put down to the access level.
    settings(false, false, false, texts::ruleLast());
    stored(DocumentKind::Purchase, lit(u"1403/01/01"), {{1, 2, 1000}});
    stored(DocumentKind::Consumption, lit(u"1403/01/02"), {{1, 1, 0}});
    // True just for the standard access refusal. A call that succeeds, or one refused with another
    // text, gives false, so a refusal for a different reason cannot pass for an access check.
    auto refused = [](auto &&call) {
        try {
            call();
        } catch (const UserRefusal &e) {
            return e.text() == AccessLevels::defaultRefusal();
        }
        return false;
    };
    // A view-level storekeeper of consumption documents may not change them.
    session.access.setLevel(14, 3);
    EXPECT_TRUE(refused([&] { finalise(numbers(DocumentKind::Consumption, 1, 1)); }));
    EXPECT_EQ(state(DocumentKind::Consumption, 1), lit(u"موقت"));
    // His purchase right is whole: purchases still become final.
    EXPECT_EQ(finalise(numbers(DocumentKind::Purchase, 1, 1)), 1);
    session.access.setLevel(14, 4);
    EXPECT_EQ(finalise(numbers(DocumentKind::Consumption, 1, 1)), 1);
    session.access.setLevel(14, 3);
    EXPECT_TRUE(refused([&] { price(numbers(DocumentKind::Consumption, 1, 1)); }));
    // Still the 0 it was stored with: the refused pricing wrote nothing.
    EXPECT_EQ(unitPrice(1, 1), 0);
    EXPECT_TRUE(refused([&] { undoFinal(numbers(DocumentKind::Consumption, 1, 1)); }));
    EXPECT_EQ(state(DocumentKind::Consumption, 1), lit(u"قطعي"));
    session.access.setLevel(13, 3);
    EXPECT_TRUE(refused([&] { undoFinal(numbers(DocumentKind::Purchase, 1, 1)); }));
    EXPECT_EQ(state(DocumentKind::Purchase, 1), lit(u"قطعي"));
    // The refused undo left the document final, so it can be priced now. The purchase of the 1st
    // at 1,000 precedes the consumption of the 2nd and supplies the price.
    session.access.setLevel(14, 5);
    EXPECT_EQ(price(numbers(DocumentKind::Consumption, 1, 1)).pricedLines, 1);
    EXPECT_EQ(unitPrice(1, 1), 1000);
}

} // namespace

} // namespace tarvelo::stock::testing
