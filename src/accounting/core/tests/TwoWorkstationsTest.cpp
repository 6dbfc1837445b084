/*
 * Lets two threads save vouchers into the same test database at once, then checks that no number
 * was given twice and no line ended up under another voucher. Each thread works through its own
 * connections and its own writer, and the results are read through the fixture's only after both
 * have ended. The tests run this under the two ways of numbering.
 */
#include "accounting/core/tests/VoucherFixture.h"
#include "common/text/Literal.h"

#include <QSet>

#include <atomic>
#include <thread>

namespace tarvelo::accounting::core::testing {

// Two workstations saving at once: every voucher gets a number of its own
// and every header exactly its own lines.
class TwoWorkstationsTest : public VoucherFixture {
protected:
    void saveFromTwoWorkstations(int perWorkstation)
    {
        // Both threads add to this, so it is atomic. The threads only count refused saves, and the
        // test judges the count after the joins.
        std::atomic<int> failures{0};
        auto workstation = [&](int id) {
            // Opened inside the thread because a Qt SQL connection belongs to the thread that
            // creates it.
            const db::Database conn = db::Database::open(
                db::Role::Main, db::Location::parse(fixture::testLocation(db::Role::Main, dataDir.path(), schemaPrefix), db::Role::Main));
            const db::Database years = db::Database::open(
                db::Role::Security, db::Location::parse(fixture::testLocation(db::Role::Security, dataDir.path(), schemaPrefix), db::Role::Security));
            const VoucherStore mine(conn, kYear);
            const Writer me{lit(u"كاربر ") + QString::number(id), id, lit(u"1403/02/10"), AccessLevels::all(4), years};
            // Workstation 1 uses amounts from 100001 and workstation 2 from 200001. With 200
            // vouchers each the ranges never meet, so an amount names its voucher.
            for (int i = 0; i < perWorkstation; ++i) {
                // Each voucher's lines carry its maker and its sequence in the amount.
                const double amount = id * 100000 + i + 1;
                SaveRequest r;
                r.voucher = voucher({line("101", amount, 0), line("201", 0, amount)});
                r.voucher.header.description = me.name;
                const SaveResult out = mine.save(r, me, [](const QString &) { return true; });
                if (!out.saved)
                    ++failures;
            }
        };
        std::thread a(workstation, 1), b(workstation, 2);
        // Both joins must come before the checks, since the threads use the locals here by
        // reference and may still be writing.
        a.join();
        b.join();
        EXPECT_EQ(failures.load(), 0);
        const QList<int> all = numbers();
        EXPECT_EQ(all.size(), 2 * perWorkstation);
        EXPECT_EQ(QSet<int>(all.begin(), all.end()).size(), all.size());
        // Every header has exactly two lines, both with its maker's amount.
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster m WHERE (SELECT COUNT(*) FROM AccSubMaster l WHERE l.YearWork = m.YearWork "
                        "AND l.R_NumberSanad = m.NumberSanad) <> 2"),
                  0);
        // The condition on IdSanad pairs the two lines of a voucher once, debit first. Lines
        // swapped between vouchers would pair, say, 100005 with 200005.
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster a JOIN AccSubMaster b ON a.YearWork = b.YearWork AND "
                        "a.R_NumberSanad = b.R_NumberSanad AND a.IdSanad < b.IdSanad WHERE a.Bedehkar <> b.Bestankar"),
                  0);
    }
};

TEST_F(TwoWorkstationsTest, AutomaticNumbers)
{
    // With 400 distinct numbers, a first of 1 and a last of 400 leave no room for a gap.
    saveFromTwoWorkstations(200);
    EXPECT_EQ(numbers().first(), 1);
    EXPECT_EQ(numbers().last(), 400);
}

TEST_F(TwoWorkstationsTest, DailyNumbers)
{
    // Set before the threads start, so both number their vouchers by the same rule.
    settings([](AccountingSettings &a) { a.dailyNumbers = true; });
    saveFromTwoWorkstations(200);
    EXPECT_EQ(numbers().first(), 101001);
    EXPECT_EQ(numbers().last(), 101400);
}

} // namespace tarvelo::accounting::core::testing
