// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "runtime/press_limit.h"
#include "sprites/picture_pool.h"
#include "support/harness.h"

namespace pv {
namespace {

class PressLimitTest : public ::testing::Test {
 protected:
  PressLimitTest() {
    for (const char* f : {"com_stop.wav", "aobj_say_good_job.wav", "aobj_say_very_good.wav",
                          "aobj_level1_drumroll.wav", "aobj_level1_cymbal.wav"}) {
      h.Touch(f);
    }
    ComputeScreenGrid(h.cx);
    h.cx.run.RunIterations = 3;
    BeginPressLimit(h.cx);
  }
  int DrumRolls() const {
    const auto wavs = h.audio.WavsPlayed();
    return static_cast<int>(std::count(wavs.begin(), wavs.end(), "aobj_level1_drumroll.wav"));
  }
  test::Harness h;
};

TEST_F(PressLimitTest, BothSidesStartActiveWithTheirLabelsShowingTheLimit) {
  const ActivityWindow& w = h.cx.win;
  EXPECT_EQ(h.cx.run.LeftSwitchActive, kTrue);
  EXPECT_EQ(h.cx.run.RightSwitchActive, kTrue);
  EXPECT_EQ(h.cx.run.LeftPressesUsed + h.cx.run.RightPressesUsed, 0);
  for (const Control* c : {&w.LabLitRemainLeft, &w.LabRemainLeft, &w.LabLitRemainRight, &w.LabRemainRight}) {
    EXPECT_TRUE(c->Visible);
  }
  EXPECT_EQ(w.LabRemainLeft.Caption, "3");
  EXPECT_EQ(w.LabRemainRight.Caption, "3");
  EXPECT_EQ(w.LabLitRemainLeft.Caption, "Presses Remaining");
}

TEST_F(PressLimitTest, TheLastPressHidesTheLabelsDeactivatesTheSwitchAndClosesItsHalf) {
  const ActivityWindow& w = h.cx.win;
  EXPECT_FALSE(UseLeftPress(h.cx, false));
  EXPECT_FALSE(UseLeftPress(h.cx, false));
  EXPECT_EQ(w.LabRemainLeft.Caption, "1");
  EXPECT_TRUE(w.LabRemainLeft.Visible);
  EXPECT_EQ(DrumRolls(), 0);

  EXPECT_TRUE(UseLeftPress(h.cx, false));
  EXPECT_FALSE(w.LabLitRemainLeft.Visible);
  EXPECT_FALSE(w.LabRemainLeft.Visible);
  EXPECT_EQ(h.cx.run.LeftSwitchActive, kFalse);
  EXPECT_EQ(DrumRolls(), 1);
  EXPECT_EQ(h.cx.win.PBACK.At(100, 100), Rgb(12, 12, 15));  // the left half closed
  EXPECT_EQ(h.cx.win.PBACK.At(900, 100), 0u);

  // The other side goes on alone; the activity ends with its last press.
  EXPECT_TRUE(AnySwitchActive(h.cx));
  EXPECT_TRUE(w.LabRemainRight.Visible);
  UseRightPress(h.cx, false);
  UseRightPress(h.cx, false);
  EXPECT_TRUE(UseRightPress(h.cx, false));
  EXPECT_FALSE(AnySwitchActive(h.cx));
  EXPECT_EQ(h.cx.win.PBACK.At(900, 100), Rgb(12, 12, 15));
}

TEST_F(PressLimitTest, APauseComesBeforeTheClosingWhenAsked) {
  h.cx.run.RunIterations = 1;
  BeginPressLimit(h.cx);
  h.clock.SetStep(0);
  double drumRollAt = -1;
  struct : Audio {
    void PlayWav(const std::string& path, bool, bool) override {
      if (path == "aobj_level1_drumroll.wav" && *at < 0) *at = clock->Now();
    }
    bool OpenMidi(const std::string&, const std::string&) override { return false; }
    bool PlayMidi(const std::string&) override { return false; }
    std::optional<long> MidiLength(const std::string&) override { return {}; }
    std::optional<long> MidiPosition(const std::string&) override { return {}; }
    void CloseAll() override {}
    double* at;
    test::FakeClock* clock;
  } audio;
  audio.at = &drumRollAt;
  audio.clock = &h.clock;
  h.cx.platform.audio = &audio;
  const double before = h.clock.Now();
  UseRightPress(h.cx, true);
  EXPECT_GT(drumRollAt - before, 0.5);
}

}  // namespace
}  // namespace pv
