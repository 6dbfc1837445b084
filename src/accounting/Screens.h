#pragma once

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting {

// Adds the accounting area's forms to the screen registry by form name:
//   "FrmViewCode"  the account code picker; mode {RequestCode, ParentColCode,
//                  ParentMoeenCode}. A pick leaves "pickedCode",
//                  "pickedDescription" and "picked" on the closed dialog.
//   "FrmAccCode"   the chart of accounts.
//   "FrmMahiyat"   the natures of the general accounts.
//   "FrmCompany"   the parties; mode {CompanyPickRequest: 1} makes it a
//                  picker that leaves "pickedName" and "pickedId".
//   "FrmSelectGhatee" the choice of vouchers to post.
//   "FrmSanadClose" the vouchers held open; mode {LookOnly: true} offers close-all only.
//   "frmYear", "frmManageYear" the fiscal years; "FrmStartAndEnd" the year end.
//   "FrmSelectRep" the range form of the books; mode {RequestCode: 21 ledger or
//                  14, IsJournalReport: -1 journal or 0 trial balance, Opener: "Editor"
//                  when the voucher editor opens it}.
//   "FrmSelectSanad" the voucher list; mode {RequestCode: 10, 11, 12 or 15}.
//   "RepSanadRozaneh" the voucher printout; mode {RequestCode: 10 or 15,
//                  CurrentSanadNumber, CurrentSanadDate, CurrentSanadDesc,
//                  DirectToPrinter}: a preview, or nothing shown when printed directly.
void registerScreens();

// The upgrade of an older main database spreads its year-less chart over the
// fiscal years registered in this session's security database.
void useChartYearsOf(const Session &session);

} // namespace tarvelo::accounting
