// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting for a press of either switch while prompting the student: the pictures of the
// active switches flash, and a spoken prompt says which switch to press.

#include "state/context.h"
#include "sprites/switch_pictures.h"

namespace pv {

// Lets window events run until a switch is pressed (accepted or not: the activity judges it
// afterwards) or the teacher presses "Next" or "Activities". Shows the active switches'
// pictures for 2 seconds every VisualPromptInterval seconds and plays the spoken prompt every
// AudioPromptInterval seconds, both counted from the start of the wait. On leaving, AbortWait
// is false, the playing sound is stopped and both pictures are hidden.
//
// With `automaticStepAfter` seconds (automatic scanning) the wait also ends when that time
// has passed without a press; the result is then true.
bool WaitForSwitch(Context& cx, SwitchPicture& left, SwitchPicture& right, double automaticStepAfter = 0);

// The spoken prompt for the switches active now, or an empty name when nothing is to be said.
std::string AudioPromptFile(const Context& cx, const SwitchPicture& left, const SwitchPicture& right);

}  // namespace pv
