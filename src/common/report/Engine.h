#pragma once
#include "common/report/Document.h"

namespace tarvelo::report {

// Lays out a report: runs activate() and dataInitialize(), calls noData()
// when there is no row, then prints the bands over the rows. A cancelled
// report gives a document with `cancelled` set and no page.
class Engine {
public:
    static Document run(Report &report);
};

inline Document run(Report &report) { return Engine::run(report); }

} // namespace tarvelo::report
