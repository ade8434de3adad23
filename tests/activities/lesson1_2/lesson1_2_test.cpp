// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../common/activity_media.h"
#include "../common/activity_pins.h"
#include "activities/activities.h"
#include "runtime/driver.h"
#include "runtime/keys.h"
#include "support/activity_runner.h"
#include "support/harness.h"

namespace pv {
namespace {

using test::Act;
using test::PressCounts;

class LessonOneTwo : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ProvideLesson1And2Media(h);
    h.cx.CurrentStudent = "Ann";
    h.cx.run.RunIterations = 1;
  }
  std::vector<std::string> Sounds(std::size_t from, std::size_t to) const { return runner.SoundsBetween(from, to); }
  std::vector<std::string> AllSounds() const { return Sounds(0, h.audio.log.size()); }
  static int Count(const std::vector<std::string>& sounds, const std::string& name) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
  }

  test::Harness h;
  test::ActivityRunner runner{h};
};

struct SegmentCase {
  int segment;
  ActivityRoutine run;
  const char* title;  // "" = no record
  const char* leftSound;
  const char* rightSound;
};

class EverySegment : public LessonOneTwo, public ::testing::WithParamInterface<SegmentCase> {};

// With one repetition, one press of each switch uses both up: the activity ends by itself
// after closing both halves.
TEST_P(EverySegment, RunsToItsOwnEndAndWritesTheRecordItImplies) {
  const SegmentCase c = GetParam();
  if (c.segment == 1) {
    h.random.values = {5.5 / 6};  // start 5: the first press plays the sixth animation, the next one ends
    runner.Script({Act::Step, Act::Select, Act::Step});
  } else {
    runner.Script({Act::Step, Act::Select});
  }
  runner.Run(c.run);
  EXPECT_TRUE(runner.EndedByItself());
  const auto sounds = AllSounds();
  EXPECT_GE(Count(sounds, c.leftSound), 1) << c.leftSound;
  EXPECT_EQ(h.cx.win.PBACK, Surface(1024, 768, 0)) << "the stage is left black";
  EXPECT_EQ(h.cx.run.NextRequested, 0);
  const test::StatisticsRecord record = test::ReadNewestRecord(h, "Ann");
  if (*c.title == '\0') {
    EXPECT_EQ(record.records, 0);
    return;
  }
  EXPECT_GE(Count(sounds, c.rightSound), 1) << c.rightSound;
  EXPECT_EQ(record.title, c.title);
  EXPECT_EQ(record.counts, (PressCounts{1, 1, 0, 0}));
  EXPECT_EQ(Count(sounds, "aobj_level1_drumroll.wav"), 2) << "both halves closed";
  EXPECT_EQ(Count(sounds, "aobj_level1_cymbal.wav"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, EverySegment,
    ::testing::Values(
        SegmentCase{1, RunSingleSwitchAnimations, "", "aobj_cause.wav", ""},
        SegmentCase{2, RunGrowingCircleCarMoving, "Level 1: Growing Circle - Car Moving", "aobj_burst_up.wav", "aobj_car.wav"},
        SegmentCase{3, RunBallFallingDogBarking, "Level 1: Ball Falling - Dog Barking", "aobj_checker_falling.wav", "aobj_dog_bark.wav"},
        SegmentCase{4, RunProjectilePinwheel, "Level 1: Projectile Launched - Pinwheel Turning", "aobj_projectile_launch.wav", "aobj_pinwheel_click.wav"},
        SegmentCase{5, RunCheckersLightBulb, "Level 1: Checkers Knocking - Light Bulb On and Off", "aobj_knocker_move.wav", "aobj_bulb_on.wav"}),
    [](const auto& info) { return "Segment" + std::to_string(info.param.segment); });

// Remembers, in order, the colours found in the middle of every presented rectangle.
class ColourSpy : public Presenter {
 public:
  ColourSpy(const Surface& stage, Presenter& next) : stage_(stage), next_(next) {}
  void Present(const Rect& r) override {
    seen.push_back(stage_.AtOr(r.x + r.w / 2, r.y + r.h / 2, 0));
    next_.Present(r);
  }
  void Flush() override { next_.Flush(); }
  double RefreshSeconds() override { return next_.RefreshSeconds(); }
  std::vector<Pixel> seen;

 private:
  const Surface& stage_;
  Presenter& next_;
};

TEST_F(LessonOneTwo, BallFallingDropsBlueThenGreenThenClosesTheLeftHalf) {
  h.cx.run.RunIterations = 2;
  ColourSpy spy(h.cx.win.PBACK, h.presenter);
  h.cx.platform.presenter = &spy;
  runner.KeepStages().Script({Act::Step, Act::Step, Act::Step, Act::Select, Act::Select});
  runner.Run(RunBallFallingDogBarking);
  ASSERT_TRUE(runner.EndedByItself());

  std::vector<std::string> dropped;
  for (Pixel p : spy.seen)
    for (const char* piece : {"aobj_checkers_blue", "aobj_checkers_green", "aobj_checkers_yellow"})
      if (p == test::PictureColour(piece) && (dropped.empty() || dropped.back() != piece)) dropped.push_back(piece);
  EXPECT_EQ(dropped, (std::vector<std::string>{"aobj_checkers_blue", "aobj_checkers_green"}))
      << "the third press drops nothing";

  // Between the second press and the third: the drop, then the left half closes.
  const auto& turns = runner.Turns();
  const auto closing = Sounds(turns[1].audio, turns[2].audio);
  const auto drop = std::find(closing.begin(), closing.end(), "aobj_checker_falling.wav");
  const auto drumroll = std::find(closing.begin(), closing.end(), "aobj_level1_drumroll.wav");
  EXPECT_TRUE(drop < drumroll && drumroll != closing.end());
  EXPECT_EQ(turns[2].stage.At(10, 400), Rgb(12, 12, 15)) << "the closed half is dark blue-black";
  EXPECT_EQ(turns[2].stage.At(1000, 400), Rgb(66, 0, 0)) << "the right half is still open";
  EXPECT_EQ(runner.End().counts, (PressCounts{3, 2, 1, 0}));
}

TEST_F(LessonOneTwo, TheLeftHalfClosesHalfASecondAfterTheLastDrop) {
  runner.Script({Act::Step, Act::Select});
  runner.Run(RunBallFallingDogBarking);
  const auto crash = h.audio.TimeOfFirst("aobj_checker_crash.wav");
  const auto drumroll = h.audio.TimeOfFirst("aobj_level1_drumroll.wav");
  ASSERT_TRUE(crash && drumroll);
  EXPECT_GE(*drumroll - *crash, 0.5);
  EXPECT_LT(*drumroll - *crash, 0.6);
}

TEST_F(LessonOneTwo, CarMovingWaitsForTheLeftSwitchToBeUsedUpToo) {
  runner.Script({Act::Select, Act::Select, Act::Select, Act::Step});
  runner.Run(RunGrowingCircleCarMoving);
  EXPECT_TRUE(runner.EndedByItself()) << "it ends only once the left switch is used up";
  EXPECT_EQ(runner.ActsLeft(), 0u);
  EXPECT_EQ(runner.End().counts, (PressCounts{1, 3, 0, 2}));
  const auto sounds = AllSounds();
  EXPECT_EQ(Count(sounds, "aobj_car.wav"), 1) << "only the accepted press moves the car";
  EXPECT_EQ(Count(sounds, "aobj_burst_up.wav"), 1);
}

TEST_F(LessonOneTwo, SingleSwitchPlaysTheNextAnimationAndIgnoresTheRightSwitch) {
  h.random.values = {5.0 / 6 + 0.01};  // a random start of 5
  runner.Script({Act::Select, Act::Step, Act::Select, Act::Step});
  runner.Run(RunSingleSwitchAnimations);
  EXPECT_TRUE(runner.EndedByItself()) << "the second Step press ends the activity";
  const auto sounds = AllSounds();
  EXPECT_EQ(Count(sounds, "aobj_cause.wav"), 6) << "animation 6: six figures, each with its sound";
  for (const char* other : {"aobj_ball.wav", "aobj_square.wav", "aobj_para.wav", "aobj_water_drop.wav",
                            "aobj_diamond.wav"})
    EXPECT_EQ(Count(sounds, other), 0) << other;
  EXPECT_EQ(runner.End().counts, PressCounts{}) << "nothing is counted";
  EXPECT_EQ(test::ReadNewestRecord(h, "Ann").records, 0);
}

TEST_F(LessonOneTwo, SingleSwitchAnimationsFollowInOrderFromTheRandomStart) {
  h.random.values = {0.0};  // start 0: animations 1, 2, ... 6
  runner.Script({Act::Step, Act::Step, Act::Step, Act::Step, Act::Step, Act::Step, Act::Step});
  runner.Run(RunSingleSwitchAnimations);
  EXPECT_TRUE(runner.EndedByItself());
  std::vector<std::string> firsts;
  for (const std::string& s : AllSounds())
    if (s != "com_stop.wav" && (firsts.empty() || firsts.back() != s)) firsts.push_back(s);
  firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());
  EXPECT_EQ(firsts, (std::vector<std::string>{"aobj_ball.wav", "aobj_square.wav", "aobj_para.wav",
                                              "aobj_water_drop.wav", "aobj_diamond.wav", "aobj_pop.wav",
                                              "aobj_cause.wav"}));
}

TEST_F(LessonOneTwo, APressMadeDuringAnAnimationIsDropped) {
  h.random.values = {0.0};
  // Both switches are pressed again while animation 1 and its pause run; "Next" ends the wait after.
  runner.PressDuringActions().Step().Next();
  runner.Run(RunSingleSwitchAnimations);
  EXPECT_EQ(runner.Turns().size(), 2u) << "the activity waited again after the animation";
  const auto sounds = AllSounds();
  EXPECT_EQ(Count(sounds, "aobj_ball.wav"), 1);
  EXPECT_EQ(Count(sounds, "aobj_square.wav"), 0) << "the press made during the animation starts nothing";
}

struct LeaveCase {
  int segment;
  ActivityRoutine run;
  Act leave;
};

class LeavingEarly : public LessonOneTwo, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingEarly, NextOrActivitiesLeavesAtOnceWithTheRecordWritten) {
  const LeaveCase c = GetParam();
  h.cx.run.RunIterations = 5;
  runner.Script({Act::Select, c.leave});
  runner.Run(c.run);
  EXPECT_EQ(runner.ActsLeft(), 0u);
  EXPECT_EQ(runner.Turns().size(), 2u) << "no wait after the button";
  EXPECT_EQ(h.cx.run.NextRequested, 0);
  EXPECT_EQ(h.cx.run.QuitRequested, c.leave == Act::Quit ? 1 : 0);
  const test::StatisticsRecord record = test::ReadNewestRecord(h, "Ann");
  EXPECT_EQ(record.counts, (PressCounts{0, 1, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Segments, LeavingEarly,
    ::testing::Values(LeaveCase{2, RunGrowingCircleCarMoving, Act::Next}, LeaveCase{3, RunBallFallingDogBarking, Act::Quit},
                      LeaveCase{4, RunProjectilePinwheel, Act::Next}, LeaveCase{5, RunCheckersLightBulb, Act::Quit}),
    [](const auto& info) {
      return "Segment" + std::to_string(info.param.segment) + (info.param.leave == Act::Quit ? "Quit" : "Next");
    });

}  // namespace
}  // namespace pv

namespace pv::test {
namespace {

constexpr Act S = Act::Step;
constexpr Act E = Act::Select;

// The halves and the divider of the two-switch stage.
struct Scenery {
  Pixel left = 0, right = 0;
  int band = 0;
  Pixel divider = 0;
};

struct LessonOneTwoPin {
  ActivityPin pin;
  Scenery scenery = {};  // segments 2 to 5
};

void PrintTo(const LessonOneTwoPin& c, std::ostream* os) { PrintTo(c.pin, os); }

class Lessons1And2AsDescribed : public ::testing::TestWithParam<LessonOneTwoPin> {};

TEST_P(Lessons1And2AsDescribed, PlaysAsDescribed) {
  const LessonOneTwoPin& c = GetParam();
  PinnedRun r(c.pin, ProvideLesson1And2Media);
  ExpectAsPinned(r, c.pin);
  if (c.pin.segment == 1) return;
  // A 1024 x 768 stage: the halves meet at 512; the bands are band + 1 pixels wide, two
  // pixels either side of the dashed middle line.
  const Surface& stage = r.run.Turns().front().stage;
  const Scenery& want = c.scenery;
  const int y = 700;
  EXPECT_EQ(stage.At(40, 384), want.left);
  EXPECT_EQ(stage.At(984, 384), want.right);
  for (int x : {510, 510 - want.band, 514, 514 + want.band}) EXPECT_EQ(stage.At(x, y), want.divider) << x;
  EXPECT_EQ(stage.At(509 - want.band, y), want.left);
  EXPECT_EQ(stage.At(515 + want.band, y), want.right);
}

// A 1024 x 768 stage, speed 16, one repetition (one press of each switch). The fade of a
// closed half takes 30 pauses of 0.01 seconds.
constexpr double kFade = 0.3;
const Rect kTopLeftSwitch = KeyCentredOn(Key::Step, 256, 192);      // on (ColQuarter, RowQuarter)
const Rect kTopRightSwitch = KeyCentredOn(Key::Select, 768, 192);   // on (ColThreeQuarters, RowQuarter)
// The top of a picture centred on RowHalf.
int TopCentredOnRowHalf(const std::string& picture) { return 384 - RoundHalf(PictureSize(picture).h / 2.0); }

INSTANTIATE_TEST_SUITE_P(
    Segments, Lessons1And2AsDescribed,
    ::testing::Values(
        // A random start of 0: the presses play animations 1 to 6, each followed by a two-second
        // pause; the seventh press ends the activity. The left switch picture stands in the
        // middle of the stage; the right switch is never active.
        LessonOneTwoPin{{.segment = 1,
                         .leftSwitch = KeyCentredOn(Key::Step, 512, 384),
                         .random = {0.0},
                         .acts = {{S, {15}, 2},
                                  {S, {15}, 2},
                                  {S, {30}, 2},
                                  {S, {1}, 7 * 0.3 + 2},
                                  {S, {20}, 2},
                                  {S, {}, 2},
                                  {S, {}, 0}}}},
        LessonOneTwoPin{{.segment = 2,
                         .title = "Level 1: Growing Circle - Car Moving",
                         .leftSwitch = kTopLeftSwitch,
                         .rightSwitch = kTopRightSwitch,
                         .acts = {{S, {15, 10}, kFade, true}, {E, {5, 6, 5, 6, 5, 10}, 0.5 + 0.5 + kFade, true}}},
                        {Rgb(66, 66, 66), Rgb(0, 0, 0), 2, Rgb(100, 100, 100)}},
        LessonOneTwoPin{{.segment = 3,
                         .title = "Level 1: Ball Falling - Dog Barking",
                         .leftSwitch = kTopLeftSwitch,
                         .rightSwitch = kTopRightSwitch,
                         .acts = {{S, {8, 9, 10}, 0.5 + kFade, true},
                                  {E, {10}, kFade, true, {"aobj_dog_head_marquis", "aobj_dog_head"}}}},
                        {Rgb(0, 0, 0), Rgb(66, 0, 0), 3, Rgb(255, 0, 0)}},
        LessonOneTwoPin{{.segment = 4,
                         .title = "Level 1: Projectile Launched - Pinwheel Turning",
                         .leftSwitch = kTopLeftSwitch,
                         // The Enter key's bottom reaches into the pinwheel (centred on RowHalf,
                         // wider than the key): up off it is the shortest way.
                         .rightSwitch = MovedAbove(kTopRightSwitch, TopCentredOnRowHalf("aobj_pinwheel_1")),
                         .acts = {{S, {6, 10}, 0.5 + kFade, true}, {E, {1, 10}, 0.5 + kFade, true}}},
                        {Rgb(0, 0, 0), Rgb(0, 0, 66), 3, Rgb(0, 100, 0)}},
        LessonOneTwoPin{{.segment = 5,
                         .title = "Level 1: Checkers Knocking - Light Bulb On and Off",
                         .leftSwitch = kTopLeftSwitch,
                         // The Enter key stands on the bulb's top (centred on RowHalf): moved up
                         // to leave the gap.
                         .rightSwitch = MovedAbove(kTopRightSwitch, TopCentredOnRowHalf("aobj_bulb_off")),
                         .acts = {{S, {8, 10}, 0.5 + kFade, true},
                                  {E, {10}, 0.5 + kFade, true, {"aobj_bulb_on", "aobj_bulb_off"}}}},
                        {Rgb(0, 0, 0), Rgb(0, 0, 66), 3, Rgb(64, 64, 128)}}),
    [](const ::testing::TestParamInfo<LessonOneTwoPin>& info) { return "Segment" + std::to_string(info.param.pin.segment); });

}  // namespace
}  // namespace pv::test
