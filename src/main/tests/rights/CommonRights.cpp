// The shared maintenance's write services and the exports, driven by the
// walk over every right or named with the test that covers them.
#include "common/maintenance/managedata/DataDeletion.h"
#include "main/tests/rights/RightsWalk.h"

using namespace tarvelo;
using tarvelo::tests::rights::Desk;

namespace common_rights {

const tests::rights::Drivers commonDrivers{
    // Emptying the menu section: the desk's dish goes.
    {"maintenance.DataDeletion.run", {},
     [](Desk &d) { maintenance::DataDeletion(d.session()).run({maintenance::DeletionOption::Res02}, 1403); }},
};

// An export writes a file, not a row: the walk, which counts rows, cannot
// tell it went through. Its own test checks the file instead.
const tests::rights::Elsewhere exports{
    {"sales.SalesStatistics.export", "ExportRights.BelowItsLevelAnExportIsRefusedAndWritesNoFile"},
    {"customers.CustomerListExport.write", "ExportRights.BelowItsLevelAnExportIsRefusedAndWritesNoFile"},
};

} // namespace common_rights
