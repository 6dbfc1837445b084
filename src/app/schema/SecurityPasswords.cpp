#include "app/schema/SecurityPasswords.h"
#include "common/core/AppError.h"

#include <sodium.h>

namespace tarvelo::schema {

namespace {
void ensureSodium()
{
    if (sodium_init() < 0)
        throw AppError(errors::General, QStringLiteral("libsodium could not be initialised"));
}
} // namespace

QString hashSecret(const QString &password)
{
    ensureSodium();
    const QByteArray bytes = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw AppError(errors::General, QStringLiteral("Out of memory while hashing a password"));
    return QString::fromLatin1(out);
}

bool secretMatches(const QString &hash, const QString &password)
{
    if (hash.isEmpty())
        return password.isEmpty();
    ensureSodium();
    const QByteArray h = hash.toLatin1();
    if (h.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), bytes.constData(), static_cast<unsigned long long>(bytes.size())) == 0;
}

QString defaultFirstUserName()
{
    // The reserved programmer login: it can be neither deleted nor taken, so
    // an installation never loses the account it started with.
    return QStringLiteral("برنامه نويس");
}

} // namespace tarvelo::schema
