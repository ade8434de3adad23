// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/segment_table.h"

#include "activities/activities.h"

namespace pv {

namespace {

// The scanning games of Lessons 5 to 7 scan as the student's profile says: by the Step switch,
// or automatically every ScanSeconds with either switch selecting.
template <ActivityRoutine run>
void ScanningGame(Context& cx) {
  const PresentationProfile& p = cx.profile;
  cx.run.AutomaticScanSeconds = p.Scanning == ScanMode::Automatic ? p.ScanSeconds() : 0;
  run(cx);
  cx.run.AutomaticScanSeconds = 0;
  cx.run.AutomaticStep = false;
  cx.run.SelectAfterAutomaticStep = false;
}

}  // namespace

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
      {13, "arcade", ScanningGame<RunArcade>},
      {14, "making a face", ScanningGame<RunMakingAFace>},
      {15, "colored buttons", ScanningGame<RunColoredButtons>},
      {16, "make a face with choices", ScanningGame<RunMakeAFaceWithChoices>},
      {17, "setting the table", ScanningGame<RunSettingTheTable>},
      {18, "sounds", ScanningGame<RunSounds>},
      {19, "pizza", ScanningGame<RunPizza>},
      {20, "ring toss", ScanningGame<RunRingToss>},
      {21, "basketball", ScanningGame<RunBasketball>},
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
