// The orders' and the hall's whole numbers, walked: an invoice's number
// made, the customer an order is typed for, the order settings' numbers;
// a contract's number typed and made and its menu's rows, a hall service's
// code, the packages', supply contracts' and reservations' numbers.
#include "common/core/AppError.h"
#include "common/db/WholeNumbers.h"
#include "common/text/Literal.h"
#include "customers/core/CustomerRegister.h"
#include "hall/core/ContractMenuLines.h"
#include "hall/core/ContractPosting.h"
#include "hall/core/Contracts.h"
#include "hall/core/GuestHouse.h"
#include "hall/core/HallPackages.h"
#include "hall/core/Reservations.h"
#include "hall/core/ServiceCatalogue.h"
#include "hall/core/SupplyContracts.h"
#include "main/tests/rights/HallDesk.h"
#include "main/tests/rights/OrderDesk.h"
#include "main/tests/rights/OrdersDesk.h"
#include "main/tests/whole/WholeWalk.h"
#include "orders/core/OrderPolicy.h"
#include "orders/core/OrderSettings.h"
#include "orders/core/OrderTexts.h"
#include "sales/core/InvoiceCleanup.h"

namespace tarvelo::tests::whole::orders_hall_numbers {

using namespace tarvelo::hall;

// Makes `below` the column's highest number, so that the next number a write makes is `below` + 1.
// The numbering drivers pass v - 1: for v = 500 a row holding 499 is stored and the write that
// follows is expected to take 500. The table and column names go into the SQL text itself, so they
// must be plain names from the callers here; the number is bound.
void highestAt(Desk &d, const QString &table, const QString &column, qint64 below, db::ColumnValues others)
{
    const db::Database &db = d.ownMain();
    // Nothing is seeded for v = 1, where `below` is 0, nor when some row already holds `below` or
    // more. In the second case a new row would either repeat a number or leave the highest where
    // it was.
    if (below < 1 || db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 >= ?").arg(table, column), {below}).toInt() > 0)
        return;
    // `others` came by value, so adding the number's own column leaves the caller's list alone. It
    // holds what else the row needs, such as its date, year or contract.
    others.append({column, below});
    db.insert(table, others);
}

// Stores an order with the desk's ordinary content. It serves both as the step after highestAt and
// as the numbering driver's plain write, where no number is asked for.
void invoice(Desk &d) { rights::storedOrder(d); }

// An order for customer `v`, who stands in the register where its number fits.
void orderFor(Desk &d, qint64 v)
{
    // Past the register's largest number no customer row is put in, so this preparation does not
    // itself try to store a number beyond that limit. The order below is then typed for a number
    // the register does not have.
    if (v <= customers::CustomerRegister::largestNumber())
        d.ownMain().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), v}, {QStringLiteral("LastName"), QStringLiteral("شريعتمداري")}});
    rights::storedOrder(d, false, QString::number(v));
}

// An order of the tablet's, an open order screen, for customer `v`, or the next invoice.
void tabletOrder(Desk &d, const QString &customer)
{
    // The store is built with the tablet's policy, unlike the desk's order in orderFor. The
    // customer goes in as text, as the order's header holds it.
    orders::OrderStore(d.session(), orders::ScreenPolicy::tablet()).insert(rights::dishOrder(1, customer), false);
}
void tabletOrderFor(Desk &d, qint64 v)
{
    // The same rule as in orderFor: the customer is registered first, and only up to the
    // register's largest number, because the tablet's order must find him there.
    if (v <= customers::CustomerRegister::largestNumber())
        d.ownMain().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), v}, {QStringLiteral("LastName"), QStringLiteral("شريعتمداري")}});
    tabletOrder(d, QString::number(v));
}

// The order kept as "order" edited for customer `v`, as its screen loaded it.
void orderEditedFor(Desk &d, qint64 v)
{
    // Besides the limit, the count keeps a customer already in the register from being entered a
    // second time, for instance when the same number is tried again on one desk.
    if (v <= customers::CustomerRegister::largestNumber()
        && d.ownMain().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMoshtari WHERE NumberEshterak = ?"), {v}).toInt() == 0)
        d.ownMain().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), v}, {QStringLiteral("LastName"), QStringLiteral("شريعتمداري")}});
    // The order is loaded anew on each call, so an earlier edit of the same order is part of what
    // this one starts from. The kept id "order" must have been set by the driver's arrangement.
    const orders::StoredOrder shown = rights::loadedOrder(d, keptId(d, "order"));
    // The edit works on a copy, because the update takes both the order as loaded and the order as
    // changed. The customer is the one field that differs between them.
    orders::OrderRecord edited = shown.record;
    edited.header.subscriptionCode = QString::number(v);
    orders::OrderStore(d.session()).update(shown, edited, false, false);
}

// The invoices' largest number, as the column keeps it.
qint64 invoiceMost() { return db::wholeRange(QStringLiteral("Res_tblSefaresh"), QStringLiteral("NumberSefaresh")).most; }
// The desk's user numbers daily from one below the largest: one invoice on
// the first day, two on the second, whose second has no number left.
void daysToRenumber(Desk &d)
{
    // The start number is put to 0 while the orders are being stored, so they get ordinary low
    // numbers. Both updates pick the row by the session's user code, so that user's settings row
    // must exist already.
    d.ownMain().update(QStringLiteral("Res_tblSefareshSet"), {{QStringLiteral("SetDorehNum"), orders::texts::kPeriodDaily}, {QStringLiteral("SetStartNum"), 0}},
                       QStringLiteral("R_Code = ?"), {d.session().userCode});
    // The first day gets one order and the second day two. The day repeated in this list is what
    // makes the second day need one number more than the first.
    for (const char *day : {"1403/01/01", "1403/01/02", "1403/01/02"}) {
        orders::OrderRecord r = rights::dishOrder(1);
        r.header.date = QString::fromLatin1(day);
        orders::OrderStore(d.session()).insert(r, false);
    }
    // The start number is raised only once the orders are stored; done earlier, their own
    // numbering would start up there too. If the largest were 1000, the start would be 999: the
    // first day's single invoice takes 1000, while the second day would need 1000 and 1001.
    d.ownMain().update(QStringLiteral("Res_tblSefareshSet"), {{QStringLiteral("SetStartNum"), invoiceMost() - 1}}, QStringLiteral("R_Code = ?"),
                       {d.session().userCode});
}
// The clean-up's renumbering of a day as its list showed it.
void renumbered(Desk &d, const QString &day)
{
    const sales::InvoiceCleanup cleanup(d.session());
    // The list is read right before the renumbering and with the same day and empty second
    // argument, so what is handed over matches the invoices as they stand. A list kept from before
    // daysToRenumber's orders would not.
    cleanup.renumber(day, QString(), cleanup.list(day, QString()));
}

// A payment on the kept contract from party `v`, as the receipts window shows the contract now.
void receiptFrom(Desk &d, qint64 v)
{
    // This has to come first: the insert below passes the version kept as "shown", and each
    // receipt may change the contract it belongs to. Showing it again per call lets several
    // receipts follow one another on one contract.
    hall_walk::keepShownContract(d, keptId(d, "contract"));
    Receipt r = hall_walk::payment(d);
    // The party's code is a double in the receipt, so whole numbers are exact only up to 2^53.
    // Beyond that neighbours fall together: 9007199254740993 becomes 9007199254740992.
    r.partyCode = double(v);
    ContractReceipts(d.session()).insert(r, keptVersion(d, "shown"));
}

// The posting's arrangement with the year numbered by hand: the number is typed.
void postingByHand(Desk &d)
{
    // The arrangement is borrowed by its name from the rights walk's drivers. It must leave
    // "contract", "party" and the version "shown" behind, since postedAs reads all three and
    // nothing here sets them.
    rights::allDrivers().at("hall.ContractPosting.post").arrange(d);
    // This follows the borrowed arrangement, so a number that arrangement left in the year's
    // settings cannot stay. The year 1403 is that of the posting date in postedAs; the two must be
    // changed together.
    d.ownMain().exec(QStringLiteral("UPDATE AccSetting SET SanadNumber = 0 WHERE YearWork = 1403"));
}
void postedAs(Desk &d, qint64 number)
{
    // The voucher's number is passed as text, the way it is typed. The contract's version is the
    // one kept by the arrangement and is not read again, which is enough for a single posting.
    ContractPosting(d.session())
        .post({keptId(d, "contract"), keptId(d, "party"), QString::number(number), QStringLiteral("1403/03/15"),
               QStringLiteral("صدور سند اتوماتيك قرارداد علي رضايي")},
              keptVersion(d, "shown"));
}

// A guest's stay and charge with the codes as their boxes hold them; each
// stay at a place of its own, so none meets another's dates.
void stayWith(Desk &d, const QString &code, const QString &place)
{
    // The counter outlives the call and the desk, so place numbers keep rising through the whole
    // run: the first stay without a place of its own gets 101, the next 102.
    static int other = 100;
    GuestStay g;
    g.code = code;
    g.name = QStringLiteral("كريمي طباطبايي نژاد علي Grand Persian");
    g.dateIn = QStringLiteral("1403/02/10");
    g.nights = QStringLiteral("2");
    // An empty place means any free one, which the driver of the guest's code uses. The driver of
    // the place passes the walked number here instead and holds the code at 101. All stays have
    // the same date and nights, so a repeated place would make them overlap.
    g.place = place.isEmpty() ? QString::number(++other) : place;
    // The first of the service's own kinds is taken, so the text is one the service knows. That
    // list must not be empty, as front() has no answer for an empty one.
    g.kind = GuestHouseService::stayKinds().front();
    GuestHouseService(d.session()).insertStay(g);
}
void chargeWith(Desk &d, const QString &code, const QString &place)
{
    // The charge is filled by position, so a field added or moved in GuestCharge shifts every
    // value after it. The code and the place come as text, and the amount is text with its
    // thousands marked, as in the boxes.
    GuestCharge c{0, code, QStringLiteral("كريمي علي"), QStringLiteral("1403/02/11"), QStringLiteral("999,999,999"), QStringLiteral("مینی بار"),
                  GuestHouseService::chargeKinds().front(), place, {}, false};
    GuestHouseService(d.session()).insertCharge(c);
}

// The settings of a user of their own with `column` as the tab types it:
// a user has one row of settings.
QString settingsUserName(int user) { return QStringLiteral("كاربر سفارش ") + QString::number(user); }
// The users the walk enters settings for, one a save.
void settingsUsers(Desk &d)
{
    // Three users are entered, 41 to 43, because each insert of settings uses up one of them. A
    // driver that saves more than three times on one desk needs this range made longer.
    for (int user = 41; user <= 43; ++user)
        d.own(db::Role::Security)
            .insert(QStringLiteral("UserMaster"), {{QStringLiteral("MasterID"), user}, {QStringLiteral("UserNameSecu"), settingsUserName(user)},
                                                   {QStringLiteral("UserNameMaster"), settingsUserName(user)}, {QStringLiteral("UserNameKey"), settingsUserName(user)}});
    // The kept number is the last user used, not the next one. Starting at 40 lets settingsWith
    // add 1 and begin with user 41.
    keep(d, "user", 40);
}
// The first user's settings saved again with `column` as the tab types it.
void settingsCorrected(Desk &d, const char *column, qint64 v)
{
    // It must be the first user that settingsUsers enters, the one whose row settingsUserWithRow
    // stores. Every correction goes to this same row.
    constexpr int user = 41;
    // The row starts from fresh settings rather than from the stored ones, so the column under
    // test is the only value that departs from the defaults.
    orders::OrderSettingsRow row = orders::OrderSettingsRow::fresh(user, settingsUserName(user));
    row.values[QString::fromLatin1(column)] = QString::number(v);
    // The check runs before anything is stored, and its message is thrown as a UserRefusal. A
    // number refused by the check thus reaches the walk as an exception, as a refusal thrown by
    // the store would.
    if (const auto problem = orders::OrderSettings::check(row))
        throw UserRefusal(problem->message);
    // Both versions, the user's row and the shared header, are read again for each save. An
    // earlier correction may have moved them on, and a version kept from then would be out of
    // date.
    const db::Database &main = d.session().main();
    orders::OrderSettings::update(d.session(), orders::OrderSettings::rowVersion(main, user), orders::OrderSettings::headerVersion(main), user, row,
                                  rights::order_writes::headerBlock());
}
// Enters a new settings row for the next user, where settingsCorrected changes an existing one. It
// relies on settingsUsers having run, both for the kept number and for the user it names.
void settingsWith(Desk &d, const char *column, qint64 v)
{
    const int user = int(keptId(d, "user")) + 1;
    // The user is marked as used before the check and the insert, so a refused value uses one up
    // as well. The next value then starts with a user who surely has no row from this walk.
    keep(d, "user", user);
    orders::OrderSettingsRow row = orders::OrderSettingsRow::fresh(user, settingsUserName(user));
    row.values[QString::fromLatin1(column)] = QString::number(v);
    // As in settingsCorrected, a value the check turns down leaves as a UserRefusal and the insert
    // is not reached.
    if (const auto problem = orders::OrderSettings::check(row))
        throw UserRefusal(problem->message);
    orders::OrderSettings::insert(d.session(), orders::OrderSettings::headerVersion(d.session().main()), row,
                                  rights::order_writes::headerBlock());
}

void settingsUserWithRow(Desk &d)
{
    settingsUsers(d);
    // Stores an ordinary row for user 41, the one settingsCorrected then updates. Without it the
    // update would have no row of his to change.
    settingsWith(d, "SetStartNum", 1);
}

// Builds a contract that is complete apart from what the caller varies: the number, and in
// savedContract the day it is held. A number of 0 stands for none typed, which the driver of the
// next number relies on.
ContractRecord contract(qint64 number)
{
    ContractRecord c;
    c.number = number;
    c.signDate = QStringLiteral("1403/02/01");
    c.runDate = QStringLiteral("1403/04/20");
    c.party = QStringLiteral("مريم احمدي");
    c.hall = QStringLiteral("تالار دو");
    // The package is named by the hall walk's own constant, so this contract and the rest of that
    // walk speak of the same menu.
    c.menu = hall_walk::kPackage;
    c.guests = 250;
    c.menuAmount = 999999999;
    return c;
}
// Contracts a day apart, so no two share a slot.
void savedContract(Desk &d, qint64 number)
{
    // The day counter is shared by all desks and never goes back, so contracts saved one after
    // another fall on different days whichever driver saves them.
    static int day = 0;
    ContractRecord c = contract(number);
    // Gives 1403/05/01, 1403/05/02 and so on, padded to two digits. The remainder by 28 keeps the
    // day within the month; the 29th contract of a run comes back to 1403/05/01.
    c.runDate = QStringLiteral("1403/05/%1").arg(1 + (day++ % 28), 2, 10, QLatin1Char('0'));
    ContractService(d.session()).insert(c);
}

void menuLine(Desk &d)
{
    // The line belongs to the contract kept as "contract", and the contract is read as shown at
    // this moment, so rows written before this one are taken into account.
    ContractMenuLines(d.session()).insert(hall_walk::dishLine(keptId(d, "contract")), hall_walk::shownContract(d), QString(),
                                          QStringLiteral("50"), 100);
}

void package(Desk &d)
{
    HallPackage p;
    // The clock's last digits set packages saved at different moments apart by name: a time ending
    // in 12345 ms gives the suffix 12345. The suffix comes round again after 100 seconds, which is
    // long for one walk's saves.
    p.name = hall_walk::kPackage + QString::number(QDateTime::currentMSecsSinceEpoch() % 100000);
    p.hall = QStringLiteral("تالار يك");
    p.perPersonText = QStringLiteral("1,500,000");
    p.lines = {{1, QStringLiteral("چلوکباب"), 100, {}}};
    HallPackages(d.session()).insert(p);
}

void supply(Desk &d)
{
    SupplyContract c;
    // The contract runs within the year 1403, the same year the driver gives the older row it
    // seeds. Change one without the other and the seeded number may belong to a different year
    // from the new one.
    c.from = lit(u"1403/01/01");
    c.to = lit(u"1403/12/29");
    c.name = lit(u"شركت پخش مواد غذايي Golden Saffron");
    c.customerType = lit(u"شركت");
    c.lines = {{1, lit(u"چلوکباب"), lit(u"10"), lit(u"1,500,000"), {}, {}, {}}};
    SupplyContractService(d.session()).insert(c);
}

void reservation(Desk &d)
{
    Reservation r;
    r.date = lit(u"1403/02/10");
    // value(0) gives an empty value if there are no meal times, where front() would have no
    // defined result.
    r.shift = ReservationService::mealTimes().value(0);
    r.name = lit(u"سالن طبقه دوم");
    r.lines = {{1, lit(u"چلوکباب"), 20, {}}};
    // The reservation's own date is passed a second time beside the record. It lies in 1403, like
    // the row the driver seeds before it.
    ReservationService(d.session()).insert(r, r.date);
}

void service(Desk &d, qint64 code)
{
    // The code is part of the name as well, so services with different codes also differ by name
    // and one is not taken for another.
    HallService s{0, code, QStringLiteral("تزئينات ") + QString::number(code), 10000000, false, false, true};
    ServiceCatalogue(d.session()).insert(s);
}

// Each entry ties a column to the write that stores it: the write's right by name, or nullptr and
// an open write's key. After these come the arrangement, the write given a number, and, where the
// program can make the number itself, the write without one. Some entries add a bound of their
// own, and the posting's a last flag, as a contract is posted once. storedFaults looks for an
// entry with the same column and the same write, so a column stored by two writes needs two
// entries.
const Drivers ordersHallDrivers{
    // An invoice's number, the next of its period.
    {main("Res_tblSefaresh.NumberSefaresh"), "orders.OrderStore.insert", OpenWrite::Count, {},
     [](Desk &d, qint64 v) {
         // The older invoice takes v - 1 and the order stored next is expected to get v. The
         // number is never typed: v is reached only through what the table already holds.
         highestAt(d, QStringLiteral("Res_tblSefaresh"), QStringLiteral("NumberSefaresh"), v - 1, {{QStringLiteral("DateSefaresh"), QStringLiteral("1403/01/01")}});
         invoice(d);
     },
     invoice},
    // The customer an order is typed for.
    {main("Res_tblSefaresh.CodeMoshtari"), "orders.OrderStore.insert", OpenWrite::Count, {}, orderFor},
    // The order settings' start number and margin.
    {main("Res_tblSefareshSet.SetStartNum"), "orders.OrderSettings.insert", OpenWrite::Count, settingsUsers,
     [](Desk &d, qint64 v) { settingsWith(d, "SetStartNum", v); }, {}, 999'999'999},
    {main("Res_tblSefareshSet.MRight"), "orders.OrderSettings.insert", OpenWrite::Count, settingsUsers,
     [](Desk &d, qint64 v) { settingsWith(d, "MRight", v); }, {}, 999'999'999},
    {main("Res_tblSefareshSet.txtDarsadMaliyat"), "orders.OrderSettings.insert", OpenWrite::Count, settingsUsers,
     [](Desk &d, qint64 v) { settingsWith(d, "txtDarsadMaliyat", v); }, {}, 100},

    // The same on the open order screens, and an invoice's customer edited.
    // (the tablet takes orders for a customer of the register only).
    {main("Res_tblSefaresh.NumberSefaresh"), nullptr, OpenWrite::OpenOrderScreen,
     [](Desk &d) {
         // Customer 7 is the one both of this entry's writes order for. He is entered once in the
         // arrangement, so the number under test is the invoice's and not the customer's.
         d.ownMain().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 7}, {QStringLiteral("LastName"), QStringLiteral("شريعتمداري")}});
     },
     [](Desk &d, qint64 v) {
         highestAt(d, QStringLiteral("Res_tblSefaresh"), QStringLiteral("NumberSefaresh"), v - 1, {{QStringLiteral("DateSefaresh"), QStringLiteral("1403/01/01")}});
         tabletOrder(d, QStringLiteral("7"));
     },
     [](Desk &d) { tabletOrder(d, QStringLiteral("7")); }},
    {main("Res_tblSefaresh.CodeMoshtari"), nullptr, OpenWrite::OpenOrderScreen, {}, tabletOrderFor},
    {main("Res_tblSefaresh.CodeMoshtari"), "orders.OrderStore.update", OpenWrite::Count, [](Desk &d) { keep(d, "order", rights::storedOrder(d)); },
     orderEditedFor},
    // A day's invoices numbered again from the user's start number.
    {main("Res_tblSefaresh.NumberSefaresh"), "sales.InvoiceCleanup.renumber", OpenWrite::Count, daysToRenumber,
     [](Desk &d, qint64 v) { renumbered(d, v > invoiceMost() ? QStringLiteral("1403/01/02") : QStringLiteral("1403/01/01")); },
     [](Desk &d) { renumbered(d, QStringLiteral("1403/01/02")); }},
    // The order settings corrected.
    {main("Res_tblSefareshSet.SetStartNum"), "orders.OrderSettings.update", OpenWrite::Count, settingsUserWithRow,
     [](Desk &d, qint64 v) { settingsCorrected(d, "SetStartNum", v); }, {}, 999'999'999},
    {main("Res_tblSefareshSet.MRight"), "orders.OrderSettings.update", OpenWrite::Count, settingsUserWithRow,
     [](Desk &d, qint64 v) { settingsCorrected(d, "MRight", v); }, {}, 999'999'999},
    {main("Res_tblSefareshSet.txtDarsadMaliyat"), "orders.OrderSettings.update", OpenWrite::Count, settingsUserWithRow,
     [](Desk &d, qint64 v) { settingsCorrected(d, "txtDarsadMaliyat", v); }, {}, 100},

    // A contract's receipt: the cash movement it brings in names its party.
    {main("Res_tblVariz.txtCodeTaraf"), "hall.ContractReceipts.insert", OpenWrite::Count, [](Desk &d) { keep(d, "contract", hall_walk::contractWithVat(d)); },
     receiptFrom},
    // The voucher a contract is posted with, numbered by hand: a contract is posted once.
    {main("AccMaster.NumberSanad"), "hall.ContractPosting.post", OpenWrite::Count, postingByHand, postedAs, {}, 0, true},
    // A guest's subscription and place on his stay and his charges.
    {main("Res_tblGuest.txtCode"), nullptr, OpenWrite::GuestHouse, {}, [](Desk &d, qint64 v) { stayWith(d, QString::number(v), QString()); }},
    {main("Res_tblGuest.cmbMahal"), nullptr, OpenWrite::GuestHouse, {},
     [](Desk &d, qint64 v) { stayWith(d, QStringLiteral("101"), QString::number(v)); }},
    {main("Res_tblGuestHaz.txtHCode"), nullptr, OpenWrite::GuestHouse, {},
     [](Desk &d, qint64 v) { chargeWith(d, QString::number(v), QStringLiteral("7")); }},
    {main("Res_tblGuestHaz.cmbHMahal"), nullptr, OpenWrite::GuestHouse, {},
     [](Desk &d, qint64 v) { chargeWith(d, QStringLiteral("101"), QString::number(v)); }},

    // A contract's number: typed, and the next of its kind.
    {main("Tal_Qarardad.NumQar"), "hall.ContractService.save", OpenWrite::Count, {}, savedContract},
    {main("Tal_Qarardad.NumQar"), "hall.ContractService.save", OpenWrite::Count, {},
     [](Desk &d, qint64 v) {
         // The seeded contract has chkPishF at 0 because contracts are numbered by kind; a row of
         // the other kind would not move the number the next contract gets.
         highestAt(d, QStringLiteral("Tal_Qarardad"), QStringLiteral("NumQar"), v - 1, {{QStringLiteral("chkPishF"), 0}});
         // The 0 leaves the number to the service, unlike the entry above, where savedContract
         // gets the walked number itself as typed.
         savedContract(d, 0);
     },
     [](Desk &d) { savedContract(d, 0); }},
    // A contract's menu rows, numbered within the contract.
    {main("Tal_QarardadSubMenu.Radif"), "hall.ContractMenuLines.write", OpenWrite::Count,
     [](Desk &d) { keep(d, "contract", hall_walk::contractWithVat(d)); },
     [](Desk &d, qint64 v) {
         // Rows are counted within one contract, so the seeded row must carry the id of the very
         // contract menuLine writes to. Under another contract it would have no effect on the next
         // row's number.
         highestAt(d, QStringLiteral("Tal_QarardadSubMenu"), QStringLiteral("Radif"), v - 1, {{QStringLiteral("R_IdGhardad"), keptId(d, "contract")}});
         menuLine(d);
     },
     menuLine},
    // A hall service's code, typed, or proposed and saved.
    {main("Tal_Radirada.CodeRadirada"), nullptr, OpenWrite::HallServices, {}, service,
     [](Desk &d) { service(d, ServiceCatalogue(d.session()).proposeCode()); }},
    {main("Tal_Menu.NumMenu"), nullptr, OpenWrite::HallPackages, {},
     [](Desk &d, qint64 v) {
         // The older package needs a name besides its number. It differs from the names package()
         // makes, so the two are told apart.
         highestAt(d, QStringLiteral("Tal_Menu"), QStringLiteral("NumMenu"), v - 1, {{QStringLiteral("NameMenu"), QStringLiteral("منوي قديمي")}});
         package(d);
     },
     package},
    {main("Res_tblGharardad.NumGharardad"), nullptr, OpenWrite::SupplyContracts, {},
     [](Desk &d, qint64 v) {
         // The year is seeded with the number, to match the year of the contract that supply()
         // saves.
         highestAt(d, QStringLiteral("Res_tblGharardad"), QStringLiteral("NumGharardad"), v - 1, {{QStringLiteral("SaleMali"), 1403}});
         supply(d);
     },
     supply},
    {main("Res_tblRezerv.NumTolid"), nullptr, OpenWrite::DishReservations, {},
     [](Desk &d, qint64 v) {
         // The same pairing of year and number, here for the date that reservation() uses.
         highestAt(d, QStringLiteral("Res_tblRezerv"), QStringLiteral("NumTolid"), v - 1, {{QStringLiteral("SaleMali"), 1403}});
         reservation(d);
     },
     reservation},
};

// Accounts for whole-number columns that no driver above walks. The first list pairs a column with
// the one its numbers come from, the second gives the reason a column stands by itself, and the
// third excuses one named write of a column that is otherwise driven. In storedFaults a copy still
// needs a name for its refusal, an entry of the second list is passed over altogether, and one of
// the third counts for that write alone. A column belongs here only if its reason holds for every
// write that stores it.
const Others ordersHallOthers{
    {
        {main("Res_tblSefaresh.NumSandogh"), security("Res_tblSandogh.NumSandogh")},
        {main("Res_tblSefaresh.CodeSefareshGir"), security("UserMaster.MasterID")},
        {main("Res_tblSefaresh.SaleMali"), security("tblYearAccRes.YearAccount")},
        {main("Res_tblSefaresh.PeykCode"), main("Res_tblPersonel.CodePer")},
        {main("Res_tblSefareshSub.R_Sefaresh"), main("Res_tblSefaresh.IdSefaresh")},
        {main("Res_tblSefareshSub.R_CodeGhaza"), main("Res_tblGhaza.CodeGhaza")},
        {main("Res_tblSefareshSet.R_Code"), security("UserMaster.MasterID")},
        {main("Res_CallerIDSave.CodeEshterak"), main("Res_tblMoshtari.NumberEshterak")},
        {callerId("Res_CallerIDSave.CodeEshterak"), main("Res_tblMoshtari.NumberEshterak")},
        {main("Res_CallerID.R_CodeSandogh"), security("Res_tblSandogh.NumSandogh")},
        {callerId("Res_CallerID.R_CodeSandogh"), security("Res_tblSandogh.NumSandogh")},
        // The change log keeps the order rows as they were saved.
        {changeLog("Res_tblSefaresh.NumSandogh"), main("Res_tblSefaresh.NumSandogh")},
        {changeLog("Res_tblSefaresh.NumberSefaresh"), main("Res_tblSefaresh.NumberSefaresh")},
        {changeLog("Res_tblSefaresh.CodeMoshtari"), main("Res_tblSefaresh.CodeMoshtari")},
        {changeLog("Res_tblSefaresh.CodeSefareshGir"), main("Res_tblSefaresh.CodeSefareshGir")},
        {changeLog("Res_tblSefaresh.SaleMali"), main("Res_tblSefaresh.SaleMali")},
        {changeLog("Res_tblSefaresh.PeykCode"), main("Res_tblSefaresh.PeykCode")},
        {changeLog("Res_tblSefareshSub.R_Sefaresh"), main("Res_tblSefaresh.IdSefaresh")},
        {changeLog("Res_tblSefareshSub.R_CodeGhaza"), main("Res_tblGhaza.CodeGhaza")},
        // Hall.
        {main("Tal_Qarardad.R_CodeTaraf"), main("Res_tblMoshtari.NumberEshterak")},
        {main("Tal_QarardadSubMenu.R_IdGhardad"), main("Tal_Qarardad.IDQarardad")},
        {main("Tal_QarardadSubMenu.CodeKala"), main("Res_tblGhaza.CodeGhaza")},
        {main("Tal_Taqvim.SaleMali"), security("tblYearAccRes.YearAccount")},
        {main("Tal_CurQTalar.R_ID_QTalar"), main("Tal_Qarardad.IDQarardad")},
        {main("Tal_CurQTalar.CodeMoshtari"), main("Res_tblMoshtari.NumberEshterak")},
        {main("Tal_CurQTalar.UserCode"), security("UserMaster.MasterID")},
        {main("Tal_CurQTalar.R_ID_Sandoq"), main("Res_tblVariz.IdCur")},
        {main("Tal_CurQTalar.NumberAccSanad"), main("AccMaster.NumberSanad")},
        {main("Tal_Qarardad.NumberAccSanad"), main("AccMaster.NumberSanad")},
        {main("Res_tblGuestHamrah.R_IdGuest"), main("Res_tblGuest.IdGuest")},
        {main("Res_tblGharardad.CodeMoshtari"), main("Res_tblMoshtari.NumberEshterak")},
        {main("Res_tblGharardad.SaleMali"), security("tblYearAccRes.YearAccount")},
        {main("Res_tblGharardadSub.R_Num_Gharardad"), main("Res_tblGharardad.NumGharardad")},
        {main("Res_tblGharardadSub.CodeGhaza"), main("Res_tblGhaza.CodeGhaza")},
        {main("Res_tblGharardadSub.SaleMali"), security("tblYearAccRes.YearAccount")},
        {main("Tal_MenuSub.R_Num_Tolid"), main("Tal_Menu.IdMenu")},
        {main("Tal_MenuSub.CodeGhaza"), main("Res_tblGhaza.CodeGhaza")},
        {main("Tal_QararKh.R_Qar"), main("Tal_Qarardad.IDQarardad")},
        {main("Tal_QararKh.CodeKhQar"), main("Tal_Radirada.CodeRadirada")},
        {main("Tal_AccCode.SaleMaliAcc"), security("tblYearAccRes.YearAccount")},
        {main("Res_tblRezerv.CodeMoshtari"), main("Res_tblMoshtari.NumberEshterak")},
        {main("Res_tblRezerv.SaleMali"), security("tblYearAccRes.YearAccount")},
        {main("Res_tblRezervSub.R_Num_Tolid"), main("Res_tblRezerv.NumTolid")},
        {main("Res_tblRezervSub.CodeGhaza"), main("Res_tblGhaza.CodeGhaza")},
        {main("Res_tblRezervSub.SaleMali"), security("tblYearAccRes.YearAccount")},
        {main("Res_tblGuest.SaleMali"), security("tblYearAccRes.YearAccount")},
        {main("Res_tblGuestHaz.SaleMali"), security("tblYearAccRes.YearAccount")},
    },
    {
        {main("Res_tblSefaresh.FindRec"), "the writing user's code, set and cleared as a marker of his last order"},
        {main("Res_tblSefareshSub.RadifSefaresh"), "a line's place among its order's lines, counted as they are written"},
        {main("Res_tblSefareshSub.ValNoeCur"), "which of a dish's four prices a line takes"},
        {changeLog("Res_tblSefaresh.FindRec"), "the writing user's code, as the order row held it"},
        {changeLog("Res_tblSefareshSub.RadifSefaresh"), "a line's place among its order's lines, as the order row held it"},
        {changeLog("Res_tblSefareshSub.ValNoeCur"), "which of a dish's four prices a line takes, as the order row held it"},
        {main("Res_tblSefareshSet.MLeft"), "no write of the program stores it: the settings keep the right margin"},
        {main("Res_CallerIDSave.R_CodeSefaresh"), "no write of the program stores it: a call names its order by its number"},
        {main("Res_CallerIDSave.R_FactorNumber"), "no write of the program stores it: a call names its order by its number"},
        {callerId("Res_CallerIDSave.R_CodeSefaresh"), "no write of the program stores it: a call names its order by its number"},
        {callerId("Res_CallerIDSave.R_FactorNumber"), "no write of the program stores it: a call names its order by its number"},
        {main("Tal_Qarardad.ShomareAsliGH"), "no write of the program stores it"},
        {main("Tal_CurQTalar.FindRec"), "the writing user's code, set and cleared as a marker of his last receipt"},
        {main("Tal_QararKh.ShameleServiceKhQar"), "a service within the service charge or not: a tick"},
        {main("Tal_QararKh.ShameleMaliatKhQar"), "a service with VAT or not: a tick"},
        {main("Tal_Qarardad.VazeyatQaradad"), "a contract's state: pending, performed or cancelled, 1 to 3"},
    },
    {
        {main("Tal_QarardadSubMenu.Radif"), "hall.ContractMenuLines.show",
         "the package's dishes copied to a contract with no menu rows yet, numbered 1 on in the package's order"},
    }};

} // namespace tarvelo::tests::whole::orders_hall_numbers
