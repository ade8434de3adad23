// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random numbers as the activities draw them: Int(range x r + base) with r in [0, 1).

#include "formats/surface.h"
#include "state/context.h"

namespace pv {

inline int RandomInt(Context& cx, double range, double base) {
  return static_cast<int>(range * cx.platform.random->Next() + base);
}

// Each of red, green and blue from `low` to 255.
inline Pixel RandomColour(Context& cx, int low) {
  const double range = 256 - low;
  const int r = RandomInt(cx, range, low), g = RandomInt(cx, range, low), b = RandomInt(cx, range, low);
  return Rgb(r, g, b);
}

}  // namespace pv
