#pragma once
#include "common/db/Database.h"

#include <QString>

#include <optional>

class QWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::customers {

struct PickedCustomer {
    qint64 code = 0;  // subscription number
    QString lastName; // the last name alone, as the pickers show it
};

// The customer picker of other screens: shows the register's picker modally
// and gives the chosen customer, or nothing when the user closed it.
std::optional<PickedCustomer> pick(Session &session, QWidget *parent = nullptr);

// The call-in form of the incoming-call lists: opens the known customer
// (knownCode > 0) for editing or starts a new one with the caller's number.
// Gives the number of the customer saved, only after a save that succeeded;
// nothing when the user saved nothing.
std::optional<qint64> callIn(Session &session, const QString &tel, qint64 knownCode, bool telAsNumber = false,
                             QWidget *parent = nullptr);

} // namespace tarvelo::customers
