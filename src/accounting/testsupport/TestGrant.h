#pragma once
#include "common/core/WriteRight.h"

namespace tarvelo::accounting::testsupport {

// The grant a test's own transaction takes where it stands for a caller of
// the books' writes (another workstation's write held open, a piece that
// runs only inside its caller's transaction). The tests' right, which every
// level passes; nothing of the program asks it.
Grant ownTransaction();

} // namespace tarvelo::accounting::testsupport
