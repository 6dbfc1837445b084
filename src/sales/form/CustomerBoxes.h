#pragma once
// The customer boxes of the sales screens: the customer register as a
// picker, and the name that a typed subscription number stands for.
#include <QString>

#include <optional>

class QWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::sales {

struct PickedCustomer {
    qint64 code = 0; // NumberEshterak
    QString name;
};

// The register ("frmMoshtari") in its pick mode, shown modally: the chosen
// customer, or nothing when it closed without a choice.
std::optional<PickedCustomer> pickCustomer(Session &session, QWidget *parent);

// The last name of the customer whose subscription number `code` holds; for
// an unknown one, nothing after the warning, with the focus in `codeBox`.
std::optional<QString> customerNameFor(Session &session, const QString &code, QWidget *codeBox);

} // namespace tarvelo::sales
