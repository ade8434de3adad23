// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/movement.h"

#include "sprites/step_method.h"

namespace pv {

namespace {

using enum DrawMode;
using enum Restore;

constexpr StepMethod kStepDown{0, 1, Masked, Strip, {}, false};
constexpr StepMethod kStepDownOpaque{0, 1, Opaque, Strip, {}, false};
constexpr StepMethod kStepRight{1, 0, Masked, Strip, {}, false};
constexpr StepMethod kStepRightOpaque{1, 0, Opaque, Patch, kMarginOne, false};
constexpr StepMethod kStepUpYielding{0, -1, Masked, StripAfterDraw, {}, true};
constexpr StepMethod kStepLeftYielding{-1, 0, Masked, StripAfterDraw, {}, true};
constexpr StepMethod kMoveDownTo{0, 1, Masked, Strip, {}, false};
constexpr StepMethod kMoveDownToOpaque{0, 1, Opaque, Patch, kMarginsOneAndTwo, false};
constexpr StepMethod kMoveUpTo{0, -1, Masked, Patch, kMarginOne, false};
constexpr StepMethod kMoveUpToAdditive{0, -1, Additive, Patch, kMarginOne, false};
constexpr StepMethod kMoveRightTo{1, 0, Masked, Patch, kMarginOne, false};
constexpr StepMethod kMoveRightToOpaque{1, 0, Opaque, Patch, kMarginOne, false};
constexpr StepMethod kMoveLeftTo{-1, 0, Masked, Patch, kLeftwardPatch, false};
constexpr StepMethod kMoveLeftToOpaque{-1, 0, Opaque, Patch, kMarginsOneAndTwo, false};

void Count(Context& cx, Sprite& s, const StepMethod& m, int amount, double delay) {
  StepTimes(cx, s, m, amount, delay);
  FinishAnimation(cx);
}

void Target(Context& cx, Sprite& s, const StepMethod& m, int amount, double delay) {
  StepUntil(cx, s, m, amount, delay);
  FinishAnimation(cx);
}

}  // namespace

void StepDown(Context& cx, Sprite& s, int amount, double delay) { Count(cx, s, kStepDown, amount, delay); }
void StepDownOpaque(Context& cx, Sprite& s, int amount, double delay) { Count(cx, s, kStepDownOpaque, amount, delay); }
void StepRight(Context& cx, Sprite& s, int amount, double delay) { Count(cx, s, kStepRight, amount, delay); }
void StepRightOpaque(Context& cx, Sprite& s, int amount, double delay) {
  Count(cx, s, kStepRightOpaque, amount, delay);
}
void StepUpYielding(Context& cx, Sprite& s, int amount, double delay) {
  Count(cx, s, kStepUpYielding, amount, delay);
}
void StepLeftYielding(Context& cx, Sprite& s, int amount, double delay) {
  Count(cx, s, kStepLeftYielding, amount, delay);
}

void MoveDownTo(Context& cx, Sprite& s, int amount, double delay) { Target(cx, s, kMoveDownTo, amount, delay); }
void MoveDownToOpaque(Context& cx, Sprite& s, int amount, double delay) {
  Target(cx, s, kMoveDownToOpaque, amount, delay);
}
void MoveUpTo(Context& cx, Sprite& s, int amount, double delay) { Target(cx, s, kMoveUpTo, amount, delay); }
void MoveUpToAdditive(Context& cx, Sprite& s, int amount, double delay) {
  Target(cx, s, kMoveUpToAdditive, amount, delay);
}
void MoveRightTo(Context& cx, Sprite& s, int amount, double delay) { Target(cx, s, kMoveRightTo, amount, delay); }
void MoveRightToOpaque(Context& cx, Sprite& s, int amount, double delay) {
  Target(cx, s, kMoveRightToOpaque, amount, delay);
}
void MoveLeftTo(Context& cx, Sprite& s, int amount, double delay) { Target(cx, s, kMoveLeftTo, amount, delay); }
void MoveLeftToOpaque(Context& cx, Sprite& s, int amount, double delay) {
  Target(cx, s, kMoveLeftToOpaque, amount, delay);
}

}  // namespace pv
