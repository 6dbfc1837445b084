#include "common/core/Secrets.h"

#include <gtest/gtest.h>

using namespace tarvelo;

TEST(Secrets, HashedWithSaltAndCheckedWithDigitsOfAnyScript)
{
    const QString persian = hashSecret(QStringLiteral("رمز۱۲۳۴"));
    EXPECT_NE(persian, hashSecret(QStringLiteral("رمز۱۲۳۴")));
    EXPECT_FALSE(persian.contains(QStringLiteral("رمز")));
    struct Case {
        QString hash, typed;
        bool opens;
    } cases[] = {
        {persian, QStringLiteral("رمز۱۲۳۴"), true},
        {persian, QStringLiteral("رمز1234"), true},   // set in Persian digits, typed in Latin ones
        {persian, QStringLiteral("رمز١٢٣٤"), true},   // Arabic-Indic
        {persian, QStringLiteral("رمز1235"), false},
        {hashSecret(QStringLiteral("1234")), QStringLiteral("۱۲۳۴"), true},
        {hashSecret(QStringLiteral("Pw'1")), QStringLiteral("pw'1"), false}, // letters keep their case
        {hashSecret(QString()), QString(), true},
        {QString(), QString(), true},                 // never set: only the empty secret
        {QString(), QStringLiteral("x"), false},
        {QStringLiteral("plain"), QStringLiteral("plain"), false}, // a stored text that is no hash
    };
    for (const Case &c : cases)
        EXPECT_EQ(secretMatches(c.hash, c.typed), c.opens) << c.typed.toStdString();
}
