/*
 * Runs payment splits against a test database and compares the order header in Res_tblSefaresh
 * with the amounts worked out by hand. Each test inserts an unsettled header through invoice(),
 * lets PaymentSplit add, edit, remove or close, then reads the header and the rows in
 * Res_tblPozFact back. The large table test replays step lists and checks the balance after each
 * step, so a wrong intermediate state shows even when the end result is right. The smaller tests
 * cover terminals, refusals, closing without money, an invoice with no header, and two connections
 * working on one invoice.
 */
#include "cash/core/PaymentSplit.h"
#include "cash/core/Texts.h"
#include "common/core/AppError.h"
#include "common/testing/TestDatabase.h"

using namespace tarvelo;
using namespace tarvelo::cash;

namespace {

// Both databases are opened afresh in SetUp. The helpers create one header and read it back by its
// id, so a test judges what was stored and not what a PaymentSplit object remembers.
class PaymentSplitTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::Security}); }

    // `paidCash`/`paidCard`: what the order screen received before any split row.
    SplitInvoice invoice(double total, double baghi = -1, double paidCash = 0, double paidCard = 0)
    {
        // A negative `baghi` asks for the derived remainder: 500000 with 300000 already paid in
        // cash gives 200000. That figure goes both into the header and into SplitInvoice.amount,
        // so after an earlier payment the split is handed less than the total.
        if (baghi < 0)
            baghi = total - paidCash - paidCard;
        const qint64 id = mainDb().insert(QStringLiteral("Res_tblSefaresh"),
                                          {{QStringLiteral("NumberSefaresh"), 42},
                                           {QStringLiteral("DateSefaresh"), QStringLiteral("1403/01/05")},
                                           {QStringLiteral("ZamanSefaresh"), QStringLiteral("نهار")},
                                           {QStringLiteral("CurTotal"), total},
                                           {QStringLiteral("CurDaryafti"), paidCash},
                                           {QStringLiteral("CurEtebari"), paidCard},
                                           {QStringLiteral("CurBaghi"), baghi}},
                                          QStringLiteral("IdSefaresh"));
        return {id, 42, QStringLiteral("1403/01/05"), baghi};
    }

    // The result of row() is dereferenced unchecked, so the id must belong to a stored header. The
    // test with an invoice that has no header therefore reads the rows and the returned totals
    // instead.
    QSqlRecord header(qint64 id) const
    {
        return *mainDb().row(QStringLiteral("SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
    }

    // The header must always add up and never go negative.
    void expectBalanced(qint64 id, double payable) const
    {
        const QSqlRecord h = header(id);
        const double cash = h.value("CurDaryafti").toDouble();
        const double card = h.value("CurEtebari").toDouble();
        const double rest = h.value("CurBaghi").toDouble();
        EXPECT_GE(cash, 0);
        EXPECT_GE(card, 0);
        EXPECT_GE(rest, 0);
        // `payable` is the full price, including money received before the split. With 300000 paid
        // earlier and a card row of 200000, the sum is still 500000.
        EXPECT_DOUBLE_EQ(cash + card + rest, payable);
        // Settled takes two things: a remainder of zero and at least one split row. The
        // conditional covers the whole && expression, and the count is queried only when the
        // remainder is zero.
        EXPECT_EQ(h.value("ChkTasvieh").toInt(), rest == 0 && mainDb().scalar(QStringLiteral(
                                                                 "SELECT COUNT(*) FROM Res_tblPozFact WHERE R_IdFact = ?"),
                                                             {id}).toInt() > 0 ? 1 : 0);
    }
};

// One step of a split session: add a row, edit the n-th row, delete the n-th row,
// or close and reopen the split (a new PaymentSplit on what the opener passes).
struct Step {
    // Add and Edit use `kind` and `amount`. Edit and Delete use `index`, which counts the rows
    // added by earlier steps and still present, not database ids.
    enum Op { Add, Edit, Delete, Reopen } op;
    QString kind;
    double amount = 0;
    int index = 0;
};

// `cash`, `card` and `remaining` are the header columns expected after the last step. The two
// trailing fields default to zero, so a row with only an earlier card payment must still spell out
// a 0 for the cash.
struct SplitCase {
    const char *name;
    double total;
    QVector<Step> steps;
    double cash, card, remaining;
    double paidCash = 0, paidCard = 0; // received before the split
};

TEST_F(PaymentSplitTest, EverySequenceKeepsCashPlusCardPlusRemainderEqualToPayable)
{
    const QString K = txt::kKindCash;
    const QString C = txt::kKindCard;
    // Card money is counted first and cash fills what is left. Card 200000 and cash 400000 on
    // 500000 give cash 300000, the other 100000 being change; a card row of 700000 is capped at
    // 500000 and leaves no room for cash. Negative rows lower their sum, 300000 - 100000 = 200000,
    // but a sum below zero counts as zero. In the precision row 12345678 - 2345678 - 9999999
    // leaves exactly 1, so any rounding of amounts would show.
    const QVector<SplitCase> cases = {
        {"cash and card settle", 500000, {{Step::Add, K, 300000}, {Step::Add, C, 200000}}, 300000, 200000, 0},
        {"partial then reopen and finish", 500000,
         {{Step::Add, C, 200000}, {Step::Reopen}, {Step::Add, K, 300000}}, 300000, 200000, 0},
        {"reopen twice without change", 500000, {{Step::Add, K, 100000}, {Step::Reopen}, {Step::Reopen}}, 100000, 0, 400000},
        {"cash overpay is change", 500000, {{Step::Add, C, 200000}, {Step::Add, K, 400000}}, 300000, 200000, 0},
        {"single overpay", 500000, {{Step::Add, K, 600000}}, 500000, 0, 0},
        {"card beyond payable", 500000, {{Step::Add, C, 700000}, {Step::Add, K, 1000}}, 0, 500000, 0},
        {"edit lowers a row", 500000, {{Step::Add, K, 500000}, {Step::Edit, K, 100000, 0}}, 100000, 0, 400000},
        {"edit changes kind", 500000, {{Step::Add, K, 200000}, {Step::Edit, C, 200000, 0}}, 0, 200000, 300000},
        {"delete the only row", 500000, {{Step::Add, C, 500000}, {Step::Delete, {}, 0, 0}}, 0, 0, 500000},
        {"negative correction row", 500000, {{Step::Add, K, 300000}, {Step::Add, K, -100000}}, 200000, 0, 300000},
        {"negative sum counts nothing", 500000, {{Step::Add, K, -100000}}, 0, 0, 500000},
        {"full precision", 12345678, {{Step::Add, C, 2345678}, {Step::Add, K, 9999999}}, 9999999, 2345678, 1},
        {"zero amount row", 500000, {{Step::Add, K, 0}}, 0, 0, 500000},
        {"cash received before the split is kept", 500000, {{Step::Add, C, 200000}}, 300000, 200000, 0, 300000},
        {"reopen without rows keeps earlier cash", 500000, {{Step::Reopen}, {Step::Add, K, 200000}}, 500000, 0, 0, 300000},
        {"earlier card part is kept", 500000, {{Step::Add, K, 100000}}, 100000, 300000, 100000, 0, 300000},
        {"earlier cash row can be corrected", 500000, {{Step::Add, C, 200000}, {Step::Delete, {}, 0, 0}}, 300000, 0, 200000, 300000},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.name);
        SplitInvoice inv = invoice(c.total, -1, c.paidCash, c.paidCard);
        QVector<qint64> ids;
        for (const Step &s : c.steps) {
            // A new object for each step means nothing can carry over in memory; the result has to
            // come from the database and `inv`. `inv.amount` is not refreshed after an add, edit
            // or delete, so the split must also cope with an amount older than the header.
            PaymentSplit split(session);
            switch (s.op) {
            case Step::Add: {
                qint64 id = 0;
                split.add(inv, s.kind, s.kind == txt::kKindCard ? QStringLiteral("ملت") : QString(), s.amount, &id);
                ids << id;
                break;
            }
            case Step::Edit:
                split.edit(inv, ids.at(s.index), s.kind, s.kind == txt::kKindCard ? QStringLiteral("ملت") : QString(), s.amount);
                break;
            case Step::Delete:
                // takeAt also drops the id from the list, so an index in a later step counts the
                // remaining rows.
                split.remove(inv, ids.takeAt(s.index));
                break;
            case Step::Reopen:
                // The main order form hands over the remainder, not the total.
                inv.amount = header(inv.id).value("CurBaghi").toDouble();
                // After a card row of 200000 on 500000 the header's remainder is 300000, and that
                // is what `inv.amount` now holds. Taking it for the full price would lose the
                // 200000 already received, which the balance check below catches because it still
                // expects 500000.
                split.closeSplit(inv, QStringLiteral("ملت"), false);
                break;
            }
            expectBalanced(inv.id, c.total);
        }
        const QSqlRecord h = header(inv.id);
        EXPECT_DOUBLE_EQ(h.value("CurDaryafti").toDouble(), c.cash);
        EXPECT_DOUBLE_EQ(h.value("CurEtebari").toDouble(), c.card);
        EXPECT_DOUBLE_EQ(h.value("CurBaghi").toDouble(), c.remaining);
        // The flag stays 1 even where the only row was deleted or no card money is left, so it
        // can't be read as "has card payments".
        EXPECT_EQ(h.value("ChkEtebari").toInt(), 1);
    }
}

TEST_F(PaymentSplitTest, RowsCarryTheInvoiceAndCashRowsNoTerminal)
{
    const SplitInvoice inv = invoice(1000);
    qint64 cashId = 0, cardId = 0;
    PaymentSplit split(session);
    // The cash row is deliberately given a terminal, to show that add() drops it and stores an
    // empty one.
    split.add(inv, txt::kKindCash, QStringLiteral("ملت"), 400, &cashId);
    split.add(inv, txt::kKindCard, QStringLiteral("ملت"), 600, &cardId);
    EXPECT_NE(cashId, cardId);
    const auto rows = split.rows(inv.id);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].id, cashId);
    EXPECT_EQ(rows[0].terminal, QString());
    EXPECT_EQ(rows[1].terminal, QStringLiteral("ملت"));
    const auto stored = mainDb().row(QStringLiteral("SELECT * FROM Res_tblPozFact WHERE IdPozFact = ?"), {cardId});
    EXPECT_EQ(stored->value("R_IdFact").toLongLong(), inv.id);
    EXPECT_EQ(stored->value("R_NumFact").toInt(), 42);
    EXPECT_EQ(stored->value("DateFact").toString(), QStringLiteral("1403/01/05"));
    // Row changes clear the meal-time text; the opener's close writes its terminal.
    EXPECT_EQ(header(inv.id).value("ZamanSefaresh").toString(), QString());
    split.closeSplit(inv, QStringLiteral("ملت"), false);
    EXPECT_EQ(header(inv.id).value("ZamanSefaresh").toString(), QStringLiteral("ملت"));
    // 400 in cash and 600 by card cover the 1000, and the rows exist, so the header counts as
    // settled.
    EXPECT_EQ(header(inv.id).value("ChkTasvieh").toInt(), 1);
}

TEST_F(PaymentSplitTest, ValidationRefusesBeforeAnythingIsWritten)
{
    const SplitInvoice inv = invoice(1000);
    PaymentSplit split(session);
    struct Case {
        QString kind, terminal, message;
    } cases[] = {{QString(), QString(), txt::kMsgPickPayKind},
                 {QString(), QStringLiteral("ملت"), txt::kMsgPickPayKind},
                 {txt::kKindCard, QString(), txt::kMsgPickPoz},
                 {txt::kKindCash, QString(), QString()}};
    // A missing kind is reported before a missing terminal, and a cash payment needs no terminal
    // at all. An empty message means the input is accepted.
    for (const Case &c : cases)
        EXPECT_EQ(PaymentSplit::validate(c.kind, c.terminal), c.message);
    // add() has to run the same check itself and before its first write: neither a row nor the
    // header's flag may change when it refuses.
    EXPECT_THROW(split.add(inv, txt::kKindCard, QString(), 100), UserRefusal);
    EXPECT_TRUE(split.rows(inv.id).isEmpty());
    EXPECT_EQ(header(inv.id).value("ChkEtebari").toInt(), 0);
}

TEST_F(PaymentSplitTest, InvoiceManagerCloseWritesNothingWhenNothingWasReceived)
{
    const SplitInvoice inv = invoice(1000);
    PaymentSplit split(session);
    // With true as the last argument and nothing received, the close leaves the header untouched:
    // the flag stays 0 and the meal-time text survives instead of being replaced by the terminal.
    split.closeSplit(inv, QStringLiteral("ملت"), true);
    EXPECT_EQ(header(inv.id).value("ChkEtebari").toInt(), 0);
    EXPECT_EQ(header(inv.id).value("ZamanSefaresh").toString(), QStringLiteral("نهار"));
}

TEST_F(PaymentSplitTest, RowsOfAnInvoiceWithoutHeaderAreStoredAgainstTheOpenersAmount)
{
    // No header has this id, so the payable can come only from the amount passed in: 800 - 300
    // leaves 500.
    const SplitInvoice ghost{999999, 7, QStringLiteral("1403/01/01"), 800};
    PaymentSplit split(session);
    const SplitTotals t = split.add(ghost, txt::kKindCash, QString(), 300);
    EXPECT_EQ(split.rows(ghost.id).size(), 1);
    EXPECT_DOUBLE_EQ(t.payable, 800);
    EXPECT_DOUBLE_EQ(t.remaining, 500);
}

TEST_F(PaymentSplitTest, TwoWorkstationsSplittingOneInvoiceLeaveAHeaderThatMatchesAllRows)
{
    const SplitInvoice inv = invoice(1000);
    // The copy keeps the session's other settings, and only its main connection is replaced. The
    // two adds run one after the other, and the second object has never seen the first one's row,
    // so it must total the stored rows: 1000 - 300 - 200 = 500.
    Session second = session;
    second.connections.set(db::Role::Main, openAnother(db::Role::Main));
    PaymentSplit(session).add(inv, txt::kKindCash, QString(), 300);
    PaymentSplit(second).add(inv, txt::kKindCard, QStringLiteral("ملت"), 200);
    const QSqlRecord h = header(inv.id);
    EXPECT_DOUBLE_EQ(h.value("CurDaryafti").toDouble(), 300);
    EXPECT_DOUBLE_EQ(h.value("CurEtebari").toDouble(), 200);
    EXPECT_DOUBLE_EQ(h.value("CurBaghi").toDouble(), 500);
}

} // namespace
