// The order area's write services, driven by the walk over every right: the
// order store, its settlement and payment split, couriers and their trips,
// the staff-meal calculation and the per-user order settings.
#include "cash/core/Texts.h"
#include "common/db/RowStamp.h"
#include "main/tests/rights/OrdersDesk.h"
#include "orders/core/CourierAssignment.h"
#include "orders/core/OrderSettings.h"
#include "orders/core/PaymentSplit.h"
#include "orders/core/Settlement.h"
#include "orders/core/StaffMeals.h"
#include "orders/couriers/CourierDispatch.h"
#include "orders/couriers/CourierTrips.h"
#include "orders/couriers/CourierWork.h"

// Named apart from the other areas' drivers, which the build may compile
// into one unit with these.
namespace tarvelo::tests::rights::order_writes {

using namespace tarvelo::orders;
namespace ot = tarvelo::orders::texts;

// OrdersDesk.h declares this extern, which gives the const external linkage; without that
// declaration it would be visible in this unit alone.
const QString kTerminal = QStringLiteral("پوز بانك ملت");

SplitInvoice splitOf(Desk &d, qint64 id)
{
    // Loads the invoice at each call, so the split carries the number, date and payable as they
    // stand then. The id must belong to a stored invoice, because loadedOrder() dereferences what
    // load() returns.
    const StoredOrder o = loadedOrder(d, id);
    return SplitInvoice{id, o.record.header.number, o.record.header.date, o.record.amounts.payable, o.record.amounts.payable};
}

// A cash part of the invoice, entered in its split at full rights.
void withCashPart(Desk &d)
{
    // The invoice is one dish, so dishOrder() gives it a payable of 850,000 and the cash part of
    // 100,000 covers it in part.
    const qint64 id = storedOrder(d);
    qint64 row = 0;
    // The id of the new part comes back through the last argument. It starts at 0, so "row" is
    // kept as 0 if add() leaves it untouched.
    PaymentSplit(d.session()).add(splitOf(d, id), ot::kKindCash, {}, 100000, &row);
    d.kept[QStringLiteral("order")] = id;
    d.kept[QStringLiteral("row")] = row;
}
// Built from constants, not read back from the table: the kind, the empty terminal and the 100,000
// repeat what withCashPart() entered, so change the two together. The row id comes from "row",
// which withCashPart() must have kept.
PaymentRow keptCashPart(const Desk &d) { return PaymentRow{keptId(d, "row"), ot::kKindCash, QString(), 100000}; }

// A card part written by the split screen, which its close turns into the header's money.
void withStoredCardPart(Desk &d)
{
    // The part is inserted straight into the table, so PaymentSplit::add() does not run and
    // closing the split is left to the write. Its 300,000 is less than the invoice's 850,000, and
    // its terminal is the one both closeSplit drivers pass.
    const qint64 id = storedOrder(d);
    d.ownMain().insert(QStringLiteral("Res_tblPozFact"), {{QStringLiteral("R_IdFact"), id},
                                                          {QStringLiteral("DateFact"), QStringLiteral("1403/01/01")},
                                                          {QStringLiteral("TypeDaryaft"), ot::kKindCard},
                                                          {QStringLiteral("NamePoz"), kTerminal},
                                                          {QStringLiteral("Mablagh"), 300000}});
    d.kept[QStringLiteral("order")] = id;
}

// An invoice and the courier the dispatcher picks.
void withCourier(Desk &d)
{
    // trip(), opener() and the assignment drivers find the invoice through this key, so this
    // arrangement has to run before them.
    d.kept[QStringLiteral("order")] = storedOrder(d);
    addCourier(d);
}

couriers::TripEntry trip(Desk &d, const QString &received)
{
    // Needs "order" kept first: a missing key reads as id 0, and loadedOrder() dereferences the
    // result of the load.
    const StoredOrder o = loadedOrder(d, keptId(d, "order"));
    couriers::TripEntry e;
    // For a new trip nothing is kept under "trip" yet, so keptId() gives 0; after withTrip() it is
    // the id of the stored trip. One function thus serves both the insert and the update.
    e.id = keptId(d, "trip");
    e.courierCode = kCourierCode;
    e.courierName = kCourierName;
    e.date = o.record.header.date;
    e.start = QStringLiteral("10:30");
    e.number = QString::number(o.record.header.number);
    // The amount is text and repeats the 850,000 of the one-dish invoice; it is not taken from the
    // loaded record, so it must follow dishOrder() if that price changes.
    e.amount = QStringLiteral("850000");
    // Text as typed: the drivers pass "999,999,999" with separators, withTrip() plain "850000".
    e.received = received;
    return e;
}
couriers::OpenerInvoice opener(Desk &d)
{
    // The date, number and customer come from the loaded invoice, so they agree with those trip()
    // takes from the same record.
    const StoredOrder o = loadedOrder(d, keptId(d, "order"));
    couriers::OpenerInvoice i;
    i.mode = 6;
    i.id = o.record.header.id;
    i.date = o.record.header.date;
    i.number = o.record.header.number;
    i.customer = o.record.header.customerName;
    i.amount = QStringLiteral("850000");
    // The version is read from the invoice list's row, not from the record loaded above, and it is
    // read at the call, so it includes what the arrangement wrote before.
    i.version = listedInvoiceVersion(d, i.id);
    return i;
}
void withTrip(Desk &d)
{
    // Comes first because trip() and opener() both load the invoice it keeps under "order".
    withCourier(d);
    // The amount received equals the trip's amount, 850,000; the update driver later changes it to
    // 999,999,999.
    const couriers::SavedTrip saved = couriers::CourierTrips(d.session()).insert(trip(d, QStringLiteral("850000")), opener(d));
    d.kept[QStringLiteral("trip")] = saved.id;
    // The "version" kept here is the trip's, not the invoice's. It is read after the insert and
    // goes with the id under "trip" for the update and the removal.
    d.kept[QStringLiteral("version")] = couriers::CourierTrips(d.session()).stampOf(saved.id).stamp();
}

void withSettingsUser(Desk &d)
{
    // The user goes into the security database, while the settings drivers read their versions
    // from the main one. The name is the same as in settingsRow().
    d.own(db::Role::Security)
        .insert(QStringLiteral("UserMaster"), {{QStringLiteral("MasterID"), kSettingsUser},
                                               {QStringLiteral("UserNameSecu"), QStringLiteral("علي رضايي")},
                                               {QStringLiteral("UserNameMaster"), QStringLiteral("علي رضايي")},
                                               {QStringLiteral("UserNameKey"), QStringLiteral("علي رضايي")}});
}
OrderSettingsRow settingsRow(const QString &period)
{
    // Starts from a fresh row for the arranged user and sets the period alone, so two calls with
    // different periods differ in that one value.
    OrderSettingsRow row = OrderSettingsRow::fresh(kSettingsUser, QStringLiteral("علي رضايي"));
    row.values[QStringLiteral("SetDorehNum")] = period;
    return row;
}
InvoiceHeaderBlock headerBlock()
{
    InvoiceHeaderBlock h;
    h.address = QStringLiteral("تهران، خيابان وليعصر، بالاتر از پارك ساعي، پلاك 1250");
    h.message1 = QStringLiteral("از حضور شما سپاسگزاريم");
    return h;
}

// Registers the order rights as the object is constructed. An empty arrangement, {}, means the
// write needs no rows beyond the desk's own. Since a write is run below its level and then again
// at it, the writes read d.kept without changing it and load the invoices and versions they need
// at each run.
const Drivers orderDrivers{
    // The main, takeaway, classic and simple forms store through this right.
    {"orders.OrderStore.insert", {}, [](Desk &d) { OrderStore(d.session(), ScreenPolicy::mainForm()).insert(dishOrder(2), false); }},
    {"orders.OrderStore.update", [](Desk &d) { d.kept[QStringLiteral("order")] = storedOrder(d); },
     [](Desk &d) {
         // update() takes both the record as loaded and the edited one, so the note is changed on
         // a copy and `shown` stays as it was read.
         const StoredOrder shown = loadedOrder(d, keptId(d, "order"));
         OrderRecord edited = shown.record;
         edited.header.note = QStringLiteral("بدون پياز، سس جداگانه");
         OrderStore(d.session()).update(shown, edited, false, false);
     }},
    {"orders.OrderStore.remove", [](Desk &d) { d.kept[QStringLiteral("order")] = storedOrder(d); },
     [](Desk &d) { OrderStore(d.session()).remove(loadedOrder(d, keptId(d, "order"))); }},

    {"orders.Settlement.settle", [](Desk &d) { d.kept[QStringLiteral("order")] = storedOrder(d); },
     [](Desk &d) {
         // The same kept id names the invoice to settle and loads the record passed with it, so
         // the two cannot differ.
         const qint64 id = keptId(d, "order");
         Settlement(d.session()).settle(id, loadedOrder(d, id));
     }},
    {"orders.Settlement.unsettle", [](Desk &d) { d.kept[QStringLiteral("order")] = storedOrder(d, true); },
     [](Desk &d) {
         // The arrangement stores this invoice with settled = true, so there is a settlement to
         // take back.
         const qint64 id = keptId(d, "order");
         Settlement(d.session()).unsettle(id, loadedOrder(d, id));
     }},
    {"orders.Settlement.payByCard", [](Desk &d) { d.kept[QStringLiteral("order")] = storedOrder(d); },
     [](Desk &d) {
         const qint64 id = keptId(d, "order");
         Settlement(d.session()).payByCard(id, kTerminal, loadedOrder(d, id));
     }},
    {"orders.Settlement.closeSplit", withStoredCardPart,
     [](Desk &d) { Settlement(d.session()).closeSplit(keptId(d, "order"), kTerminal); }},

    {"orders.PaymentSplit.add", [](Desk &d) { d.kept[QStringLiteral("order")] = storedOrder(d); },
     [](Desk &d) { PaymentSplit(d.session()).add(splitOf(d, keptId(d, "order")), ot::kKindCard, kTerminal, 850000); }},
    {"orders.PaymentSplit.edit", withCashPart,
     [](Desk &d) {
         // Raises the kept cash part from 100,000 to 250,000, still under the invoice's 850,000.
         // The old part is passed beside the new values.
         PaymentSplit(d.session()).edit(splitOf(d, keptId(d, "order")), keptCashPart(d), ot::kKindCash, {}, 250000);
     }},
    {"orders.PaymentSplit.remove", withCashPart,
     [](Desk &d) { PaymentSplit(d.session()).remove(splitOf(d, keptId(d, "order")), keptCashPart(d)); }},
    {"orders.PaymentSplit.closeSplit", withStoredCardPart,
     [](Desk &d) { PaymentSplit(d.session()).closeSplit(splitOf(d, keptId(d, "order")), kTerminal, false); }},

    // The invoice as the invoice manager's list shows it.
    {"orders.CourierAssignment.assign", withCourier,
     [](Desk &d) { CourierAssignment(d.session()).assign(keptId(d, "order"), kCourierCode, listedInvoiceVersion(d, keptId(d, "order"))); }},
    {"orders.CourierAssignment.remove",
     [](Desk &d) {
         withCourier(d);
         // Assigns the courier first so that the removal has one to take off. The write then reads
         // the listed version anew, after this assignment, and does not reuse the one passed here.
         CourierAssignment(d.session()).assign(keptId(d, "order"), kCourierCode, listedInvoiceVersion(d, keptId(d, "order")));
     },
     [](Desk &d) { CourierAssignment(d.session()).remove(keptId(d, "order"), listedInvoiceVersion(d, keptId(d, "order"))); }},

    // A staff member with two accompanying persons.
    {"orders.StaffMeals.calculate",
     [](Desk &d) {
         // The number 700 and the count 2 return in takafolVersion(700, 2) in the write, and 700
         // as text in the order below; the three places must be changed together.
         d.ownMain().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 700},
                                                                {QStringLiteral("LastName"), QStringLiteral("كارمند رستوران")},
                                                                {QStringLiteral("Takafol"), 2}});
         d.kept[QStringLiteral("order")] = storedOrder(d, false, QStringLiteral("700"));
     },
     [](Desk &d) { StaffMeals(d.session()).calculate(loadedOrder(d, keptId(d, "order")), false, StaffMeals::takafolVersion(700, 2)); }},

    {"orders.OrderSettings.insert", withSettingsUser,
     [](Desk &d) {
         // The user is arranged without order settings, so this is the user's first row. The
         // header block is stored along with it, which is why its version is read and passed too.
         OrderSettings::insert(d.session(), OrderSettings::headerVersion(d.session().main()), settingsRow(ot::kPeriodDaily),
                               headerBlock());
     }},
    {"orders.OrderSettings.update",
     [](Desk &d) {
         withSettingsUser(d);
         // Stores the daily period, so the monthly one the update writes is a real change and not
         // the same row again.
         OrderSettings::insert(d.session(), OrderSettings::headerVersion(d.session().main()), settingsRow(ot::kPeriodDaily),
                               headerBlock());
     },
     [](Desk &d) {
         const db::Database &main = d.session().main();
         // Two versions travel with the update, one of the user's settings row and one of the
         // header block, because it writes both. Both are read at the call, after the insert of
         // the arrangement.
         OrderSettings::update(d.session(), OrderSettings::rowVersion(main, kSettingsUser), OrderSettings::headerVersion(main),
                               kSettingsUser, settingsRow(ot::kPeriodMonthly), headerBlock());
     }},

    // The trips form the order screens open.
    {"orders.CourierTrips.insert", withCourier,
     [](Desk &d) { couriers::CourierTrips(d.session()).insert(trip(d, QStringLiteral("999,999,999")), opener(d)); }},
    {"orders.CourierTrips.update", withTrip,
     [](Desk &d) { couriers::CourierTrips(d.session()).update(keptVersion(d), trip(d, QStringLiteral("999,999,999"))); }},
    {"orders.CourierTrips.remove", withTrip,
     [](Desk &d) { couriers::CourierTrips(d.session()).remove(keptVersion(d), keptId(d, "trip")); }},

    // The group assignment and the courier work of the courier screens.
    {"orders.CourierDispatch.assign", withCourier,
     [](Desk &d) {
         // The invoice as the group assignment's list reads it.
         couriers::CourierDispatch(d.session())
             .assign(d.ownMain().rows(couriers::unassignedInvoiceRead(), {keptId(d, "order")}), couriers::Courier{kCourierCode, kCourierName, {}});
     }},
    {"orders.CourierWork.settle",
     [](Desk &d) {
         withCourier(d);
         // The search in the write filters by courier, so the invoice has to be assigned before it
         // can be listed under that name.
         CourierAssignment(d.session()).assign(keptId(d, "order"), kCourierCode, listedInvoiceVersion(d, keptId(d, "order")));
     },
     [](Desk &d) {
         const couriers::CourierWork work(d.session());
         couriers::CourierFilter f;
         // This is the last name addCourier() stored, while the assignment above went by the
         // courier's code, 11; the two constants describe the same person row.
         f.courier = kCourierName;
         // What the search returns is settled as it stands, with no check here that it found the
         // invoice.
         work.settle(work.search(f));
     }},
};

} // namespace tarvelo::tests::rights::order_writes
