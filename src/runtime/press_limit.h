// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The press limit of the Lesson 1 and 2 activities: each switch may be pressed RunIterations
// times, the "Presses Remaining" labels count down, and a used-up switch closes its half.

#include "state/context.h"

namespace pv {

// At the start of the activity: no presses used, both switches active, both headings and
// numbers visible with RunIterations.
void BeginPressLimit(Context& cx);

// After an accepted press has been acted on: one more press used on that side, its number
// updated. When the side has used up its presses, its labels are hidden, its switch becomes
// inactive (further presses count as inappropriate), and, after a pause of 0.5 seconds when
// `pauseBeforeClosing`, its half of the stage closes. True when the side was closed.
bool UseLeftPress(Context& cx, bool pauseBeforeClosing);
bool UseRightPress(Context& cx, bool pauseBeforeClosing);

// False once both switches have used up their presses: the activity ends.
bool AnySwitchActive(const Context& cx);

}  // namespace pv
