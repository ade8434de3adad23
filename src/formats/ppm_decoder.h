// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binary PPM pictures (P6, 8 bits a channel), the kind the windows' own renderings are written
// in: read with no decoding, so that the main menu's pictures cost nothing at start.

#include <string>
#include <string_view>

#include "formats/surface.h"

namespace pv {

// Decodes a PPM held in memory into `out`; returns what is wrong with it, or an empty text.
// Sides larger than kMaxPictureSide and a file shorter than its pixels are refused.
std::string DecodePpm(std::string_view bytes, Surface& out);

}  // namespace pv
