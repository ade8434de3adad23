// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The activity window's driver: runs the selected segments in a cycle until "Activities".

#include <span>

#include "runtime/segment.h"
#include "state/context.h"

namespace pv {

// The caller hands over the table of segments: the program its lessons, tests their own.
void RunActivities(Context& cx, std::span<const Segment> segments);
void PrepareActivityScreen(Context& cx);
// The run is over: the stage, every picture of the activities and what the music holds are
// let go of; the next run makes them again.
void ReleaseActivityMemory(Context& cx);
void CmdNext_Click(Context& cx);
void CmdQuit_Click(Context& cx);

}  // namespace pv
