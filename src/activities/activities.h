// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The activity routines, one per segment. Each runs to its own end, or until "Next" or
// "Activities" is pressed, and leaves the stage cleared and its record written.

#include "activities/media_list.h"
#include "state/context.h"

namespace pv {

// Lessons 1 and 2
void RunSingleSwitchAnimations(Context& cx);     // segment 1
const ActivityMedia& SingleSwitchAnimationsMedia();
void RunGrowingCircleCarMoving(Context& cx);     // segment 2
const ActivityMedia& GrowingCircleCarMovingMedia();
void RunBallFallingDogBarking(Context& cx);      // segment 3
const ActivityMedia& BallFallingDogBarkingMedia();
void RunProjectilePinwheel(Context& cx);         // segment 4
const ActivityMedia& ProjectilePinwheelMedia();
void RunCheckersLightBulb(Context& cx);          // segment 5
const ActivityMedia& CheckersLightBulbMedia();
// Lesson 3
void RunSoccer(Context& cx);
const ActivityMedia& SoccerMedia();
void RunBallHittingBall(Context& cx);
const ActivityMedia& BallHittingBallMedia();
void RunBilliards(Context& cx);
const ActivityMedia& BilliardsMedia();
void RunBowling(Context& cx);
const ActivityMedia& BowlingMedia();
// Lesson 4
void RunAlligatorGame(Context& cx);
const ActivityMedia& AlligatorGameMedia();
void RunHitTheRocket(Context& cx);
const ActivityMedia& HitTheRocketMedia();
void RunPinball(Context& cx);
const ActivityMedia& PinballMedia();
// Lesson 5
void RunArcade(Context& cx);
const ActivityMedia& ArcadeMedia();
void RunMakingAFace(Context& cx);
const ActivityMedia& MakingAFaceMedia();
void RunColoredButtons(Context& cx);
const ActivityMedia& ColoredButtonsMedia();
void RunMakeAFaceWithChoices(Context& cx);
const ActivityMedia& MakeAFaceWithChoicesMedia();
// Lesson 6
void RunSettingTheTable(Context& cx);
const ActivityMedia& SettingTheTableMedia();
void RunSounds(Context& cx);
const ActivityMedia& SoundsMedia();
void RunPizza(Context& cx);
const ActivityMedia& PizzaMedia();
// Lesson 7
void RunRingToss(Context& cx);
const ActivityMedia& RingTossMedia();
void RunBasketball(Context& cx);
const ActivityMedia& BasketballMedia();

}  // namespace pv
