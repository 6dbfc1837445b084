#pragma once
// Words of the amounts in words, exactly as invoices print them.
#include <QString>

namespace tarvelo::text::words {

struct Word {
    qint64 value;
    const char16_t *word;
};

// Exactly these values have a word of their own.
inline constexpr Word kTable[] = {
    {1, u"يك"},
    {2, u"دو"},
    {3, u"سه"},
    {4, u"چهار"},
    {5, u"پنج"},
    {6, u"شش"},
    {7, u"هفت"},
    {8, u"هشت"},
    {9, u"نه"},
    {10, u"ده"},
    {11, u"يازده"},
    {12, u"دوازده"},
    {13, u"سيزده"},
    {14, u"چهارده"},
    {15, u"پانزده"},
    {16, u"شانزده"},
    {17, u"هفده"},
    {18, u"هيجده"},
    {19, u"نوزده"},
    {20, u"بيست"},
    {30, u"سي"},
    {40, u"چهل"},
    {50, u"پنجاه"},
    {60, u"شصت"},
    {70, u"هفتاد"},
    {80, u"هشتاد"},
    {90, u"نود"},
    {100, u"صد"},
    {200, u"دويست"},
    {300, u"سيصد"},
    {500, u"پانصد"},
    {1000, u"هزار"},
    {1000000, u"ميليون"},
    {1000000000, u"ميليارد"},
};

inline const QString kAnd = QStringLiteral(" و ");
inline const QString kTooLarge = QStringLiteral("عدد فوق قابل تبديل به حروف نميباشد");
// What invoices print after the words.
inline const QString kRial = QStringLiteral(" ريال");

} // namespace tarvelo::text::words
