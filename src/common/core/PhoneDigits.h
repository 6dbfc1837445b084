#pragma once
#include <QString>

#include <optional>

namespace tarvelo {

// A telephone number as people write it ("021-66000025", "0912 123 4568",
// "(021) 6600 0025", Persian digits, "+98 …") in its stored form: ASCII
// digits only, a leading "+" written as "00". Empty text gives empty text.
// nullopt when the text holds anything but digits, blanks and the usual
// separators: such a text is not a number and is not guessed at.
std::optional<QString> phoneDigits(const QString &text);

// A mobile number in the form the register stores and SMS is sent to: as
// phoneDigits gives it, an Iranian mobile written with the country code
// ("+98 912 …", "0098912…") as "0912…". Text that is no number is returned
// as it was.
QString mobileDigits(const QString &text);

} // namespace tarvelo
