#pragma once
// What differs between the seven order screens that write the same order
// tables. Each screen takes its policy and wires its widgets to the core;
// the rules themselves live here and in OrderTotals.
#include "common/core/WriteRight.h"
#include "orders/core/OrderRecord.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tarvelo::orders {

// Feature of the access rights that guards order taking.
inline constexpr int kOrderFeature = 10;

// What storing a new order asks before anything is written: the right of
// the command that opens the screen (its edit level, above the view level
// 3), or the open write of a screen whose command names no right.
class NewOrderLeave {
public:
    NewOrderLeave(const WriteRight &right) : m_right(&right) {}
    NewOrderLeave(OpenWrite open) : m_open(open) {}

    // The grant of the save; refused with the right's text below its level.
    Grant grant(const AccessLevels &access) const;
    const WriteRight *right() const { return m_right; } // null for an open write
    OpenWrite openWrite() const { return m_open; }

private:
    const WriteRight *m_right = nullptr;
    OpenWrite m_open = OpenWrite::Count;
};

// A new order of the screens the sales and takeaway commands open (and the
// caller-ID panel's hand-over): their command's feature, at the edit level.
const WriteRight &newOrderRight();

// How the screen turns lines into money.
enum class TotalsProfile {
    // Lines re-priced by the price rules (contract, staff-guest tiers),
    // packaging per item, other amounts, service, discount on the items that
    // take one, tax with service and other amounts optionally outside VAT,
    // payable optionally cut to 1000: the main, takeaway and dining-hall forms.
    Full,
    // As Full without staff-guest tiers, no-discount items or outside-VAT
    // switches; packaging for every customer: the simple form.
    Simple,
    // Classic form: order amount plus service, delivery, typed packaging and
    // other costs, VAT on all of it before the discount, receipts subtracted
    // into a remaining amount.
    Classic,
    // The sum of the line amounts, nothing added: tablet and canteen.
    LineSum,
};

// Whether a line's unit price is read again from the menu at each
// recalculation or stays what it was when the line was added (a running
// contract price still replaces it).
enum class PriceMode { RereadAtRecalc, FixedAtAdd };

// The invoice number's period: the user's numbering period from the order
// settings, or a new series every day.
enum class Numbering { UserPeriod, AlwaysDaily };

// A dedicated-card customer who already bought today.
enum class OnceADayCard { Off, Ask, Refuse };

// A customer whose remaining credit does not cover the order at save.
enum class CreditAtSave { NotChecked, Refuse, SaveUnsettled };

// Where a recalculation takes the menu rows of the order's dishes from: the
// menu the window read when it opened, or each dish read afresh on every run
// (a price changed meanwhile applies at once).
enum class MenuAtRecalc { WindowCopy, ReadEachRun };

// Which customers the once-a-day question is asked of.
enum class OnceADayScope { CardHolders, EveryCustomer };

struct ScreenPolicy {
    QString form;
    TotalsProfile totals = TotalsProfile::Full;
    PriceMode price = PriceMode::RereadAtRecalc;
    // The user picks a line's price among the item's prices (classic form):
    // the line keeps it; on every other screen the core prices each line.
    bool typedLinePrices = false;
    Numbering numbering = Numbering::UserPeriod;
    // Checked when the customer is chosen and again inside the save.
    OnceADayCard onceADayCard = OnceADayCard::Off;
    OnceADayScope onceADayScope = OnceADayScope::CardHolders;
    CreditAtSave creditAtSave = CreditAtSave::NotChecked;
    MenuAtRecalc menuAtRecalc = MenuAtRecalc::WindowCopy;
    // The order has a table and a number of persons (dining in).
    bool tableAndPersons = true;
    // The lookup also runs on an empty or zero code, showing the order as
    // one without a subscription instead of refusing the code.
    bool lookupOnEmptyCode = false;
    // A scratch database older than the program: discarded and the program
    // ended for a fresh one at the next login, or only reported and the
    // screen closed.
    bool endProgramOnOutdatedScratch = true;
    // The card reader starts by the card switches, or only when the
    // workstation's settings name the reader's port.
    bool cardReaderOnlyWhenPortNamed = false;
    // The settle-on-save toggle (F10) flips whatever the screen's state; a
    // New or an edit starts again unsettled.
    bool settleToggleInAnyState = false;
    // F10 flips a remembered choice and its caption always shows it, also
    // after a settled save; otherwise the caption leads, as the main form's
    // users know it.
    bool settleToggleFollowsState = false;
    // A call taken while a new order with a code is being entered is
    // refused with a warning instead of opening another order window.
    bool busyCallWarns = false;
    // A call from a caller not in the register is refused with a warning
    // instead of starting an order for the default customer.
    bool unregisteredCallWarns = false;
    // How many item buttons the touch panel shows for a category.
    int touchItemButtons = 32;
    // The touch panel lists a category's items by code instead of by their
    // menu priority.
    bool touchItemsByCode = false;
    // The save refuses an order without a subscription code instead of
    // storing it as one without a subscription.
    bool subscriptionCodeRequired = false;
    // The save refuses a subscription code that is no customer's.
    bool customerMustExist = false;
    // A press on a dish of an item grid with no order open starts one; the
    // takeaway form's grid then does nothing.
    bool gridPressStartsOrder = true;
    // What a new order of this screen asks, checked by the save first.
    NewOrderLeave newOrder = newOrderRight();
    // Header columns only this screen writes (OrderHeader::extraColumns).
    QStringList extraHeaderColumns;
    // Layouts the screen may print, by layout name.
    QStringList layouts;
    // Run once the order's transaction has committed (e.g. queue an SMS);
    // a failure here never undoes the saved order.
    std::function<void(const OrderRecord &)> afterCommit;

    static ScreenPolicy mainForm();   // FrmSefareshEsayBig
    static ScreenPolicy takeaway();   // FrmSefareshEsayBigBiron
    static ScreenPolicy classic();    // frmSefaresh
    static ScreenPolicy tablet();     // frmTablet600New
    static ScreenPolicy simple();     // FrmSefareshEsay
    static ScreenPolicy diningHall(); // FrmSefareshEsayBigSalon
    static ScreenPolicy canteen();    // frmTablet600
};

// What the save does with a credit customer (credit control on and the
// customer buying against credit): paid from the credit when it covers the
// payable amount; otherwise refused or kept owed, by the screen's policy.
struct CreditOutcome {
    bool refused = false;
    bool settled = false;      // overrides the settle-on-save choice when `applies`
    bool applies = false;      // false: the screen's own choice stands
    double creditShown = 0;    // what the credit box shows afterwards
};
CreditOutcome creditAtSave(CreditAtSave rule, bool creditControl, bool creditCustomer, double creditLeft, double payable);

} // namespace tarvelo::orders
