/*
 * Tries the writes of the accounting books as a user with view access and expects the standard
 * refusal with the stored data unchanged, then repeats some of them with edit access to show that
 * the level alone made the difference. Snapshots taken before and after each attempt are the
 * proof, so the setup has to be complete before the first one. A last test covers how typed
 * voucher numbers are read and which of them the store accepts.
 */
#include "accounting/core/Reversal.h"
#include "common/testing/TestDatabase.h"
#include "accounting/core/VoucherMerge.h"
#include "accounting/core/YearTexts.h"
#include "accounting/core/tests/YearFixture.h"
#include "common/core/AppError.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::core::testing {

// A user who may only look (level 3 on every feature) at every write of the
// books: each is refused in Persian and leaves every voucher, balance and
// register row as it was. The same writes pass at the edit level.
class ViewLevelWritesTest : public YearFixture {
protected:
    // A closed 1403 with 1404 opened from it, and one temporary voucher.
    void closedYearWithOpenedNext()
    {
        textbookYear();
        profitAndLoss();
        years().create({lit(u"1404"), lit(u"1404/01/01"), lit(u"1404/12/29")}, ChartCarry::All);
        ASSERT_TRUE(yearEnd().close(closing(true)).done);
        // 1405 is only registered and holds no vouchers, so it can be deleted at the end without
        // touching the books of 1403 and 1404.
        fixture::registerYearIn(database(db::Role::Security), 1405);
    }
    // The fixture's snapshot is extended by the registered years, which are in the security
    // database. Without them a year wrongly created or deleted could go unnoticed. The fixed order
    // lets two snapshots be compared as plain lists.
    QStringList everything() const
    {
        QStringList out = snapshot();
        for (const QSqlRecord &r : database(db::Role::Security).rows(lit(u"SELECT YearAccount FROM tblYearAccRes ORDER BY YearAccount")))
            out << r.value(0).toString();
        return out;
    }
};

TEST_F(ViewLevelWritesTest, EveryWriteOfTheBooksNeedsTheEditLevel)
{
    closedYearWithOpenedNext();
    VoucherStore y1404(mainDb(), 1404);
    // Saved by the fixture's own writer before the snapshot, so that the attempt to post has a
    // real temporary voucher to work on.
    const SaveResult temporary = y1404.save(newRequest(voucher({line("101", 50, 0), line("201", 0, 50)}, lit(u"1404/02/01"))), writer,
                                            [](const QString &) { return true; });
    ASSERT_TRUE(temporary.saved) << temporary.refusal.toStdString();
    const QStringList before = everything();

    // A copy of the writer that differs only in name and access level, so nothing else can explain
    // a refusal.
    Writer viewer = writer;
    viewer.name = lit(u"بيننده");
    viewer.access = AccessLevels::all(3);
    const FiscalYears viewersYears(mainDb(), database(db::Role::Security), viewer.access);
    const YearEnd viewers1403(mainDb(), database(db::Role::Security), 1403, viewer);
    const YearEnd viewers1404(mainDb(), database(db::Role::Security), 1404, viewer);
    const QString refusal = AccessLevels::defaultRefusal();
    // For writes that report a missing level by throwing. One that goes through returns an empty
    // string, which fails the comparison with the refusal text, and an exception of another type
    // ends the test.
    auto refused = [&](const std::function<void()> &write) {
        try {
            write();
        } catch (const UserRefusal &e) {
            return e.text();
        }
        return QString();
    };
    // Year-end steps report a refusal in their result instead of throwing, so its first text is
    // taken for the same comparison.
    auto yearEndText = [](const YearEndResult &r) {
        EXPECT_FALSE(r.done);
        return firstText(r);
    };
    // Each entry reduces its write to the text the user would see, whichever way the call reports
    // it. Saving a voucher is among those that throw here, although SaveResult has a refusal field
    // of its own.
    const struct {
        const char *what;
        std::function<QString()> write;
    } writes[] = {
        {"save a voucher", [&] { return refused([&] { y1404.save(newRequest(voucher({line("101", 9, 0), line("201", 0, 9)}, lit(u"1404/02/02"))), viewer, [](const QString &) { return true; }); }); }},
        {"post", [&] {
             PostingRequest p;
             p.fromNumber = p.toNumber = temporary.number;
             const PostingOutcome out = Posting(mainDb(), 1404, viewer).run(p);
             EXPECT_FALSE(out.done);
             return out.message;
         }},
        {"remove the next year's opening", [&] { return yearEndText(viewers1403.removeYearEnd(false, true)); }},
        {"remove the closing", [&] { return yearEndText(viewers1403.removeYearEnd(true, false)); }},
        {"remove the working year's opening", [&] { return yearEndText(viewers1404.removeOpening()); }},
        {"convert the opening", [&] { return yearEndText(viewers1404.convertOpening(lit(u"58"), lit(u"1404/01/02"))); }},
        {"write the opening again", [&] { return yearEndText(viewers1404.openCurrent(lit(u"1404/01/01"), lit(u"افتتاحيه"))); }},
        {"close a year", [&] { return yearEndText(viewers1404.close(closing())); }},
        {"register a year", [&] { return refused([&] { viewersYears.create({lit(u"1406"), lit(u"1406/01/01"), lit(u"1406/12/29")}, ChartCarry::All); }); }},
        {"delete a year", [&] { return refused([&] { viewersYears.remove(1405); }); }},
        {"delete a year with its vouchers", [&] { return refused([&] { viewersYears.removeWithVouchers(1405, viewersYears.temporaryCount(1405)); }); }},
    };
    for (const auto &w : writes) {
        EXPECT_EQ(w.write(), refusal) << w.what;
        // Compared after each write, not once at the end, so a failure names the write that
        // changed something. As long as none does, the entries don't depend on their order.
        EXPECT_EQ(everything(), before) << w.what;
    }

    // At the edit level the same user removes and writes the opening again.
    viewer.access = AccessLevels::all(4);
    const YearEnd editors1403(mainDb(), database(db::Role::Security), 1403, viewer);
    // The opening has to be removed first, so that the next step has one to write again.
    EXPECT_TRUE(editors1403.removeYearEnd(false, true).done);
    EXPECT_TRUE(YearEnd(mainDb(), database(db::Role::Security), 1404, viewer).openCurrent(lit(u"1404/01/01"), lit(u"افتتاحيه")).done);
    // remove reports a refusal by throwing, so reaching the end of the test is the check.
    FiscalYears(mainDb(), database(db::Role::Security), viewer.access).remove(1405);
}

// Reversal takes posting back and the merge writes a voucher: neither for a
// view-level user.
TEST_F(ViewLevelWritesTest, ReversalAndMergeNeedTheEditLevel)
{
    textbookYear();
    // Gives the merge a real source voucher with two lines.
    const SaveResult a = save(newRequest(voucher({line("101", 5, 0), line("201", 0, 5)}, lit(u"1403/04/01"))));
    ASSERT_TRUE(a.saved) << a.refusal.toStdString();
    const QStringList before = snapshot();
    Writer viewer = writer;
    viewer.access = AccessLevels::all(3);
    const Reversal viewersReversal(mainDb(), kYear, viewer.access);
    // The number and stamp are those of the real final voucher 3, so only the access level is left
    // to refuse it. The last line of the test passes the same two values at the edit level and
    // succeeds.
    EXPECT_EQ(viewersReversal.reverseLast(3, VoucherStore(mainDb(), kYear).finalStampOf(3)).message, AccessLevels::defaultRefusal());
    EXPECT_EQ(viewersReversal.reverseDownTo(1).message, AccessLevels::defaultRefusal());
    MergeRequest m;
    m.number = lit(u"50");
    m.date = lit(u"1403/04/02");
    m.description = lit(u"ادغام");
    m.first = MergeSource{a.number, {1, 2}, true};
    // The merge takes the writer per call, unlike the reversal, which is given its access level
    // when constructed.
    EXPECT_EQ(VoucherMerge(mainDb(), kYear).merge(m, viewer).message, AccessLevels::defaultRefusal());
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(Reversal(mainDb(), kYear, AccessLevels::all(4)).reverseLast(3, VoucherStore(mainDb(), kYear).finalStampOf(3)).done);
}

// The voucher number box: only what fits a voucher number, from 1 on, is
// read; the store itself refuses a number below 1. A box that names any
// stored voucher (the browse box, the print, the transfer) takes the
// opening's -1 too, and nothing else that the first refuses.
TEST_F(ViewLevelWritesTest, VoucherNumbersAreStoredAsTypedOrRefused)
{
    const auto none = std::nullopt;
    // The values above 2147483647 guard against wrapping to 32 bits: 4294967312 is 2^32 + 16 and
    // would turn into 16, and 4294967295 would turn into -1. Persian and Arabic digits, leading
    // zeros and surrounding spaces are read, but a plus sign or a thousands comma is not. The
    // second reader also gives 0, -1 and -7 as numbers, where the first gives none.
    const struct {
        const char *typed;
        std::optional<int> number, stored;
    } cases[] = {{"16", 16, 16},          {" ۱۶ ", 16, 16},         {"٠٠١٦", 16, 16},      {"2147483647", 2147483647, 2147483647},
                 {"4294967312", none, none}, {"4294967295", none, none}, {"2147483648", none, none}, {"0", none, 0},
                 {"-1", none, -1},         {"-7", none, -7},           {"--1", none, none},       {"+5", none, none},
                 {"12a", none, none},      {"12abc", none, none},      {"1.5", none, none},       {"1,200", none, none},
                 {"abc", none, none},      {"", none, none}};
    for (const auto &c : cases) {
        EXPECT_EQ(numbering::typedNumber(QString::fromUtf8(c.typed)), c.number) << c.typed;
        EXPECT_EQ(numbering::typedStoredNumber(QString::fromUtf8(c.typed)), c.stored) << c.typed;
    }

    // With automatic numbers and dates off, the number in the request is the one the store has to
    // judge.
    settings([](AccountingSettings &a) {
        a.dailyNumbers = false;
        a.automaticNumber = false;
        a.automaticDate = false;
    });
    for (int bad : {-1, 0, -7}) {
        const SaveResult r = save(newRequest(voucher({line("101", 5, 0), line("201", 0, 5)}, lit(u"1403/02/01"), bad), true));
        EXPECT_FALSE(r.saved) << bad;
        EXPECT_EQ(r.refusal, texts::kNumberInvalid) << bad;
        // The refusal also names the field to return to, so the user lands on the number box.
        EXPECT_EQ(r.focus, SaveResult::Focus::Number) << bad;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster"), 0);
    // The same voucher with 16 is saved under exactly that number, so the refusals above were due
    // to the number alone.
    const SaveResult r = save(newRequest(voucher({line("101", 5, 0), line("201", 0, 5)}, lit(u"1403/02/01"), 16), true));
    ASSERT_TRUE(r.saved) << r.refusal.toStdString();
    EXPECT_EQ(r.number, 16);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster WHERE NumberSanad = 16"), 1);
}

} // namespace tarvelo::accounting::core::testing
