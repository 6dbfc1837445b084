/*
 * Makes the grant for tests' transactions from a right private to this file.
 */
#include "common/testing/TestGrant.h"
#include "common/session/AccessLevels.h"

namespace tarvelo::fixture {

namespace {
const WriteRight kTestsOwnTransaction{"tests.ownTransaction", 0, 0, AccessLevels::defaultRefusal()};
} // namespace

// Asks full levels, not the session's, so a test lowering those changes nothing here.
Grant testGrant() { return AccessLevels::all(AccessLevels::kFull).grant(kTestsOwnTransaction); }

} // namespace tarvelo::fixture
