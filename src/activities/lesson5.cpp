// PLACEHOLDER until the lesson is written: each routine returns at once.
#include "activities/activities.h"

namespace pv {

void RunArcade(Context& cx) { cx.run.NextRequested = 0; }
void RunMakingAFace(Context& cx) { cx.run.NextRequested = 0; }
void RunColoredButtons(Context& cx) { cx.run.NextRequested = 0; }
void RunMakeAFaceWithChoices(Context& cx) { cx.run.NextRequested = 0; }

}  // namespace pv
