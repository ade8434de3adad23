// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring and levelling the loudness of a sound.
#pragma once

#include "wav_file.h"

namespace pv::media {

// Every WAV the program plays has this rate.
inline constexpr int kProgramSampleRate = 44100;

// Speech and effects are levelled to this loudness, and no sample goes above the ceiling.
inline constexpr double kTargetLoudnessDb = -20.0;
inline constexpr double kPeakCeilingDb = -1.0;

struct Levels {
  double peakDb = -200;      // largest sample, dB of full scale
  double rmsDb = -200;       // plain RMS over the whole sound
  double loudnessDb = -200;  // weighted RMS over the sounding parts only (see Measure)
};

double ToDb(double amplitude);
double FromDb(double db);

// Peak, RMS and loudness. Loudness weights the sound as the ear does (less of the deep bass,
// a little more of the presence range), then averages the power of the 20 ms blocks that are
// sounding: above -60 dB and no more than 15 dB below the average of those. So a click
// train with gaps is judged by its clicks, and a word by its syllables, not its pauses.
Levels Measure(const Sound& sound);

// Converts to another rate with a windowed-sinc interpolator.
Sound Resample(const Sound& sound, int rate);

// Cuts the silence (below -50 dB, or 45 dB under the peak) before the first and after the last sounding sample,
// keeping 10 ms before and 60 ms after, the last 10 ms faded out.
Sound TrimSilence(const Sound& sound);

// Scales the sound to the target loudness; peaks that would go over the ceiling are brought
// down by a look-ahead limiter, so loud transients do not force the whole sound quieter.
// A looping sound is limited as the endless cycle it is played as, so its join stays smooth.
// A silent sound is returned unchanged.
Sound Level(const Sound& sound, bool looping);

}  // namespace pv::media
