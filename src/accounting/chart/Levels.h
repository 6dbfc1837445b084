#pragma once
#include <QString>

namespace tarvelo::accounting::chart {

// The five code levels of the chart of accounts.
enum class Level { Col, Moeen, Tafsili, Markaz, Joze };

struct LevelInfo {
    const char *table;       // AccCodeCol ...
    const char *code;        // Col ...
    const char *description; // DescriptionCol ...
    int width;               // digits of a code
    bool yearly;             // carries YearWork (and a flattened row)
};

const LevelInfo &info(Level level);
inline QString tableOf(Level l) { return QString::fromLatin1(info(l).table); }
inline QString codeColumn(Level l) { return QString::fromLatin1(info(l).code); }
inline QString descriptionColumn(Level l) { return QString::fromLatin1(info(l).description); }
inline int widthOf(Level l) { return info(l).width; }

// A typed code as the cell entry stores it: Persian and Arabic-Indic digits
// as ASCII, other characters dropped, left-filled with "0" to the width.
// Empty when nothing is left.
QString padCode(Level level, const QString &typed);
// Exactly the level's width, digits "0"-"9" only.
bool isValidCode(Level level, const QString &code);

// Access: accounting (codes), cash boxes (detail delete), sales (natures).
constexpr int kAccountingFeature = 16;
constexpr int kCashBoxFeature = 3;
constexpr int kSalesFeature = 10;

} // namespace tarvelo::accounting::chart
