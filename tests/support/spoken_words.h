// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long the words of a spoken sentence last, whatever quiet or hiss is round them.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "formats/loudness.h"

namespace pv::test {

// Seconds from the first to the last sample louder than 20 dB under the peak.
inline double WordsSeconds(const Sound& sound) {
  float peak = 0;
  for (float s : sound.samples) peak = std::max(peak, std::fabs(s));
  const float floor = peak * float(FromDb(-20));
  std::size_t first = 0, last = sound.samples.size();
  while (first < sound.samples.size() && std::fabs(sound.samples[first]) <= floor) ++first;
  while (last > first && std::fabs(sound.samples[last - 1]) <= floor) --last;
  return sound.rate > 0 ? double(last - first) / sound.rate : 0.0;
}

}  // namespace pv::test
