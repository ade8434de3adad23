// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/step_scanning.h"

#include "sprites/movement.h"
#include "sprites/scan_pointer.h"

namespace pv {

bool WaitForFirstStep(ActivityFrame& f) {
  for (;;) {
    if (!AwaitPress(f, {true, false})) return false;
    if (StepPressed(f)) return true;
    EndPress(f);  // a Select press here has no effect at all
  }
}

bool WaitForFirstStepAfterAction(ActivityFrame& f) {
  EndPress(f);
  return WaitForFirstStep(f);
}

ActiveSwitches UsedItemsRule(bool underPointerUsed, bool othersAllUsed) {
  if (underPointerUsed) return {true, false};
  if (othersAllUsed) return {false, true};
  return {true, true};
}

int ScanRowTop(const Context& cx, int gap) { return cx.win.PBScanPointer.Height() + gap; }

void BringScanIndexToFirst(Context& cx) {
  // Bounded by the table's size, so an empty table cannot keep it turning.
  for (int i = 0; i <= kMaxScanTargets && cx.sprites.ScanIndex != 1; ++i) NextScanTarget(cx);
}

void CarryTo(Context& cx, Sprite& s, int left, int top, double delay) {
  MoveDownTo(cx, s, top, delay);
  MoveLeftTo(cx, s, left, delay);
  MoveRightTo(cx, s, left, delay);
}

}  // namespace pv
