// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Routines every activity shares: the spoken reward, the statistics record of the running
// activity and its four press counters, the judging of a press, and the closing effect that
// ends one half of the stage in the Lesson 1 and 2 activities.

#include <string>

#include "state/context.h"

namespace pv {

// Says the next reward of the fixed rotation and waits until it has been spoken. The
// rotation continues from activity to activity and restarts with every run.
void PlayReward(Context& cx);

// Names the running activity, notes when it started and sets the four counters to 0.
void BeginActivityRecord(Context& cx, const std::string& title);

// Each adds 1; a counter that has reached 32767 stays there.
void CountLeftPress(Context& cx);
void CountRightPress(Context& cx);
void CountInappropriateLeftPress(Context& cx);
void CountInappropriateRightPress(Context& cx);

// The common rule for a press: it is always counted, and counted as inappropriate as well
// when its switch is not active. True when the switch is active and the press should act.
bool JudgeLeftPress(Context& cx);
bool JudgeRightPress(Context& cx);

// Closing effect of one half of the stage: a sweep to a drum roll, a cymbal, a reward, and a
// fade from blue to nearly black. `delayCount` is the animation delay after each column.
void Erase_Level_1_Left(Context& cx, double delayCount);
void Erase_Level_1_Right(Context& cx, double delayCount);

}  // namespace pv
