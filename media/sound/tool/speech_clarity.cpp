// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech_clarity.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "formats/biquad.h"

namespace pv::media {

Sound ClarifySpeech(const Sound& sound) {
  Sound out = sound;
  if (out.samples.empty() || out.rate <= 0) return out;
  Biquad lift = HighShelf(out.rate, 1500, 12.0), cut = HighPass(out.rate, 150, 0.7);
  for (float& s : out.samples) s = float(cut.Run(lift.Run(s)));

  // The power envelope follows a rise in 5 ms and a fall in 60 ms.
  const double attack = std::exp(-1.0 / (0.005 * out.rate)), release = std::exp(-1.0 / (0.060 * out.rate));
  std::vector<double> envelope(out.samples.size());
  double e = 0, loudest = 0;
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const double power = double(out.samples[i]) * out.samples[i];
    const double k = power > e ? attack : release;
    e = k * e + (1 - k) * power;
    envelope[i] = e;
    loudest = std::max(loudest, e);
  }
  constexpr double kRatio = 3.0, kThresholdUnderLoudestDb = 20.0;
  const double threshold = loudest * std::pow(10.0, -kThresholdUnderLoudestDb / 10);
  if (threshold <= 0) return out;
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    if (envelope[i] <= threshold) continue;
    const double overDb = 10 * std::log10(envelope[i] / threshold);
    out.samples[i] = float(out.samples[i] * std::pow(10.0, -overDb * (1 - 1 / kRatio) / 20));
  }
  return out;
}

}  // namespace pv::media
