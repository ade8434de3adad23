// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text recipes from which the sound effects are synthesised.
//
// A recipe is a list of lines "keyword values..."; '#' starts a comment. The head of the
// file describes the whole sound:
//
//   duration 1.5        length in seconds (for a looping sound: one cycle)
//   loop                the program plays the sound looping; its end is joined to its start
//   crossfade 0.05      for a loop: seconds of the next cycle blended into the start
//
// Each "layer" line starts one voice; the lines after it describe that voice, and all
// voices are mixed:
//
//   wave sine|triangle|square|saw|noise|crackle|silence
//   pitch 440           Hz; "pitch 800 > 200" glides through the values (exponentially, or
//                       "lin" at the end for a straight line), over the layer or each strike;
//                       "steps" at the end holds each value in turn instead, and with
//                       "repeat" each strike takes the next value (a tune)
//   at 0.2   for 0.5    start time and length of the layer (default: to the end)
//   attack 0.005        seconds to full level
//   decay 0.3           exponential decay: the level falls to 37 % after this many seconds
//   release 0.02        fade-out at the end of the layer or of each strike
//   repeat 0.125        strike the voice again every so many seconds (envelope and pitch
//   count 4             glide start again), at most "count" times; "jitter 0.3" makes each
//                       strike up to 30 % softer at random
//   vibrato 6 0.5       rate in Hz, depth in semitones;  tremolo 8 0.4  rate, depth 0..1
//   fm 2 3 > 0          frequency modulation: modulator at 2 x pitch, index 3 gliding to 0
//   partial 2.76 0.5 0.4  an extra sine at ratio x pitch, amplitude, own decay (bells, gongs)
//   density 40          crackle: random clicks per second
//   lowpass 2000 > 500 q 0.7, highpass 300, bandpass 1000 q 4: filters in a chain, their
//                       frequencies gliding over the layer
//   formants 300 2300 3000 > 800 1300 2500   vowel-like resonances (three per group,
//                       groups joined by '>'); "formant-q 8" sets their sharpness
//   drive 3             soft saturation for growl
//   gain 0.5            level of the voice in the mix
//   seed 7              start of the random sequence for noise, crackle and jitter
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pv::media {

// A value that glides through its points, evenly spaced over a span of time.
struct Glide {
  std::vector<double> points{0.0};
  bool linear = false;
  bool stepped = false;

  double At(double fraction) const;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise, Crackle, Silence };

struct Filter {
  enum class Kind { LowPass, HighPass, BandPass };
  Kind kind = Kind::LowPass;
  Glide frequency;
  double q = 0.707;
};

struct Partial {
  double ratio = 1;
  double amplitude = 1;
  double decay = 0;  // seconds; 0 = follows the layer's envelope only
};

struct Layer {
  Wave wave = Wave::Sine;
  Glide pitch{{440.0}};
  double start = 0;
  double length = -1;  // -1: to the end of the sound
  double attack = 0.002;
  double decay = 0;  // 0: no decay
  double release = 0.01;
  double repeat = 0;  // 0: a single strike
  int count = 0;      // 0: as many strikes as fit
  double jitter = 0;
  double vibratoRate = 0, vibratoDepth = 0;
  double tremoloRate = 0, tremoloDepth = 0;
  double fmRatio = 0;
  Glide fmIndex;
  std::vector<Partial> partials;
  double density = 30;
  std::vector<Filter> filters;
  std::vector<Glide> formants;  // F1, F2, F3 glides; empty when the layer has none
  double formantQ = 6;
  double drive = 0;
  double gain = 1;
  unsigned seed = 0;
};

struct Recipe {
  double duration = 1;
  bool loop = false;
  double crossfade = 0.05;
  std::vector<Layer> layers;
};

// Throws std::runtime_error naming the line when a line cannot be understood.
Recipe ParseRecipe(const std::string& text, const std::string& sourceName);
Recipe ReadRecipe(const std::filesystem::path& path);

}  // namespace pv::media
