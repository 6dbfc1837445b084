#pragma once
#include <QString>

#include <optional>

class QWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// An account chosen in the account-code picker: its code (general and
// subsidiary, or down to the detail) and the levels' descriptions.
struct PickedAccount {
    QString code;
    QString description;
};

// Opens the chart's picker (the registered FrmViewCode) on `requestCode`;
// nothing when it was cancelled or is not built.
std::optional<PickedAccount> pickFromChart(Session &session, QWidget *parent, int requestCode);

} // namespace tarvelo::hall
