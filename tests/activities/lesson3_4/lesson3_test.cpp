// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson 3: the switch whose side does not hold the object plays its own action, the object
// stays, and the press counts as inappropriate; a trip out and back is one repetition.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../common/activity_pins.h"
#include "activities/activities.h"
#include "lesson3_4_fixture.h"

namespace pv::test {
namespace {

constexpr Act S = Act::Step;
constexpr Act E = Act::Select;

bool ReachesRightEdge(const std::vector<Rect>& rects, int width) {
  return std::any_of(rects.begin(), rects.end(), [width](const Rect& r) { return r.x + r.w == width; });
}

struct WrongSwitchCase {
  const char* name;
  ActivityRoutine routine;
  int iterations;
  std::vector<Act> before;  // presses that bring the object where the case needs it
  Act act;                  // the press that does not fit
  std::vector<std::string> sounds;
  PressCounts added;
  bool drawsNothing;     // not a pixel of the stage is touched
  bool reachesRightEdge; // something travels to the right edge of the stage and back
};

void PrintTo(const WrongSwitchCase& c, std::ostream* os) { *os << c.name; }

class WrongSwitch : public ::testing::TestWithParam<WrongSwitchCase> {};

TEST_P(WrongSwitch, ActsAsItsSideSaysButTheObjectStays) {
  const WrongSwitchCase& c = GetParam();
  ActivityCase a(c.iterations);
  const std::size_t i = PlayThrough(a.run, c.routine, c.before, c.act);
  ASSERT_GT(a.run.Turns().size(), i + 1);
  const Turn& before = a.run.Turns()[i];
  const Turn& after = a.run.After(i);
  EXPECT_EQ(a.run.SoundsBetween(before.audio, after.audio), c.sounds);
  EXPECT_EQ(Added(before.counts, after.counts), c.added);
  // The object is where it was and the scene is whole again.
  EXPECT_TRUE(after.stage == before.stage);
  const std::vector<Rect> drawn = a.run.PresentedBetween(before.presented, after.presented);
  if (c.drawsNothing) {
    EXPECT_TRUE(drawn.empty());
  }
  EXPECT_EQ(ReachesRightEdge(drawn, 1024), c.reachesRightEdge);
  EXPECT_EQ(a.h.dialogs.messages, std::vector<std::string>{});
}

// Added counts: left, right, inappropriate left, inappropriate right.
INSTANTIATE_TEST_SUITE_P(
    Lesson3, WrongSwitch,
    ::testing::Values(
        WrongSwitchCase{"SoccerSelectWithTheBallOnTheLeft", RunSoccer, 1, {}, E, {"aobj_soccer_kick.wav"},
                        {0, 1, 0, 1}, false, false},
        WrongSwitchCase{"SoccerStepWithTheBallOnTheRight", RunSoccer, 1, {S}, S, {"aobj_soccer_kick.wav"},
                        {1, 0, 1, 0}, false, false},
        WrongSwitchCase{"BallHittingBallSelectWithTheBallsOnTheLeft", RunBallHittingBall, 1, {}, E,
                        {"aobj_billiard_cue.wav"}, {0, 1, 0, 1}, false, true},
        WrongSwitchCase{"BilliardsSelectWithTheBallAtItsStart", RunBilliards, 1, {}, E,
                        {"aobj_invaders_rocket_fly.wav"}, {0, 1, 0, 1}, false, true},
        WrongSwitchCase{"BilliardsStepWithTheBallAtTheCue", RunBilliards, 1, {S}, S, {}, {1, 0, 1, 0}, true,
                        false},
        WrongSwitchCase{"BowlingSelectWithThePinsStanding", RunBowling, 1, {}, E, {}, {0, 1, 0, 1}, true, false},
        WrongSwitchCase{"BowlingStepWithThePinsDown", RunBowling, 2, {S}, S,
                        {"aobj_bowling_ball_roll.wav", "aobj_bowling_ball_roll.wav"}, {1, 0, 1, 0}, false, true}),
    CaseName<WrongSwitchCase>);

TEST(Soccer, WrongKickPlaysTheRightKickersFramesAndBack) {
  ActivityCase a(1);
  a.run.Select().Next();
  a.run.Run(RunSoccer);
  const Turn& kick = a.run.Turns()[0];
  EXPECT_EQ(a.run.PicturesBetween(kick.pictures, a.run.After(0).pictures),
            (std::vector<std::string>{"aobj_boy_right_side_kick_2.jpg", "aobj_boy_right_side_kick_3.jpg",
                                      "aobj_boy_right_side_kick_3.jpg", "aobj_boy_right_side_kick_2.jpg",
                                      "aobj_boy_right_side_kick_1.jpg"}));
}

TEST(Soccer, LastKickEndsWithARewardAndOneSecondPause) {
  ActivityCase a(1);
  a.run.Paced().Step().Select();
  a.run.Run(RunSoccer);
  ASSERT_TRUE(a.run.EndedByItself());
  const Turn& last = a.run.Turns().back();
  const std::vector<std::string> sounds = a.run.SoundsBetween(last.audio, a.run.End().audio);
  EXPECT_EQ(sounds, (std::vector<std::string>{"aobj_soccer_kick.wav", "aobj_soccer_bell.wav", "aobj_say_good_job.wav"}));
  // The reward is spoken to its end, then a second passes.
  EXPECT_TRUE(last.action.rewarded);
  EXPECT_NEAR(last.action.pause, 1.0, 0.02);
  // The kicker stays in his last frame.
  const std::vector<std::string> pictures = a.run.PicturesBetween(last.pictures, a.run.End().pictures);
  EXPECT_EQ(std::count(pictures.begin(), pictures.end(), "aobj_boy_right_side_kick_1.jpg"), 0);
}

TEST(BallHittingBall, StruckBallStopsAtTheOtherAndTheOtherAtTheFarCue) {
  ActivityCase a(1);
  a.run.Step().Next().KeepStages();
  a.run.Run(RunBallHittingBall);
  const Surface& stage = a.run.After(0).stage;
  const Pixel leftBall = PictureColour("aobj_billiard_left_ball");
  const Pixel rightBall = PictureColour("aobj_billiard_right_ball");
  const Pixel rightCue = PictureColour("aobj_billiard_right_cue");
  // Along the balls' middle row: left ball, one pixel of table, right ball... right cue.
  const int row = 384;
  int lastLeftBall = -1, firstRightBall = -1, lastRightBall = -1, firstRightCue = -1;
  for (int x = 0; x < stage.Width(); ++x) {
    const Pixel p = stage.At(x, row);
    if (p == leftBall) lastLeftBall = x;
    if (p == rightBall && firstRightBall < 0) firstRightBall = x;
    if (p == rightBall) lastRightBall = x;
    if (p == rightCue && firstRightCue < 0) firstRightCue = x;
  }
  ASSERT_GE(lastLeftBall, 0);
  ASSERT_GE(firstRightBall, 0);
  ASSERT_GE(firstRightCue, 0);
  // Each picture has a one-pixel black border. The left ball stopped one pixel short of
  // where the right ball stood (left edge at the middle of the stage) ...
  EXPECT_EQ(lastLeftBall, 512 - 1 - 2);
  // ... and the right ball one pixel short of the right cue: three pixels between the shapes.
  EXPECT_GT(firstRightBall, 512);
  EXPECT_EQ(firstRightCue - lastRightBall, 4);
}


class Lesson3AsDescribed : public ::testing::TestWithParam<ActivityPin> {};

TEST_P(Lesson3AsDescribed, PlaysAsDescribed) {
  PinnedRun r(GetParam(), ProvideLesson3And4Media);
  ExpectAsPinned(r, GetParam());
}

// Bowling's strike: the ball rolls at the pins (4), they fall (18), a pause of 200 delays (1),
// the sweeper comes down (2), a pause (1), it moves to the ball (1), pushes ball and pins off
// (4), a pause (1), goes back (2) and up (1), and a new ball comes out of the return (8).
const std::vector<double> kStrike{4, 18, 1, 2, 1, 4, 1, 2, 1, 8};

// A 1024 x 768 stage, speed 16, one repetition unless stated. The switch pictures are the
// keyboard keys (key_pictures.h).
INSTANTIATE_TEST_SUITE_P(
    Segments, Lesson3AsDescribed,
    ::testing::Values(
        // Centred on (ColQuarter, RowQuarter) and (ColThreeQuarters, RowQuarter). The last kick
        // ends with a reward and a second's pause, without the kicker's return frames.
        ActivityPin{.segment = 6,
                    .title = "Lesson 3: Soccer",
                    .music = "circus.mid",
                    .intro = {"aobj_say_kick_ball.wav", false, 1},
                    .leftSwitch = KeyCentredOn(Key::Step, 256, 192),
                    .rightSwitch = KeyCentredOn(Key::Select, 768, 192),
                    .acts = {{S, {1, 4, 1}}, {E, {1, 4}, 1, true}}},
        // 10 pixels from the side edges, centred on RowQuarter. The last stroke: a reward, no pause.
        ActivityPin{.segment = 7,
                    .title = "Lesson 3: Ball Hitting Ball",
                    .music = "circus.mid",
                    .intro = {"aobj_say_hit_ball.wav", false, 1},
                    .leftSwitch = KeyFromSideEdge(Key::Step, 10, 192),
                    .rightSwitch = KeyFromSideEdge(Key::Select, 10, 192),
                    .acts = {{S, {4, 2, 5, 10}}, {E, {4, 2, 5, 10}, 0, true}}},
        // The ball (80 x 80) at (ColQuarter, bottom edge): the left picture 15 right of it, level
        // with its top; the cue (360 x 43) at the right edge centred on RowHalf: the right
        // picture at its left, 20 above it. The stroke into the pocket waits a second before the
        // new ball rolls in, and the last one a second after the reward.
        ActivityPin{.segment = 8,
                    .title = "Lesson 3: Billiards",
                    .music = "pool.mid",
                    .intro = {"aobj_say_move_hit_ball.wav", false, 1},
                    .leftSwitch = BilliardsLeftKey(),
                    .rightSwitch = BilliardsRightKey(),
                    .acts = {{S, {6}}, {E, {4, 2, 5, 4}, 1 + 1, true}}},
        // Two repetitions: strike, new rack, strike. The ball (80 x 80) stops 20 right of the ball
        // return (160 wide) on its bottom line (RowTwoThirds - 80 + 150): the left picture at its
        // left, 30 below it; the right one 10 from the right edge, 30 above the ball return.
        ActivityPin{.segment = 9,
                    .title = "Lesson 3: Bowling",
                    .music = "bowling.mid",
                    .intro = {"aobj_say_bowling.wav", true, 1},
                    .leftSwitch = BowlingLeftKey(),
                    .rightSwitch = BowlingRightKey(),
                    .iterations = 2,
                    .acts = {{S, kStrike}, {E, {4, 5}}, {S, kStrike, 0, true}}}),
    PinName);

}  // namespace
}  // namespace pv::test
