#pragma once
// Reads and writes the order record: a new order, an edit of a saved one and
// a deletion, each one transaction with its number and change-log entry.
// Every order screen saves through this class.
#include "common/db/RowStamp.h"
#include "common/session/Session.h"
#include "orders/core/ChangeLog.h"
#include "orders/core/CustomerLookup.h"
#include "orders/core/OrderPolicy.h"
#include "orders/core/InvoiceNumbering.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderPricing.h"
#include "orders/core/OrderRecord.h"
#include "customers/core/reader/CustomerByCode.h"

#include <QSqlRecord>

#include <functional>
#include <optional>

namespace tarvelo::orders {

// An invoice as a load read it: the version of it a screen shows. Edit and
// delete judge by these values, and a save compares them with the row as it
// is at that moment, so a change made meanwhile by another workstation is
// not overwritten. Only a load makes one.
struct StoredOrder {
    explicit StoredOrder(db::Loaded linesAsRead) : lines(std::move(linesAsRead)) {}

    OrderRecord record;
    qint64 cashBoxNumber = 0;  // NumSandogh
    bool final = false;        // Ghatee
    bool settled = false;      // ChkTasvieh
    bool staffMeal = false;    // CalcKarmandi
    qint64 courierCode = 0;    // PeykCode
    QString courierName;       // txtNamePayek
    QSqlRecord row;            // the header as stored
    QString rowColumns;        // row's columns, quoted and listed for a save's read of them
    db::Loaded lines;          // every stored column of the lines, as read
    // The customer's debts and credits the invoice carries (NumberFP), each
    // with its version from this load: the screen shows them applied.
    QVector<OpenEntry> entries;
};

// Inside the write transaction: refuses in Persian when the invoice, read
// here under its write lock, differs from what `loaded` read, so a
// settlement never acts on figures the screen did not show.
void refuseChangedSince(const db::Database &main, const StoredOrder &loaded);

struct SaveResult {
    qint64 id = 0;                   // IdSefaresh
    qint64 number = 0;               // NumberSefaresh
    qint64 logEntryId = 0;           // change-log entry, 0 when none was written
    QVector<ChangedLine> correction; // the correction ticket's lines
    // The credit customer's credit after the save, when the credit rule
    // applied to it (what the credit box shows); nothing otherwise.
    std::optional<double> creditLeft;
    // The entries the edit opened again: the order no longer carries them.
    QVector<OpenEntry> reopened;
};

// Print group, table and seat of a stored line, kept when the order is edited.
struct LinePlacement;

// How the store writes the change log: in the order's own transaction when
// the log is a schema of the same PostgreSQL database, else in its own file.
class OrderStore {
public:
    explicit OrderStore(const Session &session);
    // A store that checks the money rules of `policy` inside every save.
    OrderStore(const Session &session, ScreenPolicy policy);

    std::optional<StoredOrder> load(qint64 id) const;
    // Whether invoice `shown` is stored as it was loaded (a read for the
    // screen's Edit, which then shows the stored one; the write checks again).
    bool unchangedSince(const StoredOrder &shown) const;

    // The cash box's number by its name (the login's box); refused with the
    // invalid-box message when there is none.
    qint64 cashBoxNumber() const;

    // Inserts `record` as a new order. `settledOnSave`: what it pays is
    // received in cash now.
    SaveResult insert(const OrderRecord &record, bool settledOnSave) const;
    // Writes `record` over the invoice `loaded` showed; `correction` also
    // returns the lines for the correction ticket.
    SaveResult update(const StoredOrder &loaded, const OrderRecord &record, bool settledOnSave, bool correction) const;
    // Deletes the invoice `loaded` showed, after its copy into the change log.
    void remove(const StoredOrder &loaded) const;
    // The same delete under a right another screen's write was granted for
    // it (the invoice clean-up, whose own level lets whoever opens it
    // delete), not the order forms' delete level.
    void remove(const StoredOrder &loaded, const Grant &granted) const;

    // The refusal Edit gives for `loaded` at the user's level, or nothing.
    std::optional<QString> editRefusal(const StoredOrder *loaded, bool invoiceShown) const;
    std::optional<QString> deleteRefusal(const StoredOrder *loaded, bool invoiceShown) const;

    // The screen's rules the save checks inside its transaction, after the
    // lock that numbers orders and leaving the edited invoice out: once a
    // day per customer, credit left, the customer must exist. The default
    // policy checks none of them.
    ScreenPolicy policy;
    // The customer the user agreed to serve a second time today (the
    // once-a-day question answered yes); any other customer who bought
    // today is refused when the rule asks.
    qint64 secondPurchaseAgreedFor = -1;
    // The customer's debts and credits (Res_tblBedBes) the screen applied to
    // the order's amounts, each as its lookup read it (open, or carried by
    // the edited invoice): paid inside the save while stored as read and
    // carried whole by the stored figures; one settled, corrected or deleted
    // meanwhile refuses the save naming it (db::AppliedChanged), one the
    // figures do not carry refuses it too. What the edited invoice carried
    // and the list leaves out is open again. Not set: the screen shows no
    // entries; a new order applies none, an edit keeps what it carried while
    // its stored figures carry it whole for the same customer.
    std::optional<QVector<OpenEntry>> appliedEntries;

    // Runs at the named steps inside a save's transaction (tests stop a
    // save there).
    std::function<void(const QString &step)> stepHook;
    // The received amounts come from the record (typed by the cashier)
    // instead of the settle-on-save choice.
    bool typedReceipts = false;

private:
    // One try of update() and remove(); a deadlock victim runs again.
    SaveResult updateOnce(const Grant &grant, const StoredOrder &loaded, const OrderRecord &record, bool settledOnSave,
                          bool correction) const;
    void removeOnce(const Grant &grant, const StoredOrder &loaded) const;
    struct LogTarget;
    LogTarget logTarget() const;
    void step(const QString &name) const;
    void writeLines(qint64 id, const OrderRecord &record) const;
    // `keepsTiers`: the edit keeps its customer, and a line it held its price tier.
    void writeLines(qint64 id, const OrderRecord &record, QVector<LinePlacement> &kept, bool keepsTiers) const;
    // The order's customer as the save read him, once, under its lock;
    // nothing when the register has no such number.
    using SaveCustomer = std::optional<customers::CustomerForWrite>;
    qint64 writeLogEntry(const LogTarget &log, const db::ColumnValues &header, const QVector<ChangedLine> &lines) const;
    db::ColumnValues logHeader(const OrderRecord &record, qint64 cashBox, qint64 number, const QString &date) const;
    bool checkCustomer(const db::Database &main, const Grant &grant, const OrderRecord &record, const SaveCustomer &customer,
                       const QSqlRecord *edited, bool settled, SaveResult &result) const;
    // The record as it is stored: priced here for `customer` when it carries
    // what was typed (`stored`: the edited invoice's lines), else refused
    // unless it adds up, an edit (`edited`: its header as stored now) priced
    // as it was stored; and refused unless it is what the screen showed:
    // saved for the code it priced for, the customer as his lookup read him
    // (compared with `customer`, read under the lock) and the payable shown.
    OrderRecord storedRecord(const db::Database &main, const OrderRecord &input, const SubscriptionCode &code,
                             const SaveCustomer &customer, const QVector<OrderLine> *stored, const QSqlRecord *edited) const;

    const Session &m_session;
};

// The price tier a line is stored with (ValNoeCur), decided per line from its
// own item's kind (ResTalar): under the staff-guest prices a banquet-hall
// item sold to a named customer counts as a staff sale (1), every other line
// as a free sale (3). The staff-sales reports count lines by it.
int priceTier(int itemKind, bool staffGuestPrices, const QString &subscriptionCode);

} // namespace tarvelo::orders
