/*
 * Formats cash amounts for display and checks typed ones through the shared amount check and
 * figure reader.
 */
#include "cash/core/Amounts.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"

#include <cmath>

namespace tarvelo::cash {

QString hashComma(double amount)
{
    if (amount == 0)
        return QString();
    return formatAmount(amount);
}

QString plainAmount(double amount)
{
    // Halves round away from zero, so 1250.5 gives "1251"; 0 gives "0", not the empty text of
    // hashComma().
    return QString::number(std::round(amount), 'f', 0);
}

bool isStorableAmount(const QString &text)
{
    double value = 0;
    return checkAmount(text, &value) == AmountCheck::Ok && value > 0;
}

reader::Field cashAmountField(const QString &box, bool required)
{
    return figures::field(figures::Kind::Receipt, box.trimmed(), required);
}

} // namespace tarvelo::cash
