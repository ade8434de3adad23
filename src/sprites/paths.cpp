// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/paths.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/rounding.h"
#include "sprites/drawing.h"
#include "sprites/picture_pool.h"
#include "sprites/stage.h"
#include "sprites/step_method.h"

namespace pv {

namespace {

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct ApproachPoints {
  Point mover, target;
};

// Which point of the mover must arrive where, for each side word.
ApproachPoints PointsFor(const Sprite& m, const Sprite& f, const std::string& side) {
  if (side == "right") return {{m.Left, m.Top + m.HalfHeight}, {f.Left + f.Width + 1, f.Top + f.HalfHeight}};
  if (side == "left") return {{m.Left + m.Width, m.Top + m.HalfHeight}, {f.Left - 1, f.Top + f.HalfHeight}};
  if (side == "top") return {{m.Left + m.HalfWidth, m.Top + m.Height}, {f.Left + f.HalfWidth, f.Top - 1}};
  if (side == "bottom") return {{m.Left + m.HalfWidth, m.Top}, {f.Left + f.HalfWidth, f.Top + f.Height + 1}};
  if (side == "rightbottom") return {{m.Left, m.Top}, {f.Left + f.Width + 1, f.Top + f.Height - m.Height}};
  if (side == "leftbottom") return {{m.Left + m.Width, m.Top}, {f.Left - 1, f.Top + f.Height - m.Height}};
  return {};
}

// One pixel towards the target once the accumulator has gathered a whole pixel.
int AxisStep(int from, int to, double& accumulator) {
  if (from == to || accumulator < 1.0) return 0;
  accumulator -= 1.0;
  return from < to ? 1 : -1;
}

using enum DrawMode;
using enum Restore;

constexpr StepMethod kRightMasked{1, 0, Masked, Strip, {}, false};
constexpr StepMethod kDownMasked{0, 1, Masked, Strip, {}, false};
constexpr StepMethod kRightOpaque{1, 0, Opaque, Patch, kMarginOne, false};
constexpr StepMethod kDownOpaque{0, 1, Opaque, Strip, {}, false};

void Glide(Context& cx, Sprite& s, double delay, const StepMethod& right, const StepMethod& down) {
  SpriteEngine& e = cx.sprites;
  s.SlotNumber = static_cast<std::int16_t>(s.SlotNumber + 1);
  if (s.SlotNumber > e.SlotCount) s.SlotNumber = 1;
  const bool across = e.SlotLayout == "right";
  if (!across && e.SlotLayout != "down") return;
  const double extent = across ? WindowWidthPx(cx) : WindowHeightPx(cx);
  const StepMethod& step = across ? right : down;
  std::int16_t& position = across ? s.Left : s.Top;
  const int centre = Round16(extent / (e.SlotCount + 1) * s.SlotNumber);
  if (position > centre) {
    // The new slot lies behind: leave across the far edge, come back in from the near one.
    while (extent >= position) StepOnce(cx, s, step, delay);
    position = static_cast<std::int16_t>(across ? -s.Width : -s.Height);
  }
  const int stop = centre - (across ? s.HalfWidth : s.HalfHeight);
  while (position < stop) StepOnce(cx, s, step, delay);
  FinishAnimation(cx);
}

// The part of the picture shown at one step of a slide: picture (sx, sy) at rectangle
// (dx, dy) of the sprite, w x h.
struct Part {
  int dx, dy, sx, sy, w, h;
};

bool Across(const std::string& direction) { return direction == "right" || direction == "left"; }
bool KnownDirection(const std::string& direction) {
  return Across(direction) || direction == "down" || direction == "up";
}

// Step i of a slide-in in `direction`: i lines of the picture have come out of the
// trailing edge of its rectangle.
Part RevealedPart(const Sprite& s, const std::string& direction, int i) {
  const int w = s.Width, h = s.Height;
  if (direction == "right") return {0, 0, w - i, 0, i, h};
  if (direction == "left") return {w - i, 0, 0, 0, i, h};
  if (direction == "down") return {0, 0, 0, h - i, w, i};
  return {0, h - i, 0, 0, w, i};  // "up"
}

// Step k of a slide-out: the picture shifted k lines in `direction`, cut to its rectangle.
Part ShiftedPart(const Sprite& s, const std::string& direction, int k) {
  const int w = s.Width, h = s.Height;
  if (direction == "left") return {0, 0, k, 0, w - k, h};
  if (direction == "right") return {k, 0, 0, 0, w - k, h};
  if (direction == "up") return {0, 0, 0, k, w, h - k};
  return {0, k, 0, 0, w, h - k};  // "down"
}

// Shows `part` of the picture over the clean background of the sprite's rectangle, straight
// on the stage.
void ComposeInPlace(Context& cx, const Sprite& s, const Part& part, DrawMode mode, double delay) {
  const Rect within = ComposingArea(cx.win.PBTemp, s.Left, s.Top, s.Width, s.Height);
  const Rect changed = RestoreFromClean(cx, within);
  if (part.w > 0 && part.h > 0) {
    DrawPartWithin(cx, s, s.Left + part.dx, s.Top + part.dy, part.sx, part.sy, part.w, part.h, within, mode);
  }
  ShowChange(cx, changed);
  PaceStep(cx, delay);
}

void SlideIn(Context& cx, Sprite& s, int left, int top, int slot, double delay, const std::string& direction,
             DrawMode mode) {
  PlaceSpriteAtSlot(cx, s, left, top, slot);
  if (!KnownDirection(direction)) return;
  const int steps = Across(direction) ? s.Width : s.Height;
  for (int i = 1; i <= steps; ++i) ComposeInPlace(cx, s, RevealedPart(s, direction, i), mode, delay);
  FinishAnimation(cx);
}

void Slide(Context& cx, Sprite& s, double delay, const std::string& direction, DrawMode mode) {
  if (!KnownDirection(direction)) return;
  const int steps = Across(direction) ? s.Width : s.Height;
  for (int k = 1; k <= steps; ++k) ComposeInPlace(cx, s, ShiftedPart(s, direction, k), mode, delay);
  FinishAnimation(cx);
}

void ShowFrame(Context& cx, Sprite& s, const std::string& baseName, int k, double delay) {
  ChangeSpritePictureOpaque(cx, s, baseName + "_" + std::to_string(k));
  PaceFrame(cx, delay);
}

}  // namespace

void ApproachSprite(Context& cx, Sprite& mover, const Sprite& fixed, const std::string& side, double delay) {
  ApproachPoints p = PointsFor(mover, fixed, side);
  const int dx = std::abs(p.target.x - p.mover.x), dy = std::abs(p.target.y - p.mover.y);
  // The longer axis advances every step, the shorter by the fraction of the two.
  const double xIncrement = dx >= dy ? 1.0 : static_cast<double>(dx) / dy;
  const double yIncrement = dy >= dx ? 1.0 : static_cast<double>(dy) / dx;
  double xAccumulator = 0.0, yAccumulator = 0.0;
  while (p.mover != p.target) {
    xAccumulator += xIncrement;
    yAccumulator += yIncrement;
    // A patch one pixel round the sprite covers a step along both axes at once.
    const StepMethod step{AxisStep(p.mover.x, p.target.x, xAccumulator), AxisStep(p.mover.y, p.target.y, yAccumulator),
                          DrawMode::Masked, Restore::Patch, kMarginOne, false};
    StepOnce(cx, mover, step, delay);
    p.mover.x += step.dx;
    p.mover.y += step.dy;
  }
  FinishAnimation(cx);
}

void GlideToNextSlot(Context& cx, Sprite& s, double delay) { Glide(cx, s, delay, kRightMasked, kDownMasked); }

void GlideToNextSlotOpaque(Context& cx, Sprite& s, double delay) { Glide(cx, s, delay, kRightOpaque, kDownOpaque); }

void SlideInAtSlot(Context& cx, Sprite& s, int left, int top, int slot, double delay, const std::string& direction) {
  SlideIn(cx, s, left, top, slot, delay, direction, DrawMode::Masked);
}

void SlideInAtSlotOpaque(Context& cx, Sprite& s, int left, int top, int slot, double delay,
                         const std::string& direction) {
  SlideIn(cx, s, left, top, slot, delay, direction, DrawMode::Opaque);
}

void SlideOut(Context& cx, Sprite& s, double delay, const std::string& direction) {
  Slide(cx, s, delay, direction, DrawMode::Masked);
}

void SlideOutOpaque(Context& cx, Sprite& s, double delay, const std::string& direction) {
  Slide(cx, s, delay, direction, DrawMode::Opaque);
}

void PlayFramesForward(Context& cx, Sprite& s, const std::string& baseName, double delay, int n) {
  for (int k = 2; k <= n; ++k) ShowFrame(cx, s, baseName, k, delay);
  FinishAnimation(cx);
}

void PlayFramesBackward(Context& cx, Sprite& s, const std::string& baseName, double delay, int n) {
  for (int k = n; k >= 1; --k) ShowFrame(cx, s, baseName, k, delay);
  FinishAnimation(cx);
}

}  // namespace pv
