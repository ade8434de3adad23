// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The student's press log, NAME.presses.csv beside the statistics files: every press of a
// switch made in an activity, with its moment, its switch, what made it, how long after the
// start of its wait it came, which prompts had been given before it and what became of it.
// Written for the students who are recorded (never for "teacher"), appended when the
// activity ends under the student's lock, and never rewritten. Noting a press costs the
// switch's path no more than adding it to a list; a crash loses at most the presses of the
// activity that runs.

#include <string>

#include "state/context.h"

namespace pv {

// The extension of the log after the student's name.
inline constexpr const char* kPressLogExtension = ".presses.csv";

// With the start of an activity's record: its presses are noted from now on.
void BeginPressLog(Context& cx);

// The switch input's notes. `at` is the moment on the monotonic clock. An accepted press
// that raised its switch's flag waits for a wait to look at it; one that came while the flag
// was up already, or that the rules drop, is dropped.
void NoteAcceptedPress(Context& cx, SwitchSide side, const SwitchInput& by, double at, bool raisedFlag);
void NoteSettledPress(Context& cx, SwitchSide side, const SwitchInput& by, double at, PressCounted counted);

// The wait for a press: it begins (the presses of the previous wait are judged by the
// counters the activity has moved since), prompts are given, it ends (the presses whose
// flag is up ended it).
void PressLogWaitBegins(Context& cx, double waitStart);
void PressLogPromptGiven(Context& cx, bool visual, bool audio);
void PressLogWaitEnds(Context& cx);

// As the activity ends, also by "Next" or "Activities": the presses noted since its record
// began are judged and appended to the student's log. A log that cannot be written is kept
// in RunState::StatisticsFailure for the teacher.
void AppendActivityPresses(Context& cx);

}  // namespace pv
