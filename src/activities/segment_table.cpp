#include "activities/segment_table.h"

#include "activities/activities.h"

namespace pv {

const std::array<Segment, kSegmentCount>& SegmentTable() {
  static const std::array<Segment, kSegmentCount> table{{
      {1, "Lesson 1", "single-switch animations", "", RunSingleSwitchAnimations},
      {2, "Lesson 2", "growing circle / car moving", "Level 1: Growing Circle - Car Moving", RunGrowingCircleCarMoving},
      {3, "Lesson 2", "ball falling / dog barking", "Level 1: Ball Falling - Dog Barking", RunBallFallingDogBarking},
      {4, "Lesson 2", "projectile launched / pinwheel turning", "Level 1: Projectile Launched - Pinwheel Turning", RunProjectilePinwheel},
      {5, "Lesson 2", "checkers knocking / light bulb on and off", "Level 1: Checkers Knocking - Light Bulb On and Off", RunCheckersLightBulb},
      {6, "Lesson 3", "soccer", "Lesson 3: Soccer", RunSoccer},
      {7, "Lesson 3", "ball hitting ball", "Lesson 3: Ball Hitting Ball", RunBallHittingBall},
      {8, "Lesson 3", "billiards", "Lesson 3: Billiards", RunBilliards},
      {9, "Lesson 3", "bowling", "Lesson 3: Bowling", RunBowling},
      {10, "Lesson 4", "gator game", "Lesson 4: Alligator Game - Stage ", RunAlligatorGame},
      {11, "Lesson 4", "hit the rocket", "Lesson 4: Hit the Rocket - Stage ", RunHitTheRocket},
      {12, "Lesson 4", "pinball", "Lesson 4: Pinball - Stage ", RunPinball},
      {13, "Lesson 5", "arcade", "Lesson 5: Arcade", RunArcade},
      {14, "Lesson 5", "making a face", "Lesson 5: Making a Face", RunMakingAFace},
      {15, "Lesson 5", "colored buttons", "Lesson 5: Colored Buttons", RunColoredButtons},
      {16, "Lesson 5", "make a face with choices", "Lesson 5: Make a Face with Choices", RunMakeAFaceWithChoices},
      {17, "Lesson 6", "setting the table", "Lesson 6: Setting the Table", RunSettingTheTable},
      {18, "Lesson 6", "sounds", "Lesson 6: Sounds", RunSounds},
      {19, "Lesson 6", "pizza", "Level 6: Pizza", RunPizza},
      {20, "Lesson 7", "ring toss", "Lesson 7: Ring Toss", RunRingToss},
      {21, "Lesson 7", "basketball", "Lesson 7: Basketball", RunBasketball},
  }};
  return table;
}

}  // namespace pv
