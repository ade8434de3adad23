// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a switch picture stands so that it never covers what the student acts on.

#include <vector>

#include "formats/surface.h"

namespace pv {

// Pixels of stage a switch picture leaves between itself and an object it is kept clear of.
inline constexpr int kSwitchPictureGap = 4;

// The place nearest to `picture` (the least distance moved) where it lies wholly on a stage
// of stageWidth x stageHeight and covers none of `objects`, with kSwitchPictureGap to spare;
// `picture` kept where it is (moved onto the stage) when it already covers none. Where no
// place keeps the gap, the nearest that touches the objects without covering them; where
// none does either, the nearest of those that cover the least of them.
Rect ClearPlace(const Rect& picture, int stageWidth, int stageHeight, const std::vector<Rect>& objects);

}  // namespace pv
