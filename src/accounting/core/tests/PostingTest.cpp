/*
 * Posts temporary vouchers as final ones in a test database and reads the stored rows back to
 * judge the result. The tests save vouchers through the fixture, run Posting over a number range,
 * then compare headers, lines, balances and locks with what the range should have produced. Saved
 * vouchers are numbered from 1 in the order they are saved, so that order decides which voucher a
 * range names. A shared check recomputes the balances from the final lines, and it runs again
 * after refused, reversed and repeated postings.
 */
#include "accounting/core/Posting.h"
#include "accounting/core/Reversal.h"
#include "accounting/core/VoucherLocks.h"
#include "accounting/core/tests/VoucherFixture.h"
#include "common/testing/TestGrant.h"
#include "common/db/Transaction.h"
#include "common/calendar/DateCheck.h"
#include "common/text/Literal.h"

#include <QMap>
#include <QRandomGenerator>
#include <QSet>

#include <optional>

namespace tarvelo::accounting::core::testing {

class PostingTest : public VoucherFixture {
protected:
    // Leaves the final date and description of the request unset, so each voucher in the range is
    // posted with its own.
    PostingOutcome postRange(int from, int to, bool keepNumber = false)
    {
        PostingRequest r;
        r.fromNumber = from;
        r.toNumber = to;
        r.keepNumber = keepNumber;
        return Posting(mainDb(), kYear, writer).run(r);
    }
    // ASSERT_TRUE returns from this helper alone, not from the calling test. After a refused save
    // the test carries on with one voucher fewer, and later failures there may just follow from
    // the first.
    void saved(QVector<VoucherLine> lines)
    {
        const SaveResult r = save(newRequest(voucher(std::move(lines))));
        ASSERT_TRUE(r.saved) << r.refusal.toStdString();
    }
    // The balances equal the signed sums of the final lines per key.
    void expectBalancesMatchFinalLines()
    {
        // Debit minus credit per key. The tests use whole amounts, which a double adds without
        // rounding, so the sums can be compared exactly.
        QMap<QString, double> expected;
        for (const QSqlRecord &r : mainDb().rows(lit(u"SELECT * FROM AccSubMaster WHERE YearWork = 1403 AND FlagGhatee = 1"))) {
            VoucherLine l;
            l.col = r.value(lit(u"CodeColSanad")).toString();
            l.moeen = r.value(lit(u"CodeMoeenSanad")).toString();
            l.tafsili = r.value(lit(u"CodeTafsiliSanad")).toString();
            l.etf = r.value(lit(u"Etf")).toString();
            l.markaz = r.value(lit(u"CodeMarkazSanad")).toString();
            // The key comes from BalanceKey::of, so this check does not prove how a key is derived
            // from a line. OddlySpelledCodesPostOntoTheirOneKey does that, against keys written
            // out in full.
            const BalanceKey k = BalanceKey::of(l);
            expected[k.col + k.tafsili + lit(u"|") + k.joze] += r.value(lit(u"Bedehkar")).toDouble() - r.value(lit(u"Bestankar")).toDouble();
        }
        QSet<QString> seen;
        for (const BalanceRow &row : Balances(mainDb(), kYear).rows()) {
            const QString key = row.key.col + row.key.tafsili + lit(u"|") + row.key.joze;
            EXPECT_FALSE(seen.contains(key)) << "one row per key";
            seen.insert(key);
            // A key without final lines gives 0 from QMap::value, so a balance row that outlives
            // its lines, as after a reversal, must stand at zero.
            EXPECT_EQ(row.signedAmount(), expected.value(key)) << key.toStdString();
        }
        // The other direction: a sum other than zero must have its row. A sum of zero may have a
        // row or none, since both say the same.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            if (it.value() != 0)
                EXPECT_TRUE(seen.contains(it.key())) << it.key().toStdString();
    }
};

TEST_F(PostingTest, ARangePostsInNumberOrderWithOneStampAndNoLockLeft)
{
    // The vouchers carry 100, 200 and 300, so a balance that misses one of them or counts one
    // twice differs from the sum of the lines.
    for (int i = 1; i <= 3; ++i)
        saved({line("101", 100.0 * i, 0), line("201", 0, 100.0 * i)});
    const PostingOutcome out = postRange(1, 3);
    ASSERT_TRUE(out.done) << out.message.toStdString();
    EXPECT_EQ(out.message, texts::kPostDone);
    EXPECT_EQ(store().finalNumbers(), (QList<int>{1, 2, 3}));
    // One distinct stamp over three final vouchers means the stamp belongs to the run, not to the
    // single voucher.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT DateAndTimeEnd) FROM AccMaster WHERE NoeSabt = 'قطعي'"), 1);
    EXPECT_TRUE(VoucherLocks(mainDb(), kYear).all().isEmpty());
    // Three vouchers of two lines make the 6. The final numbers equal the temporary ones because
    // posting starts at 1 in an empty final ledger and goes in order.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE FlagGhatee = 1 AND R_NumberGhatee = R_NumberSanad"), 6);
    expectBalancesMatchFinalLines();
}

// What posting leaves of one voucher: its final header, its own marks and
// its lines' marks, from its own date and description or from the run's,
// and its lock gone while another user's lock stays.
TEST_F(PostingTest, APostedVoucherCarriesItsFinalHeaderAndMarks)
{
    // An unset optional stands for a run that gives no value of its own. The expected text then
    // falls back to the voucher's.
    struct Case {
        const char *name;
        std::optional<QString> date, description;
    };
    const Case cases[] = {{"the voucher's own date and description", std::nullopt, std::nullopt},
                          {"the run's date and description", lit(u"1403/03/01"), lit(u"شرح قطعي")}};
    const VoucherLocks locks(mainDb(), kYear);
    // Number 99 is outside each posted range. Its lock would vanish if a run cleared the lock
    // table instead of releasing what it took.
    ASSERT_TRUE(locks.take(99, lit(u"ديگري")));
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Two debits of 60 and 40 against one credit of 100, which gives the 3 marked lines
        // counted below. The voucher takes the next number, 1 and then 2.
        saved({line("101", 60, 0), line("101", 40, 0, lit(u"000001")), line("201", 0, 100)});
        ++number;
        // Read before posting, so the checks below compare with what the voucher held then and
        // would notice if posting overwrote its date or description.
        const auto own = mainDb().row(lit(u"SELECT DateSanad, DescriptionSanad FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"), {kYear, number});
        ASSERT_TRUE(own);
        PostingRequest r;
        r.fromNumber = r.toNumber = number;
        r.finalDate = c.date;
        r.finalDescription = c.description;
        const PostingOutcome out = Posting(mainDb(), kYear, writer).run(r);
        ASSERT_TRUE(out.done) << out.message.toStdString();
        const QString date = c.date.value_or(own->value(0).toString());
        const QString description = c.description.value_or(own->value(1).toString());

        const auto head = mainDb().row(lit(u"SELECT * FROM AccGhateeMaster WHERE YearWork = ? AND NumberSanadGhatee = ?"), {kYear, number});
        ASSERT_TRUE(head);
        EXPECT_EQ(head->value(lit(u"DateSanadGhatee")).toString(), date);
        EXPECT_EQ(head->value(lit(u"DescriptionSanadGhatee")).toString(), description);
        EXPECT_EQ(head->value(lit(u"UserNewGhatee")).toString(), writer.name);
        EXPECT_EQ(head->value(lit(u"UserModifyGhatee")).toString(), writer.name);
        EXPECT_EQ(head->value(lit(u"CodeUserGhatee")).toInt(), writer.code);
        EXPECT_EQ(head->value(lit(u"CodeUserModifyGhatee")).toInt(), writer.code);
        EXPECT_EQ(head->value(lit(u"R_IS_OLD")).toInt(), 1);
        // The time of day can't be foreseen, so only the working date at the front is checked
        // here. The same text must then turn up as the header's last change and as the end stamp
        // of the temporary voucher.
        const QString stamp = head->value(lit(u"DateAndTimeNew")).toString();
        EXPECT_TRUE(stamp.startsWith(writer.workingDate + lit(u" "))) << stamp.toStdString();
        EXPECT_EQ(head->value(lit(u"DateAndTimeLastModify")).toString(), stamp);

        const auto marks = mainDb().row(lit(u"SELECT NoeSabt, NumberGhatee, UserEndSanad, CodeUserEnd, DateAndTimeEnd, DateSanad, DescriptionSanad "
                                             u"FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"),
                                        {kYear, number});
        ASSERT_TRUE(marks);
        EXPECT_EQ(marks->value(0).toString(), texts::kFinal);
        EXPECT_EQ(marks->value(1).toInt(), number);
        EXPECT_EQ(marks->value(2).toString(), writer.name);
        EXPECT_EQ(marks->value(3).toInt(), writer.code);
        EXPECT_EQ(marks->value(4).toString(), stamp);
        EXPECT_EQ(marks->value(5).toString(), own->value(0).toString()) << "the temporary voucher keeps its own date";
        EXPECT_EQ(marks->value(6).toString(), own->value(1).toString());
        // The lines take the final date, unlike their temporary header. In the second case they
        // carry 1403/03/01 while AccMaster keeps the voucher's own date.
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE YearWork = ? AND R_NumberSanad = ? AND R_NumberGhatee = ? AND FlagGhatee = 1 "
                        "AND DateAsnad = ?",
                        {kYear, number, number, date}),
                  3);
        const QVector<HeldVoucher> held = locks.all();
        ASSERT_EQ(held.size(), 1);
        EXPECT_EQ(held.first().number, 99);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE YearWork = ? AND (FlagGhatee <> 1 OR R_NumberGhatee <> R_NumberSanad)", {kYear}), 0);
}

// A final date of the run is a real day, stored whole; a wrong one posts nothing.
TEST_F(PostingTest, TheRunsFinalDateIsARealDayStoredWhole)
{
    saved({line("101", 100, 0), line("201", 0, 100)});
    // Month 13 does not exist, and the twelfth month of the Persian calendar never has a 31st day.
    // A blank is refused with a message of its own, as a missing date rather than a wrong one.
    const std::pair<const char *, QString> refused[] = {
        {"1403/13/40", calendar::badDateRefusal(texts::kFinalDateBox)},
        {"1403/12/31", calendar::badDateRefusal(texts::kFinalDateBox)},
        {"abc", calendar::badDateRefusal(texts::kFinalDateBox)},
        {" ", texts::kPostNoDate},
    };
    PostingRequest r;
    r.fromNumber = r.toNumber = 1;
    for (const auto &[typed, refusal] : refused) {
        // Even the blank is a set value here. Only an unset finalDate makes the run use the
        // voucher's own date, so a box left blank does not silently fall back to it.
        r.finalDate = QString::fromUtf8(typed);
        const PostingOutcome out = Posting(mainDb(), kYear, writer).run(r);
        EXPECT_FALSE(out.done) << typed;
        EXPECT_EQ(out.message, refusal) << typed;
    }
    EXPECT_TRUE(store().finalNumbers().isEmpty());
    // The same request goes through once the date is real, which shows that the date alone caused
    // the refusals. Month and day are padded to two digits.
    r.finalDate = lit(u"1403/3/1");
    ASSERT_TRUE(Posting(mainDb(), kYear, writer).run(r).done);
    // The query needs no WHERE because this run wrote the only final header.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT DateSanadGhatee FROM AccGhateeMaster")).toString(), lit(u"1403/03/01"));
}

// Voucher 1 brings account 101 to 100. Voucher 2 would take it to 100 - 500 = -400 and is refused,
// which ends the run before voucher 3. What was posted earlier in the run stays, so done is false
// while posted is 1.
TEST_F(PostingTest, ARefusedVoucherLeavesNothingOfItselfAndLetsTheRestGo)
{
    saved({line("101", 100, 0), line("301", 0, 100)});
    saved({line("101", 0, 500), line("301", 500, 0)}); // takes the debit account below zero
    saved({line("101", 10, 0), line("301", 0, 10)});
    const PostingOutcome out = postRange(1, 3);
    EXPECT_FALSE(out.done);
    EXPECT_EQ(out.posted, 1);
    EXPECT_TRUE(out.message.startsWith(texts::kBalanceWrongStart)) << out.message.toStdString();
    EXPECT_EQ(store().load(1)->header.kind, lit(u"قطعي"));
    EXPECT_EQ(store().load(2)->header.kind, lit(u"موقت"));
    EXPECT_EQ(store().load(3)->header.kind, lit(u"موقت"));
    EXPECT_TRUE(VoucherLocks(mainDb(), kYear).all().isEmpty());
    // Voucher 2 has no final lines, so any part of it already added to a balance would show up
    // here as a difference.
    expectBalancesMatchFinalLines();
}

// Three refusals in turn, each from a state the one before left untouched: a lock held by another
// user, an earlier voucher still temporary, and lines that don't balance.
TEST_F(PostingTest, ChecksRefuseBeforeAnythingIsWritten)
{
    saved({line("101", 100, 0), line("201", 0, 100)});
    saved({line("101", 100, 0), line("201", 0, 100)});
    VoucherLocks(mainDb(), kYear).take(2, lit(u"ديگري"));
    // Voucher 1 is free and could be posted, yet the lock on voucher 2 stops the whole range. The
    // empty final list at the end confirms that 1 was not posted first.
    EXPECT_EQ(postRange(1, 2).message, lit(u"سند موقت شماره 2  توسط كاربر ديگري") + texts::kPostHeldEnd);
    VoucherLocks(mainDb(), kYear).releaseAny(2);
    // With the lock gone, the range is refused because it starts at 2 while 1 is still temporary,
    // which would break the number order.
    EXPECT_EQ(postRange(2, 2).message, lit(u"سند موقت شماره 1") + texts::kPostEarlierNumberEnd);
    // The stored flag says balanced; the lines say otherwise.
    mainDb().exec(lit(u"UPDATE AccSubMaster SET Bestankar = 90 WHERE R_NumberSanad = 1 AND Bestankar = 100"));
    // Voucher 1 now has a debit of 100 against a credit of 90, so posting has to add up the lines
    // itself instead of relying on the flag in the header.
    EXPECT_EQ(postRange(1, 2).message, lit(u"سند موقت شماره 1") + texts::kPostUnbalancedEnd);
    EXPECT_TRUE(store().finalNumbers().isEmpty());
    EXPECT_TRUE(Balances(mainDb(), kYear).rows().isEmpty());
    EXPECT_TRUE(VoucherLocks(mainDb(), kYear).all().isEmpty());
}

TEST_F(PostingTest, TakingManyLocksTakesAllOrReportsOneHeld)
{
    const VoucherLocks locks(mainDb(), kYear);
    QList<int> numbers;
    for (int n = 1; n <= 250; ++n)
        numbers << n;
    struct Case {
        const char *name;
        int heldNumber; // 0: none held before
        QString holder;
        bool taken;
    };
    // A lock counts as held whoever holds it, so a user can't take a number twice, as the third
    // case shows. Number 180 lies far enough on that earlier numbers may already be locked when
    // the conflict is found.
    const Case cases[] = {{"all free, over several statements", 0, {}, true},
                          {"one in a later statement held by another", 180, lit(u"ديگري"), false},
                          {"one already held by the same user", 3, writer.name, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty lock table. Otherwise the 250 locks of the first case
        // would still be held in the second.
        mainDb().exec(lit(u"DELETE FROM AccOpenSanad"));
        if (c.heldNumber)
            ASSERT_TRUE(locks.take(c.heldNumber, c.holder));
        bool taken = false;
        {
            // takeAll relies on the caller's transaction to undo a partial take. Without a commit,
            // leaving this scope rolls back the locks taken before the conflict, which is why the
            // table is read only after it.
            db::Transaction tx(mainDb(), fixture::testGrant());
            taken = locks.takeAll(numbers, writer.name);
            if (taken)
                tx.commit();
        }
        EXPECT_EQ(taken, c.taken);
        const QVector<HeldVoucher> held = locks.all();
        if (c.taken) {
            ASSERT_EQ(held.size(), numbers.size());
            EXPECT_EQ(held.last().number, 250);
            EXPECT_EQ(held.first().user, writer.name);
        } else {
            ASSERT_EQ(held.size(), 1) << "the rollback leaves only the lock held before";
            EXPECT_EQ(held.first().number, c.heldNumber);
            EXPECT_EQ(held.first().user, c.holder);
        }
    }
}

TEST_F(PostingTest, KeepingTheNumberOntoATakenFinalNumberIsRefused)
{
    // The two vouchers are alike, so the final number is the only thing that can decide between
    // refusal and posting.
    saved({line("101", 100, 0), line("201", 0, 100)});
    saved({line("101", 100, 0), line("201", 0, 100)});
    ASSERT_TRUE(postRange(1, 1).done);
    // Voucher 1 was posted as final number 2 (as an earlier keep-the-number run could).
    mainDb().exec(lit(u"UPDATE AccGhateeMaster SET NumberSanadGhatee = 2"));
    mainDb().exec(lit(u"UPDATE AccMaster SET NumberGhatee = 2 WHERE NumberSanad = 1"));
    // Voucher 2 wants to keep its number, but final number 2 now belongs to voucher 1.
    const PostingOutcome out = postRange(2, 2, true);
    EXPECT_EQ(out.message, texts::kFinalNumberTaken);
    EXPECT_EQ(store().load(2)->header.kind, lit(u"موقت"));
    EXPECT_TRUE(VoucherLocks(mainDb(), kYear).all().isEmpty());
    EXPECT_TRUE(postRange(2, 2).done) << "without keeping the number it takes the next one";
    // The highest final number is 2, so the next one is 3 and number 1 stays unused.
    EXPECT_EQ(store().load(2)->header.finalNumber, 3);
}

TEST_F(PostingTest, PostReverseAndRepostKeepTheLedgerAndTheNumbers)
{
    // A fixed seed repeats the same draws on each run, so a failure can be looked at again.
    QRandomGenerator random(1403);
    const QString etfs[] = {QString(), lit(u"000001"), lit(u"000002")};
    for (int v = 0; v < 12; ++v) {
        QVector<VoucherLine> lines;
        double total = 0;
        // The bound is drawn anew on each pass. The first pass always runs and a fourth never
        // does, so a voucher gets 1 to 3 debit lines.
        for (int i = 0; i < 1 + int(random.bounded(3)); ++i) {
            const double amount = double(1 + random.bounded(900));
            total += amount;
            lines << line("301", amount, 0, etfs[random.bounded(3)]);
        }
        // One credit of the summed debits balances the voucher. On account 301 it can fall on the
        // same key as a debit, so keys with movement on both sides occur too.
        lines << line(random.bounded(2) ? "201" : "301", 0, total, etfs[random.bounded(3)]);
        saved(lines);
    }
    ASSERT_TRUE(postRange(1, 12).done);
    expectBalancesMatchFinalLines();
    const QList<int> before = store().finalNumbers();
    // Vouchers 8 to 12 become temporary again and 1 to 7 stay final. The balances must then match
    // the remaining final lines before anything is posted again.
    const ReversalOutcome back = Reversal(mainDb(), kYear, session.access).reverseDownTo(8);
    ASSERT_TRUE(back.done) << back.message.toStdString();
    expectBalancesMatchFinalLines();
    ASSERT_TRUE(postRange(8, 12).done);
    EXPECT_EQ(store().finalNumbers(), before) << "re-posting hands the freed numbers out again";
    expectBalancesMatchFinalLines();
}

// Codes stored with stray spaces, tabs or line ends (older data, pasted
// text) still land on their one trimmed key, vouchers one after another.
TEST_F(PostingTest, OddlySpelledCodesPostOntoTheirOneKey)
{
    const struct {
        const char *name;
        const char *moeen, *tafsili, *etf, *markaz; // nullptr: stored as null
    } spellings[] = {
        {"plain", "01", "000000", "7", "12"},
        {"spaces", " 01 ", "", " 7 ", "12 "},
        {"null detail", "01", nullptr, "7", "12"},
        {"tab and line end", "01\t", "000000", "7\t", "12\n"},
        {"plain again", "01", "000000", "7", "12"},
    };
    // A null pointer becomes a null QString, distinct from the empty one that "" gives, so both
    // ways of having no detail code are stored.
    const auto code = [](const char *text) { return text ? QString::fromUtf8(text) : QString(); };
    fixture::ensureAccount(mainDb(), kYear, lit(u"101"), lit(u"01"));
    int number = 0;
    for (const auto &c : spellings) {
        VoucherLine debit = line("101", 100, 0, code(c.etf), code(c.markaz));
        debit.moeen = code(c.moeen);
        debit.tafsili = code(c.tafsili);
        // Inserted directly with a number given here, not through save, so the odd spellings are
        // stored without passing the checks of an ordinary save.
        db::inTransaction(mainDb(), fixture::testGrant(), [&] {
            store().insertVoucher(voucher({debit, line("201", 0, 100)}, lit(u"1403/02/10"), ++number), writer);
        });
    }
    const PostingOutcome out = postRange(1, int(std::size(spellings)));
    ASSERT_TRUE(out.done) << out.message.toStdString();
    const QVector<BalanceRow> rows = Balances(mainDb(), kYear).rows();
    ASSERT_EQ(rows.size(), 2) << "one row per key";
    for (const BalanceRow &row : rows) {
        const bool debitKey = row.key.col == lit(u"101");
        // A detail of "000000", an empty one and a null one all end up as the empty part of the
        // key. The other parts lose only their surrounding white space.
        const BalanceKey expected = debitKey ? BalanceKey{lit(u"101"), lit(u"01"), lit(u""), lit(u"7"), lit(u"12")} : BalanceKey{lit(u"201"), lit(u"0001"), lit(u""), lit(u""), lit(u"")};
        EXPECT_EQ(row.key, expected);
        // Five vouchers of 100 give 500 on each key. The amount is stored without a sign, and the
        // side tells debit (1) from credit (2).
        EXPECT_EQ(row.amount, 100.0 * std::size(spellings));
        EXPECT_EQ(row.side, debitKey ? 1 : 2);
    }
}

} // namespace tarvelo::accounting::core::testing
