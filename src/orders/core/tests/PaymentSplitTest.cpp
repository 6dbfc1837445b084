/*
 * Runs split payments against a test database and checks that an invoice's header and its payment
 * rows agree after each change. Tests insert a header, build a SplitInvoice from it and let
 * PaymentSplit add, edit, remove or close, then read header and rows back through SQL or the row
 * list. The database is the shared state: most steps use a new PaymentSplit, so nothing may depend
 * on what an earlier object remembered. An edit or removal takes a row as it was listed, which has
 * to match what is stored at that moment. Later tests use a second connection to play another
 * workstation.
 */
#include "common/db/DbTexts.h"
#include <functional>
#include "orders/core/PaymentSplit.h"
#include "common/core/Reader.h"
#include "cash/core/Texts.h"
#include "common/core/AppError.h"
#include "common/testing/TestDatabase.h"

using namespace tarvelo;
using namespace tarvelo::orders;
namespace txt = tarvelo::cash::txt;

namespace {

class PaymentSplitTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::Security}); }

    // Row `id` of the invoice as the split lists it now.
    PaymentRow listedRow(const SplitInvoice &inv, qint64 id)
    {
        // Lists again on each call because edit and remove refuse a row that has changed since it
        // was listed. If the id is not found, the failure is recorded and a default row returned,
        // since a fatal assertion cannot be used in a function that returns a value.
        for (const PaymentRow &r : PaymentSplit(session).rows(inv.id))
            if (r.id == id)
                return r;
        ADD_FAILURE() << "no row " << id;
        return {};
    }

    // `paidCash`/`paidCard`: what the order screen received before any split row.
    SplitInvoice invoice(double total, double baghi = -1, double paidCash = 0, double paidCard = 0)
    {
        // A negative remainder asks for the derived one: a total of 500,000 with 300,000 cash
        // already received leaves 200,000.
        if (baghi < 0)
            baghi = total - paidCash - paidCard;
        // Cash goes to CurDaryafti, card to CurEtebari and what is still owed to CurBaghi; the
        // three have to add up to CurTotal. No payment rows are inserted here, even when money was
        // received earlier.
        const qint64 id = mainDb().insert(QStringLiteral("Res_tblSefaresh"),
                                          {{QStringLiteral("NumberSefaresh"), 42},
                                           {QStringLiteral("DateSefaresh"), QStringLiteral("1403/01/05")},
                                           {QStringLiteral("ZamanSefaresh"), QStringLiteral("نهار")},
                                           {QStringLiteral("CurTotal"), total},
                                           {QStringLiteral("CurDaryafti"), paidCash},
                                           {QStringLiteral("CurEtebari"), paidCard},
                                           {QStringLiteral("CurBaghi"), baghi}},
                                          QStringLiteral("IdSefaresh"));
        // The amount handed to the split is the remainder, not the invoice total.
        return {id, 42, QStringLiteral("1403/01/05"), baghi};
    }

    // Dereferences the result directly, so the id must belong to a stored header.
    QSqlRecord header(qint64 id) const
    {
        return *mainDb().row(QStringLiteral("SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
    }

    // The header must always add up and never go negative.
    void expectBalanced(qint64 id, double payable) const
    {
        // Reads the header afresh, so it checks what was stored and not what PaymentSplit
        // returned.
        const QSqlRecord h = header(id);
        const double cash = h.value("CurDaryafti").toDouble();
        const double card = h.value("CurEtebari").toDouble();
        const double rest = h.value("CurBaghi").toDouble();
        EXPECT_GE(cash, 0);
        EXPECT_GE(card, 0);
        EXPECT_GE(rest, 0);
        EXPECT_DOUBLE_EQ(cash + card + rest, payable);
        // ChkTasvieh is 1 when nothing is owed and at least one payment row exists; a remainder of
        // 0 without rows does not count as settled.
        EXPECT_EQ(h.value("ChkTasvieh").toInt(), rest == 0 && mainDb().scalar(QStringLiteral(
                                                                 "SELECT COUNT(*) FROM Res_tblPozFact WHERE R_IdFact = ?"),
                                                             {id}).toInt() > 0 ? 1 : 0);
    }
};

// One step of a split session: add a row, edit the n-th row, delete the n-th row,
// or close and reopen the split (a new PaymentSplit on what the opener passes).
struct Step {
    enum Op { Add, Edit, Delete, Reopen } op;
    QString kind;
    double amount = 0;
    // Position among the rows the test itself has added, not a database id. Rows for money
    // received earlier are not counted.
    int index = 0;
    // The part is refused and nothing of it is stored.
    bool refused = false;
};

// The expected cash, card and remainder are the header's values after the last step, and they
// include whatever was received before the split.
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
    // Limits are tested on both sides. With 100,000 on card, a cash row of an invoice of 500,000
    // may be raised to 400,000 but not to 400,001, so an edit counts its own old amount as free
    // again. With 300,000 received earlier, 200,001 is refused because just 200,000 is owed.
    // 12,345,678 - 2,345,678 - 9,999,999 leaves exactly 1, which a loss of digits would hide.
    const QVector<SplitCase> cases = {
        {"cash and card settle", 500000, {{Step::Add, K, 300000}, {Step::Add, C, 200000}}, 300000, 200000, 0},
        {"partial then reopen and finish", 500000,
         {{Step::Add, C, 200000}, {Step::Reopen}, {Step::Add, K, 300000}}, 300000, 200000, 0},
        {"reopen twice without change", 500000, {{Step::Add, K, 100000}, {Step::Reopen}, {Step::Reopen}}, 100000, 0, 400000},
        {"a part above what is owed is refused", 500000,
         {{Step::Add, C, 200000}, {Step::Add, K, 400000, 0, true}, {Step::Add, K, 300000}}, 300000, 200000, 0},
        {"a single part above the invoice", 500000, {{Step::Add, K, 600000, 0, true}}, 0, 0, 500000},
        {"two card parts above the invoice", 100000,
         {{Step::Add, C, 60000}, {Step::Add, C, 60000, 0, true}, {Step::Add, C, 40000}}, 0, 100000, 0},
        {"card far beyond the invoice", 701415, {{Step::Add, C, 999999999, 0, true}}, 0, 0, 701415},
        {"nothing more once settled", 500000, {{Step::Add, C, 500000}, {Step::Add, K, 1, 0, true}}, 0, 500000, 0},
        {"edit lowers a row", 500000, {{Step::Add, K, 500000}, {Step::Edit, K, 100000, 0}}, 100000, 0, 400000},
        {"edit raises a row up to the invoice", 500000,
         {{Step::Add, K, 100000}, {Step::Add, C, 100000}, {Step::Edit, K, 400000, 0}, {Step::Edit, K, 400001, 0, true}},
         400000, 100000, 0},
        {"edit changes kind", 500000, {{Step::Add, K, 200000}, {Step::Edit, C, 200000, 0}}, 0, 200000, 300000},
        {"delete the only row", 500000, {{Step::Add, C, 500000}, {Step::Delete, {}, 0, 0}}, 0, 0, 500000},
        {"a negative part is refused", 500000, {{Step::Add, K, 300000}, {Step::Add, K, -50000, 0, true}}, 300000, 0, 200000},
        {"an edit to a negative part is refused", 500000, {{Step::Add, K, 300000}, {Step::Edit, K, -1, 0, true}}, 300000, 0, 200000},
        {"full precision", 12345678, {{Step::Add, C, 2345678}, {Step::Add, K, 9999999}}, 9999999, 2345678, 1},
        {"a zero part is refused", 500000, {{Step::Add, K, 0, 0, true}}, 0, 0, 500000},
        {"earlier money counts toward what is owed", 500000, {{Step::Add, C, 200001, 0, true}}, 300000, 0, 200000, 300000},
        {"cash received before the split is kept", 500000, {{Step::Add, C, 200000}}, 300000, 200000, 0, 300000},
        {"reopen without rows keeps earlier cash", 500000, {{Step::Reopen}, {Step::Add, K, 200000}}, 500000, 0, 0, 300000},
        {"earlier card part is kept", 500000, {{Step::Add, K, 100000}}, 100000, 300000, 100000, 0, 300000},
        {"earlier cash row can be corrected", 500000, {{Step::Add, C, 200000}, {Step::Delete, {}, 0, 0}}, 300000, 0, 200000, 300000},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The rows always add up to the header: what they sum to is what it received.
        SplitInvoice inv = invoice(c.total, -1, c.paidCash, c.paidCard);
        // Ids in the order the rows were added; the steps address them by position.
        QVector<qint64> ids;
        for (const Step &s : c.steps) {
            // A new object per step, as when the dialog is opened again.
            PaymentSplit split(session);
            if (s.refused) {
                // Taken before the attempt so that the row count and the remainder can be compared
                // afterwards.
                const QSqlRecord before = header(inv.id);
                const auto rowsBefore = split.rows(inv.id).size();
                // Card parts get a terminal so that the refusal comes from the amount and not from
                // an unpicked terminal.
                const QString terminal = s.kind == txt::kKindCard ? QStringLiteral("ملت") : QString();
                // Both branches are cast to void because a conditional expression needs a common
                // type. The row for an edit is listed right here, so it cannot be refused for
                // being out of date.
                EXPECT_THROW(s.op == Step::Add ? void(split.add(inv, s.kind, terminal, s.amount))
                                               : void(split.edit(inv, listedRow(inv, ids.at(s.index)), s.kind, terminal, s.amount)),
                             UserRefusal);
                EXPECT_EQ(split.rows(inv.id).size(), rowsBefore);
                EXPECT_DOUBLE_EQ(header(inv.id).value("CurBaghi").toDouble(), before.value("CurBaghi").toDouble());
                // A refused step stored nothing, so the comparison above takes the place of the
                // balance check.
                continue;
            }
            switch (s.op) {
            case Step::Add: {
                qint64 id = 0;
                // The id of the new row comes back through the last argument and is kept for later
                // edits and deletions.
                split.add(inv, s.kind, s.kind == txt::kKindCard ? QStringLiteral("ملت") : QString(), s.amount, &id);
                ids << id;
                break;
            }
            case Step::Edit:
                split.edit(inv, listedRow(inv, ids.at(s.index)), s.kind, s.kind == txt::kKindCard ? QStringLiteral("ملت") : QString(),
                           s.amount);
                break;
            case Step::Delete:
                // takeAt also drops the id from the list, so the positions of later rows move down
                // by one.
                split.remove(inv, listedRow(inv, ids.takeAt(s.index)));
                break;
            case Step::Reopen:
                // The main order form hands over the remainder, not the total.
                inv.amount = header(inv.id).value("CurBaghi").toDouble();
                // From here on the amount in inv is smaller than the invoice total. With 200,000
                // of 500,000 paid it is 300,000, and a further 300,000 must still settle the
                // invoice: subtracting the stored rows from this amount again would leave just
                // 100,000 to pay.
                split.closeSplit(inv, QStringLiteral("ملت"), false);
                break;
            }
            // Checked against the full total after each accepted step, not just at the end, so a
            // wrong header in the middle cannot be hidden by a later step.
            expectBalanced(inv.id, c.total);
        }
        const QSqlRecord h = header(inv.id);
        EXPECT_DOUBLE_EQ(h.value("CurDaryafti").toDouble(), c.cash);
        EXPECT_DOUBLE_EQ(h.value("CurEtebari").toDouble(), c.card);
        EXPECT_DOUBLE_EQ(h.value("CurBaghi").toDouble(), c.remaining);
        const auto rows = PaymentSplit(session).rows(inv.id);
        // A split whose every part was refused left the header as it was.
        bool wrote = false;
        // Edits, deletions and reopenings count as writes too: after the only row is deleted,
        // ChkEtebari is still 1.
        for (const Step &s : c.steps)
            wrote = wrote || !s.refused;
        EXPECT_EQ(h.value("ChkEtebari").toInt(), wrote ? 1 : 0);
        // Skipped without rows, because the header can hold earlier money while the list is empty.
        // Once there are rows, they have to cover that money too: 300,000 received before plus a
        // card part of 200,000 must list as 500,000.
        if (!rows.isEmpty()) {
            double sum = 0;
            for (const PaymentRow &r : rows)
                sum += r.amount;
            EXPECT_DOUBLE_EQ(sum, c.cash + c.card);
        }
    }
}

// The two refusals have different texts. Too much names what is left, 701,415 - 1,415 = 700,000
// with grouped digits; a negative part gets the text for an amount that is not positive.
TEST_F(PaymentSplitTest, RefusalSaysWhatIsStillOwed)
{
    const SplitInvoice inv = invoice(701415);
    PaymentSplit split(session);
    split.add(inv, txt::kKindCash, QString(), 1415);
    try {
        split.add(inv, txt::kKindCard, QStringLiteral("ملت"), 999999999);
        // Reached only if no refusal was thrown. It records the failure without ending the test,
        // so the second attempt still runs.
        ADD_FAILURE() << "a card part above the invoice was stored";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), txt::kMsgPartAboveOwed + QStringLiteral("700,000"));
    }
    try {
        split.add(inv, txt::kKindCash, QString(), -50000);
        ADD_FAILURE() << "a negative part was stored";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), txt::kMsgPartNotPositive);
    }
}

// A closed day's invoice may still receive what it owes, and keeps what it received.
TEST_F(PaymentSplitTest, FinalInvoiceTakesWhatItOwesAndKeepsItsParts)
{
    // The first part is stored while the invoice is still open, and the flag is then set straight
    // in the database. That gives the final invoice an existing row on which edit and removal can
    // be tried.
    const SplitInvoice inv = invoice(100000);
    PaymentSplit split(session);
    qint64 first = 0;
    split.add(inv, txt::kKindCash, QString(), 40000, &first);
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET Ghatee = 1 WHERE IdSefaresh = ?"), {inv.id});
    // 60,000 is still owed, so one more than that is refused on a final invoice as well. Lowering
    // or removing the stored 40,000 is refused too, since that would take back money already
    // received.
    EXPECT_THROW(split.add(inv, txt::kKindCard, QStringLiteral("ملت"), 60001), UserRefusal);
    EXPECT_THROW(split.edit(inv, listedRow(inv, first), txt::kKindCash, QString(), 10000), UserRefusal);
    EXPECT_THROW(split.remove(inv, listedRow(inv, first)), UserRefusal);
    // Exactly the amount owed is accepted and settles the invoice, both in the returned totals and
    // in the header.
    const SplitTotals t = split.add(inv, txt::kKindCard, QStringLiteral("ملت"), 60000);
    EXPECT_TRUE(t.settled);
    EXPECT_EQ(header(inv.id).value("ChkTasvieh").toInt(), 1);
    EXPECT_EQ(split.rows(inv.id).size(), 2);
}

TEST_F(PaymentSplitTest, RowsCarryTheInvoiceAndCashRowsNoTerminal)
{
    const SplitInvoice inv = invoice(1000);
    qint64 cashId = 0, cardId = 0;
    PaymentSplit split(session);
    // A terminal is passed with the cash part on purpose: it has to be dropped, or the cash row
    // would be listed under a card terminal.
    split.add(inv, txt::kKindCash, QStringLiteral("ملت"), 400, &cashId);
    split.add(inv, txt::kKindCard, QStringLiteral("ملت"), 600, &cardId);
    EXPECT_NE(cashId, cardId);
    const auto rows = split.rows(inv.id);
    // Rows are expected in the order they were added, cash first; the size is asserted because
    // both are indexed below.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].id, cashId);
    EXPECT_EQ(rows[0].terminal, QString());
    EXPECT_EQ(rows[1].terminal, QStringLiteral("ملت"));
    // Read directly from the table because the invoice id, number and date stored with the row are
    // what is being checked here.
    const auto stored = mainDb().row(QStringLiteral("SELECT * FROM Res_tblPozFact WHERE IdPozFact = ?"), {cardId});
    EXPECT_EQ(stored->value("R_IdFact").toLongLong(), inv.id);
    EXPECT_EQ(stored->value("R_NumFact").toInt(), 42);
    EXPECT_EQ(stored->value("DateFact").toString(), QStringLiteral("1403/01/05"));
    // Row changes clear the meal-time text; the opener's close writes its terminal.
    EXPECT_EQ(header(inv.id).value("ZamanSefaresh").toString(), QString());
    // 400 + 600 settles the 1,000, and closing must leave ChkTasvieh at 1 while it writes the
    // terminal text.
    split.closeSplit(inv, QStringLiteral("ملت"), false);
    EXPECT_EQ(header(inv.id).value("ZamanSefaresh").toString(), QStringLiteral("ملت"));
    EXPECT_EQ(header(inv.id).value("ChkTasvieh").toInt(), 1);
}

TEST_F(PaymentSplitTest, ValidationRefusesBeforeAnythingIsWritten)
{
    const SplitInvoice inv = invoice(1000);
    PaymentSplit split(session);
    // validate returns the message to show, or an empty text when the choice is acceptable. The
    // kind is checked before the terminal: with a terminal but no kind, the message still asks for
    // the kind.
    struct Case {
        QString kind, terminal, message;
    } cases[] = {{QString(), QString(), txt::kMsgPickPayKind},
                 {QString(), QStringLiteral("ملت"), txt::kMsgPickPayKind},
                 {txt::kKindCard, QString(), txt::kMsgPickPoz},
                 {txt::kKindCash, QString(), QString()}};
    for (const Case &c : cases)
        EXPECT_EQ(PaymentSplit::validate(c.kind, c.terminal), c.message);
    // add applies the same rule itself, so a caller that did not validate first is refused as
    // well, before the row or the header is touched.
    EXPECT_THROW(split.add(inv, txt::kKindCard, QString(), 100), UserRefusal);
    EXPECT_TRUE(split.rows(inv.id).isEmpty());
    EXPECT_EQ(header(inv.id).value("ChkEtebari").toInt(), 0);
}

// A part has the largest value of a receipt, whatever the invoice owes: a
// code read into the box is refused saying so, nothing is written; the
// largest itself is a part of an invoice that owes it.
TEST_F(PaymentSplitTest, APartAboveTheLargestReceiptIsRefusedNamingTheBox)
{
    // The invoice owes exactly the largest part allowed, so the accepted amount at the end meets
    // both limits at once.
    const SplitInvoice inv = invoice(99'999'999'999);
    PaymentSplit split(session);
    const QString refused = reader::texts::above(txt::kLblAmountReceived, 99'999'999'999);
    // Both amounts are also above what is owed. The expected text shows that the limit of the box
    // is checked first; otherwise the message would name the remainder.
    for (const double amount : {100'000'000'000.0, 6260100012345.0}) {
        try {
            split.add(inv, txt::kKindCash, QString(), amount);
            ADD_FAILURE() << amount;
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), refused);
        }
        EXPECT_TRUE(split.rows(inv.id).isEmpty());
    }
    split.add(inv, txt::kKindCash, QString(), 99'999'999'999);
    EXPECT_EQ(split.rows(inv.id).size(), 1);
}

TEST_F(PaymentSplitTest, InvoiceManagerCloseWritesNothingWhenNothingWasReceived)
{
    // The last argument is what differs from the other closes here. With true and nothing
    // received, the header keeps its meal-time text and ChkEtebari stays 0, where a close with
    // false writes the terminal text.
    const SplitInvoice inv = invoice(1000);
    PaymentSplit split(session);
    split.closeSplit(inv, QStringLiteral("ملت"), true);
    EXPECT_EQ(header(inv.id).value("ChkEtebari").toInt(), 0);
    EXPECT_EQ(header(inv.id).value("ZamanSefaresh").toString(), QStringLiteral("نهار"));
}

TEST_F(PaymentSplitTest, RowsOfAnInvoiceWithoutHeaderAreStoredAgainstTheOpenersAmount)
{
    // No header is stored under this id, so the payable has to come from the amount the opener
    // passed: 800 - 300 leaves 500. The header helpers cannot be used in this test, as they expect
    // a stored row.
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
    // A copy of the session whose Main connection is then replaced, so the two splits reach the
    // same data over separate connections, as two desks would.
    Session second = session;
    second.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(second.connections, db::Role::Security);
    PaymentSplit(session).add(inv, txt::kKindCash, QString(), 300);
    PaymentSplit(second).add(inv, txt::kKindCard, QStringLiteral("ملت"), 200);
    // The second part must be added on top of the first one's header: 1,000 - 300 - 200 = 500. A
    // header computed without the other desk's row would show 800 left.
    const QSqlRecord h = header(inv.id);
    EXPECT_DOUBLE_EQ(h.value("CurDaryafti").toDouble(), 300);
    EXPECT_DOUBLE_EQ(h.value("CurEtebari").toDouble(), 200);
    EXPECT_DOUBLE_EQ(h.value("CurBaghi").toDouble(), 500);
    // Each workstation's dialog offered the whole 500 left; the second part
    // to arrive finds the first and may take only what is still owed.
    PaymentSplit(session).add(inv, txt::kKindCash, QString(), 400);
    // After the 400 just 100 is owed, so the 500 the other dialog still offers is refused and the
    // remainder stays at 100.
    EXPECT_THROW(PaymentSplit(second).add(inv, txt::kKindCard, QStringLiteral("ملت"), 500), UserRefusal);
    EXPECT_DOUBLE_EQ(header(inv.id).value("CurBaghi").toDouble(), 100);
}

// A part as a split dialog listed it, before another workstation lowered it:
// its edit and deletion are refused, the other desk's amount kept; the part
// as listed again is edited.
TEST_F(PaymentSplitTest, APartChangedOnAnotherWorkstationIsNeitherEditedNorDeletedFromTheOlderList)
{
    const SplitInvoice inv = invoice(1000);
    Session second = session;
    second.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(second.connections, db::Role::Security);
    qint64 id = 0;
    PaymentSplit(session).add(inv, txt::kKindCash, QString(), 600, &id);
    // Keeps the row as listed with 600. The other desk's edit may still use it, because at that
    // moment it matches what is stored; after that edit it is out of date.
    const PaymentRow older = listedRow(inv, id);
    PaymentSplit(second).edit(inv, older, txt::kKindCash, QString(), 450);
    // The edit and the removal share the same checks. 700 would fit into the 1,000 invoice, so the
    // refusal can only come from the outdated row, and the text compared below confirms it.
    for (const auto &write : std::initializer_list<std::function<void()>>{
             [&] { PaymentSplit(session).edit(inv, older, txt::kKindCash, QString(), 700); },
             [&] { PaymentSplit(session).remove(inv, older); }}) {
        try {
            write();
            ADD_FAILURE() << "wrote over a part the list no longer shows";
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), db::texts::kChangedElsewhere);
        }
        // Checked after each attempt: the other desk's 450 stands and 550 is still owed.
        EXPECT_DOUBLE_EQ(listedRow(inv, id).amount, 450);
        EXPECT_DOUBLE_EQ(header(inv.id).value("CurBaghi").toDouble(), 550);
    }
    // The same edit to 700 succeeds with a freshly listed row and leaves 300.
    PaymentSplit(session).edit(inv, listedRow(inv, id), txt::kKindCash, QString(), 700);
    EXPECT_DOUBLE_EQ(header(inv.id).value("CurBaghi").toDouble(), 300);
}

} // namespace
