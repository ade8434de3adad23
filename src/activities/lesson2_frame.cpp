// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/lesson2_frame.h"

#include "activities/activity_frame.h"
#include "runtime/clear_stage.h"
#include "runtime/press_limit.h"
#include "runtime/shared_routines.h"
#include "runtime/statistics.h"
#include "runtime/switch_wait.h"
#include "sprites/drawing.h"

namespace pv {

void RunTwoSwitchActivity(Context& cx, const TwoSwitchActivity& activity) {
  const ScreenGrid& g = cx.sprites.Grid;
  RunState& run = cx.run;
  // Cleared before anything is loaded: a picture that cannot be read asks the activity to
  // end, and that request must stand.
  run.NextRequested = 0;
  SetSlotLayout(cx, "right", 3);
  ActivityFrame f(cx);
  LoadFrameSwitches(f);
  CentreSwitchPicture(f.Left, g.ColQuarter, g.RowQuarter);
  CentreSwitchPicture(f.Right, g.ColThreeQuarters, g.RowQuarter);
  activity.load();
  FillHalves(cx, activity.leftHalf, activity.rightHalf);
  DrawCentreDivider(cx, activity.dividerBand, activity.dividerColour);
  SaveBackground(cx);
  activity.place();
  if (activity.keepClear) KeepFrameSwitchesClear(f, activity.keepClear());

  BeginActivityRecord(cx, activity.title);
  BeginPressLimit(cx);
  cx.win.LeftPressed = cx.win.RightPressed = 0;
  while (AnySwitchActive(cx)) {
    if (run.NextRequested != 0) break;
    cx.platform.events->DoEvents();
    if (run.NextRequested == 1 || run.QuitRequested == 1) break;
    WaitForSwitch(cx, f.Left, f.Right);
    if (StepPressed(f)) {
      if (JudgeLeftPress(cx)) {
        activity.leftEffect();
        UseLeftPress(cx, activity.pauseBeforeLeftErase);
      }
      EndPress(f);
    }
    if (SelectPressed(f)) {
      if (JudgeRightPress(cx)) {
        activity.rightEffect();
        UseRightPress(cx, activity.pauseBeforeRightErase);
      }
      EndPress(f);
    }
  }
  ClearStage(cx);
  WriteActivityStatistics(cx);
  run.NextRequested = 0;
}

}  // namespace pv
