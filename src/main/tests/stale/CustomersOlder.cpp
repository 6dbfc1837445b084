// The customers' writes from an older screen.
#include "common/text/Literal.h"
#include "customers/core/reader/CustomerByCode.h"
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
    customers_walk::customer(d, 122);
    keep(d, "version", versionedCustomerByCode(d.ownMain(), 122)->version.stamp());
}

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
