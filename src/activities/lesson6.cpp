// PLACEHOLDER until the lesson is written: each routine returns at once.
#include "activities/activities.h"

namespace pv {

void RunSettingTheTable(Context& cx) { cx.run.NextRequested = 0; }
void RunSounds(Context& cx) { cx.run.NextRequested = 0; }
void RunPizza(Context& cx) { cx.run.NextRequested = 0; }

}  // namespace pv
