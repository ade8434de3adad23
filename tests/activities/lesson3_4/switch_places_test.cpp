// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the flashing switch pictures stand in the Lesson 3 and 4 scenes, on a 1024 x 768
// stage with the keyboard pictures (space bar 120 x 40, Enter key 60 x 60).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/activities.h"
#include "lesson3_4_fixture.h"

namespace pv::test {
namespace {

constexpr Act S = Act::Step;

struct SwitchPlaceCase {
  const char* name;
  ActivityRoutine routine;
  std::vector<Act> toRightSide;  // presses after which the Select switch is the one to press
  Rect left, right;
};

void PrintTo(const SwitchPlaceCase& c, std::ostream* os) { *os << c.name; }

class SwitchPictures : public ::testing::TestWithParam<SwitchPlaceCase> {};

// Every rectangle of a switch picture's size that the stage shows is that picture flashing.
TEST_P(SwitchPictures, FlashWhereTheSceneSays) {
  const SwitchPlaceCase& c = GetParam();
  ActivityCase a(2);
  a.h.cx.settings.VisualPromptOn = 1;
  a.h.cx.settings.VisualPromptInterval = 0;
  for (Act act : c.toRightSide) a.run.Script({act});
  a.run.Next();
  a.run.Run(c.routine);

  int lefts = 0, rights = 0;
  for (const Rect& r : a.h.presenter.presented) {
    if (r.w == c.left.w && r.h == c.left.h) {
      EXPECT_EQ(r, c.left);
      ++lefts;
    }
    if (r.w == c.right.w && r.h == c.right.h) {
      EXPECT_EQ(r, c.right);
      ++rights;
    }
  }
  EXPECT_GT(lefts, 0);
  EXPECT_GT(rights, 0);
}

// Pinball: slot 4 of 5 is centred at 683, so the 160 wide flipper stands at 603, 576; the
// left picture is centred on 301.5, rounded to the even 302.
INSTANTIATE_TEST_SUITE_P(
    Lessons3And4, SwitchPictures,
    ::testing::Values(
        SwitchPlaceCase{"Soccer", RunSoccer, {S}, {196, 172, 120, 40}, {738, 162, 60, 60}},
        SwitchPlaceCase{"BallHittingBall", RunBallHittingBall, {S}, {10, 172, 120, 40}, {954, 162, 60, 60}},
        SwitchPlaceCase{"Billiards", RunBilliards, {S}, {351, 688, 120, 40}, {664, 282, 60, 60}},
        SwitchPlaceCase{"Bowling", RunBowling, {S}, {180, 612, 120, 40}, {954, 342, 60, 60}},
        SwitchPlaceCase{"HitTheRocket", RunHitTheRocket, {S}, {196, 192, 120, 40}, {738, 192, 60, 60}},
        SwitchPlaceCase{"Pinball", RunPinball, {S, S, S}, {242, 606, 120, 40}, {793, 576, 60, 60}}),
    CaseName<SwitchPlaceCase>);

}  // namespace
}  // namespace pv::test
