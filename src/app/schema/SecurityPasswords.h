#pragma once
// Password hashing for the security database (libsodium crypto_pwhash_str),
// here so that the shipped first user can be stored hashed by the seed.
#include <QString>

namespace tarvelo::schema {

// A self-describing hash of `password` (salt and cost included).
QString hashSecret(const QString &password);
// True when `password` is the one `hash` was made from. An empty stored value
// (no password ever set) matches only the empty password; any other stored
// value that is not a hash matches nothing.
bool secretMatches(const QString &hash, const QString &password);

// Settings that name the first user of a fresh installation, and their
// defaults (the reserved programmer login, password "1234").
inline const QString kFirstUserNameSetting = QStringLiteral("Security/FirstUserName");
inline const QString kFirstUserPasswordSetting = QStringLiteral("Security/FirstUserPassword");
QString defaultFirstUserName();
inline const QString kDefaultFirstUserPassword = QStringLiteral("1234");

} // namespace tarvelo::schema
