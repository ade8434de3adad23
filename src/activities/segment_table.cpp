// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/segment_table.h"

#include "activities/activities.h"

namespace pv {

const std::array<Segment, kSegmentCount>& SegmentTable() {
  static const std::array<Segment, kSegmentCount> table{{
      {1, "single-switch animations", RunSingleSwitchAnimations},
      {2, "growing circle / car moving", RunGrowingCircleCarMoving},
      {3, "ball falling / dog barking", RunBallFallingDogBarking},
      {4, "projectile launched / pinwheel turning", RunProjectilePinwheel},
      {5, "checkers knocking / light bulb on and off", RunCheckersLightBulb},
      {6, "soccer", RunSoccer},
      {7, "ball hitting ball", RunBallHittingBall},
      {8, "billiards", RunBilliards},
      {9, "bowling", RunBowling},
      {10, "gator game", RunAlligatorGame},
      {11, "hit the rocket", RunHitTheRocket},
      {12, "pinball", RunPinball},
      {13, "arcade", RunArcade},
      {14, "making a face", RunMakingAFace},
      {15, "colored buttons", RunColoredButtons},
      {16, "make a face with choices", RunMakeAFaceWithChoices},
      {17, "setting the table", RunSettingTheTable},
      {18, "sounds", RunSounds},
      {19, "pizza", RunPizza},
      {20, "ring toss", RunRingToss},
      {21, "basketball", RunBasketball},
  }};
  return table;
}

const ActivityMedia& SegmentMedia(int number) {
  static constexpr std::array<const ActivityMedia& (*)(), kSegmentCount> lists{
      SingleSwitchAnimationsMedia,
      GrowingCircleCarMovingMedia,
      BallFallingDogBarkingMedia,
      ProjectilePinwheelMedia,
      CheckersLightBulbMedia,
      SoccerMedia,
      BallHittingBallMedia,
      BilliardsMedia,
      BowlingMedia,
      AlligatorGameMedia,
      HitTheRocketMedia,
      PinballMedia,
      ArcadeMedia,
      MakingAFaceMedia,
      ColoredButtonsMedia,
      MakeAFaceWithChoicesMedia,
      SettingTheTableMedia,
      SoundsMedia,
      PizzaMedia,
      RingTossMedia,
      BasketballMedia,
  };
  return lists.at(static_cast<std::size_t>(number - 1))();
}

}  // namespace pv
