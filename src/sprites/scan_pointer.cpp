// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/scan_pointer.h"

#include <algorithm>

#include "base/rounding.h"
#include "base/translation.h"
#include "sprites/drawing.h"
#include "sprites/picture_pool.h"
#include "sprites/stage.h"

namespace pv {

namespace {

void LoadArrow(Context& cx, const std::string& name) {
  ActivityWindow& w = cx.win;
  LoadMaskedPicture(cx, cx.InMediaFolder(name + ".jpg"), cx.InMediaFolder(name + "_mask.jpg"), w.PBScanPointer,
                    w.PBScanPointerMask);
}

Rect PutBackSavedStage(Context& cx) {
  ActivityWindow& w = cx.win;
  const SpriteEngine& e = cx.sprites;
  return Blit(w.PBACK, e.ScanPointerLeft, e.ScanPointerTop, w.PBScanPointer.Width(), w.PBScanPointer.Height(),
              w.PBScanPointerBack, 0, 0, RasterOp::Copy);
}

}  // namespace

void InitScanPointer(Context& cx) {
  ActivityWindow& w = cx.win;
  SpriteEngine& e = cx.sprites;
  if (e.SlotLayout == "right") {
    LoadArrow(cx, "aobj_scan_arrow_down");
  } else if (e.SlotLayout == "down") {
    LoadArrow(cx, "aobj_scan_arrow_right");
  } else {
    // No arrow for this layout; an arrow of an earlier activity must not be drawn instead.
    w.PBScanPointer = Surface();
    w.PBScanPointerMask = Surface();
  }
  w.PBScanPointerBack.Resize(w.PBScanPointer.Width(), w.PBScanPointer.Height());
  for (auto& row : e.ScanTargets) row.fill(0);
  e.ScanTargetCount = 0;
  e.ScanIndex = 1;
  e.ScanPointerHidden = 1;
}

bool AddScanTarget(Context& cx, const Sprite& s) {
  SpriteEngine& e = cx.sprites;
  if (e.ScanTargetCount >= kMaxScanTargets) {
    cx.platform.dialogs->ShowMessage(
        Fill(Translate("Sprites", "all %1 scan targets are used up, cannot add %2"), {std::to_string(kMaxScanTargets), s.Name}),
        kProgramTitle);
    return false;
  }
  const int i = ++e.ScanTargetCount;
  e.ScanTargets[i] = {0, s.Left, s.Top, s.Width, s.Height};
  return true;
}

Rect ScanPointerPlace(Context& cx, int i) {
  const ActivityWindow& w = cx.win;
  const SpriteEngine& e = cx.sprites;
  const int pw = w.PBScanPointer.Width(), ph = w.PBScanPointer.Height();
  i = std::clamp<int>(i, 1, kMaxScanTargets);
  const auto& target = e.ScanTargets[i];
  int left = 0, top = 0;
  if (e.SlotLayout == "right") {
    top = Round16(target[2] - ph);
    left = Round16(SlotCentre(cx, i, e.ScanTargetCount, "right") - pw / 2.0);
  } else if (e.SlotLayout == "down") {
    left = Round16(target[1] - pw);
    top = Round16(SlotCentre(cx, i, e.ScanTargetCount, "down") - ph / 2.0);
  }
  return {left, top, pw, ph};
}

void ShowScanPointer(Context& cx) {
  ActivityWindow& w = cx.win;
  SpriteEngine& e = cx.sprites;
  if (e.ScanPointerHidden == 0) ShowChange(cx, PutBackSavedStage(cx));
  e.ScanPointerHidden = 0;

  const Rect place = ScanPointerPlace(cx, e.ScanIndex);
  Blit(w.PBScanPointerBack, 0, 0, place.w, place.h, w.PBACK, place.x, place.y, RasterOp::Copy);
  ShowChange(cx, DrawThroughMask(w.PBACK, place.x, place.y, w.PBScanPointerMask, w.PBScanPointer));
  e.ScanPointerLeft = static_cast<std::int16_t>(place.x);
  e.ScanPointerTop = static_cast<std::int16_t>(place.y);
}

void HideScanPointer(Context& cx) {
  // Before the first show there is no saved stage to put back.
  if (cx.sprites.ScanPointerHidden == 1) return;
  ShowChange(cx, PutBackSavedStage(cx));
}

void NextScanTarget(Context& cx) {
  SpriteEngine& e = cx.sprites;
  e.ScanIndex = static_cast<std::int16_t>(e.ScanIndex + 1);
  if (e.ScanIndex > e.ScanTargetCount) e.ScanIndex = 1;
}

}  // namespace pv
