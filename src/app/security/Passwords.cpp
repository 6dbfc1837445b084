#include "app/security/Passwords.h"
#include "app/schema/SecurityPasswords.h"

namespace tarvelo::app::security {

QString passwordHash(const QString &password) { return schema::hashSecret(password); }

bool passwordMatches(const QString &hash, const QString &password) { return schema::secretMatches(hash, password); }

} // namespace tarvelo::app::security
