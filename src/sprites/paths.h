// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Composite animations over the one-pixel moves: approaching another sprite on a named
// side, gliding from slot to slot, sliding a picture in or out, playing numbered frames.
// All block until finished and pace every step with the animation delay.

#include <string>

#include "state/context.h"
#include "sprites/sprite.h"

namespace pv {

// Moves `mover` in a straight line until it stands one pixel from `fixed` on the side
// "right", "left", "top", "bottom", "rightbottom" or "leftbottom". Any other word: no move.
void ApproachSprite(Context& cx, Sprite& mover, const Sprite& fixed, const std::string& side, double delay);

// Advances SlotNumber (after the last slot comes 1) and moves forward to that slot,
// wrapping out of the far edge and in from the near edge.
void GlideToNextSlot(Context& cx, Sprite& s, double delay);
void GlideToNextSlotOpaque(Context& cx, Sprite& s, double delay);

// Places the sprite on its slot, then reveals it one line per step, moving in `direction`
// ("right", "left", "down", "up").
void SlideInAtSlot(Context& cx, Sprite& s, int left, int top, int slot, double delay, const std::string& direction);
void SlideInAtSlotOpaque(Context& cx, Sprite& s, int left, int top, int slot, double delay,
                         const std::string& direction);

// Slides the picture out of its own rectangle in `direction` until only the clean
// background is left there. Left, Top and the pool slot are unchanged.
void SlideOut(Context& cx, Sprite& s, double delay, const std::string& direction);
void SlideOutOpaque(Context& cx, Sprite& s, double delay, const std::string& direction);

// Frames baseName_2 .. baseName_n (forward) or baseName_n .. baseName_1 (backward), each
// drawn opaque at the sprite's slot and followed by a delay.
void PlayFramesForward(Context& cx, Sprite& s, const std::string& baseName, double delay, int n);
void PlayFramesBackward(Context& cx, Sprite& s, const std::string& baseName, double delay, int n);

}  // namespace pv
