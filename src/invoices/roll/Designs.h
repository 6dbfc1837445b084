#pragma once
// Sections and controls as designed, one function per layout; the layouts
// fill them.
#include "common/report/Layout.h"

namespace tarvelo::invoices::designs {

// The adjustable invoice: its blocks are nested group bands, declared by the
// caller before this runs.
void declareAdjustable(report::Report &r);
void declareFrameless(report::Report &r);
void declareSixCm(report::Report &r);
void declareCredit(report::Report &r);
void declareOffice(report::Report &r);
void declareTicketTwo(report::Report &r);
void declareTicketThree(report::Report &r);

} // namespace tarvelo::invoices::designs
