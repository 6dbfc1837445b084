#include "common/core/Secrets.h"
#include "common/testing/TestDatabase.h"
#include "customers/core/CustomerRegister.h"
#include "customers/core/reader/CustomerByCode.h"

using namespace tarvelo;

namespace {

class CustomerByCodeTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::Security}); }
};

// What each area reads of a customer comes from the row of the number asked
// for, as the register saved it, with a 45-letter name and a large number.
TEST_F(CustomerByCodeTest, ReadsTheRowOfTheNumberAskedFor)
{
    const QString longName = QString(45, QChar(0x0628));
    const customers::CustomerRegister reg(mainDb(), customers::RegisterKind::Restaurant, &session.access);
    const qint64 id = reg.insert({{QStringLiteral("NumberEshterak"), QStringLiteral("999999999")},
                                   {QStringLiteral("FirstName"), QString::fromUtf16(u"سارا")},
                                   {QStringLiteral("LastName"), longName},
                                   {QStringLiteral("Address"), QString::fromUtf16(u"خيابان يكم")},
                                   {QStringLiteral("Mobeil"), QStringLiteral("09120000001")},
                                   {QStringLiteral("TelMahal"), QStringLiteral("02188776655")},
                                   {QStringLiteral("CodeMelli"), QStringLiteral("0012345678")},
                                   {QStringLiteral("TypeMoshtari"), QStringLiteral("2")},
                                   {QStringLiteral("txtHazinehPeyk"), QStringLiteral("999999999")},
                                   {QStringLiteral("Takafol"), QStringLiteral("3")},
                                   {QStringLiteral("Alaghemandi"), QString::fromUtf16(u"كباب")},
                                   {QStringLiteral("EtebarTakhsisi"), QStringLiteral("500000")},
                                   {QStringLiteral("chkCur"), true},
                                   {QStringLiteral("chkAccDaftari"), true},
                                   {QStringLiteral("ChkKart"), false},
                                   {QStringLiteral("Fax"), QStringLiteral("title")},
                                   {QStringLiteral("Email"), QStringLiteral("employer")},
                                   {QStringLiteral("site"), QStringLiteral("77")}},
                                  QStringLiteral("1234"));
    reg.insert({{QStringLiteral("NumberEshterak"), QStringLiteral("8")}, {QStringLiteral("LastName"), QStringLiteral("other")}});

    const auto c = customers::customerByCode(mainDb(), 999999999);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->id, id);
    EXPECT_EQ(c->number, 999999999.0);
    EXPECT_EQ(c->lastName, longName);
    EXPECT_EQ(c->fullName(), QString::fromUtf16(u"سارا ") + longName);
    EXPECT_EQ(c->address, QString::fromUtf16(u"خيابان يكم"));
    EXPECT_EQ(c->mobile, QStringLiteral("09120000001"));
    EXPECT_EQ(c->phone, QStringLiteral("02188776655"));
    EXPECT_EQ(c->nationalCode, QStringLiteral("0012345678"));
    EXPECT_EQ(c->type, QStringLiteral("2"));
    EXPECT_EQ(c->deliveryCharge, 999999999);
    EXPECT_EQ(c->takafol, 3);
    EXPECT_EQ(c->interests, QString::fromUtf16(u"كباب"));
    EXPECT_EQ(c->allottedCredit, 500000);
    EXPECT_TRUE(c->contractPrices);
    EXPECT_TRUE(c->onAccount);
    EXPECT_FALSE(c->cardHolder);
    EXPECT_FALSE(c->inactive);
    EXPECT_EQ(c->staffTitle, QStringLiteral("title"));
    EXPECT_EQ(c->staffEmployer, QStringLiteral("employer"));
    EXPECT_EQ(c->staffNumber, QStringLiteral("77"));
    // The PIN is kept hashed and read only by the checks.
    const auto pin = customers::storedPinOf(mainDb(), 999999999);
    ASSERT_TRUE(pin.has_value());
    EXPECT_NE(*pin, QStringLiteral("1234"));
    EXPECT_TRUE(secretMatches(*pin, QStringLiteral("1234")));
    EXPECT_EQ(customers::storedPinOf(mainDb(), 8), QString());

    EXPECT_EQ(customers::customerByCode(mainDb(), 8)->lastName, QStringLiteral("other"));
    // A staff allowance never set is none, not zero: the staff meal refuses it.
    EXPECT_FALSE(customers::customerByCode(mainDb(), 8)->takafol.has_value());
    EXPECT_FALSE(customers::customerByCode(mainDb(), 9).has_value());
    EXPECT_FALSE(customers::storedPinOf(mainDb(), 9).has_value());
}

} // namespace
