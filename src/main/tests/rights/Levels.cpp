// The one table of what every declared right must ask: its feature and
// level, and why. A write whose rules name its feature and level takes
// exactly those ("named:", the rule's words beside it); a write whose rules
// name none takes the edit level of the command that opens its screen
// (Decision 37), a delete among them full access. The walk checks every
// declared right against this table and walks it at the level given here,
// so a right that departs from its rule shows in this one place.
#include "main/tests/rights/RightsWalk.h"

// Named for this file alone: the test sources are compiled in batches.
namespace levels_table {

using tarvelo::tests::rights::Expected;

// Each row with this reason stands at level 4, the edit level, whatever its feature. The reason
// goes by the rule and not by the right's name: LoanService.remove, FiscalYears.remove and
// CardTerminals.remove carry it too, so a name ending in remove does not by itself mean level 5.
// The feature is that of the command that opens the screen, so a write reached from a different
// screen may ask another one, as CustomerRegister.storeMobile asks feature 10 while
// CustomerRegister.save asks feature 2.
constexpr const char *kNoneNamed = "none named: Decision 37, the edit level of the command that opens its screen";
// Each row with this reason stands at level 5, one above the edit level, so a user at 4 can write
// such a record and still not delete it. Cheques show the pair: saveIssued asks feature 16 at 4,
// deleteIssued the same feature at 5. Ledger.markDeleted and DataDeletion.run are held to it as
// well, though neither is called a remove.
constexpr const char *kNoneNamedDelete = "none named: Decision 37, a delete at full access";
// Level 3 opens the list, and an export asks no more than that, one level below an edit. The
// feature follows the list: 2 for the customers, 11 for the sales statistics. Exports have their
// row here like the writes, though CommonRights.cpp names a separate test for them in place of a
// driver.
constexpr const char *kExport = "none named: an export of a list, at the level that opens the list";
// These writes borrow their rule from the settlement, so they stay at feature 11 and level 3, the
// same as the rows under kSettle. If the settlement's level changes, the rows under both reasons
// have to change together: splits, courier assignment, staff meals and the invoice manager's card
// payment.
constexpr const char *kWithSettlement = "the settlement beside it: above 2 of feature 11 (its own screens test none)";
// "Above 2" becomes 3 in the table, because the level column holds the lowest level that passes.
// Settling and undoing a settlement share this one rule, so whoever may settle may also take it
// back.
constexpr const char *kSettle = "named: the settle buttons refuse at 2 or less, levels above 2 pass";
// Group, general, detail, floating and centre codes are not told apart here: the five save rights
// with this reason all ask feature 16 at 4. The nature form, although it is saved by the same
// service, has its own rule, feature 10 at 3.
constexpr const char *kCodeNewEdit = "named: New and Edit of a code panel need feature 16 at 4 or more";
// Same feature and level as New and Edit, but a rule of its own, so either can change without the
// other. It covers four of the five code removals. The exception is removeTafsili, which asks
// feature 3 at 5: a user with feature 16 at 4 and nothing on feature 3 may save a detail code but
// not remove it.
constexpr const char *kCodeDelete = "named: a code's delete needs feature 16 at least 4";
// "Above 3" is entered as 4. It applies to OrderStore.update alone; a new invoice has no named
// rule and reaches the same 4 through kNoneNamed, while deleting one is named at 5.
constexpr const char *kInvoiceEdit = "named: editing a saved invoice needs feature 10 above 3";
// The rule speaks of saving, so the one right ContractService.save, which the walk drives with a
// new contract, stands at 4 under it. Adding a payment to a contract is the lower case:
// ContractReceipts.insert passes at 3.
constexpr const char *kContractEdit = "named: saving a contract needs feature 10 above 3";
// The three things named here are the three rows that use it: ContractService.remove,
// ContractReceipts.remove and ContractMenuLines.remove. A service line is not among them, so
// ContractServices.remove reaches the same feature 10 at 5 through kNoneNamedDelete. Payments thus
// climb by step: 3 to add, 4 to correct, 5 to delete.
constexpr const char *kContractDelete = "named: deleting a contract, a payment or a menu line needs feature 10 at 5";

// A row holds the right's name, its feature, the lowest level that passes and the reason. A rule
// worded "above" is therefore entered one higher: above 2 of feature 7 gives 3. The name must be
// spelled as in the drivers. The reason is only text, so a changed level needs its words changed
// by hand. Similar writes in two services have separate rows that nothing ties together, such as
// payByCard in orders.Settlement and in sales.InvoiceManager, or save in VoucherEditing and in
// VoucherStore; a rule that covers both must be changed in both.
const tarvelo::tests::rights::Levels table{
    // ---- accounting
    {"accounting.AccountingSettingsStore.save", 7, 3, "named: Edit is enabled when feature 7 is above 2"},
    {"accounting.ChartService.copyYear", 16, 4, kNoneNamed},
    {"accounting.ChartService.removeCol", 16, 4, kCodeDelete},
    {"accounting.ChartService.removeJoze", 16, 4, kCodeDelete},
    {"accounting.ChartService.removeMarkaz", 16, 4, kCodeDelete},
    {"accounting.ChartService.removeMoeen", 16, 4, kCodeDelete},
    {"accounting.ChartService.removeTafsili", 3, 5, "named: a detail code's delete needs feature 3 at least 5, feature 16 not asked"},
    {"accounting.ChartService.saveCol", 16, 4, kCodeNewEdit},
    {"accounting.ChartService.saveJoze", 16, 4, kCodeNewEdit},
    {"accounting.ChartService.saveMarkaz", 16, 4, kCodeNewEdit},
    {"accounting.ChartService.saveMoeen", 16, 4, kCodeNewEdit},
    {"accounting.ChartService.saveTafsili", 16, 4, kCodeNewEdit},
    {"accounting.ChartService.saveNature", 10, 3, "named: the nature form's Edit is enabled at 3 or more of feature 10"},
    {"accounting.ChequeService.deleteIssued", 16, 5, kNoneNamedDelete},
    {"accounting.ChequeService.deleteReceivable", 16, 5, kNoneNamedDelete},
    {"accounting.ChequeService.saveIssued", 16, 4, kNoneNamed},
    {"accounting.ChequeService.saveReceivable", 16, 4, kNoneNamed},
    {"accounting.FiscalYears.create", 16, 4, kNoneNamed},
    {"accounting.FiscalYears.remove", 16, 4, kNoneNamed},
    {"accounting.FiscalYears.removeWithVouchers", 16, 4, kNoneNamed},
    {"accounting.HeldOpen.releaseVoucher", 11, 3, "named: level 3 or more of feature 11 may close"},
    {"accounting.HeldOpen.releaseYear", 11, 3, "named: level 3 or more of feature 11 may close"},
    {"accounting.LoanService.receive", 16, 4, kNoneNamed},
    {"accounting.LoanService.remove", 16, 4, kNoneNamed},
    {"accounting.LoanService.write", 16, 4, kNoneNamed},
    {"accounting.NoteService.add", 16, 4, kNoneNamed},
    {"accounting.NoteService.announceInstalments", 16, 4, kNoneNamed},
    {"accounting.NoteService.remove", 16, 4, kNoneNamed},
    {"accounting.NoteService.update", 16, 4, kNoneNamed},
    {"accounting.PartyService.add", 2, 4, kNoneNamed},
    {"accounting.PartyService.remove", 2, 5, kNoneNamedDelete},
    {"accounting.PartyService.update", 2, 4, kNoneNamed},
    {"accounting.Posting.run", 16, 4, kNoneNamed},
    {"accounting.ProfitService.addRow", 16, 4, kNoneNamed},
    {"accounting.ProfitService.removeRow", 16, 4, kNoneNamed},
    {"accounting.ProfitService.updateRow", 16, 4, kNoneNamed},
    {"accounting.Reversal.reverseDownTo", 16, 4, kNoneNamed},
    {"accounting.Reversal.reverseLast", 16, 4, kNoneNamed},
    {"accounting.ServicesTransfer.send", 16, 4, kNoneNamed},
    {"accounting.Signatures.save", 21, 3, "named: Edit is disabled while feature 21 is below 3"},
    {"accounting.VoucherEditing.deleteTemporary", 16, 4, "named: deleting a voucher needs feature 16 at least 4"},
    {"accounting.VoucherEditing.save", 16, 4, "named: a new voucher needs feature 16 at least 4"},
    {"accounting.VoucherMerge.choose", 16, 4, kNoneNamed},
    {"accounting.VoucherMerge.merge", 16, 4, kNoneNamed},
    {"accounting.VoucherStore.deleteTemporary", 16, 4, "named: deleting a voucher needs feature 16 at least 4"},
    {"accounting.VoucherStore.leave", 16, 4, kNoneNamed},
    {"accounting.VoucherStore.openForEditor", 16, 4, kNoneNamed},
    {"accounting.VoucherStore.save", 16, 4, "named: a new voucher needs feature 16 at least 4"},
    {"accounting.YearEnd.close", 16, 4, kNoneNamed},
    {"accounting.YearEnd.convertOpening", 16, 4, kNoneNamed},
    {"accounting.YearEnd.openCurrent", 16, 4, kNoneNamed},
    {"accounting.YearEnd.removeOpening", 16, 4, kNoneNamed},
    {"accounting.YearEnd.removeYearEnd", 16, 4, kNoneNamed},

    // ---- users, settings, definitions
    {"app.AccessTree.buildCoding", 23, 4, kNoneNamed},
    {"app.AccessTree.copyTemplate", 23, 3, "named: a user's tree is copied when it is first shown, on the users screen opened at 3"},
    {"app.AccessTree.saveTicks", 23, 4, kNoneNamed},
    {"app.CustomerCredit.carryOver", 2, 4, kNoneNamed},
    {"app.CustomerCredit.deposit", 2, 4, kNoneNamed},
    {"app.CustomerCredit.removeDeposit", 2, 4, kNoneNamed},
    {"app.DefinitionLists.placesRemove", 6, 5, kNoneNamedDelete},
    {"app.DefinitionLists.placesWrite", 6, 4, kNoneNamed},
    {"app.DefinitionLists.tablesRemove", 7, 5, kNoneNamedDelete},
    {"app.DefinitionLists.tablesWrite", 7, 4, kNoneNamed},
    {"app.Groups.remove", 23, 5, kNoneNamedDelete},
    {"app.Groups.write", 23, 4, kNoneNamed},
    {"app.PlacePrices.write", 6, 4, kNoneNamed},
    {"app.RestaurantName.save", 23, 4, kNoneNamed},
    {"app.SoftwareSettings.save", 9, 4, kNoneNamed},
    {"app.TableGroups.groupRemove", 7, 5, kNoneNamedDelete},
    {"app.TableGroups.groupWrite", 7, 4, kNoneNamed},
    {"app.TableGroups.tableRemove", 7, 5, kNoneNamedDelete},
    {"app.TableGroups.tableWrite", 7, 4, kNoneNamed},
    {"app.Users.changeOwn", 22, 4, kNoneNamed},
    {"app.Users.remove", 23, 5, kNoneNamedDelete},
    {"app.Users.write", 23, 4, kNoneNamed},

    // ---- cash
    {"cash.CardTerminals.add", 3, 4, kNoneNamed},
    {"cash.CardTerminals.remove", 3, 4, kNoneNamed},
    {"cash.CardTerminals.rename", 3, 4, kNoneNamed},
    {"cash.CashBoxes.add", 3, 4, kNoneNamed},
    {"cash.CashBoxes.remove", 3, 4, kNoneNamed},
    {"cash.CashBoxes.update", 3, 4, kNoneNamed},
    {"cash.Deposits.add", 3, 4, kNoneNamed},
    {"cash.Deposits.remove", 3, 5, kNoneNamedDelete},
    {"cash.Deposits.update", 3, 4, kNoneNamed},
    {"cash.ExpenseCategories.add", 16, 4, "named: the categories frame opens only at 4 or more of feature 16"},
    {"cash.ExpenseCategories.remove", 16, 4, "named: the categories frame opens only at 4 or more of feature 16"},
    {"cash.ExpenseCategories.update", 16, 4, "named: the categories frame opens only at 4 or more of feature 16"},
    {"cash.Expenses.add", 16, 4, kNoneNamed},
    {"cash.Expenses.remove", 16, 5, kNoneNamedDelete},
    {"cash.Expenses.update", 16, 4, kNoneNamed},
    {"cash.Ledger.add", 3, 4, kNoneNamed},
    {"cash.Ledger.markDeleted", 3, 5, kNoneNamedDelete},
    {"cash.Ledger.update", 3, 4, kNoneNamed},
    {"cash.Personnel.add", 5, 4, kNoneNamed},
    {"cash.Personnel.remove", 5, 4, kNoneNamed},
    {"cash.Personnel.update", 5, 4, kNoneNamed},
    {"cash.VoucherCoding.add", 17, 4, kNoneNamed},
    {"cash.VoucherCoding.remove", 17, 5, kNoneNamedDelete},
    {"cash.VoucherCoding.update", 17, 4, kNoneNamed},

    // ---- customers
    {"customers.CallerPanel.saveSettings", 9, 4, kNoneNamed},
    {"customers.CreditDeposits.carryOver", 2, 4, kNoneNamed},
    {"customers.CreditDeposits.removeWithdrawal", 2, 4, kNoneNamed},
    {"customers.CreditWithdrawal.changePin", 10, 4, kNoneNamed},
    {"customers.CreditWithdrawal.withdraw", 10, 4, kNoneNamed},
    {"customers.CustomerListExport.write", 2, 3, kExport},
    {"customers.CustomerRegister.remove", 2, 5, kNoneNamedDelete},
    {"customers.CustomerRegister.save", 2, 4, kNoneNamed},
    {"customers.CustomerRegister.storeMobile", 10, 4, kNoneNamed},
    {"customers.DebitCreditEntries.remove", 10, 5, kNoneNamedDelete},
    {"customers.DebitCreditEntries.write", 10, 4, kNoneNamed},

    // ---- hall
    {"hall.ContractMenuLines.remove", 10, 5, kContractDelete},
    {"hall.ContractMenuLines.show", 10, 4, kNoneNamed},
    {"hall.ContractMenuLines.write", 10, 4, "named: editing a menu line needs feature 10 above 3 (adding names none: Decision 37)"},
    {"hall.ContractPosting.post", 16, 4, kNoneNamed},
    {"hall.ContractReceipts.insert", 10, 3, "named: level 3 may neither correct nor delete, yet may add amounts"},
    {"hall.ContractReceipts.remove", 10, 5, kContractDelete},
    {"hall.ContractReceipts.update", 10, 4, "named: correcting a payment needs feature 10 above 3"},
    {"hall.ContractService.remove", 10, 5, kContractDelete},
    {"hall.ContractService.save", 10, 4, kContractEdit},
    {"hall.ContractServices.remove", 10, 5, kNoneNamedDelete},
    {"hall.ContractServices.write", 10, 4, kNoneNamed},
    {"hall.HallAccountCodeStore.write", 16, 4, kNoneNamed},
    {"hall.TimeSlots.remove", 10, 5, kNoneNamedDelete},
    {"hall.TimeSlots.write", 10, 4, kNoneNamed},
    {"hall.WorkCalendar.setWorkingDay", 23, 4, kNoneNamed},

    // ---- maintenance, menu
    {"maintenance.DataDeletion.run", 23, 5, kNoneNamedDelete},
    {"menu.MenuItems.remove", 4, 3, "named: whoever may open the menu form (feature 4 at 3) may create, change and delete items"},
    {"menu.MenuItems.write", 4, 3, "named: whoever may open the menu form (feature 4 at 3) may create, change and delete items"},
    {"menu.Recipes.remove", 4, 5, kNoneNamedDelete},
    {"menu.Recipes.replaceIngredient", 4, 4, kNoneNamed},
    {"menu.Recipes.write", 4, 4, kNoneNamed},

    // ---- orders
    {"orders.CourierAssignment.assign", 11, 3, kWithSettlement},
    {"orders.CourierAssignment.remove", 11, 3, kWithSettlement},
    {"orders.CourierDispatch.assign", 19, 4, kNoneNamed},
    {"orders.CourierTrips.insert", 10, 4, kNoneNamed},
    {"orders.CourierTrips.remove", 10, 5, kNoneNamedDelete},
    {"orders.CourierTrips.update", 10, 4, kNoneNamed},
    {"orders.CourierWork.settle", 19, 4, kNoneNamed},
    {"orders.OrderSettings.insert", 9, 4, kNoneNamed},
    {"orders.OrderSettings.update", 9, 4, kNoneNamed},
    {"orders.OrderStore.insert", 10, 4, kNoneNamed},
    {"orders.OrderStore.remove", 10, 5, "named: deleting an invoice needs feature 10 at 5"},
    {"orders.OrderStore.update", 10, 4, kInvoiceEdit},
    {"orders.PaymentSplit.add", 11, 3, kWithSettlement},
    {"orders.PaymentSplit.closeSplit", 11, 3, kWithSettlement},
    {"orders.PaymentSplit.edit", 11, 3, kWithSettlement},
    {"orders.PaymentSplit.remove", 11, 3, kWithSettlement},
    {"orders.Settlement.closeSplit", 11, 3, kWithSettlement},
    {"orders.Settlement.payByCard", 11, 3, "named: the card-payment button needs feature 11 above 2"},
    {"orders.Settlement.settle", 11, 3, kSettle},
    {"orders.Settlement.unsettle", 11, 3, kSettle},
    {"orders.StaffMeals.calculate", 11, 3, kWithSettlement},

    // ---- sales
    {"sales.CashBoxClosing.finalise", 11, 4, kNoneNamed},
    {"sales.CashBoxClosing.settleOpen", 11, 3,
     "named: feature 11 guards the closing of the cash box and the settling, a level above 2 needed"},
    {"sales.InvoiceCleanup.remove", 23, 3, "named: whoever has the clean-up open (feature 23 at 3) may delete and renumber"},
    {"sales.InvoiceCleanup.renumber", 23, 3, "named: whoever has the clean-up open (feature 23 at 3) may delete and renumber"},
    {"sales.InvoiceManager.payByCard", 11, 3, kWithSettlement},
    {"sales.InvoiceManager.settle", 11, 3, "named: levels 3 and above may settle and undo"},
    {"sales.InvoiceManager.unsettle", 11, 3, "named: levels 3 and above may settle and undo"},
    {"sales.SalesStatistics.export", 11, 3, kExport},

    // ---- stock
    {"stock.DocumentService.consumptionRemove", 14, 5, kNoneNamedDelete},
    {"stock.DocumentService.consumptionWrite", 14, 4, kNoneNamed},
    {"stock.DocumentService.purchaseRemove", 13, 5, kNoneNamedDelete},
    {"stock.DocumentService.purchaseWrite", 13, 4, kNoneNamed},
    {"stock.DocumentStates.finaliseConsumption", 14, 4, kNoneNamed},
    {"stock.DocumentStates.finalisePurchase", 13, 4, kNoneNamed},
    {"stock.DocumentStates.priceConsumption", 14, 4, kNoneNamed},
    {"stock.DocumentStates.pricePurchase", 13, 4, kNoneNamed},
    {"stock.DocumentStates.undoFinalConsumption", 14, 4, kNoneNamed},
    {"stock.DocumentStates.undoFinalPurchase", 13, 4, kNoneNamed},
    {"stock.GoodsService.remove", 12, 5, kNoneNamedDelete},
    {"stock.GoodsService.write", 12, 4, kNoneNamed},
};

} // namespace levels_table
