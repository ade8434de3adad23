// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/driver.h"

#include "sprites/picture_pool.h"
#include "timing_sound/sound.h"

namespace pv {

void CmdNext_Click(Context& cx) {
  StopSound(cx);
  cx.run.NextRequested = 1;
  cx.run.AbortWait = kTrue;
}

void CmdQuit_Click(Context& cx) {
  StopSound(cx);
  cx.run.AbortWait = kTrue;
  cx.run.QuitRequested = 1;
}

namespace {

bool AnySelected(const Context& cx, std::span<const Segment> segments) {
  for (const Segment& segment : segments) {
    if (cx.run.SegmentSelected[segment.Number] == 1) return true;
  }
  return false;
}

}  // namespace

void RunActivities(Context& cx, std::span<const Segment> segments) {
  RunState& run = cx.run;
  cx.win.KeyReleased = 1;
  run.QuitRequested = 0;
  run.RewardIndex = 0;
  run.PictureErrorsShown.clear();
  run.MusicErrorShown = false;
  PrepareMusic(cx);
  // With nothing (left) selected the cycle would never reach a check of QuitRequested.
  while (run.QuitRequested != 1 && AnySelected(cx, segments)) {
    for (const Segment& segment : segments) {
      if (run.SegmentSelected[segment.Number] != 1) continue;
      run.PictureFailed = false;
      PrepareActivityScreen(cx);
      run.PressLog.segment = segment.Number;
      segment.Run(cx);
      // The box shows that the segment has run; one whose pictures could not be read has not.
      if (!run.PictureFailed) cx.selection.CheckSegment[segment.Number] = false;
      // An activity whose pictures cannot be read would end the same way every time it came
      // round; the rest of the selection goes on without it.
      if (run.PictureFailed) run.SegmentSelected[segment.Number] = 0;
      if (run.QuitRequested == 1) break;
    }
  }
  run.QuitRequested = 0;
}

namespace {

void PlaceBelow(Control& label, const Control& above) {
  label.Left = above.Left;
  label.Top = above.Top + above.Height + 1;
  label.Visible = false;
}

// Moved from, so that the pixels are freed, not only cleared.
void Free(Surface& s) { s = Surface(); }

// The pool's pictures are loaded again by each activity that uses them.
void FreePictures(ActivityWindow& w) {
  for (auto* pool : {&w.PBPic, &w.PBMask}) {
    for (Surface& s : *pool) Free(s);
  }
}

}  // namespace

void PrepareActivityScreen(Context& cx) {
  ActivityWindow& w = cx.win;
  cx.run.IterationNumber = 1;
  // "Next" seen after the last action of the activity before left AbortWait set: the next
  // activity's first wait must not end at once.
  cx.run.AbortWait = kFalse;
  StopSound(cx);
  const int width = cx.platform.view->WindowWidth();
  const int height = cx.platform.view->WindowHeight();
  // Both made black by their new size: what is never drawn on takes no memory.
  w.PBACK.Resize(width, height);
  cx.platform.presenter->Present({0, 0, w.PBACK.Width(), w.PBACK.Height()});
  w.PBSaveBack.Resize(width, height);
  w.PBTemp.Resize(700, 550);
  w.PBBltTemp.Resize(700, 550);
  ComputeScreenGrid(cx);
  cx.sprites.SlotInUse.fill(0);
  // The last activity's pictures would otherwise stay in the slots this one does not use.
  FreePictures(w);
  cx.sprites.SlotLayout.clear();
  cx.sprites.SlotCount = 0;
  cx.sprites.ScanTargetCount = 0;

  w.CmdQuit.Left = cx.sprites.Grid.ScreenWidthPx - w.CmdQuit.Width;
  w.CmdQuit.Top = 0;
  w.CmdQuit.Visible = true;
  w.CmdNext.Left = 0;
  w.CmdNext.Top = 0;
  w.CmdNext.Visible = true;
  PlaceBelow(w.LabLitRemainLeft, w.CmdNext);
  PlaceBelow(w.LabRemainLeft, w.LabLitRemainLeft);
  PlaceBelow(w.LabLitRemainRight, w.CmdQuit);
  PlaceBelow(w.LabRemainRight, w.LabLitRemainRight);
  cx.platform.view->ControlsChanged();
  cx.platform.view->FocusStage();
}

void ReleaseActivityMemory(Context& cx) {
  ActivityWindow& w = cx.win;
  for (Surface* s : {&w.PBACK, &w.PBSaveBack, &w.PBTemp, &w.PBBltTemp, &w.PBScanPointer, &w.PBScanPointerMask,
                     &w.PBScanPointerBack, &w.PBSwitchLeft, &w.PBSwitchMaskLeft, &w.PBSwitchSaveBackLeft,
                     &w.PBSwitchRight, &w.PBSwitchMaskRight, &w.PBSwitchSaveBackRight}) {
    Free(*s);
  }
  FreePictures(w);
  cx.platform.audio->Release();
}

}  // namespace pv
