// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the flashing switch pictures stand in the Lesson 3 and 4 scenes, on a 1024 x 768
// stage with the keyboard pictures (key_pictures.h).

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

// Where each scene's description places them (lesson3_4_fixture.h).
INSTANTIATE_TEST_SUITE_P(
    Lessons3And4, SwitchPictures,
    ::testing::Values(
        SwitchPlaceCase{"Soccer", RunSoccer, {S}, KeyCentredOn(Key::Step, 256, 192), KeyCentredOn(Key::Select, 768, 192)},
        SwitchPlaceCase{"BallHittingBall", RunBallHittingBall, {S}, KeyFromSideEdge(Key::Step, 10, 192),
                        KeyFromSideEdge(Key::Select, 10, 192)},
        SwitchPlaceCase{"Billiards", RunBilliards, {S}, BilliardsLeftKey(), BilliardsRightKey()},
        SwitchPlaceCase{"Bowling", RunBowling, {S}, BowlingLeftKey(), BowlingRightKey()},
        SwitchPlaceCase{"HitTheRocket", RunHitTheRocket, {S}, RocketKey(Key::Step), RocketKey(Key::Select)},
        SwitchPlaceCase{"Pinball", RunPinball, {S, S, S}, PinballLeftKey(), PinballRightKey()}),
    CaseName<SwitchPlaceCase>);

}  // namespace
}  // namespace pv::test
