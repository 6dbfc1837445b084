// The order area's writes from an older screen: an invoice's edit, delete
// and settlement as its screen showed it, its payment split, couriers and
// trips, staff meals and the per-user order settings.
#include "common/db/DbTexts.h"
#include "common/text/Literal.h"
#include "app/definitions/CustomerCredit.h"
#include "customers/core/CustomerBalance.h"
#include "customers/core/reader/CustomerByCode.h"
#include "main/tests/rights/OrdersDesk.h"
#include "main/tests/stale/OlderWrites.h"
#include "orders/core/CourierAssignment.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/Settlement.h"
#include "orders/core/StaffMeals.h"
#include "orders/couriers/CourierDispatch.h"
#include "orders/couriers/CourierWork.h"

// Named for this file alone: the test sources are compiled in batches.
namespace orders_older {

using namespace tarvelo;
using namespace tarvelo::orders;
using tests::older::atOtherDesk;
using tests::older::held;
using tests::older::hold;
using tests::older::likeRightsWalk;
using tests::older::OlderDesk;
namespace walk = tarvelo::tests::rights::order_writes;
using RightsDesk = tests::rights::Desk;

// An invoice stored, and as its screen loaded it.
void shownInvoice(OlderDesk &d, bool settled)
{
    // The id goes under "order", the key by which the changes and writes below find the invoice
    // with keptId. It has to be kept before the next line, which loads the invoice by it.
    keep(d, "order", tests::rights::storedOrder(d, settled));
    // The whole loaded invoice is held because it is no single value that keep could take. It
    // stays as it was when the other desk's change runs later; a write that loaded the invoice
    // again would carry the new state and no longer come from an older screen.
    hold(d, "shown", tests::rights::loadedOrder(d, keptId(d, "order")));
}
// Driver::arrange takes the desk alone, so the settled flag is fixed here and in the next
// function.
void shownUnsettled(OlderDesk &d) { shownInvoice(d, false); }
void shownSettled(OlderDesk &d) { shownInvoice(d, true); }
// The reference points into d.held, so it holds until "shown" is held anew. Without an arrangement
// that held the invoice, at() throws; with another type under the key, any_cast does.
const StoredOrder &shown(const OlderDesk &d) { return held<StoredOrder>(d, "shown"); }
// The other till adds 250,000 to the invoice.
void grownElsewhere(OlderDesk &d)
{
    // Both columns rise by the same 250,000, so the difference between them stays as it was. The
    // statement goes straight through the test's handle and needs no version of the row.
    d.ownMain().exec(lit(u"UPDATE Res_tblSefaresh SET CurTotal = CurTotal + 250000, CurBaghi = CurBaghi + 250000 WHERE IdSefaresh = ?"),
                     {keptId(d, "order")});
}
// The other desk deletes the invoice, as its own screen loaded it.
void invoiceDeletedElsewhere(OlderDesk &d) { OrderStore(d.elsewhere()).remove(*OrderStore(d.elsewhere()).load(keptId(d, "order"))); }
// The other desk saves the invoice with a note, as its own screen loaded it.
void notedElsewhere(OlderDesk &d)
{
    // Loaded when the change runs, not taken from "shown", so the other desk saves from the row as
    // it stands. The result is dereferenced unchecked: the arrangement must have stored the
    // invoice.
    const StoredOrder there = *OrderStore(d.elsewhere()).load(keptId(d, "order"));
    OrderRecord edited = there.record;
    // Another note than the one editShown writes, so the two saves differ in what they store.
    edited.header.note = lit(u"بدون پياز");
    OrderStore(d.elsewhere()).update(there, edited, false, false);
}
void editShown(OlderDesk &d)
{
    // A copy, so that the held invoice stays as loaded: update takes both, the invoice as the
    // screen read it and the record as edited.
    OrderRecord edited = shown(d).record;
    edited.header.note = lit(u"سس جداگانه");
    OrderStore(d.session()).update(shown(d), edited, false, false);
}

// A new order for customer 700, as the screen's lookup showed him.
void lookedUpCustomer(OlderDesk &d)
{
    // The number 700 and the name are the ones the order below carries, so order and register row
    // agree until the other desk changes the row.
    d.ownMain().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 700},
                                                           {QStringLiteral("LastName"), lit(u"رضايي نژاد اصفهاني Grand Persian شعبه مركزي")},
                                                           {QStringLiteral("Address"), lit(u"تهران خيابان وليعصر")}});
    OrderRecord r = tests::rights::dishOrder(1, QStringLiteral("700"));
    r.header.customerName = lit(u"رضايي نژاد اصفهاني Grand Persian شعبه مركزي");
    // The version of his row is read now, before the driver's change runs. When
    // customerMovedElsewhere then writes a new address, the order still carries the version of the
    // old one, and that difference is what the insert has to notice.
    r.shown = ShownFigures{QStringLiteral("700"), r.amounts.payable, customers::versionedCustomerByCode(d.ownMain(), 700)->version};
    hold(d, "record", r);
}
void customerMovedElsewhere(OlderDesk &d)
{
    // Just the address changes; code and name still match the order, so the insert cannot tell the
    // change from those two.
    d.ownMain().exec(lit(u"UPDATE Res_tblMoshtari SET Address = ? WHERE NumberEshterak = 700"), {lit(u"اصفهان خيابان چهارباغ")});
}
// Makes the write step for several order screens from one body: the caller names the function that
// gives the screen's policy, and the policy itself is made when the write runs.
std::function<void(OlderDesk &)> insertShown(ScreenPolicy (*policy)())
{
    // The pointer is captured by value because the returned function runs long after this call has
    // ended; a reference to the parameter would dangle.
    return [policy](OlderDesk &d) {
        OrderStore store(d.session(), policy());
        // Just the arrangements with a debt hold "entries". The count is asked first because held
        // throws on a missing key, and the arrangements without a debt use this same write.
        if (d.held.count("entries"))
            store.appliedEntries = held<QVector<OpenEntry>>(d, "entries");
        store.insert(held<OrderRecord>(d, "record"), false);
    };
}

// Customer 700's open debt of 90,000, as the lookup read it and put into
// the order's other amounts: "record" carries it, "entries" holds it.
void withDebtOf(OlderDesk &d, OrderRecord r)
{
    // The 90,000 stands again in the refusal the drivers expect, entryChangedElsewhere(1, 90000);
    // whoever changes it here has to change it there too.
    d.ownMain().insert(QStringLiteral("Res_tblBedBes"), {{QStringLiteral("txtR_CodeMoshtari"), 700},
                                                         {QStringLiteral("txtR_NameMoshtari"), lit(u"رضايي نژاد اصفهاني Grand Persian شعبه مركزي")},
                                                         {QStringLiteral("txtDateFactor"), QStringLiteral("1402/12/20")},
                                                         {QStringLiteral("txtCurFactor"), 90000},
                                                         {QStringLiteral("OptNoe"), 1},
                                                         {QStringLiteral("chkPardakhtShod"), 0}});
    // The lookup has to follow the insert above, or the debt would be missing from its open
    // entries and the order would apply none.
    const FoundCustomer found = *CustomerLookup(d.session()).find(700, QStringLiteral("1403/01/01"));
    const PendingEntries pending = PendingEntries::of(found.openEntries);
    // The same sum is added to the other amounts and to the payable, so the payable still covers
    // what the order lists.
    r.amounts.other += pending.other;
    r.amounts.payable += pending.other;
    // Built after the sum was added, so that the shown payable is the raised one. It replaces the
    // figures the caller's record came with, which had the payable without the debt.
    r.shown = ShownFigures{QStringLiteral("700"), r.amounts.payable, found.version};
    hold(d, "record", r);
    // The entries as the lookup read them, apart from the record: the writes hand them to the
    // store as appliedEntries, to be compared with what is stored by then.
    hold(d, "entries", pending.applied);
}
void lookedUpWithDebt(OlderDesk &d)
{
    lookedUpCustomer(d);
    // The held record is passed by value, so withDebtOf works on a copy and can put its result
    // back under the same key "record".
    withDebtOf(d, held<OrderRecord>(d, "record"));
}
// The other workstation corrects the debt to 120,000 on its entries screen.
void debtCorrectedElsewhere(OlderDesk &d)
{
    const customers::DebitCreditEntries there(d.elsewhere().main(), d.elsewhere().access);
    // Takes the first open entry of the list, so the customer's debt must come first there; an
    // arrangement that stores other open entries would need a search for it.
    const QSqlRecord listed = there.open().first();
    customers::DebitCreditEntry e = customers::DebitCreditEntries::fromRecord(listed);
    // The amount is given as typed text with its thousands separator, where the arrangement stored
    // the plain number 90000.
    e.amount = QStringLiteral("120,000");
    // The version comes from the record just listed, so this save is made from the current row and
    // is the one that goes through.
    there.update(e, customers::DebitCreditEntries::listedVersion(listed));
}
// An invoice of customer 700 shown for its edit, his code looked up again
// there: the edit carries his row and his debt as that lookup read them.
void editLookedUp(OlderDesk &d, bool withDebt)
{
    // This also holds a new order under "record"; both branches at the end replace it with the
    // edited invoice.
    lookedUpCustomer(d);
    keep(d, "order", tests::rights::storedOrder(d, false, QStringLiteral("700")));
    const StoredOrder loaded = tests::rights::loadedOrder(d, keptId(d, "order"));
    hold(d, "shown", loaded);
    // The edit is made on a copy; "shown" keeps the invoice as loaded, and editWithEntries passes
    // the two side by side.
    OrderRecord edited = loaded.record;
    edited.header.note = lit(u"سس جداگانه");
    edited.shown = ShownFigures{QStringLiteral("700"), edited.amounts.payable, customers::versionedCustomerByCode(d.ownMain(), 700)->version};
    // With a debt, withDebtOf raises the amounts, renews the shown figures and holds "entries".
    // Without one, no entries are held and editWithEntries leaves the store's list alone.
    if (withDebt)
        withDebtOf(d, edited);
    else
        hold(d, "record", edited);
}

// Customer 700 buys on credit, credit control on, with a deposit of
// 5,000,000 of the year: the lookup read his credit left, and the order
// carries it with his row.
void lookedUpCredit(OlderDesk &d, OrderRecord r)
{
    // Set on the first desk's session, the one that makes both the lookup and the write, and
    // before the lookup below.
    d.session().settings.set(QStringLiteral("chk16"), 1);
    // This changes the customer's row after the caller's record took its version of it. The shown
    // figures are therefore built again from the new lookup; with the old version the write could
    // be refused over the customer instead of the deposit.
    d.ownMain().exec(QStringLiteral("UPDATE Res_tblMoshtari SET chkCur = 1 WHERE NumberEshterak = 700"));
    // The deposit is booked to the session's own fiscal year, as is the later one of the other
    // workstation, so both belong to the same year.
    d.ownMain().insert(QStringLiteral("Res_tblEtebar"), {{QStringLiteral("R_CodeMoshtari"), 700},
                                                         {QStringLiteral("SaleMali"), d.session().fiscalYear.toInt()},
                                                         {QStringLiteral("DateVariz"), QStringLiteral("1403/01/01")},
                                                         {QStringLiteral("CurVariz"), 5000000}});
    const FoundCustomer found = *CustomerLookup(d.session()).find(700, QStringLiteral("1403/01/01"));
    // The fourth figure, the credit found, is given in this arrangement alone; the others leave it
    // out, and their drivers test the customer's row or his debt.
    r.shown = ShownFigures{QStringLiteral("700"), r.amounts.payable, found.version, found.credit};
    hold(d, "record", r);
}
void editLookedUpWithCredit(OlderDesk &d)
{
    // No debt here, so that the deposit is the one thing that changes between the lookup and the
    // write.
    editLookedUp(d, false);
    lookedUpCredit(d, held<OrderRecord>(d, "record"));
}
void lookedUpWithCredit(OlderDesk &d)
{
    lookedUpCustomer(d);
    lookedUpCredit(d, held<OrderRecord>(d, "record"));
}
// The other workstation takes a deposit of 1,000,000 for him.
void depositedElsewhere(OlderDesk &d)
{
    // A deposit is added as a new row, and the 5,000,000 row the lookup counted stays untouched.
    // No single row is out of date: what has changed is the sum, with deposits of 6,000,000 where
    // the order was made on 5,000,000.
    app::definitions::CustomerCredit(d.elsewhere().main(), &d.elsewhere().access, d.elsewhere().security())
        .insertDeposit(QStringLiteral("700"), QString(), QStringLiteral("1403/01/02"), QStringLiteral("1,000,000"), d.elsewhere().fiscalYear.toInt());
}
void editWithEntries(OlderDesk &d)
{
    OrderStore store(d.session(), ScreenPolicy::mainForm());
    // The same write serves edits with a debt and without one, so the entries are handed over just
    // when the arrangement held them.
    if (d.held.count("entries"))
        store.appliedEntries = held<QVector<OpenEntry>>(d, "entries");
    store.update(shown(d), held<OrderRecord>(d, "record"), false, false);
}

// The payment split of an invoice as it opened, its rows as listed.
void shownSplit(OlderDesk &d)
{
    walk::withCashPart(d);
    // Read after the cash part is stored, so the split contains the part that the edit and remove
    // drivers work on.
    hold(d, "split", walk::splitOf(d, keptId(d, "order")));
}
const SplitInvoice &split(const OlderDesk &d) { return held<SplitInvoice>(d, "split"); }

// The invoice with the courier, as the manager's list showed it.
void listedWithCourier(OlderDesk &d)
{
    walk::withCourier(d);
    // Kept under "version", which keptVersion(d) reads when it is given no key.
    keep(d, "version", tests::rights::listedInvoiceVersion(d, keptId(d, "order")).stamp());
}
void listedAssigned(OlderDesk &d)
{
    walk::withCourier(d);
    CourierAssignment(d.session()).assign(keptId(d, "order"), tests::rights::kCourierCode, tests::rights::listedInvoiceVersion(d, keptId(d, "order")));
    // The version is read a second time because the assignment was itself a write on the invoice.
    // Keeping the one from before it would make the first screen out of date by its own
    // arrangement, and the refusal would say nothing about the other till.
    keep(d, "version", tests::rights::listedInvoiceVersion(d, keptId(d, "order")).stamp());
}
// The trips form opened over the invoice.
void tripFormOpened(OlderDesk &d)
{
    walk::withCourier(d);
    // Opener and trip are held apart: the drivers change or delete the invoice behind the opener,
    // while the trip to be stored stays as entered.
    hold(d, "opener", walk::opener(d));
    hold(d, "trip", walk::trip(d, QStringLiteral("850000")));
}
void insertTrip(OlderDesk &d)
{
    couriers::CourierTrips(d.session()).insert(held<couriers::TripEntry>(d, "trip"), held<couriers::OpenerInvoice>(d, "opener"));
}
// Takes the rights walk's desk so that atOtherDesk can run it too. Both desks pass the same kept
// version: the first run uses it up, and the second comes with one that is out of date.
void updateTrip(RightsDesk &d)
{
    couriers::CourierTrips(d.session()).update(keptVersion(d), walk::trip(d, QStringLiteral("999,999,999")));
}

// The group assignment's list and the courier work's list, as read.
void listedForGroup(OlderDesk &d)
{
    walk::withCourier(d);
    // The rows are held whole, as the list read them, since the group assignment takes the rows
    // themselves and not ids and versions.
    hold(d, "rows", d.ownMain().rows(couriers::unassignedInvoiceRead(), {keptId(d, "order")}));
}
void listedWork(OlderDesk &d)
{
    listedAssigned(d);
    couriers::CourierFilter f;
    // The list is searched by the courier's name, whereas listedAssigned assigned him by code;
    // both constants must mean the same courier or the list comes back empty.
    f.courier = tests::rights::kCourierName;
    hold(d, "rows", couriers::CourierWork(d.session()).search(f));
}
const QVector<QSqlRecord> &rows(const OlderDesk &d) { return held<QVector<QSqlRecord>>(d, "rows"); }
// The barcode window's list of the courier's day.
void listedDay(OlderDesk &d)
{
    listedAssigned(d);
    // The driver unassigns the first row of this list, so the day and the courier must match the
    // arranged invoice: first() on an empty list is not allowed.
    hold(d, "rows", couriers::CourierDispatch(d.session()).dayInvoices(QStringLiteral("1403/01/01"), tests::rights::kCourierCode));
}

// A staff member's invoice as its screen loaded it.
void shownStaffInvoice(OlderDesk &d)
{
    // The Takafol of 2 is the count the drivers pass to takafolVersion(700, 2). One driver then
    // sets it to 4 and expects the refusal about that count; the other leaves it and changes the
    // invoice.
    d.ownMain().insert(QStringLiteral("Res_tblMoshtari"),
                       {{QStringLiteral("NumberEshterak"), 700}, {QStringLiteral("LastName"), lit(u"كارمند رستوران")}, {QStringLiteral("Takafol"), 2}});
    keep(d, "order", tests::rights::storedOrder(d, false, QStringLiteral("700")));
    hold(d, "shown", tests::rights::loadedOrder(d, keptId(d, "order")));
}

// The order settings tab as it loaded the header block and the user's row.
void shownSettings(OlderDesk &d, bool withRow)
{
    walk::withSettingsUser(d);
    const db::Database &main = d.session().main();
    // The user's row is stored before any version is kept, because this insert takes the header
    // block as well. Versions read earlier would be older than the tab's own arrangement.
    if (withRow)
        OrderSettings::insert(d.session(), OrderSettings::headerVersion(main), walk::settingsRow(tarvelo::orders::texts::kPeriodDaily), walk::headerBlock());
    keep(d, "header", OrderSettings::headerVersion(main).stamp());
    if (withRow)
        keep(d, "version", OrderSettings::rowVersion(main, walk::kSettingsUser).stamp());
}
// The other desk saves the first user's row with another invoice header.
void headerChangedElsewhere(OlderDesk &d)
{
    InvoiceHeaderBlock h = walk::headerBlock();
    // One message differs and the user's row is saved with the same period as before, so the
    // header is what this save changes for a second user's tab.
    h.message1 = lit(u"به اميد ديدار مجدد");
    const db::Database &main = d.ownMain();
    // Both versions are read at the moment of the save, so the other desk works from current data
    // and its update goes through.
    OrderSettings::update(d.elsewhere(), OrderSettings::rowVersion(main, walk::kSettingsUser), OrderSettings::headerVersion(main),
                          walk::kSettingsUser, walk::settingsRow(tarvelo::orders::texts::kPeriodDaily), h);
}
// A second user, whose first settings the tab enters.
constexpr int kSecondUser = 9;
void secondUserShown(OlderDesk &d)
{
    // The first user's row has to be there, since headerChangedElsewhere updates it. The header
    // version the tab read is kept in the same call.
    shownSettings(d, true);
    // The user is added to the security database but gets no row of order settings, so that the
    // write under test is an insert.
    d.own(db::Role::Security)
        .insert(QStringLiteral("UserMaster"), {{QStringLiteral("MasterID"), kSecondUser},
                                               {QStringLiteral("UserNameSecu"), lit(u"مريم احمدي")},
                                               {QStringLiteral("UserNameMaster"), lit(u"مريم احمدي")},
                                               {QStringLiteral("UserNameKey"), lit(u"مريم احمدي")}});
}

// Each row reads key, label, arrange, change, write, then the expected refusal and the applied
// table where they are given. In the first, the order for customer 700 is made, his address
// changes, and the insert must answer kCustomerChanged, with Res_tblMoshtari named as the table
// whose row it applied. A key may come several times, as allDrivers is a multimap; the label tells
// its drivers apart.
const tests::older::Drivers orderDrivers{
    {"orders.OrderStore.insert", "customer moved since the lookup", lookedUpCustomer, customerMovedElsewhere, insertShown(&ScreenPolicy::mainForm),
     tarvelo::orders::texts::kCustomerChanged, "Res_tblMoshtari"},
    {"orders.OrderStore.insert", "debt corrected since the lookup", lookedUpWithDebt, debtCorrectedElsewhere,
     insertShown(&ScreenPolicy::takeaway), tarvelo::orders::texts::entryChangedElsewhere(1, 90000), "Res_tblBedBes"},
    {"open.OpenOrderScreen", "customer moved since the tablet's lookup", lookedUpCustomer, customerMovedElsewhere,
     insertShown(&ScreenPolicy::tablet), tarvelo::orders::texts::kCustomerChanged, "Res_tblMoshtari"},
    {"open.OpenOrderScreen", "debt corrected since the dining hall's lookup", lookedUpWithDebt, debtCorrectedElsewhere,
     insertShown(&ScreenPolicy::diningHall), tarvelo::orders::texts::entryChangedElsewhere(1, 90000), "Res_tblBedBes"},
    {"orders.OrderStore.update", "customer moved since the edit's lookup", [](OlderDesk &d) { editLookedUp(d, false); },
     customerMovedElsewhere, editWithEntries, tarvelo::orders::texts::kCustomerChanged, "Res_tblMoshtari"},
    {"orders.OrderStore.update", "debt corrected since the edit's lookup", [](OlderDesk &d) { editLookedUp(d, true); },
     debtCorrectedElsewhere, editWithEntries, tarvelo::orders::texts::entryChangedElsewhere(1, 90000), "Res_tblBedBes"},
    {"orders.OrderStore.insert", "deposit taken since the lookup", lookedUpWithCredit, depositedElsewhere, insertShown(&ScreenPolicy::mainForm),
     tarvelo::orders::texts::kCreditChanged, "Res_tblEtebar"},
    {"orders.OrderStore.update", "deposit taken since the edit's lookup", editLookedUpWithCredit, depositedElsewhere, editWithEntries,
     tarvelo::orders::texts::kCreditChanged, "Res_tblEtebar"},
    {"open.OpenOrderScreen", "deposit taken since the canteen's lookup", lookedUpWithCredit, depositedElsewhere,
     insertShown(&ScreenPolicy::canteen), tarvelo::orders::texts::kCreditChanged, "Res_tblEtebar"},
    {"orders.OrderStore.update", "saved elsewhere first", shownUnsettled, notedElsewhere, editShown},
    {"orders.OrderStore.remove", "saved elsewhere", shownUnsettled, notedElsewhere,
     [](OlderDesk &d) { OrderStore(d.session()).remove(shown(d)); }},
    {"orders.Settlement.settle", "grown elsewhere", shownUnsettled, grownElsewhere,
     [](OlderDesk &d) { Settlement(d.session()).settle(keptId(d, "order"), shown(d)); }},
    {"orders.Settlement.unsettle", "noted elsewhere", shownSettled,
     [](OlderDesk &d) { d.ownMain().exec(lit(u"UPDATE Res_tblSefaresh SET DescSefaresh = ? WHERE IdSefaresh = ?"), {lit(u"بدون پياز"), keptId(d, "order")}); },
     [](OlderDesk &d) { Settlement(d.session()).unsettle(keptId(d, "order"), shown(d)); }},
    {"orders.Settlement.payByCard", "grown elsewhere", shownUnsettled, grownElsewhere,
     [](OlderDesk &d) { Settlement(d.session()).payByCard(keptId(d, "order"), walk::kTerminal, shown(d)); }},
    {"orders.PaymentSplit.add", "grown elsewhere", shownSplit, grownElsewhere,
     [](OlderDesk &d) { PaymentSplit(d.session()).add(split(d), tarvelo::orders::texts::kKindCard, walk::kTerminal, 750000); }},
    {"orders.PaymentSplit.add", "invoice deleted elsewhere", shownSplit, invoiceDeletedElsewhere,
     [](OlderDesk &d) { PaymentSplit(d.session()).add(split(d), tarvelo::orders::texts::kKindCard, walk::kTerminal, 750000); }},
    {"orders.PaymentSplit.edit", "invoice deleted elsewhere", shownSplit, invoiceDeletedElsewhere,
     [](OlderDesk &d) { PaymentSplit(d.session()).edit(split(d), walk::keptCashPart(d), tarvelo::orders::texts::kKindCash, {}, 250000); }},
    {"orders.PaymentSplit.remove", "invoice deleted elsewhere", shownSplit, invoiceDeletedElsewhere,
     [](OlderDesk &d) { PaymentSplit(d.session()).remove(split(d), walk::keptCashPart(d)); }},
    {"orders.PaymentSplit.edit", "part corrected elsewhere", shownSplit,
     [](OlderDesk &d) {
         // The other desk reads the split anew but uses the kept version of the cash part, which
         // is still current, and sets the part to 200,000. The first screen then sends 250,000
         // with the same version, now out of date.
         atOtherDesk(d, [](RightsDesk &there) {
             PaymentSplit(there.session()).edit(walk::splitOf(there, keptId(there, "order")), walk::keptCashPart(there), tarvelo::orders::texts::kKindCash, {}, 200000);
         });
     },
     [](OlderDesk &d) { PaymentSplit(d.session()).edit(split(d), walk::keptCashPart(d), tarvelo::orders::texts::kKindCash, {}, 250000); }},
    {"orders.PaymentSplit.remove", "part corrected elsewhere", shownSplit,
     [](OlderDesk &d) {
         // The same correction ahead of a removal: the part still exists, but at 200,000 it is no
         // longer the one the screen showed.
         atOtherDesk(d, [](RightsDesk &there) {
             PaymentSplit(there.session()).edit(walk::splitOf(there, keptId(there, "order")), walk::keptCashPart(there), tarvelo::orders::texts::kKindCash, {}, 200000);
         });
     },
     [](OlderDesk &d) { PaymentSplit(d.session()).remove(split(d), walk::keptCashPart(d)); }},
    {"orders.CourierAssignment.assign", "grown elsewhere", listedWithCourier, grownElsewhere,
     [](OlderDesk &d) { CourierAssignment(d.session()).assign(keptId(d, "order"), tests::rights::kCourierCode, keptVersion(d)); }},
    {"orders.CourierAssignment.remove", "grown elsewhere", listedAssigned, grownElsewhere,
     [](OlderDesk &d) { CourierAssignment(d.session()).remove(keptId(d, "order"), keptVersion(d)); }},
    {"orders.CourierTrips.insert", "invoice moved elsewhere", tripFormOpened,
     [](OlderDesk &d) { d.ownMain().exec(lit(u"UPDATE Res_tblSefaresh SET AddressMoshtari = ? WHERE IdSefaresh = ?"), {lit(u"كرج"), keptId(d, "order")}); },
     insertTrip},
    {"orders.CourierTrips.insert", "invoice deleted elsewhere", tripFormOpened,
     invoiceDeletedElsewhere, insertTrip},
    {"orders.CourierTrips.update", "saved elsewhere first", walk::withTrip, [](OlderDesk &d) { atOtherDesk(d, updateTrip); },
     [](OlderDesk &d) { updateTrip(d); }},
    {"orders.CourierTrips.remove", "saved elsewhere", walk::withTrip, [](OlderDesk &d) { atOtherDesk(d, updateTrip); },
     [](OlderDesk &d) { couriers::CourierTrips(d.session()).remove(keptVersion(d), keptId(d, "trip")); }},
    {"orders.CourierDispatch.assign", "grown elsewhere", listedForGroup, grownElsewhere,
     [](OlderDesk &d) {
         couriers::CourierDispatch(d.session()).assign(rows(d), couriers::Courier{tests::rights::kCourierCode, tests::rights::kCourierName, {}});
     }},
    {"orders.CourierWork.settle", "grown elsewhere", listedWork, grownElsewhere,
     [](OlderDesk &d) { couriers::CourierWork(d.session()).settle(rows(d)); }, db::texts::changedElsewhereRows({lit(u"1")})},
    {"open.CourierDesk", "courier taken off after the invoice grew elsewhere", listedDay, grownElsewhere,
     [](OlderDesk &d) { couriers::CourierDispatch(d.session()).unassign(rows(d).first()); }},
    {"orders.StaffMeals.calculate", "saved elsewhere", shownStaffInvoice, notedElsewhere,
     [](OlderDesk &d) { StaffMeals(d.session()).calculate(shown(d), false, StaffMeals::takafolVersion(700, 2)); }},
    {"orders.StaffMeals.calculate", "count of accompanying persons changed in the register", shownStaffInvoice,
     [](OlderDesk &d) { d.ownMain().exec(lit(u"UPDATE Res_tblMoshtari SET Takafol = 4 WHERE NumberEshterak = 700")); },
     [](OlderDesk &d) { StaffMeals(d.session()).calculate(shown(d), false, StaffMeals::takafolVersion(700, 2)); },
     tarvelo::orders::texts::kStaffMealTakafolChanged, "Res_tblMoshtari"},
    {"orders.OrderSettings.insert", "header changed elsewhere", secondUserShown, headerChangedElsewhere,
     [](OlderDesk &d) {
         // User 9 has no stored row whose version could be out of date; what the tab read and
         // sends back here is the header alone.
         OrderSettingsRow row = OrderSettingsRow::fresh(kSecondUser, lit(u"مريم احمدي"));
         row.values[QStringLiteral("SetDorehNum")] = tarvelo::orders::texts::kPeriodDaily;
         // The version is the one kept before the other desk's save, and the block still has the
         // old message. Were the insert accepted, that block would go over the message saved in
         // between.
         OrderSettings::insert(d.session(), keptVersion(d, "header"), row, walk::headerBlock());
     }},
    {"orders.OrderSettings.update", "row saved elsewhere first", [](OlderDesk &d) { shownSettings(d, true); },
     [](OlderDesk &d) {
         const db::Database &main = d.ownMain();
         // The header goes in unchanged and the period becomes monthly, so the user's row is what
         // differs. Daily was arranged, monthly is saved here and yearly is sent by the first
         // screen: three values, so no save repeats another.
         OrderSettings::update(d.elsewhere(), OrderSettings::rowVersion(main, walk::kSettingsUser), OrderSettings::headerVersion(main),
                               walk::kSettingsUser, walk::settingsRow(tarvelo::orders::texts::kPeriodMonthly), walk::headerBlock());
     },
     [](OlderDesk &d) {
         // Both versions the tab kept are passed, the row's and the header's; the row's is the one
         // the other desk has outdated.
         OrderSettings::update(d.session(), keptVersion(d), keptVersion(d, "header"), walk::kSettingsUser, walk::settingsRow(tarvelo::orders::texts::kPeriodYearly),
                               walk::headerBlock());
     }},
};

// The reasons hold as long as these writes take nothing from a screen's copy of a row. If the
// close of the split began to use amounts its screen had read, it would belong in the driver table
// above.
const tests::older::ShowsNoRow orderNoRow{
    {"open.HandheldOrders", "new orders the handheld devices took, stored by their exchange"},
    {"orders.PaymentSplit.closeSplit",
     "the header's money is made again from the split rows and the payable as stored at the write, the opener's terminal apart; each row "
     "was written against the payable its screen showed"},
    {"orders.Settlement.closeSplit", "the same close of the split, from the order screens"},
};

} // namespace orders_older
