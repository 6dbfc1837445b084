/*
 * Hashes and checks user passwords by passing them to the shared functions for secrets.
 */
#include "app/security/Passwords.h"
#include "common/core/Secrets.h"

namespace tarvelo::app::security {

QString passwordHash(const QString &password) { return hashSecret(password); }

bool passwordMatches(const QString &hash, const QString &password) { return secretMatches(hash, password); }

} // namespace tarvelo::app::security
