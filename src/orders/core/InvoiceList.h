#pragma once
// The invoices of the order form's invoice tab: those of the user's
// numbering period (or the whole fiscal year), narrowed to settled or
// unsettled ones, to the current user's and by one typed filter. Every typed
// value reaches the query as a bound value.
#include "common/session/Session.h"

#include <QVector>

#include <optional>

namespace tarvelo::orders {

enum class SettledChoice { All, Unsettled, Settled };
enum class InvoiceFilterKind { CustomerName, CustomerCode, InvoiceNumber, InvoiceDate };

struct InvoiceListFilter {
    SettledChoice settled = SettledChoice::Unsettled;
    bool currentUserOnly = false; // chkUserOnly
    bool wholeYear = false;       // chkNoMabna
    InvoiceFilterKind kind = InvoiceFilterKind::InvoiceNumber;
    QString text;                 // txtFilter; empty: no filter

    // The filter list's item text as a kind ("شماره فاكتور" for any other).
    static InvoiceFilterKind kindFromText(const QString &item);
};

struct InvoiceListRow {
    qint64 id = 0;          // IdSefaresh
    qint64 number = 0;      // NumberSefaresh
    QString date;           // DateSefaresh
    QString customer;       // NameMoshtari
    QString table;          // NumberMiz
    double payable = 0;     // CurTotal
    double remaining = 0;   // CurBaghi
    double cash = 0;        // CurDaryafti
    double card = 0;        // CurEtebari
    QString courier;        // txtNamePayek
    QString dispatchTime;   // txtTimePeyk
    bool final = false;     // Ghatee
    qint64 customerCode = 0; // CodeMoshtari

    // Still owed: the list marks the row and offers settling it.
    bool owes() const { return remaining > 0; }
    // Something received but not all of it.
    bool partlyPaid() const { return owes() && (cash > 0 || card > 0); }
};

class InvoiceList {
public:
    explicit InvoiceList(const Session &session) : m_session(session) {}

    // The rows for `filter`; nothing when the user has no order settings
    // (the list then stays as it was). A customer code or invoice number
    // filter that is not a number is refused with the wrong-code message.
    std::optional<QVector<InvoiceListRow>> fill(const InvoiceListFilter &filter) const;

private:
    const Session &m_session;
};

} // namespace tarvelo::orders
