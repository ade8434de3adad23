// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Second-order filter sections, coefficients from the well-known audio-EQ cookbook formulas.
#pragma once

#include <cmath>
#include <numbers>

namespace pv {

struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double z1 = 0, z2 = 0;
  double Run(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

inline Biquad HighPass(double rate, double freq, double q) {
  double w = 2 * std::numbers::pi * freq / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  double a0 = 1 + alpha;
  return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

inline Biquad HighShelf(double rate, double freq, double gainDb) {
  double a = std::pow(10, gainDb / 40), w = 2 * std::numbers::pi * freq / rate;
  double c = std::cos(w), alpha = std::sin(w) / 2 * std::sqrt(2.0);
  double sa = 2 * std::sqrt(a) * alpha;
  double a0 = (a + 1) - (a - 1) * c + sa;
  return {a * ((a + 1) + (a - 1) * c + sa) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
          a * ((a + 1) + (a - 1) * c - sa) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
          ((a + 1) - (a - 1) * c - sa) / a0};
}

}  // namespace pv
