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
void registerScreens();

} // namespace tarvelo::customers
