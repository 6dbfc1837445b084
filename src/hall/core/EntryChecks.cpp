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

// Within the places of a kind that takes some: a finer figure is refused,
// never stored as another. A whole kind's amount worked out of others (a
// share of a total) keeps what its computation gave.
double inPlaces(double value, const QString &what, figures::Kind kind)
{
    const int places = figures::info(kind).decimals;
    if (places > 0 && reader::placesOf(value) > places)
        throw UserRefusal(reader::texts::tooManyDecimals(what, places));
    return value;
}
} // namespace

double number(double value, const QString &what, figures::Kind kind)
{
    return inPlaces(atMost(number(value, what), what, kind), what, kind);
}

double positive(double value, const QString &what, figures::Kind kind)
{
    return inPlaces(atMost(positive(value, what), what, kind), what, kind);
}

double typed(const QString &text, const QString &what, figures::Kind kind)
{
    // Read as the box of the kind reads it: its places, its largest.
    const reader::Reading r = reader::quantity(text, checks::field(kind, what));
    switch (r.fault) {
    case reader::Fault::None:
    case reader::Fault::Empty: return r.value;
    case reader::Fault::Fraction:
    case reader::Fault::TooLarge:
    case reader::Fault::OutOfRange: throw UserRefusal(r.refusal);
    default: throw UserRefusal(wrong(what));
    }
}

reader::Field field(figures::Kind kind, const QString &what) { return figures::field(kind, what, false); }

} // namespace tarvelo::hall::checks
