#pragma once
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::cash {

// The customer picker (the customer register in picker mode) and the
// account-code picker live in other areas. The cash screens reach them
// through these seams; by default they open the registered screens
// "frmMoshtari" and "FrmViewCode" by name, modally, and read the choice
// from the screen's properties (PickedCustomerCode / PickedCustomerName,
// pickedCode). Tests install their own.
struct PickedCustomer {
    double code = 0;
    QString name;
};

using CustomerPicker = std::function<std::optional<PickedCustomer>(QWidget *parent)>;
// request: 74 general, 75 subsidiary, 76 detail, 77 floating, 78 cost centre.
using AccountCodePicker =
    std::function<std::optional<QString>(QWidget *parent, int request, const QString &parentCol, const QString &parentMoeen)>;

// The register of companies and persons as a picker ("FrmCompany"): the
// chosen party's identity and name.
struct PickedParty {
    qint64 id = 0;
    QString name;
};
using PartyPicker = std::function<std::optional<PickedParty>(QWidget *parent)>;

void setCustomerPicker(CustomerPicker picker); // empty restores the default
void setPartyPicker(PartyPicker picker);
void setAccountCodePicker(AccountCodePicker picker);

// Whether the account-code picker can open: installed, or its screen built.
bool accountCodePickerAvailable();

// Whether the party picker can open: installed, or its screen built.
bool partyPickerAvailable();

std::optional<PickedCustomer> pickCustomer(Session &session, QWidget *parent);
// nullopt when closed without a choice.
std::optional<PickedParty> pickParty(Session &session, QWidget *parent);
std::optional<QString> pickAccountCode(Session &session, QWidget *parent, int request, const QString &parentCol = {},
                                       const QString &parentMoeen = {});

} // namespace tarvelo::cash
