/*
 * Describes the five code levels in one table and uses its widths to pad and check codes.
 */
#include "accounting/chart/Levels.h"
#include "common/core/Digits.h"

namespace tarvelo::accounting::chart {

const LevelInfo &info(Level level)
{
    // Rows stand in the order of enum Level, which is used as the index.
    static const LevelInfo kInfo[] = {
        {"AccCodeCol", "Col", "DescriptionCol", 3, true},
        {"AccCodeMoeen", "Moeen", "DescriptionMoeen", 4, true},
        {"AccCodeTafsili", "Tafsili", "DescriptionTafsili", 6, true},
        {"AccCodeMarkaz", "Markaz", "DescriptionMarkaz", 6, false},
        {"AccCodeJoze", "Joze", "DescriptionJoze", 6, false},
    };
    return kInfo[int(level)];
}

// For Moeen, width 4, "12" becomes "0012", while "12345" comes back with all five digits.
QString padCode(Level level, const QString &typed)
{
    QString digits;
    for (const QChar c : toAsciiDigits(typed))
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    if (digits.isEmpty())
        return {};
    if (digits.size() > widthOf(level))
        return digits; // too long: left for the caller to refuse
    return digits.rightJustified(widthOf(level), QLatin1Char('0'));
}

// Nothing is converted here, so a Persian digit fails; padCode() has to come first.
bool isValidCode(Level level, const QString &code)
{
    if (code.size() != widthOf(level))
        return false;
    for (const QChar c : code)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace tarvelo::accounting::chart
