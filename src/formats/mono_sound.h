// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound of one channel in memory, as the sound tools and the voice recordings work on it.

#include <vector>

namespace pv {

// A mono sound: samples in [-1, 1] at `rate` frames per second.
struct Sound {
  int rate = 0;
  std::vector<float> samples;

  double Seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

}  // namespace pv
