#pragma once
#include <QString>

#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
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

// Shows a registered screen modally with `mode`; returns it, still alive, after
// it closed (nullptr when no area built it), so the caller can read its choice.
std::unique_ptr<QWidget> runScreenModal(const QString &form, Session &session, QWidget *parent, const QVariant &mode = {});

// Whether the account-code picker can open: installed, or its screen built.
bool accountCodePickerAvailable();

// Whether the party picker can open: installed, or its screen built.
bool partyPickerAvailable();

std::optional<PickedCustomer> pickCustomer(Session &session, QWidget *parent);
// nullopt when closed without a choice.
std::optional<PickedParty> pickParty(Session &session, QWidget *parent);
std::optional<QString> pickAccountCode(Session &session, QWidget *parent, int request, const QString &parentCol = {},
                                       const QString &parentMoeen = {});

// Which box of an account code the picker fills: a subsidiary code opens only
// under a filled general box, a detail code under both.
enum class CodeBox { Col, Moeen, Tafsili, Other };

// Picks a code for `target`, warning instead when a box above it is empty.
void pickAccountCodeInto(Session &session, QWidget *parent, int request, CodeBox box, QLineEdit *target, const QLineEdit *col,
                         const QLineEdit *moeen);

} // namespace tarvelo::cash
