// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson 4: in stage 1 the switch that does not fit does nothing and counts only as
// inappropriate; in stage 2 it acts fully and counts both ways. New targets never appear
// where the tool just struck; Pinball's ball lights the bumpers along its path.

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

struct UnfitPressCase {
  const char* name;
  ActivityRoutine routine;
  int stage;
  std::vector<double> random;
  std::vector<Act> before;
  Act act;
  std::vector<std::string> sounds;
  PressCounts added;
  bool stageChanges;   // the tool has moved on
  bool reachesTopEdge; // something travels to the top edge of the stage
};

void PrintTo(const UnfitPressCase& c, std::ostream* os) { *os << c.name; }

class UnfitPress : public ::testing::TestWithParam<UnfitPressCase> {};

TEST_P(UnfitPress, DoesWhatTheStageSays) {
  const UnfitPressCase& c = GetParam();
  ActivityCase a(2, c.stage);
  a.h.random.values.assign(c.random.begin(), c.random.end());
  const std::size_t i = PlayThrough(a.run, c.routine, c.before, c.act);
  ASSERT_GT(a.run.Turns().size(), i + 1);
  const Turn& before = a.run.Turns()[i];
  const Turn& after = a.run.After(i);
  EXPECT_EQ(a.run.SoundsBetween(before.audio, after.audio), c.sounds);
  EXPECT_EQ(Added(before.counts, after.counts), c.added);
  EXPECT_EQ(after.stage != before.stage, c.stageChanges);
  const std::vector<Rect> drawn = a.run.PresentedBetween(before.presented, after.presented);
  if (c.sounds.empty()) {
    EXPECT_TRUE(drawn.empty());
  }
  EXPECT_EQ(std::any_of(drawn.begin(), drawn.end(), [](const Rect& r) { return r.y == 0; }), c.reachesTopEdge);
  EXPECT_EQ(a.h.dialogs.messages, std::vector<std::string>{});
}

// Alligator: 0.0 raises alligator 1, and the hammer starts at 2 (two Steps bring it over 1).
// Rocket: the gun starts at 1, the rocket hangs over 2. Pinball: the ball starts at 1, the
// flipper is at 4. Added counts: left, right, inappropriate left, inappropriate right.
INSTANTIATE_TEST_SUITE_P(
    Lesson4, UnfitPress,
    ::testing::Values(
        UnfitPressCase{"AlligatorStage1StepOverTheOpenAlligator", RunAlligatorGame, 1, {0.0}, {S, S}, S, {},
                       {0, 0, 1, 0}, false, false},
        UnfitPressCase{"AlligatorStage2StepOverTheOpenAlligator", RunAlligatorGame, 2, {0.0}, {S, S}, S,
                       {"aobj_bigpeg_boink.wav"}, {1, 0, 1, 0}, true, false},
        UnfitPressCase{"AlligatorStage1SelectBesideTheOpenAlligator", RunAlligatorGame, 1, {0.0}, {}, E, {},
                       {0, 0, 0, 1}, false, false},
        UnfitPressCase{"AlligatorStage2SelectBesideTheOpenAlligator", RunAlligatorGame, 2, {0.0}, {}, E,
                       {"aobj_bigpeg_hit.wav"}, {0, 1, 0, 1}, false, false},
        UnfitPressCase{"RocketStage1SelectAwayFromTheRocket", RunHitTheRocket, 1, {}, {}, E, {}, {0, 0, 0, 1}, false,
                       false},
        UnfitPressCase{"RocketStage2SelectAwayFromTheRocket", RunHitTheRocket, 2, {}, {}, E,
                       {"aobj_invaders_shoot.wav"}, {0, 1, 0, 1}, false, true},
        UnfitPressCase{"RocketStage1StepUnderTheRocket", RunHitTheRocket, 1, {}, {S}, S, {}, {0, 0, 1, 0}, false,
                       false},
        UnfitPressCase{"RocketStage2StepUnderTheRocket", RunHitTheRocket, 2, {}, {S}, S,
                       {"aobj_invaders_rocket_fly.wav"}, {1, 0, 1, 0}, true, false},
        UnfitPressCase{"PinballStage1StepOverTheFlipper", RunPinball, 1, {}, {S, S, S}, S, {}, {0, 0, 1, 0}, false,
                       false},
        UnfitPressCase{"PinballStage2SelectAwayFromTheFlipper", RunPinball, 2, {}, {}, E,
                       {"aobj_pinball_flipper.wav"}, {0, 1, 0, 1}, false, false}),
    CaseName<UnfitPressCase>);

int FlipperFrames(const std::vector<std::string>& pictures) {
  return static_cast<int>(std::count_if(pictures.begin(), pictures.end(), [](const std::string& p) {
    return p.rfind("aobj_flipper_", 0) == 0;
  }));
}

TEST(Pinball, FlipperFlapsOnEveryEnabledSelect) {
  for (int stage : {1, 2}) {
    SCOPED_TRACE(stage);
    ActivityCase a(2, stage);
    a.run.Select().Step(3).Select().Next();  // away from the flipper, then over it
    a.run.Run(RunPinball);
    const auto& turns = a.run.Turns();
    ASSERT_EQ(turns.size(), 6u);
    // Frames 2..21 forward, then 21..1 back.
    EXPECT_EQ(FlipperFrames(a.run.PicturesBetween(turns[0].pictures, turns[1].pictures)), stage == 2 ? 41 : 0);
    EXPECT_EQ(FlipperFrames(a.run.PicturesBetween(turns[4].pictures, turns[5].pictures)), 41);
  }
}

TEST(Pinball, BallLightsEachBumperItStrikesAndPutsOutTheOneBefore) {
  ActivityCase a(2, 1);
  a.run.Step(3).Select().Next();
  a.run.Run(RunPinball);
  const Turn& hit = a.run.Turns()[3];
  std::vector<std::string> lights;
  for (const std::string& p : a.run.PicturesBetween(hit.pictures, a.run.After(3).pictures)) {
    if (p.rfind("aobj_bumper_", 0) == 0) lights.push_back(p.substr(12, p.size() - 12 - 4));
  }
  EXPECT_EQ(lights, (std::vector<std::string>{
                        "red_lit",    "blue_lit",    "red_unlit",   "green_lit", "blue_unlit",  "blue_lit",
                        "green_unlit", "green_lit",  "blue_unlit",  "red_lit",   "green_unlit", "green_lit",
                        "red_unlit",  "blue_lit",    "green_unlit", "green_lit", "blue_unlit",  "red_lit",
                        "green_unlit", "green_lit",  "red_unlit",   "green_unlit"}));
  const std::vector<std::string> sounds = a.run.SoundsBetween(hit.audio, a.run.After(3).audio);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "aobj_pinball_bumper.wav"), 11);
  EXPECT_EQ(sounds.back(), "aobj_pinball_continue_roll.wav");
}

TEST(AlligatorGame, NewAlligatorIsNeverTheOneJustSmashed) {
  // Alligator 1 rises; after its smash the draws give 1 twice more, then 2.
  ActivityCase a(2, 1, {0.0, 0.0, 0.0, 0.5});
  a.run.Step(2).Select().Next();
  a.run.Run(RunAlligatorGame);
  const Turn& smash = a.run.Turns()[2];
  const std::vector<std::string> pictures = a.run.PicturesBetween(smash.pictures, a.run.After(2).pictures);
  EXPECT_EQ(pictures, (std::vector<std::string>{"aobj_gator_green_closed.jpg", "aobj_gator_orange_open.jpg"}));
  EXPECT_TRUE(a.h.random.values.empty());
}

TEST(HitTheRocket, RocketNeverSettlesAboveTheGun) {
  // The gun steps under the rocket (place 2); after the hit the draws give 2 twice, then 3.
  ActivityCase a(2, 1, {0.4, 0.4, 0.9});
  a.run.Step().Select().Next().KeepStages();
  a.run.Run(RunHitTheRocket);
  EXPECT_TRUE(a.h.random.values.empty());
  const Surface& stage = a.run.After(1).stage;
  const Pixel rocket = PictureColour("aobj_invaders_rocket");
  const int rocketMiddle = 256 + 100;  // the rocket hangs at a third of the height, 200 high
  EXPECT_EQ(stage.At(768, rocketMiddle), rocket);
  EXPECT_EQ(stage.At(512, rocketMiddle), 0u);
  EXPECT_EQ(stage.At(256, rocketMiddle), 0u);
}


class Lesson4AsDescribed : public ::testing::TestWithParam<ActivityPin> {};

TEST_P(Lesson4AsDescribed, PlaysAsDescribed) {
  PinnedRun r(GetParam(), ProvideLesson3And4Media);
  ExpectAsPinned(r, GetParam());
}

// A 1024 x 768 stage, speed 16, stage 1 (the switch that does not fit does nothing), one
// repetition. The switch pictures are the keyboard keys (key_pictures.h).
INSTANTIATE_TEST_SUITE_P(
    Segments, Lesson4AsDescribed,
    ::testing::Values(
        // Alligator 1 rises first, then 2, then 3; the hammer starts at place 2. D = 3. The
        // switch pictures above the hammer's row (lesson3_4_fixture.h). Three smashes make the
        // repetition.
        ActivityPin{.segment = 10,
                    .title = "Lesson 4: Alligator Game - Stage 1",
                    .music = "smash_pegs.mid",
                    .intro = {"aobj_say_smash_pegs.wav", false, 1},
                    .leftSwitch = AlligatorKey(Key::Step),
                    .rightSwitch = AlligatorKey(Key::Select),
                    .random = {0.0, 0.5, 0.9, 0.0},
                    .acts = {{E, {}},
                             {S, {6}},
                             {S, {6}},
                             {S, {}},
                             {E, {1.5}, 0, false, {"aobj_gator_green_closed", "aobj_gator_orange_open"}},
                             {S, {6}},
                             {E, {1.5}},
                             {S, {6}},
                             {E, {1.5}, 0, true}}},
        // The gun steps under the rocket (place 2); the hit sends the rocket on to place 1.
        ActivityPin{.segment = 11,
                    .title = "Lesson 4: Hit the Rocket - Stage 1",
                    .music = "invaders.mid",
                    .intro = {"aobj_say_move_shoot.wav", false, 1},
                    .leftSwitch = RocketKey(Key::Step),
                    .rightSwitch = RocketKey(Key::Select),
                    .random = {0.0},
                    .acts = {{E, {}},
                             {S, {5}},
                             {S, {}},
                             {E, {5, 7}, 0, true, {"aobj_invaders_rocket_fire", "aobj_invaders_rocket"}}}},
        // D = 2. The flipper (160 x 70) at place 4 of 5 (centre 683), top RowThreeQuarters: the
        // left picture centred on half its left (301.5, rounded to 302), 30 below its top; the
        // right one 30 right of it, level with its top.
        ActivityPin{.segment = 12,
                    .title = "Lesson 4: Pinball - Stage 1",
                    .music = "circus.mid",
                    .intro = {"aobj_say_pinball.wav", true, 1},
                    .leftSwitch = PinballLeftKey(),
                    .rightSwitch = PinballRightKey(),
                    .acts = {{S, {4}}, {S, {4}}, {S, {4}}, {E, {1, 2, 5}, 0, true}}}),
    PinName);

}  // namespace
}  // namespace pv::test
