#pragma once
// The one helper that turns a string literal of the source into a QString:
// lit(u"...") takes UTF-16 literals only, so no file chooses an encoding of
// its own. Header only: every library may use it.
#include <QString>

namespace tarvelo {

inline QString lit(const char16_t *text) { return QString::fromUtf16(text); }

} // namespace tarvelo
