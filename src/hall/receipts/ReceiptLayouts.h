#pragma once
#include "common/report/Layout.h"

#include <QString>

namespace tarvelo::hall {

// What the receipt prints: the receipts form's boxes as they stand, and who prints.
struct ReceiptSlip {
    QString restaurant;  // RestaurantName
    QString contract;    // the form's contract caption (number and run date)
    QString date, amount, kind, description, payer;
    QString receiver;    // the user who prints
    QString savedBy;     // the form's "user - stamp" caption
};

// "قبض دريافت وجه": one amount received on a contract.
class RepTalarGhabz : public report::Report {
public:
    explicit RepTalarGhabz(ReceiptSlip slip);
    void dataInitialize() override;

private:
    ReceiptSlip m_slip;
};

// The payments sheet of a contract: a ruled table left for the hand.
class RepTalarMablagh : public report::Report {
public:
    RepTalarMablagh();
    void dataInitialize() override;
};

} // namespace tarvelo::hall
