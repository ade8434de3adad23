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

void Move(Sprite& s, int dx, int dy) {
  s.Left = static_cast<std::int16_t>(s.Left + dx);
  s.Top = static_cast<std::int16_t>(s.Top + dy);
}

// A step is made straight on the stage (ComposingArea): the clean background is put back
// where the sprite was and where it goes, and the sprite is drawn over it.
Rect StripStep(Context& cx, Sprite& s, const StepMethod& m) {
  const Rect strip = TrailingStrip(s.Left, s.Top, s.Width, s.Height, m.dx, m.dy);
  const Rect spot = ComposingArea(cx.win.PBTemp, s.Left + m.dx, s.Top + m.dy, s.Width, s.Height);
  Rect changed;
  if (m.restore == Restore::Strip) changed = RestoreFromClean(cx, strip);
  Move(s, m.dx, m.dy);
  changed = Cover(changed, RestoreFromClean(cx, spot));
  DrawSpriteWithin(cx, s, spot, m.mode);
  if (m.restore == Restore::StripAfterDraw) changed = Cover(changed, RestoreFromClean(cx, strip));
  return changed;
}

Rect PatchStep(Context& cx, Sprite& s, const StepMethod& m) {
  const Margins& g = m.patch;
  const Rect patch = ComposingArea(cx.win.PBTemp, s.Left - g.left, s.Top - g.top, s.Width + g.left + g.right,
                                   s.Height + g.top + g.bottom);
  const Rect changed = RestoreFromClean(cx, patch);
  Move(s, m.dx, m.dy);
  DrawSpriteWithin(cx, s, patch, m.mode);
  return changed;
}

}  // namespace

void StepOnce(Context& cx, Sprite& s, const StepMethod& m, double delay) {
  ShowChange(cx, m.restore == Restore::Patch ? PatchStep(cx, s, m) : StripStep(cx, s, m));
  PaceStep(cx, delay);
  if (m.yields) {
    FinishAnimation(cx);
    cx.platform.events->DoEvents();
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
