#pragma once

namespace tarvelo::sales {

// Adds the sales area's forms to the screen registry by form name:
//   "FrmReportForosh"  mode {ReportForoshFormMode: 1, 2 or 3}: closing the
//                      cash box, the sales report or the statistics.
//   "frmRepNew"        the reporting form: choose a report, filter, show.
//   "FrmDelSort"       the invoice clean-up of one day.
//   "frmViewRepPoya"   the designed reports: choose, give parameters, view.
//   "frmCrateReport"   the designed-report editor and register.
//   "RptForoshKarmandi", "RepKarmandiTotal" the staff-meal layouts' previews;
//                      mode {DateFrom, DateTo}; the first refills the
//                      workstation's Res_RepKarmandi for the period.
void registerScreens();

} // namespace tarvelo::sales
