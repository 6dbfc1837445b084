#include "app/schema/SecurityPasswords.h"

namespace tarvelo::schema {

QString defaultFirstUserName()
{
    // The reserved programmer login: it can be neither deleted nor taken, so
    // an installation never loses the account it started with.
    return QStringLiteral("برنامه نويس");
}

} // namespace tarvelo::schema
