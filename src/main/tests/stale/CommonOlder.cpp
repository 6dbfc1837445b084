// The writes of the platform and of the programs' start from an older screen.
#include "main/tests/stale/OlderWrites.h"

using namespace tarvelo;

// Named for this file alone: the test sources are compiled in batches.
namespace common_older {

const tests::older::ShowsNoRow platform{
    {"open.SchemaSetup", "tables, shipped rows and numbered upgrades: no screen shows what it writes"},
    {"open.Workstation", "this workstation's own path table, which no other workstation writes"},
    {"open.Scratch", "a user's scratch rows on this workstation, filled again by the screen that shows them"},
    {"open.FirstYear", "a fresh installation's first fiscal year, made at start before any screen"},
    {"open.CallLog", "adds the calls the console takes"},
    {"open.ReportExport", "writes a sheet of what a preview shows: a file, no row"},
    {"sales.SalesStatistics.export", "writes a sheet file, no row"},
    {"maintenance.DataDeletion.run", "empties whole sections of the data, chosen by ticks: no row of them is shown"},
};

} // namespace common_older
