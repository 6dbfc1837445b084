#pragma once
#include "common/core/WriteRight.h"

namespace tarvelo::fixture {

// The grant a test's own transaction takes where it stands for a caller of
// the program's writes (another workstation's write held open, a piece that
// runs only inside its caller's transaction). The tests' own right, which
// every level passes; nothing of the program asks it.
Grant testGrant();

} // namespace tarvelo::fixture
