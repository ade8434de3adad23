// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One-pixel moves of a sprite along one axis, paced by the animation delay after every
// step. Step* routines move `amount` pixels (0 or less: nothing); Move*To routines move
// until Top (vertical) or Left (horizontal) reaches `amount`, never backwards.
// Only the two yielding routines let window events run (after each step).

#include "state/context.h"
#include "sprites/sprite.h"

namespace pv {

void StepDown(Context& cx, Sprite& s, int amount, double delay);
void StepDownOpaque(Context& cx, Sprite& s, int amount, double delay);
void StepRight(Context& cx, Sprite& s, int amount, double delay);
void StepRightOpaque(Context& cx, Sprite& s, int amount, double delay);
void StepUpYielding(Context& cx, Sprite& s, int amount, double delay);
void StepLeftYielding(Context& cx, Sprite& s, int amount, double delay);

void MoveDownTo(Context& cx, Sprite& s, int amount, double delay);
void MoveDownToOpaque(Context& cx, Sprite& s, int amount, double delay);
void MoveUpTo(Context& cx, Sprite& s, int amount, double delay);
// The picture is ORed onto the background without its mask.
void MoveUpToAdditive(Context& cx, Sprite& s, int amount, double delay);
void MoveRightTo(Context& cx, Sprite& s, int amount, double delay);
void MoveRightToOpaque(Context& cx, Sprite& s, int amount, double delay);
void MoveLeftTo(Context& cx, Sprite& s, int amount, double delay);
void MoveLeftToOpaque(Context& cx, Sprite& s, int amount, double delay);

}  // namespace pv
