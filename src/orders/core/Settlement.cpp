/*
 * Moves an invoice's money between owed, cash and card, and keeps its header in Res_tblSefaresh in
 * step with its split rows in Res_tblPozFact. Each writing action takes its grant, opens a
 * transaction and reads the header under lock with readForWrite before it changes anything.
 * settle, unsettle and payByCard then compare that header with what the screen showed. Once an
 * invoice has split rows, they are the source of its header, so a row added without recomputing
 * the header would leave the two disagreeing.
 */
#include "orders/core/Settlement.h"

#include "common/text/Literal.h"
#include "orders/core/PaymentSplit.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"
#include "orders/core/CustomerLookup.h"
#include "orders/core/InvoiceRowLock.h"
#include "orders/core/OrderTexts.h"

#include <algorithm>
#include <cmath>

namespace tarvelo::orders {

namespace {

// Receiving an invoice's money, or giving it back, needs the settlement
// feature's level above 2.
const WriteRight kSettleRight{"orders.Settlement.settle", kSettlementFeature, kSettleLevel, texts::kNoSettleRight};
const WriteRight kUnsettleRight{"orders.Settlement.unsettle", kSettlementFeature, kSettleLevel, texts::kNoSettleRight};
const WriteRight kCardPaymentRight{"orders.Settlement.payByCard", kSettlementFeature, kSettleLevel, texts::kNoSettleRight};
// The split of a payment: the check before it opens and the header written
// from its parts when it closes.
const WriteRight kSplitCloseRight{"orders.Settlement.closeSplit", kSettlementFeature, kSettleLevel, texts::kNoSettleRight};

// What the actions need of the locked header besides its money: the number and date that addPart
// copies onto each split row, and the terminal already named there, which payByCard needs before
// it replaces it.
struct Stored {
    InvoiceMoney money;
    qint64 number = 0;
    QString date;
    QString terminal; // ZamanSefaresh
};

// What a final invoice (its day closed) still allows: receiving what it
// owes, never giving back what it received.
enum class Final { Refuse, MayReceive };

// Call it inside the transaction that writes, so that the lock covers the read and the write
// together. A final invoice is refused unless the caller passes MayReceive, which the actions that
// only take money in do.
Stored readForWrite(const db::Database &main, qint64 id, Final final = Final::Refuse,
                    const QString &gone = texts::kNothingToSettle)
{
    const QString sql = forInvoiceWrite(
        main, lit(u"SELECT CurTotal, CurDaryafti, CurEtebari, CurBaghi, ChkTasvieh, NumberSefaresh, DateSefaresh, ZamanSefaresh, Ghatee "
                   u"FROM Res_tblSefaresh WHERE IdSefaresh = ?"));
    const auto row = main.row(sql, {id});
    if (!row)
        throw UserRefusal(gone);
    // A final invoice belongs to a closed cash box: what it received stays.
    if (final == Final::Refuse && row->value(8).toInt() != 0)
        throw UserRefusal(texts::kFinalNoEdit);
    Stored st;
    // Values are taken by position in the SELECT above, so a column added in its middle shifts all
    // that follow. InvoiceMoney is filled in its declared order: payable, cash, card, remaining,
    // settled.
    st.money = {row->value(0).toDouble(), row->value(1).toDouble(), row->value(2).toDouble(), row->value(3).toDouble(),
                row->value(4).toInt() != 0};
    st.number = row->value(5).toLongLong();
    st.date = row->value(6).toString();
    st.terminal = row->value(7).toString();
    return st;
}

// An empty result means that only the header holds the invoice's money. The actions read this
// again after addPart, so that the new row counts in the recomputed header.
QVector<PaymentPart> parts(const db::Database &main, qint64 id)
{
    QVector<PaymentPart> out;
    for (const QSqlRecord &r : main.rows(lit(u"SELECT TypeDaryaft, Mablagh FROM Res_tblPozFact WHERE R_IdFact = ? ORDER BY IdPozFact"), {id}))
        out << PaymentPart{r.value(0).toString(), r.value(1).toDouble()};
    return out;
}

// Inserts the split row only; the caller must still recompute the header from all rows and store
// it with writeMoney.
void addPart(const db::Database &main, qint64 id, const Stored &st, const QString &kind, const QString &terminal, double amount)
{
    main.insert(lit(u"Res_tblPozFact"), {{lit(u"R_IdFact"), id},
                                      {lit(u"R_NumFact"), st.number},
                                      {lit(u"DateFact"), st.date},
                                      {lit(u"TypeDaryaft"), kind},
                                      {lit(u"NamePoz"), terminal},
                                      {lit(u"Mablagh"), amount}});
}

// Where the order screens judge a credit customer's orders by his credit,
// what his invoice receives in cash is spent of it: judged as the order's
// save judges it, under the credit tables' lock.
void writeMoney(const Session &session, const db::Database &main, qint64 id, const InvoiceMoney &m, const db::ColumnValues &more = {})
{
    // Comes before the header update and judges the whole cash the invoice will hold, not just the
    // amount received now.
    CustomerLookup::refuseBeyondCredit(main, session.settings.flag(lit(u"chk16")), id, m.cash);
    db::ColumnValues v{{lit(u"CurDaryafti"), m.cash}, {lit(u"CurEtebari"), m.card}, {lit(u"CurBaghi"), m.remaining}, {lit(u"ChkTasvieh"), m.settled ? 1 : 0}};
    v += more;
    main.update(lit(u"Res_tblSefaresh"), v, lit(u"IdSefaresh = ?"), {id});
}

} // namespace

InvoiceMoney moneyForWrite(const db::Database &main, qint64 invoiceId, const QString &gone, bool finalMayReceive)
{
    return readForWrite(main, invoiceId, finalMayReceive ? Final::MayReceive : Final::Refuse, gone).money;
}

// Any kind other than cash counts as card. With payable 100, card 70 and cash 50, the result is
// card 70, cash 30 and remaining 0; the other 20 is change.
InvoiceMoney Settlement::fromParts(double payable, const QVector<PaymentPart> &parts)
{
    QVector<orders::PaymentRow> rows;
    for (const PaymentPart &p : parts)
        rows << orders::PaymentRow{0, p.kind == texts::kKindCash ? texts::kKindCash : texts::kKindCard, QString(), p.amount};
    const orders::SplitTotals t = orders::PaymentSplit::compute(payable, rows);
    InvoiceMoney m;
    m.payable = t.payable;
    m.cash = t.cash;
    m.card = t.card;
    m.remaining = t.remaining;
    m.settled = m.remaining == 0;
    return m;
}

// Uses the same right as settle, so this early check and the action itself cannot disagree on
// level or message.
void Settlement::checkRight() const
{
    m_session.access.require(kSettleRight.feature(), kSettleRight.level(), kSettleRight.refusal());
}

// Goes through the locking read although it writes nothing. A final invoice is read too, and one
// that is not stored is refused.
InvoiceMoney Settlement::money(qint64 invoiceId) const
{
    return readForWrite(m_session.main(), invoiceId, Final::MayReceive).money;
}

// Columns are found by name, so their order in the row does not matter, but a column absent from
// the row reads as 0.
InvoiceMoney moneyOf(const QSqlRecord &header)
{
    return {header.value(lit(u"CurTotal")).toDouble(), header.value(lit(u"CurDaryafti")).toDouble(), header.value(lit(u"CurEtebari")).toDouble(),
            header.value(lit(u"CurBaghi")).toDouble(), header.value(lit(u"ChkTasvieh")).toInt() != 0};
}

void ShownInvoice::refuseChanged(const db::Database &main, qint64 invoiceId, const InvoiceMoney &now) const
{
    // With a whole order shown, the comparison covers the order and `now` is not used. The id is
    // checked first, since an order loaded for another invoice says nothing about this one.
    if (m_order) {
        if (m_order->record.header.id != invoiceId)
            throw UserRefusal(db::texts::kChangedElsewhere);
        refuseChangedSince(main, *m_order);
        return;
    }
    // Stored amounts are whole rials.
    const auto differs = [](double a, double b) { return std::abs(a - b) >= 1; };
    if (differs(now.payable, m_money.payable) || differs(now.cash, m_money.cash) || differs(now.card, m_money.card)
        || differs(now.remaining, m_money.remaining) || now.settled != m_money.settled)
        throw UserRefusal(db::texts::kChangedElsewhere);
}

void Settlement::checkUnchanged(qint64 invoiceId, const ShownInvoice &shown) const
{
    // Read under the invoice's write lock, as the split's first step.
    const Grant grant = m_session.access.grant(kSplitCloseRight);
    const db::Database &main = m_session.main();
    // Writes nothing; the transaction is there for the locked read that refuseChanged requires.
    db::inTransaction(main, grant, [&] {
        const Stored st = readForWrite(main, invoiceId, Final::MayReceive);
        shown.refuseChanged(main, invoiceId, st.money);
    });
}

InvoiceMoney Settlement::settle(qint64 invoiceId, const ShownInvoice &shown) const
{
    const Grant grant = m_session.access.grant(kSettleRight);
    const db::Database &main = m_session.main();
    return db::inTransaction(main, grant, [&] {
        const Stored st = readForWrite(main, invoiceId, Final::MayReceive);
        shown.refuseChanged(main, invoiceId, st.money);
        InvoiceMoney m = st.money;
        // Returns before any write, so settling twice adds no second cash row. payByCard refuses
        // in the same case instead.
        if (m.remaining <= 0)
            return m; // nothing owed: nothing is received
        // With split rows present the cash must become a row as well, or the next recomputation
        // from the rows would lose it.
        if (!parts(main, invoiceId).isEmpty()) {
            addPart(main, invoiceId, st, texts::kKindCash, QString(), m.remaining);
            m = fromParts(m.payable, parts(main, invoiceId));
        } else {
            // Without split rows the header is set directly. Payable 100, cash 20 and card 30 give
            // cash 70: the earlier 20 is contained in it. The lower bound keeps cash at 0 when
            // card exceeds payable.
            m.cash = std::max(0.0, m.payable - m.card);
            m.remaining = 0;
            m.settled = true;
        }
        writeMoney(m_session, main, invoiceId, m);
        return m;
    });
}

InvoiceMoney Settlement::unsettle(qint64 invoiceId, const ShownInvoice &shown) const
{
    const Grant grant = m_session.access.grant(kUnsettleRight);
    const db::Database &main = m_session.main();
    return db::inTransaction(main, grant, [&] {
        // Read with the default Final::Refuse, which is what keeps a closed day's receipts in
        // place.
        InvoiceMoney m = readForWrite(main, invoiceId).money;
        shown.refuseChanged(main, invoiceId, m);
        m.cash = m.card = 0;
        m.remaining = m.payable;
        // Only an invoice with nothing payable stays settled after this.
        m.settled = m.remaining == 0;
        writeMoney(m_session, main, invoiceId, m, {{lit(u"ChkEtebari"), 0}, {lit(u"ZamanSefaresh"), QString()}});
        // The split rows must go with the header's money: a later settle that found them would
        // count the old payments again.
        main.exec(lit(u"DELETE FROM Res_tblPozFact WHERE R_IdFact = ?"), {invoiceId});
        return m;
    });
}

InvoiceMoney Settlement::payByCard(qint64 invoiceId, const QString &terminal, const ShownInvoice &shown) const
{
    const Grant grant = m_session.access.grant(kCardPaymentRight);
    // Refused before the transaction opens, so no invoice is locked for a missing choice.
    if (terminal.trimmed().isEmpty())
        throw UserRefusal(texts::kPickTerminal);
    const db::Database &main = m_session.main();
    return db::inTransaction(main, grant, [&] {
        const Stored st = readForWrite(main, invoiceId, Final::MayReceive);
        shown.refuseChanged(main, invoiceId, st.money);
        // A card payment of nothing would only move the terminal's name.
        if (st.money.remaining <= 0)
            throw UserRefusal(texts::kAlreadySettled);
        // The split rows carry every part, so earlier ones are written first.
        if (parts(main, invoiceId).isEmpty()) {
            // An invoice paid so far without split rows gets them now. With payable 100 and cash
            // 40, a cash row of 40 goes in before the card row of 60; from the card row alone,
            // fromParts would still show 40 owed.
            if (st.money.cash > 0)
                addPart(main, invoiceId, st, texts::kKindCash, QString(), st.money.cash);
            // The earlier card amount is booked on the terminal the header named until now, not on
            // the one picked for this payment.
            if (st.money.card > 0)
                addPart(main, invoiceId, st, texts::kKindCard, st.terminal, st.money.card);
        }
        addPart(main, invoiceId, st, texts::kKindCard, terminal, st.money.remaining);
        const InvoiceMoney m = fromParts(st.money.payable, parts(main, invoiceId));
        // The header keeps one terminal name, the latest; earlier ones remain on their split rows.
        writeMoney(m_session, main, invoiceId, m, {{lit(u"ChkEtebari"), 1}, {lit(u"ZamanSefaresh"), terminal}});
        return m;
    });
}

InvoiceMoney Settlement::closeSplit(qint64 invoiceId, const QString &terminal) const
{
    const Grant grant = m_session.access.grant(kSplitCloseRight);
    const db::Database &main = m_session.main();
    return db::inTransaction(main, grant, [&] {
        const Stored st = readForWrite(main, invoiceId, Final::MayReceive);
        // The payable handed over is the one just read under the lock, not one a screen
        // remembered.
        orders::PaymentSplit(m_session).closeSplit({invoiceId, st.number, st.date, st.money.payable}, terminal, false);
        // Read back from the row inside the same transaction, so the caller gets what was stored.
        return money(invoiceId);
    });
}

} // namespace tarvelo::orders
