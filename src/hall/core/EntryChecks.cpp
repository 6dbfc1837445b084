#include "hall/core/EntryChecks.h"

#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"

#include <cmath>

namespace tarvelo::hall::checks {

QString wrong(const QString &what) { return what + QStringLiteral(" وارد شده صحيح نمي باشد"); }

QString date(const QString &text, const QString &what) { return calendar::readDate(text, what).orRefuse(); }

QString optionalTime(const QString &text, const QString &what)
{
    const reader::TimeReading t = reader::timeOfDay(text, what, false);
    if (!t.ok())
        throw UserRefusal(wrong(what));
    return t.stored;
}

double number(double value, const QString &what)
{
    if (!std::isfinite(value) || value < 0 || value >= kLargestAmount)
        throw UserRefusal(wrong(what));
    return value;
}

double positive(double value, const QString &what)
{
    if (!(number(value, what) > 0))
        throw UserRefusal(wrong(what));
    return value;
}

double typed(const QString &text, const QString &what)
{
    double value = 0;
    switch (checkAmount(text, &value)) {
    case AmountCheck::Ok:
        return value;
    case AmountCheck::Empty:
        return 0;
    default:
        throw UserRefusal(wrong(what));
    }
}

namespace {
double atMost(double value, const QString &what, figures::Kind kind)
{
    if (const std::optional<QString> refusal = figures::aboveLargest(value, kind, what))
        throw UserRefusal(*refusal);
    return value;
}
} // namespace

double number(double value, const QString &what, figures::Kind kind) { return atMost(number(value, what), what, kind); }

double positive(double value, const QString &what, figures::Kind kind) { return atMost(positive(value, what), what, kind); }

double typed(const QString &text, const QString &what, figures::Kind kind)
{
    // A kind with places (a percent) is read with them, as its box reads it.
    if (figures::info(kind).decimals > 0) {
        const reader::Reading r = reader::quantity(text, figures::field(kind, what, false));
        if (r.fault == reader::Fault::TooLarge || r.fault == reader::Fault::OutOfRange)
            throw UserRefusal(r.refusal);
        if (!r.ok())
            throw UserRefusal(wrong(what));
        return r.value;
    }
    return atMost(typed(text, what), what, kind);
}

reader::Field field(figures::Kind kind, const QString &what) { return figures::field(kind, what, false); }

} // namespace tarvelo::hall::checks
