#pragma once
// The grant a test's own transaction takes: rows a test writes as another
// workstation would under that workstation's lock, a scope it rolls back
// after a case, or the caller's transaction that a piece which only runs
// inside one needs. No write of the program asks this right.
#include "common/core/WriteRight.h"
#include "common/session/AccessLevels.h"

namespace tarvelo::tests {

inline const WriteRight kOwnTransactionRight{"tests.ownTransaction", 0, 0, AccessLevels::defaultRefusal()};

inline Grant ownTransaction() { return AccessLevels::all(AccessLevels::kFull).grant(kOwnTransactionRight); }

} // namespace tarvelo::tests
