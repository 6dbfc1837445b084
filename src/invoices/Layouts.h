#pragma once
// Registers the roll invoices, kitchen tickets and the receipt stub as the
// layouts the print walk fills, and the kitchen ticket the remote-order
// import prints.
#include "common/session/Session.h"

#include <QStringList>

namespace tarvelo::invoices {

void registerLayouts(const Session &session);
// The layouts registerLayouts() adds.
QStringList rollLayouts();

} // namespace tarvelo::invoices
