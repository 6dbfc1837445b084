#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/db/YearRegister.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TestGrant.h"

#include <memory>
#include <stdexcept>

using namespace tarvelo;
using namespace tarvelo::db;

namespace {

class YearRegister : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({Role::Main, Role::Security}); }

    // Another workstation's main database, which waits a short while for a lock.
    Database impatient() const
    {
        const int wait = Database::lockWaitMs();
        Database::setLockWaitMs(300);
        Database d = openAnother(Role::Main);
        Database::setLockWaitMs(wait);
        return d;
    }
};

// A write names its year as the register has it: the fixture's year is
// there, any other is refused with the year in the text, and a write that
// checks its year outside its transaction, or without the register, is a
// fault of the program and stores nothing.
TEST_F(YearRegister, AWriteIsRefusedForAYearTheRegisterDoesNotName)
{
    const Database &security = database(Role::Security);
    EXPECT_TRUE(yearRegistered(security, fixture::kFixtureYear));
    inTransaction(mainDb(), fixture::testGrant(), [&] { requireRegisteredYear(mainDb(), security, fixture::kFixtureYear); });

    try {
        inTransaction(mainDb(), fixture::testGrant(), [&] { requireRegisteredYear(mainDb(), security, 1406); });
        ADD_FAILURE() << "a write was let through under a year the register does not name";
    } catch (const YearGone &gone) {
        EXPECT_EQ(gone.year(), 1406);
        EXPECT_TRUE(gone.text().contains(QStringLiteral("1406"))) << gone.text().toStdString();
        EXPECT_EQ(gone.text(), yearGoneText(1406));
    }
    EXPECT_THROW(requireRegisteredYear(mainDb(), security, fixture::kFixtureYear), std::logic_error);
    EXPECT_THROW(inTransaction(mainDb(), fixture::testGrant(), [&] { requireRegisteredYear(mainDb(), Database(), fixture::kFixtureYear); }),
                 std::logic_error);
}

// The lock of a year: a deletion of it waits for a write of it in flight
// (and for nothing else); writes of one year, or of two years, never wait for
// each other on it. On SQLite every write transaction holds the file's write
// lock, which keeps all of them apart already.
TEST_F(YearRegister, ADeletionWaitsForAWriteOfItsYearOnly)
{
    const Database &security = database(Role::Security);
    fixture::registerYearIn(security, 1404);
    auto writing = std::make_unique<Transaction>(mainDb(), fixture::testGrant());
    requireRegisteredYear(mainDb(), security, fixture::kFixtureYear);

    const Database other = impatient();
    const auto deletion = [&](int year) {
        inTransaction(other, fixture::testGrant(), [&] { lockYearAlone(other, year); });
    };
    try {
        deletion(fixture::kFixtureYear);
        ADD_FAILURE() << "a year's deletion went past a write of the year in flight";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isBusy()) << e.description().toStdString();
    }
    if (mainDb().engine() == Engine::Postgres) {
        EXPECT_NO_THROW(deletion(1404)) << "another year's deletion waited for this year's write";
        EXPECT_NO_THROW(inTransaction(other, fixture::testGrant(), [&] { requireRegisteredYear(other, security, fixture::kFixtureYear); }))
            << "a second write of the year waited for the first";
    }
    writing->commit();
    EXPECT_NO_THROW(deletion(fixture::kFixtureYear));
}

} // namespace
