#pragma once
// Passwords and PINs are kept only as libsodium hashes (crypto_pwhash_str).
// Persian and Arabic-Indic digits are read as ASCII digits, both when a
// secret is set and when it is checked, so a PIN set as "۱۲۳۴" opens with
// "1234" typed on another keyboard layout.
#include <QString>

namespace tarvelo {

// A self-describing hash of `secret` (salt and cost included).
QString hashSecret(const QString &secret);
// True when `secret` is the one `hash` was made from. An empty stored value
// (no secret ever set) matches only the empty secret; any other stored value
// that is not a hash matches nothing.
bool secretMatches(const QString &hash, const QString &secret);

// Test programs only: hashes made from now on cost the least libsodium
// allows instead of tens of milliseconds and 64 MiB each, which was most of
// a database test's time (each test seeds its own first user). The cost is
// kept in each hash, so checking is the same either way. The programs never
// call this.
void useCheapestSecretHashingForTests();

} // namespace tarvelo
