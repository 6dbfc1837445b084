/*
 * Makes the tests' grant by asking access levels set to kFull for a right kept in this source
 * alone.
 */
#include "accounting/testsupport/TestGrant.h"
#include "common/session/AccessLevels.h"

namespace tarvelo::accounting::testsupport {

namespace {
const WriteRight kTestTransactionRight{"accounting.tests.ownTransaction", 0, 0, AccessLevels::defaultRefusal()};
} // namespace

Grant ownTransaction() { return AccessLevels::all(AccessLevels::kFull).grant(kTestTransactionRight); }

} // namespace tarvelo::accounting::testsupport
