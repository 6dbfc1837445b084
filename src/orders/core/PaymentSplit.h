#pragma once
#include <QString>
#include <QVector>

namespace tarvelo {
class Session;
namespace db {
class Database;
}
} // namespace tarvelo

namespace tarvelo::orders {

// The invoice handed to the split by its opener.
struct SplitInvoice {
    qint64 id = 0;      // Res_tblSefaresh.IdSefaresh
    qint64 number = 0;  // its NumberSefaresh, copied on each new row
    QString date;       // its DateSefaresh, copied on each new row
    double amount = 0;  // what the opener offers as payable; used only when the header is missing
    // The payable the opener showed when it opened the split; a row is
    // refused while the header's differs or the header is gone (another
    // workstation changed or deleted the invoice meanwhile). Below 0: not
    // checked.
    double shownPayable = -1;
};

struct PaymentRow {
    qint64 id = 0; // IdPozFact
    QString kind;  // "نقدي" or "اعتباري"
    QString terminal;
    double amount = 0;
};

// An invoice's settlement as the header records it. Always
// cash + card + remaining == payable, none of them negative.
struct SplitTotals {
    double payable = 0;
    double entered = 0;  // sum of all rows as typed
    double cash = 0;     // CurDaryafti
    double card = 0;     // CurEtebari
    double remaining = 0; // CurBaghi
    double change = 0;   // entered beyond the payable amount: handed back
    bool settled = false; // ChkTasvieh
    int rows = 0;
};

// The payment split of one invoice: its rows in Res_tblPozFact and the
// settlement columns of its header, which every change of the rows
// recomputes from the invoice's payable amount and all its rows, in the
// same transaction. Reopening the split, overpaying or changing rows after
// a partial payment therefore never doubles or drives the remainder negative.
class PaymentSplit {
public:
    explicit PaymentSplit(const Session &session);

    // Pure arithmetic of the header: rows other than cash count as card money;
    // a kind whose rows sum below zero counts as nothing; card money first,
    // then cash, up to the payable amount; what is left is the remainder and
    // what exceeds it is change.
    static SplitTotals compute(double payable, const QVector<PaymentRow> &rows);

    // The first failing check of a row's entry, or an empty text.
    static QString validate(const QString &kind, const QString &terminal);

    QVector<PaymentRow> rows(qint64 invoiceId) const;
    // What the split lists: the stored rows, or, before there are any, what
    // the invoice already received at the order screen (identity 0; stored
    // as rows by the first part added).
    QVector<PaymentRow> listed(qint64 invoiceId) const;
    // The header's payable amount, or the opener's amount when there is no header.
    double payable(const SplitInvoice &invoice) const;
    // Totals as stored now, without writing anything. An invoice without
    // rows counts what its header already received (cash and card).
    SplitTotals totals(const SplitInvoice &invoice) const;

    // Each change writes the row and the header in one transaction; returns the new totals.
    // The first row of an invoice that already received money at the order
    // screen is preceded by rows for that money, so the split adds to it.
    SplitTotals add(const SplitInvoice &invoice, const QString &kind, const QString &terminal, double amount,
                    qint64 *newRowId = nullptr) const;
    // An edit or a deletion is of the row `shown` as the split listed it:
    // a row another workstation changed or deleted since is refused.
    SplitTotals edit(const SplitInvoice &invoice, const PaymentRow &shown, const QString &kind, const QString &terminal,
                     double amount) const;
    SplitTotals remove(const SplitInvoice &invoice, const PaymentRow &shown) const;

    // The openers' write after the split has closed: the same totals, with
    // the terminal picked in the opener's own terminal box. With
    // `onlyWhenReceived` nothing is written when the rows add up to nothing;
    // an invoice without rows is never rewritten.
    SplitTotals closeSplit(const SplitInvoice &invoice, const QString &openerTerminal, bool onlyWhenReceived) const;

    // Recomputes and writes the header inside the caller's open transaction;
    // cash received beyond a credit customer's credit, where orders are
    // judged by it, is refused.
    SplitTotals writeHeader(const db::Database &mainDb, const SplitInvoice &invoice, const QString *zamanSefaresh = nullptr) const;

private:
    const Session &m_session;
};

} // namespace tarvelo::orders
