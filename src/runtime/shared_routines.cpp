// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/shared_routines.h"

#include <array>
#include <cstdint>
#include <limits>

#include "base/rounding.h"
#include "runtime/press_log.h"
#include "sprites/stage.h"
#include "timing_sound/killtime.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

constexpr std::array<const char*, 5> kRewards = {
    "aobj_say_good_job.wav", "aobj_say_very_good.wav", "aobj_say_excellent.wav",
    "aobj_say_u_did_great.wav", "aobj_say_fantastic.wav"};

void AddOne(std::int16_t& counter) {
  if (counter < std::numeric_limits<std::int16_t>::max()) ++counter;
}

constexpr Pixel kSweepColour = Rgb(102, 102, 255);
constexpr int kFadeSteps = 30;

// Step k of the fade: 3 less red and green and 8 less blue per step (102/30 and 255/30,
// rounded), ending at (12, 12, 15).
Pixel FadeColour(int k) { return Rgb(102 - 3 * k, 102 - 3 * k, 255 - 8 * k); }

void SweepColumn(Context& cx, int x, double delayCount) {
  ShowChange(cx, cx.win.PBACK.DrawLine(x, 0, x, cx.sprites.Grid.ScreenHeightPx, kSweepColour));
  PaceStep(cx, delayCount);
}

void CymbalAndReward(Context& cx) {
  StopSound(cx);
  PlaySoundSync(cx, "aobj_level1_cymbal.wav", "DONT_LOOP");
  StopSound(cx);
  PlayReward(cx);
}

// Fills the box from (x1, 0) to (x2, ScreenHeightPx), both corners included, with each fade step.
void Fade(Context& cx, int x1, int x2) {
  const int height = cx.sprites.Grid.ScreenHeightPx;
  for (int k = 1; k <= kFadeSteps; ++k) {
    ShowChange(cx, cx.win.PBACK.FillRect(x1, 0, x2 + 1, height + 1, FadeColour(k)));
    WaitSeconds(cx, 0.01);
  }
}

int HalfWidth(Context& cx) { return Round16(cx.sprites.Grid.ScreenWidthPx / 2.0); }

}  // namespace

void PlayReward(Context& cx) {
  std::int16_t& index = cx.run.RewardIndex;
  index += 1;
  if (index > static_cast<int>(kRewards.size()) || index < 1) index = 1;
  PlaySoundSync(cx, kRewards[index - 1], "DONT_LOOP");
}

void BeginActivityRecord(Context& cx, const std::string& title) {
  RunState& run = cx.run;
  run.ActivityName = title;
  run.ActivityStartTime = cx.platform.clock->SecondsSinceMidnight();
  run.ActivityStartMonotonic = cx.platform.clock->MonotonicSeconds();
  run.LeftPresses = 0;
  run.RightPresses = 0;
  run.InappropriateLeftPresses = 0;
  run.InappropriateRightPresses = 0;
  BeginPressLog(cx);
}

// A Step action that automatic scanning made is no press of the student's.
void CountLeftPress(Context& cx) {
  if (!cx.run.AutomaticStep) AddOne(cx.run.LeftPresses);
}
void CountRightPress(Context& cx) { AddOne(cx.run.RightPresses); }
void CountInappropriateLeftPress(Context& cx) {
  if (!cx.run.AutomaticStep) AddOne(cx.run.InappropriateLeftPresses);
}
void CountInappropriateRightPress(Context& cx) { AddOne(cx.run.InappropriateRightPresses); }

bool JudgeLeftPress(Context& cx) {
  CountLeftPress(cx);
  if (cx.run.LeftSwitchActive != kFalse) return true;
  CountInappropriateLeftPress(cx);
  return false;
}

bool JudgeRightPress(Context& cx) {
  CountRightPress(cx);
  if (cx.run.RightSwitchActive != kFalse) return true;
  CountInappropriateRightPress(cx);
  return false;
}

void Erase_Level_1_Left(Context& cx, double delayCount) {
  PlaySoundAsync(cx, "aobj_level1_drumroll.wav", "LOOP");
  const int half = HalfWidth(cx);
  for (int x = 0; x <= half; ++x) SweepColumn(cx, x, delayCount);
  CymbalAndReward(cx);
  Fade(cx, 0, half);
}

void Erase_Level_1_Right(Context& cx, double delayCount) {
  PlaySoundAsync(cx, "aobj_level1_drumroll.wav", "LOOP");
  const int half = HalfWidth(cx);
  for (int x = cx.sprites.Grid.ScreenWidthPx; x >= half; --x) SweepColumn(cx, x, delayCount);
  CymbalAndReward(cx);
  Fade(cx, half, cx.sprites.Grid.ScreenWidthPx);
}

}  // namespace pv
