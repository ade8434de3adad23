// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Masked and opaque drawing of sprites on the stage, the clean background, slots, scenery
// shapes and the composite redraw of overlapping sprites. Every change to the stage is
// presented at once as the rectangle that changed.

#include <cstdint>
#include <string>

#include "state/context.h"
#include "sprites/sprite.h"

namespace pv {

// Sets Left and Top, then draws the sprite through its mask on PBACK.
void DrawSpriteAt(Context& cx, Sprite& s, int left, int top);
// Sets Left and Top, then copies the whole picture rectangle onto PBACK (mask ignored).
void DrawSpriteOpaqueAt(Context& cx, Sprite& s, int left, int top);
// Slot placement: SlotNumber = slot; with the layout "right" Left is centred on the slot
// (top as given), with "down" Top is (left as given); any other layout keeps both.
void DrawSpriteAtSlot(Context& cx, Sprite& s, int left, int top, int slot);
void PlaceSpriteAtSlot(Context& cx, Sprite& s, int left, int top, int slot);
void DrawSpriteOpaqueAtSlot(Context& cx, Sprite& s, int left, int top, int slot);
// Fills the sprite's rectangle (Left, Top, Width, Height) on PBACK with a solid colour.
void FillSpriteRect(Context& cx, Sprite& s, Pixel colour);

// Copies the whole stage into PBSaveBack, the clean background.
void SaveBackground(Context& cx);
// Draws the sprite masked into PBSaveBack at its Left, Top (it becomes scenery).
void StampSprite(Context& cx, Sprite& s);
// The same, then gives its pool slot back.
void StampSpriteAndRelease(Context& cx, Sprite& s);

// Left half in one colour, right half (from ColHalf + 1) in the other (black for a student
// whose stage is black).
void FillHalves(Context& cx, Pixel leftColour, Pixel rightColour);
// Two bands of `band` pixels either side of the centre and a dashed white line between.
void DrawCentreDivider(Context& cx, int band, Pixel colour);

void SetSlotLayout(Context& cx, const std::string& layoutWord, int count);
// Centre of slot k of n along the layout's axis ("right": x, "down": y; otherwise 0).
std::int16_t SlotCentre(Context& cx, int k, int n, const std::string& layoutWord);

// Redraws the sprites in order over the clean background of the rectangle that covers the
// first two (grown by 1 left/top and 2 right/bottom), in one transfer to the stage.
void DrawSpritePair(Context& cx, Sprite& lower, Sprite& upper);
void DrawSpriteTrio(Context& cx, Sprite& back, Sprite& middle, Sprite& front);
// Takes a pool slot and copies the stage under sprites a and b into it as a new, maskless
// sprite. False (and newSprite unchanged) when the pool is full.
bool CaptureSpritePair(Context& cx, Sprite& newSprite, Sprite& a, Sprite& b);

}  // namespace pv
