// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson 5: the switches and beeps while items are used one by one, the Step press that
// shows the pointer, and rounds that begin again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/activity_pins.h"
#include "activities/activities.h"
#include "lesson5_7_fixture.h"

namespace pv::test {
namespace {

TEST(Arcade, StepOntoAFiredProjectileIsInappropriateAndSelectThereLaunchesNothing) {
  ActivityCase a(1);
  // First Step (pusher at 1), fire 1, step round to 1 again, Select there.
  a.run.KeepStages().Step().Select().Step(4).Select().Next();
  a.run.Run(RunArcade);
  const auto& t = a.run.Turns();
  ASSERT_EQ(t.size(), 8u);

  const std::vector<std::string> ontoFresh = a.run.SoundsBetween(t[2].audio, t[3].audio);
  EXPECT_TRUE(Contains(ontoFresh, "aobj_scan_good_beep.wav"));
  EXPECT_EQ(Added(t[2].counts, t[3].counts), (PressCounts{1, 0, 0, 0}));

  const std::vector<std::string> ontoFired = a.run.SoundsBetween(t[5].audio, t[6].audio);
  EXPECT_TRUE(Contains(ontoFired, "aobj_scan_bad_beep.wav"));
  EXPECT_EQ(Added(t[5].counts, t[6].counts), (PressCounts{1, 0, 1, 0}));
  EXPECT_EQ(PromptAt(a.h, t[6]), "space bar") << "only Step fits over a fired projectile";

  const std::vector<std::string> punch = a.run.SoundsBetween(t[6].audio, t[7].audio);
  EXPECT_TRUE(Contains(punch, "aobj_popper_puncher.wav"));
  EXPECT_FALSE(Contains(punch, "aobj_popper_move.wav"));
  EXPECT_FALSE(Contains(punch, "aobj_popper_crash.wav"));
  EXPECT_EQ(Added(t[6].counts, t[7].counts), (PressCounts{0, 1, 0, 1}));
  EXPECT_EQ(t[6].stage, t[7].stage) << "the pusher springs back and nothing else moves";
  EXPECT_GT(t[7].presented, t[6].presented) << "the pusher did drop and spring back";
}

TEST(Arcade, SelectBeforeTheFirstStepDoesNothing) {
  ActivityCase a(1);
  a.run.KeepStages().Select().Step().Next();
  a.run.Run(RunArcade);
  const auto& t = a.run.Turns();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1].counts, (PressCounts{}));
  EXPECT_EQ(t[0].stage, t[1].stage);
  EXPECT_EQ(a.run.SoundsBetween(t[0].audio, t[1].audio), std::vector<std::string>{});
  EXPECT_EQ(PromptAt(a.h, t[1]), "space bar");
  EXPECT_EQ(t[2].counts, (PressCounts{1, 0, 0, 0}));
  EXPECT_NE(t[1].stage, t[2].stage) << "the first Step brings the pusher in";
}

// Making a Face and Colored Buttons: items placed one by one.
struct PlacingCase {
  const char* name;
  ActivityRoutine routine;
  int items;
};

void PrintTo(const PlacingCase& c, std::ostream* os) { *os << c.name; }

class PlacingItems : public ::testing::TestWithParam<PlacingCase> {};

TEST_P(PlacingItems, PlacedItemsAreSkippedWithABadBeepAndTheLastOneOnlyWantsSelect) {
  const PlacingCase& c = GetParam();
  ActivityCase a(1);
  // Place items 1 .. n-1, stepping once between them; the pointer then stands on item n.
  a.run.Step();
  for (int i = 1; i < c.items; ++i) a.run.Select().Step();
  a.run.Step().Select().Next();  // onto item 1 (placed), then Select on it
  a.run.Run(c.routine);
  const auto& t = a.run.Turns();
  const std::size_t lastLeft = 2 * (c.items - 1) + 1;  // pointer on item n, all others placed
  ASSERT_EQ(t.size(), lastLeft + 3);

  EXPECT_EQ(PromptAt(a.h, t[1]), "any key") << "nothing placed yet: both switches fit";
  EXPECT_EQ(PromptAt(a.h, t[lastLeft]), "enter key") << "one item left, under the pointer";
  EXPECT_TRUE(Contains(a.run.SoundsBetween(t[lastLeft].audio, t[lastLeft + 1].audio), "aobj_scan_bad_beep.wav"));
  EXPECT_EQ(Added(t[lastLeft].counts, t[lastLeft + 1].counts), (PressCounts{1, 0, 0, 0}))
      << "stepping onto a placed item is not inappropriate";
  EXPECT_EQ(PromptAt(a.h, t[lastLeft + 1]), "space bar") << "the item under the pointer is placed";
  EXPECT_EQ(Added(t[lastLeft + 1].counts, t[lastLeft + 2].counts), (PressCounts{0, 1, 0, 1}))
      << "selecting a placed item is";
}

TEST_P(PlacingItems, TheNextRoundLooksLikeTheFirstAndThePointerComesBackWithAStep) {
  const PlacingCase& c = GetParam();
  ActivityCase a(2);
  a.run.KeepStages();
  for (int i = 0; i < c.items; ++i) a.run.Step().Select();
  a.run.Step().Next();
  a.run.Run(c.routine);
  const auto& t = a.run.Turns();
  const std::size_t newRound = 2 * c.items;
  ASSERT_EQ(t.size(), newRound + 2);
  // Colored Buttons waits for the first Step as at the start; Making a Face waits for any
  // press, the pointer hidden.
  EXPECT_EQ(t[newRound].stage, t[0].stage) << "items back in the row, no pointer";
  EXPECT_EQ(t[newRound + 1].stage, t[1].stage) << "the pointer on item 1";
  EXPECT_TRUE(Contains(a.run.SoundsBetween(t[newRound - 1].audio, t[newRound].audio), "aobj_say_good_job.wav"));
  EXPECT_EQ(a.h.cx.run.IterationNumber, 2);
}

INSTANTIATE_TEST_SUITE_P(Lesson5, PlacingItems,
                         ::testing::Values(PlacingCase{"MakingAFace", RunMakingAFace, 3},
                                           PlacingCase{"ColoredButtons", RunColoredButtons, 6}),
                         CaseName<PlacingCase>);

TEST(ColoredButtons, ThreeSecondsPassBeforeTheNextRound) {
  ActivityCase a(2);
  a.run.Paced();
  for (int i = 0; i < 6; ++i) a.run.Step().Select();
  a.run.Next();
  a.run.Run(RunColoredButtons);
  const auto& t = a.run.Turns();
  ASSERT_EQ(t.size(), 13u);
  EXPECT_TRUE(t[11].action.rewarded);
  EXPECT_NEAR(t[11].action.pause, 3.0, 0.02) << "besides the sounds said to their end";
}

TEST(MakeAFaceWithChoices, NoPressIsEverInappropriate) {
  ActivityCase a(1);
  // Selects while waiting for the Step press that brings the pointer back, steps all the
  // way round, and choices on every place.
  a.run.KeepStages().Select().Step().Select().Select().Select().Step().Step().Step().Step().Select().Select()
      .Step().Step().Select();
  a.run.Run(RunMakeAFaceWithChoices);
  EXPECT_TRUE(a.run.EndedByItself()) << "acts left: " << a.run.ActsLeft();
  for (const Turn& turn : a.run.Turns()) {
    EXPECT_EQ(turn.counts.inappropriateLeft, 0);
    EXPECT_EQ(turn.counts.inappropriateRight, 0);
  }
  EXPECT_EQ(CountsOf(a.h.cx), (PressCounts{5, 3, 0, 0})) << "the Steps that bring the pointer back are not counted";
  const auto& t = a.run.Turns();
  // While the pointer is away, a Select changes nothing on the stage.
  EXPECT_EQ(t[3].stage, t[4].stage);
  EXPECT_EQ(PromptAt(a.h, t[3]), "space bar");
  EXPECT_EQ(PromptAt(a.h, t[5]), "space bar");
  EXPECT_EQ(PromptAt(a.h, t[6]), "any key");
}

TEST(MakeAFaceWithChoices, NextWaitsTwoSecondsBeforeTheEnd) {
  ActivityCase a(1);
  a.run.Paced().Step().Next();
  a.run.Run(RunMakeAFaceWithChoices);
  const auto& t = a.run.Turns();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_NEAR(t[1].action.pause, 2.0, 0.02) << "besides the stop sounds";
  EXPECT_EQ(ReadNewestRecord(a.h, "student").counts, (PressCounts{1, 0, 0, 0}));
}


class Lesson5AsDescribed : public ::testing::TestWithParam<ActivityPin> {};

TEST_P(Lesson5AsDescribed, PlaysAsDescribed) {
  PinnedRun r(GetParam(), ProvideLesson5To7Media);
  ExpectAsPinned(r, GetParam());
}

constexpr Act S = Act::Step;
constexpr Act E = Act::Select;
// Centred on (ColQuarter, RowHalf) and (ColThreeQuarters, RowHalf).
const Rect kMiddleLeftSwitch = KeyCentredOn(Key::Step, 256, 384);
const Rect kMiddleRightSwitch = KeyCentredOn(Key::Select, 768, 384);

// Arcade's Select: the pusher drops (D = 6) and springs back at a fixed count of 100, and the
// projectile flies up into its target (D); when all four have hit they come down (D).
const std::vector<double> kPunch{6, 100.0 / ActivityRunner::kPacedSpeed, 6};

// A 1024 x 768 stage, speed 16. The first Step of a round shows the pointer on item 1 (in
// Arcade: brings the pusher under place 1).
INSTANTIATE_TEST_SUITE_P(
    Segments, Lesson5AsDescribed,
    ::testing::Values(
        // D = 6; the pusher springs back at a fixed count of 100. Once all four have hit, they
        // come down and the targets show their plain pictures again.
        ActivityPin{.segment = 13,
                    .title = "Lesson 5: Arcade",
                    .music = "popper.mid",
                    .intro = {"aobj_say_move_bang.wav", true, 1},
                    .leftSwitch = kMiddleLeftSwitch,
                    .rightSwitch = kMiddleRightSwitch,
                    .acts = {{S, {}},
                             {E, kPunch, 0, false, {"aobj_popper_target_green_hit"}},
                             {S, {}},
                             {E, kPunch},
                             {S, {}},
                             {E, kPunch},
                             {S, {}},
                             {E,
                              kPunch,
                              0,
                              true,
                              {"aobj_popper_target_red_hit", "aobj_popper_target_green", "aobj_popper_target_orange",
                               "aobj_popper_target_blue", "aobj_popper_target_red"}}}},
        // Two faces. D = 7. The face (320 x 340) at place 2 of 3, 30 above the bottom edge: left
        // 352, top 398; each feature centred on it, 220 (mouth), 110 (nose), 50 (eyes) below its
        // top. A face is complete with a reward and two seconds, the last one with one. The
        // space bar reaches into the face's top-left corner: left off it is 36 pixels, up 38.
        ActivityPin{.segment = 14,
                    .title = "Lesson 5: Making a Face",
                    .music = "face.mid",
                    .intro = {"aobj_say_face.wav", true, 1},
                    .leftSwitch = MovedLeftOf(kMiddleLeftSwitch, 352),
                    .rightSwitch = kMiddleRightSwitch,
                    .iterations = 2,
                    .acts = {{S, {}}, {E, {7}}, {S, {}}, {E, {7}}, {S, {}}, {E, {7}, 2, true},
                             {S, {}}, {E, {7}}, {S, {}}, {E, {7}}, {S, {}}, {E, {7}, 1, true}},
                    .landings = {{"aobj_face_mouth", {432, 618, 160, 70}},
                                 {"aobj_face_nose", {482, 508, 60, 90}},
                                 {"aobj_face_eyes", {417, 448, 190, 70}}}},
        // Two boards. D = 8. The board (490 x 450) centred, 60 above the bottom edge: left 267,
        // top 258; each button (110 x 110) at its offset from there. A full board: a reward and
        // three seconds before the next, two after the last. Both switch pictures reach into
        // the board and move off it sideways (above it is the row of buttons, under their
        // pointer).
        ActivityPin{.segment = 15,
                    .title = "Lesson 5: Colored Buttons",
                    .music = "buttons.mid",
                    .intro = {"aobj_say_buttons.wav", true, 1},
                    .leftSwitch = MovedLeftOf(kMiddleLeftSwitch, 267),
                    .rightSwitch = MovedRightOf(kMiddleRightSwitch, 267 + 490),
                    .iterations = 2,
                    .acts = {{S, {}}, {E, {8}}, {S, {}}, {E, {8}}, {S, {}}, {E, {8}},
                             {S, {}}, {E, {8}}, {S, {}}, {E, {8}}, {S, {}}, {E, {8}, 3, true},
                             {S, {}}, {E, {8}}, {S, {}}, {E, {8}}, {S, {}}, {E, {8}},
                             {S, {}}, {E, {8}}, {S, {}}, {E, {8}}, {S, {}}, {E, {8}, 2, true}},
                    .landings = {{"aobj_covers_blue", {371, 286, 110, 110}},
                                 {"aobj_covers_green", {535, 284, 110, 110}},
                                 {"aobj_covers_purple", {295, 422, 110, 110}},
                                 {"aobj_covers_orange", {529, 562, 110, 110}},
                                 {"aobj_covers_yellow", {374, 559, 110, 110}},
                                 {"aobj_covers_red", {614, 425, 110, 110}}}},
        // Two faces, each said "face" before it. D = 8. The face (340 x 360) centred, 60 above the
        // bottom edge: left 342, top 348, half width 170; the first choice of each feature
        // centred on it, 56 (eyes), 147 (nose), 231 (mouth) below its top. A face is complete
        // with a reward and two seconds. The space bar reaches into the face: left off it.
        ActivityPin{.segment = 16,
                    .title = "Lesson 5: Make a Face with Choices",
                    .music = "cartoon.mid",
                    .intro = {"aobj_say_face.wav", true, 2},
                    .leftSwitch = MovedLeftOf(kMiddleLeftSwitch, 342),
                    .rightSwitch = kMiddleRightSwitch,
                    .iterations = 2,
                    .acts = {{S, {}}, {E, {8}}, {S, {}}, {E, {8}}, {S, {}}, {E, {8}, 2, true},
                             {S, {}}, {E, {8}}, {S, {}}, {E, {8}}, {S, {}}, {E, {8}, 2, true}},
                    .landings = {{"aobj_cartoon_eyes_1", {402, 404, 220, 80}},
                                 {"aobj_cartoon_nose_1", {478, 495, 68, 68}},
                                 {"aobj_cartoon_mouth_1", {426, 579, 172, 70}}}}),
    PinName);
}  // namespace
}  // namespace pv::test
