#pragma once
// The order's customer by subscription number: the header fields the
// register gives, the credit left of a credit customer, and the customer's
// open debts and credits from earlier visits. Reading changes nothing: the
// open entries become paid only inside the save of the order whose stored
// figures carry them, so an order that is undone, given another customer or
// that no longer carries one leaves it open.
#include "common/core/WriteRight.h"
#include "common/session/Session.h"
#include "customers/core/reader/CustomerByCode.h"
#include "orders/core/OrderEntries.h"
#include "orders/core/OrderPolicy.h"

#include <QVector>

#include <optional>

namespace tarvelo::orders {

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
    // Debts and credits only, in table order: his open ones, and those the
    // edited order carries.
    QVector<OpenEntry> openEntries;
    // The customer's row as this lookup read it, for the save's check.
    std::optional<db::Loaded> version;
};

class CustomerLookup {
public:
    explicit CustomerLookup(const Session &session) : m_session(session) {}

    // The customer `code` for an order dated `orderDate`; nothing when the
    // register has no such number (inactive customers are found too).
    // `exceptOrderId`: the invoice being edited, which does not count as
    // bought today and whose own entries of this customer are his again
    // (with his open ones).
    std::optional<FoundCustomer> find(qint64 code, const QString &orderDate,
                                      OnceADayScope scope = OnceADayScope::CardHolders, qint64 exceptOrderId = 0) const;

    // Inside the save transaction (`grant`) of order `orderId` (`carries`: a
    // stored one whose load found entries it carries; one whose load found
    // none still carries none, since only its own saves, refused once it
    // changed, and its deletion move them) of customer `code` dated `date`, whose stored figures are
    // `figures`, under the entries' lock. `applied`: the entries the screen
    // shows in its boxes; nothing from a screen that shows none, whose edit
    // keeps of what the order carried what the figures still carry whole.
    // Refused naming the entry unless the figures carry every applied one
    // whole, the debts in the other amounts and the credits in the discount.
    // Each is then paid by this order while it is stored as the lookup read
    // it (open, or carried by this very order); one another order settled
    // meanwhile, or another workstation corrected or deleted, refuses the
    // save naming it (db::AppliedChanged): one entry is never carried by two
    // orders, nor settled for another amount or the wrong way round. What
    // the order carried and no longer applies is open again. The entry keeps
    // the order that carries it (NumberFP), so that the order's edit and
    // deletion find it. Returns the entries opened again.
    static QVector<OpenEntry> settleApplied(const db::Database &main, const Grant &grant, const std::optional<QVector<OpenEntry>> &applied,
                                            qint64 code, const QString &date, qint64 orderId, bool carries,
                                            const CarryingFigures &figures);
    // The entries order `orderId` carries, as a load reads them with it.
    static QVector<OpenEntry> carriedBy(const db::Database &main, qint64 orderId);
    // Opens again the entries order `orderId` carried: deleted, it no longer
    // collects them.
    static void reopenCarriedBy(const db::Database &main, qint64 orderId);

    // What a credit customer may still spend in `year`: the year's deposits
    // less what the year's orders took from them, the order `exceptOrderId`
    // left out (an order being edited spends its own share again).
    static double creditLeft(const db::Database &main, qint64 code, int year, qint64 exceptOrderId = 0);
    // Where the order screens judge a credit customer's orders by his credit
    // (`creditControl`), what an order of his received in cash is spent of
    // it. Inside a write's transaction that raises what order `orderId` (0:
    // one not stored yet) of customer `code` in `year` received from `was` to
    // `cashAfter`: under the credit tables' lock, refused in Persian naming
    // the invoice (`number`, 0: none yet) and what is short when his credit
    // left, the order itself left out, does not cover it. Nothing more
    // received, or no credit customer: nothing.
    static void refuseBeyondCredit(const db::Database &main, bool creditControl, qint64 code, int year, qint64 orderId,
                                   double was, double cashAfter, qint64 number = 0);
    // The same for a write that has read the customer already and found him
    // a credit customer where orders are judged by his credit.
    static void refuseBeyondCreditLeft(const db::Database &main, qint64 code, int year, qint64 orderId, double was,
                                       double cashAfter, qint64 number = 0);
    // The same for the stored order `orderId`, read here (its row locked by
    // the caller's write).
    static void refuseBeyondCredit(const db::Database &main, bool creditControl, qint64 orderId, double cashAfter);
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
