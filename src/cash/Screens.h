#pragma once

namespace tarvelo::cash {

// Adds the cash area's forms to the screen registry by form name:
//   "frmInterData"  mode {InterDataFormMode: n} or n: 1 cash boxes, 5 cash
//                   boxes without account codes, 3 personnel, 2 foods; none
//                   (or an empty map) keeps the mode set last.
//   "frmSandoq"     the cash-box ledger.
//   "FrmInterItem"  mode 1 (or {InterItemFormMode: 1}): card terminals;
//                   {InterItemFormMode: 2, SelectedFactorId, SplitInvoiceNumber,
//                    SplitInvoiceDate, SplitInvoiceAmount[, OpenerTerminal,
//                    OnlyWhenReceived]}: the payment split of one invoice; with
//                   OpenerTerminal the form also writes the opener's header
//                   update when it closes.
void registerScreens();
// The expense screen's layouts, by name: "RptAccHazineh" the expense list of
// the report tab's filter, "RptAccSod" the spare list without the
// classification, "RepSodSadeh" the monthly profit summary.
void registerLayouts();

} // namespace tarvelo::cash
