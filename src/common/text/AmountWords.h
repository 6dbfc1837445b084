#pragma once
#include <QString>

namespace tarvelo::text {

// A whole amount of rials in Persian words, as invoices print it. The amount
// is a text of decimal digits (a minus sign for an amount below zero). Zero
// and amounts below zero have no words (empty, no message); an amount of more
// than 13 digits shows a message and gives an empty text, as does a text that
// is not a whole number (without a message).
QString AmountToPersianWords(const QString &amount);

// What the A5 invoices print beside "به حروف": the amount rounded to a whole
// number, in words, followed by " ريال"; empty when it has no words.
QString amountInWordsWithRial(double amount);

} // namespace tarvelo::text
