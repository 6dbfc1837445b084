/*
 * Checks how an invoice's money moves between cash, card and remaining when it is settled,
 * unsettled, paid by card or split into parts. The money is held twice, as totals on the order
 * header and, once a split has begun, as rows of Res_tblPozFact, and the helpers here write and
 * compare both so that the two must agree. Calls that change the money also take what the screen
 * last showed, either a loaded order or its InvoiceMoney, and are refused when the stored invoice
 * no longer matches. Most tests therefore read the money immediately before acting, and the later
 * ones deliberately pass an older reading.
 */
#include "OrderFixture.h"

#include "common/core/AppError.h"
#include "common/text/Literal.h"
#include "orders/core/Settlement.h"
#include "orders/core/PaymentSplit.h"
#include "common/db/DbTexts.h"

#include <QRandomGenerator>

#include <functional>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::testing;

namespace {

class SettlementTest : public OrderStoreFixture {
protected:
    // A single line makes up the whole invoice, so the payable amount equals the argument.
    qint64 invoice(double payable)
    {
        return OrderStore(session).insert(order({line(1, 1, payable)}), false).id;
    }
    // A split closed on another screen: its rows as the cash area writes them.
    void splitRow(qint64 id, const QString &kind, double amount)
    {
        // As the cash area's split does: money received before the first row becomes rows too.
        const InvoiceMoney before = Settlement(session).money(id);
        // Takes over money that so far stood on the header only. With 30000 cash received and a
        // card part of 20000, the rows become 30000 and 20000; without this step the totals
        // recomputed from the rows below would lose the 30000.
        if (rows(id).isEmpty()) {
            if (before.cash > 0)
                mainDb().insert(lit(u"Res_tblPozFact"), {{lit(u"R_IdFact"), id}, {lit(u"TypeDaryaft"), texts::kKindCash}, {lit(u"Mablagh"), before.cash}});
            if (before.card > 0)
                mainDb().insert(lit(u"Res_tblPozFact"), {{lit(u"R_IdFact"), id}, {lit(u"TypeDaryaft"), texts::kKindCard}, {lit(u"Mablagh"), before.card}});
        }
        // Goes straight to the table without asking what is still owed, so the rows may add up to
        // more than the invoice. The random test relies on that to reach over-payment.
        mainDb().insert(lit(u"Res_tblPozFact"), {{lit(u"R_IdFact"), id}, {lit(u"TypeDaryaft"), kind}, {lit(u"Mablagh"), amount}});
        const InvoiceMoney m = Settlement::fromParts(Settlement(session).money(id).payable, rows(id));
        // The header totals, the remaining amount and the settled flag are written together from
        // one result, so they cannot contradict each other.
        mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"CurDaryafti"), m.cash}, {lit(u"CurEtebari"), m.card}, {lit(u"CurBaghi"), m.remaining},
                                               {lit(u"ChkTasvieh"), m.settled ? 1 : 0}}, lit(u"IdSefaresh = ?"), {id});
    }
    // An empty result means no split has begun and the header alone holds the money.
    QVector<PaymentPart> rows(qint64 id)
    {
        QVector<PaymentPart> out;
        for (const QSqlRecord &r : mainDb().rows(lit(u"SELECT TypeDaryaft, Mablagh FROM Res_tblPozFact WHERE R_IdFact = ?"), {id}))
            out << PaymentPart{r.value(0).toString(), r.value(1).toDouble()};
        return out;
    }
    // The rule to hold after any change: cash + card + remaining is exactly the payable amount,
    // and remaining is never negative. It follows that over-paid rows must be capped, since cash
    // and card together can then be at most the payable amount. Exact comparison of doubles works
    // because the amounts are whole numbers.
    void expectMoneyAddsUp(qint64 id)
    {
        const InvoiceMoney m = Settlement(session).money(id);
        EXPECT_EQ(m.cash + m.card + m.remaining, m.payable);
        EXPECT_GE(m.remaining, 0);
        EXPECT_GE(m.cash, 0);
        EXPECT_EQ(m.settled, m.remaining == 0);
        const QVector<PaymentPart> parts = rows(id);
        // Without rows there is nothing to compare the header with; with rows, recomputing from
        // them must give the same cash and card.
        if (!parts.isEmpty()) {
            const InvoiceMoney fromRows = Settlement::fromParts(m.payable, parts);
            EXPECT_EQ(fromRows.cash, m.cash);
            EXPECT_EQ(fromRows.card, m.card);
        }
    }
};

TEST_F(SettlementTest, SettleAndCardPayWhatRemainsAndKeepEarlierParts)
{
    const qint64 id = invoice(100000);
    splitRow(id, texts::kKindCash, 60000); // an incomplete split
    // The card takes what the cash part left open, 100000 - 60000 = 40000, not the whole invoice.
    const InvoiceMoney card = Settlement(session).payByCard(id, lit(u"ملت"), Settlement(session).money(id));
    EXPECT_EQ(card.cash, 60000);
    EXPECT_EQ(card.card, 40000);
    EXPECT_EQ(card.remaining, 0);
    EXPECT_TRUE(card.settled);
    // The name of the card terminal is kept in the ZamanSefaresh column.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT ZamanSefaresh FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toString(), lit(u"ملت"));

    const qint64 other = invoice(90000);
    // Cash received on the header without any split row; settling adds the open 60000 to it,
    // giving 90000.
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"CurDaryafti"), 30000}, {lit(u"CurBaghi"), 60000}}, lit(u"IdSefaresh = ?"), {other});
    const InvoiceMoney cash = Settlement(session).settle(other, Settlement(session).money(other));
    EXPECT_EQ(cash.cash, 90000);
    EXPECT_TRUE(cash.settled);

    // Undoing goes back to the full 100000, not to the state before the card payment: the earlier
    // 60000 of cash is dropped as well, along with its row.
    const InvoiceMoney undone = Settlement(session).unsettle(id, Settlement(session).money(id));
    EXPECT_EQ(undone.remaining, 100000);
    EXPECT_FALSE(undone.settled);
    EXPECT_TRUE(rows(id).isEmpty());
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT ChkEtebari FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toInt(), 0);
}

TEST_F(SettlementTest, RefusalsWriteNothing)
{
    const qint64 id = invoice(50000);
    // A terminal name of blanks counts as none.
    EXPECT_THROW(Settlement(session).payByCard(id, lit(u"  "), Settlement(session).money(id)), UserRefusal);
    // Settling is refused at 2 or less.
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        session.access.setLevel(kSettlementFeature, level);
        // Reading the money is allowed at these levels, so a refusal here comes from the action
        // itself.
        const std::function<void()> actions[] = {
            [&] { Settlement(session).settle(id, Settlement(session).money(id)); },
            [&] { Settlement(session).unsettle(id, Settlement(session).money(id)); },
            [&] { Settlement(session).payByCard(id, lit(u"ملت"), Settlement(session).money(id)); },
            [&] { Settlement(session).closeSplit(id, lit(u"ملت")); },
        };
        for (const auto &action : actions) {
            try {
                action();
                ADD_FAILURE() << "settled at level 2 or less";
            } catch (const UserRefusal &r) {
                // Comparing the text makes sure the refusal is about the missing right and not
                // some other rule, which EXPECT_THROW could not tell.
                EXPECT_EQ(r.text(), texts::kNoSettleRight);
            }
        }
        EXPECT_EQ(Settlement(session).money(id).remaining, 50000);
        EXPECT_TRUE(rows(id).isEmpty());
    }
    // Every level above 2 settles, the view level included.
    for (int level : {3, 4, AccessLevels::kFull}) {
        SCOPED_TRACE(level);
        session.access.setLevel(kSettlementFeature, level);
        EXPECT_TRUE(Settlement(session).settle(id, Settlement(session).money(id)).settled);
        // Also reopens the invoice, so the next level starts from an unpaid one.
        EXPECT_FALSE(Settlement(session).unsettle(id, Settlement(session).money(id)).settled);
    }
}

// The split as the order screen runs it: the cash area's dialog writes the
// rows, then the order screen writes the header with its terminal.
TEST_F(SettlementTest, SplitThroughTheCashAreaKeepsEarlierMoneyAndNeverOwesBelowZero)
{
    struct Part {
        const char *kind;
        double amount;
    };
    struct Case {
        const char *name;
        double paidBefore; // cash taken at the order screen before the split
        QVector<Part> parts;
        double cash, card, remaining;
        bool settled;
    };
    // In the third case cash of 70000 leaves 30000 open, so the card part of 50000 is refused
    // whole rather than cut down to 30000. In the last, 30000 from before plus 50000 by card
    // leaves 20000, and the 30000 still shows as cash.
    const Case cases[] = {
        {"cash and card, exact", 0, {{"نقدي", 60000}, {"اعتباري", 40000}}, 60000, 40000, 0, true},
        {"cash only, short", 0, {{"نقدي", 60000}}, 60000, 0, 40000, false},
        {"a part above what is owed is refused", 0, {{"نقدي", 70000}, {"اعتباري", 50000}}, 70000, 0, 30000, false},
        {"a part paid before stays", 30000, {{"اعتباري", 50000}}, 30000, 50000, 20000, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 id = invoice(100000);
        // Sets the received cash and the remaining amount together, since the header has to keep
        // adding up to 100000.
        if (c.paidBefore > 0)
            mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"CurDaryafti"), c.paidBefore}, {lit(u"CurBaghi"), 100000 - c.paidBefore}},
                            lit(u"IdSefaresh = ?"), {id});
        const orders::SplitInvoice split{id, 1, lit(u"1403/01/01"), 100000};
        for (const Part &p : c.parts) {
            // A refusal is expected in one case only; the amounts checked afterwards show whether
            // a part was taken.
            try {
                orders::PaymentSplit(session).add(split, QString::fromUtf8(p.kind), lit(u"ملت"), p.amount);
            } catch (const UserRefusal &) {
            }
        }
        const InvoiceMoney m = Settlement(session).closeSplit(id, lit(u"ملت"));
        EXPECT_EQ(m.cash, c.cash);
        EXPECT_EQ(m.card, c.card);
        EXPECT_EQ(m.remaining, c.remaining);
        EXPECT_EQ(m.settled, c.settled);
        // The terminal is stored for a cash-only split too.
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT ZamanSefaresh FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toString(), lit(u"ملت"));
        expectMoneyAddsUp(id);
    }

    // A user who may not settle cannot close a split either.
    const qint64 id = invoice(100000);
    session.access.setLevel(kSettlementFeature, 2);
    EXPECT_THROW(Settlement(session).closeSplit(id, lit(u"ملت")), UserRefusal);
    EXPECT_EQ(Settlement(session).money(id).remaining, 100000);
}

// Random sequences of settle, unsettle, card and split parts (partial,
// exact, over-payment, a second split) never break the money rule.
TEST_F(SettlementTest, MoneyAddsUpOverRandomSequences)
{
    // The fixed seed repeats the same sequences on every run, so a failure can be found again by
    // its run and step.
    QRandomGenerator random(1403);
    for (int run = 0; run < 12; ++run) {
        // bounded(20) gives 0 to 19, so invoices range from 10000 to 200000.
        const double payable = 10000 * (1 + random.bounded(20));
        const qint64 id = invoice(payable);
        for (int step = 0; step < 8; ++step) {
            SCOPED_TRACE(QStringLiteral("run %1 step %2").arg(run).arg(step).toStdString());
            switch (random.bounded(6)) {
            // The braces are needed: later case labels may not jump over the initialised variables
            // declared here.
            case 5: {
                // A split closed on this screen; a part above what is owed is refused.
                const bool cashPart = random.bounded(2) == 0;
                // The upper bound is exclusive, so parts run from 5000 to 145000 and often exceed
                // the smaller invoices.
                const double part = 5000 * random.bounded(1, 30);
                const double owed = Settlement(session).money(id).remaining;
                const auto add = [&] {
                    orders::PaymentSplit(session).add({id, 1, lit(u"1403/01/01"), payable},
                                                    cashPart ? texts::kKindCash : texts::kKindCard, lit(u"ملت"), part);
                };
                // A part equal to what is owed is accepted. On a settled invoice nothing is owed,
                // so any part is refused.
                if (part > owed)
                    EXPECT_THROW(add(), UserRefusal);
                else
                    add();
                // Runs after a refused part as well; closing must then leave the money in order
                // without a new row.
                Settlement(session).closeSplit(id, lit(u"ملت"));
                break;
            }
            case 0: Settlement(session).settle(id, Settlement(session).money(id)); break;
            case 1: Settlement(session).unsettle(id, Settlement(session).money(id)); break;
            case 2:
                // Paying by card with nothing left to pay is refused, whereas settling a settled
                // invoice in case 0 must pass without an exception.
                if (Settlement(session).money(id).remaining > 0)
                    Settlement(session).payByCard(id, lit(u"ملت"), Settlement(session).money(id));
                else
                    EXPECT_THROW(Settlement(session).payByCard(id, lit(u"ملت"), Settlement(session).money(id)), UserRefusal);
                break;
            case 3: splitRow(id, texts::kKindCash, 5000 * random.bounded(1, 30)); break;
            default: splitRow(id, texts::kKindCard, 5000 * random.bounded(1, 30)); break;
            }
            expectMoneyAddsUp(id);
        }
    }
}

// Workstation B shows an invoice; A adds a line to it. Whatever B then does
// to its money acts on figures B never showed: refused in Persian, nothing
// written. The split checks it before it opens and on each row.
TEST_F(SettlementTest, AnInvoiceChangedOnAnotherWorkstationIsNeitherSettledNorSplitAtAnAmountNotShown)
{
    Session a;
    // Gives workstation A its own session whose databases are opened as further connections; the
    // fixture's session plays B.
    otherWorkstation(session, a, [&](db::Role role) { return openAnother(role); });
    const qint64 id = invoice(39785);
    // Must be loaded before A's change, because this is the outdated view the actions below are
    // given.
    const StoredOrder shownOnB = *OrderStore(session).load(id);
    OrderRecord more = shownOnB.record;
    more.lines << line(2, 1, 35970);
    more.amounts.linesTotal = more.amounts.payable = 39785 + 35970;
    // A passes its own fresh load, so its update is accepted and the invoice grows to 39785 +
    // 35970 = 75755.
    OrderStore(a).update(*OrderStore(a).load(id), more, false, false);

    const std::function<void()> actions[] = {
        [&] { Settlement(session).settle(id, shownOnB); },
        [&] { Settlement(session).payByCard(id, lit(u"ملت"), shownOnB); },
        [&] { Settlement(session).checkUnchanged(id, shownOnB); },
    };
    for (const auto &action : actions) {
        try {
            action();
            ADD_FAILURE() << "paid an amount the screen never showed";
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), db::texts::kChangedElsewhere);
        }
    }
    // The part of 39785 is below the 75755 now owed, so it would fit; the refusal comes from the
    // payable amount B was shown.
    orders::SplitInvoice split{id, shownOnB.record.header.number, shownOnB.record.header.date, 39785, 39785};
    EXPECT_THROW(orders::PaymentSplit(session).add(split, texts::kKindCash, QString(), 39785), UserRefusal);
    const InvoiceMoney m = Settlement(session).money(id);
    EXPECT_EQ(m.cash, 0);
    EXPECT_EQ(m.remaining, 75755);
    EXPECT_TRUE(rows(id).isEmpty());

    // Loaded again, B settles what it now shows.
    const StoredOrder fresh = *OrderStore(session).load(id);
    // This settlement itself changes the stored money, which makes fresh outdated for the undo
    // that follows.
    EXPECT_EQ(Settlement(session).settle(id, fresh).cash, 75755);
    // And an undo of that settlement from the older load is refused too.
    EXPECT_THROW(Settlement(session).unsettle(id, fresh), UserRefusal);
    EXPECT_TRUE(Settlement(session).money(id).settled);
}

// A line rewritten with the same item, quantity and amount but another
// stored column (its price tier) is a change the edit must not undo.
// What was shown speaks for its own invoice only: the load of one invoice,
// or a list's money that matches another's, does not pay another.
TEST_F(SettlementTest, WhatWasShownOfOneInvoiceDoesNotPayAnother)
{
    const qint64 first = invoice(39785), second = invoice(75755);
    const StoredOrder firstShown = *OrderStore(session).load(first);
    const InvoiceMoney firstMoney = Settlement(session).money(first);
    // Tries both forms of what was shown, the loaded order and its money. The first invoice shows
    // 39785, the second owes 75755.
    const std::function<void()> actions[] = {
        [&] { Settlement(session).settle(second, firstShown); },
        [&] { Settlement(session).payByCard(second, lit(u"ملت"), firstShown); },
        [&] { Settlement(session).settle(second, firstMoney); },
        [&] { Settlement(session).payByCard(second, lit(u"ملت"), firstMoney); },
        [&] { Settlement(session).checkUnchanged(second, firstMoney); },
    };
    for (const auto &action : actions) {
        try {
            action();
            ADD_FAILURE() << "paid an invoice with what another showed";
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), db::texts::kChangedElsewhere);
        }
    }
    EXPECT_EQ(Settlement(session).money(second).remaining, 75755);
    EXPECT_TRUE(rows(second).isEmpty());
}

TEST_F(SettlementTest, AnEditFromAnOlderLoadIsRefusedWhenOnlyALineColumnChanged)
{
    Session a;
    otherWorkstation(session, a, [&](db::Role role) { return openAnother(role); });
    const qint64 id = invoice(20000);
    const StoredOrder older = *OrderStore(session).load(id);
    // Changes one column of the line behind the older load's back, leaving the header, quantity
    // and amount as they were, so comparing totals would not notice.
    openAnother(db::Role::Main).update(lit(u"Res_tblSefareshSub"), {{lit(u"ValNoeCur"), 1}}, lit(u"R_Sefaresh = ?"), {id});
    OrderRecord edited = older.record;
    edited.header.note = lit(u"بدون پياز");
    try {
        OrderStore(session).update(older, edited, false, false);
        ADD_FAILURE() << "the older screen rewrote the lines";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), db::texts::kChangedElsewhere);
    }
    // Had the edit gone through, the line would have been rewritten from the older load and this
    // value lost.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT ValNoeCur FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}).toInt(), 1);
}

} // namespace
