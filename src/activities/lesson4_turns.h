// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The turn loop of the step-then-act games of Lesson 4: Step moves a tool from position to
// position, Select acts, and succeeds only with the tool at the target. In stage 1 the
// switch that does not fit is disabled (a press of it only counts as inappropriate); in
// stage 2 both always work, and the one that does not fit acts and counts both ways.

#include <functional>
#include <string>

#include "activities/activity_frame.h"

namespace pv {

struct StepThenActGame {
  std::function<bool()> toolAtTarget;
  std::function<void()> stepAction;
  // `hit`: the tool was at the target when Select was pressed.
  std::function<void(bool hit)> selectAction;
  // Runs after a press has been handled and the press flags cleared.
  std::function<void()> afterStep;
  std::function<void()> afterSelect;
};

// "<title>" followed by the stage number, as the statistics record it.
std::string StageTitle(const Context& cx, const std::string& title);

// The turn loop until the game is finished or left; counting as the stage says.
void RunStepThenActTurns(ActivityFrame& f, const StepThenActGame& game);

}  // namespace pv
