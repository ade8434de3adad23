#pragma once
// The animation delay (a counted busy loop, calibrated per machine) and clock waits.
// Neither lets window events run.

#include "runtime/context.h"

namespace pv {

// floor(count) + 1 passes of a floating-point add and compare.
void Delay(double count);
// Returns once more than `seconds` have passed on the clock.
void WaitSeconds(Context& cx, double seconds);

}  // namespace pv
