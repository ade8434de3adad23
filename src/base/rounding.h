// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Rounded": to the nearest whole number, a half to the even neighbour (22.5 -> 22, 23.5 -> 24).

#include <cmath>
#include <cstdint>

namespace pv {

inline std::int16_t Round16(double value) {
  const double r = std::nearbyint(value);  // the default rounding mode is half to even
  if (r > 32767) return 32767;
  if (r < -32768) return -32768;
  return static_cast<std::int16_t>(r);
}

}  // namespace pv
