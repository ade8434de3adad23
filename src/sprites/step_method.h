// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One pixel step of a sprite, the way each movement routine makes it. The strip method
// draws the sprite's new rectangle over the clean background and restores the one-pixel
// strip it uncovers; the patch method restores a patch covering the old and the new
// rectangle from the clean background and draws the sprite in it.

#include "state/context.h"
#include "sprites/sprite.h"
#include "sprites/stage.h"

namespace pv {

enum class Restore {
  Strip,           // strip restored before the sprite is drawn
  StripAfterDraw,  // sprite drawn first, strip restored after it (the yielding moves)
  Patch,
};

// Patch extents beyond the sprite's old rectangle, in pixels.
struct Margins {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct StepMethod {
  int dx = 0, dy = 0;  // the strip methods move along one axis only; a patch may move along both
  DrawMode mode = DrawMode::Masked;
  Restore restore = Restore::Strip;
  Margins patch;
  bool yields = false;  // lets window events run after each step
};

inline constexpr Margins kMarginOne{1, 1, 1, 1};
inline constexpr Margins kMarginsOneAndTwo{1, 1, 2, 2};
// From the new position of a sprite moving left, two columns beyond its new right edge.
inline constexpr Margins kLeftwardPatch{1, 0, 1, 0};

// Moves the sprite one pixel, presents the change and waits `delay`; then lets events run
// when the method yields.
void StepOnce(Context& cx, Sprite& s, const StepMethod& m, double delay);
// `count` steps (none for 0 or less).
void StepTimes(Context& cx, Sprite& s, const StepMethod& m, int count, double delay);
// Steps while the coordinate of the method's axis is short of `target` in its direction.
void StepUntil(Context& cx, Sprite& s, const StepMethod& m, int target, double delay);

}  // namespace pv
