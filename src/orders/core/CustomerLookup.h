#pragma once
// The order's customer by subscription number: the header fields the
// register gives, the credit left of a credit customer, and the customer's
// open debts and credits from earlier visits. Reading changes nothing: the
// open entries become paid only inside the save of the order that carries
// them, so an order that is undone or given another customer leaves them
// open.
#include "common/core/WriteRight.h"
#include "common/session/Session.h"
#include "customers/core/reader/CustomerByCode.h"
#include "orders/core/OrderPolicy.h"

#include <QVector>

#include <optional>

namespace tarvelo::orders {

// An unpaid row of Res_tblBedBes as the lookup read it.
struct OpenEntry {
    qint64 id = 0;   // IDBedBes
    int kind = 0;    // OptNoe: 1 a debt added as other amount, 2 a credit taken off as discount
    double amount = 0;
    // The entry's version from that read: the save that settles it compares
    // it, so an entry corrected, settled or deleted since is never settled
    // for the amount the screen applied.
    db::Loaded version;
};

struct FoundCustomer {
    qint64 code = 0;
    QString name;             // LastName
    // Address, then " تلفن: " and the landline unless the switch hides the
    // telephone; empty when the register holds no address.
    QString address;
    double deliveryCharge = 0;
    QString mobile;           // Mobeil
    bool ownPrice = false;    // chkCur
    bool bookAccount = false; // chkAccDaftari
    std::optional<int> takafol;
    // Deposits of the fiscal year less what orders of the year received;
    // 0 unless credit control is on and the customer buys on credit.
    double creditLeft = 0;
    // The credit left as this lookup read it, when credit control reads it:
    // the save that judges the order by his credit compares it.
    std::optional<db::Loaded> credit;
    // A customer (a card holder, or anyone by the screen's scope) who
    // already has an order on the order's date, with credit control on: the
    // once-a-day question is due.
    bool boughtToday = false;
    QVector<OpenEntry> openEntries; // debts and credits only, in table order
    // The customer's row as this lookup read it, for the save's check.
    std::optional<db::Loaded> version;
};

// The amounts the open entries add to an order being entered, held by the
// screen until the save marks them paid.
struct PendingEntries {
    QVector<OpenEntry> applied; // the entries in the boxes, as read
    double other = 0;    // debts, in the other-amounts box
    double discount = 0; // credits, in the discount box

    static PendingEntries of(const QVector<OpenEntry> &entries);
    bool isEmpty() const { return applied.isEmpty(); }
};

// The other-amounts and discount boxes after one customer's entries are
// replaced by another's: what the user typed stays, the previous
// customer's share goes.
struct BoxAmounts {
    double other = 0;
    double discount = 0;
};
BoxAmounts replaceEntries(BoxAmounts boxes, const PendingEntries &before, const PendingEntries &after);

class CustomerLookup {
public:
    explicit CustomerLookup(const Session &session) : m_session(session) {}

    // The customer `code` for an order dated `orderDate`; nothing when the
    // register has no such number (inactive customers are found too).
    // `exceptOrderId`: the invoice being edited, which does not count as
    // bought today.
    std::optional<FoundCustomer> find(qint64 code, const QString &orderDate,
                                      OnceADayScope scope = OnceADayScope::CardHolders, qint64 exceptOrderId = 0) const;

    // Inside the order's save transaction (`grant`, whose write declares
    // that it applies the entries), under the entries' lock: each entry the
    // screen applied becomes paid on `date` while it is stored as the
    // lookup read it for customer `code`. One another order settled
    // meanwhile, or another workstation corrected or deleted, refuses the
    // save naming it (db::AppliedChanged): one entry is never carried by two
    // orders, nor settled for another amount or the wrong way round. The
    // entry keeps the order that carried it (NumberFP), so that the order's
    // deletion opens it again.
    static void settleApplied(const db::Database &main, const Grant &grant, const QVector<OpenEntry> &applied, qint64 code,
                              const QString &date, qint64 orderId);
    // Opens again the entries order `orderId` carried: deleted, it no longer
    // collects them.
    static void reopenCarriedBy(const db::Database &main, qint64 orderId);

    // What a credit customer may still spend in `year`: the year's deposits
    // less what the year's orders took from them, the order `exceptOrderId`
    // left out (an order being edited spends its own share again).
    static double creditLeft(const db::Database &main, qint64 code, int year, qint64 exceptOrderId = 0);
    // The version of a credit left of `code` in `year` as a screen read it
    // (creditLeft with no order left out), for the save that applies it.
    static db::Loaded creditVersion(qint64 code, int year, double creditLeft);
    // Whether customer `code` has an order dated `date` besides `exceptOrderId`
    // (the screens that sell once a day ask this).
    static bool hasOrderOn(const db::Database &main, qint64 code, const QString &date, qint64 exceptOrderId = 0);
    // Whether the once-a-day rule finds customer `code` already served on
    // `date`: only with credit control on, for a card holder or for anyone
    // by the screen's scope.
    static bool boughtToday(const db::Database &main, bool creditControl, OnceADayScope scope, bool cardHolder, qint64 code,
                            const QString &date, qint64 exceptOrderId = 0);

private:
    const Session &m_session;
};

} // namespace tarvelo::orders
