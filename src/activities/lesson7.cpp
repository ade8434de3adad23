// PLACEHOLDER until the lesson is written: each routine returns at once.
#include "activities/activities.h"

namespace pv {

void RunRingToss(Context& cx) { cx.run.NextRequested = 0; }
void RunBasketball(Context& cx) { cx.run.NextRequested = 0; }

}  // namespace pv
