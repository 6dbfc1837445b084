#pragma once
// The number and format rules of the order screens, in one place: how a box
// or cell text reads as a number, how line amounts round, how amounts show
// and how they are stored.
#include "common/core/Numbers.h"
#include "common/core/Reader.h"

#include <QString>

#include <optional>

namespace tarvelo::orders {

// A typed amount of whole rials (a sign only where `negative`), as the
// shared reader reads it; an empty box reads as 0 unless `required`.
reader::Reading typedAmount(const QString &text, const QString &box, bool negative = false, bool required = false);

// The fields of an order's figures, each with its kind's largest value, as
// its box, its screen and the write service read it; an empty box reads as 0.
// A delivery fee, a service or packaging charge, other amounts, a tax or a
// discount typed as an amount:
reader::Field chargeField(const QString &box);
// Cash or a card payment received:
reader::Field receiptField(const QString &box);
// A percent of the order (a discount, other amounts): up to 100, two places.
reader::Field percentField(const QString &box);
// A line's unit price:
reader::Field priceField(const QString &box);
// A figure the order core works out (a line's amount, the payable):
reader::Field totalField(const QString &name);

// A figure box of an order as it is typed into, key by key, and what the
// totals take from it meanwhile: each text the box reads. A text on its way
// to a figure ("", "-", "12.") changes nothing, and a text the box refuses
// (past its largest value, a letter) brings back the figure the box held
// before the text was begun, so the totals never show a figure the save
// refuses; the box keeps the text, which its reader refuses when it is
// left and at the save.
class FigureTyping {
public:
    struct Step {
        double value = 0;     // what the totals take now
        bool begun = false;   // this text was begun over the one before
        bool refused = false; // the text is refused: value is the former one
    };
    FigureTyping() = default;
    FigureTyping(reader::Field field, bool quantity) : m_field(std::move(field)), m_quantity(quantity) {}
    // The box now holds `text`.
    Step typed(const QString &text);

private:
    reader::Field m_field;
    bool m_quantity = false;
    double m_former = 0; // before the text being typed was begun
    double m_shown = 0;  // what the totals took last
    bool m_refused = false;
    QString m_text = QStringLiteral("0");
};

// The setting that bounds the quantity of one line, and its value until it
// is set: a barcode scanned into a quantity box reads as a number far above
// it, and so does a finger resting on a key.
inline const QString kLargestLineQuantitySetting = QStringLiteral("Orders/LargestLineQuantity");
inline constexpr double kDefaultLargestLineQuantity = 1'000;
// The largest quantity one line takes: the setting, read by the shared
// reader as a count above 0 (kLargestQuantity where it is larger); the
// default when it is unset or does not read as one.
double largestLineQuantity();
// A line's quantity as its box, its screen and the write service read it:
// up to three decimal places, at most largestLineQuantity().
reader::Field lineQuantityField(const QString &box);

// A typed quantity of one line: up to three decimal places, above zero and
// at most largestLineQuantity().
reader::Reading typedQuantity(const QString &text, const QString &box);
// A typed line quantity that is no quantity at all: nothing, 0, below 0 or
// no number. A screen refuses it in its own words, and any other text
// typedQuantity refuses in the reader's, naming the box.
bool isNoQuantity(const QString &text);

// A line's quantity box as it is typed into, key by key, a scanner's keys
// as fast as they come. The line takes each text that reads as a quantity
// within the bound. A text on its way to one ("", "-", "0", "2.") changes
// nothing, and digits typed past the bound bring the line back to the
// quantity it had before the text was begun; either is refused only when
// the box is left (`done`: Enter, the focus gone). A text no more keys can
// make a quantity of ("-1", "1.2345"), or one that came whole (a paste), is
// refused at once. A refusal brings the former quantity back, in the line
// and in the box.
class LineQuantityTyping {
public:
    struct Step {
        std::optional<double> quantity; // the line's quantity now, when it changes
        QString refusal;                // to say now; the box then shows former()
    };

    // The box opened on a line holding `quantity`, showing `text`.
    void open(double quantity, const QString &text);
    // The box now holds `text` (a key, a paste, a keypad key).
    Step typed(const QString &text, bool done);
    // The quantity the line had before the text in the box was begun.
    double former() const { return m_former; }

private:
    double m_former = 0; // before the text being typed was begun
    double m_shown = 0;  // what the line holds now
    QString m_text;      // what the box held at the last step
};

// A customer, place or table code typed into a box, as the shared code
// reader reads it: digits of any script, up to fifteen (what a number column
// keeps whole); nothing for an empty box or a text the reader refuses
// ("12abc", "0.5", "-3", "1.500"), so such a text is never looked up as its
// leading digits.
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
