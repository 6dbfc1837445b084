#pragma once
// The hall's contracts the drivers of the hall's writes arrange (defined with
// the rights walk's drivers, rights/HallRights.cpp).
#include "hall/core/ContractMenuLines.h"
#include "hall/core/Receipts.h"
#include "hall/core/ServiceCatalogue.h"
#include "main/tests/rights/RightsWalk.h"

namespace hall_walk {

using tarvelo::tests::rights::Desk;

extern const QString kPackage;

// The halls, the party and the package a contract names, as their lists hold them.
void contractLists(Desk &d);
// A contract of 150,000,000 with VAT, and a decoration service in the catalogue; its id.
qint64 contractWithVat(Desk &d);
// `count` of the decoration service on the contract.
tarvelo::hall::ContractServiceLine decorationLine(qint64 contractId, double count);
// A payment of `amount` on the contract kept as "contract".
tarvelo::hall::Receipt payment(const Desk &d, double amount = 45000000);
// A receipt stored on a contract: its id as "receipt", its version kept,
// and the contract's version as the receipts window holds it after it, as "shown".
void storedReceipt(Desk &d);
// The contract kept as "contract" with its version as its screen shows it now, as "shown".
void keepShownContract(Desk &d, qint64 contractId);
// The package the contract names, with two dishes.
void packageWithDishes(Desk &d);
// The contract kept as "contract" as its screen shows it.
tarvelo::db::Loaded shownContract(Desk &d);
// The walk's dish as a menu line of the contract.
tarvelo::hall::MenuLine dishLine(qint64 contractId);

} // namespace hall_walk
