// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/switch_wait.h"

#include <algorithm>
#include <optional>
#include <string>

#include "runtime/press_log.h"
#include "runtime/press_rules.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

constexpr double kFlashSeconds = 2.0;
// Where the platform cannot wait for events, the wait sleeps in short slices between looks
// at the window events and the clock.
constexpr double kPollSeconds = 0.005;
// Where it can, the wait sleeps until an event comes or the wait has something to do of its
// own (a prompt, a press held for the acceptance time), and looks again at least this often.
constexpr double kLongestSleepSeconds = 0.5;
// A deadline is passed, not met, when the wait looks again: the prompts' intervals are
// exceeded, not reached.
constexpr double kPastDeadlineSeconds = 0.001;

bool IsKeyboardKey(const std::string& pressSound) {
  return pressSound == "aobj_switch_space_bar.wav" || pressSound == "aobj_switch_enter_key.wav";
}

bool WaitIsOver(const Context& cx) {
  return cx.run.AbortWait != kFalse || cx.win.LeftPressed == 1 || cx.win.RightPressed == 1 ||
         cx.run.NextRequested == 1 || cx.run.QuitRequested == 1;
}

}  // namespace

std::string AudioPromptFile(const Context& cx, const SwitchPicture& left, const SwitchPicture& right) {
  const bool leftActive = cx.run.LeftSwitchActive != kFalse;
  const bool rightActive = cx.run.RightSwitchActive != kFalse;
  if (leftActive && rightActive) {
    if (left.PressSound == kNoSwitchPicture && right.PressSound == kNoSwitchPicture) return {};
    if (IsKeyboardKey(left.PressSound) || IsKeyboardKey(right.PressSound)) return "aobj_switch_any_key.wav";
    return "aobj_switch_press_any.wav";
  }
  if (leftActive && left.PressSound != kNoSwitchPicture) return left.PressSound;
  if (rightActive && right.PressSound != kNoSwitchPicture) return right.PressSound;
  return {};
}

bool WaitForSwitch(Context& cx, SwitchPicture& left, SwitchPicture& right, double automaticStepAfter) {
  Clock& clock = *cx.platform.clock;
  const StudentSettings& s = cx.settings;
  const double waitStart = clock.MonotonicSeconds();
  double visualStart = waitStart;
  double audioStart = visualStart;
  double flashStart = visualStart;
  bool flashOn = false;
  bool stepDue = false;
  cx.platform.presenter->Flush();

  PressLogWaitBegins(cx, waitStart);
  cx.win.WaitingForSwitch = true;
  for (;;) {
    cx.platform.events->DoEvents();
    PollSwitchInput(cx, waitStart);
    if (WaitIsOver(cx)) break;
    const double now = clock.MonotonicSeconds();
    if (automaticStepAfter > 0 && now - waitStart > automaticStepAfter) {
      stepDue = true;
      break;
    }
    if (s.VisualPromptOn == 1 && !flashOn && now - visualStart > s.VisualPromptInterval) {
      const bool showLeft = left.PressSound != kNoSwitchPicture && cx.run.LeftSwitchActive != kFalse;
      const bool showRight = right.PressSound != kNoSwitchPicture && cx.run.RightSwitchActive != kFalse;
      if (showLeft) ShowSwitchLeft(cx, left);
      if (showRight) ShowSwitchRight(cx, right);
      PressLogPromptGiven(cx, showLeft || showRight, false);
      flashOn = true;
      visualStart = flashStart = now;
    }
    if (s.VisualPromptOn == 1 && flashOn && now - flashStart > kFlashSeconds) {
      HideSwitchLeft(cx, left);
      HideSwitchRight(cx, right);
      flashOn = false;
    }
    if (s.AudioPromptOn == 1 && now - audioStart > s.AudioPromptInterval) {
      const std::string prompt = AudioPromptFile(cx, left, right);
      if (!prompt.empty()) {
        PlaySoundAsync(cx, cx.InMediaFolder(prompt), "DONT_LOOP");
        PressLogPromptGiven(cx, false, true);
      }
      audioStart = now;
    }
    double sleep = kLongestSleepSeconds;
    const auto until = [&](double deadline) { sleep = std::min(sleep, deadline - now + kPastDeadlineSeconds); };
    if (s.VisualPromptOn == 1) until(flashOn ? flashStart + kFlashSeconds : visualStart + s.VisualPromptInterval);
    if (s.AudioPromptOn == 1) until(audioStart + s.AudioPromptInterval);
    if (automaticStepAfter > 0) until(waitStart + automaticStepAfter);
    if (const std::optional<double> due = NextPressDue(cx.switches, cx.win.presses)) until(*due);
    if (!cx.platform.events->WaitForEvents(std::max(sleep, kPastDeadlineSeconds))) clock.Sleep(kPollSeconds);
  }
  PressLogWaitEnds(cx);
  cx.win.WaitingForSwitch = false;

  cx.run.AbortWait = kFalse;
  StopSound(cx);
  HideSwitchLeft(cx, left);
  HideSwitchRight(cx, right);
  return stepDue;
}

}  // namespace pv
