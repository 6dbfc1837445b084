/*
 * Turns a secret into a self-contained hash text and checks a typed secret against a stored one.
 * Both ways run the secret through the same digit folding and start libsodium themselves, so a
 * caller needs no set-up call.
 */
#include "common/core/Secrets.h"
#include "common/core/AppError.h"
#include "common/core/Digits.h"

#include <sodium.h>

#include <atomic>

namespace tarvelo {

namespace {
void ensureSodium()
{
    // A repeated sodium_init returns 1, not 0, so only a negative result counts as failure.
    if (sodium_init() < 0)
        throw AppError(errors::General, QStringLiteral("libsodium could not be initialised"));
}

QByteArray secretBytes(const QString &secret) { return toAsciiDigits(secret).toUtf8(); }

std::atomic<bool> g_cheapest{false};
} // namespace

void useCheapestSecretHashingForTests() { g_cheapest = true; }

QString hashSecret(const QString &secret)
{
    ensureSodium();
    const QByteArray bytes = secretBytes(secret);
    char out[crypto_pwhash_STRBYTES];
    // Read once, so both limits below come from the same choice.
    const bool cheapest = g_cheapest;
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          cheapest ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          cheapest ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw AppError(errors::General, QStringLiteral("Out of memory while hashing a password"));
    return QString::fromLatin1(out);
}

bool secretMatches(const QString &hash, const QString &secret)
{
    if (hash.isEmpty())
        return secret.isEmpty();
    ensureSodium();
    const QByteArray h = hash.toLatin1();
    // A hash takes at most crypto_pwhash_STRBYTES - 1 characters before its terminating null, so a
    // longer text cannot be one.
    if (h.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray bytes = secretBytes(secret);
    return crypto_pwhash_str_verify(h.constData(), bytes.constData(), static_cast<unsigned long long>(bytes.size())) == 0;
}

} // namespace tarvelo
