// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "formats/biquad.h"

namespace pv {
namespace {

double GatedLoudness(const Sound& sound) {
  if (sound.samples.empty() || sound.rate <= 0) return -200;
  Biquad shelf = HighShelf(sound.rate, 1500, 4.0), cut = HighPass(sound.rate, 60, 0.5);
  const std::size_t block = std::max<std::size_t>(1, std::size_t(sound.rate / 50));
  std::vector<double> powers;
  double sum = 0;
  std::size_t n = 0;
  for (float s : sound.samples) {
    double w = cut.Run(shelf.Run(s));
    sum += w * w;
    if (++n == block) {
      powers.push_back(sum / double(n));
      sum = 0;
      n = 0;
    }
  }
  if (n > block / 4) powers.push_back(sum / double(n));
  auto gatedMean = [&](double floor) {
    double total = 0;
    int count = 0;
    for (double p : powers)
      if (p > floor) total += p, ++count;
    return count ? total / count : 0.0;
  };
  double first = gatedMean(FromDb(-60) * FromDb(-60));
  if (first <= 0) return -200;
  double final = gatedMean(first * FromDb(-15) * FromDb(-15));
  return 10 * std::log10(final);
}

// The two stages of the K-weighting filter of BS.1770, for any sample rate.
Biquad KWeightingShelf(double rate) {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * f0 / rate), vh = std::pow(10.0, gainDb / 20);
  const double vb = std::pow(vh, 0.4996667741545416), a0 = 1 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}
Biquad KWeightingHighPass(double rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / rate), a0 = 1 + k / q + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double IntegratedLoudness(const std::vector<float>& samples, int rate) {
  if (samples.empty() || rate <= 0) return -200;
  Biquad shelf = KWeightingShelf(rate), cut = KWeightingHighPass(rate);
  std::vector<double> weighted(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double w = cut.Run(shelf.Run(samples[i]));
    weighted[i] = w * w;
  }
  const std::size_t block = std::size_t(rate * 0.4), hop = std::size_t(rate * 0.1);
  std::vector<double> powers;
  if (weighted.size() <= block) {
    double sum = 0;
    for (double p : weighted) sum += p;
    powers.push_back(sum / double(weighted.size()));
  } else {
    for (std::size_t at = 0; at + block <= weighted.size(); at += hop) {
      double sum = 0;
      for (std::size_t i = at; i < at + block; ++i) sum += weighted[i];
      powers.push_back(sum / double(block));
    }
  }
  auto lufs = [](double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : -200.0; };
  auto gatedMean = [&](double floorLufs) {
    double total = 0;
    int count = 0;
    for (double p : powers)
      if (lufs(p) > floorLufs) total += p, ++count;
    return count ? total / count : 0.0;
  };
  const double absolute = gatedMean(-70);
  if (absolute <= 0) return -200;
  return lufs(gatedMean(lufs(absolute) - 10));
}

// Gain that keeps |x * gain| under the ceiling, reacting 2 ms ahead of each peak and
// recovering over 60 ms.
std::vector<double> LimiterGain(const std::vector<float>& x, int rate, double ceiling) {
  const std::size_t n = x.size();
  const std::size_t ahead = std::max<std::size_t>(1, std::size_t(rate * 0.002));
  std::vector<double> need(n);
  for (std::size_t i = 0; i < n; ++i) {
    double a = std::fabs(x[i]);
    need[i] = a > ceiling ? ceiling / a : 1.0;
  }
  // Sliding minimum over [i, i + ahead] (monotonic queue of indices).
  std::vector<double> windowMin(n);
  std::deque<std::size_t> q;
  for (std::size_t j = 0; j < n + ahead; ++j) {
    if (j < n) {
      while (!q.empty() && need[q.back()] >= need[j]) q.pop_back();
      q.push_back(j);
    }
    if (j >= ahead) {
      std::size_t i = j - ahead;
      while (q.front() < i) q.pop_front();
      windowMin[i] = need[q.front()];
    }
  }
  const double release = 1.0 - std::exp(-1.0 / (0.060 * rate));
  std::vector<double> gain(n);
  double g = 1.0;
  for (std::size_t i = 0; i < n; ++i) {
    g = std::min(windowMin[i], g + (1.0 - g) * release);
    gain[i] = g;
  }
  // Smooth the downward steps with a short moving average; the hard clip below catches
  // the rare sample this lets through.
  std::vector<double> smooth(n);
  double acc = 0;
  for (std::size_t i = 0; i < n; ++i) {
    acc += gain[i];
    if (i >= ahead) acc -= gain[i - ahead];
    std::size_t len = std::min(i + 1, ahead);
    smooth[i] = std::min(gain[i], acc / double(len));
  }
  return smooth;
}

std::vector<float> Limit(const std::vector<float>& x, int rate, double ceiling, bool looping) {
  std::vector<float> input = x;
  if (looping) {  // three cycles: the middle one is limited as it sounds when played looping
    input.reserve(3 * x.size());
    input.insert(input.end(), x.begin(), x.end());
    input.insert(input.end(), x.begin(), x.end());
  }
  std::vector<double> gain = LimiterGain(input, rate, ceiling);
  std::size_t offset = looping ? x.size() : 0;
  std::vector<float> out(x.size());
  for (std::size_t i = 0; i < x.size(); ++i)
    out[i] = float(std::clamp(double(input[offset + i]) * gain[offset + i], -ceiling, ceiling));
  return out;
}

}  // namespace

double ToDb(double amplitude) { return amplitude > 1e-10 ? 20 * std::log10(amplitude) : -200; }
double FromDb(double db) { return std::pow(10.0, db / 20); }

Levels Measure(const Sound& sound) {
  Levels levels;
  double peak = 0, power = 0;
  for (float s : sound.samples) {
    peak = std::max(peak, double(std::fabs(s)));
    power += double(s) * s;
  }
  levels.peakDb = ToDb(peak);
  if (!sound.samples.empty()) levels.rmsDb = ToDb(std::sqrt(power / double(sound.samples.size())));
  levels.loudnessDb = GatedLoudness(sound);
  levels.heard = HeardLoudness(sound, false);
  return levels;
}

double HeardLoudness(const Sound& sound, bool looping) {
  if (!looping || sound.samples.empty()) return IntegratedLoudness(sound.samples, sound.rate);
  std::vector<float> played;
  while (played.size() < std::size_t(3 * sound.rate)) played.insert(played.end(), sound.samples.begin(), sound.samples.end());
  return IntegratedLoudness(played, sound.rate);
}

Sound Resample(const Sound& sound, int rate) {
  if (sound.rate == rate || sound.samples.empty()) {
    Sound same = sound;
    same.rate = rate;
    return same;
  }
  const double step = double(sound.rate) / rate;      // input samples per output sample
  const double cutoff = std::min(1.0, double(rate) / sound.rate) * 0.95;
  const int taps = 24;
  Sound out;
  out.rate = rate;
  const std::size_t count = std::size_t(double(sound.samples.size()) / step);
  out.samples.resize(count);
  const long last = long(sound.samples.size()) - 1;
  for (std::size_t i = 0; i < count; ++i) {
    double t = double(i) * step;
    long centre = long(std::floor(t));
    double acc = 0, weights = 0;
    for (long k = centre - taps + 1; k <= centre + taps; ++k) {
      double d = t - double(k);
      double x = std::numbers::pi * d * cutoff;
      double sinc = std::fabs(x) < 1e-9 ? 1.0 : std::sin(x) / x;
      double window = 0.5 + 0.5 * std::cos(std::numbers::pi * d / taps);  // Hann
      double w = sinc * window;
      weights += w;
      if (k >= 0 && k <= last) acc += w * sound.samples[std::size_t(k)];
    }
    out.samples[i] = float(weights != 0 ? acc / weights : 0);
  }
  return out;
}

Sound TrimSilence(const Sound& sound, QuietMargins keep) {
  float peak = 0;
  for (float s : sound.samples) peak = std::max(peak, std::fabs(s));
  const float floor = std::max(float(FromDb(-50)), peak * float(FromDb(-45)));
  auto sounding = [&](float s) { return std::fabs(s) > floor; };
  auto begin = std::find_if(sound.samples.begin(), sound.samples.end(), sounding);
  if (begin == sound.samples.end()) return sound;
  auto end = std::find_if(sound.samples.rbegin(), sound.samples.rend(), sounding).base();
  const auto before = std::ptrdiff_t(std::lround(sound.rate * keep.before));
  const auto after = std::ptrdiff_t(std::lround(sound.rate * keep.after));
  const std::ptrdiff_t keptBefore = std::min(before, begin - sound.samples.begin());
  const std::ptrdiff_t keptAfter = std::min(after, sound.samples.end() - end);
  Sound out;
  out.rate = sound.rate;
  out.samples.assign(std::size_t(before - keptBefore), 0.0f);
  out.samples.insert(out.samples.end(), begin - keptBefore, end + keptAfter);
  out.samples.resize(out.samples.size() + std::size_t(after - keptAfter), 0.0f);
  const std::size_t fade = std::min(out.samples.size(), std::size_t(sound.rate * 0.010));
  for (std::size_t i = 0; i < fade; ++i)
    out.samples[out.samples.size() - 1 - i] *= float(double(i) / double(fade));
  return out;
}

std::optional<VoiceSpan> FindVoice(const Sound& recorded) {
  const std::size_t block = std::max<std::size_t>(1, std::size_t(recorded.rate / 50));
  const std::size_t blocks = recorded.samples.size() / block;
  if (blocks == 0) return std::nullopt;
  std::vector<double> levels(blocks);
  for (std::size_t b = 0; b < blocks; ++b) {
    double power = 0;
    for (std::size_t i = b * block; i < (b + 1) * block; ++i) power += double(recorded.samples[i]) * recorded.samples[i];
    levels[b] = 10 * std::log10(power / double(block) + 1e-20);
  }
  std::vector<double> sorted = levels;
  std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(blocks / 10), sorted.end());
  const double room = sorted[blocks / 10];
  const double loudest = *std::max_element(levels.begin(), levels.end());
  const double floor = std::max({room + 12, loudest - 40, -60.0});
  std::optional<VoiceSpan> span;
  for (std::size_t b = 0; b < blocks; ++b) {
    if (levels[b] <= floor) continue;
    if (!span) span = VoiceSpan{b * block, 0};
    span->end = (b + 1) * block;
  }
  return span;
}

Sound TrimToVoice(const Sound& recorded, QuietMargins keep) {
  const std::optional<VoiceSpan> voice = FindVoice(recorded);
  if (!voice) return recorded;
  const auto before = std::size_t(std::lround(recorded.rate * keep.before));
  const auto after = std::size_t(std::lround(recorded.rate * keep.after));
  const std::size_t keptBefore = std::min(before, voice->first);
  const std::size_t keptAfter = std::min(after, recorded.samples.size() - voice->end);
  Sound out;
  out.rate = recorded.rate;
  out.samples.assign(before - keptBefore, 0.0f);
  out.samples.insert(out.samples.end(), recorded.samples.begin() + std::ptrdiff_t(voice->first - keptBefore),
                     recorded.samples.begin() + std::ptrdiff_t(voice->end + keptAfter));
  out.samples.resize(out.samples.size() + (after - keptAfter), 0.0f);
  const std::size_t fade = std::min(out.samples.size(), std::size_t(recorded.rate * 0.010));
  for (std::size_t i = 0; i < fade; ++i) out.samples[out.samples.size() - 1 - i] *= float(double(i) / double(fade));
  return out;
}

namespace {

// Scales the sound to a loudness by a measure, limiting its peaks; a few rounds settle on the
// target, since the limiter takes a little loudness off.
template <typename Loudness>
Sound LevelTo(const Sound& sound, bool looping, double target, Loudness loudnessOf) {
  Sound out = sound;
  const double ceiling = FromDb(kPeakCeilingDb);
  for (int round = 0; round < 6; ++round) {
    const double loudness = loudnessOf(out);
    if (loudness <= -150) return sound;
    const double gain = FromDb(target - loudness);
    if (std::fabs(gain - 1.0) < 0.01 && round > 0) break;
    for (float& s : out.samples) s = float(s * gain);
    out.samples = Limit(out.samples, out.rate, ceiling, looping);
  }
  return out;
}

}  // namespace

Sound Level(const Sound& sound, bool looping) {
  return LevelTo(sound, looping, kTargetLoudnessDb, [](const Sound& s) { return GatedLoudness(s); });
}

Sound LevelSpokenSentence(const Sound& spoken, SentenceSource source) {
  const Sound atRate = Resample(spoken, kProgramSampleRate);
  const Sound trimmed = source == SentenceSource::Recorded ? TrimToVoice(atRate, kSpeechMargins) : TrimSilence(atRate, kSpeechMargins);
  return Level(trimmed, false);
}

Sound LevelEffect(const Sound& sound, bool looping) {
  return LevelTo(sound, looping, kEffectHeardLoudness, [looping](const Sound& s) { return HeardLoudness(s, looping); });
}

}  // namespace pv
