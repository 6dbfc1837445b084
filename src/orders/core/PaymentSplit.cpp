#include "orders/core/PaymentSplit.h"
#include "cash/core/Amounts.h"
#include "common/core/Reader.h"
#include "cash/core/Texts.h"
#include "cash/core/StoredText.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/CustomerLookup.h"
#include "orders/core/Settlement.h"

#include <algorithm>
#include <cmath>

namespace tarvelo::orders {

namespace {
// The split's kinds, captions and refusals are the cash screens' own.
namespace txt = cash::txt;
using cash::hashComma;
using cash::storedParams;
using cash::storedValues;

// The split opens for a user who may settle (Settlement::checkRight): every
// part written, corrected or taken back, and the header when it closes, need
// that right again here.
const WriteRight kSplitAddRight{"orders.PaymentSplit.add", kSettlementFeature, kSettleLevel, texts::kNoSettleRight};
const WriteRight kSplitEditRight{"orders.PaymentSplit.edit", kSettlementFeature, kSettleLevel, texts::kNoSettleRight};
const WriteRight kSplitRemoveRight{"orders.PaymentSplit.remove", kSettlementFeature, kSettleLevel, texts::kNoSettleRight};
const WriteRight kSplitCloseWrite{"orders.PaymentSplit.closeSplit", kSettlementFeature, kSettleLevel, texts::kNoSettleRight};

QVector<PaymentRow> readRows(const db::Database &d, qint64 invoiceId)
{
    QVector<PaymentRow> out;
    for (const QSqlRecord &r : d.rows(QStringLiteral("SELECT IdPozFact, TypeDaryaft, NamePoz, Mablagh FROM Res_tblPozFact "
                                                     "WHERE R_IdFact = ? ORDER BY IdPozFact"),
                                      {invoiceId}))
        out << PaymentRow{r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString(), r.value(3).toDouble()};
    return out;
}

double payableOf(const db::Database &d, const SplitInvoice &invoice)
{
    const QVariant total =
        d.scalar(QStringLiteral("SELECT CurTotal FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {invoice.id});
    return total.isValid() ? total.toDouble() : invoice.amount;
}

// What an invoice without split rows already received at the order screen,
// as rows (identity 0): its cash part, and its card part under the terminal
// the header names when that is a registered terminal.
QVector<PaymentRow> earlierPayments(const db::Database &d, qint64 invoiceId)
{
    QVector<PaymentRow> out;
    const auto h = d.row(QStringLiteral("SELECT CurDaryafti, CurEtebari, ZamanSefaresh FROM Res_tblSefaresh WHERE IdSefaresh = ?"),
                         {invoiceId});
    if (!h)
        return out;
    const double cash = h->value(0).toDouble();
    const double card = h->value(1).toDouble();
    if (cash > 0)
        out << PaymentRow{0, txt::kKindCash, QString(), cash};
    if (card > 0) {
        const QString named = h->value(2).toString();
        const bool isTerminal =
            !named.isEmpty()
            && d.row(QStringLiteral("SELECT 1 FROM Res_tblPoz WHERE NamePoz = ?"), {named}).has_value();
        out << PaymentRow{0, txt::kKindCard, isTerminal ? named : QString(), card};
    }
    return out;
}

// The rows the split works on: the stored ones, or what the invoice received before any.
QVector<PaymentRow> effectiveRows(const db::Database &d, qint64 invoiceId)
{
    const QVector<PaymentRow> stored = readRows(d, invoiceId);
    return stored.isEmpty() ? earlierPayments(d, invoiceId) : stored;
}

qint64 insertRow(const db::Database &d, const SplitInvoice &invoice, const QString &kind, const QString &terminal,
                 double amount)
{
    return d.insert(QStringLiteral("Res_tblPozFact"),
                    storedValues({{QStringLiteral("R_IdFact"), invoice.id},
                                  {QStringLiteral("R_NumFact"), invoice.number},
                                  {QStringLiteral("DateFact"), invoice.date},
                                  {QStringLiteral("TypeDaryaft"), kind},
                                  {QStringLiteral("NamePoz"), kind == txt::kKindCash ? QString() : terminal},
                                  {QStringLiteral("Mablagh"), amount}}),
                    QStringLiteral("IdPozFact"));
}

bool isFinal(const db::Database &d, qint64 invoiceId)
{
    return d.scalar(QStringLiteral("SELECT COALESCE(Ghatee, 0) FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {invoiceId}).toInt() != 0;
}

// What a row stores is read as the box reads it: whole rials above zero,
// whoever hands it over.
void refuseNotPositive(double amount)
{
    if (!(amount > 0))
        throw UserRefusal(txt::kMsgPartNotPositive);
    reader::stored(amount, receiptField(txt::kLblAmountReceived)).orRefuse();
}

// Run after the row is written, inside its transaction and under the
// header's row lock: the rows together may reach what the invoice is to
// be paid, never more (another workstation's rows included).
void refuseAboveOwed(const db::Database &d, const SplitInvoice &invoice, double amount)
{
    const SplitTotals t = PaymentSplit::compute(payableOf(d, invoice), readRows(d, invoice.id));
    if (t.entered > t.payable) {
        const double owed = std::max(0.0, t.payable - (t.entered - amount));
        throw UserRefusal(txt::kMsgPartAboveOwed + hashComma(owed));
    }
}

// The header's row lock: two workstations changing one invoice's rows run
// one after the other, each seeing the other's rows.
// Then the payable the opener showed is the one the rows pay.
void lockHeader(const db::Database &d, const SplitInvoice &invoice)
{
    const bool there =
        d.execAffected(QStringLiteral("UPDATE Res_tblSefaresh SET ChkEtebari = ChkEtebari WHERE IdSefaresh = ?"), {invoice.id}) > 0;
    // An invoice its opener showed and another workstation deleted since
    // takes no part; an identity with no header is still split against the
    // opener's amount.
    if (invoice.shownPayable >= 0 && !there)
        throw UserRefusal(db::texts::kChangedElsewhere);
    if (invoice.shownPayable >= 0 && std::abs(payableOf(d, invoice) - invoice.shownPayable) >= 1)
        throw UserRefusal(db::texts::kChangedElsewhere);
}

// Inside the write, after the header's lock: the row as the split listed it.
void refuseRowChanged(const db::Database &d, const SplitInvoice &invoice, const PaymentRow &shown)
{
    for (const PaymentRow &now : readRows(d, invoice.id))
        if (now.id == shown.id) {
            if (now.kind != shown.kind || now.terminal != shown.terminal || now.amount != shown.amount)
                throw UserRefusal(db::texts::kChangedElsewhere);
            return;
        }
    throw UserRefusal(db::texts::kChangedElsewhere);
}

// The first split row of an invoice starts from what it already received:
// those payments are stored as rows first, so the recomputed header keeps them.
void storeEarlierPayments(const db::Database &d, const SplitInvoice &invoice)
{
    // The header's row lock keeps two workstations from both storing them.
    lockHeader(d, invoice);
    if (!readRows(d, invoice.id).isEmpty())
        return;
    for (const PaymentRow &r : earlierPayments(d, invoice.id))
        insertRow(d, invoice, r.kind, r.terminal, r.amount);
}
} // namespace

PaymentSplit::PaymentSplit(const Session &session) : m_session(session) {}

SplitTotals PaymentSplit::compute(double payable, const QVector<PaymentRow> &rows)
{
    SplitTotals t;
    t.payable = std::max(0.0, payable);
    t.rows = int(rows.size());
    double cashSum = 0;
    double cardSum = 0;
    for (const PaymentRow &r : rows) {
        t.entered += r.amount;
        (r.kind == txt::kKindCash ? cashSum : cardSum) += r.amount;
    }
    t.card = std::min(std::max(0.0, cardSum), t.payable);
    t.cash = std::min(std::max(0.0, cashSum), t.payable - t.card);
    t.remaining = t.payable - t.card - t.cash;
    t.change = std::max(0.0, cashSum) + std::max(0.0, cardSum) - t.card - t.cash;
    t.settled = t.rows > 0 && t.remaining == 0;
    return t;
}

QString PaymentSplit::validate(const QString &kind, const QString &terminal)
{
    if (kind.isEmpty())
        return txt::kMsgPickPayKind;
    if (kind == txt::kKindCard && terminal.isEmpty())
        return txt::kMsgPickPoz;
    return QString();
}

QVector<PaymentRow> PaymentSplit::rows(qint64 invoiceId) const
{
    return readRows(m_session.main(), invoiceId);
}

QVector<PaymentRow> PaymentSplit::listed(qint64 invoiceId) const
{
    return effectiveRows(m_session.main(), invoiceId);
}

double PaymentSplit::payable(const SplitInvoice &invoice) const
{
    return payableOf(m_session.main(), invoice);
}

SplitTotals PaymentSplit::totals(const SplitInvoice &invoice) const
{
    return compute(payable(invoice), effectiveRows(m_session.main(), invoice.id));
}

SplitTotals PaymentSplit::writeHeader(const db::Database &d, const SplitInvoice &invoice, const QString *zaman) const
{
    if (!d.inTransaction())
        throw AppError(errors::General, QStringLiteral("The invoice header must be written inside a transaction."));
    // Taking the header's row lock first makes concurrent splits of one
    // invoice run one after the other, each seeing the other's rows.
    d.exec(QStringLiteral("UPDATE Res_tblSefaresh SET ChkEtebari = 1 WHERE IdSefaresh = ?"), {invoice.id});
    const SplitTotals t = compute(payableOf(d, invoice), readRows(d, invoice.id));
    CustomerLookup::refuseBeyondCredit(d, m_session.settings.flag(QStringLiteral("chk16")), invoice.id, t.cash);
    QString sql = QStringLiteral("UPDATE Res_tblSefaresh SET CurEtebari = ?, CurDaryafti = ?, CurBaghi = ?, "
                                 "ChkEtebari = 1, ChkTasvieh = ?, ZamanSefaresh = ? WHERE IdSefaresh = ?");
    d.exec(sql, storedParams({t.card, t.cash, t.remaining, t.settled ? 1 : 0, zaman ? *zaman : QString(), invoice.id}));
    return t;
}

SplitTotals PaymentSplit::add(const SplitInvoice &invoice, const QString &kind, const QString &terminal, double amount,
                              qint64 *newRowId) const
{
    const Grant grant = m_session.access.grant(kSplitAddRight);
    const QString message = validate(kind, terminal);
    if (!message.isEmpty())
        throw UserRefusal(message);
    refuseNotPositive(amount);
    const db::Database &d = m_session.main();
    return db::inTransaction(d, grant, [&] {
        storeEarlierPayments(d, invoice);
        const qint64 id = insertRow(d, invoice, kind, terminal, amount);
        refuseAboveOwed(d, invoice, amount);
        if (newRowId)
            *newRowId = id;
        return writeHeader(d, invoice);
    });
}

SplitTotals PaymentSplit::edit(const SplitInvoice &invoice, const PaymentRow &shown, const QString &kind,
                               const QString &terminal, double amount) const
{
    const Grant grant = m_session.access.grant(kSplitEditRight);
    const QString message = validate(kind, terminal);
    if (!message.isEmpty())
        throw UserRefusal(message);
    refuseNotPositive(amount);
    const db::Database &d = m_session.main();
    return db::inTransaction(d, grant, [&] {
        lockHeader(d, invoice);
        // A final invoice keeps what it received: a part is never lowered or moved.
        if (isFinal(d, invoice.id))
            throw UserRefusal(txt::kMsgFinalPartFixed);
        refuseRowChanged(d, invoice, shown);
        d.exec(QStringLiteral("UPDATE Res_tblPozFact SET NamePoz = ?, TypeDaryaft = ?, Mablagh = ? WHERE IdPozFact = ? AND R_IdFact = ?"),
               storedParams({kind == txt::kKindCash ? QString() : terminal, kind, amount, shown.id, invoice.id}));
        refuseAboveOwed(d, invoice, amount);
        return writeHeader(d, invoice);
    });
}

SplitTotals PaymentSplit::remove(const SplitInvoice &invoice, const PaymentRow &shown) const
{
    const Grant grant = m_session.access.grant(kSplitRemoveRight);
    const db::Database &d = m_session.main();
    return db::inTransaction(d, grant, [&] {
        lockHeader(d, invoice);
        if (isFinal(d, invoice.id))
            throw UserRefusal(txt::kMsgFinalPartFixed);
        refuseRowChanged(d, invoice, shown);
        d.exec(QStringLiteral("DELETE FROM Res_tblPozFact WHERE IdPozFact = ? AND R_IdFact = ?"), {shown.id, invoice.id});
        return writeHeader(d, invoice);
    });
}

SplitTotals PaymentSplit::closeSplit(const SplitInvoice &invoice, const QString &openerTerminal, bool onlyWhenReceived) const
{
    const Grant grant = m_session.access.grant(kSplitCloseWrite);
    const db::Database &d = m_session.main();
    return db::inTransaction(d, grant, [&] {
        const QVector<PaymentRow> stored = readRows(d, invoice.id);
        // Without split rows the header still holds what the order screen
        // received; rewriting it from no rows would wipe that payment.
        if (stored.isEmpty())
            return compute(payableOf(d, invoice), earlierPayments(d, invoice.id));
        const SplitTotals now = compute(payableOf(d, invoice), stored);
        if (onlyWhenReceived && now.entered <= 0)
            return now;
        return writeHeader(d, invoice, &openerTerminal);
    });
}

} // namespace tarvelo::orders
