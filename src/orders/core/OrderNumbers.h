#pragma once
// The number and format rules of the order screens, in one place: how a box
// or cell text reads as a number, how line amounts round, how amounts show
// and how they are stored.
#include "common/core/Numbers.h"
#include "common/core/Reader.h"

#include <QString>

#include <optional>

namespace tarvelo::orders {

// A box's or cell's text as a number, read by the shared reader: an amount
// when it reads as one ("1.500.000", "۲۵۰۰۰", a sign allowed), else a
// quantity with its fraction ("1.5", "۱/۵"); a text the reader refuses
// ("12abc", "") gives 0, for the figures shown while typing only: at the
// save every box is read again by the shared reader (ui::readBox,
// typedAmount/typedQuantity), which refuses such a text naming the box.
double readNumber(const QString &text);

// A typed amount of whole rials (a sign only where `negative`), as the
// shared reader reads it; an empty box reads as 0 unless `required`.
reader::Reading typedAmount(const QString &text, const QString &box, bool negative = false, bool required = false);
// A typed quantity of one line: up to three decimal places, above zero and
// at most kLargestQuantity.
reader::Reading typedQuantity(const QString &text, const QString &box);

// A line's quantity box as it is typed: the quantity when the text reads as
// one; nothing while the text is on its way to one ("", "-", "0", "2.") and
// the box is not left (`done`): the line keeps its quantity; else the refusal
// (a negative quantity, a barcode, letters pasted), the line keeping its
// quantity too.
struct LineQuantityReading {
    std::optional<double> quantity;
    QString refusal;
};
LineQuantityReading lineQuantity(const QString &text, bool done);

// A customer, place or table code typed into a box, as the shared reader
// reads it: a whole number, digits of any script; nothing for an empty box or
// a text the reader refuses ("12abc", "0.5", "-3"), so such a text is never
// looked up as its leading digits.
std::optional<qint64> typedCode(const QString &text);

// The persons box of an order (a whole count; empty is none).
reader::Field personsField();

// Rounded to a whole number, a half going away from zero: what the display
// formats do.
double roundHalfAway(double value);

// "#": whole number, no grouping; 0 shows as an empty text.
QString formatWhole(double value);
// "#,#": whole number with thousands separators; 0 shows as an empty text.
QString formatGrouped(double value);
// "#,##0": as "#,#" but 0 shows as "0".
QString formatGroupedZero(double value);
// A number written into a box or cell during a calculation: plain decimal
// text, no grouping, the fraction kept.
QString plainNumber(double value);

// What the order tables store: whole rials (half to even).
qint64 wholeRials(double amount);
// Whole rials as the order header stores them: rounded, nothing below 0.
double storedAmount(double amount);

// The largest quantity of one line; a barcode scanned into a quantity box is
// far above it.
inline constexpr double kLargestQuantity = 99'999.0;

// A typed item code as the shared code reader reads it: digits of any
// script, 0 for an empty text; nothing for a text that is no code ("12abc",
// "2.5", "-3") or beyond the 32-bit range, so a lookup finds no item.
std::optional<qint32> itemCode(const QString &text);

// The order's customer code as a write service reads it again, as
// typedCode reads it: the code, 0 for none; a text that is no code
// ("12abc", "0.5") is refused (a UserRefusal naming the code box), never
// stored as 12 or half a code.
qint64 readSubscriptionCode(const QString &text);
// The same read, telling an empty box (a walk-in, who buys at no contract's
// prices) from a code typed.
struct SubscriptionCode {
    qint64 number = 0; // as readSubscriptionCode gives it
    bool typed = false; // the box held a code
};
SubscriptionCode readOrderCustomer(const QString &text);

} // namespace tarvelo::orders
