// The customers' write services, driven by the walk over every right.
#include "callerid/core/CallerIdSettings.h"
#include "common/testing/TestDatabase.h"
#include "customers/callerpanel/CallerPanelRules.h"
#include "customers/callerpanel/CallerPanelTexts.h"
#include "customers/core/CustomerBalance.h"
#include "customers/core/CustomerRegister.h"
#include "customers/core/reader/CustomerByCode.h"
#include "customers/credit/CreditDeposits.h"
#include "customers/credit/CreditWithdrawal.h"
#include "main/tests/rights/CustomersDesk.h"

using namespace tarvelo;
using namespace tarvelo::customers;
using tarvelo::tests::rights::Desk;

// Named for this file alone: the test sources are compiled in batches.
namespace customers_walk {

// A new register is built at each call, so nothing carries over between an entry's two steps
// except what keep stores.
CustomerRegister reg(Desk &d) { return CustomerRegister(d.session().main(), RegisterKind::Restaurant, &d.session().access); }

// Customer `number` with a 45-letter name and PIN 0123, saved as the register saves him.
qint64 customer(Desk &d, int number)
{
    // The number is stored as text here, while storeMobile takes it as a plain number. The PIN is
    // passed beside the row's fields, and the withdraw and changePin drivers type the same 0123,
    // so the three must change together.
    return reg(d).insert({{QStringLiteral("NumberEshterak"), QString::number(number)},
                          {QStringLiteral("FirstName"), QStringLiteral("محمدرضا")},
                          {QStringLiteral("LastName"), QStringLiteral("رضايي نژاد اصفهاني Grand Persian شعبه مركزي")},
                          {QStringLiteral("TelMahal"), QStringLiteral("02188776655")}},
                         QStringLiteral("0123"));
}

DebitCreditEntry debt(int number)
{
    return {0, QString::number(number), QStringLiteral("رضايي نژاد"), QStringLiteral("1403/01/05"), QStringLiteral("12"),
            QStringLiteral("999,999,999"), DebitCreditEntry::Debit};
}

CreditDeposits deposits(Desk &d) { return CreditDeposits(d.session().main(), &d.session().access, d.session().security()); }
CreditWithdrawal withdrawals(Desk &d) { return CreditWithdrawal(d.session().main(), d.session().access, d.session().security()); }

// Customer 7 with a deposit of 150,000,000 in 1403, its id and version kept.
void depositOfSeven(Desk &d)
{
    customer(d, 7);
    // Customer 7 is stored first because the deposit names him by his number, not by the id
    // customer() returns. The closing 1403 is the year of the date 1403/01/05 and the year
    // carryOver is driven for.
    const qint64 id = deposits(d).insertDeposit(QStringLiteral("7"), QStringLiteral("15"), QStringLiteral("1403/01/05"),
                                                QStringLiteral("150,000,000"), 1403);
    keep(d, "deposit", id);
    keep(d, "version", deposits(d).depositStamp(id).stamp());
}

// Each entry gives the right's name, a step that arranges what the write needs ({} when it needs
// nothing) and the write itself. Ids and versions pass from the second to the third by name, so a
// name kept in one must be spelled the same in the other.
const tests::rights::Drivers customerDrivers{
    {"customers.CustomerRegister.save", {}, [](Desk &d) { customer(d, 120); }},
    {"customers.CustomerRegister.remove",
     [](Desk &d) {
         const qint64 id = customer(d, 121);
         keep(d, "customer", id);
         keep(d, "version", reg(d).stampOf(id).stamp());
     },
     [](Desk &d) { reg(d).remove(keptId(d, "customer"), keptVersion(d)); }},
    {"customers.CustomerRegister.storeMobile", [](Desk &d) { customer(d, 122); },
     [](Desk &d) {
         // The customer is addressed by his number 122, not by his id. His version is looked up
         // here rather than kept, and the result is dereferenced at once, so the arranging step
         // must have stored him.
         reg(d).storeMobile(122, QStringLiteral("09121234567"), customers::versionedCustomerByCode(d.ownMain(), 122)->version);
     }},
    {"customers.DebitCreditEntries.write", [](Desk &d) { customer(d, 7); },
     [](Desk &d) { DebitCreditEntries(d.session().main(), d.session().access).insert(debt(7)); }},
    {"customers.DebitCreditEntries.remove",
     [](Desk &d) {
         customer(d, 7);
         const DebitCreditEntries entries(d.session().main(), d.session().access);
         const qint64 id = entries.insert(debt(7));
         keep(d, "entry", id);
         keep(d, "version", entries.stampOf(id).stamp());
     },
     [](Desk &d) { DebitCreditEntries(d.session().main(), d.session().access).remove(keptId(d, "entry"), keptVersion(d)); }},
    {"customers.CreditDeposits.removeWithdrawal",
     [](Desk &d) {
         depositOfSeven(d);
         // The withdrawal is put straight into its table, so arranging this right does not call
         // withdraw, which has a right of its own. It takes 45,000,000 of the 150,000,000 deposit,
         // in the same year 1403. The last argument names the id column.
         const qint64 id = d.ownMain().insert(QStringLiteral("Res_tblEtebarKasr"),
                                              {{QStringLiteral("R_CodeMoshtari"), 7},
                                               {QStringLiteral("CurKasr"), 45000000},
                                               {QStringLiteral("DateKasr"), QStringLiteral("1403/01/10")},
                                               {QStringLiteral("UserKasr"), QStringLiteral("صندوقدار")},
                                               {QStringLiteral("TypeMahalKasr"), QStringLiteral("رستوران")},
                                               {QStringLiteral("SaleMali"), 1403}},
                                              QStringLiteral("IdKasr"));
         keep(d, "withdrawal", id);
         // This has to follow depositOfSeven, which keeps the deposit's version under the same
         // name; the removal must be given the withdrawal's.
         keep(d, "version", deposits(d).withdrawalStamp(id).stamp());
     },
     [](Desk &d) { deposits(d).removeWithdrawal(keptId(d, "withdrawal"), keptVersion(d)); }},
    {"customers.CreditDeposits.carryOver",
     [](Desk &d) {
         depositOfSeven(d);
         fixture::registerYearIn(d.own(db::Role::Security), 1404); // the year carried into
     },
     [](Desk &d) { deposits(d).carryOver(1403); }},
    {"customers.CreditWithdrawal.withdraw", depositOfSeven,
     [](Desk &d) {
         // The PIN is the one customer() stored, and 45,000,000 stays within the deposit of
         // 150,000,000, leaving 105,000,000, so neither gives a reason to refuse.
         withdrawals(d).withdraw({QStringLiteral("7"), QStringLiteral("45,000,000"), QStringLiteral("رستوران"), QStringLiteral("0123"),
                                  QStringLiteral("صندوقدار"), QStringLiteral("1403/01/10"), 1403});
     }},
    {"customers.CreditWithdrawal.changePin", [](Desk &d) { customer(d, 7); },
     [](Desk &d) { withdrawals(d).changePin(QStringLiteral("7"), QStringLiteral("0123"), QStringLiteral("98765"), QStringLiteral("98765")); }},
    {"customers.CallerPanel.saveSettings", {},
     [](Desk &d) {
         const PanelSettingsInput typed{true,           false, false, false, QStringLiteral("8"), callerpanel_texts::kMakerSegal,
                                        QStringLiteral("98"), QStringLiteral("21"), QStringLiteral("8"), QStringLiteral("2")};
         // The row as the settings tab loaded it, when there is one.
         const auto shown = callerid::CallerIdSettings::load(d.session().main());
         // With no stored row, default settings stand in for what the tab showed, so the driver
         // runs on an empty table as well as on a filled one.
         savePanelSettings(d.session().main(), d.session().access, shown.value_or(callerid::CallerIdSettings{}), typed);
     }},
};

} // namespace customers_walk
