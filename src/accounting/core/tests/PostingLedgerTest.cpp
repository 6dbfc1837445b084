#include "accounting/core/Posting.h"
#include "accounting/core/Reversal.h"
#include "accounting/core/VoucherLocks.h"
#include "accounting/core/tests/VoucherFixture.h"
#include "accounting/testsupport/RandomVouchers.h"
#include "common/db/DbError.h"
#include "common/text/Literal.h"

#include <QSet>

#include <stdexcept>
#include <thread>

namespace tarvelo::accounting::core::testing {

using testsupport::ledgerMismatches;
using testsupport::randomBalancedLines;

class PostingLedgerTest : public VoucherFixture {
protected:
    void savedRandom(QRandomGenerator &random, int vouchers)
    {
        for (int i = 0; i < vouchers; ++i) {
            const SaveResult r = save(newRequest(voucher(randomBalancedLines(random))));
            ASSERT_TRUE(r.saved) << r.refusal.toStdString();
        }
    }
    PostingOutcome postRange(const db::Database &db, int from, int to, const Writer &who) const
    {
        PostingRequest r;
        r.fromNumber = from;
        r.toNumber = to;
        return Posting(db, kYear, who).run(r);
    }
    db::Database workstation(db::Role role = db::Role::Main) const
    {
        return db::Database::open(role, db::Location::parse(fixture::testLocation(role, dataDir.path(), schemaPrefix), role));
    }
    void expectUniqueFinalNumbers() const
    {
        const QList<int> finals = store().finalNumbers();
        EXPECT_EQ(QSet<int>(finals.begin(), finals.end()).size(), finals.size());
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster WHERE NoeSabt = 'قطعي'"), finals.size());
    }
};

// Post, take the top back, post again: the ledger always equals the final
// lines, and the freed final numbers are handed out again in the same order.
TEST_F(PostingLedgerTest, PostReverseAndRepostOverRandomVouchersKeepTheLedger)
{
    QRandomGenerator random(20240320);
    savedRandom(random, 40);
    ASSERT_TRUE(postRange(mainDb(), 1, 40, writer).done);
    EXPECT_EQ(ledgerMismatches(mainDb(), kYear), QStringList());
    const QList<int> numbers = store().finalNumbers();
    for (int round = 0; round < 4; ++round) {
        const int lowest = 1 + int(random.bounded(40));
        const ReversalOutcome back = Reversal(mainDb(), kYear, session.access).reverseDownTo(lowest);
        ASSERT_TRUE(back.done) << back.message.toStdString();
        EXPECT_EQ(ledgerMismatches(mainDb(), kYear), QStringList()) << "after reversing down to " << lowest;
        ASSERT_TRUE(postRange(mainDb(), lowest, 40, writer).done);
        EXPECT_EQ(ledgerMismatches(mainDb(), kYear), QStringList());
        EXPECT_EQ(store().finalNumbers(), numbers);
        EXPECT_EQ(store().load(lowest)->header.finalNumber, lowest);
    }
}

// A failure after one voucher's balances were applied leaves nothing of that
// voucher and no lock; the next run posts it.
TEST_F(PostingLedgerTest, AFailureAfterTheBalancesLeavesNothingHalfPosted)
{
    QRandomGenerator random(7);
    savedRandom(random, 5);
    Posting failing(mainDb(), kYear, writer);
    failing.setAfterBalances([](int number) {
        if (number == 3)
            throw std::runtime_error("disk full");
    });
    PostingRequest r;
    r.fromNumber = 1;
    r.toNumber = 5;
    EXPECT_THROW(failing.run(r), std::runtime_error);
    EXPECT_EQ(store().finalNumbers(), (QList<int>{1, 2}));
    EXPECT_EQ(store().load(3)->header.kind, texts::kTemporary);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE R_NumberSanad = 3 AND (FlagGhatee = 1 OR R_NumberGhatee <> 0)"), 0);
    EXPECT_TRUE(VoucherLocks(mainDb(), kYear).all().isEmpty());
    EXPECT_EQ(ledgerMismatches(mainDb(), kYear), QStringList());

    const PostingOutcome again = postRange(mainDb(), 3, 5, writer);
    ASSERT_TRUE(again.done) << again.message.toStdString();
    EXPECT_EQ(store().finalNumbers(), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ledgerMismatches(mainDb(), kYear), QStringList());
}

// A voucher touching more keys than one balance statement carries posts
// in the same run as small ones, each key onto its one row.
TEST_F(PostingLedgerTest, AVoucherWithManyKeysPostsBesideSmallOnes)
{
    QVector<VoucherLine> wide;
    for (int i = 0; i < 60; ++i) {
        VoucherLine l = line("101", 10 + i, 0);
        l.tafsili = QString::number(200000 + i);
        fixture::ensureAccount(mainDb(), kYear, l.col, l.moeen, l.tafsili);
        wide << l;
    }
    wide << line("201", 0, 60 * 10 + 59 * 60 / 2);
    ASSERT_TRUE(save(newRequest(voucher({line("101", 5, 0), line("201", 0, 5)}))).saved);
    ASSERT_TRUE(save(newRequest(voucher(wide))).saved);
    ASSERT_TRUE(save(newRequest(voucher({line("101", 7, 0), line("201", 0, 7)}))).saved);

    const PostingOutcome out = postRange(mainDb(), 1, 3, writer);
    ASSERT_TRUE(out.done) << out.message.toStdString();
    EXPECT_EQ(store().finalNumbers(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(ledgerMismatches(mainDb(), kYear), QStringList());
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccBedAndBesMaster WHERE YearWork = 1403"), 62);
    EXPECT_TRUE(VoucherLocks(mainDb(), kYear).all().isEmpty());
}

// Two workstations posting one range: one is refused or waits its turn;
// no voucher is posted twice and no final number is given twice.
TEST_F(PostingLedgerTest, TwoWorkstationsPostingOneRange)
{
    QRandomGenerator random(11);
    savedRandom(random, 30);
    auto post = [&](int id) {
        const db::Database conn = workstation();
        postRange(conn, 1, 30, Writer{lit(u"كاربر ") + QString::number(id), id, lit(u"1403/02/10"), AccessLevels::all(4),
                                      workstation(db::Role::Security)});
    };
    std::thread a(post, 1), b(post, 2);
    a.join();
    b.join();
    expectUniqueFinalNumbers();
    EXPECT_TRUE(VoucherLocks(mainDb(), kYear).all().isEmpty());
    EXPECT_EQ(ledgerMismatches(mainDb(), kYear), QStringList());
    // Whatever was refused posts now, after the ones already final.
    const QList<int> left = store().temporaryNumbers();
    if (!left.isEmpty())
        ASSERT_TRUE(postRange(mainDb(), left.first(), 30, writer).done);
    EXPECT_EQ(store().finalNumbers().size(), 30);
    expectUniqueFinalNumbers();
    EXPECT_EQ(ledgerMismatches(mainDb(), kYear), QStringList());
}

TEST_F(PostingLedgerTest, PostingAgainstAReversalOnAnotherWorkstation)
{
    QRandomGenerator random(13);
    savedRandom(random, 30);
    ASSERT_TRUE(postRange(mainDb(), 1, 10, writer).done);
    std::thread poster([&] {
        const db::Database conn = workstation();
        postRange(conn, 11, 30, Writer{lit(u"كاربر 1"), 1, lit(u"1403/02/10"), AccessLevels::all(4), workstation(db::Role::Security)});
    });
    std::thread reverser([&] {
        const db::Database conn = workstation();
        Reversal(conn, kYear, session.access).reverseDownTo(5);
    });
    poster.join();
    reverser.join();
    expectUniqueFinalNumbers();
    EXPECT_TRUE(VoucherLocks(mainDb(), kYear).all().isEmpty());
    EXPECT_EQ(ledgerMismatches(mainDb(), kYear), QStringList());
    // Final numbers stay a run from 1 whatever the interleaving.
    const QList<int> finals = store().finalNumbers();
    for (int i = 0; i < finals.size(); ++i)
        EXPECT_EQ(finals[i], i + 1);
}

} // namespace tarvelo::accounting::core::testing

namespace tarvelo::accounting::core::testing {

// An editor opens a voucher of the range while the run is under way: that
// voucher is refused whole with the editor named, the ones before it stay
// final, and only the editor's lock remains.
TEST_F(PostingLedgerTest, AVoucherOpenedMidRunIsRefusedWhole)
{
    QRandomGenerator random(3);
    savedRandom(random, 4);
    Posting posting(mainDb(), kYear, writer);
    posting.setAfterBalances([this](int number) {
        if (number == 2)
            VoucherLocks(mainDb(), kYear).take(3, QStringLiteral("حسابدار دوم"));
    });
    PostingRequest r;
    r.fromNumber = 1;
    r.toNumber = 4;
    const PostingOutcome out = posting.run(r);
    EXPECT_FALSE(out.done);
    EXPECT_EQ(out.message, texts::kFinalTakenStart + QStringLiteral("3") + texts::kPostHeldBy + QStringLiteral("حسابدار دوم")
                               + texts::kPostHeldEnd);
    EXPECT_EQ(store().finalNumbers(), (QList<int>{1, 2}));
    EXPECT_EQ(store().load(3)->header.kind, texts::kTemporary);
    ASSERT_EQ(VoucherLocks(mainDb(), kYear).all().size(), 1);
    EXPECT_EQ(VoucherLocks(mainDb(), kYear).all().first().user, QStringLiteral("حسابدار دوم"));
    EXPECT_EQ(ledgerMismatches(mainDb(), kYear), QStringList());
}

// The server ends the poster's connection in the middle of a run of thirty:
// the vouchers posted before it stay whole, the one in flight and the rest
// stay temporary with no lock left in anyone's name, and the next run, on
// the connection made again, posts them.
TEST_F(PostingLedgerTest, AConnectionEndedMidRunLeavesNoLockAndTheNextRunPostsTheRest)
{
    if (!fixture::onPostgres())
        GTEST_SKIP() << "a file has no connection to lose";
    QRandomGenerator random(11);
    savedRandom(random, 30);
    db::Database poster = workstation();
    Posting posting(poster, kYear, writer);
    posting.setAfterBalances([&](int number) {
        if (number != 10)
            return;
        fixture::endServerSession(mainDb(), poster.scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong());
    });
    PostingRequest r;
    r.fromNumber = 1;
    r.toNumber = 30;
    try {
        posting.run(r);
        FAIL() << "the run passed over an ended connection";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.isConnectionLost()) << e.description().toStdString();
    }
    EXPECT_EQ(store().finalNumbers().size(), 9);
    EXPECT_EQ(store().load(10)->header.kind, texts::kTemporary);
    EXPECT_TRUE(VoucherLocks(mainDb(), kYear).all().isEmpty());
    EXPECT_EQ(ledgerMismatches(mainDb(), kYear), QStringList());

    posting.setAfterBalances({});
    r.fromNumber = 10;
    const PostingOutcome again = posting.run(r);
    ASSERT_TRUE(again.done) << again.message.toStdString();
    EXPECT_EQ(store().finalNumbers().size(), 30);
    EXPECT_TRUE(VoucherLocks(mainDb(), kYear).all().isEmpty());
    EXPECT_EQ(ledgerMismatches(mainDb(), kYear), QStringList());
    expectUniqueFinalNumbers();
}

} // namespace tarvelo::accounting::core::testing
