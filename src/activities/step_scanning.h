// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces shared by the step-scanning games of Lessons 5 and 6: the Step press that starts a
// game before the pointer shows, the rule for the switches while some items are used up,
// the row of choices under the pointer, and carrying a chosen item to its place.

#include "activities/activity_frame.h"
#include "sprites/sprite.h"

namespace pv {

// Only Step is active; Select presses are dropped without being counted. Returns true with
// LeftPressed still set when Step was pressed, false when "Next" or "Activities" ended it.
bool WaitForFirstStep(ActivityFrame& f);
// The same wait begun inside a press handler (the pointer comes back for a new round or the
// next feature): the presses made during the action are dropped first, as after any action.
bool WaitForFirstStepAfterAction(ActivityFrame& f);

// Switches while the items are used one by one: the item under the pointer is used: Step
// only; it is the last one not used: Select only; otherwise both.
ActiveSwitches UsedItemsRule(bool underPointerUsed, bool othersAllUsed);

// Top of the row of choices: the arrow's height and a gap below it.
int ScanRowTop(const Context& cx, int gap);

// NextScanTarget until the pointer's target is 1 again (nothing is drawn).
void BringScanIndexToFirst(Context& cx);

// Down to `top`, then left or right to `left`, each only when needed.
void CarryTo(Context& cx, Sprite& s, int left, int top, double delay);

}  // namespace pv
