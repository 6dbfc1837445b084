#pragma once
// Users' passwords are stored as libsodium hashes; nothing shows or keeps
// the password itself.
#include <QString>

namespace tarvelo::app::security {

QString passwordHash(const QString &password);
// True when `password` is the one `hash` was made from; an empty stored value
// (no password ever set) matches only the empty password.
bool passwordMatches(const QString &hash, const QString &password);

} // namespace tarvelo::app::security
