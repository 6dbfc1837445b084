#pragma once
// The customers the drivers of the customers' writes arrange (defined with
// the rights walk's drivers, rights/CustomersRights.cpp).
#include "customers/core/CustomerBalance.h"
#include "customers/core/CustomerRegister.h"
#include "customers/credit/CreditDeposits.h"
#include "customers/credit/CreditWithdrawal.h"
#include "main/tests/rights/RightsWalk.h"

namespace customers_walk {

using tarvelo::tests::rights::Desk;

// The restaurant's register as the desk's user writes it.
tarvelo::customers::CustomerRegister reg(Desk &d);
// Customer `number` with a 45-letter name and PIN 0123, saved as the register saves him; his id.
qint64 customer(Desk &d, int number);
// A debt of 999,999,999 of customer `number`, as the entries screen types it.
tarvelo::customers::DebitCreditEntry debt(int number);
tarvelo::customers::CreditDeposits deposits(Desk &d);
tarvelo::customers::CreditWithdrawal withdrawals(Desk &d);
// Customer 7 with a deposit of 150,000,000 in 1403, its id ("deposit") and version kept.
void depositOfSeven(Desk &d);

} // namespace customers_walk
