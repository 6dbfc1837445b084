#include "common/db/PersianCollation.h"

#include <QHash>

namespace tarvelo::db {
namespace {

// Letters in Persian alphabet order; a letter's variants share its weight.
struct Letter {
    const char16_t *forms;
};
const Letter kAlphabet[] = {
    {u"\u0622"},               // آ
    {u"\u0627\u0623\u0625"},   // ا أ إ
    {u"\u0628"},               // ب
    {u"\u067E"},               // پ
    {u"\u062A"},               // ت
    {u"\u062B"},               // ث
    {u"\u062C"},               // ج
    {u"\u0686"},               // چ
    {u"\u062D"},               // ح
    {u"\u062E"},               // خ
    {u"\u062F"},               // د
    {u"\u0630"},               // ذ
    {u"\u0631"},               // ر
    {u"\u0632"},               // ز
    {u"\u0698"},               // ژ
    {u"\u0633"},               // س
    {u"\u0634"},               // ش
    {u"\u0635"},               // ص
    {u"\u0636"},               // ض
    {u"\u0637"},               // ط
    {u"\u0638"},               // ظ
    {u"\u0639"},               // ع
    {u"\u063A"},               // غ
    {u"\u0641"},               // ف
    {u"\u0642"},               // ق
    {u"\u06A9\u0643"},         // ک ك
    {u"\u06AF"},               // گ
    {u"\u0644"},               // ل
    {u"\u0645"},               // م
    {u"\u0646"},               // ن
    {u"\u0648\u0624"},         // و ؤ
    {u"\u0647\u0629\u06C0"},   // ه ة ۀ
    {u"\u06CC\u064A\u0649\u0626"}, // ی ي ى ئ
};

constexpr char16_t kFirstWeight = 0xE100;

const QHash<char16_t, char16_t> &weights()
{
    static const QHash<char16_t, char16_t> map = [] {
        QHash<char16_t, char16_t> m;
        char16_t w = kFirstWeight;
        for (const Letter &l : kAlphabet) {
            for (const char16_t *p = l.forms; *p; ++p)
                m.insert(*p, w);
            ++w;
        }
        return m;
    }();
    return map;
}

} // namespace

QString persianSortKey(const QString &text)
{
    const auto &w = weights();
    QString key = text;
    for (QChar &c : key) {
        auto it = w.constFind(c.unicode());
        if (it != w.constEnd())
            c = QChar(*it);
    }
    return key;
}

int comparePersian(const QString &a, const QString &b)
{
    return QString::compare(persianSortKey(a), persianSortKey(b), Qt::CaseSensitive);
}

QString persianTranslateFrom()
{
    QString from;
    for (const Letter &l : kAlphabet)
        for (const char16_t *p = l.forms; *p; ++p)
            from += QChar(*p);
    return from;
}

QString persianTranslateTo()
{
    QString to;
    char16_t w = kFirstWeight;
    for (const Letter &l : kAlphabet) {
        for (const char16_t *p = l.forms; *p; ++p)
            to += QChar(w);
        ++w;
    }
    return to;
}

} // namespace tarvelo::db
