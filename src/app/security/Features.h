#pragma once
// Feature numbers of the access tree and the levels commands test. A check
// is always "at least n": full access passes every test that edit passes.

namespace tarvelo::app::security {

// The program's rows in the shared access tables.
constexpr int kSoftwareCode = 6;

namespace feature {
constexpr int AccountingCodes = 1;
constexpr int Customers = 2;
constexpr int CashBoxes = 3;
constexpr int SalesMenu = 4;
constexpr int Personnel = 5;
constexpr int Places = 6;
constexpr int Tables = 7;
constexpr int Vouchers = 8;
constexpr int Settings = 9;
constexpr int Orders = 10;
constexpr int SalesReports = 11;
constexpr int Goods = 12;
constexpr int Purchases = 13;
constexpr int Consumption = 14;
constexpr int WarehouseReports = 15;
constexpr int Accounting = 16;
constexpr int AccountingReports = 17;
constexpr int Ledger = 18;
constexpr int Couriers = 19;
constexpr int Signatures = 21;
constexpr int OwnPassword = 22;
constexpr int Administration = 23;
constexpr int AdvancedReporting = 29;
constexpr int VoucherCopy = 30;
} // namespace feature

namespace level {
constexpr int None = 0;
constexpr int NoAccess = 1; // a ticked "no access" entry
constexpr int View = 3;
constexpr int Edit = 4;
constexpr int Full = 5;
} // namespace level

} // namespace tarvelo::app::security
