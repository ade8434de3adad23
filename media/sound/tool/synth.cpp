// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace pv::media {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

class Random {
 public:
  explicit Random(unsigned seed) : state_(0x9E3779B97F4A7C15ull ^ (seed * 0xBF58476D1CE4E5B9ull)) {
    if (state_ == 0) state_ = 1;
  }
  double Uniform() {  // [0, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return double(state_ >> 11) / 9007199254740992.0;
  }
  double Bipolar() { return 2 * Uniform() - 1; }

 private:
  std::uint64_t state_;
};

// Correction that takes the step out of a naive sawtooth or square (poly-BLEP).
double Blep(double phase, double increment) {
  if (phase < increment) {
    double t = phase / increment;
    return t + t - t * t - 1;
  }
  if (phase > 1 - increment) {
    double t = (phase - 1) / increment;
    return t * t + t + t + 1;
  }
  return 0;
}

// Zero-delay state-variable filter; frequency may change every sample.
class StateVariable {
 public:
  double Run(double x, double freq, double q, int rate, Filter::Kind kind) {
    double g = std::tan(std::numbers::pi * std::clamp(freq, 10.0, 0.45 * rate) / rate);
    double k = 1 / q;
    double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    double v3 = x - ic2_, v1 = a1 * ic1_ + a2 * v3, v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (kind) {
      case Filter::Kind::LowPass: return v2;
      case Filter::Kind::HighPass: return x - k * v1 - v2;
      case Filter::Kind::BandPass: return k * v1;  // unity gain at the centre
    }
    return v2;
  }

 private:
  double ic1_ = 0, ic2_ = 0;
};

struct Oscillator {
  double phase = 0;    // 0..1
  double modPhase = 0; // FM modulator
};

void RenderLayer(const Layer& layer, int rate, std::vector<float>& out) {
  const double total = double(out.size()) / rate;
  const double length = layer.length > 0 ? std::min(layer.length, total - layer.start)
                                         : total - layer.start;
  if (length <= 0 || layer.wave == Wave::Silence) return;
  const std::size_t first = std::size_t(std::llround(layer.start * rate));
  const std::size_t frames = std::min(out.size() - std::min(out.size(), first),
                                      std::size_t(length * rate));
  Random random(layer.seed);
  std::vector<StateVariable> filters(layer.filters.size());
  std::vector<StateVariable> formants(layer.formants.size());
  Oscillator osc;
  std::vector<double> partialPhase(layer.partials.size(), 0.0);
  const double strikeLength = layer.repeat > 0 ? layer.repeat : length;
  int strike = -1;
  double strikeGain = 1;
  const double driveNorm = layer.drive > 0 ? std::tanh(layer.drive) : 1;

  for (std::size_t i = 0; i < frames; ++i) {
    const double t = double(i) / rate;  // time in the layer
    const double fraction = t / length;
    int thisStrike = layer.repeat > 0 ? int(t / layer.repeat) : 0;
    if (layer.count > 0 && thisStrike >= layer.count) break;
    if (thisStrike != strike) {
      strike = thisStrike;
      strikeGain = 1 - layer.jitter * random.Uniform();
      if (layer.repeat > 0) osc.phase = osc.modPhase = 0;
    }
    const double local = t - strike * (layer.repeat > 0 ? layer.repeat : 0.0);  // time in strike
    const double localFraction = local / strikeLength;

    // Envelope of the strike.
    double env = layer.attack > 0 ? std::min(1.0, local / layer.attack) : 1.0;
    if (layer.decay > 0) env *= std::exp(-local / layer.decay);
    const double untilEnd = std::min(strikeLength - local, length - t);
    if (layer.release > 0 && untilEnd < layer.release) env *= std::max(0.0, untilEnd / layer.release);
    if (layer.tremoloDepth > 0)
      env *= 1 - layer.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * layer.tremoloRate * t));

    double freq = layer.repeat > 0 && layer.pitch.stepped
                      ? layer.pitch.points[std::size_t(strike) % layer.pitch.points.size()]
                      : layer.pitch.At(layer.repeat > 0 ? localFraction : fraction);
    if (layer.vibratoDepth != 0)
      freq *= std::pow(2.0, layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t) / 12);
    const double inc = std::clamp(freq / rate, 0.0, 0.49);

    double x = 0;
    switch (layer.wave) {
      case Wave::Sine: {
        double mod = 0;
        if (layer.fmRatio > 0) {
          mod = layer.fmIndex.At(layer.repeat > 0 ? localFraction : fraction) *
                std::sin(kTwoPi * osc.modPhase);
          osc.modPhase += inc * layer.fmRatio;
          osc.modPhase -= std::floor(osc.modPhase);
        }
        x = std::sin(kTwoPi * osc.phase + mod);
        break;
      }
      case Wave::Triangle: x = 1 - 4 * std::fabs(osc.phase - 0.5); break;
      case Wave::Square: {
        double p2 = osc.phase + 0.5;
        p2 -= std::floor(p2);
        x = (osc.phase < 0.5 ? 1.0 : -1.0) + Blep(osc.phase, inc) - Blep(p2, inc);
        break;
      }
      case Wave::Saw: x = 2 * osc.phase - 1 - Blep(osc.phase, inc); break;
      case Wave::Noise: x = random.Bipolar(); break;
      case Wave::Crackle:
        x = random.Uniform() < layer.density / rate ? random.Bipolar() * 4 : 0.0;
        break;
      case Wave::Silence: break;
    }
    osc.phase += inc;
    osc.phase -= std::floor(osc.phase);

    for (std::size_t p = 0; p < layer.partials.size(); ++p) {
      const Partial& partial = layer.partials[p];
      double a = partial.amplitude;
      if (partial.decay > 0) a *= std::exp(-local / partial.decay);
      x += a * std::sin(kTwoPi * partialPhase[p]);
      partialPhase[p] += std::min(0.49, freq * partial.ratio / rate);
      partialPhase[p] -= std::floor(partialPhase[p]);
    }

    if (!formants.empty()) {
      static constexpr double kWeights[3] = {1.0, 0.6, 0.3};
      double sum = 0;
      for (std::size_t f = 0; f < formants.size(); ++f)
        sum += kWeights[f % 3] * formants[f].Run(x, layer.formants[f].At(fraction), layer.formantQ,
                                                 rate, Filter::Kind::BandPass);
      x = sum;
    }
    for (std::size_t f = 0; f < filters.size(); ++f)
      x = filters[f].Run(x, layer.filters[f].frequency.At(fraction), layer.filters[f].q, rate,
                         layer.filters[f].kind);
    if (layer.drive > 0) x = std::tanh(layer.drive * x) / driveNorm;

    out[first + i] += float(x * env * strikeGain * layer.gain);
  }
}

}  // namespace

Sound Render(const Recipe& recipe, int rate) {
  const std::size_t cycle = std::size_t(std::llround(recipe.duration * rate));
  const std::size_t fade = recipe.loop ? std::size_t(std::llround(recipe.crossfade * rate)) : 0;
  std::vector<float> buffer(cycle + fade, 0.0f);
  for (const Layer& layer : recipe.layers) RenderLayer(layer, rate, buffer);

  Sound sound;
  sound.rate = rate;
  sound.samples.assign(buffer.begin(), buffer.begin() + std::ptrdiff_t(cycle));
  // Equal-power blend of what follows the cycle into its start: the last sample of the
  // cycle is then followed by what the rendering would have played next.
  for (std::size_t i = 0; i < fade; ++i) {
    double a = (double(i) + 0.5) / double(fade);
    double in = std::sin(a * std::numbers::pi / 2), out = std::cos(a * std::numbers::pi / 2);
    sound.samples[i] = float(buffer[i] * in + buffer[cycle + i] * out);
  }
  return sound;
}

}  // namespace pv::media
