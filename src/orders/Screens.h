#pragma once

namespace tarvelo::orders {

// Adds the order screens to ui::ScreenRegistry by form name:
// "FrmSefareshEsayBig" and the takeaway "FrmSefareshEsayBigBiron" (mode:
// OrderFormKind, 2 opens on the touch tab), the classic "frmSefaresh"
// (1 takes orders, 2 shows the order settings alone), the simple
// "FrmSefareshEsay", the tablet screen "frmTablet600New", the dining-hall
// "FrmSefareshEsayBigSalon" and the canteen "frmTablet600"; the courier
// screens "frmPeyk" and "FrmPeykBarCodeNew"; and
//   "FrmInterItem"  mode 1 (or {InterItemFormMode: 1}): card terminals;
//                   {InterItemFormMode: 2, SelectedFactorId, SplitInvoiceNumber,
//                    SplitInvoiceDate, SplitInvoiceAmount[, OpenerTerminal,
//                    OnlyWhenReceived]}: the payment split of one invoice; with
//                   OpenerTerminal the form also writes the opener's header
//                   update when it closes.
void registerScreens();

} // namespace tarvelo::orders
