#pragma once

namespace tarvelo::customers {

// Adds the customer area's forms to the screen registry by form name:
//   "frmMoshtari"  mode {CustomerPickMode: -1}: the picker; after it closed the
//                  form's properties PickedCustomerCode (0: nothing chosen) and
//                  PickedCustomerName hold the result.
//                  {CustomerFormCaller: 10, IncomingTelNumber, CallerCustomerCode
//                   [, SetSoftPhoneAsSubscriptionCode]}: call-in; the property
//                  CallerCustomerCode holds the number saved, unset when none.
//                  Anything else: the register.
//   "FrmBedBes"    the open debit/credit entries.
//   "FrmEtebar"    credit management; "FrmEtebarSabt" credit withdrawal.
//   "FrmGroupWork" the work groups; "FrmSms" SMS settings and group messages;
//   "FrmSmsView"   the SMS queue viewer; "FrmMoshtariSMS" customers who stopped ordering.
//   "FrmCallerID"  the caller-ID panel; mode {CallerIdFormMode: 1 list, 2 settings}.
//   "frmPeyk"      courier trips; mode {PeykFormMode: 1, 3 or 6 with IdSefaresh and
//                  optionally the order form's DateSefaresh, NumberSefaresh,
//                  NameMoshtari, CodeMoshtari, AddressMoshtari, Mablagh} for the
//                  order form's invoice; 2 work report and settlement; 4 group
//                  assignment; 5 dispatch by barcode.
//   "FrmPeykBarCodeNew" the barcode dispatch desk.
//   "RepEtebari"   the credit statement's preview; mode {EtebarReportMode: 1, 2, 3,
//                  12 or 13, chkRiz, optional Customer, DateFrom, DateTo}.
// Also registers the withdrawal receipt layout for the print-route walk.
void registerScreens();
// Lets the caller-ID console's button open the register on the console's
// database (registerScreens() does it too).
void installConsoleRegister();

} // namespace tarvelo::customers
