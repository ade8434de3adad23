// PLACEHOLDER until the lesson is written: each routine returns at once.
#include "activities/activities.h"

namespace pv {

void RunAlligatorGame(Context& cx) { cx.run.NextRequested = 0; }
void RunHitTheRocket(Context& cx) { cx.run.NextRequested = 0; }
void RunPinball(Context& cx) { cx.run.NextRequested = 0; }

}  // namespace pv
