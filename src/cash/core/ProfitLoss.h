#pragma once
#include <QString>

namespace tarvelo {
class Session;
}

namespace tarvelo::cash {

// The six amounts of a month's profit and loss.
struct ProfitLoss {
    double consumed = 0; // goods consumed from the warehouse
    double fixed = 0;    // fixed overhead
    double variable = 0; // variable overhead
    double sales = 0;
    double totalCost() const { return variable + consumed + fixed; }
    double profit() const { return sales - totalCost(); }
};

// "01".."12" for a month name of the list, empty for any other text.
QString monthNumber(const QString &monthName);

// The month of the working fiscal year named by `monthName`: consumption,
// overheads (month part of group 1, yearly part of group 3 dated in the
// fiscal year) and sales. Throws UserRefusal for an empty month. Reads only.
ProfitLoss computeProfitLoss(const Session &session, const QString &monthName);

} // namespace tarvelo::cash
