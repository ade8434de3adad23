// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input events turned into presses of the Step and Select switches, under the student's
// assignment and times. A down counts only when some input has come up since the last down
// looked at, so a held input (key auto-repeat) is one press, and an input of neither switch
// uses up the armed state. A press counts once its switch has been down for the acceptance
// time; a press that begins within the release time after the switch's last release is
// ignored. Ignored presses are not presses: nothing counts them but the switch check. A mouse
// or controller button of neither switch is no event at all (the teacher's clicks).

#include <optional>

#include "state/context.h"

namespace pv {

// Which switch the input works; None for an input of neither.
SwitchSide SwitchOf(const SwitchSettings& settings, const SwitchInput& input);

// What became of a press at an event.
enum class PressOutcome { None, Accepted, Ignored, Released };

struct PressReport {
  SwitchSide side = SwitchSide::None;
  PressOutcome outcome = PressOutcome::None;
  double heldSeconds = 0;  // for Released and for a press ignored at its release
};

// The rules over one set of press states; `armed` is the activity window's KeyReleased.
PressReport PressDown(const SwitchSettings& settings, SwitchPresses& presses, std::int16_t& armed, const SwitchInput& input,
                      double now);
PressReport PressUp(const SwitchSettings& settings, SwitchPresses& presses, std::int16_t& armed, const SwitchInput& input,
                    double now);
// Presses held for the acceptance time by `now` become accepted, one report each.
std::vector<PressReport> PressesDue(const SwitchSettings& settings, SwitchPresses& presses, double now);
// When the earliest press still held short of the acceptance time will have been held for it;
// nullopt when no press is pending.
std::optional<double> NextPressDue(const SwitchSettings& settings, const SwitchPresses& presses);

// The activity window's handlers: an accepted press of Step sets LeftPressed, of Select
// RightPressed, at once or, with an acceptance time, when PollSwitchInput finds it due.
void SwitchInputDown(Context& cx, const SwitchInput& input);
void SwitchInputUp(Context& cx, const SwitchInput& input);
// Called by the wait for a press. A press that became due before `waitStart` became due
// while the activity was acting; like any press made then, it is dropped.
void PollSwitchInput(Context& cx, double waitStart);

}  // namespace pv
