/*
 * Saves customers through the register and checks what the readers by customer number give back:
 * the plain record, the stored PIN hash, the record with a version of its row, and the read made
 * for a write. The first test compares field by field. The second changes the row from other
 * connections to see the version move, then holds the row in a transaction while another
 * connection tries to update it. A number with no customer yields an empty optional from each of
 * these readers.
 */
#include "common/core/Secrets.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TestGrant.h"
#include "customers/core/CustomerRegister.h"
#include "customers/core/reader/CustomerByCode.h"

using namespace tarvelo;

namespace {

class CustomerByCodeTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::Security}); }
    // The lock wait is set on the class and not on one connection, so the 300 ms one test chooses
    // could carry over to the next. TearDown runs even when an ASSERT ends a test early, which
    // makes it the place to put 5000 back.
    void TearDown() override { db::Database::setLockWaitMs(5000); }
};

// What each area reads of a customer comes from the row of the number asked
// for, as the register saved it, with a 45-letter name and a large number.
TEST_F(CustomerByCodeTest, ReadsTheRowOfTheNumberAskedFor)
{
    const QString longName = QString(45, QChar(0x0628));
    const customers::CustomerRegister reg(mainDb(), customers::RegisterKind::Restaurant, &session.access);
    // The keys are register columns, and several come back under quite different names: Fax, Email
    // and site are read as staffTitle, staffEmployer and staffNumber, and chkCur as
    // contractPrices.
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
    // With a second customer in the table, a reader that ignored the number and took whichever row
    // came first could be caught.
    reg.insert({{QStringLiteral("NumberEshterak"), QStringLiteral("8")}, {QStringLiteral("LastName"), QStringLiteral("other")}});

    const auto c = customers::customerByCode(mainDb(), 999999999);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->id, id);
    // The number is compared as a double. 999999999 is far below 2^53, so it is held exactly and
    // plain equality is sound.
    EXPECT_EQ(c->number, 999999999.0);
    EXPECT_EQ(c->lastName, longName);
    EXPECT_EQ(c->fullName(), QString::fromUtf16(u"سارا ") + longName);
    EXPECT_EQ(c->address, QString::fromUtf16(u"خيابان يكم"));
    EXPECT_EQ(c->mobile, QStringLiteral("09120000001"));
    EXPECT_EQ(c->phone, QStringLiteral("02188776655"));
    // Code and phone numbers are compared as text because their leading zeros must survive.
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
    // The stored text must differ from the PIN, so a caller has to compare through secretMatches
    // and not with ==.
    EXPECT_NE(*pin, QStringLiteral("1234"));
    EXPECT_TRUE(secretMatches(*pin, QStringLiteral("1234")));
    // Customer 8 exists but has no PIN, which gives a present, empty string. An empty optional
    // would not equal it, so this differs from number 9 below, where there is no customer at all.
    EXPECT_EQ(customers::storedPinOf(mainDb(), 8), QString());

    EXPECT_EQ(customers::customerByCode(mainDb(), 8)->lastName, QStringLiteral("other"));
    // A staff allowance never set is none, not zero: the staff meal refuses it.
    EXPECT_FALSE(customers::customerByCode(mainDb(), 8)->takafol.has_value());
    EXPECT_FALSE(customers::customerByCode(mainDb(), 9).has_value());
    EXPECT_FALSE(customers::storedPinOf(mainDb(), 9).has_value());
}

// A customer with his version comes from one read of the whole register row:
// a change to any column another workstation makes is a new version, the
// same row read again is the same one, and a read for a write keeps the row
// from the others until the write's transaction ends.
TEST_F(CustomerByCodeTest, AVersionCoversTheWholeRowAndAReadForAWriteHoldsIt)
{
    const customers::CustomerRegister reg(mainDb(), customers::RegisterKind::Restaurant, &session.access);
    reg.insert({{QStringLiteral("NumberEshterak"), QStringLiteral("999999999")},
                {QStringLiteral("LastName"), QString(45, QChar(0x0628))},
                {QStringLiteral("chkCur"), true}},
               QStringLiteral("1234"));
    const auto first = customers::versionedCustomerByCode(mainDb(), 999999999);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->customer.lastName, customers::customerByCode(mainDb(), 999999999)->lastName);
    EXPECT_TRUE(first->customer.contractPrices);
    // Nothing was written between the two reads, so the versions must be equal. Otherwise an
    // unchanged row would look edited.
    EXPECT_EQ(customers::versionedCustomerByCode(mainDb(), 999999999)->version, first->version);
    EXPECT_FALSE(customers::versionedCustomerByCode(mainDb(), 9).has_value());

    // Columns the reader hands on and columns it does not (a job, the card
    // number, the PIN's hash) alike.
    const std::pair<const char *, QVariant> changes[] = {
        {"Address", QString::fromUtf16(u"خيابان آزادي، نبش كوچه سوم، ساختمان نگين")},
        {"chkCur", 0},
        {"Job", QString::fromUtf16(u"آشپز")},
        {"txtNumberKart", QStringLiteral("6037991234567890")},
        {"txtPassMoshtari", hashSecret(QStringLiteral("4321"))}};
    db::Loaded before = first->version;
    for (const auto &[column, value] : changes) {
        SCOPED_TRACE(column);
        // Each change is written through a newly opened connection, as another workstation would
        // do it, and read back through mainDb().
        openAnother(db::Role::Main).update(QStringLiteral("Res_tblMoshtari"), {{QString::fromLatin1(column), value}},
                                           QStringLiteral("NumberEshterak = ?"), {999999999});
        const auto now = customers::versionedCustomerByCode(mainDb(), 999999999);
        ASSERT_TRUE(now.has_value());
        EXPECT_NE(now->version, before);
        // The next column is compared with the version just read, not with the first one, so each
        // change has to move the version by itself.
        before = now->version;
    }
    EXPECT_FALSE(customers::versionedCustomerByCode(mainDb(), 999999999)->customer.contractPrices);

    // A write's read of him, with his version or his switches alone, keeps
    // his row from the register until the write ends.
    db::Database::setLockWaitMs(300);
    db::Database other = openAnother(db::Role::Main);
    for (bool withVersion : {true, false}) {
        SCOPED_TRACE(withVersion);
        {
            // The row stays held for as long as this transaction lives, so the inner braces decide
            // when the other connection may write again.
            db::Transaction write(mainDb(), fixture::testGrant());
            const auto read = customers::customerForWrite(mainDb(), 999999999, withVersion);
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(read->number, 999999999.0);
            EXPECT_FALSE(read->switches.contractPrices);
            // The version is filled in when it was asked for and left empty otherwise. The number
            // and the switches come back either way.
            EXPECT_EQ(read->version.has_value(), withVersion);
            if (withVersion)
                EXPECT_EQ(*read->version, customers::versionedCustomerByCode(mainDb(), 999999999)->version);
            // The other connection waits up to the 300 ms set above and then fails with a DbError.
            // Reaching ADD_FAILURE means its update went through while the row should have been
            // held.
            try {
                db::inTransaction(other, fixture::testGrant(), [&] {
                    other.update(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("LastName"), QStringLiteral("other")}},
                                 QStringLiteral("NumberEshterak = ?"), {999999999});
                });
                ADD_FAILURE() << "the register's write did not wait for the row read for a write";
            } catch (const db::DbError &e) {
                // Any DbError lands here, so isBusy() tells a lock that timed out from an update
                // that failed for another reason.
                EXPECT_TRUE(e.isBusy()) << e.description().toStdString();
            }
        }
        // The same update now has to succeed, since the holding transaction ended with its block.
        // In the second pass the row already has this name, so there it is the absence of a
        // DbError that shows the row is free.
        db::inTransaction(other, fixture::testGrant(), [&] {
            other.update(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("LastName"), QStringLiteral("other")}},
                         QStringLiteral("NumberEshterak = ?"), {999999999});
        });
        EXPECT_EQ(customers::versionedCustomerByCode(mainDb(), 999999999)->customer.lastName, QStringLiteral("other"));
    }
    EXPECT_FALSE(customers::customerForWrite(mainDb(), 9, true).has_value());
    EXPECT_FALSE(customers::customerForWrite(mainDb(), 9, false).has_value());
}

} // namespace
