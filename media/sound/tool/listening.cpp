// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "listening.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "formats/loudness.h"

namespace pv::media {

double SpeechRms(const Sound& sound) {
  const std::size_t block = std::max<std::size_t>(1, std::size_t(sound.rate) / 50);
  std::vector<double> power;
  for (std::size_t at = 0; at < sound.samples.size(); at += block) {
    const std::size_t end = std::min(sound.samples.size(), at + block);
    double sum = 0;
    for (std::size_t i = at; i < end; ++i) sum += double(sound.samples[i]) * sound.samples[i];
    power.push_back(sum / double(end - at));
  }
  if (power.empty()) return 0;
  const double loudest = *std::max_element(power.begin(), power.end());
  double sum = 0;
  int blocks = 0;
  for (double p : power) {
    if (p < loudest * 1e-3) continue;  // 30 dB under the loudest block
    sum += p;
    ++blocks;
  }
  return blocks ? std::sqrt(sum / blocks) : 0;
}

Sound ForRecogniser(const Sound& speech, std::optional<double> snrDb) {
  const Sound resampled = Resample(speech, kRecogniserRate);
  const std::size_t quiet = std::size_t(kRecogniserRate * kRoomQuietSeconds);
  Sound out;
  out.rate = kRecogniserRate;
  out.samples.assign(quiet, 0.0f);
  out.samples.insert(out.samples.end(), resampled.samples.begin(), resampled.samples.end());
  out.samples.resize(out.samples.size() + quiet, 0.0f);
  if (!snrDb || resampled.samples.empty()) return out;
  // White noise through Paul Kellet's three-pole filter falls at 3 dB per octave.
  std::mt19937 random(17);
  std::normal_distribution<double> white(0.0, 1.0);
  std::vector<double> pink(out.samples.size());
  double b0 = 0, b1 = 0, b2 = 0;
  for (double& p : pink) {
    const double w = white(random);
    b0 = 0.99765 * b0 + w * 0.0990460;
    b1 = 0.96300 * b1 + w * 0.2965164;
    b2 = 0.57000 * b2 + w * 1.0526913;
    p = b0 + b1 + b2 + w * 0.1848;
  }
  double power = 0;
  for (double p : pink) power += p * p;
  const double noiseRms = std::sqrt(power / double(pink.size()));
  const double scale = SpeechRms(resampled) / FromDb(*snrDb) / noiseRms;
  for (std::size_t i = 0; i < pink.size(); ++i)
    out.samples[i] = float(std::clamp(out.samples[i] + pink[i] * scale, -1.0, 1.0));
  return out;
}

}  // namespace pv::media
