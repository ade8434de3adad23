// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The activity routines, one per segment. Each runs to its own end, or until "Next" or
// "Activities" is pressed, and leaves the stage cleared and its record written.

#include "state/context.h"

namespace pv {

// Lessons 1 and 2
void RunSingleSwitchAnimations(Context& cx);     // segment 1
void RunGrowingCircleCarMoving(Context& cx);     // segment 2
void RunBallFallingDogBarking(Context& cx);      // segment 3
void RunProjectilePinwheel(Context& cx);         // segment 4
void RunCheckersLightBulb(Context& cx);          // segment 5
// Lesson 3
void RunSoccer(Context& cx);
void RunBallHittingBall(Context& cx);
void RunBilliards(Context& cx);
void RunBowling(Context& cx);
// Lesson 4
void RunAlligatorGame(Context& cx);
void RunHitTheRocket(Context& cx);
void RunPinball(Context& cx);
// Lesson 5
void RunArcade(Context& cx);
void RunMakingAFace(Context& cx);
void RunColoredButtons(Context& cx);
void RunMakeAFaceWithChoices(Context& cx);
// Lesson 6
void RunSettingTheTable(Context& cx);
void RunSounds(Context& cx);
void RunPizza(Context& cx);
// Lesson 7
void RunRingToss(Context& cx);
void RunBasketball(Context& cx);

}  // namespace pv
