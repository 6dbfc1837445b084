#pragma once
// The grant a benchmark writes its generated rows under: the benchmarks'
// own right, which every level passes.
#include "common/core/WriteRight.h"
#include "common/session/AccessLevels.h"

namespace tarvelo::bench {

inline Grant generatedDataGrant()
{
    static const WriteRight right{"bench.generatedData", 0, 0, AccessLevels::defaultRefusal()};
    return AccessLevels::all(AccessLevels::kFull).grant(right);
}

} // namespace tarvelo::bench
