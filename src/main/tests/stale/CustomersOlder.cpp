// The customers' writes from an older screen.
#include "common/text/Literal.h"
#include "callerid/core/CallerIdSettings.h"
#include "common/session/SettingsCache.h"
#include "customers/callerpanel/CallerPanelRules.h"
#include "customers/callerpanel/CallerPanelTexts.h"
#include "customers/core/reader/CustomerByCode.h"
#include "customers/credit/CreditTexts.h"
#include "customers/groups/WorkGroups.h"
#include "customers/sms/SmsQueue.h"
#include "customers/sms/SmsSettings.h"
#include "main/tests/rights/CustomersDesk.h"
#include "main/tests/stale/OlderWrites.h"

// Named for this file alone: the test sources are compiled in batches.
namespace customers_older {

using namespace tarvelo;
using namespace tarvelo::customers;
using tests::older::OlderDesk;

// Customer 122 as an order screen's lookup read him.
void lookedUp(OlderDesk &d)
{
    // The customer is made before the lookup because the next line dereferences its result
    // unchecked.
    customers_walk::customer(d, 122);
    // No id is kept here: storeMobile finds its customer by number 122, so the version from the
    // lookup is all the late write needs.
    keep(d, "version", versionedCustomerByCode(d.ownMain(), 122)->version.stamp());
}

using tests::older::changeKept;
using tests::older::held;
using tests::older::hold;
using tests::older::likeRightsWalk;

// Customer 120 as the register shows him, his id and version kept.
void shownCustomer(OlderDesk &d)
{
    // The id comes from the insert and the stamp is read afterwards, so the version is that of the
    // stored row. This form of keep files the two where keptId(d, "id") and keptVersion(d) find
    // them.
    const qint64 id = customers_walk::customer(d, 120);
    keep(d, id, customers_walk::reg(d).stampOf(id));
}
// The form's fields are keyed by column name. The number is a parameter because the same form
// serves customer 120 in the main register and 130 in the console's.
QVariantMap typedCustomer(int number)
{
    return {{QStringLiteral("NumberEshterak"), QString::number(number)},
            {QStringLiteral("FirstName"), lit(u"محمدرضا")},
            {QStringLiteral("LastName"), lit(u"رضايي نژاد اصفهاني Grand Persian شعبه مركزي")},
            {QStringLiteral("TelMahal"), QStringLiteral("02188776655")},
            {QStringLiteral("Address"), lit(u"تهران خيابان وليعصر كوچه بهار پلاك ۱۲")}};
}
// An open debt of customer 7 as the entries screen shows it.
void shownEntry(OlderDesk &d)
{
    // The debt belongs to customer 7, so he is made first. The stamp is taken after the insert,
    // from the entry as stored.
    customers_walk::customer(d, 7);
    const DebitCreditEntries entries(d.session().main(), d.session().access);
    const qint64 id = entries.insert(customers_walk::debt(7));
    keep(d, id, entries.stampOf(id));
}
// The caller-ID panel's settings as its tab loaded them.
PanelSettingsInput panelInput(const char *digits)
{
    // The digits are the one value that varies: "8" is what the tab loaded and "7" is what the
    // late save types. The rest stays equal so that the two inputs differ in a single place.
    return {true, false, false, false, QStringLiteral("8"), callerpanel_texts::kMakerSegal, QStringLiteral("98"), QStringLiteral("21"),
            QString::fromLatin1(digits), QStringLiteral("2")};
}
// Settings may not exist yet, so the first save starts from default settings when load returns
// nothing. The row is then read again, since the late save must hand over the settings as stored,
// not as typed. That second load is dereferenced unchecked and relies on the save just made.
void shownPanel(OlderDesk &d)
{
    const auto stored = callerid::CallerIdSettings::load(d.session().main());
    savePanelSettings(d.session().main(), d.session().access, stored.value_or(callerid::CallerIdSettings{}), panelInput("8"));
    hold(d, "row", *callerid::CallerIdSettings::load(d.session().main()));
}
// Changes one column beside what the panel types. The settings held as "row" still have the
// earlier Text2, which is how they differ from the stored row.
void panelChangedElsewhere(OlderDesk &d) { d.ownMain().exec(lit(u"UPDATE Res_CallerID SET Text2 = '31'")); }
// The console's own settings, in its database, as its panel loaded them.
void shownConsoleSettings(OlderDesk &d)
{
    // Res_CallerID exists under the same name in the main database, so the role decides which
    // settings are meant. The driver's change goes through the CallerId role too; through Main it
    // would miss this row.
    const db::Database &console = d.session().database(db::Role::CallerId);
    callerid::CallerIdSettings row = callerid::CallerIdSettings::load(console).value_or(callerid::CallerIdSettings{});
    row.maker = callerpanel_texts::kMakerSegal;
    row.save(console, {QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1200")});
    // Held after the save and from a new load, so that nothing but the other desk's change can set
    // it apart from the stored row.
    hold(d, "row", *callerid::CallerIdSettings::load(console));
}
// The SMS settings as their screen loaded them.
void shownSms(OlderDesk &d)
{
    const SmsSettings sms(d.session().main());
    // Creates the settings row if there is none, so the stamp on the next line has a row to
    // describe.
    sms.loadOrCreate();
    keep(d, "version", sms.stampOf().stamp());
}
// A message of the queue as its viewer lists it.
void listedMessage(OlderDesk &d)
{
    const SmsQueue queue(SmsQueue::database(d.session()));
    queue.append({{QStringLiteral("09351112233"), lit(u"سفارش شما آماده است")}}, SmsQueue::kOrder, lit(u"صندوقدار"), QStringLiteral("1403/01/01"));
    // The whole record is held instead of an id and a stamp, because SmsQueue::listedVersion works
    // the version out from the listed record itself. first() needs the message appended above.
    hold(d, "row", queue.list(SmsQueue::Filter::All).first());
}
// Gives back the record from the listing, not a new read, so the id and the version used by the
// removal both date from before the message was sent.
const QSqlRecord &listedRow(const OlderDesk &d) { return held<QSqlRecord>(d, "row"); }
// A work group as its register shows it.
WorkGroup group(const QString &name)
{
    // The id is left to the caller: insert gives a new group its own, while the late update sets
    // the kept one.
    WorkGroup g;
    g.name = name;
    g.percent = QStringLiteral("10");
    return g;
}
void shownGroup(OlderDesk &d)
{
    const WorkGroups groups(d.session().main());
    const qint64 id = groups.insert(group(lit(u"سالن همكف")));
    keep(d, id, groups.stampOf(id));
}
// Built anew at each call on the console's own database, so customer 130 is stored there and not
// in the main register.
CustomerRegister console(OlderDesk &d) { return CustomerRegister(d.session().database(db::Role::CallerId), RegisterKind::Console, nullptr); }
void shownConsoleCustomer(OlderDesk &d)
{
    const qint64 id = console(d).insert(typedCustomer(130));
    keep(d, id, console(d).stampOf(id));
}

// A full entry runs in three steps: show and keep, change elsewhere, then write with what was
// kept. changeKept finds its row by the id kept as "id" unless a last argument names another key,
// such as "customer" or "entry"; those are the names the rights walk's own arrangement keeps. A
// wrong key would leave the change without its row.
const tests::older::Drivers registerDrivers{
    {"customers.CustomerRegister.save", "changed elsewhere", shownCustomer,
     changeKept(db::Role::Main, "Res_tblMoshtari", "IdMoshtari", "TelMahal = '02177665544'"),
     [](OlderDesk &d) {
         // The typed form still has TelMahal 02188776655, while the other desk stored 02177665544.
         // This screen edits just the address, so if the write went through it would put the
         // earlier phone back unnoticed.
         QVariantMap typed = typedCustomer(120);
         typed[QStringLiteral("Address")] = lit(u"اصفهان خيابان چهارباغ بالا");
         customers_walk::reg(d).update(keptId(d, "id"), keptVersion(d), typed);
     }},
    likeRightsWalk("customers.CustomerRegister.remove", "changed elsewhere",
                   changeKept(db::Role::Main, "Res_tblMoshtari", "IdMoshtari", "TelMahal = '02177665544'", "customer")),
    {"customers.DebitCreditEntries.write", "settled elsewhere", shownEntry,
     changeKept(db::Role::Main, "Res_tblBedBes", "IDBedBes", "chkPardakhtShod = 1"),
     [](OlderDesk &d) {
         // The entry is rebuilt from debt(7) and knows nothing of the settlement made in between;
         // the kept version is what can tell the write about it.
         DebitCreditEntry e = customers_walk::debt(7);
         e.id = keptId(d, "id");
         e.amount = QStringLiteral("1,500,000");
         DebitCreditEntries(d.session().main(), d.session().access).update(e, keptVersion(d));
     }},
    likeRightsWalk("customers.DebitCreditEntries.remove", "settled elsewhere",
                   changeKept(db::Role::Main, "Res_tblBedBes", "IDBedBes", "chkPardakhtShod = 1", "entry")),
    likeRightsWalk("customers.CreditDeposits.removeWithdrawal", "corrected elsewhere",
                   changeKept(db::Role::Main, "Res_tblEtebarKasr", "IdKasr", "CurKasr = 50000000", "withdrawal")),
    {"customers.CallerPanel.saveSettings", "changed elsewhere", shownPanel, panelChangedElsewhere,
     [](OlderDesk &d) {
         savePanelSettings(d.session().main(), d.session().access, held<callerid::CallerIdSettings>(d, "row"), panelInput("7"));
     }},
    {"open.CallerIdConsole", "console settings changed elsewhere", shownConsoleSettings,
     [](OlderDesk &d) { d.own(db::Role::CallerId).exec(lit(u"UPDATE Res_CallerID SET Text2 = '31'")); },
     [](OlderDesk &d) {
         callerid::CallerIdSettings row = held<callerid::CallerIdSettings>(d, "row");
         row.save(d.session().database(db::Role::CallerId), {QStringLiteral("8"), QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("2"),
                                                             QStringLiteral("1200")});
     }},
    {"open.SmsSettings", "changed elsewhere", shownSms, [](OlderDesk &d) { d.ownMain().exec(lit(u"UPDATE tbl_SetSMS SET txtDayNoService = '45'")); },
     [](OlderDesk &d) {
         // The cache is a local one, there because save takes one. The stored value is by now 45,
         // and this screen types 61 over the value it loaded.
         SettingsCache cache;
         SmsSettings(d.session().main()).save({{QStringLiteral("txtDayNoService"), QStringLiteral("61")}}, keptVersion(d), cache);
     }},
    {"open.SmsQueue", "sent meanwhile", listedMessage,
     [](OlderDesk &d) { d.own(db::Role::Sms).exec(lit(u"UPDATE tbl_SMS_One SET FlagSend = ?"), {true}); },
     [](OlderDesk &d) {
         SmsQueue(SmsQueue::database(d.session()))
             .remove(listedRow(d).value(QStringLiteral("IdSmsSend")).toLongLong(), SmsQueue::listedVersion(listedRow(d)));
     }},
    {"open.WorkGroups", "renamed elsewhere", shownGroup, changeKept(db::Role::Main, "Res_GroupWork", "IdGroup", "txtDarsad = 12"),
     [](OlderDesk &d) {
         // group() sets the percent back to 10 while the other desk stored 12, so this renaming
         // would also undo the percent if it were accepted.
         WorkGroup g = group(lit(u"سالن طبقه اول"));
         g.id = keptId(d, "id");
         WorkGroups(d.session().main()).update(g, keptVersion(d));
     }},
    {"open.WorkGroups", "deleted after a change elsewhere", shownGroup,
     changeKept(db::Role::Main, "Res_GroupWork", "IdGroup", "txtDarsad = 12"),
     [](OlderDesk &d) { WorkGroups(d.session().main()).remove(keptId(d, "id"), keptVersion(d)); }},
    {"open.ConsoleRegister", "changed elsewhere", shownConsoleCustomer,
     changeKept(db::Role::CallerId, "Res_tblMoshtari", "IdMoshtari", "TelMahal = '02177665544'"),
     [](OlderDesk &d) {
         QVariantMap typed = typedCustomer(130);
         typed[QStringLiteral("Address")] = lit(u"اصفهان خيابان چهارباغ بالا");
         console(d).update(keptId(d, "id"), keptVersion(d), typed);
     }},
    {"open.ConsoleRegister", "deleted after a change elsewhere", shownConsoleCustomer,
     changeKept(db::Role::CallerId, "Res_tblMoshtari", "IdMoshtari", "TelMahal = '02177665544'"),
     [](OlderDesk &d) { console(d).remove(keptId(d, "id"), keptVersion(d)); }},
};

// A withdrawal of 100,000,000 against the 150,000,000 the sales point's
// lookup showed (the credit left is read and checked inside the write).
WithdrawalRequest drawnAgainstTheShownBalance()
{
    WithdrawalRequest q{QStringLiteral("7"), QStringLiteral("100,000,000"), lit(u"غرفه فروشگاه"), QStringLiteral("0123"),
                        lit(u"صندوقدار"), QStringLiteral("1403/01/10"), 1403};
    // The figure shown to the cashier travels with the request, so the write can compare it with
    // the balance it reads itself.
    q.shownBalance = 150000000;
    return q;
}

// Both desks send the same request. The first finds 150,000,000 and leaves 50,000,000; the second
// still claims 150,000,000 was shown. The expected text names the 50,000,000 left, which tells a
// changed balance apart from credit that is merely too small for another 100,000,000.
const tests::older::Drivers creditDrivers{
    {"customers.CreditWithdrawal.withdraw", "drawn on elsewhere", customers_walk::depositOfSeven,
     [](OlderDesk &d) { tests::older::atOtherDesk(d, [](tests::rights::Desk &there) { customers_walk::withdrawals(there).withdraw(drawnAgainstTheShownBalance()); }); },
     [](OlderDesk &d) { customers_walk::withdrawals(d).withdraw(drawnAgainstTheShownBalance()); },
     txt::creditChangedElsewhere(QStringLiteral("50,000,000"))},
};

const tests::older::ShowsNoRow creditWrites{
    {"customers.CreditDeposits.carryOver", "the year's carry-over is made from every balance as stored, once per year, whichever screen runs it"},
    {"customers.CreditWithdrawal.changePin", "the current PIN is typed and checked inside the write, as a password change is"},
};

// Both cases carry the same kept version into storeMobile. In the first the row is there with
// another mobile, 09124445566; in the second no row 122 is left to compare with.
const tests::older::Drivers customerDrivers{
    {"customers.CustomerRegister.storeMobile", "mobile changed in the register", lookedUp,
     [](OlderDesk &d) { d.ownMain().exec(lit(u"UPDATE Res_tblMoshtari SET Mobeil = ? WHERE NumberEshterak = 122"), {lit(u"09124445566")}); },
     [](OlderDesk &d) { customers_walk::reg(d).storeMobile(122, lit(u"09357778899"), keptVersion(d)); }},
    {"customers.CustomerRegister.storeMobile", "customer deleted", lookedUp,
     [](OlderDesk &d) { d.ownMain().exec(lit(u"DELETE FROM Res_tblMoshtari WHERE NumberEshterak = 122")); },
     [](OlderDesk &d) { customers_walk::reg(d).storeMobile(122, lit(u"09357778899"), keptVersion(d)); }},
};

// A sheet of the customers is a file, no row: what matters from an older
// program is the file it writes over, which its own test covers.
const tests::older::Elsewhere customerFiles{
    {"customers.CustomerListExport.write", "SharedDatabaseFilesTest.AQueueAnotherWorkstationMovedOutOfTheDataFolderIsNeverWrittenOver"},
};

} // namespace customers_older
