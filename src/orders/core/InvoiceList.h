#pragma once
// The invoices of the order form's invoice tab and of the invoice manager:
// those of the user's numbering period (or the whole fiscal year), narrowed
// to settled or unsettled ones, to the current user's and by typed filters.
// Every typed value reaches the query as a bound value.
#include "common/db/RowStamp.h"
#include "common/session/Session.h"

#include <QSqlRecord>
#include <QVector>

#include <optional>

namespace tarvelo::orders {

enum class SettledChoice { All, Unsettled, Settled };
enum class InvoiceFilterKind { CustomerName, CustomerCode, InvoiceNumber, InvoiceDate, Table, Courier };

struct TypedInvoiceFilter {
    InvoiceFilterKind kind = InvoiceFilterKind::InvoiceNumber;
    QString text; // empty: no filter
};

struct InvoiceListFilter {
    SettledChoice settled = SettledChoice::Unsettled;
    bool currentUserOnly = false; // chkUserOnly
    bool wholeYear = false;       // chkNoMabna
    InvoiceFilterKind kind = InvoiceFilterKind::InvoiceNumber;
    QString text;                 // txtFilter; empty: no filter
    // Further typed filters, each of which must hold (the manager's boxes).
    QVector<TypedInvoiceFilter> more;
    // The manager's date box: a daily period is the box's day (an empty box
    // lists nothing), and a day in the box narrows any period to that day.
    std::optional<QString> dateBox;

    // The filter list's item text as a kind ("شماره فاكتور" for any other).
    static InvoiceFilterKind kindFromText(const QString &item);
};

struct InvoiceListRow {
    qint64 id = 0;          // IdSefaresh
    qint64 number = 0;      // NumberSefaresh
    QString date;           // DateSefaresh
    QString time;           // TimeSabtSefaresh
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
    QString address;        // AddressMoshtari
    QString mobile;         // txtMobile
    bool settled = false;   // ChkTasvieh

    // The invoice's version from the read that listed it: what a settlement
    // or payment of the picked row carries. It is made from the fields above
    // as that read filled them, when a write asks for it, so the list pays
    // only for the rows acted on; a writer checks it against the invoice as
    // the list would read it now (InvoiceList::refuseIfChangedSinceListed).
    // Nothing for a row no read listed.
    std::optional<db::Loaded> version() const;
    // After a write of the row (a courier given or taken off), the version
    // that write left, which the row carries from then on.
    void setVersion(std::optional<db::Loaded> written);

    // Still owed: the list marks the row and offers settling it.
    bool owes() const { return remaining > 0; }
    // Something received but not all of it.
    bool partlyPaid() const { return owes() && (cash > 0 || card > 0); }

private:
    bool m_listed = false;
    std::optional<db::Loaded> m_written;
    friend class InvoiceList;
};

class InvoiceList {
public:
    explicit InvoiceList(const Session &session) : m_session(session) {}

    // The rows for `filter`; nothing when the user has no order settings
    // (the list then stays as it was). A customer code or invoice number
    // filter that is not a number is refused with the wrong-code message.
    std::optional<QVector<InvoiceListRow>> fill(const InvoiceListFilter &filter) const;

    // The stamped read of one invoice as the list reads it, for a writer's
    // check of a listed row's version; and a row of it as the list gives it.
    static QString stampedRead();
    static InvoiceListRow listedRow(const QSqlRecord &r);
    // The columns another list of invoices reads along with its own, so that
    // it keeps each row's version as this list would (listedVersion).
    static QStringList listedColumns();
    static db::Loaded listedVersion(const QSqlRecord &r);
    // Inside the write's transaction: refuses as changed elsewhere when the
    // invoice, read under its row lock, differs from the row the list showed
    // (`listed`, its version from the list's read).
    static void refuseIfChangedSinceListed(const db::Database &main, qint64 invoiceId, const db::Loaded &listed);
    // The same check, told rather than refused: true when the invoice differs
    // from the listed row or is gone.
    static bool changedSinceListed(const db::Database &main, qint64 invoiceId, const db::Loaded &listed);
    // The invoice's version as the list would read its row now (inside a
    // write: as that write leaves it); nothing when there is no such invoice.
    static std::optional<db::Loaded> listedVersionOf(const db::Database &main, qint64 invoiceId);

private:
    // A row from anything that gives the stamped read's columns by position.
    template <typename Read>
    static InvoiceListRow listedRow(const Read &r);

    const Session &m_session;
};

} // namespace tarvelo::orders
