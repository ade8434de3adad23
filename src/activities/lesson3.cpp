// PLACEHOLDER until the lesson is written: each routine returns at once.
#include "activities/activities.h"

namespace pv {

void RunSoccer(Context& cx) { cx.run.NextRequested = 0; }
void RunBallHittingBall(Context& cx) { cx.run.NextRequested = 0; }
void RunBilliards(Context& cx) { cx.run.NextRequested = 0; }
void RunBowling(Context& cx) { cx.run.NextRequested = 0; }

}  // namespace pv
