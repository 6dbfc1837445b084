#pragma once

namespace tarvelo::cash {

// Adds the cash area's forms to the screen registry by form name:
//   "frmInterData"  mode {InterDataFormMode: n} or n: 1 cash boxes, 5 cash
//                   boxes without account codes, 3 personnel, 2 foods; none
//                   (or an empty map) keeps the mode set last.
//   "frmSandoq"     the cash-box ledger.
void registerScreens();
// The expense screen's layouts, by name: "RptAccHazineh" the expense list of
// the report tab's filter, "RptAccSod" the spare list without the
// classification, "RepSodSadeh" the monthly profit summary.
void registerLayouts();

} // namespace tarvelo::cash
