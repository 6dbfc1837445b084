#pragma once
// What differs between the seven order screens that write the same order
// tables. Each screen takes its policy and wires its widgets to the core;
// the rules themselves live here and in OrderTotals.
#include "orders/core/OrderRecord.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tarvelo::orders {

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

struct ScreenPolicy {
    QString form;
    TotalsProfile totals = TotalsProfile::Full;
    PriceMode price = PriceMode::RereadAtRecalc;
    Numbering numbering = Numbering::UserPeriod;
    // Checked when the customer is chosen and again inside the save.
    OnceADayCard onceADayCard = OnceADayCard::Off;
    CreditAtSave creditAtSave = CreditAtSave::NotChecked;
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

} // namespace tarvelo::orders
