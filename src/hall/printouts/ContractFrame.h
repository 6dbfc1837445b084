#pragma once
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <array>
#include <optional>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::hall {

// A share with its two places.
inline const QString kHallPercent = QStringLiteral("#,##0.##");

// What the contract form hands its printouts when print is pressed: each
// box's text as shown ("#,#" grouping kept), the contract's identity (0 while
// unsaved) and whether it is a pre-contract. Layouts never read the form.
struct ContractPrint {
    QVariantMap boxes;
    qint64 contractId = 0;
    bool preContract = false;

    QString box(const QString &name) const { return boxes.value(name).toString(); }
    static ContractPrint fromValue(const QVariant &value);
};

// What the contract layouts read from the database for one print.
struct ContractSources {
    bool signatureSet = false;           // an accounting signature row of kind 1
    std::array<QString, 4> signatureTitles, signatureNames;
    bool hasAddress = false;             // the shop header row
    QString shopAddress, shopPhone, postCode, economicCode;
    bool hasCustomer = false;            // the party's customer row
    QString customerAddress, customerPhone, customerMobile, customerNationalCode;
    QStringList menuLines;               // "name - percent درصد", by line number
    std::optional<double> packagePerPerson; // the chosen package's price per person

    static ContractSources read(const db::Database &db, const ContractPrint &print);
};

// How a layout's fill differs from the common one.
enum class CeremonyOrder { KindThenSlot, SlotThenKind, SlotOnly };
struct FrameStyle {
    CeremonyOrder ceremony = CeremonyOrder::KindThenSlot;
    bool signatureCheck = false;   // warns when no signature row exists
    bool mobileInAddress = false;  // the address line ends with the mobile
    bool ceremonyDateTwice = false;// the header's ceremony date beside the number
    bool payableAsRemaining = false; // the remaining field repeats the payable amount
    bool hallAsPlace = false;      // without a restaurant name the place line names the hall
};

// The texts of the common fill, by control name. A missing customer row, an
// empty party code or no shop header blanks those items only.
QMap<QString, QString> contractFrameTexts(const ContractPrint &print, const ContractSources &sources, const QString &restaurant,
                                          const FrameStyle &style);

} // namespace tarvelo::hall
