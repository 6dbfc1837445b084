/*
 * Reads date parts as signed 16-bit numbers and turns the error numbers of a failed reading into
 * Persian message texts.
 */
#include "common/calendar/NumberText.h"

namespace tarvelo::calendar::detail {

// `value` is written on success only; after an error it holds what it held before.
ReadError readInt16(const QString &text, int *value)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    if (i >= t.size())
        return ReadError::TypeMismatch;
    qint64 v = 0;
    bool overflow = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return ReadError::TypeMismatch;
        // After an overflow the digits are still checked, so "99999x" is a type mismatch and
        // "99999" an overflow. The limit of 40000 lies beyond both ends of the range, so -32768
        // still gets through.
        if (!overflow) {
            v = v * 10 + (c.unicode() - '0');
            if (v > 40000)
                overflow = true;
        }
    }
    if (negative)
        v = -v;
    if (overflow || v > 32767 || v < -32768)
        return ReadError::Overflow;
    *value = int(v);
    return ReadError::None;
}

QString runtimeErrorDescription(int number)
{
    switch (number) {
    // What a cashier reads: Persian, without the old run-time error's number.
    case 5: return QStringLiteral("تاريخ وارد شده صحيح نمي باشد");
    case 6: return QStringLiteral("عدد وارد شده در تاريخ بيش از حد مجاز مي باشد");
    case 13: return QStringLiteral("بخشي از تاريخ وارد شده عدد نمي باشد");
    default: return QStringLiteral("تاريخ وارد شده صحيح نمي باشد");
    }
}

} // namespace tarvelo::calendar::detail
