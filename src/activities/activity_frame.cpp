// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/activity_frame.h"

#include "runtime/clear_stage.h"
#include "runtime/shared_routines.h"
#include "runtime/statistics.h"
#include "runtime/switch_wait.h"
#include "sprites/scan_pointer.h"
#include "sprites/stage.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

bool LeaveRequested(const Context& cx) { return cx.run.NextRequested == 1 || cx.run.QuitRequested == 1; }

void LetEventsRun(Context& cx) { cx.platform.events->DoEvents(); }

}  // namespace

void StartActivityMusic(ActivityFrame& f, const std::string& midiFile) {
  f.cx.run.MusicFileName = midiFile;
  StartMusic(f.cx);
}

void LoadFrameSwitches(ActivityFrame& f) { LoadSwitchPictures(f.cx, f.Left, f.Right); }

void CentreSwitchPicture(SwitchPicture& p, int centreX, int centreY) {
  SetSwitchPicturePosition(p, centreX - p.HalfWidth, centreY - p.HalfHeight);
}

Rect SpriteRect(const Sprite& s) { return {s.Left, s.Top, s.Width, s.Height}; }

Rect SpriteRow(const Context& cx, const Sprite& s) { return {0, s.Top, cx.win.PBACK.Width(), s.Height}; }

void KeepFrameSwitchesClear(ActivityFrame& f, const std::vector<Rect>& objects) {
  KeepSwitchPicturesClear(f.cx, f.Left, f.Right, objects);
}

void KeepFrameSwitchesClearOfScanning(ActivityFrame& f, std::vector<Rect> objects) {
  const SpriteEngine& e = f.cx.sprites;
  for (int i = 1; i <= e.ScanTargetCount; ++i) {
    const auto& target = e.ScanTargets[i];
    objects.push_back({target[1], target[2], target[3], target[4]});
    objects.push_back(ScanPointerPlace(f.cx, i));
  }
  KeepFrameSwitchesClear(f, objects);
}

void BeginFrame(ActivityFrame& f, const std::string& title) {
  BeginActivityRecord(f.cx, title);
  f.cx.win.LeftPressed = 0;
  f.cx.win.RightPressed = 0;
  f.Finished = false;
}

bool TurnLoopGoesOn(const ActivityFrame& f) { return f.cx.run.NextRequested == 0 && !f.Finished; }

bool AwaitPress(ActivityFrame& f, ActiveSwitches active) {
  Context& cx = f.cx;
  LetEventsRun(cx);
  cx.run.SelectAfterAutomaticStep = false;
  if (LeaveRequested(cx)) return false;
  const double scanSeconds = cx.run.AutomaticScanSeconds;
  // With automatic scanning the program makes the steps: the prompts ask for the selecting
  // switch alone.
  cx.run.LeftSwitchActive = active.left && scanSeconds <= 0 ? kTrue : kFalse;
  cx.run.RightSwitchActive = active.right ? kTrue : kFalse;
  const bool stepDue = WaitForSwitch(cx, f.Left, f.Right, scanSeconds);
  cx.run.LeftSwitchActive = active.left ? kTrue : kFalse;
  if (LeaveRequested(cx)) return false;
  // The time running out is the Step action, made by the program (a press of either switch
  // came back as Select: the switch input takes it so).
  if (stepDue) {
    cx.win.LeftPressed = 1;
    cx.run.AutomaticStep = true;
  }
  return true;
}

bool StepPressed(const ActivityFrame& f) { return f.cx.win.LeftPressed == 1; }

bool SelectPressed(const ActivityFrame& f) { return f.cx.win.RightPressed == 1; }

void EndPress(ActivityFrame& f) {
  Context& cx = f.cx;
  LetEventsRun(cx);
  // A press made while the program stepped (the switch input notes it) selects where the
  // step ended, once it is over; any other press made during an action is dropped.
  cx.run.AutomaticStep = false;
  cx.win.LeftPressed = 0;
  cx.win.RightPressed = cx.run.SelectAfterAutomaticStep ? 1 : 0;
}

void RunTurns(ActivityFrame& f, const std::function<ActiveSwitches()>& activeNow,
              const std::function<void()>& onStep, const std::function<void()>& onSelect) {
  while (TurnLoopGoesOn(f)) {
    if (!AwaitPress(f, activeNow())) break;
    if (StepPressed(f)) {
      onStep();
      EndPress(f);
    }
    if (!f.Finished && SelectPressed(f)) {
      f.cx.run.SelectAfterAutomaticStep = false;
      onSelect();
      EndPress(f);
    }
  }
}

void CountPress(Context& cx, bool left) {
  if (left) {
    CountLeftPress(cx);
  } else {
    CountRightPress(cx);
  }
}

void CountInappropriatePress(Context& cx, bool left) {
  if (left) {
    CountInappropriateLeftPress(cx);
  } else {
    CountInappropriateRightPress(cx);
  }
}

bool CompleteRepetition(ActivityFrame& f, int perRun) {
  RunState& run = f.cx.run;
  ++run.IterationNumber;
  if (run.IterationNumber > perRun * run.RunIterations) f.Finished = true;
  return f.Finished;
}

void EndActivity(ActivityFrame& f, bool usedScanPointer) {
  Context& cx = f.cx;
  // The arrow goes first, so that its saved piece of stage is not put back on the black stage.
  if (usedScanPointer) HideScanPointer(cx);
  ClearStage(cx);
  CloseAllMci(cx);
  WriteActivityStatistics(cx);
  StopSound(cx);
  cx.run.NextRequested = 0;
}

double DelayCount(const Context& cx, double factor) { return static_cast<double>(cx.settings.AnimSpeed) * factor; }

void PauseDelays(Context& cx, int times) {
  const double count = DelayCount(cx, 1);
  for (int i = 0; i < times; ++i) PaceStep(cx, count);
}

void FillWholeStage(Context& cx, Pixel colour) { ShowChange(cx, cx.win.PBACK.Fill(colour)); }

void FillWholeBackground(Context& cx, Pixel colour) { cx.win.PBSaveBack.Fill(colour); }

void WaitSecondsWithEvents(Context& cx, double seconds) {
  Clock& clock = *cx.platform.clock;
  cx.platform.presenter->Flush();
  const double start = clock.MonotonicSeconds();
  while (clock.MonotonicSeconds() - start <= seconds) {
    LetEventsRun(cx);
    clock.Sleep(0.005);
  }
}

}  // namespace pv
