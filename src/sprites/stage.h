// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the sprite engine's routines: presenting what changed on the stage,
// pacing a step, the window size, and drawing one sprite in one of the three modes.

#include "state/context.h"
#include "sprites/sprite.h"

namespace pv {

// How a picture is put onto a surface.
enum class DrawMode {
  Masked,    // mask ANDed, then picture ORed: only the shape is drawn
  Opaque,    // the whole picture rectangle copied
  Additive,  // the picture alone ORed in, without its mask
};

// The window's size in pixels as read now, before rounding.
double WindowWidthPx(Context& cx);
double WindowHeightPx(Context& cx);

// Makes a changed rectangle of PBACK visible at once.
void ShowChange(Context& cx, const Rect& changed);
// Everything presented must reach the screen now (a routine is returning or events run).
void FinishAnimation(Context& cx);
// The animation delay after one step or frame; every delay of the activities is made here.
void PaceStep(Context& cx, double delay);
// After a picture replaced another in place (a frame of a series): the new picture reaches
// the screen now, the animation delay runs, and then the clock holds it for one display
// refresh (as many as the student's reward pace), so that the viewer sees every frame
// however short the delay.
void PaceFrame(Context& cx, double delay);

// True when the sprite holds a pool slot (a sprite whose load failed has none).
bool HasSlot(const Sprite& s);

// Draws the picture part (sx, sy, w, h) of sprite s onto dst at (x, y) in the mode; the
// mask, when used, is read from the same part. Returns the rectangle of dst that changed.
// A sprite without a pool slot draws nothing.
Rect DrawSpritePart(Context& cx, Surface& dst, const Sprite& s, int x, int y, int sx, int sy, int w, int h,
                    DrawMode mode);
// The whole sprite (Width x Height) at (x, y).
Rect DrawSpriteOn(Context& cx, Surface& dst, const Sprite& s, int x, int y, DrawMode mode);
// Drawing composed straight on the stage: the clean background is put back over an area
// and the sprites drawn over it, clipped to that area. The area is no larger than the
// working surface `composer`, as when such drawings were composed there and copied over.
Rect ComposingArea(const Surface& composer, int x, int y, int w, int h);
// PBSaveBack copied over `area` of PBACK; returns the rectangle of PBACK that changed.
Rect RestoreFromClean(Context& cx, const Rect& area);
// The picture part (sx, sy, w, h) of sprite s drawn on PBACK at (x, y), cut to `area`.
void DrawPartWithin(Context& cx, const Sprite& s, int x, int y, int sx, int sy, int w, int h, const Rect& area,
                    DrawMode mode);
// The whole sprite at its place, cut to `area`.
void DrawSpriteWithin(Context& cx, const Sprite& s, const Rect& area, DrawMode mode);

// Mask then picture, each at its own size: the two-step masked draw of the pointer and
// the switch pictures.
Rect DrawThroughMask(Surface& dst, int x, int y, const Surface& mask, const Surface& picture);

}  // namespace pv
