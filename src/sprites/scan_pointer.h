// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scan pointer: an arrow that steps through the choices of an activity ("right"
// layout: pointing down from above each choice; "down": pointing right from their left).

#include "state/context.h"
#include "sprites/sprite.h"

namespace pv {

inline constexpr int kMaxScanTargets = 20;

// Loads the arrow for the current SlotLayout and empties the target table.
void InitScanPointer(Context& cx);
// Appends the sprite's rectangle as the next target (add them in slot order). A target
// beyond the twentieth is refused: the teacher is told and false is returned.
bool AddScanTarget(Context& cx, const Sprite& s);
// Where the arrow stands when it points at target i (1-based) of those added so far.
Rect ScanPointerPlace(Context& cx, int i);
// Erases the arrow where it was (once it has been drawn) and draws it at target ScanIndex.
void ShowScanPointer(Context& cx);
// Puts back the stage saved under the arrow's last position.
void HideScanPointer(Context& cx);
// ScanIndex + 1, wrapping to 1 after the last target. Does not draw.
void NextScanTarget(Context& cx);

}  // namespace pv
