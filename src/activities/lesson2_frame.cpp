#include "activities/lesson2_frame.h"

#include "activities/activity_frame.h"
#include "runtime/press_limit.h"
#include "runtime/shared_routines.h"
#include "runtime/statistics.h"
#include "runtime/switch_wait.h"
#include "sprites/drawing.h"
#include "runtime/stage.h"
#include "sprites/switch_pictures.h"

namespace pv {

namespace {

// After a press has been handled: events run once, and any press made meanwhile is dropped.
void DropPressesMadeMeanwhile(Context& cx) {
  cx.platform.events->DoEvents();
  cx.win.LeftPressed = cx.win.RightPressed = 0;
}

}  // namespace

void RunTwoSwitchActivity(Context& cx, const TwoSwitchActivity& activity) {
  const ScreenGrid& g = cx.sprites.Grid;
  SetSlotLayout(cx, "right", 3);
  SwitchPicture left, right;
  LoadSwitchPictures(cx, left, right);
  CentreSwitchPicture(left, g.ColQuarter, g.RowQuarter);
  CentreSwitchPicture(right, g.ColThreeQuarters, g.RowQuarter);
  activity.load();
  FillHalves(cx, activity.leftHalf, activity.rightHalf);
  DrawCentreDivider(cx, activity.dividerBand, activity.dividerColour);
  SaveBackground(cx);
  activity.place();

  BeginActivityRecord(cx, activity.title);
  BeginPressLimit(cx);
  RunState& run = cx.run;
  run.NextRequested = 0;
  cx.win.LeftPressed = cx.win.RightPressed = 0;
  while (AnySwitchActive(cx)) {
    if (run.NextRequested != 0) break;
    cx.platform.events->DoEvents();
    if (run.NextRequested == 1 || run.QuitRequested == 1) break;
    WaitForSwitch(cx, left, right);
    if (cx.win.LeftPressed == 1) {
      if (JudgeLeftPress(cx)) {
        activity.leftEffect();
        UseLeftPress(cx, activity.pauseBeforeLeftErase);
      }
      DropPressesMadeMeanwhile(cx);
    }
    if (cx.win.RightPressed == 1) {
      if (JudgeRightPress(cx)) {
        activity.rightEffect();
        UseRightPress(cx, activity.pauseBeforeRightErase);
      }
      DropPressesMadeMeanwhile(cx);
    }
  }
  ClearStage(cx);
  WriteActivityStatistics(cx);
  run.NextRequested = 0;
}

}  // namespace pv
