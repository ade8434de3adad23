#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "activities/activities.h"
#include "runtime/driver.h"
#include "runtime/keys.h"
#include "../common/activity_media.h"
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

TEST(LessonOneSwitch, APressMadeDuringAnAnimationIsDropped) {
  test::Harness h;
  test::ProvideSounds(h, {"com_stop.wav", "aobj_ball.wav", "aobj_square.wav"});
  h.pictures.anyOther = Surface(40, 40, 0x808080);
  h.random.values = {0.0};
  // The second press is queued while animation 1 and its pause run; "Next" ends the wait after.
  h.events.Press(kKeySpace).Press(kKeySpace).ClickNext();
  PrepareActivityScreen(h.cx);
  RunSingleSwitchAnimations(h.cx);
  const auto played = h.audio.WavsPlayed();
  EXPECT_EQ(std::count(played.begin(), played.end(), "aobj_ball.wav"), 1);
  EXPECT_EQ(std::count(played.begin(), played.end(), "aobj_square.wav"), 0)
      << "a press queued during the animation starts nothing";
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
