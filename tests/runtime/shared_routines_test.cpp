// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/shared_routines.h"
#include "sprites/picture_pool.h"
#include "support/harness.h"

namespace pv {
namespace {

const std::vector<std::string> kSounds = {
    "com_stop.wav", "aobj_say_good_job.wav", "aobj_say_very_good.wav", "aobj_say_excellent.wav",
    "aobj_say_u_did_great.wav", "aobj_say_fantastic.wav", "aobj_level1_drumroll.wav", "aobj_level1_cymbal.wav"};

class SharedRoutinesTest : public ::testing::Test {
 protected:
  SharedRoutinesTest() {
    for (const std::string& f : kSounds) h.Touch(f);
    ComputeScreenGrid(h.cx);
  }
  test::Harness h;
};

TEST_F(SharedRoutinesTest, RewardsFollowTheRotationAndAreSpokenToTheEnd) {
  for (int i = 0; i < 6; ++i) PlayReward(h.cx);
  EXPECT_EQ(h.audio.log, (std::vector<std::string>{
                             "wav aobj_say_good_job.wav once sync", "wav aobj_say_very_good.wav once sync",
                             "wav aobj_say_excellent.wav once sync", "wav aobj_say_u_did_great.wav once sync",
                             "wav aobj_say_fantastic.wav once sync", "wav aobj_say_good_job.wav once sync"}));
  EXPECT_EQ(h.cx.run.RewardIndex, 1);
}

TEST_F(SharedRoutinesTest, BeginActivityRecordResetsTheCountersButNotTheRewards) {
  h.cx.run.RewardIndex = 3;
  h.cx.run.LeftPresses = 4;
  h.cx.run.RightPresses = 5;
  h.cx.run.InappropriateLeftPresses = 6;
  h.cx.run.InappropriateRightPresses = 7;
  h.clock.Advance(100);
  BeginActivityRecord(h.cx, "Soccer");
  EXPECT_EQ(h.cx.run.ActivityName, "Soccer");
  EXPECT_NEAR(h.cx.run.ActivityStartTime, 36100, 0.01);
  EXPECT_NEAR(h.cx.run.ActivityStartMonotonic, 100, 0.01);
  EXPECT_EQ(h.cx.run.LeftPresses + h.cx.run.RightPresses + h.cx.run.InappropriateLeftPresses +
                h.cx.run.InappropriateRightPresses,
            0);
  EXPECT_EQ(h.cx.run.RewardIndex, 3);
}

TEST_F(SharedRoutinesTest, CountersStopAtTheirLargestValue) {
  BeginActivityRecord(h.cx, "Long");
  for (int i = 0; i < 32770; ++i) {
    CountLeftPress(h.cx);
    CountRightPress(h.cx);
    CountInappropriateLeftPress(h.cx);
    CountInappropriateRightPress(h.cx);
  }
  for (std::int16_t c : {h.cx.run.LeftPresses, h.cx.run.RightPresses, h.cx.run.InappropriateLeftPresses,
                         h.cx.run.InappropriateRightPresses}) {
    EXPECT_EQ(c, 32767);
  }
}

TEST_F(SharedRoutinesTest, AnAcceptedPressCountsOnceAndARejectedOneAlsoAsInappropriate) {
  BeginActivityRecord(h.cx, "Judge");
  h.cx.run.LeftSwitchActive = kTrue;
  h.cx.run.RightSwitchActive = kFalse;
  EXPECT_TRUE(JudgeLeftPress(h.cx));
  EXPECT_FALSE(JudgeRightPress(h.cx));
  h.cx.run.LeftSwitchActive = kFalse;
  EXPECT_FALSE(JudgeLeftPress(h.cx));
  EXPECT_EQ(h.cx.run.LeftPresses, 2);
  EXPECT_EQ(h.cx.run.InappropriateLeftPresses, 1);
  EXPECT_EQ(h.cx.run.RightPresses, 1);
  EXPECT_EQ(h.cx.run.InappropriateRightPresses, 1);
}

constexpr Pixel kLastFade = Rgb(12, 12, 15);

std::vector<int> SweptColumns(const test::FakePresenter& presenter) {
  std::vector<int> columns;
  for (const Rect& r : presenter.presented) {
    if (r.w == 1) columns.push_back(r.x);
  }
  return columns;
}

TEST_F(SharedRoutinesTest, LeftClosingSweepsToTheMiddleAndFadesTheLeftHalf) {
  Erase_Level_1_Left(h.cx, 0);
  const std::vector<int> columns = SweptColumns(h.presenter);
  ASSERT_EQ(columns.size(), 513u);
  EXPECT_EQ(columns.front(), 0);
  EXPECT_EQ(columns.back(), 512);
  for (int y : {0, 400, 767}) {
    EXPECT_EQ(h.cx.win.PBACK.At(0, y), kLastFade);
    EXPECT_EQ(h.cx.win.PBACK.At(512, y), kLastFade);
    EXPECT_EQ(h.cx.win.PBACK.At(513, y), 0u);
  }
  EXPECT_EQ(h.audio.log, (std::vector<std::string>{
                             "wav aobj_level1_drumroll.wav loop async", "wav com_stop.wav once sync",
                             "wav aobj_level1_cymbal.wav once sync", "wav com_stop.wav once sync",
                             "wav aobj_say_good_job.wav once sync"}));
}

TEST_F(SharedRoutinesTest, RightClosingSweepsFromTheRightEdgeAndFadesTheRightHalf) {
  Erase_Level_1_Right(h.cx, 0);
  const std::vector<int> columns = SweptColumns(h.presenter);
  ASSERT_FALSE(columns.empty());
  EXPECT_EQ(columns.front(), 1023);  // the column at x = 1024 is off the stage
  EXPECT_EQ(columns.back(), 512);
  EXPECT_EQ(h.cx.win.PBACK.At(511, 10), 0u);
  EXPECT_EQ(h.cx.win.PBACK.At(512, 10), kLastFade);
  EXPECT_EQ(h.cx.win.PBACK.At(1023, 767), kLastFade);
}

// Notes the colour of each filled box as it is presented.
class FadeRecorder : public Presenter {
 public:
  explicit FadeRecorder(const Surface& stage) : stage_(stage) {}
  void Present(const Rect& r) override {
    if (r.w > 1) colours.push_back(stage_.At(r.x, r.y));
  }
  void Flush() override {}
  double RefreshSeconds() override { return 1.0 / 60.0; }
  std::vector<Pixel> colours;

 private:
  const Surface& stage_;
};

TEST_F(SharedRoutinesTest, TheFadeStepsFromBlueToNearlyBlack) {
  FadeRecorder recorder(h.cx.win.PBACK);
  h.cx.platform.presenter = &recorder;
  Erase_Level_1_Right(h.cx, 0);
  ASSERT_EQ(recorder.colours.size(), 30u);
  EXPECT_EQ(recorder.colours[0], Rgb(99, 99, 247));
  EXPECT_EQ(recorder.colours[1], Rgb(96, 96, 239));
  EXPECT_EQ(recorder.colours[29], kLastFade);
}

}  // namespace
}  // namespace pv
