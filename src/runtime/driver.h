#pragma once
// The activity window's driver: runs the selected segments in a cycle until "Activities".

#include "runtime/context.h"

namespace pv {

void RunActivities(Context& cx);
void PrepareActivityScreen(Context& cx);
void CmdNext_Click(Context& cx);
void CmdQuit_Click(Context& cx);

}  // namespace pv
