/*
 * Turns typed amounts and dates into storable values, answering a refusal text that is empty when
 * the input passes. The amount check with a figure kind runs the plain one first, then applies the
 * kind's upper limit. Both date checks take an empty normalised form to mean a wrong date.
 */
#include "accounting/core/EntryChecks.h"
#include "accounting/core/CoreTexts.h"

#include "common/calendar/DateCheck.h"
#include "common/calendar/Jalali.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"

namespace tarvelo::accounting::core {

QString amountRefusal(const QString &text, double *value, const QString &emptyRefusal, bool emptyIsZero)
{
    switch (checkAmount(text, value)) {
    case AmountCheck::Ok: return {};
    case AmountCheck::Empty: return emptyIsZero ? QString() : emptyRefusal;
    case AmountCheck::NotANumber: return texts::kAmountNotANumber;
    case AmountCheck::Negative: return texts::kNegativeAmount;
    case AmountCheck::TooLarge: return texts::kAmountTooLarge;
    }
    return texts::kAmountNotANumber;
}

QString amountRefusal(const QString &text, double *value, const QString &emptyRefusal, bool emptyIsZero, figures::Kind kind,
                      const QString &name)
{
    // A local keeps `value` untouched when the plain check refuses.
    double read = 0;
    if (QString bad = amountRefusal(text, &read, emptyRefusal, emptyIsZero); !bad.isEmpty()) {
        // A fraction is no figure of the kind: said naming the box.
        if (const reader::Reading r = reader::quantity(text, figures::field(kind, name, false)); r.fault == reader::Fault::Fraction)
            return r.refusal;
        return bad;
    }
    // Set before the upper limit is checked, so a too large amount still reaches `value`.
    if (value)
        *value = read;
    return figures::aboveLargest(read, kind, name).value_or(QString());
}

QString dateRefusal(const QString &text, QString *stored, const QString &emptyRefusal, const QString &name)
{
    const QString date = calendar::normalisedJalali(text);
    if (stored)
        *stored = date;
    // With an empty `emptyRefusal` a blank box passes, which makes the date optional.
    if (text.trimmed().isEmpty())
        return emptyRefusal;
    return date.isEmpty() ? calendar::badDateRefusal(name) : QString();
}

QString rangeDatesRefusal(QString &from, QString &to)
{
    // Pointers let the loop rewrite the caller's strings; `from` may already be normalised when
    // `to` is refused.
    for (const auto &[end, name] : {std::pair{&from, texts::kFromDateBox}, std::pair{&to, texts::kToDateBox}}) {
        if (end->trimmed().isEmpty()) {
            end->clear();
            continue;
        }
        const QString date = calendar::normalisedJalali(*end);
        if (date.isEmpty())
            return calendar::badDateRefusal(name);
        *end = date;
    }
    return {};
}

} // namespace tarvelo::accounting::core
