#pragma once
// The activity window's driver: runs the selected segments in a cycle until "Activities".

#include <span>

#include "activities/segment_table.h"
#include "state/context.h"

namespace pv {

void RunActivities(Context& cx);
// The same over a given table (the tests run it over recording routines).
void RunActivities(Context& cx, std::span<const Segment> segments);
void PrepareActivityScreen(Context& cx);
void CmdNext_Click(Context& cx);
void CmdQuit_Click(Context& cx);

}  // namespace pv
