/*
 * Turns text into Code 128 set B bar and space widths and back, both ways through one pattern
 * table whose index is the symbol value. The encoder emits start, data, check and stop in that
 * order; the decoder cuts the widths into symbols again and recomputes the check before it returns
 * text.
 */
#include "common/report/Barcode.h"

namespace tarvelo::report {

namespace {

// Bar and space widths of the 107 symbols (values 0-105 and stop).
const char *const kPatterns[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

constexpr int kStartB = 104;
constexpr int kStop = 106;

// The symbol indexes the table unchecked, so it must lie in 0-106; callers pass data values 0-95,
// a remainder below 103, or the constants.
void append(QVector<int> &widths, int symbol)
{
    for (const char *p = kPatterns[symbol]; *p; ++p)
        widths << (*p - '0');
}

} // namespace

QVector<int> code128Widths(const QString &text)
{
    QVector<int> widths;
    if (text.isEmpty())
        return widths;
    // The start symbol counts once in the sum, and each character counts times its position from
    // 1: "A" gives 104 + 33 * 1 = 137, and 137 % 103 = 34.
    int check = kStartB;
    append(widths, kStartB);
    int position = 1;
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u < 32 || u > 127)
            return {};
        const int value = u - 32;
        append(widths, value);
        check += value * position++;
    }
    append(widths, check % 103);
    append(widths, kStop);
    return widths;
}

QString decodeCode128(const QVector<int> &widths)
{
    QVector<int> symbols;
    int i = 0;
    while (i < widths.size()) {
        // Only the stop pattern has seven widths, so exactly seven left means stop: "A" leaves 25,
        // 19, 13, then 7.
        const int take = widths.size() - i == 7 ? 7 : 6;
        if (widths.size() - i < take)
            return {};
        QByteArray pattern;
        for (int k = 0; k < take; ++k)
            pattern += char('0' + widths[i + k]);
        int symbol = -1;
        for (int s = 0; s < 107; ++s)
            if (pattern == kPatterns[s]) {
                symbol = s;
                break;
            }
        if (symbol < 0)
            return {};
        symbols << symbol;
        i += take;
    }
    // Start, check and stop alone pass here and yield empty text, the same result as a failure.
    if (symbols.size() < 3 || symbols.first() != kStartB || symbols.last() != kStop)
        return {};
    int check = kStartB;
    QString text;
    // Stops before the check and stop symbols; k doubles as the weight the encoder used.
    for (int k = 1; k < symbols.size() - 2; ++k) {
        check += symbols[k] * k;
        text += QChar(symbols[k] + 32);
    }
    if (check % 103 != symbols[symbols.size() - 2])
        return {};
    return text;
}

} // namespace tarvelo::report
