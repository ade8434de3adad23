// PLACEHOLDER until the lesson is written: each routine returns at once.
#include "activities/activities.h"

namespace pv {

void RunSingleSwitchAnimations(Context& cx) { cx.run.NextRequested = 0; }
void RunGrowingCircleCarMoving(Context& cx) { cx.run.NextRequested = 0; }
void RunBallFallingDogBarking(Context& cx) { cx.run.NextRequested = 0; }
void RunProjectilePinwheel(Context& cx) { cx.run.NextRequested = 0; }
void RunCheckersLightBulb(Context& cx) { cx.run.NextRequested = 0; }

}  // namespace pv
