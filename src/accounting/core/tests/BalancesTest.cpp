/*
 * Checks how account balances follow vouchers and how a final voucher is taken back, against the
 * database that VoucherFixture provides. Balance tests apply voucher lines directly and read the
 * rows back; reversal tests first save and post vouchers, then compare the tables with what should
 * be left. The expected results rest on the kinds of the fixture's accounts: 101 is a debit
 * account, 201 a credit account and 301 neutral. Amounts are whole numbers, so doubles can be
 * compared for exact equality.
 */
#include "accounting/core/Balances.h"
#include "accounting/core/Reversal.h"
#include "accounting/core/tests/VoucherFixture.h"
#include "common/db/DbTexts.h"
#include "common/core/AppError.h"
#include "common/text/Literal.h"

#include <QRandomGenerator>

namespace tarvelo::accounting::core::testing {

class BalancesTest : public VoucherFixture {
protected:
    // Builds a new object on each call, so a check reads what was stored and not something an
    // earlier object remembered.
    Balances balances() const { return Balances(mainDb(), kYear); }
    // The one row of a key without detail, floating code and cost centre.
    std::optional<BalanceRow> row(const char *col) const
    {
        // Matches on the general code alone and returns the first hit, so it is meaningful only
        // while that code has a single row. The tests dereference the result directly, so the row
        // must exist.
        for (const BalanceRow &r : balances().rows())
            if (r.key.col == QString::fromUtf8(col))
                return r;
        return std::nullopt;
    }
};

// The worked rules: each case starts from one line, then applies a second voucher.
TEST_F(BalancesTest, KindRulesOfTheWorkedExamples)
{
    // Side 1 is debit and 2 is credit, and the amount is kept without sign: 500 debit less 700
    // credit is -200, stored as 200 on side 2 for the neutral account. In the refused case the
    // expected amount is the balance before the voucher, 500.
    const struct {
        const char *name;
        const char *col;
        double firstDebit, firstCredit;  // the balance before
        double debit, credit;            // the voucher applied
        bool refused;
        double amount;
        int side;
    } cases[] = {
        {"debit account down by a credit", "101", 500, 0, 0, 200, false, 300, 1},
        {"debit account refuses to go credit", "101", 500, 0, 0, 700, true, 500, 1},
        {"debit account reaches zero and stays debit", "101", 500, 0, 0, 500, false, 0, 1},
        {"neutral account changes side", "301", 500, 0, 0, 700, false, 200, 2},
        {"credit account grows by a credit", "201", 0, 300, 0, 200, false, 500, 2},
    };
    for (const auto &c : cases) {
        // Without this the cases on 101 would add up, since they share one key.
        mainDb().exec(lit(u"DELETE FROM AccBedAndBesMaster"));
        balances().apply({line(c.col, c.firstDebit, c.firstCredit)}, 1);
        bool refused = false;
        try {
            balances().apply({line(c.col, c.debit, c.credit)}, 2);
        } catch (const UserRefusal &r) {
            // The flag is compared after the try block, so a missing refusal and an unexpected one
            // both fail. The text must name the voucher number passed to apply and the line
            // counted from 1.
            refused = true;
            EXPECT_TRUE(r.text().startsWith(texts::kBalanceWrongStart)) << c.name;
            EXPECT_TRUE(r.text().contains(lit(u"در سند موقت شماره 2  رديف شماره 1"))) << c.name;
        }
        EXPECT_EQ(refused, c.refused) << c.name;
        EXPECT_EQ(row(c.col)->amount, c.amount) << c.name;
        EXPECT_EQ(row(c.col)->side, c.side) << c.name;
    }
}

TEST_F(BalancesTest, TheKindRuleLooksAtTheBalanceAfterTheWholeVoucher)
{
    // A credit first on a debit account with no row yet: refused line by line,
    // accepted when the same voucher's debit on that key comes later.
    EXPECT_NO_THROW(balances().apply({line("101", 0, 300), line("101", 500, 0), line("201", 0, 200)}, 1));
    // 300 credit and 500 debit on one key leave 200 debit; the rule sees only that sum.
    EXPECT_EQ(row("101")->amount, 200);
    EXPECT_EQ(balances().rows().size(), 2) << "one row per key";
    try {
        // Both keys would end on the wrong side: 201 at 200 credit less 900 debit, 101 at 200
        // debit less 900 credit.
        balances().apply({line("201", 900, 0), line("101", 0, 900)}, 2);
        // Reached only if apply did not throw; FAIL then ends the test at once.
        FAIL();
    } catch (const UserRefusal &r) {
        EXPECT_TRUE(r.text().startsWith(texts::kBalanceWrongStart));
    }
    EXPECT_EQ(row("101")->amount, 200) << "a refused voucher writes nothing";
    EXPECT_EQ(row("201")->amount, 200);
    try {
        balances().apply({line("999", 1, 0)}, 3);
        FAIL();
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::kMandehUnknownStart + lit(u"999") + texts::kMandehUnknownEnd);
    }
}

TEST_F(BalancesTest, EmptyAndZeroDetailCodesShareOneRow)
{
    VoucherLine a = line("101", 100, 0);
    // A detail code of zeros and an empty one both mean "no detail". If they made separate keys,
    // there would be two rows of 100 and 50 instead of one of 150.
    a.tafsili = lit(u"000000");
    VoucherLine b = line("101", 50, 0);
    b.tafsili.clear();
    balances().apply({a, b}, 1);
    ASSERT_EQ(balances().rows().size(), 1);
    EXPECT_EQ(balances().rows()[0].amount, 150);
}

TEST_F(BalancesTest, TakingBackUndoesApplyOverRandomBalancedVouchers)
{
    // Keys over the three kinds with a few floating codes; each voucher balances.
    QRandomGenerator random(20240320);
    const char *cols[] = {"101", "201", "301"};
    const QString etfs[] = {QString(), lit(u"000001"), lit(u"000002")};
    QVector<QVector<VoucherLine>> applied;
    QVector<QVector<BalanceRow>> before;
    for (int v = 1; v <= 40; ++v) {
        QVector<VoucherLine> lines;
        double total = 0;
        // Gives 2 to 5 lines: one to four debits and a single credit that balances them.
        const int count = 2 + int(random.bounded(4));
        for (int i = 0; i < count - 1; ++i) {
            const double amount = double(1 + random.bounded(1000));
            total += amount;
            // Debits go to the neutral account, which may stand on either side, so they never
            // cause a refusal. A credit on 101 does each time, because nothing here ever debits
            // that account.
            lines << line("301", amount, 0, etfs[random.bounded(3)]);
        }
        lines << line(cols[random.bounded(3)], 0, total, etfs[random.bounded(3)]);
        QVector<BalanceRow> snapshot = balances().rows();
        try {
            balances().apply(lines, v);
        } catch (const UserRefusal &) {
            // A refused voucher is left out of both lists; taking it back later would undo
            // something that was never applied.
            EXPECT_EQ(balances().rows().size(), snapshot.size());
            continue;
        }
        applied << lines;
        before << snapshot;
    }
    // Guards against an empty proof: were nearly all vouchers refused, the loop below would have
    // little to check.
    ASSERT_GT(applied.size(), 10);
    // Runs backwards because before[i] describes the state with vouchers 0 to i-1 applied, which
    // holds only once the later ones are taken back.
    for (int i = int(applied.size()) - 1; i >= 0; --i) {
        balances().takeBack(applied[i], texts::kNoBalanceRow);
        const QVector<BalanceRow> now = balances().rows();
        for (const BalanceRow &r : now) {
            // A key with no earlier row may keep a row after the taking back, but its amount must
            // be 0. Its side stays 0 here and is not compared.
            double expected = 0;
            int side = 0;
            for (const BalanceRow &b : before[i])
                if (b.key == r.key) {
                    expected = b.amount;
                    side = b.side;
                }
            EXPECT_EQ(r.amount, expected) << "voucher " << i << " key " << r.key.col.toStdString();
            if (side != 0)
                EXPECT_EQ(r.side, side) << "neutral flips are undone too";
        }
    }
}

// An opening voucher may carry thousands of accounts: more keys than one
// statement carries are read and written alike, and a refusal on the last
// key still writes nothing.
TEST_F(BalancesTest, AVoucherOfManyKeysIsAppliedWholeOrNotAtAll)
{
    // Makes count + 1 keys: one detail code each on 101, from 200000 upwards, and a single credit
    // on 201 for the total.
    auto detailLines = [](int count, double each) {
        QVector<VoucherLine> lines;
        for (int i = 0; i < count; ++i) {
            VoucherLine l = line("101", each, 0);
            l.tafsili = QString::number(200000 + i);
            lines << l;
        }
        lines << line("201", 0, each * count);
        return lines;
    };
    balances().apply(detailLines(60, 10), 1); // some keys exist before the big voucher
    balances().apply(detailLines(130, 5), 2);
    QVector<BalanceRow> rows = balances().rows();
    // The second voucher reuses the 60 detail codes of the first and adds 70, so 130 details and
    // the one row of 201 remain.
    ASSERT_EQ(rows.size(), 131);
    for (const BalanceRow &r : rows) {
        const int i = r.key.tafsili.toInt() - 200000;
        // The first 60 details hold 10 + 5, the others 5, and 201 holds 600 + 650 = 1250. The code
        // 201 is tested first because its row has no detail number to turn into an index.
        const double expected = r.key.col == lit(u"201") ? 60 * 10 + 130 * 5 : (i < 60 ? 15 : 5);
        EXPECT_EQ(r.amount, expected) << r.key.col.toStdString() << ' ' << r.key.tafsili.toStdString();
    }

    QVector<VoucherLine> refused = detailLines(130, 1);
    // 5000 debit against 1250 credit would leave 3750 debit. The 130 lines before it are
    // acceptable, so a write made too early would show in the amounts below.
    refused.last() = line("201", 5000, 0); // the credit account would end on the debit side
    EXPECT_THROW(balances().apply(refused, 3), UserRefusal);
    const QVector<BalanceRow> after = balances().rows();
    ASSERT_EQ(after.size(), rows.size());
    for (int i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].amount, rows[i].amount) << i;
}

// One Balances object serves a whole posting run: an account added to the
// year's chart after it first looked is still known.
TEST_F(BalancesTest, AnAccountAddedDuringARunIsKnown)
{
    // Kept in a variable on purpose: balances() would build a new object for each voucher and
    // could not show what one object remembers.
    const Balances run = balances();
    run.apply({line("101", 100, 0), line("201", 0, 100)}, 1);
    account("401", lit(u"بدهكار"));
    EXPECT_NO_THROW(run.apply({line("401", 40, 0), line("201", 0, 40)}, 2));
    EXPECT_EQ(row("401")->amount, 40);
    EXPECT_THROW(run.apply({line("501", 40, 0), line("201", 0, 40)}, 3), UserRefusal) << "an account of no chart row";
}

class ReversalTest : public VoucherFixture {
protected:
    Reversal reversal() const { return Reversal(mainDb(), kYear, session.access); }
    void postedVouchers(int n)
    {
        for (int i = 1; i <= n; ++i) {
            // An ASSERT in a helper leaves only the helper, not the calling test. The amounts grow
            // by 100 per voucher, so account 101 holds 600 after three.
            ASSERT_TRUE(save(newRequest(voucher({line("101", 100.0 * i, 0), line("201", 0, 100.0 * i)}))).saved);
            post(i, i, lit(u"1403/01/01"));
        }
    }
};

TEST_F(ReversalTest, TheLastFinalVoucherGoesBackToTemporaryAndItsBalancesWithIt)
{
    postedVouchers(3);
    // Voucher 3 is still final above it, so 2 is refused even with its current stamp.
    EXPECT_EQ(reversal().reverseLast(2, VoucherStore(mainDb(), kYear).finalStampOf(2)).message, texts::kOnlyLastReversed);
    const ReversalOutcome r = reversal().reverseLast(3, VoucherStore(mainDb(), kYear).finalStampOf(3));
    ASSERT_TRUE(r.done) << r.message.toStdString();
    EXPECT_EQ(r.message, lit(u"برگشت سند قطعي شماره 3 با موفقيت به پايان رسيد"));
    const Voucher v = *store().load(3);
    EXPECT_EQ(v.header.kind, lit(u"موقت"));
    EXPECT_EQ(v.header.finalNumber, 0);
    // Both lines lose their final number and flag but keep their date.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE R_NumberSanad = 3 AND R_NumberGhatee = 0 AND FlagGhatee = 0 "
                    "AND DateAsnad = '1403/01/01'"),
              2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccGhateeMaster WHERE NumberSanadGhatee = 3"), 0);
    // 600 less the 300 of voucher 3.
    EXPECT_EQ(count("SELECT MablaghBedAndBes FROM AccBedAndBesMaster WHERE CodeColForBedAndBes = '101'"), 300);
}

// B's editor shows final voucher 3. A takes it back, corrects its amounts
// and posts it again as 3: B's taking back of what B was shown is refused,
// and A's voucher stays final with its balances.
TEST_F(ReversalTest, AFinalVoucherTakenBackAndPostedAgainSinceItWasShownIsNotTakenBack)
{
    postedVouchers(3);
    // Must be read before the voucher is taken back, since it stands for what the other screen
    // still shows.
    const db::Loaded shownAtB = store().finalStampOf(3);
    ASSERT_TRUE(reversal().reverseLast(3, store().finalStampOf(3)).done);
    mainDb().exec(lit(u"UPDATE AccSubMaster SET Bedehkar = Bedehkar * 2, Bestankar = Bestankar * 2 WHERE YearWork = ? AND R_NumberSanad = 3"),
                  {kYear});
    // Posted under the same number again, so the number alone cannot reveal the change; only the
    // stamp differs.
    post(3, 3, lit(u"1403/01/01"));
    const ReversalOutcome r = reversal().reverseLast(3, shownAtB);
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.message, db::texts::kChangedElsewhere);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccGhateeMaster WHERE NumberSanadGhatee = 3"), 1);
    EXPECT_EQ(count("SELECT MablaghBedAndBes FROM AccBedAndBesMaster WHERE CodeColForBedAndBes = '101'"), 100 + 200 + 600);
    // The same call succeeds with a fresh stamp, which shows that the old stamp caused the
    // refusal.
    EXPECT_TRUE(reversal().reverseLast(3, store().finalStampOf(3)).done);
}

TEST_F(ReversalTest, ARangeRunsFromTheTopAndStopsAtTheOpeningVoucher)
{
    postedVouchers(4);
    ReversalOutcome r = reversal().reverseDownTo(3);
    EXPECT_TRUE(r.done);
    // Of four final vouchers, 4 and 3 are taken back. A start of 50 then lies above the highest
    // one, 2, and nothing is done.
    EXPECT_EQ(r.reversed, 2);
    EXPECT_EQ(reversal().highestFinal(), 2);
    EXPECT_EQ(reversal().reverseDownTo(50).message, texts::kNothingReversed);

    // Final voucher 1 is made the opening voucher: the run stops there.
    mainDb().exec(lit(u"UPDATE AccMaster SET NumberSanad = -1 WHERE NumberSanad = 1"));
    r = reversal().reverseDownTo(1);
    EXPECT_FALSE(r.done);
    // The run is not undone when it meets the opening voucher: 2 stays taken back although done is
    // false, so a caller must look at the count as well.
    EXPECT_EQ(r.reversed, 1);
    EXPECT_EQ(r.message, texts::kOpeningNotReversed);
    EXPECT_EQ(reversal().highestFinal(), 1);
}

TEST_F(ReversalTest, AClosedYearAndAMissingBalanceRowRefuseWithNothingChanged)
{
    postedVouchers(2);
    // Only the row of 201 goes. The line on 101 could be taken back by itself, so its unchanged
    // amount shows that the voucher is treated as a whole.
    mainDb().exec(lit(u"DELETE FROM AccBedAndBesMaster WHERE CodeColForBedAndBes = '201'"));
    const double before = mainDb().scalar(lit(u"SELECT MablaghBedAndBes FROM AccBedAndBesMaster WHERE CodeColForBedAndBes = '101'")).toDouble();
    EXPECT_EQ(reversal().reverseLast(2, VoucherStore(mainDb(), kYear).finalStampOf(2)).message, texts::kNoBalanceRow);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MablaghBedAndBes FROM AccBedAndBesMaster WHERE CodeColForBedAndBes = '101'")).toDouble(), before);
    EXPECT_EQ(store().load(2)->header.kind, lit(u"قطعي"));

    // With a closing voucher in the year, both ways of taking back are refused, each with its own
    // text.
    storedVoucher(kClosingNumber, lit(u"1403/12/29"), lit(u"قطعي"));
    EXPECT_EQ(reversal().reverseLast(2, VoucherStore(mainDb(), kYear).finalStampOf(2)).message, texts::kClosingNotReversed);
    EXPECT_EQ(reversal().reverseDownTo(1).message, texts::kRangeClosing);
}

} // namespace tarvelo::accounting::core::testing
