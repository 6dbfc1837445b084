/*
 * Checks how a customer's open debts and credits are placed in an order's two amount boxes, the
 * other amounts and the discount. Kind 1 is a debt and kind 2 a credit, and a negative amount
 * moves the entry to the opposite box. The first test runs fitEntries over successive
 * recalculations, with the pending entries living on from one step to the next. The second asks of
 * stored figures what they carry, through firstNotCarried and carriedWhole, and the third fixes
 * the wording of entryOffNotice.
 */
#include "common/text/Literal.h"
#include "orders/core/OrderEntries.h"
#include "orders/core/OrderTexts.h"

#include <gtest/gtest.h>

using namespace tarvelo;
using namespace tarvelo::orders;

namespace {

OpenEntry entry(qint64 id, int kind, double amount) { return OpenEntry{id, kind, amount, db::Loaded(QByteArray::number(id))}; }

QList<qint64> ids(const QVector<OpenEntry> &entries)
{
    QList<qint64> out;
    for (const OpenEntry &e : entries)
        out << e.id;
    return out;
}

// What the boxes hold after the entries were fitted to them, and which
// entries they carry: no entry stands in a box that does not hold it whole.
TEST(OrderEntriesTest, TheBoxesCarryEachEntryWholeOrNotAtAll)
{
    struct Step {
        double discountBase;          // what the discount applies to: the lines that take one
        double otherTyped, discountTyped, otherPercent, discountPercent;
    };
    const struct Case {
        const char *what;
        QVector<OpenEntry> entries;
        // A later step can bring a waiting entry back. With base 0 the credit of 5,000 waits and
        // the discount box falls to 0; at base 100,000 it joins again and the box returns to 5,000
        // although 0 was typed.
        QVector<Step> steps;          // recalculations one after the other
        // Taking an entry off for the base lowers its box by that entry alone: 8,000 typed over a
        // base of 6,000 loses the credit of 5,000 and keeps 3,000.
        double other, discount;       // the boxes after the last
        // An entry in neither list is off for good, and no later step brings it back, as when its
        // box was cleared or turned into a percent.
        QList<qint64> applied, waiting;
        QList<EntryOff> said;         // what the last step took off
    } cases[] = {
        {"a debt and a credit on an order that takes both", {entry(1, 1, 20000), entry(2, 2, 5000)},
         {{100000, 20000, 5000, 0, 0}}, 20000, 5000, {1, 2}, {}, {}},
        {"the code before any line: the credit waits", {entry(1, 1, 20000), entry(2, 2, 5000)},
         {{0, 20000, 5000, 0, 0}}, 20000, 0, {1}, {2}, {EntryOff::AboveBase}},
        {"then a dish: the credit joins the order", {entry(1, 1, 20000), entry(2, 2, 5000)},
         {{0, 20000, 5000, 0, 0}, {100000, 20000, 0, 0, 0}}, 20000, 5000, {1, 2}, {}, {}},
        {"a credit of 500,000 on a 300,000 order stays whole and open", {entry(1, 2, 500000)},
         {{300000, 0, 500000, 0, 0}}, 0, 0, {}, {1}, {EntryOff::AboveBase}},
        {"a discount typed beside a credit the order cannot take: the typed part stays", {entry(1, 2, 5000)},
         {{6000, 0, 8000, 0, 0}}, 0, 3000, {}, {1}, {EntryOff::AboveBase}},
        {"of two credits the one the order takes stays", {entry(1, 2, 3000), entry(2, 2, 1000)},
         {{2500, 0, 4000, 0, 0}}, 0, 1000, {2}, {1}, {EntryOff::AboveBase}},
        {"the other amounts cleared", {entry(1, 1, 20000), entry(2, 2, 5000)},
         {{100000, 0, 5000, 0, 0}}, 0, 5000, {2}, {}, {EntryOff::BoxBelow}},
        {"the discount cleared: the credit is off for good", {entry(1, 2, 5000)},
         {{100000, 0, 0, 0, 0}, {300000, 0, 0, 0, 0}}, 0, 0, {}, {}, {}},
        {"a box lowered, still over its entries", {entry(1, 1, 20000)}, {{100000, 20500, 0, 0, 0}}, 20500, 0, {1}, {}, {}},
        {"a box lowered under one of two debts", {entry(1, 1, 20000), entry(2, 1, 30000)},
         {{100000, 30000, 0, 0, 0}}, 30000, 0, {1}, {}, {EntryOff::BoxBelow}},
        {"a percent typed over a debt of 120,000", {entry(1, 1, 120000)}, {{100000, 120000, 0, 10, 0}}, 120000, 0, {}, {},
         {EntryOff::ByPercent}},
        {"a discount percent over a waiting credit", {entry(1, 2, 5000)}, {{0, 0, 5000, 0, 0}, {100000, 0, 0, 0, 10}}, 0, 0, {}, {},
         {EntryOff::ByPercent}},
        {"a debt of -50,000 is a credit", {entry(1, 1, -50000)}, {{100000, 0, 50000, 0, 0}}, 0, 50000, {1}, {}, {}},
        {"a credit of -7,000 is a debt", {entry(1, 2, -7000)}, {{100000, 7000, 0, 0, 0}}, 7000, 0, {1}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Entries start as carried by the boxes, not as waiting: a first step with 0 in the other
        // amounts takes the debt off as BoxBelow.
        PendingEntries p = PendingEntries::of(c.entries);
        EntriesFit fit;
        TypedAmounts typed;
        for (const Step &s : c.steps) {
            // Each step overwrites all four inputs, because the previous fit may have changed the
            // amounts in typed.
            typed.other = s.otherTyped;
            typed.discount = s.discountTyped;
            typed.otherPercent = s.otherPercent;
            typed.discountPercent = s.discountPercent;
            // Both p and typed are read and rewritten here. Since fit is replaced each time, an
            // entry taken off in an earlier step is absent from the final check.
            fit = fitEntries(p, typed, s.discountBase);
        }
        EXPECT_EQ(typed.other, c.other);
        EXPECT_EQ(typed.discount, c.discount);
        EXPECT_EQ(ids(p.applied), c.applied);
        EXPECT_EQ(ids(p.waiting), c.waiting);
        QList<EntryOff> said;
        for (const EntryTakenOff &o : fit.off)
            said << o.why;
        EXPECT_EQ(said, c.said);
        // The boxes hold every entry they carry.
        EXPECT_LE(p.other, typed.otherPercent > 0 ? 0 : typed.other);
        // A box under a percent must carry no entry, so its limit is 0 even where the typed amount
        // is still there, such as 120,000 beside 10 percent.
        EXPECT_LE(p.discount, typed.discountPercent > 0 ? 0 : typed.discount);
    }
}

// What an order's stored figures carry: the save settles no entry they do
// not hold whole, and an edit keeps of what it carried what they still hold.
TEST(OrderEntriesTest, StoredFiguresCarryWhatTheyHoldWhole)
{
    // The debts 1 and 4 need 30,000 in the other amounts. The credit 2 and the negative debt 3
    // need 5,000 + 3,000 = 8,000 in the discount.
    const QVector<OpenEntry> entries{entry(1, 1, 20000), entry(2, 2, 5000), entry(3, 1, -3000), entry(4, 1, 10000)};
    const struct Case {
        const char *what;
        // The two flags, false when left out, mark the other amounts and the discount as a
        // percent's share, which carries no entry whatever its size.
        CarryingFigures figures;
        std::optional<qint64> firstMissing;
        // Entries claim a box in list order. A discount of 5,000 is used up by entry 2, so 3 is
        // missing; other amounts of 25,000 leave 5,000 after entry 1, too little for 4.
        QList<qint64> kept;
    } cases[] = {
        {"every entry whole", {30000, 8000}, std::nullopt, {1, 2, 3, 4}},
        {"the discount capped under the credits", {30000, 5000}, 3, {1, 2, 4}},
        {"the other amounts short of the second debt", {25000, 8000}, 4, {1, 2, 3}},
        {"the other amounts a percent's share", {30000, 8000, true, false}, 1, {2, 3}},
        {"nothing", {0, 0}, 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto missing = firstNotCarried(entries, c.figures);
        EXPECT_EQ(missing ? std::optional<qint64>(missing->id) : std::nullopt, c.firstMissing);
        EXPECT_EQ(ids(carriedWhole(entries, c.figures)), c.kept);
    }
}

// The cashier reads which entry left the order and why, in the order's own words.
TEST(OrderEntriesTest, AnEntryTakenOffIsNamedWithItsBox)
{
    EXPECT_EQ(entryOffNotice({entry(1, 1, 120000), EntryOff::ByPercent}),
              lit(u"بدهي 120,000 ريالي اين مشتري با «درصد ساير مبالغ» از فاكتور برداشته شد و براي فاكتور بعدي باز ماند"));
    // The notice calls the entry a debt by its kind and keeps the minus sign, while the box it
    // names is the discount, chosen by the sign.
    EXPECT_EQ(entryOffNotice({entry(1, 1, -50000), EntryOff::BoxBelow}),
              lit(u"بدهي -50,000 ريالي اين مشتري در «مبلغ تخفيف» نماند و از فاكتور برداشته شد؛ براي فاكتور بعدي باز ماند"));
    // This reason alone promises a return to the same order once its amount is large enough; the
    // other two leave the entry for the next invoice.
    EXPECT_EQ(entryOffNotice({entry(1, 2, 5000), EntryOff::AboveBase}),
              lit(u"بستانكاري 5,000 ريالي اين مشتري از مبلغ مشمول تخفيف بيشتر است و تا رسيدن مبلغ فاكتور به آن كسر نمي شود"));
}

} // namespace
