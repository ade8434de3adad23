// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pool of twelve picture/mask surface pairs, loading sprites into it, the small
// record routines, and the screen grid.

#include <string>

#include "state/context.h"
#include "sprites/sprite.h"

namespace pv {

void ComputeScreenGrid(Context& cx);

// Each loader returns false when the sprite could not be loaded: the pool was full (the
// record is unchanged), or a file was missing or unreadable (the teacher is told the file's
// name, the sprite has no size so it draws nothing, and the activity is asked to end).
bool LoadSprite(Context& cx, Sprite& s, const std::string& name);
bool LoadSpriteNoMask(Context& cx, Sprite& s, const std::string& name);

// Takes the first free slot, or shows `messageWhenFull` and returns -1.
int TakePoolSlot(Context& cx, const std::string& messageWhenFull);

// Loads name + ".jpg" into the sprite's slot (and name + "_mask.jpg" when withMask), and
// refreshes its four size fields. Does not draw.
bool LoadPictureIntoSlot(Context& cx, Sprite& s, const std::string& name, bool withMask);

// Loads one picture file into `target`. On failure the target is emptied, the teacher is
// told the file's name (once per activity) and the activity is asked to end.
bool LoadPictureFile(Context& cx, const std::string& path, Surface& target);
// Loads a picture and then its mask. The mask is thresholded to pure black and white and the
// picture made black wherever the mask is white, so that the JPEG noise of neither leaves a
// fringe around the shape. On failure both are emptied, as LoadPictureFile says.
bool LoadMaskedPicture(Context& cx, const std::string& picturePath, const std::string& maskPath, Surface& picture,
                       Surface& mask);

void ChangeSpritePicture(Context& cx, Sprite& s, const std::string& name);
void ReloadSpriteAtSlot(Context& cx, Sprite& s);
void ReloadSpriteInPlace(Context& cx, Sprite& s);
void ToggleSpritePicture(Context& cx, Sprite& s);
void ChangeSpritePictureOpaque(Context& cx, Sprite& s, const std::string& name);

void SetSpriteFlag(Sprite& s);
void ClearSpriteFlag(Sprite& s);
void SetSpriteAltName(Sprite& s, const std::string& text);
void SetSpriteValue(Sprite& s, double value);
void IncrementValue(std::int16_t& value);

}  // namespace pv
