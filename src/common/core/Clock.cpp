/*
 * Holds one program-wide pointer, not owned: an installed clock must outlive its use.
 */
#include "common/core/Clock.h"

namespace tarvelo {
namespace {
SystemClock g_systemClock;
Clock *g_clock = &g_systemClock;
} // namespace

Clock &Clock::current() { return *g_clock; }
void Clock::setCurrent(Clock *clock) { g_clock = clock ? clock : &g_systemClock; }

} // namespace tarvelo
