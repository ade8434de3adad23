// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/press_limit.h"

#include <string>

#include "runtime/shared_routines.h"
#include "timing_sound/killtime.h"

namespace pv {

namespace {

struct Side {
  std::int16_t& used;
  std::int16_t& active;
  Control& heading;
  Control& number;
  void (*close)(Context&, double);
};

Side LeftSide(Context& cx) {
  return {cx.run.LeftPressesUsed, cx.run.LeftSwitchActive, cx.win.LabLitRemainLeft,
          cx.win.LabRemainLeft, &Erase_Level_1_Left};
}

Side RightSide(Context& cx) {
  return {cx.run.RightPressesUsed, cx.run.RightSwitchActive, cx.win.LabLitRemainRight,
          cx.win.LabRemainRight, &Erase_Level_1_Right};
}

void ControlsChanged(Context& cx) {
  cx.platform.view->ControlsChanged();
}

void Begin(Context& cx, Side side) {
  side.used = 0;
  side.active = kTrue;
  side.number.Caption = std::to_string(cx.run.RunIterations);
  side.heading.Visible = true;
  side.number.Visible = true;
}

bool Use(Context& cx, Side side, bool pauseBeforeClosing) {
  ++side.used;
  side.number.Caption = std::to_string(cx.run.RunIterations - side.used);
  const bool usedUp = side.used >= cx.run.RunIterations;
  if (usedUp) {
    side.heading.Visible = false;
    side.number.Visible = false;
    side.active = kFalse;
  }
  ControlsChanged(cx);
  if (!usedUp) return false;
  if (pauseBeforeClosing) WaitSeconds(cx, 0.5);
  side.close(cx, static_cast<double>(cx.settings.AnimSpeed) * 10);
  return true;
}

}  // namespace

void BeginPressLimit(Context& cx) {
  Begin(cx, LeftSide(cx));
  Begin(cx, RightSide(cx));
  ControlsChanged(cx);
}

bool UseLeftPress(Context& cx, bool pauseBeforeClosing) { return Use(cx, LeftSide(cx), pauseBeforeClosing); }
bool UseRightPress(Context& cx, bool pauseBeforeClosing) { return Use(cx, RightSide(cx), pauseBeforeClosing); }

bool AnySwitchActive(const Context& cx) {
  return cx.run.LeftSwitchActive != kFalse || cx.run.RightSwitchActive != kFalse;
}

}  // namespace pv
