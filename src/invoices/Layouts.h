#pragma once
// Registers the roll invoices, kitchen tickets, the receipt stub and the
// page invoices (A5, A6) as the layouts the print walk fills, and the kitchen ticket
// the remote-order import prints.
#include "common/session/Session.h"

#include <QStringList>

namespace tarvelo::invoices {

void registerLayouts(const Session &session);
// The layouts registerLayouts() adds.
QStringList invoiceLayouts();

} // namespace tarvelo::invoices
