// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/step_method.h"

#include <algorithm>
#include <cstdint>

namespace pv {

namespace {

// The one-pixel strip of the old rectangle (x, y, w, h) that a sprite moving by
// (dx, dy) uncovers: its trailing row or column.
Rect TrailingStrip(int x, int y, int w, int h, int dx, int dy) {
  if (dy > 0) return {x, y, w, 1};
  if (dy < 0) return {x, y + h - 1, w, 1};
  if (dx > 0) return {x, y, 1, h};
  return {x + w - 1, y, 1, h};
}

Rect RestoreFromClean(Context& cx, const Rect& r) {
  return Blit(cx.win.PBACK, r.x, r.y, r.w, r.h, cx.win.PBSaveBack, r.x, r.y, RasterOp::Copy);
}

void Move(Sprite& s, int dx, int dy) {
  s.Left = static_cast<std::int16_t>(s.Left + dx);
  s.Top = static_cast<std::int16_t>(s.Top + dy);
}

Rect StripStep(Context& cx, Sprite& s, const StepMethod& m) {
  ActivityWindow& win = cx.win;
  const int w = s.Width, h = s.Height;
  const Rect strip = TrailingStrip(s.Left, s.Top, w, h, m.dx, m.dy);
  const int nx = s.Left + m.dx, ny = s.Top + m.dy;
  Blit(win.PBTemp, 0, 0, w, h, win.PBSaveBack, nx, ny, RasterOp::Copy);
  Rect changed;
  if (m.restore == Restore::Strip) changed = RestoreFromClean(cx, strip);
  Move(s, m.dx, m.dy);
  DrawSpriteOn(cx, win.PBTemp, s, 0, 0, m.mode);
  changed = Cover(changed, Blit(win.PBACK, nx, ny, w, h, win.PBTemp, 0, 0, RasterOp::Copy));
  if (m.restore == Restore::StripAfterDraw) changed = Cover(changed, RestoreFromClean(cx, strip));
  return changed;
}

Rect PatchStep(Context& cx, Sprite& s, const StepMethod& m) {
  ActivityWindow& win = cx.win;
  const Margins& g = m.patch;
  const int px = s.Left - g.left, py = s.Top - g.top;
  const int pw = s.Width + g.left + g.right, ph = s.Height + g.top + g.bottom;
  Blit(win.PBTemp, 0, 0, pw, ph, win.PBSaveBack, px, py, RasterOp::Copy);
  Move(s, m.dx, m.dy);
  DrawSpriteOn(cx, win.PBTemp, s, s.Left - px, s.Top - py, m.mode);
  return Blit(win.PBACK, px, py, pw, ph, win.PBTemp, 0, 0, RasterOp::Copy);
}

}  // namespace

void StepOnce(Context& cx, Sprite& s, const StepMethod& m, double delay) {
  ShowChange(cx, m.restore == Restore::Patch ? PatchStep(cx, s, m) : StripStep(cx, s, m));
  PaceStep(cx, delay);
  if (m.yields) {
    FinishAnimation(cx);
    if (cx.platform.events) cx.platform.events->DoEvents();
  }
}

void StepTimes(Context& cx, Sprite& s, const StepMethod& m, int count, double delay) {
  for (int i = 0; i < count; ++i) StepOnce(cx, s, m, delay);
}

void StepUntil(Context& cx, Sprite& s, const StepMethod& m, int target, double delay) {
  // A coordinate is 16-bit: a target beyond that range is the range's end.
  target = std::clamp(target, -32768, 32767);
  const std::int16_t& coordinate = m.dx != 0 ? s.Left : s.Top;
  const int direction = m.dx != 0 ? m.dx : m.dy;
  while (direction > 0 ? coordinate < target : coordinate > target) StepOnce(cx, s, m, delay);
}

}  // namespace pv
