#pragma once
#include <QString>

namespace tarvelo::calendar::detail {

// Reading a date part the way the old routines' 16-bit integers did, with the
// same run-time error numbers their message boxes show.
enum class ReadError { None = 0, Overflow = 6, TypeMismatch = 13 };

// Surrounding blanks and one sign are allowed; anything else that is not a
// digit is a type mismatch; a value outside -32768..32767 an overflow.
ReadError readInt16(const QString &text, int *value);

// The description of a run-time error number as the message boxes show it.
QString runtimeErrorDescription(int number);

constexpr int kInvalidCall = 5;

} // namespace tarvelo::calendar::detail
