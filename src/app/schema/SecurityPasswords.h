#pragma once
// The first user a fresh security database is seeded with; the seed stores
// the password hashed (common/core/Secrets.h).
#include <QString>

namespace tarvelo::schema {

// Settings that name the first user of a fresh installation, and their
// defaults (the reserved programmer login, password "1234").
inline const QString kFirstUserNameSetting = QStringLiteral("Security/FirstUserName");
inline const QString kFirstUserPasswordSetting = QStringLiteral("Security/FirstUserPassword");
QString defaultFirstUserName();
inline const QString kDefaultFirstUserPassword = QStringLiteral("1234");

} // namespace tarvelo::schema
